// The footing's final bar arrangement in the member-design section: a table
// of the upper and lower bars of every footing side and a table of its shear
// reinforcement.
#pragma once

namespace moments {

// Writes both tables into the open report section for the sides the
// footing kind (Footing(0).Kind 1 both, 2 sea side, 3 land side) has. The
// caller has written the chapter heading. Always 0: the lines go to the
// current section, which reports its own failure when it is closed.
int WriteFootingBarResult();

}  // namespace moments
