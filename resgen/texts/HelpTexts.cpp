/*
 * Writes each help text named by MATCHGAME_HELP_TEXTS into the folder through WriteCatalogueFile,
 * attempting every file even after one fails, and returns false if any write failed.
 */
#include "assets/Catalogue.h"
#include "resgen/Generator.h"
#include "resgen/audio/OutputFile.h"
#include "resgen/texts/HelpTextCatalog.h"

namespace resgen {

bool WriteHelpTexts(const std::filesystem::path& folder) {
    const auto body = [](const HelpText& text) { return text.body; };
    bool written = true;
#define RESGEN_WRITE_HELP_TEXT(name, extension) \
    written = WriteCatalogueFile(folder, HelpTexts(), #name, extension, body) && written;
    MATCHGAME_HELP_TEXTS(RESGEN_WRITE_HELP_TEXT)
#undef RESGEN_WRITE_HELP_TEXT
    return written;
}

}  // namespace resgen
