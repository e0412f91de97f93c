#pragma once
// Which scene file a thumbnail was drawn from. A save stamps the digest of
// the scene file's content into the file (root attribute `digest`) and the
// same digest into its thumbnail (a JPEG comment), and puts the scene file in
// place first. So after a kill at any moment the thumbnail either shows the
// file beside it or carries another digest, and the gallery's listing drops
// it (Code/GalleryThumbnails.h). Files without a digest (files of older
// versions) match thumbnails without one.
#include <QByteArray>
#include <QDomElement>
#include <QString>

namespace Code::SceneDigest {

inline const QString ATTRIBUTE = QStringLiteral("digest");

// 16 upper-case hexadecimal digits of the SHA-256 of `document`.
QString of(const QByteArray& document);

// The JPEG with its digest comment right after the start of the file (after
// the JFIF header when there is one), in place of any earlier one. Bytes
// that are no JPEG come back as they are.
QByteArray stamp(const QByteArray& jpeg, const QString& digest);

// The digest a thumbnail's first bytes carry; empty when they carry none or
// are no JPEG. Reads only the header segments within `head`.
QString ofThumbnail(const QByteArray& head);

// The digest a scene file's root carries; empty when it has none.
QString ofSceneRoot(const QDomElement& root);

// How much of a thumbnail ofThumbnail needs at most: the comment comes
// within the first segments.
inline constexpr qint64 kThumbnailHeadBytes = 4096;

}  // namespace Code::SceneDigest
