/*
 * Looks up a bar diameter by its position in the shared bar list, checking the bounds first.
 */
#include "core/bar_series.h"

#include "core/design_data.h"

namespace core {

int BarDiaAt(int pos) {
    const TableData& t = D().Tbl;
    if (pos < 0 || pos >= static_cast<int>(t.BarDia.size())) return -1;
    return t.BarDia[pos];
}

}  // namespace core
