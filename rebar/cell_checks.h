// The single-cell checks of the member design, as the rule arrangement and
// the check status reach them.
//
// The checks themselves belong to the two design methods, which lie above
// this folder; the calculation driver installs them here (calc/cell_checks).
// Tests install checks of their own for as long as a CellChecksOverride
// lives.
//
// Every check takes (point, section row, rebar location, first bar size,
// second bar size, direction table), sizes in mm with 0 = none, checks the
// cell for those bars, stores the cell's results and answers 1 when the cell
// passes; any other answer is a failure. The pull-out routines take the
// location 43 .. 46 and a provided area in cm2 per metre (a cell's BarAs).
#pragma once

namespace rebar {

using CellCheckFn = int (*)(int point, int section, int location, int dia1, int dia2, int table);
using PullOutFn = void (*)(int location, double barAs);

struct CellChecks {
    // Limit-state method: ultimate bending (Get_Mud1) and serviceability
    // (Get_W1: crack width, chloride ion, compressive stress).
    CellCheckFn getMud1 = nullptr;
    CellCheckFn getW1 = nullptr;
    // Allowable-stress method: the stress check Get_σ1.
    CellCheckFn getSigma1 = nullptr;
    // Partition-wall pull-out: the limit-state ratio into MemberForce
    // (CalcPullOutBarG), the allowable-stress stress into AsdChkC
    // (CalcPullOutStressKyo).
    PullOutFn pullOutLsd = nullptr;
    PullOutFn pullOutAsd = nullptr;
};

// The checks in force. A check that is not installed fails its cell and a
// pull-out routine that is not installed changes nothing.
const CellChecks& GetCellChecks();

// Installs `checks` unless checks are already in force (the program's own
// or a test's); the calculation driver calls this before every run.
void InstallCellChecksOnce(const CellChecks& checks);

// Installs other checks for as long as it lives and puts the ones before
// back afterwards.
class CellChecksOverride {
public:
    explicit CellChecksOverride(const CellChecks& checks);
    ~CellChecksOverride();
    CellChecksOverride(const CellChecksOverride&) = delete;
    CellChecksOverride& operator=(const CellChecksOverride&) = delete;

private:
    CellChecks saved_;
};

// One cell check through the checks in force: 1 passes, -1 fails (also when
// the check is not installed).
int RunCellCheck(CellCheckFn check, int point, int section, int location, int dia1, int dia2,
                 int table);

}  // namespace rebar
