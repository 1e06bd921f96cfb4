/*
 * Writes the earth-pressure block of a side wall for surcharge case 1 or 2 and state 1 or 2, and
 * leaves its values in LoadWork. The block sets the internal water against the fill and the active
 * earth pressure plus the residual water, in that order. EarthFactors picks the eight load
 * factors, and WaterPressureBlock prints both water blocks. The inside and outside totals are
 * factored, their difference is the net load, and the acting width LoadWork(9) turns the net into
 * the top and bottom design loads in LoadWork(70)/(71) (ultimate or single state) and (72)/(73)
 * (serviceability).
 */
#include "loads/wall_earth.h"

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "loads/pressure_diagram.h"
#include "loads/wall_load_report.h"

namespace loads {

namespace {

// Load factors f(0..7): γE ult, γW ult, γE svc, γW svc, γDa ult, γSr ult,
// γDa svc, γSr svc. The constants 0.9 and 1.1 are fixed, not input.
void EarthFactors(int surchNo, int stateNo, double f[8]) {
    const auto& d = core::D();
    const auto& fac = d.Fac;
    // Under the allowable-stress method, or in the seismic state, every factor is 1.
    if (d.Opt.DesignMethodSw == 0 || stateNo != 1) {
        for (int i = 0; i < 8; ++i) f[i] = 1.0;
        return;
    }
    if (surchNo == 1) {
        const double g[8] = {fac.GammaFBwWaveWallInEarthUlt, fac.GammaFBwWaveWallInWaterUlt,
                             fac.GammaFBwWaveWallInEarthSvc, fac.GammaFBwWaveWallInWaterSvc,
                             0.9, 0.9, 1.0, 1.0};
        for (int i = 0; i < 8; ++i) f[i] = g[i];
    } else {
        const double g[8] = {fac.GammaFBwWaveWallOutEarthUlt, 0.9,
                             fac.GammaFBwWaveWallOutEarthSvc, 1.0,
                             1.1, 1.1, 1.0, 1.0};
        for (int i = 0; i < 8; ++i) f[i] = g[i];
    }
}

// Water pressure p = γw ΔH and its total over ΔH and the height h below
// the front level, printed as computed; a negative pressure then counts as
// 0, pressure and total alike.
void WaterPressureBlock(const char* title, const char* symbol, double dH, double h, double& p,
                        double& total) {
    // The pressure grows over ΔH and then stays constant over h. With γw 10, ΔH 2 and h 3, p = 20
    // and total = 20 + 60 = 80.
    p = core::RoundLoad(core::D().Inp.DesignCond.UnitWt[5] * dH);
    total = core::RoundLoad(p * 0.5 * dH + p * h);
    auto& r = core::CurrentReport();
    r.Template(0, "S01.pfm");
    r.Field(0, title);
    r.Template(0, "S1.pfm");
    PrintWaterFields(symbol, p, dH, h, total, dH);
    if (p < 0) {
        p = 0;
        total = 0;
        PrintWaterCounted(p, total);
    }
}

}  // namespace

int WriteEarthPressure(int surchNo, int stateNo, double frontLevel) {
    auto& d = core::D();
    const auto& in = d.Inp;
    auto& w = d.Work;
    auto& lw = w.LoadWork;
    auto& r = core::CurrentReport();
    const int LD = d.Pres.LoadDecCnt;
    const bool asd = d.Opt.DesignMethodSw == 0;
    const double Li = InnerLevel();
    const double Zb = SlabMidLevel();

    // An out-of-range case returns 0 before anything is written.
    if (surchNo < 1 || surchNo > 2 || stateNo < 1 || stateNo > 2) return 0;
    GetEarthLoad(surchNo, stateNo);  // the caller has seen it carry load
    double f[8];
    EarthFactors(surchNo, stateNo, f);
    double Q = 0;
    // Surcharge case 2 carries no fill surcharge Q.
    if (surchNo == 1) Q = stateNo == 1 ? in.SurchWall[1] : in.SurchWallQuake[1];
    const double T = in.DesignCond.RoomSurch[1];

    // Fill pressure.
    const FillPressure fill = CalcFillPressure(frontLevel, T, Q, in.Dims[2]);
    lw[1] = fill.B1;
    lw[2] = fill.B3;
    lw[11] = fill.L2;
    lw[12] = fill.D;
    PrintFillHeader();
    PrintFillState(fill, 3);

    // Internal water pressure.
    lw[10] = R3(Li - frontLevel);
    lw[3] = lw[10];
    lw[7] = R3(Li - lw[10] - Zb);
    WaterPressureBlock("内部水圧", "S", lw[10], lw[7], lw[4], lw[13]);

    // Active earth pressure.
    r.Template(0, "1行.pfm");
    r.Field(0, "       主働土圧");
    const OrdinateTable t = MakeOrdinateTable(OrdinateKind::Earth, true);
    const double Da = t.Total;
    const double Dab = t.BottomOrd;
    r.Template(0, "H_Da0.pfm");
    r.Field(0, "Da");
    r.FieldNum(1, 8, LD, Da);

    // Residual water pressure.
    lw[23] = R3(in.Level[10] - in.Level[13]);
    lw[27] = R3(in.Level[13] - Zb);
    WaterPressureBlock("残留水圧", "Sr", lw[23], lw[27], lw[24], lw[33]);

    // Factored totals, inside against outside.
    lw[50] = core::RoundLoad(f[1] * lw[13] + fill.D * f[0]);
    lw[51] = core::RoundLoad(f[3] * lw[13] + f[2] * fill.D);
    lw[52] = core::RoundLoad(f[5] * lw[33] + Da * f[4]);
    lw[53] = core::RoundLoad(f[7] * lw[33] + Da * f[6]);
    lw[40] = lw[50] - lw[52];
    lw[41] = lw[51] - lw[53];

    // Only state 1 under the limit-state method runs both states; otherwise one pass uses the
    // first factor slots.
    const bool twoStates = stateNo == 1 && !asd;
    int result = 0;
    for (int k = 1; k <= (twoStates ? 2 : 1); ++k) {
        const double net = lw[39 + k];
        // Pass k = 1 reads f0, f1, f4 and f5 (ultimate); pass k = 2 reads f2, f3, f6 and f7
        // (serviceability).
        const double gE = f[2 * k - 2];
        const double gW = f[2 * k - 1];
        const double gDa = f[2 * k + 2];
        const double gSr = f[2 * k + 3];
        if (twoStates) {
            r.Template(0, "1行.pfm");
            r.Field(0, k == 1 ? "   終局限界状態" : "   使用限界状態");
        }
        r.Template(0, asd ? "H_Da4.pfm" : "H_Da5.pfm");
        r.Field(10, FactorText(gE));
        r.Field(11, FactorText(gW));
        r.Field(12, FactorText(gDa));
        r.Field(13, FactorText(gSr));
        r.FieldNum(0, 8, LD, lw[49 + k]);
        r.FieldNum(1, 8, LD, lw[51 + k]);
        r.FieldNum(2, 8, LD, net);
        r.Field(3, net >= 0 ? "内側からの荷重" : "外側からの荷重");

        // Acting width: inside loads from Li, outside loads from the top.
        switch (d.Opt.WallWidthSw) {
            case 1: lw[9] = R3(Li - Zb); break;
            case 2: lw[9] = R3(in.Level[2] - Zb); break;
            case 3: lw[9] = net >= 0 ? R3(Li - Zb) : R3(in.Level[2] - Zb); break;
            default: break;
        }
        PrintDesignLoadHeading("5行.pfm");

        // Pass 1 writes LoadWork(70)/(71) and pass 2 writes (72)/(73).
        double& top = lw[68 + 2 * k];
        double& bottom = lw[69 + 2 * k];
        if (!ActingWidthUsable()) {
            top = 0;
            bottom = 0;
            result = -1;
            // An unusable width ends both passes, so after a failure in pass 1 the serviceability
            // slots are not written.
            break;
        }
        // The load is uniform when WallConvSw is 1, or when it is 3 and the net load acts from
        // inside.
        const bool uniform = d.Opt.WallConvSw == 1 || (d.Opt.WallConvSw == 3 && net >= 0);
        bool cut = false;
        if (uniform) {
            top = core::RoundLoad(net / lw[9]);
            bottom = top;
        } else {
            bottom = core::RoundLoad(gW * lw[4] + gE * fill.B3 - (gSr * lw[24] + Dab * gDa));
            const double uncut = bottom;
            // A bottom ordinate of the opposite sign to the net is cut to 0, so the whole net goes
            // to the top: top = 2·net/width.
            if (bottom * net < -0.00001) {
                bottom = 0;
                cut = true;
            }
            top = core::RoundLoad(net * 2 / lw[9] - bottom);
            r.Template(0, asd ? "H_Da6.pfm" : "H_Da7.pfm");
            r.FieldNum(0, 8, LD, fill.B3);
            r.Field(1, FactorText(gE));
            r.FieldNum(2, 8, LD, lw[4]);
            r.Field(3, FactorText(gW));
            r.FieldNum(4, 8, LD, Dab);
            r.Field(5, FactorText(gDa));
            r.FieldNum(6, 8, LD, lw[24]);
            r.Field(7, FactorText(gSr));
            r.FieldNum(20, 8, LD, uncut);
        }
        if (cut) r.Template(0, "H_Da-.pfm");
        r.Template(0, uniform ? "側設等.pfm" : "H_Da8.pfm");
        r.Field(20, core::FormatNumNeg(10, LD, bottom));
        r.FieldNum(16, 8, LD, top);
        r.FieldNum(15, 8, LD, net);
        r.FieldNum(17, 7, 3, lw[9]);
        // When top and bottom still differ in sign, the top is cleared after it has been printed.
        if (top * bottom < -0.00001) {
            r.Template(0, "H_Da-.pfm");
            top = 0;
        }
        if (stateNo == 2 && asd) {
            // The seismic state of the allowable-stress method: loads / 1.5.
            r.Template(0, "H_DaJi.pfm");
            r.FieldNum(0, 8, LD, bottom);
            r.FieldNum(2, 8, LD, top);
            // A bottom of 30 becomes 20 after division by 1.5.
            bottom = core::RoundLoad(bottom / 1.5);
            top = core::RoundLoad(top / 1.5);
            r.FieldNum(1, 8, LD, bottom);
            r.FieldNum(3, 8, LD, top);
        }
    }
    return result;
}

}  // namespace loads
