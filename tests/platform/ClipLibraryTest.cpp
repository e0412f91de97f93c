/*
 * Builds clips from SVG files in the test data folder and checks the tree, frames, text, hit areas
 * and error reports that come out. The fixture points the one shared library at that folder and
 * collects diagnostics in a list, so a test can demand either silence or a certain number of
 * reports. Most tests go through create, which takes a class name and throws on failure. Others
 * load a file by path, where failure gives null and a report. A last test feeds path strings
 * straight to the path parser, without the library.
 */
#include "TestEnv.h"

#include "PixelCheck.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/SvgClipReader.h"
#include "platform/clips/SvgPathData.h"
#include "platform/display/PixelBuffer.h"
#include "platform/input/Stage.h"
#include "platform/text/TextField.h"

using namespace platform;

class ClipLibraryTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        // The library is one shared instance, so folder and cache are set anew before each test.
        // With an emptied cache, no test depends on what an earlier one parsed.
        FreshEnvTest::SetUp();
        lib().setClipsDir(QStringLiteral(VORLANI_TEST_DATA_DIR "/clips"));
        lib().clearCache();
        // The sink holds a pointer to this fixture. It must be taken out before the fixture dies,
        // or a later report would be written to a destroyed list.
        setDiagnosticSink([this](const QString& m) { reports << m; });
    }
    void TearDown() override
    {
        setDiagnosticSink({});
        lib().setClipsDir({});
        lib().clearCache();
        FreshEnvTest::TearDown();
    }
    static ClipLibrary& lib() { return ClipLibrary::instance(); }
    QStringList reports;
};

TEST_F(ClipLibraryTest, NamedPartsInDocumentOrder)
{
    ClipPtr clip = lib().create("test_puppet");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->className(), "test_puppet");
    QStringList names;
    for (const auto& c : clip->children()) names << c->name();
    // The unnamed rectangle is the clip's own drawing, first in order.
    EXPECT_EQ(names, (QStringList{"", "corpo", "braccio", "testa", "h1", "h2", "titolo"}));
    auto corpo = clip->getChildByName("corpo");
    EXPECT_EQ(corpo->x(), 100);
    EXPECT_EQ(corpo->y(), 150);
    // Both rectangles are in the part's own coordinates, so its position (100, 150) doesn't show
    // in them. The bounds add 2 units of outline on each side: 80 x 120 from (-40, -60) becomes 84
    // x 124 from (-42, -62).
    EXPECT_EQ(corpo->getRect(corpo.get()), QRectF(-40, -60, 80, 120));
    EXPECT_EQ(corpo->getBounds(corpo.get()), QRectF(-42, -62, 84, 124));

    auto braccio = clip->childAs<Clip>("braccio");
    ASSERT_TRUE(braccio);
    EXPECT_NEAR(braccio->rotation(), 90, 1e-9);
    auto mano = braccio->getChildByName("mano");
    ASSERT_TRUE(mano);
    // The hand's origin is carried up through the arm's quarter turn into clip coordinates. The
    // checks allow a tiny error because the rotation is computed in floating point.
    const QPointF manoInClip = mano->mapTo(clip.get(), {0, 0});
    EXPECT_NEAR(manoInClip.x(), 55, 1e-9);
    EXPECT_NEAR(manoInClip.y(), 150, 1e-9);
    EXPECT_TRUE(reports.isEmpty()) << reports.join("\n").toStdString();
}

TEST_F(ClipLibraryTest, FramesAndLabels)
{
    ClipPtr clip = lib().create("test_puppet");
    auto testa = clip->childAs<Clip>("testa");
    ASSERT_TRUE(testa);
    // Frames count from 1, and a new instance stands on the first. There are three frames but only
    // two labels, so a frame may go without one.
    EXPECT_EQ(testa->totalFrames(), 3);
    EXPECT_EQ(testa->currentFrame(), 1);
    EXPECT_EQ(testa->labels(), (QStringList{"espressione", "arrabbiato"}));
    const QRectF frame1 = testa->getRect(testa.get());
    testa->gotoAndStop(2);
    EXPECT_EQ(testa->currentFrame(), 2);
    EXPECT_EQ(testa->getRect(testa.get()).width(), 80);  // the frame's wide bar shows at once
    EXPECT_FALSE(testa->getChildByName("bocca"));
    // Named children come and go with the frame: the mouth is absent on frame 2 and present on the
    // labelled frame.
    EXPECT_TRUE(testa->gotoAndStop(QStringLiteral("arrabbiato")));
    EXPECT_TRUE(testa->getChildByName("bocca"));
    testa->gotoAndStop(1);
    EXPECT_EQ(testa->getRect(testa.get()), frame1);
    // The frame content stays above the part's own drawing.
    EXPECT_EQ(testa->numChildren(), 2);
    EXPECT_TRUE(reports.isEmpty());
    // A number past the end is held to the last frame, so 9 of 3 gives 3. An unknown label returns
    // false. The two calls together leave the two reports counted below.
    testa->gotoAndStop(9);
    EXPECT_EQ(testa->currentFrame(), 3);
    EXPECT_FALSE(testa->gotoAndStop(QStringLiteral("nessuno")));
    EXPECT_EQ(reports.size(), 2);
}

TEST_F(ClipLibraryTest, SymbolsTextAndCache)
{
    ClipPtr clip = lib().create("test_puppet");
    auto h1 = clip->childAs<Clip>("h1");
    auto h2 = clip->childAs<Clip>("h2");
    ASSERT_TRUE(h1 && h2);
    EXPECT_EQ(h1->className(), "Handle");
    // Each use of the symbol gets a child of this name of its own, found through the use and not
    // through the symbol.
    EXPECT_TRUE(h1->getChildByName("handleRif"));
    EXPECT_TRUE(h2->getChildByName("handleRif"));
    EXPECT_NEAR(h2->mapTo(clip.get(), {5, 0}).x(), 45, 1e-9);  // mirrored

    auto titolo = clip->childAs<TextField>("titolo");
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->text(), "Ciao");
    EXPECT_EQ(titolo->format().size, 18);
    EXPECT_TRUE(titolo->format().bold);
    EXPECT_EQ(titolo->format().align, TextAlign::Center);
    EXPECT_EQ(titolo->format().color, 0x123456u);
    EXPECT_EQ(titolo->fieldWidth(), 180);

    // The count is read after the first create, so an equal count afterwards proves that the
    // second instance came without parsing the file again.
    const int parses = lib().parseCount();
    ClipPtr second = lib().create("test_puppet");
    EXPECT_EQ(lib().parseCount(), parses);
    // What is shared is the parsed result, not the instance. Moving a part of one clip must leave
    // the same part of the other at 100.
    EXPECT_NE(second, clip);
    second->getChildByName("corpo")->setX(0);
    EXPECT_EQ(clip->getChildByName("corpo")->x(), 100);  // instances are independent
}

TEST_F(ClipLibraryTest, UnknownClassThrows)
{
    EXPECT_THROW(lib().create("no_such_clip"), Error);
    // This path would lead back to Handle.svg, which exists, so the name is refused for its form
    // and not because a file is absent.
    EXPECT_THROW(lib().create("../clips/Handle"), Error);
    EXPECT_THROW(lib().create("broken"), Error);
    EXPECT_THROW(lib().create("not_svg"), Error);
}

TEST_F(ClipLibraryTest, BadDocumentsAreReportedNotFatal)
{
    // Unlike create, loadFile doesn't throw: a malformed and an absent file each give null, with
    // one report for each.
    EXPECT_EQ(lib().loadFile(QStringLiteral(VORLANI_TEST_DATA_DIR "/clips/broken.svg")), nullptr);
    EXPECT_EQ(lib().loadFile(QStringLiteral(VORLANI_TEST_DATA_DIR "/clips/missing.svg")), nullptr);
    EXPECT_EQ(reports.size(), 2);
    reports.clear();

    // An unknown element is skipped; a path is drawn up to its error.
    ClipPtr clip = lib().loadFile(QStringLiteral(VORLANI_TEST_DATA_DIR "/clips/unknown_element.svg"));
    ASSERT_TRUE(clip);
    auto parte = clip->getChildByName("parte");
    ASSERT_TRUE(parte);
    EXPECT_EQ(parte->getRect(parte.get()), QRectF(0, 0, 20, 10));
    // One report is for the element and one for the path. The index checks below rely on their
    // arriving in this order.
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].contains("blink"));
    EXPECT_TRUE(reports[1].contains("path data"));

    // A clip that uses itself stops with a report.
    reports.clear();
    ClipPtr loop = lib().create("self_use");
    // The clip still comes back, so a cycle costs only a report and neither a throw nor an endless
    // descent.
    EXPECT_TRUE(loop);
    EXPECT_FALSE(reports.isEmpty());

    // A paint reference left open once sent the reader round for good (a
    // stack overflow found by fuzzing); the shape is left unpainted.
    reports.clear();
    QString error;
    const ClipTemplatePtr unclosed = readSvgClipData(
        R"(<svg xmlns="http://www.w3.org/2000/svg"><rect id="r" width="4" height="4" fill="url(#g"/></svg>)", QString(),
        QStringLiteral("unclosed.svg"), &error);
    // The template must exist although its fill can't be read, as one bad attribute doesn't reject
    // the document.
    ASSERT_TRUE(unclosed) << error.toStdString();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("url(#g")) << reports[0].toStdString();
}

TEST_F(ClipLibraryTest, ClearFillsCountForShapeHits)
{
    auto stage = Stage::create(400, 400);
    ClipPtr clip = lib().create("hit_area");
    stage->addChild(clip);
    // Hit points are stage coordinates, so with the clip at (100, 100) the point (103, 103) is (3,
    // 3) inside it. The last argument chooses between the drawn shape and its bounding box, which
    // is why that corner gives two answers.
    clip->setPosition(100, 100);
    auto zona = clip->getChildByName("zona");
    EXPECT_TRUE(zona->hitTestPoint({150, 150}, true));
    EXPECT_TRUE(zona->hitTestPoint({101, 150}, true));
    EXPECT_FALSE(zona->hitTestPoint({103, 103}, true));  // transparent corner
    EXPECT_TRUE(zona->hitTestPoint({103, 103}, false));
    EXPECT_TRUE(clip->getChildByName("punto")->hitTestPoint({310, 110}, true));
    // Nothing of it is drawn.
    auto buffer = PixelBuffer::create(400, 400, true, 0x00FFFFFF);
    buffer->draw(*stage);
    // The buffer starts as fully transparent white. The tolerance is 0, so even the faintest trace
    // of the hit area at a point that counts as hit would fail.
    EXPECT_TRUE(pixelNear(*buffer, 150, 150, 0x00FFFFFF, 0, "hit-area"));
}

TEST_F(ClipLibraryTest, CodeClassesByName)
{
    lib().registerClass("puppet_placeholder", [] {
        auto c = Clip::create();
        auto part = Clip::create();
        part->setName("testa");
        c->addChild(part);
        return c;
    });
    EXPECT_TRUE(lib().hasClass("puppet_placeholder"));
    ClipPtr c = lib().create("puppet_placeholder");
    // The factory never sets a class name; create gives the clip the name it was registered under.
    EXPECT_EQ(c->className(), "puppet_placeholder");
    EXPECT_TRUE(c->getChildByName("testa"));
    // The fixture resets only folder and cache, so the test takes its class out of the shared
    // library itself.
    lib().unregisterClass("puppet_placeholder");
    EXPECT_FALSE(lib().hasClass("puppet_placeholder"));
}

TEST_F(ClipLibraryTest, AsyncLoadArrivesOnALaterFrame)
{
    ClipPtr got;
    bool called = false;
    lib().loadFileAsync(QStringLiteral(VORLANI_TEST_DATA_DIR "/clips/Handle.svg"), [&](ClipPtr c) {
        called = true;
        got = c;
    });
    // The callback must not run inside the call, so a caller can finish its own set-up first. It
    // captures locals by reference and so has to arrive before this test ends.
    EXPECT_FALSE(called);
    rt().advanceFrames(1);
    EXPECT_TRUE(called);
    ASSERT_TRUE(got);
    EXPECT_NEAR(got->width(), 22, 1e-9);
}

TEST(SvgPathDataTest, CommandsAndErrors)
{
    // The curve cases check the reflected control point. Q with control y 20 peaks at half of
    // that, 10; T mirrors the control to -20 and dips to -10, so the height is 20. In the C and S
    // case the peak is 0.75 * 10 = 7.5 and the height 15. The two arcs differ in their sweep flag:
    // 1 bulges up to y = -10, 0 down to 10.
    struct Case {
        const char* d;
        QRectF bounds;
        bool ok;
    } cases[] = {
        {"M10 10 H 30 V 20 h-20 z", {10, 10, 20, 10}, true},
        {"m10,10 l20,0 0,10", {10, 10, 20, 10}, true},
        {"M0 0 A 10 10 0 0 1 20 0", {0, -10, 20, 10}, true},
        {"M0 0 a10 10 0 1 0 20 0", {0, 0, 20, 10}, true},
        {"M0 0 Q 10 20 20 0 T 40 0", {0, -10, 40, 20}, true},
        {"M0,0C0,10 10,10 10,0S20,-10 20,0", {0, -7.5, 20, 15}, true},
        {"M1e1 0 L2E1 5", {10, 0, 10, 5}, true},
        {"M0 0 L 10 10 L 5", {0, 0, 10, 10}, false},
        {"10 10", {}, false},
    };
    for (const auto& c : cases) {
        QPainterPath p;
        QString err;
        EXPECT_EQ(svg::parsePathData(QString::fromLatin1(c.d), p, &err), c.ok) << c.d;
        // boundingRect measures the curve itself, whereas controlPointRect would take in the
        // control points and give larger boxes. In the failing cases it shows what was kept: "L 5"
        // lacks its y, so the path ends at (10, 10).
        const QRectF b = p.boundingRect();
        EXPECT_NEAR(b.x(), c.bounds.x(), 1e-3) << c.d;
        EXPECT_NEAR(b.y(), c.bounds.y(), 1e-3) << c.d;
        EXPECT_NEAR(b.width(), c.bounds.width(), 1e-3) << c.d;
        EXPECT_NEAR(b.height(), c.bounds.height(), 1e-3) << c.d;
        // The error text is filled exactly when parsing fails.
        EXPECT_EQ(err.isEmpty(), c.ok) << c.d;
    }
}
