// Setting the background from a record or a given picture, and background
// edit mode. Framing is in ScenaBackgroundFraming.cpp, the writing of a
// fresh photo in ScenaBackgroundSave.cpp.
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/Scena.h"
#include "Code/ScenaBackgroundSource.h"
#include "QN/Util/QNLog.h"
#include "platform/pictures/PictureLoader.h"

#include <cmath>

namespace Code {

namespace {
const QString kGroup = QStringLiteral("Scena");
}

// A rectangle over the whole screen around the centred origin of `background`.
void Scena::drawBackground(unsigned colour)
{
    const double sw = Core::ScreenWidth(), sh = Core::ScreenHeight();
    background_->setPosition(sw / 2, sh / 2);
    platform::Graphics& g = background_->graphics();
    g.clear();
    g.beginFill(colour);
    g.drawRect(-sw / 2, -sh / 2, sw, sh);
    g.endFill();
}

// White under the background, in the scene's own drawing: what shows while a
// picture is loading or missing, and where a framed photo leaves the screen
// uncovered. It does not follow the background's position or scale, which a
// scene file sets for a picture that may never arrive.
void Scena::layWhitePaper()
{
    platform::Graphics& g = graphics();
    g.clear();
    g.beginFill(InfoBackground::kWhite);
    g.drawRect(0, 0, Core::ScreenWidth(), Core::ScreenHeight());
    g.endFill();
}

void Scena::resetBackgroundNode()
{
    ++backgroundLoadId_;  // a picture still on its way is no longer wanted
    for (const auto& child : background_->children())
        if (auto* bitmap = dynamic_cast<platform::Bitmap*>(child.get()); bitmap && bitmap->buffer())
            bitmap->buffer()->dispose();
    background_->removeChildren();
    backgroundPicture_.reset();
    background_->setScale(1);
    background_->setPosition(Core::ScreenWidth() / 2.0, Core::ScreenHeight() / 2.0);
    background_->setRotation(0);
    background_->graphics().clear();
}

void Scena::SetBackground(std::shared_ptr<InfoBackground> info, BackgroundCallback callback,
                          platform::PixelBufferPtr bitmap, bool rotate90)
{
    infoBackground_ = std::move(info);
    setBackgroundCallback_ = std::move(callback);
    // The given picture survives the clean-up even when it is the one shown.
    if (bitmap && backgroundPicture_ && backgroundPicture_->buffer() == bitmap) backgroundPicture_->setBuffer(nullptr);
    resetBackgroundNode();
    layWhitePaper();
    Modificato = true;

    if (bitmap) {
        if (rotate90) background_->setRotation(90);
        backgroundLoadComplete(std::move(bitmap));
        return;
    }
    if (!infoBackground_) {
        drawBackground(InfoBackground::kWhite);
        runBackgroundCallback();
        return;
    }
    const BackgroundSource source = findBackgroundPicture(*infoBackground_, DirectoryScena, customBackgroundFolder());
    switch (source.kind) {
    case BackgroundSource::Kind::Colour:
        drawBackground(infoBackground_->colore);
        runBackgroundCallback();
        break;
    case BackgroundSource::Kind::Picture: startBackgroundLoad(source.path); break;
    case BackgroundSource::Kind::Unavailable: backgroundUnavailable(source.why); break;
    }
}

void Scena::startBackgroundLoad(const QString& path)
{
    const std::uint64_t id = backgroundLoadId_;
    platform::PictureLoader::load(
        path,
        [this, id](platform::PixelBufferPtr picture) {
            if (id != backgroundLoadId_) {
                picture->dispose();
                return;
            }
            backgroundLoadComplete(std::move(picture));
        },
        [this, id](const QString& reason) {
            if (id == backgroundLoadId_) backgroundUnavailable(reason);
        },
        lifetime_.weak());
}

void Scena::backgroundLoadComplete(platform::PixelBufferPtr picture)
{
    backgroundPicture_ = platform::Bitmap::create(std::move(picture), true);
    background_->addChild(backgroundPicture_);
    double w = backgroundPicture_->buffer()->width();
    double h = backgroundPicture_->buffer()->height();
    backgroundPicture_->setPosition(-w / 2, -h / 2);
    if (std::abs(std::abs(background_->rotation()) - 90) < 1e-9) std::swap(w, h);
    if (!ScenaLoading && w > 0 && h > 0)
        background_->setScale(std::max(Core::ScreenWidth() / w, Core::ScreenHeight() / h));
    runBackgroundCallback();
}

// The scene keeps the record (saving it loses nothing) and shows white; the
// waiting caller still hears that the background is settled.
void Scena::backgroundUnavailable(const QString& why)
{
    QN::QNLog::Log(QStringLiteral("Background picture not shown, white instead: %1").arg(why), QN::QNLog::ERRORE,
                   kGroup);
    runBackgroundCallback();
}

void Scena::runBackgroundCallback()
{
    BackgroundCallback callback = std::move(setBackgroundCallback_);
    setBackgroundCallback_ = nullptr;
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
    } catch (...) {
        QN::QNLog::traceException(QStringLiteral("unknown failure in the background callback"), QString(), kGroup);
    }
}

void Scena::setEditBackground(bool on)
{
    if (on == editBackground_) return;
    editBackground_ = on;
    if (selezione_) setSelezione(nullptr);  // refreshes with the new mode
    else AggiornaLayer();
    if (on) {
        container_->setVisible(false);
        return;
    }
    if (infoBackground_ && infoBackground_->SalvareImmagine) {
        SalvaBackground();
        infoBackground_->SalvareImmagine = false;
    }
    container_->setVisible(true);
}

}  // namespace Code
