// Sound converted to the mixer's format: a conversion larger than the converter can count is
// refused before anything is allocated for it.
#include <gtest/gtest.h>

#include <SDL_audio.h>
#include <string>
#include <vector>

#include "framework/sound/Mixer.h"
#include "framework/sound/MixerFormat.h"
#include "support/child_process.h"

namespace {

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
