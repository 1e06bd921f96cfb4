// The footings (フーチング) as cantilevers from the wall face: the bending
// moment at the face and the shear force at the shear section, for the
// upper face (downward loads) and the lower face (upward loads) of each
// footing side, with their blocks in the member-force section.
#pragma once

#include "core/records.h"

namespace moments {

// down1, down2, up1, up2: the section loads across the face line of one
// design state (downward part 1 and 2, upward part 1 and 2); segment 0 is
// the sea-side footing, segment RoomCnt(2) + 1 the land-side one. The
// moment M = L²(2·Pt + Pr)/6 of a trapezoid from Pt at the tip to Pr at the
// root goes to MomSummary(face, side, 0, stateNo, 0), the shear force S,
// the resultant between the tip and the shear section, to
// ReqRebar(face, side, stateNo); with two parts the larger moment and the
// larger shear force are kept, each on its own.
void CalcFootingMoment(const core::SlabLoadRec& down1, const core::SlabLoadRec& down2,
                       const core::SlabLoadRec& up1, const core::SlabLoadRec& up2, int stateNo);

}  // namespace moments
