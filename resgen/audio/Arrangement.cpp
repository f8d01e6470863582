#include "resgen/audio/Arrangement.h"

#include "resgen/audio/Notation.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace resgen {
namespace {

constexpr int kLowestBassNote = 40;   // E2
constexpr int kLowestChordRoot = 55;  // G3
constexpr double kStrumSeconds = 0.012;

double Frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

int InRegister(int pitchClass, int lowest) { return lowest + (pitchClass - lowest % 12 + 24) % 12; }

// Downbeats a little louder than other beats, beats louder than the notes between them.
double Accent(double beatInBar) {
    if (beatInBar < 1e-9) {
        return 1.0;
    }
    return std::abs(beatInBar - std::round(beatInBar)) < 1e-9 ? 0.88 : 0.74;
}

std::vector<int> ChordTones(const Chord& chord) {
    const int root = InRegister(chord.root, kLowestChordRoot);
    std::vector<int> tones;
    for (const int interval : chord.intervals) {
        tones.push_back(root + interval);
    }
    if (tones.size() < 4) {
        tones.push_back(root + 12);
    }
    return tones;
}

int BassTone(char step, const Chord& chord) {
    const int root = InRegister(chord.root, kLowestBassNote);
    switch (step) {
        case 'R': return root;
        case '3': return root + chord.intervals[1];
        case '5': return root + 7;
        case 'O': return root + 12;
        case 'L': return root - 5;
        default: throw std::invalid_argument(std::string("no bass step '") + step + "'");
    }
}

std::vector<int> ChordStepTones(char step, const Chord& chord) {
    const std::vector<int> tones = ChordTones(chord);
    if (step == 'X') {
        return tones;
    }
    const int index = step - '1';
    if (index < 0 || index >= static_cast<int>(tones.size())) {
        throw std::invalid_argument(std::string("no chord step '") + step + "'");
    }
    return {tones[static_cast<std::size_t>(index)]};
}

// The closest chord tone at least a minor third under the melody note: always one within six semitones.
int HarmonyUnder(int melody, const Chord& chord) {
    for (int candidate = melody - 3; candidate > melody - 10; --candidate) {
        for (const int interval : chord.intervals) {
            if ((candidate - chord.root - interval) % 12 == 0) {
                return candidate;
            }
        }
    }
    return melody - 12;
}

// A kit spread a little across the stereo field, as it would stand on a stage.
double DrumPan(Instrument drum) {
    switch (drum) {
        case Instrument::HiHat: return 0.3;
        case Instrument::Shaker: return -0.3;
        case Instrument::WoodBlock: return 0.4;
        default: return 0.0;
    }
}

class Arranger {
public:
    explicit Arranger(const TuneScore& score) : score_(score), beatSeconds_(60.0 / score.beatsPerMinute) {}

    std::vector<TimedNote> Run() {
        double sectionStart = 0.0;
        for (const Section& section : score_.sections) {
            const std::vector<Chord> chords = ParseChords(section.chords, score_.beatsPerBar);
            const int bars = CountBars(section.chords);
            if (!section.melody.empty() && CountBars(section.melody) != bars) {
                throw std::invalid_argument("melody and chords differ in bars: \"" + std::string(section.melody) +
                                            "\"");
            }
            AddMelody(section, chords, sectionStart);
            for (int bar = 0; bar < bars; ++bar) {
                AddGrooveBar(*section.groove, chords, sectionStart, bar * score_.beatsPerBar);
            }
            sectionStart += bars * score_.beatsPerBar;
        }
        return std::move(notes_);
    }

private:
    void Add(const Player& player, double beat, double beats, int midi, double velocity, double delaySeconds = 0.0) {
        const std::uint32_t seed = static_cast<std::uint32_t>(notes_.size()) * 2654435761u + 1u;
        notes_.push_back({beat * beatSeconds_ + delaySeconds, player.instrument,
                          NoteSound{Frequency(midi), beats * beatSeconds_, velocity, seed}, player.gain, player.pan,
                          player.reverbSend});
    }

    static const Chord& ChordAt(const std::vector<Chord>& chords, double beat) {
        for (const Chord& chord : chords) {
            if (beat < chord.beat + chord.beats - 1e-9) {
                return chord;
            }
        }
        return chords.back();
    }

    void AddMelody(const Section& section, const std::vector<Chord>& chords, double sectionStart) {
        const Band& band = score_.band;
        for (const ScoreNote& note : ParseMelody(section.melody, score_.beatsPerBar)) {
            const double beat = sectionStart + note.beat;
            const double velocity = Accent(std::fmod(note.beat, score_.beatsPerBar));
            Add(band.lead, beat, note.beats, note.midi, velocity);
            if (section.harmony) {
                Add(band.harmony, beat, note.beats, HarmonyUnder(note.midi, ChordAt(chords, note.beat)), velocity);
            }
            if (section.sparkle) {
                Add(band.sparkle, beat, note.beats, note.midi + 12, velocity);
            }
        }
    }

    // chords count their beats from the section's start, which is sectionStart in the tune.
    void AddGrooveBar(const Groove& groove, const std::vector<Chord>& chords, double sectionStart,
                      double barInSection) {
        const auto bassTone = [](char step, const Chord& chord) { return std::vector<int>{BassTone(step, chord)}; };
        AddTonalSteps(groove.bass, score_.band.bass, chords, sectionStart, barInSection, bassTone);
        AddTonalSteps(groove.chords, score_.band.chords, chords, sectionStart, barInSection, ChordStepTones);
        AddTonalSteps(groove.pad, score_.band.pad, chords, sectionStart, barInSection, ChordStepTones);
        for (const DrumLine& line : groove.drums) {
            const Player drum{line.drum, score_.band.drumGain, DrumPan(line.drum), 0.12};
            for (const PatternStep& step : ParsePattern(line.pattern, score_.beatsPerBar)) {
                Add(drum, sectionStart + barInSection + step.beat, step.beats, 60, step.symbol == 'o' ? 0.5 : 1.0);
            }
        }
    }

    template <typename TonesOf>
    void AddTonalSteps(std::string_view pattern, const Player& player, const std::vector<Chord>& chords,
                       double sectionStart, double barInSection, TonesOf tonesOf) {
        for (const PatternStep& step : ParsePattern(pattern, score_.beatsPerBar)) {
            const std::vector<int> tones = tonesOf(step.symbol, ChordAt(chords, barInSection + step.beat));
            for (std::size_t string = 0; string < tones.size(); ++string) {
                Add(player, sectionStart + barInSection + step.beat, step.beats, tones[string], Accent(step.beat),
                    kStrumSeconds * static_cast<double>(string));
            }
        }
    }

    const TuneScore& score_;
    double beatSeconds_;
    std::vector<TimedNote> notes_;
};

}  // namespace

std::vector<TimedNote> Arrange(const TuneScore& score) { return Arranger(score).Run(); }

double TuneSeconds(const TuneScore& score) {
    int bars = 0;
    for (const Section& section : score.sections) {
        bars += CountBars(section.chords);
    }
    return bars * score.beatsPerBar * 60.0 / score.beatsPerMinute + score.tailSeconds;
}

}  // namespace resgen
