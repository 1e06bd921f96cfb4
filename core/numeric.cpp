/*
 * Provides standalone numeric helpers with no shared state: linear interpolation, decimal mantissa
 * and exponent, a Simpson-rule error function, the largest or most negative of up to four values,
 * and a paired descending sort.
 */
#include "core/numeric.h"

#include <cmath>

#include "core/rounding.h"
#include "platform/platform.h"

namespace core {

namespace {

// A single tolerance serves both for coinciding abscissae and as the zero cut of GetMaxOf4 and
// GetMinOf4.
constexpr double kCoincide = 1e-7;

}  // namespace

void HireiHaibun(double y1, double y2, double& y, double x1, double x2, double x) {
    if (std::fabs(x2 - x1) < kCoincide) {
        if (std::fabs(y2 - y1) < kCoincide) {
            y = y1;
        } else {
            plat::MsgBox("Function HireiHaibunでオーバーフローが発生しました",
                         plat::MB_OK | plat::MB_ICONSTOP);
        }
        return;
    }
    // For example, y1 = 10, y2 = 20, x1 = 0, x2 = 4 and x = 1 give 10 + 0.25 × 10 = 12.5.
    y = y1 + ((x - x1) / (x2 - x1)) * (y2 - y1);
}

void GetMantExp(double value, double& mant, double& expo) {
    if (value < 0) {
        GetMantExp(-value, mant, expo);
        mant = -mant;
        return;
    }
    const double e0 = std::floor(GetLog10(value));
    // The nudge lifts a value just below a power of ten, as stored, over it before the exponent is
    // taken.
    const double w = value + 1.0 / std::pow(10.0, 15.0 - e0);
    expo = std::floor(GetLog10(w));
    mant = value / std::pow(10.0, expo);
}

double CalcErf(double x) {
    // There are 500 panels, each of two strips of width x/1000, weighted 1, 4, 1. For x = 1, h =
    // 0.001.
    const double h = x / 1000.0;
    const int m = 500;
    double t = 0.0;
    double s = 0.0;
    for (int i = 0; i < m; ++i) {
        const double f0 = std::exp(-(t * t));
        t = t + h;
        const double f1 = std::exp(-(t * t));
        t = t + h;
        const double f2 = std::exp(-(t * t));
        s = s + (f0 + 4.0 * f1 + f2) * h / 3.0;
    }
    s = s * 2.0 / std::sqrt(3.14159265358979);
    // The clamp absorbs rounding of the sum above 1 for large x.
    if (s > 1.0) s = 1.0;
    return s;
}

int GetMaxOf4(int n, double& best, double val1, double val2, double val3, double val4) {
    const double vals[4] = {val1, val2, val3, val4};
    // Starting at −1, a value of −1 or below can never be taken; such a result would fall under
    // the zero cut anyway.
    best = -1.0;
    int pos = 0;
    for (int i = 1; i <= n && i <= 4; ++i) {
        if (vals[i - 1] > best) {
            best = vals[i - 1];
            pos = i;
        }
    }
    if (best < kCoincide) {
        best = 0.0;
        pos = 0;
    }
    return pos;
}

int GetMinOf4(int n, double& best, double val1, double val2, double val3, double val4) {
    const double vals[4] = {val1, val2, val3, val4};
    best = 1.0;
    int pos = 0;
    for (int i = 1; i <= n && i <= 4; ++i) {
        if (vals[i - 1] < best) {
            best = vals[i - 1];
            pos = i;
        }
    }
    if (best > -kCoincide) {
        best = 0.0;
        pos = 0;
    }
    return pos;
}

// This is a quadratic exchange sort. Only a strictly larger later key causes a swap, and the same
// swap is made in other.
bool SortDescPair(std::span<double> keys, std::span<double> other) {
    if (other.size() < keys.size()) return false;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j) {
            if (keys[j] > keys[i]) {
                SwapVar(keys[i], keys[j]);
                SwapVar(other[i], other[j]);
            }
        }
    }
    return true;
}

}  // namespace core
