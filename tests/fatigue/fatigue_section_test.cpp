// The fatigue section body over a breakwater head caisson: the screening at
// the largest wave, the check rank by rank, and the two judgements.
//
// The expected driver lines below were written from the description of the
// section before the body was built; the lines of the called writers lie
// between them, so each list is checked as a subsequence of the body, and
// the "$M" headings (written by the body alone) as the whole list.
#include "fatigue/fatigue_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fatigue_section_fixture.h"
#include "loads/slab_design_load.h"
#include "platform/platform.h"

namespace {

using fatiguetest::FatigueSectionTest;
using Lines = std::vector<std::string>;

const std::string kWallStd = "法線平行方向側壁港外側";

// The first line of `want` that is not found, in order, in `body`; "" when
// all are.
std::string MissingInOrder(const Lines& body, const Lines& want) {
    size_t i = 0;
    for (const std::string& w : want) {
        while (i < body.size() && body[i] != w) ++i;
        if (i == body.size()) return w;
        ++i;
    }
    return "";
}

Lines Headings(const Lines& body) {
    Lines out;
    for (const std::string& l : body)
        if (l.rfind("$M", 0) == 0) out.push_back(l);
    return out;
}

void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

// The screening lines of the standard direction with the fatigue inputs:
// tide 1.20 m, HD 5.00 m, rooms Ａ and Ｂ, both footings (FootShearSecSw 2).
Lines ScreeningLines() {
    Lines l = {"$1  Hirou00.pfm",
               "00   波力を受ける部材(" + kWallStd + "、底版、フーチング)について検討する",
               "$0  Hirou02.pfm", "10      1.20", "11      5.00", "$M1 " + kWallStd,
               "$0  2行.pfm", "01     設計荷重の計算", "$0  1行.pfm", "00     i) 波の山作用時",
               "$1  2行.pfm", "01     ii) 波の谷作用時", "$1  2行.pfm", "01     iii) 静穏時",
               "$1  1行.pfm", "$M1 底版、フーチング", "$1  2行.pfm", "01    設計荷重の計算",
               "$0  2行.pfm", "00     i) 波の山作用時", "$1  3行.pfm", "01     ii) 波の谷作用時",
               "$1  3行.pfm", "01     iii) 静穏時", "$1  3行.pfm", "02  底版Ａ室", "$1  3行.pfm",
               "02  底版Ｂ室", "$M1 フーチング", "$1  1行.pfm", "$1  2行.pfm", "01   断面力の計算",
               "$0  Mﾌ1.pfm", "$0  Mﾌ5.pfm"};
    for (const char* name : {" 港外側フーチング", " 港内側フーチング"}) {
        Append(l, {"$0  3行.pfm", std::string("01  ") + name, "02    波の山", "$0  2行.pfm",
                   "01    波の谷", "$0  2行.pfm", "01    静穏時"});
    }
    Append(l, {"$1  3行.pfm", "01   断面力のまとめ", "$1  4行.pfm", "02   せん断力に対する疲労寿命",
               "03    港外側フーチング上側", "$1  4行.pfm", "03    港外側フーチング下側",
               "$1  4行.pfm", "03    港内側フーチング上側", "$1  4行.pfm",
               "03    港内側フーチング下側"});
    return l;
}

const std::string kConclusion =
    "01  すべての部材で2×10$U6$Zを上回り、疲労限界状態に対する検討は不要である。";

TEST_F(FatigueSectionTest, NoMemberNeedsTheCheck) {
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    const Lines body = Body();
    Lines want = ScreeningLines();
    Append(want, {"$1  2行.pfm", kConclusion});
    EXPECT_EQ(MissingInOrder(body, want), "");
    EXPECT_EQ(body.back(), kConclusion);
    EXPECT_EQ(Headings(body),
              (Lines{"$M1 " + kWallStd, "$M1 底版、フーチング", "$M1 フーチング"}));
    for (int m = 0; m <= 11; ++m) {
        EXPECT_EQ(Main(m, 0), 0) << m;
        EXPECT_EQ(Sub(m, 0), 2) << m;
        EXPECT_EQ(Main(m, 1), 2) << m;
        EXPECT_EQ(Sub(m, 1), 2) << m;
    }
    EXPECT_TRUE(BodyIsClean());
}

// The three-rank fixture: bars of 6 cm2 and rank 1 loads three times the
// project's; ranks 2, 3, 4 with 100, 200, 300 thousand cycles at 0.6, 0.3
// and 0.1 of the wave (HD 3.0, 1.5, 0.5 m).
class ThreeRankTest : public FatigueSectionTest {
protected:
    void SetUp() override {
        FatigueSectionTest::SetUp();
        for (auto& a : core::D().Res.BarAs)
            for (auto& b : a)
                for (auto& c : b)
                    for (auto& e : c) e = 6.0;
        SetWaves(3.0);
        CopyRank(2, 100, 0.6);
        CopyRank(3, 200, 0.3);
        CopyRank(4, 300, 0.1);
    }
};

Lines RankCheckLines() {
    Lines l = {"$M1 各波高ランクの検討", "$1  3行.pfm", "01  疲労限界各波高ランクでの検討",
               "02    最大波高で2×10$U6$Z以下になった、"};
    for (std::string name : {kWallStd, std::string("底版Ａ室"), std::string("底版Ｂ室"),
                             std::string("港外側フーチング"), std::string("港内側フーチング")})
        Append(l, {"$0  1行.pfm", "00    " + name});
    Append(l, {"$0  1行.pfm", "00    について等価繰り返し回数を用いて検討を行う。"});
    const char* hd[5] = {"", "", "  3.000", "  1.500", "  0.500"};
    // The side wall: its concrete passes at rank 3, its bars at rank 4.
    l.push_back("$M2 側壁");
    for (int r = 2; r <= 4; ++r) {
        l.push_back("$1  3行.pfm");
        if (r == 2) l.push_back("00   " + kWallStd);
        Append(l, {std::string("01    波高ランク  ") + hd[r] + "m", "02      i) 波の山作用時",
                   "$1  3行.pfm", "02     ii) 波の谷作用時", "$1  1行.pfm"});
    }
    Append(l, {"$M3 等価繰り返し回数コンクリート", "$M3 等価繰り返し回数鉄筋"});
    l.push_back("$M2 底版、フーチング荷重");
    for (int r = 2; r <= 4; ++r) {
        l.push_back("$1  4行.pfm");
        if (r == 2) Append(l, {"00   底版、フーチング", "01    各波高ランクの荷重計算を行う"});
        Append(l, {std::string("02    波高ランク  ") + hd[r] + "m", "03     i) 波の山作用時",
                   "$1  3行.pfm", "02     ii) 波の谷作用時"});
    }
    auto rank = [&](int r, const char* first) {
        l.push_back("$1  2行.pfm");
        if (r == 2) l.push_back(first);
        l.push_back(std::string("01    波高ランク  ") + hd[r] + "mの検討");
    };
    // Room Ａ: concrete passes at 3, bars at 4; room Ｂ: its bars pass at
    // 3, but its concrete, not flagged, never passes: every rank.
    l.push_back("$M2 底版Ａ室の検討");
    for (int r = 2; r <= 4; ++r) rank(r, "00   底版");
    Append(l, {"$M3 等価繰り返し回数コンクリート", "$M3 等価繰り返し回数鉄筋", "$M2 底版Ｂ室の検討"});
    for (int r = 2; r <= 4; ++r) rank(r, "00   底版");
    l.push_back("$M3 等価繰り返し回数鉄筋");
    // The footings never pass: every rank.
    for (const char* h : {"$M2 港外側フーチングの検討", "$M2 港内側フーチングの検討"}) {
        l.push_back(h);
        for (int r = 2; r <= 4; ++r) {
            rank(r, "00   フーチング");
            Append(l, {"$1  2行.pfm", "01   断面力の計算", "$0  Mﾌ1.pfm", "$0  Mﾌ5.pfm",
                       "$0  3行.pfm", "01    波の山", "02      モーメント、せん断力",
                       "$0  3行.pfm", "01    波の谷", "02      モーメント、せん断力",
                       "$1  3行.pfm", "01   断面力のまとめ"});
        }
        l.push_back("$M3 等価繰り返し回数鉄筋");
    }
    return l;
}

TEST_F(ThreeRankTest, WallRoomsAndFootingsRankByRank) {
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    const Lines body = Body();
    Lines want = ScreeningLines();
    Append(want, RankCheckLines());
    EXPECT_EQ(MissingInOrder(body, want), "");
    Lines heads = {"$M1 " + kWallStd, "$M1 底版、フーチング", "$M1 フーチング"};
    for (const std::string& l : RankCheckLines())
        if (l.rfind("$M", 0) == 0) heads.push_back(l);
    EXPECT_EQ(Headings(body), heads);
    // Rank 4 for both rooms and both footings, and no conclusion.
    EXPECT_EQ(Count(body, "01    波高ランク    0.500mの検討"), 4);
    EXPECT_FALSE(Has(body, kConclusion));

    const auto& rk = core::D().Res.FatRank;
    struct Row {
        int m, main, concCnt, concRows, barCnt, barRows;
    };
    const Row rows[] = {{11, 1, 2, 3, 3, 4}, {1, 1, 2, 3, 3, 4}, {2, 1, 0, 0, 2, 3},
                        {0, 1, 0, 0, 4, 0},  {3, 1, 0, 0, 4, 0}, {4, 0, 0, 0, 0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(Main(r.m, 0), r.main) << r.m;
        EXPECT_EQ(rk[r.m].Conc.Cnt, r.concCnt) << r.m;
        EXPECT_EQ(rk[r.m].Conc.Rows, r.concRows) << r.m;
        EXPECT_EQ(rk[r.m].Bar.Cnt, r.barCnt) << r.m;
        EXPECT_EQ(rk[r.m].Bar.Rows, r.barRows) << r.m;
        EXPECT_EQ(rk[r.m].Shear.Cnt, 0) << r.m;
        const bool ok = rk[r.m].Conc.Ratio <= 1.0 && rk[r.m].Bar.Ratio <= 1.0;
        EXPECT_EQ(Sub(r.m, 0), r.main == 0 ? 2 : ok ? 0 : 1) << r.m;
    }
    EXPECT_TRUE(BodyIsClean());
}

TEST_F(ThreeRankTest, TwoCalculationsInARowAgree) {
    const int figCnt = core::D().Pres.FigCnt;
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    const Lines first = Body();
    const auto res = core::D().Res;
    Reopen();
    core::D().Pres.FigCnt = static_cast<std::int16_t>(figCnt);  // as each calculation begins
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    EXPECT_EQ(Body(), first);
    EXPECT_EQ(core::D().Res.FatRank, res.FatRank);
    EXPECT_EQ(core::D().Res.FatJudgeMain, res.FatJudgeMain);
    EXPECT_EQ(core::D().Res.FatJudgeSub, res.FatJudgeSub);
}

TEST_F(ThreeRankTest, NoLaterRankMeansNoRankSection) {
    for (int r = 2; r <= 15; ++r) core::D().Inp.FatInput[0].Cycles[r] = 0;
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    const Lines body = Body();
    EXPECT_FALSE(Has(body, "$M1 各波高ランクの検討"));
    EXPECT_FALSE(Has(body, kConclusion));
    for (int m : {0, 1, 2, 3, 11}) {
        EXPECT_EQ(Main(m, 0), 1) << m;
        EXPECT_EQ(Sub(m, 0), 2) << m;
    }
}

// A deleted rank 2 (no cycles): the lines reserved for rank 2 are not
// written, and the ranks begin at 3.
TEST_F(ThreeRankTest, DeletedRankTwoIsSkipped) {
    core::D().Inp.FatInput[0].Cycles[2] = 0;
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    const Lines body = Body();
    EXPECT_FALSE(Has(body, "00   " + kWallStd));
    EXPECT_FALSE(Has(body, "00   底版、フーチング"));
    EXPECT_FALSE(Has(body, "00   底版"));
    EXPECT_FALSE(Has(body, "01    波高ランク    3.000mの検討"));
    EXPECT_TRUE(Has(body, "01    波高ランク    1.500mの検討"));
    const auto& rk = core::D().Res.FatRank;
    EXPECT_EQ(rk[11].Bar.Life[2], 0);
    EXPECT_GE(rk[0].Bar.Cnt, 3);
}

TEST_F(FatigueSectionTest, HeadDirectionWithoutSlabChecksTheWallOnly) {
    ASSERT_EQ(fatigue::WriteFatigueBody(1), 0);
    const Lines body = Body();
    const std::string wall = "法線直角方向側壁堤頭側";
    EXPECT_EQ(body[1], "00   波力を受ける部材(" + wall + "、底版)について検討する");
    EXPECT_EQ(Headings(body), (Lines{"$M1 " + wall}));
    for (int m = 0; m <= 10; ++m) {
        EXPECT_EQ(Main(m, 1), 0) << m;
        EXPECT_EQ(Sub(m, 1), 2) << m;
    }
}

// The head direction has no footing record of its own: with the head slab
// designed, the rooms are checked and no footing.
TEST_F(FatigueSectionTest, HeadDirectionHasNoFooting) {
    core::D().Opt.OmitHeadSlabFlg = 0;
    ASSERT_EQ(fatigue::WriteFatigueBody(1), 0);
    const Lines heads = Headings(Body());
    EXPECT_EQ(heads, (Lines{"$M1 法線直角方向側壁堤頭側", "$M1 底版"}));
    EXPECT_FALSE(Has(Body(), "01   断面力の計算"));
}

TEST_F(FatigueSectionTest, StandardCallClearsAnEarlierHeadVerdict) {
    auto& r = core::D().Res;
    for (int m = 0; m <= 11; ++m) {
        r.FatJudgeMain[m][1] = core::VarNum(1);
        r.FatJudgeSub[m][1] = core::VarNum(1);
    }
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    for (int m = 0; m <= 11; ++m) {
        EXPECT_EQ(Main(m, 1), 2) << m;
        EXPECT_EQ(Sub(m, 1), 2) << m;
    }
}

// Footing Kind 2 with an inner width: the inner footing's forces and
// stresses are written, but it is not screened and has no shear pages.
TEST_F(ThreeRankTest, InnerFootingOfKindTwoIsNotScreened) {
    core::D().Inp.Footing[0].Kind = 2;
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    const Lines body = Body();
    EXPECT_TRUE(Has(body, "01   港内側フーチング"));
    EXPECT_TRUE(Has(body, "03    港外側フーチング下側"));
    EXPECT_FALSE(Has(body, "03    港内側フーチング上側"));
    EXPECT_FALSE(Has(body, "$M2 港内側フーチングの検討"));
    EXPECT_EQ(Main(3, 0), 0);
    EXPECT_EQ(Sub(3, 0), 2);
    EXPECT_EQ(Main(0, 0), 1);
}

// Serviceability design loads: the wall from the design-load summary, the
// slab from cases 9, 13 and 17. Seeded with the very loads the fatigue
// inputs give, the grid is the same, the trough and calm loads included
// (both negated), and the flagged members end "OUT" / "---".
TEST_F(ThreeRankTest, ServiceabilityLoadsGiveTheSameGridAndNoRankCheck) {
    core::DesignData& d = core::D();
    for (int r = 2; r <= 15; ++r) d.Inp.FatInput[0].Cycles[r] = 0;  // the grid of rank 1 stays
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    const auto gridFat = d.Res.FatMomGrid;
    const auto main = d.Res.FatJudgeMain;
    core::WallLoadSumRec& sum = d.Work.WallLoadSum[2];
    const auto& G = gridFat;
    sum.Wave1[1] = {G[1][2][1][11], G[1][1][1][11], "crest"};
    sum.Inner[1] = {-G[2][2][2][11], -G[2][1][2][11], "trough"};
    sum.InnerAlt[1] = {-G[2][2][3][11], -G[2][1][3][11], "calm"};
    const int cases[4] = {0, 9, 13, 17};
    const int fat[4] = {0, 1, -1, 0};
    for (int s = 1; s <= 3; ++s) {
        ASSERT_EQ(loads::SetSectionLoadH(fat[s], 0), 0);
        d.Work.SlabLoadPerp[cases[s]] = d.Work.SlabLdDesign;
    }
    d.Opt.FatLoadSw = 1;
    Reopen();
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    const Lines body = Body();
    for (int s = 1; s <= 3; ++s)
        for (int dd = 1; dd <= 2; ++dd)
            for (int e = 1; e <= 2; ++e)
                for (int m : {0, 1, 2, 3, 11})
                    EXPECT_DOUBLE_EQ(d.Res.FatMomGrid[dd][e][s][m], gridFat[dd][e][s][m])
                        << dd << e << s << m;
    EXPECT_LT(d.Res.FatMomGrid[2][1][2][11], 0);
    EXPECT_TRUE(Has(body, "$0  Hirou01.pfm"));
    EXPECT_TRUE(Has(body, "01  底版Ａ室"));
    EXPECT_FALSE(Has(body, "$M1 各波高ランクの検討"));
    EXPECT_EQ(d.Res.FatJudgeMain, main);
    for (int m : {0, 1, 2, 3, 11}) EXPECT_EQ(Sub(m, 0), 2) << m;
}

TEST_F(FatigueSectionTest, UpliftWithoutRangeStops) {
    core::WorkData& w = core::D().Work;
    w.FootAdjB[0] = w.FootAdjA[0];
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(fatigue::WriteFatigueBody(0), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_FALSE(Has(Body(), kConclusion));
    for (int m = 0; m <= 11; ++m) EXPECT_EQ(Main(m, 0), 2) << m;
}

TEST_F(FatigueSectionTest, PlateWithoutTableStops) {
    core::D().Tbl.PlateCoef = {};
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(fatigue::WriteFatigueBody(0), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
}

// The outer footing with 80 cm2 bars: at six times the wave only its shear
// is flagged. Every rank is calculated (the bending classes never pass),
// the stress and life pages of bending are not written, and the shear side
// that governed gets its lines and its equivalent-cycle page.
TEST_F(FatigueSectionTest, FootingFlaggedForShearOnly) {
    auto& r = core::D().Res;
    for (int p = 1; p <= 2; ++p)
        for (int f = 1; f <= 2; ++f) r.BarAs[p][f][0][0] = 80;
    SetWaves(6.0);
    CopyRank(2, 100, 0.5);
    CopyRank(3, 100, 0.05);
    ASSERT_EQ(fatigue::WriteFatigueBody(0), 0);
    const Lines body = Body();
    const core::FatRankRec& rk = r.FatRank[0];
    ASSERT_EQ(rk.Conc.Cnt, 0);
    ASSERT_EQ(rk.Bar.Cnt, 0);
    ASSERT_GT(rk.Shear.Cnt, 0);
    EXPECT_EQ(Main(0, 0), 1);
    size_t from = 0;
    while (from < body.size() && body[from] != "$M2 港外側フーチングの検討") ++from;
    ASSERT_LT(from, body.size());
    const Lines part(body.begin() + static_cast<long>(from), body.end());
    EXPECT_EQ(Count(part, "$0  Hirou05-1.pfm"), 0);
    EXPECT_EQ(Count(part, "01    波高ランク    2.500mの検討"), 1);
    EXPECT_EQ(Count(part, "01    波高ランク    0.250mの検討"), 1);
    const bool upper = rk.Shear.Pos == 1;
    const Lines side = upper ? Lines{"$1  4行.pfm", "02   せん断力に対する疲労寿命",
                                     "03    港外側フーチング上側"}
                             : Lines{"$1  3行.pfm", "02    港外側フーチング下側"};
    Lines want = {"$M2 港外側フーチングの検討"};
    for (int k = 0; k < 2; ++k) Append(want, side);
    Append(want, {"$M3 等価繰り返し回数せん断"});
    EXPECT_EQ(MissingInOrder(part, want), "");
    EXPECT_FALSE(Has(part, "$M3 等価繰り返し回数鉄筋"));
    EXPECT_EQ(Sub(0, 0), rk.Shear.Ratio <= 1.0 ? 0 : 1);
    EXPECT_TRUE(BodyIsClean());
}

}  // namespace
