/*
 * Turns a plate's side ratio and load into coefficients and moments. SplitTrapezoidLoad divides
 * the load into uniform and triangular parts. FindCoefTables picks one table, or the two that
 * bracket the ratio. FillMomentGrid then writes both into the shared grid MomWork(0) from those
 * indexes. Both read FourEdgeSw: the lookup switches kinds 4 and 5 to the quartered tables, and
 * the fill spreads them for values 2 and 4.
 */
#include "moments/plate_table.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/numeric.h"
#include "core/rounding.h"
#include "platform/platform.h"

namespace moments {

namespace {

// A load smaller than this in magnitude counts as zero, and two loads closer than this count as
// equal.
constexpr double kLoadTolerance = 0.001;
// A ratio rounded to 0.01 is compared with the list within this margin, so
// that rounding noise cannot send an exact ratio to the interpolation.
constexpr double kRatioTolerance = 1e-9;
// A table index outside 1 to kLastTable is treated as no table, which leaves the grid cleared.
constexpr int kLastTable = 200;

// Coefficient element of row r (1..3) at point p (1..9); Y coefficients
// follow the X coefficients after 27 elements.
int CoefIndex(int r, int p, bool y) { return (y ? 27 : 0) + 9 * (r - 1) + p; }

int FindTable(int kind, double ratio, int loadKind) {
    return rebar::FindPlateTable(core::D().Tbl.PlateCoef, kind, ratio, loadKind);
}

// Spreads the coefficients c1 .. c5 of the quartered table over 6 or 8
// divisions, in place at points 1 .. 7 or 1 .. 9.
void SpreadQuarters(double (&c)[10], int tableKind) {
    auto r = [](double v) { return core::RoundValue(v, 0.0001, core::RoundProject); };
    // The five quartered values are copied first because the spread overwrites c[2] to c[5] before
    // later points read them.
    const double c1 = c[1], c2 = c[2], c3 = c[3], c4 = c[4], c5 = c[5];
    if (tableKind == 4) {
        c[1] = c1;
        // With six divisions, point 2 lies at 1/6 of the span, two thirds of the way from quarter
        // point 1 to quarter point 2; with c1 = 0 and c2 = 0.03 it gets 0.02.
        c[2] = r(c1 + (c2 - c1) * 2 / 3);
        c[3] = r(c2 + (c3 - c2) * 1 / 3);
        c[4] = c3;
        c[5] = r(c3 + (c4 - c3) * 2 / 3);
        c[6] = r(c4 + (c5 - c4) * 1 / 3);
        c[7] = c5;
    } else if (tableKind == 5) {
        c[1] = c1;
        // With eight divisions, every odd point is a quarter point and every even point is the
        // midpoint of its two neighbours.
        c[2] = r(c1 + (c2 - c1) * 0.5);
        c[3] = c2;
        c[4] = r(c2 + (c3 - c2) * 0.5);
        c[5] = c3;
        c[6] = r(c3 + (c4 - c3) * 0.5);
        c[7] = c4;
        c[8] = r(c4 + (c5 - c4) * 0.5);
        c[9] = c5;
    }
}

}  // namespace

int SplitTrapezoidLoad(double a, double b, double& tri, double& uni) {
    if (std::fabs(a) < kLoadTolerance && std::fabs(b) < kLoadTolerance) {
        tri = 0;
        uni = 0;
        return -1;
    }
    // This test comes before the zero-a case, so a = b = 5 gives a uniform part of 5 alone. a =
    // 10, b = 30 reaches the end with uni 10 and tri 20, and a = 10, b = 0 gives tri -10.
    if (std::fabs(a - b) < kLoadTolerance) {
        tri = 0;
        uni = a;
        return 1;
    }
    if (std::fabs(a) < kLoadTolerance) {
        tri = b;
        uni = 0;
        return 2;
    }
    tri = b - a;
    uni = a;
    return 3;
}

int FindCoefTables(double lambda, double& ratioLo, double& ratioHi, int tableKind, int loadKind,
                   int& indexLo, int& indexHi) {
    indexLo = 0;
    indexHi = 0;
    const int fourEdgeSw = core::D().Opt.FourEdgeSw;
    int kind = tableKind;
    int n = kPlateRatioCount;
    if (tableKind == 3) {
        n = kQuarteredRatioCount;
    } else if ((tableKind == 4 || tableKind == 5) && fourEdgeSw != 3 && fourEdgeSw != 5) {
        // The quartered tables, spread to the plate's divisions afterwards.
        kind = 3;
        n = kQuarteredRatioCount;
    }

    const double* r = kPlateRatios;
    // A ratio at or beyond either end of the list takes that end's table alone, without
    // extrapolation; the quartered list ends earlier.
    if (lambda < r[0] + kRatioTolerance) {
        ratioLo = ratioHi = r[0];
    } else if (lambda > r[n - 1] - kRatioTolerance) {
        ratioLo = ratioHi = r[n - 1];
    } else {
        for (int i = 0; i + 1 < n; ++i) {
            if (std::fabs(lambda - r[i]) < kRatioTolerance) {
                ratioLo = ratioHi = r[i];
                break;
            }
            // A lambda within the tolerance below r[i + 1] fails this test and then matches r[i +
            // 1] exactly on the next pass.
            if (lambda > r[i] && lambda < r[i + 1] - kRatioTolerance) {
                if (core::D().Opt.LambdaSw == 1) {
                    // The nearer table; on equal distances the larger ratio.
                    const bool lower = lambda - r[i] < r[i + 1] - lambda - kRatioTolerance;
                    ratioLo = ratioHi = lower ? r[i] : r[i + 1];
                } else {
                    ratioLo = r[i];
                    ratioHi = r[i + 1];
                }
                break;
            }
        }
    }

    indexLo = FindTable(kind, ratioLo, loadKind);
    indexHi = FindTable(kind, ratioHi, loadKind);
    if (indexLo == 0 || indexHi == 0) {
        indexLo = 0;
        indexHi = 0;
        plat::MsgBox(std::string("Khyo.newに係数表がありません") + "\r" + rebar::PlateTableName(kind, lambda, loadKind),
                     plat::MB_OK | plat::MB_ICONSTOP, "エラー");
        return -1;
    }
    return 0;
}

void FillMomentGrid(int plateType, double lambda, double ratioLo, double ratioHi, int indexLo, int indexHi,
                    double pl2, int tableKind) {
    core::MomentGridRec& grid = core::D().Work.MomWork[0];
    // The grid is cleared first, so an invalid index leaves MomWork(0) all zero rather than
    // holding the previous plate's values.
    grid = core::MomentGridRec{};
    const auto& tables = core::D().Tbl.PlateCoef;
    if (indexLo < 1 || indexLo > kLastTable || indexHi < 1 || indexHi > kLastTable) return;
    const core::PlateCoefRec& lo = tables[indexLo];
    const core::PlateCoefRec& hi = tables[indexHi];
    const double unit = core::D().Pres.MomRoundUnit;
    auto moment = [&](double coef) { return core::RoundValue(coef * pl2, unit, core::RoundProject); };

    const bool spread = std::abs(plateType) == 4 &&
                        (core::D().Opt.FourEdgeSw == 2 || core::D().Opt.FourEdgeSw == 4);
    for (int row = 1; row <= 3; ++row) {
        for (bool y : {false, true}) {
            double c[10] = {};
            for (int p = 1; p <= 9; ++p) {
                const int e = CoefIndex(row, p, y);
                if (ratioLo != ratioHi) {
                    double v = lo.Coef[e];
                    core::HireiHaibun(lo.Coef[e], hi.Coef[e], v, ratioLo, ratioHi, lambda);
                    c[p] = core::RoundValue(v, 0.0001, core::RoundProject);
                } else {
                    c[p] = lo.Coef[e];
                }
            }
            if (spread) SpreadQuarters(c, tableKind);
            for (int p = 1; p <= 9; ++p) {
                core::MomentCellRec& cell = grid.Cell[p][row];
                if (y) {
                    cell.CoefY = c[p];
                    cell.MY = moment(c[p]);
                } else {
                    cell.CoefX = c[p];
                    cell.MX = moment(c[p]);
                }
            }
        }
    }
}

}  // namespace moments
