// Installing as a packager does (a staging folder, a prefix): the program reachable through the link
// in bin/, its sound module, the menu entry, the icon in each size of the icon theme, and the
// install manifest listing every file and link and the program's own folders. Then installing as a
// user does, into a prefix shared with other packages, in turns with stages and other prefixes, and
// uninstalling with the README's own command.
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/AppIcon.h"
#include "setup/run_program.h"

namespace {

namespace fs = std::filesystem;
using setup::Outcome;
using setup::RunProgram;

const fs::path kSourceFolder = MATCHGAME_SOURCE_DIR;

Outcome Install(const fs::path& prefix, const fs::path& stage = {}, const fs::path& from = fs::current_path()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!stage.empty()) environment.insert("DESTDIR", QString::fromStdString(stage.string()));
    return RunProgram(MATCHGAME_CMAKE_COMMAND,
                      {"--install", QString::fromStdString(fixtures::kBuildFolder.string()), "--prefix",
                       QString::fromStdString(prefix.string())},
                      environment, from);
}

std::set<fs::path> ManifestOf(const fs::path& buildFolder) {
    std::set<fs::path> listed;
    std::ifstream manifest(buildFolder / "install_manifest.txt");
    for (std::string line; std::getline(manifest, line);)
        if (!line.empty()) listed.insert(line);
    return listed;
}

// Every file, link and folder below root, as the absolute path it has with root taken for "/".
std::set<fs::path> TreeUnder(const fs::path& root) {
    std::set<fs::path> found;
    if (!fs::exists(root)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        found.insert("/" / entry.path().lexically_relative(root));
    return found;
}

std::set<fs::path> Without(const std::set<fs::path>& paths, const std::set<fs::path>& left) {
    std::set<fs::path> rest;
    std::ranges::set_difference(paths, left, std::inserter(rest, rest.end()));
    return rest;
}

std::string Joined(const std::set<fs::path>& paths) {
    std::string lines;
    for (const fs::path& path : paths) lines += path.string() + "\n";
    return lines;
}

// The folders of a tree outside the program's own folder.
std::set<fs::path> FoldersOutsideOurs(const fs::path& root, const std::set<fs::path>& tree, const fs::path& ours) {
    std::set<fs::path> folders;
    for (const fs::path& path : tree)
        if (fs::is_directory(fs::symlink_status(root / path.relative_path())) &&
            *path.lexically_relative(ours).begin() == "..")
            folders.insert(path);
    return folders;
}

TEST(Install, EveryFileIsInPlaceAndListedWithTheProgramsOwnFolders) {
    QTemporaryDir stageFolder;
    const fs::path stage = stageFolder.path().toStdString();
    const Outcome install = Install("/usr", stage);
    ASSERT_EQ(install.exitCode, 0) << install.output;

    // The stage cannot tell which of the folders on the way the system it is packaged for has, so of
    // the folders only the program's own are listed.
    const std::set<fs::path> installed = TreeUnder(stage);
    const std::set<fs::path> listed = ManifestOf(fixtures::kBuildFolder);
    EXPECT_EQ(Joined(Without(installed, listed)), Joined(FoldersOutsideOurs(stage, installed, "/usr/lib/matchgame")))
        << "installed but not listed";
    EXPECT_EQ(Joined(Without(listed, installed)), "") << "listed but not installed";

    const fs::path link = stage / "usr/bin/matchgame";
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::canonical(link), fs::canonical(stage / "usr/lib/matchgame/bin/matchgame"));
    EXPECT_TRUE(fs::is_directory(stage / "usr/lib/matchgame/Resources"));
    EXPECT_TRUE(fs::is_regular_file(stage / "usr/lib/matchgame/modules/libmatchgame_sound.so"))
        << "the sound module, where the program looks for it";
    EXPECT_TRUE(installed.contains("/usr/share/applications/matchgame.desktop"));
    for (const int size : assets::kAppIconSizes) {
        SCOPED_TRACE(size);
        const std::string theme = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = "/usr/share/icons/hicolor/" + theme + "/apps/matchgame.png";
        EXPECT_TRUE(installed.contains(icon));
        const QImage image(QString::fromStdString((stage / icon.relative_path()).string()), "PNG");
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "a transparent corner";
    }
}

// The README's uninstall command: the line of its command blocks that reads the install manifest.
std::string ReadmeUninstallCommand() {
    std::ifstream readme(kSourceFolder / "README.md");
    bool inCommands = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("```"))
            inCommands = !inCommands;
        else if (inCommands && line.find("install_manifest.txt") != std::string::npos)
            return line;
    }
    return {};
}

// Makes each entry below root: a name ending in "/" is a folder, any other a file of another package.
void Make(const fs::path& root, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        const fs::path path = root / entry;
        fs::create_directories(entry.ends_with('/') ? path : path.parent_path());
        if (!entry.ends_with('/')) std::ofstream(path) << "another package's\n";
    }
}

// Where an install goes: the prefix under test (by its full path, or relative to the folder above
// it), a stage of it (DESTDIR), or another prefix.
enum class Place { kPrefix, kPrefixByRelativePath, kStage, kElsewhere };

struct UninstallCase {
    const char* name;
    std::vector<std::string> before;                 // below the prefix; none at all: the prefix does not exist
    std::vector<std::string> leftOfOurs;             // folders of before that an earlier uninstall of ours left
    std::vector<Place> installs = {Place::kPrefix};  // in turn, before the one uninstall
};

const UninstallCase kUninstallCases[] = {
    {"a prefix that does not exist yet", {}, {}},
    {"a prefix shared with other packages, one of its icon folders empty",
     {"bin/other", "lib/other/library.so", "share/applications/other.desktop",
      "share/icons/hicolor/48x48/apps/other.png", "share/icons/hicolor/64x64/apps/"},
     {}},
    {"a prefix holding the empty folders an earlier uninstall left",
     {"bin/", "lib/matchgame/bin/", "lib/matchgame/modules/", "lib/matchgame/Resources/"},
     {"lib/matchgame/bin", "lib/matchgame/modules", "lib/matchgame/Resources", "lib/matchgame"}},
    {"a prefix installed into twice", {"bin/other"}, {}, {Place::kPrefix, Place::kPrefix}},
    // A stage's manifest is for packaging, but the uninstall by it still removes no folder of the system's.
    {"a stage of a prefix that has empty folders", {"bin/", "share/"}, {}, {Place::kStage}},
    {"a prefix installed into again after a stage of it", {}, {}, {Place::kPrefix, Place::kStage, Place::kPrefix}},
    {"a prefix installed into again after another prefix",
     {"bin/", "share/"},
     {},
     {Place::kPrefix, Place::kElsewhere, Place::kPrefix}},
    {"a prefix named relative to the working folder", {}, {}, {Place::kPrefixByRelativePath, Place::kPrefix}},
};

TEST(Install, TheReadmesUninstallRemovesEverythingOfOursAndNothingElse) {
    const std::string uninstall = ReadmeUninstallCommand();
    ASSERT_FALSE(uninstall.empty()) << "the README gives no command that reads install_manifest.txt";
    // The command names the manifest as build-release/install_manifest.txt, from the project's folder.
    QTemporaryDir projectFolder;
    const fs::path project = projectFolder.path().toStdString();
    fs::create_directory_symlink(fixtures::kBuildFolder, project / "build-release");

    for (const UninstallCase& test : kUninstallCases) {
        SCOPED_TRACE(test.name);
        QTemporaryDir scratch, apart;
        const fs::path root = scratch.path().toStdString();
        const fs::path prefix = root / "prefix";
        const fs::path stage = fs::path(apart.path().toStdString()) / "stage";
        const fs::path elsewhere = fs::path(apart.path().toStdString()) / "elsewhere";
        Make(prefix, test.before);
        std::set<fs::path> expected = TreeUnder(root);
        for (const std::string& ours : test.leftOfOurs) expected.erase("/prefix/" + ours);

        for (const Place place : test.installs) {
            const Outcome run = place == Place::kStage                  ? Install(prefix, stage)
                                : place == Place::kElsewhere            ? Install(elsewhere)
                                : place == Place::kPrefixByRelativePath ? Install("prefix", {}, root)
                                                                        : Install(prefix);
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        const Outcome run = RunProgram("bash", {"-c", QString::fromStdString(uninstall)},
                                       QProcessEnvironment::systemEnvironment(), project);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::set<fs::path> after = TreeUnder(root);
        EXPECT_EQ(Joined(Without(after, expected)), "") << "left behind";
        EXPECT_EQ(Joined(Without(expected, after)), "") << "removed";
    }
}

// One main category, so the menu shows the game once; the validator also reports such hints when
// it passes the file, so any output at all fails.
TEST(Install, TheMenuEntryPassesTheDesktopFileValidator) {
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/install-deps installs it)";
    const fs::path entry = kSourceFolder / "packaging/matchgame.desktop";
    const Outcome run = RunProgram(validator, {QString::fromStdString(entry.string())});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
}

}  // namespace
