// The face outline: its shape and fit, its two looks, mirror editing with
// linked points, the drag on the stage, handles by screen size, Dispose.
#include "FaceMaskTestEnv.h"

#include "../platform/PixelCheck.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PixelBuffer.h"

#include <set>

using Components::FaceMask;

namespace {

// Absolute tolerance, in outline units, for coordinates that have been through scaling or a trip
// to the stage and back.
constexpr double kEps = 1e-6;

// Each argument is evaluated once, into a_ and e_, so passing a call is fine. The do/while (0)
// makes the expansion a single statement, which lets it stand as the unbraced body of a for or an
// if, as many tests below use it. Being a macro, it reports a failure at the line of the test,
// with the text of the expression.
#define EXPECT_POINT_NEAR(actual, expected)           \
    do {                                              \
        const QPointF a_ = (actual), e_ = (expected); \
        EXPECT_NEAR(a_.x(), e_.x(), kEps) << #actual; \
        EXPECT_NEAR(a_.y(), e_.y(), kEps) << #actual; \
    } while (0)

// Takes a copy by value, so a snapshot keeps the old shape while later drags change the outline,
// and a whole shape can be compared with one EXPECT_EQ.
std::array<QPointF, FaceMask::kPunti> pointsOf(const FaceMask& m)
{
    std::array<QPointF, FaceMask::kPunti> out;
    for (int i = 0; i < FaceMask::kPunti; ++i) out[i] = m.punto(i);
    return out;
}

// Point i is paired with point 12 - i: 1 with 11, 3 with 9, 5 with 7. Partners share y, and their
// x values are reflections about the axis. With the axis at 200, point 3 at x = 318.33 needs point
// 9 at 400 - 318.33 = 81.67. Points 0 and 6 have no partner and must lie on the axis itself.
void expectSymmetric(const FaceMask& m)
{
    const double axis = m.mirrorAxisX();
    for (int i = 1; i < 6; ++i) {
        EXPECT_NEAR(m.punto(FaceMask::kPunti - i).x(), 2 * axis - m.punto(i).x(), kEps) << "pair " << i;
        EXPECT_NEAR(m.punto(FaceMask::kPunti - i).y(), m.punto(i).y(), kEps) << "pair " << i;
    }
    EXPECT_NEAR(m.punto(0).x(), axis, kEps);
    EXPECT_NEAR(m.punto(6).x(), axis, kEps);
}

}  // namespace

// The smaller of the two ratios wins, so the whole design fits: 240 / 65 = 3.69 would make it 332
// high, over the 300 allowed, so the height decides with 3.33. That gives dx = 91.67 and dy = 100,
// and puts point 0 at (200, 100).
TEST_F(FaceMaskTestEnv, StartsAsTheDesignFittedToSixtyPercentOfTheBoxInGuideModeWithMirrorOn)
{
    // Box 400 x 500: s = min(240 / 65, 300 / 90) = 10 / 3, centred.
    const double s = 10.0 / 3, dx = (400 - 65 * s) / 2, dy = (500 - 90 * s) / 2;
    EXPECT_POINT_NEAR(mask->punto(0), QPointF(32.5 * s + dx, dy));
    EXPECT_POINT_NEAR(mask->punto(3), QPointF(68 * s + dx, 47 * s + dy));
    // Point 11 has a negative x in the design, so it lands at 75, left of the rectangle that
    // starts at 91.67. rectBound() is the fitted design rectangle and not the bounding box of the
    // points.
    EXPECT_POINT_NEAR(mask->punto(11), QPointF(-5 * s + dx, dy));
    EXPECT_NEAR(mask->rectBound().left(), dx, kEps);
    EXPECT_NEAR(mask->rectBound().top(), dy, kEps);
    EXPECT_NEAR(mask->rectBound().width(), 65 * s, kEps);
    EXPECT_NEAR(mask->rectBound().height(), 90 * s, kEps);
    EXPECT_NEAR(mask->mirrorAxisX(), 200, kEps);
    expectSymmetric(*mask);
    // The thirteenth entry is point 0 itself.
    EXPECT_EQ(mask->punto(12), mask->punto(0));
    EXPECT_FALSE(mask->editAttivo);
    EXPECT_TRUE(mask->mirrorAttivo);
}

// SetRect works on the current points, not on the original design: each becomes p * scale +
// offset. The fixture has already fitted the outline once, so this second call compounds with that
// fit; point 0 goes from (200, 100) to (410, 196).
TEST_F(FaceMaskTestEnv, SetRectScalesPointsAndRectangleTogetherAndRefusesBadValues)
{
    const auto before = pointsOf(*mask);
    const QRectF rect = mask->rectBound();
    mask->SetRect(10, -4, 2);
    for (int i = 0; i < FaceMask::kPunti; ++i) EXPECT_POINT_NEAR(mask->punto(i), before[i] * 2 + QPointF(10, -4));
    EXPECT_NEAR(mask->rectBound().width(), rect.width() * 2, kEps);
    // The rectangle moves like the points, so the axis stays their centre line.
    EXPECT_NEAR(mask->mirrorAxisX(), (before[0] * 2 + QPointF(10, -4)).x(), kEps);

    const auto fitted = pointsOf(*mask);
    // Four bad scales here and one bad offset below make five refused calls. Each must leave the
    // points alone and write one log entry, hence the count of 5.
    for (double bad : {0.0, -1.0, std::nan(""), double(INFINITY)}) mask->SetRect(1, 1, bad);
    mask->SetRect(std::nan(""), 0, 1);
    EXPECT_EQ(pointsOf(*mask), fitted);
    EXPECT_EQ(logCount(QStringLiteral("fit")), 5);
}

// Child order is drawing order, so the handles lie above the border and the border above the
// outline. Handle i is child 2 + i, which makes 1 + 1 + 12 = 14 children. Code that adds nodes to
// the layer has to keep these positions.
TEST_F(FaceMaskTestEnv, LayerHoldsOutlineThenBorderThenTwelveHandlesOnTheirPoints)
{
    ASSERT_EQ(box->numChildren(), 14);
    EXPECT_EQ(box->getChildAt(0).get(), mask.get());
    EXPECT_EQ(box->getChildAt(1), mask->bordo());
    for (int i = 0; i < FaceMask::kPunti; ++i) {
        const auto& h = mask->puntiControllo()[i];
        EXPECT_EQ(box->getChildAt(2 + i), h);
        EXPECT_EQ(h->indice, i);
        EXPECT_POINT_NEAR(QPointF(h->x(), h->y()), mask->punto(i));
    }
}

TEST_F(FaceMaskTestEnv, GuideModeIsOneNonScalingLineAndEditModeAFillWithBorderAndPolygon)
{
    ASSERT_EQ(mask->graphics().paths().size(), 1u);
    const auto& guide = mask->graphics().paths()[0];
    EXPECT_FALSE(guide.hasFill());
    // A non-scaling stroke keeps its width of 2 although the box is drawn at scale 0.8.
    EXPECT_TRUE(guide.nonScalingStroke);
    EXPECT_DOUBLE_EQ(guide.stroke.widthF(), 2);
    EXPECT_EQ(guide.stroke.color(), QColor(Qt::white));
    EXPECT_TRUE(mask->bordo()->graphics().isEmpty());
    EXPECT_EQ(shownHandles(), 0);

    editMode();
    ASSERT_EQ(mask->graphics().paths().size(), 1u);
    // The paths are fetched again after the switch, because Aggiorna() redraws the graphics and
    // the earlier reference describes the guide line.
    const auto& fill = mask->graphics().paths()[0];
    EXPECT_TRUE(fill.hasFill());
    EXPECT_FALSE(fill.hasStroke());
    EXPECT_EQ(fill.fill.color(), QColor(Qt::white));
    // The border node carries two strokes: first the solid outline of width 2, then the thinner,
    // half transparent control polygon. The order matters to the checks below, which address them
    // by index.
    const auto& border = mask->bordo()->graphics().paths();
    ASSERT_EQ(border.size(), 2u);
    EXPECT_TRUE(border[0].nonScalingStroke && border[1].nonScalingStroke);
    EXPECT_DOUBLE_EQ(border[0].stroke.widthF(), 2);
    EXPECT_DOUBLE_EQ(border[0].stroke.color().alphaF(), 1);
    EXPECT_DOUBLE_EQ(border[1].stroke.widthF(), 1);
    // Half opacity has no exact 8-bit value (127 / 255 = 0.498, 128 / 255 = 0.502), so the
    // comparison allows 0.01.
    EXPECT_NEAR(border[1].stroke.color().alphaF(), 0.5, 0.01);
    EXPECT_FALSE(border[0].hasFill() || border[1].hasFill());
    // The control polygon runs through all twelve points and closes.
    const QPainterPath& polygon = border[1].path;
    // One move to point 0 and twelve lines make 13 elements. The last line returns to point 0,
    // which is why the loop may run up to and including punto(12).
    ASSERT_EQ(polygon.elementCount(), 13);
    for (int i = 0; i <= FaceMask::kPunti; ++i) EXPECT_POINT_NEAR(QPointF(polygon.elementAt(i)), mask->punto(i));
    // The fill follows the six curves: its bounds reach past the design
    // rectangle only where control points pull it (sideways), never above or below.
    const QRectF filled = fill.path.boundingRect();
    EXPECT_NEAR(filled.top(), mask->rectBound().top(), kEps);
    EXPECT_NEAR(filled.bottom(), mask->rectBound().bottom(), kEps);
    EXPECT_GT(filled.width(), mask->rectBound().width());

    // Going back has to clear what edit mode added: the fill gives way to the line, the border is
    // emptied and the handles are hidden.
    editMode(false);
    EXPECT_FALSE(mask->graphics().paths()[0].hasFill());
    EXPECT_TRUE(mask->bordo()->graphics().isEmpty());
    EXPECT_EQ(shownHandles(), 0);
}

// Dragging point 3 carries its neighbours 2 and 4 by the same offset, and the other side gets the
// reflected move: x negated, y equal. Here point 3 goes from x = 318.33 to 323.33 and point 9 from
// 81.67 to 76.67, with 8 and 10 following it. The other six points must stay put.
TEST_F(FaceMaskTestEnv, MirrorDragOfPointThreeMovesItsLinkedPointsAndTheMirroredSide)
{
    editMode();
    const auto before = pointsOf(*mask);
    const QPointF to = before[3] + QPointF(5, 0);
    drag(3, to);
    for (int i : {2, 3, 4}) EXPECT_POINT_NEAR(mask->punto(i), before[i] + QPointF(5, 0));
    EXPECT_POINT_NEAR(mask->punto(9), QPointF(2 * mask->mirrorAxisX() - to.x(), to.y()));
    for (int i : {8, 9, 10}) EXPECT_POINT_NEAR(mask->punto(i), before[i] - QPointF(5, 0));
    for (int i : {0, 1, 5, 6, 7, 11}) EXPECT_POINT_NEAR(mask->punto(i), before[i]);
    expectSymmetric(*mask);
    EXPECT_EQ(mask->handleTrascinato(), -1);
}

// The partner is placed at the reflection of the dragged point's new position; it does not receive
// a mirrored offset. After the first drag point 1 is at (337, 107) and point 11 still at (75,
// 100). Moving point 1 to (334, 109) must put point 11 at (66, 109), whereas adding the mirrored
// offset would give (78, 102). So one drag makes an uneven pair symmetric again.
TEST_F(FaceMaskTestEnv, MirrorPairsFollowTheirPartnerEvenFromAnAsymmetricShape)
{
    editMode();
    // Mirror editing off: point 1 moves alone.
    mask->mirrorAttivo = false;
    const QPointF p11 = mask->punto(11);
    drag(1, mask->punto(1) + QPointF(12, 7));
    EXPECT_POINT_NEAR(mask->punto(11), p11);
    // Switching it on leaves the shape as it is; the next drag mirrors.
    mask->mirrorAttivo = true;
    mask->Aggiorna();
    EXPECT_POINT_NEAR(mask->punto(11), p11);
    const QPointF to = mask->punto(1) + QPointF(-3, 2);
    drag(1, to);
    EXPECT_POINT_NEAR(mask->punto(11), QPointF(2 * mask->mirrorAxisX() - to.x(), to.y()));
}

struct AxisCase {
    int point;
    bool mirror;
};

class FaceMaskAxisPoints : public FaceMaskTestEnv, public ::testing::WithParamInterface<AxisCase> {};

// The drag asks for 30 sideways and 12 up. With mirror on, only the vertical part counts: point 0
// goes from (200, 100) to (200, 88). With it off, the same drag ends at (230, 88). Points 0 and 6
// carry no neighbours, unlike point 3, so the other eleven are checked to be unmoved.
TEST_P(FaceMaskAxisPoints, MoveOnlyUpAndDownOnTheAxisWithMirrorOnAndFreelyWithItOff)
{
    const auto [i, mirror] = GetParam();
    editMode();
    mask->mirrorAttivo = mirror;
    const auto before = pointsOf(*mask);
    const QPointF to = before[i] + QPointF(30, -12);
    drag(i, to);
    EXPECT_POINT_NEAR(mask->punto(i), mirror ? QPointF(mask->mirrorAxisX(), to.y()) : to);
    EXPECT_EQ(mask->punto(12), mask->punto(0));
    for (int k = 0; k < FaceMask::kPunti; ++k)
        if (k != i) EXPECT_POINT_NEAR(mask->punto(k), before[k]);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndSix, FaceMaskAxisPoints,
                         ::testing::Values(AxisCase{0, true}, AxisCase{6, true}, AxisCase{0, false},
                                           AxisCase{6, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so each is built from both
                             // fields, as in point0_mirrorOn.
                             return "point" + std::to_string(info.param.point) +
                                    (info.param.mirror ? "_mirrorOn" : "_mirrorOff");
                         });

// The axis comes from the fitted rectangle, which drags don't touch. If it were derived from the
// points, each uneven edit would shift it and later mirrored drags would reflect about a different
// line. Point 3 ends near x = -218 and point 0 at y = -400, both outside the box, and both are
// kept as given.
TEST_F(FaceMaskTestEnv, AxisStaysAtTheFittedCentreAndPointsAreNeverClippedOrReordered)
{
    editMode();
    const QRectF rect = mask->rectBound();
    // Mirror is off so that point 0 may leave the axis and point 9 stays behind as the mark that
    // point 3 has to pass.
    mask->mirrorAttivo = false;
    // Point 3 dragged across the face, past point 9 and out of the box.
    const QPointF far = mask->punto(9) + QPointF(-300, 40);
    drag(3, far);
    drag(0, mask->punto(0) + QPointF(80, -500));
    EXPECT_POINT_NEAR(mask->punto(3), far);
    EXPECT_LT(mask->punto(3).x(), mask->punto(9).x());
    EXPECT_LT(mask->punto(0).y(), 0);
    EXPECT_EQ(mask->rectBound(), rect);
    EXPECT_NEAR(mask->mirrorAxisX(), 200, kEps);
}

// The offset between the pointer and the handle's centre is dropped, not kept through the drag.
// The pointer moves by only (1, 1) after the press, yet point 5 moves by (21, 11), because it
// takes the pointer's own position.
TEST_F(FaceMaskTestEnv, HandleGrabbedOffCentreSnapsItsPointToThePointerOnTheFirstMove)
{
    editMode();
    mask->mirrorAttivo = false;
    const QPointF p5 = mask->punto(5);
    // 20 units right and 10 down of the centre, inside the 30-unit touch area.
    input->press(toStage(p5 + QPointF(20, 10)));
    EXPECT_EQ(mask->handleTrascinato(), 5);
    const QPointF to = p5 + QPointF(21, 11);
    input->move(toStage(to));
    EXPECT_POINT_NEAR(mask->punto(5), to);
    // The handle follows its point.
    const auto& h = mask->puntiControllo()[5];
    EXPECT_POINT_NEAR(QPointF(h->x(), h->y()), to);
    input->release(toStage(to));
}

// The fixture leaves the outline in guide mode. The comparison of the points is the telling check
// here, since handleTrascinato() is -1 after a completed drag as well.
TEST_F(FaceMaskTestEnv, PressInGuideModeStartsNothing)
{
    const auto before = pointsOf(*mask);
    drag(3, mask->punto(3) + QPointF(25, 25));
    EXPECT_EQ(mask->handleTrascinato(), -1);
    EXPECT_EQ(pointsOf(*mask), before);
}

// Moves are followed on the stage and not on the handle, so a fast pointer that gets ahead of it
// loses nothing. The box is at (20, 40) with scale 0.8, so the stage corner (0, 0) corresponds to
// (-25, -50) in the outline's units.
TEST_F(FaceMaskTestEnv, DragGoesOnAnywhereOnTheStageUntilThePointerGoesUp)
{
    editMode();
    mask->mirrorAttivo = false;
    input->press(toStage(mask->punto(7)));
    // The stage's top-left corner, far outside the box and over nothing.
    input->move(QPointF(0, 0));
    EXPECT_POINT_NEAR(mask->punto(7), fromStage(QPointF(0, 0)));
    input->move(QPointF(479, 799));
    EXPECT_POINT_NEAR(mask->punto(7), fromStage(QPointF(479, 799)));
    input->release(QPointF(300, 10));
    // Released over another place: it ended there, where the pointer went up.
    EXPECT_EQ(mask->handleTrascinato(), -1);
    const QPointF kept = mask->punto(7);
    input->move(QPointF(100, 100));
    EXPECT_EQ(mask->punto(7), kept);
}

TEST_F(FaceMaskTestEnv, LeavingEditModeDuringADragEndsIt)
{
    editMode();
    // No release follows: the pointer is still down when the mode changes, so a drag that outlived
    // the switch would carry point 1 along with the next move.
    input->press(toStage(mask->punto(1)));
    editMode(false);  // the device's back key took the editor back to step 1
    const auto before = pointsOf(*mask);
    input->move(QPointF(10, 10));
    EXPECT_EQ(pointsOf(*mask), before);
    EXPECT_EQ(mask->handleTrascinato(), -1);
}

struct ScreenCase {
    const char* name;
    QSize pixels;
    int density;
    // Indices of the handles that must be visible in edit mode. The phone leaves out 2, 4, 8 and
    // 10, which are the points that 3 and 9 carry along.
    std::set<int> shown;
};

class FaceMaskHandlesByScreen : public FaceMaskTestEnv, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FaceMaskHandlesByScreen, SmallScreensShowEightHandlesAndLargeOnesTwelve)
{
    const ScreenCase& c = GetParam();
    // This rebuilds the stage, the Core and the outline, replacing the phone that SetUp() started.
    // The new outline is in guide mode, so edit mode has to be switched on afterwards.
    startScreen(c.pixels, c.density);
    editMode();
    std::set<int> shown;
    for (const auto& h : mask->puntiControllo())
        if (h->visible()) shown.insert(h->indice);
    EXPECT_EQ(shown, c.shown);
    // Hidden or not, handle 3 carries points 2 and 4 on every screen.
    const QPointF p2 = mask->punto(2), p4 = mask->punto(4);
    drag(3, mask->punto(3) + QPointF(0, 6));
    EXPECT_POINT_NEAR(mask->punto(2), p2 + QPointF(0, 6));
    EXPECT_POINT_NEAR(mask->punto(4), p4 + QPointF(0, 6));
}

INSTANTIATE_TEST_SUITE_P(Screens, FaceMaskHandlesByScreen,
                         ::testing::Values(ScreenCase{"phone", {480, 800}, 240, {0, 1, 3, 5, 6, 7, 9, 11}},
                                           ScreenCase{
                                               "tablet", {1536, 2048}, 320, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceMaskTestEnv, HiddenHandlesCannotBePressed)
{
    editMode();  // a phone: handle 2 is never shown
    // The point exists and can be read even though its handle is hidden; visibility only decides
    // what can be grabbed.
    const QPointF p2 = mask->punto(2);
    input->press(toStage(p2));
    // The press lands on handle 3 (26 units away) or on nothing, never on 2.
    EXPECT_NE(mask->handleTrascinato(), 2);
    input->release(toStage(p2));
}

TEST_F(FaceMaskTestEnv, DisposeTakesEverythingOutOfTheLayerAndEndsTheDrag)
{
    editMode();
    input->press(toStage(mask->punto(1)));
    ASSERT_EQ(mask->handleTrascinato(), 1);
    // Watches the outline's lifetime without extending it. Once the fixture's own pointer is reset
    // below, the object can only survive if the box, a handle or a stage listener still holds it.
    std::weak_ptr<FaceMask> weak = mask;
    mask->Dispose();
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_TRUE(mask->puntiControllo().empty());
    EXPECT_EQ(mask->handleTrascinato(), -1);
    // The points stay readable after Dispose(). The pointer was never released, so the move and
    // release that follow would still reach a listener left on the stage.
    const auto after = pointsOf(*mask);
    input->move(QPointF(5, 5));
    input->release(QPointF(5, 5));
    EXPECT_EQ(pointsOf(*mask), after);
    mask->Dispose();  // twice is harmless
    mask.reset();
    EXPECT_TRUE(weak.expired()) << "nothing keeps a disposed outline";
}

// The editor masks the photo with the outline in edit mode and draws the
// outline into the cut's mask picture: both need its filled shape.
TEST_F(FaceMaskTestEnv, MasksAnotherNodeAndDrawsIntoAPicture)
{
    // Guide mode draws only a line. The filled shape that masks the photo, and that is drawn into
    // the picture, exists only in edit mode.
    editMode();
    auto photo = platform::Bitmap::create(platform::PixelBuffer::create(400, 500, false, 0xFFCC3322));
    box->addChildAt(photo, 0);
    photo->setMask(mask);
    // The screen starts fully transparent, so a pixel outside the outline that keeps this value
    // proves that the photo was cut away there.
    auto screen = platform::PixelBuffer::create(480, 800, true, 0x00FFFFFF);
    screen->draw(*stage);
    // The probes become stage pixels (180, 240) and (44, 64). The second is on the photo but left
    // of and above the outline, so only the mask can keep the photo from showing there.
    const QPoint centre = toStage(QPointF(200, 250)).toPoint();
    const QPoint outside = toStage(QPointF(30, 30)).toPoint();
    EXPECT_TRUE(pixelNear(*screen, centre.x(), centre.y(), 0xFFCC3322, 2, "facemask-masks"))
        << "the photo shows inside, and the masking outline draws no white over it";
    EXPECT_TRUE(pixelNear(*screen, outside.x(), outside.y(), 0x00FFFFFF, 0, "facemask-masks"));

    // Drawn directly, the outline uses its own coordinates, so the probes need no conversion. The
    // border and the handles are its siblings in the box, not its children, and so are no part of
    // this picture.
    auto picture = platform::PixelBuffer::create(400, 500, false, 0xFF000000);
    picture->draw(*mask);
    EXPECT_TRUE(pixelNear(*picture, 200, 250, 0xFFFFFFFF, 0, "facemask-drawn"));
    EXPECT_TRUE(pixelNear(*picture, 5, 5, 0xFF000000, 0, "facemask-drawn"));
}
