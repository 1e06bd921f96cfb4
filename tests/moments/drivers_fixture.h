// Helpers of the moment-driver tests: a caisson fixture, grid comparisons,
// the lines a driver writes around the plate blocks, and the clearing of
// the moment results that the calculation does before its member-force
// section.
#pragma once

#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments_fixture.h"

namespace testsupport {

// MX and MY of rows Ⅰ to Ⅲ agree at points 1 to 9; with labels, their
// labels agree too.
inline bool SameMoments(const core::MomentGridRec& a, const core::MomentGridRec& b,
                        bool labels = true) {
    for (int row = 1; row <= 3; ++row) {
        for (int p = 1; p <= 9; ++p) {
            const core::MomentCellRec& x = a.Cell[p][row];
            const core::MomentCellRec& y = b.Cell[p][row];
            if (x.MX != y.MX || x.MY != y.MY) return false;
            if (labels && (x.LabelMX != y.LabelMX || x.LabelMY != y.LabelMY)) return false;
        }
    }
    return true;
}

// No moment on rows 1 to 5.
inline bool EmptyGrid(const core::MomentGridRec& g) {
    for (int p = 1; p <= 9; ++p) {
        for (int row = 1; row <= 5; ++row) {
            if (g.Cell[p][row].MX != 0 || g.Cell[p][row].MY != 0) return false;
        }
    }
    return true;
}

// Grid by grid: the arrays are too large for a temporary.
inline void ClearMomentResults() {
    core::WorkData& w = core::D().Work;
    for (auto* grids : {&w.MomWallHead, &w.MomWallTrunk, &w.MomWallQuake}) {
        for (auto& wall : *grids) {
            for (auto& end : wall) {
                for (auto& g : end) g = core::MomentGridRec{};
            }
        }
    }
    for (auto& slice : w.MomSlab) {
        for (auto& state : slice) {
            for (auto& g : state) g = core::MomentGridRec{};
        }
    }
    for (auto& g : w.MomPartition) g = core::MomentGridRec{};
    for (auto& point : w.MomSummary) {
        for (auto& row : point) {
            for (auto& loc : row) {
                for (auto& state : loc) state.fill(0.0);
            }
        }
    }
}

// The lines a driver writes before each plate calculation: for every head
// of a plate block ("$0  M帳票..."), the lines after the last table end or
// heading before it. The plate blocks themselves end with a table.
inline std::vector<std::vector<std::string>> PlatePreambles(const std::vector<std::string>& body) {
    std::vector<std::vector<std::string>> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const std::string& l = body[i];
        if (l.rfind("$H", 0) == 0 || l.rfind("$M", 0) == 0) {
            start = i + 1;
        } else if (l.rfind("$0  M帳票1.pfm", 0) == 0 || l.rfind("$0  M帳票3.pfm", 0) == 0) {
            out.emplace_back(body.begin() + static_cast<std::ptrdiff_t>(start),
                             body.begin() + static_cast<std::ptrdiff_t>(i));
            start = i + 1;
        }
    }
    return out;
}

// A caisson of 3 rooms along and 2 across the face line, six divisions,
// three-edge side-wall plates only, the allowable-stress method, a draught
// of 6 m, empty moment results and the program's coefficient tables. The
// geometry hits the tabulated side ratios exactly: wall plates 6.75 m high,
// spans 4.5 m across and 3.0 m along the face line (ratios 1.5 and 2.25).
class DriversTest : public MomentsTest {
protected:
    void SetUp() override {
        MomentsTest::SetUp();
        ClearMomentResults();
        LoadPlateTables();
        core::DesignData& d = core::D();
        d.Opt.DesignMethodSw = 0;
        d.Opt.H19Flg = 0;
        d.Opt.FacilitySw = 1;
        d.Opt.HeadCaissonFlg = 0;
        d.Opt.MomDivCnt = 6;
        d.Opt.FourEdgeSw = 1;
        d.Opt.RoomCompareSw = 0;
        d.Inp.RoomCnt[1] = 3;
        d.Inp.RoomCnt[2] = 2;
        d.Inp.Level[4] = 6.75;  // wall plate height
        d.Inp.Level[15] = 6.0;  // draught
        for (int k : {22, 24, 26}) d.Inp.Dims[k] = 4.5;
        for (int k : {21, 23}) d.Inp.Dims[k] = 3.0;
    }
};

}  // namespace testsupport
