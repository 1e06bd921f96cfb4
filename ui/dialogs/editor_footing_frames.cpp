/*
 * Builds the footing frames of the rebar editor, then shows and re-checks their cells through the
 * functions of ui/dialogs/editor_footing.h. The constructor builds both frames. Load must run
 * before any click: it sets limitState_, which makes Cell() return the lbl_5 or the lbl_4 grid,
 * and it sets the selection lb5No_. Click, double click and the shear buttons all end in Show,
 * which looks up each returned LabelFill by object name under the editor window and writes its
 * text and colour.
 */
#include "ui/dialogs/editor_footing_frames.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>

#include "core/design_data.h"
#include "platform/qt/qt_platform.h"
#include "ui/dialogs/dialog_kit.h"
#include "ui/dialogs/editor_texts.h"
#include "ui/dialogs/editor_widgets.h"
#include "ui/dialogs/shear_rebar_dialog.h"

namespace ui {

using plat::qt::ToQ;

namespace {

// Cells and their headings, and the columns of the value rows (twips).
constexpr int kCellW = 915;
constexpr int kCellH = 270;
constexpr int kHeadH = 255;
// Column j of a value row starts at kPitch × j with width kValueW, so neighbouring value labels
// overlap by 795 − 780 = 15 twips.
constexpr int kPitch = 780;
constexpr int kValueW = 795;
constexpr int kButtonW = 1245;
// The shear boxes of the limit-state frame.
constexpr int kBoxW = 2355;

// WindowText is read from the application palette on each call; Black, and any value not listed,
// falls through to the black at the end.
QColor InkColour(footing::Ink ink) {
    switch (ink) {
        case footing::Ink::Red: return QColor(255, 0, 0);
        case footing::Ink::Green: return QColor(0, 255, 0);
        case footing::Ink::Orange: return QColor(255, 128, 0);
        case footing::Ink::WindowText: return QApplication::palette().color(QPalette::WindowText);
        case footing::Ink::Black: break;
    }
    return QColor(0, 0, 0);
}

// A heading over its unit, as the detail panels stack them: the heading's
// text at the top of its box, the unit in the lower part of the box.
QLabel* HeadingWithUnit(const QString& name, const std::string& head, const QString& unitName,
                        const std::string& unit, QWidget* parent, int left, int top, int width) {
    // The heading box is 375 high; the unit label sits kUnitTop − 240 below the heading's top, the
    // same offset that the allowable-stress headings use.
    QLabel* h = MakeLabel(name, head, Look::Heading, parent, left, top, width, 375);
    HeadingOverUnit(h);
    MakeLabel(unitName, unit, Look::Unit, parent, left, top + kUnitTop - 240, width, kUnitH);
    return h;
}

// Bold and italic are switched together, which is how a double-pitch cell is marked; the font is
// changed on a copy and then set back on the label.
void SetBoldItalic(QLabel* l, bool on) {
    QFont f = l->font();
    f.setBold(on);
    f.setItalic(on);
    l->setFont(f);
}

// The grid of four cells with its headings and the two shear-reinforcement
// buttons; `x` is the left of the cell columns, `heads` the indexes of
// lbl_ft for the corner, the two columns and the two rows.
void BuildGrid(QWidget* f, int x, int cornerW, const std::array<int, 5>& heads,
                      const char* cellName, std::array<EditorLabel*, 4>& cells,
                      std::array<QLabel*, 2>& rowHeads, int buttonHead, int firstButton,
                      std::array<QPushButton*, 4>& buttons) {
    // The cell columns start at x and x + 900 with width 915, and the rows at 240 and 480, so cell
    // i = 2 × side + face follows the header's numbering.
    MakeLabel(ArrayName("lbl_ft", heads[0]), "フーチング", Look::Heading, f, 0, 0, cornerW, kHeadH);
    MakeLabel(ArrayName("lbl_ft", heads[1]), "上側", Look::Heading, f, x, 0, kCellW, kHeadH);
    MakeLabel(ArrayName("lbl_ft", heads[2]), "下側", Look::Heading, f, x + 900, 0, kCellW, kHeadH);
    const char* side[2] = {"海側", "陸側"};
    for (int s = 0; s < 2; ++s) {
        rowHeads[s] = MakeLabel(ArrayName("lbl_ft", heads[3 + s]), side[s], Look::Heading, f, 0,
                                240 + 240 * s, cornerW, kCellH);
        for (int p = 0; p < 2; ++p) {
            const int i = 2 * s + p;
            cells[i] = MakeEditorLabel(ArrayName(cellName, i), "", Look::Value, f, x + 900 * p,
                                       240 + 240 * s, kCellW, kCellH);
        }
    }
    // The button column begins after the two cell columns, 1800 twips right of x.
    const int bx = x + 1800;
    MakeLabel(ArrayName("lbl_ft", buttonHead), "せん断補強筋", Look::Heading, f, bx, 0, 1305, kHeadH);
    for (int s = 0; s < 2; ++s) {
        QPushButton* b = Button(ArrayName("Cmd補", firstButton + s), "補強筋の設定", f);
        Place(b, bx + 30, 270 + 240 * s, kButtonW, kHeadH);
        // The two grids share cmd補_: the limit-state grid fills slots 0 and 1, the
        // allowable-stress grid slots 2 and 3.
        buttons[firstButton + s] = b;
    }
}

}  // namespace

FootingFrames::FootingFrames(QWidget* window, QFrame* fraFug, QFrame* fraFu, EditorState state)
    : window_(window), fraFug_(fraFug), fraFu_(fraFu), state_(std::move(state)) {
    // Both frames are always built; Load later decides which grid Cell() and the buttons act on.
    BuildLimitStateFrame(fraFug_);
    BuildAllowableStressFrame(fraFu_);
}

void FootingFrames::BuildLimitStateFrame(QFrame* f) {
    BuildGrid(f, 1200, 1245, {21, 24, 25, 22, 23}, "lbl_5", lbl5_, rowHead5_, 47, 0, cmd補_);
    // The three shear boxes: ultimate normal, ultimate seismic (lbl_ft(27)
    // to (35), hidden without a seismic moment), serviceability.
    struct Box {
        int left;
        int title;   // lbl_ft index of the title
        int firstFt; // lbl_ft index of its other headings and units; -1 unnamed
        const char* text;
        int firstValue;
    };
    // Only the seismic box has firstFt ≥ 0. Its names count up from 28: formula heading 28, its
    // unit 29, then three heading/unit pairs 30 to 35. In the other boxes name() returns an empty
    // name, so those headings cannot be found by name.
    const Box boxes[3] = {{0, 26, -1, "せん断－終局常時", 0},
                          {2340, 27, 28, "せん断－終局地震時", 4},
                          {4680, 38, -1, "せん断－使用時", 8}};
    for (const Box& b : boxes) {
        // The labels present before the box is built are recorded, so that afterwards only the
        // labels new to this box, its title included, go into seismicBox_.
        const QList<QLabel*> before = f->findChildren<QLabel*>();
        int ft = b.firstFt;
        auto name = [&ft]() { return ft < 0 ? QString() : ArrayName("lbl_ft", ft++); };
        MakeLabel(ArrayName("lbl_ft", b.title), b.text, Look::Heading, f, b.left, 900, kBoxW, kHeadH);
        const QString formulaName = name();
        const QString formulaUnit = name();
        HeadingWithUnit(formulaName, "Vyd = Vcd + Vsd", formulaUnit, "(kN/m)", f, b.left, 1140, kBoxW);
        // "Vyd = Vcd + Vsd" with three decimals each: the small font fits it.
        QLabel* formula = MakeLabel(ArrayName("lbl_a5", b.firstValue + 1), "", Look::Value, f, b.left,
                                    1500, kBoxW, kCellH);
        QFont small = formula->font();
        small.setPixelSize(10);
        formula->setFont(small);
        const char* heads[3] = {"Vd", "γiVd ", "γiVd "};
        const char* units[3] = {"(kN/m)", "Vcd", "Vyd"};
        // Value slots within a box: +0 Vd, +2 the γiVd/Vcd ratio, +3 the γiVd/Vyd ratio. Slot +1
        // is the formula label above, which matches the order in which LimitStateDetails fills
        // lbl_a5.
        const int values[3] = {0, 2, 3};
        for (int j = 0; j < 3; ++j) {
            const QString headName = name();
            const QString unitName = name();
            QLabel* h = HeadingWithUnit(headName, heads[j], unitName, units[j], f,
                                        b.left + kPitch * j, 1740, kValueW);
            // The underline on the γiVd headings draws the fraction line over the unit label Vcd
            // or Vyd below them.
            if (j > 0) Underline(h, true);
            MakeLabel(ArrayName("lbl_a5", b.firstValue + values[j]), "", Look::Value, f,
                      b.left + kPitch * j, 2100, kValueW, kCellH);
        }
        // The seismic box is shown only with a seismic moment.
        if (b.firstFt >= 0) {
            for (QLabel* l : f->findChildren<QLabel*>()) {
                if (!before.contains(l)) seismicBox_.push_back(l);
            }
        }
    }
    // The legend: "γiVd / Vcd：補強筋なし", "γiVd / Vyd：補強筋あり".
    const char* legend[2][2] = {{"Vcd", "：補強筋なし"}, {"Vyd", "：補強筋あり"}};
    for (int k = 0; k < 2; ++k) {
        const int left = 2340 * k;
        // The legend labels are LblFH(0 .. 2) for the first entry and LblFH(3 .. 5) for the
        // second.
        QLabel* h = MakeLabel(ArrayName("LblFH", 3 * k), "γiVd ", Look::Unit, f, left, 2430, 600, 195);
        Underline(h, true);
        MakeLabel(ArrayName("LblFH", 3 * k + 1), legend[k][0], Look::Unit, f, left, 2610, 600, 195);
        MakeLabel(ArrayName("LblFH", 3 * k + 2), legend[k][1], Look::Plain, f, left + 630, 2520, 1500,
                  195);
    }
    for (int i = 0; i < 4; ++i) {
        // These lambdas capture this, so the FootingFrames object must outlive the labels and the
        // window.
        lbl5_[i]->onClick = [this, i] { lbl_5_Click(i); };
        lbl5_[i]->onDblClick = [this, i] { lbl_5_DblClick(i); };
    }
    for (int i = 0; i < 2; ++i)
        QObject::connect(cmd補_[i], &QPushButton::clicked, window_, [this, i] { Cmd補_Click(i); });
}

void FootingFrames::BuildAllowableStressFrame(QFrame* f) {
    // The allowable-stress grid starts at 900, uses a corner as wide as a cell and puts its
    // buttons in cmd補_ slots 2 and 3.
    BuildGrid(f, 900, kCellW, {16, 62, 61, 63, 64}, "lbl_4", lbl4_, rowHead4_, 54, 2, cmd補_);
    // Bending and shear.
    MakeLabel(ArrayName("lbl_ft", 0), "曲げ、せん断", Look::Heading, f, 0, 1020, 7815, kHeadH);
    const char* heads[10] = {"M", "d", "S", "Asn", "ピッチ", "As", "J", "σs", "σc", "τ"};
    const char* units[10] = {"(kN・m)", "(cm)", "(kN/m)", "(cm2)", "(cm)", "(cm2)", "", "(N/mm2)",
                             "(N/mm2)", "(N/mm2)"};
    for (int j = 0; j < 10; ++j) {
        HeadingWithUnit(ArrayName("lbl_ft", 1 + j), heads[j], QString(), units[j], f, kPitch * j, 1260,
                        kValueW);
        MakeLabel(ArrayName("lbl_a4", j), "", Look::Value, f, kPitch * j, 1620, kValueW, kCellH);
    }
    // Shear reinforcement: required Ab and provided As.
    MakeLabel(ArrayName("lbl_ft", 41), "せん断補強筋", Look::Heading, f, 0, 1980, 1575, kHeadH);
    HeadingWithUnit(ArrayName("lbl_ft", 56), "Ab", QString(), "(cm2)", f, 0, 2220, kValueW);
    HeadingWithUnit(ArrayName("lbl_ft", 58), "As", QString(), "(cm2)", f, kPitch, 2220, kValueW);
    MakeLabel(ArrayName("lbl_a4", 10), "", Look::Value, f, 0, 2610, kValueW, kCellH);
    MakeLabel(ArrayName("lbl_a4", 11), "", Look::Value, f, kPitch, 2610, kValueW, kCellH);
    // Allowable stresses.
    MakeLabel(ArrayName("lbl_ko", 34), "許容応力度", Look::Heading, f, 5460, 1980, kBoxW, kHeadH);
    const struct { int head; const char* text; int value; } allow[3] = {
        {32, "σsa", 14}, {31, "σca", 13}, {33, "τa", 15}};
    for (int j = 0; j < 3; ++j) {
        QLabel* h = MakeLabel(ArrayName("lbl_ko", allow[j].head), allow[j].text, Look::Selector, f,
                              5460 + kPitch * j, 2220, kValueW, 375);
        HeadingOverUnit(h);
        MakeLabel(QString(), "(N/mm2)", Look::Unit, f, 5460 + kPitch * j, 2220 + kUnitTop - 240,
                  kValueW, kUnitH);
        // The labels are created in the order σsa (14), σca (13), τa (15); value − 13 stores them
        // as allow_[0] σca, [1] σsa, [2] τa, the order Load fills them in.
        allow_[allow[j].value - 13] = MakeLabel(ArrayName("lbl_a", allow[j].value), "", Look::Value, f,
                                                5460 + kPitch * j, 2580, kValueW, kCellH);
    }
    for (int i = 0; i < 4; ++i) {
        lbl4_[i]->onClick = [this, i] { lbl_4_Click(i); };
        lbl4_[i]->onDblClick = [this, i] { lbl_4_DblClick(i); };
    }
    for (int i = 2; i < 4; ++i)
        QObject::connect(cmd補_[i], &QPushButton::clicked, window_, [this, i] { Cmd補_Click(i); });
}

EditorLabel* FootingFrames::Cell(int i) const { return limitState_ ? lbl5_[i] : lbl4_[i]; }

void FootingFrames::Load(std::array<int, 5>& org1, std::array<int, 5>& org2) {
    const core::DesignData& d = core::D();
    // A DesignMethodSw other than 0 selects the limit-state grid for the whole session until the
    // next Load.
    limitState_ = d.Opt.DesignMethodSw != 0;
    const bool seismic = state_.jflg() == 1;
    for (int s = 0; s < 2; ++s) {
        SetText(rowHead5_[s], d.Pres.SeaLandName[s]);
        SetText(rowHead4_[s], d.Pres.SeaLandName[s]);
    }
    for (QLabel* l : seismicBox_) l->setVisible(seismic);
    const int firstButton = limitState_ ? 0 : 2;
    // Only the buttons of the active method are enabled or disabled, each by whether its side
    // exists; the other method's buttons are left as they are.
    for (int s = 1; s <= 2; ++s) cmd補_[firstButton + s - 1]->setEnabled(footing::SidePresent(s));
    for (int i = 0; i < footing::kCellCnt; ++i) {
        EditorLabel* cell = Cell(i);
        // For a missing side, LoadCell returns a default CellView: empty caption, no bold italic,
        // window text colour and org bars 0.
        cell->setEnabled(footing::SidePresent(footing::CellSection(i)));
        const footing::CellView v = footing::LoadCell(i, limitState_, seismic);
        SetText(cell, v.caption);
        SetBoldItalic(cell, v.doublePitch);
        SetInk(cell, v.coloured ? InkColour(footing::StatusInk(v.status)) : InkColour(footing::Ink::WindowText));
        if (v.marked) {
            // L2 is shown as soon as any cell is marked; Load never hides it.
            if (QLabel* l2 = window_->findChild<QLabel*>("L2")) l2->show();
        }
        org1[i] = v.org1;
        org2[i] = v.org2;
    }
    const auto& a = d.Inp.DesignCond.AllowStress;
    // allow_[0] σca takes AllowStress[2], [1] σsa takes [1] and [2] τa takes [3], the same indexes
    // AllowableStressDetails checks σc, σs and τ against.
    SetText(allow_[0], Plain(a[2]));
    SetText(allow_[1], Plain(a[1]));
    SetText(allow_[2], Plain(a[3]));
    // The selection starts at 0, or at 2 when the footing has only the land side.
    lb5No_ = footing::FirstCell();
}

void FootingFrames::Select(int index) {
    // The previous selection is unpainted first, so lb5No_ must already hold a valid cell, as Load
    // and each Select leave it.
    PaintSelected(Cell(lb5No_), false);
    PaintSelected(Cell(index), true);
    lb5No_ = index;
}

void FootingFrames::Show(const footing::CellDetails& details, int index) {
    for (const footing::LabelFill& f : details.labels) {
        // A fill whose name matches no label under the window is skipped.
        QLabel* l = window_->findChild<QLabel*>(ToQ(f.name));
        if (!l) continue;
        SetText(l, f.text);
        if (f.coloured) SetInk(l, InkColour(f.ink));
    }
    // After the labels are filled, the cell itself is coloured by the returned status, over any
    // earlier colour.
    SetInk(Cell(index), InkColour(footing::StatusInk(details.status)));
}

void FootingFrames::Click(int index) {
    // An index out of range, or a cell of a missing side, is ignored and the selection stays where
    // it was.
    if (index < 0 || index >= footing::kCellCnt || !footing::SidePresent(footing::CellSection(index)))
        return;
    Select(index);
    Show(footing::ClickCell(index, limitState_, state_.jflg() == 1), index);
}

void FootingFrames::DblClick(int index) {
    if (index < 0 || index >= footing::kCellCnt || !footing::SidePresent(footing::CellSection(index)))
        return;
    // The bar choice is read from the editor at the moment of the double click; the double-pitch
    // switch comes from the shared design data.
    const footing::Assignment a = footing::AssignBars(index, state_.kin1(), state_.kin2(),
                                                      core::D().Work.DblPitchSw, limitState_,
                                                      state_.jflg() == 1);
    // A refused pair leaves the cell, its details and the selection unchanged.
    if (a.refused) return;
    EditorLabel* cell = Cell(index);
    SetText(cell, a.caption);
    SetBoldItalic(cell, a.doublePitch);
    // A double click does not call Select, so lb5No_ keeps the previously selected cell.
    if (!limitState_) PaintSelected(cell, true);
    Show(a.details, index);
    if (a.marked) {
        if (QLabel* l2 = window_->findChild<QLabel*>("L2")) l2->show();
    }
}

void FootingFrames::lbl_5_Click(int index) { Click(index); }
void FootingFrames::lbl_5_DblClick(int index) { DblClick(index); }
void FootingFrames::lbl_4_Click(int index) { Click(index); }
void FootingFrames::lbl_4_DblClick(int index) { DblClick(index); }

void FootingFrames::Cmd補_Click(int index) {
    core::DesignData& d = core::D();
    // Limit-state buttons 0 and 1, and allowable-stress buttons 2 and 3, both map to sides 0 and
    // 1. An index from the other method's range gives a side outside 0 .. 1, for example 2 under
    // the limit-state method, and does nothing.
    const int side = limitState_ ? index : index - 2;
    if (side < 0 || side > 1) return;
    // The 0-based side is stored in the shared data before ShowForm3 is called.
    d.Work.ShearRecNo = static_cast<std::int16_t>(side);
    if (ShowForm3(window_)) {
        // RecheckSide numbers sides from 1, hence side + 1; only the cells it returns are
        // recoloured.
        for (const footing::CellStatus& c : footing::RecheckSide(side + 1, limitState_, state_.jflg() == 1))
            SetInk(Cell(c.cell), InkColour(footing::StatusInk(c.status)));
    }
    // The selected cell's details are shown again whether or not the dialog was confirmed. Under
    // the limit-state method this re-runs its shear check with the side's current reinforcement.
    Click(lb5No_);
}

}  // namespace ui
