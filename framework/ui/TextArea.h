#pragma once
// A read-only area of plain text that scrolls.
#include "framework/ui/TextControl.h"

namespace fw {

class TextArea : public TextControl {
public:
    void ApplyDesign(const TextAreaDesign& design);

    std::string Text() const;
    void SetText(const std::string& text);

protected:
    void Attach() override;

private:
    std::string text_;  // as given: the widget turns CR and no-break spaces into other characters
};

}  // namespace fw
