#include "figures/slab/slab_summary.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "figures/figure_file.h"
#include "figures/slab/summary_ops.h"
#include "platform/platform.h"
#include "rebar/layout.h"

namespace figures {

namespace {

// Text heights of the annotation, and the key plan's room size and gap.
constexpr int kLabelSize = 50;
constexpr int kKeyTextSize = 40;
constexpr int kCaptionSize = 100;
constexpr int kKeyColWid = 200;
constexpr int kKeyRowLen = 160;
constexpr int kKeyGap = 200;
// The grid's left edge and its margin to the right and below.
constexpr int kMargin = 500;

// Everything the figure works out once and every drawing step reads.
struct Page : SlabSummaryLayout {
    FigureFile fig;
    int figKind = 0, roomCnt1 = 0, roomCnt2 = 0, dirNo = 0, layerNo = 0, caseNo = 0;
    int dimX = 0, dimY = 0;
    int keyLeft = 0, keyRight = 0, keyTop = 0, keyBottom = 0;
    std::vector<std::string> colLabel, rowLabel;
    std::array<std::string, 9> numberName;

    int X(int a) const { return gridRight - stepX * a; }
    int Y(int b) const { return gridBottom - stepY * b; }
};

// ---- Writing, every point turned onto the page -------------------------

void Turn(const Page& p, int& x, int& y) {
    RotatePoint(x, y, 0, 0, p.figOffX, p.figOffY, p.figAngle);
}

void PutLine(Page& p, int x1, int y1, int x2, int y2, bool heavy = false) {
    Turn(p, x1, y1);
    Turn(p, x2, y2);
    p.fig.Line(x1, y1, x2, y2, 0, heavy ? 3 : 1);
}

// kind 1: arrow with its head at (x2, y2); 2: dimension arrow.
void PutArrow(Page& p, int x1, int y1, int x2, int y2, int kind) {
    Turn(p, x1, y1);
    Turn(p, x2, y2);
    p.fig.Arrow(x1, y1, x2, y2, 25, 25, kind);
}

// A text whose anchor has been placed already; a vertical text stands 90
// degrees on from the horizontal ones, and both turn with the page.
void PutText(Page& p, int x, int y, int size, bool vertical, const std::string& text) {
    Turn(p, x, y);
    const int angle = static_cast<int>(-p.figAngle) + (vertical ? 90 : 0);
    const std::string s = core::Format(size, "0");
    p.fig.Text(x, y, "  " + s + "  " + s + " " + core::Format(angle, "0") + " 3", text);
}

// The same after AlignTextPos with `mode`.
void PutAligned(Page& p, int x, int y, int size, bool vertical, int mode,
                const std::string& text) {
    AlignTextPos(x, y, size, text, vertical ? 1 : 0, mode);
    PutText(p, x, y, size, vertical, text);
}

// ---- Set-up -------------------------------------------------------------

// The labels of the grid lines 0 .. n: Q marks edge, quarter point and centre
// of a room; P numbers the points of a room 1 to 5 from the start, R from
// the end.
std::vector<std::string> GridLabels(char pattern, int n) {
    std::vector<std::string> labels(n + 1);
    for (int k = 0; k <= n; ++k) {
        const int m = k % 4;
        switch (pattern) {
            case 'Q': labels[k] = m == 0 ? "Ⅲ" : m == 2 ? "Ⅰ" : "Ⅱ"; break;
            case 'P':
                labels[k] = k == 0 ? "1" : k == n ? "5" : m == 0 ? "1/5" : std::to_string(m + 1);
                break;
            case 'R':
                labels[k] = k == 0 ? "5" : k == n ? "1" : m == 0 ? "5/1" : std::to_string(5 - m);
                break;
            default: break;  // the combined figure labels no line
        }
    }
    return labels;
}

void SetUpNames(Page& p) {
    const core::DesignData& d = core::D();
    char col = ' ', row = ' ';
    if (p.dirNo == 0) {
        col = 'Q';
        row = 'P';
    } else if (p.dirNo == 1) {
        col = d.Opt.HeadSidePatSw != 0 ? 'R' : 'P';
        row = 'Q';
    }
    p.colLabel = GridLabels(col, 4 * p.colCnt);
    p.rowLabel = GridLabels(row, 4 * p.rowCnt);
    for (int k = 1; k <= 8; ++k) {
        p.numberName[k] = std::to_string(d.Opt.HeadSidePatSw == 0 ? k : p.colCnt - k + 1);
    }
}

// ---- Grid and values ----------------------------------------------------

// Room boundaries heavy, quarter lines thin, each line one quarter long.
void DrawGrid(Page& p) {
    for (int j = 0; j < 4 * p.rowCnt; ++j) {
        for (int i = 0; i < 4 * p.colCnt; ++i) {
            if (j == 0) PutLine(p, p.X(i), p.Y(0), p.X(i + 1), p.Y(0), true);
            PutLine(p, p.X(i), p.Y(j + 1), p.X(i + 1), p.Y(j + 1), j % 4 == 3);
            if (i == 0) PutLine(p, p.X(0), p.Y(j), p.X(0), p.Y(j + 1), true);
            PutLine(p, p.X(i + 1), p.Y(j), p.X(i + 1), p.Y(j + 1), i % 4 == 3);
        }
    }
}

enum class Field { Moment, Case, ReqArea, EffDep, Bar, Pitch, ProvArea };

// One text at a grid point: `offset` text heights off the point across the
// text, either ending at the point or starting there.
struct ValueStep {
    int offset;
    bool endsAtPoint;
    Field field;
};

const std::vector<ValueStep> kMomentSteps = {
    {0, true, Field::Moment}, {0, false, Field::Case}};
const std::vector<ValueStep> kCheckSteps = {
    {-1, true, Field::Moment}, {-1, false, Field::Case}, {0, true, Field::ReqArea},
    {0, false, Field::EffDep}, {1, true, Field::Bar},    {1, false, Field::Pitch},
    {2, true, Field::ProvArea}};
const std::vector<ValueStep> kRebarSteps = {{0, true, Field::Bar}, {0, false, Field::Pitch}};

// The code of a case label: its part before the first ':' (the whole label
// when it has none).
std::string CaseCode(const std::string& label) {
    if (label.empty()) return "";
    return " " + label.substr(0, label.find(':'));
}

std::string ValueText(const Page& p, const core::SlabPlanCellRec& c, Field f) {
    const core::DesignData& d = core::D();
    const int l = p.layerNo;
    switch (f) {
        case Field::Moment:
            return core::Format(c.M[l], d.Pres.MomDecCnt == 2 ? "0.00" : "0.000") + " ";
        case Field::Case: return CaseCode(c.CaseLabel[l]);
        case Field::ReqArea:
            // Required areas belong to the ultimate cases only.
            return (p.caseNo == 1 || p.caseNo == 3) ? core::GeneralNumber(c.ReqArea[l]) + " "
                                                    : "- ";
        case Field::EffDep: return " " + core::GeneralNumber(c.EffDep[l]);
        case Field::Bar: return c.BarText[l] + " ";
        case Field::Pitch:
            // Every point of a full rebar result has no room for the pitch.
            if (p.figKind >= 5 && d.Opt.SlabAllOutSw == 1) return "";
            return " @" + c.PitchText[l];
        case Field::ProvArea: return core::GeneralNumber(c.ProvArea[l]) + " ";
    }
    return "";
}

int PlanGroup(int figKind) {
    switch (figKind) {
        case 1: case 3: return 0;
        case 2: case 4: return 1;
        case 5: return 2;
        case 6: return 3;
        default: return 4;
    }
}

void DrawValues(Page& p) {
    const core::DesignData& d = core::D();
    const int group = PlanGroup(p.figKind);
    const std::vector<ValueStep>& steps =
        p.figKind <= 2 ? kMomentSteps : p.figKind <= 4 ? kCheckSteps : kRebarSteps;
    const bool allPoints = p.figKind >= 5 && d.Opt.SlabAllOutSw == 1;
    const bool vertical = p.layerIsX == 1;
    for (int a = 0; a <= 4 * p.colCnt; ++a) {
        for (int b = 0; b <= 4 * p.rowCnt; ++b) {
            if (!allPoints && IsGridPointShown(a + 1, b + 1, p.layerNo) != 1) continue;
            const core::SlabPlanCellRec& c = d.Work.SlabPlanCell[a + 1][b + 1][p.caseNo][group];
            for (const ValueStep& s : steps) {
                const std::string text = ValueText(p, c, s.field);
                int x = p.X(a), y = p.Y(b);
                (vertical ? x : y) += s.offset * p.txtSize;
                if (s.endsAtPoint) AlignTextPos(x, y, p.txtSize, text, p.layerIsX, 1);
                PutText(p, x, y, p.txtSize, vertical, text);
            }
        }
    }
}

// ---- Grid-line labels and dimension chains ------------------------------

void DrawColumnSide(Page& p) {
    const core::DesignData& d = core::D();
    for (int g = 0; g <= 4 * p.colCnt; ++g) {
        PutAligned(p, p.gridRight - p.stepX * g, p.gridBottom + 4 * p.txtSize + kLabelSize,
                   kLabelSize, false, 2, p.colLabel[g]);
    }
    const int y1 = RoundCoord(1.5 * kLabelSize + (4 * p.txtSize + p.gridBottom));
    const int y2 = y1 + 4 * kLabelSize;
    for (int r = 0; r < p.colCnt; ++r) {
        const int right = p.gridRight - p.cellWid * r;
        const int left = p.gridRight - p.cellWid * (r + 1);
        if (r == 0) PutLine(p, p.gridRight, y1, p.gridRight, y2);
        PutLine(p, left, y1, left, y2);
        PutArrow(p, right, p.dimY, left, p.dimY, 2);
        double span = 0;
        if (p.figKind == 1 || p.figKind == 3) {
            double first = 0;
            rebar::GetSlabSpan(first, span, 1, 0);
        } else {
            span = (r == p.colCnt - 1 || r == 0) ? d.Inp.Dims[21] : d.Inp.Dims[23];
        }
        const std::string text = (p.dirNo == 2 ? "L = " : "Lx = ") + core::Format(span, "0.00");
        int xs = RoundCoord(p.gridRight - (p.cellWid * (r + 1) + p.cellWid * r) / 2.0);
        int ys = p.dimY;
        AlignTextPos(xs, ys, kLabelSize, text, 0, 2);
        PutText(p, xs, ys, kLabelSize, false, text);
        const std::string name = (p.figKind == 1 || p.figKind == 3) && p.roomCnt1 >= 2
                                     ? "1～" + std::to_string(p.roomCnt1) + "室"
                                     : p.numberName[r + 1] + "室";
        PutText(p, xs, p.dimY - kLabelSize, kLabelSize, false, name);
    }
}

void DrawRowSide(Page& p) {
    const core::DesignData& d = core::D();
    for (int g = 0; g <= 4 * p.rowCnt; ++g) {
        PutAligned(p, kMargin - 5 * p.txtSize, p.gridBottom - p.stepY * g, kLabelSize, true, 0,
                   p.rowLabel[g]);
    }
    for (int r = 0; r < p.rowCnt; ++r) {
        const int bottom = p.gridBottom - p.cellLen * r;
        const int top = p.gridBottom - p.cellLen * (r + 1);
        if (r == 0) PutLine(p, p.gridRight + 200, p.gridBottom, p.gridRight + 400, p.gridBottom);
        PutLine(p, p.gridRight + 200, top, p.gridRight + 400, top);
        PutArrow(p, p.dimX, bottom, p.dimX, top, 2);
        double span = 0;
        if (p.figKind == 2 || p.figKind == 4) {
            double first = 0;
            rebar::GetSlabSpan(first, span, 1, 1);
        } else {
            span = r == 0 ? d.Inp.Dims[22] : r == p.rowCnt - 1 ? d.Inp.Dims[26] : d.Inp.Dims[24];
        }
        const std::string text = (p.dirNo == 2 ? "L = " : "Ly = ") + core::Format(span, "0.00");
        int xs = RoundCoord(6.5 * kLabelSize + p.gridRight);
        int ys = RoundCoord(p.gridBottom - (p.cellLen * (r + 1) + p.cellLen * r) / 2.0);
        AlignTextPos(xs, ys, kLabelSize, text, 1, 0);
        PutText(p, xs, ys, kLabelSize, true, text);
        const std::string name =
            (p.figKind == 2 || p.figKind == 4) && p.roomCnt2 >= 2
                ? RoomLetter(0) + "～" + RoomLetter(p.roomCnt2 - 1) + "室"
                : RoomLetter(r) + "室";
        PutText(p, xs - kLabelSize, ys, kLabelSize, true, name);
    }
}

// ---- Side names, caption, key plan, directions, legend ------------------

// The names of the four sides around a box: sea side below, land side
// above and, for a head caisson, the trunk and head sides left and right
// (exchanged with the other head-side pattern, so that they agree with the
// room numbering).
struct SideAnchors {
    int midX, belowY, aboveY;
    int leftX, rightX, midY;
};

void DrawSideNames(Page& p, const SideAnchors& a) {
    const core::DesignData& d = core::D();
    PutAligned(p, a.midX, a.belowY, kLabelSize, false, 0, d.Pres.SeaLandName[0]);
    PutAligned(p, a.midX, a.aboveY, kLabelSize, false, 0, d.Pres.SeaLandName[1]);
    if (d.Opt.HeadCaissonFlg != 1) return;
    const bool patternA = d.Opt.HeadSidePatSw == 0;
    PutAligned(p, a.leftX, a.midY, kLabelSize, true, 0, d.Pres.HeadTrunkName[patternA ? 1 : 0]);
    PutAligned(p, a.rightX, a.midY, kLabelSize, true, 0, d.Pres.HeadTrunkName[patternA ? 0 : 1]);
}

void SetUpKeyPlan(Page& p) {
    if (p.isTurned == 0) {
        // Right of the grid, bottoms level.
        p.keyLeft = kMargin + kMargin + p.cellWid * p.colCnt + kKeyGap;
        p.keyRight = p.keyLeft + kKeyColWid * p.roomCnt1;
        p.keyBottom = p.gridBottom;
        p.keyTop = p.gridBottom - kKeyRowLen * p.roomCnt2;
    } else {
        // Below the column dimension chain.
        p.keyLeft = kMargin;
        p.keyRight = kMargin + kKeyColWid * p.roomCnt1;
        p.keyTop = p.dimY + kKeyGap;
        p.keyBottom = p.keyTop + kKeyRowLen * p.roomCnt2;
    }
}

// Every room of the caisson, also when the grid shows one strip of them.
void DrawKeyPlan(Page& p) {
    const int pattern = core::D().Opt.HeadSidePatSw;
    for (int i = 0; i < p.roomCnt2; ++i) {
        for (int j = 0; j < p.roomCnt1; ++j) {
            const int xl = p.keyLeft + kKeyColWid * j;
            const int xr = p.keyLeft + kKeyColWid * (j + 1);
            const int yb = p.keyBottom - kKeyRowLen * i;
            const int yt = p.keyBottom - kKeyRowLen * (i + 1);
            if (i == 0) PutLine(p, xl, yb, xr, yb);
            PutLine(p, xl, yt, xr, yt);
            if (j == 0) PutLine(p, p.keyLeft, yb, p.keyLeft, yt);
            PutLine(p, xr, yb, xr, yt);
            PutAligned(p, RoundCoord(((j + 1) * kKeyColWid + kKeyColWid * j) / 2.0 + p.keyLeft),
                       RoundCoord(p.keyBottom - ((i + 1) * kKeyRowLen + kKeyRowLen * i) / 2.0),
                       kKeyTextSize, false, 0, MakeRoomLabel(i, j, p.roomCnt1, pattern));
        }
    }
    const double off = 1.5 * kLabelSize;
    DrawSideNames(p, {RoundCoord((p.keyLeft + p.keyRight) / 2.0), RoundCoord(off + p.keyBottom),
                      RoundCoord(p.keyTop - off), RoundCoord(p.keyLeft - off), RoundCoord(off + p.keyRight),
                      RoundCoord((p.keyTop + p.keyBottom) / 2.0)});
}

// Two arrows at the key plan's lower right corner naming the directions.
void DrawDirections(Page& p) {
    const int x0 = p.keyRight + kKeyColWid;
    const int y0 = p.keyBottom + kKeyRowLen;
    PutArrow(p, x0, y0, RoundCoord(p.keyRight - kKeyColWid / 2.0), y0, 1);
    PutAligned(p, RoundCoord((kKeyColWid - kKeyColWid / 2.0) / 2 + p.keyRight), y0 - kKeyTextSize,
               kKeyTextSize, false, 0, "法平方向");
    PutArrow(p, x0, y0, x0, RoundCoord(p.keyBottom - kKeyRowLen / 2.0), 1);
    PutAligned(p, x0 - kKeyTextSize, RoundCoord((kKeyRowLen - kKeyRowLen / 2.0) / 2 + p.keyBottom),
               kKeyTextSize, true, 0, "法直方向");
}

// What each text of a member-check point means, in a cross like the one
// the values form around their point. The pitch text is written in mm.
void DrawLegend(Page& p) {
    int cx = 0, cy = 0;
    if (p.isTurned == 0) {
        cx = RoundCoord((p.keyLeft + p.keyRight) / 2.0);
        cy = RoundCoord(p.keyTop - (5 * 200 + 2 * 200) / 2.0);
    } else {
        cx = RoundCoord((5 * 200 + 2 * 200) / 2.0 + p.keyRight);
        cy = RoundCoord((p.keyTop + p.keyBottom) / 2.0);
    }
    const double t = p.txtSize;
    struct Item {
        const char* text;
        bool left;  // ends at the centre line, else starts there
        int y;
    };
    const Item items[] = {
        {"・凡例     ", true, RoundCoord(cy - 3.25 * t)},
        {"Asn(cm2)", true, cy},
        {"M(KN・m)", true, RoundCoord(cy - 1.25 * t)},
        {"径(mm)", true, cy + p.txtSize},
        {"As(cm2)", true, RoundCoord(2.25 * t + cy)},
        {" d(cm)", false, cy},
        {" 検討ケース", false, RoundCoord(cy - 1.25 * t)},
        {" ピッチ(mm)", false, cy + p.txtSize},
    };
    for (const Item& item : items) {
        if (item.left) {
            PutAligned(p, cx, item.y, p.txtSize, false, 1, item.text);
        } else {
            PutText(p, cx, item.y, p.txtSize, false, item.text);
        }
    }
    PutLine(p, RoundCoord(cx - 9 * t / 2), cy, RoundCoord(11 * t / 2 + cx), cy);
    PutLine(p, cx, RoundCoord(cy - 2.25 * t), cx, RoundCoord(2.25 * t + cy));
}

void DrawAnnotation(Page& p, const std::string& caption) {
    DrawColumnSide(p);
    DrawRowSide(p);
    DrawSideNames(p, {RoundCoord((p.gridRight + kMargin) / 2.0), p.dimY + 100,
                      p.gridTop - 5 * p.txtSize, kMargin - 5 * p.txtSize - 100, p.dimX + 100,
                      RoundCoord((p.gridBottom + p.gridTop) / 2.0)});
    PutText(p, 100, 100, kCaptionSize, false, caption);
    SetUpKeyPlan(p);
    DrawKeyPlan(p);
    DrawDirections(p);
    if (p.figKind == 3 || p.figKind == 4) DrawLegend(p);
}

// The name tables hold eight rooms a way, the plan cells five case slots.
int CheckArguments(int figKind, int roomCnt1, int roomCnt2, int dirNo, int layerNo,
                   int caseNo) {
    struct Range {
        const char* what;
        int value, low, high;
    };
    const Range ranges[] = {
        {"図の種類", figKind, 1, 7},      {"法線平行方向室数", roomCnt1, 1, 8},
        {"法線直角方向室数", roomCnt2, 1, 8}, {"方向", dirNo, 0, 2},
        {"鉄筋の段", layerNo, 1, 4},      {"ケース", caseNo, 0, 4},
    };
    for (const Range& r : ranges) {
        if (r.value < r.low || r.value > r.high) {
            plat::MsgBox("底版の総括図を描けません（" + std::string(r.what) + " " +
                             std::to_string(r.value) + "）",
                         plat::MB_OK | plat::MB_ICONEXCLAMATION);
            return -1;
        }
    }
    return 0;
}

}  // namespace

// Every room gets the same size on the page, as large as the sheet allows
// beside the key plan (whose margin counts all rooms, also when one strip
// is drawn); a grid with more columns than rows is drawn turned.
SlabSummaryLayout MakeSlabSummaryLayout(int figKind, int roomCnt1, int roomCnt2, int layerNo,
                                        int figRotateSw) {
    SlabSummaryLayout p;
    // The summaries of one direction draw a single strip of rooms.
    p.colCnt = (figKind == 1 || figKind == 3) ? 1 : roomCnt1;
    p.rowCnt = (figKind == 2 || figKind == 4) ? 1 : roomCnt2;
    if (p.colCnt <= p.rowCnt) {
        p.fitCol = RoundCoord((3600.0 - (200 * roomCnt1 + 600)) / p.colCnt);
        p.fitRow = RoundCoord(5500.0 / p.rowCnt);
        p.isTurned = 0;
    } else {
        p.fitCol = RoundCoord(5500.0 / p.colCnt);
        p.fitRow = RoundCoord((3600.0 - (200 * roomCnt2 + 600)) / p.rowCnt);
        p.isTurned = 1;
    }
    p.cellLen = std::min(std::min(p.fitCol, p.fitRow), 1600);
    p.cellWid = RoundCoord(p.cellLen * 0.8);
    p.stepX = RoundCoord(p.cellWid / 4.0);
    p.stepY = RoundCoord(p.cellLen / 4.0);
    p.layerIsX = layerNo <= 2 ? 1 : 0;
    p.txtSize = RoundCoord((p.layerIsX == 1 ? p.stepX : p.stepY) / 6.0);
    if (p.isTurned == 1) {
        if (figRotateSw == 1) {
            p.figAngle = 90;
            p.figOffX = 4250;
        } else {
            p.figAngle = -90;
            p.figOffY = 6500;
        }
    }
    p.gridRight = p.cellWid * p.colCnt + kMargin;
    p.gridBottom = p.cellLen * p.rowCnt + kMargin;
    // A short strip stays clear of the key plan's height.
    if (p.cellLen * p.rowCnt < 200 * roomCnt2) p.gridBottom = 160 * roomCnt2 + kMargin;
    p.gridTop = p.gridBottom - p.cellLen * p.rowCnt;
    return p;
}

int DrawSlabSummary(int figKind, int roomCnt1, int roomCnt2, const std::string& caption,
                    int dirNo, int /*layout*/, int layerNo, int caseNo) {
    if (CheckArguments(figKind, roomCnt1, roomCnt2, dirNo, layerNo, caseNo) != 0) return -1;
    core::DesignData& d = core::D();
    Page p;
    p.figKind = figKind;
    p.roomCnt1 = roomCnt1;
    p.roomCnt2 = roomCnt2;
    p.dirNo = dirNo;
    p.layerNo = layerNo;
    p.caseNo = caseNo;
    static_cast<SlabSummaryLayout&>(p) =
        MakeSlabSummaryLayout(figKind, roomCnt1, roomCnt2, layerNo, d.Opt.FigRotateSw);
    p.dimY = p.gridBottom + 4 * p.txtSize + 225;
    p.dimX = p.gridRight + 350;
    SetUpNames(p);

    const std::string figName = "K底All" + core::Format(d.Pres.SlabFigCnt, "0") + ".pzk";
    core::CurrentReport().FigureOnly(figName);
    if (p.fig.Create(figName, figName + "  総括底版ALL", 65) != 0) return -1;
    p.fig.SetTitle(caption);
    if (IncrementFigCounter(d.Pres.SlabFigCnt) != 0) return -1;

    DrawGrid(p);
    DrawValues(p);
    DrawAnnotation(p, caption);
    return p.fig.Close();
}

}  // namespace figures
