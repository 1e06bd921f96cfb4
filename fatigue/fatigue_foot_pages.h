// The footing pages of the fatigue section: the section-force summary of a
// footing side, and its stresses and bending fatigue lives.
#pragma once

namespace fatigue {

// sideNo 0 the outer footing ("港外側フーチング", index 1), any other value
// the inner footing ("港内側フーチング", index 2).

// The root moments (FatShearUpper) and shear forces (FatShearLower) of the
// three states.
void WriteFatFootForce(int sideNo);

// The stress pages of both analyses (FatMomRes(1, side) with the upper bars
// in tension, FatMomRes(2, side) with the lower bars) and the concrete and
// bar lives of FatLife(1, side). Called after CalcFatigueLifeFoot.
void WriteFatFootLife(int sideNo);

}  // namespace fatigue
