// The puppet picker: what each way out hands back, the Delete rules and its
// question, the busy indicator and the scroll position of the last opening.
#include "Code/LibreriaTables.h"
#include "Components/PuppetCtrl.h"
#include "GridScreenTestEnv.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/text/TextField.h"

#include <QFile>

using views::PuppetSelectorView;

class PuppetSelectorViewTest : public GridScreenTestEnv {
protected:
    // Every built-in puppet of the catalogue's table, as the listing makes them.
    void fillBuiltIns()
    {
        // Counts on across the table's rows, so ordine equals the puppet's place among the
        // built-ins, whatever was pushed before them.
        int ordine = 0;
        for (const auto& row : Code::LibreriaTables::marionetteClasses())
            for (const QString& className : row.classes) {
                // Drops the seven characters of the "puppet_" prefix: "puppet_boy" becomes "boy".
                auto p = builtInPuppet(className.mid(7));
                p->ordine = ordine++;
                lib->puppets.push_back(p);
            }
    }
    // A custom puppet with its three files in storage "puppets".
    std::shared_ptr<Code::InfoPuppet> savedCustomPuppet()
    {
        auto p = customPuppet(QString());
        // The guid exists only once the record is made, so the thumbnail's name is set afterwards.
        p->fileMiniatura = p->guid + QStringLiteral("_icon.png");
        writeThumbnail(QStringLiteral("puppets/") + *p->fileMiniatura, FileKind::Picture);
        writeThumbnail(QStringLiteral("puppets/") + p->guid + QStringLiteral("_head.png"), FileKind::Picture);
        // Written so that a test can see whether the file is still there; its content is no
        // picture.
        writeThumbnail(QStringLiteral("puppets/") + p->guid + QStringLiteral(".xml"), FileKind::NotAPicture);
        return p;
    }
    static bool storageHas(const QString& relative) { return QFile::exists(platform::AppPaths::inStorage(relative)); }
    bool loaded(PuppetSelectorView* v)
    {
        // The grid sits inside puppetSelector here, so this picker needs its own wait instead of
        // one that asks the view itself.
        return runUntil(
            [&] { return v->puppetSelector().LoadCompleted() && v->puppetSelector().grid().loadsUnderWay() == 0; });
    }
    static QString boxText(const Components::MessageBox& box)
    {
        // Gives an empty text when the box has no such field, so a comparison fails instead of
        // reading through null.
        auto field = QN::UT::FindInnerControl<platform::TextField>(&box, QStringLiteral("testo"));
        return field ? field->text() : QString();
    }
};

TEST_F(PuppetSelectorViewTest, TheGridIsBuiltAfterThePushAndTheBusyIndicatorGoesAtLoadComplete)
{
    fillBuiltIns();
    // Pushed directly because open waits for the transition to end, and the next check must run
    // while it is still playing.
    ASSERT_TRUE(navigator->pushView(QStringLiteral("PuppetSelectorView"), {}, Code::Core::getJumpTransiction()));
    auto* view = dynamic_cast<PuppetSelectorView*>(navigator->activeView().get());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->puppetSelector().isBuilt()) << "nothing is built while the push plays";
    settle();
    EXPECT_TRUE(view->puppetSelector().isBuilt());
    EXPECT_EQ(view->puppetSelector().cells().size(), 56u);
    // Checked before loaded runs more frames, while thumbnails are still outstanding.
    EXPECT_TRUE(view->busyIndicator().visible());
    ASSERT_TRUE(loaded(view));
    EXPECT_FALSE(view->busyIndicator().visible());
    // 180 x 1.3176 is about 237.2, and 731 / 237.2 is about 3.08, hence three columns.
    EXPECT_EQ(view->puppetSelector().colonne(), 3);  // 731 units / (180 x 1.3176)
}

TEST_F(PuppetSelectorViewTest, SelectReturnsTheSelectedPuppetAndDoesNothingWithoutOne)
{
    fillBuiltIns();
    auto* view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    ASSERT_TRUE(view);
    click(*view->btSelect());
    EXPECT_FALSE(onHome()) << "nothing selected: the picker stays";

    const auto cells = view->puppetSelector().cells();
    // Cells follow the order of lib->puppets, so cell 4 must hand back record 4.
    click(*cells[4]);
    click(*view->btSelect());
    const auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->object<Code::InfoPuppet>(QStringLiteral("infoPuppet")), lib->puppets[4]);
    EXPECT_EQ(r->size(), 1);
}

TEST_F(PuppetSelectorViewTest, ADoubleTapChoosesThatPuppet)
{
    fillBuiltIns();
    auto* view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    const auto cells = view->puppetSelector().cells();
    click(*cells[0]);
    // The pause keeps this single tap from pairing with the first tap of the double tap. Cell 0
    // stays selected meanwhile, so the result shows that the double tap chooses its own cell and
    // not the earlier selection.
    rt().advanceTime(1000);
    doubleTap(centreOf(*cells[2]));
    const auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->object<Code::InfoPuppet>(QStringLiteral("infoPuppet")), lib->puppets[2]);
}

TEST_F(PuppetSelectorViewTest, NewPuppetCloseAndTheBackKeyLeaveWithTheirResults)
{
    auto* view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    click(*view->btNewPuppet());
    auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->flag(QStringLiteral("createNewPuppet")));

    // Each open clears the recorded returns, so the createNewPuppet result cannot leak into the
    // checks that follow.
    view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    click(*view->btClose());
    EXPECT_FALSE(returned());

    open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    EXPECT_TRUE(injector->backKey()) << "the picker takes the back key (its default prevented)";
    EXPECT_FALSE(returned());
}

TEST_F(PuppetSelectorViewTest, DeleteIsInactiveForABuiltInPuppetAndAsksNothing)
{
    // Pushed before the built-ins, which makes the custom puppet cell 0 and the first built-in
    // cell 1.
    lib->puppets.push_back(savedCustomPuppet());
    fillBuiltIns();
    auto* view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    EXPECT_FALSE(view->btDelete()->enabled());
    EXPECT_DOUBLE_EQ(view->btDelete()->alpha(), PuppetSelectorView::kInactiveAlpha);

    const auto cells = view->puppetSelector().cells();
    click(*cells[1]);  // a built-in puppet
    EXPECT_FALSE(view->DeleteAttivo());
    // Called directly as well as through the button, because a disabled button alone would not
    // show that Delete itself refuses a built-in puppet.
    view->Delete();
    click(*view->btDelete());
    // Gives a box the frame it would need to appear, so that finding none means something.
    rt().advanceFrames(1);
    EXPECT_FALSE(openBox());

    click(*cells[0]);  // the custom one
    EXPECT_TRUE(view->DeleteAttivo());
    EXPECT_TRUE(view->btDelete()->enabled());
    EXPECT_DOUBLE_EQ(view->btDelete()->alpha(), 1);
}

TEST_F(PuppetSelectorViewTest, ConfirmedDeleteRemovesTheFilesTheRecordAndTheCellAndNoKeepsThem)
{
    // The test keeps its own reference, so the guid and the pointer can still be compared after
    // the catalogue drops the record.
    auto custom = savedCustomPuppet();
    lib->puppets.push_back(custom);
    fillBuiltIns();
    auto* view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    auto cells = view->puppetSelector().cells();
    click(*cells[0]);

    click(*view->btDelete());
    rt().advanceFrames(1);
    auto box = openBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(boxText(*box),
              QN::ML::Msg(125, QStringLiteral("Confermi la cancellazione della marionetta selezionata?")));
    // Buttons count from 1 here and in answer, which subtracts 1 for the box: 1 confirms and 2 is
    // No, the default.
    EXPECT_EQ(box->defaultButton(), 2);
    answer(2);
    // Checked before the second attempt, since the files must survive the first question for the
    // later removal to prove anything.
    EXPECT_TRUE(storageHas(QStringLiteral("puppets/") + custom->guid + QStringLiteral(".xml")));
    EXPECT_EQ(view->puppetSelector().Selezione(), cells[0].get()) << "No keeps the selection";

    click(*view->btDelete());
    answer(1);
    for (const QString& suffix : {QStringLiteral(".xml"), QStringLiteral("_icon.png"), QStringLiteral("_head.png")})
        EXPECT_FALSE(storageHas(QStringLiteral("puppets/") + custom->guid + suffix)) << suffix.toStdString();
    // Compares shared pointers, so it looks for this very record and not for one with equal
    // fields.
    EXPECT_EQ(std::count(lib->puppets.begin(), lib->puppets.end(), custom), 0);
    EXPECT_EQ(view->puppetSelector().Selezione(), nullptr);
    EXPECT_FALSE(view->DeleteAttivo());
    // There were 57 cells, the custom one and 56 built-ins, so just one has gone.
    EXPECT_EQ(view->puppetSelector().cells().size(), 56u);

    click(*view->btClose());
    settle();
    // Cells are cached between openings; a fresh opening shows that the deleted puppet's cell does
    // not come back from there.
    view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    for (const auto& c : view->puppetSelector().cells()) EXPECT_NE(c->infoPuppet(), custom);
}

TEST_F(PuppetSelectorViewTest, TheScrollPositionComesBackOnceAtTheFirstLoadComplete)
{
    fillBuiltIns();
    auto* view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    ASSERT_TRUE(loaded(view));
    view->scrollerBox().setScrollPosition(700);
    click(*view->btClose());
    settle();
    EXPECT_DOUBLE_EQ(PuppetSelectorView::oldScrollPosition, 700);

    // Left again before the grid reported: the position stays for the next opening.
    view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    // The view still stands at 0 while 700 waits to be restored. Leaving now must not save that 0
    // over the waiting value, which the check after the close confirms.
    EXPECT_DOUBLE_EQ(view->scrollerBox().scrollPosition(), 0) << "nothing before the grid reports";
    click(*view->btClose());
    settle();
    EXPECT_DOUBLE_EQ(PuppetSelectorView::oldScrollPosition, 700);

    view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    rt().advanceFrames(1);  // every cell came from the cache: the first step reports at once
    EXPECT_DOUBLE_EQ(view->scrollerBox().scrollPosition(), 700);
    EXPECT_DOUBLE_EQ(PuppetSelectorView::oldScrollPosition, 0) << "used up once restored";
}

TEST_F(PuppetSelectorViewTest, PushingAndPoppingQuicklyLosesNoCell)
{
    fillBuiltIns();
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(navigator->pushView(QStringLiteral("PuppetSelectorView"), {}, Code::Core::getJumpTransiction()));
        // The refused pop must leave the push running, so settle below still ends on the picker.
        EXPECT_FALSE(navigator->popView()) << "refused while the push plays";
        settle();
        // The rounds run 0, 1 and 2 frames before leaving, so each one interrupts the loading at a
        // different point.
        rt().advanceFrames(round);  // leave at once, or while the first loads run
        ASSERT_TRUE(navigator->popView(Code::Core::getReturnTransiction()));
        settle();
    }
    // One cached cell for each of the 56 built-ins after three openings: a lost cell would lower
    // the count and a duplicate would raise it.
    EXPECT_EQ(Components::IconPuppet::cacheIcone().size(), 56u);
    auto* view = open<PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
    ASSERT_TRUE(loaded(view));
    // Loads cut short by the earlier pops must have been taken up again, or a cell here would not
    // be Loaded.
    for (const auto& c : view->puppetSelector().cells())
        EXPECT_EQ(c->thumbnail(), Components::IconCell::Thumbnail::Loaded);
}
