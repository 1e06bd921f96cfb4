// Partition-wall pull-out: the tension capacity of the bars of a cell
// against the pull-out force of the location's record.
#include "section_fixture.h"

namespace {

using design_lsd::kInfiniteRatio;

class PullOutTest : public lsdtest::SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        // A record as the design loads leave it: force and state only, no
        // factors yet (a cleared record has γb = 0).
        core::PullOutRec& rec = core::D().Work.MemberForce[1];
        rec.T = 200.0;
        rec.State = 0;
        SetDepth(1, 1, 43, 38.0);
    }
    static const core::PullOutRec& Rec(int location) { return core::D().Work.MemberForce[location - 42]; }
};

// D19 + D16 of the 20 cm class, As = 2426 mm2 (24.26 cm2), normal state:
//   fyd = 345.0; TudN = 2426·345/1.1 = 760,881.8 N; Td = 200,000 N
//   Ratio = 1.1·200,000/760,881.8 = 0.28914 -> 0.289
//   Tud = 760.882 (to 0.001, Get_Mud1) and 760.88 (to 0.01, CalcPullOutBarG)
TEST_F(PullOutTest, OneAreaGivesOneRatioThroughBothEntries) {
    EXPECT_EQ(design_lsd::Get_Mud1(1, 1, 43, 19, 16, 0), design_lsd::kCellPass);
    EXPECT_DOUBLE_EQ(Rec(43).Ratio, 0.289);
    EXPECT_DOUBLE_EQ(Rec(43).Tud, 760.882);
    EXPECT_DOUBLE_EQ(Rec(43).GammaI, 1.1);
    EXPECT_DOUBLE_EQ(Rec(43).GammaB, 1.1);

    design_lsd::CalcPullOutBarG(43, core::D().Res.BarAs[1][1][43][0]);
    EXPECT_DOUBLE_EQ(Rec(43).Ratio, 0.289);
    EXPECT_DOUBLE_EQ(Rec(43).Tud, 760.88);
}

// State 3 takes the seismic factors, whatever the record held before:
// γi = 1.0, γb = 1.0 -> Ratio = 200,000/(2426·345) = 0.23896 -> 0.239.
TEST_F(PullOutTest, SeismicStateTakesSeismicFactors) {
    core::D().Fac.GammaBBendUltEq = 1.0;
    core::D().Fac.GammaIUltEq = 1.0;
    core::PullOutRec& rec = core::D().Work.MemberForce[1];
    rec.State = 3;
    rec.GammaI = 1.1;
    rec.GammaB = 1.1;
    design_lsd::CalcPullOutBarG(43, 24.26);
    EXPECT_DOUBLE_EQ(Rec(43).Ratio, 0.239);
    EXPECT_DOUBLE_EQ(Rec(43).GammaB, 1.0);
}

TEST_F(PullOutTest, FailingPullOutFailsTheCellOnlyWhereItActs) {
    // T = 800 kN/m: 1.1·800,000/760,881.8 = 1.1566 -> 1.157 > 1.0.
    core::D().Work.MemberForce[2].T = 800.0;
    core::D().Opt.PullRangeSw = 1;
    SetDepth(1, 1, 44, 38.0);
    SetDepth(3, 1, 44, 38.0);
    EXPECT_EQ(design_lsd::Get_Mud1(1, 1, 44, 19, 16, 0), design_lsd::kCellFail);
    EXPECT_DOUBLE_EQ(Rec(44).Ratio, 1.157);
    // A vertical bar away from the slab joint: the pull-out does not count.
    EXPECT_EQ(design_lsd::Get_Mud1(3, 1, 44, 19, 16, 0), design_lsd::kCellPass);
    EXPECT_DOUBLE_EQ(Rec(44).Ratio, 1.157);
    // Without the range option it counts everywhere.
    core::D().Opt.PullRangeSw = 0;
    EXPECT_EQ(design_lsd::Get_Mud1(3, 1, 44, 19, 16, 0), design_lsd::kCellFail);
}

TEST_F(PullOutTest, NoCapacityNeverPasses) {
    design_lsd::CalcPullOutBarG(43, 0.0);
    EXPECT_EQ(Rec(43).Ratio, kInfiniteRatio);
    EXPECT_DOUBLE_EQ(Rec(43).Tud, 0.0);
    // A zero force with bars: ratio 0.
    core::D().Work.MemberForce[1].T = 0.0;
    design_lsd::CalcPullOutBarG(43, 24.26);
    EXPECT_DOUBLE_EQ(Rec(43).Ratio, 0.0);
}

TEST_F(PullOutTest, PairMissingFromClassFailsThePullOut) {
    core::D().Work.MemberForce[1].Ratio = 0.2;
    os.QueueMsgBox(plat::ID_OK, "鉄筋量を求められませんでした。Get_Mud1()");
    EXPECT_EQ(design_lsd::Get_Mud1(1, 1, 43, 19, 20, 0), design_lsd::kCellNotChecked);
    EXPECT_EQ(Rec(43).Ratio, kInfiniteRatio);
}

TEST_F(PullOutTest, LocationOutsidePartitionsChangesNothing) {
    const core::PullOutRec before = Rec(43);
    design_lsd::CalcPullOutBarG(47, 24.26);
    design_lsd::CalcPullOutBarG(3, 24.26);
    EXPECT_EQ(Rec(43).Ratio, before.Ratio);
}

}  // namespace
