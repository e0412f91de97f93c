// A save killed at any moment leaves the last scene file or the new one,
// whole, and a thumbnail that shows that file or none (the gallery's listing
// drops one of another version). The real save runs in a child process
// (tests/crash/save_kill_child.cpp) that is killed at every point where a
// file goes in place, then at random moments, some with slow disk calls; after
// each kill the gallery is listed as at the next start and the thumbnail's
// colour is compared with the colour the scene file holds.
//   VORLANI_SAVE_KILLS=300 build/vorlani_tests --gtest_filter='ScenaSaveKillTest.*'
// gives the random moments a longer run (scripts/kill-saves.sh).
#include "Code/GalleryThumbnails.h"
#include "LibreriaTestEnv.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;

class ScenaSaveKillTest : public LibreriaTestEnv {
protected:
    struct Tally {
        int kills = 0;
        int mismatched = 0;  // a thumbnail that shows another colour than its file
        int lostScenes = 0;  // a scene file neither old nor new, or gone
        int dropped = 0;     // thumbnails the listing removed
    };

    QStringList childArguments(const QString& mode) const
    {
        return {QStringLiteral("--storage-dir=") + platform::AppPaths::storageDir(), mode};
    }

    // Runs the child to its end (or its kill); its standard output.
    QByteArray runChild(const QString& mode, bool* killed)
    {
        QProcess child;
        child.start(QStringLiteral(VORLANI_SAVE_KILL_CHILD), childArguments(mode));
        EXPECT_TRUE(child.waitForFinished(60000)) << mode.toStdString();
        *killed = child.exitStatus() == QProcess::CrashExit;
        if (!*killed) {
            EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
        }
        return child.readAllStandardOutput();
    }

    QString sceneGuid() const
    {
        const QStringList files = QDir(platform::AppPaths::inStorage("scene")).entryList({"*.xml"}, QDir::Files);
        return files.size() == 1 ? files.first().chopped(4) : QString();
    }

    // The colour the scene file holds, or none when it is not a whole scene.
    std::optional<QRgb> fileColour(const QString& guid) const
    {
        QFile f(platform::AppPaths::inStorage("scene/" + guid + ".xml"));
        QDomDocument doc;
        if (!f.open(QIODevice::ReadOnly) || !doc.setContent(f.readAll())) return std::nullopt;
        const QDomElement background = doc.documentElement().firstChildElement("background");
        if (background.isNull() || doc.documentElement().firstChildElement("object").isNull()) return std::nullopt;
        const QRgb colour = background.attribute("colore").toUInt();
        if (colour != kRed && colour != kBlue) return std::nullopt;
        return colour;
    }

    // What the next start finds: the listing runs, then the thumbnail (if
    // any) must show the file's colour.
    void checkAfterKill(const QString& guid, Tally& tally)
    {
        const QString thumbnail = platform::AppPaths::inStorage("scene/" + Code::GalleryThumbnails::nameFor(guid));
        const bool hadThumbnail = QFileInfo::exists(thumbnail);
        const std::optional<QRgb> colour = fileColour(guid);
        if (!colour) {
            ++tally.lostScenes;
            ADD_FAILURE() << "the scene file is neither the old one nor the new one";
            return;
        }
        Code::Libreria gallery;
        gallery.load();
        ASSERT_TRUE(settle(gallery));
        ASSERT_EQ(gallery.scene.size(), 1u);
        if (!QFileInfo::exists(thumbnail)) {
            tally.dropped += hadThumbnail ? 1 : 0;
            return;
        }
        const QImage shown(thumbnail);
        ASSERT_FALSE(shown.isNull());
        const QRgb corner = shown.pixel(4, 4);
        const QRgb nearest = qRed(corner) > qBlue(corner) ? kRed : kBlue;
        if (nearest != *colour) {
            ++tally.mismatched;
            ADD_FAILURE() << "the thumbnail shows " << std::hex << nearest << ", its scene file holds " << *colour;
        }
    }

    static void report(const char* what, const Tally& t)
    {
        std::printf("[ kills    ] %s: %d kills, %d mismatched thumbnails, %d scenes lost, %d thumbnails dropped\n",
                    what, t.kills, t.mismatched, t.lostScenes, t.dropped);
    }
};

}  // namespace

TEST_F(ScenaSaveKillTest, AKillAtEveryCommitPointLeavesAWholeSceneAndNoThumbnailOfAnother)
{
    bool killed = false;
    runChild(QStringLiteral("prepare"), &killed);
    const QString guid = sceneGuid();
    ASSERT_FALSE(guid.isEmpty());
    Tally tally;
    int points = -1;
    for (int point = 0; points < 0 && point < 40; ++point) {
        SCOPED_TRACE(point);
        const QByteArray out = runChild(QStringLiteral("kill-at=%1").arg(point), &killed);
        if (!killed) {
            ASSERT_TRUE(out.startsWith("points ")) << out.toStdString();
            points = out.mid(7).trimmed().toInt();
            EXPECT_EQ(points, point) << "the save ran past every point before this one";
        } else {
            ++tally.kills;
        }
        checkAfterKill(guid, tally);
    }
    report("at every commit point", tally);
    EXPECT_GE(points, 4) << "the scene file and its thumbnail each go in place";
    EXPECT_GE(tally.dropped, 1) << "a kill between the two leaves a thumbnail of the old file";
    EXPECT_EQ(tally.mismatched, 0);
    EXPECT_EQ(tally.lostScenes, 0);
    // The save after the kills draws the thumbnail again.
    EXPECT_TRUE(QFileInfo::exists(platform::AppPaths::inStorage("scene/" + Code::GalleryThumbnails::nameFor(guid))));
}

TEST_F(ScenaSaveKillTest, AKillAtARandomMomentLeavesAWholeSceneAndNoThumbnailOfAnother)
{
    bool killed = false;
    runChild(QStringLiteral("prepare"), &killed);
    const QString guid = sceneGuid();
    ASSERT_FALSE(guid.isEmpty());
    const int kills =
        qEnvironmentVariableIsSet("VORLANI_SAVE_KILLS") ? qEnvironmentVariableIntValue("VORLANI_SAVE_KILLS") : 16;
    const quint32 seed = QRandomGenerator::system()->generate();
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    QRandomGenerator random(seed);
    Tally tally;
    for (int i = 0; i < kills; ++i) {
        // Every other child's disk calls are slow, so more kills fall
        // between one file going in place and the next.
        const int slowMs = i % 2 ? 5 : 0;
        QProcess child;
        child.start(QStringLiteral(VORLANI_SAVE_KILL_CHILD), childArguments(QStringLiteral("loop"))
                                                                 << QStringLiteral("slow-ms=%1").arg(slowMs));
        ASSERT_TRUE(child.waitForReadyRead(60000)) << child.readAllStandardError().toStdString();
        ASSERT_TRUE(child.readLine().startsWith("ready"));
        QThread::usleep(random.bounded(80'000u));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        ++tally.kills;
        checkAfterKill(guid, tally);
    }
    report("at random moments", tally);
    EXPECT_EQ(tally.mismatched, 0);
    EXPECT_EQ(tally.lostScenes, 0);
}
