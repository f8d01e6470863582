/*
 * Applies a control's text style to its widget: font changes go through one read-modify-write of
 * the widget's font, and the colour through its palette.
 */
#include "framework/ui/TextControl.h"

#include <QPalette>

#include "framework/ui/Native.h"

namespace fw {
namespace {

QWidget& widgetOf(const TextControl& control) { return *control.native()->widget; }

// Copies the current font and changes one attribute, so family, size, bold and the rest are kept.
void changeFont(TextControl& control, const std::function<void(QFont&)>& change) {
    QFont font = widgetOf(control).font();
    change(font);
    widgetOf(control).setFont(font);
}

}  // namespace

std::string TextControl::TextFont() const { return widgetOf(*this).font().family().toStdString(); }

void TextControl::SetTextFont(const std::string& font) {
    changeFont(*this, [&](QFont& f) { f.setFamily(QString::fromStdString(font)); });
}

// Reads back the pixel size; a font whose size was never set in pixels gives Qt's -1.
double TextControl::TextSize() const { return widgetOf(*this).font().pixelSize(); }

void TextControl::SetTextSize(double size) {
    if (size <= 0) return;  // 0 stands for the system's size, which the font already has
    // Rounds to whole pixels: 12.4 gives 12, 12.5 gives 13.
    changeFont(*this, [&](QFont& f) { f.setPixelSize(static_cast<int>(size + 0.5)); });
}

bool TextControl::Bold() const { return widgetOf(*this).font().bold(); }
void TextControl::SetBold(bool bold) {
    changeFont(*this, [&](QFont& f) { f.setBold(bold); });
}
void TextControl::SetItalic(bool italic) {
    changeFont(*this, [&](QFont& f) { f.setItalic(italic); });
}
bool TextControl::Underline() const { return widgetOf(*this).font().underline(); }
void TextControl::SetUnderline(bool underline) {
    changeFont(*this, [&](QFont& f) { f.setUnderline(underline); });
}

void TextControl::SetTextColor(Color color) {
    textColor_ = color;
    QPalette palette = widgetOf(*this).palette();
    // Three roles, so the colour shows whether the widget draws with WindowText, Text or
    // ButtonText.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color.rgb));
    palette.setColor(QPalette::Text, QColor::fromRgb(color.rgb));
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(color.rgb));
    widgetOf(*this).setPalette(palette);
}

void TextControl::ApplyStyle(const TextStyle& style) {
    SetTextSize(style.size);
    // An empty font name keeps the current family; bold, italic and underline are always set from
    // the style.
    if (!style.font.empty()) SetTextFont(style.font);
    SetBold(style.bold);
    SetItalic(style.italic);
    SetUnderline(style.underline);
}

}  // namespace fw
