// The variant previews: each variant's parts framed in a square 1.3 times
// the longer side of their combined bounds, the whole puppet item drawn into
// a square of pixels (80 x 80 without smoothing for the group's own). The frame comes from the parts' stage
// bounds, the drawing from the item's own coordinates, so the previews do
// not depend on how large the item is on the stage.
#include "Code/VariantePuppet.h"

#include "QN/Util/QNLog.h"

#include <QLineF>
#include <algorithm>

namespace Code {

namespace {

const QString kGroup = QStringLiteral("VariantePuppet");
constexpr double kMargin = 1.3;  // the square's side over the parts' longer side
constexpr std::uint32_t kClear = 0x00FFFFFF;

QRectF partsOnStage(const std::vector<platform::ClipPtr>& parts)
{
    QRectF u;
    for (const platform::ClipPtr& part : parts) {
        const QRectF b = part->getBounds(nullptr);
        if (!b.isEmpty()) u = u.isEmpty() ? b : u.united(b);
    }
    return u;
}

}  // namespace

void VariantePuppet::CreaMiniature()
{
    for (const platform::PixelBufferPtr& old : miniature)
        if (old) old->dispose();
    miniature.clear();
    if (!puppet) return;
    for (int v = 1; v <= NumeroVarianti; ++v) miniature.push_back(creaMiniatura(v, MiniaturaSize, false));
}

platform::PixelBufferPtr VariantePuppet::creaMiniatura(int v, int pixels, bool smoothing)
{
    // Stage distances back into the item's units. The length of the mapped
    // unit vector equals the x difference of points (2, 0) and (1, 0) for an
    // unturned item and stays right for a turned one.
    const double k = QLineF(puppet->localToGlobal(QPointF(1, 0)), puppet->localToGlobal(QPointF(2, 0))).length();

    std::vector<platform::DisplayObjectPtr> shown;
    for (const auto& weak : hiddenInPreviews)
        if (auto node = weak.lock(); node && node->visible()) shown.push_back(std::move(node));
    for (const auto& node : shown) node->setVisible(false);
    for (const platform::ClipPtr& part : partiCoinvolte) part->gotoAndStop(v);
    auto picture = platform::PixelBuffer::create(pixels, pixels, true, kClear);
    const QRectF u = partsOnStage(partiCoinvolte);
    if (!picture) {
        QN::QNLog::Log(QStringLiteral("No preview picture for variant %1 of \"%2\"").arg(v).arg(nome),
                       QN::QNLog::ERRORE, kGroup);
    } else if (u.isEmpty() || k <= 0) {
        // Nothing to frame: the preview stays clear rather than drawing
        // the puppet at an undefined scale.
        QN::QNLog::Log(QStringLiteral("Variant %1 of \"%2\" draws nothing; its preview is empty").arg(v).arg(nome),
                       QN::QNLog::ALARM, kGroup);
    } else {
        const double d = std::max(u.width(), u.height()) * kMargin;
        const double s = pixels / d * k;
        const QPointF q = puppet->globalToLocal(u.center() - QPointF(d / 2, d / 2));
        const QTransform m = QTransform::fromTranslate(-q.x(), -q.y()) * QTransform::fromScale(s, s);
        // Drawn at the preview's size only where it shows, leaving the
        // parts' pictures at the scene's transform.
        picture->drawLeavingCaches(*puppet, m, {}, smoothing);
    }
    for (const platform::ClipPtr& part : partiCoinvolte) part->gotoAndStop(VarianteCorrente);
    for (const auto& node : shown) node->setVisible(true);
    return picture;
}

}  // namespace Code
