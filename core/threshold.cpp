#include "core/threshold.h"

#include <cmath>

#include "core/design_data.h"
#include "core/format.h"
#include "core/textfile.h"

namespace core {

double ThresholdFromText(const std::string& percentText) {
    const double t = Val(percentText) / 100.0;
    if (!(t >= 0.01)) return 0.01;  // NaN cannot come from Val, but never keep one
    if (t >= 1.0) return 1.0;
    return t;
}

bool ApplyThresholdText(const std::string& percentText) {
    const double t = ThresholdFromText(percentText);
    double& stored = D().Inp.Threshold;
    if (std::fabs(stored - t) < 1e-9) return false;
    stored = t;
    return true;
}

std::string ThresholdText(double threshold) {
    // Nine decimals of a percentage are far below anything typed; cutting
    // there drops the binary rest of the product (0.07 × 100).
    const double percent = std::round(threshold * 100.0 * 1e9) / 1e9;
    return GeneralNumber(percent);
}

}  // namespace core
