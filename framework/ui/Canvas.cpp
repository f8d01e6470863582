/*
 * A canvas is a plain widget that paints its owner's backdrop pixmap at the top-left corner, and
 * routes its mouse events through its Native.
 */
#include "framework/ui/Canvas.h"

#include <QPainter>

#include "framework/ui/Native.h"

namespace fw {
namespace {

class CanvasWidget : public QWidget {
public:
    CanvasWidget(QWidget* parent, const Canvas* owner) : QWidget(parent), owner_(owner) {}
    // Called from ~Canvas, because the widget is only deleted later and may still get a paint
    // event once its owner is gone.
    void Forget() { owner_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner_) return;
        const Picture backdrop = owner_->Backdrop();
        if (backdrop.IsNull()) return;
        QPainter painter(this);
        painter.drawPixmap(0, 0, backdrop.data()->pixmap);
    }

private:
    const Canvas* owner_;
};

}  // namespace

void Canvas::Attach() {
    auto* widget = new CanvasWidget(ContentWidget(GetWindow()), this);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    SetNative(std::make_unique<Native>(widget, this, true));
}

Canvas::~Canvas() {
    if (native() && native()->widget) static_cast<CanvasWidget*>(native()->widget.data())->Forget();
}

void Canvas::SetBackdrop(const Picture& picture) {
    backdrop_ = picture;
    // This only schedules a repaint; paintEvent reads the backdrop again when it runs.
    native()->widget->update();
}

}  // namespace fw
