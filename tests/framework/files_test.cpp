// Files: reading lines and bytes, safe child names, whole-file writes, and the special folders.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/Files.h"
#include "framework/Seams.h"
#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class FilesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void TearDown() override { fw::seams::Reset(); }

    fs::path Root() const { return fs::path(dir_.path().toStdString()); }
    fw::FolderItem RootItem() const { return fw::FolderItem(Root()); }

    static void WriteBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    static std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    QTemporaryDir dir_;
};

TEST(TextInputStreamTest, ReadLineSplitsOnEitherEnding) {
    const std::string longLine(fw::TextInputStream::kMaxLineLength + 100, 'x');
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
        EXPECT_EQ(in.ReadLine(), "") << "reading past the end gives empty lines";
        EXPECT_TRUE(in.EndOfFile());
    }
}

TEST(TextInputStreamTest, ReadAllGivesTheRestByteForByte) {
    const std::string content = "first\nCR\rLF\nCRLF\r\n\0zero\r"s;
    fw::TextInputStream whole(content);
    EXPECT_EQ(whole.ReadAll(), content);
    EXPECT_TRUE(whole.EndOfFile());

    fw::TextInputStream rest(content);
    rest.ReadLine();
    EXPECT_EQ(rest.ReadAll(), content.substr(6));
}

TEST_F(FilesTest, ChildRefusesNamesThatLeaveTheFolder) {
    for (const std::string name : {"", ".", "..", "a/b", "/etc", "../x", "x/"}) {
        SCOPED_TRACE("'" + name + "'");
        EXPECT_TRUE(RootItem().Child(name).IsNull());
    }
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
    EXPECT_EQ(RootItem().Child("small.txt").OpenAsTextFile(4), nullptr) << "larger than the limit";
    EXPECT_EQ(RootItem().Child("small.txt").OpenAsBinaryFile(4), nullptr);
    EXPECT_EQ(fw::FolderItem().OpenAsTextFile(), nullptr);
    auto atLimit = RootItem().Child("small.txt").OpenAsTextFile(5);
    ASSERT_NE(atLimit, nullptr);
    EXPECT_EQ(atLimit->ReadAll(), "12345");
}

TEST_F(FilesTest, AFileReadsBackExactlyAsWritten) {
    const std::string bytes = "line1\r\nline2\nline3\rend";
    const fw::FolderItem file = RootItem().Child("prefs").Child("settings.txt");
    auto out = file.CreateTextFile();
    ASSERT_NE(out, nullptr) << "the missing parent folder is made";
    out->Write(bytes);
    EXPECT_FALSE(file.Exists()) << "nothing is written before Close";
    ASSERT_TRUE(out->Close());
    auto in = file.OpenAsTextFile();
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->ReadAll(), bytes);
    EXPECT_EQ(file.Length(), bytes.size());
}

TEST_F(FilesTest, WritingReplacesTheWholeFile) {
    const fw::FolderItem file = RootItem().Child("settings.txt");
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
    testing::internal::CaptureStderr();
    auto blocked = RootItem().Child("prefs").Child("settings.txt").CreateTextFile();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(blocked, nullptr);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(ReadBytes(Root() / "prefs"), "keep me");

    // The folder disappears between opening and closing the stream.
    fs::create_directory(Root() / "game");
    const fw::FolderItem file = RootItem().Child("game").Child("settings.txt");
    WriteBytes(file.Path(), "old");
    auto out = file.CreateTextFile();
    ASSERT_NE(out, nullptr);
    out->Write("new");
    fs::rename(Root() / "game", Root() / "moved");
    WriteBytes(Root() / "game", "blocker");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(out->Close());
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(ReadBytes(Root() / "moved" / "settings.txt"), "old");
    EXPECT_EQ(ReadBytes(Root() / "game"), "blocker");

    EXPECT_EQ(RootItem().CreateTextFile(), nullptr) << "a folder is never replaced by a file";
}

TEST_F(FilesTest, PreferencesFollowTheSeamElseTheUsersConfigFolder) {
    const fw::FolderItem machine = fw::SpecialFolder::Preferences();
    ASSERT_FALSE(machine.IsNull());
    EXPECT_EQ(machine.Path(), fs::path(std::getenv("XDG_CONFIG_HOME")));
    fw::seams::SetPreferencesFolder(Root() / "config");
    EXPECT_EQ(fw::SpecialFolder::Preferences().Path(), Root() / "config");
}

TEST_F(FilesTest, ResourcesAndExecutableFollowTheInstallFolder) {
    fw::seams::SetInstallFolder(Root());
    EXPECT_EQ(fw::ExecutableFile().Path(), Root() / "bin" / "matchgame");
    EXPECT_TRUE(fw::GetApplicationBundleResources().IsNull()) << "no Resources folder yet";
    fs::create_directory(Root() / "Resources");
    EXPECT_EQ(fw::GetApplicationBundleResources().Path(), Root() / "Resources");

    fw::seams::SetInstallFolder(Root() / "elsewhere");
    EXPECT_TRUE(fw::GetApplicationBundleResources().IsNull());

    fw::seams::SetInstallFolder(std::nullopt);
    const fw::FolderItem exe = fw::ExecutableFile();
    ASSERT_FALSE(exe.IsNull());
    EXPECT_TRUE(exe.Exists()) << "the running test program itself";
}

// A package upgrade replaces the executable while the game runs: the resources beside it stay found.
TEST(ExecutableTest, ResourcesStayFoundOnceTheExecutableIsReplaced) {
    constexpr char kExpected[] = "MATCHGAME_EXPECTED_RESOURCES";
    if (fixtures::InChildProcess()) {
        const fs::path resources = std::getenv(kExpected);
        ASSERT_EQ(fw::GetApplicationBundleResources().Path(), resources);
        const fs::path executable = fw::ExecutableFile().Path();
        const fs::path upgrade = executable.string() + ".new";
        fs::copy_file(executable, upgrade);
        fs::rename(upgrade, executable);
        EXPECT_EQ(fw::GetApplicationBundleResources().Path(), resources);
        EXPECT_EQ(fw::ExecutableFile().Path(), executable);
        return;
    }
    QTemporaryDir install;
    const fs::path root = fs::canonical(install.path().toStdString());
    fs::create_directory(root / "bin");
    fs::create_directory(root / "Resources");
    const fs::path copy = root / "bin" / "framework_tests";
    fs::copy_file(QCoreApplication::applicationFilePath().toStdString(), copy);
    const fixtures::ChildResult child =
        fixtures::RerunCurrentTestInChild({{kExpected, (root / "Resources").string()}}, copy.string());
    EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
}

}  // namespace
