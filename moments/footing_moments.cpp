/*
 * Computes, for each footing side that has a width, the cantilever moment at the wall face and the
 * shear force at the shear section. This is done for the upper face (face 1, downward loads) and
 * the lower face (face 2, upward loads), and each calculation is written as a block into the
 * current report section. SideLoads takes the tip and root ordinates from the end segment of a
 * load record. CalcFootingMoment loops over sides, faces and load parts, writing into MomSummary
 * and ReqRebar. FootShearSecSw chooses the shear section: 1 puts it at the root, otherwise it lies
 * half the root height inside the face, and 3 also scales the shear loads by (a/d)/3.
 */
#include "moments/footing_moments.h"

#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"

namespace moments {

namespace {

std::string F7(double v, int dec) { return core::FormatNum(7, dec, v); }

// Tip and root load of one record at footing side s (kN/m2, magnitudes).
void SideLoads(const core::SlabLoadRec& rec, int side, double& Pt, double& Pr) {
    // On the sea side, ordinate 0 of segment 0 is the tip. The land side uses the last segment
    // with its ordinates read the other way round.
    if (side == 1) {
        const core::SlabLoadSegRec& seg = rec.Seg[0];
        Pt = std::fabs(seg.Ord[0]);
        Pr = std::fabs(seg.Ord[1]);
    } else {
        const core::SlabLoadSegRec& seg = rec.Seg[core::D().Inp.RoomCnt[2] + 1];
        Pt = std::fabs(seg.Ord[1]);
        Pr = std::fabs(seg.Ord[0]);
    }
}

// The head lines of a footing side.
void WriteSideHead(int side, bool bothSides, int stateNo) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const int sw = d.Opt.FootShearSecSw;
    if (bothSides && side == 1 && d.Opt.DesignMethodSw == 1 && d.Opt.FacilitySw == 1) {
        // The limit-state quay wall names its state before the sea side.
        struct StateLine {
            int kind;
            std::string text;
        };
        const StateLine lines[5] = {
            {0, ""},
            {0, d.Pres.NormalCaseName},
            {0, "使用時－ひび割れ、せん断"},
            {1, d.Pres.QuakeCaseName},
            {1, "使用時－圧縮応力"},
        };
        // A stateNo outside 1 to 4 writes no state line, only the blank side head; slot 0 of lines
        // only keeps the index equal to stateNo.
        if (stateNo >= 1 && stateNo <= 4) {
            rep.Template(lines[stateNo].kind, "2行.pfm");
            rep.Field(1, "  " + lines[stateNo].text);
        }
        rep.Template(0, "2行.pfm");
    } else if (bothSides) {
        rep.Template(sw == 3 ? 1 : 0, "2行.pfm");
    } else {
        rep.Template(sw == 3 && d.Opt.SlabLoadCompSw == 3 ? 1 : 0, "2行.pfm");
    }
    rep.Field(1, "  " + d.Pres.SeaLandName[side - 1] + "フーチング");
}

// The head of one part of one face.
void WritePartHead(int face, int part, int parts) {
    core::ReportFile& rep = core::CurrentReport();
    const std::string name = face == 1 ? "   上側" : "   下側";
    const std::string suffix = parts == 1 ? "" : (part == 1 ? "(その１)" : "(その２)");
    if (face == 1 && part == 1) {
        rep.Template(0, "1行.pfm");
        rep.Field(0, name + suffix);
    } else {
        rep.Template(0, "2行.pfm");
        rep.Field(1, name + suffix);
    }
}

}  // namespace

void CalcFootingMoment(const core::SlabLoadRec& down1, const core::SlabLoadRec& down2,
                       const core::SlabLoadRec& up1, const core::SlabLoadRec& up2, int stateNo) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const core::FootingRec& foot = d.Inp.Footing[0];
    const int sw = d.Opt.FootShearSecSw;

    if (stateNo == 1 || stateNo == 2) rep.Template(0, "Mﾌ1.pfm");
    if (stateNo != 3 && sw != 1) rep.Template(0, "Mﾌ5.pfm");
    if (stateNo <= 2 && sw == 3) rep.Template(0, "Mﾌ3.pfm");

    // A width below 0.0001 means that side is absent. With both widths absent, first is 2 and last
    // is 1, and the loop never runs.
    const int first = foot.Width[0] < 0.0001 ? 2 : 1;
    const int last = foot.Width[1] < 0.0001 ? 1 : 2;
    const bool bothSides = first == 1 && last == 2;
    // Index 0 of both dimensions is unused, so the face number and the part number index the table
    // directly.
    const core::SlabLoadRec* recs[3][3] = {{}, {nullptr, &down1, &down2}, {nullptr, &up1, &up2}};

    for (int s = first; s <= last; ++s) {
        WriteSideHead(s, bothSides, stateNo);
        const double L = foot.Width[s - 1];
        const double H = foot.RootHeight[s - 1];
        // For example, with sw 2, L = 2.0 and H = 0.6, x = 2.0 - 0.3 = 1.7.
        const double x = sw == 1 ? L : L - H / 2;

        for (int f = 1; f <= 2; ++f) {
            double Pt = 0;
            double Pr = 0;
            // Part 2 decides the count: only when its loads sum above 0.0001 are both parts
            // computed. Otherwise part 1 alone is computed.
            SideLoads(*recs[f][2], s, Pt, Pr);
            const int parts = Pt + Pr > 0.0001 ? 2 : 1;
            // These refer into the shared result arrays, so each part overwrites them. After part
            // 2, the larger value is put back.
            double& storedM = d.Work.MomSummary[f][s][0][stateNo][0];
            double& storedS = d.Work.ReqRebar[f][s][stateNo].Vd;
            double M1 = 0;
            double S1 = 0;
            for (int h = 1; h <= parts; ++h) {
                WritePartHead(f, h, parts);
                SideLoads(*recs[f][h], s, Pt, Pr);
                // Linear interpolation of the trapezoid at the section: Pt = 30, Pr = 20, L = 2, x
                // = 1.7 gives 30 - 10 × 0.85 = 21.5.
                const double Ps = sw == 1 ? Pr : core::RoundLoad(Pt - (Pt - Pr) * x / L);
                double PtS = Pt;
                double PsS = Ps;
                if (sw == 3) {
                    // Loads within 3d of the section are reduced (and raised
                    // beyond it) by the concrete standard's (a/d)/3.
                    const double dm = d.Res.EffDepth[f + 2][s][0][0] * 0.01;
                    if (dm > 0) {
                        // Pt / (3 / (a/d)) equals Pt × (a/d) / 3. With L = 2 and dm = 0.5, a/d =
                        // 4, so Pt = 30 becomes 40. A depth of 0 leaves both loads unscaled.
                        PtS = core::RoundLoad(Pt / (3 / (L / dm)));
                        PsS = core::RoundLoad(Ps / (3 / ((H / 2) / dm)));
                    }
                    rep.Template(0, "1行.pfm");
                    rep.Field(0, "     せん断力計算に用いる設計荷重");
                    rep.Template(0, "Mﾌ4.pfm");
                    rep.Field(1, core::FormatLoad(Pt));
                    rep.Field(3, F7(L, 3));
                    rep.Field(5, F7(dm, 3));
                    rep.Field(7, core::FormatLoad(PtS));
                    rep.Field(2, core::FormatLoad(Ps));
                    rep.Field(4, F7(H / 2, 3));
                    rep.Field(6, F7(dm, 3));
                    rep.Field(8, core::FormatLoad(PsS));
                }
                rep.Template(0, "1行.pfm");
                rep.Field(0, "     モーメント、せん断力");
                rep.Template(0, "Mﾌ2.pfm");

                // With L = 2, Pt = 30 and Pr = 20, M = 2 × (80 × 2) / 6 = 53.33.
                const double M = core::RoundMoment(L * ((2 * Pt + Pr) * L) / 6);
                storedM = M;
                rep.Field(44, F7(L, 2));
                rep.Field(1, core::FormatLoad(Pt));
                rep.Field(3, core::FormatLoad(Pr));
                rep.Field(5, core::FormatMoment(M));

                // The resultant of the trapezoid from the tip to the section: (30 + 21.5) × 1.7 /
                // 2 = 43.775 when the loads are unscaled.
                const double S = core::RoundMoment((PtS + PsS) * x / 2);
                storedS = S;
                rep.Field(45, F7(x, 2));
                rep.Field(7, core::FormatLoad(PtS));
                rep.Field(9, core::FormatLoad(PsS));
                rep.Field(11, core::FormatMoment(S));

                if (h == 1) {
                    M1 = M;
                    S1 = S;
                } else {
                    // The comparison is on signed values, and the moment and the shear force are
                    // each decided on their own. The Mﾌ6 line then prints the kept pair.
                    if (M1 > M) storedM = M1;
                    if (S1 > S) storedS = S1;
                    rep.Template(0, "Mﾌ6.pfm");
                    rep.Field(0, core::FormatMoment(storedM));
                    rep.Field(1, core::FormatMoment(storedS));
                }
            }
        }
    }
}

}  // namespace moments
