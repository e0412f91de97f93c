/*
 * Recognises leftovers by name alone and deletes them from disk. The sweep walks a listing taken
 * beforehand and builds paths from its folder, so it reads no directory itself. Files and folders
 * have separate name tests, and a folder named by a GUID has its listed children checked as files.
 */
#include "Code/SaveLeftovers.h"

#include "Code/GuidForm.h"
#include "QN/Util/QNLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace Code::SaveLeftovers {

namespace {

const QString kGroup = QStringLiteral("Libreria");

bool isTemporaryTail(QStringView tail)
{
    if (tail.size() != 6) return false;
    for (const QChar c : tail)
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    return true;
}

bool remove(const QString& path, bool folder)
{
    // A recursive removal that fails may already have deleted part of the content.
    const bool gone = folder ? QDir(path).removeRecursively() : QFile::remove(path);
    QN::QNLog::Log(gone ? QStringLiteral("Removed %1, left by an interrupted save").arg(path)
                        : QStringLiteral("Could not remove %1, left by an interrupted save").arg(path),
                   gone ? QN::QNLog::MESSAGE : QN::QNLog::ALARM, kGroup);
    // Callers add this to their count, so a failure counts as 0 and the sweep goes on.
    return gone;
}

}  // namespace

// "G.xml.a1B2c3" has 12 characters, so the dot is expected at 12 - 7 = 5, leaving the target
// "G.xml".
bool isLeftoverFile(const QString& name)
{
    // "<target>.XXXXXX", the target being a file the app writes here.
    const qsizetype dot = name.size() - 7;
    // The test for dot <= 0 comes first because a name of seven characters or fewer has no target,
    // and a shorter one would give a negative index.
    if (dot <= 0 || name.at(dot) != u'.' || !isTemporaryTail(QStringView(name).sliced(dot + 1))) return false;
    const QStringView target = QStringView(name).first(dot);
    for (const char* ext : {".xml", ".jpg", ".png"})
        if (target.size() > 4 && target.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) return true;
    return false;
}

bool isLeftoverFolder(const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^\\.(.+)\\.installing-([A-Za-z0-9]{6})$"));
    const QRegularExpressionMatch m = form.match(name);
    // The pattern accepts any text in the middle, so the GUID check is what spares other hidden
    // folders of the same shape.
    return m.hasMatch() && isGuid(m.captured(1));
}

int removeLeftovers(const ListingResult& sceneDir)
{
    int removed = 0;
    const QDir dir(sceneDir.folder);
    for (const ListingEntry& entry : sceneDir.entries) {
        if (entry.isDir && isLeftoverFolder(entry.name)) {
            removed += remove(dir.filePath(entry.name), true);
            continue;
        }
        if (!entry.isDir && isLeftoverFile(entry.name)) {
            removed += remove(dir.filePath(entry.name), false);
            continue;
        }
        // A scene's own folder: its copies are written the same way.
        if (entry.isDir && isGuid(entry.name))
            for (const QString& child : entry.children)
                if (isLeftoverFile(child))
                    removed += remove(dir.filePath(entry.name + QLatin1Char('/') + child), false);
    }
    return removed;
}

}  // namespace Code::SaveLeftovers
