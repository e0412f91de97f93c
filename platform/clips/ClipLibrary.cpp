/*
 * Makes clips by class name or by file path and keeps the parsed templates. Both create and
 * loadFile go through document, which parses a file or returns the cached tree, and then fill a
 * fresh Clip from it. They differ in failure: create throws, while loadFile reports and returns
 * null. A class registered in code is tried before any file is looked for.
 */
#include "platform/clips/ClipLibrary.h"

#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/clips/ClipBuilder.h"
#include "platform/clips/SvgClipReader.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

ClipLibrary& ClipLibrary::instance()
{
    static ClipLibrary library;
    return library;
}

void ClipLibrary::registerClass(const QString& className, Factory factory)
{
    factories_[className] = std::move(factory);
}

void ClipLibrary::unregisterClass(const QString& className) { factories_.erase(className); }

QString ClipLibrary::clipsDir() const
{
    return clipsDir_.isEmpty() ? AppPaths::inAppDir(QStringLiteral("assets/clips")) : clipsDir_;
}

bool ClipLibrary::hasClass(const QString& className) const
{
    // Same order as create. True means a source exists, not that it can be read: create may still
    // throw for a broken file.
    if (factories_.count(className)) return true;
    return AppPaths::isPlainFileName(className) &&
           QFileInfo::exists(clipsDir() + QStringLiteral("/") + className + QStringLiteral(".svg"));
}

ClipPtr ClipLibrary::create(const QString& className, int depth)
{
    if (auto it = factories_.find(className); it != factories_.end()) {
        ClipPtr clip = it->second();
        if (!clip) throw Error(QStringLiteral("The clip class '%1' made nothing").arg(className), "ClipLibrary");
        if (clip->className().isEmpty()) clip->setClassName(className);
        return clip;
    }
    // The name becomes part of a file path below, so it has to be a plain file name before it is
    // joined to the folder.
    if (!AppPaths::isPlainFileName(className))
        throw Error(QStringLiteral("'%1' is not a clip class name").arg(className), "ClipLibrary");
    const QString path = clipsDir() + QStringLiteral("/") + className + QStringLiteral(".svg");
    if (!QFileInfo::exists(path))
        throw Error(QStringLiteral("No clip class '%1' (no %2)").arg(className, path), "ClipLibrary");
    QString error;
    ClipTemplatePtr doc = document(path, &error);
    if (!doc) throw Error(QStringLiteral("Clip class '%1': %2").arg(className, error), "ClipLibrary");
    auto clip = std::make_shared<Clip>();
    clip->setClassName(className);
    fillClip(*clip, *doc, depth);
    return clip;
}

QString ClipLibrary::resolve(const QString& path) const
{
    return QDir::isAbsolutePath(path) ? path : AppPaths::inAppDir(path);
}

ClipPtr ClipLibrary::loadFile(const QString& path)
{
    const QString full = resolve(path);
    QString error;
    ClipTemplatePtr doc = document(full, &error);
    if (!doc) {
        reportError(QStringLiteral("Clip file %1: %2").arg(full, error));
        return nullptr;
    }
    auto clip = std::make_shared<Clip>();
    fillClip(*clip, *doc);
    return clip;
}

void ClipLibrary::loadFileAsync(const QString& path, std::function<void(ClipPtr)> done, std::weak_ptr<const void> guard)
{
    // The file is read inside the delayed call, not here, and done receives null when loading
    // fails.
    Runtime::instance().callLater([this, path, done = std::move(done)] { done(loadFile(path)); }, std::move(guard));
}

ClipTemplatePtr ClipLibrary::document(const QString& absolutePath, QString* error)
{
    // The absolute path is the key, so relative and absolute spellings of a file share one entry.
    // A cached file that changes on disk is not read again until clearCache.
    const QString key = QFileInfo(absolutePath).absoluteFilePath();
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // Counts attempts, failed ones included.
    ++parses_;
    ClipTemplatePtr doc = readSvgClip(key, error);
    // Only good documents are kept: a fixed file is read again.
    if (doc) cache_[key] = doc;
    return doc;
}

}  // namespace platform
