// The two spans of a side-wall plate, from the centre-line spans the
// calculation set-up derives once per calculation (Level(4) and Dims(21) to
// Dims(26)), and the test whether moment grids hold a moment. The spans of
// a bottom-slab room are rebar::GetSlabSpan (rebar/layout.h).
#pragma once

#include <span>

#include "core/records.h"

namespace moments {

// Side wall partNo: spanX = Level(4), the height of the wall plate; spanY
// the horizontal span: for walls 0 and 3 (across the face line) from
// Dims(22), Dims(24), Dims(26), for every other wall from Dims(21),
// Dims(23); the largest, or the smallest when RoomCompareSw is not 0.
void GetWallSpan(double& spanX, double& spanY, int partNo);

// 1 when any of the first `count` grids holds a moment (|MX| or |MY| of at
// least 1e-6 at points 1 to 9, rows 1 to 5), else 0. A count beyond the
// grids given is taken as all of them.
int ChkGridMoment(std::span<const core::MomentGridRec> grids, int count);

}  // namespace moments
