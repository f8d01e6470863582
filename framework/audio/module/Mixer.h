#pragma once
// The mixer and its device, inside the sound module. Mixing silence costs CPU all the time, so
// the device closes once nothing has played for a moment and opens again for the next sound. A
// thread of the mixer's own opens and closes it; a sound started meanwhile waits for the device
// and counts as playing. Every function here may be called from any thread.
#include <SDL_mixer.h>

#include <memory>
#include <vector>

#include "framework/audio/AudioDevice.h"

namespace fw::mixer {

// Starts SDL's audio, on the dummy driver (with one warning) when the machine's fails; the
// device itself opens at the first sound. False when even the dummy driver fails.
bool Start();
bool Started();
// Closes the device for good and ends the mixer's thread.
void Stop();
audio::Format OutputFormat();

// A mixer channel of the caller's own, never handed out twice; -1 without a mixer. Releasing a
// channel halts whatever plays on it; given the sound that plays there (what its effect reads), a
// sound still heard fades out first, and the mixer keeps the sound until then.
int ReserveChannel();
void ReleaseChannel(int channel, std::shared_ptr<const void> sound = {});

// Called on the audio thread for each stretch of the channel's output, like a Mix_EffectFunc_t.
using Effect = void (*)(int channel, void* stream, int length, void* context);
// Plays the chunk on the channel, with the effect in place from its first sample; the chunk (and
// the effect's context) must outlive the play. The device wakes for it when asleep.
void Play(int channel, Mix_Chunk& chunk, int loops = 0, Effect effect = nullptr, void* context = nullptr);
void Halt(int channel);
// Fades the channel's sound out over a moment, then halts it: a tune stopped mid-phrase does not
// stop in one step. The channel no longer counts as playing.
void FadeOut(int channel);
bool Playing(int channel);
// The channels the device plays now, not counting those that wait for it to wake.
int MixingCount();
// The length in ms of each sound the device plays now, by channel: how a test tells the sounds
// apart.
std::vector<int> MixingLengthsMs();
// The channel's volume, 0..MIX_MAX_VOLUME, kept while the device sleeps.
void SetVolume(int channel, int volume);
int Volume(int channel);

// For a test: called on the mixer's thread each time the limiter starts afresh, which is before
// the device opens.
void ObserveLimiterResets(void (*observer)());

// While set, the device stays awake; setting it returns once the device is awake. One unbroken
// stream for a test that records the output, and no device threads coming and going.
void KeepAwake(bool awake);

}  // namespace fw::mixer
