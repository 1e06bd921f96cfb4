#include "ui/dialogs/check_point_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/design_data.h"
#include "rebar/screen_values.h"

namespace ui {

namespace {

// Row i of the dialog: (direction 1 MX / 2 MY, place 1 span / 2 support,
// member 1 side wall / 2 bottom slab), the order of the shared arrays.
struct PointRow {
    int dir, place, member;
};
constexpr PointRow kRows[8] = {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1},
                               {1, 1, 2}, {1, 2, 2}, {2, 1, 2}, {2, 2, 2}};

bool SideWall(int i) { return i <= 3; }

// The defaults of "規定値に戻す": section and point of each row; a point 0
// stands for the last point of the side-wall lists (7 or 9).
constexpr int kDefaultSection[8] = {1, 1, 1, 3, 1, 1, 1, 3};
constexpr int kDefaultPoint[8] = {0, 1, 0, 0, 3, 5, 3, 3};

// The list entry nearest to a stored number 1..count.
int NearestPosition(int stored, int count) { return std::clamp(stored, 1, count) - 1; }

}  // namespace

frm検討点::frm検討点(QWidget* owner, const rebar::ScreenValues& screen)
    : DetailDialog(owner, "frm検討点", "検討点の詳細"),
      eightDivisions_(screen.OptionSelected("oM(2)")) {
    auto* top = new QVBoxLayout(this);
    // Frame of one bending direction: rows "スパン部" (first) and "支点部".
    auto direction = [this](int frameIndex, const char* caption, int firstRow) {
        QGroupBox* f = Frame(ArrayName("FFF", frameIndex), caption, this);
        auto* g = new QGridLayout(f);
        const char* places[2] = {"スパン部", "支点部"};
        for (int k = 0; k < 2; ++k) {
            const int i = firstRow + k;
            cmbK_[i] = new QComboBox(f);
            cmbK_[i]->setObjectName(ArrayName("cmbK", i));
            cmbJ_[i] = new QComboBox(f);
            cmbJ_[i]->setObjectName(ArrayName("cmbJ", i));
            g->addWidget(Caption("", places[k], f), k, 0);
            g->addWidget(cmbK_[i], k, 1);
            g->addWidget(Caption("", "－", f), k, 2);
            g->addWidget(cmbJ_[i], k, 3);
        }
        return f;
    };
    // Member frame: its MX and MY frames side by side.
    auto member = [&](int frameIndex, const char* caption, int mxFrame, int myFrame, int firstRow) {
        QGroupBox* f = Frame(ArrayName("FFF", frameIndex), caption, this);
        auto* h = new QHBoxLayout(f);
        QGroupBox* mx = direction(mxFrame, "MX", firstRow);
        QGroupBox* my = direction(myFrame, "MY", firstRow + 2);
        mx->setParent(f);
        my->setParent(f);
        h->addWidget(mx);
        h->addWidget(my);
        return f;
    };
    top->addWidget(member(0, "側壁", 1, 2, 0));
    top->addWidget(member(3, "底版", 5, 4, 4));
    top->addWidget(Caption("Label1", "側壁MYのⅠ、Ⅲは隅角部のⅠ'、Ⅲ'を参照します", this));
    auto* buttons = new QHBoxLayout;
    QPushButton* syoki = Button("cmdSyoki", "規定値に戻す", this);
    QPushButton* ok = Button("cmdOK", "OK", this);
    QPushButton* cancel = Button("cmdCancel", "ｷｬﾝｾﾙ", this);
    buttons->addWidget(syoki);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(syoki, &QPushButton::clicked, this, [this] { cmdSyoki_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

void frm検討点::Form_Load() {
    for (int i = 0; i < 8; ++i) {
        cmbK_[i]->clear();
        cmbK_[i]->addItems({"Ⅰ", "Ⅱ", "Ⅲ"});
        cmbJ_[i]->clear();
        for (int p = 1; p <= 5; ++p) cmbJ_[i]->addItem(QString::number(p));
        if (SideWall(i)) {
            cmbJ_[i]->addItems({"6", "7"});
            if (eightDivisions_) cmbJ_[i]->addItems({"8", "9"});
        }
    }
    ShowCheckPoints();
}

// A stored section or point without a list entry selects the nearest one
// (a side-wall point 9 under six divisions shows "7"), so that OK never
// stores a point the lists do not offer, nor 0.
void frm検討点::ShowCheckPoints() {
    const core::ResultData& r = core::D().Res;
    for (int i = 0; i < 8; ++i) {
        const PointRow& row = kRows[i];
        cmbK_[i]->setCurrentIndex(NearestPosition(r.ChkPtSection[row.dir][row.place][row.member], 3));
        cmbJ_[i]->setCurrentIndex(
            NearestPosition(r.ChkPtPoint[row.dir][row.place][row.member], cmbJ_[i]->count()));
    }
}

void frm検討点::cmdSyoki_Click() {
    const int last = eightDivisions_ ? 9 : 7;
    for (int i = 0; i < 8; ++i) {
        cmbK_[i]->setCurrentIndex(kDefaultSection[i] - 1);
        cmbJ_[i]->setCurrentIndex((kDefaultPoint[i] == 0 ? last : kDefaultPoint[i]) - 1);
    }
}

void frm検討点::cmdOK_Click() {
    core::ResultData& r = core::D().Res;
    Storer s;
    for (int i = 0; i < 8; ++i) {
        const PointRow& row = kRows[i];
        // Every list has a selection (ShowCheckPoints); a list without one
        // would leave its stored value as it is rather than store 0.
        if (cmbK_[i]->currentIndex() >= 0)
            s.Store(r.ChkPtSection[row.dir][row.place][row.member], cmbK_[i]->currentIndex() + 1);
        if (cmbJ_[i]->currentIndex() >= 0)
            s.Store(r.ChkPtPoint[row.dir][row.place][row.member], cmbJ_[i]->currentIndex() + 1);
    }
    AcceptStored(s);
}

bool Showfrm検討点(QWidget* owner, const rebar::ScreenValues& screen) {
    frm検討点 form(owner, screen);
    form.exec();
    return form.StoredAChange();
}

}  // namespace ui
