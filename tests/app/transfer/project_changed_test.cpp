// Whatever the engineer changes on the screens or in a detail dialog marks
// the project as changed, so that 新規, 開く, a recent file and
// システムの終了 ask before it is lost; the controls that only choose what a
// page shows mark nothing.
//
// The walk: four sample projects (breakwater and quay wall, limit-state and
// allowable-stress method) opened through 開く; every tab group chosen on
// the tab toolbar and every page offered clicked; on each page every
// control of the screens' registry that the engineer can reach (shown and
// enabled) changed as the engineer changes it; then the project asked
// whether it holds unsaved work; then the control put back. The rows come
// from the registry, so a control added later is walked too; in the end
// every control that holds input must have been walked and every page
// shown. Controls walked and found changed are not walked again in the
// next project.
//
//   control                    edit                                changed?
//   box                        clicked, Ctrl+A, another number      yes
//   option, check box          clicked                              yes (an option already chosen: no)
//   list                       Down (Up on the last item)           yes
//   fatigue grid cell          typed on the cell, Enter             yes (column 16, never edited: no)
//   load-factor label          clicked, value typed, 変更           yes
//   名称 button cmdSName        clicked                              when a name changes
//   factor reset cmdKS1        clicked, OK                          when a factor changes
//   detail dialog              each control changed, OK             yes
//                              first control changed, ｷｬﾝｾﾙ         no
//   case options, grid edit box, factor edit boxes, bar choices of the rebar-edit tab: no
//
// The rebar-edit tab and the rebar editor need a calculation: a second
// test calculates a limit-state quay wall (after which nothing counts as
// changed) and walks them:
//
//   threshold box txtしきい値     typed over                           yes
//   反映 of a member group       clicked                              yes (the bars changed)
//   colour button cmdSikiiTi     clicked                              no
//   rebar editor Form1           a cell given other bars, ＯＫ        yes
//                                the same, ｷｬﾝｾﾙ                      no
//   shear dialog Form3           spacing typed, ＯＫ, then editor ＯＫ yes
//                                the same, then editor ｷｬﾝｾﾙ          no
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/calc_commands.h"
#include "change_fixture.h"
#include "ui/dialogs/rebar_editor.h"
#include "ui/screens/factor_tables.h"

namespace {

using core::D;
using plat::qt::FromQ;
using plat::qt::ToQ;
using testsupport::Base;
using testsupport::kGroupButtons;
using testsupport::Undo;

// Controls that choose what a page shows or hold a value for one of the
// page's buttons: the wave and earth case options, the fatigue grids'
// floating edit boxes, the factor tables' edit boxes, the rebar-edit tab's
// bar choices for 反映.
const std::set<std::string> kShowOnly = {"O_tD", "O_th", "txtEdit", "T係係", "T防係", "Cmb主", "Cmb副", "chkBai"};

// What a push button of the screens does, for the walk.
enum class Press {
    Dialog,        // opens a detail dialog that edits project data
    FactorChange,  // 変更 of a load-factor table (walked with the labels)
    FactorReset,   // the factor set of an edition, after an OK
    NameSet,       // a set of wall and side names
    RebarTab,      // rebar-edit tab: walked after a calculation
};
const std::map<std::string, Press> kButtons = {
    {"cmd2002", Press::Dialog},        {"cmd2007", Press::Dialog},    {"cmd検討点", Press::Dialog},
    {"CmdJyousai", Press::Dialog},     {"b_kk", Press::FactorChange}, {"b_bk", Press::FactorChange},
    {"cmdKS1", Press::FactorReset},    {"cmdSName", Press::NameSet},  {"cmd_TS", Press::RebarTab},
    {"Cmd反映", Press::RebarTab},      {"Cmd戻す", Press::RebarTab},  {"cmdSikiiTi", Press::RebarTab},
};

// The detail dialogs, by the button that opens them: the dialog's name and
// its OK and Cancel buttons.
struct DialogDef {
    const char* opener;
    const char* dialog;
    const char* ok;
    const char* cancel;
};
const DialogDef kDialogs[] = {
    {"cmd2002", "frm2002", "cmdOK", "cmdCancel"},
    {"cmd2007", "frm2007", "cmdOK", "cmdCancel"},
    {"cmd検討点", "frm検討点", "cmdOK", "cmdCancel"},
    {"CmdJyousai", "Form2", "cmd_ok", "Command2"},
    {"cmp枠外オプション", "frm枠外オプション", "cmd_ok", "Command2"},
};

// The projects walked, so that every page and every control is offered in
// one of them: samples, one of them as if saved with the uplift taken as a
// trapezoidal load (ChkYoDai), which offers the inner-edge uplift boxes.
struct ProjectDef {
    const char* sample;
    bool trapezoidalUplift;
};
const ProjectDef kProjects[] = {
    {"breakwater_head_lsd", true},
    {"quay_wall_lsd", false},
    {"breakwater_head_asd", false},
    {"quay_wall", false},
};

// Controls the screens never offer to the engineer: the spare tide level
// (its check boxes 4 and 8, its uplift rows 4, 8, 12 and 16 and reaction
// rows 4, 8, 12, 16 and 20), the spare wave cases (O_th 4, 8, 12, 16) and
// the Hmax wave heights T波高(8..31), whose frame is always hidden.
bool NeverOffered(const std::string& name) {
    const std::string base = Base(name);
    const int index = name.size() > base.size() ? std::stoi(name.substr(base.size() + 1)) : -1;
    const bool spare = index > 0 && index % 4 == 0;
    if (base == "Chk検討潮位" || base == "Chk検討潮位Tei" || base == "O_th") return spare;
    if (base == "T揚" || base == "B揚" || base == "T揚2" || base == "B揚2") return spare;
    if (base == "T反内" || base == "T反外" || base == "T反幅" || base == "B反内" || base == "B反外" || base == "B反幅")
        return spare && index <= 20;
    return base == "T波高" && index >= 8;
}

// A control the walk can change: a box that takes typing, an option or a
// check box, a list with another item, a grid.
bool Walkable(QWidget* c) {
    if (auto* e = qobject_cast<QLineEdit*>(c)) return !e->isReadOnly();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->isCheckable();
    if (qobject_cast<QComboBox*>(c) || qobject_cast<screens::FlexGrid*>(c)) return true;
    return false;
}

// The controls of a dialog that a change can be made on: its boxes, the
// options not chosen, check boxes, lists with another item.
std::vector<QWidget*> DialogControls(QWidget& dialog) {
    std::vector<QWidget*> found;
    for (QWidget* c : dialog.findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled()) continue;
        if (auto* list = qobject_cast<QComboBox*>(c); list && list->count() < 2) continue;
        if (auto* option = qobject_cast<QRadioButton*>(c); option && option->isChecked()) continue;
        if (Walkable(c)) found.push_back(c);
    }
    return found;
}

class ProjectChangedTest : public testsupport::ChangeTest {
protected:
    // One row: `edit` changes the control as the engineer does; the
    // project must then count as changed, or not.
    void Row(const std::string& name, bool expectChange, const std::function<Undo()>& edit) {
        if (Changed()) {
            ADD_FAILURE() << project_ << ": changed before " << name;
            Settle();
        }
        const Undo undo = edit();
        const bool changed = Changed();
        EXPECT_EQ(changed, expectChange) << project_ << ": " << name;
        undo();
        if (!Settle()) ADD_FAILURE() << project_ << ": " << name << " could not be put back";
        seen_.insert(name);
        if (changed) changedOnce_.insert(name);
    }

    // ---- Screens ---------------------------------------------------------------

    void WalkProject() {
        for (const auto& [button, n] : kGroupButtons) {
            if (!ChooseGroup(button)) continue;
            for (int p = 0; p < w->Group(n)->count(); ++p) {
                if (!ClickTab(n, p)) continue;
                pages_.insert({n, p});
                WalkPage(*w->Screens().Page(n, p));
            }
        }
        // The options button below the tabs.
        auto* options = w->findChild<QPushButton*>(ToQ("cmp枠外オプション"));
        ASSERT_NE(options, nullptr);
        WalkDialog(kDialogs[4], options);
    }

    void WalkPage(QWidget& page) {
        for (const std::string& name : S().Controls().Names()) {
            QWidget* c = &S().Controls().Widget(name);
            if (!page.isAncestorOf(c) || !c->isVisible() || !c->isEnabled()) continue;
            offered_.insert(name);
            if (changedOnce_.count(name)) continue;
            const bool input = kShowOnly.count(Base(name)) == 0;
            if (auto* e = qobject_cast<QLineEdit*>(c)) {
                if (!e->isReadOnly()) Row(name, input, [e] { return TypeOver(e); });
            } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable()) {
                const bool chosenOption = b->autoExclusive() && b->isChecked();
                Row(name, input && !chosenOption, [b] { return ClickButton(b); });
            } else if (auto* list = qobject_cast<QComboBox*>(c)) {
                if (list->count() >= 2) Row(name, input, [list] { return ChooseOther(list); });
            } else if (auto* grid = qobject_cast<screens::FlexGrid*>(c)) {
                WalkGrid(name, *grid);
            } else if (auto* label = qobject_cast<QLabel*>(c)) {
                WalkFactorLabel(name, *label);
            } else if (auto* button = qobject_cast<QPushButton*>(c)) {
                WalkButton(name, button);
            }
        }
    }

    // Every row of the grid (each a kind of cell: wave position and force,
    // uplift, reactions, width, n, HD of crest and trough) in the first rank
    // column; the last column, which is never edited, changes nothing.
    void WalkGrid(const std::string& name, screens::FlexGrid& grid) {
        for (int row = 0; row < grid.Rows(); ++row) {
            const std::string cell = name + " row " + std::to_string(row);
            const std::string typed = grid.TextMatrix(row, 2) == "7.000" ? "8" : "7";
            Row(cell, true, [&, row] { return TypeIntoCell(grid, row, 2, typed); });
        }
        Row(name + " column 16", false, [&] { return TypeIntoCell(grid, 0, grid.Cols() - 1, "7"); });
        changedOnce_.insert(name);
        seen_.insert(name);
    }

    // A load-factor label: clicked, another value typed into the table's
    // edit box, 変更.
    void WalkFactorLabel(const std::string& name, QLabel& label) {
        const std::string table = Base(name);
        if (table != "l_kk" && table != "l_bk") return;
        const int index = std::stoi(name.substr(table.size() + 1));
        if (!screens::IsSelectableFactorLabel(table, index)) return;
        const bool quay = table == "l_kk";
        auto& box = Ctl<QLineEdit>(quay ? "T係係" : "T防係");
        auto& change = Ctl<QPushButton>(quay ? "b_kk" : "b_bk");
        Row(name, true, [&] {
            const QString old = label.text();
            QTest::mouseClick(&label, Qt::LeftButton);
            const Undo undoBox = TypeOver(&box, screens::LoadFactorValue(FromQ(box.text())) == 1.7 ? "1.8" : "1.7");
            QTest::mouseClick(&change, Qt::LeftButton);
            QApplication::processEvents();
            return [&label, old, undoBox] {
                undoBox();
                label.setText(old);
            };
        });
        seen_.insert(quay ? "b_kk" : "b_bk");
    }

    void WalkButton(const std::string& name, QPushButton* button) {
        const auto kind = kButtons.find(Base(name));
        if (kind == kButtons.end()) {
            ADD_FAILURE() << "a button the walk does not know: " << name;
            return;
        }
        if (kind->second == Press::Dialog) {
            for (const DialogDef& def : kDialogs)
                if (name == def.opener) WalkDialog(def, button);
        } else if (kind->second == Press::NameSet) {
            WalkNameSet(name, button);
        } else if (kind->second == Press::FactorReset) {
            WalkFactorReset(name, button);
        } else if (kind->second == Press::RebarTab) {
            WalkRebarButton(name, button);
        }
    }

    // ---- The rebar-edit tab ------------------------------------------------------

    void WalkRebarButton(const std::string& name, QPushButton* button) {
        const std::string base = Base(name);
        if (base == "cmdSikiiTi") {
            Row(name, false, [button] {
                QTest::mouseClick(button, Qt::LeftButton);
                return [] {};
            });
        } else if (base == "Cmd反映") {
            Row(name, true, [this, button] { return ClickKeepingData(button); });
        } else if (base == "cmd_TS" && name != "cmd_TS(0)" && !editorWalked_) {
            // A wall location; the footing (0) is walked with its shear
            // reinforcement.
            editorWalked_ = true;
            WalkEditor(name, button);
        }
    }

    // A click whose handler changes the shared data; undo puts them back.
    Undo ClickKeepingData(QAbstractButton* button) {
        const auto before = std::make_shared<core::DesignData>(D());
        QTest::mouseClick(button, Qt::LeftButton);
        return [before] { D() = *before; };
    }

    // Opens the rebar editor of a location and answers it with `inside`.
    void InEditor(QPushButton* opener, std::function<void(ui::Form1&)> inside) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<ui::Form1*>(QApplication::activeModalWidget());
            if (!f) return;
            ran = true;
            inside(*f);
        });
        QTest::mouseClick(opener, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(ran) << "the rebar editor did not open";
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // In the editor: another bar chosen and given to the first cell.
    static void OtherBars(ui::Form1& f) {
        const int current = D().Res.BarDia1[1][1][D().Work.MemberNo][D().Work.MemberTblNo];
        for (int i = 0; i < 12; ++i) {
            auto* b = f.findChild<QPushButton*>(QString("opt_1(%1)").arg(i));
            if (b && b->isVisible() && D().Tbl.BarDia[i] != current) {
                QTest::mouseClick(b, Qt::LeftButton);
                f.lbl_1_DblClick(0);
                return;
            }
        }
        ADD_FAILURE() << "no other bar offered";
    }

    void WalkEditor(const std::string& name, QPushButton* opener) {
        for (const bool ok : {true, false}) {
            Row(name + (ok ? " Form1 ＯＫ" : " Form1 ｷｬﾝｾﾙ"), ok, [&] {
                const auto before = std::make_shared<core::DesignData>(D());
                InEditor(opener, [ok](ui::Form1& f) {
                    OtherBars(f);
                    QTest::mouseClick(f.findChild<QPushButton*>(ok ? "cmd_ok" : "Command2"), Qt::LeftButton);
                });
                return [before] { D() = *before; };
            });
        }
        // The footing's shear reinforcement, through its editor.
        auto& footing = Ctl<QPushButton>("cmd_TS(0)");
        if (!footing.isVisible() || !footing.isEnabled()) return;
        for (const bool ok : {true, false}) {
            Row(std::string("cmd_TS(0) Form3 ＯＫ, Form1 ") + (ok ? "ＯＫ" : "ｷｬﾝｾﾙ"), ok, [&] {
                const auto before = std::make_shared<core::DesignData>(D());
                InEditor(&footing, [ok](ui::Form1& f) {
                    QPushButton* shear = nullptr;
                    for (QPushButton* b : f.findChildren<QPushButton*>())
                        if (Base(FromQ(b->objectName())) == "Cmd補" && b->isVisible() && b->isEnabled()) shear = b;
                    if (!shear) {
                        ADD_FAILURE() << "no shear reinforcement button";
                    } else {
                        QTimer::singleShot(0, [] {
                            QWidget* form3 = QApplication::activeModalWidget();
                            if (!form3 || form3->objectName() != "Form3") return;
                            TypeOver(form3->findChild<QLineEdit*>(ToQ("Tせ(0)")), "150");
                            QTest::mouseClick(form3->findChild<QPushButton*>("cmd_ok"), Qt::LeftButton);
                        });
                        QTest::mouseClick(shear, Qt::LeftButton);
                        EXPECT_DOUBLE_EQ(D().Res.FootShearRebar[D().Work.ShearRecNo + 1].Spacing, 150);
                    }
                    QTest::mouseClick(f.findChild<QPushButton*>(ok ? "cmd_ok" : "Command2"), Qt::LeftButton);
                });
                return [before] { D() = *before; };
            });
        }
    }

    // A set of names: the project changes when a name does.
    void WalkNameSet(const std::string& name, QPushButton* button) {
        std::vector<QString> before;
        for (int i = 0; i <= 8; ++i) before.push_back(Ctl<QLineEdit>(screens::ElementName("txtSName", i)).text());
        QTest::mouseClick(button, Qt::LeftButton);
        bool differs = false;
        for (int i = 0; i <= 8; ++i) differs = differs || Ctl<QLineEdit>(screens::ElementName("txtSName", i)).text() != before[i];
        for (int i = 0; i <= 8; ++i) Ctl<QLineEdit>(screens::ElementName("txtSName", i)).setText(before[i]);
        Settle();
        Row(name, differs, [this, button, before] {
            QTest::mouseClick(button, Qt::LeftButton);
            return [this, before] {
                for (int i = 0; i <= 8; ++i) Ctl<QLineEdit>(screens::ElementName("txtSName", i)).setText(before[i]);
            };
        });
    }

    // The factors of an edition, after the question is answered with OK:
    // the project changes when a factor does.
    void WalkFactorReset(const std::string& name, QPushButton* button) {
        const auto before = std::make_shared<core::DesignData>(D());
        os.QueueMsgBox(plat::ID_OK);
        QTest::mouseClick(button, Qt::LeftButton);
        const bool differs = !(D().Fac == before->Fac) || D().Inp.ChlorideSet.GammaCl != before->Inp.ChlorideSet.GammaCl;
        D() = *before;
        w->SetValue();
        Settle();
        Row(name, differs, [this, button, before] {
            os.QueueMsgBox(plat::ID_OK);
            QTest::mouseClick(button, Qt::LeftButton);
            return [this, before] {
                D() = *before;
                w->SetValue();
            };
        });
    }

    // ---- Dialogs ---------------------------------------------------------------

    // Opens the dialog with a click on `opener`; `inside` runs in it while it
    // is shown modally and closes it.
    void InDialog(const DialogDef& def, QAbstractButton* opener, std::function<void(QWidget&)> inside) {
        const bool ran = InModalDialog(opener, [&](QWidget& dialog) {
            EXPECT_EQ(FromQ(dialog.objectName()), def.dialog);
            inside(dialog);
        });
        EXPECT_TRUE(ran) << def.dialog << " did not open";
    }

    static void PressButton(QWidget& dialog, const char* name) {
        auto* b = dialog.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    static Undo EditControl(QWidget* c) {
        if (auto* e = qobject_cast<QLineEdit*>(c)) return TypeOver(e);
        if (auto* b = qobject_cast<QAbstractButton*>(c)) return ClickButton(b);
        return ChooseOther(qobject_cast<QComboBox*>(c));
    }

    // Each control of the dialog changed and OK pressed: changed. The first
    // one changed and ｷｬﾝｾﾙ pressed: nothing changed. The dialog stores
    // into the shared data, which the undo of a row takes back whole.
    void WalkDialog(const DialogDef& def, QAbstractButton* opener) {
        if (dialogsWalked_.count(def.dialog)) return;
        dialogsWalked_.insert(def.dialog);
        const auto before = std::make_shared<core::DesignData>(D());
        const auto putBack = [this, before] { D() = *before; };
        std::vector<std::string> names;
        InDialog(def, opener, [&](QWidget& dialog) {
            for (QWidget* c : DialogControls(dialog)) names.push_back(FromQ(c->objectName()));
            PressButton(dialog, def.cancel);
        });
        EXPECT_FALSE(names.empty()) << def.dialog;
        Row(std::string(def.dialog) + " ｷｬﾝｾﾙ", false, [&] {
            InDialog(def, opener, [&](QWidget& dialog) {
                EditControl(DialogControls(dialog).front());
                PressButton(dialog, def.cancel);
            });
            return putBack;
        });
        for (size_t k = 0; k < names.size(); ++k) {
            const std::string row = std::string(def.dialog) + " " + names[k] + " #" + std::to_string(k);
            Row(row, true, [&] {
                InDialog(def, opener, [&](QWidget& dialog) {
                    const std::vector<QWidget*> controls = DialogControls(dialog);
                    EXPECT_EQ(controls.size(), names.size()) << def.dialog;
                    EditControl(controls.at(k));
                    PressButton(dialog, def.ok);
                });
                return putBack;
            });
        }
    }

    std::string project_;
    std::set<std::string> seen_;         // every control walked
    std::set<std::string> changedOnce_;  // walked and found changed
    std::set<std::string> offered_;      // shown and enabled on a page walked
    std::set<std::pair<int, int>> pages_;
    std::set<std::string> dialogsWalked_;
    bool editorWalked_ = false;
};

TEST_F(ProjectChangedTest, EveryControlTheEngineerChangesMarksTheProject) {
    for (const ProjectDef& project : kProjects) {
        project_ = project.sample;
        OpenSample(project.sample);
        if (project.trapezoidalUplift) {
            D().Inp.UpliftTrapFlg = 1;
            w->SetValue();
        }
        ASSERT_FALSE(Changed()) << project_ << " counts as changed when opened";
        WalkProject();
    }

    // Every page of the groups on the toolbar was shown.
    for (const auto& [button, n] : kGroupButtons) {
        for (int p = 0; p < w->Group(n)->count(); ++p) {
            EXPECT_TRUE(pages_.count({n, p})) << "page " << p << " of group " << n << " never shown";
        }
    }
    // Every control that holds input was walked, and every push button is
    // one the walk knows.
    for (const std::string& name : S().Controls().Names()) {
        QWidget* c = &S().Controls().Widget(name);
        if (qobject_cast<QPushButton*>(c)) {
            EXPECT_TRUE(kButtons.count(Base(name))) << name << " unknown button";
        }
        if (w->Group(5)->isAncestorOf(c)) continue;  // the rebar-edit tab: after a calculation
        // The grids' edit boxes are shown only while a cell is edited.
        if (!Walkable(c) || Base(name) == "txtEdit") continue;
        if (NeverOffered(name)) {
            EXPECT_FALSE(offered_.count(name)) << name << " is offered after all";
        } else {
            EXPECT_TRUE(seen_.count(name)) << name << " never walked";
        }
    }
    for (const DialogDef& def : kDialogs) EXPECT_TRUE(dialogsWalked_.count(def.dialog)) << def.dialog << " never opened";
}

// After a calculation of an unchanged project (the confirmation, not the
// save offer, and nothing changed afterwards), the rebar-edit tab and the
// editors it opens. The limit-state method offers the threshold box.
TEST_F(ProjectChangedTest, TheRebarEditTabAndItsEditorsMarkTheProject) {
    project_ = "quay_wall_lsd";
    OpenSample(project_);
    os.QueueMsgBox(plat::ID_YES, "自動配筋による配筋計算を開始します。\r");
    os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
    w->Toolbar2_ButtonClick(6);
    ASSERT_EQ(D().State.ResultFlg, 1);
    EXPECT_EQ(os.msgBoxes.front().title, app::kCalcConfirmTitle);
    EXPECT_FALSE(Changed()) << "the calculation marked the project changed";

    ASSERT_TRUE(ChooseGroup(4));
    for (int p = 0; p < w->Group(5)->count(); ++p) {
        if (!ClickTab(5, p)) continue;
        pages_.insert({5, p});
        WalkPage(*w->Screens().Page(5, p));
    }
    for (int p = 0; p < w->Group(5)->count(); ++p) EXPECT_TRUE(pages_.count({5, p})) << "page " << p << " never shown";
    EXPECT_TRUE(editorWalked_);
    EXPECT_TRUE(seen_.count("cmd_TS(0) Form3 ＯＫ, Form1 ＯＫ")) << "the footing's shear dialog was not walked";
    for (const std::string& name : S().Controls().Names()) {
        QWidget* c = &S().Controls().Widget(name);
        if (w->Group(5)->isAncestorOf(c) && Walkable(c) && !seen_.count(name) && offered_.count(name))
            ADD_FAILURE() << name << " offered but never walked";
    }
    EXPECT_TRUE(seen_.count("txtしきい値"));
}

}  // namespace
