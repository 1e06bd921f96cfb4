// The screens and the shared design data in step: GetValue stores the input
// controls of the six tab groups into the shared data (mode 0) or tells
// whether they differ from it (mode 1); SetValue shows the shared data on
// them.
//
// One item table drives both directions. An item names a control (or one
// element of a control array), how it is read and written (option group,
// check box, number box, ...), its shared variable, the scale between the
// screen and the data (covers: cm on the screen, m in the data), the
// rounding unit of the store, the mask of the show, the tolerance of the
// comparison and its exception in mode 1 (compared only, or stopping at the
// first difference of its loop). The tables follow the order of the show,
// which the handlers of the screens need (the design method before the H19
// box, the facility before the caisson kind, the bar standard before the
// bar-size positions, ...); the store reads them in the same order.
//
// The steps can be run one by one:
//   GetValue  1 threshold, 2 title and design options, 3 caisson dimensions,
//             4 footing, 5 fill, unit weights and water levels, 6 moment
//             division and bars, 7 room surcharges, 8 bottom-slab reactions,
//             9 uplift, 10 wave-pressure grid, 11 design wave heights,
//             12 earth-pressure grid, 13 dynamic water pressure, 14 names,
//             15 method pages and fatigue tab, 16 the level-2 seismic flag,
//             17 extra room load;
//   SetValue  1 title, options and threshold, 2 caisson dimensions and
//             footing, 3 footing surcharges, 4 fill, unit weights and water
//             levels, 5 moment division and bars, 6 room surcharges,
//             7 bottom-slab reactions, 8 uplift, 9 wave-pressure grid,
//             10 design wave heights, 11 earth-pressure grid, 12 dynamic
//             water pressure, 13 names, 14 allowable-stress page,
//             15 limit-state materials, 16 factors, 17 limit-state options,
//             18 fatigue tab, 19 extra room load.
//
// Mode 1 also counts what the engineer can change on the wave-pressure and
// earth-pressure grids, on the fatigue tab and by swapping the two values of
// a reaction row: each such control is compared with what SetValue shows
// for the stored data. A freshly shown project never differs; every edit
// does. Mode 1 stores none of them.
//
// A control that the screens do not have is reported by the control
// registry as a failure of the program.
#pragma once

#include <string>
#include <vector>

namespace screens {
class InputScreens;
}

namespace app {

inline constexpr int kGetValueSteps = 17;
inline constexpr int kSetValueSteps = 19;

// Mode 0 stores and returns 0; any other mode compares: 1 when at least one
// item differs, else 0.
int GetValue(screens::InputScreens& screens, int mode);
int GetValueStep(screens::InputScreens& screens, int step, int mode);

// The whole show also clears the screens' record of the engineer's edits
// (InputScreens::Edited); a single step does not.
void SetValue(screens::InputScreens& screens);
void SetValueStep(screens::InputScreens& screens, int step);

// The control names (element names such as "T揚(3)") that a GetValue or a
// SetValue step reads or writes, in table order.
std::vector<std::string> GetValueControls(int step);
std::vector<std::string> SetValueControls(int step);

}  // namespace app
