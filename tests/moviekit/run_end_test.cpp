// The end of a run neither crashes nor waits for the sound module's load, at whatever moment of the
// load it comes: each case runs end_during_load, a run that ends at a moment the test chooses.
#include "support/build_folder.h"
#include "support/child_process.h"
#include "support/limits.h"

#include <QProcess>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kEndDuringLoad = MATCHGAME_END_DURING_LOAD;

std::unique_ptr<QProcess> StartRunEndedAt(const fs::path& program, const std::string& moment) {
    auto child = std::make_unique<QProcess>();
    child->start(QString::fromStdString(program.string()), {QString::fromStdString(moment)});
    return child;
}

// Empty when the run ended by itself with code 0; else how it ended.
std::string HowItEndedUnlessCleanly(QProcess& child) {
    if (!child.waitForFinished(static_cast<int>(fixtures::kChildProcess.count()))) {
        child.kill();
        child.waitForFinished();
        return "did not end";
    }
    const std::string said = child.readAllStandardError().toStdString();
    if (child.exitStatus() != QProcess::NormalExit) return "died by a signal; " + said;
    return child.exitCode() == 0 ? "" : "exit code " + std::to_string(child.exitCode()) + "; " + said;
}

// The moment of the run's end, in microseconds after the load began: spread over the first 60 ms,
// which in a release build covers the module's mapping, its libraries' start-up and the start of its
// audio, and denser at the start, where the end meets the first steps of the loader's thread.
std::string EndMoment(int run, int runs) {
    constexpr double kSpreadUs = 60000;
    const double share = static_cast<double>(run) / runs;
    return std::to_string(static_cast<int>(kSpreadUs * share * share * share));
}

// Several runs at a time: each one's start-up holds the others' threads back, as a busy machine does,
// which is when the loader's thread starts late enough to meet the end.
TEST(RunEndTest, ARunEndedAtAnyMomentOfTheLoadExitsWithZero) {
    constexpr int kRuns = 300;
    constexpr int kAtOnce = 8;
    std::vector<std::string> faults;
    for (int first = 0; first < kRuns; first += kAtOnce) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (int run = first; run < first + kAtOnce; ++run)
            running.push_back(StartRunEndedAt(kEndDuringLoad, EndMoment(run, kRuns)));
        for (int run = first; run < first + kAtOnce; ++run)
            if (const std::string how = HowItEndedUnlessCleanly(*running[run - first]); !how.empty())
                faults.push_back("ended after " + EndMoment(run, kRuns) + " us: " + how);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << kRuns << " runs, the first: " << faults.front();
}

// exit would wait for the system loader's lock, held while the module's libraries start.
TEST(RunEndTest, AModuleWhoseStartUpHangsHoldsNoEndOfTheRun) {
    constexpr auto kPromptly = std::chrono::milliseconds(1500);
    const fixtures::CopiedInstall install({"modules"}, kEndDuringLoad);
    fs::copy_file(fixtures::kBuildFolder / "other_modules" / "libmodule_CONSTRUCTOR_HANGS.so",
                  install.Root() / "modules" / "libmatchgame_sound.so");

    const std::unique_ptr<QProcess> child = StartRunEndedAt(install.Program(), "constructing");
    EXPECT_EQ(HowItEndedUnlessCleanly(*child), "");
    const auto ended = std::chrono::steady_clock::now().time_since_epoch();
    const std::chrono::microseconds endBegan{std::stoll("0" + child->readAllStandardOutput().toStdString())};
    EXPECT_LT(ended - endBegan, kPromptly);
}

}  // namespace
