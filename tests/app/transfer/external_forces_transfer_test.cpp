// The external-force tab in the screen transfer: reactions, uplift,
// pressure grids, wave heights, dynamic water pressure. Mode 1 counts every
// edit an engineer can make there, the grids and a swapped reaction pair
// included, and a freshly shown project never differs.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "transfer_fixture.h"

namespace {

using core::D;

// GetValue steps of the tab and the SetValue steps that show them.
const int kStoreSteps[] = {7, 8, 9, 10, 11, 12, 13};
const int kShowSteps[] = {6, 7, 8, 9, 10, 11, 12};

// The fixture shows a breakwater (facility 2) on wave case 3 and earth case 2, each with a few set
// points and the remaining rows at -999, plus three slab reactions. Every test then edits boxes
// and checks what GetValue compares or stores.
class ExternalForcesTransferTest : public testsupport::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        ASSERT_TRUE(Has("T揚(1)")) << "the external-force tab is not built";
        D().Opt.FacilitySw = 2;
        D().Work.WaveCaseNo = 3;
        D().Work.EarthCaseNo = 2;
        core::PressProfRec& wave = D().Inp.WaveP[3][0];
        wave.Pos[1] = 5.0;
        wave.Value[1] = 12.35;
        wave.Pos[2] = -2.5;
        wave.Value[2] = 20.0;
        // A -999 position marks a row with no point, so the grid shows only the two points set
        // above.
        for (int k = 3; k <= 10; ++k) wave.Pos[k] = -999;
        core::PressProfRec& earth = D().Inp.EarthP[2];
        earth.Pos[1] = 3.0;
        earth.Value[1] = 8.0;
        for (int k = 2; k <= 10; ++k) earth.Pos[k] = -999;
        // The larger value comes first, and Side says where it shows: {30, 20, 4.5, 1} shows 30 in
        // T反内(1) and 20 in T反外(1), while row 3's {40, 10, 2.0, 2} shows 40 in B反外(3).
        D().Inp.SlabReaction[1][0] = {30, 20, 4.5, 1};
        D().Inp.SlabReaction[2][0] = {25, 25, 3.0, 1};  // equal pair, side 1
        D().Inp.SlabReaction[3][1] = {40, 10, 2.0, 2};
        ShowAll();
    }
    void ShowAll() {
        for (int s : kShowSteps) Set(s);
    }
    // Mode-1 results are ORed, so one differing step makes the result 1; mode 1 leaves the data as
    // it was.
    int Compare() {
        int r = 0;
        for (int s : kStoreSteps) r |= Get(s, 1);
        return r;
    }
};

TEST_F(ExternalForcesTransferTest, AFreshlyShownTabDoesNotDiffer) {
    for (int s : kStoreSteps) EXPECT_EQ(Get(s, 1), 0) << "step " << s;
}

TEST_F(ExternalForcesTransferTest, EveryEditCounts) {
    const struct {
        const char* what;
        const char* box;
        const char* text;
    } edits[] = {
        {"wave intensity", "TP2(1)", "12.36"}, {"wave position", "TH2(2)", "-2.4"},
        {"wave point added", "TH2(5)", "1.0"},  {"wave point removed", "TH2(1)", ""},
        {"earth intensity", "TDP(1)", "8.5"},   {"earth point removed", "TDI(1)", "-999"},
        {"reaction width", "T反幅(1)", "4.6"},  {"uplift", "B揚(16)", "1.0"},
        {"inner uplift", "T揚2(3)", "2.0"},     {"wave height", "T波高(31)", "1.5"},
        {"room surcharge", "T積載(21)", "10"},  {"dynamic water", "txtDo(1)", "0.15"},
    };
    for (const auto& e : edits) {
        // SetUp runs again so each edit starts from freshly shown screens and is the only
        // difference.
        SetUp();
        ASSERT_EQ(Compare(), 0) << e.what;
        Put(e.box, e.text);
        EXPECT_EQ(Compare(), 1) << e.what;
    }
}

TEST_F(ExternalForcesTransferTest, ASwappedReactionPairCounts) {
    EXPECT_EQ(Text("T反内(1)"), "30.000");
    EXPECT_EQ(Text("T反外(1)"), "20.000");
    // The values stay 30 and 20, but each box now disagrees with the side recorded in Side 1, so
    // mode 1 reports it.
    Put("T反内(1)", "20.000");
    Put("T反外(1)", "30.000");
    EXPECT_EQ(Get(8, 1), 1);
    // The store puts the larger value first and records its side.
    Get(8, 0);
    EXPECT_DOUBLE_EQ(D().Inp.SlabReaction[1][0].Value1, 30);
    EXPECT_EQ(D().Inp.SlabReaction[1][0].Side, 2);
}

TEST_F(ExternalForcesTransferTest, EqualBoxesStoreTheOuterOneFirst) {
    Put("B反内(5)", "7.000");
    Put("B反外(5)", "7.000");
    Get(8, 0);
    // With equal values the store records side 2.
    EXPECT_EQ(D().Inp.SlabReaction[5][1].Side, 2);
    EXPECT_DOUBLE_EQ(D().Inp.SlabReaction[5][1].Value1, 7);
}

TEST_F(ExternalForcesTransferTest, ReactionRowsShowBySideAndTwiceForTheQuayWallTable) {
    EXPECT_EQ(Text("B反外(3)"), "40.000");
    EXPECT_EQ(Text("B反内(3)"), "10.000");
    // Rows 1 to 3 also appear in boxes 21 to 23, for breakwaters too.
    EXPECT_EQ(Text("T反内(21)"), "30.000");
    EXPECT_EQ(Text("T反外(21)"), "20.000");
    EXPECT_EQ(Text("T反幅(21)"), "4.500");
    // A quay wall reads its rows from boxes 21 to 23.
    D().Opt.FacilitySw = 1;
    Put("T反幅(23)", "2.0");
    Get(8, 0);
    EXPECT_DOUBLE_EQ(D().Inp.SlabReaction[3][0].Width, 2.0);
}

TEST_F(ExternalForcesTransferTest, ModeOneStoresNoGridModeZeroStoresRows) {
    // Traced below: the empty box and -995 are both stored as -999 with no intensity, while -990
    // is kept with its 4.
    Put("TH2(1)", "");
    Put("TH2(2)", "-995");
    Put("TH2(3)", "-990");
    Put("TP2(3)", "4");
    // Mode 1 finds the difference but leaves row 1 at its old 5.0; only mode 0 rewrites the grid.
    EXPECT_EQ(Get(10, 1), 1);
    EXPECT_DOUBLE_EQ(D().Inp.WaveP[3][0].Pos[1], 5.0);
    Get(10, 0);
    const core::PressProfRec& p = D().Inp.WaveP[3][0];
    EXPECT_EQ(p.Pos[1], -999);
    EXPECT_EQ(p.Value[1], 0);  // a row without point keeps no intensity
    EXPECT_EQ(p.Pos[2], -999);
    EXPECT_EQ(p.Pos[3], -990);
    EXPECT_DOUBLE_EQ(p.Value[3], 4);
}

// Case 9 reads and writes WaveP[1][1]. Case 8, whose first row has no point, shows both boxes
// empty.
TEST_F(ExternalForcesTransferTest, WaveCaseNineIsCaseOneOfTheHeadDirection) {
    D().Inp.WaveP[1][1].Pos[1] = 7.0;
    D().Inp.WaveP[1][1].Value[1] = 3.0;
    D().Work.WaveCaseNo = 9;
    Set(9);
    EXPECT_EQ(Text("TH2(1)"), "7.000");
    Put("TP2(1)", "4.0");
    Get(10, 0);
    EXPECT_DOUBLE_EQ(D().Inp.WaveP[1][1].Value[1], 4.0);
    D().Work.WaveCaseNo = 8;
    D().Inp.WaveP[8][0].Pos[1] = -999;
    Set(9);
    EXPECT_EQ(Text("TH2(1)"), "");
    EXPECT_EQ(Text("TP2(1)"), "");
}

// Wave case 6 is not the shown case 3, yet the store still rounds it: 1.234 becomes 1.23 at 0.01.
// The earth row keeps 1.234.
TEST_F(ExternalForcesTransferTest, FewerLoadDecimalsRoundEveryWaveCaseButNoEarthCase) {
    D().Pres.LoadRoundUnit = 0.01;
    D().Inp.WaveP[6][1].Value[4] = 1.234;
    D().Inp.EarthP[4].Value[4] = 1.234;
    Get(10, 0);
    Get(12, 0);
    EXPECT_DOUBLE_EQ(D().Inp.WaveP[6][1].Value[4], 1.23);
    EXPECT_DOUBLE_EQ(D().Inp.EarthP[4].Value[4], 1.234);
}

// Check boxes are compared only: mode 1 reports the flipped box without storing it, and mode 0
// stores it.
TEST_F(ExternalForcesTransferTest, CheckBoxesComparedOnly) {
    const std::int16_t trap = D().Inp.UpliftTrapFlg;
    SetChecked("ChkYoDai", trap == 0);
    EXPECT_EQ(Get(9, 1), 1);
    EXPECT_EQ(D().Inp.UpliftTrapFlg, trap);
    Get(9, 0);
    EXPECT_EQ(D().Inp.UpliftTrapFlg, trap == 0 ? 1 : 0);
    SetChecked("ChkDoSw(3)", D().Inp.DynWallSw[3] == 0);
    EXPECT_EQ(Get(13, 1), 1);
}

// Disabling the inner boxes keeps the text they already hold.
TEST_F(ExternalForcesTransferTest, TrapezoidalUpliftEnablesTheInnerBoxesBeforeTheyAreWritten) {
    D().Inp.UpliftTrapFlg = 1;
    D().Inp.UpliftInner[4][1] = 6.5;
    Set(8);
    EXPECT_TRUE(Ctl("B揚2(4)").isEnabled());
    EXPECT_EQ(Text("B揚2(4)"), "6.500");
    D().Inp.UpliftTrapFlg = 0;
    Set(8);
    EXPECT_FALSE(Ctl("B揚2(4)").isEnabled());
    EXPECT_EQ(Text("B揚2(4)"), "6.500");
}

TEST_F(ExternalForcesTransferTest, WaveHeightBoxes) {
    // Box 8(w + 1) + 4t + a holds the wall wave height (t, a, w).
    D().Inp.WaveHeightWall[1][2][1] = 3.25;
    D().Inp.WaveHeight[1][3] = 4.5;
    Set(10);
    EXPECT_EQ(Text("T波高(22)"), "3.250");
    EXPECT_EQ(Text("T波高(7)"), "4.500");
    Put("T波高(29)", "1.2346");  // (1, 1, 2)
    // The typed 1.2346 is stored rounded to three decimals, 1.235.
    Get(11, 0);
    EXPECT_DOUBLE_EQ(D().Inp.WaveHeightWall[1][1][2], 1.235);
}

// A load decimal count of 2 does not change the shown format: 12.35 still shows as 12.350.
TEST_F(ExternalForcesTransferTest, LoadsShowThreeDecimalsWhateverTheSetting) {
    D().Pres.LoadDecCnt = 2;
    D().Inp.DesignCond.RoomSurch[2] = 12.35;
    Set(6);
    EXPECT_EQ(Text("T積載(11)"), "12.350");
}

}  // namespace
