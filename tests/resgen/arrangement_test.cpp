/*
 * Checks resgen::Arrange, which turns a TuneScore of tempo, beats per bar, band and sections into
 * timed notes for each instrument. Small hand-built scores check that the bass follows chord
 * changes, that the harmony sits under the melody, and that a melody longer than its chords is
 * rejected. The three composed tunes are then checked for length, note count and frequency range.
 * Played picks one part out of Arrange's output, and MidiOf turns frequencies back into MIDI
 * numbers so that pitches can be compared in semitones.
 */
#include "resgen/audio/Arrangement.h"
#include "resgen/audio/tunes/Tunes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using resgen::Instrument;
using resgen::TuneScore;

int MidiOf(double frequency) { return static_cast<int>(std::lround(69 + 12 * std::log2(frequency / 440.0))); }

// Each part gets a different instrument, so Played can pick out one part's notes by instrument
// alone.
resgen::Band SmallBand() {
    return {.lead = {Instrument::Marimba, 1.0, 0.0},
            .harmony = {Instrument::MusicBox, 1.0, 0.0},
            .sparkle = {Instrument::Glockenspiel, 1.0, 0.0},
            .chords = {Instrument::Ukulele, 1.0, 0.0},
            .pad = {Instrument::Pad, 1.0, 0.0},
            .bass = {Instrument::PluckedBass, 1.0, 0.0},
            .drumGain = 1.0};
}

// Keeps Arrange's order, because the harmony test pairs melody and harmony notes by index.
std::vector<resgen::TimedNote> Played(const std::vector<resgen::TimedNote>& notes, Instrument instrument) {
    std::vector<resgen::TimedNote> played;
    for (const auto& note : notes) {
        if (note.instrument == instrument) {
            played.push_back(note);
        }
    }
    return played;
}

// At 120 beats per minute a beat lasts 60/120 = 0.5 s, so the four bass notes must start at 0,
// 0.5, 1.0 and 1.5 s. C and G share the bar evenly, so C (pitch class 0) covers the first two
// notes and G (7) the last two.
TEST(Arrangement, BassFollowsTheChordChangesWithinABarInTime) {
    const resgen::Groove groove{"R-R-R-R-", "", "", {}};
    const TuneScore score{120.0, 4, SmallBand(), {{"C G", "", &groove}}, 0.0};
    const auto bass = Played(resgen::Arrange(score), Instrument::PluckedBass);
    ASSERT_EQ(bass.size(), 4u);
    const int expectedPitchClass[] = {0, 0, 7, 7};
    for (std::size_t i = 0; i < bass.size(); ++i) {
        EXPECT_EQ(MidiOf(bass[i].sound.frequency) % 12, expectedPitchClass[i]) << "bass note " << i;
        EXPECT_NEAR(bass[i].startSeconds, 0.5 * static_cast<double>(i), 1e-9) << "a beat is half a second";
        EXPECT_NEAR(bass[i].sound.seconds, 0.5, 1e-9);
    }
}

// chordOfNote maps each of the eleven melody notes to the chord sounding at its start. The four
// quarters fall under C, the two halves under Am, F5q A4q under F, D5q F5q under G7 and C5w under
// the last C. Each harmony note must start with its melody note and lie 3 to 9 semitones below it.
TEST(Arrangement, HarmonyIsAChordToneAThirdToASixthUnderTheMelody) {
    const resgen::Groove quiet{"", "", "", {}};
    TuneScore score{100.0, 4, SmallBand(), {}, 0.0};
    score.sections.push_back({"C | Am | F G7 | C", "E5q G5q C6q B4q | A4h C5h | F5q A4q D5q F5q | C5w", &quiet, true});
    const auto notes = resgen::Arrange(score);
    const auto melody = Played(notes, Instrument::Marimba);
    const auto harmony = Played(notes, Instrument::MusicBox);
    ASSERT_EQ(harmony.size(), melody.size());
    // Pitch classes of C, Am, F, G7 and C in chordOfNote's index order; G7 also allows its
    // seventh, F (5).
    const std::vector<std::vector<int>> chordAt = {{0, 4, 7}, {9, 0, 4}, {5, 9, 0}, {7, 11, 2, 5}, {0, 4, 7}};
    const int chordOfNote[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4};
    for (std::size_t i = 0; i < melody.size(); ++i) {
        const int under = MidiOf(melody[i].sound.frequency) - MidiOf(harmony[i].sound.frequency);
        EXPECT_GE(under, 3) << "note " << i;
        EXPECT_LE(under, 9) << "note " << i;
        const auto& tones = chordAt[static_cast<std::size_t>(chordOfNote[i])];
        EXPECT_NE(std::find(tones.begin(), tones.end(), MidiOf(harmony[i].sound.frequency) % 12), tones.end())
            << "note " << i << " is no chord tone";
        EXPECT_DOUBLE_EQ(harmony[i].startSeconds, melody[i].startSeconds);
    }
}

// Two bars of chords against three whole-note bars of melody must throw rather than play past the
// chords.
TEST(Arrangement, RejectsAMelodyLongerThanItsChords) {
    const resgen::Groove quiet{"", "", "", {}};
    const TuneScore score{100.0, 4, SmallBand(), {{"C | G", "C5w | D5w | E5w", &quiet}}, 0.0};
    EXPECT_THROW(resgen::Arrange(score), std::invalid_argument);
}

// Bounds for the tune's length in seconds as TuneSeconds reports it.
struct TuneCase {
    const char* name;
    TuneScore (*compose)();
    double shortestSeconds;
    double longestSeconds;
};

class ComposedTune : public testing::TestWithParam<TuneCase> {};

// More than 200 notes shows the whole tune was arranged. Every note must start before the tune's
// length minus tailSeconds, with 0.1 s of slack, and lie between 30 Hz and 4200 Hz.
TEST_P(ComposedTune, ArrangesIntoPlayableNotesOfTheRightLength) {
    const TuneScore score = GetParam().compose();
    const double seconds = resgen::TuneSeconds(score);
    EXPECT_GE(seconds, GetParam().shortestSeconds);
    EXPECT_LE(seconds, GetParam().longestSeconds);
    const auto notes = resgen::Arrange(score);
    ASSERT_GT(notes.size(), 200u);
    for (const auto& note : notes) {
        EXPECT_GE(note.startSeconds, 0.0);
        EXPECT_LT(note.startSeconds, seconds - score.tailSeconds + 0.1) << "a note after the last bar";
        EXPECT_GT(note.sound.frequency, 30.0);
        EXPECT_LT(note.sound.frequency, 4200.0) << "above a piccolo's top note";
    }
}

// The name generator appends each case's name to the test name, for example
// ComposedTune.ArrangesIntoPlayableNotesOfTheRightLength/Slow.
INSTANTIATE_TEST_SUITE_P(Tunes, ComposedTune,
                         testing::Values(TuneCase{"Opening", resgen::OpeningTune, 30.0, 60.0},
                                         TuneCase{"Slow", resgen::SlowTune, 55.0, 65.0},
                                         TuneCase{"Fast", resgen::FastTune, 55.0, 65.0}),
                         [](const testing::TestParamInfo<TuneCase>& info) { return info.param.name; });

}  // namespace
