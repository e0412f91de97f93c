/*
 * Checks the tree of display objects: who is whose child, how coordinates pass between nodes, what
 * bounds and hit tests count, and which changes move the global change counter. Tests build small
 * trees by hand, with a stage at the root where events or stage coordinates matter. Positions,
 * scales and rotations are set on the nodes and then read back through conversions, bounds or
 * hits. Expected values are small enough to follow on paper. Refused operations show in a null, a
 * false or an unchanged value.
 */
#include "TestEnv.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Shape.h"
#include "platform/input/Stage.h"

using namespace platform;

namespace {
::testing::AssertionResult near(QPointF a, QPointF b, double eps = 1e-9)
{
    // Each axis is compared by itself. A NaN fails, since a comparison with NaN is false.
    if (std::abs(a.x() - b.x()) <= eps && std::abs(a.y() - b.y()) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x() << ", " << a.y() << ") vs (" << b.x() << ", " << b.y() << ")";
}

// The offset is part of the drawing; the shape's own position stays at (0, 0), so a test can move
// it separately.
std::shared_ptr<Shape> square(double x, double y, double side)
{
    auto s = Shape::create();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, side, side);
    s->graphics().endFill();
    return s;
}
}  // namespace

class DisplayListTest : public FreshEnvTest {};

TEST_F(DisplayListTest, ChildOrderAndReparenting)
{
    auto a = DisplayContainer::create();
    auto b = DisplayContainer::create();
    auto c1 = Shape::create(), c2 = Shape::create(), c3 = Shape::create();
    c1->setName("one"), c2->setName("two"), c3->setName("three");
    a->addChild(c1);
    a->addChild(c2);
    // The order is now three, one, two. The swap below makes it two, one, three, and setChildIndex
    // then gives one, three, two.
    a->addChildAt(c3, 0);
    EXPECT_EQ(a->getChildIndex(c3.get()), 0);
    EXPECT_EQ(a->getChildByName("two"), c2);
    EXPECT_TRUE(a->swapChildren(c3.get(), c2.get()));
    EXPECT_EQ(a->getChildAt(0), c2);
    EXPECT_TRUE(a->setChildIndex(c2.get(), 2));
    EXPECT_EQ(a->getChildAt(2), c2);

    // Adding to another parent moves it; the old parent forgets it.
    b->addChild(c2);
    EXPECT_EQ(c2->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 2);
    EXPECT_EQ(a->getChildIndex(c2.get()), -1);

    // Re-adding to the same parent moves it to the top.
    a->addChild(c3);
    EXPECT_EQ(a->getChildAt(1), c3);

    // The tree does not own what callers keep.
    std::weak_ptr<DisplayContainer> weakA = a;
    // This drops the only strong reference to the container. The children must lose their parent
    // pointer with it, or it would point at freed memory. The count of 1 shows that the
    // container's share in the child is gone too.
    a.reset();
    EXPECT_TRUE(weakA.expired());
    EXPECT_EQ(c1->parent(), nullptr);
    EXPECT_EQ(c1.use_count(), 1);
}

TEST_F(DisplayListTest, RefusesCyclesAndBadIndexes)
{
    auto a = DisplayContainer::create();
    auto b = DisplayContainer::create();
    a->addChild(b);
    // Since b already sits in a, this would make each the ancestor of the other, and a walk up or
    // down the tree would never end. Adding a node to itself is the shortest such loop.
    EXPECT_EQ(b->addChild(a), nullptr);
    EXPECT_EQ(a->addChild(a), nullptr);
    // With one child, only 0 and 1 are places to insert at. An index out of range gives null and
    // leaves the list alone, as the final count shows.
    EXPECT_EQ(a->addChildAt(Shape::create(), 5), nullptr);
    EXPECT_EQ(a->removeChildAt(3), nullptr);
    EXPECT_EQ(a->numChildren(), 1);
}

TEST_F(DisplayListTest, StageEventsOnAddAndRemove)
{
    auto stage = Stage::create(100, 100);
    auto holder = DisplayContainer::create();
    auto leaf = Shape::create();
    holder->addChild(leaf);
    QStringList log;
    leaf->addEventListener(DisplayEvents::ADDED_TO_STAGE, [&](Event&) { log << "added"; });
    leaf->addEventListener(DisplayEvents::REMOVED_FROM_STAGE, [&](Event&) { log << "removed"; });
    // The leaf was attached to the holder beforehand and only the holder is added here, so the
    // event has to travel down the whole branch.
    stage->addChild(holder);
    EXPECT_EQ(leaf->stage(), stage.get());
    stage->removeChild(holder.get());
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(log, (QStringList{"added", "removed"}));
}

TEST_F(DisplayListTest, MirroredRotatedNestedConversion)
{
    auto stage = Stage::create(800, 600);
    auto outer = DisplayContainer::create();
    auto inner = DisplayContainer::create();
    stage->addChild(outer);
    outer->addChild(inner);
    outer->setPosition(100, 50);
    outer->setScaleX(-2);  // mirrored and doubled
    inner->setPosition(10, 0);
    inner->setRotation(90);  // clockwise on screen

    // inner (1, 0) -> rotated 90 cw: (0, 1) -> + (10, 0) = (10, 1) -> mirror x2: (-20, 1) -> (80, 51)
    EXPECT_TRUE(near(inner->localToGlobal({1, 0}), {80, 51}));
    EXPECT_TRUE(near(inner->globalToLocal({80, 51}), {1, 0}));

    // Between two nodes of different branches.
    auto other = DisplayContainer::create();
    stage->addChild(other);
    other->setPosition(80, 51);
    // After this turn the local x axis points up the screen. For the last check below, inner (2,
    // 0) turns to (0, 2), moves to (10, 2) and lands on the stage at (80, 52), one below (80, 51)
    // and so at -1 along that axis.
    other->setRotation(-90);
    EXPECT_TRUE(near(inner->mapTo(other.get(), {1, 0}), {0, 0}, 1e-9));
    EXPECT_TRUE(near(other->mapTo(inner.get(), {0, 0}), {1, 0}, 1e-9));
    // (2, 0) lands one pixel below other's origin, which is its local -x.
    EXPECT_TRUE(near(inner->mapTo(other.get(), {2, 0}), {-1, 0}, 1e-9));
}

TEST_F(DisplayListTest, BoundsIncludeHiddenChildrenAndFollowChanges)
{
    auto box = DisplayContainer::create();
    auto a = square(0, 0, 10);
    auto hidden = square(0, 0, 10);
    box->addChild(a);
    box->addChild(hidden);
    hidden->setPosition(30, 40);
    hidden->setVisible(false);
    // The hidden square reaches from (30, 40) to (40, 50), and it is what sets the far corner.
    EXPECT_EQ(box->getBounds(box.get()), QRectF(0, 0, 40, 50));

    hidden->setX(90);  // a statement later the bounds follow
    EXPECT_EQ(box->getBounds(box.get()), QRectF(0, 0, 100, 50));

    box->setPosition(5, 5);
    box->setScale(2);
    // With null the box's own position and scale count as well: 100 x 50 doubled, starting at (5,
    // 5).
    EXPECT_EQ(box->getBounds(nullptr), QRectF(5, 5, 200, 100));
    EXPECT_DOUBLE_EQ(box->width(), 200);
    // Setting a width works through the scale: the content is 100 wide, so a width of 100 means
    // scale 1.
    box->setWidth(100);
    EXPECT_DOUBLE_EQ(box->scaleX(), 1);
}

TEST_F(DisplayListTest, BoundsWithAndWithoutLineWidths)
{
    auto s = Shape::create();
    s->graphics().lineStyle(4, 0x000000);
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(0, 0, 10, 10);
    s->graphics().endFill();
    // A line of width 4 lies half outside the outline, so the bounds grow by 2 on each side while
    // getRect leaves the line out.
    EXPECT_EQ(s->getRect(s.get()), QRectF(0, 0, 10, 10));
    EXPECT_EQ(s->getBounds(s.get()), QRectF(-2, -2, 14, 14));
    // A rotated child is measured on its outline, not on a turned box.
    auto holder = DisplayContainer::create();
    auto disc = Shape::create();
    disc->graphics().beginFill(0);
    disc->graphics().drawCircle(0, 0, 10);
    holder->addChild(disc);
    disc->setRotation(45);
    // Turning the disc's 20 x 20 box by 45 degrees and measuring that would give about 28.3
    // instead of 20.
    const QRectF r = disc->getRect(holder.get());
    EXPECT_NEAR(r.width(), 20, 1e-6);
    // A shape with nothing drawn has empty bounds.
    EXPECT_TRUE(Shape::create()->getBounds(nullptr).isEmpty());
}

TEST_F(DisplayListTest, ShapeHitTestsCountClearFillsAndMissCorners)
{
    auto stage = Stage::create(200, 200);
    auto holder = DisplayContainer::create();
    stage->addChild(holder);
    holder->setPosition(50, 50);
    holder->graphics().beginFill(0xFFFFFF, 0.0);  // an invisible hit area
    holder->graphics().drawCircle(0, 0, 20);
    holder->graphics().endFill();

    // The disc has radius 20 around stage point (50, 50). The point (69, 50) is 19 away and hits.
    // The point (33, 33) is 17 off on both axes, about 24 away, so it misses the disc but lies in
    // the box from 30 to 70.
    struct Case {
        QPointF p;
        bool shape, bounds;
    } cases[] = {
        {{50, 50}, true, true},    // centre
        {{69, 50}, true, true},    // inside near the rim
        {{33, 33}, false, true},   // transparent corner of the bounding box
        {{80, 80}, false, false},  // outside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(holder->hitTestPoint(c.p, true), c.shape) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(holder->hitTestPoint(c.p, false), c.bounds) << c.p.x() << "," << c.p.y();
    }
    // A hidden node is still tested; its hidden children are not.
    holder->setVisible(false);
    EXPECT_TRUE(holder->hitTestPoint({50, 50}, true));
    auto child = square(100, 100, 10);
    holder->addChild(child);
    // The child covers 150 to 160 on the stage, far from the disc, so this hit can come only from
    // the child. That is why hiding it turns the answer to false.
    EXPECT_TRUE(holder->hitTestPoint({155, 155}, true));
    child->setVisible(false);
    EXPECT_FALSE(holder->hitTestPoint({155, 155}, true));
}

TEST_F(DisplayListTest, NonFiniteValuesAreRefused)
{
    auto s = Shape::create();
    s->setX(3);
    // A refused value leaves the old one in place. Stored, a NaN would spread into each position
    // and bound computed from it.
    s->setX(std::nan(""));
    s->setRotation(std::numeric_limits<double>::infinity());
    EXPECT_EQ(s->x(), 3);
    EXPECT_EQ(s->rotation(), 0);
}

TEST_F(DisplayListTest, TweenProperties)
{
    auto s = square(0, 0, 10);
    for (const char* p : {"x", "y", "alpha", "scaleX", "scaleY", "rotation", "width", "height"})
        EXPECT_TRUE(s->tweenValue(p).has_value()) << p;
    // The square is 10 wide, so a width of 30 becomes a horizontal scale of 3. Unknown names are
    // refused through the return value, not by throwing.
    EXPECT_TRUE(s->setTweenValue("width", 30));
    EXPECT_DOUBLE_EQ(s->scaleX(), 3);
    EXPECT_FALSE(s->setTweenValue("colour", 1));
    EXPECT_FALSE(s->tweenValue("colour").has_value());
}

TEST_F(DisplayListTest, ChangeCounterMovesOnVisibleChanges)
{
    auto s = square(0, 0, 10);
    // The counter is shared by all display objects, so nothing else may be changed between taking
    // this value and comparing.
    auto before = DisplayObject::changeCount();
    s->setX(0);  // no change
    EXPECT_EQ(DisplayObject::changeCount(), before);
    s->setX(1);
    EXPECT_GT(DisplayObject::changeCount(), before);
    before = DisplayObject::changeCount();
    // Drawing counts as a change as well, though neither position nor scale moves.
    s->graphics().lineTo(5, 5);
    EXPECT_GT(DisplayObject::changeCount(), before);
}
