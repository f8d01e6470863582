// Without its sound module, or with a broken one or another build's, the program plays on silently
// after one warning, as on a machine without a sound card. The module is looked for beside the
// running program, so each case runs a copy of this test program in a folder of its own.
#include "framework/audio/AudioDevice.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundModuleLoader.h"
#include "framework/audio/SpeechSynthesis.h"
#include "framework/run/Seams.h"
#include "moviekit/Movie.h"
#include "support/build_folder.h"
#include "support/child_process.h"
#include "support/limits.h"
#include "support/media_fixtures.h"
#include "support/module_file.h"
#include "support/tone_sound.h"
#include "support/ui.h"

#include <link.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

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

namespace fs = std::filesystem;

namespace module_file = fixtures::module_file;
using module_file::BuiltModule;

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// This build's module damaged that way, the rest as it was.
std::function<void(const fs::path&)> Damaged(std::function<void(std::string&)> damage) {
    return [damage](const fs::path& path) {
        std::string image = BuiltModule();
        damage(image);
        Write(path, image);
    };
}

// A module of this file's variants (other_module.cpp).
std::function<void(const fs::path&)> OtherModule(const std::string& variant) {
    return [variant](const fs::path& path) {
        fs::copy_file(fixtures::kBuildFolder / "other_modules" / ("libmodule_" + variant + ".so"), path);
    };
}

struct ModuleCase {
    const char* label;
    std::function<void(const fs::path&)> place;  // the module file; null: no file
    const char* reason;                          // in the one warning
};

TEST(NoSoundModuleTest, TheProgramPlaysOnSilentlyAfterOneWarning) {
    if (fixtures::InChildProcess()) {
        CheckEverythingIsSilent();
        return;
    }
    const ModuleCase cases[] = {
        {"missing", nullptr, "the sound module is missing"},
        {"not a library", [](const fs::path& path) { Write(path, "this is no shared library"); }, "is not an ELF file"},
        {"a FIFO", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "is a FIFO"},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }, "is a folder"},
        {"a copy cut short", [](const fs::path& path) { Write(path, BuiltModule().substr(0, 20000)); },
         "is cut short: its loadable segments need"},
        {"for another machine",
         [](const fs::path& path) {
             std::string image = BuiltModule();
             image[offsetof(ElfW(Ehdr), e_machine)] ^= 0x40;
             Write(path, image);
         },
         "is built for another kind of machine (ELF machine"},
        {"1 GiB",
         [](const fs::path& path) {
             Write(path, "");
             fs::resize_file(path, 1ull << 30);
         },
         "is larger than"},
        {"its segments overlapping in memory", Damaged(module_file::PlaceSecondLoadableOverTheFirst),
         "has damaged program headers: loadable segments overlap"},
        {"its segments reaching past the top of memory", Damaged(module_file::PlaceSecondLoadableAcrossTheTopOfMemory),
         "has damaged program headers: a loadable segment reaches past the top of memory"},
        {"two dynamic sections", Damaged(module_file::AddSecondDynamicSection),
         "has damaged program headers: 2 dynamic sections"},
        {"its part made read-only after relocation over unmapped memory",
         Damaged(module_file::ReadOnlyAfterRelocationOverUnmappedMemory),
         "has damaged program headers: the part made read-only after relocation"},
        {"its part made read-only after relocation over all its data",
         Damaged(module_file::ReadOnlyAfterRelocationOverAllData),
         "has damaged program headers: the part made read-only after relocation"},
        {"its symbol table where nothing loads",
         Damaged([](std::string& image) { module_file::PlaceTableWhereNothingLoads(image, DT_SYMTAB); }),
         "has a damaged dynamic section: the module's memory does not hold its symbol table"},
        {"no entry table", OtherModule("NULL_TABLE"), "the sound module hands over no entry table"},
        {"another build's entry table, one entry longer", OtherModule("ONE_MORE_ENTRY"), "is of another build"},
        {"another build's entry table, another version", OtherModule("OTHER_VERSION"), "is of another build"},
#ifndef __SANITIZE_ADDRESS__
        {"needing the address sanitizer's runtime", OtherModule("NEEDS_ADDRESS_SANITIZER"),
         "needs libasan.so.8, the address sanitizer's runtime, which this program was built without"},
#endif
    };
    for (const ModuleCase& c : cases) {
        SCOPED_TRACE(c.label);
        const fixtures::CopiedInstall install({"modules"});
        const fs::path module = install.Root() / "modules" / "libmatchgame_sound.so";
        if (c.place) c.place(module);

        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({}, install.Program().string());
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
        const std::string& said = child.standardError;
        EXPECT_EQ(LinesOfTheProgram(said), 1) << said;
        EXPECT_NE(said.find("matchgame: " + module.string() + ": "), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
}

// A module whose audio never starts (a sound server that never answers) holds the sounds back a
// few seconds once, and the end of the run not at all.
TEST(NoSoundModuleTest, TheRunEndsWithoutWaitingForAModuleThatNeverStarts) {
    if (fixtures::InChildProcess()) {
        fw::seams::SetSoundModuleLoadWait(std::nullopt);  // the program's own
        EXPECT_FALSE(fw::audio::Open());
        fw::audio::Close();
        return;
    }
    const fixtures::CopiedInstall install({"modules"});
    OtherModule("START_HANGS")(install.Root() / "modules" / "libmatchgame_sound.so");

    const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({}, install.Program().string());
    EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
    EXPECT_EQ(LinesOfTheProgram(child.standardError), 1) << child.standardError;
    EXPECT_NE(child.standardError.find("matchgame: sound module: still loading"), std::string::npos)
        << child.standardError;
}

// The current test run again in a child, beside a module of this file's variants.
fixtures::ChildResult RerunBesideModule(const std::string& variant) {
    const fixtures::CopiedInstall install({"modules"});
    OtherModule(variant)(install.Root() / "modules" / "libmatchgame_sound.so");
    return fixtures::RerunCurrentTestInChild({}, install.Program().string());
}

// As its screen closes, the board asks its sounds whether they play and stops them, perhaps before
// the module has loaded. A sound never played is not playing: that holds nothing up and says
// nothing, even while the module's audio never starts.
TEST(NoSoundModuleTest, AskingWhetherASoundPlaysOrStoppingItNeverWaitsForTheModule) {
    if (fixtures::InChildProcess()) {
        fw::sound_module::StartLoading();  // as the first window shown does
        const QTemporaryDir folder;
        const fw::Sound sound = fixtures::ToneSound(folder.path().toStdString(), 200);
        EXPECT_FALSE(sound.IsPlaying());
        sound.Stop();
        fw::audio::Close();
        return;
    }
    const fixtures::ChildResult child = RerunBesideModule("START_HANGS");
    EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
    EXPECT_EQ(LinesOfTheProgram(child.standardError), 0) << child.standardError;
}

// What the held module (other_module.cpp) tells: its audio starts once the test lets it.
std::atomic<bool> heldModuleStarting{false};
std::atomic<bool> heldModuleMayStart{false};
std::atomic<bool> heldModuleClosed{false};

}  // namespace

extern "C" void matchgame_test_module_starts() {
    heldModuleStarting = true;
    while (!heldModuleMayStart) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

extern "C" void matchgame_test_module_closes() { heldModuleClosed = true; }

namespace {

// How long the held module may take to reach its start, as a test waits for a load.
constexpr int kModuleLoadMs = static_cast<int>(std::chrono::milliseconds(fixtures::kSoundModuleLoad).count());

// The run may end while the module's audio starts, which the end does not wait for: the audio is
// closed as soon as it has started, and the module counts as not loaded.
TEST(NoSoundModuleTest, AudioThatStartsAsTheRunEndsIsClosedAtOnce) {
    if (fixtures::InChildProcess()) {
        fw::sound_module::StartLoading();
        ASSERT_TRUE(ui::WaitUntil([] { return heldModuleStarting.load(); }, kModuleLoadMs));
        fw::audio::Close();
        heldModuleMayStart = true;
        ASSERT_TRUE(
            ui::WaitUntil([] { return heldModuleClosed || fw::sound_module::IfLoaded() != nullptr; }, kModuleLoadMs));
        EXPECT_TRUE(heldModuleClosed) << "the audio that started as the run ended was left on";
        EXPECT_EQ(fw::sound_module::IfLoaded(), nullptr);
        return;
    }
    const fixtures::ChildResult child = RerunBesideModule("START_HELD");
    EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
    EXPECT_EQ(LinesOfTheProgram(child.standardError), 0) << child.standardError;
}

// A sound played after the wait for the module has given up is silent then, and keeps its file's
// bytes: played once the module has loaded, it plays.
TEST(NoSoundModuleTest, ASoundPlayedDuringAHeldLoadPlaysAfterIt) {
    if (fixtures::InChildProcess()) {
        fw::seams::SetSoundModuleLoadWait(std::chrono::seconds(0));
        fw::sound_module::StartLoading();
        ASSERT_TRUE(ui::WaitUntil([] { return heldModuleStarting.load(); }, kModuleLoadMs));
        const QTemporaryDir folder;
        const fw::Sound sound = fixtures::ToneSound(folder.path().toStdString(), 200);
        sound.Play();
        EXPECT_FALSE(sound.IsPlaying());
        heldModuleMayStart = true;
        ASSERT_TRUE(ui::WaitUntil([] { return fw::sound_module::IfLoaded() != nullptr; }, kModuleLoadMs));
        sound.Play();
        EXPECT_TRUE(sound.IsPlaying());
        fw::audio::Close();
        return;
    }
    const fixtures::ChildResult child = RerunBesideModule("START_HELD");
    EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
    EXPECT_EQ(child.standardError, "matchgame: sound module: still loading after 0 s; silent until it has loaded\n");
}

TEST(NoSoundModuleTest, AMovieKitOfAnotherBuildIsRefusedAndNoMusicPlays) {
    if (fixtures::InChildProcess()) {
        mbs::InitPluginEntrypoints();
        EXPECT_TRUE(
            mbs::OpenMovieFromStringMBS(fixtures::MakeMovie({{fixtures::Codec::Aac, 200}}), "tune.mov", "").IsNull());
        EXPECT_FALSE(mbs::KitStarted());
        return;
    }
    const fixtures::CopiedInstall install({"modules"});
    const fs::path module = install.Root() / "modules" / "libmatchgame_sound.so";
    OtherModule("KIT_OTHER_VERSION")(module);

    const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({}, install.Program().string());
    EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
    const std::string& said = child.standardError;
    EXPECT_EQ(LinesOfTheProgram(said), 1) << said;
    EXPECT_NE(said.find("matchgame: " + module.string() + ": the sound module's movie kit is of another build"),
              std::string::npos)
        << said;
}

}  // namespace
