// The parts of the limit-state design-load section after the construction
// stages, each written into the open section; and the two choices of the
// section that are worth checking on their own.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"

namespace design_lsd {

// The side-wall pages of the completed structure and their summary.
// 0, or -1 after a message.
int WriteK2GWalls();

// The bottom-slab and footing pages with the envelopes of the load cases,
// then the partition-wall pull-out. 0, or -1 after a message.
int WriteK2GSlab();

// Active earth pressure on the land-side wall: the governing pair of the
// states without (p) and with (q) surcharge into DesignLoadTbl(b), (b + 1)
// for a pair pressing inwards (positive lower ordinate) and (b + 4), (b + 5)
// as magnitudes for one pulling outwards. rule is WallLoadCompSw.
void ChooseEarthPair(double pUpper, double pLower, double qUpper, double qLower, int rule, int b);

// One candidate state of a bottom-slab envelope and the halves of its
// caption ("山HWL", "波の山H.W.L時"), both empty where no caption is shown.
struct SlabCandidate {
    const core::SlabLoadRec* rec = nullptr;
    std::string abbrev;
    std::string text;
};

// The governing upward and downward load of every segment of section dirNo
// among the candidates, by SlabLoadCompSw, into cases up1 and down1 of
// `cases` (with rule 3 the second governing state into up2, down2, or into
// up1, down1 when the first is zero at both ends).
void EnvelopeSlabLoads(const std::vector<SlabCandidate>& candidates, int dirNo,
                       core::Arr<core::SlabLoadRec, 36>& cases, int up1, int up2, int down1,
                       int down2);

// True under the H19 edition of the limit-state method.
bool IsH19();

}  // namespace design_lsd
