/*
 * Draws the inner-face load figure of one side wall. The heading is written first, then the figure
 * is started, and every page position is worked out once into an InnerLayout from the input levels
 * and dimensions. The section and its level marks are drawn before the load diagrams. The diagrams
 * then follow in a row, and each one moves the running x position DX past its own width, so what
 * FigCase and the design method leave out shifts everything after it to the left.
 */
#include "figures/wall/inner_wall_load.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/design_data.h"
#include "core/report_file.h"
#include "figures/figure_file.h"
#include "figures/wall/wall_section.h"

namespace figures {

namespace {

using namespace wall;

// Membership test on a short list; an empty list gives false.
bool IsAny(int value, std::initializer_list<int> set) {
    for (int v : set) {
        if (value == v) return true;
    }
    return false;
}

// The page positions of one figure, worked out once before drawing.
struct InnerLayout {
    double S = 0;            // page units per metre
    double dH = 0;           // drop of the front level at the trough (m)
    double yLid = 0, yIW = 0, yEff = 0, ySlabTop = 0, yMid = 0, yBot = 0;
    double yWL = 0, yTrough = 0, yTroughC = 0, yLoadTop = 0;
    double yTitle = 0;       // first title row of every diagram
    bool troughAboveMid = false;
    double midLevel = 0;     // elevation of the bottom-slab mid-plane
};

// The report heading of the wave-trough cases, before the reference line.
void WriteHeading(int figCase) {
    // Cases 3 and 5 pass 1 as the template's first argument and cases 4 and 6 pass 0; every other
    // case writes no heading.
    core::ReportFile& report = core::CurrentReport();
    if (figCase == 3 || figCase == 5) {
        report.Template(1, "2行.pfm");
        report.Field(1, "  荷重図 終局時");
    } else if (figCase == 4 || figCase == 6) {
        report.Template(0, "2行.pfm");
        report.Field(1, "  荷重図 使用時");
    }
}

// The first title row of the first design-load diagram.
const char* DesignLoadState(int method, int figCase) {
    // The seismic title for case 17 does not depend on the method; any case not listed gets an
    // empty first title row.
    if (method == 1 && IsAny(figCase, {1, 2, 3, 5, 16})) return " 終局時";
    if (method == 1 && IsAny(figCase, {4, 6})) return " 使用時";
    if (figCase == 17) return " 地震時";
    return "";
}

}  // namespace

int DrawInnerWallLoad(double EarthTop, double EarthDeep, double WaterS, double WaterTrough,
                      double WaterDelta, double DesLoadTop, double DesLoadBot, double DesLoadTop2,
                      double DesLoadBot2, double ConvHeight, int FigCase, double FrontLevel,
                      double WaveHD, int WallNo) {
    // A bad wall number returns before the heading, so nothing at all is written.
    if (!CheckWallNo(WallNo)) return -1;
    const core::DesignData& d = core::D();
    const auto& in = d.Inp;
    const int method = d.Opt.DesignMethodSw;

    // The heading has to come before StartWallFigure, because that call writes the reference line
    // into the same report section.
    WriteHeading(FigCase);

    const double roomWidth = CellSpan(WallNo);
    double wEff = 0;
    int widthCut = 0;
    EarthGrowthDepth(roomWidth, wEff, widthCut);
    // Case 8 or -8 takes the fatigue wave-height switch; every other case takes the ordinary one.
    const int heightSw = std::abs(FigCase) == 8 ? d.Opt.WaveHeightFatSw : d.Opt.WaveHeightSw;
    const WaveDrop drop = GetWaveDrop(WaveHD, heightSw);

    FigureFile fig;
    std::string name;
    if (StartWallFigure(fig, "K側Uti", 21, "側壁の荷重図（内側からの荷重）", name) != 0) return -1;

    InnerLayout g;
    g.S = SectionScale(roomWidth);
    fig.CheckScale(g.S, kSectionScaleInputs);
    fig.CheckScale(d.Work.WallFigScale, kLoadScaleInputs);
    g.dH = drop.dH;
    const double S = g.S;
    const double top = in.Level[2];
    // Maps a depth below the caisson top to page y. For example, with S = 100 a depth of 2.5 m
    // gives 300 + 250 = 550.
    auto y = [S](double depth) { return core::FigRound(300 + depth * S); };
    // Depth of the bottom-slab mid-plane: the caisson top minus the bottom elevation Level[3]
    // minus half the slab thickness Dims[13].
    const double midDepth = top - in.Level[3] - in.Dims[13] * 0.5;
    // The trough lies dH below the front level, so its depth grows by dH.
    const double troughDepth = top - FrontLevel + g.dH;
    g.yLid = y(top - in.Level[14] - in.Dims[19]);
    g.yIW = y(top - in.Level[14]);
    g.yEff = y(top - in.Level[14] + wEff);
    g.ySlabTop = y(top - in.Level[3] - in.Dims[13]);
    g.yMid = y(midDepth);
    g.yBot = y(top - in.Level[3]);
    g.yWL = y(top - FrontLevel);
    g.yTrough = y(troughDepth);
    // The trough is clamped to the mid-plane. With midDepth 10 and troughDepth 11, troughAboveMid
    // is false and yTroughC takes yMid, so the water diagrams end at the mid-plane.
    g.troughAboveMid = midDepth > troughDepth;
    g.yTroughC = g.troughAboveMid ? g.yTrough : g.yMid;
    // The top of the load zone lies ConvHeight above the mid-plane.
    g.yLoadTop = y(top - (in.Dims[13] * 0.5 + in.Level[3] + ConvHeight));
    g.yTitle = core::FigRound(g.yBot + 200);
    g.midLevel = in.Dims[13] * 0.5 + in.Level[3];

    WallPen pen(fig, static_cast<int>(core::FigRound(d.Pres.FigTextSize)));
    const int TS = pen.Ts();
    const double t = CellWallThick(WallNo);

    CellSection s;
    // The section starts at x = 400. With t = 0.4, roomWidth = 5 and S = 100, the inner faces fall
    // at 440 and 940 and the far outer face at 980.
    s.xInL = core::FigRound(t * S + 400);
    s.xInR = core::FigRound((t + roomWidth) * S + 400);
    s.xOutR = core::FigRound((t + roomWidth + t) * S + 400);
    s.ySlabTop = g.ySlabTop;
    s.yBot = g.yBot;
    s.yIW = g.yIW;
    s.yLid = g.yLid;
    s.hh = core::FigRound(S * in.Dims[5]);
    s.xEffEnd = core::FigRound(wEff * S + s.xInL);
    s.yEff = g.yEff;
    DrawCellSection(pen, s);

    const double xMark = s.xOutR + kTickGap;
    RightLevelMark(pen, xMark, 300, 300, top);
    // The text goes 1.1 TS below the tick so that it sits under the line.
    RightLevelMark(pen, xMark, g.yIW, core::FigRound((g.yIW + TS) + 0.1 * TS), in.Level[14]);
    DrawWaterLevelSymbol(pen, kSectionX, g.yWL, FrontLevel);
    // The trough mark is drawn only for a wave height above 0.001 m in magnitude.
    if (std::fabs(WaveHD) > 0.001) {
        DrawWaveTroughMark(pen, kSectionX, g.yWL, g.yTrough, FrontLevel - g.dH, drop);
    }
    RightLevelMark(pen, xMark, g.yEff, g.yEff, in.Level[14] - wEff);
    RightLevelMark(pen, xMark, g.yMid, g.yMid, g.midLevel);
    RightLevelMark(pen, xMark, g.yBot, core::FigRound((g.yBot + TS) + 0.1 * TS), in.Level[3]);
    DrawRoomWidth(pen, s.xInL, s.xInR, 300, roomWidth);
    pen.Line(400, g.yMid, s.xOutR, g.yMid);

    // Converts kN/m2 into page lengths through the load scale, which is separate from the section
    // scale S.
    auto v = [&d](double x) { return core::FigRound(d.Work.WallFigScale * x); };
    const double vEarthTop = v(EarthTop), vEarthDeep = v(EarthDeep), vWaterS = v(WaterS);
    const double vTrough = v(WaterTrough), vDelta = v(WaterDelta);
    const double vTop = v(DesLoadTop), vBot = v(DesLoadBot), vTop2 = v(DesLoadTop2), vBot2 = v(DesLoadBot2);
    // The first diagram axis stands 300 to the right of the section's far face.
    double DX = core::FigRound(s.xOutR + 300);

    // The seismic-type cases 16 and 17 draw none of D, S, S' or ΔS.
    const bool inside = FigCase != 16 && FigCase != 17;
    // Internal earth pressure D.
    if (inside) {
        EarthDiagram e;
        e.yIW = g.yIW;
        e.yEff = g.yEff;
        e.yMid = g.yMid;
        e.top = EarthTop;
        e.deep = EarthDeep;
        e.vTop = vEarthTop;
        e.vDeep = vEarthDeep;
        e.cut = widthCut;
        DrawEarthDiagram(pen, DX, g.yTitle, e);
        // AdvancePast returns the x position past this diagram's widest ordinate, and the next
        // diagram builds on it.
        DX = AdvancePast(pen, DX, vEarthDeep);
    }
    // Internal water pressure S. Under the allowable-stress method the
    // wave-trough diagram below shows it instead, titled "   S".
    if (inside && (FigCase == 15 || (FigCase != 8 && method == 1))) {
        DX = core::FigRound(DX + 300);
        // Only cases 3 to 6 carry the normal case name above the title.
        const bool named = FigCase >= 3 && FigCase <= 6;
        DrawTitleBlock(pen, DX, g.yTitle, named ? d.Pres.NormalCaseName.c_str() : nullptr, "内部水圧",
                       "   S");
        DrawWaterShape(pen, DX, {g.yIW, g.yIW, g.yWL, g.yMid, WaterS, vWaterS});
        LeftLevelMark(pen, DX - kTickGap, g.yIW, in.Level[14]);
        LeftLevelMark(pen, DX - kTickGap, g.yWL, FrontLevel);
        LeftLevelMark(pen, DX - kTickGap, g.yMid, g.midLevel);
        DX = AdvancePast(pen, DX, vWaterS);
    }
    // Case 15 stops after S and draws no design load.
    if (FigCase == 15) return fig.Close();

    const bool troughCase = IsAny(FigCase, {3, 4, 5, 6});
    // The trough level's mark has its text only above the mid-plane, so
    // that the mid-plane level is not written twice.
    auto troughMark = [&](double dx) {
        LeftLevelMark(pen, dx - kTickGap, g.yTroughC, FrontLevel - g.dH, g.troughAboveMid);
    };
    // Wave-trough water pressure S'.
    if (FigCase != 16 && FigCase != 17 && (troughCase || FigCase == 8 || method == 0)) {
        DX = core::FigRound(DX + 300);
        DrawTitleBlock(pen, DX, g.yTitle, method == 1 ? " 波の谷" : nullptr, "内部水圧",
                       method == 1 ? "   S'" : "   S");
        DrawWaterShape(pen, DX, {g.yIW, g.yIW, g.yTroughC, g.yMid, WaterTrough, vTrough});
        LeftLevelMark(pen, DX - kTickGap, g.yIW, in.Level[14]);
        troughMark(DX);
        LeftLevelMark(pen, DX - kTickGap, g.yMid, g.midLevel);
        DX = AdvancePast(pen, DX, vTrough);
    }
    // Its change ΔS, growing from the front level (or from the internal
    // water level when there is no S).
    if (troughCase) {
        DX = core::FigRound(DX + 300);
        DrawTitleBlock(pen, DX, g.yTitle, "内部水圧", " 変動分", "ΔS=S'-S");
        // ΔS starts growing at the front level when S is positive; with no S it starts at the
        // internal water level.
        const double y0 = WaterS > 0 ? g.yWL : g.yIW;
        DrawWaterShape(pen, DX, {g.yIW, y0, g.yTroughC, g.yMid, WaterDelta, vDelta});
        LeftLevelMark(pen, DX - kTickGap, g.yIW, in.Level[14]);
        LeftLevelMark(pen, DX - kTickGap, g.yWL, FrontLevel);
        troughMark(DX);
        LeftLevelMark(pen, DX - kTickGap, g.yMid, g.midLevel);
        DX = AdvancePast(pen, DX, vDelta);
    }
    // Design load W, and for the cases with both states in one figure the
    // serviceability diagram after it.
    DesignLoadDiagram w;
    // The first design-load diagram is drawn in every case that reaches this point.
    w.titles[0] = DesignLoadState(method, FigCase);
    w.yTitle = g.yTitle;
    w.yTop = g.yLoadTop;
    w.yMid = g.yMid;
    w.top = DesLoadTop;
    w.bottom = DesLoadBot;
    w.vTop = vTop;
    w.vBottom = vBot;
    w.levelTop = in.Dims[13] * 0.5 + in.Level[3] + ConvHeight;
    w.levelMid = g.midLevel;
    DX = DrawDesignLoadDiagram(pen, core::FigRound(DX + 300), w);
    // The second diagram is moved past the bottom ordinate only when DesLoadBot is not negative;
    // otherwise it starts right after the first.
    if (method == 1 && IsAny(FigCase, {1, 2, 16})) {
        if (DesLoadBot >= 0) DX = AdvancePast(pen, DX, vBot);
        w.titles[0] = "使用時";
        w.top = DesLoadTop2;
        w.bottom = DesLoadBot2;
        w.vTop = vTop2;
        w.vBottom = vBot2;
        DrawDesignLoadDiagram(pen, core::FigRound(DX + 300), w);
    }
    // Close returns 0, or -1 when the figure cannot be written.
    return fig.Close();
}

}  // namespace figures
