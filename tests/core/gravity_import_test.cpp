#include "core/gravity_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/project_file.h"
#include "core/project_file_support.h"
#include "core/gravity_files.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

using core::D;
using testsupport::TempDir;
using testsupport::WriteCp932Lines;

namespace {

using namespace testsupport::gravity;

class GravityImportTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::NewProjectIn(dir_, "p.dov"); }

    int Import(const Lines& ksn, int mode, const Lines* kfu = nullptr) {
        WriteCp932Lines(dir_, "g.ksn", ksn);
        if (kfu) WriteCp932Lines(dir_, "g.kfu", *kfu);
        return core::ImportGravityData(dir_ / "g.ksn", mode);
    }

    TempDir dir_;
    testsupport::Scripted os_;
};

TEST_F(GravityImportTest, QuayWallTakesHeaderFootingReactionsAndCompanionValues) {
    const Lines kfu = {"9,13.0,0.012,24.0"};
    ASSERT_EQ(Import(QuayWall(), 0, &kfu), 0);
    const core::InputData& in = D().Inp;
    EXPECT_EQ(D().Opt.FacilitySw, 1);
    EXPECT_EQ(D().Opt.DesignMethodSw, 1);
    EXPECT_EQ(in.Title, "岸壁テスト");
    EXPECT_DOUBLE_EQ(in.Level[13], -0.1);
    EXPECT_DOUBLE_EQ(in.Level[10], 0.8);
    EXPECT_DOUBLE_EQ(in.Dims[11], 0.5);
    EXPECT_DOUBLE_EQ(in.WallThick.Front, 0.5);
    EXPECT_DOUBLE_EQ(in.WallThick.Rear, 0.5);
    EXPECT_DOUBLE_EQ(in.WallThick.Side, 0.5);
    EXPECT_DOUBLE_EQ(in.Dims[12], 0.3);
    EXPECT_DOUBLE_EQ(in.Level[1], 3.5);
    EXPECT_DOUBLE_EQ(in.Level[2], 3.0);  // height 18 on a bottom at -15
    EXPECT_DOUBLE_EQ(in.Level[3], -15.0);
    EXPECT_DOUBLE_EQ(in.Dims[13], 0.8);
    EXPECT_DOUBLE_EQ(in.Dims[5], 0.4);
    // Footing code 2: both sides, root = tip + third value, no haunch.
    EXPECT_EQ(in.Footing[0].Kind, 1);
    EXPECT_DOUBLE_EQ(in.Footing[0].Width[2], 1.5);
    EXPECT_DOUBLE_EQ(in.Footing[0].TipHeight[2], 1.0);
    EXPECT_DOUBLE_EQ(in.Footing[0].RootHeight[2], 1.6);
    EXPECT_DOUBLE_EQ(in.Footing[0].Haunch[2], 0.0);
    // Rooms: three perpendicular (centre = second span), five parallel
    // (centre = third span).
    EXPECT_EQ(in.RoomCnt[2], 3);
    EXPECT_EQ(in.RoomCnt[1], 5);
    EXPECT_DOUBLE_EQ(in.Dims[2], 4.5);
    EXPECT_DOUBLE_EQ(in.Dims[4], 4.0);
    EXPECT_DOUBLE_EQ(in.Dims[1], 3.9);
    EXPECT_DOUBLE_EQ(in.Dims[3], 3.7);
    // Two fill layers: the upper is the lid, the lower the fill sand.
    EXPECT_DOUBLE_EQ(in.Dims[19], 0.5);
    EXPECT_DOUBLE_EQ(in.DesignCond.UnitWt[2], 23.0);
    EXPECT_DOUBLE_EQ(in.Dims[18], 15.2);
    EXPECT_DOUBLE_EQ(in.DesignCond.UnitWt[3], 18.0);
    EXPECT_DOUBLE_EQ(in.DesignCond.UnitWt[4], 10.0);
    EXPECT_DOUBLE_EQ(in.Level[14], 1.0);  // -15 + 0.8 + 15.2
    EXPECT_DOUBLE_EQ(in.Dims[20], 1.0);
    EXPECT_DOUBLE_EQ(in.DesignCond.UnitWt[6], 22.5);
    // The companion file's draught replaces the one of the ".ksn".
    EXPECT_DOUBLE_EQ(in.Level[15], 13.0);
    EXPECT_DOUBLE_EQ(in.Dims[36], 0.012);
    EXPECT_DOUBLE_EQ(in.DesignCond.UnitWt[8], 24.0);
    // Reactions: larger value first; a code below 3 gives Side 2.
    const core::SlabReactionRec& r1 = in.SlabReaction[1][0];
    EXPECT_DOUBLE_EQ(r1.Value1, 120.5);
    EXPECT_DOUBLE_EQ(r1.Value2, 80.25);
    EXPECT_DOUBLE_EQ(r1.Width, 6.0);
    EXPECT_EQ(r1.Side, 2);
    const core::SlabReactionRec& r2 = in.SlabReaction[2][0];
    EXPECT_DOUBLE_EQ(r2.Value1, 95.0);
    EXPECT_DOUBLE_EQ(r2.Value2, 70.0);
    EXPECT_EQ(r2.Side, 1);
    // A quay wall has no wave records: the wave heights become 0.
    EXPECT_DOUBLE_EQ(in.WaveHeight[0][1], 0.0);
    EXPECT_DOUBLE_EQ(in.WaveHeight[1][1], 0.0);
}

TEST_F(GravityImportTest, QuayWallLeavesTheBreakwaterLoadsAlone) {
    core::InputData& in = D().Inp;
    in.SlabReaction[3][0].Value1 = 77;
    in.Uplift[1][0] = 66;
    in.WaveP[1][0].Value[1] = 55;
    in.FatInput[0].HD[1] = 4.4;
    ASSERT_EQ(Import(QuayWall(), 0), 0);
    EXPECT_DOUBLE_EQ(in.SlabReaction[3][0].Value1, 77);
    EXPECT_DOUBLE_EQ(in.Uplift[1][0], 66);
    EXPECT_DOUBLE_EQ(in.WaveP[1][0].Value[1], 55);
    EXPECT_DOUBLE_EQ(in.FatInput[0].HD[1], 4.4);
}

TEST_F(GravityImportTest, BreakwaterTakesLoadsFatigueAndCalmState) {
    core::InputData& in = D().Inp;
    in.WaveP[1][0].Pos[3] = 7.7;  // a point beyond the profile's count stays
    in.Footing[0].Kind = 1;
    D().Opt.WaveHeightSw = 0;  // wave heights f of the last records
    ASSERT_EQ(Import(Breakwater(), 0), 0);
    EXPECT_EQ(D().Opt.FacilitySw, 2);
    EXPECT_EQ(D().Opt.DesignMethodSw, 1);
    EXPECT_EQ(in.Title, "防波堤テスト");
    EXPECT_DOUBLE_EQ(in.Level[10], 0.0);  // a breakwater has no R.W.L
    EXPECT_DOUBLE_EQ(in.Level[12], 1.5);
    EXPECT_DOUBLE_EQ(in.Level[13], 0.2);
    EXPECT_DOUBLE_EQ(in.Level[11], 0.9);
    EXPECT_DOUBLE_EQ(in.Level[2], 4.0);
    // Footing code 5: no footing.
    EXPECT_EQ(in.Footing[0].Kind, 0);
    EXPECT_DOUBLE_EQ(in.Footing[0].Width[2], 0.0);
    EXPECT_DOUBLE_EQ(in.Footing[0].TipHeight[2], 0.0);
    // Two perpendicular rooms: no centre span.
    EXPECT_EQ(in.RoomCnt[2], 2);
    EXPECT_DOUBLE_EQ(in.Dims[4], 0.0);
    EXPECT_EQ(in.RoomCnt[1], 4);
    EXPECT_DOUBLE_EQ(in.Dims[3], 4.2);
    // One fill layer: no lid.
    EXPECT_DOUBLE_EQ(in.Dims[19], 0.0);
    EXPECT_DOUBLE_EQ(in.DesignCond.UnitWt[2], 0.0);
    EXPECT_DOUBLE_EQ(in.Level[14], 1.0);  // -16 + 1 + 16
    // Wave heights: the last ultimate and serviceability records.
    EXPECT_DOUBLE_EQ(in.WaveHeight[0][1], 5.5);
    EXPECT_DOUBLE_EQ(in.WaveHeight[1][1], 4.0);

    // Reactions: a code below 3 gives Side 1 in a breakwater file.
    struct Row { int row; double v1, v2, width; int side; };
    const Row rows[] = {{1, 300, 150, 10, 1}, {6, 250, 200, 9, 2}, {11, 180, 120, 8, 1},
                        {17, 160, 160, 7, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        const core::SlabReactionRec& rec = in.SlabReaction[r.row][0];
        EXPECT_DOUBLE_EQ(rec.Value1, r.v1);
        EXPECT_DOUBLE_EQ(rec.Value2, r.v2);
        EXPECT_DOUBLE_EQ(rec.Width, r.width);
        EXPECT_EQ(rec.Side, r.side);
    }
    EXPECT_DOUBLE_EQ(in.Uplift[1][0], 40);
    EXPECT_DOUBLE_EQ(in.Uplift[6][0], 20);
    EXPECT_DOUBLE_EQ(in.Uplift[11][0], 25);
    // Profiles: crest records into their wave case, the trough into case 0.
    EXPECT_DOUBLE_EQ(in.WaveP[1][0].Pos[1], 1.5);
    EXPECT_DOUBLE_EQ(in.WaveP[1][0].Value[1], 50);
    EXPECT_DOUBLE_EQ(in.WaveP[1][0].Pos[2], -16);
    EXPECT_DOUBLE_EQ(in.WaveP[1][0].Value[2], 30);
    EXPECT_DOUBLE_EQ(in.WaveP[1][0].Pos[3], 7.7);
    EXPECT_DOUBLE_EQ(in.WaveP[7][0].Value[1], 35);
    EXPECT_DOUBLE_EQ(in.WaveP[0][0].Value[1], 10);

    const core::FatInputRec& f = in.FatInput[0];
    EXPECT_DOUBLE_EQ(f.HD[1], 3.2);
    EXPECT_DOUBLE_EQ(f.CrestWidth[1], 9.5);
    EXPECT_EQ(f.CrestSide[1], 1);
    EXPECT_DOUBLE_EQ(f.CrestReact1[1], 210);
    EXPECT_DOUBLE_EQ(f.CrestReact2[1], 190);
    EXPECT_DOUBLE_EQ(f.WavePos[1][1], 1.0);
    EXPECT_DOUBLE_EQ(f.WaveForce[1][1], 22);
    EXPECT_DOUBLE_EQ(f.CrestUplift[1], 12);
    EXPECT_DOUBLE_EQ(f.TroughWidth[1], 8.5);
    EXPECT_EQ(f.TroughSide[1], 2);
    EXPECT_DOUBLE_EQ(f.TroughReact1[1], 200);
    EXPECT_DOUBLE_EQ(f.TroughReact2[1], 170);
    EXPECT_DOUBLE_EQ(f.TroughUplift[1], -5);
    EXPECT_DOUBLE_EQ(f.HD[2], 2.5);
    EXPECT_DOUBLE_EQ(f.TideLevel, 0.75);
    EXPECT_DOUBLE_EQ(f.ReactWidth, 9.8);
    EXPECT_EQ(f.ReactSide, 1);
    EXPECT_DOUBLE_EQ(f.React1, 170);
    EXPECT_DOUBLE_EQ(f.React2, 150);
}

TEST_F(GravityImportTest, HeadDirectionTakesOnlyTheExternalForces) {
    core::InputData& in = D().Inp;
    in.Title = "元の業務";
    in.RoomCnt = {0, 3, 3};
    in.Level[13] = -0.5;
    in.Footing[0].Kind = 1;
    in.Footing[0].Width[2] = 1.2;
    in.WaveHeight[0][1] = 6.6;
    in.Dims[36] = 0.3;
    in.SlabReaction[1][0].Value1 = 11;
    in.FatInput[0].HD[1] = 2.2;
    D().Opt.FacilitySw = 1;
    D().Opt.WaveHeightSw = 0;
    const Lines kfu = {"9,13.0,0.012,24.0"};
    ASSERT_EQ(Import(Breakwater(), 1, &kfu), 0);
    // The header stays, but for H.W.L, arbitrary tide and the fill sand
    // under water; the companion file is not read.
    EXPECT_EQ(in.Title, "元の業務");
    EXPECT_EQ(in.RoomCnt[2], 3);
    EXPECT_EQ(D().Opt.FacilitySw, 1);
    EXPECT_DOUBLE_EQ(in.Level[13], -0.5);
    EXPECT_DOUBLE_EQ(in.Level[12], 1.5);
    EXPECT_DOUBLE_EQ(in.Level[11], 0.9);
    EXPECT_DOUBLE_EQ(in.DesignCond.UnitWt[4], 10.5);
    EXPECT_DOUBLE_EQ(in.Dims[36], 0.3);
    EXPECT_EQ(in.Footing[0].Kind, 1);
    EXPECT_DOUBLE_EQ(in.Footing[0].Width[2], 1.2);
    EXPECT_DOUBLE_EQ(in.WaveHeight[0][1], 6.6);
    EXPECT_DOUBLE_EQ(in.WaveHeight[0][0], 5.5);
    EXPECT_DOUBLE_EQ(in.WaveHeight[1][0], 4.0);
    // The loads go to the head-direction slots.
    EXPECT_DOUBLE_EQ(in.SlabReaction[1][1].Value1, 300);
    EXPECT_DOUBLE_EQ(in.SlabReaction[1][0].Value1, 11);
    EXPECT_DOUBLE_EQ(in.Uplift[1][1], 40);
    EXPECT_DOUBLE_EQ(in.WaveP[1][1].Value[1], 50);
    EXPECT_DOUBLE_EQ(in.FatInput[1].HD[1], 3.2);
    EXPECT_DOUBLE_EQ(in.FatInput[1].TideLevel, 0.75);
    EXPECT_DOUBLE_EQ(in.FatInput[0].HD[1], 2.2);
}

TEST_F(GravityImportTest, FatigueRecordCountGivesThePairs) {
    // F gives (F - 1) / 2 pairs, halves to the even count.
    struct Case { int f, pairs; };
    const Case cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {6, 2}, {8, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        testsupport::NewProjectIn(dir_, "p.dov");
        D().Inp.FatInput[0].HD.fill(8.8);
        Lines ksn = Breakwater("4," + std::to_string(c.f), 0);
        // Replace the fatigue part with the expected number of plain pairs.
        Lines fixed(ksn.begin(), ksn.begin() + 17);
        Add(fixed, BreakwaterLoads());
        for (int k = 1; k <= c.pairs; ++k) {
            Add(fixed, Opening("Fc", "9,0,0,1.0,9,9," + std::to_string(k) + ".25"));
            Add(fixed, Opening("Ft", "9,0,1,1.0,9,9,0"));
        }
        Add(fixed, Calm());
        ASSERT_EQ(Import(fixed, 0), 0);
        const core::FatInputRec& f = D().Inp.FatInput[0];
        EXPECT_DOUBLE_EQ(f.HD[1], c.pairs == 0 ? -1.0 : 1.25);
        for (int k = 2; k <= 15; ++k)
            EXPECT_DOUBLE_EQ(f.HD[k], k <= c.pairs ? k + 0.25 : 8.8) << "rank " << k;
        EXPECT_DOUBLE_EQ(f.TideLevel, 0.75);  // the calm record follows the pairs
    }
}

TEST_F(GravityImportTest, CentreSpanFollowsTheRoomCount) {
    struct Case { int rooms; double centre; };
    const Case cases[] = {{1, 0}, {2, 0}, {3, 2.2}, {4, 2.2}, {5, 3.3}, {8, 3.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms);
        Lines ksn = QuayWall();
        std::string list = std::to_string(c.rooms);
        for (int i = 1; i <= c.rooms; ++i) list += "," + std::to_string(i) + "." + std::to_string(i);
        ksn[9] = list;
        ASSERT_EQ(Import(ksn, 0), 0);
        EXPECT_EQ(D().Inp.RoomCnt[2], c.rooms);
        EXPECT_DOUBLE_EQ(D().Inp.Dims[2], 1.1);
        EXPECT_DOUBLE_EQ(D().Inp.Dims[4], c.centre);
    }
}

TEST_F(GravityImportTest, FillLayersGiveLidAndFillSand) {
    // No layer: lid, fill sand and the internal water level are 0.
    core::InputData& in = D().Inp;
    Lines none = QuayWall();
    none.erase(none.begin() + 12, none.begin() + 16);
    none[11] = "0";
    in.Dims[19] = in.Dims[18] = in.Level[14] = 9.9;
    ASSERT_EQ(Import(none, 0), 0);
    EXPECT_DOUBLE_EQ(in.Dims[19], 0.0);
    EXPECT_DOUBLE_EQ(in.Dims[18], 0.0);
    EXPECT_DOUBLE_EQ(in.Level[14], 0.0);
    EXPECT_TRUE(os_.msgBoxes.empty());

    // Three layers: a warning, and only the two lowest are used.
    Lines three = QuayWall();
    three[11] = "3";
    three.insert(three.begin() + 12, {"\"上層\"", "\"upper layer values\""});
    os_.QueueMsgBox(plat::ID_OK,
                    "中詰層が３層以上あります。正しく読み込みが行われていない可能性があります。\r"
                    "「寸法(1)－厚さ」及び、「設計条件(2)－単位体積重量」をご確認ください。");
    ASSERT_EQ(Import(three, 0), 0);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONINFORMATION);
    EXPECT_EQ(os_.msgBoxes[0].title, "重力式からデータをインポート");
    EXPECT_DOUBLE_EQ(in.Dims[19], 0.5);
    EXPECT_DOUBLE_EQ(in.Dims[18], 15.2);
}

TEST_F(GravityImportTest, OlderLayoutsReadTheirElevations) {
    // "#0": no crown elevation; no marker: the caisson height comes from
    // the seventh record and there is no elevation record.
    Lines hash0 = QuayWall();
    hash0[0] = "#0,0";
    hash0[7] = "18.0,-15.0,0.8,0.4";
    D().Inp.Level[1] = 9.9;
    ASSERT_EQ(Import(hash0, 0), 0);
    EXPECT_DOUBLE_EQ(D().Inp.Level[1], 0.0);
    EXPECT_DOUBLE_EQ(D().Inp.Level[2], 3.0);
    EXPECT_DOUBLE_EQ(D().Inp.Dims[13], 0.8);

    Lines old = QuayWall();
    old[0] = "0";
    old[6] = "17.5,9,9";
    old.erase(old.begin() + 7);
    ASSERT_EQ(Import(old, 0), 0);
    EXPECT_EQ(D().Opt.FacilitySw, 1);
    EXPECT_DOUBLE_EQ(D().Inp.Level[2], 17.5);
    EXPECT_DOUBLE_EQ(D().Inp.Level[3], 0.0);
    EXPECT_DOUBLE_EQ(D().Inp.Dims[13], 0.0);
    EXPECT_DOUBLE_EQ(D().Inp.Level[14], 15.2);  // 0 + 0 + fill sand
}

TEST_F(GravityImportTest, WaveHeightsFollowTheOption) {
    // With the H19 edition and WaveHeightSw = 1 only rows 2 and 10 count,
    // with the maximum wave height g.
    Lines ksn = Breakwater();
    Lines loads;
    Add(loads, Opening("row2", "0,1,0,0.2,9,6.0,9.5"));
    Add(loads, {"1,1,1,1", "0", "0,9,9"});
    Add(loads, Opening("row10", "1,1,0,0.2,9,4.0,7.5"));
    Add(loads, {"1,1,1,1", "0", "0,9,9"});
    Add(loads, Opening("row1", "0,0,0,1.5,9,5.0,8.0"));
    Add(loads, {"1,1,1,1", "0", "0,9,9"});
    Lines file(ksn.begin(), ksn.begin() + 16);
    file.push_back("3,1");
    Add(file, loads);
    Add(file, Calm());

    struct Case { int sw, h19; double ult, svc; };
    const Case cases[] = {{0, 1, 5.0, 4.0}, {1, 0, 5.0, 4.0}, {1, 1, 9.5, 7.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sw * 10 + c.h19);
        D().Opt.WaveHeightSw = static_cast<std::int16_t>(c.sw);
        D().Opt.H19Flg = static_cast<std::int16_t>(c.h19);
        ASSERT_EQ(Import(file, 0), 0);
        EXPECT_DOUBLE_EQ(D().Inp.WaveHeight[0][1], c.ult);
        EXPECT_DOUBLE_EQ(D().Inp.WaveHeight[1][1], c.svc);
    }
}

TEST_F(GravityImportTest, UnknownCombinationKeepsThePreviousRow) {
    Lines ksn = Breakwater();
    Lines file(ksn.begin(), ksn.begin() + 16);
    file.push_back("2,1");
    Add(file, Opening("row3", "0,2,0,0.9,9,1,1"));
    Add(file, {"10,5,1,1", "1", "0.9,11", "1,9,9"});
    Add(file, Opening("odd", "0,5,0,0.9,9,1,1"));  // tide code 5: not in the table
    Add(file, {"20,5,2,1", "1", "0.9,22", "2,9,9"});
    Add(file, Calm());
    ASSERT_EQ(Import(file, 0), 0);
    EXPECT_DOUBLE_EQ(D().Inp.SlabReaction[3][0].Value1, 20);
    EXPECT_DOUBLE_EQ(D().Inp.Uplift[3][0], 2);
    EXPECT_DOUBLE_EQ(D().Inp.WaveP[3][0].Value[1], 22);
}

TEST_F(GravityImportTest, AllowableStressFileHasNoCalmRecord) {
    Lines ksn = Breakwater();
    ksn[0] = "#1,1,1";  // design-method code 1: allowable-stress method
    ksn.resize(ksn.size() - Calm().size());
    D().Inp.FatInput[0].TideLevel = 3.3;
    ASSERT_EQ(Import(ksn, 0), 0);
    EXPECT_EQ(D().Opt.DesignMethodSw, 0);
    EXPECT_DOUBLE_EQ(D().Inp.FatInput[0].TideLevel, 3.3);
}

TEST_F(GravityImportTest, ShortOrMissingCompanionFileGivesWhatItHas) {
    const Lines shortKfu = {"9,13.0"};
    D().Inp.Dims[36] = 0.3;
    ASSERT_EQ(Import(QuayWall(), 0, &shortKfu), 0);
    EXPECT_DOUBLE_EQ(D().Inp.Level[15], 13.0);
    EXPECT_DOUBLE_EQ(D().Inp.Dims[36], 0.3);
    EXPECT_TRUE(os_.msgBoxes.empty());

    std::filesystem::remove(dir_ / "g.kfu");
    ASSERT_EQ(Import(QuayWall(), 0), 0);
    EXPECT_DOUBLE_EQ(D().Inp.Level[15], 12.5);
    EXPECT_TRUE(os_.msgBoxes.empty());
}

// Values of the companion file are held to the same bounds: the import ends
// at the first one beyond them, as at its end, keeping what came before.
TEST_F(GravityImportTest, CompanionValueBeyondBoundsEndsItsReading) {
    const Lines kfu = {"9,13.0,1e308,24.0"};
    D().Inp.Dims[36] = 0.3;
    ASSERT_EQ(Import(QuayWall(), 0, &kfu), 0);
    EXPECT_DOUBLE_EQ(D().Inp.Level[15], 13.0);
    EXPECT_DOUBLE_EQ(D().Inp.Dims[36], 0.3);
    EXPECT_EQ(core::WriteDataFile({}), 0);
}

// A title with bytes that code page 932 cannot decode is taken (as "?" on
// the next save), but the engineer is told where, once the import is done.
TEST_F(GravityImportTest, UndecodableTitleIsImportedWithANotice) {
    WriteCp932Lines(dir_, "g.ksn", QuayWall());
    std::string bytes = dir_.Read("g.ksn");
    const std::string title = core::Utf8ToCp932("\"岸壁テスト\"");
    bytes.replace(bytes.find(title), title.size(), "\"\x80" + core::Utf8ToCp932("岸壁") + "\xFF\"");
    dir_.Write("g.ksn", bytes);
    os_.QueueMsgBox(plat::ID_OK);
    ASSERT_EQ(core::ImportGravityData(dir_ / "g.ksn", 0), 0);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].prompt, core::PathToUtf8(dir_ / "g.ksn") +
                                          "\n2行目: タイトルの文字の一部を読めません。保存すると「?」になります。");
    EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONINFORMATION);
    EXPECT_EQ(os_.msgBoxes[0].title, "重力式からデータをインポート");
    EXPECT_EQ(D().Inp.Title, "\xEF\xBF\xBD岸壁\xEF\xBF\xBD");
    EXPECT_DOUBLE_EQ(D().Inp.Level[3], -15.0);  // the rest is imported

    // The head-direction import takes no title and says nothing.
    os_.msgBoxes.clear();
    ASSERT_EQ(core::ImportGravityData(dir_ / "g.ksn", 1), 0);
    EXPECT_TRUE(os_.msgBoxes.empty());
}

TEST_F(GravityImportTest, CompanionFileNameIgnoresCase) {
    WriteCp932Lines(dir_, "g.KFU", {"9,13.5,0.01,20"});
    ASSERT_EQ(Import(QuayWall(), 0), 0);
    EXPECT_DOUBLE_EQ(D().Inp.Level[15], 13.5);
}

// A damaged file is refused with the file and the line, and nothing of it
// is stored.
struct Damage {
    const char* what;
    Lines (*make)();
    int line;
};

const Damage kDamages[] = {
    {"text where a number belongs",
     [] { Lines l = QuayWall(); l[5] = "9,abc,0.3"; return l; }, 6},
    {"file ends inside the room list",
     [] { Lines l = QuayWall(); l.resize(10); l[9] = "3,4.5"; return l; }, 0},
    {"nine rooms", [] { Lines l = QuayWall(); l[9] = "9,1,1,1,1,1,1,1,1,1"; return l; }, 10},
    {"no rooms", [] { Lines l = QuayWall(); l[10] = "0"; return l; }, 11},
    {"eleven profile points",
     [] {
         Lines l = Breakwater();
         l[20] = "11";
         return l;
     },
     21},
    {"sixteen fatigue ranks", [] { Lines l = Breakwater("4,33"); return l; }, 0},
    {"file ends before the reactions", [] { Lines l = QuayWall(); l.resize(18); return l; }, 0},
    {"fill-layer count is no number",
     [] { Lines l = QuayWall(); l[11] = "\"two\""; return l; }, 12},
    // Numbers a double holds, but whose sums (the caisson top, the internal
    // water level, the footing's root height) would overflow: a project
    // holding them could no longer be saved.
    {"height and bottom 1e308",
     [] { Lines l = QuayWall(); l[7] = "3.5,1e308,1e308,0.8,0.4"; return l; }, 8},
    {"footing tip and third value 1e308",
     [] { Lines l = QuayWall(); l[8] = "1.5,1e308,1e308"; return l; }, 9},
    {"fill sand thickness -1e308",
     [] { Lines l = QuayWall(); l[15] = "-1e308,18.0,9,10.0"; return l; }, 16},
    {"a wave force beyond a million",
     [] { Lines l = Breakwater(); l[21] = "1.5,1000001"; return l; }, 22},
    {"a number too large for a double", [] { Lines l = QuayWall(); l[16] = "1e999"; return l; }, 17},
};

TEST_F(GravityImportTest, DamagedFileIsRefusedAndChangesNothing) {
    for (const Damage& dmg : kDamages) {
        SCOPED_TRACE(dmg.what);
        testsupport::NewProjectIn(dir_, "p.dov");
        D().Inp.Title = "前の業務";
        D().Inp.SlabReaction[1][0].Value1 = 42;
        ASSERT_EQ(core::WriteDataFile({}), 0);
        const std::string before = dir_.Read("p.dov");

        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(Import(dmg.make(), 0), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        const std::string& prompt = os_.msgBoxes[0].prompt;
        EXPECT_NE(prompt.find(core::PathToUtf8(dir_ / "g.ksn")), std::string::npos) << prompt;
        if (dmg.line > 0) {
            EXPECT_NE(prompt.find(std::to_string(dmg.line) + "行目"), std::string::npos) << prompt;
        }
        EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
        EXPECT_EQ(os_.msgBoxes[0].title, "重力式からデータをインポート");
        os_.msgBoxes.clear();

        ASSERT_EQ(core::WriteDataFile({}), 0);
        EXPECT_TRUE(dir_.Read("p.dov") == before);
    }
}

TEST_F(GravityImportTest, MissingFileIsRefused) {
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(core::ImportGravityData(dir_ / "none.ksn", 0), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("none.ksn"), std::string::npos);
}

}  // namespace
