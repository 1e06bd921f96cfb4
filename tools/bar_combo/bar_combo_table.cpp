/*
 * Builds the bar-combination records of a bar standard and writes them as a table file.
 * MakeClassLines takes every size of the standard's series alone and every pair of sizes at
 * positions i ≤ j, works out each one's area per metre as a whole number of hundredths, and sorts
 * them with ComesFirst. MakeFileLines joins the classes in kSpacings order, and WriteComboFile
 * writes those records, then the 999 record, and commits the file.
 */
#include "tools/bar_combo/bar_combo_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/textfile.h"
#include "core/bar_series.h"

namespace bar_combo {

namespace {

// Rounds to whole hundredths so that areas can be compared exactly; for example, an area of
// 126.666… mm2/m is stored as 12667.
long long ToHundredths(double area) { return std::llround(area * 100.0); }

// One candidate combination before ordering: positions in the series.
struct Candidate {
    int pos1 = 0;
    // A value below zero marks a single size; otherwise this is the series position of the second
    // size, and it is never less than pos1.
    int pos2 = -1;  // -1: single size
    ComboLine line;
};

int BarCount(const Candidate& c) { return c.pos2 < 0 ? 1 : 2; }
int PositionGap(const Candidate& c) { return c.pos2 < 0 ? 0 : c.pos2 - c.pos1; }

// Ascending area; equal areas: fewer bars, closer sizes, smaller first size.
bool ComesFirst(const Candidate& a, const Candidate& b) {
    // The comparison uses the rounded hundredths, so two areas that round to the same value count
    // as a tie and are ordered by the rules that follow.
    if (a.line.areaHundredths != b.line.areaHundredths)
        return a.line.areaHundredths < b.line.areaHundredths;
    if (BarCount(a) != BarCount(b)) return BarCount(a) < BarCount(b);
    // The gap is counted in series positions, not millimetres, so "closer sizes" means sizes that
    // stand nearer each other in the series.
    if (PositionGap(a) != PositionGap(b)) return PositionGap(a) < PositionGap(b);
    return a.line.dia1 < b.line.dia1;
}

}  // namespace

std::vector<ComboLine> MakeClassLines(int standardSw, int spacing) {
    const core::BarSeries series = core::GetBarSeries(standardSw);
    std::vector<Candidate> cands;
    for (int i = 0; i < series.count; ++i) {
        const core::NominalBar& a = series.bars[i];
        Candidate single;
        single.pos1 = i;
        // For example, a bar of area 200 at spacing 25 gives 200 x 100 / 25 = 800.00, stored as
        // 80000.
        single.line = {spacing, a.dia, 0, ToHundredths(a.area * 100.0 / spacing)};
        cands.push_back(single);
        // Because j starts at i, a size also pairs with itself, so a class of n sizes gives n
        // singles and n(n+1)/2 pairs.
        for (int j = i; j < series.count; ++j) {
            const core::NominalBar& b = series.bars[j];
            Candidate pair;
            pair.pos1 = i;
            pair.pos2 = j;
            pair.line = {spacing, a.dia, b.dia, ToHundredths((a.area + b.area) * 100.0 / spacing)};
            cands.push_back(pair);
        }
    }
    std::sort(cands.begin(), cands.end(), ComesFirst);
    std::vector<ComboLine> lines;
    for (const Candidate& c : cands) lines.push_back(c.line);
    return lines;
}

std::vector<ComboLine> MakeFileLines(int standardSw) {
    std::vector<ComboLine> all;
    for (int spacing : kSpacings) {
        std::vector<ComboLine> cls = MakeClassLines(standardSw, spacing);
        all.insert(all.end(), cls.begin(), cls.end());
    }
    return all;
}

std::string ComboFileName(int standardSw) {
    // Any nonzero standard selects the TCVN file name; only 0 gives the JIS name.
    return standardSw != 0 ? "NewTekTCVN.Dat" : "NewTek.Dat";
}

bool WriteComboFile(const std::filesystem::path& folder, int standardSw, std::string& error) {
    using core::Item;
    const std::filesystem::path path = folder / ComboFileName(standardSw);
    core::TextWriter out;
    if (!out.Open(path)) {
        error = "cannot create " + path.string();
        return false;
    }
    for (const ComboLine& l : MakeFileLines(standardSw)) {
        out.WriteRecord({Item::Num(l.spacing), Item::Num(l.dia1), Item::Num(l.dia2),
                         Item::Num(l.Area())});
    }
    // The closing record is written once, after every class, with no area of its own.
    out.WriteRecord({Item::Num(999), Item::Num(0), Item::Num(0), Item::Num(0)});
    if (!out.Commit()) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace bar_combo
