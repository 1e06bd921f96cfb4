// Small text helpers of the viewer's readers.
#pragma once

#include <string>
#include <vector>

namespace viewer {

// Splits on runs of blanks (report and figure writers pad their fields).
std::vector<std::string> SplitBlanks(const std::string& line);
// Without leading and trailing blanks.
std::string Trim(const std::string& s);
// ASCII letters in lower case (file names are matched ignoring case).
std::string Lower(std::string s);

}  // namespace viewer
