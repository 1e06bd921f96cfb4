// The moment results the calculation clears before its member-force
// section, cleared for a driver test (grid by grid: the arrays are too
// large for a temporary).
#pragma once

#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments_fixture.h"

namespace testsupport {

// The coefficient tables of the side ratios 1.5 and 2.25 (rows 1 to 3 X, 4
// to 6 Y, points 1 to 9), as the plate-coefficient table lists them: three
// edges fixed in six divisions (kind 1), four edges in quarters (kind 3) and
// in six divisions (kind 4), uniform (load kind 1) and triangular (2) load.
struct PlateTable {
    int kind;
    double ratio;
    int loadKind;
    double coef[6][9];
};

inline const PlateTable kTestTables[] = {
    {1, 1.50, 1,
     {{-0.0568, 0.0052, 0.0149, 0.0126, 0.0096, 0.0068, 0.0000, 0.0000, 0.0000},
      {-0.0345, 0.0031, 0.0071, 0.0048, 0.0028, 0.0012, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0069, -0.0133, -0.0158, -0.0165, -0.0168, 0.0000, 0.0000, 0.0000},
      {-0.0114, 0.0137, 0.0310, 0.0385, 0.0409, 0.0415, 0.0437, 0.0000, 0.0000},
      {-0.0069, 0.0054, 0.0101, 0.0109, 0.0106, 0.0104, 0.0104, 0.0000, 0.0000},
      {0.0000, -0.0347, -0.0666, -0.0792, -0.0825, -0.0839, 0.0000, 0.0000, 0.0000}}},
    {1, 1.50, 2,
     {{-0.0421, 0.0068, 0.0120, 0.0077, 0.0034, 0.0004, 0.0000, 0.0000, 0.0000},
      {-0.0267, 0.0043, 0.0061, 0.0033, 0.0010, -0.0004, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0052, -0.0083, -0.0077, -0.0057, -0.0035, 0.0000, 0.0000, 0.0000},
      {-0.0084, 0.0096, 0.0185, 0.0185, 0.0142, 0.0093, 0.0065, 0.0000, 0.0000},
      {-0.0053, 0.0046, 0.0069, 0.0056, 0.0037, 0.0019, 0.0005, 0.0000, 0.0000},
      {0.0000, -0.0258, -0.0413, -0.0387, -0.0285, -0.0176, 0.0000, 0.0000, 0.0000}}},
    {1, 2.25, 1,
     {{-0.0569, 0.0130, 0.0126, 0.0093, 0.0084, 0.0074, 0.0000, 0.0000, 0.0000},
      {-0.0345, 0.0068, 0.0048, 0.0027, 0.0021, 0.0015, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0107, -0.0159, -0.0167, -0.0166, -0.0166, 0.0000, 0.0000, 0.0000},
      {-0.0114, 0.0238, 0.0387, 0.0416, 0.0416, 0.0413, 0.0434, 0.0000, 0.0000},
      {-0.0069, 0.0085, 0.0109, 0.0106, 0.0104, 0.0103, 0.0103, 0.0000, 0.0000},
      {0.0000, -0.0536, -0.0795, -0.0835, -0.0832, -0.0828, 0.0000, 0.0000, 0.0000}}},
    {1, 2.25, 2,
     {{-0.0471, 0.0123, 0.0096, 0.0050, 0.0026, 0.0006, 0.0000, 0.0000, 0.0000},
      {-0.0293, 0.0067, 0.0040, 0.0015, 0.0006, -0.0002, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0085, -0.0105, -0.0084, -0.0056, -0.0030, 0.0000, 0.0000, 0.0000},
      {-0.0094, 0.0182, 0.0252, 0.0208, 0.0141, 0.0078, 0.0042, 0.0000, 0.0000},
      {-0.0059, 0.0071, 0.0074, 0.0054, 0.0035, 0.0017, 0.0003, 0.0000, 0.0000},
      {0.0000, -0.0423, -0.0523, -0.0419, -0.0280, -0.0151, 0.0000, 0.0000, 0.0000}}},
    {3, 1.50, 1,
     {{-0.0570, 0.0140, 0.0169, 0.0140, -0.0570, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0346, 0.0073, 0.0076, 0.0073, -0.0346, 0.0000, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0107, -0.0151, -0.0107, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0114, 0.0237, 0.0358, 0.0237, -0.0114, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0069, 0.0088, 0.0114, 0.0088, -0.0069, 0.0000, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0537, -0.0757, -0.0537, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000}}},
    {3, 1.50, 2,
     {{-0.0149, 0.0020, 0.0084, 0.0120, -0.0421, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0079, 0.0006, 0.0038, 0.0067, -0.0267, 0.0000, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0034, -0.0076, -0.0073, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0030, 0.0083, 0.0179, 0.0154, -0.0084, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0016, 0.0023, 0.0057, 0.0065, -0.0053, 0.0000, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0172, -0.0378, -0.0365, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000}}},
    {3, 2.25, 1,
     {{-0.0569, 0.0146, 0.0103, 0.0146, -0.0569, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0345, 0.0066, 0.0032, 0.0066, -0.0345, 0.0000, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0143, -0.0168, -0.0143, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0114, 0.0338, 0.0416, 0.0338, -0.0114, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0069, 0.0105, 0.0109, 0.0105, -0.0069, 0.0000, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0714, -0.0838, -0.0714, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000}}},
    {3, 2.25, 2,
     {{-0.0099, 0.0022, 0.0051, 0.0124, -0.0471, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0052, 0.0007, 0.0016, 0.0059, -0.0293, 0.0000, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0039, -0.0084, -0.0104, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0020, 0.0097, 0.0208, 0.0240, -0.0094, 0.0000, 0.0000, 0.0000, 0.0000},
      {-0.0010, 0.0025, 0.0054, 0.0080, -0.0059, 0.0000, 0.0000, 0.0000, 0.0000},
      {0.0000, -0.0197, -0.0419, -0.0518, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000}}},
    {4, 2.25, 1,
     {{-0.0569, 0.0130, 0.0127, 0.0103, 0.0127, 0.0130, -0.0569, 0.0000, 0.0000},
      {-0.0345, 0.0068, 0.0049, 0.0032, 0.0049, 0.0068, -0.0345, 0.0000, 0.0000},
      {0.0000, -0.0107, -0.0159, -0.0168, -0.0159, -0.0107, 0.0000, 0.0000, 0.0000},
      {-0.0114, 0.0238, 0.0388, 0.0416, 0.0388, 0.0238, -0.0114, 0.0000, 0.0000},
      {-0.0069, 0.0085, 0.0110, 0.0109, 0.0110, 0.0085, -0.0069, 0.0000, 0.0000},
      {0.0000, -0.0537, -0.0797, -0.0838, -0.0797, -0.0537, 0.0000, 0.0000, 0.0000}}},
    {4, 2.25, 2,
     {{-0.0099, 0.0007, 0.0031, 0.0051, 0.0096, 0.0123, -0.0471, 0.0000, 0.0000},
      {-0.0052, 0.0001, 0.0009, 0.0016, 0.0040, 0.0067, -0.0293, 0.0000, 0.0000},
      {0.0000, -0.0023, -0.0055, -0.0084, -0.0105, -0.0085, 0.0000, 0.0000, 0.0000},
      {-0.0020, 0.0056, 0.0136, 0.0208, 0.0252, 0.0182, -0.0094, 0.0000, 0.0000},
      {-0.0010, 0.0014, 0.0035, 0.0054, 0.0074, 0.0071, -0.0059, 0.0000, 0.0000},
      {0.0000, -0.0114, -0.0275, -0.0419, -0.0523, -0.0423, 0.0000, 0.0000, 0.0000}}},
};

// The driver tests' geometry is chosen to hit these ratios exactly: wall
// plates 6.75 m high, spans 4.5 m across and 3.0 m along the face line.
inline void LoadTestPlateTables() {
    auto& coef = core::D().Tbl.PlateCoef;
    for (auto& t : coef) t = core::PlateCoefRec{};
    int i = 1;
    for (const PlateTable& t : kTestTables) {
        core::PlateCoefRec& rec = coef[i++];
        rec.Kind = static_cast<std::int16_t>(t.kind);
        rec.Ratio = t.ratio;
        rec.LoadKind = static_cast<std::int16_t>(t.loadKind);
        for (int r = 0; r < 6; ++r) {
            for (int p = 0; p < 9; ++p) rec.Coef[9 * r + p + 1] = t.coef[r][p];
        }
    }
}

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
// of 6 m, empty moment results and the test coefficient tables.
class DriversTest : public MomentsTest {
protected:
    void SetUp() override {
        MomentsTest::SetUp();
        ClearMomentResults();
        LoadTestPlateTables();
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
