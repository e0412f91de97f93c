// The end of background edit mode for a fresh photo: the background as framed
// becomes one screen-sized picture, shown in place of the photo and written
// as an own background (Code/OwnBackgroundFiles.h).
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/OwnBackgroundFiles.h"
#include "Code/Scena.h"
#include "QN/Util/QNLog.h"
#include "platform/Diagnostics.h"

#include <cstdint>

namespace Code {

namespace {
const QString kGroup = QStringLiteral("Scena");
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
}  // namespace

void Scena::SalvaBackground()
{
    try {
        const double f = Core::curScaleFactor();
        const QPoint r = Core::scalePointIntInv(QPointF(Core::ScreenWidth(), Core::ScreenHeight()));
        auto capture = platform::PixelBuffer::create(r.x(), r.y(), false, kOpaqueWhite);
        if (!capture) throw platform::Error(QStringLiteral("cannot make the capture buffer"));

        // The item container is hidden and nothing is selected: with the
        // cached layers out of the way the scene is the background alone.
        const auto& sotto = layers_.layerSotto();
        const auto& sopra = layers_.layerSopra();
        const bool sottoShown = sotto->visible(), sopraShown = sopra->visible();
        sotto->setVisible(false);
        sopra->setVisible(false);
        capture->draw(*this, QTransform::fromScale(1 / f, 1 / f), {}, true);
        sotto->setVisible(sottoShown);
        sopra->setVisible(sopraShown);

        // The same image, now one buffer pixel per screen pixel.
        if (backgroundPicture_) {
            if (backgroundPicture_->buffer()) backgroundPicture_->buffer()->dispose();
            backgroundPicture_->setBuffer(capture);
        } else {
            backgroundPicture_ = platform::Bitmap::create(capture, true);
            background_->addChild(backgroundPicture_);
        }
        backgroundPicture_->setPosition(-r.x() / 2.0, -r.y() / 2.0);
        background_->setScale(f);
        background_->setPosition(Core::ScreenWidth() / 2.0, Core::ScreenHeight() / 2.0);
        background_->setRotation(0);

        writeOwnBackgroundFiles(*capture, infoBackground_->nome);
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
    }
}

}  // namespace Code
