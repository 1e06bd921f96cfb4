// The single-cell checks of both design methods, installed where the rule
// arrangement and the check status reach them (rebar/cell_checks.h).
#pragma once

namespace calc {

// Installs the checks of the member design unless checks are in force
// already (a test's). The calculation and the main window call it.
void InstallCellChecks();

}  // namespace calc
