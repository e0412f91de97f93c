// The face accessories the custom-puppet editor offers. The editor makes each
// class of the catalogue's table by name, places the clip's origin on the
// centre of the head and scales it by head height / 170, and bakes what it
// draws into the head picture; so every class must load, draw something of a
// bounded size, and be drawn for that 170-unit head with each kind where it
// belongs on the face (docs/face-accessories.md).
#include "Code/LibreriaTables.h"
#include "TestEnv.h"
#include "platform/clips/ClipLibrary.h"

#include <QDir>
#include <QSet>

#include <cmath>
#include <limits>

#include <vector>

namespace {

// The reference head, in clip units round its centre.
constexpr double kEyeX = 30, kEyeY = -15, kNoseY = 20, kMoustacheY = 34, kMouthY = 48, kLobeY = 30;
const QRectF kFace(-65, -85, 130, 170);
// No accessory reaches further than this from the head's centre.
const QRectF kSaneBox(-200, -200, 400, 400);

const QPointF kLeftEye(-kEyeX, kEyeY), kRightEye(kEyeX, kEyeY);
const QPointF kNose(0, kNoseY), kMouth(0, kMouthY);

struct KindRule {
    const char* kind;
    QRectF box;                  // the drawing lies inside (the clips' viewBox)
    std::vector<QPointF> drawn;  // the drawing covers these points of the face
    std::vector<QPointF> open;   // and leaves these uncovered
    double crossesY;             // it spans this height (NaN: no such line)
};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

const std::vector<KindRule>& rules()
{
    static const std::vector<KindRule> table = {
        // Under the nose, over the upper lip on both sides of the middle.
        {"baffi", QRectF(-110, 0, 220, 100), {{-20, 36}, {20, 36}}, {kLeftEye, kRightEye}, kMoustacheY},
        // Over the photo's mouth, corners included.
        {"bocca",
         QRectF(-70, 10, 140, 90),
         {kMouth, {-14, kMouthY}, {14, kMouthY}},
         {kLeftEye, kRightEye, kNose},
         kMouthY},
        // Round the face: above the forehead, never over the eyes, nose or mouth.
        {"capelli", QRectF(-150, -200, 300, 400), {}, {kLeftEye, kRightEye, kNose, kMouth}, kFace.top()},
        // Above the eyes.
        {"cappello", QRectF(-180, -200, 360, 180), {}, {kLeftEye, kRightEye, kNose, kMouth}, kFace.top()},
        // Across the eye line with holes for the eyes.
        {"maschera", QRectF(-130, -170, 260, 210), {{0, kEyeY}}, {kLeftEye, kRightEye, kMouth}, kEyeY},
        // Over both eyes.
        {"occhi", QRectF(-80, -65, 160, 90), {kLeftEye, kRightEye}, {kNose, kMouth}, kEyeY},
        // Lenses over both eyes.
        {"occhiali", QRectF(-105, -60, 210, 90), {kLeftEye, kRightEye}, {kNose, kMouth}, kEyeY},
        // Hanging from both lobes.
        {"orecchino", QRectF(-100, 0, 200, 120), {}, {kLeftEye, kRightEye, kNose, kMouth}, kLobeY + 10},
        // Anywhere on the face.
        {"varie", QRectF(-140, -180, 280, 360), {}, {}, kNone},
    };
    return table;
}

const KindRule* ruleFor(const QString& className)
{
    for (const KindRule& r : rules()) {
        const QString prefix = QStringLiteral("objFaccia_") + QLatin1String(r.kind);
        // The kind is followed by exactly two digits, so "occhi" does not claim "occhiali".
        if (className.size() == prefix.size() + 2 && className.startsWith(prefix)) return &r;
    }
    return nullptr;
}

std::string str(const QRectF& r)
{
    return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ")..(" + std::to_string(r.right()) + ", " +
           std::to_string(r.bottom()) + ")";
}

class FaceAccessoriesTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        platform::ClipLibrary::instance().clearCache();
        platform::setDiagnosticSink([this](const QString& m) { reports << m; });
    }
    void TearDown() override
    {
        platform::setDiagnosticSink({});
        FreshEnvTest::TearDown();
    }
    QStringList reports;
};

TEST_F(FaceAccessoriesTest, EveryClassLoadsAndSitsWhereItsKindBelongsOnTheReferenceHead)
{
    const QStringList& classes = Code::LibreriaTables::accessoriFaccia();
    ASSERT_EQ(classes.size(), 71);
    for (const QString& name : classes) {
        SCOPED_TRACE(name.toStdString());
        const KindRule* rule = ruleFor(name);
        ASSERT_NE(rule, nullptr) << "no rule for this kind";
        reports.clear();
        platform::ClipPtr clip;
        try {
            clip = platform::ClipLibrary::instance().create(name);
        } catch (const platform::Error& e) {
            ADD_FAILURE() << "does not load: " << e.message().toStdString();
            continue;
        }
        ASSERT_TRUE(clip);
        EXPECT_TRUE(reports.isEmpty()) << "the loader reported: " << reports.join(QLatin1String("; ")).toStdString();
        EXPECT_EQ(clip->totalFrames(), 1) << "an accessory is plain drawing, baked as it shows";

        const QRectF b = clip->getBounds(clip.get());
        ASSERT_FALSE(b.isEmpty()) << "draws nothing";
        EXPECT_TRUE(kSaneBox.contains(b)) << "reaches too far from the head: " << str(b);
        EXPECT_TRUE(rule->box.contains(b)) << "outside its kind's box " << str(rule->box) << ": " << str(b);
        if (!std::isnan(rule->crossesY)) {
            EXPECT_TRUE(b.top() < rule->crossesY && b.bottom() > rule->crossesY)
                << "should span y = " << rule->crossesY << ": " << str(b);
        }
        // The unparented clip is its own root, so stage points are its own coordinates.
        for (const QPointF& p : rule->drawn)
            EXPECT_TRUE(clip->hitTestPoint(p, true)) << "leaves (" << p.x() << ", " << p.y() << ") uncovered";
        for (const QPointF& p : rule->open)
            EXPECT_FALSE(clip->hitTestPoint(p, true)) << "covers (" << p.x() << ", " << p.y() << ")";
        const std::string kind = rule->kind;
        if (kind == "cappello") {
            EXPECT_LT(b.bottom(), kEyeY) << "a hat comes down over the eyes";
        }
        if (kind == "occhiali" || kind == "orecchino") {
            EXPECT_TRUE(b.left() < -60 && b.right() > 60) << "should reach both ears: " << str(b);
        }
        if (kind == "varie") {
            EXPECT_TRUE(b.intersects(kFace)) << "off the face: " << str(b);
        }
    }
}

TEST_F(FaceAccessoriesTest, TheClipFolderHoldsNoAccessoryTheCatalogueDoesNotOffer)
{
    const QSet<QString> offered(Code::LibreriaTables::accessoriFaccia().begin(),
                                Code::LibreriaTables::accessoriFaccia().end());
    const QDir dir(platform::ClipLibrary::instance().clipsDir());
    const QStringList files = dir.entryList({QStringLiteral("objFaccia_*.svg")}, QDir::Files);
    EXPECT_EQ(files.size(), offered.size());
    for (const QString& f : files)
        EXPECT_TRUE(offered.contains(f.chopped(4))) << f.toStdString() << " is never offered";
}

}  // namespace
