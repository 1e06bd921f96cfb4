#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "fatigue/fatigue_moment.h"
#include "fatigue_life_fixture.h"
#include "moments/moments_fixture.h"
#include "moments/plate_moment.h"

namespace {

using core::MomentGridRec;

class FatigueMomentTest : public testsupport::FatigueTest {
protected:
    void SetUp() override {
        FatigueTest::SetUp();
        testsupport::LoadPlateTables();
        auto& d = core::D();
        d.Opt.MomDivCnt = 8;
        d.Opt.LambdaSw = 1;
        d.Opt.FourEdgeSw = 3;
        d.Inp.RoomCnt[1] = 1;
        d.Inp.RoomCnt[2] = 1;
        d.Inp.Level[4] = 5;
        for (int i = 21; i <= 26; ++i) d.Inp.Dims[i] = 6;
        // Side wall: MX at points 5 and 1 of row Ⅱ, MY at point 5 of rows Ⅰ and Ⅲ.
        SetCheckPoint(1, 1, 1, 5, 2);
        SetCheckPoint(1, 2, 1, 1, 2);
        SetCheckPoint(2, 1, 1, 5, 1);
        SetCheckPoint(2, 2, 1, 5, 3);
        // Bottom slab (quartered plate): MX at the centre (3, Ⅰ) and the
        // edge (1, Ⅰ), MY at the centre and at (3, Ⅲ) on the edge.
        SetCheckPoint(1, 1, 2, 3, 1);
        SetCheckPoint(1, 2, 2, 1, 1);
        SetCheckPoint(2, 1, 2, 3, 1);
        SetCheckPoint(2, 2, 2, 3, 3);
        auto& G = d.Res.FatMomGrid;
        G[1][1][1][11] = 30;  // crest, inward
        G[1][2][1][11] = 10;
        G[2][1][2][11] = -20;  // trough, outward
        G[2][2][2][11] = -5;
        G[2][1][3][11] = -8;  // calm
        G[2][2][3][11] = -2;
    }
    static void SetCheckPoint(int c, int p, int g, int pt, int row) {
        core::D().Res.ChkPtPoint[c][p][g] = static_cast<std::int16_t>(pt);
        core::D().Res.ChkPtSection[c][p][g] = static_cast<std::int16_t>(row);
    }
    // The plate of the side wall computed silently, as the engine gives it.
    static MomentGridRec Plate(int kind, double P1, double P2) {
        EXPECT_EQ(moments::CalcPlateMoment(-kind, 5, 6, P1, P2, "x", ""), 0);
        return core::D().Work.MomWork[0];
    }
    // The design moments of state s expected from one grid: each check
    // point's moment in the slot of its sign.
    static void ExpectFromOneGrid(const MomentGridRec& g, int s) {
        const auto& d = core::D();
        for (int c = 1; c <= 2; ++c) {
            for (int p = 1; p <= 2; ++p) {
                const auto& cell = g.Cell[d.Res.ChkPtPoint[c][p][1]][d.Res.ChkPtSection[c][p][1]];
                const double v = c == 1 ? cell.MX : cell.MY;
                SCOPED_TRACE(testing::Message() << "c " << c << " p " << p << " s " << s);
                EXPECT_EQ(d.Res.FatMomDesign[c][p][s], v > 0 ? v : 0);
                EXPECT_EQ(d.Res.FatMomDesign[c + 2][p][s], v > 0 ? 0 : v);
            }
        }
    }
};

TEST_F(FatigueMomentTest, TwoGridRule) {
    struct Row {
        double a, b, pos, neg;
    };
    const Row rows[] = {
        {12.0, -5.0, 12.0, -5.0},  // opposite signs stay apart
        {-5.0, 12.0, 12.0, -5.0},
        {-3.0, -7.5, 0, -7.5},     // one sign: the larger magnitude
        {3.0, 7.5, 7.5, 0},
        {0, -7.5, 0, -7.5},        // an adopted grid against a cleared one
        {4.0, 4.0, 4.0, 0},        // ties keep grid A
        {-4.0, -4.0, 0, -4.0},
        {0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << " / " << r.b);
        MomentGridRec a{}, b{};
        a.Cell[5][2].MX = r.a;
        b.Cell[5][2].MX = r.b;
        a.Cell[5][1].MY = r.b;  // MY of point 1 with the grids the other way round
        b.Cell[5][1].MY = r.a;
        fatigue::SortFatigueMoments(a, b, 2, 1);
        const auto& m = core::D().Res.FatMomDesign;
        EXPECT_EQ(m[1][1][2], r.pos);
        EXPECT_EQ(m[3][1][2], r.neg);
        EXPECT_EQ(m[2][1][2], r.pos);
        EXPECT_EQ(m[4][1][2], r.neg);
    }
}

// Room Ａ, 6 m × 6 m, 20 kN/m2 upward in the crest only. The quartered
// four-edge table of side ratio 1.00 and a uniform load (Khyo.new) gives
// MX coefficients 0.0211 at the centre (3, Ⅰ) and -0.0513 at the edge
// (1, Ⅰ), MY coefficients 0.0211 at (3, Ⅰ) and -0.0513 at (3, Ⅲ):
//   q L² = 20 × 6² = 720 kN·m/m
//   centre  0.0211 × 720 =  15.192 -> 15.19
//   edge   -0.0513 × 720 = -36.936 -> -36.94
TEST_F(FatigueMomentTest, RoomMomentsByHand) {
    auto& G = core::D().Res.FatMomGrid;
    G[1][1][1][1] = 20;
    G[1][2][1][1] = 20;
    ASSERT_EQ(fatigue::CalcFatigueMoment(1, 1, 0), 0);
    const auto& m = core::D().Res.FatMomDesign;
    EXPECT_DOUBLE_EQ(m[1][1][1], 15.19);
    EXPECT_DOUBLE_EQ(m[3][1][1], 0);
    EXPECT_DOUBLE_EQ(m[1][2][1], 0);
    EXPECT_DOUBLE_EQ(m[3][2][1], -36.94);
    EXPECT_DOUBLE_EQ(m[2][1][1], 15.19);
    EXPECT_DOUBLE_EQ(m[4][2][1], -36.94);
    for (int k = 1; k <= 4; ++k) {
        for (int s = 2; s <= 3; ++s) EXPECT_EQ(m[k][1][s], 0);
    }
    const auto body = Body();
    ASSERT_GE(body.size(), 3u);
    EXPECT_EQ(body[0], "$1  4行.pfm");
    EXPECT_EQ(body[1], "01      Ａ室");
    EXPECT_EQ(body[2], "02      　  波の山作用時上向き荷重");
    ExpectFiniteBody();
}

TEST_F(FatigueMomentTest, WallCrestByPlateKind) {
    const MomentGridRec three = Plate(1, 10, 30);
    const MomentGridRec trough = Plate(1, -5, -20);
    const MomentGridRec calm = Plate(1, -2, -8);
    for (int sw : {1, 4, 5}) {
        SCOPED_TRACE(sw);
        core::D().Opt.FourEdgeSw = static_cast<std::int16_t>(sw);
        // FourEdgeSw 1 leaves the four-edge grid blank, 4 and 5 the three-edge grid.
        const MomentGridRec crest = sw == 1 ? three : Plate(4, 10, 30);
        ASSERT_EQ(fatigue::CalcFatigueMoment(11, -1, 0), 0);
        ExpectFromOneGrid(crest, 1);
        // The trough and the calm sea always use the three-edge plate.
        ExpectFromOneGrid(trough, 2);
        ExpectFromOneGrid(calm, 3);
    }
}

TEST_F(FatigueMomentTest, SilentRunGivesTheSameMoments) {
    ASSERT_EQ(fatigue::CalcFatigueMoment(11, 1, 0), 0);
    const auto printed = core::D().Res.FatMomDesign;
    EXPECT_FALSE(Body().empty());
    EXPECT_EQ(Body()[0], "$1  3行.pfm");
    EXPECT_EQ(Body()[1], "02    モーメントの計算");
    EXPECT_EQ(Body()[2], "$0  4行.pfm");
    ExpectFiniteBody();
    core::CurrentReport().Abandon();
    ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
    const int figures = core::D().Pres.FigCnt;
    core::D().Res.FatMomDesign = {};
    ASSERT_EQ(fatigue::CalcFatigueMoment(11, -1, 0), 0);
    EXPECT_TRUE(Body().empty());
    EXPECT_EQ(core::D().Pres.FigCnt, figures);
    EXPECT_EQ(core::D().Res.FatMomDesign, printed);
}

TEST_F(FatigueMomentTest, CrestWithoutLoad) {
    auto& G = core::D().Res.FatMomGrid;
    G[1][1][1][11] = 0.0001;
    G[1][2][1][11] = -0.0001;
    ASSERT_EQ(fatigue::CalcFatigueMoment(11, 1, 0), 0);
    const auto body = Body();
    ASSERT_GE(body.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + 6),
              (std::vector<std::string>{"$1  4行.pfm", "01    モーメントの計算", "02      i) 波の山作用時",
                                        "03          波高が小さいため考慮しない", "$1  3行.pfm",
                                        "02      ii) 波の谷作用時"}));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(core::D().Res.FatMomDesign[k][1][1], 0);
}

TEST_F(FatigueMomentTest, OtherMembersLeaveTheMomentsCleared) {
    core::D().Res.FatMomDesign[1][1][1] = 5;
    EXPECT_EQ(fatigue::CalcFatigueMoment(2, 1, 0), 0);  // one room only
    EXPECT_EQ(fatigue::CalcFatigueMoment(0, 1, 0), 0);
    EXPECT_EQ(core::D().Res.FatMomDesign[1][1][1], 0);
    EXPECT_TRUE(Body().empty());
}

// A fatigue load too large to draw stops at the first plate that carries
// it, and the message names that plate: the member with its wall or room
// and section direction, and the sea state of the fatigue check.
TEST_F(FatigueMomentTest, UndrawablePlateNamesItself) {
    const struct {
        const char* what;
        int memberNo, dirNo;
        int dir, state;  // the load of FatMomGrid made undrawable
        const char* title;
    } rows[] = {
        {"wall, crest", 11, 0, 1, 1, "法線平行方向側壁港外側のモーメント計算（疲労限界状態－波の山作用時）"},
        {"wall, calm sea", 11, 0, 2, 3, "法線平行方向側壁港外側のモーメント計算（疲労限界状態－静穏時）"},
        {"head-side wall, trough", 11, 1, 2, 2,
         "法線直角方向側壁堤頭側のモーメント計算（疲労限界状態－波の谷作用時）"},
        {"room A, crest upward", 1, 0, 1, 1,
         "底版Ａ室（法線直角方向断面）のモーメント計算（疲労限界状態－波の山作用時上向き荷重）"},
        {"room 1, trough downward", 1, 1, 2, 2,
         "底版１室（法線平行方向断面）のモーメント計算（疲労限界状態－波の谷作用時下向き荷重）"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto& G = core::D().Res.FatMomGrid;
        const double kept = G[r.dir][1][r.state][r.memberNo];
        G[r.dir][1][r.state][r.memberNo] = 1e300;
        os_.msgBoxes.clear();
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(fatigue::CalcFatigueMoment(r.memberNo, 1, r.dirNo), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_EQ(os_.msgBoxes[0].prompt, testsupport::UndrawablePlateMessage(r.title));
        G[r.dir][1][r.state][r.memberNo] = kept;
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
    }
}

TEST_F(FatigueMomentTest, PlateWithoutTableStops) {
    core::D().Tbl.PlateCoef = {};
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(fatigue::CalcFatigueMoment(11, -1, 0), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
}

}  // namespace
