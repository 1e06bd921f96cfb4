// Numbers in a file's text that carry binary noise: 16 or more
// significant digits, from the first digit that is not 0 to the last one
// ("4.6000000000000005" has 17; "0.0000001", "1000000" and "12.500" have
// 1, 1 and 3). The files write at most 15, so a typed 4.6 stays 4.6.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The number texts of `text` (runs of digits with at most one decimal
// point, not part of a word such as "D13") that have 16 or more
// significant digits.
inline std::vector<std::string> LongNumbers(const std::string& text) {
    std::vector<std::string> found;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto wordChar = [&](char c) { return digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    size_t i = 0;
    while (i < text.size()) {
        if (!digit(text[i]) || (i > 0 && (wordChar(text[i - 1]) || text[i - 1] == '.'))) {
            ++i;
            continue;
        }
        size_t end = i;
        bool point = false;
        while (end < text.size() && (digit(text[end]) || (text[end] == '.' && !point))) {
            point = point || text[end] == '.';
            ++end;
        }
        const std::string number = text.substr(i, end - i);
        const size_t first = number.find_first_of("123456789");
        const size_t last = number.find_last_of("123456789");
        int significant = 0;
        if (first != std::string::npos) {
            for (size_t k = first; k <= last; ++k) significant += number[k] != '.';
        }
        if (significant >= 16) found.push_back(number);
        i = end;
    }
    return found;
}

}  // namespace testsupport
