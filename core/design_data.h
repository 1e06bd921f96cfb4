// The shared design data of the program: one process-wide instance that every
// module reads and writes directly.
//
//     core::D()            the one instance (static storage, never on a stack)
//     core::D().Inp.Dims[5]             inputs
//     core::D().Opt.DesignMethodSw      option switches
//     core::D().Fac.GammaIUlt           load and safety factors
//     core::D().State.ChangedSw         project and calculation state
//     core::D().Path.WorkDir            paths
//     core::D().Pres.LoadRoundUnit      presentation settings
//     core::D().Tbl.BarDia[i]           tables of the program folder
//     core::D().Res.BarDia1[p][s][l][t] bar arrangement and check results
//     core::D().Work.SlabLoadPerp[c]    design loads, moments, editor state
//
// Every member keeps the name the program has always given it. ResetState and
// InitData (core/defaults.h) bring the data to a known state; no module keeps
// a private copy. See core/records.h for the array bounds convention.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/records.h"

namespace core {

// ---------------------------------------------------------------------------
// Inputs of one caisson
// ---------------------------------------------------------------------------
struct InputData {
    std::string Title;  // 業務名称

    // Geometry
    Arr<std::int16_t, 2> RoomCnt{};  // 1 parallel, 2 perpendicular to the face line
    Arr<double, 20> Level{};         // elevations (m): 1 crown, 2 top, 3 bottom, 10 R.W.L,
                                     // 11 arbitrary tide, 12 H.W.L, 13 L.W.L,
                                     // 14 internal water, 15 draught
    Arr<double, 50> Dims{};          // dimensions (m): 1..4 spans, 5 haunch, 12 partition,
                                     // 13 slab, 14..17 covers, 18 fill sand, 19 lid,
                                     // 20 ballast 1, 36 friction mat, 38 ballast 2
    WallThickRec WallThick;
    Arr<FootingRec, 1> Footing;      // element 0 is the footing; 1 is cleared only

    DesignCondRec DesignCond;

    // Materials of the limit-state method
    double Fyk = 0;          // N/mm2
    double Fuk = 0;          // N/mm2
    double Fck = 0;          // N/mm2
    double WlimCoefOut = 0;  // allowable crack width coefficient, lower/outer bars
    double WlimCoefIn = 0;   // upper/inner bars
    double Es = 0;           // kN/mm2
    double Ec = 0;           // kN/mm2
    Arr<double, 3> ShrinkStrain{};  // 1 side walls, 2 slab and footing, 3 partitions
    double K2Value = 0;

    ChlorideSetRec ChlorideSet;

    // Tide levels checked: (state 1..8, direction 0..1)
    Arr2<std::int16_t, 8, 1> TideChkFlg{};

    // Loads entered by the engineer
    Arr3<double, 4, 5, 1> Surcharge{};      // (point 1..4, state 1..5, direction)
    Arr<double, 1> SurchWall{};
    Arr<double, 1> SurchWallQuake{};
    Arr<double, 7> SurchRoom{};             // rooms A..H
    Arr<double, 7> SurchRoomQuake{};
    Arr2<SlabReactionRec, 20, 1> SlabReaction{};  // (row, direction)
    Arr2<double, 16, 1> Uplift{};           // (row, direction), outer edge
    Arr2<double, 16, 1> UpliftInner{};      // inner edge
    std::int16_t UpliftTrapFlg = 0;
    Arr2<PressProfRec, 8, 1> WaveP{};       // (wave case, direction)
    Arr<PressProfRec, 4> EarthP{};          // earth-pressure case 1..4
    Arr2<double, 1, 3> WaveHeight{};        // (limit state, wall)
    Arr3<double, 1, 3, 2> WaveHeightWall{}; // (limit state, wall, tide)
    double FillK0 = 0;
    double DynGroundLevel = 0;
    double DynKh = 0;
    Arr<std::int16_t, 3> DynWallSw{};
    Arr<std::int16_t, 1> ExtraRoomNo{};
    Arr<double, 1> ExtraLoad{};

    // Rebar selection and editing
    std::int16_t BarSizeMax = 0;  // upper limit, position in BarDia
    std::int16_t BarSizeMin = 0;  // lower limit, position in BarDia
    double Threshold = 0;         // fraction 0..1
    Arr<double, 1> EffCoverWallOut{};  // cm: 0 outer layer, 1 crossing layer
    Arr<double, 1> EffCoverWallIn{};
    Arr<double, 1> EffCoverSlabLow{};
    Arr<double, 1> EffCoverSlabUp{};

    // Fatigue limit: 0 standard, 1 head direction
    Arr<FatInputRec, 1> FatInput{};
};

// ---------------------------------------------------------------------------
// Option switches (the stored value is the index of the selected button)
// ---------------------------------------------------------------------------
struct OptionData {
    // Design basis
    std::int16_t DesignMethodSw = 0;  // 0 allowable stress, 1 limit state
    std::int16_t H19Flg = 0;          // 0 H11, 1 H19 edition
    std::int16_t FacilitySw = 0;      // 1 quay wall, 2 breakwater
    std::int16_t HeadCaissonFlg = 0;
    std::int16_t HeadSidePatSw = 0;
    std::int16_t OmitHeadSlabFlg = 0;
    std::int16_t RebarStdSw = 0;      // 0 JIS, 1 TCVN
    std::int16_t RebarPitchSw = 0;    // 1 25 cm, 2 30 cm, 3 20 cm
    std::int16_t MomDivCnt = 0;       // 6 or 8 (the value itself)
    std::int16_t RoundingSw = 0;      // 1 half to even, 2 half up

    // Side walls
    std::int16_t WallWidthSw = 0;
    std::int16_t WallConvSw = 0;
    std::int16_t WallLoadCompSw = 0;
    std::int16_t WaveNegLoadSw = 0;
    std::int16_t LidWeightSw = 0;
    std::int16_t InnerWaterSw = 0;
    std::int16_t LandSurchSw = 0;
    std::int16_t BackEarthSw = 0;
    std::int16_t CornerWaveSw = 0;
    std::int16_t FourEdgeSw = 0;
    std::int16_t CornerCorrSw = 0;
    std::int16_t CornerCorrOneRoomSw = 0;
    std::int16_t LambdaSw = 0;

    // Bottom slab and footing
    std::int16_t SlabLoadCompSw = 0;
    std::int16_t SlabConvSw = 0;
    std::int16_t SlabConvexSw = 0;
    std::int16_t FootConvexSw = 0;
    std::int16_t SlabBarOrderSw = 0;
    std::int16_t RoomCompareSw = 0;
    std::int16_t MatFrictionSw = 0;
    std::int16_t UpliftRangeSw = 0;
    std::int16_t CalmCheckSw = 0;
    std::int16_t InstallLoadSw = 0;
    std::int16_t FootShearSecSw = 0;
    std::int16_t FootShearSw = 0;

    // Partition walls (pull-out)
    std::int16_t PullPosSw = 0;
    std::int16_t PullRangeSw = 0;
    std::int16_t PullLoadSw = 0;
    std::int16_t PullWidthSw = 0;

    // Effective depth
    std::int32_t HaunchBits = 0;      // bit k set: place k adds haunch/3
    std::int16_t UseEffCoverFlg = 0;

    // Limit-state details
    std::int16_t CoverSw = 0;
    std::int16_t BarDiaSw = 0;
    std::int16_t K2InputFlg = 0;
    std::int16_t ChlorideSw = 0;      // 1 not checked, 2 checked
    std::int16_t MarkSw = 0;
    std::int16_t WaveHeightSw = 0;
    std::int16_t WaveHeightFatSw = 0;
    std::int16_t UnbalMomCorrSw = 0;
    std::int16_t AutoRebarRuleSw = 0;

    // Fatigue limit
    std::int16_t FatLoadSw = 0;
    std::int16_t FatAltSw = 0;
    std::int16_t FatPhiSw = 0;

    // Output of figures and reports
    std::int16_t MomSumStateSw = 0;
    std::int16_t FigTextSizeSw = 0;
    std::int16_t FigRotateSw = 0;
    std::int16_t SlabAllOutSw = 0;

    // Stored and shown, read by no calculation
    std::int16_t LwlCheckSw = 0;
    std::int16_t SymRebarSw = 0;
    std::int16_t OldWaveColSw = 2;  // the value the project reader keeps
};

// ---------------------------------------------------------------------------
// The load and safety factor set (88 factors). core/factors.h lists them
// once, with their defaults; loop over that table instead of naming them.
// ---------------------------------------------------------------------------
struct FactorData {
    // Load factors γf of breakwaters
    double GammaFBwNormSlabDeadUlt = 0;
    double GammaFBwNormSlabDeadSvc = 0;
    double GammaFBwNormSlabHydroUlt = 0;
    double GammaFBwNormSlabHydroSvc = 0;
    double GammaFBwNormWallEarthUlt = 0;
    double GammaFBwNormWallEarthSvc = 0;
    double GammaFBwNormSlabReactUlt = 0;
    double GammaFBwNormSlabReactSvc = 0;
    double GammaFBwNormWallWaterUlt = 0;
    double GammaFBwNormWallWaterSvc = 0;
    double GammaFBwWaveSlabDeadUlt = 0;
    double GammaFBwWaveSlabDeadSvc = 0;
    double GammaFBwWaveSlabDeadUltDir = 0;
    double GammaFBwWaveSlabHydroUlt = 0;
    double GammaFBwWaveSlabHydroSvc = 0;
    double GammaFBwWaveSlabHydroUltDir = 0;
    double GammaFBwWaveWallOutEarthUlt = 0;
    double GammaFBwWaveWallOutEarthSvc = 0;
    double GammaFBwWaveWallInEarthUlt = 0;
    double GammaFBwWaveWallInEarthSvc = 0;
    double GammaFBwWaveSlabReactUlt = 0;
    double GammaFBwWaveSlabReactSvc = 0;
    double GammaFBwWaveSlabReactUltDir = 0;
    double GammaFBwWaveWallInWaterUlt = 0;
    double GammaFBwWaveWallInWaterSvc = 0;
    double GammaFBwWaveSlabUpliftUlt = 0;
    double GammaFBwWaveSlabUpliftSvc = 0;
    double GammaFBwWaveSlabUpliftUltDir = 0;
    double GammaFBwWaveSlabReactVarUlt = 0;
    double GammaFBwWaveSlabReactVarSvc = 0;
    double GammaFBwWaveSlabReactVarUltDir = 0;
    double GammaFBwWaveWallInWaterVarUlt = 0;
    double GammaFBwWaveWallInWaterVarSvc = 0;
    double GammaFBwWaveWallOutWaveUlt = 0;
    double GammaFBwWaveWallOutWaveSvc = 0;
    double GammaFBwFloatSlabDeadUlt = 0;
    double GammaFBwFloatSlabDeadSvc = 0;
    double GammaFBwFloatSlabHydroUlt = 0;
    double GammaFBwFloatSlabHydroSvc = 0;
    double GammaFBwFloatWallHydroUlt = 0;
    double GammaFBwFloatWallHydroSvc = 0;
    double GammaFBwInstPartHydroDiffUlt = 0;
    double GammaFBwInstPartHydroDiffSvc = 0;

    // Load factors γf of quay walls
    double GammaFQwNormSlabDeadUlt = 0;
    double GammaFQwNormSlabDeadSvc = 0;
    double GammaFQwNormSlabHydroUlt = 0;
    double GammaFQwNormSlabHydroSvc = 0;
    double GammaFQwNormWallWaterUlt = 0;
    double GammaFQwNormWallWaterSvc = 0;
    double GammaFQwNormWallEarthUlt = 0;
    double GammaFQwNormWallEarthSvc = 0;
    double GammaFQwNormSlabReactUlt = 0;
    double GammaFQwNormSlabReactSvc = 0;
    double GammaFQwNormSlabSurchUlt = 0;
    double GammaFQwNormSlabSurchSvc = 0;
    double GammaFQwEqSlabDeadUlt = 0;
    double GammaFQwEqSlabHydroUlt = 0;
    double GammaFQwEqSlabSurchUlt = 0;
    double GammaFQwEqSlabReactUlt = 0;
    double GammaFQwEqWallWaterUlt = 0;
    double GammaFQwEqWallEarthUlt = 0;
    double GammaFQwEqWallDynWaterUlt = 0;
    double GammaFQwFloatSlabDeadUlt = 0;
    double GammaFQwFloatSlabDeadSvc = 0;
    double GammaFQwInstPartHydroDiffUlt = 0;
    double GammaFQwInstPartHydroDiffSvc = 0;
    double GammaFQwFloatSlabHydroUlt = 0;
    double GammaFQwFloatSlabHydroSvc = 0;
    double GammaFQwFloatWallHydroUlt = 0;
    double GammaFQwFloatWallHydroSvc = 0;

    // Member factors γb
    double GammaBBendUlt = 0;
    double GammaBBendUltEq = 0;
    double GammaBShearConcUlt = 0;
    double GammaBShearConcUltEq = 0;
    double GammaBShearBarUlt = 0;
    double GammaBShearBarUltEq = 0;
    double GammaBSvc = 0;
    double GammaBFat = 0;
    // Structure factors γi
    double GammaIUltEq = 0;
    double GammaIUlt = 0;
    double GammaISvc = 0;
    double GammaIFat = 0;
    // Material factors γc, γs
    double GammaCUlt = 0;
    double GammaCSvc = 0;
    double GammaCFat = 0;
    double GammaSUlt = 0;
    double GammaSSvc = 0;
    double GammaSFat = 0;
};

// ---------------------------------------------------------------------------
// Project and calculation state
// ---------------------------------------------------------------------------
struct StateData {
    std::int16_t DataVer = 0;     // project-file version this program writes (40)
    std::int16_t ChangedSw = 0;   // 1 = changed in a way the screens cannot show
    std::int16_t EditFlg = 0;     // 1 = bars edited since the last calculation
    std::int16_t ResultFlg = 0;   // 1 = report files of a successful calculation exist
    std::int16_t CalcFlg = 0;     // 1 = a calculation result exists
    std::int16_t BatchSw = 0;     // pass of the rule-based arrangement; -1 stop
    std::int16_t QuakeL2Flg = 0;  // a level-2 seismic case is present
    bool VerCheckFlg = false;     // start-up option: look for a newer version
};

// ---------------------------------------------------------------------------
// Paths
// ---------------------------------------------------------------------------
struct PathData {
    std::filesystem::path DataPath;      // the open project file (".dov")
    std::filesystem::path DataBase;      // DataPath without its extension
    std::filesystem::path WorkDir;       // the program folder
    std::filesystem::path LoadFilePath;  // imported load file; empty = none
};

// ---------------------------------------------------------------------------
// Presentation settings of the reports
// ---------------------------------------------------------------------------
struct PresentationData {
    std::int16_t LoadDecCnt = 0;  // 2 or 3
    std::int16_t MomDecCnt = 0;   // 2 or 3
    double LoadRoundUnit = 0;     // 0.01 or 0.001
    double MomRoundUnit = 0;
    std::string LoadFmt;          // "0.00" or "0.000"
    std::string MomFmt;
    double RebarPitch = 0;        // cm, of the chosen pitch class
    std::int16_t FigTextSize = 0; // text height of the load values in figures
    std::string NormalCaseName;
    std::string QuakeCaseName;
    Arr<std::string, 4> WallName;
    Arr<std::string, 1> SeaLandName;
    Arr<std::string, 1> HeadTrunkName;
    std::string SysVerText;
    std::int16_t FileNo = 0;
    std::int16_t FigCnt = 0;
    std::int16_t SlabFigCnt = 0;
};

// ---------------------------------------------------------------------------
// Tables of the program folder and of the bar standard
// ---------------------------------------------------------------------------
struct TableData {
    Arr<std::int16_t, 11> BarDia{};   // diameters (mm) in list order
    std::int16_t BarDiaCnt = 0;       // 12 JIS, 10 TCVN
    Arr<double, 51> BarArea{};        // BarArea[d]: area (mm2) of one bar of d mm
    double BarTableVer = 0;
    Arr2<RebarComboRec, 200, 3> RebarCombo{};  // (entry, pitch class 1..3)
    Arr<std::int16_t, 3> RebarComboCnt{};
    Arr<PlateCoefRec, 200> PlateCoef{};
    Arr<std::string, 82> RebarLocName;
    Arr<std::string, 82> RebarLocNameHead;
};

// ---------------------------------------------------------------------------
// Bar arrangement, check results, check points, footing shear bars, fatigue
// ---------------------------------------------------------------------------
struct ResultData {
    // Bar arrangement and check results per check cell
    CellArr<std::int16_t> BarStateFlg{};     // bit 1 serviceability governed, bit 2 double pitch
    CellArr<std::int16_t> BarStateFlgBak{};
    CellArr<std::int16_t> BarDia1{};         // mm, 0 = none
    CellArr<std::int16_t> BarDia2{};         // mm, 0 = single size
    CellArr<double> BarPitch{};              // cm
    CellArr<double> BarAs{};                 // cm2
    CaseCellArr<double> ReqAs{};             // cm2
    CaseCellArr<double> Mud{};               // kN·m
    CaseCellArr<double> MudRatio{};
    CellArr<double> LeverArmJ{};
    CellArr<double> SigmaCd{};
    CellArr<double> CrackW{};                // cm
    CellArr<double> SigmaSe{};
    Arr2<double, 82, 1> CrackCover{};        // (location, table) cm
    Arr2<double, 82, 1> CoverSumAdd{};
    Arr2<double, 82, 1> CrackWlim{};         // cm
    CellArr<double> EffDepth{};              // cm
    CellArr<double> EffDepthFat{};           // cm
    CellArr<double> ChkResultC{};
    CellArr<ChlorideResRec> ChlorideRes{};
    // (location, table) 1: the modified arrangement met a check cell without
    // bars; its cells are not checked and show as failing.
    Arr2<std::int16_t, 82, 1> NoBarLocFlg{};

    // Allowable-stress check values
    CellArr<double> AsdChkA{};
    CellArr<double> AsdChkB{};
    Arr<double, 4> AsdChkC{};                // partition locations 42..46 (index location - 42)

    // Fatigue check points: (component 1 MX / 2 MY, check point 1..2,
    // member kind 1 side wall / 2 bottom slab)
    Arr3<std::int16_t, 2, 2, 2> ChkPtPoint{};
    Arr3<std::int16_t, 2, 2, 2> ChkPtSection{};

    // Footing shear reinforcement: 1 sea side, 2 land side
    Arr<FootShearRebarRec, 2> FootShearRebar{};
    Arr<FootShearRebarRec, 2> FootShearRebarBak{};

    // Fatigue results
    Arr4<double, 2, 2, 3, 11> FatMomGrid{};   // fatigue design loads (direction, end, state, member)
    Arr3<double, 4, 2, 3> FatMomDesign{};     // (kind, check point, state)
    Arr3<double, 2, 2, 3> FatShearUpper{};    // footing root moments (sign class, footing, state)
    Arr3<double, 2, 2, 3> FatShearLower{};    // footing shear forces (sign class, footing, state)
    Arr2<FatMomResRec, 4, 2> FatMomRes{};
    Arr2<FatLifeRec, 2, 2> FatLife{};
    Arr2<FatShearResRec, 2, 2> FatShearRes;
    Arr<FatRankRec, 11> FatRank{};
    Arr2<Variant, 11, 1> FatJudgeMain;        // (member, direction): 0 OK, 1 OUT, 2 ---
    Arr2<Variant, 11, 1> FatJudgeSub;
    double FatPlateSpan = 0;
};

// ---------------------------------------------------------------------------
// Work data of the calculation: design loads, plate moments, editor state
// ---------------------------------------------------------------------------
struct WorkData {
    // Design loads
    Arr<SlabLoadRec, 36> SlabLoadPerp;   // by load case
    Arr<SlabLoadRec, 36> SlabLoadPara;
    SlabLoadRec SlabBlankPerp;
    SlabLoadRec SlabBlankPara;
    SlabLoadRec SlabLdReactCalm;
    SlabLoadRec SlabLdPermanent;
    SlabLoadRec SlabLdDesignCalm;
    SlabLoadRec SlabLdReactWave;
    SlabLoadRec SlabLdReactVar;
    SlabLoadRec SlabLdReactDelta;
    SlabLoadRec SlabLdUplift;
    SlabLoadRec SlabLdComposite;
    SlabLoadRec SlabLdDesign;
    SlabLoadRec SlabLdReactQuake;
    SlabLoadRec SlabLdCompositeQuake;
    SlabLoadRec SlabLdDesignQuake;
    SlabLoadRec SlabLdDead;
    SlabLoadRec SlabLdHydro;
    SlabLoadRec SlabLdSurcharge;
    SlabLoadRec SlabLdSurchargeQuake;
    Arr<double, 40> SlabCoordPerp{};
    Arr<double, 40> SlabCoordPara{};
    Arr<double, 1> SlabSectionLen{};
    Arr<double, 1> FootAdjA{};
    Arr<double, 1> FootAdjB{};
    Arr2<double, 8, 3> SlabLoadTmp{};
    Arr<WallLoadSumRec, 3> WallLoadSum;  // by design state 1..3
    Arr<double, 50> DesignLoadTbl{};
    Arr<std::string, 4> DesignLoadAux;
    Arr<PullOutRec, 4> MemberForce{};    // element location - 42
    Arr3<FootShearChkRec, 2, 2, 4> ReqRebar{};  // (point, section, case)
    Arr<double, 10> WallLoadLevel{};
    Arr<double, 10> WallLoadOrd{};
    Arr<std::int16_t, 50> WallLoadPtCnt{};
    Arr<double, 100> LoadWork{};
    Arr<SideLdLevelRec, 1> SideLdLevelA{};  // by state
    Arr<SideLdLevelRec, 1> SideLdLevelB{};
    Arr<SideLdLevelRec, 1> SideLdLevelC{};
    Arr<SideLdLevelRec, 1> SideLdLevelD{};
    Arr<SideLdLevelRec, 1> SideLdLevelE{};
    Arr<SideLdLevelRec, 1> SideLdLevelF{};
    SideLdLevelRec SideLdLevelPdw;
    double PullOutRefVal = 0;
    double PullOutValA = 0;
    double PullOutValB = 0;
    std::int16_t PullOutSetFlg = 0;
    std::int16_t QuakeHeadFlg = 0;

    // Plate moments
    Arr<MomentGridRec, 5> MomWork;
    Arr<MomentGridRec, 12> MomSideCaseA;
    Arr<MomentGridRec, 12> MomSideCaseB;
    Arr3<MomentGridRec, 3, 1, 7> MomWallHead;   // design state 1 (ultimate)
    Arr3<MomentGridRec, 3, 1, 7> MomWallTrunk;  // design state 2 (serviceability)
    Arr3<MomentGridRec, 3, 1, 7> MomWallQuake;  // design state 3 (seismic)
    Arr<MomentGridRec, 3> MomSideParaWave;
    Arr3<MomentGridRec, 32, 4, 1> MomSlab;
    Arr<MomentGridRec, 2> MomPartition;
    // (point, row, location, case 0..4, direction table): cleared to 0 by
    // the calculation, never empty
    Arr5<double, 9, 5, 82, 4, 1> MomSummary{};
    Arr5<std::string, 9, 5, 82, 4, 1> MomSummaryLabel;
    Arr<std::string, 20> SlabCaseCaption;
    Arr4<SlabPlanCellRec, 33, 33, 4, 4> SlabPlanCell;
    Arr<double, 1> DistFactor1{};
    Arr<double, 1> DistFactor2{};
    double WallFigScale = 0;
    double SlabFigScale = 0;

    // Main-window and editor state
    Arr<GroupSelRec, 11> GroupSel{};
    Arr<std::int16_t, 11> GroupEditFlg{};
    std::int16_t DblPitchSw = 0;
    std::int16_t ShearRecNo = 0;
    std::int16_t WaveCaseNo = 0;
    std::int16_t EarthCaseNo = 0;
    std::int16_t SelBkNo = 0;
    std::int16_t SelKkNo = 0;
    std::int16_t MemberNo = 0;
    std::int16_t EditCellCnt = 0;
    std::int16_t EditDivCnt = 0;
    std::int16_t MemberTblNo = 0;
};

// ---------------------------------------------------------------------------
// The whole body of shared design data
// ---------------------------------------------------------------------------
struct DesignData {
    InputData Inp;
    OptionData Opt;
    FactorData Fac;
    StateData State;
    PathData Path;
    PresentationData Pres;
    TableData Tbl;
    ResultData Res;
    WorkData Work;
};

// The one process-wide instance. It exists from the first call to the end of
// the process, in static storage; at program start every number is 0 and
// every text empty.
DesignData& D();

}  // namespace core
