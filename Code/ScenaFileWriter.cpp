#include "Code/ScenaFileWriter.h"

#include "platform/Diagnostics.h"

namespace Code {

ScenaFileWriter::CommitStep& ScenaFileWriter::commitStep()
{
    static CommitStep step;
    return step;
}

void ScenaFileWriter::writeAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw platform::Error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()),
                              QStringLiteral("ScenaFileWriter"));
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        throw platform::Error(QStringLiteral("Cannot write %1: %2").arg(path, why), QStringLiteral("ScenaFileWriter"));
    }
    const bool committed = commitStep() ? commitStep()(file) : file.commit();
    if (!committed) {
        const QString why = file.errorString();
        file.cancelWriting();  // the temporary file goes; the old file stays as it was
        throw platform::Error(QStringLiteral("Cannot put %1 in place: %2").arg(path, why),
                              QStringLiteral("ScenaFileWriter"));
    }
}

}  // namespace Code
