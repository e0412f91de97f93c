// What a screen hands back to the editor screen: the orientation step comes
// first, then the first key present acts and no other; without a key (or
// without an object) the main menu opens.
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoScena.h"
#include "Code/Libreria.h"
#include "EditorScreenTestEnv.h"
#include "platform/widgets/Picture.h"

namespace {
// Sends results back to an editor screen that is past its splash and reads what the scene and the
// menus do with them. Recording menus take the place of the photo-source and background-position
// menus, so openings can be counted. A test leaves the editor, gives the screen on top a result,
// returns, and runs some frames before it checks, because the editor acts on the result over
// several frames. The scene outlives the editor screen, so what one return adds is still there at
// the next return of the same test.
class MainViewReturnedTest : public EditorScreenTestEnv {
protected:
    void SetUp() override
    {
        EditorScreenTestEnv::SetUp();
        start();
        // The splash stands for five seconds and then fades, so 7000 ms covers both.
        rt().advanceTime(7000);  // the splash has gone
        photoMenu = registerMenu(Singleton::NewPhoto);
        backgroundMenu = registerMenu(Singleton::EditBackground);
    }
    void openAndReturn(std::optional<views::ScreenData> result)
    {
        // Leaving by SelectPuppet is just a way out of the editor; the result decides what
        // happens. After the return, editor() is a new screen, so a pointer taken earlier would
        // show the old one.
        openFromEditor(&views::MainView::SelectPuppet);
        returnWith(std::move(result));
    }
    std::shared_ptr<RecordingMenu> photoMenu, backgroundMenu;
};
}  // namespace

TEST_F(MainViewReturnedTest, AnEmptyObjectOpensTheMainMenuOneFrameLaterThanNone)
{
    openAndReturn(std::nullopt);
    const int withNone = framesUntilMainMenuRaised();
    openAndReturn(views::ScreenData());
    const int withEmpty = framesUntilMainMenuRaised();
    // A negative count fails here, before it can serve as the baseline for the comparisons below.
    ASSERT_GE(withNone, 0);
    // Measured against the first return and not a fixed number: if the menu rises after 2 frames
    // without an object, an empty one must take 3.
    EXPECT_EQ(withEmpty, withNone + 1);
    // Keys of no meaning here change nothing else.
    openAndReturn(views::ScreenData().set(QStringLiteral("colour"), 3).set(QStringLiteral("infoPuppet"), 7));
    // The key infoPuppet is known, but the number 7 is no puppet record. It must count as absent,
    // so the menu opens after the same delay and the scene stays empty.
    EXPECT_EQ(framesUntilMainMenuRaised(), withNone + 1);
    EXPECT_EQ(scena->container()->numChildren(), 0);
}

TEST_F(MainViewReturnedTest, ScreenHorizTurnsTheScreenToLandscapeAndTheMenuIsSizedForItAndOpens)
{
    openAndReturn(views::ScreenData().set(QStringLiteral("screenHoriz"), true));
    ASSERT_GE(framesUntilMainMenuRaised(), 0);
    EXPECT_TRUE(Code::Core::IsScreenHorizzontal());
    EXPECT_EQ(Code::Core::ScreenWidth(), 1024);
    EXPECT_DOUBLE_EQ(mainMenu().MenuSize.width(), 748);
    // Centred on the new width: (1024 - 748) / 2 = 138. A menu laid out before the turn would be
    // placed for a width of 768.
    EXPECT_DOUBLE_EQ(mainMenu().x(), (1024 - 748) / 2.0);
    EXPECT_EQ(editor()->screenSize(), QSizeF(1024, 768));

    // No key keeps the orientation in force.
    openAndReturn(views::ScreenData());
    // The count is not needed here; the call runs the frames in which a wrong turn back to
    // portrait would happen.
    framesUntilMainMenuRaised();
    EXPECT_TRUE(Code::Core::IsScreenHorizzontal());
}

TEST_F(MainViewReturnedTest, AnObjectWithAPuppetAndCreateNewPuppetOnlyAddsThePuppet)
{
    openAndReturn(views::ScreenData()
                      .set(QStringLiteral("createNewPuppet"), true)
                      .set(QStringLiteral("infoPuppet"), puppetRecord()));
    // Both keys are present, and the finished puppet must win: adding it and also opening the
    // photo menu would be two actions for one return.
    rt().advanceFrames(5);
    ASSERT_EQ(scena->puppets().size(), 1u);
    EXPECT_EQ(photoMenu->shows, 0);
    EXPECT_FALSE(mainMenu().Visibile());
}

TEST_F(MainViewReturnedTest, TheNewPhotoKeysOpenThePhotoSourceMenuForTheirPurpose)
{
    for (const auto& [key, forBackground] : {std::pair{"createNewPuppet", false}, {"createNewBackground", true}}) {
        // Preset to the opposite purpose, so the check below passes just when the return itself
        // sets it and not through a value left by the round before.
        photoMenu->setPerBackground(!forBackground);
        openAndReturn(views::ScreenData().set(QString::fromLatin1(key), true));
        rt().advanceFrames(3);
        EXPECT_TRUE(photoMenu->Visibile()) << key;
        EXPECT_EQ(photoMenu->perBackground(), forBackground) << key;
        // Hidden again so that the next round sees a fresh opening; the extra frame lets the hide
        // finish.
        photoMenu->HideMenu();
        rt().advanceFrames(1);
    }
}

TEST_F(MainViewReturnedTest, TheBackgroundPositionMenuOpensOnlyForAPictureThatMayBeMoved)
{
    struct Case {
        const char* nome;
        const char* file;
        bool custom;
        bool opens;
    };
    const Case cases[] = {
        {"white", "", false, false},                                     // a plain colour
        {"1halftone", "assets/background/1halftone.jpg", false, false},  // a pattern that must not move
        {"beach", "assets/background/beach.jpg", false, true},
        {"back0000000000000001", "back0000000000000001.jpg", true, true},  // an own photo always
    };
    for (const Case& c : cases) {
        auto record = std::make_shared<Code::InfoBackground>();
        record->nome = QString::fromLatin1(c.nome);
        record->file = QString::fromLatin1(c.file);
        record->custom = c.custom;
        // The recording menu is shared by all rows and its count keeps growing, so each row
        // compares with the count before its own return.
        const int before = backgroundMenu->shows;
        openAndReturn(views::ScreenData().set(QStringLiteral("infoBackground"), record));
        rt().advanceFrames(3);
        EXPECT_EQ(scena->infoBackground(), record) << c.nome;
        EXPECT_EQ(backgroundMenu->shows - before, c.opens ? 1 : 0) << c.nome;
        // Holds for the rows that open no menu too: a background key uses up the return, and the
        // main menu is not a fallback for it.
        EXPECT_FALSE(mainMenu().Visibile()) << c.nome;
        backgroundMenu->HideMenu();
        rt().advanceFrames(2);
    }
}

TEST_F(MainViewReturnedTest, AnObjectIsAddedAndTheMenuStaysClosed)
{
    auto object = std::make_shared<Code::InfoOggetto>();
    object->categoria = QStringLiteral("animals");
    object->nome = QStringLiteral("cat");
    object->file = QStringLiteral("assets/objects/animals/cat.svg");
    openAndReturn(views::ScreenData().set(QStringLiteral("infoOggetto"), object));
    rt().advanceFrames(3);
    EXPECT_EQ(scena->container()->numChildren(), 1);
    EXPECT_FALSE(mainMenu().Visibile());
}

TEST_F(MainViewReturnedTest, OpeningASavedSceneEmptiesTheSceneFirstCoversItWithItsThumbnailUntilLoaded)
{
    // A saved scene with a balloon; then an unsaved puppet in the editor.
    scena->AddBallon();
    scena->EditObjectEnd();
    scena->SaveToFile();
    // Taken while the saved scene is still the current one; the record below needs it to name that
    // scene after NewScena has replaced it.
    const QString guid = scena->Guid();
    scena->NewScena();
    scena->AddPuppet(puppetRecord());
    rt().advanceFrames(3);

    openFromEditor(&views::MainView::SaveAndGoToGallery);
    auto record = std::make_shared<Code::InfoScena>();
    record->guid = guid;
    record->custom = true;
    auto thumbnail = platform::PixelBuffer::create(30, 40, false, 0xFF336699);
    // Result and pop are done by hand here, because the checks below must run between the adding
    // of the new editor and settle(), which lets it become active.
    navigator->activeView()->setResult(views::ScreenData()
                                           .set(QStringLiteral("infoScena"), record)
                                           .set(QStringLiteral("scenaIconPreview"), thumbnail)
                                           .set(QStringLiteral("screenHoriz"), false));
    navigator->popView(Code::ViewTransition{Code::ViewTransition::Kind::CrossFade, {}, {}, false, 0});
    // Added: emptied at once and covered by the thumbnail, before it is active.
    EXPECT_EQ(scena->container()->numChildren(), 0);
    EXPECT_TRUE(editor()->previewScena()->visible());
    EXPECT_EQ(editor()->previewScena()->bitmapData(), thumbnail);
    settle();
    // Loading takes a number of frames that the test does not fix; the limit of 100 turns a cover
    // that never goes into a failure below instead of an endless loop.
    for (int i = 0; i < 100 && editor()->previewScena()->visible(); ++i) rt().advanceFrames(1);
    EXPECT_FALSE(editor()->previewScena()->visible());
    EXPECT_TRUE(thumbnail->isDisposed());
    // One child and not two: the unsaved puppet has not survived beside the loaded balloon.
    EXPECT_EQ(scena->container()->numChildren(), 1);  // the saved balloon
    EXPECT_EQ(scena->Guid(), guid);
    EXPECT_FALSE(mainMenu().Visibile());
}

TEST_F(MainViewReturnedTest, ANewLandscapeSceneChosenInPortraitIsWhiteOverTheWholeLandscapeScreen)
{
    scena->AddBallon();
    scena->EditObjectEnd();
    openFromEditor(&views::MainView::SaveAndGoToGallery);
    returnWith(views::ScreenData().set(QStringLiteral("newScene"), true).set(QStringLiteral("screenHoriz"), true));
    ASSERT_GE(framesUntilMainMenuRaised(), 0);
    EXPECT_EQ(scena->container()->numChildren(), 0);
    EXPECT_FALSE(scena->Modificato);
    // Measured in the background's own coordinates. A white laid down before the orientation step
    // would be 768 x 1024, so this also proves the order of the two.
    const QRectF white = scena->background()->getBounds(scena->background().get());
    EXPECT_EQ(white.size(), QSizeF(1024, 768));
}

TEST_F(MainViewReturnedTest, APhotoForABackgroundBecomesAFreshOwnBackgroundThatIsPositionedFirst)
{
    auto photo = platform::PixelBuffer::create(600, 800, false, 0xFF884422);
    openAndReturn(views::ScreenData()
                      .set(QStringLiteral("createNewBackgroundFromImage"), true)
                      .set(QStringLiteral("bd"), photo)
                      .set(QStringLiteral("w"), 600)
                      .set(QStringLiteral("h"), 800)
                      .set(QStringLiteral("fromCamera"), true));
    rt().advanceFrames(3);
    const auto record = scena->infoBackground();
    // Stops the test before the record is dereferenced, as the check for an empty list does before
    // front().
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->custom);
    EXPECT_TRUE(record->SalvareImmagine);
    // Four letters of "back" and 16 more characters, as in back0000000000000001; both file names
    // are built from this name.
    EXPECT_EQ(record->nome.size(), 20);
    EXPECT_TRUE(record->nome.startsWith(QStringLiteral("back")));
    EXPECT_EQ(record->file, record->nome + QStringLiteral(".jpg"));
    EXPECT_EQ(record->fileMiniatura, record->nome + QStringLiteral("_icon.jpg"));
    ASSERT_FALSE(Code::Core::libreria()->backgrounds.empty());
    EXPECT_EQ(Code::Core::libreria()->backgrounds.front(), record);
    // The same buffer object and not a copy of its pixels.
    EXPECT_EQ(scena->backgroundPicture()->buffer(), photo);
    EXPECT_EQ(scena->backgroundPicture()->rotation(), 0);  // turned only for an iOS camera
    EXPECT_TRUE(backgroundMenu->Visibile());
}
