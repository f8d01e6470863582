// Without a usable audio device the program runs on silently with every timing intact. The mixer
// opens once per process, so the case runs in a child process pointed at a driver that is not there.
#include "framework/audio/AudioDevice.h"
#include "framework/audio/Sound.h"
#include "moviekit/Movie.h"
#include "support/child_process.h"
#include "support/media_fixtures.h"
#include "support/playback.h"
#include "support/tone_sound.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace {

int LinesContaining(const std::string& text, const std::string& part) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        count += line.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

// Starts playback and returns when it stopped playing, in ms from the start; -1 if it never stopped.
qint64 PlayedMs(const std::function<void()>& start, const std::function<bool()>& isPlaying) {
    QElapsedTimer clock;
    clock.start();
    start();
    EXPECT_TRUE(isPlaying());
    return fixtures::MsUntilSilent(clock, isPlaying);
}

void CheckEverythingStillPlaysInRealTime() {
    ASSERT_TRUE(fw::audio::Open());
    const QTemporaryDir folder;
    const fw::Sound sound = fixtures::ToneSound(folder.path().toStdString(), 400);
    EXPECT_GE(PlayedMs([&] { sound.Play(); }, [&] { return sound.IsPlaying(); }), 300);

    EXPECT_GT(PlayedMs([] { fw::Speak("hello"); }, fw::IsSpeaking), 0);

    mbs::InitPluginEntrypoints();
    mbs::Movie movie = mbs::OpenMovieFromStringMBS(fixtures::MakeMovie({{fixtures::Codec::Aac, 400}}), "tune.mov", "");
    ASSERT_FALSE(movie.IsNull());
    EXPECT_GE(PlayedMs([&] { movie.PlayMBS(); }, [&] { return movie.IsPlaying(); }), 300);
}

TEST(NoAudioDeviceTest, FallsBackToTheSilentDriverWithOneWarning) {
    if (fixtures::InChildProcess()) {
        CheckEverythingStillPlaysInRealTime();
        return;
    }
    const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({{"SDL_AUDIODRIVER", "no-such-driver"}});
    EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
    EXPECT_EQ(LinesContaining(child.standardError, "matchgame: "), 1) << child.standardError;
    EXPECT_EQ(LinesContaining(child.standardError, "no audio device"), 1) << child.standardError;
}

}  // namespace
