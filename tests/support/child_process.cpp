#include "support/child_process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "support/limits.h"

namespace fixtures {
namespace {
constexpr const char* kChildMarker = "MATCHGAME_TEST_CHILD";
}  // namespace

bool InChildProcess() { return std::getenv(kChildMarker) != nullptr; }

CopiedInstall::CopiedInstall(const std::vector<std::string>& folders, const std::filesystem::path& program)
    : root_(std::filesystem::canonical(dir_.path().toStdString())) {
    const std::filesystem::path copied =
        program.empty() ? std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()) : program;
    std::filesystem::create_directory(root_ / "bin");
    for (const std::string& folder : folders) std::filesystem::create_directory(root_ / folder);
    program_ = root_ / "bin" / copied.filename();
    std::filesystem::copy_file(copied, program_);
}

ChildResult RerunCurrentTestInChild(const std::vector<std::pair<std::string, std::string>>& environment,
                                    const std::string& program) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();
    childEnvironment.insert(kChildMarker, "1");
    // The child runs one test: under a sharded run its share of that one may be none, and a child
    // that runs nothing passes.
    for (const char* sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        childEnvironment.remove(sharding);
    for (const auto& [name, value] : environment) {
        childEnvironment.insert(QString::fromStdString(name), QString::fromStdString(value));
    }
    QProcess child;
    child.setProcessEnvironment(childEnvironment);
    child.start(program.empty() ? QCoreApplication::applicationFilePath() : QString::fromStdString(program), {filter});
    ChildResult result;
    if (!child.waitForFinished(static_cast<int>(kChildProcess.count()))) {
        child.kill();
        child.waitForFinished();
        result.standardError = "child process did not finish within " +
                               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kChildProcess).count()) +
                               " s";
        return result;
    }
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.standardError = child.readAllStandardError().toStdString();
    result.standardOutput = child.readAllStandardOutput().toStdString();
    return result;
}

bool InFreshProcess() {
    if (InChildProcess()) return true;
    const ChildResult child = RerunCurrentTestInChild({});
    EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
    return false;
}

}  // namespace fixtures
