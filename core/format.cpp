#include "core/format.h"

#include <cmath>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "core/design_data.h"
#include "core/textfile.h"

namespace core {

namespace {

// Byte length of the first character of a UTF-8 text.
size_t FirstCharBytes(const std::string& s) {
    size_t i = 1;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return s.empty() ? 0 : i;
}

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// round(|value| * 10^decimals) as a string of decimal digits, the value
// first taken to 15 significant digits, halves rounded away from zero.
std::string ScaledDigits(double magnitude, int decimals) {
    // d.dddddddddddddde+XX, whatever the locale says a decimal point is.
    char buf[64] = {};
    std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 14);
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    // magnitude = 0.digits * 10^exp10
    const int exp10 = std::atoi(buf + 17) + 1;
    const int keep = exp10 + decimals;  // digits before the point after scaling
    if (keep <= 0) return (keep == 0 && digits[0] >= '5') ? "1" : "0";
    if (keep >= static_cast<int>(digits.size())) {
        return digits + std::string(keep - digits.size(), '0');
    }
    std::string n = digits.substr(0, keep);
    if (digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && n[i] == '9') n[i--] = '0';
        if (i >= 0) {
            ++n[i];
        } else {
            n.insert(n.begin(), '1');
        }
    }
    return n;
}

// The integer part of the mask (before the point) filled right to left.
// Digits beyond the placeholders go in front of the first one; placeholders
// from the first "0" on are always filled (with leading zeros if need be).
std::string FillInteger(const std::string& section, std::string digits) {
    int minDigits = 0;
    bool seenZero = false;
    for (char c : section) {
        if (c == '0') seenZero = true;
        if (seenZero && IsPlaceholder(c)) ++minDigits;
    }
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, minDigits - digits.size(), '0');
    }
    size_t firstPlaceholder = section.find_first_of("0#");
    std::string out;
    for (size_t i = section.size(); i-- > 0;) {
        const char c = section[i];
        if (!IsPlaceholder(c)) {
            out.insert(0, 1, c);
            continue;
        }
        if (i == firstPlaceholder) {
            out.insert(0, digits);
            digits.clear();
        } else if (!digits.empty()) {
            out.insert(0, 1, digits.back());
            digits.pop_back();
        }
    }
    // A mask without placeholders before the point still shows the digits.
    if (firstPlaceholder == std::string::npos) out += digits;
    return out;
}

// The fraction part of the mask (after the point) filled left to right;
// trailing "#" placeholders whose digit is 0 are left out.
std::string FillFraction(const std::string& section, const std::string& digits) {
    std::vector<size_t> slots;
    for (size_t i = 0; i < section.size(); ++i) {
        if (IsPlaceholder(section[i])) slots.push_back(i);
    }
    size_t shown = slots.size();
    while (shown > 0 && section[slots[shown - 1]] == '#' && digits[shown - 1] == '0') --shown;
    std::string out;
    size_t k = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        if (!IsPlaceholder(section[i])) {
            out += section[i];
        } else {
            if (k < shown) out += digits[k];
            ++k;
        }
    }
    return out;
}

bool IsNumericText(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const size_t last = text.find_last_not_of(' ');
    const std::string trimmed = text.substr(first, last - first + 1);
    size_t consumed = 0;
    LeadingNumber(trimmed, &consumed);
    return consumed > 0 && consumed == static_cast<size_t>(CharLength(trimmed));
}

}  // namespace

bool HasNonFiniteText(const std::string& text) {
    auto isWordChar = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    for (const char* word : {"NaN", "Inf"}) {
        const std::string w = word;
        for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
            const bool startOk = at == 0 || !isWordChar(text[at - 1]);
            const size_t end = at + w.size();
            const bool endOk = end == text.size() || !isWordChar(text[end]);
            if (startOk && endOk) return true;
        }
    }
    return false;
}

std::string Format(double value, const std::string& mask) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";

    const size_t point = mask.find('.');
    const std::string intSection = mask.substr(0, point);
    const std::string fracSection =
        point == std::string::npos ? std::string() : mask.substr(point + 1);
    int decimals = 0;
    for (char c : fracSection) {
        if (IsPlaceholder(c)) ++decimals;
    }

    const std::string n = ScaledDigits(std::fabs(value), decimals);
    const bool zero = n.find_first_not_of('0') == std::string::npos;
    std::string intDigits;
    std::string fracDigits;
    if (static_cast<int>(n.size()) > decimals) {
        intDigits = n.substr(0, n.size() - decimals);
        fracDigits = n.substr(n.size() - decimals);
    } else {
        fracDigits = std::string(decimals - n.size(), '0') + n;
    }
    const size_t lead = intDigits.find_first_not_of('0');
    intDigits = lead == std::string::npos ? std::string() : intDigits.substr(lead);

    std::string out;
    if (value < 0 && !zero) out += '-';
    out += FillInteger(intSection, intDigits);
    if (point != std::string::npos) {
        out += '.';
        out += FillFraction(fracSection, fracDigits);
    }
    return out;
}

std::string DecimalMask(int decimals) {
    if (decimals < 0 || decimals > 9) decimals = 10;
    if (decimals == 0) return "0";
    return "0." + std::string(decimals, '0');
}

std::string FormatNum(int width, int decimals, double value) {
    return RightAlign(Format(value, DecimalMask(decimals)), width);
}

std::string FormatNum(int width, int decimals, const std::string& value) {
    if (IsNumericText(value)) return FormatNum(width, decimals, LeadingNumber(value));
    return RightAlign(value, width);
}

std::string FormatNumOrDash(int width, int decimals, double value) {
    if (!std::isfinite(value)) return RightAlign(kNoValueDash, width);
    return FormatNum(width, decimals, value);
}

std::string FormatNumNeg(int width, int decimals, double value) {
    const std::string t = Format(value, DecimalMask(decimals));
    const int room = width - CharLength(t);
    // Negative as written: a value that writes as zero gets no brackets.
    if (!t.empty() && t[0] == '-' && room >= 2) {
        return "(" + std::string(room - 2, ' ') + t + ")";
    }
    return RightAlign(t, width);
}

std::string FormatLoad(double value) { return FormatNum(8, D().Pres.LoadDecCnt, value); }

std::string FormatMoment(double value) { return FormatNum(8, D().Pres.MomDecCnt, value); }

std::string FormatNumBracket(double value, int flag) {
    const std::string n = FormatMoment(value);
    return flag != 0 ? "(" + n + ")" : " " + n + " ";
}

std::string FormatField(double value, const std::string& mask) {
    const int width = CharLength(mask);
    if (value == 1e-10) return std::string(width, ' ');
    std::string t;
    if (!mask.empty() && mask[0] == '+' && value > 0) {
        t = Format(value, mask);
    } else {
        t = Format(value, "#" + mask.substr(FirstCharBytes(mask)));
    }
    return RightAlign(t, width);
}

std::string FormatField(const std::string& value, const std::string& mask) {
    const int width = CharLength(mask);
    if (value.find_first_not_of(' ') == std::string::npos) return std::string(width, ' ');
    if (IsNumericText(value)) return FormatField(LeadingNumber(value), mask);
    return RightAlign(value, width);
}

std::string FirstChar(const std::string& text) { return text.substr(0, FirstCharBytes(text)); }

int CharLength(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

std::string RightAlign(const std::string& text, int width) {
    const int len = CharLength(text);
    if (len >= width) return text;
    return std::string(width - len, ' ') + text;
}

std::string LeftAlign(const std::string& text, int width) {
    const int len = CharLength(text);
    if (len >= width) return text;
    return text + std::string(width - len, ' ');
}

std::string GetSignMark(double value) {
    if (value > 0) return "＋";
    if (value < 0) return "－";
    return "±";
}

std::string FormatElevation(double level) {
    return GetSignMark(level) + FormatNum(7, 3, std::fabs(level));
}

std::string FormatCoverCm(double coverM) { return FormatNum(6, 1, coverM * 100); }

std::int32_t GetByteLen(const std::string& text) { return GetStrByteLen(text); }

std::string GeneralNumber(double value) {
    // The writers refuse a value that is not a number by Format's words.
    if (!std::isfinite(value)) return Format(value, "0");
    // A zero shows no sign: a moment rounded to zero from below is -0.0.
    if (value == 0) return "0";
    // to_chars, not printf: the windows set the C locale from the
    // environment, and a decimal comma must never reach a file or a screen.
    char buf[40] = {};
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::general, 15);
    std::string text(buf, res.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';  // "1E-05", as the program has always written it
    }
    return text;
}

}  // namespace core
