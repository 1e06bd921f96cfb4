#include "rebar/bar_text.h"

#include "core/design_data.h"
#include "core/format.h"
#include "rebar/layout.h"

namespace rebar {

namespace {

using core::SlabPlanCellRec;

// The grid tables of the plan (see MakeBarText).
constexpr int kStandardStrip = 0;
constexpr int kHeadStrip = 1;
constexpr int kStandardPlan = 2;
constexpr int kHeadPlan = 3;
constexpr int kCombinedPlan = 4;

// Section row of strip row 1 .. 5: the edges take row Ⅲ, the quarter
// points row Ⅱ, the centre row Ⅰ.
constexpr int kStripSection[6] = {0, 3, 2, 1, 2, 3};

// Plan layer fed by offset j = 1 .. 4 of a head-direction room: its own
// direction runs along the face line.
constexpr int kHeadLayer[5] = {0, 3, 4, 1, 2};

std::string WholeNumber(double value) { return core::Format(value, "0"); }

// A source cell of the result arrays.
struct Cell {
    int point;
    int section;
    int loc;
    int table;
};

// Keeps in layer `layer` of `node` the cell with the larger provided area.
void UpdateNode(SlabPlanCellRec& node, int layer, const Cell& c, int caseNo) {
    const core::ResultData& r = core::D().Res;
    const double area = r.BarAs[c.point][c.section][c.loc][c.table];
    if (node.ProvArea[layer] >= area) return;
    node.ProvArea[layer] = area;
    if (caseNo == 1 || caseNo == 3) {
        node.ReqArea[layer] = r.ReqAs[c.point][c.section][c.loc][caseNo][c.table];
    }
    node.EffDep[layer] = r.EffDepth[c.point][c.section][c.loc][c.table];
    node.BarText[layer] = PlanBarText(r.BarDia1[c.point][c.section][c.loc][c.table],
                                      r.BarDia2[c.point][c.section][c.loc][c.table]);
    node.PitchText[layer] = WholeNumber(r.BarPitch[c.point][c.section][c.loc][c.table] * 10);
}

SlabPlanCellRec& Node(int x, int y, int caseNo, int table) {
    return core::D().Work.SlabPlanCell[x][y][caseNo][table];
}

// Area, bar text and spacing text of a layer, as the plan tables carry them.
void CopyTexts(SlabPlanCellRec& to, const SlabPlanCellRec& from, int layer) {
    to.ProvArea[layer] = from.ProvArea[layer];
    to.BarText[layer] = from.BarText[layer];
    to.PitchText[layer] = from.PitchText[layer];
}

// Strip row (1 .. 5) shown at plan coordinate p (1 .. last): the strip's
// edges at the caisson's edges, its inner rows within each room, and on a
// wall between two rooms the edge row with the larger area (row 1 on a tie).
int StripIndex(int p, int last, double areaRow1, double areaRow5) {
    if (p == 1) return 1;
    if (p == last) return 5;
    switch (p % 4) {
        case 1: return areaRow1 >= areaRow5 ? 1 : 5;
        case 0: return 4;
        default: return p % 4;
    }
}

// Phase 1: the standard strip, rooms across the face line one after the
// other; neighbouring rooms share the node on the wall between them.
void FillStandardStrip(int caseNo) {
    const int n = SlabRoomCnt(0);
    for (int r = 1; r <= n; ++r) {
        for (int i = 1; i <= 5; ++i) {
            for (int g = 1; g <= 5; ++g) {
                const int y = 4 * (r - 1) + g;
                for (int j = 1; j <= 4; ++j) {
                    const Cell c{g, kStripSection[i], 50 + 4 * (r - 1) + j, 0};
                    UpdateNode(Node(i, y, caseNo, kStandardStrip), j, c, caseNo);
                }
            }
        }
    }
}

// Phase 2: the head strip, rooms along the face line, mirrored when the
// head side lies at the other end.
void FillHeadStrip(int caseNo) {
    const core::DesignData& d = core::D();
    const int n = SlabRoomCnt(1);
    for (int r = 1; r <= n; ++r) {
        for (int g = 1; g <= 5; ++g) {
            const int x = d.Opt.HeadSidePatSw == 0 ? 4 * (r - 1) + g : 4 * (n - r) + 6 - g;
            for (int i = 1; i <= 5; ++i) {
                for (int j = 1; j <= 4; ++j) {
                    const Cell c{g, kStripSection[i], 50 + 4 * (r - 1) + j, 1};
                    UpdateNode(Node(x, i, caseNo, kHeadStrip), kHeadLayer[j], c, caseNo);
                }
            }
        }
    }
}

// Phase 3: each strip spread over the whole plan.
void SpreadStrips(int caseNo, int nx, int ny) {
    for (int layer = 1; layer <= 4; ++layer) {
        for (int y = 1; y <= ny; ++y) {
            for (int x = 1; x <= nx; ++x) {
                const int t = StripIndex(x, nx, Node(1, y, caseNo, kStandardStrip).ProvArea[layer],
                                         Node(5, y, caseNo, kStandardStrip).ProvArea[layer]);
                CopyTexts(Node(x, y, caseNo, kStandardPlan), Node(t, y, caseNo, kStandardStrip),
                          layer);
            }
        }
    }
    for (int layer = 1; layer <= 4; ++layer) {
        for (int x = 1; x <= nx; ++x) {
            for (int y = 1; y <= ny; ++y) {
                const int t = StripIndex(y, ny, Node(x, 1, caseNo, kHeadStrip).ProvArea[layer],
                                         Node(x, 5, caseNo, kHeadStrip).ProvArea[layer]);
                CopyTexts(Node(x, y, caseNo, kHeadPlan), Node(x, t, caseNo, kHeadStrip), layer);
            }
        }
    }
}

// Phase 4: the larger of the two spread plans at every node (the standard
// one on a tie).
void CombinePlans(int caseNo, int nx, int ny) {
    for (int layer = 1; layer <= 4; ++layer) {
        for (int x = 1; x <= nx; ++x) {
            for (int y = 1; y <= ny; ++y) {
                const SlabPlanCellRec& std2 = Node(x, y, caseNo, kStandardPlan);
                const SlabPlanCellRec& head3 = Node(x, y, caseNo, kHeadPlan);
                const SlabPlanCellRec& from =
                    std2.ProvArea[layer] >= head3.ProvArea[layer] ? std2 : head3;
                CopyTexts(Node(x, y, caseNo, kCombinedPlan), from, layer);
            }
        }
    }
}

}  // namespace

std::string CellBarText(int point, int section, int loc, int table) {
    const core::ResultData& r = core::D().Res;
    const int dia2 = r.BarDia2[point][section][loc][table];
    std::string text = "D" + WholeNumber(r.BarDia1[point][section][loc][table]);
    text += dia2 > 0 ? "," + WholeNumber(dia2) : "   ";
    return text + "@" + WholeNumber(r.BarPitch[point][section][loc][table] * 10);
}

std::string PlanBarText(int dia1, int dia2) {
    const std::string first = "D" + WholeNumber(dia1);
    return dia2 > 0 ? first + "," + WholeNumber(dia2) : "   " + first;
}

void MakeBarText(int caseNo) {
    if (caseNo < 1 || caseNo > 4) return;
    FillStandardStrip(caseNo);
    FillHeadStrip(caseNo);
    // The plan's nodes: x along the face line over the rooms of the head
    // direction, y across it over the rooms of the standard direction.
    const int nx = 4 * SlabRoomCnt(1) + 1;
    const int ny = 4 * SlabRoomCnt(0) + 1;
    SpreadStrips(caseNo, nx, ny);
    CombinePlans(caseNo, nx, ny);
}

}  // namespace rebar
