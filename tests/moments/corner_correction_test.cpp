#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments/corner_correction.h"
#include "moments_fixture.h"

namespace {

using core::MomentGridRec;

class CornerTest : public testsupport::MomentsTest {
protected:
    void SetUp() override {
        MomentsTest::SetUp();
        auto& d = core::D();
        d.Inp.Dims[21] = 4.5;  // span of the wall along the face line
        d.Inp.Dims[22] = 5.0;  // front end room across it
        d.Inp.Dims[26] = 6.0;  // rear end room
    }
    void Thickness(double front, double rear, double side) {
        core::D().Inp.WallThick = {front, rear, side};
    }
    void Factors(int corner, double e1, double e2) {
        core::D().Work.DistFactor1[corner - 1] = e1;
        core::D().Work.DistFactor2[corner - 1] = e2;
    }
};

// Hand values: equal thicknesses e1 = Lp / (Lp + Lw); otherwise
// k = t³/L (0.0001) and e1 = kw / (kw + kp) (0.001); e2 = 1 - e1.
TEST_F(CornerTest, DistributionFactors) {
    struct Row {
        const char* what;
        double front, rear, side;
        double e1Front, e2Front, e1Rear, e2Rear;
        bool single;
        const char* frontPage;
        const char* rearPage;
    };
    const Row rows[] = {
        // 4.5 / 9.5 = 0.4737 for both corners; the rear span is not used
        {"all equal", 0.4, 0.4, 0.4, 0.474, 0.526, 0.474, 0.526, true, "", ""},
        // front: 0.064/5 = 0.0128, 0.125/4.5 = 0.0278 -> 0.0128/0.0406 = 0.3153
        // rear: 0.064/6 = 0.0107 -> 0.0107/0.0385 = 0.2779
        {"front and rear thicker than the side wall", 0.5, 0.5, 0.4, 0.315, 0.685, 0.278, 0.722,
         false, "$0  M補正2.pfm", "$0  M補正2.pfm"},
        {"side equals front, rear thicker", 0.4, 0.5, 0.4, 0.474, 0.526, 0.278, 0.722, false,
         "$0  M補正1.pfm", "$0  M補正2.pfm"},
        {"0.00009 m counts as equal", 0.40009, 0.4, 0.4, 0.474, 0.526, 0.474, 0.526, true, "", ""},
        // front: 0.4001³/4.5 = 0.0142 -> 0.0128/0.0270 = 0.4741; rear 4.5/10.5 = 0.4286
        {"0.0001 m counts as different", 0.4001, 0.4, 0.4, 0.474, 0.526, 0.429, 0.571, false,
         "$0  M補正2.pfm", "$0  M補正1.pfm"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "部材力"), 0);
        Thickness(r.front, r.rear, r.side);
        moments::WriteMomentCorrNote();
        const auto& w = core::D().Work;
        EXPECT_DOUBLE_EQ(w.DistFactor1[0], r.e1Front);
        EXPECT_DOUBLE_EQ(w.DistFactor2[0], r.e2Front);
        EXPECT_DOUBLE_EQ(w.DistFactor1[1], r.e1Rear);
        EXPECT_DOUBLE_EQ(w.DistFactor2[1], r.e2Rear);
        const auto body = Body();
        std::vector<std::string> pages;
        for (const auto& l : body) {
            if (l == "$0  M補正1.pfm" || l == "$0  M補正2.pfm") pages.push_back(l);
        }
        if (r.single) {
            EXPECT_EQ(pages, std::vector<std::string>{"$0  M補正1.pfm"});
        } else {
            EXPECT_EQ(pages, (std::vector<std::string>{r.frontPage, r.rearPage}));
        }
    }
}

TEST_F(CornerTest, FactorsSumToOneAfterRounding) {
    // e2 is the complement of the rounded e1, never computed from kp.
    const moments::CornerFactors f = moments::CalcCornerFactors(3.7, 4.1, 0.45, 0.6);
    EXPECT_TRUE(f.stiffnessPage);
    EXPECT_DOUBLE_EQ(f.e1 + f.e2, 1.0);
}

TEST_F(CornerTest, SingleBlockPages) {
    Thickness(0.4, 0.4, 0.4);
    moments::WriteMomentCorrNote();
    const std::vector<std::string> expected = {
        "$1  3行.pfm",
        "01      法線直角方向側壁と法線平行方向側壁との交点で横方向曲げモーメントに",
        "02      不つり合いが生じる",
        "$0  M補正説.pfm",
        "51  Ⅰ 軸",
        "53  Ⅲ 軸",
        "$0  M補正1.pfm",
        "00   4.500",
        "01   5.000",
        "02   0.474",
        "03   0.526",
        "$0  M補正式1.pfm",
        "51  Ⅰ 軸",
        "53  Ⅲ 軸",
        "02   0.474",
        "03   0.526",
        "04   0.237",
        "05   0.263",
        "$0  3行.pfm",
        "01      修正モーメント計算表",
        "$H  M不F.pfm",
        "$0  M不F.pfm",
        "80  Ⅰ",
        "81  Ⅲ",
        "10  法線直角方向側壁",
        "11  法線平行方向側壁",
        "20  e1",
        "30  e2",
        "$0  M補正表.pfm",
        "$H",
    };
    EXPECT_EQ(Body(), expected);
}

TEST_F(CornerTest, CornerBlocksWithStiffnessPage) {
    Thickness(0.5, 0.4, 0.4);
    core::D().Opt.CornerCorrSw = 2;
    moments::WriteMomentCorrNote();
    const auto body = Body();
    // front block: 0.064/5 = 0.0128, 0.125/4.5 = 0.0278 -> e1 0.315
    const std::vector<std::string> front(body.begin() + 6, body.begin() + 26);
    const std::vector<std::string> expectedFront = {
        "$0  2行.pfm",
        "01    法線直角方向側壁と法線平行方向側壁港外側",
        "$0  M補正2.pfm",
        "10  0.400",
        "11  0.500",
        "12  0.0128",
        "13  0.0278",
        "01   5.000",
        "00   4.500",
        "02   0.315",
        "03   0.685",
        "$0  M補正式2.pfm",
        "51  Ⅰ 軸",
        "53  Ⅲ 軸",
        "02   0.315",
        "03   0.685",
        "04   0.158",
        "05   0.343",
        "$1  1行.pfm",
        "00    法線直角方向側壁と法線平行方向側壁港内側",
    };
    EXPECT_EQ(front, expectedFront);
    // rear block: equal pair, span ratio 4.5 / 10.5
    EXPECT_EQ(body[26], "$0  M補正1.pfm");
    EXPECT_EQ(body[27], "01   6.000");
    EXPECT_EQ(body[29], "02   0.429");
}

// One grid point of each wall: row Ⅰ (mid-span) and row Ⅲ (common edge).
struct Point {
    double midA, edgeA, edgeB, midB;
};

void PutPoint(MomentGridRec& a, MomentGridRec& b, int p, const Point& v) {
    a.Cell[p][1].MY = v.midA;
    a.Cell[p][3].MY = v.edgeA;
    b.Cell[p][3].MY = v.edgeB;
    b.Cell[p][1].MY = v.midB;
}

TEST_F(CornerTest, CorrectionCases) {
    struct Row {
        const char* what;
        double e1, e2;
        int sw;  // CornerCorrSw
        Point in;
        Point out;  // rows 'Ⅰ and 'Ⅲ, final
    };
    const Row rows[] = {
        // ΔM = 4, dA = dB = 2, cA = cB = 1; wall B's mid-span would shrink, so
        // it keeps its computed 3
        {"hogging corner balanced", 0.5, 0.5, 1, {4, -10, -6, 3}, {5, -8, -8, 3}},
        {"inner bars only: larger hogging kept", 0.5, 0.5, 2, {4, -10, -6, 3}, {5, -10, -10, 3}},
        {"equal moments unchanged", 0.474, 0.526, 1, {2.5, -7.12, -7.12, -1.3}, {2.5, -7.12, -7.12, -1.3}},
        // ΔM = 8, dA = 3.2, dB = 4.8, cA = 1.6, cB = 2.4
        {"opposite signs balanced", 0.4, 0.6, 1, {-2, 5, -3, 1}, {-3.6, 1.8, 1.8, 3.4}},
        {"opposite signs not corrected", 0.4, 0.6, 2, {-2, 5, -3, 1}, {-3.6, 5, -3, 3.4}},
        // both sagging: each keeps the larger of computed and corrected
        {"both sagging, inner bars only", 0.5, 0.5, 2, {0, 6, 2, 0}, {-1, 6, 4, 1}},
        // ΔM = 4.25, dA = 2.01 (2.0145), dB = 2.24 (2.2355), cA = 1.01, cB = 1.12
        {"rounded shares still meet", 0.474, 0.526, 1, {6, -12.35, -8.10, 5}, {7.01, -10.34, -10.34, 5}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        core::D().Opt.CornerCorrSw = static_cast<std::int16_t>(r.sw);
        Factors(1, r.e1, r.e2);
        MomentGridRec a{}, b{};
        PutPoint(a, b, 4, r.in);
        moments::CorrectCornerMoment(a, b, "A", "B", "  完成後", 1);
        EXPECT_DOUBLE_EQ(a.Cell[4][4].MY, r.out.midA);
        EXPECT_DOUBLE_EQ(a.Cell[4][5].MY, r.out.edgeA);
        EXPECT_DOUBLE_EQ(b.Cell[4][5].MY, r.out.edgeB);
        EXPECT_DOUBLE_EQ(b.Cell[4][4].MY, r.out.midB);
        // rows Ⅰ and Ⅲ stay as computed
        EXPECT_DOUBLE_EQ(a.Cell[4][3].MY, r.in.edgeA);
        EXPECT_DOUBLE_EQ(b.Cell[4][1].MY, r.in.midB);
    }
}

// Two walls meeting at a rigid joint, far ends fixed: by slope-deflection
// the joint turns until both end moments agree, at
// M = (kA·MB + kB·MA) / (kA + kB) with k = 4EI/L, I = t³/12.
// The end-moment change of a span moves its middle by half as much with the
// same sign when the far end is held (the end-moment diagram is linear).
TEST_F(CornerTest, AgreesWithMomentDistribution) {
    const double tA = 0.4, LA = 4.0, tB = 0.5, LB = 5.0;
    const double MA = -30.0, MB = -20.0;
    const double kA = 4 * (tA * tA * tA / 12) / LA;
    const double kB = 4 * (tB * tB * tB / 12) / LB;
    const double joint = (kA * MB + kB * MA) / (kA + kB);  // -26.098

    const moments::CornerFactors f = moments::CalcCornerFactors(LA, LB, tA, tB);
    Factors(2, f.e1, f.e2);
    MomentGridRec a{}, b{};
    PutPoint(a, b, 2, {12, MA, MB, 15});
    moments::CorrectCornerMoment(a, b, "A", "B", "  浮遊時", 2);
    EXPECT_NEAR(a.Cell[2][5].MY, joint, 0.01);
    EXPECT_NEAR(b.Cell[2][5].MY, joint, 0.01);
    // Wall A's corner is relieved by 3.90: its mid-span rises by 1.95.
    EXPECT_NEAR(a.Cell[2][4].MY - 12, (a.Cell[2][5].MY - MA) / 2, 1e-9);
    // Wall B's corner takes 6.10 more hogging; its mid-span would drop by
    // 3.05 but is never taken below the computed 15.
    EXPECT_DOUBLE_EQ(b.Cell[2][4].MY, 15);
}

TEST_F(CornerTest, CorrectionTables) {
    core::D().Opt.MomDivCnt = 6;
    Factors(1, 0.5, 0.5);
    Factors(2, 0.3, 0.7);  // not used by corner 1
    MomentGridRec a{}, b{};
    PutPoint(a, b, 7, {4, -10, -6, 3});
    moments::CorrectCornerMoment(a, b, "A壁", "B壁", "  完成後", 1);
    const auto body = Body();
    const std::vector<std::string> head = {
        "$1  3行.pfm", "01    完成後", "$H  M不F.pfm", "$0  M不F.pfm", "80  Ⅰ", "81  Ⅲ",
        "20  e1 =   0.500", "30  e2 =   0.500", "10  A壁", "11  B壁",
    };
    const std::vector<std::string> point7 = {
        "$0  M不N1.pfm", "08     4.00", "15  7  ",     "16  7' ",     "02      4.00",
        "03    -10.00",  "04     -6.00", "05      3.00", "11      5.00", "06      1.00",
        "07      2.00",  "12     -8.00", "13     -8.00", "09     -2.00", "10     -1.00",
        "14      2.00",
    };
    ASSERT_EQ(body.size(), 10u + 7u * 16u + 1u + 10u + 7u * 6u + 1u);
    EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + 10), head);
    EXPECT_EQ(std::vector<std::string>(body.begin() + 10, body.begin() + 26), point7);
    // point 1 closes the first table: nothing to correct there
    EXPECT_EQ(body[10 + 6 * 16], "$0  M不N1.pfm");
    EXPECT_EQ(body[10 + 6 * 16 + 2], "15  1  ");
    EXPECT_EQ(body[10 + 6 * 16 + 9], "06      0.00");
    EXPECT_EQ(body[122], "$H");

    const std::size_t second = 123;
    EXPECT_EQ(body[second], "$1  3行.pfm");
    EXPECT_EQ(body[second + 1], "01    完成後－修正後のモーメント");
    EXPECT_EQ(std::vector<std::string>(body.begin() + second + 2, body.begin() + second + 10),
              std::vector<std::string>(head.begin() + 2, head.end()));
    const std::vector<std::string> final7 = {
        "$0  M不N2.pfm", "00  7' ", "01      5.00", "02     -8.00", "04     -8.00", "03      3.00",
    };
    EXPECT_EQ(std::vector<std::string>(body.begin() + second + 10, body.begin() + second + 16),
              final7);
    EXPECT_EQ(body.back(), "$H");
}

TEST_F(CornerTest, EightDivisionsProcessNinePoints) {
    core::D().Opt.MomDivCnt = 8;
    Factors(1, 0.5, 0.5);
    MomentGridRec a{}, b{};
    PutPoint(a, b, 9, {0, -4, 0, 0});
    moments::CorrectCornerMoment(a, b, "A", "B", "  完成後", 1);
    EXPECT_DOUBLE_EQ(a.Cell[9][5].MY, -2);
    EXPECT_DOUBLE_EQ(b.Cell[9][5].MY, -2);
    int rows = 0;
    for (const auto& l : Body()) rows += l == "$0  M不N2.pfm";
    EXPECT_EQ(rows, 9);
}

}  // namespace
