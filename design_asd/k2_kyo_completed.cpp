#include "design_asd/k2_kyo_completed.h"

namespace design_asd {

// Not built yet: the section ends with the completed-stage heading lines.
int WriteK2KyoCompleted() { return 0; }

}  // namespace design_asd
