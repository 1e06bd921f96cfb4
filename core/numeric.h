// Small numeric routines of the calculation: interpolation on a straight
// line, mantissa and exponent for printing powers of ten, the error function,
// the governing value of up to four, and a paired descending sort.
#pragma once

#include <span>
#include <utility>

namespace core {

// The ordinate y at abscissa x on the straight line through (x1, y1) and
// (x2, y2); no rounding, no clamping (an x outside x1 ... x2 extrapolates).
// When the abscissae coincide (within 1e-7) and the ordinates too, y = y1;
// when only the abscissae coincide, a message is shown and y is left as it
// was, so callers set y before the call where they need a defined result.
// The argument order (ordinates, result, abscissae) is the one every caller
// uses.
void HireiHaibun(double y1, double y2, double& y, double x1, double x2, double x);

// Decimal mantissa and exponent with value = mant * 10^expo. The exponent is
// found on the value nudged by one unit of its 15th digit, and the mantissa
// is the value itself divided by 10^expo, so an exact power of ten may give a
// mantissa of 10 (1000 gives 10 and 2); 0 gives 0 and -15. A negative value
// gives the mantissa of its magnitude with a minus sign.
void GetMantExp(double value, double& mant, double& expo);

// The error function erf(x) for x >= 0 by the composite Simpson rule over
// 0 ... x with 1000 strips; never above 1.
double CalcErf(double x);

// The largest positive value among val1 ... valn (n = 1 ... 4) and its
// position 1 ... n. Equal values keep the earlier position. When none is
// above 1e-7: best = 0 and the result is 0.
int GetMaxOf4(int n, double& best, double val1, double val2, double val3, double val4);
// The most negative value among val1 ... valn and its position; when none is
// below -1e-7: best = 0 and the result is 0.
int GetMinOf4(int n, double& best, double val1, double val2, double val3, double val4);

// Exchange sort of keys into descending order; other gets the same
// exchanges. Equal keys are never exchanged. other must hold at least as many
// elements as keys; when it does not, nothing is changed and the result is
// false.
bool SortDescPair(std::span<double> keys, std::span<double> other);

// Exchanges two values.
template <typename T>
void SwapVar(T& a, T& b) {
    std::swap(a, b);
}

}  // namespace core
