// Bar-combination tables: for each spacing class every single bar size and
// every pair of sizes of a bar standard, with the steel area per metre width.
//
// File layout (one record per line, comma-separated):
//     spacing (cm), first diameter (mm), second diameter (mm, 0 = none), area (mm2/m)
// closed by the record 999,0,0,0.
//
// A single size stands at the class spacing s: area = A1 x 100 / s.
// A pair alternates its two sizes, each size at the spacing s, so that the
// bars stand at s / 2: area = (A1 + A2) x 100 / s.
//
// Within a class the records are written by ascending area. The loader sorts
// each class by a plain exchange sort and bar selection takes the first
// combination that fits, so the order of equal areas is part of the result:
// the file puts them in the order an engineer prefers (fewer bars first,
// then the pair whose sizes lie closer together, then the smaller first
// size) and, being sorted already, the exchange sort leaves that order alone.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bar_combo {

struct ComboLine {
    int spacing = 0;   // cm
    int dia1 = 0;      // mm, the smaller size of a pair
    int dia2 = 0;      // mm, 0 = a single size
    long long areaHundredths = 0;  // area in 0.01 mm2/m, as written

    double Area() const { return static_cast<double>(areaHundredths) / 100.0; }
};

// The spacings of the three classes, in the order they are written.
inline constexpr int kSpacings[] = {25, 20, 30};

// Records of one spacing class of a bar standard (0 JIS, otherwise TCVN),
// in file order.
std::vector<ComboLine> MakeClassLines(int standardSw, int spacing);

// Records of a whole file (the classes in the order of kSpacings).
std::vector<ComboLine> MakeFileLines(int standardSw);

// File names of the two standards.
std::string ComboFileName(int standardSw);

// Writes the file of a standard into `folder`. False (with a reason in
// `error`) when it cannot be written; no partial file is left behind.
bool WriteComboFile(const std::filesystem::path& folder, int standardSw, std::string& error);

}  // namespace bar_combo
