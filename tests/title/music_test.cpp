// The title tune: started by the music timer, once per opening, from a resources folder of the
// test's own that holds the build's files but a tune of the test's making.
#include <optional>
#include <string>
#include <vector>

#include "title_fixture.h"

namespace {

class TitleMusicTest : public TitleTest {
protected:
    TitleMusicTest() { ownResources_ = fixtures::OwnResources::Start::BuildFilesButTunes; }

    // nullopt removes the file.
    void PutTitleTune(const std::optional<std::string>& bytes) { resources_->Write("sndOpening-Converted.mov", bytes); }
    void PutPlayableTitleTune() { PutTitleTune(fixtures::ScrambledTune(kTuneMs)); }

    // Far longer than the test, so that it is still playing whenever the test looks.
    static constexpr int kTuneMs = 20000;
};

void ExpectRequestedNotPlaying(const wSplash& title) {
    EXPECT_TRUE(mGlobals::bRestartMusic);
    EXPECT_FALSE(mGlobals::bMovOpeningIsPlaying);
    EXPECT_TRUE(title.movOpening.IsNull());
}

TEST_F(TitleMusicTest, TheTunePlaysOnceFromTheFirstTick) {
    PutPlayableTitleTune();
    wSplash& title = wSplash::Instance();
    fw::seams::AdvanceClock(999);
    ExpectRequestedNotPlaying(title);
    fw::seams::AdvanceClock(1);
    EXPECT_TRUE(title.movOpening.IsPlaying());
    EXPECT_EQ(title.movOpening.MixerVolume(), 50);
    EXPECT_TRUE(mGlobals::bMovOpeningIsPlaying);
    EXPECT_FALSE(mGlobals::bRestartMusic);

    // A finished tune keeps its flag, which holds off even a fresh request.
    title.movOpening.StopMBS();  // as the tune's end leaves it
    mGlobals::bRestartMusic = true;
    for (int tick = 0; tick < 3; ++tick) Tick();
    EXPECT_FALSE(title.movOpening.IsPlaying());
    EXPECT_TRUE(mGlobals::bMovOpeningIsPlaying);
    EXPECT_TRUE(mGlobals::bRestartMusic);
}

TEST_F(TitleMusicTest, WithMusicOffNoTickPlays) {
    PutPlayableTitleTune();
    mGlobals::bBackgroundSoundOn = false;
    wSplash& title = wSplash::Instance();
    EXPECT_FALSE(mGlobals::bRestartMusic);
    mGlobals::bRestartMusic = true;  // a request left over from elsewhere
    Tick();
    EXPECT_TRUE(title.movOpening.IsNull());
    EXPECT_FALSE(mGlobals::bMovOpeningIsPlaying);
    EXPECT_TRUE(mGlobals::bRestartMusic);
}

struct UnplayableTune {
    const char* name;
    std::optional<std::string> bytes;
};

TEST_F(TitleMusicTest, AnUnplayableTuneIsLookedForAgainAtEveryTick) {
    const std::vector<UnplayableTune> cases{
        {"missing", std::nullopt},
        {"empty", ""},
        {"not a movie", std::string(4096, 'x')},
    };
    for (const UnplayableTune& c : cases) {
        SCOPED_TRACE(c.name);
        PutTitleTune(c.bytes);
        wSplash& title = wSplash::Instance();
        Tick();
        Tick();
        ExpectRequestedNotPlaying(title);
        PutPlayableTitleTune();
        Tick();
        EXPECT_TRUE(title.movOpening.IsPlaying());
        EXPECT_TRUE(mGlobals::bMovOpeningIsPlaying);
        title.Close();
    }
}

TEST_F(TitleMusicTest, ClosingStopsTheTuneAndTheNextOpeningPlaysItAgain) {
    PutPlayableTitleTune();
    wSplash& first = wSplash::Instance();
    Tick();
    mbs::Movie tune = first.movOpening;
    ASSERT_TRUE(tune.IsPlaying());
    first.Close();
    EXPECT_FALSE(tune.IsPlaying());
    EXPECT_FALSE(mGlobals::bSplashIsOpen);
    EXPECT_TRUE(mGlobals::bMovOpeningIsPlaying) << "cleared by the next opening, not by the close";

    wSplash& second = wSplash::Instance();
    ExpectRequestedNotPlaying(second);
    Tick();
    EXPECT_TRUE(second.movOpening.IsPlaying());
}

}  // namespace
