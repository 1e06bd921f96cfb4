#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/format.h"

namespace {

struct MaskRow {
    double value;
    const char* mask;
    const char* expected;
};

TEST(Format, NumberMasks) {
    const MaskRow rows[] = {
        // Fixed decimals, halves away from zero after 15 significant digits.
        {0.285, "0.00", "0.29"},     // 0.28499999999999998 in binary
        {1.005, "0.00", "1.01"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {3.14159, "0.000", "3.142"},
        {12.345, "0.00", "12.35"},
        {-0.5, "0.000", "-0.500"},
        {0.5, "0.00", "0.50"},
        {0, "0.000", "0.000"},
        {1234567.891, "0.0", "1234567.9"},  // no digit grouping
        {99.96, "0.0", "100.0"},            // the carry adds a digit
        {0.0004, "0.000", "0.000"},
        {0.0005, "0.000", "0.001"},
        {1e20, "0", "100000000000000000000"},
        // Optional digits.
        {0.5, "#.00", ".50"},
        {0, "#.00", ".00"},
        {5, "##0.0", "5.0"},
        {123.4, "#0.0", "123.4"},           // digits beyond the mask are kept
        {1.5, "0.0#", "1.5"},
        {1.25, "0.0#", "1.25"},
        {0, "#", ""},
        // Leading zeros and literal characters.
        {5, "00", "05"},
        {5, "00  ", "05  "},
        {171, "000", "171"},
        {7, "000", "007"},
        {123, "00", "123"},
        {5, "+0.0", "+5.0"},
        {1.1, "0.00D+", "1.10D+"},
        {1.3, "0.00ΔS", "1.30ΔS"},
        {1.15, "(0.0)", "(1.2)"},
        {-1.15, "(0.0)", "-(1.2)"},
        // A negative value that writes as zero has no minus sign.
        {-0.001, "0.00", "0.00"},
        {-0.0, "0.0", "0.0"},
        {-0.004999, "0.00", "0.00"},
        {-0.005, "0.00", "-0.01"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.value << " with \"" << r.mask << "\"");
        EXPECT_EQ(core::Format(r.value, r.mask), r.expected);
    }
}

TEST(Format, NonFiniteValuesAreVisible) {
    EXPECT_EQ(core::Format(std::nan(""), "0.00"), "NaN");
    EXPECT_EQ(core::Format(INFINITY, "0.00"), "Inf");
    EXPECT_EQ(core::Format(-INFINITY, "0.00"), "-Inf");
}

TEST(DecimalMask, ByCountOfDecimals) {
    const std::pair<int, const char*> rows[] = {
        {0, "0"}, {1, "0.0"}, {2, "0.00"}, {3, "0.000"}, {9, "0.000000000"},
        {10, "0.0000000000"}, {12, "0.0000000000"}, {-1, "0.0000000000"},
    };
    for (const auto& [decimals, mask] : rows) {
        SCOPED_TRACE(decimals);
        EXPECT_EQ(core::DecimalMask(decimals), mask);
    }
}

struct NumRow {
    int width;
    int decimals;
    double value;
    const char* expected;
};

TEST(FormatNum, RightAlignedWithFixedDecimals) {
    const NumRow rows[] = {
        {8, 2, 12.345, "   12.35"},
        {8, 3, -0.5, "  -0.500"},
        {3, 2, 12.345, "12.35"},   // wider than asked: returned whole
        {8, 0, 2.5, "       3"},
        {5, 2, 12.345, "12.35"},   // exactly the width
        {0, 1, 7, "7.0"},
        {-3, 1, 7, "7.0"},
        {14, 12, 1.5, "  1.5000000000"},
        {14, -1, 1.5, "  1.5000000000"},
        {8, 2, -0.001, "    0.00"},
        {6, 3, 2.345, " 2.345"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.width << ", " << r.decimals << ", " << r.value);
        EXPECT_EQ(core::FormatNum(r.width, r.decimals, r.value), r.expected);
    }
}

TEST(FormatNum, TextValues) {
    // A dash text stays as it is, right-aligned; a number held as a text is
    // written as that number.
    EXPECT_EQ(core::FormatNum(8, 2, std::string("---")), "     ---");
    EXPECT_EQ(core::FormatNum(2, 2, std::string("---")), "---");
    EXPECT_EQ(core::FormatNum(8, 2, std::string("12.345")), "   12.35");
    EXPECT_EQ(core::FormatNum(8, 2, std::string(" -1.5 ")), "   -1.50");
    EXPECT_EQ(core::FormatNum(8, 2, std::string("12abc")), "   12abc");
    EXPECT_EQ(core::FormatNum(6, 2, std::string("－")), "     －");
}

TEST(FormatNumNeg, NegativeValuesInBracketsWhenThereIsRoom) {
    const NumRow rows[] = {
        {8, 2, -1.5, "( -1.50)"},
        {7, 2, -1.5, "(-1.50)"},   // exactly two characters of room
        {6, 2, -1.5, " -1.50"},    // no room for the brackets
        {5, 2, -1.5, "-1.50"},
        {4, 2, -1.5, "-1.50"},
        {8, 2, 1.5, "    1.50"},
        {8, 2, 0, "    0.00"},
        {8, 2, -0.001, "    0.00"},  // writes as zero: not shown as negative
        {10, 3, -12.3456, "( -12.346)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.width << ", " << r.decimals << ", " << r.value);
        EXPECT_EQ(core::FormatNumNeg(r.width, r.decimals, r.value), r.expected);
    }
}

TEST(FormatNumBracket, TenCharactersWithTheMomentDecimals) {
    auto& momDecCnt = core::D().Pres.MomDecCnt;
    const auto saved = momDecCnt;
    momDecCnt = 2;
    EXPECT_EQ(core::FormatNumBracket(3.2, 1), "(    3.20)");
    EXPECT_EQ(core::FormatNumBracket(3.2, 0), "     3.20 ");
    EXPECT_EQ(core::FormatNumBracket(-3.2, 5), "(   -3.20)");
    // A value wider than 8 is not cut.
    EXPECT_EQ(core::FormatNumBracket(123456.789, 1), "(123456.79)");
    // A negated zero is a zero.
    EXPECT_EQ(core::FormatNumBracket(-0.0, 0), "     0.00 ");
    EXPECT_EQ(core::FormatNumBracket(-0.0, 1), "(    0.00)");
    momDecCnt = 3;
    EXPECT_EQ(core::FormatNumBracket(3.2, 1), "(   3.200)");
    momDecCnt = saved;
}

TEST(FormatField, NumbersInMaskWideFields) {
    const MaskRow rows[] = {
        {24, "##0.0", " 24.0"},
        {1e-10, "##0.0", "     "},  // an absent value
        {1.3, "0.00", "1.30"},
        {0.5, "0.00", " .50"},      // the first character becomes "#"
        {5, "+0.0", "+5.0"},
        {-5, "+0.0", "-5.0"},
        {0, "+0.0", " 0.0"},
        {-2.25, "##0.0", " -2.3"},
        {0, "0.00", " .00"},
        // Never a wrong value: a number wider than its mask is returned whole
        // instead of losing its leading digits.
        {123.4, "#0.0", "123.4"},
        {12345.6, "##0.0", "12345.6"},
        {-12.5, "#0.0", "-12.5"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.value << " with \"" << r.mask << "\"");
        EXPECT_EQ(core::FormatField(r.value, r.mask), r.expected);
    }
}

TEST(FormatField, Texts) {
    struct Row { const char* value; const char* mask; const char* expected; };
    const Row rows[] = {
        {"", "0.00", "    "},
        {"   ", "0.00", "    "},
        {"abc", "0.00", " abc"},
        {"24", "##0.0", " 24.0"},      // a text that reads as a number
        {" 0.5 ", "0.00", " .50"},
        {"-", "##0.0", "    -"},
        {"abcdef", "0.00", "abcdef"},  // never cut
        {"鉄筋", "##0.0", "   鉄筋"},   // characters, not bytes
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "\"" << r.value << "\" with \"" << r.mask << "\"");
        EXPECT_EQ(core::FormatField(std::string(r.value), r.mask), r.expected);
    }
}

TEST(GetSignMark, FullWidthSignsAndPlusMinusAtZero) {
    EXPECT_EQ(core::GetSignMark(0), "±");
    EXPECT_EQ(core::GetSignMark(-0.0), "±");
    EXPECT_EQ(core::GetSignMark(-0.001), "－");
    EXPECT_EQ(core::GetSignMark(3.5), "＋");
    // The elevation text of the reports and figures.
    EXPECT_EQ(core::GetSignMark(-12.25) + core::Format(std::fabs(-12.25), "0.000"), "－12.250");
}

TEST(GetByteLen, CodePage932Bytes) {
    struct Row { const char* text; int bytes; };
    const Row rows[] = {
        {"鉄筋", 4}, {"D13", 3}, {"ｹｰｿﾝ", 4}, {"", 0}, {"港外側上", 8}, {"Ⅰ±×", 6},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(core::GetByteLen(r.text), r.bytes);
    }
}

TEST(GeneralNumber, AsManyDigitsAsNeeded) {
    struct Row { double value; const char* text; };
    const Row rows[] = {
        {12.5, "12.5"}, {3, "3"}, {-0.125, "-0.125"}, {0, "0"}, {-0.0, "0"}, {0.1 + 0.2, "0.3"},
        {123456789012345.0, "123456789012345"}, {15.888, "15.888"},
        {0.0035 * 0.07 * 100, "0.0245"}, {0.00001, "1E-05"}, {-0.00012, "-0.00012"}, {-0.000012, "-1.2E-05"},
        {1e15, "1E+15"}, {0.0001, "0.0001"}, {1.0 / 3, "0.333333333333333"},
        {std::nan(""), "NaN"}, {-INFINITY, "-Inf"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(core::GeneralNumber(r.value), r.text);
    }
}

// The windows set the C locale from the environment; a decimal comma there
// must not reach a report.
TEST(GeneralNumber, APointUnderADecimalCommaLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    bool set = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name)) {
            set = true;
            break;
        }
    }
    if (!set) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    EXPECT_EQ(core::GeneralNumber(0.9), "0.9");
    EXPECT_EQ(core::GeneralNumber(0.0035 * 0.07 * 100), "0.0245");
    EXPECT_EQ(core::GeneralNumber(0.00001), "1E-05");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(FirstChar, OneCharacterWhateverItsBytes) {
    struct Row { const char* text; const char* first; };
    const Row rows[] = {{"浮:浮遊時", "浮"}, {"A:x", "A"}, {"ｹｰｿﾝ", "ｹ"}, {"", ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(core::FirstChar(r.text), r.first);
    }
}

}  // namespace
