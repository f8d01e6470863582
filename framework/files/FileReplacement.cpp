#include "framework/files/FileReplacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <optional>
#include <system_error>

#include "framework/files/RegularFile.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

WriteTarget Refused(std::string reason) { return {{}, std::move(reason)}; }

WriteTarget FollowLink(const fs::path& link) {
    std::error_code error;
    const fs::path target = fs::canonical(link, error);
    if (error) {
        if (error.value() != ENOENT) return Refused("is a link that cannot be followed: " + error.message());
        return Refused("is a link to " + fs::read_symlink(link, error).string() + ", which does not exist");
    }
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) return Refused("is a link that cannot be followed: " + ErrorText(errno));
    if (!S_ISREG(status.st_mode))
        return Refused("is a link to " + target.string() + ", which is " + KindOfEntry(status.st_mode) +
                       ", not a regular file");
    return {target, {}};
}

// A temporary file beside a file is named "<file's name>.tmp-<process id>-<serial>".
constexpr char kTemporaryMark[] = ".tmp-";

// A number exactly as std::to_string writes it: digits only, no leading zero.
std::optional<unsigned long long> PlainNumber(std::string_view text) {
    unsigned long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    return value;
}

// The process that made the temporary file of that name, given the prefix of the file it was to
// replace; none for any other name.
std::optional<pid_t> WriterOf(std::string_view name, const std::string& prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !PlainNumber(name.substr(dash + 1))) return std::nullopt;
    const auto pid = PlainNumber(name.substr(0, dash));
    // A process id is a positive pid_t: kill() takes 0 and negative numbers for process groups.
    if (!pid || *pid == 0 || *pid > static_cast<unsigned long long>(INT_MAX)) return std::nullopt;
    return static_cast<pid_t>(*pid);
}

// Another user's process counts as running: it cannot be signalled, but it is there.
bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// A writer killed between making its temporary file and the rename leaves that file behind for
// good: the next write removes those of processes that no longer run. Only regular files of the
// exact name go, never a link, nor the file of a writer still at work.
void RemoveLeftovers(const fs::path& file) {
    const std::string prefix = file.filename().string() + kTemporaryMark;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        const auto writer = WriterOf(path.filename().string(), prefix);
        struct stat status {};
        if (writer && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ProcessGone(*writer))
            (void)::unlink(path.c_str());
    }
}

// An empty file beside file, to take its place later: with the old file's permissions, or the
// usual ones for a first file.
int CreateBeside(const fs::path& file, fs::path& temporary) {
    static std::atomic<unsigned> serial{0};
    struct stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = file;
        temporary += kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            if (replacing) (void)::fchmod(descriptor, old.st_mode & 07777);
            return descriptor;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// Every byte, then the flush to the disk; empty on success.
std::string WriteAndFlush(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return ErrorText(written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(descriptor) == 0 ? std::string() : ErrorText(errno);
}

}  // namespace

WriteTarget ResolveWriteTarget(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? WriteTarget{path, {}} : Refused("cannot be reached: " + ErrorText(errno));
    if (S_ISREG(status.st_mode)) return {path, {}};
    if (S_ISLNK(status.st_mode)) return FollowLink(path);
    if (S_ISDIR(status.st_mode)) return Refused("is a folder, not a file");
    return Refused("is " + KindOfEntry(status.st_mode) + ", not a regular file, and is left as it is");
}

std::string ReplaceFileWhole(const fs::path& path, std::string_view bytes) {
    const WriteTarget target = ResolveWriteTarget(path);
    if (!target.refusal.empty()) return target.refusal;
    RemoveLeftovers(target.file);
    fs::path temporary;
    const int descriptor = CreateBeside(target.file, temporary);
    if (descriptor < 0) return "could not be written (" + ErrorText(errno) + "); nothing was changed";
    std::string failure = WriteAndFlush(descriptor, bytes);
    if (::close(descriptor) != 0 && failure.empty()) failure = ErrorText(errno);
    if (failure.empty() && ::rename(temporary.c_str(), target.file.c_str()) != 0) failure = ErrorText(errno);
    if (failure.empty()) return {};
    ::unlink(temporary.c_str());
    return "could not be written (" + failure + "); nothing was changed";
}

}  // namespace fw
