// Loading a scene file: the build, the reports of the background and of each
// puppet, the safety timer and the completion (once per load).
#include "Code/Core.h"
#include "Code/GuidForm.h"
#include "Code/IPuppetState.h"
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Scena.h"
#include "Code/ScenaFileBalloon.h"
#include "Code/ScenaFilePaths.h"
#include "Code/VLEvent.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/EcmaNumber.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <cmath>
#include <exception>

namespace Code {

namespace F = ScenaFileFormat;

namespace {

const QString kGroup = QStringLiteral("ScenaFile");
constexpr double kSafetyTimerMs = 1000;

// Each failure throws with the path in its text, so LoadFromFile needs a single catch for an
// unreadable file, broken XML and a foreign root.
QDomDocument parse(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()), kGroup);
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    // The bytes are decoded as UTF-8 before parsing, so an encoding named in the XML declaration
    // has no effect.
    if (!doc.setContent(QString::fromUtf8(file.readAll()), &message, &line, &column))
        throw platform::Error(QStringLiteral("%1 is not well-formed XML (line %2, column %3: %4)")
                                  .arg(path)
                                  .arg(line)
                                  .arg(column)
                                  .arg(message),
                              kGroup);
    if (doc.documentElement().tagName() != F::SCENA)
        throw platform::Error(QStringLiteral("%1 is no scene file: its root is not \"scena\"").arg(path), kGroup);
    return doc;
}

// The pose list of a `puppetstate` text. It ends before the first entry that
// is not a finite number, so no joint is ever driven to a non-finite point.
std::vector<double> poseList(const QString& text)
{
    std::vector<double> pose;
    const QStringList pieces = text.split(QLatin1Char(','));
    pose.reserve(pieces.size());
    for (const QString& piece : pieces) {
        // An empty piece reads as 0 and keeps its place: "1,,3" gives 1, 0, 3, while "1,x,3" gives
        // just 1.
        const double v = platform::EcmaNumber::toNumber(piece);
        if (!std::isfinite(v)) {
            QN::QNLog::Log(QStringLiteral("Scene file: pose list cut at \"%1\", not a number").arg(piece),
                           QN::QNLog::ALARM, kGroup);
            break;
        }
        pose.push_back(v);
    }
    return pose;
}

}  // namespace

// Builds the scene within this call, but completion may come later: puppets report by event, and
// the load ends when the last report is in or the safety timer fires. The callback is run on a
// missing or broken file too, so it is no sign of success.
void Scena::LoadFromFile(const QString& filename, std::function<void()> callBack)
{
    platform::Runtime& rt = platform::Runtime::instance();
    loadCompleteCallBack = std::move(callBack);
    // A timer left from the previous load would otherwise fire into this one and complete it too
    // soon.
    if (timerLoadingEnd) rt.clearTimer(timerLoadingEnd);
    timerLoadingEnd = 0;
    ScenaLoading = true;
    // Reports carry the number of the load that started them, which lets elementReported tell a
    // puppet of an earlier load from one of this load.
    const int loadId = ++loadId_;
    loadPending_ = true;
    // While this is false a report only lowers the counter. The background reports before any item
    // is counted, so the counter touches 0 in mid-build and would otherwise end the load there.
    buildEnded_ = false;
    loadingElements = 0;

    const QString path = ScenaFilePaths::resolveLoadPath(filename);
    // This exit comes before LoadState, so the scene already shown stays as it is.
    if (!QFile::exists(path)) {
        QN::QNLog::Log(QStringLiteral("No scene file %1: nothing loaded").arg(path), QN::QNLog::ALARM, kGroup);
        buildEnded_ = true;
        LoadComplete();
        return;
    }
    try {
        const QDomDocument doc = parse(path);
        // Parsing comes first because LoadState begins by emptying the scene: a malformed file
        // leaves the old items in place, while an exception inside LoadState leaves those built so
        // far.
        LoadState(doc.documentElement(), loadId);
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
        loadStoppedEarly_ = true;  // the next save must not replace that file
        buildEnded_ = true;
        LoadComplete();
        return;
    }
    buildEnded_ = true;
    // The background has reported by now, so what is still counted are puppets. With two puppets
    // waiting the counter is 2 and the timer starts; with objects and balloons alone it is 0 and
    // the load completes before this function returns.
    if (loadingElements > 0)
        timerLoadingEnd = rt.setTimeout([this] { timerLoadingEndHandler(); }, kSafetyTimerMs, lifetime_.weak());
    else
        LoadComplete();
}

// Empties the scene, then reads identity, saved screen size, background and items in that order,
// since the later steps use the results of the earlier ones. It catches nothing: an exception from
// an item goes up to LoadFromFile and the elements after it are not built.
void Scena::LoadState(const QDomElement& root, int loadId)
{
    SetBackground(nullptr);
    clearItems();
    setSelezione(nullptr);
    AggiornaLayer();
    loadStoppedEarly_ = false;

    _guid = root.attribute(QStringLiteral("guid"));
    // The guid becomes a folder name below, so text of another form must not get that far. Once
    // cleared, Guid() makes a new one when it is first asked for.
    if (!_guid.isEmpty() && !isGuid(_guid)) {
        QN::QNLog::Log(QStringLiteral("Scene file: guid \"%1\" is not a GUID; the scene gets a new one").arg(_guid),
                       QN::QNLog::ALARM, kGroup);
        _guid.clear();
    }

    const QDomElement layout = F::child(root, F::LAYOUT);
    // Without a layout element both sizes are empty, and the scene is read as made on the current
    // screen.
    const F::Rescale rescale =
        F::Rescale::from(F::wholeNumber(layout, QStringLiteral("screenwidth")),
                         F::wholeNumber(layout, QStringLiteral("screenheight")), Core::ScreenWidth(),
                         Core::ScreenHeight());

    // Before the background and the items: their custom pictures are looked
    // up in the scene folder first.
    if (!_guid.isEmpty()) {
        const QString folder = ScenaFilePaths::sceneDir() + QLatin1Char('/') + _guid;
        if (QDir(folder).exists()) DirectoryScena = folder;
    }

    loadBackground(F::child(root, F::BACKGROUND), rescale, loadId);
    // Items are built in document order.
    for (QDomElement e = root.firstChildElement(F::OBJECT); !e.isNull(); e = e.nextSiblingElement(F::OBJECT))
        loadItem(e, rescale, loadId);
}

void Scena::loadBackground(const QDomElement& element, const F::Rescale& rescale, int loadId)
{
    // Counted even when there is no background element, because loadBackgroundComplete below takes
    // one off in either case.
    ++loadingElements;
    std::shared_ptr<InfoBackground> info;
    if (!element.isNull()) {
        info = std::make_shared<InfoBackground>();
        info->LoadFromXML(element);
        if (info->custom && !info->file.isEmpty() && !platform::AppPaths::isPlainFileName(info->file)) {
            QN::QNLog::Log(QStringLiteral("Scene file: background picture \"%1\" is not a plain file name; "
                                          "its colour is shown")
                               .arg(info->file),
                           QN::QNLog::ALARM, kGroup);
            // With the name gone the record counts as a colour, and the framing further down is
            // skipped as well.
            info->file.clear();
        }
    }

    // Background seam: once the background item takes a completion callback,
    // this becomes SetBackground(info, [..] { loadBackgroundComplete(loadId); }).
    // Until then a record (a colour) is in place when SetBackground returns.
    SetBackground(info);
    loadBackgroundComplete(loadId);

    if (info && !info->file.isEmpty()) {
        const double xperc = F::finiteNumber(element, QStringLiteral("xperc"), 0, QStringLiteral("the background"));
        const double yperc = F::finiteNumber(element, QStringLiteral("yperc"), 0, QStringLiteral("the background"));
        const double scale = F::finiteNumber(element, QStringLiteral("scale"), 1, QStringLiteral("the background"));
        // Unlike items, the background takes its fractions directly from the current screen. Saved
        // on 1000 by 500 and loaded on 2000 by 1500, xperc 0.5 gives x = 1000, and scale 1.5
        // becomes 1.5 * 3 = 4.5.
        background_->setPosition(xperc * rescale.screenW, yperc * rescale.screenH);
        background_->setScale(scale * rescale.kCover());
    }
}

// Makes one item and places it. A known type that lacks its info element or cannot be made throws
// and so ends the build; an unknown type is logged and skipped. Only puppets are counted and
// waited for.
void Scena::loadItem(const QDomElement& e, const F::Rescale& rescale, int loadId)
{
    const QString type = e.attribute(QStringLiteral("type"));
    const QString what = QStringLiteral("an item");
    const QPointF at = rescale.itemPosition(F::finiteNumber(e, QStringLiteral("xperc"), 0, what),
                                            F::finiteNumber(e, QStringLiteral("yperc"), 0, what));
    const double scale = F::finiteNumber(e, QStringLiteral("scale"), 1, what) * rescale.k();
    const double rotation = F::finiteNumber(e, QStringLiteral("rotation"), 0, what);
    const bool mirrored = e.attribute(QStringLiteral("riflettiorizz")) == QLatin1String("true");
    // Holds just what the three types share; rotation and mirroring are set in the puppet and
    // object branches.
    auto place = [&](platform::DisplayObject& node) {
        node.setPosition(at.x(), at.y());
        node.setScale(scale);
    };

    if (type == F::TYPE_PUPPET) {
        const QDomElement infoElement = F::child(e, F::INFOPUPPET);
        if (infoElement.isNull()) throw platform::Error(QStringLiteral("A puppet element without infopuppet"), kGroup);
        auto info = std::make_shared<InfoPuppet>();
        info->LoadFromXML(infoElement);
        const std::shared_ptr<IPuppetScena> puppet = AddPuppet(info);  // an unknown rig class throws
        const auto node = std::dynamic_pointer_cast<platform::DisplayObject>(puppet);
        if (!node) throw platform::Error(QStringLiteral("A puppet of the scene file could not be made"), kGroup);
        place(*node);
        node->setRotation(rotation);
        puppet->setRiflettiOrizzontale(mirrored);
        // The pose and variants are applied only once the puppet has loaded, so its element is
        // kept. QDomElement is a counted handle and stays readable after the document in
        // LoadFromFile is gone.
        pendingPuppets_.push_back({node, e});
        // Counted before the listener is added, so a report cannot arrive ahead of its count.
        ++loadingElements;
        // The listener needs its own id to remove itself, but the id is known only once
        // addEventListener returns; the shared holder is filled in afterwards.
        auto id = std::make_shared<platform::ListenerId>();
        // A strong pointer here would let the node own itself through its own listener and never
        // be freed.
        std::weak_ptr<platform::DisplayObject> weakNode = node;
        *id = node->addEventListener(
            VLEvent::LOAD_COMPLETE,
            [this, id, weakNode, loadId](platform::Event&) {
                const auto loaded = weakNode.lock();
                if (!loaded) return;
                loaded->removeEventListener(VLEvent::LOAD_COMPLETE, *id);
                loadScenaPuppetComplete(loaded, loadId);
            },
            0, lifetime_.weak());
    } else if (type == F::TYPE_OBJECT) {
        const QDomElement infoElement = F::child(e, F::INFOOBJECT);
        if (infoElement.isNull()) throw platform::Error(QStringLiteral("An object element without infoobject"), kGroup);
        auto info = std::make_shared<InfoOggetto>();
        info->LoadFromXML(infoElement);
        const auto node = AddObject(info);
        if (!node) throw platform::Error(QStringLiteral("An object of the scene file could not be made"), kGroup);
        place(*node);
        node->setRotation(rotation);
        if (IOggettoScena* item = asOggettoScena(node.get())) item->setRiflettiOrizzontale(mirrored);
    } else if (type == F::TYPE_BALLOON) {
        const QDomElement infoElement = F::child(e, F::INFOBALLOON);
        if (infoElement.isNull()) throw platform::Error(QStringLiteral("A balloon element without infoballoon"), kGroup);
        const std::shared_ptr<IBalloonScena> balloon = AddBallon();
        const auto node = std::dynamic_pointer_cast<platform::DisplayObject>(balloon);
        if (!node) throw platform::Error(QStringLiteral("A balloon of the scene file could not be made"), kGroup);
        place(*node);
        auto* state = dynamic_cast<IBalloonFileState*>(balloon.get());
        if (!state) throw platform::Error(QStringLiteral("A balloon item cannot read itself"), kGroup);
        state->LoadFromXML(infoElement);
        // The layout depends on what LoadFromXML has just read, so it comes last.
        state->aggiorna();
    } else {
        QN::QNLog::Log(QStringLiteral("Scene file: object of unknown type \"%1\" skipped").arg(type),
                       QN::QNLog::ALARM, kGroup);
    }
}

// Finishes a puppet once it has loaded: finds its saved element, applies pose and variants, shows
// it and reports. One that loads after the safety timer is still posed and shown; only its report
// is then treated as late.
void Scena::loadScenaPuppetComplete(const std::shared_ptr<platform::DisplayObject>& puppet, int loadId)
{
    QDomElement element;
    for (auto it = pendingPuppets_.begin(); it != pendingPuppets_.end(); ++it) {
        if (it->node.lock() == puppet) {
            element = it->element;
            // Taken off the list, so a second call for the same puppet finds no element and leaves
            // at the check below.
            pendingPuppets_.erase(it);
            break;
        }
    }
    // Leaving without a report is deliberate for a puppet no longer in the container: it has
    // nothing to pose or show.
    if (element.isNull() || puppet->parent() != container_.get()) return;  // gone with its scene

    if (auto* state = dynamic_cast<IPuppetState*>(puppet.get())) {
        const QString pose = F::text(F::child(element, F::PUPPETSTATE));
        // Without a saved pose the puppet keeps the one it was built with.
        if (!pose.isEmpty()) state->SetPuppetPosition(poseList(pose));
        for (QDomElement v = element.firstChildElement(F::VARIANTE); !v.isNull();
             v = v.nextSiblingElement(F::VARIANTE)) {
            const QString name = v.attribute(QStringLiteral("name"));
            const std::optional<int> cur = F::wholeNumber(v, QStringLiteral("cur"));
            if (!cur) {
                QN::QNLog::Log(QStringLiteral("Scene file: variant \"%1\" without a number skipped").arg(name),
                               QN::QNLog::ALARM, kGroup);
            } else if (!state->setVarianteByName(name, *cur)) {
                QN::QNLog::Log(QStringLiteral("Scene file: the puppet has no variant group \"%1\"").arg(name),
                               QN::QNLog::MESSAGE, kGroup);
            }
        }
    } else {
        QN::QNLog::Log(QStringLiteral("A puppet item cannot take its pose from the scene file"), QN::QNLog::ERRORE,
                       kGroup);
    }
    // Also reached when the pose could not be taken, so a puppet is never left hidden for that
    // reason.
    puppet->setVisible(true);
    elementReported(loadId);
}

void Scena::loadBackgroundComplete(int loadId) { elementReported(loadId); }

void Scena::elementReported(int loadId)
{
    if (loadId != loadId_ || !loadPending_) {
        // A late report: the load is over, so only the cached layers catch up.
        platform::Runtime::instance().callLater([this] { AggiornaLayer(); }, lifetime_.weak());
        return;
    }
    // With a background and one puppet: the background goes 1 to 0 while buildEnded_ is false, the
    // puppet raises it to 1, and its later report brings it to 0 and completes the load.
    --loadingElements;
    if (buildEnded_ && loadingElements <= 0) LoadComplete();
}

void Scena::timerLoadingEndHandler()
{
    // This timer has already fired, so its handle is dropped before LoadComplete looks for one to
    // clear.
    timerLoadingEnd = 0;
    QN::QNLog::Log(QStringLiteral("Scene load completed by the safety timer with %1 element(s) pending")
                       .arg(loadingElements),
                   QN::QNLog::ALARM, kGroup);
    loadingElements = 0;
    LoadComplete();
}

// The common end of each load, reached from LoadFromFile, from the last report or from the timer.
// loadPending_ lets the first of them through and turns the others away.
void Scena::LoadComplete()
{
    if (!loadPending_) return;
    // Cleared before the callback runs; from here on elementReported treats reports of this load
    // as late.
    loadPending_ = false;
    if (timerLoadingEnd) platform::Runtime::instance().clearTimer(timerLoadingEnd);
    timerLoadingEnd = 0;
    ScenaLoading = false;
    Modificato = false;
    platform::Runtime::instance().callLater([this] { AggiornaLayer(); }, lifetime_.weak());
    if (loadCompleteCallBack) {
        setSelezione(nullptr);
        // Moved out and the member emptied before the call, so a callback that starts another load
        // can store a new callback without overwriting the one that is running.
        const std::function<void()> callBack = std::move(loadCompleteCallBack);
        loadCompleteCallBack = nullptr;
        // The caller may be a timer or an event listener, so an exception from the callback is
        // logged here and goes no further.
        try {
            callBack();
        } catch (const std::exception& e) {
            QN::QNLog::traceException(e, kGroup);
        }
    }
}

}  // namespace Code
