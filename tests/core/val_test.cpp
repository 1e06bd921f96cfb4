// Val: numbers typed into the screens.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/textfile.h"

namespace {

// A typed text, the number it reads as, and whether it is a number and
// nothing else.
struct Case {
    const char* text;
    double value;
    bool whole;
};

void ExpectRead(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        bool whole = !c.whole;
        EXPECT_EQ(core::Val(c.text, &whole), c.value) << c.text;
        EXPECT_EQ(whole, c.whole) << c.text;
    }
}

TEST(Val, SkipsBlanksAnywhereAndReadsTheLeadingNumber) {
    ExpectRead({
        {"", 0, false},        {"abc", 0, false},     {"12abc", 12, false},
        {"1 2.5", 12.5, true}, {" \t1\n2 ", 12, true}, {"1,5", 1, false},
        {"2e2", 200, true},    {"2 e 2", 200, true},  {"1e999", 0, false},
        {"-3", -3, true},      {"- 3", -3, true},     {".5", 0.5, true},
        {"1.2.3", 1.2, false}, {"&H10", 0, false},    {"１２", 12, true},
        {"1\r", 1, false},     {"   ", 0, false},     {"-", 0, false},
    });
}

// What a Japanese input method types: full-width digits, point, minus and
// plus (and the minus "−" of mathematics) read as their ASCII forms, then
// the leading-number rule as for ASCII. Other full-width characters end
// the number as any other character does.
TEST(Val, ReadsTheFullWidthFormsOfAnInputMethod) {
    ExpectRead({
        {"５．５", 5.5, true},        {"－３．２", -3.2, true},     {"−３．２", -3.2, true},
        {"＋７", 7, true},            {"１２", 12, true},           {"０．０７５", 0.075, true},
        {"１２３４５６７８９０", 1234567890, true},
        {"　１２", 0, false},         // the ideographic blank is no blank of the rule
        {"１ ２", 12, true},          {"1２.５", 12.5, true},       {"４，６", 4, false},
        {"１２ａｂｃ", 12, false},    {"ａｂｃ", 0, false},         {"１ｅ２", 1, false},
        {"－", 0, false},             {"．", 0, false},             {"－－５", 0, false},
        {"５－", 5, false},           {"ー５", 0, false},           // the long-vowel mark is no minus
    });
}

}  // namespace
