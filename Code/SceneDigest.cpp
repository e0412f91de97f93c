/*
 * Takes a short content hash of a document and carries it inside a JPEG as a comment segment, so
 * that the two can be matched later. Stamping and reading share one walk over the JPEG's header
 * segments, which stops at the first scan or at bytes it cannot step over. Stamping copies
 * whatever lies beyond that point unchanged, while reading gives up there.
 */
#include "Code/SceneDigest.h"

#include <QCryptographicHash>

namespace Code::SceneDigest {

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kJfifHeader = 0xE0;  // APP0
constexpr unsigned char kComment = 0xFE;
constexpr int kDigestDigits = 16;
const QByteArray kCommentPrefix = QByteArrayLiteral("vorlani-scene-digest:");

unsigned char at(const QByteArray& bytes, qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); }

bool isJpeg(const QByteArray& bytes)
{
    return bytes.size() >= 4 && at(bytes, 0) == kMarker && at(bytes, 1) == kStartOfImage;
}

// One segment of the header: its marker and where it starts and ends
// (marker included). Markers without a length (the restart markers and TEM)
// do not occur before the first scan; meeting one ends the walk, as does a
// length that runs past the bytes.
struct Segment {
    unsigned char marker = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// On false only the marker in `s` may have changed, so callers go on from their own `pos` and not
// from `s.end`.
bool nextSegment(const QByteArray& bytes, qsizetype pos, Segment& s)
{
    if (pos + 4 > bytes.size() || at(bytes, pos) != kMarker) return false;
    s.marker = at(bytes, pos + 1);
    if (s.marker == kStartOfScan || s.marker == kEndOfImage || s.marker == kMarker || s.marker == 0x01 ||
        (s.marker >= 0xD0 && s.marker <= kStartOfImage))
        return false;
    // The length is big-endian and counts its own two bytes but not the marker. At `pos` 2 the
    // bytes 00 10 mean 16, so the segment ends at 2 + 2 + 16 = 20.
    const qsizetype length = (qsizetype(at(bytes, pos + 2)) << 8) | at(bytes, pos + 3);
    if (length < 2 || pos + 2 + length > bytes.size()) return false;
    s.begin = pos;
    s.end = pos + 2 + length;
    return true;
}

bool isOurComment(const QByteArray& bytes, const Segment& s)
{
    // The 4 skips marker and length. `nextSegment` has refused lengths below 2, so the slice is
    // never negative.
    return s.marker == kComment &&
           QByteArrayView(bytes).sliced(s.begin + 4, s.end - s.begin - 4).startsWith(kCommentPrefix);
}

bool isDigest(QByteArrayView text)
{
    if (text.size() != kDigestDigits) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

QByteArray commentSegment(const QString& digest)
{
    const QByteArray payload = kCommentPrefix + digest.toLatin1();
    // The prefix has 21 characters and a digest from `of` 16, so the payload is 37 and the length
    // 39, written as 00 27.
    const qsizetype length = payload.size() + 2;
    QByteArray segment;
    segment.append(char(kMarker)).append(char(kComment));
    segment.append(char((length >> 8) & 0xFF)).append(char(length & 0xFF));
    return segment + payload;
}

}  // namespace

QString of(const QByteArray& document)
{
    // `toHex` gives lower-case letters, which `isDigest` would refuse, hence the upper-casing.
    return QString::fromLatin1(
               QCryptographicHash::hash(document, QCryptographicHash::Sha256).toHex().left(kDigestDigits))
        .toUpper();
}

QByteArray stamp(const QByteArray& jpeg, const QString& digest)
{
    if (!isJpeg(jpeg)) return jpeg;
    QByteArray out = jpeg.left(2);
    qsizetype pos = 2;
    Segment s;
    // A JFIF file begins with its header; the comment follows it.
    if (nextSegment(jpeg, pos, s) && s.marker == kJfifHeader) {
        out += QByteArrayView(jpeg).sliced(s.begin, s.end - s.begin);
        // Moves past the copied header, or the loop below would copy it again.
        pos = s.end;
    }
    out += commentSegment(digest);
    // An earlier stamp goes; everything else stays as it was.
    while (nextSegment(jpeg, pos, s)) {
        if (!isOurComment(jpeg, s)) out += QByteArrayView(jpeg).sliced(s.begin, s.end - s.begin);
        pos = s.end;
    }
    out += QByteArrayView(jpeg).sliced(pos);
    return out;
}

QString ofThumbnail(const QByteArray& head)
{
    // A head cut off inside a segment ends the walk there, and the result is empty.
    if (!isJpeg(head)) return {};
    Segment s;
    for (qsizetype pos = 2; nextSegment(head, pos, s); pos = s.end) {
        if (!isOurComment(head, s)) continue;
        const QByteArrayView digest = QByteArrayView(head).sliced(s.begin + 4 + kCommentPrefix.size(),
                                                                  s.end - s.begin - 4 - kCommentPrefix.size());
        // The first comment with the prefix decides: if its text is malformed, no later one is
        // tried.
        return isDigest(digest) ? QString::fromLatin1(digest) : QString();
    }
    return {};
}

QString ofSceneRoot(const QDomElement& root) { return root.attribute(ATTRIBUTE); }

}  // namespace Code::SceneDigest
