#include "fatigue/stress_range.h"

#include <cmath>

namespace fatigue {

namespace {

// The largest difference of the four cross pairs (a1, a2), (a1, b2),
// (b1, a2), (b1, b2); a pair that does not count (skipZero and one of its
// stresses exactly 0) has the difference 0.
double LargestPairDiff(double a1, double b1, double a2, double b2, bool skipZero) {
    const double pairs[4][2] = {{a1, a2}, {a1, b2}, {b1, a2}, {b1, b2}};
    double best = 0;
    for (int i = 0; i < 4; ++i) {
        const double x = pairs[i][0];
        const double y = pairs[i][1];
        const double diff = skipZero && x * y == 0 ? 0.0 : std::fabs(x - y);
        if (i == 0 || diff > best) best = diff;
    }
    return best;
}

}  // namespace

double GetStressRange(double perm, double a1, double b1, double a2, double b2) {
    const bool allPos = perm >= 0 && a1 >= 0 && b1 >= 0 && a2 >= 0 && b2 >= 0;
    const bool allNeg = perm <= 0 && a1 <= 0 && b1 <= 0 && a2 <= 0 && b2 <= 0;
    const bool bothStates = !(a1 == 0 && b1 == 0) && !(a2 == 0 && b2 == 0);
    return LargestPairDiff(a1, b1, a2, b2, (allPos || allNeg) && bothStates);
}

double GetStressRangeFoot(double a1, double b1, double a2, double b2) {
    auto snap = [](double v) { return std::fabs(v) < 0.0001 ? 0.0 : v; };
    a1 = snap(a1);
    b1 = snap(b1);
    a2 = snap(a2);
    b2 = snap(b2);
    const bool crestEmpty = a1 == 0 && b1 == 0;
    const bool troughEmpty = a2 == 0 && b2 == 0;
    if (crestEmpty && troughEmpty) return 0;
    return LargestPairDiff(a1, b1, a2, b2, !crestEmpty && !troughEmpty);
}

}  // namespace fatigue
