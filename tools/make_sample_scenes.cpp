// Makes the eight sample scenes the app ships (assets/scene) through the
// app's own code: Core on a 1536 x 2048 pixel portrait stage at density 320
// (1152 x 1536 units), the scene's SetBackground, AddPuppet, AddObject and
// AddBallon, poses driven through each puppet's rig, and the scene's own
// SaveToFile under each sample's fixed GUID. The designs are data in
// tools/sample_scenes/SampleDesigns.h.
//
//   make_sample_scenes [--out DIR] [--preview DIR]
//
// DIR defaults to the app's assets/scene. --preview also writes each scene
// at full size as DIR/<guid>.png to look at. Rerunning reproduces the files.
//
// The thumbnail shows the English texts, the file keeps the placeholders
// that the installer fills in the user's language.
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Code/LibreriaListing.h"
#include "Code/SampleScenePlaceholders.h"
#include "Code/Scena.h"
#include "Code/SceneDigest.h"
#include "Components/AppStartup.h"
#include "support/FixedScreenHost.h"
#include "Components/BalloonCtrl.h"
#include "Components/ObjectCtrl.h"
#include "Components/PuppetCtrl.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"
#include "tools/ToolArgs.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/ik/JointMover.h"
#include "rigs/PuppetClip.h"
#include "rigs/PuppetPicture.h"
#include "rigs/RigCatalogue.h"
#include "Components/BalloonCtrl.h"
#include "tools/sample_scenes/SampleDesigns.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtMath>
#include <cmath>
#include <functional>
#include <map>

namespace {

using platform::ik::Joint;
using samples::Anchor;

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// Runs frames until `done` holds: loads arrive on later frames, and the
// catalogue's folder listings report from worker threads through posted events.
bool runUntil(const std::function<bool()>& done, int maxFrames = 600)
{
    for (int i = 0; i < maxFrames && !done(); ++i) {
        Code::FolderLister::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        platform::Runtime::instance().advanceFrames(1);
    }
    return done();
}

[[noreturn]] void fail(const QString& why)
{
    throw platform::Error(why, QStringLiteral("make_sample_scenes"));
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read ") + path);
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) fail(QStringLiteral("cannot write ") + path);
}

// The custom puppet's face: the desktop test photo's face cut out along an
// oval with a soft rim, at the size the custom-puppet editor cuts faces.
QImage cutOutFace()
{
    const QImage photo(platform::AppPaths::inAppDir(QStringLiteral("assets/fototest.jpg")));
    if (photo.isNull()) fail(QStringLiteral("assets/fototest.jpg cannot be read"));
    // The face with its hair, in the photo's 1200 x 1600 pixels.
    const QRectF face(210, 230, 780, 930);
    const int h = Code::Core::GetHeadSize();
    const int w = qRound(h * face.width() / face.height());
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath oval;
    oval.addEllipse(QRectF(1, 1, w - 2, h - 2));
    p.setClipPath(oval);
    p.drawImage(QRectF(0, 0, w, h), photo, face);
    p.end();
    return out.convertToFormat(QImage::Format_ARGB32);
}

// Joints of one puppet by their role, with sides as the finished scene shows them.
struct PuppetJoints {
    Joint* neck = nullptr;
    Joint* headHandle = nullptr;
    Joint* hand[2] = {nullptr, nullptr};  // screen left, screen right
    Joint* foot[2] = {nullptr, nullptr};
};

PuppetJoints jointsOf(platform::ik::Rig& rig, const QString& className, bool mirrored)
{
    const rigs::RigData& data = rigs::RigCatalogue::builtIn().require(className);
    PuppetJoints j;
    j.neck = rig.joint(QStringLiteral("testa"));
    std::vector<Joint*> hands, feet;
    for (std::size_t i = 0; i < data.definition.joints.size(); ++i) {
        Joint* joint = rig.joint(data.definition.joints[i].part);
        const QString& kind = data.info[i].kind;
        if (!joint) continue;
        if (kind == QLatin1String("headHandle")) j.headHandle = joint;
        else if (kind == QLatin1String("handHandle") || kind == QLatin1String("forearmHandle")) hands.push_back(joint);
        else if (kind == QLatin1String("footHandle")) feet.push_back(joint);
    }
    // Sides by where the rest pose draws them; mirroring swaps them.
    const auto sort = [&](std::vector<Joint*>& v, Joint* (&out)[2]) {
        if (v.size() != 2) return;
        const bool firstLeft = (v[0]->x() < v[1]->x()) != mirrored;
        out[0] = firstLeft ? v[0] : v[1];
        out[1] = firstLeft ? v[1] : v[0];
    };
    sort(hands, j.hand);
    sort(feet, j.foot);
    return j;
}

// Drives a limb's handle through the rig's mover, as a finger would.
void aimLimb(platform::ik::Rig& rig, Joint* handle, const samples::Aim& aim, bool mirrored)
{
    if (!handle || aim.reach <= 0) return;
    double length = 0;
    Joint* top = rigs::limbTop(*handle, length);
    if (!top || length <= 0) return;
    const double dx = mirrored ? -aim.dx : aim.dx;
    const double n = std::hypot(dx, aim.dy);
    platform::ik::JointMover(rig, *handle).moveTo(top->position() + QPointF(dx / n, aim.dy / n) * length * aim.reach);
}

void tiltHead(platform::ik::Rig& rig, const PuppetJoints& j, double degrees, bool mirrored)
{
    if (!j.neck || !j.headHandle || degrees == 0) return;
    const double a = qDegreesToRadians(mirrored ? -degrees : degrees);
    const QPointF d = j.headHandle->position() - j.neck->position();
    platform::ik::JointMover(rig, *j.headHandle)
        .moveTo(j.neck->position() +
                QPointF(d.x() * std::cos(a) - d.y() * std::sin(a), d.x() * std::sin(a) + d.y() * std::cos(a)));
}

class SampleMaker {
public:
    SampleMaker(Code::Scena& scena, Code::Libreria& lib) : scena_(scena), lib_(lib) {}

    void compose(const samples::SceneDesign& design)
    {
        startScene(QString::fromLatin1(design.guid));
        setBackground(QString::fromUtf8(design.background));
        puppets_.clear();
        for (const samples::PuppetDesign& p : design.puppets) addPuppet(p);
        for (const samples::ObjectDesign& o : design.objects) addObject(o);
        balloons_.clear();
        for (const samples::BalloonDesign& b : design.balloons) addBalloon(b);
        scena_.setSelezione(nullptr);  // the layers take every item
    }

    // Sets each balloon's text: the English preview or the shipped text.
    void setBalloonTexts(bool preview)
    {
        for (const auto& [balloon, text] : balloons_) {
            balloon->testo = preview ? previewText(text) : text;
            if (preview) balloon->aggiorna();
        }
    }

    QImage faceForCustomPuppet;

private:
    // The scene takes the sample's GUID the way it takes any saved scene's:
    // by loading a file of that GUID (here an empty one).
    void startScene(const QString& guid)
    {
        writeBytes(platform::AppPaths::inStorage(QStringLiteral("scene/") + guid + QStringLiteral(".xml")),
                   QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><scena guid=\"%1\">"
                                  "<layout landscape=\"false\" screenwidth=\"1152\" screenheight=\"1536\"/>"
                                  "<background/></scena>")
                       .arg(guid)
                       .toUtf8());
        bool loaded = false;
        scena_.NewScena();
        scena_.LoadFromFile(guid, [&loaded] { loaded = true; });
        if (!runUntil([&] { return loaded; }) || scena_.Guid() != guid)
            fail(QStringLiteral("the scene did not take the GUID ") + guid);
    }

    void setBackground(const QString& name)
    {
        std::shared_ptr<Code::InfoBackground> record = lib_.getInfoBackgroundFromName(name);
        if (!record) fail(QStringLiteral("no built-in background ") + name);
        bool ready = false;
        scena_.SetBackground(record, [&ready] { ready = true; });
        if (!runUntil([&] { return ready; }) || !scena_.backgroundPicture())
            fail(QStringLiteral("the background did not load: ") + name);
    }

    std::shared_ptr<Code::InfoPuppet> puppetRecord(const samples::PuppetDesign& design) const
    {
        const QString className = QString::fromLatin1(design.className);
        if (design.customFace) {
            // A custom puppet as the custom-puppet editor saves it.
            auto record = std::make_shared<Code::InfoPuppet>();
            record->setCustom(true);
            record->guid = QString::fromLatin1(samples::kCustomPuppetGuid);
            record->time = samples::kCustomPuppetTime;
            record->className = className;
            record->fileMiniatura = record->guid + QStringLiteral("_icon.png");
            record->TestaFile = record->guid + QStringLiteral("_head.png");
            if (!faceForCustomPuppet.save(platform::AppPaths::inStorage(QStringLiteral("puppets/") + record->TestaFile)))
                fail(QStringLiteral("cannot write the custom puppet's face"));
            return record;
        }
        for (const auto& record : lib_.puppets)
            if (record && !record->custom() && record->className == className) return record;
        fail(QStringLiteral("no built-in puppet ") + className);
    }

    void addPuppet(const samples::PuppetDesign& design)
    {
        QDir().mkpath(platform::AppPaths::inStorage(QStringLiteral("puppets")));
        std::shared_ptr<Code::IPuppetScena> added = scena_.AddPuppet(puppetRecord(design));
        auto puppet = std::dynamic_pointer_cast<Components::PuppetCtrl>(added);
        if (!puppet || !runUntil([&] { return puppet->visible(); }) || !puppet->arm())
            fail(QStringLiteral("the puppet did not load: ") + QString::fromLatin1(design.className));

        for (const auto& [group, cur] : design.variants)
            if (!puppet->setVarianteByName(QString::fromLatin1(group), cur))
                err() << "note: " << design.className << " shows no variant group " << group << "\n";

        platform::ik::Rig& rig = *puppet->arm();
        const PuppetJoints j = jointsOf(rig, QString::fromLatin1(design.className), design.mirrored);
        aimLimb(rig, j.hand[0], design.handLeft, design.mirrored);
        aimLimb(rig, j.hand[1], design.handRight, design.mirrored);
        aimLimb(rig, j.foot[0], design.footLeft, design.mirrored);
        aimLimb(rig, j.foot[1], design.footRight, design.mirrored);
        tiltHead(rig, j, design.headTilt, design.mirrored);
        puppet->setRiflettiOrizzontale(design.mirrored);

        // Size and place by what is drawn: the posed puppet's bounds.
        puppet->setScale(1);
        QRectF b = puppet->getBounds(&scena_);
        if (b.height() <= 0) fail(QStringLiteral("the puppet draws nothing: ") + QString::fromLatin1(design.className));
        puppet->setScale(design.height / b.height());
        b = puppet->getBounds(&scena_);
        puppet->setPosition(puppet->x() + design.x - b.center().x(), puppet->y() + design.feetY - b.bottom());
        puppets_.push_back({puppet, j});
    }

    QPointF anchorPoint(Anchor anchor, int index) const
    {
        if (anchor == Anchor::Scene) return {};
        if (index < 0 || index >= int(puppets_.size())) fail(QStringLiteral("an anchor names no puppet"));
        const auto& [puppet, j] = puppets_[index];
        const auto inScene = [&](const Joint* joint) {
            if (!joint) fail(QStringLiteral("an anchor names a joint the puppet lacks"));
            return puppet->rigClip()->mapTo(&scena_, joint->position());
        };
        switch (anchor) {
        case Anchor::Face: return (inScene(j.neck) + inScene(j.headHandle)) / 2;
        case Anchor::HeadTop: return inScene(j.headHandle);
        case Anchor::HandLeft: return inScene(j.hand[0]);
        case Anchor::HandRight: return inScene(j.hand[1]);
        case Anchor::Scene: break;
        }
        return {};
    }

    void addObject(const samples::ObjectDesign& design)
    {
        const QString file = QStringLiteral("assets/objects/") + QString::fromLatin1(design.clip) + QStringLiteral(".svg");
        std::shared_ptr<Code::InfoOggetto> record;
        for (const auto& r : lib_.oggetti)
            if (r && r->file == file) record = r;
        if (!record) fail(QStringLiteral("no object ") + file);
        auto object = std::dynamic_pointer_cast<Components::ObjectCtrl>(scena_.AddObject(record));
        if (!object || !runUntil([&] { return object->oggettoControllato() != nullptr; }))
            fail(QStringLiteral("the object did not load: ") + file);
        object->setScale(1);
        const QRectF b = object->getBounds(object.get());
        object->setScale(design.size / std::max(b.width(), b.height()));
        object->setRotation(design.rotation);
        object->setRiflettiOrizzontale(design.mirrored);
        const QPointF at = anchorPoint(design.anchor, design.puppet) + QPointF(design.x, design.y);
        object->setPosition(at.x(), at.y());
    }

    void addBalloon(const samples::BalloonDesign& design)
    {
        auto balloon = std::dynamic_pointer_cast<Components::BalloonCtrl>(scena_.AddBallon());
        if (!balloon) fail(QStringLiteral("no balloon"));
        scena_.EditObjectEnd();  // a new balloon opens its text for typing
        balloon->tipoBallon = design.tipo;
        balloon->sizeText = design.sizeText;
        balloon->testo = previewText(QString::fromUtf8(design.text));
        balloon->setPosition(design.x, design.y);
        balloon->aggiorna();

        // The tail stops just short of the speaker's face.
        const QPointF face = anchorPoint(Anchor::Face, design.speaker);
        const QPointF top = anchorPoint(Anchor::HeadTop, design.speaker);
        const QPointF away = QPointF(design.x, design.y) - face;
        const double gap = std::hypot(top.x() - face.x(), top.y() - face.y()) * 0.9;
        const double length = std::hypot(away.x(), away.y());
        const QPointF tip = length > gap ? face + away * (gap / length) : face;
        balloon->setPuntoOrigine((tip - QPointF(balloon->x(), balloon->y())) / balloon->scaleX());
        balloon->aggiorna();
        balloons_.push_back({balloon, QString::fromUtf8(design.text)});
    }

    // A placeholder's English text in capitals, as the installer would fill it.
    static QString previewText(const QString& text)
    {
        static const std::vector<Code::SampleScenePlaceholders::Filled> filled =
            Code::SampleScenePlaceholders::currentTexts();
        for (const auto& f : filled)
            if (f.placeholder == text) return f.text;
        return text;
    }

    Code::Scena& scena_;
    Code::Libreria& lib_;
    std::vector<std::pair<std::shared_ptr<Components::PuppetCtrl>, PuppetJoints>> puppets_;
    std::vector<std::pair<std::shared_ptr<Components::BalloonCtrl>, QString>> balloons_;
};

QString argValue(const QStringList& args, const QString& name, const QString& fallback)
{
    const int i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args.at(i + 1) : fallback;
}

void copyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    const QStringList files = QDir(from).entryList(QDir::Files, QDir::Name);
    if (files.isEmpty()) return;  // a sample without custom pictures ships no folder
    for (const QString& f : files) writeBytes(to + QLatin1Char('/') + f, readBytes(from + QLatin1Char('/') + f));
}

int run(const QStringList& args)
{
    const QString outDir = argValue(args, QStringLiteral("--out"), platform::AppPaths::inAppDir(QStringLiteral("assets/scene")));
    const QString previewDir = argValue(args, QStringLiteral("--preview"), QString());
    QTemporaryDir storage;
    if (!storage.isValid()) fail(QStringLiteral("no temporary folder"));
    tools::englishComputerStoringIn(storage.path());

    // The app's own start-up, without the installer (it would install the
    // old samples) and without the desktop icons.
    Components::AppStartupOptions options;
    options.installSampleScenes = false;
    options.desktopIcons = false;
    const Code::StartupHooks hooks = Components::AppStartup::hooks(options);
    Code::FixedScreenHost host;
    Code::Core core(host, hooks);
    auto lib = [] { return Code::Core::libreria(); };
    if (!runUntil([&] { return Code::Core::scenaCorrente() && lib() && lib()->Ready(); }))
        fail(QStringLiteral("the app did not start"));
    if (!QN::ML::IsXMLLoaded()) fail(QStringLiteral("the message catalogue did not load"));
    Code::Scena& scena = *Code::Core::scenaCorrente();

    SampleMaker maker(scena, *lib());
    maker.faceForCustomPuppet = cutOutFace();
    const QString sceneDir = platform::AppPaths::inStorage(QStringLiteral("scene"));
    QDir().mkpath(outDir);
    for (const samples::SceneDesign& design : samples::sampleDesigns()) {
        const QString guid = QString::fromLatin1(design.guid);
        maker.compose(design);
        // First the thumbnail with the texts shown, then the file with the
        // placeholders (a balloon's file fields do not depend on its layout).
        maker.setBalloonTexts(true);
        scena.SaveToFile();
        const QByteArray thumbnail = readBytes(sceneDir + QLatin1Char('/') + guid + QStringLiteral("_icon.jpg"));
        if (!previewDir.isEmpty()) {
            platform::PixelBufferPtr shot = scena.getSnapShot();
            if (shot) shot->toImage().save(QDir(previewDir).filePath(guid + QStringLiteral(".png")));
        }
        maker.setBalloonTexts(false);
        scena.SaveToFile();
        const QByteArray file = readBytes(sceneDir + QLatin1Char('/') + guid + QStringLiteral(".xml"));
        writeBytes(QDir(outDir).filePath(guid + QStringLiteral(".xml")), file);
        // The thumbnail belongs to the shipped file, whose digest it repeats.
        QDomDocument shippedFile;
        shippedFile.setContent(file);
        writeBytes(QDir(outDir).filePath(guid + QStringLiteral("_icon.jpg")),
                   Code::SceneDigest::stamp(thumbnail, Code::SceneDigest::ofSceneRoot(shippedFile.documentElement())));
        copyFolder(sceneDir + QLatin1Char('/') + guid, QDir(outDir).filePath(guid));
        QTextStream(stdout) << "wrote " << guid << " (" << design.background << ")\n";
    }
    scena.NewScena();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Components::AppStartup::prepareProcess(app.arguments());
    platform::setDiagnosticSink([](const QString& message) { err() << message << "\n"; });
    // The samples are made from, and written into, the source tree.
    platform::AppPaths::setAppDir(QStringLiteral(VORLANI_SOURCE_DIR));
    int errors = 0;
    QN::QNLog::setOutputSink([&errors](const QString& line) {
        if (line.contains(QLatin1String("Error")) || line.contains(QLatin1String("Exception"))) ++errors;
        err() << line << "\n";
    });
    try {
        const int rc = run(app.arguments());
        if (errors) err() << errors << " error log entries\n";
        return errors ? 1 : rc;
    } catch (const platform::Error& e) {
        err() << "make_sample_scenes: " << e.message() << "\n";
        return 1;
    }
}
