// The About window's texts and sizes, its pictures when they are missing, and the one window that
// Help and About each keep while "&Begin Again" stays unavailable in front of them.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QWidget>
#include <string>
#include <vector>

#include "framework/ui/Label.h"
#include "support/ui.h"
#include "windows/help_about_fixture.h"
#include "windows/wAbout.h"
#include "windows/wHelp.h"
#include "windows/wPreferences.h"

namespace {

using AboutTest = HelpAboutTest;

// Runs the About menu action and returns the About window found afterwards. The action opens a new
// window, or only brings forward one already open.
wAbout& ChooseAbout() {
    App::Instance()._HelpAboutZKDovodaRiveredeDavi_Action();
    return *wAbout::Find();
}

// Control names of the small-print labels, looked up by name and expected at two points below the
// base size and not bold.
const std::vector<const char*> kSmallPrintLabels{"stDevelopedBy", "stIllustratedBy", "stCopyright",
                                                 "stMusic",       "stSound",         "stProhibited"};

TEST_F(AboutTest, TitleLineIsBoldAtSixAboveTheBaseAndTheRestTwoBelow) {
    // Two bases test the relation rather than one fixed size: base 12 gives a title of 18 and
    // small print of 10; base 15 gives 21 and 13.
    for (const int base : {12, 15}) {
        mGlobals::iTheFontSize = base;
        wAbout& about = ChooseAbout();
        EXPECT_EQ(about.stTitle().Text(), "Zeppik's Dovoda Riverede Davi version 1.2.1 ");
        EXPECT_TRUE(about.stTitle().Bold());
        EXPECT_EQ(about.stTitle().TextSize(), base + 6);
        EXPECT_EQ(about.stTitle().TextFont(), "Geneva");
        for (const char* name : kSmallPrintLabels) {
            // The lookup takes a name and a control type, so a label missing from the window or of
            // another type is caught here, not silently skipped.
            const auto& label = about._ControlByName<fw::Label>(name);
            EXPECT_EQ(label.TextSize(), base - 2) << name;
            EXPECT_FALSE(label.Bold()) << name;
        }
        // The credits and the copyright line replace their design placeholders and name the maker.
        for (fw::Label* line : {&about.stDevelopedBy(), &about.stIllustratedBy(), &about.stCopyright()})
            EXPECT_NE(line->Text().find("Corvane"), std::string::npos) << line->Text();
        // Closing lets the next pass open a new window built at the new base; choosing About with
        // the window still open would only bring it forward.
        about.Close();
    }
}

TEST_F(AboutTest, OpensWithAnEmptyCanvasWherePictureIsMissing) {
    // Unless fixtures::InFreshProcess() holds, the test returns early and passes without checking
    // anything.
    if (!fixtures::InFreshProcess()) return;
    wAbout& bare = ChooseAbout();
    // The test's resources folder starts empty, so the window must still open, with both picture
    // canvases left without a backdrop.
    EXPECT_TRUE(bare.Canvas1().Backdrop().IsNull());
    EXPECT_TRUE(bare.Canvas2().Backdrop().IsNull());
    EXPECT_EQ(bare.stTitle().Text(), "Zeppik's Dovoda Riverede Davi version 1.2.1 ");
    bare.Close();

    // The next window asks for the pictures again.
    resources_->CopyFromBuild("Corvane.bmp");
    wAbout& withLogo = ChooseAbout();
    EXPECT_FALSE(withLogo.Canvas1().Backdrop().IsNull());
    EXPECT_TRUE(withLogo.Canvas2().Backdrop().IsNull());
}

// The label as the window shows it, with whatever lies over or under it.
QImage LookOf(fw::Label& label) {
    QWidget* widget = ui::WidgetOf(label);
    // The parent is grabbed over the label's rectangle, so siblings that overlap the label appear
    // in the image; grabbing the label widget alone would leave them out.
    return widget->parentWidget()->grab(widget->geometry()).toImage();
}

TEST_F(AboutTest, TheLogoLeavesTheDeveloperCreditWhole) {
    // The logo's canvas reaches into the credit's top rows.
    if (!fixtures::InFreshProcess()) return;
    wAbout& bare = ChooseAbout();
    // Baseline look of the credit with no logo drawn anywhere near it.
    const QImage withoutLogo = LookOf(bare.stDevelopedBy());
    bare.Close();

    resources_->CopyFromBuild("Corvane.bmp");
    wAbout& withLogo = ChooseAbout();
    ASSERT_FALSE(withLogo.Canvas1().Backdrop().IsNull());
    // QImage equality compares every pixel, so any logo pixel drawn over the credit fails the
    // check.
    EXPECT_TRUE(LookOf(withLogo.stDevelopedBy()) == withoutLogo);
}

TEST_F(AboutTest, ChoosingAboutAgainOnlyBringsTheOpenWindowForward) {
    wAbout& about = ChooseAbout();
    EXPECT_TRUE(mGlobals::bAboutIsOpen);
    // A marker text: if choosing About again rebuilt the window, this text would be replaced by
    // the design one.
    about.stTitle().SetText("left as it was");
    EXPECT_EQ(&ChooseAbout(), &about);
    EXPECT_EQ(about.stTitle().Text(), "left as it was");

    about.Close();
    EXPECT_FALSE(mGlobals::bAboutIsOpen);
    // After the close, the same command opens a new window with the design title text again.
    EXPECT_EQ(ChooseAbout().stTitle().Text(), "Zeppik's Dovoda Riverede Davi version 1.2.1 ");
    EXPECT_TRUE(mGlobals::bAboutIsOpen);
}

// name labels failure messages, choose is the App menu action to run, and find returns the
// resulting window as fw::Window*. The captureless lambdas in the tables convert to this function
// pointer.
struct MenuCommand {
    const char* name;
    bool (App::*choose)();
    fw::Window* (*find)();
};

TEST_F(HelpAboutTest, BeginAgainIsUnavailableWhileHelpOrAboutIsInFront) {
    // Stands in for a board behind: without the window's own say, the item would be enabled.
    App::Instance()._AddMenuHandler("FileNewGame", [] { return true; });
    fw::MenuItem& beginAgain = *MenuBar1::Instance()._Lookup("FileNewGame");
    const std::vector<MenuCommand> commands{
        {"About", &App::_HelpAboutZKDovodaRiveredeDavi_Action, []() -> fw::Window* { return wAbout::Find(); }},
        {"Help", &App::_HelpZKDovodaRiveredeDaviHelp_Action, []() -> fw::Window* { return wHelp::Find(); }},
    };
    for (const MenuCommand& command : commands) {
        (App::Instance().*command.choose)();
        fw::Window* window = command.find();
        EXPECT_EQ(fw::FrontWindow(), window) << command.name;
        EXPECT_FALSE(beginAgain.Enabled()) << command.name;
        window->Close();
        // Begin Again comes back as soon as the window closes, so it was the window in front that
        // made it unavailable.
        EXPECT_TRUE(beginAgain.Enabled()) << command.name;
    }
}

TEST_F(HelpAboutTest, EachWindowHasItsDesignedTitleSizeAndFrame) {
    struct Designed {
        MenuCommand command;
        const char* title;
        QSize size;
        bool centred;
    };
    // Of the three windows, only About is expected to be centred on the main screen.
    const Designed windows[] = {
        {{"About", &App::_HelpAboutZKDovodaRiveredeDavi_Action, []() -> fw::Window* { return wAbout::Find(); }},
         "About",
         {543, 315},
         true},
        {{"Help", &App::_HelpZKDovodaRiveredeDaviHelp_Action, []() -> fw::Window* { return wHelp::Find(); }},
         "Help",
         {700, 500},
         false},
        {{"Preferences", &App::_HelpPreferences_Action, []() -> fw::Window* { return wPreferences::Find(); }},
         "Preferences",
         {435, 140},
         false},
    };
    for (const Designed& designed : windows) {
        SCOPED_TRACE(designed.command.name);
        (App::Instance().*designed.command.choose)();
        fw::Window& window = *designed.command.find();
        EXPECT_EQ(window.Title(), designed.title);
        EXPECT_EQ(QSize(window.Width(), window.Height()), designed.size);
        // Each has close and minimize buttons and a frame that cannot be resized.
        EXPECT_EQ(ui::FrameLookOf(window), (ui::FrameLook{.closeButton = true, .minimizeButton = true}));
        EXPECT_EQ(ui::CentredOnMainScreen(window), designed.centred);
        window.Close();
    }
}

TEST_F(HelpAboutTest, ChoosingTheCommandOfAMinimisedWindowBringsItBackToTheFront) {
    const std::vector<MenuCommand> commands{
        {"About", &App::_HelpAboutZKDovodaRiveredeDavi_Action, []() -> fw::Window* { return wAbout::Find(); }},
        {"Help", &App::_HelpZKDovodaRiveredeDaviHelp_Action, []() -> fw::Window* { return wHelp::Find(); }},
        {"Preferences", &App::_HelpPreferences_Action, []() -> fw::Window* { return wPreferences::Find(); }},
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const MenuCommand& command = commands[i];
        // The next command in a ring: About to Help, Help to Preferences, Preferences to About. It
        // puts another window in front of the minimised one.
        const MenuCommand& other = commands[(i + 1) % commands.size()];
        (App::Instance().*command.choose)();
        fw::Window* window = command.find();
        QWidget* frame = ui::FrameOf(*window);
        // The window is minimised through its Qt frame, as the window manager would do it.
        frame->showMinimized();
        (App::Instance().*other.choose)();
        // Precondition: the window under test is no longer in front, so the repeated command has
        // to bring it back.
        ASSERT_NE(fw::FrontWindow(), window) << command.name;

        (App::Instance().*command.choose)();
        EXPECT_EQ(command.find(), window) << command.name;
        EXPECT_FALSE(frame->isMinimized()) << command.name;
        EXPECT_TRUE(frame->isVisible()) << command.name;
        EXPECT_EQ(fw::FrontWindow(), window) << command.name;
        window->Close();
        // The other window is closed too, so the next pass, whose command it is, starts with no
        // window of its kind open.
        other.find()->Close();
    }
}

}  // namespace
