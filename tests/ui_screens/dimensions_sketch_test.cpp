// The plan sketch of the caisson-dimension pages as a model: the frame that
// places the rooms, the picture that a paint draws, and the dimension marks
// of the span, haunch, wall and partition boxes. Every expected number is
// worked out by hand from the drawing rules (the picture box is 8675 x 5915
// twips); the working is kept beside each case.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/screens/plan_sketch.h"

namespace {

using screens::MarkingFrame;
using screens::PaintingFrame;
using screens::SketchFrame;
using screens::SketchLine;

constexpr double kTol = 0.01;

// One room each way: a = 0.8 * 8675 = 6940, b = 0.8 * 5915 = 4732, s = 4732;
// X0 = (8675 - 4732) / 2 = 1971.5 -> 1972 (half to even),
// Y0 = (5915 - 4732) / 2 = 591.5 -> 592.
TEST(PlanSketchFrame, OneRoomEachWay) {
    const SketchFrame f = PaintingFrame(1, 1);
    EXPECT_EQ(f.s, 4732);
    EXPECT_EQ(f.X0, 1972);
    EXPECT_EQ(f.Y0, 592);
    EXPECT_EQ(f.X(0), 1972);
    EXPECT_EQ(f.Y(0), 592);
}

// 2 x 1: a = 0.9 * 8675 / 2 = 3903.75 -> 3904, b = 0.9 * 5915 = 5323.5 ->
// 5324 (half to even), s = 3904.
TEST(PlanSketchFrame, TwoByOne) {
    EXPECT_EQ(PaintingFrame(2, 1).s, 3904);
}

// 4 columns x 3 rows (nc = 4, nr = 3):
//   a = 0.9 * 8675 / 4 = 1951.875 -> 1952; b = 0.9 * 5915 / 3 = 1774.5 -> 1774
//   (half to even); s = 1774; 0.05 s = 88.7.
//   outline width  = 4 * 1774 - 3 * 88.7 = 6829.9; X0 = (8675 - 6829.9) / 2
//                    = 922.55 -> 923
//   outline height = 3 * 1774 - 2 * 88.7 = 5144.6; Y0 = (5915 - 5144.6) / 2
//                    = 385.2 -> 385
//   X(1) = 1774 + 923 - 88.7 = 2608.3 -> 2608; X(2) = 3548 + 923 - 177.4 =
//   4293.6 -> 4294; X(3) = 5322 + 923 - 266.1 = 5978.9 -> 5979
//   Y(1) = 1774 + 385 - 88.7 = 2070.3 -> 2070; Y(2) = 3548 + 385 - 177.4 =
//   3755.6 -> 3756
//   rectangle (923, 385) - (923 + 6829.9, 385 + 5144.6) = (7752.9, 5529.6)
TEST(PlanSketchFrame, FourByThreeWorkedByHand) {
    const SketchFrame f = PaintingFrame(4, 3);
    EXPECT_EQ(f.s, 1774);
    EXPECT_EQ(f.X0, 923);
    EXPECT_EQ(f.Y0, 385);
    const double xs[] = {923, 2608, 4294, 5979};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(f.X(c), xs[c]) << c;
    const double ys[] = {385, 2070, 3756};
    for (int r = 0; r < 3; ++r) EXPECT_EQ(f.Y(r), ys[r]) << r;

    const std::vector<SketchLine> pic = screens::PlanSketchLines(4, 3);
    ASSERT_FALSE(pic.empty());
    EXPECT_TRUE(pic[0].box);
    EXPECT_NEAR(pic[0].x1, 923, kTol);
    EXPECT_NEAR(pic[0].y1, 385, kTol);
    EXPECT_NEAR(pic[0].x2, 7752.9, kTol);
    EXPECT_NEAR(pic[0].y2, 5529.6, kTol);
    EXPECT_EQ(pic[0].colour, 15);
}

// The marking frame keeps every value unrounded: for 4 x 3,
// s = min(1951.875, 1774.5) = 1774.5, X0 = (8675 - (4 s - 3 * 0.05 s)) / 2
// = (8675 - 6831.825) / 2 = 921.5875, Y0 = (5915 - (3 s - 2 * 0.05 s)) / 2
// = (5915 - 5146.05) / 2 = 384.475.
TEST(PlanSketchFrame, MarkingFrameIsNotRounded) {
    const SketchFrame f = MarkingFrame(4, 3);
    EXPECT_NEAR(f.s, 1774.5, 1e-9);
    EXPECT_NEAR(f.X0, 921.5875, 1e-9);
    EXPECT_NEAR(f.Y0, 384.475, 1e-9);
    EXPECT_NEAR(f.X(4), 921.5875 + 4 * 1774.5 - 4 * 88.725, 1e-9);
}

// Per room a chain of eight solid segments, then four dotted haunch lines;
// the next room starts solid again.
TEST(PlanSketchPicture, EightSolidThenFourDottedPerRoom) {
    const std::vector<SketchLine> pic = screens::PlanSketchLines(3, 2);
    ASSERT_EQ(pic.size(), 1u + 6u * 12u);
    for (int room = 0; room < 6; ++room) {
        for (int k = 0; k < 12; ++k) {
            const SketchLine& l = pic[1 + room * 12 + k];
            EXPECT_EQ(l.style, k < 8 ? 0 : 2) << room << " " << k;
            EXPECT_EQ(l.colour, 15);
            EXPECT_FALSE(l.box);
        }
    }
    // The first room (row 0, column 0) of 1 x 1 starts at (0.1 s, 0.05 s)
    // from the cell corner: (1972 + 473.2, 592 + 236.6).
    const std::vector<SketchLine> one = screens::PlanSketchLines(1, 1);
    EXPECT_NEAR(one[1].x1, 2445.2, kTol);
    EXPECT_NEAR(one[1].y1, 828.6, kTol);
    EXPECT_NEAR(one[1].x2, 1972 + 236.6, kTol);
    EXPECT_NEAR(one[1].y2, 592 + 473.2, kTol);
}

struct MarkCase {
    const char* what;
    int nc;
    int nr;
    std::vector<SketchLine> (*marks)(const SketchFrame&);
    size_t segments;
};

std::vector<SketchLine> T6(const SketchFrame& f) { return screens::SpanMarks(6, f); }
std::vector<SketchLine> T7(const SketchFrame& f) { return screens::SpanMarks(7, f); }
std::vector<SketchLine> T8(const SketchFrame& f) { return screens::SpanMarks(8, f); }
std::vector<SketchLine> T9(const SketchFrame& f) { return screens::SpanMarks(9, f); }
std::vector<SketchLine> T10(const SketchFrame& f) { return screens::HaunchMarks(f); }
std::vector<SketchLine> T11_0(const SketchFrame& f) { return screens::WallMarks(0, f); }
std::vector<SketchLine> T11_1(const SketchFrame& f) { return screens::WallMarks(1, f); }
std::vector<SketchLine> T11_2(const SketchFrame& f) { return screens::WallMarks(2, f); }
std::vector<SketchLine> T12(const SketchFrame& f) { return screens::PartitionMarks(f); }

// 7 segments per marked room, 24 per room for the haunch, 6 per wall piece
// or partition piece.
TEST(PlanSketchMarks, SegmentCountsFromTheMarkTables) {
    const MarkCase cases[] = {
        {"T6, 3 rows: rows 0 and 2", 1, 3, T6, 14},
        {"T8, 3 rows: row 1", 1, 3, T8, 7},
        {"T6, 1 row: marked once", 1, 1, T6, 7},
        {"T7, 1 column: marked once", 1, 1, T7, 7},
        {"T8, 2 rows: no centre room", 1, 2, T8, 0},
        {"T9, 8 columns: columns 1 to 6", 8, 1, T9, 42},
        {"T10, 2 x 2 rooms", 2, 2, T10, 96},
        {"T11(2), 3 columns: 6 marks", 3, 1, T11_2, 36},
        {"T11(0), 4 rows: 4 marks", 1, 4, T11_0, 24},
        {"T11(1), 2 rows: 2 marks", 5, 2, T11_1, 12},
        {"T12, 1 x 3: two partitions between rows", 1, 3, T12, 12},
        {"T12, 3 x 2: 2 x 2 + 3 x 1 pieces", 3, 2, T12, 42},
        {"T12, 1 x 1: none", 1, 1, T12, 0},
    };
    for (const MarkCase& c : cases) {
        const std::vector<SketchLine> m = c.marks(MarkingFrame(c.nc, c.nr));
        EXPECT_EQ(m.size(), c.segments) << c.what;
        for (const SketchLine& l : m) {
            EXPECT_EQ(l.colour, 14) << c.what;
            EXPECT_EQ(l.style, 0) << c.what;
        }
    }
}

// Every arrow of T9 lies 0.05 s above the outline: its dimension line (the
// fourth segment of each seven) runs at y = Y0 - 0.05 s from 0.05 s to
// 0.95 s of its column.
TEST(PlanSketchMarks, CentreSpanArrowsAboveTheOutline) {
    const SketchFrame f = MarkingFrame(8, 1);
    const std::vector<SketchLine> m = screens::SpanMarks(9, f);
    ASSERT_EQ(m.size(), 42u);
    for (int k = 0; k < 6; ++k) {
        const SketchLine& dim = m[k * 7 + 3];
        const int c = k + 1;
        EXPECT_NEAR(dim.y1, f.Y0 - 0.05 * f.s, kTol) << c;
        EXPECT_NEAR(dim.y2, f.Y0 - 0.05 * f.s, kTol) << c;
        EXPECT_NEAR(dim.x1, f.X(c) + 0.05 * f.s, kTol) << c;
        EXPECT_NEAR(dim.x2, f.X(c) + 0.95 * f.s, kTol) << c;
        // The extension lines reach from the outline 0.1 s outwards.
        EXPECT_NEAR(m[k * 7].y1, f.Y0 - 0.1 * f.s, kTol);
        EXPECT_NEAR(m[k * 7].y2, f.Y0, kTol);
    }
}

// The end-span arrows of T6 lie left of the outline, one per end row.
TEST(PlanSketchMarks, EndSpanArrowsLeftOfTheOutline) {
    const SketchFrame f = MarkingFrame(2, 3);
    const std::vector<SketchLine> m = screens::SpanMarks(6, f);
    ASSERT_EQ(m.size(), 14u);
    EXPECT_NEAR(m[3].x1, f.X0 - 0.05 * f.s, kTol);
    EXPECT_NEAR(m[3].y1, f.Y(0) + 0.05 * f.s, kTol);
    EXPECT_NEAR(m[3].y2, f.Y(0) + 0.95 * f.s, kTol);
    EXPECT_NEAR(m[7 + 3].y1, f.Y(2) + 0.05 * f.s, kTol);
}

// The side-wall marks of T11(2): upper edge, then lower edge, for each
// column; each mark's shaft ends on the wall's faces y = Y(r) and
// Y(r) + 0.05 s at the middle of the column.
TEST(PlanSketchMarks, SideWallMarksOnBothEdges) {
    const SketchFrame f = MarkingFrame(3, 2);
    const std::vector<SketchLine> m = screens::WallMarks(2, f);
    ASSERT_EQ(m.size(), 36u);
    // Column 0, upper edge: third segment (0.5, -0.0667) -> (0.5, 0).
    EXPECT_NEAR(m[2].x2, f.X(0) + 0.5 * f.s, kTol);
    EXPECT_NEAR(m[2].y2, f.Y(0), kTol);
    // Column 0, lower edge: the wall at row boundary nr = 2.
    EXPECT_NEAR(m[6 + 2].y2, f.Y(2), kTol);
    EXPECT_NEAR(m[6 + 5].y2, f.Y(2) + 0.05 * f.s, kTol);
}

// The partition marks use 1.0666 (not 1.0667) for the far shaft.
TEST(PlanSketchMarks, PartitionShaftStartsAt10666) {
    const SketchFrame f = MarkingFrame(2, 1);
    const std::vector<SketchLine> m = screens::PartitionMarks(f);
    ASSERT_EQ(m.size(), 6u);
    EXPECT_NEAR(m[5].x1, f.X(0) + 1.0666 * f.s, kTol);
    EXPECT_NEAR(m[5].x2, f.X(0) + 1.0 * f.s, kTol);
}

}  // namespace
