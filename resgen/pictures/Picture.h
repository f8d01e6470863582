#pragma once
// One picture of the game: the routine that paints it, under the name of its accessor. The file
// name and the exact size come from the game's resource catalogue.
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace resgen::pictures {

using PaintRoutine = std::function<void(QPainter&, const QSize&)>;

struct Painter {
    std::string name;  // the accessor's name, as the catalogue lists the picture
    PaintRoutine paint;
};

using PainterList = std::vector<Painter>;

// What is written: a file of its exact size.
struct Picture {
    QString fileName;
    QSize size;
    PaintRoutine paint;
};

using PictureList = std::vector<Picture>;

// The catalogue's picture of the painter's name; nullopt for a name the catalogue does not hold.
std::optional<Picture> Catalogued(const Painter& painter);

// What keeps the painters from making exactly the catalogue's pictures: a picture without a
// painter, a painter of a name the catalogue does not hold, a second painter of one name. Empty
// when the two agree.
std::vector<std::string> CatalogueMismatches(const PainterList& painters);

}  // namespace resgen::pictures
