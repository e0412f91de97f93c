/*
 * Stages bytes in the constructor of Staged and puts them in place in commit(); a failure of
 * either becomes a platform::FileError whose kind comes from the file's error number.
 */
#include "Code/ScenaFileWriter.h"

#include "platform/Diagnostics.h"
#include "platform/files/FileErrors.h"

namespace Code {

namespace {
const QString kGroup = QStringLiteral("ScenaFileWriter");
}

// One step shared by all writers and handed out by reference, so a replacement stays in force
// until it is set again.
ScenaFileWriter::CommitStep& ScenaFileWriter::commitStep()
{
    static CommitStep step;
    return step;
}

ScenaFileWriter::Staged::Staged(const QString& path, const QByteArray& bytes) : file_(path, bytes)
{
    // Throwing here means no Staged object exists without its bytes written, so commit() needs no
    // check for that.
    if (!file_.ok())
        throw platform::FileError(QStringLiteral("Cannot write %1: %2").arg(path, file_.error()), kGroup,
                                  platform::classifyWriteError(file_.errorNumber()));
}

void ScenaFileWriter::Staged::commit()
{
    // The old file stays as it was when this fails; the temporary file goes.
    if (!file_.commit(commitStep()))
        throw platform::FileError(QStringLiteral("Cannot put %1 in place: %2").arg(file_.path(), file_.error()), kGroup,
                                  platform::classifyWriteError(file_.errorNumber()));
}

void ScenaFileWriter::writeAtomically(const QString& path, const QByteArray& bytes) { Staged(path, bytes).commit(); }

}  // namespace Code
