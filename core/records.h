// Record types of the shared design data, and the fixed-bound arrays they
// are kept in.
//
// Arrays keep the bounds the program's data have always had: every array
// runs from 0, and Arr<T, 10> is an array (0 To 10), 11 elements, indexed by
// the very numbers the engineer and the file formats use. Where an array is
// used from 1, element 0 exists and stays unused. Multi-dimensional arrays are
// indexed in the order their indices are written: Arr2<double, 8, 1> is
// (0 To 8, 0 To 1) and reads a[i][d].
//
// "Integer" data are 16-bit (std::int16_t) and "Long" data 32-bit, because the
// project files and the input checks rely on those ranges.
//
// Every record compares member by member (operator==), and so do the groups
// of the shared data built from them: a copy taken before a file is read
// can then show that a refused file changed nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace core {

template <typename T, std::size_t Hi>
using Arr = std::array<T, Hi + 1>;
template <typename T, std::size_t Hi1, std::size_t Hi2>
using Arr2 = std::array<std::array<T, Hi2 + 1>, Hi1 + 1>;
template <typename T, std::size_t Hi1, std::size_t Hi2, std::size_t Hi3>
using Arr3 = std::array<Arr2<T, Hi2, Hi3>, Hi1 + 1>;
template <typename T, std::size_t Hi1, std::size_t Hi2, std::size_t Hi3, std::size_t Hi4>
using Arr4 = std::array<Arr3<T, Hi2, Hi3, Hi4>, Hi1 + 1>;
template <typename T, std::size_t Hi1, std::size_t Hi2, std::size_t Hi3, std::size_t Hi4,
          std::size_t Hi5>
using Arr5 = std::array<Arr4<T, Hi2, Hi3, Hi4, Hi5>, Hi1 + 1>;

// A check cell: (point 0 To 9, section 0 To 5, rebar location 0 To 82,
// direction table 0 To 1). Points 1..9 and sections 1..5 are used; table 0
// is the standard direction, 1 the head direction.
template <typename T>
using CellArr = Arr4<T, 9, 5, 82, 1>;
// A check cell with a case slot: (point, section, location, case 0 To 3,
// table); slot 1 ultimate normal state, 3 ultimate seismic state.
template <typename T>
using CaseCellArr = Arr5<T, 9, 5, 82, 3, 1>;

// A value that may be "empty" (never assigned), a number, or a text.
// Results shown in tables use it where an empty cell differs from 0.
struct Variant {
    bool IsEmpty = true;
    bool IsText = false;
    double Num = 0.0;
    std::string Text;

    bool operator==(const Variant&) const = default;
};

inline Variant VarNum(double value) {
    Variant v;
    v.IsEmpty = false;
    v.Num = value;
    return v;
}

inline Variant VarText(const std::string& text) {
    Variant v;
    v.IsEmpty = false;
    v.IsText = true;
    v.Text = text;
    return v;
}

// ---------------------------------------------------------------------------
// Input records
// ---------------------------------------------------------------------------

// Wall thicknesses (m).
struct WallThickRec {
    double Front = 0;  // 前壁厚
    double Rear = 0;   // 後壁厚
    double Side = 0;   // 側壁厚

    bool operator==(const WallThickRec&) const = default;
};

// The footing. In Width .. Haunch element 2 holds the entered value, element
// 0 the sea-side (港外側) footing and element 1 the land-side (港内側) one.
struct FootingRec {
    std::int16_t Kind = 0;       // 0 none, 1 both sides, 2 sea side only, 3 land side only
    Arr<double, 2> Width{};      // 幅
    Arr<double, 2> TipHeight{};  // 先端高
    Arr<double, 2> RootHeight{}; // 付根高
    Arr<double, 2> Haunch{};     // ﾌｰﾁﾝｸﾞﾊﾝﾁ (horizontal footing only)
    double CoverLow = 0;         // cover of the lower-side bars (m)
    double CoverUp = 0;          // cover of the upper-side bars (m)

    bool operator==(const FootingRec&) const = default;
};

// Unit weights, arbitrary tide name, room surcharges and allowable stresses.
struct DesignCondRec {
    Arr<double, 10> UnitWt{};     // kN/m3, elements 1..10
    std::string TideName;         // "" = the arbitrary tide level is not checked
    Arr<double, 3> RoomSurch{};   // kN/m2: 1 H.W.L, 2 L.W.L, 3 arbitrary tide
    Arr<double, 3> AllowStress{}; // N/mm2: 1 σsa, 2 σca, 3 τa

    bool operator==(const DesignCondRec&) const = default;
};

// Chloride-ion check settings.
struct ChlorideSetRec {
    double K1 = 0;         // k1, bar surface shape
    double LayerCnt = 0;   // n, layers of tension bars
    double GammaCl = 0;    // γcl
    double Clim = 0;       // kg/m3
    Arr<double, 5> C0{};   // kg/m3 by face: 0 wall out, 1 wall in, 2 slab low, 3 slab up, 4 footing, 5 partition
    double DesignLife = 0; // years
    double Dk = 0;         // cm2/年
    double D0 = 0;         // cm2/年

    bool operator==(const ChlorideSetRec&) const = default;
};

// A bottom reaction varying linearly across the section.
struct SlabReactionRec {
    double Value1 = 0;      // the larger edge intensity (kN/m2)
    double Value2 = 0;      // the smaller edge intensity (kN/m2)
    double Width = 0;       // acting width (m)
    std::int16_t Side = 0;  // edge of Value1: 1 inner (港内側/堤幹側), 2 outer, also when equal

    bool operator==(const SlabReactionRec&) const = default;
};

// A pressure profile of up to ten points (1..10). Pos -999 (any value below
// -990) marks an absent point.
struct PressProfRec {
    Arr<double, 10> Pos{};    // elevation (m)
    Arr<double, 10> Value{};  // intensity (kN/m2)

    bool operator==(const PressProfRec&) const = default;
};

// Fatigue-limit input of one direction: wave-height ranks 1..15 and the calm
// state.
struct FatInputRec {
    Arr<double, 15> Cycles{};           // occurrences, in 1000 cycles
    Arr<double, 15> HD{};               // wave height (m)
    Arr2<double, 15, 10> WavePos{};     // (rank, point) elevation; -999 = no point
    Arr2<double, 15, 10> WaveForce{};   // (rank, point) kN/m2
    Arr<double, 15> CrestUplift{};
    Arr<double, 15> CrestReact1{};
    Arr<double, 15> CrestReact2{};
    Arr<double, 15> CrestWidth{};       // 0 deletes the rank
    Arr<std::int16_t, 15> CrestSide{};  // coded as SlabReactionRec::Side
    Arr<double, 15> TroughUplift{};
    Arr<double, 15> TroughReact1{};
    Arr<double, 15> TroughReact2{};
    Arr<double, 15> TroughWidth{};
    Arr<std::int16_t, 15> TroughSide{};
    double TideLevel = 0;               // fatigue design tide level (m)
    double React1 = 0;                  // calm state
    double React2 = 0;
    double ReactWidth = 0;
    std::int16_t ReactSide = 0;
    double Surch = 0;                   // room surcharge (kN/m2)
    Arr<double, 4> FootSurch{};         // footing surcharge, points 1..4

    bool operator==(const FatInputRec&) const = default;
};

// ---------------------------------------------------------------------------
// Tables loaded from the program folder
// ---------------------------------------------------------------------------

// One bar combination of one pitch class.
struct RebarComboRec {
    std::int16_t Dia1 = 0;  // mm
    std::int16_t Dia2 = 0;  // mm, 0 = single size; Dia1 <= Dia2 otherwise
    double Area = 0;        // mm2

    bool operator==(const RebarComboRec&) const = default;
};

// One plate bending-moment coefficient table. Coef(9 (r - 1) + m) is row
// r (1..6) at point m (1..9); rows 1..3 X moments, 4..6 Y moments.
struct PlateCoefRec {
    std::int16_t Kind = 0;      // plate type
    double Ratio = 0;           // side ratio λ
    std::int16_t LoadKind = 0;  // load shape
    Arr<double, 54> Coef{};

    bool operator==(const PlateCoefRec&) const = default;
};

// ---------------------------------------------------------------------------
// Design loads
// ---------------------------------------------------------------------------

// One segment of a section load. XFrom/XTo/XBreak, Ord(0)/Ord(1)/OrdBreak and
// OrdAlt(0)/OrdAlt(1)/OrdAltSpare are each addressed as a triple by index
// 0..2 too: use SegX, SegOrd and SegOrdAlt.
struct SlabLoadSegRec {
    double XFrom = 0;
    double XTo = 0;
    double XBreak = 0;            // -10000 = no break point
    Arr<double, 1> Ord{};         // ordinate at XFrom (0) and XTo (1)
    double OrdBreak = 0;          // ordinate at XBreak
    Arr<double, 1> OrdAlt{};      // alternative diagram at XFrom, XTo
    double OrdAltSpare = 0;       // third element of the OrdAlt triple, never used
    Arr<std::string, 2> Txt1;
    Arr<std::string, 2> Txt2;
    std::string CaseLabel;        // "abbreviation:text"
    double ProjVal = 0;

    bool operator==(const SlabLoadSegRec&) const = default;
};

inline double& SegX(SlabLoadSegRec& s, int i) {
    return i == 0 ? s.XFrom : (i == 1 ? s.XTo : s.XBreak);
}
inline double& SegOrd(SlabLoadSegRec& s, int i) {
    return i == 0 ? s.Ord[0] : (i == 1 ? s.Ord[1] : s.OrdBreak);
}
inline double& SegOrdAlt(SlabLoadSegRec& s, int i) {
    return i == 0 ? s.OrdAlt[0] : (i == 1 ? s.OrdAlt[1] : s.OrdAltSpare);
}

// One section load of the bottom slab and footings: segment 0 the first end
// part, 1..n the rooms, n + 1 the last end part.
struct SlabLoadRec {
    Arr<SlabLoadSegRec, 9> Seg;
    double MaxOrd = 0;               // >= 0
    double MinOrd = 0;               // <= 0
    std::int16_t BreakSegNo = 0;     // -10000 = none
    std::int16_t DesigSegNo = 0;     // -10000 = none

    bool operator==(const SlabLoadRec&) const = default;
};

// One load diagram of one wall reduced to its two ends.
struct LoadPairRec {
    double Upper = 0;     // kN/m2 at the upper end of the acting width
    double Lower = 0;     // kN/m2 at the lower end
    std::string Caption;  // case or state that gave the pair

    bool operator==(const LoadPairRec&) const = default;
};

// All side-wall design loads of one design state; arrays by wall number
// (0 法直(堤頭), 1 法平(海側), 2 法平(陸側), 3 法直(堤幹)).
struct WallLoadSumRec {
    LoadPairRec Floating;
    Arr<LoadPairRec, 3> Inner;
    Arr<LoadPairRec, 3> Wave1;
    Arr<LoadPairRec, 3> Wave2;
    Arr<LoadPairRec, 3> Earth;
    Arr<LoadPairRec, 3> Spare;     // nothing reads or writes it
    Arr<LoadPairRec, 3> InnerAlt;

    bool operator==(const WallLoadSumRec&) const = default;
};

// Six values at the six points of a side-wall load diagram: levels (m) or
// pressures (kN/m2). Pt[k] is point k = 1..6; Pt[0] is unused.
struct SideLdLevelRec {
    Arr<double, 6> Pt{};

    bool operator==(const SideLdLevelRec&) const = default;
};

// Partition-wall pull-out of one partition location (element location - 42).
struct PullOutRec {
    double T = 0;          // pull-out force (kN/m)
    double AsReq = 0;      // required area (cm2)
    double Tud = 0;        // design pull-out capacity (kN)
    double Ratio = 0;      // γi·Td/Tud
    double GammaI = 0;
    double GammaB = 0;
    std::int16_t State = 0;  // 3 seismic, otherwise normal

    bool operator==(const PullOutRec&) const = default;
};

// Footing shear check of one check point and case. The fields keep the
// order of the 26 values the check produces (position in the comment).
struct FootShearChkRec {
    double Vd = 0;        // 0  design shear force (kN); the shear force S of the allowable-stress method
    double Unused1 = 0;   // 1
    double Tau = 0;       // 2  allowable-stress method: shear stress τ (N/mm2)
    double Vs = 0;        // 3  allowable-stress method: shear left for the reinforcement (kN)
    double Vc = 0;        // 4  allowable-stress method: concrete share (kN)
    double Aw = 0;        // 5  allowable-stress method: required shear reinforcement (cm2)
    double GammaS = 0;    // 6
    double GammaC = 0;    // 7
    double GammaI = 0;    // 8
    double GammaBc = 0;   // 9  γb of the concrete part
    double GammaBs = 0;   // 10 γb of the shear reinforcement
    double BetaD = 0;     // 11
    double BetaP = 0;     // 12
    double BetaN = 0;     // 13
    double Fvcd = 0;      // 14
    double Vcd = 0;       // 15 (kN)
    double RatioVcd = 0;  // 16 γi·Vd/Vcd
    double Fwyd = 0;      // 17
    double Z = 0;         // 18 (mm)
    double Vsd = 0;       // 19 (kN)
    double Vyd = 0;       // 20 Vcd + Vsd (kN)
    double RatioVyd = 0;  // 21 γi·Vd/Vyd
    double Unused22 = 0;  // 22
    double BetaA = 0;     // 23
    double Fdd = 0;       // 24
    double BetaW = 0;     // 25

    bool operator==(const FootShearChkRec&) const = default;
};

// ---------------------------------------------------------------------------
// Plate moments
// ---------------------------------------------------------------------------

struct MomentCellRec {
    double CoefX = 0;
    double CoefY = 0;
    double MX = 0;  // kN·m per metre, rounded to MomRoundUnit
    double MY = 0;
    std::string LabelMX;
    std::string LabelMY;

    bool operator==(const MomentCellRec&) const = default;
};

// The grid of one plate and one load case: Cell[point 0..9][row 0..5].
// Rows 1..3 are Ⅰ, Ⅱ, Ⅲ; 4 and 5 the corner-corrected 'Ⅰ and 'Ⅲ.
struct MomentGridRec {
    Arr2<MomentCellRec, 9, 5> Cell;

    bool operator==(const MomentGridRec&) const = default;
};

// One cell of the bottom-slab plan summary; every field by bar layer 1..4
// (1 法直上側, 2 法直下側, 3 法平上側, 4 法平下側).
struct SlabPlanCellRec {
    Arr<double, 4> M{};            // governing moment (kN･m, >= 0)
    Arr<std::string, 4> CaseLabel;
    Arr<double, 4> ReqArea{};      // cm2
    Arr<double, 4> EffDep{};       // effective depth
    Arr<std::string, 4> BarText;
    Arr<std::string, 4> PitchText;
    Arr<double, 4> ProvArea{};     // cm2

    bool operator==(const SlabPlanCellRec&) const = default;
};

// ---------------------------------------------------------------------------
// Check results
// ---------------------------------------------------------------------------

// Chloride-ion check of one check cell.
struct ChlorideResRec {
    double Ratio = 0;       // γi·Cd/Clim
    double Cd = 0;          // kg/m3
    double Cover = 0;       // mm
    double Dd = 0;          // cm2/year
    double CrackRatio = 0;  // w/l
    Arr<double, 2> Unused{};

    bool operator==(const ChlorideResRec&) const = default;
};

// Footing shear reinforcement of one footing (1 sea side, 2 land side).
struct FootShearRebarRec {
    std::int16_t Dia = 0;  // mm, 0 = none
    double Spacing = 0;    // mm
    double BarCnt = 0;     // bars within one spacing
    double Angle = 0;      // degrees to the member axis
    double AwAsd = 0;      // provided area, allowable-stress method (cm2/m)
    double AwLsd = 0;      // area Aw, limit-state method (mm2)

    bool operator==(const FootShearRebarRec&) const = default;
};

// Selection last applied to a member group of the rebar-edit screen.
struct GroupSelRec {
    std::int16_t DoublePitch = 0;
    std::int16_t MainDia = 0;  // mm
    std::int16_t SubDia = 0;   // mm, 0 = none

    bool operator==(const GroupSelRec&) const = default;
};

// ---------------------------------------------------------------------------
// Fatigue results
// ---------------------------------------------------------------------------

// Stresses of one fatigue analysis; every group by state 1 crest, 2 trough,
// 3 calm. Signs as the section analysis gives them.
struct FatMomResRec {
    Arr<double, 3> Mom{};    // kN･m
    Arr<double, 3> As{};     // tension bars (cm2/m)
    Arr<double, 3> AsC{};    // compression bars (cm2/m)
    Arr<double, 3> D{};      // depth of the tension bars (cm)
    Arr<double, 3> DC{};     // depth of the compression bars (cm)
    Arr<double, 3> P{};
    Arr<double, 3> PC{};
    Arr<double, 3> K{};
    Arr<double, 3> SigC{};
    Arr<double, 3> SigCF{};  // 3/4 σc
    Arr<double, 3> SigS{};
    Arr<double, 3> SigSC{};
    Arr<double, 3> SigS1{};  // bars of face 1 (the lower bars of a footing)
    Arr<double, 3> SigS2{};  // bars of face 2 (the upper bars of a footing)

    bool operator==(const FatMomResRec&) const = default;
};

// Fatigue lives; every group by item 1..4 (1, 2 concrete, 3, 4 bars).
struct FatLifeRec {
    Arr<double, 4> SigR{};   // stress range (N/mm2)
    Arr<double, 4> SigP{};   // permanent stress (N/mm2)
    Arr<double, 4> Life{};   // cycles
    Arr<double, 4> Phi{};    // bar diameter (mm), items 3, 4
    Arr<double, 4> Alpha{};  // items 3, 4

    bool operator==(const FatLifeRec&) const = default;
};

// Shear fatigue of one side of one footing. Without shear reinforcement the
// Variant fields hold dash texts instead of numbers.
struct FatShearResRec {
    double Pw = 0;
    double GammaB = 0;
    double BetaD = 0;
    double BetaP = 0;
    double BetaN = 0;
    double Fvcd = 0;
    double Vcd = 0;
    double Vpd = 0;
    double Vwave = 0;
    std::int16_t WaveState = 0;  // 1 crest, 2 trough
    double Vrd = 0;
    double LifeC = 0;
    double BetaA = 0;
    double Fdd = 0;
    Variant Kr;
    Variant Spacing;
    Variant Aw;
    Variant Z;
    Variant Theta;
    Variant SigWr;
    Variant SigWp;
    Variant K0f;
    Variant PhiW;
    Variant AlphaW;
    Variant Fuk;
    Variant GammaS;
    Variant Fud;
    Variant ExpK;
    double LifeW = 0;

    bool operator==(const FatShearResRec&) const = default;
};

// One block of the fatigue rank bookkeeping (concrete, bars or shear).
// Alpha is used by the bar block only, Cap by the shear block only; per-rank
// arrays by wave-height rank 1..15.
struct FatRankBlockRec {
    std::int16_t Cnt = 0;
    std::int16_t Rows = 0;
    std::int16_t Dir = 0;
    std::int16_t Part = 0;
    std::int16_t Pos = 0;
    double Alpha = 0;
    Arr<double, 15> Range{};
    double Perm = 0;
    double Cap = 0;
    Arr<double, 15> Life{};
    double Strength = 0;
    Arr<double, 15> EqCycles{};  // per rank
    double EqSum = 0;            // sum of EqCycles(1 .. Cnt)
    double Ratio = 0;

    bool operator==(const FatRankBlockRec&) const = default;
};

struct FatRankRec {
    FatRankBlockRec Conc;
    FatRankBlockRec Bar;
    FatRankBlockRec Shear;

    bool operator==(const FatRankRec&) const = default;
};

}  // namespace core
