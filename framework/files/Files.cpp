/*
 * Carries out the operations on FolderItem and the streams. Reads go through RegularFile, which
 * checks the entry's kind and size before any byte is read. The whole content is then held by a
 * TextInputStream or BinaryStream, which only moves a position over it. Writes collect in a
 * TextOutputStream and go to ReplaceFileWhole on Close, after CreateTextFile has made the parent
 * folder and refused a target that is not a regular file. The settings folder, the executable and
 * the resources folder come from seams, the environment and the executable path resolved before
 * main.
 */
#include "framework/files/Files.h"

#include <sys/stat.h>

#include <QStringDecoder>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "framework/files/FileReplacement.h"
#include "framework/files/RegularFile.h"
#include "framework/run/Seams.h"
#include "framework/run/Warning.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// The whole file, or nothing when it is missing, not a regular file, unreadable or too large.
std::optional<std::string> readWhole(const fs::path& path, std::uint64_t maxBytes) {
    return RegularFile(path).ReadAll(maxBytes);
}

// Why the text cannot be shown as it is; empty when it can.
std::string TextProblem(const std::string& text) {
    if (text.empty()) return "is empty";
    if (text.find('\0') != std::string::npos) return "is broken: it holds NUL bytes";
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);  // a letter cut at the end is an error
    const QString decoded =
        utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));  // finds the errors
    return utf8.hasError() ? "is broken: it is not UTF-8 text" : "";
}

// An absolute path from the environment, or nullptr.
const char* absolutePathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A relative value such as "config" is ignored as if it were unset.
    return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string TextInputStream::ReadLine() {
    // When no '\n' remains, npos is clamped to the size, so the last line needs no ending; for
    // "ab\r\ncd" the first call takes "ab\r" up to index 3, moves to 4 and drops the '\r', the
    // second takes "cd" and leaves position at 6.
    const std::size_t end = std::min(content_.find('\n', position_), content_.size());
    std::string line = content_.substr(position_, std::min(end - position_, kMaxLineLength));
    // Moving past end even when the line was cut is what skips the rest of an over-long line.
    position_ = end < content_.size() ? end + 1 : end;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string TextInputStream::ReadAll() {
    std::string rest = content_.substr(position_);
    position_ = content_.size();
    return rest;
}

bool TextOutputStream::Close() {
    // The flag is set before writing, so a later call writes nothing and returns true.
    if (closed_) return true;
    closed_ = true;
    const std::string failure = ReplaceFileWhole(path_, pending_);
    if (!failure.empty()) Warn(path_.string(), failure);
    return failure.empty();
}

std::string BinaryStream::Read(std::size_t count) {
    // substr clamps count to what is left and the position advances by the bytes returned, so
    // reading near the end gives fewer bytes or none.
    std::string bytes = content_.substr(position_, count);
    position_ += bytes.size();
    return bytes;
}

FolderItem FolderItem::Parent() const {
    // The root, whose parent is itself, and a bare relative name without a parent both give none.
    if (!valid_ || !path_.has_parent_path() || path_.parent_path() == path_) return {};
    return FolderItem(path_.parent_path());
}

FolderItem FolderItem::Child(const std::string& name) const {
    if (!valid_ || name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return {};
    return FolderItem(path_ / name);
}

bool FolderItem::Exists() const {
    std::error_code error;
    return valid_ && fs::exists(path_, error);
}

bool FolderItem::IsFolder() const {
    std::error_code error;
    return valid_ && fs::is_directory(path_, error);
}

std::uint64_t FolderItem::Length() const {
    std::error_code error;
    // file_size reports failure through the error code, so a missing entry or a folder gives 0
    // rather than its error value.
    const auto size = valid_ ? fs::file_size(path_, error) : 0;
    return error ? 0 : size;
}

std::shared_ptr<TextInputStream> FolderItem::OpenAsTextFile(std::uint64_t maxBytes) const {
    if (!valid_) return nullptr;
    auto content = readWhole(path_, maxBytes);
    return content ? std::make_shared<TextInputStream>(std::move(*content)) : nullptr;
}

std::shared_ptr<TextInputStream> FolderItem::OpenAsUtf8TextFile(std::uint64_t maxBytes) const {
    if (!valid_) return nullptr;
    RegularFile file(path_);
    std::optional<std::string> content = file.ReadAll(maxBytes);
    // A missing file leaves Problem empty, so it falls through to a null result without a warning.
    const std::string problem = content ? TextProblem(*content) : file.Problem();
    if (!problem.empty()) {
        Warn(path_.string(), problem);
        return nullptr;
    }
    return content ? std::make_shared<TextInputStream>(std::move(*content)) : nullptr;
}

std::shared_ptr<BinaryStream> FolderItem::OpenAsBinaryFile(std::uint64_t maxBytes) const {
    if (!valid_) return nullptr;
    auto content = readWhole(path_, maxBytes);
    return content ? std::make_shared<BinaryStream>(std::move(*content)) : nullptr;
}

std::shared_ptr<TextOutputStream> FolderItem::CreateTextFile() const {
    if (!valid_) return nullptr;
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    if (error) {
        Warn(path_.parent_path().string(), "the folder could not be made: " + error.message());
        return nullptr;
    }
    // A folder, FIFO or device at the path is reported here, before anything is written.
    if (const std::string refusal = ResolveWriteTarget(path_).refusal; !refusal.empty()) {
        Warn(path_.string(), refusal);
        return nullptr;
    }
    return std::make_shared<TextOutputStream>(path_);
}

Picture FolderItem::OpenAsPicture() const { return valid_ ? Picture::FromFile(path_.string()) : Picture(); }
Sound FolderItem::OpenAsSound() const { return valid_ ? Sound::FromFile(path_.string()) : Sound(); }

namespace {

// The settings folder, or none and why.
std::pair<FolderItem, std::string> PreferencesOrWhyNone() {
    // A folder from the seams comes ahead of any environment variable.
    if (auto folder = seams::PreferencesFolder()) return {FolderItem(*folder), ""};
    if (const char* config = absolutePathFromEnvironment("XDG_CONFIG_HOME")) return {FolderItem(config), ""};
    // Never the root's /.config for want of a home folder.
    const char* home = absolutePathFromEnvironment("HOME");
    if (!home) return {FolderItem(), "neither XDG_CONFIG_HOME nor HOME names one"};
    std::error_code error;
    // For HOME=/home/u, a folder, this gives /home/u/.config, whether or not .config exists yet.
    if (fs::is_directory(home, error)) return {FolderItem(fs::path(home) / ".config"), ""};
    return {FolderItem(), "HOME names " + std::string(home) + ", which " +
                              (fs::exists(home, error) ? "is not a folder" : "is missing")};
}

}  // namespace

FolderItem SpecialFolder::Preferences() { return PreferencesOrWhyNone().first; }
std::string SpecialFolder::WhyNoPreferences() { return PreferencesOrWhyNone().second; }

namespace {

// Resolved once, before main: once a package upgrade has replaced the executable, /proc/self/exe
// names a deleted file, and the resources beside it would be lost for the rest of the run.
const std::optional<fs::path> executableAtStart = [] {
    std::error_code error;
    // canonical follows every link, so the stored path names the real file rather than the /proc
    // entry.
    fs::path executable = fs::canonical("/proc/self/exe", error);
    return error ? std::nullopt : std::optional(std::move(executable));
}();

}  // namespace

FolderItem ExecutableFile() {
    // An install folder from the seams stands in for the running executable, at bin/matchgame
    // beneath it.
    if (auto folder = seams::InstallFolder()) return FolderItem(*folder / "bin" / "matchgame");
    return executableAtStart ? FolderItem(*executableAtStart) : FolderItem();
}

std::filesystem::path ModulesPath() {
    // For /opt/app/bin/prog this is /opt/app/modules.
    return executableAtStart ? executableAtStart->parent_path().parent_path() / "modules" : fs::path();
}

std::filesystem::path ApplicationBundleResourcesPath() {
    const FolderItem executable = ExecutableFile();
    // Two levels up and then Resources: /opt/app/bin/prog gives /opt/app/Resources.
    return executable.IsNull() ? fs::path() : executable.Path().parent_path().parent_path() / "Resources";
}

std::string WhyNoApplicationBundleResources() {
    const fs::path path = ApplicationBundleResourcesPath();
    // An unknown executable is reported like a missing folder; otherwise CheckEntry also demands
    // the folder's search right.
    const EntryCheck entry = path.empty() ? EntryCheck{true, {}} : CheckEntry(path, S_IFDIR);
    return entry.missing ? "is missing" : entry.problem;
}

FolderItem GetApplicationBundleResources() {
    return WhyNoApplicationBundleResources().empty() ? FolderItem(ApplicationBundleResourcesPath()) : FolderItem();
}

}  // namespace fw
