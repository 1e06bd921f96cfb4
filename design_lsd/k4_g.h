// The limit-state member design as the calculation's last stage: the check
// phase, the member-design section "K4.pdt", for a breakwater the fatigue
// section "K5.pdt", and the check table "ChkG4.csv".
#pragma once

namespace design_lsd {

inline constexpr const char* kLsdCheckTableFile = "ChkG4.csv";

// mode 1 the automatic arrangement (bars are chosen), 2 the modified
// arrangement (the bars held in the result arrays are verified). Runs the
// check phase (DesignMemberChecksG), then writes "K4.pdt", "K5.pdt" (a
// breakwater, once the fatigue body exists) and "ChkG4.csv". 0, or -1: a
// search stopped (its message has been shown; no file is written), or a file
// could not be written (after a message naming it; none of "K4.pdt",
// "K5.pdt" and "ChkG4.csv" is then left in the program folder).
int DesignMemberG(int mode);

// The body of the member-design section (everything after the stamp line)
// into the open section core::CurrentReport(), with the rows of
// "Chk_SyousaGenN.csv" appended location by location. 0, or -1 when a
// figure or the check file could not be written (after its message).
int WriteK4BodyG();

// "ChkG4.csv" anew: the design moments and results of a fixed set of check
// cells of the front wall, the side wall and bottom-slab rooms A and B, of
// the locations the check phase designed in the standard direction. A check
// that did not run (the seismic state of a location without seismic
// moments, the compressive stress outside the H19 edition) shows dashes.
// 0, or -1 after a message naming the file (no file is then left).
int WriteChkG4();

// The fatigue body of one direction (0 standard, 1 head) written into the
// open fatigue section: 0, or -1 after its message.
using FatigueBodyFn = int (*)(int direction);
// The routine the fatigue section calls. The fatigue routines are built on
// the limit-state checks, so the calculation installs it before every
// limit-state member design (calc/stages.cpp); while none is installed no
// "K5.pdt" is written. Tests may install their own; returns the one
// installed before.
FatigueBodyFn SetFatigueBodyWriter(FatigueBodyFn fn);

}  // namespace design_lsd
