// The ※ mark: serviceability ratio above the ultimate ratio of a cell, from
// the stored results.
#include "section_fixture.h"

namespace {

using design_lsd::ChkSvcMark;
using design_lsd::kInfiniteRatio;

class SvcMarkTest : public lsdtest::SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        core::DesignData& d = core::D();
        d.Opt.H19Flg = 1;
        d.Opt.ChlorideSw = 1;
        d.Inp.Footing[0].Kind = 1;
    }
    static core::ResultData& R() { return core::D().Res; }
    // An ultimate ratio u and a crack-width ratio s at wall cell (1, 1, 3).
    static void WallCell(double u, double crackW, double crackWlim) {
        R().MudRatio[1][1][3][1][0] = u;
        R().CrackW[1][1][3][0] = crackW;
        R().CrackWlim[3][0] = crackWlim;
    }
};

TEST_F(SvcMarkTest, MarkWhenServiceabilityExceedsUltimate) {
    struct Case {
        double u, crackW, crackWlim;
        int mark;
    } cases[] = {
        {0.50, 0.0300, 0.0400, 1},    // 0.75 > 0.50
        {0.80, 0.0300, 0.0400, 0},    // 0.75 < 0.80
        {0.75, 0.0300, 0.0400, 0},    // equal: no mark
        {0.0005, 0.0000, 0.0400, 0},  // both below 0.001
        {0.0, 0.00002, 0.0400, 0},    // 0.0005 and 0: both below 0.001
        {0.50, 0.0300, 0.0, 0},       // no limit yet: the crack width is left out
        {0.50, kInfiniteRatio, 0.0400, 1},  // serviceability not checked
        {kInfiniteRatio, kInfiniteRatio, 0.0400, 0},
    };
    for (const Case& c : cases) {
        WallCell(c.u, c.crackW, c.crackWlim);
        EXPECT_EQ(ChkSvcMark(1, 1, 3, 0), c.mark) << c.u << " " << c.crackW << " " << c.crackWlim;
    }
}

TEST_F(SvcMarkTest, CompressiveStressAndChlorideCountOnlyWhenChecked) {
    WallCell(0.50, 0.0, 0.0400);
    R().SigmaCd[1][1][3][0] = 9.0;               // 9/(0.4·30) = 0.75
    R().ChlorideRes[1][1][3][0].Ratio = 0.90;    // left from an earlier calculation
    EXPECT_EQ(ChkSvcMark(1, 1, 3, 0), 1);        // H19: the stress counts
    core::D().Opt.H19Flg = 0;
    EXPECT_EQ(ChkSvcMark(1, 1, 3, 0), 0);        // H11: no stress, chloride off
    core::D().Opt.ChlorideSw = 2;
    EXPECT_EQ(ChkSvcMark(1, 1, 3, 0), 1);        // chloride on: 0.90 > 0.50
    core::D().Opt.ChlorideSw = 1;
    core::D().Opt.H19Flg = 1;
    core::D().Inp.Fck = 0.0;                     // no limit: the stress is left out
    EXPECT_EQ(ChkSvcMark(1, 1, 3, 0), 0);
}

TEST_F(SvcMarkTest, SeismicSlotCountsOnlyWithASeismicMoment) {
    WallCell(0.50, 0.0240, 0.0400);      // S = 0.60
    R().MudRatio[1][1][3][3][0] = 0.70;  // left from an earlier calculation
    EXPECT_EQ(ChkSvcMark(1, 1, 3, 0), 1);
    SetMoment(4, 2, 3, 3, 10.0);         // another cell of the location has one
    EXPECT_EQ(ChkSvcMark(1, 1, 3, 0), 0);
}

TEST_F(SvcMarkTest, VerticalPartitionPullOutOnlyAtTheSlabJoint) {
    core::D().Opt.PullRangeSw = 1;
    R().MudRatio[3][1][44][1][0] = 0.30;
    R().CrackW[3][1][44][0] = 0.0200;
    R().CrackWlim[44][0] = 0.0400;                 // S = 0.50
    core::D().Work.MemberForce[2].Ratio = 0.90;
    EXPECT_EQ(ChkSvcMark(3, 1, 44, 0), 1);         // point 3: pull-out left out
    R().MudRatio[1][1][44][1][0] = 0.30;
    R().CrackW[1][1][44][0] = 0.0200;
    EXPECT_EQ(ChkSvcMark(1, 1, 44, 0), 0);         // point 1: U = 0.90
    core::D().Opt.PullRangeSw = 0;
    EXPECT_EQ(ChkSvcMark(3, 1, 44, 0), 0);
}

TEST_F(SvcMarkTest, FootingServiceabilityShearAgainstItsLimit) {
    // Case-2 γi·Vd/Vyd = 0.63 against the limit 0.7 gives 0.9 > U = 0.8.
    core::D().Work.ReqRebar[1][1][1].RatioVyd = 0.80;
    core::D().Work.ReqRebar[1][1][3].RatioVyd = 0.40;
    core::D().Work.ReqRebar[1][1][2].RatioVyd = 0.63;
    EXPECT_EQ(ChkSvcMark(1, 1, 0, 0), 1);
    core::D().Work.ReqRebar[1][1][3].RatioVyd = 0.95;
    EXPECT_EQ(ChkSvcMark(1, 1, 0, 0), 0);
}

TEST_F(SvcMarkTest, FootingCrackLimitOfTheCellsFace) {
    core::DesignData& d = core::D();
    d.Inp.WlimCoefOut = 0.0035;
    d.Opt.CoverSw = 0;
    ChkSvcMark(1, 1, 0, 0);
    EXPECT_DOUBLE_EQ(R().CrackWlim[0][0], 0.0245);  // 0.0035·0.07 m·100

    // Covers 100 mm (upper) and 50 mm (lower): limits 0.035 and 0.0175 cm.
    d.Opt.CoverSw = 1;
    d.Inp.Footing[0].CoverUp = 0.10;
    d.Inp.Footing[0].CoverLow = 0.05;
    d.Work.ReqRebar[2][1][1].RatioVyd = 0.90;
    R().CrackW[2][1][0][0] = 0.0200;                // 0.02/0.0175 = 1.14 > 0.90
    R().CrackWlim[0][0] = 0.035;                    // the upper face's, left by another cell
    EXPECT_EQ(ChkSvcMark(2, 1, 0, 0), 1);
    EXPECT_DOUBLE_EQ(R().CrackWlim[0][0], 0.0175);
    d.Work.ReqRebar[1][1][1].RatioVyd = 0.90;
    R().CrackW[1][1][0][0] = 0.0200;                // 0.02/0.035 = 0.57
    EXPECT_EQ(ChkSvcMark(1, 1, 0, 0), 0);
}

}  // namespace
