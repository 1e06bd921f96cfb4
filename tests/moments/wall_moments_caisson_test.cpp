// The moment stage of one quay-wall caisson of 2 x 3 rooms: every side-wall,
// bottom-slab and partition grid checked at a few points against
// coefficient x q x L² worked out by hand from the coefficient tables.
//
// Geometry: wall plates 6.75 m high; spans 4.5 m across the face line and
// 3.0 m along it. Side ratios: walls 0 and 3 6.75/4.5 = 1.5, walls 1 and 2
// 6.75/3.0 = 2.25, slab rooms 4.5/3.0 = 1.5, partitions as the walls; the
// moments use the shorter span L. A load of a plate is split into a
// uniform and a triangular part; each part gives M = coef x R(L·L·q) rounded
// to 0.01, and the two parts add. The coefficients quoted below are those
// of the tables (three edges fixed in six divisions for the walls and
// partitions, four edges in quarters for the slab; uniform and triangular
// load).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/design_data.h"
#include "core/moment_files.h"
#include "moments/corner_correction.h"
#include "moments/partition_moments.h"
#include "moments/slab_moments.h"
#include "moments/wall_moments.h"
#include "drivers_fixture.h"
#include "moments_fixture.h"

namespace {

class QuayCaissonTest : public testsupport::DriversTest {
protected:
    void SetUp() override {
        DriversTest::SetUp();  // 3 rooms along the face line, 2 across it
        auto& d = core::D();
        d.Inp.WallThick = {0.5, 0.5, 0.5};

        auto& w = d.Work.WallLoadSum[1];
        w = core::WallLoadSumRec{};
        w.Floating.Lower = 60;
        for (int k = 0; k <= 3; ++k) w.Inner[k] = {10, 50, ""};
        w.Earth[2] = {5, 40, ""};

        d.Work.DesignLoadTbl[3] = 50;  // floating state on the slab
        d.Work.DesignLoadTbl[5] = 30;  // water-level difference on the partitions
        for (auto& rec : d.Work.SlabLoadPerp) rec = core::SlabLoadRec{};
        auto& up = d.Work.SlabLoadPerp[21].Seg[1];  // room A, upward, part 1
        up.Ord[0] = 80;
        up.Ord[1] = 60;
        up.CaseLabel = "反:完成後－底面反力";
        auto& down = d.Work.SlabLoadPerp[23].Seg[2];  // room B, downward, part 1
        down.Ord[0] = -40;
        down.Ord[1] = -40;
        down.CaseLabel = "自:完成後－自重";
    }

    static double MX(const core::MomentGridRec& g, int p, int row) { return g.Cell[p][row].MX; }
    static double MY(const core::MomentGridRec& g, int p, int row) { return g.Cell[p][row].MY; }
};

TEST_F(QuayCaissonTest, EveryMemberAgainstHandValues) {
    ASSERT_EQ(moments::CalcWallMoment(1), 0);
    int flag = 0;
    ASSERT_EQ(moments::CalcSlabMoment(1, 0, flag), 0);
    ASSERT_EQ(moments::CalcPartitionMoment(1), 0);
    const auto& wall = core::D().Work.MomWallHead;
    const auto& slab = core::D().Work.MomSlab;
    const auto& part = core::D().Work.MomPartition;

    struct Point {
        const char* what;
        const core::MomentGridRec& grid;
        bool mx;
        int p, row;
        double expected;
    };
    const Point points[] = {
        // walls 0 and 3, floating: triangle 60 at the foot, L = 4.5,
        // pl2 = 4.5·4.5·60 = 1215
        {"wall 0 floating, foot MX: -0.0421 x 1215", wall[0][0][0], true, 1, 1, -51.15},
        {"wall 3 floating, edge MY: -0.0258 x 1215", wall[3][1][0], false, 2, 3, -31.35},
        {"wall 0 floating, span MY: 0.0185 x 1215", wall[0][1][0], false, 3, 1, 22.48},
        // walls 1 and 2, floating: L = 3.0, pl2 = 540
        {"wall 1 floating, foot MX: -0.0471 x 540", wall[1][0][0], true, 1, 1, -25.43},
        {"wall 2 floating, edge MY: -0.0423 x 540", wall[2][1][0], false, 2, 3, -22.84},
        // internal load -10 at the top, -50 at the foot: uniform -10
        // (pl2 -202.5) and triangle -40 (pl2 -810) on walls 0 and 3
        {"wall 0 internal, foot MX: 11.50 + 34.10", wall[0][0][1], true, 1, 1, 45.60},
        {"wall 3 internal, edge MY: 7.03 + 20.90", wall[3][0][1], false, 2, 3, 27.93},
        // walls 1 and 2: pl2 -90 and -360
        {"wall 1 internal, foot MX: 5.12 + 16.96", wall[1][0][1], true, 1, 1, 22.08},
        {"wall 2 internal, span MY: -3.74 - 7.49", wall[2][1][1], false, 4, 1, -11.23},
        // earth pressure 5 at the top, 40 at the foot of wall 2: pl2 45 and 315
        {"wall 2 earth, foot MX: -2.56 - 14.84", wall[2][0][4], true, 1, 1, -17.40},
        {"wall 2 earth, edge MY: -2.41 - 13.32", wall[2][1][4], false, 2, 3, -15.73},
        {"wall 2 earth, corner row 'Ⅲ takes row Ⅲ", wall[2][1][4], false, 2, 5, -15.73},
        // slab room A, upward 80 at its start, 60 at its end: uniform 80
        // (pl2 720) and triangle -20 towards the end (pl2 -180)
        {"room A upward, MX span: 12.17 - 1.51", slab[1][1][0], true, 3, 1, 10.66},
        {"room A upward, MX end: -41.04 + 7.58", slab[1][1][0], true, 5, 1, -33.46},
        {"room A upward, MX start: -41.04 + 2.68", slab[1][1][0], true, 1, 1, -38.36},
        {"room A upward, MY edge: -38.66 + 3.10", slab[1][1][0], false, 2, 3, -35.56},
        // floating state 50 uniform: pl2 450
        {"room A floating, MY span: 0.0358 x 450", slab[3][1][0], false, 3, 1, 16.11},
        {"room B floating, MX start: -0.0570 x 450", slab[7][1][0], true, 1, 1, -25.65},
        // room B downward -40 uniform: pl2 -360
        {"room B downward, MY span: 0.0358 x -360", slab[6][1][0], false, 3, 1, -12.89},
        {"room B downward, MY edge: -0.0537 x -360", slab[6][1][0], false, 2, 3, 19.33},
        // partitions, 30 uniform: (a) L = 4.5, pl2 607.5; (b) L = 3.0, pl2 270
        {"partition (a), MX: -0.0568 x 607.5", part[1], true, 1, 1, -34.51},
        {"partition (a), MY: -0.0347 x 607.5", part[1], false, 2, 3, -21.08},
        {"partition (b), MX: -0.0569 x 270", part[2], true, 1, 1, -15.36},
        {"partition (b), MY: -0.0536 x 270", part[2], false, 2, 3, -14.47},
    };
    for (const Point& pt : points) {
        SCOPED_TRACE(pt.what);
        EXPECT_DOUBLE_EQ(pt.mx ? MX(pt.grid, pt.p, pt.row) : MY(pt.grid, pt.p, pt.row), pt.expected);
    }
    // rooms without load keep empty grids; room B has no upward load
    EXPECT_EQ(MX(slab[5][1][0], 1, 1), 0);
    // the partition summary holds magnitudes
    const auto& sum = core::D().Work.MomSummary;
    EXPECT_DOUBLE_EQ(sum[1][1][44][1][0], 34.51);
    EXPECT_DOUBLE_EQ(sum[2][3][43][1][0], 21.08);
    EXPECT_DOUBLE_EQ(sum[1][1][46][1][0], 15.36);
    EXPECT_DOUBLE_EQ(sum[2][3][45][1][0], 14.47);

    // The front corner of the completed state: equal walls, so
    // e1 = 3.0/(3.0 + 4.5) = 0.4. Edge moments at point 2: wall 0 27.93,
    // wall 1 4.82 + 15.23 = 20.05; ΔM = 7.88, shares 3.15 and 4.73.
    moments::WriteMomentCorrNote();
    auto& grids = core::D().Work.MomWallHead;
    moments::CorrectCornerMoment(grids[0][0][1], grids[1][0][1], "側壁", "前壁", "  完成後", 1);
    EXPECT_DOUBLE_EQ(MY(grids[0][0][1], 2, 5), 24.78);
    EXPECT_DOUBLE_EQ(MY(grids[1][0][1], 2, 5), 24.78);
}

// The moment files carry the summaries of the walls and slab rooms; the
// drivers leave them to the summary writers, and a round trip through the
// files changes none of the moments the drivers computed.
TEST_F(QuayCaissonTest, MomentFilesReadBackEqual) {
    ASSERT_EQ(moments::CalcWallMoment(1), 0);
    int flag = 0;
    ASSERT_EQ(moments::CalcSlabMoment(1, 0, flag), 0);
    ASSERT_EQ(moments::CalcPartitionMoment(1), 0);
    auto& sum = core::D().Work.MomSummary;
    sum[3][1][9][1][0] = 12.34;  // a wall location as a summary would fill it
    sum[2][2][51][1][0] = 5.6;   // a slab location
    const auto before = std::make_unique<core::Arr5<double, 9, 5, 82, 4, 1>>(sum);
    ASSERT_EQ(core::WriteWallMomentFile("MoSoku.csv", 0), 0);
    ASSERT_EQ(core::WriteSlabMomentFile("MoTei.csv", 0), 0);
    os_.QueueMsgBox(plat::ID_OK, "モーメントファイル(側壁)を読み込みますか？");
    ASSERT_EQ(core::ReadWallMomentFile(dir_.path() / "MoSoku.csv"), 1);
    os_.QueueMsgBox(plat::ID_OK, "モーメントファイル(底版)を読み込みますか？");
    ASSERT_EQ(core::ReadSlabMomentFile(dir_.path() / "MoTei.csv"), 1);
    EXPECT_TRUE(*before == sum);
}

}  // namespace
