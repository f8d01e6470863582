// The board tune: chosen by difficulty, started once by the music timer on request, and retried
// every tick while its file cannot be played.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "board/MusicFile.h"
#include "board_fixture.h"
#include "framework/run/Warning.h"

namespace {

// One tune under test: the difficulty that picks it, its file name, the board member holding its
// movie, and the global playing flags for it and for the other tune, so one test body serves both
// tunes.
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
    // Music is on, and the resource files are built without the tunes, so each test writes or
    // withholds its tune itself.
    BoardMusic() {
        musicOn_ = true;
        ownResources_ = fixtures::OwnResources::Start::BuildFilesButTunes;
    }
    void SetUp() override {
        BoardTest::SetUp();
        // The difficulty is set before any board opens, because it chooses which tune plays.
        mGlobals::sSkill = GetParam().skill;
    }
    // nullopt removes the file.
    void PutTune(const std::optional<std::string>& bytes) const { resources_->Write(GetParam().fileName, bytes); }
    // Far longer than the test, so that it is still playing whenever the test looks.
    void PutPlayableTune() const { PutTune(fixtures::ScrambledTune(20000)); }
    std::filesystem::path TunePath() const { return resources_->File(GetParam().fileName); }
    const mbs::Movie& Movie(const wMain& board) const { return board.*GetParam().movie; }
    // No movie, the playing flag down and the restart request still pending: the state of a tune
    // that has not started yet.
    void ExpectSilentAndRequested(const wMain& board) const {
        EXPECT_TRUE(Movie(board).IsNull());
        EXPECT_FALSE(*GetParam().playing);
        EXPECT_TRUE(mGlobals::bRestartMusic);
    }
};

TEST_P(BoardMusic, TheTuneStartsAtTheFirstTickAndPlaysOnce) {
    PutPlayableTune();
    wMain& board = wMain::Instance();
    // The music timer first fires at 1000 ms: at 999 ms nothing plays, and one more millisecond
    // starts the tune at mixer volume 50.
    fw::seams::AdvanceClock(999);
    ExpectSilentAndRequested(board);
    fw::seams::AdvanceClock(1);
    EXPECT_TRUE(Movie(board).IsPlaying());
    EXPECT_EQ(Movie(board).MixerVolume(), 50);
    EXPECT_TRUE(*GetParam().playing);
    EXPECT_FALSE(*GetParam().otherPlaying);
    EXPECT_FALSE(mGlobals::bRestartMusic);

    (board.*GetParam().movie).StopMBS();  // as the tune's end leaves it
    Tick(3);
    EXPECT_FALSE(Movie(board).IsPlaying());
    EXPECT_TRUE(*GetParam().playing) << "a finished tune keeps its flag";

    // With the playing flag still up, a fresh request is left unserved.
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
    // No file, an empty file, and 4096 copies of one byte. Each gets its own tick, and a playable
    // tune then plays at the very next tick.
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

struct UnreadableFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
};

TEST_P(BoardMusic, AnUnreadableTuneFileIsReportedOnceAndLookedForAtEveryTick) {
    namespace fs = std::filesystem;
    // Each case leaves something at the tune path that cannot be read as a tune; the last case is
    // one byte past kMaxMusicFileBytes, the limit the message names.
    const UnreadableFile cases[] = {
        {"missing", [](const fs::path&) {}, "the tune file is missing"},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }, "the tune file is a folder"},
        {"a FIFO", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "the tune file is not a regular file"},
        {"empty", [](const fs::path& path) { std::ofstream{path}; }, "the tune file is empty"},
        {"over the limit",
         [](const fs::path& path) {
             std::ofstream{path};
             fs::resize_file(path, kMaxMusicFileBytes + 1);
         },
         "the tune file is over the 33554432-byte limit"},
    };
    wMain& board = wMain::Instance();
    for (const UnreadableFile& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgetting earlier warnings lets each case report anew, yet three ticks must still give
        // exactly one line.
        fw::ForgetWarnings();
        // Clears the path, so each case builds its own entry from nothing.
        PutTune(std::nullopt);
        c.make(TunePath());
        testing::internal::CaptureStderr();
        Tick(3);
        const std::string said = testing::internal::GetCapturedStderr();
        ExpectSilentAndRequested(board);
        EXPECT_EQ(said, "matchgame: " + TunePath().string() + ": " + c.reason + "\n") << said;
        // remove_all also clears the directory left by the folder case.
        fs::remove_all(TunePath());
    }
}

// A refused file is read once; the ticks after it only look whether it has changed.
TEST_P(BoardMusic, ARefusedTuneIsReportedOnceAndNotReadAgainUntilItChanges) {
    namespace fs = std::filesystem;
    // A movie the player refuses; its message names a 2 Hz sample rate.
    const std::string twoHertz = fixtures::ScrambledMovie({{fixtures::Codec::Pcm, 10000, 2, 1}});
    PutTune(twoHertz);
    wMain& board = wMain::Instance();
    testing::internal::CaptureStderr();
    Tick();
    ExpectSilentAndRequested(board);
    // Reading the file replaces myData, as the check after the touch shows, so this marker
    // survives only if the next three ticks do not read the file.
    board.myData = "left alone";
    Tick(3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(board.myData, "left alone") << "the unchanged file was read again";
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("matchgame: " + TunePath().string() + ": the tune was not opened: its sample rate of 2 Hz"),
              std::string::npos)
        << said;

    // Moving the modification time forward by one second marks the file as changed without
    // changing its bytes.
    fs::last_write_time(TunePath(), fs::last_write_time(TunePath()) + std::chrono::seconds(1));
    Tick();
    EXPECT_NE(board.myData, "left alone") << "a touched file is read again";
    ExpectSilentAndRequested(board);
    PutPlayableTune();
    Tick();
    EXPECT_TRUE(Movie(board).IsPlaying());
}

// Runs each test once per tune, named by its difficulty.
INSTANTIATE_TEST_SUITE_P(Board, BoardMusic, testing::Values(kSlow, kFast),
                         [](const testing::TestParamInfo<Tune>& info) { return std::string(info.param.skill); });

}  // namespace
