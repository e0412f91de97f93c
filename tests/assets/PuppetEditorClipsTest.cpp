// The custom-puppet editor's clips: the photo nudge box, whose eight buttons
// the photo step finds by name under the press, the two-frame symmetry
// toggle and the step buttons' faces.
//
// VORLANI_CLIP_PNG_DIR=dir also writes every clip and frame, drawn by the
// app's own renderer at twice its size, into dir, to look at.
#include "Components/PhotoPlacement.h"
#include "TestEnv.h"
#include "assets/ClipSvgChecks.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/PixelBuffer.h"
#include "platform/input/Stage.h"

#include <QDir>

namespace {

using namespace cliptest;
namespace PP = Components::PhotoPlacement;

const char* const kButtons[] = {"btPiu", "btMeno", "btSx", "btDx", "btUp", "btDn", "btRotateLeft", "btRotateRight"};
const char* const kFaces[] = {"flBtCancel", "flBtBack", "flBtNext", "flBtOk", "flBtSimmetria"};

std::vector<ClipSpec> editorClips()
{
    std::vector<Part> buttons;
    for (const char* b : kButtons) buttons.push_back({b, 1, false});
    std::vector<ClipSpec> specs = {{"BoxModificaMaschera", 1, buttons}, {"flBtSimmetria", 2, {}}};
    for (const char* face : {"flBtCancel", "flBtBack", "flBtNext", "flBtOk"}) specs.push_back({face, 1, {}});
    return specs;
}

class EditorClip : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(EditorClip, HasThePartsAndFramesTheCodeAddresses) { checkPartsAndFrames(GetParam()); }
TEST_P(EditorClip, DrawsInsideItsBoxInEveryFrame) { checkDrawsInsideBox(GetParam()); }
TEST_P(EditorClip, HasNoTextFieldsOrOnlyProperOnes) { checkTextFields(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Shipped, EditorClip, ::testing::ValuesIn(editorClips()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorFaces, AreEightyUnitsSquareAndSolidOverTheirMiddle)
{
    for (const char* face : kFaces) checkSolidEightyFace(face);
}

TEST(EditorFaces, SymmetryFramesLookDifferent)
{
    const QDomDocument doc = loadClip(QStringLiteral("flBtSimmetria"));
    const QImage on = render(isolate(doc, {}, 1, true), QRectF(0, 0, 80, 80));
    const QImage off = render(isolate(doc, {}, 2, true), QRectF(0, 0, 80, 80));
    int differing = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) differing += on.pixel(x, y) != off.pixel(x, y);
    EXPECT_GT(differing, 80 * 80 / 4) << "on and off must be told apart at a glance";
}

// The box as the app makes it, on a stage: a press anywhere on a button's
// cell lands on that button's part, and a press on the panel on none.
class NudgeBoxOnStage : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        box = platform::ClipLibrary::instance().create(QStringLiteral("BoxModificaMaschera"));
        ASSERT_TRUE(box);
        box->setPosition(30, 50);
        stage->addChild(box);
    }
    QString pressed(QPointF boxPoint)
    {
        return PP::pressedBoxChild(stage->targetAt(box->localToGlobal(boxPoint)).get(), *box);
    }

    platform::StagePtr stage = platform::Stage::create(600, 400);
    platform::ClipPtr box;
};

TEST_F(NudgeBoxOnStage, EveryButtonTakesPressesOverItsWholeCell)
{
    for (const char* name : kButtons) {
        SCOPED_TRACE(name);
        const auto part = box->getChildByName(QString::fromLatin1(name));
        ASSERT_TRUE(part);
        const QRectF cell = part->getRect(box.get());
        EXPECT_GE(cell.width(), 56) << "a finger-sized button";
        for (QPointF p : {cell.center(), cell.topLeft() + QPointF(2, 2), cell.bottomRight() - QPointF(2, 2),
                          QPointF(cell.left() + 2, cell.bottom() - 2), QPointF(cell.right() - 2, cell.top() + 2)})
            EXPECT_EQ(pressed(p), QString::fromLatin1(name)) << p.x() << ", " << p.y();
    }
}

TEST_F(NudgeBoxOnStage, PressesOnThePanelHitNoButton)
{
    const QRectF bounds = box->getRect(box.get());
    for (QPointF p :
         {QPointF(110, 100), QPointF(10, 10), QPointF(212, 100), QPointF(bounds.right() - 8, bounds.bottom() - 8)})
        EXPECT_EQ(pressed(p), QString()) << p.x() << ", " << p.y();
    // The panel still belongs to the box: such a press reaches the box's listener.
    EXPECT_TRUE(box->hitTestPoint(box->localToGlobal(QPointF(212, 100))));
}

// Drawn by the app's own loader and renderer, every frame of every clip
// shows solid drawing over most of its box (faces and panel are tiles), and
// the toggle's two frames differ. With VORLANI_CLIP_PNG_DIR set the pictures
// are also written there.
TEST_F(FreshEnvTest, EditorClipsDrawWithTheAppsRenderer)
{
    const QString dir = qEnvironmentVariable("VORLANI_CLIP_PNG_DIR");
    if (!dir.isEmpty()) QDir().mkpath(dir);
    std::vector<std::vector<std::uint32_t>> toggleFrames;
    for (const ClipSpec& spec : editorClips()) {
        SCOPED_TRACE(spec.name);
        auto clip = platform::ClipLibrary::instance().create(QString::fromLatin1(spec.name));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->totalFrames(), spec.rootFrames);
        auto holder = platform::DisplayContainer::create();
        holder->addChild(clip);
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->gotoAndStop(frame);
            const QRectF box = viewBoxOf(loadClip(QString::fromLatin1(spec.name)));
            auto picture = platform::PixelBuffer::create(box.width() * 2, box.height() * 2, true, 0x00FFFFFF);
            picture->draw(*holder, QTransform::fromScale(2, 2), {}, true);
            int solid = 0;
            const auto pixels = picture->pixelsArgb();
            for (std::uint32_t p : pixels) solid += (p >> 24) == 255;
            EXPECT_GT(solid, int(pixels.size() * 0.6)) << "frame " << frame;
            if (std::string(spec.name) == "flBtSimmetria") toggleFrames.push_back(pixels);
            if (!dir.isEmpty()) {
                EXPECT_TRUE(picture->toImage().save(QStringLiteral("%1/%2_%3.png").arg(dir).arg(spec.name).arg(frame)));
            }
        }
    }
    ASSERT_EQ(toggleFrames.size(), 2u);
    EXPECT_NE(toggleFrames[0], toggleFrames[1]);
}

}  // namespace
