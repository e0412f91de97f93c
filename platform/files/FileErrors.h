#pragma once
// The words a failing file operation is reported with. The system's error
// number says what went wrong; Qt's file classes lose it in places (a save
// on a full disk reads "Unknown error"), so the file helpers keep errno and
// name it here.
#include "platform/Diagnostics.h"

#include <QString>

namespace platform {

// What a failed write tells the user: a full disk wants space freed, a
// storage that takes no writes wants something else, the rest is neither.
enum class WriteFailure { DiskFull, NotWritable, Other };

WriteFailure classifyWriteError(int errorNumber);

// A write or a folder that failed, with what kind of failure it was.
class FileError : public Error {
public:
    FileError(const QString& message, const QString& context, WriteFailure failure)
        : Error(message, context), failure_(failure)
    {
    }
    WriteFailure failure() const { return failure_; }

private:
    WriteFailure failure_;
};

// Why a folder could not be made at `path`: what the nearest folder that is
// there says to a write (read-only, no permission), else Other.
WriteFailure folderWriteFailure(const QString& path);

// "the disk is full" for ENOSPC and EDQUOT, "the storage is read-only" for
// EROFS, the system's own text (as Qt gives it) otherwise.
QString describeFileError(int errorNumber);

}  // namespace platform
