#include "figures/wall/composite_load.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/rounding.h"
#include "figures/figure_file.h"
#include "figures/wall/wall_section.h"

namespace figures {

namespace {

using wall::ElevText;
using wall::LoadText;

// Page positions are whole units. A position worked out from a real number
// is rounded half to even once (R), as the figure has always placed it;
// sums of whole positions need no rounding.
double R(double v) { return core::FigRound(v); }

constexpr double kTopY = 300;     // caisson top
constexpr double kTickGap = 10;   // gap between the section and its extension lines
constexpr double kStartX = 400;   // left end of the drawn section

// Everything that positions the drawing, worked out once per call.
struct Comp {
    FigureFile fig;
    std::string kTail;
    int ts = 50;
    int dirNo = 1;
    int roomN = 1;
    int rearFlg = 0;
    int spanCase = 0;
    double baseX = kStartX;
    double figScale = 0;
    double sectionLen = 0;
    double footW[2] = {}, footTipH[2] = {}, footRootH[2] = {}, footHaunch[2] = {};
    double bottomY = 0, waterY = 0, slabMidY = 0;
    double ptY[7] = {};  // figure y of the level points 2, 3, 4 and 6
    double spanEndPx = 0, spanMidPx = 0;
    double axisA = 0, axisMid = 0, axisB = 0;
    double axisAPx = 0, axisMidPx = 0, axisBPx = 0;
    double thickAPx = 0, thickBPx = 0;
    double partPx = 0, slabPx = 0, haunchPx = 0;
    double pullOutRefVal = 0;

    void L(double x1, double y1, double x2, double y2, int style = 0) { fig.Line(x1, y1, x2, y2, style, 1); }
    void K(double x, double y, const std::string& text) { fig.Text(x, y, kTail, text); }
    // Mid-plane of the bottom slab, and the lines above and below the section.
    double Mid() const { return bottomY - slabPx / 2; }
    double DimY() const { return 150 + kTickGap + bottomY; }
    double ArrY() const { return kTopY - kTickGap - 150; }
    // A text centred on x.
    double Centred(double x) const { return x - ts * 2.5 * 0.5; }
};

// The section is drawn from the rear wall when its end room has the longest
// centre-line span across the face line by more than 0.1 mm.
int RearFlag(int dirNo, int roomN) {
    if (dirNo == 1) return 0;
    const auto& D = core::D().Inp.Dims;
    const bool rearLonger = D[22] + 0.0001 < D[26];
    if (roomN == 3) return rearLonger ? 1 : 0;
    if (roomN >= 4) return rearLonger && D[24] + 0.0001 < D[26] ? 1 : 0;
    return 0;
}

// Drawn width (m) from left to right and the governing partition wall,
// counted from the first-drawn end.
void DrawWidth(const Comp& c, double thickA, double thickB, double spanEnd, double spanMid,
               double& width, int& spanCase) {
    const auto& in = core::D().Inp;
    const double P = in.Dims[12];
    const bool across = c.dirNo != 1;
    const double fwA = across ? in.Footing[0].Width[0] : 0;
    const double fwB = across ? in.Footing[0].Width[1] : 0;
    const double firstFoot = c.rearFlg == 1 ? fwB : fwA;
    const double lastFoot = c.rearFlg == 1 ? fwA : fwB;
    const double firstWall = c.rearFlg == 1 ? thickB : thickA;
    const double lastWall = c.rearFlg == 1 ? thickA : thickB;
    width = 0;
    spanCase = 0;
    if (c.roomN < 1) return;
    width = firstFoot + firstWall + spanEnd;
    if (c.roomN == 1) {
        width = width + lastWall + lastFoot;
        return;
    }
    width = width + P;
    if (c.roomN == 2) {
        width = width + spanEnd + lastWall + lastFoot;
        spanCase = 1;
        return;
    }
    width = width + spanMid + P;
    if (c.roomN == 3) {
        width = width + spanEnd + lastWall + lastFoot;
        spanCase = 1;
        return;
    }
    width = width + spanMid + P;
    // With four rooms or more the end span governs when it is the longer;
    // a tie goes to the end span along the face line, to the centre span
    // across it.
    if (c.dirNo == 1) {
        spanCase = c.axisA < c.axisMid ? 2 : 1;
    } else {
        const double end = c.rearFlg == 1 ? c.axisB : c.axisA;
        spanCase = end > c.axisMid ? 1 : 2;
    }
}

// Returns false when the figure has no height or width to scale by.
bool SetUp(Comp& c, int caseNo) {
    const auto& d = core::D();
    const auto& in = d.Inp;
    const auto& D = in.Dims;
    const bool along = c.dirNo == 1;
    const double wallHeight = core::RoundValue(in.Level[2] - in.Level[3], 0.001, 0);
    c.roomN = along ? in.RoomCnt[1] : in.RoomCnt[2];
    const double thickA = along ? in.WallThick.Side : in.WallThick.Front;
    const double thickB = along ? in.WallThick.Side : in.WallThick.Rear;
    const double spanEnd = along ? D[1] : D[2];
    const double spanMid = along ? D[3] : D[4];
    c.axisA = along ? D[21] : D[22];
    c.axisMid = along ? D[23] : D[24];
    c.axisB = along ? D[21] : D[26];
    c.rearFlg = RearFlag(c.dirNo, c.roomN);

    double drawWidth = 0;
    DrawWidth(c, thickA, thickB, spanEnd, spanMid, drawWidth, c.spanCase);
    // The larger of height and drawn width spans about 1500 page units.
    const double larger = wallHeight > drawWidth ? wallHeight : drawWidth;
    c.figScale = larger != 0 ? core::RoundValue(1500 / larger, 0.001, 0) : 0;
    if (!c.fig.CheckScale(c.figScale, "ケーソンの高さまたは室の幅")) return false;
    const double s = c.figScale;
    c.sectionLen = R(drawWidth * s);

    if (!along) {
        const auto& f = in.Footing[0];
        for (int i = 0; i <= 1; ++i) {
            c.footW[i] = R(s * f.Width[i]);
            c.footTipH[i] = R(s * f.TipHeight[i]);
            c.footRootH[i] = R(s * f.RootHeight[i]);
            c.footHaunch[i] = R(s * f.Haunch[i]);
        }
    }

    const double top = in.Level[2];
    auto y = [&](double level) { return R((top - level) * s + kTopY); };
    const auto& A = d.Work.SideLdLevelA;
    c.bottomY = y(in.Level[3]);
    c.waterY = y(in.Level[14]);
    c.slabMidY = R((top - in.Level[3] - D[13] * 0.5) * s + kTopY);
    c.ptY[2] = y(A[0].Pt[2]);
    c.ptY[3] = y(A[0].Pt[3]);
    c.ptY[6] = y(A[0].Pt[6]);
    if (caseNo == 1 || caseNo == 3) c.ptY[4] = y(A[0].Pt[4]);
    else if (caseNo == 2) c.ptY[4] = y(A[1].Pt[4]);
    else c.ptY[4] = 0;

    c.spanEndPx = R(spanEnd * s);
    c.spanMidPx = R(s * spanMid);
    c.axisAPx = R(s * c.axisA);
    c.axisMidPx = R(c.axisMid * s);
    c.axisBPx = R(s * c.axisB);
    c.thickAPx = R(thickA * s);
    c.thickBPx = R(s * thickB);
    c.partPx = R(s * D[12]);
    c.slabPx = R(s * D[13]);
    c.haunchPx = R(s * D[5]);
    c.ts = d.Pres.FigTextSize;
    const std::string h = core::Format(c.ts, "0");
    c.kTail = " " + h + " " + h + " 0 3";
    c.pullOutRefVal = d.Work.PullOutRefVal;
    return true;
}

// ---- Section -------------------------------------------------------------

// The bottom line, the slab centre line, the first-drawn outer wall with its
// footing and the near end room with its span.
void DrawNearEnd(Comp& c) {
    const int k = c.rearFlg == 1 ? 1 : 0;
    const double T = k == 1 ? c.thickBPx : c.thickAPx;
    const double A = k == 1 ? c.axisBPx : c.axisAPx;
    const double V = k == 1 ? c.axisB : c.axisA;
    const double bY = c.bottomY, tY = kTopY;

    c.L(c.baseX, bY, c.sectionLen + c.baseX, bY);
    // The slab centre line is measured from the front wall and footing 0 in
    // the mirrored layout too, as it has always been drawn.
    const double cx1 = R(c.thickAPx / 2 + (c.footW[0] + c.baseX));
    const double cx2 = c.roomN <= 3 ? R(c.baseX + c.sectionLen - c.footW[1] - c.thickAPx / 2)
                                    : R(c.baseX + c.sectionLen - c.thickAPx / 2);
    c.L(cx1, R(c.Mid()), cx2, R(c.Mid()), 3);

    if (c.footW[k] > 0) {
        c.L(c.baseX, bY, c.baseX, bY - c.footTipH[k]);
        c.L(c.baseX, bY - c.footTipH[k], c.footW[k] + c.baseX - c.footHaunch[k], bY - c.footRootH[k]);
        c.L(c.footW[k] + c.baseX, bY - c.footRootH[k] - c.footHaunch[k],
            c.footW[k] + c.baseX - c.footHaunch[k], bY - c.footRootH[k]);
    }
    c.baseX = c.footW[k] + c.baseX;
    const double x = c.baseX;
    const double hh = c.haunchPx, sl = c.slabPx, sp = c.spanEndPx;
    c.L(x, tY, x, bY - (c.footHaunch[k] + c.footRootH[k]));
    c.L(T + x, tY, T + x, bY - (sl + hh));
    c.L(T + x, bY - (sl + hh), T + x + hh, bY - sl);
    c.L(T + x + hh, bY - sl, T + x + sp - hh, bY - sl);
    c.L(T + x + sp - hh, bY - sl, T + x + sp, bY - sl - hh);
    c.L(T + x + sp, bY - sl - hh, T + x + sp, tY);
    c.L(x, tY, T + x + sp, tY);

    const double cl = T / 2 + x;  // centre line of the wall
    c.L(R(cl), tY, R(cl), R(c.Mid()), 3);
    c.L(R(cl), kTickGap + bY, R(cl), kTickGap + bY + 200);
    c.L(R(cl + A), kTickGap + bY, R(cl + A), kTickGap + bY + 200);
    c.fig.Arrow(R(cl), c.DimY(), R(cl + A), c.DimY(), 25, 50, 2);
    c.K(R(cl + A / 2 - c.ts * 2.5 * 0.5), c.DimY(), core::Format(V, "0.000"));
    if (c.spanCase != 1) return;

    // The half of the near end room that the governing wall carries.
    c.L(R(cl + A), R(c.Mid()), R(cl + A / 2), R(c.Mid() - A / 2));
    c.L(R(cl + A / 2), R(c.Mid() - A / 2), R(cl + A / 2), tY);
    c.L(R(cl + A / 2), tY - kTickGap, R(cl + A / 2), tY - kTickGap - 200);
    c.fig.Arrow(R(cl + A), c.ArrY(), R(cl + A / 2), c.ArrY(), 25, 50, 1);
    c.K(R(cl + A - c.ts * 2.5 * 0.5), c.ArrY(), core::Format(c.pullOutRefVal, "0.000"));
}

// A partition wall with its left face at baseX and the room to its right:
// S the room's clear span, C its centre-line span, V the span written.
void DrawRoomGroup(Comp& c, double S, double C, double V, bool topOverNextWall) {
    const double x = c.baseX, p = c.partPx, hh = c.haunchPx, sl = c.slabPx;
    const double bY = c.bottomY, tY = kTopY;
    const double P = c.baseX + c.partPx / 2;
    c.L(x + p, tY, x + p, bY - (sl + hh));
    c.L(x + p, bY - (sl + hh), x + p + hh, bY - sl);
    c.L(x + p + hh, bY - sl, x + p + S - hh, bY - sl);
    c.L(x + p + S - hh, bY - sl, x + p + S, bY - sl - hh);
    c.L(x + p + S, bY - sl - hh, x + p + S, tY);
    c.L(x, tY, topOverNextWall ? x + p + S + p : x + p + S, tY);
    c.L(R(P), tY, R(P), R(c.Mid()), 3);
    c.L(R(P + C), kTickGap + bY, R(P + C), 200 + kTickGap + bY);
    c.fig.Arrow(R(P), c.DimY(), R(P + C), c.DimY(), 25, 50, 2);
    c.K(R(P + C / 2 - c.ts * 2.5 * 0.5), c.DimY(), core::Format(V, "0.000"));
}

// The tributary half of a room: from the centre line of the governing wall
// at xWall (on the mid-plane) up at 45° to the middle of the room, then to
// the top, with the width arrow into the room.
void DrawHalfRoom(Comp& c, double xWall, double xMiddle, double rise) {
    const double tY = kTopY;
    c.L(R(xWall), R(c.Mid()), R(xMiddle), R(c.Mid() - rise));
    c.L(R(xMiddle), R(c.Mid() - rise), R(xMiddle), tY);
    c.L(R(xMiddle), tY - kTickGap, R(xMiddle), tY - kTickGap - 200);
    c.fig.Arrow(R(xWall), c.ArrY(), R(xMiddle), c.ArrY(), 25, 50, 1);
}

// Half-room group to the right of the partition wall at baseX.
void DrawHalfRoomRight(Comp& c, double C) {
    const double P = c.baseX + c.partPx / 2;
    DrawHalfRoom(c, P, P + C / 2, C / 2);
}

// Half-room group to the left of the next partition wall, with the width
// written above that wall.
void DrawHalfRoomLeft(Comp& c, double C) {
    const double P = c.baseX + c.partPx / 2;
    DrawHalfRoom(c, P + C, P + C / 2, C / 2);
    c.K(R(P + C - c.ts * 2.5 * 0.5), c.ArrY(), core::Format(c.pullOutRefVal, "0.000"));
}

void DrawPartitionsAndRooms(Comp& c) {
    c.baseX = c.baseX + (c.rearFlg == 1 ? c.thickBPx : c.thickAPx) + c.spanEndPx;
    if (c.roomN >= 3) {
        DrawRoomGroup(c, c.spanMidPx, c.axisMidPx, c.axisMid, false);
        if (c.spanCase == 1) DrawHalfRoomRight(c, c.axisMidPx);
        else if (c.spanCase == 2) DrawHalfRoomLeft(c, c.axisMidPx);
        c.baseX = c.baseX + c.partPx + c.spanMidPx;
    }
    if (c.roomN >= 4) {
        DrawRoomGroup(c, c.spanMidPx, c.axisMidPx, c.axisMid, true);
        if (c.spanCase == 2) DrawHalfRoomRight(c, c.axisMidPx);
        c.baseX = c.baseX + c.partPx + c.spanMidPx;
        // The section is cut on the right face of the third partition wall.
        const double P = c.baseX + c.partPx / 2;
        c.L(R(P), kTopY, R(P), R(c.Mid()), 3);
        c.L(c.baseX + c.partPx, kTopY - 50, c.baseX + c.partPx, 50 + c.bottomY, 2);
        return;
    }
    if (c.roomN == 2 || c.roomN == 3) {
        const double C = c.rearFlg == 1 ? c.axisAPx : c.axisBPx;
        const double V = c.rearFlg == 1 ? c.axisA : c.axisB;
        DrawRoomGroup(c, c.spanEndPx, C, V, false);
        if (c.spanCase == 1 && c.roomN == 2) DrawHalfRoomRight(c, c.axisBPx);
    }
}

void DrawFarWall(Comp& c) {
    if (c.roomN >= 4) return;
    if (c.roomN == 2 || c.roomN == 3) c.baseX = c.partPx + c.baseX + c.spanEndPx;
    const int j = c.rearFlg == 0 ? 1 : 0;
    const double T = c.rearFlg == 0 ? c.thickBPx : c.thickAPx;
    const double bY = c.bottomY, tY = kTopY;
    const double Xo = T + c.baseX;
    const double Yr = bY - (c.footHaunch[j] + c.footRootH[j]);
    const double Xh = Xo + c.footHaunch[j];
    const double Xt = Xo + c.footW[j];
    const double Xc = R(T / 2 + c.baseX);
    c.L(c.baseX, tY, Xo, tY);
    c.L(Xo, tY, Xo, Yr);
    c.L(Xc, tY, Xc, R(c.Mid()), 3);
    if (c.footW[j] > 0) {
        c.L(Xo, Yr, Xh, bY - c.footRootH[j]);
        c.L(Xh, bY - c.footRootH[j], Xt, bY - c.footTipH[j]);
        c.L(Xt, bY - c.footTipH[j], Xt, bY);
    }
}

// ---- Composite diagram ---------------------------------------------------

// The load-factor formula under the heading; a code the writers never
// return gives an empty text line.
std::string FormulaText(int combCode) {
    const auto& f = core::D().Fac;
    auto F = [](double v) { return core::Format(v, "0.00"); };
    switch (combCode) {
    case 1:
    case 2: return "  D+S";
    case 3: return F(f.GammaFBwWaveWallInEarthUlt) + "D+" + F(f.GammaFBwWaveWallInWaterUlt) + "S";
    case 4:
        return F(f.GammaFBwWaveWallInEarthUlt) + "D+" + F(f.GammaFBwWaveWallInWaterUlt) + "S+" +
               F(f.GammaFBwWaveWallInWaterVarUlt) + "ΔS";
    case 5:
        return F(f.GammaFQwEqWallEarthUlt) + "D+" + F(f.GammaFQwEqWallWaterUlt) + "S+" +
               F(f.GammaFQwEqWallDynWaterUlt) + "Pdw";
    default: return "";
    }
}

struct LevelPoint {
    int no = 0;         // field of the level records
    bool drawn = false;
    double y = 0;       // figure y of the level
    double textY = 0;   // y of its two texts
    double label = 0;   // elevation written in the level label
    double v = 0;       // composite ordinate (kN/m2)
    double tip = -1;    // x of the outer end of its arrow; -1 when not drawn
};

void DrawValueGroup(Comp& c, LevelPoint& p, bool arrow) {
    c.L(R(c.baseX - 200), p.y, c.baseX - kTickGap, p.y);
    c.K(R(c.baseX - 200), p.textY, ElevText(p.label));
    p.tip = R(core::D().Work.WallFigScale * p.v + c.baseX);
    if (arrow) c.fig.Arrow(p.tip, p.y, c.baseX, p.y, 25, 25, 1);
    c.K(R(c.ts * 0.5 + c.baseX), p.textY, LoadText(p.v));
}

// Order in which the points 2, 3, 4 and 6 join the outline: from the top
// level down (point 4 never above point 2), equal levels as 3, 6, 2, 4.
std::vector<const LevelPoint*> OutlineOrder(const std::array<LevelPoint, 7>& pts) {
    const auto& A = core::D().Work.SideLdLevelA[0].Pt;
    auto level = [&](int no) { return no == 4 ? std::min(A[4], A[2]) : A[no]; };
    auto tieRank = [](int no) { return no == 3 ? 0 : no == 6 ? 1 : no == 2 ? 2 : 3; };
    std::vector<const LevelPoint*> out;
    for (int no : {3, 6, 2, 4}) {
        if (pts[no].tip > 0) out.push_back(&pts[no]);
    }
    std::stable_sort(out.begin(), out.end(), [&](const LevelPoint* a, const LevelPoint* b) {
        if (level(a->no) != level(b->no)) return level(a->no) > level(b->no);
        return tieRank(a->no) < tieRank(b->no);
    });
    return out;
}

void DrawDiagram(Comp& c, int combCode) {
    const auto& d = core::D();
    const auto& A = d.Work.SideLdLevelA[0].Pt;
    const auto& F = d.Work.SideLdLevelF[0].Pt;
    c.baseX = R(kStartX + c.sectionLen + 600);
    const double headY = R(100 + c.bottomY) + c.ts;
    c.K(c.baseX, headY, "合成荷重");
    c.K(c.baseX, headY + c.ts, FormulaText(combCode));
    c.L(c.baseX, c.waterY, c.baseX, c.slabMidY);

    std::array<LevelPoint, 7> pts{};
    for (int no = 1; no <= 6; ++no) {
        pts[no].no = no;
        pts[no].v = F[no];
        // Point 2 too is labelled with the level it is drawn at (the wall's
        // design water level), which may differ from the tide of the case.
        pts[no].label = A[no];
        pts[no].y = c.ptY[no];
        pts[no].textY = c.ptY[no];
    }
    pts[1].y = pts[1].textY = c.waterY;
    pts[1].label = d.Inp.Level[14];
    pts[5].y = c.slabMidY;
    pts[5].textY = c.slabMidY + c.ts;
    pts[5].label = d.Inp.Dims[13] * 0.5 + d.Inp.Level[3];

    pts[1].drawn = true;
    pts[3].drawn = A[3] > A[5];
    pts[2].drawn = combCode != 2 && A[2] > A[5];
    pts[4].drawn = (combCode == 2 || combCode == 4) && A[4] > A[5];
    pts[6].drawn = d.Opt.PullPosSw == 1;
    pts[5].drawn = true;
    for (int no : {1, 3, 2, 4, 6, 5}) {
        if (pts[no].drawn) DrawValueGroup(c, pts[no], no != 1 || pts[no].v > 0);
    }

    double bx = pts[1].tip, by = c.waterY;
    for (const LevelPoint* p : OutlineOrder(pts)) {
        c.L(bx, by, p->tip, p->y);
        bx = p->tip;
        by = p->y;
    }
    c.L(bx, by, pts[5].tip, c.slabMidY);
    if (d.Opt.PullPosSw == 1 && pts[6].tip > 0) c.L(pts[6].tip, c.ptY[6], c.baseX, c.slabMidY, 1);
}

}  // namespace

int DrawCompositeLoad(int dirNo, int caseNo, int combCode, int /*unused*/) {
    Comp c;
    c.dirNo = dirNo;
    std::string name;
    if (wall::StartWallFigure(c.fig, "K側Uti", 21, "隔壁と側壁の抜け出しの荷重図", name) != 0) return -1;
    if (!SetUp(c, caseNo)) return c.fig.Close();
    DrawNearEnd(c);
    DrawPartitionsAndRooms(c);
    DrawFarWall(c);
    DrawDiagram(c, combCode);
    return c.fig.Close();
}

}  // namespace figures
