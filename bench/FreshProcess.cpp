/*
 * Splits one measurement over two processes that share a flag and a line of text. The parent packs
 * scene, screen, item count and storage folder into one argument, waits for the child and picks
 * the two times out of its standard output. The child finds the flag, loads the scene untimed,
 * then times the refresh and the paint. Errors travel as a nonzero exit code, with the reason on
 * standard error.
 */
#include "FreshProcess.h"

#include "PerfControl.h"
#include "RealScene.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <chrono>
#include <cstdio>

namespace bench {

namespace {

const QString kFlag = QStringLiteral("--vorlani_first_refresh=");

int measureFirstRefresh(const QString& guid, int screen, int items, const QString& dir)
{
    useStorageDir(dir);
    Editor editor(kScreens[screen]);
    if (!editor.loadToCompletion(guid) || editor.scena().container()->numChildren() != items) {
        std::fprintf(stderr, "the scene %s did not load with %d items\n", qPrintable(guid), items);
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const int refreshes = editor.scena().layerRefreshCount();
    bool refreshed = false, painted = false;
    Clock::time_point t0, t1, t2;
    {
        // Lives only for the timed stretch; the clock is read inside its scope, so its setup and
        // teardown stay out of both times.
        PerfWindow profiled;
        t0 = Clock::now();
        refreshed = editor.waitForRefresh(refreshes);
        t1 = Clock::now();
        painted = editor.present();
        t2 = Clock::now();
    }
    if (!refreshed || !painted) {
        std::fprintf(stderr, "no refresh or no paint after the load\n");
        return 1;
    }
    // The parent matches this line by its words and field count, so change both together: in
    // "first_refresh refresh_ms 12.345 paint_ms 4.200" it reads fields 2 and 4.
    std::printf("first_refresh refresh_ms %.3f paint_ms %.3f\n",
                std::chrono::duration<double, std::milli>(t1 - t0).count(),
                std::chrono::duration<double, std::milli>(t2 - t1).count());
    return 0;
}

}  // namespace

std::optional<FreshRefresh> firstRefreshInFreshProcess(const QString& guid, int screen, int items)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({kFlag + QStringList{guid, QString::number(screen), QString::number(items), storagePath()}.join(
                                    QLatin1Char(','))});
    child.start();
    // A child that cannot start, crashes, exits nonzero or runs past 120 seconds gives no result.
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        return std::nullopt;
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() == 5 && f[0] == "first_refresh" && f[1] == "refresh_ms" && f[3] == "paint_ms")
            return FreshRefresh{f[2].toDouble(), f[4].toDouble()};
    }
    return std::nullopt;
}

// None means the flag is absent; otherwise the first argument with it decides the exit code.
std::optional<int> runFreshProcessMode(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromUtf8(argv[i]);
        if (!a.startsWith(kFlag)) continue;
        const QStringList parts = a.mid(kFlag.size()).split(QLatin1Char(','));
        if (parts.size() != 4) {
            std::fprintf(stderr, "%s wants GUID,SCREEN,ITEMS,DIR\n", qPrintable(kFlag));
            return 2;
        }
        // toInt() gives 0 for text that is no number, and the clamp keeps the index in 0 to 2: "7"
        // becomes 2.
        return measureFirstRefresh(parts[0], std::clamp(parts[1].toInt(), 0, 2), parts[2].toInt(), parts[3]);
    }
    return std::nullopt;
}

}  // namespace bench
