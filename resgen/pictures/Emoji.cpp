#include "resgen/pictures/Emoji.h"

#include <QFont>
#include <QImage>

namespace resgen::pictures {

namespace {

// The colour font's bitmaps are 109 pixels per em; rendering at that size avoids a double resampling.
constexpr int kGlyphPixels = 109;
constexpr int kCanvas = 200;

QRect InkBounds(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 8) continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage RenderGlyph(const QString& emoji) {
    QImage glyph(kCanvas, kCanvas, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(kGlyphPixels);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, kCanvas, kCanvas), Qt::AlignCenter, emoji);
    return glyph;
}

}  // namespace

bool DrawEmoji(QPainter& painter, const QRectF& box, const QString& emoji) {
    const QImage glyph = RenderGlyph(emoji);
    const QRect ink = InkBounds(glyph);
    if (ink.isEmpty()) return false;
    const qreal scale = qMin(box.width() / ink.width(), box.height() / ink.height());
    const QSizeF fitted(ink.width() * scale, ink.height() * scale);
    const QRectF target(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, glyph, ink);
    painter.restore();
    return true;
}

void DrawEmojis(QPainter& painter, std::initializer_list<PlacedEmoji> scene) {
    for (const PlacedEmoji& placed : scene) DrawEmoji(painter, placed.box, QString::fromUtf8(placed.emoji));
}

}  // namespace resgen::pictures
