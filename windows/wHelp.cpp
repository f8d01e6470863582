/*
 * Builds the help window from a topic table: a wrapping text area, a column of underlined topic
 * labels, a link label under the area and a picture. Each topic row names its label, caption,
 * vertical place and the function that yields its help text, and creation, font updates and the
 * click lookup all walk that same table. All labels share the press, enter and exit handlers; only
 * the release differs, showing the topic's text or opening the product page. Event_Open applies
 * the shared font and shows an introductory text that no topic row refers to.
 */
#include "windows/wHelp.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/MenuBar1.h"
#include "app/Settings.h"
#include "app/mGlobals.h"
#include "assets/Resources.h"
#include "framework/run/System.h"

namespace {

// A topic label: its caption, its place in the column and the help text it shows.
struct Topic {
    const char* labelName;
    const char* caption;
    int top;
    // helpText is called on each click, so the topic's text is fetched anew every time it is
    // chosen.
    std::string (*helpText)();
};

constexpr std::array kTopics{
    Topic{"StaticText2", "General Information", 32, ReadMeFirstMac1},
    Topic{"StaticText3", "System Requirements", 62, ReadMeFirstMac2},
    Topic{"StaticText4", "What's new in this version?", 92, ReadMeFirstMac3},
    Topic{"StaticText5", "Frequently Asked Questions", 122, ReadMeFirstMac4},
    Topic{"StaticText7", "Support", 210, ReadMeFirstMac6},
    Topic{"StaticText8", "Use and Distribution", 240, ReadMeFirst7},
    Topic{"StaticText9", "Other Titles", 270, ReadMeFirstMac8},
};

// Finds the row whose labelName matches the label's name. It is reached only from Topic_MouseUp,
// which is bound only to labels made from this table, so the search finds a row.
const Topic& TopicOf(const fw::Label& label) { return *std::ranges::find(kTopics, label.Name(), &Topic::labelName); }

constexpr int kDesignTextSize = 12;
constexpr int kTextSizeAboveBase = 2;  // the text area and the link
// Topic labels share this left edge and width; their tops come from the table. Example: General
// Information at top 32 with height 20 ends at 52, ten above System Requirements at 62.
constexpr int kTopicLeft = 20;
constexpr int kTopicWidth = 175;
constexpr int kLabelHeight = 20;
constexpr fw::Color kTopicBlue{0x0000FF};
constexpr fw::Color kLinkRed{0xFF0000};

using LabelHandlers = fw::MouseHandlers<wHelp, fw::Label>;
// The two handler sets differ only in the release handler.
constexpr LabelHandlers kLinkHandlers{&wHelp::StaticText_MouseDown, &wHelp::StaticText1_MouseUp,
                                      &wHelp::StaticText_MouseEnter, &wHelp::StaticText_MouseExit};
constexpr LabelHandlers kTopicHandlers{&wHelp::StaticText_MouseDown, &wHelp::Topic_MouseUp,
                                       &wHelp::StaticText_MouseEnter, &wHelp::StaticText_MouseExit};

// Every label is underlined and acts on the mouse.
void AddLabel(wHelp& window, const char* name, const fw::ControlDesign& place, const char* text, fw::Color color,
              fw::TextAlign align, const LabelHandlers& handlers) {
    auto& label = window._AddControl<fw::Label>(name);
    label.ApplyDesign({.place = place,
                       .text = text,
                       .style = {.font = settings::kDesignFont, .size = kDesignTextSize, .underline = true},
                       .textColor = color,
                       .align = align});
    fw::BindMouseEvents(label, handlers);
}

void ApplySharedFont(fw::TextControl& control, std::int32_t size) {
    control.SetTextFont(mGlobals::sTheFont);
    control.SetTextSize(size);
}

}  // namespace

void wHelp::Layout() {
    SetMenuBar(&MenuBar1::Instance());
    ApplyDesign({.title = "Help", .size = {700, 500}});
}

void wHelp::CreateControls() { _CreateControls0(); }

void wHelp::_CreateControls0() {
    // The area wraps its lines, so only the vertical scroll bar ever shows.
    _AddControl<fw::TextArea>("EditField1")
        .ApplyDesign({.place = {201, 8, 493, 461}, .style = {.font = settings::kDesignFont, .size = kDesignTextSize}});
    // The link sits under the text area: the area's top 8 plus its height 461 ends at 469, and the
    // link starts at 473. Its "-" is replaced by the web page address in mAppearanceUpdate.
    AddLabel(*this, "StaticText1", {201, 473, 493, kLabelHeight}, "-", kLinkRed, fw::TextAlign::Centre, kLinkHandlers);
    for (const Topic& topic : kTopics)
        AddLabel(*this, topic.labelName, {kTopicLeft, topic.top, kTopicWidth, kLabelHeight}, topic.caption, kTopicBlue,
                 fw::TextAlign::Left, kTopicHandlers);
    auto& mascot = _AddControl<fw::Canvas>("Canvas1");
    mascot.SetBackdrop(pZeppik());
    mascot.ApplyDesign({34, 312, 129, 161});
}

fw::TextArea& wHelp::EditField1() { return _ControlByName<fw::TextArea>("EditField1"); }
fw::Label& wHelp::StaticText1() { return _ControlByName<fw::Label>("StaticText1"); }
fw::Canvas& wHelp::Canvas1() { return _ControlByName<fw::Canvas>("Canvas1"); }

// A label acts on its release; the press only asks for it.
bool wHelp::StaticText_MouseDown(fw::Label&, std::int32_t, std::int32_t) { return true; }
void wHelp::StaticText_MouseEnter(fw::Label& label) { label.SetMouseCursor(fw::Cursor::FingerPointer); }
void wHelp::StaticText_MouseExit(fw::Label& label) { label.SetMouseCursor(fw::Cursor::StandardPointer); }

void wHelp::StaticText1_MouseUp(fw::Label&, std::int32_t, std::int32_t) { fw::ShowURL(settings::kProductWebPage); }

void wHelp::Topic_MouseUp(fw::Label& label, std::int32_t, std::int32_t) {
    // Each click replaces the whole text of the area, then refreshes it.
    EditField1().SetText(TopicOf(label).helpText());
    EditField1().Refresh(true);
}

fw::MenuItem& wHelp::FileNewGame() { return MenuItemByName("FileNewGame"); }

// The opening text comes from ReadMeFirst0, which no topic row refers to.
void wHelp::Event_Open() {
    mGlobals::bHelpIsOpen = true;
    mAppearanceUpdate();
    EditField1().SetText(ReadMeFirst0());
}

// Clears the flag Event_Open raised.
void wHelp::Event_Close() { mGlobals::bHelpIsOpen = false; }

void wHelp::Event_EnableMenuItems() { FileNewGame().SetEnabled(false); }

// The text area and the link get the shared size plus 2, the topics the shared size itself: with a
// shared size of 12, that is 14 and 12.
void wHelp::mAppearanceUpdate() {
    ApplySharedFont(EditField1(), mGlobals::iTheFontSize + kTextSizeAboveBase);
    ApplySharedFont(StaticText1(), mGlobals::iTheFontSize + kTextSizeAboveBase);
    for (const Topic& topic : kTopics)
        ApplySharedFont(_ControlByName<fw::Label>(topic.labelName), mGlobals::iTheFontSize);
    // The link text is set on each appearance update, replacing the design placeholder.
    StaticText1().SetText(settings::kProductWebPage);
}
