#include "platform/host/HostWindow.h"

#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/display/RasterCacheBudget.h"
#include "platform/display/Renderer.h"
#include "platform/input/InputEvents.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
Modifiers modifiersOf(Qt::KeyboardModifiers m)
{
    Modifiers out;
    out.control = m & Qt::ControlModifier;
    out.command = m & Qt::MetaModifier;
    out.shift = m & Qt::ShiftModifier;
    out.alt = m & Qt::AltModifier;
    return out;
}

// `outer` moved the least distance that puts it inside `area` (its top-left
// corner when it is larger).
QPoint keptInside(const QRect& outer, const QRect& area)
{
    const int x = std::max(area.left(), std::min(outer.left(), area.left() + area.width() - outer.width()));
    const int y = std::max(area.top(), std::min(outer.top(), area.top() + area.height() - outer.height()));
    return {x, y};
}
}  // namespace

HostWindow::HostWindow(StagePtr stage, QWidget* parent) : QWidget(parent), stage_(std::move(stage))
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    for (const QInputDevice* d : QInputDevice::devices())
        if (d->type() == QInputDevice::DeviceType::TouchScreen) stage_->setSupportsTouchEvents(true);

    const QSize pixels = DeviceProfile::current().screenPixels;
    stage_->setSize(pixels.width(), pixels.height());
    // The device turns by itself (Stage::requestOrientation); the window
    // follows with the size that fits the turned screen.
    stage_->addEventListener(
        StageResizeEvent::RESIZE, [this](Event&) { stageResized(); }, 0, lifetime_.weak());
    fitToScreen();
    Runtime::instance().onExitFrame([this] { frameTick(); }, lifetime_.weak());
}

HostWindow::~HostWindow() = default;

ScreenFit HostWindow::fit() const
{
    const double ratio = devicePixelRatioF();
    return ScreenFit(QSize(stage_->stageWidth(), stage_->stageHeight()),
                     QSize(int(std::lround(width() * ratio)), int(std::lround(height() * ratio))));
}

QTransform HostWindow::deviceToWidget() const
{
    const ScreenFit f = fit();
    const double ratio = devicePixelRatioF();
    return QTransform(f.scaleX() / ratio, 0, 0, f.scaleY() / ratio, f.area().x() / ratio, f.area().y() / ratio);
}

QMargins HostWindow::frameMargins() const
{
    const QRect inner = geometry(), outer = frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void HostWindow::fitToScreen()
{
    settling_.start();
    applyFit(true);
}

void HostWindow::applyFit(bool always)
{
    QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!on) return;
    const QSize device(stage_->stageWidth(), stage_->stageHeight());
    const QRect available = on->availableGeometry();
    const QMargins frame = frameMargins();
    const QSize inside = fittedWindowSize(device, available.size(), frame, on->devicePixelRatio());
    if (!always && inside == fittedSize_ && frame == fittedFrame_) return;
    deviceShown_ = device;
    fittedSize_ = inside;
    fittedFrame_ = frame;
    if (size() != inside) resize(inside);
    // The whole frame on the available area: a new window in its middle, a
    // shown one where it is unless that leaves part of it off the area.
    QRect outer(frameGeometry().topLeft(), inside.grownBy(frame));
    if (!isVisible()) outer.moveCenter(available.center());
    const QPoint place = keptInside(outer, available);
    if (place != frameGeometry().topLeft()) move(place);
}

void HostWindow::stageResized()
{
    if (QSize(stage_->stageWidth(), stage_->stageHeight()) != deviceShown_) fitToScreen();
    update();
}

void HostWindow::frameTick()
{
    // The window manager frames a new or resized window a little later, and
    // its frame may not fit in the room left for a frame it had not drawn
    // yet: for a moment after each fit, the fit follows the frame.
    if (settling_.isValid()) {
        if (settling_.elapsed() < kSettleMs) applyFit(false);
        else settling_.invalidate();
    }
    if (wholeFrameOwed_ || DisplayObject::changeCount() != paintedChange_) update();
}

void HostWindow::paintEvent(QPaintEvent* event)
{
    const QSize device(stage_->stageWidth(), stage_->stageHeight());
    // Qt asks for part of the window only when a child widget (a text area's
    // editor) changed. The stage is painted through that clip, but the
    // pictures it draws take this paint for a whole frame (a moving picture
    // counts as shown where it was placed): the next frame paints the whole
    // window, so no part of it keeps an older frame.
    wholeFrameOwed_ = !QRegion(rect()).subtracted(event->region()).isEmpty();
    paintedChange_ = DisplayObject::changeCount();
    RasterCacheBudget::instance().beginPass();
    // White shows only where the stage leaves pixels uncovered; under an
    // opaque scene it would be painted over at once.
    const bool covered = Renderer::coversOpaquely(*stage_, QTransform(), QRect(QPoint(0, 0), device));
    const ScreenFit f = fit();
    if (devicePixelRatioF() == 1.0 && f.isIdentity()) {
        // One to one: the stage paints straight into the window's backing store.
        backBuffer_ = QImage();
        QPainter w(this);
        if (!covered) w.fillRect(QRect(QPoint(0, 0), device), Qt::white);
        Renderer::drawNode(w, *stage_, QTransform(), true);
    } else {
        paintScaled(f, covered);
    }
    ++paints_;
    if (painted_) painted_();
}

void HostWindow::paintScaled(const ScreenFit& f, bool covered)
{
    // The stage is drawn at the device's own pixels, exactly as one to one,
    // and only the finished picture is scaled into the window.
    const QSize device = f.device();
    if (backBuffer_.size() != device) backBuffer_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
    if (!covered) backBuffer_.fill(Qt::white);
    {
        QPainter p(&backBuffer_);
        Renderer::drawNode(p, *stage_, QTransform(), true);
    }

    const double ratio = devicePixelRatioF();
    const QRect area = f.area();
    const QRectF target(area.x() / ratio, area.y() / ratio, area.width() / ratio, area.height() / ratio);
    QPainter w(this);
    if (area != QRect(QPoint(0, 0), f.window())) {
        const QColor bar = QColor::fromRgb(kBarColour);
        const double wide = width(), high = height();
        w.fillRect(QRectF(0, 0, wide, target.top()), bar);
        w.fillRect(QRectF(0, target.bottom(), wide, high - target.bottom()), bar);
        w.fillRect(QRectF(0, target.top(), target.left(), target.height()), bar);
        w.fillRect(QRectF(target.right(), target.top(), wide - target.right(), target.height()), bar);
    }
    // The picture is drawn at the window's own pixels: the target rectangle
    // holds exactly as many of them as the picture has.
    const QImage& picture = area.size() == device ? backBuffer_ : scaler_.scale(backBuffer_, area.size());
    w.drawImage(target, picture);
}

void HostWindow::resizeEvent(QResizeEvent*)
{
    // A size the fit did not give came from the user, the program or the
    // window manager: it stands, and the frame no longer moves the fit.
    if (size() != fittedSize_) settling_.invalidate();
    // Only the scale changes: the layout follows the device screen, never the window.
    update();
}

void HostWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || e->source() != Qt::MouseEventNotSynthesized) return;
    const QPointF p = toScreenPixels(e->position());
    const ScreenFit f = fit();
    mousePressOnScreen_ = f.shows(p);
    if (mousePressOnScreen_) stage_->mouseDown(f.toDevice(p), modifiersOf(e->modifiers()));
}

void HostWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (e->source() != Qt::MouseEventNotSynthesized) return;
    const QPointF p = toScreenPixels(e->position());
    const ScreenFit f = fit();
    // A drag that leaves the device screen goes on along its edge; a mouse
    // merely passing over a bar is nowhere on the device.
    if (f.shows(p)) stage_->mouseMove(f.toDevice(p), modifiersOf(e->modifiers()));
    else if (mousePressOnScreen_) stage_->mouseMove(f.clampedToDevice(p), modifiersOf(e->modifiers()));
}

void HostWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || e->source() != Qt::MouseEventNotSynthesized) return;
    if (!mousePressOnScreen_) return;  // its press reached nothing
    mousePressOnScreen_ = false;
    stage_->mouseUp(fit().clampedToDevice(toScreenPixels(e->position())), modifiersOf(e->modifiers()));
}

void HostWindow::wheelEvent(QWheelEvent* e)
{
    const QPointF p = toScreenPixels(e->position());
    const ScreenFit f = fit();
    if (!f.shows(p)) return;
    // Qt counts 120 per notch; the stage counts 3 lines per notch.
    wheelRemainder_ += e->angleDelta().y();
    const int lines = wheelRemainder_ / 40;
    wheelRemainder_ -= lines * 40;
    if (lines != 0) stage_->mouseWheel(f.toDevice(p), lines, modifiersOf(e->modifiers()));
}

void HostWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Back) {
        stage_->backKey();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool HostWindow::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* te = static_cast<QTouchEvent*>(e);
        const ScreenFit f = fit();
        for (const QEventPoint& p : te->points()) {
            // From the point's place on the screen: its local place is known
            // only to events that came the system's way.
            const QPointF at = toScreenPixels(mapFromGlobal(p.globalPosition()));
            const int id = p.id();
            if (p.state() == QEventPoint::Pressed && !f.shows(at)) barTouches_.insert(id);
            if (barTouches_.count(id)) {
                // A finger that came down in a bar touches nothing until it lifts.
                if (p.state() == QEventPoint::Released || e->type() == QEvent::TouchCancel) barTouches_.erase(id);
                continue;
            }
            const QPointF pos = f.clampedToDevice(at);
            switch (p.state()) {
            case QEventPoint::Pressed: stage_->touchBegin(id, pos); break;
            case QEventPoint::Updated: stage_->touchMove(id, pos); break;
            case QEventPoint::Released: stage_->touchEnd(id, pos); break;
            default: break;
            }
            if (e->type() == QEvent::TouchCancel && p.state() != QEventPoint::Released) stage_->touchEnd(id, pos);
        }
        e->accept();
        return true;
    }
    default: return QWidget::event(e);
    }
}

}  // namespace platform
