#pragma once
// Upper case for captions and balloons: full Unicode mapping (accented
// letters, and "ß" becomes "SS").
#include <QString>

namespace platform {

inline QString toUpperText(const QString& text) { return text.toUpper(); }

}  // namespace platform
