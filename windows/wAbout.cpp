/*
 * Builds the About window from one table of rows, each a label or a picture canvas, and gives its
 * labels the shared font. _CreateControls0 visits the table in order and hands each row to the
 * matching AddControl overload; mAppearanceUpdate walks the same table again, skipping canvases,
 * so a label added to the table gets both its design and its runtime font. Event_Open raises the
 * open flag, applies the font, then replaces four design placeholders with the final lines, while
 * the other three labels keep their table text.
 */
#include "windows/wAbout.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "app/MenuBar1.h"
#include "app/Settings.h"
#include "app/mGlobals.h"
#include "assets/Resources.h"

namespace {

// One label's design. sizeFromBase is an offset, not a size: it is added to the design base when
// the label is built and to the shared font size on every appearance update, so the label keeps
// the same distance from the base.
struct LabelRow {
    const char* name;
    fw::ControlDesign place;
    std::int32_t sizeFromBase;
    bool bold;
    bool multiline;
    const char* text;
};

// backdrop is a function, called once when the canvas is made, to fetch the picture.
struct CanvasRow {
    const char* name;
    fw::ControlDesign place;
    fw::Picture (*backdrop)();
};

// Offsets from the base size: with the design base of 12, the small print is built at 12 - 2 = 10
// and the headline at 12 + 6 = 18.
constexpr std::int32_t kSmallPrint = -2;
constexpr std::int32_t kHeadline = 6;

// The controls in the order they are made, which is also the order their fonts are updated in.
// The two pictures come first, so every label lies above them: the logo's bottom rows reach into
// the developer credit's top rows, and the title art's into the title line's.
constexpr std::array<std::variant<LabelRow, CanvasRow>, 9> kControls{{
    CanvasRow{"Canvas1", {9, 3, 130, 132}, Corvane},
    CanvasRow{"Canvas2", {134, 9, 380, 58}, CorvaneTitle},
    LabelRow{"stDevelopedBy", {22, 132, 421, 20}, kSmallPrint, false, false, "Developed by ..."},
    LabelRow{"stIllustratedBy", {22, 149, 421, 20}, kSmallPrint, false, false, "Illustrated by ..."},
    LabelRow{"stCopyright", {22, 276, 492, 33}, kSmallPrint, false, true, "Copyright ..."},
    LabelRow{"stTitle", {151, 65, 360, 60}, kHeadline, true, true, "Zeppik's Dovoda Riverede Davi version *.*"},
    LabelRow{"stMusic",
             {22, 171, 512, 31},
             kSmallPrint,
             false,
             true,
             "All music in this game was composed and recorded by Corvane, which owns the music files and "
             "every right to them."},
    LabelRow{"stSound",
             {22, 201, 512, 43},
             kSmallPrint,
             false,
             true,
             "All sound effects in this game were made by Corvane, which owns the sound files and every right "
             "to them."},
    LabelRow{"stProhibited",
             {22, 245, 512, 31},
             kSmallPrint,
             false,
             true,
             "Reverse engineering this program, and reusing its pictures, sounds or music in any other work, "
             "are prohibited."},
}};

// The base size the design was drawn at; the window's Open applies the shared one.
constexpr std::int32_t kDesignBaseSize = 12;

// The final texts that Event_Open sets over the table placeholders of stTitle, stDevelopedBy,
// stIllustratedBy and stCopyright.
constexpr char kTitleLine[] = "Zeppik's Dovoda Riverede Davi version 1.2.1 ";
constexpr char kDeveloperCredit[] = "Software developed by the Corvane game team";
constexpr char kArtworkCredit[] = "User-interface graphics and artwork by the Corvane art studio";
constexpr char kCopyrightLine[] = "Copyright \u00A9 2026 Corvane. All rights reserved.";

void AddControl(wAbout& window, const LabelRow& row) {
    window._AddControl<fw::Label>(row.name).ApplyDesign(
        {.place = row.place,
         .text = row.text,
         .style = {.font = settings::kDesignFont,
                   .size = static_cast<double>(kDesignBaseSize + row.sizeFromBase),
                   .bold = row.bold},
         .multiline = row.multiline});
}

// A canvas gets only its picture and its place; it has no text, so it takes no font.
void AddControl(wAbout& window, const CanvasRow& row) {
    auto& canvas = window._AddControl<fw::Canvas>(row.name);
    canvas.SetBackdrop(row.backdrop());
    canvas.ApplyDesign(row.place);
}

}  // namespace

void wAbout::Layout() {
    SetMenuBar(&MenuBar1::Instance());
    ApplyDesign({.title = "About", .size = {543, 315}, .placement = fw::Placement::CentredOnMainScreen});
}

void wAbout::CreateControls() { _CreateControls0(); }

// std::visit picks the AddControl overload by the row's alternative, so the table order is also
// the order the controls are made in.
void wAbout::_CreateControls0() {
    for (const auto& design : kControls) std::visit([this](const auto& d) { AddControl(*this, d); }, design);
}

// Each accessor looks its control up by the name given in kControls, so a row renamed in the table
// must be renamed here too.
fw::Label& wAbout::stDevelopedBy() { return _ControlByName<fw::Label>("stDevelopedBy"); }
fw::Label& wAbout::stIllustratedBy() { return _ControlByName<fw::Label>("stIllustratedBy"); }
fw::Label& wAbout::stCopyright() { return _ControlByName<fw::Label>("stCopyright"); }
fw::Canvas& wAbout::Canvas1() { return _ControlByName<fw::Canvas>("Canvas1"); }
fw::Canvas& wAbout::Canvas2() { return _ControlByName<fw::Canvas>("Canvas2"); }
fw::Label& wAbout::stTitle() { return _ControlByName<fw::Label>("stTitle"); }

fw::MenuItem& wAbout::FileNewGame() { return MenuItemByName("FileNewGame"); }

// bAboutIsOpen stays true from here until Event_Close clears it.
void wAbout::Event_Open() {
    mGlobals::bAboutIsOpen = true;
    mAppearanceUpdate();
    stTitle().SetText(kTitleLine);
    stDevelopedBy().SetText(kDeveloperCredit);
    stIllustratedBy().SetText(kArtworkCredit);
    stCopyright().SetText(kCopyrightLine);
}

void wAbout::Event_Close() { mGlobals::bAboutIsOpen = false; }

// New Game is disabled whenever this window is asked to enable its menu items.
void wAbout::Event_EnableMenuItems() { FileNewGame().SetEnabled(false); }

// Only label rows are touched. Example: with a shared size of 14, stTitle gets 14 + 6 = 20 and
// each small-print label 14 - 2 = 12.
void wAbout::mAppearanceUpdate() {
    for (const auto& design : kControls) {
        const auto* label = std::get_if<LabelRow>(&design);
        if (!label) continue;
        auto& control = _ControlByName<fw::Label>(label->name);
        control.SetTextFont(mGlobals::sTheFont);
        control.SetTextSize(mGlobals::iTheFontSize + label->sizeFromBase);
    }
}
