/*
 * Formats cycle counts for the fatigue pages: a positive finite count becomes a mantissa rounded
 * to 0.001 times a power of ten, and a life is marked against 2×10^6.
 */
#include "fatigue/cycle_count_text.h"

#include <cmath>

#include "core/numeric.h"
#include "core/report_file.h"
#include "core/rounding.h"

namespace fatigue {

std::string CountText(double v) {
    if (!(v > 0.0) || !std::isfinite(v)) return kNoCountText;
    double mant = 0.0;
    double expo = 0.0;
    core::GetMantExp(v, mant, expo);
    return core::PowerOfTenText(core::RoundValue(mant, 0.001), expo);
}

std::string LifeMark(double life, const char* noLife) {
    if (!(life > 0.0)) return noLife;
    return life > 2.0e6 ? "＞" : "≦";
}

}  // namespace fatigue
