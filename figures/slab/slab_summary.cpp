#include "figures/slab/slab_summary.h"

namespace figures {

int DrawSlabSummary(int /*figKind*/, int /*roomCnt1*/, int /*roomCnt2*/,
                    const std::string& /*caption*/, int /*dirNo*/, int /*layout*/,
                    int /*layerNo*/, int /*caseNo*/) {
    return 0;
}

}  // namespace figures
