#pragma once
// Design property lists: the ordered named values a window or control is built with.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace fw {

struct Color {
    std::uint32_t rgb = 0;  // 0xRRGGBB
    bool operator==(const Color&) const = default;
};

using PropertyValue = std::variant<bool, int, double, std::string, Color>;

struct Property {
    std::string key;
    PropertyValue value;
};

using PropertyList = std::vector<Property>;

// The index of a control that belongs to no control array.
inline constexpr int kNoIndex = INT32_MIN;

int PropertyInt(const PropertyValue& value);
bool PropertyBool(const PropertyValue& value);
double PropertyDouble(const PropertyValue& value);
std::string PropertyText(const PropertyValue& value);
Color PropertyColor(const PropertyValue& value);

}  // namespace fw
