#include "framework/audio/ModuleImage.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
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

// Whether the loader finds memory of the module all the way through that range: inside one loadable
// segment, whose memory the loader maps to the end of its last page.
bool LoadedThrough(std::uint64_t address, std::uint64_t size, const std::vector<Segment>& segments) {
    static const std::uint64_t page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    return std::any_of(segments.begin(), segments.end(), [&](const Segment& segment) {
        const std::uint64_t end = segment.p_vaddr + segment.p_memsz;  // within 64 bits: LayoutProblem
        const std::uint64_t mappedEnd = end > kLast - (page - 1) ? kLast : (end + page - 1) / page * page;
        return segment.p_type == PT_LOAD && address >= segment.p_vaddr && EndOf(address, size) <= mappedEnd;
    });
}

// The loader takes the last dynamic section the program headers name; this check reads the first.
std::string DynamicSectionsProblem(const std::vector<Segment>& segments) {
    const auto count =
        std::count_if(segments.begin(), segments.end(), [](const Segment& s) { return s.p_type == PT_DYNAMIC; });
    if (count <= 1) return {};
    return "has damaged program headers: " + Number(static_cast<std::uint64_t>(count)) +
           " dynamic sections, where a library has one";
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

// After relocating, the loader makes the relocated data read-only, pages it has mapped or not: an
// unmapped one fails the load half done and ends the run later. The module's own data, which it
// writes as it runs, lies after that part, so writable memory of the module follows it.
std::string ReadOnlyAfterRelocationProblem(const std::vector<Segment>& segments) {
    for (const Segment& relro : segments) {
        if (relro.p_type != PT_GNU_RELRO) continue;
        const std::string what = "has damaged program headers: the part made read-only after relocation (at " +
                                 Address(relro.p_vaddr) + ", " + Number(relro.p_memsz) + " bytes) ";
        if (!LoadedThrough(relro.p_vaddr, relro.p_memsz, segments)) return what + "is not inside one loadable segment";
        const std::uint64_t end = EndOf(relro.p_vaddr, relro.p_memsz);
        if (std::none_of(segments.begin(), segments.end(), [end](const Segment& s) {
                return s.p_type == PT_LOAD && (s.p_flags & PF_W) != 0 && s.p_vaddr + s.p_memsz > end;
            }))
            return what + "reaches the end of its writable memory, over the data it writes as it runs";
    }
    return {};
}

// The dynamic section's entries by tag, the last of each as the loader takes them, and the names of
// the libraries needed as offsets into the string table.
struct DynamicEntries {
    std::map<std::int64_t, std::uint64_t> values;
    std::vector<std::uint64_t> needed;

    std::optional<std::uint64_t> Value(std::int64_t tag) const {
        const auto entry = values.find(tag);
        return entry == values.end() ? std::nullopt : std::optional(entry->second);
    }
};

// Nullopt when the section is cut short or has no end, which the loader would read on past.
std::optional<DynamicEntries> ReadDynamicEntries(std::string_view image, const Segment& dynamic) {
    const std::uint64_t dynamicEnd = EndOf(dynamic.p_offset, dynamic.p_filesz);
    if (dynamicEnd > image.size()) return std::nullopt;
    DynamicEntries entries;
    for (std::uint64_t at = dynamic.p_offset; at + sizeof(DynamicEntry) <= dynamicEnd; at += sizeof(DynamicEntry)) {
        const DynamicEntry entry = *ReadAt<DynamicEntry>(image, at);
        if (entry.d_tag == DT_NULL) return entries;
        entries.values[entry.d_tag] = entry.d_un.d_val;
        if (entry.d_tag == DT_NEEDED) entries.needed.push_back(entry.d_un.d_val);
    }
    return std::nullopt;
}

// The entries that give the address of a table the loader reads, with the entry that gives its size.
constexpr std::int64_t kNoSize = DT_NULL;
struct AddressEntry {
    std::int64_t tag;
    std::int64_t sizeTag;
    const char* what;
};
constexpr AddressEntry kAddressEntries[] = {
    {DT_STRTAB, DT_STRSZ, "string table"},
    {DT_SYMTAB, kNoSize, "symbol table"},
    {DT_HASH, kNoSize, "hash table"},
    {DT_GNU_HASH, kNoSize, "GNU hash table"},
    {DT_RELA, DT_RELASZ, "relocations"},
    {DT_REL, DT_RELSZ, "relocations"},
    {DT_RELR, DT_RELRSZ, "relative relocations"},
    {DT_JMPREL, DT_PLTRELSZ, "function relocations"},
    {DT_PLTGOT, kNoSize, "global offset table"},
    {DT_INIT, kNoSize, "initialiser"},
    {DT_FINI, kNoSize, "finaliser"},
    {DT_PREINIT_ARRAY, DT_PREINIT_ARRAYSZ, "first initialisers"},
    {DT_INIT_ARRAY, DT_INIT_ARRAYSZ, "initialisers"},
    {DT_FINI_ARRAY, DT_FINI_ARRAYSZ, "finalisers"},
    {DT_VERSYM, kNoSize, "symbol versions"},
    {DT_VERDEF, kNoSize, "version definitions"},
    {DT_VERNEED, kNoSize, "versions needed"},
};

// The loader follows each of those addresses: one outside the module's memory ends the run inside it.
std::string TableProblem(const DynamicEntries& entries, const std::vector<Segment>& segments) {
    for (const AddressEntry& table : kAddressEntries) {
        const std::optional<std::uint64_t> address = entries.Value(table.tag);
        if (!address) continue;
        const std::optional<std::uint64_t> size =
            table.sizeTag != kNoSize ? entries.Value(table.sizeTag) : std::nullopt;
        const std::uint64_t bytes = size.value_or(1);
        if (!LoadedThrough(*address, bytes, segments))
            return "has a damaged dynamic section: the module's memory does not hold its " + std::string(table.what) +
                   " (at " + Address(*address) + (size ? ", " + Number(bytes) + " bytes)" : ")");
    }
    return {};
}

// The names of the libraries the module needs; nullopt when the string table does not hold them.
std::optional<std::vector<std::string>> NeededLibraries(std::string_view image, const DynamicEntries& entries,
                                                        const std::vector<Segment>& segments) {
    if (entries.needed.empty()) return std::vector<std::string>{};
    const std::uint64_t stringsSize = entries.Value(DT_STRSZ).value_or(0);
    const std::optional<std::uint64_t> stringsOffset = FileOffsetOf(entries.Value(DT_STRTAB).value_or(0), segments);
    if (!stringsOffset || EndOf(*stringsOffset, stringsSize) > image.size()) return std::nullopt;
    const std::string_view strings = image.substr(*stringsOffset, stringsSize);
    std::vector<std::string> names;
    for (const std::uint64_t offset : entries.needed) {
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

std::string MissingRuntime(const std::vector<std::string>& needed) {
    for (const std::string& library : needed) {
        for (const EarlyRuntime& runtime : kEarlyRuntimes) {
            if (library.starts_with(runtime.soname) && !ProgramHas(library))
                return "needs " + library + ", " + runtime.what + ", which this program was built without";
        }
    }
    return {};
}

// What the loader reads through the dynamic section: its tables, and the libraries it needs.
std::string DynamicEntriesProblem(std::string_view image, const std::vector<Segment>& segments) {
    const Segment* dynamic = DynamicSegment(segments);
    if (dynamic == nullptr) return {};
    const std::optional<DynamicEntries> entries = ReadDynamicEntries(image, *dynamic);
    if (!entries) return "has a damaged dynamic section";
    if (std::string why = TableProblem(*entries, segments); !why.empty()) return why;
    const std::optional<std::vector<std::string>> needed = NeededLibraries(image, *entries, segments);
    if (!needed) return "has a damaged dynamic section";
    return MissingRuntime(*needed);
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
    for (auto problem : {LayoutProblem, DynamicSectionsProblem, DynamicSectionProblem, ReadOnlyAfterRelocationProblem})
        if (std::string why = problem(segments); !why.empty()) return why;
    return DynamicEntriesProblem(image, segments);
}

}  // namespace fw::sound_module
