// Caisson layout: room counts, layout pattern, floating state and the
// names of the rebar locations.
#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "core/design_data.h"
#include "rebar/layout.h"
#include "rebar/location_table.h"

namespace {

struct NameCase {
    int loc;
    const char* name;
};

template <size_t N>
void ExpectNames(const NameCase (&cases)[N]) {
    for (const NameCase& c : cases) EXPECT_EQ(core::D().Tbl.RebarLocName[c.loc], c.name) << c.loc;
}

class LayoutTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::DesignData& d = core::D();
        d.Pres.WallName[0] = "法線直角方向側壁";
        d.Pres.WallName[1] = "法線平行方向側壁港外側";
        d.Pres.WallName[2] = "法線平行方向側壁港内側";
        d.Pres.WallName[3] = "法線直角方向側壁";
        d.Pres.SeaLandName[0] = "港外側";
        d.Pres.SeaLandName[1] = "港内側";
        d.Pres.HeadTrunkName[0] = "堤頭側";
        d.Pres.HeadTrunkName[1] = "堤幹側";
        d.Inp.DesignCond.TideName = "";
        for (int c = 0; c <= 8; ++c)
            for (int t = 0; t <= 1; ++t)
                for (int i = 1; i <= 10; ++i) {
                    d.Inp.WaveP[c][t].Pos[i] = -999.0;
                    d.Inp.WaveP[c][t].Value[i] = 0.0;
                }
        for (int s = 0; s <= 1; ++s)
            for (int w = 0; w <= 3; ++w) d.Inp.WaveHeight[s][w] = 5.0;
    }

    // A head caisson (breakwater) with the given rooms and method.
    static void HeadCaisson(int nPerp, int nPara, int method) {
        core::DesignData& d = core::D();
        d.Opt.HeadCaissonFlg = 1;
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        d.Inp.RoomCnt[2] = static_cast<std::int16_t>(nPerp);
        d.Inp.RoomCnt[1] = static_cast<std::int16_t>(nPara);
    }
    static void HeadWave(int caseNo, double pressure) {
        core::D().Inp.WaveP[caseNo][1].Pos[1] = 2.0;
        core::D().Inp.WaveP[caseNo][1].Value[1] = pressure;
    }
};

TEST_F(LayoutTest, GetRoomCnt) {
    core::D().Inp.RoomCnt[1] = 2;
    core::D().Inp.RoomCnt[2] = 5;
    EXPECT_EQ(rebar::GetRoomCnt(0), 5);
    EXPECT_EQ(rebar::GetRoomCnt(1), 2);
    EXPECT_EQ(rebar::GetRoomCnt(3), 2);
}

TEST_F(LayoutTest, SlabSpans) {
    // Centre-line spans as the set-up derives them: along the face line end
    // 5.2 and centre 4.9; across it front end 4.6, centre 4.3, rear end 4.8.
    auto& dims = core::D().Inp.Dims;
    dims[21] = 5.2;
    dims[23] = 4.9;
    dims[22] = 4.6;
    dims[24] = 4.3;
    dims[26] = 4.8;
    struct Row {
        int roomsAcross, roomsAlong, room, dir, compare;
        double spanX, spanY;
    };
    const Row rows[] = {
        // Across the face line, three rooms: front end, centre, rear end.
        {3, 2, 1, 0, 0, 4.6, 5.2},
        {3, 2, 2, 0, 0, 4.3, 5.2},
        {3, 2, 3, 0, 0, 4.8, 5.2},
        {3, 2, 3, 0, 1, 4.8, 4.9},
        // One room across: room 1 is the front end room.
        {1, 2, 1, 0, 0, 4.6, 5.2},
        // Along the face line, four rooms: end, centre, centre, end.
        {3, 4, 1, 1, 0, 5.2, 4.8},
        {3, 4, 2, 1, 0, 4.9, 4.8},
        {3, 4, 4, 1, 0, 5.2, 4.8},
        {3, 4, 4, 1, 1, 5.2, 4.3},
        {3, 2, 2, 1, 0, 5.2, 4.8},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "room " << r.room << " dir " << r.dir);
        core::D().Inp.RoomCnt[2] = static_cast<std::int16_t>(r.roomsAcross);
        core::D().Inp.RoomCnt[1] = static_cast<std::int16_t>(r.roomsAlong);
        core::D().Opt.RoomCompareSw = static_cast<std::int16_t>(r.compare);
        double x = 0, y = 0;
        rebar::GetSlabSpan(x, y, r.room, r.dir);
        EXPECT_EQ(x, r.spanX);
        EXPECT_EQ(y, r.spanY);
    }
}

TEST_F(LayoutTest, StandardCaissonIsSymmetric) {
    core::DesignData& d = core::D();
    d.Opt.HeadCaissonFlg = 0;
    d.Inp.WaveHeight[0][0] = 7.0;  // differences do not count without a head caisson
    HeadWave(1, 30.0);
    struct Case {
        int nPerp, expected;
    } cases[] = {{1, 0}, {2, 1}, {3, 1}, {8, 1}};
    for (const Case& c : cases) {
        d.Inp.RoomCnt[2] = static_cast<std::int16_t>(c.nPerp);
        d.Inp.RoomCnt[1] = 3;
        EXPECT_EQ(rebar::GetLayoutPattern(0), c.expected) << c.nPerp;
    }
}

// What makes a head caisson asymmetric, by method.
TEST_F(LayoutTest, HeadCaissonPatterns) {
    struct Case {
        const char* what;
        int method, nPerp, nPara;
        int hdRow;         // wave-height row made to differ (-1 none)
        double hdDiff;
        int loadCase;      // head-direction wave case with load (0 none)
        const char* tideName;
        int ignoreLoads;
        int expected;
    } cases[] = {
        {"equal heights, no load, 1 room", 1, 1, 2, -1, 0, 0, "", 0, 0},
        {"equal heights, no load, 2 rooms", 1, 2, 2, -1, 0, 0, "", 0, 1},
        {"height difference of exactly 0.00001", 1, 2, 2, 0, 0.00001, 0, "", 0, 1},
        {"height difference, 1 x 1", 1, 1, 1, 0, 0.5, 0, "", 0, 2},
        {"height difference, 2 x 1", 1, 2, 1, 0, 0.5, 0, "", 0, 3},
        {"height difference, 1 x 2", 1, 1, 2, 0, 0.5, 0, "", 0, 4},
        {"height difference, 2 x 2", 1, 2, 2, 0, 0.5, 0, "", 0, 5},
        {"heights count with loads ignored", 1, 2, 2, 0, 0.5, 0, "", 1, 5},
        {"serviceability heights, limit state", 1, 2, 2, 1, 0.5, 0, "", 0, 5},
        {"serviceability heights, allowable stress", 0, 2, 2, 1, 0.5, 0, "", 0, 1},
        {"load in case 6, limit state", 1, 2, 2, -1, 0, 6, "", 0, 5},
        {"load in case 6, allowable stress", 0, 2, 2, -1, 0, 6, "", 0, 1},
        {"load in case 2, allowable stress", 0, 2, 2, -1, 0, 2, "", 0, 5},
        {"load in case 6 ignored", 1, 2, 2, -1, 0, 6, "", 1, 1},
        {"arbitrary tide without a name", 1, 2, 2, -1, 0, 3, "", 0, 1},
        {"arbitrary tide with a name", 1, 2, 2, -1, 0, 3, "任意", 0, 5},
        {"reserve case 4", 1, 2, 2, -1, 0, 4, "", 0, 1},
        {"reserve case 8", 1, 2, 2, -1, 0, 8, "", 0, 1},
        {"no rooms", 1, 0, 2, 0, 0.5, 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        HeadCaisson(c.nPerp, c.nPara, c.method);
        core::DesignData& d = core::D();
        if (c.hdRow >= 0) {
            d.Inp.WaveHeight[c.hdRow][0] = c.hdDiff;
            d.Inp.WaveHeight[c.hdRow][3] = 0.0;
        }
        if (c.loadCase > 0) HeadWave(c.loadCase, 12.0);
        d.Inp.DesignCond.TideName = c.tideName;
        EXPECT_EQ(rebar::GetLayoutPattern(c.ignoreLoads), c.expected);
    }
}

// A diagram whose intensities sum to less than 0.00001 carries no load,
// also when its points are negative.
TEST_F(LayoutTest, WaveCaseLoadBySum) {
    HeadCaisson(2, 2, 1);
    core::DesignData& d = core::D();
    d.Inp.WaveP[5][1].Value[1] = 10.0;
    d.Inp.WaveP[5][1].Value[2] = -10.0;
    EXPECT_FALSE(rebar::WaveCaseHasLoad(5, 1));
    EXPECT_EQ(rebar::GetLayoutPattern(0), 1);
    d.Inp.WaveP[5][1].Value[3] = 0.00001;
    EXPECT_TRUE(rebar::WaveCaseHasLoad(5, 1));
    EXPECT_FALSE(rebar::WaveCaseHasLoad(5, 0));
    EXPECT_EQ(rebar::GetLayoutPattern(0), 5);
}

// Asking for the pattern changes no shared data (in particular no load
// slot or diagram array a load writer may be holding).
TEST_F(LayoutTest, PatternHasNoSideEffects) {
    HeadCaisson(2, 2, 1);
    core::DesignData& d = core::D();
    d.Work.LoadWork[70] = 11.0;
    d.Work.LoadWork[71] = 22.0;
    d.Work.WallLoadLevel[1] = 3.5;
    d.Work.WallLoadOrd[1] = 4.5;
    EXPECT_EQ(rebar::GetLayoutPattern(0), 1);  // no head-direction load anywhere
    EXPECT_EQ(d.Work.LoadWork[70], 11.0);
    EXPECT_EQ(d.Work.LoadWork[71], 22.0);
    EXPECT_EQ(d.Work.WallLoadLevel[1], 3.5);
    EXPECT_EQ(d.Work.WallLoadOrd[1], 4.5);
}

TEST_F(LayoutTest, ChkFloating) {
    struct Case {
        double draught;
        int expected;
    } cases[] = {{0.0, 0}, {0.0001, 0}, {0.00011, 1}, {5.2, 1}, {-1.0, 0}};
    for (const Case& c : cases) {
        core::D().Inp.Level[15] = c.draught;
        EXPECT_EQ(rebar::ChkFloating(), c.expected) << c.draught;
    }
}

TEST_F(LayoutTest, NamesOfSymmetricLayout) {
    core::D().Opt.HeadCaissonFlg = 0;
    core::D().Inp.RoomCnt[2] = 1;
    core::D().Inp.RoomCnt[1] = 3;
    rebar::MakeBarPosNames();
    const NameCase cases[] = {
        {0, "フーチング上下鉄筋"},
        {1, "法線直角方向側壁港外側－水平方向内側鉄筋"},
        {4, "法線直角方向側壁港外側－鉛直方向外側鉄筋"},
        {6, "法線直角方向側壁港内側－水平方向外側鉄筋"},
        {9, "法線平行方向側壁港外側－水平方向内側鉄筋"},
        {14, "法線平行方向側壁港外側(堤幹側)－水平方向外側鉄筋"},
        {19, "法線平行方向側壁港内側－鉛直方向内側鉄筋"},
        {24, "法線平行方向側壁港内側(堤幹側)－鉛直方向外側鉄筋"},
        {25, "法線直角方向側壁堤幹側(港外側)－水平方向内側鉄筋"},
        {32, "法線直角方向側壁堤幹側(港内側)－鉛直方向外側鉄筋"},
        {33, ""}, {42, ""},
        {43, "法線直角方向隔壁－水平方向鉄筋"},
        {44, "法線直角方向隔壁－鉛直方向鉄筋"},
        {45, "法線平行方向隔壁－水平方向鉄筋"},
        {46, "法線平行方向隔壁－鉛直方向鉄筋"},
        {47, ""}, {50, ""},
        {51, "底版Ａ室－法線直角方向上側鉄筋"},
        {56, "底版Ｂ室－法線直角方向下側鉄筋"},
        {82, "底版Ｈ室－法線平行方向下側鉄筋"},
    };
    ExpectNames(cases);
}

TEST_F(LayoutTest, NamesOfSplitLayout) {
    HeadCaisson(2, 2, 1);
    core::D().Inp.WaveHeight[0][0] = 6.0;  // pattern 5
    ASSERT_EQ(rebar::GetLayoutPattern(0), 5);
    rebar::MakeBarPosNames();
    const NameCase cases[] = {
        {1, "法線直角方向側壁堤頭側(港外側)－水平方向内側鉄筋"},
        {7, "法線直角方向側壁堤頭側(港内側)－鉛直方向内側鉄筋"},
        {10, "法線平行方向側壁港外側(堤頭側)－水平方向外側鉄筋"},
        {13, "法線平行方向側壁港外側(堤幹側)－水平方向内側鉄筋"},
        {20, "法線平行方向側壁港内側(堤頭側)－鉛直方向外側鉄筋"},
        {21, "法線平行方向側壁港内側(堤幹側)－水平方向内側鉄筋"},
        {30, "法線直角方向側壁堤幹側(港内側)－水平方向外側鉄筋"},
    };
    ExpectNames(cases);
}

TEST_F(LayoutTest, HeadDirectionNames) {
    rebar::MakeBarPosNames();
    const auto& h = core::D().Tbl.RebarLocNameHead;
    for (int loc = 0; loc <= 50; ++loc) EXPECT_EQ(h[loc], "") << loc;
    EXPECT_EQ(h[51], "底版１室－法線平行方向上側鉄筋");
    EXPECT_EQ(h[57], "底版２室－法線直角方向上側鉄筋");
    EXPECT_EQ(h[82], "底版８室－法線直角方向下側鉄筋");
}

// A cell as the messages that stop a check name it, in the words of the
// member-design tables: the display name of its table, the section as the
// tables caption it (Ⅰ' and Ⅲ' for the corner-corrected sections 4 and 5,
// with the ASCII apostrophe the tables print) and the point; the footing by
// the row of its pages, side name and face; a location without a name by
// its number, a section without a caption by its number. The caisson has
// one room each way, so the corner walls (2, 17) print Ⅰ', Ⅱ, Ⅲ' only:
// their rows 1 and 3 are named by the rows Ⅰ' and Ⅲ' at the same place.
TEST_F(LayoutTest, CellPlaceText) {
    rebar::MakeBarPosNames();
    struct Case {
        int loc, table, section, point;
        const char* text;
    };
    const Case cases[] = {
        {2, 0, 4, 7, "法線直角方向側壁港外側－水平方向外側鉄筋、断面Ⅰ'、点7"},
        {17, 0, 5, 9, "法線平行方向側壁港内側－水平方向内側鉄筋、断面Ⅲ'、点9"},
        {17, 0, 3, 3, "法線平行方向側壁港内側－水平方向内側鉄筋、断面Ⅲ'、点3"},
        {0, 0, 2, 1, "フーチング上下鉄筋、港内側上"},
        {0, 0, 1, 2, "フーチング上下鉄筋、港外側下"},
        {0, 0, 3, 1, "フーチング上下鉄筋、断面3、点1"},
        {52, 0, 3, 5, "底版Ａ室－法線直角方向下側鉄筋、断面Ⅲ、点5"},
        {52, 1, 2, 5, "底版１室－法線平行方向下側鉄筋、断面Ⅱ、点5"},
        {40, 0, 1, 1, "鉄筋位置40、断面Ⅰ、点1"},
        {2, 1, 1, 1, "鉄筋位置2、断面Ⅰ'、点1"},
        {1, 0, 0, 0, "法線直角方向側壁港外側－水平方向内側鉄筋、断面0、点0"},
        {1, 0, 6, 1, "法線直角方向側壁港外側－水平方向内側鉄筋、断面6、点1"},
    };
    for (const Case& c : cases) EXPECT_EQ(rebar::CellPlaceText(c.loc, c.table, c.section, c.point), c.text);
}

// The section captions as the tables print them (three columns: the full-
// width numeral counts two), as the check files write them, and the
// footing's row words.
TEST_F(LayoutTest, SectionCaptions) {
    const char* const labels[7] = {"   ", "Ⅰ ", "Ⅱ ", "Ⅲ ", "Ⅰ'", "Ⅲ'", "   "};
    const char* const positions[7] = {"-9", "Ⅰ-9", "Ⅱ-9", "Ⅲ-9", "Ⅰ'-9", "Ⅲ'-9", "-9"};
    for (int s = 0; s <= 6; ++s) {
        EXPECT_EQ(rebar::SectionLabel(s), labels[s]) << s;
        EXPECT_EQ(rebar::PositionLabel(s, 9), positions[s]) << s;
    }
    EXPECT_EQ(rebar::FootingSideName(1), "港外側");
    EXPECT_EQ(rebar::FootingSideName(2), "港内側");
    EXPECT_STREQ(rebar::FootingFaceMark(1), "上");
    EXPECT_STREQ(rebar::FootingFaceMark(2), "下");
}

// The names follow the inputs of the call that built them: a wall renamed
// afterwards shows only after the next rebuild, and a rebuild leaves no
// names of an earlier one behind.
TEST_F(LayoutTest, NamesRebuiltFromCurrentInputs) {
    core::DesignData& d = core::D();
    rebar::MakeBarPosNames();
    d.Pres.WallName[0] = "側壁";
    EXPECT_EQ(d.Tbl.RebarLocName[1], "法線直角方向側壁港外側－水平方向内側鉄筋");
    d.Tbl.RebarLocName[40] = "stale";
    rebar::MakeBarPosNames();
    EXPECT_EQ(d.Tbl.RebarLocName[1], "側壁港外側－水平方向内側鉄筋");
    EXPECT_EQ(d.Tbl.RebarLocName[40], "");
}

}  // namespace
