/*
 * Drives the selected item's button menu with injected presses and frames, and checks which
 * buttons appear, where they stand and what they do to the scene. A test puts an item into the
 * scene and advances a frame, in which the menu rebuilds its buttons; shown() and button() then
 * read the result. Zoom and rotation act frame by frame between press and release, the other
 * buttons act on a tap, and a drag of the item reduces the menu to a delete target. The
 * coordinates are those of a 560 by 800 screen.
 */
#include "MenuOggettoTestEnv.h"

#include "Components/MessageBox.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/clips/Clip.h"

using Components::MessageBox;
using M = Components::MenuOggetto;

class MenuOggettoTest : public MenuOggettoTestEnv {
protected:
    void SetUp() override
    {
        MenuOggettoTestEnv::SetUp();
        startEditor();
    }

    // The box lying on the editor screen, if any.
    std::shared_ptr<MessageBox> openBox() const
    {
        // Searched from the topmost child down, so with several boxes the one in front is found.
        // Null means that no question is open, which some tests rely on.
        for (int i = view->numChildren() - 1; i >= 0; --i)
            if (auto box = std::dynamic_pointer_cast<MessageBox>(view->getChildAt(i))) return box;
        return nullptr;
    }
    // Taps the box's button as a user would. In the delete question 0 is yes and 1 is no; a
    // missing or hidden button fails here, before the tap.
    void answer(const std::shared_ptr<MessageBox>& box, int index)
    {
        auto b = box->button(index);
        ASSERT_TRUE(b && b->visible());
        injector->tap(b->getRect(nullptr).center());
    }
};

TEST_F(MenuOggettoTest, AnObjectOnA560By800ScreenGetsTheRowAndColumnOfTheExample)
{
    placeObject();
    rt().advanceFrames(1);
    // The order counts: the row from the left, then delete at its right end, then the column
    // downwards.
    EXPECT_EQ(shown(), (std::vector<int>{M::btFlip, M::btRotateSx, M::btRotateDx, M::btZoomPiu, M::btZoomMeno,
                                         M::btDelete, M::btMoveUp, M::btMoveDown}));
    // Neighbours are 80 + 10 = 90 apart. Delete is placed from the right, at 560 - 10 - 80 = 470,
    // and the column hangs under it at the same x.
    const std::pair<M::Bottone, QPointF> expected[] = {
        {M::btFlip, {10, 10}},      {M::btRotateSx, {100, 10}}, {M::btRotateDx, {190, 10}}, {M::btZoomPiu, {280, 10}},
        {M::btZoomMeno, {370, 10}}, {M::btDelete, {470, 10}},   {M::btMoveUp, {470, 100}},  {M::btMoveDown, {470, 190}},
    };
    EXPECT_DOUBLE_EQ(menu->layout().side(), 80);
    for (const auto& [b, at] : expected) {
        SCOPED_TRACE(b);
        EXPECT_EQ(QPointF(button(b)->x(), button(b)->y()), at);
        EXPECT_DOUBLE_EQ(button(b)->scaleX(), 1);  // an 80-unit face at scale 1
        EXPECT_EQ(button(b)->parent(), menu.get());
    }
}

struct ShownCase {
    const char* name;
    int kind;  // 0 object, 1 puppet, 2 balloon, 3 object without zoom and rotation, 4 undeletable, 5 none
    bool edit;
    // The zoom of the scene's view, not the scale of the item.
    bool zoomed;
    std::vector<int> buttons;
};

TEST_F(MenuOggettoTest, ButtonsFollowTheSelectionAndWhatItSupports)
{
    const std::vector<int> obj = {M::btFlip,     M::btRotateSx, M::btRotateDx, M::btZoomPiu,
                                  M::btZoomMeno, M::btDelete,   M::btMoveUp,   M::btMoveDown};
    // Edit mode takes away delete and the two move buttons and puts Ok in their stead. A balloon
    // has no flip, rotation or zoom, so in edit mode Ok is all that is left. The view's zoom-out
    // button comes last and needs no selection.
    const ShownCase cases[] = {
        {"nothing", 5, false, false, {}},
        {"nothing, zoomed", 5, false, true, {M::btScenaZoomOut}},
        {"object", 0, false, false, obj},
        {"object, zoomed",
         0,
         false,
         true,
         {M::btFlip, M::btRotateSx, M::btRotateDx, M::btZoomPiu, M::btZoomMeno, M::btDelete, M::btMoveUp, M::btMoveDown,
          M::btScenaZoomOut}},
        {"puppet",
         1,
         false,
         false,
         {M::btFlip, M::btRotateSx, M::btRotateDx, M::btZoomPiu, M::btZoomMeno, M::btEditPuppet, M::btDelete,
          M::btMoveUp, M::btMoveDown}},
        {"balloon", 2, false, false, {M::btDelete, M::btEditText, M::btMoveUp, M::btMoveDown}},
        {"puppet in edit mode",
         1,
         true,
         false,
         {M::btFlip, M::btRotateSx, M::btRotateDx, M::btZoomPiu, M::btZoomMeno, M::btOk}},
        {"balloon in edit mode", 2, true, false, {M::btOk}},
        {"flip only", 3, false, false, {M::btFlip, M::btDelete, M::btMoveUp, M::btMoveDown}},
        {"undeletable",
         4,
         false,
         false,
         {M::btFlip, M::btRotateSx, M::btRotateDx, M::btZoomPiu, M::btZoomMeno, M::btMoveUp, M::btMoveDown}},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left behind. Edit mode is ended first, while its item is still
        // selected and in the scene.
        scena->EditObjectEnd();
        scena->setSelezione(nullptr);
        scena->ResetScenaZoom();
        while (scena->container()->numChildren() > 0) scena->container()->removeChildAt(0);
        std::shared_ptr<platform::DisplayObject> item;
        if (c.kind == 0) item = place(std::make_shared<RectItem>(0xFF00FF00, QRectF(0, 0, 100, 100)));
        if (c.kind == 1) item = place(std::make_shared<FakePuppet>(0xFF00FF00, QRectF(0, 0, 100, 100)));
        if (c.kind == 2) item = place(std::make_shared<MenuBalloon>());
        // The first two flags turned off take away zoom and rotation; in the kind below, the last
        // one turned off takes away delete.
        if (c.kind == 3) item = place(std::make_shared<CapabilityItem>(false, false, true, true));
        if (c.kind == 4) item = place(std::make_shared<CapabilityItem>(true, true, true, false));
        if (c.edit) scena->EditObjectStart();
        if (c.zoomed) scena->setScale(1.5);
        // One frame after all the changes, so the menu is judged on the finished state of the
        // case.
        rt().advanceFrames(1);
        EXPECT_EQ(shown(), c.buttons);
        // Buttons of earlier cases must have left the menu's child list, not just have been
        // hidden.
        EXPECT_EQ(menu->numChildren(), int(c.buttons.size()));
    }
}

TEST_F(MenuOggettoTest, EditPuppetStartsEditModeAndOkEndsIt)
{
    place(std::make_shared<FakePuppet>(0xFF00FF00, QRectF(0, 0, 100, 100)));
    rt().advanceFrames(1);
    injector->tap(centreOf(M::btEditPuppet));
    EXPECT_TRUE(scena->inEditObject());
    rt().advanceFrames(1);
    ASSERT_EQ(shown().back(), M::btOk);
    EXPECT_NEAR(button(M::btOk)->x(), 470, 1e-9);  // top right
    injector->tap(centreOf(M::btOk));
    EXPECT_FALSE(scena->inEditObject());
}

TEST_F(MenuOggettoTest, TheDeleteButtonAsksMessage57AndDeletesOnYes)
{
    // The pointer kept here lets the test read `disposed` after the scene has let go of the item.
    auto item = placeObject();
    rt().advanceFrames(1);
    injector->tap(centreOf(M::btDelete));
    auto box = openBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Titolo(), QN::ML::Msg(57, QStringLiteral("Confermi la cancellazione dell'oggetto selezionato?")));
    EXPECT_EQ(box->icona(), MessageBox::iconClassFor(MessageBox::TIPO_DELETE));
    EXPECT_EQ(box->defaultButton(), 2);
    rt().advanceFrames(1);
    answer(box, 0);  // Si
    EXPECT_EQ(scena->container()->numChildren(), 0);
    // Exactly one disposal: deleting must release the item, and must not do so twice.
    EXPECT_EQ(item->disposed, 1);
    EXPECT_EQ(scena->selezione(), nullptr);
    rt().advanceFrames(1);
    EXPECT_TRUE(shown().empty());
}

TEST_F(MenuOggettoTest, NoOrTheBackKeyKeepsTheItem)
{
    // The item kept by the first pass stays in the scene; the second pass places, selects and asks
    // about one of its own.
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "No");
        auto item = placeObject();
        rt().advanceFrames(1);
        injector->tap(centreOf(M::btDelete));
        auto box = openBox();
        ASSERT_TRUE(box);
        rt().advanceFrames(1);
        // The back key has to count as a no: it closes the box and leaves the item selected and
        // undisposed.
        if (backKey) injector->backKey();
        else answer(box, 1);
        EXPECT_TRUE(box->isClosed());
        EXPECT_EQ(scena->selezione(), item);
        EXPECT_EQ(item->disposed, 0);
    }
}

TEST_F(MenuOggettoTest, TheDeleteQuestionEndsEditModeBeforeDeleting)
{
    auto puppet = place(std::make_shared<FakePuppet>(0xFF00FF00, QRectF(0, 0, 100, 100)));
    rt().advanceFrames(1);
    injector->tap(centreOf(M::btDelete));
    auto box = openBox();
    ASSERT_TRUE(box);
    rt().advanceFrames(1);
    scena->EditObjectStart();  // an edit that began while the question was open
    answer(box, 0);
    EXPECT_FALSE(scena->inEditObject());
    // Read through the test's own pointer, since the puppet has left the scene. It shows that the
    // edit was ended on the puppet itself and not merely forgotten by the scene.
    EXPECT_FALSE(puppet->pose);
    EXPECT_EQ(scena->container()->numChildren(), 0);
}

TEST_F(MenuOggettoTest, APressShorterThanOneFrameStartsNoHold)
{
    placeObject();
    rt().advanceFrames(1);
    const double scale = scena->selezione()->scaleX();
    injector->press(centreOf(M::btZoomPiu));
    // The operation is set by the press itself, but its steps come with the frames. With no frame
    // between press and release, the scale stays as it was.
    EXPECT_EQ(menu->operazione(), M::ZOOM_IN);
    injector->release(centreOf(M::btZoomPiu));
    EXPECT_TRUE(menu->operazione().isEmpty());
    // Further frames would bring out a step that was left pending after the release.
    rt().advanceFrames(3);
    EXPECT_DOUBLE_EQ(scena->selezione()->scaleX(), scale);
}

TEST_F(MenuOggettoTest, AReleaseAnywhereEndsAHoldThatSlidOffItsButton)
{
    placeObject();
    rt().advanceFrames(1);
    for (M::Bottone b : {M::btRotateSx, M::btRotateDx, M::btZoomPiu, M::btZoomMeno}) {
        injector->press(centreOf(b));
        EXPECT_FALSE(menu->operazione().isEmpty()) << b;
        // A point far from every button: sliding off leaves the hold running.
        injector->move({300, 600});
        EXPECT_FALSE(menu->operazione().isEmpty()) << b;
        // The release lands away from the button that was pressed, so the menu cannot rely on that
        // button to report it. A missed release would leave the item turning or growing on its
        // own.
        injector->release({300, 600});
        EXPECT_TRUE(menu->operazione().isEmpty()) << b;
    }
}

TEST_F(MenuOggettoTest, HoldsAndClicksAreIgnoredWhileAMessageBoxIsOpen)
{
    auto item = placeObject();
    rt().advanceFrames(1);
    // A box on another screen, so its veil does not cover the menu: only the
    // class-wide count can silence the buttons.
    auto other = std::make_shared<Components::MessageBoxOwner>();
    MessageBox::Show(*other, QStringLiteral("Altro"));
    rt().advanceFrames(1);
    ASSERT_EQ(MessageBox::istanzeAttive(), 1);

    injector->press(centreOf(M::btZoomPiu));
    EXPECT_TRUE(menu->operazione().isEmpty());
    // Two frames with the button held down would show as a changed scale in the last check if the
    // hold had started.
    rt().advanceFrames(2);
    injector->release(centreOf(M::btZoomPiu));
    injector->tap(centreOf(M::btDelete));
    // openBox() searches the editor screen alone, so the box on the other screen is not found and
    // null means that delete asked nothing.
    EXPECT_EQ(openBox(), nullptr);
    injector->tap(centreOf(M::btMoveUp));
    EXPECT_EQ(scena->selezione(), item);
    EXPECT_DOUBLE_EQ(item->scaleX(), 1);
}

TEST_F(MenuOggettoTest, TheScenaZoomOutButtonResetsTheViewZoom)
{
    scena->setScale(1.6);
    rt().advanceFrames(1);
    ASSERT_EQ(shown(), std::vector<int>{M::btScenaZoomOut});
    // With no row beside it, the lone button takes the top right corner, where delete stands when
    // an item is selected.
    EXPECT_EQ(QPointF(button(M::btScenaZoomOut)->x(), button(M::btScenaZoomOut)->y()), QPointF(470, 10));
    injector->tap(centreOf(M::btScenaZoomOut));
    EXPECT_FALSE(scena->IsScenaZoomed());
    rt().advanceFrames(1);
    EXPECT_TRUE(shown().empty());
}

TEST_F(MenuOggettoTest, WithoutAnEditorScreenTheButtonsStayUntilTheNextScreenAttachesTheMenu)
{
    placeObject();
    rt().advanceFrames(1);
    const auto before = shown();
    ASSERT_FALSE(before.empty());
    // The screen is taken away before the selection changes, so the following frame finds a
    // changed selection but no editor screen to rebuild for.
    views::MainView::setInstance(nullptr);
    // The fixture's own pointer keeps the menu alive while it has no parent.
    view->menuOggettoContainer()->removeChild(menu.get());
    scena->setSelezione(nullptr);
    rt().advanceFrames(1);
    EXPECT_EQ(shown(), before);  // no rebuild, no release

    auto next = views::MainView::create();
    stage->addChild(next);
    views::MainView::setInstance(next);
    next->menuOggettoContainer()->addChild(menu);  // being added rebuilds
    // No frame is advanced after the menu is added, so the rebuild has to come from the adding
    // itself.
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(menu->numChildren(), 0);
}

TEST_F(MenuOggettoTest, MoveButtonsWithNothingOverlappingAreDimmedAndTakeNoPress)
{
    placeObject();
    rt().advanceFrames(1);
    // With nothing to move past, the two buttons stay in the column and keep their places, but are
    // dimmed and disabled.
    for (M::Bottone b : {M::btMoveUp, M::btMoveDown}) {
        EXPECT_DOUBLE_EQ(button(b)->alpha(), 0.4) << b;
        EXPECT_FALSE(button(b)->enabled()) << b;
    }
}

TEST_F(MenuOggettoTest, HoldingZoomAddsOneStepPerFrameAndStopsAtTheLimit)
{
    auto item = placeObject();
    rt().advanceFrames(1);
    injector->press(centreOf(M::btZoomPiu));
    rt().advanceFrames(10);
    // Ten frames give exactly ten steps: the press itself adds none.
    EXPECT_NEAR(item->scaleX(), 1 + 10 * M::kZoomStep, 1e-9);
    EXPECT_EQ(shown().size(), 8u);  // no rebuild during a hold
    rt().advanceFrames(400);
    // 410 frames in all carry the zoom past the point where it would exceed 10, so the scale must
    // end exactly on the limit and not one step beyond.
    EXPECT_DOUBLE_EQ(item->scaleX(), 10);
    injector->release(centreOf(M::btZoomPiu));
    rt().advanceFrames(3);
    EXPECT_DOUBLE_EQ(item->scaleX(), 10);

    // Put back to 1 so that zooming out starts from a known scale; 100 frames are enough to reach
    // the lower limit of 0.05, on both axes alike.
    item->setScale(1);
    injector->press(centreOf(M::btZoomMeno));
    rt().advanceFrames(100);
    injector->release({300, 600});  // released elsewhere
    EXPECT_NEAR(item->scaleX(), 0.05, 1e-9);
    EXPECT_NEAR(item->scaleY(), 0.05, 1e-9);
}

TEST_F(MenuOggettoTest, HoldingRotateTurnsOneDegreePerFrame)
{
    auto item = placeObject();
    rt().advanceFrames(1);
    injector->press(centreOf(M::btRotateDx));
    rt().advanceFrames(5);
    injector->release(centreOf(M::btRotateDx));
    EXPECT_NEAR(item->rotation(), 5, 1e-9);
    injector->press(centreOf(M::btRotateSx));
    rt().advanceFrames(12);
    injector->release(centreOf(M::btRotateSx));
    // 5 - 12 = -7: the second hold goes on from where the first one ended, and the angle passes
    // below zero and does not wrap to 353.
    EXPECT_NEAR(item->rotation(), -7, 1e-9);
}

TEST_F(MenuOggettoTest, FlipMirrorsTheSelection)
{
    auto item = place(std::make_shared<MirrorItem>());
    rt().advanceFrames(1);
    injector->tap(centreOf(M::btFlip));
    EXPECT_TRUE(item->RiflettiOrizzontale());
    // A flip is a change to the scene, so it has to raise the changed flag as well as mirror the
    // item.
    EXPECT_TRUE(scena->Modificato);
}

// Adds the dragging of an item with the finger left down, so a test can look at the menu during
// the drag and then choose where to release.
class MenuOggettoDragTest : public MenuOggettoTest {
protected:
    // Drags the item from its centre to `to` in small steps, leaving the finger down.
    void dragTo(QPointF to)
    {
        // Has to lie on the item that placeObject() put down, or the press would take hold of
        // nothing.
        const QPointF from(250, 350);
        injector->press(from);
        rt().advanceFrames(1);
        // Twelve equal moves with time passing between them; at i = 12 the factor is 1, so the
        // last one ends exactly on `to`.
        for (int i = 1; i <= 12; ++i) {
            rt().advanceTime(20);
            injector->move(from + (to - from) * (i / 12.0));
        }
        // Gives the menu a frame to react to the drag before the caller looks at it.
        rt().advanceFrames(1);
    }
};

TEST_F(MenuOggettoDragTest, ADragOffersDeleteAloneAndADropOnItDeletesWithoutAQuestion)
{
    auto item = placeObject();
    rt().advanceFrames(1);
    // The centre of the delete button: 470 + 40 and 10 + 40.
    dragTo({510, 50});
    ASSERT_TRUE(scena->IsOggettoInTrasinamento());
    EXPECT_EQ(shown(), std::vector<int>{M::btDelete});
    // Delete keeps its place though the rest of the row is gone, because it is placed from the
    // right end.
    EXPECT_EQ(QPointF(button(M::btDelete)->x(), button(M::btDelete)->y()), QPointF(470, 10));
    // Frame 3 is the face shown while the dragged item is over the button, frame 1 the face at
    // rest. deleteOggetto() tells in the same way whether a drop now would delete.
    EXPECT_EQ(deleteFrame(), 3);
    EXPECT_TRUE(menu->deleteOggetto());

    injector->release({510, 50});
    rt().advanceFrames(1);
    // Unlike a tap on delete, the drop itself is the confirmation, so no box may appear.
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_EQ(item->disposed, 1);
    EXPECT_EQ(scena->container()->numChildren(), 0);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(deleteFrame(), 1);
}

TEST_F(MenuOggettoDragTest, MovingOffTheDeleteButtonTurnsItBackAndTheDropKeepsTheItem)
{
    auto item = placeObject();
    rt().advanceFrames(1);
    dragTo({510, 50});
    ASSERT_EQ(deleteFrame(), 3);
    rt().advanceTime(20);
    injector->move({400, 300});
    rt().advanceFrames(1);
    EXPECT_EQ(deleteFrame(), 1);
    // The answer follows the pointer and is not kept from the earlier moment over the button, or
    // this drop would delete the item.
    EXPECT_FALSE(menu->deleteOggetto());
    injector->release({400, 300});
    rt().advanceFrames(1);
    EXPECT_EQ(item->disposed, 0);
    EXPECT_EQ(scena->selezione(), item);
    // Once the drag is over, the full set of an ordinary object comes back.
    EXPECT_EQ(shown().size(), 8u);
}

TEST_F(MenuOggettoDragTest, InsideTheBoundsButOffTheDrawnFaceIsNoTarget)
{
    placeObject();
    rt().advanceFrames(1);
    dragTo({476, 16});  // the face's rounded corner: inside its box, outside its tile
    ASSERT_TRUE(scena->IsOggettoInTrasinamento());
    // Proves the premise of the test: the point is inside the button's rectangle, 6 units in from
    // both edges, so a plain bounds check would count it as a hit.
    ASSERT_TRUE(button(M::btDelete)->getRect(nullptr).contains(QPointF(476, 16)));
    EXPECT_EQ(deleteFrame(), 1);
    EXPECT_FALSE(menu->deleteOggetto());
    injector->release({476, 16});
    rt().advanceFrames(1);
    EXPECT_NE(scena->selezione(), nullptr);
}

TEST_F(MenuOggettoTest, MoveUpIsOfferedOverAnOverlappingItemAndRebuildsAfterwards)
{
    // The two squares share the area from (250, 350) to (300, 400), and this overlap is what makes
    // a move possible. The selection is then set by hand to the lower one.
    auto below = place(std::make_shared<RectItem>(0xFF00FF00, QRectF(0, 0, 100, 100)), {200, 300}, false);
    auto above = place(std::make_shared<RectItem>(0xFFFF0000, QRectF(0, 0, 100, 100)), {250, 350}, false);
    scena->setSelezione(below);
    rt().advanceFrames(1);
    EXPECT_TRUE(button(M::btMoveUp)->enabled());
    EXPECT_DOUBLE_EQ(button(M::btMoveUp)->alpha(), 1);
    // Nothing lies under the selected item, so the way down is closed though the way up is open.
    EXPECT_FALSE(button(M::btMoveDown)->enabled());
    injector->tap(centreOf(M::btMoveUp));
    // The item goes from index 0 to 1, changing places with the one that covered it.
    EXPECT_EQ(scena->container()->getChildIndex(below.get()), 1);
    // Rebuilt at once: now only down is possible.
    EXPECT_FALSE(button(M::btMoveUp)->enabled());
    EXPECT_TRUE(button(M::btMoveDown)->enabled());
    (void)above;
}

TEST_F(MenuOggettoTest, APuppetInEditModeGetsOneVariantButtonPerGroupDownTheRightEdge)
{
    int made = 0, disposed = 0;
    // Replaces the making and the disposal of variant buttons with counting versions; the first
    // seam, for the text window, is left empty because a puppet does not need it. The plain 80 by
    // 80 square has the side of the menu's own buttons, so the positions can be reckoned in the
    // same way.
    menu->setSeams({{},
                    [&](const std::shared_ptr<Code::VariantePuppet>&) {
                        ++made;
                        auto b = platform::DisplayContainer::create();
                        b->graphics().beginFill(0xFFFFFFFF);
                        b->graphics().drawRect(0, 0, 80, 80);
                        b->graphics().endFill();
                        return b;
                    },
                    [&](platform::DisplayObject&) { ++disposed; }});
    place(std::make_shared<VariantPuppet>(3));
    scena->EditObjectStart();
    rt().advanceFrames(1);
    // A variant button has no number among the menu's own buttons and is listed as -1.
    EXPECT_EQ(shown(), (std::vector<int>{M::btFlip, M::btRotateSx, M::btRotateDx, M::btZoomPiu, M::btZoomMeno, M::btOk,
                                         -1, -1, -1}));
    EXPECT_EQ(made, 3);
    // Same order as shown(): index 5 is Ok and 6 to 8 are the variants, which go down the column
    // at y = 100, 190 and 280.
    const auto nodes = menu->bottoniUsati();
    EXPECT_EQ(QPointF(nodes[5]->x(), nodes[5]->y()), QPointF(470, 10));  // Ok, top right
    for (int i = 0; i < 3; ++i) EXPECT_EQ(QPointF(nodes[6 + i]->x(), nodes[6 + i]->y()), QPointF(470, 100 + 90 * i));

    scena->EditObjectEnd();
    rt().advanceFrames(1);
    // Leaving edit mode drops the variant buttons, and each must pass through the disposal seam
    // once.
    EXPECT_EQ(disposed, 3);
    EXPECT_EQ(made, 3);  // none made outside edit mode
}

TEST_F(MenuOggettoTest, ABalloonInEditModeGetsTheTextWindowAndOkAppliesItFirst)
{
    auto window = std::make_shared<FakeTextWindow>();
    int windowsMade = 0;
    // Hands out the same fake at each call and counts the calls, so a second window made during
    // one edit would be noticed.
    menu->setSeams({[&] {
                        ++windowsMade;
                        return window;
                    },
                    {},
                    {}});
    auto balloon = place(std::make_shared<MenuBalloon>());
    rt().advanceFrames(1);
    injector->tap(centreOf(M::btEditText));
    rt().advanceFrames(1);
    ASSERT_TRUE(scena->inEditObject());
    // The text window is a child of the menu but not one of its buttons, so it does not appear in
    // this list.
    EXPECT_EQ(shown(), std::vector<int>{M::btOk});
    EXPECT_EQ(window->node->parent(), menu.get());
    EXPECT_EQ(menu->getChildIndex(window->node.get()), menu->numChildren() - 1);  // above the buttons
    ASSERT_EQ(window->balloons.size(), 1u);
    EXPECT_EQ(window->balloons[0], balloon);
    EXPECT_EQ(window->focused, 1);  // its failure was ignored

    // A rebuild during the same edit gives the window the balloon again.
    scena->setScale(1.5);
    rt().advanceFrames(1);
    EXPECT_EQ(window->balloons.size(), 3u);  // detached, then the balloon again
    EXPECT_EQ(window->balloons.back(), balloon);
    // The rebuild has to reuse the window it already has; a new one would lose what the user has
    // typed so far.
    EXPECT_EQ(windowsMade, 1);
    scena->ResetScenaZoom();
    rt().advanceFrames(1);

    injector->tap(centreOf(M::btOk));
    // Ok has to hand over the text as well as end the edit, and do so once.
    EXPECT_EQ(window->applied, 1);
    EXPECT_FALSE(scena->inEditObject());
    rt().advanceFrames(1);
    // The window leaves the menu in the frame after the edit and is given null, so that it does
    // not keep hold of a balloon that is no longer being edited.
    EXPECT_EQ(window->node->parent(), nullptr);
    EXPECT_EQ(window->balloons.back(), nullptr);
}
