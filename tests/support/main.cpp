// Every test program runs headless: offscreen Qt, the dummy audio driver, and private folders for
// the runtime and the user's settings so no test touches the real home folder.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include "framework/run/Seams.h"
#include "framework/run/Warning.h"
#include "support/limits.h"

namespace {
void SetIfUnset(const char* name, const char* value) { setenv(name, value, 0); }

// The offscreen platform reports every window-manager request it cannot honour; nothing to see.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    qt_message_output(type, context, message);
}
// Each test sees the program's once-per-run warnings afresh, and hears every sound it plays.
class PrepareEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        fw::ForgetWarnings();
        // A player's click waits a few seconds for the sound module; a test waits as long as
        // the build takes to load it.
        fw::seams::SetSoundModuleLoadWait(fixtures::kSoundModuleLoad);
    }
};
}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir runtimeDir;
    QTemporaryDir configDir;
    SetIfUnset("QT_QPA_PLATFORM", "offscreen");
    SetIfUnset("SDL_AUDIODRIVER", "dummy");
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", configDir.path().toUtf8().constData(), 1);
    QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qInstallMessageHandler(QuietPlatformNotes);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PrepareEachTest);
    return RUN_ALL_TESTS();
}
