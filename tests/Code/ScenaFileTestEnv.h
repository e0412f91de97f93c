/*
 * Runs the scene code against real files in storage, with puppets and balloons that keep their
 * state in plain fields. startOn() is the centre: it drops the old scene and Core, starts Core on
 * the given screen and gives a new scene factories that also record what they make. A test then
 * typically writes a file, calls load(), advances time and looks at the scene, the recorded items
 * and completions. StatePuppet decides by its class name whether it reports, and a report is what
 * a waiting load needs to go on.
 */
#pragma once
// Fixture for the scene file's tests: a started Core with a catalogue, a
// scene whose puppets and balloons are stand-ins that keep the state the
// file saves (pose list, variant groups, balloon fields), and helpers to
// read and write storage files and to restart on another screen.
#include "support/GlobalStateReset.h"
#include "Code/IPuppetState.h"
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Code/Scena.h"
#include "Code/ScenaFileBalloon.h"
#include "Code/ScenaFileWriter.h"
#include "Code/XmlElement.h"
#include "Components/ObjectCtrl.h"
#include "CoreTestEnv.h"
#include "ScenaTestItems.h"
#include "platform/Diagnostics.h"
#include "platform/EcmaNumber.h"

#include <QDir>
#include <QFile>

// A puppet that keeps what the scene file saves of it. Its class name picks
// its behaviour: "puppet_missing" throws from loadPuppet as an unknown rig
// class does; "puppet_silent" reports only when told (reportNow).
class StatePuppet : public FakePuppet, public Code::IPuppetState {
public:
    explicit StatePuppet(std::shared_ptr<Code::InfoPuppet> record)
        : FakePuppet(0xFF8800, QRectF(-20, -40, 40, 80)), info(std::move(record))
    {
        // className is optional; an empty one compares unequal, so such a puppet starts without
        // variant groups.
        if (info->className == QLatin1String("puppet_burattino"))
            varianti = {{QStringLiteral("vestito"), 1}, {QStringLiteral("manodx"), 1}};
    }
    bool RiflettiOrizzontale() const override { return mirrored; }
    void setRiflettiOrizzontale(bool v) override { mirrored = v; }
    void loadPuppet() override
    {
        const QString cls = info->className.value_or(QString());
        if (cls == QLatin1String("puppet_missing")) throw platform::Error(QStringLiteral("No rig class ") + cls);
        // Returning without a report leaves the load waiting until reportNow() is called or the
        // safety timer ends it.
        if (cls == QLatin1String("puppet_silent")) return;
        FakePuppet::loadPuppet();
    }
    void reportNow()
    {
        // The event is sent during the call, so a test can check its effects on the next line.
        Code::VLEvent e(Code::VLEvent::LOAD_COMPLETE);
        dispatchEvent(e);
    }

    std::shared_ptr<Code::InfoPuppet> infoPuppet() const override { return info; }
    std::vector<double> GetPuppetPosition() const override { return pose; }
    void SetPuppetPosition(const std::vector<double>& p) override
    {
        pose = p;
        ++poseSets;
    }
    std::vector<VarianteCorrente> variantiCorrenti() const override { return varianti; }
    bool setVarianteByName(const QString& name, int cur) override
    {
        // Just the name asked for is lowered, so the names kept in varianti must be lower case
        // already. False tells the caller that the puppet has no such group; nothing is added.
        for (auto& v : varianti)
            if (v.nome == name.toLower()) return v.corrente = cur, true;
        return false;
    }
    QImage facciaMostrata() const override { return face; }

    std::shared_ptr<Code::InfoPuppet> info;
    bool mirrored = false;
    std::vector<double> pose;
    int poseSets = 0;
    std::vector<VarianteCorrente> varianti;
    QImage face;
};

// A balloon that writes and reads its fields as the balloon item does.
class StateBalloon : public FakeBalloon, public Code::IBalloonFileState {
public:
    explicit StateBalloon(QRgb colour = 0x3366FF, QRectF rect = QRectF(-30, -20, 60, 40)) : FakeBalloon(colour, rect) {}
    void SaveToXML(Code::XmlElement& x) const override
    {
        x.setAttribute(QStringLiteral("tipoBallon"), QString::number(tipo));
        x.setAttribute(QStringLiteral("sizeText"), QString::number(sizeText));
        x.setAttribute(QStringLiteral("origPointX"), platform::EcmaNumber::toString(orig.x()));
        x.setAttribute(QStringLiteral("origPointY"), platform::EcmaNumber::toString(orig.y()));
        x.appendChild(QStringLiteral("testo")).setText(testo);
    }
    void LoadFromXML(const QDomElement& x) override
    {
        testo = x.firstChildElement(QStringLiteral("testo")).text();
        tipo = x.attribute(QStringLiteral("tipoBallon")).toInt();
        // toInt gives 0 for a missing or unreadable attribute, and the lower bound turns that into
        // 1.
        sizeText = std::max(x.attribute(QStringLiteral("sizeText")).toInt(), 1);
        orig = {platform::EcmaNumber::toNumber(x.attribute(QStringLiteral("origPointX"))),
                platform::EcmaNumber::toNumber(x.attribute(QStringLiteral("origPointY")))};
    }
    void aggiorna() override { ++layouts; }

    int sizeText = 1;
    QPointF orig;
    QString testo;
    int layouts = 0;
};

class ScenaFileTestEnv : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        startOn(QSize(1536, 2048));  // density 320: 1152 x 1536 units
    }
    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT, so a commit step that a test did not get to
        // put back does not reach the next test.
        testsupport::resetFileCommitStep();
        scena.reset();
        CoreTestEnv::TearDown();
    }

    // (Re)starts Core on a stage of `pixels` (factor 0.75) with an empty
    // catalogue and makes a fresh scene; storage stays.
    void startOn(QSize pixels)
    {
        // The scene goes first, as it was made under the Core that is dropped next. The stage must
        // have its new size before startCore(), and the scene is made last, when Core is running.
        scena.reset();
        core.reset();
        testsupport::resetCoreRunState();
        host.resize(pixels);
        Code::StartupHooks hooks;
        hooks.startLibreria = [] { return std::make_shared<Code::Libreria>(); };
        startCore(hooks);
        scena = std::make_shared<Code::Scena>();
        scena->setObjectFactory(Components::ObjectCtrl::factory());
        // The list shares ownership with the scene, so a puppet can still be inspected, or told to
        // report, after the scene has removed it.
        scena->setPuppetFactory([this](const std::shared_ptr<Code::InfoPuppet>& info) {
            auto p = std::make_shared<StatePuppet>(info);
            madePuppets.push_back(p);
            return p;
        });
        scena->setBalloonFactory([this] {
            auto b = std::make_shared<StateBalloon>();
            madeBalloons.push_back(b);
            return b;
        });
        // Index 0 is then the first puppet of the new scene. load() does not clear these lists:
        // after two loads on one scene the earlier puppets still come first.
        madePuppets.clear();
        madeBalloons.clear();
    }

    static std::shared_ptr<Code::InfoPuppet> builtInPuppet(const QString& nome)
    {
        auto info = std::make_shared<Code::InfoPuppet>();
        info->nome = nome;
        info->categoria = QStringLiteral("Base");
        info->fileMiniatura = QStringLiteral("assets/puppets/") + nome + QStringLiteral("_icon.png");
        info->className = QStringLiteral("puppet_") + nome;
        return info;
    }

    static QString storage(const QString& relative) { return platform::AppPaths::inStorage(relative); }
    static QByteArray readFile(const QString& path)
    {
        // A file that cannot be opened reads as empty bytes, the same as an empty file, so check
        // existence separately where the difference matters.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray fixture(const QString& name)
    {
        return readFile(QStringLiteral(VORLANI_TEST_DATA_DIR "/scenefile/") + name);
    }
    // Puts a fixture into storage "scene" under `guid` + ".xml".
    static void installFixture(const QString& name, const QString& guid)
    {
        writeFile(storage(QStringLiteral("scene/") + guid + QStringLiteral(".xml")), fixture(name));
    }
    // The path follows the current GUID: after createNewGuid(), or a save that changes the GUID,
    // this reads the new file.
    QByteArray savedFile() const { return readFile(storage(QStringLiteral("scene/") + scena->Guid() + ".xml")); }

    // Loads and counts the completions.
    void load(const QString& name)
    {
        // Zeroed before the load, because a load with nothing pending completes inside
        // LoadFromFile.
        completions = 0;
        scena->NewScena();
        scena->LoadFromFile(name, [this] { ++completions; });
    }

    static inline const QString kGuid = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");

    std::shared_ptr<Code::Scena> scena;
    std::vector<std::shared_ptr<StatePuppet>> madePuppets;
    std::vector<std::shared_ptr<StateBalloon>> madeBalloons;
    int completions = 0;
};
