/*
 * Writes the bytes to a temporary file in the constructor and puts it in place in commit. The data
 * is flushed before the commit step can run. An error is final: after a failed staging or commit,
 * commit returns false without running its step.
 */
#include "platform/files/StagedFile.h"

#include "platform/files/FileErrors.h"

#include <unistd.h>
#include <cerrno>

namespace platform {

namespace {

// Qt's text when it has one of its own, else the words for errno.
QString failure(const QFileDevice& file, int errorNumber)
{
    if (errorNumber != 0) return describeFileError(errorNumber);
    const QString qt = file.errorString();
    return qt.isEmpty() || qt == QLatin1String("Unknown error") ? describeFileError(0) : qt;
}

}  // namespace

StagedFile::StagedFile(const QString& path, const QByteArray& bytes)
    : path_(path), file_(std::make_unique<QSaveFile>(path))
{
    // Successful calls need not reset errno, so an older value could be blamed for this failure.
    errno = 0;
    if (!file_->open(QIODevice::WriteOnly)) {
        errorNumber_ = errno;
        error_ = failure(*file_, errorNumber_);
        return;
    }
    const int fd = file_->handle();
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk.
            errorNumber_ = n < 0 ? errno : ENOSPC;
            error_ = describeFileError(errorNumber_);
            break;
        }
        written += n;
    }
    // Some file systems report a full disk only when the data goes to it.
    if (error_.isEmpty() && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        // EINVAL and EROFS are let through because fsync gives them for files that do not support
        // syncing.
        errorNumber_ = errno;
        error_ = describeFileError(errorNumber_);
    }
    if (!error_.isEmpty()) file_->cancelWriting();
}

StagedFile::~StagedFile()
{
    // QSaveFile::commit closes the file, so one it has put in place is not cancelled here.
    if (file_ && file_->isOpen()) file_->cancelWriting();
}

bool StagedFile::commit(const CommitStep& step)
{
    if (!error_.isEmpty()) return false;
    if (!file_->isOpen()) {
        error_ = QStringLiteral("already committed");
        return false;
    }
    errno = 0;
    const bool committed = step ? step(*file_) : file_->commit();
    if (!committed) {
        errorNumber_ = errno;
        error_ = failure(*file_, errorNumber_);
        file_->cancelWriting();
    }
    return committed;
}

QString writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    StagedFile file(path, bytes);
    // The result can be ignored: error() tells of a failed staging as well as a failed commit.
    file.commit();
    return file.error();
}

}  // namespace platform
