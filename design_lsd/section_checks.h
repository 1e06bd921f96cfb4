// Limit-state checks of one reinforced-concrete check cell.
//
// A check cell is (point, section, rebar location, direction table) as the
// result arrays of core::D().Res hold it. The searches of the member design,
// the rebar editor's live re-check and the check-status evaluation all call
// these routines for one cell and then read what they stored.
//
// Units: effective depths, covers and pitches are stored in cm and used in
// mm; moments are stored in kN·m and used in N·mm; bar areas are used in mm2
// and stored in cm2; crack widths are computed in mm and stored in cm.
// Every rounding is core::RoundValue with the project rule (mode 0).
//
// Direction table: only the bottom-slab locations 51 .. 82 read or write
// table 1; every other location uses table 0 whatever direction is passed.
//
// Ratios (demand over capacity, "above 1.0 fails"): a check whose capacity
// or limit is 0 or less, or that could not be made, stores the ratio as
// +infinity (kInfiniteRatio). It fails every "> 1.0" test and is never NaN;
// report writers print dashes for it.
//
// Results of the cell checks Get_Mud1 and Get_W1:
//   kCellPass (1)       every check passes;
//   kCellFail (-1)      a check fails;
//   kCellNotChecked (0) the bar pair is not in the current pitch class: the
//                       message "鉄筋量を求められませんでした。" + the routine's
//                       name has been shown and the cell's ratios are set to
//                       +infinity, so no earlier value shows as passing.
#pragma once

#include <limits>
#include <string>

#include "core/records.h"
#include "rebar/bar_dia.h"

namespace design_lsd {

inline constexpr double kInfiniteRatio = std::numeric_limits<double>::infinity();

inline constexpr int kCellPass = 1;
inline constexpr int kCellFail = -1;
inline constexpr int kCellNotChecked = 0;

// ---------------------------------------------------------------------------
// Check cells
// ---------------------------------------------------------------------------

// The direction table a location uses: direction for 51 .. 82, else 0.
int CellTable(int location, int direction);

// The check cells of a rebar location: points pointLo .. pointHi and the
// sections whose flag in hasSection (index 1 .. 5) is set.
//   side walls 1 .. 32:      points 1 .. MomDivCnt + 1, sections 1 .. 5
//   partition walls 43 .. 46: points 1 .. MomDivCnt + 1, sections 1 .. 3
//   bottom slab 51 .. 82:    points 1 .. 5, sections 1 .. 3
//   footing 0:               points 1 (upper bars), 2 (lower bars); section
//                            1 sea side and/or 2 land side by Footing(0).Kind
//                            (1 both, 2 sea side, 3 land side, else none)
// Unused locations have no cells (pointHi < pointLo).
struct CellRange {
    int pointLo = 1;
    int pointHi = 0;
    core::Arr<bool, 5> hasSection{};
};
CellRange GetCheckCells(int location);

// Whether any cell of the location carries a seismic moment
// (|MomSummary case 3| > 0.00001, table of the location); the ultimate
// search computes the seismic slot 3 only then.
bool HasSeismicMoment(int location, int direction);

// Provided area As (mm2/m) of a bar pair at a cell: the pair's area in the
// current pitch class (RebarPitchSw), halved when the cell's BarStateFlg
// has the double-pitch bit (& 2), rounded to 1 mm2. 0 when the class has no
// such pair.
double GetCellBarArea(int point, int section, int location, int table, int dia1, int dia2);

// Shrinkage strain ε'csd of a location by member kind: ShrinkStrain(1)
// side walls 1 .. 32, (3) partition walls 43 .. 46, (2) bottom slab and
// footing.
double GetShrinkStrain(int location);

// Bar spacing (cm) of a pair at a cell: RebarPitch, halved when dia2 >= 0.1,
// doubled when the cell's BarStateFlg has the double-pitch bit. Unrounded.
double GetCellBarPitch(int point, int section, int location, int table, int dia2);

// ---------------------------------------------------------------------------
// Ultimate bending (b = 1000 mm, rectangular block 0.85·f'cd)
// ---------------------------------------------------------------------------

// fyd = Fyk/GammaSUlt (0.1), f'cd = Fck/GammaCUlt (0.1) in N/mm2 and
// C = 1700·f'cd (1) in N/mm. A material factor of 0 or less gives 0.
struct UltConst {
    double fyd = 0;
    double fcd = 0;
    double C = 0;
};
UltConst GetUltConst();

// Design bending capacity MudN (N·mm, unrounded) of area As (mm2) at
// effective depth d (mm) with member factor gammaB:
//   p = As/(1000·d) (0.00001), MudN = (1 - p·(fyd/f'cd)/1.7)·As·fyd·d/γb.
// Negative when p exceeds 1.7·f'cd/fyd (over-reinforced); 0 when As, d, a
// strength or γb is 0 or less.
double CalcMudN(double As, double d, double gammaB, const UltConst& k);

// Stores Mud (kN·m, 0.001) and MudRatio = γi·Md/MudN (0.01) in case slot
// `slot` (1 normal, 3 seismic) of the cell; Md in N·mm. MudN of 0 or less
// stores the ratio as +infinity: the cell fails. A negative MudN (an
// over-reinforced section) is no capacity at all, so Mud is +infinity too
// and every report prints the dash text for it. Returns the stored ratio.
double StoreMud(int point, int section, int location, int table, int slot, double mudN,
                double Md, double gammaI);

// Required area (mm2, rounded 1) for design moment M (N·mm) at depth d (mm):
// D = d² - 4·γb·γi·M/C, AsReq = (d - √D)·C/(2·fyd). Returns 0 with asReq
// set, or -1 when D < 0 (no real root) or C or fyd is 0 or less, after the
// message "鉄筋量オーバー計算を終了します(ルート内が負)!" with `place`, the
// cell as rebar::CellPlaceText names it, on the following line (OK/Cancel,
// "!" icon, answer ignored); the search then stops the calculation.
int CalcReqAs(double M, double d, double gammaB, double gammaI, const UltConst& k,
              double& asReq, const std::string& place);

// Evaluates bars dia1, dia2 at one cell at the ultimate limit state: the
// bending capacity of both states (slots 1 and 3, always), for partition
// walls the pull-out, for the footing the shear (Get_Vyd1, not part of the
// result). Stores BarDia1, BarDia2, BarPitch (unrounded), BarAs, Mud and
// MudRatio slots 1 and 3. Returns kCellPass, kCellFail (a MudRatio above
// 1.0, or a pull-out Ratio above 1.0 where the pull-out acts) or
// kCellNotChecked (message "鉄筋量を求められませんでした。Get_Mud1()").
int Get_Mud1(int point, int section, int location, int dia1, int dia2, int direction);

// Marks the ultimate results of a cell whose bars could not be checked, so
// that no earlier value shows as passing: MudRatio slots 1 and 3, for a
// partition wall the pull-out Ratio, for the footing the shear ratios, all
// +infinity.
void MarkUltNotChecked(int point, int section, int location, int table);

// ---------------------------------------------------------------------------
// Partition-wall pull-out (locations 43 .. 46, record MemberForce(L - 42))
// ---------------------------------------------------------------------------

// γi and γb of a pull-out record by its State: 3 the seismic factors
// (GammaIUltEq, GammaBBendUltEq), otherwise the normal ones (GammaIUlt,
// GammaBBendUlt).
void GetPullOutFactors(const core::PullOutRec& rec, double& gammaI, double& gammaB);

// Whether the pull-out counts at a cell: always for 43 and 45; for the
// vertical bars 44 and 46 only at point 1 when PullRangeSw = 1.
bool PullOutActsAt(int location, int point);

// Evaluates the pull-out of location L (42 .. 46) with area As (mm2):
// Td = T·1000, TudN = As·fyd/γb, Ratio = γi·Td/TudN (0.001),
// Tud = TudN/1000 rounded to tudUnit; γi, γb from the record's State and
// stored with it. TudN of 0 or less stores Ratio = +infinity. Returns the
// stored Ratio; a location outside 42 .. 46 changes nothing and returns 0.
double EvalPullOut(int location, double As, double tudUnit);

// The pull-out of location L (42 .. 46) for the area As in cm2 per metre
// (a cell's BarAs), Tud rounded to 0.01. Updates the record only.
void CalcPullOutBarG(int location, double As);

// ---------------------------------------------------------------------------
// Footing shear (location 0)
// ---------------------------------------------------------------------------

// Shear capacity of footing cell (point 1 upper / 2 lower bars, section 1
// sea / 2 land side) for case 1 (ultimate normal), 2 (serviceability) and 3
// (ultimate seismic), by FootShearSw (0 bar member, 1 deep beam, 2 deep beam
// of the 2007 standard). Fills ReqRebar(point, section, 1 .. 3) with every
// factor and result (fields as FootShearChkRec names them; ratios
// unrounded, +infinity when Vcd or Vyd is 0 or less) and shear.AwLsd with
// Aw (mm2, 0.01). A shear-bar Dia of 0 or less means no shear
// reinforcement. Always returns 0; callers read the record. A pair not in
// the pitch class shows "鉄筋量を求められませんでした。Get_Vyd1()" and sets
// the ratios of the three cases to +infinity.
int Get_Vyd1(int point, int section, int location, int dia1, int dia2,
             core::FootShearRebarRec& shear);

// Sets γi·Vd/Vcd and γi·Vd/Vyd of the three cases of a footing cell to
// +infinity: its bars could not be checked.
void MarkShearNotChecked(int point, int section);

// ---------------------------------------------------------------------------
// Serviceability: crack width
// ---------------------------------------------------------------------------

// Constants of the crack-width formula for a location:
// n = Es/Ec (0.1); rule2002 (ChlorideSw = 2 or H19Flg = 1); k1, k2, k3 and
// F = 1.1·k1·k2·k3 under rule2002, else F = 1; ε'csd by member kind.
struct SvcConst {
    double n = 0;
    bool rule2002 = false;
    double k1 = 1;
    double k2 = 1;
    double k3 = 1;
    double F = 1;
    double epsCsd = 0;
};
SvcConst GetSvcConst(int location);

// The cover and the allowable crack width of a footing face (rebar/bar_dia.h).
using rebar::GetFootCrackCover;
using rebar::GetFootCrackWlim;

// One evaluation of an arrangement (As mm2, bars dia1/dia2, spacing cs mm)
// at a cell, all in N, mm: p, k, j (0.00001), σse (0.001), cover c, φ of
// the smaller bar, W and Wlim. With no steel, no depth or Es of 0 or less,
// σse and W are +infinity. A Wlim of 0 or less never passes.
struct CrackEval {
    double p = 0;
    double k = 0;
    double j = 0;
    double sigmaSe = 0;
    double c = 0;
    double phi = 0;
    double W = 0;
    double Wlim = 0;
};
CrackEval EvalCrackWidth(int point, int section, int location, int table, double As,
                         int dia1, int dia2, double cs, const SvcConst& k);

// Stores an evaluation: BarDia1, BarDia2, BarPitch (cs, 0.1 cm), BarAs
// (0.01 cm2), SigmaSe, CrackW (0.0001 cm), CrackWlim(location) (0.0001 cm)
// and ChkResultC = p.
void StoreCrackWidth(int point, int section, int location, int table, double As, int dia1,
                     int dia2, double cs, const CrackEval& e);

// Evaluates bars dia1, dia2 at one cell at the serviceability limit state:
// crack width, then the chloride ion when ChlorideSw = 2, then the
// compressive stress under H19 (H19Flg = 1, limit-state method). Returns
// kCellPass, kCellFail (CrackW > CrackWlim, a CrackWlim of 0 or less, a
// chloride Ratio above 1.0, or Get_σG1 not 0) or kCellNotChecked (message
// "鉄筋量を求められませんでした。Get_W1"; CrackW and the ratios of the checks
// that run are set to +infinity).
int Get_W1(int point, int section, int location, int dia1, int dia2, int direction);

// Whether the compressive-stress check runs: H19 edition (H19Flg = 1) of
// the limit-state method (DesignMethodSw = 1).
bool CompressiveStressChecked();

// Marks the serviceability results of a cell whose bars could not be
// checked: CrackW, and the chloride Ratio and SigmaCd where those checks
// run, all +infinity.
void MarkSvcNotChecked(int point, int section, int location, int table);

// ---------------------------------------------------------------------------
// Serviceability: chloride ion and compressive stress
// ---------------------------------------------------------------------------

// The entry of ChlorideSet.C0 (the surface chloride concentration) of a
// rebar location's face: 4 the footing, 5 the partition walls, 0 / 1 the
// outer (even) / inner (odd) side-wall bars, 2 / 3 the lower (even) / upper
// (odd) bottom-slab bars.
int ChlorideSurfaceEntry(int location);

// Chloride-ion check of a cell (w, wlim in mm, σse in N/mm2, cover c in
// mm): w/l (0.000001), Dd (0.000001), Cd (0.000001) and
// Ratio = GammaISvc·Cd/Clim (0.01), stored in ChlorideRes with the cover.
// Returns the Ratio; above 1.0 fails. A wlim, Clim, Es or Dd·t of 0 or less,
// or a w or σse that is not finite, stores Ratio = +infinity (Cd, Dd 0).
double CalcChlorideG(int point, int section, int location, double w, double wlim,
                     double sigmaSe, double c, int direction);

// Concrete compressive stress of the cracked section under MomSummary case
// 4: stores BarDia1, BarDia2, BarPitch, BarAs, LeverArmJ = j (0.001),
// SigmaCd = GammaISvc·σ'c (unrounded) and ChkResultC = p. Returns 0 when
// γi·σ'c <= 0.4·Fck, 2 when larger or when 0.4·Fck is 0 or less, 1 when the
// pair is not in the pitch class (message "鉄筋量を求められませんでした。
// Get_σG1()", SigmaCd set to +infinity); 1 is "not checked", never a pass.
int Get_σG1(int point, int section, int location, int dia1, int dia2, int direction);

// ---------------------------------------------------------------------------
// The ※ mark: serviceability ratio above the ultimate ratio
// ---------------------------------------------------------------------------

// 1 when the cell's serviceability ratio S exceeds its ultimate ratio U
// (and one of them is at least 0.001), else 0, from the stored results:
//   U: MudRatio slot 1, slot 3 when the location has a seismic moment, the
//      pull-out Ratio where it acts, the footing's γi·Vd/Vyd of cases 1, 3;
//   S: CrackW/CrackWlim (limit above 0), SigmaCd/(0.4·Fck) under H19 of the
//      limit-state method (limit above 0), the chloride Ratio when
//      ChlorideSw = 2, the footing's case-2 γi·Vd/Vyd divided by its limit
//      0.7.
// For the footing it first sets CrackWlim(0, 0) to the face's limit
// (GetFootCrackWlim) and uses that limit.
int ChkSvcMark(int point, int section, int location, int direction);

}  // namespace design_lsd
