// The share menu: its panel by the device (chosen once), its captions, the
// save to the photo library (message 54 where the library takes no
// pictures; one save per opening; "Immagine salvata." then the review
// prompt; a failure says nothing; a close drops a save under way) and the
// e-mail, social and share buttons, whose action runs once the menu is gone.
#include "BottomMenuTestEnv.h"
#include "Code/InfoBackground.h"
#include "Code/TastoManager.h"
#include "Components/MenuShareScena.h"
#include "QN/Util/MultiLang/ML.h"
#include "harness/DeviceFakes.h"

namespace {

using Components::MenuShareScena;

// menu is null until a test calls startOn, because SetUp does not start an editor here. The
// pointer is borrowed from the menu singleton, so startOn has to fetch it again after every
// TearDown and SetUp.
class MenuShareScenaTest : public BottomMenuTestEnv {
protected:
    void startOn(const QString& os, const QString& manufacturer)
    {
        BottomMenuTestEnv::startOn(os, manufacturer);
        // Fetched only after the base has started on the given device: the singleton is made at
        // first use and picks its panel then, so fetching it earlier would fix the panel for the
        // wrong device.
        menu = dynamic_cast<MenuShareScena*>(Components::MenuWindow::menuShareScena());
        ASSERT_NE(menu, nullptr);
        // Something to share: a coloured picture as background.
        auto record = std::make_shared<Code::InfoBackground>();
        record->custom = true;
        record->nome = QStringLiteral("back0000001700000000");
        scena->SetBackground(record, {}, platform::PixelBuffer::create(200, 200, false, 0xFF20A040));
    }
    void startOnComputer() { startOn(QStringLiteral("Linux 6.1"), QStringLiteral("Linux")); }
    void open()
    {
        menu->Show();
        // The first frame sizes and parks the menu, the second raises it. With fewer frames it is
        // not yet visible and a click would find no button under the mouse.
        rt().advanceFrames(2);
        ASSERT_TRUE(menu->visible());
    }
    void click(const QString& button)
    {
        const auto b = menu->button(button);
        // A wrong name or a button missing from this device's panel stops here, before the pointer
        // is dereferenced. The assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(b) << button.toStdString();
        mouse->tap(centreOf(*b));
    }

    MenuShareScena* menu = nullptr;
    harness::Installed<platform::device::PhotoLibrary, harness::FakePhotoLibrary> library;
};

}  // namespace

TEST_F(MenuShareScenaTest, TheAndroidPanelOnAndroidAndTheSocialPanelEverywhereElse)
{
    struct Case {
        QString os, manufacturer;
        bool android;
    };
    // Two systems begin with "Linux", and only the one whose manufacturer is "Android Linux" gets
    // the Android panel.
    for (const Case& c : {Case{QStringLiteral("Linux 6.1"), QStringLiteral("Linux"), false},
                          Case{QStringLiteral("iPhone OS 16.1 iPhone14,2"), QStringLiteral("Apple"), false},
                          Case{QStringLiteral("Linux 4.4"), QStringLiteral("Android Linux"), true}}) {
        SCOPED_TRACE(c.os.toStdString());
        // The panel is chosen once per menu, so each case needs a new one. The first pass takes
        // down what the framework set up, and the last pass leaves its own set-up for the
        // framework to take down.
        TearDown();
        SetUp();
        startOn(c.os, c.manufacturer);
        EXPECT_EQ(menu->androidPanel(), c.android);
        EXPECT_EQ(menu->button(QStringLiteral("btShare")) != nullptr, c.android);
        EXPECT_EQ(menu->button(QStringLiteral("btFacebook")) != nullptr, !c.android);
        EXPECT_EQ(menu->button(QStringLiteral("btTwitter")) != nullptr, !c.android);
        for (const char* both : {"btSalva", "btEmail", "btClose"})
            EXPECT_TRUE(menu->button(QString::fromLatin1(both))) << both;
    }
}

TEST_F(MenuShareScenaTest, TheCaptionsComeFromTheCatalogueInCapitals)
{
    startOnComputer();
    open();
    // The expected text goes through the same catalogue lookup and is then put in capitals, so the
    // test compares message numbers and not fixed wording.
    EXPECT_EQ(fieldText(menu, "titolo"), QN::ML::Msg(59, QStringLiteral("CONDIVIDI L'IMMAGINE CREATA")).toUpper());
    EXPECT_EQ(fieldText(menu, "lbSalvaFoto"),
              QN::ML::Msg(60, QStringLiteral("SALVA SULLA LIBRERIA DEL DISPOSITIVO")).toUpper());
    EXPECT_EQ(fieldText(menu, "lbInviaEmail"), QN::ML::Msg(61, QStringLiteral("INVIA VIA E-MAIL")).toUpper());
    EXPECT_EQ(fieldText(menu, "lbFacebook"), QN::ML::Msg(62, QStringLiteral("POSTA SU FACEBOOK")).toUpper());
    EXPECT_EQ(fieldText(menu, "lbTwitter"), QN::ML::Msg(170, QStringLiteral("POSTA SU TWITTER")).toUpper());
}

TEST_F(MenuShareScenaTest, ALibraryThatTakesNoPicturesSays54AndTheMenuStaysOpen)
{
    startOnComputer();
    library->accepting = false;
    open();
    click(QStringLiteral("btSalva"));
    EXPECT_TRUE(menu->Visibile());
    // No picture is recorded and the menu stays up, so the warning is the only effect of the
    // click.
    EXPECT_TRUE(library->addedPictures.empty());
    auto b = box();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Titolo(), QN::ML::Msg(54, QStringLiteral("Funzione non supportata.")));
    EXPECT_EQ(b->icona(), Components::MessageBox::iconClassFor(Components::MessageBox::TIPO_WARNING));
}

TEST_F(MenuShareScenaTest, TwoQuickClicksSaveOnePictureShowOneConfirmationThenTheReviewPrompt)
{
    startOnComputer();
    // A held add stays pending until the test completes or fails it, which gives time to click
    // again and look at the menu in between.
    library->holdAdds = true;
    open();
    click(QStringLiteral("btSalva"));
    click(QStringLiteral("btSalva"));
    ASSERT_EQ(library->addedPictures.size(), 1u);
    // The background put in by startOn is 200 x 200, so 768 x 1024 shows that the whole scene is
    // saved and not the picture placed in it.
    EXPECT_EQ(library->addedPictures[0].size(), QSize(768, 1024)) << "the scene's snapshot at the screen's pixels";
    EXPECT_TRUE(menu->saveInProgress());
    EXPECT_TRUE(menu->Visibile()) << "the menu stays open while it saves";
    ASSERT_TRUE(library->completeHeldAdd());
    // Two steps follow the completed add: after one frame the menu is closed, after the next the
    // confirmation box is up.
    rt().advanceFrames(1);
    EXPECT_FALSE(menu->Visibile());
    rt().advanceFrames(1);
    auto b = box();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Titolo(), QN::ML::Msg(58, QStringLiteral("Immagine salvata.")));
    EXPECT_EQ(b->icona(), Components::MessageBox::iconClassFor(Components::MessageBox::TIPO_VISTO));
    // The review prompt must wait for the confirmation to be answered, so nothing has been asked
    // of the screen while the box is still open.
    EXPECT_TRUE(screen->calls.isEmpty());
    stage->backKey();  // any answer leads to the prompt
    EXPECT_EQ(screen->calls, QStringList{QStringLiteral("ProponiRecensione")});
    EXPECT_EQ(library->addedPictures.size(), 1u);
}

TEST_F(MenuShareScenaTest, AFailedSaveSaysNothingAndTheButtonWaitsForTheNextOpening)
{
    startOnComputer();
    library->holdAdds = true;
    open();
    click(QStringLiteral("btSalva"));
    ASSERT_TRUE(library->failHeldAdd(QStringLiteral("the Pictures folder cannot be written")));
    rt().advanceFrames(2);
    EXPECT_TRUE(menu->Visibile());
    EXPECT_EQ(box(), nullptr);
    // A failure does not give the save back: the opening stays spent, so the click below leaves
    // the count at 1.
    EXPECT_TRUE(menu->saveSpent());
    click(QStringLiteral("btSalva"));
    EXPECT_EQ(library->addedPictures.size(), 1u) << "nothing more in this opening";

    click(QStringLiteral("btClose"));
    // This frame lets the hide complete. A Show that comes sooner cancels the hide and keeps the
    // menu on the screen, so it would not be a clean new opening.
    rt().advanceFrames(1);
    open();
    click(QStringLiteral("btSalva"));
    // Adds are still held, so this counts the second request reaching the library, not a finished
    // save.
    EXPECT_EQ(library->addedPictures.size(), 2u) << "a new opening may save again";
}

TEST_F(MenuShareScenaTest, ClosingBeforeTheSaveCompletesDropsItSilently)
{
    startOnComputer();
    library->holdAdds = true;
    open();
    click(QStringLiteral("btSalva"));
    click(QStringLiteral("btClose"));
    rt().advanceFrames(1);
    // The library still finishes its add; it is the closed menu that must ignore the answer.
    ASSERT_TRUE(library->completeHeldAdd());
    // A successful save shows its box two frames after completion, so three frames are enough for
    // a late one to appear.
    rt().advanceFrames(3);
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(screen->calls.isEmpty());
    EXPECT_FALSE(menu->Visibile());
}

TEST_F(MenuShareScenaTest, EachSharingButtonActsOnlyOnceTheMenuHasGone)
{
    struct Case {
        QString os, manufacturer, button, call;
    };
    const QString linux = QStringLiteral("Linux 6.1"), android = QStringLiteral("Linux 4.4");
    for (const Case& c :
         {Case{linux, QStringLiteral("Linux"), QStringLiteral("btEmail"), QStringLiteral("sendByEmail")},
          Case{linux, QStringLiteral("Linux"), QStringLiteral("btFacebook"), QStringLiteral("shareToFacebook")},
          Case{linux, QStringLiteral("Linux"), QStringLiteral("btTwitter"), QStringLiteral("shareToTwitter")},
          Case{android, QStringLiteral("Android Linux"), QStringLiteral("btShare"), QStringLiteral("shareAndroid")},
          Case{android, QStringLiteral("Android Linux"), QStringLiteral("btEmail"), QStringLiteral("sendByEmail")}}) {
        SCOPED_TRACE(c.button.toStdString());
        TearDown();
        SetUp();
        startOn(c.os, c.manufacturer);
        bool menuGone = false;
        // Looks at the menu at the moment the call arrives. A check made after the frames could
        // not tell whether the action ran before or after the menu left its parent and the count
        // fell to 0.
        screen->onCall = [&] {
            menuGone = !menu->Visibile() && menu->parent() == nullptr && Components::MenuWindow::menuVisibili() == 0;
        };
        open();
        click(c.button);
        EXPECT_FALSE(menu->Visibile());
        rt().advanceFrames(1);  // the hide completes
        EXPECT_TRUE(screen->calls.isEmpty());
        rt().advanceFrames(1);  // the action, a frame later
        EXPECT_EQ(screen->calls, QStringList{c.call});
        EXPECT_TRUE(menuGone);
        // Further frames would bring out an action that was queued twice or left pending.
        rt().advanceFrames(3);
        EXPECT_EQ(screen->calls.size(), 1) << "once";
    }
}

TEST_F(MenuShareScenaTest, CloseRunsNothing)
{
    startOnComputer();
    open();
    click(QStringLiteral("btClose"));
    // A sharing action arrives on the second frame after the click, so three frames would reveal
    // one that close had started by mistake.
    rt().advanceFrames(3);
    EXPECT_TRUE(screen->calls.isEmpty());
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 0);
}
