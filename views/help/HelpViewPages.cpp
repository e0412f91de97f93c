// Turning the help's pages: the leaving and the arriving page slide as two
// screen-sized snapshots, never the page's picture and captions themselves,
// and each snapshot keeps its bitmap while the screen keeps its size.
#include "Code/Core.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "views/help/HelpView.h"

#include <algorithm>

namespace views {

namespace {
const QString kGroup = QStringLiteral("HelpView");
constexpr QRgb kDot = 0xFFFFFF;
constexpr double kDotY = 10;
}  // namespace

void HelpView::caricaPagina(int p)
{
    if (p < 0 || p >= totPages_) return;
    const int current = curPage();
    const int dir = p > current ? 1 : (p < current ? -1 : 0);
    setCurPage(p);
    if (dir != 0) startSlides(dir);
    pagesGrp_->show(p, pagePixels());
    permettiCambioPagina_ = false;
    // The arriving page is drawn once it is in place, before its slide's
    // delay has run out.
    snapshotPending_.expire();
    platform::Runtime::instance().callLater(
        [this] {
            if (imgSnap2_) AggiornaBitmap(*imgSnap2_);
        },
        snapshotPending_.weak());
    DisegnaPunti();
}

void HelpView::startSlides(int dir)
{
    stopSlides();
    // From now on the page at rest is the arriving snapshot.
    pagesGrpCont_->setVisible(false);
    pageAreaRetired_ = true;
    const double sw = Code::Core::ScreenWidth();
    const double f = Code::Core::curScaleFactor() > 0 ? Code::Core::curScaleFactor() : 1.0;

    // The page area still holds the page that leaves.
    AggiornaBitmap(*imgSnap1_);
    imgSnap1_->setX(0);
    imgSnap1_->setVisible(true);
    std::weak_ptr<platform::Bitmap> leaving = imgSnap1_;
    slide1_ = platform::Tweener::to(
        imgSnap1_.get(), kSlideSeconds, {{QStringLiteral("x"), -dir * sw}}, kSlideDelaySeconds,
        [leaving] {
            if (auto snap = leaving.lock()) snap->setVisible(false);
        },
        lifetime_.weak());
    imgSnap2_->setX(dir * sw);
    imgSnap2_->setVisible(true);
    slide2_ = platform::Tweener::to(imgSnap2_.get(), kSlideSeconds, {{QStringLiteral("x"), 0.0}}, kSlideDelaySeconds,
                                    {}, lifetime_.weak());
    for (const auto& snap : {imgSnap1_, imgSnap2_}) snap->setScale(f);
}

void HelpView::stopSlides()
{
    if (imgSnap1_) platform::Tweener::killTweensOf(imgSnap1_.get());
    if (imgSnap2_) platform::Tweener::killTweensOf(imgSnap2_.get());
    slide1_ = slide2_ = 0;
}

bool HelpView::isSliding() const
{
    return platform::Tweener::isActive(slide1_) || platform::Tweener::isActive(slide2_);
}

void HelpView::AggiornaBitmap(platform::Bitmap& picture)
{
    const double f = Code::Core::curScaleFactor() > 0 ? Code::Core::curScaleFactor() : 1.0;
    const QPoint pixels = Code::Core::scalePointIntInv(QPointF(Code::Core::ScreenWidth(), Code::Core::ScreenHeight()));
    const QSize size(pixels.x(), pixels.y());
    platform::PixelBufferPtr buffer = picture.buffer();
    if (buffer && !buffer->isDisposed() && buffer->size() == size) {
        // The same screen: the bitmap is reused, cleared to the background.
        buffer->fill(0xFF000000u | kBackground);
    } else {
        buffer = platform::PixelBuffer::create(size.width(), size.height(), false, 0xFF000000u | kBackground);
        picture.setBuffer(buffer);
        if (!buffer) {
            QN::QNLog::Log(QStringLiteral("Help: no snapshot of %1 x %2 pixels").arg(size.width()).arg(size.height()),
                           QN::QNLog::ERRORE, kGroup);
            return;
        }
    }
    // The page area's content, not its own offset: the picture stands at
    // the page area's y. Drawn the same while the area is hidden.
    buffer->draw(*pagesGrpCont_, QTransform::fromScale(1 / f, 1 / f), {}, true);
}

void HelpView::refreshRestingSnapshot()
{
    // Once the page area has retired, a new layout must reach the page at rest.
    if (!pageAreaRetired_ || isSliding()) return;
    pagesGrp_->show(curPage(), pagePixels());
    AggiornaBitmap(*imgSnap2_);
}

void HelpView::DisegnaPunti()
{
    auto& g = imgPuntiPagine_->graphics();
    g.clear();
    if (totPages_ <= 0) return;
    // The dots keep inside the strip's track: the end ones stand at the
    // middle of its round caps, so the current one never hangs past them.
    const double pad = dotsPadding();
    const double w = std::max(0.0, stripWidth_ - 2 * pad);
    const double d = 6 * scalaIcone_;
    const double step = totPages_ > 1 ? std::min(w / (totPages_ - 1), 30 * scalaIcone_) : 0.0;
    const double x0 = pad + (w - step * (totPages_ - 1)) / 2;
    for (int i = 0; i < totPages_; ++i) {
        const bool current = i == curPage();
        g.beginFill(kDot, current ? 1.0 : 0.5);
        g.drawCircle(x0 + i * step, kDotY, current ? d : d / 2);
        g.endFill();
    }
}

}  // namespace views
