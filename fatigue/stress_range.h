// The stress range of one bar layer between the wave crest and the wave
// trough. Each state gives two candidate stresses for the layer (the section
// is analysed once with each face in tension); the range is the largest of
// the four crest-to-trough differences.
#pragma once

namespace fatigue {

// Side walls and bottom slab. perm is the layer's permanent (calm-sea)
// stress, a1 and b1 its crest stresses from the first and the second
// analysis, a2 and b2 its trough stresses (N/mm2). When the five stresses
// keep one sign and both states carry stress, a pair with a zero stress
// does not count (that analysis does not load the layer); otherwise every
// pair counts with its absolute difference.
double GetStressRange(double perm, double a1, double b1, double a2, double b2);

// Footing: the same four stresses without the permanent one. A stress below
// 0.0001 in magnitude counts as 0. A pair counts only when both of its
// stresses are non-zero, except that when one state has no stress at all
// every pair counts, so a footing loaded in one state only still gets the
// range of that state; both states without stress give 0.
double GetStressRangeFoot(double a1, double b1, double a2, double b2);

}  // namespace fatigue
