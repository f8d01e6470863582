#include "resgen/pictures/ContactSheet.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <set>
#include <vector>

#include "resgen/pictures/FaceTables.h"

namespace resgen {

namespace {

using AddGroup = void (*)(pictures::PainterList&);

struct SheetGroup {
    const char* heading;
    std::vector<AddGroup> adders;
};

// The last group also takes every picture of the folder that no group names.
const SheetGroup kGroups[] = {
    {"Numbers", {pictures::AddNumberFaces}},
    {"Alphabet", {pictures::AddLetterFaces}},
    {"Animals", {pictures::AddAnimalFaces}},
    {"Things", {pictures::AddThingFaces}},
    {"Card backs and buttons", {pictures::AddCardBacks, pictures::AddTitleButtons}},
    {"Backdrops and the rest", {pictures::AddBackdrops, pictures::AddBoardArt, pictures::AddWindowArt}},
};

constexpr int kSheetWidth = 1500;
constexpr int kMargin = 20;
constexpr int kGap = 14;
constexpr int kHeadingHeight = 34;
constexpr int kLabelHeight = 18;
// Wider pictures (the window backdrops) are shown at half size so a row holds two of them.
constexpr int kWidestAtFullSize = 600;

struct Cell {
    QString fileName;
    QImage picture;  // null when the file is missing or unreadable
    bool missing;
    QSize shownSize;
    int width;  // of the picture or of its label, whichever is wider
};

struct PlacedGroup {
    QString heading;
    std::vector<Cell> cells;
};

QFont LabelFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

QFont HeadingFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    return font;
}

Cell MakeCell(const QDir& folder, const QString& fileName, const QSize& designSize) {
    Cell cell{fileName, QImage(folder.filePath(fileName)), !folder.exists(fileName), designSize, 0};
    const QSize size = cell.picture.isNull() ? designSize : cell.picture.size();
    cell.shownSize = size.width() > kWidestAtFullSize ? size / 2 : size;
    cell.width = qMax(cell.shownSize.width(), QFontMetrics(LabelFont()).horizontalAdvance(fileName));
    return cell;
}

std::vector<PlacedGroup> CollectGroups(const QDir& folder) {
    std::vector<PlacedGroup> groups;
    std::set<QString> shown;
    for (const SheetGroup& group : kGroups) {
        pictures::PainterList list;
        for (AddGroup add : group.adders) add(list);
        PlacedGroup placed{QString::fromUtf8(group.heading), {}};
        for (const pictures::Painter& painter : list) {
            const std::optional<pictures::Picture> picture = pictures::Catalogued(painter);
            if (!picture) continue;  // the folder's own file, if any, shows in the last group
            placed.cells.push_back(MakeCell(folder, picture->fileName, picture->size));
            shown.insert(picture->fileName);
        }
        groups.push_back(std::move(placed));
    }
    for (const QString& fileName : folder.entryList({"*.bmp", "*.BMP"}, QDir::Files, QDir::Name)) {
        if (!shown.contains(fileName)) groups.back().cells.push_back(MakeCell(folder, fileName, QSize(124, 124)));
    }
    return groups;
}

// Lays the cells out in rows; with a painter, also draws them. Answers the height used.
int LayOut(const std::vector<PlacedGroup>& groups, QPainter* painter) {
    int y = kMargin;
    for (const PlacedGroup& group : groups) {
        if (painter) {
            painter->setFont(HeadingFont());
            painter->setPen(QColor(0x20, 0x20, 0x20));
            painter->drawText(QRect(kMargin, y, kSheetWidth - 2 * kMargin, kHeadingHeight),
                              Qt::AlignLeft | Qt::AlignVCenter, group.heading);
        }
        y += kHeadingHeight;
        int x = kMargin, rowHeight = 0;
        for (const Cell& cell : group.cells) {
            if (x > kMargin && x + cell.width > kSheetWidth - kMargin) {
                y += rowHeight + kGap;
                x = kMargin;
                rowHeight = 0;
            }
            if (painter) {
                const QRect frame(QPoint(x, y), cell.shownSize);
                if (cell.picture.isNull()) {
                    painter->fillRect(frame, QColor(0xFF, 0xCD, 0xD2));
                    painter->setPen(QColor(0xB7, 0x1C, 0x1C));
                    painter->setFont(LabelFont());
                    painter->drawText(frame, Qt::AlignCenter, cell.missing ? "missing" : "unreadable");
                } else {
                    painter->drawImage(frame, cell.picture);
                }
                painter->setPen(QColor(0x90, 0x90, 0x90));
                painter->drawRect(frame.adjusted(-1, -1, 0, 0));
                painter->setFont(LabelFont());
                painter->setPen(QColor(0x20, 0x20, 0x20));
                painter->drawText(QRect(x, y + cell.shownSize.height() + 2, cell.width, kLabelHeight),
                                  Qt::AlignLeft | Qt::AlignTop, cell.fileName);
            }
            x += cell.width + kGap;
            rowHeight = qMax(rowHeight, cell.shownSize.height() + kLabelHeight + 2);
        }
        y += rowHeight + kGap * 2;
    }
    return y + kMargin;
}

}  // namespace

bool WriteContactSheet(const std::filesystem::path& resourcesFolder, const std::filesystem::path& sheetFile) {
    const QDir folder(QString::fromStdString(resourcesFolder.string()));
    if (!folder.exists()) {
        std::fprintf(stderr, "contact-sheet: %s: no such folder\n", resourcesFolder.c_str());
        return false;
    }
    const std::vector<PlacedGroup> groups = CollectGroups(folder);
    QImage sheet(kSheetWidth, LayOut(groups, nullptr), QImage::Format_RGB32);
    sheet.fill(QColor(0xEC, 0xEC, 0xEC));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    LayOut(groups, &painter);
    painter.end();
    if (sheet.save(QString::fromStdString(sheetFile.string()), "PNG")) return true;
    std::fprintf(stderr, "contact-sheet: cannot write %s\n", sheetFile.c_str());
    return false;
}

}  // namespace resgen
