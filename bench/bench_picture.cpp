#include "framework/ui/Picture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A 1000 x 700 BMP in the folder, as a file named name; false when it could not be written.
bool WriteBoardBmp(const QTemporaryDir& folder, const QString& name) {
    QImage image(1000, 700, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        }
    }
    return image.save(folder.filePath(name), "BMP");
}

void LoadBmp1000x700(benchmark::State& state) {
    QTemporaryDir folder;
    if (!WriteBoardBmp(folder, "board.BMP")) {
        state.SkipWithError("could not write the BMP");
        return;
    }
    for (auto _ : state) {
        fw::Picture picture = fw::Picture::FromFile(folder.filePath("board.BMP").toStdString());
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(LoadBmp1000x700)->Unit(benchmark::kMillisecond);

// The game looks for a picture that failed again at every access; while the file stays as it was,
// a retry costs an open, not a read and a decode.
void RetryBrokenBmp1000x700(benchmark::State& state) {
    QTemporaryDir folder;
    QFile file(folder.filePath("board.BMP"));
    if (!WriteBoardBmp(folder, "board.BMP") || !file.resize(file.size() - 1)) {  // its last byte missing
        state.SkipWithError("could not write the broken BMP");
        return;
    }
    const std::string path = file.fileName().toStdString();
    benchmark::DoNotOptimize(fw::Picture::FromFile(path));  // the one failed read, and its warning
    for (auto _ : state) {
        fw::Picture picture = fw::Picture::FromFile(path);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(RetryBrokenBmp1000x700)->Unit(benchmark::kMicrosecond);

}  // namespace
