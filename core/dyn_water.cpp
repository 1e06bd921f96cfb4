/*
 * Evaluates the dynamic water pressure at one level from the shared design input and rounds it as
 * a load.
 */
#include "core/dyn_water.h"

#include <cmath>

#include "core/design_data.h"
#include "core/rounding.h"

namespace core {

double CalcDynWater(double waterLevel, double pointLevel) {
    const auto& d = core::D();
    const double ground = d.Inp.DynGroundLevel;
    const double H = waterLevel - ground;
    const double y = waterLevel - pointLevel;
    // The guard keeps H·y non-negative, so the square root stays real.
    if (H >= 0 && y >= 0 && pointLevel >= ground) {
        return core::RoundLoad(7.0 / 8.0 * d.Inp.DynKh * d.Inp.DesignCond.UnitWt[5] * std::pow(H * y, 0.5));
    }
    return 0;
}

}  // namespace core
