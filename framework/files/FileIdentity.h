#pragma once
// What tells one version of a file from another: replacing, rewriting or touching a file gives it
// a new identity, so a caller can tell that a file it gave up on has not changed since.
#include <cstdint>
#include <optional>

#include "framework/files/Files.h"

struct stat;

namespace fw {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& status);

// The identity of the regular file at the item, links followed; nullopt when there is none there
// (missing, a folder, a FIFO, a device).
std::optional<FileIdentity> RegularFileIdentity(const FolderItem& item);

}  // namespace fw
