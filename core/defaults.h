// Starting values of the shared design data.
//
// Every new or opened project starts from ResetState() followed by
// InitData(); the project-file reader relies on that order, because an item
// an older file lacks keeps the default given here. Neither touches a file or
// the screens, and neither can fail.
#pragma once

namespace core {

// Resets the project state, the bar arrangement and the names of walls and
// sides: data version 40, no load file, nothing changed, no result, no
// edit; the wall and side names back to their standard texts.
void ResetState();

// Gives every input and option its default (the H19 factor set, the
// limit-state method, a quay wall). Deliberately left as they are, so that
// they carry over to the next project: the name of the arbitrary tide level,
// the shrinkage strains, the trapezoidal-uplift flag, the old wave-column
// selector, element 0 and the unlisted elements of every array, the names of
// walls and sides, and the derived, table, result and work data other than
// the bar arrangement, the footing shear bars, the check points and the
// batch pass.
void InitData();

// Clears the bar arrangement (BarStateFlg, BarDia1, BarDia2, BarAs) of
// points 1..9, sections 1..5 and rebar locations 1..82 in both direction
// tables. Location 0 (the footing) and every element with point or section 0
// keep their values.
void ClearBarArrangement();

// Clears the results of the limit-state checks, so that no mark, colour,
// table or check file can show a value of an earlier calculation or
// project: BarPitch, ReqAs, Mud, MudRatio, LeverArmJ, SigmaCd, CrackW,
// SigmaSe, CrackWlim, ChkResultC, ChlorideRes and NoBarLocFlg of every
// element; the computed fields of the pull-out records (AsReq, Tud, Ratio,
// GammaI, GammaB) and of the footing shear records (all but the shear
// force Vd); AwLsd of both footing shear-bar sets. The bar arrangement,
// CrackCover, the effective depths and the forces the earlier stages
// compute (pull-out T and State, shear Vd) keep their values.
void ClearCheckResults();

// Sets the eight default fatigue check points from the current MomDivCnt:
// side walls at point MomDivCnt + 1, the bottom slab at points 3 and 5.
// Every other entry keeps its value.
void InitCheckPointRange();

}  // namespace core
