// The check threshold of the rebar-edit screen: the share of a check's limit
// above which a passing location is shown green. The screen holds it as a
// percentage in a text box; the data hold the fraction in Inp.Threshold.
//
// One rule for every reader of the box (the screen store, the rebar-edit
// buttons), so the colouring, the saved project and the rebar editor agree.
#pragma once

#include <string>

namespace core {

// The fraction a percentage text stands for: the leading number of the text
// (read as the screens read numbers, core::Val) divided by 100, then
// 0.01 when it is below 0.01 (an empty or unreadable text too) and 1.0 when
// it is 1.0 or more. A threshold of 0 would colour every passing location
// green, and the project file reads a stored value below 0.01 as 100 %, so
// the smallest threshold kept is 1 %.
double ThresholdFromText(const std::string& percentText);

// Stores ThresholdFromText(percentText) into Inp.Threshold. True when that
// changes the stored value (the project then differs from its file: the
// screens mark it as the engineer's edit); otherwise nothing changes and the
// result is false. No state flag is touched. A difference below 1e-9 (the
// binary rest of "33.3" / 100 against a stored 0.333) is no change.
bool ApplyThresholdText(const std::string& percentText);

// The percentage text the box shows for a stored fraction: the fraction ×
// 100 with the decimals it has ("100", "12.5", "7"), so that showing and
// storing again gives the same threshold.
std::string ThresholdText(double threshold);

}  // namespace core
