// The main menu: parked with only its tab above the bottom edge, opened by
// a click on it while no other menu is open, its width by the shorter screen
// side, the share item dimmed on an empty scene, the gallery caption by the
// scene's state, and each item closing the menu before it acts.
#include "Code/InfoBackground.h"
#include "MenuWindowTestEnv.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/text/TextField.h"

namespace {

// The helpers here raise the menu by Show() and not by a tap on the tab, so a test about an item
// does not also depend on the tab's hit area.
class MenuMainTest : public MenuWindowTestEnv {
protected:
    // Returns the menu at its raised height, which is looked at after two frames and not straight
    // after Show(). The height check is an EXPECT, so a menu that stops short is reported and the
    // test still goes on with it.
    Components::MenuMain& openMenu()
    {
        Components::MenuMain& m = parkedMainMenu();
        m.Show();
        rt().advanceFrames(2);
        EXPECT_DOUBLE_EQ(m.y(), raisedY(m));
        return m;
    }
    // Goes through the mouse and not through a direct call, so the item's own state decides
    // whether the press counts. The name must be one that item() knows, since the result is
    // dereferenced without a check.
    void clickItem(Components::MenuMain& m, const QString& name) { mouse->tap(centreOf(*m.item(name))); }
    // Builds the expected caption with the same catalogue call, so a changed translation needs no
    // change in the tests.
    static QString upper(int id, const char* italian) { return QN::ML::Msg(id, QString::fromUtf8(italian)).toUpper(); }
};

}  // namespace

TEST_F(MenuMainTest, ParkedOnlyTheTabShowsAndAClickOnItOpensTheMenu)
{
    start();
    Components::MenuMain& m = parkedMainMenu();
    EXPECT_TRUE(m.visible());
    // visible() and Visibile() answer different questions: the parked menu is on display so that
    // its tab can be clicked, yet it does not count as open.
    EXPECT_FALSE(m.Visibile());
    EXPECT_EQ(m.y(), 1024);
    // The origin lies exactly on the bottom edge, so the drawn area has to reach above it for the
    // tab and below it for the body.
    const QRectF drawn = m.getBounds(stage.get());
    EXPECT_LT(drawn.top(), 1024);  // the tab above the edge
    EXPECT_GT(drawn.bottom(), 1024);

    // 14 units above the edge and half way across a 768 wide screen, which is where the tab sticks
    // out.
    mouse->tap({384, 1010});
    EXPECT_TRUE(m.Visibile());
    rt().advanceFrames(2);
    EXPECT_DOUBLE_EQ(m.y(), raisedY(m));
}

TEST_F(MenuMainTest, WhileAnotherMenuIsOpenAClickOnTheTabDoesNotOpenIt)
{
    start();
    Components::MenuMain& m = parkedMainMenu();
    auto other = std::make_shared<PlainMenu>();
    other->Show();
    rt().advanceFrames(2);
    mouse->tap({384, 1010});
    EXPECT_FALSE(m.Visibile());
    // The count belongs to the class and covers all menus: the 1 is the other menu, and the parked
    // one adds nothing.
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 1);
}

TEST_F(MenuMainTest, TheMenuIsTheShorterScreenSideLessTwentyWideInBothOrientations)
{
    for (QSize pixels : {QSize(768, 1024), QSize(1024, 768)}) {
        // The framework has already called SetUp() once, so each pass first undoes the last set-up
        // and then builds a fresh one. The calls stay paired, with the framework's own TearDown()
        // closing the second pass.
        TearDown();
        SetUp();
        start(pixels);
        Components::MenuMain& m = parkedMainMenu();
        // 768 - 20 = 748 in both orientations, because the shorter side is 768 each time. The
        // height keeps the ratio 113 to 544, giving 155.375, and x centres the menu: 10 on the
        // upright screen, 138 on the wide one.
        EXPECT_DOUBLE_EQ(m.MenuSize.width(), 748) << pixels.width();
        EXPECT_DOUBLE_EQ(m.MenuSize.height(), 748.0 / 544 * 113);
        EXPECT_DOUBLE_EQ(m.x(), (pixels.width() - 748) / 2.0);
        EXPECT_EQ(m.y(), pixels.height());
    }
}

TEST_F(MenuMainTest, TheCaptionsAreTheCataloguesInCapitalsAndTheInfoLineEndsWithTheAddress)
{
    start();
    Components::MenuMain& m = parkedMainMenu();
    EXPECT_EQ(m.caption(Components::MenuMain::BT_ADD_OBJECT)->text(), upper(135, "Aggiungi oggetto"));
    EXPECT_EQ(m.caption(Components::MenuMain::BT_ADD_PUPPET)->text(), upper(136, "Aggiungi marionetta"));
    EXPECT_EQ(m.caption(Components::MenuMain::BT_ADD_TEXT)->text(), upper(137, "Aggiungi fumetto"));
    EXPECT_EQ(m.caption(Components::MenuMain::BT_CHANGE_BACKGROUND)->text(), upper(138, "Cambia sfondo"));
    EXPECT_EQ(m.caption(Components::MenuMain::BT_INFO)->text(), upper(104, "Come si usa"));
    EXPECT_EQ(m.caption(Components::MenuMain::BT_SAVE)->text(), upper(140, "Galleria"));
    EXPECT_EQ(m.caption(Components::MenuMain::BT_SHARE)->text(), upper(141, "Condividi"));
    const QString info = m.info()->text();
    EXPECT_TRUE(info.startsWith(Code::Core::getAppVersionDesc().toUpper())) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("2026")));
    // Equal to its own upper case only if the whole line is in capitals, not just the version at
    // its start.
    EXPECT_EQ(info, info.toUpper());
    EXPECT_FALSE(m.caption(Components::MenuMain::BT_SAVE)->mouseEnabled());  // captions take no presses
}

TEST_F(MenuMainTest, TheShareItemIsDimmedAndDoesNothingOnAnEmptySceneAndWorksOnceItHoldsSomething)
{
    start();
    int shares = 0;
    // Stands in for the real share menu and counts how often one is made, so a press that was
    // wrongly let through shows up as a count above 0.
    Components::MenuWindow::setMenuFactory(Components::MenuWindow::Singleton::ShareScena, [&] {
        ++shares;
        return std::make_shared<PlainMenu>();
    });
    Components::MenuMain& m = openMenu();
    EXPECT_FALSE(m.shareEnabled());
    EXPECT_DOUBLE_EQ(m.item(Components::MenuMain::BT_SHARE)->alpha(), Components::MenuMain::kDisabledAlpha);
    clickItem(m, Components::MenuMain::BT_SHARE);
    // The dimmed item swallows the press completely: the menu is not even closed.
    EXPECT_TRUE(m.Visibile());
    EXPECT_EQ(shares, 0);

    // A background picture counts as content.
    auto picture = std::make_shared<Code::InfoBackground>();
    picture->nome = QStringLiteral("beach");
    picture->file = QStringLiteral("assets/background/beach.jpg");
    scena->SetBackground(picture, {}, platform::PixelBuffer::create(10, 10, false));
    // The menu is closed and opened again before the next look, so the check covers the item's
    // state at an opening, not a change while the menu stays up.
    m.HideMenu();
    rt().advanceFrames(1);
    m.Show();
    rt().advanceFrames(2);
    EXPECT_TRUE(m.shareEnabled());
    EXPECT_DOUBLE_EQ(m.item(Components::MenuMain::BT_SHARE)->alpha(), 1);
    clickItem(m, Components::MenuMain::BT_SHARE);
    EXPECT_FALSE(m.Visibile());
    ASSERT_EQ(shares, 1);
    EXPECT_TRUE(Components::MenuWindow::menuShareScena()->Visibile());
}

TEST_F(MenuMainTest, TheGalleryCaptionFollowsTheScenesStateAtEachOpening)
{
    start();
    Components::MenuMain& m = parkedMainMenu();
    const auto caption = [&] { return m.caption(Components::MenuMain::BT_SAVE)->text(); };
    struct Case {
        bool modified, content;
        QString expected;
    };
    // Both flags are needed for the saving caption. The last row has content but no change, so it
    // must fall back to the plain gallery caption.
    const Case cases[] = {
        {false, false, upper(140, "Galleria")},
        {true, false, upper(140, "Galleria")},  // changed but empty
        {true, true, upper(165, "Salva sulla galleria")},
        {false, true, upper(140, "Galleria")},
    };
    std::shared_ptr<platform::DisplayObject> item;
    for (const Case& c : cases) {
        // The balloon added for the third case is kept for the fourth, as a filled `item` stops a
        // second one from being added.
        if (c.content && !item) item = scena->AddBallon() ? scena->selezione() : nullptr;
        if (!c.content) scena->NewScena();
        // Set after the scene is filled or emptied, so the case's own value wins over whatever
        // those steps leave in the flag.
        scena->Modificato = c.modified;
        m.Show();
        rt().advanceFrames(2);
        EXPECT_EQ(caption(), c.expected) << c.modified << c.content;
        m.HideMenu();
        rt().advanceFrames(1);
        if (!c.content) item.reset();
    }
}

TEST_F(MenuMainTest, EachItemClosesTheMenuFirstAndThenAsksTheEditorScreen)
{
    start();
    const std::pair<QString, QString> items[] = {
        {Components::MenuMain::BT_ADD_OBJECT, "SelectOggetto"},
        {Components::MenuMain::BT_ADD_PUPPET, "SelectPuppet"},
        {Components::MenuMain::BT_CHANGE_BACKGROUND, "SelectBackground"},
        {Components::MenuMain::BT_INFO, "gotoToHelp"},
        {Components::MenuMain::BT_SAVE, "SaveAndGoToGallery"},
    };
    for (const auto& [name, call] : items) {
        Components::MenuMain& m = openMenu();
        screen->calls.clear();
        bool closedFirst = false;
        // Runs inside the screen's call and notes the menu's state at that moment. A check after
        // the click would find the menu closed in either order.
        screen->onCall = [&] { closedFirst = !m.Visibile(); };
        clickItem(m, name);
        // The callback refers to locals of this pass, so it is taken off before they go out of
        // scope.
        screen->onCall = {};
        EXPECT_TRUE(closedFirst) << name.toStdString();
        EXPECT_EQ(screen->calls, QStringList{call}) << name.toStdString();
        rt().advanceFrames(1);
        EXPECT_EQ(Components::MenuWindow::menuVisibili(), 0);
    }
}

TEST_F(MenuMainTest, TheAddBalloonItemAddsABalloonWhoseTextEditStartsAtOnce)
{
    start();
    Components::MenuMain& m = openMenu();
    clickItem(m, Components::MenuMain::BT_ADD_TEXT);
    EXPECT_FALSE(m.Visibile());
    ASSERT_EQ(scena->container()->numChildren(), 1);
    EXPECT_NE(Code::asOggettoScena(scena->container()->getChildAt(0).get()), nullptr);
    // Edit mode is on straight after the click, with no frame advanced and no second tap on the
    // balloon.
    EXPECT_TRUE(scena->inEditObject());
    EXPECT_TRUE(scena->Modificato);
}
