// Effective depths of every rebar location at every check point.
//
// The effective depth d (cm) is measured from the compression face to the
// centre of the bar layer. Every face carries two layers: the first next to
// the clear cover, the second inside it. Besides d the calculation gives the
// cover c of the crack-width check and the member thickness h at each check
// point that the fatigue check uses (h - d is the distance from the face to
// the layer's centre).
#pragma once

namespace rebar {

// Fills EffDepth, CrackCover and EffDepthFat from the member thicknesses,
// clear covers, layer order and haunch options. The inputs are read, never
// changed (the lengths are converted to cm in local values). Returns 0 when
// every effective depth is at least 1 cm; otherwise shows the name of the
// first failing location with "有効厚が足りません！" and returns -1. The
// location names (MakeBarPosNames) must exist.
int CalcEffDepth();

}  // namespace rebar
