/*
 * Edits the effective-cover additions and the automatic-arrangement rule in the shared design
 * data. kCoverRows ties each of the four grid rows to a member pointer into core::InputData, so
 * the constructor, Form_Load and cmd_ok_Click reach the same arrays row by row through
 * d.Inp.*additions. Index i of each array is shown under heading column i. Form_Load fills the
 * widgets once they exist; cmd_ok_Click passes every value to one Storer and AcceptStored, and
 * Showfrm枠外オプション returns StoredAChange.
 */
#include "ui/dialogs/outer_options_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/design_data.h"
#include "platform/qt/qt_platform.h"

namespace ui {

namespace {

// The four rows of cover additions and where the shared data keep them.
struct CoverRow {
    const char* caption;
    const char* box;
    // A pointer to member, so one table serves for building, loading and storing; the code uses
    // indexes 0 and 1 of each array.
    core::Arr<double, 1> core::InputData::*additions;
};

const CoverRow kCoverRows[4] = {
    {"側壁外側", "TxtPlusY側壁外側", &core::InputData::EffCoverWallOut},
    {"側壁内側", "TxtPlusY側壁内側", &core::InputData::EffCoverWallIn},
    {"底板下側", "TxtPlusY底板下側", &core::InputData::EffCoverSlabLow},
    {"底板上側", "TxtPlusY底板上側", &core::InputData::EffCoverSlabUp},
};

}  // namespace

frm枠外オプション::frm枠外オプション(QWidget* owner)
    : DetailDialog(owner, "frm枠外オプション", "枠外オプション"), auto_(this) {
    auto* top = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;

    QGroupBox* cover = Frame("", "有効かぶり(cm)", this);
    auto* g = new QGridLayout(cover);
    chkEffCover_ = new QCheckBox(plat::qt::ToQ("入力値を使用"), cover);
    chkEffCover_->setObjectName(plat::qt::ToQ("Chk有効かぶり入力値Sw"));
    g->addWidget(chkEffCover_, 0, 0, 1, 3);
    // Two heading columns, each a short caption and what the value is added to, joined by a line
    // break.
    const char* heading[2][2] = {{"外側", "純かぶりに加算"}, {"交差側", "外側有効かぶりに加算"}};
    for (int i = 0; i < 2; ++i) {
        QLabel* h = Caption("", std::string(heading[i][0]) + "\n" + heading[i][1], cover);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 1, i + 1);
    }
    for (int r = 0; r < 4; ++r) {
        g->addWidget(Caption("", kCoverRows[r].caption, cover), r + 2, 0);
        for (int i = 0; i < 2; ++i) {
            boxes_[r][i] = new NumberBox(ArrayName(kCoverRows[r].box, i), "0.0", cover);
            g->addWidget(boxes_[r][i], r + 2, i + 1, Qt::AlignHCenter);
        }
    }
    columns->addWidget(cover);

    auto* right = new QVBoxLayout;
    QGroupBox* rule = Frame("", "自動配筋ルール", this);
    auto* ruleLayout = new QVBoxLayout(rule);
    // The rule options carry indexes 1 and 2, the same values cmd_ok_Click stores in
    // AutoRebarRuleSw.
    ruleLayout->addWidget(auto_.Add("O自動", 1, "ＯＮ", rule));
    ruleLayout->addWidget(auto_.Add("O自動", 2, "ＯＦＦ", rule));
    right->addWidget(rule);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    QPushButton* ok = Button("cmd_ok", "ＯＫ", this);
    QPushButton* cancel = Button("Command2", "キャンセル", this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    columns->addLayout(right);
    top->addLayout(columns);
    connect(ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

void frm枠外オプション::Form_Load() {
    const core::DesignData& d = core::D();
    // Any non-zero flag ticks the box; OK writes back only 0 or 1.
    chkEffCover_->setChecked(d.Opt.UseEffCoverFlg != 0);
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 2; ++i) boxes_[r][i]->ShowValue((d.Inp.*kCoverRows[r].additions)[i]);
    }
    auto_.Select(d.Opt.AutoRebarRuleSw);
}

void frm枠外オプション::cmd_ok_Click() {
    core::DesignData& d = core::D();
    Storer s;
    s.Store(d.Opt.UseEffCoverFlg, chkEffCover_->isChecked() ? 1 : 0);
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 2; ++i) s.Store((d.Inp.*kCoverRows[r].additions)[i], boxes_[r][i]->Value());
    }
    // Any value Selected returns other than 1 is stored as 2.
    s.Store(d.Opt.AutoRebarRuleSw, auto_.Selected() == 1 ? 1 : 2);
    AcceptStored(s);
}

bool Showfrm枠外オプション(QWidget* owner) {
    frm枠外オプション form(owner);
    form.exec();
    return form.StoredAChange();
}

}  // namespace ui
