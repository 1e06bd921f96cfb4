// Stresses and fatigue lives of the bending members under wave action: the
// side wall, the bottom-slab rooms and the footings.
//
// Each moment of the three states (1 wave crest, 2 wave trough, 3 calm sea)
// is put on the check cell as a doubly reinforced section; the stresses go
// to FatMomRes, and the stress ranges, permanent stresses and lives of the
// concrete and the bars to FatLife. Items of FatLife: 1 and 2 concrete,
// 3 and 4 bars. Lives are in cycles, −1 for a bar without stress range.
#pragma once

#include "core/records.h"

namespace fatigue {

// The stresses of one state s of a doubly reinforced section 1 m wide under
// the moment M (kN·m), with the tension bars As and the compression bars AsC
// (cm2) at the depth d and d' (mm) below the compression face, modular ratio
// n. Stores group s of rec (Mom, As, AsC, D, DC in cm, P, PC, K, SigC, SigCF,
// SigS, SigSC, SigS1, SigS2). 0, or -1 when the neutral-axis ratio k or the
// section factor C is not above 0 (rec is then left as it was); the caller
// names the cell in its message.
int AnalyseFatigueSection(double n, double M, double As, double AsC, double d, double dc, int s,
                          core::FatMomResRec& rec);

// The side wall (memberNo 11) or bottom-slab room memberNo (1 to 8) of
// direction dirNo (0 standard, 1 head): FatMomRes(kind 1..4, point 1..2)
// from FatMomDesign, and FatLife(direction 1..2, point 1..2). 0, or -1 after
// a message naming the cell when a check cell has no bars or no depth (an
// undesigned cell, such as a check point on point 0), when its section
// cannot be analysed, or when a material value is not above 0; nothing is
// stored then.
int CalcFatigueLife(int memberNo, int dirNo);

// Footing footNo (0 the outer footing, f = 1; any other value the inner
// footing, f = 2): FatMomRes(side 1..2, f) from the root moments in
// FatShearUpper (side 1 the negative, side 2 the other moments) and
// FatLife(1, f): item 3 the upper bars (point 1), item 4 the lower bars
// (point 2). The covers are those of the first footing record for both
// footings. 0, or -1 after a message as CalcFatigueLife.
int CalcFatigueLifeFoot(int footNo);

}  // namespace fatigue
