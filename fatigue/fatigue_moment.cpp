/*
 * Turns the fatigue design loads of the side wall or a bottom-slab room into design moments at the
 * check points. CalcFatigueMoment clears FatMomDesign, finds the spans and passes control to
 * SideWall or SlabRoom. These run CalcPlateMoment for each state and direction, copy the result
 * out of the shared work grid MomWork[0], and pass the grids to SortFatigueMoments or
 * ReduceOneGrid. Those read MX or MY at the check cells and store positive moments as kinds 1 and
 * 2 and negative ones as kinds 3 and 4. Headings are written only when printSw is above 0.
 */
#include "fatigue/fatigue_moment.h"

#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/report_file.h"
#include "fatigue/fatigue_load_sum.h"
#include "moments/adopted_moments.h"
#include "moments/plate_moment.h"
#include "moments/plate_sketch.h"
#include "moments/plate_span.h"
#include "moments/slab_moments.h"
#include "rebar/layout.h"

namespace fatigue {

namespace {

using core::MomentGridRec;

// One template line followed by field lines.
struct Line {
    int kind;          // 0 or 1 for "$0"/"$1"; -1 for a field line
    const char* text;  // template name, or the field's text
    int id;            // field number
};

// A template line opens a template and the field lines after it fill that template, so each list
// starts with a template line and keeps every field after the template it belongs to.
void WriteLines(std::initializer_list<Line> lines) {
    core::ReportFile& rep = core::CurrentReport();
    for (const Line& l : lines) {
        if (l.kind < 0) {
            rep.Field(l.id, l.text);
        } else {
            rep.Template(l.kind, l.text);
        }
    }
}

constexpr int F = -1;  // marks a field line

// The headings of the side wall's crest before the three-edge plate.
void WriteWallCrestThreeEdge(int fourEdgeSw) {
    // fourEdgeSw 1 uses only the three-edge plate, while 2 and 3 use both plates; 2 also adds the
    // line on proportioning the four-quarter tables, hence its five-line template.
    if (fourEdgeSw == 1) {
        WriteLines({{1, "3行.pfm", 0}, {F, "  モーメントの計算", 2}, {0, "2行.pfm", 0},
                    {F, "    i) 波の山作用時", 0}, {F, "      三辺固定一辺自由版として計算する", 1},
                    {0, "1行.pfm", 0}, {F, "", 0}});
        return;
    }
    WriteLines({{1, "3行.pfm", 0}, {F, "  モーメントの計算", 2},
                {0, fourEdgeSw == 2 ? "5行.pfm" : "4行.pfm", 0}, {F, "    i) 波の山作用時", 0},
                {F, "      三辺固定一辺自由版及び四辺固定版の両方で計算し､各格子点の", 1},
                {F, "      曲げモーメントのうち､大きい方を採用する｡", 2}});
    if (fourEdgeSw == 2) WriteLines({{F, "      四辺固定版の数表は､四等分のものを比例配分して使用する｡", 3}});
    WriteLines({{0, "1行.pfm", 0}, {F, "      (イ) 三辺固定", 0}});
}

// The headings of the side wall's crest before the four-edge plate.
void WriteWallCrestFourEdge(int fourEdgeSw) {
    // Up to 3 the four-edge plate follows the three-edge one and needs only its sub-heading; 4 and
    // above use only the four-edge plate and write the full heading, with 4 adding the
    // proportioning note.
    if (fourEdgeSw <= 3) {
        WriteLines({{1, "3行.pfm", 0}, {0, "1行.pfm", 0}, {F, "      (ロ) 四辺固定", 0}});
    } else if (fourEdgeSw == 4) {
        WriteLines({{1, "3行.pfm", 0}, {F, "  モーメントの計算", 2}, {0, "4行.pfm", 0},
                    {F, "    i) 波の山作用時", 0}, {F, "      四辺固定版として計算する。", 1},
                    {F, "      係数表は四等分のものを比例配分して使用する｡", 2}, {0, "1行.pfm", 0},
                    {F, "", 0}});
    } else {
        WriteLines({{1, "3行.pfm", 0}, {F, "  モーメントの計算", 2}, {0, "3行.pfm", 0},
                    {F, "    i) 波の山作用時", 0}, {F, "      四辺固定版として計算する。", 1},
                    {0, "1行.pfm", 0}, {F, "", 0}});
    }
}

double Component(const MomentGridRec& g, int c, int pt, int row) {
    if (pt < 0 || pt > 9 || row < 0 || row > 5) return 0;  // outside the grid: no moment
    const core::MomentCellRec& cell = g.Cell[pt][row];
    return c == 1 ? cell.MX : cell.MY;
}

// The same for one grid (the side wall's trough and calm sea).
void ReduceOneGrid(const MomentGridRec& grid, int s) {
    core::DesignData& d = core::D();
    auto& out = d.Res.FatMomDesign;
    for (int c = 1; c <= 2; ++c) {
        for (int p = 1; p <= 2; ++p) {
            const double v = Component(grid, c, d.Res.ChkPtPoint[c][p][1], d.Res.ChkPtSection[c][p][1]);
            // Check-point group 1 is used. A positive moment goes to kind c and 0 to kind c + 2,
            // and a negative one the other way round: v = -3.2 gives 0 and -3.2, and v = 0 leaves
            // both 0.
            out[c][p][s] = v > 0 ? v : 0;
            out[c + 2][p][s] = v > 0 ? 0 : v;
        }
    }
}

// A load whose magnitude is at most 0.0001 at both ends counts as no load.
bool HasLoad(double P1, double P2) { return std::fabs(P1) > 0.0001 || std::fabs(P2) > 0.0001; }

// What a message calls the sketch of a fatigue plate.
std::string FatiguePlateTitle(const std::string& place, const std::string& load) {
    return moments::PlateTitle(place, "疲労限界状態－" + load);
}

int SideWall(int printSw, int dirNo, double Lx, double Ly) {
    core::DesignData& d = core::D();
    const std::string wall = FatMemberName(11, dirNo);
    const auto& G = d.Res.FatMomGrid;
    const bool print = printSw > 0;
    const int fourEdgeSw = d.Opt.FourEdgeSw;
    MomentGridRec& work = d.Work.MomWork[0];

    // Wave crest: the outer load on the three-edge and/or the four-edge plate.
    MomentGridRec gridA{};
    MomentGridRec gridB{};
    double P1 = G[1][2][1][11];
    double P2 = G[1][1][1][11];
    if (HasLoad(P1, P2)) {
        // fourEdgeSw 1 runs only the three-edge plate, 2 and 3 run both plates, and 4 and above
        // run only the four-edge plate; each result is copied out of the work grid right after its
        // call.
        if (fourEdgeSw <= 3) {
            if (print) WriteWallCrestThreeEdge(fourEdgeSw);
            if (moments::CalcPlateMoment(1 * printSw, Lx, Ly, P1, P2, "山:波の山",
                                         FatiguePlateTitle(wall, "波の山作用時")) != 0) {
                return -1;
            }
            gridA = work;
        }
        if (fourEdgeSw > 1) {
            if (print) WriteWallCrestFourEdge(fourEdgeSw);
            if (moments::CalcPlateMoment(4 * printSw, Lx, Ly, P1, P2, "山:波の山",
                                         FatiguePlateTitle(wall, "波の山作用時")) != 0) {
                return -1;
            }
            gridB = work;
        }
        if (fourEdgeSw == 2 || fourEdgeSw == 3) moments::SelectAdoptMoment(printSw, gridB, gridA, 2);
    } else if (print) {
        WriteLines({{1, "4行.pfm", 0}, {F, "  モーメントの計算", 1}, {F, "    i) 波の山作用時", 2},
                    {F, "        波高が小さいため考慮しない", 3}});
    }
    // Without a crest load both grids stay zero, so every crest moment becomes 0.
    SortFatigueMoments(gridA, gridB, 1, 1);

    // Trough and calm sea: the inner load, always on the three-edge plate.
    struct State {
        int s;
        const char* heading;
        const char* load;
        const char* label;
    };
    const State states[2] = {{2, "    ii) 波の谷作用時", "波の谷作用時", "谷:波の谷"},
                             {3, "    iii) 静穏時", "静穏時", "静:静穏時"}};
    for (const State& st : states) {
        // The work grid is cleared before each state, and these two states are computed even when
        // their load is zero.
        work = MomentGridRec{};
        P1 = G[2][2][st.s][11];
        P2 = G[2][1][st.s][11];
        if (print) WriteLines({{1, "3行.pfm", 0}, {F, st.heading, 2}});
        if (moments::CalcPlateMoment(1 * printSw, Lx, Ly, P1, P2, st.label,
                                     FatiguePlateTitle(wall, st.load)) != 0) {
            return -1;
        }
        ReduceOneGrid(work, st.s);
    }
    return 0;
}

int SlabRoom(int memberNo, int printSw, int dirNo, double Lx, double Ly) {
    struct Part {
        const char* label;
        const char* load;  // the report line is "    　  " and the load
    };
    // (state, direction 1 upward / 2 downward)
    static const Part kParts[4][3] = {
        {},
        {{}, {"山上:波の山上向き", "波の山作用時上向き荷重"}, {"山下:波の山下向き", "波の山作用時下向き荷重"}},
        {{}, {"谷上:波の谷上向き", "波の谷作用時上向き荷重"}, {"谷下:波の谷下向き", "波の谷作用時下向き荷重"}},
        {{}, {"静上:静穏時上向き", "静穏時上向き荷重"}, {"静下:静穏時下向き", "静穏時下向き荷重"}},
    };
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const auto& G = d.Res.FatMomGrid;
    MomentGridRec& work = d.Work.MomWork[0];
    const std::string room = moments::SlabRoomName(memberNo, dirNo);
    const std::string plate = moments::SlabPlateName(memberNo, dirNo);

    // Direction 1 (upward) and direction 2 (downward) each get their own grid; a direction without
    // load keeps the cleared work grid and so contributes zero moments.
    for (int s = 1; s <= 3; ++s) {
        MomentGridRec grids[3]{};
        work = MomentGridRec{};
        for (int dir = 1; dir <= 2; ++dir) {
            const double P1 = G[dir][2][s][memberNo];
            const double P2 = G[dir][1][s][memberNo];
            if (HasLoad(P1, P2)) {
                if (printSw > 0) {
                    rep.Template(1, "4行.pfm");
                    rep.Field(1, room);
                    // The calm-sea line goes to field 3 of the four-line template, and the wave
                    // states' lines to field 2.
                    rep.Field(s == 3 ? 3 : 2, std::string("    　  ") + kParts[s][dir].load);
                }
                if (moments::CalcPlateMoment(2 * printSw, Lx, Ly, P1, P2, kParts[s][dir].label,
                                             FatiguePlateTitle(plate, kParts[s][dir].load)) != 0) {
                    return -1;
                }
            }
            grids[dir] = work;
            work = MomentGridRec{};
        }
        // Group 2 selects the slab rooms' check points, the same group CalcFatigueLife reads for
        // rooms.
        SortFatigueMoments(grids[1], grids[2], s, 2);
    }
    return 0;
}

}  // namespace

void SortFatigueMoments(const MomentGridRec& ga, const MomentGridRec& gb, int s, int g) {
    core::DesignData& d = core::D();
    auto& out = d.Res.FatMomDesign;
    for (int c = 1; c <= 2; ++c) {
        for (int p = 1; p <= 2; ++p) {
            const int pt = d.Res.ChkPtPoint[c][p][g];
            const int row = d.Res.ChkPtSection[c][p][g];
            const double a = Component(ga, c, pt, row);
            const double b = Component(gb, c, pt, row);
            // When both moments are 0 or above, the one with the larger magnitude is kept (a on a
            // tie) and kind c + 2 gets 0. When only one is positive, it goes to kind c and the
            // other to c + 2: a = 5, b = -3 gives 5 and -3. When neither is positive, kind c gets
            // 0 and c + 2 the larger magnitude: a = 0, b = -1 gives 0 and -1.
            if (a >= 0 && b >= 0) {
                out[c][p][s] = std::fabs(a) >= std::fabs(b) ? a : b;
                out[c + 2][p][s] = 0;
            } else if (a > 0 || b > 0) {
                out[c][p][s] = b > a ? b : a;
                out[c + 2][p][s] = b > a ? a : b;
            } else {
                out[c][p][s] = 0;
                out[c + 2][p][s] = std::fabs(a) >= std::fabs(b) ? a : b;
            }
        }
    }
}

int CalcFatigueMoment(int memberNo, int printSw, int dirNo) {
    core::DesignData& d = core::D();
    // This is cleared first, so a member number outside the wall and the rooms returns 0 with
    // every design moment at 0.
    d.Res.FatMomDesign = {};
    const int rooms = rebar::GetRoomCnt(dirNo);
    double Lx = 0;
    double Ly = 0;
    if (memberNo == 11) {
        moments::GetWallSpan(Lx, Ly, dirNo == 0 ? 1 : 0);
        return SideWall(printSw, dirNo, Lx, Ly);
    }
    // A room must exist in this direction and its number must be at most 8.
    if (memberNo < 1 || memberNo > rooms || memberNo > 8) return 0;
    rebar::GetSlabSpan(Lx, Ly, memberNo, dirNo);
    return SlabRoom(memberNo, printSw, dirNo, Lx, Ly);
}

}  // namespace fatigue
