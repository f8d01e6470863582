#include "moviekit/Scramble.h"

namespace mbs {

std::string XorWithKey(const std::string& data, const std::string& key) {
    std::string result = data;
    if (key.empty()) {
        return result;
    }
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    }
    return result;
}

}  // namespace mbs
