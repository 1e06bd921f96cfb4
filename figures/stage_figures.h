// The two fixed schematics of the design-load section ("K2.pdt") that both
// design methods show: the loads on a floating caisson and the load on a
// partition wall while the caisson is set down.
//
// Neither picture is scaled to the caisson: the lines are the same for every
// project, only the texts carry the loads of the calculation. Each call
// writes the figure's reference line into the current report section (which
// stays open) and then the figure itself in the program folder, replacing an
// earlier file of the same name.
//
// method is DesignMethodSw: 0 draws the allowable-stress variant, any other
// value the limit-state variant. The result is 0, or -1 after a message when
// the figure cannot be written; the section that names it is dropped then
// (see figures/figure_file.h) and the caller stops.
#pragma once

namespace figures {

inline constexpr const char* kFloatingFigName = "K浮遊時図.pzk";
inline constexpr const char* kInstallFigName = "K据付時図.pzk";

// Half a cross-section through the bottom slab and one side wall: the water
// pressure on the wall as a triangle, the pressure on the slab's underside as
// a box. Texts: LoadWork(0) (the side-wall pressure) and DesignLoadTbl(3)
// (the net slab load), under the limit-state method with DesignLoadTbl(4)
// (its serviceability value).
int DrawFloatingFig(int method);

// One partition wall on the bottom slab with the water of its two rooms one
// metre apart, the pressure of that head beside it and the design load as a
// box. Texts: UnitWt(5), DesignLoadTbl(5), under the limit-state method with
// a second box for DesignLoadTbl(6). Under the allowable-stress method the
// box is narrower when InstallLoadSw = 1 (the load taken as long-term).
int DrawInstallFig(int method);

}  // namespace figures
