// The side-wall blocks of the H19 limit-state member forces
// (WriteMemberForce2007) and their summary over seven grids
// (WriteMomentSum2007): what each load state writes and stores, the notes of
// the wave crest by plate method, the returned template flag, one trough
// block worked by hand, and the choices of the summary on seeded grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments/member_force_2007.h"
#include "moments/wall_moment_sum.h"
#include "drivers_fixture.h"
#include "moments_fixture.h"
#include "support/cp932_lines.h"

namespace {

using core::D;
using core::MomentGridRec;
using moments::WriteMemberForce2007;

bool Has(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

int CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(prefix, 0) == 0;
    }));
}

// The lines between the first heading and the first plate head.
std::vector<std::string> Preamble(const std::vector<std::string>& body) {
    std::vector<std::string> out;
    for (const std::string& l : body) {
        if (l.rfind("$0  M帳票", 0) == 0) break;
        out.push_back(l);
    }
    return out;
}

// The drivers' caisson under the limit-state method, H19 edition, as a
// breakwater; walls 6.75 m high, 4.5 m across and 3.0 m along the face line.
class MemberForce2007Test : public testsupport::DriversTest {
protected:
    void SetUp() override {
        DriversTest::SetUp();
        core::DesignData& d = D();
        d.Opt.DesignMethodSw = 1;
        d.Opt.H19Flg = 1;
        d.Opt.FacilitySw = 2;
        d.Work.DesignLoadAux[1] = "H.W.L時";
        d.Work.DesignLoadAux[2] = "L.W.L時";
    }
    std::vector<std::string> Csv() const {
        return testsupport::ReadCp932Lines(dir_, "Chk_Mo_So.csv");
    }
};

TEST_F(MemberForce2007Test, FloatingWithoutDraughtWritesAndStoresNothing) {
    core::DesignData& d = D();
    d.Inp.Level[15] = 0.00005;
    d.Work.WallLoadSum[1].Floating = {0.0, 20.0, "浮遊時"};
    EXPECT_EQ(WriteMemberForce2007(1, 0, d.Pres.WallName[0], 0, 0), 0);
    EXPECT_EQ(WriteMemberForce2007(1, 0, d.Pres.WallName[0], 0, 1), 1);
    EXPECT_TRUE(Body().empty());
    EXPECT_TRUE(testsupport::EmptyGrid(d.Work.MomWallHead[0][0][0]));
    EXPECT_TRUE(testsupport::EmptyGrid(d.Work.MomWallHead[3][1][0]));
}

TEST_F(MemberForce2007Test, FloatingStoresBothWallsOfThePair) {
    core::DesignData& d = D();
    d.Work.WallLoadSum[2].Floating = {0.0, 20.0, "浮遊時"};
    EXPECT_EQ(WriteMemberForce2007(2, 1, d.Pres.WallName[4], 0, 0), 1);
    const std::vector<std::string> body = Body();
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body[0], "$M3 浮遊時－法線平行方向側壁");
    EXPECT_EQ(body[1], "$0  1行.pfm");
    const MomentGridRec& g = d.Work.MomWallTrunk[1][0][0];
    EXPECT_FALSE(testsupport::EmptyGrid(g));
    for (const MomentGridRec* other : {&d.Work.MomWallTrunk[1][1][0], &d.Work.MomWallTrunk[2][0][0],
                                       &d.Work.MomWallTrunk[2][1][0]}) {
        EXPECT_EQ(*other, g);
    }
    EXPECT_TRUE(testsupport::EmptyGrid(d.Work.MomWallHead[1][0][0]));
    EXPECT_EQ(g.Cell[1][1].LabelMY, "浮:浮遊時");
    EXPECT_TRUE(Has(Csv(), "\"使-前-浮\""));
}

// Wall 1, 5.0 m high and 4.0 m wide (LX 5.0, LY 4.0, side ratio 1.25), under
// a trough load of 10 kN/m2 on both parallel walls, taken negative (from
// inside): L = 4.0, pl² = 4.0 × 4.0 × (-10) = -160. Table kind 1, ratio
// 1.25, uniform load of the committed Khyo.new (lines 61 to 66):
//   MX Ⅰ point 1  -0.0567 × -160 =   9.072  ->   9.07
//   MX Ⅰ point 4   0.0139 × -160 =  -2.224  ->  -2.22
//   MY Ⅰ point 7   0.0438 × -160 =  -7.008  ->  -7.01
//   MY Ⅲ point 6  -0.0842 × -160 =  13.472  ->  13.47
//   MY Ⅱ point 2   0.0039 × -160 =  -0.624  ->  -0.62
TEST_F(MemberForce2007Test, SymmetricTroughIsOneBlockWorkedByHand) {
    core::DesignData& d = D();
    d.Inp.Level[4] = 5.0;
    d.Inp.Dims[21] = d.Inp.Dims[23] = 4.0;
    for (int w : {1, 2}) d.Work.WallLoadSum[1].Inner[w] = {10.0, 10.0, "波の谷"};
    EXPECT_EQ(WriteMemberForce2007(1, 2, d.Pres.WallName[2], 1, 1), 1);
    EXPECT_EQ(CountPrefix(Body(), "$M3 "), 1);
    EXPECT_EQ(Body()[0], "$M3 波浪に関する変動状態(波の谷)－法線平行方向側壁");
    // The call for the other wall of the pair writes nothing.
    const std::size_t written = Body().size();
    EXPECT_EQ(WriteMemberForce2007(1, 1, d.Pres.WallName[1], 1, 1), 1);
    EXPECT_EQ(Body().size(), written);

    for (int w : {1, 2}) {
        for (int e : {0, 1}) {
            const MomentGridRec& g = d.Work.MomWallHead[w][e][1];
            EXPECT_DOUBLE_EQ(g.Cell[1][1].MX, 9.07);
            EXPECT_DOUBLE_EQ(g.Cell[4][1].MX, -2.22);
            EXPECT_DOUBLE_EQ(g.Cell[7][1].MY, -7.01);
            EXPECT_DOUBLE_EQ(g.Cell[6][3].MY, 13.47);
            EXPECT_DOUBLE_EQ(g.Cell[2][2].MY, -0.62);
            // The corner rows start from the computed rows Ⅰ and Ⅲ.
            EXPECT_DOUBLE_EQ(g.Cell[7][4].MY, -7.01);
            EXPECT_DOUBLE_EQ(g.Cell[6][5].MY, 13.47);
            EXPECT_EQ(g.Cell[6][3].LabelMY, "谷:波の谷－内から");
        }
    }
    EXPECT_TRUE(Has(Csv(), "\"許or終-側谷\""));
}

TEST_F(MemberForce2007Test, UnsymmetricTroughWritesOneBlockPerWallUnderItsCaption) {
    core::DesignData& d = D();
    d.Opt.HeadCaissonFlg = 1;
    d.Inp.WaveHeight[0][0] = 5.0;  // the head side differs: walls 0 and 3 apart
    d.Inp.WaveHeight[0][3] = 3.0;
    d.Work.WallLoadSum[1].Inner[0] = {10.0, 40.0, "波の谷"};
    d.Work.WallLoadSum[1].Inner[3] = {10.0, 30.0, "波の谷"};
    EXPECT_EQ(WriteMemberForce2007(1, 0, "x", 1, 0), 1);
    EXPECT_EQ(WriteMemberForce2007(1, 3, "x", 1, 1), 1);
    const std::vector<std::string> body = Body();
    EXPECT_TRUE(Has(body, "$M3 波浪に関する変動状態(波の谷)－法線直角方向側壁堤頭側"));
    EXPECT_TRUE(Has(body, "$M3 波浪に関する変動状態(波の谷)－法線直角方向側壁堤幹側"));
    EXPECT_NE(d.Work.MomWallHead[0][0][1], d.Work.MomWallHead[3][0][1]);
    EXPECT_FALSE(testsupport::EmptyGrid(d.Work.MomWallHead[3][1][1]));
}

struct CrestCase {
    int fourEdgeSw;
    bool secondPart;
    std::vector<std::string> preamble;  // heading to the first plate head
};

// The notes of the wave crest by plate method, read from the section's
// table of notes: その１ under "$0" with ids from 00, S1 empty without その２.
TEST_F(MemberForce2007Test, CrestNotesByPlateMethod) {
    const std::string H = "$M3 波浪に関する変動状態(波の山)－法線平行方向側壁港外側";
    const std::string S1 = "00       その１(H.W.L時)";
    const std::vector<CrestCase> cases = {
        {1, false, {H, "$0  1行.pfm", "$0  2行.pfm", "00  ", "01        三辺固定一辺自由版として計算する",
                    "$0  1行.pfm", "00  "}},
        {1, true, {H, "$0  1行.pfm", "$0  2行.pfm", S1, "01        三辺固定一辺自由版として計算する",
                   "$0  1行.pfm", "00  "}},
        {2, false, {H, "$0  1行.pfm", "$0  4行.pfm", "00  ",
                    "01        三辺固定一辺自由版及び四辺固定版の両方で計算し､各格子点の",
                    "02        曲げモーメントのうち､大きい方を採用する｡",
                    "03        四辺固定版の数表は､四等分のものを比例配分して使用する｡", "$0  1行.pfm",
                    "00        (イ) 三辺固定"}},
        {4, false, {H, "$0  1行.pfm", "$0  3行.pfm", "00  ", "01        四辺固定版として計算する。",
                    "02        係数表は四等分のものを比例配分して使用する｡", "$0  1行.pfm", "00  "}},
        {5, true, {H, "$0  1行.pfm", "$0  2行.pfm", S1, "01        四辺固定版として計算する。",
                   "$0  1行.pfm", "00  "}},
    };
    for (const CrestCase& c : cases) {
        SCOPED_TRACE(c.fourEdgeSw);
        core::DesignData& d = D();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "部材力"), 0);
        testsupport::ClearMomentResults();
        d.Opt.FourEdgeSw = static_cast<std::int16_t>(c.fourEdgeSw);
        d.Work.WallLoadSum[1].Wave1[1] = {40.0, 60.0, "H.W.L時"};
        d.Work.WallLoadSum[1].Wave2[1] = c.secondPart ? core::LoadPairRec{30.0, 70.0, "L.W.L時"}
                                                      : core::LoadPairRec{};
        EXPECT_EQ(WriteMemberForce2007(1, 1, d.Pres.WallName[1], 2, 0), c.secondPart ? 1 : 0);
        const std::vector<std::string> body = Body();
        EXPECT_EQ(Preamble(body), c.preamble);
        const bool both = c.fourEdgeSw == 2 || c.fourEdgeSw == 3;
        EXPECT_EQ(Has(body, "00        (イ) 三辺固定"), both);
        EXPECT_EQ(Has(body, "00        (ロ) 四辺固定"), c.fourEdgeSw == 2);
        EXPECT_EQ(Has(body, "01       その２(L.W.L時)"), c.secondPart);
        // The second grid stays blank where one plate and one part were computed.
        if (!c.secondPart && c.fourEdgeSw != 2) {
            EXPECT_TRUE(testsupport::EmptyGrid(d.Work.MomWallHead[1][0][3]));
        }
        EXPECT_FALSE(testsupport::EmptyGrid(d.Work.MomWallHead[1][1][2]));
        EXPECT_EQ(d.Work.MomWallHead[1][0][2].Cell[3][2].LabelMY.rfind("山:", 0), 0u);
    }
}

// A load too large to draw stops at its plate's sketch; the message names
// the plate as the block's heading does: the wall and the state, with the
// part of a wave crest.
TEST_F(MemberForce2007Test, UndrawablePlateNamesItsWallAndState) {
    const struct {
        const char* what;
        int wall, state;
        void (*enter)(core::WallLoadSumRec&);
        const char* title;
    } rows[] = {
        {"trough, one wall", 1, 1,
         [](core::WallLoadSumRec& s) {
             s.Inner[1] = {10.0, 1e300, ""};
             s.Inner[2] = {10.0, 20.0, ""};
         },
         "法線平行方向側壁港外側のモーメント計算（波浪に関する変動状態(波の谷)）"},
        {"crest, second part", 1, 2,
         [](core::WallLoadSumRec& s) {
             s.Wave1[1] = {40.0, 60.0, "H.W.L時"};
             s.Wave2[1] = {30.0, 1e300, "L.W.L時"};
         },
         "法線平行方向側壁港外側のモーメント計算（波浪に関する変動状態(波の山) その２(L.W.L時)）"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        core::DesignData& d = D();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "部材力"), 0);
        testsupport::ClearMomentResults();
        r.enter(d.Work.WallLoadSum[1]);
        os_.msgBoxes.clear();
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(WriteMemberForce2007(1, r.wall, d.Pres.WallName[r.wall], r.state, 0), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_EQ(os_.msgBoxes[0].prompt, testsupport::UndrawablePlateMessage(r.title));
    }
}

TEST_F(MemberForce2007Test, CrestWithNegligibleFirstPartWritesNothing) {
    core::DesignData& d = D();
    d.Work.WallLoadSum[1].Wave1[1] = {0.00005, 0.0, ""};
    d.Work.WallLoadSum[1].Wave2[1] = {30.0, 70.0, "L.W.L時"};
    WriteMemberForce2007(1, 1, d.Pres.WallName[1], 2, 0);
    EXPECT_TRUE(Body().empty());
    EXPECT_TRUE(testsupport::EmptyGrid(d.Work.MomWallHead[1][0][2]));
}

TEST_F(MemberForce2007Test, EarthquakeOfTheServiceabilityCaseGoesToTheUltimateGrids) {
    core::DesignData& d = D();
    d.Work.WallLoadSum[3].Inner[1] = {10.0, 30.0, "地震時動水圧"};
    d.Work.WallLoadSum[2].Inner[1] = {99.0, 99.0, "波の谷"};
    EXPECT_EQ(WriteMemberForce2007(2, 1, d.Pres.WallName[1], 7, 0), 1);
    EXPECT_EQ(Body()[0], "$M3 レベル1,2地震動－法線平行方向側壁港外側");
    EXPECT_FALSE(testsupport::EmptyGrid(d.Work.MomWallHead[1][0][7]));
    EXPECT_TRUE(testsupport::EmptyGrid(d.Work.MomWallTrunk[1][0][7]));
    EXPECT_TRUE(testsupport::EmptyGrid(d.Work.MomWallHead[2][0][7]));
    EXPECT_EQ(d.Work.MomWallHead[1][0][7].Cell[3][5].MY, d.Work.MomWallHead[1][0][7].Cell[3][3].MY);
    EXPECT_TRUE(Has(Csv(), "\"使-側動1\""));
}

TEST_F(MemberForce2007Test, StatesWithoutLoadWriteNothingAndKeepTheFlag) {
    core::DesignData& d = D();
    for (auto& sum : d.Work.WallLoadSum) {
        for (int w = 0; w <= 3; ++w) sum.Inner[w] = {10.0, 30.0, "x"};
    }
    for (int s : {3, 4, 5}) {
        EXPECT_EQ(WriteMemberForce2007(1, 0, "x", s, 0), 0) << s;
        EXPECT_EQ(WriteMemberForce2007(1, 0, "x", s, 1), 1) << s;
    }
    EXPECT_TRUE(Body().empty());
}

// ---- The summary over seven grids -----------------------------------------

void SetMY(MomentGridRec& g, int p, int row, double v, const std::string& label) {
    g.Cell[p][row].MY = v;
    g.Cell[p][row].LabelMY = label;
}
void SetMX(MomentGridRec& g, int p, int row, double v, const std::string& label) {
    g.Cell[p][row].MX = v;
    g.Cell[p][row].LabelMX = label;
}
double Sum(int p, int row, int loc, int caseNo) {
    return D().Work.MomSummary[p][row][loc][caseNo][0];
}
std::string Label(int p, int row, int loc, int caseNo) {
    return D().Work.MomSummaryLabel[p][row][loc][caseNo][0];
}

class MomentSum2007Test : public MemberForce2007Test {
protected:
    void SetUp() override {
        MemberForce2007Test::SetUp();
        D().Opt.CornerWaveSw = 1;
        D().Inp.RoomCnt[1] = 1;
        D().Inp.RoomCnt[2] = 1;
    }
};

// Part 1 (wall 0, end 0; locations 1 .. 4): own grids (0, 0, 0), (0, 0, 1),
// (0, 0, 2), (0, 0, 3), (0, 0, 6); corner grids (1, 0, 2) and (1, 0, 3).
TEST_F(MomentSum2007Test, ChoicesOfThePartsOwnAndCornerGrids) {
    auto& H = D().Work.MomWallHead;
    // Positive MY of row 1: the calm grid G4 beats the trough grid; a larger
    // value of a corner grid does not count.
    SetMY(H[0][0][1], 2, 1, 4.0, "谷");
    SetMY(H[0][0][6], 2, 1, 5.0, "静");
    SetMY(H[1][0][2], 2, 1, 50.0, "山");
    // Negative MY of row 5: the second corner grid G6 is the most negative.
    SetMY(H[0][0][1], 3, 5, -4.0, "谷");
    SetMY(H[1][0][3], 3, 5, -9.0, "山2");
    // A tie of MX on row 2 keeps the earlier grid.
    SetMX(H[0][0][0], 4, 2, 3.0, "浮");
    SetMX(H[0][0][2], 4, 2, 3.0, "山");
    // Negative MY of row 1 of a corner grid does not count (row 5 only).
    SetMY(H[1][0][2], 5, 1, -8.0, "山");

    ASSERT_EQ(moments::WriteMomentSum2007(1), 0);
    EXPECT_DOUBLE_EQ(Sum(2, 1, 1, 1), 5.0);
    EXPECT_EQ(Label(2, 1, 1, 1), "静");
    EXPECT_DOUBLE_EQ(Sum(3, 5, 2, 1), 9.0);
    EXPECT_EQ(Label(3, 5, 2, 1), "山2");
    EXPECT_DOUBLE_EQ(Sum(4, 2, 3, 1), 3.0);
    EXPECT_EQ(Label(4, 2, 3, 1), "浮");
    EXPECT_DOUBLE_EQ(Sum(5, 1, 2, 1), 0.0);
    EXPECT_EQ(Label(5, 1, 2, 1), "");

    D().Opt.CornerWaveSw = 2;
    ASSERT_EQ(moments::WriteMomentSum2007(1), 0);
    EXPECT_DOUBLE_EQ(Sum(3, 5, 2, 1), 4.0);
    EXPECT_EQ(Label(3, 5, 2, 1), "谷");
}

TEST_F(MomentSum2007Test, EarthquakeAndCalmCasesSummariseTheirSingleGrid) {
    auto& w = D().Work;
    SetMY(w.MomWallHead[0][0][7], 2, 4, 6.0, "地");
    SetMY(w.MomWallHead[0][0][7], 2, 5, -2.0, "地");
    SetMY(w.MomWallHead[0][0][0], 2, 4, 100.0, "浮");
    SetMY(w.MomWallTrunk[0][0][6], 3, 1, 7.0, "静");
    SetMY(w.MomWallTrunk[0][0][0], 3, 1, 50.0, "浮");
    ASSERT_EQ(moments::WriteMomentSum2007(3), 0);
    ASSERT_EQ(moments::WriteMomentSum2007(4), 0);
    EXPECT_DOUBLE_EQ(Sum(2, 4, 1, 3), 6.0);
    EXPECT_DOUBLE_EQ(Sum(2, 5, 2, 3), 2.0);
    EXPECT_EQ(Label(2, 5, 2, 3), "地");
    EXPECT_DOUBLE_EQ(Sum(3, 1, 1, 4), 7.0);
    EXPECT_EQ(Label(3, 1, 1, 4), "静");
    // Each printed part draws its figure under the case's name.
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "K側総1_3.pzk"));
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "K側総1_4.pzk"));
}

TEST_F(MomentSum2007Test, SecondCornerGridAloneStoresButDoesNotPrint) {
    auto& H = D().Work.MomWallHead;
    SetMY(H[1][0][3], 3, 5, -9.0, "山2");
    ASSERT_EQ(moments::WriteMomentSum2007(1), 0);
    EXPECT_DOUBLE_EQ(Sum(3, 5, 2, 1), 9.0);
    // The grid is an own grid of the front wall's part, which prints.
    EXPECT_FALSE(Has(Body(), "$M3 法線直角方向側壁港外側  曲げモーメントの総括"));
    EXPECT_TRUE(Has(Body(), "$M3 法線平行方向側壁港外側  曲げモーメントの総括"));
}

// Parts 3, 4, 6 and 8 exist only when the head and trunk sides are apart,
// then in every case, the earthquake included.
TEST_F(MomentSum2007Test, SeparateHalvesOnlyWithTheirLayoutInEveryCase) {
    core::DesignData& d = D();
    for (int c = 1; c <= 4; ++c) d.Work.MomSummary[2][1][25][c][0] = 99.0;
    for (int c = 1; c <= 4; ++c) ASSERT_EQ(moments::WriteMomentSum2007(c), 0);
    for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(Sum(2, 1, 25, c), 99.0) << c;

    d.Opt.HeadCaissonFlg = 1;
    d.Inp.WaveHeight[0][0] = 5.0;
    d.Inp.WaveHeight[0][3] = 3.0;
    for (int c = 1; c <= 4; ++c) ASSERT_EQ(moments::WriteMomentSum2007(c), 0);
    for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(Sum(2, 1, 25, c), 0.0) << c;
    // Parts of separate halves print even without moments.
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "K側総25_3.pzk"));
}

}  // namespace
