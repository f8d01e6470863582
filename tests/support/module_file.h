#pragma once
// This build's own sound module as bytes, and edits of its ELF records, for tests that damage a copy
// of it one way at a time. The edits find the records by what they hold, so they mean the same
// damage however the linker laid the module out. The test program names its build folder
// (MATCHGAME_BUILD_DIR).
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fixtures::module_file {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using DynamicEntry = ElfW(Dyn);

// The bytes of that file of the build.
inline std::string BuildFile(const std::filesystem::path& relative) {
    std::ifstream file(std::filesystem::path(MATCHGAME_BUILD_DIR) / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

inline std::string BuiltModule() { return BuildFile("modules/libmatchgame_sound.so"); }

// Changes the record of type T at that offset of the image.
template <typename T>
void Edit(std::string& image, std::size_t offset, const std::function<void(T&)>& edit) {
    T record;
    std::memcpy(&record, image.data() + offset, sizeof record);
    edit(record);
    std::memcpy(image.data() + offset, &record, sizeof record);
}

template <typename T>
T Read(const std::string& image, std::size_t offset) {
    T record;
    std::memcpy(&record, image.data() + offset, sizeof record);
    return record;
}

inline void EditHeader(std::string& image, const std::function<void(Header&)>& edit) { Edit<Header>(image, 0, edit); }

// Calls back with the place of each program header, in the table's order.
inline void ForEachSegment(const std::string& image, const std::function<void(std::size_t, const Segment&)>& visit) {
    const Header header = Read<Header>(image, 0);
    for (std::size_t index = 0; index < header.e_phnum; ++index) {
        const std::size_t at = header.e_phoff + index * sizeof(Segment);
        visit(at, Read<Segment>(image, at));
    }
}

// Where the first program header that passes the test is; throws when none does.
inline std::size_t SegmentWhere(const std::string& image, const std::function<bool(const Segment&)>& test) {
    std::size_t found = 0;
    ForEachSegment(image, [&](std::size_t at, const Segment& segment) {
        if (found == 0 && test(segment)) found = at;
    });
    if (found == 0) throw std::logic_error("the module has no such program header");
    return found;
}

// Where the program header of that type is, the first of them or a later one.
inline std::size_t SegmentAt(const std::string& image, unsigned type, int nth = 0) {
    return SegmentWhere(image, [&](const Segment& segment) { return segment.p_type == type && nth-- == 0; });
}

inline Segment SegmentOf(const std::string& image, unsigned type, int nth = 0) {
    return Read<Segment>(image, SegmentAt(image, type, nth));
}

inline void EditSegment(std::string& image, unsigned type, const std::function<void(Segment&)>& edit) {
    Edit<Segment>(image, SegmentAt(image, type), edit);
}

inline void EditLoadable(std::string& image, int nth, const std::function<void(Segment&)>& edit) {
    Edit<Segment>(image, SegmentAt(image, PT_LOAD, nth), edit);
}

// Changes each entry of the dynamic section with that tag; throws when there is none.
inline void EditDynamic(std::string& image, std::int64_t tag, const std::function<void(DynamicEntry&)>& edit) {
    const Segment dynamic = SegmentOf(image, PT_DYNAMIC);
    bool found = false;
    for (std::size_t at = dynamic.p_offset; at < dynamic.p_offset + dynamic.p_filesz; at += sizeof(DynamicEntry)) {
        Edit<DynamicEntry>(image, at, [&](DynamicEntry& entry) {
            if (entry.d_tag != tag) return;
            found = true;
            edit(entry);
        });
    }
    if (!found) throw std::logic_error("the module's dynamic section has no entry " + std::to_string(tag));
}

// The table that entry of the dynamic section gives the address of, placed where nothing loads.
inline void PlaceTableWhereNothingLoads(std::string& image, std::int64_t tag) {
    EditDynamic(image, tag, [](DynamicEntry& entry) { entry.d_un.d_ptr = 0x7ffff0000000; });
}

// The second loadable segment moved into the first's memory, still in step with its file offset.
inline void PlaceSecondLoadableOverTheFirst(std::string& image) {
    EditLoadable(image, 1, [](Segment& s) { s.p_vaddr = s.p_paddr = s.p_offset % s.p_align; });
}

// The second loadable segment moved up to straddle the top of memory.
inline void PlaceSecondLoadableAcrossTheTopOfMemory(std::string& image) {
    EditLoadable(image, 1, [](Segment& s) { s.p_vaddr = s.p_paddr = UINT64_MAX - s.p_memsz / 2; });
}

// A loadable segment's bytes copied to the end of the file, a whole number of alignments from its
// address, where its program header and those of the parts it holds then find them.
inline void MoveLoadableToTheFileEnd(std::string& image, int nth) {
    const Segment moved = SegmentOf(image, PT_LOAD, nth);
    const std::uint64_t to =
        (image.size() + moved.p_align - 1) / moved.p_align * moved.p_align + moved.p_vaddr % moved.p_align;
    image.resize(to);
    image.append(image, moved.p_offset, moved.p_filesz);
    ForEachSegment(image, [&](std::size_t at, const Segment& segment) {
        if (segment.p_offset >= moved.p_offset &&
            segment.p_offset - moved.p_offset < std::max<std::uint64_t>(moved.p_filesz, 1))
            Edit<Segment>(image, at, [&](Segment& s) { s.p_offset += to - moved.p_offset; });
    });
}

// A second dynamic section named after the first, over the program headers: the check would read
// the first, the loader the last.
inline void AddSecondDynamicSection(std::string& image) {
    const std::uint64_t headers = Read<Header>(image, 0).e_phoff;  // loaded at the same address
    EditSegment(image, PT_GNU_STACK, [&](Segment& s) {
        s = Segment{.p_type = PT_DYNAMIC,
                    .p_flags = PF_R,
                    .p_offset = headers,
                    .p_vaddr = headers,
                    .p_paddr = headers,
                    .p_filesz = sizeof(Segment),
                    .p_memsz = sizeof(Segment),
                    .p_align = 8};
    });
}

// The part made read-only after relocation reaching a gigabyte on, far past what the module maps.
inline void ReadOnlyAfterRelocationOverUnmappedMemory(std::string& image) {
    EditSegment(image, PT_GNU_RELRO, [](Segment& s) { s.p_memsz = 0x40000000; });
}

// The part made read-only after relocation reaching to the end of the module's writable memory,
// over its data.
inline void ReadOnlyAfterRelocationOverAllData(std::string& image) {
    std::uint64_t writableEnd = 0;
    ForEachSegment(image, [&](std::size_t, const Segment& s) {
        if (s.p_type == PT_LOAD && (s.p_flags & PF_W) != 0) writableEnd = std::max(writableEnd, s.p_vaddr + s.p_memsz);
    });
    EditSegment(image, PT_GNU_RELRO, [&](Segment& s) { s.p_memsz = writableEnd - s.p_vaddr; });
}

}  // namespace fixtures::module_file
