// The allowable-stress design of a rebar location: the bar search through
// the 20 cm class of the shipped table (D13 to D25, pairing rule on), the
// over-capacity question, the re-check of stored bars, the partition
// pull-out, the footing and the refusals. Expected values by hand from the
// section formulas (d = 34 cm unless said otherwise, half-up rounding).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "asd_fixture.h"
#include "core/design_data.h"
#include "design_asd/asd_location_design.h"
#include "design_asd/asd_section_check.h"

namespace {

using design_asd::DesignRebarLocKyo;

class LocationDesignTest : public testsupport::AsdTest {
protected:
    void SetUp() override {
        AsdTest::SetUp();
        core::D().Tbl.RebarLocName[3] = "側壁Ａ－鉛直内側";
        core::D().Tbl.RebarLocName[44] = "隔壁法直－鉛直";
    }
    static std::string Overflow(const std::string& name) {
        return name + "で鉄筋量オーバー\r最大鉄筋径を配筋し計算を続行しますか？\r";
    }
    static core::ResultData& R() { return core::D().Res; }
};

// M = 200 kN･m, σsa = 400, σca = 10.55: Ar = 200e6 / (340 * 7/8 * 400) = 1680.7 -> 1681,
// first fit D22 (1936). σc: D22 11.58, D16+D16 11.48, D13+D19 11.32, D16+D19 (2426) 10.72,
// D25 (2534) 10.57 -- all refused; D13+D22 (2569, σc 10.52) would pass but its sizes lie
// three apart, so the search lands on D19+D19 (2865): σs 236.2, σc 10.15.
TEST_F(LocationDesignTest, SearchStepsPastAPairTheRuleSkips) {
    core::DesignData& d = core::D();
    d.Inp.DesignCond.AllowStress[1] = 400;
    d.Inp.DesignCond.AllowStress[2] = 10.55;
    SetLocation(51, 200, 34);
    ASSERT_EQ(DesignRebarLocKyo(1, 51, 0), 0);
    EXPECT_EQ(R().BarDia1[3][2][51][0], 19);
    EXPECT_EQ(R().BarDia2[3][2][51][0], 19);
    EXPECT_DOUBLE_EQ(R().BarAs[3][2][51][0], 28.65);
    EXPECT_DOUBLE_EQ(R().BarPitch[3][2][51][0], 10.0);
    EXPECT_DOUBLE_EQ(R().AsdChkA[3][2][51][0], 236.2);
    EXPECT_DOUBLE_EQ(R().AsdChkB[3][2][51][0], 10.15);
    EXPECT_DOUBLE_EQ(R().ReqAs[3][2][51][1][0], 16.81);
    // Without the pairing rule the pair D13 + D22 is the first to pass.
    d.Opt.AutoRebarRuleSw = 0;
    ASSERT_EQ(DesignRebarLocKyo(1, 51, 0), 0);
    EXPECT_EQ(R().BarDia1[3][2][51][0], 13);
    EXPECT_EQ(R().BarDia2[3][2][51][0], 22);
    EXPECT_DOUBLE_EQ(R().BarAs[3][2][51][0], 25.69);
}

// M = 80, σsa = 300: Ar = 80e6 / (340 * 7/8 * 300) = 896.4 -> 896, first fit D16 (993):
// σc = 5.92. With σca = 5.92 the search refuses it (the single-cell check would pass it)
// and takes D13 + D13 (1267): σs 205.1, σc 5.40.
TEST_F(LocationDesignTest, AStressEqualToItsAllowableIsRefused) {
    core::DesignData& d = core::D();
    d.Inp.DesignCond.AllowStress[1] = 300;
    d.Inp.DesignCond.AllowStress[2] = 5.92;
    SetLocation(51, 80, 34);
    ASSERT_EQ(DesignRebarLocKyo(1, 51, 0), 0);
    EXPECT_EQ(R().BarDia1[1][1][51][0], 13);
    EXPECT_EQ(R().BarDia2[1][1][51][0], 13);
    EXPECT_DOUBLE_EQ(R().AsdChkA[1][1][51][0], 205.1);
    EXPECT_DOUBLE_EQ(R().AsdChkB[1][1][51][0], 5.40);
    EXPECT_EQ(design_asd::Get_σ1(1, 1, 51, 16, 0, 0), 1);
    EXPECT_DOUBLE_EQ(R().AsdChkB[1][1][51][0], 5.92);
}

// A class whose first two entries round to the same 1500 mm2: M = 80, σsa = 400,
// Ar = 672 -> the first (σc 5.07 = σca) is refused; the search asks for 1501 mm2, so
// the second of equal rounded area is skipped with it and D19 (1800) is taken.
TEST_F(LocationDesignTest, EqualRoundedAreasAreSkippedTogether) {
    core::DesignData& d = core::D();
    core::TableData& t = d.Tbl;
    t.RebarCombo[1][2] = {13, 13, 1499.8};
    t.RebarCombo[2][2] = {16, 0, 1500.2};
    t.RebarCombo[3][2] = {19, 0, 1800};
    t.RebarComboCnt[2] = 3;
    d.Opt.RebarPitchSw = 2;
    d.Pres.RebarPitch = 30;
    d.Inp.DesignCond.AllowStress[1] = 400;
    d.Inp.DesignCond.AllowStress[2] = 5.07;
    SetLocation(51, 80, 34);
    ASSERT_EQ(DesignRebarLocKyo(1, 51, 0), 0);
    EXPECT_EQ(R().BarDia1[1][1][51][0], 19);
    EXPECT_DOUBLE_EQ(R().BarAs[1][1][51][0], 18.0);
    EXPECT_DOUBLE_EQ(R().AsdChkB[1][1][51][0], 4.75);
}

// Point 1: M = 10, Ar = 187 -> D13 (634), σs 49.9. Cell (2, 1): M = 2000 needs more than
// any combination.
class OverflowTest : public LocationDesignTest {
protected:
    void SetUp() override {
        LocationDesignTest::SetUp();
        SetLocation(3, 10, 34);
        core::D().Work.MomSummary[2][1][3][1][0] = 2000;
        for (int p = 2; p <= 7; ++p)
            for (int s = 1; s <= 5; ++s) R().AsdChkA[p][s][3][0] = -5;  // untouched marks
    }
};

TEST_F(OverflowTest, NoStopsAndKeepsWhatWasDone) {
    os_.QueueMsgBox(plat::ID_NO, Overflow("許容側壁Ａ－鉛直内側"));
    EXPECT_EQ(DesignRebarLocKyo(1, 3, 0), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].title, "警告！");
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(R().BarDia1[1][s][3][0], 13);
        EXPECT_DOUBLE_EQ(R().AsdChkA[1][s][3][0], 49.9);
    }
    EXPECT_EQ(R().BarDia1[2][1][3][0], 0);
    EXPECT_DOUBLE_EQ(R().AsdChkA[2][1][3][0], -5);
    EXPECT_DOUBLE_EQ(R().AsdChkA[2][2][3][0], -5);
    EXPECT_DOUBLE_EQ(R().ReqAs[2][1][3][1][0], 0.0);
}

// M = 2000 with D25 + D25 (5067): σs 1382.8 still fails, and nothing is larger: the
// question comes a second time and the pair is kept as it is.
TEST_F(OverflowTest, QuestionComesTwiceForOnePoint) {
    os_.QueueMsgBox(plat::ID_YES, Overflow("許容側壁Ａ－鉛直内側"));
    os_.QueueMsgBox(plat::ID_YES, Overflow("許容側壁Ａ－鉛直内側"));
    EXPECT_EQ(DesignRebarLocKyo(1, 3, 0), 0);
    EXPECT_EQ(os_.msgBoxes.size(), 2u);
    EXPECT_EQ(R().BarDia1[2][1][3][0], 25);
    EXPECT_EQ(R().BarDia2[2][1][3][0], 25);
    EXPECT_DOUBLE_EQ(R().BarAs[2][1][3][0], 50.67);
    EXPECT_DOUBLE_EQ(R().AsdChkA[2][1][3][0], 1382.8);
    EXPECT_DOUBLE_EQ(R().ReqAs[2][1][3][1][0], 373.48);  // 2000e6 / (340 * 7/8 * 180) = 37348
    EXPECT_EQ(R().BarDia1[7][5][3][0], 13);
}

// M = 265: Ar = 4949 -> D25 + D25 (5067), σs 183.2 > 180, nothing larger: one question,
// Yes keeps the largest pair.
TEST_F(OverflowTest, YesInstallsTheLargestPermittedPair) {
    core::D().Work.MomSummary[2][1][3][1][0] = 265;
    os_.QueueMsgBox(plat::ID_YES, Overflow("許容側壁Ａ－鉛直内側"));
    EXPECT_EQ(DesignRebarLocKyo(1, 3, 0), 0);
    EXPECT_EQ(R().BarDia1[2][1][3][0], 25);
    EXPECT_EQ(R().BarDia2[2][1][3][0], 25);
    EXPECT_DOUBLE_EQ(R().AsdChkA[2][1][3][0], 183.2);
    EXPECT_DOUBLE_EQ(R().AsdChkB[2][1][3][0], 11.34);
}

TEST_F(OverflowTest, HeadDirectionNamesTheHeadName) {
    core::DesignData& d = core::D();
    d.Tbl.RebarLocName[55] = "底版Ｂ室上側";
    d.Tbl.RebarLocNameHead[55] = "堤頭方向Ｂ室上側";
    SetLocation(55, 2000, 34, 1);
    os_.QueueMsgBox(plat::ID_NO, Overflow("許容堤頭方向Ｂ室上側"));
    EXPECT_EQ(DesignRebarLocKyo(1, 55, 1), -1);
}

TEST_F(OverflowTest, EmptyClassStopsWithAMessage) {
    core::D().Tbl.RebarComboCnt[3] = 0;
    os_.QueueMsgBox(plat::ID_YES, Overflow("許容側壁Ａ－鉛直内側"));
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(DesignRebarLocKyo(1, 3, 0), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 2u);
    EXPECT_NE(os_.msgBoxes[1].prompt.find("許容側壁Ａ－鉛直内側"), std::string::npos);
    EXPECT_EQ(R().BarDia1[1][1][3][0], 0);
}

// Refusals come before any cell is written.
TEST_F(LocationDesignTest, RefusalsBeforeTheFirstPoint) {
    core::DesignData& d = core::D();
    struct {
        const char* what;
        int mode;
        double sigmaSa, sigmaCa, depthAt23, asAt23;
        const char* message;
    } cases[] = {
        {"σsa 0", 1, 0, 8, 34, 14.33, nullptr},
        {"σca negative", 1, 180, -1, 34, 14.33, nullptr},
        {"zero depth", 1, 180, 8, 0, 14.33, nullptr},
        {"depth not a number", 1, 180, 8, std::nan(""), 14.33, nullptr},
        {"mode 2 without bars", 2, 180, 8, 34, 0,
         "「側壁Ａ－鉛直内側」に配筋されていない照査点があります。自動配筋で計算してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearResults();
        SetLocation(3, 10, 34);
        for (int p = 1; p <= 7; ++p)
            for (int s = 1; s <= 5; ++s) d.Res.BarAs[p][s][3][0] = 14.33;
        d.Inp.DesignCond.AllowStress[1] = c.sigmaSa;
        d.Inp.DesignCond.AllowStress[2] = c.sigmaCa;
        d.Res.EffDepth[2][3][3][0] = c.depthAt23;
        d.Res.BarAs[2][3][3][0] = c.asAt23;
        os_.QueueMsgBox(plat::ID_OK, c.message ? c.message : "");
        EXPECT_EQ(DesignRebarLocKyo(static_cast<std::int16_t>(c.mode), 3, 0), -1);
        EXPECT_DOUBLE_EQ(d.Res.AsdChkA[1][1][3][0], 0.0);
        EXPECT_DOUBLE_EQ(d.Res.ReqAs[1][1][3][1][0], 0.0);
    }
}

TEST_F(LocationDesignTest, AMomentThatIsNoNumberIsRefused) {
    core::DesignData& d = core::D();
    SetLocation(51, 10, 34);
    d.Work.MomSummary[4][2][51][1][0] = std::nan("");
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(DesignRebarLocKyo(1, 51, 0), -1);
    EXPECT_NE(os_.msgBoxes[0].prompt.find(d.Tbl.RebarLocName[51]), std::string::npos);
    EXPECT_DOUBLE_EQ(d.Res.AsdChkA[1][1][51][0], 0.0);
}

// Mode 2 evaluates the stored bars: D19 (14.33) at M = 10 gives σs 22.8; a cell with the
// double-pitch bit and 7.17 cm2 gives σs 44.3 and the pitch 40.0. Stresses above their
// allowables are stored, not compared.
TEST_F(LocationDesignTest, ModifiedArrangementReevaluatesStoredBars) {
    core::DesignData& d = core::D();
    SetLocation(51, 10, 34);
    for (int p = 1; p <= 5; ++p)
        for (int s = 1; s <= 3; ++s) {
            d.Res.BarAs[p][s][51][0] = 14.33;
            d.Res.BarDia1[p][s][51][0] = 19;
        }
    d.Res.BarAs[2][2][51][0] = 7.17;
    d.Res.BarStateFlg[2][2][51][0] = 2;
    d.Inp.DesignCond.AllowStress[1] = 30;
    ASSERT_EQ(DesignRebarLocKyo(2, 51, 0), 0);
    EXPECT_DOUBLE_EQ(d.Res.AsdChkA[1][1][51][0], 22.8);
    EXPECT_DOUBLE_EQ(d.Res.BarPitch[1][1][51][0], 20.0);
    EXPECT_DOUBLE_EQ(d.Res.AsdChkA[2][2][51][0], 44.3);
    EXPECT_DOUBLE_EQ(d.Res.BarPitch[2][2][51][0], 40.0);
    EXPECT_DOUBLE_EQ(d.Res.BarAs[2][2][51][0], 7.17);
    EXPECT_EQ(d.Res.BarStateFlg[2][2][51][0], 2);
}

// T = 400 kN: Ap = 400000 / 180 = 2222.2 -> 2222, first fit D16 + D19 (2426):
// σst = 400000 / 2426 = 164.880. With PullRangeSw = 1 the vertical bars of location 44
// need Ap at point 1 only; elsewhere M = 10 needs 187 mm2 (D13).
TEST_F(LocationDesignTest, PullOutAreaGovernsWhereItCounts) {
    core::DesignData& d = core::D();
    d.Work.MemberForce[2].T = 400;
    SetLocation(44, 10, 34);
    for (int rangeSw : {1, 2}) {
        SCOPED_TRACE(rangeSw);
        d.Opt.PullRangeSw = static_cast<std::int16_t>(rangeSw);
        ASSERT_EQ(DesignRebarLocKyo(1, 44, 0), 0);
        EXPECT_DOUBLE_EQ(d.Res.AsdChkC[2], 164.88);
        EXPECT_DOUBLE_EQ(d.Res.ReqAs[1][3][44][1][0], 22.22);
        EXPECT_EQ(d.Res.BarDia2[1][3][44][0], 19);
        EXPECT_DOUBLE_EQ(d.Res.ReqAs[2][3][44][1][0], rangeSw == 1 ? 1.87 : 22.22);
        EXPECT_EQ(d.Res.BarDia1[2][3][44][0], rangeSw == 1 ? 13 : 16);
    }
}

// T = 2000 kN needs 11111 mm2, more than any combination: the pull-out question comes
// before any check point, in mode 2 as well.
TEST_F(LocationDesignTest, PullOutQuestionInModifiedArrangement) {
    core::DesignData& d = core::D();
    d.Work.MemberForce[2].T = 2000;
    SetLocation(44, 10, 34);
    for (int p = 1; p <= 7; ++p)
        for (int s = 1; s <= 3; ++s) d.Res.BarAs[p][s][44][0] = 14.33;
    os_.QueueMsgBox(plat::ID_NO, Overflow("許容隔壁法直－鉛直抜け出し計算"));
    EXPECT_EQ(DesignRebarLocKyo(2, 44, 0), -1);
    EXPECT_DOUBLE_EQ(d.Res.AsdChkA[1][1][44][0], 0.0);
}

// Footing kind 3: only the land side (section 2), points 1 and 2. Mode 1 clears the
// double-pitch bit of every cell it designs, the footing included.
TEST_F(LocationDesignTest, FootingLandSideOnly) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 3;
    SetLocation(0, 50, 60);
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 2; ++s) d.Res.BarStateFlg[p][s][0][0] = 3;
    d.Work.ReqRebar[1][2][1].Vd = 150;
    ASSERT_EQ(DesignRebarLocKyo(1, 0, 0), 0);
    EXPECT_EQ(d.Res.BarDia1[1][1][0][0], 0);
    EXPECT_EQ(d.Res.BarStateFlg[1][1][0][0], 3);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_GT(d.Res.BarDia1[p][2][0][0], 0);
        EXPECT_EQ(d.Res.BarStateFlg[p][2][0][0], 1);
        EXPECT_DOUBLE_EQ(d.Res.BarPitch[p][2][0][0], d.Res.BarDia2[p][2][0][0] ? 10.0 : 20.0);
        EXPECT_GT(d.Res.LeverArmJ[p + 2][2][0][0], 0.0);
    }
    EXPECT_GT(d.Work.ReqRebar[1][2][1].Vc, 0.0);
    EXPECT_DOUBLE_EQ(d.Work.ReqRebar[1][2][1].Vs, 0.0);
}

TEST_F(LocationDesignTest, LocationsWithoutCheckPointsAreLeftAlone) {
    core::DesignData& d = core::D();
    SetLocation(40, 80, 34);
    SetLocation(47, 80, 34);
    EXPECT_EQ(DesignRebarLocKyo(1, 40, 0), 0);
    EXPECT_EQ(DesignRebarLocKyo(1, 47, 0), 0);
    EXPECT_EQ(d.Res.BarDia1[1][1][40][0], 0);
    EXPECT_DOUBLE_EQ(d.Res.ReqAs[1][1][47][1][0], 0.0);
}

}  // namespace
