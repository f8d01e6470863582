/*
 * Drives the framework's Qt widgets from tests: it finds the native widget behind a control or
 * window, sends it mouse presses, releases and hover events, and runs the event loop until a
 * condition holds. Most input goes through QTest and is delivered at once. QueueClick instead
 * posts its press and release through the window system interface, so they arrive on a later pass
 * of the event loop. Other helpers use WaitUntil and ProcessEvents to let queued events and timers
 * run.
 */
#include "support/ui.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <cstdlib>
#include <ostream>
#include <qpa/qwindowsysteminterface.h>
#include <utility>

#include "framework/ui/Native.h"

namespace ui {

QWidget* WidgetOf(const fw::RectControl& control) { return control.native()->widget; }
QWidget* FrameOf(const fw::Window& window) { return fw::FrameWidget(window); }

FrameLook FrameLookOf(const fw::Window& window) {
    QWidget* frame = FrameOf(window);
    frame->layout()->activate();  // as showing it does: the layout sets the frame's size limits
    const Qt::WindowFlags flags = frame->windowFlags();
    // Resizable is read from the size limits differing; a frame fixed at one size counts as not
    // resizable.
    return {.closeButton = flags.testFlag(Qt::WindowCloseButtonHint),
            .minimizeButton = flags.testFlag(Qt::WindowMinimizeButtonHint),
            .maximizeButton = flags.testFlag(Qt::WindowMaximizeButtonHint),
            .resizable = frame->minimumSize() != frame->maximumSize()};
}

// The window manager's border is not known before the window first shows: centred to within it.
bool CentredOnMainScreen(const fw::Window& window) {
    const QWidget& frame = *FrameOf(window);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offCentre = frame.frameGeometry().center() - area.center();
    // frameGeometry includes the window manager's border and size does not, so the difference is
    // the border's total.
    const QSize border = frame.frameGeometry().size() - frame.size();
    // The centre may be off by up to the border in each axis: a border 10 pixels wide in total
    // allows 10 pixels horizontally.
    return std::abs(offCentre.x()) <= border.width() && std::abs(offCentre.y()) <= border.height();
}

// Lets googletest print a FrameLook as its four flags in failure messages.
void PrintTo(const FrameLook& look, std::ostream* out) {
    *out << "close " << look.closeButton << ", minimise " << look.minimizeButton << ", maximise " << look.maximizeButton
         << ", resizable " << look.resizable;
}

void Press(fw::RectControl& control) {
    QWidget* widget = WidgetOf(control);
    QTest::mousePress(widget, Qt::LeftButton, {}, widget->rect().center());
}

void Release(fw::RectControl& control) {
    QWidget* widget = WidgetOf(control);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->rect().center());
}

void Click(fw::RectControl& control) {
    QPointer<QWidget> widget = WidgetOf(control);
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, centre);
    // The press may destroy the widget, as a button that closes its window does; the QPointer is
    // then null and the release is skipped.
    if (widget) QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
}

void ClickAt(fw::Window& window, int x, int y) {
    QWidget* content = fw::ContentWidget(window);
    // The deepest child under the point takes the click; empty space goes to the content widget
    // itself.
    QWidget* target = content->childAt(x, y);
    if (!target) target = content;
    QPointer<QWidget> guard = target;
    // The point, given in the content widget's coordinates, is mapped into the target's own.
    const QPoint local = target->mapFrom(content, QPoint(x, y));
    QTest::mousePress(target, Qt::LeftButton, {}, local);
    if (guard) QTest::mouseRelease(target, Qt::LeftButton, {}, local);
}

void QueueClick(fw::RectControl& control) {
    QWidget* widget = WidgetOf(control);
    QWidget* frame = widget->window();
    const QPoint centre = widget->rect().center();
    // Positions are given relative to the top-level frame, whose window handle receives the
    // events.
    const QPointF local = widget->mapTo(frame, centre);
    const QPointF global = widget->mapToGlobal(centre);
    // The release holds no buttons but still names the left button as the one that changed.
    for (const auto& [buttons, type] : {std::pair(Qt::MouseButtons(Qt::LeftButton), QEvent::MouseButtonPress),
                                        std::pair(Qt::MouseButtons(Qt::NoButton), QEvent::MouseButtonRelease)})
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            frame->windowHandle(), local, global, buttons, Qt::LeftButton, type);
}

void Hover(fw::RectControl& control) {
    QWidget* widget = WidgetOf(control);
    const QPointF centre = widget->rect().center();
    // Sent straight to the widget, so its hover state changes without a real cursor.
    QEnterEvent enter(centre, widget->mapToGlobal(centre), widget->mapToGlobal(centre));
    QCoreApplication::sendEvent(widget, &enter);
}

void Leave(fw::RectControl& control) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(WidgetOf(control), &leave);
}

void ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool WaitUntil(const std::function<bool()>& condition, int limitMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        // The condition is tested before the limit, so one that holds just as time runs out still
        // succeeds, and a zero limit still checks once.
        if (elapsed.elapsed() > limitMs) return false;
        // Each pass processes events for up to 5 ms, then sleeps 2 ms before testing the condition
        // again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

}  // namespace ui
