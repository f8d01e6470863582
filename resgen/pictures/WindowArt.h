#pragma once
// Pictures of the help, about and preferences windows.
#include <QPainter>
#include <QSize>

namespace resgen::pictures {

void PaintAppIcon(QPainter& painter, const QSize& size);
void PaintMakerLogo(QPainter& painter, const QSize& size);
void PaintMakerName(QPainter& painter, const QSize& size);
void PaintMascotPortrait(QPainter& painter, const QSize& size);

}  // namespace resgen::pictures
