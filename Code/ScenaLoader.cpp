// Loading a scene file: the build, the reports of the background and of each
// puppet, the safety timer and the completion (once per load).
#include "Code/ScenaLoader.h"

#include "Code/Core.h"
#include "Code/FileLimits.h"
#include "Code/IPuppetState.h"
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/ScenaFileBalloon.h"
#include "Code/ScenaFileFormat.h"
#include "Code/ScenaFilePaths.h"
#include "Code/VLEvent.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/EcmaNumber.h"
#include "platform/files/RegularFile.h"
#include "platform/xml/BoundedXml.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <exception>

namespace Code {

namespace F = ScenaFileFormat;

namespace {

// Turns a scene file into live items in one synchronous build, then waits for the parts that
// finish later. The background and each puppet raise loadingElements and report back through
// elementReported; the load completes when the build has ended and the count is down to zero, or
// when the timer runs out. A puppet's XML element waits in pendingPuppets_ until its rig can take
// the pose. Each load has its own number, so a report from an earlier one cannot complete the
// present one. loadStoppedEarly_ records that the file may hold more than the scene does.
const QString kGroup = QStringLiteral("ScenaFile");
constexpr double kSafetyTimerMs = 1000;

// The scene file, read within its limits. A file that breaks them is
// refused unread (size, not a regular file, too deep) or cut where a limit
// falls (elements, texts); `cut` then says why.
QDomDocument parse(const QString& path, QString& cut)
{
    // Inside the app storage only, whatever the name said ("a/../../x").
    const platform::FileRead read =
        platform::readRegularFile(path, FileLimits::kSceneFileBytes, platform::AppPaths::storageDir());
    // All refusals here are thrown, and LoadFromFile turns them into a load that completes with
    // loadStoppedEarly_ set.
    if (!read.ok()) throw platform::Error(QStringLiteral("Cannot read %1: %2").arg(path, read.error), kGroup);
    platform::XmlDocument doc = platform::readBoundedXml(read.bytes, FileLimits::kSceneXml);
    if (!doc.ok()) throw platform::Error(QStringLiteral("%1 is refused: %2").arg(path, doc.error), kGroup);
    if (doc.dom.documentElement().tagName() != F::SCENA)
        throw platform::Error(QStringLiteral("%1 is no scene file: its root is not \"scena\"").arg(path), kGroup);
    cut = doc.cut;
    return std::move(doc.dom);
}

// The pose list of a `puppetstate` text. It ends before the first entry that
// is not a finite number, so no joint is ever driven to a non-finite point.
// At most kPoseNumbers numbers are read; `cut` tells a longer list.
std::vector<double> poseList(const QString& text, bool& cut)
{
    // "10,20,abc,40" gives 10 and 20: what follows a bad entry is dropped too, because the numbers
    // are taken by position. Only the length limit sets `cut`; a bad entry is logged but does not
    // mark the load as stopped early.
    std::vector<double> pose;
    cut = false;
    for (const QStringView piece : QStringView(text).tokenize(QLatin1Char(','))) {
        // Tested before the next entry is read, so a list of exactly kPoseNumbers entries passes
        // whole.
        if (pose.size() == FileLimits::kPoseNumbers) {
            QN::QNLog::Log(QStringLiteral("Scene file: pose list cut after %1 numbers").arg(FileLimits::kPoseNumbers),
                           QN::QNLog::ALARM, kGroup);
            cut = true;
            break;
        }
        const double v = platform::EcmaNumber::toNumber(piece.toString());
        if (!std::isfinite(v)) {
            QN::QNLog::Log(QStringLiteral("Scene file: pose list cut at \"%1\", not a number").arg(piece),
                           QN::QNLog::ALARM, kGroup);
            break;
        }
        pose.push_back(v);
    }
    return pose;
}

// The GUID a scene file's name gives it, or empty when the name is none.
QString guidOfFileName(const QString& path) { return ScenaFilePaths::guidOfSceneFile(QFileInfo(path).fileName()); }

}  // namespace

ScenaLoader::ScenaLoader(Scene& scene) : scene_(scene) {}

// Drops what belongs to the last loaded file, so that neither its waiting puppets nor its early
// stop carries over to a new scene.
void ScenaLoader::forgetScene()
{
    pendingPuppets_.clear();
    loadStoppedEarly_ = false;
}

// Gives the file's own element for a puppet that has not reported yet, whose live pose is not the
// one in the file. A null element means the item is not waiting. Entries whose node is gone lock
// to null and match nothing.
QDomElement ScenaLoader::pendingElementOf(const platform::DisplayObject& item) const
{
    for (const PendingPuppet& p : pendingPuppets_)
        if (p.node.lock().get() == &item) return p.element;
    return {};
}

void ScenaLoader::LoadFromFile(const QString& filename, std::function<void()> callBack)
{
    platform::Runtime& rt = platform::Runtime::instance();
    // The callback of an earlier load that is still unfinished is replaced here and will not be
    // called.
    loadCompleteCallBack = std::move(callBack);
    // A timer left from the previous load would otherwise complete this one too soon.
    if (timerLoadingEnd) rt.clearTimer(timerLoadingEnd);
    timerLoadingEnd = 0;
    scene_.setLoading(true);
    // With load 4 replaced by load 5, a report still carrying 4 fails the comparison in
    // elementReported and leaves the count of load 5 alone.
    const int loadId = ++loadId_;
    loadPending_ = true;
    // While this is false no report can complete the load. A plain background takes the count from
    // 1 back to 0 before any item is read, which would otherwise look like the end.
    buildEnded_ = false;
    loadingElements = 0;

    const QString path = ScenaFilePaths::resolveLoadPath(filename);
    if (!QFile::exists(path)) {
        // LoadState has not run, so the scene's items stay as they are; the load still completes
        // and the caller gets its callback.
        QN::QNLog::Log(QStringLiteral("No scene file %1: nothing loaded").arg(path), QN::QNLog::ALARM, kGroup);
        buildEnded_ = true;
        LoadComplete();
        return;
    }
    try {
        QString cut;
        const QDomDocument doc = parse(path, cut);
        LoadState(doc.documentElement(), guidOfFileName(path), loadId);
        if (!cut.isEmpty()) {
            // Past the cut the file may hold more: it must not be saved over.
            QN::QNLog::Log(
                QStringLiteral("Scene file %1 cut at a limit: %2; what came before it is loaded").arg(path, cut),
                QN::QNLog::ALARM, kGroup);
            // Set after LoadState, which resets the flag at its start.
            loadStoppedEarly_ = true;
        }
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
        // The exception may come from the middle of the build, with some items already in the
        // scene. They stay, and LoadComplete ends the load without waiting for their reports.
        loadStoppedEarly_ = true;  // the next save must not replace that file
        buildEnded_ = true;
        LoadComplete();
        return;
    }
    buildEnded_ = true;
    // The timer starts after the build, so time spent parsing and creating items does not count
    // against it.
    if (loadingElements > 0)
        timerLoadingEnd = rt.setTimeout([this] { timerLoadingEndHandler(); }, kSafetyTimerMs, lifetime_.weak());
    else LoadComplete();
}

void ScenaLoader::LoadState(const QDomElement& root, const QString& fileGuid, int loadId)
{
    // Reached only after the file was parsed and its root accepted, so a refused file leaves the
    // present scene uncleared.
    scene_.clearForLoad();
    pendingPuppets_.clear();
    loadStoppedEarly_ = false;

    // The file's name is the scene's identity: saving writes back to that
    // file only, whatever the file says inside (else opening A and saving
    // would replace the scene B that A's guid names).
    const QString inner = root.attribute(QStringLiteral("guid"));
    scene_.setGuid(fileGuid);
    if (fileGuid.isEmpty()) {
        QN::QNLog::Log(QStringLiteral("Scene file: its name is not a GUID; the scene gets a new one"), QN::QNLog::ALARM,
                       kGroup);
    } else if (!inner.isEmpty() && inner != fileGuid) {
        QN::QNLog::Log(QStringLiteral("Scene file %1.xml says it is scene \"%2\"; it is loaded as %1, its file name")
                           .arg(fileGuid, inner),
                       QN::QNLog::ALARM, kGroup);
    }

    const QDomElement layout = F::child(root, F::LAYOUT);
    const F::Rescale rescale = F::Rescale::from(F::wholeNumber(layout, QStringLiteral("screenwidth")),
                                                F::wholeNumber(layout, QStringLiteral("screenheight")),
                                                Core::ScreenWidth(), Core::ScreenHeight());

    // Before the background and the items: their custom pictures are looked
    // up in the scene folder first.
    if (!fileGuid.isEmpty()) {
        const QString folder = ScenaFilePaths::sceneDir() + QLatin1Char('/') + fileGuid;
        if (QDir(folder).exists()) scene_.setSceneFolder(folder);
    }

    loadBackground(F::child(root, F::BACKGROUND), rescale, loadId);
    int count = 0;
    // File order is stacking order, since each item is added on top of those before it.
    for (QDomElement e = root.firstChildElement(F::OBJECT); !e.isNull(); e = e.nextSiblingElement(F::OBJECT)) {
        // Every object element counts, also one of unknown type that loadItem skips. The first
        // element past the limit ends the loop.
        if (++count > FileLimits::kSceneItems) {
            QN::QNLog::Log(
                QStringLiteral("Scene file: more than %1 items; the rest is not loaded").arg(FileLimits::kSceneItems),
                QN::QNLog::ALARM, kGroup);
            loadStoppedEarly_ = true;
            break;
        }
        loadItem(e, rescale, loadId);
    }
}

void ScenaLoader::loadBackground(const QDomElement& element, const F::Rescale& rescale, int loadId)
{
    // Counted before SetBackground, because the report may come during that call and must find its
    // own element in the count.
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
            // With the name emptied, the placement below is skipped as well, as it applies to
            // pictures only.
            info->file.clear();
        }
    }

    // The background reports once its picture is in place (at once for a
    // colour or no record, on a later frame for a picture, also when it fails).
    scene_.SetBackground(
        info, [this, loadId] { loadBackgroundComplete(loadId); }, nullptr, false);

    if (info && !info->file.isEmpty()) {
        const double xperc = F::finiteNumber(element, QStringLiteral("xperc"), 0, QStringLiteral("the background"));
        const double yperc = F::finiteNumber(element, QStringLiteral("yperc"), 0, QStringLiteral("the background"));
        const double scale = F::finiteNumber(element, QStringLiteral("scale"), 1, QStringLiteral("the background"));
        // Positions are stored as shares of the screen: xperc 0.25 with a screenW of 800 gives x =
        // 200. The scale uses kCover(), where items use k().
        scene_.background()->setPosition(xperc * rescale.screenW, yperc * rescale.screenH);
        scene_.background()->setScale(scale * rescale.kCover());
    }
}

// Creates one item and applies what the file says of it. A known type with a missing info element,
// or one that cannot be made, throws and ends the whole build, while an unknown type is only
// logged and skipped. Only puppets add to loadingElements; objects and balloons are not waited
// for.
void ScenaLoader::loadItem(const QDomElement& e, const F::Rescale& rescale, int loadId)
{
    const QString type = e.attribute(QStringLiteral("type"));
    const QString what = QStringLiteral("an item");
    const QPointF at = rescale.itemPosition(F::finiteNumber(e, QStringLiteral("xperc"), 0, what),
                                            F::finiteNumber(e, QStringLiteral("yperc"), 0, what));
    const double scale = F::finiteNumber(e, QStringLiteral("scale"), 1, what) * rescale.k();
    const double rotation = F::finiteNumber(e, QStringLiteral("rotation"), 0, what);
    // Only the exact text "true" mirrors the item; a missing attribute or any other text does not.
    const bool mirrored = e.attribute(QStringLiteral("riflettiorizz")) == QLatin1String("true");
    auto place = [&](platform::DisplayObject& node) {
        node.setPosition(at.x(), at.y());
        node.setScale(scale);
    };

    if (type == F::TYPE_PUPPET) {
        const QDomElement infoElement = F::child(e, F::INFOPUPPET);
        if (infoElement.isNull()) throw platform::Error(QStringLiteral("A puppet element without infopuppet"), kGroup);
        auto info = std::make_shared<InfoPuppet>();
        info->LoadFromXML(infoElement);
        const std::shared_ptr<IPuppetScena> puppet = scene_.AddPuppet(info);  // an unknown rig class throws
        const auto node = std::dynamic_pointer_cast<platform::DisplayObject>(puppet);
        if (!node) throw platform::Error(QStringLiteral("A puppet of the scene file could not be made"), kGroup);
        // Position, scale and rotation can be set while the rig still loads; pose and variants
        // have to wait for loadScenaPuppetComplete.
        place(*node);
        node->setRotation(rotation);
        puppet->setRiflettiOrizzontale(mirrored);
        // The entry holds the node weakly, so waiting here does not keep a deleted puppet alive,
        // and keeps the element, which the pose is read from later.
        pendingPuppets_.push_back({node, e});
        ++loadingElements;
        auto id = std::make_shared<platform::ListenerId>();
        std::weak_ptr<platform::DisplayObject> weakNode = node;
        *id = node->addEventListener(
            VLEvent::LOAD_COMPLETE,
            [this, id, weakNode, loadId](platform::Event&) {
                const auto loaded = weakNode.lock();
                if (!loaded) return;
                // One report per puppet: a second one would lower the count for an element that is
                // still pending.
                loaded->removeEventListener(VLEvent::LOAD_COMPLETE, *id);
                loadScenaPuppetComplete(loaded, loadId);
            },
            0, lifetime_.weak());
    } else if (type == F::TYPE_OBJECT) {
        const QDomElement infoElement = F::child(e, F::INFOOBJECT);
        if (infoElement.isNull()) throw platform::Error(QStringLiteral("An object element without infoobject"), kGroup);
        auto info = std::make_shared<InfoOggetto>();
        info->LoadFromXML(infoElement);
        const auto node = scene_.AddObject(info);
        if (!node) throw platform::Error(QStringLiteral("An object of the scene file could not be made"), kGroup);
        place(*node);
        node->setRotation(rotation);
        if (IOggettoScena* item = asOggettoScena(node.get())) item->setRiflettiOrizzontale(mirrored);
    } else if (type == F::TYPE_BALLOON) {
        const QDomElement infoElement = F::child(e, F::INFOBALLOON);
        if (infoElement.isNull())
            throw platform::Error(QStringLiteral("A balloon element without infoballoon"), kGroup);
        const std::shared_ptr<IBalloonScena> balloon = scene_.AddBallon();
        const auto node = std::dynamic_pointer_cast<platform::DisplayObject>(balloon);
        if (!node) throw platform::Error(QStringLiteral("A balloon of the scene file could not be made"), kGroup);
        place(*node);
        // Reading from XML is an interface of its own, apart from IBalloonScena, so it is reached
        // by a cast that may fail.
        auto* state = dynamic_cast<IBalloonFileState*>(balloon.get());
        if (!state) throw platform::Error(QStringLiteral("A balloon item cannot read itself"), kGroup);
        state->LoadFromXML(infoElement);
        // Called after LoadFromXML so that it works on the values just read.
        state->aggiorna();
    } else {
        QN::QNLog::Log(QStringLiteral("Scene file: object of unknown type \"%1\" skipped").arg(type), QN::QNLog::ALARM,
                       kGroup);
    }
}

void ScenaLoader::loadScenaPuppetComplete(const std::shared_ptr<platform::DisplayObject>& puppet, int loadId)
{
    QDomElement element;
    for (auto it = pendingPuppets_.begin(); it != pendingPuppets_.end(); ++it) {
        if (it->node.lock() == puppet) {
            // Copied out before the erase, which destroys the entry and invalidates the iterator;
            // hence also the break.
            element = it->element;
            pendingPuppets_.erase(it);
            break;
        }
    }
    // LoadState empties the list, so a puppet of a replaced scene finds no entry here and is
    // neither posed nor shown. The parent test catches one that was taken out of the container
    // while it loaded.
    if (element.isNull() || puppet->parent() != scene_.container().get()) return;  // gone with its scene

    if (auto* state = dynamic_cast<IPuppetState*>(puppet.get())) {
        const QString pose = F::text(F::child(element, F::PUPPETSTATE));
        bool cut = false;
        // An empty pose text leaves the puppet in the pose it was loaded with.
        if (!pose.isEmpty()) state->SetPuppetPosition(poseList(pose, cut));
        if (cut) loadStoppedEarly_ = true;
        for (QDomElement v = element.firstChildElement(F::VARIANTE); !v.isNull();
             v = v.nextSiblingElement(F::VARIANTE)) {
            const QString name = v.attribute(QStringLiteral("name"));
            const std::optional<int> cur = F::wholeNumber(v, QStringLiteral("cur"));
            // A variant without a usable number and one whose group the puppet does not know are
            // both skipped singly; the others still apply.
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
    // AddPuppet hid it. It is shown only now, so it does not appear before its pose is set, and
    // also when it could not take one.
    puppet->setVisible(true);
    elementReported(loadId);
}

void ScenaLoader::loadBackgroundComplete(int loadId) { elementReported(loadId); }

// The one place where the count goes down. A report counts only when it carries the present number
// and the load is still open.
void ScenaLoader::elementReported(int loadId)
{
    if (loadId != loadId_ || !loadPending_) {
        // A late report: the load is over, so only the cached layers catch up.
        platform::Runtime::instance().callLater([this] { scene_.refreshLayers(); }, lifetime_.weak());
        return;
    }
    --loadingElements;
    // During the build the count may touch zero several times; LoadFromFile checks it again itself
    // once the build has ended.
    if (buildEnded_ && loadingElements <= 0) LoadComplete();
}

void ScenaLoader::timerLoadingEndHandler()
{
    // This timer has already fired, so its handle is dropped first and LoadComplete does not try
    // to clear it.
    timerLoadingEnd = 0;
    QN::QNLog::Log(
        QStringLiteral("Scene load completed by the safety timer with %1 element(s) pending").arg(loadingElements),
        QN::QNLog::ALARM, kGroup);
    // Puppets still loading keep their entries in pendingPuppets_. When they report they are still
    // posed and shown, but elementReported then only refreshes the layers.
    loadingElements = 0;
    LoadComplete();
}

void ScenaLoader::LoadComplete()
{
    // The last report, the timer and the failure paths all lead here; the flag lets only the first
    // of them through.
    if (!loadPending_) return;
    loadPending_ = false;
    if (timerLoadingEnd) platform::Runtime::instance().clearTimer(timerLoadingEnd);
    timerLoadingEnd = 0;
    scene_.setLoading(false);
    // Adding items marks the scene as changed, so the mark is taken back after the build: a scene
    // just loaded has nothing to save.
    scene_.setModified(false);
    platform::Runtime::instance().callLater([this] { scene_.refreshLayers(); }, lifetime_.weak());
    if (loadCompleteCallBack) {
        // The selection is cleared only when a callback is waiting, and before it runs, so the
        // callback may set its own.
        scene_.setSelezione(nullptr);
        // Moved out and emptied before the call, because the callback may itself start a load and
        // set a new one; emptying the member afterwards would lose that.
        const std::function<void()> callBack = std::move(loadCompleteCallBack);
        loadCompleteCallBack = nullptr;
        try {
            callBack();
        } catch (const std::exception& e) {
            // A callback that throws is logged here, since the load itself is already complete.
            QN::QNLog::traceException(e, kGroup);
        }
    }
}

}  // namespace Code
