/*
 * write() stores the bytes under a hidden name first and then gives that file its numbered name,
 * both in the same folder. writeHiddenFile() does the first half and placeWithoutReplacing() tries
 * one name for the second; its three-way answer tells write() whether to stop, try the next number
 * or give up. The helpers explain a failure in plain text, which write() wraps in a message naming
 * the folder. No state is kept between calls.
 */
#include "platform/device/NewPictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform::device {
namespace {

// NameTaken stands apart from Failed because only a taken name is worth another try with the next
// number.
enum class Placed { Done, NameTaken, Failed };

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Moves `from` to `to` unless `to` exists, in one step.
Placed placeWithoutReplacing(const QString& from, const QString& to, QString* why)
{
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Placed::Done;
    if (errno == EEXIST) return Placed::NameTaken;
    // EINVAL and ENOSYS mean that the file system or the kernel does not support this rename, so
    // the hard link below gets its turn. Another error, such as a missing permission, is final.
    if (errno != EINVAL && errno != ENOSYS) {
        *why = systemError(errno);
        return Placed::Failed;
    }
#endif
    // Where the system has no such rename: a hard link is made only under a
    // free name, then the temporary name goes.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return Placed::Done;
    }
    if (errno == EEXIST) return Placed::NameTaken;
    *why = systemError(errno);
    return Placed::Failed;
#else
    // QFile::rename never replaces an existing file.
    if (QFileInfo::exists(to)) return Placed::NameTaken;
    // rename() answers only true or false, so the existence check before it is what tells a taken
    // name from other failures.
    if (QFile::rename(from, to)) return Placed::Done;
    *why = QStringLiteral("cannot rename the temporary file");
    return Placed::Failed;
#endif
}

// flush() must come first: fsync() covers only what the system already has, not bytes still in
// QFile's own buffer. Outside Unix the flush is all that is done.
bool syncToDisk(QFile& file)
{
    if (!file.flush()) return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

// Writes the bytes whole under a new hidden name in the folder; an empty
// answer, or why not (nothing is left behind then).
QString writeHiddenFile(const QString& folder, const QString& stem, const QByteArray& bytes, QString* path)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        // The random number is padded to eight hex digits: 42 under the stem "a" gives
        // ".a-0000002a.part".
        const QString name = QStringLiteral(".%1-%2.part")
                                 .arg(stem)
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QFile file(QDir(folder).filePath(name));
        // NewOnly makes the open fail on an existing file, so another writer's temporary file is
        // never overwritten. If the file exists after a failed open, a new number is drawn;
        // otherwise the folder itself is the trouble and retrying would not help.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists()) continue;
            return file.errorString();
        }
        bool whole = file.write(bytes) == bytes.size() && syncToDisk(file);
        // Taken before close() and remove(), which can reset the file's error text.
        QString why = file.errorString();
        if (whole) {
            file.close();  // a failure to flush shows here
            whole = file.error() == QFileDevice::NoError;
            why = file.errorString();
        }
        if (!whole) {
            file.remove();
            return why;
        }
        *path = file.fileName();
        return {};
    }
    return QStringLiteral("no free temporary name");
}

}  // namespace

NewPictureFile NewPictureFiles::write(const QString& folder, const QString& stem, const QString& suffix,
                                      const QByteArray& bytes)
{
    NewPictureFile result;
    const auto fail = [&](const QString& why) {
        result.error = QStringLiteral("Cannot save the picture in %1: %2").arg(QDir::toNativeSeparators(folder), why);
        return result;
    };
    // Tested before mkpath(), so a request with no bytes does not leave a new folder behind.
    if (bytes.isEmpty()) return fail(QStringLiteral("there is nothing to write"));
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) return fail(QStringLiteral("the folder cannot be made"));

    QString written;
    if (const QString why = writeHiddenFile(folder, stem, bytes, &written); !why.isEmpty()) return fail(why);

    // With "a-1.jpg" present, n = 1 answers NameTaken and n = 2 yields "a-2.jpg". The hidden file
    // is written once and serves every attempt, so each failing way out has to remove it.
    for (int n = 1; n <= kMaxNumber; ++n) {
        const QString name = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
        const QString target = QDir(folder).filePath(name);
        QString why;
        switch (placeWithoutReplacing(written, target, &why)) {
        case Placed::Done: result.path = target; return result;
        case Placed::NameTaken: continue;
        case Placed::Failed: QFile::remove(written); return fail(why);
        }
    }
    QFile::remove(written);
    return fail(QStringLiteral("every name from %1-1%2 to %1-%3%2 is taken").arg(stem, suffix).arg(kMaxNumber));
}

}  // namespace platform::device
