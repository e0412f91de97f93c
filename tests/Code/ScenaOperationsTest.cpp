// The operations the item menu calls on the selection: z-order by overlap,
// mirror, scale and turn.
#include "ScenaInputTestEnv.h"

namespace {

// A RectItem whose mirrored state is a plain member. FlipOriz is expected to go through these two
// virtual accessors, so a test can read the result straight from the flag.
class FlipItem : public RectItem {
public:
    using RectItem::RectItem;
    bool RiflettiOrizzontale() const override { return flipped; }
    void setRiflettiOrizzontale(bool v) override { flipped = v; }
    bool flipped = false;
};

class ScenaOperationsTest : public ScenaInputTestEnv {
protected:
    void SetUp() override
    {
        ScenaInputTestEnv::SetUp();
        start();
    }
    // Items named by letter at the given top-left corners, bottom to top.
    void addItems(const std::vector<std::pair<char, QPointF>>& layout)
    {
        // The list is read front to back, so its first entry lies at the bottom. A letter used
        // twice would leave byName pointing at the later item.
        for (const auto& [name, at] : layout) {
            auto item = addSquare(at, 50);
            item->setName(QString(QChar(name)));
            byName[name] = item;
        }
    }
    // Joins the children's names from bottom to top, so "ABCS" means that S is on top of the other
    // three.
    QString order() const
    {
        QString out;
        for (const auto& child : scena->container()->children()) out += child->name();
        return out;
    }
    std::map<char, platform::DisplayObjectPtr> byName;
};

// One starting stack and the order() string it must give after a single move of S.
struct ReorderCase {
    const char* name;
    std::vector<std::pair<char, QPointF>> layout;  // bottom to top
    bool up;
    QString expected;
};

}  // namespace

TEST_F(ScenaOperationsTest, ReorderingSkipsItemsThatDoNotOverlapTheSelection)
{
    // The squares are 50 wide, so S covers 200 to 250 on both axes. The one at 230 shares the
    // corner 230 to 250 with it; the three far ones do not touch it.
    const QPointF s(200, 200), far1(0, 0), far2(0, 400), far3(300, 500), near(230, 230);
    // In the first case C is the nearest overlapping item above S, so S passes B as well and lands
    // on C: ASBC becomes ABCS. In the fifth, B and A both overlap, and S stops just under B: ABS
    // becomes ASB. With no overlap in the chosen direction the order stays as it was.
    const ReorderCase cases[] = {
        {"up past items that do not overlap", {{'A', far1}, {'S', s}, {'B', far2}, {'C', near}}, true, "ABCS"},
        {"up with nothing overlapping above", {{'A', near}, {'S', s}, {'B', far2}, {'C', far3}}, true, "ASBC"},
        {"up from the top", {{'A', near}, {'S', s}}, true, "AS"},
        {"down past items that do not overlap", {{'A', near}, {'B', far1}, {'S', s}, {'C', far2}}, false, "SABC"},
        {"down to the nearest overlapping", {{'A', near}, {'B', near}, {'S', s}}, false, "ASB"},
        {"down with nothing overlapping below", {{'A', far1}, {'S', s}, {'C', near}}, false, "ASC"},
    };
    for (const ReorderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The selection is dropped before the container is emptied, so the scene does not go on
        // holding an S of the previous case.
        scena->setSelezione(nullptr);
        scena->container()->removeChildren();
        byName.clear();
        addItems(c.layout);
        scena->setSelezione(byName['S']);
        scena->Modificato = false;
        // Read after selecting, because a new selection redraws the layers too and would be
        // counted with the move.
        const int refreshes = scena->layerRefreshCount();
        c.up ? scena->SpostaSu() : scena->SpostaGiu();
        EXPECT_EQ(order(), c.expected);
        EXPECT_TRUE(scena->Modificato);  // also when nothing moved
        EXPECT_EQ(scena->layerRefreshCount(), refreshes + 1);
        EXPECT_EQ(scena->selezione(), byName['S']);
    }
}

TEST_F(ScenaOperationsTest, OverlapQueriesListNearestFirstAndNeedAnItemOfTheScene)
{
    // S covers 220 to 270. A, C and D overlap it and B does not; C and D were added after S, so
    // they lie above it.
    addItems({{'A', {200, 200}}, {'S', {220, 220}}, {'B', {0, 0}}, {'C', {240, 240}}, {'D', {210, 210}}});
    const auto above = scena->GetOggettiSopra(byName['S'], false);
    ASSERT_EQ(above.size(), 2u);
    EXPECT_EQ(above[0], byName['C']);
    EXPECT_EQ(above[1], byName['D']);
    // Without the second argument the answer holds one item, although both C and D qualify.
    EXPECT_EQ(scena->GetOggettiSopra(byName['S']).size(), 1u);
    EXPECT_EQ(scena->GetOggettiSotto(byName['S'], false), std::vector<platform::DisplayObjectPtr>{byName['A']});
    EXPECT_TRUE(scena->GetOggettiSotto(byName['A']).empty());
    // This rectangle would cover the whole layout, but it was not added to the container, so it
    // has no place in the stack to search from.
    EXPECT_TRUE(scena->GetOggettiSopra(std::make_shared<RectItem>(0, QRectF(0, 0, 500, 500))).empty());

    EXPECT_FALSE(scena->HaOggettiSopra());  // no selection
    EXPECT_FALSE(scena->HaOggettiSotto());
    scena->setSelezione(byName['B']);
    // C and D lie above B in the stack but do not touch it, so they do not count.
    EXPECT_FALSE(scena->HaOggettiSopra());
    // An item passed in is used instead of the selection, which is still B.
    EXPECT_TRUE(scena->HaOggettiSopra(byName['S']));
}

TEST_F(ScenaOperationsTest, WithoutASelectionTheOperationsDoNothing)
{
    // The two squares overlap, so a move made by mistake would show in order().
    addItems({{'A', {0, 0}}, {'B', {10, 10}}});
    scena->Modificato = false;
    scena->SpostaSu();
    scena->SpostaGiu();
    scena->FlipOriz();
    scena->Zoom(1);
    scena->Rotate(10);
    EXPECT_EQ(order(), "AB");
    EXPECT_FALSE(scena->Modificato);
}

TEST_F(ScenaOperationsTest, ZoomStopsAt005AndAt10WithoutRedrawingTheLayers)
{
    auto item = addSquare({100, 100});
    scena->setSelezione(item);
    const int refreshes = scena->layerRefreshCount();
    // The steps go on after the limit is reached, which shows that the scale rests on the bound
    // and does not slip past it.
    for (int i = 0; i < 100; ++i) scena->Zoom(-0.03);
    EXPECT_DOUBLE_EQ(item->scaleX(), Code::Scena::kMinItemScale);
    EXPECT_DOUBLE_EQ(item->scaleY(), Code::Scena::kMinItemScale);
    for (int i = 0; i < 400; ++i) scena->Zoom(0.03);
    EXPECT_DOUBLE_EQ(item->scaleX(), Code::Scena::kMaxItemScale);
    EXPECT_TRUE(scena->Modificato);
    // The selected item is drawn live and is in neither cached layer, so scaling it leaves both
    // pictures valid.
    EXPECT_EQ(scena->layerRefreshCount(), refreshes);
}

struct RotateCase {
    double start, by, expected;
};

TEST_F(ScenaOperationsTest, RotationIsHeldBetweenMinus180And180)
{
    auto item = addSquare({100, 100});
    scena->setSelezione(item);
    // Sums outside the range come back by whole turns: 180 + 1 = 181 becomes -179, and -170 - 380
    // = -550 becomes 170 after two turns. 179 + 1 stays 180, as the bound itself is allowed.
    const RotateCase cases[] = {{179, 1, 180}, {180, 1, -179}, {-180, -1, 179}, {10, 720, 10}, {-170, -380, 170}};
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.by);
        item->setRotation(c.start);
        scena->Modificato = false;
        scena->Rotate(c.by);
        EXPECT_NEAR(item->rotation(), c.expected, 1e-9);
        EXPECT_TRUE(scena->Modificato);
    }
}

TEST_F(ScenaOperationsTest, NonFiniteAmountsAreLoggedAndChangeNothing)
{
    auto item = addSquare({100, 100});
    scena->setSelezione(item);
    scena->Modificato = false;
    // NaN compares false with any bound, so limiting the scale by comparison would not be enough
    // to stop it.
    scena->Zoom(std::numeric_limits<double>::quiet_NaN());
    scena->Rotate(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(item->scaleX(), 1);
    EXPECT_DOUBLE_EQ(item->rotation(), 0);
    EXPECT_FALSE(scena->Modificato);
    EXPECT_EQ(logCount(QStringLiteral("not a finite number")), 2);
}

TEST_F(ScenaOperationsTest, FlipInvertsTheMirroredFlagAndLeavesTheTransformAlone)
{
    auto item = std::make_shared<FlipItem>(0xFF0000, QRectF(0, 0, 50, 50));
    // Place and angle differ from the defaults, so a flip done through the transform would be
    // noticed below.
    item->setPosition(100, 100);
    item->setRotation(30);
    scena->container()->addChild(item);
    scena->setSelezione(item);
    const int refreshes = scena->layerRefreshCount();
    scena->FlipOriz();
    EXPECT_TRUE(item->flipped);
    EXPECT_TRUE(scena->Modificato);
    scena->FlipOriz();
    EXPECT_FALSE(item->flipped);
    EXPECT_EQ(pos(*item), QPointF(100, 100));
    EXPECT_DOUBLE_EQ(item->rotation(), 30);
    EXPECT_EQ(scena->layerRefreshCount(), refreshes);
}
