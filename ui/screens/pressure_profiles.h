// The earth- and wave-pressure profile rows: ten rows of position (m) and
// intensity (kN/m2) boxes that show one case at a time, and the case
// options that switch between the cases.
//
//   earth pressure  O_tD(0..3) -> EarthP(1..4)          rows TDI/TDP(1..10)
//   wave pressure   O_th(1..8) -> WaveP(1..8, 0)         rows TH2/TP2(1..10)
//                   O_th(9..16) -> WaveP(1..8, 1)
//
// core::D().Work.EarthCaseNo and WaveCaseNo name the case the rows show.
// A case switch stores the rows into that case, takes the new number and
// shows the new case; a switch that changed a stored position or value
// marks the screens edited (InputScreens::MarkEdited), so edits to a case
// the engineer has left are not lost on closing. The screen transfer moves the case on show with the same
// routines (ReadEarthRows, ShowEarthRows, ...).
#pragma once

#include <string>

#include "core/records.h"

namespace screens {

class InputScreens;

// Hangs the switches on the options (a click on the selected option
// switches as well) and the leave rules on the row boxes.
void ConnectPressureProfiles(InputScreens& screens);

void O_tD_Click(InputScreens& screens, int index);  // index 0..3
void O_th_Click(InputScreens& screens, int index);  // index 1..16

// The rows as a profile: an empty position box is an empty point (Pos
// -999, Value 0). Earth rows take the numbers as typed; wave rows are
// rounded to 0.001 by the project rule.
core::PressProfRec ReadEarthRows(InputScreens& screens);
core::PressProfRec ReadWaveRows(InputScreens& screens);

// A profile into the rows: a point at -990 or above as two "0.000" texts,
// an empty point as two empty boxes.
void ShowEarthRows(InputScreens& screens, const core::PressProfRec& profile);
void ShowWaveRows(InputScreens& screens, const core::PressProfRec& profile);

// The wave case of option `index` (1..16): case 1..8 and direction 0..1.
struct WaveCase {
    int n;
    int d;
};
WaveCase WaveCaseOf(int index);

// The text a position box shows after leaving it: "" for an absent point
// ("", one blank, one ideographic blank, or a value below -990); otherwise
// the value with three decimals. The one point-position rule of the
// screens (the fatigue boxes use it too).
std::string PointPositionText(const std::string& typed);

// The text an intensity box shows after leaving it: "" stays "",
// anything else is its value with three decimals.
std::string PointValueText(const std::string& typed);

}  // namespace screens
