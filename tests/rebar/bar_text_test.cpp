// Bar arrangement texts: the cell text of the rebar-result figures and the
// bottom-slab plan grid filled by MakeBarText.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "rebar/bar_text.h"

namespace {

using core::SlabPlanCellRec;

class BarTextTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::ResultData& r = core::D().Res;
        r.BarDia1 = {};
        r.BarDia2 = {};
        r.BarPitch = {};
        r.BarAs = {};
        r.ReqAs = {};
        r.EffDepth = {};
        for (auto& x : core::D().Work.SlabPlanCell)
            for (auto& y : x)
                for (auto& c : y)
                    for (SlabPlanCellRec& cell : c) cell = SlabPlanCellRec{};
        Rooms(1, 1);
    }

    static void Rooms(int along, int across) {
        core::D().Inp.RoomCnt[1] = static_cast<std::int16_t>(along);
        core::D().Inp.RoomCnt[2] = static_cast<std::int16_t>(across);
    }

    // Bars of one check cell; the required area of case slots 1 .. 3 is
    // 10 x the slot plus a tenth of the area, the effective depth 50 + area.
    static void Bars(int p, int s, int loc, int t, double as, int d1, int d2, double pitchCm) {
        core::ResultData& r = core::D().Res;
        r.BarAs[p][s][loc][t] = as;
        r.BarDia1[p][s][loc][t] = static_cast<std::int16_t>(d1);
        r.BarDia2[p][s][loc][t] = static_cast<std::int16_t>(d2);
        r.BarPitch[p][s][loc][t] = pitchCm;
        for (int c = 1; c <= 3; ++c) r.ReqAs[p][s][loc][c][t] = 10 * c + as / 10;
        r.EffDepth[p][s][loc][t] = 50 + as;
    }

    static const SlabPlanCellRec& Node(int x, int y, int caseNo, int table) {
        return core::D().Work.SlabPlanCell[x][y][caseNo][table];
    }
};

TEST_F(BarTextTest, CellTextOfTheFigures) {
    struct Case {
        int d1, d2;
        double pitch;
        const char* text;
    } cases[] = {
        {22, 0, 25, "D22   @250"},   // one bar of 22 mm at 25 cm
        {25, 22, 12.5, "D25,22@125"}, // a pair, the spacing as stored
        {0, 0, 0, "D0   @0"},        // a cell without bars
        {16, 0, 30, "D16   @300"},
    };
    for (const Case& c : cases) {
        Bars(2, 3, 9, 0, 5, c.d1, c.d2, c.pitch);
        EXPECT_EQ(rebar::CellBarText(2, 3, 9, 0), c.text);
    }
}

TEST_F(BarTextTest, StandardStripNodesTakeTextsOfTheirCell) {
    // Room A, strip row 3 (section row Ⅰ), point 2 -> node (3, 2).
    Bars(2, 1, 51, 0, 11.46, 19, 0, 25);    // layer 1: one D19 at 250 mm
    Bars(2, 1, 53, 0, 38.29, 19, 22, 12.5); // layer 3: D19 + D22 at 125 mm
    rebar::MakeBarText(1);
    const SlabPlanCellRec& n = Node(3, 2, 1, 0);
    EXPECT_EQ(n.BarText[1], "   D19");
    EXPECT_EQ(n.PitchText[1], "250");
    EXPECT_DOUBLE_EQ(n.ProvArea[1], 11.46);
    EXPECT_DOUBLE_EQ(n.ReqArea[1], 10 + 1.146);
    EXPECT_DOUBLE_EQ(n.EffDep[1], 61.46);
    EXPECT_EQ(n.BarText[3], "D19,22");
    EXPECT_EQ(n.PitchText[3], "125");
    // Strip rows 2 and 4 read section row Ⅱ, rows 1 and 5 row Ⅲ: empty here.
    EXPECT_EQ(Node(2, 2, 1, 0).BarText[1], "");
    EXPECT_EQ(Node(1, 2, 1, 0).BarText[1], "");
}

TEST_F(BarTextTest, EdgeCases) {
    struct Case {
        const char* what;
        double areaRoomA, areaRoomB;
        const char* keptText;
        double kept;
    } cases[] = {
        {"larger area of the second room wins", 10.13, 12.67, "D22,19", 12.67},
        {"larger area of the first room stays", 12.67, 10.13, "   D22", 12.67},
        {"equal areas keep the first room", 10.13, 10.13, "   D22", 10.13},
    };
    for (const Case& c : cases) {
        SetUp();
        Rooms(1, 2);
        // Point 5 of room A and point 1 of room B share the node y = 5.
        Bars(5, 1, 51, 0, c.areaRoomA, 22, 0, 25);
        Bars(1, 1, 55, 0, c.areaRoomB, 22, 19, 12.5);
        rebar::MakeBarText(1);
        const SlabPlanCellRec& n = Node(3, 5, 1, 0);
        EXPECT_DOUBLE_EQ(n.ProvArea[1], c.kept) << c.what;
        EXPECT_EQ(n.BarText[1], c.keptText) << c.what;
    }
}

TEST_F(BarTextTest, ServiceabilityCasesLeaveTheRequiredAreaAlone) {
    for (int caseNo : {2, 4}) {
        SetUp();
        Bars(3, 1, 52, 0, 9.5, 16, 0, 20);
        rebar::MakeBarText(caseNo);
        const SlabPlanCellRec& n = Node(3, 3, caseNo, 0);
        EXPECT_DOUBLE_EQ(n.ProvArea[2], 9.5) << caseNo;
        EXPECT_DOUBLE_EQ(n.ReqArea[2], 0) << caseNo;
        EXPECT_DOUBLE_EQ(n.EffDep[2], 59.5) << caseNo;
    }
    SetUp();
    Bars(3, 1, 52, 0, 9.5, 16, 0, 20);
    rebar::MakeBarText(3);
    EXPECT_DOUBLE_EQ(Node(3, 3, 3, 0).ReqArea[2], 30 + 0.95);
}

TEST_F(BarTextTest, WithoutHeadResultsTheCombinedPlanIsTheStandardPlan) {
    Rooms(2, 2);
    for (int loc = 51; loc <= 58; ++loc)
        for (int p = 1; p <= 5; ++p)
            for (int s = 1; s <= 3; ++s) Bars(p, s, loc, 0, loc + p / 10.0 + s / 100.0, 19, 0, 25);
    rebar::MakeBarText(1);
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            for (int layer = 1; layer <= 4; ++layer) {
                EXPECT_DOUBLE_EQ(Node(x, y, 1, 1).ProvArea[layer], 0);
                EXPECT_EQ(Node(x, y, 1, 1).BarText[layer], "");
                EXPECT_EQ(Node(x, y, 1, 3).BarText[layer], "");
                const SlabPlanCellRec& plan = Node(x, y, 1, 2);
                const SlabPlanCellRec& combined = Node(x, y, 1, 4);
                EXPECT_DOUBLE_EQ(combined.ProvArea[layer], plan.ProvArea[layer]);
                EXPECT_EQ(combined.BarText[layer], plan.BarText[layer]);
                EXPECT_EQ(combined.PitchText[layer], plan.PitchText[layer]);
                EXPECT_NE(plan.BarText[layer], "");
            }
        }
    }
}

TEST_F(BarTextTest, MirroredHeadSidePutsRoomOneAtTheFarEnd) {
    Rooms(3, 1);
    core::D().Opt.HeadSidePatSw = 1;
    // Room 1 of the head direction, offset 3 (layer 1), section row Ⅰ.
    for (int g = 1; g <= 5; ++g) Bars(g, 1, 53, 1, 20 + g, 16, 0, 20);
    rebar::MakeBarText(1);
    // n = 3: point 1 at x = 13, point 5 at x = 9.
    for (int g = 1; g <= 5; ++g) EXPECT_DOUBLE_EQ(Node(14 - g, 3, 1, 1).ProvArea[1], 20 + g) << g;
    EXPECT_DOUBLE_EQ(Node(1, 3, 1, 1).ProvArea[1], 0);

    SetUp();
    Rooms(3, 1);
    for (int g = 1; g <= 5; ++g) Bars(g, 1, 53, 1, 20 + g, 16, 0, 20);
    rebar::MakeBarText(1);
    for (int g = 1; g <= 5; ++g) EXPECT_DOUBLE_EQ(Node(g, 3, 1, 1).ProvArea[1], 20 + g) << g;
}

TEST_F(BarTextTest, AnAllZeroLayerLeavesItsNodesEmpty) {
    Rooms(2, 2);
    for (int p = 1; p <= 5; ++p)
        for (int s = 1; s <= 3; ++s) {
            Bars(p, s, 51, 0, 0, 19, 0, 25);  // bars named but no area: never taken
            Bars(p, s, 52, 0, 7.5, 13, 0, 25);
        }
    rebar::MakeBarText(1);
    for (int t = 0; t <= 4; ++t)
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) {
                EXPECT_EQ(Node(x, y, 1, t).BarText[1], "") << t << " " << x << " " << y;
                EXPECT_EQ(Node(x, y, 1, t).PitchText[1], "");
            }
    EXPECT_EQ(Node(3, 3, 1, 0).BarText[2], "   D13");
}

// D19 at 200 mm in every slab cell of both direction tables, also in the
// rooms the caisson does not have: 2.865 cm2 a bar, 5 bars a metre, 14.325
// cm2. The spread plans and the combined plan hold the bars at every node of
// the plan, x = 1 .. 4 x (rooms along the face line) + 1 and y = 1 .. 4 x
// (rooms across it) + 1, and nothing at any node outside it.
TEST_F(BarTextTest, PlansCoverTheWholePlanAndNothingBeyond) {
    struct Case {
        int along, across, nx, ny;
    };
    const Case cases[] = {{1, 2, 5, 9}, {2, 1, 9, 5}, {3, 2, 13, 9}, {1, 1, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.along << " x " << c.across);
        SetUp();
        Rooms(c.along, c.across);
        for (int t = 0; t <= 1; ++t)
            for (int loc = 51; loc <= 82; ++loc)
                for (int p = 1; p <= 5; ++p)
                    for (int s = 1; s <= 3; ++s) Bars(p, s, loc, t, 14.325, 19, 0, 20);
        rebar::MakeBarText(1);
        std::vector<std::string> wrong;
        for (int table = 2; table <= 4; ++table)
            for (int x = 0; x <= 33; ++x)
                for (int y = 0; y <= 33; ++y)
                    for (int layer = 1; layer <= 4; ++layer) {
                        const SlabPlanCellRec& n = Node(x, y, 1, table);
                        const bool inPlan = x >= 1 && x <= c.nx && y >= 1 && y <= c.ny;
                        const bool filled = n.ProvArea[layer] == 14.325 && n.BarText[layer] == "   D19" &&
                                            n.PitchText[layer] == "200";
                        const bool empty = n.ProvArea[layer] == 0 && n.BarText[layer].empty() &&
                                           n.PitchText[layer].empty();
                        if (inPlan ? !filled : !empty) {
                            wrong.push_back("table " + std::to_string(table) + " (" + std::to_string(x) +
                                            ", " + std::to_string(y) + ") layer " + std::to_string(layer));
                        }
                    }
        EXPECT_TRUE(wrong.empty()) << wrong.size() << " nodes wrong, first " << wrong.front();
    }
}

// A head caisson of two rooms along the face line and one across it; every
// expectation below follows the rules by hand:
//   standard strip, room A: node (strip row i, y = point g); row 3 reads Ⅰ
//   head strip, room r: node (x = 4(r-1) + g, strip row y = i), offset 3 -> layer 1
//   table 2 at (x, y): strip row by x (1, 2, 3, 4, wall 5 -> row 1 or 5, 6, 7, 8, 9 -> 5)
//   table 3 at (x, y): strip row by y (1, 2, 3, 4, 5)
TEST_F(BarTextTest, HandWorkedHeadCaisson) {
    Rooms(2, 1);
    // Standard direction, room A, layer 1: 8.0 at Ⅰ, 6.0 at Ⅱ, 5.0 at Ⅲ of point 3.
    Bars(3, 1, 51, 0, 8.0, 16, 0, 25);
    Bars(3, 2, 51, 0, 6.0, 16, 0, 30);
    Bars(3, 3, 51, 0, 5.0, 13, 0, 25);
    // Head direction, room 1, offset 3 (layer 1): 10.0 at point 3, section Ⅰ.
    Bars(3, 1, 53, 1, 10.0, 19, 0, 25);
    // Head direction, room 2, offset 1 (layer 3): 4.0 at point 2, section Ⅱ.
    Bars(2, 2, 55, 1, 4.0, 13, 0, 30);
    rebar::MakeBarText(1);

    // Table 0: node (3, 3) from point 3, Ⅰ; node (2, 3) from Ⅱ; (5, 3) from Ⅲ.
    EXPECT_DOUBLE_EQ(Node(3, 3, 1, 0).ProvArea[1], 8.0);
    EXPECT_DOUBLE_EQ(Node(2, 3, 1, 0).ProvArea[1], 6.0);
    EXPECT_EQ(Node(5, 3, 1, 0).BarText[1], "   D13");
    // Table 1: room 1 point 3 at x = 3, strip row 3 (Ⅰ); room 2 point 2 at
    // x = 6, strip rows 2 and 4 (Ⅱ), layer 3.
    EXPECT_DOUBLE_EQ(Node(3, 3, 1, 1).ProvArea[1], 10.0);
    EXPECT_DOUBLE_EQ(Node(3, 3, 1, 1).EffDep[1], 60.0);
    EXPECT_DOUBLE_EQ(Node(3, 3, 1, 1).ReqArea[1], 11.0);
    EXPECT_DOUBLE_EQ(Node(6, 2, 1, 1).ProvArea[3], 4.0);
    EXPECT_DOUBLE_EQ(Node(6, 4, 1, 1).ProvArea[3], 4.0);
    EXPECT_DOUBLE_EQ(Node(6, 3, 1, 1).ProvArea[3], 0.0);
    // Table 2, row y = 3: x = 1 row 1 (Ⅲ 5.0), x = 2 row 2 (6.0), x = 3 row 3
    // (8.0), x = 5 wall: rows 1 and 5 equal -> row 1 (5.0), x = 7 row 3, x = 9 row 5.
    EXPECT_DOUBLE_EQ(Node(1, 3, 1, 2).ProvArea[1], 5.0);
    EXPECT_EQ(Node(2, 3, 1, 2).PitchText[1], "300");
    EXPECT_DOUBLE_EQ(Node(3, 3, 1, 2).ProvArea[1], 8.0);
    EXPECT_DOUBLE_EQ(Node(5, 3, 1, 2).ProvArea[1], 5.0);
    EXPECT_DOUBLE_EQ(Node(7, 3, 1, 2).ProvArea[1], 8.0);
    EXPECT_DOUBLE_EQ(Node(9, 3, 1, 2).ProvArea[1], 5.0);
    // Table 2 has no depth or required area.
    EXPECT_DOUBLE_EQ(Node(3, 3, 1, 2).EffDep[1], 0.0);
    // Table 3: column x = 3 takes strip row y; column x = 6, layer 3, rows 2 and 4.
    EXPECT_DOUBLE_EQ(Node(3, 3, 1, 3).ProvArea[1], 10.0);
    EXPECT_DOUBLE_EQ(Node(3, 2, 1, 3).ProvArea[1], 0.0);
    EXPECT_DOUBLE_EQ(Node(6, 4, 1, 3).ProvArea[3], 4.0);
    // Table 4: at (3, 3) the head plan exceeds the standard plan (10 > 8) ...
    EXPECT_DOUBLE_EQ(Node(3, 3, 1, 4).ProvArea[1], 10.0);
    EXPECT_EQ(Node(3, 3, 1, 4).BarText[1], "   D19");
    EXPECT_EQ(Node(3, 3, 1, 4).PitchText[1], "250");
    // ... at (7, 3) only the standard plan has bars, at (6, 4) only the head plan.
    EXPECT_DOUBLE_EQ(Node(7, 3, 1, 4).ProvArea[1], 8.0);
    EXPECT_EQ(Node(7, 3, 1, 4).BarText[1], "   D16");
    EXPECT_DOUBLE_EQ(Node(6, 4, 1, 4).ProvArea[3], 4.0);
    EXPECT_EQ(Node(6, 4, 1, 4).PitchText[3], "300");
}

}  // namespace
