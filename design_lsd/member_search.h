// The rebar search of the limit-state member design: for every rebar
// location the ultimate search (required area, first covering combination)
// and the serviceability search (raise until crack width, chloride ion and
// compressive stress pass), and the check phase that runs both over the
// caisson's locations in their fixed order.
//
// mode 1 is the automatic arrangement (自動配筋): the searches choose the
// bars. mode 2 is the modified arrangement (修正配筋): the bars held in the
// result arrays are only evaluated; nothing is asked, and a ratio above 1.0
// is stored, not refused.
//
// A search returns 0, or -1 when the calculation must stop: the engineer
// answered No to the over-capacity question, the pitch class holds no
// permitted combination, or a required-area quadratic has no real root.
// Each has shown its message except the No answer; the cells done before
// keep what they got.
#pragma once

#include <vector>

namespace design_lsd {

// The inputs every limit-state check divides by: Fyk, Fck, Es, Ec, the
// material and member factors of the ultimate bending, the pull-out, the
// crack width (γc of the serviceability state) and, with a footing, its
// shear; WlimCoefOut and WlimCoefIn above 0; ShrinkStrain(1 .. 3) not
// negative; with ChlorideSw = 2 also Clim, the design life t, Dk and D0
// above 0. On the first that fails: the message name & "が0以下のため計算
// できません。" and -1, nothing written. Otherwise 0.
int CheckLsdInputs();

// The ultimate bending search of one rebar location (0 .. 82) under
// direction table `direction` (used by 51 .. 82 only). Mode 1 sets the
// BarStateFlg of every cell it designs to 0 and installs, cell by cell, the
// first combination of the pitch class that covers the largest of the
// normal, seismic and (partition walls, where it acts) pull-out required
// areas. Both modes store ReqAs, BarPitch, Mud and MudRatio (slot 3 only
// when the location carries a seismic moment), the footing shear and, for a
// partition wall, the pull-out record. In mode 2 a cell without bars
// (BarAs <= 0) is not evaluated: its ratios are +infinity and the
// location's NoBarLocFlg is set; the pull-out record is evaluated with the
// smallest area among the cells where the pull-out acts.
int DesignBarUltG(int mode, int location, int direction);

// The serviceability search of one rebar location, after DesignBarUltG.
// Mode 1 raises each cell from its ultimate bars to the next combination
// of at least 1 mm2 more area until the crack width, the chloride ion
// (ChlorideSw = 2) and the compressive stress (H19 edition) pass, sets
// BarStateFlg to 1 for a raised cell and 0 otherwise, and re-checks a
// raised cell at the ultimate limit state (Get_Mud1). Mode 2 only evaluates
// the stored bars; a cell without bars gets CrackW = +infinity.
int DesignBarSvcG(int mode, int location, int direction);

// A location group of the check phase: locations first .. last under
// direction table `direction`.
struct LocGroup {
    int first;
    int last;
    int direction;
};

// The location groups in the order the check phase visits them (below).
// The member-design section and its check files follow the same order.
std::vector<LocGroup> GetCheckGroups();

// The check phase of the member design: CheckLsdInputs, then for every
// location group in order (side walls 1-4, 5-8, [25-28, 29-32], 9-12,
// [13-16], 17-20, [21-24] where the layout pattern is above 1; partition
// walls 43-46 unless one room each way; bottom slab of the standard
// direction; of the head direction for a head caisson that checks it; the
// footing when there is one) DesignBarUltG then DesignBarSvcG. The first -1
// ends it with -1.
int DesignMemberChecksG(int mode);

// Called with (location, direction) before each location the check phase
// visits; nullptr (the default) for none. For tests.
using CheckVisitHook = void (*)(int location, int direction);
void SetCheckVisitHook(CheckVisitHook hook);

}  // namespace design_lsd
