// Defaults of a new project, the state reset, and what both leave alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/factors.h"

using namespace core;

namespace {

// Puts values into the data that no default has, the way a project worked
// on before New or Open would leave them.
void ScribbleProject(std::int16_t method, std::int16_t edition) {
    // Each assignment gives a field a value that no default has, so any field New fails to reset
    // shows up as a mismatch in kDefaults or the array checks. The indices chosen here, such as
    // Dims(5) and Dims(14), RoomCnt(1) and Surcharge(4,5,1), are the same ones kDefaults reads
    // back.
    DesignData& d = D();
    d.Opt.DesignMethodSw = method;
    d.Opt.H19Flg = edition;
    // Loads the factor set of the given edition. A later pass therefore starts with factors from
    // that edition, and the FactorTable loop after NewProject shows that InitData reloads the H19
    // set rather than keeping what was there.
    InitSafetyFactor(edition);
    d.Opt.FacilitySw = 2;
    d.Opt.HeadCaissonFlg = 1;
    d.Opt.MomDivCnt = 6;
    d.Opt.RebarStdSw = 1;
    d.Opt.RebarPitchSw = 1;
    d.Opt.RoundingSw = 1;
    // 0xFFFFF sets all twenty low bits. That includes bits 6-11, 14 and 15, which the default
    // 0xF303F leaves clear, so a HaunchBits that is only OR-ed with the default rather than
    // assigned would fail.
    d.Opt.HaunchBits = 0xFFFFF;
    d.Opt.ChlorideSw = 2;
    d.Opt.FatLoadSw = 1;
    d.Opt.K2InputFlg = 1;
    // Set to 3 against the default 2. LoadRoundUnit is set to 0.001 against 0.01, so both
    // presentation settings have to be rewritten, not just kept.
    d.Pres.LoadDecCnt = 3;
    d.Pres.LoadRoundUnit = 0.001;
    d.Pres.NormalCaseName = "常時";
    d.Pres.QuakeCaseName = "地震時";
    d.Inp.Title = "旧業務";
    // RoomCnt(1) = 4 against the default 1. Dims(5) = 0.5 against 0.2 and Dims(14) = 0.1 against
    // 0.07 probe the haunch and one cover.
    d.Inp.RoomCnt[1] = 4;
    d.Inp.Dims[5] = 0.5;
    d.Inp.Dims[14] = 0.1;
    d.Inp.Level[12] = 2.5;
    d.Inp.WallThick.Side = 0.4;
    d.Inp.Footing[0].Kind = 1;
    d.Inp.Footing[0].Width[2] = 1.5;
    d.Inp.Footing[1].CoverUp = 0.2;
    d.Inp.DesignCond.UnitWt[5] = 10.3;
    d.Inp.DesignCond.RoomSurch[2] = 5;
    d.Inp.DesignCond.AllowStress[1] = 180;
    d.Inp.Surcharge[4][5][1] = 10;
    d.Inp.SurchRoom[7] = 3;
    // WaveP positions default to -999, meaning no point. The value 5.0 at group 3, direction 1,
    // point 10 is the last cell of the loop in ArrayDefaults.
    d.Inp.WaveP[3][1].Pos[10] = 5.0;
    d.Inp.EarthP[4].Value[1] = 12;
    // Side defaults to 1. Room 20, direction 1 is the last pair that ArrayDefaults walks.
    d.Inp.SlabReaction[20][1].Side = 2;
    d.Inp.Uplift[16][1] = 30;
    // These flip one spare state, 4 (default 0), to checked and one normal state, 3 (default 1),
    // to unchecked. The TideChkFlg loop in ArrayDefaults catches a reset that misses either kind.
    d.Inp.TideChkFlg[4][0] = 1;
    d.Inp.TideChkFlg[3][1] = 0;
    d.Inp.WaveHeight[1][3] = 4.0;
    d.Inp.WaveHeightWall[1][3][2] = 4.0;
    // DynWallSw(3) defaults to 1, so 0 here tests that the flag is set back rather than only
    // cleared.
    d.Inp.DynWallSw[3] = 0;
    d.Inp.DynKh = 0.15;
    d.Inp.Fck = 24;
    d.Inp.BarSizeMax = 9;
    d.Inp.Threshold = 0.5;
    d.Inp.EffCoverSlabUp[1] = 3.5;
    d.Inp.K2Value = 1.2;
    d.Inp.ChlorideSet.GammaCl = 1.1;
    d.Inp.ChlorideSet.C0[1] = 9;
    d.Inp.FatInput[1].Cycles[1] = 500;
    d.Inp.FatInput[1].HD[15] = 6;
    d.Inp.FatInput[0].WavePos[15][10] = 3;
    d.Inp.FatInput[0].TideLevel = 1.2;
    d.Inp.ExtraRoomNo[1] = 8;
    d.Inp.ExtraLoad[0] = 7;
    // BatchSw, ChangedSw, EditFlg, ResultFlg and CalcFlg all default to 0. DataVer defaults to 40,
    // so 12 marks a project read from an older file.
    d.State.BatchSw = -1;
    d.State.ChangedSw = 1;
    d.State.EditFlg = 1;
    d.State.ResultFlg = 1;
    d.State.CalcFlg = 1;
    d.State.DataVer = 12;
    d.Path.LoadFilePath = "/tmp/load.csv";
    // Location 82, table 1 and point 1, section 1, location 1 lie inside the range that ResetState
    // and InitData clear. kDefaults expects 0 in both cells.
    d.Res.BarDia1[9][5][82][1] = 25;
    d.Res.BarAs[1][1][1][0] = 12.3;
    d.Res.FootShearRebar[2].Spacing = 150;
    d.Res.FootShearRebar[1].Angle = 90;
    // With the default eight divisions, InitCheckPointRange puts 9 here. The value 2 fits neither
    // the eight-division nor the six-division table.
    d.Res.ChkPtPoint[1][1][1] = 2;
    d.Pres.WallName[2] = "後壁";
    d.Pres.HeadTrunkName[1] = "幹";
}

// New is modelled as ResetState followed by InitData. ResetState clears state flags, names, check
// results and the whole bar arrangement including location 0. InitData then writes the inputs,
// options and factors.
void NewProject() {
    ResetState();
    InitData();
}

// One scalar probe: a label for the failure message, a getter run after NewProject, and the
// expected value. The getter returns double, so int16 switches and doubles share one table, and
// small integers compare exactly.
struct Default {
    const char* name;
    std::function<double()> value;
    double expected;
};

// Every scalar default a new project has, with the value it must have.
const Default kDefaults[] = {
    // options
    {"DesignMethodSw", [] { return D().Opt.DesignMethodSw; }, 1},
    {"H19Flg", [] { return D().Opt.H19Flg; }, 1},
    {"FacilitySw", [] { return D().Opt.FacilitySw; }, 1},
    {"HeadCaissonFlg", [] { return D().Opt.HeadCaissonFlg; }, 0},
    {"HeadSidePatSw", [] { return D().Opt.HeadSidePatSw; }, 0},
    {"OmitHeadSlabFlg", [] { return D().Opt.OmitHeadSlabFlg; }, 0},
    {"RebarStdSw", [] { return D().Opt.RebarStdSw; }, 0},
    {"RebarPitchSw", [] { return D().Opt.RebarPitchSw; }, 3},
    {"MomDivCnt", [] { return D().Opt.MomDivCnt; }, 8},
    {"RoundingSw", [] { return D().Opt.RoundingSw; }, 2},
    {"WallWidthSw", [] { return D().Opt.WallWidthSw; }, 1},
    {"WallConvSw", [] { return D().Opt.WallConvSw; }, 2},
    {"WallLoadCompSw", [] { return D().Opt.WallLoadCompSw; }, 1},
    {"WaveNegLoadSw", [] { return D().Opt.WaveNegLoadSw; }, 1},
    {"LidWeightSw", [] { return D().Opt.LidWeightSw; }, 1},
    {"InnerWaterSw", [] { return D().Opt.InnerWaterSw; }, 0},
    {"LandSurchSw", [] { return D().Opt.LandSurchSw; }, 0},
    {"BackEarthSw", [] { return D().Opt.BackEarthSw; }, 0},
    {"CornerWaveSw", [] { return D().Opt.CornerWaveSw; }, 1},
    {"FourEdgeSw", [] { return D().Opt.FourEdgeSw; }, 2},
    {"CornerCorrSw", [] { return D().Opt.CornerCorrSw; }, 1},
    {"CornerCorrOneRoomSw", [] { return D().Opt.CornerCorrOneRoomSw; }, 1},
    {"LambdaSw", [] { return D().Opt.LambdaSw; }, 1},
    {"SlabLoadCompSw", [] { return D().Opt.SlabLoadCompSw; }, 1},
    {"SlabConvSw", [] { return D().Opt.SlabConvSw; }, 0},
    {"SlabConvexSw", [] { return D().Opt.SlabConvexSw; }, 1},
    {"FootConvexSw", [] { return D().Opt.FootConvexSw; }, 1},
    {"SlabBarOrderSw", [] { return D().Opt.SlabBarOrderSw; }, 1},
    {"RoomCompareSw", [] { return D().Opt.RoomCompareSw; }, 0},
    {"MatFrictionSw", [] { return D().Opt.MatFrictionSw; }, 1},
    {"UpliftRangeSw", [] { return D().Opt.UpliftRangeSw; }, 0},
    {"CalmCheckSw", [] { return D().Opt.CalmCheckSw; }, 2},
    {"InstallLoadSw", [] { return D().Opt.InstallLoadSw; }, 1},
    {"FootShearSecSw", [] { return D().Opt.FootShearSecSw; }, 1},
    {"FootShearSw", [] { return D().Opt.FootShearSw; }, 1},
    {"PullPosSw", [] { return D().Opt.PullPosSw; }, 0},
    {"PullRangeSw", [] { return D().Opt.PullRangeSw; }, 1},
    {"PullLoadSw", [] { return D().Opt.PullLoadSw; }, 2},
    {"PullWidthSw", [] { return D().Opt.PullWidthSw; }, 0},
    // hexadecimal F303F: bits 0-5, 12, 13 and 16-19
    {"HaunchBits", [] { return D().Opt.HaunchBits; }, 0x3F + 0x3000 + 0xF0000},
    {"UseEffCoverFlg", [] { return D().Opt.UseEffCoverFlg; }, 0},
    {"CoverSw", [] { return D().Opt.CoverSw; }, 1},
    {"BarDiaSw", [] { return D().Opt.BarDiaSw; }, 1},
    {"K2InputFlg", [] { return D().Opt.K2InputFlg; }, 0},
    {"ChlorideSw", [] { return D().Opt.ChlorideSw; }, 1},
    {"MarkSw", [] { return D().Opt.MarkSw; }, 0},
    {"WaveHeightSw", [] { return D().Opt.WaveHeightSw; }, 1},
    {"WaveHeightFatSw", [] { return D().Opt.WaveHeightFatSw; }, 0},
    {"UnbalMomCorrSw", [] { return D().Opt.UnbalMomCorrSw; }, 1},
    {"AutoRebarRuleSw", [] { return D().Opt.AutoRebarRuleSw; }, 1},
    {"FatLoadSw", [] { return D().Opt.FatLoadSw; }, 2},
    {"FatAltSw", [] { return D().Opt.FatAltSw; }, 1},
    {"FatPhiSw", [] { return D().Opt.FatPhiSw; }, 1},
    {"MomSumStateSw", [] { return D().Opt.MomSumStateSw; }, 1},
    {"FigTextSizeSw", [] { return D().Opt.FigTextSizeSw; }, 1},
    {"FigRotateSw", [] { return D().Opt.FigRotateSw; }, 0},
    {"SlabAllOutSw", [] { return D().Opt.SlabAllOutSw; }, 0},
    {"LwlCheckSw", [] { return D().Opt.LwlCheckSw; }, 1},
    {"SymRebarSw", [] { return D().Opt.SymRebarSw; }, 2},
    // presentation and state
    {"LoadDecCnt", [] { return D().Pres.LoadDecCnt; }, 2},
    {"LoadRoundUnit", [] { return D().Pres.LoadRoundUnit; }, 0.01},
    {"MomDecCnt", [] { return D().Pres.MomDecCnt; }, 2},
    {"MomRoundUnit", [] { return D().Pres.MomRoundUnit; }, 0.01},
    {"BatchSw", [] { return D().State.BatchSw; }, 0},
    {"DataVer", [] { return D().State.DataVer; }, 40},
    {"ChangedSw", [] { return D().State.ChangedSw; }, 0},
    {"EditFlg", [] { return D().State.EditFlg; }, 0},
    {"ResultFlg", [] { return D().State.ResultFlg; }, 0},
    {"CalcFlg", [] { return D().State.CalcFlg; }, 0},
    // geometry
    {"RoomCnt(1)", [] { return D().Inp.RoomCnt[1]; }, 1},
    {"RoomCnt(2)", [] { return D().Inp.RoomCnt[2]; }, 1},
    {"Level(12)", [] { return D().Inp.Level[12]; }, 0},
    {"Dims(5) haunch", [] { return D().Inp.Dims[5]; }, 0.2},
    {"Dims(12) partition", [] { return D().Inp.Dims[12]; }, 0.2},
    {"Dims(14) cover wall out", [] { return D().Inp.Dims[14]; }, 0.07},
    {"Dims(15) cover wall in", [] { return D().Inp.Dims[15]; }, 0.05},
    {"Dims(16) cover slab low", [] { return D().Inp.Dims[16]; }, 0.07},
    {"Dims(17) cover slab up", [] { return D().Inp.Dims[17]; }, 0.05},
    {"WallThick.Side", [] { return D().Inp.WallThick.Side; }, 0},
    {"Footing(0).Kind", [] { return D().Inp.Footing[0].Kind; }, 0},
    {"Footing(0).Width(2)", [] { return D().Inp.Footing[0].Width[2]; }, 0},
    {"Footing(0).CoverLow", [] { return D().Inp.Footing[0].CoverLow; }, 0.1},
    {"Footing(1).CoverUp", [] { return D().Inp.Footing[1].CoverUp; }, 0.1},
    // unit weights, allowable stresses
    {"UnitWt(1)", [] { return D().Inp.DesignCond.UnitWt[1]; }, 24.0},
    {"UnitWt(2)", [] { return D().Inp.DesignCond.UnitWt[2]; }, 22.6},
    {"UnitWt(3)", [] { return D().Inp.DesignCond.UnitWt[3]; }, 20.0},
    {"UnitWt(4)", [] { return D().Inp.DesignCond.UnitWt[4]; }, 10.0},
    {"UnitWt(5)", [] { return D().Inp.DesignCond.UnitWt[5]; }, 10.1},
    {"UnitWt(6)", [] { return D().Inp.DesignCond.UnitWt[6]; }, 18.0},
    {"UnitWt(7)", [] { return D().Inp.DesignCond.UnitWt[7]; }, 20.0},
    {"UnitWt(8)", [] { return D().Inp.DesignCond.UnitWt[8]; }, 22.6},
    {"UnitWt(9)", [] { return D().Inp.DesignCond.UnitWt[9]; }, 22.6},
    {"UnitWt(10)", [] { return D().Inp.DesignCond.UnitWt[10]; }, 22.6},
    {"RoomSurch(2)", [] { return D().Inp.DesignCond.RoomSurch[2]; }, 0},
    {"AllowStress(1) σsa", [] { return D().Inp.DesignCond.AllowStress[1]; }, 196.0},
    {"AllowStress(2) σca", [] { return D().Inp.DesignCond.AllowStress[2]; }, 9.0},
    {"AllowStress(3) τa", [] { return D().Inp.DesignCond.AllowStress[3]; }, 0.9},
    // materials of the limit-state method
    {"Fyk", [] { return D().Inp.Fyk; }, 345},
    {"Fuk", [] { return D().Inp.Fuk; }, 490},
    {"Fck", [] { return D().Inp.Fck; }, 30},
    {"WlimCoefOut", [] { return D().Inp.WlimCoefOut; }, 0.0035},
    {"WlimCoefIn", [] { return D().Inp.WlimCoefIn; }, 0.004},
    {"Es", [] { return D().Inp.Es; }, 200},
    {"Ec", [] { return D().Inp.Ec; }, 28},
    {"K2Value", [] { return D().Inp.K2Value; }, 0.9},
    // chloride ion
    {"ChlorideSet.K1", [] { return D().Inp.ChlorideSet.K1; }, 1.0},
    {"ChlorideSet.LayerCnt", [] { return D().Inp.ChlorideSet.LayerCnt; }, 1.0},
    {"ChlorideSet.GammaCl", [] { return D().Inp.ChlorideSet.GammaCl; }, 1.3},
    {"ChlorideSet.Clim", [] { return D().Inp.ChlorideSet.Clim; }, 1.2},
    {"ChlorideSet.C0(0)", [] { return D().Inp.ChlorideSet.C0[0]; }, 13},
    {"ChlorideSet.C0(1)", [] { return D().Inp.ChlorideSet.C0[1]; }, 0},
    {"ChlorideSet.C0(4)", [] { return D().Inp.ChlorideSet.C0[4]; }, 13},
    {"ChlorideSet.C0(5)", [] { return D().Inp.ChlorideSet.C0[5]; }, 0},
    {"ChlorideSet.DesignLife", [] { return D().Inp.ChlorideSet.DesignLife; }, 50},
    {"ChlorideSet.Dk", [] { return D().Inp.ChlorideSet.Dk; }, 0.1},
    {"ChlorideSet.D0", [] { return D().Inp.ChlorideSet.D0; }, 200},
    // loads
    {"FillK0", [] { return D().Inp.FillK0; }, 0.6},
    {"Surcharge(4,5,1)", [] { return D().Inp.Surcharge[4][5][1]; }, 0},
    {"SurchRoom(7)", [] { return D().Inp.SurchRoom[7]; }, 0},
    {"Uplift(16,1)", [] { return D().Inp.Uplift[16][1]; }, 0},
    {"WaveHeight(1,3)", [] { return D().Inp.WaveHeight[1][3]; }, 0},
    {"WaveHeightWall(1,3,2)", [] { return D().Inp.WaveHeightWall[1][3][2]; }, 0},
    {"DynKh", [] { return D().Inp.DynKh; }, 0},
    {"DynWallSw(3)", [] { return D().Inp.DynWallSw[3]; }, 1},
    {"ExtraRoomNo(1)", [] { return D().Inp.ExtraRoomNo[1]; }, 0},
    {"ExtraLoad(0)", [] { return D().Inp.ExtraLoad[0]; }, 0},
    // rebar selection
    {"BarSizeMax (D25)", [] { return D().Inp.BarSizeMax; }, 6},
    {"BarSizeMin (D13)", [] { return D().Inp.BarSizeMin; }, 2},
    {"Threshold", [] { return D().Inp.Threshold; }, 1.0},
    {"EffCoverWallOut(0)", [] { return D().Inp.EffCoverWallOut[0]; }, 1.0},
    {"EffCoverSlabUp(1)", [] { return D().Inp.EffCoverSlabUp[1]; }, 2.0},
    // fatigue limit
    {"FatInput(1).Cycles(1)", [] { return D().Inp.FatInput[1].Cycles[1]; }, 1.0},
    {"FatInput(1).HD(15)", [] { return D().Inp.FatInput[1].HD[15]; }, 0},
    {"FatInput(0).WavePos(15,10)", [] { return D().Inp.FatInput[0].WavePos[15][10]; }, -999},
    {"FatInput(0).TideLevel", [] { return D().Inp.FatInput[0].TideLevel; }, 0},
    // footing shear bars
    {"FootShearRebar(1).Angle", [] { return D().Res.FootShearRebar[1].Angle; }, 45},
    {"FootShearRebar(2).Spacing", [] { return D().Res.FootShearRebar[2].Spacing; }, 200},
    {"FootShearRebar(2).BarCnt", [] { return D().Res.FootShearRebar[2].BarCnt; }, 2},
    // bar arrangement cleared
    {"BarDia1(9,5,82,1)", [] { return D().Res.BarDia1[9][5][82][1]; }, 0},
    {"BarAs(1,1,1,0)", [] { return D().Res.BarAs[1][1][1][0]; }, 0},
    // the factor set of the H19 edition
    {"GammaBBendUlt", [] { return D().Fac.GammaBBendUlt; }, 1.1},
    {"GammaFBwWaveSlabUpliftUlt", [] { return D().Fac.GammaFBwWaveSlabUpliftUlt; }, 1.2},
};

}  // namespace

// Whatever method and edition the previous project used, a new project
// starts from the same defaults: limit-state method, H19 edition, quay wall.
TEST(InitData, DefaultsDoNotDependOnThePreviousProject) {
    // All four pairs of method 0/1 and edition 0/1 are tried. A default that followed the previous
    // DesignMethodSw or H19Flg would fail in at least one pass.
    const struct {
        std::int16_t method;
        std::int16_t edition;
    } previous[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& p : previous) {
        SCOPED_TRACE(testing::Message() << "method " << p.method << ", edition " << p.edition);
        // Scribbling again before each pass means every pass starts from a dirty project, not from
        // the previous pass's defaults.
        ScribbleProject(p.method, p.edition);
        NewProject();
        // Comparison is exact, with no tolerance. A default such as 0.01 or 22.6 must come out as
        // the same double that its literal here converts to.
        for (const Default& def : kDefaults) {
            EXPECT_EQ(def.value(), def.expected) << def.name;
        }
        // Texts
        EXPECT_EQ(D().Inp.Title, "");
        // The path was set by the scribble, so an empty path proves it is cleared. The two case
        // names are checked against the standard ones because the scribble replaced them with
        // other texts.
        EXPECT_TRUE(D().Path.LoadFilePath.empty());
        EXPECT_EQ(D().Pres.NormalCaseName, "永続状態");
        EXPECT_EQ(D().Pres.QuakeCaseName, "L1地震動");
        // The whole factor set holds the H19 defaults.
        for (const FactorDef& f : FactorTable()) {
            // FactorTable gives each factor as a pointer to a member of the factor set plus its
            // H19 value. This loop covers every listed factor, not only the two that kDefaults
            // probes.
            EXPECT_EQ(D().Fac.*(f.Member), f.H19) << f.Name;
        }
    }
}

// Scribbled with method 0 and edition 0, which differ from the defaults in both method and
// edition.
TEST(InitData, ArrayDefaults) {
    ScribbleProject(0, 0);
    NewProject();
    const InputData& in = D().Inp;
    // Tide levels: every state checked except the spare ones, both directions.
    for (int dir = 0; dir <= 1; ++dir) {
        // States 1-8 are checked in both directions. States 4 and 8 must come back as 0 and all
        // others as 1. Index 0 is not looked at here; LeaveTheNotResetDataAsTheyWere shows it is
        // kept.
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(in.TideChkFlg[i][dir], (i == 4 || i == 8) ? 0 : 1) << i << "," << dir;
        }
    }
    // Pressure profiles have no points.
    for (int dir = 0; dir <= 1; ++dir) {
        // Groups 1-8, both directions, points 1-10. Pos -999 marks an absent point and Value 0
        // goes with it.
        for (int g = 1; g <= 8; ++g) {
            for (int p = 1; p <= 10; ++p) {
                EXPECT_EQ(in.WaveP[g][dir].Pos[p], -999);
                EXPECT_EQ(in.WaveP[g][dir].Value[p], 0);
            }
        }
    }
    // Earth pressure has four groups and no direction index. The scribble's EarthP(4).Value(1) =
    // 12 is caught here.
    for (int g = 1; g <= 4; ++g) {
        for (int p = 1; p <= 10; ++p) {
            EXPECT_EQ(in.EarthP[g].Pos[p], -999);
            EXPECT_EQ(in.EarthP[g].Value[p], 0);
        }
    }
    // Bottom reactions: nothing, Value1 at the inner edge.
    for (int r = 1; r <= 20; ++r) {
        for (int dir = 0; dir <= 1; ++dir) {
            const SlabReactionRec& s = in.SlabReaction[r][dir];
            EXPECT_EQ(s.Side, 1);
            EXPECT_EQ(s.Value1 + s.Value2 + s.Width, 0);
        }
    }
    // Fatigue input: all rank positions absent in both directions.
    for (int dir = 0; dir <= 1; ++dir) {
        // Ranks 1-15 and points 1-10 in both directions. The scribbled WavePos(15,10) of direction
        // 0 is the last cell tested.
        for (int r = 1; r <= 15; ++r) {
            for (int p = 1; p <= 10; ++p) EXPECT_EQ(in.FatInput[dir].WavePos[r][p], -999);
        }
    }
}

// The check points follow MomDivCnt, so it must be set before they are.
TEST(InitData, CheckPointsUseEightDivisionsEvenAfterASixDivisionProject) {
    // With six divisions the first point is 7. After NewProject it is 9, which shows InitData sets
    // MomDivCnt to 8 before it lays out the check points. Doing it the other way round would keep
    // 7.
    D().Opt.MomDivCnt = 6;
    InitCheckPointRange();
    EXPECT_EQ(D().Res.ChkPtPoint[1][1][1], 7);
    NewProject();
    EXPECT_EQ(D().Res.ChkPtPoint[1][1][1], 9);
    EXPECT_EQ(D().Res.ChkPtPoint[2][2][1], 9);
}

// Each row gives component, point and kind, the section expected, and the point expected for eight
// and for six divisions. The points that move are one more than the division count (9 or 7); the
// points 1, 3 and 5 are the same for both counts.
TEST(InitCheckPointRange, EightEntriesByDivisionCount) {
    const struct {
        int component, point, kind;
        std::int16_t section;
        std::int16_t pointFor8, pointFor6;
    } rows[] = {
        {1, 1, 1, 1, 9, 7}, {1, 2, 1, 1, 1, 1}, {2, 1, 1, 1, 9, 7}, {2, 2, 1, 3, 9, 7},
        {1, 1, 2, 1, 3, 3}, {1, 2, 2, 1, 5, 5}, {2, 1, 2, 1, 3, 3}, {2, 2, 2, 3, 3, 3},
    };
    for (std::int16_t divisions : {8, 6}) {
        SCOPED_TRACE(divisions);
        ResultData& r = D().Res;
        // Both arrays are zeroed before each pass, so a value left by the eight-division pass
        // cannot make the six-division pass succeed.
        r.ChkPtPoint = {};
        r.ChkPtSection = {};
        // 77 is put at component 0 and at kind 0. The function must write only indices from 1 up
        // and leave these two cells as they are.
        r.ChkPtPoint[0][1][1] = 77;  // index 0 is not a check point
        r.ChkPtSection[1][1][0] = 77;
        // InitCheckPointRange reads the division count from the options, so it is set right before
        // the call.
        D().Opt.MomDivCnt = divisions;
        InitCheckPointRange();
        for (const auto& row : rows) {
            EXPECT_EQ(r.ChkPtSection[row.component][row.point][row.kind], row.section);
            EXPECT_EQ(r.ChkPtPoint[row.component][row.point][row.kind],
                      divisions == 8 ? row.pointFor8 : row.pointFor6);
        }
        EXPECT_EQ(r.ChkPtPoint[0][1][1], 77);
        EXPECT_EQ(r.ChkPtSection[1][1][0], 77);
    }
}

// Runs ResetState alone after a scribble. DataVer returns to 40 and the four flags to 0. The path
// is emptied, and the wall, side and head-or-trunk names get their standard texts.
TEST(ResetState, ClearsStateFlagsAndRestoresStandardNames) {
    ScribbleProject(1, 1);
    ResetState();
    EXPECT_EQ(D().State.DataVer, 40);
    EXPECT_EQ(D().State.ChangedSw, 0);
    EXPECT_EQ(D().State.EditFlg, 0);
    EXPECT_EQ(D().State.ResultFlg, 0);
    EXPECT_EQ(D().State.CalcFlg, 0);
    EXPECT_TRUE(D().Path.LoadFilePath.empty());
    const PresentationData& pr = D().Pres;
    EXPECT_EQ(pr.WallName[0], "法線直角方向側壁");
    EXPECT_EQ(pr.WallName[1], "法線平行方向側壁港外側");
    EXPECT_EQ(pr.WallName[2], "法線平行方向側壁港内側");
    EXPECT_EQ(pr.WallName[3], "法線直角方向側壁");
    EXPECT_EQ(pr.WallName[4], "法線平行方向側壁");
    EXPECT_EQ(pr.SeaLandName[0], "港外側");
    EXPECT_EQ(pr.SeaLandName[1], "港内側");
    EXPECT_EQ(pr.HeadTrunkName[0], "堤頭側");
    EXPECT_EQ(pr.HeadTrunkName[1], "堤幹側");
    // The inputs are InitData's business, not ResetState's.
    EXPECT_EQ(D().Inp.Title, "旧業務");
}

// The bar arrangement is cleared for points 1-9, sections 1-5, locations
// 1-82 in both tables; every other cell keeps its bars. (ResetState also
// clears the footing, location 0: see the test below.)
TEST(ResetState, ClearsTheBarArrangementOutsideLocationZero) {
    // Each cell carries whether it must be cleared. Location 0 and point or section 0 are expected
    // to stay.
    const struct {
        int p, s, loc, t;
        bool cleared;
    } cells[] = {
        {1, 1, 1, 0, true},   {9, 5, 82, 1, true},  {5, 3, 43, 0, true},
        {1, 1, 0, 0, false},  {2, 2, 0, 1, false},  // the footing
        {0, 1, 1, 0, false},  {1, 0, 1, 0, false},  // point or section 0
    };
    // InitData and ClearBarArrangement are held to the same rule. Neither clears location 0,
    // although ResetState does, as the ClearCheckResults test shows.
    for (auto fn : {&InitData, &ClearBarArrangement}) {
        for (const auto& c : cells) {
            ResultData& r = D().Res;
            // Every cell is seeded again before each function. This way the second function is
            // tested on filled cells rather than on what the first left.
            r.BarStateFlg[c.p][c.s][c.loc][c.t] = 3;
            r.BarDia1[c.p][c.s][c.loc][c.t] = 22;
            r.BarDia2[c.p][c.s][c.loc][c.t] = 19;
            r.BarAs[c.p][c.s][c.loc][c.t] = 4.5;
            // BarPitch is outside the four arrays that make up the arrangement, so both functions
            // must leave 20 in place.
            r.BarPitch[c.p][c.s][c.loc][c.t] = 20;  // not part of the arrangement that is cleared
        }
        fn();
        for (const auto& c : cells) {
            SCOPED_TRACE(testing::Message() << c.p << "," << c.s << "," << c.loc << "," << c.t);
            const ResultData& r = D().Res;
            EXPECT_EQ(r.BarStateFlg[c.p][c.s][c.loc][c.t], c.cleared ? 0 : 3);
            EXPECT_EQ(r.BarDia1[c.p][c.s][c.loc][c.t], c.cleared ? 0 : 22);
            EXPECT_EQ(r.BarDia2[c.p][c.s][c.loc][c.t], c.cleared ? 0 : 19);
            EXPECT_EQ(r.BarAs[c.p][c.s][c.loc][c.t], c.cleared ? 0.0 : 4.5);
            EXPECT_EQ(r.BarPitch[c.p][c.s][c.loc][c.t], 20);
        }
    }
}

// The check results go; the arrangement, the covers and the pull-out forces
// of the design loads stay. Both a first and a last element are probed.
TEST(ClearCheckResults, ClearsResultsAndKeepsArrangementAndForces) {
    // ClearCheckResults and ResetState must clear the same results. Location 0 and 82, the first
    // and last, are probed because a loop that starts at 1 or stops at 81 would miss one of them.
    for (auto fn : {&ClearCheckResults, &ResetState}) {
        ResultData& r = D().Res;
        WorkData& w = D().Work;
        for (int loc : {0, 82}) {
            r.BarPitch[9][5][loc][1] = 20;
            r.ReqAs[1][1][loc][3][0] = 1.5;
            r.Mud[1][1][loc][1][1] = 2.5;
            r.MudRatio[9][5][loc][3][1] = 1.02;
            r.LeverArmJ[1][1][loc][0] = 0.9;
            r.SigmaCd[1][1][loc][0] = 4.0;
            r.CrackW[1][1][loc][0] = 0.01;
            r.SigmaSe[1][1][loc][0] = 100.0;
            r.CrackWlim[loc][1] = 0.02;
            r.ChkResultC[1][1][loc][0] = 0.003;
            r.ChlorideRes[1][1][loc][0].Ratio = 1.2;
            r.ChlorideRes[1][1][loc][0].Cd = 0.5;
            r.NoBarLocFlg[loc][1] = 1;
            // CrackCover is kept by both functions, so it is set here to show it survives beside
            // the cleared crack width and limit.
            r.CrackCover[loc][1] = 7.5;
            // Bars are set at both locations. ResetState clears them and ClearCheckResults keeps
            // them.
            r.BarDia1[1][1][loc][0] = 22;
            r.BarAs[1][1][loc][0] = 19.36;
        }
        // Of the seven values, only T (12.0) and State (3) must survive. The five fields checked
        // after the call are results and must be 0.
        w.MemberForce[3] = {12.0, 1.1, 2.2, 3.3, 1.1, 1.15, 3};
        w.ReqRebar[2][2][3].RatioVyd = 0.8;
        w.ReqRebar[1][1][1].Tau = 0.3;
        // AwLsd is a result and is cleared by both functions. Dia is kept by both;
        // CarryNothingOverFromTheProjectBefore shows that NewProject still sets it to 0, so
        // InitData is the function that resets it.
        r.FootShearRebar[2].AwLsd = 253.4;
        r.FootShearRebar[2].Dia = 13;

        fn();

        for (int loc : {0, 82}) {
            SCOPED_TRACE(loc);
            EXPECT_EQ(r.BarPitch[9][5][loc][1], 0.0);
            EXPECT_EQ(r.ReqAs[1][1][loc][3][0], 0.0);
            EXPECT_EQ(r.Mud[1][1][loc][1][1], 0.0);
            EXPECT_EQ(r.MudRatio[9][5][loc][3][1], 0.0);
            EXPECT_EQ(r.LeverArmJ[1][1][loc][0], 0.0);
            EXPECT_EQ(r.SigmaCd[1][1][loc][0], 0.0);
            EXPECT_EQ(r.CrackW[1][1][loc][0], 0.0);
            EXPECT_EQ(r.SigmaSe[1][1][loc][0], 0.0);
            EXPECT_EQ(r.CrackWlim[loc][1], 0.0);
            EXPECT_EQ(r.ChkResultC[1][1][loc][0], 0.0);
            EXPECT_EQ(r.ChlorideRes[1][1][loc][0].Ratio, 0.0);
            EXPECT_EQ(r.ChlorideRes[1][1][loc][0].Cd, 0.0);
            EXPECT_EQ(r.NoBarLocFlg[loc][1], 0);
            EXPECT_EQ(r.CrackCover[loc][1], 7.5);
        }
        // ClearCheckResults never touches bars; ResetState clears them all.
        EXPECT_EQ(r.BarDia1[1][1][0][0], fn == &ResetState ? 0 : 22);
        EXPECT_EQ(r.BarAs[1][1][0][0], fn == &ResetState ? 0.0 : 19.36);
        EXPECT_EQ(r.BarDia1[1][1][82][0], fn == &ResetState ? 0 : 22);
        const PullOutRec& po = w.MemberForce[3];
        EXPECT_EQ(po.T, 12.0);
        EXPECT_EQ(po.State, 3);
        EXPECT_EQ(po.AsReq, 0.0);
        EXPECT_EQ(po.Tud, 0.0);
        EXPECT_EQ(po.Ratio, 0.0);
        EXPECT_EQ(po.GammaI, 0.0);
        EXPECT_EQ(po.GammaB, 0.0);
        EXPECT_EQ(w.ReqRebar[2][2][3].RatioVyd, 0.0);
        EXPECT_EQ(w.ReqRebar[1][1][1].Tau, 0.0);
        EXPECT_EQ(r.FootShearRebar[2].AwLsd, 0.0);
        EXPECT_EQ(r.FootShearRebar[2].Dia, 13);
    }
}

// What New and Open deliberately carry over from the project before.
TEST(ResetStateAndInitData, LeaveTheNotResetDataAsTheyWere) {
    // Each item pairs a setter with a check. All setters run first, then one NewProject, then each
    // check. A reset of any item is reported by its name.
    struct Kept {
        const char* name;
        std::function<void()> set;
        std::function<bool()> unchanged;
    };
    // The items are index-0 cells, elements outside InitData's lists, lookup tables, formats,
    // paths and work selections. New and Open leave all of these as they found them.
    const Kept kept[] = {
        {"OldWaveColSw", [] { D().Opt.OldWaveColSw = 1; },
         [] { return D().Opt.OldWaveColSw == 1; }},
        {"Level(4), an unlisted element", [] { D().Inp.Level[4] = 3.3; },
         [] { return D().Inp.Level[4] == 3.3; }},
        {"Dims(21), a derived element", [] { D().Inp.Dims[21] = 5.5; },
         [] { return D().Inp.Dims[21] == 5.5; }},
        {"TideChkFlg(0,0)", [] { D().Inp.TideChkFlg[0][0] = 5; },
         [] { return D().Inp.TideChkFlg[0][0] == 5; }},
        {"WaveP(1,0).Pos(0)", [] { D().Inp.WaveP[1][0].Pos[0] = 8; },
         [] { return D().Inp.WaveP[1][0].Pos[0] == 8; }},
        {"WaveP(0,0), case 0", [] { D().Inp.WaveP[0][0].Pos[1] = 8; },
         [] { return D().Inp.WaveP[0][0].Pos[1] == 8; }},
        {"SlabReaction(0,1)", [] { D().Inp.SlabReaction[0][1].Side = 2; },
         [] { return D().Inp.SlabReaction[0][1].Side == 2; }},
        {"UnitWt(0)", [] { D().Inp.DesignCond.UnitWt[0] = 1; },
         [] { return D().Inp.DesignCond.UnitWt[0] == 1; }},
        {"Surcharge(0,0,0)", [] { D().Inp.Surcharge[0][0][0] = 2; },
         [] { return D().Inp.Surcharge[0][0][0] == 2; }},
        {"FootShearRebar(2).AwAsd", [] { D().Res.FootShearRebar[2].AwAsd = 2.5; },
         [] { return D().Res.FootShearRebar[2].AwAsd == 2.5; }},
        {"FootShearRebar(0)", [] { D().Res.FootShearRebar[0].Spacing = 99; },
         [] { return D().Res.FootShearRebar[0].Spacing == 99; }},
        {"ChkPtPoint(0,1,1)", [] { D().Res.ChkPtPoint[0][1][1] = 4; },
         [] { return D().Res.ChkPtPoint[0][1][1] == 4; }},
        {"EffDepth", [] { D().Res.EffDepth[1][1][1][0] = 45; },
         [] { return D().Res.EffDepth[1][1][1][0] == 45; }},
        {"MomSummary", [] { D().Work.MomSummary[1][1][1][1][0] = 12.5; },
         [] { return D().Work.MomSummary[1][1][1][1][0] == 12.5; }},
        {"BarDia table", [] { D().Tbl.BarDia[6] = 25; }, [] { return D().Tbl.BarDia[6] == 25; }},
        {"LoadFmt", [] { D().Pres.LoadFmt = "0.000"; }, [] { return D().Pres.LoadFmt == "0.000"; }},
        {"RebarPitch", [] { D().Pres.RebarPitch = 25; }, [] { return D().Pres.RebarPitch == 25; }},
        {"QuakeL2Flg", [] { D().State.QuakeL2Flg = 1; }, [] { return D().State.QuakeL2Flg == 1; }},
        {"WorkDir", [] { D().Path.WorkDir = "/opt/caisson"; },
         [] { return D().Path.WorkDir == "/opt/caisson"; }},
        {"DataBase", [] { D().Path.DataBase = "/data/p1"; },
         [] { return D().Path.DataBase == "/data/p1"; }},
        {"WaveCaseNo", [] { D().Work.WaveCaseNo = 1; }, [] { return D().Work.WaveCaseNo == 1; }},
        {"SelBkNo", [] { D().Work.SelBkNo = 5; }, [] { return D().Work.SelBkNo == 5; }},
    };
    for (const Kept& k : kept) k.set();
    NewProject();
    for (const Kept& k : kept) EXPECT_TRUE(k.unchanged()) << k.name;
}

// A new or opened project takes nothing over from the project before: an
// older project file that lacks these items gets the defaults, not the
// values of the project open before it.
TEST(ResetStateAndInitData, CarryNothingOverFromTheProjectBefore) {
    // Each item is set to something other than its default before NewProject and must read as the
    // default afterwards. An older project file that lacks the item then gets the default instead
    // of the previous project's value.
    struct Reset {
        const char* name;
        std::function<void()> set;
        std::function<bool()> isDefault;
    };
    // TideName must be emptied. FatJudgeSub must go back to an empty VarNum; VarNum(1) holds a
    // number, so IsEmpty is false before the reset.
    const Reset reset[] = {
        {"TideName", [] { D().Inp.DesignCond.TideName = "H.H.W.L"; },
         [] { return D().Inp.DesignCond.TideName.empty(); }},
        {"UpliftTrapFlg", [] { D().Inp.UpliftTrapFlg = 1; }, [] { return D().Inp.UpliftTrapFlg == 0; }},
        {"ShrinkStrain", [] { D().Inp.ShrinkStrain = {0, 0.00015, 0.0002, 0.00025}; },
         [] { return D().Inp.ShrinkStrain == Arr<double, 3>{}; }},
        {"FootShearRebar(1).Dia", [] { D().Res.FootShearRebar[1].Dia = 13; },
         [] { return D().Res.FootShearRebar[1].Dia == 0; }},
        {"FootShearRebar(2).Dia", [] { D().Res.FootShearRebar[2].Dia = 16; },
         [] { return D().Res.FootShearRebar[2].Dia == 0; }},
        {"footing bars (1,1,0,0)", [] {
             // Location 0 holds the footing bars. InitData alone leaves them, so this passes only
             // because NewProject runs ResetState first.
             D().Res.BarDia1[1][1][0][0] = 22;
             D().Res.BarAs[1][1][0][0] = 19.4;
         },
         [] { return D().Res.BarDia1[1][1][0][0] == 0 && D().Res.BarAs[1][1][0][0] == 0; }},
        {"footing bars (2,2,0,1)", [] {
             D().Res.BarStateFlg[2][2][0][1] = 2;
             D().Res.BarDia2[2][2][0][1] = 19;
         },
         [] { return D().Res.BarStateFlg[2][2][0][1] == 0 && D().Res.BarDia2[2][2][0][1] == 0; }},
        {"check result ReqAs", [] { D().Res.ReqAs[9][5][82][3][1] = 4; },
         [] { return D().Res.ReqAs[9][5][82][3][1] == 0; }},
        {"check result ChlorideRes", [] { D().Res.ChlorideRes[1][1][1][0].Ratio = 0.8; },
         [] { return D().Res.ChlorideRes[1][1][1][0].Ratio == 0; }},
        {"check result SigmaCd", [] { D().Res.SigmaCd[2][3][43][0] = 7; },
         [] { return D().Res.SigmaCd[2][3][43][0] == 0; }},
        {"check result AsdChkC", [] { D().Res.AsdChkC[4] = 1.2; }, [] { return D().Res.AsdChkC[4] == 0; }},
        {"footing shear ReqRebar", [] { D().Work.ReqRebar[2][2][4].Aw = 3; },
         [] { return D().Work.ReqRebar[2][2][4].Aw == 0; }},
        {"FatJudgeSub", [] { D().Res.FatJudgeSub[3][0] = VarNum(1); },
         [] { return D().Res.FatJudgeSub[3][0].IsEmpty; }},
        {"FatLife", [] { D().Res.FatLife[2][2].Life[4] = 1e6; },
         [] { return D().Res.FatLife[2][2].Life[4] == 0; }},
    };
    // One NewProject serves all items, so the checks also cover items whose reset could be undone
    // by a later step of the same call.
    for (const Reset& r : reset) r.set();
    NewProject();
    for (const Reset& r : reset) EXPECT_TRUE(r.isDefault()) << r.name;
}

// InitData alone does not touch the names of walls and sides.
TEST(InitData, LeavesWallAndSideNames) {
    // These names differ from the standard texts that ResetState writes.
    D().Pres.WallName[1] = "前壁";
    D().Pres.SeaLandName[0] = "海側";
    // InitData runs without ResetState. Both names must survive, so the standard names come from
    // ResetState alone.
    InitData();
    EXPECT_EQ(D().Pres.WallName[1], "前壁");
    EXPECT_EQ(D().Pres.SeaLandName[0], "海側");
}
