// What the title screen shows when it opens, and how a click on a card-set or difficulty button
// stores, shows and speaks the choice.
#include <QCursor>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/Resources.h"
#include "framework/audio/Sound.h"
#include "framework/run/Seams.h"
#include "support/ui.h"
#include "title_fixture.h"

namespace {

// One button's two pictures: the one it shows when it is not chosen and the one it shows when it
// is chosen. The loaders are called afresh at each check, and the results are compared with ==.
struct Art {
    fw::Picture (*normal)();
    fw::Picture (*chosen)();
};

// Indexed as cvMode takes its index: 0 numbers, 1 alphabet, 2 animals, 3 things. The click table
// and the stored values below use the same order.
const std::vector<Art> kCardSetArt{{pNumberBack2, pNumberBack2depress},
                                   {pAlphabetBack2, pAlphabetBack2depress},
                                   {pAnimalsBack2, pAnimalsBack2depress},
                                   {pThingsBack2, pThingsBack2depress}};
// Index 0 is easy and 1 is hard, the same indices that are passed to cvSkillLevel.
const std::vector<Art> kDifficultyArt{{pEasy, pEasydepressed}, {pHard, pHarddepressed}};

using ButtonOf = fw::Canvas& (wSplash::*)(std::int32_t);
using LabelOf = fw::Label& (wSplash::*)();
// These are member pointers, so one helper or table row can drive either button group;
// (title.*button)(index) gives the canvas at that index of the group.
constexpr ButtonOf kCardSetButton = &wSplash::cvMode;
constexpr ButtonOf kDifficultyButton = &wSplash::cvSkillLevel;

// The chosen button shows its chosen art and every other one its normal art; nullopt: none chosen.
void ExpectArt(wSplash& title, ButtonOf button, const std::vector<Art>& art, std::optional<int> chosen) {
    // chosen is compared with an int index. A nullopt equals no index, so every button is then
    // expected to show its normal art.
    for (int index = 0; index < static_cast<int>(art.size()); ++index) {
        SCOPED_TRACE(index);
        // Without this guard, two pictures that both failed to load, or were the same, would make
        // every backdrop check below pass whatever the button shows.
        ASSERT_FALSE(art[index].normal() == art[index].chosen()) << "the two pictures must load and differ";
        // Example: with kDifficultyArt and chosen 1, index 0 expects pEasy and index 1 expects
        // pHarddepressed.
        const fw::Picture expected = index == chosen ? art[index].chosen() : art[index].normal();
        EXPECT_TRUE((title.*button)(index).Backdrop() == expected);
    }
}

using TitleScreenTest = TitleTest;

TEST_F(TitleScreenTest, AFirstStartShowsNumbersAndHardWithBeginAgainUnavailable) {
    // Stands in for a board behind: without the title screen's own say, the item would be enabled.
    App::Instance()._AddMenuHandler("FileNewGame", [] { return true; });
    wSplash& title = wSplash::Instance();
    // While a title screen is open, Instance hands back that same object rather than building a
    // second one.
    EXPECT_EQ(&wSplash::Instance(), &title);
    EXPECT_TRUE(mGlobals::bSplashIsOpen);
    EXPECT_EQ(title.stMode().Text(), "Mode: Numbers");
    EXPECT_EQ(title.stDifficulty().Text(), "Difficulty: Hard");
    // A first start has numbers (index 0) chosen for the card set and hard (index 1) for
    // difficulty.
    ExpectArt(title, kCardSetButton, kCardSetArt, 0);
    ExpectArt(title, kDifficultyButton, kDifficultyArt, 1);
    EXPECT_TRUE(title.cvBegin().Backdrop() == pStart());
    EXPECT_FALSE(title.stPlay().Visible());
    for (fw::Label* label : {&title.stMode(), &title.stDifficulty(), &title.stPlay()}) {
        EXPECT_EQ(label->TextFont(), "Geneva");
        EXPECT_EQ(label->TextSize(), 18.0);
        EXPECT_EQ(label->TextColor(), fw::Color{0xFFFF00});
    }
    EXPECT_FALSE(MenuBar1::Instance()._Lookup("FileNewGame")->Enabled());
    EXPECT_EQ(title.Width(), 1000);
    EXPECT_EQ(title.Height(), 700);
    EXPECT_EQ(title.Title(), "");
    // Only the minimize button is offered; there is no close button and the frame cannot be
    // resized.
    EXPECT_EQ(ui::FrameLookOf(title), (ui::FrameLook{.closeButton = false, .minimizeButton = true}));
}

// One stored pair (sMode, sSkill) with the label texts and chosen indices a new title screen must
// show for it. A nullopt modeButton means no card-set button shows its chosen art.
struct StoredChoices {
    const char* mode;
    const char* skill;
    const char* modeText;
    std::optional<int> modeButton;
    const char* skillText;
    int skillButton;
};

TEST_F(TitleScreenTest, ANewTitleScreenShowsTheStoredChoices) {
    const std::vector<StoredChoices> cases{
        {"alphabet", "easy", "Mode: Alphabet", 1, "Difficulty: Easy", 0},
        {"animals", "hard", "Mode: Animals", 2, "Difficulty: Hard", 1},
        {"things", "easy", "Mode: Things", 3, "Difficulty: Easy", 0},
        // Unknown values: the design text and art stay for the card set, hard shows for the rest.
        {"Numbers", "medium", "Mode:", std::nullopt, "Difficulty: Hard", 1},
    };
    // Each pass closes its window at the end. The next Instance call therefore builds a new title
    // screen from the changed globals instead of returning the old one.
    for (const StoredChoices& c : cases) {
        SCOPED_TRACE(c.mode);
        mGlobals::sMode = c.mode;
        mGlobals::sSkill = c.skill;
        wSplash& title = wSplash::Instance();
        EXPECT_EQ(title.stMode().Text(), c.modeText);
        EXPECT_EQ(title.stDifficulty().Text(), c.skillText);
        ExpectArt(title, kCardSetButton, kCardSetArt, c.modeButton);
        ExpectArt(title, kDifficultyButton, kDifficultyArt, c.skillButton);
        // Opening must not rewrite an unknown value such as "Numbers" into a known one.
        EXPECT_EQ(mGlobals::sMode, c.mode) << "opening leaves the choices alone";
        title.Close();
    }
}

// stored is a reference to the global the click should change (mGlobals::sMode or sSkill), so
// after the click EXPECT_EQ reads its current value.
struct Click {
    ButtonOf button;
    int index;
    const std::string& stored;
    const char* value;
    LabelOf label;
    const char* labelText;
    const std::vector<Art>& art;
};

// Sound effects off throughout: the choice is spoken all the same, as it is stored.
TEST_F(TitleScreenTest, AClickStoresShowsAndSpeaksItsChoice) {
    // Sound effects are off to show that speaking the choice does not depend on them.
    mGlobals::bSoundOn = false;
    const std::vector<Click> clicks{
        {kCardSetButton, 3, mGlobals::sMode, "things", &wSplash::stMode, "Mode: Things", kCardSetArt},
        {kCardSetButton, 1, mGlobals::sMode, "alphabet", &wSplash::stMode, "Mode: Alphabet", kCardSetArt},
        {kCardSetButton, 2, mGlobals::sMode, "animals", &wSplash::stMode, "Mode: Animals", kCardSetArt},
        {kCardSetButton, 0, mGlobals::sMode, "numbers", &wSplash::stMode, "Mode: Numbers", kCardSetArt},
        {kCardSetButton, 0, mGlobals::sMode, "numbers", &wSplash::stMode, "Mode: Numbers", kCardSetArt},  // again
        {kDifficultyButton, 0, mGlobals::sSkill, "easy", &wSplash::stDifficulty, "Difficulty: Easy", kDifficultyArt},
        {kDifficultyButton, 1, mGlobals::sSkill, "hard", &wSplash::stDifficulty, "Difficulty: Hard", kDifficultyArt},
    };
    std::vector<std::string> spoken;
    // The seam collects each spoken text in the vector instead of voicing it.
    fw::seams::InterceptSpeech([&spoken](const std::string& text) { spoken.push_back(text); });
    wSplash& title = wSplash::Instance();
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.value);
        // Cleared per row, so each check sees only its own click's speech. The repeated numbers
        // row shows that clicking the already chosen button still stores and speaks once.
        spoken.clear();
        ui::Click((title.*click.button)(click.index));
        EXPECT_EQ(click.stored, click.value);
        EXPECT_EQ((title.*click.label)().Text(), click.labelText);
        ExpectArt(title, click.button, click.art, click.index);
        // The spoken text is the stored value, e.g. "things", not the label text "Mode: Things".
        EXPECT_EQ(spoken, std::vector<std::string>{click.value});
    }
}

// The speech comes after the label has changed and before any button art has.
TEST_F(TitleScreenTest, AChoiceIsSpokenBetweenItsLabelAndItsArt) {
    // chosenBefore is the index chosen before the click. It must still show its chosen art at the
    // moment of speech, while the clicked button still shows its normal art.
    struct SpokenClick {
        ButtonOf button;
        int index;
        LabelOf label;
        const char* labelText;
        const std::vector<Art>& art;
        int chosenBefore;
    };
    // Both rows run on one window in order. The difficulty row's chosenBefore of 1 (hard) is
    // untouched by the card-set click before it.
    const std::vector<SpokenClick> clicks{
        {kCardSetButton, 2, &wSplash::stMode, "Mode: Animals", kCardSetArt, 0},
        {kDifficultyButton, 0, &wSplash::stDifficulty, "Difficulty: Easy", kDifficultyArt, 1},
    };
    wSplash& title = wSplash::Instance();
    for (const SpokenClick& click : clicks) {
        SCOPED_TRACE(click.labelText);
        std::string labelWhenSpoken;
        bool artUnchangedWhenSpoken = false;
        // The interceptor is replaced for each row and reads the row by reference. It records the
        // label and art exactly when the speech happens.
        fw::seams::InterceptSpeech([&](const std::string&) {
            labelWhenSpoken = (title.*click.label)().Text();
            artUnchangedWhenSpoken =
                (title.*click.button)(click.index).Backdrop() == click.art[click.index].normal() &&
                (title.*click.button)(click.chosenBefore).Backdrop() == click.art[click.chosenBefore].chosen();
        });
        ui::Click((title.*click.button)(click.index));
        EXPECT_EQ(labelWhenSpoken, click.labelText);
        EXPECT_TRUE(artUnchangedWhenSpoken);
        // Once the click has been fully handled, the art has moved to the clicked button.
        ExpectArt(title, click.button, click.art, click.index);
    }
}

TEST_F(TitleScreenTest, EveryButtonShowsTheFingerWhileThePointerIsOverIt) {
    wSplash& title = wSplash::Instance();
    // Seven buttons in all: Begin, the four card sets and the two difficulties.
    std::vector<fw::Canvas*> buttons{&title.cvBegin()};
    for (int index = 0; index < 4; ++index) buttons.push_back(&title.cvMode(index));
    for (int index = 0; index < 2; ++index) buttons.push_back(&title.cvSkillLevel(index));
    for (fw::Canvas* button : buttons) {
        SCOPED_TRACE(button->Name() + " " + std::to_string(button->Index()));
        // The backdrop is kept so the end of the loop can show that hovering changes only the
        // cursor, not the art.
        const fw::Picture art = button->Backdrop();
        ui::Hover(*button);
        EXPECT_EQ(ui::WidgetOf(*button)->cursor().shape(), Qt::PointingHandCursor);
        ui::Leave(*button);
        EXPECT_EQ(ui::WidgetOf(*button)->cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(button->Backdrop() == art);
    }
}

}  // namespace
