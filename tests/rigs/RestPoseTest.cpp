// Rest positions of the puppets with measured joint tables, to 0.01. The
// tables of most of these puppets give rest angles in degrees rounded to 0.1,
// while the expected places were measured on the drawn puppets; so beyond
// 0.01 a place may also differ by what a 0.05° error in each rest angle above
// the joint moves it.
#include "PuppetRigFixture.h"

#include <cmath>

namespace {

double roundingAllowance(const platform::ik::Joint& j, bool anglesInDegrees)
{
    if (!anglesInDegrees) return 0;
    double allowance = 0;
    // Starts at the parent, since the joint's own angle is not counted as moving it. A joint
    // without a parent gets no allowance.
    for (const platform::ik::Joint* a = j.parent(); a; a = a->parent())
        allowance += radiansOf(0.05) * std::hypot(j.x() - a->x(), j.y() - a->y());
    return allowance;
}

// One part's expected rest place. The class name and part also form the test's name, so each pair
// may appear once and both may hold only letters, digits and underscores.
struct RestCase {
    const char* className;
    const char* part;
    double x, y;
};

class RestPosition : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestPosition, FollowsTheForwardRule)
{
    const RestCase& c = GetParam();
    // Declared before the puppet so that it outlives the registration made with it.
    platform::ik::IKService service;
    PuppetOnFakeClip puppet(QString::fromLatin1(c.className), service);
    const platform::ik::Joint& j = puppet.joint(c.part);
    // Only the worked example stores its angles in radians.
    const bool degrees = QLatin1String(c.className) != QLatin1String("puppet_baseball");
    // 0.005 is half a step of the second decimal. For puppet_baseball nothing is added, so an
    // expected 119.28 accepts about 119.275 to 119.285; for the others the tolerance grows with
    // the joint's distance from its ancestors.
    const double tolerance = 0.005 + roundingAllowance(j, degrees);
    EXPECT_NEAR(j.x(), c.x, tolerance) << c.className << " " << c.part;
    EXPECT_NEAR(j.y(), c.y, tolerance) << c.className << " " << c.part;
}

// The last argument names each case after its puppet and part, such as puppet_baseball_testa, so a
// failing row can be found or run alone by name.
INSTANTIATE_TEST_SUITE_P(
    MeasuredPuppets, RestPosition,
    ::testing::Values(
        RestCase{"puppet_baseball", "ikNode_898", 49.42, 119.28}, RestCase{"puppet_baseball", "testa", 48.51, 59.87},
        RestCase{"puppet_baseball", "ikNode_899", 50.96, 11.9}, RestCase{"puppet_baseball", "ikNode_905", 8.72, 108.03},
        RestCase{"puppet_baseball", "ikNode_907", 14.01, 161.24}, RestCase{"puppet_baseball", "ikNode_911", 68, 171.53},
        RestCase{"puppet_baseball", "ikNode_914", 79.38, 229.86},
        RestCase{"puppet_personaggi1", "ikNode_756", 21.95, 114.59},
        RestCase{"puppet_personaggi1", "ikNode_772", 34.46, 188.45},
        RestCase{"puppet_personaggi7", "ikNode_702", 74.65, 110.00},
        RestCase{"puppet_personaggi7", "ikNode_711", 117.09, 157.05},
        RestCase{"puppet_personaggi8", "ikNode_430", 74.40, 96.14},
        RestCase{"puppet_personaggi8", "ikNode_434", 125.14, 200.65},
        RestCase{"puppet_panda", "ikNode_860", 77.45, 100.50}, RestCase{"puppet_panda", "ikNode_874", 95.07, 142.98},
        RestCase{"puppet_panda", "ikNode_875", 100.37, 175.97}, RestCase{"puppet_panda", "ikNode_877", 117.31, 210.50},
        RestCase{"puppet_clown", "ikNode_685", 60.51, 10.51}, RestCase{"puppet_clown", "ikNode_689", 28.01, 143.20},
        RestCase{"puppet_clown", "ikNode_693", 104.45, 136.96}, RestCase{"puppet_clown", "ikNode_697", 104.50, 199.45},
        RestCase{"puppet_clown", "ikNode_701", 65.00, 200.45}, RestCase{"puppet_sposo", "ikNode_415", 125.04, 196.31},
        RestCase{"puppet_sposo", "ikNode_419", 11.41, 214.21}, RestCase{"puppet_sposo", "ikNode_421", 63.34, 10.56},
        RestCase{"puppet_sposo", "ikNode_429", 59.55, 330.90}, RestCase{"puppet_sposo", "ikNode_426", 110.34, 326.61},
        RestCase{"puppet_adamo", "ikNode_476", 108.80, 208.50}, RestCase{"puppet_adamo", "ikNode_480", 19.15, 213.95},
        RestCase{"puppet_adamo", "ikNode_482", 62.05, 16.10}, RestCase{"puppet_adamo", "ikNode_486", 70.05, 298.95},
        RestCase{"puppet_adamo", "ikNode_490", 105.65, 293.65},
        RestCase{"puppet_politica6", "ikNode_104", 70.10, 10.31},
        RestCase{"puppet_politica6", "ikNode_103", 54.85, 179.30},
        RestCase{"puppet_politica6", "ikNode_100", 147.90, 195.36},
        RestCase{"puppet_politica6", "ikNode_96", 75.01, 299.84},
        RestCase{"puppet_politica6", "ikNode_97", 122.56, 295.31}, RestCase{"puppet_politica5", "busto", 3.06, -121.69},
        RestCase{"puppet_pirata", "ikNode_160", 8.38, -90.65}, RestCase{"puppet_re", "ikNode_1", 76.20, 155.65},
        RestCase{"puppet_re", "ikNode_2", 28.71, 90.24}, RestCase{"puppet_re", "ikNode_6", 15.15, 138.87},
        RestCase{"puppet_lottatore", "ikNode_562", 71.50, 92.55}),
    [](const auto& info) { return std::string(info.param.className) + "_" + info.param.part; });

}  // namespace
