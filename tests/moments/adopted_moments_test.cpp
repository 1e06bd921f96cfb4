/*
 * Tests for the selection of adopted moments between candidate grids: SelectAdoptMoment compares
 * two grids, SelectAdoptMomentParts compares four, and CopyEdgeMoment copies edge moments. Put
 * seeds one cell of each candidate grid, and each call leaves the adopted value and label in its
 * first grid and any kept residual in its second. The fixture's Body() returns the report lines
 * written so far. A plate type below 1 changes the grids but writes no report lines, while a
 * positive type also writes a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments/adopted_moments.h"
#include "moments_fixture.h"

namespace {

using core::MomentGridRec;

// One candidate moment: a value and the label that travels with it when it is adopted.
struct Cand {
    double v;
    const char* label;
};

// Tests pass the same Cand for MX and MY, so both axes must reach the same outcome.
void Put(MomentGridRec& g, int p, int row, Cand mx, Cand my) {
    g.Cell[p][row].MX = mx.v;
    g.Cell[p][row].LabelMX = mx.label;
    g.Cell[p][row].MY = my.v;
    g.Cell[p][row].LabelMY = my.label;
}

class AdoptedTest : public testsupport::MomentsTest {};

// Two candidates of one point (MX; MY carries the same values mirrored).
TEST_F(AdoptedTest, SelectAdoptMomentCases) {
    struct Row {
        const char* what;
        Cand a, b;
        Cand adopted, residual;
    };
    // Each row gives the candidates and the expected result: the adopted value lands in the first
    // grid, and the residual lands in the second, with value 0 and an empty label when none is
    // kept.
    const Row rows[] = {
        {"equal values go to the second candidate", {12.30, "A"}, {12.30, "B"}, {12.30, "B"}, {0, ""}},
        {"zero against a negative", {0, "A"}, {-5.2, "B"}, {-5.2, "B"}, {0, ""}},
        {"opposite signs both stay", {3.1, "A"}, {-2.0, "B"}, {3.1, "A"}, {-2.0, "B"}},
        {"larger first candidate stays", {-8, "A"}, {-3, "B"}, {-8, "A"}, {0, ""}},
        {"larger second candidate", {2, "A"}, {7.5, "B"}, {7.5, "B"}, {0, ""}},
        {"both zero take the second label", {0, "A"}, {0, "B"}, {0, "B"}, {0, ""}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Fresh zeroed grids each row, so earlier rows cannot leak into point 3, row 2.
        MomentGridRec a{}, b{};
        Put(a, 3, 2, r.a, r.a);
        Put(b, 3, 2, r.b, r.b);
        moments::SelectAdoptMoment(-1, a, b, 2);
        EXPECT_EQ(a.Cell[3][2].MX, r.adopted.v);
        EXPECT_EQ(a.Cell[3][2].LabelMX, r.adopted.label);
        EXPECT_EQ(a.Cell[3][2].MY, r.adopted.v);
        EXPECT_EQ(a.Cell[3][2].LabelMY, r.adopted.label);
        EXPECT_EQ(b.Cell[3][2].MX, r.residual.v);
        EXPECT_EQ(b.Cell[3][2].LabelMX, r.residual.label);
        // Only MX carries a label check on the residual; MY is checked by value alone.
        EXPECT_EQ(b.Cell[3][2].MY, r.residual.v);
    }
    EXPECT_TRUE(Body().empty());  // plate type below 1 writes nothing
}

// With four candidates, the adopted value goes to the first grid and a residual of the other sign
// stays in the second; the third and fourth grids are not checked.
TEST_F(AdoptedTest, SelectAdoptMomentPartsCases) {
    struct Row {
        const char* what;
        Cand a, b, c, d;
        Cand adopted, residual;
    };
    // In the last row, every value is within 1e-7 of zero, so nothing is adopted and both labels
    // stay empty.
    const Row rows[] = {
        {"one sign: the largest", {5, "A"}, {0, "B"}, {8, "C"}, {0, "D"}, {8, "C"}, {0, ""}},
        {"both signs: most negative adopted, largest positive kept",
         {-3, "A"}, {4, "B"}, {-6, "C"}, {2, "D"}, {-6, "C"}, {4, "B"}},
        {"equal values: the first position", {4, "A"}, {0, "B"}, {4, "C"}, {0, "D"}, {4, "A"}, {0, ""}},
        {"negative only", {0, "A"}, {-1, "B"}, {-0.5, "C"}, {0, "D"}, {-1, "B"}, {0, ""}},
        {"all within 1e-7", {5e-8, "A"}, {-5e-8, "B"}, {0, "C"}, {1e-8, "D"}, {0, ""}, {0, ""}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        MomentGridRec a{}, b{}, c{}, d{};
        Put(a, 1, 3, r.a, r.a);
        Put(b, 1, 3, r.b, r.b);
        Put(c, 1, 3, r.c, r.c);
        Put(d, 1, 3, r.d, r.d);
        // Plate type 0 also counts as below 1, which is why the body stays empty.
        moments::SelectAdoptMomentParts(0, a, b, c, d, 2);
        EXPECT_EQ(a.Cell[1][3].MX, r.adopted.v);
        EXPECT_EQ(a.Cell[1][3].LabelMX, r.adopted.label);
        EXPECT_EQ(a.Cell[1][3].MY, r.adopted.v);
        EXPECT_EQ(a.Cell[1][3].LabelMY, r.adopted.label);
        EXPECT_EQ(b.Cell[1][3].MX, r.residual.v);
        EXPECT_EQ(b.Cell[1][3].LabelMX, r.residual.label);
    }
    EXPECT_TRUE(Body().empty());
}

// Points beyond the plate's reported points are left alone.
TEST_F(AdoptedTest, OnlyTheReportedPointsAreCompared) {
    MomentGridRec a{}, b{};
    Put(a, 6, 1, {1, "A"}, {1, "A"});
    Put(b, 6, 1, {2, "B"}, {2, "B"});
    // With a plate type of -2, only points 1 to 5 are compared, so point 6 keeps 1 and 2.
    moments::SelectAdoptMoment(-2, a, b, 1);  // quarters: points 1 to 5
    EXPECT_EQ(a.Cell[6][1].MX, 1);
    EXPECT_EQ(b.Cell[6][1].MX, 2);
    // With a type of -1, the point count follows MomDivCnt, so point 6 is reached and the larger
    // value 2 is adopted.
    moments::SelectAdoptMoment(-1, a, b, 1);  // MomDivCnt 8: points 1 to 9
    EXPECT_EQ(a.Cell[6][1].MX, 2);
}

TEST_F(AdoptedTest, TableOfAdoptedValues) {
    // Six divisions give seven points per row, which drives the 3 × 7 count below.
    core::D().Opt.MomDivCnt = 6;
    MomentGridRec a{}, b{};
    Put(a, 7, 1, {3.1, "A"}, {1.5, "A"});
    Put(b, 7, 1, {-2.0, "B"}, {0.0001, "B"});  // a residual of exactly 1e-4 is not shown
    Put(a, 1, 3, {-4.25, "A"}, {6, "A"});
    Put(b, 1, 3, {-1, "B"}, {-0.5, "B"});
    moments::SelectAdoptMoment(1, a, b, 2);
    const auto body = Body();
    // Head 2, table head 2, five lines for each of 3 x 7 points, two
    // residual lines, table end.
    ASSERT_EQ(body.size(), 2u + 2u + 3u * 7u * 5u + 2u + 1u);
    // Point 7 of row Ⅰ comes first. MX 3.10 is followed by its residual -2.00 with a trailing
    // comma, and MY 1.50 has no residual line.
    const std::vector<std::string> head(body.begin(), body.begin() + 13);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "$1  2行.pfm", "00  三辺固定一辺自由版と四辺固定版を比較した採用値",
                        "$H  M仮集計H.pfm", "$0  M仮集計H.pfm", "$0  M仮集計B.pfm", "10  Ⅰ",
                        "20  7", "01      3.10", "03     -2.00,", "02      1.50",
                        // point 6: empty row name, no residual lines
                        "$0  M仮集計B.pfm", "10  ", "20  6"}));
    // Ⅲ-1: MX same sign (the larger magnitude adopted, no residual), MY of
    // both signs (the residual follows its adopted value).
    const std::vector<std::string> tail(body.end() - 7, body.end());
    // The last point, point 1 of row Ⅲ, is marked "/F", and the table closes with "$H".
    EXPECT_EQ(tail, (std::vector<std::string>{"$0  M仮集計B.pfm /F", "10  ", "20  1",
                                              "01     -4.25", "02      6.00", "04     -0.50,",
                                              "$H"}));
}

TEST_F(AdoptedTest, PartsTableHeadOfTheSlab) {
    MomentGridRec a{}, b{}, c{}, d{};
    // All-zero grids still produce the full table: five lines for each of 3 × 5 points.
    moments::SelectAdoptMomentParts(2, a, b, c, d, 2);
    const auto body = Body();
    ASSERT_GE(body.size(), 3u);
    EXPECT_EQ(body[0], "$1  3行.pfm");
    EXPECT_EQ(body[1], "01  その１とその２を比較した採用値");
    EXPECT_EQ(body[2], "$H  M仮集計H.pfm");
    EXPECT_EQ(body.size(), 2u + 2u + 3u * 5u * 5u + 1u);
    // Abandoning and reopening the report clears Body(), so the next checks see only the two-grid
    // call's head.
    core::CurrentReport().Abandon();
    ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "x"), 0);
    moments::SelectAdoptMoment(2, a, b, 1);
    EXPECT_EQ(Body()[0], "$1  1行.pfm");
    EXPECT_EQ(Body()[1], "00  その１とその２を比較した採用値");
}

TEST_F(AdoptedTest, CopyEdgeMomentOnlyForOneRoomAndTheSeaSideRule) {
    struct Row {
        int rooms, rule;
        bool copies;
    };
    // A copy happens only with one room (RoomCnt[2] = 1) and rule 2; any other combination leaves
    // `to` as it was.
    const Row rows[] = {{1, 2, true}, {2, 2, false}, {1, 1, false}};
    for (const auto& r : rows) {
        // The trace key reads rooms then rule, e.g. 12 for one room under rule 2.
        SCOPED_TRACE(r.rooms * 10 + r.rule);
        core::D().Inp.RoomCnt[2] = static_cast<std::int16_t>(r.rooms);
        core::D().Opt.CornerCorrOneRoomSw = static_cast<std::int16_t>(r.rule);
        MomentGridRec from{}, to{};
        // Row 4 of `from` holds MY = 1.5·p, so point 9 gives 13.5 and point 1 gives 1.5.
        for (int p = 1; p <= 9; ++p) Put(from, p, 4, {100.0 + p, "FX"}, {p * 1.5, "FY"});
        Put(to, 9, 1, {7, "TX"}, {8, "TY"});
        moments::CopyEdgeMoment(from, to);
        // MX is never copied, only MY and its label.
        EXPECT_EQ(to.Cell[9][1].MX, 7);
        EXPECT_EQ(to.Cell[9][1].LabelMX, "TX");
        EXPECT_EQ(to.Cell[9][1].MY, r.copies ? 13.5 : 8);
        EXPECT_EQ(to.Cell[9][1].LabelMY, r.copies ? "FY" : "TY");
        EXPECT_EQ(to.Cell[1][1].MY, r.copies ? 1.5 : 0);
        EXPECT_EQ(to.Cell[1][4].MY, 0);  // other rows untouched
    }
}

}  // namespace
