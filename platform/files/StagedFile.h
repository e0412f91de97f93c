#pragma once
// Replacing a file whole or not at all. The bytes go to a temporary file
// beside the target (QSaveFile: an unnamed file where the file system has
// them, else "<name>.XXXXXX") and are flushed to the disk there; only
// commit() puts the file in place. A failure or a kill at any moment leaves
// the old file or the new one, never a mix.
//
// The bytes are written straight to the file descriptor, so a full disk is
// caught while staging, with its own words (QSaveFile alone commits a
// truncated file after a short write and reports "Unknown error").
// Staging several files before committing any lets a caller replace them
// together: nothing is in place until every one of them has fitted.
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class StagedFile {
public:
    using CommitStep = std::function<bool(QSaveFile&)>;

    StagedFile(const QString& path, const QByteArray& bytes);
    ~StagedFile();  // a file not committed is dropped; the old one stays
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }   // why staging or the commit failed
    int errorNumber() const { return errorNumber_; }  // the system's error number of it; 0 when none was given
    const QString& path() const { return path_; }

    // Puts the file in place; `step` stands in for QSaveFile::commit when
    // given. False (with error()) leaves the old file as it was.
    bool commit(const CommitStep& step = {});

private:
    QString path_;
    QString error_;
    int errorNumber_ = 0;
    std::unique_ptr<QSaveFile> file_;
};

// One file in one step: empty on success, else why.
QString writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace platform
