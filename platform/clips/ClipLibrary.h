#pragma once
// The drawn-asset library: clips made by class name from
// assets/clips/<ClassName>.svg (see docs/assets.md), clips registered in code
// by class name, and clip files loaded by path. A parsed document is kept,
// so further instances of a class are only built, never parsed.
#include "platform/Runtime.h"
#include "platform/clips/Clip.h"

#include <functional>
#include <map>

namespace platform {

class ClipLibrary {
public:
    using Factory = std::function<ClipPtr()>;

    static ClipLibrary& instance();

    // A class made in code; it wins over an asset of the same name.
    void registerClass(const QString& className, Factory factory);
    void unregisterClass(const QString& className);
    // Registered, or an asset file exists.
    bool hasClass(const QString& className) const;

    // A new instance. Throws platform::Error when the class has no asset or
    // the asset cannot be read.
    ClipPtr create(const QString& className, int depth = 0);

    // A clip file by path (absolute, or relative to the application
    // directory); null, with a report, when it is missing or unreadable.
    ClipPtr loadFile(const QString& path);
    // The same, delivered on a later frame; `guard` as for callLater.
    void loadFileAsync(const QString& path, std::function<void(ClipPtr)> done, std::weak_ptr<const void> guard = {});

    // The parsed template of a file, from the cache when read before.
    ClipTemplatePtr document(const QString& absolutePath, QString* error);

    // Where class assets live; default: the app directory's assets/clips.
    QString clipsDir() const;
    void setClipsDir(const QString& dir) { clipsDir_ = dir; }
    void clearCache() { cache_.clear(); }
    int parseCount() const { return parses_; }

private:
    ClipLibrary() = default;
    QString resolve(const QString& path) const;

    std::map<QString, Factory> factories_;
    std::map<QString, ClipTemplatePtr> cache_;
    QString clipsDir_;
    int parses_ = 0;
};

}  // namespace platform
