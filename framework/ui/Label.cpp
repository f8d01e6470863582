/*
 * Wraps a plain-text Qt label that draws over the window's backdrop and takes mouse events.
 * ApplyDesign sets the font, colour, alignment and wrapping before the text, and the place last.
 */
#include "framework/ui/Label.h"

#include <QLabel>

#include "framework/ui/Native.h"

namespace fw {
namespace {
QLabel& labelOf(const Label& label) { return static_cast<QLabel&>(*label.native()->widget); }

Qt::Alignment alignmentOf(TextAlign align) {
    const Qt::Alignment horizontal = align == TextAlign::Centre  ? Qt::AlignHCenter
                                     : align == TextAlign::Right ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
    // Text always sits at the top, whatever the horizontal choice; Centre, for example, gives
    // AlignHCenter | AlignTop.
    return horizontal | Qt::AlignTop;
}
}  // namespace

void Label::Attach() {
    auto* label = new QLabel(ContentWidget(GetWindow()));
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(false);  // the window's backdrop shows behind the text
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // true: labels route mouse events, so their MouseDown and the other events can be bound.
    SetNative(std::make_unique<Native>(label, this, true));
}

std::string Label::Text() const { return labelOf(*this).text().toStdString(); }
void Label::SetText(const std::string& text) { labelOf(*this).setText(QString::fromStdString(text)); }

void Label::ApplyDesign(const LabelDesign& design) {
    ApplyStyle(design.style);
    SetTextColor(design.textColor);
    // Replaces the left-top alignment set in Attach.
    labelOf(*this).setAlignment(alignmentOf(design.align));
    labelOf(*this).setWordWrap(design.multiline);
    SetText(design.text);
    RectControl::ApplyDesign(design.place);
}

}  // namespace fw
