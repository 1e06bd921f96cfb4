// The design-condition section "K1.pdt" of the allowable-stress method: the
// elevations and tide levels, the design wave heights of the side walls, the
// unit weights, the allowable stresses, the covers, the bar limits and pitch
// and the earth-pressure coefficient at rest of the fill. Every value is an
// input, written as the viewer's templates "k1k.pfm" (quay wall) and
// "k1b.pfm" (breakwater) expect it.
#pragma once

namespace design_asd {

// Writes "K1.pdt" into the program folder through the current report
// section. 0, or -1 after a message when the file cannot be written.
int WriteK1Kyo();

}  // namespace design_asd
