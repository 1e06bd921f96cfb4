/*
 * Builds the field lines of the design-condition section for either design method from one shared
 * table of rows. Each row carries a field id, a bit mask of the sections that write it, a
 * condition and a function that formats its value from the shared data. DesignCondFields walks the
 * table in order, keeps the rows of the requested section and marks each with whether its
 * condition holds. BarLimitText formats the two bar-size limit rows.
 */
#include "core/design_cond_fields.h"

#include "core/bar_series.h"
#include "core/format.h"

namespace core {

namespace {

// Which section writes a line.
enum Writers { kAsd = 1, kLsd = 2, kBoth = kAsd | kLsd };

// When a line is written.
enum class When {
    Always,
    Tide,  // the arbitrary tide level has a name
    Head,  // the caisson is designed as a head caisson
};

// One line of the table. The same id may appear in a second row with the other writer, which gives
// that field a different value or position in each section.
struct DesignCondRow {
    int id;
    int writers;
    When when;
    // Called for every row of the section, whether or not its condition holds. The lambdas in
    // kRows capture nothing, so they convert to this plain function pointer.
    std::string (*value)(const DesignData& d);
};

std::string WaveHeight(double h) { return FormatNum(8, 3, h); }
std::string UnitWt(const DesignData& d, int k) { return FormatNum(8, 2, d.Inp.DesignCond.UnitWt[k]); }
std::string Material(double v) { return FormatNum(8, 1, v); }
// A footing cover in cm, or the dash without a footing.
std::string FootingCover(const DesignData& d, double coverM) {
    // Footing kind 0 means no footing, so both footing covers print as dashes whatever the stored
    // cover holds.
    return d.Inp.Footing[0].Kind != 0 ? FormatCoverCm(coverM) : "------";
}

// Both sections in their order: the allowable-stress section lists the
// L.W.L after the arbitrary tide level, its head-caisson lines as 183,
// 177, 184 and its allowable stresses; the limit-state section lists the
// L.W.L first, the second design wave heights, its head-caisson lines as
// 177, 178, 183, 184, 185, the bar and concrete materials, and the two
// footing covers the other way round.
const DesignCondRow kRows[] = {
    {0, kBoth, When::Always, [](const DesignData& d) { return FormatElevation(d.Inp.Level[1]); }},
    {1, kBoth, When::Always, [](const DesignData& d) { return FormatElevation(d.Inp.Level[2]); }},
    {2, kBoth, When::Always, [](const DesignData& d) { return FormatElevation(d.Inp.Level[3]); }},
    // The design water level after completion: R.W.L of a quay wall, H.W.L
    // of a breakwater.
    {72, kBoth, When::Always,
     [](const DesignData& d) { return FormatElevation(d.Opt.FacilitySw == 1 ? d.Inp.Level[10] : d.Inp.Level[12]); }},
    {4, kLsd, When::Always, [](const DesignData& d) { return FormatElevation(d.Inp.Level[13]); }},
    {73, kBoth, When::Tide, [](const DesignData& d) { return d.Inp.DesignCond.TideName; }},
    {74, kBoth, When::Tide, [](const DesignData& d) { return FormatElevation(d.Inp.Level[11]); }},
    {75, kBoth, When::Tide, [](const DesignData&) { return std::string("(m)"); }},
    {4, kAsd, When::Always, [](const DesignData& d) { return FormatElevation(d.Inp.Level[13]); }},
    {182, kBoth, When::Always,
     [](const DesignData& d) {
         // The first wall name gets the first head-trunk name appended only for a head caisson.
         // The head-only rows use wall name 3 with head-trunk name 1 instead.
         return d.Pres.WallName[0] + (d.Opt.HeadCaissonFlg == 1 ? d.Pres.HeadTrunkName[0] : std::string());
     }},
    {180, kBoth, When::Always, [](const DesignData& d) { return d.Pres.WallName[1]; }},
    {181, kBoth, When::Always, [](const DesignData& d) { return d.Pres.WallName[2]; }},
    {171, kBoth, When::Always, [](const DesignData& d) { return WaveHeight(d.Inp.WaveHeight[0][0]); }},
    {173, kBoth, When::Always, [](const DesignData& d) { return WaveHeight(d.Inp.WaveHeight[0][1]); }},
    {175, kBoth, When::Always, [](const DesignData& d) { return WaveHeight(d.Inp.WaveHeight[0][2]); }},
    {172, kLsd, When::Always, [](const DesignData& d) { return WaveHeight(d.Inp.WaveHeight[1][0]); }},
    {174, kLsd, When::Always, [](const DesignData& d) { return WaveHeight(d.Inp.WaveHeight[1][1]); }},
    {176, kLsd, When::Always, [](const DesignData& d) { return WaveHeight(d.Inp.WaveHeight[1][2]); }},
    {183, kAsd, When::Head, [](const DesignData& d) { return d.Pres.WallName[3] + d.Pres.HeadTrunkName[1]; }},
    {177, kBoth, When::Head, [](const DesignData& d) { return WaveHeight(d.Inp.WaveHeight[0][3]); }},
    {178, kLsd, When::Head, [](const DesignData& d) { return WaveHeight(d.Inp.WaveHeight[1][3]); }},
    {183, kLsd, When::Head, [](const DesignData& d) { return d.Pres.WallName[3] + d.Pres.HeadTrunkName[1]; }},
    {184, kAsd, When::Head, [](const DesignData&) { return std::string("(m)"); }},
    {184, kLsd, When::Head, [](const DesignData&) { return std::string(" (m)"); }},
    {185, kLsd, When::Head, [](const DesignData&) { return std::string(" (m)"); }},
    {6, kBoth, When::Always, [](const DesignData& d) { return UnitWt(d, 1); }},
    {7, kBoth, When::Always, [](const DesignData& d) { return UnitWt(d, 2); }},
    {8, kBoth, When::Always, [](const DesignData& d) { return UnitWt(d, 3); }},
    {9, kBoth, When::Always, [](const DesignData& d) { return UnitWt(d, 4); }},
    {10, kBoth, When::Always, [](const DesignData& d) { return UnitWt(d, 5); }},
    {11, kBoth, When::Always, [](const DesignData& d) { return UnitWt(d, 6); }},
    {40, kAsd, When::Always, [](const DesignData& d) { return UnitWt(d, 7); }},
    {41, kAsd, When::Always, [](const DesignData& d) { return UnitWt(d, 8); }},
    {12, kLsd, When::Always, [](const DesignData& d) { return UnitWt(d, 7); }},
    {13, kLsd, When::Always, [](const DesignData& d) { return UnitWt(d, 8); }},
    {70, kBoth, When::Always, [](const DesignData& d) { return UnitWt(d, 9); }},
    {71, kBoth, When::Always, [](const DesignData& d) { return UnitWt(d, 10); }},
    {12, kAsd, When::Always, [](const DesignData& d) { return FormatNum(8, 1, d.Inp.DesignCond.AllowStress[1]); }},
    {13, kAsd, When::Always, [](const DesignData& d) { return FormatNum(8, 1, d.Inp.DesignCond.AllowStress[2]); }},
    {14, kAsd, When::Always, [](const DesignData& d) { return FormatNum(8, 2, d.Inp.DesignCond.AllowStress[3]); }},
    {51, kLsd, When::Always, [](const DesignData& d) { return Material(d.Inp.Fyk); }},
    {80, kLsd, When::Always, [](const DesignData& d) { return Material(d.Inp.Fuk); }},
    {52, kLsd, When::Always, [](const DesignData& d) { return Material(d.Inp.Es); }},
    {53, kLsd, When::Always, [](const DesignData& d) { return Material(d.Inp.Fck); }},
    {54, kLsd, When::Always, [](const DesignData& d) { return Material(d.Inp.Ec); }},
    // Covers, stored in m, written in cm.
    {15, kBoth, When::Always, [](const DesignData& d) { return FormatCoverCm(d.Inp.Dims[14]); }},
    {16, kBoth, When::Always, [](const DesignData& d) { return FormatCoverCm(d.Inp.Dims[15]); }},
    {17, kBoth, When::Always, [](const DesignData& d) { return FormatCoverCm(d.Inp.Dims[16]); }},
    {30, kBoth, When::Always, [](const DesignData& d) { return FormatCoverCm(d.Inp.Dims[17]); }},
    {31, kAsd, When::Always, [](const DesignData& d) { return FootingCover(d, d.Inp.Footing[0].CoverUp); }},
    {32, kAsd, When::Always, [](const DesignData& d) { return FootingCover(d, d.Inp.Footing[0].CoverLow); }},
    {31, kLsd, When::Always, [](const DesignData& d) { return FootingCover(d, d.Inp.Footing[0].CoverLow); }},
    {32, kLsd, When::Always, [](const DesignData& d) { return FootingCover(d, d.Inp.Footing[0].CoverUp); }},
    {18, kBoth, When::Always, [](const DesignData& d) { return BarLimitText(d.Inp.BarSizeMax); }},
    {19, kBoth, When::Always, [](const DesignData& d) { return BarLimitText(d.Inp.BarSizeMin); }},
    {20, kBoth, When::Always, [](const DesignData& d) { return FormatNum(6, 1, d.Pres.RebarPitch); }},
    {21, kBoth, When::Always, [](const DesignData& d) { return FormatNum(6, 1, d.Pres.RebarPitch * 0.5); }},
    {22, kBoth, When::Always, [](const DesignData& d) { return FormatNum(5, 2, d.Inp.FillK0); }},
};

// Tide holds for any non-empty name, a name of blanks included. Head holds only when the flag is
// exactly 1, and Always takes the default branch.
bool Holds(When when, const DesignData& d) {
    switch (when) {
        case When::Tide: return !d.Inp.DesignCond.TideName.empty();
        case When::Head: return d.Opt.HeadCaissonFlg == 1;
        default: return true;
    }
}

}  // namespace

std::vector<FieldLine> DesignCondFields(const DesignData& d, DesignCondSection section) {
    // Maps the section to its writer bit: allowable stress 1, limit state 2.
    const int writer = section == DesignCondSection::AllowableStress ? kAsd : kLsd;
    std::vector<FieldLine> lines;
    // The table order is the writing order. Within one section each id occurs once: the ids that
    // occur twice (4, 12, 13, 31, 32, 183, 184) are split between the two writers. So the output
    // never holds two lines with the same id.
    for (const DesignCondRow& r : kRows) {
        // A row is kept when its mask shares the section's bit. For the limit-state section (2), a
        // kAsd row gives 1 & 2 = 0 and is skipped, while a kBoth row gives 3 & 2 = 2 and is kept.
        if ((r.writers & writer) == 0) continue;
        lines.push_back({r.id, r.value(d), Holds(r.when, d)});
    }
    return lines;
}

std::string BarLimitText(int pos) {
    const int dia = BarDiaAt(pos);
    // Any negative result from BarDiaAt, not just one particular value, gives the dash text.
    if (dia < 0) return " ------ ";
    return " " + std::to_string(dia) + " ";
}

}  // namespace core
