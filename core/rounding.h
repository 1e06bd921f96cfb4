// The one rounding routine of the program and its two small helpers.
//
// Every number a report prints, every derived value a screen shows and every
// rounded design quantity goes through RoundValue. The half-way tests use
// fixed allowances (the window 0.4999 ... 0.5001, the addend 0.501, the
// allowance 0.001) so that quotients such as 234.50000000000003 round as
// their decimal form suggests; these constants and the order of the
// operations fix the last digit of every rounded value, so keep both.
#pragma once

namespace core {

// Rounding modes of RoundValue.
enum RoundMode : int {
    RoundProject = 0,     // the project rule RoundingSw
    RoundHalfUp = 1,      // 四捨五入
    RoundHalfEven1 = 2,   // half to even on the first decimal, unless more digits follow
    RoundHalfEven1Only = 3,  // half to even, only the first decimal decides
    RoundDown = 4,        // down, with an allowance of 0.001 of a unit
    RoundUp = 5,          // up, with the same allowance
    RoundNone = 9,        // value unchanged
};

// Values of the project rule RoundingSw.
constexpr int RoundingSwHalfEven = 1;  // 五捨五入: an exact half goes to the even neighbour
constexpr int RoundingSwHalfUp = 2;    // 四捨五入: an exact half goes up (default)

// Rounds value to a multiple of unit by mode; symmetric about zero. Mode 0
// follows the project rule RoundingSw of the shared design data; a mode outside 0 ... 5 and 9 gives 0.
// unit must not be zero.
double RoundValue(double value, double unit, int mode = RoundProject);

// A pressure or load rounded to the load unit LoadRoundUnit, and a moment
// rounded to the moment unit MomRoundUnit, both by the project rule.
double RoundLoad(double value);
double RoundMoment(double value);

// The same rounding with the project rule given explicitly (only mode 0
// reads it; any value other than 1 behaves like 2).
double RoundValueRule(double value, double unit, int mode, int roundingSw);

// A coordinate of a figure as the figure writer writes it: the nearest
// whole number, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4),
// whatever rounding mode the floating-point unit is in. Figures and the
// step that keeps their texts apart share it, so a moved text lands where
// it was reckoned to.
double FigRound(double value);

// a - n * b with n = Int(a / b): the remainder of a real division, the
// quotient taken towards minus infinity.
double GetModReal(double a, double b);

// ln(x) / ln(10) for x != 0, exactly 0 for x = 0. The two natural logarithms
// are divided as they are, so an exact power of ten may come out just below
// the whole number (1000 gives 2.9999999999999996); callers rely on that.
double GetLog10(double x);

}  // namespace core
