#pragma once
// Reading files that come from outside the app (storage, a scene file, a
// name some file gave) without trusting what lies at the path.
//
// Only a regular file is opened: a device (/dev/zero reads forever), a FIFO
// (opening it blocks the thread for good), a socket or a folder is refused on
// lstat, before any open. A symbolic link is followed only when it leads to a
// file inside `folder` (the file's own folder when none is given). A file
// larger than the caller's limit is refused on its size, before a byte is
// read. The open itself is non-blocking and checked again on the open file,
// so a file swapped for a FIFO or a device between the check and the open is
// still never read.
#include <QByteArray>
#include <QString>

namespace platform {

struct FileRead {
    QByteArray bytes;
    QString error;     // why nothing was read; empty on success
    bool cut = false;  // readRegularFileHead only: the file goes on past `bytes`
    bool ok() const { return error.isEmpty(); }
};

// Empty when `path` may be opened and read whole within `maxBytes`, else why
// (for a log entry). Looks only at the file system entry, never opens it.
QString checkRegularFile(const QString& path, qint64 maxBytes, const QString& folder = {});

// The whole file, at most `maxBytes`; a larger file is refused unread.
FileRead readRegularFile(const QString& path, qint64 maxBytes, const QString& folder = {});

// The first `maxBytes` at most; `cut` says the file is longer.
FileRead readRegularFileHead(const QString& path, qint64 maxBytes, const QString& folder = {});

}  // namespace platform
