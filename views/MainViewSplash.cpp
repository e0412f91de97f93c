// The one-time splash: shown by the first editor screen of the run for
// 5000 ms or until tapped, then faded out in 1 s; its picture is freed once
// it has gone.
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/Tweener.h"
#include "platform/widgets/Picture.h"
#include "views/MainView.h"

namespace views {

void MainView::showSplash()
{
    imgSplash_->setSource(SPLASH_PICTURE);
    grpSplash_->setAlpha(1);
    grpSplash_->setVisible(true);
    platform::Runtime::instance().setTimeout([this] { closeSplash(); }, kSplashMs, splashTimer_.weak());
}

void MainView::closeSplash()
{
    // The timer and a tap both end here; whichever comes second finds the
    // fade started (alpha below 1) and does nothing more.
    splashTimer_.expire();
    if (!grpSplash_->visible() || grpSplash_->alpha() < 1) return;
    platform::TweenSpec fade;
    fade.target = grpSplash_.get();
    fade.durationMs = kSplashFadeSeconds * 1000;
    fade.properties = {{QStringLiteral("alpha"), std::nullopt, 0.0}};
    fade.onComplete = [this] { splashFaded(); };
    fade.completionGuard = lifetime_.weak();
    fade.targetGuard = lifetime_.weak();
    platform::Tweener::start(std::move(fade));
}

void MainView::splashFaded()
{
    try {
        grpSplash_->setVisible(false);
        imgSplash_->freeBitmap();
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, QStringLiteral("MainView"));
    }
}

bool MainView::splashShowing() const
{
    return grpSplash_->visible() && grpSplash_->alpha() > 0 && imgSplash_->bitmapData() && visible();
}

}  // namespace views
