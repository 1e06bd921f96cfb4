// The completed stage of the allowable-stress design-load section: the side
// walls, the bottom slab and footing, the pull-out, the governing loads they
// store, and the stops on bad input; its figures and pages are drawn too.
#include "design_asd/k2_kyo_completed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/chk_sheet_project.h"
#include "core/defaults.h"
#include "core/derived_values.h"
#include "core/design_data.h"
#include "design_asd/k2_kyo.h"
#include "loads/pressure_diagram.h"
#include "loads/wall_water.h"
#include "loads/wall_wave.h"
#include "rebar/calc_setup.h"
#include "rebar/eff_depth.h"
#include "rebar/layout.h"
#include "rebar/newtek_file.h"
#include "rebar/screen_values.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::D;

// ---- Runs of the whole section ----

class K2KyoCompletedTest : public testing::Test {
protected:
    void SetUp() override { os_.SetNow(2026, 12, 12, 9, 0, 0); }
    void TearDown() override { D().Path.WorkDir.clear(); }

    // The set-up the calculation runs before its report stages.
    void Prepare() {
        core::DesignData& d = D();
        d.Opt.DesignMethodSw = 0;
        d.Opt.H19Flg = 0;
        d.Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
        ASSERT_EQ(rebar::SetBarStandardData(d.Opt.RebarStdSw), 0);
        d.Path.WorkDir = dir_.path();
        core::SetDerivedValues();
        rebar::MakeBarPosNames();
        ASSERT_EQ(rebar::CalcEffDepth(), 0);
        ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues{}), 0);
        d.Pres.NormalCaseName = "常時";
        d.Pres.QuakeCaseName = "地震時";
    }
    void PrepareQuayWall() {
        core::ResetState();
        core::InitData();
        chktest::SetQuayWallProject();
        Prepare();
    }
    // The head caisson of a breakwater, H.W.L and L.W.L examined in both
    // directions and the arbitrary level ticked but not named, calm sea
    // examined, the head slab designed.
    void PrepareBreakwater() {
        core::ResetState();
        core::InitData();
        chktest::SetBreakwaterHeadProject();
        core::DesignData& d = D();
        d.Opt.OmitHeadSlabFlg = 0;
        d.Opt.CalmCheckSw = 1;
        d.Inp.DesignCond.TideName = "";
        for (int t = 1; t <= 3; ++t) {
            d.Inp.TideChkFlg[t][0] = 1;
            d.Inp.TideChkFlg[t][1] = 1;
        }
        // The wave crest at the L.W.L presses harder than at the H.W.L.
        core::PressProfRec& low = d.Inp.WaveP[2][0];
        low.Pos[1] = 8.0;
        low.Value[1] = 0;
        low.Pos[2] = 0.0;
        low.Value[2] = 120.0;
        low.Pos[3] = -15.0;
        low.Value[3] = 90.0;
        Prepare();
    }

    std::vector<std::string> Run() {
        EXPECT_EQ(design_asd::WriteK2Kyo(), 0);
        return testsupport::ReadCp932Lines(dir_, "K2.pdt");
    }

    static std::vector<std::string> Starting(const std::vector<std::string>& lines,
                                             const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    // The lines of `want` appear in `lines` in this order (others between).
    static void ExpectInOrder(const std::vector<std::string>& lines,
                              const std::vector<std::string>& want) {
        auto at = lines.begin();
        for (const std::string& w : want) {
            at = std::find(at, lines.end(), w);
            ASSERT_NE(at, lines.end()) << "missing or out of order: " << w;
            ++at;
        }
    }
    // Lines from the heading `from` up to the next "$M2 " heading.
    static std::vector<std::string> Block(const std::vector<std::string>& lines,
                                          const std::string& from) {
        auto at = std::find(lines.begin(), lines.end(), from);
        if (at == lines.end()) return {};
        auto end = std::find_if(at + 1, lines.end(),
                                [](const std::string& l) { return l.rfind("$M2 ", 0) == 0; });
        return std::vector<std::string>(at, end);
    }
    static int CountContaining(const std::vector<std::string>& lines, const std::string& part) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    static bool Blank(const core::SlabLoadRec& r) {
        for (const core::SlabLoadSegRec& s : r.Seg)
            if (s.Ord[0] != 0.0 || s.Ord[1] != 0.0) return false;
        return true;
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

// The quay wall of the sample project: three rooms along and two across the
// face line, footings on both sides, the residual water inside (R.W.L).
TEST_F(K2KyoCompletedTest, QuayWallSkeleton) {
    PrepareQuayWall();
    const std::vector<std::string> lines = Run();
    const std::string wall2 = "法線平行方向側壁港内側";
    // The headings of the whole section, worked out from the layout of the
    // stages: floating, installation (short-term), completed.
    const std::vector<std::string> headings = {
        "$M0 設計荷重",         "$M1 浮遊時",         "$M1 据付時(短期荷重)",
        "$M1 完成後",           "$M2 側壁－内部荷重", "$M2 側壁－主働土圧",
        "$M2 側壁－設計荷重のまとめ", "$M2 底版・フーチング", "$M2 隔壁の抜け出し",
    };
    EXPECT_EQ(Starting(lines, "$M"), headings);
    // The earth pressure is entered for the normal and the seismic state
    // without surcharge: two blocks, each with its three diagrams.
    ExpectInOrder(lines, {
        "$M1 完成後", "$1  1行.pfm", "00  ", "$M2 側壁－内部荷重", "$0  0行.pfm",
        "$M2 側壁－主働土圧",
        "$1  2行.pfm", "01    " + wall2 + " 常時－主働土圧上載なし",
        "$1  1行.pfm", "00    内側からの荷重", "$0  1行.pfm", "00    外側からの荷重",
        "$1  1行.pfm", "00    設計荷重",
        "$1  2行.pfm", "01    " + wall2 + " 地震時－主働土圧上載なし",
        "$1  1行.pfm", "00    内側からの荷重", "$0  1行.pfm", "00    外側からの荷重",
        "$1  1行.pfm", "00    設計荷重",
        "$M2 側壁－設計荷重のまとめ", "$M2 底版・フーチング", "$M2 隔壁の抜け出し",
    });
    EXPECT_EQ(CountContaining(lines, "主働土圧上載あり"), 0);
    // Walls 0, 1, 2 (the layout of a quay wall loads wall 3 like wall 0).
    const std::vector<std::string> inner = Block(lines, "$M2 側壁－内部荷重");
    EXPECT_EQ(CountContaining(inner, "K側Uti"), 3);
    EXPECT_EQ(std::count(inner.begin(), inner.end(), "$1  1行.pfm"), 2);
    // Two slab case captions, the names of the normal and the seismic state.
    EXPECT_EQ(D().Work.SlabCaseCaption[1], "常時:常時");
    EXPECT_EQ(D().Work.SlabCaseCaption[2], "地震時:地震時");
    for (int c = 3; c <= 20; ++c) EXPECT_EQ(D().Work.SlabCaseCaption[c], "") << c;
    // No parallel section for a quay wall.
    for (int c = 1; c <= 36; ++c) EXPECT_TRUE(Blank(D().Work.SlabLoadPara[c])) << c;
    EXPECT_FALSE(Blank(D().Work.SlabLoadPerp[23]));
}

// The internal design loads are those each wall's calculation leaves; the
// land-side wall is loaded from the R.W.L, not from the L.W.L of the others.
TEST_F(K2KyoCompletedTest, QuayWallInternalLoads) {
    PrepareQuayWall();
    Run();
    core::DesignData& d = D();
    const auto tbl = d.Work.DesignLoadTbl;
    const auto sum = d.Work.WallLoadSum[1];
    auto again = [&](int wall, double level) {
        // The section is closed: nothing is written, the values are left.
        EXPECT_GE(loads::WriteInnerWater(wall, 1, level, 0.0, 0), 0);
        return std::pair<double, double>(d.Work.LoadWork[70], d.Work.LoadWork[71]);
    };
    double lwl = 0.0;
    loads::GetWallLevelValue(lwl, 1, 0);
    EXPECT_DOUBLE_EQ(lwl, d.Inp.Level[13]);
    for (int wall : {0, 1}) {
        const auto v = again(wall, lwl);
        EXPECT_DOUBLE_EQ(tbl[10 + 4 * wall], v.first) << wall;
        EXPECT_DOUBLE_EQ(tbl[11 + 4 * wall], v.second) << wall;
        EXPECT_DOUBLE_EQ(sum.Inner[wall].Lower, v.second) << wall;
        EXPECT_EQ(sum.Inner[wall].Caption, "完成後内から");
    }
    const auto rwl = again(2, d.Inp.Level[10]);
    EXPECT_DOUBLE_EQ(tbl[18], rwl.first);
    EXPECT_DOUBLE_EQ(tbl[19], rwl.second);
    const auto atLwl = again(2, lwl);
    EXPECT_NE(tbl[19], atLwl.second);  // the R.W.L made a difference
    // Wall 3 takes wall 0's pair.
    EXPECT_DOUBLE_EQ(sum.Inner[3].Lower, sum.Inner[0].Lower);
    EXPECT_EQ(sum.Inner[3].Caption, "完成後内から");
    // The level of the walls that follow is not the R.W.L: the summary and
    // the slab still see the L.W.L as the project's level.
    EXPECT_DOUBLE_EQ(d.Inp.Level[13], 0.3);
}

// A land-side wall backed by earth only gets no internal block; with the
// trunk-side wall set apart by the layout it gets one of its own.
TEST_F(K2KyoCompletedTest, InternalBlocksCount) {
    struct Case {
        int backEarth;
        int blocks;
    } cases[] = {{0, 3}, {1, 2}};
    for (const Case& c : cases) {
        PrepareQuayWall();
        D().Opt.BackEarthSw = static_cast<std::int16_t>(c.backEarth);
        const std::vector<std::string> inner = Block(Run(), "$M2 側壁－内部荷重");
        EXPECT_EQ(CountContaining(inner, "K側Uti"), c.blocks) << c.backEarth;
        if (c.backEarth == 1) {
            EXPECT_EQ(D().Work.DesignLoadTbl[18], 0.0);
            EXPECT_EQ(D().Work.WallLoadSum[1].Inner[2].Caption, "");
        }
    }
    // The breakwater head caisson's layout sets the trunk-side wall apart.
    PrepareBreakwater();
    ASSERT_GE(rebar::GetLayoutPattern(1), 2);
    for (int backEarth : {0, 1}) {
        PrepareBreakwater();
        D().Opt.BackEarthSw = static_cast<std::int16_t>(backEarth);
        const std::vector<std::string> inner = Block(Run(), "$M2 側壁－内部荷重");
        EXPECT_EQ(CountContaining(inner, "K側Uti"), backEarth == 1 ? 3 : 4) << backEarth;
    }
}

TEST_F(K2KyoCompletedTest, OneRoomEachWayHasNoPullOut) {
    PrepareQuayWall();
    D().Inp.RoomCnt = {0, 1, 1};
    Prepare();
    const std::vector<std::string> lines = Run();
    EXPECT_EQ(CountContaining(lines, "隔壁の抜け出し"), 0);
    EXPECT_EQ(CountContaining(lines, "$M2 底版・フーチング"), 1);
}

TEST_F(K2KyoCompletedTest, BreakwaterHeadCaisson) {
    PrepareBreakwater();
    const std::vector<std::string> lines = Run();
    core::DesignData& d = D();
    const core::WorkData& w = d.Work;

    // One wave heading for both directions; the head-side wall carries its
    // side's name.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$M2 側壁－波圧"), 1);
    ExpectInOrder(lines, {
        "$M2 側壁－波圧", "$1  0行.pfm", "$N3 法線平行方向側壁港外側 H.W.L時", "$0  2行.pfm",
        "01   法線平行方向側壁港外側 H.W.L時",
        "$N3 法線平行方向側壁港外側 L.W.L時",
        "$N3 法線直角方向側壁堤頭側 L.W.L時", "01   法線直角方向側壁堤頭側 L.W.L時",
        "$M2 側壁－設計荷重のまとめ",
        "$M2 底版・フーチング－法線直角方向断面", "$M2 底版・フーチング－法線平行方向断面",
        "$M2 隔壁の抜け出し",
    });
    EXPECT_EQ(CountContaining(lines, "主働土圧"), 0);
    EXPECT_EQ(CountContaining(lines, "$N3 法線平行方向側壁港外側 時"), 0);

    // Rule 1 over H.W.L and L.W.L: the larger L.W.L state governs alone.
    // The sea-side wall's states, worked again without printing:
    auto state = [&](int tide, int dir) {
        if (loads::GetWaveLoad(tide, loads::kWaveAsd, dir) <= 0) return std::pair<double, double>(0, 0);
        EXPECT_EQ(loads::WriteWavePressure(tide, -1, dir), 0);
        return std::pair<double, double>(w.LoadWork[70], w.LoadWork[71]);
    };
    const auto hwl = state(1, 0);
    const auto low = state(2, 0);
    ASSERT_GT(low.first + low.second, hwl.first + hwl.second);
    const core::WallLoadSumRec& sum = w.WallLoadSum[1];
    EXPECT_DOUBLE_EQ(sum.Wave1[1].Upper, low.first);
    EXPECT_DOUBLE_EQ(sum.Wave1[1].Lower, low.second);
    EXPECT_EQ(sum.Wave2[1].Upper, 0.0);
    EXPECT_EQ(sum.Wave2[1].Lower, 0.0);
    EXPECT_EQ(sum.Wave1[1].Caption, "");  // rule 1 names no state
    // Kept as the section has it: the head-side wall, written last, leaves
    // its result in DesignLoadTbl 22/23 (the sea-side wall's is in the
    // summary only).
    const auto head = state(2, 1);
    EXPECT_DOUBLE_EQ(sum.Wave1[0].Lower, head.second);
    EXPECT_DOUBLE_EQ(w.DesignLoadTbl[22], sum.Wave1[0].Upper);
    EXPECT_DOUBLE_EQ(w.DesignLoadTbl[23], sum.Wave1[0].Lower);
    EXPECT_NE(w.DesignLoadTbl[23], sum.Wave1[1].Lower);

    // The arbitrary tide level is ticked but not named: its cases are not
    // built, though their captions end in "時".
    EXPECT_EQ(w.SlabCaseCaption[3], "山任意:波の山時");
    EXPECT_EQ(w.SlabCaseCaption[7], "谷任意:波の谷時");
    EXPECT_EQ(w.SlabCaseCaption[19], "静任意:静穏時時");
    for (int c : {3, 7, 19}) {
        EXPECT_TRUE(Blank(w.SlabLoadPerp[c])) << c;
        EXPECT_TRUE(Blank(w.SlabLoadPara[c])) << c;
    }
    EXPECT_FALSE(Blank(w.SlabLoadPerp[1]));
    EXPECT_FALSE(Blank(w.SlabLoadPerp[5]));
    // Kept on purpose: the crest and trough at the L.W.L have no bottom
    // reaction entered, so their cases are blank, without dead load or
    // hydrostatic pressure either.
    EXPECT_TRUE(Blank(w.SlabLoadPerp[2]));
    EXPECT_TRUE(Blank(w.SlabLoadPerp[6]));
    EXPECT_FALSE(Blank(w.SlabLoadPerp[17]));
    EXPECT_FALSE(Blank(w.SlabLoadPara[1]));
    EXPECT_FALSE(Blank(w.SlabLoadPara[21]));
    EXPECT_EQ(CountContaining(lines, "$N3 法線直角方向側壁堤頭側 時"), 0);
}

TEST_F(K2KyoCompletedTest, OmittedHeadSlabLeavesTheParallelSectionBlank) {
    PrepareBreakwater();
    D().Opt.OmitHeadSlabFlg = 1;
    const std::vector<std::string> lines = Run();
    EXPECT_EQ(CountContaining(lines, "法線平行方向断面"), 0);
    EXPECT_EQ(CountContaining(lines, "$M2 底版・フーチング－法線直角方向断面"), 1);
    for (int c = 1; c <= 36; ++c) EXPECT_TRUE(Blank(D().Work.SlabLoadPara[c])) << c;
    EXPECT_FALSE(Blank(D().Work.SlabLoadPerp[1]));
}

// ---- Stops ----

// The acting width of the side-wall loads is zero: the internal water stands
// at the slab's mid-plane (Zb = -12.5 + 0.6 / 2).
TEST_F(K2KyoCompletedTest, ZeroActingWidth) {
    PrepareQuayWall();
    D().Opt.WallWidthSw = 1;
    D().Inp.Level[14] = -12.2;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_asd::WriteK2Kyo(), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("作用幅"), std::string::npos);
    EXPECT_FALSE(dir_.Exists("K2.pdt"));
}

TEST_F(K2KyoCompletedTest, UpliftRangeOfZeroWidth) {
    PrepareBreakwater();
    D().Work.FootAdjB[0] = D().Work.FootAdjA[0];
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_asd::WriteK2Kyo(), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_FALSE(dir_.Exists("K2.pdt"));
}

// ---- The governing earth pressure ----

// Worked by hand. Combinations (upper, lower) and what each rule keeps:
//   rule 1 (largest sum): positive side (10, 20) sum 30 beats (15, 12) 27
//     and (5, -3) 2; negative side (-4, -6) -> 4, 6.
//   rule 2 (each end): 26 = max(10, 15, 5) = 15, 27 = max(20, 12, -3) = 20.
TEST(K2KyoEarth, Competition) {
    struct Case {
        int rule;
        core::LoadPairRec e[4];
        double t26, t27, t30, t31;
        const char* what;
    } cases[] = {
        {1, {{10, 20, ""}, {15, 12, ""}, {5, -3, ""}, {-4, -6, ""}}, 10, 20, 4, 6, "by sum"},
        {2, {{10, 20, ""}, {15, 12, ""}, {5, -3, ""}, {-4, -6, ""}}, 15, 20, 4, 6, "each end"},
        // One millionth either way is no load; -2/-1 goes in as 2/1.
        {1, {{1e-6, -1e-6, ""}, {-2, -1, ""}, {}, {}}, 0, 0, 2, 1, "tiny, negative"},
        {2, {{1e-6, -1e-6, ""}, {-2, -1, ""}, {}, {}}, 0, 0, 2, 1, "tiny, negative"},
        // Kept on purpose: ends of opposite sign compete on the positive
        // side only, the negative end included as it is.
        {1, {{5, -3, ""}, {}, {}, {}}, 5, -3, 0, 0, "opposite signs"},
        {2, {{5, -3, ""}, {}, {}, {}}, 5, 0, 0, 0, "opposite signs"},
        // Ties keep the earlier combination.
        {1, {{10, 20, ""}, {20, 10, ""}, {-1, -3, ""}, {-3, -1, ""}}, 10, 20, 1, 3, "ties"},
    };
    for (const Case& c : cases) {
        D().Work.DesignLoadTbl.fill(0.0);  // as the section starts
        D().Opt.WallLoadCompSw = static_cast<std::int16_t>(c.rule);
        design_asd::StoreGovEarthLoad(c.e);
        const auto& t = D().Work.DesignLoadTbl;
        EXPECT_DOUBLE_EQ(t[26], c.t26) << c.what << " rule " << c.rule;
        EXPECT_DOUBLE_EQ(t[27], c.t27) << c.what << " rule " << c.rule;
        EXPECT_DOUBLE_EQ(t[30], c.t30) << c.what << " rule " << c.rule;
        EXPECT_DOUBLE_EQ(t[31], c.t31) << c.what << " rule " << c.rule;
    }
}

// ---- The governing slab loads ----

class K2KyoSlabGov : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::DesignData& d = D();
        d.Inp.RoomCnt = {0, 2, 2};
        d.Work.SlabCaseCaption[1] = "常時:常時";
        d.Work.SlabCaseCaption[2] = "地震時:地震時";
        // Segment ordinates (start, end) of two cases over footing, two
        // rooms, footing.
        Set(case1_, {{10, 20}, {-5, 8}, {-30, -10}, {0, 0}});
        Set(case2_, {{15, 12}, {-6, -4}, {-20, -25}, {3, -2}});
    }
    static void Set(core::SlabLoadRec& r, std::initializer_list<std::pair<double, double>> ords) {
        r = core::SlabLoadRec{};
        r.BreakSegNo = -10000;
        r.DesigSegNo = -10000;
        int k = 0;
        for (const auto& o : ords) {
            r.Seg[k].XBreak = -10000;
            r.Seg[k].Ord[0] = o.first;
            r.Seg[k].Ord[1] = o.second;
            ++k;
        }
    }
    void Govern(int rule) {
        D().Opt.SlabLoadCompSw = static_cast<std::int16_t>(rule);
        table_ = {};
        design_asd::StoreGovSlabLoad(table_, {{1, &case1_}, {2, &case2_}}, 0);
    }
    struct Expected {
        int slot, seg;
        double o0, o1;
        const char* label;
    };
    void Expect(const std::vector<Expected>& want, int rule) {
        for (int slot = 21; slot <= 24; ++slot) {
            for (int k = 0; k <= 3; ++k) {
                Expected e{slot, k, 0, 0, ""};
                for (const Expected& x : want)
                    if (x.slot == slot && x.seg == k) e = x;
                const core::SlabLoadSegRec& s = table_[slot].Seg[k];
                EXPECT_DOUBLE_EQ(s.Ord[0], e.o0) << "rule " << rule << " slot " << slot << " seg " << k;
                EXPECT_DOUBLE_EQ(s.Ord[1], e.o1) << "rule " << rule << " slot " << slot << " seg " << k;
                EXPECT_EQ(s.CaseLabel, e.label) << "rule " << rule << " slot " << slot << " seg " << k;
            }
        }
    }

    core::SlabLoadRec case1_, case2_;
    core::Arr<core::SlabLoadRec, 36> table_;
};

// Upward parts: case 1 (10,20) (0,8) (0,0) (0,0); case 2 (15,12) (0,0)
// (0,0) (3,0). Downward parts: case 1 (0,0) (-5,0) (-30,-10) (0,0); case 2
// (0,0) (-6,-4) (-20,-25) (0,-2).
TEST_F(K2KyoSlabGov, Rule1LargestSum) {
    // Up: sums 30 vs 27; 8 vs 0; none; 0 vs 3. Down: -5 vs -10; -40 vs -45; 0 vs -2.
    Govern(1);
    Expect({{21, 0, 10, 20, "常時上:常時"},
            {21, 1, 0, 8, "常時上:常時"},
            {21, 3, 3, 0, "地震時上:地震時"},
            {23, 1, -6, -4, "地震時下:地震時"},
            {23, 2, -20, -25, "地震時下:地震時"},
            {23, 3, 0, -2, "地震時下:地震時"}},
           1);
}

TEST_F(K2KyoSlabGov, Rule2EachEndWithFixedCaptions) {
    // Up: (max(10,15), max(20,12)); (0, 8); none; (3, 0).
    // Down: (min(-5,-6), min(0,-4)); (min(-30,-20), min(-10,-25)); (0, -2).
    Govern(2);
    Expect({{21, 0, 15, 20, "上:上側"},
            {21, 1, 0, 8, "上:上側"},
            {21, 3, 3, 0, "上:上側"},
            {23, 1, -6, -4, "下:下側"},
            {23, 2, -30, -25, "下:下側"},
            {23, 3, 0, -2, "下:下側"}},
           2);
}

TEST_F(K2KyoSlabGov, Rule3StatePerEnd) {
    // Up, segment 0: the start governed by case 2 (15 > 10), the end by
    // case 1 (20 > 12): two states, the second in 22. Down, segment 2: the
    // start by case 1 (-30), the end by case 2 (-25): the second in 24.
    Govern(3);
    Expect({{21, 0, 15, 12, "地震時上:地震時"},
            {22, 0, 10, 20, "常時上:常時"},
            {21, 1, 0, 8, "常時上:常時"},
            {21, 3, 3, 0, "地震時上:地震時"},
            {23, 1, -6, -4, "地震時下:地震時"},
            {23, 2, -30, -10, "常時下:常時"},
            {24, 2, -20, -25, "地震時下:地震時"},
            {23, 3, 0, -2, "地震時下:地震時"}},
           3);
}

// Rule 3: a first state that carries nothing at either end (below 0.0001)
// gives way to the second, which goes in 21; 22 stays blank.
TEST_F(K2KyoSlabGov, Rule3SecondStateReplacesAnEmptyFirst) {
    Set(case1_, {{0.00005, 0}, {0, 0}, {0, 0}, {0, 0}});
    Set(case2_, {{0, 0.0002}, {0, 0}, {0, 0}, {0, 0}});
    Govern(3);
    Expect({{21, 0, 0, 0.0002, "地震時上:地震時"}}, 3);
}

// Kept on purpose: the governing loads keep the segment end ordinates
// only; a break point inside a segment is not carried over.
TEST_F(K2KyoSlabGov, BreakPointsAreNotKept) {
    case1_.BreakSegNo = 1;
    case1_.Seg[1].XBreak = 1.5;
    case1_.Seg[1].OrdBreak = 50;
    Govern(1);
    EXPECT_EQ(table_[21].Seg[1].OrdBreak, 0.0);
    EXPECT_DOUBLE_EQ(table_[21].Seg[1].Ord[1], 8.0);
}

}  // namespace
