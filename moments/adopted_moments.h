// The adopted (governing) moments: where one load case of a plate was
// computed more than once (a side wall as a three-edge and a four-edge
// plate, two wave parts, two load parts of a slab room), every grid point
// keeps the governing candidate in the adopted grid and, where the
// candidates disagree in sign, the value of the other sign in the residual
// grid. The member design looks at both grids.
//
// Rows 1 to 3 and the reported points of the plate type are compared, MX
// and MY each with its own label. A plate type of 0 or below chooses
// without writing; above 0 the adopted-value table follows in the current
// report section.
#pragma once

#include "core/records.h"

namespace moments {

// Chooses between gridA and gridB: gridA becomes the adopted grid, gridB the
// residual grid. lineCount is the number in the table head's template.
void SelectAdoptMoment(int plateType, core::MomentGridRec& gridA, core::MomentGridRec& gridB,
                       int lineCount);

// Chooses between part 2 (gridA adopted, gridB residual) and part 1 (gridC
// adopted, gridD residual) of one load case; the result goes into gridA and
// gridB. The head's template number is lineCount + 1.
void SelectAdoptMomentParts(int plateType, core::MomentGridRec& gridA, core::MomentGridRec& gridB,
                            const core::MomentGridRec& gridC, const core::MomentGridRec& gridD,
                            int lineCount);

// With a single room across the face line and CornerCorrOneRoomSw = 2, the
// corrected row 'Ⅰ (MY and its label) of one wall end is carried into row Ⅰ
// of the other end, points 1 to MomDivCnt + 1; otherwise nothing changes.
void CopyEdgeMoment(const core::MomentGridRec& gridFrom, core::MomentGridRec& gridTo);

}  // namespace moments
