/*
 * Checks that a rig definition forms one well-made tree before a rig is built from it. The first
 * pass collects the names and finds the root, the second compares parent and child links in both
 * directions, and the last walks down from the root. The order matters, as later passes rely on
 * lookups that earlier ones have proved. The first fault found is thrown as an error and ends the
 * check.
 */
#include "platform/ik/RigDefinition.h"

#include "platform/Diagnostics.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace platform::ik {

namespace {

bool allFinite(const JointDefinition& j)
{
    // Limits are tested too, even on a joint whose mode ignores them.
    for (double v : {j.pivotX, j.pivotY, j.restX, j.restY, j.restAngle, j.limits.min, j.limits.max})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

void RigDefinition::validate() const
{
    const QString where = QStringLiteral("RigDefinition::validate(%1)").arg(name);
    auto fail = [&](const QString& what) {
        throw platform::Error(QStringLiteral("rig \"%1\": %2").arg(name, what), where);
    };

    if (joints.empty()) fail(QStringLiteral("has no joints"));
    QHash<QString, const JointDefinition*> byName;
    const JointDefinition* root = nullptr;
    for (const JointDefinition& j : joints) {
        if (j.part.isEmpty()) fail(QStringLiteral("a joint has no part name"));
        if (byName.contains(j.part)) fail(QStringLiteral("part \"%1\" appears twice").arg(j.part));
        if (!allFinite(j)) fail(QStringLiteral("joint \"%1\" holds a number that is not finite").arg(j.part));
        byName.insert(j.part, &j);
        if (j.parent.isEmpty()) {
            if (root) fail(QStringLiteral("has two roots, \"%1\" and \"%2\"").arg(root->part, j.part));
            root = &j;
        }
    }
    // Asked only after the loop, since joints may come in any order and the root may be last.
    if (!root) fail(QStringLiteral("has no root"));
    for (const JointDefinition& j : joints) {
        if (!j.parent.isEmpty()) {
            const JointDefinition* p = byName.value(j.parent);
            if (!p) fail(QStringLiteral("joint \"%1\" names an unknown parent \"%2\"").arg(j.part, j.parent));
            // The call to fail above throws, so p is not null here.
            if (!p->children.contains(j.part))
                fail(QStringLiteral("joint \"%1\" is missing from the children of \"%2\"").arg(j.part, j.parent));
        }
        for (const QString& c : j.children) {
            const JointDefinition* child = byName.value(c);
            if (!child) fail(QStringLiteral("joint \"%1\" names an unknown child \"%2\"").arg(j.part, c));
            if (child->parent != j.part)
                fail(QStringLiteral("joint \"%1\" lists \"%2\", whose parent is \"%3\"").arg(j.part, c, child->parent));
        }
        // A set drops repeats, so a list of three names with one repeated gives size 2 and is
        // refused.
        if (QSet<QString>(j.children.begin(), j.children.end()).size() != j.children.size())
            fail(QStringLiteral("joint \"%1\" lists a child twice").arg(j.part));
    }
    // Every joint reached exactly once from the root (no cycles, no islands).
    QSet<QString> seen;
    std::vector<const JointDefinition*> stack{root};
    while (!stack.empty()) {
        const JointDefinition* j = stack.back();
        stack.pop_back();
        if (seen.contains(j->part)) fail(QStringLiteral("joint \"%1\" is reached twice").arg(j->part));
        seen.insert(j->part);
        for (const QString& c : j->children) stack.push_back(byName.value(c));
    }
    // Two joints that name each other as parent and child pass the checks above, but the walk
    // misses them: with a lone root, 1 is seen of 3.
    if (seen.size() != static_cast<qsizetype>(joints.size()))
        fail(QStringLiteral("%1 joints are not reached from the root").arg(joints.size() - seen.size()));
}

}  // namespace platform::ik
