/*
 * Builds the H19 options dialog and moves its choices between the widgets and the shared design
 * data. The constructor lays out the fixed texts, the K2 group with its number box, two
 * wave-height groups and the correction group, then calls Form_Load, which fills them from
 * core::D(). cmdOK_Click, wired to OK through AddOkCancelRow, passes each value to one Storer and
 * then to AcceptStored; Showfrm2007 runs the dialog modally and returns StoredAChange.
 */
#include "ui/dialogs/h19_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/design_data.h"

namespace ui {

namespace {

// Captions of options 0 and 1, used by both wave-height groups.
const char* const kWaveHeight[2] = {"H1/3／２を考慮", "HMax／３を考慮"};

// The correction choices and their notes wrap within this width, so that
// the dialog fits an 800 × 600 screen, as the main window does.
constexpr int kCorrectionWidth = 300;

}  // namespace

// The four option groups are constructed with the dialog before the body runs, so the body's Add
// calls can fill them.
frm2007::frm2007(QWidget* owner)
    : DetailDialog(owner, "frm2007", "H19基準詳細"), ok2_(this), ohd_(this), ohdH_(this),
      omHosei_(this) {
    auto* top = new QVBoxLayout(this);

    auto* upper = new QHBoxLayout;
    QGroupBox* always = Frame(ArrayName("FFF", 1), "無条件で検討する項目", this);
    auto* alwaysLayout = new QVBoxLayout(always);
    alwaysLayout->addWidget(Caption(ArrayName("Lbl", 0), "●使用限界－圧縮応力度の検討", always));
    alwaysLayout->addWidget(Caption(ArrayName("Lbl", 1), "●使用限界－ひび割れ幅の算定式に以下を採用", always));
    alwaysLayout->addWidget(Caption(ArrayName("Lbl", 2), "w=1.1K1K2K3{4c+0.7(Cφ-φ)}[σse/Es+εφ]", always));
    upper->addWidget(always);
    // Starts empty; Form_Load writes the note on other settings into it, finding it by its object
    // name.
    QLabel* note = Caption(ArrayName("Lbl", 5), "", this);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stretch factor 1 gives the note all spare width of the upper row.
    upper->addWidget(note, 1);
    top->addLayout(upper);

    QGroupBox* choose = Frame(ArrayName("FFF", 2), "検討を選択する項目", this);
    auto* chooseLayout = new QHBoxLayout(choose);
    auto* left = new QVBoxLayout;
    QGroupBox* k2 = Frame(ArrayName("FFF", 3), "ひび割れ幅の算定式中のK2", choose);
    auto* k2Layout = new QVBoxLayout(k2);
    k2Layout->addWidget(ok2_.Add("OK2", 0, "K2=15/(f'c+20)+0.7を使用", k2));
    auto* k2Input = new QHBoxLayout;
    k2Input->addWidget(ok2_.Add("OK2", 1, "入力値を使用", k2));
    txtK2_ = new NumberBox("txtK2", "0.00", k2);
    k2Input->addWidget(txtK2_);
    k2Input->addStretch();
    k2Layout->addLayout(k2Input);
    left->addWidget(k2);
    // Makes one frame with the two wave-height options of `group`, option indexes 0 and 1, and
    // stacks it under the K2 frame in the left column.
    auto waveFrame = [&](int frameIndex, const char* caption, OptionGroup& group, const char* name) {
        QGroupBox* f = Frame(ArrayName("FFF", frameIndex), caption, choose);
        auto* l = new QVBoxLayout(f);
        for (int i = 0; i < 2; ++i) l->addWidget(group.Add(name, i, kWaveHeight[i], f));
        left->addWidget(f);
    };
    waveFrame(0, "側壁の前面水位に考慮する波高", ohd_, "OHD");
    waveFrame(5, "側壁の前面水位に考慮する波高－疲労限界", ohdH_, "OHD_H");
    chooseLayout->addLayout(left);

    QGroupBox* corr = Frame(ArrayName("FFF", 4), "不釣り合いモーメントの補正について", choose);
    auto* corrLayout = new QVBoxLayout(corr);
    const char* corrCaption[3] = {
        "補正しない", "施工時[浮遊時]、永続状態[静穏時]について補正する",
        "施工時[浮遊時]、永続状態[静穏時]、波浪に関する変動状態[波の谷作用時]について補正する"};
    for (int i = 0; i < 3; ++i) {
        corrLayout->addWidget(omHosei_.Add("OMHosei", i, corrCaption[i], corr, kCorrectionWidth));
    }
    const struct {
        int index;
        const char* text;
    } notes[] = {
        {3, "※ただし、状態が片側にしかない場合は補正しない"},
        {6, "例．前壁のみに[波の谷作用時]があり、側壁にはない場合、[波の谷作用時]の補正はしない"},
    };
    for (const auto& n : notes) {
        QLabel* note = Caption(ArrayName("Lbl", n.index), n.text, corr);
        note->setWordWrap(true);
        // The notes are held to kCorrectionWidth as well, so the column stays as narrow as its
        // options.
        note->setMaximumWidth(kCorrectionWidth);
        corrLayout->addWidget(note);
    }
    corrLayout->addStretch();
    chooseLayout->addWidget(corr, 1);
    top->addWidget(choose);

    AddOkCancelRow(this, top, [this] { cmdOK_Click(); });
    Form_Load();
}

void frm2007::Form_Load() {
    // findChild must find the label the constructor made under ArrayName("Lbl", 5); with another
    // name there, it returns null here.
    findChild<QLabel*>(ArrayName("Lbl", 5))
        ->setText(QString::fromUtf8("※以下の値も適宜設定してください\n"
                                    "　安全係数→(入力－安全係数)\n"
                                    "　f'ck(24/30)、ヤング係数Ec(25/28)→(設計条件－限界タブ)\n"));
    const core::DesignData& d = core::D();
    // The stored switches go to groups whose options were added with indexes 0 .. 1 (OK2, OHD,
    // OHD_H) and 0 .. 2 (OMHosei).
    ok2_.Select(d.Opt.K2InputFlg);
    txtK2_->ShowValue(d.Inp.K2Value);
    ohd_.Select(d.Opt.WaveHeightSw);
    ohdH_.Select(d.Opt.WaveHeightFatSw);
    omHosei_.Select(d.Opt.UnbalMomCorrSw);
}

void frm2007::cmdOK_Click() {
    core::DesignData& d = core::D();
    Storer s;
    s.Store(d.Opt.K2InputFlg, ok2_);
    s.Store(d.Inp.K2Value, txtK2_->Value());
    s.Store(d.Opt.WaveHeightSw, ohd_);
    s.Store(d.Opt.WaveHeightFatSw, ohdH_);
    s.Store(d.Opt.UnbalMomCorrSw, omHosei_);
    AcceptStored(s);
}

bool Showfrm2007(QWidget* owner) {
    frm2007 form(owner);
    form.exec();
    // Read after exec returns, whichever button closed the dialog.
    return form.StoredAChange();
}

}  // namespace ui
