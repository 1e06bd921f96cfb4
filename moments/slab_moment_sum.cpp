#include "moments/slab_moment_sum.h"

#include <string>

#include "core/design_data.h"
#include "figures/slab/slab_summary.h"
#include "moments/moment_sum_figures.h"
#include "rebar/layout.h"

namespace moments {

namespace {

// The largest positive and the most negative value of one component at
// one point and row over the slices of a room, into the locations locPos
// and locNeg. Comparisons are strict: the slice met first keeps its label.
void SummariseRoomComponent(int firstSlice, int slices, bool mx, int p, int row, int locPos,
                            int locNeg, int caseNo, int dir) {
    core::DesignData& d = core::D();
    double max = 0;
    double min = 0;
    std::string maxLabel;
    std::string minLabel;
    for (int slice = firstSlice; slice < firstSlice + slices; ++slice) {
        const core::MomentCellRec& cell = d.Work.MomSlab[slice][caseNo][dir].Cell[p][row];
        const double v = mx ? cell.MX : cell.MY;
        const std::string& label = mx ? cell.LabelMX : cell.LabelMY;
        if (v > max) {
            max = v;
            maxLabel = label;
        } else if (v < min) {
            min = v;
            minLabel = label;
        }
    }
    d.Work.MomSummary[p][row][locPos][caseNo][dir] = max;
    d.Work.MomSummaryLabel[p][row][locPos][caseNo][dir] = maxLabel;
    d.Work.MomSummary[p][row][locNeg][caseNo][dir] = -min;
    d.Work.MomSummaryLabel[p][row][locNeg][caseNo][dir] = minLabel;
}

// Raises layer `layer` of a plan cell to the summary value of (p, row, loc).
void EnterPlanCell(core::SlabPlanCellRec& cell, int layer, int p, int row, int loc, int caseNo,
                   int dir) {
    const core::DesignData& d = core::D();
    const double m = d.Work.MomSummary[p][row][loc][caseNo][dir];
    if (cell.M[layer] < m) {
        cell.M[layer] = m;
        cell.CaseLabel[layer] = d.Work.MomSummaryLabel[p][row][loc][caseNo][dir];
    }
}

// The plan positions across the room axis are the section rows Ⅲ Ⅱ Ⅰ Ⅱ Ⅲ.
const int kPlanRow[6] = {0, 3, 2, 1, 2, 3};

void EnterPlanCells(int roomCnt, int caseNo, int dir) {
    core::DesignData& d = core::D();
    auto& plan = d.Work.SlabPlanCell;
    for (int n = 1; n <= roomCnt; ++n) {
        const int loc0 = 50 + 4 * (n - 1);
        for (int a0 = 1; a0 <= 5; ++a0) {
            for (int b = 1; b <= 5; ++b) {
                if (dir == 0) {
                    const int a = 4 * (n - 1) + a0;
                    for (int layer = 1; layer <= 4; ++layer) {
                        EnterPlanCell(plan[b][a][caseNo][0], layer, a0, kPlanRow[b], loc0 + layer,
                                      caseNo, 0);
                    }
                } else {
                    // In the head direction the plate's MY runs along the
                    // 法直 direction: layers 1, 2 take MY, layers 3, 4 MX.
                    // Pattern B lays the rooms out the other way round,
                    // each room mirrored, room 1 at the far end.
                    const int a = d.Opt.HeadSidePatSw == 0 ? 4 * (n - 1) + a0
                                                           : 4 * (roomCnt - n) + 6 - a0;
                    static const int kHeadLayerLoc[5] = {0, 3, 4, 1, 2};
                    for (int layer = 1; layer <= 4; ++layer) {
                        EnterPlanCell(plan[a][b][caseNo][1], layer, a0, kPlanRow[b],
                                      loc0 + kHeadLayerLoc[layer], caseNo, 1);
                    }
                }
            }
        }
    }
}

const char* const kPlanTitle[2][5] = {
    {"", "法直方向の検討－法直方向上側(MX)", "法直方向の検討－法直方向下側(MX)",
     "法直方向の検討－法平方向上側(MY)", "法直方向の検討－法平方向下側(MY)"},
    {"", "法平方向の検討－法直方向上側(MY)", "法平方向の検討－法直方向下側(MY)",
     "法平方向の検討－法平方向上側(MX)", "法平方向の検討－法平方向下側(MX)"},
};

}  // namespace

int WriteSlabMomentSum(int caseNo, int dirNo) {
    const core::DesignData& d = core::D();
    const int dir = dirNo == 0 ? 0 : 1;
    const int roomCnt = rebar::GetRoomCnt(dir);
    // The floating state belongs to the ultimate and serviceability cases.
    const int slices = caseNo <= 2 ? 3 : 2;
    for (bool mx : {true, false}) {
        for (int n = 1; n <= roomCnt; ++n) {
            const int loc = 50 + 4 * (n - 1) + (mx ? 1 : 3);
            for (int p = 1; p <= 5; ++p) {
                for (int row = 1; row <= 3; ++row) {
                    SummariseRoomComponent(4 * (n - 1) + 1, slices, mx, p, row, loc, loc + 1,
                                           caseNo, dir);
                }
            }
        }
    }
    for (int n = 1; n <= roomCnt; ++n) {
        if (DrawSlabMomentSum(n, caseNo, dir) != 0) return -1;
    }
    EnterPlanCells(roomCnt, caseNo, dir);
    for (int layer = 1; layer <= 4; ++layer) {
        if (figures::DrawSlabSummary(dir == 0 ? 1 : 2, d.Inp.RoomCnt[1], d.Inp.RoomCnt[2],
                                     kPlanTitle[dir][layer], dir, 2, layer, caseNo) != 0) {
            return -1;
        }
    }
    return 0;
}

}  // namespace moments
