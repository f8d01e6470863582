#include "app/App.h"

#include "app/MenuBar1.h"
#include "app/Settings.h"
#include "app/mGlobals.h"
#include "deal/GameRules.h"
#include "framework/files/Files.h"
#include "framework/run/Runtime.h"
#include "framework/run/System.h"
#include "windows/wAbout.h"
#include "windows/wHelp.h"
#include "windows/wPreferences.h"

App& App::Instance() { return static_cast<App&>(*fw::_GetAppObject()); }

void App::Event_Open() {
    if (!App::Instance().mMacSystemRequirementMet()) fw::Quit(0);
    App::Instance().mSetGlobals();
    App::Instance().mSetFont();
}

bool App::mMacSystemRequirementMet() {
    int version = 0;
    if (!fw::System::Gestalt("sysv", version)) return true;
    if (version >= 0x1070) return true;
    fw::MsgBox("This program requires Mac OS X 10.7 or higher." + fw::EndOfLine() +
               "Versions of this program for other and older operating systems may be found on the product web "
               "site at " +
               settings::kProductWebPage);
    return false;
}

void App::mSetGlobals() {
    mGlobals::bAboutIsOpen = false;
    mGlobals::bHelpIsOpen = false;
    mGlobals::bMainIsOpen = false;
    mGlobals::bSplashIsOpen = false;
    mGlobals::iScore = 0;
    mGlobals::sSkill = deal::kHard.name;
    mGlobals::sMode = deal::kNumbers.name;
    mReadPreferences();
    mGlobals::bRestartMusic = false;
    mGlobals::bMovFastIsPlaying = false;
    mGlobals::bMovSlowIsPlaying = false;
    mGlobals::bMovOpeningIsPlaying = false;
}

void App::mReadPreferences() {
    const fw::FolderItem file = fw::SpecialFolder::Preferences().Child(settings::kPreferencesIdentifier);
    auto stream = file.Exists() ? file.OpenAsTextFile() : nullptr;
    if (!stream) {
        mGlobals::bSoundOn = true;
        mGlobals::bBackgroundSoundOn = true;
        return;
    }
    const std::string line1 = stream->ReadLine();
    const std::string line2 = stream->EndOfFile() ? std::string() : stream->ReadLine();
    stream->Close();
    mGlobals::bBackgroundSoundOn = line1 == "backgroundmusic:on";
    mGlobals::bSoundOn = line2 == "sound:on";
}

void App::mSetFont() {
    mGlobals::sTheFont = "Geneva";
    mGlobals::iTheFontSize = 12;
}

fw::PrefsMenuItem& App::HelpPreferences() {
    return dynamic_cast<fw::PrefsMenuItem&>(*App::Instance().GetMenuBar()->_Lookup("HelpPreferences"));
}

fw::AppleMenuItem& App::HelpAboutZKDovodaRiveredeDavi() {
    return dynamic_cast<fw::AppleMenuItem&>(*App::Instance().GetMenuBar()->_Lookup("HelpAboutZKDovodaRiveredeDavi"));
}

fw::MenuItem& App::HelpZKDovodaRiveredeDaviHelp() {
    return *App::Instance().GetMenuBar()->_Lookup("HelpZKDovodaRiveredeDaviHelp");
}

void App::Event_EnableMenuItems() {
    HelpPreferences().SetEnabled(true);
    HelpZKDovodaRiveredeDaviHelp().SetEnabled(true);
    HelpAboutZKDovodaRiveredeDavi().SetEnabled(true);
}

bool App::_HelpAboutZKDovodaRiveredeDavi_Action() {
    wAbout::Instance().Show();
    return false;
}

bool App::_HelpZKDovodaRiveredeDaviHelp_Action() {
    wHelp::Instance().Show();
    return false;
}

bool App::_HelpPreferences_Action() {
    wPreferences::Instance().Show();
    return false;
}

void _ApplicationAddMenuHandlers() {
    App& app = App::Instance();
    app._AddMenuHandler("HelpAboutZKDovodaRiveredeDavi",
                        [&app] { return app._HelpAboutZKDovodaRiveredeDavi_Action(); });
    app._AddMenuHandler("HelpZKDovodaRiveredeDaviHelp", [&app] { return app._HelpZKDovodaRiveredeDaviHelp_Action(); });
    app._AddMenuHandler("HelpPreferences", [&app] { return app._HelpPreferences_Action(); });
}
