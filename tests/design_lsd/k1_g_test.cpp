// The limit-state design-condition section against golden files worked out
// by hand from its field table before the writer existed.
#include "design_lsd/k1_g.h"

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "core/design_data.h"
#include "support/golden_bytes.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::D;

void SetCommonInputs() {
    // Resetting the state before InitData keeps values left by an earlier test from reaching this
    // section's output.
    core::ResetState();
    core::InitData();
    core::DesignData& d = D();
    d.Inp.Level[10] = 0.8;
    d.Inp.Level[11] = -0.5;
    d.Inp.Level[12] = 1.6;
    const double uw[] = {24.5, 24.0, 23.0, 18.0, 10.1, 20.0, 22.6, 19.0, 17.5, 12.35};
    // UnitWt is indexed from 1 to 10, so slot k takes uw[k - 1].
    for (int k = 1; k <= 10; ++k) d.Inp.DesignCond.UnitWt[k] = uw[k - 1];
    // JIS list: position 1 D10, 2 D13, 6 D25, 7 D29.
    const int jis[] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    for (int i = 0; i < 12; ++i) d.Tbl.BarDia[i] = static_cast<std::int16_t>(jis[i]);
    d.Pres.WallName[0] = "法線直角方向側壁";
    d.Pres.WallName[1] = "法線平行方向側壁港外側";
    d.Pres.WallName[2] = "法線平行方向側壁港内側";
    d.Pres.WallName[3] = "法線直角方向側壁";
    d.Pres.HeadTrunkName[0] = "堤頭側";
    d.Pres.HeadTrunkName[1] = "堤幹側";
    d.Inp.Es = 200.0;
}

// A quay wall without footing, with a named arbitrary tide level at -0.5
// and the L.W.L at exactly 0.
void SetQuayWall() {
    SetCommonInputs();
    core::DesignData& d = D();
    d.Opt.FacilitySw = 1;
    d.Opt.HeadCaissonFlg = 0;
    d.Inp.DesignCond.TideName = "任意潮位";
    d.Inp.Level[1] = 4.0;
    d.Inp.Level[2] = 3.5;
    d.Inp.Level[3] = -12.5;
    d.Inp.Level[13] = 0.0;
    d.Inp.WaveHeight[0] = {0.0, 1.25, 2.5, 0.0};
    d.Inp.WaveHeight[1] = {0.0, 1.0, 2.0, 0.0};
    d.Inp.Fyk = 345;
    d.Inp.Fuk = 490;
    d.Inp.Fck = 24;
    d.Inp.Ec = 25;
    d.Inp.Dims[14] = 0.1;
    d.Inp.Dims[15] = 0.07;
    d.Inp.Dims[16] = 0.125;
    d.Inp.Dims[17] = 0.09;
    d.Inp.Footing[0].Kind = 0;
    d.Inp.Footing[0].CoverUp = 0.1;
    // By the JIS list above, bar positions 2 to 6 run from D13 to D25.
    d.Inp.BarSizeMax = 6;
    d.Inp.BarSizeMin = 2;
    d.Pres.RebarPitch = 25.0;
    d.Inp.FillK0 = 0.6;
}

// A breakwater head caisson with footing and no named arbitrary tide level.
void SetBreakwaterHead() {
    SetCommonInputs();
    core::DesignData& d = D();
    d.Opt.FacilitySw = 2;
    d.Opt.HeadCaissonFlg = 1;
    d.Inp.DesignCond.TideName = "";
    d.Inp.Level[1] = 6.2;
    d.Inp.Level[2] = 5.0;
    d.Inp.Level[3] = -18.25;
    // Overrides the -0.5 that SetCommonInputs gave Level[11], so the breakwater has no level below
    // zero there.
    d.Inp.Level[11] = 2.35;
    d.Inp.Level[13] = -0.05;
    d.Inp.WaveHeight[0] = {3.0, 4.125, 0.0, 3.4};
    d.Inp.WaveHeight[1] = {2.0, 3.0, 0.0, 2.5};
    d.Inp.Fyk = 390;
    d.Inp.Fuk = 560;
    d.Inp.Fck = 30;
    d.Inp.Ec = 28;
    d.Inp.Dims[14] = 0.12;
    d.Inp.Dims[15] = 0.1;
    d.Inp.Dims[16] = 0.15;
    d.Inp.Dims[17] = 0.1;
    d.Inp.Footing[0].Kind = 1;
    d.Inp.Footing[0].CoverUp = 0.1;
    d.Inp.Footing[0].CoverLow = 0.125;
    // Positions 1 to 7 of the JIS list run from D10 to D29.
    d.Inp.BarSizeMax = 7;
    d.Inp.BarSizeMin = 1;
    d.Pres.RebarPitch = 20.0;
    d.Inp.FillK0 = 0.55;
}

// Each test builds its inputs from scratch through SetQuayWall or SetBreakwaterHead and points
// WorkDir at its own temporary folder before writing.
class K1GTest : public testing::Test {
protected:
    // A fixed scripted clock gives every run the same current time, which keeps a byte-for-byte
    // golden comparison repeatable.
    void SetUp() override { os_.SetNow(2026, 12, 12, 9, 0, 0); }
    // Clears WorkDir so the shared design data keeps no path into this test's temporary folder.
    void TearDown() override { D().Path.WorkDir.clear(); }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

// Writes K1.pdt into the temporary folder and compares it byte for byte with the hand-worked
// golden file.
TEST_F(K1GTest, QuayWallWithNamedTideWithoutFooting) {
    SetQuayWall();
    D().Path.WorkDir = dir_.path();
    ASSERT_EQ(design_lsd::WriteK1G(), 0);
    testsupport::ExpectGoldenBytes(dir_, "K1.pdt", "design_lsd", "k1g_quay_wall.pdt");
}

TEST_F(K1GTest, BreakwaterHeadCaissonWithoutNamedTide) {
    SetBreakwaterHead();
    D().Path.WorkDir = dir_.path();
    ASSERT_EQ(design_lsd::WriteK1G(), 0);
    testsupport::ExpectGoldenBytes(dir_, "K1.pdt", "design_lsd", "k1g_breakwater_head.pdt");
}

// WorkDir names a subfolder that does not exist, so the writer cannot create K1.pdt; the one
// queued OK answers its message box.
TEST_F(K1GTest, FolderThatCannotTakeTheSection) {
    SetQuayWall();
    D().Path.WorkDir = dir_.path() / "missing";
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_lsd::WriteK1G(), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
    // The file must not land in the parent folder either.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "K1.pdt"));
}

}  // namespace
