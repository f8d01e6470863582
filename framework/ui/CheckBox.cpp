/*
 * Wraps a Qt check box whose toggled signal raises Action through the window's dispatch. Changes
 * made by code and by clicks raise it alike.
 */
#include "framework/ui/CheckBox.h"

#include <QCheckBox>

#include "framework/ui/Native.h"

namespace fw {
namespace {
// Requires that Attach has run; before that native() is null.
QCheckBox& boxOf(const CheckBox& box) { return static_cast<QCheckBox&>(*box.native()->widget); }

// The whole area of the control takes the click, not only the mark and the caption's glyphs.
class WholeAreaCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
}  // namespace

void CheckBox::Attach() {
    auto* box = new WholeAreaCheckBox(ContentWidget(GetWindow()));
    // toggled fires only on a real change, so SetValue with the current value raises nothing.
    QObject::connect(box, &QCheckBox::toggled, [this](bool) { RaiseAction(); });
    SetNative(std::make_unique<Native>(box, this, false));
}

bool CheckBox::Value() const { return boxOf(*this).isChecked(); }
void CheckBox::SetValue(bool value) { boxOf(*this).setChecked(value); }
std::string CheckBox::Caption() const { return boxOf(*this).text().toStdString(); }
void CheckBox::SetCaption(const std::string& caption) { boxOf(*this).setText(QString::fromStdString(caption)); }

void CheckBox::RaiseAction() {
    if (Action) GetWindow().Dispatch([this] { Action(*this); });
}

void CheckBox::ApplyDesign(const CheckBoxDesign& design) {
    ApplyStyle(design.style);
    SetCaption(design.caption);
    RectControl::ApplyDesign(design.place);
    // Setting the value last means any Action it raises finds the style, caption and place already
    // applied.
    SetValue(design.value);
}

}  // namespace fw
