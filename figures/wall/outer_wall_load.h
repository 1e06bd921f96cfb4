// The load figures of a side wall loaded from outside: a section through
// one cell of the caisson with its elevations and the water level in
// front of the wall, and to its right the load diagrams.
//
//   outer wave-load figure (breakwaters): the wave pressure 波圧 through
//     the points of the wave-pressure profile, the internal earth pressure
//     内部土圧 and the design load 設計荷重;
//   outer earth-load figure (quay walls, rear wall): the active earth
//     pressure Da through the points of the earth-pressure profile and the
//     residual water pressure Sr, zero at R.W.L and full from L.W.L down.
//
// The design-load writers call them right after the block whose values
// they draw: WriteWavePressure (GetWaveLoad) or WriteEarthPressure
// (GetEarthLoad) leave the profile in WallLoadLevel / WallLoadOrd, rows 1
// to 10 (-999 marks a row not in use), and LoadWork. Each call writes the
// reference line "K側Soto" & FigCnt & ".pzk" into the current report
// section, then the figure in the program folder, and moves FigCnt on.
#pragma once

namespace figures {

// earthTop, earthBottom     internal earth pressure (kN/m2) at the internal
//                           water level and from the end of its growth down
//                           (LoadWork(1), (2))
// designTop, designBottom   design load (kN/m2) at the top of the acting
//                           height and at the bottom-slab mid-plane
//                           (LoadWork(70), (71)); the bottom value is drawn
//                           for a trapezoidal conversion (WallConvSw 2, 3)
// caseNo                    1, 5 H.W.L; 2, 6 L.W.L; 3, 7 the arbitrary tide
//                           level; 10 and above the fatigue design tide;
//                           any other number marks elevation 0
// dirNo                     0 standard direction (the front wall), any
//                           other value the head direction (a side wall)
//
// 0, or -1 after a message: a fatigue case with a direction other than 0
// or 1 (nothing is written), or a figure that cannot be written (see
// figures/figure_file.h).
int DrawOuterWaveLoad(double earthTop, double earthBottom, double designTop, double designBottom,
                      int caseNo, int dirNo);

// residualPress   residual water pressure Sr (kN/m2, LoadWork(24))
// The other four arguments are the ones the design-load writers pass to
// every outer figure (0, LoadWork(70), LoadWork(71), 0); the earth figure
// has no design-load diagram and does not read them.
//
// 0, or -1 after a message when the figure cannot be written.
int DrawOuterEarthLoad(double residualPress, double spareValue, double designTop,
                       double designBottom, int caseNo);

}  // namespace figures
