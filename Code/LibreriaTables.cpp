#include "Code/LibreriaTables.h"

namespace Code::LibreriaTables {

namespace {

QStringList puppetClasses(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names) out.append(QStringLiteral("puppet_") + QLatin1String(n));
    return out;
}

std::vector<PuppetCategory> buildClassTable()
{
    return {
        {QStringLiteral("Base"), puppetClasses({"burattino", "burattina", "base3", "margot"})},
        {QStringLiteral("Natale"), puppetClasses({"santaclaus", "elfo", "snowman"})},
        {QStringLiteral("Sport"),
         puppetClasses({"basket", "cheer", "tennista", "baseball", "sumo", "lottatore", "bodybuilder"})},
        {QStringLiteral("Personaggi"),
         puppetClasses({"personaggi1", "personaggi2", "personaggi3", "personaggi4", "personaggi5", "personaggi6",
                        "personaggi7", "personaggi8", "ninja", "vampiro", "strega", "skeleton", "re", "regina",
                        "diavolo", "personaggi16"})},
        {QStringLiteral("Politica"),
         puppetClasses({"politica1", "politica2", "politica3", "politica4", "politica5", "politica6", "politica7",
                        "politica8"})},
        {QStringLiteral("Vari"),
         puppetClasses({"medievalarmor", "cowboy", "indiano", "mummy", "pirata", "punk", "robot", "sposa", "sposo",
                        "adamo", "eva", "frate", "priest", "nun", "boy", "clown", "baby", "panda"})},
    };
}

QStringList buildFaceAccessories()
{
    struct Kind {
        const char* name;
        int count;
    };
    static constexpr Kind kinds[] = {
        {"baffi", 7},    {"bocca", 7}, {"capelli", 16},  {"cappello", 20}, {"maschera", 2},
        {"occhi", 6},    {"occhiali", 4}, {"orecchino", 3}, {"varie", 6},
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
