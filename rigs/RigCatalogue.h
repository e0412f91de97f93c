#pragma once
// Rig definitions by class name: the data of every built-in puppet, read
// once from its file and kept for the run.
#include "rigs/RigData.h"

#include <QHash>
#include <QStringList>

namespace rigs {

class RigCatalogue {
public:
    // Reads the rig files built into the binary (rigs/data, as Qt
    // resources under ":/rigs/data") on first use.
    static const RigCatalogue& builtIn();

    // Reads the file of every built-in class from `dataDir`. A file that is
    // missing or malformed is reported and its class left out; the others load.
    explicit RigCatalogue(const QString& dataDir);

    // The class names that loaded, in catalogue order.
    QStringList classNames() const { return names_; }
    const RigData* find(const QString& className) const;
    // As find, but an unknown class or one whose data failed to load throws
    // platform::Error naming it.
    const RigData& require(const QString& className) const;

private:
    QStringList names_;
    QHash<QString, RigData> data_;
};

}  // namespace rigs
