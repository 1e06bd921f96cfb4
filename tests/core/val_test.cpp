// Val: numbers typed into the screens.
#include <gtest/gtest.h>

#include "core/textfile.h"

namespace {

TEST(Val, SkipsBlanksAnywhereAndReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
        bool whole;
    } cases[] = {
        {"", 0, false},        {"abc", 0, false},     {"12abc", 12, false},
        {"1 2.5", 12.5, true}, {" \t1\n2 ", 12, true}, {"1,5", 1, false},
        {"2e2", 200, true},    {"2 e 2", 200, true},  {"1e999", 0, false},
        {"-3", -3, true},      {"- 3", -3, true},     {".5", 0.5, true},
        {"1.2.3", 1.2, false}, {"&H10", 0, false},    {"１２", 0, false},
        {"1\r", 1, false},     {"   ", 0, false},     {"-", 0, false},
    };
    for (const Case& c : cases) {
        bool whole = !c.whole;
        EXPECT_EQ(core::Val(c.text, &whole), c.value) << c.text;
        EXPECT_EQ(whole, c.whole) << c.text;
    }
}

}  // namespace
