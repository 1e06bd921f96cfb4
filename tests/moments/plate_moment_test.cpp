#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments/plate_moment.h"
#include "moments_fixture.h"

namespace {

using core::MomentGridRec;

class PlateMomentTest : public testsupport::MomentsTest {};

TEST_F(PlateMomentTest, DivisionsAndReportedPoints) {
    struct Row {
        int type, divCnt, n;
    };
    const Row rows[] = {{1, 8, 8}, {-3, 6, 6}, {2, 8, 4}, {-2, 6, 4}, {4, 6, 6}, {4, 8, 8}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type * 10 + r.divCnt);
        core::D().Opt.MomDivCnt = static_cast<std::int16_t>(r.divCnt);
        EXPECT_EQ(moments::PlateDivisions(r.type), r.n);
        EXPECT_EQ(moments::GridPointCount(r.type), r.n + 1);
    }
}

TEST_F(PlateMomentTest, MomentTableBlock) {
    core::D().Pres.MomDecCnt = 3;
    MomentGridRec& g = core::D().Work.MomWork[0];
    for (int p = 1; p <= 9; ++p) {
        for (int row = 1; row <= 3; ++row) {
            g.Cell[p][row].CoefX = 0.0012 * p;
            g.Cell[p][row].MX = -1.5 * row;
            g.Cell[p][row].CoefY = -0.0345;
            g.Cell[p][row].MY = 12.25;
        }
    }
    moments::WriteMomentTable(2);
    const auto body = Body();
    // Head 6, then per row Ⅰ to Ⅲ five points of eight lines, then "$H".
    ASSERT_EQ(body.size(), 6u + 3u * 5u * 8u + 1u);
    const std::vector<std::string> head(body.begin(), body.begin() + 22);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "$H  M表H.pfm", "$0  M表H.pfm", "04    X", "05   MX", "06    Y", "07   MY",
                        "#↓データ行(通常)", "$0  M表B.pfm", "00  Ⅰ", "01  5", "02    0.0060",
                        "03    -1.500", "04   -0.0345", "05    12.250",
                        "#↓データ行(通常)", "$0  M表B.pfm", "00    ", "01  4", "02    0.0048",
                        "03    -1.500", "04   -0.0345", "05    12.250"}));
    // Point 1 closes its row group with the footer mark, in every group.
    EXPECT_EQ(body[6 + 4 * 8], "#↓データ行(フッター指定)");
    EXPECT_EQ(body[6 + 4 * 8 + 1], "$0  M表B.pfm /F");
    EXPECT_EQ(body[6 + 5 * 8 + 2], "00  Ⅱ");
    EXPECT_EQ(body[6 + 14 * 8 + 1], "$0  M表B.pfm /F");
    EXPECT_EQ(body[6 + 14 * 8 + 5], "03    -4.500");
    EXPECT_EQ(body.back(), "$H");
}

TEST_F(PlateMomentTest, SumOfTwoGridsRoundedAndReported) {
    core::D().Opt.MomDivCnt = 6;
    MomentGridRec a{}, b{};
    a.Cell[7][1].MX = 1.005;
    b.Cell[7][1].MX = 2.0;   // 3.005 rounds half up to 3.01
    a.Cell[7][1].MY = -0.004;
    b.Cell[7][1].MY = -0.002;  // -0.006 -> -0.01
    a.Cell[1][3].MX = 10;
    b.Cell[1][3].MX = -12.5;
    a.Cell[8][1].MX = 1;  // beyond point 7: kept
    b.Cell[8][1].MX = 1;
    moments::SumMomentGrids(1, a, b, 3);
    EXPECT_DOUBLE_EQ(a.Cell[7][1].MX, 3.01);
    EXPECT_DOUBLE_EQ(a.Cell[7][1].MY, -0.01);
    EXPECT_DOUBLE_EQ(a.Cell[1][3].MX, -2.5);
    EXPECT_EQ(a.Cell[8][1].MX, 1);
    const auto body = Body();
    ASSERT_EQ(body.size(), 3u + 2u + 3u * 7u * 5u + 1u);
    const std::vector<std::string> head(body.begin(), body.begin() + 15);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "$1  3行.pfm", "$0  1行.pfm", "00            (i)+(ii)の合計",
                        "$H  M仮集計H.pfm", "$0  M仮集計H.pfm", "$0  M仮集計B.pfm", "10  Ⅰ",
                        "20  7", "01      3.01", "02     -0.01", "$0  M仮集計B.pfm", "10    ",
                        "20  6", "01      0.00", "02      0.00"}));
    EXPECT_EQ(body[body.size() - 6], "$0  M仮集計B.pfm /F");
    EXPECT_EQ(body[body.size() - 3], "01     -2.50");
}

TEST_F(PlateMomentTest, SumHeadOfTheQuarteredPlateAndSilentSum) {
    MomentGridRec a{}, b{};
    moments::SumMomentGrids(2, a, b, 3);
    EXPECT_EQ(Body()[0], "$0  3行.pfm");
    EXPECT_EQ(Body().size(), 3u + 2u + 3u * 5u * 5u + 1u);
    const size_t before = Body().size();
    b.Cell[5][2].MY = 4;
    moments::SumMomentGrids(-2, a, b, 3);
    EXPECT_EQ(Body().size(), before);
    EXPECT_EQ(a.Cell[5][2].MY, 4);
}

}  // namespace
