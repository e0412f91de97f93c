// Saving the picture of a 20-item scene on a 1536 x 2048 pixel tablet
// (density 320): a built-in background photo, 8 puppet items, 8 objects and
// 4 balloons, as a user shares it.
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
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Scena.h"
#include "Code/SharePictureWriter.h"
#include "Components/BalloonCtrl.h"
#include "Components/PuppetCtrl.h"
#include "platform/AppPaths.h"
#include "platform/BackgroundWork.h"
#include "platform/Runtime.h"
#include "platform/device/ComputerPhotoLibrary.h"
#include "platform/pictures/JpegBytes.h"
#include "support/DeviceFakes.h"
#include "support/FixedScreenHost.h"
#include "support/GlobalStateReset.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const char* const kPuppets[] = {"puppet_clown", "puppet_boy",   "puppet_baby",      "puppet_basket",
                                "puppet_adamo", "puppet_base3", "puppet_burattina", "puppet_bodybuilder"};
const char* const kObjects[] = {"nature/tree", "animals/cat", "vehicles/car", "food/pizza",
                                "props/crown", "effects/pow", "props/gift",   "nature/sun"};

// A started Core and the scene, laid out as a picture someone would share.
class SharedScene {
public:
    SharedScene()
    {
        auto& rt = platform::Runtime::instance();
        rt.reset();
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
        platform::AppPaths::setStorageDir(folders_.filePath(QStringLiteral("storage")));
        platform::AppPaths::setDocumentsDir(folders_.filePath(QStringLiteral("documents")));
        platform::AppPaths::setPicturesDir(folders_.filePath(QStringLiteral("pictures")));
        testsupport::resetCoreRunState();
        core_ = std::make_unique<Code::Core>(host_);
        rt.advanceFrames(1);
        scena = std::make_shared<Code::Scena>();
        scena->setPuppetFactory(Components::PuppetCtrl::factory());
        scena->setBalloonFactory([] { return Components::BalloonCtrl::createForScene(); });
        auto background = std::make_shared<Code::InfoBackground>();
        background->nome = QStringLiteral("beach");
        background->file = QStringLiteral("assets/background/beach.jpg");
        scena->SetBackground(background);
        for (int i = 0; i < 8; ++i) {
            auto puppet = std::make_shared<Code::InfoPuppet>();
            puppet->className = QString::fromLatin1(kPuppets[i]);
            auto item = scena->AddPuppet(puppet);
            rt.advanceFrames(1);  // loaded and fitted
            std::dynamic_pointer_cast<platform::DisplayObject>(item)->setPosition(150 + 110 * i, 450 + 90 * (i % 4));
            auto object = std::make_shared<Code::InfoOggetto>();
            object->file = QStringLiteral("assets/objects/%1.svg").arg(QLatin1String(kObjects[i]));
            scena->AddObject(object)->setPosition(120 + 120 * i, 1150 + 60 * (i % 3));
            if (i % 2 == 0) {
                auto balloon = std::dynamic_pointer_cast<Components::BalloonCtrl>(scena->AddBallon());
                if (balloon) {
                    balloon->testo = QStringLiteral("CHE BELLA GIORNATA AL MARE!");
                    balloon->aggiorna();
                    balloon->setPosition(200 + 230 * (i / 2), 180 + 40 * i);
                }
                scena->EditObjectEnd();
            }
        }
        rt.advanceFrames(3);  // the background and object clips arrive
        scena->setSelezione(nullptr);
    }
    ~SharedScene()
    {
        platform::BackgroundWork::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        scena.reset();
        core_.reset();
        testsupport::resetCoreRunState();
        platform::Runtime::instance().reset();
    }
    bool complete(benchmark::State& state) const
    {
        if (scena->container()->numChildren() != 20) return state.SkipWithError("not a 20-item scene"), false;
        if (!scena->backgroundPicture()) return state.SkipWithError("the background picture is missing"), false;
        return true;
    }

    std::shared_ptr<Code::Scena> scena;

private:
    QTemporaryDir folders_;
    Code::FixedScreenHost host_;
    std::unique_ptr<Code::Core> core_;
};

// Runs frames until the request has reported (a bounded wait on real work);
// false when it never did or failed.
bool reportedSuccess(const testsupport::ReportLog& log)
{
    for (int i = 0; i < 100 && log.count == 0; ++i) testsupport::settleBackgroundWork(1);
    return log.count == 1 && log.error.isEmpty();
}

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
        testsupport::ReportLog log;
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
        testsupport::ReportLog log;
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
    measureSave(state, s, [](const platform::PixelBuffer& shot, testsupport::ReportLog& log) {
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
    measureSave(state, s, [&](const platform::PixelBuffer& shot, testsupport::ReportLog& log) {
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
