#include "Code/LibreriaTables.h"

#include "rigs/PuppetClasses.h"

namespace Code::LibreriaTables {

namespace {

// The rig layer's class table, cut into runs of one category: the catalogue
// walks the classes in the same order, so a class's place is its `ordine`.
std::vector<PuppetCategory> buildClassTable()
{
    std::vector<PuppetCategory> out;
    for (const rigs::PuppetClass& c : rigs::builtInPuppetClasses()) {
        if (out.empty() || out.back().categoria != c.category) out.push_back({c.category, {}});
        out.back().classes.append(c.className);
    }
    return out;
}

QStringList buildFaceAccessories()
{
    struct Kind {
        const char* name;
        int count;
    };
    static constexpr Kind kinds[] = {
        {"baffi", 7}, {"bocca", 7},    {"capelli", 16},  {"cappello", 20}, {"maschera", 2},
        {"occhi", 6}, {"occhiali", 4}, {"orecchino", 3}, {"varie", 6},
    };
    QStringList out;
    for (const Kind& k : kinds) {
        for (int i = 1; i <= k.count; ++i) {
            out.append(QStringLiteral("objFaccia_%1%2").arg(QLatin1String(k.name)).arg(i, 2, 10, QLatin1Char('0')));
        }
    }
    return out;
}

}  // namespace

const std::vector<PuppetCategory>& marionetteClasses()
{
    static const std::vector<PuppetCategory> table = buildClassTable();
    return table;
}

const QStringList& accessoriFaccia()
{
    static const QStringList names = buildFaceAccessories();
    return names;
}

}  // namespace Code::LibreriaTables
