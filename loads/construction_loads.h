// The construction-stage loads of the design-load section ("K2.pdt") that
// both design methods compute alike: the characteristic loads of the
// floating caisson and the field lines that show their working. Each method
// applies its own factors (or none) to them.
#pragma once

namespace core {
class ReportFile;
}

namespace loads {

// Clears what a design-load section rebuilds: DesignLoadTbl, DesignLoadAux,
// WallLoadSum and the slab case captions. Nothing of an earlier calculation
// may survive in them; a quay wall calculated after a breakwater would
// otherwise show the breakwater's captions in its legends.
void ClearDesignLoadTables();

// The characteristic loads of the floating caisson, rounded to the load
// unit: the side-wall pressure at the slab's mid-plane, the pressure on the
// slab's underside and the slab's own weight with ballast and friction mat
// (negative, downward). Also left in LoadWork(0), (1), (2) for the figure.
struct FloatingLoads {
    double draught = 0;    // d, Level(15)
    double freeboard = 0;  // h, at most 1 m; a negative one is used as it is
    double wall = 0;       // P_w; the mat is always subtracted
    double slabUp = 0;     // Sf; the mat counts only with MatFrictionSw <> 1
    double slabDead = 0;   // D
};
FloatingLoads CalcFloatingLoads();

// The field lines of the working, from the draught (00) to the mat's unit
// weight (40), in the order the floating-stage templates list them.
void WriteFloatingFields(core::ReportFile& rep, const FloatingLoads& f);

}  // namespace loads
