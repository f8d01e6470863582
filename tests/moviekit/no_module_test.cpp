// Without its sound module, or with a broken one, the program plays on silently after one warning,
// as on a machine without a sound card. The module is looked for beside the running program, so
// each case runs a copy of this test program in a folder of its own.
#include "framework/AudioDevice.h"
#include "framework/Sound.h"
#include "framework/SpeechSynthesis.h"
#include "moviekit/Movie.h"
#include "support/child_process.h"
#include "support/media_fixtures.h"
#include "support/tone_sound.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

void CheckEverythingIsSilent() {
    EXPECT_FALSE(fw::audio::Open());
    const QTemporaryDir folder;
    const fw::Sound sound = fixtures::ToneSound(folder.path().toStdString(), 200);
    EXPECT_TRUE(sound.IsNull());
    sound.Play();
    EXPECT_FALSE(sound.IsPlaying());
    fw::Speak("hello");
    EXPECT_FALSE(fw::IsSpeaking());
    EXPECT_TRUE(fw::speech::Synthesise("hello").samples.empty());

    mbs::InitPluginEntrypoints();
    EXPECT_FALSE(mbs::KitStarted());
    EXPECT_TRUE(
        mbs::OpenMovieFromStringMBS(fixtures::MakeMovie({{fixtures::Codec::Aac, 200}}), "tune.mov", "").IsNull());
    EXPECT_EQ(mbs::StringXORMBS("abc", "k"), "");
    fw::audio::Close();
}

// The test's own movie writer may log lines of its own.
int LinesOfTheProgram(const std::string& text) {
    int count = text.starts_with("matchgame: ") ? 1 : 0;
    for (std::size_t at = text.find("\nmatchgame: "); at != std::string::npos; at = text.find("\nmatchgame: ", at + 1))
        ++count;
    return count;
}

struct ModuleCase {
    const char* label;
    const char* content;  // of the module file; null: no file
    const char* reason;   // in the one warning
};

TEST(NoSoundModuleTest, TheProgramPlaysOnSilentlyAfterOneWarning) {
    if (fixtures::InChildProcess()) {
        CheckEverythingIsSilent();
        return;
    }
    const ModuleCase cases[] = {
        {"missing", nullptr, "No such file"},
        {"not a library", "this is no shared library", "the sound module could not be loaded"},
    };
    for (const ModuleCase& c : cases) {
        SCOPED_TRACE(c.label);
        const fixtures::CopiedInstall install({"modules"});
        if (c.content) std::ofstream(install.Root() / "modules" / "libmatchgame_sound.so") << c.content;

        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({}, install.Program().string());
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
        const std::string& said = child.standardError;
        EXPECT_EQ(LinesOfTheProgram(said), 1) << said;
        EXPECT_NE(said.find("libmatchgame_sound.so"), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
}

}  // namespace
