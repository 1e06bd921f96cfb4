// The figure of the allowable-stress section beside the stress tables of
// "K4.pdt": the cracked rectangular section one metre wide with its bars,
// the neutral axis at x = kd, the triangular concrete stress up to σc, the
// forces C and T = As･σs and the lever arm jd.
#pragma once

namespace design_asd {

inline constexpr const char* kSectionFigure = "LB_230.pzk";

// Writes kSectionFigure into the program folder. The figure holds no value
// of the calculation; it is written with every member-design section so
// that it stands beside the section even after the program has cleared the
// old figures of its folder. 0, or -1 after the figure writer's failure
// handling (the open section is dropped).
int WriteSectionFigure();

}  // namespace design_asd
