// The caisson-dimension pages as the engineer uses them: every box the
// screen transfer and the calculation read is there, the overall
// bottom-slab widths follow what is typed, and while a box has the focus the
// sketches mark the part of the caisson its value applies to.
//
// Expected widths are worked by hand (beside each case); the segment counts
// come from the mark tables: 7 per span, 24 per room for the haunch, 6 per
// wall or partition piece.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "support/screen_window.h"
#include "ui/screens/dimensions.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/plan_sketch.h"
#include "ui/screens/section_sketch.h"

namespace {

using plat::qt::FromQ;
using screens::ElementName;

class DimensionPagesTest : public testsupport::ScreenWindowTest {
protected:
    screens::PlanSketch& Pic3() { return Ctl<screens::PlanSketch>("Pic3"); }
    screens::SectionSketch& Pic1() { return Ctl<screens::SectionSketch>("Pic1"); }
    int Colour(const std::string& array, int index) { return Pic1().Colour(array, index); }
    // nc rooms perpendicular to the face line (columns), nr parallel (rows).
    void Rooms(int nc, int nr) {
        Ctl<QComboBox>("cbo_T2").setCurrentIndex(nc - 1);
        Ctl<QComboBox>("cbo_T1").setCurrentIndex(nr - 1);
    }
    void FootingType(int type) { Ctl<QComboBox>("Cbo_F").setCurrentIndex(type); }
    std::string Caption(const std::string& name) { return FromQ(Ctl<QLabel>(name).text()); }
    // Every item of an array in one colour.
    void ExpectColours(const std::string& array, int first, int last, int colour) {
        for (int i = first; i <= last; ++i) EXPECT_EQ(Colour(array, i), colour) << array << "(" << i << ")";
    }
    // Moves the focus to a control without a mark: a cover box on page 0,
    // the room list on page 1 (given the focus as the Tab key gives it, so
    // that no list drops down).
    void Leave(int page) {
        if (page == 0) return Focus("Tか(0)");
        Ctl("cbo_T1").setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

TEST_F(DimensionPagesTest, EveryControlOfTheTransferIsOnThePages) {
    struct Range {
        const char* name;
        int first;
        int last;
    } ranges[] = {
        {"Txt", 2, 2},     {"T4", -1, -1},    {"T5", -1, -1},     {"T6", -1, -1},    {"T7", -1, -1},
        {"T8", -1, -1},    {"T9", -1, -1},    {"T10", -1, -1},    {"T11", 0, 2},     {"T12", -1, -1},
        {"T13", -1, -1},   {"T14", -1, -1},   {"T15", -1, -1},    {"T16", -1, -1},   {"T17", -1, -1},
        {"Tか", 0, 5},     {"T70", -1, -1},   {"T71", -1, -1},    {"T72", -1, -1},   {"T73", -1, -1},
        {"T74", -1, -1},   {"cbo_T1", -1, -1}, {"cbo_T2", -1, -1}, {"Cbo_F", -1, -1}, {"Pic1", -1, -1},
        {"Pic3", -1, -1},  {"Lbl", 226, 226}, {"Lbl", 370, 371},  {"FFF", 13, 13},   {"FrameF", -1, -1},
    };
    for (const Range& r : ranges) {
        for (int i = r.first; i <= r.last; ++i)
            EXPECT_TRUE(w->Screens().Controls().Has(ElementName(r.name, i))) << ElementName(r.name, i);
    }
    auto& rooms = Ctl<QComboBox>("cbo_T1");
    ASSERT_EQ(rooms.count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(FromQ(rooms.itemText(i)), std::to_string(i + 1));
    const char* types[] = {"なし", "両側", "港外側(海側)のみ", "港内側(陸側)のみ"};
    auto& footing = Ctl<QComboBox>("Cbo_F");
    ASSERT_EQ(footing.count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(FromQ(footing.itemText(i)), types[i]);
    EXPECT_EQ(Caption("Lbl(226)"), "底版全体幅(m)");
}

// Both room lists rest on "3" after the groups are reset.
TEST_F(DimensionPagesTest, ResetPutsBothRoomListsOnThree) {
    Rooms(5, 7);
    w->SSTab_Set();
    EXPECT_EQ(FromQ(Ctl<QComboBox>("cbo_T1").currentText()), "3");
    EXPECT_EQ(FromQ(Ctl<QComboBox>("cbo_T2").currentText()), "3");
}

// 3 rooms parallel: 0.4 + 2 * 4.0 + 3.5 + 2 * 0.2 + 0.4 = 12.700 m.
TEST_F(DimensionPagesTest, ParallelWidthFollowsTheSpanBoxes) {
    ShowPage(2, 1);
    Rooms(1, 3);
    SetText("T8", "3.5");
    SetText("T12", "0.2");
    SetText("T11(2)", "0.4");
    Focus("T6");
    Type("4");
    Focus("T7");
    EXPECT_EQ(Text("T6"), "4.000");
    EXPECT_EQ(Caption("Lbl(370)"), "法線平行方向 12.700m");
}

// One room perpendicular, T7 4, T11(0) 0.5, T11(1) 0.4, T14 1:
// both footings 1.0 + 0.5 + 4.0 + 0.4 + 1.0 = 6.900; seaward only 5.900;
// landward only 5.900; none 4.900 (the footing width ignored).
TEST_F(DimensionPagesTest, PerpendicularWidthByFootingType) {
    struct Case {
        int type;
        const char* caption;
    } cases[] = {
        {1, "法線直角方向 6.900m"},
        {2, "法線直角方向 5.900m"},
        {3, "法線直角方向 5.900m"},
        {0, "法線直角方向 4.900m"},
    };
    ShowPage(2, 1);
    Rooms(1, 1);
    SetText("T7", "4");
    SetText("T11(0)", "0.5");
    SetText("T12", "0.3");
    SetText("T14", "1");
    for (const Case& c : cases) {
        FootingType(c.type);
        Focus("T11(1)");
        Type("0.4");
        Leave(1);
        EXPECT_EQ(Caption("Lbl(371)"), c.caption) << c.type;
    }
}

// An empty centre span counts as 0, without a message:
// 0.4 + 2 * 4 + 0 + 2 * 0.2 + 0.4 = 9.200.
TEST_F(DimensionPagesTest, EmptyCentreSpanCountsAsZero) {
    Rooms(1, 3);
    SetText("T6", "4");
    SetText("T8", "");
    SetText("T12", "0.2");
    SetText("T11(2)", "0.4");
    EXPECT_DOUBLE_EQ(screens::TeiSi2(w->Screens(), 0), 9.2);
    ShowPage(2, 1);
    w->Screens().ST2_Click(1);
    EXPECT_EQ(Caption("Lbl(370)"), "法線平行方向 9.200m");
}

struct PlanMarkCase {
    const char* box;
    int nc;
    int nr;
    size_t segments;
};

TEST_F(DimensionPagesTest, FocusedBoxMarksThePlanSketchUntilLeft) {
    const PlanMarkCase cases[] = {
        {"T6", 1, 3, 14},     // rows 0 and 2
        {"T8", 1, 3, 7},      // row 1
        {"T7", 1, 1, 7},      // the single column, once
        {"T9", 8, 1, 42},     // columns 1 to 6
        {"T10", 2, 2, 96},    // 4 rooms x 4 haunch marks
        {"T11(2)", 3, 1, 36}, // 6 marks, upper and lower edge of each column
        {"T11(0)", 1, 4, 24}, // 4 marks on the left edge
        {"T11(1)", 2, 2, 12}, // 2 marks on the right edge
        {"T12", 1, 3, 12},    // the two partitions between the rows
    };
    ShowPage(2, 1);
    for (const PlanMarkCase& c : cases) {
        Rooms(c.nc, c.nr);
        w->Screens().ST2_Click(1);  // the centre-room frame for the counts
        Focus(c.box);
        EXPECT_EQ(Pic3().Marks().size(), c.segments) << c.box;
        // A repaint of the picture keeps the marks of the focused box.
        Pic3().repaint();
        screens::Pic3_Paint(w->Screens());
        EXPECT_EQ(Pic3().Marks().size(), c.segments) << c.box;
        Leave(1);
        EXPECT_TRUE(Pic3().Marks().empty()) << c.box;
    }
}

// With one room each way there is no partition: T12 neither marks nor, on
// leaving, refreshes the widths; the haunch box never refreshes them.
TEST_F(DimensionPagesTest, PartitionOfASingleRoomAndTheHaunchLeaveTheWidths) {
    ShowPage(2, 1);
    Rooms(1, 1);
    for (const char* box : {"T12", "T10"}) {
        Ctl<QLabel>("Lbl(370)").setText("x");
        Ctl<QLabel>("Lbl(371)").setText("y");
        Focus(box);
        Type("0.25");
        if (std::string(box) == "T12") {
            EXPECT_TRUE(Pic3().Marks().empty());
        }
        Leave(1);
        EXPECT_EQ(Text(box), "0.250") << box;
        EXPECT_EQ(Caption("Lbl(370)"), "x") << box;
        EXPECT_EQ(Caption("Lbl(371)"), "y") << box;
    }
}

// A change of either room count paints the new grid in place of the old.
TEST_F(DimensionPagesTest, RoomCountChangeRepaintsThePlanSketch) {
    Rooms(2, 1);
    EXPECT_EQ(Pic3().Picture().size(), 1u + 2u * 12u);
    Rooms(3, 2);
    EXPECT_EQ(Pic3().Picture().size(), 1u + 6u * 12u);
}

TEST_F(DimensionPagesTest, LeavingReformatsWithThreeDecimals) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "0.000"}, {"1.23456", "1.235"}, {"-0.2", "-0.200"}};
    ShowPage(2, 1);
    for (const auto& [typed, shown] : cases) {
        Focus("T10");
        Type(typed);
        Leave(1);
        EXPECT_EQ(Text("T10"), shown) << typed;
    }
}

TEST_F(DimensionPagesTest, CentreRoomFrameWithThreeRoomsInEitherDirection) {
    ShowPage(2, 1);
    Rooms(2, 2);
    w->Screens().ST2_Click(1);
    EXPECT_TRUE(Ctl("FFF(13)").isHidden());
    Rooms(3, 1);
    w->Screens().ST2_Click(1);
    EXPECT_FALSE(Ctl("FFF(13)").isHidden());
    Rooms(1, 3);
    w->Screens().ST2_Click(1);
    EXPECT_FALSE(Ctl("FFF(13)").isHidden());
}

// At rest every mark of the section sketch is black; the outline is white.
TEST_F(DimensionPagesTest, SectionSketchAtRest) {
    for (const char* array : {"Line100", "Line101", "Line102", "Line107", "Line108", "Line109",
                              "Line110", "Line112", "Line113", "Line114"}) {
        ASSERT_GT(Pic1().Count(array), 0) << array;
        ExpectColours(array, 0, Pic1().Count(array) - 1, 0);
    }
    EXPECT_EQ(Pic1().Count("Line0"), 25);
    ExpectColours("Line0", 0, 24, 15);
    EXPECT_EQ(Pic1().Count("Line111"), 0);
}

TEST_F(DimensionPagesTest, FootingTypeShowsFrameAndOutline) {
    ShowPage(2, 0);
    FootingType(1);
    EXPECT_FALSE(Ctl("FrameF").isHidden());
    ExpectColours("LineF", 0, 1, 0);
    ExpectColours("LineF", 2, 7, 15);
    FootingType(0);
    EXPECT_TRUE(Ctl("FrameF").isHidden());
    ExpectColours("LineF", 0, 1, 15);
    ExpectColours("LineF", 2, 7, 0);
    FootingType(2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Colour("LineF", i), (i >= 1 && i <= 4) ? 15 : 0) << i;
    FootingType(3);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Colour("LineF", i), (i == 0 || i >= 5) ? 15 : 0) << i;
}

// The friction mat under the slab and the footings of the type.
TEST_F(DimensionPagesTest, FrictionMatByFootingType) {
    ShowPage(2, 0);
    struct Case {
        int type;
        std::vector<int> marked;
    } cases[] = {{0, {0, 1, 2}}, {1, {2, 3, 4, 5, 6}}, {2, {1, 2, 5, 6}}, {3, {0, 2, 3, 4}}};
    for (const Case& c : cases) {
        FootingType(c.type);
        Focus("T73");
        for (int i = 0; i <= 6; ++i) {
            const bool marked = std::find(c.marked.begin(), c.marked.end(), i) != c.marked.end();
            EXPECT_EQ(Colour("Line114", i), marked ? 14 : 0) << c.type << " item " << i;
        }
        Leave(0);
        ExpectColours("Line114", 0, 6, 0);
    }
}

// Landward footing only: the bottom level runs on to the left wall face
// while T5 has the focus; afterwards that piece is hidden again and the
// right footing stays drawn.
TEST_F(DimensionPagesTest, BottomLevelWithoutALeftFooting) {
    ShowPage(2, 0);
    FootingType(3);
    Focus("T5");
    EXPECT_EQ(Colour("Line102", 0), 14);
    EXPECT_EQ(Colour("LineF", 4), 14);
    Leave(0);
    EXPECT_EQ(Colour("Line102", 0), 0);
    EXPECT_EQ(Colour("LineF", 4), 0);
    ExpectColours("LineF", 5, 7, 15);
    // With both footings LineF(4) is the bottom of the left footing.
    FootingType(1);
    Focus("T5");
    EXPECT_EQ(Colour("LineF", 4), 15);
    Leave(0);
    EXPECT_EQ(Colour("LineF", 4), 15);
    // A type with a left footing chosen while T5 marks the bottom level
    // without one: leaving keeps the new left footing drawn.
    FootingType(0);
    Focus("T5");
    FootingType(2);
    Leave(0);
    EXPECT_EQ(Colour("Line102", 0), 0);
    ExpectColours("LineF", 1, 4, 15);
}

TEST_F(DimensionPagesTest, FootingBoxesMarkTheFootingsOfTheType) {
    ShowPage(2, 0);
    FootingType(2);
    Focus("T14");
    ExpectColours("Line108", 0, 4, 14);
    ExpectColours("Line108", 5, 9, 0);
    Focus("T15");
    ExpectColours("Line108", 0, 9, 0);
    ExpectColours("Line109", 0, 4, 14);
    // The type changes while T15 has the focus (a project opened from the
    // menu): leaving rests the items T15 marked.
    FootingType(3);
    Focus("T16");
    ExpectColours("Line109", 0, 9, 0);
    ExpectColours("Line110", 0, 4, 0);
    ExpectColours("Line110", 5, 9, 14);
    Leave(0);
    ExpectColours("Line110", 0, 9, 0);
}

TEST_F(DimensionPagesTest, LayerBoxesColourTheirLayer) {
    ShowPage(2, 0);
    Focus("T70");
    ExpectColours("Line112", 20, 33, 10);
    Focus("T74");
    ExpectColours("Line112", 22, 33, 0);
    ExpectColours("Line112", 9, 10, 10);
    ExpectColours("Line112", 20, 21, 10);
    ExpectColours("Line112", 34, 43, 10);
    Leave(0);
    // The line between the ballast layers belongs to both boxes; the last
    // one left gives it back its rest colour.
    ExpectColours("Line112", 0, 43, 0);

    Focus("T71");
    ExpectColours("Line112", 0, 19, 13);
    EXPECT_EQ(Colour("Line0", 13), 13);
    EXPECT_EQ(Colour("Line0", 17), 13);
    Focus("T72");
    ExpectColours("Line112", 0, 19, 0);
    ExpectColours("Line113", 0, 11, 14);
    // Once marked, the top of the fill stays light grey.
    EXPECT_EQ(Colour("Line0", 13), 7);
    EXPECT_EQ(Colour("Line0", 17), 7);
    EXPECT_EQ(Colour("Line0", 12), 15);
    Leave(0);
    ExpectColours("Line113", 0, 11, 0);
}

TEST_F(DimensionPagesTest, LevelAndSlabBoxesMarkTheirLines) {
    ShowPage(2, 0);
    const std::pair<const char*, std::pair<const char*, int>> cases[] = {
        {"Txt(2)", {"Line100", 0}}, {"T4", {"Line101", 0}}, {"T13", {"Line107", 11}}};
    for (const auto& [box, lines] : cases) {
        Focus(box);
        ExpectColours(lines.first, 0, lines.second, 14);
        Leave(0);
        ExpectColours(lines.first, 0, lines.second, 0);
    }
}

// The footing haunch has no mark: nothing of the sketch changes.
TEST_F(DimensionPagesTest, FootingHaunchShowsNoMark) {
    ShowPage(2, 0);
    FootingType(1);
    auto colours = [this] {
        std::vector<int> all;
        for (const char* array : {"Line0", "Line100", "Line101", "Line102", "LineF", "Line107", "Line108",
                                  "Line109", "Line110", "Line112", "Line113", "Line114"})
            for (int i = 0; i < Pic1().Count(array); ++i) all.push_back(Colour(array, i));
        return all;
    };
    const std::vector<int> before = colours();
    Focus("T17");
    EXPECT_EQ(colours(), before);
    Type("1.23456");
    Leave(0);
    EXPECT_EQ(Text("T17"), "1.235");
    EXPECT_EQ(colours(), before);
}

TEST_F(DimensionPagesTest, ScreenValuesAreWhatTheBoxesShow) {
    Rooms(4, 2);
    FootingType(2);
    SetText("T6", "4.500");
    SetText("T11(1)", "0.450");
    SetText("T14", "abc");
    const screens::ScreenControlValues values(w->Screens());
    EXPECT_EQ(values.ControlText("T6"), "4.500");
    EXPECT_EQ(values.ControlText("T11(1)"), "0.450");
    EXPECT_EQ(values.ControlText("T14"), "abc");
    EXPECT_EQ(values.ControlText("cbo_T1"), "2");
    EXPECT_EQ(values.ControlText("cbo_T2"), "4");
    EXPECT_EQ(values.ControlListIndex("Cbo_F"), 2);
    EXPECT_EQ(values.ControlText("no such box"), "");
    EXPECT_EQ(values.ControlListIndex("T6"), -1);
}

}  // namespace
