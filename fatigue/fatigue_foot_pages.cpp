/*
 * Writes the footing pages of the fatigue section into the current report. WriteFatFootForce lays
 * out the moments and shear forces that CalcFatigueFootForce stored for the three states.
 * WriteFatFootLife lays out the two section analyses and the concrete and bar lives from
 * CalcFatigueLifeFoot. Both read only DesignData and map side number 0 to index 1 and any other
 * value to 2. Each table is a header template followed by the same template for its row, closed by
 * TableEnd.
 */
#include "fatigue/fatigue_foot_pages.h"

#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "fatigue/cycle_count_text.h"
#include "fatigue/fatigue_strength.h"

namespace fatigue {

namespace {

int SideIndex(int sideNo) { return sideNo == 0 ? 1 : 2; }
std::string SideName(int side) { return side == 1 ? "港外側フーチング" : "港内側フーチング"; }

// The face captions go into fields 60 and 61 of whichever template is open, so WriteFootStressPage
// calls this once for the header page and again for the table row.
void WriteFaceLabels() {
    core::ReportFile& rep = core::CurrentReport();
    rep.Field(60, "上側");
    rep.Field(61, "下側");
}

// The stress page pair of one analysis (face 1 the upper bars in tension).
void WriteFootStressPage(int side, int face) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const core::FatMomResRec& R = d.Res.FatMomRes[face][side];
    rep.Template(0, "Hirou05-1.pfm");
    rep.Field(50, core::Format(FatigueModularRatio(), "0.0"));
    rep.FieldNum(51, 6, 2, R.As[1]);
    rep.FieldNum(52, 6, 2, R.AsC[1]);
    rep.FieldNum(53, 5, 1, R.D[1]);
    rep.FieldNum(54, 5, 1, R.DC[1]);
    rep.Field(55, SideName(side) + (face == 1 ? "(上側)" : "(下側)"));
    WriteFaceLabels();
    rep.TableHeader("Hirou05-2.pfm");
    rep.Template(0, "Hirou05-2.pfm");
    WriteFaceLabels();
    // Fields come in groups of three, one per state: for state L = 2 the moment goes to field 1, P
    // to field 4, K to field 10 and the lower bars' stress to field 22.
    for (int L = 1; L <= 3; ++L) {
        rep.FieldNum(L - 1, 8, d.Pres.MomDecCnt, R.Mom[L]);
        rep.FieldNum(L + 2, 8, 6, R.P[L]);
        rep.FieldNum(L + 5, 8, 6, R.PC[L]);
        rep.FieldNum(L + 8, 5, 3, R.K[L]);
        rep.FieldNum(L + 11, 7, 3, R.SigC[L]);
        rep.FieldNum(L + 14, 7, 3, R.SigCF[L]);
        // SigS2 holds the upper bars and SigS1 the lower bars of a footing.
        rep.FieldNum(L + 17, 8, 3, R.SigS2[L]);
        rep.FieldNum(L + 20, 8, 3, R.SigS1[L]);
    }
    rep.TableEnd();
}

}  // namespace

void WriteFatFootForce(int sideNo) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const int side = SideIndex(sideNo);
    rep.Template(0, "2行.pfm");
    rep.Field(1, "  " + SideName(side));
    rep.TableHeader("Hirou04F.pfm");
    rep.Template(0, "Hirou04F.pfm");
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 2; ++j) {
            // Field 3j + i puts sign class j = 1 (negative) in fields 4 to 6 and class 2 in fields
            // 7 to 9, one per state, and the shear forces sit 10 fields further on. For example,
            // state 2 of class 2 gives moment field 8 and shear field 18.
            rep.FieldNum(3 * j + i, 8, d.Pres.MomDecCnt, d.Res.FatShearUpper[j][side][i]);
            rep.FieldNum(3 * j + i + 10, 8, d.Pres.MomDecCnt, d.Res.FatShearLower[j][side][i]);
        }
    }
    rep.TableEnd();
}

void WriteFatFootLife(int sideNo) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const int side = SideIndex(sideNo);
    const core::FatLifeRec& F = d.Res.FatLife[1][side];

    rep.Template(1, "4行.pfm");
    rep.Field(1, " 応力度の計算");
    rep.Field(2, "     部材の応力度は複鉄筋として行う");
    WriteFootStressPage(side, 1);
    WriteFootStressPage(side, 2);

    rep.Template(0, "3行.pfm");
    rep.Field(1, " モーメントに対する疲労寿命");
    rep.Template(0, "Hirou06F-1.pfm");
    rep.Field(0, SideName(side));
    rep.FieldNum(50, 5, 1, FatigueConcStrength());
    rep.FieldNum(51, 4, 1, d.Fac.GammaCFat);
    rep.TableHeader("Hirou06F-2.pfm");
    rep.Template(0, "Hirou06F-2.pfm");
    // Concrete items 1 and 2 fill fields 1 to 8 in pairs: range, permanent stress, cycle text,
    // then the LifeMark of the life.
    for (int b = 1; b <= 2; ++b) {
        rep.FieldNum(b, 8, 3, F.SigR[b]);
        rep.FieldNum(b + 2, 8, 3, F.SigP[b]);
        rep.Field(b + 4, CountText(F.Life[b]));
        rep.Field(b + 6, LifeMark(F.Life[b], "≦"));
    }
    rep.TableEnd();

    rep.Template(0, "Hirou07F-1.pfm");
    rep.Field(0, SideName(side));
    rep.Field(50, core::Format(FatigueBarStrength(), "0"));
    rep.FieldNum(51, 5, 2, d.Fac.GammaSFat);
    rep.TableHeader("Hirou07F-2.pfm");
    rep.Template(0, "Hirou07F-2.pfm");
    // Bar items 3 and 4 use their own field order: the range goes to fields 1 and 2, Phi to 3 and
    // 4, Alpha to 5 and 6, the permanent stress to 7 and 8, and the cycle text and mark to 9 to
    // 12.
    for (int b = 3; b <= 4; ++b) {
        const double life = F.Life[b];
        rep.FieldNum(b - 2, 8, 3, F.SigR[b]);
        rep.FieldNum(b + 4, 7, 3, F.SigP[b]);
        rep.FieldNum(b, 4, 1, F.Phi[b]);
        rep.FieldNum(b + 2, 5, 3, F.Alpha[b]);
        rep.Field(b + 6, CountText(life));
        rep.Field(b + 8, LifeMark(life, "＞"));
    }
    rep.TableEnd();
}

}  // namespace fatigue
