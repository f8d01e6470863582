#pragma once
// How loud each of the game's sounds reaches the mix, as a fraction of full scale. A word, the
// chime, the hen and a tune can all sound at once, so their peaks add up to less than -1 dBFS
// (0.891), with room for the small overshoots of resampling and encoding: nothing the game plays
// together can clip. The words are the loudest. The chime peaks 12 dB under them, so that even
// under a word whose vowels are quiet for its peak it stays more than 6 dB down; a tune sits
// 10 dB under them.
namespace fw::levels {

inline constexpr double kSpeechPeak = 0.376;  // -8.5 dBFS: every utterance is scaled to it
inline constexpr double kHenPeak = 0.266;     // -11.5 dBFS
inline constexpr double kChimePeak = 0.094;   // -20.5 dBFS
inline constexpr double kTunePeak = 0.112;    // -19 dBFS, as a tune plays at volume 100

// Volume 100 of the movie kit's 256, at which the game plays its tunes, is 50 of the mixer's 128.
inline constexpr double kTuneVolume = 50.0 / 128.0;

static_assert(kSpeechPeak + kHenPeak + kChimePeak + kTunePeak <= 0.85, "sounds playing together would clip");

}  // namespace fw::levels
