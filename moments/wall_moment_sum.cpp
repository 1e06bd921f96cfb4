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
    int cornerWall;        // the adjoining wall end at the shared corner
    int cornerEnd;
};
const WallPart kParts[8] = {
    {1, 0, 0, false,
     {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {1, 0, 2}, {1, 0, 3}},
     {kBlank, {0, 0, 1}, kBlank, kBlank, kBlank, kBlank},
     1, 0},
    {5, 0, 1, false,
     {{0, 1, 0}, {0, 1, 1}, {0, 1, 2}, {0, 1, 3}, {2, 0, 4}, {2, 0, 5}},
     {kBlank, {0, 1, 1}, kBlank, kBlank, {2, 0, 4}, {2, 0, 5}},
     2, 0},
    {25, 3, 0, true,
     {{3, 0, 0}, {3, 0, 1}, {3, 0, 2}, {3, 0, 3}, {1, 1, 2}, {1, 1, 3}},
     {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank},
     1, 1},
    {29, 3, 1, true,
     {{3, 1, 0}, {3, 1, 1}, {3, 1, 2}, {3, 1, 3}, {2, 1, 4}, {2, 1, 5}},
     {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank},
     2, 1},
    {9, 1, 0, false,
     {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {0, 0, 2}, {0, 0, 3}},
     {kBlank, {1, 0, 1}, kBlank, kBlank, kBlank, kBlank},
     0, 0},
    {13, 1, 1, true,
     {{1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {3, 0, 2}, {3, 0, 3}},
     {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank},
     3, 0},
    {17, 2, 0, false,
     {{2, 0, 0}, {2, 0, 1}, {2, 0, 4}, {2, 0, 5}, {0, 1, 2}, {0, 1, 3}},
     {kBlank, {2, 0, 1}, {2, 0, 4}, {2, 0, 5}, {0, 1, 2}, {0, 1, 3}},
     0, 1},
    {21, 2, 1, true,
     {{2, 1, 0}, {2, 1, 1}, {2, 1, 4}, {2, 1, 5}, {3, 1, 2}, {3, 1, 3}},
     {kBlank, kBlank, kBlank, kBlank, kBlank, kBlank},
     3, 1},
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


// The grids of one wall part for a summary (blank where a part has none).
using PartGrids = std::array<MomentGridRec, 7>;

// Cases 1 and 2: G0 .. G3 the part's own cases, G4 and G5 the corner grids
// (table of the parts); case 3 the reduced set of MomWallQuake.
void FillGrids(const WallPart& part, int caseNo, PartGrids& grids) {
    const auto& source = WallGrids(caseNo);
    const GridRef* refs = caseNo == 3 ? part.quakeGrids : part.grids;
    for (int g = 0; g < 6; ++g) {
        if (refs[g].wall >= 0) grids[g] = source[refs[g].wall][refs[g].end][refs[g].loadCase];
    }
}

// The H19 edition of the limit-state method: cases 1 and 2 take G0 .. G4
// the floating, trough, the two crest grids and the calm grid of the part,
// G5 and G6 the two crest grids of the adjoining wall end; case 3 the
// earthquake grid of MomWallHead alone, case 4 the calm grid of
// MomWallTrunk alone.
void FillGrids2007(const WallPart& part, int caseNo, PartGrids& grids) {
    const core::WorkData& w = core::D().Work;
    const int a = part.wall;
    const int b = part.end;
    if (caseNo == 3) {
        grids[0] = w.MomWallHead[a][b][7];
        return;
    }
    if (caseNo == 4) {
        grids[0] = w.MomWallTrunk[a][b][6];
        return;
    }
    const auto& source = caseNo == 2 ? w.MomWallTrunk : w.MomWallHead;
    const int own[5] = {0, 1, 2, 3, 6};
    for (int g = 0; g < 5; ++g) grids[g] = source[a][b][own[g]];
    grids[5] = source[part.cornerWall][part.cornerEnd][2];
    grids[6] = source[part.cornerWall][part.cornerEnd][3];
}

// Every wall part of a case in the order of the table: summarised over
// `count` grids of which the first `own` are the part's own, and printed
// under its heading with its figure. The parts of separate halves exist
// only when the layout has them (and, with halvesSkipped, not at all).
// The parts on every caisson print only when one of the first six grids
// carries a moment.
int WritePartSums(int caseNo, int count, int own, bool halvesSkipped,
                  void (*fill)(const WallPart&, int, PartGrids&)) {
    core::ReportFile& rep = core::CurrentReport();
    int first = 0;
    for (int n = 1; n <= 8; ++n) {
        const WallPart& part = kParts[n - 1];
        if (part.separateHalves && (halvesSkipped || rebar::GetLayoutPattern(0) < 2)) continue;

        PartGrids grids{};
        fill(part, caseNo, grids);
        const std::span<const MomentGridRec> used(grids.data(), static_cast<std::size_t>(count));
        BuildMomentSum(used, own, part.base, part.base + 1, part.base + 2, part.base + 3, caseNo);

        if (!part.separateHalves && ChkGridMoment(used, 6) == 0) continue;
        if (first == 0) rep.Template(1, n == 2 ? "0行.pfm          " : "0行.pfm");
        // The layout is asked anew before each heading.
        rep.HeadingM(core::D().Opt.DesignMethodSw == 0 ? 2 : 3,
                     WallPartName(n, rebar::GetLayoutPattern(0)) + "  曲げモーメントの総括");
        if (DrawWallMomentSum(part.base, caseNo, first) != 0) return -1;
        first = 1;
    }
    return 0;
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

void BuildWallMomentSum2007(const MomentGridRec& G0, const MomentGridRec& G1,
                            const MomentGridRec& G2, const MomentGridRec& G3,
                            const MomentGridRec& G4, const MomentGridRec& G5,
                            const MomentGridRec& G6, int m1, int m2, int m3, int m4, int caseNo) {
    const std::array<MomentGridRec, 7> grids{G0, G1, G2, G3, G4, G5, G6};
    BuildMomentSum(grids, 5, m1, m2, m3, m4, caseNo);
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
    return WritePartSums(caseNo, 6, 4, caseNo == 3, &FillGrids);
}

int WriteMomentSum2007(int caseNo) {
    return WritePartSums(caseNo, 7, 5, false, &FillGrids2007);
}

}  // namespace moments
