#include "framework/Label.h"

#include <QLabel>

#include "framework/Native.h"

namespace fw {
namespace {
QLabel& labelOf(const Label& label) { return static_cast<QLabel&>(*label.native()->widget); }
}  // namespace

void Label::Attach() {
    auto* label = new QLabel(ContentWidget(GetWindow()));
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(false);  // the window's backdrop shows behind the text
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetNative(std::make_unique<Native>(label, this, true));
}

std::string Label::Text() const { return labelOf(*this).text().toStdString(); }
void Label::SetText(const std::string& text) { labelOf(*this).setText(QString::fromStdString(text)); }

void Label::SetTextAlign(int align) {
    const Qt::Alignment horizontal = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    labelOf(*this).setAlignment(horizontal | Qt::AlignTop);
}

void Label::ApplyProperty(const Property& property) {
    if (property.key == "Text")
        SetText(PropertyText(property.value));
    else if (property.key == "TextAlign")
        SetTextAlign(PropertyInt(property.value));
    else if (property.key == "Multiline")
        labelOf(*this).setWordWrap(PropertyBool(property.value));
    else
        TextControl::ApplyProperty(property);
}

}  // namespace fw
