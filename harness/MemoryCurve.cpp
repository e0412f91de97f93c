/*
 * Reads the memory of the running process together with the app's own counts, and works out how
 * far resident memory climbed between samples of one mark. take fills a sample from the system,
 * the C library's heap, the drawing cache and the app's catalogue, caches and scene. MemoryCurve
 * relies on samples being added in the order they were taken, as growthAfterOpens looks forward
 * from the first warm one.
 */
#include "harness/MemoryCurve.h"

#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/Scena.h"
#include "Components/grid/IconCells.h"
#include "QN/Util/UT.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/RasterCacheBudget.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>  // defines __GLIBC__ with the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace harness {

namespace {
constexpr double kMb = 1024.0 * 1024.0;

// A line of /proc/self/status such as "RssFile:    1234 kB", in MB.
double statusMb(const char* key)
{
    // Gives 0 when the file cannot be opened or has no such line, so 0 can also mean unknown.
    // Files in /proc report no size, so reading goes on until a line comes back empty. "RssFile:
    // 2048 kB" leaves "2048 kB" after the key, and 2048 / 1024 is 2 MB.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (!line.startsWith(key)) continue;
        const QList<QByteArray> parts = line.mid(static_cast<qsizetype>(qstrlen(key))).simplified().split(' ');
        return parts.isEmpty() ? 0 : parts[0].toDouble() / 1024.0;
    }
    return 0;
}
}  // namespace

MemorySample MemorySample::take(Mark mark, int actions, int opens)
{
    MemorySample s;
    s.mark = mark;
    s.actions = actions;
    s.opens = opens;
    s.residentMb = static_cast<double>(QN::UT::GetProcessMemory()) / kMb;
    s.residentFileMb = statusMb("RssFile:") + statusMb("RssShmem:");
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out large blocks that malloc maps on their own; hblkhd adds them. Without
    // glibc both heap figures stay 0.
    s.heapInUseMb = static_cast<double>(heap.uordblks + heap.hblkhd) / kMb;
    s.heapFreeMb = static_cast<double>(heap.fordblks) / kMb;
#endif
    s.picturesMb = static_cast<double>(platform::RasterCacheBudget::instance().usedBytes()) / kMb;
    if (const Code::Libreria* lib = Code::Core::libreria()) s.galleryScenes = static_cast<int>(lib->scene.size());
    s.cachedSceneCells = static_cast<int>(Components::IconScena::cacheIcone().size());
    s.cachedCells =
        static_cast<int>(Components::IconPuppet::cacheIcone().size() + Components::IconScena::cacheIcone().size() +
                         Components::IconObject::cacheIcone().size() + Components::IconBackground::cacheIcone().size());
    s.clipFiles = platform::ClipLibrary::instance().parseCount();
    if (Code::Scena* scena = Code::Core::scenaCorrente())
        s.sceneItems = static_cast<int>(scena->container()->children().size());
    return s;
}

QString MemorySample::describe() const
{
    // Indexed by the value of Mark, so the names must keep the enum's order and a new mark needs
    // its name at the same place.
    static const char* const marks[] = {"start", "opens", "actions", "empty", "nocells", "end", "closed"};
    return QStringLiteral(
               "%1 actions %2 opens %3 resident_MB %4 (files %5) heap_MB in use %6 free %7 pictures_MB %8 "
               "gallery %9 cells %10 (gallery %11) clip files %12 items %13")
        .arg(QString::fromLatin1(marks[static_cast<int>(mark)]), -7)
        .arg(actions, 5)
        .arg(opens, 3)
        .arg(residentMb, 6, 'f', 1)
        .arg(residentFileMb, 5, 'f', 1)
        .arg(heapInUseMb, 6, 'f', 1)
        .arg(heapFreeMb, 5, 'f', 1)
        .arg(picturesMb, 6, 'f', 1)
        .arg(galleryScenes, 3)
        .arg(cachedCells, 4)
        .arg(cachedSceneCells, 3)
        .arg(clipFiles, 3)
        .arg(sceneItems, 3);
}

std::optional<double> MemoryCurve::growthAfterOpens(int warmOpens, MemorySample::Mark mark) const
{
    // The warm sample is part of the scan, so the result is never negative. With warmOpens 10,
    // samples at 5, 10, 20 and 30 opens holding 200, 220, 260 and 240 MB give 260 - 220 = 40; the
    // first is passed over.
    const auto warm = std::find_if(samples_.begin(), samples_.end(),
                                   [&](const MemorySample& s) { return s.mark == mark && s.opens >= warmOpens; });
    if (warm == samples_.end()) return std::nullopt;
    double highest = warm->residentMb;
    for (auto it = warm; it != samples_.end(); ++it)
        if (it->mark == mark) highest = std::max(highest, it->residentMb);
    return highest - warm->residentMb;
}

}  // namespace harness
