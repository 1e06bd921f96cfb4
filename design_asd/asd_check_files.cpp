/*
 * Writes the two allowable-stress check files from the design results in D(). WriteCheckCsvKyo
 * adds one location's block to the CSV through a CheckFileAppender: the name line, the pull-out
 * lines of a partition wall, then four print lines per check point. WriteCheckTableKyo rewrites
 * the table file from the fixed TableBlocks list, one TableRecord per point and section. The table
 * always reads direction slot 0, while the CSV reads the slot that DirTable chooses for the
 * direction.
 */
#include "design_asd/asd_check_files.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/check_file.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/textfile.h"
#include "design_asd/asd_report_tables.h"
#include "design_asd/asd_section_check.h"
#include "platform/platform.h"

namespace design_asd {

namespace {

// One block of "ChkK4.csv": member label, location and the order of its
// loops (points in the outer loop when pointsOuter), sections as listed.
struct TableBlock {
    const char* label;
    int location;
    bool pointsOuter;
    std::vector<int> sections;
    bool slab;  // 5 points instead of MomDivCnt + 1
};

// Built once, on the first call. The list order is the order of the blocks in the file.
const std::vector<TableBlock>& TableBlocks() {
    static const std::vector<TableBlock> blocks = {
        {"側壁鉛直内側", 3, false, {1, 2, 3}, false},
        {"側壁鉛直外側", 4, false, {1, 2, 3}, false},
        {"側壁水平内側", 1, false, {5, 4, 3, 2, 1}, false},
        {"側壁水平外側", 2, false, {5, 4, 3, 2, 1}, false},
        {"前壁鉛直内側", 11, false, {1, 2, 3}, false},
        {"前壁鉛直外側", 12, false, {1, 2, 3}, false},
        {"前壁水平内側", 9, false, {5, 4, 3, 2, 1}, false},
        {"前壁水平外側", 10, false, {5, 4, 3, 2, 1}, false},
        {"底版A室法平上側", 53, false, {1, 2, 3}, true},
        {"底版A室法平下側", 54, false, {1, 2, 3}, true},
        {"底版A室法直上側", 51, true, {3, 2, 1}, true},
        {"底版A室法直下側", 52, true, {3, 2, 1}, true},
        {"底版C室法平上側", 61, false, {1, 2, 3}, true},
        {"底版C室法平下側", 62, false, {1, 2, 3}, true},
        {"底版C室法直上側", 59, true, {3, 2, 1}, true},
        {"底版C室法直下側", 60, true, {3, 2, 1}, true},
        {"底版B室法平上側", 57, false, {1, 2, 3}, true},
        {"底版B室法平下側", 58, false, {1, 2, 3}, true},
        {"底版B室法直上側", 55, true, {3, 2, 1}, true},
        {"底版B室法直下側", 56, true, {3, 2, 1}, true},
        {"法直隔壁(横隔壁)鉛直", 44, false, {1, 2, 3}, false},
        {"法直隔壁(横隔壁)水平", 43, true, {3, 2, 1}, false},
        {"法平隔壁(縦隔壁)鉛直", 46, false, {1, 2, 3}, false},
        {"法平隔壁(縦隔壁)水平", 45, true, {3, 2, 1}, false},
    };
    return blocks;
}

// The record has five quoted texts: the label, the position label, and the moment of case slot 1
// with MomDecCnt decimals. Then come σs with 3 decimals and σc with 2, all in direction slot 0.
void TableRecord(core::TextWriter& out, const char* label, int location, int point, int section) {
    const core::DesignData& d = core::D();
    using core::Item;
    out.WriteRecord({Item::Txt(label),
                     Item::Txt(rebar::PositionLabel(section, point)),
                     Item::Txt(core::FormatNum(8, d.Pres.MomDecCnt, d.Work.MomSummary[point][section][location][1][0])),
                     Item::Txt(core::FormatNum(8, 3, d.Res.AsdChkA[point][section][location][0])),
                     Item::Txt(core::FormatNum(4, 2, d.Res.AsdChkB[point][section][location][0]))});
}

}  // namespace

int WriteCheckCsvKyo(std::int16_t location, std::int16_t direction) {
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    const int loc = location;
    core::CheckFileAppender out(kAsdCheckCsvFile);
    // An out-of-range location, or a partition wall that does not exist, commits with no line
    // added. The result is still Commit's.
    if (loc < 0 || loc > 82 || (IsPartition(loc) && !PartitionExists(loc))) return out.Commit();
    const int t = DirTable(loc, direction);

    if (IsPartition(loc)) {
        out.Line(d.Tbl.RebarLocName[loc]);
        const PullOutCell cell = GoverningPullOut(loc);
        const int p = cell.point, s = cell.section;
        out.Line(PullOutTitle(loc));
        // MemberForce is indexed from the partition number less 42, so locations 43 .. 46 read
        // entries 1 .. 4.
        out.Line(core::ZoneLine("Td", core::FormatNum(8, 3, d.Work.MemberForce[loc - 42].T)));
        out.Line(BarSizesText(r.BarDia1[p][s][loc][0], r.BarDia2[p][s][loc][0]) + "@" +
                 core::FormatNum(5, 1, r.BarPitch[p][s][loc][0]));
        out.Line(core::ZoneLine("TAs", core::FormatNum(8, 3, cell.area)));
        // σst is printed only when the governing cell's pull-out check succeeded; otherwise the
        // field shows "---" at the same width.
        out.Line(core::ZoneLine("σst", cell.ok ? core::FormatNum(8, 1, r.AsdChkC[loc - 42])
                                      : core::FormatNum(8, 1, "---")));
    } else {
        out.Line(LocationName(loc, direction));
    }

    const int points = TablePointCount(loc);
    for (int l : TableSections(loc)) {
        // Points run downwards, and only the first line of a section carries its label. With 3
        // points the lines read SectionLabel(l)+"3", then SectionLabel(0)+"2" and
        // SectionLabel(0)+"1".
        for (int p = points; p >= 1; --p) {
            out.Line((p == points ? SectionLabel(l) : SectionLabel(0)) + core::Format(p, "0"));
            out.Line(core::ZoneLine("M(kN･m)", core::FormatNum(8, d.Pres.MomDecCnt, d.Work.MomSummary[p][l][loc][1][t])));
            out.Line(core::ZoneLine("σs", core::FormatNum(6, 1, r.AsdChkA[p][l][loc][t])));
            out.Line(core::ZoneLine("σc", core::FormatNum(6, 2, r.AsdChkB[p][l][loc][t])));
        }
    }
    return out.Commit();
}

int WriteCheckTableKyo() {
    const core::DesignData& d = core::D();
    const std::filesystem::path path = core::ResolveNoCase(d.Path.WorkDir, kAsdCheckTableFile);
    core::TextWriter out;
    if (out.Open(path)) {
        using core::Item;
        out.WriteLine("");
        out.WriteRecord({Item::None(), Item::Txt("部材名"), Item::Txt("M"), Item::Txt("σs"), Item::Txt("σc")});
        // Walls have MomDivCnt + 1 points, and slabs always have 5.
        const int wallPoints = d.Opt.MomDivCnt + 1;
        for (const TableBlock& b : TableBlocks()) {
            const int points = b.slab ? 5 : wallPoints;
            // With points outer and sections {3, 2, 1}, the rows run (p1,s3), (p1,s2), (p1,s1),
            // (p2,s3) and so on. Otherwise a section's points are all written before the next
            // section.
            if (b.pointsOuter) {
                for (int p = 1; p <= points; ++p)
                    for (int s : b.sections) TableRecord(out, b.label, b.location, p, s);
            } else {
                for (int s : b.sections)
                    for (int p = 1; p <= points; ++p) TableRecord(out, b.label, b.location, p, s);
            }
        }
        // A failed Open or Commit falls through to the cleanup below.
        if (out.Commit()) return 0;
    }
    out.Abandon();
    // The file of an earlier calculation would pass for this one's.
    std::error_code ec;
    // The error_code overloads keep the check and the removal from throwing. A failure to remove
    // is ignored.
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    plat::MsgBox(core::PathToUtf8(path) + "書き込み中にエラー発生", plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace design_asd
