// From the program's entry to the event loop, and the finaliser after it.
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/mGlobals.h"
#include "assets/Resources.h"
#include "moviekit/Movie.h"
#include "title/wSplash.h"

namespace {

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
