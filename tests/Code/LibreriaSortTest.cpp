/*
 * Pins down the display order of backgrounds, puppets and objects, and checks that the comparisons
 * behind it are lawful. Small builders make records with just the fields the order depends on; the
 * tests sort shuffled lists of them and compare the result. Lists of awkward values then go
 * through expectStrictWeakOrder, because std::sort and its relatives have undefined behaviour when
 * the comparison breaks those laws.
 */
#include "Code/Libreria.h"
#include "Code/LibreriaSort.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>

using namespace Code;

namespace {

std::shared_ptr<InfoBackground> bg(const char* nome, bool custom)
{
    auto b = std::make_shared<InfoBackground>();
    b->nome = QString::fromUtf8(nome);
    b->custom = custom;
    return b;
}

// The guid serves the tests as a label to recognise a record after sorting; it stays empty where
// only the comparison is checked.
std::shared_ptr<InfoPuppet> custom(double time, const char* guid = "")
{
    auto p = std::make_shared<InfoPuppet>();
    p->setCustom(true);
    p->time = time;
    p->guid = QString::fromLatin1(guid);
    return p;
}

std::shared_ptr<InfoPuppet> builtIn(int ordine)
{
    auto p = std::make_shared<InfoPuppet>();
    p->ordine = ordine;
    return p;
}

std::shared_ptr<InfoOggetto> obj(const char* categoria, const char* nome)
{
    auto o = std::make_shared<InfoOggetto>();
    o->categoria = QString::fromUtf8(categoria);
    o->nome = QString::fromUtf8(nome);
    return o;
}

// The laws of a strict weak order on every pair and triple: irreflexive,
// asymmetric, transitive, and "not separated" transitive; and the three-way
// answers are antisymmetric.
template <typename T>
void expectStrictWeakOrder(const std::vector<std::shared_ptr<T>>& items,
                           const std::function<int(const T&, const T&)>& cmp)
{
    // A three-way answer becomes the yes-or-no form that standard sorting takes: negative means a
    // goes before b.
    const auto less = [&](const T& a, const T& b) { return cmp(a, b) < 0; };
    // Equivalent means that neither goes before the other, which is weaker than being the same
    // record.
    const auto equiv = [&](const T& a, const T& b) { return !less(a, b) && !less(b, a); };
    for (const auto& a : items) {
        EXPECT_FALSE(less(*a, *a));
        EXPECT_EQ(cmp(*a, *a), 0);
        for (const auto& b : items) {
            // Exact negation is required, not just the opposite sign: answers of 2 one way and -1
            // the other would fail.
            EXPECT_EQ(cmp(*a, *b), -cmp(*b, *a));
            // The cost is cubic in the list length, 1000 triples for ten records, so the lists are
            // best kept short.
            for (const auto& c : items) {
                if (less(*a, *b) && less(*b, *c)) {
                    EXPECT_TRUE(less(*a, *c));
                }
                if (equiv(*a, *b) && equiv(*b, *c)) {
                    EXPECT_TRUE(equiv(*a, *c));
                }
            }
        }
    }
}

}  // namespace

TEST(LibreriaSortTest, BackgroundsOwnPhotosNewestFirstThenGradientsThenTheRestByCodeUnits)
{
    std::vector<std::shared_ptr<InfoBackground>> list = {
        bg("beach", false),          bg("back0000001700000000002", true),
        bg("Sumo ring", false),      bg("gradient_blue", false),
        bg("GradientRed", false),    bg("back0000001700000000009", true),
        bg("1halftone", false),      bg("zoo", false),
        bg("gradient_Azure", false),
    };
    LibreriaSort::sortBackgrounds(list);
    QStringList names;
    for (const auto& b : list) names << b->nome;
    // Gradients in any case come first, each group ascending by UTF-16 code
    // units: digits, then capitals, then small letters.
    EXPECT_EQ(names, (QStringList{"back0000001700000000009", "back0000001700000000002", "GradientRed", "gradient_Azure",
                                  "gradient_blue", "1halftone", "Sumo ring", "beach", "zoo"}));
}

TEST(LibreriaSortTest, BackgroundComparisonAnswersZeroOnlyForTheSameNameAndKind)
{
    // A comparison that never answers 0 would put a record before itself; with
    // the same name twice the order must call them equal.
    EXPECT_EQ(Libreria::sortBackgrounds(*bg("beach", false), *bg("beach", false)), 0);
    EXPECT_EQ(Libreria::sortBackgrounds(*bg("back1", true), *bg("back1", true)), 0);
    // By name alone "aaa" would go first, so a negative answer shows that the custom flag is
    // weighed before the name.
    EXPECT_LT(Libreria::sortBackgrounds(*bg("back1", true), *bg("aaa", false)), 0);
    // Here too the name alone would say the opposite, since b comes before g; the gradient group
    // outranks it.
    EXPECT_GT(Libreria::sortBackgrounds(*bg("beach", false), *bg("gradientX", false)), 0);
    // Mixes empty names, a repeated name, gradients in two cases, numbers of different length and
    // a non-ASCII name, with both kinds present, so that the grouping rules meet each other in the
    // triples.
    const std::vector<std::shared_ptr<InfoBackground>> odd = {
        bg("", false),      bg("", true),          bg("beach", false),
        bg("beach", false), bg("GRADIENT", false), bg("gradient", false),
        bg("back2", true),  bg("back10", true),    bg("\xC3\xA9t\xC3\xA9", false),
        bg("Zebra", false),
    };
    expectStrictWeakOrder<InfoBackground>(odd, &Libreria::sortBackgrounds);
}

TEST(LibreriaSortTest, PuppetsCustomNewestFirstThenBuiltInByOrdine)
{
    std::vector<std::shared_ptr<InfoPuppet>> list = {builtIn(3),       custom(100, "A"), builtIn(0),
                                                     custom(300, "B"), builtIn(55),      custom(200, "C")};
    // Times 300, 200, 100 give B, C, A, and the built-in ones follow by ascending ordine 0, 3, 55.
    LibreriaSort::sortPuppets(list);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0]->guid, QStringLiteral("B"));
    EXPECT_EQ(list[1]->guid, QStringLiteral("C"));
    EXPECT_EQ(list[2]->guid, QStringLiteral("A"));
    EXPECT_EQ(list[3]->ordine, 0);
    EXPECT_EQ(list[4]->ordine, 3);
    EXPECT_EQ(list[5]->ordine, 55);
}

TEST(LibreriaSortTest, PuppetWithUnreadableTimeSortsAsOldestCustomAndKeepsTheOrderLawful)
{
    // NaN answers false to every ordered comparison. Compared naively it would look equal to both
    // 5 and 9 while these differ, which breaks the transitivity of equivalence.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::shared_ptr<InfoPuppet>> list = {custom(nan, "N"), custom(5, "A"), builtIn(0), custom(9, "B")};
    LibreriaSort::sortPuppets(list);
    EXPECT_EQ(list[0]->guid, QStringLiteral("B"));
    EXPECT_EQ(list[1]->guid, QStringLiteral("A"));
    EXPECT_EQ(list[2]->guid, QStringLiteral("N"));
    EXPECT_FALSE(list[3]->custom());

    // Two NaN records must be equal to each other, and negative infinity tests the boundary next
    // to "oldest". The pairs with equal time or ordine check that ties answer 0.
    const std::vector<std::shared_ptr<InfoPuppet>> odd = {
        custom(nan), custom(nan), custom(-std::numeric_limits<double>::infinity()),
        custom(0),   custom(0),   custom(1e12),
        builtIn(0),  builtIn(0),  builtIn(-1),
        builtIn(55),
    };
    expectStrictWeakOrder<InfoPuppet>(odd, &LibreriaSort::comparePuppets);
}

TEST(LibreriaSortTest, ObjectsByCategoryWithTheEmptyCategoryFirstAndNullsLast)
{
    std::vector<std::shared_ptr<InfoOggetto>> list = {obj("props", "a"), nullptr,         obj("animals", "b"),
                                                      obj("", "top"),    obj("Zoo", "c"), obj("animals", "d")};
    // The list holds a null pointer, so the sort has to deal with it before the comparison, which
    // takes references, is reached.
    LibreriaSort::sortOggetti(list);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0]->categoria, QString());
    EXPECT_EQ(list[1]->categoria, QStringLiteral("Zoo"));  // capitals before small letters
    EXPECT_EQ(list[2]->categoria, QStringLiteral("animals"));
    EXPECT_EQ(list[3]->categoria, QStringLiteral("animals"));
    EXPECT_EQ(list[4]->categoria, QStringLiteral("props"));
    EXPECT_EQ(list[5], nullptr);
    // The object's name plays no part: two objects of one category are equal, and for that reason
    // the order of "b" and "d" within animals is not checked above.
    EXPECT_EQ(Libreria::sortOggetti(*obj("animals", "x"), *obj("animals", "y")), 0);
    expectStrictWeakOrder<InfoOggetto>({obj("", "a"), obj("a", "b"), obj("a", "c"), obj("B", "d")},
                                       &Libreria::sortOggetti);
}
