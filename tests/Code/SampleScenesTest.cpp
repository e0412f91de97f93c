// The eight shipped sample scenes (assets/scene, made by
// tools/make_sample_scenes): what the set promises, read from the files, and
// that every sample installs and loads through the app's own code with each
// puppet in the pose its file stores.
#include "Code/AppLibreriaHooks.h"
#include "Code/Libreria.h"
#include "Code/LibreriaListing.h"
#include "Code/Scena.h"
#include "Code/SceneDigest.h"
#include "Components/AppStartup.h"
#include "Components/PuppetCtrl.h"
#include "CoreTestEnv.h"
#include "platform/EcmaNumber.h"
#include "platform/ik/PoseList.h"
#include "rigs/PuppetClip.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace {

const QString kSumoRing = QStringLiteral("F606663F-F860-B9FD-2B9E-C81257E8D3C8");
const QString kWedding = QStringLiteral("FFA16C56-25B6-B053-9B4E-C80F827A413F");

// Points into the source tree, not at an installed copy. An empty name gives the folder itself.
QString shipped(const QString& relative)
{
    return QStringLiteral(VORLANI_SOURCE_DIR "/assets/scene/") + relative;
}

QStringList sampleGuids()
{
    QStringList guids;
    // The file name without its four characters ".xml" is the GUID. Sorting by name gives the
    // tests a fixed order.
    for (const QString& f : QDir(shipped(QString())).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        guids << f.chopped(4);
    return guids;
}

// Returns a null element when the file cannot be opened or is not well-formed. Callers check
// isNull() before reading from it.
QDomElement readRoot(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QDomDocument doc;
    if (!doc.setContent(f.readAll())) return {};
    return doc.documentElement();
}

// Looks only at direct children of the root and keeps document order, which the load test relies
// on to pair objects with items. An empty type matches every object.
std::vector<QDomElement> objectsOfType(const QDomElement& root, const QString& type)
{
    std::vector<QDomElement> out;
    for (QDomElement o = root.firstChildElement(QStringLiteral("object")); !o.isNull();
         o = o.nextSiblingElement(QStringLiteral("object")))
        if (type.isEmpty() || o.attribute(QStringLiteral("type")) == type) out.push_back(o);
    return out;
}

// The pose is stored as comma-separated numbers, read in pairs as x, y by maxDistance. Empty
// parts, such as one after a trailing comma, are dropped. An object without a puppetstate gives an
// empty list.
std::vector<double> poseOf(const QDomElement& puppetObject)
{
    std::vector<double> pose;
    const QString text = puppetObject.firstChildElement(QStringLiteral("puppetstate")).text();
    for (const QString& n : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        pose.push_back(platform::EcmaNumber::toNumber(n));
    return pose;
}

QString classOf(const QDomElement& puppetObject)
{
    return puppetObject.firstChildElement(QStringLiteral("infopuppet")).attribute(QStringLiteral("className"));
}

// The largest distance between matching points, not a sum: {0, 0, 1, 1} against {0, 0, 4, 5} gives
// 5. Poses of different length give infinity, so any upper limit fails. Two empty poses give 0.
double maxDistance(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size()) return INFINITY;
    double worst = 0;
    // Steps by point. The i + 1 test keeps an odd last number from reading past the end.
    for (std::size_t i = 0; i + 1 < a.size(); i += 2)
        worst = std::max(worst, std::hypot(a[i] - b[i], a[i + 1] - b[i + 1]));
    return worst;
}

// Builds a new puppet of the class and reads its points before anything has moved it. Without a
// clip or a rig the list is empty, and comparing that with a stored pose gives infinity.
std::vector<double> restPose(const QString& className)
{
    rigs::PuppetClipPtr clip = rigs::createPuppet(className);
    return clip && clip->rig() ? platform::ik::readPoseList(*clip->rig()) : std::vector<double>{};
}

}  // namespace

TEST(SampleScenesTest, TheShippedSetKeepsItsPromises)
{
    const QStringList guids = sampleGuids();
    ASSERT_EQ(guids.size(), 8);
    // Capital hex digits only. The file name is also compared with the guid attribute below, so
    // both have to be written in the same way.
    const QRegularExpression guidForm(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    QStringList placeholders, fixedTexts;
    QSet<QString> classes;
    int customPuppets = 0;
    for (const QString& g : guids) {
        SCOPED_TRACE(g.toStdString());
        EXPECT_TRUE(guidForm.match(g).hasMatch());
        const QDomElement root = readRoot(shipped(g + QStringLiteral(".xml")));
        ASSERT_FALSE(root.isNull());
        EXPECT_EQ(root.attribute(QStringLiteral("guid")), g);
        const QDomElement layout = root.firstChildElement(QStringLiteral("layout"));
        EXPECT_EQ(layout.attribute(QStringLiteral("landscape")), QStringLiteral("false"));
        EXPECT_EQ(layout.attribute(QStringLiteral("screenwidth")), QStringLiteral("1152"));
        EXPECT_EQ(layout.attribute(QStringLiteral("screenheight")), QStringLiteral("1536"));
        const QDomElement background = root.firstChildElement(QStringLiteral("background"));
        EXPECT_EQ(background.attribute(QStringLiteral("custom")), QStringLiteral("false"));
        // The background's file attribute is a path relative to the source root, not to the folder
        // of the scenes.
        EXPECT_TRUE(QFile::exists(QStringLiteral(VORLANI_SOURCE_DIR "/") + background.attribute(QStringLiteral("file"))));
        // 225 x 300 has the 3:4 shape of the 1152 x 1536 layout. An image that cannot be read has
        // size 0 x 0 and fails here too.
        EXPECT_EQ(QImage(shipped(g + QStringLiteral("_icon.jpg"))).size(), QSize(225, 300));
        // The gallery keeps a thumbnail only beside the file it was drawn from.
        QFile icon(shipped(g + QStringLiteral("_icon.jpg")));
        ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
        // The thumbnail carries the digest of the scene it shows within its first bytes, so only
        // those are read. A change to a scene that alters its digest needs a newly made thumbnail.
        EXPECT_EQ(Code::SceneDigest::ofThumbnail(icon.read(Code::SceneDigest::kThumbnailHeadBytes)).toStdString(),
                  Code::SceneDigest::ofSceneRoot(root).toStdString());

        const auto puppets = objectsOfType(root, QStringLiteral("puppet"));
        const auto objects = objectsOfType(root, QStringLiteral("object"));
        const auto balloons = objectsOfType(root, QStringLiteral("balloon"));
        EXPECT_GE(puppets.size(), 1u);
        EXPECT_LE(puppets.size(), 4u);
        EXPECT_LE(objects.size(), 4u);
        EXPECT_GE(balloons.size(), 1u);
        EXPECT_LE(balloons.size(), 2u);
        // The three kinds must add up to all objects, so an object of any other type, or without
        // one, fails here.
        EXPECT_EQ(puppets.size() + objects.size() + balloons.size(), objectsOfType(root, QString()).size());

        for (const QDomElement& b : balloons) {
            // The conditional picks the list the text goes to: catalogue placeholders in one,
            // texts written straight into the scene in the other.
            const QString text = b.firstChildElement(QStringLiteral("infoballoon")).firstChildElement(QStringLiteral("testo")).text();
            (text.startsWith(QLatin1String("[SCENA")) ? placeholders : fixedTexts) << text;
        }
        for (const QDomElement& p : puppets) {
            const QDomElement info = p.firstChildElement(QStringLiteral("infopuppet"));
            classes << classOf(p);
            const bool standard = classOf(p) != QLatin1String("puppet_sposa");
            // 38 numbers are 19 points and 32 are 16. Only puppet_sposa has the shorter pose.
            EXPECT_EQ(poseOf(p).size(), standard ? 38u : 32u) << classOf(p).toStdString();
            if (info.attribute(QStringLiteral("custom")) != QLatin1String("true")) continue;
            ++customPuppets;
            EXPECT_EQ(classOf(p), QStringLiteral("puppet_cowboy"));
            const QString head = info.attribute(QStringLiteral("TestaFile"));
            // The head's file name comes from the puppet's own guid attribute, while the folder
            // holding it is named after the scene's GUID.
            EXPECT_EQ(head, info.attribute(QStringLiteral("guid")) + QStringLiteral("_head.png"));
            const QImage face(shipped(g + QLatin1Char('/') + head));
            EXPECT_FALSE(face.isNull());
            EXPECT_TRUE(face.hasAlphaChannel());
        }
    }
    // Collected in the order of the scene files, so they are sorted to match the expected list.
    // Comparing lists, not sets, also fails when two balloons share a placeholder.
    placeholders.sort();
    QStringList expected;
    for (const char* p : {"01A", "01B", "02A", "02B", "03A", "04A", "05A", "06A", "07A", "08A", "08B"})
        expected << QStringLiteral("[SCENA%1]").arg(QLatin1String(p));
    EXPECT_EQ(placeholders, expected);
    EXPECT_EQ(fixedTexts.size(), 2);
    EXPECT_EQ(customPuppets, 1);
    // The classes the set is built from, the custom puppet's body among them.
    const QSet<QString> used{"puppet_burattino", "puppet_burattina", "puppet_margot", "puppet_personaggi6",
                             "puppet_robot", "puppet_baby", "puppet_personaggi4", "puppet_medievalarmor",
                             "puppet_personaggi5", "puppet_mummy", "puppet_skeleton", "puppet_cowboy",
                             "puppet_santaclaus", "puppet_sumo", "puppet_panda", "puppet_sposo", "puppet_sposa"};
    // Fails both when a class disappears from the set and when a new one is used, so replacing a
    // puppet in a sample means updating this list.
    EXPECT_EQ(classes, used);
}

TEST(SampleScenesTest, TheSumoBoutAndTheWeddingStandAsTheirRigsRest)
{
    const QDomElement sumo = readRoot(shipped(kSumoRing + QStringLiteral(".xml")));
    ASSERT_FALSE(sumo.isNull());
    EXPECT_EQ(sumo.firstChildElement(QStringLiteral("background")).attribute(QStringLiteral("nome")),
              QStringLiteral("Sumo ring"));
    const auto wrestlers = objectsOfType(sumo, QStringLiteral("puppet"));
    ASSERT_EQ(wrestlers.size(), 2u);
    const QDomElement panda = wrestlers[1];
    EXPECT_EQ(classOf(panda), QStringLiteral("puppet_panda"));
    EXPECT_EQ(panda.attribute(QStringLiteral("riflettiorizz")), QStringLiteral("true"));
    // The panda is mirrored, yet its stored points match the unmirrored rest pose: mirroring is
    // kept only in the riflettiorizz attribute and must not be worked into the coordinates.
    EXPECT_LE(maxDistance(poseOf(panda), restPose(QStringLiteral("puppet_panda"))), 0.05);

    const QDomElement wedding = readRoot(shipped(kWedding + QStringLiteral(".xml")));
    ASSERT_FALSE(wedding.isNull());
    const auto couple = objectsOfType(wedding, QStringLiteral("puppet"));
    // The order in the file matters here: the sposo comes first and unmirrored, the sposa second
    // and mirrored.
    ASSERT_EQ(couple.size(), 2u);
    EXPECT_EQ(classOf(couple[0]), QStringLiteral("puppet_sposo"));
    EXPECT_EQ(couple[0].attribute(QStringLiteral("riflettiorizz")), QStringLiteral("false"));
    EXPECT_LE(maxDistance(poseOf(couple[0]), restPose(QStringLiteral("puppet_sposo"))), 0.22);
    EXPECT_EQ(classOf(couple[1]), QStringLiteral("puppet_sposa"));
    EXPECT_EQ(couple[1].attribute(QStringLiteral("riflettiorizz")), QStringLiteral("true"));
    EXPECT_LE(maxDistance(poseOf(couple[1]), restPose(QStringLiteral("puppet_sposa"))), 0.25);
}

// Installs the shipped set as a first start does and loads each copy.
class SampleScenesLoadTest : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        Code::StartupHooks hooks;
        // Keeps the library in the fixture as well as handing it to the core, so that the tests
        // can look at its list and wait for its work.
        hooks.startLibreria = [this] {
            lib = std::make_shared<Code::Libreria>(Code::appLibreriaHooks());
            lib->load();
            return lib;
        };
        hooks.createScena = [] {
            auto scena = Code::Scena::createForStartup();
            // The factories are set before the scene is handed over, so they are in place for the
            // first load.
            Components::AppStartup::setItemFactories(*scena);
            return scena;
        };
        startCore(hooks);
        // lib is tested first because it stays null until the startLibreria hook has run. The
        // tests start only when the library has no operation left.
        ASSERT_TRUE(settle([this] { return lib && lib->operationWorking() == 0; }));
    }

    // Runs frames until done() holds or maxFrames have passed, and returns the last answer. Each
    // round first waits for the folder workers, then delivers posted events, then advances a
    // frame, so whatever the workers posted is handled in the same round.
    bool settle(const std::function<bool()>& done, int maxFrames = 300)
    {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Code::FolderLister::waitForWorkers();
            QCoreApplication::sendPostedEvents();
            rt().advanceFrames(1);
        }
        return done();
    }

    // Counts both kinds of failure entry, so a load that only logs an exception is caught as well.
    int errorEntries() const
    {
        return logCount(QStringLiteral(" type: Error ")) + logCount(QStringLiteral(" type: Exception "));
    }

    std::shared_ptr<Code::Libreria> lib;
};

TEST_F(SampleScenesLoadTest, EverySampleLoadsWithoutErrorsAndEveryPuppetInItsSavedPose)
{
    Code::Scena& scena = *Code::Core::scenaCorrente();
    const QStringList guids = sampleGuids();
    ASSERT_EQ(guids.size(), 8);
    EXPECT_EQ(lib->scene.size(), 8u);  // the installer copied every sample into the gallery
    for (const QString& g : guids) {
        SCOPED_TRACE(g.toStdString());
        const QDomElement root = readRoot(shipped(g + QStringLiteral(".xml")));
        ASSERT_FALSE(root.isNull());
        // Emptied for each sample, so the lines printed on a failure belong to this load alone.
        logLines.clear();
        bool loaded = false;
        // Starts from a new scene each time, since the item count below must match this sample's
        // objects alone. The scene is loaded by GUID, while root comes from the shipped file it is
        // compared with.
        scena.NewScena();
        scena.LoadFromFile(g, [&loaded] { loaded = true; });
        ASSERT_TRUE(settle([&] { return loaded; }));
        rt().advanceFrames(2);  // the object clips and the layer refresh
        EXPECT_EQ(errorEntries(), 0) << logLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(scena.loadStoppedEarly());
        EXPECT_TRUE(scena.backgroundPicture() != nullptr);

        const auto fileObjects = objectsOfType(root, QString());
        const auto& items = scena.container()->children();
        // Has to stop the test on a mismatch, because the loop uses one index for both lists.
        // Pairing by index also checks that items keep the order of the file.
        ASSERT_EQ(items.size(), fileObjects.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto* puppet = dynamic_cast<Components::PuppetCtrl*>(items[i].get());
            // Checks both directions: a puppet object must become a PuppetCtrl, and no other
            // object may.
            EXPECT_EQ(puppet != nullptr, fileObjects[i].attribute(QStringLiteral("type")) == QLatin1String("puppet"));
            if (!puppet) continue;
            SCOPED_TRACE(classOf(fileObjects[i]).toStdString());
            // The limit is the largest distance any single point may be off, after the pose has
            // been applied to the rig and read back.
            EXPECT_LE(maxDistance(puppet->GetPuppetPosition(), poseOf(fileObjects[i])), 0.25);
            EXPECT_EQ(puppet->RiflettiOrizzontale(),
                      fileObjects[i].attribute(QStringLiteral("riflettiorizz")) == QLatin1String("true"));
            // For the custom puppet, a face must really be shown: a missing head picture need not
            // make the load itself fail.
            if (puppet->infoPuppet()->custom()) {
                EXPECT_FALSE(puppet->facciaMostrata().isNull());
            }
        }
    }
}
