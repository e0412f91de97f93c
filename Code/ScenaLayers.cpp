// The layer cache and the snapshot.
#include "Code/Core.h"
#include "Code/Scena.h"
#include "QN/Util/QNLog.h"

namespace Code {

namespace {

constexpr std::uint32_t kClear = 0x00FFFFFF;  // transparent white
constexpr std::uint32_t kVeil = 0x80FFFFFF;   // white at alpha 128

// The screen in real pixels; empty before the metrics are known.
QSize screenPixels()
{
    if (Core::curScaleFactor() <= 0) return {};
    const QPoint r = Core::scalePointIntInv(QPointF(Core::ScreenWidth(), Core::ScreenHeight()));
    return QSize(r.x(), r.y());
}

// Gives the layer a cleared buffer of `size`, made again only when the size changed.
platform::PixelBuffer* prepareLayer(platform::Bitmap& layer, QSize size, double factor)
{
    const platform::PixelBufferPtr& current = layer.buffer();
    if (!current || current->size() != size) {
        layer.setScale(factor);
        if (current) current->dispose();
        layer.setBuffer(platform::PixelBuffer::create(size.width(), size.height(), true, kClear));
        layer.setSmoothing(true);
    } else {
        current->fill(kClear);
    }
    return layer.buffer().get();
}

// The washed-out look of the items around the one being edited.
platform::ColorTransform paledColours() { return platform::ColorTransform::withOffsets(128, 128, 128); }

}  // namespace

void Scena::AggiornaLayer()
{
    const QSize size = screenPixels();
    if (size.isEmpty()) {
        QN::QNLog::Log(QStringLiteral("Layer refresh skipped: screen metrics not known"), QN::QNLog::ALARM,
                       QStringLiteral("Scena"));
        return;
    }
    ++layerRefreshes_;
    const double f = Core::curScaleFactor();
    platform::PixelBuffer* sotto = prepareLayer(*layerSotto_, size, f);
    platform::PixelBuffer* sopra = prepareLayer(*layerSopra_, size, f);
    if (!sotto || !sopra) {  // too large a screen: already reported by the buffer
        layerSotto_->setVisible(false);
        layerSopra_->setVisible(false);
        return;
    }

    const auto& items = container_->children();
    const int n = static_cast<int>(items.size());
    if (n == 0) {
        layerSotto_->setVisible(false);
        layerSopra_->setVisible(false);
        return;
    }

    layerSotto_->setVisible(true);
    layerSotto_->setAlpha(editBackground_ ? 0.5 : 1);

    const int s = selezione_ ? container_->getChildIndex(selezione_.get()) : -1;
    for (int i = 0; i < n; ++i) items[i]->setVisible(s < 0 || i < s || (inEditObject_ && i != s));

    const QTransform toPixels = QTransform::fromScale(1 / f, 1 / f);
    if (inEditObject_) {
        sotto->fill(kVeil);
        sotto->draw(*container_, toPixels, paledColours());
    } else {
        sotto->draw(*container_, toPixels);
    }

    if (s >= 0 && s < n - 1 && !inEditObject_) {
        for (int i = 0; i < n; ++i) items[i]->setVisible(i > s);
        sopra->draw(*container_, toPixels);
        layerSopra_->setVisible(true);
    } else {
        layerSopra_->setVisible(false);
    }

    for (int i = 0; i < n; ++i) items[i]->setVisible(i == s);
}

platform::PixelBufferPtr Scena::getSnapShot() const
{
    const QSize size = screenPixels();
    if (size.isEmpty()) {
        QN::QNLog::Log(QStringLiteral("Snapshot not taken: screen metrics not known"), QN::QNLog::ERRORE,
                       QStringLiteral("Scena"));
        return nullptr;
    }
    auto shot = platform::PixelBuffer::create(size.width(), size.height(), true, kClear);
    if (!shot) return nullptr;
    const double f = Core::curScaleFactor();
    // Drawing the scene as a source leaves out its own transform: the zoom.
    shot->draw(*this, QTransform::fromScale(1 / f, 1 / f), {}, true);
    return shot;
}

}  // namespace Code
