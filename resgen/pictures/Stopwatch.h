#pragma once
#include <QPainter>
#include <QSize>

namespace resgen::pictures {

void PaintStopwatch(QPainter& painter, const QSize& size);

}  // namespace resgen::pictures
