// The picture half of the resource generator: names, sizes and format of every file, faces that
// a child can tell apart, and dark places under the yellow labels.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "assets/AppIcon.h"
#include "assets/Catalogue.h"
#include "board/BoardLayout.h"
#include "faces/FaceList.h"
#include "resgen/Generator.h"
#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/LetterShapes.h"

namespace {

using Names = std::vector<std::string>;

Names PictureNames(std::span<const faces::FaceWords> faces) {
    Names names;
    for (const faces::FaceWords& face : faces) names.push_back(face.picture);
    return names;
}

const Names kNumberFaces = PictureNames(faces::kNumberFaceWords);
const Names kLetterFaces = PictureNames(faces::kAlphabetFaceWords);
const Names kAnimalFaces = PictureNames(faces::kAnimalFaceWords);
const Names kThingFaces = PictureNames(faces::kThingFaceWords);

Names WithExtension(const Names& names, const std::string& extension) {
    Names files;
    for (const std::string& name : names) files.push_back(name + extension);
    return files;
}

struct CataloguedPicture {
    std::string file;
    int width;
    int height;
};

#define CATALOGUED_PICTURE(name, extension, width, height) CataloguedPicture{#name extension, width, height},
const std::vector<CataloguedPicture> kCatalogue{MATCHGAME_PICTURES(CATALOGUED_PICTURE)};
#undef CATALOGUED_PICTURE

// The pictures as the build made them; every run writes the same bytes, as a test below shows.
class PicturesTest : public testing::Test {
protected:
    static QString PathOf(const std::string& file) {
        return QString::fromStdString((std::filesystem::path(MATCHGAME_BUILD_DIR) / "Resources" / file).string());
    }
    static QImage Load(const std::string& file) { return QImage(PathOf(file)).convertToFormat(QImage::Format_RGB32); }
};

TEST_F(PicturesTest, EveryPictureIsA24BitBmpOfItsExactNameAndSize) {
    for (const CataloguedPicture& picture : kCatalogue) {
        QFile bmp(PathOf(picture.file));
        ASSERT_TRUE(bmp.open(QIODevice::ReadOnly)) << picture.file;
        const QByteArray header = bmp.read(30);
        ASSERT_EQ(header.size(), 30) << picture.file;
        EXPECT_EQ(header.left(2), QByteArray("BM")) << picture.file;
        EXPECT_EQ(static_cast<unsigned char>(header[28]), 24) << picture.file << ": bits per pixel";
        const QImage image(PathOf(picture.file));
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << picture.file;
    }
    const QStringList bmps = QDir(PathOf("")).entryList({"*.bmp", "*.BMP"}, QDir::Files);
    EXPECT_EQ(bmps.size(), std::ssize(kCatalogue)) << "no stray pictures";
}

TEST_F(PicturesTest, EveryRunWritesTheSameBytes) {
    // The pictures are painted on several threads at once; the order must not show in the files.
    QTemporaryDir again;
    ASSERT_TRUE(resgen::WritePictures(again.path().toStdString()));
    const QStringList files = QDir(again.path()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), std::ssize(kCatalogue) + std::ssize(assets::kAppIconSizes));
    for (const QString& file : files) {
        QFile built(PathOf(file.toStdString())), written(again.filePath(file));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_TRUE(built.readAll() == written.readAll()) << file.toStdString();
    }
}

// The generator refuses to write when its painters and the game's catalogue disagree.
TEST(PictureCatalogue, PaintersMissingOrBeyondTheCatalogueAreNamed) {
    resgen::pictures::PainterList painters = resgen::pictures::AllPainters();
    EXPECT_EQ(resgen::pictures::CatalogueMismatches(painters), std::vector<std::string>{});
    std::erase_if(painters, [](const resgen::pictures::Painter& painter) { return painter.name == "pDragonfly"; });
    painters.push_back({"pDragonFly", {}});
    painters.push_back({"pAnt", {}});
    EXPECT_EQ(resgen::pictures::CatalogueMismatches(painters),
              (std::vector<std::string>{"pDragonFly: no picture of the catalogue", "pAnt: painted twice",
                                        "pDragonfly: no painter"}));
}

// A caption reads otherwise than its spoken word only where the word is a compound said as two.
TEST(FaceCaptions, DifferFromTheSpokenWordOnlyByTheSpaceOfACompound) {
    for (const auto faces : {std::span<const faces::FaceWords>(faces::kAnimalFaceWords),
                             std::span<const faces::FaceWords>(faces::kThingFaceWords)}) {
        for (const faces::FaceWords& face : faces) {
            if (!face.written) continue;
            std::string joined = face.spoken;
            std::erase(joined, ' ');
            EXPECT_NE(std::string(face.spoken), joined) << face.picture;
            EXPECT_EQ(std::string(face.written), joined) << face.picture;
        }
    }
}

// Mean difference per channel (0..255) between two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            total += std::abs(qRed(lineA[x]) - qRed(lineB[x])) + std::abs(qGreen(lineA[x]) - qGreen(lineB[x])) +
                     std::abs(qBlue(lineA[x]) - qBlue(lineB[x]));
        }
    }
    return total / (3.0 * a.width() * a.height());
}

// The installed icon: every size of the icon theme, transparent where the rounded square leaves
// the corners, and the picture that the preferences window shows.
TEST_F(PicturesTest, TheIconComesAsPngInEachThemeSizeWithTransparentCorners) {
    for (const int size : assets::kAppIconSizes) {
        SCOPED_TRACE(size);
        const QImage png(PathOf(assets::AppIconFileName(size)), "PNG");
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.size(), QSize(size, size));
        const int last = size - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(png.pixel(corner)), 0) << corner.x() << ", " << corner.y();
        EXPECT_EQ(qAlpha(png.pixel(size / 2, size / 2)), 255);

        QImage onWhite(png.size(), QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        QPainter(&onWhite).drawImage(0, 0, png);
        const QImage shown = Load("pIcon.bmp").scaled(png.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(MeanDifference(onWhite, shown), size == 128 ? 1.0 : 12.0);
    }
}

struct LookAlikeGroup {
    const char* what;
    Names files;
    double minimumDifference;
};

TEST_F(PicturesTest, NoTwoPicturesOfAGroupLookAlike) {
    const std::vector<LookAlikeGroup> groups = {
        {"numbers", WithExtension(kNumberFaces, ".bmp"), 4},
        {"alphabet", WithExtension(kLetterFaces, ".bmp"), 4},
        {"animals", WithExtension(kAnimalFaces, ".bmp"), 8},
        {"things", WithExtension(kThingFaces, ".bmp"), 8},
        {"card backs", {"pNumberBack.bmp", "pAlphabetBack.bmp", "pAnimalsBack.bmp", "pThingsBack.bmp"}, 20},
        {"set buttons", {"pNumberBack2.bmp", "pAlphabetBack2.bmp", "pAnimalsBack2.bmp", "pThingsBack2.bmp"}, 20},
        {"chosen and idle", {"pNumberBack2.bmp", "pNumberBack2depress.BMP"}, 4},
        {"easy and hard", {"pEasy.bmp", "pHard.bmp", "pEasydepressed.bmp", "pHarddepressed.bmp"}, 4},
        {"begin", {"pStart.bmp", "pStartdepressed.bmp"}, 4},
        {"hen frames", {"pCluckingChicken1.bmp", "pCluckingChicken2.bmp", "pCluckingChicken3.bmp"}, 0.5},
    };
    for (const LookAlikeGroup& group : groups) {
        std::vector<QImage> images;
        for (const std::string& file : group.files) images.push_back(Load(file));
        for (std::size_t i = 0; i < images.size(); ++i) {
            for (std::size_t j = i + 1; j < images.size(); ++j) {
                EXPECT_GT(MeanDifference(images[i], images[j]), group.minimumDifference)
                    << group.what << ": " << group.files[i] << " and " << group.files[j];
            }
        }
    }
}

// Share of the art area that is not card paper: an emoji that failed to render leaves bare paper.
double InkShare(const QImage& face, const QRect& area) {
    const QColor paper = face.pixelColor(10, 60);
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = face.pixelColor(x, y);
            ink += std::abs(colour.red() - paper.red()) + std::abs(colour.green() - paper.green()) +
                       std::abs(colour.blue() - paper.blue()) >
                   60;
        }
    }
    return double(ink) / (area.width() * area.height());
}

TEST_F(PicturesTest, EveryAnimalAndThingFaceShowsAPicture) {
    const QRect artArea(20, 10, 84, 80);
    for (const Names* set : {&kAnimalFaces, &kThingFaces}) {
        for (const std::string& file : WithExtension(*set, ".bmp"))
            EXPECT_GT(InkShare(Load(file), artArea), 0.15) << file;
    }
}

// The letter's outline scaled to fill a fixed box, as black on white.
QImage Silhouette(QChar letter) {
    const QPainterPath path = resgen::pictures::LetterPath(letter, 74);
    const QRectF bounds = path.boundingRect();
    QImage image(40, 80, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(image.width() / bounds.width(), image.height() / bounds.height());
    painter.translate(-bounds.topLeft());
    painter.fillPath(path, Qt::black);
    return image;
}

// Share of the pixels inked in one silhouette but not in the other, out of those inked in either.
double ShapeDifference(const QImage& a, const QImage& b) {
    int either = 0, onlyOne = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inkA = qGray(a.pixel(x, y)) < 128, inkB = qGray(b.pixel(x, y)) < 128;
            either += inkA || inkB;
            onlyOne += inkA != inkB;
        }
    }
    return double(onlyOne) / either;
}

TEST(LetterShapes, CapitalIAndSmallLAreNotTheSameBar) {
    // Stretched to one box, two bare bars would be the same black rectangle.
    EXPECT_GT(ShapeDifference(Silhouette('I'), Silhouette('l')), 0.3);
}

// WCAG contrast ratio of pure yellow text against a pixel.
double ContrastWithYellow(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
    const double yellow = 0.2126 + 0.7152;
    return (yellow + 0.05) / (luminance + 0.05);
}

struct LabelPlace {
    const char* file;
    QRect area;
};

QRect Area(board_layout::Rect place) { return {place.left, place.top, place.width, place.height}; }

TEST_F(PicturesTest, YellowLabelsLieOnDarkPlainGround) {
    const QRect clockArt = Area(board_layout::kClockArt);
    const std::vector<LabelPlace> places = {
        {"pMain.bmp", Area(board_layout::kScoreLabel)},
        {"pMain.bmp", Area(board_layout::kGuessLabel)},
        // the clock label over the stopwatch, as far as the picture reaches
        {"pTimer.bmp",
         Area(board_layout::kClockLabel).translated(-clockArt.topLeft()) & QRect(QPoint(), clockArt.size())},
        {"pSplash2.BMP", QRect(325, 166, 275, 20)},  // mode
        {"pSplash2.BMP", QRect(610, 166, 142, 20)},  // difficulty
        {"pSplash2.BMP", QRect(785, 166, 51, 20)},   // play
    };
    for (const LabelPlace& place : places) {
        const QImage image = Load(place.file);
        double worst = 100;
        for (int y = place.area.top(); y <= place.area.bottom(); ++y)
            for (int x = place.area.left(); x <= place.area.right(); ++x)
                worst = std::min(worst, ContrastWithYellow(image.pixel(x, y)));
        EXPECT_GE(worst, 7.0) << place.file << " at " << place.area.x() << "," << place.area.y();
    }
}

TEST_F(PicturesTest, TheCardGridOfTheBoardIsCalm) {
    // one felt colour under the whole grid, so the cards and the hen stand out
    using namespace board_layout;
    const QImage board = Load("pMain.bmp");
    const QRect grid(QPoint(kColumnLeft.front(), kRowTop.front()),
                     QPoint(kColumnLeft.back() + kCardSize - 1, kRowTop.back() + kCardSize - 1));
    const QRgb felt = board.pixel(grid.topLeft());
    int differing = 0;
    for (int y = grid.top(); y <= grid.bottom(); y += 3)
        for (int x = grid.left(); x <= grid.right(); x += 3) differing += board.pixel(x, y) != felt;
    EXPECT_EQ(differing, 0);
}

}  // namespace
