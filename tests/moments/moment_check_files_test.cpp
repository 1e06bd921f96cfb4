/*
 * Checks the CSV check files that the moment writers append to: WriteMomentGridCsv writes one
 * titled block of one or two grids, WriteCornerMomentCsv writes a block of two corner rows,
 * WriteMomentSumCsv writes one summary location, and WriteMomentCsvAll writes every summary of the
 * current calculation. Each test sets design data through core::D(), calls a writer, reads the
 * file back from the fixture folder as CP932 lines, and compares line counts and exact text. Which
 * of Chk_Mo_Te.csv and Chk_Mo_So.csv a call writes depends on its arguments. Refused arguments or
 * an unwritable folder return -1 after a message box, which needs an answer queued on os_ first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/textfile.h"
#include "moments/moment_check_files.h"
#include "moments_fixture.h"
#include "support/cp932_lines.h"

namespace {

using core::MomentGridRec;

// Adds only a reader for files in dir_, decoded from CP932 so that expected strings can be written
// as literal text.
class MomentCheckTest : public testsupport::MomentsTest {
protected:
    std::vector<std::string> FileLines(const std::string& name) const {
        return testsupport::ReadCp932Lines(dir_, name);
    }
};

// rfind with position 0 can only match at the start, so this counts lines beginning with prefix; a
// prefix ending in quote and comma skips grid titles like "許or終-x" and counts only summary
// headings.
int CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(prefix, 0) == 0;
    }));
}

TEST_F(MomentCheckTest, OneGridSlabBlock) {
    MomentGridRec g{};
    g.Cell[5][1].MX = 12.34;
    g.Cell[5][1].MY = -0.5;
    g.Cell[1][3].MX = -7;
    g.Cell[6][1].MX = 99;  // beyond the slab's five points
    // First argument 2 sends the block to Chk_Mo_Te.csv. Rows print 1 to 3 and points count down
    // from 5, so Cell[5][1] is the first data line and Cell[1][3] the last, at index 2 + 14 = 16.
    ASSERT_EQ(moments::WriteMomentGridCsv(2, "    Ａ室-上", g, g, 1, 0), 0);
    const auto lines = FileLines("Chk_Mo_Te.csv");
    ASSERT_EQ(lines.size(), 1u + 1u + 15u);
    // The last two arguments choose the prefix joined to the caption by a dash: (1, 0) gives 許or終,
    // (4, 1) gives 使圧応 and (3, 0) gives 地.
    EXPECT_EQ(lines[0], "\"許or終-    Ａ室-上\"");
    EXPECT_EQ(lines[1], ",\"MX\",\"MY\"");
    EXPECT_EQ(lines[2], "\"Ⅰ-5\",12.34,-0.5");
    EXPECT_EQ(lines[3], "\"Ⅰ-4\",0,0");
    EXPECT_EQ(lines[7], "\"Ⅱ-5\",0,0");
    EXPECT_EQ(lines[16], "\"Ⅲ-1\",-7,0");
    EXPECT_FALSE(dir_.Exists("Chk_Mo_So.csv"));
}

TEST_F(MomentCheckTest, TwoGridWallBlockAppendsAfterTheFirst) {
    // Eight divisions give 9 points per row over 3 rows, so each block is 1 + 1 + 27 lines.
    core::D().Opt.MomDivCnt = 8;
    MomentGridRec g1{}, g2{};
    g1.Cell[9][1].MX = 1.5;
    g1.Cell[9][1].MY = 2.5;
    g2.Cell[9][1].MX = -3.25;
    g2.Cell[9][1].MY = 4;
    ASSERT_EQ(moments::WriteMomentGridCsv(1, "側-浮", g1, g1, 1, 0), 0);
    // First argument -1 also writes the wall file, and this block follows the first instead of
    // replacing it. With both grids printed, each moment lists the second grid before the first.
    ASSERT_EQ(moments::WriteMomentGridCsv(-1, "側堤頭波", g1, g2, 4, 1), 0);
    const auto lines = FileLines("Chk_Mo_So.csv");
    ASSERT_EQ(lines.size(), 2u * (1u + 1u + 27u));
    EXPECT_EQ(lines[0], "\"許or終-側-浮\"");
    EXPECT_EQ(lines[2], "\"Ⅰ-9\",1.5,2.5");
    // Index 10 is the ninth point line of row Ⅰ, since points run 9 down to 1 before row Ⅱ starts.
    EXPECT_EQ(lines[10], "\"Ⅰ-1\",0,0");
    EXPECT_EQ(lines[11], "\"Ⅱ-9\",0,0");
    EXPECT_EQ(lines[29], "\"使圧応-側堤頭波\"");
    EXPECT_EQ(lines[30], ",\"MX2\",\"MX1\",\"MY2\",\"MY1\"");
    EXPECT_EQ(lines[31], "\"Ⅰ-9\",-3.25,1.5,4,2.5");
}

TEST_F(MomentCheckTest, CornerBlock) {
    // Six divisions give 7 points. A corner block prints only grid rows 4 and 5, labelled Ⅰ' and
    // Ⅲ', with MY of the first grid and then the second.
    core::D().Opt.MomDivCnt = 6;
    MomentGridRec g1{}, g2{};
    g1.Cell[7][4].MY = -20.5;
    g2.Cell[7][4].MY = 18;
    g1.Cell[1][5].MY = 3;
    ASSERT_EQ(moments::WriteCornerMomentCsv("側壁堤頭－前壁－浮", g1, g2, 2), 0);
    const auto lines = FileLines("Chk_Mo_So.csv");
    ASSERT_EQ(lines.size(), 2u + 14u);
    EXPECT_EQ(lines[0], "\"不釣合-使-側壁堤頭－前壁－浮\"");
    EXPECT_EQ(lines[1], ",\"MY1\",\"MY2\"");
    EXPECT_EQ(lines[2], "\"Ⅰ'-7\",-20.5,18");
    EXPECT_EQ(lines[9], "\"Ⅲ'-7\",0,0");
    EXPECT_EQ(lines[15], "\"Ⅲ'-1\",3,0");
}

// In both calls the second argument matches the rows written: 5 rows of 7 points give 35 wall
// lines, and 3 rows of 5 give 15 slab lines. Slab location 55 in direction 1 takes its heading
// from RebarLocNameHead.
TEST_F(MomentCheckTest, SummaryBlock) {
    core::D().Opt.MomDivCnt = 6;
    core::D().Tbl.RebarLocName[3] = "側壁(港外側)鉛直内側";
    core::D().Tbl.RebarLocNameHead[55] = "底版１室上側";
    core::D().Work.MomSummary[7][5][3][2][0] = 31.25;
    core::D().Work.MomSummary[5][1][55][1][1] = 8;
    ASSERT_EQ(moments::WriteMomentSumCsv(0, 5, 2, 3, 2, 0), 0);
    ASSERT_EQ(moments::WriteMomentSumCsv(2, 3, 1, 55, 1, 1), 0);
    const auto walls = FileLines("Chk_Mo_So.csv");
    ASSERT_EQ(walls.size(), 2u + 35u);
    EXPECT_EQ(walls[0], "\"使\",\"側壁(港外側)鉛直内側\"");
    EXPECT_EQ(walls[1], ",\"MY\"");
    // 2 + 4 × 7 = 30 is the first point line of row 5.
    EXPECT_EQ(walls[30], "\"Ⅲ'-7\",31.25");
    const auto slab = FileLines("Chk_Mo_Te.csv");
    ASSERT_EQ(slab.size(), 2u + 15u);
    EXPECT_EQ(slab[0], "\"許or終\",\"底版１室上側\"");
    EXPECT_EQ(slab[1], ",\"MX\"");
    EXPECT_EQ(slab[2], "\"Ⅰ-5\",8");
}

// Only 許or終 summaries appear: 8 wall parts × 4 locations give 32 headings, and the 3 rooms of
// RoomCnt[2] × 4 locations give 12 slab headings, with none from RoomCnt[1].
TEST_F(MomentCheckTest, AllSummariesOfAnAllowableStressCalculation) {
    core::D().Opt.DesignMethodSw = 0;
    core::D().Opt.HeadCaissonFlg = 0;
    core::D().Opt.MomDivCnt = 8;
    core::D().Inp.RoomCnt[2] = 3;
    core::D().Inp.RoomCnt[1] = 2;
    ASSERT_EQ(moments::WriteMomentCsvAll(), 0);
    const auto walls = FileLines("Chk_Mo_So.csv");
    const auto slab = FileLines("Chk_Mo_Te.csv");
    EXPECT_EQ(CountPrefix(walls, "\"許or終\","), 32);
    EXPECT_EQ(CountPrefix(slab, "\"許or終\","), 12);
    EXPECT_EQ(CountPrefix(walls, "\"使\","), 0);
    // Each wall location: 2 + 9 x rows (5, 5, 3, 3).
    EXPECT_EQ(walls.size(), 8u * (4u * 2u + 9u * 16u));
    EXPECT_EQ(slab.size(), 12u * (2u + 15u));
    // Nothing stored in this calculation: every value 0.
    EXPECT_EQ(walls[2], "\"Ⅰ-9\",0");
}

// With the limit-state method and a head caisson, the 使 case is written as well, and RoomCnt[1]
// rooms join the slab summaries.
TEST_F(MomentCheckTest, LimitStateHeadCaissonWritesTwoCasesAndBothDirections) {
    core::D().Opt.DesignMethodSw = 1;
    core::D().Opt.HeadCaissonFlg = 1;
    core::D().Inp.RoomCnt[2] = 1;
    core::D().Inp.RoomCnt[1] = 2;
    ASSERT_EQ(moments::WriteMomentCsvAll(), 0);
    const auto walls = FileLines("Chk_Mo_So.csv");
    const auto slab = FileLines("Chk_Mo_Te.csv");
    EXPECT_EQ(CountPrefix(walls, "\"使\","), 32);
    // 1 room of the standard direction and 2 of the head direction, 4 locations each.
    EXPECT_EQ(CountPrefix(slab, "\"許or終\","), 12);
    EXPECT_EQ(CountPrefix(slab, "\"使\","), 12);
}

// Each refused call shows one message box, so an answer is queued before it; none of them creates
// a file.
TEST_F(MomentCheckTest, RefusedArgumentsAndUnwritableFolder) {
    MomentGridRec g{};
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(moments::WriteMomentGridCsv(0, "x", g, g, 5, 0), -1);
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(moments::WriteCornerMomentCsv("x", g, g, 4), -1);
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(moments::WriteMomentSumCsv(0, 6, 1, 3, 1, 0), -1);
    EXPECT_FALSE(dir_.Exists("Chk_Mo_So.csv"));
    // A working folder that does not exist makes the open fail, and the message names the file.
    core::D().Path.WorkDir = dir_.path() / "missing";
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(moments::WriteMomentGridCsv(2, "x", g, g, 1, 0), -1);
    EXPECT_NE(os_.msgBoxes.back().prompt.find("Chk_Mo_Te.csv"), std::string::npos);
}

// The program looks for its own file whatever the case of its name.
TEST_F(MomentCheckTest, AppendsToTheFileWhateverTheCaseOfItsName) {
    // Arguments (3, 0) give the 地 prefix: 1 earlier line plus a block of 1 + 1 + 15 lines makes
    // 18.
    dir_.Write("CHK_MO_TE.CSV", "\"earlier\"\r\n");
    MomentGridRec g{};
    ASSERT_EQ(moments::WriteMomentGridCsv(2, "x", g, g, 3, 0), 0);
    EXPECT_FALSE(dir_.Exists("Chk_Mo_Te.csv"));
    const auto lines = FileLines("CHK_MO_TE.CSV");
    ASSERT_EQ(lines.size(), 1u + 17u);
    EXPECT_EQ(lines[0], "\"earlier\"");
    EXPECT_EQ(lines[1], "\"地-x\"");
}

}  // namespace
