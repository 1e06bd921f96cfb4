// The design-load tables of the limit-state design-load section worked out
// by hand for one small quay wall and one small breakwater: what the side
// walls store in DesignLoadTbl and WallLoadSum, and the bottom-slab cases
// 21 to 36 that the slab moments are computed from.
//
// Both caissons take the bottom slab of the slab design-load tests (two
// rooms of 4.0 m across the face line, one along it, footings of 1.0 m on
// both ends, bottom -14.0, slab 0.6 thick), whose load records are worked
// out by hand there; here the hand work goes on from those records to the
// envelopes. The side walls are the hand-worked walls of the side-wall load
// tests on that slab. No draught: no floating stage, so DesignLoadTbl(3)
// and (4) and the floating cases 8 and 16 stay 0.
//
// Loads are rounded half up to 0.01 (RL) at every step the rules round.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/design_data.h"
#include "core/derived_values.h"
#include "design_lsd/k2_g.h"
#include "loads/wall_fixture.h"
#include "platform/platform.h"
#include "rebar/calc_setup.h"
#include "rebar/screen_values.h"

namespace {

using core::D;

// The slab of the slab design-load tests.
void SetHandSlab() {
    core::DesignData& d = D();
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
    in.Dims[36] = 0.0;
    in.Dims[38] = 0.2;
    auto& g = in.DesignCond.UnitWt;
    g[1] = 24.5;
    g[2] = 22.6;
    g[3] = 18.0;
    g[5] = 10.1;
    g[7] = 20.0;
    g[10] = 40.0;
    in.Level[3] = -14.0;
    in.Level[15] = 0.0;  // no draught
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
    d.Opt.SlabLoadCompSw = 1;
    d.Opt.WallLoadCompSw = 1;
    d.Pres.LoadFmt = "0.00";
    d.Pres.NormalCaseName = "常時";
    d.Pres.QuakeCaseName = "地震時";
    d.Fac.GammaFQwInstPartHydroDiffUlt = d.Fac.GammaFBwInstPartHydroDiffUlt = 1.2;
    d.Fac.GammaFQwInstPartHydroDiffSvc = d.Fac.GammaFBwInstPartHydroDiffSvc = 1.0;
}

// The breakwater of the hand-worked tables below (see the hand work
// before its test).
void SetHandBreakwater() {
    walltest::SetHandWorkedWall(2, 1);
    SetHandSlab();
    auto& in = D().Inp;
    in.DesignCond.RoomSurch = {0, 5.0, 10.0, 10.0};
    in.DesignCond.TideName = "";
    for (auto& row : in.TideChkFlg) row = {0, 0};
    in.TideChkFlg[1][0] = 1;
    in.TideChkFlg[5][0] = 1;
    for (int j : {1, 5}) in.WaveP[j][0] = walltest::Profile({{2.0, 40.0}, {-13.7, 40.0}});
    in.SlabReaction[17][0] = {210.0, 100.0, 11.0, 2};
    for (int c : {1, 9}) {
        in.SlabReaction[c][0] = {400.0, 0.0, 8.0, 1};
        in.Uplift[c][0] = 60.0;
        in.UpliftInner[c][0] = 0.0;
    }
    core::FactorData& fc = D().Fac;
    fc.GammaFBwWaveWallOutEarthUlt = 0.8;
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
}

struct SegExp {
    int seg;
    double ord0, ord1;
    const char* label;  // nullptr: not checked
};

void ExpectCase(int caseNo, std::initializer_list<SegExp> segs) {
    const core::SlabLoadRec& r = D().Work.SlabLoadPerp[caseNo];
    for (const SegExp& e : segs) {
        EXPECT_NEAR(r.Seg[e.seg].Ord[0], e.ord0, 1e-9) << "case " << caseNo << " seg " << e.seg;
        EXPECT_NEAR(r.Seg[e.seg].Ord[1], e.ord1, 1e-9) << "case " << caseNo << " seg " << e.seg;
        if (e.label) {
            EXPECT_EQ(r.Seg[e.seg].CaseLabel, e.label) << "case " << caseNo << " seg " << e.seg;
        }
    }
}

class K2GHandTest : public testing::Test {
protected:
    void SetUp() override { os_.SetNow(2026, 12, 12, 9, 0, 0); }
    void TearDown() override { D().Path.WorkDir.clear(); }

    // As the calculation does: the derived values, then the set-up.
    int Run() {
        core::SetDerivedValues();
        EXPECT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
        D().Path.WorkDir = dir_.path();
        return design_lsd::WriteK2G();
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

// ---------------------------------------------------------------------------
// Quay wall, H11 edition of the limit-state method
// ---------------------------------------------------------------------------
//
// Side walls (internal loads, class 2, no wave; both states at the L.W.L
// 0.0, the quay wall's front level):
//   Li 2.0, Zb = -14.0 + 0.6 / 2 = -13.7, acting width LoadWork(9) = 15.7
//   lid 0.5 x 22.6 = 11.3 in air (front level below Li), T = live load 10.0
//   Q = SurchWall(1) = 5.0 on walls 1, 2; SurchWall(0) = 0.0 on walls 0, 3
//   span 4.0 on every wall: L = 4.0, L2 = R3(2.0 - 4.0 + 13.7) = 11.7
//   fill: B1 = (T + Q + 11.3) x 0.6, B3 = B1 + 10.0 x 0.6 x 4.0 = B1 + 24.0
//     walls 1, 2: B1 = 15.78, B3 = 39.78
//       D = RL((15.78 + 39.78) x 0.5 x 4.0 + 39.78 x 11.7)
//         = RL(111.12 + 465.426) = 576.55
//     wall 0:     B1 = 12.78, B3 = 36.78
//       D = RL(49.56 x 2.0 + 36.78 x 11.7) = RL(99.12 + 430.326) = 529.45
//   internal water: dH = 2.0, h = 13.7, S = RL(10.1 x 2.0) = 20.2,
//     total S = RL(20.2 x 0.5 x 2.0 + 20.2 x 13.7) = 20.2 + 276.74 = 296.94
//   design (V = 3, trapezoid): factors earth / water 1.1 / 1.1 ultimate,
//   1.0 / 1.0 serviceability; bottom = RL(gW x 20.2 + gE x B3),
//   top = RL(total x 2 / 15.7 - bottom)
//     walls 1, 2 ult: total = RL(1.1 x 296.94 + 1.1 x 576.55)
//                           = RL(326.634 + 634.205) = 960.84
//                     bottom = RL(22.22 + 43.758) = 65.98
//                     top = RL(1921.68 / 15.7 - 65.98) = RL(122.4 - 65.98) = 56.42
//               svc:  total = 296.94 + 576.55 = 873.49, bottom = 59.98
//                     top = RL(111.27325 - 59.98) = 51.29
//     wall 0 ult:     total = RL(326.634 + 582.395) = 909.03
//                     bottom = RL(22.22 + 40.458) = 62.68
//                     top = RL(1818.06 / 15.7 - 62.68) = RL(115.8 - 62.68) = 53.12
//            svc:     total = 296.94 + 529.45 = 826.39, bottom = 56.98
//                     top = RL(105.27325 - 56.98) = 48.29
//   wall 3 has no page (one room along the face line): it copies wall 0.
//   No earth-pressure profile: no earth-pressure page, slots 26..39 stay 0.
// Installation: P_i = 10.10, DesignLoadTbl(5) = RL(1.2 x 10.1) = 12.12,
//   (6) = 10.10.
//
// Bottom slab (records worked by hand in the slab design-load tests):
//   permanent ultimate (SlabLdReactDelta): seg 0 (306.98, 271.56),
//     1 (147.3, 29.05), 2 (8.25, 0.0) designated with the alternative
//     (-63.83, -63.83), 3 (-28.54, -20.62)
//   permanent serviceability (SlabLdUplift): 0 (279.8, 247.6),
//     1 (149.5, 42.0), 2 (24.0, 0.0) alternative (-43.94, -43.94),
//     3 (-25.4, -18.2)
//   level-1 seismic (SlabLdComposite): 0 (33.8, 56.6), 1 (-24.5, 104.5),
//     2 (91.5, 220.5), 3 (327.6, 364.8)
//   level-2 seismic (SlabLdDesignQuake): 0 (-16.2, -23.4), 1 (25.4, 25.4)
//     designated with the alternative (-110.5, 0.0), 2 (91.5, 306.5),
//     3 (417.6, 474.8)
// Upward part: negative ordinates to 0, at the designated segment a
// positive alternative taken; downward part the mirror image.
//   21 = up of the permanent ultimate: (306.98, 271.56) (147.3, 29.05)
//        (8.25, 0) (0, 0);   23 = down: (0, 0) (0, 0) (-63.83, -63.83)
//        (-28.54, -20.62)
//   25 = up of the serviceability: (279.8, 247.6) (149.5, 42.0) (24.0, 0)
//        (0, 0);   27 = down: (0, 0) (0, 0) (-43.94, -43.94) (-25.4, -18.2)
//   A level-2 reaction is given, so 29 / 31 are the envelope (rule 1, the
//   larger sum of both ends governs, ties keep the first) of level 1 and
//   level 2:
//     up:   seg 0: 33.8 + 56.6 = 90.4 > 0           -> (33.8, 56.6)
//           seg 1: (0, 104.5) 104.5 > (25.4, 25.4) 50.8 -> (0, 104.5)
//           seg 2: 312.0 < 91.5 + 306.5 = 398.0      -> (91.5, 306.5)
//           seg 3: 692.4 < 892.4                     -> (417.6, 474.8)
//     down: seg 0: level 1 (0, 0); level 2 -39.6      -> (-16.2, -23.4)
//           seg 1: (-24.5, 0); level 2 (-110.5, 0)    -> (-110.5, 0)
//           segs 2, 3: nothing downward              -> (0, 0)
//   The first-state cases are labelled "上:上側" / "下:下側"; rule 1 writes
//   no second-state case (22, 24, ... stay blank), nor the H19 cases 33..36.
TEST_F(K2GHandTest, QuayWallTablesByHand) {
    walltest::SetHandWorkedWall(1, 1);
    D().Opt.H19Flg = 0;
    SetHandSlab();
    auto& in = D().Inp;
    in.SurchWall = {0.0, 5.0};
    // The slab of the slab design-load tests' quay wall.
    in.DesignCond.RoomSurch[1] = 10.0;
    in.Level[10] = 1.0;
    for (int p = 1; p <= 4; ++p) in.Surcharge[p][1][0] = 5.0;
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
    in.ExtraRoomNo = {2, 2};
    in.ExtraLoad = {3.0, 5.0};
    in.SlabReaction[1][0] = {300.0, 100.0, 8.0, 2};
    in.SlabReaction[2][0] = {380.0, 50.0, 11.0, 1};
    in.SlabReaction[3][0] = {490.0, 200.0, 5.8, 1};
    core::FactorData& fc = D().Fac;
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

    ASSERT_EQ(Run(), 0);
    const core::WorkData& w = D().Work;

    // DesignLoadTbl by slot.
    struct Slot {
        int slot;
        double value;
    };
    const Slot slots[] = {
        {3, 0.0},    {4, 0.0},    {5, 12.12},  {6, 10.10},                             //
        {10, 53.12}, {11, 62.68}, {12, 48.29}, {13, 56.98},                            // wall 0
        {14, 56.42}, {15, 65.98}, {16, 51.29}, {17, 59.98},                            // wall 1
        {18, 56.42}, {19, 65.98}, {20, 51.29}, {21, 59.98},                            // wall 2
        {22, 0.0},   {23, 0.0},   {24, 0.0},   {25, 0.0},   {40, 0.0},   {41, 0.0},    // no wave
    };
    for (const Slot& s : slots) EXPECT_DOUBLE_EQ(w.DesignLoadTbl[s.slot], s.value) << s.slot;
    for (int k = 26; k <= 39; ++k) EXPECT_DOUBLE_EQ(w.DesignLoadTbl[k], 0.0) << k;

    // WallLoadSum: the internal pairs; wall 3 as wall 0.
    struct Pair {
        int state, wall;
        double upper, lower;
    };
    const Pair pairs[] = {
        {1, 0, 53.12, 62.68}, {1, 1, 56.42, 65.98}, {1, 2, 56.42, 65.98}, {1, 3, 53.12, 62.68},
        {2, 0, 48.29, 56.98}, {2, 1, 51.29, 59.98}, {2, 2, 51.29, 59.98}, {2, 3, 48.29, 56.98},
    };
    for (const Pair& p : pairs) {
        const core::LoadPairRec& r = w.WallLoadSum[p.state].Inner[p.wall];
        EXPECT_DOUBLE_EQ(r.Upper, p.upper) << p.state << "/" << p.wall;
        EXPECT_DOUBLE_EQ(r.Lower, p.lower) << p.state << "/" << p.wall;
        EXPECT_EQ(r.Caption, "完成後内から") << p.state << "/" << p.wall;
    }
    EXPECT_DOUBLE_EQ(w.WallLoadSum[3].Inner[1].Lower, 0.0);  // H11: no seismic wall load

    // Bottom slab.
    const char* up = "上:上側";
    const char* dn = "下:下側";
    ExpectCase(21, {{0, 306.98, 271.56, up}, {1, 147.3, 29.05, up}, {2, 8.25, 0.0, up},
                    {3, 0.0, 0.0, up}});
    ExpectCase(23, {{0, 0.0, 0.0, dn}, {1, 0.0, 0.0, dn}, {2, -63.83, -63.83, dn},
                    {3, -28.54, -20.62, dn}});
    ExpectCase(25, {{0, 279.8, 247.6, up}, {1, 149.5, 42.0, up}, {2, 24.0, 0.0, up},
                    {3, 0.0, 0.0, up}});
    ExpectCase(27, {{0, 0.0, 0.0, dn}, {1, 0.0, 0.0, dn}, {2, -43.94, -43.94, dn},
                    {3, -25.4, -18.2, dn}});
    ExpectCase(29, {{0, 33.8, 56.6, up}, {1, 0.0, 104.5, up}, {2, 91.5, 306.5, up},
                    {3, 417.6, 474.8, up}});
    ExpectCase(31, {{0, -16.2, -23.4, dn}, {1, -110.5, 0.0, dn}, {2, 0.0, 0.0, dn},
                    {3, 0.0, 0.0, dn}});
    for (int c : {22, 24, 26, 28, 30, 32, 33, 34, 35, 36}) {
        ExpectCase(c, {{0, 0, 0, nullptr}, {1, 0, 0, nullptr}, {2, 0, 0, nullptr},
                       {3, 0, 0, nullptr}});
    }
    // The extremes over the ordinates (and alternatives) of each case.
    EXPECT_DOUBLE_EQ(w.SlabLoadPerp[21].MaxOrd, 306.98);
    EXPECT_DOUBLE_EQ(w.SlabLoadPerp[23].MinOrd, -63.83);
    EXPECT_DOUBLE_EQ(w.SlabLoadPerp[29].MaxOrd, 474.8);
    EXPECT_DOUBLE_EQ(w.SlabLoadPerp[31].MinOrd, -110.5);
}

// ---------------------------------------------------------------------------
// Breakwater, H19 edition
// ---------------------------------------------------------------------------
//
// Tide levels ticked: H.W.L for both limit states (flags 1 and 5), so both
// front levels A and B are the H.W.L 1.5. No design wave height: no
// wave-trough page. Live load 5.0 at the H.W.L, 10.0 at the L.W.L.
//
// Calm pages (kind 4, factors 1.0, no wave), walls 0 and 1 alike (span 4.0,
// Q = 0 on a breakwater, T = live load at the L.W.L 10.0), front level 1.5:
//   lid in air (1.5 not above Li 2.0): 11.3; B1 = (10.0 + 11.3) x 0.6 = 12.78,
//   B3 = 36.78, D = RL(49.56 x 2.0 + 36.78 x 11.7) = 529.45
//   dH = R3(2.0 - 1.5) = 0.5, h = R3(2.0 - 0.5 + 13.7) = 15.2
//   S = RL(10.1 x 0.5) = 5.05, total S = RL(5.05 x 0.5 x 0.5 + 5.05 x 15.2)
//     = RL(1.2625 + 76.76) = 78.02
//   total = RL(78.02 + 529.45) = 607.47, bottom = RL(5.05 + 36.78) = 41.83
//   top = RL(1214.94 / 15.7 - 41.83) = RL(77.38471 - 41.83) = 35.55
//   -> WallLoadSum(2).calm(0..3) = (35.55, 41.83, "静穏時")
//
// Outer wave pressure on wall 1, case 1 (ultimate, H.W.L) and case 5
// (serviceability, H.W.L), both the diagram 40.0 from 2.0 down to -13.7:
//   H = RL(40 x 15.7) = 628.00, pT = 40.0
//   fill at the H.W.L with the live load 5.0: B1 = (5.0 + 11.3) x 0.6 = 9.78,
//   B3 = 33.78, D = RL(43.56 x 2.0 + 33.78 x 11.7) = RL(87.12 + 395.226) = 482.35
//   case 1, gH 1.2, gE 0.8: net = RL(1.2 x 628 - 0.8 x 482.35)
//     = RL(753.6 - 385.88) = 367.72
//     top = RL(40 x 1.2 - 0.8 x 9.78) = RL(48 - 7.824) = 40.18
//     bottom = RL(735.44 / 15.7 - 40.18) = RL(46.84331 - 40.18) = 6.66
//   case 5, gH 1.0, gE 1.0: net = RL(628 - 482.35) = 145.65
//     top = RL(40 - 9.78) = 30.22
//     bottom = RL(291.3 / 15.7 - 30.22) = RL(18.55414 - 30.22) = -11.67 -> 0
//   Rule 1, one case per state: DesignLoadTbl(22), (23) = 40.18, 6.66;
//   (24), (25) = 30.22, 0; second states (40..43) 0. Only rule 3 captions
//   the governing wave states: under rule 1 the captions stay "".
//
// Bottom slab (records of the slab design-load tests; reactions given for
// the crest cases 1 and 9 and the calm case 17 only, so the trough cases
// 5 and 13 are blank):
//   case 1 (crest, ultimate): 0 (-48.48, -52.96), 1 (93.2, -89.1),
//     2 (92.46, 301.19), 3 (402.72, 471.36)
//   case 9 (crest, serviceability): W = 1.0 D\D0 + 0.5 dR + 1.0 U, with
//     dR 0 (-210, -200), 1 (-140.16, -140.16), 2 (-30, 228), 3 (240, 300),
//     D\D0 0 (202.8, 185.6), 1 (107.55, 64.55), 2 (64.55, 21.55),
//     3 (95.6, 92.8), U 1 (58.67, 30.0), 2 (30.0, 1.33), none on footings:
//     0: (-105 + 202.8, -100 + 185.6)            = (97.8, 85.6)
//     1: (-70.08 + 107.55 + 58.67, -70.08 + 64.55 + 30.0) = (96.14, 24.47)
//     2: (-15 + 64.55 + 30.0, 114 + 21.55 + 1.33)  = (79.55, 136.88)
//     3: (120 + 95.6, 150 + 92.8)                 = (215.6, 242.8)
//   case 17 (calm, with case 1): D\D0 above.
//   Envelopes, rule 1: the only non-blank candidate of each group governs
//   where its part is non-zero, with its caption; where nothing is non-zero
//   the segment stays (0, 0).
//     21 = up of case 1: (0, 0) (93.2, 0) (92.46, 301.19) (402.72, 471.36)
//     23 = down of case 1: (-48.48, -52.96) (0, -89.1) (0, 0) (0, 0)
//     25 = up of case 9: all four segments as case 9; 27: (0, 0) everywhere
//     33 = up of case 17: as D\D0;                    35: (0, 0) everywhere
TEST_F(K2GHandTest, BreakwaterTablesByHand) {
    SetHandBreakwater();
    ASSERT_EQ(Run(), 0);
    const core::WorkData& w = D().Work;

    for (int k = 10; k <= 21; ++k) EXPECT_DOUBLE_EQ(w.DesignLoadTbl[k], 0.0) << k;
    const double wave[] = {40.18, 6.66, 30.22, 0.0};
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(w.DesignLoadTbl[22 + k], wave[k]) << 22 + k;
    for (int k = 40; k <= 43; ++k) EXPECT_DOUBLE_EQ(w.DesignLoadTbl[k], 0.0) << k;
    EXPECT_EQ(w.DesignLoadAux[1], "");
    EXPECT_EQ(w.DesignLoadAux[3], "");
    const core::LoadPairRec& ult = w.WallLoadSum[1].Wave1[1];
    EXPECT_DOUBLE_EQ(ult.Upper, 40.18);
    EXPECT_DOUBLE_EQ(ult.Lower, 6.66);
    EXPECT_EQ(ult.Caption, "");
    EXPECT_DOUBLE_EQ(w.WallLoadSum[2].Wave1[1].Upper, 30.22);
    EXPECT_DOUBLE_EQ(w.WallLoadSum[2].Wave1[1].Lower, 0.0);
    EXPECT_DOUBLE_EQ(w.WallLoadSum[1].Wave2[1].Upper, 0.0);
    for (int k = 0; k <= 3; ++k) {
        const core::LoadPairRec& calm = w.WallLoadSum[2].InnerAlt[k];
        EXPECT_DOUBLE_EQ(calm.Upper, 35.55) << k;
        EXPECT_DOUBLE_EQ(calm.Lower, 41.83) << k;
        EXPECT_EQ(calm.Caption, "静穏時") << k;
    }
    EXPECT_EQ(w.WallLoadSum[1].Inner[1].Caption, "");  // no wave height, no trough page

    const char* crestUp = "山HWL上:波の山H.W.L時";
    const char* crestDn = "山HWL下:波の山H.W.L時";
    ExpectCase(21, {{0, 0, 0, nullptr}, {1, 93.2, 0.0, crestUp}, {2, 92.46, 301.19, crestUp},
                    {3, 402.72, 471.36, crestUp}});
    ExpectCase(23, {{0, -48.48, -52.96, crestDn}, {1, 0.0, -89.1, crestDn}, {2, 0, 0, nullptr},
                    {3, 0, 0, nullptr}});
    ExpectCase(25, {{0, 97.8, 85.6, crestUp}, {1, 96.14, 24.47, crestUp},
                    {2, 79.55, 136.88, crestUp}, {3, 215.6, 242.8, crestUp}});
    const char* calmUp = "静HWL上:静穏時H.W.L時";
    ExpectCase(33, {{0, 202.8, 185.6, calmUp}, {1, 107.55, 64.55, calmUp},
                    {2, 64.55, 21.55, calmUp}, {3, 95.6, 92.8, calmUp}});
    for (int c : {22, 24, 26, 27, 28, 34, 35, 36}) {
        ExpectCase(c, {{0, 0, 0, nullptr}, {1, 0, 0, nullptr}, {2, 0, 0, nullptr},
                       {3, 0, 0, nullptr}});
    }
    EXPECT_DOUBLE_EQ(w.SlabLoadPerp[21].MaxOrd, 471.36);
    EXPECT_DOUBLE_EQ(w.SlabLoadPerp[23].MinOrd, -89.1);
    EXPECT_DOUBLE_EQ(w.SlabLoadPerp[25].MaxOrd, 242.8);
}

// A wave case of the bottom slab whose uplift has no range to act on: the
// uplift routine's message, then the section stops with -1 and leaves no
// "K2.pdt" behind.
TEST_F(K2GHandTest, WaveCaseWithoutUpliftRangeLeavesNoSection) {
    SetHandBreakwater();
    core::SetDerivedValues();
    ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
    D().Work.FootAdjB[0] = D().Work.FootAdjA[0];
    D().Path.WorkDir = dir_.path();
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_lsd::WriteK2G(), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("揚圧力の作用範囲"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "K2.pdt"));
}

}  // namespace
