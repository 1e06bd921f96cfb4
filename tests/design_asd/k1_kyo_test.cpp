// The design-condition section against golden files worked out by hand
// from the section's line table, and its number texts case by case.
#include "design_asd/k1_kyo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "support/cp932_lines.h"
#include "support/golden_bytes.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::D;

// Values chosen so that every number of the section shows its decimals.
void SetCommonInputs() {
    core::ResetState();
    core::InitData();
    core::DesignData& d = D();
    d.Inp.Level[10] = 0.8;
    d.Inp.Level[11] = -0.5;
    d.Inp.Level[12] = 1.6;
    const double uw[] = {24.5, 24.0, 23.0, 18.0, 10.1, 20.0, 22.6, 19.0, 17.5, 12.35};
    // Slot 0 of UnitWt is left as InitData set it; the ten weights fill slots 1 to 10, with uw[k -
    // 1] going into slot k.
    for (int k = 1; k <= 10; ++k) d.Inp.DesignCond.UnitWt[k] = uw[k - 1];
    // JIS list: position 1 D10, 2 D13, 6 D25, 7 D29.
    const int jis[] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    // BarSizeMax and BarSizeMin index this list from 0. For example, 2 gives jis[2] = 13 (D13) and
    // 11 gives jis[11] = 41 (D41), while 12 and -1 fall outside its 12 entries.
    for (int i = 0; i < 12; ++i) d.Tbl.BarDia[i] = static_cast<std::int16_t>(jis[i]);
    d.Pres.WallName[0] = "法線直角方向側壁";
    d.Pres.WallName[1] = "法線平行方向側壁港外側";
    d.Pres.WallName[2] = "法線平行方向側壁港内側";
    d.Pres.WallName[3] = "法線直角方向側壁";
    d.Pres.HeadTrunkName[0] = "堤頭側";
    d.Pres.HeadTrunkName[1] = "堤幹側";
}

// A quay wall without footing and without a named arbitrary tide level.
void SetQuayWall() {
    SetCommonInputs();
    core::DesignData& d = D();
    d.Opt.FacilitySw = 1;
    d.Opt.HeadCaissonFlg = 0;
    d.Inp.DesignCond.TideName = "";
    d.Inp.Level[1] = 4.0;
    d.Inp.Level[2] = 3.5;
    d.Inp.Level[3] = -12.5;
    d.Inp.Level[13] = 0.0;
    d.Inp.WaveHeight[0] = {0.0, 1.25, 2.5, 0.0};
    // Slot 0 stays 0. Slots 1 and 2 are the σsa and σca that the section-check tests also set
    // through AllowStress[1] and [2].
    d.Inp.DesignCond.AllowStress = {0, 180.0, 9.0, 0.39};
    d.Inp.Dims[14] = 0.1;
    d.Inp.Dims[15] = 0.07;
    d.Inp.Dims[16] = 0.125;
    d.Inp.Dims[17] = 0.09;
    // Kind 0 is the quay wall without footing. The footing-cover case in NumberTexts switches to
    // Kind 2 before reading field 31.
    d.Inp.Footing[0].Kind = 0;
    d.Inp.Footing[0].CoverUp = 0.1;
    d.Inp.BarSizeMax = 6;
    d.Inp.BarSizeMin = 2;
    // Field 20 prints this pitch as "  25.0", and field 21 prints its half, 25 / 2 = "  12.5".
    d.Pres.RebarPitch = 25.0;
    d.Inp.FillK0 = 0.6;
}

// A breakwater head caisson with footing and a named arbitrary tide level.
void SetBreakwaterHead() {
    SetCommonInputs();
    core::DesignData& d = D();
    d.Opt.FacilitySw = 2;
    d.Opt.HeadCaissonFlg = 1;
    d.Inp.DesignCond.TideName = "既往最高潮位";
    d.Inp.Level[1] = 6.2;
    d.Inp.Level[2] = 5.0;
    d.Inp.Level[3] = -18.25;
    d.Inp.Level[11] = 2.35;
    d.Inp.Level[13] = -0.05;
    d.Inp.WaveHeight[0] = {3.0, 4.125, 0.0, 3.4};
    d.Inp.DesignCond.AllowStress = {0, 160.0, 8.0, 0.36};
    d.Inp.Dims[14] = 0.12;
    d.Inp.Dims[15] = 0.1;
    d.Inp.Dims[16] = 0.15;
    d.Inp.Dims[17] = 0.1;
    d.Inp.Footing[0].Kind = 1;
    d.Inp.Footing[0].CoverUp = 0.1;
    d.Inp.Footing[0].CoverLow = 0.125;
    d.Inp.BarSizeMax = 7;
    d.Inp.BarSizeMin = 1;
    d.Pres.RebarPitch = 20.0;
    d.Inp.FillK0 = 0.55;
}

class K1KyoTest : public testing::Test {
protected:
    // The scripted clock is fixed, so whatever time the writer reads is the same on every run and
    // the golden bytes stay comparable.
    void SetUp() override { os_.SetNow(2026, 12, 12, 9, 0, 0); }
    // WorkDir is cleared so that a later test does not start with this test's temporary folder as
    // its work folder.
    void TearDown() override { D().Path.WorkDir.clear(); }

    std::vector<std::string> Written() {
        // Every call writes K1.pdt into the same temporary folder, replacing the previous case's
        // file before it is read back.
        D().Path.WorkDir = dir_.path();
        EXPECT_EQ(design_asd::WriteK1Kyo(), 0);
        return testsupport::ReadCp932Lines(dir_, "K1.pdt");
    }
    // The value of field line `id` ("00  " or "182 "), or "(none)".
    static std::string Field(const std::vector<std::string>& lines, const std::string& id) {
        // Lines are matched by prefix (rfind at position 0) and the first match wins. "(none)" is
        // returned when no line starts with the id, which is what the "no tide name" case expects
        // for field 73.
        for (const std::string& l : lines)
            if (l.rfind(id, 0) == 0) return l.substr(id.size());
        return "(none)";
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

TEST_F(K1KyoTest, QuayWallWithoutFootingOrNamedTide) {
    SetQuayWall();
    D().Path.WorkDir = dir_.path();
    ASSERT_EQ(design_asd::WriteK1Kyo(), 0);
    // The file is compared byte for byte with the hand-made golden file, so spacing and encoding
    // count as well as the values.
    testsupport::ExpectGoldenBytes(dir_, "K1.pdt", "design_asd", "k1_quay_wall.pdt");
}

TEST_F(K1KyoTest, BreakwaterHeadCaissonWithNamedTide) {
    SetBreakwaterHead();
    D().Path.WorkDir = dir_.path();
    ASSERT_EQ(design_asd::WriteK1Kyo(), 0);
    testsupport::ExpectGoldenBytes(dir_, "K1.pdt", "design_asd", "k1_breakwater_head.pdt");
}

TEST_F(K1KyoTest, NumberTexts) {
    struct Case {
        const char* what;
        void (*set)(core::DesignData&);
        const char* id;
        const char* value;
    } cases[] = {
        {"elevation 0", [](core::DesignData& d) { d.Inp.Level[1] = 0.0; }, "00  ", "±  0.000"},
        {"elevation -12.5", [](core::DesignData& d) { d.Inp.Level[1] = -12.5; }, "00  ", "－ 12.500"},
        {"elevation +3.5", [](core::DesignData& d) { d.Inp.Level[1] = 3.5; }, "00  ", "＋  3.500"},
        {"footing cover 0.1 m",
         [](core::DesignData& d) {
             d.Inp.Footing[0].Kind = 2;
             d.Inp.Footing[0].CoverUp = 0.1;
         },
         "31  ", "  10.0"},
        {"pitch 25", [](core::DesignData& d) { d.Pres.RebarPitch = 25; }, "20  ", "  25.0"},
        {"half pitch 25", [](core::DesignData& d) { d.Pres.RebarPitch = 25; }, "21  ", "  12.5"},
        {"D13", [](core::DesignData& d) { d.Inp.BarSizeMax = 2; }, "18  ", " 13 "},
        {"D41", [](core::DesignData& d) { d.Inp.BarSizeMin = 11; }, "19  ", " 41 "},
        // A damaged project: the limit lies outside the bar list.
        {"upper limit outside the list", [](core::DesignData& d) { d.Inp.BarSizeMax = 12; }, "18  ",
         " ------ "},
        {"lower limit negative", [](core::DesignData& d) { d.Inp.BarSizeMin = -1; }, "19  ", " ------ "},
        {"no tide name", [](core::DesignData& d) { d.Inp.DesignCond.TideName = ""; }, "73  ", "(none)"},
        {"breakwater water level", [](core::DesignData& d) { d.Opt.FacilitySw = 2; }, "72  ", "＋  1.600"},
    };
    // Each case rebuilds the quay wall from the reset state and then applies its one change. An
    // earlier case's change, such as FacilitySw = 2, therefore never reaches the next case. For
    // example, the breakwater case prints Level[12] = 1.6 as "＋  1.600".
    for (const Case& c : cases) {
        SetQuayWall();
        c.set(D());
        EXPECT_EQ(Field(Written(), c.id), c.value) << c.what;
    }
}

TEST_F(K1KyoTest, FolderThatCannotTakeTheSection) {
    SetQuayWall();
    // The subfolder does not exist, so the section cannot be written and WriteK1Kyo answers -1.
    D().Path.WorkDir = dir_.path() / "missing";
    // One OK answer is queued for the single message box that is expected. Its prompt must name
    // the file that could not be written.
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_asd::WriteK1Kyo(), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("K1.pdt"), std::string::npos);
}

}  // namespace
