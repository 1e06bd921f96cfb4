#include "moments/plate_span.h"

#include <algorithm>
#include <cmath>

#include "core/design_data.h"
#include "rebar/layout.h"

namespace moments {

namespace {

// The governing one of several room spans: the largest by default, the
// smallest when the engineer chose so (RoomCompareSw).
double ChooseSpan(std::initializer_list<double> spans) {
    return core::D().Opt.RoomCompareSw != 0 ? std::min(spans) : std::max(spans);
}

}  // namespace

void GetWallSpan(double& spanX, double& spanY, int partNo) {
    const auto& dims = core::D().Inp.Dims;
    spanX = core::D().Inp.Level[4];
    if (partNo == 0 || partNo == 3) {
        spanY = ChooseSpan({dims[22], dims[24], dims[26]});
    } else {
        spanY = ChooseSpan({dims[21], dims[23]});
    }
}

void GetSlabSpan(double& spanX, double& spanY, int roomNo, int dirNo) {
    const auto& dims = core::D().Inp.Dims;
    const int n = rebar::GetRoomCnt(dirNo);
    if (dirNo == 0) {
        if (roomNo == 1) {
            spanX = dims[22];
        } else if (roomNo == n && n > 1) {
            spanX = dims[26];
        } else {
            spanX = dims[24];
        }
        spanY = ChooseSpan({dims[21], dims[23]});
    } else {
        spanX = (roomNo == 1 || roomNo == n) ? dims[21] : dims[23];
        spanY = ChooseSpan({dims[22], dims[24], dims[26]});
    }
}

int ChkGridMoment(std::span<const core::MomentGridRec> grids, int count) {
    const int n = std::min<int>(count, static_cast<int>(grids.size()));
    for (int g = 0; g < n; ++g) {
        for (int p = 1; p <= 9; ++p) {
            for (int row = 1; row <= 5; ++row) {
                const core::MomentCellRec& c = grids[g].Cell[p][row];
                if (std::fabs(c.MX) >= 1e-6 || std::fabs(c.MY) >= 1e-6) return 1;
            }
        }
    }
    return 0;
}

}  // namespace moments
