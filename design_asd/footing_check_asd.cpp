/*
 * Writes the footing's allowable-stress tables into the open report, reading the results that the
 * cell checks left at location 0. For each side that Footing(0).Kind selects, it writes three
 * tables in a fixed order. The bending table reads the cells at points 1 and 2 (the upper and
 * lower layers). The shear table reads the shear-section rows at points 3 and 4, together with the
 * ReqRebar shear records. The shear-bar table is added only when it has something to show. Each
 * row starts with a Template call, followed by the Field calls that fill it.
 */
#include "design_asd/footing_check_asd.h"

#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "design_asd/asd_report_tables.h"

namespace design_asd {

namespace {

// Entry 0 is blank, so the layer numbers 1 and 2 index the names directly.
const char* const kLayerName[3] = {"", "上側", "下側"};

// Shear that the concrete leaves to the bars, and whether the bars of the
// side take it. No bars at all never pass.
bool ShearBarsFail(const core::FootShearChkRec& rec, const core::FootShearRebarRec& bars) {
    // A layer with no Vs passes whatever the bars are; with Vs > 0, a missing or non-positive
    // AwAsd fails, and so does Aw 12.35 against AwAsd 8.00.
    return rec.Vs > 0.0 && (!(bars.AwAsd > 0.0) || rec.Aw > bars.AwAsd);
}

void BendingTable(int side) {
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    core::ReportFile& out = core::CurrentReport();
    // The header and the first template use the same form, whose field 0 receives the table's
    // title.
    out.TableHeader("kﾌH.pfm");
    out.Template(0, "kﾌH.pfm");
    out.Field(0, "曲げ");
    for (int k = 1; k <= 2; ++k) {
        out.Template(0, "kﾌB.pfm");
        out.Field(0, kLayerName[k]);
        out.FieldNum(2, 5, 1, r.EffDepth[k][side][0][0]);
        // The moment is written with the project's moment decimal count, not a fixed one.
        out.FieldNum(4, 8, d.Pres.MomDecCnt, d.Work.MomSummary[k][side][0][1][0]);
        out.FieldNum(3, 5, 2, r.ReqAs[k][side][0][1][0]);
        out.Field(6, BarSizesText(r.BarDia1[k][side][0][0], r.BarDia2[k][side][0][0]));
        out.FieldNum(7, 5, 1, r.BarPitch[k][side][0][0]);
        out.FieldNum(8, 6, 2, r.BarAs[k][side][0][0]);
        out.FieldNum(9, 6, 3, r.LeverArmJ[k][side][0][0]);
        out.FieldNum(10, 6, 1, r.AsdChkA[k][side][0][0]);
        out.FieldNum(11, 6, 2, r.AsdChkB[k][side][0][0]);
    }
    out.TableEnd();
}

void ShearTable(int side) {
    const core::DesignData& d = core::D();
    core::ReportFile& out = core::CurrentReport();
    out.Template(0, "1行.pfm");
    out.TableHeader("kﾌ3H.pfm");
    out.Template(0, "kﾌ3H.pfm");
    out.Field(0, "せん断");
    for (int k = 1; k <= 2; ++k) {
        out.Template(0, "kﾌ3B.pfm");
        out.Field(0, kLayerName[k]);
        // Row k + 2 is the shear section, where StoreCellFootShear put j' and the cell check read
        // d'.
        out.FieldNum(1, 5, 1, d.Res.EffDepth[k + 2][side][0][0]);
        out.FieldNum(2, 8, d.Pres.MomDecCnt, d.Work.ReqRebar[k][side][1].Vd);
        out.FieldNum(3, 6, 3, d.Res.LeverArmJ[k + 2][side][0][0]);
        out.FieldNum(4, 5, 2, d.Work.ReqRebar[k][side][1].Tau);
    }
    out.TableEnd();
}

void ShearBarTable(int side) {
    const core::DesignData& d = core::D();
    const core::FootShearRebarRec& bars = d.Res.FootShearRebar[side];
    const bool anyVs = d.Work.ReqRebar[1][side][1].Vs > 0.0 || d.Work.ReqRebar[2][side][1].Vs > 0.0;
    // The table is skipped when the side has no bar size and neither layer leaves shear to the
    // bars.
    if (bars.Dia <= 0 && !anyVs) return;
    core::ReportFile& out = core::CurrentReport();
    out.Template(0, "1行.pfm");
    out.TableHeader("kﾌH2.pfm");
    out.Template(0, "kﾌH2.pfm");
    // The bar size is shown as D followed by its number, or as なし when there is none.
    out.Field(8, bars.Dia > 0 ? "D" + core::Format(bars.Dia, "0") : std::string("なし"));
    out.FieldNum(9, 4, 0, bars.Spacing);
    for (int k = 1; k <= 2; ++k) {
        const core::FootShearChkRec& rec = d.Work.ReqRebar[k][side][1];
        out.Template(0, "kﾌB2.pfm");
        out.Field(0, kLayerName[k]);
        out.FieldNum(6, 8, d.Pres.MomDecCnt, rec.Vd);
        out.FieldNum(1, 8, d.Pres.MomDecCnt, rec.Vc);
        out.FieldNum(2, 8, d.Pres.MomDecCnt, rec.Vs);
        out.FieldNum(3, 3, 0, bars.Angle);
        out.FieldNum(4, 6, 2, rec.Aw);
        out.FieldNum(5, 6, 2, bars.AwAsd);
        out.Field(7, ShearBarsFail(rec, bars) ? "NG" : "OK");
    }
    out.TableEnd();
}

}  // namespace

void WriteFootingCheckKyo() {
    const core::DesignData& d = core::D();
    core::ReportFile& out = core::CurrentReport();
    // Kind 1 draws both sides, 2 only side 1 and 3 only side 2; any other kind leaves just the
    // blank line below.
    const int kind = d.Inp.Footing[0].Kind;
    out.Template(1, "1行.pfm");
    for (int side = 1; side <= 2; ++side) {
        const bool drawn = kind == 1 || (kind == 2 && side == 1) || (kind == 3 && side == 2);
        if (!drawn) continue;
        out.Template(0, "3行.pfm");
        // SeaLandName is indexed from 0, hence side − 1.
        out.Field(1, " " + d.Pres.SeaLandName[side - 1] + "フーチング");
        BendingTable(side);
        ShearTable(side);
        ShearBarTable(side);
    }
}

}  // namespace design_asd
