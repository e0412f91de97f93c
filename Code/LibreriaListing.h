#pragma once
// Asynchronous folder listings for the catalogue. The folder is read on a
// worker thread (with the content of its XML files when asked, so that no
// file is read during a frame) and the result is reported on the app thread,
// as a queued Qt call, between frames. Reports come one at a time and in any
// order. A listing that cannot be made still reports, with `ok` false.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QObject;

namespace Code {

struct ListingEntry {
    QString name;         // file or folder name inside the listed folder
    bool isFile = false;  // a regular file (or a link to one inside the folder)
    bool isDir = false;   // a folder (or a link to one)
    // Neither: why the entry is refused (a FIFO, a device, a socket, a link
    // that leads nowhere or out of the folder).
    QString refusal;
    std::int64_t modifiedMs = 0;
    // Only for ".xml" files (any letter case) when the request asks for them,
    // and for ".jpg" files when it asks for their first bytes.
    bool contentRead = false;
    bool contentCut = false;  // `content` is the file's beginning only
    QByteArray content;
    QString readError;  // why the content could not be read
    // For a folder when the request asks for it: the names inside it.
    QStringList children;
};

enum class ListingOrder {
    ByName,       // by name, code-unit order
    NewestFirst,  // by modification time, newest first; equal times by name
};

struct ListingRequest {
    QString folder;  // absolute path
    bool readXmlFiles = false;
    ListingOrder order = ListingOrder::ByName;
    // XML files are read only as regular files of at most this many bytes;
    // a larger one is not read (readError says so), or, with xmlHeadOnly,
    // only its first xmlByteLimit bytes are (contentCut).
    qint64 xmlByteLimit = 64 * 1024;
    bool xmlHeadOnly = false;
    // Not 0: the first bytes (at most this many) of every ".jpg" file too.
    qint64 jpegHeadBytes = 0;
    bool includeHidden = false;   // names beginning with "." too
    bool listSubfolders = false;  // each folder's own names, in `children`
};

struct ListingResult {
    QString folder;           // as requested
    QString canonicalFolder;  // symbolic links resolved; empty when the folder is missing
    bool ok = false;
    QString error;  // why the folder could not be listed
    std::vector<ListingEntry> entries;
};

// The listing itself, as the worker runs it; synchronous.
ListingResult listFolderNow(const ListingRequest& request);

class FolderLister {
public:
    using Report = std::function<void(ListingResult)>;

    FolderLister();
    // Reports that have not been delivered yet are dropped.
    ~FolderLister();
    FolderLister(const FolderLister&) = delete;
    FolderLister& operator=(const FolderLister&) = delete;

    // Starts the listing at once; `onReport` runs later on the app thread,
    // never inside this call.
    void list(const ListingRequest& request, Report onReport);

    // Listings started and not yet reported.
    std::size_t pendingCount() const { return reports_.size(); }

    // Blocks until every listing of every lister has finished its work on the
    // worker; their reports may still wait in the app thread's event queue.
    // For tests and tools, which then deliver them by processing posted events.
    static void waitForWorkers();

private:
    struct Mailbox;
    void deliver(std::uint64_t id, ListingResult result);

    std::shared_ptr<Mailbox> mailbox_;
    std::map<std::uint64_t, Report> reports_;
    std::uint64_t nextId_ = 0;
};

}  // namespace Code
