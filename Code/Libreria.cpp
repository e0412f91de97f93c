/*
 * Fills the catalogue's lists from folder listings and edits them afterwards. load() sets the
 * folders and starts the listings; each report comes back through onReport, which counts it off,
 * lets addEntries choose the handler for its kind and then asks completeLoad whether it was the
 * last. The handler for objects starts further listings for subfolders, so the number of reports
 * is not known in advance and operationWorking_ alone decides when loading ends. Reports arrive on
 * the app thread, so the lists and the counter are used without a lock.
 */
#include "Code/Libreria.h"

#include "Code/Core.h"
#include "Code/FileLimits.h"
#include "Code/GalleryThumbnails.h"
#include "Code/LibreriaRecords.h"
#include "Code/LibreriaSort.h"
#include "Code/LibreriaTables.h"
#include "Code/SaveLeftovers.h"
#include "Code/SceneDigest.h"
#include "QN/Util/QNLog.h"
#include "QN/Util/TraceFailures.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace Code {

using platform::AppPaths;
using QN::QNLog;

namespace {

const QString kLogGroup = QStringLiteral("Libreria");

void logSkipped(const QString& folder, const QString& name, const QString& why)
{
    // The three-argument arg() fills all places in one pass, so a file name that itself contains
    // "%2" is printed as it is and not filled in by a later argument.
    QNLog::Log(QStringLiteral("Skipped \"%1\" in %2: %3").arg(name, folder, why), QNLog::ERRORE, kLogGroup);
}

// The XML files of a listed storage folder, each read into a record by `read`
// and appended; a file that could not be read or made no record is logged and skipped.
template <class Record, class Read>
void addXmlRecords(const ListingResult& result, std::vector<std::shared_ptr<Record>>& list, Read read)
{
    for (const ListingEntry& entry : result.entries) {
        // Other entries are passed over without a log line, because a storage folder may rightly
        // hold more than XML, such as the thumbnails beside the scene files.
        if (!entry.isFile || !LibreriaRecords::hasExtension(entry.name, QLatin1StringView("xml"))) continue;
        if (!entry.contentRead) {
            logSkipped(result.folder, entry.name, QStringLiteral("could not be read (%1)").arg(entry.readError));
            continue;
        }
        // Declared inside the loop so that the reason for one file cannot be logged for the next.
        QString why;
        if (std::shared_ptr<Record> record = read(entry, why)) list.push_back(std::move(record));
        else logSkipped(result.folder, entry.name, why);
    }
}

}  // namespace

Libreria::Libreria() = default;
Libreria::Libreria(LibreriaHooks hooks) : hooks_(std::move(hooks)) {}
Libreria::~Libreria() = default;

const QStringList& Libreria::accessoriFaccia() { return LibreriaTables::accessoriFaccia(); }

void Libreria::load()
{
    if (loadStarted_) {
        QNLog::Log(QStringLiteral("The catalogue is loaded once per run; a second load is ignored"), QNLog::ALARM,
                   kLogGroup);
        return;
    }
    // Set before any work, so that a load() called from the installer hook, which receives this
    // catalogue, is ignored too.
    loadStarted_ = true;
    desktopRun_ = Core::RunOnComputer();

    dirDefaultScene = AppPaths::inAppDir(QStringLiteral("assets/scene"));
    dirCustomScene = AppPaths::inStorage(QStringLiteral("scene"));
    if (!QDir().mkpath(dirCustomScene)) {
        QNLog::Log(QStringLiteral("Could not create the gallery folder %1").arg(dirCustomScene), QNLog::ERRORE,
                   kLogGroup);
    }

    // Only the two scene folders are set by now; a hook that reads another folder field on a fresh
    // catalogue finds it empty. Running before the listings also means that scene files it writes
    // to storage are found by the SavedScenes listing below.
    runSampleSceneInstaller();

    dirBackground = AppPaths::inAppDir(QStringLiteral("assets/background"));
    dirCustomBackground = AppPaths::inStorage(QStringLiteral("background"));
    dirPuppets = AppPaths::inAppDir(QStringLiteral("assets/puppets"));
    dirCustomPuppets = AppPaths::inStorage(QStringLiteral("puppets"));
    dirOggetti = AppPaths::inAppDir(QStringLiteral("assets/objects"));

    // No report can run inside these calls, since the lister delivers through the event queue. The
    // counter therefore reaches its full starting value before completeLoad first looks at it.
    startListing(Listing::BuiltInBackgrounds, dirBackground);
    startListing(Listing::BuiltInPuppets, dirPuppets);
    startListing(Listing::Objects, dirOggetti);
    // Storage folders appear only once something has been saved into them.
    if (QFileInfo(dirCustomBackground).isDir()) startListing(Listing::OwnPhotos, dirCustomBackground);
    if (QFileInfo(dirCustomPuppets).isDir()) startListing(Listing::CustomPuppets, dirCustomPuppets);
    if (QFileInfo(dirCustomScene).isDir()) startListing(Listing::SavedScenes, dirCustomScene);
}

void Libreria::runSampleSceneInstaller()
{
    // Sample-scene installer seam: the installer comes with the scene file.
    if (!hooks_.installSampleScenes) return;
    QN::traceFailures([&] { hooks_.installSampleScenes(*this); }, kLogGroup,
                      QStringLiteral("the sample-scene installer"));
}

void Libreria::startListing(Listing kind, const QString& folder, const QString& relativeFolder)
{
    ListingRequest request;
    request.folder = folder;
    request.readXmlFiles = kind == Listing::CustomPuppets || kind == Listing::SavedScenes;
    if (kind == Listing::CustomPuppets) request.xmlByteLimit = FileLimits::kPuppetRecordBytes;
    if (kind == Listing::SavedScenes) {
        // The gallery shows the newest scenes first, as it does after a save;
        // an entry needs only the top of its file; the listing also finds
        // what interrupted saves left.
        request.order = ListingOrder::NewestFirst;
        request.xmlByteLimit = FileLimits::kGalleryHeadBytes;
        request.xmlHeadOnly = true;
        request.includeHidden = true;
        request.listSubfolders = true;
        // Whether each thumbnail shows its scene file is in its first bytes.
        request.jpegHeadBytes = SceneDigest::kThumbnailHeadBytes;
    }
    // One increment per listing, matched by the decrement in onReport; a listing that fails
    // reports as well, so the count still returns to 0.
    ++operationWorking_;
    // Capturing `this` relies on lister_ being a member: its destructor drops undelivered reports,
    // so none arrives after the catalogue is gone.
    lister_.list(request,
                 [this, kind, relativeFolder](const ListingResult& result) { onReport(kind, relativeFolder, result); });
}

void Libreria::onReport(Listing kind, const QString& relativeFolder, const ListingResult& result)
{
    // The order matters: addEntries may start new listings, and completeLoad must see them. If the
    // last open report is an object folder with two subfolders, the count goes from 1 to 0 and
    // then to 2, so completeLoad waits. Failures are caught around addEntries alone, so that one
    // bad listing does not keep the load from completing.
    --operationWorking_;
    QN::traceFailures([&] { addEntries(kind, relativeFolder, result); }, kLogGroup, QStringLiteral("a folder listing"));
    completeLoad();
}

void Libreria::addEntries(Listing kind, const QString& relativeFolder, const ListingResult& result)
{
    // The built-in puppets come from the class table; their folder's listing
    // only says when to add them, so they are added even when it fails.
    if (kind == Listing::BuiltInPuppets) {
        if (!result.ok) {
            QNLog::Log(QStringLiteral("Could not list %1 (%2)").arg(result.folder, result.error), QNLog::ALARM,
                       kLogGroup);
        }
        addBuiltInPuppets();
        return;
    }
    // The listing is already counted off, so a folder that fails leaves its list without those
    // entries but does not hold back Ready().
    if (!result.ok) {
        QNLog::Log(QStringLiteral("Could not list %1 (%2)").arg(result.folder, result.error), QNLog::ERRORE, kLogGroup);
        return;
    }
    // What the listing refused to treat as a file is said once, with why.
    for (const ListingEntry& entry : result.entries)
        if (!entry.refusal.isEmpty()) logSkipped(result.folder, entry.name, entry.refusal);
    switch (kind) {
    case Listing::BuiltInBackgrounds: addBackgrounds(result, false); break;
    case Listing::OwnPhotos: addBackgrounds(result, true); break;
    case Listing::Objects: addObjects(relativeFolder, result); break;
    case Listing::CustomPuppets: addCustomPuppets(result); break;
    case Listing::SavedScenes: addScenes(result); break;
    // Handled before the switch; the case is there so that every Listing value is named.
    case Listing::BuiltInPuppets: break;
    }
}

void Libreria::addObjects(const QString& relativeFolder, const ListingResult& result)
{
    // A folder reached a second time (through a symbolic link) would make the
    // walk endless.
    if (listedObjectFolders_.contains(result.canonicalFolder)) {
        logSkipped(dirOggetti, relativeFolder, QStringLiteral("this folder was already listed"));
        return;
    }
    // Recorded before the subfolders are started, so a link that leads back to this folder is
    // recognised when its own listing reports.
    listedObjectFolders_.insert(result.canonicalFolder);
    for (const ListingEntry& entry : result.entries) {
        if (entry.isDir) {
            // The path relative to the objects folder grows with each level: "a" at the top, then
            // "a/b" for a folder "b" inside it. The top folder itself has an empty relative path,
            // which must not produce a leading slash.
            const QString childRelative =
                relativeFolder.isEmpty() ? entry.name : relativeFolder + QLatin1Char('/') + entry.name;
            startListing(Listing::Objects, QDir(result.folder).filePath(entry.name), childRelative);
            continue;
        }
        if (!entry.isFile) continue;
        LibreriaRecords::ObjectClip clip = LibreriaRecords::objectFromFile(relativeFolder, entry.name);
        if (!clip.record) continue;
        // Has to come before the push_back, which moves the record out of `clip` and leaves the
        // pointer null.
        if (desktopRun_) CreaIcona(clip.record->file, clip.record->fileMiniatura, clip.isNew);
        oggetti.push_back(std::move(clip.record));
    }
}

void Libreria::addBackgrounds(const ListingResult& result, bool ownPhotos)
{
    for (const ListingEntry& entry : result.entries) {
        if (!entry.isFile) continue;
        std::shared_ptr<InfoBackground> record = LibreriaRecords::backgroundFromFile(entry.name, ownPhotos);
        if (!record) continue;
        // Icons are requested for built-in backgrounds only; own photos are listed without one.
        if (!ownPhotos && desktopRun_) CreaIcona(record->file, record->fileMiniatura);
        backgrounds.push_back(std::move(record));
    }
}

void Libreria::addBuiltInPuppets()
{
    // Runs on across the categories and does not restart: if the first row has 3 classes, the
    // second row begins at 3.
    std::int32_t ordine = 0;
    for (const LibreriaTables::PuppetCategory& row : LibreriaTables::marionetteClasses()) {
        for (const QString& className : row.classes) {
            auto record = std::make_shared<InfoPuppet>();
            record->className = className;
            // Drops the first seven characters without checking them, so each class name in the
            // table must begin with "puppet_": "puppet_x" gives "x". The icon path below
            // dereferences `nome`, so it must be set first.
            record->nome = className.mid(7);  // without "puppet_"
            record->categoria = row.categoria;
            record->ordine = ordine++;
            record->fileMiniatura = QStringLiteral("assets/puppets/") + *record->nome + QStringLiteral("_icon.png");
            puppets.push_back(std::move(record));
        }
    }
}

void Libreria::addCustomPuppets(const ListingResult& result)
{
    addXmlRecords(result, puppets, [](const ListingEntry& entry, QString& why) {
        return LibreriaRecords::customPuppetFromXml(entry.content, why);
    });
}

void Libreria::addScenes(const ListingResult& result)
{
    SaveLeftovers::removeLeftovers(result);
    // Keyed by scene GUID and filled while the records are read; files that made no record leave
    // nothing here.
    QHash<QString, QString> digests;
    addXmlRecords(result, scene, [&digests](const ListingEntry& entry, QString& why) {
        QString digest;
        auto record = LibreriaRecords::sceneFromXml(entry.name, entry.content, entry.contentCut, why, &digest);
        if (record) digests.insert(record->guid, digest);
        return record;
    });
    // Must follow addXmlRecords, because before that `digests` is still empty.
    GalleryThumbnails::dropMismatched(result, digests);
}

void Libreria::CreaIcona(const QString& file, const QString& fileMiniatura, bool isNew)
{
    // Desktop icon generator seam: the generator itself lives outside the catalogue.
    if (!hooks_.createIcon) return;
    // A failure in the generator is contained here, so the caller still adds the record whose icon
    // was being made.
    QN::traceFailures([&] { hooks_.createIcon(file, fileMiniatura, isNew); }, kLogGroup,
                      QStringLiteral("the icon generator"));
}

void Libreria::completeLoad()
{
    // ready_ makes this a one-time step: entries placed at the front after loading are not sorted
    // away.
    if (operationWorking_ != 0 || ready_) return;
    ready_ = true;
    // `scene` is left out on purpose of order: its listing already came newest first. A puppet
    // added while listings were still open is sorted here with the rest.
    LibreriaSort::sortPuppets(puppets);
    LibreriaSort::sortBackgrounds(backgrounds);
    LibreriaSort::sortOggetti(oggetti);
}

void Libreria::AddNewPuppet(const std::shared_ptr<InfoPuppet>& info)
{
    if (!info) {
        QNLog::Log(QStringLiteral("AddNewPuppet without a record"), QNLog::ERRORE, kLogGroup);
        return;
    }
    if (info->guid.isEmpty()) {
        QNLog::Log(QStringLiteral("AddNewPuppet refused a record without GUID"), QNLog::ERRORE, kLogGroup);
        return;
    }
    const QString storagePuppets = AppPaths::inStorage(QStringLiteral("puppets"));
    // load() sets this field, but a puppet may be saved before that, or the field may name a
    // folder that does not exist; both cases fall back to the storage path. The folder is not
    // created here.
    if (dirCustomPuppets.isEmpty() || !QFileInfo(dirCustomPuppets).isDir()) dirCustomPuppets = storagePuppets;

    const auto same = std::find_if(puppets.begin(), puppets.end(),
                                   [&](const std::shared_ptr<InfoPuppet>& p) { return p && p->guid == info->guid; });
    // Replacing swaps the pointer and does not copy into the old record, so whoever still holds
    // the earlier object keeps it with its old values.
    if (same != puppets.end()) {
        *same = info;
    } else {
        puppets.insert(puppets.begin(), info);
    }
}

void Libreria::RemovePuppet(const InfoPuppet& info)
{
    if (info.guid.isEmpty()) return;
    const auto same = std::find_if(puppets.begin(), puppets.end(),
                                   [&](const std::shared_ptr<InfoPuppet>& p) { return p && p->guid == info.guid; });
    // `info` may be the listed record itself, and erasing can destroy it when the list held the
    // last reference, so it must not be read after this.
    if (same != puppets.end()) puppets.erase(same);
}

void Libreria::Removebackground(const InfoBackground& info)
{
    const auto same = std::find_if(backgrounds.begin(), backgrounds.end(),
                                   [&](const std::shared_ptr<InfoBackground>& b) { return b && b->nome == info.nome; });
    // As in RemovePuppet, `info` may end its life with this erase.
    if (same != backgrounds.end()) backgrounds.erase(same);
}

std::shared_ptr<InfoScena> Libreria::getInfoScena(const QString& guid) const
{
    const auto it = std::find_if(scene.begin(), scene.end(),
                                 [&](const std::shared_ptr<InfoScena>& s) { return s && s->guid == guid; });
    return it == scene.end() ? nullptr : *it;
}

void Libreria::removeInfoScena(const QString& guid)
{
    // Searches from the back, unlike getInfoScena. When two entries share a GUID, the one
    // addInfoScena put in front stays and the one further back goes.
    const auto it = std::find_if(scene.rbegin(), scene.rend(),
                                 [&](const std::shared_ptr<InfoScena>& s) { return s && s->guid == guid; });
    // A reverse iterator's base() lies one element past the one it refers to, hence the std::next:
    // for a match at index 2, it.base() is index 3 and std::next(it).base() is index 2, the
    // element to erase.
    if (it != scene.rend()) scene.erase(std::next(it).base());
}

void Libreria::addInfoScena(std::shared_ptr<InfoScena> info)
{
    // An existing entry with the same GUID is not looked for, so adding one twice leaves two
    // entries.
    if (info) scene.insert(scene.begin(), std::move(info));
}

std::shared_ptr<InfoBackground> Libreria::getInfoBackgroundFromName(const QString& nome) const
{
    // Takes the first match in list order, so if two backgrounds share a name, the one returned
    // can change once completeLoad has sorted the list.
    const auto it = std::find_if(backgrounds.begin(), backgrounds.end(),
                                 [&](const std::shared_ptr<InfoBackground>& b) { return b && b->nome == nome; });
    return it == backgrounds.end() ? nullptr : *it;
}

int Libreria::sortBackgrounds(const InfoBackground& a, const InfoBackground& b)
{
    // Compares two records, whereas LibreriaSort::sortBackgrounds, used by completeLoad, orders a
    // whole list.
    return LibreriaSort::compareBackgrounds(a, b);
}

int Libreria::sortOggetti(const InfoOggetto& a, const InfoOggetto& b) { return LibreriaSort::compareOggetti(a, b); }

}  // namespace Code
