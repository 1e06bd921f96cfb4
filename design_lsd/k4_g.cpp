// The member-design stage of the limit-state method and the frame of its
// sections: the own lines of "K4.pdt" and "K5.pdt" and the order in which
// the table, figure and check-file writers are called.
#include "design_lsd/k4_g.h"

#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "design_lsd/k4_figures.h"
#include "design_lsd/k4_tables.h"
#include "design_lsd/member_search.h"
#include "figures/slab/slab_summary.h"
#include "moments/rebar_result_figures.h"
#include "rebar/bar_text.h"

namespace design_lsd {

namespace {

// The fatigue body (fatigue::WriteFatigueBody once it is built): the one
// place where the fatigue section hands over to it.
FatigueBodyFn g_fatigueBody = nullptr;

// ---- Block 1: effective depths ----

void WriteEffectiveDepths(core::ReportFile& out) {
    const core::DesignData& d = core::D();
    const core::InputData& in = d.Inp;
    const auto& eff = d.Res.EffDepth;
    // h3 is Dims[5] × 100 / 3, rounded by RoundValue: 0.45 gives about 15.0. depthH adds it to the
    // plain depth of the same cell.
    const double h3 = core::RoundValue(in.Dims[5] * 100.0 / 3.0, 0.1, 4);
    auto depth = [&](int p, int s, int m) { return core::FormatNum(5, 1, eff[p][s][m][0]); };
    auto depthH = [&](int p, int s, int m) { return core::FormatNum(5, 1, eff[p][s][m][0] + h3); };
    // The flag given to fields 14 and 15. It is true when either direction has more than one room.
    const bool partitions = in.RoomCnt[1] > 1 || in.RoomCnt[2] > 1;

    // The layout is chosen by whether any haunch bit is set.
    out.Template(0, d.Opt.HaunchBits != 0 ? "有効厚a.pfm" : "有効厚b.pfm");
    const std::vector<core::FieldLine> fields = {
        {1, core::FormatNum(4, 1, in.Dims[15] * 100.0)},
        {2, core::FormatNum(4, 1, in.Dims[14] * 100.0)},
        {30, d.Pres.WallName[1]},
        {31, core::FormatNum(5, 1, in.WallThick.Front * 100.0)},
        {32, depth(2, 1, 10)},
        {33, depthH(2, 1, 10)},
        {34, depth(2, 1, 12)},
        {35, depthH(2, 1, 12)},
        {36, depth(1, 1, 9)},
        {37, depth(1, 1, 11)},
        {40, d.Pres.WallName[2]},
        {41, core::FormatNum(5, 1, in.WallThick.Rear * 100.0)},
        {42, depth(2, 1, 18)},
        {43, depthH(2, 1, 18)},
        {44, depth(2, 1, 20)},
        {45, depthH(2, 1, 20)},
        {46, depth(1, 1, 17)},
        {47, depth(1, 1, 19)},
        {60, d.Pres.WallName[0]},
        {0, core::FormatNum(5, 1, in.WallThick.Side * 100.0)},
        {3, depth(2, 1, 2)},
        {20, depthH(2, 1, 2)},
        {4, depth(2, 1, 4)},
        {21, depthH(2, 1, 4)},
        {5, depth(1, 1, 1)},
        {6, depth(1, 1, 3)},
        {50, d.Opt.SlabBarOrderSw == 1 ? "直角" : "平行"},
        {7, core::FormatNum(5, 1, in.Dims[13] * 100.0)},
        {8, core::FormatNum(4, 1, in.Dims[17] * 100.0)},
        {9, core::FormatNum(4, 1, in.Dims[16] * 100.0)},
        {10, depth(3, 1, 52)},
        {22, depth(3, 3, 52)},
        {11, depth(3, 1, 54)},
        {23, depth(3, 3, 54)},
        {12, depth(3, 1, 51)},
        {13, depth(3, 3, 53)},
        {14, depth(2, 1, 43), partitions},
        {15, depthH(2, 1, 43), partitions},
    };
    core::WriteFieldLines(out, fields);
}

// ---- Block 2: materials ----

// A reference to one of the sketches of the section, with the sketch
// written beside it. 0, or -1 after the figure writer's message.
int SketchRef(core::ReportFile& out, const char* form, const char* figure) {
    // The reference is placed in the section before the sketch file is written. The sketch
    // writer's 0 or -1 is passed back unchanged.
    out.TemplateFigure(0, form, figure);
    return WriteK4Figure(figure);
}

int WriteMaterials(core::ReportFile& out) {
    const core::DesignData& d = core::D();
    const core::InputData& in = d.Inp;
    // A zero safety factor gives 0 instead of a division by zero. Otherwise the design strength is
    // the characteristic value over the factor, rounded by RoundValue at step 0.1; for example, 24
    // / 1.3 ≈ 18.46 before rounding.
    const double fyd = d.Fac.GammaSUlt != 0.0 ? core::RoundValue(in.Fyk / d.Fac.GammaSUlt, 0.1, 0) : 0.0;
    const double fcd = d.Fac.GammaCUlt != 0.0 ? core::RoundValue(in.Fck / d.Fac.GammaCUlt, 0.1, 0) : 0.0;
    out.HeadingM(1, "部材の検討");
    out.Template(1, "0行.pfm");
    // Any sketch failure ends the materials block with -1. WriteK4G then abandons the section.
    if (SketchRef(out, "LG_230A.PFM", kUltSectionFigure) != 0) return -1;
    out.Field(0, core::FormatField(in.Fyk, "##0.0"));
    out.Field(1, core::FormatField(d.Fac.GammaSUlt, "0.00"));
    out.Field(2, core::FormatField(fyd, "##0.0"));
    out.Field(3, core::FormatField(in.Fck, "#0.0"));
    out.Field(4, core::FormatField(d.Fac.GammaCUlt, "0.00"));
    out.Field(5, core::FormatField(fcd, "#0.0"));
    // The crack sketch that names k1, k2 and k3 is used when the chloride check or the H19 edition
    // is on.
    if (d.Opt.ChlorideSw == 2 || d.Opt.H19Flg == 1) {
        if (SketchRef(out, "CW_DKG17.PFM", kCrackFigure2002) != 0) return -1;
    } else {
        if (SketchRef(out, "LG_230C.PFM", kCrackFigure) != 0) return -1;
    }
    out.Template(0, "LG_230Wlim表.pfm");

    bool chlorideItem = false;
    if (d.Opt.ChlorideSw == 2) {
        // The chloride sub-item needs ChlorideSw 2 and at least one of C0[0] to C0[5] above
        // 0.0001. When it is present it takes "ⅱ)", pushing the compressive note to "ⅲ)".
        for (int i = 0; i <= 5; ++i) chlorideItem = chlorideItem || in.ChlorideSet.C0[i] > 0.0001;
    }
    if (chlorideItem) {
        if (SketchRef(out, "RCF_HGK32.PFM", kChlorideFigure) != 0) return -1;
        out.Field(0, "ⅱ)");
        out.Template(0, "RCF_HGK52.PFM");
        if (SketchRef(out, "RCF_HGK53.PFM", kChlorideDiffusionFigure) != 0) return -1;
    }
    if (d.Opt.H19Flg == 1 && d.Opt.DesignMethodSw == 1) {
        out.Template(0, "LG_SCEX.PFM");
        out.Field(0, chlorideItem ? "ⅲ)" : "ⅱ)");
    }
    return 0;
}

// ---- Blocks 3 to 6: the tables of every location ----

bool IsWall(int loc) { return loc >= 1 && loc <= 32; }
// Walls are locations 1 to 32 and partitions 43 to 46. Location 0 (footing) and 51 and above
// (slab) match neither.
bool IsPartition(int loc) { return loc >= 43 && loc <= 46; }

// The check-file blocks of a location: ultimate normal and seismic (not for
// partition walls), crack width, chloride ion.
int WriteLocationCsv(int loc, int t) {
    // The blocks are written in a fixed order, and the first failure stops the rest. The seismic
    // block is skipped only for partitions.
    if (WriteUltCsvG(loc, 0, t) != 0) return -1;
    if (!IsPartition(loc) && WriteUltCsvG(loc, 1, t) != 0) return -1;
    if (WriteCrackCsvG(loc, t) != 0) return -1;
    return WriteChlorideCsvG(loc, t);
}

// Walls and partitions pass 1 as the last argument; slabs pass 0 and put RegionMark(20) between
// their tables. The seismic table is always written for walls, never for partitions, and for slabs
// only on a quay. The compressive table is written for walls and slabs but not for partitions.
void WriteLocationTables(core::ReportFile& out, int loc, int t) {
    if (IsWall(loc) || IsPartition(loc)) {
        WriteUltTableG(loc, 0, t, 1);
        if (IsWall(loc)) WriteUltTableG(loc, 1, t, 1);
        WriteCrackTableG(loc, t, 1);
        WriteChlorideTableG(loc, t, 1);
        if (IsWall(loc)) WriteCompTableG(loc, t, 1);
        return;
    }
    WriteUltTableG(loc, 0, t, 1);
    if (core::D().Opt.FacilitySw == 1) {
        out.RegionMark(20);
        WriteUltTableG(loc, 1, t, 0);
    }
    out.RegionMark(20);
    WriteCrackTableG(loc, t, 0);
    out.RegionMark(20);
    WriteChlorideTableG(loc, t, 0);
    out.RegionMark(20);
    WriteCompTableG(loc, t, 0);
}

int WriteMemberTables(core::ReportFile& out) {
    const core::DesignData& d = core::D();
    // This flag makes the "側壁" heading appear once, even when several wall groups follow one
    // another.
    bool wallsStarted = false;
    for (const LocGroup& g : GetCheckGroups()) {
        // The footing group writes its own pages and is skipped by the location loop, so it adds
        // no check-file rows here.
        if (g.first == 0) {
            out.HeadingM(1, "フーチング");
            WriteFootingCheckG();
            continue;
        }
        if (IsWall(g.first) && !wallsStarted) {
            out.HeadingM(1, "側壁");
            wallsStarted = true;
        } else if (IsPartition(g.first)) {
            out.HeadingM(1, "隔壁");
            // The pull-out table comes right after the partition heading, before the partition
            // tables themselves.
            WritePullOutTableG();
        } else if (g.first >= 51 && g.direction == 0) {
            out.HeadingM(1, d.Opt.HeadCaissonFlg != 0 ? "底版－標準方向" : "底版");
        } else if (g.first >= 51) {
            out.HeadingM(1, "底版－堤頭方向");
        }
        for (int loc = g.first; loc <= g.last; ++loc) {
            WriteLocationTables(out, loc, g.direction);
            // Each location's check-file rows follow its tables, and the first failure ends the
            // whole section.
            if (WriteLocationCsv(loc, g.direction) != 0) return -1;
        }
    }
    return 0;
}

// ---- Block 9: the bottom-slab summary pages ----

struct SummaryFamily {
    // The predicate that decides whether this family is written at all.
    bool (*when)();
    int barTextCase;  // MakeBarText before the heading; 0 none
    const char* heading;
    // kind, table and caseNo are passed unchanged to DrawSlabSummary.
    int kind;
    int table;
    int caseNo;
    bool result;  // a result family: the layer captions end in "筋"
};

bool Always() { return true; }
bool HeadSlab() {
    const core::OptionData& o = core::D().Opt;
    return o.HeadCaissonFlg == 1 && o.OmitHeadSlabFlg != 1;
}
bool Quay() { return core::D().Opt.FacilitySw == 1; }
bool QuayHeadSlab() { return Quay() && HeadSlab(); }
bool H19() { return core::D().Opt.H19Flg == 1; }
bool H19HeadSlab() { return H19() && HeadSlab(); }
bool NotHead() { return core::D().Opt.HeadCaissonFlg == 0; }
bool Head() { return core::D().Opt.HeadCaissonFlg != 0; }
bool HeadNotOmitted() { return Head() && core::D().Opt.OmitHeadSlabFlg != 1; }

// The result families pass case 1 without a MakeBarText of their own: the
// bar texts of the last check family stay in force.
const SummaryFamily kSummaryFamilies[] = {
    {Always, 1, "底版－法直方向の検討(終局)", 3, 0, 1, false},
    {HeadSlab, 0, "底版－法平方向の検討(終局)", 4, 1, 1, false},
    {Quay, 3, "底版－法直方向の検討(終局地震)", 3, 0, 3, false},
    {QuayHeadSlab, 0, "底版－法平方向の検討(終局地震)", 4, 1, 3, false},
    {Always, 2, "底版－法直方向の検討(使用ひび割れ)", 3, 0, 2, false},
    {HeadSlab, 0, "底版－法平方向の検討(使用ひび割れ)", 4, 1, 2, false},
    {H19, 4, "底版－法直方向の検討(使用圧縮応力)", 3, 0, 4, false},
    {H19HeadSlab, 0, "底版－法平方向の検討(使用圧縮応力)", 4, 1, 4, false},
    {NotHead, 0, "配筋結果－底版", 5, 0, 1, true},
    {Head, 0, "配筋結果－底版(法直方向の検討)", 5, 0, 1, true},
    {HeadNotOmitted, 0, "配筋結果－底版(法平方向の検討)", 6, 1, 1, true},
    {HeadNotOmitted, 0, "配筋結果－底版(合成)", 7, 2, 1, true},
};

int WriteSlabSummaries(core::ReportFile& out) {
    // Index 0 is unused; layers 1 to 4 each get one figure per family.
    static const char* const kLayerCaption[5] = {"", "－法直方向上側", "－法直方向下側", "－法平方向上側",
                                                 "－法平方向下側"};
    const core::InputData& in = core::D().Inp;
    for (const SummaryFamily& f : kSummaryFamilies) {
        if (!f.when()) continue;
        if (f.barTextCase != 0) rebar::MakeBarText(f.barTextCase);
        out.HeadingN(1, f.heading);
        for (int layer = 1; layer <= 4; ++layer) {
            // For example, "配筋結果－底版" + "－法直方向上側" + "筋" gives "配筋結果－底版－法直方向上側筋".
            const std::string caption = std::string(f.heading) + kLayerCaption[layer] + (f.result ? "筋" : "");
            if (figures::DrawSlabSummary(f.kind, in.RoomCnt[1], in.RoomCnt[2], caption, f.table, 2, layer,
                                         f.caseNo) != 0) {
                return -1;
            }
        }
    }
    return 0;
}

// ---- The sections ----

int WriteK4G() {
    core::ReportFile& out = core::CurrentReport();
    // When the section cannot be opened, nothing is written and there is nothing to abandon.
    if (out.Open(core::kMemberDesignSection) != 0) return -1;
    if (WriteK4BodyG() != 0) {
        out.Abandon();
        return -1;
    }
    return out.Close();
}

int WriteK5G() {
    const core::DesignData& d = core::D();
    core::ReportFile& out = core::CurrentReport();
    if (out.Open(core::kFatigueSection) != 0) return -1;
    // The head direction needs HeadCaissonFlg to be exactly 1, although the heading text changes
    // for any nonzero value.
    const bool head = d.Opt.HeadCaissonFlg == 1;
    out.HeadingM(0, d.Opt.HeadCaissonFlg != 0 ? "疲労限界状態の検討－標準方向" : "疲労限界状態の検討");
    // g_fatigueBody is not checked here; DesignMemberG calls this only when it is set.
    int rc = g_fatigueBody(0);
    // The head direction is written only after the standard direction has succeeded.
    if (rc == 0 && head) {
        out.HeadingM(0, "疲労限界状態の検討－堤頭方向");
        rc = g_fatigueBody(1);
    }
    if (rc != 0) {
        out.Abandon();
        return -1;
    }
    return out.Close();
}

// After a failure no section or check table of this stage may remain: they
// would pass for results of the calculation that failed.
void RemoveStageOutputs() {
    // All three outputs are deleted whichever of them failed, matching their names
    // case-insensitively.
    const std::filesystem::path& dir = core::D().Path.WorkDir;
    core::DeleteFilesNoCase(dir, core::kMemberDesignSection.name);
    core::DeleteFilesNoCase(dir, core::kFatigueSection.name);
    core::DeleteFilesNoCase(dir, kLsdCheckTableFile);
}

}  // namespace

int WriteK4BodyG() {
    core::ReportFile& out = core::CurrentReport();
    // The order of the blocks is the order of the section: effective depths, materials, member
    // tables, rebar results, then slab summaries. The first failure stops the rest.
    out.HeadingM(0, "部材の設計");
    out.Template(1, "1行.pfm");
    out.HeadingM(1, "有効厚");
    WriteEffectiveDepths(out);
    if (WriteMaterials(out) != 0) return -1;
    if (WriteMemberTables(out) != 0) return -1;
    if (moments::WriteRebarResults() != 0) return -1;
    return WriteSlabSummaries(out);
}

// Returning the previous writer lets a caller restore it afterwards.
FatigueBodyFn SetFatigueBodyWriter(FatigueBodyFn fn) {
    const FatigueBodyFn before = g_fatigueBody;
    g_fatigueBody = fn;
    return before;
}

int DesignMemberG(int mode) {
    // A failed check phase returns before any file is written, so there is nothing to remove.
    if (DesignMemberChecksG(mode) != 0) return -1;
    int rc = WriteK4G();
    // "K5.pdt" is written only for FacilitySw 2 and only while a fatigue body is installed.
    if (rc == 0 && core::D().Opt.FacilitySw == 2 && g_fatigueBody != nullptr) rc = WriteK5G();
    if (rc == 0) rc = WriteChkG4();
    if (rc != 0) {
        // Any later failure removes all three outputs, including those that were written
        // successfully.
        RemoveStageOutputs();
        return -1;
    }
    return 0;
}

}  // namespace design_lsd
