// The editor shows, saves and shares what the scene holds, and presses go to
// what it shows, tried as a user would on the running app (support/
// LiveEditor.h) through the window's input, at 768 x 1024 and 1536 x 2048:
// - items of the scene edited before never come back in the next scene's
//   frame, thumbnail or shared picture (a new scene, a sample opened);
// - a selected balloon's tail is dragged by its tip while an item lies
//   above the balloon;
// - a balloon whose tail was dragged shows one tail when its scene is opened
//   again;
// - a freshly added object over others offers "send backward" at once.
#include "Code/Core.h"
#include "Code/IOggettoScena.h"
#include "Code/Scena.h"
#include "Code/TastoManager.h"
#include "Components/BalloonCtrl.h"
#include "Components/MenuOggetto.h"
#include "Components/ObjectCtrl.h"
#include "harness/EditorActions.h"
#include "harness/EditorChecks.h"
#include "harness/LiveEditor.h"
#include "harness/PictureCompare.h"
#include "harness/ReferenceRender.h"
#include "platform/AppPaths.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using harness::EditorAction;
using Kind = EditorAction::Kind;
using M = Components::MenuOggetto;

struct Device {
    QSize screen;
    int density;
};
void PrintTo(const Device& d, std::ostream* os) { *os << d.screen.width() << "x" << d.screen.height(); }

const QString kPictures = QStringLiteral(VORLANI_TEST_OUTPUT_DIR "/editor-shows-the-scene");

class EditorShowsTheSceneTest : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        app = std::make_unique<harness::LiveEditor>(
            harness::LiveEditor::Options{GetParam().screen, GetParam().density, dir.path()});
        ASSERT_TRUE(app->started());
        actions = std::make_unique<harness::EditorActions>(*app);
    }
    void TearDown() override
    {
        actions.reset();
        app.reset();
    }

    Code::Scena& scena() const { return app->scena(); }
    EditorAction action(Kind kind, double u0 = 0, double u1 = 0, double u2 = 0, double u3 = 0)
    {
        EditorAction a;
        a.kind = kind;
        a.u = {u0, u1, u2, u3};
        return a;
    }
    bool perform(Kind kind, double u0 = 0, double u1 = 0, double u2 = 0, double u3 = 0)
    {
        return actions->perform(action(kind, u0, u1, u2, u3)).applied;
    }
    platform::DisplayObjectPtr item(int i) const { return scena().container()->children().at(i); }
    QString name() const
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return QString::fromLatin1(info->name()).replace(QLatin1Char('/'), QLatin1Char('-'));
    }
    ::testing::AssertionResult showsTheScene()
    {
        const auto r = harness::checkPresentedFrame(*app, kPictures, name());
        if (r.ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << r.what.toStdString();
    }
    // The picture the share menu saves and mails, as the scene should show.
    ::testing::AssertionResult sharesTheScene()
    {
        const auto shot = scena().getSnapShot();
        if (!shot) return ::testing::AssertionFailure() << "no snapshot";
        QImage onWhite(shot->size(), QImage::Format_RGB32), want(shot->size(), QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        want.fill(Qt::white);
        QPainter(&onWhite).drawImage(0, 0, shot->image());
        QPainter(&want).drawImage(0, 0, harness::reference::scene(scena()));
        const auto t = harness::frameTolerance(scena());
        const auto d = harness::comparePictures(onWhite, want, t);
        if (d.matches()) return ::testing::AssertionSuccess();
        harness::savePictures(kPictures, name() + QStringLiteral("-shared"), onWhite, want, t);
        return ::testing::AssertionFailure() << "the shared picture: " << d.describe().toStdString();
    }
    QString thumbnailFile() const
    {
        return platform::AppPaths::inStorage(QStringLiteral("scene/%1_icon.jpg").arg(app->scena().Guid()));
    }

    QTemporaryDir dir;
    std::unique_ptr<harness::LiveEditor> app;
    std::unique_ptr<harness::EditorActions> actions;
};

}  // namespace

TEST_P(EditorShowsTheSceneTest, ANewSceneShowsSavesAndSharesOnlyItsOwnItems)
{
    ASSERT_TRUE(perform(Kind::AddPuppet, 0.3));
    ASSERT_TRUE(perform(Kind::AddObject, 0.6));
    ASSERT_TRUE(perform(Kind::TapEmpty, 0.1, 0.2));  // both in the lower layer
    ASSERT_EQ(scena().container()->numChildren(), 2);
    ASSERT_TRUE(perform(Kind::NewPortrait, 0, 0, 0, 0.1));  // saved on the way ("Yes" if asked)
    ASSERT_EQ(scena().container()->numChildren(), 0);
    EXPECT_TRUE(showsTheScene());

    ASSERT_TRUE(perform(Kind::AddObject, 0.1));
    ASSERT_TRUE(perform(Kind::TapEmpty, 0.1, 0.2));
    ASSERT_EQ(scena().container()->numChildren(), 1);
    EXPECT_TRUE(showsTheScene());
    EXPECT_TRUE(sharesTheScene());

    // The gallery's save writes the thumbnail of this scene alone.
    const QImage wanted = harness::reference::thumbnail(scena());
    ASSERT_TRUE(perform(Kind::Save));
    const auto r = harness::checkThumbnailFile(thumbnailFile(), wanted, kPictures, name() + "-thumbnail");
    EXPECT_TRUE(r.ok) << r.what.toStdString();
}

TEST_P(EditorShowsTheSceneTest, ASampleOpenedAfterAnotherSceneShowsOnlyItsOwnItems)
{
    ASSERT_TRUE(perform(Kind::AddBalloon));
    ASSERT_TRUE(perform(Kind::EditOff, 0.1));  // Ok
    ASSERT_TRUE(perform(Kind::AddPuppet, 0.5));
    ASSERT_TRUE(perform(Kind::TapEmpty, 0.1, 0.2));
    // The castle sample (saved on the way: the scene edited before is kept).
    const QString castle = QStringLiteral("C47A1F92-8B5E-4D30-A6E9-C8125E9D4B82");
    ASSERT_TRUE(actions->openSavedScene(castle));
    ASSERT_GT(scena().container()->numChildren(), 0);
    EXPECT_TRUE(showsTheScene());
    EXPECT_TRUE(sharesTheScene());
}

TEST_P(EditorShowsTheSceneTest, ASelectedBalloonsTailIsDraggedWhileAnObjectLiesAboveIt)
{
    ASSERT_TRUE(perform(Kind::AddBalloon));
    ASSERT_TRUE(perform(Kind::EditOff, 0.1));
    ASSERT_TRUE(perform(Kind::AddObject, 0.2));
    ASSERT_EQ(scena().container()->numChildren(), 2);
    auto balloon = std::dynamic_pointer_cast<Components::BalloonCtrl>(item(0));
    const auto object = item(1);
    ASSERT_TRUE(balloon);
    // The object moves off the balloon; it stays above it.
    const auto onObject = actions->visiblePointOn(*object);
    ASSERT_TRUE(onObject);
    const double w = app->stage().stageWidth(), h = app->stage().stageHeight();
    app->drag(*onObject, {0.15 * w, 0.8 * h});
    ASSERT_TRUE(app->settle());
    const auto onBalloon = actions->visiblePointOn(*balloon);
    ASSERT_TRUE(onBalloon);
    app->click(*onBalloon);
    ASSERT_TRUE(app->settle());
    ASSERT_EQ(scena().selezione(), balloon);
    ASSERT_TRUE(scena().layerSopra()->visible()) << "the object is drawn through the upper layer";

    const QPointF tipBefore = balloon->puntoOrigine();
    const QPointF from = balloon->handle()->getBounds(nullptr).center();
    const QPointF by(0.08 * w, 0.05 * h);
    app->drag(from, from + by);
    ASSERT_TRUE(app->settle());
    const QPointF moved = balloon->localToGlobal(balloon->puntoOrigine()) - balloon->localToGlobal(tipBefore);
    EXPECT_NEAR(moved.x(), by.x(), 2) << "the tail tip follows the finger";
    EXPECT_NEAR(moved.y(), by.y(), 2);
    EXPECT_EQ(scena().container()->getChildIndex(object.get()), 1);
    EXPECT_TRUE(showsTheScene());
    const auto presses = harness::checkPresses(*app);
    EXPECT_TRUE(presses.ok) << presses.what.toStdString();
}

TEST_P(EditorShowsTheSceneTest, ABalloonWhoseTailWasDraggedShowsOneTailWhenItsSceneOpensAgain)
{
    ASSERT_TRUE(perform(Kind::AddBalloon));
    ASSERT_TRUE(perform(Kind::EditOff, 0.1));
    ASSERT_TRUE(perform(Kind::AddObject, 0.4));
    ASSERT_TRUE(perform(Kind::Save));  // saved, back in the editor
    const QString guid = scena().Guid();
    ASSERT_TRUE(actions->openSavedScene(guid));
    ASSERT_FALSE(scena().Modificato);

    auto balloon = std::dynamic_pointer_cast<Components::BalloonCtrl>(item(0));
    ASSERT_TRUE(balloon);
    const double w = app->stage().stageWidth();
    const QPointF from = balloon->handle()->getBounds(nullptr).center();
    app->drag(from, from + QPointF(-0.2 * w, 0.1 * w));  // selects the balloon and drags its tail
    ASSERT_TRUE(app->settle());
    EXPECT_FALSE(scena().Modificato) << "a tail drag does not ask to save";

    ASSERT_TRUE(actions->openSavedScene(guid));
    ASSERT_EQ(scena().container()->numChildren(), 2);
    EXPECT_TRUE(showsTheScene());
}

TEST_P(EditorShowsTheSceneTest, AFreshObjectOverOthersOffersSendBackwardAtOnce)
{
    ASSERT_TRUE(perform(Kind::AddObject, 0.3));
    ASSERT_TRUE(perform(Kind::AddObject, 0.7));  // placed at the middle too, over the first
    ASSERT_EQ(scena().container()->numChildren(), 2);
    ASSERT_EQ(scena().selezione(), item(1));
    ASSERT_TRUE(scena().HaOggettiSotto());
    const auto down = M::menu()->bottone(M::btMoveDown);
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->enabled());
    EXPECT_EQ(down->alpha(), 1);
    EXPECT_FALSE(M::menu()->bottone(M::btMoveUp)->enabled());
}

INSTANTIATE_TEST_SUITE_P(Tablets, EditorShowsTheSceneTest,
                         ::testing::Values(Device{{768, 1024}, 160}, Device{{1536, 2048}, 320}),
                         [](const ::testing::TestParamInfo<Device>& info) {
                             return std::to_string(info.param.screen.width()) + "x" +
                                    std::to_string(info.param.screen.height());
                         });
