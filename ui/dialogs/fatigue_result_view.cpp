#include "ui/dialogs/fatigue_result_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/design_data.h"

namespace ui {

namespace {

// A footing narrower than this is absent.
constexpr double kNoFooting = 0.0001;

// Row captions of one block: the side wall, the rooms, the two footings.
struct BlockText {
    const char* wall;
    const char* rooms[8];
    const char* footings[2];
};

const BlockText kStandardBlock = {"法線平行方向側壁",
                                  {"A", "B", "C", "D", "E", "F", "G", "H"},
                                  {"港外側", "港内側"}};
const BlockText kHeadBlock = {"側壁堤頭側",
                              {"１", "２", "３", "４", "５", "６", "７", "８"},
                              {"－", "－"}};

// A cell of the result tables: a framed caption.
QLabel* Cell(const QString& name, const std::string& text, QWidget* parent) {
    QLabel* l = Caption(name, text, parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(56);
    return l;
}

// One block: header, then per row its caption cells and two result labels
// (every result label "---" until Form_Load fills it).
QWidget* Block(const BlockText& t, const char* mainName, const char* subName,
               std::array<QLabel*, 12>& mainLabels, std::array<QLabel*, 12>& subLabels,
               QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setSpacing(0);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(Cell("", "判定", w), 0, 2, 1, 2);
    g->addWidget(Cell("", "最大波", w), 1, 2);
    g->addWidget(Cell("", "各波高", w), 1, 3);
    auto results = [&](int row, int index) {
        mainLabels[index] = Cell(ArrayName(mainName, index), "---", w);
        subLabels[index] = Cell(ArrayName(subName, index), "---", w);
        g->addWidget(mainLabels[index], row, 2);
        g->addWidget(subLabels[index], row, 3);
    };
    g->addWidget(Cell("", t.wall, w), 2, 0, 1, 2);
    results(2, 11);
    g->addWidget(Cell("", "底版", w), 3, 0, 8, 1);
    for (int i = 1; i <= 8; ++i) {
        g->addWidget(Cell("", t.rooms[i - 1], w), 2 + i, 1);
        results(2 + i, i);
    }
    g->addWidget(Cell("", "フーチング", w), 11, 0, 2, 1);
    g->addWidget(Cell("", t.footings[0], w), 11, 1);
    results(11, 0);
    g->addWidget(Cell("", t.footings[1], w), 12, 1);
    results(12, 9);
    return w;
}

}  // namespace

std::string FatigueJudgeText(const core::Variant& code) {
    static const char* const kTexts[] = {"OK", "OUT", "---"};
    if (code.IsEmpty || code.IsText) return kTexts[2];
    for (int c = 0; c <= 2; ++c) {
        if (code.Num == c) return kTexts[c];
    }
    return kTexts[2];
}

Form4::Form4(QWidget* owner) : DetailDialog(owner, "Form4", "疲労強度の照査") {
    auto* top = new QVBoxLayout(this);
    auto* blocks = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(Block(kStandardBlock, "LblH", "LblH2", lblH_, lblH2_, this));
    left->addWidget(Caption("LblC", "※詳細は帳票で確認してください", this));
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(Block(kHeadBlock, "LblH3", "LblH4", lblH3_, lblH4_, this));
    right->addStretch();
    blocks->addLayout(left);
    blocks->addSpacing(24);
    blocks->addLayout(right);
    top->addLayout(blocks);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = Button("cmdOK", "OK", this);
    buttons->addWidget(ok);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    Form_Load();
}

void Form4::Form_Load() {
    FillColumn(0, lblH_, true);
    FillColumn(0, lblH2_, false);
    if (core::D().Opt.HeadCaissonFlg == 1) {
        FillColumn(1, lblH3_, true);
        FillColumn(1, lblH4_, false);
    }
}

// Rows of the arrays: 11 the side wall, 1..n the rooms, 0 the first and
// n + 1 the second footing (n = the rooms of the direction, at most 8).
void Form4::FillColumn(int dir, const Column& labels, bool mainWave) {
    const core::DesignData& d = core::D();
    const auto& judge = mainWave ? d.Res.FatJudgeMain : d.Res.FatJudgeSub;
    const int n = std::clamp<int>(dir == 0 ? d.Inp.RoomCnt[2] : d.Inp.RoomCnt[1], 0, 8);
    auto show = [&](int label, int row) {
        labels[label]->setText(QString::fromStdString(FatigueJudgeText(judge[row][dir])));
    };
    show(11, 11);
    // The head-direction slab may be left out of the design.
    if (dir == 0 || d.Opt.OmitHeadSlabFlg != 1) {
        for (int i = 1; i <= n; ++i) show(i, i);
    }
    const core::FootingRec& f = d.Inp.Footing[dir];
    if (f.Width[0] > kNoFooting) show(0, 0);
    if (f.Width[1] > kNoFooting) show(9, n + 1);
}

void ShowForm4(QWidget* owner) {
    Form4 form(owner);
    form.exec();
}

}  // namespace ui
