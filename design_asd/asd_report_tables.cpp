/*
 * Writes one rebar location's block into the current report and supplies the partition pull-out
 * helpers that the check CSV also uses. A partition wall first gets its pull-out lines, for the
 * cell that GoverningPullOut picks. Every location then gets the table of all its check points,
 * and a corner wall location gets a closing note.
 */
#include "design_asd/asd_report_tables.h"

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "design_asd/asd_section_check.h"

namespace design_asd {

const std::string& PullOutTitle(int location) {
    static const std::string titles[5] = {
        "", "法線平行方向側壁との抜け出しによる応力計算", "底版との抜け出しによる応力計算",
        "法線直角方向側壁との抜け出しによる応力計算", "底版との抜け出しによる応力計算"};
    // Any location that is not a partition wall gets the empty title at index 0.
    return titles[IsPartition(location) ? location - 42 : 0];
}

PullOutCell GoverningPullOut(int location) {
    const core::ResultData& r = core::D().Res;
    PullOutCell cell;
    bool found = false;
    const int points = core::D().Opt.MomDivCnt + 1;
    // Only points where the pull-out counts are compared, in direction slot 0. A strictly smaller
    // area is needed to replace the current pick, so ties keep the earlier cell. Areas of 5.0 at
    // (1,2) and (2,1) give (1,2).
    for (int p = 1; p <= points; ++p) {
        for (int s = 1; s <= 3; ++s) {
            if (!PullOutCounts(location, p)) continue;
            const double as = r.BarAs[p][s][location][0];
            if (found && !(as < cell.area)) continue;
            cell.point = p;
            cell.section = s;
            cell.area = as;
            found = true;
        }
    }
    // ok is false when no cell was found or CalcPullOutStressKyo did not return 0.
    cell.ok = found && CalcPullOutStressKyo(static_cast<std::int16_t>(location), cell.area) == 0;
    return cell;
}

void WriteRebarTableKyo(std::int16_t location, std::int16_t direction) {
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    core::ReportFile& out = core::CurrentReport();
    const int loc = location;
    if (loc < 0 || loc > 82) return;
    const int t = DirTable(loc, direction);

    if (IsPartition(loc)) {
        // A missing partition wall writes nothing at all, not even its name line.
        if (!PartitionExists(loc)) return;
        out.Template(1, "1行.pfm");
        out.Field(0, "  " + d.Tbl.RebarLocName[loc]);
        const PullOutCell cell = GoverningPullOut(loc);
        const int p = cell.point, s = cell.section;
        out.Template(0, "k4抜出.pfm");
        out.Field(10, PullOutTitle(loc));
        out.FieldNum(0, 8, 3, d.Work.MemberForce[loc - 42].T);
        out.Field(1, "D" + core::Format(r.BarDia1[p][s][loc][0], "0"));
        // The second diameter is added only when it is nonzero.
        if (r.BarDia2[p][s][loc][0] != 0) out.Field(2, ",D" + core::Format(r.BarDia2[p][s][loc][0], "0"));
        out.FieldNum(3, 5, 1, r.BarPitch[p][s][loc][0]);
        out.FieldNum(4, 8, 3, cell.area);
        if (cell.ok)
            out.FieldNum(5, 8, 1, r.AsdChkC[loc - 42]);
        else
            out.Field(5, core::FormatNum(8, 1, "---"));
    } else {
        out.Template(1, "1行.pfm");
        out.Field(0, "  " + LocationName(loc, direction));
    }

    out.TableHeader("配筋表H.pfm");
    out.Template(0, "配筋表H.pfm");
    const int points = TablePointCount(loc);
    for (int l : TableSections(loc)) {
        // Points are written in descending order, as in the check CSV, so both list the same rows
        // in the same order.
        for (int p = points; p >= 1; --p) {
            out.Template(0, "配筋表.pfm", p == 1);
            out.Field(0, (p == points ? SectionLabel(l) : SectionLabel(0)) + core::Format(p, "0"));
            out.FieldNum(4, 8, d.Pres.MomDecCnt, d.Work.MomSummary[p][l][loc][1][t]);
            out.FieldNum(2, 5, 1, r.EffDepth[p][l][loc][t]);
            out.FieldNum(3, 5, 2, r.ReqAs[p][l][loc][1][t]);
            out.Field(5, BarSizesText(r.BarDia1[p][l][loc][t], r.BarDia2[p][l][loc][t]));
            out.FieldNum(6, 5, 1, r.BarPitch[p][l][loc][t]);
            out.FieldNum(7, 6, 2, r.BarAs[p][l][loc][t]);
            out.FieldNum(8, 6, 3, r.LeverArmJ[p][l][loc][t]);
            out.FieldNum(9, 6, 1, r.AsdChkA[p][l][loc][t]);
            out.FieldNum(10, 6, 2, r.AsdChkB[p][l][loc][t]);
        }
    }
    out.TableEnd();

    // The note explains the two sets of marks that corner wall locations use in the table.
    if (IsCornerWallLocation(loc)) {
        out.Template(0, "3行.pfm");
        out.Field(1, "    注）　Ⅰ　～Ⅲ　：修正前　中間部の版");
        out.Field(2, "    注）　Ⅰ’～Ⅲ’：修正後　側壁隅角部の版");
    }
}

}  // namespace design_asd
