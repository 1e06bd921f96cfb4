// The bar sizes of the two bar standards the program offers, with their
// nominal cross-section areas.
//
// This is the one source of these numbers: the main window's bar-size lists
// and bar-area table, the diameter positions of bar selection and the
// bar-combination table generator all take them from here, so that the area
// of a combination always agrees with the areas of its bars.
#pragma once

#include <numbers>

namespace core {

struct NominalBar {
    int dia;      // size designation = nominal diameter in mm (13 for D13)
    double area;  // nominal cross-section area of one bar, mm2
};

// Plain circle area of a diameter in mm (mm2).
constexpr double CircleArea(double dia) { return std::numbers::pi * dia * dia / 4.0; }

// JIS G 3112 deformed bars, with the nominal areas the standard tabulates.
inline constexpr NominalBar kJisBars[] = {
    {6, 31.67},   {10, 71.33},  {13, 126.7}, {16, 198.6}, {19, 286.5}, {22, 387.1},
    {25, 506.7},  {29, 642.4},  {32, 794.2}, {35, 956.6}, {38, 1140.0}, {41, 1340.0},
};
inline constexpr int kJisBarCnt = 12;

// TCVN bars (Vietnamese standard): round bars, area of the nominal diameter.
inline constexpr NominalBar kTcvnBars[] = {
    {10, CircleArea(10)}, {12, CircleArea(12)}, {14, CircleArea(14)}, {16, CircleArea(16)},
    {18, CircleArea(18)}, {20, CircleArea(20)}, {22, CircleArea(22)}, {25, CircleArea(25)},
    {28, CircleArea(28)}, {32, CircleArea(32)},
};
inline constexpr int kTcvnBarCnt = 10;

// The series of a bar standard, smallest size first.
struct BarSeries {
    const NominalBar* bars;
    int count;
};

// standardSw 0: JIS; any other value: TCVN (as `RebarStdSw`).
constexpr BarSeries GetBarSeries(int standardSw) {
    if (standardSw != 0) return {kTcvnBars, kTcvnBarCnt};
    return {kJisBars, kJisBarCnt};
}

// Position of a bar size in its series: the first listed size not below
// `dia`, the largest size for anything bigger.
constexpr int GetDiaIndex(int dia, int standardSw) {
    const BarSeries s = GetBarSeries(standardSw);
    for (int i = 0; i < s.count; ++i) {
        if (dia <= s.bars[i].dia) return i;
    }
    return s.count - 1;
}

static_assert(sizeof(kJisBars) / sizeof(kJisBars[0]) == kJisBarCnt);
static_assert(sizeof(kTcvnBars) / sizeof(kTcvnBars[0]) == kTcvnBarCnt);

// The diameter (mm) at a position of the bar list in force (BarDia of the
// shared tables), or -1 for a position outside the list (a limit such as
// BarSizeMax read from a damaged project).
int BarDiaAt(int pos);

}  // namespace core
