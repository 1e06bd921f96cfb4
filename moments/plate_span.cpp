/*
 * Reads the side-wall spans from the shared design data and scans moment grids for a moment,
 * keeping no state between calls.
 */
#include "moments/plate_span.h"

#include <algorithm>
#include <cmath>

#include "core/design_data.h"
#include "rebar/layout.h"

namespace moments {

void GetWallSpan(double& spanX, double& spanY, int partNo) {
    const auto& dims = core::D().Inp.Dims;
    spanX = core::D().Inp.Level[4];
    if (partNo == 0 || partNo == 3) {
        spanY = rebar::ChooseSpan({dims[22], dims[24], dims[26]});
    } else {
        spanY = rebar::ChooseSpan({dims[21], dims[23]});
    }
}

int ChkGridMoment(std::span<const core::MomentGridRec> grids, int count) {
    // count is cut to the number of grids given, so a count of 0 or below scans nothing and gives
    // 0.
    const int n = std::min<int>(count, static_cast<int>(grids.size()));
    for (int g = 0; g < n; ++g) {
        for (int p = 1; p <= 9; ++p) {
            for (int row = 1; row <= 5; ++row) {
                const core::MomentCellRec& c = grids[g].Cell[p][row];
                // The first cell reaching 1e-6 in either direction ends the scan at once.
                if (std::fabs(c.MX) >= 1e-6 || std::fabs(c.MY) >= 1e-6) return 1;
            }
        }
    }
    return 0;
}

}  // namespace moments
