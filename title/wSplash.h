#pragma once
// The title screen: the player picks a card set and a difficulty, hears the title tune and starts
// a game with Begin. Every game returns to a new title screen.
#include <cstdint>
#include <string>

#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Timer.h"
#include "framework/ui/Window.h"
#include "moviekit/Movie.h"

class wSplash : public fw::WindowClass<wSplash> {
public:
    mbs::Movie movOpening;  // the title tune, once started
    std::string myData;     // the descrambled bytes the tune was built from

    // Build events and the design.
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();

    // Control accessors. The two button arrays are plain canvases told apart by their index.
    fw::Canvas& cvMode(std::int32_t index);
    fw::Canvas& cvSkillLevel(std::int32_t index);
    fw::Canvas& cvBegin();
    fw::Label& stMode();
    fw::Label& stDifficulty();
    fw::Label& stPlay();
    fw::Timer& tmrBackgroundMusic();

    // Control events.
    bool cvMode_MouseDown(fw::Canvas& button, std::int32_t x, std::int32_t y);
    void cvMode_MouseUp(fw::Canvas& button, std::int32_t x, std::int32_t y);
    void cvMode_MouseEnter(fw::Canvas& button);
    void cvMode_MouseExit(fw::Canvas& button);
    bool cvSkillLevel_MouseDown(fw::Canvas& button, std::int32_t x, std::int32_t y);
    void cvSkillLevel_MouseUp(fw::Canvas& button, std::int32_t x, std::int32_t y);
    void cvSkillLevel_MouseEnter(fw::Canvas& button);
    void cvSkillLevel_MouseExit(fw::Canvas& button);
    void cvBegin_MouseUp(fw::Canvas& button, std::int32_t x, std::int32_t y);
    bool cvBegin_MouseDown(fw::Canvas& button, std::int32_t x, std::int32_t y);
    void cvBegin_MouseExit(fw::Canvas& button);
    void cvBegin_MouseEnter(fw::Canvas& button);
    void tmrBackgroundMusic_Action(fw::Timer& timer);

    // The one menu item the title screen looks up.
    fw::MenuItem& FileNewGame();

    // Window events.
    void Event_Open() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;
    // The title screen has no close box: a window-manager close quits, as "&Quit" does.
    void Event_WindowManagerClose() override;

protected:
    void mAppearanceUpdate();

private:
    // From Begin's release until the window closes: further clicks and menu commands do nothing.
    bool bBeginning = false;
};
