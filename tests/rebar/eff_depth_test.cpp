// Effective depths, crack covers and member thicknesses of every rebar
// location, worked out by hand from thicknesses and covers (cm).
#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "core/design_data.h"
#include "rebar/calc_setup.h"
#include "rebar/eff_depth.h"
#include "rebar/layout.h"
#include "rebar/screen_values.h"
#include "support/scripted.h"

namespace {

class EffDepthTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::InputData& in = core::D().Inp;
        // Walls 40 cm with 7 cm outer and 5 cm inner cover, slab 60 cm with
        // 7 cm lower and 5 cm upper cover, partitions 20 cm, haunch 20 cm.
        in.WallThick = {0.40, 0.40, 0.40};
        in.Dims[5] = 0.20;
        in.Dims[12] = 0.20;
        in.Dims[13] = 0.60;
        in.Dims[14] = 0.07;
        in.Dims[15] = 0.05;
        in.Dims[16] = 0.07;
        in.Dims[17] = 0.05;
        in.RoomCnt[1] = 2;
        in.RoomCnt[2] = 2;
        core::D().Opt.HaunchBits = 0;
        rebar::MakeBarPosNames();
    }

    static double Eff(int p, int r, int m, int t = 0) { return core::D().Res.EffDepth[p][r][m][t]; }
    static double Thick(int p, int r, int m, int t = 0) {
        return core::D().Res.EffDepthFat[p][r][m][t];
    }
    static double Crack(int m, int t = 0) { return core::D().Res.CrackCover[m][t]; }

    // A footing of kind `kind`: root 100, tip 50, width 200, haunch 30,
    // covers 10 cm.
    static void Footing(int kind) {
        core::FootingRec& f = core::D().Inp.Footing[0];
        f.Kind = static_cast<std::int16_t>(kind);
        for (int s = 0; s <= 1; ++s) {
            const bool has = (s == 0 && (kind == 1 || kind == 2)) || (s == 1 && (kind == 1 || kind == 3));
            f.Width[s] = has ? 2.0 : 0.0;
            f.TipHeight[s] = has ? 0.5 : 0.0;
            f.RootHeight[s] = has ? 1.0 : 0.0;
            f.Haunch[s] = has ? 0.3 : 0.0;
        }
        f.CoverLow = 0.10;
        f.CoverUp = 0.10;
    }

    testsupport::Scripted os;
};

TEST_F(EffDepthTest, SideWallsByLayer) {
    ASSERT_EQ(rebar::CalcEffDepth(), 0);
    // Horizontal inner 40 - (5 + 1), horizontal outer 40 - (7 + 1), vertical
    // one layer further in (2 cm); crack covers 5, 7, 5 + 2, 7 + 2.
    struct Case {
        int loc;
        double depth, crack;
    } cases[] = {{1, 34, 5}, {2, 32, 7}, {3, 32, 7}, {4, 30, 9},
                 {13, 34, 5}, {18, 32, 7}, {31, 32, 7}, {32, 30, 9}};
    for (const Case& c : cases) {
        for (int p = 1; p <= 9; ++p)
            for (int r = 1; r <= 5; ++r) EXPECT_NEAR(Eff(p, r, c.loc), c.depth, 1e-9) << c.loc;
        EXPECT_NEAR(Eff(1, 1, c.loc, 1), 1.0, 1e-12) << "head table of a wall stays 1.0";
        EXPECT_NEAR(Crack(c.loc), c.crack, 1e-9) << c.loc;
        EXPECT_NEAR(Thick(5, 3, c.loc), 40.0, 1e-9) << c.loc;
    }
}

TEST_F(EffDepthTest, WallThicknessOfEachGroup) {
    core::D().Inp.WallThick = {0.50, 0.45, 0.40};  // front, rear, side
    ASSERT_EQ(rebar::CalcEffDepth(), 0);
    struct Case {
        int loc;
        double thick;
    } cases[] = {{1, 40}, {8, 40}, {9, 50}, {16, 50}, {17, 45}, {24, 45}, {25, 40}, {32, 40}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Thick(1, 1, c.loc), c.thick, 1e-9) << c.loc;
        const int f = c.loc - (c.loc - 1) % 4;  // horizontal inner bars of the group
        EXPECT_NEAR(Eff(1, 1, f), c.thick - 6.0, 1e-9) << c.loc;
    }
    EXPECT_NEAR(Eff(1, 1, 10), 50.0 - 8.0, 1e-9);  // front wall, horizontal outer
    EXPECT_NEAR(Eff(1, 1, 20), 45.0 - 10.0, 1e-9); // rear wall, vertical outer
}

TEST_F(EffDepthTest, OwnCoverAdditions) {
    core::InputData& in = core::D().Inp;
    core::D().Opt.UseEffCoverFlg = 1;
    in.EffCoverWallIn = {1.5, 2.5};
    in.EffCoverWallOut = {2.0, 3.0};
    in.EffCoverSlabUp = {1.2, 2.2};
    in.EffCoverSlabLow = {1.4, 2.4};
    ASSERT_EQ(rebar::CalcEffDepth(), 0);
    struct Case {
        int loc;
        double depth, crack;
    } cases[] = {
        {1, 40 - 6.5, 5.0},          // inner, first layer
        {2, 40 - 9.0, 7.0},          // outer, first layer
        {3, 40 - 6.5 - 2.5, 8.0},    // inner, second layer: 5 + 2 x 1.5
        {4, 40 - 9.0 - 3.0, 11.0},   // outer, second layer: 7 + 2 x 2.0
        {51, 60 - 6.2, 5.0},         // slab upper, first layer
        {52, 60 - 8.4, 7.0},         // slab lower, first layer
        {53, 60 - 6.2 - 2.2, 7.4},   // slab upper, second layer
        {54, 60 - 8.4 - 2.4, 9.8},   // slab lower, second layer
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Eff(2, 3, c.loc), c.depth, 1e-9) << c.loc;
        EXPECT_NEAR(Crack(c.loc), c.crack, 1e-9) << c.loc;
    }
}

TEST_F(EffDepthTest, MinimumCoversForCrackWidth) {
    core::InputData& in = core::D().Inp;
    in.Dims[14] = 0.10;  // entered covers that the minimum covers replace
    in.Dims[15] = 0.08;
    in.Dims[16] = 0.12;
    in.Dims[17] = 0.09;
    core::D().Opt.CoverSw = 2;
    ASSERT_EQ(rebar::CalcEffDepth(), 0);
    struct Case {
        int loc, t;
        double crack;
    } cases[] = {{1, 0, 5}, {2, 0, 7}, {3, 0, 7}, {4, 0, 9},
                 {51, 0, 5}, {52, 0, 7}, {53, 0, 7}, {54, 0, 9},
                 {51, 1, 7}, {52, 1, 9}, {53, 1, 5}, {54, 1, 7}};
    for (const Case& c : cases) EXPECT_NEAR(Crack(c.loc, c.t), c.crack, 1e-9) << c.loc << "/" << c.t;
    EXPECT_NEAR(Crack(44), 10.0, 1e-9);  // partitions: half the thickness
}

TEST_F(EffDepthTest, SlabLayersFollowTheBarOrder) {
    // First layers U1 = 60 - 6 = 54, L1 = 60 - 8 = 52; second U2 = 52, L2 = 50.
    struct Case {
        int order, table;
        double d51, d52, d53, d54;
        double c51, c52, c53, c54;
    } cases[] = {
        {1, 0, 54, 52, 52, 50, 5, 7, 7, 9},
        {1, 1, 52, 50, 54, 52, 7, 9, 5, 7},
        {2, 0, 52, 50, 54, 52, 7, 9, 5, 7},
        {2, 1, 54, 52, 52, 50, 5, 7, 7, 9},
    };
    for (const Case& c : cases) {
        core::D().Opt.SlabBarOrderSw = static_cast<std::int16_t>(c.order);
        ASSERT_EQ(rebar::CalcEffDepth(), 0);
        for (int k : {0, 7}) {  // every room, whatever the room counts
            const int b = 51 + 4 * k;
            const int t = c.table;
            EXPECT_NEAR(Eff(5, 2, b, t), c.d51, 1e-9) << c.order << "/" << t << " room " << k;
            EXPECT_NEAR(Eff(5, 2, b + 1, t), c.d52, 1e-9) << c.order << "/" << t;
            EXPECT_NEAR(Eff(5, 2, b + 2, t), c.d53, 1e-9) << c.order << "/" << t;
            EXPECT_NEAR(Eff(5, 2, b + 3, t), c.d54, 1e-9) << c.order << "/" << t;
            EXPECT_NEAR(Crack(b, t), c.c51, 1e-9);
            EXPECT_NEAR(Crack(b + 1, t), c.c52, 1e-9);
            EXPECT_NEAR(Crack(b + 2, t), c.c53, 1e-9);
            EXPECT_NEAR(Crack(b + 3, t), c.c54, 1e-9);
            EXPECT_NEAR(Thick(5, 2, b + 3, t), 60.0, 1e-9);
        }
    }
}

TEST_F(EffDepthTest, PartitionsOnlyWithMoreThanOneRoom) {
    struct Case {
        int nPara, nPerp;
        double depth;
    } cases[] = {{1, 1, 1.0}, {2, 1, 10.0}, {1, 2, 10.0}};
    for (const Case& c : cases) {
        core::D().Inp.RoomCnt[1] = static_cast<std::int16_t>(c.nPara);
        core::D().Inp.RoomCnt[2] = static_cast<std::int16_t>(c.nPerp);
        core::D().Res.EffDepth[3][3][45][0] = 77.0;  // from an earlier calculation
        ASSERT_EQ(rebar::CalcEffDepth(), 0);
        for (int m = 43; m <= 46; ++m) {
            EXPECT_NEAR(Eff(3, 3, m), c.depth, 1e-9) << c.nPara << "x" << c.nPerp << " loc " << m;
            EXPECT_NEAR(Crack(m), 10.0, 1e-9) << "crack cover whatever the rooms";
        }
    }
}

TEST_F(EffDepthTest, Footing) {
    // R = 100, covers 10: bending 100 - 11 = 89 at points 1 and 2. Shear
    // section at R/2 from the wall face: R' = 100 - (100 - 50)(50 / 200) = 87.5.
    struct Case {
        const char* what;
        int kind, shearSec;
        double row1[4], row2[4];
    } cases[] = {
        {"both sides, shear at the face", 1, 1, {89, 89, 89, 89}, {89, 89, 89, 89}},
        {"both sides, shear at R/2", 1, 2, {89, 89, 76.5, 76.5}, {89, 89, 76.5, 76.5}},
        {"by the concrete standard", 1, 3, {89, 89, 76.5, 76.5}, {89, 89, 76.5, 76.5}},
        {"sea side only", 2, 2, {89, 89, 76.5, 76.5}, {1, 1, 1, 1}},
        {"land side only", 3, 1, {1, 1, 1, 1}, {89, 89, 89, 89}},
        {"no footing", 0, 1, {1, 1, 1, 1}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Footing(c.kind);
        if (c.kind == 0) {  // dimensions left over from another kind
            core::D().Inp.Footing[0].Width[0] = 2.0;
            core::D().Inp.Footing[0].RootHeight[0] = 1.0;
        }
        core::D().Opt.FootShearSecSw = static_cast<std::int16_t>(c.shearSec);
        ASSERT_EQ(rebar::CalcEffDepth(), 0) << c.what;
        for (int p = 1; p <= 4; ++p) {
            EXPECT_NEAR(Eff(p, 1, 0), c.row1[p - 1], 1e-9) << c.what << " point " << p;
            EXPECT_NEAR(Eff(p, 2, 0), c.row2[p - 1], 1e-9) << c.what << " point " << p;
        }
        EXPECT_NEAR(Eff(5, 1, 0), 1.0, 1e-12);
        EXPECT_NEAR(Eff(1, 3, 0), 1.0, 1e-12);
    }
}

TEST_F(EffDepthTest, TaperedFootingHeightIsRoundedToAMillimetre) {
    // R = 90, T = 40, W = 170: 90 - 50 x 45 / 170 = 76.7647... -> 76.8.
    core::FootingRec& f = core::D().Inp.Footing[0];
    Footing(2);
    f.RootHeight[0] = 0.9;
    f.TipHeight[0] = 0.4;
    f.Width[0] = 1.7;
    core::D().Opt.FootShearSecSw = 2;
    ASSERT_EQ(rebar::CalcEffDepth(), 0);
    EXPECT_NEAR(Eff(3, 1, 0), 76.8 - 11.0, 1e-9);
    EXPECT_NEAR(Thick(1, 1, 0), 90.0, 1e-9);
    EXPECT_NEAR(Thick(2, 1, 0), 90.0, 1e-9);
    EXPECT_NEAR(Thick(2, 2, 0), 0.0, 1e-9);
}

TEST_F(EffDepthTest, HaunchAllowances) {
    // Haunch 20 cm: a third cut down to 0.1 cm is 6.6. Footing haunch 30 cm: 10.
    // Walls: outer horizontal 32, outer vertical 30. Slab (order 1, table 0):
    // 52 = 52, 54 = 50. Footing bending 89, shear (R/2) 76.5.
    struct Cell {
        int p, r, loc, t;
        double depth;  // expected effective depth
        double thick;  // expected thickness, < 0 where none is kept
    };
    struct Case {
        int bit;
        std::initializer_list<Cell> cells;
    } cases[] = {
        {0, {{1, 1, 2, 0, 38.6, 46.6}, {1, 4, 2, 0, 38.6, 46.6}, {1, 3, 2, 0, 32, 40},
             {2, 1, 2, 0, 32, 40}, {1, 2, 1, 0, 34, 46.6}, {1, 2, 3, 0, 32, 40}}},
        {1, {{1, 3, 6, 0, 38.6, 46.6}, {1, 5, 6, 0, 38.6, 46.6}, {1, 1, 6, 0, 32, 40}}},
        {2, {{2, 3, 30, 0, 38.6, 46.6}, {9, 5, 30, 0, 38.6, 46.6}, {1, 3, 30, 0, 32, 40}}},
        // Vertical bars: depth at rows 1, 2, thickness at rows 1, 2 and 4.
        {3, {{1, 1, 4, 0, 36.6, 46.6}, {1, 4, 4, 0, 30, 46.6}, {1, 4, 3, 0, 32, 46.6}}},
        {4, {{1, 3, 8, 0, 36.6, 46.6}, {1, 5, 8, 0, 30, 46.6}}},
        {5, {{4, 3, 32, 0, 36.6, 46.6}, {4, 5, 32, 0, 30, 46.6}, {1, 3, 32, 0, 30, 40}}},
        // Partitions (two rooms): 10 cm, no thickness kept.
        {6, {{1, 1, 43, 0, 16.6, -1}, {1, 2, 45, 0, 16.6, -1}, {1, 3, 43, 0, 10, -1}}},
        {7, {{1, 3, 45, 0, 16.6, -1}}},
        {8, {{5, 3, 43, 0, 16.6, -1}, {1, 3, 43, 0, 10, -1}}},
        {9, {{1, 2, 44, 0, 16.6, -1}, {1, 2, 43, 0, 10, -1}}},
        {10, {{1, 3, 46, 0, 16.6, -1}}},
        {11, {{9, 3, 44, 0, 16.6, -1}}},
        // Slab, lower bars of the other direction, both tables.
        {12, {{1, 1, 54, 0, 56.6, 66.6}, {5, 4, 82, 1, 58.6, 66.6}, {1, 1, 53, 0, 52, 66.6},
              {3, 1, 54, 0, 50, 60}}},
        {13, {{2, 3, 58, 0, 56.6, 66.6}, {4, 3, 58, 0, 56.6, 66.6}, {5, 3, 58, 0, 50, 60}}},
        {16, {{1, 3, 54, 0, 56.6, 66.6}, {5, 5, 54, 0, 56.6, 66.6}, {1, 1, 54, 0, 50, 60}}},
        // Slab, lower bars of the section's own direction.
        {17, {{1, 1, 52, 0, 58.6, 66.6}, {5, 2, 80, 1, 56.6, 66.6}, {1, 1, 51, 0, 54, 66.6}}},
        {18, {{1, 5, 52, 0, 58.6, 66.6}}},
        {19, {{3, 3, 56, 0, 58.6, 66.6}, {1, 3, 56, 0, 52, 60}}},
        // Footing lower bars: bending at point 2, shear at point 4.
        {14, {{2, 1, 0, 0, 99, 100}, {2, 2, 0, 0, 99, 100}, {1, 1, 0, 0, 89, 100}}},
        {15, {{4, 1, 0, 0, 86.5, -1}, {4, 2, 0, 0, 86.5, -1}, {3, 1, 0, 0, 76.5, -1}}},
        // Bits above 19 change nothing.
        {20, {{1, 1, 2, 0, 32, 40}}},
    };
    for (const Case& c : cases) {
        Footing(1);
        core::D().Opt.FootShearSecSw = 2;
        core::D().Opt.HaunchBits = 1 << c.bit;
        ASSERT_EQ(rebar::CalcEffDepth(), 0) << c.bit;
        for (const Cell& e : c.cells) {
            EXPECT_NEAR(Eff(e.p, e.r, e.loc, e.t), e.depth, 1e-9)
                << "bit " << c.bit << " (" << e.p << "," << e.r << "," << e.loc << "," << e.t << ")";
            if (e.thick >= 0) {
                EXPECT_NEAR(Thick(e.p, e.r, e.loc, e.t), e.thick, 1e-9)
                    << "bit " << c.bit << " thickness (" << e.p << "," << e.r << "," << e.loc << ")";
            }
        }
    }
}

TEST_F(EffDepthTest, ShortfallStopsWithTheFirstLocationInCheckOrder) {
    // Slab 10 cm with 8 cm upper cover: U1 = 10 - 9 = 1 (exactly 1 passes),
    // U2 = -1. In the order point, row, location, table the first failure is
    // location 51 of the head table (its second layer under order 1).
    core::DesignData& d = core::D();
    d.Opt.HeadCaissonFlg = 1;
    d.Opt.FacilitySw = 2;
    rebar::MakeBarPosNames();
    d.Inp.Dims[13] = 0.10;
    d.Inp.Dims[17] = 0.08;
    d.Inp.Dims[16] = 0.05;
    const std::string name = d.Tbl.RebarLocNameHead[51];
    ASSERT_FALSE(name.empty());
    os.QueueMsgBox(plat::ID_OK, name + "\r有効厚が足りません！");
    EXPECT_EQ(rebar::CalcEffDepth(), -1);
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_EQ(os.msgBoxes[0].style, plat::MB_ICONEXCLAMATION);
    EXPECT_NEAR(Eff(1, 1, 51, 0), 1.0, 1e-9);
    EXPECT_NEAR(Eff(1, 1, 51, 1), -1.0, 1e-9);
    // The entered dimensions stay in m.
    EXPECT_EQ(d.Inp.Dims[13], 0.10);
    EXPECT_EQ(d.Inp.Dims[17], 0.08);
}

TEST_F(EffDepthTest, ShortfallInAWallNamesTheStandardLocation) {
    core::DesignData& d = core::D();
    // Front wall 10 cm: horizontal inner 4, outer 2, vertical inner 2,
    // vertical outer 10 - 8 - 2 = 0, the first location below 1 cm.
    d.Inp.WallThick.Front = 0.10;
    const std::string name = d.Tbl.RebarLocName[12];
    os.QueueMsgBox(plat::ID_OK, name + "\r有効厚が足りません！");
    EXPECT_EQ(rebar::CalcEffDepth(), -1);
    EXPECT_FALSE(name.empty());
}

TEST_F(EffDepthTest, InputsAreNotRewritten) {
    // Values such as 0.07 do not survive x 100 x 0.01 bit for bit; the
    // calculation must leave every entered value exactly as it was.
    core::InputData& in = core::D().Inp;
    Footing(1);
    in.Dims[14] = 0.07;
    in.Dims[11] = 0.29;
    in.Dims[18] = 1.13;
    in.WallThick = {0.57, 0.35, 0.41};
    in.Footing[0].CoverUp = 0.07;
    const core::Arr<double, 50> dims = in.Dims;
    const core::WallThickRec walls = in.WallThick;
    const core::FootingRec foot = in.Footing[0];
    ASSERT_EQ(rebar::CalcEffDepth(), 0);
    EXPECT_EQ(in.Dims, dims);
    EXPECT_EQ(in.WallThick.Front, walls.Front);
    EXPECT_EQ(in.WallThick.Rear, walls.Rear);
    EXPECT_EQ(in.WallThick.Side, walls.Side);
    EXPECT_EQ(in.Footing[0].Width, foot.Width);
    EXPECT_EQ(in.Footing[0].RootHeight, foot.RootHeight);
    EXPECT_EQ(in.Footing[0].Haunch, foot.Haunch);
    EXPECT_EQ(in.Footing[0].CoverUp, foot.CoverUp);
    EXPECT_EQ(in.Footing[0].CoverLow, foot.CoverLow);
}

TEST_F(EffDepthTest, TwoCalculationsInARowAgree) {
    core::DesignData& d = core::D();
    Footing(1);
    d.Opt.HaunchBits = 995391;
    d.Opt.FootShearSecSw = 2;
    d.Inp.Dims[1] = 6.0;
    d.Inp.Dims[2] = 4.0;
    d.Inp.Level[2] = 3.0;
    d.Inp.Level[3] = -15.0;
    const rebar::DataScreenValues screen;
    ASSERT_EQ(rebar::CalcEffDepth(), 0);
    ASSERT_EQ(rebar::InitCalc(screen), 0);
    const double depth = Eff(1, 1, 2);
    const double slab = Eff(5, 4, 54, 1);
    const double foot = Eff(4, 2, 0);
    const core::Arr<double, 40> coords = d.Work.SlabCoordPerp;
    const core::Arr<double, 50> dims = d.Inp.Dims;
    ASSERT_EQ(rebar::CalcEffDepth(), 0);
    ASSERT_EQ(rebar::InitCalc(screen), 0);
    EXPECT_EQ(Eff(1, 1, 2), depth);
    EXPECT_EQ(Eff(5, 4, 54, 1), slab);
    EXPECT_EQ(Eff(4, 2, 0), foot);
    EXPECT_EQ(d.Work.SlabCoordPerp, coords);
    EXPECT_EQ(d.Inp.Dims, dims);
    EXPECT_NEAR(depth, 38.6, 1e-9);
}

}  // namespace
