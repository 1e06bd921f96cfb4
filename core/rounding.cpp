#include "core/rounding.h"

#include <cmath>

#include "core/design_data.h"

namespace core {

namespace {

// Int(y): the greatest whole number not above y. Fix(y): y without its
// fraction, towards zero. Both stay doubles: every whole number the
// routines meet is exact in a double, and no conversion can overflow.
double Int(double y) { return std::floor(y); }
double Fix(double y) { return std::trunc(y); }

bool IsOdd(double whole) { return std::fmod(whole, 2.0) != 0.0; }

// 五捨五入: an exact half (within the window) goes to the even neighbour,
// anything else to the nearest, nudged by one unit of the 15th digit.
double HalfEvenProject(double x) {
    const double f = x - Fix(x);
    if (f > 0.4999 && f < 0.5001) {
        return IsOdd(Fix(x)) ? Fix(x) + 1.0 : Fix(x);
    }
    const double e = Int(GetLog10(x));
    const double s = (x + 0.5) + 1.0 / std::pow(10.0, 15.0 - e);
    return Fix(s);
}

// Modes 2 and 3: the first decimal decides, an exact 5 goes to the even
// neighbour. Mode 2 rounds half up instead when further digits follow.
double HalfEvenFirstDecimal(double x, bool lookFurther) {
    double q = Int(x + 0.001);
    const double t = Int(x * 10.0 + 0.001);
    if (lookFurther) {
        const double r = GetModReal(x * 10.0 + 0.001, 1.0);
        if (r > 0.001) return Int(x + 0.501);
    }
    const double d = GetModReal(t, 10.0);
    if (d == 5.0) {
        if (GetModReal(q, 2.0) != 0.0) q = q + 1.0;
    } else if (d > 5.0) {
        q = q + 1.0;
    }
    return q;
}

}  // namespace

double RoundValue(double value, double unit, int mode) {
    return RoundValueRule(value, unit, mode, D().Opt.RoundingSw);
}

double RoundLoad(double value) { return RoundValue(value, D().Pres.LoadRoundUnit); }

double RoundMoment(double value) { return RoundValue(value, D().Pres.MomRoundUnit); }

double RoundValueRule(double value, double unit, int mode, int roundingSw) {
    if (mode == RoundNone) return value;

    double x = value / unit;
    double sign = 1.0;
    if (x < 0) {
        sign = -1.0;
        x = -x;
    }

    double q = 0.0;
    switch (mode) {
    case RoundProject:
        q = (roundingSw == RoundingSwHalfEven) ? HalfEvenProject(x) : Int(x + 0.501);
        break;
    case RoundHalfUp:
        q = Int(x + 0.501);
        break;
    case RoundHalfEven1:
        q = HalfEvenFirstDecimal(x, true);
        break;
    case RoundHalfEven1Only:
        q = HalfEvenFirstDecimal(x, false);
        break;
    case RoundDown:
        q = Int(x + 0.001);
        break;
    case RoundUp:
        q = Int(x - 0.001) + 1.0;
        break;
    default:
        q = 0.0;
        break;
    }
    return (sign * q) * unit;
}

double GetModReal(double a, double b) {
    const double n = Int(a / b);
    return a - n * b;
}

double GetLog10(double x) {
    if (x == 0.0) return 0.0;
    return std::log(x) / std::log(10.0);
}

double FigRound(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

}  // namespace core
