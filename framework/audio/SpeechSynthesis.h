#pragma once
// Text to PCM, as the sound module's synthesiser (espeak-ng) makes it.
#include <cstdint>
#include <string>
#include <vector>

namespace fw::speech {

struct Pcm {
    std::vector<std::int16_t> samples;  // mono, native endian
    int sampleRate = 0;
};

// The spoken text, without the pause the synthesiser ends it with; empty when there is nothing to say or the
// synthesiser could not start (reported once on stderr).
Pcm Synthesise(const std::string& text);

// What Synthesise says for the text, in the synthesiser's own phoneme mnemonics (clauses
// separated by spaces); empty when the synthesiser could not start.
std::string Phonemes(const std::string& text);

}  // namespace fw::speech
