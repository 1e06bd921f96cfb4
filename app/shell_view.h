// What the start-up and the file commands ask of the main window.
//
// The start-up sequence and the file commands run over the shared design
// data without knowing about widgets: everything they need from the window
// (its caption, the recent-file menu, the screens) goes through this
// interface. The main window implements it; tests use a recording stand-in,
// so the commands can be driven headless with the scripted platform.
#pragma once

#include <string>

#include "rebar/newtek_file.h"

namespace app {

struct RecentFileMenu;

class ShellView {
public:
    virtual ~ShellView() = default;

    virtual void SetCaption(const std::string& caption) = 0;
    // The check mark of the start-up option item Help(7).
    virtual void SetVersionCheckMark(bool checked) = 0;
    // The splash window: shown without waiting and painted at once, then
    // closed again.
    virtual void ShowSplash() = 0;
    virtual void CloseSplash() = 0;
    // The recent-file items at the foot of the File menu follow `menu`.
    virtual void ShowRecentFileMenu(const RecentFileMenu& menu) = 0;

    // Lays out the six tab groups and resets their pages and lists. It
    // touches no shared data: the state flags it would clear are cleared by
    // ResetState, which always goes with it, and after an Open they hold
    // what the companion file says.
    virtual void SSTab_Set() = 0;
    // The bar standard kSw in force: the shared bar tables and the
    // bar-combination tables, and on the window the bar-size lists. -1 when
    // a table could not be loaded (its loader showed the message).
    virtual int SetCombo12(int kSw) { return rebar::SetBarStandardData(kSw); }
    // The shared data shown on the screens.
    virtual void SetValue() = 0;
    // The screens stored into the shared data (GetValue mode 0).
    virtual void GetValue() = 0;
    // True when the screens differ from the shared data (GetValue mode 1).
    virtual bool ScreensDiffer() = 0;
    // True when the engineer has changed a control since the screens last
    // showed the shared data, also where the comparison cannot tell (a
    // grid column the store deletes, a box stored without comparison, a
    // detail dialog's OK).
    // Asked after ScreensDiffer, which commits an edit left open in a grid
    // cell.
    virtual bool ScreensEdited() = 0;
    // The screens marked as holding the engineer's edit, so that
    // ScreensEdited is true until the data are shown again (SetValue).
    virtual void MarkScreensEdited() = 0;
    // Toolbar1 button 1 clicked by code: the design-condition group shown.
    virtual void ShowFirstInputGroup() = 0;
    // mnuKeiChou(2) with Toolbar2 button 7, and mnuHEdit with Toolbar1
    // button 4, enabled or disabled.
    virtual void SetResultCommands(bool modifiedCalc, bool rebarEdit) = 0;
};

}  // namespace app
