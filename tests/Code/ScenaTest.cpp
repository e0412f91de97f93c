// The scene canvas: its children, the cached layers read pixel by pixel
// (and never showing anything but what the scene holds), selection, item
// edit mode, adding and deleting items, the modified flag and the snapshot.
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Scena.h"
#include "Components/ObjectCtrl.h"
#include "CoreTestEnv.h"
#include "ScenaTestItems.h"
#include "platform/input/Stage.h"

using Code::Core;
using Code::Scena;
using Code::VLEvent;

namespace {

constexpr QRgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// Starts a core on a 240 x 320 pixel host and makes one scene in it. The events the scene sends
// through Core are noted in the order they arrive, so tests can compare the whole sequence; tests
// that look at one step clear the list first.
class ScenaTest : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        host.resize(QSize(240, 320));  // density 320: factor 0.75, 180 x 240 units
        startCore();
        scena = std::make_shared<Scena>();
        scena->setObjectFactory(Components::ObjectCtrl::factory());
        for (const QString& type : {VLEvent::SCENA_CHANGED, VLEvent::AGGIORNA_INTERFACCIA, VLEvent::SELECTION_CHANGED})
            Core::instance()->addEventListener(type, [this](platform::Event& e) {
                events << e.type();
                // An event of another class leaves the value of the one before in place.
                if (auto* vl = dynamic_cast<VLEvent*>(&e)) lastUserData = vl->UserData;
            });
    }

    // A 30 x 30 unit square with its top-left corner at `at` (units).
    template <class T = RectItem>
    std::shared_ptr<T> addRect(QRgb colour, QPointF at)
    {
        // Goes straight into the container, past AddObject and AddPuppet: the item is not
        // selected, centred or scaled, and the modified flag stays as it was. It also lands on top
        // of the items already there.
        auto item = std::make_shared<T>(colour, QRectF(0, 0, 30, 30));
        item->setPosition(at.x(), at.y());
        scena->container()->addChild(item);
        return item;
    }

    // Three squares side by side: red, green, blue, bottom to top.
    void addThree()
    {
        // The squares span 15 to 45, 60 to 90 and 105 to 135 across, with gaps of 15 units, so a
        // pixel read at the middle of one cannot belong to its neighbour.
        a = addRect(kRed, {15, 15});
        b = addRect(kGreen, {60, 15});
        c = addRect(kBlue, {105, 15});
    }

    // The pixel of a layer under a point in units.
    static QRgb at(const platform::Bitmap& layer, QPointF units)
    {
        // Layer buffers are in screen pixels, and one pixel is 0.75 units: the point (30, 30) is
        // read at pixel (40, 40). The layer must have a buffer, which the upper one lacks when
        // nothing lies above the selection.
        return layer.buffer()->pixel(int(units.x() / 0.75), int(units.y() / 0.75));
    }
    QRgb sotto(QPointF u) const { return at(*scena->layerSotto(), u); }
    QRgb sopra(QPointF u) const { return at(*scena->layerSopra(), u); }

    // The middles of the three squares, and a point that no square covers.
    static constexpr QPointF kOnA{30, 30}, kOnB{75, 30}, kOnC{120, 30}, kNowhere{90, 180};

    std::shared_ptr<Scena> scena;
    std::shared_ptr<RectItem> a, b, c;
    QStringList events;
    QVariant lastUserData;
};

// The colour constants carry no alpha, so the alpha byte is checked by itself and masked off
// before the comparison.
bool isOpaque(QRgb p, QRgb rgb) { return qAlpha(p) == 255 && (p & 0xFFFFFF) == rgb; }
bool isClear(QRgb p) { return qAlpha(p) == 0; }

}  // namespace

TEST_F(ScenaTest, ChildrenAreInTheirFixedOrder)
{
    // The index is also the drawing order. The live item in the container is therefore drawn over
    // the lower picture and under the upper one, which keeps its place in the stack.
    ASSERT_EQ(scena->numChildren(), 4);
    EXPECT_EQ(scena->getChildAt(0), scena->background());
    EXPECT_EQ(scena->getChildAt(1), scena->layerSotto());
    EXPECT_EQ(scena->getChildAt(2), scena->container());
    EXPECT_EQ(scena->getChildAt(3), scena->layerSopra());
    // Measured in units: 240 x 320 pixels at 0.75 give 180 x 240.
    EXPECT_EQ(scena->background()->getRect(scena.get()), QRectF(0, 0, 180, 240));
    EXPECT_FALSE(scena->Modificato);
    EXPECT_TRUE(scena->controlliAttivi());
}

TEST_F(ScenaTest, EmptyMeansNoPictureAndNoItem)
{
    EXPECT_TRUE(scena->IsEmpty());
    auto colour = std::make_shared<Code::InfoBackground>();
    colour->colore = 0x3366CC;
    scena->SetBackground(colour);
    EXPECT_TRUE(scena->IsEmpty()) << "a colour alone is still empty";
    // The flag follows any change of background, even one that leaves the scene empty.
    EXPECT_TRUE(scena->Modificato);

    auto picture = std::make_shared<Code::InfoBackground>();
    picture->file = QStringLiteral("assets/background/beach.jpg");
    scena->SetBackground(picture);
    EXPECT_FALSE(scena->IsEmpty());

    // Called without an argument it takes the picture away again.
    scena->SetBackground();
    EXPECT_TRUE(scena->IsEmpty());
    addRect(kRed, {0, 0});
    EXPECT_FALSE(scena->IsEmpty());
}

TEST_F(ScenaTest, BackgroundColourFillsTheScreen)
{
    auto colour = std::make_shared<Code::InfoBackground>();
    colour->colore = 0x3366CC;
    scena->SetBackground(colour);
    const auto shot = scena->getSnapShot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->size(), QSize(240, 320));
    EXPECT_EQ(shot->pixel(0, 0), 0xFF3366CCu);
    // The last pixel of a 240 x 320 picture; with the first one it shows that the fill reaches
    // both far corners. The colour comes back with full alpha in front.
    EXPECT_EQ(shot->pixel(239, 319), 0xFF3366CCu);
}

TEST_F(ScenaTest, WithoutSelectionEveryItemIsInTheLowerLayer)
{
    addThree();
    // The layers are redrawn when the selection changes. Items put straight into the container
    // have not been drawn into them yet, so b is selected first to make the step to no selection a
    // real change.
    scena->setSelezione(b);
    scena->setSelezione(nullptr);
    EXPECT_TRUE(scena->layerSotto()->visible());
    EXPECT_FALSE(scena->layerSopra()->visible());
    EXPECT_TRUE(isOpaque(sotto(kOnA), kRed));
    EXPECT_TRUE(isOpaque(sotto(kOnB), kGreen));
    EXPECT_TRUE(isOpaque(sotto(kOnC), kBlue));
    EXPECT_TRUE(isClear(sotto(kNowhere)));
    EXPECT_EQ(scena->layerSotto()->buffer()->size(), QSize(240, 320));
    // The buffer has one pixel per screen pixel, and the scale of 0.75 brings its 240 x 320 back
    // to 180 x 240 units.
    EXPECT_DOUBLE_EQ(scena->layerSotto()->scaleX(), 0.75);
    EXPECT_TRUE(scena->layerSotto()->smoothing());
    // The layer picture stands in for the items, which are hidden so that they are not drawn
    // twice.
    for (const auto& item : {a, b, c}) EXPECT_FALSE(item->visible());
}

TEST_F(ScenaTest, SelectingTheTopItemHidesTheUpperLayer)
{
    addThree();
    scena->setSelezione(c);
    // Nothing lies above c, so there is no upper picture to show.
    EXPECT_FALSE(scena->layerSopra()->visible());
    EXPECT_TRUE(isOpaque(sotto(kOnA), kRed));
    EXPECT_TRUE(isOpaque(sotto(kOnB), kGreen));
    EXPECT_TRUE(isClear(sotto(kOnC))) << "the selection is live, not cached";
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(b->visible());
    EXPECT_TRUE(c->visible());
}

TEST_F(ScenaTest, SelectingTheBottomItemLeavesTheLowerLayerClear)
{
    addThree();
    scena->setSelezione(a);
    const auto pixels = scena->layerSotto()->buffer()->pixelsArgb();
    // A cleared pixel is white with zero alpha, not zero. The whole buffer is checked, so a stray
    // mark outside the three squares would fail too.
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p == 0x00FFFFFFu; }));
    ASSERT_TRUE(scena->layerSopra()->visible());
    // The selected item leaves a hole in both layers, since it is drawn live between them.
    EXPECT_TRUE(isClear(sopra(kOnA)));
    EXPECT_TRUE(isOpaque(sopra(kOnB), kGreen));
    EXPECT_TRUE(isOpaque(sopra(kOnC), kBlue));
    EXPECT_TRUE(a->visible());
    EXPECT_FALSE(b->visible());
    EXPECT_FALSE(c->visible());
}

TEST_F(ScenaTest, SelectingTheSelectedItemAgainDoesNotRefresh)
{
    addThree();
    scena->setSelezione(b);
    const int refreshes = scena->layerRefreshCount();
    // The revision is compared along with the counter, to catch pixels being written without a
    // counted refresh.
    const auto revision = scena->layerSotto()->buffer()->revision();
    scena->setSelezione(b);
    EXPECT_EQ(scena->layerRefreshCount(), refreshes);
    EXPECT_EQ(scena->layerSotto()->buffer()->revision(), revision);
    scena->setSelezione(c);
    EXPECT_EQ(scena->layerRefreshCount(), refreshes + 1);
}

TEST_F(ScenaTest, ANodeOutsideTheSceneCannotBeSelected)
{
    addThree();
    scena->setSelezione(b);
    // The node was made but not added to the container. The request is logged and dropped, and the
    // earlier selection stays instead of being cleared.
    scena->setSelezione(std::make_shared<RectItem>(kRed, QRectF(0, 0, 1, 1)));
    EXPECT_EQ(scena->selezione(), b);
    EXPECT_EQ(logCount(QStringLiteral("not an item of this scene")), 1);
}

TEST_F(ScenaTest, EditModeOnTheBottomItemPalesBothOthersUnderTheVeil)
{
    auto puppet = addRect<FakePuppet>(kRed, {15, 15});
    auto other = addRect<FakePuppet>(kGreen, {60, 15});
    c = addRect(kBlue, {105, 15});
    scena->setSelezione(puppet);
    scena->EditObjectStart();
    EXPECT_TRUE(scena->inEditObject());
    EXPECT_EQ(events, (QStringList{VLEvent::SCENA_CHANGED, VLEvent::AGGIORNA_INTERFACCIA}));
    EXPECT_TRUE(scena->Modificato);

    // Both other items lie above the puppet, yet in edit mode they go into the lower layer, so
    // nothing covers the item being edited.
    EXPECT_FALSE(scena->layerSopra()->visible());
    // The veil is white at half strength: the green's red and blue parts rise from 0 to 128, which
    // is 0x80, and its green part stays at 255.
    EXPECT_TRUE(isOpaque(sotto(kOnB), 0x80FF80)) << std::hex << sotto(kOnB);
    EXPECT_TRUE(isOpaque(sotto(kOnC), 0x8080FF)) << std::hex << sotto(kOnC);
    // The veil covers the background and the edited item's place alike.
    for (const QPointF& p : {kOnA, kNowhere}) {
        const QRgb veil = sotto(p);
        // Where no item is drawn the veil is all there is, so its own alpha of about one half can
        // be read. The tolerance allows for rounding.
        EXPECT_NEAR(qAlpha(veil), 128, 1);
        EXPECT_GE(qRed(veil), 254);
        EXPECT_GE(qBlue(veil), 254);
    }
    EXPECT_TRUE(puppet->visible());
    EXPECT_FALSE(other->visible());
    EXPECT_FALSE(c->visible());

    // The snapshot shows the edited item above the veil, unpaled.
    const auto shot = scena->getSnapShot();
    // Pixel (40, 40) is the middle of the red square. Under the veil it would be a pale red, not
    // the full one.
    EXPECT_EQ(shot->pixel(40, 40), 0xFFFF0000u);
}

TEST_F(ScenaTest, EditModeSwitchesPoseModeToTheSelectedPuppetOnly)
{
    auto info = std::make_shared<Code::InfoPuppet>();
    std::vector<std::shared_ptr<FakePuppet>> made;
    scena->setPuppetFactory([&](const std::shared_ptr<Code::InfoPuppet>&) {
        made.push_back(std::make_shared<FakePuppet>(kRed, QRectF(0, 0, 40, 80)));
        return made.back();
    });
    scena->AddPuppet(info);
    scena->AddPuppet(info);
    // Set by hand on the puppet that is not selected, so the test shows pose mode being switched
    // off there, not merely left alone.
    made[0]->pose = true;
    scena->EditObjectStart();  // the second one is selected
    EXPECT_FALSE(made[0]->pose);
    EXPECT_TRUE(made[1]->pose);
    events.clear();
    // Starting edit mode marks the scene, so the flag is cleared to see what ending it does.
    scena->Modificato = false;
    scena->EditObjectEnd();
    EXPECT_FALSE(scena->inEditObject());
    EXPECT_FALSE(made[1]->pose);
    EXPECT_EQ(events, (QStringList{VLEvent::SCENA_CHANGED, VLEvent::AGGIORNA_INTERFACCIA}));
    EXPECT_FALSE(scena->Modificato) << "ending edit mode does not mark the scene";
    EXPECT_EQ(scena->selezione(), made[1]);
}

TEST_F(ScenaTest, EditObjectStartWithoutSelectionOrTwiceDoesNothing)
{
    addThree();
    const int refreshes = scena->layerRefreshCount();
    // addThree selects nothing, so there is no item to edit and the call must leave no trace: no
    // mode, mark, redraw or event.
    scena->EditObjectStart();
    EXPECT_FALSE(scena->inEditObject());
    EXPECT_FALSE(scena->Modificato);
    EXPECT_EQ(scena->layerRefreshCount(), refreshes);
    EXPECT_TRUE(events.isEmpty());

    scena->setSelezione(b);
    scena->EditObjectStart();
    events.clear();
    scena->Modificato = false;
    const int inEdit = scena->layerRefreshCount();
    // A second start while already editing must not announce or mark anything again.
    scena->EditObjectStart();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(scena->Modificato);
    EXPECT_EQ(scena->layerRefreshCount(), inEdit);
}

TEST_F(ScenaTest, EditObjectEndOutsideEditModeSendsNothing)
{
    addThree();
    scena->setSelezione(a);
    scena->EditObjectEnd();
    scena->RilasciaControlli();
    // This covers setSelezione as well: choosing an item sends none of the three events the
    // fixture listens for.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(scena->controlliAttivi());
    scena->InizializzaControlli();
    EXPECT_TRUE(scena->controlliAttivi());
}

TEST_F(ScenaTest, ReleasingTheControlsEndsEditMode)
{
    addThree();
    scena->setSelezione(b);
    scena->EditObjectStart();
    events.clear();
    // EditObjectEnd is not called here; releasing the controls has to end the mode and send the
    // same two events.
    scena->RilasciaControlli();
    EXPECT_FALSE(scena->inEditObject());
    EXPECT_EQ(events, (QStringList{VLEvent::SCENA_CHANGED, VLEvent::AGGIORNA_INTERFACCIA}));
}

TEST_F(ScenaTest, DeleteDisposesRemovesAndAnnouncesTheItem)
{
    scena->setPuppetFactory([](const std::shared_ptr<Code::InfoPuppet>&) {
        return std::make_shared<FakePuppet>(kRed, QRectF(0, 0, 40, 80));
    });
    auto first = scena->AddPuppet(std::make_shared<Code::InfoPuppet>());
    auto second = scena->AddPuppet(std::make_shared<Code::InfoPuppet>());
    scena->Modificato = false;
    // This pointer keeps the puppet alive after Delete, so its disposal count and missing parent
    // can still be read.
    auto removed = std::dynamic_pointer_cast<FakePuppet>(second);
    scena->Delete();
    EXPECT_EQ(removed->disposed, 1);
    EXPECT_EQ(removed->parent(), nullptr);
    ASSERT_EQ(scena->puppets().size(), 1u);
    EXPECT_EQ(scena->puppets()[0], first);
    EXPECT_EQ(events, QStringList{VLEvent::SELECTION_CHANGED});
    // The event carries the deleted item, for listeners that need to know which one went.
    EXPECT_EQ(lastUserData.value<platform::DisplayObjectPtr>(), removed);
    EXPECT_TRUE(scena->Modificato);
    EXPECT_EQ(scena->selezione(), nullptr);

    events.clear();
    scena->Modificato = false;
    // Delete cleared the selection, so this second call has no target and must not fall back on
    // the puppet that is left.
    scena->Delete();  // nothing selected
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(scena->Modificato);
    EXPECT_EQ(scena->container()->numChildren(), 1);
}

TEST_F(ScenaTest, ASnapshotWhileZoomedEqualsTheOneAtZoomOne)
{
    addThree();
    scena->setSelezione(b);
    // Taken before any zoom, as the picture to compare with.
    const auto plain = scena->getSnapShot();
    // The zoom is the scale and position of the scene object itself, so the snapshot must leave
    // both out to give the same picture.
    scena->setScale(1.8);
    scena->setPosition(-40, -60);
    EXPECT_TRUE(scena->IsScenaZoomed());
    const int refreshes = scena->layerRefreshCount();
    const auto zoomed = scena->getSnapShot();
    EXPECT_EQ(scena->layerRefreshCount(), refreshes) << "zoom never redraws the layers";
    ASSERT_TRUE(plain && zoomed);
    EXPECT_EQ(zoomed->pixelsArgb(), plain->pixelsArgb());
    EXPECT_EQ(plain->pixel(40, 40), 0xFFFF0000u);   // lower layer
    // Pixel 100 is 75 units, the middle of b; 40 and 160 are the middles of a and c in the same
    // way. The three points cover all three sources of the picture.
    EXPECT_EQ(plain->pixel(100, 40), 0xFF00FF00u);  // live selection
    EXPECT_EQ(plain->pixel(160, 40), 0xFF0000FFu);  // upper layer
    EXPECT_EQ(plain->pixel(120, 240), 0xFFFFFFFFu); // white background
    scena->ResetScenaZoom();
    EXPECT_FALSE(scena->IsScenaZoomed());
    EXPECT_EQ(scena->x(), 0);
    EXPECT_EQ(scena->y(), 0);
}

TEST_F(ScenaTest, BuffersFollowAChangeOfScreenSize)
{
    addThree();
    scena->setSelezione(b);
    // Held here so that the old buffer can still be asked whether it was disposed once the layer
    // has a new one.
    const auto before = scena->layerSotto()->buffer();
    Core::SetScreenOrientation(true);
    rt().advanceFrames(2);
    // The turned screen is 320 pixels wide, which is 240 units. The assertion stops the test here
    // if the new size has not arrived, as the checks below depend on it.
    ASSERT_EQ(Core::ScreenWidth(), 240);
    // The new selection makes the layers redraw, and this is where they take buffers of the new
    // size.
    scena->setSelezione(c);
    EXPECT_EQ(scena->layerSotto()->buffer()->size(), QSize(320, 240));
    EXPECT_TRUE(before->isDisposed()) << "the old buffer is freed";
    EXPECT_TRUE(isOpaque(sotto(kOnB), kGreen));
    EXPECT_EQ(scena->layerSopra()->buffer(), nullptr) << "nothing above the top item: no upper picture kept";
    EXPECT_FALSE(scena->layerSopra()->visible());
    // Now b and c lie above the selection, so the upper layer needs a picture again and must make
    // it at the new size.
    scena->setSelezione(a);
    ASSERT_NE(scena->layerSopra()->buffer(), nullptr);
    EXPECT_EQ(scena->layerSopra()->buffer()->size(), QSize(320, 240));
    EXPECT_TRUE(isOpaque(sopra(kOnB), kGreen));
    EXPECT_EQ(scena->getSnapShot()->size(), QSize(320, 240));
}

TEST_F(ScenaTest, BackgroundEditModeShowsTheLowerLayerAtHalfOpacity)
{
    addThree();
    scena->setSelezione(b);
    scena->setEditBackground(true);
    EXPECT_EQ(scena->selezione(), nullptr) << "entering background edit mode clears the selection";
    EXPECT_DOUBLE_EQ(scena->layerSotto()->alpha(), 0.5);
    // The fading is done by the layer's alpha and not in its pixels, which stay opaque. The green
    // square is there because b is no longer selected.
    EXPECT_TRUE(isOpaque(sotto(kOnB), kGreen));
    scena->setEditBackground(false);
    EXPECT_DOUBLE_EQ(scena->layerSotto()->alpha(), 1);
}

TEST_F(ScenaTest, AnAddedObjectIsCentredScaledAndSelected)
{
    auto info = std::make_shared<Code::InfoOggetto>();
    info->file = QStringLiteral("assets/objects/food/apple.svg");
    const auto item = scena->AddObject(info);
    ASSERT_TRUE(std::dynamic_pointer_cast<Components::ObjectCtrl>(item));
    EXPECT_EQ(scena->selezione(), item);
    // The middle of the 180 x 240 unit screen.
    EXPECT_EQ(item->x(), 90);
    EXPECT_EQ(item->y(), 120);
    EXPECT_DOUBLE_EQ(item->scaleX(), Core::ScalaInserimentoOggetti() * 1.2);
    EXPECT_DOUBLE_EQ(item->scaleY(), item->scaleX());
    EXPECT_TRUE(scena->Modificato);

    // While a scene loads, an added object is not selected, centred or scaled, so those values are
    // left for the loader to set.
    scena->ScenaLoading = true;
    scena->Modificato = false;
    const auto loaded = scena->AddObject(info);
    EXPECT_EQ(scena->selezione(), item);
    EXPECT_EQ(loaded->x(), 0);
    EXPECT_EQ(loaded->scaleX(), 1);
    EXPECT_TRUE(scena->Modificato) << "marked also while a scene loads";
    // Index 1 is just above the first object: loading does not change the rule that a new item
    // goes on top.
    EXPECT_EQ(scena->container()->getChildIndex(loaded.get()), 1);
}

TEST_F(ScenaTest, AnAddedPuppetIsFittedToHalfTheScreenOnceLoaded)
{
    std::shared_ptr<FakePuppet> made;
    scena->setPuppetFactory([&](const std::shared_ptr<Code::InfoPuppet>&) {
        return made = std::make_shared<FakePuppet>(kRed, QRectF(0, 0, 40, 200));
    });
    const auto puppet = scena->AddPuppet(std::make_shared<Code::InfoPuppet>());
    ASSERT_EQ(puppet, made);
    EXPECT_EQ(scena->puppetCorrente(), puppet);
    EXPECT_EQ(made->loads, 1);
    // AddPuppet returns before the puppet has loaded. Until the next frame it stays hidden, and
    // the scene is not yet marked as modified.
    EXPECT_FALSE(made->visible());
    EXPECT_EQ(made->x(), 90);
    EXPECT_FALSE(scena->Modificato);
    rt().advanceFrames(1);
    EXPECT_TRUE(made->visible());
    // Half the screen height is 120 units and the puppet is 200 high, so both are brought together
    // by a scale of 0.6.
    EXPECT_DOUBLE_EQ(made->scaleX(), 120.0 / 200);  // half of 240 units high
    EXPECT_TRUE(scena->Modificato);
    rt().advanceFrames(1);
    made->loadPuppet();  // a second notice changes nothing: the scene listened once
    // If the scene were still listening, the next frame would fit the puppet again and put 0.6 in
    // place of this 2.
    made->setScale(2);
    rt().advanceFrames(1);
    EXPECT_EQ(made->scaleX(), 2);
}

TEST_F(ScenaTest, APuppetAddedWhileLoadingIsNeitherSelectedCentredNorFitted)
{
    std::shared_ptr<FakePuppet> made;
    scena->setPuppetFactory([&](const std::shared_ptr<Code::InfoPuppet>&) {
        return made = std::make_shared<FakePuppet>(kRed, QRectF(0, 0, 40, 200));
    });
    scena->ScenaLoading = true;
    scena->AddPuppet(std::make_shared<Code::InfoPuppet>());
    // In the test before, one frame was enough for a puppet to be fitted and shown, so two frames
    // without a change mean that it is not going to happen.
    rt().advanceFrames(2);
    EXPECT_EQ(scena->selezione(), nullptr);
    EXPECT_EQ(made->x(), 0);
    EXPECT_EQ(made->scaleX(), 1);
    EXPECT_FALSE(made->visible());
    EXPECT_FALSE(scena->Modificato);
    EXPECT_EQ(scena->puppets().size(), 1u);
}

TEST_F(ScenaTest, ItemsThatCannotBeMadeAreLoggedAndNothingIsAdded)
{
    // No puppet factory has been set yet, nor a balloon factory for the next call; the scene has
    // to refuse and not call an empty function.
    EXPECT_EQ(scena->AddPuppet(std::make_shared<Code::InfoPuppet>()), nullptr);
    EXPECT_EQ(scena->AddBallon(), nullptr);
    EXPECT_EQ(scena->AddObject(nullptr), nullptr);
    scena->setPuppetFactory([](const std::shared_ptr<Code::InfoPuppet>&) {
        return std::make_shared<RectItem>(kRed, QRectF(0, 0, 1, 1));  // not a puppet
    });
    EXPECT_EQ(scena->AddPuppet(std::make_shared<Code::InfoPuppet>()), nullptr);
    EXPECT_EQ(scena->container()->numChildren(), 0);
    EXPECT_FALSE(scena->Modificato);
    // One entry for the missing factory and one for the factory that made something other than a
    // puppet.
    EXPECT_EQ(logCount(QStringLiteral("AddPuppet")), 2);
    EXPECT_EQ(logCount(QStringLiteral("AddBallon")), 1);
}

TEST_F(ScenaTest, AnAddedBalloonStartsEditModeAtOnce)
{
    std::shared_ptr<FakeBalloon> made;
    scena->setBalloonFactory([&] { return made = std::make_shared<FakeBalloon>(kRed, QRectF(0, 0, 40, 40)); });
    const auto balloon = scena->AddBallon();
    ASSERT_EQ(balloon, made);
    EXPECT_EQ(made->tipo, 1);
    EXPECT_EQ(scena->selezione(), made);
    // A balloon gets the plain insertion scale, without the extra 1.2 an object gets.
    EXPECT_DOUBLE_EQ(made->scaleX(), Core::ScalaInserimentoOggetti());
    EXPECT_TRUE(scena->inEditObject());
    EXPECT_EQ(events, (QStringList{VLEvent::SCENA_CHANGED, VLEvent::AGGIORNA_INTERFACCIA}));
}

// The layers never show anything but what the scene holds.
TEST_F(ScenaTest, AnEmptiedSceneKeepsNoPixelsOfItsItemsForTheNext)
{
    a = addRect(kRed, {15, 15});
    scena->setSelezione(a);
    scena->setSelezione(nullptr);
    // Makes sure the red square really was in the layer; without it the check after NewScena would
    // prove nothing.
    ASSERT_TRUE(isOpaque(sotto(kOnA), kRed));
    scena->NewScena();
    b = addRect(kGreen, {60, 15});
    // Selecting and releasing b redraws the lower layer, which must start from a cleared picture
    // and not paint over the old one.
    scena->setSelezione(b);
    scena->setSelezione(nullptr);  // the green square into the lower layer
    EXPECT_TRUE(isClear(sotto(kOnA))) << "the red square of the scene before";
    EXPECT_TRUE(isOpaque(sotto(kOnB), kGreen));
}

TEST_F(ScenaTest, AnItemChangedBehindTheLayersIsDrawnAgainBeforeTheNextFrame)
{
    addThree();
    scena->setSelezione(c);
    scena->setSelezione(nullptr);
    const int refreshes = scena->layerRefreshCount();
    rt().advanceFrames(2);
    EXPECT_EQ(scena->layerRefreshCount(), refreshes) << "nothing changed: nothing is drawn";
    // An item drawn into a layer changes (a clip that arrives late).
    a->setPosition(60, 150);
    // The change is noticed at once but nothing is drawn yet; the redraw waits for the next frame.
    EXPECT_FALSE(scena->layersCurrent());
    rt().advanceFrames(1);
    EXPECT_TRUE(scena->layersCurrent());
    EXPECT_TRUE(isClear(sotto(kOnA)));
    // a now has its corner at (60, 150), so its middle is at (75, 165), while its old place has
    // been cleared.
    EXPECT_TRUE(isOpaque(sotto({75, 165}), kRed));
}

TEST_F(ScenaTest, ALayerTakesPressesOnlyWhereItsItemsAreDrawn)
{
    auto stage = platform::Stage::create(240, 320);
    auto view = platform::DisplayContainer::create();
    // The scene works in units and the stage in pixels: 180 units times 1 / 0.75 fill the 240
    // pixels of the stage.
    view->setScale(1 / 0.75);
    stage->addChild(view);
    view->addChild(scena);
    addThree();
    // With the bottom item selected the upper layer lies over everything, including the empty area
    // above a, so it could take presses meant for a.
    scena->setSelezione(a);  // green and blue drawn through the upper layer
    ASSERT_TRUE(scena->layerSopra()->visible());
    // Turns units into stage pixels before asking. The raw pointer is used for comparison alone.
    const auto at = [&](QPointF units) { return stage->targetAt(units / 0.75).get(); };
    // On the green square: the scene, which picks the item itself.
    EXPECT_EQ(at(kOnB), scena.get());
    // Elsewhere the upper layer is no target: the live selection takes the press.
    EXPECT_EQ(at(kOnA), a.get());
}
