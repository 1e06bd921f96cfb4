#include "figures/wall/outer_wall_load.h"

#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "figures/figure_file.h"
#include "figures/wall/wall_section.h"
#include "platform/platform.h"

namespace figures {

namespace {

using namespace wall;

// The outer figures stand lower and further right than the inner ones, to
// leave room for the water-level mark and the long extension lines.
constexpr double kOuterX = 500;     // outer face of the loaded wall
constexpr double kOuterTopY = 500;  // caisson top
constexpr double kOuterExtLen = 200;

// What the two outer figures choose differently for the same frame.
struct OuterChoice {
    int size = 25;            // size line "46 25" or "46 30"
    double tideLevel = 0;     // water level marked in front of the wall
    double roomSpan = 0;
    double wallThk = 0;       // both walls of the section
};

// The positions of the frame, worked out once before the first line. The
// diagrams take their x from the section's far face, not from the moving
// axis of each diagram.
struct OuterFrame {
    double figScale = 0;
    double earthDepth = 0;
    int depthCutFlg = 0;
    double actTop = 0, slabMid = 0, actHeight = 0;
    double lidTopY = 0, waterY = 0, slabTopY = 0, slabMidY = 0, bottomY = 0;
    double depthEndY = 0, tideY = 0, lwlY = 0, actTopY = 0;
    double innerLX = 0, innerRX = 0, outerRX = 0;
};

// Upper end of the acting height: the internal water level when the
// acting width is measured from it (WallWidthSw 1), else the caisson top.
double ActTop() {
    const auto& d = core::D();
    return d.Opt.WallWidthSw == 1 ? d.Inp.Level[14] : d.Inp.Level[2];
}

// Starts the figure (reference line, name and size lines, FigCnt) and
// draws the section, its elevations, the span, the water level in front
// of the wall and the bottom-slab mid-plane. 0, or -1 when the figure
// could not be started; a value the figure cannot hold fails it on Close.
int DrawOuterFrame(FigureFile& fig, WallPen& pen, const OuterChoice& c, OuterFrame& f) {
    const auto& d = core::D();
    const auto& in = d.Inp;
    EarthGrowthDepth(c.roomSpan, f.earthDepth, f.depthCutFlg);
    f.actTop = ActTop();
    f.slabMid = in.Dims[13] * 0.5 + in.Level[3];
    f.actHeight = f.actTop - f.slabMid;

    std::string name;
    if (StartWallFigure(fig, "K側Soto", c.size, "側壁の荷重図（外側からの荷重）", name) != 0) return -1;

    // A caisson without height or span has no scale to draw at.
    f.figScale = SectionScale(c.roomSpan);
    fig.CheckScale(f.figScale, kSectionScaleInputs);
    fig.CheckScale(d.Work.WallFigScale, kLoadScaleInputs);
    const double s = f.figScale;
    const double top = in.Level[2];
    const double topY = kOuterTopY;
    const double haunchLen = core::FigRound(s * in.Dims[5]);
    f.lidTopY = core::FigRound((top - in.Level[14] - in.Dims[19]) * s + topY);
    f.waterY = core::FigRound((top - in.Level[14]) * s + topY);
    f.slabTopY = core::FigRound((top - in.Level[3] - in.Dims[13]) * s + topY);
    f.slabMidY = core::FigRound((top - in.Level[3] - in.Dims[13] * 0.5) * s + topY);
    f.bottomY = core::FigRound((top - in.Level[3]) * s + topY);
    f.depthEndY = core::FigRound((top - in.Level[14] + f.earthDepth) * s + topY);
    f.tideY = core::FigRound((top - c.tideLevel) * s + topY);
    f.lwlY = core::FigRound((top - in.Level[13]) * s + topY);
    f.actTopY = core::FigRound((top - (in.Dims[13] * 0.5 + in.Level[3] + f.actHeight)) * s + topY);
    f.innerLX = core::FigRound(c.wallThk * s + kOuterX);
    f.innerRX = core::FigRound((c.wallThk + c.roomSpan) * s + kOuterX);
    f.outerRX = core::FigRound((c.wallThk + c.roomSpan + c.wallThk) * s + kOuterX);

    CellSection sec;
    sec.x0 = kOuterX;
    sec.xInL = f.innerLX;
    sec.xInR = f.innerRX;
    sec.xOutR = f.outerRX;
    sec.yTop = topY;
    sec.ySlabTop = f.slabTopY;
    sec.yBot = f.bottomY;
    sec.yIW = f.waterY;
    sec.yLid = f.lidTopY;
    sec.hh = haunchLen;
    sec.xEffEnd = core::FigRound(f.earthDepth * s + f.innerLX);
    sec.yEff = f.depthEndY;
    DrawCellSection(pen, sec);

    const int ts = pen.Ts();
    const double tickX = f.outerRX + kTickGap;
    auto below = [ts](double y) { return core::FigRound(ts * 0.1 + (ts + y)); };
    RightLevelMark(pen, tickX, topY, topY, top);
    RightLevelMark(pen, tickX, f.waterY, below(f.waterY), in.Level[14]);
    RightLevelMark(pen, tickX, f.depthEndY, f.depthEndY, in.Level[14] - f.earthDepth);
    RightLevelMark(pen, tickX, f.slabMidY, f.slabMidY, in.Dims[13] * 0.5 + in.Level[3]);
    RightLevelMark(pen, tickX, f.bottomY, below(f.bottomY), in.Level[3]);
    DrawRoomWidth(pen, f.innerLX, f.innerRX, topY, c.roomSpan, kOuterExtLen);
    DrawWaterLevelSymbol(pen, kOuterX, f.tideY, c.tideLevel);
    pen.Line(kOuterX, f.slabMidY, f.outerRX, f.slabMidY);
    return 0;
}

// True for a profile row inside the acting height (both ends included);
// the rows marked -999 never are.
bool RowTaken(const OuterFrame& f, int row) {
    const double level = core::D().Work.WallLoadLevel[row];
    return level >= f.slabMid && level <= f.actTop;
}

// The largest ordinate of the rows taken, never below 0.
double ProfileMax(const OuterFrame& f) {
    const auto& ord = core::D().Work.WallLoadOrd;
    double maxOrd = 0;
    for (int row = 1; row <= 10; ++row) {
        if (RowTaken(f, row) && ord[row] > maxOrd) maxOrd = ord[row];
    }
    return maxOrd;
}

// The profile on the axis baseX: the open polyline through the rows taken,
// in row order, with an arrow and the value for every ordinate above
// 0.0001. The wave pressure is drawn to the left of its axis with the
// value right of the tip; the earth pressure to the right, with the value
// right of the axis.
void DrawProfile(WallPen& pen, const OuterFrame& f, double baseX, bool toTheLeft) {
    const auto& work = core::D().Work;
    bool first = true;
    double prevX = 0, prevY = 0;
    for (int row = 1; row <= 10; ++row) {
        if (!RowTaken(f, row)) continue;
        const double ord = work.WallLoadOrd[row];
        const double len = work.WallFigScale * ord;
        const double tipX = core::FigRound(toTheLeft ? baseX - len : len + baseX);
        const double tipY = core::FigRound((f.actTop - work.WallLoadLevel[row]) * f.figScale + f.actTopY);
        if (!first) pen.Line(prevX, prevY, tipX, tipY);
        if (ord > 0.0001) {
            pen.LoadArrow(tipX, tipY, baseX, tipY);
            pen.Text(LabelX(pen, toTheLeft ? tipX : baseX), tipY, LoadText(ord));
        }
        first = false;
        prevX = tipX;
        prevY = tipY;
    }
}

// Caption of a diagram of the wave figure: three large characters left of
// its axis, 300 below the caisson bottom.
void WaveCaption(WallPen& pen, const OuterFrame& f, double baseX, const char* text) {
    pen.Caption(core::FigRound(baseX - pen.Ts() * 1.5 * 2), core::FigRound(300 + f.bottomY), text);
}

// The design load, its ordinates to the left of the axis, the level marks
// to its right.
void DrawOuterDesignLoad(WallPen& pen, const OuterFrame& f, double baseX, double designTop,
                         double designTopLen, double designBottomVal, double designBottomLen) {
    const auto& in = core::D().Inp;
    const double labelX = core::FigRound(baseX - pen.Ts() * 4);
    WaveCaption(pen, f, baseX, "設計荷重");
    pen.Line(baseX, f.actTopY, baseX, f.slabMidY);
    if (designTop > 0) {
        pen.LoadArrow(baseX - designTopLen, f.actTopY, baseX, f.actTopY);
        pen.Text(labelX, f.actTopY, LoadText(designTop));
    }
    if (designBottomVal > 0) {
        pen.LoadArrow(baseX - designBottomLen, f.slabMidY, baseX, f.slabMidY);
        pen.Text(labelX, LabelYBelow(pen, f.slabMidY), LoadText(designBottomVal));
    }
    pen.Line(baseX - designTopLen, f.actTopY, baseX - designBottomLen, f.slabMidY);
    const double xR = baseX + kTickGap;
    // The top is labelled with the acting height the writer reported.
    RightLevelMark(pen, xR, f.actTopY, f.actTopY,
                   in.Dims[13] * 0.5 + in.Level[3] + core::D().Work.LoadWork[9]);
    RightLevelMark(pen, xR, f.slabMidY, f.slabMidY, f.slabMid);
}

}  // namespace

int DrawOuterWaveLoad(double earthTop, double earthBottom, double designTop, double designBottom,
                      int caseNo, int dirNo) {
    const core::DesignData& d = core::D();
    const auto& in = d.Inp;
    // The fatigue tide level is kept per direction, 0 and 1 only.
    if (caseNo >= 10 && (dirNo < 0 || dirNo > 1)) {
        plat::MsgBox("外側からの波圧の荷重図：方向 " + core::Format(dirNo, "0") + " は 0～1 の範囲にありません",
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return -1;
    }
    OuterChoice c;
    c.size = 25;
    if (caseNo == 1 || caseNo == 5) {
        c.tideLevel = in.Level[12];
    } else if (caseNo == 2 || caseNo == 6) {
        c.tideLevel = in.Level[13];
    } else if (caseNo == 3 || caseNo == 7) {
        c.tideLevel = in.Level[11];
    } else if (caseNo >= 10) {
        c.tideLevel = in.FatInput[dirNo].TideLevel;
    }
    c.roomSpan = dirNo == 0 ? in.Dims[2] : in.Dims[1];
    c.wallThk = dirNo == 0 ? in.WallThick.Front : in.WallThick.Side;

    FigureFile fig;
    WallPen pen(fig, d.Pres.FigTextSize);
    OuterFrame f;
    if (DrawOuterFrame(fig, pen, c, f) != 0) return -1;

    const double wallScale = d.Work.WallFigScale;
    const double earthTopLen = core::FigRound(wallScale * earthTop);
    const double earthBottomLen = core::FigRound(wallScale * earthBottom);
    const double waveMaxLen = core::FigRound(ProfileMax(f) * wallScale);

    // Wave pressure: the largest ordinate ends 300 right of the section.
    double baseX = waveMaxLen + core::FigRound(300 + f.outerRX);
    WaveCaption(pen, f, baseX, "波圧");
    pen.Line(baseX, f.slabMidY, baseX, f.actTopY);
    DrawProfile(pen, f, baseX, true);

    // Internal earth pressure, 400 right of the wave axis.
    baseX = core::FigRound(400 + baseX);
    WaveCaption(pen, f, baseX, "内部土圧");
    EarthDiagram e;
    e.yIW = f.waterY;
    e.yEff = f.depthEndY;
    e.yMid = f.slabMidY;
    e.top = earthTop;
    e.deep = earthBottom;
    e.vTop = earthTopLen;
    e.vDeep = earthBottomLen;
    e.cut = f.depthCutFlg;
    DrawEarthShape(pen, baseX, e);
    LeftLevelMark(pen, baseX - kTickGap, f.waterY, in.Level[14]);
    LeftLevelMark(pen, baseX - kTickGap, f.depthEndY, in.Level[14] - f.earthDepth);
    LeftLevelMark(pen, baseX - kTickGap, f.slabMidY, in.Dims[13] * 0.5 + in.Level[3]);

    // Design load: uniform (the top value all the way down), trapezoidal,
    // or nothing at the bottom for an unknown conversion. Its larger tip
    // comes 350 right of the lower tip of the earth pressure.
    const int conv = d.Opt.WallConvSw;
    const double designBottomVal = conv == 1 ? designTop : (conv == 2 || conv == 3) ? designBottom : 0;
    const double designTopLen = core::FigRound(wallScale * designTop);
    const double designBottomLen = core::FigRound(wallScale * designBottomVal);
    const double m = designTop > designBottomVal ? designTopLen : designBottomLen;
    baseX = core::FigRound(350 + (baseX + earthBottomLen)) + m;
    DrawOuterDesignLoad(pen, f, baseX, designTop, designTopLen, designBottomVal, designBottomLen);
    return fig.Close();
}

int DrawOuterEarthLoad(double residualPress, double /*spareValue*/, double /*designTop*/,
                       double /*designBottom*/, int /*caseNo*/) {
    const core::DesignData& d = core::D();
    const auto& in = d.Inp;
    OuterChoice c;
    c.size = 30;
    c.tideLevel = in.Level[10];
    c.roomSpan = in.Dims[2];
    c.wallThk = in.WallThick.Rear;

    FigureFile fig;
    WallPen pen(fig, d.Pres.FigTextSize);
    OuterFrame f;
    if (DrawOuterFrame(fig, pen, c, f) != 0) return -1;

    const double wallScale = d.Work.WallFigScale;
    const double srLen = core::FigRound(wallScale * residualPress);
    const double daMaxLen = core::FigRound(wallScale * ProfileMax(f));
    const double capY = core::FigRound(200 + f.bottomY);

    // Active earth pressure Da, 300 right of the section.
    double baseX = core::FigRound(300 + f.outerRX);
    DrawTitleBlock(pen, baseX, capY, "主働土圧", "   Da   ", nullptr);
    pen.Line(baseX, f.slabMidY, baseX, f.actTopY);
    DrawProfile(pen, f, baseX, false);

    // Residual water pressure Sr, 400 right of the largest Da ordinate:
    // zero at R.W.L, full at L.W.L and below.
    baseX = core::FigRound(400 + (daMaxLen + baseX));
    DrawTitleBlock(pen, baseX, capY, "残留水圧", "   Sr", nullptr);
    DrawWaterShape(pen, baseX, {f.tideY, f.tideY, f.lwlY, f.slabMidY, residualPress, srLen});
    LeftLevelMark(pen, baseX - kTickGap, f.tideY, in.Level[10]);
    LeftLevelMark(pen, baseX - kTickGap, f.lwlY, in.Level[13]);
    LeftLevelMark(pen, baseX - kTickGap, f.slabMidY, in.Dims[13] * 0.5 + in.Level[3]);
    return fig.Close();
}

}  // namespace figures
