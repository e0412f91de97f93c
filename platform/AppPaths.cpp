/*
 * Keeps the four root folders in one static record and builds paths below them. configure fills
 * the record from options and environment; a root still empty is given a value at its first read
 * and keeps it. The setters write to the same record, so the latest write wins.
 */
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {
// An empty string marks a root that is not settled yet.
struct Paths {
    QString app;
    QString storage;
    QString documents;
    QString pictures;
};

Paths& paths()
{
    static Paths p;
    return p;
}

// The last of a repeated option counts, as on the app's command line.
QString optionValue(const QStringList& args, const QString& option)
{
    QString value;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // The "=" is part of the match, so a longer option with the same beginning does not count.
        // For "--app-dir=/x" the value starts at character 10.
        if (a.startsWith(option + QLatin1Char('='))) value = a.mid(option.size() + 1);
        // Stepping i past the value keeps it from being read as an option; an option at the very
        // end has no value and is ignored.
        if (a == option && i + 1 < args.size()) value = args[++i];
    }
    return value;
}

QString pick(const QStringList& args, const char* option, const char* env)
{
    QString v = optionValue(args, QString::fromLatin1(option));
    if (v.isEmpty()) v = qEnvironmentVariable(env);
    // Empty is returned as it is, since QDir would turn it into the current folder and the default
    // would never apply. Made absolute, a path survives a later change of folder: "../data" given
    // in /home/app becomes /home/data.
    return v.isEmpty() ? QString() : QDir::cleanPath(QDir(v).absolutePath());
}

QString defaultAppDir()
{
    // share/vorlani beside the binary's bin/ folder: where the install puts
    // the data, and where the build folder links it. Without an application
    // object (or a binary elsewhere) the current folder stands in; every
    // reader then logs the files it misses.
    const QString base = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    // A binary in /usr/bin gives /usr/share/vorlani.
    return QDir::cleanPath(QDir(base).absoluteFilePath(QStringLiteral("../share/vorlani")));
}

QString defaultStorageDir()
{
    // The generic location carries no application name, so the folder is appended below.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/vorlani");
}

QString defaultDocumentsDir()
{
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return d.isEmpty() ? QDir::homePath() : d;
}

QString defaultPicturesDir()
{
    QString d = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return d.isEmpty() ? QDir::homePath() + QStringLiteral("/Pictures") : d;
}

// A root not set yet: the environment, else the default.
const QString& resolved(QString& root, const char* env, QString (*fallback)())
{
    // Writes through the reference into the shared record, so later changes to the environment go
    // unnoticed.
    if (root.isEmpty()) {
        const QString fromEnv = qEnvironmentVariable(env);
        root = fromEnv.isEmpty() ? fallback() : fromEnv;
    }
    return root;
}

QString join(const QString& root, const QString& relative)
{
    // Gives the root itself, without a trailing slash.
    if (relative.isEmpty()) return root;
    return root + QLatin1Char('/') + relative;
}
}  // namespace

void AppPaths::configure(const QStringList& arguments)
{
    // Overwrites all four roots, so values from the setters must come after this call.
    Paths& p = paths();
    p.app = pick(arguments, kAppDirOption, kAppDirEnv);
    p.storage = pick(arguments, kStorageDirOption, kStorageDirEnv);
    p.documents = pick(arguments, kDocumentsDirOption, kDocumentsDirEnv);
    p.pictures = pick(arguments, kPicturesDirOption, kPicturesDirEnv);
}

QString AppPaths::appDir()
{
    if (paths().app.isEmpty()) paths().app = defaultAppDir();
    return paths().app;
}

QString AppPaths::storageDir() { return resolved(paths().storage, kStorageDirEnv, defaultStorageDir); }
QString AppPaths::documentsDir() { return resolved(paths().documents, kDocumentsDirEnv, defaultDocumentsDir); }
QString AppPaths::picturesDir() { return resolved(paths().pictures, kPicturesDirEnv, defaultPicturesDir); }

// The setters store the path unchanged, without making it absolute; an empty one makes the next
// read settle the root again.
void AppPaths::setAppDir(const QString& dir) { paths().app = dir; }
void AppPaths::setStorageDir(const QString& dir) { paths().storage = dir; }
void AppPaths::setDocumentsDir(const QString& dir) { paths().documents = dir; }
void AppPaths::setPicturesDir(const QString& dir) { paths().pictures = dir; }

QString AppPaths::inAppDir(const QString& relative) { return join(appDir(), relative); }
QString AppPaths::inStorage(const QString& relative) { return join(storageDir(), relative); }
QString AppPaths::inDocuments(const QString& relative) { return join(documentsDir(), relative); }
QString AppPaths::inPictures(const QString& relative) { return join(picturesDir(), relative); }

bool AppPaths::isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return false;
    if (name.contains(QLatin1Char(':'))) return false;  // drive letters, URL schemes
    if (name.contains(QChar(0))) return false;
    // Refuses names such as "..a" too, while ".a" passes.
    if (name.startsWith(QLatin1String(".."))) return false;
    return true;
}

}  // namespace platform
