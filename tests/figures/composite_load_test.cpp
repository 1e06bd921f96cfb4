// The composite-load figure of the partition pull-out.
//
// Caisson worked by hand, along the face line (direction 1): top +5.0,
// bottom -10.0 (15 m high), internal water +4.0, slab 0.8, haunch 0.3,
// partition 0.3, side walls 0.13, end rooms 4.72 clear, centre rooms 4.0.
// Two rooms: drawn width 0.13 + 4.72 + 0.3 + 4.72 + 0.13 = 10.0 < 15, so
// the scale comes from the height: 1500 / 15 = 100 page units per metre.
//   bottomY 1800, waterY 400, slab mid-plane 1760, sectionLen 1000
//   thickAPx 13, spanEndPx 472, partPx 30, slabPx 80, haunchPx 30
//   Dims(21) 4.94 -> axisAPx 494 (4.935 would give 493.49999… in binary,
//   so 493: the spans are scaled as stored, not as written)
// Composite load (SideLdLevelA / F field by field), WallFigScale 10:
//   1 +4.0 / 0.00   2 +1.0 / 5.00   3 -2.0 / 30.00   4 +0.5 / 36.50
//   5 -9.6 / 45.25  6 -7.0 / 40.00
#include "figures/wall/composite_load.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "support/golden_bytes.h"
#include "wall_figure_support.h"

namespace {

using core::D;
using walltest::FigCmd;

class CompositeLoadTest : public walltest::WallFigureTest {
protected:
    void SetUp() override {
        walltest::WallFigureTest::SetUp();
        auto& d = D();
        auto& in = d.Inp;
        d.Pres.FigCnt = 0;
        in.Level[2] = 5.0;
        in.Level[3] = -10.0;
        in.Level[13] = 1.0;
        in.Level[14] = 4.0;
        in.RoomCnt = {0, 2, 2};
        in.WallThick.Side = 0.13;
        in.Dims[1] = 4.72;
        in.Dims[3] = 4.0;
        in.Dims[5] = 0.3;
        in.Dims[12] = 0.3;
        in.Dims[13] = 0.8;
        in.Dims[21] = 4.94;
        in.Dims[23] = 4.3;
        d.Opt.PullPosSw = 1;
        d.Fac.GammaFBwWaveWallInEarthUlt = 1.1;
        d.Fac.GammaFBwWaveWallInWaterUlt = 1.1;
        d.Fac.GammaFBwWaveWallInWaterVarUlt = 1.2;
        d.Work.PullOutRefVal = 4.935;
        SetLevels({4.0, 1.0, -2.0, 0.5, -9.6, -7.0}, {0.0, 5.0, 30.0, 36.5, 45.25, 40.0});
    }
    static void SetLevels(const std::vector<double>& levels, const std::vector<double>& values) {
        for (int k = 1; k <= 6; ++k) {
            D().Work.SideLdLevelA[0].Pt[k] = levels[k - 1];
            D().Work.SideLdLevelF[0].Pt[k] = values[k - 1];
        }
    }
    std::vector<std::string> Draw(int dirNo, int combCode) {
        EXPECT_EQ(figures::DrawCompositeLoad(dirNo, 1, combCode, 0), 0);
        const std::string name = "K側Uti" + std::to_string(D().Pres.FigCnt - 1) + ".pzk";
        return Lines(name);
    }
    // The lines of the section: after the name and size lines, up to the
    // heading of the composite diagram.
    static std::vector<std::string> SectionLines(const std::vector<std::string>& l) {
        std::vector<std::string> out;
        for (size_t i = 2; i < l.size(); ++i) {
            if (i + 1 < l.size() && l[i + 1] == "合成荷重") break;
            out.push_back(l[i]);
        }
        return out;
    }
    static std::vector<std::string> DiagramLines(const std::vector<std::string>& l) {
        for (size_t i = 2; i + 1 < l.size(); ++i) {
            if (l[i + 1] == "合成荷重") return std::vector<std::string>(l.begin() + i, l.end());
        }
        return {};
    }
    static bool HasLine(const std::vector<std::string>& l, const std::string& line) {
        return std::find(l.begin(), l.end(), line) != l.end();
    }
};

// The whole figure of the two-room caisson, worked out step by step:
//   near end room: c = 13 / 2 + 400 = 406.5 -> 406; c + A = 900.5 -> 900;
//     span text at 406.5 + 247 - 62.5 = 591; half-room middle 653.5 -> 654,
//     45° rise to 1760 - 247 = 1513; width text at 900.5 - 62.5 = 838
//   partition: baseX 400 + 13 + 472 = 885, P = 900; far room middle
//     900 + 247 = 1147; span text 900 + 247 - 62.5 = 1084.5 -> 1084
//   far wall: baseX 30 + 885 + 472 = 1387, outer face 1400, centre 1393.5 -> 1394
//   diagram: zero line 400 + 1000 + 600 = 2000, heading y 1900 + 50 = 1950
//     tips 2000 (0.00), 2050, 2300, 2365, 2452.5 -> 2452, 2400
//     outline by level: 2 (+1.0), 4 (+0.5, below point 2), 3 (-2.0), 6 (-7.0), 5
TEST_F(CompositeLoadTest, TwoRoomsAlongTheFaceLineByHand) {
    const std::vector<std::string> expected = {
        "K側Uti0.pzk  β版", "46 21",
        "L 400 1800 1400 1800 0 1", "L 406 1760 1394 1760 3 1",
        "L 400 300 400 1800 0 1", "L 413 300 413 1690 0 1", "L 413 1690 443 1720 0 1",
        "L 443 1720 855 1720 0 1", "L 855 1720 885 1690 0 1", "L 885 1690 885 300 0 1",
        "L 400 300 885 300 0 1", "L 406 300 406 1760 3 1", "L 406 1810 406 2010 0 1",
        "L 900 1810 900 2010 0 1", "Y 406 1960 900 1960 25 50 2", "K 591 1960 50 50 0 3", "4.940",
        "L 900 1760 654 1513 0 1", "L 654 1513 654 300 0 1", "L 654 290 654 90 0 1",
        "Y 900 140 654 140 25 50 1", "K 838 140 50 50 0 3", "4.935",
        // the partition wall and the far end room
        "L 915 300 915 1690 0 1", "L 915 1690 945 1720 0 1", "L 945 1720 1357 1720 0 1",
        "L 1357 1720 1387 1690 0 1", "L 1387 1690 1387 300 0 1", "L 885 300 1387 300 0 1",
        "L 900 300 900 1760 3 1", "L 1394 1810 1394 2010 0 1", "Y 900 1960 1394 1960 25 50 2",
        "K 1084 1960 50 50 0 3", "4.940",
        "L 900 1760 1147 1513 0 1", "L 1147 1513 1147 300 0 1", "L 1147 290 1147 90 0 1",
        "Y 900 140 1147 140 25 50 1",
        // the far wall
        "L 1387 300 1400 300 0 1", "L 1400 300 1400 1800 0 1", "L 1394 300 1394 1760 3 1",
        // the composite load
        "K 2000 1950 50 50 0 3", "合成荷重", "K 2000 2000 50 50 0 3", "1.10D+1.10S+1.20ΔS",
        "L 2000 400 2000 1760 0 1",
        "L 1800 400 1990 400 0 1", "K 1800 400 50 50 0 3", "＋4.000", "K 2025 400 50 50 0 3", "0.00",
        "L 1800 1000 1990 1000 0 1", "K 1800 1000 50 50 0 3", "－2.000",
        "Y 2300 1000 2000 1000 25 25 1", "K 2025 1000 50 50 0 3", "30.00",
        "L 1800 700 1990 700 0 1", "K 1800 700 50 50 0 3", "＋1.000",
        "Y 2050 700 2000 700 25 25 1", "K 2025 700 50 50 0 3", "5.00",
        "L 1800 750 1990 750 0 1", "K 1800 750 50 50 0 3", "＋0.500",
        "Y 2365 750 2000 750 25 25 1", "K 2025 750 50 50 0 3", "36.50",
        "L 1800 1500 1990 1500 0 1", "K 1800 1500 50 50 0 3", "－7.000",
        "Y 2400 1500 2000 1500 25 25 1", "K 2025 1500 50 50 0 3", "40.00",
        "L 1800 1760 1990 1760 0 1", "K 1800 1810 50 50 0 3", "－9.600",
        "Y 2452 1760 2000 1760 25 25 1", "K 2025 1810 50 50 0 3", "45.25",
        "L 2000 400 2050 700 0 1", "L 2050 700 2365 750 0 1", "L 2365 750 2300 1000 0 1",
        "L 2300 1000 2400 1500 0 1", "L 2400 1500 2452 1760 0 1",
        "L 2400 1500 2000 1760 1 1",
    };
    EXPECT_EQ(Draw(1, 4), expected);
    EXPECT_EQ(D().Pres.FigCnt, 1);
    EXPECT_EQ(SectionBody(), std::vector<std::string>{"$0                   K側Uti0.pzk"});
}

// Lines of the partition walls and further rooms by room count, and the
// line count of the whole section (direction 1, no footings):
//   near end room 2 + 13, its half-room group 6 when the first partition
//   governs; far wall 3 (one to three rooms).
TEST_F(CompositeLoadTest, SectionLinesByRoomCount) {
    struct Row {
        const char* why;
        int rooms;
        double d21, d23;   // end and centre centre-line spans
        size_t partLines;  // partition walls and further rooms
        size_t section;
    };
    const Row rows[] = {
        {"two rooms: group C and its half room", 2, 4.94, 4.3, 15, 15 + 6 + 15 + 3},
        {"three rooms: A, half room, C", 3, 4.94, 4.3, 26, 15 + 6 + 26 + 3},
        {"four rooms, end span governs", 4, 4.94, 4.3, 28, 15 + 6 + 28},
        {"four rooms, centre span governs", 4, 4.3, 4.94, 34, 15 + 34},
        {"four rooms, equal spans: the end span", 4, 4.3, 4.3, 28, 15 + 6 + 28},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        D().Inp.RoomCnt[1] = static_cast<std::int16_t>(r.rooms);
        D().Inp.Dims[21] = r.d21;
        D().Inp.Dims[23] = r.d23;
        const std::vector<std::string> l = Draw(1, 4);
        EXPECT_EQ(SectionLines(l).size(), r.section);
        // Four rooms or more end with the cut line (style 2) after the third
        // partition wall; fewer with the far wall's centre line (style 3).
        const std::string last = SectionLines(l).back();
        EXPECT_EQ(last.substr(last.size() - 4), r.rooms >= 4 ? " 2 1" : " 3 1");
    }
}

// Across the face line with footings: the first-drawn wall is the front
// wall with footing 0, unless the rear end room is the longest by more than
// 0.1 mm; then the section starts with the rear footing and its span text
// is the rear end room's.
//   front 0.5, rear 0.6, end rooms 4.5, centre 4.0, partition 0.3
//   footings: widths 1.5 / 1.0, tips 0.5 / 0.4, roots 0.8 / 0.7, haunches 0.3 / 0.2
//   drawn width 1.5 + 0.5 + 4.5 + 0.3 + 4.0 + 0.3 + 4.5 + 0.6 + 1.0 = 17.2
//   scale RoundValue(1500 / 17.2) = 87.209, bottomY 15 · 87.209 + 300 = 1608
TEST_F(CompositeLoadTest, MirroredLayoutAcrossTheFaceLine) {
    auto& in = D().Inp;
    in.RoomCnt = {0, 1, 3};
    in.WallThick.Front = 0.5;
    in.WallThick.Rear = 0.6;
    in.Dims[2] = 4.5;
    in.Dims[4] = 4.0;
    in.Dims[24] = 4.3;
    in.Footing[0].Width = {1.5, 1.0};
    in.Footing[0].TipHeight = {0.5, 0.4};
    in.Footing[0].RootHeight = {0.8, 0.7};
    in.Footing[0].Haunch = {0.3, 0.2};
    struct Row {
        const char* why;
        double d22, d26;
        std::string tip;        // tip face of the first-drawn footing
        std::string firstSpan;  // span text of the near end room
    };
    // footW 1.5 · 87.209 = 130.8 -> 131, 1.0 -> 87; tips 43.6 -> 44, 34.9 -> 35
    const Row rows[] = {
        {"equal end rooms: normal layout", 4.9, 4.9, "L 400 1608 400 1564 0 1", "4.900"},
        {"rear end room longer by 0.00005: normal layout", 4.9, 4.90005, "L 400 1608 400 1564 0 1",
         "4.900"},
        {"rear end room longer by 0.001: mirrored", 4.9, 4.901, "L 400 1608 400 1573 0 1", "4.901"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        in.Dims[22] = r.d22;
        in.Dims[26] = r.d26;
        const std::vector<std::string> l = Draw(2, 4);
        ASSERT_GT(l.size(), 20u);
        EXPECT_EQ(l[2], "L 400 1608 1900 1608 0 1");
        EXPECT_EQ(l[4], r.tip);
        // near end room: 3 footing lines, then lines 6..17, its span text
        EXPECT_EQ(l[19], r.firstSpan);
    }
}

// Four rooms with equal end and centre spans: the end span governs along
// the face line (the half-room group in the near end room), the centre span
// across it (no group there).
TEST_F(CompositeLoadTest, FourRoomTiesByDirection) {
    auto& in = D().Inp;
    in.RoomCnt = {0, 4, 4};
    in.Dims[21] = in.Dims[23] = 4.3;
    in.Dims[2] = 4.72;
    in.Dims[4] = 4.0;
    in.WallThick.Front = in.WallThick.Rear = 0.13;
    in.Dims[22] = in.Dims[24] = in.Dims[26] = 4.3;
    auto arrowsAt140 = [](const std::vector<std::string>& l) {
        std::vector<std::string> out;
        for (const std::string& s : l) {
            if (s.rfind("Y ", 0) == 0 && s.find(" 140 ") != std::string::npos) out.push_back(s);
        }
        return out;
    };
    const std::vector<std::string> along = arrowsAt140(SectionLines(Draw(1, 4)));
    const std::vector<std::string> across = arrowsAt140(SectionLines(Draw(2, 4)));
    ASSERT_EQ(along.size(), 2u);
    ASSERT_EQ(across.size(), 2u);
    // Along: the first arrow runs from the first partition into the near end
    // room (head left of its start); across: both arrows belong to the
    // second partition, in the first and the second centre room.
    int x1 = 0, x2 = 0;
    ASSERT_EQ(std::sscanf(along[0].c_str(), "Y %d %*d %d", &x1, &x2), 2);
    EXPECT_LT(x2, x1);
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    ASSERT_EQ(std::sscanf(across[0].c_str(), "Y %d %*d %d", &a1, &a2), 2);
    ASSERT_EQ(std::sscanf(across[1].c_str(), "Y %d %*d %d", &b1, &b2), 2);
    EXPECT_EQ(a1, b1);
    EXPECT_LT(a2, a1);
    EXPECT_GT(b2, b1);
}

// The scale follows the larger of height and drawn width; equal values take
// the width. A section 12.5 m wide and 12.5 m high: scale 120, bottomY
// 1800, sectionLen 1500, so the diagram's zero line is at 2500 and its
// heading at y 1950 and 2000.
TEST_F(CompositeLoadTest, ScaleAndHeadingPosition) {
    auto& in = D().Inp;
    in.Level[2] = 2.5;
    in.WallThick.Side = 0.4;
    in.Dims[1] = 5.7;  // 0.4 + 5.7 + 0.3 + 5.7 + 0.4 = 12.5
    const std::vector<std::string> l = Draw(1, 3);
    EXPECT_EQ(l[2], "L 400 1800 1900 1800 0 1");
    const std::vector<std::string> dia = DiagramLines(l);
    ASSERT_GE(dia.size(), 4u);
    EXPECT_EQ(dia[0], "K 2500 1950 50 50 0 3");
    EXPECT_EQ(dia[2], "K 2500 2000 50 50 0 3");
}

TEST_F(CompositeLoadTest, FormulaTextByCombinationCode) {
    auto& f = D().Fac;
    f.GammaFBwWaveWallInEarthUlt = 1.1;
    f.GammaFBwWaveWallInWaterUlt = 1.0;
    f.GammaFBwWaveWallInWaterVarUlt = 1.2;
    f.GammaFQwEqWallEarthUlt = 1.0;
    f.GammaFQwEqWallWaterUlt = 1.0;
    f.GammaFQwEqWallDynWaterUlt = 1.0;
    const std::pair<int, std::string> rows[] = {
        {1, "  D+S"}, {2, "  D+S"}, {3, "1.10D+1.00S"}, {4, "1.10D+1.00S+1.20ΔS"},
        {5, "1.00D+1.00S+1.00Pdw"}, {0, ""}, {-1, ""},
    };
    for (const auto& [code, text] : rows) {
        SCOPED_TRACE(code);
        const std::vector<std::string> dia = DiagramLines(Draw(1, code));
        ASSERT_GE(dia.size(), 4u);
        EXPECT_EQ(dia[3], text);
    }
}

// The outline joins the arrow tips from the top level down; point 4 counts
// with the lower of its level and point 2's, equal levels go 3, 6, 2, 4.
// Tips: 2 -> 2050, 3 -> 2300, 4 -> 2365, 6 -> 2400, 5 -> 2452.
TEST_F(CompositeLoadTest, OutlineOrder) {
    struct Row {
        const char* why;
        int combCode;
        std::vector<double> levels;
        std::vector<std::string> outline;  // starting at point 1 (2000, waterY 400)
    };
    // y: +1.0 -> 700, +2.0 -> 600, +1.5 -> 650, +0.5 -> 750
    const Row rows[] = {
        {"3, 2, 4, 6", 4, {4.0, 1.0, 2.0, 1.5, -9.6, 0.5},
         {"L 2000 400 2300 600 0 1", "L 2300 600 2050 700 0 1", "L 2050 700 2365 650 0 1",
          "L 2365 650 2400 750 0 1", "L 2400 750 2452 1760 0 1"}},
        {"equal 2, 3, 6: 3, 6, 2, then 4", 4, {4.0, 1.0, 1.0, 0.5, -9.6, 1.0},
         {"L 2000 400 2300 700 0 1", "L 2300 700 2400 700 0 1", "L 2400 700 2050 700 0 1",
          "L 2050 700 2365 750 0 1", "L 2365 750 2452 1760 0 1"}},
        {"point 2 not drawn (code 2): 3, 4, 6", 2, {4.0, 1.0, 2.0, 1.5, -9.6, 0.5},
         {"L 2000 400 2300 600 0 1", "L 2300 600 2365 650 0 1", "L 2365 650 2400 750 0 1",
          "L 2400 750 2452 1760 0 1"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SetLevels(r.levels, {0.0, 5.0, 30.0, 36.5, 45.25, 40.0});
        const std::vector<std::string> l = Draw(1, r.combCode);
        // outline, then the check line
        ASSERT_GE(l.size(), r.outline.size() + 1);
        const std::vector<std::string> got(l.end() - 1 - r.outline.size(), l.end() - 1);
        EXPECT_EQ(got, r.outline);
    }
}

// Check-level option 0: no group at point 6 and no check line. Negative
// ordinates: point 1 gets no arrow and the outline starts at its tip left
// of the zero line; a point whose tip is not right of x 0 keeps its arrow
// but leaves the outline.
TEST_F(CompositeLoadTest, CheckLevelOptionAndNegativeOrdinates) {
    D().Opt.PullPosSw = 0;
    SetLevels({4.0, 1.0, -2.0, 0.5, -9.6, -7.0}, {-5.0, 5.0, -250.0, 36.5, 45.25, 40.0});
    const std::vector<std::string> dia = DiagramLines(Draw(1, 3));
    // groups 1, 3 (point 3), 2 (point 2); point 4 not drawn with code 3
    EXPECT_FALSE(HasLine(dia, "－7.000"));
    EXPECT_FALSE(HasLine(dia, "L 1800 1500 1990 1500 0 1"));
    EXPECT_FALSE(HasLine(dia, "Y 1950 400 2000 400 25 25 1"));
    EXPECT_TRUE(HasLine(dia, "Y -500 1000 2000 1000 25 25 1"));
    const std::vector<std::string> outline(dia.end() - 2, dia.end());
    EXPECT_EQ(outline, (std::vector<std::string>{"L 1950 400 2050 700 0 1", "L 2050 700 2452 1760 0 1"}));
}

// The level label of point 2 is the level it is drawn at, not the tide.
TEST_F(CompositeLoadTest, PointTwoLabelledWithItsOwnLevel) {
    D().Inp.Level[13] = 1.8;
    const std::vector<std::string> dia = DiagramLines(Draw(1, 4));
    EXPECT_TRUE(HasLine(dia, "＋1.000"));
    EXPECT_FALSE(HasLine(dia, "＋1.800"));
}

// No height and no width to scale by: the figure fails with a message and
// leaves no file.
TEST_F(CompositeLoadTest, NoScaleFailsTheFigure) {
    auto& in = D().Inp;
    in.Level[2] = in.Level[3];
    in.RoomCnt[1] = 0;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(figures::DrawCompositeLoad(1, 1, 4, 0), -1);
    EXPECT_FALSE(dir_.Exists("K側Uti0.pzk"));
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
}

// Three rooms across the face line, worked by hand from the drawing rules
// (the golden file composite_three_rooms.pzk holds every line):
//   front 0.6, rear 0.5; end rooms 4.5 clear, centre room 4.0, partition 0.3;
//   centre-line spans 4.95 (front room), 4.3 (centre), 4.9 (rear room):
//   4.95 + 0.0001 is not below 4.9, so the section starts at the front wall
//   drawn width 1.5 + 0.6 + 4.5 + 0.3 + 4.0 + 0.3 + 4.5 + 0.5 + 1.0 = 17.2 > 15 m
//   scale RoundValue(1500 / 17.2 = 87.2093) = 87.209; sectionLen 1499.99 -> 1500
//   footings: width 130.81 -> 131 / 87.209 -> 87, tip 43.60 -> 44 / 34.88 -> 35,
//     root 69.77 -> 70 / 61.05 -> 61, haunch 26.16 -> 26 / 17.44 -> 17
//   bottomY 1608.135 -> 1608, waterY 387.209 -> 387, slab mid-plane 1573.25 -> 1573
//   level points: +1.0 -> 648.84 -> 649, -2.0 -> 910.46 -> 910,
//     +0.5 -> 692.44 -> 692, -7.3 -> 1372.67 -> 1373
//   spans: end 392.44 -> 392, centre 348.84 -> 349; centre-line spans
//     431.68 -> 432, 374.9987 -> 375, 427.32 -> 427
//   walls: front 52.33 -> 52, rear 43.60 -> 44; partition 26, slab 70, haunch 26
//   slab centre line 26 + 531 = 557 to 400 + 1500 - 87 - 26 = 1787
//   baseX: 400 -> 531 (after footing 0) -> 975 (first partition wall)
//     -> 1350 (second partition wall) -> 1768 (inner face of the rear wall)
//     -> 2500 (zero line of the diagram)
//   near end room: c = 557, c + A = 989; span text 557 + 216 - 62.5 = 710.5 -> 710;
//     half room at 773, rising to 1573 - 216 = 1357; width text 926.5 -> 926
//   centre room: P = 988, P + C = 1363, text 1113; half room 1175.5 -> 1176,
//     rising to 1385.5 -> 1386
//   rear end room: P = 1363, P + C = 1790, text 1363 + 213.5 - 62.5 = 1514
//   rear wall: outer face 1812, centre line 1790, footing 1812..1899,
//     footing root at 1608 - 78 = 1530
//   diagram: heading y 1608 + 100 + 50 = 1758; tips (× 10 + 2500):
//     2.50 -> 2525, 6.20 -> 2562, 31.40 -> 2814, 38.10 -> 2881,
//     46.75 -> 2967.5 -> 2968, 42.30 -> 2923
//   outline by level: 2 (+1.0), 4 (+0.5), 3 (-2.0), 6 (-7.3), then 5
// Every text but two stands where it is drawn. The ink boxes (one-byte
// texts 5 .. 45 above the base line, texts with a full-width character
// 1.5 .. 48.5; "＋", "－", "Δ" and the heading's characters are
// full-width):
//   levels x 2300 .. 2475 (50 + 5 × 25), values from 2525:
//     "＋4.000" 338.5 .. 385.5 and "2.50" 342 .. 382 (2525 .. 2625)
//     "＋1.000" 600.5 .. 647.5 and "6.20" 604 .. 644 (2525 .. 2625)
//     "＋0.500" 643.5 .. 690.5 and "38.10" 647 .. 687 (2525 .. 2650)
//     "－2.000" 861.5 .. 908.5, "－7.300" 1324.5 .. 1371.5,
//     "－9.600" 1574.5 .. 1621.5 (hung under its line 1573), their values
//     40 high on the same base lines
//   heading "合成荷重" x 2500 .. 2700, 1709.5 .. 1756.5; the formula
//     (17 one-byte characters and "Δ": 475) x 2500 .. 2975, 1759.5 .. 1806.5
//   span texts 4.950, 4.300, 4.900 at y 1768 (x 710, 1113, 1514, 125 long)
//     and 4.625 at y 140 (x 926)
// The levels at +1.0 and +0.5 share 643.5 .. 647.5 of their inks, 4 of 47
// (8.5 %): their characters touch, and they part across, 9 further apart
// (4 and a gap of 5). The level line of "＋1.000" (649) strikes "＋0.500"
// out 5.5 deep as drawn, weighing 5000 in proportion to its depth up to 10
// (a fifth of the size); the own line of "＋0.500" (692) comes to run
// inside its ink once it moves 3.5 or more down, weighing that much and a
// quarter of 5000 for running onto it. Of the moves that part them
// (squares + the line at 649 + the line at 692):
//   -4 / +5: 41 + 0 + 3000; -5 / +4: 41 + 750 + 2500;
//   -6 / +3: 45 + 1250 + 2000; -7 / +2: 53 + 1750 + 0;
//   -8 / +1: 65 + 2250 + 0; -9 / 0: 81 + 2750 + 0
// the least is -7 / +2: "＋1.000" at 642, "＋0.500" at 694. (Worked again
// by a second developer from the rules alone, with the same result.) The
// values' inks (604 .. 644, 647 .. 687) share nothing and stay; a level and
// the other row's value lie 50 apart along x. A level and its value on one
// base line share the band across, but their facing characters ("0"
// ending at 2475, the value starting at 2525) are 50 apart, not less than
// a quarter of 50 (12.5): they do not run together. The heading and the
// formula are 3 apart across, the row at -9.6 88 above the heading
// (1621.5, 1709.5). The span texts are hundreds apart.
TEST_F(CompositeLoadTest, GoldenThreeRoomsAcrossTheFaceLine) {
    auto& d = D();
    auto& in = d.Inp;
    d.Pres.FigCnt = 3;
    d.Pres.FigTextSize = 50;
    d.Pres.LoadFmt = "0.00";
    d.Work.WallFigScale = 10.0;
    d.Opt.RoundingSw = 2;
    d.Opt.PullPosSw = 1;
    d.Work.PullOutRefVal = 4.625;
    in.Level[2] = 5.0;
    in.Level[3] = -10.0;
    in.Level[13] = 1.0;
    in.Level[14] = 4.0;
    in.RoomCnt = {0, 2, 3};
    in.WallThick.Front = 0.6;
    in.WallThick.Rear = 0.5;
    in.WallThick.Side = 0.4;
    in.Dims[2] = 4.5;
    in.Dims[4] = 4.0;
    in.Dims[5] = 0.3;
    in.Dims[12] = 0.3;
    in.Dims[13] = 0.8;
    in.Dims[21] = 4.85;
    in.Dims[22] = 4.95;
    in.Dims[23] = 4.3;
    in.Dims[24] = 4.3;
    in.Dims[26] = 4.9;
    auto& f = in.Footing[0];
    f.Width = {1.5, 1.0};
    f.TipHeight = {0.5, 0.4};
    f.RootHeight = {0.8, 0.7};
    f.Haunch = {0.3, 0.2};
    d.Fac.GammaFBwWaveWallInEarthUlt = 1.1;
    d.Fac.GammaFBwWaveWallInWaterUlt = 1.1;
    d.Fac.GammaFBwWaveWallInWaterVarUlt = 1.2;
    SetLevels({4.0, 1.0, -2.0, 0.5, -9.6, -7.3}, {2.5, 6.2, 31.4, 38.1, 46.75, 42.3});

    figures::DrawCompositeLoad(2, 1, 4, 0);

    testsupport::ExpectGoldenBytes(dir_, "K側Uti3.pzk", "figures", "composite_three_rooms.pzk");
}

}  // namespace
