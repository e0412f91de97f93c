// The puppet item's face: a custom puppet's picture in place of the drawn
// head, where it comes from, how it is fitted, and its offset and size.
#include "Code/Core.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Components/PuppetCtrl.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/pictures/PictureLoader.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace Components {

namespace {

const QString kGroup = QStringLiteral("PuppetCtrl");

constexpr double kMaxShift = 50;  // head-part units from the neck point, per axis
constexpr double kMinScale = 0.5;
constexpr double kMaxScale = 3;

// std::clamp lets NaN through, so values from callers and the record pass finiteOr before they get
// here.
double clampShift(double v) { return std::clamp(v, -kMaxShift, kMaxShift); }
// NaN from a damaged record must not reach the display: it counts as no change.
double clampScale(double v) { return std::isnan(v) ? 1 : std::clamp(v, kMinScale, kMaxScale); }
double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// One size for a box of any shape: 80 x 120 gives 100.
double meanSide(const QRectF& r) { return (r.width() + r.height()) / 2; }

}  // namespace

// Every branch ends in reportLoadComplete, directly or from one of the loader's two callbacks, so
// a puppet without a face still reports. A picture held in memory wins over the record's file
// name.
void PuppetCtrl::putFaceOnHead()
{
    if (!rigClip_ || !testa_ || !infoPuppetRecord) return reportLoadComplete();
    if (!infoPuppetRecord->TestaBitmapData.isNull()) {
        placeFace(platform::PixelBuffer::fromImage(infoPuppetRecord->TestaBitmapData));
        return reportLoadComplete();
    }
    if (infoPuppetRecord->TestaFile.isEmpty()) return reportLoadComplete();
    const QString path = faceFilePath();
    if (path.isEmpty()) return reportLoadComplete();
    // Both callbacks use a bare this, so the loader is given the item's lifetime token with them.
    platform::PictureLoader::load(
        path,
        [this](platform::PixelBufferPtr picture) {
            placeFace(picture);
            reportLoadComplete();
        },
        [this, path](const QString& reason) {
            QN::QNLog::Log(QStringLiteral("Face picture not loaded, the drawn head stays: %1 (%2)").arg(path, reason),
                           QN::QNLog::ALARM, kGroup);
            reportLoadComplete();
        },
        lifetime_.weak());
}

// The scene's own copy first (it outlives a deleted custom puppet), then
// the custom puppet folder. Empty (logged) for a name that is no plain file name.
QString PuppetCtrl::faceFilePath() const
{
    const QString& name = infoPuppetRecord->TestaFile;
    if (!platform::AppPaths::isPlainFileName(name)) {
        QN::QNLog::Log(
            QStringLiteral("Face picture name \"%1\" is not a plain file name: the drawn head stays").arg(name),
            QN::QNLog::ALARM, kGroup);
        return {};
    }
    if (const Code::Scena* scena = Code::Core::scenaCorrente(); scena && !scena->DirectoryScena.isEmpty()) {
        const QString inScene = scena->DirectoryScena + QLatin1Char('/') + name;
        if (QFileInfo(inScene).isFile()) return inScene;
    }
    const Code::Libreria* lib = Code::Core::libreria();
    const QString folder = lib && !lib->dirCustomPuppets.isEmpty()
                               ? lib->dirCustomPuppets
                               : platform::AppPaths::inStorage(QStringLiteral("puppets"));
    // Not checked for existence, unlike the scene's copy: a missing file ends in the loader's
    // failure callback, which logs it and reports.
    return folder + QLatin1Char('/') + name;
}

// A null or disposed picture returns before anything is cleared, so the head stays as it was.
void PuppetCtrl::placeFace(const platform::PixelBufferPtr& picture)
{
    if (!rigClip_ || !testa_ || !picture || picture->isDisposed()) return;
    // The old face's pixels are released here, except when the same buffer is being placed again.
    if (btTesta_ && btTesta_->buffer() && btTesta_->buffer() != picture) btTesta_->buffer()->dispose();

    // The head must be measured before its drawing is cleared below; afterwards its size is lost.
    const double m0 = meanSide(testa_->getBounds(this));
    testa_->graphics().clear();
    testa_->removeChildren();
    if (!testaCont_) {
        testaCont_ = platform::DisplayContainer::create();
        testaCont_->setName(QStringLiteral("testaCont"));
    }
    // The holder stands on the neck point at scale 1 while the picture is measured and fitted; the
    // record's own offset and size come last, through SetTestaStatus, and so do not distort the
    // fit.
    testaCont_->setPosition(testaOrigPoint_.x(), testaOrigPoint_.y());
    testaCont_->setScale(1);
    testaCont_->removeChildren();
    testa_->addChild(testaCont_);
    btTesta_ = platform::Bitmap::create(picture, true);
    btTesta_->setName(QStringLiteral("btTesta"));
    testaCont_->addChild(btTesta_);

    const Code::InfoPuppet& info = *infoPuppetRecord;
    if (info.testaBtSetPosition) {
        btTesta_->setPosition(finiteOr(info.testaBtPosX, 0), finiteOr(info.testaBtPosY, 0));
        const double s = finiteOr(info.testaBtScale, 1);
        btTesta_->setScale(s > 0 ? s : 1);
    } else {
        // Keep the drawn head's mean size, centred on the neck with the lower edge on it.
        const double m1 = meanSide(testa_->getBounds(this));
        // Both means are in the item's coordinates, so the parents' scale cancels out. A head of
        // mean 100 and a 400 x 600 picture measuring 500 give s = 0.2 and position (-40, -120):
        // the picture spans -40 to 40 across and ends at 0 below. An empty box leaves the scale at
        // 1.
        const double s = (m0 > 0 && m1 > 0) ? m0 / m1 : 1;
        btTesta_->setScale(s);
        btTesta_->setPosition(-picture->width() * s / 2, -picture->height() * s);
    }
    SetTestaStatus();
}

void PuppetCtrl::replaceTestaBitmap(const QImage& picture, double x, double y, double pixelSize)
{
    if (!btTesta_ || !testaCont_ || picture.isNull()) return;
    // Converted before anything changes, so a picture that cannot be shown leaves both face and
    // record as they were.
    platform::PixelBufferPtr buffer = platform::PixelBuffer::fromImage(picture);
    if (!buffer) {
        QN::QNLog::Log(QStringLiteral("replaceTestaBitmap: the picture cannot be shown; the face stays"),
                       QN::QNLog::ERRORE, kGroup);
        return;
    }
    // Must be mapped while the old position and scale still hold. With the picture at (-40, -120)
    // and scale 0.2, point (100, 50) maps to (-20, -110); a pixelSize of 0.5 then makes the scale
    // 0.1.
    const QPointF p = btTesta_->mapTo(testaCont_.get(), QPointF(x, y));
    infoPuppetRecord->TestaBitmapData = picture;
    if (btTesta_->buffer()) btTesta_->buffer()->dispose();
    btTesta_->setBuffer(buffer);
    btTesta_->setSmoothing(true);
    btTesta_->setPosition(p.x(), p.y());
    if (std::isfinite(pixelSize) && pixelSize > 0) btTesta_->setScale(btTesta_->scaleX() * pixelSize);
    // From now on placeFace takes these stored numbers instead of fitting the picture to the drawn
    // head.
    infoPuppetRecord->testaBtSetPosition = true;
    infoPuppetRecord->testaBtPosX = btTesta_->x();
    infoPuppetRecord->testaBtPosY = btTesta_->y();
    infoPuppetRecord->testaBtScale = btTesta_->scaleX();
}

void PuppetCtrl::EditTesta(double dx, double dy, double step)
{
    if (!testaCont_ || !infoPuppetRecord) return;
    // The offset is read back from the display and limited as a distance from the neck point, not
    // as a position: at 45, a dx of 10 gives 50. The record gets the limited values.
    const double sx = clampShift(testaCont_->x() - testaOrigPoint_.x() + finiteOr(dx, 0));
    const double sy = clampShift(testaCont_->y() - testaOrigPoint_.y() + finiteOr(dy, 0));
    const double scale = clampScale(testaCont_->scaleX() + finiteOr(step, 0));
    testaCont_->setPosition(testaOrigPoint_.x() + sx, testaOrigPoint_.y() + sy);
    testaCont_->setScale(scale);
    infoPuppetRecord->testaShiftX = sx;
    infoPuppetRecord->testaShiftY = sy;
    infoPuppetRecord->testaScale = scale;
}

void PuppetCtrl::SetTestaStatus()
{
    if (!testaCont_ || !infoPuppetRecord) return;
    const Code::InfoPuppet& info = *infoPuppetRecord;
    testaCont_->setPosition(testaOrigPoint_.x() + clampShift(finiteOr(info.testaShiftX, 0)),
                            testaOrigPoint_.y() + clampShift(finiteOr(info.testaShiftY, 0)));
    // No finiteOr needed here: clampScale turns NaN into 1 and an infinite scale into the nearer
    // limit.
    testaCont_->setScale(clampScale(info.testaScale));
}

QImage PuppetCtrl::facciaMostrata() const
{
    // A null image means that no face picture is on show. Otherwise it is the bitmap's own pixels,
    // without the holder's offset and size.
    if (!btTesta_ || !btTesta_->buffer() || btTesta_->buffer()->isDisposed()) return {};
    return btTesta_->buffer()->toImage();
}

}  // namespace Components
