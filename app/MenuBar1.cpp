#include "app/MenuBar1.h"

namespace {

template <class Item>
std::unique_ptr<fw::MenuItem> makeItem(const char* name, const char* text, const char* shortcut) {
    auto item = std::make_unique<Item>();
    item->Name = name;
    item->AutoEnable = true;
    item->Text = text;
    item->KeyboardShortcut = shortcut;
    return item;
}

}  // namespace

std::unique_ptr<MenuBar1> MenuBar1::_implicitInstance;

MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
}

MenuBar1& MenuBar1::Instance() {
    if (!_implicitInstance) _implicitInstance = std::make_unique<MenuBar1>();
    return *_implicitInstance;
}

void MenuBar1::Release() { _implicitInstance.reset(); }

void MenuBar1::Untitled0() {
    Append(makeItem<fw::MenuItem>("FileMenu", "&File", ""));
    Child("FileMenu")->Append(makeItem<fw::MenuItem>("FileNewGame", "&Begin Again", ""));
    Child("FileMenu")->Append(makeItem<fw::QuitMenuItem>("FileQuit", "&Quit", "Cmd+Q"));
}

void MenuBar1::Untitled1() {
    Append(makeItem<fw::MenuItem>("HelpMenu", "Help", ""));
    Child("HelpMenu")
        ->Append(makeItem<fw::MenuItem>("HelpZKDovodaRiveredeDaviHelp", "ZK Dovoda Riverede Davi &Help", "Cmd+H"));
    Child("HelpMenu")
        ->Append(makeItem<fw::AppleMenuItem>("HelpAboutZKDovodaRiveredeDavi", "&About ZK Dovoda Riverede Davi", ""));
    Child("HelpMenu")->Append(makeItem<fw::PrefsMenuItem>("HelpPreferences", "&Preferences...", ""));
}
