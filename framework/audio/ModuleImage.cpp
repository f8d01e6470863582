#include "framework/audio/ModuleImage.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace fw::sound_module {
namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using DynamicEntry = ElfW(Dyn);

// Runtimes that end the process when a library loaded after its start needs them: a module that
// needs one loads only into a program that has it already.
struct EarlyRuntime {
    std::string_view soname;
    const char* what;
};
constexpr EarlyRuntime kEarlyRuntimes[] = {{"libasan.so", "the address sanitizer's runtime"}};

constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();

std::string Number(std::uint64_t number) { return std::to_string(number); }

std::string Address(std::uint64_t address) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%" PRIx64, address);
    return text;
}

// Where a range of the file ends; past any file's end when that does not fit in 64 bits.
std::uint64_t EndOf(std::uint64_t offset, std::uint64_t size) { return size > kLast - offset ? kLast : offset + size; }

template <typename T>
std::optional<T> ReadAt(std::string_view image, std::uint64_t offset) {
    if (EndOf(offset, sizeof(T)) > image.size()) return std::nullopt;
    T value;
    std::memcpy(&value, image.data() + offset, sizeof(T));
    return value;
}

// The program's own ELF header, mapped at the start of its executable: what the module must match.
const Header* ProgramHeader() {
    static const int anchor = 0;
    Dl_info info{};
    if (dladdr(&anchor, &info) == 0) return nullptr;
    return static_cast<const Header*>(info.dli_fbase);
}

// Class and data encoding come first: they fix how the rest of the header reads.
std::string OtherMachine(const Header& module, const Header& program) {
    struct Field {
        const char* name;
        unsigned module, program;
    };
    const Field fields[] = {
        {"class", module.e_ident[EI_CLASS], program.e_ident[EI_CLASS]},
        {"data encoding", module.e_ident[EI_DATA], program.e_ident[EI_DATA]},
        {"machine", module.e_machine, program.e_machine},
    };
    for (const Field& field : fields) {
        if (field.module != field.program) {
            return "is built for another kind of machine (ELF " + std::string(field.name) + " " + Number(field.module) +
                   ", this program's " + Number(field.program) + ")";
        }
    }
    return {};
}

std::string CutShort(const std::string& what, std::uint64_t end, std::uint64_t size) {
    return "is cut short: " + what + " need " + Number(end) + " bytes, the file has " + Number(size);
}

// Why the loader cannot lay the loadable segments out as they say, in words; empty when it can. The
// loader trusts them: overlapping ones end the run inside it, one reaching past the top of memory
// with SIGSEGV.
std::string LayoutProblem(const std::vector<Segment>& segments) {
    const std::string damaged = "has damaged program headers: ";
    std::uint64_t previousEnd = 0;
    for (const Segment& segment : segments) {
        if (segment.p_type != PT_LOAD) continue;
        if (segment.p_memsz > kLast - segment.p_vaddr)
            return damaged + "a loadable segment reaches past the top of memory (at " + Address(segment.p_vaddr) +
                   ", " + Number(segment.p_memsz) + " bytes)";
        if (segment.p_filesz > segment.p_memsz)
            return damaged + "a loadable segment holds more of the file than of memory (" + Number(segment.p_filesz) +
                   " bytes into " + Number(segment.p_memsz) + ")";
        if (segment.p_align > 1 && segment.p_offset % segment.p_align != segment.p_vaddr % segment.p_align)
            return damaged + "a loadable segment is out of step with its place in the file (at " +
                   Address(segment.p_vaddr) + ", from " + Address(segment.p_offset) + ", aligned to " +
                   Address(segment.p_align) + ")";
        if (segment.p_vaddr < previousEnd)
            return damaged + "loadable segments overlap or are out of order (one at " + Address(segment.p_vaddr) +
                   " starts before the one ahead of it ends, at " + Address(previousEnd) + ")";
        previousEnd = segment.p_vaddr + segment.p_memsz;
    }
    return {};
}

// Where a loaded address lies in the file, by the loadable segment that holds it.
std::optional<std::uint64_t> FileOffsetOf(std::uint64_t address, const std::vector<Segment>& segments) {
    for (const Segment& segment : segments) {
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz)
            return segment.p_offset + (address - segment.p_vaddr);
    }
    return std::nullopt;
}

const Segment* DynamicSegment(const std::vector<Segment>& segments) {
    const auto dynamic =
        std::find_if(segments.begin(), segments.end(), [](const Segment& s) { return s.p_type == PT_DYNAMIC; });
    return dynamic == segments.end() ? nullptr : &*dynamic;
}

// The loader reads the dynamic section at its address, this check at its place in the file: where
// those are not the same bytes, the loader follows whatever it finds there, to SIGSEGV.
std::string DynamicSectionProblem(const std::vector<Segment>& segments) {
    const Segment* dynamic = DynamicSegment(segments);
    if (dynamic == nullptr || FileOffsetOf(dynamic->p_vaddr, segments) == dynamic->p_offset) return {};
    return "has damaged program headers: its dynamic section at " + Address(dynamic->p_vaddr) +
           " is not what the file holds at " + Address(dynamic->p_offset);
}

// The names of the libraries the module needs, from its dynamic section; nullopt when that section
// is damaged.
std::optional<std::vector<std::string>> NeededLibraries(std::string_view image, const std::vector<Segment>& segments) {
    const Segment* dynamic = DynamicSegment(segments);
    if (dynamic == nullptr) return std::vector<std::string>{};
    const std::uint64_t dynamicEnd = EndOf(dynamic->p_offset, dynamic->p_filesz);
    if (dynamicEnd > image.size()) return std::nullopt;
    std::uint64_t stringsAddress = 0;
    std::uint64_t stringsSize = 0;
    std::vector<std::uint64_t> needed;
    for (std::uint64_t at = dynamic->p_offset; at + sizeof(DynamicEntry) <= dynamicEnd; at += sizeof(DynamicEntry)) {
        const DynamicEntry entry = *ReadAt<DynamicEntry>(image, at);
        if (entry.d_tag == DT_NULL) break;
        if (entry.d_tag == DT_STRTAB) stringsAddress = entry.d_un.d_ptr;
        if (entry.d_tag == DT_STRSZ) stringsSize = entry.d_un.d_val;
        if (entry.d_tag == DT_NEEDED) needed.push_back(entry.d_un.d_val);
    }
    if (needed.empty()) return std::vector<std::string>{};
    const std::optional<std::uint64_t> stringsOffset = FileOffsetOf(stringsAddress, segments);
    if (!stringsOffset || EndOf(*stringsOffset, stringsSize) > image.size()) return std::nullopt;
    const std::string_view strings = image.substr(*stringsOffset, stringsSize);
    std::vector<std::string> names;
    for (const std::uint64_t offset : needed) {
        const std::size_t end = offset < strings.size() ? strings.find('\0', offset) : std::string_view::npos;
        if (end == std::string_view::npos) return std::nullopt;
        names.emplace_back(strings.substr(offset, end - offset));
    }
    return names;
}

bool ProgramHas(const std::string& library) {
    void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
}

std::string MissingRuntime(std::string_view image, const std::vector<Segment>& segments) {
    const std::optional<std::vector<std::string>> needed = NeededLibraries(image, segments);
    if (!needed) return "has a damaged dynamic section";
    for (const std::string& library : *needed) {
        for (const EarlyRuntime& runtime : kEarlyRuntimes) {
            if (library.starts_with(runtime.soname) && !ProgramHas(library))
                return "needs " + library + ", " + runtime.what + ", which this program was built without";
        }
    }
    return {};
}

}  // namespace

std::string WhyNotLoadable(std::string_view image) {
    const std::optional<Header> header = ReadAt<Header>(image, 0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0) return "is not an ELF file";
    const Header* program = ProgramHeader();
    if (program == nullptr) return "cannot be checked: the program's own ELF header is not found";
    if (std::string other = OtherMachine(*header, *program); !other.empty()) return other;
    if (header->e_type != ET_DYN) return "is not a shared library (ELF type " + Number(header->e_type) + ")";
    if (header->e_phentsize != sizeof(Segment)) return "has a damaged ELF header";
    const std::uint64_t tableEnd = EndOf(header->e_phoff, std::uint64_t{header->e_phnum} * sizeof(Segment));
    if (tableEnd > image.size()) return CutShort("its program headers", tableEnd, image.size());
    std::vector<Segment> segments(header->e_phnum);
    for (std::size_t index = 0; index < segments.size(); ++index)
        segments[index] = *ReadAt<Segment>(image, header->e_phoff + index * sizeof(Segment));
    std::uint64_t loadEnd = 0;
    for (const Segment& segment : segments)
        if (segment.p_type == PT_LOAD) loadEnd = std::max(loadEnd, EndOf(segment.p_offset, segment.p_filesz));
    if (loadEnd > image.size()) return CutShort("its loadable segments", loadEnd, image.size());
    for (auto problem : {LayoutProblem, DynamicSectionProblem})
        if (std::string why = problem(segments); !why.empty()) return why;
    return MissingRuntime(image, segments);
}

}  // namespace fw::sound_module
