// Files: reading lines and bytes, safe child names, whole-file writes, and the special folders.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "framework/files/Files.h"
#include "framework/run/Seams.h"
#include "framework/run/Warning.h"
#include "support/child_process.h"
#include "support/environment.h"
#include "support/lines.h"

namespace {
// While not 0, every flush to the disk in this program fails with that error.
std::atomic<int> flushFailure{0};
}  // namespace

// Stands in for the system's flush to the disk, for every caller in the test program.
extern "C" int fsync(int descriptor) {
    // When a failure is armed, the call reports it the way the real one does, with -1 and the
    // error in errno, so the code under test sees an ordinary failed flush and can put that
    // error's text into its warning.
    if (const int error = flushFailure.load()) {
        errno = error;
        return -1;
    }
    // Otherwise the request goes straight to the kernel through syscall, because this definition
    // takes the place of the library's fsync and calling fsync here would call itself.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each test gets a fresh temporary folder as its root, and every path a test touches hangs off it.
class FilesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Resets the seams after each test, so that a folder set through SetPreferencesFolder or
    // SetInstallFolder in one test does not carry into the next.
    void TearDown() override { fw::seams::Reset(); }

    fs::path Root() const { return fs::path(dir_.path().toStdString()); }
    fw::FolderItem RootItem() const { return fw::FolderItem(Root()); }

    // Writes the bytes as they are, without the code under test, to set up what is on disk before
    // a test acts.
    static void WriteBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    // Reads a file back as raw bytes to check results; a missing file fails to open, so the two
    // iterators meet at once and the result is empty.
    static std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    QTemporaryDir dir_;
};

// Each case reads lines until end of file, capped at 10, so a stream that never reports its end
// fails the comparison instead of looping forever.
TEST(TextInputStreamTest, ReadLineSplitsOnEitherEnding) {
    const std::string longLine(fw::TextInputStream::kMaxLineLength + 100, 'x');
    // A line of exactly the limit, which must come back whole, so the limit itself is allowed.
    const std::string fullLine(fw::TextInputStream::kMaxLineLength, 'y');
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"LF", "one\ntwo\n", {"one", "two"}},
        {"CRLF", "one\r\ntwo\r\n", {"one", "two"}},
        {"no final newline", "one\ntwo", {"one", "two"}},
        {"mixed endings and empty lines", "a\r\n\nb\n\r\nc", {"a", "", "b", "", "c"}},
        {"empty content", "", {}},
        {"a CR inside a line stays", "a\rb\n", {"a\rb"}},
        {"too long: cut, rest skipped", longLine + "\r\nnext\n", {longLine.substr(0, fullLine.size()), "next"}},
        {"exactly the limit", fullLine + "\r\nnext", {fullLine, "next"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::TextInputStream in(c.content);
        std::vector<std::string> lines;
        while (!in.EndOfFile() && lines.size() < 10) lines.push_back(in.ReadLine());
        EXPECT_EQ(lines, c.lines);
        // Reading after the end keeps giving empty strings rather than failing, and the stream
        // stays at its end.
        EXPECT_EQ(in.ReadLine(), "") << "reading past the end gives empty lines";
        EXPECT_TRUE(in.EndOfFile());
    }
}

TEST(TextInputStreamTest, ReadAllGivesTheRestByteForByte) {
    // The s suffix keeps the embedded NUL and the bytes after it; a plain literal would stop the
    // string before the NUL.
    const std::string content = "first\nCR\rLF\nCRLF\r\n\0zero\r"s;
    fw::TextInputStream whole(content);
    EXPECT_EQ(whole.ReadAll(), content);
    EXPECT_TRUE(whole.EndOfFile());

    fw::TextInputStream rest(content);
    rest.ReadLine();
    // "first\n" is 6 bytes, so after one ReadLine the rest starts at "CR": ReadLine consumes the
    // line ending too, and ReadAll returns the remaining endings untranslated.
    EXPECT_EQ(rest.ReadAll(), content.substr(6));
}

TEST_F(FilesTest, ChildRefusesNamesThatLeaveTheFolder) {
    // Each name is empty, the folder itself, its parent, or holds a separator, so using it as a
    // child would leave the folder; Child must give a null item for all of them.
    for (const std::string name : {"", ".", "..", "a/b", "/etc", "../x", "x/"}) {
        SCOPED_TRACE("'" + name + "'");
        EXPECT_TRUE(RootItem().Child(name).IsNull());
    }
    // Names that only look unusual, such as a leading dot pair or a space, stay inside the folder
    // and are joined under the root unchanged.
    for (const std::string name : {"settings.txt", "..hidden", "a b", ".x"}) {
        SCOPED_TRACE(name);
        const fw::FolderItem child = RootItem().Child(name);
        ASSERT_FALSE(child.IsNull());
        EXPECT_EQ(child.Path(), Root() / name);
    }
    EXPECT_TRUE(fw::FolderItem().Child("x").IsNull());
}

TEST_F(FilesTest, OpeningWhatCannotBeReadGivesNone) {
    WriteBytes(Root() / "small.txt", "12345");
    fs::create_directory(Root() / "folder");
    EXPECT_EQ(RootItem().Child("missing.txt").OpenAsTextFile(), nullptr);
    EXPECT_EQ(RootItem().Child("folder").OpenAsTextFile(), nullptr);
    // A 5-byte file with a limit of 4 is refused, while a limit of 5 below is accepted, so a file
    // exactly at the limit may be opened.
    EXPECT_EQ(RootItem().Child("small.txt").OpenAsTextFile(4), nullptr) << "larger than the limit";
    EXPECT_EQ(RootItem().Child("small.txt").OpenAsBinaryFile(4), nullptr);
    EXPECT_EQ(fw::FolderItem().OpenAsTextFile(), nullptr);
    auto atLimit = RootItem().Child("small.txt").OpenAsTextFile(5);
    ASSERT_NE(atLimit, nullptr);
    EXPECT_EQ(atLimit->ReadAll(), "12345");
}

TEST_F(FilesTest, AFileReadsBackExactlyAsWritten) {
    const std::string bytes = "line1\r\nline2\nline3\rend";
    // The "prefs" folder does not exist yet; CreateTextFile has to make it.
    const fw::FolderItem file = RootItem().Child("prefs").Child("settings.txt");
    auto out = file.CreateTextFile();
    ASSERT_NE(out, nullptr) << "the missing parent folder is made";
    out->Write(bytes);
    // The stream holds the bytes until Close, so the file is not there midway through a save.
    EXPECT_FALSE(file.Exists()) << "nothing is written before Close";
    ASSERT_TRUE(out->Close());
    auto in = file.OpenAsTextFile();
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->ReadAll(), bytes);
    // The length equals the bytes written, so no line ending was translated on the way to the
    // disk.
    EXPECT_EQ(file.Length(), bytes.size());
}

TEST_F(FilesTest, WritingReplacesTheWholeFile) {
    const fw::FolderItem file = RootItem().Child("settings.txt");
    // The old content is longer than the new, so a write that only overwrote in place would leave
    // a tail behind.
    WriteBytes(file.Path(), "a much longer old content\nwith two lines\n");
    auto out = file.CreateTextFile();
    ASSERT_NE(out, nullptr);
    out->Write("new");
    ASSERT_TRUE(out->Close());
    EXPECT_EQ(ReadBytes(file.Path()), "new");
}

TEST_F(FilesTest, AFailedWriteWarnsOnceAndLeavesWhatWasThere) {
    // A regular file stands where the parent folder should be.
    WriteBytes(Root() / "prefs", "keep me");
    // Standard error is captured so the warning lines can be counted; one newline means exactly
    // one warning.
    testing::internal::CaptureStderr();
    auto blocked = RootItem().Child("prefs").Child("settings.txt").CreateTextFile();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(blocked, nullptr);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The blocking regular file is neither removed nor changed by the failed attempt.
    EXPECT_EQ(ReadBytes(Root() / "prefs"), "keep me");

    // The folder disappears between opening and closing the stream.
    fs::create_directory(Root() / "game");
    const fw::FolderItem file = RootItem().Child("game").Child("settings.txt");
    WriteBytes(file.Path(), "old");
    auto out = file.CreateTextFile();
    ASSERT_NE(out, nullptr);
    out->Write("new");
    // The open folder is moved away and a regular file is put at its old name, so Close can no
    // longer save at the path the stream was made for.
    fs::rename(Root() / "game", Root() / "moved");
    WriteBytes(Root() / "game", "blocker");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(out->Close());
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The old file, now under the moved folder, still holds its old content.
    EXPECT_EQ(ReadBytes(Root() / "moved" / "settings.txt"), "old");
    EXPECT_EQ(ReadBytes(Root() / "game"), "blocker");

    testing::internal::CaptureStderr();
    EXPECT_EQ(RootItem().CreateTextFile(), nullptr) << "a folder is never replaced by a file";
    // Ending the capture restores standard error; its text is not checked here.
    testing::internal::GetCapturedStderr();
}

// Files may grow to no more than this many bytes while it lives, as on a disk that is all but full:
// a write past it fails as a write to a full disk does.
class FileSizeLimit {
public:
    // Saves the current limit and ignores SIGXFSZ first, so a write past the limit fails with
    // EFBIG instead of the signal ending the test program; only the soft limit is lowered, so the
    // destructor can raise it back.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores the limit before the signal handler, so no write can cross the lowered limit while
    // the default handler is back in place.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Catches what goes to stderr while it lives, through a pipe, which no file size limit touches.
class StderrThroughPipe {
public:
    // Flushes first so text buffered earlier does not land in the pipe, then keeps a duplicate of
    // the real standard error and points descriptor 2 at the pipe's write end; if the pipe cannot
    // be made, standard error is left as it was.
    StderrThroughPipe() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        if (pipe(ends_) == 0) dup2(ends_[1], STDERR_FILENO);
    }
    // Releasing in the destructor restores standard error even when an assertion returns from the
    // test early.
    ~StderrThroughPipe() { Release(); }
    StderrThroughPipe(const StderrThroughPipe&) = delete;
    StderrThroughPipe& operator=(const StderrThroughPipe&) = delete;

    // A second call returns an empty string, since saved_ is set to -1 on the first. Standard
    // error is restored and both write ends are closed before reading, so the read loop reaches
    // end of file instead of waiting for more.
    std::string Release() {
        if (saved_ < 0) return {};
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        close(ends_[1]);
        saved_ = -1;
        std::string caught;
        char buffer[4096];
        for (ssize_t got; (got = read(ends_[0], buffer, sizeof buffer)) > 0;) caught.append(buffer, got);
        close(ends_[0]);
        return caught;
    }

private:
    int saved_ = -1;
    int ends_[2] = {-1, -1};
};

// Names are sorted so the comparison does not depend on the order the directory lists them in.
std::vector<std::string> EntriesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The disk's flush fails with that error while it lives, as on a failing device.
class FailingFlush {
public:
    // Sets the shared flag that the fsync above reads; the destructor sets it back to 0, so
    // flushing works again once the object goes out of scope.
    explicit FailingFlush(int error) { flushFailure = error; }
    ~FailingFlush() { flushFailure = 0; }
    FailingFlush(const FailingFlush&) = delete;
    FailingFlush& operator=(const FailingFlush&) = delete;
};

// Gives the message text for an errno value, to look for it inside the warning.
std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

TEST_F(FilesTest, AWriteOrFlushThatFailsKeepsTheOldFileWholeAndSaysSoOnce) {
    const std::string old = "backgroundmusic:on\nsound:on\n";
    const std::string replacement = "backgroundmusic:off\nsound:off\n";
    using Close = std::function<bool(fw::TextOutputStream&)>;
    // Each closure lowers the size limit only around Close, after setup has written the old file,
    // and the limit is restored when the closure returns, before the next case.
    const auto withRoomFor = [](rlim_t bytes) -> Close {
        return [bytes](fw::TextOutputStream& out) {
            FileSizeLimit full(bytes);
            return out.Close();
        };
    };
    // The replacement is 30 bytes, so the limits 0, 10 and 29 make the write fail at the first
    // byte, midway and at the last byte; the fourth case lets every byte through and fails only
    // the flush.
    const struct {
        const char* name;
        Close close;
        int error;
    } cases[] = {
        {"no room", withRoomFor(0), EFBIG},
        {"room for 10 bytes", withRoomFor(10), EFBIG},
        {"room for all but the last byte", withRoomFor(replacement.size() - 1), EFBIG},
        {"every byte written, the flush fails",
         [](fw::TextOutputStream& out) {
             FailingFlush failing(EIO);
             return out.Close();
         },
         EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fw::FolderItem file = RootItem().Child("settings");
        WriteBytes(file.Path(), old);
        auto out = file.CreateTextFile();
        ASSERT_NE(out, nullptr);
        out->Write(replacement);
        // Catching starts after CreateTextFile, so only what Close prints is counted.
        StderrThroughPipe caught;
        const bool closed = c.close(*out);
        const std::vector<std::string> warnings = fixtures::Lines(caught.Release());
        EXPECT_FALSE(closed) << "the close reports the failure";
        ASSERT_EQ(warnings.size(), 1u);
        // rfind from position 0 matches only at the start, so this checks that the warning begins
        // with the program name, the path and the failure text.
        EXPECT_EQ(warnings[0].rfind("matchgame: " + file.Path().string() + ": could not be written", 0), 0u)
            << warnings[0];
        EXPECT_NE(warnings[0].find(ErrorText(c.error)), std::string::npos) << warnings[0];
        EXPECT_EQ(ReadBytes(file.Path()), old);
        // Only "settings" is in the folder, so the temporary file the failed save wrote was
        // removed.
        EXPECT_EQ(EntriesIn(Root()), std::vector<std::string>{"settings"}) << "no half-written file is left";
        // Cleared between cases, since each case expects its own single warning.
        fw::ForgetWarnings();
    }
}

// The number of a process that has ended: a child that exits at once, waited for.
pid_t EndedProcess() {
    // The child exits at once and waitpid reaps it, so its number no longer names a running
    // process.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A writer killed before its rename leaves its temporary file; the next save removes those of
// writers that no longer run, and nothing else.
TEST_F(FilesTest, ASaveRemovesTheTemporaryFilesOfWritersThatNoLongerRun) {
    // The cleanup must remove only regular files named after this base name with a well-formed
    // positive process number of an ended process and a plain counter; links, folders, missing or
    // malformed counters, leading zeros, signs, out-of-range numbers and other base names all
    // stay.
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(getpid());
    enum class Kind { File, Link, Folder };
    const struct {
        std::string name;
        Kind kind;
        bool removed;
    } entries[] = {
        {"settings.tmp-" + ended + "-0", Kind::File, true},
        {"settings.tmp-" + ended + "-17", Kind::File, true},
        {"settings.tmp-" + running + "-0", Kind::File, false},  // a writer at work
        {"settings.tmp-1-0", Kind::File, false},                // the system's first process
        {"settings.tmp-" + ended + "-1", Kind::Link, false},
        {"settings.tmp-" + ended + "-2", Kind::Folder, false},
        {"settings.tmp-" + ended, Kind::File, false},
        {"settings.tmp-" + ended + "-", Kind::File, false},
        {"settings.tmp-" + ended + "-3x", Kind::File, false},
        {"settings.tmp-" + ended + "-3.old", Kind::File, false},
        {"settings.tmp-0" + ended + "-0", Kind::File, false},
        {"settings.tmp--" + ended + "-0", Kind::File, false},
        {"settings.tmp-0-0", Kind::File, false},           // process ids are positive
        {"settings.tmp-2147483648-0", Kind::File, false},  // and fit a pid_t
        {"other.tmp-" + ended + "-0", Kind::File, false},
        {"old.settings.tmp-" + ended + "-0", Kind::File, false},
    };
    const fs::path folder = Root() / "config";
    fs::create_directory(folder);
    WriteBytes(Root() / "linked", "kept");
    // The list of what remains starts with "settings", which the save itself creates.
    std::vector<std::string> kept{"settings"};
    for (const auto& entry : entries) {
        const fs::path path = folder / entry.name;
        if (entry.kind == Kind::File) WriteBytes(path, "half");
        // The link leads to a file outside the folder; removing the link's target instead of the
        // link would show in the check of "linked" at the end.
        if (entry.kind == Kind::Link) fs::create_symlink(Root() / "linked", path);
        if (entry.kind == Kind::Folder) fs::create_directory(path);
        if (!entry.removed) kept.push_back(entry.name);
    }
    std::sort(kept.begin(), kept.end());

    const fw::FolderItem file(folder / "settings");
    auto out = file.CreateTextFile();
    ASSERT_NE(out, nullptr);
    out->Write("new\n");
    ASSERT_TRUE(out->Close());
    EXPECT_EQ(ReadBytes(file.Path()), "new\n");
    EXPECT_EQ(EntriesIn(folder), kept);
    EXPECT_EQ(ReadBytes(Root() / "linked"), "kept");
}

struct NonRegularEntry {
    const char* name;
    // Makes the entry at the path, in the folder given; false when this user may not.
    std::function<bool(const fs::path& path, const fs::path& folder)> make;
    // Text the warning must contain for this kind of entry.
    const char* reason;
};

bool MakeFifo(const fs::path& path) { return mkfifo(path.c_str(), 0600) == 0; }
// Making a device node needs privileges a plain user lacks; mknod then fails and the case is
// skipped.
bool MakeDevice(const fs::path& path) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0; }
// Binding a Unix socket makes the socket file at the path, and the file stays after the descriptor
// is closed; if socket fails, bind fails too and the case is skipped.
bool MakeSocket(const fs::path& path) {
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool bound = bind(socketDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socketDescriptor);
    return bound;
}
// create_symlink throws when it fails, so this only ever returns true.
bool LinkTo(const fs::path& path, const fs::path& target) {
    fs::create_symlink(target, path);
    return true;
}

// What stands at a path, link or not, in a form that shows whether anything replaced it.
std::string Describe(const fs::path& path) {
    // lstat does not follow links, so a link is described by the text it points to; any other
    // entry by its type and inode, which change if something replaced it.
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return "nothing";
    if (S_ISLNK(status.st_mode)) return "link to " + fs::read_symlink(path).string();
    return "mode " + std::to_string(status.st_mode & S_IFMT) + ", inode " + std::to_string(status.st_ino);
}

TEST_F(FilesTest, OnlyARegularFileIsEverReplacedAndALinkLeadsOnlyToOne) {
    using Make = bool (*)(const fs::path&);
    // Adapts a maker that needs only the path to the two-argument form.
    const auto at = [](Make make) { return [make](const fs::path& path, const fs::path&) { return make(path); }; };
    // Makes the target in the folder, then a link at the path pointing to it; the link is skipped
    // when the target cannot be made.
    const auto linkTo = [](Make make, const std::string& name) {
        return [make, name](const fs::path& path, const fs::path& folder) {
            return make(folder / name) && LinkTo(path, folder / name);
        };
    };
    const Make folder = [](const fs::path& path) { return fs::create_directory(path); };
    const Make nothing = [](const fs::path&) { return true; };
    const std::vector<NonRegularEntry> entries{
        {"a folder", at(folder), "is a folder, not a file"},
        {"a FIFO", at(MakeFifo), "is a FIFO, not a regular file"},
        {"a device", at(MakeDevice), "is a device, not a regular file"},
        {"a socket", at(MakeSocket), "is a socket, not a regular file"},
        {"a link to a FIFO", linkTo(MakeFifo, "fifo"), "which is a FIFO, not a regular file"},
        {"a link to a device", linkTo(MakeDevice, "zero"), "which is a device, not a regular file"},
        {"a link to a folder", linkTo(folder, "inner"), "which is a folder, not a regular file"},
        {"a link to nothing", linkTo(nothing, "gone"), "gone, which does not exist"},
        {"a link to a link to a FIFO",
         [](const fs::path& path, const fs::path& folder) {
             // Both links hold relative names, so "hop" and then "fifo" resolve inside the same
             // folder and the chain ends at the FIFO two hops away.
             return MakeFifo(folder / "fifo") && LinkTo(folder / "hop", "fifo") && LinkTo(path, "hop");
         },
         "which is a FIFO, not a regular file"},
    };
    for (const NonRegularEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        const fs::path folder = Root() / entry.name;
        fs::create_directory(folder);
        const fs::path path = folder / "settings";
        // Entries this user may not make, such as a device without privileges, are reported and
        // skipped instead of failing.
        if (!entry.make(path, folder)) {
            std::cout << "skipped: this user cannot make " << entry.name << "\n";
            continue;
        }
        const std::string before = Describe(path);
        testing::internal::CaptureStderr();
        auto out = fw::FolderItem(path).CreateTextFile();
        const std::vector<std::string> warnings = fixtures::Lines(testing::internal::GetCapturedStderr());
        EXPECT_EQ(out, nullptr);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].rfind("matchgame: " + path.string() + ": ", 0), 0u) << warnings[0];
        EXPECT_NE(warnings[0].find(entry.reason), std::string::npos) << warnings[0];
        // The entry at the path is the same as before, so nothing was replaced or written through.
        EXPECT_EQ(Describe(path), before);
    }
}

TEST_F(FilesTest, AWriteGoesThroughALinkOntoTheRegularFileItLeadsTo) {
    fs::create_directory(Root() / "dotfiles");
    WriteBytes(Root() / "dotfiles" / "settings", "old\n");
    // Owner-only permissions differ from what a new file would usually get, so the check below
    // shows the save kept them.
    fs::permissions(Root() / "dotfiles" / "settings", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(Root() / "config");
    // The link holds a relative path, resolved from the "config" folder into "dotfiles".
    fs::create_symlink("../dotfiles/settings", Root() / "config" / "settings");

    auto out = RootItem().Child("config").Child("settings").CreateTextFile();
    ASSERT_NE(out, nullptr);
    out->Write("new\n");
    ASSERT_TRUE(out->Close());
    EXPECT_TRUE(fs::is_symlink(Root() / "config" / "settings")) << "the link stays";
    EXPECT_EQ(ReadBytes(Root() / "dotfiles" / "settings"), "new\n");
    EXPECT_EQ(fs::status(Root() / "dotfiles" / "settings").permissions(),
              fs::perms::owner_read | fs::perms::owner_write)
        << "the file keeps its permissions";
    // Only the target file is in its folder afterwards, so no temporary file is left beside it.
    EXPECT_EQ(EntriesIn(Root() / "dotfiles"), std::vector<std::string>{"settings"});
}

TEST_F(FilesTest, ThePreferencesFolderIsNeverGuessedWithoutAHome) {
    const std::string home = (Root() / "home").string();
    fs::create_directory(home);
    struct Case {
        const char* name;
        std::optional<std::string> configHome, home;
        std::optional<fs::path> folder;  // nullopt: none
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME first", "/somewhere/config", home, fs::path("/somewhere/config")},
        {"else the home's .config", std::nullopt, home, fs::path(home) / ".config"},
        {"a relative XDG_CONFIG_HOME is ignored", "config", home, fs::path(home) / ".config"},
        {"no HOME", std::nullopt, std::nullopt, std::nullopt},
        {"an empty HOME", "", "", std::nullopt},
        {"a relative HOME", std::nullopt, "home", std::nullopt},
        {"a HOME that does not exist", std::nullopt, home + "/gone", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own Environment and sets both variables, nullopt meaning the variable
        // is absent.
        fixtures::Environment environment;
        environment.Set("XDG_CONFIG_HOME", c.configHome);
        environment.Set("HOME", c.home);
        const fw::FolderItem folder = fw::SpecialFolder::Preferences();
        if (c.folder)
            EXPECT_EQ(folder.Path(), *c.folder);
        else
            EXPECT_TRUE(folder.IsNull()) << folder.Path();
    }
}

TEST_F(FilesTest, PreferencesFollowTheSeamElseTheUsersConfigFolder) {
    const fw::FolderItem machine = fw::SpecialFolder::Preferences();
    ASSERT_FALSE(machine.IsNull());
    // The surrounding test run is expected to set XDG_CONFIG_HOME, and with no seam set the real
    // lookup must give it back.
    EXPECT_EQ(machine.Path(), fs::path(std::getenv("XDG_CONFIG_HOME")));
    fw::seams::SetPreferencesFolder(Root() / "config");
    EXPECT_EQ(fw::SpecialFolder::Preferences().Path(), Root() / "config");
}

TEST_F(FilesTest, ResourcesAndExecutableFollowTheInstallFolder) {
    fw::seams::SetInstallFolder(Root());
    // With the install folder set, the executable is expected at "bin/matchgame" under it.
    EXPECT_EQ(fw::ExecutableFile().Path(), Root() / "bin" / "matchgame");
    // The resources folder is given only when a "Resources" folder exists under the install
    // folder.
    EXPECT_TRUE(fw::GetApplicationBundleResources().IsNull()) << "no Resources folder yet";
    fs::create_directory(Root() / "Resources");
    EXPECT_EQ(fw::GetApplicationBundleResources().Path(), Root() / "Resources");

    fw::seams::SetInstallFolder(Root() / "elsewhere");
    EXPECT_TRUE(fw::GetApplicationBundleResources().IsNull());

    // nullopt drops the install seam, so the real executable of this test program is found.
    fw::seams::SetInstallFolder(std::nullopt);
    const fw::FolderItem exe = fw::ExecutableFile();
    ASSERT_FALSE(exe.IsNull());
    EXPECT_TRUE(exe.Exists()) << "the running test program itself";
}

// A package upgrade replaces the executable while the game runs: the resources beside it stay found.
TEST(ExecutableTest, ResourcesStayFoundOnceTheExecutableIsReplaced) {
    constexpr char kExpected[] = "MATCHGAME_EXPECTED_RESOURCES";
    // The test runs itself again in a child started from a copied install; the child does the
    // checks, and the parent only reads its exit code.
    if (fixtures::InChildProcess()) {
        const fs::path resources = std::getenv(kExpected);
        ASSERT_EQ(fw::GetApplicationBundleResources().Path(), resources);
        const fs::path executable = fw::ExecutableFile().Path();
        const fs::path upgrade = executable.string() + ".new";
        // Copying the executable and renaming the copy over it puts a new file at the same path,
        // as a package upgrade does; the resources and the executable path must come out the same
        // afterwards.
        fs::copy_file(executable, upgrade);
        fs::rename(upgrade, executable);
        EXPECT_EQ(fw::GetApplicationBundleResources().Path(), resources);
        EXPECT_EQ(fw::ExecutableFile().Path(), executable);
        return;
    }
    // The copied install carries a "Resources" folder; its path reaches the child through the
    // environment variable, and the child runs from the copied program.
    const fixtures::CopiedInstall install({"Resources"});
    const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild(
        {{kExpected, (install.Root() / "Resources").string()}}, install.Program().string());
    // On failure the child's output and errors are printed to show why it failed.
    EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
}

}  // namespace
