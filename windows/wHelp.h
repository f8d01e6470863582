#pragma once
// The help window: a column of topic labels, the text of the chosen topic beside them, and a link
// to the product's web page under it. It opens on a text that has no topic label of its own.
#include <cstdint>

#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/Menu.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/Window.h"

class wHelp : public fw::WindowClass<wHelp> {
public:
    // Build events and the design.
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();

    // Control accessors; the topic labels are reached by name through the topic table.
    fw::TextArea& EditField1();
    fw::Label& StaticText1();
    fw::Canvas& Canvas1();

    // Label events. Pressing, entering and leaving act alike on all eight labels; the release
    // opens the web page on the link label and shows its text on a topic label.
    bool StaticText_MouseDown(fw::Label& label, std::int32_t x, std::int32_t y);
    void StaticText_MouseEnter(fw::Label& label);
    void StaticText_MouseExit(fw::Label& label);
    void StaticText1_MouseUp(fw::Label& label, std::int32_t x, std::int32_t y);
    void Topic_MouseUp(fw::Label& label, std::int32_t x, std::int32_t y);

    // The one menu item the help window looks up.
    fw::MenuItem& FileNewGame();

    // Window events.
    void Event_Open() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;
    void mAppearanceUpdate();
};
