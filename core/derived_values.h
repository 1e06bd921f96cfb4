// Values worked out from the inputs rather than entered.
//
// The screen store (GetValue) sets them every time it stores the screens,
// and a calculation run without screens (a project opened from its file)
// needs the very same values; both call this one routine, so the two ways
// calculate with the same data.
#pragma once

#include <cstdint>
#include <string>

#include "core/design_data.h"

namespace core {

// From the stored inputs, in this order:
//   LoadRoundUnit and LoadFmt from LoadDecCnt (3: 0.001 and "0.000",
//   otherwise 0.01 and "0.00"), MomRoundUnit and MomFmt from MomDecCnt;
//   elements 0 (sea side) and 1 (land side) of the footing's Width,
//   TipHeight, RootHeight and Haunch from element 2 by the footing kind
//   (0 none, 1 both sides, 2 sea side, 3 land side), the other side 0;
//   RebarPitch from RebarPitchSw: 25 cm for 1; for 2 the spacing of the
//   loaded bar table (BarTableVer) when above 0.1, else 30 cm; 20 cm
//   otherwise;
//   QuakeL2Flg: 1 when a limit-state quay wall has a width in the third
//   reaction row (the level-2 seismic case), else 0.
void SetDerivedValues();

// The pieces of SetDerivedValues, for the screen store, which sets each
// one at its own moment of the store:
//   the rounding unit and report mask of a decimal count (3: 0.001 and
//   "0.000", otherwise 0.01 and "0.00");
void SetDecimals(std::int16_t decCnt, double& unit, std::string& fmt);
//   the sea-side and land-side footing dimensions from the entered ones;
void SetFootingSides(FootingRec& f);
//   the bar spacing (cm) of a pitch class;
double PitchOfClass(std::int16_t rebarPitchSw, double barTableVer);
//   QuakeL2Flg from the stored method, facility and third reaction row.
std::int16_t QuakeL2Of(const DesignData& d);

inline const std::string kPitchMessage =
    "鉄筋の配置間隔（ピッチ）が0以下のため計算できません。";

// Every bar spacing is the pitch or a part of it, so a pitch that is not
// positive would print every spacing as 0: 0 when RebarPitch > 0, else -1
// after kPitchMessage.
int ChkRebarPitch();

}  // namespace core
