// Built-in puppets as the app shows them: created by name from their
// drawings, their rigs bound to the drawn parts, drawn with the app's own
// renderer, and posed without opening gaps at the joints.
#include "TestEnv.h"

#include "platform/Diagnostics.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Renderer.h"
#include "rigs/PuppetClip.h"
#include "rigs/PuppetPicture.h"
#include "rigs/RigCatalogue.h"

#include <QImage>
#include <cmath>

using platform::ik::IKService;
using platform::ik::Joint;
using platform::ik::RotationMode;

namespace {

class PuppetClipTest : public FreshEnvTest {
protected:
    rigs::PuppetClipPtr make(const QString& className)
    {
        return rigs::createPuppet(className, platform::ClipLibrary::instance(), service);
    }
    // A fixture member, so it outlives the clips that the tests hold in local variables and their
    // rigs can still be released from it.
    IKService service;
};

QStringList builtInClasses() { return rigs::RigCatalogue::builtIn().classNames(); }

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

}  // namespace

TEST_F(PuppetClipTest, EveryBuiltInClassIsCreatedByNameWithItsRigBoundToTheDrawing)
{
    // The fixed count keeps the loops over this list from passing on an empty or shortened
    // catalogue.
    ASSERT_EQ(builtInClasses().size(), 56);
    for (const QString& className : builtInClasses()) {
        SCOPED_TRACE(className.toStdString());
        rigs::PuppetClipPtr clip = make(className);
        EXPECT_EQ(clip->className(), className);
        platform::ik::Rig* rig = clip->rig();
        ASSERT_NE(rig, nullptr);
        // Looking the rig up through the service must give the same object that the clip holds,
        // not a second rig.
        EXPECT_EQ(rigs::rigOf(*clip, service), rig);
        EXPECT_TRUE(rig->tracking());
        // The same drawing loaded as a plain clip: binding the rig at rest
        // must leave every part where the drawing put it.
        platform::ClipPtr drawn =
            platform::ClipLibrary::instance().loadFile(QStringLiteral("assets/clips/%1.svg").arg(className));
        ASSERT_NE(drawn, nullptr);
        for (int i = 0; i < rig->jointCount(); ++i) {
            const Joint& j = *rig->jointAt(i);
            SCOPED_TRACE(j.part().toStdString());
            EXPECT_NE(j.binding(), nullptr);
            platform::DisplayObjectPtr part = clip->getChildByName(j.part());
            platform::DisplayObjectPtr asDrawn = drawn->getChildByName(j.part());
            ASSERT_TRUE(part && asDrawn);
            EXPECT_NEAR(part->x(), asDrawn->x(), 0.05);
            EXPECT_NEAR(part->y(), asDrawn->y(), 0.05);
            // The remainder folds the difference into -180 to 180, so angles of 359.99 and 0.01
            // count as 0.02 apart and not as 359.98.
            EXPECT_NEAR(std::remainder(part->rotation() - asDrawn->rotation(), 360.0), 0, 0.05);
            // Scales are compared far more strictly than places and angles, because binding has no
            // reason to recompute them.
            EXPECT_DOUBLE_EQ(part->scaleX(), asDrawn->scaleX());
            EXPECT_DOUBLE_EQ(part->scaleY(), asDrawn->scaleY());
            // The drawing and the rig each say which parts are handles, and the two must agree.
            EXPECT_EQ(rigs::isHandlePart(*part), j.isHandle());
        }
    }
}

TEST_F(PuppetClipTest, EveryPuppetDrawsAFigureAtRest)
{
    for (const QString& className : builtInClasses()) {
        SCOPED_TRACE(className.toStdString());
        rigs::PuppetClipPtr clip = make(className);
        // Handles are hidden so that they neither widen the picture nor add to the count of opaque
        // pixels.
        rigs::setHandlesVisible(*clip, false);
        const QImage picture = platform::Renderer::snapshot(*clip);
        ASSERT_FALSE(picture.isNull());
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) opaque += qAlpha(picture.pixel(x, y)) > 128;
        // A figure, not a speck: a good part of its bounding box is drawn.
        EXPECT_GT(opaque, picture.width() * picture.height() / 5);
    }
}

// At every limit of every joint (free joints: at four quarter turns), the
// ground around the joint's pivot stays covered by its part or its parent's
// part: turning a limb never opens a notch at the joint. The radius is a
// fixed share of the figure's height, a little under the thinnest limb's
// half width.
TEST_F(PuppetClipTest, PosingAtTheLimitsOpensNoGapAtAnyJoint)
{
    constexpr int kSamples = 24;
    for (const QString& className : builtInClasses()) {
        SCOPED_TRACE(className.toStdString());
        rigs::PuppetClipPtr clip = make(className);
        platform::ik::Rig& rig = *clip->rig();
        // A figure 240 units high gives a radius of 4.
        const double radius = rigs::visiblePartBounds(*clip).height() / 60.0;
        // Joint 0 is left out because the check compares a part with its parent's part.
        for (int i = 1; i < rig.jointCount(); ++i) {
            Joint& j = *rig.jointAt(i);
            // Handles are not limbs that could open a notch, and a joint with rotation off has no
            // other angle to try.
            if (j.isHandle() || j.definition().rotation == RotationMode::Off) continue;
            const auto part = clip->getChildByName(j.part());
            const auto parent = clip->getChildByName(j.parent()->part());
            std::vector<double> angles;
            if (j.definition().rotation == RotationMode::Limited) angles = {j.limits().min, j.limits().max};
            else angles = {0, platform::ik::kPi / 2, platform::ik::kPi, 3 * platform::ik::kPi / 2};
            // Kept so that the joint can be put back: each joint is tried with the others at rest,
            // and a gap is then its own and not the result of an earlier turn.
            const double rest = j.rotation();
            for (double a : angles) {
                rig.setRotation(j, a);
                const QPointF pivot = j.position();
                // The pivot itself must lie inside both parts, so that they overlap there; the
                // ring around it needs only one of the two at each point.
                EXPECT_TRUE(part->hitTestPoint(pivot) && parent->hitTestPoint(pivot))
                    << j.part().toStdString() << " at " << a * 180 / platform::ik::kPi << " degrees";
                int uncovered = 0;
                for (int k = 0; k < kSamples; ++k) {
                    // 24 samples put the points 15 degrees apart on the ring.
                    const double t = platform::ik::kTwoPi * k / kSamples;
                    const QPointF p = pivot + QPointF(std::cos(t), std::sin(t)) * radius;
                    uncovered += !(part->hitTestPoint(p) || parent->hitTestPoint(p));
                }
                EXPECT_EQ(uncovered, 0) << j.part().toStdString() << " at " << a * 180 / platform::ik::kPi
                                        << " degrees, radius " << radius;
            }
            rig.setRotation(j, rest);
        }
    }
}

TEST_F(PuppetClipTest, AnUnknownClassIsAClearErrorAndRegistersNothing)
{
    // The last name ends in a real class name behind a path step, so creation must match the whole
    // name and not just find a file.
    for (const char* name : {"puppet_nobody", "", "Handle", "../puppet_baseball"}) {
        SCOPED_TRACE(name);
        try {
            make(QString::fromLatin1(name));
            // Reached only when no exception was thrown. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(name))) << e.message().toStdString();
        }
        // Checked after each name, so a creation that fails halfway may not leave a rig in the
        // service.
        EXPECT_EQ(service.rigCount(), 0u);
    }
}

TEST_F(PuppetClipTest, EachInstanceHasItsOwnRigReleasedWithItsClip)
{
    rigs::PuppetClipPtr a = make(QStringLiteral("puppet_baseball"));
    rigs::PuppetClipPtr b = make(QStringLiteral("puppet_baseball"));
    ASSERT_EQ(service.rigCount(), 2u);
    ASSERT_NE(a->rig(), b->rig());
    Joint& elbow = *a->rig()->joint(QStringLiteral("ikNode_905"));
    a->rig()->setRotation(elbow, 0.3);
    // Turning the elbow by 0.3 radians, about 17 degrees, carries the next part along in a; the
    // same part in b must stay behind.
    EXPECT_NE(a->getChildByName(QStringLiteral("ikNode_906"))->x(),
              b->getChildByName(QStringLiteral("ikNode_906"))->x());
    // Drops the only reference to the first clip, which must take its rig out of the service. The
    // elbow refers into that rig and may not be used from here on.
    a.reset();
    EXPECT_EQ(service.rigCount(), 1u);
    b.reset();
    EXPECT_EQ(service.rigCount(), 0u);
}

TEST_F(PuppetClipTest, TheClipLibraryCreatesRegisteredPuppetClassesByName)
{
    platform::ClipLibrary& library = platform::ClipLibrary::instance();
    // The library is shared, while the service belongs to this test. The classes registered here
    // are tied to that service, which is why they are unregistered at the end.
    rigs::registerPuppetClasses(library, service);
    platform::ClipPtr clip = library.create(QStringLiteral("puppet_panda"));
    // The library hands out a plain clip pointer, so the cast checks that a puppet with a rig was
    // built behind it.
    EXPECT_NE(std::dynamic_pointer_cast<rigs::PuppetClip>(clip), nullptr);
    ASSERT_NE(rigs::rigOf(*clip, service), nullptr);
    EXPECT_EQ(rigs::rigOf(*clip, service)->jointCount(), 19);
    EXPECT_THROW(library.create(QStringLiteral("puppet_nobody")), platform::Error);
    for (const QString& className : builtInClasses()) library.unregisterClass(className);
}

TEST_F(PuppetClipTest, TurningAJointShowsItsPartOnThePivotAndKeepsTheHandleScale)
{
    rigs::PuppetClipPtr clip = make(QStringLiteral("puppet_baseball"));
    platform::ik::Rig& rig = *clip->rig();
    const auto handle = clip->getChildByName(QStringLiteral("ikNode_907"));
    const double drawnScale = handle->scaleX();
    // If the handle were drawn at scale 1, the checks at the end could not tell a kept scale from
    // one reset to 1.
    ASSERT_NE(drawnScale, 1.0);
    Joint& shoulder = *rig.joint(QStringLiteral("ikNode_900"));
    // Turns by 1.2 radians, about 69 degrees, from wherever the shoulder is drawn.
    rig.setRotation(shoulder, shoulder.rotation() + 1.2);
    for (int i = 0; i < rig.jointCount(); ++i) {
        const Joint& j = *rig.jointAt(i);
        const auto part = clip->getChildByName(j.part());
        // The pivot is given in the part's own coordinates. Mapped through the part's transform it
        // must land on the joint, for the turned shoulder and equally for the joints it carries
        // along.
        const QPointF pivot(j.definition().pivotX, j.definition().pivotY);
        EXPECT_LT(distance(part->mapTo(clip.get(), pivot), j.position()), 1e-6) << j.part().toStdString();
    }
    EXPECT_DOUBLE_EQ(handle->scaleX(), drawnScale);
    EXPECT_DOUBLE_EQ(handle->scaleY(), drawnScale);
}

// The shipped icons are the renderer's pictures of today's drawings: rerun
// tools/make_puppet_icons when this fails after an art change.
TEST_F(PuppetClipTest, EveryBuiltInPuppetShipsAnUpToDateIcon)
{
    for (const QString& className : builtInClasses()) {
        SCOPED_TRACE(className.toStdString());
        // mid(7) cuts off the leading "puppet_", so puppet_baseball looks for baseball_icon.png.
        const QString path =
            platform::AppPaths::inAppDir(QStringLiteral("assets/puppets/%1_icon.png").arg(className.mid(7)));
        const QImage shipped(path);
        ASSERT_FALSE(shipped.isNull()) << path.toStdString();
        EXPECT_EQ(shipped.size(), QSize(rigs::kPuppetIconSide, rigs::kPuppetIconSide));
        // A clear corner and a solid centre rule out an icon with a filled background and one that
        // is blank.
        EXPECT_EQ(qAlpha(shipped.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(shipped.pixel(rigs::kPuppetIconSide / 2, rigs::kPuppetIconSide / 2)), 255);

        rigs::PuppetClipPtr clip = make(className);
        rigs::setHandlesVisible(*clip, false);
        platform::PixelBufferPtr fresh = rigs::renderFitted(*clip, rigs::kPuppetIconSide, rigs::kPuppetIconMargin);
        ASSERT_NE(fresh, nullptr);
        // Both are brought to one pixel format first, because images in different formats do not
        // compare equal. The comparison has no tolerance, so one changed pixel fails it.
        EXPECT_TRUE(fresh->toImage().convertToFormat(QImage::Format_ARGB32) ==
                    shipped.convertToFormat(QImage::Format_ARGB32));
    }
}
