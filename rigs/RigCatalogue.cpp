/*
 * Loads the rig file of each built-in puppet class at construction and answers lookups by class
 * name from memory. A file that fails is reported and skipped inside the loop, so its class is
 * simply unknown to later lookups.
 */
#include "rigs/RigCatalogue.h"

#include "platform/Diagnostics.h"
#include "rigs/PuppetClasses.h"

#include <QDir>

namespace rigs {

const RigCatalogue& RigCatalogue::builtIn()
{
    // The rig definitions are built into the binary (Qt resources), so they
    // do not follow the application folder and can be cached for the process.
    static const RigCatalogue catalogue(QStringLiteral(":/rigs/data"));
    return catalogue;
}

RigCatalogue::RigCatalogue(const QString& dataDir)
{
    const QDir dir(dataDir);
    for (const PuppetClass& c : builtInPuppetClasses()) {
        try {
            RigData data = readRigFile(dir.filePath(c.className + QStringLiteral(".json")));
            // A mismatch takes the same path as a malformed file, so a key in data_ equals the
            // className stored in its value.
            if (data.className != c.className)
                throw platform::Error(QStringLiteral("rig file of %1 names %2").arg(c.className, data.className));
            names_ << c.className;
            data_.insert(c.className, std::move(data));
        } catch (const platform::Error& e) {
            platform::reportError(e.message() + QStringLiteral("; puppet class %1 is unavailable").arg(c.className));
        }
    }
}

const RigData* RigCatalogue::find(const QString& className) const
{
    const auto it = data_.constFind(className);
    // The pointer leads into data_, which no method here changes after construction.
    return it == data_.constEnd() ? nullptr : &it.value();
}

const RigData& RigCatalogue::require(const QString& className) const
{
    if (const RigData* d = find(className)) return *d;
    throw platform::Error(QStringLiteral("no puppet class named \"%1\"").arg(className),
                          QStringLiteral("rigs::RigCatalogue::require"));
}

}  // namespace rigs
