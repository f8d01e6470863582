#pragma once
// The application object: start-up state, the system check and the Help menu's commands.
#include "framework/run/Application.h"
#include "framework/ui/Menu.h"

class App : public fw::Application {
public:
    // The application object of the run.
    static App& Instance();

    void Event_Open() override;
    void Event_EnableMenuItems() override;

    bool _HelpAboutZKDovodaRiveredeDavi_Action();
    bool _HelpZKDovodaRiveredeDaviHelp_Action();
    bool _HelpPreferences_Action();

    // The application's own menu items, found by name in its menu bar.
    fw::PrefsMenuItem& HelpPreferences();
    fw::AppleMenuItem& HelpAboutZKDovodaRiveredeDavi();
    fw::MenuItem& HelpZKDovodaRiveredeDaviHelp();

protected:
    void mSetGlobals();
    bool mMacSystemRequirementMet();
    void mSetFont();
    void mReadPreferences();
};

// The start-up routine and the finaliser of the run.
void _Startup();
void _Finalise();
void _ApplicationAddMenuHandlers();
