#include "moments/wall_moment_sum.h"

#include <array>

#include "core/design_data.h"
#include "core/report_file.h"
#include "moments/moment_sum_figures.h"
#include "moments/plate_span.h"
#include "moments/wall_moments.h"
#include "rebar/layout.h"

namespace moments {

namespace {

using core::MomentGridRec;

// A grid of the summary: (wall, end, load case) of the design case's grid
// array; wall -1 leaves the grid blank.
struct GridRef {
    int wall;
    int end;
    int loadCase;
};
constexpr GridRef kBlank{-1, 0, 0};

// The wall parts in the order they are summarised and printed.
struct WallPart {
    int base;              // first rebar location
    int wall;
    int end;
    bool separateHalves;   // only when the head and trunk halves differ
    GridRef grids[6];      // G0 .. G5 of cases 1 and 2
    GridRef quakeGrids[6]; // G0 .. G5 of case 3
};
const WallPart kParts[8] = {
    {1, 0, 0, false,
     {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {1, 0, 2}, {1, 0, 3}},
     {kBlank, {0, 0, 1}, kBlank, kBlank, kBlank, kBlank}},
    {5, 0, 1, false,
     {{0, 1, 0}, {0, 1, 1}, {0, 1, 2}, {0, 1, 3}, {2, 0, 4}, {2, 0, 5}},
     {kBlank, {0, 1, 1}, kBlank, kBlank, {2, 0, 4}, {2, 0, 5}}},
    {25, 3, 0, true,
     {{3, 0, 0}, {3, 0, 1}, {3, 0, 2}, {3, 0, 3}, {1, 1, 2}, {1, 1, 3}},
     {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank}},
    {29, 3, 1, true,
     {{3, 1, 0}, {3, 1, 1}, {3, 1, 2}, {3, 1, 3}, {2, 1, 4}, {2, 1, 5}},
     {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank}},
    {9, 1, 0, false,
     {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {0, 0, 2}, {0, 0, 3}},
     {kBlank, {1, 0, 1}, kBlank, kBlank, kBlank, kBlank}},
    {13, 1, 1, true,
     {{1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {3, 0, 2}, {3, 0, 3}},
     {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank}},
    {17, 2, 0, false,
     {{2, 0, 0}, {2, 0, 1}, {2, 0, 4}, {2, 0, 5}, {0, 1, 2}, {0, 1, 3}},
     {kBlank, {2, 0, 1}, {2, 0, 4}, {2, 0, 5}, {0, 1, 2}, {0, 1, 3}}},
    {21, 2, 1, true,
     {{2, 1, 0}, {2, 1, 1}, {2, 1, 4}, {2, 1, 5}, {3, 1, 2}, {3, 1, 3}},
     {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank}},
};

// One component of a cell with its case label.
struct Component {
    double value;
    const std::string* label;
};
Component MY(const core::MomentCellRec& c) { return {c.MY, &c.LabelMY}; }
Component MX(const core::MomentCellRec& c) { return {c.MX, &c.LabelMX}; }

void SummariseComponent(std::span<const MomentGridRec> grids, int ownCount, int p, int row,
                        Component (*component)(const core::MomentCellRec&), int mPos, int mNeg,
                        int caseNo) {
    core::DesignData& d = core::D();
    const int last = row == 5 && d.Opt.CornerWaveSw != 2 ? static_cast<int>(grids.size())
                                                         : ownCount;
    double max = 0;
    double min = 0;
    std::string maxLabel;
    std::string minLabel;
    for (int g = 0; g < last; ++g) {
        const Component v = component(grids[g].Cell[p][row]);
        if (v.value > max) {
            if (g < ownCount) {
                max = v.value;
                maxLabel = *v.label;
            }
        } else if (v.value < min) {
            min = v.value;
            minLabel = *v.label;
        }
    }
    auto& sum = d.Work.MomSummary[p][row];
    auto& label = d.Work.MomSummaryLabel[p][row];
    sum[mPos][caseNo][0] = max;
    label[mPos][caseNo][0] = maxLabel;
    sum[mNeg][caseNo][0] = -min;
    label[mNeg][caseNo][0] = minLabel;
}

}  // namespace

void BuildMomentSum(std::span<const MomentGridRec> grids, int ownCount, int m1, int m2, int m3,
                    int m4, int caseNo) {
    const int points = core::D().Opt.MomDivCnt + 1;
    for (int p = 1; p <= points; ++p) {
        for (int row = 1; row <= 5; ++row) {
            SummariseComponent(grids, ownCount, p, row, MY, m1, m2, caseNo);
            SummariseComponent(grids, ownCount, p, row, MX, m3, m4, caseNo);
        }
    }
}

void BuildWallMomentSum(const MomentGridRec& G0, const MomentGridRec& G1, const MomentGridRec& G2,
                        const MomentGridRec& G3, const MomentGridRec& G4, const MomentGridRec& G5,
                        int m1, int m2, int m3, int m4, int caseNo) {
    const std::array<MomentGridRec, 6> grids{G0, G1, G2, G3, G4, G5};
    BuildMomentSum(grids, 4, m1, m2, m3, m4, caseNo);
}

std::string WallPartName(int partNo, int layout) {
    const auto& pr = core::D().Pres;
    const WallPart& part = kParts[partNo - 1];
    const int b = part.end;
    std::string name;
    if (part.wall == 0 || part.wall == 3) {
        // Walls across the face line: the ends are the sea and land sides.
        name = layout <= 1 ? pr.WallName[part.wall] + pr.SeaLandName[b]
                           : pr.WallName[part.wall] + pr.HeadTrunkName[part.wall == 0 ? 0 : 1] +
                                 "(" + pr.SeaLandName[b] + ")";
    } else {
        // Walls along it: the ends are the head and trunk halves.
        name = layout <= 1 ? pr.WallName[part.wall]
                           : pr.WallName[part.wall] + "(" + pr.HeadTrunkName[b] + ")";
    }
    return name;
}

int WriteWallMomentSum(int caseNo) {
    core::ReportFile& rep = core::CurrentReport();
    const auto& source = WallGrids(caseNo);
    int first = 0;
    for (int n = 1; n <= 8; ++n) {
        const WallPart& part = kParts[n - 1];
        if (part.separateHalves && (caseNo == 3 || rebar::GetLayoutPattern(0) < 2)) continue;

        std::array<MomentGridRec, 6> grids{};
        const GridRef* refs = caseNo == 3 ? part.quakeGrids : part.grids;
        for (int g = 0; g < 6; ++g) {
            if (refs[g].wall >= 0) grids[g] = source[refs[g].wall][refs[g].end][refs[g].loadCase];
        }
        BuildMomentSum(grids, 4, part.base, part.base + 1, part.base + 2, part.base + 3, caseNo);

        // The parts that exist on every caisson print only what they carry;
        // those of separate halves always print.
        if (!part.separateHalves && ChkGridMoment(grids, 6) == 0) continue;
        if (first == 0) rep.Template(1, n == 2 ? "0行.pfm          " : "0行.pfm");
        // The layout is asked anew before each heading.
        rep.HeadingM(core::D().Opt.DesignMethodSw == 0 ? 2 : 3,
                     WallPartName(n, rebar::GetLayoutPattern(0)) + "  曲げモーメントの総括");
        if (DrawWallMomentSum(part.base, caseNo, first) != 0) return -1;
        first = 1;
    }
    return 0;
}

}  // namespace moments
