// The custom-puppet road in a real window under a real X server, driven by
// real pointer events (xdotool): from the editor screen's request for a face
// photo to the saved custom puppet (with a face cut anew after the try
// step), and a new run that lists it first.
//
// The editor screen is a stand-in that asks for the photo exactly as the
// photo-source menu does (`MainView.acquireImage(true, false)`: push
// "LoadPhotoView" with {useCamera: true, perBackground: false} and the jump
// transition), so each step's screen can be checked closely in this
// process; the whole journey (WholeJourneyRealXTest) takes the same road
// in the real app, from the main menu and the puppet picker.
// Run by scripts/run-x-tests.sh under xvfb-run; skips itself elsewhere.
// Screenshots of the root window go to the test output folder.
#include "../views/photo/PhotoScreensTestEnv.h"

#include "Code/InfoPuppet.h"
#include "Code/TastoManager.h"
#include "Components/FaceMask.h"
#include "Components/PuntoControlloFaccia.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "platform/display/Bitmap.h"
#include "platform/host/HostWindow.h"
#include "platform/widgets/Scroller.h"
#include "rigs/PuppetClip.h"
#include "views/photo/NewPuppetAccessories.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

bool realDisplay()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb") && !qEnvironmentVariableIsEmpty("DISPLAY") &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

class PuppetEditorJourneyRealXTest : public PhotoScreensTestEnv {
protected:
    void SetUp() override
    {
        PhotoScreensTestEnv::SetUp();
        if (!realDisplay()) GTEST_SKIP() << "needs a real X display and xdotool (run scripts/run-x-tests.sh)";
        openWindow({600, 960}, 160);
    }
    // A new run on a screen of `pixels` at `density`, shown in a window of that size.
    void openWindow(QSize pixels, int density)
    {
        host.reset();
        startScreen(pixels, density);
        Code::Core::libreria()->puppets.push_back(body(QStringLiteral("adamo")));
        host = std::make_unique<platform::HostWindow>(stage);
        host->setWindowTitle(QStringLiteral("vorlani-journey"));
        host->resize(pixels);
        host->move(0, 0);
        host->show();
        host->activateWindow();
        pump(20);
        origin = host->mapToGlobal(QPoint(0, 0));
    }
    void TearDown() override
    {
        host.reset();
        PhotoScreensTestEnv::TearDown();
    }

    // Qt's events and the app's frames, as the real clock would run them.
    void pump(int frames = 3)
    {
        for (int i = 0; i < frames; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            rt().advanceTime(17);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    void xdo(const QStringList& args)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << args.join(' ').toStdString();
        pump();
    }
    QStringList at(QPointF stagePoint) const
    {
        return {QStringLiteral("mousemove"), QString::number(origin.x() + qRound(stagePoint.x())),
                QString::number(origin.y() + qRound(stagePoint.y()))};
    }
    void moveTo(QPointF p) { xdo(at(p)); }
    void clickAt(QPointF p)
    {
        moveTo(p);
        xdo({QStringLiteral("click"), QStringLiteral("1")});
    }
    void dragBy(QPointF from, QPointF by, int steps = 8)
    {
        moveTo(from);
        xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
        pump(4);
        for (int i = 1; i <= steps; ++i) moveTo(from + by * (double(i) / steps));
        xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
        pump(3);
    }
    static QPointF centre(const platform::DisplayObject& n) { return n.getRect(nullptr).center(); }
    void doubleClickAt(QPointF p)
    {
        moveTo(p);
        xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
             QStringLiteral("60"), QStringLiteral("1")});
    }
    // The editor screen asks for a face photo from the camera, as the
    // photo-source menu does; the custom-puppet editor opens on it.
    views::NewPuppetView* faceFromTheCamera()
    {
        const bool pushed = navigator->pushView(
            views::PhotoScreens::LoadPhotoView,
            views::ScreenData().set(QStringLiteral("useCamera"), true).set(QStringLiteral("perBackground"), false),
            Code::Core::getJumpTransiction());
        if (!pushed || !pumpUntil([&] { return editor() && editor()->isReady() && !navigator->isTransitioning(); }))
            return nullptr;
        return editor();
    }
    QImage screenshot(const QString& name)
    {
        QDir().mkpath(QStringLiteral(VORLANI_TEST_OUTPUT_DIR));
        const QString path = QStringLiteral(VORLANI_TEST_OUTPUT_DIR "/journey-%1.png").arg(name);
        pump(2);
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
        return QImage(path);
    }
    template <class Pred>
    bool pumpUntil(Pred done, int frames = 300)
    {
        for (int i = 0; i < frames && !done(); ++i) pump(1);
        return done();
    }
    // Drags the strip left until a cell of `kind` lies wholly in view.
    platform::Bitmap* bringIntoView(views::NewPuppetView& e, const QString& kind)
    {
        auto* acc = e.accessories();
        const auto& sc = *acc->scroller();
        const QRectF view(sc.localToGlobal({0, 0}), sc.localToGlobal({sc.layoutWidth(), sc.layoutHeight()}));
        for (int tries = 0; tries < 30; ++tries) {
            for (const auto& c : acc->cells()) {
                const QRectF r = c->getRect(nullptr);
                if (c->name().contains(kind) && r.left() >= view.left() && r.right() <= view.right()) return c.get();
            }
            dragBy(QPointF(view.right() - 40, view.center().y()), QPointF(-view.width() * 0.4, 0), 10);
            pump(30);  // the glide ends
        }
        return nullptr;
    }

    std::unique_ptr<platform::HostWindow> host;
    QPoint origin;
};

TEST_F(PuppetEditorJourneyRealXTest, AFacePhotoBecomesASavedCustomPuppetListedFirstInTheNextRun)
{
    // The editor screen asks for a face photo from the camera.
    auto* e = faceFromTheCamera();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->data().text(QStringLiteral("tipo")), QStringLiteral("camera"));
    screenshot(QStringLiteral("1-photo"));

    // Drag and zoom the photo.
    const auto start = e->photoPose();
    const QPointF boxCentre = e->contGroup()->localToGlobal({e->boxWidth() / 2, e->boxHeight() / 2});
    dragBy(boxCentre, QPointF(30, 20));
    EXPECT_GT(e->photoPose().x, start.x + 10);
    moveTo(boxCentre);
    xdo({QStringLiteral("click"), QStringLiteral("4")});  // the wheel: zoom in
    EXPECT_GT(e->photoPose().scale, start.scale);

    // Next, then two outline handles dragged with mirror editing on.
    clickAt(centre(*e->btNext()));
    ASSERT_EQ(e->passo(), 2);
    ASSERT_TRUE(e->faceMask()->mirrorAttivo);
    const auto& m = *e->faceMask();
    const QPointF p9 = m.punto(9);
    dragBy(centre(*m.puntiControllo()[3]), QPointF(12, 0));
    dragBy(centre(*m.puntiControllo()[6]), QPointF(25, 15));
    EXPECT_NEAR(m.punto(9).x(), m.rectBound().left() + m.rectBound().right() - m.punto(3).x(), 1e-6);
    EXPECT_LT(m.punto(9).x(), p9.x());
    EXPECT_DOUBLE_EQ(m.punto(6).x(), m.mirrorAxisX());
    screenshot(QStringLiteral("2-outline"));

    clickAt(centre(*e->btNext()));
    ASSERT_EQ(e->passo(), 3);
    // The cut face: the head size on its longer side, clear corners.
    const auto& face = e->faceBitmap();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(std::max(face->width(), face->height()), Code::Core::GetHeadSize());
    EXPECT_EQ(qAlpha(face->pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(face->pixel(face->width() - 1, face->height() - 1)), 0);
    ASSERT_TRUE(pumpUntil([&] { return e->puppetSelector()->LoadCompleted(); }));
    const QImage step3 = screenshot(QStringLiteral("3-body"));
    ASSERT_FALSE(step3.isNull());
    // The window shows the body grid where the photo was.
    const QPointF cellAt = centre(*e->puppetSelector()->cells().front()) + QPointF(origin);
    const QPointF photoWas = boxCentre + QPointF(origin);
    EXPECT_NE(step3.pixel(cellAt.toPoint()), 0u);
    EXPECT_NE(step3.pixel(photoWas.toPoint()) & 0xFFFFFF, 0x3366CCu);

    // A body by a double click.
    doubleClickAt(centre(*e->puppetSelector()->cells().front()));
    ASSERT_TRUE(pumpUntil([&] { return e->passo() == 4 && e->puppet() && e->puppet()->visible(); }));

    // The face moved with a held arrow.
    moveTo(centre(*e->btFaceEditBar()->findDescendant(QStringLiteral("btMoveRight"))));
    xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    pump(20);
    xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_GT(e->infoPuppet()->testaShiftX, 5);
    screenshot(QStringLiteral("4-head"));

    // A hat and glasses, and the hat moved.
    clickAt(centre(*e->btNext()));
    ASSERT_EQ(e->passo(), 5);
    ASSERT_TRUE(pumpUntil([&] { return e->accessories()->stripBuilt(); }));
    platform::Bitmap* hatCell = bringIntoView(*e, QStringLiteral("cappello"));
    ASSERT_NE(hatCell, nullptr);
    clickAt(centre(*hatCell));
    ASSERT_EQ(e->accessories()->holders().size(), 1u);
    auto hat = e->accessories()->holders().front();
    platform::Bitmap* glassesCell = bringIntoView(*e, QStringLiteral("occhiali"));
    ASSERT_NE(glassesCell, nullptr);
    clickAt(centre(*glassesCell));
    ASSERT_EQ(e->accessories()->holders().size(), 2u);
    const QPointF hatWas(hat->x(), hat->y());
    dragBy(centre(*hat), QPointF(0, -30));
    EXPECT_EQ(e->accessories()->accesorioSelezionato(), hat.get());
    EXPECT_LT(hat->y(), hatWas.y() - 10);
    screenshot(QStringLiteral("5-accessories"));

    // Next bakes them into the head.
    const QSize plain(face->width(), face->height());
    clickAt(centre(*e->btNext()));
    ASSERT_EQ(e->passo(), 6);
    EXPECT_GT(e->infoPuppet()->TestaBitmapData.height(), plain.height());

    // The pose tried by dragging a hand: the joint farthest out to one side.
    const auto pose = e->puppet()->GetPuppetPosition();
    const auto& clip = *e->puppet()->rigClip();
    std::size_t hand = 2;
    for (std::size_t i = 2; i + 1 < pose.size(); i += 2)
        if (std::abs(pose[i]) > std::abs(pose[hand])) hand = i;
    const QPointF handAt = clip.localToGlobal({pose[hand], pose[hand + 1]});
    dragBy(handAt + QPointF(pose[hand] > 0 ? -4 : 4, 0), QPointF(0, -60), 12);
    EXPECT_NE(e->puppet()->GetPuppetPosition(), pose);
    screenshot(QStringLiteral("6-try"));

    // Back to the outline (the bake undone on the way, which leaves the face's
    // placement fixed in the record), the outline made narrower and the face
    // cut anew, the same body again: the new face stands on the neck as a
    // first face does, not where the earlier one was fixed.
    for (int step = 5; step >= 2; --step) {
        clickAt(centre(*e->btBack()));
        ASSERT_EQ(e->passo(), step);
        if (step == 5) {
            EXPECT_TRUE(e->infoPuppet()->testaBtSetPosition);
        }
    }
    dragBy(centre(*m.puntiControllo()[3]), QPointF(-30, 0));
    clickAt(centre(*e->btNext()));
    ASSERT_EQ(e->passo(), 3);
    EXPECT_FALSE(e->infoPuppet()->testaBtSetPosition);
    doubleClickAt(centre(*e->puppetSelector()->cells().front()));
    ASSERT_TRUE(pumpUntil([&] { return e->passo() == 4 && e->puppet() && e->puppet()->visible(); }));
    const QRectF onNeck = e->puppet()->btTesta()->getRect(e->puppet()->testaCont().get());
    EXPECT_NEAR(onNeck.center().x(), 0, 0.5);
    EXPECT_NEAR(onNeck.bottom(), 0, 0.5);
    // The window shows the new face on the head: the photo's skin in its middle.
    const QImage recut = screenshot(QStringLiteral("7-recut-head"));
    const QPoint faceAt = (e->puppet()->btTesta()->getRect(nullptr).center() + QPointF(origin)).toPoint();
    ASSERT_FALSE(recut.isNull());
    EXPECT_GT(qRed(recut.pixel(faceAt)), qBlue(recut.pixel(faceAt)) + 40) << "no skin at the face's middle";
    clickAt(centre(*e->btNext()));
    ASSERT_EQ(e->passo(), 5);
    clickAt(centre(*e->btNext()));
    ASSERT_EQ(e->passo(), 6);
    EXPECT_EQ(e->accessories()->holders().size(), 2u);

    clickAt(centre(*e->btOk()));
    ASSERT_TRUE(pumpUntil([&] { return !navigator->isTransitioning() && !editor(); }));
    ASSERT_TRUE(HubScreen::lastReturned.has_value());
    auto saved = HubScreen::lastReturned->object<Code::InfoPuppet>(QStringLiteral("infoPuppet"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(Code::Core::libreria()->puppets.front(), saved);
    const QString guid = saved->guid;

    // A new run reads the catalogue from storage: the custom puppet comes first.
    host.reset();
    stage->removeChildren();
    navigator.reset();
    core.reset();
    harness::resetCoreRunState();
    Code::StartupHooks hooks;
    hooks.startLibreria = [] {
        auto lib = std::make_shared<Code::Libreria>();
        lib->load();
        return lib;
    };
    stageHost = std::make_unique<Code::StageScreenHost>(stage);
    core = std::make_unique<Code::Core>(*stageHost, std::move(hooks));
    // The listings run on other threads: wait by the clock, not by frames.
    QElapsedTimer listing;
    listing.start();
    while (!(Code::Core::libreria() && Code::Core::libreria()->Ready()) && listing.elapsed() < 20000) {
        pump(1);
        QThread::msleep(2);
    }
    ASSERT_TRUE(Code::Core::libreria() && Code::Core::libreria()->Ready());
    const auto& listed = Code::Core::libreria()->puppets;
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front()->guid, guid);
    EXPECT_TRUE(listed.front()->custom());
    const QImage icon(platform::AppPaths::inStorage(QStringLiteral("puppets/") + guid + QStringLiteral("_icon.png")));
    EXPECT_FALSE(icon.isNull());
}

// On a landscape tablet the editor stays on its side; the head step's bar
// takes the box's width less 20 units (its buttons finger-sized), lies over
// the box's foot clear of the face, and a held arrow moves the face.
TEST_F(PuppetEditorJourneyRealXTest, OnALandscapeTabletTheHeadBarSpansTheBoxAndAHeldArrowMovesTheFace)
{
    openWindow({1024, 768}, 160);
    auto* e = faceFromTheCamera();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->returnedObject().has(QStringLiteral("screenHoriz")));
    clickAt(centre(*e->btNext()));
    clickAt(centre(*e->btNext()));
    ASSERT_EQ(e->passo(), 3);
    ASSERT_TRUE(pumpUntil([&] { return e->puppetSelector()->LoadCompleted(); }));
    doubleClickAt(centre(*e->puppetSelector()->cells().front()));
    ASSERT_TRUE(pumpUntil([&] { return e->passo() == 4 && e->puppet() && e->puppet()->visible(); }));

    const auto& bar = *e->btFaceEditBar();
    const QRectF onScreen = bar.getBounds(nullptr);
    const QRectF box(e->contGroup()->localToGlobal({0, 0}),
                     e->contGroup()->localToGlobal({e->boxWidth(), e->boxHeight()}));
    EXPECT_NEAR(bar.getBounds(e).width(), e->boxWidth() - 20, 0.5);
    EXPECT_TRUE(box.contains(onScreen));
    EXPECT_FALSE(onScreen.intersects(e->puppet()->btTesta()->getBounds(nullptr)));
    const auto right = bar.findDescendant(QStringLiteral("btMoveRight"));
    ASSERT_NE(right, nullptr);
    EXPECT_GE(right->getRect(nullptr).width(), 80) << "pixels";

    // The window shows the bar there, and a held arrow moves the face.
    const QImage before = screenshot(QStringLiteral("landscape-4-head"));
    ASSERT_FALSE(before.isNull());
    const QPoint tile =
        (centre(*right) + QPointF(origin)).toPoint() + QPoint(0, int(right->getRect(nullptr).height() / 3));
    EXPECT_GT(qBlue(before.pixel(tile)), qRed(before.pixel(tile)) + 60) << "no blue tile under the arrow";
    const QRectF faceWas = e->puppet()->btTesta()->getRect(nullptr);
    moveTo(centre(*right));
    xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    pump(20);
    xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_GT(e->puppet()->btTesta()->getRect(nullptr).left(), faceWas.left() + 3);
}

}  // namespace
