#pragma once
// One running process at a time on a folder, through a lock file inside it
// (QLockFile: the holder's process id, name and host in the file, and an
// flock on it). A lock left by a process that has ended (killed, crashed)
// is taken over; one held by a running process never is, however old. The
// folder is made when it is missing; nothing else in it is touched.
#include <QString>
#include <memory>

class QLockFile;

namespace platform {

class FolderLock {
public:
    enum class State {
        Held,         // this process holds the folder until the lock is destroyed
        HeldByOther,  // a running process holds it
        Unavailable,  // no lock can be made there (a read-only folder, ...)
    };

    FolderLock(const QString& folder, const QString& lockFileName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // HeldByOther: the holder, as its lock file names it (0 / empty when it
    // could not be read).
    qint64 holderPid() const { return holderPid_; }
    const QString& holderHost() const { return holderHost_; }
    // Unavailable: why.
    const QString& error() const { return error_; }
    const QString& lockFilePath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    State state_ = State::Unavailable;
    qint64 holderPid_ = 0;
    QString holderHost_;
    QString error_;
};

}  // namespace platform
