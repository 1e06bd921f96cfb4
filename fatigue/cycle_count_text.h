// Counts of cycles (fatigue lives, equivalent cycles and their sums) as the
// fatigue pages write them.
#pragma once

#include <string>

namespace fatigue {

// The dash text that stands for a count that cannot be given (a life of -1,
// a sum that was never formed): "  ----×10$U--$Z ".
inline constexpr const char* kNoCountText = "  ----×10$U--$Z ";

// A count v in exponent notation: the mantissa of core::GetMantExp rounded
// to 0.001 by the project rule and written 6 wide with 3 decimals, "×10"
// and the exponent as a superscript (2,000,000 gives " 2.000×10$U6$Z",
// 9,999,600 gives "10.000×10$U6$Z"). A count that is not above 0, or not a
// finite number, gives kNoCountText.
std::string CountText(double v);

// The mark that compares a life with 2×10^6 cycles: "＞" above it, "≦" at or
// below it; for a life that is not above 0 (no life) the page's own mark,
// noLife ("" unless the page shows one).
std::string LifeMark(double life, const char* noLife = "");

}  // namespace fatigue
