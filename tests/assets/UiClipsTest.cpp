// The interface clips made by class name: the balloon, its text window, the
// item-menu faces, the variant button and the message box's pieces. Code
// finds their parts by instance name and switches their frames by number, the
// item menu lays every face out as 80 x 80, and the balloon scales its body by
// text width / 226 trusting it to hold the text, so each of those is checked
// here against the files themselves.
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QString clipPath(const QString& name)
{
    return QString::fromUtf8(VORLANI_SOURCE_DIR) + QStringLiteral("/assets/clips/") + name + QStringLiteral(".svg");
}

QDomDocument loadClip(const QString& name)
{
    QDomDocument doc;
    QFile f(clipPath(name));
    if (!f.open(QIODevice::ReadOnly)) return doc;
    if (!doc.setContent(&f)) return QDomDocument();
    return doc;
}

std::vector<QDomElement> childElements(const QDomElement& e)
{
    std::vector<QDomElement> out;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) out.push_back(c);
    return out;
}

QDomElement topLevel(const QDomDocument& doc, const QString& id)
{
    for (const QDomElement& c : childElements(doc.documentElement()))
        if (c.attribute(QStringLiteral("id")) == id) return c;
    return {};
}

bool isFrame(const QDomElement& e) { return e.tagName() == QLatin1String("g") && e.hasAttribute(QStringLiteral("data-frame")); }

// The frame count the loader will see: data-frames, checked against frame
// children numbered 1..N each once. Returns nullopt and a reason when they disagree.
std::optional<int> frameCount(const QDomElement& e, std::string* why)
{
    const int declared = e.attribute(QStringLiteral("data-frames"), QStringLiteral("1")).toInt();
    QList<int> seen;
    for (const QDomElement& c : childElements(e))
        if (isFrame(c)) seen << c.attribute(QStringLiteral("data-frame")).toInt();
    std::sort(seen.begin(), seen.end());
    QList<int> expected;
    if (e.hasAttribute(QStringLiteral("data-frames")))
        for (int k = 1; k <= declared; ++k) expected << k;
    if (seen != expected) {
        *why = "frames numbered differently from data-frames";
        return std::nullopt;
    }
    return declared;
}

void pickFrame(QDomElement e, int frame)
{
    if (e.hasAttribute(QStringLiteral("data-frames"))) {
        const int n = e.attribute(QStringLiteral("data-frames")).toInt();
        for (QDomElement c : childElements(e))
            if (isFrame(c) && c.attribute(QStringLiteral("data-frame")).toInt() != std::min(frame, n)) e.removeChild(c);
    }
    for (const QDomElement& c : childElements(e)) pickFrame(c, frame);
}

void dropTexts(QDomElement e)
{
    for (QDomElement c : childElements(e)) {
        if (c.tagName() == QLatin1String("text")) e.removeChild(c);
        else dropTexts(c);
    }
}

// A copy of the clip drawing only `keep` (top-level ids; the unnamed drawing
// too when `withOwnDrawing`), every framed group on frame `frame`. Text
// fields are left out: the loader places them by their box, which a plain
// SVG renderer does not know.
QByteArray isolate(const QDomDocument& doc, const QSet<QString>& keep, int frame, bool withOwnDrawing = false)
{
    QDomDocument copy = doc.cloneNode(true).toDocument();
    QDomElement root = copy.documentElement();
    for (QDomElement c : childElements(root)) {
        if (c.tagName() == QLatin1String("defs") || isFrame(c)) continue;
        const QString id = c.attribute(QStringLiteral("id"));
        if (id.isEmpty() ? !withOwnDrawing : !keep.contains(id)) root.removeChild(c);
    }
    pickFrame(root, frame);
    dropTexts(root);
    return copy.toByteArray();
}

// The transform attribute as the generator writes it: translate, rotate and
// scale in any sequence (QSvgRenderer only reports the parents' transforms).
QTransform transformOf(const QDomElement& e)
{
    QTransform m;
    static const QRegularExpression op(QStringLiteral("(\\w+)\\(([^)]*)\\)"));
    auto it = op.globalMatch(e.attribute(QStringLiteral("transform")));
    while (it.hasNext()) {
        const auto match = it.next();
        QList<double> v;
        for (const QString& n : match.captured(2).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts))
            v << n.toDouble();
        QTransform t;
        const QString name = match.captured(1);
        if (name == QLatin1String("translate") && !v.isEmpty()) t.translate(v[0], v.value(1));
        else if (name == QLatin1String("rotate") && v.size() == 1) t.rotate(v[0]);
        else if (name == QLatin1String("scale") && !v.isEmpty()) t.scale(v[0], v.value(1, v[0]));
        else ADD_FAILURE() << "transform " << name.toStdString() << " not understood here";
        m = t * m;
    }
    return m;
}

// Draws `svg` over `area` (clip units) at `scale` pixels per unit.
QImage render(const QByteArray& svg, const QRectF& area, double scale = 1)
{
    QSvgRenderer r(svg);
    QImage img(int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale)),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (!r.isValid()) return img;
    r.setViewBox(area);
    QPainter p(&img);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(img.size())));
    return img;
}

// Bounds of the pixels with any coverage, in clip units.
QRectF inkBounds(const QImage& img, const QRectF& area, double scale = 1)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 8) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return QRectF(area.left() + x0 / scale, area.top() + y0 / scale, (x1 - x0 + 1) / scale, (y1 - y0 + 1) / scale);
}

QRectF viewBoxOf(const QDomDocument& doc)
{
    const QStringList v = doc.documentElement().attribute(QStringLiteral("viewBox")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (v.size() != 4) return {};
    return QRectF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble());
}

// ---------------------------------------------------------------- structure

struct Part {
    const char* id;
    int frames;        // 1 = no frames
    bool text;         // a text field rather than a drawn part
};

struct ClipSpec {
    const char* name;
    int rootFrames;
    std::vector<Part> parts;
};

const Part kTitle{"titolo", 1, true};

std::vector<ClipSpec> clipSpecs()
{
    std::vector<ClipSpec> specs = {
        {"flBallon", 1,
         {{"testo_txt", 1, true}, {"ovale", 4, false}, {"ovaleBordo", 4, false},
          {"freccia", 4, false}, {"frecciaBordo", 4, false}, {"handle", 1, false}}},
        {"flWindowText", 1,
         {kTitle, {"textBox", 1, false}, {"btTipo1", 1, false}, {"btTipo2", 1, false},
          {"btTipo3", 1, false}, {"btTipo4", 1, false}, {"selezioneTipo", 4, false},
          {"btSize1", 1, false}, {"btSize2", 1, false}, {"btSize3", 1, false},
          {"selezioneSize", 3, false}}},
        {"flButtonVariante", 2, {{"icona", 1, false}}},
        {"flButtonDelete", 3, {}},
        {"MessageBoxPanel", 1, {{"imgIcon", 1, false}, {"testo", 1, true}, {"areaBottoni", 1, false}}},
        {"MessageBoxButton", 1, {kTitle}},
    };
    for (const char* face : {"flButtonFlip", "flButtonRotateSx", "flButtonRotateDx", "flButtonZoomPiu", "flButtonZoomMeno",
                             "flButtonOk", "flButtonEditPuppet", "flButtonEditText", "flButtonMoveUp",
                             "flButtonMoveDown", "flButtonScenaZoomOut"})
        specs.push_back({face, 1, {}});
    for (const char* icon : {"iconInfo", "iconPuntoDomanda", "iconDelete", "iconWarning", "iconVisto"})
        specs.push_back({icon, 1, {}});
    return specs;
}

// What the clip loader reads; anything else it reports and skips.
const QSet<QString> kLoaderElements = {
    QStringLiteral("svg"),     QStringLiteral("defs"),    QStringLiteral("g"),        QStringLiteral("path"),
    QStringLiteral("rect"),    QStringLiteral("circle"),  QStringLiteral("ellipse"),  QStringLiteral("line"),
    QStringLiteral("polyline"), QStringLiteral("polygon"), QStringLiteral("use"),     QStringLiteral("image"),
    QStringLiteral("text"),    QStringLiteral("linearGradient"), QStringLiteral("radialGradient"), QStringLiteral("stop"),
};

class UiClip : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(UiClip, HasThePartsAndFramesTheCodeAddresses)
{
    const ClipSpec& spec = GetParam();
    const QDomDocument doc = loadClip(QString::fromLatin1(spec.name));
    ASSERT_FALSE(doc.isNull()) << "missing or not well-formed";
    const QDomElement root = doc.documentElement();
    ASSERT_EQ(root.tagName(), QStringLiteral("svg"));

    std::string why;
    EXPECT_EQ(frameCount(root, &why), std::optional<int>(spec.rootFrames)) << why;

    for (const Part& part : spec.parts) {
        const QString id = QString::fromLatin1(part.id);
        const QDomElement e = topLevel(doc, id);
        ASSERT_FALSE(e.isNull()) << "no part " << part.id;
        EXPECT_EQ(e.tagName(), part.text ? QStringLiteral("text") : QStringLiteral("g")) << part.id;
        EXPECT_EQ(frameCount(e, &why), std::optional<int>(part.frames)) << part.id << ": " << why;
    }

    const QDomNodeList all = doc.elementsByTagName(QStringLiteral("*"));
    QSet<QString> ids;
    for (int i = 0; i < all.count(); ++i) {
        const QDomElement e = all.at(i).toElement();
        EXPECT_TRUE(kLoaderElements.contains(e.tagName())) << "<" << e.tagName().toStdString() << "> is not read";
        const QString id = e.attribute(QStringLiteral("id"));
        if (!id.isEmpty() && e.tagName() != QLatin1String("linearGradient") && e.tagName() != QLatin1String("radialGradient")) {
            EXPECT_FALSE(ids.contains(id)) << "id " << id.toStdString() << " twice: lookups by name would find one";
            ids << id;
        }
    }
}

TEST_P(UiClip, TextFieldsAreComicFieldsWithTheirBox)
{
    const QDomDocument doc = loadClip(QString::fromLatin1(GetParam().name));
    const QDomNodeList texts = doc.elementsByTagName(QStringLiteral("text"));
    for (int i = 0; i < texts.count(); ++i) {
        const QDomElement t = texts.at(i).toElement();
        const std::string id = t.attribute(QStringLiteral("id")).toStdString();
        EXPECT_FALSE(id.empty()) << "a text field without a name cannot be addressed";
        EXPECT_EQ(t.attribute(QStringLiteral("font-family")), QStringLiteral("comic")) << id;
        for (const char* attr : {"x", "y", "data-width", "data-height", "font-size", "font-weight", "fill", "text-anchor"})
            EXPECT_TRUE(t.hasAttribute(QString::fromLatin1(attr))) << id << " lacks " << attr;
        EXPECT_GT(t.attribute(QStringLiteral("data-width")).toDouble(), 0) << id;
        EXPECT_GT(t.attribute(QStringLiteral("data-height")).toDouble(), t.attribute(QStringLiteral("font-size")).toDouble())
            << id << ": the box must hold at least one line";
    }
}

// Every clip but the balloon draws inside its viewBox, in every frame: the
// menus lay faces out by their nominal size, so a spill would overlap the next button.
class BoxedClip : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(BoxedClip, DrawsInsideItsBoxInEveryFrame)
{
    const ClipSpec& spec = GetParam();
    const QDomDocument doc = loadClip(QString::fromLatin1(spec.name));
    const QRectF box = viewBoxOf(doc);
    ASSERT_FALSE(box.isEmpty());
    const QRectF area = box.adjusted(-20, -20, 20, 20);
    QSet<QString> everything;
    for (const QDomElement& c : childElements(doc.documentElement()))
        if (c.hasAttribute(QStringLiteral("id"))) everything << c.attribute(QStringLiteral("id"));
    for (int frame = 1; frame <= spec.rootFrames; ++frame) {
        const QRectF ink = inkBounds(render(isolate(doc, everything, frame, true), area, 2), area, 2);
        ASSERT_FALSE(ink.isEmpty()) << "frame " << frame << " draws nothing";
        EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
            << "frame " << frame << " spills: ink (" << ink.left() << ", " << ink.top() << ")..(" << ink.right()
            << ", " << ink.bottom() << ")";
    }
}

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
    for (const char* name : {"flButtonFlip", "flButtonRotateSx", "flButtonRotateDx", "flButtonZoomPiu",
                             "flButtonZoomMeno", "flButtonOk", "flButtonEditPuppet", "flButtonDelete",
                             "flButtonEditText", "flButtonMoveUp", "flButtonMoveDown", "flButtonScenaZoomOut",
                             "flButtonVariante"}) {
        SCOPED_TRACE(name);
        const QDomDocument doc = loadClip(QString::fromLatin1(name));
        ASSERT_FALSE(doc.isNull());
        EXPECT_EQ(viewBoxOf(doc), QRectF(0, 0, 80, 80));
        EXPECT_EQ(doc.documentElement().attribute(QStringLiteral("width")), QStringLiteral("80"));
        EXPECT_EQ(doc.documentElement().attribute(QStringLiteral("height")), QStringLiteral("80"));
        // The drop test on the delete face is shape-exact: every frame must be
        // solid over the middle of the face, not only an outline.
        std::string why;
        const int frames = frameCount(doc.documentElement(), &why).value_or(1);
        for (int frame = 1; frame <= frames; ++frame) {
            const QImage img = render(isolate(doc, {}, frame, true), QRectF(0, 0, 80, 80));
            int solid = 0;
            for (int y = 12; y < 68; ++y)
                for (int x = 12; x < 68; ++x) solid += qAlpha(img.pixel(x, y)) == 255;
            EXPECT_EQ(solid, 56 * 56) << "frame " << frame << " has holes in its middle";
        }
    }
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

INSTANTIATE_TEST_SUITE_P(AllFour, BalloonType, ::testing::Values(1, 2, 3, 4));
// Speech, thought and shout; the caption box (type 4) has no tail.
INSTANTIATE_TEST_SUITE_P(WithTail, BalloonTail, ::testing::Values(1, 2, 3));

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
        EXPECT_EQ(transformOf(topLevel(doc, QString::fromLatin1(id))), QTransform()) << id << " sits at scale 1 round the origin";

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
    struct Row { const char* marker; const char* button; int count; };
    for (const Row& row : {Row{"selezioneTipo", "btTipo", 4}, Row{"selezioneSize", "btSize", 3}}) {
        for (int n = 1; n <= row.count; ++n) {
            SCOPED_TRACE(std::string(row.marker) + " frame " + std::to_string(n));
            const QString button = QString::fromLatin1(row.button) + QString::number(n);
            const QRectF face = svg.boundsOnElement(button);
            EXPECT_TRUE(window.contains(face));
            const QRectF mark = inkBounds(render(isolate(doc, {QString::fromLatin1(row.marker)}, n), window, 2), window, 2);
            EXPECT_NEAR(mark.center().x(), face.center().x(), 1.5);
            EXPECT_NEAR(mark.center().y(), face.center().y(), 1.5);
            EXPECT_TRUE(mark.adjusted(-2, -2, 2, 2).contains(face.adjusted(2, 2, -2, -2))) << "marker smaller than its button";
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
