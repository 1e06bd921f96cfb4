// The field lines of the design-condition section "K1.pdt" of both design
// methods. The two sections print the same inputs under their own page
// templates and share most of their lines; one table holds every line of
// both, in the order the sections write them, each marked with the method
// or methods that write it. The values are the stored inputs, never
// rounded: elevations with their sign mark, covers in cm, the rest with
// fixed decimals.
#pragma once

#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/report_file.h"

namespace core {

// The two sections of the table.
enum class DesignCondSection { AllowableStress, LimitState };

// The field lines of one section from the shared data, in order; a line
// whose condition does not hold (a named arbitrary tide level, a head
// caisson) is kept with written false.
std::vector<FieldLine> DesignCondFields(const DesignData& d, DesignCondSection section);

// A bar-size limit as the design-condition sections write a whole number:
// a blank for the plus sign, the diameter, a blank (D13 gives " 13 "). A
// limit outside the bar list (a damaged project) gives " ------ ".
std::string BarLimitText(int pos);

}  // namespace core
