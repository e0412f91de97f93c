#pragma once
// The rules of the desktop icon generator that need no files: where an icon
// goes, under which name, and at which scale.
#include <QSize>
#include <QString>

namespace Code::DesktopIconRules {

struct Kind {
    QString folder;  // storage folder: "_background" or "_objects"
    bool jpeg;       // JPEG (opaque on white) or PNG (with alpha)
    int size;        // the icon fits size x size
};

// By the source's location: a path with "background/" in it is a
// background (JPEG, 160), anything else an object (PNG, 120).
Kind kindFor(const QString& file);

// The source's file name without its last extension, then without a
// leading "o_", then without a leading "p_".
QString baseName(const QString& file);
// The source's last extension with its dot ("" when it has none).
QString extension(const QString& file);
// The icon's file name: base + "_icon.jpg" or "_icon.png".
QString iconFileName(const QString& base, const Kind& kind);

// min(size / width, size / height, 1): fits, never enlarges.
double scale(double width, double height, int size);
// The icon's pixel size for content of that size: each side scaled and its
// fraction dropped. A side below 1 means no icon.
QSize iconSize(double width, double height, int size);

}  // namespace Code::DesktopIconRules
