/*
 * Rectangular controls keep their Qt widget in a Native, which filters the widget's mouse events
 * and turns them into the owner's Raise calls. WithMouseEvents then forwards those calls to the
 * handlers through the window's Dispatch. The pressed flag ties a press to its release: it is set
 * only when MouseDown answers true, and cleared when the control is hidden, disabled or refuses
 * the mouse. The accessors read and write the widget directly and need the Native to exist. The
 * template is instantiated here for Canvas and Label.
 */
#include <QEvent>
#include <QMouseEvent>

#include "framework/ui/Native.h"

namespace fw {

Control::~Control() = default;

// Filtering starts at once; a Native made with mouse false still sees each event but lets it pass.
RectControl::Native::Native(QWidget* w, RectControl* o, bool mouse) : widget(w), owner(o), routesMouse(mouse) {
    widget->installEventFilter(this);
}

RectControl::Native::~Native() {
    // Nothing to undo when the widget is already gone.
    if (!widget) return;
    widget->removeEventFilter(this);
    widget->disconnect();  // its signals must not reach the control it outlives
    widget->hide();
    // deleteLater rather than delete, so a widget that is still handling one of its own events is
    // not destroyed under it.
    widget->deleteLater();
}

bool RectControl::Native::eventFilter(QObject*, QEvent* event) {
    if (!routesMouse) return false;
    const QEvent::Type type = event->type();
    const bool isMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                         type == QEvent::MouseButtonDblClick || type == QEvent::Enter || type == QEvent::Leave;
    if (!isMouse) return false;
    // Refused events are swallowed and any held press forgotten, so a release that comes after
    // hiding or disabling raises no MouseUp.
    if (!owner->AcceptsMouse()) {
        pressed = false;
        return true;
    }
    // A MouseDown handler may destroy this Native, so pressed is written only if the Native still
    // exists.
    QPointer<Native> self(this);
    switch (type) {
        case QEvent::MouseButtonPress:
        // A double-click counts as another press.
        case QEvent::MouseButtonDblClick: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const bool wantsUp = owner->RaiseMouseDown(at.x(), at.y());
            if (self) pressed = wantsUp;
            break;
        }
        case QEvent::MouseButtonRelease:
            if (pressed) {
                pressed = false;
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                owner->RaiseMouseUp(at.x(), at.y());
            }
            break;
        case QEvent::Enter: owner->RaiseMouseEnter(); break;
        // Only Leave can reach the default, since every other type returned above.
        default: owner->RaiseMouseExit(); break;
    }
    return true;
}

RectControl::RectControl() = default;
RectControl::~RectControl() = default;

void RectControl::SetNative(std::unique_ptr<Native> native) { native_ = std::move(native); }

int RectControl::Left() const { return native_->widget->x(); }
// Each setter keeps the other coordinate by reading it back from the widget.
void RectControl::SetLeft(int left) { native_->widget->move(left, Top()); }
int RectControl::Top() const { return native_->widget->y(); }
void RectControl::SetTop(int top) { native_->widget->move(Left(), top); }
int RectControl::Width() const { return native_->widget->width(); }
void RectControl::SetWidth(int width) { native_->widget->resize(width, Height()); }
int RectControl::Height() const { return native_->widget->height(); }
void RectControl::SetHeight(int height) { native_->widget->resize(Width(), height); }
bool RectControl::Visible() const { return !native_->widget->isHidden(); }

void RectControl::SetVisible(bool visible) {
    native_->widget->setVisible(visible);
    // Hiding cancels a held press, so the release that follows raises no MouseUp.
    if (!visible) native_->pressed = false;
}

bool RectControl::Enabled() const { return native_->widget->isEnabled(); }

void RectControl::SetEnabled(bool enabled) {
    native_->widget->setEnabled(enabled);
    if (!enabled) native_->pressed = false;
}

void RectControl::SetMouseCursor(Cursor cursor) {
    native_->widget->setCursor(cursor == Cursor::FingerPointer ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void RectControl::Refresh(bool immediately) {
    if (immediately)
        native_->widget->repaint();
    else
        native_->widget->update();
}

// Checked before every mouse event; false before the Native exists or once the window has closed.
bool RectControl::AcceptsMouse() const { return native_ && Visible() && Enabled() && GetWindow().IsOpen(); }

void RectControl::ApplyDesign(const ControlDesign& design) {
    // Geometry comes first; SetVisible and SetEnabled then also clear any held press.
    native_->widget->setGeometry(design.left, design.top, design.width, design.height);
    SetVisible(design.visible);
    SetEnabled(design.enabled);
}

template <class Self, class Base>
bool WithMouseEvents<Self, Base>::RaiseMouseDown(int x, int y) {
    // Without a MouseDown handler the answer is false, so no MouseUp follows.
    if (!this->MouseDown) return false;
    return this->GetWindow().DispatchForResult([&] { return this->MouseDown(self(), x, y); });
}

template <class Self, class Base>
void WithMouseEvents<Self, Base>::RaiseMouseUp(int x, int y) {
    if (this->MouseUp) this->GetWindow().Dispatch([&] { this->MouseUp(self(), x, y); });
}

template <class Self, class Base>
void WithMouseEvents<Self, Base>::RaiseMouseEnter() {
    if (this->MouseEnter) this->GetWindow().Dispatch([&] { this->MouseEnter(self()); });
}

template <class Self, class Base>
void WithMouseEvents<Self, Base>::RaiseMouseExit() {
    if (this->MouseExit) this->GetWindow().Dispatch([&] { this->MouseExit(self()); });
}

}  // namespace fw

#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
// Explicit instantiations are needed because the template's members are defined only in this file.
template class fw::WithMouseEvents<fw::Canvas>;
template class fw::WithMouseEvents<fw::Label, fw::TextControl>;
