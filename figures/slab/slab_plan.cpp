#include "figures/slab/slab_plan.h"

#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "figures/figure_file.h"

namespace figures {

namespace {

// Page lengths and layout of one plan. Lengths are whole page units (each
// scaled length rounded half to even on its own, as the drawing adds them).
struct Plan {
    FigureFile fig;
    double scale = 0;
    double roomLenX[2] = {};  // inner width along x: end room, centre room
    double roomLenY[2] = {};  // inner height along y: end room, centre room
    double clSpanX[3] = {};   // centre-line spans along x: front end, centre, rear end
    double clSpanY[2] = {};   // centre-line spans along y: end room, centre room
    double sideW = 0, frontW = 0, rearW = 0, partW = 0, haunchW = 0;
    int textH = 50;
    std::string tail0, tail90;
    int govRoomNo = 0;
    int rearSideFlg = 0;
    double lenX = 0, lenY = 0;
    double leftW = 0;      // wall on the left of rooms 0 and 2
    double endSpanX = 0;   // x span of rooms 0 and 2
    double endSpanXm = 0;  // the same in metres
};

constexpr double kDimGap = 10;

double Scaled(double metres, double scale) { return core::FigRound(metres * scale); }

double PlanWidthM() {
    const auto& in = core::D().Inp;
    const double t = in.WallThick.Side;
    const int n = in.RoomCnt[1];
    if (n <= 1) return t + in.Dims[1] + t;
    if (n == 2) return t + in.Dims[1] + in.Dims[12] + in.Dims[1] + t;
    return t + in.Dims[1] + in.Dims[12] + in.Dims[3] + in.Dims[12] / 2;
}

// Which room gets the load-distribution lines, and whether the plan shows
// the rear end (its end room's span across the face line is the longer).
void SetLayoutFlags(Plan& p) {
    const auto& D = core::D().Inp.Dims;
    const double e = 0.0001;
    const bool rear = D[22] + e < D[26];
    const bool centreLongerX = D[22] + e < D[24] && D[26] + e < D[24];
    if (!(D[21] + e < D[23] || centreLongerX)) {
        p.govRoomNo = 0;
    } else if (!(D[21] + e < D[23] || (D[24] <= D[22] && D[26] <= D[22]))) {
        p.govRoomNo = 1;
    } else if (!(D[23] <= D[21] || centreLongerX)) {
        p.govRoomNo = 2;
    } else {
        p.govRoomNo = 3;
        p.rearSideFlg = 0;
        return;
    }
    p.rearSideFlg = rear ? 1 : 0;
}

void SetLengths(Plan& p) {
    const auto& in = core::D().Inp;
    const auto& D = in.Dims;
    const double s = p.scale;
    p.roomLenY[0] = Scaled(D[1], s);
    p.roomLenY[1] = Scaled(D[3], s);
    p.roomLenX[0] = Scaled(D[2], s);
    p.roomLenX[1] = Scaled(D[4], s);
    p.clSpanX[0] = Scaled(D[22], s);
    p.clSpanX[1] = Scaled(D[24], s);
    p.clSpanX[2] = Scaled(D[26], s);
    p.clSpanY[0] = Scaled(D[21], s);
    p.clSpanY[1] = Scaled(D[23], s);
    p.sideW = Scaled(in.WallThick.Side, s);
    p.frontW = Scaled(in.WallThick.Front, s);
    p.rearW = Scaled(in.WallThick.Rear, s);
    p.partW = Scaled(D[12], s);
    p.haunchW = Scaled(D[5], s);
    p.textH = core::D().Pres.FigTextSize;
    const std::string h = core::Format(p.textH, "0");
    p.tail0 = " " + h + " " + h + " 0 3";
    p.tail90 = " " + h + " " + h + " 90 3";
    SetLayoutFlags(p);
    p.leftW = p.rearSideFlg != 0 ? p.rearW : p.frontW;
    p.endSpanX = p.rearSideFlg != 0 ? p.clSpanX[2] : p.clSpanX[0];
    p.endSpanXm = p.rearSideFlg != 0 ? D[26] : D[22];

    const int nx = in.RoomCnt[2], ny = in.RoomCnt[1];
    const double b0 = p.roomLenX[0], b1 = p.roomLenX[1], tp = p.partW;
    if (nx <= 1) p.lenX = b0 + p.frontW + p.rearW;
    else if (nx == 2) p.lenX = b0 + p.frontW + tp + b0 + p.rearW;
    else p.lenX = b0 + p.leftW + tp + b1 + tp;
    const double a0 = p.roomLenY[0], a1 = p.roomLenY[1], ts = p.sideW;
    if (ny <= 1) p.lenY = a0 + ts + ts;
    else if (ny == 2) p.lenY = a0 + ts + tp + a0 + ts;
    else p.lenY = a0 + ts + tp + a1 + tp;
}

// Outer outline (cut by broken lines beyond the second room), the
// centre-line rectangle of the outer walls and the first partition centre
// lines.
void DrawFrame(Plan& p) {
    const auto& in = core::D().Inp;
    const int nx = in.RoomCnt[2], ny = in.RoomCnt[1];
    const double rx = 400, ry = 300;
    const double xr = rx + p.lenX, yb = ry + p.lenY;
    p.fig.Line(rx, ry, rx, yb);
    p.fig.Line(rx, ry, xr, ry);
    if (nx <= 2) p.fig.Line(xr, yb, xr, ry);
    else p.fig.Line(xr, yb + 50, xr, ry - 50, 2, 1);
    if (ny <= 2) p.fig.Line(rx, yb, xr, yb);
    else p.fig.Line(rx - 50, yb, xr + 50, yb, 2, 1);

    const double rightW = nx > 2 ? p.partW : (p.rearSideFlg != 0 ? p.frontW : p.rearW);
    const double bottomW = ny > 2 ? p.partW : p.sideW;
    const double xL = core::FigRound(rx + p.leftW / 2);
    const double xR = core::FigRound(xr - rightW / 2);
    const double yT = core::FigRound(ry + p.sideW / 2);
    const double yB = core::FigRound(yb - bottomW / 2);
    p.fig.Line(xL, yT, xR, yT, 3, 1);
    p.fig.Line(xR, yT, xR, yB, 3, 1);
    p.fig.Line(xR, yB, xL, yB, 3, 1);
    p.fig.Line(xL, yB, xL, yT, 3, 1);
    if (nx >= 2) {
        const double x = core::FigRound(p.partW / 2 + (p.leftW + rx + p.roomLenX[0]));
        p.fig.Line(x, yT, x, yB, 3, 1);
    }
    if (ny >= 2) {
        const double y = core::FigRound(p.partW / 2 + (ry + p.sideW + p.roomLenY[0]));
        p.fig.Line(xL, y, xR, y, 3, 1);
    }
}

// Inner outline of a room with its four haunch chamfers; room 0 writes the
// right face before the upper-right haunch, the other rooms after it.
void DrawRoomOutline(Plan& p, int room, double X, double Y, double W, double H) {
    const double h = p.haunchW;
    auto& f = p.fig;
    f.Line(X + h, Y, X, Y + h);
    f.Line(X, Y + h, X, Y + H - h);
    f.Line(X, Y + H - h, X + h, Y + H);
    f.Line(X + h, Y + H, X + W - h, Y + H);
    f.Line(X + W - h, Y + H, X + W, Y + H - h);
    if (room == 0) {
        f.Line(X + W, Y + h, X + W, Y + H - h);
        f.Line(X + W, Y + h, X + W - h, Y);
    } else {
        f.Line(X + W, Y + h, X + W - h, Y);
        f.Line(X + W, Y + h, X + W, Y + H - h);
    }
    f.Line(X + h, Y, X + W - h, Y);
}

// Centre-line span along x above the plan; the left extension line only
// for the first span of the chain.
void DimensionX(Plan& p, double rx, double ry, double t, double S, double value, bool leftExt) {
    const double yE = ry - kDimGap;
    const double xL = core::FigRound(t / 2 + rx), xR = core::FigRound(t / 2 + rx + S);
    const double yA = yE - 150;
    if (leftExt) p.fig.Line(xL, yE, xL, yE - 200);
    p.fig.Line(xR, yE, xR, yE - 200);
    p.fig.Arrow(xL, yA, xR, yA, 25, 50, 2);
    p.fig.Text(t / 2 + rx + S / 2 - p.textH * 2.5 * 0.5, yA, p.tail0, core::Format(value, "0.000"));
}

// Centre-line span along y left of the plan.
void DimensionY(Plan& p, double rx, double ry, double u, double S, double value) {
    const double xE = rx - kDimGap;
    const double yT = core::FigRound(u / 2 + ry), yB = core::FigRound(u / 2 + ry + S);
    const double xA = xE - 150;
    p.fig.Line(xE, yT, xE - 200, yT);
    p.fig.Line(xE, yB, xE - 200, yB);
    p.fig.Arrow(xA, yT, xA, yB, 25, 50, 2);
    p.fig.Text(xA, u / 2 + ry + S / 2 + p.textH * 2.5 * 0.5, p.tail90, core::Format(value, "0.000"));
}

// The 45-degree lines from the corners of the panel (cx, cy, Lx × Ly
// between wall centre lines) to the ridge along the longer side.
void DrawDistribution(Plan& p, int room, double cx, double cy, double Lx, double Ly, bool ridgeAlongY) {
    auto& f = p.fig;
    if (ridgeAlongY) {
        const double s = Lx / 2;
        const double xm = core::FigRound(cx + s);
        f.Line(cx, cy, xm, core::FigRound(cy) + s);
        f.Line(cx + Lx, cy, xm, core::FigRound(cy) + s);
        f.Line(xm, cy + s, xm, cy + Ly - s);
        f.Line(cx, cy + Ly, xm, core::FigRound(cy + Ly) - s);
        f.Line(cx + Lx, cy + Ly, xm, core::FigRound(cy + Ly) - s);
        return;
    }
    const double s = Ly / 2;
    const double ym = core::FigRound(cy + s);
    f.Line(cx, cy, cx + s, core::FigRound(cy) + s);
    f.Line(cx, cy + Ly, cx + s, core::FigRound(cy + Ly) - s);
    f.Line(cx + s, ym, cx + Lx - s, ym);
    const double xEnd = room == 0 ? cx + Lx - s : core::FigRound(cx + Lx) - s;
    f.Line(cx + Lx, cy, xEnd, core::FigRound(cy) + s);
    f.Line(cx + Lx, cy + Ly, xEnd, core::FigRound(cy + Ly) - s);
}

void DrawRooms(Plan& p) {
    const auto& in = core::D().Inp;
    const auto& D = in.Dims;
    const int nx = in.RoomCnt[2], ny = in.RoomCnt[1];
    const double centreW = nx > 2 ? p.roomLenX[1] : p.roomLenX[0];
    const double centreH = ny > 2 ? p.roomLenY[1] : p.roomLenY[0];
    // Rooms 0 and 2 share the end room's x span: the ridge runs along y
    // when the drawn y span is at least the drawn x span, so that the
    // corner lines never cross.
    double rx = 400, ry = 300;

    DrawRoomOutline(p, 0, p.leftW + rx, ry + p.sideW, p.roomLenX[0], p.roomLenY[0]);
    DimensionX(p, rx, ry, p.leftW, p.endSpanX, p.endSpanXm, true);
    DimensionY(p, rx, ry, p.sideW, p.clSpanY[0], D[21]);
    if (p.govRoomNo == 0) {
        DrawDistribution(p, 0, p.leftW / 2 + rx, p.sideW / 2 + ry, p.endSpanX, p.clSpanY[0],
                         D[21] >= p.endSpanXm);
    }
    if (nx >= 2) {
        rx = p.leftW + rx + p.roomLenX[0];
        DrawRoomOutline(p, 1, p.partW + rx, ry + p.sideW, centreW, p.roomLenY[0]);
        DimensionX(p, rx, ry, p.partW, p.clSpanX[1], D[24], false);
        if (p.govRoomNo == 1) {
            DrawDistribution(p, 1, p.partW / 2 + rx, p.sideW / 2 + ry, p.clSpanX[1], p.clSpanY[0],
                             D[21] >= D[24]);
        }
    }
    if (ny >= 2) {
        rx = 400;
        ry = ry + p.sideW + p.roomLenY[0];
        DrawRoomOutline(p, 2, p.leftW + rx, ry + p.partW, p.roomLenX[0], centreH);
        DimensionY(p, rx, ry, p.partW, p.clSpanY[1], D[23]);
        if (p.govRoomNo == 2) {
            DrawDistribution(p, 2, p.leftW / 2 + rx, p.partW / 2 + ry, p.endSpanX, p.clSpanY[1],
                             D[23] >= p.endSpanXm);
        }
    }
    if (nx >= 2 && ny >= 2) {
        rx = core::FigRound(p.leftW + 400 + p.roomLenX[0]);
        ry = core::FigRound(p.sideW + 300 + p.roomLenY[0]);
        DrawRoomOutline(p, 3, p.partW + rx, ry + p.partW, centreW, centreH);
        if (p.govRoomNo == 3) {
            DrawDistribution(p, 3, p.partW / 2 + rx, p.partW / 2 + ry, p.clSpanX[1], p.clSpanY[1],
                             D[23] >= D[24]);
        }
    }
}

}  // namespace

int DrawSlabPlan() {
    const auto& in = core::D().Inp;
    if (in.RoomCnt[1] == 1 && in.RoomCnt[2] == 1) return 0;
    core::CurrentReport().FigureOnly(kSlabPlanName);
    Plan p;
    if (p.fig.Create(kSlabPlanName, std::string(kSlabPlanName) + "  β版", 21) != 0) return -1;
    p.fig.SetTitle("底版平面図");
    const double width = PlanWidthM();
    // No width along the face line leaves no scale: the figure fails
    // rather than divide by it.
    p.scale = width > 0 ? core::RoundValue(1500 / width, 0.001) : 0;
    if (!p.fig.CheckScale(p.scale, "底版の幅")) return p.fig.Close();
    SetLengths(p);
    DrawFrame(p);
    DrawRooms(p);
    return p.fig.Close();
}

}  // namespace figures
