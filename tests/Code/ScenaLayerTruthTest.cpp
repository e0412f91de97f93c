// The scene's cached layers never show anything but what the scene holds:
// a layer picture counts as current only on its record (items, their
// revisions, the transform, its own pixels), a stale one is cleared or drawn
// again before the next frame, an emptied scene keeps no pixels of its
// items, and a layer takes presses only where the items it shows are drawn.
#include "Code/Scena.h"
#include "Code/ScenaItemPicture.h"
#include "CoreTestEnv.h"
#include "ScenaTestItems.h"
#include "platform/input/Stage.h"

#include <functional>

using Code::Scena;
using Code::ScenaItemPicture;

namespace {

constexpr QRgb kRed = 0xFF0000, kGreen = 0x00FF00;

class ScenaItemPictureTest : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        for (QRgb c : {kRed, kGreen}) {
            auto item = std::make_shared<RectItem>(c, QRectF(0, 0, 20, 20));
            item->setPosition(10 + 30 * items.size(), 10);
            parent->addChild(item);
            items.push_back(item);
        }
    }
    // Draws the items it lacks, as the scene does, and records them.
    void draw(ScenaItemPicture& p, std::span<const platform::DisplayObjectPtr> wanted)
    {
        const int first = p.prepare(wanted, kSize, {});
        ASSERT_GE(first, 0);
        for (std::size_t i = first; i < wanted.size(); ++i)
            p.pixels()->draw(*parent, {}, {}, false);  // the test items draw themselves
        p.finish(wanted);
    }
    std::span<const platform::DisplayObjectPtr> all() const { return {items.data(), items.size()}; }

public:
    static constexpr QSize kSize{80, 40};
    platform::DisplayContainerPtr parent = platform::DisplayContainer::create();
    std::vector<platform::DisplayObjectPtr> items;
};

}  // namespace

TEST_F(ScenaItemPictureTest, AnyChangeOfWhatItShowsEndsItsCurrency)
{
    struct Case {
        const char* what;
        std::function<void(ScenaItemPictureTest&, ScenaItemPicture&)> change;
        QSize size;
        QTransform through;
    };
    const Case cases[] = {
        {"nothing", [](auto&, auto&) {}, kSize, {}},
        {"an item moved", [](auto& t, auto&) { t.items[1]->setX(15); }, kSize, {}},
        {"an item hidden inside", [](auto& t, auto&) { t.items[0]->setAlpha(0.5); }, kSize, {}},
        {"the pixels painted by someone", [](auto&, auto& p) { p.pixels()->fill(0xFF000000); }, kSize, {}},
        {"the pixels freed", [](auto&, auto& p) { p.pixels()->dispose(); }, kSize, {}},
        {"another screen size", [](auto&, auto&) {}, QSize(81, 40), {}},
        {"another scale factor", [](auto&, auto&) {}, kSize, QTransform::fromScale(2, 2)},
    };
    for (const Case& c : cases) {
        ScenaItemPicture p;
        draw(p, all());
        ASSERT_TRUE(p.shows(all(), kSize, {})) << c.what;
        c.change(*this, p);
        const bool same = std::string(c.what) == "nothing";
        EXPECT_EQ(p.shows(all(), c.size, c.through), same) << c.what;
        // Not current: prepared afresh, the pixels cleared to transparent.
        if (!same) {
            EXPECT_EQ(p.prepare(all(), c.size, c.through), 0) << c.what;
            ASSERT_TRUE(p.pixels());
            EXPECT_EQ(qAlpha(p.pixels()->pixel(15, 15)), 0) << c.what;
        }
    }
}

TEST_F(ScenaItemPictureTest, OnlyTheSameItemsInTheSameOrderAreALead)
{
    ScenaItemPicture p;
    const std::vector<platform::DisplayObjectPtr> first{items[0]};
    draw(p, first);
    // Holding the first of two: the second is drawn on top of its pixels.
    EXPECT_EQ(p.prepare(all(), kSize, {}), 1);
    p.finish(all());
    EXPECT_TRUE(p.shows(all(), kSize, {}));

    // The same items in another order, or another item in place of one, are none.
    const std::vector<platform::DisplayObjectPtr> swapped{items[1], items[0]};
    EXPECT_FALSE(p.shows(swapped, kSize, {}));
    auto other = std::make_shared<RectItem>(kRed, QRectF(0, 0, 20, 20));
    const std::vector<platform::DisplayObjectPtr> replaced{items[0], other};
    EXPECT_EQ(p.prepare(replaced, kSize, {}), 0);

    // A picture left half made (no finish) never counts, nor one whose item went.
    EXPECT_FALSE(p.shows(replaced, kSize, {}));
    {
        auto gone = std::make_shared<RectItem>(kGreen, QRectF(0, 0, 20, 20));
        const std::vector<platform::DisplayObjectPtr> wanted{items[0], gone};
        draw(p, wanted);
        ASSERT_TRUE(p.shows(wanted, kSize, {}));
    }
    const std::vector<platform::DisplayObjectPtr> kept{items[0]};
    EXPECT_FALSE(p.shows(kept, kSize, {}));
    EXPECT_EQ(p.heldItems().size(), 1u) << "the item that went is no longer held";
}

namespace {

class ScenaLayerTruthTest : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        host.resize(QSize(240, 320));  // density 320: factor 0.75, 180 x 240 units
        startCore();
        scena = std::make_shared<Scena>();
    }
    std::shared_ptr<RectItem> addRect(QRgb colour, QPointF at)
    {
        auto item = std::make_shared<RectItem>(colour, QRectF(0, 0, 30, 30));
        item->setPosition(at.x(), at.y());
        scena->container()->addChild(item);
        return item;
    }
    QRgb sotto(QPointF units) const
    {
        const auto& buffer = scena->layerSotto()->buffer();
        return buffer ? buffer->pixel(int(units.x() / 0.75), int(units.y() / 0.75)) : 0;
    }
    // Selected, then not: into the lower layer.
    void intoTheLowerLayer(const platform::DisplayObjectPtr& item)
    {
        scena->setSelezione(item);
        scena->setSelezione(nullptr);
    }
    std::shared_ptr<Scena> scena;
};

}  // namespace

TEST_F(ScenaLayerTruthTest, AnEmptiedSceneKeepsNoPixelsOfItsItemsForTheNext)
{
    intoTheLowerLayer(addRect(kRed, {15, 15}));
    ASSERT_EQ(sotto({30, 30}) & 0xFFFFFF, kRed);
    scena->NewScena();
    intoTheLowerLayer(addRect(kGreen, {100, 100}));
    EXPECT_EQ(qAlpha(sotto({30, 30})), 0) << "the red square of the scene before";
    EXPECT_EQ(sotto({115, 115}) & 0xFFFFFF, kGreen);
}

TEST_F(ScenaLayerTruthTest, AnItemChangedBehindTheLayersIsDrawnAgainBeforeTheNextFrame)
{
    auto red = addRect(kRed, {15, 15});
    intoTheLowerLayer(red);
    const int refreshes = scena->layerRefreshCount();
    rt().advanceFrames(2);
    EXPECT_EQ(scena->layerRefreshCount(), refreshes) << "nothing changed: nothing is drawn";
    // An item drawn into a layer changes (a clip that arrives late).
    red->setPosition(100, 100);
    EXPECT_FALSE(scena->layersCurrent());
    rt().advanceFrames(1);
    EXPECT_TRUE(scena->layersCurrent());
    EXPECT_EQ(qAlpha(sotto({30, 30})), 0);
    EXPECT_EQ(sotto({115, 115}) & 0xFFFFFF, kRed);
}

TEST_F(ScenaLayerTruthTest, ALayerTakesPressesOnlyWhereItsItemsAreDrawn)
{
    auto stage = platform::Stage::create(240, 320);
    auto view = platform::DisplayContainer::create();
    view->setScale(1 / 0.75);
    stage->addChild(view);
    view->addChild(scena);
    auto below = addRect(kRed, {15, 15});
    auto above = addRect(kGreen, {100, 100});
    scena->setSelezione(below);  // the green square is drawn through the upper layer
    ASSERT_TRUE(scena->layerSopra()->visible());
    const auto at = [&](QPointF units) { return stage->targetAt(units / 0.75).get(); };
    // On the green square: the scene, which picks the item itself.
    EXPECT_EQ(at({115, 115}), scena.get());
    // Elsewhere the upper layer is no target: the live selection takes the press.
    EXPECT_EQ(at({30, 30}), below.get());
}
