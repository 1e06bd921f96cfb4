// The two projects of the input-items list tests: a quay wall under the
// allowable-stress method and a breakwater head caisson under the
// limit-state method. Every value the list prints is set here, so the
// golden files follow from these values and the layout of the list alone.
#pragma once

#include "core/design_data.h"

namespace chktest {

// Marks every one of the 11 points (indices 0 to 10) as empty: position -999, value 0. A project
// sets position and value only for the points it uses, and any point set by position alone keeps
// the value 0.
inline void SetProfileEmpty(core::PressProfRec& p) {
    for (int k = 0; k <= 10; ++k) {
        p.Pos[k] = -999;
        p.Value[k] = 0;
    }
}

// Brings every input the list reads to a neutral state.
inline void ClearSheetInputs() {
    // Both project setters start here, and D() is global and shared by every test. Without this,
    // the values of the last project or test case would leak into the next list. For example, the
    // WaveP[7][0] points a test case sets are touched by neither setter and are removed only here.
    core::DesignData& d = core::D();
    // Value-initialised, so every option a project does not set starts from the same state
    // whichever project or test ran before.
    d.Opt = core::OptionData{};
    core::InputData& in = d.Inp;
    in.Title.clear();
    in.RoomCnt = {};
    in.Level = {};
    in.Dims = {};
    in.WallThick = {};
    in.Footing[0] = {};
    in.Footing[1] = {};
    in.DesignCond = {};
    // The chained assignment zeroes all seven material values at once.
    in.Fyk = in.Fuk = in.Fck = in.WlimCoefOut = in.WlimCoefIn = in.Es = in.Ec = 0;
    in.ShrinkStrain = {};
    in.K2Value = 0;
    in.ChlorideSet = {};
    in.Surcharge = {};
    in.SurchWall = {};
    in.SurchWallQuake = {};
    in.SurchRoom = {};
    in.SurchRoomQuake = {};
    // Cleared rows get 1 in their fourth field, not 0: the projects' rows use 1 or 2 there, and a
    // cleared row carries the same setting as the rows set to 1.
    for (auto& row : in.SlabReaction)
        for (auto& r : row) r = core::SlabReactionRec{0, 0, 0, 1};
    in.Uplift = {};
    in.UpliftInner = {};
    for (auto& row : in.WaveP)
        for (auto& p : row) SetProfileEmpty(p);
    for (auto& p : in.EarthP) SetProfileEmpty(p);
    in.WaveHeight = {};
    in.FillK0 = in.DynGroundLevel = in.DynKh = 0;
    in.DynWallSw = {};
    in.BarSizeMax = in.BarSizeMin = 0;
    // After the reset, every fatigue wave position is marked -999 as well, the same empty mark the
    // profiles use, so a rank lists only the positions a project sets.
    for (auto& f : in.FatInput) {
        f = core::FatInputRec{};
        for (auto& rank : f.WavePos)
            for (auto& pos : rank) pos = -999;
    }
    // These tables lie outside Inp (in Pres, Tbl and Res) but the list reads them, so they are
    // cleared as well.
    d.Pres.LoadDecCnt = d.Pres.MomDecCnt = 0;
    for (auto& n : d.Pres.WallName) n.clear();
    for (auto& n : d.Pres.SeaLandName) n.clear();
    for (auto& n : d.Pres.HeadTrunkName) n.clear();
    d.Tbl.BarDia = {};
    d.Res.ChkPtSection = {};
    d.Res.ChkPtPoint = {};
}

// Fills five wall names and two names each for the sea/land and head/trunk sides. A project that
// wants other names assigns them after this call; the reverse order would bring back the defaults.
inline void SetDefaultNames() {
    core::PresentationData& p = core::D().Pres;
    p.WallName = {"法線直角方向側壁", "法線平行方向側壁港外側", "法線平行方向側壁港内側",
                  "法線直角方向側壁", "法線平行方向側壁"};
    p.SeaLandName = {"港外側", "港内側"};
    p.HeadTrunkName = {"堤頭側", "堤幹側"};
}

// Builds the quay wall under the allowable-stress method (DesignMethodSw 0). Several values are
// filled although the list must not print them for a quay wall (marked below), so the golden file
// also shows that they stay out.
inline void SetQuayWallProject() {
    ClearSheetInputs();
    core::DesignData& d = core::D();
    core::OptionData& o = d.Opt;
    core::InputData& in = d.Inp;

    in.Title = "岸壁ケーソン設計例";
    o.DesignMethodSw = 0;
    o.H19Flg = 0;
    o.K2InputFlg = 1;
    in.K2Value = 0.9;
    o.WaveHeightSw = 1;
    o.WaveHeightFatSw = 0;
    o.FootShearSw = 2;
    o.UnbalMomCorrSw = 0;
    o.FacilitySw = 1;
    o.HeadCaissonFlg = 0;
    o.OmitHeadSlabFlg = 0;
    o.HeadSidePatSw = 0;
    in.Level[10] = 1.5;
    in.Level[11] = 2.2;   // not listed for a quay wall
    in.Level[12] = 1.8;   // not listed for a quay wall
    in.Level[13] = 0.3;
    in.Level[14] = 1.25;
    in.Level[15] = 12.345;
    in.DesignCond.TideName = "朔望平均満潮位";
    in.DesignCond.UnitWt = {0, 24.0, 22.6, 20.0, 10.0, 10.1, 18.0, 20.0, 21.5, 19.25, 22.6};
    in.FillK0 = 0.6;
    o.MomDivCnt = 6;
    o.RebarPitchSw = 1;
    // BarSizeMax and BarSizeMin are positions in this 12-entry table; the tests show that 12 and
    // -1 fall outside it.
    d.Tbl.BarDia = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    in.BarSizeMax = 7;
    in.BarSizeMin = 1;
    o.RebarStdSw = 0;
    o.RoundingSw = 1;
    d.Pres.LoadDecCnt = 3;
    d.Pres.MomDecCnt = 2;
    SetDefaultNames();
    // Overrides the sea/land names just set; it must follow SetDefaultNames.
    d.Pres.SeaLandName = {"海側", "陸側"};
    o.WallConvSw = 3;
    o.WallWidthSw = 2;
    o.WaveNegLoadSw = 2;
    o.WallLoadCompSw = 2;
    o.LidWeightSw = 1;
    o.LambdaSw = 2;
    o.FourEdgeSw = 5;
    o.CornerCorrSw = 2;
    o.CornerCorrOneRoomSw = 1;
    o.SlabLoadCompSw = 3;
    o.SlabConvexSw = 3;
    o.SlabBarOrderSw = 2;
    o.SlabConvSw = 1;
    o.MatFrictionSw = 2;
    o.RoomCompareSw = 1;
    o.FootShearSecSw = 3;
    o.FootConvexSw = 2;

    o.PullLoadSw = 1;
    o.PullRangeSw = 2;
    o.PullPosSw = 1;
    o.PullWidthSw = 0;
    o.CornerWaveSw = 2;
    o.InnerWaterSw = 1;
    o.MomSumStateSw = 2;
    o.HaunchBits = 995391;
    o.FigTextSizeSw = 2;
    in.DesignCond.AllowStress = {0, 196.0, 9.0, 0.9};
    o.InstallLoadSw = 2;
    in.Fyk = 345;
    in.Fuk = 490;
    in.Fck = 24;
    in.WlimCoefOut = 0.0035;
    in.WlimCoefIn = 0.004;
    in.ShrinkStrain = {0, 0.00015, 0, 0.0001};
    in.Es = 200;
    in.Ec = 28;
    o.MarkSw = 2;
    o.BarDiaSw = 3;
    o.FatLoadSw = 1;
    o.CoverSw = 2;
    o.FatAltSw = 0;
    o.FatPhiSw = 3;

    o.ChlorideSw = 2;
    in.ChlorideSet.K1 = 1.0;
    in.ChlorideSet.LayerCnt = 2;
    in.ChlorideSet.GammaCl = 1.3;
    in.ChlorideSet.Clim = 1.2;
    in.ChlorideSet.C0 = {13, 0, 9, 0, 13, 4.5};
    in.ChlorideSet.DesignLife = 100;
    in.ChlorideSet.Dk = 0.15;
    in.ChlorideSet.D0 = 200;

    in.RoomCnt = {0, 3, 2};
    in.Level[1] = 3.5;
    in.Level[2] = 3.0;
    in.Level[3] = -12.5;
    in.Footing[0].Kind = 1;
    in.Footing[0].Width[2] = 1.2;
    in.Footing[0].TipHeight[2] = 0.8;
    in.Footing[0].RootHeight[2] = 1.1;
    in.Footing[0].Haunch[2] = 0;
    in.Footing[0].CoverLow = 0.1;
    in.Footing[0].CoverUp = 0.12;
    in.Dims[19] = 0.4;
    in.Dims[18] = 8.5;
    in.Dims[20] = 0.5;
    in.Dims[38] = 0;
    in.Dims[13] = 0.6;
    in.Dims[36] = 0;
    in.Dims[14] = 0.07;
    in.Dims[15] = 0.05;
    in.Dims[16] = 0.07;
    in.Dims[17] = 0.05;
    in.Dims[1] = 4.2;
    in.Dims[2] = 3.8;
    in.Dims[3] = 4.5;
    in.Dims[4] = 4.0;
    in.Dims[5] = 0.2;
    in.Dims[12] = 0.3;
    in.WallThick = {0.5, 0.45, 0.4};

    o.UpliftRangeSw = 0;
    in.Uplift[1][0] = 5.5;
    in.SlabReaction[1][0] = {150, 80, 6.5, 2};
    in.SlabReaction[2][0] = {200, 50, 5, 1};
    in.WaveHeight[0][0] = 3.2;
    in.WaveHeight[1][0] = 2.1;
    in.WaveP[1][0].Pos[1] = 5.0;  // wave pressures are not listed for a quay wall
    // The earth-pressure profile runs from 0 at +3.0 to 45.5 at -12.5, exactly the span from
    // Level[2] to Level[3]. Points 3 to 10 stay empty from ClearSheetInputs.
    in.EarthP[1].Pos[1] = 3.0;
    in.EarthP[1].Value[1] = 0;
    in.EarthP[1].Pos[2] = -12.5;
    in.EarthP[1].Value[2] = 45.5;
    in.EarthP[3].Pos[1] = 3.0;
    in.EarthP[3].Value[1] = 10;

    in.DesignCond.RoomSurch = {0, 10, 7, 8};
    // Each column gets distinct values per row (5 to 20, 1 to 4, 0.5 to 0.8), so each printed line
    // of the golden file can be traced to its row.
    for (int i = 1; i <= 4; ++i) {
        in.Surcharge[i][1][0] = 5.0 * i;
        in.Surcharge[i][2][0] = 99;  // listed for breakwaters only
        in.Surcharge[i][3][0] = 98;
        in.Surcharge[i][4][0] = i;
        in.Surcharge[i][5][0] = 0.4 + 0.1 * i;
    }
    in.SurchWall = {10, 12.5};
    in.SurchWallQuake = {5, 6.25};
    // The third entries print only when a test raises the second room count to 3, giving "36
    // 22.000" and "44    12.000".
    in.SurchRoom[0] = 20;
    in.SurchRoom[1] = 21;
    in.SurchRoom[2] = 22;  // a third room does not exist
    in.SurchRoomQuake[0] = 10;
    in.SurchRoomQuake[1] = 11;
    in.SurchRoomQuake[2] = 12;

    in.DynGroundLevel = -10.0;
    in.DynKh = 0.15;
    in.DynWallSw = {1, 0, 1, 1};

    in.FatInput[0].CrestWidth[1] = 5;  // no fatigue pages for a quay wall
}

// Builds a head caisson of a breakwater under the limit-state method (DesignMethodSw 1,
// HeadCaissonFlg 1), with fatigue ranks and check points the quay wall lacks. Quay-wall-only
// inputs are filled with non-zero values so the golden file shows they are skipped.
inline void SetBreakwaterHeadProject() {
    ClearSheetInputs();
    core::DesignData& d = core::D();
    core::OptionData& o = d.Opt;
    core::InputData& in = d.Inp;

    in.Title = "防波堤堤頭函";
    o.DesignMethodSw = 1;
    o.H19Flg = 1;
    o.K2InputFlg = 0;
    in.K2Value = 0.9;
    o.WaveHeightSw = 1;
    o.WaveHeightFatSw = 0;
    o.FootShearSw = 1;
    o.UnbalMomCorrSw = 2;
    o.FacilitySw = 2;
    // Tests switch this flag to 0 and expect the head-direction blocks to go, so it decides which
    // of those blocks the golden file holds.
    o.HeadCaissonFlg = 1;
    o.OmitHeadSlabFlg = 1;
    o.HeadSidePatSw = 1;
    in.Level[10] = 0.7;  // not listed for a breakwater
    in.Level[12] = 1.6;
    in.DesignCond.TideName = "H.H.W.L";
    in.Level[11] = 2.4;
    in.Level[13] = 0.0;
    in.Level[14] = 0.8;
    in.Level[15] = 0;
    in.DesignCond.UnitWt = {0, 24.0, 22.6, 20.0, 10.0, 10.1, 18.0, 20.0, 22.6, 22.6, 22.6};
    in.FillK0 = 0.5;
    o.MomDivCnt = 8;
    o.RebarPitchSw = 3;
    o.RebarStdSw = 1;
    d.Tbl.BarDia = {10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 0, 0};
    in.BarSizeMax = 6;
    in.BarSizeMin = 2;
    o.RoundingSw = 2;
    d.Pres.LoadDecCnt = 2;
    d.Pres.MomDecCnt = 3;
    SetDefaultNames();
    o.WallConvSw = 2;
    o.WallWidthSw = 1;
    o.WaveNegLoadSw = 1;
    o.WallLoadCompSw = 1;
    o.LidWeightSw = 2;
    o.LambdaSw = 1;
    o.FourEdgeSw = 2;
    o.CornerCorrSw = 1;
    o.CornerCorrOneRoomSw = 2;
    o.SlabLoadCompSw = 1;
    o.SlabConvexSw = 1;
    o.SlabBarOrderSw = 1;
    o.SlabConvSw = 0;
    o.MatFrictionSw = 1;
    o.RoomCompareSw = 0;
    o.FootShearSecSw = 2;
    o.FootConvexSw = 4;

    o.PullLoadSw = 2;
    o.PullRangeSw = 1;
    o.PullPosSw = 0;
    o.PullWidthSw = 1;
    o.CornerWaveSw = 1;
    o.InnerWaterSw = 0;
    o.MomSumStateSw = 1;
    o.HaunchBits = 995391 + 16384;  // the footing's lower side (bending) as well
    o.FigTextSizeSw = 1;
    in.DesignCond.AllowStress = {0, 196.0, 9.0, 0.9};
    o.InstallLoadSw = 1;
    in.Fyk = 345;
    in.Fuk = 490;
    in.Fck = 30;
    in.WlimCoefOut = 0.0035;
    in.WlimCoefIn = 0.004;
    in.ShrinkStrain = {0, 0.00015, 0.00015, 1e-9};
    in.Es = 200;
    in.Ec = 28;
    o.MarkSw = 0;
    o.BarDiaSw = 2;
    o.FatLoadSw = 2;
    o.CoverSw = 1;
    o.FatAltSw = 2;
    o.FatPhiSw = 1;
    o.ChlorideSw = 1;

    // The room counts are reversed from the quay wall's {0, 3, 2}.
    in.RoomCnt = {0, 2, 3};
    in.Level[1] = 2.5;
    in.Level[2] = 2.0;
    in.Level[3] = -15.0;
    in.Footing[0].Kind = 2;
    in.Footing[0].Width[2] = 1.5;
    in.Footing[0].TipHeight[2] = 0.7;
    in.Footing[0].RootHeight[2] = 1.0;
    in.Footing[0].Haunch[2] = 0.25;
    in.Footing[0].CoverLow = 0.1;
    in.Footing[0].CoverUp = 0.1;
    in.Dims[19] = 0.5;
    in.Dims[18] = 10.2;
    in.Dims[20] = 0;
    in.Dims[38] = 0.3;
    in.Dims[13] = 0.7;
    in.Dims[36] = 0.05;
    in.Dims[14] = 0.07;
    in.Dims[15] = 0.05;
    in.Dims[16] = 0.07;
    in.Dims[17] = 0.05;
    in.Dims[1] = 3.9;
    in.Dims[2] = 4.1;
    in.Dims[3] = 4.3;
    in.Dims[4] = 4.6;
    in.Dims[5] = 0.25;
    in.Dims[12] = 0.25;
    in.WallThick = {0.55, 0.5, 0.45};

    o.UpliftRangeSw = 1;
    in.Uplift[1][0] = 30.5;
    in.Uplift[2][0] = 25;
    in.Uplift[3][0] = 28;
    in.Uplift[4][0] = 99;  // spare rows are not listed
    in.Uplift[5][0] = 12;
    in.Uplift[9][0] = 20.25;
    in.SlabReaction[1][0] = {250, 120, 8.0, 1};
    in.SlabReaction[4][0] = {99, 99, 99, 1};  // spare row
    in.SlabReaction[5][0] = {180, 180, 9.5, 2};
    in.SlabReaction[17][0] = {100, 90, 10, 2};
    in.SlabReaction[20][0] = {98, 98, 98, 2};  // spare row
    in.WaveHeight[0] = {6.5, 5.8, 0, 4.2};
    in.WaveHeight[1] = {3.1, 2.9, 0, 2.0};
    // Three points from 0 at +8.0 down to 60.25 at -15.0, the bottom level Level[3] of this
    // caisson.
    core::PressProfRec& w1 = in.WaveP[1][0];
    w1.Pos[1] = 8.0;
    w1.Value[1] = 0;
    w1.Pos[2] = 1.6;
    w1.Value[2] = 85.5;
    w1.Pos[3] = -15.0;
    w1.Value[3] = 60.25;
    core::PressProfRec& w5 = in.WaveP[5][0];
    w5.Pos[1] = 5.0;
    w5.Value[1] = 0;
    w5.Pos[2] = -990;  // no point
    w5.Value[2] = 7;
    // Just above the -990 of point 2: the tests show such a position prints with its value while
    // -990 prints nothing, so point 3 is listed and point 2 is not.
    w5.Pos[3] = -989.9;
    w5.Value[3] = 12;
    in.WaveP[4][0].Pos[1] = 1.0;  // spare case, not listed
    in.EarthP[1].Pos[1] = 2.0;    // earth pressures are not listed for a breakwater

    in.DesignCond.RoomSurch = {0, 5, 4, 3};
    for (int i = 1; i <= 4; ++i) {
        in.Surcharge[i][1][0] = i;
        in.Surcharge[i][2][0] = 4 + i;
        in.Surcharge[i][3][0] = 8 + i;
        in.Surcharge[i][4][0] = 50;  // footing-check surcharges: quay walls only
        in.Surcharge[i][5][0] = 60;
    }
    in.SurchWall = {10, 11};  // quay walls only
    in.SurchWallQuake = {0, 0};
    in.SurchRoom[0] = 20;      // quay walls only

    in.DynGroundLevel = 0;
    in.DynKh = 0;
    in.DynWallSw = {1, 1, 1, 0};

    // These entries fill the second column ([1]) of the same tables whose first column ([0]) is
    // set above, so the list's handling of both columns is covered.
    in.Uplift[1][1] = 15;
    in.Uplift[13][1] = 7.5;
    in.SlabReaction[1][1] = {140, 60, 5.5, 2};
    in.WaveP[2][1].Pos[1] = 3.0;
    in.WaveP[2][1].Value[1] = 40;

    // Check points (component b, point c, member kind a).
    auto setPt = [&](int b, int c, int a, int section, int point) {
        // The tables are indexed [b][c][a], not in the order of the lambda's arguments.
        d.Res.ChkPtSection[b][c][a] = static_cast<std::int16_t>(section);
        d.Res.ChkPtPoint[b][c][a] = static_cast<std::int16_t>(point);
    };
    // A test later sets this section to 7, outside the numerals, and expects "07  ?-9": the 9 is
    // the point stored here.
    setPt(1, 1, 1, 1, 9);
    setPt(1, 2, 1, 1, 1);
    setPt(2, 1, 1, 2, 9);
    setPt(2, 2, 1, 3, 9);
    setPt(1, 1, 2, 1, 3);
    setPt(1, 2, 2, 1, 5);
    // Section 0, as stored by this call.
    setPt(2, 1, 2, 0, 3);
    setPt(2, 2, 2, 3, 3);

    // Rank 1 is filled completely. Ranks 2 and 4 are given a height or a negative width but print
    // no page, and rank 3 has partial values, so the golden file covers both listed and skipped
    // ranks.
    core::FatInputRec& f0 = in.FatInput[0];
    f0.TideLevel = 1.2;
    f0.React1 = 150;
    f0.React2 = 100;
    f0.ReactWidth = 12;
    f0.ReactSide = 1;
    f0.Surch = 4.5;
    f0.FootSurch = {0, 1, 2, 3, 4};
    f0.Cycles[1] = 1.0;
    f0.HD[1] = 5.0;
    f0.CrestReact1[1] = 200;
    f0.CrestReact2[1] = 150;
    f0.CrestWidth[1] = 11;
    f0.CrestSide[1] = 2;
    f0.TroughReact1[1] = 160;
    f0.TroughReact2[1] = 140;
    f0.TroughWidth[1] = 12;
    f0.TroughSide[1] = 1;
    f0.CrestUplift[1] = 30;
    f0.TroughUplift[1] = 0;
    // Only two wave points of rank 1 are set; the others keep the -999 mark from ClearSheetInputs.
    f0.WavePos[1][1] = 6.0;
    f0.WaveForce[1][1] = 0;
    f0.WavePos[1][2] = 1.2;
    f0.WaveForce[1][2] = 70.5;
    f0.HD[2] = 4.0;  // rank 2 has no width: no page
    f0.CrestWidth[2] = 0;
    f0.Cycles[3] = 1234.5;
    f0.HD[3] = 2.5;
    f0.CrestWidth[3] = 10;
    f0.CrestReact1[3] = 90;
    f0.CrestReact2[3] = 80;
    f0.CrestSide[3] = 1;
    f0.TroughUplift[3] = 5;
    f0.CrestWidth[4] = -1;  // no page either

    // The second fatigue record sets only rank 1, with its single wave point in the last slot
    // (10).
    core::FatInputRec& f1 = in.FatInput[1];
    f1.TideLevel = 0.9;
    f1.Cycles[1] = 1.0;
    f1.HD[1] = 4.0;
    f1.CrestWidth[1] = 8;
    f1.CrestReact1[1] = 120;
    f1.CrestReact2[1] = 100;
    f1.CrestSide[1] = 2;
    f1.WavePos[1][10] = 2.0;
    f1.WaveForce[1][10] = 33.3;
}

}  // namespace chktest
