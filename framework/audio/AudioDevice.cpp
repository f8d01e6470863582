// The audio device as the program sees it; the device itself lives in the sound module.
#include "framework/audio/AudioDevice.h"

#include "framework/audio/SoundModuleLoader.h"
#include "framework/run/Seams.h"

namespace fw::audio {

bool Open() {
    const sound_module::Api* api = sound_module::Loaded();
    return api != nullptr && api->start();
}

Format OutputFormat() { return Open() ? sound_module::Loaded()->outputFormat() : Format{}; }

int DurationMs(std::uint64_t bytes) { return OutputFormat().DurationMs(bytes); }

int ChannelsMixing() {
    const sound_module::Api* api = sound_module::IfLoaded();
    return api != nullptr ? api->channelsMixing() : 0;
}

std::vector<int> MixingLengthsMs() {
    const sound_module::Api* api = sound_module::IfLoaded();
    return api != nullptr ? api->mixingLengthsMs() : std::vector<int>();
}

void Close() {
    if (const sound_module::Api* api = sound_module::EndRun()) api->close();
}

}  // namespace fw::audio

void fw::seams::KeepAudioDeviceAwake(bool awake) {
    if (audio::Open()) sound_module::Loaded()->keepDeviceAwake(awake);
}
