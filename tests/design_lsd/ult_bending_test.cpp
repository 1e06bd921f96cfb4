// Ultimate bending of one cell: capacity, ratio, required area and the
// evaluation of a given bar pair through Get_Mud1.
#include <cmath>

#include "section_fixture.h"

namespace {

using design_lsd::Get_Mud1;
using design_lsd::kInfiniteRatio;

class UltBendingTest : public lsdtest::SectionTest {};

// Hand case: a 45 cm side-wall cell (location 3, point 1, section 1),
// d = 38.0 cm, Md = 150 and MdEq = 90 kN·m/m, D19 + D16 of the 20 cm class.
//   fyd  = 345/1.0 = 345.0;  f'cd = 30/1.3 = 23.08 -> 23.1;  C = 1700·23.1 = 39270
//   As   = (198.6 + 286.5)/0.20 = 2425.5 -> 2426 mm2
//   p    = 2426/380000 = 0.006384 -> 0.00638
//   MudN = (1 - 0.00638·(345/23.1)/1.7)·2426·345·380/1.1
//        = (1 - 0.0560504)·289,135,090.9 = 272,928,948 N·mm
//   Mud  = 272.929 kN·m (both states: γb 1.1 in each)
//   slot 1: 1.1·150/272.929 = 0.6046 -> 0.60;  slot 3: 1.0·90/272.929 = 0.3298 -> 0.33
//   ReqAs slot 1: D = 380² - 4·1.1·1.1·150e6/39270 = 144400 - 18487.4 = 125912.6
//                 (380 - 354.84)·39270/690 = 1432 mm2 -> 14.32 cm2
//   ReqAs slot 3: D = 144400 - 4·1.1·1.0·90e6/39270 = 134316.0
//                 (380 - 366.49)·39270/690 = 769 mm2 -> 7.69 cm2
TEST_F(UltBendingTest, WallCellHandCase) {
    SetDepth(1, 1, 3, 38.0);
    SetMoment(1, 1, 3, 1, 150.0);
    SetMoment(1, 1, 3, 3, 90.0);

    EXPECT_EQ(Get_Mud1(1, 1, 3, 19, 16, 0), design_lsd::kCellPass);
    const core::ResultData& r = core::D().Res;
    EXPECT_DOUBLE_EQ(r.Mud[1][1][3][1][0], 272.929);
    EXPECT_DOUBLE_EQ(r.Mud[1][1][3][3][0], 272.929);
    EXPECT_DOUBLE_EQ(r.MudRatio[1][1][3][1][0], 0.60);
    EXPECT_DOUBLE_EQ(r.MudRatio[1][1][3][3][0], 0.33);
    EXPECT_DOUBLE_EQ(r.BarAs[1][1][3][0], 24.26);
    EXPECT_EQ(r.BarDia1[1][1][3][0], 19);
    EXPECT_EQ(r.BarDia2[1][1][3][0], 16);
    EXPECT_DOUBLE_EQ(r.BarPitch[1][1][3][0], 10.0);  // two sizes alternate: half the pitch

    const design_lsd::UltConst k = design_lsd::GetUltConst();
    EXPECT_DOUBLE_EQ(k.fyd, 345.0);
    EXPECT_DOUBLE_EQ(k.fcd, 23.1);
    EXPECT_DOUBLE_EQ(k.C, 39270.0);
    double asReq = -1;
    ASSERT_EQ(design_lsd::CalcReqAs(150e6, 380.0, 1.1, 1.1, k, asReq, ""), 0);
    EXPECT_DOUBLE_EQ(asReq, 1432.0);
    ASSERT_EQ(design_lsd::CalcReqAs(90e6, 380.0, 1.1, 1.0, k, asReq, ""), 0);
    EXPECT_DOUBLE_EQ(asReq, 769.0);
}

// MudRatio 1.00 passes, 1.01 fails (same cell as the hand case):
//   1.1·249.0/272.929 = 1.00356 -> 1.00;  1.1·249.5/272.929 = 1.00557 -> 1.01
TEST_F(UltBendingTest, RatioOfExactlyOnePasses) {
    SetDepth(1, 1, 3, 38.0);
    SetMoment(1, 1, 3, 1, 249.0);
    EXPECT_EQ(Get_Mud1(1, 1, 3, 19, 16, 0), design_lsd::kCellPass);
    EXPECT_DOUBLE_EQ(core::D().Res.MudRatio[1][1][3][1][0], 1.00);
    SetMoment(1, 1, 3, 1, 249.5);
    EXPECT_EQ(Get_Mud1(1, 1, 3, 19, 16, 0), design_lsd::kCellFail);
    EXPECT_DOUBLE_EQ(core::D().Res.MudRatio[1][1][3][1][0], 1.01);
}

// p above 1.7·f'cd/fyd = 1.7·23.1/345 = 0.1138: d = 2.0 cm gives
// p = 2426/20000 = 0.1213 and 1 - 0.1213·14.935/1.7 = -0.0657 < 0, a
// negative capacity (-0.0657·2426·345·20/1.1 = -1.0e6 N·mm). It must fail,
// with an infinite ratio, in both states, also where there is no moment at
// all; the capacity is no value (+infinity, printed as dashes), never the
// negative number the formula gives.
TEST_F(UltBendingTest, OverReinforcedSectionFails) {
    for (double md : {1.0, 0.0}) {
        SCOPED_TRACE(md);
        SetDepth(1, 1, 3, 2.0);
        SetMoment(1, 1, 3, 1, md);
        EXPECT_EQ(Get_Mud1(1, 1, 3, 19, 16, 0), design_lsd::kCellFail);
        for (int slot : {1, 3}) {
            EXPECT_EQ(core::D().Res.MudRatio[1][1][3][slot][0], kInfiniteRatio);
            EXPECT_EQ(core::D().Res.Mud[1][1][3][slot][0], kInfiniteRatio);
        }
    }
    // Just inside the limit the capacity is small but positive: d = 2.2 cm,
    // p = 2426/22000 = 0.11027, 1 - 0.11027·14.935/1.7 = 0.03124,
    // MudN = 0.031242·2426·345·22/1.1 = 522,974 N·mm -> 0.523 kN·m.
    SetDepth(1, 1, 3, 2.2);
    Get_Mud1(1, 1, 3, 19, 16, 0);
    EXPECT_DOUBLE_EQ(core::D().Res.Mud[1][1][3][1][0], 0.523);
}

TEST_F(UltBendingTest, ZeroCapacityNeverPasses) {
    // No effective depth, or a zero member factor: capacity 0, ratio +inf,
    // even with no moment at all.
    SetDepth(1, 1, 3, 0.0);
    EXPECT_EQ(Get_Mud1(1, 1, 3, 19, 16, 0), design_lsd::kCellFail);
    EXPECT_EQ(core::D().Res.MudRatio[1][1][3][1][0], kInfiniteRatio);
    EXPECT_DOUBLE_EQ(core::D().Res.Mud[1][1][3][1][0], 0.0);

    SetDepth(1, 1, 3, 38.0);
    core::D().Fac.GammaBBendUltEq = 0.0;
    EXPECT_EQ(Get_Mud1(1, 1, 3, 19, 16, 0), design_lsd::kCellFail);
    EXPECT_DOUBLE_EQ(core::D().Res.MudRatio[1][1][3][1][0], 0.0);
    EXPECT_EQ(core::D().Res.MudRatio[1][1][3][3][0], kInfiniteRatio);
}

TEST_F(UltBendingTest, ZeroMomentGivesZeroRatios) {
    SetDepth(1, 1, 3, 38.0);
    EXPECT_EQ(Get_Mud1(1, 1, 3, 19, 16, 0), design_lsd::kCellPass);
    EXPECT_DOUBLE_EQ(core::D().Res.MudRatio[1][1][3][1][0], 0.0);
    EXPECT_DOUBLE_EQ(core::D().Res.MudRatio[1][1][3][3][0], 0.0);
    double asReq = -1;
    EXPECT_EQ(design_lsd::CalcReqAs(0.0, 380.0, 1.1, 1.1, design_lsd::GetUltConst(), asReq, ""), 0);
    EXPECT_DOUBLE_EQ(asReq, 0.0);
}

// D19 with a 20 mm bar: no such pair in the 20 cm class.
TEST_F(UltBendingTest, PairMissingFromClassIsNotCheckedAndFails) {
    SetDepth(1, 1, 3, 38.0);
    core::D().Res.MudRatio[1][1][3][1][0] = 0.5;  // an earlier, passing value
    core::D().Res.BarAs[1][1][3][0] = 12.34;
    os.QueueMsgBox(plat::ID_OK, "鉄筋量を求められませんでした。Get_Mud1()");
    EXPECT_EQ(Get_Mud1(1, 1, 3, 19, 20, 0), design_lsd::kCellNotChecked);
    EXPECT_EQ(core::D().Res.MudRatio[1][1][3][1][0], kInfiniteRatio);
    EXPECT_EQ(core::D().Res.MudRatio[1][1][3][3][0], kInfiniteRatio);
    EXPECT_DOUBLE_EQ(core::D().Res.BarAs[1][1][3][0], 12.34);  // the arrangement is not touched
}

TEST_F(UltBendingTest, EmptyPitchClassIsNotChecked) {
    core::D().Tbl.RebarComboCnt[3] = 0;
    SetDepth(1, 1, 3, 38.0);
    os.QueueMsgBox(plat::ID_OK, "鉄筋量を求められませんでした。Get_Mud1()");
    EXPECT_EQ(Get_Mud1(1, 1, 3, 19, 16, 0), design_lsd::kCellNotChecked);
}

// Double pitch (bit 2, also with bit 1 set): As = 2425.5/2 = 1212.75 -> 1213,
// p = 1213/380000 = 0.00319, MudN = (1 - 0.00319·14.935/1.7)·1213·345·380/1.1
// = 0.971975·144,567,545 = 140,516,130 -> Mud 140.516; pitch 20/2·2 = 20 cm.
TEST_F(UltBendingTest, DoublePitchHalvesTheArea) {
    SetDepth(1, 1, 3, 38.0);
    core::D().Res.BarStateFlg[1][1][3][0] = 3;
    Get_Mud1(1, 1, 3, 19, 16, 0);
    EXPECT_DOUBLE_EQ(core::D().Res.BarAs[1][1][3][0], 12.13);
    EXPECT_DOUBLE_EQ(core::D().Res.Mud[1][1][3][1][0], 140.516);
    EXPECT_DOUBLE_EQ(core::D().Res.BarPitch[1][1][3][0], 20.0);
}

TEST_F(UltBendingTest, OnlyBottomSlabUsesTheHeadTable) {
    // A side wall under direction 1 reads and writes table 0.
    SetDepth(1, 1, 3, 38.0, 0);
    SetMoment(1, 1, 3, 1, 150.0, 0);
    Get_Mud1(1, 1, 3, 19, 16, 1);
    EXPECT_DOUBLE_EQ(core::D().Res.MudRatio[1][1][3][1][0], 0.60);
    EXPECT_DOUBLE_EQ(core::D().Res.MudRatio[1][1][3][1][1], 0.0);
    // A slab location under direction 1 uses table 1.
    SetDepth(2, 1, 51, 38.0, 1);
    SetMoment(2, 1, 51, 1, 150.0, 1);
    Get_Mud1(2, 1, 51, 19, 16, 1);
    EXPECT_DOUBLE_EQ(core::D().Res.MudRatio[2][1][51][1][1], 0.60);
    EXPECT_DOUBLE_EQ(core::D().Res.Mud[2][1][51][1][0], 0.0);
}

TEST_F(UltBendingTest, NoRealRootStopsWithMessage) {
    // 4·1.1·1.1·M/39270 > 380² for M = 1200 kN·m/m. The cell follows the
    // message on a line of its own.
    double asReq = 0;
    os.QueueMsgBox(plat::ID_OK, "鉄筋量オーバー計算を終了します(ルート内が負)!\r側壁3、断面1、点1");
    EXPECT_EQ(design_lsd::CalcReqAs(1200e6, 380.0, 1.1, 1.1, design_lsd::GetUltConst(), asReq,
                                    "側壁3、断面1、点1"),
              -1);
    EXPECT_EQ(os.msgBoxes.back().style, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION);
}

TEST_F(UltBendingTest, CellsOfEachKindOfLocation) {
    core::D().Opt.MomDivCnt = 6;
    core::D().Inp.Footing[0].Kind = 3;
    struct Case {
        int location, pointHi, lastSection;
    } cases[] = {{1, 7, 5}, {32, 7, 5}, {44, 7, 3}, {51, 5, 3}, {82, 5, 3}, {40, 0, 0}};
    for (const Case& c : cases) {
        const design_lsd::CellRange r = design_lsd::GetCheckCells(c.location);
        EXPECT_EQ(r.pointHi, c.pointHi) << c.location;
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(r.hasSection[s], s <= c.lastSection) << c.location << "/" << s;
    }
    const design_lsd::CellRange foot = design_lsd::GetCheckCells(0);
    EXPECT_EQ(foot.pointHi, 2);
    EXPECT_FALSE(foot.hasSection[1]);
    EXPECT_TRUE(foot.hasSection[2]);
}

}  // namespace
