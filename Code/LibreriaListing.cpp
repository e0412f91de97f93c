#include "Code/LibreriaListing.h"

#include "QN/Util/QNLog.h"
#include "platform/files/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <limits>
#include <mutex>

namespace Code {

namespace {

const QString kLogGroup = QStringLiteral("Libreria");

// Listings are short and few; two workers keep the catalogue's start-up
// listings moving without taking the machine.
QThreadPool& listingPool()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(2);
        return true;
    }();
    (void)configured;
    return pool;
}

// Never the whole of a file whatever its size: only a regular file inside the
// folder, within the byte limit, or its first `limit` bytes (`head`).
void readContent(const ListingRequest& request, ListingEntry& entry, qint64 limit, bool head)
{
    const QString path = QDir(request.folder).filePath(entry.name);
    platform::FileRead read = head ? platform::readRegularFileHead(path, limit, request.folder)
                                   : platform::readRegularFile(path, limit, request.folder);
    if (!read.ok()) {
        entry.readError = read.error;
        return;
    }
    entry.content = std::move(read.bytes);
    entry.contentCut = read.cut;
    entry.contentRead = true;
}

// A link, or an entry that is neither a file nor a folder: a link to a
// folder is a folder (the object walk lists a folder reached twice once);
// anything else is a file only when it leads to a regular file inside the
// listed folder, and is refused otherwise, with the reason.
void classifyUnusual(const ListingRequest& request, const QFileInfo& info, ListingEntry& entry)
{
    if (info.isDir()) {
        entry.isDir = true;
        return;
    }
    entry.refusal = platform::checkRegularFile(info.filePath(), std::numeric_limits<qint64>::max(), request.folder);
    entry.isFile = entry.refusal.isEmpty();
}

}  // namespace

ListingResult listFolderNow(const ListingRequest& request)
{
    ListingResult result;
    result.folder = request.folder;
    const QFileInfo folderInfo(request.folder);
    if (!folderInfo.isDir()) {
        result.error = QStringLiteral("not a folder");
        return result;
    }
    if (!folderInfo.isReadable()) {
        result.error = QStringLiteral("folder not readable");
        return result;
    }
    result.canonicalFolder = folderInfo.canonicalFilePath();

    const QDir dir(request.folder);
    // QDir::System: FIFOs, devices, sockets and broken links are listed
    // too, so that each is refused with its reason instead of unseen.
    const QDir::Filters filters = QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot |
                                  (request.includeHidden ? QDir::Hidden : QDir::Filters());
    const QFileInfoList infos = dir.entryInfoList(filters, QDir::NoSort);
    result.entries.reserve(static_cast<std::size_t>(infos.size()));
    for (const QFileInfo& info : infos) {
        ListingEntry entry;
        entry.name = info.fileName();
        if (info.isSymLink() || (!info.isFile() && !info.isDir())) {
            classifyUnusual(request, info, entry);
        } else {
            entry.isFile = info.isFile();
            entry.isDir = info.isDir();
        }
        entry.modifiedMs = info.lastModified().toMSecsSinceEpoch();
        if (request.readXmlFiles && entry.isFile && entry.name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            readContent(request, entry, request.xmlByteLimit, request.xmlHeadOnly);
        else if (request.jpegHeadBytes > 0 && entry.isFile &&
                 entry.name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
            readContent(request, entry, request.jpegHeadBytes, true);
        if (request.listSubfolders && entry.isDir && !info.isSymLink())
            entry.children =
                QDir(info.filePath())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
        result.entries.push_back(std::move(entry));
    }

    const auto byName = [](const ListingEntry& a, const ListingEntry& b) {
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    };
    if (request.order == ListingOrder::NewestFirst) {
        std::sort(result.entries.begin(), result.entries.end(), [&](const ListingEntry& a, const ListingEntry& b) {
            if (a.modifiedMs != b.modifiedMs) return a.modifiedMs > b.modifiedMs;
            return byName(a, b);
        });
    } else {
        std::sort(result.entries.begin(), result.entries.end(), byName);
    }
    result.ok = true;
    return result;
}

// Shared between the lister (app thread) and its running listings (workers).
// `receiver` lives on the app thread; a worker posts to it only while the
// lister is alive, which the mutex makes certain.
struct FolderLister::Mailbox {
    std::mutex mutex;
    QObject* receiver = nullptr;
    FolderLister* owner = nullptr;
};

FolderLister::FolderLister() : mailbox_(std::make_shared<Mailbox>())
{
    mailbox_->receiver = new QObject();
    mailbox_->owner = this;
}

FolderLister::~FolderLister()
{
    QObject* receiver = nullptr;
    {
        std::lock_guard<std::mutex> lock(mailbox_->mutex);
        receiver = mailbox_->receiver;
        mailbox_->receiver = nullptr;
        mailbox_->owner = nullptr;
    }
    // Deleting the receiver drops the reports already posted to it.
    delete receiver;
}

void FolderLister::list(const ListingRequest& request, Report onReport)
{
    const std::uint64_t id = ++nextId_;
    reports_.emplace(id, std::move(onReport));
    listingPool().start([mailbox = mailbox_, request, id] {
        ListingResult result;
        try {
            result = listFolderNow(request);
        } catch (const std::exception& e) {
            result = ListingResult{};
            result.folder = request.folder;
            result.error = QString::fromUtf8(e.what());
        } catch (...) {
            result = ListingResult{};
            result.folder = request.folder;
            result.error = QStringLiteral("unknown failure");
        }
        std::lock_guard<std::mutex> lock(mailbox->mutex);
        if (!mailbox->receiver) return;
        FolderLister* owner = mailbox->owner;
        QMetaObject::invokeMethod(
            mailbox->receiver,
            [owner, id, result = std::move(result)]() mutable { owner->deliver(id, std::move(result)); },
            Qt::QueuedConnection);
    });
}

void FolderLister::deliver(std::uint64_t id, ListingResult result)
{
    const auto it = reports_.find(id);
    if (it == reports_.end()) return;
    Report report = std::move(it->second);
    reports_.erase(it);
    try {
        report(std::move(result));
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kLogGroup);
    } catch (...) {
        QN::QNLog::traceException(QStringLiteral("Unknown failure in a folder listing's report"), QString(), kLogGroup);
    }
}

void FolderLister::waitForWorkers() { listingPool().waitForDone(); }

}  // namespace Code
