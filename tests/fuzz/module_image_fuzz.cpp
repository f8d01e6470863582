// The check of a sound module's image on any bytes as the module file: an answer in one line, and
// never a fault, whatever the headers and the dynamic section claim.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/audio/ModuleImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string why =
        fw::sound_module::WhyNotLoadable(std::string_view(reinterpret_cast<const char*>(data), size));
    if (why.find('\n') != std::string::npos) std::abort();
    return 0;
}
