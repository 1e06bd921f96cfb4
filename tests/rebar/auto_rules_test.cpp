// The rule arrangement: the next bar size, one cell made to pass, the six
// rule classes on small fixtures, and the locations the rules leave alone.
#include "rebar/auto_rules.h"

#include <gtest/gtest.h>

#include "rule_fixture.h"

namespace {

using core::D;
using ruletest::CellNeeds;
using ruletest::Fake;
using ruletest::FirstFrom;
using ruletest::RuleTest;
using Pairs = std::vector<std::pair<int, int>>;

// Areas of the 25 cm table (one bar's nominal area × 4, rounded to 1 mm2,
// in cm2): D13 126.7 → 5.07, D16 198.6 → 7.94, D19 286.5 → 11.46,
// D22 387.1 → 15.48, D29 642.4 → 25.70; D19 + D13 at 12.5 cm: (286.5 +
// 126.7) × 4 = 1652.8 → 16.53.
constexpr double kD13 = 5.07;
constexpr double kD16 = 7.94;
constexpr double kD19 = 11.46;
constexpr double kD22 = 15.48;
constexpr double kD29 = 25.70;

}  // namespace

// ---- NextBarSize --------------------------------------------------------------------

TEST_F(RuleTest, NextBarSizeClimbsWithinTwoSizesOfTheOtherBar) {
    // JIS series 6 10 13 16 19 22 25 29 32 35 38 41, lower limit D13.
    const struct {
        int d1, d2;
        const char* step;
        int next;
    } cases[] = {
        {25, 0, "R", 19},   // enters at D13, climbs to two sizes below D25
        {25, 19, "R", 22},  {25, 22, "R", 25}, {25, 25, "R", 29}, {25, 29, "R", 32},
        {25, 32, "R", -1},  // D35 .. D41 lie more than two sizes above D25
        {25, 0, "F", 29},   {25, 0, "f", 29},
        {10, 0, "F", 13},   // below the lower limit: enters at the limit
        {38, 0, "R", 32},   {38, 38, "R", 41}, {38, 41, "R", -1},
        {38, 0, "F", 41},   {41, 0, "F", -2},
        {16, 41, "F", 35},  // a first size raised next to a large second one
        {13, 0, "X", 13},   // any step but "F" raises the second bar
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rebar::NextBarSize(c.d1, c.d2, c.step), c.next)
            << c.d1 << " " << c.d2 << " " << c.step;
    }
}

// ---- ArrangeRuleCell ----------------------------------------------------------------

TEST_F(RuleTest, ACellThatNeverPassesWithD25RaisesItsFirstSizeToD29) {
    Fake().mud1 = FirstFrom(29);
    SetCell(1, 2, 17, 25, 0, 20.27);
    EXPECT_EQ(rebar::ArrangeRuleCell(1, 2, 17, 2, 0), 2);
    EXPECT_EQ(PairsSeen(1, 2),
              (Pairs{{25, 0}, {25, 19}, {25, 22}, {25, 25}, {25, 29}, {25, 32}, {29, 0}}));
    EXPECT_EQ(D1(1, 2, 17), 29);
    EXPECT_EQ(D2(1, 2, 17), 0);
    EXPECT_DOUBLE_EQ(As(1, 2, 17), kD29);
}

TEST_F(RuleTest, D38TakesD41AndIsRaisedToD41ThenGivesUp) {
    Fake().mud1 = FirstFrom(99);
    SetCell(1, 1, 17, 38, 0, 45.6);
    EXPECT_EQ(rebar::ArrangeRuleCell(1, 1, 17, 2, 0), -2);
    EXPECT_EQ(PairsSeen(1, 1), (Pairs{{38, 0}, {38, 32}, {38, 35}, {38, 38}, {38, 41},
                                      {41, 0}, {41, 35}, {41, 38}, {41, 41}}));
}

TEST_F(RuleTest, ACellThatPassesAtOnceKeepsItsSizesAndGetsTheRoundedArea) {
    SetCell(2, 3, 51, 19, 13, 0.0);
    EXPECT_EQ(rebar::ArrangeRuleCell(2, 3, 51, 2, 0), 1);
    EXPECT_EQ(D1(2, 3, 51), 19);
    EXPECT_EQ(D2(2, 3, 51), 13);
    EXPECT_DOUBLE_EQ(As(2, 3, 51), 16.53);
    EXPECT_EQ(Fake().calls.size(), 2u);  // Get_Mud1 and Get_W1 once each
}

// Mode 1 may not raise the first size: at the end of the series the cell
// gets back the sizes that belong to its area.
TEST_F(RuleTest, ModeOneAtTheEndOfTheSeriesLeavesTheCellAsItWas) {
    Fake().mud1 = FirstFrom(29);
    SetCell(1, 2, 17, 25, 0, 20.27);
    EXPECT_EQ(rebar::ArrangeRuleCell(1, 2, 17, 1, 0), -1);
    EXPECT_EQ(PairsSeen(1, 2).back(), (std::pair<int, int>{25, 32}));
    EXPECT_EQ(D1(1, 2, 17), 25);
    EXPECT_EQ(D2(1, 2, 17), 0);
    EXPECT_DOUBLE_EQ(As(1, 2, 17), 20.27);
}

// ---- CheckRuleCell ------------------------------------------------------------------

TEST_F(RuleTest, LimitStateRunsBothChecksEvenWhenBendingFails) {
    Fake().mud1 = FirstFrom(99);
    SetCell(3, 1, 19, 16, 13, 0);
    EXPECT_EQ(rebar::CheckRuleCell(3, 1, 19, 0), -1);
    ASSERT_EQ(Fake().calls.size(), 2u);
    EXPECT_EQ(Fake().calls[0], (ruletest::CheckCall{"Get_Mud1", 3, 1, 19, 16, 13, 0}));
    EXPECT_EQ(Fake().calls[1], (ruletest::CheckCall{"Get_W1", 3, 1, 19, 16, 13, 0}));

    Fake() = ruletest::FakeChecks{};
    Fake().w1 = FirstFrom(99);
    EXPECT_EQ(rebar::CheckRuleCell(3, 1, 19, 0), -1);
    Fake().w1 = FirstFrom(0);
    EXPECT_EQ(rebar::CheckRuleCell(3, 1, 19, 0), 1);
}

TEST_F(RuleTest, AllowableStressRunsTheStressCheckOnly) {
    D().Opt.DesignMethodSw = 0;
    SetCell(3, 1, 57, 22, 0, 0, 1);
    Fake().sigma1 = FirstFrom(25);
    EXPECT_EQ(rebar::CheckRuleCell(3, 1, 57, 1), -1);
    ASSERT_EQ(Fake().calls.size(), 1u);
    EXPECT_EQ(Fake().calls[0], (ruletest::CheckCall{"Get_σ1", 3, 1, 57, 22, 0, 1}));
}

TEST_F(RuleTest, ACheckThatIsNotInstalledFailsTheCell) {
    rebar::CellChecksOverride none{rebar::CellChecks{}};
    SetCell(1, 1, 17, 19, 0, 0);
    EXPECT_EQ(rebar::CheckRuleCell(1, 1, 17, 0), -1);
}

// ---- Rule classes -------------------------------------------------------------------

TEST_F(RuleTest, RuleClassesFollowTheLocationNumbers) {
    using rebar::RuleClass;
    const struct {
        int loc;
        RuleClass cls;
    } cases[] = {
        {0, RuleClass::None},  {1, RuleClass::H},   {2, RuleClass::H},    {3, RuleClass::V},
        {4, RuleClass::V},     {29, RuleClass::H},  {32, RuleClass::V},   {33, RuleClass::None},
        {42, RuleClass::None}, {43, RuleClass::PH}, {44, RuleClass::PV},  {45, RuleClass::PH},
        {46, RuleClass::PV},   {47, RuleClass::None}, {50, RuleClass::None}, {51, RuleClass::SO},
        {52, RuleClass::SO},   {53, RuleClass::SX}, {54, RuleClass::SX},  {82, RuleClass::SX},
        {83, RuleClass::None},
    };
    for (const auto& c : cases) EXPECT_EQ(rebar::GetRuleClass(c.loc), c.cls) << c.loc;
}

// Rule H at point 1: row 5 needs D22, so rows 2 and 3 are arranged again
// with D22 and rows 1 and 4 are raised to it. Point 2 starts from row 1
// (D19, larger than row 4): rows 1 stays, row 4 is raised.
TEST_F(RuleTest, RuleHRaisesTheSharedRowsAndTheEdgeRows) {
    for (int k = 1; k <= 7; ++k) {
        for (int l = 1; l <= 5; ++l) SetCell(k, l, 17, 16, 0, kD16);
    }
    SetCell(1, 4, 17, 19, 0, kD19);
    SetCell(2, 1, 17, 19, 0, kD19);
    SetCell(2, 4, 17, 13, 0, kD13);
    Fake().mud1 = CellNeeds(1, 5, 22);
    rebar::SetAutoBarRule(17, 0);

    EXPECT_EQ(PairsSeen(1, 2), (Pairs{{19, 0}, {22, 0}}));
    EXPECT_EQ(PairsSeen(1, 3), (Pairs{{19, 0}, {22, 0}}));
    EXPECT_EQ(PairsSeen(1, 5).front(), (std::pair<int, int>{19, 0}));
    EXPECT_EQ(PairsSeen(1, 5).back(), (std::pair<int, int>{22, 0}));
    EXPECT_EQ(PairsSeen(1, 1), (Pairs{{22, 0}}));
    EXPECT_EQ(PairsSeen(1, 4), (Pairs{{22, 0}}));
    for (int l = 1; l <= 5; ++l) {
        EXPECT_EQ(D1(1, l, 17), 22) << l;
        EXPECT_DOUBLE_EQ(As(1, l, 17), kD22) << l;
    }
    for (int l : {1, 2, 3, 4, 5}) EXPECT_EQ(D1(2, l, 17), 19) << l;
    EXPECT_TRUE(PairsSeen(2, 1).empty());  // not smaller: left alone
    EXPECT_EQ(PairsSeen(2, 4), (Pairs{{19, 0}}));
    // Points beyond MomDivCnt + 1 are not touched.
    EXPECT_TRUE(PairsSeen(8, 2).empty());
}

// A point that cannot be arranged shows the message once; the next point
// is still arranged.
TEST_F(RuleTest, AFailingPointShowsTheMessageAndTheRuleGoesOn) {
    for (int k = 1; k <= 7; ++k) {
        for (int l = 1; l <= 5; ++l) SetCell(k, l, 17, 16, 0, kD16);
    }
    Fake().mud1 = CellNeeds(1, 2, 99);
    os.QueueMsgBox(plat::ID_OK, "ルール付加の配筋不能です。BNo = 17");
    rebar::SetAutoBarRule(17, 0);
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_EQ(os.msgBoxes[0].style, 48);
    EXPECT_TRUE(PairsSeen(1, 3).empty());  // the point stopped at row 2
    EXPECT_EQ(PairsSeen(2, 2), (Pairs{{16, 0}}));
    EXPECT_EQ(PairsSeen(7, 5), (Pairs{{16, 0}}));
}

// Rule SO at point 2: row 1 (D16) sets the start, row 3 needs D19, rows 2
// and 3 share D19 and row 1 is raised to it. Rows 4 and 5 are not part of
// the slab's cells.
TEST_F(RuleTest, RuleSOSharesRowsTwoAndThreeAndRaisesRowOne) {
    for (int k = 1; k <= 5; ++k) {
        for (int l = 1; l <= 5; ++l) SetCell(k, l, 51, 13, 0, kD13);
    }
    SetCell(2, 1, 51, 16, 0, kD16);
    Fake().mud1 = CellNeeds(2, 3, 19);
    rebar::SetAutoBarRule(51, 0);
    EXPECT_EQ(PairsSeen(2, 2), (Pairs{{16, 0}, {19, 0}}));
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(D1(2, l, 51), 19) << l;
    EXPECT_EQ(D1(2, 4, 51), 13);
    EXPECT_TRUE(PairsSeen(2, 4).empty());
    // Point 1: everything passes with D13, row 1 equal: only rows 2, 3 checked.
    EXPECT_EQ(PairsSeen(1, 2), (Pairs{{13, 0}}));
    EXPECT_TRUE(PairsSeen(1, 1).empty());
}

// Rule SX: row 1 starts from point 3 (D13 + D13 kept as the second size),
// point 4 needs D16, the shared points start again with D16 alone and
// point 3 is raised to it; row 2 starts from a D22 at point 3, which the
// other points take and point 3 keeps.
TEST_F(RuleTest, RuleSXSharesPointsOneTwoFourFiveAndPointThreeIsAtLeastAsLarge) {
    for (int k = 1; k <= 5; ++k) {
        for (int l = 1; l <= 3; ++l) SetCell(k, l, 53, 13, 0, kD13);
    }
    SetCell(3, 1, 53, 13, 13, 10.14);
    SetCell(3, 2, 53, 22, 0, kD22);
    Fake().mud1 = CellNeeds(4, 1, 16);
    rebar::SetAutoBarRule(53, 0);
    EXPECT_EQ(PairsSeen(1, 1), (Pairs{{13, 13}, {16, 0}}));
    EXPECT_EQ(PairsSeen(4, 1).front(), (std::pair<int, int>{13, 13}));
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(D1(k, 1, 53), 16) << k;
    EXPECT_EQ(PairsSeen(3, 1), (Pairs{{16, 13}}));  // raised, second size kept, passes
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(D1(k, 2, 53), 22) << k;
    EXPECT_TRUE(PairsSeen(3, 2).empty());
    EXPECT_DOUBLE_EQ(As(1, 2, 53), kD22);
}

// Rule V: the first pass starts at the lower limit and carries every raise
// on; the second pass gives every cell the final first size.
TEST_F(RuleTest, RuleVGivesTheWholeLocationOneFirstSizeOverTwoPasses) {
    for (int k = 1; k <= 7; ++k) {
        for (int l = 1; l <= 4; ++l) SetCell(k, l, 19, 25, 0, 20.27);
    }
    Fake().mud1 = CellNeeds(3, 2, 19);
    rebar::SetAutoBarRule(19, 0);
    EXPECT_EQ(PairsSeen(1, 1), (Pairs{{13, 0}, {19, 0}}));   // first pass, second pass
    EXPECT_EQ(PairsSeen(3, 3), (Pairs{{19, 0}, {19, 0}}));
    for (int k = 1; k <= 7; ++k) {
        for (int l = 1; l <= 3; ++l) {
            EXPECT_EQ(D1(k, l, 19), 19) << k << l;
            EXPECT_DOUBLE_EQ(As(k, l, 19), kD19) << k << l;
        }
    }
    EXPECT_EQ(D1(1, 4, 19), 25);  // rows 4 and 5 are not part of rule V
}

TEST_F(RuleTest, RulePHWithoutAreasLeavesNoBars) {
    for (int k = 1; k <= 7; ++k) {
        for (int l = 1; l <= 3; ++l) SetCell(k, l, 43, 19, 13, 0.0);
    }
    rebar::SetAutoBarRule(43, 0);
    for (int k = 1; k <= 7; ++k) {
        for (int l = 1; l <= 3; ++l) {
            EXPECT_EQ(D1(k, l, 43), 0);
            EXPECT_EQ(D2(k, l, 43), 0);
            EXPECT_EQ(As(k, l, 43), 0.0);
        }
    }
    EXPECT_TRUE(Fake().calls.empty());
}

TEST_F(RuleTest, RulePHCopiesTheFirstOfTheLargestArrangements) {
    for (int k = 1; k <= 7; ++k) {
        for (int l = 1; l <= 3; ++l) SetCell(k, l, 45, 13, 0, kD13);
    }
    SetCell(2, 3, 45, 22, 0, 15.48);
    SetCell(5, 1, 45, 19, 13, 15.48);  // the same area, met later
    SetCell(8, 1, 45, 41, 41, 99.0);   // beyond the last point
    rebar::SetAutoBarRule(45, 0);
    for (int k = 1; k <= 7; ++k) {
        for (int l = 1; l <= 3; ++l) {
            EXPECT_EQ(D1(k, l, 45), 22);
            EXPECT_EQ(D2(k, l, 45), 0);
            EXPECT_DOUBLE_EQ(As(k, l, 45), 15.48);
        }
    }
    EXPECT_EQ(D1(8, 1, 45), 41);
}

// Rule PV: the first size is found at point 1; with PullRangeSw 1 the other
// points start again from the lower limit, with 2 they take it too.
TEST_F(RuleTest, RulePVFixesTheFirstSizeAtPointOne) {
    for (int range : {1, 2}) {
        SCOPED_TRACE(range);
        Fake().calls.clear();
        D().Opt.PullRangeSw = static_cast<std::int16_t>(range);
        for (int k = 1; k <= 7; ++k) {
            for (int l = 1; l <= 3; ++l) SetCell(k, l, 44, 16, 0, kD16);
        }
        Fake().mud1 = CellNeeds(1, 2, 19);
        rebar::SetAutoBarRule(44, 0);
        EXPECT_EQ(PairsSeen(1, 1), (Pairs{{13, 0}, {19, 0}}));
        for (int l = 1; l <= 3; ++l) EXPECT_EQ(D1(1, l, 44), 19) << l;
        const int other = range == 1 ? 13 : 19;
        for (int k = 2; k <= 7; ++k) {
            for (int l = 1; l <= 3; ++l) EXPECT_EQ(D1(k, l, 44), other) << k << l;
        }
        EXPECT_EQ(PairsSeen(2, 1), (Pairs{{other, 0}}));
    }
}

// ---- Locations left alone -----------------------------------------------------------

TEST_F(RuleTest, AStandardCaissonArrangesOnlyTheWallPartsOfItsLayout) {
    // Pattern 0 (one room across the face line): 5 to 8 are not in use
    // either; pattern 1 (two rooms) adds them.
    for (int rooms : {1, 2}) {
        SCOPED_TRACE(rooms);
        D().Inp.RoomCnt[2] = static_cast<std::int16_t>(rooms);
        for (int loc = 1; loc <= 32; ++loc) {
            Fake().calls.clear();
            rebar::SetAutoBarRule(loc, 0);
            const bool inUse = loc <= 4 || (loc >= 5 && loc <= 8 && rooms == 2) ||
                               (loc >= 9 && loc <= 12) || (loc >= 17 && loc <= 20);
            EXPECT_EQ(Touched(loc), inUse) << loc;
        }
    }
}

TEST_F(RuleTest, OtherLocationsAreLeftAlone) {
    for (int k = 1; k <= 9; ++k) {
        for (int l = 1; l <= 5; ++l) {
            for (int loc : {0, 33, 42, 43, 44, 47, 50, 51}) {
                SetCell(k, l, loc, 16, 0, kD16);
                SetCell(k, l, loc, 16, 0, kD16, 1);
            }
        }
    }
    const core::ResultData before = D().Res;
    D().Inp.RoomCnt[1] = 1;  // one room along the face line: no partition 43, 44
    for (int loc : {0, 33, 36, 42, 43, 44, 47, 50}) rebar::SetAutoBarRule(loc, 0);
    rebar::SetAutoBarRule(51, 1);  // head table of a standard caisson
    EXPECT_TRUE(Fake().calls.empty());
    EXPECT_TRUE(D().Res == before);

    D().Inp.RoomCnt[2] = 1;
    rebar::SetAutoBarRule(45, 0);
    rebar::SetAutoBarRule(46, 0);
    EXPECT_TRUE(D().Res == before);

    // A head caisson arranges its head table.
    D().Opt.HeadCaissonFlg = 1;
    rebar::SetAutoBarRule(51, 1);
    EXPECT_TRUE(Touched(51));
}
