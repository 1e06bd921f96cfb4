// The fatigue tab: its controls, the store and show of the fatigue input
// of both directions, the leave rules of its boxes, the grids with their
// in-place editing, and the showing of the group by the input menu.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <string>

#include "core/design_data.h"
#include "core/rounding.h"
#include "support/screen_window.h"
#include "support/typing.h"
#include "ui/screens/controls.h"
#include "ui/screens/fatigue_grid.h"
#include "ui/screens/fatigue_screens.h"

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;
using screens::ElementName;

// Direction 0 is the standard direction and direction 1 the head direction, and each has its own
// grid. Rank 1 and the single values sit in the HiT and reaction boxes, while grid column c holds
// rank c.
class FatigueScreensTest : public testsupport::ScreenWindowTest {
protected:
    screens::FlexGrid& Grid(int i) { return screens::FatGrid(w->Screens(), i); }
    // The editor laid over grid i, hidden while no cell is being edited.
    QLineEdit& Box(int i) { return Ctl<QLineEdit>(ElementName("txtEdit", i)); }
    // GetFatInput reads a direction's screens into the data, and SetFatInput writes the data back
    // to the screens.
    void Store() {
        screens::GetFatInput(w->Screens(), 0);
        screens::GetFatInput(w->Screens(), 1);
    }
    void Show() {
        screens::SetFatInput(w->Screens(), 0);
        screens::SetFatInput(w->Screens(), 1);
    }
    core::FatInputRec& Fat(int i) { return core::D().Inp.FatInput[i]; }
};

// A fixture with both directions and every field: ranks 2 to 4 used (4
// without points), the others deleted; values already on their units.
core::FatInputRec Fixture(int dir, double loadUnit) {
    // Values as the store writes them: rounded to their units.
    const auto L = [loadUnit](double x) { return core::RoundValue(x, loadUnit); };
    // Lengths, levels, cycles and widths round to 0.001; loads round to the load unit.
    const auto M = [](double x) { return core::RoundValue(x, 0.001); };
    // E.g. with unit 0.01, Surch is 10 + 3 × 0.01 = 10.03, a value that rounding to one fewer
    // decimal would change.
    const double l = loadUnit;  // a load value that uses every decimal
    core::FatInputRec f{};
    f.TideLevel = M(1.234 + dir);
    f.HD[1] = M(5.678);
    f.Cycles[1] = M(12.5 + dir);
    f.Surch = L(10 + 3 * l);
    // Only the standard direction has foot surcharges.
    for (int k = 1; k <= 4; ++k) f.FootSurch[k] = dir == 0 ? L(k + l) : 0;
    f.React1 = L(200 + l);
    f.React2 = L(150);
    f.ReactSide = 1;
    f.ReactWidth = M(20.5);
    // All fifteen ranks start with both sides 1 and ten positions of -999, meaning no point. Ranks
    // above 4 stop there, as deleted ranks.
    for (int r = 1; r <= 15; ++r) {
        f.CrestSide[r] = f.TroughSide[r] = 1;
        for (int k = 1; k <= 10; ++k) f.WavePos[r][k] = -999;
        if (r > 4) continue;  // deleted ranks
        // Rank 1 keeps the cycles and HD set above.
        if (r > 1) {
            // E.g. rank 3 gets 300.125 cycles and an HD of 5.25.
            f.Cycles[r] = M(100.0 * r + 0.125);
            f.HD[r] = M(6.0 - r * 0.25);
        }
        f.CrestUplift[r] = L(30 + r + l);
        f.CrestReact1[r] = L(300 + r);
        f.CrestReact2[r] = r == 3 ? L(300 + r) : L(100 - l);  // equal in rank 3: side 2
        f.CrestSide[r] = r == 2 ? 1 : 2;
        f.CrestWidth[r] = M(18.25 - r * 0.001);
        f.TroughUplift[r] = L(-(5 + l));
        f.TroughReact1[r] = L(250);
        f.TroughReact2[r] = L(-20.5);
        f.TroughSide[r] = r == 4 ? 1 : 2;
        f.TroughWidth[r] = M(12.125);
        const int points = r == 4 ? 0 : 2 + r;  // rank 4 has no points
        for (int k = 1; k <= points; ++k) {
            // Point 1 sits at 8.875 and point 2 at 7.75.
            f.WavePos[r][k] = M(10.0 - k * 1.125);
            f.WaveForce[r][k] = L(50 + k * l);
        }
    }
    return f;
}

TEST_F(FatigueScreensTest, EveryControlOfTheTabIsBuilt) {
    auto has = [this](const std::string& name) { return w->Screens().Controls().Has(name); };
    // HiT(0) to HiT(60) all exist except 35 to 40.
    for (int i = 0; i <= 60; ++i) EXPECT_EQ(has(ElementName("HiT", i)), i < 35 || i > 40) << i;
    for (const char* name : {"T反外", "T反内", "T反幅"}) {
        for (int i = 24; i <= 29; ++i) EXPECT_TRUE(has(ElementName(name, i))) << name << i;
    }
    for (const char* name : {"OHirou(1)", "OHirou(2)", "cmd検討点", "Lbl(71)", "Lbl(72)", "Lbl(299)",
                             "Lbl(300)", "FLG_V(0)", "FLG_V(1)", "txtEdit(0)", "txtEdit(1)"})
        EXPECT_TRUE(has(name)) << name;
    EXPECT_EQ(FromQ(Ctl<QRadioButton>("OHirou(1)").text()), "使用時の設計荷重を使用する");
    EXPECT_EQ(FromQ(Ctl<QRadioButton>("OHirou(2)").text()), "疲労限界タブ(現タブ)の入力値から求める");
    EXPECT_EQ(FromQ(Ctl<QPushButton>("cmd検討点").text()), "詳細");
    EXPECT_EQ(FromQ(Ctl<QLineEdit>("HiT(0)").toolTip()), "出現回数n(単位：1000回)を入力してください");
    EXPECT_EQ(FromQ(Ctl<QLabel>("Lbl(299)").text()),
              "入力方法 ※1)HDは左から降順に詰める ※2）波力の削除は波力位置に『-999』 列の削除は反力幅に『0』を入力 "
              "※3) 削除は計算/保存時に反映されます");
    // The editor starts hidden and blue, holding -999.999.
    EXPECT_TRUE(Box(0).isHidden());
    EXPECT_EQ(FromQ(Box(0).text()), "-999.999");
    EXPECT_EQ(Box(0).palette().color(QPalette::Text), QColor(0, 0, 255));
}

// Titles, colours, merging and widths as the window loads them.
TEST_F(FatigueScreensTest, GridLayout) {
    // Rows 0 to 19 alternate the position and force of points ① to ⑩. Columns 0 and 1 hold titles
    // and columns 2 to 16 the ranks.
    screens::FlexGrid& g = Grid(1);
    EXPECT_EQ(g.Rows(), 30);
    EXPECT_EQ(g.Cols(), 17);
    for (int row = 0; row < 30; ++row) {
        // Rows 24 and 25, the cycles and HD rows, belong to neither the crest nor the trough.
        const std::string mark = row <= 23 ? "山" : row >= 26 ? "谷" : "";
        EXPECT_EQ(g.TextMatrix(row, 0), mark) << row;
    }
    EXPECT_EQ(g.TextMatrix(0, 1), "①波力位置(m)");
    EXPECT_EQ(g.TextMatrix(19, 1), "⑩波力作用力(kN/m2)");
    EXPECT_EQ(g.TextMatrix(21, 1), "反力堤頭側(kN/m2)");
    EXPECT_EQ(g.TextMatrix(28, 1), "反力堤幹側(kN/m2)");
    EXPECT_EQ(g.TextMatrix(24, 1), "n(単位：1000回)");
    EXPECT_EQ(g.TextMatrix(25, 1), "HD(m)");
    EXPECT_EQ(g.TextMatrix(29, 1), "反力幅(m)");
    // At 15 twips per pixel, 350 twips give 23 pixels, 1800 give 120 and 850 give 56.
    EXPECT_EQ(g.ColWidth(0), 23);   // 350 twips
    EXPECT_GE(g.ColWidth(1), 120);  // 1800 twips, or the widest title
    // 850 twips, or as wide as the widest value of the rows needs (the
    // screen-fit test checks that); every rank column alike.
    EXPECT_GE(g.ColWidth(2), 56);
    for (int c = 3; c <= 16; ++c) EXPECT_EQ(g.ColWidth(c), g.ColWidth(2)) << c;
    // Only the rank columns can be current.
    g.SetCol(1);
    EXPECT_GE(g.Col(), 2);
}

TEST_F(FatigueScreensTest, LeaveRulesOfTheValueBoxes) {
    struct Case {
        int index;
        const char* typed;
        const char* shown;
    } cases[] = {
        {1, "-999", ""},       {1, " ", ""},          {1, "　", ""},         {1, "", ""},
        {41, "-990.001", ""},  {1, "-990", "-990.000"}, {1, "abc", "0.000"}, {1, "  ", "0.000"},
        {50, "12.3456", "12.346"}, {11, "", ""},      {11, "5", "5.000"},    {0, "", ""},
        {60, "abc", "0.000"},  {27, "", "0.000"},     {32, "", "0.000"},     {21, "x", "0.000"},
    };
    // HiTLeaveText gives the text a box keeps when left. Boxes 1 and 41 clear -999, blanks and
    // anything below -990 but keep -990, and two blanks read as 0.000 while one blank clears.
    // Boxes 11 and 0 may stay empty, while 27, 32, 21 and 60 turn empty text or letters into
    // 0.000.
    for (const Case& c : cases) EXPECT_EQ(screens::HiTLeaveText(c.index, c.typed), c.shown) << c.index << c.typed;
    // As a person leaves the boxes.
    ShowPage(6, 0);
    Focus("HiT(1)");
    Type("-999");
    Focus("HiT(2)");
    Type("-990");
    Focus("HiT(27)");
    EXPECT_EQ(Text("HiT(1)"), "");
    EXPECT_EQ(Text("HiT(2)"), "-990.000");
    SetText("HiT(27)", "");
    Focus("HiT(11)");
    EXPECT_EQ(Text("HiT(27)"), "0.000");
    Focus("HiT(12)");
    EXPECT_EQ(Text("HiT(11)"), "");
}

// Store, show, store again: the data come back unchanged, with either load
// unit.
TEST_F(FatigueScreensTest, StoreShowStoreKeepsBothDirections) {
    // Both load units are run, so loads with two and with three decimals must survive.
    for (double unit : {0.001, 0.01}) {
        core::D().Pres.LoadRoundUnit = unit;
        const core::FatInputRec std0 = Fixture(0, unit);
        core::FatInputRec head = Fixture(1, unit);
        // The store also writes the standard surcharge into the head direction, so the expected
        // head record carries it.
        head.Surch = std0.Surch;
        head.FootSurch = {0, 9, 8, 7, 6};  // kept: the head page has no boxes for them
        Fat(0) = std0;
        Fat(1) = head;
        Show();
        // The data are cleared so what comes back is read from the screens alone. The head foot
        // surcharges are put back because no box holds them.
        Fat(0) = core::FatInputRec{};
        Fat(1) = core::FatInputRec{};
        Fat(1).FootSurch = head.FootSurch;
        Store();
        EXPECT_TRUE(Fat(0) == std0) << unit;
        EXPECT_TRUE(Fat(1) == head) << unit;
        // A second round trip must change nothing.
        const core::FatInputRec once0 = Fat(0);
        Show();
        Store();
        EXPECT_TRUE(Fat(0) == once0) << unit;
    }
    // Spot checks of the show.
    EXPECT_EQ(Text("HiT(30)"), "1.234");
    EXPECT_EQ(Text("HiT(33)"), "2.234");
    EXPECT_EQ(Text("T反外(24)"), "150.000");  // side 1: the first side is the smaller
    EXPECT_EQ(Text("T反内(24)"), "200.010");
    // Grid column 3 is rank 3, which has 100 × 3 + 0.125 cycles in row 24.
    EXPECT_EQ(Grid(0).TextMatrix(24, 3), "300.125");
    EXPECT_EQ(Grid(0).TextMatrix(0, 3), "8.875");
    EXPECT_EQ(Grid(0).TextMatrix(0, 4), "");  // rank 4 has no points
    EXPECT_EQ(Grid(0).TextMatrix(0, 5), "");  // rank 5 deleted: empty column
    EXPECT_EQ(Grid(0).TextMatrix(10, 3), "");  // no point 6 in rank 3
    EXPECT_EQ(Grid(0).TextMatrix(11, 3), "");
}

// A pair is stored with the larger value as React1. Side 1 means the first box (or row 21) held
// the smaller value, and side 2 covers the other case, equal values included: 40 and 40 give side
// 2.
TEST_F(FatigueScreensTest, ReactionPairsKeepTheirSides) {
    SetText("T反外(25)", "30");
    SetText("T反内(25)", "50");
    SetText("T反外(26)", "40");
    SetText("T反内(26)", "40");
    screens::FlexGrid& g = Grid(0);
    // A width for rank 2 in row 23, so the column is not deleted.
    g.SetTextMatrix(23, 2, "5");
    g.SetTextMatrix(21, 2, "30");
    g.SetTextMatrix(22, 2, "50");
    screens::GetFatInput(w->Screens(), 0);
    EXPECT_DOUBLE_EQ(Fat(0).CrestReact1[1], 50);
    EXPECT_DOUBLE_EQ(Fat(0).CrestReact2[1], 30);
    EXPECT_EQ(Fat(0).CrestSide[1], 1);
    EXPECT_EQ(Fat(0).TroughSide[1], 2);
    EXPECT_DOUBLE_EQ(Fat(0).CrestReact1[2], 50);
    EXPECT_EQ(Fat(0).CrestSide[2], 1);
    // The screens are cleared before the show, which rebuilds them from the data with the smaller
    // value back in the first box.
    SetText("T反外(25)", "");
    SetText("T反内(25)", "");
    g.SetTextMatrix(21, 2, "");
    screens::SetFatInput(w->Screens(), 0);
    EXPECT_EQ(Text("T反外(25)"), "30.000");
    EXPECT_EQ(Text("T反内(25)"), "50.000");
    EXPECT_EQ(g.TextMatrix(21, 2), "30.000");
    EXPECT_EQ(g.TextMatrix(22, 2), "50.000");
}

// A rank whose width rounds to 0 is deleted on store: its values become zero, its positions -999
// and its sides 1. A width alone keeps the rank.
TEST_F(FatigueScreensTest, AColumnWithoutWidthIsDeleted) {
    core::D().Pres.LoadRoundUnit = 0.01;
    screens::FlexGrid& g = Grid(1);
    // Rank 2: width 0 with values; rank 3: a width that rounds to 0;
    // rank 4: a width and nothing else.
    for (int c : {2, 3}) {
        for (int row = 0; row < 30; ++row) g.SetTextMatrix(row, c, "7");
    }
    g.SetTextMatrix(23, 2, "0");
    // 0.0004 rounds to 0.000.
    g.SetTextMatrix(23, 3, "0.0004");
    g.SetTextMatrix(23, 4, "2");
    // An earlier value that the store must overwrite.
    Fat(1).CrestWidth[2] = 9;  // an earlier store
    screens::GetFatInput(w->Screens(), 1);
    for (int r : {2, 3}) {
        EXPECT_EQ(Fat(1).CrestWidth[r], 0) << r;
        EXPECT_EQ(Fat(1).Cycles[r], 0) << r;
        EXPECT_EQ(Fat(1).TroughReact1[r], 0) << r;
        EXPECT_EQ(Fat(1).TroughReact2[r], 0) << r;
        EXPECT_EQ(Fat(1).WavePos[r][5], -999) << r;
        EXPECT_EQ(Fat(1).CrestSide[r], 1) << r;
        EXPECT_EQ(Fat(1).TroughSide[r], 1) << r;
    }
    EXPECT_DOUBLE_EQ(Fat(1).CrestWidth[4], 2);
    EXPECT_DOUBLE_EQ(Fat(1).Cycles[4], 0);
    EXPECT_DOUBLE_EQ(Fat(1).CrestUplift[4], 0);
    for (int k = 1; k <= 10; ++k) EXPECT_DOUBLE_EQ(Fat(1).WavePos[4][k], -999) << k;
    screens::SetFatInput(w->Screens(), 1);
    for (int row = 0; row < 30; ++row) {
        EXPECT_EQ(g.TextMatrix(row, 2), "") << row;
        EXPECT_EQ(g.TextMatrix(row, 3), "") << row;
    }
    // A kept rank shows zero cycles but no positions.
    EXPECT_EQ(g.TextMatrix(24, 4), "0.000");
    EXPECT_EQ(g.TextMatrix(0, 4), "");
}

// With unit 0.01, rule 2 rounds a force of 12.345 up to 12.35 and rule 1 down to 12.34. Positions
// round to 0.001 and stay 12.345.
TEST_F(FatigueScreensTest, RoundingByUnitAndRuleAndTheUnstoredColumn) {
    core::D().Pres.LoadRoundUnit = 0.01;
    screens::FlexGrid& g = Grid(0);
    g.SetTextMatrix(23, 2, "1");
    g.SetTextMatrix(0, 2, "12.345");
    g.SetTextMatrix(1, 2, "12.345");
    // Column 16 is filled to show that it is neither stored nor cleared by the show.
    for (int row = 0; row < 30; ++row) g.SetTextMatrix(row, 16, "99");
    SetText("HiT(11)", "12.345");
    // Position -999 in box 1 of rank 1, with a force in box 11 that is still stored.
    SetText("HiT(1)", "-999");
    struct Case {
        int rule;
        double force;
    } cases[] = {{2, 12.35}, {1, 12.34}};
    for (const Case& c : cases) {
        core::D().Opt.RoundingSw = static_cast<std::int16_t>(c.rule);
        screens::GetFatInput(w->Screens(), 0);
        EXPECT_DOUBLE_EQ(Fat(0).WavePos[2][1], 12.345) << c.rule;
        EXPECT_DOUBLE_EQ(Fat(0).WaveForce[2][1], c.force) << c.rule;
        // A cleared point keeps its force.
        EXPECT_DOUBLE_EQ(Fat(0).WavePos[1][1], -999) << c.rule;
        EXPECT_DOUBLE_EQ(Fat(0).WaveForce[1][1], c.force) << c.rule;
    }
    screens::SetFatInput(w->Screens(), 0);
    // On show, a point without a position leaves both its boxes empty.
    EXPECT_EQ(Text("HiT(1)"), "");
    EXPECT_EQ(Text("HiT(11)"), "");
    for (int row = 0; row < 30; ++row) EXPECT_EQ(g.TextMatrix(row, 16), "99") << row;
    // Column 16 never reaches the data.
    screens::GetFatInput(w->Screens(), 0);
    const core::FatInputRec withColumn = Fat(0);
    for (int row = 0; row < 30; ++row) g.SetTextMatrix(row, 16, "55");
    screens::GetFatInput(w->Screens(), 0);
    EXPECT_TRUE(Fat(0) == withColumn);
}

// One rule both ways: below -990 is no point, -990 itself is one.
TEST_F(FatigueScreensTest, APositionOfMinus990IsAPoint) {
    // -990 is a position, so the point and its force are kept and shown.
    SetText("HiT(3)", "-990");
    SetText("HiT(13)", "4");
    screens::GetFatInput(w->Screens(), 0);
    EXPECT_DOUBLE_EQ(Fat(0).WavePos[1][3], -990);
    screens::SetFatInput(w->Screens(), 0);
    EXPECT_EQ(Text("HiT(3)"), "-990.000");
    EXPECT_EQ(Text("HiT(13)"), "4.000");
}

// The room surcharge HiT(27) goes to both directions, while the foot surcharge HiT(21) goes to
// direction 0 only, so direction 1 keeps 1 to 4.
TEST_F(FatigueScreensTest, TheHeadDirectionTakesTheRoomSurchargeOfTheStandardOne) {
    core::D().Pres.LoadRoundUnit = 0.01;
    Fat(1).FootSurch = {0, 1, 2, 3, 4};
    SetText("HiT(27)", "12.5");
    SetText("HiT(21)", "3");
    Store();
    EXPECT_DOUBLE_EQ(Fat(0).Surch, 12.5);
    EXPECT_DOUBLE_EQ(Fat(1).Surch, 12.5);
    EXPECT_DOUBLE_EQ(Fat(0).FootSurch[1], 3);
    EXPECT_DOUBLE_EQ(Fat(1).FootSurch[1], 1);
    EXPECT_DOUBLE_EQ(Fat(1).FootSurch[4], 4);
}

// ---- Editing a grid cell ----------------------------------------------------

class FatigueGridEditTest : public FatigueScreensTest {
protected:
    // Uses rounding rule 2, shows page 1 of the fatigue group and puts the focus on grid 0's view,
    // so keys reach the grid.
    void SetUp() override {
        FatigueScreensTest::SetUp();
        core::D().Opt.RoundingSw = 2;
        ShowPage(6, 1);
        grid = &Grid(0);
        view = grid->View();
        view->setFocus();
        QApplication::processEvents();
    }
    void Current(int row, int col) {
        grid->SetRow(row);
        grid->SetCol(col);
    }
    void KeyOnGrid(int key, const QString& text = QString()) {
        QTest::keyClick(view, static_cast<Qt::Key>(key), Qt::NoModifier);
        (void)text;
        QApplication::processEvents();
    }
    // A character typed on the grid opens the editor holding it, with the cursor after it.
    void CharOnGrid(char c) {
        QTest::keyClick(view, c);
        QApplication::processEvents();
    }
    void TypeInBox(const std::string& text) {
        testsupport::TypeText(&Box(0), text);
        QApplication::processEvents();
    }
    void KeyInBox(Qt::Key key) {
        QTest::keyClick(&Box(0), key);
        QApplication::processEvents();
    }
    std::string Cell(int row, int col) { return grid->TextMatrix(row, col); }
    screens::FlexGrid* grid = nullptr;
    QTableView* view = nullptr;
};

// Enter in the editor commits 5 as 5.000, hides the editor and moves one column to the right.
TEST_F(FatigueGridEditTest, ATypedValueIsCommittedAndEnterMovesRight) {
    Current(0, 2);
    CharOnGrid('5');
    ASSERT_FALSE(Box(0).isHidden());
    EXPECT_EQ(FromQ(Box(0).text()), "5");
    EXPECT_EQ(Box(0).cursorPosition(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &Box(0));
    KeyInBox(Qt::Key_Return);
    EXPECT_EQ(Cell(0, 2), "5.000");
    EXPECT_TRUE(Box(0).isHidden());
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->Col(), 3);
}

// Enter on the last cell (29, 16) wraps to (0, 2) and scrolls back to the origin.
TEST_F(FatigueGridEditTest, EnterInTheLastCellGoesBackToTheTopLeft) {
    Current(29, 16);
    view->scrollTo(view->currentIndex());
    KeyOnGrid(Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    // Enter at the end of a row goes to the next row.
    Current(4, 16);
    KeyOnGrid(Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(grid->Col(), 2);
}

// Enter without an edit rewrites the cell's text in its row's format.
TEST_F(FatigueGridEditTest, EnterOnTheGridReformatsTheCell) {
    grid->SetTextMatrix(3, 4, "7");
    Current(3, 4);
    KeyOnGrid(Qt::Key_Return);
    EXPECT_EQ(Cell(3, 4), "7.000");
    EXPECT_EQ(grid->Col(), 5);
}

TEST_F(FatigueGridEditTest, EscAndBlankLeaveTheCell) {
    grid->SetTextMatrix(2, 2, "1.500");
    Current(2, 2);
    // A double click opens the cell's text with the cursor at its end, position 5 for "1.500". Esc
    // then drops the typed 9 and gives the focus back to the grid.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       view->visualRect(view->currentIndex()).center());
    QApplication::processEvents();
    ASSERT_FALSE(Box(0).isHidden());
    EXPECT_EQ(FromQ(Box(0).text()), "1.500");
    EXPECT_EQ(Box(0).cursorPosition(), 5);
    TypeInBox("9");
    KeyInBox(Qt::Key_Escape);
    EXPECT_TRUE(Box(0).isHidden());
    EXPECT_EQ(Cell(2, 2), "1.500");
    EXPECT_EQ(QApplication::focusWidget(), view);
    // Backspace on the grid opens the cell's text; emptied, Enter moves on.
    KeyOnGrid(Qt::Key_Backspace);
    EXPECT_EQ(FromQ(Box(0).text()), "1.500");
    // An emptied editor commits nothing, so the cell keeps 1.500 while Enter still moves on.
    Box(0).clear();
    KeyInBox(Qt::Key_Return);
    EXPECT_EQ(Cell(2, 2), "1.500");
    EXPECT_EQ(grid->Col(), 3);
}

// Rows 1 and 20 follow the load decimals chosen by OKetaK, so 12.345 with two decimals becomes
// 12.350 under rule 2. Rows 0, 2, 23 and 24 keep three decimals either way, and letters read as
// 0.000.
TEST_F(FatigueGridEditTest, CommittedTextsAreRoundedByTheirRow) {
    struct Case {
        int row;
        const char* typed;
        bool twoLoadDecimals;
        const char* cell;
    } cases[] = {
        {0, "abc", false, "0.000"},     {0, "12.3456", false, "12.346"}, {2, "12.345", true, "12.345"},
        {1, "12.345", true, "12.350"},  {20, "12.345", true, "12.350"},  {23, "12.345", true, "12.345"},
        {24, "12.3456", true, "12.346"}, {1, "12.3456", false, "12.346"}, {27, "-3.25", false, "-3.250"},
    };
    for (const Case& c : cases) {
        // OKetaK(2) selects two load decimals and OKetaK(3) three.
        Ctl<QRadioButton>(c.twoLoadDecimals ? "OKetaK(2)" : "OKetaK(3)").setChecked(true);
        Current(c.row, 6);
        // The first character opens the editor, and the rest is typed into it.
        CharOnGrid(c.typed[0]);
        TypeInBox(c.typed + 1);
        KeyInBox(Qt::Key_Return);
        EXPECT_EQ(Cell(c.row, 6), c.cell) << c.row << " " << c.typed;
    }
    // Halves to even under the other rounding rule.
    core::D().Opt.RoundingSw = 1;
    Ctl<QRadioButton>("OKetaK(2)").setChecked(true);
    Current(1, 7);
    CharOnGrid('1');
    TypeInBox("2.345");
    KeyInBox(Qt::Key_Return);
    EXPECT_EQ(Cell(1, 7), "12.340");
}

// The characters %, &, ' and ( start an edit with themselves.
TEST_F(FatigueGridEditTest, AnOpeningParenthesisStartsAnEdit) {
    // Each of these characters appears in the editor as typed and commits as 0.000.
    for (char c : {'(', '%', '&', '\''}) {
        Current(5, 8);
        CharOnGrid(c);
        ASSERT_FALSE(Box(0).isHidden());
        EXPECT_EQ(FromQ(Box(0).text()), std::string(1, c)) << c;
        KeyInBox(Qt::Key_Return);
        EXPECT_EQ(Cell(5, 8), "0.000") << c;
    }
}

// Up and Down commit and then move, stopping at rows 0 and 29 while the column stays.
TEST_F(FatigueGridEditTest, UpAndDownCommitAndStopAtTheEdges) {
    Current(0, 3);
    CharOnGrid('4');
    KeyInBox(Qt::Key_Up);
    EXPECT_EQ(Cell(0, 3), "4.000");
    EXPECT_EQ(grid->Row(), 0);
    CharOnGrid('2');
    KeyInBox(Qt::Key_Down);
    EXPECT_EQ(Cell(0, 3), "2.000");
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 3);
    Current(29, 3);
    CharOnGrid('1');
    KeyInBox(Qt::Key_Down);
    EXPECT_EQ(Cell(29, 3), "1.000");
    EXPECT_EQ(grid->Row(), 29);
}

// Column 16 opens no editor and stays empty.
TEST_F(FatigueGridEditTest, ColumnSixteenIsReadOnly) {
    Current(3, 16);
    CharOnGrid('5');
    EXPECT_TRUE(Box(0).isHidden());
    EXPECT_EQ(Cell(3, 16), "");
}

// An edit left open while the focus is elsewhere lands in its own cell,
// also when another cell became current meanwhile or the menu stores the
// screens.
TEST_F(FatigueGridEditTest, AnOpenEditLandsInItsOwnCell) {
    // A width for rank 4, so the column survives the store.
    grid->SetTextMatrix(23, 4, "1");
    Current(2, 4);
    CharOnGrid('7');
    ASSERT_FALSE(Box(0).isHidden());
    // Storing while the editor is open commits it first; row 2 of column 4 is position 2 of rank
    // 4.
    screens::GetFatInput(w->Screens(), 0);
    EXPECT_TRUE(Box(0).isHidden());
    EXPECT_EQ(Cell(2, 4), "7.000");
    EXPECT_DOUBLE_EQ(Fat(0).WavePos[4][2], 7);

    // Coming back by a click on another cell.
    Current(6, 2);
    CharOnGrid('8');
    // Clicking another cell commits the edit to the cell where it began and leaves the clicked
    // cell empty.
    const QModelIndex other = view->model()->index(9, 5);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(other).center());
    QApplication::processEvents();
    EXPECT_EQ(Cell(6, 2), "8.000");
    EXPECT_EQ(Cell(9, 5), "");

    // The title rewrite of the input menu.
    Current(8, 3);
    CharOnGrid('9');
    w->Screens().mnuInput_Click(6);
    EXPECT_EQ(Cell(8, 3), "9.000");
}

// ---- Notes ------------------------------------------------------------------

// The fatigue group takes the status bar's place: a text read as a number
// it does not spell leaves its note under the cell or the box instead,
// quoting what was typed.
TEST_F(FatigueGridEditTest, ATextReadAsAnotherNumberLeavesANoteUnderItsCell) {
    w->Screens().mnuInput_Click(6);
    w->Group(6)->setCurrentIndex(1);
    QApplication::processEvents();
    // The fatigue group hides the status bar, so notes cannot go there.
    ASSERT_TRUE(w->statusBar()->isHidden());
    view->setFocus();
    QApplication::processEvents();
    // "1,5" reads as 1 and "ｰ3" as 0, each with a note. Inner blanks and full-width digits are
    // read without a note.
    const struct {
        const char* typed;
        const char* cell;
        const char* note;
    } cases[] = {
        {"abc", "0.000", "「abc」を0.000として読み取りました。"},
        {"1,5", "1.000", "「1,5」を1.000として読み取りました。"},
        {"ｰ3", "0.000", "「ｰ3」を0.000として読み取りました。"},
        {"1 2", "12.000", ""},  // the main window skips blanks inside
        {"－２", "-2.000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The tooltip is hidden before each case so a note left by the previous case is not read.
        QToolTip::hideText();
        Current(0, 6);
        KeyOnGrid(Qt::Key_Backspace);  // opens the cell's text
        Box(0).clear();
        TypeInBox(c.typed);
        KeyInBox(Qt::Key_Return);
        EXPECT_EQ(Cell(0, 6), c.cell);
        EXPECT_EQ(FromQ(QToolTip::text()), c.note);
    }
}

TEST_F(FatigueScreensTest, ABoxOfTheGroupLeavesItsNoteUnderItself) {
    w->Screens().mnuInput_Click(6);
    QApplication::processEvents();
    Focus("HiT(27)");
    Type("12abc");
    QToolTip::hideText();
    Focus("HiT(21)");
    EXPECT_EQ(Text("HiT(27)"), "12.000");
    EXPECT_EQ(FromQ(QToolTip::text()), "「12abc」を12.000として読み取りました。");
    // The note goes to the tooltip, and the status bar carries no message.
    EXPECT_EQ(FromQ(w->statusBar()->currentMessage()), "");
    // A reaction box, under the number-box rule.
    Focus("T反外(25)");
    Type("1,5");
    QToolTip::hideText();
    Focus("T反内(25)");
    EXPECT_EQ(Text("T反外(25)"), "1.000");
    EXPECT_EQ(FromQ(QToolTip::text()), "「1,5」を1.000として読み取りました。");
}

// ---- The input menu ---------------------------------------------------------

TEST_F(FatigueScreensTest, TheInputMenuShowsTheGroupOverTheStatusBar) {
    // The names typed here head the reaction rows of grid 0 and appear in Lbl(72).
    SetText("txtSName(4)", "港外側");
    SetText("txtSName(5)", "港内側");
    w->Screens().mnuInput_Click(5);
    QApplication::processEvents();
    // The factor group's height, which the fatigue group must exceed because it takes the status
    // bar's room.
    const int factorHeight = w->Group(4)->height();
    w->Screens().mnuInput_Click(6);
    QApplication::processEvents();
    EXPECT_TRUE(w->statusBar()->isHidden());
    EXPECT_TRUE(w->Group(6)->isVisible());
    EXPECT_GT(w->Group(6)->height(), factorHeight);
    EXPECT_EQ(w->Group(6)->currentIndex(), 0);
    screens::FlexGrid& g = Grid(0);
    EXPECT_EQ(g.TextMatrix(21, 1), "反力港外側(kN/m2)");
    EXPECT_EQ(g.TextMatrix(22, 1), "反力港内側(kN/m2)");
    EXPECT_EQ(FromQ(Ctl<QLabel>("Lbl(72)").text()), "港外側");

    SetText("txtSName(4)", "海側");
    SetText("txtSName(5)", "陸側");
    // A standard breakwater caisson: the typed names head both the crest and the trough reaction
    // rows.
    Ctl<QRadioButton>("O係防(2)").setChecked(true);
    Ctl<QRadioButton>("O函(0)").setChecked(true);
    w->Screens().mnuInput_Click(6);
    for (int row : {21, 27}) EXPECT_EQ(g.TextMatrix(row, 1), "反力海側(kN/m2)") << row;
    for (int row : {22, 28}) EXPECT_EQ(g.TextMatrix(row, 1), "反力陸側(kN/m2)") << row;
    EXPECT_EQ(FromQ(Ctl<QLabel>("Lbl(71)").text()), "陸側");
    // The head grid keeps its head-side title.
    EXPECT_EQ(Grid(1).TextMatrix(21, 1), "反力堤頭側(kN/m2)");
    // Pages 2 and 3 are offered only for a head caisson.
    EXPECT_TRUE(w->Screens().IsPageOffered(6, 1));
    EXPECT_FALSE(w->Screens().IsPageOffered(6, 2));
    EXPECT_FALSE(w->Screens().IsPageOffered(6, 3));
    Ctl<QRadioButton>("O函(1)").setChecked(true);
    w->Screens().mnuInput_Click(6);
    EXPECT_TRUE(w->Screens().IsPageOffered(6, 2));
    EXPECT_TRUE(w->Screens().IsPageOffered(6, 3));
    // Choosing another group brings the status bar back.
    w->Screens().mnuInput_Click(1);
    EXPECT_FALSE(w->statusBar()->isHidden());
}

}  // namespace
