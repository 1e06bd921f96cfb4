// The frames and controls of the external-force pages, laid out as tables:
// rows and columns in the orders the pages show them. Built once; the
// handlers of external_forces.h and pressure_profiles.h reshape them.
#pragma once

namespace screens {

class InputScreens;

// Builds every frame, box, label and option of ST3 into its page frame,
// with the spare rows and the "Hmax" frame hidden and the first case
// options O_tD(0) and O_th(1) selected. No handler is attached here.
void BuildExternalForceControls(InputScreens& screens);

}  // namespace screens
