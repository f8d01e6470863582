#include "moviekit/PcmStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

std::uint8_t PatternAt(std::size_t index) { return static_cast<std::uint8_t>(index * 7 + index / 251 + 1); }

// A decoder on its own thread writes a known pattern through a ring much smaller than the tune, in
// pieces of awkward sizes; the player takes in other awkward sizes, never more than is there, so
// every byte it gets must be the pattern's next.
TEST(PcmStreamTest, CarriesATuneLongerThanItsRingByteForByte) {
    constexpr std::size_t kRing = 96, kTotal = 10000;
    mbs::PcmStream pcm(kRing, kTotal);
    std::thread decoder([&] {
        std::size_t sent = 0;
        for (std::size_t piece = 1; sent < kTotal; piece = piece % 37 + 5) {
            pcm.WaitForRoom([] { return false; });
            const auto room = pcm.Room();
            ASSERT_FALSE(room.empty());
            const std::size_t count = std::min(piece, room.size());
            for (std::size_t i = 0; i < count; ++i) room[i] = PatternAt(sent + i);
            pcm.Publish(count);
            sent += count;
        }
    });
    std::vector<std::uint8_t> heard;
    for (std::size_t piece = 3; heard.size() < kTotal; piece = piece % 29 + 2) {
        const std::size_t there = pcm.Written() - heard.size();
        std::vector<std::uint8_t> out(std::min(piece, there));
        pcm.TakeInto(out);
        heard.insert(heard.end(), out.begin(), out.end());
        if (out.empty()) std::this_thread::yield();
    }
    decoder.join();
    ASSERT_EQ(heard.size(), kTotal);
    for (std::size_t i = 0; i < kTotal; ++i) ASSERT_EQ(heard[i], PatternAt(i)) << "byte " << i;
    EXPECT_TRUE(pcm.Complete());
}

TEST(PcmStreamTest, GivesSilenceForWhatIsNotThereAndNeverHoldsMoreThanTheTune) {
    mbs::PcmStream pcm(64, 40);
    EXPECT_TRUE(pcm.Untouched());
    EXPECT_EQ(pcm.Room().size(), 40u) << "the room ends with the tune";
    std::fill_n(pcm.Room().data(), 10, std::uint8_t{9});
    pcm.Publish(10);

    std::vector<std::uint8_t> out(16, 0xEE);
    pcm.TakeInto(out);
    EXPECT_EQ(std::count(out.begin(), out.begin() + 10, 9), 10);
    EXPECT_EQ(std::count(out.begin() + 10, out.end(), 0), 6) << "silence after the sound there is";
    EXPECT_FALSE(pcm.Untouched());

    pcm.Publish(1000);
    EXPECT_EQ(pcm.Written(), 40u) << "published past the tune's length";
    EXPECT_TRUE(pcm.Complete());
    EXPECT_TRUE(pcm.Room().empty());

    pcm.Restart();
    EXPECT_TRUE(pcm.Untouched());
    EXPECT_EQ(pcm.Written(), 0u);
    EXPECT_EQ(pcm.Room().size(), 40u);
}

// A decoder waiting for room wakes when the player takes some, and gives up when told to.
TEST(PcmStreamTest, AWaitForRoomEndsWhenThePlayerTakesOrTheDecoderIsStopped) {
    mbs::PcmStream pcm(16, 1000);
    pcm.Publish(pcm.Room().size());
    ASSERT_TRUE(pcm.Room().empty());
    std::atomic<bool> woke{false};
    std::thread waiter([&] {
        pcm.WaitForRoom([] { return false; });
        woke = true;
    });
    std::vector<std::uint8_t> out(8);
    pcm.TakeInto(out);
    waiter.join();
    EXPECT_TRUE(woke);

    pcm.Publish(pcm.Room().size());
    std::atomic<bool> stop{false};
    std::thread stopped([&] { pcm.WaitForRoom([&] { return stop.load(); }); });
    stop = true;
    pcm.Wake();
    stopped.join();
}

}  // namespace
