// The puppet item's load: the report on the next frame, the parts, the
// centring, the face picture (from memory, the scene folder or "puppets";
// fitted or placed), its offset and size, and the item interface answers.
#include "Components/PuppetParts.h"
#include "PuppetCtrlTestEnv.h"
#include "platform/AppPaths.h"
#include "platform/clips/Clip.h"

#include <QDir>
#include <cmath>

using Components::PuppetCtrl;

namespace {

// Loads puppet items from hand-made records and checks what loadPuppet leaves behind: the parts it
// found, the face bitmap, the record's fields and the LOAD_COMPLETE report. Most tests call
// startLoad, which counts reports into the shared counter, and then move time on by hand with
// rt().advanceFrames, so the state before and after the report can be told apart. Faces come
// either from a picture in the record or from a file that writePicture put on disk. Tests that
// load several files in a loop must set the counter to zero before each load.
class PuppetCtrlLoadTest : public PuppetCtrlTestEnv {
protected:
    // A puppet item of `info`, loading, with its reports counted.
    std::shared_ptr<PuppetCtrl> startLoad(const std::shared_ptr<Code::InfoPuppet>& info)
    {
        auto p = std::make_shared<PuppetCtrl>(info);
        // The listener goes on before loadPuppet runs, so a report sent too early, inside the
        // call, would be counted and seen by the tests that expect zero.
        p->addEventListener(Code::VLEvent::LOAD_COMPLETE, [this](platform::Event&) { ++reports; });
        p->loadPuppet();
        return p;
    }
    // Advances frames until the report, at most `frames`.
    void waitForReport(int frames = 10)
    {
        // Gives up after `frames` frames, so a report that never comes fails an assertion instead
        // of hanging the run. If the counter is already above zero, no frame is advanced at all.
        for (int i = 0; i < frames && reports == 0; ++i) rt().advanceFrames(1);
    }
    static QImage solid(int w, int h, QRgb colour)
    {
        // The format has an alpha channel, so a colour such as 0x00FFFFFF gives a fully
        // transparent picture, while 0xFFFF0000 is opaque red.
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(colour);
        return img;
    }
    static std::shared_ptr<Code::InfoPuppet> customRecord(const QString& file = {})
    {
        // With no file name given, the caller is expected to put a picture into TestaBitmapData
        // before loading; otherwise the name is what the load looks for on disk.
        auto info = record(QStringLiteral("puppet_adamo"));
        info->setCustom(true);
        info->TestaFile = file;
        return info;
    }
    static void writePicture(const QString& folder, const QString& name, QRgb colour)
    {
        // save() does not create folders, so the path is made first. A failed ASSERT here leaves
        // only this helper: the failure is recorded, but the calling test runs on.
        QDir().mkpath(folder);
        ASSERT_TRUE(solid(40, 50, colour).save(folder + QLatin1Char('/') + name, "PNG"));
    }
    // The colour the face bitmap shows in its middle.
    static QRgb faceColour(const PuppetCtrl& p)
    {
        // The mask drops the alpha byte, so a file written with 0xFFFF0000 is compared as
        // 0xFF0000.
        const auto& b = p.btTesta()->buffer();
        return b->pixel(b->width() / 2, b->height() / 2) & 0xFFFFFF;
    }
    int reports = 0;
};

TEST_F(PuppetCtrlLoadTest, LoadCompleteComesOneFrameAfterLoadPuppetAndOnlyOnce)
{
    auto p = startLoad(record(QStringLiteral("puppet_adamo")));
    EXPECT_EQ(reports, 0) << "never during loadPuppet";
    rt().advanceFrames(1);
    EXPECT_EQ(reports, 1);
    // Three more frames would show a report that is repeated on every frame.
    rt().advanceFrames(3);
    EXPECT_EQ(reports, 1);
}

TEST_F(PuppetCtrlLoadTest, AnUnknownClassThrowsAndKeepsNothing)
{
    // This test does not use startLoad, because the throw has to be caught around loadPuppet alone
    // while the item stays at hand for the checks after it.
    auto p = std::make_shared<PuppetCtrl>(record(QStringLiteral("puppet_nobody")));
    p->addEventListener(Code::VLEvent::LOAD_COMPLETE, [this](platform::Event&) { ++reports; });
    EXPECT_THROW(p->loadPuppet(), std::exception);
    // Frames still run after the throw, so a report queued before the failure would be caught
    // here.
    rt().advanceFrames(2);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(p->rigClip(), nullptr);
    EXPECT_EQ(p->cont()->numChildren(), 0);
}

TEST_F(PuppetCtrlLoadTest, PartsAreFoundHandlesRaisedAndHiddenAndTheClipCentred)
{
    auto p = startLoad(record(QStringLiteral("puppet_adamo")));
    ASSERT_NE(p->arm(), nullptr);
    EXPECT_FALSE(p->arm()->tracking()) << "not in pose mode after the load";
    ASSERT_NE(p->testa(), nullptr);
    EXPECT_EQ(p->testa()->name(), "testa");
    EXPECT_EQ(p->busto()->name(), p->arm()->root()->part()) << "no part named bust: the root's part";
    ASSERT_EQ(p->handles().size(), 5u);
    const int n = p->rigClip()->numChildren();
    for (std::size_t i = 0; i < 5; ++i) {
        // Handles must be the last five children of the clip, or body parts would cover them and
        // take their touches. With 20 children, for example, handles 0 to 4 sit at indexes 15 to
        // 19.
        EXPECT_EQ(p->rigClip()->getChildIndex(p->handles()[i].get()), n - 5 + int(i)) << "on top, in child order";
        EXPECT_FALSE(p->handles()[i]->visible());
    }
    ASSERT_NE(p->handleTesta(), nullptr);
    // The head's handle is recognised through the rig, as the part of the first child of the
    // "testa" joint, and not by the handle's own name.
    EXPECT_EQ(p->handleTesta()->name(), p->arm()->joint("testa")->childAt(0)->part());
    const QPointF neck = p->arm()->joint("testa")->position();
    // testaOrigPoint is in the head part's own coordinates, so it is mapped into the rig clip
    // before it can be compared with the neck joint, whose position is in clip coordinates.
    const QPointF origInClip = p->testa()->mapTo(p->rigClip().get(), p->testaOrigPoint());
    EXPECT_NEAR(origInClip.x(), neck.x(), 1e-9);
    EXPECT_NEAR(origInClip.y(), neck.y(), 1e-9);
    // Bounds are taken in cont, the clip's holder, so the centring is checked apart from the
    // item's own position, scale and rotation.
    const QRectF r = p->rigClip()->getBounds(p->cont().get());
    EXPECT_NEAR(r.center().x(), 0, 1e-9);
    EXPECT_NEAR(r.center().y(), 0, 1e-9);
}

// Runs findPuppetParts on a clip built by hand, since the order and spelling of the names matter
// here and not a real drawing. Child order is the order of the add calls.
TEST_F(PuppetCtrlLoadTest, OfTwoHeadChildrenTheLaterWinsAndHandlesAreTakenByTheirMarker)
{
    auto clip = platform::Clip::create();
    const auto add = [&](const QString& name, bool handle = false) {
        auto part = platform::Clip::create();
        part->setName(name);
        // A part counts as a handle when it has a child named "handleRif"; this child is the only
        // difference between a handle and a plain part here.
        if (handle) {
            auto marker = platform::Clip::create();
            marker->setName(QStringLiteral("handleRif"));
            part->addChild(marker);
        }
        clip->addChild(part);
        return part;
    };
    add(QStringLiteral("testa"));
    add(QStringLiteral("BigHead"));
    auto grip = add(QStringLiteral("headGrip"), true);  // a handle, whatever its name says
    auto later = add(QStringLiteral("oldHEADpiece"));
    auto bust = add(QStringLiteral("Busto"));
    const Components::PuppetParts parts = Components::findPuppetParts(*clip);
    // "oldHEADpiece" beats "testa" and "BigHead" because it was added last, and the capitals
    // inside its name do not stop it from matching. "Busto" likewise matches in spite of its
    // capital.
    EXPECT_EQ(parts.testa, later);
    EXPECT_EQ(parts.busto, bust);
    ASSERT_EQ(parts.handles.size(), 1u);
    EXPECT_EQ(parts.handles[0], grip);
}

TEST_F(PuppetCtrlLoadTest, AFaceHeldInMemoryShowsAtOnceAndTheReportStillWaitsAFrame)
{
    auto info = customRecord();
    info->TestaBitmapData = solid(60, 80, 0xFFFF0000);
    auto p = startLoad(info);
    ASSERT_NE(p->btTesta(), nullptr);
    // The buffer keeps the picture's own 60 by 80 pixels: fitting to the head is done with the
    // bitmap's scale, not by resampling.
    EXPECT_EQ(p->btTesta()->buffer()->size(), QSize(60, 80));
    EXPECT_EQ(p->testaCont()->parent(), p->testa().get());
    // The one child left is testaCont, which holds the face. Had the drawn parts stayed, they
    // would show around or over the picture.
    EXPECT_EQ(p->testa()->numChildren(), 1) << "the drawn head is emptied";
    EXPECT_EQ(reports, 0);
    rt().advanceFrames(1);
    EXPECT_EQ(reports, 1);
}

TEST_F(PuppetCtrlLoadTest, TheSceneFolderCopyOfTheFaceIsPreferredToPuppets)
{
    const QString puppets = platform::AppPaths::inStorage(QStringLiteral("puppets"));
    const QString sceneDir = tempPath(QStringLiteral("storage/scene/S1"));
    // The colour tells which folder a face was read from: blue files lie in "puppets", red and
    // green ones in the scene's folder.
    writePicture(puppets, QStringLiteral("both_head.png"), 0xFF0000FF);
    writePicture(sceneDir, QStringLiteral("both_head.png"), 0xFFFF0000);
    writePicture(sceneDir, QStringLiteral("only_head.png"), 0xFF00FF00);
    writePicture(puppets, QStringLiteral("mine_head.png"), 0xFF0000FF);
    scena->DirectoryScena = sceneDir;

    struct Case {
        const char* file;
        // The three cases are a name found in both folders, where the scene's red copy wins over
        // the blue one, a name only in the scene folder, and a name only in "puppets", which shows
        // that the search goes on when the scene has no copy.
        QRgb shown;
    } cases[] = {{"both_head.png", 0xFF0000}, {"only_head.png", 0x00FF00}, {"mine_head.png", 0x0000FF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this reset the second round would begin with one report already counted, and
        // waitForReport would return before the file had arrived.
        reports = 0;
        auto p = startLoad(customRecord(QString::fromLatin1(c.file)));
        EXPECT_EQ(p->btTesta(), nullptr) << "the file arrives later";
        waitForReport();
        ASSERT_EQ(reports, 1);
        ASSERT_NE(p->btTesta(), nullptr);
        EXPECT_EQ(faceColour(*p), c.shown);
    }
}

TEST_F(PuppetCtrlLoadTest, AFaceFileThatCannotBeUsedKeepsTheDrawnHeadAndStillReports)
{
    const QString puppets = platform::AppPaths::inStorage(QStringLiteral("puppets"));
    QDir().mkpath(puppets);
    // This file exists and can be opened, so its failure comes from decoding the content. That
    // keeps it distinct from the missing file and from the name that climbs out of the folder.
    QFile junk(puppets + QStringLiteral("/junk_head.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    for (const char* file : {"missing_head.png", "junk_head.png", "../escape.png"}) {
        SCOPED_TRACE(file);
        reports = 0;
        auto p = startLoad(customRecord(QString::fromLatin1(file)));
        // Counted before any frame runs, while the file's outcome is still open, so it is the
        // number of children of the untouched drawing.
        const int drawnChildren = p->testa()->numChildren();
        EXPECT_EQ(reports, 0);
        // The report must come even though no face did, or whoever waits for LOAD_COMPLETE would
        // wait for ever.
        waitForReport();
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(p->btTesta(), nullptr);
        EXPECT_EQ(p->testa()->numChildren(), drawnChildren);
    }
    // One message for three loads: only "../escape.png" is turned down for its name, while the
    // other two pass that check and fail later.
    EXPECT_EQ(logCount(QStringLiteral("not a plain file name")), 1);
}

TEST_F(PuppetCtrlLoadTest, AFaceTwiceTheHeadsSizeIsFittedAtHalfScaleStandingOnTheNeck)
{
    // The drawn head's mean size, and its turn in the item.
    auto plain = startLoad(record(QStringLiteral("puppet_adamo")));
    // Measured in the item's coordinates, so the head's own turn is part of the width and height.
    // That is why the turn has to be taken out again below.
    const QRectF head = plain->testa()->getBounds(plain.get());
    const double m0 = (head.width() + head.height()) / 2;
    const double turn = plain->testa()->rotation() * M_PI / 180;
    // A square of side s turned by t has bounds of s * (|cos t| + |sin t|) both ways; at 30
    // degrees that is about 1.37 * s.
    const double spread = std::abs(std::cos(turn)) + std::abs(std::sin(turn));  // a square's bounds grow by this
    // Chosen so that the turned picture's bounds are twice the head's mean size. For a head of
    // mean size 100 without a turn the side is 200, and the fit must come out at 0.5.
    const int side = int(std::lround(2 * m0 / spread));

    auto info = customRecord();
    info->TestaBitmapData = solid(side, side, 0xFFFF0000);
    auto p = startLoad(info);
    ASSERT_NE(p->btTesta(), nullptr);
    // Rounding the side to whole pixels shifts it by at most half a pixel, which moves the
    // expected scale by at most 0.25 / side; the tolerance leaves twice that.
    EXPECT_NEAR(p->btTesta()->scaleX(), 0.5, 0.5 / side);
    EXPECT_EQ(p->btTesta()->scaleY(), p->btTesta()->scaleX());
    // The middle of the picture's lower edge in its own pixels. It has to land on the neck point,
    // so that the face stands on the neck whatever its size.
    const QPointF bottomCentre = p->btTesta()->mapTo(p->testa().get(), QPointF(side / 2.0, side));
    EXPECT_NEAR(bottomCentre.x(), p->testaOrigPoint().x(), 1e-6);
    EXPECT_NEAR(bottomCentre.y(), p->testaOrigPoint().y(), 1e-6);
    EXPECT_FALSE(info->testaBtSetPosition) << "an automatic fit is not stored";
}

TEST_F(PuppetCtrlLoadTest, AnExplicitPlacementIsTakenAsStored)
{
    auto info = customRecord();
    info->TestaBitmapData = solid(30, 30, 0xFFFF0000);
    // This flag makes the load use the three stored numbers below in place of the automatic fit,
    // so they must come back unchanged.
    info->testaBtSetPosition = true;
    info->testaBtPosX = -12;
    info->testaBtPosY = -40;
    info->testaBtScale = 1.25;
    auto p = startLoad(info);
    EXPECT_EQ(p->btTesta()->x(), -12);
    EXPECT_EQ(p->btTesta()->y(), -40);
    EXPECT_EQ(p->btTesta()->scaleX(), 1.25);
}

TEST_F(PuppetCtrlLoadTest, EditTestaStaysWithinFiftyUnitsAndHalfToThreeTimes)
{
    auto info = customRecord();
    info->TestaBitmapData = solid(30, 30, 0xFFFF0000);
    auto p = startLoad(info);
    const QPointF o = p->testaOrigPoint();
    struct Step {
        double dx, dy, step;
        // The expected values carry over from step to step. A shift of 100 is cut to 50, and the
        // next +10 stays at 50. The later -70 then gives -20, which shows that the cut value was
        // kept: an uncut 110 would have given 40. In the same step -30 - 30 is cut to -50, and the
        // scale stops at 0.5.
        double shiftX, shiftY, scale;
    } steps[] = {
        {100, 0, 0, 50, 0, 1},     {10, -30, 0, 50, -30, 1}, {-70, -30, -1, -20, -50, 0.5},
        {0, 0, -1, -20, -50, 0.5}, {0, 200, 5, -20, 50, 3},  {-500, 0, 0.25, -50, 50, 3},
    };
    for (const Step& s : steps) {
        p->EditTesta(s.dx, s.dy, s.step);
        // The shift is measured from testaOrigPoint, where the container stands when the shift is
        // zero.
        EXPECT_EQ(p->testaCont()->x() - o.x(), s.shiftX);
        EXPECT_EQ(p->testaCont()->y() - o.y(), s.shiftY);
        EXPECT_EQ(p->testaCont()->scaleX(), s.scale);
        EXPECT_EQ(p->testaCont()->scaleY(), s.scale);
        // EditTesta writes the limited values into the record, so a later load starts from what
        // was on the screen.
        EXPECT_EQ(info->testaShiftX, s.shiftX);
        EXPECT_EQ(info->testaShiftY, s.shiftY);
        EXPECT_EQ(info->testaScale, s.scale);
    }
}

TEST_F(PuppetCtrlLoadTest, SetTestaStatusClampsWhatTheRecordSaysAndLeavesTheRecord)
{
    auto info = customRecord();
    info->TestaBitmapData = solid(30, 30, 0xFFFF0000);
    // Outside the limit of 50, as is the scale of 0.1 below the smallest 0.5; the -7 lies within
    // the range and must pass through untouched. The load alone applies them, with no further call
    // in this test.
    info->testaShiftX = 80;
    info->testaShiftY = -7;
    info->testaScale = 0.1;
    auto p = startLoad(info);
    EXPECT_EQ(p->testaCont()->x() - p->testaOrigPoint().x(), 50);
    EXPECT_EQ(p->testaCont()->y() - p->testaOrigPoint().y(), -7);
    EXPECT_EQ(p->testaCont()->scaleX(), 0.5);
    // Unlike EditTesta, taking the status from the record only limits what is shown. Writing back
    // here would change a record merely by loading it.
    EXPECT_EQ(info->testaShiftX, 80);
    EXPECT_EQ(info->testaScale, 0.1);
}

TEST_F(PuppetCtrlLoadTest, WithoutAFaceTheFaceOperationsDoNothing)
{
    auto info = record(QStringLiteral("puppet_adamo"));
    auto p = startLoad(info);
    // The record is not custom and holds no picture, so there is no testaCont to act on. All three
    // calls have to return without touching the record, or a puppet with its drawn head would gain
    // face data.
    p->EditTesta(10, 10, 1);
    p->SetTestaStatus();
    p->replaceTestaBitmap(solid(10, 10, 0xFFFF0000), 0, 0);
    EXPECT_EQ(p->testaCont(), nullptr);
    EXPECT_EQ(info->testaShiftX, 0);
    EXPECT_TRUE(info->TestaBitmapData.isNull());
    EXPECT_FALSE(info->testaBtSetPosition);
}

// A picture with a margin round the face, at the face's pixels or finer
// (as a bake at a whole face's resolution makes of a tiny face): the face's
// pixels stay where they were on the screen.
TEST_F(PuppetCtrlLoadTest, ReplacingTheFaceWithAMarginKeepsItsPixelsInPlace)
{
    for (const int fine : {1, 4}) {
        SCOPED_TRACE(fine);
        auto info = customRecord();
        info->TestaBitmapData = solid(40, 50, 0xFFFF0000);
        auto p = startLoad(info);
        // The item is placed, scaled, turned, mirrored and given an edited face, so a mistake at
        // any level between bitmap and stage would move the measured points.
        scena->container()->addChild(p);
        p->setPosition(300, 400);
        p->setScale(1.7);
        p->setRotation(20);
        p->setRiflettiOrizzontale(true);
        p->EditTesta(5, -8, 0.3);
        // Both corners are taken before the swap, because afterwards the bitmap has another buffer
        // and another place. Two points are enough to show a shift as well as a wrong scale.
        const QPointF oldCorner = p->btTesta()->localToGlobal({0, 0});
        const QPointF oldFar = p->btTesta()->localToGlobal({40, 50});
        const double oldScale = p->btTesta()->scaleX();

        // `m` face pixels of margin, `fine` picture pixels to a face pixel.
        const int m = 7;
        // With a margin of 7 the 40 by 50 face becomes 54 by 64 pixels at one to one, and 216 by
        // 256 at four to one.
        QImage bigger = solid((40 + 2 * m) * fine, (50 + 2 * m) * fine, 0x00FFFFFF);
        // The offset is given in pixels of the old face, and the last argument is the size of one
        // new pixel in old ones, here 1 or 0.25.
        p->replaceTestaBitmap(bigger, -m, -m, 1.0 / fine);
        // The old pixel (0, 0) now lies behind the margin, at (7, 7) in the one case and (28, 28)
        // in the other. The far corner moves to (47, 57) or (188, 228).
        const QPointF newCorner = p->btTesta()->localToGlobal(QPointF(m, m) * fine);
        const QPointF newFar = p->btTesta()->localToGlobal(QPointF(40 + m, 50 + m) * fine);
        EXPECT_NEAR(newCorner.x(), oldCorner.x(), 1e-9);
        EXPECT_NEAR(newCorner.y(), oldCorner.y(), 1e-9);
        EXPECT_NEAR(newFar.x(), oldFar.x(), 1e-9);
        EXPECT_NEAR(newFar.y(), oldFar.y(), 1e-9);
        EXPECT_EQ(p->btTesta()->buffer()->size(), bigger.size());
        EXPECT_EQ(info->TestaBitmapData.size(), bigger.size());
        // The placement has to count as explicit from now on. An automatic fit at the next load
        // would size the whole picture, margin included, to the head and so shrink the face.
        EXPECT_TRUE(info->testaBtSetPosition);
        EXPECT_EQ(info->testaBtPosX, p->btTesta()->x());
        EXPECT_EQ(info->testaBtPosY, p->btTesta()->y());
        EXPECT_DOUBLE_EQ(info->testaBtScale, oldScale / fine);

        // A later load of the record puts the picture in the same place.
        auto again = startLoad(info);
        EXPECT_EQ(again->btTesta()->x(), p->btTesta()->x());
        EXPECT_EQ(again->btTesta()->y(), p->btTesta()->y());
        EXPECT_DOUBLE_EQ(again->btTesta()->scaleX(), oldScale / fine);
    }
}

TEST_F(PuppetCtrlLoadTest, MirroringActsOnContAloneAndTwiceGivesTheFirstLook)
{
    auto p = startLoad(record(QStringLiteral("puppet_adamo")));
    p->setPosition(100, 200);
    p->setScale(0.8);
    p->setRotation(30);
    const QRectF before = p->getBounds(nullptr);
    p->setRiflettiOrizzontale(true);
    EXPECT_TRUE(p->RiflettiOrizzontale());
    // Only the sign on cont changes. The item's own x, scale and rotation keep the values that
    // were set, so code that reads or edits them need not know about the mirroring.
    EXPECT_EQ(p->cont()->scaleX(), -1);
    EXPECT_EQ(p->x(), 100);
    EXPECT_EQ(p->scaleX(), 0.8);
    EXPECT_EQ(p->rotation(), 30);
    p->setRiflettiOrizzontale(false);
    EXPECT_EQ(p->cont()->scaleX(), 1);
    EXPECT_EQ(p->getBounds(nullptr), before);
}

TEST_F(PuppetCtrlLoadTest, TheItemInterfaceAnswersAsAPuppet)
{
    auto p = startLoad(record(QStringLiteral("puppet_basket")));  // a body without variant groups
    EXPECT_TRUE(p->supportaZoom());
    EXPECT_TRUE(p->supportaRotazione());
    EXPECT_TRUE(p->supportaFlipOriz());
    EXPECT_TRUE(p->supportaScheletro());
    EXPECT_TRUE(p->supportaDelete());
    // A puppet without variants answers with an empty list, not with null.
    ASSERT_NE(p->getVarianti(), nullptr);
    EXPECT_TRUE(p->getVarianti()->empty());
    EXPECT_TRUE(p->permettiTrascinamento({}, false));
    // With true as second argument the drag is refused in both modes; with false it is allowed
    // only outside pose mode.
    EXPECT_FALSE(p->permettiTrascinamento({}, true));
    p->setTrasformazioneAttiva(true);
    EXPECT_FALSE(p->permettiTrascinamento({}, false)) << "pose mode refuses whole-item drags";
    EXPECT_FALSE(p->permettiTrascinamento({}, true));
}

TEST_F(PuppetCtrlLoadTest, DisposeEndsPoseModeAndReleasesThePartsAndTheFace)
{
    auto info = customRecord();
    info->TestaBitmapData = solid(30, 30, 0xFFFF0000);
    auto p = startLoad(info);
    // Pose mode is switched on so that Dispose has something to end.
    p->setTrasformazioneAttiva(true);
    // Held here so that the buffer can still be asked after the item has let go of its face
    // bitmap.
    const platform::PixelBufferPtr face = p->btTesta()->buffer();
    p->Dispose();
    EXPECT_FALSE(p->TrasformazioneAttiva());
    // The rig itself is still reachable after Dispose, but it must no longer follow touches.
    EXPECT_FALSE(p->arm()->tracking());
    EXPECT_TRUE(face->isDisposed());
    EXPECT_EQ(p->testa(), nullptr);
    EXPECT_EQ(p->busto(), nullptr);
    EXPECT_TRUE(p->handles().empty());
    EXPECT_FALSE(info->TestaBitmapData.isNull()) << "the record keeps its own picture";
    EXPECT_EQ(p->cont()->getChildAt(0), p->rigClip()) << "the clip stays until the scene drops the item";
    p->Dispose();  // a second call is harmless
}

}  // namespace
