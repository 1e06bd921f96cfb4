#include "figures/wall/seismic_wall_load.h"

#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/dyn_water.h"
#include "figures/figure_file.h"
#include "figures/figure_ops.h"
#include "figures/wall/wall_section.h"

namespace figures {

namespace {

using namespace wall;

// Arrows of Pdw are drawn for ordinates above this; smaller, zero and
// negative ones keep only their value text.
constexpr double kPdwArrowMin = 1e-8;
constexpr int kCurvePieces = 50;

}  // namespace

int DrawSeismicWallLoad(int wallNo, double designTop, double designBottom, double actHeight,
                        double tideLevel, double waveHD) {
    if (!CheckWallNo(wallNo)) return -1;
    const core::DesignData& d = core::D();
    const auto& in = d.Inp;
    const auto& work = d.Work;
    const auto& A = work.SideLdLevelA[0].Pt;
    const auto& P = work.SideLdLevelPdw.Pt;

    const double roomSpan = CellSpan(wallNo);
    double earthDepth = 0;
    int depthCutFlg = 0;
    EarthGrowthDepth(roomSpan, earthDepth, depthCutFlg);

    FigureFile fig;
    std::string name;
    if (StartWallFigure(fig, "K側Uti", 21, "側壁の荷重図（地震時）", name) != 0) return -1;

    const double topY = kSectionTopY;
    const double figScale = SectionScale(roomSpan);
    fig.CheckScale(figScale, kSectionScaleInputs);
    fig.CheckScale(work.WallFigScale, kLoadScaleInputs);
    const double top = in.Level[2];
    auto y = [&](double level) { return core::FigRound((top - level) * figScale + topY); };
    const double midDepth = top - in.Level[3] - in.Dims[13] * 0.5;
    const double lidTopY = core::FigRound((top - in.Level[14] - in.Dims[19]) * figScale + topY);
    const double waterY = y(in.Level[14]);
    const double slabTopY = core::FigRound((top - in.Level[3] - in.Dims[13]) * figScale + topY);
    const double slabMidY = core::FigRound(midDepth * figScale + topY);
    const double bottomY = y(in.Level[3]);
    const double depthEndY = core::FigRound((top - in.Level[14] + earthDepth) * figScale + topY);
    const double tideY = y(tideLevel);
    // The tide level, but never below the mid-plane.
    const bool tideAboveMid = midDepth > top - tideLevel;
    const double tideClampY = tideAboveMid ? core::FigRound((top - tideLevel) * figScale + topY) : slabMidY;
    const double actTopY = core::FigRound((top - (in.Dims[13] * 0.5 + in.Level[3] + actHeight)) * figScale + topY);
    const double midLevel = in.Dims[13] * 0.5 + in.Level[3];

    WallPen pen(fig, d.Pres.FigTextSize);
    const int TS = pen.Ts();
    const double yTitle = core::FigRound(bottomY + 200);
    const double wallThk = CellWallThick(wallNo);

    CellSection s;
    s.xInL = core::FigRound(wallThk * figScale + kSectionX);
    s.xInR = core::FigRound((wallThk + roomSpan) * figScale + kSectionX);
    s.xOutR = core::FigRound((wallThk + roomSpan + wallThk) * figScale + kSectionX);
    s.ySlabTop = slabTopY;
    s.yBot = bottomY;
    s.yIW = waterY;
    s.yLid = lidTopY;
    s.hh = core::FigRound(figScale * in.Dims[5]);
    s.xEffEnd = core::FigRound(earthDepth * figScale + s.xInL);
    s.yEff = depthEndY;
    DrawCellSection(pen, s);

    const double tickX = s.xOutR + kTickGap;
    RightLevelMark(pen, tickX, topY, topY, top);
    RightLevelMark(pen, tickX, waterY, core::FigRound(TS * 0.1 + (waterY + TS)), in.Level[14]);
    DrawWaterLevelSymbol(pen, kSectionX, tideY, tideLevel);
    // The wave trough as the inner figure shows it: the rest of the figure
    // keeps the still tide level.
    if (std::fabs(waveHD) > 0.001) {
        const WaveDrop drop = GetWaveDrop(waveHD, d.Opt.WaveHeightSw);
        DrawWaveTroughMark(pen, kSectionX, tideY, y(tideLevel - drop.dH), tideLevel - drop.dH, drop);
    }
    RightLevelMark(pen, tickX, depthEndY, depthEndY, in.Level[14] - earthDepth);
    RightLevelMark(pen, tickX, slabMidY, slabMidY, midLevel);
    RightLevelMark(pen, tickX, bottomY, core::FigRound(TS * 0.1 + (bottomY + TS)), in.Level[3]);
    DrawRoomWidth(pen, s.xInL, s.xInR, topY, roomSpan);
    pen.Line(kSectionX, slabMidY, s.xOutR, slabMidY);

    auto len = [&work](double value) { return core::FigRound(work.WallFigScale * value); };
    const double earthBottomLen = len(work.SideLdLevelB[0].Pt[5]);
    const double waterLen = len(work.SideLdLevelD[0].Pt[5]);

    // Internal earth pressure D.
    double baseX = core::FigRound(s.xOutR + 300);
    EarthDiagram e;
    e.yIW = waterY;
    e.yEff = depthEndY;
    e.yMid = slabMidY;
    e.top = work.SideLdLevelB[0].Pt[1];
    e.deep = work.SideLdLevelB[0].Pt[5];
    e.vTop = len(e.top);
    e.vDeep = earthBottomLen;
    e.cut = depthCutFlg;
    DrawEarthDiagram(pen, baseX, yTitle, e);

    // Internal water pressure S, full from the tide level down.
    baseX = core::FigRound(AdvancePast(pen, baseX, earthBottomLen) + 300);
    DrawTitleBlock(pen, baseX, yTitle, nullptr, "内部水圧", "   S");
    const double S5 = work.SideLdLevelD[0].Pt[5];
    DrawWaterShape(pen, baseX, {waterY, waterY, tideClampY, slabMidY, S5, waterLen});
    LeftLevelMark(pen, baseX - kTickGap, waterY, in.Level[14]);
    LeftLevelMark(pen, baseX - kTickGap, tideClampY, tideLevel, tideAboveMid);
    LeftLevelMark(pen, baseX - kTickGap, slabMidY, midLevel);

    // Dynamic water pressure Pdw: the ordinates at the tide level, at the
    // end of the earth pressure's growth and at the mid-plane.
    baseX = core::FigRound(AdvancePast(pen, baseX, waterLen) + 300);
    DrawTitleBlock(pen, baseX, yTitle, nullptr, "動水圧", "  Pdw");
    pen.Line(baseX, waterY, baseX, slabMidY);
    const double ordinates[3][2] = {{P[4], tideClampY}, {P[3], depthEndY}, {P[5], slabMidY}};
    for (int i = 0; i < 3; ++i) {
        const double value = ordinates[i][0];
        const double yo = ordinates[i][1];
        if (value > kPdwArrowMin) pen.LoadArrow(core::FigRound(value * work.WallFigScale + baseX), yo, baseX, yo);
        pen.Text(LabelX(pen, baseX), i == 2 ? LabelYBelow(pen, yo) : yo, LoadText(value));
    }
    // The curve from the tide level down to the mid-plane, every point
    // worked out from the tide level itself so that the pieces meet. A
    // tide at or below the mid-plane has no water over the acting zone:
    // no curve.
    if (A[4] > A[5]) {
        const double pdwStep = std::fabs(A[4] - A[5]) / kCurvePieces;
        for (int i = 0; i < kCurvePieces; ++i) {
            const double p1 = core::CalcDynWater(tideLevel, tideLevel - i * pdwStep);
            const double p2 = core::CalcDynWater(tideLevel, tideLevel - (i + 1) * pdwStep);
            pen.Line(core::FigRound(work.WallFigScale * p1 + baseX), core::FigRound(i * pdwStep * figScale + tideY),
                     core::FigRound(work.WallFigScale * p2 + baseX),
                     core::FigRound((i + 1) * pdwStep * figScale + tideY));
        }
    }
    const double markLevels[3][2] = {{A[2], tideLevel}, {A[3], A[3]}, {A[5], A[5]}};
    for (const auto& m : markLevels) {
        const double ym = core::FigRound(topY + ScaleLen(m[0], top, figScale));
        LeftLevelMark(pen, baseX - kTickGap, ym, m[1]);
    }

    // Design load W, placed past the unrounded length of the mid-plane
    // ordinate.
    const double pdwLen = P[5] * work.WallFigScale;
    baseX = core::FigRound(3.5 * TS >= pdwLen ? 3.5 * TS + baseX : baseX + pdwLen);
    DesignLoadDiagram w;
    w.yTitle = yTitle;
    w.yTop = actTopY;
    w.yMid = slabMidY;
    w.top = designTop;
    w.bottom = designBottom;
    w.vTop = len(designTop);
    w.vBottom = len(designBottom);
    w.levelTop = in.Dims[13] * 0.5 + in.Level[3] + actHeight;
    w.levelMid = midLevel;
    DrawDesignLoadDiagram(pen, core::FigRound(baseX + 300), w);
    return fig.Close();
}

}  // namespace figures
