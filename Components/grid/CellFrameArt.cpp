/*
 * Turns a frame clip into two pictures, an opaque card and a transparent highlight, shared by
 * callers that ask for the same class and pixel size. CellFrameGeometry measures the clip once per
 * class, and CellFrameArt::get draws it within the measured box. Both keep their results in static
 * maps without a lock, so calls must not overlap on different threads.
 */
#include "Components/grid/CellFrameArt.h"

#include "QN/Util/QNLog.h"
#include "platform/clips/ClipLibrary.h"

#include <map>
#include <utility>

namespace Components {

namespace {
const QString kGroup = QStringLiteral("IconCell");
// The pickers' paper: the card is drawn on it, opaque, so a frame copies it.
constexpr std::uint32_t kPaper = 0xFFFFF8EA;

platform::ClipPtr makeClip(const QString& frameClass)
{
    auto& library = platform::ClipLibrary::instance();
    if (frameClass.isEmpty() || !library.hasClass(frameClass)) return nullptr;
    try {
        // A failure here is logged and becomes null, so callers treat it like an unknown class.
        return library.create(frameClass);
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
        return nullptr;
    }
}

void show(const platform::ClipPtr& clip, const char* part, bool visible)
{
    if (auto node = clip->findDescendant(QLatin1String(part))) node->setVisible(visible);
}

// The clip drawn into a transparent picture of `pixels`, its box filling it.
platform::PixelBufferPtr render(const platform::Clip& clip, const QRectF& box, QSize pixels, bool opaque)
{
    auto picture = opaque ? platform::PixelBuffer::create(pixels.width(), pixels.height(), false, kPaper)
                          : platform::PixelBuffer::create(pixels.width(), pixels.height(), true, 0x00FFFFFF);
    if (!picture) return nullptr;
    QTransform m;
    // QTransform applies the later call first: a point is moved, then scaled. For a 100 x 50 box
    // at (-10, -5) and 200 x 100 pixels, the corner (90, 45) moves to (100, 50) and lands on (200,
    // 100). The box must not be empty, or this divides by zero.
    m.scale(pixels.width() / box.width(), pixels.height() / box.height());
    m.translate(-box.x(), -box.y());
    picture->draw(clip, m, {}, true);
    return picture;
}
}  // namespace

const CellFrameGeometry& CellFrameGeometry::of(const QString& frameClass)
{
    static std::map<QString, CellFrameGeometry> known;
    const auto it = known.find(frameClass);
    if (it != known.end()) return it->second;
    CellFrameGeometry g;
    if (platform::ClipPtr clip = makeClip(frameClass)) {
        const auto box = clip->findDescendant(QStringLiteral("ingombro"));
        const auto area = clip->findDescendant(QStringLiteral("areaImmagine"));
        // Without "ingombro" the clip's whole bounds serve as the box, and without "areaImmagine"
        // the image takes the full box.
        g.designBox = box ? box->getRect(clip.get()) : clip->getRect(clip.get());
        g.designImage = area ? area->getRect(clip.get()) : g.designBox;
        g.drawn = !g.designBox.isEmpty();
    }
    if (!g.drawn)
        QN::QNLog::Log(QStringLiteral("No cell frame \"%1\": cells are drawn plainly").arg(frameClass),
                       QN::QNLog::ALARM, kGroup);
    // A failure is stored too, so its message is logged once per class. Map entries stay in place
    // when others are added, so the returned reference remains valid.
    return known.emplace(frameClass, g).first->second;
}

std::shared_ptr<const CellFrameArt> CellFrameArt::get(const QString& frameClass, QSize pixels)
{
    // Weak entries leave ownership with the callers: a picture pair goes when its last user drops
    // it.
    static std::map<std::pair<QString, std::pair<int, int>>, std::weak_ptr<const CellFrameArt>> shared;
    if (pixels.isEmpty()) return nullptr;
    const auto key = std::make_pair(frameClass, std::make_pair(pixels.width(), pixels.height()));
    if (auto art = shared[key].lock()) return art;
    // The lookup above has just added an empty entry for a missing key. This sweep removes it with
    // the other expired ones, so a failed return below leaves nothing behind.
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });

    const CellFrameGeometry& geometry = CellFrameGeometry::of(frameClass);
    platform::ClipPtr clip = geometry.drawn ? makeClip(frameClass) : nullptr;
    if (!clip) return nullptr;
    // The helper boxes are never drawn; the card and the highlight each alone.
    show(clip, "ingombro", false);
    show(clip, "areaImmagine", false);
    show(clip, "evidenza", false);
    platform::PixelBufferPtr card = render(*clip, geometry.designBox, pixels, true);
    show(clip, "cornice", false);
    show(clip, "evidenza", true);
    platform::PixelBufferPtr highlight = render(*clip, geometry.designBox, pixels, false);
    if (!card || !highlight) return nullptr;
    auto art = std::make_shared<const CellFrameArt>(std::move(card), std::move(highlight), pixels);
    shared[key] = art;
    return art;
}

}  // namespace Components
