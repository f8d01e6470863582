// Pictures, sounds, texts and icons from files that are not what they should be: a FIFO in a file's
// place, a huge file, data cut short, a picture in another format under a .bmp name or claiming a
// huge size, a folder name that is not UTF-8. Each gives the empty result at once, with one warning,
// and a broken picture is not read again while it stays as it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/audio/AudioDevice.h"
#include "framework/files/Files.h"
#include "framework/files/HeaderFields.h"
#include "framework/run/Runtime.h"
#include "framework/run/RuntimeInternal.h"
#include "framework/run/Warning.h"
#include "framework/ui/Picture.h"
#include "support/lines.h"
#include "support/media_fixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A FIFO that cannot hold a test for good: should a reader sit in its open, a writer comes by now
// and then and goes at once, which lets that reader go on, and the FIFO remembers that it had to.
class Fifo {
public:
    explicit Fifo(fs::path path) : path_(std::move(path)) {
        mkfifo(path_.c_str(), 0600);
        watchdog_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            while (!stop_.wait_for(lock, 200ms, [this] { return stopping_; })) {
                const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK);  // fails while nobody reads
                if (writer < 0) continue;
                releasedAReader_ = true;
                close(writer);
            }
        });
    }
    ~Fifo() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        stop_.notify_one();
        watchdog_.join();
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool ReleasedAReader() const { return releasedAReader_; }

private:
    fs::path path_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::atomic<bool> releasedAReader_{false};
    std::thread watchdog_;
};

std::string ImageBytes(const char* format, int width = 40, int height = 30) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(0x30, 0x90, 0x20));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

constexpr std::uint64_t kShownTextLimit = 1'000'000;

QList<QSize> SmallestFirst(QList<QSize> sizes) {
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
    return sizes;
}

QList<QSize> WindowIconSizes() { return SmallestFirst(QGuiApplication::windowIcon().availableSizes()); }

bool NoIconFrom(const fw::FolderItem& file) {
    fw::SetApplicationIdentity("matchgame", "matchgame", {file});
    return QGuiApplication::windowIcon().availableSizes().isEmpty();
}

// What each kind of file becomes when loaded, and whether it came out empty. Most say themselves
// what is wrong with a file; texts and bytes are reported by whoever asked for them.
struct Loader {
    const char* name;
    const char* fileName;
    std::function<bool(const fw::FolderItem&)> loadsNothing;
    bool reportsItself = true;
};

const std::vector<Loader>& Loaders() {
    static const std::vector<Loader> loaders{
        {"picture", "picture.bmp", [](const fw::FolderItem& file) { return file.OpenAsPicture().IsNull(); }},
        {"sound", "sound.wav", [](const fw::FolderItem& file) { return file.OpenAsSound().IsNull(); }},
        {"shown text", "help.txt",
         [](const fw::FolderItem& file) { return file.OpenAsUtf8TextFile(kShownTextLimit) == nullptr; }},
        {"icon", "icon.png", NoIconFrom},
        {"text", "text.txt", [](const fw::FolderItem& file) { return file.OpenAsTextFile() == nullptr; }, false},
        {"bytes", "tune.mov", [](const fw::FolderItem& file) { return file.OpenAsBinaryFile() == nullptr; }, false},
    };
    return loaders;
}

// Bytes this process has read from files and pipes since it started.
std::uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

// A BMP header and the pixel data it announces: whole rows for uncompressed data, an end mark for
// run-length data, which can claim any size in a few bytes.
std::string BmpBytes(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression) {
    const auto little = fixtures::LittleEndianBytes;
    const std::uint32_t palette = bits <= 8 ? 4u << bits : 0;
    const std::string pixels = compression == 0
                                   ? std::string(static_cast<std::size_t>((std::uint64_t(width) * bits + 31) / 32 * 4 *
                                                                          static_cast<std::uint64_t>(std::abs(height))),
                                                 '\x40')
                                   : std::string("\0\1", 2);
    const std::uint32_t offset = 14 + 40 + palette;
    return "BM" + little(offset + static_cast<std::uint32_t>(pixels.size()), 4) + little(0, 4) + little(offset, 4) +
           little(40, 4) + little(static_cast<std::uint32_t>(width), 4) +
           little(static_cast<std::uint32_t>(height), 4) + little(1, 2) + little(bits, 2) + little(compression, 4) +
           little(static_cast<std::uint32_t>(pixels.size()), 4) + little(2835, 4) + little(2835, 4) + little(0, 4) +
           little(0, 4) + std::string(palette, '\x20') + pixels;
}

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

std::string PngChunk(const std::string& type, const std::string& data) {
    const auto big = fixtures::BigEndianBytes;
    return big(static_cast<std::uint32_t>(data.size()), 4) + type + data + big(Crc32(type + data), 4);
}

// Rows of that many pixels of one colour, each an unfiltered row of 8-bit RGBA.
std::string PngRows(std::uint32_t width, std::uint32_t height) {
    std::string row(1, '\0');
    for (std::uint32_t x = 0; x < width; ++x) row += "\x30\x90\x20\xff";
    std::string rows;
    for (std::uint32_t y = 0; y < height; ++y) rows += row;
    return rows;
}

// A PNG file of 8-bit RGBA pixels as its header states them, whatever rows its compressed data
// holds, with chunks of its own between the header and the data.
std::string PngBytes(std::uint32_t width, std::uint32_t height, const std::string& rows,
                     const std::string& chunksBefore = {}) {
    constexpr char kRgba8[] = {8, 6, 0, 0, 0};  // bits, colour type, compression, filter, interlace
    const auto big = fixtures::BigEndianBytes;
    const QByteArray compressed = qCompress(QByteArray::fromStdString(rows)).mid(4);  // less Qt's length
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           PngChunk("IHDR", big(width, 4) + big(height, 4) + std::string(kRgba8, 5)) + chunksBefore +
           PngChunk("IDAT", compressed.toStdString()) + PngChunk("IEND", "");
}

class DamagedFilesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fw::audio::Open()); }

    fs::path Root() const { return fs::path(dir_.path().toStdString()); }
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string WavBytes(const fs::path& scratch) {
        fixtures::WriteWav(scratch, fixtures::SineTone(300, 22050, 1));
        std::ifstream in(scratch, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The lines that loading the file wrote to stderr; expects an empty result.
    static std::vector<std::string> LoadNothing(const Loader& loader, const fs::path& path) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(loader.loadsNothing(fw::FolderItem(path))) << path;
        return fixtures::Lines(testing::internal::GetCapturedStderr());
    }

private:
    QTemporaryDir dir_;
};

TEST_F(DamagedFilesTest, AFifoInAFilesPlaceGivesNothingAtOnce) {
    for (const Loader& loader : Loaders()) {
        SCOPED_TRACE(loader.name);
        const fs::path path = Root() / loader.fileName;
        Fifo fifo(path);
        const std::vector<std::string> warnings = LoadNothing(loader, path);
        EXPECT_FALSE(fifo.ReleasedAReader()) << "the load waited in the FIFO's open";
        EXPECT_TRUE(fs::is_fifo(path));
        ASSERT_EQ(warnings.size(), loader.reportsItself ? 1u : 0u);
        if (loader.reportsItself) {
            EXPECT_EQ(warnings[0], "matchgame: " + path.string() + ": is a FIFO, not a regular file");
        }
    }
}

// A huge file costs nothing: each kind's limit refuses it by its size, before any of it is read.
TEST_F(DamagedFilesTest, AFileOverItsKindsLimitIsRefusedBeforeAnyOfItIsRead) {
    for (const Loader& loader : Loaders()) {
        SCOPED_TRACE(loader.name);
        const fs::path path = Root() / loader.fileName;
        Write(path, "");
        fs::resize_file(path, 1ull << 30);  // sparse: a gigabyte of nothing on disk
        const std::uint64_t readBefore = BytesReadSoFar();
        const std::vector<std::string> warnings = LoadNothing(loader, path);
        EXPECT_LT(BytesReadSoFar() - readBefore, 1u << 20);
        ASSERT_EQ(warnings.size(), loader.reportsItself ? 1u : 0u);
        if (loader.reportsItself) {
            EXPECT_TRUE(warnings[0].starts_with("matchgame: " + path.string() + ": is larger than ")) << warnings[0];
        }
        fs::remove(path);
    }
}

// A text to be shown is UTF-8 without NUL bytes: anything else would show as nonsense, and a page
// of it holds the window for seconds. Each refusal is said once.
TEST_F(DamagedFilesTest, AShownTextIsUtf8WithoutNulBytesOrNothing) {
    const fs::path path = Root() / "help.txt";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string refusal;  // empty: the text is read as it is
    };
    const auto write = [&](std::string bytes) { return [&path, bytes] { Write(path, bytes); }; };
    const Case cases[] = {
        {"empty", write(""), "is empty"},
        {"NUL bytes", write(std::string("help\0me", 7)), "is broken: it holds NUL bytes"},
        {"Latin-1", write("caf\xe9"), "is broken: it is not UTF-8 text"},
        {"cut within a letter", write("caf\xc3"), "is broken: it is not UTF-8 text"},
        {"a byte that UTF-8 never holds", write("\xff\xfe help"), "is broken: it is not UTF-8 text"},
        {"over the limit", write(std::string(kShownTextLimit + 1, 'x')), "is larger than 1000000 bytes"},
        {"a folder", [&] { fs::create_directory(path); }, "is a folder, not a regular file"},
        {"a link to nothing", [&] { fs::create_symlink(Root() / "nowhere", path); }, "is a link to a missing file"},
        {"UTF-8 with a byte order mark and CR LF",
         write("\xef\xbb\xbf"
               "Caf\xc3\xa9\r\nline\r\n"),
         ""},
        {"at the limit", write(std::string(kShownTextLimit, 'x')), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path);
        c.make();
        testing::internal::CaptureStderr();
        const auto text = fw::FolderItem(path).OpenAsUtf8TextFile(kShownTextLimit);
        const auto again = fw::FolderItem(path).OpenAsUtf8TextFile(kShownTextLimit);
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(text == nullptr, !c.refusal.empty());
        if (text) {
            std::ifstream in(path, std::ios::binary);
            EXPECT_EQ(text->ReadAll(), std::string(std::istreambuf_iterator<char>(in), {}));
        }
        EXPECT_EQ(warnings, c.refusal.empty() ? "" : "matchgame: " + path.string() + ": " + c.refusal + "\n");
        fw::ForgetWarnings();
    }
}

// An icon is read through the same check as any file and refused before it is decoded when it
// cannot be a PNG picture of a sensible size; the others of the set still make the icon. Sensible is
// at most 1024 pixels either way: each window hands the toolkit every icon's pixels, which from
// 2048 x 2048 on is more than the X server takes in one request.
TEST_F(DamagedFilesTest, AnIconThatHoldsNoPictureIsLeftOutWithItsReasonOnce) {
    const std::string png = ImageBytes("PNG");
    // The header's width and height, the picture's own data as it was.
    auto claiming = [&](std::uint32_t width, std::uint32_t height) {
        std::string bytes = png;
        bytes.replace(16, 8, fixtures::BigEndianBytes(width, 4) + fixtures::BigEndianBytes(height, 4));
        return bytes;
    };
    const std::size_t pixelsType = png.find("IDAT");  // after the chunk\'s length, before its data
    const std::size_t pixelsEnd = pixelsType + 8 + fw::BigEndian32(png, pixelsType - 4);  // past its check sum
    auto cutShortOfPixelsEnd = [&](std::size_t bytes) {
        return [&png, pixelsEnd, bytes](const fs::path& path) { Write(path, png.substr(0, pixelsEnd - bytes)); };
    };
    const auto write = [](std::string bytes) { return [bytes](const fs::path& path) { Write(path, bytes); }; };
    std::string wrongHeaderSum = PngBytes(40, 30, PngRows(40, 30));
    wrongHeaderSum[29] ^= 1;  // the last byte of the header chunk's check sum
    // Text the decoder would inflate to 16 MB, more than it takes of any one part.
    const std::string textBomb = qCompress(QByteArray(16'000'000, ' ')).mid(4).toStdString();
    const auto withText = [&](const char* type, const std::string& fields) {
        return PngBytes(20, 10, PngRows(20, 10), PngChunk(type, std::string("Comment\0", 8) + fields + textBomb));
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string reason;  // what is said of the file, if anything
        QSize size = {};     // the file's icon, when it is taken
    };
    // What the decoder finds wrong goes into the file's line, and the decoder prints nothing itself.
    const Case cases[] = {
        {"a wrong check sum in its header", write(wrongHeaderSum), "is not a readable PNG picture: IHDR: CRC error"},
        {"rows twice as wide as its header says", write(PngBytes(40, 30, PngRows(80, 30))),
         "is not a readable PNG picture: bad adaptive filter value"},
        {"fewer rows than its header says", write(PngBytes(40, 30, PngRows(40, 10))),
         "is not a readable PNG picture: Not enough image data"},
        {"0 x 0", write(PngBytes(0, 0, PngRows(1, 1))), "is not a readable PNG picture: Invalid IHDR data"},
        {"a compressed text bomb",
         write(withText("zTXt", std::string(1, '\0'))),
         "its picture is used, but the PNG decoder warns: zTXt: truncated",
         {20, 10}},
        {"an international text bomb",
         write(withText("iTXt", std::string("\1\0\0\0", 4))),
         "its picture is used, but the PNG decoder warns: iTXt: truncated",
         {20, 10}},
        {"empty", [](const fs::path& path) { Write(path, ""); }, "is empty"},
        {"cut in a chunk's header", [&](const fs::path& path) { Write(path, png.substr(0, pixelsType + 2)); },
         "is broken: it is cut short"},
        // As many bytes as a chunk's frame are left from its start: only its stated length shows the cut.
        {"cut in a chunk's data", [&](const fs::path& path) { Write(path, png.substr(0, pixelsType + 8)); },
         "is broken: it is cut short"},
        // The data is whole, its check sum is not: the next chunk would start past the end.
        {"cut 1 byte short of a chunk's end", cutShortOfPixelsEnd(1), "is broken: it is cut short"},
        {"cut 2 bytes short of a chunk's end", cutShortOfPixelsEnd(2), "is broken: it is cut short"},
        {"cut 3 bytes short of a chunk's end", cutShortOfPixelsEnd(3), "is broken: it is cut short"},
        {"random bytes", [](const fs::path& path) { Write(path, std::string(4000, '\x5a')); }, "is not a PNG picture"},
        {"a BMP picture", [](const fs::path& path) { Write(path, ImageBytes("BMP")); }, "is not a PNG picture"},
        {"5000 x 5000", [&](const fs::path& path) { Write(path, claiming(5000, 5000)); },
         "is too large: 5000 x 5000 pixels, over 1024 x 1024"},
        {"2048 x 2048", [&](const fs::path& path) { Write(path, claiming(2048, 2048)); },
         "is too large: 2048 x 2048 pixels, over 1024 x 1024"},
        {"1025 x 16", [&](const fs::path& path) { Write(path, claiming(1025, 16)); },
         "is too large: 1025 x 16 pixels, over 1024 x 1024"},
        {"16 x 1025", [&](const fs::path& path) { Write(path, claiming(16, 1025)); },
         "is too large: 16 x 1025 pixels, over 1024 x 1024"},
        {"1024 x 1024", [](const fs::path& path) { Write(path, ImageBytes("PNG", 1024, 1024)); }, "", {1024, 1024}},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }, "is a folder, not a regular file"},
        {"a link to nothing", [&](const fs::path& path) { fs::create_symlink(Root() / "nowhere", path); },
         "is a link to a missing file"},
    };
    const fs::path good = Root() / "icon-40.png";
    Write(good, png);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Root() / (std::string(c.name) + ".png");
        c.make(path);
        testing::internal::CaptureStderr();
        for (int time = 0; time < 2; ++time)
            fw::SetApplicationIdentity("matchgame", "matchgame", {fw::FolderItem(path), fw::FolderItem(good)});
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.reason.empty() ? "" : "matchgame: " + path.string() + ": " + c.reason + "\n");
        QList<QSize> sizes{QSize(40, 30)};
        if (c.size.isValid()) sizes.append(c.size);
        EXPECT_EQ(WindowIconSizes(), SmallestFirst(sizes));
    }
}

// On X every size of a window's icon goes to the server in one request, which takes at most
// 2^22 - 1 numbers of 32 bits, 7 of them its own: two for each size, one for each pixel. Icons over
// that leave the window with none, or break the connection: the largest that do not fit are left
// out, each said once.
TEST_F(DamagedFilesTest, TheWindowsIconsTogetherStayWithinOneRequestToTheDisplay) {
    const QSize largest(1024, 1024);
    const auto withTheLargest = [&](QSize smallest) {
        return std::vector<QSize>{largest, {1024, 1023}, {1023, 1024}, {1023, 1020}, smallest};
    };
    struct Case {
        const char* name;
        std::vector<QSize> icons;
        std::optional<std::size_t> leftOut;  // which
    };
    const Case cases[] = {
        {"four of the largest, one size", {largest, largest, largest, largest}, std::nullopt},
        {"up to the limit", withTheLargest({18, 397}), std::nullopt},
        {"one over the limit", withTheLargest({7, 1021}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::ForgetWarnings();
        std::vector<fw::FolderItem> files;
        QList<QSize> taken;
        std::string said;
        for (std::size_t i = 0; i < c.icons.size(); ++i) {
            const fs::path path = Root() / ("icon-" + std::to_string(i) + ".png");
            Write(path, ImageBytes("PNG", c.icons[i].width(), c.icons[i].height()));
            files.emplace_back(path);
            if (i == c.leftOut)
                said = "matchgame: " + path.string() +
                       ": is left out of the window's icon: with it the icons would be over the 16 MiB the display "
                       "takes at once\n";
            else if (!taken.contains(c.icons[i]))
                taken.append(c.icons[i]);
        }
        testing::internal::CaptureStderr();
        fw::SetApplicationIdentity("matchgame", "matchgame", files);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), said);
        EXPECT_EQ(WindowIconSizes(), SmallestFirst(taken));
    }
}

// A picture of any compression is refused by the size its header states, before a decoder would
// allocate it: a kilobyte of run-length data can claim 5600 x 5600 pixels.
TEST_F(DamagedFilesTest, APictureOver4096PixelsEitherWayIsRefusedWhateverItsCompression) {
    constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2;
    struct Case {
        const char* name;
        std::string bytes;
        std::string refusal;  // empty: loads
    };
    const Case cases[] = {
        {"run-length, 8 bits", BmpBytes(5600, 5600, 8, kRle8), "is too large: 5600 x 5600 pixels, over 4096 x 4096"},
        {"run-length, 4 bits", BmpBytes(4097, 16, 4, kRle4), "is too large: 4097 x 16 pixels, over 4096 x 4096"},
        {"uncompressed, wide", BmpBytes(5000, 1, 24, kRgb), "is too large: 5000 x 1 pixels, over 4096 x 4096"},
        {"uncompressed, tall and top-down", BmpBytes(1, -5000, 24, kRgb),
         "is too large: 1 x 5000 pixels, over 4096 x 4096"},
        {"run-length at the limit", BmpBytes(4096, 4, 8, kRle8), ""},
        {"uncompressed at the limit", BmpBytes(2, 4096, 24, kRgb), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Root() / (std::string(c.name) + ".bmp");
        Write(path, c.bytes);
        testing::internal::CaptureStderr();
        const fw::Picture picture = fw::FolderItem(path).OpenAsPicture();
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(picture.IsNull(), !c.refusal.empty());
        EXPECT_EQ(warnings, c.refusal.empty() ? "" : "matchgame: " + path.string() + ": " + c.refusal + "\n");
    }
}

TEST_F(DamagedFilesTest, APictureOrSoundCutShortIsABrokenFile) {
    const std::string bmp = ImageBytes("BMP");
    const std::string wav = WavBytes(Root() / "whole.wav");
    struct Case {
        const char* name;
        const Loader& loader;
        std::string bytes;
    };
    const Case cases[] = {
        {"BMP cut in the pixel rows", Loaders()[0], bmp.substr(0, bmp.size() / 2)},
        {"BMP short by one byte", Loaders()[0], bmp.substr(0, bmp.size() - 1)},
        {"BMP cut in its header", Loaders()[0], bmp.substr(0, 30)},
        {"WAV cut to 60 bytes", Loaders()[1], wav.substr(0, 60)},
        {"WAV short by one sample", Loaders()[1], wav.substr(0, wav.size() - 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Root() / c.loader.fileName;
        Write(path, c.bytes);
        const std::vector<std::string> warnings = LoadNothing(c.loader, path);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].rfind("matchgame: " + path.string() + ": ", 0), 0u) << warnings[0];
        fw::ForgetWarnings();
    }
    Write(Root() / "whole.bmp", bmp);
    EXPECT_EQ(fw::FolderItem(Root() / "whole.bmp").OpenAsPicture().Width(), 40) << "the uncut files load";
    EXPECT_FALSE(fw::FolderItem(Root() / "whole.wav").OpenAsSound().IsNull());
}

TEST_F(DamagedFilesTest, APictureIsReadAsBmpByItsNameWhateverItHolds) {
    Write(Root() / "png.bmp", ImageBytes("PNG"));
    Write(Root() / "bmp.png", ImageBytes("BMP"));
    Write(Root() / "upper.BMP", ImageBytes("BMP"));
    for (const char* name : {"png.bmp", "bmp.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LoadNothing(Loaders()[0], Root() / name).size(), 1u);
    }
    EXPECT_EQ(fw::FolderItem(Root() / "upper.BMP").OpenAsPicture().Width(), 40);
}

TEST_F(DamagedFilesTest, ABrokenPictureIsNotReadAgainUntilItChanges) {
    const fs::path path = Root() / "picture.bmp";
    std::string bytes = ImageBytes("BMP");
    bytes[0] = 'X';
    Write(path, bytes);
    const auto stamp = fs::last_write_time(path);
    EXPECT_EQ(LoadNothing(Loaders()[0], path).size(), 1u);

    // Mended in place with its size and time kept: to the program, without reading it, the same
    // broken file.
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).put('B');
    fs::last_write_time(path, stamp);
    EXPECT_TRUE(LoadNothing(Loaders()[0], path).empty()) << "reported once";

    fs::last_write_time(path, stamp + 1s);
    EXPECT_EQ(fw::FolderItem(path).OpenAsPicture().Width(), 40) << "a changed file is read again";
}

// A picture read ahead on a thread is the file as it is when the picture is asked for: a file
// changed meanwhile is read again, and what is wrong with it is said then, once.
TEST_F(DamagedFilesTest, APictureReadAheadIsTheFileAsItIsWhenAskedFor) {
    fw::StartPictureReadAheads();  // as the program does once its first window shows
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> meanwhile;
        int width;  // 0: no picture
        std::size_t warnings;
    };
    const Case cases[] = {
        {"unchanged", [](const fs::path&) {}, 40, 0},
        {"replaced", [](const fs::path& path) { Write(path, ImageBytes("BMP", 60)); }, 60, 0},
        {"broken", [](const fs::path& path) { Write(path, ImageBytes("BMP").substr(0, 100)); }, 0, 1},
        {"removed", [](const fs::path& path) { fs::remove(path); }, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path path = Root() / (std::string(test.name) + ".bmp");
        Write(path, ImageBytes("BMP"));
        fw::Picture::ReadAhead(path.string());
        std::this_thread::sleep_for(50ms);  // most likely read by now; the result holds either way
        test.meanwhile(path);
        testing::internal::CaptureStderr();
        const fw::Picture picture = fw::Picture::FromFile(path.string());
        EXPECT_EQ(fixtures::Lines(testing::internal::GetCapturedStderr()).size(), test.warnings);
        EXPECT_EQ(picture.Width(), test.width);
    }
}

TEST_F(DamagedFilesTest, AFolderNameThatIsNotUtf8IsUsedAsItsBytes) {
    const fs::path folder = Root() / "caf\xe9-\xff\xfe";
    fs::create_directory(folder);
    Write(folder / "picture.bmp", ImageBytes("BMP"));
    Write(folder / "sound.wav", WavBytes(Root() / "scratch.wav"));
    Write(folder / "text.txt", "text");
    Write(folder / "help.txt", "help");
    Write(folder / "icon.png", ImageBytes("PNG"));
    Write(folder / "tune.mov", "bytes");
    for (const Loader& loader : Loaders()) {
        SCOPED_TRACE(loader.name);
        EXPECT_FALSE(loader.loadsNothing(fw::FolderItem(folder / loader.fileName)));
    }
    auto out = fw::FolderItem(folder / "written").CreateTextFile();
    ASSERT_NE(out, nullptr);
    out->Write("written");
    ASSERT_TRUE(out->Close());
    EXPECT_EQ(fw::FolderItem(folder / "written").OpenAsTextFile()->ReadAll(), "written");
    fs::remove_all(folder);  // which the temporary folder cannot do with such a name
}

}  // namespace
