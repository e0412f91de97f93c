#pragma once
// The built-in puppet classes in catalogue order, each category's classes
// together: the running index from 0 is the catalogue position, and each
// class's rig data lives in rigs/data/<className>.json. The one table of
// them: the catalogue (Code/LibreriaTables) takes its categories from here.
#include <QString>
#include <vector>

namespace rigs {

struct PuppetClass {
    QString className;  // "puppet_" + catalogue name
    QString category;
};

const std::vector<PuppetClass>& builtInPuppetClasses();

}  // namespace rigs
