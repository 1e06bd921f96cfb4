#include <gtest/gtest.h>

#include <cmath>

#include "core/design_data.h"
#include "core/rounding.h"

namespace {

using core::RoundValueRule;

constexpr int HalfEven = core::RoundingSwHalfEven;  // 五捨五入
constexpr int HalfUp = core::RoundingSwHalfUp;      // 四捨五入

// Rounding to 0.01 of values whose quotients lie on, near and off the half.
struct HundredthRow {
    double value;
    double halfEven;  // mode 0, 五捨五入
    double halfUp;    // mode 0, 四捨五入
    double down;      // mode 4
    double up;        // mode 5
};

const HundredthRow kHundredths[] = {
    {2.345, 2.34, 2.35, 2.34, 2.35},        // quotient 234.50000000000003
    {2.355, 2.36, 2.36, 2.35, 2.36},        // 235.5
    {2.365, 2.36, 2.37, 2.36, 2.37},        // 236.50000000000003
    {2.3450005, 2.34, 2.35, 2.34, 2.35},    // inside the half-way window
    {2.3450015, 2.35, 2.35, 2.34, 2.35},    // just outside it
    {2.34499, 2.34, 2.35, 2.34, 2.35},      // the addend 0.501 lifts it
    {2.3449, 2.34, 2.34, 2.34, 2.35},
    {2.34001, 2.34, 2.34, 2.34, 2.34},      // the allowance keeps mode 5 down
    {-2.345, -2.34, -2.35, -2.34, -2.35},   // symmetric about zero
};

TEST(RoundValue, HundredthsByRuleAndMode) {
    for (const auto& r : kHundredths) {
        SCOPED_TRACE(r.value);
        EXPECT_DOUBLE_EQ(RoundValueRule(r.value, 0.01, 0, HalfEven), r.halfEven);
        EXPECT_DOUBLE_EQ(RoundValueRule(r.value, 0.01, 0, HalfUp), r.halfUp);
        EXPECT_DOUBLE_EQ(RoundValueRule(r.value, 0.01, 4, HalfUp), r.down);
        EXPECT_DOUBLE_EQ(RoundValueRule(r.value, 0.01, 5, HalfUp), r.up);
    }
}

// Whole units, one row per rule or mode and value.
struct UnitRow {
    int mode;
    int rule;
    double value;
    double expected;
};

const UnitRow kUnits[] = {
    // 五捨五入: halves to the even neighbour, inside the window too.
    {0, HalfEven, 2.5, 2},
    {0, HalfEven, 3.5, 4},
    {0, HalfEven, 0.5, 0},
    {0, HalfEven, 2.49995, 2},
    {0, HalfEven, 3.49995, 4},
    {0, HalfEven, 2.50005, 2},
    {0, HalfEven, 3.4995, 3},   // just outside the window
    {0, HalfEven, 2.6, 3},
    {0, HalfEven, 1000.5, 1000},
    {0, HalfEven, 999.7, 1000},  // an exponent just below the whole number changes nothing
    // 四捨五入 (mode 0 with rule 2, any other rule, and mode 1).
    {0, HalfUp, 2.499, 3},
    {0, HalfUp, 2.4989, 2},
    {0, 0, 2.5, 3},
    {0, 7, 2.5, 3},
    {1, HalfEven, 2.5, 3},   // mode 1 ignores the project rule
    {1, HalfEven, 2.4989, 2},
    // Down and up with the allowance of 0.001 of a unit.
    {4, HalfUp, 2.9995, 3},
    {4, HalfUp, 2.998, 2},
    {5, HalfUp, 3.0005, 3},
    {5, HalfUp, 3.002, 4},
    {5, HalfUp, 0.0005, 0},
    {4, HalfUp, -2.998, -2},
    {5, HalfUp, -3.002, -4},
    // Mode 2: the steps taken literally in double precision.
    {2, HalfUp, 2.5, 3},    // 25.001 leaves more than 0.001 after its whole part
    {2, HalfUp, 4.5, 4},    // 45.001 does not: half to even
    {2, HalfUp, 3.5, 4},
    {2, HalfUp, 2.57, 3},   // further digits: half up
    {2, HalfUp, 2.4, 2},
    {2, HalfUp, 2.6, 3},
    // Mode 3: only the first decimal decides.
    {3, HalfUp, 2.5, 2},
    {3, HalfUp, 2.57, 2},
    {3, HalfUp, 3.5, 4},
    {3, HalfUp, 2.6, 3},
    {3, HalfUp, 2.4, 2},
    // Modes outside 0 ... 5 and 9 give 0.
    {6, HalfUp, 2.5, 0},
    {-1, HalfUp, 2.5, 0},
    {10, HalfUp, 2.5, 0},
};

TEST(RoundValue, WholeUnitsByMode) {
    for (const auto& r : kUnits) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " rule " << r.rule
                                        << " value " << r.value);
        EXPECT_DOUBLE_EQ(RoundValueRule(r.value, 1.0, r.mode, r.rule), r.expected);
    }
}

TEST(RoundValue, ModeNineLeavesTheValueUntouched) {
    for (double unit : {0.01, 1.0, 0.3, 1e-9}) {
        EXPECT_EQ(RoundValueRule(2.3456789, unit, 9, HalfUp), 2.3456789);
        EXPECT_EQ(RoundValueRule(-1e300, unit, 9, HalfUp), -1e300);
    }
}

TEST(RoundValue, ZeroIsZeroInEveryMode) {
    for (int mode : {0, 1, 2, 3, 4, 5, 9}) {
        for (int rule : {HalfEven, HalfUp}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " rule " << rule);
            EXPECT_EQ(RoundValueRule(0.0, 0.01, mode, rule), 0.0);
        }
    }
}

TEST(RoundValue, NegativeValuesRoundTheirMagnitude) {
    for (int mode : {0, 1, 2, 3, 4, 5}) {
        for (int rule : {HalfEven, HalfUp}) {
            for (double v : {2.345, 2.355, 0.0005, 3.4995, 12.5, 7.25}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " value " << v);
                EXPECT_EQ(RoundValueRule(-v, 0.01, mode, rule),
                          -RoundValueRule(v, 0.01, mode, rule));
            }
        }
    }
}

TEST(RoundValue, ModeZeroFollowsTheProjectRule) {
    auto& rule = core::D().Opt.RoundingSw;
    const auto saved = rule;
    rule = HalfEven;
    EXPECT_DOUBLE_EQ(core::RoundValue(2.345, 0.01, 0), 2.34);
    EXPECT_DOUBLE_EQ(core::RoundValue(2.345, 0.01), 2.34);  // mode 0 is the default
    EXPECT_DOUBLE_EQ(core::RoundValue(2.345, 0.01, 1), 2.35);
    rule = HalfUp;
    EXPECT_DOUBLE_EQ(core::RoundValue(2.345, 0.01, 0), 2.35);
    rule = 0;  // any rule other than 1 rounds half up
    EXPECT_DOUBLE_EQ(core::RoundValue(2.5, 1.0, 0), 3.0);
    rule = saved;
}

TEST(RoundValue, OtherUnits) {
    // Thousandths of a load, tenths, and a unit larger than one.
    EXPECT_DOUBLE_EQ(RoundValueRule(12.3455, 0.001, 0, HalfUp), 12.346);
    EXPECT_DOUBLE_EQ(RoundValueRule(12.3454, 0.001, 0, HalfUp), 12.345);
    EXPECT_DOUBLE_EQ(RoundValueRule(0.25, 0.1, 0, HalfEven), 0.2);
    EXPECT_DOUBLE_EQ(RoundValueRule(0.35, 0.1, 0, HalfEven), 0.4);
    EXPECT_DOUBLE_EQ(RoundValueRule(1234.0, 50.0, 4, HalfUp), 1200.0);
    EXPECT_DOUBLE_EQ(RoundValueRule(1234.0, 50.0, 5, HalfUp), 1250.0);
}

TEST(RoundValue, HugeAndSpecialValuesDoNotBreak) {
    // Beyond the range of 16- and 32-bit whole numbers the routine still
    // rounds (wider whole numbers give the same results inside the range).
    EXPECT_DOUBLE_EQ(RoundValueRule(5e9 + 0.5, 1.0, 0, HalfEven), 5e9);
    EXPECT_DOUBLE_EQ(RoundValueRule(5e9 + 1.5, 1.0, 0, HalfEven), 5e9 + 2);
    EXPECT_DOUBLE_EQ(RoundValueRule(40000.5, 1.0, 3, HalfUp), 40000.0);
    EXPECT_DOUBLE_EQ(RoundValueRule(40001.5, 1.0, 3, HalfUp), 40002.0);
    EXPECT_TRUE(std::isnan(RoundValueRule(std::nan(""), 0.01, 0, HalfEven)));
}

TEST(GetModReal, RemainderWithTheQuotientTowardsMinusInfinity) {
    struct Row { double a, b, expected; };
    const Row rows[] = {
        {7, 3, 1},
        {-7, 3, 2},      // Int(-2.33) = -3
        {25, 10, 5},
        {4, 2, 0},
        {5, 2, 1},
        {0, 10, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << " mod " << r.b);
        EXPECT_DOUBLE_EQ(core::GetModReal(r.a, r.b), r.expected);
    }
    // The half-way tests of mode 2 depend on these two in double precision.
    EXPECT_GT(core::GetModReal(25.001, 1), 0.001);
    EXPECT_LE(core::GetModReal(45.001, 1), 0.001);
}

TEST(GetLog10, ZeroAndPowersOfTen) {
    EXPECT_EQ(core::GetLog10(0.0), 0.0);
    EXPECT_DOUBLE_EQ(core::GetLog10(100.0), 2.0);
    EXPECT_DOUBLE_EQ(core::GetLog10(0.001), -3.0);
    // The quotient of the two natural logarithms, not log10: an exact
    // power of ten may lie just below the whole number.
    EXPECT_EQ(core::GetLog10(1000.0), std::log(1000.0) / std::log(10.0));
    EXPECT_LT(core::GetLog10(1000.0), 3.0);
}

TEST(FigRound, HalvesGoToTheEvenNeighbour) {
    struct Row {
        double in, out;
    };
    const Row rows[] = {
        {2.5, 2},   {3.5, 4},     {-2.5, -2}, {-3.5, -4}, {0.5, 0},      {1.5, 2},
        {2.49, 2},  {2.51, 3},    {-0.4, 0},  {7, 7},     {-32768, -32768},
        {32766.5, 32766},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.in);
        EXPECT_EQ(core::FigRound(r.in), r.out);
    }
}

}  // namespace
