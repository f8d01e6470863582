#pragma once
// A label shows one plain text (never rich text).
#include "framework/Control.h"
#include "framework/TextControl.h"

namespace fw {

class Label : public WithMouseEvents<Label, TextControl> {
public:
    std::string Text() const;
    void SetText(const std::string& text);
    // 0 left, 1 centre, 2 right.
    void SetTextAlign(int align);

protected:
    void Attach() override;
    void ApplyProperty(const Property& property) override;
};

}  // namespace fw
