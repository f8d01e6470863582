#pragma once
// A check box raises Action once for every change of its value, from code or from a click.
#include <functional>

#include "framework/ui/TextControl.h"

namespace fw {

class CheckBox : public TextControl {
public:
    void ApplyDesign(const CheckBoxDesign& design);

    bool Value() const;
    void SetValue(bool value);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

    std::function<void(CheckBox&)> Action;
    void RaiseAction();

protected:
    void Attach() override;
};

}  // namespace fw
