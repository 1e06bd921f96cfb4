#include "app/calc_commands.h"

#include <QAction>
#include <QString>

#include "app/file_commands.h"
#include "app/input_check.h"
#include "app/main_window.h"
#include "calc/rules_calculation.h"
#include "calc/run_calculation.h"
#include "core/design_data.h"
#include "platform/platform.h"
#include "rebar/auto_rules.h"
#include "ui/dialogs/fatigue_result_view.h"
#include "ui/screens/dimensions.h"

namespace app {

namespace {

// A stop before the calculation starts changes nothing but tells a pass of
// the rules command that it stopped.
void StopBeforeStart() {
    core::StateData& s = core::D().State;
    if (s.BatchSw != 0) s.BatchSw = -1;
}

// Unchanged data: the engineer confirms the calculation.
bool ConfirmCalculation(int index) {
    const core::StateData& s = core::D().State;
    std::string text;
    int icon = plat::MB_ICONINFORMATION;
    if (index == 1 && s.CalcFlg == 1) {
        text = "自動配筋による配筋計算を開始します。\r計算を行うと配筋編集結果はクリアされます!\r"
               "計算を実行しますか？";
        icon = plat::MB_ICONQUESTION;
    } else if (index == 1) {
        text = "自動配筋による配筋計算を開始します。\r";
    } else {
        text = "修正配筋による配筋計算を開始します。\r";
    }
    return plat::MsgBox(text, plat::MB_YESNO | icon, kCalcConfirmTitle) == plat::ID_YES;
}

// Changed data: save and calculate, calculate without saving, or cancel.
// False on Cancel. A save that did not happen (Save As cancelled, a failed
// write) leaves the data marked as changed, so that closing asks again.
// Only the automatic arrangement clears edited bars; 修正配筋 keeps them,
// so its question does not say they will be cleared.
bool OfferSave(CalcView& view, int index) {
    core::StateData& s = core::D().State;
    std::string text = "データが変更されています。データを保存することを推奨します。\r";
    if (s.CalcFlg == 1 && index == 1) text += "なお計算を行うと配筋編集結果はクリアされます！\r";
    text += "<はい>    保存して計算実行\r<いいえ>  保存せず計算実行\r<ｷｬﾝｾﾙ> 計算中止";
    const int answer =
        plat::MsgBox(text, plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION, kSaveConfirmTitle);
    if (answer == plat::ID_YES) {
        if (!view.Save()) s.ChangedSw = 1;
        return true;
    }
    if (answer == plat::ID_NO) {
        s.ChangedSw = 1;
        return true;
    }
    return false;
}

// The main window as the command sees it: the input check and the store of
// its screens, and its controls as the calculation reads them.
class WindowCalcView : public CalcView {
public:
    explicit WindowCalcView(frmMain& w) : w_(w), screen_(w.Screens()) {}

    bool ChkValue() override { return app::ChkValue(w_.Screens()) == 0; }
    bool ScreensDiffer() override { return w_.ScreensDiffer(); }
    bool ScreensEdited() override { return w_.ScreensEdited(); }
    void GetValue() override { w_.GetValue(); }
    bool Save() override { return save_data_Click(w_, w_.State()); }
    const rebar::ScreenValues& Screen() override { return screen_; }
    void SetResultCommands(bool modifiedCalc, bool rebarEdit) override {
        w_.SetResultCommands(modifiedCalc, rebarEdit);
    }
    void ShowFatigueResults() override { ui::ShowForm4(&w_); }

private:
    frmMain& w_;
    screens::ScreenControlValues screen_;
};

}  // namespace

void mnuKeiChou_Click(CalcView& view, int index) {
    core::DesignData& d = core::D();
    if (!view.ChkValue()) return StopBeforeStart();
    // Compared first: the comparison commits an edit left open in a grid
    // cell, which then counts as edited.
    const bool differ = view.ScreensDiffer();
    const bool changed = view.ScreensEdited() || differ;
    if (d.State.BatchSw != 2) {
        const bool go = (d.State.ChangedSw == 0 && !changed) ? ConfirmCalculation(index) : OfferSave(view, index);
        if (!go) return StopBeforeStart();
    }

    // Bars edited in the rebar editor (or on the rebar-edit tab) and not yet
    // saved: the modified calculation keeps them but clears EditFlg.
    const bool editedBars = index == 2 && d.State.EditFlg == 1;
    plat::Plat().cursor->SetBusy(true);
    view.GetValue();
    const int result = calc::RunCalculation(index, view.Screen());
    plat::Plat().cursor->SetBusy(false);
    // The project then holds an arrangement that no file holds: it counts
    // as changed until it is saved, so that New, Open, a recent file and
    // closing ask to save it, and Save writes it to the companion file.
    if (editedBars && d.State.EditFlg == 0) d.State.ChangedSw = 1;
    if (result < 0) {
        view.SetResultCommands(false, false);
        return;
    }
    if (d.State.BatchSw != 1) {
        plat::MsgBox(kCalcDone, plat::MB_OK | plat::MB_ICONINFORMATION);
        if (d.Opt.DesignMethodSw == 1 && d.Opt.FacilitySw == 2) view.ShowFatigueResults();
    }
    view.SetResultCommands(true, true);
}

void mnuKeiChou2_Click(CalcView& view) {
    // The rule step between the passes runs with the busy pointer too; the
    // pointer is normal again however the command ends.
    auto rule = [](int loc, int table) {
        plat::Plat().cursor->SetBusy(true);
        rebar::SetAutoBarRule(loc, table);
    };
    calc::RunRulesCalculation([&view](int index) { mnuKeiChou_Click(view, index); }, rule);
    plat::Plat().cursor->SetBusy(false);
}

void CalcFromWindow(frmMain& w, int index) {
    WindowCalcView view(w);
    mnuKeiChou_Click(view, index);
}

void RulesCalcFromWindow(frmMain& w) {
    WindowCalcView view(w);
    mnuKeiChou2_Click(view);
}

void ConnectCalcCommands(frmMain& w) {
    for (int index : {1, 2}) {
        const QString name = QString("mnuKeiChou(%1)").arg(index);
        if (QAction* a = w.findChild<QAction*>(name))
            QObject::connect(a, &QAction::triggered, &w, [&w, index] { CalcFromWindow(w, index); });
    }
    if (QAction* a = w.findChild<QAction*>("mnuKeiChou2"))
        QObject::connect(a, &QAction::triggered, &w, [&w] { RulesCalcFromWindow(w); });
}

}  // namespace app
