// Bar diameters and crack-width coefficients of the limit-state checks.
//
// The crack-width check and the fatigue checks both need the diameter φ of a
// bar and the coefficient of the allowable crack width of a rebar location;
// they sit here, below both.
#pragma once

namespace rebar {

// The diameter φ (mm) of the bar with size designation `name` as the crack-
// width and fatigue formulas use it:
//   - TCVN series (RebarStdSw <> 0): the designation itself;
//   - JIS series with BarDiaSw = 1: the nominal diameter of JIS G 3112
//     (D22 -> 22.2);
//   - JIS series otherwise: the designation itself.
// A designation outside the JIS series (under either JIS rule) shows
// "対応するΦが見つかりませんでした。Get_Φ()" followed by the designation and
// gives 0; callers must not take 0 as a diameter.
double Get_Φ(int name);

// φ (mm) of the bar that governs a fatigue check of a pair of alternating
// bars dia1, dia2 (designations; dia2 = 0 a single size). mode is the fatigue
// rule FatPhiSw: 1 the smaller bar, 2 the larger bar, 3 the main bar dia1.
// A single size, or mode 3, gives φ of dia1; a mode outside 1 .. 3 gives
// Get_Φ(0), i.e. the message and 0.
double GetFatigueBarDia(int dia1, int dia2, int mode);

// Coefficient of the allowable crack width Wlim = coefficient × cover of a
// rebar location: WlimCoefOut for the footing (0), the outer side-wall bars
// (even 2 .. 32) and the lower bottom-slab bars (even 52 .. 82); WlimCoefIn
// for every other location (inner side-wall bars, partition walls, upper
// bottom-slab bars).
double GetPointFactor(int location);

// Cover c (mm) of the crack-width check of the footing face at `point`:
// with CoverSw = 1 the upper cover (point 1) or the lower cover (other
// points) of Footing(0), else 70 mm.
double GetFootCrackCover(int point);

// Allowable crack width (cm, unrounded) of the footing face at `point`:
// GetPointFactor(0) × GetFootCrackCover(point) / 10. The one footing limit
// of the crack-width check, the ※ decision, the footing pages and the
// check status.
double GetFootCrackWlim(int point);

}  // namespace rebar
