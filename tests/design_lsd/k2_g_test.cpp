// The limit-state design-load section: the construction stages by hand, the
// page sequences of the side walls and of the bottom slab, the governing
// choices, and the failures that leave no section behind.
#include "design_lsd/k2_g.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "design_lsd/k2_g_parts.h"
#include "loads/wall_fixture.h"
#include "loads/wall_dynamic.h"
#include "loads/wall_load_summary.h"
#include "loads/wall_water.h"
#include "platform/platform.h"
#include "rebar/calc_setup.h"
#include "rebar/screen_values.h"
#include "support/cp932_lines.h"

namespace {

using core::D;

// The side wall of the load tests (walltest::SetHandWorkedWall), one room
// each way, no footing, and the construction stage worked by hand
// (loads rounded half up to 0.01):
//   top 3.0, bottom -10.0 (H 13.0), draught 12.6 -> freeboard h = 0.4
//   slab t 0.8 (24.5), ballast 0.5 (18.0) and 0.2 (20.0), mat 0.3 (23.0)
//   P_w = R((0.4 + 12.6 - 0.4 - 0.3) x 10.1) = R(124.23)      = 124.23
//   Sf  = R(13.0 x 10.1) = 131.30 (MatFrictionSw 1)
//       = R(12.7 x 10.1) = R(128.27) = 128.27 (switch 2: 0.3 x 10.1 less)
//   D   = -R(19.6 + 9.0 + 4.0 + 6.9)                          = -39.50
//   factors (quay wall): wall 1.2 / 1.0, slab water 1.2 / 1.0,
//   slab dead 1.1 / 1.0, partition 1.2 / 1.0
//   floating pair: R(1.2 x 124.23) = R(149.076) = 149.08; 124.23
//   DesignLoadTbl(3) = R(1.1 x -39.5 + 1.2 x 131.30) = R(114.11) = 114.11
//                    switch 2: R(-43.45 + 153.924) = R(110.474) = 110.47
//   DesignLoadTbl(4) = R(-39.5 + 131.30) = 91.80; switch 2: 88.77
//   P_i = R(10.1) = 10.10; DesignLoadTbl(5) = 12.12, (6) = 10.10
void SetK2Caisson(int facilitySw, int h19) {
    walltest::SetHandWorkedWall(facilitySw, 1);
    core::DesignData& d = D();
    d.Opt.H19Flg = static_cast<std::int16_t>(h19);
    d.Pres.LoadFmt = "0.00";
    auto& in = d.Inp;
    in.RoomCnt[1] = 1;
    in.RoomCnt[2] = 1;
    in.WallThick = {0.4, 0.4, 0.4};
    in.Dims[3] = in.Dims[4] = 4.0;
    in.Dims[12] = 0.2;
    in.Footing[0].Kind = 0;
    in.Level[15] = 12.6;
    in.Dims[20] = 0.5;
    in.Dims[38] = 0.2;
    in.Dims[36] = 0.3;
    auto& uw = in.DesignCond.UnitWt;
    uw[1] = 24.5;
    uw[6] = 18.0;
    uw[8] = 23.0;
    uw[9] = 20.0;
    d.Opt.MatFrictionSw = 1;
    auto& f = d.Fac;
    f.GammaFQwFloatWallHydroUlt = f.GammaFBwFloatWallHydroUlt = 1.2;
    f.GammaFQwFloatWallHydroSvc = f.GammaFBwFloatWallHydroSvc = 1.0;
    f.GammaFQwFloatSlabHydroUlt = f.GammaFBwFloatSlabHydroUlt = 1.2;
    f.GammaFQwFloatSlabHydroSvc = f.GammaFBwFloatSlabHydroSvc = 1.0;
    f.GammaFQwFloatSlabDeadUlt = f.GammaFBwFloatSlabDeadUlt = 1.1;
    f.GammaFQwFloatSlabDeadSvc = f.GammaFBwFloatSlabDeadSvc = 1.0;
    f.GammaFQwInstPartHydroDiffUlt = f.GammaFBwInstPartHydroDiffUlt = 1.2;
    f.GammaFQwInstPartHydroDiffSvc = f.GammaFBwInstPartHydroDiffSvc = 1.0;
    d.Pres.NormalCaseName = "常時";
    d.Pres.QuakeCaseName = "地震時";
}

class K2GTest : public testing::Test {
protected:
    void SetUp() override {
        os_.SetNow(2026, 12, 12, 9, 0, 0);
        SetK2Caisson(1, 0);
    }
    void TearDown() override { D().Path.WorkDir.clear(); }

    // Runs the section; its lines without the figure references.
    std::vector<std::string> Run() {
        EXPECT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
        D().Path.WorkDir = dir_.path();
        EXPECT_EQ(design_lsd::WriteK2G(), 0);
        std::vector<std::string> lines;
        for (const std::string& l : testsupport::ReadCp932Lines(dir_, "K2.pdt")) {
            if (l.find(".pzk") == std::string::npos) lines.push_back(l);
        }
        return lines;
    }
    static std::vector<std::string> Between(const std::vector<std::string>& lines,
                                            const std::string& from, const std::string& to) {
        auto a = std::find(lines.begin(), lines.end(), from);
        auto b = std::find(a, lines.end(), to);
        return std::vector<std::string>(a, b);
    }
    // The lines that start with "$M" or "$N": the headings in order.
    static std::vector<std::string> Headings(const std::vector<std::string>& lines) {
        std::vector<std::string> h;
        for (const std::string& l : lines)
            if (l.rfind("$M", 0) == 0 || l.rfind("$N", 0) == 0) h.push_back(l);
        return h;
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

TEST_F(K2GTest, FloatingAndInstallationStagesByHand) {
    const std::vector<std::string> expected = {
        "$M0 設計荷重", "$1  1行.pfm", "$M1 浮遊時", "$0  浮G1.pfm",
        "10    124.23", "15  1.2",     "11    149.08", "16  1.0",      "12    124.23",
        "00  12.600",   "20  0.400",   "02   10.10",   "13    131.30", "01   0.800",
        "03  -0.800",   "04   24.50",  "06  -0.500",   "07   18.00",   "60  -0.200",
        "61   20.00",   "14    -39.50", "50   0.300",  "05  -0.300",   "40   23.00",
        "30  1.2",      "31  1.1",     "32  1.0",      "33  1.0",      "34    114.11",
        "35     91.80", "$M1 据付時",  "$1  1行.pfm",  "$0  据付G.pfm", "11  (2)",
        "00   10.10",   "01     10.10", "02  1.2",     "03  1.0",      "04     12.12",
        "05     10.10",
    };
    const auto lines = Run();
    EXPECT_EQ(Between(lines, "$M0 設計荷重", "$M1 完成後"), expected);
    const auto& w = D().Work;
    EXPECT_DOUBLE_EQ(w.DesignLoadTbl[3], 114.11);
    EXPECT_DOUBLE_EQ(w.DesignLoadTbl[4], 91.80);
    EXPECT_DOUBLE_EQ(w.DesignLoadTbl[5], 12.12);
    EXPECT_DOUBLE_EQ(w.DesignLoadTbl[6], 10.10);
    EXPECT_DOUBLE_EQ(w.WallLoadSum[1].Floating.Lower, 149.08);
    EXPECT_DOUBLE_EQ(w.WallLoadSum[2].Floating.Lower, 124.23);
    EXPECT_EQ(w.WallLoadSum[1].Floating.Caption, "浮遊時");
}

TEST_F(K2GTest, MatUnderTheSlabCountsOnlyWithSwitch2) {
    D().Opt.MatFrictionSw = 2;
    const auto lines = Run();
    const auto stage = Between(lines, "$M0 設計荷重", "$M1 据付時");
    auto has = [&stage](const std::string& l) {
        return std::find(stage.begin(), stage.end(), l) != stage.end();
    };
    EXPECT_TRUE(has("$0  浮G2.pfm"));
    EXPECT_TRUE(has("10    124.23"));  // P_w as under switch 1
    EXPECT_TRUE(has("13    128.27"));
    EXPECT_TRUE(has("34    110.47"));
    EXPECT_TRUE(has("35     88.77"));
    EXPECT_DOUBLE_EQ(D().Work.DesignLoadTbl[3], 110.47);
}

TEST_F(K2GTest, NoDraughtNoFloatingStage) {
    D().Inp.Level[15] = 0.0;
    const auto lines = Run();
    const std::vector<std::string> expected = {
        "$M0 設計荷重", "$1  1行.pfm", "$M1 据付時", "$0  1行.pfm", "$0  据付G.pfm", "11  (1)",
    };
    const auto stage = Between(lines, "$M0 設計荷重", "00   10.10");
    EXPECT_EQ(stage, expected);
    EXPECT_DOUBLE_EQ(D().Work.DesignLoadTbl[3], 0.0);
    EXPECT_DOUBLE_EQ(D().Work.WallLoadSum[1].Floating.Lower, 0.0);
}

// H11 quay wall, earth pressure in all four combinations, one room each
// way: internal loads of walls 0, 1, 2 (wall 3 copies wall 0), the
// earth-pressure pages in the order normal without, normal with, seismic
// without, seismic with; no pull-out heading.
TEST_F(K2GTest, QuayWallH11PageSequence) {
    auto& in = D().Inp;
    for (int k = 1; k <= 4; ++k) in.EarthP[k] = walltest::Profile({{2.0, 5.0}, {-10.0, 30.0 + k}});
    const auto lines = Run();
    const std::vector<std::string> expected = {
        "$M0 設計荷重",
        "$M1 浮遊時",
        "$M1 据付時",
        "$M1 完成後",
        "$M2 側壁",
        "$M3 内部荷重－" + D().Pres.WallName[0],
        "$M3 内部荷重－" + D().Pres.WallName[1],
        "$M3 内部荷重－" + D().Pres.WallName[2],
        "$M3 主働土圧－" + D().Pres.WallName[2],
        "$N4 常時－上載なし",
        "$N4 常時－上載あり",
        "$N4 地震時－上載なし",
        "$N4 地震時－上載あり",
    };
    const auto h = Headings(lines);
    ASSERT_GE(h.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(h.begin(), h.begin() + expected.size()), expected);
    EXPECT_NE(std::find(h.begin(), h.end(), "$M2 底版"), h.end());
    EXPECT_EQ(std::find(h.begin(), h.end(), "$M2 隔壁の抜け出し"), h.end());
    // The first internal page opens with "$0", the others with "$1".
    const auto wall0 = Between(lines, "$M3 内部荷重－" + D().Pres.WallName[0], "$M3 内部荷重－" + D().Pres.WallName[1]);
    ASSERT_GE(wall0.size(), 2u);
    EXPECT_EQ(wall0[1], "$0  1行.pfm");
    const auto& w = D().Work;
    EXPECT_EQ(w.WallLoadSum[1].Inner[3].Caption, w.WallLoadSum[1].Inner[0].Caption);
    EXPECT_DOUBLE_EQ(w.WallLoadSum[1].Inner[3].Lower, w.WallLoadSum[1].Inner[0].Lower);
    EXPECT_EQ(w.WallLoadSum[1].Inner[1].Caption, "完成後内から");
}

TEST_F(K2GTest, OneRoomEachWayWritesNoPullOut) {
    const auto h = Headings(Run());
    EXPECT_EQ(std::find(h.begin(), h.end(), "$M2 隔壁の抜け出し"), h.end());
}

// H19 quay wall without any wave height: calm pages, no internal-load page;
// with a wave height for wall 1 only, one wave-trough page for wall 1.
TEST_F(K2GTest, H19QuayWallWaveHeights) {
    SetK2Caisson(1, 1);
    {
        const auto h = Headings(Run());
        EXPECT_NE(std::find(h.begin(), h.end(), "$M3 永続状態(静穏時)－" + D().Pres.WallName[0]), h.end());
        EXPECT_NE(std::find(h.begin(), h.end(), "$M3 永続状態(静穏時)－" + D().Pres.WallName[4]), h.end());
        for (const std::string& l : h) EXPECT_EQ(l.find("内部荷重"), std::string::npos) << l;
        for (const std::string& l : h) EXPECT_EQ(l.find("主働土圧"), std::string::npos) << l;
        EXPECT_EQ(D().Work.WallLoadSum[2].InnerAlt[3].Caption, "静穏時");
    }
    D().Inp.WaveHeight[0][1] = 2.0;
    D().Inp.WaveHeight[1][1] = 1.5;
    const auto h = Headings(Run());
    int trough = 0;
    for (const std::string& l : h) {
        if (l.find("波浪に関する変動状態(波の谷)－") != std::string::npos) ++trough;
    }
    EXPECT_EQ(trough, 1);
    EXPECT_NE(std::find(h.begin(), h.end(),
                        "$M3 波浪に関する変動状態(波の谷)－" + loads::GetWallCaption(1)),
              h.end());
    EXPECT_EQ(D().Work.WallLoadSum[1].Inner[1].Caption, "波の谷");
}

// Internal water at the R.W.L: only wall 2's dynamic-water page uses it;
// walls 0 and 1 keep the L.W.L of their tide selection.
TEST_F(K2GTest, DynamicWaterLevelsWithInnerWaterAtRwl) {
    SetK2Caisson(1, 1);
    D().Opt.InnerWaterSw = 1;
    D().Inp.DynKh = 0.15;
    D().Inp.DynWallSw = {1, 1, 1, 0};
    Run();
    // Level A reaches the seismic figure through WriteDynWater's records:
    // SideLdLevelA(0) point 2 is the front level of the last wall written.
    EXPECT_DOUBLE_EQ(D().Work.SideLdLevelA[0].Pt[2], D().Inp.Level[10]);
    const auto& s = D().Work.WallLoadSum[3];
    EXPECT_EQ(s.Inner[0].Caption, "地震動");
    EXPECT_EQ(s.Inner[1].Caption, "地震時動水圧");
    EXPECT_EQ(s.Inner[2].Caption, "地震時動水圧");
    // Wall 1 at the L.W.L gives another design load than wall 2 at the R.W.L.
    EXPECT_NE(s.Inner[1].Lower, s.Inner[2].Lower);
}

// The same wall by wall: each wall's seismic design load is the one its
// dynamic-water block gives at the level it should use (walls 0 and 1 the
// L.W.L 0.0, wall 2 the R.W.L 0.5), and not the one at the other level.
// Under H11 the internal-load pages follow the same rule.
TEST_F(K2GTest, WallByWallLevelsWithInnerWaterAtRwl) {
    struct Row {
        int h19;
        const char* what;
    };
    for (const Row& r : {Row{1, "H19, dynamic water"}, Row{0, "H11, internal loads"}}) {
        SetK2Caisson(1, r.h19);
        D().Opt.InnerWaterSw = 1;
        D().Inp.DynKh = 0.15;
        D().Inp.DynWallSw = {1, 1, 1, 0};
        Run();
        const double lwl = D().Inp.Level[13], rwl = D().Inp.Level[10];
        ASSERT_GT(std::fabs(lwl - rwl), 0.1);
        for (int wall = 0; wall <= 2; ++wall) {
            SCOPED_TRACE(std::string(r.what) + ", wall " + std::to_string(wall));
            const core::LoadPairRec got = r.h19 ? D().Work.WallLoadSum[3].Inner[wall]
                                                : D().Work.WallLoadSum[1].Inner[wall];
            auto at = [&](double level) {
                if (r.h19) {
                    loads::WriteDynWater(wall, -2, level, level, 0);
                } else {
                    loads::WriteInnerWater(wall, -2, level, level, 0);
                }
                return std::make_pair(D().Work.LoadWork[70], D().Work.LoadWork[71]);
            };
            const auto expected = at(wall == 2 ? rwl : lwl);
            const auto other = at(wall == 2 ? lwl : rwl);
            ASSERT_NE(expected, other) << "the two levels must give different loads";
            EXPECT_DOUBLE_EQ(got.Upper, expected.first);
            EXPECT_DOUBLE_EQ(got.Lower, expected.second);
        }
    }
}

TEST_F(K2GTest, LoadBlockWithoutActingWidthLeavesNoSection) {
    D().Inp.Level[14] = -9.6;
    EXPECT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
    D().Path.WorkDir = dir_.path();
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_lsd::WriteK2G(), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("作用幅"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "K2.pdt"));
}

// H19 quay wall: the floating uplift exceeds the upward part of the
// permanent ultimate load on the room, so it governs case 21 under every
// rule.
TEST_F(K2GTest, H19QuayWallFloatingStageGovernsCase21) {
    for (int rule = 1; rule <= 3; ++rule) {
        SetK2Caisson(1, 1);
        D().Opt.SlabLoadCompSw = static_cast<std::int16_t>(rule);
        Run();
        const auto& seg = D().Work.SlabLoadPerp[21].Seg[1];
        EXPECT_DOUBLE_EQ(seg.Ord[0], 114.11) << "rule " << rule;
        EXPECT_DOUBLE_EQ(seg.Ord[1], 114.11) << "rule " << rule;
        EXPECT_EQ(seg.CaseLabel, "上:上側") << "rule " << rule;
        EXPECT_DOUBLE_EQ(D().Work.SlabLoadPerp[8].Seg[1].Ord[0], 114.11);
        EXPECT_DOUBLE_EQ(D().Work.SlabLoadPerp[16].Seg[1].Ord[0], 91.80);
    }
}

// A breakwater with all six tide cases and no name for the arbitrary tide
// level: the landed wave loader gives the arbitrary cases no load, so they
// get no page; the reserve cases never do.
TEST_F(K2GTest, BreakwaterAllTidesWithoutTideName) {
    SetK2Caisson(2, 1);
    auto& in = D().Inp;
    in.DesignCond.TideName = "";
    for (int j = 1; j <= 8; ++j) {
        in.TideChkFlg[j][0] = 1;
        in.WaveP[j][0] = walltest::Profile({{4.0, 10.0}, {-12.0, 20.0}});
    }
    const auto h = Headings(Run());
    const std::string wave = "$M3 波浪に関する変動状態(波の山)－" + loads::GetWallCaption(1);
    const std::vector<std::string> expected = {
        wave,
        "$N4 終局限界状態  H.W.L時",
        "$N4 終局限界状態  L.W.L時",
        "$N4 使用限界状態  H.W.L時",
        "$N4 使用限界状態  L.W.L時",
    };
    auto at = std::find(h.begin(), h.end(), wave);
    ASSERT_NE(at, h.end());
    ASSERT_GE(static_cast<size_t>(h.end() - at), expected.size());
    EXPECT_EQ(std::vector<std::string>(at, at + expected.size()), expected);
    for (const std::string& l : h) {
        EXPECT_EQ(l.find("予備"), std::string::npos) << l;
        EXPECT_NE(l, "$N4 終局限界状態  時");
    }
    EXPECT_EQ(D().Work.SlabCaseCaption[3], "山任意:波の山時");
}

// The design loads of the wave-trough page land in the tables: wall 1 of a
// breakwater with design wave heights 6.0 and 4.5, both states at the
// L.W.L 0.0 (no tide level ticked), worked out by hand in the side-wall
// load tests: ultimate 62.33 / 90.22, serviceability 53.99 / 75.13.
TEST_F(K2GTest, WaveTroughLoadsOfWall1IntoTheTables) {
    SetK2Caisson(2, 1);
    auto& in = D().Inp;
    for (auto& row : in.TideChkFlg) row = {0, 0};
    in.WaveHeight[0][1] = 6.0;
    in.WaveHeight[1][1] = 4.5;
    Run();
    const auto& w = D().Work;
    const double expected[] = {62.33, 90.22, 53.99, 75.13};
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(w.DesignLoadTbl[14 + k], expected[k]) << k;
    EXPECT_DOUBLE_EQ(w.WallLoadSum[1].Inner[1].Upper, 62.33);
    EXPECT_DOUBLE_EQ(w.WallLoadSum[1].Inner[1].Lower, 90.22);
    EXPECT_DOUBLE_EQ(w.WallLoadSum[2].Inner[1].Upper, 53.99);
    EXPECT_DOUBLE_EQ(w.WallLoadSum[2].Inner[1].Lower, 75.13);
    EXPECT_EQ(w.WallLoadSum[2].Inner[1].Caption, "波の谷");
    // Wall 0 has no wave height under H19: no page, zero pairs.
    EXPECT_DOUBLE_EQ(w.DesignLoadTbl[10], 0.0);
    EXPECT_EQ(w.WallLoadSum[1].Inner[0].Caption, "");
}

// Rule 3 of the slab envelope: the left end governed by the H.W.L crest,
// the right end by the L.W.L trough (upward parts of room segment 1).
class SlabEnvelopeTest : public testing::Test {
protected:
    void SetUp() override {
        SetK2Caisson(2, 1);
        D().Opt.SlabLoadCompSw = 3;
        ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
    }
    core::SlabLoadRec Rec(double left, double right) {
        core::SlabLoadRec r = D().Work.SlabBlankPerp;
        r.Seg[1].Ord[0] = left;
        r.Seg[1].Ord[1] = right;
        return r;
    }
    testsupport::Scripted os_;
};

TEST_F(SlabEnvelopeTest, SecondStateIntoItsOwnCase) {
    const core::SlabLoadRec crest = Rec(10.0, 2.0), trough = Rec(4.0, 8.0);
    auto& cases = D().Work.SlabLoadPerp;
    design_lsd::EnvelopeSlabLoads({{&crest, "山HWL", "波の山H.W.L時"}, {&trough, "谷LWL", "波の谷L.W.L時"}},
                                  0, cases, 21, 22, 23, 24);
    EXPECT_DOUBLE_EQ(cases[21].Seg[1].Ord[0], 10.0);
    EXPECT_DOUBLE_EQ(cases[21].Seg[1].Ord[1], 2.0);
    EXPECT_EQ(cases[21].Seg[1].CaseLabel, "山HWL上:波の山H.W.L時");
    EXPECT_DOUBLE_EQ(cases[22].Seg[1].Ord[0], 4.0);
    EXPECT_DOUBLE_EQ(cases[22].Seg[1].Ord[1], 8.0);
    EXPECT_EQ(cases[22].Seg[1].CaseLabel, "谷LWL上:波の谷L.W.L時");
    // Nothing downward.
    EXPECT_DOUBLE_EQ(cases[23].Seg[1].Ord[0], 0.0);
    EXPECT_DOUBLE_EQ(cases[24].Seg[1].Ord[1], 0.0);
}

TEST_F(SlabEnvelopeTest, ZeroFirstStateLeavesCase21ToTheSecond) {
    const core::SlabLoadRec calm = Rec(0.0, 0.0), trough = Rec(0.0, 8.0);
    auto& cases = D().Work.SlabLoadPerp;
    design_lsd::EnvelopeSlabLoads({{&calm, "山HWL", "波の山H.W.L時"}, {&trough, "谷LWL", "波の谷L.W.L時"}},
                                  0, cases, 21, 22, 23, 24);
    EXPECT_DOUBLE_EQ(cases[21].Seg[1].Ord[0], 0.0);
    EXPECT_DOUBLE_EQ(cases[21].Seg[1].Ord[1], 8.0);
    EXPECT_EQ(cases[21].Seg[1].CaseLabel, "谷LWL上:波の谷L.W.L時");
    EXPECT_DOUBLE_EQ(cases[22].Seg[1].Ord[1], 0.0);
}

// ---------------------------------------------------------------------------
// Governing choices
// ---------------------------------------------------------------------------

TEST(EarthPairTest, GoverningPairByRule) {
    struct Case {
        const char* what;
        double pU, pL, qU, qL;
        int rule;
        double pos0, pos1, neg0, neg1;
    } cases[] = {
        // Rule 1 takes the pair with the larger sum: 4 + 12 = 16 > 15.
        {"rule 1", 5, 10, 4, 12, 1, 4, 12, 0, 0},
        // Rule 2 takes each end on its own: upper 5 (p), lower 12 (q).
        {"rule 2", 5, 10, 4, 12, 2, 5, 12, 0, 0},
        // p presses inwards, q pulls: p into the positive slots, |q| into
        // the negative ones.
        {"mixed signs", 1, 3, -1, -2, 1, 1, 3, 1, 2},
        {"both negative, rule 1", -1, -3, -2, -4, 1, 0, 0, 2, 4},
        // Ties keep p.
        {"tie", 5, 10, 10, 5, 1, 5, 10, 0, 0},
    };
    for (const Case& c : cases) {
        auto& t = D().Work.DesignLoadTbl;
        t.fill(0.0);
        design_lsd::ChooseEarthPair(c.pU, c.pL, c.qU, c.qL, c.rule, 26);
        EXPECT_DOUBLE_EQ(t[26], c.pos0) << c.what;
        EXPECT_DOUBLE_EQ(t[27], c.pos1) << c.what;
        EXPECT_DOUBLE_EQ(t[30], c.neg0) << c.what;
        EXPECT_DOUBLE_EQ(t[31], c.neg1) << c.what;
    }
}

}  // namespace
