#pragma once
// The pictures the bridge hands to the native half must lie in the user's
// documents folder: the only folder the sharing calls name. A picture given
// by name or by path is accepted only when it is an existing file whose
// canonical path (links resolved) lies directly in the canonical documents
// folder; anything else is refused with a reason for the log.
#include <QString>
#include <optional>

namespace QN::NativeQuenterraPicturePaths {

// None when accepted, else why it was refused.
std::optional<QString> refuseFileName(const QString& name);  // a bare name in the documents folder
std::optional<QString> refuseFilePath(const QString& path);  // a full path
std::optional<QString> refuseAttachment(const QString& descriptor);

}  // namespace QN::NativeQuenterraPicturePaths
