#include "framework/Picture.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void LoadBmp1000x700(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("board.BMP");
    QImage image(1000, 700, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        }
    }
    if (!image.save(path, "BMP")) {
        state.SkipWithError("could not write the BMP");
        return;
    }
    for (auto _ : state) {
        fw::Picture picture = fw::Picture::FromFile(path.toStdString());
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(LoadBmp1000x700)->Unit(benchmark::kMillisecond);

}  // namespace
