/*
 * Parses the tune notation into timed notes, chords and pattern steps. Text is cut into bars at
 * '|' and into words at spaces. Each word becomes a note or chord whose beat is its bar's start
 * plus the lengths before it in that bar. Every bar is checked to add up to beatsPerBar, and
 * errors throw std::invalid_argument quoting the token or the bar.
 */
#include "resgen/audio/Notation.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace resgen {
namespace {

// Beat sums are built from doubles such as 1.5 or 4/3 per chord, so bar lengths are compared with
// a small allowance rather than exactly.
constexpr double kTolerance = 1e-9;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // Text made only of spaces, tabs and newlines trims to empty.
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// Keeps empty pieces: "a||b" gives three parts, and "a|" gives "a" followed by an empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::vector<std::string_view> Bars(std::string_view text) {
    std::vector<std::string_view> bars = Split(text, '|');
    // A trailing '|' leaves an empty last piece, which is dropped; empty text leaves a single
    // empty piece, which is taken to mean no bars at all.
    if (bars.size() > 1 && Trim(bars.back()).empty()) {
        bars.pop_back();
    }
    if (bars.size() == 1 && Trim(bars.front()).empty()) {
        bars.clear();
    }
    return bars;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view word : Split(text, ' ')) {
        if (!Trim(word).empty()) {
            words.push_back(Trim(word));
        }
    }
    return words;
}

[[noreturn]] void Fail(const std::string& what, std::string_view where) {
    throw std::invalid_argument(what + " in \"" + std::string(where) + "\"");
}

// Reads "C", "F#", "Bb" from the front of text; semitones above the octave's C (Cb is -1, B# is 12),
// and text advanced past it.
int TakeNoteName(std::string_view& text, std::string_view token) {
    static const std::map<char, int> kNaturals = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                  {'G', 7}, {'A', 9}, {'B', 11}};
    // Empty text has no front character, so it is treated like an unknown letter.
    const auto natural = text.empty() ? kNaturals.end() : kNaturals.find(text.front());
    if (natural == kNaturals.end()) {
        Fail("no note name", token);
    }
    int pitchClass = natural->second;
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '#' || text.front() == 'b')) {
        // Only one accidental is read: "C#" gives 1 and "Cb" gives -1, and a second '#' stays in
        // text for the caller.
        pitchClass += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return pitchClass;
}

double LengthInBeats(std::string_view text, std::string_view token) {
    static const std::map<char, double> kLengths = {{'w', 4.0}, {'h', 2.0}, {'q', 1.0}, {'e', 0.5}, {'s', 0.25}};
    const auto length = text.empty() ? kLengths.end() : kLengths.find(text.front());
    // Accepts a letter alone or a letter followed by '.'; anything longer, or any second character
    // other than '.', fails.
    if (length == kLengths.end() || text.size() > 2 || (text.size() == 2 && text[1] != '.')) {
        Fail("no note length", token);
    }
    return text.size() == 2 ? length->second * 1.5 : length->second;
}

// One melody token; midi is -1 for a rest.
ScoreNote ReadNote(std::string_view token, double beat) {
    std::string_view rest = token;
    int midi = -1;
    // Words are never empty, so front() always has a character to read.
    if (rest.front() == 'R') {
        rest.remove_prefix(1);
    } else {
        const int semitones = TakeNoteName(rest, token);
        if (rest.empty() || rest.front() < '0' || rest.front() > '9') {
            Fail("no octave", token);
        }
        // The octave is a single digit: C4 is 12*5+0 = 60, and A4 is 12*5+9 = 69.
        midi = 12 * (rest.front() - '0' + 1) + semitones;
        rest.remove_prefix(1);
    }
    // A rest keeps midi at -1 but still has a length, which ParseMelody adds to the beat.
    return {beat, LengthInBeats(rest, token), midi};
}

void CheckBarLength(double beats, int beatsPerBar, std::string_view bar) {
    if (std::abs(beats - beatsPerBar) > kTolerance) {
        Fail("a bar of " + std::to_string(beats) + " beats, not " + std::to_string(beatsPerBar), bar);
    }
}

std::vector<int> IntervalsOf(std::string_view quality, std::string_view token) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"sus4", {0, 5, 7}}, {"6", {0, 4, 7, 9}}};
    const auto found = kQualities.find(quality);
    if (found == kQualities.end()) {
        Fail("no such chord", token);
    }
    return found->second;
}

std::vector<Chord> ReadChordBar(std::string_view bar, double barStart, int beatsPerBar) {
    const std::vector<std::string_view> words = Words(bar);
    if (words.empty()) {
        Fail("a bar without a chord", bar);
    }
    std::vector<Chord> chords;
    double beat = barStart;
    for (const std::string_view word : words) {
        const auto star = word.find('*');
        std::string_view symbol = word.substr(0, star);
        // Wrapped into 0..11, so Cb becomes 11 and B# becomes 0; symbol is left holding only the
        // quality.
        const int root = (TakeNoteName(symbol, word) + 12) % 12;
        // Unmarked chords share the bar evenly, so "Am D" in a four-beat bar gives each chord two
        // beats.
        const double beats = star == std::string_view::npos
                                 ? static_cast<double>(beatsPerBar) / static_cast<double>(words.size())
                                 : std::stod(std::string(word.substr(star + 1)));
        chords.push_back({beat, beats, root, IntervalsOf(symbol, word)});
        beat += beats;
    }
    // Mixed bars are checked as well: "C*3 D7" in four beats gives C three beats and D7 two, so
    // the bar fails at five.
    CheckBarLength(beat - barStart, beatsPerBar, bar);
    return chords;
}

}  // namespace

std::vector<ScoreNote> ParseMelody(std::string_view text, int beatsPerBar) {
    std::vector<ScoreNote> notes;
    double barStart = 0.0;
    for (const std::string_view bar : Bars(text)) {
        double beat = barStart;
        for (const std::string_view word : Words(bar)) {
            const ScoreNote note = ReadNote(word, beat);
            // Rests are not kept as notes; they only move the beat along.
            if (note.midi >= 0) {
                notes.push_back(note);
            }
            beat += note.beats;
        }
        CheckBarLength(beat - barStart, beatsPerBar, bar);
        // Each bar starts at a multiple of beatsPerBar, because a bar that did not fill it has
        // already failed.
        barStart += beatsPerBar;
    }
    return notes;
}

std::vector<Chord> ParseChords(std::string_view text, int beatsPerBar) {
    std::vector<Chord> chords;
    double barStart = 0.0;
    for (const std::string_view bar : Bars(text)) {
        const std::vector<Chord> inBar = ReadChordBar(bar, barStart, beatsPerBar);
        chords.insert(chords.end(), inBar.begin(), inBar.end());
        barStart += beatsPerBar;
    }
    return chords;
}

std::vector<PatternStep> ParsePattern(std::string_view bar, int beatsPerBar) {
    if (bar.empty()) {
        return {};
    }
    // Each character is one equal step, so "x.x-" in four beats gives steps one beat long.
    const double stepBeats = static_cast<double>(beatsPerBar) / static_cast<double>(bar.size());
    std::vector<PatternStep> steps;
    bool holding = false;
    for (std::size_t i = 0; i < bar.size(); ++i) {
        if (bar[i] == '-') {
            if (holding) {
                // A '-' after '.' or at the very start has nothing held and is skipped, which also
                // keeps back() away from an empty vector.
                steps.back().beats += stepBeats;
            }
            continue;
        }
        // For "x.x-": the first x starts at beat 0 for one beat, '.' stops holding, and the second
        // x starts at beat 2 and is stretched to two beats by the '-'.
        holding = bar[i] != '.';
        if (holding) {
            steps.push_back({static_cast<double>(i) * stepBeats, stepBeats, bar[i]});
        }
    }
    return steps;
}

// Uses the same bar rules as the parsers, so the count matches the bars that ParseMelody and
// ParseChords walk.
int CountBars(std::string_view text) { return static_cast<int>(Bars(text).size()); }

}  // namespace resgen
