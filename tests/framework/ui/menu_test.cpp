// Menus: one shared tree, routing to the front window or the application, enabling, and quitting.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/run/Application.h"
#include "framework/run/Runtime.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Native.h"
#include "framework/ui/Window.h"
#include "support/framework_fixture.h"

namespace {

// Tests for the menu system: a single menu bar built by the application and shown in every window,
// how an item is enabled and which handler runs it, the order of the EnableMenuItems events, and
// quitting. Each test starts with a fresh MenuApp. Windows and the application log every handler
// run and event into menuLog, and the tests compare that log with the sequence they expect. Lines
// ending in "EnableMenuItems" are removed before several comparisons so that only handler and
// Close lines are compared.
std::vector<std::string> menuLog;

// Builds a plain item. The default empty shortcut leaves the item's action with no shortcut, as
// CmdInAShortcutBecomesCtrl checks for FileNewGame.
std::unique_ptr<fw::MenuItem> Item(const std::string& name, const std::string& text, const std::string& shortcut = "") {
    auto item = std::make_unique<fw::MenuItem>();
    item->Name = name;
    item->Text = text;
    item->KeyboardShortcut = shortcut;
    return item;
}

// Builds File (New Game, Quit) and Help (Rules, About, Website). The tests depend on this order:
// HelpWebsite must be Help's last child, and File's actions must be New Game then Quit. Quit is a
// QuitMenuItem, so IsQuitItem answers true for it.
std::unique_ptr<fw::MenuBar> MakeMenuBar() {
    auto bar = std::make_unique<fw::MenuBar>();
    bar->Name = "MainMenuBar";
    fw::MenuItem& file = bar->Append(Item("FileMenu", "&File"));
    file.Append(Item("FileNewGame", "&New Game"));
    auto quit = std::make_unique<fw::QuitMenuItem>();
    quit->Name = "FileQuit";
    quit->Text = "&Quit";
    quit->KeyboardShortcut = "Cmd+Q";
    file.Append(std::move(quit));
    fw::MenuItem& help = bar->Append(Item("HelpMenu", "&Help"));
    help.Append(Item("HelpRules", "&Rules"));
    help.Append(Item("HelpAbout", "&About"));
    help.Append(Item("HelpWebsite", "&Website"));
    return bar;
}

class MenuApp : public fw::Application {
public:
    // The application keeps ownership of the bar in bar_ and gives SetMenuBar only the raw
    // pointer.
    MenuApp() : bar_(MakeMenuBar()) { SetMenuBar(bar_.get()); }
    // Logs first, then runs the optional hook. This lets a test change enabled states after
    // automatic enabling has run.
    void Event_EnableMenuItems() override {
        menuLog.push_back("app EnableMenuItems");
        if (enableMenus) enableMenus();
    }
    std::function<void()> enableMenus;

private:
    std::unique_ptr<fw::MenuBar> bar_;
};

// Valid only after SetUp has registered a MenuApp, since the cast is unchecked.
MenuApp& App() { return static_cast<MenuApp&>(*fw::_GetAppObject()); }

// Self supplies kName, which starts every log line this window writes.
template <class Self>
class wMenuProbe : public fw::WindowClass<Self> {
public:
    void Layout() override {
        // Each window shows the application's own bar instead of building one. The windows are
        // designed invisible, so they appear only when a test calls Show, and the tests control
        // which one is in front.
        this->SetMenuBar(fw::_GetAppObject()->GetMenuBar());
        this->ApplyDesign({.title = Self::kName, .size = {200, 100}, .visible = false});
    }
    // Records whether quit had been requested when the window closed. The quit test expects plain
    // "Close", so windows close before the request is set.
    void Event_Close() override {
        menuLog.push_back(std::string(Self::kName) +
                          (fw::QuitRequested() ? " Close after the quit request" : " Close"));
    }
    void Event_EnableMenuItems() override {
        menuLog.push_back(std::string(Self::kName) + " EnableMenuItems");
        if (enableMenus) enableMenus();
    }
    // Registers a handler for this window that logs "<kName> <item>" and returns true. The routing
    // tests show that the item is enabled only while this window is in front.
    void Handle(const std::string& itemName) {
        this->_AddMenuHandler(itemName, [itemName] {
            menuLog.push_back(std::string(Self::kName) + " " + itemName);
            return true;
        });
    }
    std::function<void()> enableMenus;
};

class wFirst : public wMenuProbe<wFirst> {
public:
    static constexpr const char* kName = "first";
};
class wSecond : public wMenuProbe<wSecond> {
public:
    static constexpr const char* kName = "second";
};
class wThird : public wMenuProbe<wThird> {
public:
    static constexpr const char* kName = "third";
};

// Same as Handle, but the handler is registered on the application and logs with the prefix "app".
void AppHandles(const std::string& itemName) {
    App()._AddMenuHandler(itemName, [itemName] {
        menuLog.push_back("app " + itemName);
        return true;
    });
}

class MenuTest : public FrameworkTest {
protected:
    // The log is cleared and a new MenuApp is registered, so each test starts with a new bar and
    // no application handlers.
    void SetUp() override {
        FrameworkTest::SetUp();
        menuLog.clear();
        fw::_RuntimeRegisterAppObject(std::make_unique<MenuApp>());
    }

    fw::MenuBar& Bar() { return *App().GetMenuBar(); }
    // Throws out_of_range instead of returning null, so a mistyped name fails the test at once
    // rather than dereferencing null.
    fw::MenuItem& ItemNamed(const std::string& name) {
        fw::MenuItem* item = Bar()._Lookup(name);
        if (!item) throw std::out_of_range(name);
        return *item;
    }
    // Chooses the item as the user does, through its action.
    void Choose(const std::string& name) { fw::ActionOf(ItemNamed(name))->trigger(); }
};

// _Lookup searches the whole tree and matches the bar itself. Child looks only one level down. The
// window's MenuItemByName throws instead of returning null.
TEST_F(MenuTest, ItemsAreFoundByName) {
    fw::MenuBar& bar = Bar();
    EXPECT_EQ(bar._Lookup("MainMenuBar"), &bar);
    fw::MenuItem* file = bar.Child("FileMenu");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Child("FileNewGame"), bar._Lookup("FileNewGame"));
    EXPECT_EQ(bar.Child("FileNewGame"), nullptr) << "Child looks at direct children only";
    ASSERT_NE(bar._Lookup("FileQuit"), nullptr);
    EXPECT_TRUE(bar._Lookup("FileQuit")->IsQuitItem());
    EXPECT_EQ(bar._Lookup("HelpWebsite"), bar.Child("HelpMenu")->Children().back().get());
    EXPECT_EQ(bar._Lookup("NoSuchItem"), nullptr);

    wFirst& window = wFirst::Instance();
    EXPECT_EQ(&window.MenuItemByName("HelpRules"), bar._Lookup("HelpRules"));
    EXPECT_THROW(window.MenuItemByName("NoSuchItem"), std::out_of_range);
}

// Pointer equality of the QActions shows that both windows' QMenuBars hold the same QMenus, not
// copies of them.
TEST_F(MenuTest, EveryWindowShowsTheSameMenus) {
    const QList<QAction*> shared{fw::MenuOf(*Bar().Child("FileMenu"))->menuAction(),
                                 fw::MenuOf(*Bar().Child("HelpMenu"))->menuAction()};
    for (fw::Window* window : std::vector<fw::Window*>{&wFirst::Instance(), &wSecond::Instance()}) {
        SCOPED_TRACE(window->Title());
        auto* menuBar = ui::FrameOf(*window)->findChild<QMenuBar*>();
        ASSERT_NE(menuBar, nullptr);
        EXPECT_EQ(menuBar->actions(), shared);
    }
    const QList<QAction*> fileActions = fw::MenuOf(*Bar().Child("FileMenu"))->actions();
    EXPECT_EQ(fileActions,
              (QList<QAction*>{fw::ActionOf(ItemNamed("FileNewGame")), fw::ActionOf(ItemNamed("FileQuit"))}));
}

// The rule in the table: the front window's handler wins, and otherwise the application's handler
// runs. A handler on a window behind neither enables the item nor runs.
TEST_F(MenuTest, AnItemIsEnabledAndRoutedToTheFrontWindowElseTheApplication) {
    struct Case {
        const char* name;
        bool firstHandles, secondHandles, appHandles;
        bool enabled;
        std::string receiver;  // "" when nothing runs
    };
    // The second window is in front.
    const Case cases[] = {
        {"front window and application handle it", false, true, true, true, "second"},
        {"only the front window handles it", false, true, false, true, "second"},
        {"a window behind and the application handle it", true, false, true, true, "app"},
        {"only the application handles it", false, false, true, true, "app"},
        {"only a window behind handles it", true, false, false, false, ""},
        {"nobody handles it", false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menuLog.clear();
        // A new MenuApp for each case drops the application handlers registered by the previous
        // case.
        fw::_RuntimeRegisterAppObject(std::make_unique<MenuApp>());
        wFirst& first = wFirst::Instance();
        wSecond& second = wSecond::Instance();
        if (c.firstHandles) first.Handle("HelpRules");
        if (c.secondHandles) second.Handle("HelpRules");
        if (c.appHandles) AppHandles("HelpRules");
        first.Show();
        second.Show();
        // Events are processed so that both Show calls take effect before the front window is
        // checked. The second window was shown last, so it is in front.
        ui::ProcessEvents();
        ASSERT_EQ(fw::FrontWindow(), &second);

        // The framework's enabled state and the Qt action's state must agree.
        EXPECT_EQ(ItemNamed("HelpRules").Enabled(), c.enabled);
        EXPECT_EQ(fw::ActionOf(ItemNamed("HelpRules"))->isEnabled(), c.enabled);
        menuLog.clear();
        Choose("HelpRules");
        std::vector<std::string> expected;
        if (!c.receiver.empty()) expected.push_back(c.receiver + " HelpRules");
        // Removes the enabling lines that refreshing writes while the item is chosen, so that only
        // the handler's line is compared.
        std::erase_if(menuLog, [](const std::string& line) { return line.ends_with("EnableMenuItems"); });
        EXPECT_EQ(menuLog, expected);
        fw::RuntimeEnd({});
    }
}

// With no window shown, only application handlers count. HelpAbout has no handler, so UpdateMenus
// leaves it disabled.
TEST_F(MenuTest, WithoutAWindowTheApplicationHandlesTheItem) {
    AppHandles("FileNewGame");
    fw::UpdateMenus();
    EXPECT_TRUE(ItemNamed("FileNewGame").Enabled());
    EXPECT_FALSE(ItemNamed("HelpAbout").Enabled());
    Choose("FileNewGame");
    EXPECT_EQ(menuLog.back(), "app FileNewGame");
}

// The application's hook runs first and the front window's hook second, both after automatic
// enabling. One hook disables an item that has a handler, and the other enables an item that has
// none.
TEST_F(MenuTest, EnableMenuItemsRunsAfterAutomaticEnablingAndHasTheLastWord) {
    AppHandles("FileNewGame");
    App().enableMenus = [] { fw::_GetAppObject()->GetMenuBar()->_Lookup("HelpAbout")->SetEnabled(true); };
    wFirst& first = wFirst::Instance();
    first.enableMenus = [&first] { first.MenuItemByName("FileNewGame").SetEnabled(false); };
    first.Show();
    menuLog.clear();

    fw::UpdateMenus();
    EXPECT_EQ(menuLog, (std::vector<std::string>{"app EnableMenuItems", "first EnableMenuItems"}));
    EXPECT_FALSE(ItemNamed("FileNewGame").Enabled()) << "the front window's event overrides automatic enabling";
    EXPECT_TRUE(ItemNamed("HelpAbout").Enabled()) << "the application's event overrides automatic enabling";
    menuLog.clear();
    Choose("FileNewGame");
    // Triggering the disabled action runs no handler, not even the application's.
    EXPECT_EQ(std::count(menuLog.begin(), menuLog.end(), "app FileNewGame"), 0) << "a disabled item does nothing";

    // Closing the window refreshes the menus without an explicit UpdateMenus call. The
    // application's handler then enables FileNewGame again.
    first.Close();
    EXPECT_TRUE(ItemNamed("FileNewGame").Enabled()) << "without that window in front the item is enabled again";
}

// With AutoEnable false, UpdateMenus keeps the state set by hand. HelpRules has no handler and
// still auto-enables, so it stays disabled.
TEST_F(MenuTest, AnItemWithoutAutoEnableKeepsTheStateItWasGiven) {
    fw::MenuItem& about = ItemNamed("HelpAbout");
    about.AutoEnable = false;
    about.SetEnabled(true);
    fw::UpdateMenus();
    EXPECT_TRUE(about.Enabled());
    EXPECT_FALSE(ItemNamed("HelpRules").Enabled());
}

// Quit also closes a window that was built but never shown. The log is sorted because the close
// order is not asserted. Afterwards no window can be found, and the exit code requested is 0.
TEST_F(MenuTest, QuitClosesEveryWindowThenRequestsTheEnd) {
    wFirst& first = wFirst::Instance();
    wSecond::Instance().Show();
    first.Show();
    wThird::Instance();  // never shown
    menuLog.clear();

    Choose("FileQuit");
    std::erase_if(menuLog, [](const std::string& line) { return line.ends_with("EnableMenuItems"); });
    std::sort(menuLog.begin(), menuLog.end());
    EXPECT_EQ(menuLog, (std::vector<std::string>{"first Close", "second Close", "third Close"}));
    EXPECT_EQ(wFirst::Find(), nullptr);
    EXPECT_EQ(wSecond::Find(), nullptr);
    EXPECT_EQ(wThird::Find(), nullptr);
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(fw::RequestedExitCode(), 0);
}

// Cmd+Q on the item becomes Ctrl+Q on the Qt action. Pressing Ctrl+Q in the window's frame
// triggers the quit through that shortcut.
TEST_F(MenuTest, CmdInAShortcutBecomesCtrl) {
    wFirst& first = wFirst::Instance();
    EXPECT_EQ(fw::ActionOf(ItemNamed("FileQuit"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(fw::ActionOf(ItemNamed("FileNewGame"))->shortcut().isEmpty());

    first.Show();
    ui::ProcessEvents();
    QTest::keyClick(ui::FrameOf(first), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(wFirst::Find(), nullptr);
}

// Showing a window moves it to the top, even one that was shown earlier. Closing the front window
// brings back the most recently shown window that is still open.
TEST_F(MenuTest, TheFrontWindowIsTheLastShownAndClosingItRevealsThePrevious) {
    wFirst& first = wFirst::Instance();
    wSecond& second = wSecond::Instance();
    wThird& third = wThird::Instance();
    EXPECT_EQ(fw::FrontWindow(), nullptr) << "no window has been shown";
    first.Show();
    second.Show();
    third.Show();
    ui::ProcessEvents();
    EXPECT_EQ(fw::FrontWindow(), &third);
    first.Show();
    ui::ProcessEvents();
    EXPECT_EQ(fw::FrontWindow(), &first);
    first.Close();
    ui::ProcessEvents();
    EXPECT_EQ(fw::FrontWindow(), &third);
    third.Close();
    ui::ProcessEvents();
    EXPECT_EQ(fw::FrontWindow(), &second);
    second.Close();
    EXPECT_EQ(fw::FrontWindow(), nullptr);
}

// The handler is chosen when the item is chosen. After the second window closes, the first window
// is in front and receives the item.
TEST_F(MenuTest, ChoosingFollowsTheFrontWindowAsItChanges) {
    wFirst& first = wFirst::Instance();
    wSecond& second = wSecond::Instance();
    first.Handle("FileNewGame");
    second.Handle("FileNewGame");
    first.Show();
    second.Show();
    Choose("FileNewGame");
    second.Close();
    Choose("FileNewGame");
    std::erase_if(menuLog, [](const std::string& line) { return line.ends_with("EnableMenuItems"); });
    EXPECT_EQ(menuLog, (std::vector<std::string>{"second FileNewGame", "second Close", "first FileNewGame"}));
}

}  // namespace
