// Project files of the older format versions: every version opens, what each
// version lacks takes its default or its derived value, and the converted
// values are those the format's history documents.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/factors.h"
#include "core/project_file.h"
#include "core/textfile.h"
#include "project_file_old.h"
#include "project_file_support.h"
#include "support/scripted.h"
#include "support/tempdir.h"

using namespace core;
using testsupport::ReadCp932Lines;
using testsupport::OldCompanion;
using testsupport::OldProject;

namespace {

// Looks up the factor entry for the name and reads its double through the entry's member pointer
// applied to D().Fac, so a check can name any factor as a string instead of a field.
double Factor(const char* name) { return D().Fac.*(FindFactor(name)->Member); }

class OldVersionTest : public testing::Test {
protected:
    // Calls ResetState and then InitData after each test; the comma operator runs them left to
    // right. D() hands out the same data on every call, so values a test opened or planted would
    // otherwise still be there in the next test.
    void TearDown() override { ResetState(), InitData(); }

    // Writes the synthetic files of `p` and opens them; true when they
    // opened without a message.
    bool Open(const OldProject& p, const std::string& name = "old") {
        // The .dov file is written under the given name in the temporary directory, so repeated
        // calls with the same name overwrite the previous case's file.
        testsupport::WriteCp932Lines(dir_, name + ".dov", p.Lines());
        // The companion files are the same for every file of a version.
        static std::map<int, std::vector<std::string>> companions;
        // OldCompanion runs once per version; later calls with the same version reuse the stored
        // lines.
        if (!companions.count(p.v)) companions[p.v] = OldCompanion(p.v);
        // The companion .dor is written next to the .dov with the same base name before the open,
        // since both files of a project are expected side by side.
        testsupport::WriteCp932Lines(dir_, name + ".dor", companions[p.v]);
        // WorkDir points at the temporary directory before OpenDataFile runs, so the open works
        // inside it.
        D().Path.WorkDir = dir_.path();
        // OpenDataFile returns 0 on success; any other value makes Open return false.
        const int result = OpenDataFile(dir_ / (name + ".dov"));
        // Any recorded message box fails the check, and the prompt of the first one is printed.
        // The ternary keeps the vector from being indexed when it is empty.
        EXPECT_TRUE(os_.msgBoxes.empty()) << (os_.msgBoxes.empty() ? "" : os_.msgBoxes[0].prompt);
        return result == 0;
    }

    // Its msgBoxes list, with a prompt per entry, is what Open checks after each open.
    testsupport::Scripted os_;
    // Paths inside it are built with operator/ and file contents are read back with Read.
    testsupport::TempDir dir_;
};

// Runs versions 1 through 40 in order, checks values that every version carries, and runs a save
// round trip on some of them.
TEST_F(OldVersionTest, EveryVersionOpensAndSavesAsTheCurrentOne) {
    for (int v = 1; v <= 40; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        // An ASSERT ends the whole test at the first version that fails to open, because the
        // checks below would then read data from an earlier version.
        ASSERT_TRUE(Open(OldProject{.v = v}));
        const InputData& in = D().Inp;
        // The synthetic file gives these items the same values in every version, so each version
        // must place them in the same fields whatever its layout.
        EXPECT_EQ(in.Level[1], 21);
        EXPECT_EQ(in.Level[3], 23);
        EXPECT_EQ(in.Dims[4], 0.04);
        EXPECT_EQ(in.Dims[5], 0.05);
        EXPECT_EQ(in.Dims[12], 0.12);
        EXPECT_EQ(in.Dims[20], 0.20);
        EXPECT_EQ(in.RoomCnt[1], 3);
        EXPECT_EQ(in.RoomCnt[2], 2);
        EXPECT_EQ(in.Level[10], 10.5);
        EXPECT_EQ(in.Level[15], 15.5);
        EXPECT_EQ(in.FillK0, 0.45);
        EXPECT_EQ(D().Opt.MomDivCnt, 8);
        EXPECT_EQ(in.DesignCond.AllowStress[3], 0.8);
        EXPECT_EQ(in.Fyk, 390);
        EXPECT_EQ(in.Fck, 24);
        EXPECT_EQ(in.Ec, 25);
        EXPECT_EQ(in.WaveP[1][0].Value[1], 101);
        EXPECT_EQ(in.WaveP[2][0].Pos[10], -210);
        EXPECT_EQ(in.SlabReaction[1][0].Width, 1.5);
        EXPECT_EQ(in.SlabReaction[2][0].Value1, 20);
        EXPECT_EQ(in.SlabReaction[2][0].Side, 1);
        EXPECT_EQ(in.Uplift[2][0], 6);
        EXPECT_EQ(in.FatInput[0].TideLevel, 1.25);
        EXPECT_EQ(in.FatInput[0].ReactSide, 2);
        EXPECT_EQ(in.FatInput[0].WavePos[15][10], 17.5);
        EXPECT_EQ(in.FatInput[0].HD[15], 2.5);
        EXPECT_EQ(in.FatInput[0].TroughSide[15], 2);
        // The option lines hold codes that every version keeps.
        EXPECT_EQ(D().Opt.WallConvSw, 3);
        EXPECT_EQ(D().Opt.RebarPitchSw, 1);
        EXPECT_EQ(D().Pres.LoadDecCnt, 3);
        EXPECT_EQ(D().Opt.FatPhiSw, 3);
        // First and last factor item of the file.
        const int factorItems = 88 - (v < 27 ? 3 : 0) - (v < 10 ? 2 : 0);
        // GammaFQwNormSlabDeadUlt is item 1 in every version, so it is always 1.001.
        EXPECT_EQ(Factor("GammaFQwNormSlabDeadUlt"), 1.001);
        EXPECT_EQ(Factor("GammaIFat"), 1 + factorItems / 1000.0);

        // The converted project is a current one from now on (every third
        // version, to keep the test quick).
        if (v % 3 != 1) continue;
        // DataPath and DataBase are both set before each write, because the comparison below reads
        // a .dov and a .dor under the same base.
        D().Path.DataPath = dir_ / "a.dov";
        D().Path.DataBase = dir_ / "a";
        ASSERT_EQ(WriteDataFile({}), 0);
        // The file just written in the current layout is reopened and written again under b.
        // Byte-equal pairs show that a converted project reads back to the same data it was
        // written from.
        ASSERT_EQ(OpenDataFile(dir_ / "a.dov"), 0);
        D().Path.DataPath = dir_ / "b.dov";
        D().Path.DataBase = dir_ / "b";
        ASSERT_EQ(WriteDataFile({}), 0);
        EXPECT_TRUE(dir_.Read("a.dov") == dir_.Read("b.dov"));
        EXPECT_TRUE(dir_.Read("a.dor") == dir_.Read("b.dor"));
    }
}

// One table case: a label for the trace, the parameters of the synthetic file, and the checks to
// run right after that file opens.
struct GateCase {
    const char* what;
    OldProject file;
    std::function<void()> check;
};

// Shared by two entries of the breakwater case, WallName[0] and WallName[3].
const std::string kWall0 = "法線直角方向側壁";

// Each case sits on one side of the version at which an item enters or changes in the format, so
// neighbouring cases bracket that version.
const GateCase kGates[] = {
    // Title, names, switch lines
    {"title from 32", {.v = 32}, [] { EXPECT_EQ(D().Inp.Title, "業務"); }},
    {"no title before 32", {.v = 31}, [] { EXPECT_EQ(D().Inp.Title, ""); }},
    {"nine names from 25", {.v = 25},
     [] {
         // From version 25 the names come from the file as written, N1 to N4 and H1.
         EXPECT_EQ(D().Pres.WallName[1], "N1");
         EXPECT_EQ(D().Pres.WallName[4], "N4");
         EXPECT_EQ(D().Pres.HeadTrunkName[1], "H1");
     }},
    {"eight names of 24 give way to the breakwater names", {.v = 24, .facility = 2},
     [] {
         const PresentationData& p = D().Pres;
         // Version 24 with facility 2 holds eight names. They are not kept; the breakwater's fixed
         // names take their place.
         EXPECT_EQ(p.WallName[0], kWall0);
         EXPECT_EQ(p.WallName[1], "法線平行方向側壁港外側");
         EXPECT_EQ(p.WallName[2], "法線平行方向側壁港内側");
         EXPECT_EQ(p.WallName[3], kWall0);
         EXPECT_EQ(p.WallName[4], "法線平行方向側壁");
         EXPECT_EQ(p.SeaLandName[0], "港外側");
         EXPECT_EQ(p.SeaLandName[1], "港内側");
         EXPECT_EQ(p.HeadTrunkName[0], "堤頭側");
         EXPECT_EQ(p.HeadTrunkName[1], "堤幹側");
     }},
    {"quay-wall names before 25", {.v = 20, .facility = 1},
     [] {
         // Facility 1 before 25 gets the quay-wall names, sea and land side, instead of the
         // breakwater's outer and inner side.
         EXPECT_EQ(D().Pres.WallName[1], "法線平行方向側壁海側");
         EXPECT_EQ(D().Pres.WallName[2], "法線平行方向側壁陸側");
         EXPECT_EQ(D().Pres.SeaLandName[0], "海側");
         EXPECT_EQ(D().Pres.SeaLandName[1], "陸側");
     }},
    {"line 8 from 17", {.v = 17, .threshold = 0.25},
     [] {
         EXPECT_EQ(D().Opt.PullPosSw, 1);
         EXPECT_EQ(D().Inp.Threshold, 0.25);
         EXPECT_EQ(D().Opt.HeadCaissonFlg, 1);
     }},
    {"line 8 defaults before 17", {.v = 16},
     [] {
         EXPECT_EQ(D().Opt.PullPosSw, 0);
         EXPECT_EQ(D().Inp.Threshold, 1.0);
         EXPECT_EQ(D().Opt.HeadCaissonFlg, 0);
         EXPECT_EQ(D().Opt.H19Flg, 1);
     }},
    {"threshold below 1 % becomes 100 %", {.v = 40, .threshold = 0.005},
     [] { EXPECT_EQ(D().Inp.Threshold, 1.0); }},
    {"footing shear of an H11 file of 37 cleared", {.v = 37, .h19 = 0, .footShearSw = 2},
     [] { EXPECT_EQ(D().Opt.FootShearSw, 0); }},
    {"footing shear of an H11 file of 38 kept", {.v = 38, .h19 = 0, .footShearSw = 2},
     [] { EXPECT_EQ(D().Opt.FootShearSw, 2); }},
    {"mark switch from 32", {.v = 32, .markSw = 2}, [] { EXPECT_EQ(D().Opt.MarkSw, 2); }},
    {"mark switch 3 not kept", {.v = 40, .markSw = 3}, [] { EXPECT_EQ(D().Opt.MarkSw, 0); }},
    {"fatigue wave height follows the wave height before 32",
     {.v = 31, .waveHeightSw = 1, .waveHeightFatSw = 0},
     [] {
         // Before 32 the file's own WaveHeightFatSw of 0 is not used; it takes WaveHeightSw's
         // value 1. MarkSw stays 0 because the mark switch is only read from 32.
         EXPECT_EQ(D().Opt.WaveHeightFatSw, 1);
         EXPECT_EQ(D().Opt.MarkSw, 0);
     }},
    {"fatigue wave height of its own from 32", {.v = 32, .waveHeightSw = 1, .waveHeightFatSw = 0},
     [] { EXPECT_EQ(D().Opt.WaveHeightFatSw, 0); }},
    {"unbalanced-moment correction 1 up to 29", {.v = 29},
     [] { EXPECT_EQ(D().Opt.UnbalMomCorrSw, 1); }},
    {"unbalanced-moment correction read from 30", {.v = 30},
     [] { EXPECT_EQ(D().Opt.UnbalMomCorrSw, 2); }},
    {"K2 value 0.9 up to 28", {.v = 28},
     [] {
         // Up to version 28 the K2 item is set to input with the value 0.9; from 29 the file's
         // 0.75 is read.
         EXPECT_EQ(D().Opt.K2InputFlg, 1);
         EXPECT_EQ(D().Inp.K2Value, 0.9);
     }},
    {"K2 value read from 29", {.v = 29}, [] { EXPECT_EQ(D().Inp.K2Value, 0.75); }},
    {"line 9 defaults before 28", {.v = 27, .waveHeightSw = 1},
     [] {
         EXPECT_EQ(D().Opt.WaveHeightSw, 0);
         EXPECT_EQ(D().Opt.FootShearSw, 1);
         EXPECT_EQ(D().Opt.RoomCompareSw, 0);
         EXPECT_EQ(D().Opt.OmitHeadSlabFlg, 0);
     }},
    {"edition other than 1 is H11 up to 26", {.v = 26, .h19 = 2},
     [] { EXPECT_EQ(D().Opt.H19Flg, 0); }},

    // Tide levels checked
    {"sixteen tide flags from 21",
     {.v = 21, .tide = {"0", "1", "1", "1", "0", "1", "1", "1", "1", "1", "0", "1", "1", "1", "1", "0"}},
     [] {
         // The sixteen flags fill levels 1 to 8 of direction 0 and then levels 1 to 8 of direction
         // 1. The 11th flag, "0", lands on [3][1] and the 12th, "1", on [4][1].
         EXPECT_EQ(D().Inp.TideChkFlg[1][0], 0);
         EXPECT_EQ(D().Inp.TideChkFlg[5][0], 0);
         EXPECT_EQ(D().Inp.TideChkFlg[3][1], 0);
         EXPECT_EQ(D().Inp.TideChkFlg[8][1], 0);
         EXPECT_EQ(D().Inp.TideChkFlg[4][1], 1);
     }},
    {"eight tide flags of the standard direction in 19",
     {.v = 19, .tide = {"0", "0", "0", "1", "0", "0", "0", "1"}},
     [] {
         // Version 19's eight flags fill direction 0 only; direction 1 keeps the defaults, so
         // [1][1] is 1 and [4][1] is 0.
         EXPECT_EQ(D().Inp.TideChkFlg[1][0], 0);
         EXPECT_EQ(D().Inp.TideChkFlg[4][0], 1);
         EXPECT_EQ(D().Inp.TideChkFlg[1][1], 1);
         EXPECT_EQ(D().Inp.TideChkFlg[4][1], 0);
     }},
    {"default tide flags before 19", {.v = 18},
     [] {
         // Before 19 both directions default to 1 at every level except 4 and 8, which are 0.
         for (int d = 0; d <= 1; ++d) {
             for (int i = 1; i <= 8; ++i) {
                 EXPECT_EQ(D().Inp.TideChkFlg[i][d], (i == 4 || i == 8) ? 0 : 1) << i << "," << d;
             }
         }
     }},

    // Haunch places
    {"haunch 0 of 5 stays 0", {.v = 5, .haunch = 0}, [] { EXPECT_EQ(D().Opt.HaunchBits, 0); }},
    {"haunch 1 of 5 becomes the default", {.v = 5, .haunch = 1},
     [] { EXPECT_EQ(D().Opt.HaunchBits, 995391); }},
    {"haunch 7 of 5", {.v = 5, .haunch = 7},
     [] { EXPECT_EQ(D().Opt.HaunchBits, 0x301F + 0x70000 + 0x80000); }},
    {"haunch 0x1000 of 6", {.v = 6, .haunch = 0x1000},
     [] { EXPECT_EQ(D().Opt.HaunchBits, 995328); }},
    {"footing bending haunch of 30 brings footing shear", {.v = 30, .haunch = 0x4000},
     [] { EXPECT_EQ(D().Opt.HaunchBits, 0xC000); }},
    {"slab haunch of 35 spreads to the new places", {.v = 35, .haunch = 0x3000},
     [] { EXPECT_EQ(D().Opt.HaunchBits, 0xF3000); }},
    {"haunch of 36 as read", {.v = 36, .haunch = 0x3000},
     [] { EXPECT_EQ(D().Opt.HaunchBits, 0x3000); }},

    // Dimensions and wall thickness
    {"wall thicknesses from 34", {.v = 34},
     [] {
         // From 34 the front and side thicknesses are read separately, and the dimension items
         // after them still land at 36 and 38.
         EXPECT_EQ(D().Inp.WallThick.Front, 0.41);
         EXPECT_EQ(D().Inp.WallThick.Side, 0.43);
         EXPECT_EQ(D().Inp.Dims[36], 0.36);
         EXPECT_EQ(D().Inp.Dims[38], 0.38);
     }},
    {"one wall thickness before 34", {.v = 33},
     [] {
         // Before 34 a single value, 0.11, is copied to the front, rear and side walls.
         EXPECT_EQ(D().Inp.WallThick.Front, 0.11);
         EXPECT_EQ(D().Inp.WallThick.Rear, 0.11);
         EXPECT_EQ(D().Inp.WallThick.Side, 0.11);
         EXPECT_EQ(D().Inp.Dims[38], 0.38);
     }},
    {"no ballast 2 before 16", {.v = 15},
     [] {
         // Before 16 the second ballast item, Dims[38], is absent and stays 0, while Dims[36] is
         // still read.
         EXPECT_EQ(D().Inp.Dims[36], 0.36);
         EXPECT_EQ(D().Inp.Dims[38], 0);
     }},
    {"no friction mat before 11", {.v = 10},
     [] {
         // Before 11 the friction-mat item Dims[36] is absent and stays 0, while earlier items
         // such as Dims[20] are still read.
         EXPECT_EQ(D().Inp.Dims[36], 0);
         EXPECT_EQ(D().Inp.Dims[20], 0.20);
     }},

    // Footing
    {"footing kind from 16", {.v = 16},
     [] {
         // From 16 the footing kind and the tide name are read from the file.
         EXPECT_EQ(D().Inp.Footing[0].Kind, 2);
         EXPECT_EQ(D().Inp.Footing[0].Haunch[2], 0.13);
         EXPECT_EQ(D().Inp.DesignCond.TideName, "任意");
     }},
    {"footing kind from the width before 16", {.v = 15},
     [] {
         // Before 16 the kind is derived from the footing width: 1.5 gives kind 1, and the next
         // case shows that 0.001 gives kind 0. The tide name is cleared.
         EXPECT_EQ(D().Inp.Footing[0].Kind, 1);
         EXPECT_EQ(D().Inp.Footing[0].Width[2], 1.5);
         EXPECT_EQ(D().Inp.Footing[0].Haunch[2], 0.13);
         EXPECT_EQ(D().Inp.DesignCond.TideName, "");
     }},
    {"no footing of width 0.001", {.v = 15, .footingWidth = 0.001},
     [] { EXPECT_EQ(D().Inp.Footing[0].Kind, 0); }},
    {"no footing haunch before 12", {.v = 11},
     [] {
         // Before 12 the upper cover is read but the footing haunch is absent and stays 0.
         EXPECT_EQ(D().Inp.Footing[0].CoverUp, 0.12);
         EXPECT_EQ(D().Inp.Footing[0].Haunch[2], 0);
     }},
    {"no upper cover before 5", {.v = 4},
     [] {
         // Before 5 only the lower cover is read; the upper cover takes 0.1.
         EXPECT_EQ(D().Inp.Footing[0].CoverLow, 0.11);
         EXPECT_EQ(D().Inp.Footing[0].CoverUp, 0.1);
     }},

    // Footing surcharges
    {"five surcharge rows from 16", {.v = 16},
     [] {
         // The synthetic file gives each surcharge the value 10 × row + column. Here
         // Surcharge[4][5][0], column 4 of row 5, is 54.
         EXPECT_EQ(D().Inp.Surcharge[1][3][0], 31);
         EXPECT_EQ(D().Inp.Surcharge[4][5][0], 54);
     }},
    {"four surcharge rows in 14", {.v = 14},
     [] {
         // Version 14 has four rows: row 3 is absent and stays 0, and row 4 still reads 43.
         EXPECT_EQ(D().Inp.Surcharge[2][2][0], 22);
         EXPECT_EQ(D().Inp.Surcharge[2][3][0], 0);
         EXPECT_EQ(D().Inp.Surcharge[3][4][0], 43);
     }},
    {"row 2 copies row 1 in 8", {.v = 8},
     [] {
         // In version 8 row 2 is not in the file and copies row 1, so column 4 of row 2 is 14. Row
         // 3 stays 0.
         EXPECT_EQ(D().Inp.Surcharge[1][1][0], 11);
         EXPECT_EQ(D().Inp.Surcharge[4][2][0], 14);
         EXPECT_EQ(D().Inp.Surcharge[1][4][0], 41);
         EXPECT_EQ(D().Inp.Surcharge[1][3][0], 0);
         EXPECT_EQ(D().Inp.Surcharge[4][5][0], 54);
     }},
    {"reversed columns in 7", {.v = 7},
     [] {
         // In version 7 file column c goes to column 5 - c: row 1's 11 lands in column 4 and 14 in
         // column 1. Row 2 still copies row 1.
         EXPECT_EQ(D().Inp.Surcharge[4][1][0], 11);
         EXPECT_EQ(D().Inp.Surcharge[1][1][0], 14);
         EXPECT_EQ(D().Inp.Surcharge[4][2][0], 11);
         EXPECT_EQ(D().Inp.Surcharge[3][4][0], 42);
         EXPECT_EQ(D().Inp.Surcharge[1][5][0], 54);
     }},
    {"one reversed row in 3", {.v = 3},
     [] {
         // Version 3 has a single reversed row that also fills row 2. Row 4 stays 0.
         EXPECT_EQ(D().Inp.Surcharge[4][1][0], 11);
         EXPECT_EQ(D().Inp.Surcharge[2][2][0], 13);
         EXPECT_EQ(D().Inp.Surcharge[1][4][0], 0);
     }},

    // Unit weights and surcharges of the checks
    {"ten unit weights from 16", {.v = 16}, [] { EXPECT_EQ(D().Inp.DesignCond.UnitWt[10], 30); }},
    {"eight unit weights in 11", {.v = 11},
     [] {
         // Version 11 holds eight unit weights; items 9 and 10 stay 0.
         EXPECT_EQ(D().Inp.DesignCond.UnitWt[8], 28);
         EXPECT_EQ(D().Inp.DesignCond.UnitWt[9], 0);
         EXPECT_EQ(D().Inp.DesignCond.UnitWt[10], 0);
     }},
    {"seven unit weights in 6", {.v = 6},
     [] {
         // Version 6 reads seven weights, and item 8 takes 22.6.
         EXPECT_EQ(D().Inp.DesignCond.UnitWt[7], 27);
         EXPECT_EQ(D().Inp.DesignCond.UnitWt[8], 22.6);
     }},
    {"six unit weights in 5", {.v = 5}, [] { EXPECT_EQ(D().Inp.DesignCond.UnitWt[7], 20.0); }},
    {"wall and room surcharges from 33", {.v = 33},
     [] {
         // From 33 each wall and room has its own normal and seismic surcharge.
         EXPECT_EQ(D().Inp.SurchWall[1], 2);
         EXPECT_EQ(D().Inp.SurchWallQuake[0], 3);
         EXPECT_EQ(D().Inp.SurchRoom[7], 17);
         EXPECT_EQ(D().Inp.SurchRoomQuake[7], 27);
     }},
    {"one pair for every wall and room in 32", {.v = 32},
     [] {
         // Version 32's single pair, 7 and 8, is copied to both walls and all eight rooms.
         for (int i = 0; i <= 1; ++i) {
             EXPECT_EQ(D().Inp.SurchWall[i], 7);
             EXPECT_EQ(D().Inp.SurchWallQuake[i], 8);
         }
         for (int i = 0; i <= 7; ++i) {
             EXPECT_EQ(D().Inp.SurchRoom[i], 7);
             EXPECT_EQ(D().Inp.SurchRoomQuake[i], 8);
         }
     }},
    {"three room surcharges from 16", {.v = 16},
     [] { EXPECT_EQ(D().Inp.DesignCond.RoomSurch[3], 33); }},
    {"two room surcharges in 14", {.v = 14},
     [] {
         // Version 14 has two room surcharges; the third stays 0.
         EXPECT_EQ(D().Inp.DesignCond.RoomSurch[2], 32);
         EXPECT_EQ(D().Inp.DesignCond.RoomSurch[3], 0);
     }},
    {"one room surcharge for two in 13", {.v = 13},
     [] { EXPECT_EQ(D().Inp.DesignCond.RoomSurch[2], 31); }},
    {"two additional room loads from 37", {.v = 37},
     [] {
         // From 37 two extra room loads are read; version 35 has only the first, and 34 has none.
         EXPECT_EQ(D().Inp.ExtraRoomNo[1], 5);
         EXPECT_EQ(D().Inp.ExtraLoad[1], 6.5);
     }},
    {"one additional room load in 35", {.v = 35},
     [] {
         EXPECT_EQ(D().Inp.ExtraRoomNo[0], 3);
         EXPECT_EQ(D().Inp.ExtraLoad[0], 4.5);
         EXPECT_EQ(D().Inp.ExtraRoomNo[1], 0);
     }},
    {"no additional room load in 34", {.v = 34},
     [] {
         // Both the room number and the load stay 0 when the file has no extra load.
         EXPECT_EQ(D().Inp.ExtraRoomNo[0], 0);
         EXPECT_EQ(D().Inp.ExtraLoad[0], 0);
     }},

    // Bar-size limits
    {"list positions from 20", {.v = 20, .barMax = 7, .barMin = 3},
     [] {
         // From 20 the limits are stored list positions and are kept as read.
         EXPECT_EQ(D().Inp.BarSizeMax, 7);
         EXPECT_EQ(D().Inp.BarSizeMin, 3);
     }},
    {"JIS diameters of 19", {.v = 19, .barMax = 25, .barMin = 13},
     [] {
         // Version 19 stores diameters, which are mapped to list positions per standard: JIS 25
         // and 13 become 6 and 2.
         EXPECT_EQ(D().Inp.BarSizeMax, 6);
         EXPECT_EQ(D().Inp.BarSizeMin, 2);
     }},
    {"TCVN diameters of 19", {.v = 19, .rebarStd = 1, .barMax = 25, .barMin = 12},
     [] {
         // With rebarStd 1 the same diameter 25 maps to position 7 and 12 to position 1.
         EXPECT_EQ(D().Inp.BarSizeMax, 7);
         EXPECT_EQ(D().Inp.BarSizeMin, 1);
     }},
    {"diameters of 2 with one item more", {.v = 2, .barMax = 29, .barMin = 16},
     [] {
         // Version 2's diameters 29 and 16 map to positions 7 and 3.
         EXPECT_EQ(D().Inp.BarSizeMax, 7);
         EXPECT_EQ(D().Inp.BarSizeMin, 3);
     }},

    // Wave heights
    {"eight wave heights from 21", {.v = 21},
     [] {
         // From 21 eight heights fill both rows of four columns as written.
         EXPECT_EQ(D().Inp.WaveHeight[0][3], 3.5);
         EXPECT_EQ(D().Inp.WaveHeight[1][0], 10.5);
     }},
    {"six wave heights in 18, the fourth wall as the first", {.v = 18},
     [] {
         const auto& wh = D().Inp.WaveHeight;
         // Version 18 holds three heights per row in columns 0 to 2, and column 3 copies column 0.
         EXPECT_EQ(wh[0][0], 1);
         EXPECT_EQ(wh[0][2], 3);
         EXPECT_EQ(wh[0][3], 1);
         EXPECT_EQ(wh[1][0], 4);
         EXPECT_EQ(wh[1][2], 6);
         EXPECT_EQ(wh[1][3], 4);
     }},
    {"one pair in 17, columns 0 and 1", {.v = 17, .oldWaveCol = 2},
     [] {
         const auto& wh = D().Inp.WaveHeight;
         // Version 17 holds one pair, and selector 2 puts it into columns 0 and 1 of both rows;
         // columns 2 and 3 stay 0.
         EXPECT_EQ(wh[0][0], 1.5);
         EXPECT_EQ(wh[0][1], 1.5);
         EXPECT_EQ(wh[1][0], 2.5);
         EXPECT_EQ(wh[1][1], 2.5);
         EXPECT_EQ(wh[0][2], 0);
         EXPECT_EQ(wh[1][3], 0);
     }},
    {"one pair in 17, column 1", {.v = 17, .oldWaveCol = 1},
     [] {
         // Selector 1 fills column 1 only.
         EXPECT_EQ(D().Inp.WaveHeight[0][0], 0);
         EXPECT_EQ(D().Inp.WaveHeight[0][1], 1.5);
         EXPECT_EQ(D().Inp.WaveHeight[1][1], 2.5);
     }},
    {"one pair in 17, no column", {.v = 17, .oldWaveCol = 3},
     [] {
         // Selector 3 fills no column, so all eight heights are 0.
         for (int a = 0; a <= 1; ++a) {
             for (int b = 0; b <= 3; ++b) EXPECT_EQ(D().Inp.WaveHeight[a][b], 0);
         }
     }},
    {"one pair in 17, every column", {.v = 17, .oldWaveCol = 4},
     [] {
         // Selector 4 fills every column.
         EXPECT_EQ(D().Inp.WaveHeight[0][3], 1.5);
         EXPECT_EQ(D().Inp.WaveHeight[1][2], 2.5);
     }},
    {"one pair in 17, selector 0 read as 2", {.v = 17, .oldWaveCol = 0},
     [] {
         // Selector 0 is stored as 2 and then spreads like 2, into columns 0 and 1.
         EXPECT_EQ(D().Opt.OldWaveColSw, 2);
         EXPECT_EQ(D().Inp.WaveHeight[0][0], 1.5);
     }},
    {"wave heights per wall from 28", {.v = 28},
     [] {
         // From 28 a height per wall is read for each of the two rows.
         EXPECT_EQ(D().Inp.WaveHeightWall[0][0][0], 0.1);
         EXPECT_EQ(D().Inp.WaveHeightWall[0][0][2], 0.3);
         EXPECT_EQ(D().Inp.WaveHeightWall[1][3][2], 2.4);
     }},

    // Pressures, reactions, uplift
    {"eight wave cases from 16", {.v = 16},
     [] {
         // From 16 cases 1 to 8 of direction 0 are read, while direction 1 still has the empty
         // position -999 until 21.
         EXPECT_EQ(D().Inp.WaveP[3][0].Value[1], 301);
         EXPECT_EQ(D().Inp.WaveP[8][0].Pos[10], -810);
         EXPECT_EQ(D().Inp.WaveP[1][1].Pos[1], -999);
     }},
    {"four wave cases before 16", {.v = 15},
     [] {
         // Before 16 the four cases fill 1, 2, 5 and 6 (1 and 2 are checked in the first test).
         // Case 3 keeps value 0 and position -999, its reaction has width 0 on side 1, and uplift
         // stops after item 14.
         EXPECT_EQ(D().Inp.WaveP[5][0].Value[1], 501);
         EXPECT_EQ(D().Inp.WaveP[6][0].Pos[10], -610);
         EXPECT_EQ(D().Inp.WaveP[3][0].Value[1], 0);
         EXPECT_EQ(D().Inp.WaveP[3][0].Pos[1], -999);
         EXPECT_EQ(D().Inp.SlabReaction[3][0].Width, 0);
         EXPECT_EQ(D().Inp.SlabReaction[3][0].Side, 1);
         EXPECT_EQ(D().Inp.SlabReaction[18][0].Value1, 180);
         EXPECT_EQ(D().Inp.Uplift[14][0], 42);
         EXPECT_EQ(D().Inp.Uplift[15][0], 0);
     }},
    {"head-direction wave cases from 21", {.v = 21},
     [] {
         // From 21 head-direction wave cases are read, but head-direction reactions stay 0 until
         // 22.
         EXPECT_EQ(D().Inp.WaveP[8][1].Value[10], 1810);
         EXPECT_EQ(D().Inp.SlabReaction[1][1].Width, 0);
     }},
    {"earth pressure from 13", {.v = 13},
     [] {
         // From 13 earth pressure is read.
         EXPECT_EQ(D().Inp.EarthP[4].Value[10], 210);
         EXPECT_EQ(D().Inp.EarthP[4].Pos[10], -210);
     }},
    {"no earth pressure before 13", {.v = 12},
     [] {
         // Before 13 earth pressure has value 0 and position -999.
         EXPECT_EQ(D().Inp.EarthP[1].Value[1], 0);
         EXPECT_EQ(D().Inp.EarthP[1].Pos[1], -999);
     }},
    {"head-direction reactions and uplift from 22", {.v = 22},
     [] {
         // From 22 head-direction reactions and uplift are read; inner-edge uplift stays 0 until
         // 26.
         EXPECT_EQ(D().Inp.SlabReaction[20][1].Width, 21.5);
         EXPECT_EQ(D().Inp.Uplift[16][1], 64);
         EXPECT_EQ(D().Inp.UpliftInner[1][0], 0);
     }},
    {"inner-edge uplift from 26", {.v = 26},
     [] {
         // From 26 the trap flag and the inner-edge uplift of both directions are read.
         EXPECT_EQ(D().Inp.UpliftTrapFlg, 1);
         EXPECT_EQ(D().Inp.UpliftInner[16][0], 80);
         EXPECT_EQ(D().Inp.UpliftInner[16][1], 96);
     }},

    // Dynamic water pressure
    {"dynamic water pressure from 29", {.v = 29},
     [] {
         // From 29 the ground level and the per-wall switches are read.
         EXPECT_EQ(D().Inp.DynGroundLevel, -12.5);
         EXPECT_EQ(D().Inp.DynWallSw[1], 0);
         EXPECT_EQ(D().Inp.DynWallSw[2], 1);
     }},
    {"walls of a quay wall in 28", {.v = 28, .facility = 1},
     [] {
         // Version 28 for a quay wall reads Kh and switches all four walls on.
         EXPECT_EQ(D().Inp.DynKh, 0.15);
         for (int i = 0; i <= 3; ++i) EXPECT_EQ(D().Inp.DynWallSw[i], 1);
     }},
    {"walls of a breakwater in 28", {.v = 28, .facility = 2},
     [] {
         // Version 28 for a breakwater switches all four walls off.
         for (int i = 0; i <= 3; ++i) EXPECT_EQ(D().Inp.DynWallSw[i], 0);
     }},
    {"no dynamic water pressure before 28", {.v = 27},
     [] {
         // Before 28 the level and Kh stay 0 while all four switches are 1.
         EXPECT_EQ(D().Inp.DynGroundLevel, 0);
         EXPECT_EQ(D().Inp.DynKh, 0);
         for (int i = 0; i <= 3; ++i) EXPECT_EQ(D().Inp.DynWallSw[i], 1);
     }},

    // Materials and factors
    {"shrinkage strains from 14", {.v = 14},
     [] {
         // From 14 the shrinkage strains are read, and Es after them lands correctly.
         EXPECT_EQ(D().Inp.ShrinkStrain[3], 0.00025);
         EXPECT_EQ(D().Inp.Es, 200);
     }},
    {"no shrinkage strains before 14", {.v = 13},
     [] {
         // Before 14 the strain is 0, and Fuk and WlimCoefIn take 560 and 0.0045.
         EXPECT_EQ(D().Inp.ShrinkStrain[1], 0);
         EXPECT_EQ(D().Inp.Fuk, 560);
         EXPECT_EQ(D().Inp.WlimCoefIn, 0.0045);
     }},
    {"no tensile strength in 1", {.v = 1},
     [] {
         // Version 1 has no tensile strength, so Fuk takes 490 while Fck is still read.
         EXPECT_EQ(D().Inp.Fuk, 490);
         EXPECT_EQ(D().Inp.Fck, 24);
     }},
    {"seismic wall factors of quay walls from 27", {.v = 27},
     [] {
         // From 27 the quay seismic wall factors are items 17 and 19, and FloatSlabDead moves to
         // item 20.
         EXPECT_EQ(Factor("GammaFQwEqWallWaterUlt"), 1.017);
         EXPECT_EQ(Factor("GammaFQwEqWallDynWaterUlt"), 1.019);
         EXPECT_EQ(Factor("GammaFQwFloatSlabDeadUlt"), 1.020);
     }},
    {"no seismic wall factors before 27", {.v = 26},
     [] {
         // Version 26 lacks the three items: EqWallWater takes 1.0, and the later factors read
         // three items earlier, so FloatSlabDead is item 17 and the breakwater factor is item 37.
         EXPECT_EQ(Factor("GammaFQwEqWallWaterUlt"), 1.0);
         EXPECT_EQ(Factor("GammaFQwFloatSlabDeadUlt"), 1.017);
         EXPECT_EQ(Factor("GammaFBwWaveSlabDeadUltDir"), 1 + 37 / 1000.0);
     }},
    {"shear-bar member factors from 10", {.v = 10},
     [] {
         // From 10 GammaBShearBarUlt is item 78 and GammaBFat item 81.
         EXPECT_EQ(Factor("GammaBShearBarUlt"), 1 + 78 / 1000.0);
         EXPECT_EQ(Factor("GammaBFat"), 1 + 81 / 1000.0);
     }},
    {"no shear-bar member factors before 10", {.v = 9},
     [] {
         // Before 10 both shear-bar factors default to 1.1, and the items after them shift down
         // two, so GammaBSvc reads item 78 and GammaIUltEq item 80.
         EXPECT_EQ(Factor("GammaBShearBarUlt"), 1.1);
         EXPECT_EQ(Factor("GammaBShearBarUltEq"), 1.1);
         EXPECT_EQ(Factor("GammaBSvc"), 1 + 78 / 1000.0);
         EXPECT_EQ(Factor("GammaIUltEq"), 1 + 80 / 1000.0);
     }},

    // Fatigue, check points, chloride settings, effective cover
    {"fatigue surcharges from 14", {.v = 14},
     [] {
         // From 14 the fatigue surcharges are read.
         EXPECT_EQ(D().Inp.FatInput[0].Surch, 7);
         EXPECT_EQ(D().Inp.FatInput[0].FootSurch[4], 4);
     }},
    {"fatigue surcharges from the room and footing surcharges before 14", {.v = 13},
     [] {
         // Before 14 Surch takes the room surcharge 31, and FootSurch takes row 1's footing
         // surcharges, 11 in column 1 and 14 in column 4.
         EXPECT_EQ(D().Inp.FatInput[0].Surch, 31);
         EXPECT_EQ(D().Inp.FatInput[0].FootSurch[1], 11);
         EXPECT_EQ(D().Inp.FatInput[0].FootSurch[4], 14);
     }},
    {"check points from 14", {.v = 14},
     [] {
         // From 14 the check points are read as stored.
         EXPECT_EQ(D().Res.ChkPtSection[1][1][1], 1);
         EXPECT_EQ(D().Res.ChkPtPoint[1][2][1], 2);
         EXPECT_EQ(D().Res.ChkPtSection[2][1][1], 2);
         EXPECT_EQ(D().Res.ChkPtPoint[1][1][2], 5);
         EXPECT_EQ(D().Res.ChkPtSection[2][2][2], 4);
         EXPECT_EQ(D().Res.ChkPtPoint[2][2][2], 8);
     }},
    {"check points of six divisions before 14", {.v = 13, .momDiv = 6},
     [] {
         // Before 14 the check points are derived from the moment division count of 6.
         EXPECT_EQ(D().Res.ChkPtPoint[1][1][1], 7);
         EXPECT_EQ(D().Res.ChkPtSection[2][2][1], 3);
         EXPECT_EQ(D().Res.ChkPtPoint[1][2][2], 5);
     }},
    {"chloride settings from 16, k1 and n always 1", {.v = 16},
     [] {
         // From 16 K1 and LayerCnt are 1 whatever the file holds; the other chloride items are
         // read.
         const ChlorideSetRec& c = D().Inp.ChlorideSet;
         EXPECT_EQ(c.K1, 1.0);
         EXPECT_EQ(c.LayerCnt, 1.0);
         EXPECT_EQ(c.GammaCl, 1.2);
         EXPECT_EQ(c.D0, 150);
         EXPECT_EQ(c.C0[5], 3);
     }},
    {"chloride defaults before 16", {.v = 15},
     [] {
         // Before 16 the chloride items take defaults; C0 takes two values and its third item
         // stays 0.
         const ChlorideSetRec& c = D().Inp.ChlorideSet;
         EXPECT_EQ(c.K1, 1.0);
         EXPECT_EQ(c.GammaCl, 1.3);
         EXPECT_EQ(c.Clim, 1.2);
         EXPECT_EQ(c.DesignLife, 50);
         EXPECT_EQ(c.Dk, 0.1);
         EXPECT_EQ(c.D0, 200);
         EXPECT_EQ(c.C0[2], 13);
         EXPECT_EQ(c.C0[3], 0);
     }},
    {"head-direction fatigue input from 23", {.v = 23},
     [] {
         // From 23 the head direction has its own fatigue block, with Surch 7 and no footing
         // surcharge.
         const FatInputRec& f = D().Inp.FatInput[1];
         EXPECT_EQ(f.TideLevel, 2.25);
         EXPECT_EQ(f.ReactSide, 1);
         EXPECT_EQ(f.WaveForce[1][1], 5);
         EXPECT_EQ(f.CrestWidth[15], 16);
         EXPECT_EQ(f.Surch, 7);
         EXPECT_EQ(f.FootSurch[1], 0);
     }},
    {"no head-direction fatigue input before 23", {.v = 22},
     [] {
         // Before 23 the head direction has tide level 0, wave positions of -999 and cycles of
         // 1.0.
         EXPECT_EQ(D().Inp.FatInput[1].TideLevel, 0);
         EXPECT_EQ(D().Inp.FatInput[1].WavePos[1][1], -999);
         EXPECT_EQ(D().Inp.FatInput[1].Cycles[1], 1.0);
     }},
    {"effective-cover additions from 40", {.v = 40},
     [] {
         // From 40 the flag and the cover additions are read.
         EXPECT_EQ(D().Opt.UseEffCoverFlg, 1);
         EXPECT_EQ(D().Inp.EffCoverSlabUp[1], 3);
     }},
    {"effective-cover defaults before 40", {.v = 39},
     [] {
         // Before 40 the flag is 0 and the additions take defaults, 1.0 on walls and 2.0 on the
         // upper slab.
         EXPECT_EQ(D().Opt.UseEffCoverFlg, 0);
         EXPECT_EQ(D().Inp.EffCoverWallOut[0], 1.0);
         EXPECT_EQ(D().Inp.EffCoverSlabUp[1], 2.0);
     }},
};

// All cases open a file named old in one temporary directory, in table order. TearDown runs only
// once, after the loop, so no reset runs between cases.
TEST_F(OldVersionTest, EachGateGivesTheDocumentedValues) {
    for (const GateCase& g : kGates) {
        SCOPED_TRACE(std::string(g.what) + " (version " + std::to_string(g.file.v) + ")");
        // An ASSERT ends the loop at the first case whose file fails to open or shows a message.
        ASSERT_TRUE(Open(g.file));
        g.check();
    }
}

// A file without the head direction's fatigue block (before version 23)
// gives the head direction the surcharges that the current layout's reader
// derives (the standard direction's room surcharge, no footing surcharge),
// so the fatigue loads of the head direction are the same before and after
// the project is saved in the current layout.
TEST_F(OldVersionTest, HeadFatigueSurchargesReadAlikeBeforeAndAfterASave) {
    struct Row {
        int v;
        double surch;  // the standard direction's, which the head direction takes
    };
    // From version 14 line 231 holds 7; before it, the standard direction
    // takes the room surcharge of line 36.
    for (const Row r : {Row{20, 7}, Row{22, 7}, Row{13, 0}, Row{23, 7}}) {
        SCOPED_TRACE("version " + std::to_string(r.v));
        // A nonzero value left from earlier must not survive the open; the check below expects 0
        // for all four items.
        D().Inp.FatInput[1].FootSurch[2] = 9;  // a previous project's value
        ASSERT_TRUE(Open(OldProject{.v = r.v}));
        // A copy is kept because the save and reopen below overwrite D().
        const FatInputRec opened = D().Inp.FatInput[1];
        EXPECT_EQ(opened.Surch, D().Inp.FatInput[0].Surch);
        if (r.v >= 14) {
            EXPECT_EQ(opened.Surch, r.surch);
        }
        // Every footing surcharge, including item 2 preset to 9, must be 0.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(opened.FootSurch[k], 0);

        // Saving in the current layout and reopening must give the same head-direction surcharges
        // as the old file did.
        D().Path.DataPath = dir_ / "a.dov";
        D().Path.DataBase = dir_ / "a";
        ASSERT_EQ(WriteDataFile({}), 0);
        ASSERT_EQ(OpenDataFile(dir_ / "a.dov"), 0);
        EXPECT_EQ(D().Inp.FatInput[1].Surch, opened.Surch);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(D().Inp.FatInput[1].FootSurch[k], 0);
    }
}

// The items an old file lacks keep what the caller's reset and defaults
// gave, also where the previous project had other values.
TEST_F(OldVersionTest, WhatAnOldFileLacksKeepsItsDefault) {
    // The planted values differ from what an old file gives, so each check shows the open replaced
    // them.
    D().Inp.WaveP[1][1].Pos[1] = 5;     // reset by the defaults
    D().Inp.ShrinkStrain[2] = 0.001;    // not reset, but cleared before its line
    D().Inp.DesignCond.TideName = "X";  // not reset, but cleared by files before 16
    // Version 12 has no head-direction wave cases, no shrinkage strains and no tide name, so all
    // three come from defaults or clearing.
    ASSERT_TRUE(Open(OldProject{.v = 12}));
    EXPECT_EQ(D().Inp.WaveP[1][1].Pos[1], -999);
    EXPECT_EQ(D().Inp.ShrinkStrain[2], 0);
    EXPECT_EQ(D().Inp.DesignCond.TideName, "");
}

}  // namespace
