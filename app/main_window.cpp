/*
 * Builds the main window from tables: the menu bar from Menus(), the two toolbars from their
 * caption arrays, then the status bar and the input screens. Each command is linked to its handler
 * by object name. Menu items and toolbar buttons lead into the file commands, the input screens
 * and the calculation and help commands, which all share the one ShellState. As a ShellView, the
 * window lets the file commands read and store the screens, set the caption, show the splash and
 * the recent-file items, and enable the result commands. A close request, from the close box or
 * from dov_end, passes through Form_QueryUnload.
 */
#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <functional>
#include <vector>

#include "app/calc_commands.h"
#include "app/main_window_commands.h"
#include "app/screen_transfer.h"
#include "app/splash.h"
#include "app/startup.h"
#include "app/version_window.h"
#include "core/design_data.h"
#include "platform/qt/qt_platform.h"
#include "ui/dialogs/check_point_dialog.h"
#include "ui/dialogs/chloride_dialog.h"
#include "ui/dialogs/h19_dialog.h"
#include "ui/dialogs/outer_options_dialog.h"
#include "ui/dialogs/rebar_editor.h"
#include "ui/dialogs/surcharge_dialog.h"
#include "ui/screens/design_options.h"
#include "ui/screens/dimensions.h"
#include "ui/screens/rebar_edit.h"
#include "ui/screens/status_colors.h"

namespace app {

namespace {

using plat::qt::ToQ;

// A menu item: object name and caption; caption "-" is a separator.
struct ItemDef {
    const char* name;
    const char* caption;
};

struct MenuDef {
    const char* name;
    const char* caption;
    std::vector<ItemDef> items;
};

// Object names use the control-array form "Name(index)", which BuildMenus and
// ConnectCompanionCommands use to find items. A name of "" marks an unnamed separator, while
// mnuRecentFile(0) is a named separator so that the recent-file block can hide it.
const std::vector<MenuDef>& Menus() {
    static const std::vector<MenuDef> menus = {
        {"mnuFile", "ファイル(&F)",
         {{"new_data", "新規作成(&N)"},
          {"open_data", "開く(&O)"},
          {"save_data", "上書き保存(&S)"},
          {"addsave_data", "名前を付けて保存(&A)"},
          {"", "-"},
          {"Kaju_import", "荷重ファイルをインポート(&K)"},
          {"data_import(0)", "重力式からデータをインポート(&G)"},
          {"data_import(1)", "重力式から堤頭方向の外力データをインポート(&J)"},
          {"", "-"},
          {"pdt_print", "帳票印刷(&P)"},
          {"mnuRecentFile(0)", "-"},
          {"mnuRecentFile(1)", "RecentFile1"},
          {"mnuRecentFile(2)", "RecentFile2"},
          {"mnuRecentFile(3)", "RecentFile3"},
          {"mnuRecentFile(4)", "RecentFile4"},
          {"mnuRecentFile(5)", "RecentFile5"},
          {"", "-"},
          {"dov_end", "システムの終了(&X)"}}},
        {"mnuInputMenu", "入力(&I)",
         {{"mnuInput(1)", "設計条件(&S)"},
          {"mnuInput(2)", "堤体寸法(&T)"},
          {"mnuInput(3)", "外力(&G)"},
          {"mnuInput(5)", "安全係数(&A)"},
          {"mnuInput(6)", "疲労限界(&H)"}}},
        {"mnuKeisan", "計算(&K)",
         {{"mnuKeiChou(1)", "自動配筋(&A)"},
          {"mnuKeiChou(2)", "修正配筋(&R)"},
          {"mnuKeiChou2", "自動配筋ルール付加(&B)"}}},
        {"mnuHEditMenu", "配筋編集(&E)", {{"mnuHEdit", "配筋編集(&E)"}}},
        {"mnuKentou", "検討(&C)", {{"mnu不等", "不等沈下(&F)"}}},
        {"mnuHelp", "ヘルプ(&H)",
         {{"Help(0)", "操作説明(&H)"},
          {"Help(1)", "商品概説(&G)"},
          {"Help(2)", "-"},
          {"Help(3)", "ﾊﾞｰｼﾞｮﾝ情報(&A)"},
          {"Help(4)", "-"},
          {"Help(5)", "更新履歴の確認"},
          {"Help(6)", "最新バージョンの確認"},
          {"Help(7)", "起動時に最新バージョンをチェック"}}},
    };
    return menus;
}

// Toolbar1: the input groups; Toolbar2: the commands ("" = separator).
const char* const kToolbar1[] = {"設計条件", "堤体寸法", "外力", "配筋編集", "安全係数", "疲労限界"};
// Eleven entries matching Toolbar2_ButtonClick's numbers 1 to 11; positions 4, 8 and 10 are
// separators.
const char* const kToolbar2[] = {"新規", "開く",     "上書き保存", "", "自動配筋ルール付加", "自動配筋",
                                 "修正配筋", "", "印刷", "", "ヘルプ"};

// A menu caption as Qt shows it: "&" before a letter stays the mnemonic,
// any other "&" (in a file path) is shown as it is.
QString MenuText(const std::string& caption) {
    QString text = ToQ(caption);
    return text.replace("&", "&&");
}

// What the rebar editor may touch of the window: the modified-calculation
// command and the colour of the location buttons.
class EditorHost : public ui::RebarEditorHost {
public:
    // Created anew for each opening of the editor; it refers to the window and the screens only by
    // reference.
    EditorHost(frmMain& w, screens::InputScreens& screens) : w_(w), screens_(screens) {}
    // An edit in the editor enables both the modified calculation and rebar editing at once.
    void EnableModifiedCalc() override { w_.SetResultCommands(true, true); }
    void SetLocationStatus(int button, int status) override {
        // button picks the element of the cmd_TS array; SetStatusColor chooses the colour from
        // status.
        screens::SetStatusColor(status, screens_.Controls().Get<QPushButton>("cmd_TS", button));
    }

private:
    frmMain& w_;
    screens::InputScreens& screens_;
};

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    BuildMenus();
    // ConnectCompanionCommands finds its actions by object name, so it must run after BuildMenus
    // has created them.
    ConnectCompanionCommands(*this);
    ConnectCalcCommands(*this);
    BuildToolbars();
    auto* sb = new QStatusBar(this);
    sb->setObjectName("SB1");
    setStatusBar(sb);
    // The screens receive the status bar, so the bar is created first.
    screens_ = std::make_unique<screens::InputScreens>(this, sb);
    setCentralWidget(screens_->Area());
    // The screens ask the window whether they differ from the shared data; the answer compares
    // them without storing anything.
    screens_->Hooks().ScreensDiffer = [this] { return ScreensDiffer(); };
    screens_->Hooks().OpenRebarEditor = [this] {
        // The host lives on the stack and is valid only while ShowRebarEditor runs.
        EditorHost host(*this, *screens_);
        ui::ShowRebarEditor(this, host);
    };
    // The detail buttons of the tabs. The check points and the surcharge
    // details read the caisson as the screens show it. A detail dialog's
    // change is the engineer's edit, marked as an edit on the screens is.
    const auto detail = [this](std::function<bool()> open) {
        return [this, open] {
            // Only a dialog that reports a change marks the screens edited, so opening one and
            // cancelling leaves the project unchanged.
            if (open()) screens_->MarkEdited();
        };
    };
    const std::vector<std::pair<const char*, std::function<bool()>>> details = {
        {"cmd2002", [this] { return ui::Showfrm2002(this); }},
        {"cmd2007", [this] { return ui::Showfrm2007(this); }},
        {"cmd検討点", [this] { return ui::Showfrm検討点(this, screens::ScreenControlValues(*screens_)); }},
        {"CmdJyousai", [this] { return ui::ShowForm2(this, screens::ScreenControlValues(*screens_)); }},
    };
    // Each detail button is found by name in the screens' registry.
    for (const auto& [name, open] : details)
        connect(&screens_->Controls().Get<QPushButton>(name), &QPushButton::clicked, this, detail(open));
    // Below the tabs: the options that have no place on them.
    auto* options = new QPushButton(ToQ("枠外オプション"), screens_->Area());
    options->setObjectName(ToQ("cmp枠外オプション"));
    connect(options, &QPushButton::clicked, this, detail([this] { return ui::Showfrm枠外オプション(this); }));
    screens_->Area()->layout()->addWidget(options);
    screens_->Area()->layout()->setAlignment(options, Qt::AlignLeft);
    // The window starts untitled: the program title, " -" and 無題.
    SetCaption(plat::Plat().appTitle + " -" + kUntitled);
}

frmMain::~frmMain() = default;

void frmMain::BuildMenus() {
    // Only these items are connected here; the print, import, settlement and remaining help items
    // are connected in ConnectCompanionCommands.
    const std::vector<std::pair<const char*, std::function<void()>>> handlers = {
        {"new_data", [this] { new_data_Click(*this, state_); }},
        {"open_data", [this] { open_data_Click(*this, state_); }},
        {"save_data", [this] { save_data_Click(*this, state_); }},
        {"addsave_data", [this] { addsave_data_Click(*this, state_); }},
        {"dov_end", [this] { dov_end_Click(); }},
        {"mnuInput(1)", [this] { mnuInput_Click(1); }},
        {"mnuInput(2)", [this] { mnuInput_Click(2); }},
        {"mnuInput(3)", [this] { mnuInput_Click(3); }},
        {"mnuInput(5)", [this] { mnuInput_Click(5); }},
        {"mnuInput(6)", [this] { mnuInput_Click(6); }},
        {"mnuHEdit", [this] { mnuHEdit_Click(); }},
        {"Help(3)", [this] { Help_Click(3); }},
        {"Help(7)", [this] { Help_Click(7); }},
    };
    for (const MenuDef& m : Menus()) {
        QMenu* menu = menuBar()->addMenu(ToQ(m.caption));
        menu->setObjectName(m.name);
        for (const ItemDef& it : m.items) {
            // A "-" caption still gets the item's object name, so a named separator such as
            // mnuRecentFile(0) can be found later.
            QAction* a = std::string(it.caption) == "-" ? menu->addSeparator()
                                                        : menu->addAction(ToQ(it.caption));
            a->setObjectName(it.name);
            for (const auto& h : handlers) {
                // Names are compared as exact strings; an item with no match stays unconnected
                // here.
                if (std::string(h.first) == it.name) connect(a, &QAction::triggered, this, h.second);
            }
        }
    }
    // Every recent-file item, separator 0 included, starts hidden until ShowRecentFileMenu applies
    // the menu's visibility. Only items 1 and up open a file, and each passes its own 1-based
    // index.
    for (int i = 0; i <= kRecentFileItems; ++i) {
        recentItems_[i] = findChild<QAction*>(QString("mnuRecentFile(%1)").arg(i));
        recentItems_[i]->setVisible(false);
        if (i > 0) {
            connect(recentItems_[i], &QAction::triggered, this,
                    [this, i] { mnuRecentFile_Click(*this, state_, i); });
        }
    }
    // Checkable so that the mark can show the start-up check setting; Help_Click(7) flips the flag
    // and the mark together.
    findChild<QAction*>("Help(7)")->setCheckable(true);
}

void frmMain::BuildToolbars() {
    auto* tb2 = addToolBar("Toolbar2");
    tb2->setObjectName("Toolbar2");
    tb2->setMovable(false);
    // Element i of toolbar2_ is button i, and element 0 stays null; toolbar1_ follows the same
    // rule.
    for (int i = 1; i <= 11; ++i) {
        const std::string text = kToolbar2[i - 1];
        QAction* a = text.empty() ? tb2->addSeparator() : tb2->addAction(ToQ(text));
        a->setObjectName(QString("Toolbar2.Buttons(%1)").arg(i));
        toolbar2_[i] = a;
        connect(a, &QAction::triggered, this, [this, i] { Toolbar2_ButtonClick(i); });
    }
    addToolBarBreak();
    auto* tb1 = addToolBar("Toolbar1");
    tb1->setObjectName("Toolbar1");
    tb1->setMovable(false);
    // The exclusive group releases the checked button whenever another one is checked.
    auto* group = new QActionGroup(tb1);
    group->setExclusive(true);
    for (int i = 1; i <= 6; ++i) {
        QAction* a = tb1->addAction(ToQ(kToolbar1[i - 1]));
        a->setObjectName(QString("Toolbar1.Buttons(%1)").arg(i));
        a->setCheckable(true);
        group->addAction(a);
        toolbar1_[i] = a;
        connect(a, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
    }
}

// A toolbar or index outside the ranges yields nullptr instead of an array element.
QAction* frmMain::ToolbarButton(int toolbar, int index) const {
    if (toolbar == 1 && index >= 1 && index <= 6) return toolbar1_[index];
    if (toolbar == 2 && index >= 1 && index <= 11) return toolbar2_[index];
    return nullptr;
}

int frmMain::Form_Load(const std::filesystem::path& programDir) {
    resize(800, 600);
    plat::qt::CentreOnScreen(this);
    // The load result is passed on unchanged; main ends the program on any negative value.
    return LoadMainWindow(*this, state_, programDir);
}

// The button pressed before is released and the clicked one pressed (the
// exclusive group of the toolbar does both); the input menu never changes
// the pressed button.
void frmMain::Toolbar1_ButtonClick(int index) {
    if (index < 1 || index > 6) return;
    toolbar1_[index]->setChecked(true);
    curInputBtn_ = index;
    // Button 4 is rebar editing. The other positions match the input menu numbers, so button 5
    // opens the same group as mnuInput(5).
    if (index == 4) {
        mnuHEdit_Click();
    } else {
        mnuInput_Click(index);
    }
}

void frmMain::Toolbar2_ButtonClick(int index) {
    // The separator positions 4, 8 and 10 and any unknown number do nothing. Button 11 opens the
    // version box, as Help(3) does.
    switch (index) {
        case 1: new_data_Click(*this, state_); break;
        case 2: open_data_Click(*this, state_); break;
        case 3: save_data_Click(*this, state_); break;
        case 5: RulesCalcFromWindow(*this); break;
        case 6: CalcFromWindow(*this, 1); break;
        case 7: CalcFromWindow(*this, 2); break;
        case 9: PrintReport(*this); break;
        case 11: Help_Click(3); break;
        default: break;
    }
}

void frmMain::mnuInput_Click(int index) { screens_->mnuInput_Click(index); }

void frmMain::mnuHEdit_Click() { screens::mnuHEdit_Click(*screens_); }

// Index 3 shows the version box modally and 7 toggles the stored start-up check flag. Every other
// index goes to HelpFromWindow.
void frmMain::Help_Click(int index) {
    if (index == 3) {
        frmAbout about(this);
        about.exec();
    } else if (index == 7) {
        core::StateData& s = core::D().State;
        s.VerCheckFlg = !s.VerCheckFlg;
        SetVersionCheckMark(s.VerCheckFlg);
    } else {
        HelpFromWindow(*this, index);
    }
}

// close() raises closeEvent, so this item meets the same save question as the window's close box.
void frmMain::dov_end_Click() { close(); }

void frmMain::closeEvent(QCloseEvent* event) {
    // A refused close (Cancel, or Yes followed by a save that did not succeed) keeps the window
    // open with nothing unloaded.
    if (!Form_QueryUnload(*this, state_)) {
        event->ignore();
        return;
    }
    UnloadMainWindow();
    event->accept();
}

// ---- ShellView -------------------------------------------------------------

void frmMain::SetCaption(const std::string& caption) { setWindowTitle(ToQ(caption)); }

void frmMain::SetVersionCheckMark(bool checked) {
    findChild<QAction*>("Help(7)")->setChecked(checked);
}

void frmMain::ShowSplash() {
    // A new splash each time; repaint draws it at once instead of waiting for the event loop.
    splash_ = std::make_unique<frmSplash>();
    plat::qt::CentreOnScreen(splash_.get());
    splash_->show();
    splash_->repaint();
}

void frmMain::CloseSplash() {
    // When no splash is open, only the reset happens.
    if (splash_) splash_->close();
    splash_.reset();
}

void frmMain::ShowRecentFileMenu(const RecentFileMenu& menu) {
    for (int i = 0; i <= kRecentFileItems; ++i) {
        // Item 0 is the separator and keeps its text; only its visibility follows the menu.
        if (i > 0) recentItems_[i]->setText(MenuText(menu.caption[i]));
        recentItems_[i]->setVisible(menu.visible[i]);
    }
}

int frmMain::SetCombo12(int kSw) { return screens::SetCombo12(*screens_, kSw); }

void frmMain::SSTab_Set() {
    screens_->SSTab_Set();
    // Resetting the tabs also presses Toolbar1 button 1 and records it as the current group.
    curInputBtn_ = 1;
    toolbar1_[1]->setChecked(true);
}

void frmMain::SetValue() { app::SetValue(*screens_); }
void frmMain::GetValue() { app::GetValue(*screens_, 0); }
// Mode 1 of GetValue compares the screens with the shared data and returns nonzero when they
// differ; GetValue() above uses mode 0.
bool frmMain::ScreensDiffer() { return app::GetValue(*screens_, 1) != 0; }
bool frmMain::ScreensEdited() { return screens_->Edited(); }
void frmMain::MarkScreensEdited() { screens_->MarkEdited(); }

// Goes through the toolbar click, so the button is pressed and curInputBtn_ updated as for a real
// click.
void frmMain::ShowFirstInputGroup() { Toolbar1_ButtonClick(1); }

// The modified calculation is both menu item mnuKeiChou(2) and toolbar button 7; rebar editing is
// both mnuHEdit and Toolbar1 button 4. Each pair is switched together.
void frmMain::SetResultCommands(bool modifiedCalc, bool rebarEdit) {
    findChild<QAction*>("mnuKeiChou(2)")->setEnabled(modifiedCalc);
    toolbar2_[7]->setEnabled(modifiedCalc);
    findChild<QAction*>("mnuHEdit")->setEnabled(rebarEdit);
    toolbar1_[4]->setEnabled(rebarEdit);
}

}  // namespace app
