// The long-use run's verdict: growth is measured from the first sample at
// or after the warm-up, up to the highest sample after it.
#include "harness/MemoryCurve.h"

#include <gtest/gtest.h>

namespace {

using harness::MemoryCurve;
using harness::MemorySample;

using Mark = MemorySample::Mark;

// The default mark is the one the growth test asks about, so a row spells out a mark only where
// the sample has to be ignored.
struct Point {
    int opens;
    double residentMb;
    Mark mark = Mark::EmptyScene;
};

MemoryCurve curveOf(const std::vector<Point>& points)
{
    MemoryCurve curve;
    for (const Point& p : points) {
        MemorySample s;
        s.mark = p.mark;
        s.opens = p.opens;
        s.residentMb = p.residentMb;
        curve.add(s);
    }
    return curve;
}

// One curve and the growth expected from it; nullopt means that there is nothing to measure from,
// which is different from a growth of 0.
struct Case {
    const char* what;
    std::vector<Point> points;
    int warmOpens;
    std::optional<double> growth;
};

// Take the row without a sample at 50 opens: the base is the 30 MB at 60 opens, the highest later
// sample is 45, so the growth is 15. A curve that only falls gives 0, not a negative number.
TEST(MemoryCurve, GrowthIsTheHighestRiseOfOneMarkAfterTheWarmUp)
{
    const Case cases[] = {
        {"flat after a warm-up climb", {{0, 100}, {25, 180}, {50, 190}, {75, 191}, {100, 190}}, 50, 1},
        {"the climb before the warm-up does not count", {{0, 50}, {25, 400}, {50, 120}, {75, 125}}, 50, 5},
        {"the highest sample, not the last", {{50, 200}, {75, 230}, {100, 205}}, 50, 30},
        {"only falling", {{50, 200}, {75, 150}, {100, 140}}, 50, 0},
        {"no sample at the warm-up: measured from the next one", {{0, 10}, {40, 20}, {60, 30}, {80, 45}}, 50, 15},
        {"samples of other marks do not count",
         {{50, 100, Mark::Opens}, {50, 120}, {60, 300, Mark::Actions}, {75, 121}, {75, 90, Mark::Opens}},
         50,
         1},
        {"the warm-up never reached", {{0, 10}, {25, 20}}, 50, std::nullopt},
        {"only other marks after the warm-up", {{0, 10}, {50, 20, Mark::Opens}}, 50, std::nullopt},
        {"no samples", {}, 50, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto growth = curveOf(c.points).growthAfterOpens(c.warmOpens, Mark::EmptyScene);
        // Fatal, because the values are dereferenced next; a mismatch here ends the test and the
        // remaining rows are not run.
        ASSERT_EQ(growth.has_value(), c.growth.has_value()) << c.what;
        if (growth) {
            EXPECT_DOUBLE_EQ(*growth, *c.growth) << c.what;
        }
    }
}

TEST(MemoryCurve, ASampleOfThisProcessSeesMemoryItHolds)
{
    const MemorySample before = MemorySample::take(Mark::Start, 0, 0);
    // 64 MB written, so that its pages are resident.
    std::vector<char> held(64u << 20, 1);
    const MemorySample after = MemorySample::take(Mark::Start, 0, 0);
    // The limit is under the 64 MB written, which leaves room for other memory the process gives
    // back between the two samples.
    EXPECT_GT(after.residentMb - before.residentMb, 50) << before.describe().toStdString();
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's allocator does not report its heap
    EXPECT_GT(after.heapInUseMb - before.heapInUseMb, 50);
#endif
    // Reading the buffer after the second sample keeps it in use until then, so the allocation
    // cannot be dropped early.
    EXPECT_EQ(held[held.size() / 2], 1);
}

}  // namespace
