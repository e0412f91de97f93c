// Setting the scene background: built-in pictures, own photos (scene folder
// first), colours, given photos, the cover scale, loading, the callback and
// names that must not become paths.
#include "ScenaBackgroundTestEnv.h"

using Code::Core;

namespace {

class ScenaBackgroundTest : public ScenaBackgroundTestEnv {};

// Also requires a fully opaque pixel, so an undrawn transparent one cannot pass as dark. The alpha
// of the expected colour is ignored.
bool nearColour(std::uint32_t argb, QRgb rgb, int tolerance = 10)
{
    return qAlpha(argb) == 255 && std::abs(qRed(argb) - qRed(rgb)) <= tolerance &&
           std::abs(qGreen(argb) - qGreen(rgb)) <= tolerance && std::abs(qBlue(argb) - qBlue(rgb)) <= tolerance;
}

}  // namespace

TEST_F(ScenaBackgroundTest, APictureIsScaledToCoverTheScreenCentred)
{
    start({1536, 2048});  // 1152 x 1536 units
    // Stops here if the metrics differ, since the scales and positions below are worked out from
    // 1152 x 1536.
    ASSERT_EQ(Core::ScreenWidth(), 1152);
    ASSERT_EQ(Core::ScreenHeight(), 1536);
    writePicture(storageBackgroundDir(), QStringLiteral("wide.jpg"), {1000, 500});
    setBackground(ownPhoto(QStringLiteral("wide.jpg")));
    EXPECT_EQ(callbacks, 0) << "a file arrives on a later frame";
    deliver();

    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(shownPictureSize(), QSize(1000, 500));
    // Cover takes the larger ratio: 1152/1000 = 1.152 and 1536/500 = 3.072. At 3.072 the picture
    // is 3072 units wide and overhangs the screen by 960 on each side.
    EXPECT_DOUBLE_EQ(scena->background()->scaleX(), 3.072);
    EXPECT_DOUBLE_EQ(scena->background()->scaleY(), 3.072);
    // The background node sits at the screen centre and the picture inside it at minus half its
    // own pixel size. Scale and rotation set on the node therefore act about the centre.
    EXPECT_EQ(scena->background()->x(), 576);
    EXPECT_EQ(scena->background()->y(), 768);
    EXPECT_EQ(scena->backgroundPicture()->x(), -500);
    EXPECT_EQ(scena->backgroundPicture()->y(), -250);
    EXPECT_FALSE(scena->IsEmpty());
    EXPECT_TRUE(scena->Modificato);
}

TEST_F(ScenaBackgroundTest, AGivenPhotoTurnedAQuarterCoversWithItsSidesSwapped)
{
    start({1536, 2048});
    setBackground(freshPhotoRecord(QStringLiteral("back0000000000000001")), solidBuffer({1000, 500}, 0xFF336699), true);
    EXPECT_EQ(callbacks, 1) << "a given picture is in place at once";
    EXPECT_EQ(scena->background()->rotation(), 90);
    // After the quarter turn the 500 side lies across the width: 1152/500 = 2.304 beats 1536/1000
    // = 1.536. Unswapped sides would give 3.072. The picture's own offset stays -500, as it is
    // measured inside the turned node.
    EXPECT_DOUBLE_EQ(scena->background()->scaleX(), std::max(1152.0 / 500, 1536.0 / 1000));
    EXPECT_EQ(scena->backgroundPicture()->x(), -500);
}

TEST_F(ScenaBackgroundTest, WhileASceneLoadsThePictureKeepsTheScaleTheLoaderSet)
{
    start();
    writePicture(storageBackgroundDir(), QStringLiteral("p.jpg"), {100, 100});
    // The flag is up both when the picture is asked for and when it arrives. Cover scaling on
    // arrival would replace the loader's 0.5 with 2.4 and its position with the screen centre.
    scena->ScenaLoading = true;
    setBackground(ownPhoto(QStringLiteral("p.jpg")));
    scena->background()->setPosition(40, 50);  // what the loader does right after the call
    scena->background()->setScale(0.5);
    deliver();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(shownPictureSize(), QSize(100, 100));
    EXPECT_EQ(scena->background()->scaleX(), 0.5);
    EXPECT_EQ(scena->background()->x(), 40);

    // A picture arriving after loading has ended is scaled to cover again.
    scena->ScenaLoading = false;
    setBackground(ownPhoto(QStringLiteral("p.jpg")));
    deliver();
    EXPECT_DOUBLE_EQ(scena->background()->scaleX(), 2.4);  // 240 / 100
}

TEST_F(ScenaBackgroundTest, AShippedPictureLoadsFromTheApplicationDirectory)
{
    start();
    setBackground(builtIn(QStringLiteral("assets/background/beach.jpg")));
    deliver();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(shownPictureSize(), QSize(2048, 2048));
    // The picture is square, so the longer screen side, 240 units, decides.
    EXPECT_DOUBLE_EQ(scena->background()->scaleX(), 240.0 / 2048);
    EXPECT_EQ(logCount(QStringLiteral("Background")), 0);
}

TEST_F(ScenaBackgroundTest, AnOwnPhotoIsTakenFromTheSceneFolderFirst)
{
    start();
    const QString sceneFolder = platform::AppPaths::inStorage(QStringLiteral("scene/SOME-GUID"));
    // Each copy has its own size, so the size shown tells which file was read.
    writePicture(sceneFolder, QStringLiteral("back1.jpg"), {30, 40});
    writePicture(storageBackgroundDir(), QStringLiteral("back1.jpg"), {50, 60});
    writePicture(storageBackgroundDir(), QStringLiteral("back2.jpg"), {70, 80});

    scena->DirectoryScena = sceneFolder;
    setBackground(ownPhoto(QStringLiteral("back1.jpg")));
    deliver();
    EXPECT_EQ(shownPictureSize(), QSize(30, 40)) << "the scene's own copy wins";

    setBackground(ownPhoto(QStringLiteral("back2.jpg")));
    deliver();
    EXPECT_EQ(shownPictureSize(), QSize(70, 80)) << "not in the scene folder: storage \"background\"";

    scena->DirectoryScena.clear();
    setBackground(ownPhoto(QStringLiteral("back1.jpg")));
    deliver();
    EXPECT_EQ(shownPictureSize(), QSize(50, 60)) << "no scene folder: storage \"background\"";
    EXPECT_EQ(callbacks, 3);
}

TEST_F(ScenaBackgroundTest, AColourFillsTheWholeScreenAroundTheCentredOrigin)
{
    start();
    auto colour = std::make_shared<Code::InfoBackground>();
    colour->colore = 0x3366CC;
    setBackground(colour);
    EXPECT_EQ(callbacks, 1) << "a colour is in place at once";
    EXPECT_EQ(scena->background()->x(), 90);
    EXPECT_EQ(scena->background()->y(), 120);
    // The rectangle is in the node's own coordinates; with the node at (90, 120) it spans 0 to 180
    // and 0 to 240 on the screen.
    EXPECT_EQ(scena->background()->getRect(scena->background().get()), QRectF(-90, -120, 180, 240));
    EXPECT_EQ(scena->backgroundPicture(), nullptr);
    const auto shot = scena->getSnapShot();
    EXPECT_EQ(shot->pixel(0, 0), 0xFF3366CCu);
    EXPECT_EQ(shot->pixel(239, 319), 0xFF3366CCu);
    // A colour alone leaves the scene empty, whereas a picture does not.
    EXPECT_TRUE(scena->IsEmpty());
}

TEST_F(ScenaBackgroundTest, NoRecordIsWhiteAndReplacesAPicture)
{
    start();
    // A bitmap is shown even without a record, which gives the next call something to replace.
    setBackground(nullptr, solidBuffer({10, 10}, 0xFF000000));
    // Holding the buffer here keeps the object alive, so its disposal can be checked after the
    // scene has let go of it.
    const auto old = scena->backgroundPicture()->buffer();
    // Cleared so that the later check sees the change made by the second call, not the first.
    scena->Modificato = false;
    setBackground(nullptr);
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(old->isDisposed()) << "the replaced picture is freed";
    EXPECT_EQ(scena->background()->numChildren(), 0);
    // The 10 x 10 picture was shown at a cover scale of 24; white must not inherit that.
    EXPECT_EQ(scena->background()->scaleX(), 1);
    EXPECT_EQ(scena->getSnapShot()->pixel(120, 160), 0xFFFFFFFFu);
    EXPECT_TRUE(scena->Modificato);
    EXPECT_TRUE(scena->IsEmpty());
}

TEST_F(ScenaBackgroundTest, AMissingPictureIsLoggedTheSceneStaysWhiteAndTheCallbackRuns)
{
    start();
    struct Case {
        const char* what;
        std::shared_ptr<Code::InfoBackground> info;
    };
    const Case cases[] = {
        {"built-in file that is not there", builtIn(QStringLiteral("assets/background/nothere.jpg"))},
        {"own photo found nowhere", ownPhoto(QStringLiteral("gone.jpg"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        callbacks = 0;
        // The log grows over the loop, so each case is measured against the count before it.
        const int before = logCount(QStringLiteral("Background picture not shown"));
        setBackground(nullptr, solidBuffer({10, 10}, 0xFF000000));  // something to be replaced
        setBackground(c.info);
        deliver();
        // One call for the black bitmap, placed at once, and one for the failed load.
        EXPECT_EQ(callbacks, 2);
        EXPECT_EQ(logCount(QStringLiteral("Background picture not shown")), before + 1);
        EXPECT_EQ(scena->backgroundPicture(), nullptr);
        EXPECT_EQ(scena->infoBackground(), c.info) << "the record is kept, so saving loses nothing";
        const auto shot = scena->getSnapShot();
        EXPECT_EQ(shot->pixel(0, 0), 0xFFFFFFFFu);
        EXPECT_EQ(shot->pixel(200, 300), 0xFFFFFFFFu);
    }
}

TEST_F(ScenaBackgroundTest, ABrokenPictureFileIsLoggedAndTheCallbackRuns)
{
    start();
    QDir().mkpath(storageBackgroundDir());
    QFile broken(QDir(storageBackgroundDir()).filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file is found but cannot be decoded, a different failure from a missing one.
    broken.write("not a jpeg");
    broken.close();
    setBackground(ownPhoto(QStringLiteral("broken.jpg")));
    deliver();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(logCount(QStringLiteral("Background picture not shown")), 1);
    EXPECT_EQ(scena->getSnapShot()->pixel(10, 10), 0xFFFFFFFFu);
}

TEST_F(ScenaBackgroundTest, NamesThatAreNotPlainFileNamesAreRefused)
{
    start();
    // Real pictures wait where each hostile name would lead.
    writePicture(platform::AppPaths::inStorage(QString()), QStringLiteral("escape.jpg"), {20, 20});
    writePicture(tempPath(QStringLiteral("elsewhere")), QStringLiteral("abs.jpg"), {20, 20});
    writePicture(QDir(storageBackgroundDir()).filePath(QStringLiteral("sub")), QStringLiteral("deep.jpg"), {20, 20});
    const QString absolute = tempPath(QStringLiteral("elsewhere/abs.jpg"));
    // Where a picture does exist at the end of the path, showing nothing proves refusal, not
    // absence. The built-in name with ".." leads back to the shipped beach.jpg and is refused all
    // the same: the form of the name counts, not where it ends up.
    const std::shared_ptr<Code::InfoBackground> cases[] = {
        ownPhoto(QStringLiteral("../escape.jpg")),
        ownPhoto(absolute),
        ownPhoto(QStringLiteral("sub/deep.jpg")),
        ownPhoto(QStringLiteral("..")),
        builtIn(QStringLiteral("assets/background/../background/beach.jpg")),
        builtIn(QStringLiteral("assets/background/sub/x.jpg")),
        builtIn(absolute),
        builtIn(QStringLiteral("vorlani.QNLang.xml")),
    };
    for (const auto& info : cases) {
        SCOPED_TRACE(info->file.toStdString());
        callbacks = 0;
        const int before = logCount(QStringLiteral("refused"));
        setBackground(info);
        // Checked before any frame passes: a refused name starts no load, yet its callback still
        // runs, so a waiting caller is not left hanging.
        EXPECT_EQ(callbacks, 1) << "refused at once";
        deliver();
        EXPECT_EQ(scena->backgroundPicture(), nullptr);
        EXPECT_EQ(logCount(QStringLiteral("refused")), before + 1);
    }
}

TEST_F(ScenaBackgroundTest, ANewerBackgroundDropsAPictureStillLoadingAndItsCallback)
{
    start();
    writePicture(storageBackgroundDir(), QStringLiteral("slow.jpg"), {40, 40});
    int firstCallbacks = 0;
    // Called directly with its own counter, to tell the dropped request's callback from the one
    // counted by the fixture.
    scena->SetBackground(ownPhoto(QStringLiteral("slow.jpg")), [&] { ++firstCallbacks; });
    auto colour = std::make_shared<Code::InfoBackground>();
    colour->colore = 0x112233;
    setBackground(colour);
    // Gives the older load the frames it would need to arrive; without them the checks below would
    // prove nothing.
    deliver();
    EXPECT_EQ(firstCallbacks, 0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(scena->backgroundPicture(), nullptr);
    EXPECT_TRUE(nearColour(scena->getSnapShot()->pixel(5, 5), 0x112233, 0));
}

TEST_F(ScenaBackgroundTest, ACallbackThatThrowsIsLogged)
{
    start();
    // With no picture to load the callback runs inside this call, so an exception that was not
    // caught there would end the test here.
    scena->SetBackground(nullptr, [] { throw std::runtime_error("callback broke"); });
    EXPECT_EQ(logCount(QStringLiteral("callback broke")), 1);
    setBackground(nullptr);
    EXPECT_EQ(callbacks, 1) << "the scene goes on";
}

TEST_F(ScenaBackgroundTest, ThePictureIsDrawnIntoTheSnapshot)
{
    start();
    // 60 x 80 has the screen's 3:4 proportions: 180/60 and 240/80 both give 3, so the picture
    // meets all four edges exactly and opposite corners of the snapshot must show it.
    writePicture(storageBackgroundDir(), QStringLiteral("red.jpg"), {60, 80}, 0xFFE01010);
    setBackground(ownPhoto(QStringLiteral("red.jpg")));
    deliver();
    const auto shot = scena->getSnapShot();
    EXPECT_TRUE(nearColour(shot->pixel(0, 0), 0xE01010));
    EXPECT_TRUE(nearColour(shot->pixel(239, 319), 0xE01010));
}
