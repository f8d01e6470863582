/*
 * Builds each window's Qt side and its life cycle. Native pairs a top-level WindowFrame with a
 * fixed-size WindowContent, with a QMenuBar inserted above once SetMenuBar runs. Constructor lays
 * out, creates controls and adds menu handlers before Open is raised, deferred until the
 * application opens during startup. Close stops timers, runs the Close event, hides the frame and
 * unregisters the window. Dispatch runs handlers only while the window is open, holding it alive
 * meanwhile.
 */
#include "framework/ui/Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/run/Runtime.h"
#include "framework/run/RuntimeInternal.h"
#include "framework/ui/Native.h"
#include "framework/ui/Timer.h"

namespace fw {

// The top-level widget: a window-manager close becomes the window's own event, and activation
// moves it to the front of the framework's order.
class WindowFrame : public QWidget {
public:
    explicit WindowFrame(Window* owner) : owner_(owner) {}
    // Called as the window goes, so events reaching the widget later find no owner and do nothing.
    void Forget() { owner_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Qt must not hide the frame itself; the window's own event decides whether it closes.
        event->ignore();
        if (owner_ && owner_->IsOpen()) owner_->Dispatch([this] { owner_->Event_WindowManagerClose(); });
    }
    bool event(QEvent* event) override {
        // Keeps the framework's front window in step with the one the window manager activates.
        if (event->type() == QEvent::WindowActivate && owner_ && owner_->IsOpen()) BringToFront(*owner_);
        return QWidget::event(event);
    }

private:
    Window* owner_;
};

// The design area: the window's size, with its backdrop picture behind the controls.
class WindowContent : public QWidget {
public:
    WindowContent(QWidget* parent, const Window* owner) : QWidget(parent), owner_(owner) {}
    void Forget() { owner_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        // The backdrop is drawn at its own size from the top left; the palette fill shows around
        // and without it.
        if (!owner_ || owner_->Backdrop().IsNull()) return;
        QPainter painter(this);
        painter.drawPixmap(0, 0, owner_->Backdrop().data()->pixmap);
    }

private:
    const Window* owner_;
};

namespace {

// Centred on the main screen's free area, but never with the top left corner (and so the menu bar)
// off it, also on a screen smaller than the window.
void CentreOnMainScreen(QWidget& frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // adjustSize first, so the size centred on is the one the layout gives.
    frame.adjustSize();
    const QRect area = screen->availableGeometry();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame.size(), area);
    // Example: free area at (0,25) sized 1280x775, frame 1400x600: centring gives left -60 and top
    // 112; the left is raised to 0.
    frame.move(std::max(centred.left(), area.left()), std::max(centred.top(), area.top()));
}

}  // namespace

// Every window has a fixed size, so none has a maximise button.
Window::Native::Native(Window* owner) : frame(new WindowFrame(owner)) {
    frame->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With zero margins and a fixed-size layout, the frame is exactly the content plus any menu
    // bar.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    content = new WindowContent(frame, owner);
    // Needed for the back colour set in ApplyDesign to be painted.
    content->setAutoFillBackground(true);
    layout->addWidget(content);
}

Window::Native::~Native() {
    // Both widgets are cut off from the owner before deletion is deferred.
    if (content) content->Forget();
    if (frame) {
        frame->Forget();
        frame->hide();
        frame->deleteLater();  // a handler running in one of its widgets may still be on the stack
    }
}

QWidget* FrameWidget(const Window& window) { return window.native()->frame; }
QWidget* ContentWidget(const Window& window) { return window.native()->content; }

Window::Window() : native_(std::make_unique<Native>(this)) {}

Window::~Window() {
    // Controls go first, while native_, destroyed after this body, still holds the widgets.
    controls_.clear();
    ForgetWindow(*this);
}

void Window::Constructor() {
    HandlerScope building;  // a window closed while it builds stays alive for its accessor's caller
    state_ = State::Building;
    Layout();
    CreateControls();
    AddMenuHandlers();
    if (InStartup())
        DeferUntilApplicationOpen([weak = weak_from_this()] {
            if (auto window = weak.lock()) window->RaiseOpen();
        });
    else
        RaiseOpen();
}

void Window::RaiseOpen() {
    // Open is raised at most once, and never for a window that closed while building.
    if (state_ != State::Building) return;
    state_ = State::Open;
    Event_Open();
    // The Open event may close the window, so state is checked again before showing.
    if (designedVisible_ && state_ == State::Open) Show();
}

void Window::Show() {
    if (IsClosed()) return;
    QWidget& frame = *native_->frame;
    // Centring happens only on the first show; later shows keep where the user put the window.
    if (!std::exchange(shownBefore_, true) && placement_ == Placement::CentredOnMainScreen) CentreOnMainScreen(frame);
    frame.setWindowState(frame.windowState() & ~Qt::WindowMinimized);
    frame.show();
    frame.raise();
    frame.activateWindow();
    // Called at once rather than left to the WindowActivate event, which may come later or not at
    // all.
    BringToFront(*this);
}

void Window::Close() {
    if (IsClosed() || state_ == State::New) return;
    // The Close event or unregistering may drop the last other reference to this window.
    auto keepAlive = shared_from_this();
    state_ = State::Closing;
    // Timers are stopped first, so none fires during or after the Close event.
    StopTimers();
    RunWithLastResort([this] { Event_Close(); });
    DropWaitingSpeech();
    state_ = State::Closed;
    native_->frame->hide();
    ForgetWindow(*this);
    WindowRegistry::Unregister(*this);
}

void Window::StopTimers() {
    for (const auto& control : controls_)
        if (auto* timer = dynamic_cast<Timer*>(control.get())) timer->SetMode(Timer::kModeOff);
}

void Window::SetBackdrop(const Picture& picture) {
    backdrop_ = picture;
    native_->content->update();
}

void Window::SetMenuBar(MenuBar* menuBar) {
    menuBar_ = menuBar;
    QMenuBar* bar = native_->menuBar;
    if (!bar) {
        // Made on first use only; layout index 0 puts it above the design area.
        bar = new QMenuBar(native_->frame);
        bar->setNativeMenuBar(false);  // inside the window, above the design area
        static_cast<QVBoxLayout*>(native_->frame->layout())->insertWidget(0, bar);
        native_->menuBar = bar;
    }
    bar->clear();
    if (menuBar)
        for (const auto& menu : menuBar->Children()) bar->addMenu(MenuOf(*menu));
    bar->setVisible(menuBar != nullptr);
}

std::string Window::Title() const { return native_->frame->windowTitle().toStdString(); }
void Window::SetTitle(const std::string& title) { native_->frame->setWindowTitle(QString::fromStdString(title)); }

void Window::SetMouseCursor(Cursor cursor) {
    native_->frame->setCursor(cursor == Cursor::FingerPointer ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

int Window::Width() const { return native_->content->width(); }
int Window::Height() const { return native_->content->height(); }
bool Window::Visible() const { return native_->frame->isVisible(); }

void Window::ApplyDesign(const WindowDesign& design) {
    SetTitle(design.title);
    QWidget& content = *native_->content;
    // std::clamp needs the minimum no larger than the maximum. Example: width 800, min 200, max
    // 640 gives 640.
    content.setFixedSize(std::clamp(design.size.width, design.minSize.width, design.maxSize.width),
                         std::clamp(design.size.height, design.minSize.height, design.maxSize.height));
    placement_ = design.placement;
    designedVisible_ = design.visible;
    QPalette palette = content.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(design.backColor.rgb));
    content.setPalette(palette);
    // Only a bar that SetMenuBar has already made is shown or hidden here.
    if (native_->menuBar) native_->menuBar->setVisible(design.menuBarVisible);
    QWidget& frame = *native_->frame;
    frame.setWindowFlag(Qt::WindowCloseButtonHint, design.closeButton);
    frame.setWindowFlag(Qt::WindowMinimizeButtonHint, design.minimizeButton);
}

void Window::AdoptControl(std::unique_ptr<Control> control, const std::string& name, int index) {
    // Name, index and window are set before Attach, which puts the widget in this window's
    // content.
    control->name_ = name;
    control->index_ = index;
    control->window_ = this;
    control->Attach();
    // Widgets added after their parent is shown stay hidden until shown; timers have no widget.
    if (auto* rect = dynamic_cast<RectControl*>(control.get())) rect->native()->widget->show();
    controls_.push_back(std::move(control));
}

Control& Window::FindControl(const std::string& name, int index) const {
    for (const auto& control : controls_)
        if (control->Name() == name && control->Index() == index) return *control;
    throw std::out_of_range("no control " + name + " with index " + std::to_string(index));
}

void Window::_AddMenuHandler(const std::string& itemName, MenuHandler handler) {
    // Duplicates are kept; MenuHandlerFor finds the first one added.
    menuHandlers_.emplace_back(itemName, std::move(handler));
}

const MenuHandler* Window::MenuHandlerFor(const std::string& itemName) const {
    for (const auto& [name, handler] : menuHandlers_)
        if (name == itemName) return &handler;
    return nullptr;
}

MenuItem& Window::MenuItemByName(const std::string& itemName) const {
    // Searches the whole tree of this window's bar, the bar itself included.
    MenuItem* item = menuBar_ ? menuBar_->_Lookup(itemName) : nullptr;
    if (!item) throw std::out_of_range("no menu item " + itemName);
    return *item;
}

void Window::Dispatch(const std::function<void()>& handler) {
    if (!IsOpen()) return;
    // A handler that closes the window cannot destroy it while it still runs.
    auto keepAlive = shared_from_this();
    RunWithLastResort(handler);
}

bool Window::DispatchForResult(const std::function<bool()>& handler) {
    // Stays false when the window is not open and the handler does not run.
    bool result = false;
    Dispatch([&] { result = handler(); });
    return result;
}

}  // namespace fw
