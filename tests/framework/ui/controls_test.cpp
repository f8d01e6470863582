// Labels, check boxes and text areas: plain text, text style, designs, and check box actions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Native.h"
#include "framework/ui/Picture.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/Window.h"
#include "support/framework_fixture.h"

namespace {

// The test window is 400 by 300 and holds a label, a check box and a text area; each accessor
// looks its control up by name. The actions field records the box's value each time its Action
// runs.
class wControls : public fw::WindowClass<wControls> {
public:
    void Layout() override { ApplyDesign({.size = {400, 300}}); }
    void CreateControls() override {
        _AddControl<fw::Label>("lblTitle").ApplyDesign({.place = {10, 10, 300, 30}, .style = {.font = "Geneva"}});
        auto& box = _AddControl<fw::CheckBox>("chkSound");
        box.ApplyDesign({.place = {10, 50, 200, 30}, .caption = "Sound on"});
        // Recording the value on each run lets tests count how often the action ran and in what
        // order the values came.
        box.Action = [this](fw::CheckBox& b) { actions.push_back(b.Value()); };
        _AddControl<fw::TextArea>("txtRules").ApplyDesign({.place = {10, 90, 300, 150}});
    }
    fw::Label& lblTitle() { return _ControlByName<fw::Label>("lblTitle"); }
    fw::CheckBox& chkSound() { return _ControlByName<fw::CheckBox>("chkSound"); }
    fw::TextArea& txtRules() { return _ControlByName<fw::TextArea>("txtRules"); }

    std::vector<bool> actions;
};

using ControlsTest = FrameworkTest;

TEST_F(ControlsTest, LabelShowsMarkupLiterally) {
    fw::Label& label = wControls::Instance().lblTitle();
    // Tags, ampersands, a line break and the empty text must all come back from Text() exactly as
    // set.
    for (const std::string text : {"<b>x</b>", "Tom & Jerry", "a&b", "<img src=x>", "two\nlines", ""}) {
        label.SetText(text);
        EXPECT_EQ(label.Text(), text);
    }
    label.SetText("<b>x</b>");
    // The underlying QLabel must use plain-text format, so Qt draws the tags as characters instead
    // of as formatting.
    auto* shown = static_cast<QLabel*>(ui::WidgetOf(label));
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
}

TEST_F(ControlsTest, TheWindowsBackdropShowsBehindALabelsText) {
    // A backdrop of one colour, saved as a bitmap, gives a known colour to look for beside the
    // label's text.
    QImage backdrop(400, 300, QImage::Format_RGB888);
    backdrop.fill(QColor(0x10, 0x20, 0x60));
    QTemporaryDir folder;
    const QString file = folder.filePath("backdrop.bmp");
    ASSERT_TRUE(backdrop.save(file));
    wControls& window = wControls::Instance();
    window.SetBackdrop(fw::Picture::FromFile(file.toStdString()));
    window.lblTitle().SetText("Hi");
    window.lblTitle().SetTextColor(fw::Color{0xFFFF00});
    const QImage shown = ui::FrameOf(window)->grab().toImage();
    // Content point (300, 20) lies inside the label's place (x 10 to 310, y 10 to 40) but to the
    // right of the short "Hi". It shows the backdrop only if the label paints no background. mapTo
    // turns it into the grabbed frame's coordinates.
    const QPoint besideTheText = fw::ContentWidget(window)->mapTo(ui::FrameOf(window), QPoint(300, 20));
    EXPECT_EQ(shown.pixelColor(besideTheText), QColor(0x10, 0x20, 0x60));
}

TEST_F(ControlsTest, ChangingFontOrSizeKeepsBoldAndUnderline) {
    struct Case {
        const char* name;
        std::function<void(fw::Label&)> change;
    };
    // The cases are a new font, a whole size, a fractional size, and a font followed by a size.
    const Case cases[] = {
        {"font", [](fw::Label& label) { label.SetTextFont("DejaVu Serif"); }},
        {"size", [](fw::Label& label) { label.SetTextSize(24); }},
        {"fractional size", [](fw::Label& label) { label.SetTextSize(13.6); }},
        {"font then size",
         [](fw::Label& label) {
             label.SetTextFont("Geneva");
             label.SetTextSize(9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::Label& label = wControls::Instance().lblTitle();
        label.SetBold(true);
        label.SetUnderline(true);
        // After the change, bold and underline must hold both in the control's own state and in
        // the QFont on its widget.
        c.change(label);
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
    label.SetTextSize(18);
    // 18 must come out as the font's pixel size, not its point size, and TextSize gives back the
    // same number.
    EXPECT_EQ(ui::WidgetOf(label)->font().pixelSize(), 18);
    EXPECT_EQ(label.TextSize(), 18);
    label.SetTextFont("DejaVu Serif");
    EXPECT_EQ(ui::WidgetOf(label)->font().pixelSize(), 18) << "a new font keeps the size";
    EXPECT_EQ(label.TextFont(), "DejaVu Serif");
}

// Compares the widget's QFont with the style field by field; the style's size is checked as a
// pixel size.
void ExpectStyle(const QWidget& widget, const fw::TextStyle& style) {
    const QFont font = widget.font();
    EXPECT_EQ(font.family().toStdString(), style.font);
    EXPECT_EQ(font.pixelSize(), style.size);
    EXPECT_EQ(font.bold(), style.bold);
    EXPECT_EQ(font.italic(), style.italic);
    EXPECT_EQ(font.underline(), style.underline);
}

TEST_F(ControlsTest, EachControlShowsItsDesign) {
    wControls& window = wControls::Instance();
    const fw::TextStyle style{.font = "DejaVu Serif", .size = 15, .bold = true, .italic = true, .underline = true};
    const fw::Color red{0xFF0000};

    fw::Label& label = window.lblTitle();
    // The last two place fields are false, and the label is then expected to be hidden and
    // disabled.
    label.ApplyDesign({.place = {20, 30, 200, 40, false, false},
                       .text = "Two words",
                       .style = style,
                       .textColor = red,
                       .align = fw::TextAlign::Centre,
                       .multiline = true});
    const auto* shownLabel = static_cast<QLabel*>(ui::WidgetOf(label));
    EXPECT_EQ(shownLabel->geometry(), QRect(20, 30, 200, 40));
    EXPECT_TRUE(shownLabel->isHidden());
    EXPECT_FALSE(shownLabel->isEnabled());
    EXPECT_EQ(shownLabel->text(), "Two words");
    ExpectStyle(*shownLabel, style);
    EXPECT_EQ(shownLabel->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    // Centre alignment becomes horizontal centring at the top, and multiline becomes word wrap.
    EXPECT_EQ(shownLabel->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_TRUE(shownLabel->wordWrap());

    fw::CheckBox& box = window.chkSound();
    box.ApplyDesign({.place = {15, 60, 180, 24}, .caption = "Music", .style = style, .value = true});
    const auto* shownBox = static_cast<QCheckBox*>(ui::WidgetOf(box));
    EXPECT_EQ(shownBox->geometry(), QRect(15, 60, 180, 24));
    EXPECT_EQ(shownBox->text(), "Music");
    EXPECT_TRUE(shownBox->isChecked());
    // The box starts unticked, so a design with value true runs the action once.
    EXPECT_EQ(window.actions, std::vector<bool>{true}) << "a ticked design is a change of value";
    ExpectStyle(*shownBox, style);

    fw::TextArea& area = window.txtRules();
    area.ApplyDesign({.place = {5, 100, 320, 160}, .text = "Rules", .style = style, .textColor = red});
    const auto* shownArea = static_cast<QPlainTextEdit*>(ui::WidgetOf(area));
    EXPECT_EQ(shownArea->geometry(), QRect(5, 100, 320, 160));
    EXPECT_EQ(shownArea->toPlainText(), "Rules");
    ExpectStyle(*shownArea, style);
    // The text area's colour goes to the Text role of its palette, while the label's goes to
    // WindowText.
    EXPECT_EQ(shownArea->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
}

TEST_F(ControlsTest, CheckBoxActsOncePerChangeOfValue) {
    wControls& window = wControls::Instance();
    fw::CheckBox& box = window.chkSound();
    ASSERT_FALSE(box.Value());
    // Setting false on an unticked box, or true twice, runs the action no more than once for each
    // real change.
    box.SetValue(false);
    EXPECT_TRUE(window.actions.empty()) << "setting the value it already has changes nothing";
    box.SetValue(true);
    box.SetValue(true);
    EXPECT_EQ(window.actions, std::vector<bool>{true});

    // Each click flips the value and runs the action once with the new value.
    ui::Click(box);  // the middle of the control, right of its caption
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(window.actions, (std::vector<bool>{true, false}));
    ui::Click(box);
    EXPECT_EQ(window.actions, (std::vector<bool>{true, false, true}));
}

TEST_F(ControlsTest, TextAreaIsReadOnlyAndKeepsTextExactly) {
    fw::TextArea& area = wControls::Instance().txtRules();
    // Windows and old Mac line endings, tabs, a non-breaking space, blank lines at both ends and
    // the empty text must all come back unchanged, so no line endings are rewritten.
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
    // With focus on the widget, typed keys and a backspace must leave the text as set, since the
    // area takes no edits.
    widget->setFocus();
    QTest::keyClicks(widget, "typed");
    QTest::keyClick(widget, Qt::Key_Backspace);
    EXPECT_EQ(area.Text(), "fixed");
}

// Lines break between words: a word wider than the area scrolls sideways rather than being broken,
// which for a long enough word would hold the window for minutes.
TEST_F(ControlsTest, TextAreaBreaksLinesOnlyBetweenWords) {
    fw::TextArea& area = wControls::Instance().txtRules();
    auto* shown = static_cast<QPlainTextEdit*>(ui::WidgetOf(area));
    struct Case {
        const char* name;
        std::string text;
        bool scrollsSideways;
    };
    // The sentence can break at its spaces inside the area's width, while 2000 x's with no space
    // cannot fit on one line.
    const Case cases[] = {
        {"words", "Turn two cards. If they match, they stay. If they do not, turn two more, and look again.", false},
        {"one long word", std::string(2000, 'x'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area.SetText(c.text);
        // Processing events lets the layout run before the scroll bar's range is read.
        QApplication::processEvents();
        EXPECT_EQ(shown->horizontalScrollBar()->maximum() > 0, c.scrollsSideways);
    }
}

}  // namespace
