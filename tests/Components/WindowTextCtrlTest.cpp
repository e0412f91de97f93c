// The balloon text window: opening for a balloon, typing, applying, closing
// without applying, the type and size buttons, placement and Unicode text.
#include "BalloonTestEnv.h"
#include "Components/BalloonText.h"
#include "Components/WindowTextCtrl.h"
#include "Components/WindowTextPlacement.h"
#include "harness/InputInjector.h"
#include "platform/text/TextField.h"
#include "views/MainView.h"

using Components::BalloonCtrl;
using Components::WindowTextCtrl;

namespace {

// Puts a main view, a menu layer and a balloon on the stage and works the text window against that
// balloon. Opening copies the balloon's text into the window, typing updates the window's own
// copy, and ApplicaVariazioni or a type or size button carries it to the balloon. Closing by
// itself stores nothing. The tests follow this flow, then check placement arithmetic, Unicode text
// and the length limit.
class WindowTextCtrlTest : public BalloonTestEnv {
protected:
    // The view is registered as the global instance before the window is made. The menu is added
    // after the view, so it lies above it, and the balloon is a child of the view, so its position
    // is in the view's coordinates.
    void SetUp() override
    {
        BalloonTestEnv::SetUp();
        screen = views::MainView::create();
        stage->addChild(screen);
        views::MainView::setInstance(screen);
        stage->addChild(menu);
        balloon = makeBalloon();
        screen->addChild(balloon);
        balloon->setPosition(300, 400);
        window = WindowTextCtrl::create();
    }
    // Clears the global instance first, so it does not point to this test's view once the base
    // fixture has torn down.
    void TearDown() override
    {
        views::MainView::setInstance(nullptr);
        BalloonTestEnv::TearDown();
    }

    // What the item menu does when a balloon enters edit mode.
    void openWindow()
    {
        menu->addChild(window);
        window->open(balloon);
    }
    // Replaces the current selection as a user's input would. With all text selected it overwrites
    // everything, and an empty string then deletes it.
    void type(const QString& text) { window->textArea()->userReplaceSelection(text); }
    QPointF centreOf(const platform::DisplayObjectPtr& node) { return node->getBounds(nullptr).center(); }

    std::shared_ptr<views::MainView> screen;
    platform::DisplayContainerPtr menu = platform::DisplayContainer::create();
    std::shared_ptr<BalloonCtrl> balloon;
    std::shared_ptr<WindowTextCtrl> window;
};

}  // namespace

TEST_F(WindowTextCtrlTest, TheWindowShowsItsUpperCaseTitleAndHidesThePlaceholderBox)
{
    auto title = std::dynamic_pointer_cast<platform::TextField>(window->flwindowText()->findDescendant("titolo"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("TESTO"));
    const auto box = window->flwindowText()->findDescendant(QStringLiteral("textBox"));
    EXPECT_FALSE(box->visible());
    // Both rectangles are measured in the window's coordinates, so the live text area must cover
    // exactly the place the hidden box marks.
    EXPECT_EQ(window->textArea()->getRect(window.get()), box->getRect(window.get()));
    // The text area lies above the drawn window.
    EXPECT_EQ(window->getChildIndex(window->textArea().get()), 1);
}

TEST_F(WindowTextCtrlTest, ANewBalloonOpensEmptyWithType1AndSize1)
{
    openWindow();
    EXPECT_EQ(window->baloon(), balloon);
    EXPECT_TRUE(window->textArea()->text().isEmpty());
    EXPECT_TRUE(window->testo.isEmpty());
    EXPECT_EQ(window->tipo, 1);
    EXPECT_EQ(window->size, 1);
    EXPECT_EQ(window->selezioneTipo()->currentFrame(), 1);
    EXPECT_EQ(window->selezioneSize()->currentFrame(), 1);
    EXPECT_TRUE(window->textArea()->hasFocus());
    // The placeholder is just what the balloon displays. Its stored text is empty, so the window
    // opens empty instead of offering the placeholder for editing.
    EXPECT_EQ(balloon->testoTxt()->text(), BalloonCtrl::defaulttext());
}

TEST_F(WindowTextCtrlTest, TypingAndOkStoresTheTextInUpperCase)
{
    openWindow();
    type(QStringLiteral("ciao"));
    EXPECT_EQ(window->testo, QStringLiteral("CIAO"));
    EXPECT_EQ(window->textArea()->text(), QStringLiteral("ciao"));  // shown as typed
    EXPECT_TRUE(balloon->testo.isEmpty());                          // not applied yet

    window->ApplicaVariazioni();  // the menu's Ok
    window->close();
    EXPECT_EQ(balloon->testo, QStringLiteral("CIAO"));
    EXPECT_EQ(balloon->testoTxt()->text(), QStringLiteral("CIAO"));
    EXPECT_EQ(window->parent(), nullptr);
    // Closing also drops the link to the balloon, so the window does not hold on to it between
    // edits.
    EXPECT_EQ(window->baloon(), nullptr);
}

TEST_F(WindowTextCtrlTest, ClosingWithoutOkDropsTheTypedText)
{
    balloon->testo = QStringLiteral("PRIMA");
    balloon->aggiorna();
    openWindow();
    EXPECT_EQ(window->textArea()->selectedText(), QStringLiteral("PRIMA"));  // all selected on open
    type(QStringLiteral("dopo"));
    window->close();  // edit mode ended by a double tap elsewhere
    EXPECT_EQ(balloon->testo, QStringLiteral("PRIMA"));

    openWindow();  // the next edit starts from the stored text
    // The discarded "dopo" must not linger in the window, which is reused for each opening.
    EXPECT_EQ(window->textArea()->text(), QStringLiteral("PRIMA"));
    EXPECT_EQ(window->testo, QStringLiteral("PRIMA"));
}

TEST_F(WindowTextCtrlTest, ConfirmingAnEmptyTextShowsThePlaceholderAgain)
{
    balloon->testo = QStringLiteral("VIA");
    balloon->aggiorna();
    openWindow();
    type(QString());  // deletes the selected text
    window->ApplicaVariazioni();
    EXPECT_TRUE(balloon->testo.isEmpty());
    EXPECT_EQ(balloon->testoTxt()->text(), BalloonCtrl::defaulttext());
}

TEST_F(WindowTextCtrlTest, TypeButtonsMoveTheMarkerAndChangeTheBalloonAtOnce)
{
    openWindow();
    rt().advanceFrames(1);
    platform::InputInjector input(*stage, platform::InputInjector::Source::Mouse);
    type(QStringLiteral("hey"));
    // The order starts away from the default 1 and repeats no number in a row, so each tap has to
    // cause a real change.
    for (int n : {3, 2, 4, 1}) {
        SCOPED_TRACE(n);
        input.tap(centreOf(window->btTipo(n)));
        EXPECT_EQ(window->tipo, n);
        EXPECT_EQ(window->selezioneTipo()->currentFrame(), n);
        EXPECT_EQ(balloon->tipoBallon, n);
        EXPECT_EQ(balloon->ovale()->currentFrame(), n);
        EXPECT_EQ(balloon->testo, QStringLiteral("HEY"));  // the typed text goes along
    }
}

TEST_F(WindowTextCtrlTest, SizeButtonsMoveTheMarkerAndApplyTextAndSizeTogether)
{
    openWindow();
    rt().advanceFrames(1);
    platform::InputInjector input(*stage, platform::InputInjector::Source::Mouse);
    type(QStringLiteral("grande"));
    const struct {
        int n;
        double fontSize;
    } cases[] = {{3, 54}, {2, 40}, {1, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        input.tap(centreOf(window->btSize(c.n)));
        EXPECT_EQ(window->size, c.n);
        EXPECT_EQ(window->selezioneSize()->currentFrame(), c.n);
        EXPECT_EQ(balloon->sizeText, c.n);
        EXPECT_EQ(balloon->testoTxt()->format().size, c.fontSize);
    }
    // Leaving edit mode afterwards without Ok keeps both.
    window->close();
    // The text survives without Ok because the size taps had already applied it along with the
    // size.
    EXPECT_EQ(balloon->testo, QStringLiteral("GRANDE"));
    EXPECT_EQ(balloon->sizeText, 1);
}

TEST_F(WindowTextCtrlTest, OutOfRangeChoicesAreLoggedAndIgnored)
{
    openWindow();
    // Types run from 1 to 4 and sizes from 1 to 3, so 5 and 0 lie just outside. The window keeps
    // its earlier choices and logs one entry for each.
    window->scegliTipo(5);
    window->scegliSize(0);
    EXPECT_EQ(window->tipo, 1);
    EXPECT_EQ(window->size, 1);
    EXPECT_EQ(logCount(QStringLiteral("no balloon type 5")), 1);
    EXPECT_EQ(logCount(QStringLiteral("no text size 0")), 1);
}

TEST_F(WindowTextCtrlTest, UnicodeTextIsKeptWholeAndUpperCased)
{
    openWindow();
    type(QStringLiteral("città ☕ 😀 straße"));
    EXPECT_EQ(window->textArea()->text(), QStringLiteral("città ☕ 😀 straße"));
    window->ApplicaVariazioni();
    // Upper case can be longer than the input: "straße" has six letters and "STRASSE" seven. The
    // emoji takes two UTF-16 units, which must stay together.
    EXPECT_EQ(balloon->testo, QStringLiteral("CITTÀ ☕ 😀 STRASSE"));
}

TEST_F(WindowTextCtrlTest, ApplyingWithoutABalloonIsLoggedAndHarmless)
{
    // The window was not opened, so it has no balloon, but its text area still accepts input.
    type(QStringLiteral("orfano"));
    window->ApplicaVariazioni();
    EXPECT_EQ(logCount(QStringLiteral("no balloon to apply")), 1);
}

TEST_F(WindowTextCtrlTest, PlacementFollowsTheRuleOnPortraitAndLandscapeScreens)
{
    using Components::windowTextPosition;
    // About 1.976, so the margin of 80 s comes to about 158 pixels.
    const double s = 1344.0 / 680;  // a 1152 x 1536 screen
    struct Case {
        const char* name;
        QPointF balloon;
        Components::WindowTextScreen screen;
        QPointF expected;
    };
    // With a 400 x 300 window, the portrait example is held at 1152 - 400 - 10 = 742 and 1536 / 2
    // - 300 = 468. The centred one gets x = 768 - 200 = 568 and y = 250, under its bound of 1152 /
    // 2 - 300 = 276. In the narrow case the right-hand bound 300 - 400 - 10 = -110 beats the side
    // margin, and the top margin 80 beats the middle bound 200 - 300 = -100.
    const Case cases[] = {
        // Portrait: right-hand bound and middle-of-screen bound.
        {"portrait example", {1000, 1200}, {1152, 1536, s}, {742, 468}},
        // Portrait, balloon near the top left: side margin 10, top margin 80 s.
        {"portrait corner", {0, -500}, {1152, 1536, s}, {10, 80 * s}},
        // Landscape: side margin 80 s, top margin 10.
        {"landscape corner", {0, -500}, {1536, 1152, s}, {80 * s, 10}},
        {"landscape centred", {768, 100}, {1536, 1152, s}, {568, 250}},
        // Bounds crossing: the right-hand bound and the top margin win.
        {"narrow and short", {200, 100}, {300, 400, 1}, {-110, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF p = windowTextPosition(c.balloon, QSizeF(400, 300), c.screen);
        EXPECT_NEAR(p.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(p.y(), c.expected.y(), 1e-9);
    }
}

TEST_F(WindowTextCtrlTest, OpeningPlacesTheWindowByTheBalloonsPlaceOnTheEditorScreen)
{
    screen->setPosition(-40, 0);  // the screen's coordinates differ from the stage's
    openWindow();
    const QPointF p = balloon->localToGlobal(QPointF(0, 0));
    // The balloon's origin goes to the stage and from there into the view's coordinates, which are
    // the ones the placement rule works in.
    const QPointF onScreen = screen->globalToLocal(p);
    const QPointF expected = Components::windowTextPosition(
        onScreen, QSizeF(window->flwindowText()->width(), window->flwindowText()->height()),
        {double(Code::Core::ScreenWidth()), double(Code::Core::ScreenHeight()), Code::Core::ScalaIcone()});
    EXPECT_EQ(QPointF(window->x(), window->y()), expected);
    // If the two points were equal, a window placed from stage coordinates would pass unnoticed;
    // this confirms that the shift makes a difference.
    EXPECT_NE(onScreen, p);
}

// Control characters a paste brings never reach the balloon; a paste longer
// than a balloon holds is cut, and the title says so until an edit fits.
TEST_F(WindowTextCtrlTest, WhatABalloonCannotHoldIsDroppedAndACutIsShownInTheTitle)
{
    auto title = std::dynamic_pointer_cast<platform::TextField>(window->flwindowText()->findDescendant("titolo"));
    openWindow();
    // Three characters must vanish: U+0001, the vertical tab U+000B and the noncharacter U+FFFF.
    // The ordinary space stays, and dropping them does not count as a cut, so the title is
    // unchanged.
    type(QStringLiteral("ciao\u0001 mondo\u000B\uFFFF!"));
    EXPECT_EQ(window->testo, QStringLiteral("CIAO MONDO!"));
    EXPECT_EQ(title->text(), QStringLiteral("TESTO"));

    // Selecting everything makes the long text replace the earlier one, so the length depends on
    // this input alone.
    window->textArea()->selectAll();
    type(QString(Components::BalloonText::kMaxLength + 500, QLatin1Char('a')));
    EXPECT_EQ(window->textArea()->text().size(), Components::BalloonText::kMaxLength);
    // Upper-casing "a" keeps the length, so the shown text and the window's copy must both be
    // exactly at the limit.
    EXPECT_EQ(window->testo.size(), Components::BalloonText::kMaxLength);
    EXPECT_EQ(title->text(), QStringLiteral("MASSIMO 4000 CARATTERI"));
    // The notice fits the title in both languages the app shows.
    for (const QString& notice : {title->text(), QStringLiteral("AT MOST 4000 CHARACTERS")}) {
        platform::TextField probe;
        probe.setFormat(title->format());
        probe.setText(notice);
        // The field keeps a gutter on both sides, so twice its width is added to the text width
        // before comparing with the space available.
        EXPECT_LE(probe.textWidth() + 2 * platform::TextField::kGutter, title->fieldWidth()) << notice.toStdString();
    }
    window->ApplicaVariazioni();
    EXPECT_EQ(balloon->testo.size(), Components::BalloonText::kMaxLength);

    window->textArea()->selectAll();
    type(QStringLiteral("corto"));
    // Five characters fit, so the next edit takes the notice away without the window being closed
    // or reopened.
    EXPECT_EQ(title->text(), QStringLiteral("TESTO"));
}
