// The help window: topics show their files' texts as they are, the opening text returns only with
// a new window, a missing file stays empty, and the link opens the product page.
#include <gtest/gtest.h>

#include <QCursor>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "framework/ui/Label.h"
#include "support/ui.h"
#include "windows/help_about_fixture.h"
#include "windows/wHelp.h"

namespace {

// One topic label: its control name, the caption it must show, and the help file that a click on
// it puts in the text area.
struct TopicRow {
    const char* labelName;
    const char* caption;
    const char* fileName;
};

const std::vector<TopicRow> kTopicRows{
    {"StaticText2", "General Information", "ReadMeFirstMac1.txt"},
    {"StaticText3", "System Requirements", "ReadMeFirstMac2.txt"},
    {"StaticText4", "What's new in this version?", "ReadMeFirstMac3.txt"},
    {"StaticText5", "Frequently Asked Questions", "ReadMeFirstMac4.txt"},
    {"StaticText7", "Support", "ReadMeFirstMac6.txt"},
    {"StaticText8", "Use and Distribution", "ReadMeFirst7.txt"},
    {"StaticText9", "Other Titles", "ReadMeFirstMac8.txt"},
};

// The file shown in the text area when a new help window opens.
constexpr char kOpeningFile[] = "ReadMeFirst0.txt";

// What a help file holds: its own name, with markup that must show as typed.
std::string HelpTextOf(const std::string& fileName) {
    // Each text carries its file's name, so a topic showing the wrong file fails. If the text area
    // read rich text, "<b>" and "&amp;" would not survive, so equality with the raw string proves
    // it shows plain text.
    return "<b>" + fileName + "</b> &amp; <a href=\"x\">more</a>\nSecond line\n";
}

class HelpTest : public HelpAboutTest {
protected:
    void WriteHelpFiles() const {
        // Writes the opening file and every topic file into the test's resources folder, which
        // starts empty.
        resources_->Write(kOpeningFile, HelpTextOf(kOpeningFile));
        for (const TopicRow& row : kTopicRows) resources_->Write(row.fileName, HelpTextOf(row.fileName));
    }

    static wHelp& ChooseHelp() {
        App::Instance()._HelpZKDovodaRiveredeDaviHelp_Action();
        return *wHelp::Find();
    }

    static fw::Label& LabelOf(const wHelp& help, const char* name) { return help._ControlByName<fw::Label>(name); }

    // What the text area shows on screen, not what it was given.
    static std::string ShownText(wHelp& help) {
        // Reads the Qt widget's own plain text, so the check sees what is displayed rather than
        // what the framework was handed.
        return qobject_cast<QPlainTextEdit*>(ui::WidgetOf(help.EditField1()))->toPlainText().toStdString();
    }
};

TEST_F(HelpTest, EachTopicShowsItsOwnFileWithMarkupAsTyped) {
    // Unless fixtures::InFreshProcess() holds, the test returns early and passes without checking
    // anything.
    if (!fixtures::InFreshProcess()) return;
    WriteHelpFiles();
    wHelp& help = ChooseHelp();
    EXPECT_EQ(ShownText(help), HelpTextOf(kOpeningFile));
    for (const TopicRow& row : kTopicRows) {
        fw::Label& label = LabelOf(help, row.labelName);
        EXPECT_EQ(label.Text(), row.caption);
        ui::Click(label);
        EXPECT_EQ(ShownText(help), HelpTextOf(row.fileName)) << row.caption;
    }
}

TEST_F(HelpTest, OpeningTextComesBackOnlyWithANewWindow) {
    if (!fixtures::InFreshProcess()) return;
    WriteHelpFiles();
    wHelp& help = ChooseHelp();
    EXPECT_TRUE(mGlobals::bHelpIsOpen);
    // StaticText9 is the Other Titles topic, which shows ReadMeFirstMac8.txt, as checked just
    // below.
    ui::Click(LabelOf(help, "StaticText9"));

    // Choosing Help again brings the same window forward with the topic still shown.
    EXPECT_EQ(&ChooseHelp(), &help);
    EXPECT_EQ(ShownText(help), HelpTextOf("ReadMeFirstMac8.txt"));

    help.Close();
    EXPECT_FALSE(mGlobals::bHelpIsOpen);
    wHelp& reopened = ChooseHelp();
    EXPECT_TRUE(mGlobals::bHelpIsOpen);
    EXPECT_EQ(ShownText(reopened), HelpTextOf(kOpeningFile));
}

TEST_F(HelpTest, MissingTopicFileShowsNothingForTheWholeRun) {
    if (!fixtures::InFreshProcess()) return;
    // Only the General Information file exists. The opening file is missing, so a new window's
    // text area starts empty.
    resources_->Write("ReadMeFirstMac1.txt", HelpTextOf("ReadMeFirstMac1.txt"));
    wHelp& help = ChooseHelp();
    EXPECT_EQ(ShownText(help), "");
    // StaticText2 first puts text in the area; the empty result after StaticText3 then shows that
    // a missing file clears the area rather than leaving the last topic's text.
    ui::Click(LabelOf(help, "StaticText2"));
    ui::Click(LabelOf(help, "StaticText3"));
    EXPECT_EQ(ShownText(help), "");

    // Put in place too late: the topic stays empty, in this window and the next.
    resources_->Write("ReadMeFirstMac2.txt", HelpTextOf("ReadMeFirstMac2.txt"));
    ui::Click(LabelOf(help, "StaticText2"));
    ui::Click(LabelOf(help, "StaticText3"));
    EXPECT_EQ(ShownText(help), "");
    help.Close();
    wHelp& reopened = ChooseHelp();
    ui::Click(LabelOf(reopened, "StaticText3"));
    EXPECT_EQ(ShownText(reopened), "");
}

TEST_F(HelpTest, LinkShowsTheProductPageAndOpensItOnce) {
    std::vector<std::string> opened;
    // Addresses are collected instead of being handed to the system to open.
    fw::seams::InterceptShowURL([&opened](const std::string& address) { opened.push_back(address); });
    wHelp& help = ChooseHelp();
    fw::Label& link = help.StaticText1();
    EXPECT_EQ(link.Text(), settings::kProductWebPage);
    // Kept to show that following the link leaves the text area as it was.
    const std::string shownBefore = ShownText(help);

    ui::Click(link);
    // Exactly one address is opened per click, and it is the page the label shows.
    EXPECT_EQ(opened, std::vector<std::string>{settings::kProductWebPage});
    EXPECT_EQ(wHelp::Find(), &help);
    EXPECT_EQ(ShownText(help), shownBefore);
}

TEST_F(HelpTest, FontsFollowTheSharedBaseSize) {
    // With base 15, the text area and the link are at base plus two (17), and the topic labels at
    // the base itself.
    mGlobals::iTheFontSize = 15;
    wHelp& help = ChooseHelp();
    EXPECT_EQ(help.EditField1().TextSize(), 17);
    EXPECT_EQ(help.StaticText1().TextSize(), 17);
    for (const TopicRow& row : kTopicRows) {
        EXPECT_EQ(LabelOf(help, row.labelName).TextSize(), 15) << row.caption;
        EXPECT_EQ(LabelOf(help, row.labelName).TextFont(), "Geneva") << row.caption;
    }
}

TEST_F(HelpTest, PointerIsTheFingerOverEveryLabelAndTheArrowAfter) {
    wHelp& help = ChooseHelp();
    // The link label first, then the seven topic labels.
    std::vector<const char*> labelNames{"StaticText1"};
    for (const TopicRow& row : kTopicRows) labelNames.push_back(row.labelName);
    for (const char* name : labelNames) {
        fw::Label& label = LabelOf(help, name);
        ui::Hover(label);
        EXPECT_EQ(ui::WidgetOf(label)->cursor().shape(), Qt::PointingHandCursor) << name;
        ui::Leave(label);
        EXPECT_EQ(ui::WidgetOf(label)->cursor().shape(), Qt::ArrowCursor) << name;
    }
}

}  // namespace
