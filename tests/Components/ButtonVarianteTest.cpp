// The variant button on its own (preview of the next variant, press look,
// the tap cycling the group, Dispose) and in the item menu with a real
// puppet in edit mode.
#include "Code/VariantePuppet.h"
#include "Components/ButtonVariante.h"
#include "Components/PuppetCtrl.h"
#include "Components/MessageBox.h"
#include "Components/MessageBoxOwner.h"
#include "MenuOggettoTestEnv.h"
#include "PuppetCtrlTestEnv.h"
#include "platform/display/Renderer.h"

#include <algorithm>

using Components::ButtonVariante;
using Components::PuppetCtrl;

namespace {

class ButtonVarianteTest : public PuppetCtrlTestEnv {
protected:
    // A loaded boy puppet (groups "vestito", 3 variants, and "espressione")
    // and a variant button for its dress on the stage at (100, 100).
    void SetUp() override
    {
        PuppetCtrlTestEnv::SetUp();
        puppet = addPuppet(QStringLiteral("puppet_boy"));
        ASSERT_NE(puppet, nullptr);
        vestito = puppet->GetVarianteByName(QStringLiteral("vestito"));
        ASSERT_NE(vestito, nullptr);
        ASSERT_EQ(vestito->NumeroVarianti, 3);
        button = ButtonVariante::create(vestito);
        button->setPosition(100, 100);
        stage->addChild(button);
    }
    QPointF centre() const { return button->localToGlobal(QPointF(40, 40)); }

    std::shared_ptr<PuppetCtrl> puppet;
    std::shared_ptr<Code::VariantePuppet> vestito;
    std::shared_ptr<ButtonVariante> button;
};

TEST_F(ButtonVarianteTest, TapsCycleThreeVariantsShowingThePreviewOfTheNextOne)
{
    ASSERT_NE(button->preview(), nullptr);
    EXPECT_EQ(button->preview()->buffer(), vestito->miniatura(2)) << "variant 1 current: shows 2";
    EXPECT_TRUE(button->preview()->smoothing());
    scena->Modificato = false;
    const std::pair<int, int> expected[] = {{2, 3}, {3, 1}, {1, 2}};
    for (const auto& [current, shown] : expected) {
        injector->tap(centre());
        EXPECT_EQ(vestito->VarianteCorrente, current);
        EXPECT_EQ(button->preview()->buffer(), vestito->miniatura(shown)) << "current " << current;
        for (const auto& part : vestito->partiCoinvolte) EXPECT_EQ(part->currentFrame(), current);
    }
    EXPECT_FALSE(scena->Modificato) << "a switch alone does not mark the scene";
}

TEST_F(ButtonVarianteTest, ThePreviewSitsInIconaAtTheFaceOriginAndShowsOnTheButton)
{
    const auto icona = button->face()->findDescendant(QStringLiteral("icona"));
    ASSERT_NE(icona, nullptr);
    EXPECT_EQ(button->preview()->parent(), icona.get());
    EXPECT_EQ(button->preview()->getBounds(button.get()), QRectF(0, 0, 80, 80));
    // What the user sees in the middle of the button is the preview's middle.
    const QImage shot = platform::Renderer::snapshot(*button);
    const QRect drawn = [&] {
        QRect box;
        const auto& m = *vestito->miniatura(2);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                if (qAlpha(m.pixel(x, y)) == 255) box |= QRect(x, y, 1, 1);
        return box;
    }();
    ASSERT_FALSE(drawn.isEmpty());
    const QPoint c = drawn.center();
    EXPECT_EQ(shot.pixel(c) & 0xFFFFFF, vestito->miniatura(2)->pixel(c.x(), c.y()) & 0xFFFFFF);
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
    EXPECT_EQ(vestito->VarianteCorrente, 2) << "released elsewhere: no tap, no switch";
}

TEST_F(ButtonVarianteTest, DisposeStopsListeningForgetsTheGroupAndLeavesThePreviewWithIt)
{
    const auto shown = button->preview()->buffer();
    const auto bitmap = button->preview();
    button->Dispose();
    EXPECT_EQ(button->variante, nullptr);
    EXPECT_EQ(button->preview(), nullptr);
    EXPECT_EQ(bitmap->buffer(), nullptr);
    EXPECT_EQ(bitmap->parent(), nullptr);
    EXPECT_FALSE(shown->isDisposed()) << "the group still owns its preview";
    injector->tap(centre());
    EXPECT_EQ(vestito->VarianteCorrente, 1);
    EXPECT_EQ(button->face()->currentFrame(), ButtonVariante::kFrameUp);
}

TEST_F(ButtonVarianteTest, ATapDoesNothingWhileAMessageBoxIsOpen)
{
    auto owner = std::make_shared<Components::MessageBoxOwner>();
    Components::MessageBox::Show(*owner, QStringLiteral("Altro"));
    rt().advanceFrames(1);
    ASSERT_EQ(Components::MessageBox::istanzeAttive(), 1);
    injector->tap(centre());
    EXPECT_EQ(vestito->VarianteCorrente, 1);
    EXPECT_EQ(button->preview()->buffer(), vestito->miniatura(2));
}

TEST_F(ButtonVarianteTest, AGroupOutlivingItsPuppetForgetsItAndStillSwitches)
{
    // An item dropped without Dispose while a button still holds a group.
    auto other = std::make_shared<PuppetCtrl>(record(QStringLiteral("puppet_boy")));
    other->loadPuppet();
    const auto group = other->GetVarianteByName(QStringLiteral("vestito"));
    const std::weak_ptr<PuppetCtrl> gone = other;
    other.reset();
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(group->puppet, nullptr);
    auto orphan = ButtonVariante::create(group);
    orphan->setPosition(300, 100);
    stage->addChild(orphan);
    injector->tap(orphan->localToGlobal(QPointF(40, 40)));
    EXPECT_EQ(group->VarianteCorrente, 2);
}

class ButtonVarianteMenuTest : public MenuOggettoTestEnv {
protected:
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
        EXPECT_EQ(QPointF(buttons[i]->x(), buttons[i]->y()), QPointF(470, 100 + 90.0 * i));
    }
    injector->tap(buttons[1]->localToGlobal(QPointF(40, 40)));
    EXPECT_EQ(groups[1]->VarianteCorrente, 2);
    EXPECT_EQ(groups[0]->VarianteCorrente, 1);

    scena->EditObjectEnd();
    rt().advanceFrames(1);
    EXPECT_TRUE(variantButtons().empty());
    for (const auto& b : buttons) {
        EXPECT_EQ(b->variante, nullptr) << "disposed when the menu takes them down";
        EXPECT_FALSE(menu->contains(b.get()));
    }
    EXPECT_EQ(groups[1]->VarianteCorrente, 2) << "the switch stays";
}

TEST_F(ButtonVarianteMenuTest, APuppetWithoutGroupsGetsNoVariantButton)
{
    startWithPuppet(QStringLiteral("puppet_basket"));
    scena->EditObjectStart();
    rt().advanceFrames(1);
    EXPECT_TRUE(variantButtons().empty());
    const std::vector<int> ids = shown();
    EXPECT_NE(std::find(ids.begin(), ids.end(), int(M::btOk)), ids.end());
}

}  // namespace
