// The photo step's arithmetic: the cover scale (and the iOS camera quarter
// turn), gestures and nudge-box presses with the clamp, and the outline fit.
#include "Components/PhotoPlacement.h"
#include "platform/display/DisplayContainer.h"

#include <gtest/gtest.h>
#include <cmath>

namespace PP = Components::PhotoPlacement;
using PP::HolderPose;

namespace {

// `photo` is the size before any turn, and `expected` lists x, y, rotation and scale in that
// order. `name` becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
struct CoverCase {
    const char* name;
    QSizeF box, photo;
    bool turn;
    HolderPose expected;
};

class CoverPose : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverPose, CentresThePhotoAndCoversTheBoxUnclamped)
{
    const CoverCase& c = GetParam();
    const HolderPose got = PP::coverPose(c.box, c.photo, c.turn);
    EXPECT_DOUBLE_EQ(got.x, c.expected.x);
    EXPECT_DOUBLE_EQ(got.y, c.expected.y);
    EXPECT_DOUBLE_EQ(got.rotation, c.expected.rotation);
    EXPECT_DOUBLE_EQ(got.scale, c.expected.scale);
    // A photo without a size keeps scale 1 and cannot cover anything, so only its pose is checked.
    if (c.photo.width() > 0 && c.photo.height() > 0) {
        // The placed photo covers the box: both of its shown sides reach past it.
        const double shownW = (c.turn ? c.photo.height() : c.photo.width()) * got.scale;
        // After a quarter turn the photo's width runs along the box's height, so the sides are
        // swapped before comparing.
        const double shownH = (c.turn ? c.photo.width() : c.photo.height()) * got.scale;
        // The allowance is for rounding: 1200 * (1000 / 1200) may come out a hair under 1000.
        EXPECT_GE(shownW + 1e-9, c.box.width());
        EXPECT_GE(shownH + 1e-9, c.box.height());
    }
}

// The expected scale is the larger of the two side ratios. For the portrait photo these are 1000 /
// 1200 = 0.83 and 800 / 1600 = 0.5, for the wide one 0.25 and 0.8, and for the tiny one 10 and 16.
// The turned camera photo counts as 1200 x 1600 and so gets the portrait photo's scale.
INSTANTIATE_TEST_SUITE_P(
    Photos, CoverPose,
    ::testing::Values(CoverCase{"portrait_photo", {1000, 800}, {1200, 1600}, false, {500, 400, 0, 1000.0 / 1200}},
                      CoverCase{"wide_photo", {1000, 800}, {4000, 1000}, false, {500, 400, 0, 0.8}},
                      // The iOS camera: sides swapped for the scale, a quarter turn clockwise.
                      CoverCase{"camera_turned", {1000, 800}, {1600, 1200}, true, {500, 400, 90, 1000.0 / 1200}},
                      // Under a fifth of the box: starts above the clamp's 5.
                      CoverCase{"tiny_photo_not_clamped", {1000, 800}, {100, 50}, false, {500, 400, 0, 16}},
                      CoverCase{"one_pixel", {1000, 800}, {1, 1}, false, {500, 400, 0, 1000}},
                      CoverCase{"no_size_keeps_one", {1000, 800}, {0, 0}, false, {500, 400, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoPlacement, OnlyACameraPhotoOnIOSIsTurned)
{
    // Both conditions are needed: of the four combinations this is the only one that turns.
    EXPECT_TRUE(PP::needsQuarterTurn(true, QStringLiteral("camera")));
    EXPECT_FALSE(PP::needsQuarterTurn(true, QStringLiteral("chose")));
    EXPECT_FALSE(PP::needsQuarterTurn(false, QStringLiteral("camera")));
    EXPECT_FALSE(PP::needsQuarterTurn(false, QStringLiteral("chose")));
}

TEST(PhotoPlacement, GestureMovesTurnsAndZoomsWithTheScaleClamped)
{
    const HolderPose start{500, 400, 10, 2};
    const HolderPose moved = PP::applyGesture(start, QPointF(12, -7), 15, 1.5);
    // Offset and angle are added and the zoom is a factor: 500 + 12, 400 - 7, 10 + 15 and 2 * 1.5.
    EXPECT_EQ(moved, (HolderPose{512, 393, 25, 3}));
    // 2 * 10 = 20 lies above the range and, on the next line, 2 * 0.01 = 0.02 below it; each ends
    // at the nearer limit.
    EXPECT_DOUBLE_EQ(PP::applyGesture(start, {}, 0, 10).scale, PP::kMaxScale);
    EXPECT_DOUBLE_EQ(PP::applyGesture(start, {}, 0, 0.01).scale, PP::kMinScale);
    // The first touch brings an unclamped cover scale into range, even a plain drag.
    const HolderPose tiny = PP::coverPose({1000, 800}, {100, 50}, false);
    // The cover scale here is 16. A zoom factor of 1 asks for no change, yet the result is still
    // clamped.
    EXPECT_DOUBLE_EQ(PP::applyGesture(tiny, QPointF(1, 0), 0, 1).scale, PP::kMaxScale);
    // Broken gesture values change nothing.
    const double nan = std::nan("");
    // NaN is unequal even to itself, so this equality also shows that none got into the pose.
    EXPECT_EQ(PP::applyGesture(start, QPointF(nan, nan), nan, nan), start);
    // A zero factor is ignored and not clamped: taken as a zoom, 2 * 0 would have ended at
    // kMinScale. The same goes for the negative factor below.
    EXPECT_EQ(PP::applyGesture(start, {}, INFINITY, 0), start);
    EXPECT_EQ(PP::applyGesture(start, {}, 0, -2), start);
}

struct ButtonCase {
    QString button;
    HolderPose expected;  // from {100, 100, 0, 1}
};

class BoxButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(BoxButton, OnePressOneStep)
{
    // One press moves by 2 units, turns by 2 degrees or zooms by 0.01 from scale 1, and leaves the
    // other values of the pose alone.
    const HolderPose got = PP::applyBoxButton({100, 100, 0, 1}, GetParam().button);
    const HolderPose& e = GetParam().expected;
    EXPECT_DOUBLE_EQ(got.x, e.x);
    EXPECT_DOUBLE_EQ(got.y, e.y);
    EXPECT_DOUBLE_EQ(got.rotation, e.rotation);
    EXPECT_DOUBLE_EQ(got.scale, e.scale);
}

// The button names double as test names, so the constants must stay valid and distinct as such.
INSTANTIATE_TEST_SUITE_P(
    Eight, BoxButton,
    ::testing::Values(ButtonCase{PP::kBtPiu, {100, 100, 0, 1.01}}, ButtonCase{PP::kBtMeno, {100, 100, 0, 0.99}},
                      ButtonCase{PP::kBtSx, {98, 100, 0, 1}}, ButtonCase{PP::kBtDx, {102, 100, 0, 1}},
                      ButtonCase{PP::kBtUp, {100, 98, 0, 1}}, ButtonCase{PP::kBtDn, {100, 102, 0, 1}},
                      ButtonCase{PP::kBtRotateLeft, {100, 100, -2, 1}},
                      ButtonCase{PP::kBtRotateRight, {100, 100, 2, 1}}),
    [](const auto& info) { return info.param.button.toStdString(); });

TEST(PhotoPlacement, APressBetweenTheButtonsChangesNothingButTheClamp)
{
    const HolderPose tiny{500, 400, 33, 16};
    // No name, a name that is no button's, and one in capitals all count as no button. Scale 16
    // still comes down to 5, while position and rotation stay.
    for (const QString& name : {QString(), QStringLiteral("sfondo"), QStringLiteral("BTPIU")})
        EXPECT_EQ(PP::applyBoxButton(tiny, name), (HolderPose{500, 400, 33, 5})) << name.toStdString();
    const HolderPose inRange{500, 400, 33, 1.5};
    // With the scale already in range, the clamp has nothing to do and the pose comes back equal.
    EXPECT_EQ(PP::applyBoxButton(inRange, QString()), inRange);
    // The clamp holds at both ends.
    EXPECT_DOUBLE_EQ(PP::applyBoxButton({0, 0, 0, 5}, PP::kBtPiu).scale, 5);
    // A step past a limit is cut back to it: 0.1 stays 0.1 on minus, as 5 stays 5 on plus.
    EXPECT_DOUBLE_EQ(PP::applyBoxButton({0, 0, 0, 0.1}, PP::kBtMeno).scale, 0.1);
}

TEST(PhotoPlacement, PressedBoxChildIsTheBoxChildHoldingTheTarget)
{
    auto box = platform::DisplayContainer::create();
    auto button = platform::DisplayContainer::create();
    button->setName(PP::kBtDx);
    auto icon = platform::DisplayContainer::create();
    icon->setName(QStringLiteral("arrow"));
    // Builds box > button > icon. `elsewhere` gets a button's name but no parent.
    button->addChild(icon);
    box->addChild(button);
    auto elsewhere = platform::DisplayContainer::create();
    elsewhere->setName(PP::kBtSx);

    // A touch reports the deepest object it meets. The search climbs from there to the box's
    // direct child and answers that child's name, not "arrow".
    EXPECT_EQ(PP::pressedBoxChild(icon.get(), *box), PP::kBtDx);
    EXPECT_EQ(PP::pressedBoxChild(button.get(), *box), PP::kBtDx);
    // The box is not its own child, so a press on its bare ground names no button.
    EXPECT_EQ(PP::pressedBoxChild(box.get(), *box), QString());
    // A fitting name is not enough; the target has to lie inside this box.
    EXPECT_EQ(PP::pressedBoxChild(elsewhere.get(), *box), QString());
    EXPECT_EQ(PP::pressedBoxChild(nullptr, *box), QString());
}

TEST(PhotoPlacement, OutlineFitsSixtyPercentOfTheBoxCentred)
{
    struct Case {
        QSizeF box;
        double scale;
    };
    // The outline measures 65 x 90, and the scale is 0.6 times the smaller of width / 65 and
    // height / 90. In the last case the width would allow about 10.6, but the height allows 0.6 *
    // 1000 / 90 = 6.67, which decides.
    for (const Case& c :
         {Case{{650, 900}, 6}, Case{{1300, 900}, 6}, Case{{650, 1800}, 6}, Case{{1152, 1000}, 6.0 + 2.0 / 3}}) {
        const PP::OutlineFit fit = PP::outlineFit(c.box);
        EXPECT_NEAR(fit.scale, c.scale, 1e-9) << c.box.width() << " x " << c.box.height();
        // dx and dy place the outline's top left corner. In the 650 x 900 box it is 390 wide at
        // scale 6, so dx is 130 and the middle is 130 + 195 = 325.
        EXPECT_NEAR(fit.dx + 65 * fit.scale / 2, c.box.width() / 2, 1e-9);
        EXPECT_NEAR(fit.dy + 90 * fit.scale / 2, c.box.height() / 2, 1e-9);
        // One side takes exactly 60 %, the other at most.
        const double share = std::max(65 * fit.scale / c.box.width(), 90 * fit.scale / c.box.height());
        EXPECT_NEAR(share, 0.6, 1e-9);
    }
    // A box with no width gives no usable ratio; the scale then falls back to 1 instead of 0.
    const PP::OutlineFit none = PP::outlineFit({0, 500});
    EXPECT_DOUBLE_EQ(none.scale, 1);
}

}  // namespace
