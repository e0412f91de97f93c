// Pictures drawn ahead on worker threads must be the pictures the cache would
// draw itself, bit for bit, for the real art of every built-in puppet; and a
// cache takes a picture drawn ahead only for the very request it asks for;
// a draw that ends early leaves the workers nothing of the items to touch.
#include "TestEnv.h"

#include "PixelCheck.h"
#include "platform/Parallel.h"
#include "platform/clips/StaticShape.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/RasterPrefetch.h"
#include "platform/display/RenderContext.h"
#include "rigs/PuppetClasses.h"
#include "rigs/PuppetClip.h"

#include <QPainter>
#include <functional>
#include <memory>

using namespace platform;

namespace {

std::vector<const StaticShape*> shapesOf(const DisplayObject& node)
{
    std::vector<const StaticShape*> out;
    std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& n) {
        if (const auto* s = dynamic_cast<const StaticShape*>(&n)) out.push_back(s);
        if (const auto* c = dynamic_cast<const DisplayContainer*>(&n))
            for (const auto& child : c->children()) walk(*child);
    };
    walk(node);
    return out;
}

// Paints every part of `clip` in order onto a fresh target, each at its
// place under `device`, through `ctx` (with or without pictures drawn ahead).
QImage paintParts(const std::vector<const StaticShape*>& shapes, const QTransform& device, const RenderContext& ctx)
{
    QImage target(900, 1200, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter p(&target);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (const StaticShape* s : shapes) {
        p.setTransform(s->concatenatedTransform() * device);
        s->paintContent(p, ColorTransform{}, ctx);
    }
    return target;
}

class RasterPrefetchTest : public FreshEnvTest {};

}  // namespace

TEST_F(RasterPrefetchTest, PicturesDrawnAheadInParallelEqualPicturesDrawnInPlace)
{
    const QTransform device = QTransform::fromTranslate(57.25, 40.5).rotate(11).scale(1.3, 1.3);
    const QRect target(0, 0, 900, 1200);
    int drawnAhead = 0;
    for (const auto& c : rigs::builtInPuppetClasses()) {
        SCOPED_TRACE(c.className.toStdString());
        // Two instances of one class share their outlines, as in a scene.
        rigs::PuppetClipPtr inPlace = rigs::createPuppet(c.className), ahead = rigs::createPuppet(c.className);
        const auto inPlaceShapes = shapesOf(*inPlace), aheadShapes = shapesOf(*ahead);
        ASSERT_EQ(inPlaceShapes.size(), aheadShapes.size());

        RenderContext plain;
        const QImage expected = paintParts(inPlaceShapes, device, plain);

        RasterPrefetch prefetch;
        RenderContext withPrefetch;
        withPrefetch.prefetch = &prefetch;
        for (const StaticShape* s : aheadShapes)
            s->collectPictures(s->concatenatedTransform() * device, target, ColorTransform{}, withPrefetch, prefetch);
        ASSERT_GT(prefetch.size(), 5) << "the puppet's parts are on the target";
        drawnAhead += prefetch.size();
        const QImage got = paintParts(aheadShapes, device, withPrefetch);
        if (got != expected) {
            savePictureForInspection(got, QStringLiteral("prefetch-%1-ahead").arg(c.className));
            savePictureForInspection(expected, QStringLiteral("prefetch-%1-in-place").arg(c.className));
        }
        EXPECT_TRUE(got == expected) << "pictures drawn ahead differ from pictures drawn in place";
        for (const StaticShape* s : aheadShapes) EXPECT_LE(s->rasterCache().renderCount(), 1u);
    }
    EXPECT_GT(drawnAhead, 1000);
}

TEST_F(RasterPrefetchTest, APictureGoesOnlyToItsCacheAndOnlyForTheSameRequest)
{
    rigs::PuppetClipPtr clip = rigs::createPuppet(QStringLiteral("puppet_boy"));
    const auto shapes = shapesOf(*clip);
    ASSERT_GE(shapes.size(), 2u);
    const QRect target(0, 0, 600, 800);
    const auto at = [&](const StaticShape* s, double dx) {
        return s->concatenatedTransform() * QTransform::fromTranslate(300 + dx, 300);
    };
    RasterPrefetch prefetch;
    RenderContext ctx;
    ctx.prefetch = &prefetch;
    shapes[0]->collectPictures(at(shapes[0], 0), target, ColorTransform{}, ctx, prefetch);
    shapes[0]->collectPictures(at(shapes[0], 0), target, ColorTransform{}, ctx, prefetch);
    ASSERT_EQ(prefetch.size(), 1) << "once per cache";

    QImage screen(target.size(), QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::transparent);
    QPainter p(&screen);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const auto paint = [&](const StaticShape* s, double dx) {
        p.setTransform(at(s, dx));
        s->paintContent(p, ColorTransform{}, ctx);
    };
    paint(shapes[1], 0);
    EXPECT_EQ(prefetch.drawnCount(), 0) << "another cache draws for itself";
    paint(shapes[0], 0.5);
    EXPECT_EQ(prefetch.drawnCount(), 0) << "another place: the cache draws for itself";
    EXPECT_EQ(shapes[0]->rasterCache().renderCount(), 1u);
    paint(shapes[0], 0);
    EXPECT_EQ(prefetch.drawnCount(), 1) << "the collected request takes the picture drawn ahead";
    EXPECT_TRUE(shapes[0]->rasterCache().holdsPicture());
}

TEST_F(RasterPrefetchTest, ADrawThatEndsEarlyLeavesTheWorkersNothingOfTheItems)
{
    // Large discs, so that the workers are still drawing when the draw ends.
    auto paths = std::make_shared<std::vector<VectorPath>>(1);
    (*paths)[0].path.addEllipse(QRectF(0, 0, 700, 700));
    (*paths)[0].fill = QColor(200, 40, 40);
    std::weak_ptr<const std::vector<VectorPath>> outlines = paths;
    std::vector<std::unique_ptr<StaticShape>> shapes;
    for (int i = 0; i < 40; ++i) shapes.push_back(std::make_unique<StaticShape>(paths));
    paths.reset();

    const QRect target(0, 0, 800, 800);
    const QTransform device = QTransform::fromTranslate(10, 10);
    {
        RasterPrefetch prefetch;
        RenderContext ctx;
        ctx.prefetch = &prefetch;
        for (const auto& s : shapes) s->collectPictures(device, target, ColorTransform{}, ctx, prefetch);
        ASSERT_EQ(prefetch.size(), 40);
        QImage screen(target.size(), QImage::Format_ARGB32_Premultiplied);
        screen.fill(Qt::transparent);
        QPainter p(&screen);
        p.setTransform(device);
        shapes[0]->paintContent(p, ColorTransform{}, ctx);  // the workers start on the rest
        EXPECT_TRUE(shapes[0]->rasterCache().holdsPicture());
    }
    // The scene is cleared while pictures are still being drawn for it.
    shapes.clear();
    waitForWorkers();
    EXPECT_TRUE(outlines.expired()) << "the outlines outlive the draw and its workers";
}
