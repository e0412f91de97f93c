/*
 * Registers the bundled fonts with Qt and maps the name `comic` to the family Qt reports for the
 * lettering files. resolveFamily runs the registration itself, so it may be the first call made,
 * while fontFiles only builds paths and registers nothing.
 */
#include "platform/text/FontLibrary.h"

#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {
const char* const kFontFiles[] = {"ComicNeue-Regular.otf", "ComicNeue-Italic.otf", "ComicNeue-Bold.otf",
                                  "Roboto-Regular.ttf", "Roboto-Bold.ttf"};
QString g_comicFamily = QStringLiteral("Comic Neue");

QString fontPath(const char* file)
{
    return AppPaths::inAppDir(QStringLiteral("assets/fonts/") + QString::fromLatin1(file));
}
}  // namespace

bool FontLibrary::ensureRegistered()
{
    static int state = 0;  // 0 not tried, 1 all loaded, 2 something missing
    if (state) return state == 1;
    // Success is assumed until a file fails. Either outcome is remembered, so after a failure
    // later calls return false at once, with no second try or report.
    state = 1;
    for (const char* file : kFontFiles) {
        const QString path = fontPath(file);
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            reportError(QStringLiteral("Fonts: cannot load %1").arg(path));
            state = 2;
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // The name comes from the font data; the last Comic file to load decides it, and the
        // default stands if none does.
        if (QString::fromLatin1(file).startsWith(u"Comic") && !families.isEmpty()) g_comicFamily = families.first();
    }
    // Assets and code name the lettering family `comic`.
    QFont::insertSubstitution(QStringLiteral("comic"), g_comicFamily);
    return state == 1;
}

QStringList FontLibrary::fontFiles()
{
    QStringList out;
    for (const char* file : kFontFiles) out << fontPath(file);
    return out;
}

QString FontLibrary::resolveFamily(const QString& family)
{
    ensureRegistered();
    if (family.compare(u"comic", Qt::CaseInsensitive) == 0) return g_comicFamily;
    return family;
}

}  // namespace platform
