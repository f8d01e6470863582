/*
 * Turns a stat result into a comparable identity, and stats a folder item's path, following links,
 * giving none for anything but a regular file.
 */
#include "framework/files/FileIdentity.h"

#include <sys/stat.h>

namespace fw {

FileIdentity IdentityOf(const struct stat& status) {
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    // The modification time is one nanosecond count: 12 s and 500 ns gives 12'000'000'500.
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * kNsPerSecond + status.st_mtim.tv_nsec};
}

std::optional<FileIdentity> RegularFileIdentity(const FolderItem& item) {
    struct stat status {};
    if (item.IsNull() || ::stat(item.Path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return IdentityOf(status);
}

}  // namespace fw
