#include "fatigue/fatigue_life.h"

#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/rounding.h"
#include "fatigue/fatigue_strength.h"
#include "fatigue/stress_range.h"
#include "platform/platform.h"
#include "rebar/bar_dia.h"
#include "rebar/location_table.h"

namespace fatigue {

namespace {

using core::FatLifeRec;
using core::FatMomResRec;

double R(double value, double unit) { return core::RoundValue(value, unit, core::RoundProject); }

// One check cell as the section analysis takes it.
struct CellRef {
    int pt = 0;
    int row = 0;
    int loc = 0;
    int table = 0;
};

int RefuseCell(const CellRef& c, const std::string& why) {
    plat::MsgBox("疲労の応力度を計算できません（" + rebar::CellPlaceText(c.loc, c.table, c.row, c.pt) +
                     "：" + why + "）",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

bool InGrid(const CellRef& c) { return c.pt >= 0 && c.pt <= 9 && c.row >= 0 && c.row <= 5; }

// The bars and depths of one analysis, with the cells they come from.
struct SectionCells {
    CellRef ten;
    CellRef comp;
    double As = 0;   // cm2
    double AsC = 0;  // cm2
    double d = 0;    // mm
    double dc = 0;   // mm
};

// Refuses an analysis whose cells hold no bars or no depth: such a cell was
// never designed, and its stresses would be infinite.
int ChkSectionCells(const SectionCells& sc) {
    if (!(sc.As > 0)) return RefuseCell(sc.ten, "鉄筋量が0以下");
    if (!(sc.d > 0)) return RefuseCell(sc.ten, "有効高が0以下");
    if (!(sc.AsC > 0)) return RefuseCell(sc.comp, "圧縮側の鉄筋量が0以下");
    if (!(sc.dc > 0)) return RefuseCell(sc.comp, "圧縮側鉄筋の位置が0以下");
    return 0;
}

int Analyse(double n, double M, const SectionCells& sc, int s, FatMomResRec& rec) {
    if (ChkSectionCells(sc) != 0) return -1;
    if (AnalyseFatigueSection(n, M, sc.As, sc.AsC, sc.d, sc.dc, s, rec) == 0) return 0;
    return RefuseCell(sc.ten, "中立軸比kまたは断面係数Cが0以下");
}

// φ of the bars of a cell; 0 (after Get_Φ's message) for a size outside
// the bar series, which stops the calculation.
double CellPhi(const CellRef& c) {
    const core::DesignData& d = core::D();
    return rebar::GetFatigueBarDia(d.Res.BarDia1[c.pt][c.row][c.loc][c.table],
                                   d.Res.BarDia2[c.pt][c.row][c.loc][c.table], d.Opt.FatPhiSw);
}

// a when its magnitude is the larger, else b (b on a tie).
double LargerOr(double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; }

// Items 1 and 2 (concrete) of a life record from the analyses pos (the
// analysis that compresses face 2) and neg (the one that compresses face 1).
void ConcreteItems(const FatMomResRec& pos, const FatMomResRec& neg, double fcd, FatLifeRec& L) {
    double sp1 = neg.SigCF[3];
    double sp2 = pos.SigCF[3];
    const double sr1 = std::fabs(neg.SigCF[1] - neg.SigCF[2]);
    const double sr2 = std::fabs(pos.SigCF[1] - pos.SigCF[2]);
    // An alternating stress (compression in one state, the other face in
    // the other) has no lasting compression of either face.
    const bool alternates = neg.SigCF[2] * neg.SigCF[1] < 0 || pos.SigCF[2] * neg.SigCF[1] < 0 ||
                            neg.SigCF[2] * pos.SigCF[1] < 0 || pos.SigCF[2] * pos.SigCF[1] < 0;
    if (core::D().Opt.FatAltSw == 1 && alternates) {
        sp1 = 0;
        sp2 = 0;
    }
    const double sp[3] = {0, sp1, sp2};
    const double sr[3] = {0, sr1, sr2};
    for (int m = 1; m <= 2; ++m) {
        L.SigR[m] = sr[m];
        L.SigP[m] = sp[m];
        L.Life[m] = ConcreteFatigueLife(fcd, sp[m], sr[m]);
        L.Phi[m] = 0;
        L.Alpha[m] = 0;
    }
}

// Bar item m of a life record from its permanent stress and range; Phi[m]
// is already set.
void BarItem(int m, double sigP, double sigR, double fud, FatLifeRec& L) {
    L.SigR[m] = sigR;
    L.SigP[m] = sigP;
    L.Alpha[m] = BarFatigueAlpha(L.Phi[m]);
    L.Life[m] = BarFatigueLife(fud, L.Alpha[m], sigP, sigR, core::D().Fac.GammaSFat);
}

// The rebar locations (face 1, face 2) of moment direction c (1 MX, 2 MY).
void FacePair(int memberNo, int dirNo, int c, int& face1, int& face2) {
    if (memberNo == 11) {
        const bool mx = c == 1;
        if (dirNo == 0) {
            face1 = mx ? 11 : 9;
        } else {
            face1 = mx ? 3 : 1;
        }
    } else {
        face1 = 4 * memberNo + (c == 1 ? 47 : 49);
    }
    face2 = face1 + 1;
}

}  // namespace

int AnalyseFatigueSection(double n, double M, double As, double AsC, double d, double dc, int s,
                          FatMomResRec& rec) {
    const double asMm = As * 100;
    const double ascMm = AsC * 100;
    const double p = R(asMm / (1000 * d), 1e-6);
    const double pc = R(ascMm / (1000 * d), 1e-6);
    const double k = R(std::sqrt(n * n * (p + pc) * (p + pc) + 2 * n * (p + pc * dc / d)) - n * (p + pc),
                       0.001);
    if (!(k > 0)) return -1;
    const double m0 = M * 1e6 / (1000 * d * d);
    const double C = (k - dc / d) * (pc * n / k) * (1 - dc / d) + (1 - k / 3) * (k / 2);
    if (!(C > 0)) return -1;
    const double sigC = R(m0 / C, 0.001);
    const double sigS = R((1 - k) / k * n * sigC, 0.001);
    const double sigSC = R((1 - dc / (d * k)) * n * sigC, 0.001);
    rec.Mom[s] = M;
    rec.As[s] = As;
    rec.AsC[s] = AsC;
    rec.D[s] = d / 10;
    rec.DC[s] = dc / 10;
    rec.P[s] = p;
    rec.PC[s] = pc;
    rec.K[s] = k;
    rec.SigC[s] = sigC;
    rec.SigCF[s] = R(sigC * 3 / 4, 0.001);
    rec.SigS[s] = sigS;
    rec.SigSC[s] = sigSC;
    rec.SigS1[s] = M >= 0 ? sigS : sigSC;
    rec.SigS2[s] = M >= 0 ? sigSC : sigS;
    return 0;
}

int CalcFatigueLife(int memberNo, int dirNo) {
    core::DesignData& d = core::D();
    const bool wall = memberNo == 11;
    if (!wall && (memberNo < 1 || memberNo > 8)) {
        plat::MsgBox("疲労の計算ができない部材番号です（" + std::to_string(memberNo) + "）",
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return -1;
    }
    if (ChkFatigueMaterials() != 0) return -1;
    const double n = FatigueModularRatio();
    const int table = wall || dirNo == 0 ? 0 : 1;
    const int group = wall ? 1 : 2;

    // Worked on copies: a refused cell leaves the shared records untouched.
    auto res = d.Res.FatMomRes;
    auto life = d.Res.FatLife;

    // The check cells of kind i (1, 3 MX; 2, 4 MY) at point j.
    auto cellOf = [&](int c, int j, int loc) {
        CellRef cell;
        cell.pt = d.Res.ChkPtPoint[c][j][group];
        cell.row = d.Res.ChkPtSection[c][j][group];
        // The vertical bars of the side wall are designed on the corner-
        // corrected rows.
        if (wall && c == 2 && cell.row == 1) cell.row = 4;
        if (wall && c == 2 && cell.row == 3) cell.row = 5;
        cell.loc = loc;
        cell.table = table;
        return cell;
    };

    for (int s = 1; s <= 3; ++s) {
        for (int i = 1; i <= 4; ++i) {
            const int c = i == 1 || i == 3 ? 1 : 2;
            int face1 = 0;
            int face2 = 0;
            FacePair(memberNo, dirNo, c, face1, face2);
            for (int j = 1; j <= 2; ++j) {
                const CellRef f1 = cellOf(c, j, face1);
                const CellRef f2 = cellOf(c, j, face2);
                if (!InGrid(f1)) return RefuseCell(f1, "照査点が範囲外");
                SectionCells sc;
                sc.ten = i <= 2 ? f1 : f2;
                sc.comp = i <= 2 ? f2 : f1;
                const auto& rs = d.Res;
                sc.As = rs.BarAs[sc.ten.pt][sc.ten.row][sc.ten.loc][table];
                sc.AsC = rs.BarAs[sc.comp.pt][sc.comp.row][sc.comp.loc][table];
                sc.d = rs.EffDepth[sc.ten.pt][sc.ten.row][sc.ten.loc][table] * 10;
                sc.dc = (rs.EffDepthFat[sc.comp.pt][sc.comp.row][sc.comp.loc][table] -
                         rs.EffDepth[sc.comp.pt][sc.comp.row][sc.comp.loc][table]) *
                        10;
                if (Analyse(n, d.Res.FatMomDesign[i][j][s], sc, s, res[i][j]) != 0) return -1;
                life[c][j].Phi[3] = CellPhi(f1);
                life[c][j].Phi[4] = CellPhi(f2);
                if (!(life[c][j].Phi[3] > 0 && life[c][j].Phi[4] > 0)) return -1;
            }
        }
    }

    const double fcd = FatigueConcStrength();
    const double fud = FatigueBarStrength();
    for (int c = 1; c <= 2; ++c) {
        for (int j = 1; j <= 2; ++j) {
            const FatMomResRec& pos = res[c][j];
            const FatMomResRec& neg = res[c + 2][j];
            FatLifeRec& L = life[c][j];
            ConcreteItems(pos, neg, fcd, L);
            const double sp3 = LargerOr(neg.SigS1[3], pos.SigS1[3]);
            const double sp4 = LargerOr(pos.SigS2[3], neg.SigS2[3]);
            BarItem(3, sp3, GetStressRange(sp3, pos.SigS1[1], neg.SigS1[1], pos.SigS1[2], neg.SigS1[2]),
                    fud, L);
            BarItem(4, sp4, GetStressRange(sp4, neg.SigS2[1], pos.SigS2[1], neg.SigS2[2], pos.SigS2[2]),
                    fud, L);
        }
    }
    d.Res.FatMomRes = res;
    d.Res.FatLife = life;
    return 0;
}

int CalcFatigueLifeFoot(int footNo) {
    core::DesignData& d = core::D();
    const int f = footNo == 0 ? 1 : 2;
    if (ChkFatigueMaterials() != 0) return -1;
    const double n = FatigueModularRatio();
    const core::FootingRec& foot = d.Inp.Footing[0];

    auto res = d.Res.FatMomRes;
    auto life = d.Res.FatLife;
    FatLifeRec& L = life[1][f];

    // Point 1 holds the upper bars, point 2 the lower bars of section f.
    CellRef upper{1, f, 0, 0};
    CellRef lower{2, f, 0, 0};
    const auto& rs = d.Res;
    for (int s = 1; s <= 3; ++s) {
        for (int q = 1; q <= 2; ++q) {
            // Side 1 takes the negative moments (upper bars in tension),
            // side 2 the others (lower bars in tension).
            SectionCells sc;
            sc.ten = q == 1 ? upper : lower;
            sc.comp = q == 1 ? lower : upper;
            sc.As = rs.BarAs[sc.ten.pt][f][0][0];
            sc.AsC = rs.BarAs[sc.comp.pt][f][0][0];
            sc.d = rs.EffDepth[sc.ten.pt][f][0][0] * 10;
            sc.dc = (q == 1 ? foot.CoverLow : foot.CoverUp) * 1000 + 10;
            if (Analyse(n, d.Res.FatShearUpper[q][f][s], sc, s, res[q][f]) != 0) return -1;
        }
    }
    L.Phi[3] = CellPhi(upper);
    L.Phi[4] = CellPhi(lower);
    if (!(L.Phi[3] > 0 && L.Phi[4] > 0)) return -1;

    const FatMomResRec& side1 = res[1][f];
    const FatMomResRec& side2 = res[2][f];
    ConcreteItems(side1, side2, FatigueConcStrength(), L);
    // SigS2 holds the upper bars and SigS1 the lower bars in both analyses.
    const double fud = FatigueBarStrength();
    const double sp3 = LargerOr(side1.SigS2[3], side2.SigS2[3]);
    const double sp4 = LargerOr(side2.SigS1[3], side1.SigS1[3]);
    BarItem(3, sp3, GetStressRangeFoot(side2.SigS2[1], side1.SigS2[1], side2.SigS2[2], side1.SigS2[2]),
            fud, L);
    BarItem(4, sp4, GetStressRangeFoot(side1.SigS1[1], side2.SigS1[1], side1.SigS1[2], side2.SigS1[2]),
            fud, L);
    d.Res.FatMomRes = res;
    d.Res.FatLife = life;
    return 0;
}

}  // namespace fatigue
