// Val and DialogVal: numbers typed into the screens and the dialogs, and
// the note of a text read as a number it does not spell.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/textfile.h"

namespace {

// A typed text, the number it reads as, and whether it is a number and
// nothing else.
struct Case {
    const char* text;
    double value;
    bool whole;
};

void ExpectRead(std::initializer_list<Case> cases, double (*read)(const std::string&, bool*) = core::Val) {
    for (const Case& c : cases) {
        bool whole = !c.whole;
        EXPECT_EQ(read(c.text, &whole), c.value) << c.text;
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

// The dialogs read the number the text begins with: leading blanks are
// skipped, an inner blank ends the number. The wide forms read as for Val.
TEST(DialogVal, ReadsTheNumberTheTextBeginsWith) {
    ExpectRead(
        {
            {"1 2", 1, false},        {"  12", 12, true},      {"12  ", 12, true},
            {"\t-3.5", -3.5, true},   {"１２", 12, true},      {"－３．２", -3.2, true},
            {"１ ２", 1, false},      {"abc", 0, false},       {"1,5", 1, false},
            {"1e2", 100, true},       {"1 e2", 1, false},      {"- 3", 0, false},
            {"", 0, false},           {"   ", 0, false},       {"12abc", 12, false},
            {"1e999", 0, false},      {".5", 0.5, true},       {"&H10", 0, false},
            {"　１２", 0, false},     // the ideographic blank is no blank of the rule
            {"ｰ3", 0, false},         // nor is the long-vowel mark of half-width kana a minus
        },
        core::DialogVal);
}

TEST(ReadAsNote, OnlyForATextReadAsANumberItDoesNotSpell) {
    using core::NumberRule;
    struct NoteCase {
        const char* typed;
        NumberRule rule;
        const char* shown;
        const char* note;
    } cases[] = {
        {"12abc", NumberRule::Screen, "12.000", "「12abc」を12.000として読み取りました。"},
        {"1,5", NumberRule::Screen, "1.00", "「1,5」を1.00として読み取りました。"},
        {"abc", NumberRule::Dialog, "0.0", "「abc」を0.0として読み取りました。"},
        {"1 2", NumberRule::Dialog, "1.0", "「1 2」を1.0として読み取りました。"},
        {"1 2", NumberRule::Screen, "12.000", ""},  // the screens skip inner blanks
        // Quoted as typed, not as read.
        {"ｰ3", NumberRule::Screen, "0.000", "「ｰ3」を0.000として読み取りました。"},
        {"１２ａ", NumberRule::Dialog, "12.00", "「１２ａ」を12.00として読み取りました。"},
        {"１２", NumberRule::Screen, "12.000", ""},
        {" 12 ", NumberRule::Dialog, "12.0", ""},
        {"-3", NumberRule::Dialog, "-3.0", ""},
        {"2e2", NumberRule::Screen, "200.000", ""},
        {"", NumberRule::Screen, "0.000", ""},
        {"  ", NumberRule::Dialog, "0.0", ""},
        {"\u3000", NumberRule::Screen, "0.000", ""},
    };
    for (const NoteCase& c : cases) EXPECT_EQ(core::ReadAsNote(c.typed, c.rule, c.shown), c.note) << c.typed;
}

}  // namespace
