#include "rebar/auto_rules.h"

#include <cstdint>
#include <vector>

#include "core/bar_series.h"
#include "core/design_data.h"
#include "core/rounding.h"
#include "platform/platform.h"
#include "rebar/bar_select.h"
#include "rebar/cell_checks.h"
#include "rebar/layout.h"

namespace rebar {

namespace {

// The sizes and area of one cell, as the rules read and restore them.
struct CellBars {
    std::int16_t dia1 = 0;
    std::int16_t dia2 = 0;
    double as = 0;
};

CellBars GetCell(int k, int l, int loc, int t) {
    const core::ResultData& r = core::D().Res;
    return {r.BarDia1[k][l][loc][t], r.BarDia2[k][l][loc][t], r.BarAs[k][l][loc][t]};
}

void PutCell(int k, int l, int loc, int t, const CellBars& c) {
    core::ResultData& r = core::D().Res;
    r.BarDia1[k][l][loc][t] = c.dia1;
    r.BarDia2[k][l][loc][t] = c.dia2;
    r.BarAs[k][l][loc][t] = c.as;
}

std::int16_t& Dia1(int k, int l, int loc, int t) { return core::D().Res.BarDia1[k][l][loc][t]; }
std::int16_t& Dia2(int k, int l, int loc, int t) { return core::D().Res.BarDia2[k][l][loc][t]; }

// The size at the lower bar-size limit; the smallest size when the limit
// lies outside the list (a damaged project).
int LowerLimitDia() {
    const core::DesignData& d = core::D();
    const int dia = core::BarDiaAt(d.Inp.BarSizeMin);
    return dia >= 0 ? dia : d.Tbl.BarDia[0];
}

// Check points of a wall location: 1 .. MomDivCnt + 1, within the arrays.
int LastWallPoint() {
    const int last = core::D().Opt.MomDivCnt + 1;
    return last > 9 ? 9 : last;
}

void ShowRuleFailure(int loc) {
    plat::MsgBox(kRuleFailMessage + std::to_string(loc), plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

// Sets the first size of a cell and lets it pass by its second size only.
// A cell that cannot pass goes back to what it had before this step, so
// that its sizes and its area still belong together.
void RaiseFirstSizeTo(int k, int l, int loc, int t, int dia1) {
    const CellBars before = GetCell(k, l, loc, t);
    Dia1(k, l, loc, t) = static_cast<std::int16_t>(dia1);
    if (ArrangeRuleCell(k, l, loc, 1, t) == -1) PutCell(k, l, loc, t, before);
}

// Sets a cell to the pair (f, s) with its area, then arranges it in mode 2.
int ArrangeFrom(int k, int l, int loc, int t, int f, int s) {
    PutCell(k, l, loc, t,
            {static_cast<std::int16_t>(f), static_cast<std::int16_t>(s), RuleBarAs(f, s)});
    return ArrangeRuleCell(k, l, loc, 2, t);
}

// One group of cells that must share a first size (the shared rows of a
// point, or the shared points of a row), given as (k, l) pairs. Starts from
// (f, s); a cell that needs a larger first size restarts the group with it.
// Returns false after the failure message; f is the shared size reached.
struct CellRef {
    int k;
    int l;
};

bool ArrangeShared(const std::vector<CellRef>& cells, int loc, int t, int& f, int s) {
    std::size_t i = 0;
    while (i < cells.size()) {
        const CellRef c = cells[i];
        const int r = ArrangeFrom(c.k, c.l, loc, t, f, s);
        if (r == 1) {
            ++i;
        } else if (r == 2) {
            f = Dia1(c.k, c.l, loc, t);
            s = 0;
            i = 0;
        } else {
            ShowRuleFailure(loc);
            return false;
        }
    }
    return true;
}

// Rules H and SO: per check point, shared rows and edge rows.
void RuleSharedRows(int loc, int t, int lastPoint, const std::vector<int>& sharedRows,
                    const std::vector<int>& edgeRows) {
    for (int k = 1; k <= lastPoint; ++k) {
        int f = Dia1(k, 1, loc, t);
        for (int l : edgeRows) {
            if (Dia1(k, l, loc, t) > f) f = Dia1(k, l, loc, t);
        }
        std::vector<CellRef> cells;
        for (int l : sharedRows) cells.push_back({k, l});
        if (!ArrangeShared(cells, loc, t, f, 0)) continue;
        for (int l : edgeRows) {
            if (Dia1(k, l, loc, t) < f) RaiseFirstSizeTo(k, l, loc, t, f);
        }
    }
}

// Rule SX: per section row, points 1, 2, 4, 5 shared, point 3 at least as
// large.
void RuleSharedPoints(int loc, int t) {
    for (int l = 1; l <= 3; ++l) {
        int f = Dia1(3, l, loc, t);
        const int s = Dia2(3, l, loc, t);
        if (!ArrangeShared({{1, l}, {2, l}, {4, l}, {5, l}}, loc, t, f, s)) continue;
        if (Dia1(3, l, loc, t) < f) RaiseFirstSizeTo(3, l, loc, t, f);
    }
}

// First pass of rules V and PV: each cell from (f, 0) in mode 2; f follows
// every raise.
int FirstPassFromLowerLimit(const std::vector<CellRef>& cells, int loc, int t) {
    int f = LowerLimitDia();
    for (const CellRef& c : cells) {
        Dia1(c.k, c.l, loc, t) = static_cast<std::int16_t>(f);
        Dia2(c.k, c.l, loc, t) = 0;
        const int r = ArrangeRuleCell(c.k, c.l, loc, 2, t);
        if (r == 2) {
            f = Dia1(c.k, c.l, loc, t);
        } else if (r < 0) {
            ShowRuleFailure(loc);
        }
    }
    return f;
}

// Rule V: one first size for the whole location.
void RuleVertical(int loc, int t) {
    std::vector<CellRef> cells;
    for (int k = 1; k <= LastWallPoint(); ++k) {
        for (int l = 1; l <= 3; ++l) cells.push_back({k, l});
    }
    const int f = FirstPassFromLowerLimit(cells, loc, t);
    for (const CellRef& c : cells) RaiseFirstSizeTo(c.k, c.l, loc, t, f);
}

// Rule PH: the arrangement of largest area (the first one among equals)
// copied into every cell; no check.
void RulePartitionHorizontal(int loc, int t) {
    CellBars best;
    for (int k = 1; k <= LastWallPoint(); ++k) {
        for (int l = 1; l <= 3; ++l) {
            const CellBars c = GetCell(k, l, loc, t);
            if (c.as > best.as) best = c;
        }
    }
    for (int k = 1; k <= LastWallPoint(); ++k) {
        for (int l = 1; l <= 3; ++l) PutCell(k, l, loc, t, best);
    }
}

// Rule PV: the first size found at point 1; elsewhere the lower limit unless
// the pull-out acts on the whole wall (PullRangeSw 2).
void RulePartitionVertical(int loc, int t) {
    const int f = FirstPassFromLowerLimit({{1, 1}, {1, 2}, {1, 3}}, loc, t);
    const bool wholeWall = core::D().Opt.PullRangeSw == 2;
    for (int l = 1; l <= 3; ++l) {
        for (int k = 1; k <= LastWallPoint(); ++k) {
            RaiseFirstSizeTo(k, l, loc, t, (k == 1 || wholeWall) ? f : LowerLimitDia());
        }
    }
}

// The locations the rules leave alone.
bool SkipLocation(int loc, int table) {
    const core::DesignData& d = core::D();
    if (GetRuleClass(loc) == RuleClass::None) return true;
    if (d.Opt.HeadCaissonFlg == 0 && table == 1) return true;
    if ((loc == 43 || loc == 44) && d.Inp.RoomCnt[1] <= 1) return true;
    if ((loc == 45 || loc == 46) && d.Inp.RoomCnt[2] <= 1) return true;
    const bool trunkParts = (loc >= 13 && loc <= 16) || (loc >= 21 && loc <= 32);
    const bool landPart = loc >= 5 && loc <= 8;
    if (landPart || trunkParts) {
        const int pattern = GetLayoutPattern(0);
        if (landPart && pattern == 0) return true;
        if (trunkParts && pattern <= 1) return true;
    }
    return false;
}

}  // namespace

RuleClass GetRuleClass(int loc) {
    if (loc >= 1 && loc <= 32) return (loc - 1) % 4 < 2 ? RuleClass::H : RuleClass::V;
    if (loc == 43 || loc == 45) return RuleClass::PH;
    if (loc == 44 || loc == 46) return RuleClass::PV;
    if (loc >= 51 && loc <= 82) return (loc - 51) % 4 < 2 ? RuleClass::SO : RuleClass::SX;
    return RuleClass::None;
}

double RuleBarAs(int dia1, int dia2) {
    const double area = GetBarArea(dia1, dia2, core::D().Opt.RebarPitchSw);
    return core::RoundValue(area, 1.0, core::RoundProject) * 0.01;
}

int NextBarSize(int d1, int d2, const std::string& step) {
    const core::DesignData& d = core::D();
    const bool first = step == "F" || step == "f";
    int x = first ? d1 : d2;
    const int other = first ? d2 : d1;
    const int count = d.Tbl.BarDiaCnt;
    if (count <= 0) return first ? -2 : -1;
    const int largest = d.Tbl.BarDia[count - 1];
    const int lower = LowerLimitDia();
    for (;;) {
        if (x >= largest) return first ? -2 : -1;
        if (x < lower) {
            x = lower;
        } else {
            for (int i = 0; i < count; ++i) {
                if (d.Tbl.BarDia[i] > x) {
                    x = d.Tbl.BarDia[i];
                    break;
                }
            }
        }
        if (first && other < 0.1) return x;
        const int gap = GetDiaIndex(x, d.Opt.RebarStdSw) - GetDiaIndex(other, d.Opt.RebarStdSw);
        if (gap >= -2 && gap <= 2) return x;
    }
}

int CheckRuleCell(int k, int l, int loc, int table) {
    const core::DesignData& d = core::D();
    const CellChecks& checks = GetCellChecks();
    const int dia1 = d.Res.BarDia1[k][l][loc][table];
    const int dia2 = d.Res.BarDia2[k][l][loc][table];
    if (d.Opt.DesignMethodSw != 0) {
        // Both checks run, so that both leave their results for the cell.
        const int ult = RunCellCheck(checks.getMud1, k, l, loc, dia1, dia2, table);
        const int svc = RunCellCheck(checks.getW1, k, l, loc, dia1, dia2, table);
        return (ult == 1 && svc == 1) ? 1 : -1;
    }
    return RunCellCheck(checks.getSigma1, k, l, loc, dia1, dia2, table);
}

int ArrangeRuleCell(int k, int l, int loc, int mode, int table) {
    const CellBars entry = GetCell(k, l, loc, table);
    bool raised = false;
    while (CheckRuleCell(k, l, loc, table) != 1) {
        const int s = NextBarSize(Dia1(k, l, loc, table), Dia2(k, l, loc, table), "R");
        if (s != -1) {
            Dia2(k, l, loc, table) = static_cast<std::int16_t>(s);
            continue;
        }
        if (mode == 1) {
            PutCell(k, l, loc, table, entry);
            return -1;
        }
        const int f = NextBarSize(Dia1(k, l, loc, table), 0, "F");
        if (f == -1 || f == -2) return -2;
        Dia1(k, l, loc, table) = static_cast<std::int16_t>(f);
        Dia2(k, l, loc, table) = 0;
        raised = true;
    }
    core::D().Res.BarAs[k][l][loc][table] =
        RuleBarAs(Dia1(k, l, loc, table), Dia2(k, l, loc, table));
    return raised ? 2 : 1;
}

void SetAutoBarRule(int loc, int table) {
    if (loc < 0 || loc > 82 || table < 0 || table > 1) return;
    if (SkipLocation(loc, table)) return;
    switch (GetRuleClass(loc)) {
        case RuleClass::H: RuleSharedRows(loc, table, LastWallPoint(), {2, 3, 5}, {1, 4}); break;
        case RuleClass::SO: RuleSharedRows(loc, table, 5, {2, 3}, {1}); break;
        case RuleClass::SX: RuleSharedPoints(loc, table); break;
        case RuleClass::V: RuleVertical(loc, table); break;
        case RuleClass::PH: RulePartitionHorizontal(loc, table); break;
        case RuleClass::PV: RulePartitionVertical(loc, table); break;
        case RuleClass::None: break;
    }
}

}  // namespace rebar
