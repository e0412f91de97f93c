// The editor screen's sharing and the review prompt, on the real screen with
// the real bottom menus: the share picture first, then e-mail by the native
// composer or a "mailto:" link, social posting only where the bridge can,
// the Android share sheet, the save to the photo library through the share
// menu, and the review prompt once per run with "Ok" remembered for good.
#include "Code/InfoBackground.h"
#include "Code/SharePictureWriter.h"
#include "Code/TastoManager.h"
#include "Components/BottomMenus.h"
#include "Components/MenuShareScena.h"
#include "Components/MessageBox.h"
#include "EditorScreenTestEnv.h"
#include "QN/NativeQuenterra.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/UT.h"
#include "harness/DeviceFakes.h"
#include "harness/GlobalStateReset.h"
#include "harness/RecordingExtension.h"
#include "platform/LocalStore.h"
#include "platform/device/ComputerPhotoLibrary.h"
#include "platform/text/TextField.h"
#include "views/StorePages.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QUrlQuery>

namespace {

// System and manufacturer strings for startOn, in pairs: a computer, an iPhone, an Android device.
// The Android system string begins with "Linux" like the computer's, so just the manufacturer
// tells these two apart.
const QString kLinux = QStringLiteral("Linux 6.1.0"), kLinuxMaker = QStringLiteral("Linux");
const QString kIPhone = QStringLiteral("iPhone OS 16.1 iPhone14,2"), kApple = QStringLiteral("Apple");
const QString kAndroid = QStringLiteral("Linux 5.10.66"), kAndroidMaker = QStringLiteral("Android Linux");

// Notes, at each URL it is asked to open, whether the share menu had gone.
class WatchingUrlOpener : public harness::RecordingUrlOpener {
public:
    // One entry for each URL asked for, in order, so its length must match the openings a test
    // expects.
    std::vector<bool> menuGoneAtOpen;

protected:
    bool openAllowed(const QUrl& url) override
    {
        const Components::MenuWindow* menu = Components::MenuWindow::menuShareScena();
        // Gone means hidden and also taken off its parent; a menu that is merely invisible but
        // still attached counts as present. No menu at all counts as gone.
        menuGoneAtOpen.push_back(!menu || (!menu->Visibile() && !menu->parent()));
        return RecordingUrlOpener::openAllowed(url);
    }
};

class MainViewSharingTest : public EditorScreenTestEnv {
protected:
    void SetUp() override
    {
        EditorScreenTestEnv::SetUp();
        harness::resetNativeBridgeState();
        // Installed before startOn, because start-up asks the bridge and keeps the answers. A test
        // that needs a certain answer must set it on ext between SetUp and startOn.
        ext = platform::native::RecordingExtension::install(QN::NativeQuenterra::EXTENSION_ID);
    }
    void TearDown() override
    {
        // The screen goes first, while the extension can still answer it; then the bridge's kept
        // state is reset, and the extension is removed last.
        EditorScreenTestEnv::TearDown();
        harness::resetNativeBridgeState();
        ext->uninstall();
    }
    // The device is chosen before start-up, which keeps its tests for the run.
    void startOn(const QString& os, const QString& manufacturer)
    {
        setDevice(os, manufacturer, QStringLiteral("en"));
        start();
        Components::registerBottomMenus();
        rt().advanceTime(7000);  // past the splash
        auto record = std::make_shared<Code::InfoBackground>();
        record->custom = true;
        record->nome = QStringLiteral("back0000001700000000");
        scena->SetBackground(record, {}, platform::PixelBuffer::create(300, 400, false, 0xFF2060C0));
        // Cleared after SetBackground, so that a test starts from a scene without unsaved changes.
        scena->Modificato = false;
        // As after a choice in the main menu: it has closed.
        mainMenu().HideMenu();
        rt().advanceFrames(2);
        // Start-up may have asked for URLs of its own; from here on the counts belong to the test.
        urls->opened.clear();
        urls->menuGoneAtOpen.clear();
    }
    // Runs until the share picture's work has reported.
    void deliver() { harness::settleBackgroundWork(); }

    QString sharePicture() const { return Code::SharePictureWriter::path(); }
    std::shared_ptr<Components::MessageBox> box() const
    {
        // Searches the editor's tree for an open message and gives null when there is none. After
        // one box closes, a new call finds the box that follows it.
        return QN::UT::FindInnerControl<Components::MessageBox>(editor().get());
    }
    static QString boxText(const Components::MessageBox& b)
    {
        auto field = QN::UT::FindInnerControl<platform::TextField>(&b, QStringLiteral("testo"));
        // A box without this field yields an empty text, so the comparison in the test fails and
        // nothing is dereferenced.
        return field ? field->text() : QString();
    }
    Components::MenuShareScena& openShareMenu()
    {
        auto* menu = dynamic_cast<Components::MenuShareScena*>(Components::MenuWindow::menuShareScena());
        EXPECT_NE(menu, nullptr);
        menu->Show();
        rt().advanceFrames(2);
        return *menu;
    }
    void click(const Components::MenuShareScena& menu, const char* button)
    {
        // Taps the centre of the button in stage coordinates, so the press travels through the
        // real input path and a covered button would not react.
        mouse->tap(menu.button(QString::fromLatin1(button))->getBounds(stage.get()).center());
    }

    std::shared_ptr<platform::native::RecordingExtension> ext;
    harness::Installed<platform::device::UrlOpener, WatchingUrlOpener> urls;
};

// The computer's own photo library, installed for one test.
struct ComputersLibrary {
    // The library in place is remembered before the body installs the new one, and the destructor
    // puts it back, even when an ASSERT leaves the test early.
    ComputersLibrary() : previous(platform::device::PhotoLibrary::installed())
    {
        platform::device::PhotoLibrary::install(std::make_shared<platform::device::ComputerPhotoLibrary>(nullptr));
    }
    ~ComputersLibrary() { platform::device::PhotoLibrary::install(previous); }
    std::shared_ptr<platform::device::PhotoLibrary> previous;
};

QString queryValue(const QUrl& url, const char* key)
{
    // Decodes fully, so "%0D%0A" in the link compares as a carriage return and a line feed.
    return QUrlQuery(url).queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

}  // namespace

TEST_F(MainViewSharingTest, EMailOnAComputerWritesTheSharePictureThenOpensAMailtoLinkOnceTheMenuHasGone)
{
    startOn(kLinux, kLinuxMaker);
    auto& menu = openShareMenu();
    click(menu, "btEmail");
    // The click by itself opens nothing: the action waits until the menu has finished hiding.
    EXPECT_TRUE(urls->opened.empty());
    rt().advanceFrames(2);  // the hide completes, then the action
    deliver();
    ASSERT_EQ(urls->opened.size(), 1u);
    // Compares the whole list, so it proves both that there was one request and that the menu was
    // off the screen at that moment.
    EXPECT_EQ(urls->menuGoneAtOpen, std::vector<bool>{true});
    const QUrl link = urls->opened[0];
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(link.path().isEmpty()) << "no recipient";
    EXPECT_EQ(queryValue(link, "subject"), QN::ML::Msg(107, QStringLiteral("Nuova illustrazione fatta con Vorlani")));
    const QString body =
        QN::ML::Msg(108, QStringLiteral("Ti invio questa illustrazione che ho fatto con Vorlani.#RET##RET#Ciao#RET#"));
    // Msg returns its line marks as '\n', while a mailto link needs CR LF; a text "a\nb" must
    // arrive as "a\r\nb".
    EXPECT_EQ(queryValue(link, "body"), QString(body).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    // Looks at the encoded link itself, since queryValue has already undone the encoding.
    EXPECT_TRUE(link.toString(QUrl::FullyEncoded).contains(QStringLiteral("%0D%0A")));

    const QImage picture(sharePicture());
    EXPECT_EQ(picture.size(), QSize(768, 1024)) << "the share picture, at the screen's pixels";
    EXPECT_TRUE(ext->calls().empty() || ext->callCount(QStringLiteral("sendMailWithOptions")) == 0);
}

TEST_F(MainViewSharingTest, EMailUsesTheNativeComposerOnIOSOnlyWhenSupportedAndAvailableAndAlwaysOnAndroid)
{
    struct Case {
        QString os, maker;
        bool supported, available;
        bool native;
    };
    // On iOS both answers must be true, and one false answer leads to the mailto link. The Android
    // row has both false and still expects the composer, so neither answer counts there.
    for (const Case& c :
         {Case{kIPhone, kApple, true, true, true}, Case{kIPhone, kApple, true, false, false},
          Case{kIPhone, kApple, false, true, false}, Case{kAndroid, kAndroidMaker, false, false, true}}) {
        SCOPED_TRACE(c.os.toStdString() + (c.supported ? " supported" : "") + (c.available ? " available" : ""));
        // Each case needs a run of its own, because the device and the bridge's answers are kept
        // for a whole run. SetUp also installs a new extension, so the call counts begin again at
        // zero.
        TearDown();
        SetUp();
        ext->answer(QStringLiteral("isSupported"), c.supported);
        ext->answer(QStringLiteral("isMailComposerAvailable"), c.available);
        startOn(c.os, c.maker);
        editor()->sendByEmail();
        deliver();
        EXPECT_EQ(ext->callCount(QStringLiteral("sendMailWithOptions")), c.native ? 1 : 0);
        EXPECT_EQ(urls->opened.size(), c.native ? 0u : 1u);
        if (!c.native) continue;
        const QVariantList args = ext->lastArgs(QStringLiteral("sendMailWithOptions"));
        // Stops before args[5] is read from a shorter list.
        ASSERT_EQ(args.size(), 6);
        EXPECT_EQ(args[0].toString(), QN::ML::Msg(107, QStringLiteral("Nuova illustrazione fatta con Vorlani")));
        EXPECT_TRUE(args[1].toString().contains(QLatin1Char('\n')));
        EXPECT_EQ(args[2].toString(), QString());
        // One attachment, packed as four fields divided by '|'. The file is given by its bare name
        // and the word "documents", not by a full path.
        EXPECT_EQ(args[5].toStringList(),
                  QStringList{QStringLiteral("vorlani_creation.jpg|documents|image/jpg|vorlani_creation.jpg")});
        EXPECT_TRUE(QFileInfo(sharePicture()).isFile()) << "the attachment is written before the composer opens";
    }
}

TEST_F(MainViewSharingTest, ADocumentsFolderThatCannotBeWrittenEndsTheEMailWithALogLineAndNoLink)
{
    startOn(kLinux, kLinuxMaker);
    // A file where the folder should be: it can be neither made nor written.
    QFile blocker(tempPath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder below a plain file cannot be created whatever rights the user has, so this also
    // fails for an administrator. It is set after startOn, which still had its usual folder.
    platform::AppPaths::setDocumentsDir(blocker.fileName() + QStringLiteral("/documents"));
    editor()->sendByEmail();
    deliver();
    EXPECT_TRUE(urls->opened.empty());
    EXPECT_EQ(box(), nullptr) << "no message";
    EXPECT_GE(logCount(QStringLiteral("vorlani_creation.jpg")), 1);
}

TEST_F(MainViewSharingTest, AFullDocumentsFolderKeepsTheEarlierSharePictureWholeAndOpensNoLink)
{
    startOn(kLinux, kLinuxMaker);
    editor()->sendByEmail();
    deliver();
    ASSERT_EQ(urls->opened.size(), 1u);
    // The bytes of the first picture are kept for the comparison below, and the same QFile is
    // opened again there.
    QFile first(sharePicture());
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray before = first.readAll();
    first.close();

    // The disk fills up: the new picture's bytes never make it into place.
    harness::setFileCommitStep([](QSaveFile&) { return false; });
    // Changes the scene, so a second picture would have other bytes; with the same scene, equal
    // bytes would prove nothing.
    scena->AddBallon();
    scena->EditObjectEnd();
    editor()->sendByEmail();
    deliver();
    // Restored before the checks, because an ASSERT that ends the test would leave the refusing
    // step in force for later tests.
    harness::resetFileCommitStep();
    EXPECT_EQ(urls->opened.size(), 1u) << "no second link";
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), before) << "the earlier picture, whole";
    // Hidden files are counted as well, so a leftover temporary file would raise the count above
    // 1.
    EXPECT_EQ(QDir(platform::AppPaths::documentsDir()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no part of a new one";
    EXPECT_EQ(box(), nullptr);
}

TEST_F(MainViewSharingTest, SocialPostingDoesNothingAtAllWhereTheBridgeCannotPost)
{
    startOn(kLinux, kLinuxMaker);
    editor()->shareToFacebook();
    editor()->shareToTwitter();
    deliver();
    // Shows the order of the steps: whether posting is possible is asked before any picture is
    // written.
    EXPECT_FALSE(QFileInfo::exists(sharePicture())) << "not even the picture";
    EXPECT_EQ(ext->callCount(QStringLiteral("shareImageOnSocial")), 0);
    EXPECT_EQ(box(), nullptr);
}

TEST_F(MainViewSharingTest, SocialPostingOnAnIPhoneSendsTheTextTheNetworkAndThePicturesFullPath)
{
    // Must come before startOn, as the answer is asked for once and then kept.
    ext->answer(QStringLiteral("isShareImageOnSocialAvailable"), true);
    startOn(kIPhone, kApple);
    for (const QString& network : {QStringLiteral("facebook"), QStringLiteral("twitter")}) {
        if (network == QLatin1String("facebook")) editor()->shareToFacebook();
        else editor()->shareToTwitter();
        deliver();
        const QVariantList args = ext->lastArgs(QStringLiteral("shareImageOnSocial"));
        ASSERT_EQ(args.size(), 3) << network.toStdString();
        EXPECT_EQ(args[0].toString(),
                  QN::ML::Msg(168, QStringLiteral("Guarda questa vignetta che ho creato con Vorlani.")));
        EXPECT_EQ(args[1].toString(), network);
        // Both sides are resolved to canonical paths, so a temporary folder reached through a
        // symbolic link does not break the comparison.
        EXPECT_EQ(QFileInfo(args[2].toString()).canonicalFilePath(), QFileInfo(sharePicture()).canonicalFilePath());
    }
    EXPECT_EQ(ext->callCount(QStringLiteral("shareImageOnSocial")), 2);
}

TEST_F(MainViewSharingTest, TheShareSheetOnlyOnAndroidWithTheBareFileName)
{
    startOn(kLinux, kLinuxMaker);
    editor()->shareAndroid();
    deliver();
    EXPECT_FALSE(QFileInfo::exists(sharePicture()));
    EXPECT_EQ(ext->callCount(QStringLiteral("shareImage")), 0);

    // Starts a second run as another device; without it the answers of the computer run would
    // still hold.
    TearDown();
    SetUp();
    ext->answer(QStringLiteral("shareImage"), true);
    startOn(kAndroid, kAndroidMaker);
    editor()->shareAndroid();
    deliver();
    const QVariantList args = ext->lastArgs(QStringLiteral("shareImage"));
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args[0].toString(), QStringLiteral("Vorlani"));
    EXPECT_EQ(args[1].toString(),
              QN::ML::Msg(168, QStringLiteral("Guarda questa vignetta che ho creato con Vorlani.")));
    // Unlike social posting, which hands over a full path, the share sheet gets just the file
    // name.
    EXPECT_EQ(args[2].toString(), QStringLiteral("vorlani_creation.jpg"));
}

TEST_F(MainViewSharingTest, SavingThroughTheShareMenuPutsAJpegInThePicturesFolderSays58ThenAsksForAReview)
{
    ComputersLibrary library;
    startOn(kLinux, kLinuxMaker);
    auto& menu = openShareMenu();
    click(menu, "btSalva");
    // The second click comes before any work has been delivered, so it meets a save still under
    // way and must be ignored.
    click(menu, "btSalva");
    deliver();
    const QDir folder(platform::device::ComputerPhotoLibrary::folder());
    const QStringList files = folder.entryList({QStringLiteral("*.jpg")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << "two clicks, one picture";
    EXPECT_EQ(QImage(folder.filePath(files[0])).size(), QSize(768, 1024));
    // Lets the menu finish hiding and the message appear.
    rt().advanceFrames(2);
    EXPECT_FALSE(menu.Visibile());
    auto saved = box();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(boxText(*saved), QN::ML::Msg(58, QStringLiteral("Immagine salvata.")));
    saved->Close(1);
    // The review prompt follows the closing of the first message, so the two are never looked for
    // together: box() must find the new one now.
    rt().advanceFrames(1);
    auto review = box();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(boxText(*review),
              QN::ML::Msg(167, QStringLiteral("Se ti piace questa app, metti un commento positivo sul Market.")));
    EXPECT_EQ(review->button(0)->caption(), QStringLiteral("Non ora"));
    EXPECT_EQ(review->button(1)->caption(), QStringLiteral("Ok"));
    // Close() and defaultButton() count from 1, while button() counts from 0. So 2 is button(1),
    // "Ok", and Close(1) means "Non ora".
    EXPECT_EQ(review->defaultButton(), 2);
}

TEST_F(MainViewSharingTest, APicturesFolderThatCannotBeWrittenSaysNothingAndLeavesTheMenuOpen)
{
    ComputersLibrary library;
    QFile blocker(tempPath(QStringLiteral("pictures-blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Points at a plain file, so the folder "Vorlani" below it cannot be made.
    platform::AppPaths::setPicturesDir(blocker.fileName());
    QStringList reports;
    platform::setDiagnosticSink([&reports](const QString& m) { reports << m; });
    startOn(kLinux, kLinuxMaker);
    auto& menu = openShareMenu();
    click(menu, "btSalva");
    deliver();
    rt().advanceFrames(2);
    // Removed before the first ASSERT can leave the test, since the sink holds a reference to the
    // local list.
    platform::setDiagnosticSink({});
    EXPECT_TRUE(menu.Visibile());
    EXPECT_EQ(box(), nullptr);
    // A failed save uses up the button as a successful one does: the menu stays open, but its save
    // is spent.
    EXPECT_TRUE(menu.saveSpent());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("pictures-blocker/Vorlani"))) << "the folder is named";
}

TEST_F(MainViewSharingTest, TheReviewPromptComesOncePerRunAndNotNowOpensTheMenu)
{
    startOn(kLinux, kLinuxMaker);
    editor()->ProponiRecensione();
    rt().advanceFrames(1);
    auto review = box();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->icona(), Components::MessageBox::iconClassFor(Components::MessageBox::TIPO_QUESTION));
    review->Close(1);
    EXPECT_TRUE(mainMenu().Visibile()) << "Non ora: back to the main menu";
    // A value that was never stored reads as false, so this holds whether the key is absent or
    // false.
    EXPECT_FALSE(
        platform::LocalStore(Code::Core::SETUP_STORE).value(Code::Core::DISATTIVA_PROPONI_RECENSIONE).toBool());
    // Closed again, so that the menu seen after the second call was opened by that call.
    mainMenu().HideMenu();
    rt().advanceFrames(2);

    editor()->ProponiRecensione();
    rt().advanceFrames(1);
    EXPECT_EQ(box(), nullptr) << "once per run";
    EXPECT_TRUE(mainMenu().Visibile());
}

TEST_F(MainViewSharingTest, OkStopsThePromptForGoodAndWithoutAStorePageOpensTheMenu)
{
    startOn(kLinux, kLinuxMaker);
    editor()->ProponiRecensione();
    rt().advanceFrames(1);
    ASSERT_NE(box(), nullptr);
    box()->Close(2);
    // Opens the store anew by name, so the check reads what was stored and not a value held by the
    // screen.
    EXPECT_TRUE(platform::LocalStore(Code::Core::SETUP_STORE).value(Code::Core::DISATTIVA_PROPONI_RECENSIONE).toBool());
    EXPECT_TRUE(urls->opened.empty()) << "a computer has no store page";
    EXPECT_TRUE(mainMenu().Visibile());

    // The next run, on the same storage, reads the store: no prompt at all.
    TearDown();
    SetUp();
    startOn(kLinux, kLinuxMaker);
    // True right after start-up, before the prompt is asked for: the stored answer is read then
    // and counts as a prompt already shown.
    EXPECT_TRUE(Code::Core::ProponiRecensioneApparso());
    editor()->ProponiRecensione();
    rt().advanceFrames(1);
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(mainMenu().Visibile());
}

TEST_F(MainViewSharingTest, TheBackKeyOnThePromptAnswersOk)
{
    startOn(kLinux, kLinuxMaker);
    editor()->ProponiRecensione();
    rt().advanceFrames(1);
    ASSERT_NE(box(), nullptr);
    stage->backKey();
    // No frame runs between the key and this check, so the box must close at once. The answer is
    // that of the default button, number 2, "Ok".
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(platform::LocalStore(Code::Core::SETUP_STORE).value(Code::Core::DISATTIVA_PROPONI_RECENSIONE).toBool());
}

TEST_F(MainViewSharingTest, OnADeviceThePromptNamesItsStoreAndOkOpensItsPageInPlaceOfTheMenu)
{
    struct Case {
        QString os, maker;
        // The message number goes with the store: 167 names the Market, 166 the App store.
        int message;
        QString italian, page;
    };
    for (const Case& c : {Case{kAndroid, kAndroidMaker, 167,
                               QStringLiteral("Se ti piace questa app, metti un commento positivo sul Market."),
                               views::StorePages::androidPage()},
                          Case{kIPhone, kApple, 166,
                               QStringLiteral("Se ti piace questa app, metti un commento positivo sull'App store."),
                               views::StorePages::iosPage()}}) {
        SCOPED_TRACE(c.os.toStdString());
        TearDown();
        SetUp();
        // Storage lasts from one run to the next, so the "Ok" of the first case would silence the
        // prompt in the second. The file is removed before startOn, because start-up reads it.
        QFile::remove(platform::LocalStore::filePath(Code::Core::SETUP_STORE));
        startOn(c.os, c.maker);
        editor()->ProponiRecensione();
        rt().advanceFrames(1);
        auto review = box();
        ASSERT_NE(review, nullptr);
        EXPECT_EQ(boxText(*review), QN::ML::Msg(c.message, c.italian));
        review->Close(2);
        ASSERT_EQ(urls->opened.size(), 1u);
        EXPECT_EQ(urls->opened[0], QUrl(c.page));
        // With a page to open, "Ok" leaves the main menu closed; on a computer, which has no page,
        // the same answer opens the menu.
        EXPECT_FALSE(mainMenu().Visibile());
    }
}
