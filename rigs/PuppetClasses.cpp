/*
 * Builds the table of built-in puppet classes on the first call and returns the same vector to
 * every caller after that.
 */
#include "rigs/PuppetClasses.h"

#include <QStringList>

namespace rigs {

const std::vector<PuppetClass>& builtInPuppetClasses()
{
    static const std::vector<PuppetClass> classes = [] {
        // The order is part of the data: positions run down the rows and along each row's names.
        // "burattino" is 0 and "santaclaus", after the four names of the first row, is 4. A name
        // put in anywhere but the end shifts the position of those after it.
        const std::vector<std::pair<const char*, QStringList>> rows = {
            {"Base", {"burattino", "burattina", "base3", "margot"}},
            {"Natale", {"santaclaus", "elfo", "snowman"}},
            {"Sport", {"basket", "cheer", "tennista", "baseball", "sumo", "lottatore", "bodybuilder"}},
            {"Personaggi",
             {"personaggi1", "personaggi2", "personaggi3", "personaggi4", "personaggi5", "personaggi6", "personaggi7",
              "personaggi8", "ninja", "vampiro", "strega", "skeleton", "re", "regina", "diavolo", "personaggi16"}},
            {"Politica",
             {"politica1", "politica2", "politica3", "politica4", "politica5", "politica6", "politica7", "politica8"}},
            {"Vari",
             {"medievalarmor", "cowboy", "indiano", "mummy", "pirata", "punk", "robot", "sposa", "sposo", "adamo",
              "eva", "frate", "priest", "nun", "boy", "clown", "baby", "panda"}},
        };
        std::vector<PuppetClass> out;
        for (const auto& [category, names] : rows)
            for (const QString& name : names)
                out.push_back({QStringLiteral("puppet_") + name, QString::fromLatin1(category)});
        return out;
    }();
    return classes;
}

}  // namespace rigs
