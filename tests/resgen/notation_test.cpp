/*
 * Checks the three text notations that resgen parses. Melodies are note tokens with bar lines,
 * chords are names that split a bar evenly or by *beats, and patterns are symbols, dashes and
 * dots. Each parser takes the number of beats per bar and places every result by its starting beat
 * and its length in beats. Malformed input throws std::invalid_argument.
 */
#include "resgen/audio/Notation.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using resgen::ParseChords;
using resgen::ParseMelody;
using resgen::ParsePattern;

TEST(MelodyNotation, PlacesEveryNoteAtItsBeatWithItsPitchAndLength) {
    // A token is a letter, an optional # or b, an octave and one of q, e, s, h or w, and a dot
    // adds half the length. So C4q. lasts 1.5 beats at MIDI 60, and Cb5 is 71 because the flat
    // lowers C5 (72) by one. The rest Rq makes no note but moves F#4s to beat 3.
    const auto notes = ParseMelody("C4q. D4e Rq F#4s Bb3s Cb5e | E5h. A4q | B2w", 4);
    struct Expected {
        double beat, beats;
        int midi;
    };
    const Expected expected[] = {{0.0, 1.5, 60}, {1.5, 0.5, 62}, {3.0, 0.25, 66}, {3.25, 0.25, 58},
                                 {3.5, 0.5, 71}, {4.0, 3.0, 76}, {7.0, 1.0, 69},  {8.0, 4.0, 47}};
    ASSERT_EQ(notes.size(), std::size(expected)) << "rests make no note";
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, expected[i].beat) << "note " << i;
        EXPECT_DOUBLE_EQ(notes[i].beats, expected[i].beats) << "note " << i;
        EXPECT_EQ(notes[i].midi, expected[i].midi) << "note " << i;
    }
}

TEST(MelodyNotation, RejectsBarsThatDoNotAddUpAndUnknownTokens) {
    const char* wrong[] = {
        "C4q C4q C4q",        // a beat short
        "C4h C4h | C4w C4q",  // the second bar a beat long
        "C4h C4h | | C4w",    // an empty bar in the middle
        "H4w",                // no such note
        "C4x C4h.",           // no such length
        "Cq C4h.",            // no octave
        "C4q.. C4h",          // dotted twice
    };
    for (const char* melody : wrong) {
        EXPECT_THROW(ParseMelody(melody, 4), std::invalid_argument) << melody;
    }
    EXPECT_NO_THROW(ParseMelody("C4h C4h | C4w |", 4)) << "a closing bar line is allowed";
    EXPECT_TRUE(ParseMelody("", 4).empty());
}

TEST(ChordNotation, SplitsBarsEvenlyOrByTheirBeats) {
    // Chords without *n share their bar evenly, so Am and D7 get two beats each. Roots are pitch
    // classes (Bb is 10), and qualities map to intervals: m to {0,3,7}, 7 to {0,4,7,10} and maj7
    // to {0,4,7,11}.
    const auto chords = ParseChords("G | Am D7 | Bbmaj7*2 F#m*2", 4);
    ASSERT_THROW(ParseChords("C*3 G*2", 4), std::invalid_argument) << "five beats in a bar of four";
    const auto waltz = ParseChords("Gm*2 C7*1", 3);
    ASSERT_EQ(waltz.size(), 2u);
    EXPECT_DOUBLE_EQ(waltz[1].beat, 2.0);
    EXPECT_DOUBLE_EQ(waltz[1].beats, 1.0);

    struct Expected {
        double beat, beats;
        int root;
        std::vector<int> intervals;
    };
    const Expected expected[] = {{0, 4, 7, {0, 4, 7}},
                                 {4, 2, 9, {0, 3, 7}},
                                 {6, 2, 2, {0, 4, 7, 10}},
                                 {8, 2, 10, {0, 4, 7, 11}},
                                 {10, 2, 6, {0, 3, 7}}};
    ASSERT_EQ(chords.size(), std::size(expected));
    for (std::size_t i = 0; i < chords.size(); ++i) {
        EXPECT_DOUBLE_EQ(chords[i].beat, expected[i].beat) << "chord " << i;
        EXPECT_DOUBLE_EQ(chords[i].beats, expected[i].beats) << "chord " << i;
        EXPECT_EQ(chords[i].root, expected[i].root) << "chord " << i;
        EXPECT_EQ(chords[i].intervals, expected[i].intervals) << "chord " << i;
    }
    EXPECT_THROW(ParseChords("C | Cdim", 4), std::invalid_argument) << "an unknown quality";
}

TEST(PatternNotation, HoldsStepsWithDashesAndSkipsDots) {
    // Each of the eight characters is half a beat of a four-beat bar. X with one dash lasts 1.0
    // beat and the dot ends it. The 3 at step 3 starts at beat 1.5 and holds two dashes for 1.5
    // beats. The 5 at step 6 starts at beat 3.0 and lasts one step.
    const auto steps = ParsePattern("X-.3--5.", 4);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].symbol, 'X');
    EXPECT_DOUBLE_EQ(steps[0].beats, 1.0);
    EXPECT_EQ(steps[1].symbol, '3');
    EXPECT_DOUBLE_EQ(steps[1].beat, 1.5);
    EXPECT_DOUBLE_EQ(steps[1].beats, 1.5);
    EXPECT_DOUBLE_EQ(steps[2].beat, 3.0);
    EXPECT_DOUBLE_EQ(steps[2].beats, 0.5);
    EXPECT_TRUE(ParsePattern("-.-.", 4).empty()) << "a hold with nothing before it is silence";
}

}  // namespace
