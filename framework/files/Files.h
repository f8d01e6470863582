#pragma once
// Files and folders, and the streams that read and write them. Every operation that cannot be
// carried out answers "none": a null FolderItem, a null stream, no picture, an absent sound.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/audio/Sound.h"
#include "framework/ui/Picture.h"

namespace fw {

class TextInputStream {
public:
    explicit TextInputStream(std::string content) : content_(std::move(content)) {}
    // The next line without its ending ("\n" or "\r\n"); "" at the end. A line longer than
    // kMaxLineLength is cut there and the rest of it skipped.
    std::string ReadLine();
    std::string ReadAll();  // the rest, exactly as stored
    bool EndOfFile() const { return position_ >= content_.size(); }
    void Close() {}

    static constexpr std::size_t kMaxLineLength = 4096;

private:
    std::string content_;
    std::size_t position_ = 0;
};

// Replaces its file whole when closed: until then, and after a failed write, the old file stays.
// A link at the path is written through only onto a regular file.
class TextOutputStream {
public:
    explicit TextOutputStream(std::filesystem::path path) : path_(std::move(path)) {}
    void Write(const std::string& text) { pending_ += text; }
    // False, with one warning line on stderr, when the file could not be replaced.
    bool Close();

private:
    std::filesystem::path path_;
    std::string pending_;
    bool closed_ = false;
};

class BinaryStream {
public:
    explicit BinaryStream(std::string content) : content_(std::move(content)) {}
    std::uint64_t Length() const { return content_.size(); }
    std::string Read(std::size_t count);
    bool EndOfFile() const { return position_ >= content_.size(); }
    void Close() {}

private:
    std::string content_;
    std::size_t position_ = 0;
};

class FolderItem {
public:
    FolderItem() = default;  // none
    explicit FolderItem(std::filesystem::path path) : path_(std::move(path)), valid_(true) {}

    bool IsNull() const { return !valid_; }
    const std::filesystem::path& Path() const { return path_; }
    std::string Name() const { return path_.filename().string(); }
    FolderItem Parent() const;
    // The entry of a plain name inside this folder, existing or not; none for a name that would
    // leave the folder (empty, ".", "..", or containing '/').
    FolderItem Child(const std::string& name) const;
    bool Exists() const;
    bool IsFolder() const;
    std::uint64_t Length() const;  // 0 when missing

    // Files larger than the limit count as unreadable.
    std::shared_ptr<TextInputStream> OpenAsTextFile(std::uint64_t maxBytes = kDefaultReadLimit) const;
    // A text to be shown: none, with one warning saying why, unless the file is UTF-8 text without
    // NUL bytes, neither empty nor larger than the limit; none without a warning when it is missing.
    std::shared_ptr<TextInputStream> OpenAsUtf8TextFile(std::uint64_t maxBytes) const;
    std::shared_ptr<BinaryStream> OpenAsBinaryFile(std::uint64_t maxBytes = kDefaultReadLimit) const;
    // Makes the parent folder when missing. None, with one warning, where no regular file can be
    // written: a folder, a FIFO, a device, a link to anything else.
    std::shared_ptr<TextOutputStream> CreateTextFile() const;
    Picture OpenAsPicture() const;
    Sound OpenAsSound() const;

    static constexpr std::uint64_t kDefaultReadLimit = 64ull << 20;

private:
    std::filesystem::path path_;
    bool valid_ = false;
};

namespace SpecialFolder {
// The user's settings folder ($XDG_CONFIG_HOME, else ~/.config); none when neither names an
// absolute path, or the home folder does not exist.
FolderItem Preferences();
// Why Preferences answers none: which variable names no folder, or names a missing one.
std::string WhyNoPreferences();
}  // namespace SpecialFolder

// The folder "Resources" beside the executable's folder; none when it is not a folder.
FolderItem GetApplicationBundleResources();
// Why that answers none, in words for a warning ("is missing", "is a FIFO, not a folder"); empty
// when the folder is there.
std::string WhyNoApplicationBundleResources();
// Where that folder is looked for, whether it exists or not; empty when the executable is unknown.
std::filesystem::path ApplicationBundleResourcesPath();
// The running executable, resolved through links when the run started.
FolderItem ExecutableFile();
// The folder of the program's own modules, "modules" beside the running executable's folder (never
// the install folder a test sets); empty when the executable is unknown.
std::filesystem::path ModulesPath();

}  // namespace fw
