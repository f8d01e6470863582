// What the help says about the title screen, held against the title screen itself.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "assets/Resources.h"
#include "framework/ui/Canvas.h"
#include "title_fixture.h"

namespace {

using TitleHelpTest = TitleTest;

TEST_F(TitleHelpTest, GeneralInformationCountsThePictureButtonsTheScreenHas) {
    const wSplash& title = wSplash::Instance();
    std::ptrdiff_t buttons = 0;
    // Counts the controls whose dynamic type is fw::Canvas; each match adds 1 through the bool.
    for (const auto& control : title.Controls()) buttons += dynamic_cast<const fw::Canvas*>(control.get()) != nullptr;
    const char* const kNumberWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // The word table covers 0 to 9, so a count of ten or more fails here before it would index
    // past the end.
    ASSERT_LT(buttons, std::ssize(kNumberWords));
    // Example: seven canvases make the test look for "seven picture buttons" in the general
    // information text.
    EXPECT_NE(ReadMeFirstMac1().find(std::string(kNumberWords[buttons]) + " picture buttons"), std::string::npos)
        << buttons << " buttons, but the text says:\n"
        << ReadMeFirstMac1();
}

}  // namespace
