#include "framework/TextArea.h"

#include <QPlainTextEdit>

#include "framework/Native.h"

namespace fw {
namespace {
QPlainTextEdit& areaOf(const TextArea& area) { return static_cast<QPlainTextEdit&>(*area.native()->widget); }
}  // namespace

void TextArea::Attach() {
    auto* area = new QPlainTextEdit(ContentWidget(GetWindow()));
    area->setReadOnly(true);
    SetNative(std::make_unique<Native>(area, this, false));
}

std::string TextArea::Text() const { return areaOf(*this).toPlainText().toStdString(); }
void TextArea::SetText(const std::string& text) { areaOf(*this).setPlainText(QString::fromStdString(text)); }

void TextArea::ApplyProperty(const Property& property) {
    if (property.key == "Text")
        SetText(PropertyText(property.value));
    else if (property.key == "ReadOnly")
        areaOf(*this).setReadOnly(PropertyBool(property.value));
    else
        TextControl::ApplyProperty(property);
}

}  // namespace fw
