#pragma once
// A file opened for reading only when it is a regular file: the kind is checked before the open,
// so a FIFO or a device in its place never blocks the program or wakes a device, and its size before
// anything is read, so a huge file costs nothing. Paths are used as the file system's own bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/files/FileIdentity.h"

namespace fw {

class RegularFile {
public:
    explicit RegularFile(const std::filesystem::path& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    // Nothing at the path; a link that leads nowhere is there, and a problem.
    bool Missing() const { return missing_; }
    // Why the file is not open or could not be read, for a warning; empty while all is well and
    // when the file is simply missing.
    const std::string& Problem() const { return problem_; }
    const FileIdentity& Identity() const { return identity_; }

    // False (with a problem) when the file is larger than maxBytes, by its size at the open.
    bool Fits(std::uint64_t maxBytes);
    // The whole content; nullopt (with a problem) when it is larger than maxBytes, which is known
    // before any of it is read, or a read fails.
    std::optional<std::string> ReadAll(std::uint64_t maxBytes);
    // Up to count bytes from the file's start, wherever reading stands; nullopt (with a problem)
    // when a read fails.
    std::optional<std::string> ReadStart(std::size_t count);
    // For a reader of the toolkit's; the file stays this object's to close.
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
    bool missing_ = false;
    std::string problem_;
    FileIdentity identity_;
};

// What a file-system entry is, in words: "a folder", "a FIFO", "a device", ...
std::string KindOfEntry(unsigned mode);

// What stands at a path, followed through links, against the kind wanted (S_IFREG, S_IFDIR):
// nothing at all, or why it will not do in words for a warning ("is a FIFO, not a folder", "is a
// link to a missing file", a folder whose files this process may not reach: "cannot be opened:
// Permission denied"); neither when it is of that kind.
struct EntryCheck {
    bool missing = false;
    std::string problem;
};
EntryCheck CheckEntry(const std::filesystem::path& path, unsigned kind);

}  // namespace fw
