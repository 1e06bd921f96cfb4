// The check files of the limit-state member design: the detailed listing
// "Chk_SyousaGenN.csv", appended location by location, and the check table
// "ChkG4.csv", written whole at the end.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/check_file.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/textfile.h"
#include "design_lsd/k4_g.h"
#include "design_lsd/k4_tables.h"
#include "design_lsd/member_search.h"
#include "design_lsd/section_checks.h"
#include "platform/platform.h"
#include "rebar/location_table.h"

namespace design_lsd {

namespace {

using core::FormatNumOrDash;

// Whether the seismic ultimate check ran for a location: only where the
// location carries a seismic moment. Otherwise its capacities and ratios
// are not results of this calculation and are printed as dashes.
bool SeismicChecked(int location, int direction) { return HasSeismicMoment(location, direction); }

}  // namespace

// ---------------------------------------------------------------------------
// "Chk_SyousaGenN.csv"
// ---------------------------------------------------------------------------

int WriteUltCsvG(int location, int quakeFlg, int direction) {
    // Appends one location's ultimate check to the listing: the normal slot 1, or the seismic slot
    // 3 when quakeFlg is 1.
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    // The appender is built before the table lookup, so a location without a table still commits,
    // adding no lines.
    core::CheckFileAppender out(kLsdCheckCsvFile);
    const LocTable lt = GetLocTable(location, direction);
    if (!lt.exists) return out.Commit();
    const int slot = quakeFlg == 1 ? 3 : 1;
    const int t = lt.table;
    // The normal check always ran. The seismic one ran only where SeismicChecked says so, and
    // otherwise kInfiniteRatio replaces Mud and the ratio so that they print as dashes.
    const bool ran = slot == 1 || SeismicChecked(location, direction);
    out.Line(lt.name);
    for (int s : lt.sections) {
        // Points run from lt.points down to 1, so each section lists its highest point first.
        for (int p = lt.points; p >= 1; --p) {
            const double mud = ran ? r.Mud[p][s][location][slot][t] : kInfiniteRatio;
            const double ratio = ran ? r.MudRatio[p][s][location][slot][t] : kInfiniteRatio;
            // Bit 0 of BarStateFlg adds ※ after the ratio. It is never set when the check did not
            // run.
            const bool flagged = ran && (r.BarStateFlg[p][s][location][t] & 1) != 0;
            out.Line(RowCaption(lt, s, p));
            out.Line(core::ZoneLine("Md(kN･m)",
                                    FormatNumOrDash(8, d.Pres.MomDecCnt, d.Work.MomSummary[p][s][location][slot][t])));
            out.Line(core::ZoneLine("Mud(kN･m)", FormatNumOrDash(8, 3, mud)));
            out.Line(core::ZoneLine("γi･Md/Mud", FormatNumOrDash(4, 2, ratio) + (flagged ? "※" : "")));
        }
    }
    return out.Commit();
}

int WriteCrackCsvG(int location, int direction) {
    const core::DesignData& d = core::D();
    core::CheckFileAppender out(kLsdCheckCsvFile);
    const LocTable lt = GetLocTable(location, direction);
    if (!lt.exists) return out.Commit();
    const int t = lt.table;
    out.Line(lt.name);
    for (int s : lt.sections) {
        for (int p = lt.points; p >= 1; --p) {
            out.Line(RowCaption(lt, s, p));
            out.Line(core::ZoneLine("Ms(kN･m)",
                                    FormatNumOrDash(8, d.Pres.MomDecCnt, d.Work.MomSummary[p][s][location][2][t])));
            out.Line(core::ZoneLine("W ひび割れ幅(cm)", FormatNumOrDash(6, 4, d.Res.CrackW[p][s][location][t])));
        }
    }
    return out.Commit();
}

int WriteChlorideCsvG(int location, int direction) {
    const core::DesignData& d = core::D();
    core::CheckFileAppender out(kLsdCheckCsvFile);
    // A location without a chloride check commits an empty append.
    if (!ChlorideChecked(location)) return out.Commit();
    const LocTable lt = GetLocTable(location, direction);
    if (!lt.exists) return out.Commit();
    const int t = lt.table;
    out.Line("使用時－鋼材位置における塩化物イオン濃度の検討");
    out.Line(lt.name);
    for (int s : lt.sections) {
        for (int p = lt.points; p >= 1; --p) {
            out.Line(RowCaption(lt, s, p));
            out.Line(core::ZoneLine("γi・Cd/Clim",
                                    FormatNumOrDash(9, 2, d.Res.ChlorideRes[p][s][location][t].Ratio)));
        }
    }
    return out.Commit();
}

// ---------------------------------------------------------------------------
// "ChkG4.csv"
// ---------------------------------------------------------------------------

namespace {

// Selects the rows and points that G4Cells lists for a block.
enum class CellSet { WallHorizontal, WallVertical, SlabParallel, SlabPerpendicular };

struct G4Block {
    const char* caption;
    bool ultimate;
    int slot;  // ultimate: 1 normal, 3 seismic
    int location;
    CellSet cells;
    // Blocks flagged quayOnly are written only when FacilitySw is 1.
    bool quayOnly;
};

const std::vector<G4Block>& G4Blocks() {
    using C = CellSet;
    // The order of the table: ultimate normal, ultimate seismic, then serviceability. Within each
    // group the rows go by member and face. For example, location 10 comes before 9 for the front
    // wall horizontal bars.
    static const std::vector<G4Block> blocks = {
        {"前壁水平外側", true, 1, 10, C::WallHorizontal, false},
        {"前壁水平内側", true, 1, 9, C::WallHorizontal, false},
        {"前壁鉛直外側", true, 1, 12, C::WallVertical, false},
        {"前壁鉛直内側", true, 1, 11, C::WallVertical, false},
        {"側壁水平外側", true, 1, 2, C::WallHorizontal, true},
        {"側壁水平内側", true, 1, 1, C::WallHorizontal, true},
        {"側壁鉛直外側", true, 1, 4, C::WallVertical, true},
        {"側壁鉛直内側", true, 1, 3, C::WallVertical, true},
        {"動水圧－前壁水平外側", true, 3, 10, C::WallHorizontal, true},
        {"動水圧－前壁水平内側", true, 3, 9, C::WallHorizontal, true},
        {"動水圧－前壁鉛直外側", true, 3, 12, C::WallVertical, true},
        {"動水圧－前壁鉛直内側", true, 3, 11, C::WallVertical, true},
        {"動水圧－側壁水平外側", true, 3, 2, C::WallHorizontal, true},
        {"動水圧－側壁水平内側", true, 3, 1, C::WallHorizontal, true},
        {"動水圧－側壁鉛直外側", true, 3, 4, C::WallVertical, true},
        {"動水圧－側壁鉛直内側", true, 3, 3, C::WallVertical, true},
        {"底版A法平下側", true, 1, 54, C::SlabParallel, false},
        {"底版A法平上側", true, 1, 53, C::SlabParallel, false},
        {"底版A法直下側", true, 1, 52, C::SlabPerpendicular, false},
        {"底版A法直上側", true, 1, 51, C::SlabPerpendicular, false},
        {"底版B法平下側", true, 1, 58, C::SlabParallel, true},
        {"底版B法平上側", true, 1, 57, C::SlabParallel, true},
        {"底版B法直下側", true, 1, 56, C::SlabPerpendicular, true},
        {"底版B法直上側", true, 1, 55, C::SlabPerpendicular, true},
        {"地震時－底版A法平下側", true, 3, 54, C::SlabParallel, true},
        {"地震時－底版A法平上側", true, 3, 53, C::SlabParallel, true},
        {"地震時－底版A法直下側", true, 3, 52, C::SlabPerpendicular, true},
        {"地震時－底版A法直上側", true, 3, 51, C::SlabPerpendicular, true},
        {"地震時－底版B法平下側", true, 3, 58, C::SlabParallel, true},
        {"地震時－底版B法平上側", true, 3, 57, C::SlabParallel, true},
        {"地震時－底版B法直下側", true, 3, 56, C::SlabPerpendicular, true},
        {"地震時－底版B法直上側", true, 3, 55, C::SlabPerpendicular, true},
        {"前壁水平外側", false, 0, 10, C::WallHorizontal, false},
        {"前壁水平内側", false, 0, 9, C::WallHorizontal, false},
        {"前壁鉛直外側", false, 0, 12, C::WallVertical, false},
        {"前壁鉛直内側", false, 0, 11, C::WallVertical, false},
        {"側壁水平外側", false, 0, 2, C::WallHorizontal, true},
        {"側壁水平内側", false, 0, 1, C::WallHorizontal, true},
        {"側壁鉛直外側", false, 0, 4, C::WallVertical, true},
        {"側壁鉛直内側", false, 0, 3, C::WallVertical, true},
        {"底版A室法平下側", false, 0, 54, C::SlabParallel, false},
        {"底版A室法平上側", false, 0, 53, C::SlabParallel, false},
        {"底版A室法直下側", false, 0, 52, C::SlabPerpendicular, false},
        {"底版A室法直上側", false, 0, 51, C::SlabPerpendicular, false},
        {"底版B室法平下側", false, 0, 58, C::SlabParallel, true},
        {"底版B室法平上側", false, 0, 57, C::SlabParallel, true},
        {"底版B室法直下側", false, 0, 56, C::SlabPerpendicular, true},
        {"底版B室法直上側", false, 0, 55, C::SlabPerpendicular, true},
    };
    return blocks;
}

struct G4Cell {
    int row;
    int point;
};

std::vector<G4Cell> G4Cells(CellSet set) {
    const core::DesignData& d = core::D();
    // top is one more than MomDivCnt. For example, MomDivCnt 4 gives top 5, so horizontal wall
    // cells use points 5 to 2 and vertical wall cells use points 5 to 1.
    const int top = d.Opt.MomDivCnt + 1;
    std::vector<int> rows;
    std::vector<int> points;
    switch (set) {
        case CellSet::WallHorizontal:
            // Quay walls use rows 5 and 4 for the horizontal wall cells; any other facility uses
            // rows 3 and 1.
            rows = d.Opt.FacilitySw == 1 ? std::vector<int>{5, 4} : std::vector<int>{3, 1};
            for (int p = top; p >= 2; --p) points.push_back(p);
            break;
        case CellSet::WallVertical:
            rows = {3, 2, 1};
            for (int p = top; p >= 1; --p) points.push_back(p);
            break;
        case CellSet::SlabParallel:
            rows = {3, 1};
            points = {2, 3, 4};
            break;
        case CellSet::SlabPerpendicular:
            rows = {2, 1};
            points = {1, 3, 5};
            break;
    }
    std::vector<G4Cell> cells;
    // The cells come row by row with all points of each row. For example, SlabParallel yields
    // (3,2), (3,3), (3,4), (1,2), (1,3), (1,4).
    for (int r : rows) {
        for (int p : points) cells.push_back({r, p});
    }
    return cells;
}

// Whether the check phase designed a location in the standard direction
// (room B of a bottom slab with one room across the face line is not).
bool DesignedInStandardDirection(int location) {
    // A location inside the inclusive range [first, last] of any direction-0 group counts as
    // designed.
    for (const LocGroup& g : GetCheckGroups()) {
        if (g.direction == 0 && location >= g.first && location <= g.last) return true;
    }
    return false;
}

void WriteG4Block(core::TextWriter& out, const G4Block& b) {
    using core::Item;
    const core::DesignData& d = core::D();
    const core::ResultData& r = d.Res;
    const int loc = b.location;
    const int dec = d.Pres.MomDecCnt;
    out.WriteLine(b.caption);
    if (b.ultimate) {
        out.WriteRecord({Item::None(), Item::Txt("Md"), Item::Txt("Mud"), Item::Txt("γi･Md/Mud")});
        // Only direction 0 is tested, because the table reads index 0 of the last dimension, the
        // standard direction.
        const bool ran = b.slot == 1 || SeismicChecked(loc, 0);
        for (const G4Cell& c : G4Cells(b.cells)) {
            const int p = c.point, s = c.row;
            out.WriteRecord({Item::Txt(rebar::PositionLabel(s, p)),
                             Item::Txt(FormatNumOrDash(8, dec, d.Work.MomSummary[p][s][loc][b.slot][0])),
                             Item::Txt(FormatNumOrDash(8, 3, ran ? r.Mud[p][s][loc][b.slot][0] : kInfiniteRatio)),
                             Item::Txt(FormatNumOrDash(4, 2, ran ? r.MudRatio[p][s][loc][b.slot][0] : kInfiniteRatio))});
        }
        return;
    }
    // Each serviceability row shows the crack moment (slot 2), the crack width W, the stress
    // moment (slot 4) and the ratio.
    out.WriteRecord({Item::None(), Item::Txt("Ms(W)"), Item::Txt("W"), Item::Txt("Ms(σc)"), Item::Txt("γi･γc")});
    // The compressive stress is checked in the H19 edition only.
    const bool stressChecked = CompressiveStressChecked();
    for (const G4Cell& c : G4Cells(b.cells)) {
        const int p = c.point, s = c.row;
        out.WriteRecord({Item::Txt(rebar::PositionLabel(s, p)),
                         Item::Txt(FormatNumOrDash(8, dec, d.Work.MomSummary[p][s][loc][2][0])),
                         Item::Txt(FormatNumOrDash(6, 4, r.CrackW[p][s][loc][0])),
                         Item::Txt(FormatNumOrDash(8, dec, d.Work.MomSummary[p][s][loc][4][0])),
                         Item::Txt(FormatNumOrDash(6, 2, stressChecked ? r.SigmaCd[p][s][loc][0] : kInfiniteRatio))});
    }
}

}  // namespace

int WriteChkG4() {
    const core::DesignData& d = core::D();
    // The table file name is resolved within the work folder without regard to case.
    const std::filesystem::path path = core::ResolveNoCase(d.Path.WorkDir, kLsdCheckTableFile);
    core::TextWriter out;
    // If the file cannot be opened, nothing is written and control goes to the error path.
    if (out.Open(path)) {
        const bool quay = d.Opt.FacilitySw == 1;
        for (const G4Block& b : G4Blocks()) {
            if (b.quayOnly && !quay) continue;
            // A location not designed in the standard direction has no table values, so its block
            // is left out.
            if (!DesignedInStandardDirection(b.location)) continue;
            WriteG4Block(out, b);
        }
        // Only a successful commit returns 0. A failed commit falls through to the same cleanup as
        // a failed open.
        if (out.Commit()) return 0;
    }
    out.Abandon();
    // The file of an earlier calculation would pass for this one's.
    std::error_code ec;
    // The error_code overloads keep a failed check or removal from throwing, so the message is
    // shown in every case.
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    plat::MsgBox(core::PathToUtf8(path) + "書き込み中にエラー発生", plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace design_lsd
