#pragma once
// Writes a file so that a failure or a crash at any moment leaves either the
// old complete file or the new complete one: the bytes go to a temporary file
// beside the target, which is then renamed into place (QSaveFile).
#include "platform/TestAccess.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <functional>

namespace Code {

class ScenaFileWriter {
public:
    // Writes `bytes` to `path`; throws platform::Error naming the file on failure.
    static void writeAtomically(const QString& path, const QByteArray& bytes);

private:
    template <typename>
    friend struct ::testsupport::Access;
    // The last step: moves the written temporary file into place; false on
    // failure. Empty: QSaveFile::commit. Test support replaces it to fail
    // after the temporary file was written.
    using CommitStep = std::function<bool(QSaveFile&)>;
    static CommitStep& commitStep();
};

}  // namespace Code
