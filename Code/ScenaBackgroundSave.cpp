// The end of background edit mode for a fresh photo: the background as framed
// becomes one screen-sized picture, shown in place of the photo and written
// as an own background ("background/" + nome + ".jpg" and its "_icon.jpg").
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/JpegEncoder.h"
#include "Code/Scena.h"
#include "Code/ScenaBackgroundSource.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/pictures/PictureEncoder.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace Code {

namespace {

const QString kGroup = QStringLiteral("Scena");
constexpr double kIconSide = 160;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

void writeJpeg(const platform::PixelBuffer& picture, const QString& path)
{
    const QByteArray bytes = Core::JpegEncoder().encode(picture.toImage(), JpegEncoder::kStoredQuality);
    if (bytes.isEmpty()) throw platform::Error(QStringLiteral("JPEG encoding failed"), path);
    // Replaces an older file of the same name in one step.
    if (!platform::PictureEncoder::writeFile(path, bytes))
        throw platform::Error(QStringLiteral("cannot write the picture"), path);
}

// The capture fitted within 160 x 160 pixels, never enlarged, on white.
platform::PixelBufferPtr makeIcon(const platform::PixelBuffer& capture)
{
    const double k = std::min({kIconSide / capture.width(), kIconSide / capture.height(), 1.0});
    auto icon = platform::PixelBuffer::create(std::floor(capture.width() * k), std::floor(capture.height() * k), false,
                                              kOpaqueWhite);
    if (!icon) throw platform::Error(QStringLiteral("cannot make the icon buffer"));
    icon->draw(capture, QTransform::fromScale(k, k), {}, true);
    return icon;
}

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
        const bool sottoShown = layerSotto_->visible(), sopraShown = layerSopra_->visible();
        layerSotto_->setVisible(false);
        layerSopra_->setVisible(false);
        capture->draw(*this, QTransform::fromScale(1 / f, 1 / f), {}, true);
        layerSotto_->setVisible(sottoShown);
        layerSopra_->setVisible(sopraShown);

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

        writeCustomBackgroundFiles(*capture);
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
    }
}

void Scena::writeCustomBackgroundFiles(const platform::PixelBuffer& capture)
{
    const QString& nome = infoBackground_->nome;
    if (!platform::AppPaths::isPlainFileName(nome))
        throw platform::Error(QStringLiteral("own background not written: \"%1\" is not a plain file name").arg(nome));
    const QString folder = customBackgroundFolder();
    if (!QDir().mkpath(folder)) throw platform::Error(QStringLiteral("cannot make the folder"), folder);
    const QDir dir(folder);
    writeJpeg(capture, dir.filePath(nome + QStringLiteral(".jpg")));
    writeJpeg(*makeIcon(capture), dir.filePath(nome + QStringLiteral("_icon.jpg")));
}

}  // namespace Code
