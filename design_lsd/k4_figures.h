// The sketches beside the material and serviceability items of the
// member-design section "K4.pdt": the ultimate section, the crack width,
// and the chloride-ion penetration. They hold no value of the calculation.
#pragma once

namespace design_lsd {

inline constexpr const char* kUltSectionFigure = "LG_230A.PZK";
inline constexpr const char* kCrackFigure2002 = "CW_DKG17.PZK";  // with k1, k2 and k3
inline constexpr const char* kCrackFigure = "LG_230C.PZK";
inline constexpr const char* kChlorideFigure = "RCF_HGK32.PZK";
inline constexpr const char* kChlorideDiffusionFigure = "RCF_HGK53.PZK";

// Writes one of the figures above into the program folder. 0, or -1 after
// the figure writer's failure handling (also for a name not listed).
int WriteK4Figure(const char* name);

}  // namespace design_lsd
