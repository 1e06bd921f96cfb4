#include "core/defaults.h"

#include <cstring>
#include <type_traits>

#include "core/design_data.h"
#include "core/factors.h"

namespace core {

namespace {

// A pressure point that does not exist.
constexpr double kNoPoint = -999.0;

void SetCheckPoint(int component, int point, int kind, std::int16_t section,
                   std::int16_t pointNo) {
    ResultData& r = D().Res;
    r.ChkPtSection[component][point][kind] = section;
    r.ChkPtPoint[component][point][kind] = pointNo;
}

// Sets a large array of plain numbers to 0 in place (no temporary copy of
// it on the stack).
template <typename A>
void ZeroNumbers(A& a) {
    static_assert(std::is_trivially_copyable_v<A>);
    std::memset(static_cast<void*>(&a), 0, sizeof a);
}

}  // namespace

void ClearCheckResults() {
    ResultData& r = D().Res;
    ZeroNumbers(r.BarPitch);
    ZeroNumbers(r.ReqAs);
    ZeroNumbers(r.Mud);
    ZeroNumbers(r.MudRatio);
    ZeroNumbers(r.LeverArmJ);
    ZeroNumbers(r.SigmaCd);
    ZeroNumbers(r.CrackW);
    ZeroNumbers(r.SigmaSe);
    ZeroNumbers(r.CrackWlim);
    ZeroNumbers(r.ChkResultC);
    ZeroNumbers(r.ChlorideRes);
    ZeroNumbers(r.AsdChkA);
    ZeroNumbers(r.AsdChkB);
    ZeroNumbers(r.AsdChkC);
    ZeroNumbers(D().Work.ReqRebar);
    ZeroNumbers(r.NoBarLocFlg);
    // The pull-out force and its state come from the design loads of the
    // calculation; only what the checks computed goes.
    for (PullOutRec& rec : D().Work.MemberForce) {
        PullOutRec cleared;
        cleared.T = rec.T;
        cleared.State = rec.State;
        rec = cleared;
    }
    for (FootShearRebarRec& bars : r.FootShearRebar) bars.AwLsd = 0.0;

    ZeroNumbers(r.FatMomGrid);
    ZeroNumbers(r.FatMomDesign);
    ZeroNumbers(r.FatShearUpper);
    ZeroNumbers(r.FatShearLower);
    ZeroNumbers(r.FatMomRes);
    ZeroNumbers(r.FatLife);
    for (auto& row : r.FatShearRes) {
        for (FatShearResRec& x : row) x = FatShearResRec{};
    }
    for (FatRankRec& x : r.FatRank) x = FatRankRec{};
    for (auto& row : r.FatJudgeMain) {
        for (Variant& v : row) v = Variant{};
    }
    for (auto& row : r.FatJudgeSub) {
        for (Variant& v : row) v = Variant{};
    }
    r.FatPlateSpan = 0;
}

void ClearFootingBars() {
    ResultData& r = D().Res;
    for (int p = 1; p <= 9; ++p) {
        for (int s = 1; s <= 5; ++s) {
            for (int t = 0; t <= 1; ++t) {
                r.BarStateFlg[p][s][0][t] = 0;
                r.BarDia1[p][s][0][t] = 0;
                r.BarDia2[p][s][0][t] = 0;
                r.BarAs[p][s][0][t] = 0.0;
            }
        }
    }
}

void ClearBarArrangement() {
    ResultData& r = D().Res;
    for (int p = 1; p <= 9; ++p) {
        for (int s = 1; s <= 5; ++s) {
            for (int loc = 1; loc <= 82; ++loc) {
                for (int t = 0; t <= 1; ++t) {
                    r.BarStateFlg[p][s][loc][t] = 0;
                    r.BarDia1[p][s][loc][t] = 0;
                    r.BarDia2[p][s][loc][t] = 0;
                    r.BarAs[p][s][loc][t] = 0.0;
                }
            }
        }
    }
}

void SetFixedCrackCoefficients(ChlorideSetRec& settings) {
    settings.K1 = 1.0;
    settings.LayerCnt = 1.0;
}

void InitCheckPointRange() {
    const std::int16_t n = D().Opt.MomDivCnt;
    const std::int16_t last = static_cast<std::int16_t>(n + 1);
    // (component 1 MX / 2 MY, check point, member kind 1 side wall / 2 slab)
    SetCheckPoint(1, 1, 1, 1, last);
    SetCheckPoint(1, 2, 1, 1, 1);
    SetCheckPoint(2, 1, 1, 1, last);
    SetCheckPoint(2, 2, 1, 3, last);
    SetCheckPoint(1, 1, 2, 1, 3);
    SetCheckPoint(1, 2, 2, 1, 5);
    SetCheckPoint(2, 1, 2, 1, 3);
    SetCheckPoint(2, 2, 2, 3, 3);
}

void ResetState() {
    DesignData& d = D();
    d.State.DataVer = 40;
    d.Path.LoadFilePath.clear();
    d.State.ChangedSw = 0;
    d.State.ResultFlg = 0;
    d.State.CalcFlg = 0;
    d.State.EditFlg = 0;

    ClearBarArrangement();
    ClearFootingBars();
    ClearCheckResults();

    PresentationData& pr = d.Pres;
    pr.WallName[0] = "法線直角方向側壁";
    pr.WallName[1] = "法線平行方向側壁港外側";
    pr.WallName[2] = "法線平行方向側壁港内側";
    pr.WallName[3] = "法線直角方向側壁";
    pr.SeaLandName[0] = "港外側";
    pr.SeaLandName[1] = "港内側";
    pr.HeadTrunkName[0] = "堤頭側";
    pr.HeadTrunkName[1] = "堤幹側";
    pr.WallName[4] = "法線平行方向側壁";
}

void InitData() {
    DesignData& d = D();
    InputData& in = d.Inp;
    OptionData& o = d.Opt;
    PresentationData& pr = d.Pres;

    // 1. Project title, load file
    in.Title.clear();
    d.Path.LoadFilePath.clear();

    // 2. Option switches
    o.DesignMethodSw = 1;
    o.FacilitySw = 1;
    o.HeadCaissonFlg = 0;
    o.HeadSidePatSw = 0;
    o.WallWidthSw = 1;
    o.WallConvSw = 2;
    o.SlabConvexSw = 1;
    o.FootConvexSw = 1;
    o.HaunchBits = 995391;  // bits 0-5, 12, 13, 16-19
    o.SlabBarOrderSw = 1;
    o.PullRangeSw = 1;
    o.PullPosSw = 0;
    o.PullLoadSw = 2;
    o.PullWidthSw = 0;
    o.CornerWaveSw = 1;
    o.WallLoadCompSw = 1;
    o.SlabLoadCompSw = 1;
    o.RebarPitchSw = 3;
    o.FootShearSecSw = 1;
    o.FootShearSw = 1;
    o.UnbalMomCorrSw = 1;
    o.RoomCompareSw = 0;
    o.LambdaSw = 1;
    o.FourEdgeSw = 2;
    o.RoundingSw = 2;
    pr.LoadDecCnt = 2;
    pr.LoadRoundUnit = 0.01;
    pr.MomDecCnt = 2;
    pr.MomRoundUnit = 0.01;
    o.CornerCorrSw = 1;
    o.WaveNegLoadSw = 1;
    o.MomSumStateSw = 1;
    o.FigTextSizeSw = 1;
    o.FigRotateSw = 0;
    o.SlabAllOutSw = 0;
    o.LidWeightSw = 1;
    o.CornerCorrOneRoomSw = 1;
    o.MatFrictionSw = 1;
    o.UpliftRangeSw = 0;
    o.AutoRebarRuleSw = 1;
    o.InnerWaterSw = 0;
    o.LandSurchSw = 0;
    o.SlabConvSw = 0;
    o.BackEarthSw = 0;

    // 3. Tide levels checked: every state but the spare ones (4 and 8)
    for (int dir = 0; dir <= 1; ++dir) {
        for (int i = 1; i <= 8; ++i) {
            in.TideChkFlg[i][dir] = (i == 4 || i == 8) ? 0 : 1;
        }
    }

    // 4. Limit-state and fatigue details
    o.BarDiaSw = 1;
    o.ChlorideSw = 1;
    o.FatLoadSw = 2;
    o.MarkSw = 0;
    o.CoverSw = 1;
    o.FatAltSw = 1;
    o.FatPhiSw = 1;
    o.InstallLoadSw = 1;
    o.SymRebarSw = 2;
    o.CalmCheckSw = 2;
    o.UseEffCoverFlg = 0;

    // 5. Effective-cover additions (cm)
    in.EffCoverWallOut = {1.0, 2.0};
    in.EffCoverWallIn = {1.0, 2.0};
    in.EffCoverSlabLow = {1.0, 2.0};
    in.EffCoverSlabUp = {1.0, 2.0};

    // 6.
    o.LwlCheckSw = 1;
    in.Threshold = 1.0;

    // 7. Elevations and dimensions
    for (int i = 1; i <= 3; ++i) in.Level[i] = 0;
    for (int i = 1; i <= 4; ++i) in.Dims[i] = 0;
    in.Dims[5] = 0.2;
    in.Dims[12] = 0.2;
    in.Dims[13] = 0;
    in.Dims[14] = 0.07;
    in.Dims[15] = 0.05;
    in.Dims[16] = 0.07;
    in.Dims[17] = 0.05;
    for (int i = 18; i <= 20; ++i) in.Dims[i] = 0;
    in.Dims[36] = 0;
    in.Dims[38] = 0;

    // 8. Walls, rooms, water levels
    in.WallThick = WallThickRec{};
    in.RoomCnt[1] = 1;
    in.RoomCnt[2] = 1;
    for (int i = 10; i <= 15; ++i) in.Level[i] = 0;

    // 9. Footing, both elements
    for (FootingRec& f : in.Footing) {
        f.Kind = 0;
        f.Width = {};
        f.TipHeight = {};
        f.RootHeight = {};
        f.Haunch = {};
        f.CoverUp = 0.1;
        f.CoverLow = 0.1;
    }

    // 10. Footing surcharges
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 5; ++j) {
            for (int k = 0; k <= 1; ++k) in.Surcharge[i][j][k] = 0;
        }
    }

    // 11. Earth pressure at rest of the fill, unit weights (kN/m3)
    in.FillK0 = 0.6;
    const double unitWt[11] = {0, 24.0, 22.6, 20.0, 10.0, 10.1, 18.0, 20.0, 22.6, 22.6, 22.6};
    for (int i = 1; i <= 10; ++i) in.DesignCond.UnitWt[i] = unitWt[i];

    // 12. Detailed surcharges
    in.SurchWall = {};
    in.SurchWallQuake = {};
    in.SurchRoom = {};
    in.SurchRoomQuake = {};

    // 13. Room surcharges of the three tide states
    for (int i = 1; i <= 3; ++i) in.DesignCond.RoomSurch[i] = 0;

    // 14. Moment divisions and bars
    o.MomDivCnt = 8;
    o.RebarStdSw = 0;
    in.BarSizeMax = 6;  // D25
    in.BarSizeMin = 2;  // D13

    // 15. Wave heights
    in.WaveHeight = {};
    in.WaveHeightWall = {};

    // 16. Pressure profiles: no points
    for (int dir = 0; dir <= 1; ++dir) {
        for (int g = 1; g <= 8; ++g) {
            for (int p = 1; p <= 10; ++p) {
                in.WaveP[g][dir].Value[p] = 0;
                in.WaveP[g][dir].Pos[p] = kNoPoint;
            }
        }
    }
    for (int g = 1; g <= 4; ++g) {
        for (int p = 1; p <= 10; ++p) {
            in.EarthP[g].Value[p] = 0;
            in.EarthP[g].Pos[p] = kNoPoint;
        }
    }

    // 17. Bottom reactions
    for (int r = 1; r <= 20; ++r) {
        for (int dir = 0; dir <= 1; ++dir) {
            SlabReactionRec& sr = in.SlabReaction[r][dir];
            sr.Value1 = 0;
            sr.Value2 = 0;
            sr.Width = 0;
            sr.Side = 1;
        }
    }

    // 18. Uplift
    for (int r = 1; r <= 16; ++r) {
        for (int dir = 0; dir <= 1; ++dir) {
            in.Uplift[r][dir] = 0;
            in.UpliftInner[r][dir] = 0;
        }
    }

    // 19. Dynamic water pressure
    in.DynGroundLevel = 0;
    in.DynKh = 0;
    in.DynWallSw = {1, 1, 1, 1};

    // 20. Allowable stresses (N/mm2)
    in.DesignCond.AllowStress[1] = 196.0;
    in.DesignCond.AllowStress[2] = 9.0;
    in.DesignCond.AllowStress[3] = 0.9;

    // 21. Materials of the limit-state method
    in.Fyk = 345;
    in.Fuk = 490;
    in.Fck = 30;
    in.WlimCoefOut = 0.0035;
    in.WlimCoefIn = 0.004;
    in.Es = 200;
    in.Ec = 28;

    // 22. The factor set of the H19 edition
    InitSafetyFactor(1);

    // 23. Bar arrangement
    ClearBarArrangement();

    // 24. Footing shear reinforcement (the areas stay; a calculation sets
    // them). The diameter is the engineer's input: a new project has none.
    for (int i = 1; i <= 2; ++i) {
        d.Res.FootShearRebar[i].Dia = 0;
        d.Res.FootShearRebar[i].Spacing = 200;
        d.Res.FootShearRebar[i].BarCnt = 2;
        d.Res.FootShearRebar[i].Angle = 45;
    }

    // 25. Fatigue check points; needs MomDivCnt (step 14)
    InitCheckPointRange();

    // 26. Fatigue-limit input
    for (FatInputRec& f : in.FatInput) {
        f = FatInputRec{};
        f.Cycles[1] = 1.0;
        for (int r = 1; r <= 15; ++r) {
            for (int p = 1; p <= 10; ++p) f.WavePos[r][p] = kNoPoint;
        }
    }

    // 27. Chloride settings; γcl after the factor defaults of step 22
    ChlorideSetRec& cl = in.ChlorideSet;
    SetFixedCrackCoefficients(cl);
    cl.GammaCl = 1.3;
    cl.Clim = 1.2;
    cl.C0 = {13, 0, 13, 0, 13, 0};
    cl.DesignLife = 50;
    cl.Dk = 0.1;
    cl.D0 = 200;
    in.K2Value = 0.9;

    // 28.
    d.State.BatchSw = 0;
    o.H19Flg = 1;
    o.WaveHeightSw = 1;
    o.WaveHeightFatSw = 0;
    o.OmitHeadSlabFlg = 0;
    o.K2InputFlg = 0;

    // 29. Names of the design situations
    pr.NormalCaseName = "永続状態";
    pr.QuakeCaseName = "L1地震動";

    // 30. Extra load on the room self-weight
    in.ExtraRoomNo = {};
    in.ExtraLoad = {};

    // 31. Inputs an older project file may lack: a new or opened project
    // never takes them from the project before.
    in.DesignCond.TideName.clear();
    in.ShrinkStrain = {};
    in.UpliftTrapFlg = 0;
}

}  // namespace core
