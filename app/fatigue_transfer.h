// The fatigue-limit tab in the screen transfer. The tab's own procedures
// (GetFatInput, SetFatInput of the fatigue screen) move one direction
// between the tab and FatInput; this unit calls them for both directions
// and, for the comparing store, tells whether the tab differs from the
// stored input.
#pragma once

#include <string>

#include "core/records.h"

namespace screens {
class InputScreens;
}

namespace app {

// Compare = false: the tab of both directions stored into FatInput(0) and
// (1); 0. Compare = true: 1 when the tab differs from what the show writes
// for the stored FatInput, else 0; FatInput is left as it was.
int StoreFatigueTab(screens::InputScreens& screens, bool compare);

// FatInput(0) and (1) shown on the tab.
void ShowFatigueTab(screens::InputScreens& screens);

// The text of cell (row, col) of the fatigue grid FLG_V(dir).
std::string FatGridText(screens::InputScreens& screens, int dir, int row, int col);

// Whether `read` (FatInput as the store reads it from the tab) differs from
// `stored` (the FatInput the tab was shown from, then possibly edited): any
// value by 1e-6 or more, a point present on one side only, or a reaction
// pair whose larger value moved to the other side. What the show cannot
// write counts as equal: the values of a rank deleted on both sides (width
// not above 1e-7, as the store deletes it), the intensity of a point without position,
// the side of a pair of equal values or of a side code without meaning.
bool FatInputDiffers(const core::FatInputRec& read, const core::FatInputRec& stored);

}  // namespace app
