/*
 * Checks a path in two stages and reads it only when both pass. inspect looks at the file system
 * entry, then readChecked opens the file and repeats the type check on the descriptor. Whole-file
 * reads refuse a file over the limit, while head reads accept it and cut the result. A failure
 * comes back as text in error, with bytes left empty.
 */
#include "platform/files/RegularFile.h"

#include "platform/files/FileErrors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// A non-empty error means the check stopped there. isLink later decides whether the open may
// follow a link.
struct Entry {
    QString error;
    qint64 size = 0;
    bool isLink = false;
};

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

bool isInside(const QString& canonicalFile, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    // The added slash keeps /data/ab from counting as inside /data/a. A folder that does not exist
    // has an empty canonical path and contains nothing.
    return !root.isEmpty() && canonicalFile.startsWith(root + QLatin1Char('/'));
}

// What lstat (and, for a link, stat of its target) says of the path.
Entry inspect(const QString& path, qint64 maxBytes, const QString& folder, bool refuseLarger)
{
    Entry entry;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // lstat describes a link itself rather than its target, so links are seen here before anything
    // follows them.
    if (::lstat(name.constData(), &st) != 0) {
        entry.error = describeFileError(errno);
        return entry;
    }
    if (S_ISLNK(st.st_mode)) {
        entry.isLink = true;
        const QString target = QFileInfo(path).canonicalFilePath();
        if (target.isEmpty()) {
            entry.error = QStringLiteral("a link that leads nowhere");
            return entry;
        }
        const QString within = folder.isEmpty() ? QFileInfo(path).absolutePath() : folder;
        if (!isInside(target, within)) {
            entry.error = QStringLiteral("a link that leads out of %1").arg(within);
            return entry;
        }
        // Overwrites st with the target's data, so the type and size checks below judge the target
        // and not the link.
        if (::stat(name.constData(), &st) != 0) {
            entry.error = describeFileError(errno);
            return entry;
        }
    } else if (!folder.isEmpty() && !isInside(QFileInfo(path).canonicalFilePath(), folder)) {
        // Catches a plain file reached through .. or a linked parent folder, as the canonical path
        // has both resolved.
        entry.error = QStringLiteral("not inside %1").arg(folder);
        return entry;
    }
    if (!S_ISREG(st.st_mode)) {
        entry.error = kindOf(st.st_mode);
        return entry;
    }
    entry.size = static_cast<qint64>(st.st_size);
    // A size equal to the limit passes.
    if (refuseLarger && entry.size > maxBytes)
        entry.error = QStringLiteral("%1 bytes, over the limit of %2").arg(entry.size).arg(maxBytes);
    return entry;
}

FileRead readChecked(const QString& path, qint64 maxBytes, const QString& folder, bool head)
{
    FileRead result;
    // For a head read refuseLarger is false, so an oversized file gets past this check.
    const Entry entry = inspect(path, maxBytes, folder, !head);
    if (!entry.error.isEmpty()) {
        result.error = entry.error;
        return result;
    }
    // Non-blocking, so that even a FIFO put in place since the check cannot
    // hold the thread; the open file is checked again before it is read.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (entry.isLink ? 0 : O_NOFOLLOW);
    // O_NOFOLLOW makes the open fail if a path that was no link at the check has become one.
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        result.error = describeFileError(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) result.error = describeFileError(errno);
    else if (!S_ISREG(st.st_mode)) result.error = kindOf(st.st_mode);
    if (!result.error.isEmpty()) {
        ::close(fd);
        return result;
    }
    // One byte past the limit tells a file that grew since the check.
    const qint64 want = std::min<qint64>(static_cast<qint64>(st.st_size), maxBytes) + 1;
    // Sized by the smaller of file and limit: with a limit of 100, a 10 byte file asks for 11
    // bytes and a 500 byte file for 101.
    result.bytes.resize(static_cast<qsizetype>(want));
    qint64 got = 0;
    // read may return less than asked, so it is repeated until the buffer is full or the file
    // ends.
    while (got < want) {
        const ssize_t n = ::read(fd, result.bytes.data() + got, static_cast<size_t>(want - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = describeFileError(errno);
            break;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (!result.error.isEmpty()) {
        result.bytes.clear();
        return result;
    }
    if (got > maxBytes) {
        if (!head) {
            result.bytes.clear();
            result.error = QStringLiteral("grew past the limit of %1 bytes while read").arg(maxBytes);
            return result;
        }
        // Drops the extra byte: with a limit of 100, 101 bytes read become 100 and cut is set.
        got = maxBytes;
        result.cut = true;
    }
    // Trims the unused tail, so 10 bytes read into a buffer of 11 leave 10.
    result.bytes.resize(static_cast<qsizetype>(got));
    return result;
}

}  // namespace

QString checkRegularFile(const QString& path, qint64 maxBytes, const QString& folder)
{
    // The answer holds for this moment only; readChecked runs the check anew.
    return inspect(path, maxBytes, folder, true).error;
}

FileRead readRegularFile(const QString& path, qint64 maxBytes, const QString& folder)
{
    return readChecked(path, maxBytes, folder, false);
}

FileRead readRegularFileHead(const QString& path, qint64 maxBytes, const QString& folder)
{
    return readChecked(path, maxBytes, folder, true);
}

}  // namespace platform
