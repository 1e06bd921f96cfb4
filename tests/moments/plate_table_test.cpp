// Coefficient lookup, the working grid from one or two tables with the
// spread of the quartered tables, and the split of a linear load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "core/design_data.h"
#include "moments/plate_table.h"
#include "platform/platform.h"
#include "rebar/khyo_file.h"
#include "support/scripted.h"

namespace {

TEST(SplitTrapezoidLoad, SplitsIntoUniformAndTriangularParts) {
    struct Case {
        double a, b;
        int result;
        double tri, uni;
    };
    const Case cases[] = {
        {0.0005, -0.0005, -1, 0, 0},  // both below 0.001: no load
        {5, 5.0009, 1, 0, 5},         // equal within 0.001: uniform
        {-4, -4, 1, 0, -4},
        {0, 7, 2, 7, 0},              // zero at the a edge: triangular
        {0.0009, 7, 2, 7, 0},
        {7, 0, 3, -7, 7},             // falling towards b: negative triangle
        {3, 7, 3, 4, 3},
        {-2, 3, 3, 5, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        double tri = 99, uni = 99;
        EXPECT_EQ(moments::SplitTrapezoidLoad(c.a, c.b, tri, uni), c.result);
        EXPECT_DOUBLE_EQ(tri, c.tri);
        EXPECT_DOUBLE_EQ(uni, c.uni);
    }
}

class PlateTableTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::D().Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
        ASSERT_EQ(rebar::ReadKhyoFile(), 0);
    }

    testsupport::Scripted os;
};

TEST_F(PlateTableTest, FindsTheTablesOfTheRatio) {
    struct Case {
        double lambda;
        int kind, loadKind, fourEdgeSw, lambdaSw;
        double lo, hi;
        int foundKind;
    };
    const Case cases[] = {
        {0.2, 1, 1, 2, 1, 0.3, 0.3, 1},        // below the list: first ratio
        {6.2, 2, 2, 2, 2, 5.0, 5.0, 2},        // above: last ratio
        {6.2, 4, 1, 2, 2, 3.0, 3.0, 3},        // quartered tables end at 3.0
        {6.2, 4, 1, 3, 2, 5.0, 5.0, 4},        // six-division tables as they stand
        {3.0, 3, 1, 2, 2, 3.0, 3.0, 3},
        {5.0, 1, 2, 2, 2, 5.0, 5.0, 1},
        {0.35, 1, 1, 2, 2, 0.3, 0.4, 1},       // interpolation between two
        {0.35, 1, 1, 2, 1, 0.4, 0.4, 1},       // nearest; equal distances take the larger
        {1.1, 4, 2, 5, 1, 1.0, 1.0, 4},        // FourEdgeSw 5 with kind 4: read kind 4 as given
        {1.1, 5, 2, 5, 1, 1.0, 1.0, 5},
        {1.2, 5, 2, 4, 1, 1.25, 1.25, 3},
        {1.1, 4, 1, 2, 2, 1.0, 1.25, 3},
        {1.25, 1, 1, 2, 2, 1.25, 1.25, 1},
        {0.75 + 1e-12, 2, 1, 2, 2, 0.75, 0.75, 2},  // rounding noise is still the ratio
        {0.75 - 1e-12, 2, 1, 2, 2, 0.75, 0.75, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lambda) + " kind " + std::to_string(c.kind) + " sw " +
                     std::to_string(c.fourEdgeSw) + "/" + std::to_string(c.lambdaSw));
        core::D().Opt.FourEdgeSw = static_cast<std::int16_t>(c.fourEdgeSw);
        core::D().Opt.LambdaSw = static_cast<std::int16_t>(c.lambdaSw);
        double lo = 0, hi = 0;
        int iLo = -5, iHi = -5;
        ASSERT_EQ(moments::FindCoefTables(c.lambda, lo, hi, c.kind, c.loadKind, iLo, iHi), 0);
        EXPECT_DOUBLE_EQ(lo, c.lo);
        EXPECT_DOUBLE_EQ(hi, c.hi);
        const auto& pc = core::D().Tbl.PlateCoef;
        for (int i : {iLo, iHi}) {
            ASSERT_GE(i, 1);
            EXPECT_EQ(pc[i].Kind, c.foundKind);
            EXPECT_EQ(pc[i].LoadKind, c.loadKind);
        }
        EXPECT_DOUBLE_EQ(pc[iLo].Ratio, c.lo);
        EXPECT_DOUBLE_EQ(pc[iHi].Ratio, c.hi);
    }
}

// A lookup that finds nothing says so and leaves no index of an earlier one.
TEST_F(PlateTableTest, MissingTableStopsWithAMessage) {
    core::D().Opt.FourEdgeSw = 2;
    core::D().Opt.LambdaSw = 1;
    struct Case {
        int kind, loadKind;
        const char* expected;
    };
    const Case cases[] = {
        {6, 1, "Khyo.newに係数表がありません\r(種別6)  辺長比 1.00  等分布荷重"},
        {1, 3, "Khyo.newに係数表がありません\r三辺固定一辺自由版(六等分)(種別1)  辺長比 1.00  荷重種別不明"},
    };
    for (const Case& c : cases) {
        os.QueueMsgBox(plat::ID_OK, c.expected);
        double lo = 0, hi = 0;
        int iLo = 7, iHi = 7;
        EXPECT_EQ(moments::FindCoefTables(1.0, lo, hi, c.kind, c.loadKind, iLo, iHi), -1);
        EXPECT_EQ(iLo, 0);
        EXPECT_EQ(iHi, 0);
    }
    // A table file without the quartered tables.
    for (auto& t : core::D().Tbl.PlateCoef) {
        if (t.Kind == 3) t.Kind = 0;
    }
    os.QueueMsgBox(plat::ID_OK, "Khyo.newに係数表がありません\r四辺固定版(四等分)(種別3)  辺長比 2.00  三角形分布荷重");
    double lo = 0, hi = 0;
    int iLo = 7, iHi = 7;
    EXPECT_EQ(moments::FindCoefTables(2.0, lo, hi, 5, 2, iLo, iHi), -1);
    EXPECT_EQ(iLo, 0);
    ASSERT_EQ(os.msgBoxes.size(), 3u);
    EXPECT_EQ(os.msgBoxes[2].style, plat::MB_OK | plat::MB_ICONSTOP);
}

// Through the committed tables: the clamped square under a uniform load of
// 10 kN/m2 on a 3 m span (pl2 = 90): edge -0.0513 and centre 0.0211 (plate
// theory with Poisson's ratio 0.2).
TEST_F(PlateTableTest, ClampedSquareFromTheCommittedTables) {
    core::D().Opt.FourEdgeSw = 3;
    core::D().Opt.MomDivCnt = 8;
    double lo = 0, hi = 0;
    int iLo = 0, iHi = 0;
    ASSERT_EQ(moments::FindCoefTables(1.0, lo, hi, 5, 1, iLo, iHi), 0);
    moments::FillMomentGrid(4, 1.0, lo, hi, iLo, iHi, 90.0, 5);
    const core::MomentGridRec& g = core::D().Work.MomWork[0];
    EXPECT_DOUBLE_EQ(g.Cell[1][1].CoefX, -0.0513);
    EXPECT_DOUBLE_EQ(g.Cell[1][1].MX, -4.62);  // -0.0513 × 90 = -4.617
    EXPECT_DOUBLE_EQ(g.Cell[5][1].CoefX, 0.0211);
    EXPECT_DOUBLE_EQ(g.Cell[5][1].CoefY, 0.0211);
    EXPECT_DOUBLE_EQ(g.Cell[5][1].MY, 1.90);   // 1.899
    EXPECT_DOUBLE_EQ(g.Cell[5][3].CoefY, -0.0513);
    EXPECT_DOUBLE_EQ(g.Cell[9][1].CoefX, -0.0513);
}

// Synthetic tables make each step visible.
class FillMomentGridTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::D().Pres.MomRoundUnit = 0.01;
        auto& pc = core::D().Tbl.PlateCoef;
        // Table 1: X rows 0.1·row + 0.01·point, Y the negatives; table 2 twice table 1.
        for (int t = 1; t <= 2; ++t) {
            pc[t].Kind = 3;
            pc[t].Ratio = t == 1 ? 0.3 : 0.4;
            pc[t].LoadKind = 1;
            for (int r = 1; r <= 3; ++r) {
                for (int p = 1; p <= 9; ++p) {
                    const double c = p <= 5 ? t * (0.1 * r + 0.01 * p) : 0.0;
                    pc[t].Coef[9 * (r - 1) + p] = c;
                    pc[t].Coef[27 + 9 * (r - 1) + p] = -c;
                }
            }
        }
        // Left over from an earlier plate: must be cleared.
        core::MomentCellRec& old = core::D().Work.MomWork[0].Cell[7][2];
        old.CoefX = 5;
        old.MX = 5;
        old.LabelMX = "old";
    }
    const core::MomentGridRec& Grid() const { return core::D().Work.MomWork[0]; }
};

TEST_F(FillMomentGridTest, OneTableAsItStands) {
    core::D().Opt.FourEdgeSw = 2;
    moments::FillMomentGrid(2, 0.3, 0.3, 0.3, 1, 1, 12.5, 3);
    EXPECT_DOUBLE_EQ(Grid().Cell[1][1].CoefX, 0.11);
    EXPECT_DOUBLE_EQ(Grid().Cell[5][3].CoefX, 0.35);
    EXPECT_DOUBLE_EQ(Grid().Cell[5][3].CoefY, -0.35);
    EXPECT_DOUBLE_EQ(Grid().Cell[5][3].MX, 4.38);   // 4.375 rounded half up
    EXPECT_DOUBLE_EQ(Grid().Cell[5][3].MY, -4.38);  // symmetric about zero
    EXPECT_DOUBLE_EQ(Grid().Cell[7][2].CoefX, 0.0);
    EXPECT_DOUBLE_EQ(Grid().Cell[7][2].MX, 0.0);
    EXPECT_EQ(Grid().Cell[7][2].LabelMX, "");
}

// Between two tables each coefficient lies on the straight line at lambda,
// rounded to four decimals, and the moment follows the rounded coefficient.
TEST_F(FillMomentGridTest, TwoTablesInterpolated) {
    core::D().Opt.FourEdgeSw = 2;
    moments::FillMomentGrid(2, 0.35, 0.3, 0.4, 1, 2, 10.0, 3);
    EXPECT_DOUBLE_EQ(Grid().Cell[1][1].CoefX, 0.165);   // halfway 0.11 .. 0.22
    EXPECT_DOUBLE_EQ(Grid().Cell[2][2].CoefY, -0.33);   // halfway -0.22 .. -0.44
    EXPECT_DOUBLE_EQ(Grid().Cell[2][2].MY, -3.3);
    moments::FillMomentGrid(2, 0.3333, 0.3, 0.4, 1, 2, 10.0, 3);
    EXPECT_DOUBLE_EQ(Grid().Cell[1][1].CoefX, 0.1466);  // 0.14663 to four decimals
    EXPECT_DOUBLE_EQ(Grid().Cell[1][1].MX, 1.47);
}

// The quartered table spread to six or eight divisions: shared points keep
// the table's values, the others lie on the straight line between them.
TEST_F(FillMomentGridTest, QuarteredTableSpread) {
    struct Case {
        int plateType, fourEdgeSw, divCnt, tableKind;
        double expected[10];  // X coefficients of row 1, points 1 .. 9
    };
    const Case cases[] = {
        {4, 2, 6, 4, {0, 0.11, 0.1167, 0.1233, 0.13, 0.1367, 0.1433, 0.15, 0, 0}},
        {-4, 4, 6, 4, {0, 0.11, 0.1167, 0.1233, 0.13, 0.1367, 0.1433, 0.15, 0, 0}},
        {4, 2, 8, 5, {0, 0.11, 0.115, 0.12, 0.125, 0.13, 0.135, 0.14, 0.145, 0.15}},
        {4, 3, 8, 5, {0, 0.11, 0.12, 0.13, 0.14, 0.15, 0, 0, 0, 0}},  // tables as they stand
        {2, 2, 8, 3, {0, 0.11, 0.12, 0.13, 0.14, 0.15, 0, 0, 0, 0}},  // the quartered plate itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.plateType) + " sw " + std::to_string(c.fourEdgeSw) + " div " +
                     std::to_string(c.divCnt));
        core::D().Opt.FourEdgeSw = static_cast<std::int16_t>(c.fourEdgeSw);
        core::D().Opt.MomDivCnt = static_cast<std::int16_t>(c.divCnt);
        moments::FillMomentGrid(c.plateType, 0.3, 0.3, 0.3, 1, 1, 100.0, c.tableKind);
        for (int p = 1; p <= 9; ++p) {
            EXPECT_DOUBLE_EQ(Grid().Cell[p][1].CoefX, c.expected[p]) << "point " << p;
            EXPECT_DOUBLE_EQ(Grid().Cell[p][1].CoefY, -c.expected[p]) << "point " << p;
            EXPECT_NEAR(Grid().Cell[p][1].MX, c.expected[p] * 100, 1e-9) << "point " << p;
        }
        EXPECT_DOUBLE_EQ(Grid().Cell[1][3].CoefX, 0.31);
    }
}

}  // namespace
