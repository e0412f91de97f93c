#include "harness/EditorChecks.h"

#include "Code/Core.h"
#include "Code/JpegEncoder.h"
#include "Code/Scena.h"
#include "Components/BalloonCtrl.h"
#include "Components/PuppetCtrl.h"
#include "harness/LiveEditor.h"
#include "harness/ReferenceRender.h"
#include "harness/SceneAccess.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace harness {

namespace {

using platform::DisplayObject;

bool within(const DisplayObject* node, const DisplayObject* ancestor)
{
    for (; node; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

QImage decodedJpeg(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The map's value at a pixel (0: no item).
int mapAt(const QImage& map, int x, int y)
{
    if (x < 0 || y < 0 || x >= map.width() || y >= map.height()) return -1;
    const QRgb c = map.pixel(x, y);
    return qRed(c) | (qGreen(c) << 8);
}

// Whether `pixel` or one of its eight neighbours holds an id `test` accepts.
template <typename Test>
bool anyAround(const QImage& map, QPoint pixel, Test test)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (test(mapAt(map, pixel.x() + dx, pixel.y() + dy))) return true;
    return false;
}

// Whether an item drawn above `id` shows at `pixel` or one of its eight
// neighbours: there a point lies on that item's edge, where drawing and
// picking may round apart (seen: a handle's centre 0.9 pixels inside an
// object above, the map's half-size pixel still the handle's).
bool nearItemAbove(const QImage& map, QPoint pixel, int id)
{
    return anyAround(map, pixel, [id](int shown) { return shown > id; });
}

// A pixel of `id` whose eight neighbours are `id` too (well inside the
// shape, away from edges where drawing and picking may round apart),
// nearest `middle`.
std::optional<QPoint> innerPixel(const QImage& map, int id, QPointF middle)
{
    std::optional<QPoint> best;
    double bestDistance = 0;
    for (int y = 1; y + 1 < map.height(); ++y) {
        for (int x = 1; x + 1 < map.width(); ++x) {
            if (mapAt(map, x, y) != id) continue;
            if (anyAround(map, QPoint(x, y), [id](int shown) { return shown != id; })) continue;
            const double d = std::hypot(x - middle.x(), y - middle.y());
            if (!best || d < bestDistance) best = QPoint(x, y), bestDistance = d;
        }
    }
    return best;
}

}  // namespace

// Tolerances --------------------------------------------------------------------------
//
// Frames: a part's cached picture is its outlines drawn into a transparent
// picture and then laid on the screen, where a fresh drawing lays each
// outline on the screen directly; the colours agree but the 8-bit
// premultiplied rounding of the two ways differs by up to 2 levels. The
// paled look rounds once more (un-premultiplied, raised, premultiplied
// again): 3. A picture of moving art may stand on the nearest whole pixel
// until it rests (RasterCache), so an edge pixel may instead match its
// neighbour within 8 levels. Up to 16 pixels may go further, to 32 levels:
// single anti-aliased edge pixels where the two ways round apart more (seen:
// 3 pixels at 9 levels, depending on which parts had pictures kept from
// earlier drawing). Whole items (stale, missing, doubled, in the wrong look)
// differ by hundreds of pixels far beyond any of these.
Tolerance frameTolerance(const Code::Scena& scena) { return {scena.inEditObject() ? 3 : 2, 1, 8, 16, 32}; }
// Thumbnails: both pictures go through the same JPEG encoder at quality 90;
// inputs that differ by the frames' rounding come out within 6 levels, an
// edge within 16 of a neighbour, and the few stray edge pixels a frame may
// have (a kept part picture and a fresh drawing) as a few stray pixels. A
// stale item differs by far more.
Tolerance thumbnailTolerance() { return {6, 1, 16, 16, 32}; }
// A scene loaded from its file is drawn from positions, scales and poses
// read back exactly, but a pose is solved again into turns of the joints:
// edges may move by a fraction of a pixel.
Tolerance reloadTolerance() { return {2, 1, 24}; }

// The frame -----------------------------------------------------------------------------

CheckResult checkPresentedFrame(LiveEditor& app, const QString& pictures, const QString& name)
{
    Code::Scena& scena = app.scena();
    if (scena.scaleX() != 1 || scena.x() != 0 || scena.y() != 0)
        return CheckResult::failed(QStringLiteral("the scene is zoomed: the reference draws it at zoom 1"));
    const QImage got = app.presentedFrame();
    if (got.isNull()) return CheckResult::failed(QStringLiteral("the window presents no picture"));
    const QImage want = reference::stage(app.stage(), &scena);
    const Tolerance t = frameTolerance(scena);
    const auto ignored = app.nativeWidgetAreas();
    const PictureDifference d = comparePictures(got, want, t, ignored);
    if (d.matches()) return {};
    QString where;
    if (!pictures.isEmpty())
        where = QStringLiteral("; pictures: ") + savePictures(pictures, name, got, want, t, ignored);
    return CheckResult::failed(QStringLiteral("the presented frame is not the reference: ") + d.describe() + where);
}

// Presses -------------------------------------------------------------------------------

CheckResult checkPresses(LiveEditor& app)
{
    Code::Scena& scena = app.scena();
    if (scena.EditBackground()) return {};  // background edit mode picks no item
    constexpr double kScale = 0.5;
    const QImage map = reference::itemMap(scena, kScale);
    const auto& items = scena.container()->children();
    const double f = Code::Core::curScaleFactor();
    platform::Stage& stage = app.stage();
    const auto toStage = [&](QPoint pixel) { return QPointF((pixel.x() + 0.5) / kScale, (pixel.y() + 0.5) / kScale); };
    const auto underUi = [&](const DisplayObject* target) { return !scena.InObjectChild(target); };

    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const QRectF b = items[i]->getBounds(nullptr);
        const auto pixel = innerPixel(map, i + 1, b.center() * kScale);
        if (!pixel) continue;  // nothing of it shows
        const QPointF p = toStage(*pixel);
        const auto target = stage.targetAt(p);
        if (underUi(target.get())) continue;  // a menu lies over it there
        const auto picked = Access<Code::Scena>::itemAt(scena, p * f);
        if (picked != items[i])
            return CheckResult::failed(
                QStringLiteral("a press at (%1, %2), on item %3 of %4 as drawn, picks %5")
                    .arg(p.x())
                    .arg(p.y())
                    .arg(i)
                    .arg(items.size())
                    .arg(picked ? QStringLiteral("item %1").arg(scena.container()->getChildIndex(picked.get()))
                                : QStringLiteral("no item")));
    }

    // Handles of the selection: a balloon's tail tip outside edit mode, a
    // posed puppet's limb ends in pose mode.
    std::vector<platform::DisplayObjectPtr> handles;
    const auto& selection = scena.selezione();
    if (auto balloon = std::dynamic_pointer_cast<Components::BalloonCtrl>(selection); balloon && !scena.inEditObject())
        handles.push_back(balloon->handle());
    if (auto puppet = std::dynamic_pointer_cast<Components::PuppetCtrl>(selection); puppet && scena.inEditObject())
        for (const auto& h : puppet->handles())
            if (h->visible()) handles.push_back(h);
    const int selectedId = selection ? scena.container()->getChildIndex(selection.get()) + 1 : 0;
    // Handles in the order they are drawn: where two overlap, the later one shows.
    std::vector<platform::DisplayObjectPtr> drawnOrder;
    if (selection) {
        std::function<void(const platform::DisplayObjectPtr&)> walk = [&](const platform::DisplayObjectPtr& n) {
            if (std::find(handles.begin(), handles.end(), n) != handles.end()) drawnOrder.push_back(n);
            if (const auto* c = dynamic_cast<const platform::DisplayContainer*>(n.get()))
                for (const auto& child : c->children()) walk(child);
        };
        walk(selection);
    }
    for (const auto& own : handles) {
        const QPointF c = own->getBounds(nullptr).center();
        const QPoint pixel(static_cast<int>(std::floor(c.x() * kScale)), static_cast<int>(std::floor(c.y() * kScale)));
        if (mapAt(map, pixel.x(), pixel.y()) != selectedId) continue;  // covered by an item above
        if (nearItemAbove(map, pixel, selectedId)) continue;           // on the edge of one
        const auto target = stage.targetAt(c);
        if (underUi(target.get())) continue;
        platform::DisplayObjectPtr handle = own;
        for (const auto& h : drawnOrder)
            if (h->hitTestPoint(c, true)) handle = h;
        if (!within(target.get(), handle.get()))
            return CheckResult::failed(QStringLiteral("a press on the handle '%1' at (%2, %3) reaches '%4' instead")
                                           .arg(handle->name())
                                           .arg(c.x())
                                           .arg(c.y())
                                           .arg(target ? target->name() : QStringLiteral("nothing")));
    }
    return {};
}

// Saved pictures ------------------------------------------------------------------------

CheckResult checkThumbnailFile(const QString& file, const QImage& reference, const QString& pictures,
                               const QString& name)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return CheckResult::failed(QStringLiteral("no thumbnail file %1").arg(file));
    const QImage got = decodedJpeg(in.readAll());
    const QImage want = decodedJpeg(Code::Core::JpegEncoder().encode(reference.convertToFormat(QImage::Format_ARGB32),
                                                                     Code::JpegEncoder::kStoredQuality));
    if (got.isNull() || want.isNull()) return CheckResult::failed(QStringLiteral("a thumbnail does not decode"));
    const Tolerance t = thumbnailTolerance();
    const PictureDifference d = comparePictures(got, want, t);
    if (d.matches()) return {};
    QString where;
    if (!pictures.isEmpty()) where = QStringLiteral("; pictures: ") + savePictures(pictures, name, got, want, t);
    return CheckResult::failed(QStringLiteral("the saved thumbnail is not the reference: ") + d.describe() + where);
}

CheckResult checkSameScene(const QImage& loaded, const QImage& saved, const QString& pictures, const QString& name)
{
    // Scene pictures may be transparent where nothing is drawn: both on white.
    const auto onWhite = [](const QImage& img) {
        QImage out(img.size(), QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        p.drawImage(0, 0, img);
        return out;
    };
    const QImage got = onWhite(loaded), want = onWhite(saved);
    const Tolerance t = reloadTolerance();
    const PictureDifference d = comparePictures(got, want, t);
    if (d.matches()) return {};
    QString where;
    if (!pictures.isEmpty()) where = QStringLiteral("; pictures: ") + savePictures(pictures, name, got, want, t);
    return CheckResult::failed(QStringLiteral("the scene loaded in a fresh editor is not the one saved: ") +
                               d.describe() + where);
}

}  // namespace harness
