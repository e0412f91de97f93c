#pragma once
// The desktop icon generator, a production aid of desktop runs: for a
// built-in object or background it makes the kind of icon the pickers show
// and writes it, with a copy of the source, into the storage folder
// "_objects" (PNG with alpha, fits 120 x 120) or "_background" (JPEG
// quality 80 on white, fits 160 x 160). Nothing in the app reads those
// folders; the artist moves the files into the assets.
//
// The catalogue asks only on a desktop run. Each call starts its own load
// and makes the icon when that load reports, on a later frame; no state is
// kept between calls. Failures make no file and report nothing to the user.
#include <QString>

namespace Code {

// `file` and `fileMiniatura` are application-relative. Nothing is done when
// the application folder already holds `fileMiniatura`, unless `isNew`
// (an object whose file name began with "o_").
void CreaIcona(const QString& file, const QString& fileMiniatura, bool isNew = false);

}  // namespace Code
