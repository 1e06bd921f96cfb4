#include "core/threshold.h"

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/design_data.h"

using core::D;

TEST(ThresholdFromText, PercentageToFractionWithinOnePercentAndOne) {
    const struct {
        const char* text;
        double fraction;
    } cases[] = {
        {"90", 0.9},    {"0.5", 0.01}, {"100", 1.0}, {"150", 1.0}, {"", 0.01},
        {"1", 0.01},    {"12.5", 0.125}, {"abc", 0.01}, {"-20", 0.01}, {" 80 ", 0.8},
        {"99.99", 0.9999}, {"80%", 0.8},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(core::ThresholdFromText(c.text), c.fraction) << c.text;
}

// The result tells a change (the screens mark it as the engineer's edit);
// ChangedSw, which the save reads as "calculated without saving", is left
// alone.
TEST(ApplyThresholdText, TellsAChangeAndTouchesNoStateFlag) {
    core::ResetState();
    D().Inp.Threshold = 0.8;
    D().State.ChangedSw = 0;
    EXPECT_FALSE(core::ApplyThresholdText("80"));
    EXPECT_EQ(D().State.ChangedSw, 0);
    EXPECT_TRUE(core::ApplyThresholdText("0"));
    EXPECT_DOUBLE_EQ(D().Inp.Threshold, 0.01);
    EXPECT_EQ(D().State.ChangedSw, 0);
}
