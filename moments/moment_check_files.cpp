/*
 * Appends moment blocks to the two check files. Each routine records into its own
 * CheckFileAppender and returns what that appender's Commit returns, or -1 from RefuseArgument.
 * WriteMomentGridCsv and WriteCornerMomentCsv write grids the caller passes in. WriteMomentSumCsv
 * and WriteMomentCsvAll read MomSummary from the design data, so they show only what the summaries
 * have already stored there. Arguments are range-checked before any appender is opened, so a
 * refused call records nothing. Within each row, points are listed from the highest down.
 */
#include "moments/moment_check_files.h"

#include <algorithm>
#include <vector>

#include "core/check_file.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/textfile.h"
#include "platform/platform.h"
#include "rebar/layout.h"
#include "rebar/location_table.h"

namespace moments {

namespace {

using core::CheckFileAppender;
using core::Item;

// Indexed directly by caseNo, so entry 0 is never used; the callers' range checks keep caseNo
// within 1 to 4.
const char* const kCaseText[5] = {"", "許or終", "使", "地", "使圧応"};

bool IsSlab(int kind) { return kind == 2 || kind == -2; }

// Points of a block: 5 for the bottom slab, MomDivCnt + 1 for the walls.
int PointCount(int kind) {
    if (IsSlab(kind)) return 5;
    // A MomDivCnt above 6 means eight divisions and 9 points; otherwise six divisions and 7
    // points. The slab's 5 points match its four divisions.
    return core::D().Opt.MomDivCnt > 6 ? 9 : 7;
}

Item RowLabel(int row, int point) {
    return Item::Txt(rebar::PositionLabel(row, point));
}

void SumBlock(CheckFileAppender& out, int kind, int rowCount, int component, int rebarLoc,
              int caseNo, int dir) {
    const core::DesignData& d = core::D();
    // A dir of 0 takes the plain location names; any other dir takes the RebarLocNameHead names.
    const std::string& name = dir == 0 ? d.Tbl.RebarLocName[rebarLoc]
                                       : d.Tbl.RebarLocNameHead[rebarLoc];
    out.Record({Item::Txt(kCaseText[caseNo]), Item::Txt(name)});
    out.Record({Item::None(), Item::Txt(component == 1 ? "MX" : "MY")});
    const int n = PointCount(kind);
    for (int row = 1; row <= rowCount; ++row) {
        // Points run from n down to 1, so each row starts at its highest point, as in the grid
        // blocks.
        for (int p = n; p >= 1; --p) {
            out.Record({RowLabel(row, p),
                        Item::Num(d.Work.MomSummary[p][row][rebarLoc][caseNo][dir])});
        }
    }
}

// Side walls j = 1 to 8 (locations 4j-3 to 4j) and the slab rooms of one
// direction, for one case.
void WallSumBlocks(CheckFileAppender& out, int caseNo) {
    // Part j covers locations 4j-3 to 4j, e.g. j = 2 gives 5 and 6 (MY, rows 1 to 5 including the
    // corner rows 4 and 5) and 7 and 8 (MX, rows 1 to 3). Component 2 is labelled MY.
    for (int j = 1; j <= 8; ++j) {
        SumBlock(out, 0, 5, 2, 4 * j - 3, caseNo, 0);
        SumBlock(out, 0, 5, 2, 4 * j - 2, caseNo, 0);
        SumBlock(out, 0, 3, 1, 4 * j - 1, caseNo, 0);
        SumBlock(out, 0, 3, 1, 4 * j, caseNo, 0);
    }
}

void SlabSumBlocks(CheckFileAppender& out, int caseNo, int dir) {
    // Rooms beyond eight have no rebar locations.
    const int rooms = std::min(rebar::GetRoomCnt(dir), 8);
    for (int i = 1; i <= rooms; ++i) {
        // Room i starts at 51 + 4(i - 1): room 1 uses 51 to 54 and room 8 uses 79 to 82. The first
        // two are labelled MX and the last two MY.
        const int base = 51 + 4 * (i - 1);
        SumBlock(out, 2, 3, 1, base, caseNo, dir);
        SumBlock(out, 2, 3, 1, base + 1, caseNo, dir);
        SumBlock(out, 2, 3, 2, base + 2, caseNo, dir);
        SumBlock(out, 2, 3, 2, base + 3, caseNo, dir);
    }
}

// Shows the message and returns -1, so a caller can return the result directly.
int RefuseArgument(const std::string& what) {
    plat::MsgBox("モーメントのチェックファイルに書けない値です（" + what + "）",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace

int WriteMomentGridCsv(int kind, const std::string& label, const core::MomentGridRec& grid1,
                       const core::MomentGridRec& grid2, int caseNo, int twoGrids) {
    // Case 4 (使圧応) is accepted only here; the other routines stop at 3.
    if (caseNo < 1 || caseNo > 4) return RefuseArgument("case " + std::to_string(caseNo));
    CheckFileAppender out(IsSlab(kind) ? kSlabCheckFile : kWallCheckFile);
    out.Record({Item::Txt(std::string(kCaseText[caseNo]) + "-" + label)});
    // With twoGrids 0, grid2 is never read, so a caller may pass the same grid twice.
    if (twoGrids == 0) {
        out.Record({Item::None(), Item::Txt("MX"), Item::Txt("MY")});
    } else {
        out.Record({Item::None(), Item::Txt("MX2"), Item::Txt("MX1"), Item::Txt("MY2"),
                    Item::Txt("MY1")});
    }
    const int n = PointCount(kind);
    for (int row = 1; row <= 3; ++row) {
        for (int p = n; p >= 1; --p) {
            const core::MomentCellRec& c1 = grid1.Cell[p][row];
            const core::MomentCellRec& c2 = grid2.Cell[p][row];
            if (twoGrids == 0) {
                out.Record({RowLabel(row, p), Item::Num(c1.MX), Item::Num(c1.MY)});
            } else {
                // For each component, grid2 comes before grid1, matching the header order MX2,
                // MX1, MY2, MY1.
                out.Record({RowLabel(row, p), Item::Num(c2.MX), Item::Num(c1.MX),
                            Item::Num(c2.MY), Item::Num(c1.MY)});
            }
        }
    }
    return out.Commit();
}

int WriteCornerMomentCsv(const std::string& label, const core::MomentGridRec& grid1,
                         const core::MomentGridRec& grid2, int caseNo) {
    if (caseNo < 1 || caseNo > 3) return RefuseArgument("case " + std::to_string(caseNo));
    CheckFileAppender out(kWallCheckFile);
    out.Record({Item::Txt("不釣合-" + std::string(kCaseText[caseNo]) + "-" + label)});
    out.Record({Item::None(), Item::Txt("MY1"), Item::Txt("MY2")});
    const int n = PointCount(0);
    // Rows 4 and 5 hold the corner-corrected MY. They are counted with the wall point count, since
    // only walls have corners.
    for (int row = 4; row <= 5; ++row) {
        for (int p = n; p >= 1; --p) {
            out.Record({RowLabel(row, p), Item::Num(grid1.Cell[p][row].MY),
                        Item::Num(grid2.Cell[p][row].MY)});
        }
    }
    return out.Commit();
}

int WriteMomentSumCsv(int kind, int rowCount, int component, int rebarLoc, int caseNo, int dir) {
    if (caseNo < 1 || caseNo > 3) return RefuseArgument("case " + std::to_string(caseNo));
    if (rowCount < 1 || rowCount > 5) return RefuseArgument("rows " + std::to_string(rowCount));
    // 82 is the last slab location (room 8, fourth layer); 0 to 82 covers every location SumBlock
    // can index.
    if (rebarLoc < 0 || rebarLoc > 82) return RefuseArgument("location " + std::to_string(rebarLoc));
    if (dir < 0 || dir > 1) return RefuseArgument("direction " + std::to_string(dir));
    CheckFileAppender out(IsSlab(kind) ? kSlabCheckFile : kWallCheckFile);
    SumBlock(out, kind, rowCount, component, rebarLoc, caseNo, dir);
    return out.Commit();
}

int WriteMomentCsvAll() {
    const core::DesignData& d = core::D();
    // Case 2 is written only when DesignMethodSw is nonzero.
    const int cases = d.Opt.DesignMethodSw != 0 ? 2 : 1;
    CheckFileAppender walls(kWallCheckFile);
    CheckFileAppender slab(kSlabCheckFile);
    for (int c = 1; c <= cases; ++c) {
        WallSumBlocks(walls, c);
        SlabSumBlocks(slab, c, 0);
        // Direction 1 slab blocks are added only when HeadCaissonFlg is 1.
        if (d.Opt.HeadCaissonFlg == 1) SlabSumBlocks(slab, c, 1);
    }
    // Both appenders are committed before either result is tested, so a failed wall file does not
    // keep the slab file from being written.
    const int rcWalls = walls.Commit();
    const int rcSlab = slab.Commit();
    return rcWalls == 0 && rcSlab == 0 ? 0 : -1;
}

}  // namespace moments
