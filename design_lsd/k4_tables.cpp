// The per-location tables of the limit-state member-design section: the
// ultimate bending table and the serviceability tables of crack width,
// chloride ion and compressive stress.
#include "design_lsd/k4_tables.h"

#include <cmath>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "design_lsd/section_checks.h"
#include "rebar/bar_dia.h"
#include "rebar/location_table.h"

namespace design_lsd {

namespace {

using core::FormatNumOrDash;

// These are the partition-wall locations. GetLocTable asks rebar::PartitionExists only for these,
// so every other location counts as existing.
bool IsPartitionLoc(int location) { return location >= 43 && location <= 46; }

// "$1  1行.pfm", or two "$0  1行.pfm" for a table that follows an "$R  20".
void Opening(core::ReportFile& out, int firstFlg) {
    // Any firstFlg other than 1, such as 0 or 2, takes the two-line form.
    if (firstFlg == 1) {
        out.Template(1, "1行.pfm");
    } else {
        out.Template(0, "1行.pfm");
        out.Template(0, "1行.pfm");
    }
}

// Every table writer calls this right after Opening and its situation caption: one blank template
// line, then the location name indented by two spaces in field 0.
void LocationLine(core::ReportFile& out, const LocTable& lt) {
    out.Template(0, "1行.pfm");
    out.Field(0, "  " + lt.name);
}

}  // namespace

std::string YoungRatioText() {
    const core::InputData& in = core::D().Inp;
    // n is Es/Ec rounded to 0.1. For example, Es 200000 and Ec 28000 give 7.142…, printed as 7.1.
    // An Ec of 0 prints 0.0 instead of dividing.
    const double n = in.Ec != 0.0 ? core::RoundValue(in.Es / in.Ec, 0.1, 0) : 0.0;
    return core::FormatNum(5, 1, n);
}

// A missing partition wall returns the default LocTable (exists false, no points, no sections),
// and every writer returns on it before printing anything.
LocTable GetLocTable(int location, int direction) {
    LocTable lt;
    if (IsPartitionLoc(location) && !rebar::PartitionExists(location)) return lt;
    lt.exists = true;
    lt.table = CellTable(location, direction);
    lt.points = rebar::TablePointCount(location);
    lt.sections = rebar::TableSections(location);
    lt.name = rebar::LocationName(location, direction);
    return lt;
}

// Rows are printed from point P down to 1, so the row of point P opens its section and alone
// carries the section label; the others use SectionLabel(0).
std::string RowCaption(const LocTable& lt, int section, int point) {
    return (point == lt.points ? rebar::SectionLabel(section) : rebar::SectionLabel(0)) +
           core::Format(point, "0");
}

std::string CellBarSizes(int point, int section, int location, int table) {
    const core::ResultData& r = core::D().Res;
    return rebar::BarSizesText(r.BarDia1[point][section][location][table],
                               r.BarDia2[point][section][location][table]);
}

// MarkSw picks the source of the mark. Case 0 reads bit 1 of BarStateFlg, which the mode-1
// serviceability search sets on a raised cell. Case 1 recomputes from the stored ratios through
// ChkSvcMark.
bool ReportCellMarked(int point, int section, int location, int table) {
    switch (core::D().Opt.MarkSw) {
        case 0:
            return (core::D().Res.BarStateFlg[point][section][location][table] & 1) != 0;
        case 1:
            return ChkSvcMark(point, section, location, table) == 1;
        default:
            return false;
    }
}

// slot picks the case column of MomSummary, ReqAs, Mud and MudRatio. Depth, pitch and provided
// area have no case column and are shared by both situations. An infinite Mud or ratio prints as
// dashes, and an unmarked cell gets two blanks in field 10.
void UltCellFields(int p, int s, int location, int t, int slot, const std::string& barText) {
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    core::ReportFile& out = core::CurrentReport();
    out.Field(2, FormatNumOrDash(8, d.Pres.MomDecCnt, d.Work.MomSummary[p][s][location][slot][t]));
    out.Field(3, FormatNumOrDash(5, 1, r.EffDepth[p][s][location][t]));
    out.Field(4, FormatNumOrDash(5, 2, r.ReqAs[p][s][location][slot][t]));
    out.Field(5, barText);
    out.Field(6, FormatNumOrDash(4, 1, r.BarPitch[p][s][location][t]));
    out.Field(7, FormatNumOrDash(5, 2, r.BarAs[p][s][location][t]));
    out.Field(8, FormatNumOrDash(8, 3, r.Mud[p][s][location][slot][t]));
    out.Field(9, FormatNumOrDash(4, 2, r.MudRatio[p][s][location][slot][t]));
    out.Field(10, ReportCellMarked(p, s, location, t) ? "※" : "  ");
}

// The moment comes from MomSummary case column 2. Field 4 is not written in this table.
void CrackCellFields(int p, int s, int location, int t, const std::string& barText) {
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    core::ReportFile& out = core::CurrentReport();
    out.Field(2, FormatNumOrDash(8, d.Pres.MomDecCnt, d.Work.MomSummary[p][s][location][2][t]));
    out.Field(3, FormatNumOrDash(5, 1, r.EffDepth[p][s][location][t]));
    out.Field(5, barText);
    out.Field(6, FormatNumOrDash(4, 1, r.BarPitch[p][s][location][t]));
    out.Field(7, FormatNumOrDash(5, 2, r.BarAs[p][s][location][t]));
    out.Field(8, FormatNumOrDash(8, 3, r.SigmaSe[p][s][location][t]));
    out.Field(9, FormatNumOrDash(6, 4, r.CrackW[p][s][location][t]));
}

// Per-cell results from ChlorideRes are mixed with project-wide settings (design life, Clim) and
// the C0 of the location's face. Those setting columns therefore repeat on every row. Field 4 is
// not written.
void ChlorideCellFields(int p, int s, int location, int t) {
    const core::DesignData& d = core::D();
    const core::ChlorideSetRec& cl = d.Inp.ChlorideSet;
    const core::ChlorideResRec& res = d.Res.ChlorideRes[p][s][location][t];
    core::ReportFile& out = core::CurrentReport();
    out.Field(2, FormatNumOrDash(8, 6, res.CrackRatio));
    out.Field(3, FormatNumOrDash(8, 6, res.Dd));
    out.Field(5, FormatNumOrDash(6, 1, res.Cover));
    out.Field(6, FormatNumOrDash(3, 0, cl.DesignLife));
    out.Field(7, FormatNumOrDash(6, 2, cl.C0[ChlorideSurfaceEntry(location)]));
    out.Field(8, FormatNumOrDash(8, 6, res.Cd));
    out.Field(9, FormatNumOrDash(6, 2, cl.Clim));
    out.Field(10, FormatNumOrDash(9, 2, res.Ratio));
}

// The limit is 0.4·Fck; for example, Fck 24 prints 9.60 in field 12. The sign compares against the
// stored γi·σ'c, the same test as Get_σG1's pass.
void CompCellFields(int p, int s, int location, int t, const std::string& barText) {
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    const double gammaI = d.Fac.GammaISvc;
    const double limit = 0.4 * d.Inp.Fck;
    const double sigmaCd = r.SigmaCd[p][s][location][t];
    core::ReportFile& out = core::CurrentReport();
    out.Field(2, FormatNumOrDash(8, d.Pres.MomDecCnt, d.Work.MomSummary[p][s][location][4][t]));
    out.Field(3, FormatNumOrDash(5, 1, r.EffDepth[p][s][location][t]));
    out.Field(5, barText);
    out.Field(6, FormatNumOrDash(4, 1, r.BarPitch[p][s][location][t]));
    out.Field(7, FormatNumOrDash(5, 2, r.BarAs[p][s][location][t]));
    out.Field(8, FormatNumOrDash(5, 3, r.LeverArmJ[p][s][location][t]));
    // σ'c = γi·σ'c / γi; with γi = 0 the stored value stands for both.
    out.Field(9, FormatNumOrDash(6, 2, gammaI != 0.0 ? sigmaCd / gammaI : sigmaCd));
    out.Field(10, FormatNumOrDash(6, 2, sigmaCd));
    // A stress that could not be given (+infinity) is never "≦".
    out.Field(11, limit >= sigmaCd ? "≦" : "＞");
    out.Field(12, core::FormatNum(6, 2, limit));
}

// Every table writer ends with this call. Corner side walls get a two-line note on their section
// labels. A NoBarLocFlg of 1 adds a one-line note after each table of the location.
void CloseTableG(int location, int table) {
    core::ReportFile& out = core::CurrentReport();
    out.TableEnd();
    if (rebar::IsCornerWallLocation(location)) {
        out.Template(0, "3行.pfm");
        out.Field(1, std::string("    注）　") + "Ⅰ" + "　～" + "Ⅲ" + "　:修正前　中間部の版");
        out.Field(2, std::string("    注）　") + "Ⅰ" + "’～" + "Ⅲ" + "’:修正後　側壁隅角部の版");
    }
    if (core::D().Res.NoBarLocFlg[location][table] == 1) {
        out.Template(0, "1行.pfm");
        out.Field(0, "注）配筋のない照査点は照査していません（NG）");
    }
}

bool ChlorideChecked(int location) {
    const core::DesignData& d = core::D();
    // A face whose C0 is below 0.0001, including 0, gets no chloride table or check even with
    // ChlorideSw = 2.
    return d.Opt.ChlorideSw == 2 &&
           d.Inp.ChlorideSet.C0[ChlorideSurfaceEntry(location)] >= 0.0001;
}

void WriteUltTableG(int location, int quakeFlg, int direction, int firstFlg) {
    const core::DesignData& d = core::D();
    const LocTable lt = GetLocTable(location, direction);
    if (!lt.exists) return;
    // The same case column serves the presence test, the marks' moments and every printed moment
    // of the table.
    const int slot = quakeFlg == 1 ? 3 : 1;
    const int t = lt.table;
    const int S = static_cast<int>(lt.sections.size());

    // The presence test takes the section numbers 1 .. S as they stand,
    // before the corner sections are put in their printed order.
    bool present = false;
    for (int i = 1; i <= lt.points; ++i) {
        for (int j = 1; j <= S; ++j) {
            if (std::fabs(d.Work.MomSummary[i][j][location][slot][t]) > 0.00001) present = true;
        }
    }
    if (!present) return;

    core::ReportFile& out = core::CurrentReport();
    // On a quay (FacilitySw 1), the normal situation is named by Pres.NormalCaseName in both the
    // caption and the heading. Otherwise the normal heading has no suffix.
    const bool quay = d.Opt.FacilitySw == 1;
    Opening(out, firstFlg);
    std::string situation = " 終局時";
    std::string suffix;
    if (quakeFlg == 1) {
        situation = " 終局時(地震時)";
        suffix = "－地震時";
    } else if (quay) {
        situation = " 終局時(" + d.Pres.NormalCaseName + ")";
        suffix = "－" + d.Pres.NormalCaseName;
    }
    out.Field(0, situation);
    out.HeadingN(2, lt.name + suffix);
    LocationLine(out, lt);

    // The marks are gathered before the header is written, because the legend goes into field 77
    // of that header. It appears only when at least one printed cell is marked.
    bool marked = false;
    for (int s : lt.sections) {
        for (int p = 1; p <= lt.points; ++p) marked = marked || ReportCellMarked(p, s, location, t);
    }
    out.TableHeader("G配筋終H.pfm");
    out.Template(0, "G配筋終H.pfm");
    if (marked) out.Field(77, "※  使用限界状態より決定");

    for (int s : lt.sections) {
        for (int p = lt.points; p >= 1; --p) {
            // The third argument is true only on point 1, the last row printed for each section.
            out.Template(0, "G配筋終.pfm", p == 1);
            out.Field(0, RowCaption(lt, s, p));
            UltCellFields(p, s, location, t, slot, CellBarSizes(p, s, location, t));
        }
    }
    CloseTableG(location, t);
}

void WriteCrackTableG(int location, int direction, int firstFlg) {
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    const LocTable lt = GetLocTable(location, direction);
    if (!lt.exists) return;
    const int t = lt.table;
    core::ReportFile& out = core::CurrentReport();
    Opening(out, firstFlg);
    out.Field(0, " 使用時(ひび割れ)");
    LocationLine(out, lt);
    out.TableHeader("G配筋使H.pfm");
    out.Template(0, "G配筋使H.pfm");
    // K2 is shown only under the 2002 rule (the same ChlorideSw/H19Flg test as SvcConst::rule2002)
    // and when K2 was entered. It is rounded to 0.01.
    if ((d.Opt.ChlorideSw == 2 || d.Opt.H19Flg == 1) && d.Opt.K2InputFlg == 1) {
        out.Field(70, "K2 = " + core::FormatNum(5, 2, core::RoundValue(d.Inp.K2Value, 0.01, 0)) + "、");
    }
    out.Field(60, YoungRatioText());

    // The limit Wlim = k × c, spelled over the second and third rows of
    // every section.
    const std::string limitK = "  " + core::Format(rebar::GetPointFactor(location), "0.0000") + "×" +
                               core::Format(r.CrackCover[location][t], "0.0");
    const std::string limitW = "     =" + core::Format(r.CrackWlim[location][t], "0.0000");
    for (int s : lt.sections) {
        for (int p = lt.points; p >= 1; --p) {
            out.Template(0, "G配筋使.pfm", p == 1);
            out.Field(0, RowCaption(lt, s, p));
            CrackCellFields(p, s, location, t, CellBarSizes(p, s, location, t));
            // These are rows P-1 and P-2 of each section. With P = 2 only the first part is
            // printed, and with P = 1 neither part is.
            if (p == lt.points - 1) out.Field(10, limitK);
            if (p == lt.points - 2) out.Field(10, limitW);
        }
    }
    CloseTableG(location, t);
}

bool WriteChlorideTableG(int location, int direction, int firstFlg) {
    // Returns false with nothing written when the check does not cover the location or the
    // location does not exist.
    if (!ChlorideChecked(location)) return false;
    const LocTable lt = GetLocTable(location, direction);
    if (!lt.exists) return false;
    const int t = lt.table;
    core::ReportFile& out = core::CurrentReport();
    Opening(out, firstFlg);
    out.Field(0, " 使用時(塩化物イオン)");
    LocationLine(out, lt);
    // This table alone puts an extra blank line between the location line and its header.
    out.Template(0, "1行.pfm");
    out.TableHeader("G配筋使2H.pfm");
    out.Template(0, "G配筋使2H.pfm");
    for (int s : lt.sections) {
        for (int p = lt.points; p >= 1; --p) {
            out.Template(0, "G配筋使2.pfm", p == 1);
            out.Field(0, RowCaption(lt, s, p));
            ChlorideCellFields(p, s, location, t);
        }
    }
    CloseTableG(location, t);
    return true;
}

int WriteCompTableG(int location, int direction, int firstFlg) {
    const core::DesignData& d = core::D();
    if (d.Opt.H19Flg != 1) return 0;
    const LocTable lt = GetLocTable(location, direction);
    if (!lt.exists) return 0;
    const int t = lt.table;
    const double gammaI = d.Fac.GammaISvc;
    core::ReportFile& out = core::CurrentReport();
    Opening(out, firstFlg);
    out.Field(0, " 使用時(圧縮応力)");
    LocationLine(out, lt);
    out.TableHeader("G配筋表GcH.pfm");
    out.Template(0, "G配筋表GcH.pfm");
    // The same GammaISvc divides the stored σ'c in CompCellFields; here it is printed to two
    // decimals in header field 50.
    out.Field(50, core::FormatNum(4, 2, gammaI));
    out.Field(60, YoungRatioText());
    for (int s : lt.sections) {
        for (int p = lt.points; p >= 1; --p) {
            out.Template(0, "G配筋表Gc.pfm", p == 1);
            out.Field(0, RowCaption(lt, s, p));
            CompCellFields(p, s, location, t, CellBarSizes(p, s, location, t));
        }
    }
    CloseTableG(location, t);
    return 1;
}

}  // namespace design_lsd
