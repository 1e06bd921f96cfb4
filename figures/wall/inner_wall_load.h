// The load figure of the inner face of one side wall for one design case:
// the loads that act on the wall from inside the caisson.
//
// On the left a vertical section through the wall and the room behind it,
// with elevation marks, the water level in front of the wall and, when a
// wave acts, the wave-trough level with the fraction of the wave height
// that lowers it. To its right a row of load diagrams, each on an axis of
// its own: the internal earth pressure D, the internal water pressure S,
// the wave-trough water pressure S', its change ΔS = S' - S and one or two
// design loads W, chosen by the design method and the case code FigCase.
//
// The side-wall design-load writers of both methods and of the fatigue
// section call it with their report section open (core::CurrentReport()):
// for FigCase 3 and 5 (4 and 6) it first writes the heading "荷重図 終局時"
// ("荷重図 使用時") of the two-row template, then always the reference line
// of the figure "K側Uti" & FigCnt & ".pzk", and then writes that figure in
// the program folder and moves FigCnt on. Every load arrives as an
// argument in kN/m2; the figure only scales and draws it.
#pragma once

namespace figures {

// EarthTop, EarthDeep    internal earth pressure D at the internal water
//                        level and from the growth depth down
// WaterS                 internal water pressure S below the front level
// WaterTrough, WaterDelta   S' with the wave trough in front, and ΔS
// DesLoadTop, DesLoadBot    design load W at the head of the load zone and
//                           at the bottom-slab mid-plane
// DesLoadTop2, DesLoadBot2  the same for the serviceability diagram
// ConvHeight             height (m) of the load zone above the mid-plane
//                        (the callers pass LoadWork(9))
// FigCase                case code (1 to 17, see the writers)
// FrontLevel             water level (m) in front of the wall
// WaveHD                 design wave height HD (m), 0 when no wave acts
// WallNo                 side wall 0 to 3: 0 and 3 perpendicular to the
//                        face line, 1 the front and 2 the rear wall
//
// 0, or -1 after a message: a wall number outside 0 to 3 (nothing is
// written), or a figure that cannot be written (see figures/figure_file.h:
// no figure, and the section that names it is dropped).
int DrawInnerWallLoad(double EarthTop, double EarthDeep, double WaterS, double WaterTrough,
                      double WaterDelta, double DesLoadTop, double DesLoadBot, double DesLoadTop2,
                      double DesLoadBot2, double ConvHeight, int FigCase, double FrontLevel,
                      double WaveHD, int WallNo);

}  // namespace figures
