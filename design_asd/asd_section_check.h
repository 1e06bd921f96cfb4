// The allowable-stress check of one check cell: a cracked rectangular section
// one metre wide (b = 1000 mm, modular ratio n = 15) under the design moment
// of the allowable-stress case, with the footing shear and the partition
// pull-out where they apply.
//
// A check cell is (point, section, rebar location, direction table), the same
// four indices for every result array. Inside the formulas lengths are mm,
// areas mm2 per metre, moments N･mm and forces N; the arrays hold cm, cm2,
// kN･m and kN. Every rounding is RoundValue with the project rule.
//
// The section kernel (CalcAsdSection, CalcAsdFootShear, the pull-out stress)
// is the one place the formulas live: the single-cell check Get_σ1 and the
// location design DesignRebarLocKyo both compute through it.
#pragma once

#include <cstdint>
#include <string>

#include "rebar/location_table.h"

namespace design_asd {

// Modular ratio and strip width of the allowable-stress section.
inline constexpr double kModularRatio = 15.0;
inline constexpr double kStripWidth = 1000.0;  // mm

// p, k, j, σs and σc of one section, each rounded as stored:
// p and k and j to 0.00001, σs to 0.1 N/mm2, σc to 0.01 N/mm2.
struct AsdSection {
    double p = 0;
    double k = 0;
    double j = 0;
    double sigmaS = 0;
    double sigmaC = 0;
};

// The section under momentNmm (N･mm per metre) with the effective depth dMm
// and the bar area asMm2 (mm2 per metre). False, with `out` untouched, when
// the section has no answer: d or As not positive, or a steel ratio so small
// that k rounds to 0 (σc would divide by zero).
bool CalcAsdSection(double momentNmm, double dMm, double asMm2, AsdSection& out);

// The footing shear of one layer at its shear section (depth dShearMm),
// with the bar area of the layer: j' of the shear section, the shear stress
// τ, the concrete share Vc (half of τa·b·j'·d'), the force Vs left for the
// shear bars (0 when τ < τa or when the concrete carries it all) and the
// area Aw those bars need at spacing spacingMm and angle angleDeg.
struct AsdFootShear {
    AsdSection shearSection;  // p', k', j' (σs and σc not used)
    double tau = 0;   // N/mm2, 0.01
    double vc = 0;    // N, 0.001
    double vs = 0;    // N, 0.001
    double aw = 0;    // mm2, not rounded (0 when the bars cannot take Vs)
};
// False when the shear section has no answer (as CalcAsdSection).
bool CalcAsdFootShear(double shearN, double dShearMm, double asMm2, double tauA, double sigmaSa,
                      double spacingMm, double angleDeg, AsdFootShear& out);

// The footing shear of check cell (point, section) of the footing (location
// 0, point and section 1 .. 2) in direction table `table`, with the bar area
// asMm2 of the layer: the shear force S of ReqRebar(point, section, 1), the
// shear section two points further on, the shear bars of the side.
bool CalcCellFootShear(int point, int section, int table, double asMm2, AsdFootShear& out);
// Stores that shear: ReqRebar(point, section, 1).Tau, .Vs and .Vc (kN), .Aw
// (cm2), FootShearRebar(section).AwAsd (cm2 per metre, 0 without a spacing)
// and LeverArmJ(point + 2) = j'.
void StoreCellFootShear(int point, int section, int table, const AsdFootShear& f);

// The pitch (cm) of a cell's bars: the project pitch RebarPitch, halved for
// a pair of sizes (dia2 not 0), then doubled when the double-pitch bit 2 of
// the cell's BarStateFlg is set.
double CellBarPitch(int dia2, int stateFlg);

// The pull-out steel stress σst = T / As (N/mm2, 0.001) of a partition wall
// for the pull-out force tN (N) and the area asMm2 (mm2); the caller makes
// sure As > 0.
double PullOutStress(double tN, double asMm2);

// Whether the pull-out of a partition-wall location counts at a check
// point: always for locations 43 and 45; for 44 and 46 (vertical bars) only
// at point 1 when the pull-out acts on the part bonded to the bottom slab
// (PullRangeSw = 1), else at every point.
bool PullOutCounts(int location, int point);

// Whether a location is a partition wall (43 .. 46).
bool IsPartition(int location);

// The direction table of a location: the direction for the bottom slab
// (51 and above), 0 for every other location.
int DirTable(int location, int direction);

using rebar::LocationName;

// The message shown when a location has a check cell whose section cannot
// be computed (an effective depth of 0 or less, a moment that is not a
// number); names the location.
void ShowUncomputableMessage(int location, int direction);

// Checks one check cell with the bars dia1 (and dia2, 0 = a single size) in
// the pitch class of the project, stores the arrangement and its stresses,
// and compares them with the allowable stresses σsa and σca (a value equal
// to its allowable passes).
//
// Stores, at (point, section, location, table): BarDia1, BarDia2, BarPitch
// (the project pitch, halved for a pair, doubled for the double-pitch bit 2
// of BarStateFlg), BarAs (cm2, 0.01; half the combination's area with the
// double-pitch bit), LeverArmJ, AsdChkA (σs), AsdChkB (σc), ChkResultC (p).
// For the footing (location 0, point and section 1 .. 2) also the shear of
// the layer: ReqRebar(point, section, 1).Tau, .Vs, .Vc (kN), .Aw (cm2),
// FootShearRebar(section).AwAsd (cm2/m) and LeverArmJ(point + 2) = j'. For
// a partition wall (43 .. 46) also AsdChkC(location - 42) = σst. ReqAs is
// not touched (only the location design writes it).
//
// Returns:
//    1  the cell passes (σs ≤ σsa, σc ≤ σca and, where the pull-out counts,
//       σst ≤ σsa);
//   -1  the cell fails one of these;
//    0  the cell could not be checked: the pair is not in the pitch class
//       (or the sizes are 0), the effective depth is not positive, or an
//       allowable stress σsa or σca is not positive. A message says why and
//       nothing is stored. Callers treat anything but 1 as failing.
std::int16_t Get_σ1(std::int16_t point, std::int16_t section, std::int16_t location,
                     std::int16_t dia1, std::int16_t dia2, std::int16_t table);

// Sets AsdChkC(location - 42) to the pull-out stress of a partition wall
// for the bar area asCm2 (cm2 per metre): T·1000 / (As·100), rounded to
// 0.001. Compares nothing. Returns 0, or -1 with nothing changed when As is
// not positive or the location is not 42 .. 46.
int CalcPullOutStressKyo(std::int16_t location, double asCm2);

}  // namespace design_asd
