// The design-load section "K2.pdt" of the allowable-stress method. It writes
// the loads of three stages in a fixed order and stores them in the shared
// design-load tables that the load file, the member forces and the figures
// of the later stages read:
//   floating stage (浮遊時), when a draught is entered: the water pressure on
//     the side wall (DesignLoadTbl(1), LoadWork(0), the floating pair of
//     WallLoadSum(1)) and the net load of the bottom slab (DesignLoadTbl(3));
//   installation stage (据付時): the load on the partition walls from one
//     metre of water-level difference between two rooms (DesignLoadTbl(5));
//   completed stage (完成後): WriteK2KyoCompleted.
#pragma once

namespace design_asd {

// Clears the tables the section fills, sets the figure scales, and writes
// "K2.pdt" with its two stage figures into the program folder. 0, or -1
// after a message: no figure scale, or a file that cannot be written. On
// -1 no section is left behind.
int WriteK2Kyo();
// The same section closed after the completed-stage heading: the floating
// and installation stages alone, for a caisson whose completed stage is not
// wanted (their loads checked on their own).
int WriteK2KyoConstruction();

}  // namespace design_asd
