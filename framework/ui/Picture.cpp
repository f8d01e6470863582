#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cctype>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/files/BmpHeader.h"
#include "framework/files/RegularFile.h"
#include "framework/run/RuntimeInternal.h"
#include "framework/run/Warning.h"
#include "framework/ui/Native.h"

namespace fw {
namespace {

constexpr std::uint64_t kMaxPictureBytes = 64ull << 20;

bool NamedAsBmp(std::string_view path) {
    constexpr std::string_view kExtension = ".bmp";
    return path.size() >= kExtension.size() &&
           std::equal(kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
                      [](char lower, char c) { return lower == std::tolower(static_cast<unsigned char>(c)); });
}

// Pictures that could not be read, by path, as they were then: an unchanged file is not read again.
std::map<std::string, FileIdentity>& brokenPictures() {
    static std::map<std::string, FileIdentity> broken;
    return broken;
}

// The picture in the file as it was when read, and what was wrong with it; no image when the file
// was not read at all.
struct Decoded {
    FileIdentity identity;
    QImage image;
    std::string problem;
};

// Decoded from the file, as BMP whatever it holds, a row at a time rather than from a copy of the
// whole file in memory.
Decoded ReadAndDecode(RegularFile& file) {
    Decoded decoded{file.Identity(), {}, {}};
    const std::optional<std::string> start =
        file.Fits(kMaxPictureBytes) ? file.ReadStart(kBmpHeaderBytes) : std::nullopt;
    if (!start) {
        decoded.problem = file.Problem();
        return decoded;
    }
    if (auto problem = BmpHeaderProblem(*start, file.Identity().size)) {
        decoded.problem = std::move(*problem);
        return decoded;
    }
    QFile device;
    if (!device.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle) || !device.seek(0)) {
        decoded.problem = "cannot be read: " + device.errorString().toStdString();
        return decoded;
    }
    QImageReader reader(&device, "bmp");
    reader.setDecideFormatFromContent(false);
    decoded.image = reader.read();
    if (decoded.image.isNull())
        decoded.problem = "is not a readable BMP picture (" + reader.errorString().toStdString() + ")";
    return decoded;
}

// Pictures asked to be read ahead: waiting for the first window to show, then reading on threads
// of their own. Touched on the event loop's thread only.
struct ReadAheads {
    bool windowShown = false;
    std::vector<std::string> waiting;
    std::map<std::string, std::future<Decoded>> running;

    void Start(const std::string& path) {
        running.emplace(path, std::async(std::launch::async, [path] {
                            RegularFile file(path);
                            return file.IsOpen() ? ReadAndDecode(file) : Decoded{};
                        }));
    }

    // What was read ahead for the path, waiting for it if it is still being read; nullopt when
    // nothing was.
    std::optional<Decoded> Take(const std::string& path) {
        std::erase(waiting, path);
        auto read = running.find(path);
        if (read == running.end()) return std::nullopt;
        Decoded decoded = read->second.get();
        running.erase(read);
        return decoded;
    }
};

ReadAheads& readAheads() {
    static ReadAheads aheads;
    return aheads;
}

}  // namespace

void Picture::ReadAhead(const std::string& path) {
    ReadAheads& aheads = readAheads();
    if (aheads.running.contains(path) || std::ranges::find(aheads.waiting, path) != aheads.waiting.end()) return;
    if (aheads.windowShown)
        aheads.Start(path);
    else
        aheads.waiting.push_back(path);
}

void StartPictureReadAheads() {
    ReadAheads& aheads = readAheads();
    aheads.windowShown = true;
    for (const std::string& path : std::exchange(aheads.waiting, {})) aheads.Start(path);
}

Picture Picture::FromFile(const std::string& path) {
    if (!NamedAsBmp(path)) {
        Warn(path, "is not read: pictures are BMP files named .bmp");
        return {};
    }
    RegularFile file(path);
    if (!file.IsOpen()) {
        if (!file.Problem().empty()) Warn(path, file.Problem());
        return {};
    }
    auto known = brokenPictures().find(path);
    if (known != brokenPictures().end() && known->second == file.Identity()) return {};

    std::optional<Decoded> decoded = readAheads().Take(path);
    if (!decoded || decoded->identity != file.Identity()) decoded = ReadAndDecode(file);
    QImage& image = decoded->image;
    if (image.isNull()) {
        brokenPictures()[path] = file.Identity();
        Warn(path, decoded->problem);
        return {};
    }
    brokenPictures().erase(path);
    auto data = std::make_shared<Data>();
    data->pixmap = QPixmap::fromImage(std::move(image));  // takes the image's pixels rather than a copy
    return Picture(std::move(data));
}

int Picture::Width() const { return data_ ? data_->pixmap.width() : 0; }
int Picture::Height() const { return data_ ? data_->pixmap.height() : 0; }

}  // namespace fw
