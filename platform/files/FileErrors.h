#pragma once
// The words a failing file operation is reported with. The system's error
// number says what went wrong; Qt's file classes lose it in places (a save
// on a full disk reads "Unknown error"), so the file helpers keep errno and
// name it here.
#include <QString>

namespace platform {

// "the disk is full" for ENOSPC and EDQUOT, "the storage is read-only" for
// EROFS, the system's own text (as Qt gives it) otherwise.
QString describeFileError(int errorNumber);

}  // namespace platform
