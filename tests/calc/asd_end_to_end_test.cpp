// A whole calculation by the allowable-stress method, from the project file
// to the finished report: the quay wall of quay_wall_2x2.dov, whose numbers
// are checked by hand in asd_quay_wall_2x2_by_hand.txt beside this test,
// and the breakwater head caisson of breakwater_head.dov under the same
// method.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_asd/asd_section_check.h"
#include "end_to_end_fixture.h"

namespace {

using calctest::Contains;
using calctest::WithoutStamp;

using AsdEndToEnd = calctest::EndToEnd;

TEST_F(AsdEndToEnd, QuayWallRunsToTheEndWithSoundFiles) {
    Open("quay_wall_2x2.dov");
    ASSERT_EQ(Run(1), 0);
    for (const char* name : {"K1.pdt", "K2.pdt", "K3.pdt", "K4.pdt", "ChkK4.csv",
                             "Chk_SyousaKyoN.csv", "Chk_Mo_So.csv", "Chk_Mo_Te.csv",
                             "K浮遊時図.pzk", "K据付時図.pzk", "K総側0.pzk", "KA総鉄.pzk",
                             "K総鉄隔直.pzk", "K総鉄隔平.pzk", "K底All0.pzk", "LB_230.pzk"}) {
        EXPECT_TRUE(dir_.Exists(name)) << name;
    }
    EXPECT_FALSE(dir_.Exists("K5.pdt"));
    EXPECT_EQ(Lines("ChkK4.csv").size(), 490u);
    ExpectSoundOutputs();
}

// The values of asd_quay_wall_2x2.by_hand.txt, as the report prints them.
TEST_F(AsdEndToEnd, QuayWallAgreesWithTheHandCalculation) {
    Open("quay_wall_2x2.dov");
    ASSERT_EQ(Run(1), 0);

    const auto k1 = Lines("K1.pdt");
    for (const char* line : {"12     196.0", "13       9.0", "14      0.90", "20    20.0",
                             "21    10.0"}) {
        EXPECT_TRUE(Contains(k1, {line})) << line;
    }
    const auto k2 = Lines("K2.pdt");
    for (const char* line : {"10   131.754", "20  1.000", "13   134.784", "14   -23.400",
                             "34   111.384", "02    10.100"}) {
        EXPECT_TRUE(Contains(k2, {line})) << line;
    }

    const auto k4 = Lines("K4.pdt");
    // Corner side wall, horizontal outer bars, Ⅲ' point 2 (item 3).
    EXPECT_TRUE(Contains(k4, {"00     2", "04    157.93", "02   38.6", "03  23.86",
                              "05  D16,D19", "06   10.0", "07   24.26", "08   0.883",
                              "09   190.9", "10    6.86"}));
    // Room A, perpendicular lower bars, Ⅰ point 5 (item 4).
    EXPECT_TRUE(Contains(k4, {"00  Ⅰ 5", "04    112.58", "02   56.6", "03  11.60",
                              "05  D13,D13", "06   10.0", "07   12.67", "08   0.924",
                              "09   169.9", "10    3.34"}));
    // Footing, sea side, upper bars (item 5).
    EXPECT_TRUE(Contains(k4, {"00  上側", "02   97.0", "04      9.46", "03   0.57", "06  D10",
                              "07   20.0", "08    3.57", "09   0.967", "10    28.3",
                              "11    0.21"}));
    // Footing shear, sea side (item 6).
    EXPECT_TRUE(Contains(k4, {"00  上側", "01   83.2", "02      2.76", "03   0.964",
                              "04   0.00"}));
    EXPECT_TRUE(Contains(k4, {"00  下側", "01   85.2", "02     28.69", "03   0.954",
                              "04   0.04"}));
    const core::WorkData& w = core::D().Work;
    const core::FootShearChkRec& up = w.ReqRebar[1][1][1];
    const core::FootShearChkRec& low = w.ReqRebar[2][1][1];
    EXPECT_DOUBLE_EQ(up.Vd, 2.76);
    EXPECT_DOUBLE_EQ(up.Tau, 0.0);
    EXPECT_NEAR(up.Vc, 361.007712, 1e-9);
    EXPECT_DOUBLE_EQ(up.Vs, 0.0);
    EXPECT_DOUBLE_EQ(up.Aw, 0.0);
    EXPECT_DOUBLE_EQ(low.Vd, 28.69);
    EXPECT_DOUBLE_EQ(low.Tau, 0.04);
    EXPECT_NEAR(low.Vc, 365.72526, 1e-9);
    EXPECT_DOUBLE_EQ(low.Vs, 0.0);
    EXPECT_DOUBLE_EQ(low.Aw, 0.0);

    const auto chk = Lines("ChkK4.csv");
    EXPECT_TRUE(Contains(chk, {R"("側壁水平外側","Ⅲ'-2","  157.93"," 190.900","6.86")"}));
    EXPECT_TRUE(Contains(chk, {R"("底版A室法直下側","Ⅰ-5","  112.58"," 169.900","3.34")"}));
}

// The modified arrangement re-checks the bars it is given: unchanged bars
// give the same report; bars edited at one cell change that row alone.
TEST_F(AsdEndToEnd, ModifiedArrangementChangesOnlyTheEditedRow) {
    Open("quay_wall_2x2.dov");
    ASSERT_EQ(Run(1), 0);
    const auto first = WithoutStamp(Lines("K4.pdt"));
    const auto firstChk = Lines("ChkK4.csv");

    ASSERT_EQ(Run(2), 0);
    EXPECT_EQ(WithoutStamp(Lines("K4.pdt")), first);
    EXPECT_EQ(Lines("ChkK4.csv"), firstChk);

    // Location 2 (wall 0 sea side, horizontal outer bars), Ⅲ' (section 5)
    // point 2: D16,D19 becomes D19,D22.
    ASSERT_EQ(design_asd::Get_σ1(2, 5, 2, 19, 22, 0), 1);
    ASSERT_EQ(Run(2), 0);
    const auto edited = WithoutStamp(Lines("K4.pdt"));
    ASSERT_EQ(edited.size(), first.size());
    std::vector<size_t> changed;
    for (size_t i = 0; i < first.size(); ++i) {
        if (edited[i] != first[i]) changed.push_back(i);
    }
    ASSERT_FALSE(changed.empty());
    // One row: the bar, pitch, area, j, σs and σc lines under one "04 157.93".
    EXPECT_LE(changed.back() - changed.front(), 6u);
    const size_t rowStart = changed.front() - 4;
    EXPECT_EQ(first[rowStart], "00     2");
    EXPECT_EQ(first[rowStart + 1], "04    157.93");
    EXPECT_EQ(edited[rowStart + 4], "05  D19,D22");
    for (size_t i : changed) {
        EXPECT_GE(i, rowStart + 4);
        EXPECT_LE(i, rowStart + 9);
    }
}

// Bars no larger than D13 cannot carry the wall moments: the over-capacity
// question "警告！" comes, and No stops the calculation without K4.
TEST_F(AsdEndToEnd, NoToTheOverCapacityQuestionLeavesNoMemberDesign) {
    Open("quay_wall_2x2.dov");
    core::D().Inp.BarSizeMax = 2;  // D13
    os_.QueueMsgBox(plat::ID_NO);
    EXPECT_EQ(Run(1), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].title, "警告！");
    EXPECT_NE(os_.msgBoxes[0].prompt.find("で鉄筋量オーバー"), std::string::npos);
    EXPECT_TRUE(dir_.Exists("K3.pdt"));
    EXPECT_FALSE(dir_.Exists("K4.pdt"));
    EXPECT_FALSE(dir_.Exists("ChkK4.csv"));
    EXPECT_FALSE(dir_.Exists("Chk_SyousaKyoN.csv"));
    EXPECT_EQ(core::D().State.ResultFlg, 0);
}

// The breakwater head caisson of the samples under the allowable-stress
// method runs to the end without a message and without a value that is not
// a number.
TEST_F(AsdEndToEnd, BreakwaterHeadCaissonRunsToTheEnd) {
    Open("breakwater_head.dov");
    core::D().Opt.DesignMethodSw = 0;
    ASSERT_EQ(Run(1), 0);
    EXPECT_TRUE(os_.msgBoxes.empty());
    EXPECT_TRUE(dir_.Exists("K4.pdt"));
    EXPECT_TRUE(dir_.Exists("ChkK4.csv"));
    ExpectSoundOutputs();
}

}  // namespace
