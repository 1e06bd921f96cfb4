/*
 * Edits the shear reinforcement record of one footing side and shows the bar area that the current
 * inputs give. The constructor builds the widgets and wires every input to ShowShearArea. It then
 * calls Form_Load, which fills the list and boxes from the record and sets the captions for the
 * design method. ShowShearArea recomputes Lせ or Tせ(2) after each change. cmd_ok_Click checks the
 * inputs and writes them back before accepting, so the record is only touched at OK.
 */
#include "ui/dialogs/shear_rebar_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "core/bar_series.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/input_check_rules.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "rebar/check_status.h"

namespace ui {

using plat::qt::FromQ;
using plat::qt::ToQ;

namespace {

// Below these a count or a spacing gives no area (no division by 0).
constexpr double kMinCount = 0.001;
// Both thresholds only decide whether a typed count or spacing is used at all; smaller values
// yield an area of 0.
constexpr double kMinSpacing = 0.001;
// A required area at or below this needs no shear reinforcement.
constexpr double kNoAbNeeded = 0.0001;

// The record the dialog edits: FootShearRebar(ShearRecNo + 1), 1 sea side,
// 2 land side.
core::FootShearRebarRec& EditedRecord() {
    core::DesignData& d = core::D();
    // ShearRecNo is clamped to 0..1 before adding 1, so the index is always 1 or 2 even if the
    // work value is out of range.
    return d.Res.FootShearRebar[std::clamp<int>(d.Work.ShearRecNo, 0, 1) + 1];
}

// Only the Text role changes, which is the role a line edit paints its typed digits with.
void SetTextColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

}  // namespace

Form3::Form3(QWidget* owner) : DetailDialog(owner, "Form3", "せん断補強筋") {
    auto* top = new QHBoxLayout(this);
    auto* g = new QGridLayout;
    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    g->addWidget(Caption(ArrayName("Lbl", 0), "せん断補強筋", this), 0, 0);
    g->addWidget(combo1_, 0, 1);
    const char* captions[3] = {"間隔S(mm)", "角度α", ""};
    const char* masks[3] = {"0", "0", "0.00"};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(Caption(ArrayName("Lbl", 144 + i), captions[i], this), i + 1, 0);
        tse_[i] = new NumberBox(ArrayName("Tせ", i), masks[i], this);
        g->addWidget(tse_[i], i + 1, 1);
    }
    g->addWidget(Caption(ArrayName("Lbl", 1), "Aw(mm2)", this), 4, 0);
    lse_ = Caption("Lせ", "", this);
    lse_->setFrameShape(QFrame::Panel);
    lse_->setFrameShadow(QFrame::Sunken);
    lse_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Matches the width the first box has when the constructor runs, so Lせ lines up with the boxes
    // above it.
    lse_->setFixedWidth(tse_[0]->width());
    g->addWidget(lse_, 4, 1);
    note_ = Caption("LblDiaNote", "", this);
    note_->setWordWrap(true);
    note_->setStyleSheet("color: rgb(255, 0, 0);");
    note_->hide();
    g->addWidget(note_, 5, 0, 1, 2);

    auto* buttons = new QVBoxLayout;
    QPushButton* ok = Button("cmd_ok", "ＯＫ", this);
    QPushButton* cancel = Button("Command2", "キャンセル", this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    top->addLayout(g);
    top->addSpacing(12);
    top->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Changing the diameter changes the bar area, so the shown area is recomputed.
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { ShowShearArea(); });
    // The note explains the diameter the dialog chose; once the engineer
    // picks one himself it has nothing more to say.
    connect(combo1_, &QComboBox::activated, note_, &QWidget::hide);
    // Every box triggers a recompute; ShowShearArea itself writes Tせ(2), and rewriting_ stops that
    // write from re-entering.
    for (NumberBox* box : tse_) connect(box, &QLineEdit::textChanged, this, [this] { ShowShearArea(); });
    Form_Load();
}

bool Form3::LimitState() const { return core::D().Opt.DesignMethodSw == 1; }

void Form3::SetComboSub(QComboBox* combo) {
    const core::TableData& t = core::D().Tbl;
    combo->clear();
    for (int i = 0; i < t.BarDiaCnt; ++i) combo->addItem(QString::number(t.BarDia[i]));
    combo->addItem(ToQ("なし"));
}

int Form3::SelectedDia() const {
    // Reads the number at the start of the entry text, so "なし" yields 0.
    return static_cast<int>(core::LeadingNumber(FromQ(combo1_->currentText())));
}

double Form3::SelectedBarArea() const {
    const int dia = SelectedDia();
    const auto& area = core::D().Tbl.BarArea;
    // BarArea is indexed by the diameter itself, not by list position; a diameter outside the
    // table gives 0.
    return dia > 0 && dia < static_cast<int>(area.size()) ? area[dia] : 0.0;
}

void Form3::Form_Load() {
    const core::DesignData& d = core::D();
    const core::FootShearRebarRec& r = EditedRecord();
    const int none = d.Tbl.BarDiaCnt;

    SetComboSub(combo1_);
    if (r.Dia <= 0) {
        combo1_->setCurrentIndex(none);
    } else {
        // The index is capped at BarDiaCnt - 1, so a stored diameter never lands on "なし" even when
        // the active series lacks it.
        const int pos = std::min(core::GetDiaIndex(r.Dia, d.Opt.RebarStdSw), none - 1);
        combo1_->setCurrentIndex(pos);
        const int shown = SelectedDia();
        // A stored diameter that the series maps to another entry shows the note, because OK will
        // record the displayed one.
        if (shown != r.Dia) {
            note_->setText(ToQ("D" + std::to_string(r.Dia) + "は現在の鉄筋規格にないため、D" +
                               std::to_string(shown) + "を表示しています。ＯＫでD" +
                               std::to_string(shown) + "を記録します。"));
            note_->show();
        }
    }
    tse_[0]->ShowPlain(r.Spacing);
    tse_[1]->ShowPlain(r.Angle);

    const int k = std::clamp<int>(d.Work.ShearRecNo, 0, 1) + 1;
    if (LimitState()) {
        // Lbl(146) is the caption of the third row (144 + 2); its text follows the method.
        findChild<QLabel*>(ArrayName("Lbl", 146))->setText(ToQ("補強筋の本数"));
        findChild<QLabel*>(ArrayName("Lbl", 1))->setText(ToQ("Aw(mm2)"));
        tse_[2]->ShowPlain(r.BarCnt);
    } else {
        findChild<QLabel*>(ArrayName("Lbl", 146))->setText(ToQ("鉄筋量As(mm2)"));
        findChild<QLabel*>(ArrayName("Lbl", 1))->setText(ToQ("必要鉄筋量Ab(mm2)"));
        // The larger required area Ab (cm2) of the two faces, in mm2.
        const double ab = std::max(d.Work.ReqRebar[1][k][1].Aw, d.Work.ReqRebar[2][k][1].Aw);
        // The required area comes in cm2; for example 5.2 cm2 shows as 520.
        lse_->setText(ToQ(core::GeneralNumber(100.0 * ab)));
        // requiredAb_ is read back from the label, so the red check compares against exactly the
        // number the engineer sees.
        requiredAb_ = core::DialogVal(FromQ(lse_->text()));
    }
    ShowShearArea();
}

void Form3::ShowShearArea() {
    // Signals can fire before Lせ exists, and the write to Tせ(2) below would otherwise recurse
    // through textChanged.
    if (rewriting_ || !lse_) return;
    const bool chosen = SelectedDia() > 0;
    if (LimitState()) {
        const double n = core::DialogVal(FromQ(tse_[2]->text()));
        // For example 4 bars of 100 mm2 give Aw = 400 mm2; "なし" or a count below kMinCount gives
        // 0.
        const double aw = (n >= kMinCount && chosen) ? n * SelectedBarArea() : 0.0;
        lse_->setText(ToQ(core::GeneralNumber(aw)));
        return;
    }
    const double s = core::DialogVal(FromQ(tse_[0]->text()));
    // Bars per metre times one bar's area: spacing 250 mm with a 100 mm2 bar gives 1000 / 250 *
    // 100 = 400 mm2.
    const double as = (s >= kMinSpacing && chosen) ? 1000.0 / s * SelectedBarArea() : 0.0;
    const double shown = core::RoundValue(as, 1.0);
    // The same rule as the editor's cell status: Ab above the provided area
    // is not covered, Ab equal to it is.
    const bool short_ = requiredAb_ > kNoAbNeeded &&
                        rebar::GetCheckStatus(rebar::kStatusPass, shown, requiredAb_, 1.0) ==
                            rebar::kStatusFail;
    // When covered, the colour goes back to the application's normal text colour, so an earlier
    // red does not linger.
    SetTextColour(tse_[2], short_ ? QColor(255, 0, 0)
                                  : QApplication::palette().color(QPalette::WindowText));
    rewriting_ = true;
    tse_[2]->setText(ToQ(core::GeneralNumber(shown)));
    rewriting_ = false;
}

void Form3::cmd_ok_Click() {
    const int dia = SelectedDia();
    const double spacing = tse_[0]->Value();
    const double count = tse_[2]->Value();
    NumberBox* faulty = nullptr;
    // The negated test also refuses a value that compares false, such as NaN; with "なし" any
    // spacing is accepted.
    if (dia > 0 && !(spacing > 0.0)) {
        core::ShowInputDataError("せん断補強筋の間隔Sは0より大きい値を入力してください。");
        faulty = tse_[0];
    } else if (LimitState() && !(count >= 0.0)) {
        core::ShowInputDataError("補強筋の本数は0以上の値を入力してください。");
        faulty = tse_[2];
    }
    if (faulty) {
        faulty->setFocus(Qt::OtherFocusReason);
        faulty->selectAll();
        return;
    }

    core::FootShearRebarRec& r = EditedRecord();
    r.Dia = static_cast<std::int16_t>(dia);
    r.Spacing = spacing;
    r.Angle = tse_[1]->Value();
    if (LimitState()) {
        r.BarCnt = count;
    } else {
        // As in mm2 is stored in cm2 at two decimals: 400 becomes 4.00.
        r.AwAsd = core::RoundValue(core::DialogVal(FromQ(tse_[2]->text())) * 0.01, 0.01);
    }
    accept();
}

bool ShowForm3(QWidget* owner) {
    Form3 form(owner);
    // Only cmd_ok_Click calls accept, so every other way of closing returns false.
    return form.exec() == QDialog::Accepted;
}

}  // namespace ui
