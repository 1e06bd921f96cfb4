#include "moments/corner_correction.h"

#include <cmath>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "moments/plate_moment.h"

namespace moments {

namespace {

// Rows of a side-wall grid that the correction reads and writes.
constexpr int kMid = 1;         // Ⅰ, the line through the middle of the span
constexpr int kEdge = 3;        // Ⅲ, the common edge of the two walls
constexpr int kMidCorr = 4;     // 'Ⅰ
constexpr int kEdgeCorr = 5;    // 'Ⅲ

// Two thicknesses closer than 0.1 mm count as equal. The allowance keeps an
// entered difference of exactly 0.0001 m "different" despite binary noise.
bool SameThickness(double a, double b) { return std::fabs(a - b) < 0.0001 - 1e-9; }

double R3(double x) { return core::RoundValue(x, 0.001, core::RoundProject); }
double R4(double x) { return core::RoundValue(x, 0.0001, core::RoundProject); }

// "Ⅰ" or "Ⅲ" padded with blanks to three code-page bytes, then "軸".
std::string AxisCaption(const std::string& numeral) {
    const int pad = 3 - static_cast<int>(core::GetByteLen(numeral));
    return numeral + std::string(pad > 0 ? pad : 0, ' ') + "軸";
}

const char* FormulaPage() {
    return core::D().Opt.CornerCorrSw == 1 ? "M補正式1.pfm" : "M補正式2.pfm";
}

// The formula page with the factors and their halves.
void WriteFormulaPage(const CornerFactors& f) {
    core::ReportFile& rep = core::CurrentReport();
    rep.Template(0, FormulaPage());
    rep.Field(51, AxisCaption("Ⅰ"));
    rep.Field(53, AxisCaption("Ⅲ"));
    rep.FieldNum(2, 6, 3, f.e1);
    rep.FieldNum(3, 6, 3, f.e2);
    rep.FieldNum(4, 6, 3, f.e1 / 2);
    rep.FieldNum(5, 6, 3, f.e2 / 2);
}

// One corner pair: the front (0) with wall 1 or the rear (1) with wall 2.
CornerFactors WriteCornerBlock(int corner) {
    const core::DesignData& d = core::D();
    const core::WallThickRec& t = d.Inp.WallThick;
    const double Lw = d.Inp.Dims[corner == 0 ? 22 : 26];
    const double Lp = d.Inp.Dims[21];
    const double tP = corner == 0 ? t.Front : t.Rear;
    const CornerFactors f = CalcCornerFactors(Lw, Lp, t.Side, tP);

    core::ReportFile& rep = core::CurrentReport();
    const std::string pair = "  " + d.Pres.WallName[0] + "と" + d.Pres.WallName[corner == 0 ? 1 : 2];
    if (corner == 0) {
        rep.Template(0, "2行.pfm");
        rep.Field(1, pair);
    } else {
        rep.Template(1, "1行.pfm");
        rep.Field(0, pair);
    }
    rep.Template(0, f.stiffnessPage ? "M補正2.pfm" : "M補正1.pfm");
    if (f.stiffnessPage) {
        rep.FieldNum(10, 5, 3, t.Side);
        rep.FieldNum(11, 5, 3, tP);
        rep.FieldNum(12, 6, 4, f.kw);
        rep.FieldNum(13, 6, 4, f.kp);
    }
    rep.FieldNum(1, 6, 3, Lw);
    rep.FieldNum(0, 6, 3, Lp);
    rep.FieldNum(2, 6, 3, f.e1);
    rep.FieldNum(3, 6, 3, f.e2);
    WriteFormulaPage(f);
    return f;
}

// The table head shared by the two correction tables (after its title lines).
void WriteTableHead(double e1, double e2, const std::string& nameA, const std::string& nameB) {
    core::ReportFile& rep = core::CurrentReport();
    rep.TableHeader("M不F.pfm");
    rep.Template(0, "M不F.pfm");
    rep.Field(80, "Ⅰ");
    rep.Field(81, "Ⅲ");
    rep.Field(20, "e1 = " + core::FormatNum(7, 3, e1));
    rep.Field(30, "e2 = " + core::FormatNum(7, 3, e2));
    rep.Field(10, nameA);
    rep.Field(11, nameB);
}

}  // namespace

CornerFactors CalcCornerFactors(double Lw, double Lp, double tS, double tP) {
    CornerFactors f;
    if (SameThickness(tS, tP)) {
        f.e1 = R3(Lp / (Lp + Lw));
    } else {
        f.stiffnessPage = true;
        f.kw = R4(tS * tS * tS / Lw);
        f.kp = R4(tP * tP * tP / Lp);
        f.e1 = R3(f.kw / (f.kw + f.kp));
    }
    f.e2 = R3(1 - f.e1);
    return f;
}

void WriteMomentCorrNote() {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const core::WallThickRec& t = d.Inp.WallThick;

    rep.Template(1, "3行.pfm");
    rep.Field(1, "    " + d.Pres.WallName[0] + "と" + d.Pres.WallName[4] +
                     "との交点で横方向曲げモーメントに");
    rep.Field(2, "    不つり合いが生じる");
    rep.Template(0, "M補正説.pfm");
    rep.Field(51, AxisCaption("Ⅰ"));
    rep.Field(53, AxisCaption("Ⅲ"));

    if (SameThickness(t.Front, t.Rear) && SameThickness(t.Front, t.Side)) {
        // One block serves both corners: the front span stands for both.
        const double Lp = d.Inp.Dims[21];
        const CornerFactors f = CalcCornerFactors(d.Inp.Dims[22], Lp, t.Side, t.Front);
        rep.Template(0, "M補正1.pfm");
        rep.FieldNum(0, 6, 3, Lp);
        rep.FieldNum(1, 6, 3, d.Inp.Dims[22]);
        rep.FieldNum(2, 6, 3, f.e1);
        rep.FieldNum(3, 6, 3, f.e2);
        WriteFormulaPage(f);
        for (int c = 0; c <= 1; ++c) {
            d.Work.DistFactor1[c] = f.e1;
            d.Work.DistFactor2[c] = f.e2;
        }
    } else {
        for (int c = 0; c <= 1; ++c) {
            const CornerFactors f = WriteCornerBlock(c);
            d.Work.DistFactor1[c] = f.e1;
            d.Work.DistFactor2[c] = f.e2;
        }
    }

    rep.Template(0, "3行.pfm");
    rep.Field(1, "    修正モーメント計算表");
    rep.TableHeader("M不F.pfm");
    rep.Template(0, "M不F.pfm");
    rep.Field(80, "Ⅰ");
    rep.Field(81, "Ⅲ");
    rep.Field(10, d.Pres.WallName[0]);
    rep.Field(11, d.Pres.WallName[4]);
    rep.Field(20, "e1");
    rep.Field(30, "e2");
    rep.Template(0, "M補正表.pfm");
    rep.TableEnd();
}

void CorrectCornerMoment(core::MomentGridRec& gridA, core::MomentGridRec& gridB,
                         const std::string& nameA, const std::string& nameB,
                         const std::string& title, int corner) {
    const core::DesignData& d = core::D();
    const int k = corner == 2 ? 1 : 0;
    const double e1 = d.Work.DistFactor1[k];
    const double e2 = d.Work.DistFactor2[k];
    const double h1 = e1 * 0.5;
    const double h2 = e2 * 0.5;
    const int m = GridPointCount(1);
    const int dec = d.Pres.MomDecCnt;
    core::ReportFile& rep = core::CurrentReport();

    rep.Template(1, "3行.pfm");
    rep.Field(1, title);
    WriteTableHead(e1, e2, nameA, nameB);
    for (int e = m; e >= 1; --e) {
        core::MomentCellRec* a = gridA.Cell[e].data();
        core::MomentCellRec* b = gridB.Cell[e].data();
        const double MA = a[kEdge].MY;
        const double MB = b[kEdge].MY;
        const double dM = core::RoundMoment(std::fabs(MA - MB));
        const double dA = core::RoundMoment(dM * e1);
        const double dB = core::RoundMoment(dM * e2);
        const double cA = core::RoundMoment(h1 * dM);
        const double cB = core::RoundMoment(h2 * dM);
        // The larger (algebraically) of the two edge moments comes down by
        // its share and the other goes up by its share, so both meet; the
        // mid-span line follows its own edge by half the share.
        const double s = MA >= MB ? -1.0 : 1.0;
        a[kMidCorr].MY = core::RoundMoment(a[kMid].MY + s * cA);
        b[kMidCorr].MY = core::RoundMoment(b[kMid].MY - s * cB);
        a[kEdgeCorr].MY = core::RoundMoment(MA + s * dA);
        b[kEdgeCorr].MY = core::RoundMoment(MB - s * dB);

        rep.Template(0, "M不N1.pfm");
        rep.FieldNum(8, 7, dec, dM);
        rep.Field(15, core::Format(e, "0") + "  ");
        rep.Field(16, core::Format(e, "0") + "' ");
        rep.FieldNum(2, 8, dec, a[kMid].MY);
        rep.FieldNum(3, 8, dec, MA);
        rep.FieldNum(4, 8, dec, MB);
        rep.FieldNum(5, 8, dec, b[kMid].MY);
        rep.FieldNum(11, 8, dec, a[kMidCorr].MY);
        rep.FieldNum(6, 8, dec, s * cA);
        rep.FieldNum(7, 8, dec, s * dA);
        rep.FieldNum(12, 8, dec, a[kEdgeCorr].MY);
        rep.FieldNum(13, 8, dec, b[kEdgeCorr].MY);
        rep.FieldNum(9, 8, dec, -s * dB);
        rep.FieldNum(10, 8, dec, -s * cB);
        rep.FieldNum(14, 8, dec, b[kMidCorr].MY);
    }
    rep.TableEnd();

    rep.Template(1, "3行.pfm");
    rep.Field(1, title + "－修正後のモーメント");
    WriteTableHead(e1, e2, nameA, nameB);
    for (int e = m; e >= 1; --e) {
        core::MomentCellRec* a = gridA.Cell[e].data();
        core::MomentCellRec* b = gridB.Cell[e].data();
        // The mid-span moment is never taken smaller than computed.
        for (core::MomentCellRec* g : {a, b}) {
            if (std::fabs(g[kMid].MY) > std::fabs(g[kMidCorr].MY)) g[kMidCorr].MY = g[kMid].MY;
        }
        if (d.Opt.CornerCorrSw == 2) {
            // Inner bars corrected, outer bars not: a hogging edge keeps the
            // larger uncorrected moment of the two walls.
            const double MA = a[kEdge].MY;
            const double MB = b[kEdge].MY;
            if ((MA > 0 && MB < 0) || (MA < 0 && MB > 0)) {
                a[kEdgeCorr].MY = MA;
                b[kEdgeCorr].MY = MB;
            } else if (MA >= 0 && MB >= 0) {
                if (std::fabs(MA) > std::fabs(a[kEdgeCorr].MY)) a[kEdgeCorr].MY = MA;
                if (std::fabs(MB) > std::fabs(b[kEdgeCorr].MY)) b[kEdgeCorr].MY = MB;
            } else {
                const double keep = std::fabs(MB) < std::fabs(MA) ? MA : MB;
                a[kEdgeCorr].MY = keep;
                b[kEdgeCorr].MY = keep;
            }
        }
        rep.Template(0, "M不N2.pfm");
        rep.Field(0, core::Format(e, "0") + "' ");
        rep.FieldNum(1, 8, dec, a[kMidCorr].MY);
        rep.FieldNum(2, 8, dec, a[kEdgeCorr].MY);
        rep.FieldNum(4, 8, dec, b[kEdgeCorr].MY);
        rep.FieldNum(3, 8, dec, b[kMidCorr].MY);
    }
    rep.TableEnd();
}

}  // namespace moments
