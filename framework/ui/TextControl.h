#pragma once
// What labels, check boxes and text areas share: their text style. Sizes are pixels; the font
// "Geneva" is shown in DejaVu Sans. Changing font or size keeps bold and underline.
#include "framework/ui/Control.h"

namespace fw {

class TextControl : public RectControl {
public:
    std::string TextFont() const;
    void SetTextFont(const std::string& font);
    double TextSize() const;
    void SetTextSize(double size);
    bool Bold() const;
    void SetBold(bool bold);
    void SetItalic(bool italic);
    bool Underline() const;
    void SetUnderline(bool underline);
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color);

protected:
    void ApplyStyle(const TextStyle& style);

private:
    Color textColor_{0x000000};
};

}  // namespace fw
