// A layer picture of the scene counts as current only on its record (the
// items in order, their revisions, the transform, its own pixels); anything
// else clears it, and only a current leading part of the items is kept.
#include "Code/ScenaItemPicture.h"
#include "CoreTestEnv.h"
#include "ScenaTestItems.h"

#include <functional>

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
