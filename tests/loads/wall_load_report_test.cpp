/*
 * Checks the side-wall load helpers against the fixture's hand-worked wall. The cases cover the
 * fill pressure of the lid, live load and room span for several front levels, the ordinate tables
 * built from pressure profiles clipped to the acting range Zb -9.6 to Li 2.0, and the rows the
 * earth table prints. The helpers read and write the shared design data, so each table row resets
 * the wall with SetHandWorkedWall before calling. The ordinate cases first copy the profile into
 * WallLoadLevel and WallLoadOrd.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "loads/wall_load_report.h"
#include "wall_fixture.h"

namespace {

// Fill pressure of the hand-worked wall (Li 2.0, lid 0.5, Zb -9.6) with
// the live load 10 and no surcharge, by front level and span.
TEST(CalcFillPressure, LidCasesAndTheFillRange) {
    // tsub and tair split the 0.5 lid at the front level into its parts below and above it; L is
    // the span clipped to Li - Zb = 11.6, and L2 is the rest of that depth.
    struct Row {
        double W, span;
        int lidWeightSw;
        const char* tmpl;
        double tsub, tair, L, L2, B1, B3, D;
        const char* why;
    };
    const Row rows[] = {
        // B1 = (10 + 0.5 · 22.6) · 0.6; B3 = 10 · 4.5 · 0.6 + B1;
        // D = (12.78 + 39.78) · 0.5 · 4.5 + 39.78 · 7.1
        {0.0, 4.5, 1, "D2.pfm", 0, 0.5, 4.5, 7.1, 12.78, 39.78, 400.70, "front below Li"},
        {2.0, 4.5, 1, "D2.pfm", 0, 0.5, 4.5, 7.1, 12.78, 39.78, 400.70, "front exactly at Li"},
        // (10 + 0.2 · 12.5 + 0.3 · 22.6) · 0.6 = 11.568
        {2.2, 4.5, 1, "D3.pfm", 0.2, 0.3, 4.5, 7.1, 11.57, 38.57, 386.66, "front cuts the lid"},
        // (10 + 0.5 · 12.5) · 0.6 = 9.75
        {2.5, 4.5, 1, "D1.pfm", 0.5, 0, 4.5, 7.1, 9.75, 36.75, 365.55, "front at the lid top"},
        {3.0, 4.5, 2, "D2.pfm", 0, 0.5, 4.5, 7.1, 12.78, 39.78, 400.70, "lid always in air"},
        // L = Li - Zb = 11.6: B3 = 69.6 + 12.78, D = (12.78 + 82.38) · 5.8
        {0.0, 20.0, 1, "D2.pfm", 0, 0.5, 11.6, 0, 12.78, 82.38, 551.93, "span below Zb"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        walltest::SetHandWorkedWall(1, 1);
        core::D().Opt.LidWeightSw = static_cast<std::int16_t>(r.lidWeightSw);
        // The live load is 10 and the surcharge 0. When the front cuts the lid at 2.2, B1 = (10 +
        // 0.2 · 12.5 + 0.3 · 22.6) · 0.6 = 11.568, which rounds to 11.57; 12.5 is 22.6 less the
        // sea water 10.1.
        const auto f = loads::CalcFillPressure(r.W, 10.0, 0.0, r.span);
        EXPECT_STREQ(f.lidTemplate, r.tmpl);
        // Lid parts such as 2.2 - 2.0 are not exact in binary, so they are compared within a
        // tolerance.
        EXPECT_NEAR(f.tsub, r.tsub, 1e-9);
        EXPECT_NEAR(f.tair, r.tair, 1e-9);
        EXPECT_DOUBLE_EQ(f.L, r.L);
        EXPECT_DOUBLE_EQ(f.L2, r.L2);
        EXPECT_DOUBLE_EQ(f.B1, r.B1);
        EXPECT_DOUBLE_EQ(f.B3, r.B3);
        EXPECT_DOUBLE_EQ(f.D, r.D);
    }
}

// Ordinate tables of the range Zb -9.6 .. Li 2.0.
TEST(MakeOrdinateTable, SegmentsInsideTheActingRange) {
    struct Row {
        core::PressProfRec prof;
        int ptCnt, rows;
        double total, top, bottom;
        const char* why;
    };
    const Row rows[] = {
        {walltest::Profile({}), 1, 0, 0, -1, 0, "no point in use"},
        // two rows of constant pressure, the step gives none
        {walltest::Profile({{1.0, 10}, {-1.0, 10}, {-1.0, 20}, {-3.0, 20}}), 4, 2, 60, -1, 0,
         "a step"},
        {walltest::Profile({{5.0, 10}, {3.0, 10}}), 2, 0, 0, -1, 0, "wholly above the range"},
        {walltest::Profile({{-10.0, 5}, {-12.0, 5}}), 2, 0, 0, -1, 0, "wholly below the range"},
        // 19.2 · 0.5 · 9.6 = 92.16
        {walltest::Profile({{0.0, 0}, {-9.6, 19.2}}), 2, 1, 92.16, -1, 19.2, "down to Zb"},
        // 4.0 .. 0.0 cut at 2.0: 5 + (2 / 4) · 10 = 10
        {walltest::Profile({{0.0, 5}, {4.0, 15}}), 2, 1, 15, 10, 0, "above Ztop"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        // Both kinds must give the same counts and total for a profile; only the end ordinate
        // checked differs.
        for (auto kind : {loads::OrdinateKind::Wave, loads::OrdinateKind::Earth}) {
            walltest::SetHandWorkedWall(1, 1);
            auto& w = core::D().Work;
            // Unused points keep the level -999 that Profile sets.
            for (int i = 1; i <= 10; ++i) {
                w.WallLoadLevel[i] = r.prof.Pos[i];
                w.WallLoadOrd[i] = r.prof.Value[i];
            }
            const auto t = loads::MakeOrdinateTable(kind, false);
            // The step case has four points in use but only two rows, because the zero-height
            // segment at -1.0 produces no row.
            EXPECT_EQ(w.WallLoadPtCnt[1], r.ptCnt);
            EXPECT_EQ(w.WallLoadPtCnt[50], r.rows);
            EXPECT_DOUBLE_EQ(t.Total, r.total);
            if (kind == loads::OrdinateKind::Wave) {
                EXPECT_DOUBLE_EQ(t.TopOrd, r.top);
            } else {
                EXPECT_DOUBLE_EQ(t.BottomOrd, r.bottom);
            }
        }
    }
}

// Only the report capture of the fixture is used here.
class OrdinateRowsTest : public walltest::ReportFixture {};

TEST_F(OrdinateRowsTest, RowsNumberedWithoutGapsAndOneEndRows) {
    walltest::SetHandWorkedWall(1, 1);
    auto& w = core::D().Work;
    const auto p = walltest::Profile({{1.0, 10}, {-1.0, 10}, {-1.0, 0}, {-3.0, 20}});
    for (int i = 1; i <= 10; ++i) {
        w.WallLoadLevel[i] = p.Pos[i];
        w.WallLoadOrd[i] = p.Value[i];
    }
    // The true argument makes the table print its rows into the report.
    loads::MakeOrdinateTable(loads::OrdinateKind::Earth, true);
    // Rows: 10 over 2.0 gives 20, and 0 rising to 20 over 2.0 also gives 20; they are numbered Da1
    // and Da2 with no gap for the step.
    const std::vector<std::string> expected = {
        "$0  H_Da1.pfm", "00   Da1", "01     10.00", "02     2.000", "03     20.00",
        // the earth table writes the one-end sum with 3 decimals
        "$0  H_Da2.pfm", "00   Da2", "01    20.000", "02     2.000", "03     20.00",
    };
    EXPECT_EQ(Body(), expected);
}

}  // namespace
