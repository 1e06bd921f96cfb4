// Pull-out loads of the partition walls, against values worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/format.h"
#include "loads/pullout_load.h"
#include "wall_fixture.h"

namespace {

// T1 = w·LX·(1 − LX²/3LY²), T2 = 2wLX/3, rounded to 0.01.
TEST(PullOutForce, FormulasAgainstHandValues) {
    core::ResetState();
    core::InitData();
    struct Row {
        double w, LX, LY, t1, t2;
        const char* why;
    };
    const Row rows[] = {
        // 200 · (1 − 16/108) = 170.370; 400/3 = 133.333
        {50.0, 4.0, 6.0, 170.37, 133.33, "long side 6"},
        // 148.75 · (1 − 12.25/75) = 124.454; 297.5/3 = 99.167
        {42.5, 3.5, 5.0, 124.45, 99.17, "rounded up"},
        // LX = LY: both 30 · 5 · 2/3 = 100
        {30.0, 5.0, 5.0, 100.00, 100.00, "square panel, both formulas agree"},
        {0.0, 4.0, 6.0, 0.0, 0.0, "no load"},
        {50.0, 0.0, 0.0, 0.0, 0.0, "no panel"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_DOUBLE_EQ(loads::PullOutForceT1(r.w, r.LX, r.LY), r.t1);
        EXPECT_DOUBLE_EQ(loads::PullOutForceT2(r.w, r.LX), r.t2);
    }
}

TEST(GetGovCandidate, OnlyComputedCandidatesGovern) {
    struct Row {
        std::array<double, 5> values;
        std::array<bool, 5> computed;
        int expected;
        const char* why;
    };
    const Row rows[] = {
        {{5, 7, 7, 0, 0}, {true, true, true, true, false}, 1, "lowest id among equal values"},
        {{6, 6, 6, 6, 0}, {true, true, true, true, false}, 0, "all equal: id 0"},
        {{0, 8, 0, 9, 0}, {false, true, false, true, false}, 3, "dynamic candidate larger"},
        // Every computed value below zero: the uncomputed zeros must not win.
        {{0, -2, 0, 0, 0}, {false, true, false, false, false}, 1, "only one computed, negative"},
        {{-3, -2, 0, 0, 0}, {true, true, false, false, false}, 1, "largest of the computed"},
        {{0, 0, 0, 0, 0}, {false, true, false, false, false}, 1, "id 0 not computed"},
        {{0, 0, 0, 0, 0}, {false, false, false, false, false}, -1, "none computed"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(loads::GetGovCandidate(r.values, r.computed), r.expected);
    }
}

// Downward slab loads of one slot: the end ordinates (upward positive) of
// rooms 1, 2, ...
using RoomOrds = std::vector<std::array<double, 2>>;

void SetSlot(core::SlabLoadRec& rec, const RoomOrds& rooms) {
    rec = core::SlabLoadRec{};
    for (size_t r = 0; r < rooms.size(); ++r) {
        rec.Seg[r + 1].Ord[0] = rooms[r][0];
        rec.Seg[r + 1].Ord[1] = rooms[r][1];
    }
}

// The work data outlive a test: clear the slots read here.
void ClearSlabSlots() {
    auto& w = core::D().Work;
    for (int slot : {23, 24, 31}) {
        SetSlot(w.SlabLoadPerp[slot], {});
        SetSlot(w.SlabLoadPara[slot], {});
    }
}

TEST(FindPullOutSlabLoad, GoverningSlotAndRoom) {
    struct Row {
        const char* why;
        int facility, pullLoad, head;
        RoomOrds perp23, perp24, perp31, para23, para24;
        double A, B;
        int flag;
    };
    // Two rooms each way.
    const RoomOrds zero = {{0, 0}, {0, 0}};
    const Row rows[] = {
        // Quay wall, largest mean: sums 23: 70, 70; 24: 70, 90; 31: 60 -> slot 24, room 2.
        {"quay, mean, slot 24's own room", 1, 2, 0,
         {{-30, -40}, {-35, -35}}, {{-20, -50}, {-40, -50}}, {{-50, -10}, {0, 0}}, zero, zero,
         40, 50, 1},
        // Quay wall, largest ordinate: 23: 40, 24: 50, 31: 50 -> slot 24 (earlier), state 1.
        {"quay, largest, tie with seismic", 1, 1, 0,
         {{-30, -40}, {-35, -35}}, {{-20, -50}, {-45, -45}}, {{-50, -10}, {0, 0}}, zero, zero,
         50, 50, 1},
        // Quay wall, the seismic slot has the largest sum 130 -> state 3.
        {"quay, mean, seismic", 1, 2, 0,
         {{-30, -40}, {-35, -35}}, zero, {{-60, -70}, {0, 0}}, zero, zero, 60, 70, 3},
        {"quay, largest, seismic", 1, 1, 0,
         {{-30, -40}, {-35, -35}}, zero, {{-60, -70}, {0, 0}}, zero, zero, 70, 70, 3},
        {"quay, no load at all", 1, 2, 0, zero, zero, zero, zero, zero, 0, 0, 1},
        // Breakwater, mean: 23 wins only when strictly larger (100 vs 100 -> 24).
        {"breakwater, mean, equal sums go to 24", 2, 2, 0,
         {{-45, -55}, {0, 0}}, {{-0, 0}, {-48, -52}}, zero, zero, zero, 48, 52, 1},
        {"breakwater, mean, 23 larger", 2, 2, 0,
         {{-45, -56}, {0, 0}}, {{0, 0}, {-48, -52}}, zero, zero, zero, 45, 56, 1},
        // The seismic slot is not read for a breakwater.
        {"breakwater ignores slot 31", 2, 2, 0,
         {{-45, -56}, {0, 0}}, zero, {{-90, -90}, {0, 0}}, zero, zero, 45, 56, 1},
        {"breakwater, largest", 2, 1, 0,
         {{-45, -56}, {0, 0}}, {{0, -57}, {0, 0}}, zero, zero, zero, 57, 57, 1},
        // Head caisson: the parallel section counts as well.
        {"head, largest from the parallel section", 2, 1, 1,
         {{-45, -56}, {0, 0}}, zero, zero, zero, {{-60, 0}, {0, 0}}, 60, 60, 1},
        // Parallel 23 sum 110 > 101 and > its 24 (0) -> replaces.
        {"head, mean, parallel 23", 2, 2, 1,
         {{-45, -56}, {0, 0}}, zero, zero, {{0, 0}, {-50, -60}}, zero, 50, 60, 1},
        // Parallel 23 sum 105, parallel 24 sum 108: 23 is not above its 24,
        // and 24 exceeds 101 -> parallel 24.
        {"head, mean, parallel 24", 2, 2, 1,
         {{-45, -56}, {0, 0}}, zero, zero, {{-50, -55}, {0, 0}}, {{-54, -54}, {0, 0}}, 54, 54, 1},
        // Neither parallel slot exceeds 101 -> the perpendicular room stays.
        {"head, mean, perpendicular kept", 2, 2, 1,
         {{-45, -56}, {0, 0}}, zero, zero, {{-50, -51}, {0, 0}}, {{-40, -40}, {0, 0}}, 45, 56, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        core::ResetState();
        core::InitData();
        auto& d = core::D();
        d.Inp.RoomCnt = {0, 2, 2};
        d.Opt.FacilitySw = static_cast<std::int16_t>(r.facility);
        d.Opt.PullLoadSw = static_cast<std::int16_t>(r.pullLoad);
        d.Opt.HeadCaissonFlg = static_cast<std::int16_t>(r.head);
        auto& w = d.Work;
        SetSlot(w.SlabLoadPerp[23], r.perp23);
        SetSlot(w.SlabLoadPerp[24], r.perp24);
        SetSlot(w.SlabLoadPerp[31], r.perp31);
        SetSlot(w.SlabLoadPara[23], r.para23);
        SetSlot(w.SlabLoadPara[24], r.para24);
        w.PullOutSetFlg = 9;
        loads::FindPullOutSlabLoad();
        EXPECT_DOUBLE_EQ(w.PullOutValA, r.A);
        EXPECT_DOUBLE_EQ(w.PullOutValB, r.B);
        EXPECT_EQ(w.PullOutSetFlg, r.flag);
    }
}

// Rooms beyond the room count are not read.
TEST(FindPullOutSlabLoad, OnlyTheRoomsOfTheSection) {
    core::ResetState();
    core::InitData();
    auto& d = core::D();
    d.Inp.RoomCnt = {0, 1, 2};
    d.Opt.FacilitySw = 1;
    d.Opt.PullLoadSw = 1;
    ClearSlabSlots();
    SetSlot(d.Work.SlabLoadPerp[23], {{-10, -12}, {-11, -11}, {-99, -99}});
    loads::FindPullOutSlabLoad();
    EXPECT_DOUBLE_EQ(d.Work.PullOutValA, 12);
}

// Centre-line spans: along the face line end rooms 21, centre rooms 23;
// across it the front end room 22, centre rooms 24, rear end room 26.
void SetSpans(double d21, double d23, double d22, double d24, double d26) {
    auto& dims = core::D().Inp.Dims;
    dims[21] = d21;
    dims[23] = d23;
    dims[22] = d22;
    dims[24] = d24;
    dims[26] = d26;
}

TEST(GetPartitionSpans, WorstPartitionByRoomCount) {
    struct Row {
        int dir, n;
        double d21, d23, d22, d24, d26;
        double L1, L2;
        const char* why;
    };
    const Row rows[] = {
        {1, 2, 4.5, 4.5, 5.0, 4.6, 4.6, 4.5, 4.5, "two rooms"},
        {1, 3, 4.5, 4.0, 5.0, 4.6, 4.6, 4.5, 4.0, "end and centre room"},
        {1, 4, 4.5, 4.8, 5.0, 4.6, 4.6, 4.8, 4.8, "centre rooms larger"},
        {1, 4, 4.5, 4.5, 5.0, 4.6, 4.6, 4.5, 4.5, "equal spans"},
        {2, 2, 4.5, 4.5, 4.0, 3.0, 3.0, 4.0, 4.0, "front end room larger"},
        {2, 2, 4.5, 4.5, 3.0, 3.0, 4.2, 4.2, 4.2, "rear end room larger"},
        {2, 3, 4.5, 4.5, 4.0, 5.0, 3.0, 4.0, 5.0, "end and centre"},
        {2, 4, 4.5, 4.5, 4.0, 5.0, 3.0, 5.0, 5.0, "both end rooms smaller"},
        {2, 4, 4.5, 4.5, 5.5, 5.0, 3.0, 5.5, 5.0, "an end room larger"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        core::ResetState();
        auto& in = core::D().Inp;
        in.RoomCnt[r.dir] = static_cast<std::int16_t>(r.n);
        SetSpans(r.d21, r.d23, r.d22, r.d24, r.d26);
        const loads::PartitionSpans sp = loads::GetPartitionSpans(r.dir);
        EXPECT_DOUBLE_EQ(sp.L1, r.L1);
        EXPECT_DOUBLE_EQ(sp.L2, r.L2);
    }
}

TEST(GetPullOutPanel, SpansAndFormulaOfEachDirection) {
    struct Row {
        const char* why;
        int widthSw, n1, n2;
        double d21, d23, d22, d24, d26;
        double LX, LY;
        int longSideDir;
        bool two;
        double span1, span2;
    };
    const Row rows[] = {
        // Mean of the spans, two rooms perpendicular with end spans 4.0 and
        // 3.0 (Dims(24) the smaller), P = 5.0: Q 4.0, O 3.0, LY 5.0, LX 3.5.
        {"two perpendicular rooms, mean", 1, 1, 2, 5.0, 5.0, 4.0, 3.0, 3.0, 3.5, 5.0, 2, true,
         4.0, 3.0},
        {"the same, largest span", 0, 1, 2, 5.0, 5.0, 4.0, 3.0, 3.0, 4.0, 5.0, 2, false, 0, 0},
        // Long side perpendicular (Q 6.0 > P 4.0): LX from the parallel spans.
        {"long side perpendicular, two rooms", 1, 2, 3, 4.0, 4.0, 6.0, 6.0, 6.0, 4.0, 6.0, 1,
         true, 4.0, 4.0},
        {"long side perpendicular, one room", 1, 1, 3, 4.0, 4.0, 6.0, 6.0, 6.0, 4.0, 6.0, 1,
         false, 0, 0},
        {"long side perpendicular, three rooms", 1, 3, 3, 4.0, 3.6, 6.0, 6.0, 6.0, 3.8, 6.0, 1,
         true, 4.0, 3.6},
        {"four rooms, end rooms larger", 1, 4, 3, 4.0, 3.6, 6.0, 6.0, 6.0, 3.8, 6.0, 1, true, 4.0,
         3.6},
        {"four rooms, centre rooms larger", 1, 4, 3, 3.6, 4.0, 6.0, 6.0, 6.0, 4.0, 6.0, 1, true,
         4.0, 4.0},
        // Long side parallel, four perpendicular rooms.
        {"four rooms, centre largest", 1, 2, 4, 5.0, 5.0, 3.5, 4.0, 3.5, 4.0, 5.0, 2, true, 4.0,
         4.0},
        // Q = 4.2 (rear), O = Dims(24) 4.0 -> LX 4.1.
        {"four rooms, rear end room larger", 1, 2, 4, 5.0, 5.0, 3.5, 4.0, 4.2, 4.1, 5.0, 2, true,
         4.2, 4.0},
        // Equal largest spans: P = Q -> the long side is parallel.
        {"square rooms", 0, 2, 2, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 2, false, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        core::ResetState();
        core::InitData();
        auto& d = core::D();
        d.Opt.PullWidthSw = static_cast<std::int16_t>(r.widthSw);
        d.Inp.RoomCnt = {0, static_cast<std::int16_t>(r.n1), static_cast<std::int16_t>(r.n2)};
        SetSpans(r.d21, r.d23, r.d22, r.d24, r.d26);
        const loads::PullOutPanel p = loads::GetPullOutPanel();
        EXPECT_DOUBLE_EQ(p.LX, r.LX);
        EXPECT_DOUBLE_EQ(p.LY, r.LY);
        EXPECT_EQ(p.longSideDir, r.longSideDir);
        EXPECT_EQ(p.meanOfTwo, r.two);
        if (r.two) {
            EXPECT_DOUBLE_EQ(p.span1, r.span1);
            EXPECT_DOUBLE_EQ(p.span2, r.span2);
        }
    }
}

// The hand-worked quay wall of the side-wall load tests under the
// allowable-stress method (all factors 1.0), front level at the L.W.L 0.0,
// check level at the slab mid-plane -9.6 (PullPosSw 0):
//   walls 1 and 2 (span 4.5): fill 42.78 + internal water 20.2 = 62.98;
//   wall 0 (span 4.0):        fill 39.78 + internal water 20.2 = 59.98.
// Two rooms each way, spans along 4.5 / 4.5, across 5.0 (front), 4.6 (rear).
class PullOutTest : public walltest::ReportFixture {
protected:
    void SetUp() override {
        walltest::ReportFixture::SetUp();
        walltest::SetHandWorkedWall(1, 0);
        auto& d = core::D();
        d.Path.WorkDir = dir_.path();
        d.Opt.PullLoadSw = 2;
        d.Opt.PullWidthSw = 0;
        d.Inp.RoomCnt = {0, 2, 2};
        SetSpans(4.5, 4.5, 5.0, 4.6, 4.6);
        // Downward design load of the slab: room 1 52.30 / 48.10, room 2 47.00.
        ClearSlabSlots();
        SetSlot(d.Work.SlabLoadPerp[23], {{-52.3, -48.1}, {-47.0, -47.0}});
        for (auto& mf : d.Work.MemberForce) mf = core::PullOutRec{99, 0, 0, 0, 0, 0, 9};
        d.Pres.FigCnt = 0;
    }
};

TEST_F(PullOutTest, QuayWallSectionAndForces) {
    ASSERT_EQ(loads::WritePullOutLoad(1), 0);
    // Side walls: direction 1 L = 4.5, Td = 4.5 · 62.98 = 283.41 (walls 2 and
    // 1 equal: wall 2 governs); direction 2 L = 5.0, Td = 5.0 · 59.98 = 299.90.
    // Slab: room 1 governs (sum 100.4): w = (52.30 + 48.10) / 2 = 50.20.
    // Panel: P 4.5, Q 5.0 > P -> LY 5.0, LX 4.5; direction 1 along LY:
    //   T1 = 50.2 · 4.5 · (1 − 20.25/75) = 225.9 · 0.73 = 164.907 -> 164.91
    //   T2 = 2 · 50.2 · 4.5 / 3 = 150.60
    const std::vector<std::string> expected = {
        "$1  1行.pfm",
        "$0  1行.pfm",
        "00     a) 隔壁と側壁の抜け出し",
        "$0  2行.pfm",
        "00      側壁の抜け出しに対しては、単位長さあたりの荷重として、側壁の",
        "01      設計の際に求めた合成荷重の最大荷重強度を用いる。",
        "$0  2行.pfm",
        "01         1) 法線直角方向隔壁と法線平行方向側壁",
        "$0  k2-3-6-a1.pfm",
        "00     4.500",
        "01     4.500",
        "02     4.500",
        "$0  抜壁Td.pfm",
        "01    62.98",
        "02    4.500",
        "03    283.41",
        "$0                   K側Uti0.pzk",
        "$0  2行.pfm",
        "01         2) 法線平行方向隔壁と法線直角方向側壁",
        "$0  k2-3-6-a1.pfm",
        "00     5.000",
        "01     5.000",
        "02     5.000",
        "$0  抜壁Td.pfm",
        "01    59.98",
        "02    5.000",
        "03    299.90",
        "$0                   K側Uti1.pzk",
        "$1  2行.pfm",
        "$0  k2-3-6-c2.pfm",
        "00     48.10",
        "01     52.30",
        "02     50.20",
        "$0                   K底版平面図.pzk",
        "$0  m1.pfm",
        "00  LX",
        "01   4.500",
        "$0  m1.pfm",
        "00  LY",
        "01   5.000",
        "$0  1行.pfm",
        "$0  1行.pfm",
        "00         1) 法線直角方向隔壁と底版",
        "$0  k2-3-6-c3.pfm",
        "00  P1",
        "03     4.500",
        "04     50.20",
        "05    164.91",
        "06     5.000",
        "$0  1行.pfm",
        "00         2) 法線平行方向隔壁と底版",
        "$0  k2-3-6-c4.pfm",
        "00  P2",
        "02     50.20",
        "03     4.500",
        "04    150.60",
    };
    EXPECT_EQ(Body(), expected);

    const auto& w = core::D().Work;
    struct Force {
        int k;
        double T;
        int state;
    };
    for (const Force& f : {Force{1, 283.41, 1}, Force{2, 164.91, 1}, Force{3, 299.90, 1},
                           Force{4, 150.60, 1}}) {
        EXPECT_DOUBLE_EQ(w.MemberForce[f.k].T, f.T) << f.k;
        EXPECT_EQ(w.MemberForce[f.k].State, f.state) << f.k;
    }
    EXPECT_DOUBLE_EQ(w.PullOutRefVal, 5.0);
    EXPECT_DOUBLE_EQ(w.LoadWork[3], 4.5);
    EXPECT_DOUBLE_EQ(w.LoadWork[4], 5.0);
    EXPECT_DOUBLE_EQ(w.LoadWork[5], 50.2);
    EXPECT_TRUE(os_.msgBoxes.empty());
    EXPECT_TRUE(dir_.Exists("K底版平面図.pzk"));
    EXPECT_TRUE(dir_.Exists("K側Uti0.pzk"));
    EXPECT_TRUE(dir_.Exists("K側Uti1.pzk"));
    EXPECT_EQ(core::D().Pres.FigCnt, 2);
}

// One room: no partition, so neither the composite figures nor the plan.
TEST_F(PullOutTest, OneRoomWritesNoPlan) {
    core::D().Inp.RoomCnt = {0, 1, 1};
    ASSERT_EQ(loads::WritePullOutLoad(1), 0);
    EXPECT_FALSE(Printed("$0                   K底版平面図.pzk"));
    EXPECT_FALSE(dir_.Exists("K底版平面図.pzk"));
    EXPECT_FALSE(Printed("$0                   K側Uti0.pzk"));
    EXPECT_FALSE(dir_.Exists("K側Uti0.pzk"));
    EXPECT_EQ(core::D().Pres.FigCnt, 0);
}

// A composite figure that cannot be drawn (no caisson height and no drawn
// width to scale by) stops the section with the figure's message.
TEST_F(PullOutTest, AFailedCompositeFigureStopsTheSection) {
    auto& d = core::D();
    d.Inp.Level[2] = d.Inp.Level[3];
    d.Inp.Dims[1] = d.Inp.Dims[12] = 0;
    d.Inp.WallThick.Side = 0;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(loads::WritePullOutLoad(1), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_FALSE(dir_.Exists("K側Uti0.pzk"));
    EXPECT_FALSE(dir_.Exists("K底版平面図.pzk"));
}

// One room along the face line, three across: no partition in direction 1,
// whose forces and state codes end at 0 whatever they held before.
// Direction 2: L1 = max(5.0, 4.6) = 5.0, L2 = Dims(24) = 4.0, L = 4.5,
// Td = 4.5 · 59.98 = 269.91. A uniform slab load 47.00 (sum 94 of room 2
// beats room 1's 90).
TEST_F(PullOutTest, DirectionWithoutPartition) {
    auto& d = core::D();
    d.Inp.RoomCnt = {0, 1, 3};
    d.Inp.Dims[24] = 4.0;
    SetSlot(d.Work.SlabLoadPerp[23], {{-45.0, -45.0}, {-47.0, -47.0}, {-40.0, -40.0}});
    loads::WritePullOutLoad(1);

    const std::string none = "00            この方向の隔壁は無い";
    int noneLines = 0;
    for (const auto& l : Body()) noneLines += l == none ? 1 : 0;
    EXPECT_EQ(noneLines, 2);
    const std::vector<std::string> side1 = {
        "$0  2行.pfm", "01         1) 法線直角方向隔壁と法線平行方向側壁", "$0  1行.pfm", none,
        "$0  2行.pfm", "01         2) 法線平行方向隔壁と法線直角方向側壁", "$0  k2-3-6-a1.pfm",
        "00     5.000", "01     4.000", "02     4.500", "$0  抜壁Td.pfm", "01    59.98",
        "02    4.500", "03    269.91",
    };
    const auto fromSide = BodyFrom("01         1) 法線直角方向隔壁と法線平行方向側壁", 13);
    EXPECT_EQ(fromSide, std::vector<std::string>(side1.begin() + 1, side1.end()));
    const std::vector<std::string> slab = {"$1  2行.pfm", "$0  k2-3-6-c1.pfm", "00     47.00",
                                           "$0                   K底版平面図.pzk"};
    EXPECT_EQ(BodyFrom("$1  2行.pfm", 4), slab);

    const auto& w = d.Work;
    EXPECT_DOUBLE_EQ(w.MemberForce[1].T, 0);
    EXPECT_EQ(w.MemberForce[1].State, 0);
    EXPECT_DOUBLE_EQ(w.MemberForce[2].T, 0);
    EXPECT_EQ(w.MemberForce[2].State, 0);
    EXPECT_DOUBLE_EQ(w.MemberForce[3].T, 269.91);
    EXPECT_EQ(w.MemberForce[3].State, 1);
    // Slab: T2 = 2 · 47 · 4.5 / 3 = 141.00 (LX = 4.5 along the long side 5.0).
    EXPECT_DOUBLE_EQ(w.MemberForce[4].T, 141.0);
    EXPECT_EQ(w.MemberForce[4].State, 1);
    EXPECT_DOUBLE_EQ(w.LoadWork[5], 47.0);
}

// The check level at L/2 above the slab mid-plane changes the heading
// text; with both end ordinates within 0.001 the slab load is uniform.
TEST_F(PullOutTest, CheckLevelOptionAndUniformLoad) {
    auto& d = core::D();
    d.Opt.PullPosSw = 1;
    SetSlot(d.Work.SlabLoadPerp[23], {{-50.0, -50.0009}, {0, 0}});
    loads::WritePullOutLoad(1);
    EXPECT_TRUE(Printed("01      設計の際に求めた合成荷重の底版中心線からL/2の位置の荷重強度を用いる。"));
    const std::vector<std::string> slab = {"$1  2行.pfm", "$0  k2-3-6-c1.pfm", "00     50.00"};
    EXPECT_EQ(BodyFrom("$1  2行.pfm", 3), slab);
    // w is the end value itself, not a rounded mean.
    EXPECT_DOUBLE_EQ(d.Work.LoadWork[5], 50.0009);
}

}  // namespace

// The same quay wall under the H19 limit-state method with the check level
// L/2 above the slab mid-plane. Direction 1 (L = 4.5): check level
// -9.6 + 2.25 = -7.35, below the growing part of the fill (-2.5):
//   internal water, ultimate: 1.1 · 42.78 + 1.1 · 20.2 = 69.278 -> 69.28
//   dynamic water of wall 1 (all factors 1.0), water depth 8.0 to the ground
//   level -8.0, y = 7.35: Pdw = 7/8 · 0.2 · 10.1 · √(8 · 7.35) = 13.55,
//   42.78 + 20.2 + 13.55 = 76.53
// The dynamic diagram is a candidate only with the H19 limit-state method,
// a seismic coefficient and the wall's switch.
TEST_F(PullOutTest, DynamicWaterGovernsOnlyWhereItIsComputed) {
    struct Row {
        const char* why;
        int h19;
        double kh;
        int wallSw;
        double p, Td;
        int state;
    };
    const Row rows[] = {
        {"seismic diagram larger", 1, 0.2, 1, 76.53, 344.39, 3},  // 4.5 · 76.53 = 344.385
        {"no seismic coefficient", 1, 0.0, 1, 69.28, 311.76, 1},  // 4.5 · 69.28
        {"H11 edition", 0, 0.2, 1, 69.28, 311.76, 1},
        {"wall switch off", 1, 0.2, 0, 69.28, 311.76, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K2.pdt", "設計荷重"), 0);
        auto& d = core::D();
        d.Opt.DesignMethodSw = 1;
        d.Opt.H19Flg = static_cast<std::int16_t>(r.h19);
        d.Opt.PullPosSw = 1;
        d.Inp.DynKh = r.kh;
        d.Inp.DynGroundLevel = -8.0;
        d.Inp.DynWallSw = {0, static_cast<std::int16_t>(r.wallSw), 0, 0};
        loads::WritePullOutLoad(2);
        const std::vector<std::string> block = {
            "$0  抜壁Td.pfm", "01 " + core::FormatNum(8, 2, r.p), "02    4.500",
            "03  " + core::FormatNum(8, 2, r.Td)};
        EXPECT_EQ(BodyFrom("$0  抜壁Td.pfm", 4), block);
        EXPECT_DOUBLE_EQ(d.Work.MemberForce[1].T, r.Td);
        EXPECT_EQ(d.Work.MemberForce[1].State, r.state);
        // Direction 2 joins wall 0, whose switch is off: internal water only.
        EXPECT_EQ(d.Work.MemberForce[3].State, 1);
        EXPECT_TRUE(Printed("01      設計の際に求めた合成荷重の底版中心線からL/2の位置の荷重強度を用いる。"));
    }
}
