// Every built-in puppet class by name: its rig, its pose list, its limits.
#include "ParamName.h"
#include "PuppetRigFixture.h"

#include "platform/Diagnostics.h"
#include "rigs/PuppetClasses.h"

#include <QTemporaryDir>
#include <cmath>

using platform::ik::IKService;
using platform::ik::Joint;
using platform::ik::Rig;

namespace {

// Keeps the order of the built-in list, so the comparison with the catalogue's names checks the
// order as well as the content.
QStringList allClassNames()
{
    QStringList names;
    for (const auto& c : rigs::builtInPuppetClasses()) names << c.className;
    return names;
}

int handleCount(const Rig& rig)
{
    int n = 0;
    // isHandle counts as 0 or 1 when added, so the sum is the number of handles.
    for (int i = 0; i < rig.jointCount(); ++i) n += rig.jointAt(i)->isHandle();
    return n;
}

TEST(PuppetClasses, TheCatalogueHoldsFiftySixClassesAllWithData)
{
    EXPECT_EQ(rigs::builtInPuppetClasses().size(), 56u);
    EXPECT_EQ(rigs::RigCatalogue::builtIn().classNames(), allClassNames());
}

TEST(PuppetClasses, EachIsCreatedByNameWithTheModelsShape)
{
    // One service serves all the classes, so a rig that is not released would still be counted
    // after the loop.
    IKService service;
    for (const QString& name : allClassNames()) {
        SCOPED_TRACE(name.toStdString());
        // Lives for one pass of the loop, and its registration ends with it before the next class
        // is made.
        PuppetOnFakeClip puppet(name, service);
        const Rig& rig = puppet.rig();
        EXPECT_TRUE(rig.tracking());
        const std::size_t numbers = platform::ik::readPoseList(rig).size();
        // The bounds fit two numbers a joint for rigs of 16 to 19 joints: 2 x 16 = 32 and 2 x 19 =
        // 38.
        EXPECT_GE(numbers, 32u);
        EXPECT_LE(numbers, 38u);
        EXPECT_EQ(numbers % 2, 0u);
        EXPECT_FALSE(rig.root()->rotationEnabled());
        const Joint* head = rig.joint(QStringLiteral("testa"));
        // ASSERT and not EXPECT, because head is dereferenced next. A class without this joint
        // ends the whole test, and the trace names the class.
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->parent(), rig.root());
        ASSERT_EQ(head->childCount(), 1);
        EXPECT_TRUE(head->childAt(0)->isHandle());
        for (int i = 0; i < rig.jointCount(); ++i) {
            const Joint& j = *rig.jointAt(i);
            if (j.isHandle()) {
                // A handle is always the end of its chain.
                EXPECT_EQ(j.childCount(), 0) << j.part().toStdString();
            }
            // A limited joint rests on its range, or less than 0.1° outside it;
            // one shoulder of puppet_re is drawn at 8.2° but may only take 9.0°.
            const double slack = radiansOf(j.part() == QLatin1String("ikNode_2") ? 0.81 : 0.1);
            EXPECT_TRUE(!j.rotationLimited() || j.limits().contains(j.rotation(), slack))
                << j.part().toStdString() << " rests at " << degreesOf(j.rotation());
        }
        // The five root children each start a limb or the head; handles
        // number four (the hand without one) or five.
        const int handles = handleCount(rig);
        // Four handles are accepted for puppet_politica5 alone; in another class a missing handle
        // fails here.
        EXPECT_TRUE(handles == 5 || (handles == 4 && name == QLatin1String("puppet_politica5")));
    }
    EXPECT_EQ(service.rigCount(), 0u);  // every registration released its rig
}

// One expected rig shape. The class name also becomes the name of the test case.
struct ShapeCase {
    const char* className;
    int joints;
    int headJoint;  // place of `testa` in the pose list, from 1
};

class PoseListShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PoseListShape, PutsTheHeadWhereTheChildOrderSays)
{
    const ShapeCase& c = GetParam();
    IKService service;
    PuppetOnFakeClip puppet(QString::fromLatin1(c.className), service);
    EXPECT_EQ(puppet.rig().jointCount(), c.joints);
    // index() counts from 0 and headJoint from 1, hence the + 1.
    EXPECT_EQ(puppet.joint("testa").index() + 1, c.headJoint);
    // The number counted from 1 is also the index of the next joint. For puppet_robot the head has
    // index 9, place 10, and its handle has index 10.
    EXPECT_TRUE(puppet.rig().jointAt(c.headJoint)->isHandle());  // its handle follows it
}

// GoogleTest needs unique case names made of letters, digits and underscores. The class names meet
// that as they are, so a new row must not repeat a class.
INSTANTIATE_TEST_SUITE_P(Classes, PoseListShape,
                         ::testing::Values(ShapeCase{"puppet_baseball", 19, 2}, ShapeCase{"puppet_burattino", 19, 14},
                                           ShapeCase{"puppet_burattina", 19, 18},
                                           ShapeCase{"puppet_personaggi6", 19, 18}, ShapeCase{"puppet_indiano", 19, 18},
                                           ShapeCase{"puppet_robot", 19, 10}, ShapeCase{"puppet_cheer", 19, 10},
                                           ShapeCase{"puppet_personaggi3", 19, 10}, ShapeCase{"puppet_eva", 19, 10},
                                           ShapeCase{"puppet_clown", 19, 2}, ShapeCase{"puppet_politica6", 19, 2},
                                           ShapeCase{"puppet_sposo", 19, 10}, ShapeCase{"puppet_adamo", 19, 10},
                                           ShapeCase{"puppet_personaggi1", 19, 18}, ShapeCase{"puppet_baby", 19, 6},
                                           ShapeCase{"puppet_regina", 16, 2}, ShapeCase{"puppet_sposa", 16, 10},
                                           ShapeCase{"puppet_politica4", 18, 17}, ShapeCase{"puppet_politica5", 18, 17},
                                           ShapeCase{"puppet_pirata", 17, 16}, ShapeCase{"puppet_re", 17, 2},
                                           ShapeCase{"puppet_lottatore", 17, 2}),
                         [](const auto& info) { return std::string(info.param.className); });

TEST(PuppetClasses, RobotListsItsRightLegBeforeItsLeft)
{
    const rigs::RigData& robot = rigs::RigCatalogue::builtIn().require(QStringLiteral("puppet_robot"));
    QStringList legSides;
    // There is one hip for each leg, so the sides come out in the order in which the rig lists its
    // legs.
    for (int i = 0; i < robot.jointCount(); ++i)
        if (robot.info[i].kind == QLatin1String("hip")) legSides << robot.info[i].side;
    EXPECT_EQ(legSides, (QStringList{"right", "left"}));
}

TEST(PuppetClasses, UnknownClassIsAClearErrorAndRegistersNothing)
{
    IKService service;
    FakeClipParts clip;
    try {
        // The name has to be refused before anything reaches the service, which the rig count at
        // the end confirms.
        rigs::registerPuppetRig(QStringLiteral("puppet_nobody"), &clip, clip, service);
        FAIL() << "created an unknown class";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("puppet_nobody")));
    }
    EXPECT_EQ(service.rigCount(), 0u);
}

TEST(PuppetClasses, ABadDataFileIsReportedAndOnlyItsClassIsLost)
{
    QTemporaryDir dir;
    const QString source = QString::fromUtf8(VORLANI_SOURCE_DIR) + QStringLiteral("/rigs/data/");
    // Works on a copy of the data, so the damage done below never touches the source folder.
    for (const QString& name : allClassNames())
        ASSERT_TRUE(QFile::copy(source + name + ".json", dir.filePath(name + ".json")));
    // Two kinds of damage: one data file is missing, and the other is JSON that breaks off inside
    // an array. Of the 56 classes, 54 remain.
    QFile::remove(dir.filePath("puppet_clown.json"));
    QFile broken(dir.filePath("puppet_panda.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("{\"className\": \"puppet_panda\", \"joints\": [");
    broken.close();
    QStringList reports;
    // The sink writes to a local list, so it is taken out again straight after the catalogue is
    // built. Only messages from the loading are collected, and no later one can reach a list that
    // is gone.
    platform::setDiagnosticSink([&](const QString& m) { reports << m; });
    const rigs::RigCatalogue catalogue(dir.path());
    platform::setDiagnosticSink({});
    EXPECT_EQ(catalogue.classNames().size(), 54);
    // ASSERT, because both entries are indexed next. The checks also rely on puppet_clown being
    // reported before puppet_panda.
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].contains("puppet_clown") && reports[0].contains("cannot be read"))
        << reports[0].toStdString();
    EXPECT_TRUE(reports[1].contains("puppet_panda") && reports[1].contains("not JSON")) << reports[1].toStdString();
    // A lost class makes require throw, while find returns a pointer that can be tested for null.
    EXPECT_THROW(catalogue.require(QStringLiteral("puppet_clown")), platform::Error);
    EXPECT_NE(catalogue.find(QStringLiteral("puppet_sposo")), nullptr);
}

// One fault put into a valid rig: the text in from is replaced by to, and the error must contain
// message. Here what names the case in failures and in the test's own name.
struct FieldFault {
    const char* what;
    const char* from;
    const char* to;
    const char* message;
};

class RigFileFault : public ::testing::TestWithParam<FieldFault> {};

TEST_P(RigFileFault, NamesTheFieldAtFault)
{
    QFile f(QString::fromUtf8(VORLANI_SOURCE_DIR) + QStringLiteral("/rigs/data/puppet_re.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray json = f.readAll();
    // If the data changes and the text is no longer there, the replacement would do nothing; this
    // stops the test with the name of the case instead of a misleading "accepted".
    ASSERT_TRUE(json.contains(GetParam().from)) << GetParam().what;
    // Replaces every occurrence, so a text that appears more than once puts the fault in several
    // places.
    json.replace(GetParam().from, GetParam().to);
    try {
        rigs::parseRigData(json, QStringLiteral("test"));
        FAIL() << "accepted: " << GetParam().what;
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().message))) << e.message().toStdString();
    }
}

// Each row breaks one rule and leaves the JSON readable, so the parser's own field checks have to
// catch it. The bound of 7 lies just above 2π, about 6.28, and 1e308 is still a finite double, so
// only a range check can refuse it. The names pass through testnames::word because "rest angle"
// has a space, which a test name may not contain.
INSTANTIATE_TEST_SUITE_P(
    Files, RigFileFault,
    ::testing::Values(FieldFault{"mode", "\"rotation\": \"off\"", "\"rotation\": \"stiff\"", "rotation \"stiff\""},
                      FieldFault{"pivot", "\"pivot\": [60.4, 85.3]", "\"pivot\": [60.4]", "\"pivot\" is not a pair"},
                      FieldFault{"bound", "\"min\": 0.15707963267948966", "\"min\": 7", "outside [0, 2π)"},
                      FieldFault{"numbers", "\"numbers\": \"complete\"", "\"numbers\": \"maybe\"", "\"numbers\""},
                      FieldFault{"tree", "\"parent\": \"ikNode_2\"", "\"parent\": \"ikNode_3\"", "whose parent is"},
                      // A length that overflows the posed positions (found by fuzzing).
                      FieldFault{"length", "\"pivot\": [60.4, 85.3]", "\"pivot\": [1e308, 85.3]", "outside ±100000"},
                      FieldFault{"rest angle", "\"restAngle\": 0,", "\"restAngle\": 1e300,", "outside ±2π"}),
    [](const auto& info) { return testnames::word(info.param.what); });

}  // namespace
