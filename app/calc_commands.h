// The calculation commands of the main window: 自動配筋 (mnuKeiChou(1),
// Toolbar2 button 6), 修正配筋 (mnuKeiChou(2), Toolbar2 button 7) and
// 自動配筋ルール付加 (mnuKeiChou2, Toolbar2 button 5).
//
// The command checks the input, asks the engineer to confirm (or to save
// changed data first), stores the screens and runs the headless driver
// calc::RunCalculation with the busy pointer shown. It reaches the window
// only through CalcView, so tests drive it with the scripted platform.
#pragma once

#include <string>

#include "rebar/screen_values.h"

namespace app {

class frmMain;

// What the calculation command asks of the main window.
class CalcView {
public:
    virtual ~CalcView() = default;

    // The input check: false when a rule failed (its message was shown).
    virtual bool ChkValue() = 0;
    // True when the screens differ from the shared data (GetValue mode 1).
    virtual bool ScreensDiffer() = 0;
    // True when the engineer has changed a control since the screens last
    // showed the shared data (asked after ScreensDiffer).
    virtual bool ScreensEdited() = 0;
    // The screens stored into the shared data (GetValue mode 0).
    virtual void GetValue() = 0;
    // The Save command: true when the project was written.
    virtual bool Save() = 0;
    // The dimension controls the calculation set-up reads.
    virtual const rebar::ScreenValues& Screen() = 0;
    // mnuKeiChou(2) with Toolbar2 button 7, and mnuHEdit with Toolbar1
    // button 4, enabled or disabled.
    virtual void SetResultCommands(bool modifiedCalc, bool rebarEdit) = 0;
    // The fatigue result view, modal.
    virtual void ShowFatigueResults() = 0;
};

inline const std::string kCalcConfirmTitle = "計算確認";
inline const std::string kSaveConfirmTitle = "保存確認、計算確認";
inline const std::string kCalcDone = "計算終了";

// index 1 automatic arrangement, 2 modified arrangement. A modified
// calculation on bars edited since the last save (EditFlg = 1) leaves the
// project marked as changed (ChangedSw = 1), so that the edited arrangement
// is offered for saving before it could be lost.
void mnuKeiChou_Click(CalcView& view, int index);

// The rules command: 自動配筋 as a first pass (questions, no closing
// message), the rule arrangement of every rebar location, then 修正配筋
// without questions and without the moment files; one "計算終了" at the end.
void mnuKeiChou2_Click(CalcView& view);

// The command on the real window, and its menu items connected.
void CalcFromWindow(frmMain& w, int index);
void RulesCalcFromWindow(frmMain& w);
void ConnectCalcCommands(frmMain& w);

}  // namespace app
