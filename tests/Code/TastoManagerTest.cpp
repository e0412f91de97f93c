/*
 * Presses wrapped button faces with an injected mouse and reads the result from rendered pixels
 * and from the wrapper's state. A wrapper takes its face, caption and box option before creation
 * completes, either by an explicit call or on the next frame; later settings are ignored. From
 * then on a press shows the box if there is one and tints the face otherwise. Releasing or sliding
 * off ends the highlight.
 */
#include "Code/TastoManager.h"

#include "GestureTestEnv.h"
#include "platform/clips/Clip.h"
#include "platform/display/Renderer.h"
#include "platform/text/TextField.h"

#include <QImage>

using Code::TastoManager;
using Source = platform::InputInjector::Source;

class TastoManagerTest : public GestureTestEnv {
protected:
    void SetUp() override
    {
        GestureTestEnv::SetUp();
        startOnStage(Source::Mouse);
    }

    // A square face of one colour, wrapped and placed at (100, 100).
    std::shared_ptr<TastoManager> wrapSquare(QRgb colour, bool box, double side = 80)
    {
        // The face must be added before completeCreation, which fixes the element to highlight and
        // the size of its box. With the default side of 80 at (100, 100), the centre to press is
        // (140, 140).
        auto face = platform::DisplayContainer::create();
        face->graphics().beginFill(colour);
        face->graphics().drawRect(0, 0, side, side);
        face->graphics().endFill();
        auto button = TastoManager::create(QString(), QString(), box);
        button->addChild(face);
        button->completeCreation();
        button->setPosition(100, 100);
        view->addChild(button);
        return button;
    }

    static QRgb centreColour(const platform::DisplayObject& node)
    {
        const QImage img = platform::Renderer::snapshot(node);
        // The alpha byte is masked off so the result compares with plain 24-bit colours.
        return img.pixel(img.width() / 2, img.height() / 2) & 0xFFFFFF;
    }
};

TEST_F(TastoManagerTest, APressedFaceWithoutBoxIsTintedTowardsTheHighlight)
{
    struct Case {
        QRgb face, pressed;
    };
    // The expected colours are the face plus 0xFFCC00, channel by channel, capped at 255. For
    // 0x336699, red 0x33 + 0xFF and green 0x66 + 0xCC both reach the cap, and blue stays 0x99.
    const Case cases[] = {
        {0x000000, 0xFFCC00},  // black shows the highlight colour itself
        {0xFFFFFF, 0xFFFFFF},  // white stays white
        {0x0000FF, 0xFFCCFF},  // blue never changes
        {0x336699, 0xFFFF99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.face);
        auto button = wrapSquare(c.face, false);
        EXPECT_EQ(centreColour(*button), c.face);
        injector->press({140, 140});
        EXPECT_TRUE(button->isHighlighted());
        EXPECT_EQ(centreColour(*button), c.pressed);
        injector->release({140, 140});
        EXPECT_EQ(centreColour(*button), c.face);
        // The pixels alone would not prove that the tint is gone: a white face looks the same with
        // and without it.
        EXPECT_TRUE(button->bottone()->colorTransform().isIdentity());
        // The next case puts its button on the same spot, so this one has to leave the view first.
        view->removeChild(button.get());
    }
}

TEST_F(TastoManagerTest, TheBoxLiesHiddenBehindTheFaceAndShowsWhilePressed)
{
    auto button = wrapSquare(0x336699, true, 120);
    ASSERT_TRUE(button->rect());
    // Child 0 is drawn first, so the face covers the box.
    EXPECT_EQ(button->getChildAt(0), button->rect());
    EXPECT_FALSE(button->rect()->visible());
    EXPECT_EQ(button->rect()->getRect(button.get()), QRectF(0, 0, 120, 120));

    injector->press({160, 160});
    EXPECT_TRUE(button->rect()->visible());
    EXPECT_TRUE(button->bottone()->colorTransform().isIdentity());  // a box replaces the tint
    injector->release({160, 160});
    EXPECT_FALSE(button->rect()->visible());
}

TEST_F(TastoManagerTest, TheBoxShowsTheHighlightColourWithRoundedCorners)
{
    auto face = platform::DisplayContainer::create();
    face->graphics().beginFill(0x000000, 0);  // an invisible face: only the box shows
    face->graphics().drawRect(0, 0, 100, 100);
    // Created without arguments, the wrapper makes a box. The face is fully transparent but still
    // takes the press.
    auto button = TastoManager::create();
    button->addChild(face);
    button->completeCreation();
    view->addChild(button);
    injector->press({50, 50});
    const QImage img = platform::Renderer::snapshot(*button);
    EXPECT_EQ(img.pixel(50, 50) & 0xFFFFFF, 0xFFCC00u);
    // The corner's centre is at (25, 25). Pixel (1, 1) is about 33 away from it, outside the
    // radius, while (25, 2) is about 23 away and therefore filled.
    EXPECT_LT(qAlpha(img.pixel(1, 1)), 16);  // the corner is cut by the radius of 25
    EXPECT_EQ(qAlpha(img.pixel(25, 2)), 255);
}

TEST_F(TastoManagerTest, SlidingOffEndsTheHighlightAndSlidingBackDoesNotRestoreIt)
{
    auto button = wrapSquare(0x000000, false);
    injector->press({140, 140});
    ASSERT_TRUE(button->isHighlighted());
    injector->move({400, 400});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_TRUE(button->bottone()->colorTransform().isIdentity());
    injector->move({140, 140});
    // Sliding off ends the highlight for the rest of this press; coming back with the button still
    // down is not a new press, so it takes a release and another press to light up again.
    EXPECT_FALSE(button->isHighlighted());
    injector->release({140, 140});
    injector->press({140, 140});
    EXPECT_TRUE(button->isHighlighted());
}

TEST_F(TastoManagerTest, TheBoxKeepsTheFaceSizeOfCreationComplete)
{
    auto button = wrapSquare(0x000000, true, 60);
    // Doubling the face afterwards would give 120 if the box followed it; it stays at 60.
    button->bottone()->setScale(2);
    EXPECT_EQ(button->rect()->getRect(button.get()).size(), QSizeF(60, 60));
}

TEST_F(TastoManagerTest, AWrapperWithNoElementNeverHighlights)
{
    auto button = TastoManager::create();
    view->addChild(button);
    rt().advanceFrames(1);  // creation completes on its own
    EXPECT_TRUE(button->isCreationComplete());
    // The wrapper draws something itself so that the press has an area to hit. Creation completed
    // without a child, so there is still no element to highlight.
    button->graphics().beginFill(0x000000);
    button->graphics().drawRect(0, 0, 50, 50);
    injector->press({25, 25});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FALSE(button->rect());
}

TEST_F(TastoManagerTest, TheCaptionGoesUpperCasedIntoTheFaceTitle)
{
    struct Case {
        QString caption;
        bool upper;
        QString shown;
    };
    // Accented letters have to change case too, and an empty caption must not wipe the text the
    // face came with.
    const Case cases[] = {
        {QStringLiteral("Perché sì"), true, QStringLiteral("PERCHÉ SÌ")},
        {QStringLiteral("Perché sì"), false, QStringLiteral("Perché sì")},
        {QString(), true, QStringLiteral("OK")},  // the face's own text stays
    };
    for (const Case& c : cases) {
        auto button = TastoManager::create(c.caption, QStringLiteral("MessageBoxButton"));
        ASSERT_TRUE(button->bottone());
        // This has to come before completeCreation, which is when the caption is written into the
        // field.
        button->setCaptionUppercase(c.upper);
        button->completeCreation();
        auto clip = std::dynamic_pointer_cast<platform::Clip>(button->bottone());
        auto field = std::dynamic_pointer_cast<platform::TextField>(clip->findDescendant(QStringLiteral("titolo")));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), c.shown);
    }
}

TEST_F(TastoManagerTest, SettingsAfterCreationCompleteHaveNoEffect)
{
    auto button = TastoManager::create(QStringLiteral("uno"), QStringLiteral("MessageBoxButton"), false);
    // The frame completes creation, so the two settings after it come too late and the explicit
    // call below does nothing more. The field keeps the first caption, upper-cased by default.
    rt().advanceFrames(1);
    button->setCaption(QStringLiteral("due"));
    button->setCreaBox(true);
    button->completeCreation();
    auto clip = std::dynamic_pointer_cast<platform::Clip>(button->bottone());
    auto field = std::dynamic_pointer_cast<platform::TextField>(clip->findDescendant(QStringLiteral("titolo")));
    EXPECT_EQ(field->text(), QStringLiteral("UNO"));
    EXPECT_FALSE(button->rect());
}

TEST_F(TastoManagerTest, AnUnknownFaceClassIsLoggedAndGivesNoFace)
{
    // The wrapper itself is still created; it just has no face and no child, and the unknown name
    // is logged once.
    auto button = TastoManager::create(QStringLiteral("x"), QStringLiteral("noSuchFace"));
    EXPECT_FALSE(button->bottone());
    EXPECT_EQ(button->numChildren(), 0);
    EXPECT_EQ(logCount(QStringLiteral("noSuchFace")), 1);
}

TEST_F(TastoManagerTest, ADisabledWrapperTakesNoPress)
{
    auto button = wrapSquare(0x000000, false);
    int clicks = 0;
    button->addEventListener(platform::PointerEvent::CLICK, [&](platform::Event&) { ++clicks; });
    button->setEnabled(false);
    injector->tap({140, 140});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isHighlighted());
    button->setEnabled(true);
    // The same tap counts once the wrapper is enabled, so the earlier zero came from the disabled
    // state and not from a missed target.
    injector->tap({140, 140});
    EXPECT_EQ(clicks, 1);
}
