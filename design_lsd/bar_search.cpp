// The ultimate and serviceability rebar searches of one rebar location.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/design_data.h"
#include "core/rounding.h"
#include "design_lsd/member_search.h"
#include "design_lsd/section_checks.h"
#include "rebar/bar_select.h"
#include "rebar/location_table.h"

namespace design_lsd {

namespace {

double R(double value, double unit) { return core::RoundValue(value, unit); }

bool IsPartition(int location) { return location >= 43 && location <= 46; }

int PitchClass() { return core::D().Opt.RebarPitchSw; }

const core::RebarComboRec& Comb(int c) { return rebar::GetBarComb(c, PitchClass()); }

// Area (mm2, rounded 1) of combination c of the current pitch class.
double CombArea(int c) { return R(Comb(c).Area, 1.0); }

// The over-capacity question for a check of a location; the standard-
// direction name also serves the head direction. Returns the combination,
// 0 for No, -1 when the class has nothing to offer.
int AskOverflow(int location, const std::string& check) {
    const std::string& name = core::D().Tbl.RebarLocName[location];
    return rebar::AskOverflowComb(name + check, name + "に使用できる鉄筋の組合せがありません。",
                                  PitchClass());
}

// The first combination covering `area`, or the answer to the over-
// capacity question. > 0 the combination; <= 0 stop.
int ChooseComb(double area, int location, const std::string& check) {
    const int c = rebar::SelectBarComb(area, PitchClass());
    return c > 0 ? c : AskOverflow(location, check);
}

// Whether the modified arrangement holds bars at a cell.
bool HasBars(int point, int section, int location, int table) {
    return core::D().Res.BarAs[point][section][location][table] > 0.0;
}

// A cell of the modified arrangement without bars: nothing can be
// evaluated; it fails every check and its location is noted.
void MarkNoBars(int point, int section, int location, int table) {
    MarkUltNotChecked(point, section, location, table);
    MarkSvcNotChecked(point, section, location, table);
    core::D().Res.NoBarLocFlg[location][table] = 1;
}

// The area (mm2, rounded 1) the pull-out force of partition location L
// requires: Td·γb·γi/fyd with the factors of the record's State.
double PullOutReqArea(int location) {
    core::PullOutRec& rec = core::D().Work.MemberForce[location - 42];
    GetPullOutFactors(rec, rec.GammaI, rec.GammaB);
    const double fyd = GetUltConst().fyd;
    const double td = rec.T * 1000.0;
    return fyd > 0.0 ? R(td * rec.GammaB * rec.GammaI / fyd, 1.0) : 0.0;
}

// The pull-out step of the automatic arrangement: the required area into
// asPull and the record evaluated with the combination that covers it.
// 0, or -1 to stop.
int PullOutSearchStep(int location, double& asPull) {
    asPull = PullOutReqArea(location);
    const int c = ChooseComb(asPull, location, "終局時抜け出し計算");
    if (c <= 0) return -1;
    EvalPullOut(location, CombArea(c), 0.001);
    core::D().Work.MemberForce[location - 42].AsReq = R(asPull / 100.0, 0.01);
    return 0;
}

// The pull-out record of the modified arrangement: nothing is chosen; the
// smallest area among the cells where the pull-out acts is evaluated, so
// that the weakest cell decides (0 when one of them has no bars).
void PullOutModified(int location) {
    const core::DesignData& d = core::D();
    const CellRange cells = GetCheckCells(location);
    const double asPull = PullOutReqArea(location);
    bool any = false;
    double asMin = 0.0;
    for (int p = cells.pointLo; p <= cells.pointHi; ++p) {
        if (!PullOutActsAt(location, p)) continue;
        for (int s = 1; s <= 5; ++s) {
            if (!cells.hasSection[s]) continue;
            const double as = std::max(0.0, d.Res.BarAs[p][s][location][0] * 100.0);
            asMin = any ? std::min(asMin, as) : as;
            any = true;
        }
    }
    EvalPullOut(location, asMin, 0.001);
    core::D().Work.MemberForce[location - 42].AsReq = R(asPull / 100.0, 0.01);
}

// Design moments (N·mm) and depth (mm) of a cell.
struct CellForces {
    double Md = 0;
    double MdEq = 0;
    double d = 0;
};

CellForces GetCellForces(int point, int section, int location, int table) {
    const core::DesignData& dd = core::D();
    CellForces f;
    f.Md = dd.Work.MomSummary[point][section][location][1][table] * 1000000.0;
    f.MdEq = dd.Work.MomSummary[point][section][location][3][table] * 1000000.0;
    f.d = dd.Res.EffDepth[point][section][location][table] * 10.0;
    return f;
}

// The ultimate search of one cell. 0, or -1 to stop.
int DesignUltCell(int mode, int point, int section, int location, int table, bool seismic,
                  double asPull, const UltConst& k) {
    core::DesignData& dd = core::D();
    core::ResultData& r = dd.Res;
    const core::FactorData& f = dd.Fac;
    if (mode == 2 && !HasBars(point, section, location, table)) {
        MarkNoBars(point, section, location, table);
        return 0;
    }
    const CellForces cf = GetCellForces(point, section, location, table);

    double asMax = (IsPartition(location) && PullOutActsAt(location, point)) ? asPull : 0.0;
    double asReq = 0.0, asReqEq = 0.0;
    const std::string place = rebar::CellPlaceText(location, table, section, point);
    if (CalcReqAs(cf.Md, cf.d, f.GammaBBendUlt, f.GammaIUlt, k, asReq, place) != 0) return -1;
    asMax = std::max(asMax, asReq);
    if (seismic) {
        if (CalcReqAs(cf.MdEq, cf.d, f.GammaBBendUltEq, f.GammaIUltEq, k, asReqEq, place) != 0)
            return -1;
        asMax = std::max(asMax, asReqEq);
    }

    double as = 0.0;
    if (mode == 1) {
        // A full combination is installed: no flag of an earlier arrangement
        // (a double pitch above all) may change its pitch or area.
        r.BarStateFlg[point][section][location][table] = 0;
        const int c = ChooseComb(asMax, location, "終局時曲げ");
        if (c <= 0) return -1;
        as = CombArea(c);
        r.BarAs[point][section][location][table] = R(as * 0.01, 0.01);
        r.BarDia1[point][section][location][table] = Comb(c).Dia1;
        r.BarDia2[point][section][location][table] = Comb(c).Dia2;
    } else {
        as = r.BarAs[point][section][location][table] * 100.0;
    }
    const int dia1 = r.BarDia1[point][section][location][table];
    const int dia2 = r.BarDia2[point][section][location][table];

    r.ReqAs[point][section][location][1][table] = R(asReq * 0.01, 0.01);
    r.BarPitch[point][section][location][table] = GetCellBarPitch(point, section, location, table, dia2);
    StoreMud(point, section, location, table, 1, CalcMudN(as, cf.d, f.GammaBBendUlt, k), cf.Md,
             f.GammaIUlt);
    if (seismic) {
        r.ReqAs[point][section][location][3][table] = R(asReqEq * 0.01, 0.01);
        StoreMud(point, section, location, table, 3, CalcMudN(as, cf.d, f.GammaBBendUltEq, k),
                 cf.MdEq, f.GammaIUltEq);
    }
    if (location == 0 && section >= 1 && section <= 2) {
        Get_Vyd1(point, section, 0, dia1, dia2, r.FootShearRebar[section]);
    }
    return 0;
}

// The chloride-ion and compressive-stress checks of an evaluated
// arrangement; true when both pass (or do not apply). The chloride check
// takes W and Wlim as they will be stored (cm, 0.0001) back in mm.
bool SvcExtraChecksPass(int point, int section, int location, int table, int dia1, int dia2,
                        const CrackEval& e) {
    bool pass = true;
    if (core::D().Opt.ChlorideSw == 2) {
        const double w = R(e.W * 0.1, 0.0001) * 10.0;
        const double wlim = R(e.Wlim * 0.1, 0.0001) * 10.0;
        if (CalcChlorideG(point, section, location, w, wlim, e.sigmaSe, e.c, table) > 1.0) pass = false;
    }
    if (CompressiveStressChecked()) {
        // 1 means the pair could not be checked: never a pass.
        if (Get_σG1(point, section, location, dia1, dia2, table) != 0) pass = false;
    }
    return pass;
}

// The serviceability search of one cell. 0, or -1 to stop.
int DesignSvcCell(int mode, int point, int section, int location, int table, const SvcConst& k) {
    core::ResultData& r = core::D().Res;
    if (mode == 2 && !HasBars(point, section, location, table)) {
        MarkNoBars(point, section, location, table);
        return 0;
    }
    double as = r.BarAs[point][section][location][table] * 100.0;
    int dia1 = r.BarDia1[point][section][location][table];
    int dia2 = r.BarDia2[point][section][location][table];
    double cs = r.BarPitch[point][section][location][table] * 10.0;
    bool raised = false;
    bool overflow = false;
    CrackEval e;
    for (;;) {
        e = EvalCrackWidth(point, section, location, table, as, dia1, dia2, cs, k);
        if (mode == 2 || overflow) {
            SvcExtraChecksPass(point, section, location, table, dia1, dia2, e);
            break;
        }
        if (e.Wlim > 0.0 && e.W <= e.Wlim &&
            SvcExtraChecksPass(point, section, location, table, dia1, dia2, e)) {
            break;
        }
        int q = rebar::SelectBarComb(as + 1.0, PitchClass());
        if (q == 0) {
            q = AskOverflow(location, "使用時");
            if (q <= 0) return -1;
            overflow = true;
        }
        as = CombArea(q);
        dia1 = Comb(q).Dia1;
        dia2 = Comb(q).Dia2;
        cs = core::D().Pres.RebarPitch * 10.0;
        if (dia2 >= 0.1) cs = cs / 2.0;
        raised = true;
    }
    StoreCrackWidth(point, section, location, table, as, dia1, dia2, cs, e);
    if (mode == 1) r.BarStateFlg[point][section][location][table] = raised ? 1 : 0;
    if (raised) Get_Mud1(point, section, location, dia1, dia2, table);
    return 0;
}

}  // namespace

int DesignBarUltG(int mode, int location, int direction) {
    const CellRange cells = GetCheckCells(location);
    if (cells.pointHi < cells.pointLo || (mode != 1 && mode != 2)) return 0;
    const int t = CellTable(location, direction);
    const UltConst k = GetUltConst();

    double asPull = 0.0;
    if (IsPartition(location) && mode == 1 && PullOutSearchStep(location, asPull) != 0) return -1;
    const bool seismic = HasSeismicMoment(location, direction);
    for (int p = cells.pointLo; p <= cells.pointHi; ++p) {
        for (int s = 1; s <= 5; ++s) {
            if (!cells.hasSection[s]) continue;
            if (DesignUltCell(mode, p, s, location, t, seismic, asPull, k) != 0) return -1;
        }
    }
    // After the cells, whose "not checked" marks it must overwrite.
    if (IsPartition(location) && mode == 2) PullOutModified(location);
    return 0;
}

int DesignBarSvcG(int mode, int location, int direction) {
    const CellRange cells = GetCheckCells(location);
    if (cells.pointHi < cells.pointLo || (mode != 1 && mode != 2)) return 0;
    const int t = CellTable(location, direction);
    const SvcConst k = GetSvcConst(location);
    for (int p = cells.pointLo; p <= cells.pointHi; ++p) {
        for (int s = 1; s <= 5; ++s) {
            if (!cells.hasSection[s]) continue;
            if (DesignSvcCell(mode, p, s, location, t, k) != 0) return -1;
        }
    }
    return 0;
}

}  // namespace design_lsd
