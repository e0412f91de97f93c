#pragma once
// The form of the app's GUIDs (see CoreGuid.h): 36 characters, upper-case
// hexadecimal digits in groups 8-4-4-4-12 joined by "-". Scenes and custom
// puppets are named by them, so a GUID read from a file becomes part of a
// path only when it passes this check.
#include <QStringView>

namespace Code {

bool isGuid(QStringView text);

}  // namespace Code
