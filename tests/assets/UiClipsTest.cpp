// The interface clips made by class name: the balloon, its text window, the
// item-menu faces, the variant button and the message box's pieces. Code
// finds their parts by instance name and switches their frames by number, the
// item menu lays every face out as 80 x 80, and the balloon scales its body by
// text width / 226 trusting it to hold the text, so each of those is checked
// here against the files themselves.
#include "assets/ClipSvgChecks.h"

namespace {

using namespace cliptest;

// ---------------------------------------------------------------- structure

const Part kTitle{"titolo", 1, true};

std::vector<ClipSpec> clipSpecs()
{
    std::vector<ClipSpec> specs = {
        {"flBallon",
         1,
         {{"testo_txt", 1, true},
          {"ovale", 4, false},
          {"ovaleBordo", 4, false},
          {"freccia", 4, false},
          {"frecciaBordo", 4, false},
          {"handle", 1, false}}},
        {"flWindowText",
         1,
         {kTitle,
          {"textBox", 1, false},
          {"btTipo1", 1, false},
          {"btTipo2", 1, false},
          {"btTipo3", 1, false},
          {"btTipo4", 1, false},
          {"selezioneTipo", 4, false},
          {"btSize1", 1, false},
          {"btSize2", 1, false},
          {"btSize3", 1, false},
          {"selezioneSize", 3, false}}},
        {"flButtonVariante", 2, {{"icona", 1, false}}},
        {"flButtonDelete", 3, {}},
        {"MessageBoxPanel", 1, {{"imgIcon", 1, false}, {"testo", 1, true}, {"areaBottoni", 1, false}}},
        {"MessageBoxButton", 1, {kTitle}},
    };
    for (const char* face :
         {"flButtonFlip", "flButtonRotateSx", "flButtonRotateDx", "flButtonZoomPiu", "flButtonZoomMeno", "flButtonOk",
          "flButtonEditPuppet", "flButtonEditText", "flButtonMoveUp", "flButtonMoveDown", "flButtonScenaZoomOut"})
        specs.push_back({face, 1, {}});
    for (const char* icon : {"iconInfo", "iconPuntoDomanda", "iconDelete", "iconWarning", "iconVisto"})
        specs.push_back({icon, 1, {}});
    return specs;
}

class UiClip : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(UiClip, HasThePartsAndFramesTheCodeAddresses) { checkPartsAndFrames(GetParam()); }

TEST_P(UiClip, TextFieldsAreComicFieldsWithTheirBox) { checkTextFields(GetParam()); }

// Every clip but the balloon draws inside its viewBox, in every frame: the
// menus lay faces out by their nominal size, so a spill would overlap the next button.
class BoxedClip : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(BoxedClip, DrawsInsideItsBoxInEveryFrame) { checkDrawsInsideBox(GetParam()); }

std::string specName(const ::testing::TestParamInfo<ClipSpec>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Shipped, UiClip, ::testing::ValuesIn(clipSpecs()), specName);

// The balloon is drawn round its origin and its parts are scaled by code.
std::vector<ClipSpec> boxedClips()
{
    auto specs = clipSpecs();
    std::erase_if(specs, [](const ClipSpec& s) { return std::string(s.name) == "flBallon"; });
    return specs;
}

INSTANTIATE_TEST_SUITE_P(Shipped, BoxedClip, ::testing::ValuesIn(boxedClips()), specName);

// ------------------------------------------------------------ item-menu faces

TEST(ItemMenuFaces, AreEightyUnitsSquareAndCoverTheirTile)
{
    // The drop test on the delete face is shape-exact: every frame must be
    // solid over the middle of the face, not only an outline.
    for (const char* name :
         {"flButtonFlip", "flButtonRotateSx", "flButtonRotateDx", "flButtonZoomPiu", "flButtonZoomMeno", "flButtonOk",
          "flButtonEditPuppet", "flButtonDelete", "flButtonEditText", "flButtonMoveUp", "flButtonMoveDown",
          "flButtonScenaZoomOut", "flButtonVariante"})
        checkSolidEightyFace(name);
}

TEST(ItemMenuFaces, VariantButtonShowsItsPreviewAboveBothFramesAtTheFaceOrigin)
{
    const QDomDocument doc = loadClip(QStringLiteral("flButtonVariante"));
    const QDomElement icona = topLevel(doc, QStringLiteral("icona"));
    ASSERT_FALSE(icona.isNull()) << "icona must lie outside the frames so the preview survives a frame change";
    EXPECT_FALSE(icona.hasAttribute(QStringLiteral("transform"))) << "the 80 x 80 preview is placed at the face origin";
    bool afterFrames = false;
    for (const QDomElement& c : childElements(doc.documentElement())) {
        if (isFrame(c)) afterFrames = false;
        if (c == icona) afterFrames = true;
    }
    EXPECT_TRUE(afterFrames) << "the preview must be stacked above the frame drawing";
}

// ------------------------------------------------------------------- balloon

// The text block the layout keeps the text inside, at body scale 1.
const QRectF kTextBlock(-113, -113 / 1.725, 226, 226 / 1.725);

class BalloonType : public ::testing::TestWithParam<int> {};

TEST_P(BalloonType, BodyHoldsTheTextBlockAndItsOutlineSurroundsIt)
{
    const int type = GetParam();
    const QDomDocument doc = loadClip(QStringLiteral("flBallon"));
    ASSERT_FALSE(doc.isNull());
    const QRectF area = viewBoxOf(doc);
    constexpr double k = 2;  // pixels per unit

    const QImage body = render(isolate(doc, {QStringLiteral("ovale")}, type), area, k);
    int holes = 0;
    const QRect block(int((kTextBlock.left() - area.left()) * k), int((kTextBlock.top() - area.top()) * k),
                      int(kTextBlock.width() * k), int(kTextBlock.height() * k));
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x) holes += qAlpha(body.pixel(x, y)) < 255;
    EXPECT_EQ(holes, 0) << "type " << type << ": the body leaves part of the text block uncovered";

    const QRectF bodyInk = inkBounds(body, area, k);
    const QRectF outlineInk = inkBounds(render(isolate(doc, {QStringLiteral("ovaleBordo")}, type), area, k), area, k);
    EXPECT_TRUE(outlineInk.contains(bodyInk.adjusted(-3, -3, 3, 3)))
        << "type " << type << ": the outline should show at least 3 units round the body";
    // The body is centred on the clip origin, which is the balloon's centre.
    EXPECT_NEAR(bodyInk.center().x(), 0, 12) << "type " << type;
    EXPECT_NEAR(bodyInk.center().y(), 0, 12) << "type " << type;
}

class BalloonTail : public ::testing::TestWithParam<int> {};

TEST_P(BalloonTail, RunsFromTheCentreOneHundredUnitsAlongX)
{
    const int type = GetParam();
    QDomDocument doc = loadClip(QStringLiteral("flBallon"));
    // In the tail's own coordinates: the balloon turns and stretches it from there.
    for (const char* id : {"freccia", "frecciaBordo"})
        topLevel(doc, QString::fromLatin1(id)).removeAttribute(QStringLiteral("transform"));
    const QRectF area(-40, -80, 200, 160);
    const QRectF tail = inkBounds(render(isolate(doc, {QStringLiteral("freccia")}, type), area, 4), area, 4);
    ASSERT_FALSE(tail.isEmpty()) << "type " << type << " draws no tail";
    EXPECT_GE(tail.left(), -0.5) << "the tail starts at the body centre";
    EXPECT_NEAR(tail.right(), 100, 3) << "the tail is 100 units long at horizontal scale 1";
    EXPECT_NEAR(tail.center().y(), 0, 4) << "the tail runs along the x axis";
}

std::string balloonTypeName(const ::testing::TestParamInfo<int>& info) { return "type" + std::to_string(info.param); }

INSTANTIATE_TEST_SUITE_P(AllFour, BalloonType, ::testing::Values(1, 2, 3, 4), balloonTypeName);
// Speech, thought and shout; the caption box (type 4) has no tail.
INSTANTIATE_TEST_SUITE_P(WithTail, BalloonTail, ::testing::Values(1, 2, 3), balloonTypeName);

TEST(Balloon, DrawnTipIsTheHandleAtTheEndOfTheDrawnTailOutsideEveryBody)
{
    const QDomDocument doc = loadClip(QStringLiteral("flBallon"));
    ASSERT_FALSE(doc.isNull());
    const QTransform tail = transformOf(topLevel(doc, QStringLiteral("freccia")));
    EXPECT_EQ(tail, transformOf(topLevel(doc, QStringLiteral("frecciaBordo")))) << "tail and its outline move together";
    // Placed as the balloon places it: rotation and horizontal stretch only.
    const double sx = std::hypot(tail.m11(), tail.m12()), sy = std::hypot(tail.m21(), tail.m22());
    EXPECT_NEAR(sy, 1, 1e-3) << "the vertical scale is left as drawn, 1";
    EXPECT_NEAR(tail.m11() * tail.m21() + tail.m12() * tail.m22(), 0, 1e-3) << "no shear";
    const QPointF tip = transformOf(topLevel(doc, QStringLiteral("handle"))).map(QPointF(0, 0));
    const QPointF tailEnd = tail.map(QPointF(100, 0));
    EXPECT_NEAR(tip.x(), tailEnd.x(), 0.5);
    EXPECT_NEAR(tip.y(), tailEnd.y(), 0.5);
    EXPECT_NEAR(std::hypot(tip.x(), tip.y()), 100 * sx, 0.5);
    for (const char* id : {"ovale", "ovaleBordo"})
        EXPECT_EQ(transformOf(topLevel(doc, QString::fromLatin1(id))), QTransform())
            << id << " sits at scale 1 round the origin";

    // A new balloon needs no push-out: the drawn tip is off every body at scale 1.
    const QRectF area = viewBoxOf(doc);
    for (int type = 1; type <= 4; ++type) {
        const QImage body = render(isolate(doc, {QStringLiteral("ovale")}, type), area);
        EXPECT_EQ(qAlpha(body.pixel(int(tip.x() - area.left()), int(tip.y() - area.top()))), 0) << "type " << type;
    }
}

TEST(Balloon, GripIsInvisibleSoItNeverShowsInTheSharedPicture)
{
    const QDomDocument doc = loadClip(QStringLiteral("flBallon"));
    const QRectF area = viewBoxOf(doc);
    const QImage grip = render(isolate(doc, {QStringLiteral("handle")}, 1), area);
    EXPECT_TRUE(inkBounds(grip, area).isEmpty());
    // ... yet it has a shape a finger can hit.
    QSvgRenderer svg(doc.toByteArray());
    const QRectF bounds = svg.boundsOnElement(QStringLiteral("handle"));
    EXPECT_GE(bounds.width(), 40);
    EXPECT_GE(bounds.height(), 40);
}

// -------------------------------------------------------- balloon text window

TEST(BalloonTextWindow, EachMarkerFrameSitsUnderItsButton)
{
    const QDomDocument doc = loadClip(QStringLiteral("flWindowText"));
    QSvgRenderer svg(doc.toByteArray());
    ASSERT_TRUE(svg.isValid());
    const QRectF window = viewBoxOf(doc);
    struct Row {
        const char* marker;
        const char* button;
        int count;
    };
    for (const Row& row : {Row{"selezioneTipo", "btTipo", 4}, Row{"selezioneSize", "btSize", 3}}) {
        for (int n = 1; n <= row.count; ++n) {
            SCOPED_TRACE(std::string(row.marker) + " frame " + std::to_string(n));
            const QString button = QString::fromLatin1(row.button) + QString::number(n);
            const QRectF face = svg.boundsOnElement(button);
            EXPECT_TRUE(window.contains(face));
            const QRectF mark =
                inkBounds(render(isolate(doc, {QString::fromLatin1(row.marker)}, n), window, 2), window, 2);
            EXPECT_NEAR(mark.center().x(), face.center().x(), 1.5);
            EXPECT_NEAR(mark.center().y(), face.center().y(), 1.5);
            EXPECT_TRUE(mark.adjusted(-2, -2, 2, 2).contains(face.adjusted(2, 2, -2, -2)))
                << "marker smaller than its button";
        }
    }
    // Stacked under the buttons, so a press on a chosen button reaches the button.
    int markerAt = -1, firstButtonAt = -1, i = 0;
    for (const QDomElement& c : childElements(doc.documentElement())) {
        const QString id = c.attribute(QStringLiteral("id"));
        if (id.startsWith(QLatin1String("selezione"))) markerAt = i;
        if (id.startsWith(QLatin1String("bt")) && firstButtonAt < 0) firstButtonAt = i;
        ++i;
    }
    EXPECT_LT(markerAt, firstButtonAt);
}

TEST(BalloonTextWindow, ButtonsDoNotOverlapAndTheTextAreaIsRoomy)
{
    const QDomDocument doc = loadClip(QStringLiteral("flWindowText"));
    QSvgRenderer svg(doc.toByteArray());
    const QRectF window = viewBoxOf(doc);
    QList<QRectF> faces;
    for (const char* id : {"btTipo1", "btTipo2", "btTipo3", "btTipo4", "btSize1", "btSize2", "btSize3"})
        faces << svg.boundsOnElement(QString::fromLatin1(id));
    for (int a = 0; a < faces.size(); ++a)
        for (int b = a + 1; b < faces.size(); ++b)
            EXPECT_FALSE(faces[a].intersects(faces[b])) << "buttons " << a << " and " << b << " overlap";
    const QRectF box = svg.boundsOnElement(QStringLiteral("textBox"));
    EXPECT_TRUE(window.contains(box));
    EXPECT_GE(box.width(), 300);
    EXPECT_GE(box.height(), 80);
    for (const QRectF& f : faces) EXPECT_FALSE(f.intersects(box));
    // The window is not scaled: it must fit a narrow phone held upright (480 units, 10-unit margins).
    EXPECT_LE(window.width(), 460);
}

}  // namespace
