/*
 * Tests of the text-file layer: conversion between UTF-8 and code page 932, the plain decimal
 * format for numbers and its reader, the comma-separated TextReader and TextWriter, and case-blind
 * matching of file names in a folder. Readers are fed raw bytes through OpenFromBytes, and
 * AllItems collects every item of such input. Writers are judged by the bytes they leave in a
 * TempDir, and several tests write a file and read it back, tying the two formats together. A
 * writer goes through Open, then WriteRecord or WriteLine, then Commit; until Commit succeeds the
 * target file keeps its earlier content and no other file is left in the folder.
 */
#include "core/textfile.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "support/long_numbers.h"
#include "support/tempdir.h"

using core::Item;
using testsupport::TempDir;

namespace {

// ReadItem returns false once the input is used up, so the vector holds every item in file order,
// and empty input gives an empty vector.
std::vector<std::string> AllItems(const std::string& bytes) {
    core::TextReader r;
    r.OpenFromBytes(bytes);
    std::vector<std::string> items;
    std::string s;
    while (r.ReadItem(s)) items.push_back(s);
    return items;
}

using Items = std::vector<std::string>;

}  // namespace

// ---- Code page 932 ------------------------------------------------------------

// Byte values from the published Windows-31J (code page 932) table.
TEST(Cp932, CharactersOfTheProgramRoundTrip) {
    struct Case {
        const char* utf8;
        const char* cp932;
    } cases[] = {
        {"Ⅰ", "\x87\x54"},  {"Ⅱ", "\x87\x55"}, {"Ⅲ", "\x87\x56"},
        {"～", "\x81\x60"},  {"－", "\x81\x7C"}, {"±", "\x81\x7D"},
        {"○", "\x81\x9B"},  {"×", "\x81\x7E"}, {"※", "\x81\xA6"},
        {"ｹｰｿﾝ", "\xB9\xB0\xBF\xDD"},       {"あ", "\x82\xA0"},
        {"漢", "\x8A\xBF"},  {"K1.pdt", "K1.pdt"},
        {"ﾃﾞｰﾀ ﾌｧｲﾙ (*.dov)", "\xC3\xDE\xB0\xC0 \xCC\xA7\xB2\xD9 (*.dov)"},
        {"①", "\x87\x40"},  {"　", "\x81\x40"},
    };
    // Each pair is checked in both directions, so the characters the program uses convert to their
    // bytes and come back as the same UTF-8.
    for (const Case& c : cases) {
        EXPECT_EQ(core::Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(core::Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    }
}

// Texts typed on systems that use the JIS forms of these characters are
// stored as the code page's own.
TEST(Cp932, JisFormsAreStoredAsCodePageForms) {
    EXPECT_EQ(core::Utf8ToCp932("\u301C"), "\x81\x60");  // WAVE DASH -> ～
    EXPECT_EQ(core::Utf8ToCp932("\u2212"), "\x81\x7C");  // MINUS SIGN -> －
}

TEST(Cp932, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a한b", "a?b"},                  // Hangul
        {"x😀y", "x?y"},                  // outside the basic plane
        {"€100", "?100"},                 // not in 932
        {"a\xFF" "b", "a?b"},             // not UTF-8 at all
        {"Ⅰ😀Ⅱ", "\x87\x54?\x87\x55"},   // neighbours kept
        {"\xE3\x81", "?"},                // cut-off sequence at the end
        {"\xE3" "AB", "?AB"},              // broken sequence keeps what follows
    };
    // Each character that cannot be converted, each invalid byte and each cut-off sequence becomes
    // exactly one '?', and the characters next to it are kept.
    for (const Case& c : cases) EXPECT_EQ(core::Utf8ToCp932(c.in), c.out) << c.in;
}

TEST(Cp932, BytesThatAreNotCp932BecomeReplacementCharacter) {
    // A lead byte with no valid trail byte becomes U+FFFD. In the second case the following space
    // is not swallowed but kept as its own character.
    EXPECT_EQ(core::Cp932ToUtf8("A\x81"), "A\uFFFD");  // lead byte at the end
    EXPECT_EQ(core::Cp932ToUtf8("\x81\x20" "B"), "\uFFFD B");
}

// Half-width kana count one byte each (4 for four characters) and full-width characters count two
// (8).
TEST(Cp932, ByteLengthCountsFullWidthTwice) {
    EXPECT_EQ(core::GetStrByteLen(""), 0);
    EXPECT_EQ(core::GetStrByteLen("K1.pdt"), 6);
    EXPECT_EQ(core::GetStrByteLen("ｹｰｿﾝ"), 4);
    EXPECT_EQ(core::GetStrByteLen("ケーソン"), 8);
    EXPECT_EQ(core::GetStrByteLen("底版Ａ室"), 8);
}

// ---- Numbers --------------------------------------------------------------------

// The texts worked out by hand: the value to 15 significant digits,
// trailing zeros dropped, no exponent.
TEST(PlainNumber, FifteenSignificantDigitsInPlainDecimal) {
    // DBL_MAX has 309 integer digits: 15 significant digits followed by 294 zeros. The smallest
    // subnormal, about 4.94e-324, has its first significant digit at the 324th decimal place,
    // which means 323 zeros after the point.
    const std::string zeros294(294, '0');
    const std::string zeros323(323, '0');
    struct Case {
        double v;
        std::string text;
    } cases[] = {
        {0.5, "0.5"},
        {-12, "-12"},
        {40, "40"},
        {0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {-0.25, "-0.25"},
        {4.6, "4.6"},
        {-13.7, "-13.7"},
        // What arithmetic leaves a little off a typed value (the double one
        // step above 4.6, one step below -13.7 ...): written as typed.
        {4.6000000000000005, "4.6"},
        {-13.700000000000001, "-13.7"},
        {30.990000000000002, "30.99"},
        {106.45400000000001, "106.454"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {1e-5, "0.00001"},
        {1e-7, "0.0000001"},
        {-1.5e-7, "-0.00000015"},
        {2.5e-10, "0.00000000025"},
        {0.000123456789, "0.000123456789"},
        {123456789012.0, "123456789012"},
        {2147483647, "2147483647"},
        {-32768, "-32768"},
        {999999999999999, "999999999999999"},           // 15 digits: kept
        {1234567890123456, "1234567890123460"},          // 16: the last rounded
        {123456789012345678.0, "123456789012346000"},
        {1e15, "1000000000000000"},
        {1e21, "1000000000000000000000"},
        {-1e22, "-10000000000000000000000"},
        {0.9999999999999999, "1"},  // rounds up into the next decade
        {DBL_MAX, "179769313486231" + zeros294},
        {-DBL_MAX, "-179769313486231" + zeros294},
        {5e-324, "0." + zeros323 + "494065645841247"},
    };
    for (const Case& c : cases) EXPECT_EQ(core::FormatPlainNumber(c.v), c.text) << c.text;
}

// Values typed with up to 15 significant digits come back as the same
// double, and so does every value whose shortest exact text has no more
// than 15 digits: for those the text is the one the files always held.
TEST(PlainNumber, TypedValuesReadBackExactly) {
    // For each of these typed values the text has no exponent, and LeadingNumber both consumes the
    // whole text and returns the very same double.
    for (double v : {4.6, -13.7, 30.99, 106.454, 123.456, 1e22, 1e-300, 9.87654321e-7, 0.1, -0.0001,
                     2.75, 85.123, 1e-7, 123456789012345.0, 0.000123456789012345}) {
        const std::string s = core::FormatPlainNumber(v);
        EXPECT_EQ(s.find_first_of("eE"), std::string::npos) << s;
        size_t used = 0;
        EXPECT_EQ(core::LeadingNumber(s, &used), v) << s;
        EXPECT_EQ(used, s.size());
    }
    // The shortest exact text, as the files were written before: the same
    // whenever it has at most 15 significant digits.
    auto shortest = [](double v) {
        char buf[400];
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        return std::string(buf, res.ptr);
    };
    // Counts the digits from the first nonzero digit to the last nonzero digit, not counting the
    // point: "0.0012300" gives 3 and "100" gives 1. A text of zeros only gives 0.
    auto significant = [](const std::string& s) {
        const size_t first = s.find_first_of("123456789");
        const size_t last = s.find_last_of("123456789");
        if (first == std::string::npos) return 0;
        int n = 0;
        for (size_t i = first; i <= last; ++i) n += s[i] != '.';
        return n;
    };
    int compared = 0;
    // The loop tries 6001 multiples at 8 scales, 48008 values in all. Zero and values that need
    // more than 15 digits are skipped, and the count checked at the end shows the skips did not
    // empty the comparison.
    for (int k = -3000; k <= 3000; ++k) {
        for (double scale : {1e-9, 1e-3, 0.01, 0.1, 1.0, 7.3, 1e6, 1e14}) {
            const double v = k * scale;
            const std::string old = shortest(v);
            if (v == 0 || significant(old) > 15) continue;
            ++compared;
            // ASSERT stops at the first mismatch, so one fault cannot flood the log with thousands
            // of failures.
            ASSERT_EQ(core::FormatPlainNumber(v), old) << old;
        }
    }
    EXPECT_GT(compared, 30000);
}

// A value that needs 16 or 17 digits to come back bit for bit is written
// with 15; it comes back within half a unit of its 15th digit (5 parts in
// 10^15 at most) and, written again, gives the same text. A file written
// by an older version with 17 digits still reads back to the very double
// it held.
TEST(PlainNumber, LongerValuesComeBackNearAndWriteTheSameAgain) {
    for (double v : {0.1 + 0.2, 1.0 / 3, 4.6000000000000005, -13.700000000000001, 30.990000000000002,
                     DBL_MAX, -DBL_MAX, 5e-324, 123456789012345678.0, 7.0 / 9e-8}) {
        const std::string s = core::FormatPlainNumber(v);
        size_t used = 0;
        const double back = core::LeadingNumber(s, &used);
        EXPECT_EQ(used, s.size()) << s;
        EXPECT_TRUE(std::isfinite(back)) << s;
        // The relative bound is checked only above 1e-300, because subnormals such as 5e-324 carry
        // too few bits of precision to meet it.
        if (std::fabs(v) > 1e-300) {
            EXPECT_LE(std::fabs(back - v), 5e-15 * std::fabs(v)) << s;
        }
        // Writing the value that was read back gives the same text again, so repeated saves cannot
        // drift.
        EXPECT_EQ(core::FormatPlainNumber(back), s);
    }
    struct Old {
        const char* text;
        double v;
    } olds[] = {
        {"4.6000000000000005", 4.6000000000000005},
        {"-13.700000000000001", -13.700000000000001},
        {"0.30000000000000004", 0.1 + 0.2},
        {"0.3333333333333333", 1.0 / 3},
    };
    // Texts of 16 or 17 digits are still read back to the exact double they were written from.
    for (const Old& o : olds) EXPECT_EQ(core::LeadingNumber(o.text), o.v) << o.text;
}

// The scan the file tests use: it finds the noisy numbers of a check-file
// record and no other number.
TEST(PlainNumber, LongNumberScanFindsTheNoise) {
    const std::string text =
        "\"Ⅰ-5\",30.990000000000002,-13.700000000000001,0.0000001,D13,1000000000000000000000,"
        "12.500,2024 3 15,4.6000000000000005\r\n";
    // The expected list shows that the minus sign is not part of a match, and that numbers inside
    // quotes, D13 and the long run of zeros are not taken.
    EXPECT_EQ(testsupport::LongNumbers(text),
              (std::vector<std::string>{"30.990000000000002", "13.700000000000001", "4.6000000000000005"}));
    EXPECT_EQ(testsupport::LongNumbers("\"Ⅰ-5\",30.99,-13.7,0.333333333333333,1234567890123460"),
              std::vector<std::string>{});
}

TEST(PlainNumber, NotFiniteIsZero) {
    // Not-a-number and infinity are written as "0". A TextWriter given such a value refuses to
    // commit, as shown further down.
    EXPECT_EQ(core::FormatPlainNumber(NAN), "0");
    EXPECT_EQ(core::FormatPlainNumber(INFINITY), "0");
}

// The consumed count includes leading blanks. An exponent is taken only when digits follow it, so
// "1e" and "1e+" consume 1. An overflow ("1e999") gives 0 with nothing consumed, while an
// underflow ("1e-999") gives 0 but consumes all 6 characters.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
        size_t consumed;
    } cases[] = {
        {"12.5", 12.5, 4},   {"  12.5abc", 12.5, 6}, {".5", 0.5, 2},     {"-.25", -0.25, 4},
        {"+3", 3, 2},        {"1E-05", 1e-5, 5},     {"1e3", 1000, 3},   {"2.5E+3x", 2500, 6},
        {"1e", 1, 1},        {"1e+", 1, 1},          {"5.", 5, 2},       {"1,5", 1, 1},
        {"12 34", 12, 2},    {"", 0, 0},             {"abc", 0, 0},      {".", 0, 0},
        {"-", 0, 0},         {"- 1", 0, 0},          {"\t7", 7, 2},      {"0.00001", 1e-5, 7},
        {"1e999", 0, 0},     {"1e-999", 0, 6},       {"-0", 0, 2},       {"00012", 12, 5},
    };
    for (const Case& c : cases) {
        // The count is set to 99 in advance, so a case in which the reader never writes it fails.
        size_t used = 99;
        EXPECT_EQ(core::LeadingNumber(c.text, &used), c.value) << c.text;
        EXPECT_EQ(used, c.consumed) << c.text;
    }
}

TEST(LeadingNumber, PeriodIsTheDecimalPointInEveryLocale) {
    // The name is copied into a string because a later setlocale call may overwrite the text the
    // returned pointer refers to.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    // A locale with a decimal comma, when the machine has one.
    const bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ||
                          std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
    EXPECT_EQ(core::LeadingNumber("2.75"), 2.75);
    // Under a decimal-comma locale the comma still ends the number, so "2,75" reads as 2.
    EXPECT_EQ(core::LeadingNumber("2,75"), 2.0);
    EXPECT_EQ(core::FormatPlainNumber(2.75), "2.75");
    // The locale is restored so that later tests run under the one they started with.
    std::setlocale(LC_ALL, old.c_str());
    if (!switched) GTEST_LOG_(INFO) << "no decimal-comma locale installed";
}

// ---- Reading items ----------------------------------------------------------------

TEST(TextReader, ItemsAcrossLineEnds) {
    // Outside quotes, blanks are trimmed and a comma always splits items. An empty line inside the
    // file is one empty item, but empty lines at the very end give none. An open quote closes at
    // the end of its line, and anything after a closing quote is dropped.
    struct Case {
        const char* name;
        std::string bytes;
        Items items;
    } cases[] = {
        {"texts hold commas", "1,\"a,b\",,.5\r\n-.25,1E-05\r\n",
         {"1", "a,b", "", ".5", "-.25", "1E-05"}},
        {"line breaks do not count", "1\r\n2,3\r\n", {"1", "2", "3"}},
        {"two empty items", ",\r\n", {"", ""}},
        {"trailing empty item", "1,\r\n2\r\n", {"1", "", "2"}},
        {"empty item last in file", "1,\r\n", {"1", ""}},
        {"comma at the very end", "1,", {"1", ""}},
        {"empty line is one empty item", "1\r\n\r\n2\r\n", {"1", "", "2"}},
        {"empty quoted text", "\"\",\"\"\r\n", {"", ""}},
        {"blanks trimmed", " 12 , x y \r\n", {"12", "x y"}},
        {"blanks kept inside quotes", "\" a \"\r\n", {" a "}},
        {"LF line ends", "1,2\n3\n", {"1", "2", "3"}},
        {"CR line ends", "1,2\r3\r", {"1", "2", "3"}},
        {"no final line end", "1,\"x\"", {"1", "x"}},
        {"open quote ends at line end", "\"abc\r\n5\r\n", {"abc", "5"}},
        {"junk after closing quote dropped", "\"ab\"cd,1\r\n", {"ab", "1"}},
        {"trailing blank lines ignored", "1\r\n\r\n\r\n", {"1"}},
        {"nothing", "", {}},
        {"Japanese text", "\"\x87\x54\x81\x60\",\"\xB9\xB0\xBF\xDD\"\r\n", {"Ⅰ～", "ｹｰｿﾝ"}},
    };
    for (const Case& c : cases) EXPECT_EQ(AllItems(c.bytes), c.items) << c.name;
}

TEST(TextReader, RecordThenWholeLine) {
    core::TextReader r;
    // The item reads and the line reads share a single position in the input, so the order of
    // calls below decides what each call returns.
    r.OpenFromBytes("3,\"x\"\r\n  whole, line \"q\"\r\n\r\nlast");
    std::string s;
    ASSERT_TRUE(r.ReadItem(s));
    EXPECT_EQ(s, "3");
    ASSERT_TRUE(r.ReadItem(s));
    EXPECT_EQ(s, "x");
    // Reading the last item of a record also takes its line end, so the next ReadLine returns the
    // following line whole, with its blanks, commas and quotes kept.
    EXPECT_EQ(r.LineNumber(), 2);  // the record's line end went with its last item
    ASSERT_TRUE(r.ReadLine(s));
    EXPECT_EQ(s, "  whole, line \"q\"");
    ASSERT_TRUE(r.ReadLine(s));
    EXPECT_EQ(s, "");
    ASSERT_TRUE(r.ReadLine(s));
    EXPECT_EQ(s, "last");
    // The final line has no line end, yet once it is read the reader is at its end and every
    // further read fails.
    EXPECT_TRUE(r.Eof());
    EXPECT_FALSE(r.ReadLine(s));
    EXPECT_FALSE(r.ReadItem(s));
}

TEST(TextReader, LineReadAfterPartOfARecordTakesTheRest) {
    core::TextReader r;
    r.OpenFromBytes("1,2,3\r\nnext\r\n");
    std::string s;
    r.ReadItem(s);
    r.ReadLine(s);
    // A ReadLine made in the middle of a record returns the rest of that line, not the next line.
    EXPECT_EQ(s, "2,3");
    r.ReadLine(s);
    EXPECT_EQ(s, "next");
}

TEST(TextReader, NumbersAndDamagedItems) {
    struct Case {
        std::string bytes;
        double value;
        bool ok;
    } cases[] = {
        {"12", 12, true},     {",", 0, true},
        {".5", 0.5, true},    {"-.25", -0.25, true}, {"1E-05", 1e-5, true},
        {"\"7\"", 7, true},   {"abc", 0, false},     {"12abc", 12, false},
        {"1e999", 0, false},  {"1 2", 1, false},     {"\"\"", 0, true},
    };
    for (const Case& c : cases) {
        core::TextReader r;
        r.OpenFromBytes(c.bytes + "\r\n");
        // Both outputs are set to the opposite of the expected result, which proves that
        // ReadNumber writes each of them.
        double v = -1;
        bool ok = !c.ok;
        // ReadNumber returns true whenever an item exists. The ok flag is false when the item is
        // not wholly a number: "12abc" gives 12, "abc" and "1e999" give 0, and "1 2" gives 1. An
        // empty item reads as 0 with ok true, and a quoted "7" reads as 7.
        EXPECT_TRUE(r.ReadNumber(v, &ok)) << c.bytes;
        EXPECT_EQ(v, c.value) << c.bytes;
        EXPECT_EQ(ok, c.ok) << c.bytes;
    }
}

TEST(TextReader, EndOfFile) {
    core::TextReader r;
    r.OpenFromBytes("7\r\n");
    EXPECT_FALSE(r.Eof());
    double v = 0;
    bool ok = true;
    EXPECT_TRUE(r.ReadNumber(v, &ok));
    EXPECT_TRUE(r.Eof());
    // Asking for a number past the end both returns false and clears ok.
    EXPECT_FALSE(r.ReadNumber(v, &ok));  // a file cut short is an error
    EXPECT_FALSE(ok);

    core::TextReader empty;
    empty.OpenFromBytes("");
    EXPECT_TRUE(empty.Eof());
}

TEST(TextReader, OpenFailsForMissingFileAndFolder) {
    TempDir dir;
    core::TextReader r;
    EXPECT_FALSE(r.Open(dir / "none.dov"));
    EXPECT_FALSE(r.IsOpen());
    // Open also fails when the path names a folder rather than a file.
    EXPECT_FALSE(r.Open(dir.path()));
}

// ---- Writing ---------------------------------------------------------------------

TEST(TextWriter, RecordsAndLinesAsBytes) {
    // Texts are quoted, numbers are written plain, None is written as nothing and an empty text as
    // "". Quotes, CR and LF are removed from texts, and each record ends with CR LF, including an
    // empty record.
    struct Case {
        const char* name;
        std::vector<Item> items;
        std::string bytes;
    } cases[] = {
        {"one number", {Item::Num(40)}, "40\r\n"},
        {"mixed", {Item::Txt("a,b"), Item::Num(0.5), Item::None(), Item::Txt("")},
         "\"a,b\",0.5,,\"\"\r\n"},
        {"two empty items", {Item::None(), Item::None()}, ",\r\n"},
        {"small number plain", {Item::Num(1e-5), Item::Num(-0.25)}, "0.00001,-0.25\r\n"},
        {"quote and line break dropped", {Item::Txt("say \"hi\"\r\nnow")}, "\"say hinow\"\r\n"},
        {"Japanese", {Item::Txt("Ⅰ"), Item::Txt("ｹｰｿﾝ")}, "\"\x87\x54\",\"\xB9\xB0\xBF\xDD\"\r\n"},
        {"outside the code page", {Item::Txt("a한")}, "\"a?\"\r\n"},
        {"empty record", {}, "\r\n"},
    };
    for (const Case& c : cases) {
        // Each case gets a new folder, so each file holds only its own record.
        TempDir dir;
        core::TextWriter w;
        ASSERT_TRUE(w.Open(dir / "t.dov"));
        w.WriteRecord(c.items);
        ASSERT_TRUE(w.Commit()) << c.name;
        EXPECT_EQ(dir.Read("t.dov"), c.bytes) << c.name;
    }
}

TEST(TextWriter, WrittenFileReadsBack) {
    TempDir dir;
    core::TextWriter w;
    ASSERT_TRUE(w.Open(dir / "設計.dov"));
    w.WriteRecord({Item::Num(40)});
    w.WriteRecord({Item::Txt("側壁, Ⅰ～Ⅲ ±○×※"), Item::Num(-13.7), Item::None()});
    w.WriteLine("$M0 設計条件");
    w.WriteLine("two\r\nlines");
    ASSERT_TRUE(w.Commit());
    EXPECT_FALSE(w.IsOpen());

    const std::string bytes = dir.Read("設計.dov");
    // The last ten bytes are "twolines\r\n", which shows that the line break inside the text was
    // removed rather than written out.
    EXPECT_EQ(bytes.substr(bytes.size() - 10), "twolines\r\n");
    // The first record "40\r\n" puts the first LF at index 3.
    EXPECT_EQ(bytes.find('\n', 0), 3u);  // every line ends CR LF

    core::TextReader r;
    ASSERT_TRUE(r.Open(dir / "設計.dov"));
    double v = 0;
    std::string s;
    r.ReadNumber(v);
    EXPECT_EQ(v, 40);
    r.ReadItem(s);
    EXPECT_EQ(s, "側壁, Ⅰ～Ⅲ ±○×※");
    r.ReadNumber(v);
    EXPECT_EQ(v, -13.7);
    r.ReadItem(s);
    EXPECT_EQ(s, "");
    r.ReadLine(s);
    EXPECT_EQ(s, "$M0 設計条件");
    r.ReadLine(s);
    EXPECT_EQ(s, "twolines");
    EXPECT_TRUE(r.Eof());
}

TEST(TextWriter, NothingIsLeftBehindWithoutCommit) {
    struct Case {
        const char* name;
        int how;  // 0 abandon, 1 destructor, 2 refused value
    } cases[] = {{"abandon", 0}, {"destroyed", 1}, {"value not finite", 2}};
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write("a.dov", "old\r\n");
        {
            core::TextWriter w;
            ASSERT_TRUE(w.Open(dir / "a.dov"));
            w.WriteLine("new");
            if (c.how == 0) w.Abandon();
            if (c.how == 2) {
                // A NaN item makes the later Commit fail, and the old content "old" survives.
                w.WriteRecord({Item::Num(1), Item::Num(NAN)});
                EXPECT_FALSE(w.Commit()) << c.name;
            }
        }
        // The writer has gone out of scope by this point, so the destructor case checks a writer
        // destroyed without Commit.
        EXPECT_EQ(dir.Read("a.dov"), "old\r\n") << c.name;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.dov"}) << c.name;
    }
}

TEST(TextWriter, CommitReplacesOldFileAndLeavesNoTemporary) {
    TempDir dir;
    dir.Write("K1.pdt", "old\r\n");
    core::TextWriter w;
    ASSERT_TRUE(w.Open(dir / "K1.pdt"));
    // The new content does not reach the target file until Commit.
    EXPECT_EQ(dir.Read("K1.pdt"), "old\r\n");  // untouched while writing
    w.WriteLine("設計条件");
    ASSERT_TRUE(w.Commit());
    EXPECT_EQ(dir.Read("K1.pdt"), "\x90\xdd\x8c\x76\x8f\xf0\x8c\x8f\r\n");
    // After Commit the folder holds only the target file, with no temporary file beside it.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"K1.pdt"});
    EXPECT_FALSE(w.Commit());  // once only
}

TEST(TextWriter, OpenFailsWhereNothingCanBeWritten) {
    TempDir dir;
    core::TextWriter w;
    EXPECT_FALSE(w.Open(dir / "missing" / "a.dov"));
    EXPECT_FALSE(w.IsOpen());
    // A writer whose Open failed cannot commit.
    EXPECT_FALSE(w.Commit());
}

// ---- Files named like the original --------------------------------------------------

TEST(NameMatchesNoCase, OneNameAgainstAPattern) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"Project.DOV", "*.dov", true},     {"project.dov", "*.DOV", true},
        {"project.dov.bak", "*.dov", false}, {"dov", "*.dov", false},
        {"護岸.Dov", "*.dov", true},         {"README", "*.*", true},
        {"K1.pdt", "?1.PDT", true},          {"K12.pdt", "?1.PDT", false},
    };
    // The pattern must match the whole name, so "*.dov" matches neither "dov" nor a name ending in
    // ".bak". A '?' stands for exactly one character, so "K12" fails "?1.PDT".
    for (const Case& c : cases)
        EXPECT_EQ(core::NameMatchesNoCase(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

class NoCaseFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The files mix case in both the stem and the extension, and include a name with .bak
        // after it and a name with a kanji in it.
        for (const char* n : {"K1.pdt", "k2.PDT", "K3.Pdt", "KA.pzk", "C1.PDT", "Khyo.new",
                              "K1.pdt.bak", "K側Uti1.pzk", "ChkSheet.pdt"})
            dir.Write(n, "x");
        // A folder whose name matches K*.pdt shows that only files are found and deleted.
        std::filesystem::create_directory(dir / "K9.pdt");
    }
    // The expected lists are in byte order of the UTF-8 names, with upper case before lower case
    // and "KA" before "K側", so the comparisons also fix the order in which FindFilesNoCase returns
    // its results.
    std::vector<std::string> Found(const std::string& pattern) {
        std::vector<std::string> names;
        for (const auto& p : core::FindFilesNoCase(dir.path(), pattern))
            names.push_back(core::PathToUtf8(p.filename()));
        return names;
    }
    TempDir dir;
};

TEST_F(NoCaseFiles, FindByWildcardIgnoringCase) {
    struct Case {
        const char* pattern;
        Items names;
    } cases[] = {
        {"K*.PDT", {"K1.pdt", "K3.Pdt", "k2.PDT"}},
        {"*.pdt", {"C1.PDT", "ChkSheet.pdt", "K1.pdt", "K3.Pdt", "k2.PDT"}},
        {"?1.PDT", {"C1.PDT", "K1.pdt"}},
        {"khyo.NEW", {"Khyo.new"}},
        {"k側*.PZK", {"K側Uti1.pzk"}},
        {"K?Uti1.pzk", {"K側Uti1.pzk"}},
        {"K*.PZK", {"KA.pzk", "K側Uti1.pzk"}},
        {"*.dov", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Found(c.pattern), c.names) << c.pattern;
    // "*.*" matches all nine files but not the K9.pdt folder.
    EXPECT_EQ(Found("*.*").size(), 9u);  // every file, no folder
}

TEST_F(NoCaseFiles, DeleteByWildcardIgnoringCase) {
    // Only K1, k2 and K3 are deleted. The .bak file and the K9.pdt folder stay. A second call
    // deletes nothing, and a missing folder gives 0.
    EXPECT_EQ(core::DeleteFilesNoCase(dir.path(), "K*.PDT"), 3);
    EXPECT_EQ(dir.Names(), (Items{"C1.PDT", "ChkSheet.pdt", "K1.pdt.bak", "K9.pdt", "KA.pzk",
                                  "Khyo.new", "K側Uti1.pzk"}));
    EXPECT_EQ(core::DeleteFilesNoCase(dir.path(), "K*.PDT"), 0);
    EXPECT_EQ(core::DeleteFilesNoCase(dir / "missing", "*.*"), 0);
}

TEST_F(NoCaseFiles, ResolveFindsTheNameInAnyCase) {
    // The spelling of the existing entry is returned. When no entry matches, dir / name comes back
    // as given, even inside a missing folder.
    EXPECT_EQ(core::ResolveNoCase(dir.path(), "KHYO.NEW"), dir / "Khyo.new");
    EXPECT_EQ(core::ResolveNoCase(dir.path(), "Khyo.new"), dir / "Khyo.new");
    EXPECT_EQ(core::ResolveNoCase(dir.path(), "NewTek.Dat"), dir / "NewTek.Dat");
    EXPECT_EQ(core::ResolveNoCase(dir / "missing", "a"), dir / "missing" / "a");
}

TEST(HoldsInCp932, OnlyTextsThatComeBackTheSame) {
    struct Case { const char* text; bool holds; };
    const Case cases[] = {
        {"C:/data/p.dov", true}, {"ｹｰｿﾝ操作説明.pdf", true}, {"業務 ①", true}, {"what?", true},
        {"café", false}, {"한글", false}, {"😀", false}, {"", true},
    };
    // The literal '?' in "what?" counts as held, because it comes back the same. The empty text
    // holds too.
    for (const Case& c : cases) EXPECT_EQ(core::HoldsInCp932(c.text), c.holds) << c.text;
}
