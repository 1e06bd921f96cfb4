// The allowable-stress design of one rebar location over all its check
// points: the required area, the bar search through the combination table of
// the project's pitch class (automatic arrangement) or the re-check of the
// stored bars (modified arrangement), the partition pull-out and the footing
// shear. The formulas are those of the section kernel (asd_section_check.h).
#pragma once

#include <cstdint>

namespace design_asd {

// Check points of a location, points in the outer loop and sections in the
// inner loop: the footing (0) points 1 .. 2 on the sides of its kind (1 both,
// 2 sea side, 3 land side, otherwise section 0); side walls 1 .. 32 points
// 1 .. MomDivCnt + 1, sections 1 .. 5; partition walls 43 .. 46 the same
// points, sections 1 .. 3; bottom slab 51 .. 82 points 1 .. 5, sections
// 1 .. 3; no point for any other location.
struct CheckPointRange {
    int pointLast = 0;     // 0: no check point
    int sectionFirst = 0;
    int sectionLast = -1;
};
CheckPointRange GetCheckPointRange(int location);

// Designs rebar location `location` (0 .. 82) by the allowable-stress method.
// mode 1 (自動配筋): chooses at every check point the first permitted
// combination whose σs and σc both lie strictly below σsa and σca, starting
// from the required area and stepping to the next larger rounded area; it
// clears the double-pitch bit of every cell it designs. mode 2 (修正配筋):
// re-evaluates the bars stored at every check point. direction (0 standard,
// 1 head) selects the direction table of the bottom slab (51 and above) and
// the name in the messages.
//
// Stores at every visited cell ReqAs (case slot 1), BarPitch, LeverArmJ,
// AsdChkA, AsdChkB, ChkResultC, in mode 1 also BarAs, BarDia1, BarDia2; the
// footing shear and, for the partition walls, AsdChkC of the pull-out area.
//
// Returns:
//    0  the location is designed (also for a location with no check point,
//       which is left unchanged); the stresses of mode 2 are not compared;
//   -1  the calculation stops: the engineer answered No to the over-capacity
//       question ("許容" + name, + "抜け出し計算" for the pull-out area),
//       the pitch class holds no permitted combination, σsa or σca is not
//       positive, a visited cell has no positive effective depth, or (mode
//       2) a visited cell has no bars. Each has shown its message, except
//       the No answer. Cells visited before a No keep their new values, the
//       others are untouched; the other refusals come before any cell is
//       written.
std::int16_t DesignRebarLocKyo(std::int16_t mode, std::int16_t location, std::int16_t direction);

}  // namespace design_asd
