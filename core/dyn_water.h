// Dynamic water pressure on a side wall in the earthquake state (H19
// edition of the limit-state method), Westergaard's formula
//     Pdw = 7/8 · k · γw · √(H · y)
// with k the design seismic coefficient DynKh, γw the unit weight of sea
// water, H the water depth down to the ground level DynGroundLevel and y
// the depth of the point below the water surface.
//
// It lives here, below the load writers and the figures, because both the
// dynamic-water report block and the seismic side-wall figure evaluate it.
#pragma once

namespace core {

// Pdw (kN/m2) at pointLevel for a water surface at waterLevel; 0 above the
// surface, at it, below the ground level, and when the surface lies below
// the ground level.
double CalcDynWater(double waterLevel, double pointLevel);

}  // namespace core
