// The board tune: chosen by difficulty, started once by the music timer on request, and retried
// every tick while its file cannot be played.
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/Settings.h"
#include "board_fixture.h"
#include "support/media_fixtures.h"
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
    void SetUp() override {
        BoardTest::SetUp();
        resources_.emplace();
        mGlobals::bBackgroundSoundOn = true;
        mGlobals::sSkill = GetParam().skill;
    }
    void TearDown() override {
        BoardTest::TearDown();
        resources_.reset();
    }
    // nullopt removes the file.
    void PutTune(const std::optional<std::string>& bytes) const {
        const auto file = resources_->File(GetParam().fileName);
        std::filesystem::remove(file);
        if (bytes) std::ofstream(file, std::ios::binary) << *bytes;
    }
    void PutPlayableTune() const {
        PutTune(mbs::StringXORMBS(fixtures::MakeMovie({{fixtures::Codec::Pcm, 300}}), settings::kMusicKey));
    }
    const mbs::Movie& Movie(const wMain& board) const { return board.*GetParam().movie; }
    void ExpectSilentAndRequested(const wMain& board) const {
        EXPECT_TRUE(Movie(board).IsNull());
        EXPECT_FALSE(*GetParam().playing);
        EXPECT_TRUE(mGlobals::bRestartMusic);
    }

    std::optional<OwnResources> resources_;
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
