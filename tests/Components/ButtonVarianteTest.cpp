// The variant button on its own (preview of the next variant, drawn at the
// button's size inside its tile, press look, the tap cycling the group and
// uncovering the switched parts, Dispose) and in the item menu with a real
// puppet in edit mode.
#include "Code/VariantePuppet.h"
#include "Components/ButtonVariante.h"
#include "Components/MessageBox.h"
#include "Components/MessageBoxOwner.h"
#include "Components/PuppetCtrl.h"
#include "MenuOggettoTestEnv.h"
#include "PuppetCtrlTestEnv.h"
#include "platform/display/Renderer.h"

#include <algorithm>
#include <random>

using Components::ButtonVariante;
using Components::PuppetCtrl;

namespace {

// Tests act on the button through the injector and read the outcome from vestito, the group the
// button was created with, and from the pixels of its preview.
class ButtonVarianteTest : public PuppetCtrlTestEnv {
protected:
    // A loaded boy puppet (groups "vestito", 3 variants, and "espressione")
    // and a variant button for its dress on the stage at (100, 100).
    void SetUp() override
    {
        PuppetCtrlTestEnv::SetUp();
        puppet = addPuppet(QStringLiteral("puppet_boy"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use puppet,
        // vestito and button without checking them again.
        ASSERT_NE(puppet, nullptr);
        vestito = puppet->GetVarianteByName(QStringLiteral("vestito"));
        ASSERT_NE(vestito, nullptr);
        ASSERT_EQ(vestito->NumeroVarianti, 3);
        button = ButtonVariante::create(vestito);
        button->setPosition(100, 100);
        stage->addChild(button);
    }
    // The injector takes stage points, so the tile's middle, (40, 40) in the button's own units,
    // is converted at each call and follows the button's position and scale.
    QPointF centre() const { return button->localToGlobal(QPointF(40, 40)); }
    // What the button shows for a variant, drawn from scratch at its size.
    std::vector<std::uint32_t> reference(int variant) const
    {
        // Takes the size from the button as it is now, so after a change of scale the reference
        // must be drawn again before it can match shown().
        return ButtonVariante::drawPreview(*vestito, variant, button->previewPixels())->pixelsArgb();
    }
    // Not for use after Dispose, when preview() is null.
    std::vector<std::uint32_t> shown() const { return button->preview()->buffer()->pixelsArgb(); }

    std::shared_ptr<PuppetCtrl> puppet;
    std::shared_ptr<Code::VariantePuppet> vestito;
    std::shared_ptr<ButtonVariante> button;
};

TEST_F(ButtonVarianteTest, TapsCycleThreeVariantsShowingThePreviewOfTheNextOne)
{
    ASSERT_NE(button->preview(), nullptr);
    EXPECT_EQ(shown(), reference(2)) << "variant 1 current: shows 2";
    // If two variants drew the same picture, the comparisons below could not tell which one the
    // button shows.
    EXPECT_NE(reference(2), reference(3));
    EXPECT_TRUE(button->preview()->smoothing());
    // Cleared here so that the check at the end concerns the taps alone, not the setup.
    scena->Modificato = false;
    // Pairs of the variant current after the tap and the one the button then offers. The third tap
    // wraps from 3 to 1, and the parts' frames carry the same numbers, counted from 1.
    const std::pair<int, int> expected[] = {{2, 3}, {3, 1}, {1, 2}};
    for (const auto& [current, next] : expected) {
        injector->tap(centre());
        EXPECT_EQ(vestito->VarianteCorrente, current);
        EXPECT_EQ(shown(), reference(next)) << "current " << current;
        for (const auto& part : vestito->partiCoinvolte) EXPECT_EQ(part->currentFrame(), current);
    }
    EXPECT_FALSE(scena->Modificato) << "a switch alone does not mark the scene";
}

TEST_F(ButtonVarianteTest, ThePreviewFillsTheTileInsideOnePixelPerScreenPixelAtEverySize)
{
    const auto icona = button->face()->findDescendant(QStringLiteral("icona"));
    ASSERT_NE(icona, nullptr);
    // The picture hangs in the face's icona child, while previewArea is in the button's own units;
    // getBounds(button) brings both into the same space.
    EXPECT_EQ(button->preview()->parent(), icona.get());
    EXPECT_EQ(button->preview()->getBounds(button.get()), ButtonVariante::previewArea());
    // The item menu's scales on a phone, the 768 x 1024 and the 1536 x 2048
    // tablets (units per pixel 1, 1.5 and 0.75 at their icon scales).
    for (const double scale : {0.94, 1.32, 2.64}) {
        button->setScale(scale);
        stage->removeChild(button.get());
        stage->addChild(button);  // the menu places its buttons, then adds them
        // A reference into the buffer the button holds, so it is taken only after the button is
        // back on the stage at its new scale.
        const auto& picture = *button->preview()->buffer();
        const QRectF onStage = button->preview()->getBounds(stage.get());
        // The side is 68 units times the scale, rounded to whole pixels: 63.92 gives 64, 89.76
        // gives 90 and 179.52 gives 180. The rounding moves the side by less than half a pixel,
        // which the tolerance in the next check allows for.
        EXPECT_EQ(picture.width(), std::lround(68 * scale)) << scale;
        EXPECT_NEAR(onStage.width(), picture.width(), 0.5) << "drawn at its size, not blown up: " << scale;
        EXPECT_EQ(shown(), reference(2));
        const int last = picture.width() - 1;
        EXPECT_EQ(qAlpha(picture.pixel(last / 2, last / 2)), 255) << "the dress fills the middle";
        // On the button, nothing of it shows past the tile's outline: the
        // face's corners look as they do without a preview.
        const QImage with = platform::Renderer::snapshot(*button);
        // Only the preview's visibility differs between the two snapshots, so a differing pixel
        // comes from the preview. It is shown again before the next scale is tried.
        button->preview()->setVisible(false);
        const QImage without = platform::Renderer::snapshot(*button);
        button->preview()->setVisible(true);
        // Pixel (0, 0) of a snapshot is the top left of the button's bounds, so a stage point
        // becomes an image pixel by subtracting this origin. At scale 2.64 the corner (3, 3) lies
        // 7.92 units from the button's own origin, which rounds to pixel 8 if the bounds start
        // there.
        const QPointF origin = button->getBounds(stage.get()).topLeft();
        for (const QPointF corner : {QPointF(3, 3), QPointF(77, 3), QPointF(3, 77), QPointF(8, 40), QPointF(40, 5)}) {
            const QPoint at = (button->localToGlobal(corner) - origin).toPoint();
            EXPECT_EQ(with.pixel(at), without.pixel(at)) << scale << " at " << corner.x() << ", " << corner.y();
        }
        // The middle must differ, or the equal corners would also pass with a preview that draws
        // nothing.
        EXPECT_NE(with.pixel((button->localToGlobal(QPointF(40, 40)) - origin).toPoint()),
                  without.pixel((button->localToGlobal(QPointF(40, 40)) - origin).toPoint()));
    }
}

TEST_F(ButtonVarianteTest, ATapUncoversTheSwitchedPartsUntilTheNextPressWhichStillGrabsTheHandle)
{
    auto batter = addPuppet(QStringLiteral("puppet_baseball"));
    scena->setSelezione(batter);
    scena->EditObjectStart();
    rt().advanceFrames(1);
    const auto hand = batter->GetVarianteByName(QStringLiteral("manodx"));
    ASSERT_NE(hand, nullptr);
    auto handButton = ButtonVariante::create(hand);
    handButton->setPosition(100, 300);
    stage->addChild(handButton);
    QRectF parts;
    // Uniting with a null QRectF gives the other rectangle, so the first part sets the area and
    // the rest widen it.
    for (const auto& part : hand->partiCoinvolte) parts |= part->getBounds(nullptr);
    std::vector<platform::DisplayObjectPtr> over, away;
    for (const auto& h : batter->handles())
        if (h->visible()) (h->getBounds(nullptr).intersects(parts) ? over : away).push_back(h);
    // The steps below use over.front() as the one handle lying on the switched parts; the handles
    // in away show that the others are left alone.
    ASSERT_EQ(over.size(), 1u) << "the right hand's handle";
    ASSERT_FALSE(away.empty());

    injector->tap(handButton->localToGlobal(QPointF(40, 40)));
    EXPECT_EQ(hand->VarianteCorrente, 2);
    EXPECT_EQ(over.front()->alpha(), 0) << "the new hand shows, not the handle over it";
    for (const auto& h : away) EXPECT_EQ(h->alpha(), 1);
    // The handle is faded through alpha and stays visible, so it can still take the press that
    // follows.
    EXPECT_TRUE(over.front()->visible());

    // The next press, on that very handle, brings it back and drags the hand.
    const auto before = batter->GetPuppetPosition();
    const QPointF at = over.front()->getBounds(nullptr).center();
    injector->drag(at, at + QPointF(-60, -80));
    EXPECT_EQ(over.front()->alpha(), 1);
    EXPECT_NE(batter->GetPuppetPosition(), before) << "the handle took the drag";

    // Disposing the button also brings back handles it moved aside.
    injector->tap(handButton->localToGlobal(QPointF(40, 40)));
    // The second tap has to fade the handle again, otherwise the check after Dispose would pass
    // without Dispose doing anything.
    ASSERT_EQ(over.front()->alpha(), 0);
    handButton->Dispose();
    EXPECT_EQ(over.front()->alpha(), 1);
}

TEST_F(ButtonVarianteTest, APressShowsFrameTwoUntilReleaseOrThePointerLeaves)
{
    EXPECT_EQ(button->face()->currentFrame(), ButtonVariante::kFrameUp);
    injector->press(centre());
    EXPECT_EQ(button->face()->currentFrame(), ButtonVariante::kFramePressed);
    injector->release(centre());
    EXPECT_EQ(button->face()->currentFrame(), ButtonVariante::kFrameUp);
    EXPECT_EQ(vestito->VarianteCorrente, 2) << "press and release on it is a tap";

    injector->press(centre());
    injector->move(centre() + QPointF(300, 300));
    EXPECT_EQ(button->face()->currentFrame(), ButtonVariante::kFrameUp) << "leaving it lifts it";
    injector->release(centre() + QPointF(300, 300));
    // The 2 is left from the tap above; a switch here would have made it 3.
    EXPECT_EQ(vestito->VarianteCorrente, 2) << "released elsewhere: no tap, no switch";
}

TEST_F(ButtonVarianteTest, DisposeStopsListeningForgetsTheGroupAndFreesItsPicture)
{
    // Picture, miniature and bitmap are held here because the button lets go of its own pointers
    // in Dispose, and their state is checked afterwards.
    const auto picture = button->preview()->buffer();
    const auto groups = vestito->miniatura(2);
    const auto bitmap = button->preview();
    button->Dispose();
    EXPECT_EQ(button->variante, nullptr);
    EXPECT_EQ(button->preview(), nullptr);
    EXPECT_EQ(bitmap->buffer(), nullptr);
    EXPECT_EQ(bitmap->parent(), nullptr);
    EXPECT_TRUE(picture->isDisposed()) << "the button's own picture";
    EXPECT_FALSE(groups->isDisposed()) << "the group's previews stay with it";
    injector->tap(centre());
    // Still the starting variant: the tap lands where the button was placed but no longer reaches
    // the group.
    EXPECT_EQ(vestito->VarianteCorrente, 1);
    EXPECT_EQ(button->face()->currentFrame(), ButtonVariante::kFrameUp);
}

TEST_F(ButtonVarianteTest, ATapDoesNothingWhileAMessageBoxIsOpen)
{
    auto owner = std::make_shared<Components::MessageBoxOwner>();
    Components::MessageBox::Show(*owner, QStringLiteral("Altro"));
    rt().advanceFrames(1);
    // The tap proves something only while a box is counted as open, so the test stops here if none
    // is.
    ASSERT_EQ(Components::MessageBox::istanzeAttive(), 1);
    injector->tap(centre());
    EXPECT_EQ(vestito->VarianteCorrente, 1);
    EXPECT_EQ(shown(), reference(2));
}

TEST_F(ButtonVarianteTest, AGroupOutlivingItsPuppetForgetsItAndStillSwitches)
{
    // An item dropped without Dispose while a button still holds a group.
    auto other = std::make_shared<PuppetCtrl>(record(QStringLiteral("puppet_boy")));
    // Built directly instead of through addPuppet, so the scene is not given a pointer to it and
    // the reset below can destroy it. Loading is then up to the test.
    other->loadPuppet();
    const auto group = other->GetVarianteByName(QStringLiteral("vestito"));
    const std::weak_ptr<PuppetCtrl> gone = other;
    other.reset();
    // Shows that the puppet is really destroyed, so the group it leaves behind holds no owning
    // pointer to it.
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(group->puppet, nullptr);
    // The button is created only after the puppet is gone, so drawing its preview and switching
    // the variant both have to work from the group alone.
    auto orphan = ButtonVariante::create(group);
    orphan->setPosition(300, 100);
    stage->addChild(orphan);
    injector->tap(orphan->localToGlobal(QPointF(40, 40)));
    EXPECT_EQ(group->VarianteCorrente, 2);
}

class ButtonVarianteMenuTest : public MenuOggettoTestEnv {
protected:
    // The order matters: the editor provides scene and menu, the factory has to be in place before
    // AddPuppet for the cast to PuppetCtrl to succeed, and the menu gets its seams before a test
    // enters edit mode.
    void startWithPuppet(const QString& className)
    {
        startEditor();
        scena->setPuppetFactory(PuppetCtrl::factory());
        Components::MenuOggettoSeams seams;
        ButtonVariante::menuSeams(seams);
        menu->setSeams(std::move(seams));
        puppet = std::dynamic_pointer_cast<PuppetCtrl>(scena->AddPuppet(record(className)));
        ASSERT_NE(puppet, nullptr);
        rt().advanceFrames(1);
    }
    static std::shared_ptr<Code::InfoPuppet> record(const QString& className)
    {
        auto info = std::make_shared<Code::InfoPuppet>();
        info->className = className;
        return info;
    }
    // Reads the menu's list as it is at the call, so it is called again after each change of mode.
    // The result shares ownership, which lets a test inspect buttons the menu has already taken
    // down.
    std::vector<std::shared_ptr<ButtonVariante>> variantButtons() const
    {
        std::vector<std::shared_ptr<ButtonVariante>> out;
        for (const auto& node : menu->bottoniUsati())
            if (auto b = std::dynamic_pointer_cast<ButtonVariante>(node)) out.push_back(b);
        return out;
    }
    std::shared_ptr<PuppetCtrl> puppet;
};

TEST_F(ButtonVarianteMenuTest, APuppetInEditModeGetsOneButtonPerGroupDownTheRightEdgeAndTheyWork)
{
    startWithPuppet(QStringLiteral("puppet_boy"));
    EXPECT_TRUE(variantButtons().empty()) << "not outside edit mode";
    scena->EditObjectStart();
    rt().advanceFrames(1);
    const auto buttons = variantButtons();
    ASSERT_EQ(buttons.size(), 2u);
    const auto& groups = *puppet->getVarianti();
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->variante, groups[i]);
        EXPECT_TRUE(menu->contains(buttons[i].get()));
        // One button every 90 units, in the order of the groups: (470, 100), then (470, 190).
        EXPECT_EQ(QPointF(buttons[i]->x(), buttons[i]->y()), QPointF(470, 100 + 90.0 * i));
    }
    injector->tap(buttons[1]->localToGlobal(QPointF(40, 40)));
    EXPECT_EQ(groups[1]->VarianteCorrente, 2);
    // Each button switches its own group only: the second moves to 2 and the first stays at 1.
    EXPECT_EQ(groups[0]->VarianteCorrente, 1);

    scena->EditObjectEnd();
    // The menu is read again only after a frame has run, as on entering edit mode above.
    rt().advanceFrames(1);
    EXPECT_TRUE(variantButtons().empty());
    for (const auto& b : buttons) {
        EXPECT_EQ(b->variante, nullptr) << "disposed when the menu takes them down";
        EXPECT_FALSE(menu->contains(b.get()));
    }
    EXPECT_EQ(groups[1]->VarianteCorrente, 2) << "the switch stays";
}

// The buttons keep their drawn previews between taps: after any mix of what
// a user does in pose mode (taps on the buttons, drags of the hands, presses
// on the scene), each shows what a fresh drawing at its size shows.
TEST_F(ButtonVarianteMenuTest, ShownPreviewsMatchFreshDrawingsAfterRandomPoseModeActions)
{
    startWithPuppet(QStringLiteral("puppet_baseball"));
    scena->EditObjectStart();
    rt().advanceFrames(1);
    const auto buttons = variantButtons();
    ASSERT_EQ(buttons.size(), 2u) << "hand and cap";
    // A fixed seed repeats the same run with the same standard library. The distribution's
    // algorithm is left to the library, so another one may give other steps.
    std::mt19937 random(28);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int step = 0; step < 40; ++step) {
        const auto& b = buttons[static_cast<std::size_t>(pick(2))];
        // Collected anew at each step, since an action can change which handles are visible. An
        // empty list must stop the test, because pick(0) would ask for a range from 0 to -1.
        std::vector<platform::DisplayObjectPtr> handles;
        for (const auto& h : puppet->handles())
            if (h->visible()) handles.push_back(h);
        ASSERT_FALSE(handles.empty());
        const int action = pick(3);
        SCOPED_TRACE(action);
        switch (action) {
        case 0: injector->tap(b->localToGlobal(QPointF(40, 40))); break;
        case 1: {
            const QPointF at =
                handles[static_cast<std::size_t>(pick(int(handles.size())))]->getBounds(nullptr).center();
            // pick(121) - 60 lies between -60 and 60, so the drag can go in either direction on
            // both axes.
            injector->drag(at, at + QPointF(pick(121) - 60, pick(121) - 60));
            break;
        }
        // Presses a point with x from 20 to 119 and y from 400 to 699, away from the column of
        // buttons at x 470.
        default: injector->tap(QPointF(20 + pick(100), 400 + pick(300))); break;
        }
        rt().advanceTime(1000);  // no two taps make a double tap, which would end pose mode
        rt().advanceFrames(1);
        // Outside edit mode the menu holds no variant buttons, and the loop below would pass
        // without comparing anything.
        ASSERT_TRUE(scena->inEditObject()) << "step " << step;
        for (const auto& each : variantButtons()) {
            const auto fresh =
                ButtonVariante::drawPreview(*each->variante, each->variante->ProssimaVariante(), each->previewPixels());
            // Compared inside ASSERT_TRUE, so a failure prints the step and the group instead of
            // two whole pixel arrays.
            ASSERT_TRUE(each->preview()->buffer()->pixelsArgb() == fresh->pixelsArgb())
                << "step " << step << ", group " << each->variante->nome.toStdString();
        }
    }
}

TEST_F(ButtonVarianteMenuTest, APuppetWithoutGroupsGetsNoVariantButton)
{
    startWithPuppet(QStringLiteral("puppet_basket"));
    scena->EditObjectStart();
    rt().advanceFrames(1);
    EXPECT_TRUE(variantButtons().empty());
    const std::vector<int> ids = shown();
    // The OK button shows that the menu did come up for edit mode, so the missing variant buttons
    // are due to the puppet having no groups.
    EXPECT_NE(std::find(ids.begin(), ids.end(), int(M::btOk)), ids.end());
}

}  // namespace
