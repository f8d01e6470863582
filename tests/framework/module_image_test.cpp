// What a module file must be before it is mapped, on copies of this build's own sound module
// damaged one way at a time.
#include "framework/ModuleImage.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>

namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using DynamicEntry = ElfW(Dyn);

constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();

std::string BuiltModule() {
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

void EditHeader(std::string& image, const std::function<void(Header&)>& edit) { Edit<Header>(image, 0, edit); }

// Where the first program header of that type is.
std::size_t SegmentAt(std::string& image, unsigned type) {
    std::size_t found = 0;
    EditHeader(image, [&](Header& header) {
        for (std::size_t index = header.e_phnum; index-- > 0;) {
            const std::size_t at = header.e_phoff + index * sizeof(Segment);
            Edit<Segment>(image, at, [&](Segment& segment) { found = segment.p_type == type ? at : found; });
        }
    });
    return found;
}

void EditSegment(std::string& image, unsigned type, const std::function<void(Segment&)>& edit) {
    Edit<Segment>(image, SegmentAt(image, type), edit);
}

// Changes each entry of the dynamic section with that tag.
void EditDynamic(std::string& image, std::int64_t tag, const std::function<void(DynamicEntry&)>& edit) {
    EditSegment(image, PT_DYNAMIC, [&](Segment& dynamic) {
        for (std::size_t at = dynamic.p_offset; at < dynamic.p_offset + dynamic.p_filesz; at += sizeof(DynamicEntry))
            Edit<DynamicEntry>(image, at, [&](DynamicEntry& entry) {
                if (entry.d_tag == tag) edit(entry);
            });
    });
}

// The module then needs the library "to" in place of "from", a name no shorter.
void RenameNeeded(std::string& image, const std::string& from, const std::string& to) {
    const std::size_t at = image.find(from + '\0');
    ASSERT_NE(at, std::string::npos) << from;
    image.replace(at, from.size(), to + std::string(from.size() - to.size(), '\0'));
}

#ifdef __SANITIZE_ADDRESS__
constexpr const char* kWithoutAddressSanitizer = "";  // this program carries that runtime itself
#else
constexpr const char* kWithoutAddressSanitizer =
    "needs libasan.so.8, the address sanitizer's runtime, which this program was built without";
#endif

struct ImageCase {
    const char* label;
    std::function<void(std::string&)> damage;
    const char* reason;  // the start of the answer; "": none, the module loads
};

TEST(ModuleImageTest, OnlyAWholeSharedLibraryOfThisMachineLoads) {
    const std::string built = BuiltModule();
    ASSERT_GT(built.size(), sizeof(Header));
    const ImageCase cases[] = {
        {"as built", [](std::string&) {}, ""},
        {"shorter than an ELF header", [](std::string& image) { image.resize(40); }, "is not an ELF file"},
        {"not ELF", [](std::string& image) { image[1] = 'X'; }, "is not an ELF file"},
        {"32-bit", [](std::string& image) { image[EI_CLASS] = ELFCLASS32; },
         "is built for another kind of machine (ELF class 1, this program's 2)"},
        {"big-endian", [](std::string& image) { image[EI_DATA] = ELFDATA2MSB; },
         "is built for another kind of machine (ELF data encoding 2, this program's 1)"},
        {"for no machine", [](std::string& image) { EditHeader(image, [](Header& h) { h.e_machine = EM_NONE; }); },
         "is built for another kind of machine (ELF machine 0, this program's"},
        {"a program", [](std::string& image) { EditHeader(image, [](Header& h) { h.e_type = ET_EXEC; }); },
         "is not a shared library (ELF type 2)"},
        {"program headers of another size",
         [](std::string& image) { EditHeader(image, [](Header& h) { h.e_phentsize += 8; }); },
         "has a damaged ELF header"},
        {"cut inside its program headers", [](std::string& image) { image.resize(sizeof(Header) + 10); },
         "is cut short: its program headers need"},
        {"program headers placed past 64 bits",
         [](std::string& image) { EditHeader(image, [](Header& h) { h.e_phoff = kLast - 10; }); },
         "is cut short: its program headers need 18446744073709551615 bytes"},
        {"cut inside its code", [](std::string& image) { image.resize(20000); },
         "is cut short: its loadable segments need"},
        {"a loadable segment placed past the end",
         [](std::string& image) { EditSegment(image, PT_LOAD, [&](Segment& s) { s.p_offset = image.size(); }); },
         "is cut short: its loadable segments need"},
        {"a loadable segment reaching past 64 bits",
         [](std::string& image) { EditSegment(image, PT_LOAD, [](Segment& s) { s.p_offset = kLast - 100; }); },
         "is cut short: its loadable segments need 18446744073709551615 bytes"},
        {"its string table nowhere it loads",
         [](std::string& image) { EditDynamic(image, DT_STRTAB, [](DynamicEntry& e) { e.d_un.d_ptr = kLast - 100; }); },
         "has a damaged dynamic section"},
        {"its string table too short for the names",
         [](std::string& image) { EditDynamic(image, DT_STRSZ, [](DynamicEntry& e) { e.d_un.d_val = 1; }); },
         "has a damaged dynamic section"},
        {"needing the address sanitizer's runtime",
         [](std::string& image) { RenameNeeded(image, "libstdc++.so.6", "libasan.so.8"); }, kWithoutAddressSanitizer},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::string image = built;
        c.damage(image);
        const std::string why = fw::sound_module::WhyNotLoadable(image);
        if (*c.reason == '\0')
            EXPECT_EQ(why, "");
        else
            EXPECT_TRUE(why.starts_with(c.reason)) << why;
    }
}

}  // namespace
