#include "resgen/Generator.h"
#include "resgen/audio/OutputFile.h"
#include "resgen/texts/HelpTextCatalog.h"

namespace resgen {

bool WriteHelpTexts(const std::filesystem::path& folder) {
    bool written = true;
    for (const HelpText& text : HelpTexts()) {
        written = WriteFileBytes(folder / text.fileName, text.body) && written;
    }
    return written;
}

}  // namespace resgen
