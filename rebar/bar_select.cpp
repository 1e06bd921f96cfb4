/*
 * Looks up bar combinations in the per-class tables of the bar standard in force. SelectBarComb
 * scans a class from index 1 for the first entry whose rounded area covers the requirement and
 * whose sizes pass SizesPermitted. GetBarArea finds an entry by its pair of sizes. When no entry
 * carries the area, AskOverflowComb asks the engineer and, on Yes, SelectOverflowComb falls back
 * to the largest-size pair or to the highest-indexed permitted entry. GetMaxBarRatio stands apart:
 * it works out the balanced ratio from the materials and the ultimate safety factors.
 */
#include "rebar/bar_select.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/design_data.h"
#include "core/rounding.h"
#include "platform/platform.h"
#include "core/bar_series.h"

namespace rebar {

namespace {

bool ValidClass(int classNo) { return classNo >= 0 && classNo <= 3; }

int ClassCount(int classNo) {
    if (!ValidClass(classNo)) return 0;
    const int n = core::D().Tbl.RebarComboCnt[classNo];
    // The count is clamped to 0 .. 200, and every loop reads indices 1 .. that count.
    return n < 0 ? 0 : (n > 200 ? 200 : n);
}

const core::RebarComboRec& Entry(int i, int classNo) { return core::D().Tbl.RebarCombo[i][classNo]; }

// Whether a combination's sizes are permitted: both within the project's
// limits and, with the pairing rule on, no more than two sizes apart.
bool SizesPermitted(const core::RebarComboRec& e) {
    const core::DesignData& d = core::D();
    // BarSizeMin and BarSizeMax are positions in the size list. If either position is outside the
    // list, no combination is permitted, and SelectBarComb then returns 0.
    const int lo = core::BarDiaAt(d.Inp.BarSizeMin);
    const int hi = core::BarDiaAt(d.Inp.BarSizeMax);
    if (lo < 0 || hi < 0) return false;
    if (e.Dia1 < lo || e.Dia1 > hi) return false;
    // A second size of 0 means a single bar, so only a real second size is range-checked.
    if (e.Dia2 > 0.1 && (e.Dia2 < lo || e.Dia2 > hi)) return false;
    if (d.Opt.AutoRebarRuleSw != 1) return true;
    if (e.Dia2 > 0.1) {
        // Example: sizes at positions 3 and 6 give a gap of 3, so the pair is rejected while the
        // pairing rule is on.
        const int gap = GetDiaIndex(e.Dia2, d.Opt.RebarStdSw) - GetDiaIndex(e.Dia1, d.Opt.RebarStdSw);
        if (std::abs(gap) > 2) return false;
    }
    return true;
}

}  // namespace

int SelectBarComb(double reqArea, int classNo) {
    const int n = ClassCount(classNo);
    if (n < 1) return 0;
    // Both sides go through the same rounding to 1 mm2, so decimals never decide the comparison.
    const double req = core::RoundValue(reqArea, 1.0, 0);
    for (int i = 1; i <= n; ++i) {
        const core::RebarComboRec& e = Entry(i, classNo);
        if (req > core::RoundValue(e.Area, 1.0, 0)) continue;
        if (SizesPermitted(e)) return i;
    }
    return 0;
}

double GetBarArea(int dia1, int dia2, int classNo) {
    const int n = ClassCount(classNo);
    for (int i = 1; i <= n; ++i) {
        const core::RebarComboRec& e = Entry(i, classNo);
        // The pair matches in either order, so (22, 19) finds an entry stored as (19, 22). The
        // stored area is returned unrounded.
        if ((e.Dia1 == dia1 && e.Dia2 == dia2) || (e.Dia1 == dia2 && e.Dia2 == dia1)) return e.Area;
    }
    return 0.0;
}

double GetMaxBarRatio() {
    const core::DesignData& d = core::D();
    const double fck = d.Inp.Fck;
    if (d.Fac.GammaCUlt <= 0.0 || d.Fac.GammaSUlt <= 0.0) return 0.0;
    const double fcd = core::RoundValue(fck / d.Fac.GammaCUlt, 0.1, 0);
    const double fyd = core::RoundValue(d.Inp.Fyk / d.Fac.GammaSUlt, 0.1, 0);
    double k1 = 0.0, ecu = 0.0;
    if (d.Opt.ChlorideSw == 1) {
        // Example without ChlorideSw: fck 30 gives k1 = 0.88 − 0.12 = 0.76, capped to 0.68, and
        // εcu = 125/30000 ≈ 0.00417, clamped to 0.0035.
        k1 = fck <= 50.0 ? 0.68 : 0.62;
        ecu = fck <= 60.0 ? 0.0035 : 0.0025;
    } else {
        k1 = 0.88 - 0.004 * fck;
        if (k1 > 0.68) k1 = 0.68;
        ecu = (155.0 - fck) / 30000.0;
        if (ecu <= 0.0025) ecu = 0.0025;
        if (ecu >= 0.0035) ecu = 0.0035;
    }
    // Factors or materials not yet entered give no ratio rather than a
    // division by zero.
    if (fcd <= 0.0 || fyd <= 0.0 || d.Inp.Es <= 0.0) return 0.0;
    const double eyd = fyd / (d.Inp.Es * 1000.0);
    // The balanced ratio pb = k1·εcu/(εcu + εyd)·fcd/fyd uses the design strengths rounded to 0.1.
    const double pb = k1 * ecu / (ecu + eyd) * fcd / fyd;
    return core::RoundValue(0.75 * pb, 0.00001, 0);
}

int AskBarOverflow(const std::string& locText) {
    return plat::MsgBox(locText + "で鉄筋量オーバー\r最大鉄筋径を配筋し計算を続行しますか？\r",
                        plat::MB_YESNO | plat::MB_ICONEXCLAMATION, "警告！");
}

int SelectOverflowComb(int classNo) {
    const int dmax = core::BarDiaAt(core::D().Inp.BarSizeMax);
    // The area of the (dmax, dmax) pair is passed back through SelectBarComb, so the result still
    // obeys the size rules. An area of 0 means there is no such pair and goes straight to the
    // scan.
    const double area = GetBarArea(dmax, dmax, classNo);
    if (area > 0.0) {
        const int c = SelectBarComb(area, classNo);
        if (c > 0) return c;
    }
    // The scan runs downward, so it returns the highest-indexed entry that is permitted.
    for (int i = ClassCount(classNo); i >= 1; --i) {
        if (SizesPermitted(Entry(i, classNo))) return i;
    }
    return 0;
}

const core::RebarComboRec& GetBarComb(int c, int classNo) { return Entry(c, classNo); }

int AskOverflowComb(const std::string& askText, const std::string& emptyText, int classNo) {
    // Only No stops the search; any other answer code goes on to the fallback.
    if (AskBarOverflow(askText) == plat::ID_NO) return 0;
    const int c = SelectOverflowComb(classNo);
    if (c > 0) return c;
    plat::MsgBox(emptyText, plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace rebar
