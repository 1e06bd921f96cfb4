/*
 * Combines moment grids from alternative plate analyses cell by cell, over rows 1 to 3 and points
 * m down to 1, for MX and MY. Grid A ends up holding the adopted value and grid B the residual.
 * Each value moves together with its label through the Value and Label accessors. The comparison
 * table is written only for a positive plateType. CopyEdgeMoment copies row 4 MY into row 1 under
 * the one-room corner option.
 */
#include "moments/adopted_moments.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/numeric.h"
#include "core/report_file.h"
#include "moments/plate_moment.h"

namespace moments {

namespace {

// Component 0 is MX, 1 is MY; each value travels with its own label.
double& Value(core::MomentCellRec& c, int comp) { return comp == 0 ? c.MX : c.MY; }
double Value(const core::MomentCellRec& c, int comp) { return comp == 0 ? c.MX : c.MY; }
std::string& Label(core::MomentCellRec& c, int comp) { return comp == 0 ? c.LabelMX : c.LabelMY; }
const std::string& Label(const core::MomentCellRec& c, int comp) {
    return comp == 0 ? c.LabelMX : c.LabelMY;
}

}  // namespace

// For the same sign or a zero, the larger magnitude goes to A and B is cleared, with ties going to
// B: a=-3 and b=-5 give A=-5. Opposite signs, such as a=-3 and b=4, stay unchanged.
void SelectAdoptMoment(int plateType, core::MomentGridRec& gridA, core::MomentGridRec& gridB,
                       int lineCount) {
    const int m = GridPointCount(plateType);
    for (int row = 1; row <= 3; ++row) {
        for (int p = m; p >= 1; --p) {
            for (int comp = 0; comp <= 1; ++comp) {
                core::MomentCellRec& ca = gridA.Cell[p][row];
                core::MomentCellRec& cb = gridB.Cell[p][row];
                const double a = Value(ca, comp);
                const double b = Value(cb, comp);
                // Opposite signs: both values stay for the design of both faces.
                if ((a < 0 && b > 0) || (a > 0 && b < 0)) continue;
                if (std::fabs(b) >= std::fabs(a)) {
                    Value(ca, comp) = b;
                    Label(ca, comp) = Label(cb, comp);
                }
                Value(cb, comp) = 0;
                Label(cb, comp).clear();
            }
        }
    }
    if (plateType <= 0) return;
    core::ReportFile& rep = core::CurrentReport();
    // The template name carries lineCount, so 3 gives "3行.pfm".
    rep.Template(1, core::Format(lineCount, "0") + "行.pfm");
    rep.Field(0, std::abs(plateType) == 2 ? "その１とその２を比較した採用値"
                                          : "三辺固定一辺自由版と四辺固定版を比較した採用値");
    WriteSumTable(m, gridA, &gridB);
}

void SelectAdoptMomentParts(int plateType, core::MomentGridRec& gridA, core::MomentGridRec& gridB,
                            const core::MomentGridRec& gridC, const core::MomentGridRec& gridD,
                            int lineCount) {
    const int m = GridPointCount(plateType);
    for (int row = 1; row <= 3; ++row) {
        for (int p = m; p >= 1; --p) {
            for (int comp = 0; comp <= 1; ++comp) {
                core::MomentCellRec& ca = gridA.Cell[p][row];
                core::MomentCellRec& cb = gridB.Cell[p][row];
                // Candidates 1 to 4 with their labels, read before anything changes.
                const double v[5] = {0, Value(ca, comp), Value(cb, comp),
                                     Value(gridC.Cell[p][row], comp),
                                     Value(gridD.Cell[p][row], comp)};
                const std::string lab[5] = {"", Label(ca, comp), Label(cb, comp),
                                            Label(gridC.Cell[p][row], comp),
                                            Label(gridD.Cell[p][row], comp)};
                double hi = 0;
                double lo = 0;
                // The branches treat index 0 as no candidate. When both indices are 0, A and B
                // become 0 with empty labels.
                const int iHi = core::GetMaxOf4(4, hi, v[1], v[2], v[3], v[4]);
                const int iLo = core::GetMinOf4(4, lo, v[1], v[2], v[3], v[4]);
                // Both signs present: the most negative value is adopted and
                // the largest positive one kept as the residual.
                double adopted = 0;
                double residual = 0;
                std::string adoptedLabel;
                std::string residualLabel;
                if (iHi > 0 && iLo == 0) {
                    adopted = hi;
                    adoptedLabel = lab[iHi];
                } else if (iHi == 0 && iLo > 0) {
                    adopted = lo;
                    adoptedLabel = lab[iLo];
                } else if (iHi > 0 && iLo > 0) {
                    adopted = lo;
                    adoptedLabel = lab[iLo];
                    residual = hi;
                    residualLabel = lab[iHi];
                }
                Value(ca, comp) = adopted;
                Label(ca, comp) = adoptedLabel;
                Value(cb, comp) = residual;
                Label(cb, comp) = residualLabel;
            }
        }
    }
    if (plateType <= 0) return;
    core::ReportFile& rep = core::CurrentReport();
    // This table takes one line more than the two-grid form.
    rep.Template(1, core::Format(lineCount + 1, "0") + "行.pfm");
    rep.Field(1, "その１とその２を比較した採用値");
    WriteSumTable(m, gridA, &gridB);
}

void CopyEdgeMoment(const core::MomentGridRec& gridFrom, core::MomentGridRec& gridTo) {
    const core::DesignData& d = core::D();
    // Runs only when RoomCnt[2] is at most 1 and CornerCorrOneRoomSw is 2.
    if (d.Inp.RoomCnt[2] > 1 || d.Opt.CornerCorrOneRoomSw != 2) return;
    // The point count of plate type 1 is used, whatever grids are passed.
    const int m = GridPointCount(1);
    for (int p = 1; p <= m; ++p) {
        gridTo.Cell[p][1].MY = gridFrom.Cell[p][4].MY;
        gridTo.Cell[p][1].LabelMY = gridFrom.Cell[p][4].LabelMY;
    }
}

}  // namespace moments
