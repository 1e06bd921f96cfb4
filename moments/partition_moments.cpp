/*
 * Computes each partition kind that exists with CalcPlateMoment and copies the result out of
 * MomWork(0) into MomPartition. It then writes the grid to the wall check file, fills the
 * partition locations of MomSummary and draws the summary figures. The report lines for both kinds
 * are written in order (a) then (b), whether or not a kind exists. The copy must follow each plate
 * at once, because the next CalcPlateMoment call resets MomWork(0).
 */
#include "moments/partition_moments.h"

#include <cmath>

#include "core/design_data.h"
#include "core/report_file.h"
#include "moments/moment_check_files.h"
#include "moments/moment_sum_figures.h"
#include "moments/plate_moment.h"
#include "moments/plate_sketch.h"

namespace moments {

namespace {

const char* const kNone = "      この方向に隔壁はない";

// One kind of partition wall: the plate and its check block.
int PartitionPlate(int kind, double span, double q, int stateNo) {
    core::DesignData& d = core::D();
    const std::string title = PlateTitle(kind == 1 ? "法線直角方向隔壁" : "法線平行方向隔壁",
                                         "据付時の水位差による等分布荷重");
    // Type 3 is positive, so the plate is printed. LX is the wall height Level(4) and LY is the
    // partition span, and the same q is passed as both P1 and P2.
    if (CalcPlateMoment(3, d.Inp.Level[4], span, q, q, "", title) != 0) return -1;
    // MomWork(0) is reset by the next plate, so the result is kept here.
    d.Work.MomPartition[kind] = d.Work.MomWork[0];
    const core::MomentGridRec& g = d.Work.MomPartition[kind];
    // Kind 3 is not the slab, so the block goes to the wall check file. The stateNo doubles as its
    // case number.
    return WriteMomentGridCsv(3, kind == 1 ? "隔直" : "隔平", g, g, stateNo, 0);
}

}  // namespace

int CalcPartitionMoment(int stateNo) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    // A stateNo of 1 takes load entry 5; any other value takes entry 6.
    const double q = d.Work.DesignLoadTbl[stateNo == 1 ? 5 : 6];
    const bool across = d.Inp.RoomCnt[1] >= 2;  // kind (a)
    const bool along = d.Inp.RoomCnt[2] >= 2;   // kind (b)

    if (across || along) rep.Template(1, "K3-S.pfm");
    rep.Template(across || along ? 0 : 1, "4行.pfm");
    rep.Field(0, "");
    rep.Field(1, "    (1)据付時の水位差による等分布荷重");
    rep.Field(2, "      (a) 法線直角方向隔壁");
    if (!across) {
        rep.Field(3, kNone);
    } else if (PartitionPlate(1, d.Inp.Dims[22], q, stateNo) != 0) {
        return -1;
    }

    rep.Template(across ? 1 : 0, "2行.pfm");
    rep.Field(0, "      (b) 法線平行方向隔壁");
    if (!along) {
        rep.Field(1, kNone);
    } else if (PartitionPlate(2, d.Inp.Dims[21], q, stateNo) != 0) {
        return -1;
    }

    // Both faces of a partition are designed alike: the summary keeps
    // magnitudes. Horizontal bars take MY, vertical bars MX.
    const int m = GridPointCount(3);
    const auto& grids = d.Work.MomPartition;
    for (int p = 1; p <= m; ++p) {
        for (int row = 1; row <= 3; ++row) {
            auto& sum = d.Work.MomSummary[p][row];
            // Magnitudes are stored for each point and row. The loop reads both MomPartition grids
            // whether or not that kind exists.
            sum[43][stateNo][0] = std::fabs(grids[1].Cell[p][row].MY);
            sum[44][stateNo][0] = std::fabs(grids[1].Cell[p][row].MX);
            sum[45][stateNo][0] = std::fabs(grids[2].Cell[p][row].MY);
            sum[46][stateNo][0] = std::fabs(grids[2].Cell[p][row].MX);
        }
    }
    // Figures are drawn only for the kinds that exist; the first failure ends the call with -1.
    if (across && DrawPartitionMomentSum(4, stateNo) != 0) return -1;
    if (along && DrawPartitionMomentSum(5, stateNo) != 0) return -1;
    return 0;
}

}  // namespace moments
