// The design-load section "K2.pdt" of the limit-state method. While it
// writes, it computes the design loads of every member and leaves them in
// the shared tables that the member forces, the load file and the member
// design read:
//   floating stage (浮遊時), when a draught is entered: the side-wall and
//     bottom-slab loads, characteristic and factored (DesignLoadTbl(3), (4),
//     the floating pairs of WallLoadSum(1) and (2));
//   installation stage (据付時): the partition-wall load of one metre of
//     water-level difference (DesignLoadTbl(5), (6));
//   completed structure (完成後): the side walls (k2_g_walls.cpp), the
//     bottom slab and footing with their envelopes, and the partition-wall
//     pull-out (k2_g_slab.cpp).
#pragma once

namespace design_lsd {

// 0, or -1 after the message of the step that failed: no figure scale, a
// load block without an acting width, an uplift without a range, a figure
// or the section file that cannot be written. No "K2.pdt" is left on -1.
int WriteK2G();

}  // namespace design_lsd
