#pragma once
// Output read line by line.
#include <algorithm>
#include <string>
#include <vector>

namespace fixtures {

// Text split into its lines, each without its "\n"; a last line without one is left out, as
// output still being written.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The program's output without the lines that a slow machine can rightly add to any run: the sound
// module still loading when something first needs it. The rest is kept as it was, to the byte.
inline std::string WithoutSlowMachineLines(const std::string& text) {
    const std::string stillLoading = "matchgame: sound module: still loading after ";
    std::string kept;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        if (text.compare(start, stillLoading.size(), stillLoading) != 0) kept.append(text, start, end - start);
        start = end;
    }
    return kept;
}

}  // namespace fixtures
