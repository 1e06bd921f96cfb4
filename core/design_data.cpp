#include "core/design_data.h"

namespace core {

DesignData& D() {
    // Function-local so that it is built before its first use, whatever the
    // order in which other static objects start; static so that the large
    // result arrays never live on a stack.
    static DesignData data;
    return data;
}

}  // namespace core
