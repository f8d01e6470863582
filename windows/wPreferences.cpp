#include "windows/wPreferences.h"

#include <functional>

#include "app/MenuBar1.h"
#include "app/Settings.h"
#include "app/mGlobals.h"
#include "assets/Resources.h"
#include "board/wMain.h"
#include "framework/ui/Canvas.h"
#include "moviekit/Movie.h"
#include "title/wSplash.h"
#include "windows/PreferencesFile.h"

namespace {

constexpr int kCaptionSizeAboveBase = 6;
constexpr int kCaptionSize = 18;
// The two Action events of the opening: one per box, raised by its ticking or counted for it.
constexpr std::int32_t kActionsOfOpening = 2;

struct CheckBoxRow {
    const char* name;
    const char* caption;
    int top;
    void (wPreferences::*action)(fw::CheckBox&);
};

void AddCheckBox(wPreferences& window, const CheckBoxRow& row) {
    auto& box = window._AddControl<fw::CheckBox>(row.name);
    box.ApplyDesign({.place = {179, row.top, 225, 24},
                     .caption = row.caption,
                     .style = {.font = settings::kDesignFont, .size = kCaptionSize}});
    box.Action = std::bind_front(row.action, &window);
}

// A tune marked playing is stopped in its window, looked up only while that window is open so
// that no window is ever built here; the mark goes either way.
template <class W>
void StopTune(bool& playing, bool windowOpen, mbs::Movie W::*movie) {
    if (!playing) return;
    if (W* window = windowOpen ? W::Find() : nullptr) (window->*movie).StopMBS();
    playing = false;
}

}  // namespace

void wPreferences::Layout() {
    SetMenuBar(&MenuBar1::Instance());
    ApplyDesign({.title = "Preferences", .size = {435, 140}});
}

void wPreferences::CreateControls() { _CreateControls0(); }

void wPreferences::_CreateControls0() {
    AddCheckBox(*this, {"cbBackgroundMusic", "Background Music", 19, &wPreferences::cbBackgroundMusic_Action});
    AddCheckBox(*this, {"cbSounds", "Sounds", 54, &wPreferences::cbSounds_Action});
    auto& icon = _AddControl<fw::Canvas>("Canvas1");
    icon.SetBackdrop(pIcon());
    icon.ApplyDesign({8, 6, 128, 128});
}

fw::CheckBox& wPreferences::cbBackgroundMusic() { return _ControlByName<fw::CheckBox>("cbBackgroundMusic"); }
fw::CheckBox& wPreferences::cbSounds() { return _ControlByName<fw::CheckBox>("cbSounds"); }

bool wPreferences::mCountAction() {
    ++iReady;
    return iReady > kActionsOfOpening;
}

void wPreferences::cbBackgroundMusic_Action(fw::CheckBox&) {
    if (!mCountAction()) return;
    bSomethingChanged = true;
    const bool on = cbBackgroundMusic().Value();
    StopTune(mGlobals::bMovOpeningIsPlaying, mGlobals::bSplashIsOpen, &wSplash::movOpening);
    StopTune(mGlobals::bMovFastIsPlaying, mGlobals::bMainIsOpen, &wMain::movFast);
    StopTune(mGlobals::bMovSlowIsPlaying, mGlobals::bMainIsOpen, &wMain::movSlow);
    mGlobals::bBackgroundSoundOn = on;
    mGlobals::bRestartMusic = on;
}

// A sound already playing goes on; the switch governs the sounds played from now on.
void wPreferences::cbSounds_Action(fw::CheckBox&) {
    if (!mCountAction()) return;
    bSomethingChanged = true;
    mGlobals::bSoundOn = cbSounds().Value();
}

fw::MenuItem& wPreferences::FileNewGame() { return MenuItemByName("FileNewGame"); }

void wPreferences::Event_Close() {
    if (bSomethingChanged) WritePreferencesFile(cbBackgroundMusic().Value(), cbSounds().Value());
    mGlobals::bPreferencesIsOpen = false;
}

// A box the switch leaves unticked raises no Action, so it is counted here instead.
void wPreferences::Event_Open() {
    mGlobals::bPreferencesIsOpen = true;
    iReady = 0;
    mAppearanceUpdate();
    if (mGlobals::bBackgroundSoundOn)
        cbBackgroundMusic().SetValue(true);
    else
        ++iReady;
    if (mGlobals::bSoundOn)
        cbSounds().SetValue(true);
    else
        ++iReady;
}

void wPreferences::Event_EnableMenuItems() { FileNewGame().SetEnabled(false); }

void wPreferences::mAppearanceUpdate() {
    for (fw::CheckBox* box : {&cbBackgroundMusic(), &cbSounds()}) {
        box->SetTextFont(mGlobals::sTheFont);
        box->SetTextSize(mGlobals::iTheFontSize + kCaptionSizeAboveBase);
    }
}
