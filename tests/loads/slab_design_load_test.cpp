// Design loads of the bottom slab and the footings of a quay wall and of a
// breakwater caisson. The expected values are worked out by hand from the
// inputs of the caisson below (unit weights, layer thicknesses, levels,
// reactions, surcharges and load factors), not taken from the program.
//
// The caisson, section perpendicular to the face line: front and rear walls
// 0.4 m, one partition 0.2 m, two rooms of 4.0 m clear, footings of 1.0 m on
// both ends (tip 0.5 m, root 1.0 m high). Wall centre lines at 1.2, 5.5 and
// 9.8 m, section length 11.0 m; segments 0: 0..1.0 (footing), 1: 1.2..5.5,
// 2: 5.5..9.8 (rooms), 3: 10.0..11.0 (footing).
//
// Room column: lid 0.5 m × 22.6, fill sand 11.0 m × 18.0, ballast 0.5 m ×
// 20.0, second ballast 0.2 m × 40.0, slab 0.6 m × 24.5 kN/m3:
//   11.3 + 198.0 + 10.0 + 8.0 + 14.7 = 242.0 kN/m2, plus the live load.
// Footing under water: (24.5 - 10.1) × 0.5 = 7.2 at the tip, × 1.0 = 14.4 at
// the root. Caisson bottom at -14.0 m.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/rounding.h"
#include "loads/slab_design_load.h"
#include "rebar/calc_setup.h"
#include "rebar/screen_values.h"
#include "support/scripted.h"

namespace {

using core::SlabLoadRec;

// Expected ordinates of one segment.
struct SegExp {
    int seg;
    double ord0, ord1;
};

void ExpectOrds(const SlabLoadRec& r, std::initializer_list<SegExp> exp, const char* what) {
    for (const SegExp& e : exp) {
        EXPECT_NEAR(r.Seg[e.seg].Ord[0], e.ord0, 1e-9) << what << " segment " << e.seg;
        EXPECT_NEAR(r.Seg[e.seg].Ord[1], e.ord1, 1e-9) << what << " segment " << e.seg;
    }
}

class SlabDesignTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::DesignData& d = core::D();
        core::InputData& in = d.Inp;
        in.RoomCnt[1] = 1;
        in.RoomCnt[2] = 2;
        in.WallThick = {0.4, 0.4, 0.4};
        in.Dims[1] = in.Dims[2] = in.Dims[3] = in.Dims[4] = 4.0;
        in.Dims[12] = 0.2;
        in.Dims[13] = 0.6;
        in.Dims[18] = 11.0;
        in.Dims[19] = 0.5;
        in.Dims[20] = 0.5;
        in.Dims[38] = 0.2;
        auto& g = in.DesignCond.UnitWt;
        g[1] = 24.5;
        g[2] = 22.6;
        g[3] = 18.0;
        g[5] = 10.1;
        g[7] = 20.0;
        g[10] = 40.0;
        in.Level[3] = -14.0;
        core::FootingRec& f = in.Footing[0];
        f.Kind = 1;
        f.Width = {1.0, 1.0, 1.0};
        f.TipHeight = {0.5, 0.5, 0.5};
        f.RootHeight = {1.0, 1.0, 1.0};
        in.ExtraRoomNo = {0, 0};
        d.Opt.SlabConvSw = 1;
        d.Opt.SlabConvexSw = 1;
        d.Opt.FootConvexSw = 1;
        d.Opt.UpliftRangeSw = 0;
    }

    void SetUpCalc() { ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0); }

    testsupport::Scripted os_;
};

// ---------------------------------------------------------------------------
// Quay wall
// ---------------------------------------------------------------------------

class QuayWallTest : public SlabDesignTest {
protected:
    void SetUp() override {
        SlabDesignTest::SetUp();
        core::DesignData& d = core::D();
        core::InputData& in = d.Inp;
        d.Opt.FacilitySw = 1;
        d.Opt.DesignMethodSw = 1;
        in.DesignCond.RoomSurch[1] = 10.0;  // live load: room column 252.0
        in.Level[10] = 1.0;                 // R.W.L: F = 15.0 × 10.1 = 151.5
        for (int p = 1; p <= 4; ++p) in.Surcharge[p][1][0] = 5.0;  // live load on the footings
        const double normal[] = {0, 8, 8, 6, 6};
        const double quake[] = {0, 4, 4, 3, 3};
        for (int p = 1; p <= 4; ++p) {
            in.Surcharge[p][4][0] = normal[p];
            in.Surcharge[p][5][0] = quake[p];
        }
        in.SurchRoom[0] = 20.0;
        in.SurchRoom[1] = 30.0;
        in.SurchRoomQuake[0] = 10.0;
        in.SurchRoomQuake[1] = 15.0;
        // Both added loads on room 2: 3.0 + 5.0.
        in.ExtraRoomNo = {2, 2};
        in.ExtraLoad = {3.0, 5.0};
        // Normal state: 300 at the sea-side end down to 100 at 8.0 m,
        // 300 - 25x; ends inside room 2.
        in.SlabReaction[1][0] = {300.0, 100.0, 8.0, 2};
        // Seismic state: over the whole section, 50 + 30x.
        in.SlabReaction[2][0] = {380.0, 50.0, 11.0, 1};
        // Level-2 seismic state: 490 at the land-side end down to 200 at
        // 5.2 m, 490 - 50(11 - x); ends inside room 1.
        in.SlabReaction[3][0] = {490.0, 200.0, 5.8, 1};
        core::FactorData& fc = d.Fac;
        fc.GammaFQwNormSlabDeadUlt = 1.1;
        fc.GammaFQwNormSlabDeadSvc = 1.0;
        fc.GammaFQwNormSlabHydroUlt = 1.0;
        fc.GammaFQwNormSlabHydroSvc = 1.0;
        fc.GammaFQwNormSlabSurchUlt = 1.2;
        fc.GammaFQwNormSlabSurchSvc = 1.0;
        fc.GammaFQwNormSlabReactUlt = 1.1;
        fc.GammaFQwNormSlabReactSvc = 1.0;
        fc.GammaFQwEqSlabDeadUlt = 1.0;
        fc.GammaFQwEqSlabHydroUlt = 1.0;
        fc.GammaFQwEqSlabSurchUlt = 1.0;
        fc.GammaFQwEqSlabReactUlt = 1.0;
        SetUpCalc();
    }
};

TEST_F(QuayWallTest, SingleLoadsByHand) {
    loads::CalcSlabDesignLoad(0);
    const core::WorkData& w = core::D().Work;
    EXPECT_NEAR(w.LoadWork[20], -252.0, 1e-9);
    EXPECT_NEAR(w.LoadWork[21], 151.5, 1e-9);
    EXPECT_NEAR(w.LoadWork[30], -7.2, 1e-9);
    EXPECT_NEAR(w.LoadWork[31], -14.4, 1e-9);
    EXPECT_NEAR(w.LoadWork[32], -14.4, 1e-9);
    EXPECT_NEAR(w.LoadWork[33], -7.2, 1e-9);
    // Room 2 carries both added loads; the footings their submerged weight
    // and live load.
    ExpectOrds(w.SlabLdDead, {{0, -12.2, -19.4}, {1, -252.0, -252.0}, {2, -260.0, -260.0},
                              {3, -19.4, -12.2}}, "D");
    ExpectOrds(w.SlabLdHydro, {{0, 0, 0}, {1, 151.5, 151.5}, {2, 151.5, 151.5}, {3, 0, 0}}, "F");
    ExpectOrds(w.SlabLdSurcharge, {{0, -8, -8}, {1, -20, -20}, {2, -30, -30}, {3, -6, -6}},
               "surcharge");
    ExpectOrds(w.SlabLdSurchargeQuake, {{0, -4, -4}, {1, -10, -10}, {2, -15, -15}, {3, -3, -3}},
               "seismic surcharge");
    ExpectOrds(w.SlabLdReactCalm, {{0, 300, 275}, {1, 270, 162.5}, {2, 162.5, 0}, {3, 0, 0}},
               "reaction 1");
    EXPECT_EQ(w.SlabLdReactCalm.BreakSegNo, 2);
    ExpectOrds(w.SlabLdPermanent, {{0, 50, 80}, {1, 86, 215}, {2, 215, 344}, {3, 350, 380}},
               "reaction 2");
    EXPECT_EQ(w.SlabLdPermanent.BreakSegNo, -10000);
    ExpectOrds(w.SlabLdReactQuake, {{0, 0, 0}, {1, 0, 215}, {2, 215, 430}, {3, 440, 490}},
               "reaction 3");
    EXPECT_NEAR(w.SlabLdReactQuake.Seg[1].XBreak, 5.2, 1e-9);
    EXPECT_EQ(w.SlabCoordPerp[2], 5.5);  // the coordinates the hand values assume
    EXPECT_EQ(w.SlabSectionLen[0], 11.0);
    EXPECT_NEAR(w.SlabLoadTmp[2][1], -30.0, 1e-12);
    EXPECT_NEAR(w.SlabLoadTmp[1][3], -10.0, 1e-12);
}

TEST_F(QuayWallTest, CombinationsByHand) {
    loads::CalcSlabDesignLoad(0);
    const core::WorkData& w = core::D().Work;
    // State 1, ultimate: 1.0 F + 1.1 D + 1.2 S + 1.1 R. Room 1 start:
    // 151.5 - 277.2 - 24.0 + 297.0 = 147.3; at the break in room 2 (x = 8.0,
    // R = 100): 151.5 - 286.0 - 36.0 + 110.0 = -60.5.
    const SlabLoadRec& ult = w.SlabLdDesignCalm;
    ExpectOrds(ult, {{0, 306.98, 271.56}, {1, 147.3, 29.05}, {2, 8.25, -170.5},
                     {3, -28.54, -20.62}}, "state 1 ultimate");
    EXPECT_EQ(ult.BreakSegNo, 2);
    EXPECT_NEAR(ult.Seg[2].XBreak, 8.0, 1e-9);
    EXPECT_NEAR(ult.Seg[2].OrdBreak, -60.5, 1e-9);
    // State 1, serviceability: all factors 1.0.
    const SlabLoadRec& svc = w.SlabLdReactWave;
    ExpectOrds(svc, {{0, 279.8, 247.6}, {1, 149.5, 42.0}, {2, 24.0, -138.5}, {3, -25.4, -18.2}},
               "state 1 serviceability");
    EXPECT_NEAR(svc.Seg[2].OrdBreak, -38.5, 1e-9);
    // State 2 with the seismic surcharge and factors.
    ExpectOrds(w.SlabLdReactVar, {{0, 33.8, 56.6}, {1, -24.5, 104.5}, {2, 91.5, 220.5},
                                  {3, 327.6, 364.8}}, "state 2");
    // State 3: room 1 breaks at 5.2 m, where R = 200.
    const SlabLoadRec& l2 = w.SlabLdCompositeQuake;
    ExpectOrds(l2, {{0, -16.2, -23.4}, {1, -110.5, 104.5}, {2, 91.5, 306.5}, {3, 417.6, 474.8}},
               "state 3");
    EXPECT_EQ(l2.BreakSegNo, 1);
    EXPECT_NEAR(l2.Seg[1].OrdBreak, 89.5, 1e-9);
}

TEST_F(QuayWallTest, ConvertedDesignLoadsByHand) {
    loads::CalcSlabDesignLoad(0);
    const core::WorkData& w = core::D().Work;
    // State 1 ultimate, room 2: P0 = 8.25, Pb = -60.5, P1 = -170.5 with the
    // start of opposite sign. Z = 60.5 × 2.5 / 68.75 = 2.2; A0 = 2.2 × -60.5 / 2
    // = -66.55; A1 = (-170.5 - 60.5) × 1.8 / 2 = -207.9; L' = 1.8 < 4.3 / 2, so
    // W = -274.45 / 4.3 = -63.83; the downward part is W, the start keeps P0.
    const SlabLoadRec& d1 = w.SlabLdReactDelta;
    ExpectOrds(d1, {{0, 306.98, 271.56}, {1, 147.3, 29.05}, {2, 8.25, 0.0}}, "state 1 design");
    EXPECT_EQ(d1.DesigSegNo, 2);
    EXPECT_NEAR(d1.Seg[2].OrdAlt[0], -63.83, 1e-9);
    EXPECT_NEAR(d1.Seg[2].OrdAlt[1], -63.83, 1e-9);
    EXPECT_EQ(d1.BreakSegNo, -10000);
    EXPECT_NEAR(w.SlabLdDesignCalm.Seg[2].ProjVal, -2.2, 1e-9);
    EXPECT_EQ(w.SlabLdDesignCalm.BreakSegNo, 2) << "the combination keeps its break";
    EXPECT_NEAR(d1.MaxOrd, 306.98, 1e-9);
    EXPECT_NEAR(d1.MinOrd, -63.83, 1e-9);
    // Serviceability: Z = 38.5 × 2.5 / 62.5 = 1.54, W = -188.95 / 4.3 = -43.94.
    const SlabLoadRec& d2 = w.SlabLdUplift;
    ExpectOrds(d2, {{2, 24.0, 0.0}}, "state 1 serviceability design");
    EXPECT_NEAR(d2.Seg[2].OrdAlt[0], -43.94, 1e-9);
    EXPECT_NEAR(w.SlabLdReactWave.Seg[2].ProjVal, -1.54, 1e-9);
    // State 2 has no break: the design load is the combination.
    ExpectOrds(w.SlabLdComposite, {{0, 33.8, 56.6}, {1, -24.5, 104.5}, {2, 91.5, 220.5},
                                   {3, 327.6, 364.8}}, "state 2 design");
    EXPECT_EQ(w.SlabLdComposite.DesigSegNo, -10000);
    // State 3, room 1: P0 = -110.5, Pb = 89.5, P1 = 104.5. Z = 89.5 × 4.0 / 200
    // = 1.79; A0 = 1.79 × 89.5 / 2 = 80.10; A1 = 194.0 × 0.3 / 2 = 29.1;
    // W = 109.2 / 4.3 = 25.40 upward, the start's triangle downward.
    const SlabLoadRec& d3 = w.SlabLdDesignQuake;
    ExpectOrds(d3, {{1, 25.4, 25.4}}, "state 3 design");
    EXPECT_NEAR(d3.Seg[1].OrdAlt[0], -110.5, 1e-9);
    EXPECT_NEAR(d3.Seg[1].OrdAlt[1], 0.0, 1e-9);
    EXPECT_NEAR(w.SlabLdCompositeQuake.Seg[1].ProjVal, -1.79, 1e-9);
    EXPECT_NEAR(d3.MaxOrd, 474.8, 1e-9);
    EXPECT_NEAR(d3.MinOrd, -110.5, 1e-9);
}

TEST_F(QuayWallTest, AllowableStressMethod) {
    core::D().Opt.DesignMethodSw = 0;
    loads::CalcSlabDesignLoad(0);
    const core::WorkData& w = core::D().Work;
    // No load factors: the ultimate and serviceability sums are one.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(w.SlabLdDesignCalm.Seg[i].Ord, w.SlabLdReactWave.Seg[i].Ord) << i;
        EXPECT_EQ(w.SlabLdDesignCalm.Seg[i].OrdBreak, w.SlabLdReactWave.Seg[i].OrdBreak) << i;
    }
    ExpectOrds(w.SlabLdDesignCalm, {{1, 149.5, 42.0}}, "normal state");
    // The seismic sum as a long-term load: divided by 1.5 and rounded.
    ExpectOrds(w.SlabLdComposite, {{0, 22.53, 37.73}, {1, -16.33, 69.67}, {2, 61.0, 147.0},
                                   {3, 218.4, 243.2}}, "seismic design");
    ExpectOrds(w.SlabLdReactVar, {{3, 327.6, 364.8}}, "seismic sum kept");
    // No level-2 state.
    for (const SlabLoadRec* r : {&w.SlabLdReactQuake, &w.SlabLdCompositeQuake,
                                 &w.SlabLdDesignQuake}) {
        ExpectOrds(*r, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, "level 2");
        EXPECT_EQ(r->BreakSegNo, -10000);
        EXPECT_EQ(r->MaxOrd, 0.0);
    }
}

TEST_F(QuayWallTest, WithoutFootings) {
    core::InputData& in = core::D().Inp;
    in.Footing[0].Kind = 0;
    in.Footing[0].Width = {0, 0, 0};
    in.SlabReaction[1][0] = {0, 0, 0, 2};
    SetUpCalc();
    loads::CalcSlabDesignLoad(0);
    const core::WorkData& w = core::D().Work;
    // The end parts carry the room load without the added load, the
    // hydrostatic pressure and the surcharge of the neighbouring room.
    ExpectOrds(w.SlabLdDead, {{0, -252, -252}, {2, -260, -260}, {3, -252, -252}}, "D");
    ExpectOrds(w.SlabLdHydro, {{0, 151.5, 151.5}, {3, 151.5, 151.5}}, "F");
    ExpectOrds(w.SlabLdSurcharge, {{0, -20, -20}, {3, -30, -30}}, "surcharge");
    for (int k = 30; k <= 33; ++k) EXPECT_EQ(w.LoadWork[k], 0.0) << k;
    // A reaction of no width: no break, each design load its combination.
    EXPECT_EQ(w.SlabLdDesignCalm.BreakSegNo, -10000);
    ExpectOrds(w.SlabLdReactDelta, {{0, 151.5 - 277.2 - 24.0, 151.5 - 277.2 - 24.0}},
               "no reaction");
}

TEST_F(QuayWallTest, AddedRoomLoads) {
    struct Case {
        const char* what;
        int room0, room1;
        double load0, load1;
        double seg1, seg2, seg3;
    };
    const Case cases[] = {
        {"both on room 2 act together", 2, 2, 3.0, 5.0, -252.0, -260.0, -19.4},
        {"one on each room", 1, 2, 3.0, 5.0, -255.0, -257.0, -19.4},
        {"a room that does not exist", 3, 0, 3.0, 5.0, -252.0, -252.0, -19.4},
    };
    for (const Case& c : cases) {
        core::InputData& in = core::D().Inp;
        in.ExtraRoomNo = {static_cast<std::int16_t>(c.room0), static_cast<std::int16_t>(c.room1)};
        in.ExtraLoad = {c.load0, c.load1};
        loads::CalcSlabDesignLoad(0);
        ExpectOrds(core::D().Work.SlabLdDead,
                   {{1, c.seg1, c.seg1}, {2, c.seg2, c.seg2}, {3, c.seg3, -12.2}}, c.what);
    }
}

// ---------------------------------------------------------------------------
// Breakwater
// ---------------------------------------------------------------------------

class BreakwaterTest : public SlabDesignTest {
protected:
    void SetUp() override {
        SlabDesignTest::SetUp();
        core::DesignData& d = core::D();
        core::InputData& in = d.Inp;
        d.Opt.FacilitySw = 2;
        d.Opt.DesignMethodSw = 1;
        in.DesignCond.RoomSurch[1] = 5.0;  // H.W.L: room column 247.0
        in.Level[12] = 1.5;                // H.W.L: F = 15.5 × 10.1 = 156.55
        // Calm sea at H.W.L: 210 at the sea-side end to 100 at the far end,
        // 100 + 10(11 - x).
        in.SlabReaction[17][0] = {210.0, 100.0, 11.0, 2};
        // Wave crest at H.W.L: 400 at the land-side end down to 0 at 3.0 m,
        // 400 - 50(11 - x); ends inside room 1.
        for (int c : {1, 5, 9}) {
            in.SlabReaction[c][0] = {400.0, 0.0, 8.0, 1};
            // Uplift 60 at the footing root (1.0 m) to 0 at the other root
            // (10.0 m): 60 - 60(x - 1)/9.
            in.Uplift[c][0] = 60.0;
            in.UpliftInner[c][0] = 0.0;
        }
        core::FactorData& fc = d.Fac;
        fc.GammaFBwWaveSlabDeadUlt = 1.2;
        fc.GammaFBwWaveSlabDeadUltDir = 0.9;
        fc.GammaFBwWaveSlabReactVarUlt = 1.2;
        fc.GammaFBwWaveSlabReactVarUltDir = 0.8;
        fc.GammaFBwWaveSlabUpliftUlt = 1.3;
        fc.GammaFBwWaveSlabUpliftUltDir = 0.7;
        fc.GammaFBwWaveSlabReactUlt = 1.1;
        fc.GammaFBwWaveSlabDeadSvc = 1.0;
        fc.GammaFBwWaveSlabReactVarSvc = 0.5;
        fc.GammaFBwWaveSlabUpliftSvc = 1.0;
        SetUpCalc();
    }
};

TEST_F(BreakwaterTest, CrestHighWaterByHand) {
    ASSERT_EQ(loads::SetSectionLoad(1, 0), 0);
    const core::WorkData& w = core::D().Work;
    EXPECT_NEAR(w.LoadWork[20], -247.0, 1e-9);
    EXPECT_NEAR(w.LoadWork[21], 156.55, 1e-9);
    ExpectOrds(w.SlabLdDead, {{0, -7.2, -14.4}, {1, -247, -247}, {3, -14.4, -7.2}}, "D");
    ExpectOrds(w.SlabLdHydro, {{0, 0, 0}, {2, 156.55, 156.55}, {3, 0, 0}}, "F");
    ExpectOrds(w.SlabLdReactCalm, {{0, 210, 200}, {1, 198, 155}, {2, 155, 112}, {3, 110, 100}},
               "R");
    // D + F + R, no break: the calm design load is the same.
    ExpectOrds(w.SlabLdPermanent, {{0, 202.8, 185.6}, {1, 107.55, 64.55}, {2, 64.55, 21.55},
                                   {3, 95.6, 92.8}}, "D+F+R");
    ExpectOrds(w.SlabLdDesignCalm, {{1, 107.55, 64.55}}, "calm design");
    ExpectOrds(w.SlabLdReactWave, {{0, 0, 0}, {1, 0, 125}, {2, 125, 340}, {3, 350, 400}}, "R'");
    // R' - R; at the break (3.0 m) R = 180.
    const SlabLoadRec& var = w.SlabLdReactVar;
    ExpectOrds(var, {{0, -210, -200}, {1, -198, -30}, {2, -30, 228}, {3, 240, 300}}, "R'-R");
    EXPECT_EQ(var.BreakSegNo, 1);
    EXPECT_NEAR(var.Seg[1].OrdBreak, -180.0, 1e-9);
    // ΔR, room 1 without sign change: A0 = -378 × 1.8 / 2 = -340.2, A1 = -210 ×
    // 2.5 / 2 = -262.5, L' = 1.8 < 2.15: W = -602.7 / 4.3 = -140.16.
    ExpectOrds(w.SlabLdReactDelta, {{1, -140.16, -140.16}}, "ΔR");
    EXPECT_EQ(w.SlabLdReactDelta.DesigSegNo, -10000);
    // Uplift on the rooms only: 58.67 at 1.2 m, 30 at 5.5 m, 1.33 at 9.8 m.
    ExpectOrds(w.SlabLdUplift, {{1, 58.67, 30.0}, {2, 30.0, 1.33}}, "U");
    // W' = ΔR + D\D0 (+ U on the rooms).
    ExpectOrds(w.SlabLdComposite, {{0, -7.2, -14.4}, {1, 26.06, -45.61}, {2, 64.55, 250.88},
                                   {3, 335.6, 392.8}}, "W'");
}

TEST_F(BreakwaterTest, CrestHighWaterFactoredByHand) {
    ASSERT_EQ(loads::SetSectionLoad(1, 0), 0);
    const SlabLoadRec& W = core::D().Work.SlabLdDesign;
    struct Point {
        int seg, k;
        double value;
        const char* text;
    };
    const Point points[] = {
        // Footing, W' and ΔR downward: 1.2 × 210 exceeds 1.1 × R = 231, so
        // the reaction is taken as -1.1 |R|: -231.0 + 0.9 × 202.8.
        {0, 0, -48.48, "0.9D\\D0-1.1|R|"},
        {0, 1, -52.96, "0.9D\\D0-1.1|R|"},
        // W' up, ΔR down: -0.8 × 140.16 + 1.2 × 107.55 + 1.3 × 58.67.
        {1, 0, 93.2, "1.2D\\D0+0.8ΔR+1.3U"},
        // Both down, 1.2 × 140.16 below 1.1 × 155: -168.192 + 58.095 + 21.0.
        {1, 1, -89.1, "0.9D\\D0+1.2ΔR+0.7U"},
        {2, 0, 92.46, "1.2D\\D0+0.8ΔR+1.3U"},
        {2, 1, 301.19, "1.2D\\D0+1.2ΔR+1.3U"},
        // Footing without uplift.
        {3, 0, 402.72, "1.2D\\D0+1.2ΔR"},
        {3, 1, 471.36, "1.2D\\D0+1.2ΔR"},
    };
    for (const Point& p : points) {
        EXPECT_NEAR(W.Seg[p.seg].Ord[p.k], p.value, 1e-9) << p.seg << "/" << p.k;
        EXPECT_EQ(W.Seg[p.seg].Txt1[p.k], p.text) << p.seg << "/" << p.k;
    }
    EXPECT_NEAR(W.MaxOrd, 471.36, 1e-9);
    EXPECT_NEAR(W.MinOrd, -89.1, 1e-9);
}

TEST_F(BreakwaterTest, OtherStatesOfTheSameWave) {
    struct Case {
        const char* what;
        int caseNo;
        double seg1Ord0, seg1Ord1;
    };
    const Case cases[] = {
        // Trough: the uplift factors change places.
        {"trough, ultimate", 5, -112.128 + 129.06 + 0.7 * 58.67, -168.192 + 58.095 + 1.3 * 30},
        // Serviceability: 1.0 D\D0 + 0.5 ΔR + 1.0 U whatever the signs.
        {"crest, serviceability", 9, -70.08 + 107.55 + 58.67, -70.08 + 64.55 + 30.0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(loads::SetSectionLoad(c.caseNo, 0), 0);
        const SlabLoadRec& W = core::D().Work.SlabLdDesign;
        EXPECT_NEAR(W.Seg[1].Ord[0], core::RoundValue(c.seg1Ord0, 0.01), 1e-9) << c.what;
        EXPECT_NEAR(W.Seg[1].Ord[1], core::RoundValue(c.seg1Ord1, 0.01), 1e-9) << c.what;
    }
}

// ΔR changes sign in room 1: the designated segment carries an upward and a
// downward design value at each end.
TEST_F(BreakwaterTest, DesignatedSegmentByHand) {
    // R' = 400 at the land-side end to 300 at 3.0 m: 331.25 at 5.5 m.
    core::D().Inp.SlabReaction[1][0] = {400.0, 300.0, 8.0, 1};
    ASSERT_EQ(loads::SetSectionLoad(1, 0), 0);
    const core::WorkData& w = core::D().Work;
    // ΔR, room 1: P0 = -198, Pb = 300 - 180 = 120, P1 = 176.25. L' = 2.5 is
    // not below 2.15: the larger end 176.25 as a uniform load, the start's
    // triangle (-198, 0) as the alternative.
    const SlabLoadRec& dR = w.SlabLdReactDelta;
    EXPECT_EQ(dR.DesigSegNo, 1);
    ExpectOrds(dR, {{1, 176.25, 176.25}}, "ΔR");
    EXPECT_NEAR(dR.Seg[1].OrdAlt[0], -198.0, 1e-9);
    // Z = 120 × 1.8 / 318 = 0.679.
    EXPECT_NEAR(w.SlabLdReactVar.Seg[1].ProjVal, -0.679, 1e-9);
    // W': 107.55 + 58.67 + 176.25, and 107.55 + 58.67 - 198 for the
    // alternative; an alternative ordinate of 0 stays 0.
    const SlabLoadRec& wp = w.SlabLdComposite;
    EXPECT_EQ(wp.DesigSegNo, 1);
    ExpectOrds(wp, {{1, 342.47, 270.8}}, "W'");
    EXPECT_NEAR(wp.Seg[1].OrdAlt[0], -31.78, 1e-9);
    EXPECT_EQ(wp.Seg[1].OrdAlt[1], 0.0);
    // W: upward 1.2 × 176.25 + 1.2 × 107.55 + 1.3 × 58.67 = 416.83; downward
    // the reaction bounded: -1.1 × 198 + 0.9 × 107.55 + 0.7 × 58.67 = -79.94.
    const SlabLoadRec& W = w.SlabLdDesign;
    EXPECT_EQ(W.DesigSegNo, 1);
    ExpectOrds(W, {{1, 416.83, 327.96}}, "W");
    EXPECT_NEAR(W.Seg[1].OrdAlt[0], -79.94, 1e-9);
    EXPECT_EQ(W.Seg[1].Txt2[0], "0.9D\\D0-1.1|R|+0.7U");
    EXPECT_EQ(W.Seg[1].OrdAlt[1], 0.0);
}

// Every case number of both methods takes the live load, the water level and
// the calm reaction of its own tide level.
TEST_F(BreakwaterTest, TideLevelOfEveryCase) {
    core::InputData& in = core::D().Inp;
    in.DesignCond.RoomSurch = {0.0, 5.0, 7.0, 9.0};
    in.Level[12] = 1.5;  // H.W.L
    in.Level[13] = 0.5;  // L.W.L
    in.Level[11] = 1.0;  // arbitrary tide
    for (int c = 1; c <= 19; ++c) in.SlabReaction[c][0] = {50.0, 50.0, 11.0, 2};
    in.SlabReaction[17][0] = {100.0, 100.0, 11.0, 2};
    in.SlabReaction[18][0] = {110.0, 110.0, 11.0, 2};
    in.SlabReaction[19][0] = {120.0, 120.0, 11.0, 2};
    struct Tide {
        double dead;   // -(242.0 + live load)
        double hydro;  // (level + 14.0) × 10.1
        double calm;   // calm reaction of the tide
    };
    const Tide tides[] = {{0, 0, 0}, {-247.0, 156.55, 100.0}, {-249.0, 146.45, 110.0},
                          {-251.0, 151.5, 120.0}};
    struct Case {
        int caseNo, tide;
        bool limitState;
    };
    const Case cases[] = {
        {1, 1, true},  {2, 2, true},  {3, 3, true},  {5, 1, true},  {6, 2, true},
        {7, 3, true},  {9, 1, true},  {10, 2, true}, {11, 3, true}, {13, 1, true},
        {14, 2, true}, {15, 3, true}, {17, 1, true}, {18, 2, true}, {19, 3, true},
        {1, 1, false}, {2, 2, false}, {3, 3, false}, {5, 1, false}, {6, 2, false},
        {7, 3, false},
    };
    const core::WorkData& w = core::D().Work;
    for (const Case& c : cases) {
        const int rc = c.limitState ? loads::SetSectionLoad(c.caseNo, 0)
                                    : loads::SetSectionLoadKyo(c.caseNo, 0);
        ASSERT_EQ(rc, 0);
        const Tide& t = tides[c.tide];
        EXPECT_NEAR(w.LoadWork[20], t.dead, 1e-9) << c.caseNo << " " << c.limitState;
        EXPECT_NEAR(w.LoadWork[21], t.hydro, 1e-9) << c.caseNo << " " << c.limitState;
        EXPECT_NEAR(w.SlabLdDead.Seg[1].Ord[0], t.dead, 1e-9) << c.caseNo;
        EXPECT_NEAR(w.SlabLdHydro.Seg[2].Ord[1], t.hydro, 1e-9) << c.caseNo;
        if (c.limitState) {
            EXPECT_NEAR(w.SlabLdReactCalm.Seg[1].Ord[0], t.calm, 1e-9) << c.caseNo;
        }
    }
}

// The section parallel to the face line of a head caisson: no footings, the
// uplift over the whole section.
TEST_F(BreakwaterTest, HeadDirectionByHand) {
    core::DesignData& d = core::D();
    d.Opt.HeadCaissonFlg = 1;
    core::InputData& in = d.Inp;
    // One room: wall centre lines at 0.2 and 4.6 m, section 4.8 m.
    in.SlabReaction[17][1] = {150.0, 150.0, 4.8, 2};
    // R' = 54 + 40x.
    in.SlabReaction[1][1] = {246.0, 54.0, 4.8, 1};
    // U = 48 - 10x.
    in.Uplift[1][1] = 48.0;
    in.UpliftInner[1][1] = 0.0;
    SetUpCalc();
    ASSERT_EQ(loads::SetSectionLoad(1, 1), 0);
    const core::WorkData& w = d.Work;
    EXPECT_NEAR(w.SlabSectionLen[1], 4.8, 1e-12);
    // D + F + R = -247 + 156.55 + 150 = 59.55 everywhere.
    ExpectOrds(w.SlabLdDesignCalm, {{0, 59.55, 59.55}, {1, 59.55, 59.55}, {2, 59.55, 59.55}},
               "calm design");
    ExpectOrds(w.SlabLdReactDelta, {{0, -96, -88}, {1, -88, 88}, {2, 88, 96}}, "ΔR");
    ExpectOrds(w.SlabLdComposite, {{0, 11.55, 17.55}, {1, 17.55, 149.55}, {2, 149.55, 155.55}},
               "W'");
    // W = γΔR ΔR + 1.2 D\D0 + 1.3 U, γΔR 0.8 where ΔR is downward.
    ExpectOrds(w.SlabLdDesign, {{0, 57.06, 60.86}, {1, 60.86, 179.66}, {2, 179.66, 186.66}},
               "W");
}

TEST_F(BreakwaterTest, CalmCaseIsThePermanentLoad) {
    ASSERT_EQ(loads::SetSectionLoad(17, 0), 0);
    const core::WorkData& w = core::D().Work;
    ExpectOrds(w.SlabLdDesign, {{0, 202.8, 185.6}, {1, 107.55, 64.55}, {2, 64.55, 21.55},
                                {3, 95.6, 92.8}}, "calm W");
    ExpectOrds(w.SlabLdUplift, {{1, 0, 0}, {2, 0, 0}}, "no uplift");
    ExpectOrds(w.SlabLdReactVar, {{1, 0, 0}, {3, 0, 0}}, "no change of reaction");
}

TEST_F(BreakwaterTest, CaseWithoutReactionLeavesBlankRecords) {
    core::D().Work.LoadWork[20] = 99.0;
    core::D().Inp.SlabReaction[2][0] = {100.0, 0.0, 0.0005, 2};
    ASSERT_EQ(loads::SetSectionLoad(2, 0), 0);
    const core::WorkData& w = core::D().Work;
    EXPECT_EQ(w.LoadWork[20], 99.0);
    ExpectOrds(w.SlabLdDesign, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, "W");
    ExpectOrds(w.SlabLdDead, {{1, 0, 0}}, "D");
}

TEST_F(BreakwaterTest, UpliftWithoutRangeStops) {
    core::D().Work.FootAdjB[0] = core::D().Work.FootAdjA[0];
    os_.QueueMsgBox(plat::ID_OK);
    os_.QueueMsgBox(plat::ID_OK);
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(loads::SetSectionLoad(1, 0), -1);
    EXPECT_EQ(loads::SetSectionLoadKyo(1, 0), -1);
    EXPECT_EQ(loads::SetSectionLoadH(1, 0), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 3u);
}

TEST_F(BreakwaterTest, AllowableStressCrestByHand) {
    core::D().Opt.DesignMethodSw = 0;
    core::D().Opt.SlabConvexSw = 4;
    ASSERT_EQ(loads::SetSectionLoadKyo(1, 0), 0);
    const core::WorkData& w = core::D().Work;
    // The uplift at the reaction's break (3.0 m): 60 - 60 × 2 / 9 = 46.67.
    EXPECT_EQ(w.SlabLdUplift.BreakSegNo, 1);
    EXPECT_NEAR(w.SlabLdUplift.Seg[1].OrdBreak, 46.67, 1e-9);
    // W = R' + U + D + F: room 1 58.67 + 0 - 247 + 156.55, ... ; the footings
    // without uplift.
    const SlabLoadRec& sum = w.SlabLdComposite;
    ExpectOrds(sum, {{0, -7.2, -14.4}, {1, -31.78, 64.55}, {2, 64.55, 250.88}, {3, 335.6, 392.8}},
               "W");
    EXPECT_EQ(sum.BreakSegNo, 1);
    EXPECT_NEAR(sum.Seg[1].OrdBreak, -43.78, 1e-9);
    // The self weight is uniform over room 1: no break of its own.
    EXPECT_EQ(w.SlabLdDead.BreakSegNo, -10000);
    // Design load, room 1, opposite sign at the end: Z = 43.78 × 2.5 / 108.33
    // = 1.010, A1 = -22.11, A0 = -75.56 × 1.8 / 2 = -68.00, W = -90.11 / 4.3
    // = -20.96 downward; upward the triangle to P1.
    const SlabLoadRec& W = w.SlabLdDesign;
    ExpectOrds(W, {{1, 0.0, 64.55}}, "design");
    EXPECT_EQ(W.DesigSegNo, 1);
    EXPECT_NEAR(W.Seg[1].OrdAlt[0], -20.96, 1e-9);
    EXPECT_NEAR(W.Seg[1].OrdAlt[1], -20.96, 1e-9);
    EXPECT_NEAR(sum.Seg[1].ProjVal, 1.01, 1e-9);
    EXPECT_NEAR(W.MinOrd, -20.96, 1e-9);
}

TEST_F(BreakwaterTest, BreakOnAFooting) {
    core::InputData& in = core::D().Inp;
    in.SlabReaction[2][0] = {100.0, 40.0, 0.5, 2};
    in.Uplift[2][0] = 60.0;
    ASSERT_EQ(loads::SetSectionLoadKyo(2, 0), 0);
    const core::WorkData& w = core::D().Work;
    // The footing's self weight is not uniform: its value at 0.5 m is kept.
    EXPECT_EQ(w.SlabLdDead.BreakSegNo, 0);
    EXPECT_NEAR(w.SlabLdDead.Seg[0].OrdBreak, -10.8, 1e-9);
    // The uplift leaves the footing out: no break there.
    EXPECT_EQ(w.SlabLdUplift.BreakSegNo, -10000);
    const SlabLoadRec& sum = w.SlabLdComposite;
    ExpectOrds(sum, {{0, 92.8, -14.4}}, "W");
    EXPECT_NEAR(sum.Seg[0].OrdBreak, 29.2, 1e-9);
    // Footing conversion, opposite sign at the end: L' = 0.5 is not below
    // L/2 = 0.5, so the largest ordinate acts as a uniform load.
    ExpectOrds(w.SlabLdDesign, {{0, 92.8, 92.8}}, "design");
    EXPECT_NEAR(w.SlabLdDesign.Seg[0].OrdAlt[1], -14.4, 1e-9);
    EXPECT_NEAR(sum.Seg[0].ProjVal, 0.335, 1e-9);
}

TEST_F(BreakwaterTest, FatigueStates) {
    core::FatInputRec& fat = core::D().Inp.FatInput[0];
    fat.Surch = 5.0;
    fat.TideLevel = 1.5;
    fat.CrestReact1[1] = 400.0;
    fat.CrestReact2[1] = 0.0;
    fat.CrestWidth[1] = 8.0;
    fat.CrestSide[1] = 1;
    fat.CrestUplift[1] = 60.0;
    fat.React1 = 210.0;
    fat.React2 = 100.0;
    fat.ReactWidth = 11.0;
    fat.ReactSide = 2;
    const core::WorkData& w = core::D().Work;

    // Crest of rank 1: the same loads as the allowable-stress crest case.
    ASSERT_EQ(loads::SetSectionLoadH(1, 0), 0);
    ExpectOrds(w.SlabLdComposite,
               {{0, -7.2, -14.4}, {1, -31.78, 64.55}, {2, 64.55, 250.88}, {3, 335.6, 392.8}}, "W'");
    EXPECT_NEAR(w.SlabLdComposite.Seg[1].OrdBreak, -43.78, 1e-9);
    EXPECT_NEAR(w.SlabLdUplift.Seg[1].OrdBreak, 46.67, 1e-9);
    EXPECT_EQ(w.SlabLdDesign.BreakSegNo, -10000);
    EXPECT_EQ(core::D().Inp.Uplift[0][0], 0.0) << "the input is not used as scratch";

    // Calm sea: no uplift, W' = D + F + R.
    ASSERT_EQ(loads::SetSectionLoadH(0, 0), 0);
    ExpectOrds(w.SlabLdComposite, {{0, 202.8, 185.6}, {1, 107.55, 64.55}, {3, 95.6, 92.8}},
               "calm W'");
    ExpectOrds(w.SlabLdUplift, {{1, 0, 0}}, "calm U");
}

// ---------------------------------------------------------------------------
// Governing loads
// ---------------------------------------------------------------------------

TEST(SlabGovernTest, Rules) {
    struct Offer {
        double v0, v1;
        const char* abbrev;
        const char* text;
    };
    struct Case {
        const char* what;
        int rule, down;
        std::vector<Offer> offers;
        double a0, a1, b0, b1;
        const char* labelA;
        const char* labelB;
    };
    const Case cases[] = {
        {"rule 1, equal sums keep the first", 1, 0,
         {{10, 20, "山HWL", "波の山H.W.L時"}, {20, 10, "谷HWL", "波の谷H.W.L時"}},
         10, 20, 0, 0, "山HWL上:波の山H.W.L時", ""},
        {"rule 1, a larger sum replaces", 1, 0,
         {{10, 20, "山HWL", "波の山H.W.L時"}, {20, 11, "谷HWL", "波の谷H.W.L時"}},
         20, 11, 0, 0, "谷HWL上:波の谷H.W.L時", ""},
        {"rule 1, downward keeps the most negative", 1, 1,
         {{-10, -20, "山HWL", "波の山H.W.L時"}, {-5, -5, "谷HWL", "波の谷H.W.L時"}},
         -10, -20, 0, 0, "山HWL下:波の山H.W.L時", ""},
        {"rule 2, each end from its own state", 2, 0,
         {{30, 5, "山HWL", "波の山H.W.L時"}, {10, 25, "谷HWL", "波の谷H.W.L時"}},
         30, 25, 0, 0, "上:上側", ""},
        {"rule 2, downward", 2, 1,
         {{-30, -5, "山HWL", "波の山H.W.L時"}, {-10, -25, "谷HWL", "波の谷H.W.L時"}},
         -30, -25, 0, 0, "下:下側", ""},
        {"rule 3, a tie on the start decided by the end", 3, 0,
         {{10, 20, "山HWL", "波の山H.W.L時"}, {10, 25, "谷HWL", "波の谷H.W.L時"}},
         10, 25, 10, 25, "谷HWL上:波の谷H.W.L時", "谷HWL上:波の谷H.W.L時"},
        {"rule 3, two states", 3, 0,
         {{30, 5, "山HWL", "波の山H.W.L時"}, {10, 25, "谷HWL", "波の谷H.W.L時"}},
         30, 5, 10, 25, "山HWL上:波の山H.W.L時", "谷HWL上:波の谷H.W.L時"},
        {"rule 3, an offer below zero is no upward load", 3, 0,
         {{-5, -5, "山HWL", "波の山H.W.L時"}}, 0, 0, 0, 0, "", ""},
        {"another rule changes nothing", 0, 0, {{30, 5, "山HWL", "波の山H.W.L時"}}, 0, 0, 0, 0,
         "", ""},
    };
    for (const Case& c : cases) {
        double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
        std::string la, lb;
        for (const Offer& o : c.offers)
            loads::GetGovSlabLoad(a0, a1, b0, b1, la, lb, o.v0, o.v1, o.abbrev, o.text, c.rule,
                                  c.down);
        EXPECT_EQ(a0, c.a0) << c.what;
        EXPECT_EQ(a1, c.a1) << c.what;
        EXPECT_EQ(b0, c.b0) << c.what;
        EXPECT_EQ(b1, c.b1) << c.what;
        EXPECT_EQ(la, c.labelA) << c.what;
        EXPECT_EQ(lb, c.labelB) << c.what;
    }
}

}  // namespace
