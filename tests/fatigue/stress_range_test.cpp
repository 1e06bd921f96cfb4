#include <gtest/gtest.h>

#include "fatigue/stress_range.h"

namespace {

TEST(StressRangeTest, CrestToTroughPairs) {
    struct Row {
        bool foot;
        double perm, a1, b1, a2, b2;
        double expected;
    };
    const Row rows[] = {
        // Footing: only (a1, a2) has two stresses: |10 - (-5)|.
        {true, 0, 10, 0, -5, 0, 15},
        // Footing without any stress worth counting.
        {true, 0, 0.00005, -0.00009, 0.00001, 0, 0},
        // 0.00005 counts as 0, so only (b1, a2) counts: |3 - 1|.
        {true, 0, 0.00005, 3, 1, 0, 2},
        // The trough has no stress at all: every pair counts, so the crest
        // stress is the range (the bars are loaded in one state only).
        {true, 0, 25, 0, 0, 0, 25},
        {true, 0, 0, 0, -7, 2, 7},
        // Walls and slab: no reversal, both states loaded; the pairs with a
        // zero do not count: |10 - 4|.
        {false, 2, 10, 0, 4, 0, 6},
        // A reversal: every pair counts: |10 - (-4)|.
        {false, -1, 10, 0, -4, 0, 14},
        // The trough without stress: every pair counts.
        {false, 2, 10, 0, 0, 0, 10},
        {false, 0, 0, 0, 0, 0, 0},
        // All negative: |-3 - (-12)| from (b1, b2); (a1, ..) hold a zero.
        {false, -2, 0, -3, -1, -12, 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a1 << " " << r.b1 << " " << r.a2 << " " << r.b2);
        const double got = r.foot ? fatigue::GetStressRangeFoot(r.a1, r.b1, r.a2, r.b2)
                                  : fatigue::GetStressRange(r.perm, r.a1, r.b1, r.a2, r.b2);
        EXPECT_DOUBLE_EQ(got, r.expected);
    }
}

}  // namespace
