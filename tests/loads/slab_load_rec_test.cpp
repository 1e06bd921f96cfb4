// Section loads of the bottom slab: segment search, bottom reaction, uplift,
// floating-state load, upward/downward parts and extremes. The section across
// the face line has footings of 2.0 m on both ends and two rooms (front and
// rear walls 0.5, partition 0.4, end spans 5.0):
//   coordinates 0, 2.25, 7.7, 13.15, total 15.4, footing ends 2.0 and 13.4;
//   segments 0: 0 .. 2.0, 1: 2.25 .. 7.7, 2: 7.7 .. 13.15, 3: 13.4 .. 15.4.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/design_data.h"
#include "loads/slab_load_rec.h"
#include "rebar/calc_setup.h"
#include "rebar/screen_values.h"
#include "support/scripted.h"

namespace {

class SlabLoadTest : public testing::Test {
protected:
    // Rebuilds the section of the header comment from reset state: wall centre lines fall at 2.0 +
    // 0.25 = 2.25, 2.25 + 0.25 + 5.0 + 0.2 = 7.7 and 7.7 + 0.2 + 5.0 + 0.25 = 13.15, and a 2.0
    // footing follows 13.4. The setup stops if InitCalc fails or the section length is not 15.4,
    // because every expected ordinate below rests on this geometry.
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::InputData& in = core::D().Inp;
        in.WallThick = {0.5, 0.5, 0.5};
        in.Dims[12] = 0.4;
        in.Dims[1] = 5.0;
        in.Dims[2] = 5.0;
        in.RoomCnt[1] = 2;
        in.RoomCnt[2] = 2;
        core::FootingRec& f = in.Footing[0];
        f.Kind = 1;
        f.Width = {2.0, 2.0, 2.0};
        // Switch 0 spreads uplift over the rooms only; the Uplift test sets it to 1 for the case
        // with the footings.
        core::D().Opt.UpliftRangeSw = 0;
        ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues()), 0);
        ASSERT_NEAR(core::D().Work.SlabSectionLen[0], 15.4, 1e-9);
    }

    // Returns a copy of the blank perpendicular record, so each case starts from fresh segment
    // bounds and the shared work record is left as InitCalc built it.
    static core::SlabLoadRec Blank() { return core::D().Work.SlabBlankPerp; }

    // The expected list is flat pairs: entry k checks segment k / 2 at end k % 2, so eight values
    // cover segments 0 to 3. The 1e-9 tolerance means the values must be given as the code rounds
    // them, for example 88.02 rather than 88.0247.
    static void ExpectOrds(const core::SlabLoadRec& rec, std::initializer_list<double> ords,
                           const char* what) {
        int k = 0;
        for (double e : ords) {
            EXPECT_NEAR(rec.Seg[k / 2].Ord[k % 2], e, 1e-9) << what << " segment " << k / 2
                                                             << " end " << k % 2;
            ++k;
        }
    }

    // Scripted platform: tests queue replies to message boxes on it before a call and then read
    // back the boxes that were shown.
    testsupport::Scripted os;
};

TEST_F(SlabLoadTest, FindSectionSeg) {
    struct Case {
        double x;
        int fromFar, dir, expected;
    } cases[] = {
        {5.0, 0, 0, 1},
        {1.0, 0, 0, 0},            // inside the first end part
        {2.1, 0, 0, 0},            // between the footing root and the wall centre line
        {10.0, 0, 0, 2},
        {14.0, 0, 0, 3},
        {7.7, 0, 0, loads::kOnBoundary},
        {7.70005, 0, 0, loads::kOnBoundary},
        {0.0, 0, 0, loads::kOnBoundary},
        {15.4, 0, 0, loads::kOnBoundary},
        {16.0, 0, 0, loads::kNoSegment},
        {-1.0, 0, 0, loads::kNoSegment},
        {1.0, 1, 0, 3},            // 14.4 from the start
        {10.0, 1, 0, 1},           // 5.4 from the start
        // Along the face line: 0, 0.25, 5.7, 11.15, total 11.4, no footings.
        {3.0, 0, 1, 1},
        {11.3, 0, 1, 3},
        {0.1, 1, 1, 3},
    };
    // Along the face, 0.1 from the far end is 11.3, which lies inside the last segment, 11.15 ..
    // 11.4.
    for (const Case& c : cases)
        EXPECT_EQ(loads::FindSectionSeg(c.x, c.fromFar, c.dir), c.expected)
            << c.x << " far " << c.fromFar << " dir " << c.dir;
}

TEST_F(SlabLoadTest, BottomReaction) {
    // Edge 100, inner end 40, over the width: 40 + (width - x) 60 / width from
    // the start (side 2); from the far end 100 - (15.4 - x) 60 / width.
    struct Case {
        const char* what;
        double width;
        int side;
        std::initializer_list<double> ords;  // segment 0 .. 3, both ends
        int breakSeg;
        double xBreak;
    } cases[] = {
        {"inner end in room 2", 10.0, 2, {100, 88, 86.5, 53.8, 53.8, 0, 0, 0}, 2, 10.0},
        {"from the far end, inner end in room 1", 10.0, 1, {0, 0, 0, 53.8, 53.8, 86.5, 88, 100},
         1, 5.4},
        {"whole section: inner end on the last boundary", 15.4, 2,
         {100, 92.21, 91.23, 70, 70, 48.77, 47.79, 40}, -10000, -10000},
        {"width below 0.001", 0.0005, 2, {0, 0, 0, 0, 0, 0, 0, 0}, -10000, -10000},
        // The inner end inside the footing: the footing carries the partial
        // load and its break point is recorded like a room's.
        {"inner end inside the sea-side footing", 1.2, 2, {100, 0, 0, 0, 0, 0, 0, 0}, 0, 1.2},
        {"inner end inside the land-side footing", 1.2, 1, {0, 0, 0, 0, 0, 0, 0, 100}, 3, 14.2},
        // Beyond the footing root, in the wall: the footing is loaded over
        // its whole width and has no break.
        {"inner end in the wall beyond the footing", 2.1, 2,
         {100, 42.86, 0, 0, 0, 0, 0, 0}, -10000, -10000},
    };
    // SpreadLinearLoad writes into rec, so each case starts from a fresh blank copy.
    for (const Case& c : cases) {
        core::SlabLoadRec rec = Blank();
        loads::SpreadLinearLoad(100.0, 40.0, c.width, c.side, rec, 0);
        ExpectOrds(rec, c.ords, c.what);
        EXPECT_EQ(rec.BreakSegNo, c.breakSeg) << c.what;
        // Only the break segment carries XBreak, and its ordinate is the inner value 40. Every
        // other segment keeps the -10000 sentinel, which is also the BreakSegNo when there is no
        // break.
        if (c.breakSeg >= 0) {
            EXPECT_NEAR(rec.Seg[c.breakSeg].XBreak, c.xBreak, 1e-9) << c.what;
            EXPECT_EQ(rec.Seg[c.breakSeg].OrdBreak, 40.0) << c.what;
        }
        for (int k = 0; k <= 3; ++k)
            if (k != c.breakSeg) {
                EXPECT_EQ(rec.Seg[k].XBreak, -10000.0) << c.what << " " << k;
            }
    }
}

// Segment end ordinates are rounded, but the break ordinate keeps the inner value exactly as it
// was passed. The test uses EXPECT_EQ here, so any rounding of OrdBreak would fail it.
TEST_F(SlabLoadTest, BreakOrdinateIsTheUnroundedInnerValue) {
    core::SlabLoadRec rec = Blank();
    loads::SpreadLinearLoad(100.0, 40.123456, 10.0, 2, rec, 0);
    EXPECT_EQ(rec.Seg[2].OrdBreak, 40.123456);
    EXPECT_NEAR(rec.Seg[0].Ord[1], 88.02, 1e-9);  // 40.123456 + 8 x 5.9876544 = 88.0247 -> 88.02
}

TEST_F(SlabLoadTest, Uplift) {
    // Rooms only: segment 0 runs 2.0 .. 2.25, segment 3 13.15 .. 13.4.
    // 30 at 2.0 to 10 at 13.4: 10 + R(20 - 20 (x - 2) / 11.4).
    core::SlabLoadRec rec = Blank();
    ASSERT_EQ(loads::SpreadUpliftLoad(30.0, 2.0, 13.4, rec, 0, 10.0), 0);
    EXPECT_NEAR(rec.Seg[0].XFrom, 2.0, 1e-9);
    EXPECT_NEAR(rec.Seg[0].XTo, 2.25, 1e-9);
    EXPECT_NEAR(rec.Seg[3].XFrom, 13.15, 1e-9);
    EXPECT_NEAR(rec.Seg[3].XTo, 13.4, 1e-9);
    ExpectOrds(rec, {30, 29.56, 29.56, 20, 20, 10.44, 10.44, 10}, "rooms only");

    // Uniform uplift over the whole slab with the footings.
    core::D().Opt.UpliftRangeSw = 1;
    rec = Blank();
    ASSERT_EQ(loads::SpreadUpliftLoad(12.5, 0.0, 15.4, rec, 0, 12.5), 0);
    EXPECT_NEAR(rec.Seg[0].XTo, 2.0, 1e-9);
    ExpectOrds(rec, {12.5, 12.5, 12.5, 12.5, 12.5, 12.5, 12.5, 12.5}, "uniform");
}

// A range of zero width returns -1 after one exclamation box, which needs the queued OK reply. It
// leaves the existing ordinates and segment bounds as they were.
TEST_F(SlabLoadTest, UpliftOverNoWidthStops) {
    core::SlabLoadRec rec = Blank();
    rec.Seg[1].Ord = {3.0, 4.0};
    os.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(loads::SpreadUpliftLoad(30.0, 5.0, 5.0, rec, 0, 10.0), -1);
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_EQ(os.msgBoxes[0].style, plat::MB_ICONEXCLAMATION);
    EXPECT_EQ(rec.Seg[1].Ord[0], 3.0);
    EXPECT_NEAR(rec.Seg[0].XTo, 2.0, 1e-9);
}

// Across the face line, only the room segments 1 and 2 get the load and the floating-state label.
// The footing segments stay at 0 with no label. The extremes include zero, so a negative load
// leaves MaxOrd at 0.
TEST_F(SlabLoadTest, FloatingState) {
    core::SlabLoadRec rec = Blank();
    loads::SetLoadAll(-12.5, rec, 0);
    ExpectOrds(rec, {0, 0, -12.5, -12.5, -12.5, -12.5, 0, 0}, "floating");
    EXPECT_EQ(rec.Seg[0].CaseLabel, "");
    EXPECT_EQ(rec.Seg[1].CaseLabel, "浮:浮遊時");
    EXPECT_EQ(rec.Seg[2].CaseLabel, "浮:浮遊時");
    EXPECT_EQ(rec.Seg[3].CaseLabel, "");
    EXPECT_EQ(rec.Seg[4].CaseLabel, "");  // beyond the section: untouched
    EXPECT_EQ(rec.MinOrd, -12.5);
    EXPECT_EQ(rec.MaxOrd, 0.0);

    // Along the face line there are no footings: every segment is loaded.
    core::SlabLoadRec para = core::D().Work.SlabBlankPara;
    // Direction 1 takes the along-face blank, which has no footing segments, so all four segments
    // are loaded, and a positive load leaves MinOrd at 0.
    loads::SetLoadAll(8.0, para, 1);
    ExpectOrds(para, {8, 8, 8, 8, 8, 8, 8, 8}, "along");
    EXPECT_EQ(para.MaxOrd, 8.0);
    EXPECT_EQ(para.MinOrd, 0.0);
}

// Segment 1 mixes signs so that each mode must drop one end. Segment 2 carries a break point,
// which must be copied unchanged whatever the mode.
TEST_F(SlabLoadTest, UpwardAndDownwardParts) {
    core::SlabLoadRec src = Blank();
    src.Seg[1].Ord = {-3.0, 5.0};
    src.Seg[1].OrdAlt = {4.0, -6.0};
    src.Seg[2].Ord = {-2.0, -1.0};
    src.Seg[2].XBreak = 10.0;
    src.Seg[2].OrdBreak = -7.0;
    src.MaxOrd = 9.0;
    src.MinOrd = -9.0;
    struct Case {
        const char* what;
        int mode, desig;
        double seg1[2], seg2[2];
        double maxOrd, minOrd;
    } cases[] = {
        {"upward", loads::kAdjUpward, -10000, {0, 5}, {0, 0}, 0.0, -9.0},
        {"upward with the alternative", loads::kAdjUpward, 1, {4, 5}, {0, 0}, 0.0, -9.0},
        {"downward", loads::kAdjDownward, -10000, {-3, 0}, {-2, -1}, 9.0, 0.0},
        {"downward with the alternative", loads::kAdjDownward, 1, {-3, -6}, {-2, -1}, 9.0, 0.0},
    };
    // Each case reuses the same src with only DesigSegNo changed, so the final check also proves
    // that AdjSlabLoad does not write to its source.
    for (const Case& c : cases) {
        src.DesigSegNo = static_cast<std::int16_t>(c.desig);
        core::SlabLoadRec dst = Blank();
        EXPECT_EQ(loads::AdjSlabLoad(dst, src, c.mode, 0), 0);
        EXPECT_EQ(dst.Seg[1].Ord[0], c.seg1[0]) << c.what;
        EXPECT_EQ(dst.Seg[1].Ord[1], c.seg1[1]) << c.what;
        EXPECT_EQ(dst.Seg[2].Ord[0], c.seg2[0]) << c.what;
        EXPECT_EQ(dst.Seg[2].Ord[1], c.seg2[1]) << c.what;
        EXPECT_EQ(dst.MaxOrd, c.maxOrd) << c.what;
        EXPECT_EQ(dst.MinOrd, c.minOrd) << c.what;
        EXPECT_EQ(dst.Seg[2].XBreak, 10.0) << c.what;
        EXPECT_EQ(dst.Seg[2].OrdBreak, -7.0) << c.what;
        EXPECT_EQ(src.Seg[1].Ord[0], -3.0) << "the source is not changed";
    }
    // In place.
    src.DesigSegNo = -10000;
    // Passing the same record as source and destination must work: the negative end 0 drops to 0
    // and the positive end 1 stays 5.
    loads::AdjSlabLoad(src, src, loads::kAdjUpward, 0);
    EXPECT_EQ(src.Seg[1].Ord[0], 0.0);
    EXPECT_EQ(src.Seg[1].Ord[1], 5.0);
}

// Extremes mode recomputes MaxOrd and MinOrd over segments 0 to 3 from both Ord and OrdAlt, with
// zero included. So all-downward loads give a maximum of 0, the -20 taken from OrdAlt becomes the
// minimum, and segment 5's ±99 is not counted.
TEST_F(SlabLoadTest, Extremes) {
    struct Case {
        const char* what;
        double ord[4], alt[4];
        double maxOrd, minOrd;
    } cases[] = {
        {"all downward", {-3, -5, -2, -4}, {0, -20, 0, 0}, 0.0, -20.0},
        {"all upward", {3, 5, 2, 4}, {0, 0, 7, 0}, 7.0, 0.0},
        {"both", {-3, 5, 2, -4}, {0, 0, 0, 0}, 5.0, -4.0},
    };
    for (const Case& c : cases) {
        core::SlabLoadRec rec = Blank();
        for (int k = 0; k < 4; ++k) {
            rec.Seg[k].Ord = {c.ord[k], c.ord[k]};
            rec.Seg[k].OrdAlt = {c.alt[k], 0.0};
        }
        rec.Seg[5].Ord = {-99.0, 99.0};  // beyond the section's segments
        core::SlabLoadRec ignored = Blank();
        // The source argument is not read in this mode, so a blank record fills that place.
        loads::AdjSlabLoad(rec, ignored, loads::kAdjExtremes, 0);
        EXPECT_EQ(rec.MaxOrd, c.maxOrd) << c.what;
        EXPECT_EQ(rec.MinOrd, c.minOrd) << c.what;
    }
}

// Flag 0 returns the perpendicular record, whose segment 1 ends at 7.7; both 1 and -1 return the
// along-face record, which ends at 5.7.
TEST_F(SlabLoadTest, CopyByFlag) {
    const core::SlabLoadRec perp = core::D().Work.SlabBlankPerp;
    const core::SlabLoadRec para = core::D().Work.SlabBlankPara;
    struct Case {
        int flag;
        double to1;
    } cases[] = {{0, 7.7}, {1, 5.7}, {-1, 5.7}};
    for (const Case& c : cases)
        EXPECT_NEAR(loads::GetLoadRecCopy(perp, para, c.flag).Seg[1].XTo, c.to1, 1e-9) << c.flag;
}

}  // namespace
