#include "windows/wAbout.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "app/MenuBar1.h"
#include "app/mGlobals.h"
#include "assets/Resources.h"

namespace {

struct LabelDesign {
    const char* name;
    int left, top, width, height;
    std::int32_t sizeFromBase;
    bool bold;
    bool multiline;
    const char* text;
};

struct CanvasDesign {
    const char* name;
    int left, top, width, height;
    fw::Picture (*backdrop)();
};

constexpr std::int32_t kSmallPrint = -2;
constexpr std::int32_t kHeadline = 6;

// The controls in the order they are made, which is also the order their fonts are updated in.
// The two pictures come first, so every label lies above them: the logo's bottom rows reach into
// the developer credit's top rows, and the title art's into the title line's.
constexpr std::array<std::variant<LabelDesign, CanvasDesign>, 9> kControls{{
    CanvasDesign{"Canvas1", 9, 3, 130, 132, Corvane},
    CanvasDesign{"Canvas2", 134, 9, 380, 58, CorvaneTitle},
    LabelDesign{"stDevelopedBy", 22, 132, 421, 20, kSmallPrint, false, false, "Developed by ..."},
    LabelDesign{"stIllustratedBy", 22, 149, 421, 20, kSmallPrint, false, false, "Illustrated by ..."},
    LabelDesign{"stCopyright", 22, 276, 492, 33, kSmallPrint, false, true, "Copyright ..."},
    LabelDesign{"stTitle", 151, 65, 360, 60, kHeadline, true, true, "Zeppik's Dovoda Riverede Davi version *.*"},
    LabelDesign{"stMusic", 22, 171, 512, 31, kSmallPrint, false, true,
                "All music in this game was composed and recorded by Corvane, which owns the music files and "
                "every right to them."},
    LabelDesign{"stSound", 22, 201, 512, 43, kSmallPrint, false, true,
                "All sound effects in this game were made by Corvane, which owns the sound files and every right "
                "to them."},
    LabelDesign{"stProhibited", 22, 245, 512, 31, kSmallPrint, false, true,
                "Reverse engineering this program, and reusing its pictures, sounds or music in any other work, "
                "are prohibited."},
}};

// The base size the design was drawn at; the window's Open applies the shared one.
constexpr std::int32_t kDesignBaseSize = 12;

constexpr char kTitleLine[] = "Zeppik's Dovoda Riverede Davi version 1.2.1 ";
constexpr char kDeveloperCredit[] = "Software developed by the Corvane game team";
constexpr char kArtworkCredit[] = "User-interface graphics and artwork by the Corvane art studio";
constexpr char kCopyrightLine[] = "Copyright \u00A9 2026 Corvane. All rights reserved.";

void AddControl(wAbout& window, const LabelDesign& design) {
    auto& label = window._AddControl<fw::Label>(design.name);
    label.SetTextUnit(0);
    label.SetTextSize(kDesignBaseSize + design.sizeFromBase);
    label.SetProperties({{"Left", design.left},
                         {"Top", design.top},
                         {"Width", design.width},
                         {"Height", design.height},
                         {"Text", std::string(design.text)},
                         {"TextFont", std::string("Geneva")},
                         {"TextColor", fw::Color{0x000000}},
                         {"TextAlign", 0},
                         {"Bold", design.bold},
                         {"Italic", false},
                         {"Underline", false},
                         {"Multiline", design.multiline},
                         {"Transparent", false},
                         {"Visible", true},
                         {"Enabled", true}});
}

void AddControl(wAbout& window, const CanvasDesign& design) {
    auto& canvas = window._AddControl<fw::Canvas>(design.name);
    canvas.SetBackdrop(design.backdrop());
    canvas.SetProperties({{"Left", design.left},
                          {"Top", design.top},
                          {"Width", design.width},
                          {"Height", design.height},
                          {"Visible", true},
                          {"Enabled", true}});
}

}  // namespace

void wAbout::Layout() {
    SetMenuBar(&MenuBar1::Instance());
    SetProperties({{"Placement", 2},
                   {"Width", 543},
                   {"Height", 315},
                   {"MinWidth", 543},
                   {"MinHeight", 315},
                   {"MaxWidth", 543},
                   {"MaxHeight", 315},
                   {"HasBackColor", true},
                   {"BackColor", fw::Color{0xFFFFFF}},
                   {"Title", std::string("About")},
                   {"Visible", true},
                   {"MenuBarVisible", true},
                   {"CloseButton", true},
                   {"Resizeable", false},
                   {"MaximizeButton", false},
                   {"MinimizeButton", true}});
}

void wAbout::CreateControls() { _CreateControls0(); }

void wAbout::_CreateControls0() {
    for (const auto& design : kControls) std::visit([this](const auto& d) { AddControl(*this, d); }, design);
}

fw::Label& wAbout::stDevelopedBy() { return _ControlByName<fw::Label>("stDevelopedBy"); }
fw::Label& wAbout::stIllustratedBy() { return _ControlByName<fw::Label>("stIllustratedBy"); }
fw::Label& wAbout::stCopyright() { return _ControlByName<fw::Label>("stCopyright"); }
fw::Canvas& wAbout::Canvas1() { return _ControlByName<fw::Canvas>("Canvas1"); }
fw::Canvas& wAbout::Canvas2() { return _ControlByName<fw::Canvas>("Canvas2"); }
fw::Label& wAbout::stTitle() { return _ControlByName<fw::Label>("stTitle"); }

fw::MenuItem& wAbout::FileNewGame() { return MenuItemByName("FileNewGame"); }

void wAbout::Event_Open() {
    mGlobals::bAboutIsOpen = true;
    mAppearanceUpdate();
    stTitle().SetText(kTitleLine);
    stDevelopedBy().SetText(kDeveloperCredit);
    stIllustratedBy().SetText(kArtworkCredit);
    stCopyright().SetText(kCopyrightLine);
}

void wAbout::Event_Close() { mGlobals::bAboutIsOpen = false; }

void wAbout::Event_EnableMenuItems() { FileNewGame().SetEnabled(false); }

void wAbout::mAppearanceUpdate() {
    for (const auto& design : kControls) {
        const auto* label = std::get_if<LabelDesign>(&design);
        if (!label) continue;
        auto& control = _ControlByName<fw::Label>(label->name);
        control.SetTextFont(mGlobals::sTheFont);
        control.SetTextSize(mGlobals::iTheFontSize + label->sizeFromBase);
    }
}
