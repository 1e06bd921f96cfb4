// Texts of the rebar editor that need no window: numbers in the labels, the
// diameters of the bar choice, and the check that a chosen pair of bars
// exists in the bar-combination table.
#pragma once

#include <cstddef>
#include <string>

namespace ui {

// A value in its general number text; a value a check could not give
// (+infinity, NaN) as the dash text, so a label never shows "Inf" or "NaN".
std::string Plain(double v);
// The same with a number mask ("0.000").
std::string Masked(double v, const char* mask);

// The number a bar text holds after its first `skip` characters ("D16"
// from 1, "-D13" from 2), rounded; 0 for an empty text.
int BarTextDia(const std::string& text, std::size_t skip);

// Whether the combination table of the project's pitch class holds the bars
// of the choice kin1 ("D22") and kin2 ("-D19" or ""). A pair it does not hold
// has no area: the engineer is told ("D22-D19は鉄筋の組合せ表にありません。")
// and the caller assigns nothing, rather than show bars no check has seen.
bool CheckBarPair(const std::string& kin1, const std::string& kin2);

}  // namespace ui
