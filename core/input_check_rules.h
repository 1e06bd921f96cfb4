// The message of a failed input-check rule, and the rules of the chloride
// settings, which both the input check before a calculation and the OK of
// the 2002 settings dialog apply.
#pragma once

#include <string>

#include "core/records.h"

namespace core {

inline const std::string kInputCheckTitle = "入力項目チェック";
inline const std::string kInputDataError = "入力データエラー";

// Shows "入力データエラー", a carriage return and the rule's text in a modal
// box with the exclamation icon and an OK button, titled "入力項目チェック".
void ShowInputDataError(const std::string& ruleText);

// The chloride settings that must be above 0.00001, in the order they are
// checked: Clim, the design life, Dk, D0.
enum class ChlorideField { None = -1, Clim = 0, DesignLife = 1, Dk = 2, D0 = 3 };

// The first of those settings that is below 0.00001 (None when all pass)
// and, through `ruleText`, the text of its rule.
ChlorideField FirstChlorideFault(const ChlorideSetRec& c, std::string* ruleText = nullptr);

}  // namespace core
