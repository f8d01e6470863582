// The board tune: chosen by difficulty, started once by the music timer on request, and retried
// every tick while its file cannot be played.
#include <optional>
#include <string>

#include "board_fixture.h"
#include "support/ui.h"

namespace {

struct Tune {
    const char* skill;
    const char* fileName;
    mbs::Movie wMain::*movie;
    bool* playing;
    bool* otherPlaying;
};

const Tune kSlow{"easy", "sndSlow-Converted.mov", &wMain::movSlow, &mGlobals::bMovSlowIsPlaying,
                 &mGlobals::bMovFastIsPlaying};
const Tune kFast{"hard", "sndFast-Converted.mov", &wMain::movFast, &mGlobals::bMovFastIsPlaying,
                 &mGlobals::bMovSlowIsPlaying};

class BoardMusic : public BoardTest, public testing::WithParamInterface<Tune> {
protected:
    BoardMusic() {
        musicOn_ = true;
        ownResources_ = fixtures::OwnResources::Start::BuildFilesButTunes;
    }
    void SetUp() override {
        BoardTest::SetUp();
        mGlobals::sSkill = GetParam().skill;
    }
    // nullopt removes the file.
    void PutTune(const std::optional<std::string>& bytes) const { resources_->Write(GetParam().fileName, bytes); }
    void PutPlayableTune() const { PutTune(fixtures::ScrambledTune(300)); }
    const mbs::Movie& Movie(const wMain& board) const { return board.*GetParam().movie; }
    void ExpectSilentAndRequested(const wMain& board) const {
        EXPECT_TRUE(Movie(board).IsNull());
        EXPECT_FALSE(*GetParam().playing);
        EXPECT_TRUE(mGlobals::bRestartMusic);
    }
};

TEST_P(BoardMusic, TheTuneStartsAtTheFirstTickAndPlaysOnce) {
    PutPlayableTune();
    wMain& board = wMain::Instance();
    fw::seams::AdvanceClock(999);
    ExpectSilentAndRequested(board);
    fw::seams::AdvanceClock(1);
    EXPECT_TRUE(Movie(board).IsPlaying());
    EXPECT_EQ(Movie(board).MixerVolume(), 50);
    EXPECT_TRUE(*GetParam().playing);
    EXPECT_FALSE(*GetParam().otherPlaying);
    EXPECT_FALSE(mGlobals::bRestartMusic);

    ASSERT_TRUE(ui::WaitUntil([&] { return !Movie(board).IsPlaying(); }));
    Tick(3);
    EXPECT_FALSE(Movie(board).IsPlaying());
    EXPECT_TRUE(*GetParam().playing) << "a finished tune keeps its flag";

    mGlobals::bRestartMusic = true;  // a request while the flag still stands
    Tick();
    EXPECT_FALSE(Movie(board).IsPlaying());
    EXPECT_TRUE(mGlobals::bRestartMusic) << "the request stays pending";
}

TEST_P(BoardMusic, WithMusicOffNoTickPlays) {
    PutPlayableTune();
    mGlobals::bBackgroundSoundOn = false;
    wMain& board = wMain::Instance();
    mGlobals::bRestartMusic = true;
    Tick(3);
    ExpectSilentAndRequested(board);
}

TEST_P(BoardMusic, AnUnplayableFileStaysSilentAndIsTriedAgainEveryTick) {
    const std::optional<std::string> unplayable[] = {std::nullopt, std::string(), std::string(4096, '\x5a')};
    wMain& board = wMain::Instance();
    for (const auto& bytes : unplayable) {
        PutTune(bytes);
        Tick();
        ExpectSilentAndRequested(board);
    }
    PutPlayableTune();
    Tick();
    EXPECT_TRUE(Movie(board).IsPlaying());
    EXPECT_TRUE(*GetParam().playing);
}

INSTANTIATE_TEST_SUITE_P(Board, BoardMusic, testing::Values(kSlow, kFast),
                         [](const testing::TestParamInfo<Tune>& info) { return std::string(info.param.skill); });

}  // namespace
