#include "moviekit/Scramble.h"

#include <algorithm>

namespace mbs {
namespace {
// Key repeats per block: long enough for the compiler to combine many bytes in one instruction.
constexpr std::size_t kKeysPerBlock = 64;
}  // namespace

std::string XorWithKey(const std::string& data, const std::string& key) {
    std::string result = data;
    if (key.empty()) {
        return result;
    }
    std::string block;
    for (std::size_t i = 0; i < kKeysPerBlock; ++i) {
        block += key;
    }
    for (std::size_t start = 0; start < result.size(); start += block.size()) {
        const std::size_t count = std::min(block.size(), result.size() - start);
        char* out = result.data() + start;
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = static_cast<char>(out[i] ^ block[i]);
        }
    }
    return result;
}

}  // namespace mbs
