// What a module file must be before it is mapped, on copies of this build's own sound module
// damaged one way at a time.
#include "framework/audio/ModuleImage.h"
#include "support/module_file.h"

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace fixtures::module_file;

// The largest 64-bit value, so that an offset placed just below it overflows once a size is added.
// The expected refusals below name 18446744073709551615, this value, as the bytes needed, rather
// than a sum that wrapped round.
constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();

// The first two loadable segments trade places in the table.
void SwapFirstLoadables(std::string& image) {
    // SegmentAt gives where in the image a program header entry lies, so the swap moves whole
    // table entries and leaves the segments' bytes where they were.
    const std::size_t first = SegmentAt(image, PT_LOAD, 0);
    const std::size_t second = SegmentAt(image, PT_LOAD, 1);
    // Exactly sizeof(Segment) bytes trade places, so every other entry and the header's count stay
    // as built.
    std::swap_ranges(image.begin() + first, image.begin() + first + sizeof(Segment), image.begin() + second);
}

// The module then needs the library "to" in place of "from", a name no shorter.
void RenameNeeded(std::string& image, const std::string& from, const std::string& to) {
    // Searching for the name with its terminating NUL matches only a whole name, not the start of
    // a longer one.
    const std::size_t at = image.find(from + '\0');
    ASSERT_NE(at, std::string::npos) << from;
    // The shorter name is padded with NULs to the old length, so the file keeps its size and every
    // later string keeps its offset. For example, "libstdc++.so.6" (14 characters) becomes
    // "libasan.so.8" (12 characters) followed by two NULs.
    image.replace(at, from.size(), to + std::string(from.size() - to.size(), '\0'));
}

#ifdef __SANITIZE_ADDRESS__
// A program built with the address sanitizer already has libasan loaded, so a module needing it
// must load, which an empty reason expects.
constexpr const char* kWithoutAddressSanitizer = "";  // this program carries that runtime itself
#else
// Only the start of this text is compared, so the whole sentence must begin the loader's answer.
constexpr const char* kWithoutAddressSanitizer =
    "needs libasan.so.8, the address sanitizer's runtime, which this program was built without";
#endif

// Each case damages a fresh copy of the built module in one way and states how the check must
// answer.
struct ImageCase {
    std::string label;
    std::function<void(std::string&)> damage;
    // The answer is compared by prefix, so the part of a message that varies with the build, such
    // as addresses or this machine's ELF number, can be left out.
    std::string reason;  // the start of the answer; "": none, the module loads
};

TEST(ModuleImageTest, OnlyAWholeSharedLibraryOfThisMachineLoads) {
    const std::string built = BuiltModule();
    // The built module must exceed an ELF header, or the cases that cut it to 40 bytes or edit the
    // header would not test what they say.
    ASSERT_GT(built.size(), sizeof(Header));
    std::vector<ImageCase> cases = {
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
        {"the second loadable segment placed over the first", PlaceSecondLoadableOverTheFirst,
         "has damaged program headers: loadable segments overlap or are out of order (one at 0x"},
        {"the first two loadable segments listed the other way round", SwapFirstLoadables,
         "has damaged program headers: loadable segments overlap or are out of order (one at 0x0 starts before"},
        {"the first loadable segment a byte into the second",
         [](std::string& image) {
             // The second loadable segment's address, read before the edit, sets the first's size
             // relative to it.
             const Segment second = SegmentOf(image, PT_LOAD, 1);
             // The first segment's end becomes second.p_vaddr + 1, one byte inside the second,
             // which must be refused.
             EditLoadable(image, 0, [&](Segment& s) { s.p_memsz = second.p_vaddr - s.p_vaddr + 1; });
         },
         "has damaged program headers: loadable segments overlap or are out of order"},
        {"the first loadable segment ending where the second starts",
         [](std::string& image) {
             const Segment second = SegmentOf(image, PT_LOAD, 1);
             // Here the end equals the second's start exactly and the case expects acceptance, so
             // segment ends count as exclusive.
             EditLoadable(image, 0, [&](Segment& s) { s.p_memsz = second.p_vaddr - s.p_vaddr; });
         },
         ""},
        {"a loadable segment reaching past the top of memory", PlaceSecondLoadableAcrossTheTopOfMemory,
         "has damaged program headers: a loadable segment reaches past the top of memory (at 0xfffffffffff"},
        {"a loadable segment taking more of the file than it has memory",
         [](std::string& image) { EditLoadable(image, 0, [](Segment& s) { s.p_filesz = s.p_memsz + 1; }); },
         "has damaged program headers: a loadable segment holds more of the file than of memory"},
        {"a loadable segment out of step with its file offset",
         [](std::string& image) { EditLoadable(image, 1, [](Segment& s) { s.p_offset += 0x10; }); },
         "has damaged program headers: a loadable segment is out of step with its place in the file"},
        {"a loadable segment's address and offset whole alignments apart",
         [](std::string& image) { MoveLoadableToTheFileEnd(image, 1); }, ""},
        {"its dynamic section's address moved off its place in the file",
         [](std::string& image) { EditSegment(image, PT_DYNAMIC, [](Segment& s) { s.p_vaddr = 0x100; }); },
         "has damaged program headers: its dynamic section at 0x100 is not what the file holds at"},
        {"its dynamic section at an address nothing loads",
         [](std::string& image) { EditSegment(image, PT_DYNAMIC, [](Segment& s) { s.p_vaddr = 0x7fff00000000; }); },
         "has damaged program headers: its dynamic section at 0x7fff00000000 is not what the file holds at"},
        {"its string table nowhere it loads",
         [](std::string& image) { EditDynamic(image, DT_STRTAB, [](DynamicEntry& e) { e.d_un.d_ptr = kLast - 100; }); },
         "has a damaged dynamic section"},
        {"its string table too short for the names",
         [](std::string& image) { EditDynamic(image, DT_STRSZ, [](DynamicEntry& e) { e.d_un.d_val = 1; }); },
         "has a damaged dynamic section"},
        {"two dynamic sections", AddSecondDynamicSection,
         "has damaged program headers: 2 dynamic sections, where a library has one"},
        {"its part made read-only after relocation reaching over unmapped memory",
         ReadOnlyAfterRelocationOverUnmappedMemory,
         "has damaged program headers: the part made read-only after relocation (at 0x"},
        {"its part made read-only after relocation starting a page into the segment ahead",
         [](std::string& image) {
             // The part made read-only after relocation starts a page earlier, and its size grows
             // by a page, so its end stays where it was and only its start moves into the segment
             // ahead.
             EditSegment(image, PT_GNU_RELRO, [](Segment& s) {
                 s.p_vaddr -= 0x1000;
                 s.p_memsz += 0x1000;
             });
         },
         "has damaged program headers: the part made read-only after relocation (at 0x"},
        {"its part made read-only after relocation reaching over all its data", ReadOnlyAfterRelocationOverAllData,
         "has damaged program headers: the part made read-only after relocation (at 0x"},
        {"its dynamic section without an end",
         [](std::string& image) { EditDynamic(image, DT_NULL, [](DynamicEntry& e) { e.d_tag = DT_DEBUG; }); },
         "has a damaged dynamic section"},
        {"its relocations running past its memory",
         [](std::string& image) { EditDynamic(image, DT_RELASZ, [](DynamicEntry& e) { e.d_un.d_val = 1 << 30; }); },
         "has a damaged dynamic section: the module's memory does not hold its relocations (at 0x"},
        {"its initialisers running past its memory",
         [](std::string& image) {
             // 1 << 30 is a 1 GiB initialiser array, more than the module maps.
             EditDynamic(image, DT_INIT_ARRAYSZ, [](DynamicEntry& e) { e.d_un.d_val = 1 << 30; });
         },
         "has a damaged dynamic section: the module's memory does not hold its initialisers (at 0x"},
        {"needing the address sanitizer's runtime",
         [](std::string& image) { RenameNeeded(image, "libstdc++.so.6", "libasan.so.8"); }, kWithoutAddressSanitizer},
    };
    // Each table the loader follows the dynamic section to, at an address nothing loads.
    const std::pair<std::int64_t, std::string> tables[] = {
        {DT_SYMTAB, "symbol table"},
        {DT_GNU_HASH, "GNU hash table"},
        {DT_RELA, "relocations"},
        {DT_JMPREL, "function relocations"},
        {DT_PLTGOT, "global offset table"},
        {DT_INIT, "initialiser"},
        {DT_FINI, "finaliser"},
        {DT_INIT_ARRAY, "initialisers"},
        {DT_FINI_ARRAY, "finalisers"},
        {DT_VERSYM, "symbol versions"},
        {DT_VERNEED, "versions needed"},
    };
    // Each table gets a case built here. The tag is captured by value so that each lambda keeps
    // its own tag after the loop moves on.
    for (const auto& [tag, what] : tables) {
        cases.push_back(
            {"its " + what + " at an address nothing loads",
             [tag](std::string& image) { PlaceTableWhereNothingLoads(image, tag); },
             "has a damaged dynamic section: the module's memory does not hold its " + what + " (at 0x7ffff0000000"});
    }
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The copy is made per case, so damage never carries from one case into the next.
        std::string image = built;
        c.damage(image);
        // An empty answer means the image may be mapped. Anything else is the reason it may not.
        const std::string why = fw::sound_module::WhyNotLoadable(image);
        if (c.reason.empty())
            EXPECT_EQ(why, "");
        else
            EXPECT_TRUE(why.starts_with(c.reason)) << why;
    }
}

}  // namespace
