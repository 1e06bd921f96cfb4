#include "rebar/check_status.h"

#include <cmath>

#include "core/design_data.h"
#include "rebar/bar_dia.h"
#include "rebar/cell_checks.h"
#include "rebar/layout.h"

namespace rebar {

namespace {

// The footing's serviceability shear ratio is held against this limit.
constexpr double kFootSvcShearLimit = 0.7;
// A footing needs shear reinforcement above this area (cm2).
constexpr double kFootShearNeeded = 0.0001;

bool IsPartition(int loc) { return loc >= 43 && loc <= 46; }

// Horizontal bars of the walls perpendicular / parallel to the face line.
bool IsPerpHorizontal(int loc) {
    for (int l : {1, 2, 5, 6, 25, 26, 29, 30}) {
        if (loc == l) return true;
    }
    return false;
}

bool IsParaHorizontal(int loc) {
    for (int l : {9, 10, 13, 14, 17, 18, 21, 22}) {
        if (loc == l) return true;
    }
    return false;
}

// Rows of a horizontal-bar location: 3, 4 or 5 for 1, 2, 3 or more rooms.
int HorizontalRowCount(int rooms) {
    if (rooms >= 3) return 5;
    return rooms == 2 ? 4 : 3;
}

// The cells a location shows: its display rows (mapped to section rows)
// and its last check point.
struct StatusCells {
    std::vector<int> sections;
    int lastPoint = 0;
};

StatusCells GetStatusCells(int loc) {
    const core::DesignData& d = core::D();
    StatusCells c;
    int wallPoint = d.Opt.MomDivCnt + 1;
    if (wallPoint > 9) wallPoint = 9;
    int rowCount = 0;
    if (loc == 0) {
        c.lastPoint = 2;
        switch (d.Inp.Footing[0].Kind) {
            case 1: c.sections = {1, 2}; break;
            case 2: c.sections = {1}; break;
            case 3: c.sections = {2}; break;
            default: c.sections = {0}; break;
        }
        return c;
    }
    if (IsPerpHorizontal(loc)) {
        rowCount = HorizontalRowCount(d.Inp.RoomCnt[2]);
        c.lastPoint = wallPoint;
    } else if (IsParaHorizontal(loc)) {
        rowCount = HorizontalRowCount(d.Inp.RoomCnt[1]);
        c.lastPoint = wallPoint;
    } else if ((loc >= 1 && loc <= 32) || IsPartition(loc)) {
        rowCount = 3;
        c.lastPoint = wallPoint;
    } else if (loc >= 51 && loc <= 82) {
        rowCount = 3;
        c.lastPoint = 5;
    }
    for (int row = 1; row <= rowCount; ++row) c.sections.push_back(StatusRowMap(row, rowCount, loc));
    return c;
}

// Whether the pull-out of a partition wall counts at a point: always for
// the horizontal bars, for the vertical bars at point 1 only when it acts
// on the part bonded to the bottom slab.
bool PullOutCounts(int loc, int point) {
    if (loc == 43 || loc == 45) return true;
    return point == 1 || core::D().Opt.PullRangeSw != 1;
}

// Raises the location's result by a cell's status.
void Raise(int& result, int cell) {
    if (cell == kStatusFail) {
        result = kStatusFail;
    } else if (cell == kStatusNear && result != kStatusFail) {
        result = kStatusNear;
    }
}

// A cell without bars cannot pass, whatever its stored results say (a
// check that was never run reads 0).
bool HasBars(int p, int s, int loc, int t) {
    const core::ResultData& r = core::D().Res;
    return r.BarDia1[p][s][loc][t] > 0 && r.BarAs[p][s][loc][t] > 0.0;
}

// The cell checks of the design method, run again on the cell's own bars.
void RecheckCell(int p, int s, int loc, int t) {
    const CellChecks& checks = GetCellChecks();
    const core::ResultData& r = core::D().Res;
    const int dia1 = r.BarDia1[p][s][loc][t];
    const int dia2 = r.BarDia2[p][s][loc][t];
    if (core::D().Opt.DesignMethodSw != 0) {
        RunCellCheck(checks.getMud1, p, s, loc, dia1, dia2, t);
        RunCellCheck(checks.getW1, p, s, loc, dia1, dia2, t);
    } else {
        RunCellCheck(checks.getSigma1, p, s, loc, dia1, dia2, t);
    }
}

// The pull-out of a partition wall is worked out for a cell's own area; a
// cell without steel has no pull-out to work out (it would divide by 0).
bool PullOutChecked(int loc, int p, int s, int t) {
    return IsPartition(loc) && core::D().Res.BarAs[p][s][loc][t] > 0.0;
}

int LimitStateCell(int p, int s, int loc, int t, bool seismic) {
    const core::DesignData& d = core::D();
    const CellChecks& checks = GetCellChecks();
    const core::ResultData& r = d.Res;
    const bool pullOut = PullOutChecked(loc, p, s, t);
    if (pullOut && checks.pullOutLsd) checks.pullOutLsd(loc, r.BarAs[p][s][loc][t]);
    const double thr = d.Inp.Threshold;
    int st = GetCheckStatus(kStatusPass, 1.0, r.MudRatio[p][s][loc][1][t], thr);
    if (seismic) st = GetCheckStatus(st, 1.0, r.MudRatio[p][s][loc][3][t], thr);
    st = GetCheckStatus(st, r.CrackWlim[loc][t], r.CrackW[p][s][loc][t], thr);
    // A check that is off keeps whatever an earlier calculation left.
    if (d.Opt.ChlorideSw == 2) st = GetCheckStatus(st, 1.0, r.ChlorideRes[p][s][loc][t].Ratio, thr);
    if (d.Opt.H19Flg == 1) st = GetCheckStatus(st, 0.4 * d.Inp.Fck, r.SigmaCd[p][s][loc][t], thr);
    if (pullOut && PullOutCounts(loc, p))
        st = GetCheckStatus(st, 1.0, d.Work.MemberForce[loc - 42].Ratio, thr);
    return st;
}

int AllowableStressCell(int st, int p, int s, int loc, int t) {
    const core::DesignData& d = core::D();
    const CellChecks& checks = GetCellChecks();
    const core::ResultData& r = d.Res;
    const auto& allow = d.Inp.DesignCond.AllowStress;
    const double thr = d.Inp.Threshold;
    st = GetCheckStatus(st, allow[1], r.AsdChkA[p][s][loc][t], thr);
    st = GetCheckStatus(st, allow[2], r.AsdChkB[p][s][loc][t], thr);
    if (PullOutChecked(loc, p, s, t) && PullOutCounts(loc, p)) {
        if (checks.pullOutAsd) checks.pullOutAsd(loc, r.BarAs[p][s][loc][t]);
        st = GetCheckStatus(st, allow[1], r.AsdChkC[loc - 42], thr);
    }
    return st;
}

// Keeps a partition wall's pull-out record while a status is only read.
class PullOutRecordKeeper {
public:
    PullOutRecordKeeper(int loc, bool keep) : loc_(loc), keep_(keep && IsPartition(loc)) {
        if (keep_) {
            force_ = core::D().Work.MemberForce[loc - 42];
            stress_ = core::D().Res.AsdChkC[loc - 42];
        }
    }
    ~PullOutRecordKeeper() {
        if (keep_) {
            core::D().Work.MemberForce[loc_ - 42] = force_;
            core::D().Res.AsdChkC[loc_ - 42] = stress_;
        }
    }
    PullOutRecordKeeper(const PullOutRecordKeeper&) = delete;
    PullOutRecordKeeper& operator=(const PullOutRecordKeeper&) = delete;

private:
    int loc_;
    bool keep_;
    core::PullOutRec force_;
    double stress_ = 0;
};

}  // namespace

StatusColour GetStatusColour(int status) {
    if (status == kStatusFail) return StatusColour::Red;
    if (status == kStatusNear) return StatusColour::Green;
    return StatusColour::ButtonFace;
}

int GetCheckStatus(int status, double limit, double value, double ratio) {
    if (status == kStatusFail) return kStatusFail;
    if (!(limit > 0.0) || std::isnan(value)) return kStatusFail;
    if (value > limit) return kStatusFail;
    if (value > limit * ratio) return kStatusNear;
    return status;
}

int FootingCellStatusLsd(int p, int s, bool seismic) {
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    const double thr = d.Inp.Threshold;
    const auto& shear = d.Work.ReqRebar[p][s];
    int st = GetCheckStatus(kStatusPass, 1.0, r.MudRatio[p][s][0][1][0], thr);
    if (seismic) st = GetCheckStatus(st, 1.0, r.MudRatio[p][s][0][3][0], thr);
    st = GetCheckStatus(st, GetFootCrackWlim(p), r.CrackW[p][s][0][0], thr);
    if (d.Opt.ChlorideSw == 2) st = GetCheckStatus(st, 1.0, r.ChlorideRes[p][s][0][0].Ratio, thr);
    st = GetCheckStatus(st, 1.0, shear[1].RatioVyd, thr);
    st = GetCheckStatus(st, kFootSvcShearLimit, shear[2].RatioVyd, thr);
    if (seismic) st = GetCheckStatus(st, 1.0, shear[3].RatioVyd, thr);
    if (d.Opt.H19Flg == 1) st = GetCheckStatus(st, 0.4 * d.Inp.Fck, r.SigmaCd[p][s][0][0], thr);
    return st;
}

int FootingCellStatusAsd(int p, int s) {
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    const auto& allow = d.Inp.DesignCond.AllowStress;
    const double thr = d.Inp.Threshold;
    int st = GetCheckStatus(kStatusPass, allow[1], r.AsdChkA[p][s][0][0], thr);
    st = GetCheckStatus(st, allow[2], r.AsdChkB[p][s][0][0], thr);
    const double needed = d.Work.ReqRebar[p][s][1].Aw;
    if (needed > kFootShearNeeded) st = GetCheckStatus(st, r.FootShearRebar[s].AwAsd, needed, thr);
    return st;
}

int GetCellStatus(int status, int p, int s, int loc, int t, bool seismic) {
    if (core::D().Opt.DesignMethodSw != 0) return LimitStateCell(p, s, loc, t, seismic);
    return AllowableStressCell(status, p, s, loc, t);
}

int StatusRowMap(int row, int rowCount, int loc) {
    if (!IsPerpHorizontal(loc) && !IsParaHorizontal(loc)) return row;
    if (rowCount == 3) {
        if (row == 1) return 4;
        if (row == 3) return 5;
    } else if (rowCount == 4) {
        if (row == 1) return 4;
        if (row == 4) return 5;
    }
    return row;
}

int GetPosStatus(int loc, int table, int recalc) {
    if (loc < 0 || loc > 82) return kStatusPass;
    const core::DesignData& d = core::D();
    const int t = (loc >= 51 && table == 1) ? 1 : 0;
    const bool limitState = d.Opt.DesignMethodSw != 0;
    const StatusCells cells = GetStatusCells(loc);
    PullOutRecordKeeper keeper(loc, recalc != 1);
    int result = kStatusPass;
    int carried = kStatusPass;  // the allowable-stress chain runs on from cell to cell
    for (int s : cells.sections) {
        for (int p = 1; p <= cells.lastPoint; ++p) {
            int cell;
            if (loc == 0) {
                cell = limitState ? FootingCellStatusLsd(p, s, d.Opt.FacilitySw == 1)
                                  : FootingCellStatusAsd(p, s);
            } else {
                if (recalc == 1) RecheckCell(p, s, loc, t);
                cell = carried = GetCellStatus(limitState ? kStatusPass : carried, p, s, loc, t,
                                               d.Opt.FacilitySw == 1);
            }
            if (!HasBars(p, s, loc, t)) cell = carried = kStatusFail;
            Raise(result, cell);
        }
    }
    return result;
}

std::vector<ButtonStatus> GetAllPosStatus() {
    const core::DesignData& d = core::D();
    std::vector<ButtonStatus> list;
    auto add = [&](int first, int last, int table) {
        for (int loc = first; loc <= last; ++loc)
            list.push_back({loc + 40 * table, GetPosStatus(loc, table, 0)});
    };
    auto rooms = [](int n) { return n < 0 ? 0 : (n > 8 ? 8 : n); };
    const int pattern = GetLayoutPattern(0);
    if (d.Inp.Footing[0].Kind != 0) add(0, 0, 0);
    add(1, 4, 0);
    if (pattern > 0) add(5, 8, 0);
    add(9, 12, 0);
    if (pattern > 1) add(13, 16, 0);
    add(17, 20, 0);
    if (pattern > 1) add(21, 32, 0);
    if (d.Inp.RoomCnt[1] > 1) add(43, 44, 0);
    if (d.Inp.RoomCnt[2] > 1) add(45, 46, 0);
    add(51, 50 + 4 * rooms(d.Inp.RoomCnt[2]), 0);
    if (d.Opt.HeadCaissonFlg == 1) add(51, 50 + 4 * rooms(d.Inp.RoomCnt[1]), 1);
    return list;
}

}  // namespace rebar
