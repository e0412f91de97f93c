// The peak-memory mode of the benchmark binary: peak memory is a figure of
// the whole process, so it is measured in a process of its own
// (scripts/bench-memory.sh runs both steps for each size):
//   vorlani_bench --vorlani_make_scene=ITEMS,SCREEN,DIR
//       builds the scene of ITEMS real items for screen SCREEN (0, 1, 2 of
//       bench::kScreens) and saves it in storage folder DIR;
//   vorlani_bench --vorlani_peak_memory=ITEMS,SCREEN,DIR
//       in a fresh process, loads that scene (a scene larger than a scene
//       file may hold is built in place instead) and does what a user does with
//       it (first frame shown, select the puppet, edit mode, 30 frames of a
//       limb drag, leave edit mode, select another item, save), then prints
//       the process's peak resident size (VmHWM of /proc/self/status) and
//       its resident size at the end (VmRSS), in MB.
#include "MemoryMode.h"

#include "RealScene.h"

#include "Code/Core.h"
#include "Components/PuppetCtrl.h"
#include "harness/InputInjector.h"
#include "platform/Runtime.h"
#include "platform/display/RasterCacheBudget.h"

#include <malloc.h>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

namespace bench {

namespace {

struct Request {
    int items = 0, screen = 1;
    QString dir;
};

bool parse(const char* arg, const char* flag, Request& out)
{
    const QString a = QString::fromUtf8(arg), prefix = QString::fromLatin1(flag) + QLatin1Char('=');
    if (!a.startsWith(prefix)) return false;
    const QStringList parts = a.mid(prefix.size()).split(QLatin1Char(','));
    if (parts.size() != 3) return false;
    out.items = parts[0].toInt();
    out.screen = std::clamp(parts[1].toInt(), 0, 2);
    out.dir = parts[2];
    return out.items > 0;
}

// "VmHWM" or "VmRSS" of this process, in MB.
double statusMb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.startsWith(key)) continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2) return fields[1].toDouble() / 1024.0;
    }
    return -1;
}

int makeScene(const Request& r)
{
    if (!loadable(r.items)) return 0;  // too large for a scene file: built where it is measured
    useStorageDir(r.dir);
    Editor editor(kScreens[r.screen]);
    const QString guid = savedScene(editor, r.items);
    std::printf("scene %s\n", qPrintable(guid));
    return guid.isEmpty() ? 1 : 0;
}

int usePeakMemory(const Request& r)
{
    useStorageDir(r.dir);
    const QStringList scenes = QDir(r.dir + QStringLiteral("/scene")).entryList({QStringLiteral("*.xml")});
    if (loadable(r.items) && scenes.size() != 1) {
        std::fprintf(stderr, "expected one saved scene in %s/scene\n", qPrintable(r.dir));
        return 1;
    }
    const QString guid = scenes.isEmpty() ? QString() : scenes.front().chopped(4);
    int failed = 0;
    {
        Editor editor(kScreens[r.screen]);
        platform::InputInjector finger(editor.stage(), platform::InputInjector::Source::Mouse);
        auto& rt = platform::Runtime::instance();
        const auto phase = [](const char* name) {
            if (qEnvironmentVariableIsSet("VORLANI_MEMORY_PHASES"))
                std::printf("  %-12s rss_MB %.1f peak_MB %.1f heap_MB %.1f mapped_MB %.1f pictures_MB %.1f\n", name,
                            statusMb("VmRSS:"), statusMb("VmHWM:"), mallinfo2().uordblks / 1048576.0,
                            mallinfo2().hblkhd / 1048576.0,
                            platform::RasterCacheBudget::instance().usedBytes() / 1048576.0);
        };
        phase("started");
        failed |= loadable(r.items) ? !editor.loadToCompletion(guid) : !freshScene(editor, r.items);
        phase("loaded");
        if (loadable(r.items)) {
            failed |= !editor.waitForRefresh(editor.scena().layerRefreshCount());
        } else {  // built in place: the first refresh comes with a selection
            editor.scena().setSelezione(editor.scena().container()->children().front());
            editor.scena().setSelezione(nullptr);
        }
        failed |= !editor.present();
        phase("shown");
        failed |= editor.scena().container()->numChildren() != r.items;
        const QPointF on = editor.pointOnSubject(), off = editor.pointOnNothing();
        finger.tap(on);
        rt.advanceTime(120);
        finger.tap(on);
        editor.frames(1);
        editor.present();
        failed |= !editor.scena().inEditObject();
        phase("edit mode");
        if (const auto puppet = editor.subject(); puppet && puppet->rigClip()) {
            finger.press(on);
            for (int i = 0; i < 30; ++i) {
                finger.move(on + QPointF(3 * i, -2 * i));
                editor.frames(1);
                editor.present();
            }
            finger.release(on + QPointF(90, -60));
        }
        phase("posed");
        rt.advanceTime(1000);
        finger.tap(off);
        rt.advanceTime(120);
        finger.tap(off);
        editor.frames(1);
        editor.present();
        rt.advanceTime(1000);
        finger.tap(off);
        editor.frames(1);
        editor.present();
        phase("left");
        editor.scena().Modificato = true;
        editor.scena().SaveToFile();
        phase("saved");
        const struct mallinfo2 heap = mallinfo2();
        const auto& budget = platform::RasterCacheBudget::instance();
        std::printf(
            "items %d screen %dx%d peak_MB %.1f rss_MB %.1f pictures_MB %.1f (%d, limit %.1f) "
            "heap_in_use_MB %.1f heap_free_MB %.1f mapped_MB %.1f%s\n",
            r.items, kScreens[r.screen].width, kScreens[r.screen].height, statusMb("VmHWM:"), statusMb("VmRSS:"),
            budget.usedBytes() / 1048576.0, budget.pictureCount(), budget.limit() / 1048576.0,
            heap.uordblks / 1048576.0, heap.fordblks / 1048576.0, heap.hblkhd / 1048576.0,
            failed ? " (the scenario did not run as planned)" : "");
    }
    return failed;
}

}  // namespace

std::optional<int> runMemoryMode(int argc, char** argv)
{
    Request r;
    for (int i = 1; i < argc; ++i) {
        if (parse(argv[i], "--vorlani_make_scene", r)) return makeScene(r);
        if (parse(argv[i], "--vorlani_peak_memory", r)) return usePeakMemory(r);
    }
    return std::nullopt;
}

}  // namespace bench
