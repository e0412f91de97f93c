// What a user waits for when a file or a paste is far larger than anything
// the app writes, next to the same work at an ordinary size (the yardstick).
// Real items throughout: balloons are BalloonCtrl (clip, text field, width
// search), objects are ObjectCtrl with their clips, on a 1536 x 2048 pixel
// tablet.
//   BM_BalloonLayoutSentence      aggiorna() of a balloon with a two-line text (yardstick)
//   BM_BalloonLayoutLongWord      the same with one 80 000-character word as its text
//   BM_ScenaLoadObjects/20        a 20-object scene from its file, clips arrived (yardstick)
//   BM_ScenaLoadObjects/20000     a 5 MB file of 20 000 objects
//   BM_ScenaLoadBalloons/20, /2000 files of balloons with texts
//   BM_ScenaLoadPuppets/8, /2000  files of real puppets (clip, rig, parts)
// peak_MB is the process's peak resident memory during the benchmark (the
// peak is reset before it starts).
#include "BenchTablet.h"
#include "Components/AppStartup.h"
#include "Components/BalloonCtrl.h"
#include "platform/AppPaths.h"
#include "platform/Runtime.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// Peak resident memory since the last reset, in MB (Linux: VmHWM).
double peakResidentMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

// The tablet with the real item factories.
struct Tablet : BenchTablet {
    Tablet()
    {
        Components::AppStartup::setItemFactories(*scena);
    }

    // Writes `body` (the items) as the scene file of `guid`.
    void writeScene(const QString& guid, const QByteArray& body)
    {
        QFile f(platform::AppPaths::inStorage(QStringLiteral("scene/%1.xml").arg(guid)));
        QDir().mkpath(QFileInfo(f).absolutePath());
        f.open(QIODevice::WriteOnly);
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><scena guid=\"" + guid.toUtf8() +
                "\">\n  <layout landscape=\"false\" screenwidth=\"1152\" screenheight=\"1536\"/>\n"
                "  <background colore=\"16777215\" xperc=\"0.5\" yperc=\"0.5\" scale=\"1\"/>\n" +
                body + "\n</scena>");
    }

    // Loads it until the load completes and the object clips have arrived.
    bool load(const QString& guid)
    {
        bool done = false;
        scena->LoadFromFile(guid, [&] { done = true; });
        for (int i = 0; i < 200 && !done; ++i) platform::Runtime::instance().advanceTime(20);
        platform::Runtime::instance().advanceFrames(2);
        return done;
    }
};

void layOutBalloon(benchmark::State& state, const QString& text)
{
    Tablet t;
    auto balloon = std::make_shared<Components::BalloonCtrl>();
    for (auto _ : state) {
        balloon->testo = text;
        balloon->sizeText = 1;
        balloon->aggiorna();
        state.PauseTiming();
        balloon->testo.clear();  // the next layout starts from scratch
        balloon->aggiorna();
        state.ResumeTiming();
    }
}

void BM_BalloonLayoutSentence(benchmark::State& state)
{
    layOutBalloon(state, QStringLiteral("CHE GIORNATA! OGGI SI VA AL MARE, E POI A CASA DELLA NONNA."));
}
BENCHMARK(BM_BalloonLayoutSentence)->Unit(benchmark::kMillisecond);

void BM_BalloonLayoutLongWord(benchmark::State& state) { layOutBalloon(state, QString(80000, QLatin1Char('A'))); }
BENCHMARK(BM_BalloonLayoutLongWord)->Unit(benchmark::kMillisecond)->Iterations(1);

const QString kGuid = QStringLiteral("3CCAAFD0-6B39-B6B1-EF0E-C80C0207301D");

// Loads a file of state.range(0) copies of `item` (cut at the scene's item
// limit once there is one).
void loadScene(benchmark::State& state, const QByteArray& item)
{
    Tablet t;
    QByteArray body;
    for (int64_t i = 0; i < state.range(0); ++i) body += item;
    t.writeScene(kGuid, body);
    state.counters["file_MB"] = body.size() / 1e6;
    resetPeakResident();
    for (auto _ : state) {
        if (!t.load(kGuid)) state.SkipWithError("the load did not complete");
    }
    state.counters["peak_MB"] = peakResidentMB();
    state.counters["items"] = t.scena->container()->numChildren();
}

const QByteArray kObject =
    "  <object xperc=\"0.31\" yperc=\"0.42\" scale=\"1.25\" rotation=\"12.5\" riflettiorizz=\"false\" "
    "type=\"object\">\n    <infoobject nome=\"apple\" categoria=\"food\" file=\"assets/objects/food/apple.svg\" "
    "fileMiniatura=\"assets/objects/food/apple_icon.png\"/>\n  </object>\n";
const QByteArray kBalloon =
    "  <object xperc=\"0.5\" yperc=\"0.3\" scale=\"1\" rotation=\"0\" riflettiorizz=\"false\" type=\"balloon\">\n"
    "    <infoballoon tipoBallon=\"1\" sizeText=\"2\" origPointX=\"40\" origPointY=\"130\">\n"
    "      <testo>CHE GIORNATA! OGGI SI VA AL MARE.</testo>\n    </infoballoon>\n  </object>\n";
const QByteArray kPuppet =
    "  <object xperc=\"0.4\" yperc=\"0.6\" scale=\"1\" rotation=\"10\" riflettiorizz=\"false\" type=\"puppet\">\n"
    "    <infopuppet className=\"puppet_boy\" nome=\"boy\" categoria=\"Personaggi\"/>\n  </object>\n";

void BM_ScenaLoadObjects(benchmark::State& state) { loadScene(state, kObject); }
BENCHMARK(BM_ScenaLoadObjects)->Arg(20)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ScenaLoadBalloons(benchmark::State& state) { loadScene(state, kBalloon); }
BENCHMARK(BM_ScenaLoadBalloons)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ScenaLoadPuppets(benchmark::State& state) { loadScene(state, kPuppet); }
BENCHMARK(BM_ScenaLoadPuppets)->Arg(8)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
