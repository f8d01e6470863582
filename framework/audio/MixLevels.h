#pragma once
// How loud each of the game's sounds reaches the mix. Every word is brought to one loudness, as a
// listener hears it, since words of one peak level sound louder or softer by their vowels; the
// tunes sit well under the words, so a word is never lost in the music, but are not faint where
// they play alone. The chime and the hen are levelled by their peaks: they are made by the
// generator and have one shape each. The chime stays more than 6 dB under any word.
//
// A word, the chime, the hen and a tune can all sound at once, and their peaks may add up to more
// than full scale: the mixer adds its channels with room to spare and a soft limiter brings the
// sum back under -1 dBFS, so nothing the game plays together clips.
namespace fw::levels {

inline constexpr double kCeiling = 0.891;  // -1 dBFS: no word, and no mix, goes over it

inline constexpr double kSpeechLoudness = -18.0;  // LUFS, each word as heard
// LUFS, a whole tune as it plays at volume 100; its opening, which a short game hears, is quieter.
inline constexpr double kTuneLoudness = kSpeechLoudness - 8.0;
inline constexpr double kTunePeak = 0.3;  // -10.5 dBFS at most, as a tune plays at volume 100

inline constexpr double kHenPeak = 0.266;    // -11.5 dBFS
inline constexpr double kChimePeak = 0.094;  // -20.5 dBFS

// Volume 100 of the movie kit's 256, at which the game plays its tunes, is 50 of the mixer's 128.
inline constexpr double kTuneVolume = 50.0 / 128.0;

// The mixer adds its channels at half their level, so that their sum stays under full scale, and
// doubles it again on the way out through the limiter, which leaves alone what stays under the
// knee and bends what lies over it smoothly towards the ceiling, never reaching it.
inline constexpr int kMixHeadroomVolume = 64;  // of the mixer's 128
inline constexpr double kLimiterKnee = 0.708;  // -3 dBFS: over the peaks of a word alone

static_assert(kSpeechLoudness - kTuneLoudness >= 8.0 && kSpeechLoudness - kTuneLoudness <= 10.0,
              "a tune sits 8 to 10 LU under the words");
static_assert((kCeiling + kHenPeak + kChimePeak + kTunePeak) * kMixHeadroomVolume / 128.0 < 0.95,
              "sounds playing together would clip before the limiter");

}  // namespace fw::levels
