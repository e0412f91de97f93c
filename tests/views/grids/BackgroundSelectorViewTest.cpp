// The background picker: built after the push, in the catalogue's order;
// what each way out hands back; Delete only for an own photo, asking first,
// then both files, the record and the cell gone; thumbnails that cannot be
// read (a missing built-in picture, an own photo deleted behind the app's
// back) leave their cell empty and choosable; the scroll position of the
// last opening comes back once.
#include "Components/MessageBox.h"
#include "PickerScreensTestEnv.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/text/TextField.h"

#include <QFile>

using views::BackgroundSelectorView;

// Drives the picker by itself: a test fills `lib->backgrounds`, opens the picker, clicks cells and
// buttons, and reads what came back through returned(). The catalogue has to be filled before the
// opening, because the cells are made from it in its order. Thumbnails arrive afterwards, frame by
// frame, and loaded() waits for them. Deleting goes through a message box that answer() closes,
// and changes the catalogue, the storage and the grid together. A static scroll position links one
// opening with the next.
class BackgroundSelectorViewTest : public PickerScreensTestEnv {
protected:
    // Returns a borrowed pointer to the view now open. After the picker has closed it must be
    // fetched again, as the tests that open it twice do.
    BackgroundSelectorView* openPicker()
    {
        return open<BackgroundSelectorView>(QStringLiteral("BackgroundSelectorView"));
    }
    static QString boxText(const Components::MessageBox& box)
    {
        auto field = QN::UT::FindInnerControl<platform::TextField>(&box, QStringLiteral("testo"));
        // A box without that field gives an empty string, so a comparison fails instead of the
        // test crashing.
        return field ? field->text() : QString();
    }
};

TEST_F(BackgroundSelectorViewTest, TheGridIsBuiltAfterThePushInTheCataloguesOrder)
{
    lib->backgrounds.push_back(ownPhoto(1700000000000));
    fillBuiltInBackgrounds();
    // Pushed directly, without openPicker(), so that the view can be looked at before the
    // transition has ended.
    ASSERT_TRUE(navigator->pushView(QStringLiteral("BackgroundSelectorView"), {}, Code::Core::getJumpTransiction()));
    auto* view = dynamic_cast<BackgroundSelectorView*>(navigator->activeView().get());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->grid().isBuilt()) << "nothing is built while the push plays";
    settle();
    const auto cells = view->cells();
    ASSERT_EQ(cells.size(), lib->backgrounds.size());
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->infoBackground(), lib->backgrounds[i]);
    // 731 units across at an icon scale of 1.3176: 731 / (160 x 1.3176) = 3.47.
    EXPECT_EQ(view->grid().colonne(), 3);
    // Each column loses 10 units to the gap: at 731 units, 731 / 3 - 10 = 233.67, and the cell is
    // square.
    EXPECT_DOUBLE_EQ(cells[0]->layoutWidth(), view->backgroundCont().layoutWidth() / 3 - 10);
    EXPECT_DOUBLE_EQ(cells[0]->layoutHeight(), cells[0]->layoutWidth());
    // Must be read before loaded(), which runs the frames that finish the loading and hide the
    // indicator.
    EXPECT_TRUE(view->busyIndicator().visible());
    ASSERT_TRUE(loaded(view));
    EXPECT_FALSE(view->busyIndicator().visible());
    for (const auto& c : cells) EXPECT_EQ(c->thumbnail(), Components::IconCell::Thumbnail::Loaded);
}

TEST_F(BackgroundSelectorViewTest, SelectReturnsTheSelectedBackgroundAndDoesNothingWithoutOne)
{
    fillBuiltInBackgrounds();
    auto* view = openPicker();
    click(*view->btSelect());
    EXPECT_FALSE(onHome()) << "nothing selected: the picker stays";

    const auto cells = view->cells();
    click(*cells[3]);
    EXPECT_TRUE(cells[3]->Selezionato());
    EXPECT_EQ(view->Selezione(), cells[3].get());
    click(*cells[5]);
    // Only one cell is selected at a time: choosing the sixth releases the fourth.
    EXPECT_FALSE(cells[3]->Selezionato());
    click(*view->btSelect());
    const auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->object<Code::InfoBackground>(QStringLiteral("infoBackground")), lib->backgrounds[5]);
    // The record is the one entry in the result, so the caller cannot mistake it for a request for
    // a new photo.
    EXPECT_EQ(r->size(), 1);
}

TEST_F(BackgroundSelectorViewTest, ADoubleTapChoosesThatCellEvenWithAnotherSelected)
{
    fillBuiltInBackgrounds();
    auto* view = openPicker();
    const auto cells = view->cells();
    click(*cells[0]);
    // Lets the double-tap time run out, so that the click on the first cell cannot pair with the
    // taps that follow.
    rt().advanceTime(1000);
    doubleTap(centreOf(*cells[6]));
    const auto r = returned();
    ASSERT_TRUE(r);
    // The record of the cell tapped twice, not of cell 0, which was selected before.
    EXPECT_EQ(r->object<Code::InfoBackground>(QStringLiteral("infoBackground")), lib->backgrounds[6]);
}

TEST_F(BackgroundSelectorViewTest, NewPhotoCloseAndTheBackKeyLeaveWithTheirResults)
{
    // The catalogue is empty here: none of these ways out needs a cell or a selection.
    auto* view = openPicker();
    click(*view->btNew());
    auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->flag(QStringLiteral("createNewBackground")));
    EXPECT_EQ(r->size(), 1);

    view = openPicker();
    click(*view->btClose());
    // No result at all, unlike New, so closing can be told from a choice.
    EXPECT_FALSE(returned());

    openPicker();
    EXPECT_TRUE(injector->backKey()) << "the picker takes the back key (its default prevented)";
    EXPECT_FALSE(returned());
}

TEST_F(BackgroundSelectorViewTest, DeleteIsInactiveForABuiltInPictureAndAsksNothing)
{
    // The own photo takes index 0 and the built-in pictures follow, so cells[2] is built in and
    // cells[0] is not.
    lib->backgrounds.push_back(ownPhoto(1700000000000));
    fillBuiltInBackgrounds();
    auto* view = openPicker();
    EXPECT_FALSE(view->btDelete()->enabled());
    const auto cells = view->cells();
    click(*cells[2]);
    EXPECT_FALSE(view->DeleteAttivo());
    EXPECT_DOUBLE_EQ(view->btDelete()->alpha(), BackgroundSelectorView::kInactiveAlpha);
    // Called directly, past the disabled button, to show that the method itself refuses a built-in
    // picture.
    view->Delete();
    rt().advanceFrames(1);
    EXPECT_FALSE(openBox());

    click(*cells[0]);
    EXPECT_TRUE(view->DeleteAttivo());
    EXPECT_TRUE(view->btDelete()->enabled());
    EXPECT_DOUBLE_EQ(view->btDelete()->alpha(), 1);
}

TEST_F(BackgroundSelectorViewTest, ConfirmedDeleteRemovesBothFilesTheRecordAndTheCellAndNoKeepsThem)
{
    const auto older = ownPhoto(1600000000000);
    const auto photo = ownPhoto(1700000000000);
    lib->backgrounds = {photo, older};
    fillBuiltInBackgrounds();
    auto* view = openPicker();
    ASSERT_TRUE(loaded(view));
    // A copy of the list: its shared pointers keep the deleted cell alive and the old order at
    // hand for the comparisons below.
    auto cells = view->cells();
    click(*cells[0]);

    click(*view->btDelete());
    rt().advanceFrames(1);
    auto box = openBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(boxText(*box), QN::ML::Msg(63, QStringLiteral("Confermi la cancellazione della foto selezionata?")));
    EXPECT_EQ(box->icona(), Components::MessageBox::iconClassFor(Components::MessageBox::TIPO_DELETE));
    EXPECT_EQ(box->defaultButton(), 2);
    // Answers count from 1 here: 2 is No, also the default button, and 1 is Yes.
    answer(2);
    EXPECT_TRUE(inStorage(photo->file));
    EXPECT_EQ(view->Selezione(), cells[0].get()) << "No keeps the selection";

    click(*view->btDelete());
    answer(1);
    EXPECT_FALSE(inStorage(photo->file));
    EXPECT_FALSE(inStorage(photo->fileMiniatura));
    EXPECT_TRUE(inStorage(older->file)) << "only that photo's files";
    EXPECT_EQ(std::count(lib->backgrounds.begin(), lib->backgrounds.end(), photo), 0);
    // The selected cell is gone, so the selection must be cleared with it; Delete then has nothing
    // to act on and goes inactive.
    EXPECT_EQ(view->Selezione(), nullptr);
    EXPECT_FALSE(view->DeleteAttivo());
    EXPECT_FALSE(view->btDelete()->enabled());
    ASSERT_EQ(view->cells().size(), cells.size() - 1);
    EXPECT_EQ(view->cells()[0], cells[1]) << "the others slide back";
    // The list closes up at once, but the cells take some frames to slide, so the position is
    // waited for.
    runUntil([&] { return view->cells()[0]->x() == 0 && view->cells()[0]->y() == 0; });
    EXPECT_DOUBLE_EQ(view->cells()[0]->x(), 0);

    click(*view->btClose());
    settle();
    // A second opening builds the grid again from the catalogue, which shows that the photo does
    // not come back.
    view = openPicker();
    for (const auto& c : view->cells()) EXPECT_NE(c->infoBackground(), photo);
}

TEST_F(BackgroundSelectorViewTest, AnOwnPhotoDeletedBehindTheAppsBackIsShownEmptyAndDeletesWithoutError)
{
    // With false, the record is made without its files, as if they had been removed from storage.
    const auto gone = ownPhoto(1700000000000, false);
    lib->backgrounds.push_back(gone);
    fillBuiltInBackgrounds();
    // A built-in picture whose thumbnail is missing too.
    lib->backgrounds.push_back(builtInBackground(QStringLiteral("no_such_picture")));
    auto* view = openPicker();
    ASSERT_TRUE(loaded(view)) << "loading goes on past the cells that fail";
    const auto cells = view->cells();
    EXPECT_EQ(cells.front()->thumbnail(), Components::IconCell::Thumbnail::Failed);
    EXPECT_EQ(cells.back()->thumbnail(), Components::IconCell::Thumbnail::Failed);

    click(*cells.front());
    click(*view->btDelete());
    answer(1);
    // Missing files must not stop the deletion: the record and its cell go just as they would with
    // the files there.
    EXPECT_EQ(std::count(lib->backgrounds.begin(), lib->backgrounds.end(), gone), 0);
    EXPECT_EQ(view->cells().size(), cells.size() - 1);

    // The missing built-in picture can still be chosen (its cell lies below
    // the fold, so it is selected as a tap would).
    view->Seleziona(cells.back().get());
    click(*view->btSelect());
    const auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->object<Code::InfoBackground>(QStringLiteral("infoBackground")), lib->backgrounds.back());
}

TEST_F(BackgroundSelectorViewTest, ANameFromAFileNeverDeletesOutsideTheOwnPhotoFolder)
{
    const auto hostile = ownPhoto(1700000000000);
    QFile outside(platform::AppPaths::inStorage(QStringLiteral("keep.jpg")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    // Closed before the deletion, so that an open handle cannot be what keeps the file in place.
    outside.close();
    // From the photo folder this path leads one level up, to the keep.jpg just created in storage.
    hostile->file = QStringLiteral("../keep.jpg");
    lib->backgrounds.push_back(hostile);
    auto* view = openPicker();
    click(*view->cells()[0]);
    click(*view->btDelete());
    answer(1);
    EXPECT_TRUE(outside.exists());
    EXPECT_GE(logCount(QStringLiteral("Own background file name refused")), 1);
    EXPECT_TRUE(view->cells().empty()) << "the record and its cell go all the same";
}

TEST_F(BackgroundSelectorViewTest, TheScrollPositionComesBackOnceAtTheFirstLoadStep)
{
    fillBuiltInBackgrounds();
    // The content must be taller than the view, or there would be no room to scroll to 400.
    fillBuiltInBackgrounds();  // two screens' worth
    auto* view = openPicker();
    ASSERT_TRUE(loaded(view));
    view->scrollerBox().setScrollPosition(400);
    click(*view->btClose());
    settle();
    EXPECT_DOUBLE_EQ(BackgroundSelectorView::oldScrollPosition, 400);

    view = openPicker();
    EXPECT_DOUBLE_EQ(view->scrollerBox().scrollPosition(), 0) << "not before the first load step";
    // One frame runs the first load step, which applies the stored position and resets it to 0, so
    // a value is not applied twice.
    rt().advanceFrames(1);
    EXPECT_DOUBLE_EQ(view->scrollerBox().scrollPosition(), 400);
    EXPECT_DOUBLE_EQ(BackgroundSelectorView::oldScrollPosition, 0) << "used up once restored";
}
