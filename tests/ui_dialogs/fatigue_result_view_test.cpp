// Form4: which labels show which verdict.
#include <QLabel>

#include "dialog_fixture.h"
#include "ui/dialogs/fatigue_result_view.h"

namespace {

using namespace dialogtest;
using core::VarNum;

class Form4Test : public DialogTest {
protected:
    Form4Test() {
        core::DesignData& d = core::D();
        d.Opt.DesignMethodSw = 1;
        d.Opt.FacilitySw = 2;
        d.Inp.RoomCnt[2] = 3;
        d.Inp.RoomCnt[1] = 2;
        // Every row of both directions holds a verdict of its own: row r of
        // direction t is OK (0) or OUT (1) by (r + t) % 2 under the maximum
        // wave, the other one over the single wave heights.
        for (int r = 0; r <= 11; ++r) {
            for (int t = 0; t <= 1; ++t) {
                d.Res.FatJudgeMain[r][t] = VarNum((r + t) % 2);
                d.Res.FatJudgeSub[r][t] = VarNum((r + t + 1) % 2);
            }
        }
        // Direction 0 gets both footings (sea 2.0, land 1.5), so its labels 0 and 9 carry
        // verdicts. Direction 1 gets 1.0 and 1.0, so the head block's footing labels also show
        // once that block is enabled.
        SetFootings(0, 2.0, 1.5);
        SetFootings(1, 1.0, 1.0);
    }
    static void SetFootings(int dir, double sea, double land) {
        core::D().Inp.Footing[dir].Width[0] = sea;
        core::D().Inp.Footing[dir].Width[1] = land;
    }
    // Looks up the label named by ArrayName(name, i). A missing label records a failure with its
    // name and index, then yields an empty string so the comparison that follows fails instead of
    // dereferencing null.
    static std::string Label(const QWidget& w, const char* name, int i) {
        QLabel* l = w.findChild<QLabel*>(ui::ArrayName(name, i));
        EXPECT_NE(l, nullptr) << name << i;
        return l ? FromQ(l->text()) : "";
    }
    // What label `i` of a column shows for data row `row` of direction `dir`.
    static std::string Verdict(int row, int dir, bool main) {
        // Mirrors the fixture's formula. Row 4, direction 0, main gives 4 % 2 = 0, so "OK"; the
        // sub column gives 5 % 2 = 1, so "OUT".
        return ((row + dir + (main ? 0 : 1)) % 2) == 0 ? "OK" : "OUT";
    }
};

TEST_F(Form4Test, ThreeRoomsAndBothFootingsFillTheirRowsTheSecondFootingFromDataRow4) {
    ui::Form4 w(nullptr);
    EXPECT_EQ(FromQ(w.windowTitle()), "疲労強度の照査");
    for (const char* col : {"LblH", "LblH2"}) {
        const bool main = std::string(col) == "LblH";
        SCOPED_TRACE(col);
        // Label 11 shows data row 11 whatever the room count.
        EXPECT_EQ(Label(w, col, 11), Verdict(11, 0, main));
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Label(w, col, i), Verdict(i, 0, main)) << i;
        // With three rooms, labels 4 to 8 have no room behind them and keep the dash.
        for (int i = 4; i <= 8; ++i) EXPECT_EQ(Label(w, col, i), "---") << i;
        EXPECT_EQ(Label(w, col, 0), Verdict(0, 0, main));
        EXPECT_EQ(Label(w, col, 9), Verdict(4, 0, main));  // n + 1
    }
    // Not a head caisson: the right block stays "---".
    for (const char* col : {"LblH3", "LblH4"}) {
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) EXPECT_EQ(Label(w, col, i), "---") << col << i;
    }
}

TEST_F(Form4Test, TheHeadBlockShowsItsOwnRowsAndOnlyWallAndFootingsWhenItsSlabIsOmitted) {
    // Enabling the head caisson fills the LblH3 and LblH4 block from direction 1, whose two rooms
    // put its land footing on data row 3.
    core::D().Opt.HeadCaissonFlg = 1;
    struct Case {
        int omit;
        bool rooms;
    };
    // With the slab kept (omit 0), rows 1 and 2 show verdicts. With omit 1 they show "---", while
    // the wall row 11 and both footing labels still show theirs.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.omit);
        core::D().Opt.OmitHeadSlabFlg = static_cast<std::int16_t>(c.omit);
        ui::Form4 w(nullptr);
        for (const char* col : {"LblH3", "LblH4"}) {
            const bool main = std::string(col) == "LblH3";
            EXPECT_EQ(Label(w, col, 11), Verdict(11, 1, main));
            for (int i = 1; i <= 2; ++i)
                EXPECT_EQ(Label(w, col, i), c.rooms ? Verdict(i, 1, main) : "---") << col << i;
            for (int i = 3; i <= 8; ++i) EXPECT_EQ(Label(w, col, i), "---") << col << i;
            EXPECT_EQ(Label(w, col, 0), Verdict(0, 1, main));
            EXPECT_EQ(Label(w, col, 9), Verdict(3, 1, main));
        }
        // The omission concerns the head direction only.
        EXPECT_EQ(Label(w, "LblH", 2), Verdict(2, 0, true));
    }
}

TEST_F(Form4Test, AbsentFootingsStayDash) {
    // A width of 0.0001 still counts as absent, while 0.00011 counts as present. A sea footing
    // decides label 0 and a land footing decides label 9.
    const struct { double sea, land; bool seaShown, landShown; } rows[] = {
        {0, 0, false, false}, {0.0001, 0.0001, false, false}, {0.00011, 0, true, false},
        {0, 1.2, false, true},
    };
    for (const auto& r : rows) {
        SetFootings(0, r.sea, r.land);
        ui::Form4 w(nullptr);
        EXPECT_EQ(Label(w, "LblH", 0), r.seaShown ? Verdict(0, 0, true) : "---") << r.sea;
        EXPECT_EQ(Label(w, "LblH", 9), r.landShown ? Verdict(4, 0, true) : "---") << r.land;
    }
}

TEST_F(Form4Test, ACodeOtherThanOkOrOutAndAnEmptyElementShowDash) {
    struct Row {
        core::Variant code;
        const char* shown;
    };
    const Row rows[] = {
        {VarNum(0), "OK"},   {VarNum(1), "OUT"},  {VarNum(2), "---"},  {VarNum(3), "---"},
        {VarNum(-1), "---"}, {VarNum(0.5), "---"}, {core::Variant{}, "---"},
        {core::VarText("0"), "---"},
    };
    // Only the numbers exactly 0 and 1 map to OK and OUT. Other numbers, a fraction, the text "0"
    // and an empty Variant all fall back to "---".
    for (const Row& r : rows) {
        core::D().Res.FatJudgeMain[11][0] = r.code;
        ui::Form4 w(nullptr);
        EXPECT_EQ(Label(w, "LblH", 11), r.shown) << r.shown;
    }
}

TEST_F(Form4Test, OkClosesAndNothingChanges) {
    // Copies the whole design data first, so the comparison after OK can show that opening and
    // closing the dialog wrote nothing.
    const auto before = std::make_unique<core::DesignData>(core::D());
    ui::Form4 w(nullptr);
    w.show();
    // OK must both hide the dialog and accept it.
    Click(w, "cmdOK");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(*before == core::D());
}

}  // namespace
