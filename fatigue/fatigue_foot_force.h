// The fatigue design forces of a footing: the bending moment at the root
// and the shear force at the shear check section of a cantilever from the
// wall face under a linearly varying load.
#pragma once

namespace fatigue {

// For state stateNo (1 wave crest, 2 wave trough, 3 calm sea) of footing
// footNo (0 the outer footing, f = 1; any other value the inner footing,
// f = 2): the loads of the footing's segment in FatMomGrid (the upper side
// carries the downward loads, the lower side the upward ones; the tip of
// the inner footing is end 2), the force pages in the current report
// section, and the moment and shear force of both sides in
// FatShearUpper(sign class, f, state) (moments) and FatShearLower(sign class,
// f, state) (shear forces), sign class 1 for a negative value, 2 otherwise;
// where both sides give the same sign, the lower side's value is kept.
// The reduction of FootShearSecSw 3 is skipped for a side without an
// effective depth at the section. 0, or -1 after a message when the footing
// has no width.
int CalcFatigueFootForce(int stateNo, int footNo);

}  // namespace fatigue
