/*
 * Compares a text with the GUID pattern position by position and stops at the first character that
 * does not fit.
 */
#include "Code/GuidForm.h"

namespace Code {

bool isGuid(QStringView text)
{
    if (text.size() != 36) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Offsets count from 0.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-') return false;
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) {
            return false;
        }
    }
    return true;
}

}  // namespace Code
