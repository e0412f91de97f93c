/*
 * Guards two fixed tables: the puppet classes grouped by category, and the names of the face
 * accessories. Position carries meaning in both, so the tests check order and boundaries as well
 * as counts. Inserting, dropping or moving an entry shifts the numbers of those after it and
 * should fail here.
 */
#include "Code/Libreria.h"
#include "Code/LibreriaTables.h"

#include <gtest/gtest.h>

using Code::LibreriaTables::marionetteClasses;

TEST(LibreriaTablesTest, ClassTableHasSixCategoriesIn56ClassesWithTheirOrdineRanges)
{
    // Both ends of an ordine range are inclusive, so first 4 and last 6 stand for three classes.
    struct Row {
        const char* categoria;
        int first;
        int last;
        const char* firstClass;
        const char* lastClass;
    };
    const Row expected[] = {
        {"Base", 0, 3, "puppet_burattino", "puppet_margot"},
        {"Natale", 4, 6, "puppet_santaclaus", "puppet_snowman"},
        {"Sport", 7, 13, "puppet_basket", "puppet_bodybuilder"},
        {"Personaggi", 14, 29, "puppet_personaggi1", "puppet_personaggi16"},
        {"Politica", 30, 37, "puppet_politica1", "puppet_politica8"},
        {"Vari", 38, 55, "puppet_medievalarmor", "puppet_panda"},
    };
    const auto& table = marionetteClasses();
    // This has to be fatal, since the loop uses one index for both tables.
    ASSERT_EQ(table.size(), std::size(expected));
    // Not read from the table but counted up across categories: Base has 4 classes and covers 0 to
    // 3, so Natale starts at 4 and ends at 4 + 3 - 1 = 6.
    int ordine = 0;
    QSet<QString> seen;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(expected[i].categoria);
        EXPECT_EQ(table[i].categoria, QLatin1String(expected[i].categoria));
        EXPECT_EQ(ordine, expected[i].first);
        EXPECT_EQ(ordine + table[i].classes.size() - 1, expected[i].last);
        EXPECT_EQ(table[i].classes.first(), QLatin1String(expected[i].firstClass));
        EXPECT_EQ(table[i].classes.last(), QLatin1String(expected[i].lastClass));
        for (const QString& c : table[i].classes) {
            EXPECT_TRUE(c.startsWith(QLatin1String("puppet_"))) << c.toStdString();
            seen.insert(c);
        }
        ordine += static_cast<int>(table[i].classes.size());
    }
    EXPECT_EQ(ordine, 56);
    // The set drops repeats, so 56 here together with the running count of 56 proves that no class
    // occurs twice.
    EXPECT_EQ(seen.size(), 56) << "every class is listed once";
}

TEST(LibreriaTablesTest, ClassTableKeepsTheGivenOrderInsideACategory)
{
    const QStringList sport = marionetteClasses()[2].classes;
    EXPECT_EQ(sport, (QStringList{"puppet_basket", "puppet_cheer", "puppet_tennista", "puppet_baseball", "puppet_sumo",
                                  "puppet_lottatore", "puppet_bodybuilder"}));
    const QStringList personaggi = marionetteClasses()[3].classes;
    // Skipping the first 8 of the 16 classes leaves the last eight, whose names mostly follow no
    // numbering that would reveal a swap.
    EXPECT_EQ(personaggi.mid(8), (QStringList{"puppet_ninja", "puppet_vampiro", "puppet_strega", "puppet_skeleton",
                                              "puppet_re", "puppet_regina", "puppet_diavolo", "puppet_personaggi16"}));
}

TEST(LibreriaTablesTest, FaceAccessoriesAre71NamesKindByKindWithTwoDigitNumbers)
{
    const QStringList& names = Code::Libreria::accessoriFaccia();
    // Fatal because the indexes below reach 65 and would run past a shorter list.
    ASSERT_EQ(names.size(), 71);
    EXPECT_EQ(names.first(), QStringLiteral("objFaccia_baffi01"));
    EXPECT_EQ(names.last(), QStringLiteral("objFaccia_varie06"));
    // The checked indexes mark where a kind starts or ends: bocca fills 7 to 13, so capelli starts
    // at 14 and its sixteenth name is at 14 + 15 = 29, just before cappello at 30.
    EXPECT_EQ(names[7], QStringLiteral("objFaccia_bocca01"));
    EXPECT_EQ(names[13], QStringLiteral("objFaccia_bocca07"));
    EXPECT_EQ(names[14 + 15], QStringLiteral("objFaccia_capelli16"));
    EXPECT_EQ(names[30], QStringLiteral("objFaccia_cappello01"));
    EXPECT_EQ(names[49], QStringLiteral("objFaccia_cappello20"));
    EXPECT_EQ(names[50], QStringLiteral("objFaccia_maschera01"));
    EXPECT_EQ(names[52], QStringLiteral("objFaccia_occhi01"));
    EXPECT_EQ(names[58], QStringLiteral("objFaccia_occhiali01"));
    EXPECT_EQ(names[62], QStringLiteral("objFaccia_orecchino01"));
    EXPECT_EQ(names[65], QStringLiteral("objFaccia_varie01"));
}
