// The object item: asynchronous clip loading (only from the objects folder),
// centring, the invisible hit ellipse, mirroring on `cont` and its answers
// to the item interface.
#include "Code/InfoOggetto.h"
#include "Components/ObjectCtrl.h"
#include "QN/Util/QNLog.h"
#include "TestEnv.h"
#include "platform/clips/SvgClipReader.h"
#include "platform/display/PixelBuffer.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>

using Components::ObjectCtrl;

namespace {

// 100 x 100 with two drawn corner squares and nothing in between: the
// centre is transparent but inside the ellipse, the other corners are
// neither drawn nor inside it.
constexpr char kCorners[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect x="0" y="0" width="20" height="20" fill="#ff0000"/>
  <rect x="80" y="80" width="20" height="20" fill="#0000ff"/>
</svg>)";

// Points the application directory at a temporary folder, so that a record's file name resolves to
// clips the tests write themselves. Both log routes end in logLines, which lets a test count the
// reports a load caused. Loading needs frames to pass, so each test builds its item first and then
// advances the run time.
class ObjectCtrlTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        QN::QNLog::setOutputSink([this](const QString& line) { logLines << line; });
        // The clip reader's reports reach the log as they do in the app.
        platform::setDiagnosticSink([this](const QString& line) { logLines << line; });
        // Clips are looked up only in the application's objects folder.
        platform::AppPaths::setAppDir(tempPath(QStringLiteral("app")));
        // Must exist before writeClip runs: opening a QFile for writing creates the file but not
        // its missing directories.
        QDir().mkpath(platform::AppPaths::inAppDir(QStringLiteral("assets/objects/test")));
    }
    void TearDown() override
    {
        // Both sinks hold `this`. They are replaced before the base tears down, or a line reported
        // later would be appended to a logLines that no longer exists.
        platform::setDiagnosticSink({});
        QN::QNLog::setOutputSink({});
        FreshEnvTest::TearDown();
    }

    std::shared_ptr<Code::InfoOggetto> record(const QString& file)
    {
        auto info = std::make_shared<Code::InfoOggetto>();
        info->file = file;
        return info;
    }
    // A clip of the objects folder; answers the record's name for it.
    static QString writeClip(const QString& name, const QByteArray& content)
    {
        const QString file = QStringLiteral("assets/objects/test/") + name;
        // Written at the absolute path, while the relative name is returned, because the item
        // resolves the record's name against the application directory itself. The file is flushed
        // and closed when `f` goes out of scope on return, so the content is complete before an
        // item reads it.
        QFile f(platform::AppPaths::inAppDir(file));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return file;
    }
    static QString writeFixture() { return writeClip(QStringLiteral("corners.svg"), kCorners); }
    // The item drawn as it shows, on a 200 x 200 transparent picture, origin in the middle.
    static std::vector<std::uint32_t> look(const ObjectCtrl& item)
    {
        // Clear white as the ground: where nothing is drawn, a pixel keeps exactly 0x00FFFFFF, so
        // tests can compare against that value.
        auto buffer = platform::PixelBuffer::create(200, 200, true, 0x00FFFFFF);
        QTransform m = item.localTransform();
        // The shift is applied after the item's own transform. For an unmoved item the local
        // origin lands on pixel (100, 100), so the clip's top left corner, at (-50, -50), lands on
        // (50, 50) and the red square fills 50 to 70 on both axes.
        m *= QTransform::fromTranslate(100, 100);
        buffer->draw(item, m);
        return buffer->pixelsArgb();
    }

    QStringList logLines;
};

}  // namespace

TEST_F(ObjectCtrlTest, TheClipArrivesLaterCentredOnTheOrigin)
{
    ObjectCtrl item(record(writeFixture()));
    // `cont` is there from construction and stays the item's child whether or not a clip ever
    // arrives.
    ASSERT_EQ(item.numChildren(), 1);
    EXPECT_EQ(item.getChildAt(0), item.cont());
    EXPECT_EQ(item.oggettoControllato(), nullptr);
    EXPECT_TRUE(item.isLoading());
    rt().advanceFrames(2);
    ASSERT_NE(item.oggettoControllato(), nullptr);
    EXPECT_FALSE(item.isLoading());
    // The clip hangs under `cont` and not under the item itself, so mirroring can flip `cont`
    // without touching the item's own transform.
    EXPECT_EQ(item.oggettoControllato()->parent(), item.cont().get());
    EXPECT_EQ(item.getRect(&item), QRectF(-50, -50, 100, 100));
}

TEST_F(ObjectCtrlTest, AShippedClipLoadsByItsApplicationRelativePath)
{
    // Replaces the fixture's temporary folder by the source tree, where the shipped clips lie.
    platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
    ObjectCtrl item(record(QStringLiteral("assets/objects/food/apple.svg")));
    rt().advanceFrames(2);
    ASSERT_NE(item.oggettoControllato(), nullptr);
    const QRectF r = item.getBounds(&item);
    // The centre checks alone would also pass for an empty rectangle at the origin; the width
    // rules that out.
    EXPECT_GT(r.width(), 50);
    EXPECT_NEAR(r.center().x(), 0, 0.5);
    EXPECT_NEAR(r.center().y(), 0, 0.5);
}

TEST_F(ObjectCtrlTest, AMissingOrBrokenFileIsLoggedAndLeavesTheItemEmpty)
{
    const QString broken = writeClip(QStringLiteral("broken.svg"), "<svg><rect");
    // Three ways to fail: a file that does not exist, one cut off in the middle of a tag, and a
    // record with no file name.
    for (const QString& file : {QStringLiteral("assets/objects/none/nothing.svg"), broken, QString()}) {
        SCOPED_TRACE(file.toStdString());
        // Cleared for each file, since the count below is meant for one load.
        logLines.clear();
        auto root = platform::DisplayContainer::create();
        auto item = std::make_shared<ObjectCtrl>(record(file));
        root->addChild(item);
        rt().advanceFrames(2);
        EXPECT_EQ(item->oggettoControllato(), nullptr);
        // A failed load ends the loading state just as a successful one does.
        EXPECT_FALSE(item->isLoading());
        EXPECT_EQ(item->cont()->numChildren(), 0);
        EXPECT_TRUE(item->cont()->graphics().isEmpty()) << "no hit ellipse";
        // The origin would be inside the ellipse of a loaded clip, so a hit here would mean that
        // the ellipse was made without one.
        EXPECT_FALSE(item->hitTestPoint(QPointF(0, 0), true));
        EXPECT_EQ(logLines.filter(QStringLiteral("ObjectCtrl")).size(), 1);
    }
}

TEST_F(ObjectCtrlTest, ATouchInsideTheEllipseHitsEvenWhereNothingIsDrawn)
{
    auto root = platform::DisplayContainer::create();
    auto item = std::make_shared<ObjectCtrl>(record(writeFixture()));
    root->addChild(item);
    // Moved and doubled, so the hit test has to go through the item's transform. The clip point
    // (50, 3) is (0, -47) in the item and (300, 106) in the root.
    item->setPosition(300, 200);
    item->setScale(2);
    rt().advanceFrames(2);
    // Points in the clip's own coordinates (0..100), mapped to the root.
    auto rootPoint = [&](double cx, double cy) { return item->localToGlobal(QPointF(cx - 50, cy - 50)); };
    // Distances from the clip's centre tell the cases apart: (50, 3) is 47 away and inside the
    // ellipse, while (90, 10) is about 56.6 away and outside. (4, 4) is farther still, at about
    // 65, and hits because the red square is drawn there.
    struct Case {
        const char* what;
        QPointF clip;
        bool hit;
    } cases[] = {
        {"transparent centre, inside the ellipse", {50, 50}, true},
        {"transparent, near the ellipse's edge", {50, 3}, true},
        {"drawn corner outside the ellipse", {4, 4}, true},
        {"empty corner outside the ellipse", {90, 10}, false},
        {"outside the clip", {130, 50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(item->hitTestPoint(rootPoint(c.clip.x(), c.clip.y()), true), c.hit);
    }
}

TEST_F(ObjectCtrlTest, TheHitEllipseIsInvisible)
{
    ObjectCtrl item(record(writeFixture()));
    rt().advanceFrames(2);
    const auto pixels = look(item);
    // Pixels are stored row by row, so the index is y * 200 + x. This one lies inside the ellipse
    // and must keep the ground's exact value, colour bits included.
    EXPECT_EQ(pixels[100 * 200 + 100], 0x00FFFFFFu) << "the centre stays transparent";
    // Clip point (10, 10), in the red square. It proves that the clip was drawn, so the clear
    // centre does not come from an empty picture.
    EXPECT_EQ(pixels[60 * 200 + 60], 0xFFFF0000u);
}

TEST_F(ObjectCtrlTest, MirroringBeforeArrivalShowsTheClipMirrored)
{
    ObjectCtrl plain(record(writeFixture()));
    ObjectCtrl mirrored(record(writeFixture()));
    // Set while the clip is still loading. The flip is kept on `cont`, so it also holds for a clip
    // added to it afterwards.
    mirrored.setRiflettiOrizzontale(true);
    rt().advanceFrames(2);
    EXPECT_TRUE(mirrored.RiflettiOrizzontale());
    EXPECT_EQ(mirrored.cont()->scaleX(), -1);
    const auto a = look(plain), b = look(mirrored);
    // The red square moves from the top left to the top right.
    EXPECT_EQ(a[60 * 200 + 60], 0xFFFF0000u);
    // Mirrored about x = 100, the pixel column from 60 to 61 becomes the one from 139 to 140,
    // hence 139 and not 140.
    EXPECT_EQ(b[60 * 200 + 139], 0xFFFF0000u);
    EXPECT_EQ(b[60 * 200 + 60], 0x00FFFFFFu);
}

TEST_F(ObjectCtrlTest, MirroringTwiceGivesBackTheFirstLookAndKeepsTheTransform)
{
    ObjectCtrl item(record(writeFixture()));
    rt().advanceFrames(2);
    item.setPosition(12, 34);
    item.setScale(0.5);
    item.setRotation(30);
    const auto before = look(item);
    item.setRiflettiOrizzontale(true);
    // Shows that the flip has a visible effect; without this, a setter that did nothing would pass
    // the comparison after the second call.
    EXPECT_NE(look(item), before);
    item.setRiflettiOrizzontale(false);
    EXPECT_EQ(look(item), before);
    EXPECT_FALSE(item.RiflettiOrizzontale());
    // Position, scale and rotation are compared exactly: mirroring must not write to the item's
    // own transform, not even to put the same value back with a rounding error.
    EXPECT_EQ(item.x(), 12);
    EXPECT_EQ(item.y(), 34);
    EXPECT_EQ(item.scaleX(), 0.5);
    EXPECT_EQ(item.rotation(), 30);
}

TEST_F(ObjectCtrlTest, AnswersOfTheItemInterface)
{
    ObjectCtrl item(record(writeFixture()));
    const Code::IOggettoScena& i = item;
    EXPECT_TRUE(i.supportaZoom());
    EXPECT_TRUE(i.supportaRotazione());
    EXPECT_TRUE(i.supportaFlipOriz());
    EXPECT_FALSE(i.supportaScheletro());
    EXPECT_TRUE(i.supportaDelete());
    EXPECT_EQ(i.getVarianti(), nullptr);
    // The point does not matter here: one far outside the clip is accepted as well as the origin.
    EXPECT_TRUE(item.permettiTrascinamento(QPointF(-999, -999), false));
    EXPECT_TRUE(item.permettiTrascinamento(QPointF(0, 0), true)) << "also in item edit mode";
    EXPECT_EQ(Code::asOggettoScena(&item), &item);
}

// A scene file names the clip: only a plain relative name inside the
// objects folder is looked up, and only a regular file under the clip
// size limit is opened. A FIFO opened for reading would block the test.
TEST_F(ObjectCtrlTest, AClipOutsideTheObjectsFolderOrNoRegularFileIsRefusedUnopened)
{
    const QString objects = platform::AppPaths::inAppDir(QStringLiteral("assets/objects/test/"));
    // A good clip under a plain name. The cases that reach it by a detour or a doubled slash are
    // therefore refused for the form of the name and not because the file is missing.
    writeClip(QStringLiteral("inside.svg"), kCorners);
    QFile outside(tempPath(QStringLiteral("outside.svg")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(kCorners);
    // Closed so that the content is on disk: the link made to it below leads to a complete clip,
    // and only its place can be the reason for the refusal.
    outside.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(objects + "fifo.svg").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), objects + "zero.svg"));
    ASSERT_TRUE(QFile::link(outside.fileName(), objects + "out.svg"));
    {
        QFile big(objects + "big.svg");
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(kCorners);
        // Grown to one byte over the limit, the smallest size that is refused, with a valid clip
        // at its start.
        ASSERT_TRUE(big.resize(platform::kSvgClipBytes + 1));
    }
    // Pairs a name with a piece of the log line it must cause, so that a case cannot pass by being
    // refused under a different rule.
    struct Case {
        QString file;
        const char* logged;
    } const cases[] = {
        {QStringLiteral("../../../etc/passwd"), "not in assets/objects/"},
        {QStringLiteral("/etc/passwd"), "not in assets/objects/"},
        {QStringLiteral("/proc/self/environ"), "not in assets/objects/"},
        {QStringLiteral("/dev/zero"), "not in assets/objects/"},
        {outside.fileName(), "not in assets/objects/"},
        {QStringLiteral("assets/objects/../../outside.svg"), "not a plain relative name"},
        {QStringLiteral("assets/objects/test/../inside.svg"), "not a plain relative name"},
        {QStringLiteral("assets/objects//test/inside.svg"), "not a plain relative name"},
        {QStringLiteral("assets/objects/test/inside.txt"), "not a clip file"},
        {QStringLiteral("assets/objects/test/fifo.svg"), "a FIFO"},
        {QStringLiteral("assets/objects/test/zero.svg"), "leads out of"},
        {QStringLiteral("assets/objects/test/out.svg"), "leads out of"},
        {QStringLiteral("assets/objects/test/big.svg"), "over the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        logLines.clear();
        ObjectCtrl item(record(c.file));
        // As many frames as a good clip needs, so an item still empty afterwards was refused and
        // is not just late.
        rt().advanceFrames(2);
        EXPECT_EQ(item.oggettoControllato(), nullptr);
        EXPECT_FALSE(item.isLoading());
        EXPECT_EQ(logLines.filter(QLatin1String(c.logged)).size(), 1) << logLines.join('\n').toStdString();
    }
    // The counterpart: same folder, same content, plain name. It loads, so the checks above do not
    // simply refuse everything.
    ObjectCtrl inside(record(QStringLiteral("assets/objects/test/inside.svg")));
    rt().advanceFrames(2);
    EXPECT_NE(inside.oggettoControllato(), nullptr);
}
