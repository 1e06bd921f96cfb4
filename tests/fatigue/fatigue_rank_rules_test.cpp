// The screening and rank rules of the fatigue section, by hand.
#include <gtest/gtest.h>

#include <vector>

#include "core/records.h"
#include "fatigue/fatigue_section.h"

namespace {

using core::FatRankBlockRec;
using core::FatRankRec;

// Rule S1 over (i, j, k): per class the smallest life above 0 and at most
// 2×10^6, the later of equal lives.
//   (1,1): k1 3e6, k2 1.5e6, k3 -1, k4 2e6     conc 1.5e6 at (1,1,2); bar 2e6 at (1,1,4)
//   (1,2): k1 1.5e6 (equal: later governs)      conc -> (1,2,1)
//   (2,1): k3 2e6 (equal: later governs)        bar  -> (2,1,3)
//   (2,2): k2 0, k4 2.000001e6 (not flagged)
TEST(FatigueRankRules, ScreeningTakesTheLaterOfEqualLivesAndTheLimitItself) {
    fatigue::FatLifeArr life{};
    life[1][1].Life = {0, 3e6, 1.5e6, -1, 2e6};
    life[1][2].Life = {0, 1.5e6, 4e6, 5e6, 5e6};
    life[2][1].Life = {0, 9e6, 9e6, 2e6, 9e6};
    life[2][2].Life = {0, 9e6, 0, 9e6, 2.000001e6};
    life[1][2].SigR = {0, 7.5, 0, 0, 0};
    life[1][2].SigP = {0, 3.25, 0, 0, 0};
    life[2][1].SigR = {0, 0, 0, 55.0, 0};
    life[2][1].SigP = {0, 0, 0, 120.0, 0};
    life[2][1].Alpha = {0, 0, 0, 0.744, 0};
    FatRankRec rank;
    fatigue::ScreenBendingLives(rank, life, 2, 1, 2);
    EXPECT_EQ(rank.Conc.Cnt, 1);
    EXPECT_EQ(rank.Conc.Dir, 1);
    EXPECT_EQ(rank.Conc.Part, 2);
    EXPECT_EQ(rank.Conc.Pos, 1);
    EXPECT_EQ(rank.Conc.Life[1], 1.5e6);
    EXPECT_EQ(rank.Conc.Range[1], 7.5);
    EXPECT_EQ(rank.Conc.Perm, 3.25);
    EXPECT_EQ(rank.Conc.Alpha, 0);
    EXPECT_EQ(rank.Bar.Cnt, 1);
    EXPECT_EQ(rank.Bar.Dir, 2);
    EXPECT_EQ(rank.Bar.Part, 1);
    EXPECT_EQ(rank.Bar.Pos, 3);
    EXPECT_EQ(rank.Bar.Life[1], 2e6);
    EXPECT_EQ(rank.Bar.Range[1], 55.0);
    EXPECT_EQ(rank.Bar.Perm, 120.0);
    EXPECT_EQ(rank.Bar.Alpha, 0.744);
}

// A section that fails under its permanent stress (life 1) is flagged; no
// stress range (-1) and lives above 2×10^6 are not.
TEST(FatigueRankRules, ScreeningFlagsTheLifeOfAFailingSectionOnly) {
    fatigue::FatLifeArr life{};
    life[1][1].Life = {0, -1, 2000000.5, -1, 1};
    FatRankRec rank;
    fatigue::ScreenBendingLives(rank, life, 1, 1, 1);
    EXPECT_EQ(rank.Conc.Cnt, 0);
    EXPECT_EQ(rank.Bar.Cnt, 1);
    EXPECT_EQ(rank.Bar.Pos, 4);
    EXPECT_EQ(rank.Bar.Life[1], 1);
}

// Footing f reads life(1, f) only.
TEST(FatigueRankRules, FootingScreeningReadsItsOwnEntry) {
    fatigue::FatLifeArr life{};
    life[1][1].Life = {0, 1e5, 1e5, 1e5, 1e5};
    life[1][2].Life = {0, 3e6, 1.9e6, 3e6, 3e6};
    FatRankRec rank;
    fatigue::ScreenBendingLives(rank, life, 1, 2, 2);
    EXPECT_EQ(rank.Conc.Cnt, 1);
    EXPECT_EQ(rank.Conc.Part, 2);
    EXPECT_EQ(rank.Conc.Pos, 2);
    EXPECT_EQ(rank.Bar.Cnt, 0);
}

struct ShearCase {
    const char* what;
    double lifeC1, lifeW1, lifeC2, lifeW2;
    int cnt, side;
    double life;
};

// Rule S3: the smaller LifeC of the qualifying sides governs; the running
// minimum never rises above 2×10^6.
TEST(FatigueRankRules, ShearScreeningKeepsTheSmallerConcreteLife) {
    const ShearCase cases[] = {
        {"side 1 by LifeC, side 2 only by LifeW: side 1", 1e6, 3e6, 5e6, 1.5e6, 1, 1, 1e6},
        {"side 2 only by LifeW: side 2 with its LifeC", 3e6, 3e6, 5e6, 1.5e6, 1, 2, 5e6},
        {"equal LifeC: the later side", 1e6, 1e6, 1e6, 1e6, 1, 2, 1e6},
        {"exactly 2×10^6 is flagged", 2e6, 2e6, 3e6, 3e6, 1, 1, 2e6},
        {"no range on either side", -1, -1, -1, -1, 0, 0, 0},
        {"both above the limit", 2.5e6, 2.5e6, 3e6, 4e6, 0, 0, 0},
    };
    for (const ShearCase& c : cases) {
        fatigue::FatShearArr res{};
        res[1][2].LifeC = c.lifeC1;
        res[1][2].LifeW = c.lifeW1;
        res[1][2].Vrd = 11;
        res[1][2].Vpd = 12;
        res[1][2].Vcd = 13;
        res[2][2].LifeC = c.lifeC2;
        res[2][2].LifeW = c.lifeW2;
        res[2][2].Vrd = 21;
        res[2][2].Vpd = 22;
        res[2][2].Vcd = 23;
        FatRankBlockRec blk;
        fatigue::ScreenShearLives(blk, res, 2);
        EXPECT_EQ(blk.Cnt, c.cnt) << c.what;
        EXPECT_EQ(blk.Pos, c.side) << c.what;
        EXPECT_EQ(blk.Life[1], c.life) << c.what;
        if (c.cnt == 0) continue;
        EXPECT_EQ(blk.Dir, 1) << c.what;
        EXPECT_EQ(blk.Part, 2) << c.what;
        EXPECT_EQ(blk.Range[1], c.side * 10 + 1) << c.what;
        EXPECT_EQ(blk.Perm, c.side * 10 + 2) << c.what;
        EXPECT_EQ(blk.Cap, c.side * 10 + 3) << c.what;
    }
}

// A rank of the rank check: rank r, its life (the range is r + 0.5).
struct Step {
    int r;
    double life;
};

struct RankCase {
    const char* what;
    bool latch;
    std::vector<Step> steps;
    int cnt, rows;
    bool passed;
};

// Rule R from the screening state (Cnt 1) over the ranks that take part.
TEST(FatigueRankRules, RankRecordsCountAndKeepTheFirstPass) {
    const RankCase cases[] = {
        {"passing at rank 2", false, {{2, 3e6}}, 1, 2, true},
        {"rank 2 deleted, 3 counted, 4 passing", false, {{3, 1e6}, {4, 3e6}}, 3, 4, true},
        {"no stress range is a pass", false, {{2, -1}}, 1, 2, true},
        {"exactly 2×10^6 counts", false, {{2, 2e6}}, 2, 0, false},
        {"the wall keeps its rank after a pass", true, {{2, 1e6}, {3, 3e6}, {4, 1e6}, {5, 3e6}}, 2, 3,
         true},
        {"a room moves it and clears the pass", false, {{2, 1e6}, {3, 3e6}, {4, 1e6}}, 4, 0, true},
        {"then the next pass is kept", false, {{2, 1e6}, {3, 3e6}, {4, 1e6}, {5, 3e6}, {6, 4e6}}, 4, 5,
         true},
    };
    for (const RankCase& c : cases) {
        FatRankBlockRec blk;
        blk.Cnt = 1;
        blk.Life[1] = 1e5;
        bool passed = false;
        for (const Step& s : c.steps)
            fatigue::UpdateRankBlock(blk, s.r, s.r + 0.5, s.life, c.latch, passed);
        EXPECT_EQ(blk.Cnt, c.cnt) << c.what;
        EXPECT_EQ(blk.Rows, c.rows) << c.what;
        EXPECT_EQ(passed, c.passed) << c.what;
        EXPECT_EQ(blk.Life[1], 1e5) << c.what;
        if (c.cnt > 1) {
            EXPECT_EQ(blk.Range[c.cnt], c.cnt + 0.5) << c.what;
        }
        if (c.rows > 0) {
            EXPECT_EQ(blk.Range[c.rows], c.rows + 0.5) << c.what;
        }
    }
    // The deleted rank keeps nothing.
    FatRankBlockRec blk;
    blk.Cnt = 1;
    bool passed = false;
    fatigue::UpdateRankBlock(blk, 3, 9.0, 1e6, false, passed);
    fatigue::UpdateRankBlock(blk, 4, 4.0, 3e6, false, passed);
    EXPECT_EQ(blk.Range[2], 0);
    EXPECT_EQ(blk.Life[2], 0);
    EXPECT_EQ(blk.Life[3], 1e6);
    EXPECT_EQ(blk.Life[4], 3e6);
    // After the wall has passed, later ranks store nothing.
    FatRankBlockRec wall;
    wall.Cnt = 1;
    passed = false;
    fatigue::UpdateRankBlock(wall, 2, 2.0, 3e6, true, passed);
    fatigue::UpdateRankBlock(wall, 3, 3.0, 1e6, true, passed);
    EXPECT_EQ(wall.Life[3], 0);
    EXPECT_EQ(wall.Cnt, 1);
    EXPECT_EQ(wall.Rows, 2);
}

}  // namespace
