#pragma once
// The preferences window: the background-music and sounds switches. A change acts at once; the
// file is written when the window closes after a change.
#include <cstdint>

#include "framework/ui/CheckBox.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Window.h"

class wPreferences : public fw::WindowClass<wPreferences> {
public:
    // Build events and the design.
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();

    // Control accessors.
    fw::CheckBox& cbBackgroundMusic();
    fw::CheckBox& cbSounds();

    // Control events.
    void cbBackgroundMusic_Action(fw::CheckBox& box);
    void cbSounds_Action(fw::CheckBox& box);

    // The one menu item the window looks up.
    fw::MenuItem& FileNewGame();

    // Window events.
    void Event_Close() override;
    void Event_Open() override;
    void Event_EnableMenuItems() override;

protected:
    void mAppearanceUpdate();

    // The user changed a switch while this window was open.
    bool bSomethingChanged = false;
    // Counts the Action events; Event_Open's own ticking brings it to 2, and only the events after
    // that are the user's.
    std::int32_t iReady = 0;

private:
    // Counts one Action event and answers whether it is the user's.
    bool mCountAction();
};
