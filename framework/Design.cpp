#include "framework/Design.h"

#include <type_traits>

namespace fw {

int PropertyInt(const PropertyValue& value) {
    return std::visit(
        [](const auto& v) -> int {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>) return v;
            if constexpr (std::is_same_v<T, double>) return static_cast<int>(v);
            return 0;
        },
        value);
}

bool PropertyBool(const PropertyValue& value) { return PropertyInt(value) != 0; }

double PropertyDouble(const PropertyValue& value) {
    if (const double* d = std::get_if<double>(&value)) return *d;
    return PropertyInt(value);
}

std::string PropertyText(const PropertyValue& value) {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

Color PropertyColor(const PropertyValue& value) {
    if (const Color* c = std::get_if<Color>(&value)) return *c;
    return Color{static_cast<std::uint32_t>(PropertyInt(value))};
}

}  // namespace fw
