#pragma once
// The help window's texts, one file each, written for parents.
#include <span>
#include <string_view>

namespace resgen {

struct HelpText {
    std::string_view name;  // the accessor's name, as the catalogue lists the text
    std::string_view body;  // UTF-8, "\n" line endings; a paragraph is one line, for the window to wrap
};

std::span<const HelpText> HelpTexts();

}  // namespace resgen
