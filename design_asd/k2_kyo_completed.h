// The completed stage (完成後) of the design-load section "K2.pdt" of the
// allowable-stress method: the side-wall loads with their summary, the
// bottom-slab and footing loads by section direction, and the partition-wall
// pull-out. It runs inside WriteK2Kyo on the open section, right after the
// completed-stage heading lines, and fills the design-load tables that the
// later stages read.
#pragma once

namespace design_asd {

// 0, or -1 after a message (the section is then dropped by the caller).
int WriteK2KyoCompleted();

}  // namespace design_asd
