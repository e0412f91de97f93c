#pragma once
// Writes a file so that a failure or a crash at any moment leaves either the
// old complete file or the new complete one: the bytes go to a temporary file
// beside the target, which is then renamed into place (QSaveFile).
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <functional>

namespace Code::ScenaFileWriter {

// The last step: moves the written temporary file into place; false on
// failure. Tests replace it to fail after the temporary file was written.
using CommitStep = std::function<bool(QSaveFile&)>;
void setCommitStep(CommitStep step);  // empty: QSaveFile::commit
void resetCommitStep();

// Writes `bytes` to `path`; throws platform::Error naming the file on failure.
void writeAtomically(const QString& path, const QByteArray& bytes);

}  // namespace Code::ScenaFileWriter
