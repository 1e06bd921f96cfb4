// Inner loads of a side wall after completion: the fill pressure and the
// internal water pressure S, under wave action also the wave-trough
// internal water pressure S' and its excess ΔS = S' - S, the factored
// design pressure and the design load converted over the acting width.
//
// The six points of the side-wall load diagram (SideLdLevelA .. F, index
// = limit state 0 ultimate / 1 serviceability, Pt[1..6]):
//   1 Li, top of the fill and of the internal water
//   2 W, the front water level
//   3 Li - L, lower end of the growing part of the fill pressure
//   4 Li - ΔHt, the front level in the wave trough
//   5 Zb, the slab mid-plane
//   6 the check level of the pull-out force
// Every call rewrites all six points of every record it fills; a point
// above the top of the fill carries the value at point 1.
#pragma once

#include "loads/wall_load_report.h"

namespace loads {

// Front water level of a wall check: a quay wall at the L.W.L; a breakwater
// at the lowest tide level ticked for the limit state (caseNo 1 ultimate,
// 2 serviceability) in direction table dirNo, at the L.W.L when none is.
void GetWallLevelValue(double& frontLevel, int caseNo, int dirNo);

// The level diagram, fill, S, S' and ΔS of one wall for both limit states,
// as the internal-water and the dynamic-water writers share it.
struct InnerStateValues {
    double W = 0;        // front water level (m)
    double HD = 0;       // design wave height (m)
    double wave = 0;     // lowering of the front level in the trough (m)
    double dH = 0;       // ΔH = Li - W
    double h = 0;        // front level down to Zb
    double dHt = 0;      // ΔH in the trough
    double ht = 0;
    double S = 0;        // γw ΔH, as computed (may be negative)
    double totalS = 0;
    double adoptS = 0;   // total S when above 0, else 0
    double St = 0;       // S'
    double totalSt = 0;
    double adoptSt = 0;
    double totalDS = 0;  // ΔS total
    double troughAtZb = 0;  // S' at the slab mid-plane (point 5 of record D)
    FillPressure fill;   // fill pressure behind the wall at this front level
};

struct InnerValues {
    InnerStateValues st[2];
    double Q = 0;            // surcharge on the fill (kN/m2)
    double T = 0;            // live load on the caisson top (kN/m2)
    bool wavePresent = false;
    bool trough3 = false;    // the trough lowers the level by Hmax/3 (else H1/3 x 0.5)
};

// Fills SideLdLevelA .. E of both states and the acting width LoadWork(9).
// kind as for WriteInnerWater (its absolute value is used); HD the design
// wave heights of the two states (0 for none).
InnerValues CalcInnerRecords(int wallNo, int kind, double W0, double W1, int dirNo, double Q,
                             double T, const double HD[2]);

// The fields of the wave-trough template ("S1.pfm" / "S2.pfm") of one
// state, with the wave height and the trough lowering shown; "S3.pfm"
// follows when S' is below 0.001.
void PrintTroughFields(const InnerStateValues& v, double HD, double wave, bool trough3);

// Calculation and report blocks of the inner loads of one wall.
//   wallNo  side wall 0..3; with |kind| = 3 the wave-height rank (0 calm sea)
//   kind    1 allowable-stress method, 2 limit-state method (ultimate and
//           serviceability), 3 fatigue, 4 permanent calm state (H19);
//           negative: compute everything, print nothing
//   frontLevel0/1  W of the two states; dirNo direction table (fatigue only)
// Result: the block variant V (1..4): 2 or 4 with a wave, 3 or 4 for kind 2.
// -1 after a message when the acting width cannot carry the load (the
// design loads are then 0).
// Leaves the design loads of state s in LoadWork(70 + 2s) (top) and
// LoadWork(71 + 2s) (bottom).
int WriteInnerWater(int wallNo, int kind, double frontLevel0, double frontLevel1, int dirNo);

}  // namespace loads
