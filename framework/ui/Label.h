#pragma once
// A label shows one plain text (never rich text).
#include "framework/ui/Control.h"
#include "framework/ui/TextControl.h"

namespace fw {

class Label : public WithMouseEvents<Label, TextControl> {
public:
    void ApplyDesign(const LabelDesign& design);

    std::string Text() const;
    void SetText(const std::string& text);

protected:
    void Attach() override;
};

}  // namespace fw
