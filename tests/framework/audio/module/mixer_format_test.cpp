// Sound converted to the mixer's format: a conversion larger than the converter can count is
// refused before anything is allocated for it, and no two threads are the first to convert at once.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <SDL_audio.h>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/audio/module/Mixer.h"
#include "framework/audio/module/MixerFormat.h"
#include "support/child_process.h"

namespace {

// The thread that built the process's first conversion, seen through the test program's stand-in
// for SDL's, which the mixer's conversions, linked into the test program, reach.
std::mutex buildersLock;
std::optional<std::thread::id> firstBuilder;

}  // namespace

extern "C" int SDL_BuildAudioCVT(SDL_AudioCVT* cvt, SDL_AudioFormat sourceFormat, Uint8 sourceChannels, int sourceRate,
                                 SDL_AudioFormat format, Uint8 channels, int rate) {
    static const auto build = reinterpret_cast<decltype(&SDL_BuildAudioCVT)>(dlsym(RTLD_NEXT, "SDL_BuildAudioCVT"));
    {
        const std::lock_guard<std::mutex> guard(buildersLock);
        if (!firstBuilder) firstBuilder = std::this_thread::get_id();
    }
    return build(cvt, sourceFormat, sourceChannels, sourceRate, format, channels, rate);
}

namespace {

// SDL chooses its converters at the first conversion built, without a lock: a word and a sound
// converted for the first time at once may find none, and fail to load. The mixer has them chosen
// as it starts, on the thread that starts it, before its own thread or the speech's converts.
TEST(MixerFormatTest, TheConvertersAreChosenAsTheMixerStartsBeforeAnyOtherThreadConverts) {
    if (!fixtures::InFreshProcess()) return;
    ASSERT_TRUE(fw::mixer::Start());
    const std::lock_guard<std::mutex> guard(buildersLock);
    EXPECT_EQ(firstBuilder, std::this_thread::get_id());
    fw::mixer::Stop();
}

TEST(MixerFormatTest, AConversionBeyondWhatTheConverterCountsIsRefused) {
    if (!fixtures::InFreshProcess()) return;  // a mixer of the test's own, not the sound module's
    ASSERT_TRUE(fw::mixer::Start());
    struct Case {
        const char* name;
        fw::mixer::SourceFormat format;
        std::size_t bytes;
        std::size_t samples;  // 0: refused
    };
    const Case cases[] = {
        {"16 KB at 1 Hz: over 2 GB once converted", {AUDIO_U8, 1, 1}, 16000, 0},
        {"a second at 22050 Hz", {AUDIO_S16LSB, 1, 22050}, 44100, 2 * 44100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<char> data(c.bytes, '\x10');
        std::string error;
        const std::vector<std::int16_t> samples = fw::mixer::ToMixerFormat(c.format, data.data(), c.bytes, error);
        EXPECT_NEAR(static_cast<double>(samples.size()), static_cast<double>(c.samples), 64);
        EXPECT_EQ(error.empty(), c.samples != 0) << error;
    }
    fw::mixer::Stop();
}

}  // namespace
