#pragma once
// The outlines of laid-out text, the same on every paint.
//
// Qt fills glyphs too large for its glyph cache (64 device pixels) as
// outlines, loaded from the FreeType face its font engines share. A cached
// glyph drawn at a fraction of a pixel leaves that offset set on the face,
// and the next outline loaded from it moves by it: the same text, painted
// twice with nothing changed, comes out a fraction of a pixel apart. The
// outlines here come from faces of our own, one per thread and size, that
// draw nothing else.
#include <QPainterPath>
#include <QTransform>
#include <optional>

class QTextLayout;

namespace platform::GlyphOutlines {

// Whether Qt fills text of `pixelSize` as outlines on a device at `device`.
bool filledAsOutlines(double pixelSize, const QTransform& device);

// The outline of every glyph `layout` lays out, in its coordinates; nothing
// when one of its fonts is not a shipped one (a fallback font for a missing
// character: Qt draws that text itself).
std::optional<QPainterPath> of(const QTextLayout& layout);

}  // namespace platform::GlyphOutlines
