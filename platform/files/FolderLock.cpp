/*
 * Tries for the lock once, in the constructor, and records the outcome in state_. lock_ survives
 * only when the lock is held; failures other than a foreign holder leave state_ at its default,
 * Unavailable.
 */
#include "platform/files/FolderLock.h"

#include <QDir>
#include <QLockFile>

namespace platform {

FolderLock::FolderLock(const QString& folder, const QString& lockFileName) : path_(QDir(folder).filePath(lockFileName))
{
    if (!QDir().mkpath(folder)) {
        error_ = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return;
    }
    lock_ = std::make_unique<QLockFile>(path_);
    // By age alone a lock is never stale: only the end of its holder frees it.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        state_ = State::Held;
        return;
    }
    switch (lock_->error()) {
    case QLockFile::LockFailedError: {
        state_ = State::HeldByOther;
        QString application;
        // Must come before the reset below, which destroys the object asked here.
        lock_->getLockInfo(&holderPid_, &holderHost_, &application);
        break;
    }
    case QLockFile::PermissionError: error_ = QStringLiteral("the lock file %1 cannot be written").arg(path_); break;
    default: error_ = QStringLiteral("the lock file %1 cannot be made").arg(path_); break;
    }
    lock_.reset();
}

// Defined here because unique_ptr needs the complete QLockFile to delete it.
FolderLock::~FolderLock() = default;

}  // namespace platform
