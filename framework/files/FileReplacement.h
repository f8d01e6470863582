#pragma once
// Replacing a file whole. The new content goes to a temporary file beside the old one; every write
// and the flush to the disk are checked before it takes the old file's place, so a full disk or a
// failing device leaves the old file as it was. A link is written through only onto a regular
// file, and nothing but a regular file (or nothing at all) is ever replaced.
#include <filesystem>
#include <string>
#include <string_view>

namespace fw {

// The regular file that a write to path replaces (path itself, or where the links there lead),
// or, when there is none, why: a folder, a FIFO, a device, a link to nothing.
struct WriteTarget {
    std::filesystem::path file;
    std::string refusal;
};
WriteTarget ResolveWriteTarget(const std::filesystem::path& path);

// Empty on success; otherwise why the file was not replaced, and it is then untouched. Before it
// writes, it removes what writers killed before their rename left beside the file.
std::string ReplaceFileWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace fw
