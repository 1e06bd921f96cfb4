// The threshold as the box shows it: the percentage with its decimals, the
// same threshold after showing and storing again.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/threshold.h"

namespace {

TEST(ThresholdText, PercentageWithItsDecimals) {
    const struct {
        double fraction;
        const char* text;
    } cases[] = {
        {1.0, "100"}, {0.125, "12.5"}, {0.375, "37.5"}, {0.07, "7"}, {0.01, "1"}, {0.333, "33.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::ThresholdText(c.fraction), c.text) << c.fraction;
}

TEST(ThresholdText, ShowingAndStoringAgainIsNoChange) {
    core::ResetState();
    for (double t : {0.01, 0.07, 0.125, 0.29, 0.333, 0.5, 0.875, 1.0}) {
        core::D().Inp.Threshold = t;
        core::D().State.ChangedSw = 0;
        EXPECT_FALSE(core::ApplyThresholdText(core::ThresholdText(t))) << t;
        EXPECT_EQ(core::D().State.ChangedSw, 0) << t;
    }
}

}  // namespace
