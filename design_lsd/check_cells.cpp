// Check cells of a rebar location and the bar area and spacing of a pair at
// a cell, shared by every limit-state check.
#include <cmath>

#include "core/design_data.h"
#include "core/rounding.h"
#include "design_lsd/section_checks.h"
#include "rebar/bar_select.h"

namespace design_lsd {

namespace {

// Bit 2 of BarStateFlg marks a cell laid at double pitch; the other bits are not read here.
bool DoublePitch(int point, int section, int location, int table) {
    return (core::D().Res.BarStateFlg[point][section][location][table] & 2) != 0;
}

}  // namespace

// Table 1 is used only by locations 51 to 82 in direction 1; every other pair, the footing
// included, reads table 0.
int CellTable(int location, int direction) {
    return (location >= 51 && location <= 82 && direction == 1) ? 1 : 0;
}

// Locations 1–32 and 43–46 span MomDivCnt + 1 points, 51–82 five points and the footing two; 1–32
// use sections 1–5, while 43–46 and 51–82 use sections 1–3.
CellRange GetCheckCells(int location) {
    const core::DesignData& d = core::D();
    CellRange r;
    int lastSection = 0;
    if (location >= 1 && location <= 32) {
        r.pointHi = d.Opt.MomDivCnt + 1;
        lastSection = 5;
    } else if (location >= 43 && location <= 46) {
        r.pointHi = d.Opt.MomDivCnt + 1;
        lastSection = 3;
    } else if (location >= 51 && location <= 82) {
        r.pointHi = 5;
        lastSection = 3;
    } else if (location == 0) {
        // The footing leaves lastSection at 0, so Kind alone sets its sections: 1 gives both, 2
        // only section 1 and 3 only section 2.
        r.pointHi = 2;
        const int kind = d.Inp.Footing[0].Kind;
        r.hasSection[1] = kind == 1 || kind == 2;
        r.hasSection[2] = kind == 1 || kind == 3;
    }
    // Point indexes stop at 9, so MomDivCnt 10 would give 11 and is cut to 9.
    if (r.pointHi > 9) r.pointHi = 9;
    for (int s = 1; s <= lastSection; ++s) r.hasSection[s] = true;
    return r;
}

bool HasSeismicMoment(int location, int direction) {
    const int t = CellTable(location, direction);
    const CellRange r = GetCheckCells(location);
    const auto& mom = core::D().Work.MomSummary;
    for (int p = r.pointLo; p <= r.pointHi; ++p) {
        for (int s = 1; s <= 5; ++s) {
            // A moment in the seismic column above 0.00001 in magnitude at any used cell makes the
            // seismic check apply.
            if (r.hasSection[s] && std::fabs(mom[p][s][location][3][t]) > 0.00001) return true;
        }
    }
    return false;
}

double GetCellBarArea(int point, int section, int location, int table, int dia1, int dia2) {
    double as = rebar::GetBarArea(dia1, dia2, core::D().Opt.RebarPitchSw);
    if (DoublePitch(point, section, location, table)) as = as / 2.0;
    return core::RoundValue(as, 1.0);
}

double GetShrinkStrain(int location) {
    const auto& eps = core::D().Inp.ShrinkStrain;
    if (location >= 1 && location <= 32) return eps[1];
    if (location >= 43 && location <= 46) return eps[3];
    return eps[2];
}

double GetCellBarPitch(int point, int section, int location, int table, int dia2) {
    double pitch = core::D().Pres.RebarPitch;
    // A second diameter halves the spacing and double pitch doubles it again, so RebarPitch 250
    // with both gives 250.
    if (dia2 >= 0.1) pitch = pitch / 2.0;
    if (DoublePitch(point, section, location, table)) pitch = pitch * 2.0;
    return pitch;
}

}  // namespace design_lsd
