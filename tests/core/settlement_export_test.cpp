/*
 * Tests of the settlement exchange export. Each test gets a new project named 岸壁A.dov in a
 * temporary folder, fills the design data reached through D(), calls WriteSettlementData and reads
 * the written files back as code page 932 lines. SetProject sets dimensions, options and allowable
 * stresses, then calls SetBars. SetBars fills the standard-direction bar tables by a formula, so a
 * test can compute the main bars it expects, and fills the head-direction slot with values the
 * export must leave out. The results are checked against a golden file, by line position, or by
 * searching for a heading line. The Scripted member answers and records the message boxes the
 * export raises when it fails.
 */
#include "core/settlement_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/project_file_support.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

using core::D;
using testsupport::ReadCp932Lines;
using testsupport::TempDir;

namespace {

// Bar arrangement of the standard direction by a rule the golden file was
// worked out from; the head-direction table holds other values, which the
// export must not use.
void SetBars() {
    core::ResultData& r = D().Res;
    // Covers p 1 to 9, s 1 to 5 and m 0 to 82 of both directions. Slot [0] is the standard
    // direction, which the export reads, and slot [1] is the head direction, which it must not
    // read.
    for (int p = 1; p <= 9; ++p)
        for (int s = 1; s <= 5; ++s)
            for (int m = 0; m <= 82; ++m) {
                // Example: p 1, s 1, m 0 gives 10 + 3 % 22 = 13. Every diameter lies in 10 to 31,
                // so 99 can never come from this formula.
                r.BarDia1[p][s][m][0] = static_cast<std::int16_t>(10 + (p + 2 * s + 3 * m) % 22);
                // A second bar of 13 appears only where p + m is a multiple of 3; otherwise the
                // value is 0.
                r.BarDia2[p][s][m][0] = static_cast<std::int16_t>((p + m) % 3 == 0 ? 13 : 0);
                r.BarStateFlg[p][s][m][0] = static_cast<std::int16_t>((p + s + m) % 4);
                // The value 99 matches nothing the formula gives, so if a head-direction value
                // leaked into the file the golden comparison would show it.
                r.BarDia1[p][s][m][1] = 99;
                r.BarStateFlg[p][s][m][1] = 2;
            }
    r.FootShearRebar[1] = {16, 250, 2, 90, 0, 0};
    r.FootShearRebar[2] = {13, 300, 1.5, 45, 0, 0};
}

// A breakwater of three by two rooms with every exported value distinct.
void SetProject() {
    core::InputData& in = D().Inp;
    core::OptionData& o = D().Opt;
    o.FacilitySw = 2;
    // Index 0 is left at 0. The test of slab rooms changes index 2 and expects that many slab
    // rooms in the file.
    in.RoomCnt = {0, 3, 2};
    in.Dims[1] = 4.5;
    in.Dims[2] = 5.0;
    in.Dims[3] = 4.25;
    in.Dims[4] = 4.8;
    in.Level[2] = 3.5;
    in.Level[3] = -14.5;
    in.WallThick = {0.5, 0.45, 0.4};
    in.Dims[12] = 0.3;
    in.Dims[13] = 0.8;
    in.Dims[19] = 0.6;
    in.Dims[5] = 0.35;
    core::FootingRec& f = in.Footing[0];
    f.Kind = 1;
    f.Width[2] = 1.5;
    f.RootHeight[2] = 1.2;
    f.TipHeight[2] = 0.9;
    f.Haunch[2] = 0.25;
    in.Dims[14] = 0.07;
    in.Dims[15] = 0.065;
    in.Dims[16] = 0.1;
    in.Dims[17] = 0.075;
    f.CoverLow = 0.1125;  // rounded to 0.001 by the project rule, halves to even
    f.CoverUp = 0.0675;
    // The rounding tests treat 1 as the only half-to-even rule, so CoverLow, which is 112.5
    // thousandths, is written as 0.112.
    o.RoundingSw = 1;
    o.RebarPitchSw = 2;
    o.MomDivCnt = 6;
    o.SlabBarOrderSw = 0;  // no option on
    in.DesignCond.AllowStress = {0, 180, 9, 0.45};
    SetBars();
}

// SetUp creates 岸壁A.dov in dir_, so the exchange file 岸壁A.FTR and DataPath.Dat are both read back
// from that same folder.
class SettlementExportTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::NewProjectIn(dir_, "岸壁A.dov"); }

    TempDir dir_;
    testsupport::Scripted os_;
};

TEST_F(SettlementExportTest, ExchangeFileOfATwoRoomCaisson) {
    SetProject();
    // Success is 0; the failure test below expects -1.
    ASSERT_EQ(core::WriteSettlementData(), 0);
    const std::vector<std::string> expected = testsupport::GoldenLines("core", "settlement_two_rooms.FTR");
    const std::vector<std::string> written = ReadCp932Lines(dir_, "岸壁A.FTR");
    // The sizes are compared first, so that a missing or extra line stops the test before the
    // indexed loop runs.
    ASSERT_EQ(written.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(written[i], expected[i]) << "line " << i + 1;
}

TEST_F(SettlementExportTest, PointerFileNamesTheExchangeFile) {
    ASSERT_EQ(core::WriteSettlementData(), 0);
    const std::vector<std::string> lines = ReadCp932Lines(dir_, "DataPath.Dat");
    ASSERT_EQ(lines.size(), 1u);
    // The pointer file holds a single line: the full path of the exchange file inside double
    // quotes.
    EXPECT_EQ(lines[0], "\"" + core::PathToUtf8(dir_ / "岸壁A.FTR") + "\"");
}

TEST_F(SettlementExportTest, SlabRoomsFollowThePerpendicularCount) {
    struct Case { int rooms; const char* lastRoom; };
    const Case cases[] = {{1, "A室"}, {3, "C室"}, {8, "H室"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms);
        D().Inp.RoomCnt[2] = static_cast<std::int16_t>(c.rooms);
        // The bars are filled again on each round, so the main bars expected below follow the
        // SetBars formula for the current room count.
        SetBars();
        ASSERT_EQ(core::WriteSettlementData(), 0);
        const std::vector<std::string> lines = ReadCp932Lines(dir_, "岸壁A.FTR");
        std::vector<std::string> rooms;
        for (const std::string& l : lines)
            if (l.size() == 6 && l.find("室\"") != std::string::npos) rooms.push_back(l);
        ASSERT_EQ(rooms.size(), static_cast<size_t>(c.rooms));
        EXPECT_EQ(rooms.back(), std::string("\"") + c.lastRoom + "\"");
        // The last room's last block is location 50 + 4 * rooms: its main
        // bars of section III follow the rule of SetBars.
        const int m = 50 + 4 * c.rooms;
        const auto foot = std::find(lines.begin(), lines.end(), "\"フーチング(なくても常に出力)\"");
        ASSERT_NE(foot, lines.end());
        std::string mainBars = ",\"主筋\"";
        // Section III is s = 3, which makes the term p + 6. Example with one room: m = 54, and p 1
        // gives 10 + (1 + 6 + 162) % 22 = 10 + 15 = 25.
        for (int p = 1; p <= 5; ++p) mainBars += "," + std::to_string(10 + (p + 6 + 3 * m) % 22);
        // The main-bar line of the last block sits two lines above the footing heading.
        EXPECT_EQ(*(foot - 2), mainBars);
    }
}

TEST_F(SettlementExportTest, OptionsWithNoButtonOnGetTheCodeAfterTheLast) {
    D().Opt.RebarPitchSw = 0;
    D().Opt.SlabBarOrderSw = 0;
    D().Opt.RoundingSw = 0;
    D().Opt.MomDivCnt = 8;
    ASSERT_EQ(core::WriteSettlementData(), 0);
    const std::vector<std::string> lines = ReadCp932Lines(dir_, "岸壁A.FTR");
    ASSERT_GE(lines.size(), 29u);
    // The division count is written as set (8). Each option left at 0 is written as the code that
    // follows its last choice, which gives 4, 3 and 3.
    EXPECT_EQ(lines[25].substr(0, 2), "4,");
    EXPECT_EQ(lines[26].substr(0, 2), "8,");
    EXPECT_EQ(lines[27].substr(0, 2), "3,");
    EXPECT_EQ(lines[28].substr(0, 2), "3,");
}

TEST_F(SettlementExportTest, UnwritableFileIsReportedAndNothingIsLeft) {
    // Exchange file in a missing folder; then the program folder missing.
    struct Case { const char* what; bool badBase; const char* named; };
    const Case cases[] = {{"project folder missing", true, "x.FTR"},
                          {"program folder missing", false, "DataPath.Dat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::NewProjectIn(dir_, "岸壁A.dov");
        // In the first case the exchange file cannot be created. In the second case the exchange
        // file can be made, but the pointer file in the missing program folder cannot.
        if (c.badBase) D().Path.DataBase = dir_ / "none" / "x";
        else D().Path.WorkDir = dir_ / "none";
        // One OK answer is queued for the single error box that the export must show.
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(core::WriteSettlementData(), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_NE(os_.msgBoxes[0].prompt.find(c.named), std::string::npos) << os_.msgBoxes[0].prompt;
        os_.msgBoxes.clear();
        // In both cases dir_ ends up with no file in it, so a failed export leaves neither file
        // behind.
        EXPECT_TRUE(dir_.Names().empty());
    }
}

}  // namespace
