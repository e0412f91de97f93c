// Saving and loading a 20-item scene on a 1536 x 2048 pixel tablet (1152 x
// 1536 units): 8 puppets (real puppet clips behind stand-in puppet items with
// a 38-number pose and two variant groups), 8 objects and 4 balloons.
//   BM_ScenaFileSave   SaveToFile: document, thumbnail, gallery record (goal: under 30 ms)
//   BM_ScenaFileLoad   LoadFromFile until completion, the puppets reporting on
//                      the next frame (goal: under 50 ms); the layer refresh
//                      that follows on the next frame is left out
#include "BenchTablet.h"
#include "Code/Core.h"
#include "Code/IPuppetState.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Code/Scena.h"
#include "Code/ScenaFileBalloon.h"
#include "Code/VLEvent.h"
#include "Code/XmlElement.h"
#include "platform/AppPaths.h"
#include "platform/EcmaNumber.h"
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"

#include <benchmark/benchmark.h>

namespace {

// Joins a display container to whichever scene-item interface `Kind` names, so puppets and
// balloons share one set of answers. The overrides compile only if `Kind` declares these methods
// virtual. The mirror flag is the only state kept here; the rest are fixed replies or empty
// bodies.
template <class Kind>
class BenchItem : public platform::DisplayContainer, public Kind {
public:
    bool supportaZoom() const override { return true; }
    bool supportaRotazione() const override { return true; }
    bool supportaFlipOriz() const override { return true; }
    bool supportaScheletro() const override { return false; }
    bool supportaDelete() const override { return true; }
    const Code::VariantiPuppet* getVarianti() const override { return nullptr; }
    bool RiflettiOrizzontale() const override { return mirrored; }
    void setRiflettiOrizzontale(bool v) override { mirrored = v; }
    bool permettiTrascinamento(const QPointF&, bool) override { return true; }
    void Dispose() override {}
    bool mirrored = false;
};

// A puppet clip behind the puppet interfaces; reports on the next frame.
class BenchPuppet : public BenchItem<Code::IPuppetScena>, public Code::IPuppetState {
public:
    explicit BenchPuppet(std::shared_ptr<Code::InfoPuppet> record) : info(std::move(record))
    {
        // Reads `info`, not `record`, which the initializer has already moved from. A record
        // without a class name asks the library for an empty name.
        addChild(platform::ClipLibrary::instance().create(info->className.value_or(QString())));
        // Gives 38 distinct values, from -20.5 at i = 0 to 30.19 at i = 37, so the saved pose
        // mixes signs and fractions.
        for (int i = 0; i < 38; ++i) pose.push_back(i * 1.37 - 20.5);
    }
    bool TrasformazioneAttiva() const override { return false; }
    void setTrasformazioneAttiva(bool) override {}
    void loadPuppet() override
    {
        // Deferring the event lets `loadPuppet` return before LOAD_COMPLETE goes out, so a
        // listener added right after the call still hears it. The lambda holds a bare `this`,
        // hence the weak handle of a member that dies with the item.
        platform::Runtime::instance().callLater(
            [this] {
                Code::VLEvent e(Code::VLEvent::LOAD_COMPLETE);
                dispatchEvent(e);
            },
            lifetime.weak());
    }
    std::shared_ptr<Code::InfoPuppet> infoPuppet() const override { return info; }
    std::vector<double> GetPuppetPosition() const override { return pose; }
    void SetPuppetPosition(const std::vector<double>& p) override { pose = p; }
    std::vector<VarianteCorrente> variantiCorrenti() const override { return varianti; }
    bool setVarianteByName(const QString& name, int cur) override
    {
        // The first group with that name takes `cur` and ends the search: ("vestito", 5) turns its
        // 2 into 5. An unknown name changes nothing and returns false.
        for (auto& v : varianti)
            if (v.nome == name) return v.corrente = cur, true;
        return false;
    }
    QImage facciaMostrata() const override { return {}; }

    std::shared_ptr<Code::InfoPuppet> info;
    std::vector<double> pose;
    std::vector<VarianteCorrente> varianti{{QStringLiteral("vestito"), 2}, {QStringLiteral("manodx"), 1}};
    // Declared last, so it is destroyed before the other members of this class.
    platform::Lifetime lifetime;
};

class BenchBalloon : public BenchItem<Code::IBalloonScena>, public Code::IBalloonFileState {
public:
    BenchBalloon()
    {
        // The ellipse is centred on the item's origin, spanning -120 to 120 across and -60 to 60
        // down.
        graphics().beginFill(0xFFFFFF);
        graphics().drawEllipse(-120, -60, 240, 120);
        graphics().endFill();
    }
    void setTipoBallon(int t) override { tipo = t; }
    // Only `tipo` varies between balloons; the other attributes and the text are constants that
    // give the document a realistic size.
    void SaveToXML(Code::XmlElement& x) const override
    {
        x.setAttribute(QStringLiteral("tipoBallon"), QString::number(tipo));
        x.setAttribute(QStringLiteral("sizeText"), QStringLiteral("2"));
        x.setAttribute(QStringLiteral("origPointX"), QStringLiteral("40.5"));
        x.setAttribute(QStringLiteral("origPointY"), QStringLiteral("130"));
        // The ampersand has to be escaped in XML, so the text exercises that too.
        x.appendChild(QStringLiteral("testo")).setText(QStringLiteral("CHE GIORNATA & CHE SOLE!"));
    }
    // Reads back `tipoBallon` alone. A missing or non-numeric attribute gives 0, not the initial
    // 1.
    void LoadFromXML(const QDomElement& x) override { tipo = x.attribute(QStringLiteral("tipoBallon")).toInt(); }
    void aggiorna() override {}
    int tipo = 1;
};

// Walked in step with `kObjects` by one index up to 8, so both tables need at least eight entries.
const char* const kPuppets[] = {"puppet_baseball", "puppet_boy",       "puppet_baby",      "puppet_basket",
                                "puppet_adamo",    "puppet_burattina", "puppet_burattino", "puppet_bodybuilder"};
const char* const kObjects[] = {"food/apple",  "animals/cat", "vehicles/car", "nature/tree",
                                "props/crown", "effects/pow", "food/pizza",   "animals/owl"};

// The 20-item scene, built as the user builds one.
struct TabletScene : BenchTablet {
    TabletScene()
    {
        scena->setPuppetFactory([](const std::shared_ptr<Code::InfoPuppet>& info) {
            return std::make_shared<BenchPuppet>(info);
        });
        scena->setBalloonFactory([] { return std::make_shared<BenchBalloon>(); });
        for (int i = 0; i < 8; ++i) {
            auto info = std::make_shared<Code::InfoPuppet>();
            info->className = QString::fromLatin1(kPuppets[i]);
            // Drops the seven characters of "puppet_": "puppet_boy" becomes "boy".
            info->nome = info->className->mid(7);
            scena->AddPuppet(info);
            auto object = std::make_shared<Code::InfoOggetto>();
            object->file = QStringLiteral("assets/objects/%1.svg").arg(QLatin1String(kObjects[i]));
            // Runs diagonally from (100, 300) to (765, 1070), inside the 1152 x 1536 units.
            scena->AddObject(object)->setPosition(100 + 95 * i, 300 + 110 * i);
            // True for i = 0, 2, 4 and 6, which gives the four balloons: 8 + 8 + 4 = 20 items.
            if (i % 2 == 0) {
                scena->AddBallon();
                scena->EditObjectEnd();
            }
        }
        platform::Runtime::instance().advanceFrames(3);  // puppets fitted, object clips arrived
        scena->setSelezione(nullptr);
    }
};

void BM_ScenaFileSave(benchmark::State& state)
{
    TabletScene t;
    for (auto _ : state) {
        // Set again each round so that every timed save starts from a scene marked as changed.
        t.scena->Modificato = true;
        t.scena->SaveToFile();
    }
    if (t.scena->container()->numChildren() != 20) state.SkipWithError("not a 20-item scene");
}
BENCHMARK(BM_ScenaFileSave)->Unit(benchmark::kMillisecond);

void BM_ScenaFileLoad(benchmark::State& state)
{
    TabletScene t;
    // Saved once, before timing starts; each iteration then loads this same GUID.
    t.scena->SaveToFile();
    const QString guid = t.scena->Guid();
    for (auto _ : state) {
        bool done = false;
        t.scena->LoadFromFile(guid, [&] { done = true; });
        // Stops at the frame that completes the load, or after ten, so a load that never reports
        // cannot hang the run.
        for (int i = 0; i < 10 && !done; ++i) platform::Runtime::instance().advanceFrames(1);
        if (!done) state.SkipWithError("the load did not complete within 10 frames");
        // The layer refresh on the frame after completion is the canvas's
        // (BM_ScenaLayerRefresh), not the load's.
        state.PauseTiming();
        // Run untimed here, or the pending refresh would fall into the next iteration's first
        // timed frame.
        platform::Runtime::instance().advanceFrames(1);
        state.ResumeTiming();
    }
    // Also shows that loads replace the items: had they piled up, one load would already leave 40.
    if (t.scena->container()->numChildren() != 20) state.SkipWithError("not a 20-item scene");
}
BENCHMARK(BM_ScenaFileLoad)->Unit(benchmark::kMillisecond);

}  // namespace
