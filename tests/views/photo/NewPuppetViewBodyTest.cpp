// The custom-puppet editor's body, head, try and save steps: a body chosen
// in the grid makes a hidden test puppet wearing the face, shown at 80 % of
// the box once loaded; the record is made once and reused, and a face cut
// anew is worn as on a fresh record; the head bar
// repeats by the editor's rule and stops at the puppet's limits; the try
// step poses the puppet and Back restores the saved pose; the save writes
// the three puppet files with the icon in the tried pose, puts the record
// first, and a failing save leaves the editor as it was.
#include "PhotoScreensTestEnv.h"

#include "Code/TastoManager.h"
#include "Code/VLEvent.h"
#include "Components/FaceMask.h"
#include "Components/MessageBox.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "QN/Util/UT.h"
#include "harness/GlobalStateReset.h"
#include "harness/GridCellReference.h"
#include "platform/clips/Clip.h"
#include "platform/widgets/Scroller.h"
#include "rigs/PuppetClip.h"
#include "views/grids/PuppetSelectorView.h"
#include "views/photo/NewPuppetAccessories.h"

#include <QFile>
#include <QSaveFile>

namespace {

class NewPuppetViewBodyTest : public PhotoScreensTestEnv {
protected:
    void SetUp() override
    {
        PhotoScreensTestEnv::SetUp();
        lib().puppets.push_back(body(QStringLiteral("adamo")));
        lib().puppets.push_back(body(QStringLiteral("baby")));
    }
    void TearDown() override
    {
        harness::resetFileCommitStep();
        PhotoScreensTestEnv::TearDown();
    }
    static Code::Libreria& lib() { return *Code::Core::libreria(); }

    // The editor on step 3 with the grid built.
    views::NewPuppetView* atBodyStep()
    {
        auto* e = openEditor(photo({600, 800}));
        e->Next();
        e->Next();
        EXPECT_TRUE(runUntil([&] { return e->puppetSelector()->LoadCompleted(); }));
        return e;
    }
    // Chooses body `i` of the grid as a user does: select, then Next.
    void choose(views::NewPuppetView& e, int i)
    {
        e.puppetSelector()->Seleziona(e.puppetSelector()->cells().at(i).get());
        e.Next();
        ASSERT_TRUE(runUntil([&] { return e.puppet() && e.puppet()->visible(); }));
    }
    // Holds the head bar's button for `frames` frames after the press.
    void holdHeadButton(views::NewPuppetView& e, const QString& name, int frames)
    {
        const QPointF c = e.btFaceEditBar()->findDescendant(name)->getRect(nullptr).center();
        injector->press(c);
        rt().advanceFrames(frames);
        injector->release(c);
    }
};

TEST_F(NewPuppetViewBodyTest, ADoubleClickOnABodyMakesAHiddenTestPuppetShownAt80PercentOfTheBox)
{
    auto* e = atBodyStep();
    const auto cell = e->puppetSelector()->cells().at(1);
    e->puppetSelector()->Seleziona(cell.get());
    EXPECT_EQ(e->passo(), 3);
    // The grid's choice (a double tap on the cell) goes on at once.
    Code::VLEvent chosen(Code::VLEvent::ITEM_SELECTED);
    e->puppetSelector()->dispatchEvent(chosen);
    ASSERT_EQ(e->passo(), 4);
    ASSERT_NE(e->puppet(), nullptr);
    EXPECT_FALSE(e->puppet()->visible());
    EXPECT_TRUE(e->puppet()->MarionettaInTest);
    EXPECT_EQ(e->puppet()->parent(), e->resultCont().get());
    EXPECT_EQ(*e->infoPuppet()->className, QStringLiteral("puppet_baby"));
    EXPECT_TRUE(e->infoPuppet()->custom());
    ASSERT_TRUE(runUntil([&] { return e->puppet()->visible(); }));
    // Wearing the cut face, fitted to 80 % of the box and centred in it.
    ASSERT_NE(e->puppet()->btTesta(), nullptr);
    EXPECT_EQ(e->infoPuppet()->TestaBitmapData.size(), QSize(e->faceBitmap()->width(), e->faceBitmap()->height()));
    const QRectF r = e->puppet()->getBounds(e->resultCont().get());
    EXPECT_NEAR(std::max(r.width() / e->boxWidth(), r.height() / e->boxHeight()), 0.8, 0.01);
    EXPECT_NEAR(r.center().x(), e->boxWidth() / 2, 1.5);
    EXPECT_NEAR(r.center().y(), e->boxHeight() / 2, 1.5);
    EXPECT_TRUE(e->btFaceEditBar()->visible());
}

TEST_F(NewPuppetViewBodyTest, AnotherBodyReusesTheRecordAndKeepsTheHeadAdjustment)
{
    auto* e = atBodyStep();
    choose(*e, 0);
    const auto record = e->infoPuppet();
    e->puppet()->EditTesta(7, -3, 0.2);
    e->Back();
    EXPECT_EQ(e->passo(), 3);
    EXPECT_FALSE(e->resultCont()->visible());
    std::weak_ptr<Components::PuppetCtrl> first = e->puppet();
    choose(*e, 1);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(e->infoPuppet(), record);
    EXPECT_EQ(*record->className, QStringLiteral("puppet_baby"));
    EXPECT_DOUBLE_EQ(record->testaShiftX, 7);
    EXPECT_DOUBLE_EQ(record->testaShiftY, -3);
    EXPECT_NEAR(record->testaScale, 1.2, 1e-9);
    EXPECT_EQ(e->resultCont()->numChildren(), 1);
}

// Back to the outline after a bake and its undo (which fix the face's
// placement in the record), and a face of another shape cut: the next body
// wears the new face as a fresh record of that body would, not where the
// earlier face was put, and the record no longer says it has a fixed place.
TEST_F(NewPuppetViewBodyTest, AFaceCutAnewDropsThePlacementFixedForTheEarlierFace)
{
    struct Case {
        const char* name;
        bool collapsed;  // the first outline dragged into a point (a 1 x 1 face), else made wide
    };
    for (const Case c : {Case{"a wide outline first", false}, Case{"an outline dragged into a point first", true}}) {
        SCOPED_TRACE(c.name);
        startScreen({480, 800}, 240);
        lib().puppets.push_back(body(QStringLiteral("adamo")));
        auto* e = openEditor(photo({600, 800}));
        auto& m = *e->faceMask();
        std::array<QPointF, Components::FaceMask::kPunti> outline;
        for (int i = 0; i < Components::FaceMask::kPunti; ++i) outline[std::size_t(i)] = m.punto(i);
        e->Next();
        for (int i = 0; i < Components::FaceMask::kPunti; ++i) {
            const QPointF wide = outline[std::size_t(i)] + QPointF(i >= 2 && i <= 4    ? 60
                                                                   : i >= 8 && i <= 10 ? -60
                                                                                       : 0,
                                                                   0);
            m.setPunto(i, c.collapsed ? outline[0] : wide);
        }
        e->Next();
        ASSERT_TRUE(runUntil([&] { return e->puppetSelector()->LoadCompleted(); }));
        choose(*e, 0);
        e->Next();
        ASSERT_NE(e->accessories()->addAccessory(0), nullptr);
        e->Next();  // baked: the placement is fixed
        ASSERT_EQ(e->passo(), 6);
        e->Back();  // the undo keeps it fixed
        ASSERT_TRUE(e->infoPuppet()->testaBtSetPosition);
        for (int i = 0; i < 3; ++i) e->Back();
        ASSERT_EQ(e->passo(), 2);
        for (int i = 0; i < Components::FaceMask::kPunti; ++i) m.setPunto(i, outline[std::size_t(i)]);
        e->Next();
        const auto record = e->infoPuppet();
        EXPECT_FALSE(record->testaBtSetPosition);
        EXPECT_EQ(record->testaBtPosX, 0);
        EXPECT_EQ(record->testaBtPosY, 0);
        EXPECT_EQ(record->testaBtScale, 1);
        choose(*e, 0);

        auto fresh = std::make_shared<Code::InfoPuppet>();
        fresh->setCustom(true);
        fresh->className = record->className;
        fresh->TestaBitmapData = e->faceBitmap()->toImage();
        Components::PuppetCtrl reference(fresh);
        reference.loadPuppet();
        ASSERT_NE(reference.btTesta(), nullptr);
        const auto& worn = *e->puppet()->btTesta();
        EXPECT_NEAR(worn.x(), reference.btTesta()->x(), 1e-6);
        EXPECT_NEAR(worn.y(), reference.btTesta()->y(), 1e-6);
        EXPECT_NEAR(worn.scaleX(), reference.btTesta()->scaleX(), 1e-9);
        // So the puppet keeps its build: the face no larger on it than a fresh one.
        const QRectF face = worn.getRect(e->puppet().get());
        const QRectF whole = e->puppet()->getRect(e->puppet().get());
        const QRectF expected = reference.btTesta()->getRect(&reference);
        EXPECT_NEAR(face.height() / whole.height(), expected.height() / reference.getRect(&reference).height(), 0.01);
    }
}

TEST_F(NewPuppetViewBodyTest, TheHeadBarRepeatsByTheEditorRuleAndStopsAtThePuppetsLimits)
{
    auto* e = atBodyStep();
    choose(*e, 0);
    holdHeadButton(*e, QStringLiteral("btMoveRight"), 15);
    // One step on the press, ten idle frames, then one a frame.
    EXPECT_DOUBLE_EQ(e->infoPuppet()->testaShiftX, 6);
    holdHeadButton(*e, QStringLiteral("btMoveLeft"), 200);
    EXPECT_DOUBLE_EQ(e->infoPuppet()->testaShiftX, -50);
    holdHeadButton(*e, QStringLiteral("btZoomIn"), 400);
    EXPECT_DOUBLE_EQ(e->infoPuppet()->testaScale, 3);
    // Leaving the step ends a hold.
    const QPointF c = e->btFaceEditBar()->findDescendant(QStringLiteral("btMoveDown"))->getRect(nullptr).center();
    injector->press(c);
    e->Next();
    rt().advanceFrames(30);
    injector->release(c);
    EXPECT_DOUBLE_EQ(e->infoPuppet()->testaShiftY, 1);
}

TEST_F(NewPuppetViewBodyTest, BackAndNextDuringAHoldEndItAndTheNewPuppetTakesNoStep)
{
    auto* e = atBodyStep();
    choose(*e, 0);
    const QPointF c = e->btFaceEditBar()->findDescendant(QStringLiteral("btMoveRight"))->getRect(nullptr).center();
    injector->press(c);
    EXPECT_TRUE(e->faceEditRepeat().isHeld());
    e->Back();
    e->Next();  // the same body again: a new test puppet
    rt().advanceFrames(30);
    injector->release(c);
    EXPECT_FALSE(e->faceEditRepeat().isHeld());
    EXPECT_DOUBLE_EQ(e->infoPuppet()->testaShiftX, 1);
    ASSERT_TRUE(runUntil([&] { return e->puppet()->visible(); }));
    EXPECT_EQ(e->resultCont()->numChildren(), 1);
}

TEST_F(NewPuppetViewBodyTest, TheTryStepPosesThePuppetAndBackRestoresTheSavedPose)
{
    auto* e = atBodyStep();
    choose(*e, 0);
    e->Next();
    e->Next();
    ASSERT_EQ(e->passo(), 6);
    EXPECT_TRUE(e->puppet()->TrasformazioneAttiva());
    ASSERT_TRUE(e->savedPuppetPosition().has_value());
    const std::vector<double> rest = *e->savedPuppetPosition();
    std::vector<double> posed = rest;
    posed[posed.size() - 2] += 40;  // the last joint, a hand or foot, moved
    e->puppet()->SetPuppetPosition(posed);
    ASSERT_NE(e->puppet()->GetPuppetPosition(), rest);
    e->Back();
    EXPECT_EQ(e->passo(), 5);
    EXPECT_FALSE(e->puppet()->TrasformazioneAttiva());
    EXPECT_FALSE(e->savedPuppetPosition().has_value());
    const auto back = e->puppet()->GetPuppetPosition();
    ASSERT_EQ(back.size(), rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_NEAR(back[i], rest[i], 0.5) << i;
}

TEST_F(NewPuppetViewBodyTest, TheSaveWritesThePuppetFilesPutsItFirstAndReturnsItsRecord)
{
    auto* e = atBodyStep();
    choose(*e, 0);
    e->Next();
    e->Next();
    const auto aspect = [](QRectF r) { return r.width() / r.height(); };
    const auto& clip = *e->puppet()->rigClip();
    const double restAspect = aspect(clip.getBounds(&clip));
    auto posed = e->puppet()->GetPuppetPosition();
    posed[posed.size() - 2] += 60;
    e->puppet()->SetPuppetPosition(posed);
    const double posedAspect = aspect(clip.getBounds(&clip));
    ASSERT_GT(std::abs(posedAspect - restAspect), 0.05);
    const auto record = e->infoPuppet();
    click(*e->btOk());
    settle();
    ASSERT_TRUE(HubScreen::lastReturned.has_value());
    EXPECT_EQ(HubScreen::lastReturned->object<Code::InfoPuppet>(QStringLiteral("infoPuppet")), record);
    EXPECT_FALSE(HubScreen::lastReturned->has(QStringLiteral("screenHoriz")));
    EXPECT_TRUE(record->TestaBitmapData.isNull());
    EXPECT_FALSE(record->guid.isEmpty());
    const QString dir = platform::AppPaths::inStorage(QStringLiteral("puppets")) + QStringLiteral("/");
    for (const QString& suffix : {QStringLiteral(".xml"), QStringLiteral("_head.png"), QStringLiteral("_icon.png")})
        EXPECT_TRUE(QFile::exists(dir + record->guid + suffix)) << suffix.toStdString();
    EXPECT_EQ(record->TestaFile, record->guid + QStringLiteral("_head.png"));
    EXPECT_EQ(lib().puppets.front(), record);
    // The icon shows the tried pose, not the rest pose.
    const QImage icon(dir + record->fileMiniatura.value_or(QString()));
    ASSERT_FALSE(icon.isNull());
    EXPECT_NEAR(double(icon.width()) / icon.height(), posedAspect, 0.03);
}

TEST_F(NewPuppetViewBodyTest, ASaveThatCannotWriteShowsAMessageAndLeavesTheEditorAndNoFiles)
{
    auto* e = atBodyStep();
    choose(*e, 0);
    e->Next();
    e->Next();
    const auto record = e->infoPuppet();
    const std::size_t listed = lib().puppets.size();
    // The disk fills after the head picture: the icon's write fails.
    int commits = 0;
    harness::setFileCommitStep([&commits](QSaveFile& f) {
        if (++commits == 2) {
            f.cancelWriting();
            return false;
        }
        return f.commit();
    });
    click(*e->btOk());
    rt().advanceFrames(2);
    EXPECT_EQ(e, editor());
    EXPECT_EQ(e->passo(), 6);
    EXPECT_EQ(Components::MessageBox::istanzeAttive(), 1);
    EXPECT_FALSE(record->TestaBitmapData.isNull());
    EXPECT_EQ(lib().puppets.size(), listed);
    EXPECT_TRUE(QDir(platform::AppPaths::inStorage(QStringLiteral("puppets"))).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(e->returnedObject().has(QStringLiteral("infoPuppet")));

    // The disk has room again: OK saves.
    harness::resetFileCommitStep();
    stage->backKey();  // closes the box
    rt().advanceFrames(2);
    ASSERT_EQ(Components::MessageBox::istanzeAttive(), 0);
    click(*e->btOk());
    settle();
    ASSERT_TRUE(HubScreen::lastReturned.has_value());
    EXPECT_EQ(HubScreen::lastReturned->object<Code::InfoPuppet>(QStringLiteral("infoPuppet")), record);
    EXPECT_EQ(QDir(platform::AppPaths::inStorage(QStringLiteral("puppets"))).entryList(QDir::Files).size(), 3);
}

TEST_F(NewPuppetViewBodyTest, CancellingAfterABodyWasChosenSavesNothing)
{
    auto* e = atBodyStep();
    choose(*e, 0);
    for (int i = 0; i < 4; ++i) e->Back();
    settle();
    ASSERT_TRUE(HubScreen::lastReturned.has_value());
    EXPECT_FALSE(HubScreen::lastReturned->has(QStringLiteral("infoPuppet")));
    EXPECT_TRUE(QDir(platform::AppPaths::inStorage(QStringLiteral("puppets"))).entryList(QDir::Files).isEmpty());
}

TEST_F(NewPuppetViewBodyTest, TheBodyGridAndThePuppetPickerEachShowPicturesDecodedForTheirOwnCells)
{
    // The two hosts share the puppet cells' cache, with cells of two sizes.
    navigator->registry().add<views::PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    const auto openPicker = [&] {
        EXPECT_TRUE(navigator->pushView(QStringLiteral("PuppetSelectorView"), {}, Code::Core::getJumpTransiction()));
        settle();
        auto* picker = dynamic_cast<views::PuppetSelectorView*>(navigator->activeView().get());
        if (!picker) return 0.0;
        const auto& grid = picker->puppetSelector().grid();
        EXPECT_TRUE(runUntil([&] { return grid.LoadComplete() && grid.loadsUnderWay() == 0; }));
        const auto check = harness::checkShownCells(grid, picker->scrollerBox(), *stage);
        EXPECT_EQ(check.shownCells, 2);
        EXPECT_EQ(check.failures.toStdString(), "");
        const double width = grid.geometry().cell.width();
        injector->backKey();
        settle();
        return width;
    };
    const double pickerCell = openPicker();

    auto* e = atBodyStep();
    const auto& grid = e->puppetSelector()->grid();
    ASSERT_TRUE(runUntil([&] { return grid.loadsUnderWay() == 0; }));
    EXPECT_NE(grid.geometry().cell.width(), pickerCell) << "the body step's cells have a size of their own";
    const auto* scroller = QN::UT::FindOuterControl<platform::Scroller>(e->puppetSelector().get());
    ASSERT_TRUE(scroller);
    const auto check = harness::checkShownCells(grid, *scroller, *stage);
    EXPECT_EQ(check.shownCells, 2);
    EXPECT_EQ(check.failures.toStdString(), "");
    for (int i = 0; i < 3; ++i) e->Back();
    settle();
    ASSERT_FALSE(editor());

    openPicker();
}

}  // namespace
