#include "ui/dialogs/surcharge_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

#include "core/design_data.h"
#include "core/textfile.h"
#include "rebar/screen_values.h"

namespace ui {

namespace {

const std::string kMask = "0.000";

// A frame of boxes: column captions over two rows "常時" and "地震時"; the
// boxes of the first row are `boxes`[0 .. n-1], of the second row [n .. 2n-1].
QGroupBox* BoxTable(const QString& frameName, const char* caption,
                    const std::vector<const char*>& columns, const char* boxName,
                    NumberBox** boxes, std::array<QLabel*, 8>* captions, QWidget* parent) {
    QGroupBox* f = Frame(frameName, caption, parent);
    auto* g = new QGridLayout(f);
    const int n = static_cast<int>(columns.size());
    for (int c = 0; c < n; ++c) {
        // The room captions are Lbl(4) .. Lbl(11).
        QLabel* l = Caption(captions ? ArrayName("Lbl", c + 4) : QString(), columns[c], f);
        l->setAlignment(Qt::AlignCenter);
        if (captions) (*captions)[c] = l;
        g->addWidget(l, 0, c + 1);
    }
    g->setColumnStretch(n + 1, 1);  // the boxes keep to the left when rooms are hidden
    const char* rows[2] = {"常時", "地震時"};
    for (int r = 0; r < 2; ++r) {
        g->addWidget(Caption("", rows[r], f), r + 1, 0);
        for (int c = 0; c < n; ++c) {
            const int i = r * n + c;
            boxes[i] = new NumberBox(ArrayName(boxName, i), kMask, f);
            g->addWidget(boxes[i], r + 1, c + 1);
        }
    }
    return f;
}

}  // namespace

Form2::Form2(QWidget* owner, const rebar::ScreenValues& screen)
    : DetailDialog(owner, "Form2", "上載荷重詳細") {
    auto* top = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    upper->addWidget(BoxTable(ArrayName("FFF", 0), "側壁検討時", {"法直側壁", "法平側壁"}, "TxtSJ",
                              txtSJ_.data(), nullptr, this));
    QLabel* note = Caption("Label1", "※防波堤の場合考慮可能なのは側壁検討時－地震時のみです", this);
    note->setAlignment(Qt::AlignRight | Qt::AlignTop);
    upper->addWidget(note, 1);
    top->addLayout(upper);
    slabFrame_ = BoxTable(ArrayName("FFF", 1), "底版検討時",
                          {"A室", "B室", "C室", "D室", "E室", "F室", "G室", "H室"}, "TxtTJ", txtTJ_.data(),
                          &roomCaption_, this);
    top->addWidget(slabFrame_);
    auto* lower = new QHBoxLayout;
    footingFrame_ = BoxTable(ArrayName("FFF", 2), "フーチング検討時",
                             {"海側先端", "海側付根", "陸側付根", "陸側先端"}, "TxtFJ", txtFJ_.data(),
                             nullptr, this);
    lower->addWidget(footingFrame_);
    lower->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    QPushButton* ok = Button("cmd_ok", "ＯＫ", this);
    QPushButton* cancel = Button("Command2", "キャンセル", this);
    row->addWidget(ok);
    row->addWidget(cancel);
    buttons->addLayout(row);
    lower->addLayout(buttons);
    top->addLayout(lower);
    connect(ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load(screen);
}

void Form2::Form_Load(const rebar::ScreenValues& screen) {
    const core::InputData& in = core::D().Inp;
    for (int i = 0; i <= 1; ++i) {
        txtSJ_[i]->ShowValue(in.SurchWall[i]);
        txtSJ_[i + 2]->ShowValue(in.SurchWallQuake[i]);
    }
    // The rooms as the main window's list shows them now, which may differ
    // from the stored room count until the screens are stored.
    const double rooms = std::trunc(core::LeadingNumber(screen.ControlText("cbo_T2")));
    for (int i = 0; i <= 7; ++i) {
        txtTJ_[i]->ShowValue(in.SurchRoom[i]);
        txtTJ_[i + 8]->ShowValue(in.SurchRoomQuake[i]);
        if (i >= rooms) {
            roomCaption_[i]->hide();
            txtTJ_[i]->hide();
            txtTJ_[i + 8]->hide();
        }
    }
    for (int p = 1; p <= 4; ++p) {
        txtFJ_[p - 1]->ShowValue(in.Surcharge[p][4][0]);
        txtFJ_[p + 3]->ShowValue(in.Surcharge[p][5][0]);
    }
    // A breakwater takes only the seismic side-wall surcharges.
    if (!screen.OptionSelected("O係防(1)")) {
        txtSJ_[0]->setEnabled(false);
        txtSJ_[1]->setEnabled(false);
        slabFrame_->setEnabled(false);
        footingFrame_->setEnabled(false);
    }
}

// Every box is stored, hidden and disabled ones too, as it shows its value.
// Negative surcharges are taken as typed.
void Form2::cmd_ok_Click() {
    core::InputData& in = core::D().Inp;
    Storer s;
    for (int i = 0; i <= 1; ++i) {
        s.Store(in.SurchWall[i], txtSJ_[i]->Value());
        s.Store(in.SurchWallQuake[i], txtSJ_[i + 2]->Value());
    }
    for (int i = 0; i <= 7; ++i) {
        s.Store(in.SurchRoom[i], txtTJ_[i]->Value());
        s.Store(in.SurchRoomQuake[i], txtTJ_[i + 8]->Value());
    }
    for (int p = 1; p <= 4; ++p) {
        s.Store(in.Surcharge[p][4][0], txtFJ_[p - 1]->Value());
        s.Store(in.Surcharge[p][5][0], txtFJ_[p + 3]->Value());
    }
    AcceptStored(s);
}

bool ShowForm2(QWidget* owner, const rebar::ScreenValues& screen) {
    Form2 form(owner, screen);
    form.exec();
    return form.StoredAChange();
}

}  // namespace ui
