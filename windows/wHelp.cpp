#include "windows/wHelp.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "app/MenuBar1.h"
#include "app/Settings.h"
#include "app/mGlobals.h"
#include "assets/Resources.h"
#include "framework/System.h"

namespace {

// A topic label: its caption, its place in the column and the help text it shows.
struct Topic {
    const char* labelName;
    const char* caption;
    int top;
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

const Topic& TopicOf(const fw::Label& label) {
    return *std::ranges::find(kTopics, label.Name(), &Topic::labelName);
}

constexpr int kDesignTextSize = 12;
constexpr int kTextSizeAboveBase = 2;  // the text area and the link
constexpr int kTopicLeft = 20;
constexpr int kTopicWidth = 175;
constexpr int kLabelHeight = 20;
constexpr fw::Color kTopicBlue{0x0000FF};
constexpr fw::Color kLinkRed{0xFF0000};
constexpr fw::Color kBlack{0x000000};
constexpr fw::Color kWhite{0xFFFFFF};
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;

fw::Label& AddLabel(wHelp& window, const char* name, const fw::PropertyList& placeAndLook) {
    auto& label = window._AddControl<fw::Label>(name);
    label.SetTextSize(kDesignTextSize);
    label.SetProperties({{"TextFont", std::string("Geneva")},
                         {"Bold", false},
                         {"Italic", false},
                         {"Underline", true},
                         {"Multiline", false},
                         {"Visible", true},
                         {"Enabled", true}});
    label.SetProperties(placeAndLook);
    return label;
}

void ApplySharedFont(fw::TextControl& control, std::int32_t size) {
    control.SetTextFont(mGlobals::sTheFont);
    control.SetTextSize(size);
}

}  // namespace

void wHelp::Layout() {
    SetMenuBar(&MenuBar1::Instance());
    SetProperties({{"Placement", 0},
                   {"Width", 700},
                   {"Height", 500},
                   {"MinWidth", 700},
                   {"MinHeight", 500},
                   {"MaxWidth", 700},
                   {"MaxHeight", 500},
                   {"Resizeable", false},
                   {"CloseButton", true},
                   {"MinimizeButton", true},
                   {"MaximizeButton", false},
                   {"HasBackColor", true},
                   {"BackColor", kWhite},
                   {"Title", std::string("Help")},
                   {"MenuBarVisible", true},
                   {"Visible", true}});
}

void wHelp::CreateControls() { _CreateControls0(); }

void wHelp::_CreateControls0() {
    auto& area = _AddControl<fw::TextArea>("EditField1");
    area.SetTextSize(kDesignTextSize);
    // The area wraps its lines, so only the vertical scroll bar ever shows.
    area.SetProperties({{"Left", 201},
                        {"Top", 8},
                        {"Width", 493},
                        {"Height", 461},
                        {"Text", std::string()},
                        {"TextFont", std::string("Geneva")},
                        {"TextColor", kBlack},
                        {"ReadOnly", true},
                        {"Visible", true},
                        {"Enabled", true}});

    auto& link = AddLabel(*this, "StaticText1",
                          {{"Left", 201},
                           {"Top", 473},
                           {"Width", 493},
                           {"Height", kLabelHeight},
                           {"Text", std::string("-")},
                           {"TextColor", kLinkRed},
                           {"TextAlign", kAlignCentre}});
    mBindMouseEvents(link, &wHelp::StaticText1_MouseUp);

    for (const Topic& topic : kTopics) {
        auto& label = AddLabel(*this, topic.labelName,
                               {{"Left", kTopicLeft},
                                {"Top", topic.top},
                                {"Width", kTopicWidth},
                                {"Height", kLabelHeight},
                                {"Text", std::string(topic.caption)},
                                {"TextColor", kTopicBlue},
                                {"TextAlign", kAlignLeft}});
        mBindMouseEvents(label, &wHelp::Topic_MouseUp);
    }

    auto& mascot = _AddControl<fw::Canvas>("Canvas1");
    mascot.SetBackdrop(pZeppik());
    mascot.SetProperties(
        {{"Left", 34}, {"Top", 312}, {"Width", 129}, {"Height", 161}, {"Visible", true}, {"Enabled", true}});
}

void wHelp::mBindMouseEvents(fw::Label& label, void (wHelp::*mouseUp)(fw::Label&, std::int32_t, std::int32_t)) {
    label.MouseDown = std::bind_front(&wHelp::StaticText_MouseDown, this);
    label.MouseUp = std::bind_front(mouseUp, this);
    label.MouseEnter = std::bind_front(&wHelp::StaticText_MouseEnter, this);
    label.MouseExit = std::bind_front(&wHelp::StaticText_MouseExit, this);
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
    EditField1().SetText(TopicOf(label).helpText());
    EditField1().Refresh(true);
}

fw::MenuItem& wHelp::FileNewGame() { return MenuItemByName("FileNewGame"); }

void wHelp::Event_Open() {
    mGlobals::bHelpIsOpen = true;
    mAppearanceUpdate();
    EditField1().SetText(ReadMeFirst0());
}

void wHelp::Event_Close() { mGlobals::bHelpIsOpen = false; }

void wHelp::Event_EnableMenuItems() { FileNewGame().SetEnabled(false); }

void wHelp::mAppearanceUpdate() {
    ApplySharedFont(EditField1(), mGlobals::iTheFontSize + kTextSizeAboveBase);
    ApplySharedFont(StaticText1(), mGlobals::iTheFontSize + kTextSizeAboveBase);
    for (const Topic& topic : kTopics)
        ApplySharedFont(_ControlByName<fw::Label>(topic.labelName), mGlobals::iTheFontSize);
    StaticText1().SetText(settings::kProductWebPage);
}
