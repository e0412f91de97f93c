// Puppets in the scene: adding one through the factory, and pose mode over
// the paled veil of the scene's item edit mode.
#include "Code/GestureManager.h"
#include "PuppetCtrlTestEnv.h"

using Components::PuppetCtrl;

namespace {

// Runs puppets through a real scene: added by the factory, posed in edit mode, then deleted.
// Loading ends one frame after the call, so the first test reads state on both sides of that
// frame. In edit mode the selected puppet stays live while the others show through a veiled
// picture in the lower layer.
class PuppetCtrlSceneTest : public PuppetCtrlTestEnv {};

TEST_F(PuppetCtrlSceneTest, AnAddedPuppetIsSelectedCentredAndShownFittedToHalfTheScreenOnLoad)
{
    auto p = std::dynamic_pointer_cast<PuppetCtrl>(scena->AddPuppet(record(QStringLiteral("puppet_adamo"))));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(scena->selezione(), p);
    EXPECT_EQ(scena->puppets().size(), 1u);
    EXPECT_EQ(QPointF(p->x(), p->y()), QPointF(768, 1024));
    EXPECT_FALSE(p->visible());
    EXPECT_FALSE(scena->Modificato);
    rt().advanceFrames(1);
    EXPECT_TRUE(p->visible());
    EXPECT_TRUE(scena->Modificato);
    const QRectF b = p->getBounds(scena);
    // Half of the 1536 x 2048 stage is 768 x 1024. The larger ratio must be 1: one side fills its
    // half exactly, and the other may stay shorter to keep the proportions.
    EXPECT_NEAR(std::max(b.width() / 768, b.height() / 1024), 1, 1e-9) << "fits half the width and half the height";
    EXPECT_LE(b.width(), 768 + 1e-9);
    EXPECT_LE(b.height(), 1024 + 1e-9);
    EXPECT_NEAR(b.center().x(), 768, 1e-6) << "centred on its place";
}

TEST_F(PuppetCtrlSceneTest, EditModePosesTheSelectedPuppetLiveOverThePaledOthers)
{
    auto other = addPuppet(QStringLiteral("puppet_baby"));
    other->setPosition(400, 1000);
    auto p = addPuppet(QStringLiteral("puppet_adamo"));
    scena->setSelezione(p);
    scena->EditObjectStart();
    EXPECT_TRUE(p->TrasformazioneAttiva());
    EXPECT_FALSE(other->TrasformazioneAttiva());
    EXPECT_TRUE(p->visible());
    EXPECT_FALSE(other->visible()) << "only through the lower layer";
    EXPECT_FALSE(scena->layerSopra()->visible());
    const QRgb veil = scena->layerSotto()->buffer()->pixel(5, 5);  // no item there
    EXPECT_EQ(qAlpha(veil), 128);
    // The other puppet shows paled in the lower layer.
    const QPointF onOther = other->busto()->getBounds(nullptr).center();
    const QRgb paled = scena->layerSotto()->buffer()->pixel(int(onOther.x()), int(onOther.y()));
    EXPECT_EQ(qAlpha(paled), 255);
    // White at alpha 128 over an opaque pixel leaves each channel at 128 or more, even where the
    // drawing is black.
    EXPECT_GE(qRed(paled), 128);
    EXPECT_GE(qGreen(paled), 128);
    EXPECT_GE(qBlue(paled), 128);

    scena->EditObjectEnd();
    EXPECT_FALSE(p->TrasformazioneAttiva());
    EXPECT_FALSE(p->arm()->tracking());
}

TEST_F(PuppetCtrlSceneTest, DeletingAPosedPuppetDisposesIt)
{
    auto p = addPuppet();
    scena->EditObjectStart();
    scena->EditObjectEnd();
    scena->setSelezione(p);
    scena->Delete();
    EXPECT_TRUE(scena->puppets().empty());
    // The test's own pointer keeps the puppet alive after the scene has dropped it, so its
    // disposed state can still be read.
    EXPECT_EQ(p->testa(), nullptr);
    EXPECT_FALSE(p->gestureManager()->Enabled);
}

}  // namespace
