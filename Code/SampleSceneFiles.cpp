/*
 * Reads, writes and copies files and folders so that a target appears only when it is complete.
 * Single files are read whole into memory and handed to an atomic write; folders are filled under
 * a temporary name and then renamed. Failures of these steps leave through one helper as
 * std::runtime_error.
 */
#include "Code/SampleSceneFiles.h"

#include "QN/Util/QNLog.h"
#include "platform/files/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

namespace Code::SampleSceneFiles {

namespace {

// The message is stored as UTF-8, and the sample-scene installer decodes it as such for its log.
[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// Copies the entries of `from` into `to`, which must already exist, and calls itself for
// subfolders. Hidden entries are listed too, so they are not lost from the copy. The first failure
// throws and leaves what was copied so far for the caller's staging folder to clean up.
void copyContent(const QString& from, const QString& to)
{
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir()) {
            // isDir() is also true for a link to a folder, so links are sorted out here before the
            // recursion.
            if (entry.isSymLink()) {
                QN::QNLog::Log(QStringLiteral("Sample folder %1: the link %2 to a folder is not copied")
                                   .arg(from, entry.fileName()),
                               QN::QNLog::ALARM, QStringLiteral("Libreria"));
                continue;
            }
            if (!QDir().mkdir(target)) fail(QStringLiteral("could not create the folder %1").arg(target));
            copyContent(entry.filePath(), target);
        } else if (!QFile::copy(entry.filePath(), target)) {
            fail(QStringLiteral("could not copy %1 to %2").arg(entry.filePath(), target));
        }
    }
}

}  // namespace

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(QStringLiteral("could not read %1 (%2)").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    // readAll() returns the bytes it got even when reading breaks off, so only the error state
    // tells a cut-off file from a whole one.
    if (file.error() != QFileDevice::NoError) {
        fail(QStringLiteral("could not read %1 (%2)").arg(path, file.errorString()));
    }
    return bytes;
}

void writeAtomically(const QString& path, const QByteArray& bytes)
{
    const QString why = platform::writeFileAtomically(path, bytes);
    if (!why.isEmpty()) fail(QStringLiteral("could not write %1 (%2)").arg(path, why));
}

void copyFileAtomically(const QString& from, const QString& to) { writeAtomically(to, readAll(from)); }

void copyFolderAtomically(const QString& from, const QString& to)
{
    const QFileInfo target(to);
    // The staging folder lies in the target's own parent, so the final step can be a rename and
    // not a second copy. For a target "abc" it is named ".abc.installing-" plus six characters
    // that QTemporaryDir fills in. If a later step throws, its destructor removes the partial
    // copy.
    QTemporaryDir staging(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                          QStringLiteral(".installing-XXXXXX"));
    if (!staging.isValid()) {
        fail(QStringLiteral("could not prepare a copy of %1 (%2)").arg(from, staging.errorString()));
    }
    copyContent(from, staging.path());
    if (!QDir().rename(staging.path(), to)) fail(QStringLiteral("could not move the copy of %1 to %2").arg(from, to));
    staging.setAutoRemove(false);  // it has become the target
}

}  // namespace Code::SampleSceneFiles
