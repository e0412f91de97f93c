#pragma once
// Reads a clip document (the SVG subset of docs/assets.md) into a template:
// structure (parts, frames, labels, text fields, symbol instances) and
// geometry (paths and basic shapes, fills, strokes, gradients, opacity,
// transforms, embedded pictures).
//
// A document that is not well-formed gives null and the reason. Elements the
// reader does not know are reported and skipped; the rest still loads.
#include "platform/clips/ClipTemplate.h"

#include <QByteArray>

namespace platform {

ClipTemplatePtr readSvgClip(const QString& path, QString* error);
// `baseDir` resolves relative picture paths; `source` names it in reports.
ClipTemplatePtr readSvgClipData(const QByteArray& data, const QString& baseDir, const QString& source,
                                QString* error);

}  // namespace platform
