// Side-wall design-load summary: the governing wave states, the wall
// classes and captions, and the two printed forms. The loads below are the
// design loads the side-wall writers leave for each case; the summary
// values and lines are worked out from them by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "loads/wall_load_summary.h"
#include "wall_fixture.h"

namespace {

using core::LoadPairRec;

void ExpectPair(const LoadPairRec& got, const LoadPairRec& want, const char* what) {
    EXPECT_DOUBLE_EQ(got.Upper, want.Upper) << what;
    EXPECT_DOUBLE_EQ(got.Lower, want.Lower) << what;
    EXPECT_EQ(got.Caption, want.Caption) << what;
}

TEST(GetGovWallLoad, RulesOfTheThreeModes) {
    struct Row {
        const char* why;
        int mode;
        LoadPairRec a, b, c;
        LoadPairRec first, second;
    };
    const Row rows[] = {
        // Mode 1: sums 2, 7, 7 -> B; 7, 7, 2 -> A (the earlier of equal sums).
        {"sum, later equal", 1, {1, 1, "A"}, {3, 4, "B"}, {4, 3, "C"}, {3, 4, ""}, {0, 0, ""}},
        {"sum, earlier equal", 1, {3, 4, "A"}, {4, 3, "B"}, {1, 1, "C"}, {3, 4, ""}, {0, 0, ""}},
        // Mode 2: each end its own largest, captions stay empty.
        {"each end", 2, {1, 1, "A"}, {3, 4, "B"}, {4, 3, "C"}, {4, 4, ""}, {0, 0, ""}},
        // Mode 3: uppers of B and C equal, C has the larger lower -> U = C;
        // A holds the largest lower -> two states, A first.
        {"two states", 3, {1, 3, "A"}, {2, 1, "B"}, {2, 2, "C"}, {1, 3, "A"}, {2, 2, "C"}},
        // Mode 3: uppers within 1e-5 count as equal -> U = B, which also has
        // the largest lower -> B alone.
        {"one state within tolerance", 3, {1 + 4e-6, 1, "A"}, {1, 2, "B"}, {0, 0, "C"},
         {1, 2, "B"}, {0, 0, ""}},
        // Mode 3: the upper governor comes later than the lower one.
        {"lower state first", 3, {2, 5, "A"}, {0, 0, "B"}, {6, 1, "C"}, {2, 5, "A"},
         {6, 1, "C"}},
        // Mode 3, all zero: A alone with its caption.
        {"all zero", 3, {0, 0, "A"}, {0, 0, "B"}, {0, 0, "C"}, {0, 0, "A"}, {0, 0, ""}},
        // Any other mode: A as it is, no caption.
        {"unknown mode", 0, {1, 2, "A"}, {5, 6, "B"}, {7, 8, "C"}, {1, 2, ""}, {0, 0, ""}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        LoadPairRec first{9, 9, "old"}, second{9, 9, "old"};
        loads::GetGovWallLoad(first, second, r.a, r.b, r.c, r.mode);
        ExpectPair(first, r.first, "first");
        ExpectPair(second, r.second, "second");
    }
}

TEST(GetGovWallLoad, ResultMayBeACandidateRecord) {
    LoadPairRec a{1, 3, "A"}, b{2, 1, "B"}, c{2, 2, "C"};
    loads::GetGovWallLoad(c, a, a, b, c, 3);
    ExpectPair(c, {1, 3, "A"}, "first");
    ExpectPair(a, {2, 2, "C"}, "second");
}

TEST(GetWallLoadClass, ByMethodEditionAndWaveHeight) {
    core::ResetState();
    core::InitData();
    auto& d = core::D();
    struct Row {
        int method, h19;
        double hdUlt, hdSvc;
        int expected;
    };
    const Row rows[] = {
        {0, 1, 5.0, 5.0, 1}, {1, 0, 0.0, 0.0, 2},     {1, 1, 5.0, 0.0, 3},
        {1, 1, 0.0, 3.0, 3}, {1, 1, 0.0001, 0.0, 0}, {1, 1, 0.0, 0.0, 0},
    };
    for (const Row& r : rows) {
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(r.method);
        d.Opt.H19Flg = static_cast<std::int16_t>(r.h19);
        d.Inp.WaveHeight[0][1] = r.hdUlt;
        d.Inp.WaveHeight[1][1] = r.hdSvc;
        EXPECT_EQ(loads::GetWallLoadClass(1), r.expected)
            << r.method << " " << r.h19 << " " << r.hdUlt << " " << r.hdSvc;
        EXPECT_EQ(loads::GetWallLoadClass(2), r.method == 0 ? 1 : (r.h19 == 0 ? 2 : 0));
    }
}

TEST(GetWallCaption, HeadAndTrunkNamesOnlyWhenTheSidesAreDesignedApart) {
    core::ResetState();
    core::InitData();
    auto& d = core::D();
    d.Inp.RoomCnt = {0, 1, 1};
    EXPECT_EQ(loads::GetWallCaption(0), "法線直角方向側壁");
    EXPECT_EQ(loads::GetWallCaption(3), "法線直角方向側壁");
    EXPECT_EQ(loads::GetWallCaption(4), "");
    EXPECT_EQ(loads::GetWallCaption(-1), "");
    // A head caisson with a higher design wave on the head side.
    d.Opt.HeadCaissonFlg = 1;
    d.Inp.WaveHeight[0][0] = 6.0;
    d.Inp.WaveHeight[0][3] = 4.0;
    EXPECT_EQ(loads::GetWallCaption(0), "法線直角方向側壁堤頭側");
    EXPECT_EQ(loads::GetWallCaption(3), "法線直角方向側壁堤幹側");
    EXPECT_EQ(loads::GetWallCaption(1), "法線平行方向側壁港外側");
    EXPECT_EQ(loads::GetWallCaption(2), "法線平行方向側壁港内側");
}

class WallSummaryTest : public walltest::ReportFixture {
protected:
    void SetUp() override {
        walltest::ReportFixture::SetUp();
        core::ResetState();
        core::InitData();
        auto& d = core::D();
        d.Pres.LoadDecCnt = 2;
        d.Pres.LoadRoundUnit = 0.01;
        // As the design-load section does before its side-wall blocks.
        for (auto& s : d.Work.WallLoadSum) s = core::WallLoadSumRec{};
        d.Work.DesignLoadTbl.fill(0);
        d.Work.QuakeHeadFlg = 0;
    }
    static core::WallLoadSumRec& Sum(int s) { return core::D().Work.WallLoadSum[s]; }
};

// A breakwater under the H11 limit-state method, rule 3. The sea-side wall 1
// has the wave design loads of the three tide cases (upper, lower):
//   ultimate:        H.W.L (30.00, 52.40), L.W.L (34.50, 48.10), arbitrary not ticked
//     largest upper 34.50 is L.W.L, largest lower 52.40 is H.W.L -> two states,
//     H.W.L first (it comes first), L.W.L second;
//   serviceability:  H.W.L (25.00, 40.00), L.W.L (28.75, 43.60)
//     L.W.L has both largest ends -> one state.
// Breakwaters leave the earth-pressure elements 0, so wall 2 keeps its
// inner pair and gets an earth pair of 0.
TEST_F(WallSummaryTest, BreakwaterStandardForm) {
    auto& d = core::D();
    d.Opt.FacilitySw = 2;
    d.Opt.DesignMethodSw = 1;
    d.Opt.H19Flg = 0;
    d.Opt.WallLoadCompSw = 3;
    const LoadPairRec ult[3] = {{30.0, 52.4, "H.W.L時"}, {34.5, 48.1, "L.W.L時"}, {0, 0, "任意時"}};
    const LoadPairRec svc[3] = {{25.0, 40.0, "H.W.L時"}, {28.75, 43.6, "L.W.L時"}, {0, 0, "任意時"}};
    loads::GetGovWallLoad(Sum(1).Wave1[1], Sum(1).Wave2[1], ult[0], ult[1], ult[2], 3);
    loads::GetGovWallLoad(Sum(2).Wave1[1], Sum(2).Wave2[1], svc[0], svc[1], svc[2], 3);
    for (int w = 0; w <= 3; ++w) {
        Sum(1).Inner[w] = {10.0 + w, 20.0 + w, "完成後内から"};
        Sum(2).Inner[w] = {8.0 + w, 16.0 + w, "完成後内から"};
    }

    loads::WriteWallLoadSum(0);

    const std::vector<std::string> expected = {
        "$M2 側壁－設計荷重のまとめ", "$1  1行.pfm",
        "$0  1行.pfm", "00        終局時",
        "$0  完側荷M1.pfm", "10  法線直角方向側壁",
        "00     10.00", "01     20.00", "20  ()", "02      0.00", "03      0.00",
        "30  ()", "04      0.00", "05      0.00",
        "$0  完側荷M2.pfm", "10  法線平行方向側壁港外側",
        "00     11.00", "01     21.00", "20  (H.W.L時)", "02     30.00", "03     52.40",
        "30  (L.W.L時)", "04     34.50", "05     48.10",
        "$0  完側荷M1.pfm", "10  法線平行方向側壁港内側",
        "00     12.00", "01     22.00", "02      0.00", "03      0.00",
        "$0  1行.pfm", "00        使用時",
        "$0  完側荷M1.pfm", "10  法線直角方向側壁",
        "00      8.00", "01     16.00", "20  ()", "02      0.00", "03      0.00",
        "30  ()", "04      0.00", "05      0.00",
        "$0  完側荷M1.pfm", "10  法線平行方向側壁港外側",
        "00      9.00", "01     17.00", "20  (L.W.L時)", "02     28.75", "03     43.60",
        "30  ()", "04      0.00", "05      0.00",
        "$0  完側荷M1.pfm", "10  法線平行方向側壁港内側",
        "00     10.00", "01     18.00", "02      0.00", "03      0.00",
    };
    EXPECT_EQ(Body(), expected);
    // No seismic load anywhere: no seismic block.
    EXPECT_EQ(d.Work.QuakeHeadFlg, 0);
    ExpectPair(Sum(1).Inner[2], {12.0, 22.0, "完成後内から"}, "wall 2 inner kept");
    ExpectPair(Sum(1).Earth[2], {0, 0, ""}, "wall 2 earth");
}

// A quay wall under the allowable-stress method. The land-side wall 2 has
// the internal-water design load (15.20, 40.60) and its active-earth-pressure
// section left:
//   normal state   inner (20.10, 38.00), earth (5.50, 61.25)
//   seismic state  inner (18.00, 45.00), earth (7.00, 70.50)
// Rule 1 compares sums: 20.10 + 38.00 = 58.10 > 15.20 + 40.60 = 55.80, so
// the earth section's inner pair replaces the wall's; rule 2 takes each end:
// (max(15.20, 20.10), max(40.60, 38.00)) = (20.10, 40.60). In the seismic
// state the wall has no inner load of its own, so both rules give (18, 45).
TEST_F(WallSummaryTest, QuayWallStandardForm) {
    auto& d = core::D();
    d.Opt.FacilitySw = 1;
    d.Opt.DesignMethodSw = 0;
    struct Row {
        int rule;
        LoadPairRec inner;
    } rows[] = {{1, {20.10, 38.00, "完成後内から"}}, {2, {20.10, 40.60, "完成後内から"}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rule);
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K2.pdt", "設計荷重"), 0);
        d.Opt.WallLoadCompSw = static_cast<std::int16_t>(r.rule);
        for (auto& s : d.Work.WallLoadSum) s = core::WallLoadSumRec{};
        for (int w = 0; w <= 3; ++w) Sum(1).Inner[w] = {6.0, 14.5, "完成後内から"};
        Sum(1).Inner[2] = {15.2, 40.6, "完成後内から"};
        auto& tbl = d.Work.DesignLoadTbl;
        tbl[26] = 20.1;
        tbl[27] = 38.0;
        tbl[30] = 5.5;
        tbl[31] = 61.25;
        tbl[34] = 18.0;
        tbl[35] = 45.0;
        tbl[38] = 7.0;
        tbl[39] = 70.5;

        loads::WriteWallLoadSum(0);

        char in0[16], in1[16];
        std::snprintf(in0, sizeof in0, "00  %8.2f", r.inner.Upper);
        std::snprintf(in1, sizeof in1, "01  %8.2f", r.inner.Lower);
        const std::vector<std::string> expected = {
            "$M2 側壁－設計荷重のまとめ", "$1  1行.pfm",
            "$0  完側荷M1.pfm", "10  法線直角方向側壁",
            "00      6.00", "01     14.50", "20  ()", "02      0.00", "03      0.00",
            "30  ()", "04      0.00", "05      0.00",
            "$0  完側荷M1.pfm", "10  法線平行方向側壁港外側",
            "00      6.00", "01     14.50", "20  ()", "02      0.00", "03      0.00",
            "30  ()", "04      0.00", "05      0.00",
            "$0  完側荷M1.pfm", "10  法線平行方向側壁港内側",
            in0, in1, "02      5.50", "03     61.25",
            "$0  1行.pfm", "00        L1地震動",
            "$0  完側荷M1.pfm", "10  法線平行方向側壁港内側",
            "00     18.00", "01     45.00", "02      7.00", "03     70.50",
        };
        EXPECT_EQ(Body(), expected);
        ExpectPair(Sum(1).Inner[2], r.inner, "normal inner completed");
        ExpectPair(Sum(1).Earth[2], {5.5, 61.25, ""}, "normal earth");
        ExpectPair(Sum(3).Inner[2], {18.0, 45.0, ""}, "seismic inner completed");
        ExpectPair(Sum(3).Earth[2], {7.0, 70.5, ""}, "seismic earth");
        EXPECT_EQ(d.Work.QuakeHeadFlg, 1);
        // The serviceability state is not part of this method.
        ExpectPair(Sum(2).Earth[2], {0, 0, ""}, "no serviceability earth");
    }
}

// Seismic blocks of the standard form: the heading goes with the first
// block written, "$1" only before wall 0; wall 3 has none.
TEST_F(WallSummaryTest, SeismicHeadingGoesWithTheFirstBlock) {
    auto& d = core::D();
    d.Opt.DesignMethodSw = 0;
    struct Row {
        const char* why;
        bool wall0, wall1;
        std::vector<std::string> lead;  // the seismic lines up to the first wall line
    };
    const Row rows[] = {
        {"wall 0 first", true, true, {"$1  1行.pfm", "00        L1地震動", "$0  完側荷M1.pfm",
                                      "10  法線直角方向側壁堤頭側"}},
        {"wall 1 first", false, true, {"$0  1行.pfm", "00        L1地震動", "$0  完側荷M1.pfm",
                                       "10  法線平行方向側壁港外側"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K2.pdt", "設計荷重"), 0);
        for (auto& s : d.Work.WallLoadSum) s = core::WallLoadSumRec{};
        Sum(3).Inner[0] = {r.wall0 ? 2.5 : 0.0, r.wall0 ? 7.25 : 0.0, "地震動"};
        Sum(3).Inner[1] = {r.wall1 ? 3.0 : 0.0, r.wall1 ? 8.0 : 0.0, "地震動"};
        Sum(3).Inner[3] = {9.0, 9.0, "地震動"};
        loads::WriteWallLoadSum(1);
        // The summary opens with its own "$1  1行.pfm"; find the seismic heading.
        const auto body = Body();
        size_t at = 0;
        for (size_t i = 0; i < body.size(); ++i) {
            if (body[i] == "00        L1地震動") {
                at = i - 1;
                break;
            }
        }
        ASSERT_GT(at, 0u);
        EXPECT_EQ(std::vector<std::string>(body.begin() + at, body.begin() + at + 4), r.lead);
        EXPECT_EQ(body.back(), "03      0.00");
        EXPECT_EQ(d.Work.QuakeHeadFlg, 1);
        int headings = 0;
        for (const auto& l : body) headings += l == "00        L1地震動" ? 1 : 0;
        EXPECT_EQ(headings, 1);
        int trunkBlocks = 0;  // wall 3 appears in the normal state only
        for (const auto& l : body) trunkBlocks += l == "10  法線直角方向側壁堤幹側" ? 1 : 0;
        EXPECT_EQ(trunkBlocks, 1);
    }
}

// The H19 form of a breakwater head caisson (walls 0, 3, 1, 2):
//   wall 1 ultimate: trough inner (5.00, 12.50), waves H.W.L (30.00, 52.40)
//     and L.W.L (34.50, 48.10) -> two outer states;
//   wall 2 seismic inner (3.00, 9.50) -> the extra block "内側(レベル1,2地震動)";
//   wall 0 serviceability: no trough load, calm state (4.00, 8.00) -> the
//     inner lines show the calm state, followed by its own block.
TEST_F(WallSummaryTest, H19Form) {
    auto& d = core::D();
    d.Opt.DesignMethodSw = 1;
    d.Opt.H19Flg = 1;
    Sum(1).Inner[1] = {5.0, 12.5, "波の谷"};
    Sum(1).Wave1[1] = {30.0, 52.4, "H.W.L時"};
    Sum(1).Wave2[1] = {34.5, 48.1, "L.W.L時"};
    Sum(3).Inner[2] = {3.0, 9.5, "地震時動水圧"};
    Sum(2).InnerAlt[0] = {4.0, 8.0, "静穏時"};
    Sum(2).InnerAlt[3] = {4.0, 8.0, "静穏時"};
    const core::WallLoadSumRec before2 = Sum(2);
    d.Work.QuakeHeadFlg = 7;

    loads::WriteWallLoadSum2007(1);

    const std::string U = "(KN/m$U$Z)";
    auto up = [&](const char* id, const char* v) { return std::string(id) + "  上 = " + v + U; };
    auto lo = [&](const char* id, const char* v) { return std::string(id) + "  下 = " + v + U; };
    const char* z = "    0.00";
    std::vector<std::string> expected = {
        "$M2 側壁－設計荷重のまとめ", "$1  1行.pfm", "$0  1行.pfm", "00    終局時",
        // wall 0
        "$0  1行.pfm", "00     法線直角方向側壁堤頭側", "$0  完側荷2007.pfm", "10  内側",
        up("00", z), lo("01", z), "20  外側", up("04", z), lo("05", z),
        // wall 3
        "$0  1行.pfm", "00     法線直角方向側壁堤幹側", "$0  完側荷2007.pfm", "10  内側",
        up("00", z), lo("01", z), "20  外側", up("04", z), lo("05", z),
        // wall 1
        "$0  1行.pfm", "00     法線平行方向側壁港外側", "$0  完側荷2007.pfm", "10  内側",
        up("00", "    5.00"), lo("01", "   12.50"), "20  外側その１(H.W.L時)",
        up("04", "   30.00"), lo("05", "   52.40"), "30  外側その２(L.W.L時)",
        up("06", "   34.50"), lo("07", "   48.10"),
        // wall 2
        "$0  1行.pfm", "00     法線平行方向側壁港内側", "$0  完側荷2007.pfm", "10  内側",
        up("00", z), lo("01", z), "20  外側", up("04", z), lo("05", z),
        "$0  完側荷2007.pfm", "10  内側(レベル1,2地震動)", up("00", "    3.00"),
        lo("01", "    9.50"),
        "$0  2行.pfm", "01    使用時",
        // wall 0: calm state in place of the missing trough load, then its block
        "$0  1行.pfm", "00     法線直角方向側壁堤頭側", "$0  完側荷2007.pfm", "10  内側",
        up("00", "    4.00"), lo("01", "    8.00"), "20  外側", up("04", z), lo("05", z),
        "$0  完側荷2007.pfm", "10  内側(永続状態－静穏時)", up("00", "    4.00"),
        lo("01", "    8.00"),
        // wall 3
        "$0  1行.pfm", "00     法線直角方向側壁堤幹側", "$0  完側荷2007.pfm", "10  内側",
        up("00", "    4.00"), lo("01", "    8.00"), "20  外側", up("04", z), lo("05", z),
        "$0  完側荷2007.pfm", "10  内側(永続状態－静穏時)", up("00", "    4.00"),
        lo("01", "    8.00"),
        // walls 1 and 2
        "$0  1行.pfm", "00     法線平行方向側壁港外側", "$0  完側荷2007.pfm", "10  内側",
        up("00", z), lo("01", z), "20  外側", up("04", z), lo("05", z),
        "$0  1行.pfm", "00     法線平行方向側壁港内側", "$0  完側荷2007.pfm", "10  内側",
        up("00", z), lo("01", z), "20  外側", up("04", z), lo("05", z),
    };
    EXPECT_EQ(Body(), expected);
    // This form changes nothing.
    ExpectPair(Sum(2).Inner[0], before2.Inner[0], "svc inner");
    ExpectPair(Sum(2).Earth[2], before2.Earth[2], "svc earth");
    EXPECT_EQ(d.Work.QuakeHeadFlg, 7);
}

// Without a head caisson the H19 form has no wall 3 and wall 0 carries no
// head name.
TEST_F(WallSummaryTest, H19FormWithoutHeadCaisson) {
    core::D().Opt.DesignMethodSw = 1;
    loads::WriteWallLoadSum2007(0);
    int wallLines = 0;
    for (const auto& l : Body()) {
        EXPECT_EQ(l.find("堤幹側"), std::string::npos) << l;
        EXPECT_EQ(l.find("堤頭側"), std::string::npos) << l;
        if (l.rfind("00     法線", 0) == 0) ++wallLines;
    }
    EXPECT_EQ(wallLines, 6);  // walls 0, 1, 2 in both states
}

}  // namespace
