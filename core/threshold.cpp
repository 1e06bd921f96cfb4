#include "core/threshold.h"

#include "core/design_data.h"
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
    if (stored == t) return false;
    stored = t;
    D().State.ChangedSw = 1;
    return true;
}

}  // namespace core
