/*
 * Checks core::CalcDynWater, the Westergaard dynamic water pressure, against hand-worked values.
 * The seismic coefficient and ground level come from D().Inp, and the water level and the point
 * level are passed as arguments. H is the water level minus the ground level, and y is the water
 * level minus the point level. The pressure is 0 at or above the water surface, below the ground,
 * when the water is below the ground, and when k is 0.
 */
#include "core/dyn_water.h"

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/rounding.h"

namespace {

// Westergaard: Pdw = 7/8 · k · γw · √(H · y), rounded to 0.01.
TEST(CalcDynWater, WestergaardAgainstHandValues) {
    core::ResetState();
    core::InitData();
    // Rounding half up to 0.01 makes each expected value the hand result rounded to two places.
    core::D().Opt.RoundingSw = core::RoundingSwHalfUp;
    core::D().Pres.LoadRoundUnit = 0.01;
    auto& in = core::D().Inp;
    // 10.1 is the γw used in the hand values.
    in.DesignCond.UnitWt[5] = 10.1;
    struct Row {
        double k, ground, water, point, expected;
        const char* why;
    };
    const Row rows[] = {
        // 0.875 · 0.15 · 10.1 = 1.325625; √(11 · 5) = 7.4162 -> 9.8311
        {0.15, -10.0, 1.0, -4.0, 9.83, "mid-depth"},
        // at the ground level y = H = 11: 1.325625 · 11 = 14.581875
        {0.15, -10.0, 1.0, -10.0, 14.58, "at the ground level"},
        // 0.875 · 0.2 · 10.1 = 1.7675; √(8 · 2.5) = 4.4721 -> 7.9045
        {0.2, -8.0, 0.0, -2.5, 7.90, "second seismic coefficient"},
        {0.15, -10.0, 1.0, 1.0, 0.0, "at the water surface"},
        {0.15, -10.0, 1.0, 2.0, 0.0, "above the water surface"},
        {0.15, -10.0, 1.0, -10.5, 0.0, "below the ground level"},
        {0.15, -10.0, -11.0, -10.5, 0.0, "water surface below the ground level"},
        {0.0, -10.0, 1.0, -4.0, 0.0, "no seismic coefficient"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        in.DynKh = r.k;
        in.DynGroundLevel = r.ground;
        // EXPECT_DOUBLE_EQ allows for the last-bit error left after rounding to 0.01.
        EXPECT_DOUBLE_EQ(core::CalcDynWater(r.water, r.point), r.expected);
    }
}

}  // namespace
