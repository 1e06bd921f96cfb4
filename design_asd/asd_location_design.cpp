#include "design_asd/asd_location_design.h"

#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/rounding.h"
#include "design_asd/asd_section_check.h"
#include "platform/platform.h"
#include "rebar/bar_select.h"

namespace design_asd {

namespace {

double R(double value, double unit) { return core::RoundValue(value, unit, core::RoundProject); }

const core::RebarComboRec& Combo(int c) {
    const core::DesignData& d = core::D();
    return d.Tbl.RebarCombo[c][d.Opt.RebarPitchSw];
}

double ComboArea(int c) { return R(Combo(c).Area, 1.0); }

// The over-capacity question for `askName`; on Yes the largest permitted
// combination. 0 with the question answered No (no message then, the
// caller stops quietly), -1 when the class holds no permitted combination
// (after a message), otherwise the combination.
int AskOverflow(const std::string& askName) {
    return rebar::AskOverflowComb(
        askName, "「" + askName + "」に使用できる鉄筋の組合せがありません。使用鉄筋径の範囲を確認してください。",
        core::D().Opt.RebarPitchSw);
}

// Everything that would make a check point divide by zero, tested before a
// single cell is written: the allowable stresses, the effective depths
// (with the shear sections of the footing) and, in mode 2, the stored areas.
bool CellsUsable(int mode, int loc, int dir, int t, const CheckPointRange& range) {
    const core::DesignData& d = core::D();
    const core::Arr<double, 3>& a = d.Inp.DesignCond.AllowStress;
    if (!(a[1] > 0.0) || !(a[2] > 0.0)) {
        plat::MsgBox("許容応力度（σsa、σca）が0以下です。設計条件を確認してください。",
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return false;
    }
    for (int p = 1; p <= range.pointLast; ++p) {
        for (int s = range.sectionFirst; s <= range.sectionLast; ++s) {
            const bool shearOk = loc != 0 || d.Res.EffDepth[p + 2][s][0][t] > 0.0;
            const bool momentOk = std::isfinite(d.Work.MomSummary[p][s][loc][1][t]);
            if (!(d.Res.EffDepth[p][s][loc][t] > 0.0) || !shearOk || !momentOk) {
                ShowUncomputableMessage(loc, dir);
                return false;
            }
            if (mode == 2 && !(d.Res.BarAs[p][s][loc][t] > 0.0)) {
                plat::MsgBox("「" + LocationName(loc, dir) +
                                 "」に配筋されていない照査点があります。自動配筋で計算してください。",
                             plat::MB_OK | plat::MB_ICONEXCLAMATION);
                return false;
            }
        }
    }
    return true;
}

// The pull-out preparation of a partition wall: the area the pull-out alone
// requires (mm2) into ap, and σst of the combination chosen for it. 0, or -1
// to stop.
int PreparePullOut(int loc, int dir, double& ap) {
    core::DesignData& d = core::D();
    const double tN = d.Work.MemberForce[loc - 42].T * 1000.0;
    ap = R(tN / d.Inp.DesignCond.AllowStress[1], 1.0);
    int c = rebar::SelectBarComb(ap, d.Opt.RebarPitchSw);
    if (c == 0) {
        c = AskOverflow("許容" + LocationName(loc, dir) + "抜け出し計算");
        if (c <= 0) return -1;
    }
    d.Res.AsdChkC[loc - 42] = PullOutStress(tN, ComboArea(c));
    return 0;
}

// The bars of check point (p, s) in mode 1: from the required area up
// through the table until both stresses lie strictly below their allowable
// values. Stores BarAs, BarDia1, BarDia2 and leaves the section in `sec`.
// 0, or -1 to stop.
int SearchBars(int p, int s, int loc, int dir, int t, double ar, double m, double depth,
               double& as, AsdSection& sec) {
    core::DesignData& d = core::D();
    const int cls = d.Opt.RebarPitchSw;
    const double sigmaSa = d.Inp.DesignCond.AllowStress[1];
    const double sigmaCa = d.Inp.DesignCond.AllowStress[2];
    const std::string askName = "許容" + LocationName(loc, dir);
    int c = rebar::SelectBarComb(ar, cls);
    if (c == 0) {
        c = AskOverflow(askName);
        if (c <= 0) return -1;
    }
    for (;;) {
        as = ComboArea(c);
        if (!CalcAsdSection(m, depth, as, sec)) {
            ShowUncomputableMessage(loc, dir);
            return -1;
        }
        if (sec.sigmaS < sigmaSa && sec.sigmaC < sigmaCa) break;
        const int next = rebar::SelectBarComb(as + 1.0, cls);
        if (next > 0) {
            c = next;
            continue;
        }
        // Nothing larger: the largest bars, kept whatever their stresses.
        c = AskOverflow(askName);
        if (c <= 0) return -1;
        as = ComboArea(c);
        if (!CalcAsdSection(m, depth, as, sec)) {
            ShowUncomputableMessage(loc, dir);
            return -1;
        }
        break;
    }
    d.Res.BarAs[p][s][loc][t] = R(as * 0.01, 0.01);
    d.Res.BarDia1[p][s][loc][t] = Combo(c).Dia1;
    d.Res.BarDia2[p][s][loc][t] = Combo(c).Dia2;
    return 0;
}

}  // namespace

CheckPointRange GetCheckPointRange(int location) {
    const core::DesignData& d = core::D();
    const int wallPoints = d.Opt.MomDivCnt + 1;
    if (location == 0) {
        switch (d.Inp.Footing[0].Kind) {
            case 1: return {2, 1, 2};
            case 2: return {2, 1, 1};
            case 3: return {2, 2, 2};
            default: return {2, 0, 0};
        }
    }
    if (location >= 1 && location <= 32) return {wallPoints, 1, 5};
    if (location >= 43 && location <= 46) return {wallPoints, 1, 3};
    if (location >= 51 && location <= 82) return {5, 1, 3};
    return {};
}

std::int16_t DesignRebarLocKyo(std::int16_t mode, std::int16_t location, std::int16_t direction) {
    core::DesignData& d = core::D();
    core::ResultData& r = d.Res;
    const int loc = location, dir = direction;
    const int t = DirTable(loc, dir);
    const CheckPointRange range = GetCheckPointRange(loc);
    if (range.pointLast < 1 || (mode != 1 && mode != 2)) return 0;
    if (!CellsUsable(mode, loc, dir, t, range)) return -1;

    const double sigmaSa = d.Inp.DesignCond.AllowStress[1];
    double ap = 0.0;
    if (IsPartition(loc) && PreparePullOut(loc, dir, ap) != 0) return -1;

    for (int p = 1; p <= range.pointLast; ++p) {
        for (int s = range.sectionFirst; s <= range.sectionLast; ++s) {
            const double m = d.Work.MomSummary[p][s][loc][1][t] * 1000000.0;
            const double depth = r.EffDepth[p][s][loc][t] * 10.0;
            double ar = R(m / (depth * 7.0 / 8.0 * sigmaSa), 1.0);
            if (IsPartition(loc) && PullOutCounts(loc, p) && ap > ar) ar = ap;

            AsdSection sec;
            double as = r.BarAs[p][s][loc][t] * 100.0;  // mode 2: the stored area as it stands
            if (mode == 1) {
                // Mode 1 installs full combinations: no cell keeps a
                // double-pitch bit that its area does not reflect.
                r.BarStateFlg[p][s][loc][t] = static_cast<std::int16_t>(r.BarStateFlg[p][s][loc][t] & ~2);
                if (SearchBars(p, s, loc, dir, t, ar, m, depth, as, sec) != 0) return -1;
            } else if (!CalcAsdSection(m, depth, as, sec)) {
                ShowUncomputableMessage(loc, dir);
                return -1;
            }

            r.ReqAs[p][s][loc][1][t] = R(ar * 0.01, 0.01);
            r.BarPitch[p][s][loc][t] = CellBarPitch(r.BarDia2[p][s][loc][t], r.BarStateFlg[p][s][loc][t]);
            r.LeverArmJ[p][s][loc][t] = sec.j;
            r.AsdChkA[p][s][loc][t] = sec.sigmaS;
            r.AsdChkB[p][s][loc][t] = sec.sigmaC;
            r.ChkResultC[p][s][loc][t] = sec.p;
            AsdFootShear shear;
            if (loc == 0 && CalcCellFootShear(p, s, t, as, shear)) StoreCellFootShear(p, s, t, shear);
        }
    }
    return 0;
}

}  // namespace design_asd
