#pragma once
// SVG path data ("d") into a QPainterPath: every command, absolute and
// relative, with arcs turned into cubic curves.
#include <QPainterPath>
#include <QString>

namespace platform::svg {

// Appends the outline to `path`. On malformed data the outline is kept up to
// the error (as SVG renderers do), false is returned and `error` says where.
bool parsePathData(const QString& d, QPainterPath& path, QString* error = nullptr);

// Reads a list of numbers separated by spaces and/or commas ("points",
// "viewBox"); false on junk.
bool parseNumberList(const QString& text, QList<double>& out);

}  // namespace platform::svg
