#include "moments/rebar_result_figures.h"

#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "figures/figure_file.h"
#include "moments/footing_bar_result.h"
#include "moments/sum_figure_grid.h"
#include "rebar/bar_text.h"
#include "rebar/layout.h"

namespace moments {

namespace {

// The cell a slot of the figure shows, and whether it is a corner bar.
struct SlotCell {
    int slot;
    int section;
    int offset;  // location offset 1 .. 4 within the member's group
    bool bracketed;
};

// Everything in which the members of the family differ.
struct BarFigure {
    std::string fileName;
    std::string nameTail;        // after the file name on the name line
    int size = 65;               // of the size line "46 " + size
    int refKind = 0;             // "$0" or "$1" reference line
    std::string refTemplate;
    std::vector<std::string> fields;  // values of field lines 01, 02 ...
    SumGridLayout grid;
    bool stateLines = false;     // three empty label lines under the grid
    int baseLoc = 0;             // location of offset 0
    int table = 0;               // direction table of the cells
};

// ---- Side walls -------------------------------------------------------------

// Wall index 0 .. 7: its first rebar location (horizontal bar inside) and
// the element of RoomCnt whose rooms decide the inner texts of the corner
// columns.
struct WallGroup {
    int firstLoc;
    int roomCntElement;
};
constexpr WallGroup kWallGroups[8] = {{1, 2},  {9, 1},  {17, 1}, {5, 2},
                                      {25, 2}, {13, 1}, {21, 1}, {29, 2}};

// Slots of column j on a side wall. The corner columns Ⅲ (j = 0) and Ⅰ
// (j = 2) show the corner bars (section 5 on Ⅲ, 4 on Ⅰ) in brackets above
// and below the inner bars of sections 3 and 1; the inner bars exist only
// where the wall has rooms enough for a partition at that section (two rooms
// for Ⅲ, three for Ⅰ). At point 1 the corner bars stand unbracketed in
// place of the inner ones.
std::vector<SlotCell> WallSlots(int j, bool lastRow, int rooms) {
    if (j == 1) return {{1, 2, 1, false}, {2, 2, 2, false}};
    if (j >= 3) {
        const int section = j - 2;
        return {{1, section, 3, false}, {2, section, 4, false}};
    }
    const int corner = j == 0 ? 5 : 4;
    const int inner = j == 0 ? 3 : 1;
    const int roomsNeeded = j == 0 ? 2 : 3;
    if (lastRow) return {{1, corner, 1, false}, {2, corner, 2, false}};
    std::vector<SlotCell> slots{{0, corner, 1, true}};
    if (rooms >= roomsNeeded) {
        slots.push_back({1, inner, 1, false});
        slots.push_back({2, inner, 2, false});
    }
    slots.push_back({3, corner, 2, true});
    return slots;
}

// The wall's name is its first location's name up to its first "－".
std::string WallName(int firstLoc) {
    const std::string& name = core::D().Tbl.RebarLocName[firstLoc];
    const size_t dash = name.find("－");
    return dash == std::string::npos ? "側壁" : name.substr(0, dash);
}

// ---- Bottom-slab rooms and partition walls ---------------------------------

// Section of column j (Ⅲ Ⅱ Ⅰ Ⅰ Ⅱ Ⅲ).
constexpr int kColumnSection[6] = {3, 2, 1, 1, 2, 3};

// A slab room shows the upper (slot 1) and lower (slot 2) bars: on the left
// half those of offsets 3 and 4, on the right half of offsets 1 and 2.
std::vector<SlotCell> SlabSlots(int j) {
    const int first = j <= 2 ? 3 : 1;
    return {{1, kColumnSection[j], first, false}, {2, kColumnSection[j], first + 1, false}};
}

// A partition wall shows one bar per column: horizontal left, vertical right.
std::vector<SlotCell> PartitionSlots(int j) {
    return {{1, kColumnSection[j], j <= 2 ? 1 : 2, false}};
}

// ---- The family's one writer ------------------------------------------------

using SlotsOf = std::vector<SlotCell> (*)(int column, bool lastRow, int rooms);

std::vector<SlotCell> SlabSlotsOf(int j, bool, int) { return SlabSlots(j); }
std::vector<SlotCell> PartitionSlotsOf(int j, bool, int) { return PartitionSlots(j); }

int WriteBarFigure(const BarFigure& f, SlotsOf slotsOf, int rooms) {
    core::ReportFile& rep = core::CurrentReport();
    rep.TemplateFigure(f.refKind, f.refTemplate, f.fileName);
    for (size_t k = 0; k < f.fields.size(); ++k) rep.Field(static_cast<int>(k) + 1, f.fields[k]);

    figures::FigureFile fig;
    if (fig.Create(f.fileName, f.fileName + f.nameTail, f.size) != 0) return -1;
    DrawSumGridTitles(fig, f.grid);
    if (f.stateLines) {
        for (int k = 0; k < 3; ++k) {
            fig.Text(500, f.grid.top + 500 * f.grid.rows + 400 + 100 * k, figures::kText95, "");
        }
    }
    DrawSumGridFrame(fig, f.grid);
    const int rows = f.grid.rows;
    for (int i = 0; i <= rows; ++i) {
        const int point = rows + 1 - i;
        for (int j = 0; j <= 5; ++j) {
            for (const SlotCell& c : slotsOf(j, i == rows, rooms)) {
                const std::string bars =
                    rebar::CellBarText(point, c.section, f.baseLoc + c.offset, f.table);
                DrawSumSlot(fig, f.grid, i, j, c.slot, c.bracketed ? "(" + bars + ")" : " " + bars);
            }
        }
    }
    return fig.Close();
}

SumGridLayout BarGrid(int top, int rows, const std::string& left, const std::string& right,
                      int leftTitleX) {
    SumGridLayout g;
    g.top = top;
    g.rows = rows;
    g.leftTitle = left;
    g.rightTitle = right;
    g.leftTitleX = leftTitleX;
    g.rightTitleX = leftTitleX + 1500;
    g.leftTextX = 255;
    return g;
}

}  // namespace

int DrawWallBarResult(int wall) {
    if (wall < 0 || wall > 7) return 0;
    const core::DesignData& d = core::D();
    const WallGroup& g = kWallGroups[wall];
    BarFigure f;
    f.fileName = "K総側" + std::to_string(wall) + ".pzk";
    f.nameTail = "  鉄筋のまとめ";
    f.refTemplate = "5行.pfm";
    f.fields = {" 配筋結果－" + WallName(g.firstLoc), "    上(左)側：内側の鉄筋",
                "    下(右)側：外側の鉄筋", "    (　)付き：隅角部の鉄筋"};
    f.grid = BarGrid(900, d.Opt.MomDivCnt, "水平", "鉛直", 900);
    f.stateLines = d.Opt.MomSumStateSw == 1;
    f.baseLoc = g.firstLoc - 1;
    return WriteBarFigure(f, WallSlots, d.Inp.RoomCnt[g.roomCntElement]);
}

int DrawSlabBarResult(int room, int dirNo) {
    if (room < 1 || room > 8) return 0;
    const bool standard = dirNo == 0;
    const std::string roomName =
        standard ? std::string(1, "ABCDEFGH"[room - 1]) : std::to_string(room);
    BarFigure f;
    f.fileName = "K" + roomName + "総鉄.pzk";
    f.nameTail = "  鉄筋結果";
    f.refTemplate = "5行.pfm";
    f.fields = {" 配筋結果－底版" + roomName + "室", "    上(左)側：上側の鉄筋",
                "    下(右)側：下側の鉄筋"};
    // The left half shows the bars of offsets 3 and 4, whose direction the
    // location names give: along the face line in the standard direction,
    // across it in the head direction.
    f.grid = standard ? BarGrid(900, 4, "法線平行方向", "法線直角方向", 700)
                      : BarGrid(900, 4, "法線直角方向", "法線平行方向", 700);
    f.baseLoc = 50 + 4 * (room - 1);
    f.table = standard ? 0 : 1;
    return WriteBarFigure(f, SlabSlotsOf, 0);
}

int DrawPartitionBarResult(int kind) {
    if (kind != 4 && kind != 5) return 0;
    const int divisions = core::D().Opt.MomDivCnt;
    BarFigure f;
    f.fileName = kind == 4 ? "K総鉄隔直.pzk" : "K総鉄隔平.pzk";
    f.nameTail = "  配筋結果";
    f.size = SumFigureSize(divisions);
    f.refKind = 1;
    f.refTemplate = "2行.pfm";
    f.fields = {kind == 4 ? " 配筋結果－法線直角方向隔壁" : " 配筋結果－法線平行方向隔壁"};
    f.grid = BarGrid(600, divisions, "水平", "鉛直", 900);
    f.baseLoc = kind == 4 ? 42 : 44;
    return WriteBarFigure(f, PartitionSlotsOf, 0);
}

int WriteRebarResults() {
    const core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const bool head = d.Opt.HeadCaissonFlg == 1;

    rep.HeadingM(1, "配筋結果－側壁");
    // The head caisson's trunk-side wall groups are designed only when its
    // two sides are loaded differently; otherwise they hold no bars of this
    // calculation and are not shown.
    const int lastWall = head && rebar::GetLayoutPattern(0) > 1 ? 7 : 3;
    for (int wall = 0; wall <= lastWall; ++wall) {
        if (DrawWallBarResult(wall) != 0) return -1;
    }

    rep.HeadingM(1, "配筋結果－底版");
    for (int room = 1; room <= rebar::SlabRoomCnt(0); ++room) {
        if (DrawSlabBarResult(room, 0) != 0) return -1;
    }
    if (head && d.Opt.OmitHeadSlabFlg != 1) {
        for (int room = 1; room <= rebar::SlabRoomCnt(1); ++room) {
            if (DrawSlabBarResult(room, 1) != 0) return -1;
        }
    }

    const bool partitionsAlong = d.Inp.RoomCnt[1] > 1;
    const bool partitionsAcross = d.Inp.RoomCnt[2] > 1;
    if (partitionsAlong || partitionsAcross) {
        rep.HeadingM(1, "配筋結果－隔壁");
        if (partitionsAlong && DrawPartitionBarResult(4) != 0) return -1;
        if (partitionsAcross && DrawPartitionBarResult(5) != 0) return -1;
    }

    if (d.Inp.Footing[0].Kind != 0) {
        rep.HeadingM(1, "配筋結果－フーチング");
        if (WriteFootingBarResult() != 0) return -1;
    }
    return 0;
}

}  // namespace moments
