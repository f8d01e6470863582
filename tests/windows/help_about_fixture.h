#pragma once
// The help and About windows on a run of their own: the application with its menu bar, the shared
// font, and a resources folder of the test's own that starts empty.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/mGlobals.h"
#include "framework/Runtime.h"
#include "framework/Seams.h"
#include "support/child_process.h"

class HelpAboutTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(resources());
        fw::seams::SetInstallFolder(std::filesystem::path(folder_.path().toStdString()));
        mGlobals::sTheFont = "Geneva";
        mGlobals::iTheFontSize = 12;
        mGlobals::bHelpIsOpen = mGlobals::bAboutIsOpen = false;
        fw::_RuntimeRegisterAppObject(std::make_unique<App>());
        App::Instance().SetMenuBar(&MenuBar1::Instance());
    }

    void TearDown() override {
        fw::RuntimeEnd({});
        fw::seams::Reset();
    }

    std::filesystem::path resources() const {
        return std::filesystem::path(folder_.path().toStdString()) / "Resources";
    }
    void WriteResource(const std::string& fileName, const std::string& bytes) const {
        std::ofstream(resources() / fileName, std::ios::binary) << bytes;
    }
    void CopyResourceFromBuild(const std::string& fileName) const {
        std::filesystem::copy_file(std::filesystem::path(MATCHGAME_BUILD_DIR) / "Resources" / fileName,
                                   resources() / fileName);
    }

    // The resource accessors keep what they first loaded for the whole process. In the parent this
    // runs the current test again in a child whose accessors have loaded nothing yet, checks that
    // it passed and answers false; in the child it answers true.
    static bool InFreshProcess() {
        if (fixtures::InChildProcess()) return true;
        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({});
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
        return false;
    }

private:
    QTemporaryDir folder_;
};
