/*
 * Writes a byte string to a file, replacing any file already there.
 */
#include "resgen/audio/OutputFile.h"

#include <cstdio>
#include <fstream>

namespace resgen {

bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failure to flush the last bytes counts as a failure too.
    if (!out) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace resgen
