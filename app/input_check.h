// The input check before a calculation or the settlement program: the
// caisson dimensions, covers, bar-size limits, chloride settings, materials,
// the fatigue cycle counts and the allowable stresses, rule by rule in a
// fixed order. Most values are read from the screens (they may hold edits
// the shared data do not have yet), the chloride settings from the shared
// data. The first rule that fails shows "入力データエラー", a carriage
// return and its text (exclamation icon, title "入力項目チェック"), and the
// check stops. Nothing is changed.
#pragma once

#include <string>

namespace screens {
class InputScreens;
}

namespace app {

// 1 when a rule failed (its message has been shown), 0 when all passed.
int ChkValue(screens::InputScreens& screens);

// The number of the first failing rule (1 to 37) and its text, without a
// message; 0 and "" when every rule passes.
int FirstFailingRule(screens::InputScreens& screens, std::string* text = nullptr);

}  // namespace app
