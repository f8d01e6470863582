// The resource accessors: every file of the generated resources folder loads through its own
// accessor, and the three shapes of cache keep or retry exactly as the game relies on.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assets/Resources.h"
#include "framework/run/Seams.h"
#include "support/child_process.h"
#include "support/media_fixtures.h"
#include "support/own_resources.h"

namespace {

namespace fs = std::filesystem;

// One row per entry of the MATCHGAME_PICTURES list: the accessor to call, plus the width and
// height its picture must have.
struct PictureRow {
    const char* name;
    fw::Picture (*accessor)();
    int width;
    int height;
};

const std::vector<PictureRow>& pictureRows() {
// The list is expanded once into a brace initializer; being static, the vector is built on first
// use and reused afterwards.
#define MATCHGAME_PICTURE_ROW(name, extension, width, height) {#name, &name, width, height},
    static const std::vector<PictureRow> rows{MATCHGAME_PICTURES(MATCHGAME_PICTURE_ROW)};
#undef MATCHGAME_PICTURE_ROW
    return rows;
}

TEST(ResourceAccessors, EveryAccessorLoadsItsGeneratedFileAtTheSizeOfItsCanvas) {
    // MATCHGAME_BUILD_DIR is used as the install folder, so the accessors load the generated
    // files. Reset at the end keeps this folder from leaking into later tests in the same process.
    fw::seams::SetInstallFolder(fs::path(MATCHGAME_BUILD_DIR));
    // The count pins the list: adding or removing a picture changes 122 and must be reflected
    // here.
    ASSERT_EQ(pictureRows().size(), 122u);
    for (const PictureRow& row : pictureRows()) {
        const fw::Picture picture = row.accessor();
        ASSERT_FALSE(picture.IsNull()) << row.name;
        EXPECT_EQ(picture.Width(), row.width) << row.name;
        EXPECT_EQ(picture.Height(), row.height) << row.name;
    }
    for (auto sound : {&sndRegSuccess, &sndChicken}) EXPECT_FALSE(sound().IsNull());
#define MATCHGAME_EXPECT_TEXT(name, extension) EXPECT_FALSE(name().empty()) << #name;
    MATCHGAME_HELP_TEXTS(MATCHGAME_EXPECT_TEXT)
#undef MATCHGAME_EXPECT_TEXT
    fw::seams::Reset();
}

// The extensions are compared case-sensitively. Exactly these five, in list order, are requested
// as ".BMP", and every other picture is not.
TEST(ResourceAccessors, FivePicturesAreAskedForUnderUpperCaseExtensions) {
    std::vector<std::string> upperCase;
#define MATCHGAME_UPPER(name, extension, width, height) \
    if (std::string(extension) == ".BMP") upperCase.push_back(#name);
    MATCHGAME_PICTURES(MATCHGAME_UPPER)
#undef MATCHGAME_UPPER
    EXPECT_EQ(upperCase, (std::vector<std::string>{"pNumberBack2depress", "pAlphabetBack2depress",
                                                   "pAnimalsBack2depress", "pThingsBack2depress", "pSplash2"}));
}

// The test runs in a fresh process because the accessors cache for the whole run. Two calls while
// the file is absent give one warning. Once the file appears, the picture loads. Replacing the
// file afterwards returns the same object, so a found picture is never reread.
TEST(ResourceAccessors, APictureMissingAtFirstIsFoundOnceInPlaceAndThenKept) {
    if (!fixtures::InFreshProcess()) return;
    fixtures::OwnResources install;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(pAnt().IsNull());
    EXPECT_TRUE(pAnt().IsNull());
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings, "matchgame: " + install.File("pAnt.bmp").string() + ": cannot be loaded\n")
        << "one warning per file";

    install.CopyFromBuild("pAnt.bmp");
    const fw::Picture found = pAnt();
    ASSERT_FALSE(found.IsNull());
    install.CopyFromBuild("pBee.bmp");
    fs::rename(install.File("pBee.bmp"), install.File("pAnt.bmp"));
    EXPECT_TRUE(pAnt() == found) << "a loaded picture is the same object at every call";
}

// Unlike pictures, a sound or text that is absent at its first call is never retried, even after
// its file appears.
TEST(ResourceAccessors, ASoundOrTextMissingAtTheFirstCallStaysEmptyForTheRun) {
    if (!fixtures::InFreshProcess()) return;
    fixtures::OwnResources install;
    // The first call may only ask whether the sound plays; it is still the one load attempt.
    EXPECT_FALSE(sndChicken().IsPlaying());
    EXPECT_EQ(ReadMeFirstMac4(), "");
    install.CopyFromBuild("sndChicken.wav");
    install.Write("ReadMeFirstMac4.txt", "now here");
    EXPECT_TRUE(sndChicken().IsNull());
    EXPECT_EQ(ReadMeFirstMac4(), "");
}

// The first call of a sound's accessor reads its file, whatever the call is for: a later play uses
// what it read, though the file has gone meanwhile.
TEST(ResourceAccessors, ASoundFirstAskedWhetherItPlaysIsReadThenAndPlaysLater) {
    if (!fixtures::InFreshProcess()) return;
    fixtures::OwnResources install;
    install.CopyFromBuild("sndChicken.wav");
    // The first call, made only to check IsPlaying, is what reads the file. Removing the file
    // afterwards leaves a loaded sound with a positive length.
    EXPECT_FALSE(sndChicken().IsPlaying());
    sndChicken().Stop();
    fs::remove(install.File("sndChicken.wav"));
    EXPECT_FALSE(sndChicken().IsNull());
    EXPECT_GT(sndChicken().LengthMs(), 0);
}

TEST(ResourceAccessors, AHelpTextComesBackByteForByteAndIsReadOnce) {
    if (!fixtures::InFreshProcess()) return;
    fixtures::OwnResources install;
    // Mixed line endings, a UTF-8 é, a blank line and surrounding spaces must all come back
    // unchanged.
    const std::string bytes = "Caf\xc3\xa9 line\r\nmac line\runix line\n\n  trailing  \n";
    install.Write("ReadMeFirst7.txt", bytes);
    // An empty text reads back as "". Rewriting either file later changes neither result, because
    // each text is read once.
    install.Write("ReadMeFirstMac8.txt", "");
    EXPECT_EQ(ReadMeFirst7(), bytes);
    EXPECT_EQ(ReadMeFirstMac8(), "");
    install.Write("ReadMeFirst7.txt", "changed");
    install.Write("ReadMeFirstMac8.txt", "changed");
    EXPECT_EQ(ReadMeFirst7(), bytes);
    EXPECT_EQ(ReadMeFirstMac8(), "");
    // After the release, the accessor returns "" and does not read the file again.
    ReadMeFirst7_Release();
    EXPECT_EQ(ReadMeFirst7(), "") << "after the release the text is gone and not read again";
}

TEST(ResourceAccessors, WithoutAResourcesFolderEveryAccessorGivesItsEmptyResult) {
    if (!fixtures::InFreshProcess()) return;
    QTemporaryDir empty;
    // An install folder with no Resources folder inside it gives a single warning naming that
    // folder, not one per file. Play on a null sound starts nothing.
    fw::seams::SetInstallFolder(fs::path(empty.path().toStdString()));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(pMain().IsNull());
    EXPECT_TRUE(sndRegSuccess().IsNull());
    sndRegSuccess().Play();
    EXPECT_FALSE(sndRegSuccess().IsPlaying());
    sndRegSuccess().Stop();
    EXPECT_EQ(ReadMeFirst0(), "");
    EXPECT_TRUE(pIcon().IsNull());
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings, "matchgame: " + (fs::path(empty.path().toStdString()) / "Resources").string() +
                            ": the resources folder is missing: no picture, sound or help text can be loaded\n")
        << "the folder looked in, named once";
    fw::seams::Reset();
}

// A sound or help text that is there but cannot be used gives the empty result, and one line says
// which file and why, however often it is asked for.
TEST(ResourceAccessors, ABrokenSoundOrHelpTextSaysWhyOnce) {
    if (!fixtures::InFreshProcess()) return;
    fixtures::OwnResources install;
    // 32 * 1024 = 32768 bytes is the largest text that loads, so adding one byte makes
    // ReadMeFirstMac1 too large.
    const std::string fitting(32 * 1024, 'x');
    // The length 7 keeps the embedded NUL byte, which would otherwise end the string at "help".
    install.Write("ReadMeFirst0.txt", std::string("help\0me", 7));
    install.Write("ReadMeFirstMac1.txt", fitting + "x");
    install.Write("ReadMeFirstMac2.txt", "");
    // "\xe9" on its own is not valid UTF-8.
    install.Write("ReadMeFirstMac3.txt", "caf\xe9");
    install.Write("ReadMeFirstMac6.txt", fitting);
    fs::create_directory(install.File("ReadMeFirstMac4.txt"));
    fs::create_symlink(install.File("gone.wav"), install.File("sndChicken.wav"));
    // The expected reason gives 11.0 s, so the fixture's default format counts 8000 data bytes per
    // second, one second over the limit.
    install.Write("sndRegSuccess.wav", fixtures::WavBytes({.dataBytes = 11 * 8000}));
    struct Row {
        std::function<bool()> empty;
        const char* file;
        std::string reason;  // empty: loads
    };
    const Row rows[] = {
        {[] { return ReadMeFirst0().empty(); }, "ReadMeFirst0.txt", "is broken: it holds NUL bytes"},
        {[] { return ReadMeFirstMac1().empty(); }, "ReadMeFirstMac1.txt", "is larger than 32768 bytes"},
        {[] { return ReadMeFirstMac2().empty(); }, "ReadMeFirstMac2.txt", "is empty"},
        {[] { return ReadMeFirstMac3().empty(); }, "ReadMeFirstMac3.txt", "is broken: it is not UTF-8 text"},
        {[] { return ReadMeFirstMac4().empty(); }, "ReadMeFirstMac4.txt", "is a folder, not a regular file"},
        {[] { return ReadMeFirstMac6().empty(); }, "ReadMeFirstMac6.txt", ""},
        {[] { return sndChicken().IsNull(); }, "sndChicken.wav", "is a link to a missing file"},
        {[] { return sndRegSuccess().IsNull(); }, "sndRegSuccess.wav",
         "not loaded: it lasts 11.0 s, longer than the 10 s a sound may last"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        testing::internal::CaptureStderr();
        // Each accessor is called twice, so the single expected line shows that a reason is
        // reported only once.
        EXPECT_EQ(row.empty(), !row.reason.empty());
        EXPECT_EQ(row.empty(), !row.reason.empty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  row.reason.empty() ? "" : "matchgame: " + install.File(row.file).string() + ": " + row.reason + "\n");
    }
}

}  // namespace
