/*
 * Checks moments::CalcPartitionMoment, which computes the partition plates across and along the
 * face line for one load state and sums them. Each case sets the room counts, runs the driver and
 * compares the grids it keeps in MomPartition with grids recomputed by CalcPlateMoment on the same
 * span and load. It then checks the MomSummary entries, the figure files and the report lines
 * outside the plates. State 1 takes its load from DesignLoadTbl entry 5 and state 2 from entry 6.
 * A direction with one room has no partition: it is reported as such, and its grid and summaries
 * stay zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments/partition_moments.h"
#include "moments/plate_moment.h"
#include "drivers_fixture.h"
#include "moments_fixture.h"
#include "support/cp932_lines.h"

namespace {

using core::MomentGridRec;

class PartitionTest : public testsupport::DriversTest {
protected:
    void SetUp() override {
        DriversTest::SetUp();
        auto& d = core::D();
        // The two entries get different values so that the tests can tell which state's load a
        // plate used.
        d.Work.DesignLoadTbl[5] = 30;
        d.Work.DesignLoadTbl[6] = 25;
    }
    void Rooms(int along, int across) {
        core::D().Inp.RoomCnt[1] = static_cast<std::int16_t>(along);
        core::D().Inp.RoomCnt[2] = static_cast<std::int16_t>(across);
    }
    static MomentGridRec Plate(double span, double q) {
        // Type -3 computes without report lines or a figure, on LX 6.75 and the given span. It
        // overwrites MomWork, so call it only after the driver has run.
        EXPECT_EQ(moments::CalcPlateMoment(-3, 6.75, span, q, q, "", ""), 0);
        return core::D().Work.MomWork[0];
    }
    // Returns the summary of point p, row and location loc in a state. Locations 43 to 46 hold the
    // partition moments.
    static double Sum(int p, int row, int loc, int state) {
        return core::D().Work.MomSummary[p][row][loc][state][0];
    }
    // The body without the lines of the plates.
    std::vector<std::string> DriverLines() const {
        std::vector<std::string> out;
        // Joins the lines PlatePreambles splits off ahead of each plate.
        for (const auto& seg : testsupport::PlatePreambles(Body())) {
            out.insert(out.end(), seg.begin(), seg.end());
        }
        return out;
    }
};

TEST_F(PartitionTest, BothKindsAndTheirSummary) {
    // Three rooms along and two across give both kinds of partition.
    Rooms(3, 2);
    ASSERT_EQ(moments::CalcPartitionMoment(1), 0);
    const auto body = Body();
    ASSERT_GE(body.size(), 5u);
    const std::vector<std::string> head = {
        "$1  K3-S.pfm", "$0  4行.pfm", "00  ", "01      (1)据付時の水位差による等分布荷重",
        "02        (a) 法線直角方向隔壁",
    };
    EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + 5), head);
    // There is one preamble per plate: kind (a) first, then kind (b).
    const auto pre = testsupport::PlatePreambles(body);
    ASSERT_EQ(pre.size(), 2u);
    EXPECT_EQ(pre[1], (std::vector<std::string>{"$1  2行.pfm", "00        (b) 法線平行方向隔壁"}));

    const auto& w = core::D().Work;
    const MomentGridRec a = Plate(4.5, 30);  // across: the end-room span Dims(22)
    const MomentGridRec b = Plate(3.0, 30);  // along: Dims(21)
    EXPECT_TRUE(testsupport::SameMoments(w.MomPartition[1], a));
    EXPECT_TRUE(testsupport::SameMoments(w.MomPartition[2], b));
    // For points 1 to 7 and rows 1 to 3 in state 1, location 43 takes |MY| and 44 takes |MX| of
    // kind (a). Locations 45 and 46 take the same for kind (b).
    for (int p = 1; p <= 7; ++p) {
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(Sum(p, row, 43, 1), std::fabs(a.Cell[p][row].MY));
            EXPECT_EQ(Sum(p, row, 44, 1), std::fabs(a.Cell[p][row].MX));
            EXPECT_EQ(Sum(p, row, 45, 1), std::fabs(b.Cell[p][row].MY));
            EXPECT_EQ(Sum(p, row, 46, 1), std::fabs(b.Cell[p][row].MX));
        }
    }
    std::vector<std::string> titles;
    // The check CSV holds one title line per kind, found by its quoted prefix.
    for (const auto& l : testsupport::ReadCp932Lines(dir_, "Chk_Mo_So.csv")) {
        if (l.rfind("\"許or終-", 0) == 0) titles.push_back(l);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"\"許or終-隔直\"", "\"許or終-隔平\""}));
}

// A load too large to draw stops at the first partition plate, and the
// message names the partition by its direction and the load.
TEST_F(PartitionTest, UndrawablePlateNamesThePartition) {
    // Two rooms one way and one the other leave a single direction with partitions. The plate that
    // fails is therefore the one the title names.
    const struct {
        int along, across;
        const char* title;
    } rows[] = {
        {2, 1, "法線直角方向隔壁のモーメント計算（据付時の水位差による等分布荷重）"},
        {1, 2, "法線平行方向隔壁のモーメント計算（据付時の水位差による等分布荷重）"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.title);
        // SetUp runs again to reset the shared state and reopen the report for each row.
        SetUp();
        Rooms(r.along, r.across);
        // Neither plate can be drawn with a load of 1e300.
        core::D().Work.DesignLoadTbl[5] = 1e300;
        os_.msgBoxes.clear();
        // The scripted OK dismisses the message box, and msgBoxes keeps its prompt for the check.
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(moments::CalcPartitionMoment(1), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_EQ(os_.msgBoxes[0].prompt, testsupport::UndrawablePlateMessage(r.title));
    }
}

TEST_F(PartitionTest, OneDirectionWithoutPartitions) {
    struct Row {
        const char* what;
        int along, across;
        std::vector<std::string> lines;  // the driver's lines, plates left out
        int emptyKind;                   // MomPartition element left empty
    };
    const Row rows[] = {
        {"one room across the face line", 3, 1,
         {"$1  K3-S.pfm", "$0  4行.pfm", "00  ", "01      (1)据付時の水位差による等分布荷重",
          "02        (a) 法線直角方向隔壁"},
         2},
        {"one room along the face line", 1, 3,
         {"$1  K3-S.pfm", "$0  4行.pfm", "00  ", "01      (1)据付時の水位差による等分布荷重",
          "02        (a) 法線直角方向隔壁", "03        この方向に隔壁はない", "$0  2行.pfm",
          "00        (b) 法線平行方向隔壁"},
         1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        Rooms(r.along, r.across);
        // State 2 runs here, so the summaries checked below are those of state 2.
        ASSERT_EQ(moments::CalcPartitionMoment(2), 0);
        EXPECT_EQ(DriverLines(), r.lines);
        const auto body = Body();
        if (r.emptyKind == 2) {
            // kind (b) follows the plate of kind (a); the summary figure
            // of kind (a) alone closes the block
            ASSERT_GE(body.size(), 5u);
            EXPECT_EQ(body[body.size() - 5], "$1  2行.pfm");
            EXPECT_EQ(body[body.size() - 4], "00        (b) 法線平行方向隔壁");
            EXPECT_EQ(body[body.size() - 3], "01        この方向に隔壁はない");
            EXPECT_EQ(body[body.size() - 2], "$1  1行.pfm          K総隔直使.pzk");
            EXPECT_EQ(body.back(), "00    法線直角方向隔壁の曲げモーメントの総括");
            EXPECT_TRUE(dir_.Exists("K総隔直使.pzk"));
            EXPECT_FALSE(dir_.Exists("K総隔平使.pzk"));
        } else {
            EXPECT_EQ(body.back(), "00    法線平行方向隔壁の曲げモーメントの総括");
            EXPECT_TRUE(dir_.Exists("K総隔平使.pzk"));
        }
        // The missing kind's grid stays zero, and so do its state 2 summaries. Location loc holds
        // MY (43 for (a), 45 for (b)) and loc + 1 holds MX.
        const auto& g = core::D().Work.MomPartition[r.emptyKind];
        const int loc = r.emptyKind == 1 ? 43 : 45;
        for (int p = 1; p <= 7; ++p) {
            EXPECT_EQ(g.Cell[p][1].MY, 0);
            EXPECT_EQ(Sum(p, 1, loc, 2), 0);
            EXPECT_EQ(Sum(p, 3, loc + 1, 2), 0);
        }
        // state 2 takes the installation load of its own
        const MomentGridRec computed = Plate(r.emptyKind == 1 ? 3.0 : 4.5, 25);
        // With (a) empty, kind (b) is checked on span 3.0; with (b) empty, kind (a) on 4.5. Both
        // use entry 6, which is 25.
        EXPECT_TRUE(testsupport::SameMoments(core::D().Work.MomPartition[3 - r.emptyKind], computed));
        // This pairs with the SetUp at the top of the loop.
        TearDown();
    }
}

TEST_F(PartitionTest, NoPartitionAtAll) {
    // With one room each way no plate is computed. The body then opens with the 4行 template marked
    // $1, with no K3-S.pfm line and no summary.
    Rooms(1, 1);
    ASSERT_EQ(moments::CalcPartitionMoment(1), 0);
    const std::vector<std::string> expected = {
        "$1  4行.pfm", "00  ", "01      (1)据付時の水位差による等分布荷重",
        "02        (a) 法線直角方向隔壁", "03        この方向に隔壁はない", "$0  2行.pfm",
        "00        (b) 法線平行方向隔壁", "01        この方向に隔壁はない",
    };
    EXPECT_EQ(Body(), expected);
}

}  // namespace
