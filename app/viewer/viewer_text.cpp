/*
 * Text helpers for the viewer's readers, with space, tab and carriage return as the blanks:
 * splitting into words, trimming, and lowering case.
 */
#include "app/viewer/viewer_text.h"

#include <cctype>

namespace viewer {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

// Runs of blanks count as one separator, so leading, trailing or doubled blanks never yield empty
// words, and an all-blank line yields none.
std::vector<std::string> SplitBlanks(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && IsBlank(s[a])) ++a;
    while (b > a && IsBlank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace viewer
