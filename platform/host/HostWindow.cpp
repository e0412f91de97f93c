#include "platform/host/HostWindow.h"

#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/display/RasterCacheBudget.h"
#include "platform/display/Renderer.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>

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
    const double dpr = devicePixelRatioF();
    resize(qRound(pixels.width() / dpr), qRound(pixels.height() / dpr));
    stage_->setSize(pixels.width(), pixels.height());
    stage_->setOrientationHandler([this](Stage::Orientation o) {
        if (o == stage_->orientation() || width() == height()) return;
        resize(height(), width());
    });
    Runtime::instance().onExitFrame([this] { frameTick(); }, lifetime_.weak());
}

HostWindow::~HostWindow() { stage_->setOrientationHandler({}); }

QPointF HostWindow::toStage(QPointF p) const { return p * devicePixelRatioF(); }

void HostWindow::frameTick()
{
    if (wholeFrameOwed_ || DisplayObject::changeCount() != paintedChange_) update();
}

void HostWindow::paintEvent(QPaintEvent* event)
{
    const QSize size(stage_->stageWidth(), stage_->stageHeight());
    const QRect area(QPoint(0, 0), size);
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
    const bool covered = Renderer::coversOpaquely(*stage_, QTransform(), area);
    if (devicePixelRatioF() == 1.0 && this->size() == size) {
        // One to one: the stage paints straight into the window's backing store.
        backBuffer_ = QImage();
        QPainter w(this);
        if (!covered) w.fillRect(area, Qt::white);
        Renderer::drawNode(w, *stage_, QTransform(), true);
    } else {
        if (backBuffer_.size() != size) backBuffer_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        // Paint the stage in real pixels (ratio 1); the ratio only tells Qt
        // how to map the finished picture onto the window.
        backBuffer_.setDevicePixelRatio(1.0);
        if (!covered) backBuffer_.fill(Qt::white);
        {
            QPainter p(&backBuffer_);
            Renderer::drawNode(p, *stage_, QTransform(), true);
        }
        backBuffer_.setDevicePixelRatio(devicePixelRatioF());
        QPainter w(this);
        w.drawImage(QPointF(0, 0), backBuffer_);
    }
    ++paints_;
    if (painted_) painted_();
}

void HostWindow::resizeEvent(QResizeEvent*)
{
    const double dpr = devicePixelRatioF();
    stage_->setSize(qRound(width() * dpr), qRound(height() * dpr));
}

void HostWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || e->source() != Qt::MouseEventNotSynthesized) return;
    stage_->mouseDown(toStage(e->position()), modifiersOf(e->modifiers()));
}

void HostWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (e->source() != Qt::MouseEventNotSynthesized) return;
    stage_->mouseMove(toStage(e->position()), modifiersOf(e->modifiers()));
}

void HostWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || e->source() != Qt::MouseEventNotSynthesized) return;
    stage_->mouseUp(toStage(e->position()), modifiersOf(e->modifiers()));
}

void HostWindow::wheelEvent(QWheelEvent* e)
{
    // Qt counts 120 per notch; the stage counts 3 lines per notch.
    wheelRemainder_ += e->angleDelta().y();
    const int lines = wheelRemainder_ / 40;
    wheelRemainder_ -= lines * 40;
    if (lines != 0) stage_->mouseWheel(toStage(e->position()), lines, modifiersOf(e->modifiers()));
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
        for (const QEventPoint& p : te->points()) {
            const QPointF pos = toStage(p.position());
            switch (p.state()) {
            case QEventPoint::Pressed: stage_->touchBegin(p.id(), pos); break;
            case QEventPoint::Updated: stage_->touchMove(p.id(), pos); break;
            case QEventPoint::Released: stage_->touchEnd(p.id(), pos); break;
            default: break;
            }
            if (e->type() == QEvent::TouchCancel) stage_->touchEnd(p.id(), pos);
        }
        e->accept();
        return true;
    }
    default: return QWidget::event(e);
    }
}

}  // namespace platform
