/*
 * Keeps one shared set of cell checks in a function-local static: InstallCellChecksOnce fills it
 * only while it is empty, and CellChecksOverride swaps in its own set and puts the saved one back
 * when destroyed.
 */
#include "rebar/cell_checks.h"

namespace rebar {

namespace {

CellChecks& Current() {
    static CellChecks checks;
    return checks;
}

bool AnyInstalled(const CellChecks& c) {
    return c.getMud1 || c.getW1 || c.getSigma1 || c.pullOutLsd || c.pullOutAsd;
}

}  // namespace

const CellChecks& GetCellChecks() { return Current(); }

void InstallCellChecksOnce(const CellChecks& checks) {
    // A set counts as in force once any one of its five pointers is set, so even a partial set
    // blocks later installs.
    if (!AnyInstalled(Current())) Current() = checks;
}

CellChecksOverride::CellChecksOverride(const CellChecks& checks) : saved_(Current()) {
    Current() = checks;
}

CellChecksOverride::~CellChecksOverride() { Current() = saved_; }

int RunCellCheck(CellCheckFn check, int point, int section, int location, int dia1, int dia2,
                 int table) {
    if (!check) return -1;
    // Any answer other than 1, such as 0 or 2, becomes -1.
    return check(point, section, location, dia1, dia2, table) == 1 ? 1 : -1;
}

}  // namespace rebar
