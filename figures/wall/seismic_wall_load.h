// The load figure of one side wall in the seismic state (limit-state
// method, H19 edition): the section through one cell with its elevations
// and the tide level, and to its right the internal earth pressure D, the
// internal water pressure S, the dynamic water pressure Pdw (its three
// ordinates and the curve 7/8·k·γw·√(H·y) in 50 straight pieces) and the
// design load W.
//
// The limit-state design-load writer calls it right after the dynamic-water
// block of the wall (loads::WriteDynWater), which leaves the values that the
// figure draws: SideLdLevelA(0) (the levels), SideLdLevelB(0) (D),
// SideLdLevelD(0) (S) and SideLdLevelPdw. It writes the reference line
// "K側Uti" & FigCnt & ".pzk" into the current report section, then the
// figure in the program folder, and moves FigCnt on.
#pragma once

namespace figures {

// wallNo        side wall 0 to 3 (0 and 3 perpendicular to the face line,
//               1 the front and 2 the rear wall)
// designTop, designBottom   design load W (kN/m2) at the head of the acting
//               height and at the bottom-slab mid-plane (LoadWork(70), (71))
// actHeight     acting height (m) above the mid-plane (LoadWork(9))
// tideLevel     still water level of the dynamic water pressure (m)
// waveHD        design wave height HD of the wall (m); above 0.001 the tide
//               mark shows the water level lowered at the wave trough
//
// 0, or -1 after a message: a wall number outside 0 to 3 (nothing is
// written), or a figure that cannot be written (see figures/figure_file.h).
int DrawSeismicWallLoad(int wallNo, double designTop, double designBottom, double actHeight,
                        double tideLevel, double waveHD);

}  // namespace figures
