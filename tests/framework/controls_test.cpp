// Labels, check boxes and text areas: plain text, text style, property order, and check box actions.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/Native.h"
#include "framework/Picture.h"
#include "framework/Runtime.h"
#include "framework/Seams.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "support/ui.h"

namespace {

// A window with a title label, a sound check box and a rules text area; the check box's Action
// appends each value it acts on to actions, which the check box test compares with the order it
// expects.
class wControls : public fw::WindowClass<wControls> {
public:
    void Layout() override { SetProperties({{"Width", 400}, {"Height", 300}, {"Visible", true}}); }
    void CreateControls() override {
        _AddControl<fw::Label>("lblTitle").SetProperties(
            {{"Left", 10}, {"Top", 10}, {"Width", 300}, {"Height", 30}, {"TextFont", std::string("Geneva")}});
        auto& box = _AddControl<fw::CheckBox>("chkSound");
        box.SetProperties({{"Left", 10}, {"Top", 50}, {"Width", 200}, {"Height", 30},
                           {"Caption", std::string("Sound on")}, {"Value", false}});
        // The Action gets the box itself and reads its value after the change, so actions lists
        // values in the order they were reached.
        box.Action = [this](fw::CheckBox& b) { actions.push_back(b.Value()); };
        _AddControl<fw::TextArea>("txtRules").SetProperties(
            {{"Left", 10}, {"Top", 90}, {"Width", 300}, {"Height", 150}});
    }
    // These look controls up by the names given in CreateControls; a name changed in one place
    // must change in the other.
    fw::Label& lblTitle() { return _ControlByName<fw::Label>("lblTitle"); }
    fw::CheckBox& chkSound() { return _ControlByName<fw::CheckBox>("chkSound"); }
    fw::TextArea& txtRules() { return _ControlByName<fw::TextArea>("txtRules"); }

    // Empty until the check box first acts; one entry per call of its Action.
    std::vector<bool> actions;
};

class ControlsTest : public testing::Test {
protected:
    void SetUp() override { fw::seams::UseManualClock(true); }
    // Ends the runtime and resets the seams, undoing the manual clock set in SetUp, so no test's
    // state reaches the next.
    void TearDown() override {
        fw::RuntimeEnd({});
        fw::seams::Reset();
    }
};

TEST_F(ControlsTest, LabelShowsMarkupLiterally) {
    fw::Label& label = wControls::Instance().lblTitle();
    // Markup, an ampersand, a newline and the empty string must each come back from Text exactly
    // as set.
    for (const std::string text : {"<b>x</b>", "Tom & Jerry", "a&b", "<img src=x>", "two\nlines", ""}) {
        label.SetText(text);
        EXPECT_EQ(label.Text(), text);
    }
    label.SetText("<b>x</b>");
    // The widget behind a Label is cast to QLabel; plain text format makes Qt show tags and
    // ampersands as characters.
    auto* shown = static_cast<QLabel*>(ui::WidgetOf(label));
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
}

TEST_F(ControlsTest, TheWindowsBackdropShowsBehindALabelsText) {
    QImage backdrop(400, 300, QImage::Format_RGB888);
    backdrop.fill(QColor(0x10, 0x20, 0x60));
    QTemporaryDir folder;
    const QString file = folder.filePath("backdrop.bmp");
    ASSERT_TRUE(backdrop.save(file));
    wControls& window = wControls::Instance();
    window.SetBackdrop(fw::Picture::FromFile(file.toStdString()));
    window.lblTitle().SetProperties({{"Text", std::string("Hi")}, {"TextColor", fw::Color{0xFFFF00}},
                                     {"Transparent", false}});
    const QImage shown = ui::FrameOf(window)->grab().toImage();
    // (300, 20) lies inside the label, which spans x 10 to 310 and y 10 to 40, but right of its
    // short text "Hi"; even with Transparent false, the backdrop must show there.
    const QPoint besideTheText = fw::ContentWidget(window)->mapTo(ui::FrameOf(window), QPoint(300, 20));
    EXPECT_EQ(shown.pixelColor(besideTheText), QColor(0x10, 0x20, 0x60));
}

TEST_F(ControlsTest, ChangingFontOrSizeKeepsBoldAndUnderline) {
    struct Case {
        const char* name;
        fw::PropertyList change;
    };
    // Each change touches only font or size; the fractional 13.6 checks that a non-whole size does
    // not drop the style either.
    const Case cases[] = {
        {"font", {{"TextFont", std::string("DejaVu Serif")}}},
        {"size", {{"TextSize", 24}}},
        {"fractional size", {{"TextSize", 13.6}}},
        {"font then size", {{"TextFont", std::string("Geneva")}, {"TextSize", 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::Label& label = wControls::Instance().lblTitle();
        // Bold and Underline are set before the change in the same case, so the change alone would
        // have to lose them.
        label.SetProperties({{"Bold", true}, {"Underline", true}});
        label.SetProperties(c.change);
        EXPECT_TRUE(label.Bold());
        EXPECT_TRUE(label.Underline());
        const QFont font = ui::WidgetOf(label)->font();
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.underline());
        wControls::Instance().Close();
    }
}

TEST_F(ControlsTest, TextSizeIsInPixels) {
    fw::Label& label = wControls::Instance().lblTitle();
    // pixelSize, not pointSize, must equal 18, and a later font change must keep it.
    label.SetTextSize(18);
    EXPECT_EQ(ui::WidgetOf(label)->font().pixelSize(), 18);
    EXPECT_EQ(label.TextSize(), 18);
    label.SetTextFont("DejaVu Serif");
    EXPECT_EQ(ui::WidgetOf(label)->font().pixelSize(), 18) << "a new font keeps the size";
    EXPECT_EQ(label.TextFont(), "DejaVu Serif");
}

TEST_F(ControlsTest, PropertiesApplyInListOrder) {
    wControls& window = wControls::Instance();
    fw::Label& label = window.lblTitle();
    // Entries apply one by one, so the last of a repeated key wins; an unknown key is passed over
    // without an error.
    label.SetProperties({{"Visible", true}, {"Visible", false}});
    EXPECT_FALSE(label.Visible());
    label.SetProperties({{"Visible", false}, {"Visible", true}, {"Left", 5}, {"Left", 40}, {"NoSuchKey", 1}});
    EXPECT_TRUE(label.Visible());
    EXPECT_EQ(label.Left(), 40);
    label.SetProperties({{"Text", std::string("first")}, {"Text", std::string("second")}});
    EXPECT_EQ(label.Text(), "second");

    fw::CheckBox& box = window.chkSound();
    // The box ends Enabled and unchecked, as the last entry of each pair says.
    box.SetProperties({{"Enabled", false}, {"Enabled", true}, {"Value", true}, {"Value", false}});
    EXPECT_TRUE(box.Enabled());
    EXPECT_FALSE(box.Value());
}

TEST_F(ControlsTest, CheckBoxActsOncePerChangeOfValue) {
    wControls& window = wControls::Instance();
    fw::CheckBox& box = window.chkSound();
    ASSERT_FALSE(box.Value());
    // The box starts unchecked, so setting false again and then true twice must act only for the
    // one real change.
    box.SetValue(false);
    EXPECT_TRUE(window.actions.empty()) << "setting the value it already has changes nothing";
    box.SetValue(true);
    box.SetValue(true);
    EXPECT_EQ(window.actions, std::vector<bool>{true});

    // A click toggles the value through the same Action as SetValue, adding false and then true.
    ui::Click(box);  // the middle of the control, right of its caption
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(window.actions, (std::vector<bool>{true, false}));
    ui::Click(box);
    EXPECT_EQ(window.actions, (std::vector<bool>{true, false, true}));
}

TEST_F(ControlsTest, TextAreaIsReadOnlyAndKeepsTextExactly) {
    fw::TextArea& area = wControls::Instance().txtRules();
    // CR LF, a lone CR, a tab, a non-breaking space, leading and trailing blank lines, markup and
    // the empty string must all come back byte for byte.
    const std::string texts[] = {
        "Turn two cards.\nIf they match, they stay.\n",
        "<b>not bold</b> & <i>not italic</i>",
        "windows\r\nline endings\r\n",
        "old\rmac",
        "tab\there, non\u00a0breaking space",
        "\n\nblank lines around\n\n",
        "",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        area.SetText(text);
        EXPECT_EQ(area.Text(), text);
    }
    area.SetText("fixed");
    QWidget* widget = ui::WidgetOf(area);
    widget->setFocus();
    // Typing and Backspace go to the focused widget; Text staying "fixed" shows that keys do not
    // edit the area.
    QTest::keyClicks(widget, "typed");
    QTest::keyClick(widget, Qt::Key_Backspace);
    EXPECT_EQ(area.Text(), "fixed");
}

}  // namespace
