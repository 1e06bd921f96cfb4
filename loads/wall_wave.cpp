/*
 * Computes the design wave load on a side wall for one case. CaseOf supplies the front level, live
 * load and factors, CalcFillPressure the fill behind the wall, and MakeOrdinateTable the wave
 * diagram's total and top ordinate. The net total H·γH − γE·D in LoadWork[16] is spread over the
 * acting width into top and bottom loads in LoadWork[70] and [71]. Results go back only through
 * LoadWork, and the sign of kind decides whether any report line is written.
 */
#include "loads/wall_wave.h"

#include <cstdlib>
#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "loads/pressure_diagram.h"
#include "loads/wall_load_report.h"

namespace loads {

namespace {

// Front water level, live load and the two load factors of a case.
struct WaveCase {
    double W = 0;
    double T = 0;
    double gH = 1.0;  // wave force
    double gE = 1.0;  // fill pressure against it
};

// Tide of a wave case: 1 H.W.L, 2 L.W.L, 3 the arbitrary tide level, 0 reserve.
int CaseTide(int caseNo) { return caseNo % 4; }

WaveCase CaseOf(int caseNo, int kind, int dirNo) {
    const auto& d = core::D();
    const auto& in = d.Inp;
    WaveCase c;
    if (std::abs(kind) == 3) {
        // dirNo reaches this point already reduced to 0 or 1.
        c.W = in.FatInput[dirNo].TideLevel;
        c.T = in.FatInput[dirNo].Surch;
        return c;
    }
    const int tide = CaseTide(caseNo);
    // Index 0 is never read, because reserve cases return before CaseOf.
    const double levels[4] = {0, in.Level[12], in.Level[13], in.Level[11]};
    c.W = levels[tide];
    c.T = in.DesignCond.RoomSurch[tide];
    if (std::abs(kind) == 2) {
        // Only kind 2 changes the factors: cases 1 to 4 are ultimate, 5 to 8 serviceability. Kinds
        // 1 and 3 keep 1.0.
        const bool ult = caseNo <= 4;
        c.gH = ult ? d.Fac.GammaFBwWaveWallOutWaveUlt : d.Fac.GammaFBwWaveWallOutWaveSvc;
        c.gE = ult ? d.Fac.GammaFBwWaveWallOutEarthUlt : d.Fac.GammaFBwWaveWallOutEarthSvc;
    }
    return c;
}

}  // namespace

int WriteWavePressure(int caseNo, int kind, int dirNo) {
    auto& d = core::D();
    auto& lw = d.Work.LoadWork;
    // Cleared first, so every early return leaves a design load of 0.
    lw[70] = 0;
    lw[71] = 0;
    const int ak = std::abs(kind);
    dirNo = dirNo == 0 ? 0 : 1;
    if (ak == 3 ? (caseNo < 0 || caseNo > 15) : (caseNo < 1 || caseNo > 8)) return 0;
    if (ak != 3 && CaseTide(caseNo) == 0) return 0;

    const bool print = kind > 0;
    const int LD = d.Pres.LoadDecCnt;
    const bool asd = d.Opt.DesignMethodSw == 0;
    auto& r = core::CurrentReport();

    const WaveCase c = CaseOf(caseNo, kind, dirNo);
    GetWaveLoad(caseNo, kind, dirNo);  // the caller has seen it carry load
    const double span = dirNo == 0 ? d.Inp.Dims[2] : d.Inp.Dims[1];

    // No fill surcharge enters the wave case; only the live load T does.
    const FillPressure f = CalcFillPressure(c.W, c.T, 0.0, span);
    lw[1] = f.B1;
    lw[2] = f.B3;
    lw[11] = f.L2;
    lw[12] = f.D;
    if (print) {
        PrintFillHeader();
        PrintFillState(f, 3);
        r.Template(0, "1行.pfm");
        r.Field(0, "       波力");
    }

    const OrdinateTable t = MakeOrdinateTable(OrdinateKind::Wave, print);
    const double H = t.Total;
    // A negative top ordinate counts as 0.
    const double pT = t.TopOrd < 0 ? 0.0 : t.TopOrd;
    // H=120, γH=1.0, γE=1.0 and D=40 give a net total of 80.
    lw[16] = core::RoundLoad(H * c.gH - c.gE * f.D);

    if (lw[16] > 0) {
        if (!ActingWidthUsable()) return -1;
        lw[71] = 0;
        // Uniform: a total of 80 over a width of 4 gives 20 at both ends.
        if (d.Opt.WallConvSw == 1) {
            lw[70] = core::RoundLoad(lw[16] / lw[9]);
            lw[71] = lw[70];
            if (print) {
                r.Template(0, asd ? "完波設等K.pfm" : "完波設等G.pfm");
                r.Field(1, FactorText(c.gH));
                r.Field(2, FactorText(c.gE));
                r.FieldNum(17, 7, 3, lw[9]);
                r.FieldNum(23, 8, 3, f.D);
                r.FieldNum(24, 8, LD, H);
                r.FieldNum(25, 8, LD, lw[16]);
                r.FieldNum(26, 8, LD, lw[70]);
            }
        } else if (d.Opt.WallConvSw == 2 || d.Opt.WallConvSw == 3) {
            std::string sign;
            std::string fill;
            if (d.Opt.WallWidthSw == 1) {
                // The range starts at Li, where the fill presses with B1.
                lw[70] = core::RoundLoad(pT * c.gH - c.gE * f.B1);
                sign = " - ";
                fill = core::FormatLoad(f.B1);
            } else {
                // The range starts at the caisson top, above the fill.
                lw[70] = core::RoundLoad(pT * c.gH);
                sign = "-";
                fill = LD == 2 ? "0.00" : "0.000";
            }
            // Trapezoid: a total of 80, a width of 4 and a top of 10 give a bottom of 30.
            lw[71] = core::RoundLoad(lw[16] * 2 / lw[9] - lw[70]);
            if (print) {
                r.Template(0, asd ? "完波設台K.pfm" : "完波設台G.pfm");
                r.Field(0, sign);
                r.Field(3, fill);
                r.FieldNum(4, 8, LD, pT);
                r.Field(1, FactorText(c.gH));
                r.Field(2, FactorText(c.gE));
                r.FieldNum(17, 7, 3, lw[9]);
                r.FieldNum(23, 8, 3, f.L2);
                r.FieldNum(24, 8, LD, H);
                r.FieldNum(25, 8, LD, lw[16]);
                r.FieldNum(26, 8, LD, lw[70]);
                r.FieldNum(30, 8, LD, lw[71]);
            }
            if (lw[71] < 0) {
                lw[71] = 0;
                if (print) {
                    r.Template(0, "完波補.pfm");
                    r.FieldNum(31, 8, LD, lw[71]);
                }
            }
        }
        return 0;
    }

    // The fill outweighs the wave.
    const char* tmpl;
    // With WaveNegLoadSw 1 no load remains; otherwise the top keeps the factored wave ordinate and
    // the bottom is 0.
    if (d.Opt.WaveNegLoadSw == 1) {
        lw[70] = 0;
        lw[71] = 0;
        tmpl = asd ? "完波設K－.pfm" : "完波設G－.pfm";
    } else {
        lw[70] = core::RoundLoad(pT * c.gH);
        lw[71] = 0;
        tmpl = asd ? "完波設K2.pfm" : "完波設G2.pfm";
    }
    if (print) {
        r.Template(0, tmpl);
        r.Field(1, FactorText(c.gH));
        r.Field(2, FactorText(c.gE));
        r.FieldNum(23, 8, 3, f.D);
        r.FieldNum(24, 8, LD, H);
        r.FieldNum(25, 8, LD, lw[16]);
        r.FieldNum(3, 8, LD, pT);
        r.FieldNum(26, 8, LD, lw[70]);
        r.FieldNum(27, 8, LD, lw[71]);
    }
    return 0;
}

}  // namespace loads
