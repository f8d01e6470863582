#pragma once
#include <string>

namespace mbs {

// Byte i of data XOR byte i mod len(key) of key; data unchanged for an empty key.
std::string XorWithKey(const std::string& data, const std::string& key);

}  // namespace mbs
