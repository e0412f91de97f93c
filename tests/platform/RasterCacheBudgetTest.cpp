// The one byte budget of the parts' pictures: kept pictures never take more,
// a pass that needs more than it holds keeps the same pictures from one pass
// to the next (so most of them are copied, not drawn again), and pictures
// used in an earlier pass go first.
#include "TestEnv.h"

#include "platform/clips/StaticShape.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PixelBuffer.h"
#include "platform/display/RasterCacheBudget.h"

using namespace platform;

namespace {

// A square part of `side` units, filled, so its picture is about side² × 4 bytes.
std::shared_ptr<StaticShape> square(double side)
{
    VectorPath p;
    p.path.addRect(0, 0, side, side);
    p.fill = QBrush(QColor(40, 120, 200));
    return std::make_shared<StaticShape>(std::make_shared<const std::vector<VectorPath>>(1, p));
}

class RasterCacheBudgetTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        saved_ = RasterCacheBudget::instance().limit();
    }
    void TearDown() override
    {
        parts.clear();
        RasterCacheBudget::instance().setLimit(saved_);
        FreshEnvTest::TearDown();
    }
    // `count` parts of 100 x 100 side by side in one container.
    DisplayContainerPtr row(int count)
    {
        auto c = DisplayContainer::create();
        for (int i = 0; i < count; ++i) {
            auto s = square(100);
            s->setPosition((i % 10) * 110.0, (i / 10) * 110.0);
            c->addChild(s);
            parts.push_back(s);
        }
        return c;
    }
    std::uint64_t renders() const
    {
        std::uint64_t n = 0;
        for (const auto& p : parts) n += p->rasterCache().renderCount();
        return n;
    }
    std::vector<std::shared_ptr<StaticShape>> parts;

private:
    std::int64_t saved_ = 0;
};

}  // namespace

TEST_F(RasterCacheBudgetTest, APassLargerThanTheBudgetKeepsTheSamePicturesEachTime)
{
    RasterCacheBudget& budget = RasterCacheBudget::instance();
    auto layer = PixelBuffer::create(1100, 440, true, 0x00FFFFFF);
    auto c = row(40);
    layer->draw(*c);
    const std::int64_t onePicture = parts.front()->rasterCache().bytes();
    ASSERT_GT(onePicture, 100 * 100 * 4);
    budget.setLimit(onePicture * 15 + onePicture / 2);  // room for 15 of the 40
    EXPECT_LE(budget.usedBytes(), budget.limit());
    EXPECT_EQ(budget.pictureCount(), 15);

    for (int pass = 0; pass < 3; ++pass) {
        budget.beginPass();
        const std::uint64_t before = renders();
        layer->fill(0x00FFFFFF);
        layer->draw(*c);
        EXPECT_EQ(renders() - before, 25u) << "pass " << pass << ": only the 25 beyond the budget are drawn again";
        EXPECT_LE(budget.usedBytes(), budget.limit());
    }
    // The kept ones are the first in paint order, every time.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(parts[i]->rasterCache().holdsPicture(), i < 15) << i;
}

TEST_F(RasterCacheBudgetTest, PicturesOfAnEarlierPassGoFirst)
{
    RasterCacheBudget& budget = RasterCacheBudget::instance();
    auto layer = PixelBuffer::create(1100, 440, true, 0x00FFFFFF);
    auto first = row(10);
    layer->draw(*first);
    const std::int64_t onePicture = parts.front()->rasterCache().bytes();
    budget.setLimit(onePicture * 12 + onePicture / 2);
    budget.beginPass();
    auto second = row(10);  // parts 10..19
    layer->draw(*second);
    // 20 pictures for 12 places: the newer pass keeps all of its 10.
    for (int i = 10; i < 20; ++i) EXPECT_TRUE(parts[i]->rasterCache().holdsPicture()) << i;
    int kept = 0;
    for (int i = 0; i < 10; ++i) kept += parts[i]->rasterCache().holdsPicture();
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(budget.pictureCount(), 12);

    parts[12].reset();  // a part that goes frees its share
    second->removeChildAt(2);
    EXPECT_EQ(budget.pictureCount(), 11);
}
