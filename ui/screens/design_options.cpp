/*
 * Gives the design-condition controls their behaviour: option groups show, hide, enable or retitle
 * other controls, and some boxes get derived text. ConnectDesignOptions connects each handler, the
 * name-set buttons, the Es/Ec boxes and the strain boxes, and installs the allowable-stress hook.
 * OS_Click and O係防_Click each test the other group before enabling input item 6, so that item is
 * enabled only when limit-state and breakwater are both selected. SetCombo12 lets the rebar data
 * settle the bar standard and limits first, then refills both size lists from the table.
 */
#include "ui/screens/design_options.h"

#include <QPushButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

#include "core/design_data.h"
#include "core/format.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "rebar/newtek_file.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/number_boxes.h"

namespace screens {

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;

// An input menu item and its Toolbar1 button, enabled together.
void EnableInputItem(InputScreens& screens, int index, bool enabled) {
    // The menu item and its toolbar button are found by object name and set together. A missing
    // window or action is skipped without any failure report, unlike a registry lookup.
    QWidget* window = screens.Window();
    if (!window) return;
    const QString n = QString::number(index);
    for (const QString& name : {"mnuInput(" + n + ")", "Toolbar1.Buttons(" + n + ")"}) {
        if (auto* a = window->findChild<QAction*>(name)) a->setEnabled(enabled);
    }
}

// Goes through Get, so an unknown group or index is reported as a failure and then reads as not
// selected.
bool Selected(InputScreens& screens, const char* group, int index) {
    return screens.Controls().Get<QRadioButton>(group, index).isChecked();
}

void SetVisible(ControlRegistry& reg, std::initializer_list<const char*> names, bool visible) {
    for (const char* name : names) reg.Widget(name).setVisible(visible);
}

// The fixed wall-name sets: ①, ②, ③, ④, the two side words, the head and
// trunk words, and the name of ② and ③ together.
const char* const kNameSets[3][9] = {
    {"法線直角方向側壁", "法線平行方向側壁海側", "法線平行方向側壁陸側", "法線直角方向側壁", "海側",
     "陸側", "堤頭側", "堤幹側", "法線平行方向側壁"},
    {"法線直角方向側壁", "法線平行方向側壁港外側", "法線平行方向側壁港内側", "法線直角方向側壁",
     "港外側", "港内側", "堤頭側", "堤幹側", "法線平行方向側壁"},
    {"側壁", "前壁", "後壁", "側壁", "海側", "陸側", "堤頭側", "堤幹側", "前後壁"},
};

// A handler of an option group, run when button `index` becomes selected.
using OptionHandler = void (*)(InputScreens&, int);
// first..last are the element indices of the group, and the handler receives the index of the
// newly selected element.
struct OptionGroup {
    const char* name;
    int first;
    int last;
    OptionHandler handler;
};
const OptionGroup kOptionGroups[] = {
    {"OS", 0, 1, OS_Click},
    {"O係防", 1, 2, O係防_Click},
    {"O函", 0, 1, O函_Click},
    {"O示方", 1, 2, O示方_Click},
    {"OKikaku", 0, 1, OKikaku_Click},
};

// The masks of the limit-state material boxes are in their table rows;
// the strains have a rule of their own.
void AttachStrainBoxes(InputScreens& screens) {
    // TG(7) to TG(9) are name boxes, so the number-box rule leaves them alone. When one loses
    // focus, its text is replaced by StrainBoxText of what was typed.
    for (int i = 7; i <= 9; ++i) {
        auto* box = &screens.Controls().Get<QLineEdit>("TG", i);
        screens.Focus().OnLostFocus(
            box, [&screens, box] { ShowLeftText(screens, *box, StrainBoxText(FromQ(box->text()))); });
    }
}

void TG_Change(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    reg.Get<QLabel>("Lbl", 333).setText(ToQ(ModulusRatioText(FromQ(reg.Get<QLineEdit>("TG", 4).text()),
                                                              FromQ(reg.Get<QLineEdit>("TG", 5).text()))));
}

}  // namespace

void ConnectDesignOptions(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    for (const OptionGroup& g : kOptionGroups) {
        for (int i = g.first; i <= g.last; ++i) {
            // toggled fires for the button turning off as well as the one turning on. The on test
            // makes each change run the handler once, for the new choice.
            QObject::connect(&reg.Get<QRadioButton>(g.name, i), &QRadioButton::toggled, screens.Area(),
                             [&screens, handler = g.handler, i](bool on) {
                                 if (on) handler(screens, i);
                             });
        }
    }
    for (int i = 0; i <= 2; ++i) {
        QObject::connect(&reg.Get<QPushButton>("cmdSName", i), &QPushButton::clicked,
                         screens.Area(), [&screens, i] { cmdSName_Click(screens, i); });
    }
    for (int i = 4; i <= 5; ++i) {
        QObject::connect(&reg.Get<QLineEdit>("TG", i), &QLineEdit::textChanged, screens.Area(),
                         [&screens] { TG_Change(screens); });
    }
    AttachStrainBoxes(screens);
    screens.Hooks().AllowableStressSelected = [&screens] { return Selected(screens, "OS", 0); };
}

void OS_Click(InputScreens& screens, int index) {
    ControlRegistry& reg = screens.Controls();
    const bool limitState = index == 1;
    screens.Group(1)->setTabText(6, ToQ(limitState ? "限界" : "許容"));
    reg.Widget("F1(6)").setVisible(!limitState);
    reg.Widget("F1(7)").setVisible(limitState);
    EnableInputItem(screens, 5, limitState);
    // Item 6 needs limit-state together with breakwater, O係防(2). O係防_Click makes the same test
    // from its side, so a change in either group updates it.
    EnableInputItem(screens, 6, limitState && Selected(screens, "O係防", 2));
    auto& h19 = reg.Get<QCheckBox>("ChkK2007");
    // The H19 box ends up checked and enabled for limit-state, and unchecked and disabled for
    // allowable stress.
    h19.setEnabled(true);
    h19.setChecked(limitState);
    h19.setEnabled(limitState);
    // The check threshold colours the rebar-edit screen by the limit-state
    // checks only.
    SetVisible(reg, {"Lbl(271)", "txtしきい値", "cmdSikiiTi", "Lbl(36)"}, limitState);
    // The page on show may be the method page: its frame follows the method.
    if (screens.Group(1)->currentIndex() == 6) screens.ST1_Click(6);
}

void O係防_Click(InputScreens& screens, int index) {
    ControlRegistry& reg = screens.Controls();
    const bool quay = index == 1;
    SetVisible(reg, {"Lbl(11)", "TH1(10)"}, quay);
    // Breakwater shows the H.W.L row and the arbitrary-tide rows. Quay shows the R.W.L row, which
    // shares the same grid cells.
    SetVisible(reg, {"Lbl(13)", "TH1(12)", "Lbl(12)", "Lbl(210)", "txtNName", "TH1(11)", "Lbl(211)"}, !quay);
    // Label200 is optional, and Has avoids the failure report that Get would make.
    if (reg.Has("Label200")) reg.Get<QLabel>("Label200").setText(quay ? "R.W.L" : "H.W.L");
    EnableInputItem(screens, 6, !quay && Selected(screens, "OS", 1));
    reg.Get<QLabel>("Lbl", 10).setText(ToQ(quay ? "※海側の室をＡ室とする" : "※港外側の室をＡ室とする"));
    if (quay) {
        // A quay is always checked as a normal caisson: the group is forced to O函(0) and then
        // locked.
        reg.Widget("FFF(75)").setEnabled(false);
        auto& standard = reg.Get<QRadioButton>("O函", 0);
        if (!standard.isChecked()) standard.setChecked(true);  // runs O函_Click(0)
        reg.Widget("O函(0)").setEnabled(false);
        reg.Widget("O函(1)").setEnabled(false);
    } else {
        for (const char* name : {"FFF(75)", "O函(0)", "O函(1)"}) reg.Widget(name).setEnabled(true);
    }
}

void O函_Click(InputScreens& screens, int index) {
    ControlRegistry& reg = screens.Controls();
    const bool head = index != 0;
    for (const char* name : {"FFF(88)", "O堤方(0)", "O堤方(1)", "Chk堤頭側底版省略"})
        reg.Widget(name).setEnabled(head);
    reg.Get<QGroupBox>("FFF", 78).setTitle(ToQ(head ? "底版－標準方向" : "底版"));
    reg.Widget("FFF(79)").setVisible(head);
}

void O示方_Click(InputScreens& screens, int index) {
    // O示方(1) is しない, so the details button is enabled for element 2, する, and disabled for element
    // 1.
    screens.Controls().Widget("cmd2002").setEnabled(index != 1);
}

void OKikaku_Click(InputScreens& screens, int index) { SetCombo12(screens, index); }

int SetCombo12(InputScreens& screens, int kSw) {
    // The data half also lowers a stored limit above the new list to its
    // last position (9 for TCVN), so that the lists, the input check and
    // the calculation all see the size the lists show.
    const int result = rebar::SetBarStandardData(kSw);
    // The limits are read after SetBarStandardData, so they are the adjusted ones. The clamp keeps
    // each index inside the list: with 10 diameters, a stored upper limit of 12 shows as item 9.
    const core::InputData& inp = core::D().Inp;
    const auto upper = inp.BarSizeMax;
    const auto lower = inp.BarSizeMin;
    ControlRegistry& reg = screens.Controls();
    auto& combo1 = reg.Get<QComboBox>("Combo1");
    auto& combo2 = reg.Get<QComboBox>("Combo2");
    SetComboSub(combo1);
    SetComboSub(combo2);
    const int last = core::D().Tbl.BarDiaCnt - 1;
    combo1.setCurrentIndex(std::clamp<int>(upper, 0, last));
    combo2.setCurrentIndex(std::clamp<int>(lower, 0, last));
    return result;
}

void SetComboSub(QComboBox& combo) { SetComboSubDash(0, core::D().Tbl.BarDiaCnt - 1, combo, 0); }

void SetComboSubDash(int st, int ed, QComboBox& combo, int umuSw) {
    const core::TableData& t = core::D().Tbl;
    // The list is cleared first, so repeated calls replace its items rather than append to them.
    // st below 0 and ed past the table are cut to the table's range, and umuSw 1 adds なし after the
    // last diameter.
    combo.clear();
    const int last = std::min<int>(ed, t.BarDiaCnt - 1);
    for (int i = std::max(st, 0); i <= last; ++i) combo.addItem(QString::number(t.BarDia[i]));
    if (umuSw == 1) combo.addItem(ToQ("なし"));
}

void cmdSName_Click(InputScreens& screens, int index) {
    // Any index other than 0 or 1 takes the third set. A set fills txtSName(0) to txtSName(8) in
    // its order.
    const int set = index == 0 || index == 1 ? index : 2;
    for (int i = 0; i <= 8; ++i)
        screens.Controls().Get<QLineEdit>("txtSName", i).setText(ToQ(kNameSets[set][i]));
}

std::string StrainBoxText(const std::string& typed) {
    const double v = core::Val(typed);
    // A value Val reads as zero gives "0.0"; any other value is formatted with the eight-place
    // pattern.
    if (v == 0) return "0.0";
    return core::Format(v, "0.00000000");
}

std::string ModulusRatioText(const std::string& es, const std::string& ec) {
    const double ecValue = core::Val(ec);
    // An Ec below 0.00001, zero or negative included, gives the dashes Lbl(333) starts with and
    // skips the division. For example, Es 200 and Ec 25 give 8, formatted by "0.0".
    if (ecValue < 0.00001) return "------";
    return core::Format(core::Val(es) / ecValue, "0.0");
}

}  // namespace screens
