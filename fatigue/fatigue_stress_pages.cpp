/*
 * Writes three blocks of fatigue report pages for one member, using only results already stored in
 * core::D(). These are a moment summary, stress page pairs by direction, location and face, and
 * the concrete and bar strength and life pages. WriteFatigueStressPages builds the Labels once and
 * passes them to each block writer. Every block writer writes through core::CurrentReport() in a
 * fixed order. Each block opens with a heading template, then pairs a "-1" template with a
 * TableHeader, a "-2" template and a closing TableEnd. All label and result arrays are indexed
 * from 1.
 */
#include "fatigue/fatigue_stress_pages.h"

#include <string>

#include "core/captions.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "fatigue/cycle_count_text.h"
#include "fatigue/fatigue_strength.h"

namespace fatigue {

namespace {

// The words of one member's pages, by index from 1.
struct Labels {
    // Index 0 of each array stays empty, because callers index from 1.
    std::string dir[3];
    std::string face[3];
    // Index is 2·(c − 1) + p; for example, component 2 at point 1 lands in point[3].
    std::string point[5];  // (component, point) (1, 1), (1, 2), (2, 1), (2, 2)
};

Labels MakeLabels(int memberNo, int dirNo) {
    const core::DesignData& d = core::D();
    Labels lb;
    // Member 11 gets fixed directions and inner/outer faces. For other members dirNo sets the
    // order: 0 puts 法線直角方向 first, and any other value swaps the two directions.
    if (memberNo == 11) {
        lb.dir[1] = "鉛直方向";
        lb.dir[2] = "平行方向";
        lb.face[1] = "内側";
        lb.face[2] = "外側";
    } else {
        lb.dir[1] = dirNo == 0 ? "法線直角方向" : "法線平行方向";
        lb.dir[2] = dirNo == 0 ? "法線平行方向" : "法線直角方向";
        lb.face[1] = "上側";
        lb.face[2] = "下側";
    }
    // g picks the check-point column of ChkPtSection and ChkPtPoint: 1 for member 11, 2 for all
    // others.
    const int g = memberNo == 11 ? 1 : 2;
    for (int c = 1; c <= 2; ++c) {
        for (int p = 1; p <= 2; ++p) {
            const int row = d.Res.ChkPtSection[c][p][g];
            // A check point names a row of the plate as computed: Ⅰ to Ⅲ.
            const std::string rowName = row >= 1 && row <= 3 ? core::SectionNumeral(row) : "";
            // A row outside 1 to 3 leaves the name empty. For example, row 0 with point 5 gives
            // the label " 5".
            lb.point[2 * (c - 1) + p] = rowName + " " + std::to_string(d.Res.ChkPtPoint[c][p][g]);
        }
    }
    return lb;
}

// Fields 30, 31 and 90 of the moment summary of face f.
void WriteSummaryHead(const Labels& lb, int f) {
    core::ReportFile& rep = core::CurrentReport();
    rep.Field(30, lb.dir[1]);
    rep.Field(31, lb.dir[2]);
    // Face 1 is prefixed "i)" and face 2 is prefixed "ii)".
    rep.Field(90, (f == 1 ? "i)" : "ii)") + lb.face[f]);
}

// Block 1: the design moments of both faces.
void WriteMomentSummary(const Labels& lb) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    rep.Template(1, "2行.pfm");
    rep.Field(1, "モーメントのまとめ");
    for (int f = 1; f <= 2; ++f) {
        rep.Template(0, "Hirou04-1.pfm");
        WriteSummaryHead(lb, f);
        for (int i = 1; i <= 4; ++i) rep.Field(19 + i, lb.point[i]);
        rep.TableHeader("Hirou04-2.pfm");
        rep.Template(0, "Hirou04-2.pfm");
        // The "-2" template carries the same heading fields, so they are filled again after it is
        // opened.
        WriteSummaryHead(lb, f);
        // Columns: (MX, point 1), (MX, point 2), (MY, point 1), (MY, point 2).
        int field = 56;
        // Face 1 prints kinds 1 and 2, and face 2 prints kinds 3 and 4. Two kinds × two points ×
        // three values fill fields 56 to 67.
        for (int kind : {f == 1 ? 1 : 3, f == 1 ? 2 : 4}) {
            for (int p = 1; p <= 2; ++p) {
                for (int s = 1; s <= 3; ++s) {
                    rep.FieldNum(field++, 8, d.Pres.MomDecCnt, d.Res.FatMomDesign[kind][p][s]);
                }
            }
        }
        rep.TableEnd();
    }
}

// One stress page pair of record R.
void WriteStressPage(const core::FatMomResRec& R, const std::string& caption, const Labels& lb) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    rep.Template(0, "Hirou05-1.pfm");
    rep.Field(55, caption);
    // The modular ratio is recomputed from the design data on every page.
    rep.Field(50, core::Format(FatigueModularRatio(), "0.0"));
    rep.Field(60, lb.face[1]);
    rep.Field(61, lb.face[2]);
    // Only index 1 of As, AsC, D and DC is printed.
    rep.FieldNum(51, 6, 2, R.As[1]);
    rep.FieldNum(52, 6, 2, R.AsC[1]);
    rep.FieldNum(53, 5, 1, R.D[1]);
    rep.FieldNum(54, 5, 1, R.DC[1]);
    rep.TableHeader("Hirou05-2.pfm");
    rep.Template(0, "Hirou05-2.pfm");
    rep.Field(60, lb.face[1]);
    rep.Field(61, lb.face[2]);
    // Each quantity takes three consecutive fields: Mom 0–2, P 3–5, PC 6–8, and so on up to SigS2
    // at 21–23.
    for (int s = 1; s <= 3; ++s) {
        rep.FieldNum(s - 1, 8, d.Pres.MomDecCnt, R.Mom[s]);
        rep.FieldNum(s + 2, 8, 6, R.P[s]);
        rep.FieldNum(s + 5, 8, 6, R.PC[s]);
        rep.FieldNum(s + 8, 5, 3, R.K[s]);
        rep.FieldNum(s + 11, 7, 3, R.SigC[s]);
        rep.FieldNum(s + 14, 7, 3, R.SigCF[s]);
        rep.FieldNum(s + 17, 8, 3, R.SigS1[s]);
        rep.FieldNum(s + 20, 8, 3, R.SigS2[s]);
    }
    rep.TableEnd();
}

// Block 2: eight page pairs, direction by location by face.
void WriteStressPages(const Labels& lb) {
    // j 1 is the span and j 2 is the support; index 0 is unused.
    static const char* const kLocation[3] = {"", "スパン部", "支点部"};
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    for (int i = 1; i <= 2; ++i) {
        rep.Template(1, "2行.pfm");
        // Only the first direction's heading carries text; the second direction's heading template
        // is left blank.
        if (i == 1) rep.Field(1, "応力度の計算－部材の応力度は複鉄筋として行う");
        for (int j = 1; j <= 2; ++j) {
            for (int f = 1; f <= 2; ++f) {
                // The kind follows the summary's numbering. Face 1 of direction i is kind i and
                // face 2 is kind i + 2, so direction 2 on face 2 is kind 4.
                const int kind = f == 1 ? i : i + 2;
                const std::string caption =
                    lb.dir[i] + "－" + kLocation[j] + "(" + lb.face[f] + ")";
                WriteStressPage(d.Res.FatMomRes[kind][j], caption, lb);
            }
        }
    }
}

// Block 3: the concrete of both faces, then the bars of both faces.
void WriteStrengthPages(const Labels& lb) {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    rep.Template(1, "2行.pfm");
    rep.Field(1, " 疲労強度の算定");
    // m 1 and 2 are the concrete of faces 1 and 2 (Hirou06); m 3 and 4 are the bars of faces 1 and
    // 2 (Hirou07), hence face index m − 2 for bars.
    for (int m = 1; m <= 4; ++m) {
        const bool bar = m >= 3;
        const std::string page = bar ? "Hirou07" : "Hirou06";
        rep.Template(0, page + "-1.pfm");
        rep.Field(52, lb.face[bar ? m - 2 : m]);
        if (bar) {
            rep.Field(50, core::Format(FatigueBarStrength(), "0"));
            rep.FieldNum(51, 5, 2, d.Fac.GammaSFat);
        } else {
            rep.FieldNum(50, 5, 1, FatigueConcStrength());
            rep.FieldNum(51, 4, 1, d.Fac.GammaCFat);
        }
        rep.TableHeader(page + "-2.pfm");
        rep.Template(0, page + "-2.pfm");
        rep.Field(55, lb.dir[1]);
        rep.Field(56, lb.dir[2]);
        for (int i = 1; i <= 2; ++i) {
            for (int j = 1; j <= 2; ++j) {
                const core::FatLifeRec& L = d.Res.FatLife[i][j];
                // b = 2i + j runs 3 to 6 over the four (direction, location) cells. Each quantity
                // takes four fields offset from b: SigR 3–6, SigP 7–10, life 11–14 and mark 23–26.
                // Bars also print φ at 15–18 and α at 19–22.
                const int b = 2 * i + j;
                const double life = L.Life[m];
                rep.FieldNum(b, 8, 3, L.SigR[m]);
                if (!bar) {
                    rep.FieldNum(b + 4, 8, 3, L.SigP[m]);
                    rep.Field(b + 8, CountText(life));
                    rep.Field(b + 20, LifeMark(life, "≦"));
                    continue;
                }
                rep.FieldNum(b + 4, 7, 3, L.SigP[m]);
                rep.FieldNum(b + 12, 4, 1, L.Phi[m]);
                rep.FieldNum(b + 16, 5, 3, L.Alpha[m]);
                rep.Field(b + 8, CountText(life));
                rep.Field(b + 20, LifeMark(life, "＞"));
            }
        }
        rep.TableEnd();
    }
}

}  // namespace

// The call order fixes the page order of the three blocks.
void WriteFatigueStressPages(int memberNo, int dirNo) {
    const Labels lb = MakeLabels(memberNo, dirNo);
    WriteMomentSummary(lb);
    WriteStressPages(lb);
    WriteStrengthPages(lb);
}

}  // namespace fatigue
