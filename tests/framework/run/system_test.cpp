// Small services: the system query, random numbers, message boxes, web addresses and numbers as text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "framework/run/Seams.h"
#include "framework/run/System.h"

namespace {

class SystemTest : public testing::Test {
protected:
    // Resetting the seams after every test undoes any system version, random source or intercept a
    // test set, so each test starts from the defaults.
    void TearDown() override { fw::seams::Reset(); }
};

TEST_F(SystemTest, GestaltAnswersOnlyASetVersion) {
    int result = -1;
    EXPECT_FALSE(fw::System::Gestalt("sysv", result));
    // Before any version is set, Gestalt reports failure and must not write to its result, so the
    // -1 placed there beforehand survives.
    EXPECT_EQ(result, -1) << "a failed query leaves the result alone";

    // Once set, the version answers "sysv" with 0x1070 unchanged, while another selector such as
    // "cpuf" still fails.
    fw::seams::SetSystemVersion(0x1070);
    EXPECT_TRUE(fw::System::Gestalt("sysv", result));
    EXPECT_EQ(result, 0x1070);
    int other = -1;
    EXPECT_FALSE(fw::System::Gestalt("cpuf", other));

    // Setting no version makes "sysv" fail again, as it did before any was set.
    fw::seams::SetSystemVersion(std::nullopt);
    EXPECT_FALSE(fw::System::Gestalt("sysv", result));
}

TEST_F(SystemTest, RandomStaysWithinBothEndsAndReachesThem) {
    struct Case {
        int low, high;
    };
    // The cases are a die, a range of two values, a span across zero, and a single value where low
    // equals high, so every draw there must be 5.
    for (const Case& c : {Case{1, 6}, Case{0, 1}, Case{-3, 3}, Case{5, 5}}) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        std::set<int> seen;
        // With 2000 draws, even the seven values of -3..3 are almost sure to show both ends, so a
        // range that never yields an end fails.
        for (int draw = 0; draw < 2000; ++draw) {
            const int value = fw::Random().InRange(c.low, c.high);
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
            seen.insert(value);
        }
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
    }
    // The widest range puts both int limits into InRange; the distance between them is larger than
    // an int can hold.
    const int wide = fw::Random().InRange(INT_MIN, INT_MAX);
    (void)wide;  // must not overflow (UBSan watches)
}

TEST_F(SystemTest, RandomUsesTheSourceATestSets) {
    std::vector<std::pair<int, int>> asked;
    fw::seams::SetRandomSource([&](int low, int high) {
        asked.emplace_back(low, high);
        return high;
    });
    EXPECT_EQ(fw::Random().InRange(1, 24), 24);
    EXPECT_EQ(fw::Random().InRange(-2, 2), 2);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 24}, {-2, 2}}));
}

TEST_F(SystemTest, MessagesAndAddressesGoWhereATestSendsThem) {
    std::vector<std::string> boxes, addresses;
    // Each intercept collects the text it receives, so the test sees exactly what MsgBox and
    // ShowURL passed on.
    fw::seams::InterceptMsgBox([&](const std::string& message) { boxes.push_back(message); });
    fw::seams::InterceptShowURL([&](const std::string& address) { addresses.push_back(address); });
    fw::MsgBox("You found all the pairs!");
    fw::ShowURL("https://example.org/help");
    EXPECT_EQ(boxes, std::vector<std::string>{"You found all the pairs!"});
    EXPECT_EQ(addresses, std::vector<std::string>{"https://example.org/help"});
}

// Where no window shows (the tests, a headless run), nobody could close a box: it would wait for
// good. A box that does show is closed by the guard, which tells of it.
TEST_F(SystemTest, AMessageBoxWaitsForNobodyWhereNoWindowShows) {
    bool shown = false;
    // If MsgBox blocked on a modal box, that box's event loop would fire this 100 ms timer, which
    // closes the box so the test still ends, and sets shown so it fails.
    QTimer guard;
    guard.setInterval(100);
    QObject::connect(&guard, &QTimer::timeout, [&shown] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shown = true;
            box->close();
        }
    });
    guard.start();
    fw::MsgBox("The game's pictures are missing.");
    EXPECT_FALSE(shown);
}

TEST_F(SystemTest, StrGivesPlainDecimalText) {
    struct Case {
        long long value;
        const char* text;
    };
    // 9007199254740993 is one above 2^53, so going through a double would round it to ...992;
    // LLONG_MIN's magnitude does not fit in a long long, so it cannot be printed by negating.
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{-3, "-3"}, Case{1000000, "1000000"},
                          Case{9007199254740993LL, "9007199254740993"}, Case{LLONG_MIN, "-9223372036854775808"}}) {
        EXPECT_EQ(fw::Str(c.value), c.text);
    }
}

}  // namespace
