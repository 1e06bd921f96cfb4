// The stress-calculation blocks of "K4.pdt" and the check file
// "Chk_SyousaKyoN.csv", against blocks worked out by hand from the block
// layouts (tests/design_asd/golden).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asd_fixture.h"
#include "core/design_data.h"
#include "design_asd/asd_check_files.h"
#include "design_asd/asd_report_tables.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"

namespace {

using design_asd::WriteCheckCsvKyo;
using design_asd::WriteRebarTableKyo;

// The cells of the expected blocks: M = 10 l + p + 0.25, d = 30 + l, ReqAs 12.34, D19 at
// 20.0 cm with 14.33 cm2, j 0.87654, σs = 100 + p, σc = 5 + l / 10; cell (7, 2) holds
// D16, D19 at 10.0 cm with 24.26 cm2.
void FillCells(int loc, int t) {
    core::DesignData& d = core::D();
    core::ResultData& r = d.Res;
    for (int p = 1; p <= 9; ++p) {
        for (int l = 1; l <= 5; ++l) {
            d.Work.MomSummary[p][l][loc][1][t] = 10 * l + p + 0.25;
            r.EffDepth[p][l][loc][t] = 30 + l;
            r.ReqAs[p][l][loc][1][t] = 12.34;
            r.BarDia1[p][l][loc][t] = 19;
            r.BarDia2[p][l][loc][t] = 0;
            r.BarPitch[p][l][loc][t] = 20.0;
            r.BarAs[p][l][loc][t] = 14.33;
            r.LeverArmJ[p][l][loc][t] = 0.87654;
            r.AsdChkA[p][l][loc][t] = 100 + p;
            r.AsdChkB[p][l][loc][t] = 5 + l / 10.0;
        }
    }
}

class ReportTablesTest : public testsupport::AsdTest {
protected:
    void SetUp() override {
        AsdTest::SetUp();
        core::DesignData& d = core::D();
        d.Tbl.RebarLocName[1] = "側壁Ａ－水平内側";
        d.Tbl.RebarLocName[44] = "隔壁法直－鉛直";
        d.Tbl.RebarLocName[55] = "底版Ｂ室上側";
        d.Tbl.RebarLocNameHead[55] = "堤頭方向Ｂ室上側";
    }
    // Partition 44: T = 150 kN, every cell D19 at 20.0 cm with 14.33 cm2, except the
    // edited cell (3, 2) with D16 and 9.93 cm2.
    static void FillPartition() {
        core::DesignData& d = core::D();
        FillCells(44, 0);
        d.Res.BarDia1[7][2][44][0] = 19;
        d.Res.BarDia2[7][2][44][0] = 0;
        d.Res.BarPitch[7][2][44][0] = 20.0;
        d.Res.BarAs[7][2][44][0] = 14.33;
        d.Res.BarDia1[3][2][44][0] = 16;
        d.Res.BarAs[3][2][44][0] = 9.93;
        d.Work.MemberForce[2].T = 150;
    }
};

TEST_F(ReportTablesTest, CornerSideWallByRoomsAlongIt) {
    FillCells(1, 0);
    FillCells(1, 1);  // the head-direction table is not read below 51
    core::D().Res.BarDia1[7][2][1][0] = 16;
    core::D().Res.BarDia2[7][2][1][0] = 19;
    core::D().Res.BarPitch[7][2][1][0] = 10.0;
    core::D().Res.BarAs[7][2][1][0] = 24.26;
    const char* goldens[] = {"table_corner_rooms1.txt", "table_corner_rooms2.txt",
                             "table_corner_rooms3.txt"};
    for (int rooms = 1; rooms <= 3; ++rooms) {
        SCOPED_TRACE(rooms);
        core::D().Inp.RoomCnt[2] = static_cast<std::int16_t>(rooms);
        core::D().Inp.RoomCnt[1] = 5;  // not the count along this wall
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K4.pdt", "部材の設計"), 0);
        WriteRebarTableKyo(1, 0);
        EXPECT_EQ(Body(), testsupport::GoldenLines("design_asd", goldens[rooms - 1]));
    }
}

TEST_F(ReportTablesTest, HeadDirectionSlabBlock) {
    FillCells(55, 1);
    WriteRebarTableKyo(55, 1);
    EXPECT_EQ(Body(), testsupport::GoldenLines("design_asd", "table_slab_head.txt"));
}

TEST_F(ReportTablesTest, PartitionBlockPrintsTheWeakestCellsPullOut) {
    FillPartition();
    WriteRebarTableKyo(44, 0);
    EXPECT_EQ(Body(), testsupport::GoldenLines("design_asd", "table_partition_pullout.txt"));
    EXPECT_DOUBLE_EQ(core::D().Res.AsdChkC[2], 151.057);
}

// The weakest cell laid out at double pitch: the block and the check file print the
// pitch stored with that cell (40.0 cm), not the project pitch of its bar sizes.
TEST_F(ReportTablesTest, PullOutPrintsTheStoredPitchOfTheWeakestCell) {
    FillPartition();
    core::D().Res.BarStateFlg[3][2][44][0] = 2;
    core::D().Res.BarPitch[3][2][44][0] = 40.0;
    WriteRebarTableKyo(44, 0);
    ASSERT_EQ(WriteCheckCsvKyo(44, 0), 0);
    const auto body = Body();
    const auto csv = testsupport::ReadCp932Lines(dir_, design_asd::kAsdCheckCsvFile);
    ASSERT_GT(body.size(), 8u);
    ASSERT_GT(csv.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(body.begin() + 5, body.begin() + 9),
              (std::vector<std::string>{"01  D16", "03   40.0", "04     9.930", "05     151.1"}));
    EXPECT_EQ(csv[3], "D16@ 40.0");
}

// With the pull-out on the bonded part only, points 2 and up of the vertical bars do not
// count: the first cell at point 1 governs, 150000 / 1433 = 104.676.
TEST_F(ReportTablesTest, PullOutCellsThatDoNotCountAreSkipped) {
    FillPartition();
    core::D().Opt.PullRangeSw = 1;
    WriteRebarTableKyo(44, 0);
    const auto body = Body();
    ASSERT_GT(body.size(), 9u);
    EXPECT_EQ(body[5], "01  D19");
    EXPECT_EQ(body[7], "04    14.330");
    EXPECT_EQ(body[8], "05     104.7");
    EXPECT_DOUBLE_EQ(core::D().Res.AsdChkC[2], 104.676);
}

// A cell without bars leaves no stress to print: the block says so instead of dividing.
TEST_F(ReportTablesTest, PartitionWithoutBarsPrintsNoStress) {
    FillPartition();
    core::D().Res.BarAs[5][1][44][0] = 0;
    core::D().Res.AsdChkC[2] = 77;
    WriteRebarTableKyo(44, 0);
    const auto body = Body();
    EXPECT_EQ(body[7], "04     0.000");
    EXPECT_EQ(body[8], "05       ---");
    EXPECT_DOUBLE_EQ(core::D().Res.AsdChkC[2], 77.0);
}

TEST_F(ReportTablesTest, MissingPartitionWritesNothing) {
    FillPartition();
    core::D().Inp.RoomCnt[1] = 1;
    WriteRebarTableKyo(44, 0);
    WriteRebarTableKyo(43, 0);
    core::D().Inp.RoomCnt[2] = 1;
    WriteRebarTableKyo(45, 0);
    EXPECT_TRUE(Body().empty());
}

class CheckCsvTest : public ReportTablesTest {
protected:
    std::vector<std::string> FileLines() const {
        return testsupport::ReadCp932Lines(dir_, design_asd::kAsdCheckCsvFile);
    }
};

TEST_F(CheckCsvTest, PartitionBlockAndASecondIdenticalOne) {
    FillPartition();
    ASSERT_EQ(WriteCheckCsvKyo(44, 0), 0);
    const auto expected = testsupport::GoldenLines("design_asd", "check_csv_partition.txt");
    EXPECT_EQ(FileLines(), expected);
    ASSERT_EQ(WriteCheckCsvKyo(44, 0), 0);
    std::vector<std::string> twice = expected;
    twice.insert(twice.end(), expected.begin(), expected.end());
    EXPECT_EQ(FileLines(), twice);
}

// The second item starts at byte 15 of the line: "σs" takes 3 bytes, "M(kN･m)" 7.
TEST_F(CheckCsvTest, WallBlockZones) {
    FillCells(3, 0);
    core::D().Tbl.RebarLocName[3] = "側壁Ａ－鉛直内側";
    ASSERT_EQ(WriteCheckCsvKyo(3, 0), 0);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 1u + 3u * 7u * 4u);
    EXPECT_EQ(lines[0], "側壁Ａ－鉛直内側");
    EXPECT_EQ(lines[1], "Ⅰ 7");
    EXPECT_EQ(lines[2], "M(kN･m)" + std::string(7, ' ') + "   17.25");
    EXPECT_EQ(lines[3], "σs" + std::string(11, ' ') + " 107.0");
    EXPECT_EQ(lines[4], "σc" + std::string(11, ' ') + "  5.10");
    EXPECT_EQ(lines[5], "   6");
    EXPECT_EQ(lines[57], "Ⅲ 7");
}

TEST_F(CheckCsvTest, MissingPartitionAddsNothingButCreatesTheFile) {
    core::D().Inp.RoomCnt[2] = 1;
    ASSERT_EQ(WriteCheckCsvKyo(46, 0), 0);
    EXPECT_TRUE(dir_.Exists(design_asd::kAsdCheckCsvFile));
    EXPECT_EQ(dir_.Read(design_asd::kAsdCheckCsvFile), "");
}

}  // namespace
