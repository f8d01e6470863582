/*
 * Writes the help texts into a temporary folder with resgen::WriteHelpTexts and checks each of the
 * eight expected files. Each must be over 200 bytes, valid UTF-8, free of carriage returns, end in
 * a newline and contain a phrase its topic needs. Afterwards the folder must hold exactly those
 * files.
 */
#include "resgen/Generator.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Binary mode keeps every \r as it is, so the line-ending check sees it.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Stateless decoding of the whole buffer sets hasError on any malformed byte sequence; the decoded
// text itself is not used.
bool IsUtf8(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

struct TextCase {
    const char* file;
    const char* mustSay;  // a phrase the topic cannot do without
};

TEST(HelpTexts, AreEightNonEmptyUtf8TextsWithUnixLineEndings) {
    QTemporaryDir folder;
    ASSERT_TRUE(resgen::WriteHelpTexts(folder.path().toStdString()));
    const TextCase cases[] = {
        {"ReadMeFirst0.txt", "\"Go!\" button"}, {"ReadMeFirstMac1.txt", "16 cards"},
        {"ReadMeFirstMac2.txt", "espeak-ng"},   {"ReadMeFirstMac3.txt", "1.2.1"},
        {"ReadMeFirstMac4.txt", "~/.config"},   {"ReadMeFirstMac6.txt", "https://corvane.example.com/rodari.htm"},
        {"ReadMeFirst7.txt", "warranty"},       {"ReadMeFirstMac8.txt", "Corvane"},
    };
    for (const TextCase& text : cases) {
        SCOPED_TRACE(text.file);
        const std::string bytes = ReadAll(std::filesystem::path(folder.path().toStdString()) / text.file);
        EXPECT_GT(bytes.size(), 200u);
        EXPECT_TRUE(IsUtf8(bytes));
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        EXPECT_EQ(bytes.back(), '\n');
        EXPECT_NE(bytes.find(text.mustSay), std::string::npos);
    }
    // std::ssize gives a signed count, which compares with the list's qsizetype size.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), std::ssize(cases)) << "no other files";
}

}  // namespace
