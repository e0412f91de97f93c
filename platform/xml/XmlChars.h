#pragma once
// The characters an XML 1.0 document can hold: tab, line feed, carriage
// return, U+0020-U+D7FF, U+E000-U+FFFD and U+10000-U+10FFFF. Anything else
// (the other control characters, U+FFFE, U+FFFF, a lone surrogate) makes a
// file that no reader accepts, so text bound for a file passes through here.
#include <QString>

namespace platform {

bool isXmlChar(char32_t c);

// `text` without the characters XML cannot hold; `dropped` (when given)
// counts them. Returns the same string when nothing is dropped.
QString withXmlCharsOnly(const QString& text, qsizetype* dropped = nullptr);

// At most `maxLength` UTF-16 units of `text`, never ending inside a
// surrogate pair.
QString leftWhole(const QString& text, qsizetype maxLength);

}  // namespace platform
