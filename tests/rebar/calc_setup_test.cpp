// Calculation set-up: section coordinates and blank load records of the
// bottom slab, uplift range, centre-line spans, plate height, figure text
// size and the load-figure scales. Expected values are worked out by hand
// from the dimensions.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/defaults.h"
#include "core/design_data.h"
#include "rebar/calc_setup.h"
#include "rebar/screen_values.h"
#include "support/scripted.h"

namespace {

// Dimension controls as a test fills them.
struct FakeScreen : rebar::ScreenValues {
    // Control texts keyed by control name. A name not in the map reads as the empty string, which
    // is how the empty-combo-box case is set up.
    std::map<std::string, std::string> text;
    // List index returned for the footing combo box Cbo_F. Screen sets it to the footing kind: 1
    // both sides, 2 sea side, 3 land side, as the coordinate cases use it.
    int footing = 0;
    std::string ControlText(const std::string& name) const override {
        auto it = text.find(name);
        return it == text.end() ? "" : it->second;
    }
    // Only Cbo_F has a list index; every other name gives -1.
    int ControlListIndex(const std::string& name) const override {
        return name == "Cbo_F" ? footing : -1;
    }
};

// front, rear, side, partition, end and centre spans along (T6, T8) and
// across (T7, T9) the face line, room counts along and across.
FakeScreen Screen(double front, double rear, double side, double tp, double t6, double t7,
                  double t8, double t9, int nPara, int nPerp, int footing = 0,
                  double footWidth = 0.0) {
    FakeScreen s;
    // std::to_string prints six decimals (0.5 becomes "0.500000"), so the code under test must
    // parse plain decimal text.
    auto num = [](double v) { return std::to_string(v); };
    // T11(0) to T11(2) are the front, rear and side walls, T12 the partition and T6 to T9 the
    // spans. T14 is the footing width, and cbo_T1 and cbo_T2 are the room counts along and across.
    s.text = {{"T11(0)", num(front)}, {"T11(1)", num(rear)}, {"T11(2)", num(side)},
              {"T12", num(tp)},       {"T6", num(t6)},       {"T7", num(t7)},
              {"T8", num(t8)},        {"T9", num(t9)},       {"T14", num(footWidth)},
              {"cbo_T1", std::to_string(nPara)}, {"cbo_T2", std::to_string(nPerp)}};
    s.footing = footing;
    return s;
}

class CalcSetupTest : public testing::Test {
protected:
    // Each test starts from reset and freshly initialised shared data, so values written by Data
    // or by an earlier InitCalc cannot carry over between tests.
    void SetUp() override {
        core::ResetState();
        core::InitData();
    }

    // The shared data as GetValue stores the same dimensions.
    static void Data(double front, double rear, double side, double tp, double d1, double d2,
                     double d3, double d4, int nPara, int nPerp, int kind = 0,
                     double footWidth = 0.0) {
        // Writes straight into the shared input record that DataScreenValues reads, with no screen
        // involved.
        core::InputData& in = core::D().Inp;
        in.WallThick = {front, rear, side};
        // Dims[12] holds the partition thickness and Dims[1] to Dims[4] the spans shown in T6 to
        // T9. DataScreenShowsTheStoredDimensions checks Dims[4] against T9.
        in.Dims[12] = tp;
        in.Dims[1] = d1;
        in.Dims[2] = d2;
        in.Dims[3] = d3;
        in.Dims[4] = d4;
        // RoomCnt[1] counts rooms along the face line, RoomCnt[2] across it.
        in.RoomCnt[1] = static_cast<std::int16_t>(nPara);
        in.RoomCnt[2] = static_cast<std::int16_t>(nPerp);
        core::FootingRec& f = in.Footing[0];
        f.Kind = static_cast<std::int16_t>(kind);
        // Width[2] always takes the width. Width[0] is the sea-side footing, filled for kinds 1
        // and 2, and Width[1] the land-side one, filled for kinds 1 and 3.
        f.Width = {0.0, 0.0, footWidth};
        if (kind == 1 || kind == 2) f.Width[0] = footWidth;
        if (kind == 1 || kind == 3) f.Width[1] = footWidth;
    }

    // Scripted platform: each QueueMsgBox supplies the reply for one message box, and msgBoxes
    // records every box shown with its style.
    testsupport::Scripted os;
};

// Arr<T, N> is indexed 0 to N, as SlabSectionLen[1] on an Arr<double, 1> shows. So the tail loop
// runs to 40 inclusive and requires every element after the listed ones to be exactly 0.
void ExpectCoords(const core::Arr<double, 40>& c, std::initializer_list<double> expected,
                  const char* what) {
    int i = 0;
    for (double e : expected) {
        EXPECT_NEAR(c[i], e, 1e-9) << what << " element " << i;
        ++i;
    }
    for (; i <= 40; ++i) EXPECT_EQ(c[i], 0.0) << what << " element " << i;
}

TEST_F(CalcSetupTest, SectionCoordinates) {
    struct Case {
        const char* what;
        FakeScreen screen;
        int dir;
        double total;
        // Wall centre lines come first, then the total, then the two ends of the room part, which
        // repeat the wall centres when there is no footing. With three rooms the partition centres
        // fall between the walls, e.g. 1.5 + 0.5 + 4.0 + 0.15 = 6.15 and 6.15 + 5.0 + 0.3 = 11.45.
        std::initializer_list<double> coords;
    } cases[] = {
        // One room each way, no footing: 0, Front/2, Front + T7 + Rear/2,
        // total Front + T7 + Rear, then elements 1 and 2 again.
        {"one room, across", Screen(0.5, 0.4, 0.45, 0.3, 9.0, 8.0, 0, 0, 1, 1), 1, 8.9,
         {0, 0.25, 8.7, 8.9, 0.25, 8.7}},
        {"one room, along", Screen(0.5, 0.4, 0.45, 0.3, 9.0, 8.0, 0, 0, 1, 1), 0, 9.9,
         {0, 0.225, 9.675, 9.9, 0.225, 9.675}},
        // Footings of 2.0 on both sides: the origin moves by the footing,
        // element 4 is the sea-side footing's inner end, 5 total - 2.0.
        {"footings both sides", Screen(0.5, 0.4, 0.45, 0.3, 9.0, 8.0, 0, 0, 1, 1, 1, 2.0), 1,
         12.9, {0, 2.25, 10.7, 12.9, 2.0, 10.9}},
        // Sea-side footing only, three rooms: partitions at the end span
        // plus half a partition, then a centre span further; the land end
        // stays at the rear wall face.
        {"sea-side footing, three rooms", Screen(0.5, 0.4, 0.45, 0.3, 0, 4.0, 0, 5.0, 1, 3, 2, 1.5),
         1, 16.0, {0, 1.75, 6.15, 11.45, 15.8, 16.0, 1.5, 15.8}},
        // Land-side footing only.
        {"land-side footing", Screen(0.5, 0.4, 0.45, 0.3, 0, 8.0, 0, 0, 1, 1, 3, 2.0), 1, 10.9,
         {0, 0.25, 8.7, 10.9, 0.25, 8.9}},
        // The parallel section never has footings.
        {"two rooms along, footing ignored",
         Screen(0.5, 0.4, 0.45, 0.3, 6.0, 8.0, 0, 0, 2, 1, 1, 2.0), 0, 13.2,
         {0, 0.225, 6.6, 12.975, 13.2, 0.225, 12.975}},
    };
    for (const Case& c : cases) {
        // Zero-initialised so that ExpectCoords can demand zeros past the last expected element.
        core::Arr<double, 40> coords{};
        // The returned total is the whole section including footings, e.g. 2.0 + 0.5 + 8.0 + 0.4 +
        // 2.0 = 12.9 for footings on both sides.
        EXPECT_NEAR(rebar::ReadScreenDims(c.screen, c.dir, coords), c.total, 1e-9) << c.what;
        ExpectCoords(coords, c.coords, c.what);
    }
}

// Front wall 0.4996 reads as 0.5, so its centre line falls at 0.25 and the total stays 0.5 + 8.0 +
// 0.4 = 8.9.
TEST_F(CalcSetupTest, ScreenTextsAreReadAsNumbersRoundedToTheMillimetre) {
    FakeScreen s = Screen(0.5, 0.4, 0.45, 0.3, 9.0, 8.0, 0, 0, 1, 1);
    s.text["T11(0)"] = "0.4996";  // 0.500
    s.text["T7"] = " 8.0m";       // 8.0, the trailing text ignored
    core::Arr<double, 40> coords{};
    EXPECT_NEAR(rebar::ReadScreenDims(s, 1, coords), 8.9, 1e-9);
    EXPECT_NEAR(coords[1], 0.25, 1e-9);
}

TEST_F(CalcSetupTest, BlankRecordsFollowTheCoordinates) {
    Data(0.5, 0.4, 0.45, 0.3, 9.0, 8.0, 0, 0, 1, 1, 1, 2.0);
    // DataScreenValues feeds InitCalc from the shared data filled above; 0 means the set-up
    // succeeded.
    ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
    const core::WorkData& w = core::D().Work;
    // Index 0 is the section across, with both 2.0 footings; index 1 is the one along, 0.45 + 9.0
    // + 0.45 = 9.9, which never includes footings.
    EXPECT_NEAR(w.SlabSectionLen[0], 12.9, 1e-9);
    EXPECT_NEAR(w.SlabSectionLen[1], 9.9, 1e-9);

    struct SegCase {
        int seg;
        double from, to;
    } perp[] = {{0, 0.0, 2.0}, {1, 2.25, 10.7}, {2, 10.9, 12.9}};
    for (const SegCase& c : perp) {
        // Across, the segments are the sea footing from 0 to 2.0, the room between wall centres
        // 2.25 and 10.7, and the land footing from its inner end 10.9 to 12.9.
        const core::SlabLoadSegRec& s = w.SlabBlankPerp.Seg[c.seg];
        EXPECT_NEAR(s.XFrom, c.from, 1e-9) << c.seg;
        EXPECT_NEAR(s.XTo, c.to, 1e-9) << c.seg;
        // -10000 marks no break point; ordinates, case label and texts all start blank.
        EXPECT_EQ(s.XBreak, -10000.0);
        EXPECT_EQ(s.Ord[0], 0.0);
        EXPECT_EQ(s.Ord[1], 0.0);
        EXPECT_EQ(s.CaseLabel, ":");
        EXPECT_EQ(s.Txt1[2], "");
    }
    // Without footings the end segments run to the wall centre lines.
    EXPECT_NEAR(w.SlabBlankPara.Seg[0].XTo, 0.225, 1e-9);
    EXPECT_NEAR(w.SlabBlankPara.Seg[2].XFrom, 9.675, 1e-9);
    EXPECT_EQ(w.SlabBlankPerp.BreakSegNo, -10000);
    EXPECT_EQ(w.SlabBlankPerp.DesigSegNo, -10000);
    EXPECT_EQ(w.SlabBlankPerp.MaxOrd, 0.0);

    // A sample of load cases shows that each load record starts as a copy of the blank record's
    // segment positions.
    for (int c : {0, 8, 36}) {
        EXPECT_EQ(w.SlabLoadPerp[c].Seg[2].XFrom, w.SlabBlankPerp.Seg[2].XFrom) << c;
        EXPECT_EQ(w.SlabLoadPara[c].Seg[1].XTo, w.SlabBlankPara.Seg[1].XTo) << c;
    }
}

TEST_F(CalcSetupTest, LoadRecordsOfThePreviousCalculationAreReset) {
    Data(0.5, 0.4, 0.45, 0.3, 9.0, 8.0, 0, 0, 1, 1);
    core::WorkData& w = core::D().Work;
    // Values planted as if left by an earlier calculation; InitCalc must clear every one of them.
    w.SlabLoadPerp[21].Seg[1].Ord[0] = 55.0;
    w.SlabLoadPerp[21].BreakSegNo = 1;
    w.SlabLoadPara[5].Seg[0].CaseLabel = "山HWL:波の山H.W.L時";
    w.LoadWork[70] = 12.0;
    w.DesignLoadTbl[3] = 4.0;
    ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
    EXPECT_EQ(w.SlabLoadPerp[21].Seg[1].Ord[0], 0.0);
    EXPECT_EQ(w.SlabLoadPerp[21].BreakSegNo, -10000);
    EXPECT_EQ(w.SlabLoadPara[5].Seg[0].CaseLabel, ":");
    EXPECT_EQ(w.LoadWork[70], 0.0);
    EXPECT_EQ(w.DesignLoadTbl[3], 0.0);
}

// With UpliftRangeSw 1 the uplift spans the whole section. With 0 it spans only the inner ends of
// the footings, 2.0 to 10.9, which changes nothing along the face line, where there are no
// footings.
TEST_F(CalcSetupTest, UpliftRange) {
    struct Case {
        int rangeSw;
        double a0, b0, a1, b1;
    } cases[] = {
        {1, 0.0, 12.9, 0.0, 9.9},  // the whole section both ways
        {0, 2.0, 10.9, 0.0, 9.9},  // rooms only: without the footings, across only
    };
    for (const Case& c : cases) {
        Data(0.5, 0.4, 0.45, 0.3, 9.0, 8.0, 0, 0, 1, 1, 1, 2.0);
        core::D().Opt.UpliftRangeSw = static_cast<std::int16_t>(c.rangeSw);
        ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
        const core::WorkData& w = core::D().Work;
        EXPECT_NEAR(w.FootAdjA[0], c.a0, 1e-9) << c.rangeSw;
        EXPECT_NEAR(w.FootAdjB[0], c.b0, 1e-9) << c.rangeSw;
        EXPECT_NEAR(w.FootAdjA[1], c.a1, 1e-9) << c.rangeSw;
        EXPECT_NEAR(w.FootAdjB[1], c.b1, 1e-9) << c.rangeSw;
    }
}

TEST_F(CalcSetupTest, CentreLineSpans) {
    // Front 0.5, rear 0.4, side 0.45, partition 0.3.
    struct Case {
        const char* what;
        int nPara, nPerp;
        double d1, d2, d3, d4;
        // d21 and d23 are spans along, and d22, d24 and d26 spans across. Two rooms across give a
        // front end span of 4.0 + 0.25 + 0.15 = 4.4 and a rear end span of 4.0 + 0.2 + 0.15 =
        // 4.35, and d24 takes the smaller. With three rooms, d24 = 4.5 + 0.3 and d23 = 5.0 + 0.3.
        double d21, d23, d22, d24, d26;
    } cases[] = {
        // One room each way: wall centre to wall centre.
        {"one room each way", 1, 1, 9.0, 8.0, 0, 0, 9.45, 9.45, 8.45, 8.45, 8.45},
        // Two rooms: the end spans; across, the centre span takes the
        // smaller of the unequal end spans.
        {"two rooms each way", 2, 2, 6.0, 4.0, 0, 0, 6.375, 6.375, 4.4, 4.35, 4.35},
        // Three rooms: centre span = inner span + partition.
        {"three rooms each way", 3, 3, 6.0, 4.0, 5.0, 4.5, 6.375, 5.3, 4.4, 4.8, 4.35},
    };
    for (const Case& c : cases) {
        // InitCalc derives Dims[21] onward from the entered dimensions on every run.
        Data(0.5, 0.4, 0.45, 0.3, c.d1, c.d2, c.d3, c.d4, c.nPara, c.nPerp);
        ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0) << c.what;
        const auto& dm = core::D().Inp.Dims;
        EXPECT_NEAR(dm[21], c.d21, 1e-9) << c.what;
        EXPECT_NEAR(dm[23], c.d23, 1e-9) << c.what;
        EXPECT_NEAR(dm[22], c.d22, 1e-9) << c.what;
        EXPECT_NEAR(dm[24], c.d24, 1e-9) << c.what;
        EXPECT_NEAR(dm[26], c.d26, 1e-9) << c.what;
    }
}

// Level[4] becomes Level[2] minus Level[3] minus half of Dims[13]. FigTextSizeSw 1 gives size 50,
// while both 2 and 0 give 60.
TEST_F(CalcSetupTest, PlateHeightAndFigureTextSize) {
    Data(0.5, 0.4, 0.45, 0.3, 9.0, 8.0, 0, 0, 1, 1);
    core::InputData& in = core::D().Inp;
    in.Level[2] = 3.0;
    in.Level[3] = -15.0;
    in.Dims[13] = 0.6;
    struct Case {
        int sw, size;
    } cases[] = {{1, 50}, {2, 60}, {0, 60}};
    for (const Case& c : cases) {
        core::D().Opt.FigTextSizeSw = static_cast<std::int16_t>(c.sw);
        ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
        EXPECT_EQ(core::D().Pres.FigTextSize, c.size) << c.sw;
    }
    EXPECT_NEAR(in.Level[4], 17.7, 1e-9);  // 3 + 15 - 0.6 / 2
}

// Running InitCalc twice must give identical coordinates, lengths, uplift ends and derived
// dimensions. So the set-up may only read the entered Dims[1..20], wall thicknesses and footing
// widths.
TEST_F(CalcSetupTest, RepeatedSetUpLeavesInputsAndResultsAlike) {
    Data(0.5, 0.4, 0.45, 0.3, 6.0, 4.0, 5.0, 4.5, 3, 3, 1, 1.7);
    core::InputData& in = core::D().Inp;
    in.Level[2] = 3.0;
    in.Level[3] = -15.0;
    in.Dims[13] = 0.6;
    // Copied before the first run to show afterwards that the entered values were not touched.
    const core::Arr<double, 50> dimsBefore = in.Dims;
    const core::WallThickRec wallsBefore = in.WallThick;
    const core::FootingRec footingBefore = in.Footing[0];
    ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
    core::WorkData& w = core::D().Work;
    const core::Arr<double, 40> perpFirst = w.SlabCoordPerp;
    const core::Arr<double, 40> paraFirst = w.SlabCoordPara;
    // Arr<double, 1> holds two elements, across and along.
    const core::Arr<double, 1> lenFirst = w.SlabSectionLen;
    const core::Arr<double, 1> adjFirst = w.FootAdjB;
    const core::Arr<double, 50> dimsFirst = in.Dims;
    const double levelFirst = in.Level[4];
    ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);

    EXPECT_EQ(w.SlabCoordPerp, perpFirst);
    EXPECT_EQ(w.SlabCoordPara, paraFirst);
    EXPECT_EQ(w.SlabSectionLen, lenFirst);
    EXPECT_EQ(w.FootAdjB, adjFirst);
    EXPECT_EQ(in.Dims, dimsFirst);
    EXPECT_EQ(in.Level[4], levelFirst);
    // The entered values are read, never rewritten.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(in.Dims[i], dimsBefore[i]) << i;
    EXPECT_EQ(in.WallThick.Front, wallsBefore.Front);
    EXPECT_EQ(in.WallThick.Rear, wallsBefore.Rear);
    EXPECT_EQ(in.WallThick.Side, wallsBefore.Side);
    EXPECT_EQ(in.Footing[0].Width, footingBefore.Width);
}

// Room counts must lie in 1 to 8 and are checked both in the screen text and in the stored data.
// Each case answers one queued warning box, and InitCalc returns -1.
TEST_F(CalcSetupTest, RoomCountOutsideTheListStops) {
    struct Case {
        const char* what;
        int dataPara, dataPerp;
        const char* screenPerp;
    } cases[] = {
        {"nine rooms on the screen", 1, 1, "9"},
        {"empty combo box", 1, 1, ""},
        {"no rooms in the data", 0, 1, "1"},
        {"nine rooms in the data", 1, 9, "1"},
    };
    for (const Case& c : cases) {
        Data(0.5, 0.4, 0.45, 0.3, 9.0, 8.0, 0, 0, c.dataPara, c.dataPerp);
        FakeScreen s = Screen(0.5, 0.4, 0.45, 0.3, 9.0, 8.0, 0, 0, 1, 1);
        s.text["cbo_T2"] = c.screenPerp;
        // One OK reply per case; the four cases give the four boxes counted after the loop.
        os.QueueMsgBox(plat::ID_OK, "室数は1～8の範囲で入力してください。");
        EXPECT_EQ(rebar::InitCalc(s), -1) << c.what;
    }
    EXPECT_EQ(os.msgBoxes.size(), 4u);
    EXPECT_EQ(os.msgBoxes[0].style, plat::MB_ICONEXCLAMATION);
}

// DataScreenValues formats stored lengths with three decimals, room counts as integers and the
// footing kind as the Cbo_F list index.
TEST_F(CalcSetupTest, DataScreenShowsTheStoredDimensions) {
    Data(0.5, 0.4, 0.45, 0.3, 6.0, 4.0, 5.0, 4.5, 3, 2, 2, 1.5);
    const rebar::DataScreenValues screen;
    EXPECT_EQ(screen.ControlText("T11(1)"), "0.400");
    EXPECT_EQ(screen.ControlText("T9"), "4.500");
    EXPECT_EQ(screen.ControlText("T14"), "1.500");
    EXPECT_EQ(screen.ControlText("cbo_T1"), "3");
    EXPECT_EQ(screen.ControlText("cbo_T2"), "2");
    EXPECT_EQ(screen.ControlListIndex("Cbo_F"), 2);
    // The same coordinates as the controls showing the same values.
    core::Arr<double, 40> fromData{};
    core::Arr<double, 40> fromScreen{};
    rebar::ReadScreenDims(screen, 1, fromData);
    rebar::ReadScreenDims(Screen(0.5, 0.4, 0.45, 0.3, 6.0, 4.0, 5.0, 4.5, 3, 2, 2, 1.5), 1,
                          fromScreen);
    // Both screens describe the same dimensions, so the coordinates must match element for
    // element.
    EXPECT_EQ(fromData, fromScreen);
}

// ---------------------------------------------------------------------------
// Load-figure scales
// ---------------------------------------------------------------------------

class FigScaleTest : public CalcSetupTest {
protected:
    // Every scale test starts with no wave, earth or slab-reaction rows in use, an empty tide
    // name, fill coefficient 0.6 and spans of 6.0 and 4.0.
    void SetUp() override {
        CalcSetupTest::SetUp();
        core::InputData& in = core::D().Inp;
        in.DesignCond.TideName = "";
        for (int c = 0; c <= 8; ++c)
            for (int g = 0; g <= 1; ++g) in.WaveP[c][g] = Empty();
        for (int c = 1; c <= 4; ++c) in.EarthP[c] = Empty();
        for (int i = 1; i <= 20; ++i)
            for (int g = 0; g <= 1; ++g) in.SlabReaction[i][g] = {};
        in.FillK0 = 0.6;
        in.Dims[19] = 0.5;  // lid: 22.6 x 0.5 = 11.3
        in.Dims[1] = 6.0;
        in.Dims[2] = 4.0;
    }
    // Marks all ten rows of a profile as unused.
    static core::PressProfRec Empty() {
        core::PressProfRec p;
        for (int i = 1; i <= 10; ++i) p.Pos[i] = -999.0;
        return p;
    }
    static void Row(core::PressProfRec& p, int i, double pos, double value) {
        p.Pos[i] = pos;
        p.Value[i] = value;
    }
};

TEST_F(FigScaleTest, QuayWall) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 1;
    d.Inp.DesignCond.RoomSurch[1] = 10.0;
    d.Inp.SurchWall[0] = 5.0;
    d.Inp.SurchWall[1] = 8.0;
    // p1 = (10 + 8 + 11.3 + 10 x 6) 0.6 = 53.58, p2 = (10 + 5 + 11.3 + 40) 0.6
    // = 39.78: m = 107.16.
    struct Case {
        const char* what;
        double earth, earthEmpty;  // an earth row in use, and one not in use
        // The wall scale is 400 divided by the larger of the fill term and the largest earth
        // pressure in use. 107.16 is twice p1, the larger fill pressure, and 150 exceeds it in the
        // second case.
        double wallScale;
    } cases[] = {
        {"fill governs", 50.0, 900.0, 400.0 / 107.16},
        {"earth pressure governs", 150.0, 900.0, 400.0 / 150.0},
    };
    for (const Case& c : cases) {
        Row(d.Inp.EarthP[3], 2, -4.0, c.earth);
        // Never read: its position is still -999, so the 900 does not govern.
        d.Inp.EarthP[4].Value[5] = c.earthEmpty;  // position -999: not in use
        ASSERT_EQ(rebar::CalcLoadFigScales(), 0) << c.what;
        EXPECT_NEAR(d.Work.WallFigScale, c.wallScale, 1e-9) << c.what;
    }

    // Slab: w = 20 x 10 + 22.6 x 0.5 + 24 x 0.6 + 10 = 235.7 against the
    // outer-end reactions 300 and 250.
    d.Inp.Dims[18] = 10.0;
    d.Inp.Dims[13] = 0.6;
    struct SlabCase {
        const char* what;
        int method;
        double react1, react2;
        // Limit state uses 350 and allowable stress 500, divided by the larger of the weight 235.7
        // and the two outer-end reactions.
        double scale;
    } slab[] = {
        {"limit state, reaction governs", 1, 300.0, 250.0, 350.0 / 300.0},
        {"allowable stress, reaction governs", 0, 250.0, 300.0, 500.0 / 300.0},
        {"weights govern", 1, 100.0, 200.0, 350.0 / 235.7},
    };
    for (const SlabCase& c : slab) {
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(c.method);
        d.Inp.SlabReaction[1][0].Value1 = c.react1;
        d.Inp.SlabReaction[2][0].Value1 = c.react2;
        ASSERT_EQ(rebar::CalcLoadFigScales(), 0) << c.what;
        EXPECT_NEAR(d.Work.SlabFigScale, c.scale, 1e-9) << c.what;
    }
}

TEST_F(FigScaleTest, QuayWallWithoutLoadsTakesTheWaterLevels) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 1;
    d.Opt.DesignMethodSw = 1;
    d.Inp.FillK0 = 0.0;
    d.Inp.Level[14] = 2.0;
    d.Inp.Level[13] = 1.0;
    ASSERT_EQ(rebar::CalcLoadFigScales(), 0);
    // With FillK0 at 0 there is no fill term, so the wall load comes from the water level
    // difference Level[14] - Level[13] = 1.0.
    EXPECT_NEAR(d.Work.WallFigScale, 400.0 / (2.0 * 10.1 * 1.0), 1e-9);
    EXPECT_NEAR(d.Work.SlabFigScale, 350.0 / 11.3, 1e-9);  // only the lid weighs
}

TEST_F(FigScaleTest, NoSideWallLoadAtAllStops) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 1;
    d.Inp.FillK0 = 0.0;
    d.Inp.Level[14] = 1.5;
    d.Inp.Level[13] = 1.5;
    // Preset to show that a failing run leaves the previous scale in place.
    d.Work.WallFigScale = 7.0;
    os.QueueMsgBox(plat::ID_OK);
    // Equal water levels and no fill give no side wall load, so the run shows one warning and
    // returns -1.
    EXPECT_EQ(rebar::CalcLoadFigScales(), -1);
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_EQ(os.msgBoxes[0].style, plat::MB_ICONEXCLAMATION);
    EXPECT_EQ(d.Work.WallFigScale, 7.0);
}

TEST_F(FigScaleTest, Breakwater) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 2;
    d.Inp.DesignCond.RoomSurch = {0.0, 5.0, 8.0, 12.0};
    // A row in every wave case; which ones count depends on the method, the
    // tide name and the head caisson.
    Row(d.Inp.WaveP[2][0], 1, 1.0, 120.0);
    Row(d.Inp.WaveP[3][0], 1, 1.0, 200.0);  // arbitrary tide
    Row(d.Inp.WaveP[4][0], 1, 1.0, 300.0);  // reserve: never
    Row(d.Inp.WaveP[6][0], 1, 1.0, 130.0);  // serviceability: limit state only
    Row(d.Inp.WaveP[8][0], 1, 1.0, 310.0);  // reserve: never
    Row(d.Inp.WaveP[1][1], 1, 1.0, 150.0);  // head direction
    struct Case {
        const char* what;
        int method, head;
        const char* tide;
        double expectedM;
    } cases[] = {
        // LL = max(0, 5, 8) = 8: m = 2 (11.3 + 8 + 10 x 6) 0.6 = 95.16 < 120.
        {"allowable stress", 0, 0, "", 120.0},
        {"limit state", 1, 0, "", 130.0},
        {"head caisson", 1, 1, "", 150.0},
        {"named tide", 0, 0, "朔望平均満潮位", 200.0},
    };
    // Allowable stress counts only case 2 (120), and limit state adds case 6 (130). The head
    // caisson reads group 1 (150), and a named tide brings in case 3 (200). Cases 4 and 8 never
    // count, and the fill term 95.16 stays below all of these.
    for (const Case& c : cases) {
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(c.method);
        d.Opt.HeadCaissonFlg = static_cast<std::int16_t>(c.head);
        d.Inp.DesignCond.TideName = c.tide;
        ASSERT_EQ(rebar::CalcLoadFigScales(), 0) << c.what;
        EXPECT_NEAR(d.Work.WallFigScale, 400.0 / c.expectedM, 1e-9) << c.what;
    }
}

TEST_F(FigScaleTest, BreakwaterFillTermAndLiveLoad) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 2;
    d.Opt.DesignMethodSw = 1;
    d.Inp.DesignCond.RoomSurch = {0.0, 5.0, 8.0, 12.0};
    struct Case {
        const char* tide;
        // With no wave rows the fill term governs. Its live load is 8 without a tide name and
        // RoomSurch[3] = 12 with one.
        double m;
    } cases[] = {
        {"", 2.0 * (11.3 + 8.0 + 60.0) * 0.6},       // 95.16
        {"任意", 2.0 * (11.3 + 12.0 + 60.0) * 0.6},  // the named tide's live load
    };
    for (const Case& c : cases) {
        d.Inp.DesignCond.TideName = c.tide;
        ASSERT_EQ(rebar::CalcLoadFigScales(), 0);
        EXPECT_NEAR(d.Work.WallFigScale, 400.0 / c.m, 1e-9) << c.tide;
    }
}

TEST_F(FigScaleTest, BreakwaterSlab) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 2;
    d.Inp.Dims[19] = 0.0;  // no weights but the live load
    d.Inp.DesignCond.RoomSurch = {0.0, 5.0, 8.0, 12.0};
    auto& r = d.Inp.SlabReaction;
    r[1][0].Value1 = 50.0;
    r[3][0].Value1 = 400.0;  // arbitrary tide
    r[4][0].Value1 = 900.0;  // reserve row
    r[10][0].Value1 = 200.0; // limit-state rows 9 .. 16
    r[20][1].Value1 = 950.0; // reserve row
    r[17][1].Value1 = 80.0;
    struct Case {
        const char* what;
        int method, calm;
        const char* tide;
        // Limit state reads rows 9 to 16, where 200 governs. Allowable stress with no tide name
        // reads group 1 row 17 (80). A named tide brings in row 3 (400), for a scale of 1.0 with
        // CalmCheckSw 1 and 1.25 with 2.
        double scale;
    } cases[] = {
        {"limit state", 1, 1, "", 500.0 / 200.0},
        {"allowable stress", 0, 1, "", 500.0 / 80.0},
        {"allowable stress, named tide, calm checked", 0, 1, "任意", 400.0 / 400.0},
        {"allowable stress, named tide, calm not checked", 0, 2, "任意", 500.0 / 400.0},
    };
    for (const Case& c : cases) {
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(c.method);
        d.Opt.CalmCheckSw = static_cast<std::int16_t>(c.calm);
        d.Inp.DesignCond.TideName = c.tide;
        ASSERT_EQ(rebar::CalcLoadFigScales(), 0) << c.what;
        EXPECT_NEAR(d.Work.SlabFigScale, c.scale, 1e-9) << c.what;
    }
    // Small loads: never above c / 1.0.
    for (int i = 1; i <= 20; ++i) r[i][0].Value1 = r[i][1].Value1 = 0.2;
    d.Inp.DesignCond.RoomSurch = {0.0, 0.0, 0.0, 0.0};
    d.Opt.DesignMethodSw = 1;
    d.Inp.DesignCond.TideName = "";
    d.Inp.Level[14] = 1.0;
    ASSERT_EQ(rebar::CalcLoadFigScales(), 0);
    EXPECT_NEAR(d.Work.SlabFigScale, 500.0, 1e-9);
}

}  // namespace
