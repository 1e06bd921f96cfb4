// The report stages of the two design methods.
//
// A calculation writes its report in a fixed order (see RunCalculation):
//   row 1  design conditions        "K1.pdt"
//   row 2  design loads             "K2.pdt"
//   row 3  "Pattern.csv"            (the driver itself)
//   row 4  imported load file       (the driver itself)
//   row 5  member forces            "K3.pdt"
//   row 6  moment files             (the driver itself)
//   row 7  moment check files       (the driver itself)
//   row 8  member design            "K4.pdt" and the check files
// Rows 1, 2, 5 and 8 belong to the design method in force. Each method
// hangs its routines into its row set in stages.cpp; every row holds one.
//
// Every stage returns 0, or -1 after it has shown its message; the driver
// then stops.
#pragma once

namespace calc {

using StageFn = int (*)();
// The member design takes the calculation index: 1 automatic (bars are
// chosen), 2 modified (the bars held in the result arrays are verified).
using DesignStageFn = int (*)(int index);

struct MethodStages {
    const char* k1Name;
    StageFn writeK1;           // row 1
    const char* k2Name;
    StageFn writeK2;           // row 2
    const char* k3Name;
    StageFn writeK3;           // row 5
    const char* designName;
    DesignStageFn designMember;  // row 8
};

// The rows of a design method: DesignMethodSw 0 the allowable-stress
// method, any other value the limit-state method. Tests may replace the
// routines (see StagesOverride), each by another routine, but never the
// names.
MethodStages& Stages(int designMethodSw);

// Installs other routines for both methods for as long as it lives and
// puts the registered ones back afterwards (tests record the order).
class StagesOverride {
public:
    StagesOverride(const MethodStages& allowableStress, const MethodStages& limitState);
    ~StagesOverride();
    StagesOverride(const StagesOverride&) = delete;
    StagesOverride& operator=(const StagesOverride&) = delete;

private:
    MethodStages savedAsd_;
    MethodStages savedLsd_;
};

}  // namespace calc
