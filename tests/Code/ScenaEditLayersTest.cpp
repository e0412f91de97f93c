// The layers' pictures of items kept and reused: item edit mode pales the
// lower layer as a whole from the kept pictures of the items below and above
// the selection, leaving shows those pictures again, exactly, and a change
// to an item in between draws them again; a deselection draws on the lower
// picture only the items it lacks.
#include "Code/Scena.h"
#include "CoreTestEnv.h"
#include "ScenaTestItems.h"
#include "platform/AppPaths.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/StaticShape.h"

#include <functional>

using Code::Scena;

namespace {

// A drawn object clip as a scene item: parts with cached pictures.
class ClipItem : public TestItemT<Code::IOggettoScena> {
public:
    explicit ClipItem(const QString& file)
    {
        clip = platform::ClipLibrary::instance().loadFile(platform::AppPaths::inAppDir(file));
        if (clip) addChild(clip);
    }
    platform::ClipPtr clip;
};

class ScenaEditLayersTest : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        host.resize(QSize(240, 320));
        startCore();
        scena = std::make_shared<Scena>();
        const char* files[] = {"assets/objects/food/apple.svg", "assets/objects/animals/cat.svg",
                               "assets/objects/vehicles/car.svg", "assets/objects/props/crown.svg"};
        for (int i = 0; i < 4; ++i) {
            auto item = std::make_shared<ClipItem>(QString::fromLatin1(files[i]));
            ASSERT_NE(item->clip, nullptr) << files[i];
            item->setPosition(40 + 35 * i, 60 + 45 * i);
            item->setScale(0.35);
            scena->container()->addChild(item);
            items.push_back(item);
        }
        // The selection: a stand-in puppet in the middle of the stack.
        puppet = std::make_shared<FakePuppet>(0x3366CC, QRectF(0, 0, 40, 60));
        puppet->setPosition(70, 120);
        scena->container()->addChildAt(puppet, 2);
        scena->setSelezione(puppet);
    }
    std::uint64_t partRenders() const
    {
        std::uint64_t n = 0;
        std::function<void(const platform::DisplayObject&)> walk = [&](const platform::DisplayObject& node) {
            if (const auto* s = dynamic_cast<const platform::StaticShape*>(&node)) n += s->rasterCache().renderCount();
            if (const auto* c = dynamic_cast<const platform::DisplayContainer*>(&node))
                for (const auto& child : c->children()) walk(*child);
        };
        for (const auto& item : items) walk(*item);
        return n;
    }
    static std::vector<std::uint32_t> pixels(const platform::Bitmap& layer) { return layer.buffer()->pixelsArgb(); }

    std::shared_ptr<Scena> scena;
    std::vector<std::shared_ptr<ClipItem>> items;
    std::shared_ptr<FakePuppet> puppet;
};

}  // namespace

TEST_F(ScenaEditLayersTest, EnteringAndLeavingEditModeDrawsNoItemAgainAndRestoresTheLayersExactly)
{
    const auto below = pixels(*scena->layerSotto()), above = pixels(*scena->layerSopra());
    ASSERT_TRUE(scena->layerSopra()->visible());
    const std::uint64_t renders = partRenders();
    ASSERT_GE(renders, items.size()) << "every item has drawn pictures";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        scena->EditObjectStart();
        EXPECT_EQ(partRenders(), renders) << "edit mode pales the layer, it draws no part";
        EXPECT_FALSE(scena->layerSopra()->visible());
        // Items above the selection now lie, paled, in the lower layer.
        const auto paled = pixels(*scena->layerSotto());
        int paledAbove = 0;
        for (std::size_t i = 0; i < above.size(); ++i)
            if (qAlpha(above[i]) == 255 && qAlpha(paled[i]) == 255) paledAbove += qRed(paled[i]) >= 128;
        EXPECT_GT(paledAbove, 500);

        scena->EditObjectEnd();
        EXPECT_EQ(partRenders(), renders);
        EXPECT_EQ(pixels(*scena->layerSotto()), below) << "the lower layer is shown again as it was";
        EXPECT_TRUE(scena->layerSopra()->visible());
        EXPECT_EQ(pixels(*scena->layerSopra()), above);
    }
}

TEST_F(ScenaEditLayersTest, AnItemChangedMeanwhileIsDrawnAgainForEditMode)
{
    const auto before = pixels(*scena->layerSotto());
    items[0]->setX(items[0]->x() + 30);  // below the selection, hidden behind the layer
    scena->EditObjectStart();
    scena->EditObjectEnd();
    EXPECT_NE(pixels(*scena->layerSotto()), before) << "the moved item shows where it went";
    const int refreshes = scena->layerRefreshCount();
    scena->EditObjectStart();
    EXPECT_EQ(scena->layerRefreshCount(), refreshes + 1);
}

// After a deselection (or a selection further up) the lower picture keeps
// the items it holds and only the ones above are drawn on it: the same
// pixels as drawing every item again, and no part below drawn twice.
TEST_F(ScenaEditLayersTest, TheLowerLayerGrowsByTheItemsItLacksWithTheSamePixels)
{
    const std::uint64_t renders = partRenders();
    scena->setSelezione(nullptr);  // the puppet and the two items above it join the layer
    const auto grown = pixels(*scena->layerSotto());
    EXPECT_EQ(partRenders(), renders) << "items already drawn are copied, not drawn again";
    EXPECT_FALSE(scena->layerSopra()->visible());

    scena->setSelezione(items[0]);  // the bottom item: the lower layer starts empty
    scena->setSelezione(nullptr);   // every item drawn on it again, bottom up
    EXPECT_EQ(pixels(*scena->layerSotto()), grown);
}
