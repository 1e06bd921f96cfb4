/*
 * Works out and prints the side-wall load pieces that the writers share: the fill pressure inside
 * the caisson, built from the lid weight, the surcharges and the fill, and the ordinate table of
 * an outer pressure diagram cut to the acting range. Every value comes from the shared design data
 * core::D(), and every line goes to the current report section. MakeOrdinateTable rewrites the
 * shared arrays WallLoadLevel and WallLoadOrd and the work values LoadWork(9), (14), (15) and
 * WallLoadPtCnt(1), (50). ActingWidthUsable reads the LoadWork(9) that MakeOrdinateTable left.
 */
#include "loads/wall_load_report.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "platform/platform.h"

namespace loads {

namespace {

// Two elevations closer than this are the same elevation (levels are
// entered to the millimetre).
constexpr double kSameLevel = 1e-9;
// A point whose level is not above this is not counted as a used point of the diagram.
constexpr double kEmptyPoint = -990.0;
// Levels or ordinates closer than this are treated as equal, and an ordinate below it counts as no
// pressure.
constexpr double kSegmentTol = 0.00001;

std::string RowLabel(const std::string& symbol, int n) {
    return " " + symbol + std::to_string(n);
}

}  // namespace

double R3(double x) { return core::RoundValue(x, 0.001); }


double InnerLevel() { return core::D().Inp.Level[14]; }

// Example: a bottom slab 0.8 m thick (Dims[13]) on Level[3] = -10.0 gives Zb = -9.6.
double SlabMidLevel() {
    const auto& in = core::D().Inp;
    return in.Dims[13] * 0.5 + in.Level[3];
}

std::string FactorText(double factor) { return core::Format(factor, "0.0"); }


// ---------------------------------------------------------------------------
// Fill pressure
// ---------------------------------------------------------------------------

FillPressure CalcFillPressure(double W, double T, double Q, double span) {
    const auto& d = core::D();
    const double Li = InnerLevel();
    const double Zb = SlabMidLevel();
    const double t = d.Inp.Dims[19];
    const double gc = d.Inp.DesignCond.UnitWt[2];
    const double gw = d.Inp.DesignCond.UnitWt[5];
    const double gFill = d.Inp.DesignCond.UnitWt[4];
    const double K0 = d.Inp.FillK0;

    FillPressure f;
    f.W = W;
    f.T = T;
    f.Q = Q;
    // The lid is taken wholly in air with the concrete weight when the front level is not above Li
    // by more than kSameLevel, or when LidWeightSw is 2; the submerged fields then keep their zero
    // defaults.
    const bool frontAboveLid = W - Li > kSameLevel;
    if (!frontAboveLid || d.Opt.LidWeightSw == 2) {
        // The whole lid weighs in air.
        f.tair = t;
        f.gair = gc;
        f.lidTemplate = "D2.pfm";
    } else if (Li + t - W > kSameLevel) {
        // The front level cuts the lid.
        f.tsub = W - Li;
        f.gsub = gc - gw;
        f.tair = t - f.tsub;
        f.gair = gc;
        f.lidTemplate = "D3.pfm";
    } else {
        f.tsub = t;
        f.gsub = gc - gw;
        f.lidTemplate = "D1.pfm";
    }
    // L is the span, cut to the height Li - Zb when that is smaller, and L2 is what remains.
    // Example: Li = 5.0, Zb = 0.0 and span 3.0 give L = 3.0, L2 = 2.0; with span 6.0, L = 5.0 and
    // L2 = 0.
    f.L = span;
    if (Li - Zb < span) f.L = R3(Li - Zb);
    f.L2 = R3(Li - f.L - Zb);
    f.B1 = core::RoundLoad((T + Q + f.tsub * f.gsub + f.tair * f.gair) * K0);
    f.B3 = core::RoundLoad(gFill * f.L * K0 + f.B1);
    // A trapezoid from B1 to B3 over L plus a rectangle of B3 over L2. Example: T = 10, Q = 0, 0.5
    // m of lid in air at 24 and K0 = 0.5 give B1 = 11; fill of 18 over L = 3 gives B3 = 38; D =
    // 24.5 × 3 + 38 × 2 = 149.5.
    f.D = core::RoundLoad((f.B1 + f.B3) * 0.5 * f.L + f.B3 * f.L2);
    return f;
}

void PrintFillHeader() {
    auto& r = core::CurrentReport();
    r.Template(0, "D01.pfm");
    r.FieldNum(0, 5, 2, core::D().Inp.FillK0);
}

void PrintStateCaption(int s) {
    auto& r = core::CurrentReport();
    r.Template(0, "DS02.pfm");
    r.Field(0, s == 0 ? "終局限界状態" : "使用限界状態");
}

void PrintFillState(const FillPressure& f, int qtDecimals) {
    const auto& d = core::D();
    const int LD = d.Pres.LoadDecCnt;
    auto& r = core::CurrentReport();
    r.Template(0, f.lidTemplate);
    r.FieldNum(90, 7, qtDecimals, f.Q);
    r.FieldNum(91, 7, qtDecimals, f.T);
    r.FieldNum(0, 5, 2, d.Inp.FillK0);
    r.FieldNum(1, 5, 3, f.tsub);
    r.FieldNum(2, 6, 2, f.gsub);
    r.FieldNum(60, 5, 3, f.tair);
    r.FieldNum(61, 6, 2, f.gair);
    r.FieldNum(3, 8, LD, f.B1);
    r.FieldNum(4, 6, 3, f.L);
    r.FieldNum(5, 6, 2, d.Inp.DesignCond.UnitWt[4]);
    r.FieldNum(6, 8, LD, f.B3);
    r.FieldNum(11, 7, 3, f.L2);
    r.FieldNum(50, 8, LD, f.D);
}

// ---------------------------------------------------------------------------
// Ordinate table
// ---------------------------------------------------------------------------

void PrintRowConstant(const std::string& symbol, int n, double ord, double height, double area) {
    auto& r = core::CurrentReport();
    r.Template(0, "H_Da1.pfm");
    r.Field(0, RowLabel(symbol, n));
    r.Field(1, core::FormatLoad(ord));
    r.FieldNum(2, 8, 3, height);
    r.Field(3, core::FormatLoad(area));
}

void PrintRowOneEnd(const std::string& symbol, int n, double first, int firstDecimals,
                    double height, double area) {
    auto& r = core::CurrentReport();
    r.Template(0, "H_Da2.pfm");
    r.Field(0, RowLabel(symbol, n));
    r.FieldNum(1, 8, firstDecimals, first);
    r.FieldNum(2, 8, 3, height);
    r.Field(3, core::FormatLoad(area));
}

void PrintRowTrapezoid(const std::string& symbol, int n, double upper, double lower,
                       double height, double area) {
    auto& r = core::CurrentReport();
    r.Template(0, "H_Da3.pfm");
    r.Field(0, RowLabel(symbol, n));
    r.Field(1, core::FormatLoad(upper));
    r.Field(2, core::FormatLoad(lower));
    r.FieldNum(3, 8, 3, height);
    r.Field(4, core::FormatLoad(area));
}

OrdinateTable MakeOrdinateTable(OrdinateKind kind, bool print) {
    auto& d = core::D();
    auto& w = d.Work;
    auto& lev = w.WallLoadLevel;
    auto& ord = w.WallLoadOrd;

    // Descending order of level; points of equal level keep their order.
    for (int k = 9; k >= 1; --k) {
        for (int j = 1; j <= k; ++j) {
            if (lev[j + 1] > lev[j]) {
                std::swap(lev[j], lev[j + 1]);
                std::swap(ord[j], ord[j + 1]);
            }
        }
    }
    // After the sort, points at kEmptyPoint or below lie after the used ones. A count of at least
    // 1 keeps the segment loop below from running when no point is used.
    int used = 0;
    for (int i = 1; i <= 10; ++i) {
        if (lev[i] > kEmptyPoint) ++used;
    }
    w.WallLoadPtCnt[1] = static_cast<std::int16_t>(used == 0 ? 1 : used);

    const double Zb = SlabMidLevel();
    // The acting range runs from Ztop down to Zb. Ztop is the internal water level when
    // WallWidthSw is 1 and Level[2] otherwise. Its height, LoadWork(9), is what ActingWidthUsable
    // checks.
    const double Ztop = d.Opt.WallWidthSw == 1 ? InnerLevel() : d.Inp.Level[2];
    w.LoadWork[9] = R3(Ztop - Zb);

    OrdinateTable t;
    w.WallLoadPtCnt[50] = 0;
    const int LD = d.Pres.LoadDecCnt;
    const std::string symbol = kind == OrdinateKind::Wave ? "H" : "Da";
    for (int i = 1; i <= w.WallLoadPtCnt[1] - 1; ++i) {
        // Segments wholly above Ztop, wholly below Zb or of no height add nothing and get no row
        // number.
        if (lev[i] >= Ztop && lev[i + 1] >= Ztop) continue;
        if (lev[i] <= Zb && lev[i + 1] <= Zb) continue;
        if (std::fabs(lev[i] - lev[i + 1]) < kSegmentTol) continue;
        // A segment crossing Ztop gets its upper end moved onto Ztop by linear interpolation.
        // Example: 0 at level 5 and 20 at level 1 with Ztop 3 gives 20 + (0 - 20) × 2 / 4 = 10.
        if (lev[i] > Ztop && lev[i + 1] < Ztop) {
            ord[i] = core::RoundLoad(ord[i + 1] +
                        (ord[i] - ord[i + 1]) * (Ztop - lev[i + 1]) / (lev[i] - lev[i + 1]));
            lev[i] = Ztop;
        }
        if (kind == OrdinateKind::Wave && std::fabs(lev[i] - Ztop) < kSegmentTol) {
            t.TopOrd = ord[i];
        }
        // The same is done for a segment crossing Zb, on its lower end.
        if (lev[i] > Zb && lev[i + 1] < Zb) {
            ord[i + 1] = core::RoundLoad(ord[i + 1] +
                            (ord[i] - ord[i + 1]) * (Zb - lev[i + 1]) / (lev[i] - lev[i + 1]));
            lev[i + 1] = Zb;
        }
        if (kind == OrdinateKind::Earth && std::fabs(lev[i + 1] - Zb) < kSegmentTol) {
            t.BottomOrd = ord[i + 1];
        }
        // The area is the trapezoid (upper + lower) / 2 × height, with each step rounded;
        // ordinates 10 and 20 over 2 m give 30.
        w.LoadWork[14] = core::RoundLoad(ord[i + 1] + ord[i]);
        w.LoadWork[15] = R3(lev[i] - lev[i + 1]);
        const double area = core::RoundLoad(w.LoadWork[14] * 0.5 * w.LoadWork[15]);
        t.Total = core::RoundLoad(area + t.Total);
        const int n = ++w.WallLoadPtCnt[50];
        if (!print) continue;
        // Row form: equal ends print one constant value, and both ends at least kSegmentTol print
        // both values. Otherwise the row shows the sum of the ends, which is the nonzero end when
        // the other is zero, with load decimals for waves and three decimals for earth.
        if (std::fabs(ord[i] - ord[i + 1]) < kSegmentTol) {
            PrintRowConstant(symbol, n, ord[i], w.LoadWork[15], area);
        } else if (ord[i] >= kSegmentTol && ord[i + 1] >= kSegmentTol) {
            PrintRowTrapezoid(symbol, n, ord[i], ord[i + 1], w.LoadWork[15], area);
        } else {
            PrintRowOneEnd(symbol, n, w.LoadWork[14], kind == OrdinateKind::Wave ? LD : 3,
                           w.LoadWork[15], area);
        }
    }
    return t;
}

// ---------------------------------------------------------------------------
// Small shared pieces of the design-load blocks
// ---------------------------------------------------------------------------

void PrintWaterFields(const std::string& symbol, double p, double dHp, double h, double total,
                      double dH) {
    const int LD = core::D().Pres.LoadDecCnt;
    auto& r = core::CurrentReport();
    r.Field(70, symbol);
    r.Field(40, core::FormatNumNeg(8, LD, p));
    r.FieldNum(50, 8, LD, p);
    r.Field(13, core::FormatNumNeg(8, 3, dHp));
    r.FieldNum(14, 8, 3, h);
    r.FieldNum(41, 8, LD, total);
    r.FieldNum(8, 6, 2, core::D().Inp.DesignCond.UnitWt[5]);
    r.Field(20, core::FormatNumNeg(8, 3, dH));
}

void PrintWaterCounted(double p, double total) {
    const int LD = core::D().Pres.LoadDecCnt;
    auto& r = core::CurrentReport();
    r.Template(0, "S3.pfm");
    r.FieldNum(10, 8, LD, p);
    r.FieldNum(51, 8, LD, total);
}

void PrintDesignLoadHeading(const std::string& lineTemplate) {
    auto& r = core::CurrentReport();
    r.Template(0, lineTemplate);
    r.Field(1, "       設計荷重");
    r.Field(2, "        合計荷重と荷重面積が等しくなるような等分布荷重及び三角形分布荷重に");
    r.Field(3, "        換算して設計荷重とする");
}

bool ActingWidthUsable() {
    const double width = core::D().Work.LoadWork[9];
    // A width of zero is unusable too. The message shows the width to three decimals and asks for
    // the internal water level, the top level and the bottom-slab thickness to be checked.
    if (width > 0.0) return true;
    plat::MsgBox("側壁荷重の作用幅が " + core::Format(width, "0.000") +
                     " m です。ケーソン内水位、天端高、底版厚を確認してください。",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION, "入力エラー");
    return false;
}

}  // namespace loads
