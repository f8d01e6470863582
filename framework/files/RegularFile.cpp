/*
 * Opens a file for reading in stages. CheckEntry looks with stat at what the path leads to before
 * anything is opened, the open never blocks, and fstat on the descriptor confirms the file is
 * still regular before its identity, with its size, is kept. ReadAll and ReadStart then read from
 * that descriptor and record in problem_ why they give nothing, while a missing file leaves the
 * problem empty. KindOfEntry turns a mode into the words these problems use.
 */
#include "framework/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace fw {
namespace {

// The default argument reads errno at the call, so this must run before anything else can change
// errno.
std::string ErrorText(int error = errno) { return std::error_code(error, std::generic_category()).message(); }

std::string TooLarge(std::uint64_t maxBytes) { return "is larger than " + std::to_string(maxBytes) + " bytes"; }

// lstat does not follow the link, so this tells a link that leads nowhere from nothing at all.
bool IsLink(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace

std::string KindOfEntry(unsigned mode) {
    switch (mode & S_IFMT) {
        case S_IFREG: return "a regular file";
        case S_IFDIR: return "a folder";
        case S_IFIFO: return "a FIFO";
        case S_IFCHR:
        case S_IFBLK: return "a device";
        case S_IFSOCK: return "a socket";
        case S_IFLNK: return "a symbolic link";
        default: return "an unknown kind of entry";
    }
}

EntryCheck CheckEntry(const std::filesystem::path& path, unsigned kind) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        const int error = errno;
        // stat follows links, so ENOENT where lstat still finds a link means the link leads
        // nowhere.
        if (error == ENOENT && IsLink(path))
            return {false, kind == S_IFDIR ? "is a link to a missing folder" : "is a link to a missing file"};
        // ENOTDIR means a component on the way is not a folder, so nothing can stand at the path.
        if (error == ENOENT || error == ENOTDIR) return {true, {}};
        return {false, "cannot be opened: " + ErrorText(error)};
    }
    if ((status.st_mode & S_IFMT) != kind)
        return {false, "is " + KindOfEntry(status.st_mode) + ", not " + KindOfEntry(kind)};
    // A folder is wanted for its files, which only its search right reaches.
    if (kind == S_IFDIR && ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) != 0)
        return {false, "cannot be opened: " + ErrorText()};
    // Neither missing nor a problem: the entry is of the wanted kind.
    return {};
}

RegularFile::RegularFile(const std::filesystem::path& path) {
    const EntryCheck entry = CheckEntry(path, S_IFREG);
    if (entry.missing || !entry.problem.empty()) {
        missing_ = entry.missing;
        problem_ = entry.problem;
        return;
    }
    // Without blocking, in case something else has taken the file's place since the check.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        problem_ = "cannot be opened: " + ErrorText();
        return;
    }
    struct stat opened {};
    // The check above was on the path; this one is on what was actually opened.
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        problem_ = "is no longer a regular file";
        return;
    }
    descriptor_ = descriptor;
    identity_ = IdentityOf(opened);
}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool RegularFile::Fits(std::uint64_t maxBytes) {
    // The size recorded at the open decides; growth after that is caught by ReadAll.
    if (identity_.size <= maxBytes) return true;
    problem_ = TooLarge(maxBytes);
    return false;
}

std::optional<std::string> RegularFile::ReadAll(std::uint64_t maxBytes) {
    if (!IsOpen() || !Fits(maxBytes)) return std::nullopt;
    std::string content;
    // Reserving the size known from the open avoids regrowing the string for a file that has not
    // changed.
    content.reserve(static_cast<std::size_t>(identity_.size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem_ = "cannot be read: " + ErrorText();
            return std::nullopt;
        }
        if (got == 0) return content;
        // With maxBytes 100 and a file of 90 bytes at the open that has grown to 120, the read
        // that would pass 100 ends with the same problem as a file too large from the start.
        if (content.size() + static_cast<std::uint64_t>(got) > maxBytes) {  // it grew since the open
            problem_ = TooLarge(maxBytes);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> RegularFile::ReadStart(std::size_t count) {
    if (!IsOpen()) return std::nullopt;
    std::string start(count, '\0');
    std::size_t have = 0;
    while (have < count) {
        // pread leaves the descriptor's offset alone, so a later ReadAll still starts where it
        // stood.
        const ssize_t got = ::pread(descriptor_, start.data() + have, count - have, static_cast<off_t>(have));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem_ = "cannot be read: " + ErrorText();
            return std::nullopt;
        }
        // A file shorter than count ends the loop early, and the string is cut down to what was
        // read.
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    start.resize(have);
    return start;
}

}  // namespace fw
