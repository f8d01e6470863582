/*
 * Runs the title screen, where the player picks a card set and a difficulty from two rows of
 * picture buttons and starts with Begin. _CreateControls0 builds both button arrays, the three
 * labels, Begin and a music timer that starts switched off. Event_Open shows the choices already
 * stored in mGlobals::sMode and mGlobals::sSkill, then starts the timer, which hands the title
 * tune to PlayRequestedTune each second. A release on a choice button stores, names, speaks and
 * highlights the choice. Begin's release sets bBeginning, which blocks further presses and menus,
 * then chimes, opens the board and closes this window. The controls must exist before any lookup
 * by name and index.
 */
#include "title/wSplash.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/MenuBar1.h"
#include "app/Settings.h"
#include "app/mGlobals.h"
#include "assets/Resources.h"
#include "board/Chime.h"
#include "board/MusicFile.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/run/Runtime.h"
#include "framework/run/System.h"

namespace {

// One picture button of a choice: the name it stores and speaks, and how it shows.
struct Choice {
    std::string_view name;
    deal::TitleButton look;
};

// Copies each row's name and title into a Choice. It is constexpr, so the two tables below are
// built at compile time, with one Choice per row of the source array.
template <typename Row, std::size_t count>
constexpr std::array<Choice, count> ChoicesOf(const std::array<const Row*, count>& rows) {
    std::array<Choice, count> choices{};
    for (std::size_t row = 0; row < count; ++row) choices[row] = {rows[row]->name, rows[row]->title};
    return choices;
}

constexpr auto kCardSetChoices = ChoicesOf(deal::kCardSets);
constexpr auto kDifficultyChoices = ChoicesOf(deal::kDifficulties);

using ButtonHandlers = fw::MouseHandlers<wSplash, fw::Canvas>;

// The four mouse handlers that every button of a row is bound to.
constexpr ButtonHandlers kCardSetHandlers{&wSplash::cvMode_MouseDown, &wSplash::cvMode_MouseUp,
                                          &wSplash::cvMode_MouseEnter, &wSplash::cvMode_MouseExit};
constexpr ButtonHandlers kDifficultyHandlers{&wSplash::cvSkillLevel_MouseDown, &wSplash::cvSkillLevel_MouseUp,
                                             &wSplash::cvSkillLevel_MouseEnter, &wSplash::cvSkillLevel_MouseExit};
constexpr ButtonHandlers kBeginHandlers{&wSplash::cvBegin_MouseDown, &wSplash::cvBegin_MouseUp,
                                        &wSplash::cvBegin_MouseEnter, &wSplash::cvBegin_MouseExit};

// A control array of choice buttons, the label that names the choice and where it is stored.
struct ChoiceButtons {
    const char* arrayName;
    const char* labelName;
    // The mGlobals string that a choice overwrites with its row's name.
    std::string* stored;
    std::span<const Choice> rows;
    std::span<const int> lefts;  // of the buttons, by index
    // Each button of the array binds this one set.
    const ButtonHandlers& handlers;
};

// Left edges in row order; the buttons are 60 wide and start 64 to 66 apart.
constexpr int kCardSetLefts[] = {324, 388, 452, 518};
constexpr int kDifficultyLefts[] = {609, 674};

const ChoiceButtons kCardSetButtons{"cvMode",        "stMode",      &mGlobals::sMode,
                                    kCardSetChoices, kCardSetLefts, kCardSetHandlers};
const ChoiceButtons kDifficultyButtons{"cvSkillLevel",     "stDifficulty",   &mGlobals::sSkill,
                                       kDifficultyChoices, kDifficultyLefts, kDifficultyHandlers};

constexpr int kButtonTop = 190;
constexpr int kButtonSize = 60;
constexpr int kBeginLeft = 784;

// Adds one square button at the shared top, shows its art and binds its handlers. The index places
// it within a named control array.
void AddPictureButton(wSplash& window, const char* name, int index, const fw::Picture& art, int left,
                      const ButtonHandlers& handlers) {
    auto& button = window._AddControl<fw::Canvas>(name, index);
    button.SetBackdrop(art);
    button.ApplyDesign({.left = left, .top = kButtonTop, .width = kButtonSize, .height = kButtonSize});
    fw::BindMouseEvents(button, handlers);
}

// A member index beyond the other rows chooses the last row (things, hard).
std::size_t RowOfIndex(const ChoiceButtons& buttons, std::int32_t index) {
    // A row count of 2 gives lastRow 1: index 0 gives row 0, while 1, 5 or -1 give row 1.
    const std::size_t lastRow = buttons.rows.size() - 1;
    return index >= 0 && static_cast<std::size_t>(index) < lastRow ? static_cast<std::size_t>(index) : lastRow;
}

// An exact match on a row's stored name; any other text gives nullopt.
std::optional<std::size_t> RowOfValue(const ChoiceButtons& buttons, std::string_view value) {
    for (std::size_t row = 0; row < buttons.rows.size(); ++row)
        if (value == buttons.rows[row].name) return row;
    return std::nullopt;
}

// The chosen row's button shows the chosen art and the others their normal art.
void ShowChosenArt(wSplash& window, const ChoiceButtons& buttons, std::size_t chosenRow) {
    // Every backdrop is set in a first pass, and each button is refreshed in a second.
    for (std::size_t row = 0; row < buttons.rows.size(); ++row) {
        const deal::TitleButton& look = buttons.rows[row].look;
        window._ControlByNameIndex<fw::Canvas>(buttons.arrayName, static_cast<int>(row))
            .SetBackdrop(row == chosenRow ? look.chosenArt() : look.art());
    }
    for (std::size_t row = 0; row < buttons.rows.size(); ++row)
        window._ControlByNameIndex<fw::Canvas>(buttons.arrayName, static_cast<int>(row)).Refresh(true);
}

// Shows a choice without storing or speaking it, as the window does when it opens.
void ShowChoice(wSplash& window, const ChoiceButtons& buttons, std::size_t chosenRow) {
    window._ControlByName<fw::Label>(buttons.labelName).SetText(buttons.rows[chosenRow].look.label);
    ShowChosenArt(window, buttons, chosenRow);
}

// Speech ignores the sound switch: a child who cannot read still hears what was chosen.
void Choose(wSplash& window, const ChoiceButtons& buttons, std::int32_t index) {
    // The button's index picks the row, whose name is stored, labelled, spoken and then
    // highlighted.
    const std::size_t row = RowOfIndex(buttons, index);
    const Choice& choice = buttons.rows[row];
    *buttons.stored = choice.name;
    window._ControlByName<fw::Label>(buttons.labelName).SetText(choice.look.label);
    fw::Speak(std::string(choice.name), false);
    ShowChosenArt(window, buttons, row);
}

// Recurses into each child, so items in submenus at any depth are disabled too.
void DisableMenuCommands(fw::MenuItem& menu) {
    for (const auto& item : menu.Children()) {
        item->SetEnabled(false);
        DisableMenuCommands(*item);
    }
}

struct LabelRow {
    const char* name;
    int left;
    int width;
    const char* text;
    bool visible;
};

// The Play! label is built hidden.
constexpr std::array kLabels{
    LabelRow{"stMode", 325, 275, "Mode:", true},
    LabelRow{"stDifficulty", 610, 142, "Difficulty:", true},
    LabelRow{"stPlay", 785, 51, "Play!", false},
};

constexpr int kLabelTop = 166;
constexpr int kLabelHeight = 20;
constexpr int kLabelTextSize = 18;
constexpr fw::Color kYellow{0xFFFF00};
// The labels are drawn 6 points above the user's base font size, e.g. a base of 12 gives 18.
constexpr int kLabelSizeAboveBase = 6;
// The music timer fires every second.
constexpr int kMusicPeriodMs = 1000;
constexpr char kTitleTune[] = "sndOpening-Converted.mov";

}  // namespace

void wSplash::Layout() {
    SetBackdrop(pSplash2());
    SetMenuBar(&MenuBar1::Instance());
    // The design is smaller than the size limits, so the window opens at 1000 by 700 like the board.
    ApplyDesign({.size = {990, 265},
                 .minSize = {1000, 700},
                 .maxSize = {1000, 700},
                 .placement = fw::Placement::CentredOnMainScreen,
                 .closeButton = false});
}

void wSplash::CreateControls() { _CreateControls0(); }

// Builds the choice arrays, Begin as a single unindexed control, the labels and then the timer.
// The timer starts off, and Event_Open switches it to repeat.
void wSplash::_CreateControls0() {
    for (const ChoiceButtons* buttons : {&kCardSetButtons, &kDifficultyButtons})
        for (std::size_t row = 0; row < buttons->rows.size(); ++row)
            AddPictureButton(*this, buttons->arrayName, static_cast<int>(row), buttons->rows[row].look.art(),
                             buttons->lefts[row], buttons->handlers);
    AddPictureButton(*this, "cvBegin", fw::kNoIndex, pStart(), kBeginLeft, kBeginHandlers);

    for (const LabelRow& row : kLabels) {
        const fw::ControlDesign place{
            .left = row.left, .top = kLabelTop, .width = row.width, .height = kLabelHeight, .visible = row.visible};
        _AddControl<fw::Label>(row.name).ApplyDesign({.place = place,
                                                      .text = row.text,
                                                      .style = {.font = settings::kDesignFont, .size = kLabelTextSize},
                                                      .textColor = kYellow});
    }

    auto& music = _AddControl<fw::Timer>("tmrBackgroundMusic");
    music.SetMode(fw::Timer::kModeOff);
    music.SetPeriod(kMusicPeriodMs);
    // The timer action calls this window's own handler.
    music.Action = std::bind_front(&wSplash::tmrBackgroundMusic_Action, this);
}

fw::Canvas& wSplash::cvMode(std::int32_t index) { return _ControlByNameIndex<fw::Canvas>("cvMode", index); }
fw::Canvas& wSplash::cvSkillLevel(std::int32_t index) { return _ControlByNameIndex<fw::Canvas>("cvSkillLevel", index); }
fw::Canvas& wSplash::cvBegin() { return _ControlByName<fw::Canvas>("cvBegin"); }
fw::Label& wSplash::stMode() { return _ControlByName<fw::Label>("stMode"); }
fw::Label& wSplash::stDifficulty() { return _ControlByName<fw::Label>("stDifficulty"); }
fw::Label& wSplash::stPlay() { return _ControlByName<fw::Label>("stPlay"); }
fw::Timer& wSplash::tmrBackgroundMusic() { return _ControlByName<fw::Timer>("tmrBackgroundMusic"); }

// A button acts on its release; the press only asks for it.
bool wSplash::cvMode_MouseDown(fw::Canvas&, std::int32_t, std::int32_t) { return true; }
void wSplash::cvMode_MouseUp(fw::Canvas& button, std::int32_t, std::int32_t) {
    Choose(*this, kCardSetButtons, button.Index());
}
void wSplash::cvMode_MouseEnter(fw::Canvas& button) { button.SetMouseCursor(fw::Cursor::FingerPointer); }
void wSplash::cvMode_MouseExit(fw::Canvas& button) { button.SetMouseCursor(fw::Cursor::StandardPointer); }

bool wSplash::cvSkillLevel_MouseDown(fw::Canvas&, std::int32_t, std::int32_t) { return true; }
void wSplash::cvSkillLevel_MouseUp(fw::Canvas& button, std::int32_t, std::int32_t) {
    Choose(*this, kDifficultyButtons, button.Index());
}
void wSplash::cvSkillLevel_MouseEnter(fw::Canvas& button) { button.SetMouseCursor(fw::Cursor::FingerPointer); }
void wSplash::cvSkillLevel_MouseExit(fw::Canvas& button) { button.SetMouseCursor(fw::Cursor::StandardPointer); }

// bBeginning is set first, so presses made during the chime are refused. If ChimeThenGoOn returns
// false, the method stops there.
void wSplash::cvBegin_MouseUp(fw::Canvas& button, std::int32_t, std::int32_t) {
    bBeginning = true;
    button.SetBackdrop(pStart());
    button.Refresh(true);
    if (!ChimeThenGoOn(*this)) return;
    // Gets the board before checking whether this window is still open.
    wMain& board = wMain::Instance();
    if (!IsOpen()) return;  // the run was quit while the board dealt
    Close();
    // A board closed during its deal led back to this title screen, whose Begin is spent: a new one
    // takes its place.
    if (board.IsOpen())
        board.Show();
    else
        wSplash::Instance().Show();
}

// Once Begin has been released, a further press gets no release: one game per title screen.
bool wSplash::cvBegin_MouseDown(fw::Canvas& button, std::int32_t, std::int32_t) {
    // After Begin's release, a press returns false and the button keeps its normal art.
    if (bBeginning) return false;
    button.SetBackdrop(pStartdepressed());
    button.Refresh(true);
    return true;
}

void wSplash::cvBegin_MouseExit(fw::Canvas& button) { button.SetMouseCursor(fw::Cursor::StandardPointer); }
void wSplash::cvBegin_MouseEnter(fw::Canvas& button) { button.SetMouseCursor(fw::Cursor::FingerPointer); }

// Passes the title tune, the movie, its bytes and its playing flag to PlayRequestedTune each
// period.
void wSplash::tmrBackgroundMusic_Action(fw::Timer&) {
    PlayRequestedTune(kTitleTune, movOpening, myData, mGlobals::bMovOpeningIsPlaying);
}

fw::MenuItem& wSplash::FileNewGame() { return MenuItemByName("FileNewGame"); }

// Marks the screen open, reads the board's backdrop ahead and applies the fonts. It then shows the
// stored choices, clears the playing flag, asks for the tune only if music is on, and starts the
// repeating timer.
void wSplash::Event_Open() {
    mGlobals::bSplashIsOpen = true;
    pMain_ReadAhead();  // the board's backdrop, the slowest picture to read, for a board that opens at once
    mAppearanceUpdate();
    // Any difficulty but "easy" shows as hard; an unknown card set leaves the design art.
    ShowChoice(*this, kDifficultyButtons,
               RowOfValue(kDifficultyButtons, mGlobals::sSkill).value_or(kDifficultyChoices.size() - 1));
    // A card set that matches no row leaves every button with its design art and the label with
    // its design text.
    if (const auto row = RowOfValue(kCardSetButtons, mGlobals::sMode)) ShowChoice(*this, kCardSetButtons, *row);
    mGlobals::bMovOpeningIsPlaying = false;
    // With music off, no request is made, so the timer plays nothing until the switch turns music
    // on.
    if (mGlobals::bBackgroundSoundOn) mGlobals::bRestartMusic = true;
    tmrBackgroundMusic().SetPeriod(kMusicPeriodMs);
    tmrBackgroundMusic().SetMode(fw::Timer::kModeMultiple);
}

// The playing flag stays set: the next opening clears it.
void wSplash::Event_Close() {
    mGlobals::bSplashIsOpen = false;
    // The movie is stopped only while its flag says it plays.
    if (mGlobals::bMovOpeningIsPlaying) movOpening.StopMBS();
}

void wSplash::Event_EnableMenuItems() {
    // New Game is always disabled here.
    FileNewGame().SetEnabled(false);
    // Once Begin is released, every menu command is disabled, including items in submenus.
    if (bBeginning) DisableMenuCommands(*GetMenuBar());
}

void wSplash::Event_WindowManagerClose() { fw::QuitByUser(); }

// Sets the three labels to the user's font, at the size above base given by kLabelSizeAboveBase.
void wSplash::mAppearanceUpdate() {
    for (fw::Label* label : {&stDifficulty(), &stMode(), &stPlay()}) {
        label->SetTextFont(mGlobals::sTheFont);
        label->SetTextSize(mGlobals::iTheFontSize + kLabelSizeAboveBase);
    }
}
