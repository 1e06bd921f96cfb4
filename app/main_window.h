// The main window: menu bar, the command toolbar Toolbar2, the tab toolbar
// Toolbar1 and the status bar SB1, around the input area with the six
// input tab groups ST1 to ST6 (ui/screens).
//
// Controls carry the names the program has always given them as object
// names; an element of a control array is named "Name(index)", a toolbar
// button "Toolbar1.Buttons(index)". The controls of the input screens are
// found through Screens().Controls().
#pragma once

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>

#include "app/file_commands.h"
#include "app/shell_view.h"
#include "ui/screens/input_framework.h"

class QAction;
class QTabWidget;

namespace app {

class frmSplash;

class frmMain : public QMainWindow, public ShellView {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The load sequence: 800 x 600 pixels centred on the screen, then the
    // start-up data (LoadMainWindow). -1: the program must end.
    int Form_Load(const std::filesystem::path& programDir);

    ShellState& State() { return state_; }
    QTabWidget* Group(int n) const { return screens_->Group(n); }  // ST1..ST6 by n = 1..6
    screens::InputScreens& Screens() { return *screens_; }
    QAction* ToolbarButton(int toolbar, int index) const;
    int CurInputBtn() const { return curInputBtn_; }

    // Commands of the menus and toolbars.
    void Toolbar1_ButtonClick(int index);
    void Toolbar2_ButtonClick(int index);
    void mnuInput_Click(int index);
    void mnuHEdit_Click();
    void Help_Click(int index);
    void dov_end_Click();

    // ShellView
    void SetCaption(const std::string& caption) override;
    void SetVersionCheckMark(bool checked) override;
    void ShowSplash() override;
    void CloseSplash() override;
    void ShowRecentFileMenu(const RecentFileMenu& menu) override;
    void SSTab_Set() override;
    int SetCombo12(int kSw) override;
    void SetValue() override;
    void GetValue() override;
    bool ScreensDiffer() override;
    bool ScreensEdited() override;
    void MarkScreensEdited() override;
    void ShowFirstInputGroup() override;
    void SetResultCommands(bool modifiedCalc, bool rebarEdit) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbars();

    ShellState state_;
    std::unique_ptr<screens::InputScreens> screens_;
    std::array<QAction*, 12> toolbar1_{};            // 1..6
    std::array<QAction*, 12> toolbar2_{};            // 1..11
    std::array<QAction*, kRecentFileItems + 1> recentItems_{};
    int curInputBtn_ = 1;
    std::unique_ptr<frmSplash> splash_;
};

}  // namespace app
