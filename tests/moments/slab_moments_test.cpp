/*
 * Exercises the bottom-slab moment driver moments::CalcSlabMoment through the shared drivers
 * fixture. The fixture clears both slab load tables, Put writes a load case into one room, and the
 * driver is then run for a design state. Its output is read back three ways: the report body,
 * split by testsupport::PlatePreambles into the lines before each plate; the grids stored in
 * MomSlab; and the check file Chk_Mo_Te.csv. Expected grids come from rerunning the plate engine
 * on the same span and ordinates, so the tests check the driver's routing, captions and adoption
 * of parts rather than the coefficients.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments/adopted_moments.h"
#include "moments/plate_moment.h"
#include "rebar/layout.h"
#include "moments/slab_moments.h"
#include "drivers_fixture.h"
#include "moments_fixture.h"
#include "support/cp932_lines.h"

namespace {

using core::MomentGridRec;

class SlabMomentsTest : public testsupport::DriversTest {
protected:
    // Runs the base SetUp first so the design data exist, then sets the room counts and loads
    // these tests rely on; the table-driven tests call SetUp again to reset between rows.
    void SetUp() override {
        DriversTest::SetUp();
        auto& d = core::D();
        d.Inp.RoomCnt[1] = 2;
        d.Inp.RoomCnt[2] = 3;
        // Slab floating-state load: RoomBlocksAndGrids expects every room's floating grid to equal
        // a uniform plate of 55.
        d.Work.DesignLoadTbl[3] = 55;
        d.Work.DesignLoadTbl[4] = 50;
        // Every slab load record of both directions is reset, so only the cases a test writes with
        // Put produce upward or downward blocks.
        for (auto& rec : d.Work.SlabLoadPerp) rec = core::SlabLoadRec{};
        for (auto& rec : d.Work.SlabLoadPara) rec = core::SlabLoadRec{};
    }
    // Load case caseNo at room r of the section across the face line.
    static void Put(int caseNo, int room, double atStart, double atEnd, const std::string& label,
                    int dir = 0) {
        // dir 0 writes the records perpendicular to the face line and any other value the parallel
        // ones; Ord[0] holds the ordinate at the room's start and Ord[1] the one at its end.
        auto& recs = dir == 0 ? core::D().Work.SlabLoadPerp : core::D().Work.SlabLoadPara;
        auto& seg = recs[caseNo].Seg[room];
        seg.Ord[0] = atStart;
        seg.Ord[1] = atEnd;
        seg.CaseLabel = label;
    }
    // Expected grid for a slab plate: the span of the room and direction comes from
    // rebar::GetSlabSpan, the engine runs with type -2 and an empty second caption, and the result
    // is copied out of MomWork[0], which each later call overwrites.
    static MomentGridRec Plate(int room, double P1, double P2, const std::string& label, int dir = 0) {
        double LX = 0;
        double LY = 0;
        rebar::GetSlabSpan(LX, LY, room, dir);
        EXPECT_EQ(moments::CalcPlateMoment(-2, LX, LY, P1, P2, label, ""), 0);
        return core::D().Work.MomWork[0];
    }
    static const MomentGridRec& Slice(int room, int n, int state = 1, int dir = 0) {
        // Each room owns four consecutive slots, so room 1 uses 1 to 4 and room 3 with n = 2 reads
        // slot 4·2 + 2 = 10; n is 1 for upward, 2 for downward and 3 for floating, then the grid
        // is picked by design state and direction.
        return core::D().Work.MomSlab[4 * (room - 1) + n][state][dir];
    }
    // The driver's lines before each plate of room `name` (plates of the
    // rooms in order).
    std::vector<std::vector<std::string>> RoomBlocks(const std::string& name) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& seg : testsupport::PlatePreambles(Body())) {
            if (std::find(seg.begin(), seg.end(), "01  " + name) != seg.end()) out.push_back(seg);
        }
        return out;
    }
    bool HasAdoptedHead() const {
        const auto body = Body();
        // The adopted-value head is a one-line template followed by its caption; it appears only
        // when two parts of a load were compared.
        for (std::size_t i = 0; i + 1 < body.size(); ++i) {
            if (body[i] == "$1  1行.pfm" && body[i + 1] == "00  その１とその２を比較した採用値") return true;
        }
        return false;
    }
};

TEST_F(SlabMomentsTest, RoomBlocksAndGrids) {
    Put(21, 1, 80, 60, "反:完成後－反力");   // upward part 1
    Put(23, 1, -40, -40, "自:完成後－自重"); // downward part 1
    Put(24, 1, -70, -20, "載:完成後－上載"); // downward part 2
    // flag enters 0 and is expected to leave as 1 once the call has written its templates.
    int flag = 0;
    ASSERT_EQ(moments::CalcSlabMoment(1, 0, flag), 0);
    EXPECT_EQ(flag, 1);

    using Lines = std::vector<std::string>;
    // Room A's floating block opens the call and so starts "$0"; the upward and the two downward
    // blocks follow with "$1", and part names appear only where a load has more than one part.
    const std::vector<Lines> room1 = {
        {"$0  3行.pfm", "01      Ａ室", "02        浮遊時"},
        {"$1  4行.pfm", "00  ", "01      Ａ室", "02        完成後", "03      　  上向き荷重(完成後－反力)"},
        {"$1  4行.pfm", "00  ", "01      Ａ室", "03      　下向き荷重－その１(完成後－自重)"},
        {"$1  4行.pfm", "01      Ａ室", "03      　  下向き荷重－その２(完成後－上載)"},
    };
    EXPECT_EQ(RoomBlocks("    Ａ室"), room1);
    EXPECT_TRUE(HasAdoptedHead());
    EXPECT_EQ(RoomBlocks("    Ｂ室"), (std::vector<Lines>{{"$1  3行.pfm", "01      Ｂ室", "02        浮遊時"}}));

    // P1 is the ordinate at the room's end, P2 at its start
    EXPECT_TRUE(testsupport::SameMoments(Slice(1, 3), Plate(1, 55, 55, "浮:浮遊時")));
    EXPECT_TRUE(testsupport::SameMoments(Slice(1, 1), Plate(1, 60, 80, "反:完成後－反力")));
    // Plate returns copies, so the two parts can be taken one after the other; SelectAdoptMoment
    // leaves the adopted grid in part2, which the driver's downward slice must equal.
    MomentGridRec part2 = Plate(1, -20, -70, "載:完成後－上載");
    MomentGridRec part1 = Plate(1, -40, -40, "自:完成後－自重");
    moments::SelectAdoptMoment(-2, part2, part1, 1);
    EXPECT_TRUE(testsupport::SameMoments(Slice(1, 2), part2));
    // rooms 2 and 3 carry no completed-state load: empty grids
    EXPECT_TRUE(testsupport::EmptyGrid(Slice(2, 1)));
    EXPECT_TRUE(testsupport::EmptyGrid(Slice(3, 2)));
    // Room 3 has no completed-state load but still gets a floating grid, since the floating load
    // applies to every room.
    EXPECT_FALSE(testsupport::EmptyGrid(Slice(3, 3)));
    EXPECT_TRUE(testsupport::EmptyGrid(Slice(1, 4)));  // the fourth slice of a room is never used

    // the check file has one block per room and grid, zeros included
    std::vector<std::string> titles;
    for (const auto& l : testsupport::ReadCp932Lines(dir_, "Chk_Mo_Te.csv")) {
        // Block titles are the lines beginning with the quoted prefix; nine of them means three
        // rooms times floating, upward and downward, in room order.
        if (l.rfind("\"許or終-", 0) == 0) titles.push_back(l);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "\"許or終-    Ａ室-浮\"", "\"許or終-    Ａ室-上\"", "\"許or終-    Ａ室-下\"",
                          "\"許or終-    Ｂ室-浮\"", "\"許or終-    Ｂ室-上\"", "\"許or終-    Ｂ室-下\"",
                          "\"許or終-    Ｃ室-浮\"", "\"許or終-    Ｃ室-上\"", "\"許or終-    Ｃ室-下\""}));
}

// When a floating block is written and which state carries which records.
TEST_F(SlabMomentsTest, FloatingStateAndRecordsByState) {
    struct Row {
        const char* what;
        int state, method, h19;
        double draught;
        bool floating;
        // The record number is 4·state + 17, giving 21, 25, 29 and 33 for states 1 to 4.
        int upCase;  // upward part-1 record of the state
    };
    // The floating block appears for states 1 and 2 when there is a draught; with the H19 flag on
    // it also needs DesignMethodSw 0.
    const Row rows[] = {
        {"ultimate", 1, 1, 0, 6.0, true, 21},
        {"serviceability", 2, 1, 0, 6.0, true, 25},
        {"seismic", 3, 1, 0, 6.0, false, 29},
        {"compressive stress", 4, 1, 1, 6.0, false, 33},
        {"H19 edition of the limit-state method", 1, 1, 1, 6.0, false, 21},
        {"H19 edition, allowable stress", 1, 0, 1, 6.0, true, 21},
        {"no draught", 1, 0, 0, 0.0, false, 21},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // SetUp resets the data for each row and TearDown at the end closes it, so no row sees
        // another row's loads or report lines.
        SetUp();
        auto& d = core::D();
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(r.method);
        d.Opt.H19Flg = static_cast<std::int16_t>(r.h19);
        d.Inp.Level[15] = r.draught;
        // The load goes to room 2 only, so room 2's upward slice of the state must be filled and
        // room 1's left empty, which also checks that the record number matches the state.
        Put(r.upCase, 2, 30, 30, "反:反力");
        int flag = 0;
        ASSERT_EQ(moments::CalcSlabMoment(r.state, 0, flag), 0);
        const auto body = Body();
        const bool floating = std::find(body.begin(), body.end(), "02        浮遊時") != body.end();
        EXPECT_EQ(floating, r.floating);
        // Room 1's floating grid is filled exactly when the floating block is written.
        EXPECT_EQ(testsupport::EmptyGrid(Slice(1, 3, r.state)), !r.floating);
        EXPECT_FALSE(testsupport::EmptyGrid(Slice(2, 1, r.state)));
        EXPECT_TRUE(testsupport::EmptyGrid(Slice(1, 1, r.state)));
        TearDown();
    }
}

TEST_F(SlabMomentsTest, PartsAndCaptions) {
    using Lines = std::vector<std::string>;
    const Lines floating = {"$0  3行.pfm", "01      Ａ室", "02        浮遊時"};
    const Lines down = {"$1  4行.pfm", "00  ", "01      Ａ室", "03      　下向き荷重(自重)"};
    struct Row {
        const char* what;
        int state;
        double up1, up2;  // uniform ordinates of upward part 1 and 2 at room 1
        std::string label;
        std::vector<Lines> blocks;  // room 1
        bool adopted;
    };
    // An ordinate of 0.0005 counts as no load, so the first row has one upward part without a part
    // name and no comparison; in the second row a lone part 2 is still compared against an empty
    // part 1, which writes the adopted head.
    const Row rows[] = {
        {"part 2 of 0.0005 is not present", 1, 40, 0.0005, "反:反力",
         {floating,
          {"$1  4行.pfm", "00  ", "01      Ａ室", "02        完成後", "03      　  上向き荷重(反力)"},
          down},
         false},
        {"part 2 without part 1", 1, 0, 40, "揚:揚圧力",
         {floating, {"$1  5行.pfm", "01      Ａ室", "03      　  上向き荷重－その２(揚圧力)"}, down},
         true},
        {"seismic state without upward load names the state", 3, 0, 0, "",
         {{"$0  4行.pfm", "00     (ロ)L1地震動", "01      Ａ室", "03      　下向き荷重(自重)"}}, false},
        {"seismic upward block leaves the completed-state line empty", 3, 40, 0, "地震時反力",
         {{"$0  4行.pfm", "00  ", "01      Ａ室", "02  ", "03      　  上向き荷重(地震時反力)"}, down},
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        core::D().Opt.DesignMethodSw = 1;
        const int k = r.state;
        // For state k the records are 4k + 17 (upward part 1), 4k + 18 (upward part 2) and 4k + 19
        // (downward part 1); for k = 1 these are 21, 22 and 23, as in RoomBlocksAndGrids.
        Put(4 * k + 17, 1, r.up1, r.up1, r.label);
        Put(4 * k + 18, 1, r.up2, r.up2, r.label);
        Put(4 * k + 19, 1, -30, -30, "自:自重");
        // Room 2 gets the same downward load so that it has a block whose caption lines can be
        // checked.
        Put(4 * k + 19, 2, -30, -30, "自:自重");
        int flag = 0;
        ASSERT_EQ(moments::CalcSlabMoment(r.state, 0, flag), 0);
        EXPECT_EQ(RoomBlocks("    Ａ室"), r.blocks);
        EXPECT_EQ(HasAdoptedHead(), r.adopted);
        // room 2 never names the seismic state
        const auto room2 = RoomBlocks("    Ｂ室");
        ASSERT_FALSE(room2.empty());
        EXPECT_EQ(room2.back()[1], "00  ");
        if (r.adopted) {
            // part 2 against an empty part 1 keeps its own moments
            // (a point of no moment compares two zeros and keeps no label)
            EXPECT_TRUE(testsupport::SameMoments(Slice(1, 1), Plate(1, 40, 40, "揚:揚圧力"), false));
            // At point 3, row 1 the part-2 plate has a moment, so the comparison keeps part 2's
            // label there.
            EXPECT_EQ(Slice(1, 1).Cell[3][1].LabelMY, "揚:揚圧力");
        }
        TearDown();
    }
}

// The loads are written to the parallel records and there is no draught, so no floating block is
// written; flag enters as 1, so even the call's first template starts "$1".
TEST_F(SlabMomentsTest, FlagCarriedIntoTheCallAndDirectionAlong) {
    Put(21, 1, 30, 30, "反:反力", 1);
    Put(21, 2, 30, 30, "反:反力", 1);
    core::D().Inp.Level[15] = 0;
    core::D().Inp.Dims[21] = 6.75;  // rooms along the face line: 6.75 / 4.5
    core::D().Inp.Dims[23] = 6.75;
    int flag = 1;  // a template of this kind was written before
    ASSERT_EQ(moments::CalcSlabMoment(1, 1, flag), 0);
    const auto body = Body();
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body[0], "$1  4行.pfm");
    // In direction 1 the rooms are named by full-width digits.
    EXPECT_EQ(body[2], "01      １室");
    EXPECT_NE(std::find(body.begin(), body.end(), "01      ２室"), body.end());
    EXPECT_EQ(std::find(body.begin(), body.end(), "01      ３室"), body.end());  // two rooms along
    EXPECT_FALSE(testsupport::EmptyGrid(Slice(2, 1, 1, 1)));
    // Loads written in direction 1 fill only the direction-1 slices.
    EXPECT_TRUE(testsupport::EmptyGrid(Slice(2, 1, 1, 0)));
}

TEST(SlabRoomName, Names) {
    // Direction 0 names rooms 1 to 8 by full-width letters Ａ to Ｈ and direction 1 by full-width
    // digits, each after four spaces; room 9 in direction 0 gives an empty name.
    EXPECT_EQ(moments::SlabRoomName(1, 0), "    Ａ室");
    EXPECT_EQ(moments::SlabRoomName(8, 0), "    Ｈ室");
    EXPECT_EQ(moments::SlabRoomName(3, 1), "    ３室");
    EXPECT_EQ(moments::SlabRoomName(9, 0), "");
}

}  // namespace
