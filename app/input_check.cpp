/*
 * Checks the input before a calculation by running a fixed list of 37 rules and stopping at the
 * first one that fails. Screen wraps the control registry and turns a control's text into a number
 * only when a rule asks for it, so each rule reads just its own controls. Rules() builds the list
 * once. FirstFailingRule walks the list in order and returns the 1-based position and message of
 * the first failure, and ChkValue shows that message. The chloride rules read the shared design
 * data instead of the screens.
 */
#include "app/input_check.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/fatigue_transfer.h"
#include "core/design_data.h"
#include "core/input_check_rules.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "ui/screens/controls.h"
#include "ui/screens/input_framework.h"

namespace app {

namespace {

using plat::qt::FromQ;
using screens::ControlRegistry;

// The screens as the rules read them: the leading number of a box, of a
// combo box's text, a list position, a selected option. Each rule reads
// only its own controls, when it runs.
class Screen {
public:
    // Holds references only: the registry is taken once from the screens, which must outlive the
    // wrapper.
    explicit Screen(screens::InputScreens& screens) : screens_(screens), reg_(screens.Controls()) {}
    double V(const std::string& name) { return core::Val(FromQ(reg_.Get<QLineEdit>(name).text())); }
    // An element of a control array: V("T11", 2) reads the box whose name ElementName builds from
    // "T11" and 2.
    double V(const std::string& name, int i) { return V(screens::ElementName(name, i)); }
    double ComboValue(const std::string& name) { return core::Val(FromQ(reg_.Get<QComboBox>(name).currentText())); }
    // The position in the list, not its text; Footing and the bar-limit rule compare these
    // positions.
    int ListIndex(const std::string& name) { return reg_.Get<QComboBox>(name).currentIndex(); }
    bool Selected(const std::string& group, int i) { return reg_.Get<QRadioButton>(group, i).isChecked(); }
    // Covers are typed in cm and checked in m.
    double Cover(int k) { return V("Tか", k) * 0.01; }
    // Both side-wall covers must fit in the thinnest of the three walls. Walls of 0.4, 0.3 and 0.5
    // allow at most 0.3, so a cover typed as 35 (0.35 after Cover) fails.
    double ThinnestWall() { return std::min({V("T11", 0), V("T11", 1), V("T11", 2)}); }
    // Any list position but the first counts as a footing, which switches on the footing cover and
    // footing size rules.
    bool Footing() { return ListIndex("Cbo_F") != 0; }
    double Cell(int dir, int row, int col) { return core::Val(FatGridText(screens_, dir, row, col)); }

private:
    screens::InputScreens& screens_;
    ControlRegistry& reg_;
};

// A negative cycle count in a used rank of a fatigue grid (a column whose
// reaction width, row 23, is above 1e-7; the count is row 24).
bool NegativeCount(Screen& s, int dir) {
    // Columns 2 to 15 are the ranks. A rank whose width is 1e-7 or less is skipped, whatever its
    // count.
    for (int col = 2; col <= 15; ++col)
        if (s.Cell(dir, 23, col) > 1e-7 && s.Cell(dir, 24, col) < 0) return true;
    return false;
}

// The fatigue check divides by the counted cycles: the maximum wave needs a
// count, and no rank may count negatively.
bool FatigueCountsFail(Screen& s) {
    // The counts matter only when option 1 of OS and option 2 of O係防 are both selected; otherwise
    // the rule passes.
    if (!(s.Selected("OS", 1) && s.Selected("O係防", 2))) return false;
    // With option 1 of O函 the second grid (direction 1) is checked too: its maximum-wave count in
    // HiT element 32 and its ranks.
    const bool head = s.Selected("O函", 1);
    if (!(s.V("HiT", 0) > 0)) return true;
    if (head && !(s.V("HiT", 32) > 0)) return true;
    if (NegativeCount(s, 0)) return true;
    return head && NegativeCount(s, 1);
}

struct Rule {
    const char* text;
    std::function<bool(Screen&)> fails;
};

// Material values at or below this floor count as missing: 0.00001 fails, 0.00002 passes.
constexpr double kMin = 0.00001;

// The chloride rules read the shared data (the 2002 settings dialog).
bool ChlorideFails(core::ChlorideField field) {
    // FirstChlorideFault names a single field, so for given data at most one of the four chloride
    // rules fails.
    return core::FirstChlorideFault(core::D().Inp.ChlorideSet) == field;
}

const std::vector<Rule>& Rules() {
    // Built on the first call. The order is the checking order, so moving an entry changes both
    // the message shown when several inputs are wrong and the rule numbers. For example, the first
    // rule fails for T4 10.000 and T5 9.995, because the difference is below 0.01.
    static const std::vector<Rule> rules = {
        {"ケーソン天端≦下端です。天端＞下端にしてください！",
         [](Screen& s) { return s.V("T5") > s.V("T4") || s.V("T4") - s.V("T5") < 0.01; }},
        {"端室の寸法を入力してください！", [](Screen& s) { return s.V("T6") < 0.01 || s.V("T7") < 0.01; }},
        {"法線平行方向中央室の寸法を入力してください！",
         [](Screen& s) { return s.ComboValue("cbo_T1") > 2 && s.V("T8") < 0.01; }},
        {"法線直角方向中央室の寸法を入力してください！",
         [](Screen& s) { return s.ComboValue("cbo_T2") > 2 && s.V("T9") < 0.01; }},
        {"ハンチ厚を入力してください！", [](Screen& s) { return s.V("T10") < 0; }},
        {"ハンチ厚が大きすぎます！",
         [](Screen& s) { return s.V("T10") >= s.V("T6") || s.V("T10") >= s.V("T7"); }},
        {"前壁厚を入力してください！", [](Screen& s) { return s.V("T11", 0) <= 0; }},
        {"後壁厚を入力してください！", [](Screen& s) { return s.V("T11", 1) <= 0; }},
        {"側壁厚を入力してください！", [](Screen& s) { return s.V("T11", 2) <= 0; }},
        {"隔壁厚を入力してください！",
         [](Screen& s) {
             // Either leading combo number above 1 needs a positive T12: cbo_T1 reading 2 with T12
             // at 0 fails.
             return (s.ComboValue("cbo_T1") > 1 || s.ComboValue("cbo_T2") > 1) && s.V("T12") <= 0;
         }},
        {"底版厚を入力してください！",
         [](Screen& s) { return s.V("T13") <= 0 || s.V("T13") > s.V("T4") - s.V("T5"); }},
        {"かぶり側壁外側が不正です！", [](Screen& s) { return s.Cover(0) < 0 || s.Cover(0) > s.ThinnestWall(); }},
        {"かぶり側壁内側が不正です！", [](Screen& s) { return s.Cover(1) < 0 || s.Cover(1) > s.ThinnestWall(); }},
        {"かぶり底版下側が不正です！", [](Screen& s) { return s.Cover(2) < 0 || s.Cover(2) > s.V("T13"); }},
        {"かぶり底版上側が不正です！", [](Screen& s) { return s.Cover(3) < 0 || s.Cover(3) > s.V("T13"); }},
        {"がぶりフーチング下側が不正です！",
         [](Screen& s) { return s.Footing() && (s.Cover(4) < 0 || s.Cover(4) > s.V("T16")); }},
        {"がぶりフーチング上側が不正です！",
         [](Screen& s) { return s.Footing() && (s.Cover(5) < 0 || s.Cover(5) > s.V("T16")); }},
        {"中詰砂厚が不正です！", [](Screen& s) { return s.V("T71") < 0; }},
        {"ふた厚が不正です！", [](Screen& s) { return s.V("T72") < 0; }},
        {"バラスト厚が不正です！", [](Screen& s) { return s.V("T70") < 0; }},
        {"フーチング寸法が不正です！",
         [](Screen& s) { return s.Footing() && (s.V("T15") < 0 || s.V("T16") < 0.01); }},
        {"鉄筋下限が鉄筋上限を超えています！",
         [](Screen& s) { return s.ListIndex("Combo1") < s.ListIndex("Combo2"); }},
        {"鋼材腐食発生限界濃度Climが不正です！", [](Screen&) { return ChlorideFails(core::ChlorideField::Clim); }},
        {"設計耐用年数Tが不正です！", [](Screen&) { return ChlorideFails(core::ChlorideField::DesignLife); }},
        {"コンクリートの塩化物イオンに対する拡散係数の特性値Dkが不正です！",
         [](Screen&) { return ChlorideFails(core::ChlorideField::Dk); }},
        {"コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数D0が不正です！",
         [](Screen&) { return ChlorideFails(core::ChlorideField::D0); }},
        {"鉄筋の引張降伏強度f'ykが不正です！", [](Screen& s) { return s.V("TG", 0) <= kMin; }},
        {"鉄筋の引張強度 fukが不正です！", [](Screen& s) { return s.V("TG", 6) <= kMin; }},
        {"ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ckが不正です！", [](Screen& s) { return s.V("TG", 1) <= kMin; }},
        {"下(外)筋の許容ひび割れ幅Wlimの係数が不正です！", [](Screen& s) { return s.V("TG", 2) <= kMin; }},
        {"上(内)筋の許容ひび割れ幅Wlimの係数が不正です！", [](Screen& s) { return s.V("TG", 3) <= kMin; }},
        {"鉄筋のヤング係数Esが不正です！", [](Screen& s) { return s.V("TG", 4) <= kMin; }},
        {"コンクリートのヤング係数Ecが不正です！", [](Screen& s) { return s.V("TG", 5) <= kMin; }},
        // The fatigue check and the allowable-stress design divide by these.
        {"疲労限界の出現回数nが不正です！", FatigueCountsFail},
        {"鉄筋の許容応力度σsaが不正です！",
         [](Screen& s) { return s.Selected("OS", 0) && !(s.V("T許", 0) > kMin); }},
        {"ｺﾝｸﾘｰﾄの許容応力度σcaが不正です！",
         [](Screen& s) { return s.Selected("OS", 0) && !(s.V("T許", 1) > kMin); }},
        {"許容せん断応力度τaが不正です！",
         [](Screen& s) { return s.Selected("OS", 0) && !(s.V("T許", 2) > kMin); }},
    };
    return rules;
}

}  // namespace

// Each test reads the controls afresh, so the result reflects the screens at the moment of the
// call.
int FirstFailingRule(screens::InputScreens& screens, std::string* text) {
    Screen s(screens);
    const auto& rules = Rules();
    for (size_t i = 0; i < rules.size(); ++i) {
        if (rules[i].fails(s)) {
            if (text) *text = rules[i].text;
            // Numbers start at 1 so that 0 can mean every rule passed.
            return static_cast<int>(i) + 1;
        }
    }
    // Cleared on success so that a reused string never carries an older message.
    if (text) text->clear();
    return 0;
}

int ChkValue(screens::InputScreens& screens) {
    std::string text;
    // Returns 1 only after the message has been shown, for callers that stop on a nonzero result.
    if (FirstFailingRule(screens, &text) == 0) return 0;
    core::ShowInputDataError(text);
    return 1;
}

}  // namespace app
