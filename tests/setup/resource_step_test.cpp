// The build's resource step as a newcomer runs it: as root in a bare shell, with no runtime folder
// set. It makes every file and prints nothing, and leaves nothing in the temporary folder.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>

#include "setup/run_program.h"

namespace {

namespace fs = std::filesystem;

TEST(ResourceStep, PrintsNothingAndLeavesNothingWithoutARuntimeFolder) {
    QTemporaryDir scratch;
    const fs::path root = scratch.path().toStdString();
    const fs::path temporary = root / "tmp";
    const fs::path resources = root / "Resources";
    fs::create_directory(temporary);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", QString::fromStdString(temporary.string()));

    const setup::Outcome run =
        setup::RunProgram(MATCHGAME_RESGEN, {QString::fromStdString(resources.string())}, environment);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(fs::is_regular_file(resources / "matchgame-256.png"));
    EXPECT_TRUE(fs::is_empty(temporary)) << "the generator's own runtime folder is removed";
}

}  // namespace
