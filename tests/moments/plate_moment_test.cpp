/*
 * Tests the plate moment routines: the division and point counts of a plate type, the moment table
 * and two-grid sum as report blocks, and CalcPlateMoment on the program's coefficient tables. A
 * positive type writes a sketch and report blocks; the same negative type only computes into
 * MomWork. Grid 0 of MomWork ends with the final moments and grid 1 with the uniform part.
 * Expected values are built by hand: the matching PlateCoef table is looked up, each coefficient
 * is multiplied by q L², and the product is rounded. Line positions follow the block sizes: 9 head
 * lines, 7 per part, a table of 6 head lines plus 8 per point and "$H", and a sum of 3 + 2 head
 * lines plus 5 per point and a closing line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/rounding.h"
#include "moments/plate_moment.h"
#include "moments_fixture.h"

namespace {

using core::MomentGridRec;

// No coefficient tables are loaded here; the grids are filled by hand.
class PlateMomentTest : public testsupport::MomentsTest {};

TEST_F(PlateMomentTest, DivisionsAndReportedPoints) {
    struct Row {
        int type, divCnt, n;
    };
    // Types 2 and -2 give four divisions for either MomDivCnt. Types 1, -3 and 4 follow MomDivCnt,
    // and the sign does not change the count.
    const Row rows[] = {{1, 8, 8}, {-3, 6, 6}, {2, 8, 4}, {-2, 6, 4}, {4, 6, 6}, {4, 8, 8}};
    for (const auto& r : rows) {
        // The trace reads type·10 + divisions, for example 28 for type 2 in eighths.
        SCOPED_TRACE(r.type * 10 + r.divCnt);
        core::D().Opt.MomDivCnt = static_cast<std::int16_t>(r.divCnt);
        EXPECT_EQ(moments::PlateDivisions(r.type), r.n);
        EXPECT_EQ(moments::GridPointCount(r.type), r.n + 1);
    }
}

TEST_F(PlateMomentTest, MomentTableBlock) {
    // Moments print with three decimals, while coefficients print with four whatever this setting
    // is.
    core::D().Pres.MomDecCnt = 3;
    MomentGridRec& g = core::D().Work.MomWork[0];
    for (int p = 1; p <= 9; ++p) {
        for (int row = 1; row <= 3; ++row) {
            // CoefX grows with the point so each printed point can be told apart; point 5 prints
            // 0.0060.
            g.Cell[p][row].CoefX = 0.0012 * p;
            g.Cell[p][row].MX = -1.5 * row;
            g.Cell[p][row].CoefY = -0.0345;
            g.Cell[p][row].MY = 12.25;
        }
    }
    // Type 2 writes five points per row, from 5 down to 1, in rows Ⅰ to Ⅲ.
    moments::WriteMomentTable(2);
    const auto body = Body();
    // Head 6, then per row Ⅰ to Ⅲ five points of eight lines, then "$H".
    ASSERT_EQ(body.size(), 6u + 3u * 5u * 8u + 1u);
    // The row label shows only at the first point of a row and is blank after it.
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
    // Row Ⅱ starts at point block 5, and its label is that block's third line.
    EXPECT_EQ(body[6 + 5 * 8 + 2], "00  Ⅱ");
    EXPECT_EQ(body[6 + 14 * 8 + 1], "$0  M表B.pfm /F");
    // Point 1 of row 3 prints MX = -1.5·3 = -4.500.
    EXPECT_EQ(body[6 + 14 * 8 + 5], "03    -4.500");
    EXPECT_EQ(body.back(), "$H");
}

TEST_F(PlateMomentTest, SumOfTwoGridsRoundedAndReported) {
    // With six divisions, type 1 has seven points.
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
    // The sum of a and b goes into a for points 1 to 7 in rows 1 to 3, and the sum block is
    // written to the report.
    moments::SumMomentGrids(1, a, b, 3);
    EXPECT_DOUBLE_EQ(a.Cell[7][1].MX, 3.01);
    EXPECT_DOUBLE_EQ(a.Cell[7][1].MY, -0.01);
    // 10 + (-12.5) = -2.5 needs no rounding.
    EXPECT_DOUBLE_EQ(a.Cell[1][3].MX, -2.5);
    EXPECT_EQ(a.Cell[8][1].MX, 1);
    const auto body = Body();
    // The body holds 3 block head lines, 2 table head lines, 3 rows of 7 points at 5 lines each,
    // and a closing line.
    ASSERT_EQ(body.size(), 3u + 2u + 3u * 7u * 5u + 1u);
    const std::vector<std::string> head(body.begin(), body.begin() + 15);
    // Each point writes its template line, the row label (only at point 7), the point number, then
    // MX and MY with two decimals. Point 6 shows the empty sums as 0.00.
    EXPECT_EQ(head, (std::vector<std::string>{
                        "$1  3行.pfm", "$0  1行.pfm", "00            (i)+(ii)の合計",
                        "$H  M仮集計H.pfm", "$0  M仮集計H.pfm", "$0  M仮集計B.pfm", "10  Ⅰ",
                        "20  7", "01      3.01", "02     -0.01", "$0  M仮集計B.pfm", "10    ",
                        "20  6", "01      0.00", "02      0.00"}));
    // The last five lines before the closing one are point 1 of row Ⅲ, marked /F, with MX -2.50.
    EXPECT_EQ(body[body.size() - 6], "$0  M仮集計B.pfm /F");
    EXPECT_EQ(body[body.size() - 3], "01     -2.50");
}

TEST_F(PlateMomentTest, SumHeadOfTheQuarteredPlateAndSilentSum) {
    MomentGridRec a{}, b{};
    // Type 2 opens with $0 where type 1 opens with $1, and it sums five points per row.
    moments::SumMomentGrids(2, a, b, 3);
    EXPECT_EQ(Body()[0], "$0  3行.pfm");
    EXPECT_EQ(Body().size(), 3u + 2u + 3u * 5u * 5u + 1u);
    const size_t before = Body().size();
    b.Cell[5][2].MY = 4;
    // Type -2 still adds into a but writes nothing.
    moments::SumMomentGrids(-2, a, b, 3);
    EXPECT_EQ(Body().size(), before);
    EXPECT_EQ(a.Cell[5][2].MY, 4);
}

}  // namespace

// ---------------------------------------------------------------------------
// CalcPlateMoment on the program's coefficient tables
// ---------------------------------------------------------------------------

namespace {

// The coefficient table of a kind, ratio and load kind, found by hand in
// the loaded tables (the test states which table a case must use).
const core::PlateCoefRec& Table(int kind, double ratio, int loadKind) {
    // Scans entries 1 to 199 for the first with the same kind and load kind and a ratio within
    // 1e-9. On no match the test fails and entry 0 is returned so that the caller can go on.
    for (int j = 1; j <= 199; ++j) {
        const auto& t = core::D().Tbl.PlateCoef[j];
        if (t.Kind == kind && std::fabs(t.Ratio - ratio) < 1e-9 && t.LoadKind == loadKind) return t;
    }
    ADD_FAILURE() << "no table " << kind << " " << ratio << " " << loadKind;
    return core::D().Tbl.PlateCoef[0];
}
// Coef holds the MX coefficients of rows 1 to 3 at indexes 1 to 27, nine points per row, and the
// MY ones 27 further on. Row 2 point 3 is Coef[12] for X and Coef[39] for Y.
double CoefX(const core::PlateCoefRec& t, int p, int row) { return t.Coef[9 * (row - 1) + p]; }
double CoefY(const core::PlateCoefRec& t, int p, int row) { return t.Coef[27 + 9 * (row - 1) + p]; }
// Rounds to 0.01, the MomRoundUnit that PlateTablesTest sets.
double R2(double v) { return core::RoundValue(v, 0.01); }

class CalcPlateMomentTest : public testsupport::PlateTablesTest {
protected:
    std::vector<std::string> Figures() const {
        std::vector<std::string> names;
        // The first printed plate after FigCnt 0 writes KM0.pzk and raises FigCnt to 1.
        for (const auto& n : dir_.Names()) {
            if (n.size() > 4 && n.substr(n.size() - 4) == ".pzk") names.push_back(n);
        }
        return names;
    }
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// Four-edge plate in eighths, LX 3, LY 4 (λ 0.75, L = LX = 3), P1 30 at the
// top edge, P2 10 at point 1: uniform part 10 (q L² = 90), triangular part
// 20 full at the P1 edge (q L² = 180).
TEST_F(CalcPlateMomentTest, TrapezoidOnAFourEdgePlate) {
    struct Row {
        int type;
        bool printed;
    };
    // The same plate runs silent, then printed. Grids and FigCnt are reset for each run; the
    // report is not, so the silent run must add no lines.
    for (const Row r : {Row{-4, false}, Row{4, true}}) {
        SCOPED_TRACE(r.type);
        core::D().Work.MomWork = {};
        core::D().Pres.FigCnt = 0;
        ASSERT_EQ(moments::CalcPlateMoment(r.type, 3, 4, 30, 10, "内:完成後－内から", ""), 0);
        const auto& uniT = Table(5, 0.75, 1);
        const auto& triT = Table(5, 0.75, 2);
        const auto& w0 = core::D().Work.MomWork[0];
        const auto& w1 = core::D().Work.MomWork[1];
        for (int row = 1; row <= 3; ++row) {
            for (int p = 1; p <= 9; ++p) {
                SCOPED_TRACE(testing::Message() << "row " << row << " point " << p);
                // The uniform part is each coefficient × 90, rounded; grid 1 keeps it unchanged.
                const double uX = R2(CoefX(uniT, p, row) * 90);
                const double uY = R2(CoefY(uniT, p, row) * 90);
                EXPECT_DOUBLE_EQ(w1.Cell[p][row].MX, uX);
                EXPECT_DOUBLE_EQ(w1.Cell[p][row].MY, uY);
                // In grid 0 the triangular part is rounded, the uniform part is added, and the
                // total is rounded again. Its CoefX is the triangular table's coefficient.
                EXPECT_DOUBLE_EQ(w0.Cell[p][row].MX, R2(R2(CoefX(triT, p, row) * 180) + uX));
                EXPECT_DOUBLE_EQ(w0.Cell[p][row].MY, R2(R2(CoefY(triT, p, row) * 180) + uY));
                EXPECT_EQ(w0.Cell[p][row].CoefX, CoefX(triT, p, row));
                EXPECT_EQ(w0.Cell[p][row].LabelMY, "内:完成後－内から");
            }
        }
        // Labels reach row 5 at point 9, but row 0 stays unlabelled.
        EXPECT_EQ(w0.Cell[9][5].LabelMX, "内:完成後－内から");
        EXPECT_EQ(w0.Cell[9][0].LabelMX, "");
        EXPECT_EQ(core::D().Pres.FigCnt, r.printed ? 1 : 0);
        EXPECT_EQ(Figures(), r.printed ? std::vector<std::string>{"KM0.pzk"}
                                       : std::vector<std::string>{});
    }
    const auto body = Body();  // only the printed run wrote lines
    const std::vector<std::string> head(body.begin(), body.begin() + 9);
    // The head gives the template with the sketch name, the plate name, P1 and P2, LX and LY, then
    // λ and the lower and upper table ratios.
    EXPECT_EQ(head, (std::vector<std::string>{
                        "$0  M帳票1.pfm        KM0.pzk", "00  四辺固定版(八等分)", "01     30.00",
                        "02     10.00", "03   3.000", "04   4.000", "05   0.75", "06   0.75",
                        "07   0.75"}));
    const std::vector<std::string> uniform(body.begin() + 9, body.begin() + 17);
    // Each part block gives its caption, q 10, L 3.000 named LX, and q L² 90.00, followed by its
    // table head.
    EXPECT_EQ(uniform, (std::vector<std::string>{
                           "$0  2行.pfm", "01           (i)等分布荷重による断面力", "$0  M帳票2.pfm",
                           "01     10.00", "40   3.000", "50   LX", "05     90.00", "$H  M表H.pfm"}));
    // Moment table: 6 head lines, 27 points of 8 lines, "$H".
    const size_t tri = 9 + 7 + 6 + 27 * 8 + 1;
    const std::vector<std::string> triangular(body.begin() + tri, body.begin() + tri + 8);
    // The triangular part opens with $1 4行 where the uniform part opened with $0 2行.
    EXPECT_EQ(triangular, (std::vector<std::string>{
                              "$1  4行.pfm", "03           (ii)三角形分布荷重による断面力",
                              "$0  M帳票2.pfm", "01     20.00", "40   3.000", "50   LX",
                              "05    180.00", "$H  M表H.pfm"}));
    const size_t sum = tri + 7 + 6 + 27 * 8 + 1;
    ASSERT_EQ(body.size(), sum + 3 + 2 + 27 * 5 + 1);
    EXPECT_EQ(body[sum], "$1  3行.pfm");
    EXPECT_EQ(body[sum + 2], "00            (i)+(ii)の合計");
}

TEST_F(CalcPlateMomentTest, TriangleOnlyOnAThreeEdgePlate) {
    core::D().Work.MomWork[1].Cell[3][3].MX = 99;  // the uniform grid is emptied
    // Three-edge plate in eighths, LX 4 (the wall), LY 5: λ 0.8, nearest
    // table 0.75; triangular 20 full at point 1 (the foot), q L² = 320.
    ASSERT_EQ(moments::CalcPlateMoment(1, 4, 5, 0, 20, "a", ""), 0);
    // Kind 2 is the three-edge table set; load kind 2 selects its triangular table.
    const auto& triT = Table(2, 0.75, 2);
    const auto& w0 = core::D().Work.MomWork[0];
    for (int p = 1; p <= 9; ++p) {
        EXPECT_DOUBLE_EQ(w0.Cell[p][1].MX, R2(CoefX(triT, p, 1) * 320));
        EXPECT_DOUBLE_EQ(w0.Cell[p][3].MY, R2(CoefY(triT, p, 3) * 320));
    }
    // Grid 1 is cleared even though there is no uniform part.
    EXPECT_EQ(core::D().Work.MomWork[1].Cell[3][3].MX, 0);
    const auto body = Body();
    EXPECT_EQ(body[0], "$0  M帳票1.pfm        KM0.pzk");
    EXPECT_EQ(body[1], "00  三辺固定一辺自由版(八等分)");
    // λ = 4/5 = 0.80 is printed, and the nearest table, 0.75, follows.
    EXPECT_EQ(body[6], "05   0.80");
    EXPECT_EQ(body[7], "06   0.75");
    EXPECT_EQ(body[9], "$0  2行.pfm");
    // A single part carries no (i) or (ii) number.
    EXPECT_EQ(body[10], "01           三角形分布荷重による断面力");
    EXPECT_EQ(body[12], "01     20.00");
    EXPECT_EQ(body.size(), 9u + 7u + 6u + 27u * 8u + 1u);  // one table, no sum block
    EXPECT_FALSE(Has(body, "00            (i)+(ii)の合計"));
}

TEST_F(CalcPlateMomentTest, UniformLoadOnTheQuarteredPlate) {
    // MomDivCnt 6 and 8 give the same output, because type 2 always uses four divisions.
    for (int div : {6, 8}) {
        SCOPED_TRACE(div);
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "x"), 0);
        core::D().Opt.MomDivCnt = static_cast<std::int16_t>(div);
        // λ 1.0, L = 4, q L² = 200.
        ASSERT_EQ(moments::CalcPlateMoment(2, 4, 4, 12.5, 12.5, "b", ""), 0);
        const auto& t = Table(3, 1.0, 1);
        EXPECT_DOUBLE_EQ(core::D().Work.MomWork[0].Cell[1][1].MX, R2(CoefX(t, 1, 1) * 200));
        EXPECT_DOUBLE_EQ(core::D().Work.MomWork[1].Cell[5][2].MY, R2(CoefY(t, 5, 2) * 200));
        const auto body = Body();
        EXPECT_EQ(body[1], "00  四辺固定版(四等分)");
        EXPECT_EQ(body[10], "01           等分布荷重による断面力");
        EXPECT_EQ(body[15], "05    200.00");
        // Points 5 down to 1 in each row.
        EXPECT_EQ(body.size(), 9u + 7u + 6u + 15u * 8u + 1u);
        // The first point line of the table gives point 5.
        EXPECT_EQ(body[9 + 7 + 6 + 3], "01  5");
    }
}

TEST_F(CalcPlateMomentTest, SideRatioSpanAndHeadTemplate) {
    struct Row {
        const char* what;
        int lambdaSw;
        double LX, LY;
        const char* head;
        const char* lambda;
        const char* lo;
        const char* hi;
        const char* L;
        const char* spanName;
    };
    // λ is LX/LY, and L is the shorter side, named LX when both are equal. LambdaSw 1 takes the
    // nearest table. LambdaSw 2 interpolates with the M帳票3 head unless λ hits a table exactly. For
    // 1.1, nearest picks 1.0, since 0.1 is less than 0.15.
    const Row rows[] = {
        {"LX shorter", 1, 3, 4, "$0  M帳票1.pfm        KM0.pzk", "05   0.75", "06   0.75", "07   0.75",
         "40   3.000", "50   LX"},
        {"LY shorter", 1, 4, 3, "$0  M帳票1.pfm        KM0.pzk", "05   1.33", "06   1.25", "07   1.25",
         "40   3.000", "50   LY"},
        {"square", 1, 3.5, 3.5, "$0  M帳票1.pfm        KM0.pzk", "05   1.00", "06   1.00", "07   1.00",
         "40   3.500", "50   LX"},
        {"interpolated", 2, 5.5, 5, "$0  M帳票3.pfm        KM0.pzk", "05   1.10", "06   1.00",
         "07   1.25", "40   5.000", "50   LY"},
        {"exact ratio with interpolation on", 2, 5, 4, "$0  M帳票1.pfm        KM0.pzk", "05   1.25",
         "06   1.25", "07   1.25", "40   4.000", "50   LY"},
        {"nearest, 1.1 is nearer 1.0", 1, 5.5, 5, "$0  M帳票1.pfm        KM0.pzk", "05   1.10",
         "06   1.00", "07   1.00", "40   5.000", "50   LY"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "x"), 0);
        core::D().Pres.FigCnt = 0;
        core::D().Opt.LambdaSw = static_cast<std::int16_t>(r.lambdaSw);
        ASSERT_EQ(moments::CalcPlateMoment(1, r.LX, r.LY, 10, 10, "c", ""), 0);
        const auto body = Body();
        EXPECT_EQ(body[0], r.head);
        EXPECT_EQ(body[6], r.lambda);
        EXPECT_EQ(body[7], r.lo);
        EXPECT_EQ(body[8], r.hi);
        EXPECT_EQ(body[13], r.L);
        EXPECT_EQ(body[14], r.spanName);
    }
}

// λ 1.1 between the 1.0 and 1.25 tables: each coefficient interpolated and
// rounded to four decimals, then times q L² (q 10, L 5).
TEST_F(CalcPlateMomentTest, InterpolatedCoefficients) {
    core::D().Opt.LambdaSw = 2;
    // Type -1 computes the three-edge plate silently. λ = 5.5/5 = 1.1, and q L² = 10·25 = 250.
    ASSERT_EQ(moments::CalcPlateMoment(-1, 5.5, 5, 10, 10, "d", ""), 0);
    const auto& lo = Table(2, 1.0, 1);
    const auto& hi = Table(2, 1.25, 1);
    for (int p = 1; p <= 9; ++p) {
        // The interpolation fraction is (1.1 − 1.0)/(1.25 − 1.0) = 0.4.
        const double c = core::RoundValue(CoefX(lo, p, 2) + (CoefX(hi, p, 2) - CoefX(lo, p, 2)) * 0.4,
                                          0.0001);
        EXPECT_DOUBLE_EQ(core::D().Work.MomWork[0].Cell[p][2].CoefX, c);
        EXPECT_DOUBLE_EQ(core::D().Work.MomWork[0].Cell[p][2].MX, R2(c * 250));
    }
}

TEST_F(CalcPlateMomentTest, NoLoadOnlyClearsTheResultGrid) {
    auto& w = core::D().Work.MomWork;
    w[0].Cell[2][2].MX = 5;
    w[1].Cell[2][2].MX = 6;
    // Loads of 0.0005 and -0.0009 count as none. Grid 0 is cleared, labels included, grid 1 is
    // left as it was, and nothing is written or drawn.
    ASSERT_EQ(moments::CalcPlateMoment(4, 3, 4, 0.0005, -0.0009, "e", ""), 0);
    EXPECT_EQ(w[0].Cell[2][2].MX, 0);
    EXPECT_EQ(w[0].Cell[2][2].LabelMX, "");
    EXPECT_EQ(w[1].Cell[2][2].MX, 6);
    EXPECT_TRUE(Body().empty());
    EXPECT_EQ(core::D().Pres.FigCnt, 0);
    EXPECT_TRUE(Figures().empty());
}

TEST_F(CalcPlateMomentTest, PlatesThatCannotBeComputed) {
    struct Row {
        const char* what;
        int type;
        double LX, LY;
    };
    const Row rows[] = {
        {"no LY", 1, 4, 0},
        {"negative LX", 4, -3, 4},
        {"type 0", 0, 3, 4},
        {"type 5", 5, 3, 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Each bad plate is reported in one message box, answered here, and returns -1 before any
        // line is written.
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(moments::CalcPlateMoment(r.type, r.LX, r.LY, 10, 10, "f", ""), -1);
        EXPECT_TRUE(Body().empty());
    }
    EXPECT_EQ(core::D().Pres.FigCnt, 0);
}

// A sketch that cannot be drawn stops the calculation, and the section that
// already names it is dropped with it.
TEST_F(CalcPlateMomentTest, FailedSketchDropsTheSection) {
    os_.QueueMsgBox(plat::ID_OK);
    // A load of 70000 on both edges cannot be drawn in the sketch.
    EXPECT_EQ(moments::CalcPlateMoment(1, 3, 4, 70000, 70000, "g", ""), -1);
    EXPECT_FALSE(core::CurrentReport().IsOpen());
    EXPECT_TRUE(Figures().empty());
    // The report is abandoned, so no K3.pdt is left in the folder.
    EXPECT_FALSE(dir_.Exists("K3.pdt"));
}

// Without the coefficient tables of the plate nothing is computed or
// written; the lookup names what is missing.
TEST_F(CalcPlateMomentTest, MissingTablesStopTheCalculation) {
    // Every table entry is emptied, entry 0 included.
    for (auto& t : core::D().Tbl.PlateCoef) t = core::PlateCoefRec{};
    for (int type : {1, -4}) {
        SCOPED_TRACE(type);
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(moments::CalcPlateMoment(type, 3, 4, 10, 20, "h", ""), -1);
        EXPECT_TRUE(Body().empty());
        EXPECT_TRUE(Figures().empty());
    }
    // Puts the tables back, because the state reset between tests leaves PlateCoef as this test
    // left it.
    testsupport::LoadPlateTables();
}

// The load cases of the plate types, each worked out by hand: the tables a
// case must use, the parts q L² of the uniform and the triangular load, the
// caption of each part block and whether the sum follows. Every moment of
// rows 1 to 3 is then coefficient × q L², rounded to 0.01, and the sum of
// the parts is rounded again.
TEST_F(CalcPlateMomentTest, LoadCasesOfThePlateTypes) {
    struct Part {
        int loadKind;   // 0: no such part
        double ql2;     // q L², rounded as the moments
        const char* caption;
    };
    struct Row {
        const char* what;
        int type;
        double LX, LY, P1, P2;
        int tableKind;
        double ratio;
        Part uni, tri;
        int points;
        bool printed;
    };
    // The uniform part is the smaller end load and the triangle is the difference, peaking at the
    // larger end. P1 30 and P2 10 give 10 and 20. P1 -5 and P2 10 give -5 and 15, which with L =
    // 3.5 make q L² -61.25 and 183.75.
    const Row rows[] = {
        // Uniform 10 (the P2 edge), triangle 20 full at the P1 edge; L = 3.
        {"type -4, trapezoid", -4, 3, 4, 30, 10, 5, 0.75, {1, 90, nullptr}, {2, 180, nullptr}, 9, false},
        {"type 4, trapezoid", 4, 3, 4, 30, 10, 5, 0.75,
         {1, 90, "01           (i)等分布荷重による断面力"},
         {2, 180, "03           (ii)三角形分布荷重による断面力"}, 9, true},
        // Triangle only, full at point 1; λ 0.8 takes the 0.75 table; L = 4.
        {"type 1, triangle", 1, 4, 5, 0, 20, 2, 0.75, {0, 0, nullptr},
         {2, 320, "01           三角形分布荷重による断面力"}, 9, true},
        // Uniform only; four divisions whatever MomDivCnt is; L = 4.
        {"type 2, uniform", 2, 4, 4, 12.5, 12.5, 3, 1.0,
         {1, 200, "01           等分布荷重による断面力"}, {0, 0, nullptr}, 5, true},
        // Three-edge plate, uniform -5 and triangle 15 full at the foot;
        // LY shorter: L = 3.5, λ 4.5 / 3.5 = 1.29 takes the 1.25 table.
        {"type 3, load changing sign", 3, 4.5, 3.5, -5, 10, 2, 1.25,
         {1, -61.25, "01           (i)等分布荷重による断面力"},
         {2, 183.75, "03           (ii)三角形分布荷重による断面力"}, 9, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "x"), 0);
        core::D().Work.MomWork = {};
        core::D().Pres.FigCnt = 0;
        ASSERT_EQ(moments::CalcPlateMoment(r.type, r.LX, r.LY, r.P1, r.P2, "L", ""), 0);
        const auto& w0 = core::D().Work.MomWork[0];
        const auto& w1 = core::D().Work.MomWork[1];
        for (int row = 1; row <= 3; ++row) {
            for (int p = 1; p <= r.points; ++p) {
                SCOPED_TRACE(testing::Message() << "row " << row << " point " << p);
                double uX = 0, uY = 0, tX = 0, tY = 0;
                // A part with load kind 0 contributes zero, so grid 1 stays zero for the
                // triangle-only row.
                if (r.uni.loadKind) {
                    const auto& t = Table(r.tableKind, r.ratio, 1);
                    uX = R2(CoefX(t, p, row) * r.uni.ql2);
                    uY = R2(CoefY(t, p, row) * r.uni.ql2);
                }
                if (r.tri.loadKind) {
                    const auto& t = Table(r.tableKind, r.ratio, 2);
                    tX = R2(CoefX(t, p, row) * r.tri.ql2);
                    tY = R2(CoefY(t, p, row) * r.tri.ql2);
                }
                EXPECT_DOUBLE_EQ(w1.Cell[p][row].MX, uX);
                EXPECT_DOUBLE_EQ(w1.Cell[p][row].MY, uY);
                // Without a triangular part, grid 0 equals the uniform grid and is not rounded
                // again.
                EXPECT_DOUBLE_EQ(w0.Cell[p][row].MX, r.tri.loadKind ? R2(tX + uX) : uX);
                EXPECT_DOUBLE_EQ(w0.Cell[p][row].MY, r.tri.loadKind ? R2(tY + uY) : uY);
            }
        }
        const auto body = Body();
        EXPECT_EQ(body.empty(), !r.printed);
        EXPECT_EQ(core::D().Pres.FigCnt, r.printed ? 1 : 0);
        // Silent rows stop after the grid checks.
        if (!r.printed) continue;
        for (const Part* part : {&r.uni, &r.tri}) {
            if (part->caption) {
                EXPECT_TRUE(Has(body, part->caption)) << part->caption;
            }
        }
        const bool both = r.uni.loadKind && r.tri.loadKind;
        EXPECT_EQ(Has(body, "00            (i)+(ii)の合計"), both);
        // The report holds one moment table per part, so two appear only when both parts exist.
        const int tables = static_cast<int>(std::count(body.begin(), body.end(), "$H  M表H.pfm"));
        EXPECT_EQ(tables, both ? 2 : 1);
        // The highest printed point number equals the point count: 9 in eighths and 5 when
        // quartered.
        EXPECT_TRUE(Has(body, "01  " + std::to_string(r.points)));
        EXPECT_FALSE(Has(body, "01  " + std::to_string(r.points + 1)));
    }
}
