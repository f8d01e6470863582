// From the program's entry to the event loop, and the finaliser after it.
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Settings.h"
#include "app/mGlobals.h"
#include "assets/AppIcon.h"
#include "assets/ResourceCache.h"
#include "assets/Resources.h"
#include "framework/run/Runtime.h"
#include "framework/run/System.h"
#include "moviekit/Movie.h"
#include "title/wSplash.h"

namespace {

// The title screen has no title of its own: the desktop shows the game's name for it, and the
// game's icon on every window. Before the sound starts, so the sound server names it too.
void _SetDesktopIdentity() {
    std::vector<fw::FolderItem> icons;
    for (const int size : assets::kAppIconSizes)
        icons.push_back(assets::ResourcesFolder().Child(assets::AppIconFileName(size)));
    fw::SetApplicationIdentity(settings::kApplicationName, settings::kDesktopEntry, icons);
}

// Without its resources the game would show blank windows, and started from the desktop's menu
// nobody reads its line on stderr: the line is shown too, and the run ends.
bool _ResourcesFound() {
    const std::string missing = assets::MissingResourcesFolder();
    if (missing.empty()) return true;
    fw::MsgBox(missing);
    fw::Quit(1);
    return false;
}

// The game declares no file types of its own.
void _InitFileTypes() {}

void _NewAppInstance() {
    auto app = std::make_unique<App>();
    app->SetMenuBar(&MenuBar1::Instance());
    fw::_RuntimeRegisterAppObject(std::move(app));
}

void _MakeDefaultView() { wSplash::Instance(); }

}  // namespace

void _Startup() {
    if (!_ResourcesFound()) return;
    _SetDesktopIdentity();
    mbs::InitPluginEntrypoints();
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

void _Finalise() {
    assets::ReleaseSoundsAndTexts();
    MenuBar1::Release();
    mGlobals::sMode.clear();
    mGlobals::sTheFont.clear();
    mGlobals::sSkill.clear();
}
