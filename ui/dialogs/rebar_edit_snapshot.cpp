/*
 * Copies one location's editor-writable results between the shared design data and the snapshot,
 * in the direction a flag chooses. Take records the location and table and saves. Restore copies
 * back using the location and table that Take recorded.
 */
#include "ui/dialogs/rebar_edit_snapshot.h"

namespace ui {

namespace {

// Points and sections are copied from index 0, one more than the 1-based ranges the editor shows.
constexpr int kPoints = 10;    // 0 .. 9
constexpr int kSections = 6;   // 0 .. 5

// Copies `live` into `kept` when saving, back otherwise.
template <typename T>
void Copy(T& kept, T& live, bool save) {
    // One routine for both directions keeps saving and restoring over exactly the same fields.
    if (save) {
        kept = live;
    } else {
        live = kept;
    }
}

}  // namespace

void RebarEditSnapshot::CopyCell(Cell& c, int p, int s, int loc, int t, bool save) {
    core::ResultData& r = core::D().Res;
    Copy(c.flg, r.BarStateFlg[p][s][loc][t], save);
    Copy(c.dia1, r.BarDia1[p][s][loc][t], save);
    Copy(c.dia2, r.BarDia2[p][s][loc][t], save);
    Copy(c.pitch, r.BarPitch[p][s][loc][t], save);
    Copy(c.as, r.BarAs[p][s][loc][t], save);
    Copy(c.leverArm, r.LeverArmJ[p][s][loc][t], save);
    Copy(c.sigmaCd, r.SigmaCd[p][s][loc][t], save);
    Copy(c.crackW, r.CrackW[p][s][loc][t], save);
    Copy(c.sigmaSe, r.SigmaSe[p][s][loc][t], save);
    Copy(c.pw, r.ChkResultC[p][s][loc][t], save);
    Copy(c.asdA, r.AsdChkA[p][s][loc][t], save);
    Copy(c.asdB, r.AsdChkB[p][s][loc][t], save);
    Copy(c.chloride, r.ChlorideRes[p][s][loc][t], save);
    for (int k = 0; k <= 3; ++k) {
        Copy(c.reqAs[k], r.ReqAs[p][s][loc][k][t], save);
        Copy(c.mud[k], r.Mud[p][s][loc][k][t], save);
        Copy(c.mudRatio[k], r.MudRatio[p][s][loc][k][t], save);
    }
}

void RebarEditSnapshot::CopyAll(bool save) {
    core::DesignData& d = core::D();
    // Saving resizes to 60 cells, 10 points by 6 sections, grouped by point: point 3, section 2 is
    // entry 3 × 6 + 2 = 20. Restoring reuses the saved vector.
    if (save) cells_.assign(kPoints * kSections, Cell{});
    for (int p = 0; p < kPoints; ++p) {
        for (int s = 0; s < kSections; ++s) CopyCell(cells_[p * kSections + s], p, s, loc_, table_, save);
    }
    // Only the location's own allowable crack width is kept; the pull-out records, AsdChkC and the
    // footing shear arrays are copied whole.
    Copy(crackWlim_, d.Res.CrackWlim[loc_][table_], save);
    Copy(memberForce_, d.Work.MemberForce, save);
    Copy(asdChkC_, d.Res.AsdChkC, save);
    Copy(reqRebar_, d.Work.ReqRebar, save);
    Copy(footShearRebar_, d.Res.FootShearRebar, save);
}

void RebarEditSnapshot::Take(int loc, int table) {
    loc_ = loc;
    table_ = table;
    CopyAll(true);
}

void RebarEditSnapshot::Restore() { CopyAll(false); }

}  // namespace ui
