// The design-condition group ST1: its frames and controls.
#pragma once

namespace screens {

class InputScreens;

// Builds the frames and controls of the design-condition pages onto the
// page frames F1(0) to F1(7).
void BuildDesignConditionPages(InputScreens& screens);

}  // namespace screens
