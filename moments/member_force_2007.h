// The side-wall blocks of the limit-state member-force section under the
// H19 edition: one block per design case, wall and load state, each the
// plate moments of one wall under the load of one state, stored in the wall
// grids where the corner correction and the side-wall summary find them,
// and appended to the side-wall moment check file.
//
// Load states and their loads (WallLoadSum(caseNo) unless said otherwise):
//   0 floating        P1 = 0, P2 = the floating pair's lower value (0 without
//                     a draught); stored for the wall and the opposite one
//   1 wave trough     Inner, negated; for the opposite wall too when both
//                     carry the same load (the second call then does nothing)
//   2 wave crest      Wave1 (その１) and Wave2 (その２) as stored; grids 2 and 3
//   6 calm (permanent) InnerAlt, negated; for the opposite wall too
//   7 earthquake      Inner of WallLoadSum(3), negated; always MomWallHead
// States 3 to 5 have no load. Case 1 stores into MomWallHead, case 2 into
// MomWallTrunk, (wall, end 0 and 1, state); the opposite wall of a is 3 - a.
#pragma once

#include <string>

namespace moments {

// Writes the block of wall wallNo (0 .. 3) in state stateNo for design case
// caseNo (1 ultimate, 2 serviceability) into the open report section;
// caption names the wall in the headings of the floating state, the wave
// crest and the earthquake. flag is 0 before the first block of the
// section's side walls ("$0  1行.pfm"), afterwards what the previous call
// returned. Returns the flag for the next call: 1 when flag was 1 or the
// last load read exceeds 0.0001 at either edge, otherwise 0; or -1 when a
// plate could not be computed or the check file not written.
int WriteMemberForce2007(int caseNo, int wallNo, const std::string& caption, int stateNo,
                         int flag);

}  // namespace moments
