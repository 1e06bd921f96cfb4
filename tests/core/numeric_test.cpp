/*
 * Checks the numeric helpers of core: straight-line interpolation through two points, splitting a
 * number into a mantissa and a power of ten, an approximation of the error function, picking the
 * largest positive or most negative of up to four values with its position, sorting one array in
 * descending order while moving a second array alongside, and swapping two variables. Most tests
 * are tables whose rows run under SCOPED_TRACE, so a failure names its row. Only the interpolation
 * tests use the fixture, since only that function raises a message box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numeric.h"
#include "platform/platform.h"
#include "support/scripted.h"

namespace {

// No box may appear unless a test queues its answer.
class NumericWithMessages : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so msgBoxes holds only the boxes raised by the
    // test that reads it.
    testsupport::Scripted os_;
};

TEST_F(NumericWithMessages, HireiHaibunInterpolatesAndExtrapolates) {
    // The line runs through (x1, y1) and (x2, y2) and is read at x: in the row {1, 3, 0, 2, 4, 5}
    // the slope is (3 - 1) / (2 - 0) = 1, so y = 1 + 1 × (4 - 0) = 5.
    struct Row { double y1, y2, x1, x2, x, expected; };
    const Row rows[] = {
        {1, 3, 0, 2, 1, 2},       // midpoint
        {1, 3, 0, 2, 4, 5},       // beyond x2: extrapolated, not clamped
        {1, 3, 0, 2, -2, -1},     // before x1
        {10, 0, 5, 15, 7.5, 7.5}, // falling line
        {1, 3, 2, 0, 1.5, 1.5},   // abscissae given in descending order
        {-4, 6, 0, 10, 0, -4},    // at x1
        {-4, 6, 0, 10, 10, 6},    // at x2
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x);
        // Seeded far from every expected value, so a call that never wrote y fails its row.
        double y = -999;
        // The result is the third argument, between the ordinates and the abscissae.
        core::HireiHaibun(r.y1, r.y2, y, r.x1, r.x2, r.x);
        EXPECT_DOUBLE_EQ(y, r.expected);
    }
    EXPECT_TRUE(os_.msgBoxes.empty());
}

TEST_F(NumericWithMessages, HireiHaibunCoincidentPointsGiveTheFirstOrdinate) {
    double y = -999;
    // The abscissae differ by 1e-8 and the ordinates by 5e-8; as a line this would have slope 5
    // and give 5 + 5 × (7 - 2) = 30 at x = 7, yet the points count as one and y is the first
    // ordinate exactly.
    core::HireiHaibun(5, 5.00000005, y, 2, 2.00000001, 7);
    EXPECT_EQ(y, 5.0);
    EXPECT_TRUE(os_.msgBoxes.empty());
}

TEST_F(NumericWithMessages, HireiHaibunCoincidentAbscissaeWithDifferentOrdinatesWarns) {
    os_.QueueMsgBox(plat::ID_OK, "Function HireiHaibunでオーバーフローが発生しました");
    double y = 42.0;
    // Equal abscissae with ordinates 1 apart: no line passes through both points.
    core::HireiHaibun(5, 6, y, 2, 2, 3);
    EXPECT_EQ(y, 42.0);  // left as the caller held it
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    // A stop icon, and the application's own title from the platform settings.
    EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONSTOP);
    EXPECT_EQ(os_.msgBoxes[0].title, plat::Plat().appTitle);  // no title of its own
}

// The mantissa keeps the sign of the value, zero gives mantissa 0 with exponent -15, and 1000
// splits as 10 × 10^2 rather than 1 × 10^3.
TEST(GetMantExp, MantissaAndExponent) {
    struct Row { double value, mant, expo; };
    const Row rows[] = {
        {2345000, 2.345, 6},
        {0.5, 5, -1},
        {1234.5, 1.2345, 3},
        {1000, 10, 2},       // the logarithm of 1000 lies just below 3
        {0, 0, -15},
        {9.99e7, 9.99, 7},
        {1.5e-4, 1.5, -4},
        {-2345000, -2.345, 6},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        // Both outputs start at -1 so an output left unwritten shows.
        double mant = -1, expo = -1;
        core::GetMantExp(r.value, mant, expo);
        EXPECT_DOUBLE_EQ(mant, r.mant);
        EXPECT_EQ(expo, r.expo);
        // Whatever the split, it must give the value back.
        EXPECT_NEAR(mant * std::pow(10.0, expo), r.value, std::fabs(r.value) * 1e-14);
    }
}

TEST(CalcErf, AgreesWithTheErrorFunction) {
    EXPECT_EQ(core::CalcErf(0), 0.0);
    // Published values of erf, to ten decimals.
    EXPECT_NEAR(core::CalcErf(1), 0.8427007929, 5e-11);
    EXPECT_NEAR(core::CalcErf(3), 0.9999779095, 5e-11);
    EXPECT_NEAR(core::CalcErf(0.5), 0.5204998778, 5e-11);
    for (double x : {0.1, 0.25, 0.8, 1.5, 2.2, 4.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(core::CalcErf(x), std::erf(x), 1e-9);
    }
}

// For large arguments erf lies within rounding of 1 and an approximation could land just above it;
// these rows require 0.999999 < result ≤ 1.
TEST(CalcErf, NeverAboveOne) {
    for (double x : {5.0, 6.0, 10.0, 50.0}) {
        SCOPED_TRACE(x);
        EXPECT_LE(core::CalcErf(x), 1.0);
        EXPECT_GT(core::CalcErf(x), 0.999999);
    }
}

// One row type for both searches: the first n of v1..v4 take part, pos is the expected returned
// position (1-based, 0 when nothing qualifies) and best the expected output value.
struct Of4Row {
    int n;
    double v1, v2, v3, v4;
    int pos;
    double best;
};

// Values must pass a small threshold: 0.00000005 does not count as positive while 0.0000002 does,
// and when nothing qualifies the result is position 0 with best set to 0.
TEST(GetMaxOf4, LargestPositiveAndItsPosition) {
    const Of4Row rows[] = {
        {3, 2.0, 5.0, 5.0, 9.0, 2, 5.0},       // val4 not looked at; a tie keeps the first
        {4, 2.0, 5.0, 5.0, 9.0, 4, 9.0},
        {2, 0.00000005, -3, 99, 99, 0, 0.0},   // below the threshold
        {1, -2, 99, 99, 99, 0, 0.0},
        {4, -1, -2, -3, -4, 0, 0.0},
        {1, 0.5, 0, 0, 0, 1, 0.5},
        {4, 0, 0, 0, 0.0000002, 4, 0.0000002},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "n " << r.n << " v1 " << r.v1);
        // Seeded with a value no row expects, so the rows expecting 0 show that best is written
        // even when nothing qualifies.
        double best = -12345;
        EXPECT_EQ(core::GetMaxOf4(r.n, best, r.v1, r.v2, r.v3, r.v4), r.pos);
        EXPECT_EQ(best, r.best);
    }
}

// Mirror of the largest search: -0.00000001 is too close to zero to count as negative, and with -4
// twice among the first three the one at position 2 wins.
TEST(GetMinOf4, MostNegativeAndItsPosition) {
    const Of4Row rows[] = {
        {3, -1, -4, -4, -99, 2, -4.0},
        {2, 0.5, -0.00000001, -99, -99, 0, 0.0},
        {4, 1, 2, 3, 4, 0, 0.0},
        {4, -1, -2, -3, -4, 4, -4.0},
        {1, -0.3, -99, -99, -99, 1, -0.3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "n " << r.n << " v1 " << r.v1);
        double best = 12345;
        EXPECT_EQ(core::GetMinOf4(r.n, best, r.v1, r.v2, r.v3, r.v4), r.pos);
        EXPECT_EQ(best, r.best);
    }
}

// Every exchange made on keys is made on other at the same indices, so the pairs stay together: 3
// with 30, 2 with 20, 1 with 10.
TEST(SortDescPair, SortsKeysAndMovesTheOtherArray) {
    std::vector<double> keys = {1, 3, 2};
    std::vector<double> other = {10, 30, 20};
    EXPECT_TRUE(core::SortDescPair(keys, other));
    EXPECT_EQ(keys, (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(other, (std::vector<double>{30, 20, 10}));
}

TEST(SortDescPair, EqualKeysAreNeverExchanged) {
    std::vector<double> keys = {2, 5, 2, 5, 1};
    std::vector<double> other = {1, 2, 3, 4, 5};
    EXPECT_TRUE(core::SortDescPair(keys, other));
    EXPECT_EQ(keys, (std::vector<double>{5, 5, 2, 2, 1}));
    // Worked by hand: the first 5 goes to the front in exchange for the
    // first 2, then the second 5 in exchange for that 2; no two equal keys
    // are exchanged with each other (the sort is not stable).
    EXPECT_EQ(other, (std::vector<double>{2, 4, 3, 1, 5}));
}

// Only the first keys.size() elements of other are moved; the 99 beyond them stays where it was.
TEST(SortDescPair, LongerOtherArrayKeepsItsTail) {
    std::vector<double> keys = {1, 2};
    std::vector<double> other = {10, 20, 99};
    EXPECT_TRUE(core::SortDescPair(keys, other));
    EXPECT_EQ(other, (std::vector<double>{20, 10, 99}));
}

// With fewer partners than keys the call returns false before touching either array.
TEST(SortDescPair, ShorterOtherArrayIsRefused) {
    std::vector<double> keys = {1, 2, 3};
    std::vector<double> other = {10, 20};
    EXPECT_FALSE(core::SortDescPair(keys, other));
    EXPECT_EQ(keys, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(other, (std::vector<double>{10, 20}));
}

TEST(SortDescPair, EmptyAndSingleArrays) {
    std::vector<double> none, noneOther;
    EXPECT_TRUE(core::SortDescPair(none, noneOther));
    std::vector<double> one = {7}, oneOther = {70};
    EXPECT_TRUE(core::SortDescPair(one, oneOther));
    EXPECT_EQ(oneOther[0], 70);
}

// One template serves arithmetic values and std::string alike.
TEST(SwapVar, ExchangesValuesOfAnyType) {
    double a = 1.5, b = -2.5;
    core::SwapVar(a, b);
    EXPECT_EQ(a, -2.5);
    EXPECT_EQ(b, 1.5);
    std::string s = "上", t = "下";
    core::SwapVar(s, t);
    EXPECT_EQ(s, "下");
    EXPECT_EQ(t, "上");
}

}  // namespace
