#pragma once
// This build's own sound module as bytes, and edits of its ELF records, for tests that damage a copy
// of it one way at a time. The test program names its build folder (MATCHGAME_BUILD_DIR).
#include <elf.h>
#include <link.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace fixtures::module_file {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);

inline std::string BuiltModule() {
    std::ifstream file(std::filesystem::path(MATCHGAME_BUILD_DIR) / "modules" / "libmatchgame_sound.so",
                       std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Changes the record of type T at that offset of the image.
template <typename T>
void Edit(std::string& image, std::size_t offset, const std::function<void(T&)>& edit) {
    T record;
    std::memcpy(&record, image.data() + offset, sizeof record);
    edit(record);
    std::memcpy(image.data() + offset, &record, sizeof record);
}

inline void EditHeader(std::string& image, const std::function<void(Header&)>& edit) { Edit<Header>(image, 0, edit); }

// Where the program header of that type is, the first of them or a later one.
inline std::size_t SegmentAt(std::string& image, unsigned type, int nth = 0) {
    std::size_t found = 0;
    EditHeader(image, [&](Header& header) {
        for (std::size_t index = 0; index < header.e_phnum && found == 0; ++index) {
            const std::size_t at = header.e_phoff + index * sizeof(Segment);
            Edit<Segment>(image, at, [&](Segment& segment) {
                if (segment.p_type == type && nth-- == 0) found = at;
            });
        }
    });
    EXPECT_NE(found, 0u) << "no such program header";
    return found;
}

inline void EditSegment(std::string& image, unsigned type, const std::function<void(Segment&)>& edit) {
    Edit<Segment>(image, SegmentAt(image, type), edit);
}

inline void EditLoadable(std::string& image, int nth, const std::function<void(Segment&)>& edit) {
    Edit<Segment>(image, SegmentAt(image, PT_LOAD, nth), edit);
}

}  // namespace fixtures::module_file
