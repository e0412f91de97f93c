#pragma once
// Reads a clip document (the SVG subset of docs/assets.md) into a template:
// structure (parts, frames, labels, text fields, symbol instances) and
// geometry (paths and basic shapes, fills, strokes, gradients, opacity,
// transforms, embedded pictures).
//
// A document that is not well-formed, or that breaks the limits below,
// gives null and the reason; so does a file that is not a regular file. Elements the
// reader does not know are reported and skipped; the rest still loads.
#include "platform/clips/ClipTemplate.h"
#include "platform/xml/BoundedXml.h"

#include <QByteArray>

namespace platform {

// The shipped clips are at most 100 KB, 6 levels deep, 400 elements, with
// path data of about 1 KB per attribute; these limits leave room for far
// larger art and still never let a file hold the thread or the memory.
inline constexpr qint64 kSvgClipBytes = 8 * 1024 * 1024;
inline constexpr XmlLimits kSvgClipXml{
    .maxDepth = 64,
    .maxElements = 100000,
    .maxTextLength = 65536,
    .maxAttributeLength = 4 * 1024 * 1024,  // path data and embedded pictures
    .cutAtLimits = false,
};

ClipTemplatePtr readSvgClip(const QString& path, QString* error);
// `baseDir` resolves relative picture paths; `source` names it in reports.
ClipTemplatePtr readSvgClipData(const QByteArray& data, const QString& baseDir, const QString& source, QString* error);

}  // namespace platform
