#pragma once
// The About window: the title with its version, the maker's art, the credits and the notices.
// Nothing in it can be acted on.
#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Window.h"

class wAbout : public fw::WindowClass<wAbout> {
public:
    // Build events and the design.
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();

    // Control accessors; the three notices keep their design texts and are reached by name.
    fw::Label& stDevelopedBy();
    fw::Label& stIllustratedBy();
    fw::Label& stCopyright();
    fw::Canvas& Canvas1();
    fw::Canvas& Canvas2();
    fw::Label& stTitle();

    // The one menu item the About window looks up.
    fw::MenuItem& FileNewGame();

    // Window events.
    void Event_Open() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;

protected:
    void mAppearanceUpdate();
};
