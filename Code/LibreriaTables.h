#pragma once
// The catalogue's fixed tables: the built-in puppet rig classes by category
// (the rig layer's table, rigs/PuppetClasses.h, in its order: the puppet
// listing walks them so, and a class's place is its `ordine`) and the face
// accessories the custom-puppet editor offers.
#include <QString>
#include <QStringList>
#include <vector>

namespace Code::LibreriaTables {

struct PuppetCategory {
    QString categoria;
    QStringList classes;  // rig class names, "puppet_" + catalogue name
};

// Six categories, 56 classes.
const std::vector<PuppetCategory>& marionetteClasses();

// The 71 face-accessory clip classes, "objFaccia_" + kind + two digits.
const QStringList& accessoriFaccia();

}  // namespace Code::LibreriaTables
