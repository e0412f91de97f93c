/*
 * Tests text against the characters XML 1.0 allows and cuts it without splitting a surrogate pair.
 * The functions work on UTF-16 units, so a high surrogate followed by a low one is taken as one
 * valid character.
 */
#include "platform/xml/XmlChars.h"

#include <algorithm>

namespace platform {

bool isXmlChar(char32_t c)
{
    if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c <= 0xD7FF) return true;
    if (c < 0xE000) return false;  // surrogates
    if (c <= 0xFFFD) return true;
    return c >= 0x10000 && c <= 0x10FFFF;
}

QString withXmlCharsOnly(const QString& text, qsizetype* dropped)
{
    // Set before the early return, so the caller reads 0 when nothing is dropped.
    if (dropped) *dropped = 0;
    const qsizetype n = text.size();
    // Most texts hold nothing to drop: find the first bad unit before copying.
    qsizetype first = -1;
    for (qsizetype i = 0; i < n && first < 0; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        // A surrogate that gets here has no partner, and isXmlChar rejects it.
        if (!isXmlChar(c.unicode())) first = i;
    }
    if (first < 0) return text;
    QString out;
    out.reserve(n);
    out.append(QStringView(text).left(first));
    for (qsizetype i = first; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out.append(c).append(text[++i]);
        } else if (isXmlChar(c.unicode())) {
            out.append(c);
        } else if (dropped) {
            ++*dropped;
        }
    }
    return out;
}

QString leftWhole(const QString& text, qsizetype maxLength)
{
    if (text.size() <= maxLength) return text;
    qsizetype n = std::max<qsizetype>(maxLength, 0);
    // Longer text guarantees that text[n] exists. With "ab" plus a pair and a limit of 3, the cut
    // would fall inside the pair, so 2 units are kept.
    if (n > 0 && text[n - 1].isHighSurrogate() && text[n].isLowSurrogate()) --n;
    return text.left(n);
}

}  // namespace platform
