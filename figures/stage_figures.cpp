#include "figures/stage_figures.h"

#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "figures/figure_file.h"

namespace figures {

namespace {

// Both schematics are drawn at scale 1.0 from the origin (500, 500) with
// texts 75 high and arrow heads 25 by 50; the coordinates below are the
// resulting page positions. Positions half a text height off a line are
// already rounded half to even (2050 + 37.5 is 2088, 2400 - 37.5 is 2362).
constexpr int kFigSize = 30;
constexpr int kHeadW = 25;
constexpr int kHeadL = 50;
constexpr const char* kText75 = " 75 75 0 3";
constexpr const char* kText75V = " 75 75 90 3";

// One drawing command: 'L' line or 'Q' box (a = style, b = pen), or 'Y'
// load arrow with its head at (x2, y2).
struct Cmd {
    char kind;
    int x1, y1, x2, y2;
    int a = 0, b = 1;
};

void Draw(FigureFile& fig, const Cmd& c, int dx = 0, int dy = 0) {
    switch (c.kind) {
        case 'L': fig.Line(c.x1 + dx, c.y1 + dy, c.x2 + dx, c.y2 + dy, c.a, c.b); break;
        case 'Q': fig.Box(c.x1 + dx, c.y1 + dy, c.x2 + dx, c.y2 + dy, c.a, c.b); break;
        default: fig.Arrow(c.x1 + dx, c.y1 + dy, c.x2 + dx, c.y2 + dy, kHeadW, kHeadL, 1); break;
    }
}

void DrawAll(FigureFile& fig, const std::vector<Cmd>& cmds, int dx = 0, int dy = 0) {
    for (const Cmd& c : cmds) Draw(fig, c, dx, dy);
}

std::string LoadText(double value) { return core::Format(value, core::D().Pres.LoadFmt); }

// The reference line in the open section, then the figure file with its
// name line (the file name itself) and size line; `title` names the figure
// in the messages.
int StartFigure(FigureFile& fig, const char* name, const char* title) {
    core::CurrentReport().FigureOnly(name);
    if (fig.Create(name, name, kFigSize) != 0) return -1;
    fig.SetTitle(title);
    return 0;
}

// ---- Floating stage ----------------------------------------------------

const std::vector<Cmd> kFloatingLines = {
    {'L', 500, 1950, 1350, 1950},      // upper face of the slab up to the haunch
    {'L', 1400, 1900, 1350, 1950},     // haunch
    {'L', 1400, 1900, 1400, 500},      // inner face of the wall
    {'L', 1500, 500, 1400, 500},       // top of the wall
    {'L', 1500, 500, 1500, 2050},      // outer face of the wall
    {'L', 500, 2050, 1500, 2050},      // underside of the slab
    {'L', 500, 2050, 500, 1950},       // cut edge of the slab
    {'L', 1500, 500, 2000, 2000},      // sloping side of the pressure triangle
    {'L', 1500, 2000, 2000, 2000},     // its base at the slab's mid-depth
    {'L', 1500, 2000, 500, 2000, 2},   // centre line of the slab, broken
    {'Q', 1500, 2050, 500, 2400},      // pressure on the slab's underside
    {'Y', 700, 2400, 700, 2050},       // upward arrows onto the underside
    {'Y', 900, 2400, 900, 2050},
    {'Y', 1100, 2400, 1100, 2050},
    {'Y', 1300, 2400, 1300, 2050},
    {'Y', 1600, 800, 1500, 800},       // arrows onto the wall's outer face
    {'Y', 1700, 1100, 1500, 1100},
    {'Y', 1800, 1400, 1500, 1400},
    {'Y', 1900, 1700, 1500, 1700},
};

// ---- Installation stage ------------------------------------------------

// The water-level mark of the lower level in the left room; the mark of the
// higher level in the right room is the same 500 to the right, 250 up.
const std::vector<Cmd> kWaterMark = {
    {'L', 650, 700, 750, 700},   // top edge of the triangle
    {'L', 700, 750, 750, 700},   // its sides from the apex
    {'L', 700, 750, 650, 700},
    {'L', 500, 750, 900, 750},   // water line
    {'L', 650, 775, 750, 775},   // three short lines under it
    {'L', 665, 790, 735, 790},
    {'L', 680, 805, 720, 805},
};

const std::vector<Cmd> kPartitionLines = {
    {'L', 1400, 2050, 500, 2050},   // underside of the slab
    {'L', 500, 1950, 500, 2050},    // left cut edge
    {'L', 500, 1950, 850, 1950},    // upper face of the slab, left room
    {'L', 900, 1900, 850, 1950},    // left haunch
    {'L', 900, 1900, 900, 500},     // left face of the partition wall
    {'L', 1000, 500, 900, 500},     // its top
    {'L', 1000, 500, 1000, 1900},   // its right face
    {'L', 1050, 1950, 1000, 1900},  // right haunch
    {'L', 1050, 1950, 1400, 1950},  // upper face of the slab, right room
};

const std::vector<Cmd> kPressureLines = {
    {'L', 1400, 2050, 1400, 500},  // right cut edge, zero line of the pressure
    {'L', 1600, 750, 1400, 500},   // pressure rising over the head difference
    {'L', 1600, 750, 1600, 2000},  // full pressure down to the base line
};

// Five arrows from x1 to x2 at the levels of the diagram and the boxes.
void DrawArrowSet(FigureFile& fig, int x1, int x2) {
    for (int y = 750; y <= 1750; y += 250) fig.Arrow(x1, y, x2, y, kHeadW, kHeadL, 1);
}

}  // namespace

int DrawFloatingFig(int method) {
    const core::DesignData& d = core::D();
    FigureFile fig;
    if (StartFigure(fig, kFloatingFigName, "浮遊時の荷重図") != 0) return -1;
    DrawAll(fig, kFloatingLines);
    const std::string slab = LoadText(d.Work.DesignLoadTbl[3]);
    if (method == 0) {
        fig.Text(1638, 2088, kText75, LoadText(d.Work.LoadWork[0]));
        fig.Text(1500, 2362, kText75V, slab);
        fig.Text(500, 2362, kText75V, slab);
    } else {
        fig.Text(1525, 2088, kText75, "Sf = " + LoadText(d.Work.LoadWork[0]));
        fig.Text(500, 2512, kText75,
                 "終局時 " + slab + " 使用時 " + LoadText(d.Work.DesignLoadTbl[4]));
    }
    return fig.Close();
}

int DrawInstallFig(int method) {
    const core::DesignData& d = core::D();
    const bool allowable = method == 0;
    // The long-term load (γw / 1.5) is drawn as a narrower box.
    const int boxRight = allowable && d.Opt.InstallLoadSw == 1 ? 2135 : 2200;

    FigureFile fig;
    if (StartFigure(fig, kInstallFigName, "据付時の隔壁の荷重図") != 0) return -1;
    DrawAll(fig, kWaterMark);
    DrawAll(fig, kWaterMark, 500, -250);
    fig.Line(500, 500, 900, 500);                      // higher level over the left room
    fig.Arrow(550, 500, 550, 750, kHeadW, kHeadL, 2);  // the head difference
    fig.Text(550, 812, kText75V, "1.000");
    DrawAll(fig, kPartitionLines);
    fig.Line(500, 2000, allowable ? 2200 : 2800, 2000);  // base line under the boxes
    DrawAll(fig, kPressureLines);
    DrawArrowSet(fig, 1600, 1400);
    DrawArrowSet(fig, boxRight, 2000);
    if (!allowable) DrawArrowSet(fig, 2700, 2600);
    fig.Box(2000, 500, boxRight, 2000);
    if (!allowable) fig.Box(2600, 500, 2700, 2000);

    fig.Text(1400, 2088, kText75, LoadText(d.Inp.DesignCond.UnitWt[5]));
    fig.Text(2000, 2088, kText75, LoadText(d.Work.DesignLoadTbl[5]));
    fig.Text(2000, 2162, kText75, allowable ? "設計荷重" : "終局時");
    if (!allowable) {
        fig.Text(2600, 2088, kText75, LoadText(d.Work.DesignLoadTbl[6]));
        fig.Text(2600, 2162, kText75, "使用時");
    }
    return fig.Close();
}

}  // namespace figures
