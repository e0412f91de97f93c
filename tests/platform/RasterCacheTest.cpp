// Static clip art paints through a cached picture: it must look like the
// art painted directly, and be drawn again exactly when its look changes.
#include "TestEnv.h"

#include "PixelCheck.h"
#include "platform/clips/StaticShape.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Gradient body with a round-joined outline, a miter-joined open line and a
// cosmetic (fixed-width) line: every kind of edge a part has.
std::shared_ptr<const std::vector<VectorPath>> partPaths()
{
    std::vector<VectorPath> out;
    VectorPath body;
    body.path.moveTo(-30, -10);
    body.path.cubicTo(-30, -40, 30, -40, 30, -10);
    body.path.lineTo(25, 50);
    body.path.quadTo(0, 70, -25, 50);
    body.path.closeSubpath();
    QLinearGradient g(0, -33, 0, 57);
    g.setColorAt(0, QColor(0x6f, 0xa8, 0xdc));
    g.setColorAt(1, QColor(0xc6, 0x3d, 0x85));
    body.fill = QBrush(g);
    body.stroke = QPen(QColor(0x2b, 0x21, 0x18), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    body.prepareStrokeOutline();
    out.push_back(body);

    VectorPath zigzag;
    zigzag.path.moveTo(-20, 20);
    zigzag.path.lineTo(0, 0);
    zigzag.path.lineTo(20, 20);
    zigzag.stroke = QPen(QColor(0xff, 0xe0, 0x40), 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    out.push_back(zigzag);  // no outline made: stroked at paint time

    VectorPath ring;
    ring.path.addEllipse(QPointF(0, 10), 12, 8);
    ring.fill = QBrush(QColor(255, 224, 192, 200));
    QPen fixed(QColor(0, 0, 0), 2);
    fixed.setCosmetic(true);
    ring.stroke = fixed;
    ring.nonScalingStroke = true;
    out.push_back(ring);
    return std::make_shared<const std::vector<VectorPath>>(std::move(out));
}

std::shared_ptr<Shape> directCopy(const std::vector<VectorPath>& paths)
{
    auto s = Shape::create();
    for (const auto& p : paths) s->graphics().addPath(p);
    return s;
}

// Largest difference of any premultiplied channel of any pixel.
int maxDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(int((ra[x] >> shift) & 0xFF) - int((rb[x] >> shift) & 0xFF)));
    }
    return worst;
}

int coveredPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

// Colour rounding of one extra compositing step; far below an edge moved by
// a fraction of a pixel.
constexpr int kTolerance = 3;

class RasterCacheTest : public FreshEnvTest {
protected:
    // The cached part and its directly painted twin, each alone in a holder
    // placed by `place`, drawn into fresh buffers.
    struct Pair {
        DisplayContainerPtr cachedRoot = DisplayContainer::create(), directRoot = DisplayContainer::create();
        DisplayContainerPtr cachedHolder = DisplayContainer::create(), directHolder = DisplayContainer::create();
        std::shared_ptr<StaticShape> part;
    };
    Pair makePair()
    {
        Pair p;
        const auto paths = partPaths();
        p.part = std::make_shared<StaticShape>(paths);
        p.cachedHolder->addChild(p.part);
        p.directHolder->addChild(directCopy(*paths));
        p.cachedRoot->addChild(p.cachedHolder);
        p.directRoot->addChild(p.directHolder);
        return p;
    }
    template <class F>
    void place(Pair& p, F&& f)
    {
        f(*p.cachedHolder);
        f(*p.directHolder);
    }
    // Draws both and returns the worst channel difference.
    int compare(Pair& p, const QString& name)
    {
        auto a = PixelBuffer::create(200, 200, true, 0x00FFFFFF);
        auto b = PixelBuffer::create(200, 200, true, 0x00FFFFFF);
        a->draw(*p.cachedRoot);
        b->draw(*p.directRoot);
        EXPECT_GT(coveredPixels(b->image()), 500) << name.toStdString() << ": the art must be on the buffer";
        const int d = maxDifference(a->image(), b->image());
        if (d > kTolerance) {
            savePictureForInspection(a->toImage(), name + "-cached");
            savePictureForInspection(b->toImage(), name + "-direct");
        }
        return d;
    }
};

}  // namespace

TEST_F(RasterCacheTest, CachedPictureLooksLikeDirectPainting)
{
    struct Case {
        const char* name;
        double x, y, rotation, scaleX, scaleY, alpha;
        ColorTransform ct;
    };
    const Case cases[] = {
        {"whole-pixels", 100, 100, 0, 1, 1, 1, {}},
        {"fractions", 100.25, 99.6, 0, 1, 1, 1, {}},
        {"turned", 101.3, 98.8, 33, 1, 1, 1, {}},
        {"mirrored-scaled", 100, 100.5, -12, -1.7, 1.7, 1, {}},
        {"small", 60.7, 70.1, 95, 0.4, 0.4, 1, {}},
        {"faded", 100, 100, 10, 1.2, 1.2, 0.5, {}},
        {"tinted", 100, 100, 0, 1, 1, 1, ColorTransform::withOffsets(128, 128, 128)},
    };
    for (const auto& c : cases) {
        Pair p = makePair();
        place(p, [&](DisplayObject& h) {
            h.setPosition(c.x, c.y);
            h.setRotation(c.rotation);
            h.setScaleX(c.scaleX);
            h.setScaleY(c.scaleY);
            h.setAlpha(c.alpha);
            h.setColorTransform(c.ct);
        });
        EXPECT_LE(compare(p, QStringLiteral("cache-%1").arg(c.name)), kTolerance) << c.name;
        EXPECT_TRUE(p.part->rasterCache().holdsPicture()) << c.name;
    }
}

// What changes since the last paint decides whether the picture is drawn
// again; in a buffer it always ends up looking like direct painting.
TEST_F(RasterCacheTest, DrawsAgainOnlyWhenTheLookChanges)
{
    struct Step {
        const char* change;
        std::function<void(DisplayObject&)> apply;
        bool drawsAgain;
    };
    const Step steps[] = {
        {"nothing", [](DisplayObject&) {}, false},
        {"whole-pixel move", [](DisplayObject& h) { h.setPosition(h.x() + 7, h.y() - 3); }, false},
        {"fractional move", [](DisplayObject& h) { h.setX(h.x() + 0.5); }, true},
        {"turn", [](DisplayObject& h) { h.setRotation(20); }, true},
        {"move while turned", [](DisplayObject& h) { h.setY(h.y() + 11); }, false},
        // What a solver gives when it sets the same angle again.
        {"turn by a rounding error", [](DisplayObject& h) { h.setRotation(h.rotation() + 1e-12); }, false},
        {"scale", [](DisplayObject& h) { h.setScale(1.25); }, true},
        {"alpha", [](DisplayObject& h) { h.setAlpha(0.7); }, true},
        {"tint", [](DisplayObject& h) { h.setColorTransform(ColorTransform::withOffsets(0, 60, 0)); }, true},
    };
    Pair p = makePair();
    place(p, [](DisplayObject& h) { h.setPosition(90, 95); });
    ASSERT_LE(compare(p, "steps-start"), kTolerance);
    ASSERT_EQ(p.part->rasterCache().renderCount(), 1u);
    for (const auto& s : steps) {
        const auto before = p.part->rasterCache().renderCount();
        place(p, s.apply);
        EXPECT_LE(compare(p, QStringLiteral("steps-%1").arg(s.change)), kTolerance) << s.change;
        EXPECT_EQ(p.part->rasterCache().renderCount() - before, s.drawsAgain ? 1u : 0u) << s.change;
    }
}

// On the live screen a moving picture keeps its pixels, placed at the
// nearest whole pixel, and is drawn exactly once it stays in place.
TEST_F(RasterCacheTest, ScreenSnapsMovingPictureAndRedrawsItAtRest)
{
    Pair p = makePair();
    place(p, [](DisplayObject& h) { h.setPosition(90.2, 95.1); });
    QImage screen(200, 200, QImage::Format_ARGB32_Premultiplied);
    auto paintScreen = [&] {
        screen.fill(Qt::transparent);
        QPainter painter(&screen);
        Renderer::drawNode(painter, *p.cachedRoot, QTransform(), true);
    };
    auto directAt = [&](double x, double y) {
        p.directHolder->setPosition(x, y);
        auto b = PixelBuffer::create(200, 200, true, 0x00FFFFFF);
        b->draw(*p.directRoot);
        return b->image();
    };
    paintScreen();
    EXPECT_LE(maxDifference(screen, directAt(90.2, 95.1)), kTolerance);
    ASSERT_EQ(p.part->rasterCache().renderCount(), 1u);

    p.cachedHolder->setPosition(100.6, 90.3);  // moves by (10.4, -4.8): snapped to (10, -5)
    const std::uint64_t changesBefore = DisplayObject::changeCount();
    paintScreen();
    EXPECT_EQ(p.part->rasterCache().renderCount(), 1u);
    EXPECT_LE(maxDifference(screen, directAt(100.2, 90.1)), kTolerance);
    EXPECT_GT(maxDifference(screen, directAt(100.6, 90.3)), kTolerance);  // not yet in its exact place
    // Showing it there counts as a change: the window paints the next frame
    // too, even when nothing else moves, and that frame is exact.
    EXPECT_GT(DisplayObject::changeCount(), changesBefore);

    const std::uint64_t changesAtRest = DisplayObject::changeCount();
    paintScreen();  // the same place again: at rest
    EXPECT_EQ(p.part->rasterCache().renderCount(), 2u);
    EXPECT_LE(maxDifference(screen, directAt(100.6, 90.3)), kTolerance);
    EXPECT_EQ(DisplayObject::changeCount(), changesAtRest) << "an exact picture asks for no further frame";
}

TEST_F(RasterCacheTest, ArtOffTheBufferIsNeitherDrawnNorKept)
{
    Pair p = makePair();
    place(p, [](DisplayObject& h) { h.setPosition(-300, 120); });
    auto buffer = PixelBuffer::create(200, 200, true, 0x00FFFFFF);
    buffer->draw(*p.cachedRoot);
    EXPECT_EQ(p.part->rasterCache().renderCount(), 0u);
    EXPECT_FALSE(p.part->rasterCache().holdsPicture());
    EXPECT_EQ(coveredPixels(buffer->image()), 0);

    place(p, [](DisplayObject& h) { h.setPosition(5, 120); });  // partly on the buffer
    EXPECT_LE(compare(p, "partly-on"), kTolerance);
    EXPECT_EQ(p.part->rasterCache().renderCount(), 1u);
    const std::int64_t partlyBytes = p.part->rasterCache().bytes();

    // The picture holds only what showed: coming further in draws it again.
    place(p, [](DisplayObject& h) { h.setPosition(65, 120); });
    EXPECT_LE(compare(p, "further-on"), kTolerance);
    EXPECT_EQ(p.part->rasterCache().renderCount(), 2u);
    EXPECT_GT(p.part->rasterCache().bytes(), partlyBytes);
}

TEST_F(RasterCacheTest, HugeArtIsPaintedDirectlyWithoutPicture)
{
    Pair p = makePair();
    // About 70 x 95 units at scale 20: far over the picture limit.
    place(p, [](DisplayObject& h) {
        h.setPosition(100, -300);
        h.setScale(20);
    });
    EXPECT_LE(compare(p, "huge"), kTolerance);
    EXPECT_FALSE(p.part->rasterCache().holdsPicture());
    EXPECT_EQ(p.part->rasterCache().renderCount(), 0u);

    place(p, [](DisplayObject& h) {
        h.setScale(1);  // small again: cached
        h.setPosition(100, 100);
    });
    EXPECT_LE(compare(p, "huge-then-small"), kTolerance);
    EXPECT_TRUE(p.part->rasterCache().holdsPicture());
}

// Line joins and fixed-width lines reach past the outline they stroke; the
// picture must hold them too.
TEST_F(RasterCacheTest, PictureHoldsJoinsAndFixedWidthLines)
{
    std::vector<VectorPath> art;
    VectorPath spike;  // a sharp V whose miter tip lies far above its points
    spike.path.moveTo(-8, 30);
    spike.path.lineTo(0, 0);
    spike.path.lineTo(8, 30);
    QPen miter(QColor(200, 30, 30), 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    miter.setMiterLimit(10);
    spike.stroke = miter;
    art.push_back(spike);
    VectorPath box;  // drawn tiny, with a 3-pixel line whatever the scale
    box.path.addRect(20, 0, 4, 4);
    QPen fixed(QColor(20, 20, 200), 3);
    fixed.setCosmetic(true);
    box.stroke = fixed;
    box.nonScalingStroke = true;
    art.push_back(box);
    const auto paths = std::make_shared<const std::vector<VectorPath>>(art);

    for (double scale : {1.0, 0.3}) {
        auto cachedRoot = DisplayContainer::create(), directRoot = DisplayContainer::create();
        auto cached = std::make_shared<StaticShape>(paths);
        auto direct = directCopy(*paths);
        cachedRoot->addChild(cached);
        directRoot->addChild(direct);
        for (DisplayObject* n :
             {static_cast<DisplayObject*>(cached.get()), static_cast<DisplayObject*>(direct.get())}) {
            n->setPosition(60.5, 80.25);
            n->setScale(scale);
        }
        auto a = PixelBuffer::create(200, 200, true, 0x00FFFFFF);
        auto b = PixelBuffer::create(200, 200, true, 0x00FFFFFF);
        a->draw(*cachedRoot);
        b->draw(*directRoot);
        ASSERT_TRUE(cached->rasterCache().holdsPicture());
        const int d = maxDifference(a->image(), b->image());
        if (d > kTolerance) savePictureForInspection(a->toImage(), QStringLiteral("reach-%1").arg(scale));
        EXPECT_LE(d, kTolerance) << "scale " << scale;
    }
}
