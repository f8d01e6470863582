#pragma once
// The one menu bar of the application and of every window.
#include <memory>

#include "framework/ui/Menu.h"

class MenuBar1 : public fw::MenuBar {
public:
    MenuBar1();
    // The implicit instance, made with its menus on first use.
    static MenuBar1& Instance();
    // Drops the implicit instance at the end of the run.
    static void Release();

    void Untitled0();  // File
    void Untitled1();  // Help

private:
    static std::unique_ptr<MenuBar1> _implicitInstance;
};
