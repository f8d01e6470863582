#include "framework/ui/TextArea.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

#include "framework/ui/Native.h"

namespace fw {
namespace {
QPlainTextEdit& areaOf(const TextArea& area) { return static_cast<QPlainTextEdit&>(*area.native()->widget); }
}  // namespace

void TextArea::Attach() {
    auto* area = new QPlainTextEdit(ContentWidget(GetWindow()));
    area->setReadOnly(true);
    // Lines break between words only: finding places to break a word longer than the area takes
    // time that grows with the square of its length (a minute for a word of a million letters),
    // while a word that does not fit simply scrolls sideways.
    area->setWordWrapMode(QTextOption::WordWrap);
    SetNative(std::make_unique<Native>(area, this, false));
}

std::string TextArea::Text() const {
    const QPlainTextEdit& area = areaOf(*this);
    return area.document()->isModified() ? area.toPlainText().toStdString() : text_;
}

void TextArea::SetText(const std::string& text) {
    text_ = text;
    areaOf(*this).setPlainText(QString::fromStdString(text));  // clears the modified flag
}

void TextArea::ApplyDesign(const TextAreaDesign& design) {
    ApplyStyle(design.style);
    SetTextColor(design.textColor);
    SetText(design.text);
    RectControl::ApplyDesign(design.place);
}

}  // namespace fw
