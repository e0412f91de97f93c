#pragma once
// The fonts the app ships in assets/fonts/: the lettering family `comic`
// (regular, italic, bold) and Roboto (regular, bold).
#include <QString>
#include <QStringList>

namespace platform {

class FontLibrary {
public:
    // Registers the bundled fonts once (later calls do nothing); `comic`
    // then names the lettering family. Returns false, with a report, when a
    // font file is missing or unreadable.
    static bool ensureRegistered();
    // The family Qt knows for a family name used in assets and code.
    static QString resolveFamily(const QString& family);
    // The paths of the shipped font files.
    static QStringList fontFiles();
};

}  // namespace platform
