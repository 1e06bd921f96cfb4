// Shear fatigue of the footing: the lives of one side (上側 or 下側) of the
// outer or inner footing under the wave shear, and the pages that print them.
//
// Sides: 1 upper (the negative shears and moments), 2 lower (the zero-or-
// positive ones); footings: 1 outer (港外側), 2 inner (港内側). The results go
// to FatShearRes(side, footing), from which the pages print and the fatigue
// section reads the two lives for its screening at 2×10^6 cycles.
#pragma once

#include "core/records.h"

namespace fatigue {

// The dash texts of the fourteen shear-reinforcement fields of
// FatShearResRec (Kr ... ExpK) of a footing without shear reinforcement.
inline constexpr const char* kNoShearBarTexts[14] = {
    "---", "---", "----", "-----", "--", "------", "------",
    "---", "----", "------", "-----", "----", "-----", "----"};

// Shear fatigue of side sideNo of footing footNo with main bars dia1, dia2
// (the footing cell's BarDia1/BarDia2) and the footing's shear bars.
//
// Concrete section alone (bw = 1000 mm, d from EffDepth(side + 2, footing)):
//   Vpd = |calm shear|; the wave state is the larger wave shear magnitude
//   (a tie goes to the trough); Vcd = βd·βp·βn·fvcd·bw·d/γb (FootShearSw 0)
//   or βd·βp·βa·fdd·bw·d/γb (1, 2); Vrd = | |Vwave| - Vpd |;
//   life N = 10^x, x = 11·(Vcd - Vpd - Vrd)/(Vcd - Vpd), from
//   Vrcd = (Vcd - Vpd)·(1 - log N / 11). When the permanent shear reaches
//   the capacity (Vcd - Vpd <= 1e-11) the section has no fatigue strength
//   left and the life is 1 cycle, so the screening always checks it.
// Shear reinforcement (Dia >= 1, Spacing > 0 and AwLsd > 0; anything else is
// no shear reinforcement): σwp and σwr from the share of the shear the bars
// carry, life Nw = (10^α·190·(1 - σwp/fud)/σwr/γs)^(1/0.12), -1 when σwr
// is 0 or σwp reaches fud. Without shear reinforcement the fourteen
// Variants hold kNoShearBarTexts and LifeW = LifeC.
//
// Returns 0, or -1 with nothing stored after a message: the bar pair gives
// no area ("鉄筋量を求められませんでした。Get_NiSFu()"), the effective depth
// is not above 0, the shear bar has no diameter (Get_Φ has said so), or the
// side or footing is out of range. The caller stops on -1.
int Get_NiSFu(int sideNo, int footNo, int dia1, int dia2, const core::FootShearRebarRec& shearBar);

// Writes the shear fatigue pages of side sideNo of footing footNo into the
// current report section: the check with the concrete section alone, then
// with the shear reinforcement, from what Get_NiSFu stored. 0, or -1 when
// the side or footing is out of range (a message, nothing written).
int WriteFatigueShearPages(int sideNo, int footNo);

}  // namespace fatigue
