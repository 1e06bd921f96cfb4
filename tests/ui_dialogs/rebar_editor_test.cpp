// The rebar editor Form1: its layout per location, the status colours and
// marks at load, selection and details, the bar assignment through the real
// cell checks, a pair missing from the table, OK and Cancel.
#include "ui/dialogs/rebar_editor.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <memory>

#include "core/format.h"
#include "dialog_fixture.h"
#include "rebar/cell_checks.h"
#include "rebar/check_status.h"
#include "rebar/newtek_file.h"

namespace {

using namespace dialogtest;

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

struct RecordingHost : ui::RebarEditorHost {
    int enabled = 0;
    std::vector<std::pair<int, int>> colours;  // (button, status)
    void EnableModifiedCalc() override { ++enabled; }
    void SetLocationStatus(int button, int status) override { colours.push_back({button, status}); }
};

class RebarEditorTest : public DialogTest {
protected:
    void SetUp() override {
        core::DesignData& d = core::D();
        d.Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
        ASSERT_EQ(rebar::SetBarStandardData(0), 0);
        d.Opt.RebarPitchSw = 1;  // 25 cm
        d.Pres.RebarPitch = 25;
        d.Inp.BarSizeMin = 2;  // D13
        d.Inp.BarSizeMax = 6;  // D25
        d.Opt.DesignMethodSw = 1;
        d.Opt.MomDivCnt = 6;
        d.Opt.H19Flg = 1;
        d.Opt.ChlorideSw = 1;
        d.Opt.MarkSw = 2;
        d.Inp.Threshold = 1.0;
        for (auto& loc : d.Res.CrackWlim) loc = {0.02, 0.02};
        for (auto& loc : d.Res.CrackCover) loc = {7.0, 7.0};
        d.Tbl.RebarLocName[3] = "側壁3";
        d.Tbl.RebarLocNameHead[51] = "堤頭1室";
    }
    void TearDown() override { core::D().Path = core::PathData{}; }

    // Opens the editor on location m of table t.
    ui::Form1& Open(int m, int div, int cellCnt, int t = 0) {
        core::WorkData& w = core::D().Work;
        w.MemberNo = static_cast<std::int16_t>(m);
        w.MemberTblNo = static_cast<std::int16_t>(t);
        w.EditDivCnt = static_cast<std::int16_t>(div);
        w.EditCellCnt = static_cast<std::int16_t>(cellCnt);
        form_ = std::make_unique<ui::Form1>(nullptr, host_);
        return *form_;
    }
    QLabel* L(const std::string& name) const { return Ctl<QLabel>(*form_, name); }
    std::string T(const std::string& name) const { return FromQ(L(name)->text()); }
    QColor Fore(const std::string& name) const { return L(name)->palette().color(QPalette::WindowText); }
    QColor Back(const std::string& name) const { return L(name)->palette().color(QPalette::Window); }
    bool Shown(const std::string& name) const { return Ctl<QWidget>(*form_, name)->isVisibleTo(form_.get()); }
    int X(const std::string& name) const { return Ctl<QWidget>(*form_, name)->x(); }
    int Y(const std::string& name) const { return Ctl<QWidget>(*form_, name)->y(); }
    static std::string Cell(int index) { return "lbl_1(" + std::to_string(index) + ")"; }

    static void SetBars(int p, int s, int m, int d1, int d2, double as, int t = 0) {
        core::ResultData& r = core::D().Res;
        r.BarDia1[p][s][m][t] = static_cast<std::int16_t>(d1);
        r.BarDia2[p][s][m][t] = static_cast<std::int16_t>(d2);
        r.BarAs[p][s][m][t] = as;
    }
    // Every cell of location m: D13 alone (5.07 cm2 at 25 cm), d = 35 cm,
    // a moment of 20 kN·m in the normal and serviceability cases.
    static void GiveBars(int m, int t = 0) {
        core::DesignData& d = core::D();
        for (int p = 1; p <= 9; ++p) {
            for (int s = 1; s <= 5; ++s) {
                SetBars(p, s, m, 13, 0, 5.07, t);
                d.Res.EffDepth[p][s][m][t] = 35.0;
                for (int c : {1, 2, 4}) d.Work.MomSummary[p][s][m][c][t] = 20.0;
            }
        }
    }
    // Chooses the main bar of diameter d1 and the second bar d2 (0: none).
    void Choose(int d1, int d2, bool doublePitch = false) {
        const auto& dia = core::D().Tbl.BarDia;
        for (int i = 0; i < 12; ++i) {
            if (dia[i] == d1) Ctl<QPushButton>(*form_, "opt_1(" + std::to_string(i) + ")")->click();
        }
        for (int i = 0; i < 12; ++i) {
            QPushButton* b = Ctl<QPushButton>(*form_, "chk_1(" + std::to_string(i) + ")");
            if ((dia[i] == d2) != b->isChecked()) b->click();
        }
        QCheckBox* dbl = Ctl<QCheckBox>(*form_, "Chk倍");
        if (dbl->isChecked() != doublePitch) dbl->click();
    }

    RecordingHost host_;
    std::unique_ptr<ui::Form1> form_;
};

// ---- Opening -------------------------------------------------------------------------------

TEST_F(RebarEditorTest, OpeningBacksUpTheFlagsAndOffersTheBarSizesOfTheLimits) {
    core::DesignData& d = core::D();
    d.Res.BarStateFlg[2][3][17][0] = 3;
    d.Res.FootShearRebar[2].Spacing = 150;
    ui::Form1& f = Open(3, 6, 0);
    EXPECT_EQ(d.Res.BarStateFlgBak[2][3][17][0], 3);
    EXPECT_EQ(d.Res.FootShearRebarBak[2].Spacing, 150);
    EXPECT_EQ(d.Work.DblPitchSw, 1);
    EXPECT_EQ(T("lbl_tt"), "側壁3");
    EXPECT_EQ(FromQ(f.windowTitle()), "配筋編集");
    // D13 (position 2) to D25 (position 6).
    for (int i = 0; i < 12; ++i) {
        const bool on = i >= 2 && i <= 6;
        EXPECT_EQ(Shown("opt_1(" + std::to_string(i) + ")"), on) << i;
        EXPECT_EQ(Shown("chk_1(" + std::to_string(i) + ")"), on) << i;
    }
    EXPECT_EQ(FromQ(Ctl<QPushButton>(f, "opt_1(4)")->text()), "19");
    EXPECT_TRUE(Ctl<QPushButton>(f, "opt_1(2)")->isChecked());
    EXPECT_EQ(f.t_kin1(), "D13");
    EXPECT_EQ(f.t_kin2(), "");
    // The second bar: clicking the checked one again clears it; another
    // one unchecks the first.
    Choose(16, 13);
    EXPECT_EQ(f.t_kin1(), "D16");
    EXPECT_EQ(f.t_kin2(), "-D13");
    Ctl<QPushButton>(f, "chk_1(4)")->click();
    EXPECT_FALSE(Ctl<QPushButton>(f, "chk_1(2)")->isChecked());
    EXPECT_EQ(f.t_kin2(), "-D19");
    Ctl<QPushButton>(f, "chk_1(4)")->click();
    EXPECT_EQ(f.t_kin2(), "");
    Ctl<QCheckBox>(f, "Chk倍")->click();
    EXPECT_EQ(d.Work.DblPitchSw, 2);
    // The head-direction table shows its own name.
    Open(51, 4, 0, 1);
    EXPECT_EQ(T("lbl_tt"), "堤頭1室");
}

TEST_F(RebarEditorTest, InputsThatNameNoLocationOpenNothing) {
    core::D().Work.MemberNo = 83;
    EXPECT_EQ(ui::ShowRebarEditor(nullptr, host_), -1);
    core::D().Work.MemberNo = 3;
    core::D().Work.MemberTblNo = 2;
    EXPECT_EQ(ui::ShowRebarEditor(nullptr, host_), -1);
}

// ---- Layout ------------------------------------------------------------------------------------

// Columns by EditCellCnt: left position (px, twips / 15) of columns 1 .. 5
// (-1 hidden), the headings of columns 4 and 5, the point selectors' left.
TEST_F(RebarEditorTest, SideWallColumnsByCellCount) {
    const struct {
        int cellCnt;
        int left[5];
        const char* head4;
        const char* head5;
        int selectorLeft;
        bool note;
    } cases[] = {
        {0, {60, 120, 180, -1, -1}, "Ⅰ’", "Ⅲ’", 240, false},
        {1, {-1, 120, -1, 60, 180}, "Ⅰ", "Ⅲ", 240, true},
        {2, {-1, 120, 180, 60, 240}, "Ⅰ", "Ⅲ’", 300, true},
        {3, {60, 120, 180, 240, 300}, "Ⅰ’", "Ⅲ’", 360, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cellCnt);
        Open(1, 6, c.cellCnt);
        for (int k = 0; k < 5; ++k) {
            const std::string cell = Cell(10 * k);
            const std::string sel = "lbl_2(" + std::to_string(10 * k) + ")";
            EXPECT_EQ(Shown(cell), c.left[k] >= 0) << k;
            EXPECT_EQ(Shown(sel), c.left[k] >= 0) << k;
            if (c.left[k] < 0) continue;
            EXPECT_EQ(X(cell), c.left[k]) << k;
            EXPECT_EQ(X(sel), c.left[k]) << k;
        }
        EXPECT_EQ(T(Cell(39)), c.head4);
        EXPECT_EQ(T(Cell(49)), c.head5);
        EXPECT_EQ(X("lbl_3(0)"), c.selectorLeft);
        EXPECT_EQ(X("lbl_2(60)"), c.selectorLeft);
        EXPECT_EQ(Shown("L1"), c.note);
        // MomDivCnt 6: points 1 .. 7, packed to the top, point 1 lowest.
        EXPECT_EQ(Y(Cell(10)), 16 * 7);
        EXPECT_EQ(Y(Cell(16)), 16);
        EXPECT_FALSE(Shown(Cell(17)));
        EXPECT_FALSE(Shown("lbl_3(7)"));
        EXPECT_EQ(Y("lbl_2(10)"), 16 * 8);
    }
}

TEST_F(RebarEditorTest, BottomSlabRoomShowsFiveRowsAndThreeColumns) {
    Open(51, 4, 0);
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(Shown(Cell(c)), c <= 4) << c;
        EXPECT_EQ(Shown("lbl_1(" + std::to_string(50 + c) + ")"), c <= 4) << c;
    }
    EXPECT_EQ(T("lbl_1(54)"), "5");
    EXPECT_EQ(Y(Cell(0)), 80);
    EXPECT_EQ(Y(Cell(4)), 16);
    // Selectors at top 1440, "全指定" and "≪" at left 3600 (twips).
    EXPECT_EQ(Y("lbl_2(0)"), 96);
    EXPECT_EQ(Y("lbl_2(60)"), 96);
    EXPECT_EQ(X("lbl_2(60)"), 240);
    EXPECT_EQ(X("lbl_3(0)"), 240);
    EXPECT_EQ(T("lbl_2(60)"), "全指定");
    EXPECT_FALSE(Shown(Cell(30)));
    EXPECT_FALSE(Shown("L1"));
}

TEST_F(RebarEditorTest, LimitStatePanelRowsByTheSeismicCaseAndTheOptions) {
    core::DesignData& d = core::D();
    // No seismic moment: two rows, the crack-width row second, the
    // chloride box at the left under them.
    Open(3, 6, 0);
    EXPECT_EQ(form_->JFlg(), 0);
    EXPECT_EQ(T("lbl_kt1(0)"), "使用－ひび割れ");
    EXPECT_EQ(T("lbl_kt1(6)"), "Wlim");
    EXPECT_FALSE(L("lbl_kt1(6)")->font().underline());
    EXPECT_FALSE(Shown("lbl_kt2(0)"));
    EXPECT_FALSE(Shown("lbl_a3(0)"));
    EXPECT_EQ(X("FFF(1)"), 0);
    EXPECT_FALSE(Shown("FFF(1)"));  // ChlorideSw 1
    EXPECT_TRUE(Shown("FFF(2)"));   // H19
    EXPECT_TRUE(Shown("fra_gj"));
    EXPECT_FALSE(Shown("fra_ko"));
    // A seismic moment anywhere: the seismic row and the crack-width row.
    d.Work.MomSummary[4][2][3][3][0] = -0.5;
    d.Opt.ChlorideSw = 2;
    d.Opt.H19Flg = 0;
    Open(3, 6, 0);
    EXPECT_EQ(form_->JFlg(), 1);
    EXPECT_EQ(T("lbl_kt1(0)"), "終局-曲げ地震時");
    EXPECT_EQ(T("lbl_kt1(11)"), "(kN･m)");
    EXPECT_EQ(T("lbl_kt2(6)"), "Wlim");
    EXPECT_TRUE(Shown("lbl_a3(0)"));
    EXPECT_EQ(X("FFF(1)"), 4740 / 15);
    EXPECT_TRUE(Shown("FFF(1)"));
    EXPECT_FALSE(Shown("FFF(2)"));
    EXPECT_EQ(X("fraPw"), 333);  // 5000 twips
    EXPECT_FALSE(Shown("LblPb75"));
    // The allowable-stress method: its own panel only.
    d.Opt.DesignMethodSw = 0;
    Open(3, 6, 0);
    EXPECT_FALSE(Shown("fra_gj"));
    EXPECT_TRUE(Shown("fra_ko"));
    EXPECT_EQ(X("fraPw"), 437);  // 6550 twips
    EXPECT_EQ(T("lbl_a(11)"), "196");
    EXPECT_EQ(T("lbl_a(12)"), "9");
}

TEST_F(RebarEditorTest, PartitionWallHeadings) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 2;
    d.Work.MemberForce[2].State = 1;
    Open(44, 6, 0);
    EXPECT_EQ(T("lbl_kt1(0)"), "終局－軸方向");
    EXPECT_EQ(T("lbl_kt1(1)"), "____");
    EXPECT_EQ(T("lbl_kt1(2)"), "Td");
    EXPECT_EQ(T("lbl_kt1(6)"), "γiTd ");
    EXPECT_TRUE(L("lbl_kt1(6)")->font().underline());
    EXPECT_EQ(T("lbl_kt1(7)"), "");
    EXPECT_EQ(T("lbl_kt1(8)"), "(kN/m)");
    EXPECT_EQ(T("lbl_kt1(12)"), "Nud");
    EXPECT_EQ(T("lbl_kt2(6)"), "Wlim");
    d.Work.MemberForce[2].State = 3;
    Open(44, 6, 0);
    EXPECT_EQ(T("lbl_kt1(1)"), "荷重状態");
}

// ---- Status colours and marks at load ----------------------------------------------------

TEST_F(RebarEditorTest, CellStatusAtLoad) {
    core::DesignData& d = core::D();
    GiveBars(3);
    const struct {
        double mudRatio, threshold;
        QColor colour;
    } cases[] = {
        {1.046, 1.0, kRed},  {0.95, 0.9, kGreen}, {0.80, 0.9, kBlack},
        {1.0, 0.9, kGreen},  {1.0, 1.0, kBlack},  {0.999, 1.0, kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mudRatio);
        d.Res.MudRatio[2][1][3][1][0] = c.mudRatio;
        d.Inp.Threshold = c.threshold;
        Open(3, 6, 0);
        EXPECT_EQ(Fore(Cell(1)), c.colour);
        EXPECT_EQ(Fore(Cell(2)), kBlack);
    }
    // A stale chloride ratio of a run with the check on counts for nothing.
    d.Res.MudRatio[2][1][3][1][0] = 0.5;
    d.Res.ChlorideRes[2][1][3][0].Ratio = 1.5;
    Open(3, 6, 0);
    EXPECT_EQ(Fore(Cell(1)), kBlack);
    d.Opt.ChlorideSw = 2;
    Open(3, 6, 0);
    EXPECT_EQ(Fore(Cell(1)), kRed);
    // The seismic slot counts where the location has a seismic moment.
    d.Opt.ChlorideSw = 1;
    d.Res.MudRatio[3][2][3][3][0] = 1.2;
    Open(3, 6, 0);
    EXPECT_EQ(Fore(Cell(12)), kBlack);
    d.Work.MomSummary[3][2][3][3][0] = 5.0;
    Open(3, 6, 0);
    EXPECT_EQ(Fore(Cell(12)), kRed);
}

// Partition 44: the pull-out counts at point 1 only with PullRangeSw 1.
TEST_F(RebarEditorTest, PartitionPullOutCountsWhereItActs) {
    core::DesignData& d = core::D();
    GiveBars(44);
    rebar::CellChecks checks;
    checks.pullOutLsd = [](int loc, double) { core::D().Work.MemberForce[loc - 42].Ratio = 1.2; };
    checks.pullOutAsd = [](int loc, double) { core::D().Res.AsdChkC[loc - 42] = 250.0; };
    rebar::CellChecksOverride pull{checks};
    for (int method : {1, 0}) {
        SCOPED_TRACE(method);
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        d.Opt.PullRangeSw = 1;
        Open(44, 6, 0);
        EXPECT_EQ(Fore(Cell(0)), kRed);
        EXPECT_EQ(Fore(Cell(1)), kBlack);
        d.Opt.PullRangeSw = 2;
        Open(44, 6, 0);
        EXPECT_EQ(Fore(Cell(0)), kRed);
        EXPECT_EQ(Fore(Cell(1)), kRed);
    }
}

TEST_F(RebarEditorTest, ServiceabilityMarks) {
    core::DesignData& d = core::D();
    GiveBars(3);
    SetBars(1, 1, 3, 22, 19, 26.94);
    d.Res.BarStateFlg[1][1][3][0] = 1;
    d.Opt.MarkSw = 0;
    Open(3, 6, 0);
    EXPECT_EQ(T(Cell(0)), "D22-D19*");
    EXPECT_EQ(T(Cell(1)), "D13");
    EXPECT_TRUE(Shown("L2"));
    d.Opt.MarkSw = 2;
    Open(3, 6, 0);
    EXPECT_EQ(T(Cell(0)), "D22-D19");
    EXPECT_FALSE(Shown("L2"));
    // A mark on a hidden cell (point 8 of a six-division wall) shows no legend.
    d.Opt.MarkSw = 0;
    d.Res.BarStateFlg[1][1][3][0] = 0;
    d.Res.BarStateFlg[8][1][3][0] = 1;
    Open(3, 6, 0);
    EXPECT_FALSE(Shown("L2"));
    // MarkSw 1: where the crack-width ratio exceeds the ultimate ratio.
    d.Res.BarStateFlg[8][1][3][0] = 0;
    d.Opt.MarkSw = 1;
    d.Res.MudRatio[1][1][3][1][0] = 0.5;
    d.Res.CrackW[1][1][3][0] = 0.018;  // 0.9 of 0.02
    d.Res.MudRatio[2][1][3][1][0] = 0.95;
    d.Res.CrackW[2][1][3][0] = 0.018;
    Open(3, 6, 0);
    EXPECT_EQ(T(Cell(0)), "D22-D19*");
    EXPECT_EQ(T(Cell(1)), "D13");
    EXPECT_TRUE(Shown("L2"));
}

TEST_F(RebarEditorTest, DoublePitchCellsAreBoldItalic) {
    GiveBars(3);
    core::D().Res.BarStateFlg[3][2][3][0] = 2;
    Open(3, 6, 0);
    EXPECT_TRUE(L(Cell(12))->font().bold());
    EXPECT_TRUE(L(Cell(12))->font().italic());
    EXPECT_FALSE(L(Cell(11))->font().bold());
}

// ---- Selection and details ------------------------------------------------------------------

TEST_F(RebarEditorTest, SelectionOfCellsRowsAndColumns) {
    GiveBars(3);
    ui::Form1& f = Open(3, 6, 0);
    const QColor base = form_->palette().color(QPalette::Base);
    const QColor selected(192, 255, 192);
    // Headings and blank corners change nothing.
    for (int i : {9, 19, 50, 55}) f.lbl_1_Click(i);
    f.lbl_2_Click(50);
    f.lbl_3_Click(9);
    EXPECT_EQ(f.lb1_no(), 0);
    EXPECT_EQ(T("lbl_a1(0)"), "");
    f.lbl_2_Click(60);
    EXPECT_EQ(f.lb1_no(), 56);
    EXPECT_EQ(Back(Cell(48)), selected);
    f.lbl_1_Click(12);
    EXPECT_EQ(f.lb1_no(), 12);
    EXPECT_EQ(Back(Cell(48)), base);
    EXPECT_EQ(Back(Cell(12)), selected);
    f.lbl_3_Click(4);
    EXPECT_EQ(f.lb1_no(), 64);
    EXPECT_EQ(Back(Cell(12)), base);
    EXPECT_EQ(Back(Cell(44)), selected);
    f.lbl_2_Click(20);
    EXPECT_EQ(f.lb1_no(), 52);
    EXPECT_EQ(Back(Cell(44)), base);
    EXPECT_EQ(Back(Cell(4)), base);
    EXPECT_EQ(Back(Cell(28)), selected);
    // A selector leaves the panel as it was.
    EXPECT_EQ(T("lbl_a1(0)"), "20");
}

TEST_F(RebarEditorTest, ClickShowsTheChecksOfTheCell) {
    core::DesignData& d = core::D();
    GiveBars(3);
    d.Res.MudRatio[2][1][3][1][0] = 1.046;
    d.Res.ReqAs[2][1][3][1][0] = 4.5;
    d.Res.Mud[2][1][3][1][0] = 52.125;
    d.Res.CrackW[2][1][3][0] = 0.0015;
    d.Res.SigmaSe[2][1][3][0] = 101.25;
    d.Res.ChkResultC[2][1][3][0] = 0.00145;
    ui::Form1& f = Open(3, 6, 0);
    f.lbl_1_Click(1);
    EXPECT_EQ(T("lbl_a1(0)"), "20");
    EXPECT_EQ(T("lbl_a1(1)"), "35");
    EXPECT_EQ(T("lbl_a1(2)"), "4.5");
    EXPECT_EQ(T("lbl_a1(3)"), "5.07");
    EXPECT_EQ(T("lbl_a1(4)"), "52.125");
    EXPECT_EQ(T("lbl_a1(5)"), "1.05");
    EXPECT_EQ(Fore("lbl_a1(5)"), kRed);
    EXPECT_EQ(T("LblPw"), "0.00145");
    // Without a seismic moment the crack width is row 2, as plain text.
    EXPECT_EQ(T("lbl_a2(4)"), "0.0015");
    EXPECT_EQ(T("lbl_a2(5)"), "0.02");
    EXPECT_EQ(T("lbl_a3(10)"), "12.00");  // 0.4 f'ck of 30
    d.Res.CrackW[2][1][3][0] = 0.1;
    f.lbl_1_Click(1);
    EXPECT_EQ(T("lbl_a2(4)"), "0.1");
    EXPECT_EQ(Fore("lbl_a2(4)"), kRed);
    // With one: the seismic row, and W with four decimals.
    d.Work.MomSummary[5][1][3][3][0] = 8.0;
    ui::Form1& g = Open(3, 6, 0);
    g.lbl_1_Click(1);
    EXPECT_EQ(T("lbl_a3(4)"), "0.1000");
    d.Res.CrackW[2][1][3][0] = 0.0015;
    g.lbl_1_Click(1);
    EXPECT_EQ(T("lbl_a3(4)"), "0.0015");
}

// A moment rounded to zero from below is -0.0; the panel shows it as 0,
// never "-0", like every value that shows as zero.
TEST_F(RebarEditorTest, AValueThatShowsAsZeroHasNoSign) {
    core::DesignData& d = core::D();
    GiveBars(3);
    d.Work.MomSummary[2][1][3][1][0] = -0.0;  // Md
    d.Work.MomSummary[2][1][3][2][0] = -0.0;  // Ms
    d.Res.SigmaSe[2][1][3][0] = -0.0;
    ui::Form1& f = Open(3, 6, 0);
    f.lbl_1_Click(1);
    EXPECT_EQ(T("lbl_a1(0)"), "0");
    EXPECT_EQ(T("lbl_a2(0)"), "0");
    EXPECT_EQ(T("lbl_a2(3)"), "0");
}

TEST_F(RebarEditorTest, PartitionClickWorksOutThePullOutOfTheCell) {
    core::DesignData& d = core::D();
    GiveBars(44);
    d.Opt.FacilitySw = 2;
    d.Res.CrackW[2][1][44][0] = 0.1;
    core::PullOutRec& rec = d.Work.MemberForce[2];
    rec.T = 50.0;
    rec.AsReq = 2.5;
    rec.State = 1;
    ui::Form1& f = Open(44, 6, 0);
    f.lbl_1_Click(1);
    // A breakwater whose pull-out state is not seismic: no load state.
    EXPECT_EQ(T("lbl_a2(0)"), "");
    EXPECT_EQ(T("lbl_a2(1)"), "50");
    EXPECT_EQ(T("lbl_a2(2)"), "2.5");
    EXPECT_EQ(T("lbl_a2(3)"), "5.07");
    EXPECT_NE(T("lbl_a2(5)"), "");
    EXPECT_EQ(T("lbl_a3(4)"), "0.1");
    // The pull-out left is that of the last cell clicked.
    SetBars(3, 1, 44, 25, 0, 20.27);
    f.lbl_1_Click(2);
    const double ratioBig = rec.Ratio;
    f.lbl_1_Click(1);
    EXPECT_GT(rec.Ratio, ratioBig);
    rec.State = 3;
    f.lbl_1_Click(1);
    EXPECT_EQ(T("lbl_a2(0)"), "地震時");
}

// A partition cell without steel: no pull-out worked out, T, Asn and As
// shown, the capacity, the ratio and σst empty, nothing not a number.
TEST_F(RebarEditorTest, PartitionCellWithoutSteel) {
    core::DesignData& d = core::D();
    d.Work.MemberForce[1].T = 40.0;
    d.Work.MemberForce[1].AsReq = 2.0;
    d.Work.MemberForce[1].Ratio = 0.3;
    for (int method : {1, 0}) {
        SCOPED_TRACE(method);
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        ui::Form1& f = Open(43, 6, 0);
        EXPECT_EQ(Fore(Cell(0)), kBlack);
        f.lbl_1_Click(0);
        EXPECT_EQ(d.Work.MemberForce[1].Ratio, 0.3);
        for (QLabel* l : f.findChildren<QLabel*>()) {
            const std::string text = FromQ(l->text());
            EXPECT_FALSE(core::HasNonFiniteText(text)) << FromQ(l->objectName()) << " " << text;
        }
        if (method == 1) {
            EXPECT_EQ(T("lbl_a2(1)"), "40");
            EXPECT_EQ(T("lbl_a2(2)"), "2");
            EXPECT_EQ(T("lbl_a2(3)"), "0");
            EXPECT_EQ(T("lbl_a2(4)"), "");
            EXPECT_EQ(T("lbl_a2(5)"), "");
        } else {
            EXPECT_EQ(T("lbl_a(9)"), "40");
            EXPECT_EQ(T("lbl_a(8)"), "");
        }
    }
}

// ---- Assignment with the real cell checks --------------------------------------------------

TEST_F(RebarEditorTest, AssignmentStoresTheBarsAndTheFlags) {
    core::DesignData& d = core::D();
    GiveBars(3);
    d.Res.BarStateFlg[2][1][3][0] = 1;
    d.Opt.MarkSw = 0;
    ui::Form1& f = Open(3, 6, 0);
    EXPECT_EQ(T(Cell(1)), "D13*");
    Choose(16, 13);
    f.lbl_1_DblClick(1);
    EXPECT_EQ(T(Cell(1)), "D16-D13*");  // flag 1 kept: the mark comes back
    EXPECT_EQ(d.Res.BarDia1[2][1][3][0], 16);
    EXPECT_EQ(d.Res.BarDia2[2][1][3][0], 13);
    EXPECT_DOUBLE_EQ(d.Res.BarAs[2][1][3][0], 13.01);
    d.Opt.MarkSw = 2;
    f.lbl_1_DblClick(1);
    EXPECT_EQ(T(Cell(1)), "D16-D13");  // the mark dropped
    Choose(16, 0, true);
    f.lbl_1_DblClick(1);
    EXPECT_EQ(d.Res.BarStateFlg[2][1][3][0], 3);
    EXPECT_TRUE(L(Cell(1))->font().bold());
    EXPECT_TRUE(L(Cell(1))->font().italic());
    EXPECT_DOUBLE_EQ(d.Res.BarPitch[2][1][3][0], 50.0);
    Choose(16, 0, false);
    f.lbl_1_DblClick(1);
    EXPECT_EQ(d.Res.BarStateFlg[2][1][3][0], 1);
    EXPECT_FALSE(L(Cell(1))->font().bold());
    // A heading takes nothing.
    const auto before = std::make_unique<core::ResultData>(d.Res);
    f.lbl_1_DblClick(9);
    f.lbl_1_DblClick(52);
    EXPECT_TRUE(d.Res == *before);
}

// A strip on a wall of three columns and seven points touches those cells
// only and leaves the panel as it was.
TEST_F(RebarEditorTest, StripAssignsTheShownCellsOnly) {
    core::DesignData& d = core::D();
    GiveBars(3);
    ui::Form1& f = Open(3, 6, 0);
    f.lbl_1_Click(0);
    const std::string panel = T("lbl_a1(3)");
    Choose(19, 0);
    f.lbl_2_DblClick(60);
    for (int p = 1; p <= 9; ++p) {
        for (int s = 1; s <= 5; ++s) {
            const bool shown = p <= 7 && s <= 3;
            EXPECT_EQ(d.Res.BarDia1[p][s][3][0], shown ? 19 : 13) << p << " " << s;
        }
    }
    EXPECT_EQ(T(Cell(0)), "D19");
    EXPECT_EQ(T(Cell(6)), "D19");
    EXPECT_EQ(T(Cell(30)), "D13");
    EXPECT_EQ(T("lbl_a1(3)"), panel);
    Choose(22, 0);
    f.lbl_3_DblClick(2);
    EXPECT_EQ(d.Res.BarDia1[3][1][3][0], 22);
    EXPECT_EQ(d.Res.BarDia1[3][3][3][0], 22);
    EXPECT_EQ(d.Res.BarDia1[3][4][3][0], 13);
    f.lbl_2_DblClick(10);
    EXPECT_EQ(d.Res.BarDia1[7][2][3][0], 22);
    EXPECT_EQ(d.Res.BarDia1[8][2][3][0], 13);
}

// By hand from the allowable-stress section check: M = 60 kN·m/m,
// d = 35 cm, D22 single at 25 cm (1548.4 mm2 → As = 1548 mm2):
//   p = 1548 / 350000 = 0.0044229 → 0.00442
//   k = √((15p)² + 30p) − 15p = √(0.0663² + 0.1326) − 0.0663 = 0.303829 → 0.30383
//   j = 1 − k/3 = 0.898723 → 0.89872
//   σs = 60e6 / (1548 × 0.89872 × 350) = 123.22 → 123.2 N/mm2
//   σc = 2 × 60e6 / (350² × 0.30383 × 0.89872 × 1000) = 3.587 → 3.59 N/mm2
//   As = 15.48 cm2, pitch 25 cm.
TEST_F(RebarEditorTest, AllowableStressCellByHand) {
    core::DesignData& d = core::D();
    d.Opt.DesignMethodSw = 0;
    GiveBars(3);
    d.Work.MomSummary[2][2][3][1][0] = 60.0;
    ui::Form1& f = Open(3, 6, 0);
    Choose(22, 0);
    f.lbl_1_DblClick(11);
    EXPECT_EQ(T("lbl_a(0)"), "60");
    EXPECT_EQ(T("lbl_a(1)"), "35");
    EXPECT_EQ(T("lbl_a(2)"), "15.48");
    EXPECT_EQ(T("lbl_a(4)"), "25");
    EXPECT_EQ(T("lbl_a(3)"), "0.89872");
    EXPECT_EQ(T("lbl_a(5)"), "123.2");
    EXPECT_EQ(T("lbl_a(6)"), "3.59");
    EXPECT_EQ(T("LblPw"), "0.00442");
    EXPECT_EQ(Fore(Cell(11)), kBlack);
    // Threshold 0.6: σs 123.2 lies above 0.6 × 196 = 117.6 (green, the
    // allowable-stress method too); equal to σsa it passes.
    d.Inp.Threshold = 0.6;
    f.lbl_1_DblClick(11);
    EXPECT_EQ(Fore(Cell(11)), kGreen);
    EXPECT_EQ(Fore("lbl_a(5)"), kGreen);
}

// By hand from the ultimate bending check with the H19 factors (γs 1.0,
// γc 1.3, γb 1.1, γi 1.1), f'yk 345, f'ck 30, D22 single, d = 35 cm,
// Md = 60 kN·m: fyd = 345.0, f'cd = 23.1, As = 1548 mm2, p = 0.00442,
// Mud = (1 − 0.00442 × 345 / (1.7 × 23.1)) × 1548 × 345 × 350 / 1.1
//     = 163.3297e6 N·mm → 163.33 kN·m; γi·Md/Mud = 66 / 163.33 = 0.404 → 0.40.
TEST_F(RebarEditorTest, LimitStateCellByHand) {
    core::DesignData& d = core::D();
    GiveBars(3);
    d.Work.MomSummary[2][2][3][1][0] = 60.0;
    ui::Form1& f = Open(3, 6, 0);
    Choose(22, 0);
    f.lbl_1_DblClick(11);
    EXPECT_EQ(T("lbl_a1(3)"), "15.48");
    EXPECT_EQ(T("lbl_a1(4)"), "163.33");
    EXPECT_EQ(T("lbl_a1(5)"), "0.40");
    EXPECT_EQ(d.Res.BarDia1[2][2][3][0], 22);
}

// Bars heavier than the section can balance: D25 + D25 at d = 3 cm,
// As = 4053.6 -> 4054 mm2, p = 4054/30000 = 0.13513 and
// p·fyd/(1.7·f'cd) = 0.13513 × 345/(1.7 × 23.1) = 1.187 > 1, so
// MudN = (1 − 1.187) × 4054 × 345 × 30 / 1.1 = −7.14e6 N·mm: no capacity.
// The cell fails bending: ratio and capacity show the dash text, the
// ratio and the cell are red, and so is the location's status.
TEST_F(RebarEditorTest, OverReinforcedCellHasNoCapacity) {
    core::DesignData& d = core::D();
    GiveBars(3);
    d.Res.EffDepth[2][2][3][0] = 3.0;
    d.Work.MomSummary[2][2][3][1][0] = 0.0;
    ui::Form1& f = Open(3, 6, 0);
    Choose(25, 25);
    f.lbl_1_DblClick(11);
    EXPECT_EQ(T("lbl_a1(3)"), "40.54");
    EXPECT_EQ(T("lbl_a1(4)"), "----");
    EXPECT_EQ(T("lbl_a1(5)"), "----");
    EXPECT_EQ(Fore("lbl_a1(5)"), kRed);
    EXPECT_EQ(Fore(Cell(11)), kRed);
    EXPECT_TRUE(std::isinf(d.Res.MudRatio[2][2][3][1][0]));
    EXPECT_EQ(rebar::GetPosStatus(3, 0, 0), rebar::kStatusFail);
}

// A pair the table of the pitch class lacks: one message, nothing changed.
TEST_F(RebarEditorTest, PairMissingFromTheTable) {
    core::DesignData& d = core::D();
    GiveBars(3);
    for (auto& e : d.Tbl.RebarCombo) {
        core::RebarComboRec& c = e[1];
        if (c.Dia1 == 19 && c.Dia2 == 22) c = core::RebarComboRec{};
    }
    ui::Form1& f = Open(3, 6, 0);
    Choose(22, 19, true);
    const auto res = std::make_unique<core::ResultData>(d.Res);
    const auto work = std::make_unique<core::WorkData>(d.Work);
    os.QueueMsgBox(plat::ID_OK, "D22-D19は鉄筋の組合せ表にありません。");
    f.lbl_1_DblClick(3);
    EXPECT_EQ(T(Cell(3)), "D13");
    os.QueueMsgBox(plat::ID_OK, "D22-D19は鉄筋の組合せ表にありません。");
    f.lbl_2_DblClick(60);
    EXPECT_EQ(os.msgBoxes.size(), 2u);
    EXPECT_TRUE(d.Res == *res);
    EXPECT_TRUE(d.Work == *work);
    EXPECT_FALSE(L(Cell(3))->font().bold());
}

// ---- OK and Cancel ---------------------------------------------------------------------------

TEST_F(RebarEditorTest, CancelPutsEverythingBack) {
    core::DesignData& d = core::D();
    for (int method : {1, 0}) {
        SCOPED_TRACE(method);
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        GiveBars(44);
        SetBars(4, 2, 44, 0, 0, 0.0);  // a cell opened without bars
        d.Work.MemberForce[2] = {30.0, 1.5, 0, 0.25, 1.1, 1.1, 1};
        d.Res.AsdChkC[2] = 12.5;
        const auto res = std::make_unique<core::ResultData>(d.Res);
        const auto work = std::make_unique<core::WorkData>(d.Work);
        // The clicks and assignments below change the pull-out record.
        for (bool closeBox : {false, true}) {
            ui::Form1& f = Open(44, 6, 0);
            Choose(19, 13, true);
            f.lbl_1_DblClick(13);
            Choose(22, 0);
            f.lbl_2_DblClick(0);
            f.lbl_1_Click(2);
            ASSERT_EQ(d.Res.BarDia1[4][2][44][0], 19);
            ASSERT_EQ(d.Res.BarDia1[1][1][44][0], 22);
            if (closeBox) {
                f.show();
                f.close();
            } else {
                f.Command2_Click();
            }
            EXPECT_EQ(f.result(), QDialog::Rejected);
            auto after = std::make_unique<core::ResultData>(d.Res);
            // The backups stay as the opening took them (the rebar-edit tab
            // reads them).
            after->BarStateFlgBak = res->BarStateFlgBak;
            after->FootShearRebarBak = res->FootShearRebarBak;
            EXPECT_TRUE(*after == *res) << closeBox;
            EXPECT_TRUE(d.Work.MemberForce == work->MemberForce) << closeBox;
            EXPECT_TRUE(d.Work.ReqRebar == work->ReqRebar) << closeBox;
            EXPECT_EQ(d.State.EditFlg, 0);
        }
    }
    EXPECT_TRUE(os.msgBoxes.empty());
    EXPECT_EQ(host_.enabled, 0);
    EXPECT_TRUE(host_.colours.empty());
}

TEST_F(RebarEditorTest, OkKeepsTheEditsAndRecoloursTheButton) {
    core::DesignData& d = core::D();
    GiveBars(53, 1);
    for (int p = 1; p <= 5; ++p) {
        for (int s = 1; s <= 3; ++s) d.Res.CrackWlim[53][1] = 0.02;
    }
    d.Work.DblPitchSw = 0;
    ui::Form1& f = Open(53, 4, 0, 1);
    Choose(25, 0);
    f.lbl_1_DblClick(0);
    f.cmd_ok_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(d.State.EditFlg, 1);
    EXPECT_EQ(d.Res.BarDia1[1][1][53][1], 25);
    EXPECT_EQ(host_.enabled, 1);
    ASSERT_EQ(host_.colours.size(), 1u);
    EXPECT_EQ(host_.colours[0].first, 93);
    EXPECT_EQ(host_.colours[0].second, rebar::GetPosStatus(53, 1, 0));
}

// The program's click order: the click that selects comes before the
// double click that assigns, and the double click gives no second click.
TEST_F(RebarEditorTest, MouseClickComesBeforeTheDoubleClick) {
    core::DesignData& d = core::D();
    GiveBars(3);
    ui::Form1& f = Open(3, 6, 0);
    f.show();
    Choose(16, 0);
    QLabel* cell = L(Cell(11));
    QTest::mouseClick(cell, Qt::LeftButton);
    EXPECT_EQ(f.lb1_no(), 11);
    EXPECT_EQ(d.Res.BarDia1[2][2][3][0], 13);
    f.lbl_2_Click(60);
    QTest::mouseDClick(cell, Qt::LeftButton);
    EXPECT_EQ(d.Res.BarDia1[2][2][3][0], 16);
    f.hide();
}

}  // namespace
