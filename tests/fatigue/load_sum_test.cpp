/*
 * Tests the fatigue load summary writer. WriteFatigueLoadSum(member, dir) writes one member's
 * column of FatMomGrid into the open report as a 20-line table. The fixture's Body() returns that
 * table for line-by-line comparison. One test checks the order of the value fields; the other
 * checks the title, the direction label and the decimal count for each member, direction and load
 * setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "fatigue/fatigue_load_sum.h"
#include "fatigue_life_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class FatigueLoadSumTest : public testsupport::FatigueTest {};

TEST_F(FatigueLoadSumTest, OneRoomOfTheStandardDirection) {
    auto& d = core::D();
    d.Opt.FatLoadSw = 2;
    d.Inp.RoomCnt[2] = 3;
    auto& G = d.Res.FatMomGrid;
    for (int dir = 1; dir <= 2; ++dir) {
        for (int e = 1; e <= 2; ++e) {
            // Each value encodes its own indices so the field order shows in the output: dir 1,
            // end 1, state 1 gives 11.25, and dir 2, end 2, state 3 gives -23.25.
            for (int s = 1; s <= 3; ++s) G[dir][e][s][2] = (dir == 1 ? 1 : -1) * (10 * e + s + 0.25);
        }
    }
    fatigue::WriteFatigueLoadSum(2, 0);
    // State by state: end 1 and end 2 of the upward loads, then of the
    // downward loads.
    EXPECT_EQ(Body(), (Lines{"$0  3行.pfm", "00   設計荷重のまとめ", "01    底版Ｂ室の合成荷重を下表に示す",
                             "$H  Hirou03.pfm", "$0  Hirou03.pfm", "30  上向き", "31  下向き",
                             "01     11.25", "04     21.25", "07    -11.25", "10    -21.25",
                             "02     12.25", "05     22.25", "08    -12.25", "11    -22.25",
                             "03     13.25", "06     23.25", "09    -13.25", "12    -23.25", "$H"}));
}

TEST_F(FatigueLoadSumTest, NamesAndSettings) {
    auto& d = core::D();
    d.Inp.RoomCnt[2] = 3;
    d.Inp.RoomCnt[1] = 2;
    struct Row {
        int member, dir, loadSw, decimals;
        const char* field01;
        const char* field30;
        const char* field01Value;
    };
    // Only members 4 and 11 get a grid value, so the other rows print zero in field 01.
    d.Res.FatMomGrid[1][1][1][4] = 1.5;
    // At two decimals 2.125 is written as 2.13; at three it stays 2.125.
    d.Res.FatMomGrid[1][1][1][11] = 2.125;
    const Row rows[] = {
        // Three rooms across: member 4 is the inner footing, not room Ｄ.
        {4, 0, 2, 2, "01    港内側フーチングの合成荷重を下表に示す", "30  上向き", "01      1.50"},
        {4, 0, 1, 3, "01    完成後､H.W.L時の港内側フーチングの合成荷重を下表に示す", "30  上向き",
         "01     1.500"},
        {0, 1, 2, 2, "01    港外側フーチングの合成荷重を下表に示す", "30  上向き", "01      0.00"},
        {2, 1, 2, 2, "01    底版２室の合成荷重を下表に示す", "30  上向き", "01      0.00"},
        {11, 0, 2, 2, "01    法線平行方向側壁(海側)の合成荷重を下表に示す", "30  内向き", "01      2.13"},
        {11, 1, 2, 3, "01    法線直角方向側壁堤頭側の合成荷重を下表に示す", "30  内向き", "01     2.125"},
        {9, 0, 2, 2, "01    の合成荷重を下表に示す", "30  上向き", "01      0.00"},
    };
    d.Pres.WallName[0] = "法線直角方向側壁";
    d.Pres.WallName[1] = "法線平行方向側壁(海側)";
    d.Pres.HeadTrunkName[0] = "堤頭側";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field01);
        d.Opt.FatLoadSw = static_cast<std::int16_t>(r.loadSw);
        d.Pres.LoadDecCnt = static_cast<std::int16_t>(r.decimals);
        // The report is reopened for each row so that Body() holds only that row's table.
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
        fatigue::WriteFatigueLoadSum(r.member, r.dir);
        const auto body = Body();
        ASSERT_EQ(body.size(), 20u);
        EXPECT_EQ(body[2], r.field01);
        EXPECT_EQ(body[5], r.field30);
        EXPECT_EQ(body[7], r.field01Value);
    }
}

}  // namespace
