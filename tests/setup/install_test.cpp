// Installing as a packager does (a staging folder, a prefix): the program reachable through the link
// in bin/, its sound module, the menu entry, the icon in each size of the icon theme, and the
// install manifest listing every file and link, so that an uninstall by the manifest leaves nothing
// behind.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "assets/AppIcon.h"

namespace {

namespace fs = std::filesystem;

std::set<fs::path> ManifestOf(const fs::path& buildFolder) {
    std::set<fs::path> listed;
    std::ifstream manifest(buildFolder / "install_manifest.txt");
    for (std::string line; std::getline(manifest, line);)
        if (!line.empty()) listed.insert(line);
    return listed;
}

// Every file and link below the folder, as the absolute path it has once installed.
std::set<fs::path> InstalledUnder(const fs::path& stage) {
    std::set<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(stage))
        if (!entry.is_directory() || entry.is_symlink()) found.insert("/" / entry.path().lexically_relative(stage));
    return found;
}

TEST(Install, EveryFileIsInPlaceAndListedSoThatAnUninstallRemovesIt) {
    QTemporaryDir stageFolder;
    const fs::path stage = stageFolder.path().toStdString();
    const fs::path build = MATCHGAME_BUILD_DIR;
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESTDIR", stageFolder.path());
    install.setProcessEnvironment(environment);
    install.start(MATCHGAME_CMAKE_COMMAND, {"--install", QString::fromStdString(build.string()), "--prefix", "/usr"});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    const std::set<fs::path> listed = ManifestOf(build);
    const std::set<fs::path> installed = InstalledUnder(stage);
    EXPECT_EQ(listed, installed);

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

    for (const fs::path& file : listed) fs::remove(stage / file.relative_path());
    EXPECT_TRUE(InstalledUnder(stage).empty()) << "left after the uninstall: " << *InstalledUnder(stage).begin();
}

}  // namespace
