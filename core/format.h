// Numbers as fixed-width texts for the reports, the figures and the screens.
//
// Format is the one number-mask formatter of the program (the classic BASIC
// masks "0.000", "#.00", "0", "+0.0", "00  ", "0.00D+"); FormatNum and its
// variants right-align its result in a field. Values are rounded for the
// report with RoundValue before they come here; the half-away-from-zero
// rounding of the mask only cuts the text at the last decimal of the mask.
#pragma once

#include <cstdint>
#include <string>

namespace core {

// The number `value` written with a number mask:
//   "0"  a digit that is always written ("0.00" writes 0.5 as "0.50");
//   "#"  a digit written only when significant ("#.00" writes 0.5 as ".50",
//        "##0.0" writes 5 as "5.0", "0.0#" writes 1.5 as "1.5");
//   "."  the decimal point (the first one), always a period;
//   any other character is written as it stands ("0.00D+" writes 1.1 as
//   "1.10D+", "00  " writes 5 as "05  ").
// Integer digits beyond the mask are never dropped (123.4 with "#0.0" is
// "123.4"). The value is taken to 15 significant digits and then rounded
// half away from zero at the last decimal of the mask (0.285 with "0.00"
// gives "0.29"). A negative value gets a leading "-", unless it writes as
// zero ("-0.001" with "0.00" gives "0.00"). No digit grouping.
std::string Format(double value, const std::string& mask);

// A value in its general number text: as many digits as needed up to 15
// significant ones, a minus sign when negative (never on a zero: -0.0 is
// "0", as Format writes no sign on a value that shows as zero; the screens
// and dialogs show their numbers through these two), no leading blank and no
// trailing zeros (0.9 -> "0.9", 1.0 -> "1", 12.5 -> "12.5"), very small and
// very large values with an exponent ("1E-05", "1E+15"). The decimal point
// is "." whatever the locale. A value that is not a finite number is written
// as Format writes it ("NaN", "Inf"), so the writers refuse it.
std::string GeneralNumber(double value);

// True when `text` holds what Format writes for a value that is not a
// finite number ("NaN", "Inf", "-Inf", as a word of its own). Such a value
// must never reach a report or a figure: the writers refuse it.
bool HasNonFiniteText(const std::string& text);

// The decimal mask for a count of decimals: 0 -> "0", 2 -> "0.00", ...
// 9 -> "0.000000000"; any other count (negative ones too) gives ten decimals.
std::string DecimalMask(int decimals);

// value with `decimals` decimals, right-aligned in `width` characters. A text
// longer than the width is returned whole, never cut.
std::string FormatNum(int width, int decimals, double value);
// The same for a value held as a text: a text that reads as a number is
// written as that number; any other text (a dash such as "---") comes back
// unchanged, right-aligned in the width.
std::string FormatNum(int width, int decimals, const std::string& value);

// As FormatNum, but a value a check could not give (+infinity, NaN) is the
// dash text "----" right-aligned in the width: the reports and check files
// of the limit-state design never show "inf" or "nan".
inline constexpr const char* kNoValueDash = "----";
std::string FormatNumOrDash(int width, int decimals, double value);
// As FormatNum, but a negative value is put in round brackets when the field
// has room for them: (8, 2, -1.5) gives "( -1.50)", the blanks inside the
// brackets. Without room it is written as FormatNum writes it.
std::string FormatNumNeg(int width, int decimals, double value);

// A pressure or load in the reports' 8-character field with the decimals
// of loads (LoadDecCnt), and a moment with the decimals of moments
// (MomDecCnt), of the shared design data.
std::string FormatLoad(double value);
std::string FormatMoment(double value);

// A moment value in 10 characters: FormatNum(8, MomDecCnt, value) between
// round brackets when flag != 0, between two blanks when flag = 0, with the
// decimals of moments of the shared design data.
std::string FormatNumBracket(double value, int flag);

// A table field written with a mask and right-aligned in as many characters
// as the mask has. 1e-10 marks an absent value and gives blanks. The mask's
// first character becomes "#" (so "0.00" writes 0.5 as " .50"), except that
// a mask beginning with "+" writes a positive value with its plus sign
// ("+0.0": 5 -> "+5.0", -5 -> "-5.0", 0 -> " 0.0"). A value wider than the
// mask is returned whole: digits are never dropped.
std::string FormatField(double value, const std::string& mask);
// The same for a text: blank text gives blanks, a text that reads as a
// number is written as that number, any other text is right-aligned as it is.
std::string FormatField(const std::string& value, const std::string& mask);

// Length of a text in characters (not bytes), as field widths count.
int CharLength(const std::string& text);
// The first character of a text ("" for an empty text).
std::string FirstChar(const std::string& text);
// The text after / before blanks up to `width` characters; a longer text is
// returned whole, never cut.
std::string RightAlign(const std::string& text, int width);
std::string LeftAlign(const std::string& text, int width);

// The sign mark of an elevation: "＋" above zero, "－" below, "±" at zero.
std::string GetSignMark(double value);
// An elevation as the reports write it: the sign mark of the level, then
// its magnitude by FormatNum(7, 3, ...): -12.5 gives "－ 12.500", 0 "±  0.000".
std::string FormatElevation(double level);
// A cover kept in m as the design-condition sections write it: in cm,
// FormatNum(6, 1, ...) (0.125 gives "  12.5").
std::string FormatCoverCm(double coverM);

// Length of a text in code page 932 bytes (full-width 2, ASCII and
// half-width katakana 1); the same as GetStrByteLen, for callers that want
// the 32-bit width.
std::int32_t GetByteLen(const std::string& text);

}  // namespace core
