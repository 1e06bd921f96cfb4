/*
 * Runs the modal rebar editor for one location and direction table. Form_Load reads the location
 * and table from the work data, backs up the state flags and takes a RebarEditSnapshot before any
 * edit, then shows either the footing frames (location 0) or a grid of check cells with each
 * cell's bars, colour and serviceability mark. Single clicks select cells and fill the detail
 * panel of the active design method; double clicks check the chosen bar pair and rerun that
 * method's cell checks in the shared results. OK marks the data edited and reports the location
 * status to the host; Cancel, Escape or closing restores the snapshot.
 */
#include "ui/dialogs/rebar_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>

#include "calc/cell_checks.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/textfile.h"
#include "design_asd/asd_section_check.h"
#include "design_lsd/section_checks.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "rebar/bar_select.h"
#include "rebar/check_status.h"
#include "ui/dialogs/dialog_kit.h"
#include "ui/dialogs/editor_footing_frames.h"
#include "ui/dialogs/editor_texts.h"
#include "ui/dialogs/editor_widgets.h"

namespace ui {

using plat::qt::ToQ;

namespace {

// ---- Layout: the program's twips, 15 to a pixel ---------------------------------

// Grid pitches and sizes.
constexpr int kCellW = 915;
constexpr int kCellH = 270;
// The pitches are smaller than the cell sizes, so neighbouring boxes overlap by 15 twips (1 px)
// across and 30 twips (2 px) down, and their borders coincide.
constexpr int kColPitch = 900;
constexpr int kRowPitch = 240;
// Detail panels: column pitch and widths.
constexpr int kPanelPitch = 780;
// Panel columns overlap by 15 twips (1 px) in the same way.
constexpr int kPanelW = 795;

// ---- Locations ----------------------------------------------------------------------

bool IsPartition(int m) { return m >= 43 && m <= 46; }
// The footing, the side walls and the bottom-slab rooms.
bool IsWallOrSlab(int m) { return (m >= 0 && m <= 32) || (m >= 51 && m <= 82); }
// Side walls are the only locations whose grids use sections 4 and 5 (see LoadCells).
bool IsSideWall(int m) { return m >= 1 && m <= 32; }

// Grid cell index of section index r (0 .. 4) and point index c (0 .. 8).
int CellIndex(int r, int c) { return 10 * r + c; }

}  // namespace

// ---- Building the window -------------------------------------------------------------

Form1::Form1(QWidget* owner, RebarEditorHost& host) : QDialog(owner), host_(host) {
    setObjectName("Form1");
    setWindowTitle(ToQ("配筋編集"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // BuildWindow must run before Form_Load, which reads, moves and hides the widgets it creates.
    BuildWindow();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::BuildWindow() {
    // The layout fits a client area of 10140 × 8055 twips.
    setFixedSize(Px(10140), Px(8055));
    QFont small = font();
    // The smaller font is set on the dialog before its children exist, so each child made
    // afterwards inherits it unless it sets its own.
    small.setPixelSize(11);
    setFont(small);

    lblTt_ = MakeLabel("lbl_tt", "", Look::Plain, this, 150, 90, 7815, 315);
    QFont title = lblTt_->font();
    title.setBold(true);
    title.setPointSizeF(14.25);
    lblTt_->setFont(title);

    BuildBarChoice();
    BuildGrid();
    BuildLimitStatePanel();
    BuildAllowableStressPanel();
    BuildFootingFrames();

    // Placed for the limit-state panel; ShowFramesByMethod moves it to left 6550 under the
    // allowable-stress method.
    fraPw_ = MakeFrame("fraPw", this, 5000, 5120, 1725, 645);
    MakeLabel("Lbl(3)", "Pw", Look::Heading, fraPw_, 0, 0, kPanelW, 375);
    // The Pb*0.75 heading and value are shown only for the footing (m_ 0).
    lblPb75Head_ = MakeLabel("Lbl(4)", "Pb*0.75", Look::Heading, fraPw_, 780, 0, kPanelW, 375);
    lblPw_ = MakeLabel("LblPw", "", Look::Value, fraPw_, 0, 360, kPanelW, 270);
    lblPb75_ = MakeLabel("LblPb75", "", Look::Value, fraPw_, 780, 360, kPanelW, 270);

    cmdOk_ = Button("cmd_ok", "ＯＫ", this);
    Place(cmdOk_, 8730, 6660, 1275, 375);
    // Enter in the dialog presses OK.
    cmdOk_->setDefault(true);
    command2_ = Button("Command2", "キャンセル", this);
    Place(command2_, 8730, 7140, 1275, 375);
    connect(cmdOk_, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    // Cancel goes through Command2_Click, which restores the snapshot before closing.
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The legend starts visible, but ShowFramesByMethod hides it; ShowCellStatus shows it again
    // once a shown cell gets a serviceability mark.
    l2_ = MakeLabel("L2", "斜線太字－倍ピッチ配筋、｢*｣－使用限界状態より決定", Look::Plain, this, 210,
                    7740, 4215, 195);
    l1_ = MakeLabel("L1", "Ⅰ'、Ⅲ'　隅角部モーメント修正後", Look::Plain, this, 4890, 7740, 2535, 195);
}

void Form1::BuildBarChoice() {
    QGroupBox* frame = Frame("Frame2", "鉄筋径", this);
    Place(frame, 240, 540, 6315, 1065);
    // Ticking sets DblPitchSw to 2 and clearing sets it to 1; AssignCell reads that switch.
    chk倍_ = new QCheckBox(ToQ("倍ﾋﾟｯﾁ"), frame);
    chk倍_->setObjectName(ToQ("Chk倍"));
    Place(chk倍_, 180, 420, 855, 315);
    connect(chk倍_, &QCheckBox::clicked, this, [this] { Chk倍_Click(); });
    MakeLabel("", "主鉄筋", Look::Plain, frame, 1080, 300, 660, 240);
    MakeLabel("", "副鉄筋", Look::Plain, frame, 1080, 660, 660, 240);
    // An exclusive group keeps at most one main diameter down, and opt_1_Click keeps tKin1_ in
    // step with it.
    optGroup_ = new QButtonGroup(this);
    optGroup_->setExclusive(true);
    // Twelve diameter slots, one for each BarDia entry; SetUpBarChoice hides those outside
    // BarSizeMin .. BarSizeMax.
    for (int i = 0; i < 12; ++i) {
        opt1_[i] = Button(ArrayName("opt_1", i), "", frame);
        opt1_[i]->setCheckable(true);
        Place(opt1_[i], 1740 + 360 * i, 240, 375, 315);
        optGroup_->addButton(opt1_[i], i);
        connect(opt1_[i], &QPushButton::clicked, this, [this, i] { opt_1_Click(i); });
        // The secondary buttons are not grouped, so chk_1_Click unchecks the previous one itself;
        // a second click on the same button removes the secondary bar.
        chk1_[i] = Button(ArrayName("chk_1", i), "", frame);
        chk1_[i]->setCheckable(true);
        Place(chk1_[i], 1740 + 360 * i, 600, 375, 315);
        connect(chk1_[i], &QPushButton::clicked, this, [this, i] { chk_1_Click(i); });
    }
}

void Form1::BuildGrid() {
    fff_[0] = MakeFrame("FFF(0)", this, 210, 2040, 7965, 2715);
    QFrame* g = fff_[0];
    // Builds one clickable grid box at full cell size; only Selector and Heading change the
    // background from the Base role.
    auto label = [&](const char* name, int index, const std::string& text, Look look, int left,
                     int top) {
        auto* l = new EditorLabel(ArrayName(name, index), g);
        l->setText(ToQ(text));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        SetBack(l, look == Look::Selector ? QPalette::Light
                   : look == Look::Heading ? QPalette::ToolTipBase
                                           : QPalette::Base);
        Place(l, left, top, kCellW, kCellH);
        return l;
    };
    static const char* const kColHead[5] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ’", "Ⅲ’"};
    MakeLabel("Label11", "Ｎｏ", Look::Heading, g, 0, 0, kCellW, kCellH);
    // Column r is section r + 1 at left 900 × (r + 1); row c is point c + 1, with point 1 lowest
    // at top 2160 and point 9 at 240. ShowColumnsAndRows later moves these default places.
    for (int r = 0; r < 5; ++r) {
        const int s = r + 1;
        for (int c = 0; c < 9; ++c) {
            const int i = CellIndex(r, c);
            EditorLabel* l = label("lbl_1", i, "", Look::Value, kColPitch * s, kRowPitch * (9 - c));
            l->onClick = [this, i] { lbl_1_Click(i); };
            l->onDblClick = [this, i] { lbl_1_DblClick(i); };
            lbl1_[i] = l;
        }
        // Index 10r + 9 holds the column heading, so 9, 19 .. 49 are never cells, and the click
        // handlers reject any index ending in 9.
        lbl1_[CellIndex(r, 9)] = label("lbl_1", CellIndex(r, 9), kColHead[r], Look::Heading,
                                       kColPitch * s, 0);
        // The selector of section r takes index 10r, the first cell of its column, so lbl_2_Click
        // can paint index + 0 .. 8.
        const int sel = 10 * r;
        EditorLabel* sl = label("lbl_2", sel, "≫", Look::Selector, kColPitch * s, 2400);
        sl->onClick = [this, sel] { lbl_2_Click(sel); };
        sl->onDblClick = [this, sel] { lbl_2_DblClick(sel); };
        lbl2_[sel] = sl;
    }
    for (int c = 0; c < 9; ++c) {
        // Row headings 50 .. 58 show point numbers 1 .. 9.
        lbl1_[50 + c] = label("lbl_1", 50 + c, std::to_string(c + 1), Look::Heading, 0,
                              kRowPitch * (9 - c));
        EditorLabel* sl = label("lbl_3", c, "≪", Look::Selector, 5400, kRowPitch * (9 - c));
        sl->onClick = [this, c] { lbl_3_Click(c); };
        sl->onDblClick = [this, c] { lbl_3_DblClick(c); };
        lbl3_[c] = sl;
    }
    // "≫" points down in the vertical form of the font.
    for (int r = 0; r < 5; ++r) {
        QFont f = lbl2_[10 * r]->font();
        lbl2_[10 * r]->setText(ToQ("︾"));
        lbl2_[10 * r]->setFont(f);
    }
    // 全指定 selects the whole grid; it takes selector index 60, outside the column range 0 .. 40.
    EditorLabel* all = label("lbl_2", 60, "全指定", Look::Selector, 5400, 2400);
    all->onClick = [this] { lbl_2_Click(60); };
    all->onDblClick = [this] { lbl_2_DblClick(60); };
    lbl2_[60] = all;
    // lbl_2(50) and lbl_3(9) fill the grid's corners and are disabled, so they receive no clicks.
    lbl2_[50] = label("lbl_2", 50, "", Look::Selector, 0, 2400);
    lbl2_[50]->setEnabled(false);
    lbl3_[9] = label("lbl_3", 9, "", Look::Selector, 5400, 0);
    lbl3_[9]->setEnabled(false);
}

namespace {

// One result row of a detail panel: a title, headings with units below,
// value labels; columns at `lefts`.
struct RowText {
    const char* title;
    int titleW;
    std::vector<const char*> heads;
    std::vector<const char*> units;
};

}  // namespace

void Form1::BuildLimitStatePanel() {
    fraGj_ = MakeFrame("fra_gj", this, 210, 4890, 7185, 2775);
    // Three result rows 900 twips apart; SetLimitStateHeadings replaces the texts of rows 1 and 2
    // according to the location.
    const RowText rows[3] = {
        {"終局－曲げ(常時)", 4695, {"Md", "d", "Asn", "As", "Mud", "γiMd "},
         {"(kN･m)", "(cm)", "(cm2)", "(cm2)", "(kN・m)", "Mud"}},
        {"終局－曲げ(地震時)", 4695, {"Md", "d", "Asn", "As", "Mud", "γiMd "},
         {"(kN･m)", "(cm)", "(cm2)", "(cm2)", "(kN・m)", "Mud"}},
        {"使用－ひび割れ", 4695, {"Ms", "d", "As", "σse", "W", "Wlim"},
         {"(kN･m)", "(cm)", "(cm2)", "(N/mm2)", "(cm)", "(cm)"}},
    };
    // For each row, label 0 is the title, 1 .. 6 are the headings and 7 .. 12 are their units.
    std::array<QLabel*, 13>* kt[3] = {&lblKt0_, &lblKt1_, &lblKt2_};
    std::array<QLabel*, 6>* a[2] = {&lblA1_, &lblA2_};
    const char* ktName[3] = {"lbl_kt0", "lbl_kt1", "lbl_kt2"};
    const char* aName[3] = {"lbl_a1", "lbl_a2", "lbl_a3"};
    for (int row = 0; row < 3; ++row) {
        const int top = 900 * row;
        auto& k = *kt[row];
        k[0] = MakeLabel(ArrayName(ktName[row], 0), rows[row].title, Look::Heading, fraGj_, 0, top,
                         rows[row].titleW, 255);
        for (int j = 0; j < 6; ++j) {
            const int left = kPanelPitch * j;
            k[1 + j] = MakeLabel(ArrayName(ktName[row], 1 + j), rows[row].heads[j], Look::Heading,
                                 fraGj_, left, top + 240, kPanelW, 375);
            HeadingOverUnit(k[1 + j]);
            k[7 + j] = MakeLabel(ArrayName(ktName[row], 7 + j), rows[row].units[j], Look::Unit,
                                 fraGj_, left, top + kUnitTop, kPanelW, kUnitH);
            QLabel* v = MakeLabel(ArrayName(aName[row], j), "", Look::Value, fraGj_, left, top + 600,
                                  kPanelW, 270);
            // Rows 0 and 1 put their values into lblA1_ and lblA2_, and row 2 into lblA3_ 0 .. 5;
            // lblA3_ 6 .. 11 belong to the two boxes below.
            if (row < 2) {
                (*a[row])[j] = v;
            } else {
                lblA3_[j] = v;
            }
        }
        // The last heading (γiMd or Wlim) is underlined only in the two bending rows.
        Underline(k[6], row < 2);
    }
    // The chloride and compressive-stress boxes: title, three headings with
    // units, three values.
    struct Box {
        int frame;
        int left, top;
        const char* name;
        const char* title;
        int heads[3];  // label indexes of the headings, left to right
        const char* headText[3];
        int units[3];
        const char* unitText[3];
        int values[3];  // lbl_a3 indexes, left to right
    };
    // Both boxes stand at left 4740, the chloride box beside row 2 and the compressive box beside
    // row 1. In the compressive box the indexes run right to left: lbl_a3(11) under Ms, (10) under
    // 0.4f'ck and (9) under γiσc, which is how FillLimitStatePanel fills them.
    const Box boxes[2] = {
        {1, 4740, 1800, "lbl_kt3", "使用－塩化物イオン", {1, 2, 3}, {"Cd", "Clim", "γiCd"},
         {4, 5, 6}, {"(kg/m3)", "(kg/m3)", "Clim"}, {6, 7, 8}},
        {2, 4740, 900, "lbl_kt4", "使用－圧縮応力", {5, 3, 1}, {"Ms", "0.4f'ck", "γiσc"},
         {6, 4, 2}, {"(kN・m)", "(N/mm2)", "(N/mm2)"}, {11, 10, 9}},
    };
    for (const Box& b : boxes) {
        fff_[b.frame] = MakeFrame(ArrayName("FFF", b.frame), fraGj_, b.left, b.top, 2355, 900);
        QFrame* f = fff_[b.frame];
        auto& k = b.frame == 1 ? lblKt3_ : lblKt4_;
        k[0] = MakeLabel(ArrayName(b.name, 0), b.title, Look::Heading, f, 0, 0, 2355, 255);
        for (int j = 0; j < 3; ++j) {
            const int left = kPanelPitch * j;
            k[b.heads[j]] = MakeLabel(ArrayName(b.name, b.heads[j]), b.headText[j], Look::Heading, f,
                                      left, 240, kPanelW, 375);
            HeadingOverUnit(k[b.heads[j]]);
            k[b.units[j]] = MakeLabel(ArrayName(b.name, b.units[j]), b.unitText[j], Look::Unit, f,
                                      left, kUnitTop, kPanelW, kUnitH);
            lblA3_[b.values[j]] = MakeLabel(ArrayName("lbl_a3", b.values[j]), "", Look::Value, f,
                                            left, 600, kPanelW, 270);
        }
    }
    // Underlines γiCd, the ratio heading of the chloride box.
    Underline(lblKt3_[3], true);
}

void Form1::BuildAllowableStressPanel() {
    fraKo_ = MakeFrame("fra_ko", this, 210, 4890, 7545, 1815);
    // Each helper takes the object name and the array slot from the same index, so the name of a
    // label and its slot always agree.
    auto heading = [&](int index, const char* text, int left, int top, Look look = Look::Heading) {
        lblKo_[index] = MakeLabel(ArrayName("lbl_ko", index), text, look, fraKo_, left, top, kPanelW, 375);
        HeadingOverUnit(lblKo_[index]);
    };
    auto unit = [&](int index, const char* text, int left, int top) {
        lblKo_[index] = MakeLabel(ArrayName("lbl_ko", index), text, Look::Unit, fraKo_, left, top, kPanelW, kUnitH);
    };
    auto value = [&](int index, int left, int top) {
        lblA_[index] = MakeLabel(ArrayName("lbl_a", index), "", Look::Value, fraKo_, left, top, kPanelW, 270);
    };
    // Bending.
    lblKo_[0] = MakeLabel("lbl_ko(0)", "曲げ", Look::Heading, fraKo_, 0, 0, 6255, 255);
    const char* heads[8] = {"M", "d", "Asn", "ピッチ", "As", "J", "σs", "σc"};
    const char* units[7] = {"(kN・m)", "(cm)", "(cm2)", "(cm)", "(cm2)", "(N/mm2)", "(N/mm2)"};
    // Units sit under columns 0 .. 4, 6 and 7; column 5 (J) has none.
    const int unitCol[7] = {0, 1, 2, 3, 4, 6, 7};
    // Maps a column to the lblA_ index that FillAllowableStressPanel writes: column 2 (Asn) is
    // lblA_[7], and column 4 (As) is lblA_[2].
    const int valueOf[8] = {0, 1, 7, 4, 2, 3, 5, 6};
    for (int j = 0; j < 8; ++j) {
        heading(1 + j, heads[j], kPanelPitch * j, 240);
        value(valueOf[j], kPanelPitch * j, 600);
    }
    for (int u = 0; u < 7; ++u) unit(9 + u, units[u], kPanelPitch * unitCol[u], kUnitTop);
    // Pull-out.
    lblKo_[22] = MakeLabel("lbl_ko(22)", "抜け出し", Look::Heading, fraKo_, 0, 900, 1575, 255);
    heading(23, "Ｔ", 0, 1140);
    heading(24, "σst", 780, 1140);
    unit(25, "(kN/m)", 0, 900 + kUnitTop);
    unit(26, "(N/mm2)", 780, 900 + kUnitTop);
    // T goes into lblA_[9] and σst into lblA_[8].
    value(9, 0, 1500);
    value(8, 780, 1500);
    // Allowable stresses.
    lblKo_[16] = MakeLabel("lbl_ko(16)", "許容応力度", Look::Selector, fraKo_, 3900, 900, 2355, 255);
    heading(17, "τa", 3900, 1140, Look::Selector);
    heading(18, "σsa", 4680, 1140, Look::Selector);
    heading(20, "σca", 5460, 1140, Look::Selector);
    unit(27, "(N/mm2)", 3900, 900 + kUnitTop);
    unit(19, "(N/mm2)", 4680, 900 + kUnitTop);
    unit(21, "(N/mm2)", 5460, 900 + kUnitTop);
    // LoadCells sets lblA_[10] (τa), [11] (σsa) and [12] (σca) once, from AllowStress 3, 1 and 2.
    value(10, 3900, 1500);
    value(11, 4680, 1500);
    value(12, 5460, 1500);
}

void Form1::BuildFootingFrames() {
    // The footing grids and their panels stand at the place of the wall and
    // slab grid.
    fraFug_ = MakeFrame("fra_fug", this, 210, 2040, 7305, 2800);
    fraFu_ = MakeFrame("fra_fu", this, 210, 2040, 7935, 2985);
    fraFug_->hide();
    fraFu_->hide();
    // Each call of these lambdas reads Form1's current member, so the footing frames see later bar
    // clicks and JFlg without Form1 passing them again.
    FootingFrames::EditorState state;
    state.kin1 = [this] { return tKin1_; };
    state.kin2 = [this] { return tKin2_; };
    state.jflg = [this] { return jFlg_; };
    footing_ = std::make_unique<FootingFrames>(this, fraFug_, fraFu_, state);
}

// ---- Form_Load --------------------------------------------------------------------

void Form1::Form_Load() {
    core::DesignData& d = core::D();
    m_ = d.Work.MemberNo;
    t_ = d.Work.MemberTblNo;
    // divCnt_ 0 .. 8 shows points 1 .. divCnt_ + 1, and cellCnt_ 0 .. 3 picks a column layout;
    // clamping keeps grid indexes within sections 0 .. 4 and points 0 .. 8.
    divCnt_ = std::clamp<int>(d.Work.EditDivCnt, 0, 8);
    cellCnt_ = std::clamp<int>(d.Work.EditCellCnt, 0, 3);

    // Each opening starts at single pitch, which matches the unticked 倍ﾋﾟｯﾁ box.
    d.Work.DblPitchSw = 1;
    // The state flags of the edited table, for the rebar-edit tab.
    for (int p = 1; p <= 9; ++p) {
        for (int s = 1; s <= 5; ++s) {
            // The backup covers every location 0 .. 82 of table t_, points 1 .. 9 and sections 1
            // .. 5, and is taken before any click can change a flag.
            for (int m = 0; m <= 82; ++m) d.Res.BarStateFlgBak[p][s][m][t_] = d.Res.BarStateFlg[p][s][m][t_];
        }
    }
    d.Res.FootShearRebarBak = d.Res.FootShearRebar;
    // Taken here, before any click can write results, so Cancel returns exactly to the state at
    // opening.
    snapshot_.Take(m_, t_);
    // The cells re-checked here compute the partition pull-out through the
    // routines of the design methods.
    calc::InstallCellChecks();

    // JFlg becomes 1 when any point and section of this location has a moment in case 3 (the one
    // that feeds the seismic bending row) larger than 1e-6 in size.
    jFlg_ = 0;
    for (int p = 1; p <= 9; ++p) {
        for (int s = 1; s <= 5; ++s) {
            if (std::fabs(d.Work.MomSummary[p][s][m_][3][t_]) > 0.000001) jFlg_ = 1;
        }
    }

    // SetUpBarChoice also sets tKin1_ to the lowest shown diameter through opt_1_Click.
    SetUpBarChoice();
    SetText(lblTt_, t_ == 1 ? d.Tbl.RebarLocNameHead[m_] : d.Tbl.RebarLocName[m_]);
    // The chk1_ caption at BarSizeMin is the same text as opt1_ there, so tKin1_ keeps the lowest
    // diameter; tKin2_ starts with no secondary bar.
    tKin1_ = "D" + plat::qt::FromQ(chk1_[std::clamp<int>(d.Inp.BarSizeMin, 0, 11)]->text());
    tKin2_.clear();

    // Frames and headings are set before the footing return, so a footing still gets the panels of
    // its method.
    ShowFramesByMethod();
    SetLimitStateHeadings();
    // Location 0 is the footing: its own frames replace the wall and slab grid, and nothing below
    // runs.
    if (m_ == 0) {
        LoadFooting();
        return;
    }
    ShowColumnsAndRows();
    LoadCells();
}

void Form1::SetUpBarChoice() {
    const core::DesignData& d = core::D();
    const int lo = std::clamp<int>(d.Inp.BarSizeMin, 0, 11);
    // hi is clamped to lo .. 11, so a maximum below the minimum shows a single size: BarSizeMin 3
    // with BarSizeMax 1 gives lo = hi = 3.
    const int hi = std::clamp<int>(d.Inp.BarSizeMax, lo, 11);
    for (int i = 0; i < 12; ++i) {
        const bool on = i >= lo && i <= hi;
        opt1_[i]->setVisible(on);
        chk1_[i]->setVisible(on);
        if (!on) continue;
        const QString caption = QString::number(d.Tbl.BarDia[i]);
        opt1_[i]->setText(caption);
        chk1_[i]->setText(caption);
    }
    // setChecked emits no clicked signal, so opt_1_Click is called directly to set tKin1_.
    opt1_[lo]->setChecked(true);
    opt_1_Click(lo);
}

void Form1::ShowFramesByMethod() {
    const core::DesignData& d = core::D();
    // DesignMethodSw 0 selects the allowable-stress panel fraKo_; any other value selects the
    // limit-state panel fraGj_.
    const bool lsd = d.Opt.DesignMethodSw != 0;
    l2_->hide();
    // The chloride box shows only with ChlorideSw 2 and the compressive-stress box only with
    // H19Flg 1, both only under the limit-state method.
    fff_[1]->setVisible(lsd && d.Opt.ChlorideSw == 2);
    fff_[2]->setVisible(lsd && d.Opt.H19Flg == 1);
    Move(fraPw_, lsd ? 5000 : 6550, 5120);
    lblPb75Head_->setVisible(m_ == 0);
    lblPb75_->setVisible(m_ == 0);
    // The footing shows the value of rebar::GetMaxBarRatio beside Pw.
    if (m_ == 0) SetText(lblPb75_, Plain(rebar::GetMaxBarRatio()));
    fraGj_->setVisible(lsd);
    fraKo_->setVisible(!lsd);
    fraFug_->hide();
    fraFu_->hide();
    // For the footing, the wall grid and the corner legend hide, and fraFug_ (limit state) or
    // fraFu_ (allowable stress) takes their place.
    if (m_ == 0) {
        fff_[0]->hide();
        l1_->hide();
        fraGj_->setVisible(lsd);
        fraKo_->hide();
        (lsd ? fraFug_ : fraFu_)->show();
    }
}

// Columns by EditCellCnt, rows by EditDivCnt.
void Form1::ShowColumnsAndRows() {
    // Left positions (twips) of the columns 1 .. 5, 0 = hidden.
    int colLeft[5] = {900, 1800, 2700, 3600, 4500};
    int pointSelLeft = 5400;
    static const char* const kCornerHead[2] = {"Ⅰ’", "Ⅲ’"};
    const char* head4 = kCornerHead[0];
    const char* head5 = kCornerHead[1];
    // Case 0 shows Ⅰ Ⅱ Ⅲ at 900 .. 2700. Case 1 puts the corner columns, captioned Ⅰ and Ⅲ, at 900
    // and 2700 beside Ⅱ. Case 2 replaces Ⅰ with corner Ⅰ at 900 and moves Ⅲ’ to 3600. Case 3 shows
    // all five. The point selectors always stand one pitch right of the last column.
    switch (cellCnt_) {
        case 0:
            colLeft[3] = colLeft[4] = 0;
            pointSelLeft = 3600;
            break;
        case 1:
            colLeft[0] = colLeft[2] = 0;
            colLeft[3] = 900;
            colLeft[4] = 2700;
            head4 = "Ⅰ";
            head5 = "Ⅲ";
            pointSelLeft = 3600;
            break;
        case 2:
            colLeft[0] = 0;
            colLeft[3] = 900;
            colLeft[4] = 3600;
            head4 = "Ⅰ";
            pointSelLeft = 4500;
            break;
        default: break;
    }
    SetText(lbl1_[CellIndex(3, 9)], head4);
    SetText(lbl1_[CellIndex(4, 9)], head5);
    // The corner legend L1 shows whenever a corner column is in use.
    l1_->setVisible(cellCnt_ != 0);

    // Column selectors sit one row below the lowest point: divCnt_ 3 gives 240 × 5 = 1200.
    const int selTop = kRowPitch * (divCnt_ + 2);
    for (int r = 0; r < 5; ++r) {
        const bool colOn = colLeft[r] != 0;
        for (int c = 0; c <= 9; ++c) {
            QLabel* l = lbl1_[CellIndex(r, c)];
            // Rows up to divCnt_ are shown, and heading row 9 always shows in a shown column.
            const bool rowOn = c == 9 || c <= divCnt_;
            l->setVisible(colOn && rowOn);
            // shown_ records the visible cells; the double-click handlers assign bars only to
            // these.
            if (c < 9) shown_[CellIndex(r, c)] = colOn && rowOn;
            if (!colOn) continue;
            // Point 1 goes lowest: with divCnt_ 3, row 0 sits at 960 and row 3 at 240, just under
            // the headings at 0.
            Move(l, colLeft[r], c == 9 ? 0 : kRowPitch * (divCnt_ - c + 1));
        }
        lbl2_[10 * r]->setVisible(colOn);
        if (colOn) Move(lbl2_[10 * r], colLeft[r], selTop);
    }
    for (int c = 0; c < 9; ++c) {
        const bool rowOn = c <= divCnt_;
        lbl1_[50 + c]->setVisible(rowOn);
        lbl3_[c]->setVisible(rowOn);
        const int top = kRowPitch * (divCnt_ - c + 1);
        Move(lbl1_[50 + c], 0, top);
        Move(lbl3_[c], pointSelLeft, top);
    }
    Move(lbl3_[9], pointSelLeft, 0);
    Move(lbl2_[60], pointSelLeft, selTop);
    Move(lbl2_[50], 0, selTop);
}

// Rows 2 and 3 of the limit-state panel by the location and JFlg.
void Form1::SetLimitStateHeadings() {
    const core::DesignData& d = core::D();
    static const char* const kCrackRow[13] = {"使用－ひび割れ", "Ms", "d", "As", "σse", "W", "Wlim",
                                              "(kN･m)", "(cm)", "(cm2)", "(N/mm2)", "(cm)", "(cm)"};
    static const char* const kSeismicRow[13] = {"終局-曲げ地震時", "Md", "d", "Asn", "As", "Mud",
                                                "γiMd ", "(kN･m)", "(cm)", "(cm2)", "(cm2)",
                                                "(kN･m)", "Mud"};
    auto setRow = [](std::array<QLabel*, 13>& row, const char* const* texts) {
        for (int i = 0; i < 13; ++i) SetText(row[i], texts[i]);
    };
    // For walls and slabs with JFlg 1, row 1 becomes the seismic bending row and the crack-width
    // row moves to row 2. Otherwise row 1 is the crack-width row, row 2 and its values hide, and
    // the chloride box moves left into row 2's place.
    if (IsWallOrSlab(m_)) {
        if (jFlg_ == 1) {
            setRow(lblKt1_, kSeismicRow);
            setRow(lblKt2_, kCrackRow);
            Underline(lblKt1_[6], true);
            Move(fff_[1], 4740, 1800);
        } else {
            setRow(lblKt1_, kCrackRow);
            Underline(lblKt1_[6], false);
            for (QLabel* l : lblKt2_) l->hide();
            for (int i = 0; i < 6; ++i) lblA3_[i]->hide();
            Move(fff_[1], 0, 1800);
        }
        return;
    }
    // Partitions 43 .. 46 use MemberForce 1 .. 4 (m − 42), and row 1 becomes the axial row. Its
    // first heading reads 荷重状態 only where FillLimitStatePanel writes a state name under it: State
    // 3 or FacilitySw 1. Other locations keep the headings set at build time.
    if (IsPartition(m_)) {
        const core::PullOutRec& rec = d.Work.MemberForce[m_ - 42];
        SetText(lblKt1_[0], "終局－軸方向");
        SetText(lblKt1_[1], rec.State == 3 || d.Opt.FacilitySw == 1 ? "荷重状態" : "____");
        const char* heads[5] = {"Td", "Asn", "As", "Nud", "γiTd "};
        for (int i = 0; i < 5; ++i) SetText(lblKt1_[2 + i], heads[i]);
        Underline(lblKt1_[6], true);
        SetText(lblKt1_[7], "");
        SetText(lblKt1_[8], "(kN/m)");
        SetText(lblKt1_[12], "Nud");
        setRow(lblKt2_, kCrackRow);
        Move(fff_[1], 4740, 1800);
    }
}

void Form1::LoadCells() {
    const core::DesignData& d = core::D();
    // Side walls fill sections 1 .. 5, including the corner columns, and other locations fill 1 ..
    // 3; points run 1 .. divCnt_ + 1.
    const int lastSection = IsSideWall(m_) ? 5 : 3;
    for (int s = 1; s <= lastSection; ++s) {
        for (int p = 1; p <= divCnt_ + 1; ++p) {
            const int i = CellIndex(s - 1, p - 1);
            ShowCellBars(i);
            // Bars come first, because ShowCellStatus appends its mark to the caption that
            // ShowCellBars writes.
            ShowCellStatus(i, true);
        }
    }
    if (d.Opt.DesignMethodSw == 0) {
        // The allowable stresses beside the bending row (those of the
        // footing panel belong to its grid).
        const auto& allow = d.Inp.DesignCond.AllowStress;
        SetText(lblA_[11], Plain(allow[1]));
        SetText(lblA_[12], Plain(allow[2]));
        SetText(lblA_[10], Plain(allow[3]));
    }
}

void Form1::LoadFooting() { footing_->Load(orgFkin1_, orgFkin2_); }

// Caption, org_kin1/2 and font of a cell from the arrays.
void Form1::ShowCellBars(int index) {
    const core::ResultData& r = core::D().Res;
    // index is 10 × section + point, both counted from 0: index 23 is section 3, point 4 in the
    // 1-based arrays.
    const int si = index / 10;
    const int pi = index % 10;
    const int p = pi + 1;
    const int s = si + 1;
    // orgKin1_ and orgKin2_ keep the diameters shown at load, or 0 for none.
    orgKin1_[si][pi] = 0;
    orgKin2_[si][pi] = 0;
    std::string caption;
    const int dia1 = r.BarDia1[p][s][m_][t_];
    const int dia2 = r.BarDia2[p][s][m_][t_];
    // A secondary bar shows only after a main one: dia1 22 with dia2 19 gives "D22-D19", and dia1
    // 0 gives an empty caption.
    if (dia1 != 0) {
        caption = "D" + std::to_string(dia1);
        orgKin1_[si][pi] = dia1;
        if (dia2 != 0) {
            caption += "-D" + std::to_string(dia2);
            orgKin2_[si][pi] = dia2;
        }
    }
    QLabel* l = Cell(index);
    SetText(l, caption);
    QFont f = l->font();
    // Bit 2 of the state flag marks double pitch, which is shown bold italic as the legend L2
    // states.
    const bool dbl = (r.BarStateFlg[p][s][m_][t_] & 2) != 0;
    f.setBold(dbl);
    f.setItalic(dbl);
    l->setFont(f);
}

// Text colour and serviceability mark of a cell from its stored results.
// `showLegend`: a mark on a shown cell shows the legend L2.
void Form1::ShowCellStatus(int index, bool showLegend) {
    const core::DesignData& d = core::D();
    const int p = index % 10 + 1;
    const int s = index / 10 + 1;
    QLabel* l = Cell(index);
    // The colour comes from rebar::GetCellStatus with JFlg under either method; the mark is given
    // only under the limit-state method.
    SetCellColor(rebar::GetCellStatus(rebar::kStatusPass, p, s, m_, t_, jFlg_ == 1), *l);
    if (d.Opt.DesignMethodSw == 0) return;
    bool mark = false;
    // MarkSw 0 takes bit 1 of the state flag, and MarkSw 1 asks design_lsd::ChkSvcMark; any other
    // value gives no mark.
    if (d.Opt.MarkSw == 0) {
        mark = (d.Res.BarStateFlg[p][s][m_][t_] & 1) != 0;
    } else if (d.Opt.MarkSw == 1) {
        mark = design_lsd::ChkSvcMark(p, s, m_, t_) == 1;
    }
    if (!mark) return;
    l->setText(l->text() + "*");
    // A mark on a hidden cell still adds the "*" but leaves the legend as it is.
    if (showLegend && shown_[index]) l2_->show();
}

void Form1::SetCellColor(int status, QLabel& label) {
    // Black for a pass or any other status, red for kStatusFail, green for kStatusNear.
    QColor c(0, 0, 0);
    if (status == rebar::kStatusFail) c = QColor(255, 0, 0);
    if (status == rebar::kStatusNear) c = QColor(0, 255, 0);
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, c);
    label.setPalette(pal);
}

void Form1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    plat::qt::CentreOnScreen(this);
}

// ---- The bar choice -------------------------------------------------------------------

void Form1::opt_1_Click(int index) { tKin1_ = "D" + plat::qt::FromQ(opt1_[index]->text()); }

void Form1::chk_1_Click(int index) {
    // fkNo_ remembers the last secondary button clicked; unchecking it in code keeps at most one
    // secondary bar down.
    if (fkNo_ != index) chk1_[fkNo_]->setChecked(false);
    fkNo_ = index;
    // A checked 19 gives "-D19", read by BarTextDia from position 2; a click that clears the
    // button gives "".
    tKin2_ = chk1_[index]->isChecked() ? "-D" + plat::qt::FromQ(chk1_[index]->text()) : "";
}

// 2 doubles the pitch of later assignments, and 1 is single pitch.
void Form1::Chk倍_Click() { core::D().Work.DblPitchSw = chk倍_->isChecked() ? 2 : 1; }

// ---- Selection and details ----------------------------------------------------------

void Form1::Paint(int index, bool selected) { PaintSelected(Cell(index), selected); }

void Form1::ClearSelection() {
    // lb1No_ codes the current selection: 0 .. 48 is one cell, 50 .. 54 a column, 56 the whole
    // grid and 60 .. 68 a point row; any other value paints nothing.
    if (lb1No_ >= 0 && lb1No_ <= 48) {
        // Heading indexes ending in 9 are never painted.
        if (lb1No_ % 10 != 9) Paint(lb1No_, false);
    } else if (lb1No_ >= 50 && lb1No_ <= 54) {
        for (int c = 0; c < 9; ++c) Paint(CellIndex(lb1No_ - 50, c), false);
    } else if (lb1No_ == 56) {
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 9; ++c) Paint(CellIndex(r, c), false);
        }
    } else if (lb1No_ >= 60 && lb1No_ <= 68) {
        for (int r = 0; r < 5; ++r) Paint(CellIndex(r, lb1No_ - 60), false);
    }
}

void Form1::lbl_3_Click(int index) {
    if (index < 0 || index > 8) return;
    ClearSelection();
    // Paints the point in every column, hidden ones included; the later assignment takes only
    // shown_ cells.
    for (int r = 0; r < 5; ++r) Paint(CellIndex(r, index), true);
    lb1No_ = index + 60;
}

void Form1::lbl_2_Click(int index) {
    // Accepts 60 (全指定) and the column selectors 0, 10, 20, 30 and 40.
    if (index != 60 && (index < 0 || index > 40 || index % 10 != 0)) return;
    ClearSelection();
    if (index == 60) {
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 9; ++c) Paint(CellIndex(r, c), true);
        }
        lb1No_ = 56;
        return;
    }
    // index + c works because a selector's index equals the first cell of its column: 20 paints 20
    // .. 28.
    for (int c = 0; c < 9; ++c) Paint(index + c, true);
    // Column selector 20 is stored as 52.
    lb1No_ = 50 + index / 10;
}

void Form1::lbl_1_Click(int index) {
    if (index < 0 || index > 48 || index % 10 == 9) return;
    ClearSelection();
    Paint(index, true);
    lb1No_ = index;
    // A single click only shows details: click true lets a partition's pull-out be recomputed, but
    // no bars change.
    FillPanel(index, true);
}

void Form1::FillPanel(int index, bool click) {
    const core::DesignData& d = core::D();
    const int p = index % 10 + 1;
    const int s = index / 10 + 1;
    if (d.Opt.DesignMethodSw != 0) {
        FillLimitStatePanel(p, s, click);
    } else {
        FillAllowableStressPanel(p, s, click);
    }
    SetText(lblPw_, Plain(d.Res.ChkResultC[p][s][m_][t_]));
}

void Form1::FillLimitStatePanel(int p, int s, bool click) {
    core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    const double thr = d.Inp.Threshold;
    // The fourth index of MomSummary is the load case: 1 feeds normal bending, 3 seismic bending,
    // 2 the crack-width row and 4 the compressive-stress box.
    const int m = m_;
    const int t = t_;
    // Colours a label by rebar::GetCheckStatus of value against limit with the input Threshold;
    // ratios are judged against 1.0.
    auto colour = [&](QLabel* l, double limit, double value) {
        SetCellColor(rebar::GetCheckStatus(rebar::kStatusPass, limit, value, thr), *l);
    };
    // Bending, normal state.
    SetText(lblA1_[0], Plain(d.Work.MomSummary[p][s][m][1][t]));
    SetText(lblA1_[1], Plain(r.EffDepth[p][s][m][t]));
    SetText(lblA1_[2], Plain(r.ReqAs[p][s][m][1][t]));
    SetText(lblA1_[3], Plain(r.BarAs[p][s][m][t]));
    SetText(lblA1_[4], Plain(r.Mud[p][s][m][1][t]));
    SetText(lblA1_[5], Masked(r.MudRatio[p][s][m][1][t], "0.00"));
    colour(lblA1_[5], 1.0, r.MudRatio[p][s][m][1][t]);
    // Chloride ion and compressive stress.
    const core::ChlorideResRec& cl = r.ChlorideRes[p][s][m][t];
    SetText(lblA3_[6], Plain(cl.Cd));
    SetText(lblA3_[7], Plain(d.Inp.ChlorideSet.Clim));
    SetText(lblA3_[8], Plain(cl.Ratio));
    colour(lblA3_[8], 1.0, cl.Ratio);
    SetText(lblA3_[11], Plain(d.Work.MomSummary[p][s][m][4][t]));
    SetText(lblA3_[9], Masked(r.SigmaCd[p][s][m][t], "0.00"));
    // The compressive stress is judged against 0.4 f'ck: Fck 24 gives a limit of 9.60 under the
    // mask "0.00".
    colour(lblA3_[9], 0.4 * d.Inp.Fck, r.SigmaCd[p][s][m][t]);
    SetText(lblA3_[10], Masked(0.4 * d.Inp.Fck, "0.00"));

    // Row 2 and the crack-width row by the location.
    // The crack-width row: lbl_a3(0 .. 5) under a row 2 of its own, else
    // lbl_a2.
    const std::array<QLabel*, 6> row3 = {lblA3_[0], lblA3_[1], lblA3_[2],
                                         lblA3_[3], lblA3_[4], lblA3_[5]};
    const std::array<QLabel*, 6>* crack = nullptr;
    bool fourDecimals = false;
    // Location 0 falls into no branch, so crack stays null and only the rows above are written for
    // it.
    if (IsWallOrSlab(m) && m != 0) {
        if (jFlg_ == 1) {
            SetText(lblA2_[0], Plain(d.Work.MomSummary[p][s][m][3][t]));
            SetText(lblA2_[1], Plain(r.EffDepth[p][s][m][t]));
            SetText(lblA2_[2], Plain(r.ReqAs[p][s][m][3][t]));
            SetText(lblA2_[3], Plain(r.BarAs[p][s][m][t]));
            SetText(lblA2_[4], Plain(r.Mud[p][s][m][3][t]));
            SetText(lblA2_[5], Masked(r.MudRatio[p][s][m][3][t], "0.00"));
            colour(lblA2_[5], 1.0, r.MudRatio[p][s][m][3][t]);
            crack = &row3;
            // With the seismic row above it, the crack-width row moves to lblA3_ 0 .. 5 and W is
            // shown with the mask "0.0000".
            fourDecimals = true;
        } else {
            crack = &lblA2_;
        }
    } else if (IsPartition(m)) {
        const double as = r.BarAs[p][s][m][t];
        // A cell without steel has no pull-out to work out.
        if (click && as > 0.0) design_lsd::CalcPullOutBarG(m, as);
        // The record is read after any recomputation, so a click shows fresh pull-out values,
        // while a refresh after an assignment shows the stored ones.
        const core::PullOutRec& rec = d.Work.MemberForce[m - 42];
        std::string state;
        // State 3 shows as the seismic state; otherwise FacilitySw 1 shows the normal-case name,
        // and any other case leaves the text empty.
        if (rec.State == 3) {
            state = "地震時";
        } else if (d.Opt.FacilitySw == 1) {
            state = d.Pres.NormalCaseName;
        }
        SetText(lblA2_[0], state);
        SetText(lblA2_[1], Plain(rec.T));
        SetText(lblA2_[2], Plain(rec.AsReq));
        SetText(lblA2_[3], Plain(as));
        if (as > 0.0) {
            SetText(lblA2_[4], Plain(rec.Tud));
            SetText(lblA2_[5], Plain(rec.Ratio));
            colour(lblA2_[5], 1.0, rec.Ratio);
        } else {
            SetText(lblA2_[4], "");
            SetText(lblA2_[5], "");
            SetCellColor(rebar::kStatusPass, *lblA2_[5]);
        }
        crack = &row3;
    }
    if (!crack) return;
    const auto& c = *crack;
    // The allowable crack width belongs to the location and table, so it is the same for every
    // cell.
    const double wlim = r.CrackWlim[m][t];
    const double w = r.CrackW[p][s][m][t];
    SetText(c[0], Plain(d.Work.MomSummary[p][s][m][2][t]));
    SetText(c[1], Plain(r.EffDepth[p][s][m][t]));
    SetText(c[2], Plain(r.BarAs[p][s][m][t]));
    SetText(c[3], Plain(r.SigmaSe[p][s][m][t]));
    SetText(c[4], fourDecimals ? Masked(w, "0.0000") : Plain(w));
    // W is judged against Wlim rather than against 1.0.
    colour(c[4], wlim, w);
    SetText(c[5], Plain(wlim));
}

void Form1::FillAllowableStressPanel(int p, int s, bool click) {
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    const double thr = d.Inp.Threshold;
    const int m = m_;
    const int t = t_;
    // σsa is AllowStress[1] and σca is AllowStress[2], the values LoadCells shows under those
    // headings.
    const double sigmaSa = d.Inp.DesignCond.AllowStress[1];
    const double sigmaCa = d.Inp.DesignCond.AllowStress[2];
    auto colour = [&](QLabel* l, double limit, double value) {
        SetCellColor(rebar::GetCheckStatus(rebar::kStatusPass, limit, value, thr), *l);
    };
    SetText(lblA_[0], Plain(d.Work.MomSummary[p][s][m][1][t]));
    SetText(lblA_[1], Plain(r.EffDepth[p][s][m][t]));
    SetText(lblA_[7], Plain(r.ReqAs[p][s][m][1][t]));
    SetText(lblA_[4], Plain(r.BarPitch[p][s][m][t]));
    SetText(lblA_[2], Plain(r.BarAs[p][s][m][t]));
    SetText(lblA_[3], Plain(r.LeverArmJ[p][s][m][t]));
    SetText(lblA_[5], Plain(r.AsdChkA[p][s][m][t]));
    colour(lblA_[5], sigmaSa, r.AsdChkA[p][s][m][t]);
    SetText(lblA_[6], Plain(r.AsdChkB[p][s][m][t]));
    colour(lblA_[6], sigmaCa, r.AsdChkB[p][s][m][t]);
    // Only partitions have the pull-out row.
    if (!IsPartition(m)) return;
    const double as = r.BarAs[p][s][m][t];
    // A cell without steel has no pull-out stress to work out.
    if (click && as > 0.0) design_asd::CalcPullOutStressKyo(static_cast<std::int16_t>(m), as);
    // T is shown even without steel; only σst is blanked.
    SetText(lblA_[9], Plain(d.Work.MemberForce[m - 42].T));
    if (!(as > 0.0)) {
        SetText(lblA_[8], "");
        SetCellColor(rebar::kStatusPass, *lblA_[8]);
        return;
    }
    // σst comes from AsdChkC by partition, m − 42 in 1 .. 4: partition 44 reads AsdChkC[2].
    const double sigmaSt = r.AsdChkC[m - 42];
    SetText(lblA_[8], Plain(sigmaSt));
    // Coloured by its check only where the pull-out acts.
    if (design_asd::PullOutCounts(m, p)) {
        colour(lblA_[8], sigmaSa, sigmaSt);
    } else {
        SetCellColor(rebar::kStatusPass, *lblA_[8]);
    }
}

// ---- Bar assignment -------------------------------------------------------------------

bool Form1::AssignBars(const std::vector<int>& cells) {
    // Nothing to assign counts as success, so an empty selection shows no message.
    if (cells.empty()) return true;
    // A pair the bar-combination table does not hold: said once, nothing
    // changed.
    return CheckBarPair(tKin1_, tKin2_);
}

void Form1::AssignCell(int index, bool single) {
    core::DesignData& d = core::D();
    const int p = index % 10 + 1;
    const int s = index / 10 + 1;
    QLabel* l = Cell(index);
    // Caption, which also drops an earlier mark.
    SetText(l, tKin1_ + tKin2_);
    // Double pitch first: the checks read it.
    std::int16_t& flg = d.Res.BarStateFlg[p][s][m_][t_];
    const bool dbl = d.Work.DblPitchSw == 2;
    // Double pitch sets bit 2. Single pitch keeps only bit 1, the mark bit MarkSw 0 reads, and
    // clears every other bit: flag 3 becomes 1 at single pitch and stays 3 at double pitch.
    flg = static_cast<std::int16_t>(dbl ? (flg | 2) : (flg & 1));
    QFont f = l->font();
    f.setBold(dbl);
    f.setItalic(dbl);
    l->setFont(f);
    // "D22" gives 22, "-D19" gives 19 and an empty tKin2_ gives 0.
    const int dia1 = BarTextDia(tKin1_, 1);
    const int dia2 = BarTextDia(tKin2_, 2);
    // Reruns the cell checks of the active method on the new bars; Cancel brings the earlier
    // results back from the snapshot taken at load.
    if (d.Opt.DesignMethodSw != 0) {
        design_lsd::Get_Mud1(p, s, m_, dia1, dia2, t_);
        design_lsd::Get_W1(p, s, m_, dia1, dia2, t_);
    } else {
        design_asd::Get_σ1(static_cast<std::int16_t>(p), static_cast<std::int16_t>(s),
                           static_cast<std::int16_t>(m_), static_cast<std::int16_t>(dia1),
                           static_cast<std::int16_t>(dia2), static_cast<std::int16_t>(t_));
    }
    // Only a single-cell assignment refreshes the panel, with click false so a partition's
    // pull-out is not recomputed there.
    if (single) FillPanel(index, false);
    // The status is read after the checks, so colour and mark follow the new bars, and the caption
    // written above is the base for the mark.
    ShowCellStatus(index, true);
    if (single) SetText(lblPw_, Plain(d.Res.ChkResultC[p][s][m_][t_]));
}

void Form1::lbl_1_DblClick(int index) {
    if (index < 0 || index > 48 || index % 10 == 9) return;
    // The pair is checked before anything is written, so a pair outside the table leaves the cell
    // and its flags as they were.
    if (!AssignBars({index})) return;
    AssignCell(index, true);
}

void Form1::lbl_2_DblClick(int index) {
    std::vector<int> cells;
    for (int r = 0; r < 5; ++r) {
        // Index 60 takes every column, and a column selector 10r takes only its own; hidden cells
        // are skipped through shown_.
        if (index != 60 && index != 10 * r) continue;
        for (int c = 0; c < 9; ++c) {
            if (shown_[CellIndex(r, c)]) cells.push_back(CellIndex(r, c));
        }
    }
    if (!AssignBars(cells)) return;
    for (int i : cells) AssignCell(i, false);
}

void Form1::lbl_3_DblClick(int index) {
    if (index < 0 || index > 8) return;
    std::vector<int> cells;
    for (int r = 0; r < 5; ++r) {
        if (shown_[CellIndex(r, index)]) cells.push_back(CellIndex(r, index));
    }
    // One check covers the whole row: either every shown cell of the point gets the bars or none
    // does.
    if (!AssignBars(cells)) return;
    for (int i : cells) AssignCell(i, false);
}

// ---- OK and Cancel --------------------------------------------------------------------

void Form1::cmd_ok_Click() {
    // Marks the data as edited and enables the host's modified calculation before the dialog
    // closes.
    core::D().State.EditFlg = 1;
    host_.EnableModifiedCalc();
    // closing_ makes any later reject close plainly instead of restoring the snapshot.
    closing_ = true;
    accept();
    // The status is read from the edited results after accept and sent under the key 40 × table +
    // location: table 1, location 5 gives 45.
    const int status = rebar::GetPosStatus(m_, t_, 0);
    host_.SetLocationStatus(40 * t_ + m_, status);
}

void Form1::Command2_Click() {
    // Everything the editor and its checks wrote goes back as it was when
    // the editor opened; no check runs again.
    snapshot_.Restore();
    // closing_ lets any further reject pass straight to QDialog without a second restore.
    closing_ = true;
    QDialog::reject();
}

// Escape and closing the window reach reject; unless OK or Cancel has already run, they cancel
// like Command2 and restore the snapshot.
void Form1::reject() {
    if (closing_) {
        QDialog::reject();
        return;
    }
    Command2_Click();
}

// ---- The opener -------------------------------------------------------------------------

int ShowRebarEditor(QWidget* owner, RebarEditorHost& host) {
    const core::WorkData& w = core::D().Work;
    // A location outside 0 .. 82 or a table other than 0 or 1 opens nothing and returns −1;
    // otherwise the result is 1 for OK and 0 for any other close.
    if (w.MemberNo < 0 || w.MemberNo > 82 || w.MemberTblNo < 0 || w.MemberTblNo > 1) return -1;
    Form1 form(owner, host);
    return form.exec() == QDialog::Accepted ? 1 : 0;
}

}  // namespace ui
