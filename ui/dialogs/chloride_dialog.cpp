/*
 * Builds and runs the dialog for the 2002-edition settings. The constructor lays out the
 * chloride-ion frame on the left and the crack-width and K2 frames on the right, then calls
 * Form_Load, which fills every box from the shared design data. OK copies the boxes into a fresh
 * ChlorideSetRec, whose k1 and n come from SetFixedCrackCoefficients, and checks it with
 * FirstChlorideFault. Only when no field fails does it store each value through a Storer.
 * Showfrm2002 runs the dialog modally and returns whether that storing changed anything.
 */
#include "ui/dialogs/chloride_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/input_check_rules.h"

namespace ui {

namespace {

// The reference table of surface chloride concentrations beside the C0
// boxes (display only): a cell of it.
QLabel* RefCell(const char* text, QWidget* parent) {
    QLabel* l = Caption("", text, parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setMargin(3);
    return l;
}

QWidget* ReferenceTable(QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    // With zero spacing and margins, the boxed cells' frames touch, so the labels read as one
    // ruled table.
    g->setSpacing(0);
    g->setContentsMargins(0, 0, 0, 0);
    // "飛沫帯" spans rows 0 and 1 of column 0, beside the distance heading and the distances. Row 2
    // then puts its six values under it and under the five distances, column by column.
    g->addWidget(RefCell("飛沫帯", w), 0, 0, 2, 1);
    g->addWidget(RefCell("海岸からの距離(km)", w), 0, 1, 1, 5);
    const char* distance[] = {"汀線付近", "0.1", "0.25", "0.5", "1.0"};
    const char* value[] = {"13.0", "9.0", "4.5", "3.0", "2.0", "1.5"};
    for (int c = 0; c < 5; ++c) g->addWidget(RefCell(distance[c], w), 1, c + 1);
    for (int c = 0; c < 6; ++c) g->addWidget(RefCell(value[c], w), 2, c);
    return w;
}

}  // namespace

frm2002::frm2002(QWidget* owner) : DetailDialog(owner, "frm2002", "2002年制定詳細設定"), ok2_(this) {
    auto* top = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;

    // Left: the chloride-ion frame.
    QGroupBox* cl = Frame("", "使用時－塩化物イオン濃度に関して", this);
    auto* g = new QGridLayout(cl);
    // The long captions wrap, so that the dialog fits an 800 × 600 screen.
    auto row = [&](int r, int lbl, const char* caption, int box, const char* mask) {
        QLabel* label = Caption(ArrayName("Lbl_I", lbl), caption, cl);
        label->setWordWrap(true);
        label->setMaximumWidth(360);
        g->addWidget(label, r, 0);
        txtI_[box] = new NumberBox(ArrayName("txt_I", box), mask, cl);
        g->addWidget(txtI_[box], r, 1);
    };
    row(0, 0, "鋼材腐食発生限界濃度：Clim(kg/m3)", 0, "0.00");
    row(1, 20, "鋼材位置における塩化物イオン濃度の設計値Cdのばらつきを考慮した安全係数：γcl", 1, "0.00");

    // The C0 frame takes grid row 2 across both columns, between γcl and t. No row makes txt_I(2),
    // so txtI_[2] stays null, and Form_Load and OK never use it.
    QGroupBox* c0 = Frame("", "コンクリート表面における塩化物イオン濃度：C0(kg/m3)", cl);
    auto* c0Layout = new QVBoxLayout(c0);
    auto* c0Boxes = new QGridLayout;
    // The caption goes in column c and the box in column c + 1. A null caption leaves column c
    // empty, so the footing and partition-wall boxes line up under the 外 and 下 boxes in column 2.
    auto c0Box = [&](int i, int r, int c, const char* caption) {
        if (caption) c0Boxes->addWidget(Caption("", caption, c0), r, c);
        txtC0_[i] = new NumberBox(ArrayName("txtC0", i), "0.000", c0);
        c0Boxes->addWidget(txtC0_[i], r, c + 1);
    };
    c0Boxes->addWidget(Caption("", "側壁", c0), 0, 0);
    c0Box(0, 0, 1, "外");
    c0Box(1, 0, 3, "内");
    c0Boxes->addWidget(Caption("", "底版", c0), 1, 0);
    c0Box(2, 1, 1, "下");
    c0Box(3, 1, 3, "上");
    c0Boxes->addWidget(Caption("", "フーチング", c0), 2, 0);
    c0Box(4, 2, 1, nullptr);
    c0Boxes->addWidget(Caption("", "隔壁", c0), 3, 0);
    c0Box(5, 3, 1, nullptr);
    // The note spans all five columns: the member caption and two caption-and-box pairs.
    c0Boxes->addWidget(Caption(ArrayName("LblC0", 11), "※部材を検討しない場合は0を入力します", c0),
                       4, 0, 1, 5);
    c0Layout->addLayout(c0Boxes);
    // The reference table stands under the boxes, not beside them, so that
    // the dialog fits an 800 × 600 screen, as the main window does.
    c0Layout->addSpacing(6);
    c0Layout->addWidget(ReferenceTable(c0), 0, Qt::AlignLeft);
    g->addWidget(c0, 2, 0, 1, 2);

    row(3, 17, "設計耐用年数(一般に100年を上限とする)：ｔ(年)", 3, "0.0");
    row(4, 18, "コンクリートの塩化物イオンに対する拡散係数の特性値：Dk(cm2/年)", 4, "0.00");
    row(5, 19, "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数(cm2/年)：D0", 5,
        "0.0");
    g->addWidget(Caption(ArrayName("Lbl_I", 1), "※γi、γcに関しては安全係数タブの値を使用します", cl),
                 6, 0, 1, 2);
    columns->addWidget(cl);

    // Right: crack width, the formula and K2.
    auto* right = new QVBoxLayout;
    QGroupBox* cw = Frame("", "使用時－ひび割れ幅に関して", this);
    auto* cwLayout = new QGridLayout(cw);
    const char* cwCaption[2] = {"鋼材の表面形状がひび割れに及ぼす影響を表す係数：k1",
                                "引張鋼材の段数：n"};
    const char* cwMask[2] = {"0.00", "0"};
    for (int i = 0; i < 2; ++i) {
        QLabel* label = Caption(ArrayName("Lbl_W", i), cwCaption[i], cw);
        label->setWordWrap(true);
        label->setMaximumWidth(240);
        cwLayout->addWidget(label, i, 0);
        txtW_[i] = new NumberBox(ArrayName("txt_W", i), cwMask[i], cw);
        // Shown, not taken: a project file always reads k1 and n back as
        // the program uses them, so a typed value would hold only until
        // the project was opened again.
        txtW_[i]->setEnabled(false);
        cwLayout->addWidget(txtW_[i], i, 1);
    }
    right->addWidget(cw);
    QLabel* note = Caption(ArrayName("Lbl", 1),
                           "※このオプションを選択すると、使用限界のひび割れ幅の算定式に下式を採用します", this);
    note->setWordWrap(true);
    note->setMaximumWidth(340);
    right->addWidget(note);
    right->addWidget(Caption(ArrayName("Lbl", 0), "w=1.1K1K2K3{4c+0.7(Cφ-φ)[σse/Es+εφ]", this));
    QGroupBox* k2 = Frame("", "ひび割れ幅の算定式中のK2", this);
    auto* k2Layout = new QGridLayout(k2);
    // Form_Load selects the button whose index equals K2InputFlg: 0 chooses the formula and 1 the
    // typed value.
    k2Layout->addWidget(ok2_.Add("OK2", 0, "K2=15/(f'c+20)+0.7を使用", k2), 0, 0, 1, 2);
    k2Layout->addWidget(ok2_.Add("OK2", 1, "入力値を使用", k2), 1, 0);
    // In this dialog the K2 box keeps its text as typed.
    txtK2_ = new NumberBox("txtK2", "0.00", k2, false);
    k2Layout->addWidget(txtK2_, 1, 1);
    right->addWidget(k2);
    right->addStretch();
    columns->addLayout(right);
    top->addLayout(columns);

    AddOkCancelRow(this, top, [this] { cmdOK_Click(); });
    Form_Load();
}

void frm2002::Form_Load() {
    const core::DesignData& d = core::D();
    const core::ChlorideSetRec& c = d.Inp.ChlorideSet;
    core::ChlorideSetRec used = c;
    // k1 and n are shown from a copy passed through SetFixedCrackCoefficients, not from the stored
    // record. Every other box shows the stored value itself.
    core::SetFixedCrackCoefficients(used);
    txtW_[0]->ShowValue(used.K1);
    txtW_[1]->ShowValue(used.LayerCnt);
    txtI_[1]->ShowValue(c.GammaCl);
    txtI_[0]->ShowValue(c.Clim);
    for (int i = 0; i <= 5; ++i) txtC0_[i]->ShowValue(c.C0[i]);
    txtI_[3]->ShowValue(c.DesignLife);
    txtI_[4]->ShowValue(c.Dk);
    txtI_[5]->ShowValue(c.D0);
    txtK2_->ShowValue(d.Inp.K2Value);
    ok2_.Select(d.Opt.K2InputFlg);
}

void frm2002::cmdOK_Click() {
    core::ChlorideSetRec c;
    // Starting from a fresh record means K1 and LayerCnt come only from SetFixedCrackCoefficients,
    // never from the disabled boxes.
    core::SetFixedCrackCoefficients(c);
    c.Clim = txtI_[0]->Value();
    c.GammaCl = txtI_[1]->Value();
    for (int i = 0; i <= 5; ++i) c.C0[i] = txtC0_[i]->Value();
    c.DesignLife = txtI_[3]->Value();
    c.Dk = txtI_[4]->Value();
    c.D0 = txtI_[5]->Value();

    std::string rule;
    // FirstChlorideFault returns the first field that fails and puts the text of its rule in
    // `rule`.
    const core::ChlorideField fault = core::FirstChlorideFault(c, &rule);
    if (fault != core::ChlorideField::None) {
        // Indexed by the fault's enum value, the table picks among txt_I 0, 3, 4 and 5, the boxes
        // of Clim, t, Dk and D0. Returning before any Store leaves the design data untouched and
        // the dialog open.
        static const int kBoxOfField[4] = {0, 3, 4, 5};
        core::ShowInputDataError(rule);
        NumberBox* box = txtI_[kBoxOfField[static_cast<int>(fault)]];
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }

    core::DesignData& d = core::D();
    core::ChlorideSetRec& to = d.Inp.ChlorideSet;
    Storer s;
    s.Store(to.K1, c.K1);
    s.Store(to.LayerCnt, c.LayerCnt);
    s.Store(to.Clim, c.Clim);
    s.Store(to.GammaCl, c.GammaCl);
    for (int i = 0; i <= 5; ++i) s.Store(to.C0[i], c.C0[i]);
    s.Store(to.DesignLife, c.DesignLife);
    s.Store(to.Dk, c.Dk);
    s.Store(to.D0, c.D0);
    // When no K2 button is selected, the Storer leaves K2InputFlg as it was.
    s.Store(d.Opt.K2InputFlg, ok2_);
    // K2Value is stored whichever K2 button is selected.
    s.Store(d.Inp.K2Value, txtK2_->Value());
    AcceptStored(s);
}

// Cancel, Esc or the close box never reach AcceptStored, so StoredAChange stays false and this
// returns false.
bool Showfrm2002(QWidget* owner) {
    frm2002 form(owner);
    form.exec();
    return form.StoredAChange();
}

}  // namespace ui
