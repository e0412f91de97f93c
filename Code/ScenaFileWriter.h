#pragma once
// Writes a file so that a failure or a crash at any moment leaves either the
// old complete file or the new complete one: the bytes go to a temporary file
// beside the target, which is then renamed into place (platform::StagedFile).
// A full disk is reported as such.
#include "platform/TestAccess.h"
#include "platform/files/StagedFile.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <functional>

namespace Code {

class ScenaFileWriter {
public:
    // A file written beside its target and not yet in place; throws
    // platform::FileError naming the file and the kind of failure when it
    // cannot be written (a full disk, a read-only storage).
    // Files staged together are committed together by their owner: first
    // stage them all, then commit each.
    class Staged {
    public:
        Staged(const QString& path, const QByteArray& bytes);
        // Puts it in place; throws platform::FileError, leaving the old file, on failure.
        void commit();

    private:
        platform::StagedFile file_;
    };

    // Writes `bytes` to `path`; throws platform::FileError naming the file on failure.
    static void writeAtomically(const QString& path, const QByteArray& bytes);

private:
    template <typename>
    friend struct ::harness::Access;
    // The last step: moves the written temporary file into place; false on
    // failure. Empty: QSaveFile::commit. The harness replaces it to fail
    // after the temporary file was written.
    using CommitStep = std::function<bool(QSaveFile&)>;
    static CommitStep& commitStep();
};

}  // namespace Code
