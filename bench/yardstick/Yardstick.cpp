// The yardstick for the game's start-up, memory and idle CPU: a bare Qt Widgets window of the
// board's make-up (its 1000x700 backdrop, a menu bar, 16 picture widgets, 3 labels, a 1 s timer),
// with nothing else loaded. Usage: yardstick <Resources folder>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "framework/run/FirstPaintReport.h"

namespace {

// Paints its pixmap unscaled at the widget's top-left corner, so the widget's own size decides how
// much of the picture shows.
class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget* parent, const QPixmap& picture) : QWidget(parent), picture_(picture) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

private:
    QPixmap picture_;
};

// Each label is 190 x 74 with 50-pixel yellow DejaVu Sans text at left, top within parent; parent
// owns it and frees it.
QLabel* YellowLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, 190, 74);
    label->setStyleSheet("color: yellow");
    QFont font("DejaVu Sans");
    font.setPixelSize(50);
    label->setFont(font);
    return label;
}

// Of these items only Quit acts: it closes the window, and with no other top-level window open
// that ends the event loop.
void AddMenus(QMenuBar& bar, QWidget& window) {
    QMenu* file = bar.addMenu("&File");
    file->addAction("&Begin Again");
    file->addAction("&Quit", QKeySequence("Ctrl+Q"), &window, &QWidget::close);
    QMenu* help = bar.addMenu("&Help");
    for (const char* item : {"Help", "About", "&Preferences..."}) help->addAction(item);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    fw::ReportFirstWindowIfAsked(app);
    // Without an argument, the relative "Resources" folder is read from the working directory.
    const QString resources = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("Resources");

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(&window);
    // Kept inside the window, so the bar takes layout space above the 1000 x 700 board.
    bar->setNativeMenuBar(false);
    AddMenus(*bar, window);
    layout->addWidget(bar);
    auto* board = new PictureWidget(&window, QPixmap(resources + "/pMain.bmp"));
    board->setFixedSize(1000, 700);
    layout->addWidget(board);

    const QPixmap back(resources + "/pNumberBack.bmp");
    // Slot 5 is column 1, row 1: left 213 + 147 = 360, top 87 + 146 = 233, the same places as
    // board_layout's columns and rows.
    for (int slot = 0; slot < 16; ++slot)
        (new PictureWidget(board, back))->setGeometry(213 + slot % 4 * 147, 87 + slot / 4 * 146, 124, 124);
    YellowLabel(board, "0", 43, 116);
    YellowLabel(board, "0", 798, 337);
    QLabel* clock = YellowLabel(board, "0:00", 788, 534);

    int seconds = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++seconds;
        // Seconds are padded to two digits: after 65 ticks the text reads "1:05", after 75 "1:15";
        // the lambda holds seconds and clock by reference, both alive until exec returns.
        clock->setText(QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0')));
    });
    tick.start(1000);
    window.show();
    return QApplication::exec();
}
