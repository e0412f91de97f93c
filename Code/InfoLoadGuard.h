#pragma once
// Shared check of the records' element readers.
#include <QDomElement>

namespace Code {

// True (and logged) when there is no element to read a record from.
bool elementIsMissing(const QDomElement& element, const char* recordName);

}  // namespace Code
