// Saving the picture of a 20-item scene on a 1536 x 2048 pixel tablet
// (density 320; bench/SharedScene.h), as a user shares it.
//   BM_ShareSnapshot           the scene snapshot the share step starts with
//   BM_SharePictureAppThread   what the frame that starts the share waits
//                              for: the snapshot and handing it to the writer
//                              (goal: under 16 ms)
//   BM_SharePictureEndToEnd    snapshot to "vorlani_creation.jpg" on disk
//                              and its report on the app thread: JPEG 80 over
//                              white, written whole (goal: under 60 ms)
//   BM_PhotoLibraryEndToEnd    the same into the photo library of a computer
//                              (JPEG 90, a new file in Pictures/Vorlani)
//   BM_JpegEncodeYardstick     the yardstick: Qt's JPEG encoder alone on the
//                              same, already flat, pixels at quality 80
#include "Code/SharePictureWriter.h"
#include "SharedScene.h"
#include "platform/device/ComputerPhotoLibrary.h"
#include "platform/pictures/JpegBytes.h"

#include <QDir>
#include <QFileInfo>

namespace {

using benchscene::reportedSuccess;
using benchscene::SharedScene;

void BM_ShareSnapshot(benchmark::State& state)
{
    SharedScene s;
    if (!s.complete(state)) return;
    for (auto _ : state) {
        auto shot = s.scena->getSnapShot();
        benchmark::DoNotOptimize(shot->image().constBits());
        shot->dispose();
    }
}
BENCHMARK(BM_ShareSnapshot)->Unit(benchmark::kMillisecond);

void BM_SharePictureAppThread(benchmark::State& state)
{
    SharedScene s;
    if (!s.complete(state)) return;
    for (auto _ : state) {
        harness::ReportLog log;
        auto shot = s.scena->getSnapShot();
        Code::SharePictureWriter::write(*shot, log.onPath(), log.onError());
        shot->dispose();
        state.PauseTiming();
        if (!reportedSuccess(log)) state.SkipWithError("the share picture failed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SharePictureAppThread)->Unit(benchmark::kMillisecond);

// From the snapshot to the saved picture's report; `save` starts the save.
template <typename Save>
void measureSave(benchmark::State& state, SharedScene& s, Save save)
{
    for (auto _ : state) {
        harness::ReportLog log;
        auto shot = s.scena->getSnapShot();
        save(*shot, log);
        shot->dispose();
        if (!reportedSuccess(log)) state.SkipWithError(log.error.toUtf8().constData());
    }
}

void BM_SharePictureEndToEnd(benchmark::State& state)
{
    SharedScene s;
    if (!s.complete(state)) return;
    measureSave(state, s, [](const platform::PixelBuffer& shot, harness::ReportLog& log) {
        Code::SharePictureWriter::write(shot, log.onPath(), log.onError());
    });
    state.counters["bytes"] = static_cast<double>(QFileInfo(Code::SharePictureWriter::path()).size());
}
BENCHMARK(BM_SharePictureEndToEnd)->Unit(benchmark::kMillisecond);

void BM_PhotoLibraryEndToEnd(benchmark::State& state)
{
    SharedScene s;
    if (!s.complete(state)) return;
    platform::device::ComputerPhotoLibrary library(nullptr);
    measureSave(state, s, [&](const platform::PixelBuffer& shot, harness::ReportLog& log) {
        library.addPicture(shot, log.addHandlers());
    });
    state.counters["files"] =
        static_cast<double>(QDir(platform::device::ComputerPhotoLibrary::folder()).entryList(QDir::Files).size());
}
BENCHMARK(BM_PhotoLibraryEndToEnd)->Unit(benchmark::kMillisecond);

void BM_JpegEncodeYardstick(benchmark::State& state)
{
    QImage flat;
    {
        SharedScene s;
        if (!s.complete(state)) return;
        flat = s.scena->getSnapShot()->image().convertToFormat(QImage::Format_RGB32);
    }
    for (auto _ : state) {
        const QByteArray bytes = platform::jpegBytes(flat, Code::SharePictureWriter::kQuality, nullptr);
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_JpegEncodeYardstick)->Unit(benchmark::kMillisecond);

}  // namespace
