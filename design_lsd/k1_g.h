// The design-condition section "K1.pdt" of the limit-state method: the
// elevations and tide levels, the design wave heights of both limit states,
// the unit weights, the strengths and Young's moduli of bars and concrete,
// the covers, the bar limits and pitch and the earth-pressure coefficient at
// rest of the fill. Every value is an input, printed as stored, in the form
// the viewer's templates "Gk1k.pfm" (quay wall) and "Gk1b.pfm" (breakwater)
// expect.
#pragma once

namespace design_lsd {

// Writes "K1.pdt" into the program folder through the current report
// section. 0, or -1 after a message when the file cannot be written (no
// section is left behind then).
int WriteK1G();

}  // namespace design_lsd
