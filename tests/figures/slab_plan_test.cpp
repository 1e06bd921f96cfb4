// The bottom-slab plan of the pull-out section. The worked example is the
// published line list; the other expected values are worked out by hand
// beside each case.
#include "figures/slab/slab_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::D;
using Lines = std::vector<std::string>;

// 2 × 1 rooms, walls 0.5, spans 5.0 × 6.0, haunch 0.2, partition 0.4:
// Dims(21) = Dims(23) = 5.45, Dims(22) = Dims(24) = Dims(26) = 6.5.
class SlabPlanTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        auto& d = D();
        d.Path.WorkDir = dir_.path();
        d.Pres.FigTextSize = 50;
        auto& in = d.Inp;
        in.RoomCnt[1] = 2;
        in.RoomCnt[2] = 1;
        in.WallThick = {0.5, 0.5, 0.5};
        in.Dims[1] = in.Dims[3] = 5.0;
        in.Dims[2] = in.Dims[4] = 6.0;
        in.Dims[5] = 0.2;
        in.Dims[12] = 0.4;
        in.Dims[21] = in.Dims[23] = 5.45;
        in.Dims[22] = in.Dims[24] = in.Dims[26] = 6.5;
        ASSERT_EQ(core::CurrentReport().Open(core::kDesignLoadSection), 0);
    }
    // A fresh fixture for the next row of a table.
    void Reset() {
        core::CurrentReport().Abandon();
        SetUp();
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        D().Path.WorkDir.clear();
    }
    Lines Plan() { return testsupport::ReadCp932Lines(dir_, figures::kSlabPlanName); }
    // Drawing lines only (name and size lines left out).
    Lines Drawn() {
        const Lines l = Plan();
        return Lines(l.begin() + std::min<size_t>(2, l.size()), l.end());
    }
    static bool Has(const Lines& l, const std::string& s) {
        return std::find(l.begin(), l.end(), s) != l.end();
    }
    static int Count(const Lines& l, const std::string& prefix) {
        return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const std::string& s) {
            return s.rfind(prefix, 0) == 0;
        }));
    }
    // The lines of the section body after the title and stamp.
    Lines Section() {
        EXPECT_EQ(core::CurrentReport().Close(), 0);
        const Lines l = testsupport::ReadCp932Lines(dir_, "K2.pdt");
        return Lines(l.begin() + std::min<size_t>(2, l.size()), l.end());
    }

    testsupport::TempDir dir_;
    testsupport::Scripted os_;
};

TEST_F(SlabPlanTest, WorkedExampleWholeFile) {
    ASSERT_EQ(figures::DrawSlabPlan(), 0);
    const Lines expected = {
        "K底版平面図.pzk  β版", "46 21",
        // frame: PlanScale 131.579, PlanLenX 921, PlanLenY 1501
        "L 400 300 400 1801 0 1", "L 400 300 1321 300 0 1", "L 1321 1801 1321 300 0 1",
        "L 400 1801 1321 1801 0 1", "L 433 333 1288 333 3 1", "L 1288 333 1288 1768 3 1",
        "L 1288 1768 433 1768 3 1", "L 433 1768 433 333 3 1", "L 433 1050 1288 1050 3 1",
        // room 0
        "L 492 366 466 392 0 1", "L 466 392 466 998 0 1", "L 466 998 492 1024 0 1",
        "L 492 1024 1229 1024 0 1", "L 1229 1024 1255 998 0 1", "L 1255 392 1255 998 0 1",
        "L 1255 392 1229 366 0 1", "L 492 366 1229 366 0 1",
        "L 433 290 433 90 0 1", "L 1288 290 1288 90 0 1", "Y 433 140 1288 140 25 50 2",
        "K 798 140 50 50 0 3", "6.500",
        "L 390 333 190 333 0 1", "L 390 1050 190 1050 0 1", "Y 240 333 240 1050 25 50 2",
        "K 240 754 50 50 90 3", "5.450",
        "L 433 333 792 692 0 1", "L 433 1050 792 692 0 1", "L 792 692 930 692 0 1",
        "L 1288 333 930 692 0 1", "L 1288 1050 930 692 0 1",
        // room 2
        "L 492 1077 466 1103 0 1", "L 466 1103 466 1709 0 1", "L 466 1709 492 1735 0 1",
        "L 492 1735 1229 1735 0 1", "L 1229 1735 1255 1709 0 1", "L 1255 1103 1229 1077 0 1",
        "L 1255 1103 1255 1709 0 1", "L 492 1077 1229 1077 0 1",
        "L 390 1050 190 1050 0 1", "L 390 1768 190 1768 0 1", "Y 240 1050 240 1768 25 50 2",
        "K 240 1472 50 50 90 3", "5.450",
    };
    EXPECT_EQ(Plan(), expected);
    const Lines body = Section();
    ASSERT_FALSE(body.empty());
    // "$0", two blanks, 17 blanks, the name.
    EXPECT_EQ(body.back(), "$0  " + std::string(17, ' ') + "K底版平面図.pzk");
}

TEST_F(SlabPlanTest, OneRoomWritesNothingAndLeavesAnOlderPlan) {
    D().Inp.RoomCnt[1] = 1;
    dir_.Write(figures::kSlabPlanName, "old");
    ASSERT_EQ(figures::DrawSlabPlan(), 0);
    EXPECT_EQ(dir_.Read(figures::kSlabPlanName), "old");
    for (const std::string& l : Section()) EXPECT_EQ(l.find("K底版平面図"), std::string::npos) << l;
}

TEST_F(SlabPlanTest, RoomCounts) {
    auto& in = D().Inp;
    struct Row {
        int ny, nx;
        std::vector<std::string> has, hasNot;
        const char* why;
    };
    // 1 × 2: PlanWidthM = 0.5 + 5 + 0.5 = 6, scale 250; b0 1500, walls 125,
    // partition 100; PlanLenX = 1500 + 125 + 100 + 1500 + 125 = 3350,
    // PlanLenY = 1250 + 250 = 1500. Partition centre x = 50 + 2025 = 2075.
    //
    // 3 × 4 (Dims(3), (4) 5.0, 6.0): PlanWidthM = 0.5 + 5 + 0.4 + 5 + 0.2
    // = 11.1, scale 135.135; a 676, b 811, walls 68, partition 54:
    // PlanLenX = 811 + 68 + 54 + 811 + 54 = 1798 (XR 2198),
    // PlanLenY = 676 + 68 + 54 + 676 + 54 = 1528 (YB 1828); rectangle
    // xL 434, xR = 2198 - 27 = 2171, yT 334, yB = 1801.
    const Row rows[] = {
        {1, 2, {"L 3750 1800 3750 300 0 1", "L 400 1800 3750 1800 0 1", "L 2075 362 2075 1738 3 1"},
         {},
         "1 x 2: solid edges, one partition centre line"},
        {3, 4, {"L 2198 1878 2198 250 2 1", "L 350 1828 2248 1828 2 1", "L 434 334 2171 334 3 1",
                "L 2171 334 2171 1801 3 1"},
         {},
         "3 x 4: cut lines 50 beyond, rectangle on the last partition"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        Reset();
        in.RoomCnt[1] = static_cast<std::int16_t>(r.ny);
        in.RoomCnt[2] = static_cast<std::int16_t>(r.nx);
        ASSERT_EQ(figures::DrawSlabPlan(), 0);
        const Lines l = Drawn();
        for (const std::string& s : r.has) EXPECT_TRUE(Has(l, s)) << s;
        for (const std::string& s : r.hasNot) EXPECT_EQ(Count(l, s), 0) << s;
        // 1 x 2: rectangle and one partition line; 3 x 4: both partitions
        const int centreLines = static_cast<int>(std::count_if(l.begin(), l.end(), [](const std::string& s) {
            return s.size() > 4 && s.compare(s.size() - 4, 4, " 3 1") == 0;
        }));
        EXPECT_EQ(centreLines, r.ny >= 2 ? 6 : 5);
    }
}

TEST_F(SlabPlanTest, HalfCentreLinesGoToTheEvenNeighbour) {
    // Scale 131.579: Front 0.19 -> 25 (xL = CInt(412.5) = 412), 0.205 -> 27 (414).
    const struct {
        double front;
        const char* line;
    } rows[] = {{0.19, "L 412 1768 412 333 3 1"}, {0.205, "L 414 1768 414 333 3 1"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.front);
        Reset();
        D().Inp.WallThick.Front = r.front;
        ASSERT_EQ(figures::DrawSlabPlan(), 0);
        EXPECT_TRUE(Has(Drawn(), r.line));
    }
}

TEST_F(SlabPlanTest, RearSideFlagNeedsMoreThanTheTolerance) {
    // Rear wall 0.6 -> 79 page units: with the flag the rear wall is on the
    // left (xL = CInt(400 + 39.5) = 440) and room 0 shows Dims(26).
    struct Row {
        double d26;
        std::string xL, value;
    };
    const Row rows[] = {{6.50005, "L 433 1768 433 333 3 1", "6.500"}, {6.501, "L 440 1768 440 333 3 1", "6.501"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.d26);
        Reset();
        D().Inp.WallThick.Rear = 0.6;
        D().Inp.Dims[26] = r.d26;
        ASSERT_EQ(figures::DrawSlabPlan(), 0);
        const Lines l = Drawn();
        EXPECT_TRUE(Has(l, r.xL));
        // text x: CInt(33 + 400 + 855/2 - 62.5) = 798, CInt(39.5 + ...) = CInt(804.5) = 804
        const auto k = std::find(l.begin(), l.end(),
                                 "K " + std::string(r.d26 > 6.5001 ? "804" : "798") + " 140 50 50 0 3");
        ASSERT_NE(k, l.end());
        EXPECT_EQ(*(k + 1), r.value);
    }
}

TEST_F(SlabPlanTest, RoomOneSingleExtensionLineAndFaceOrder) {
    // 1 × 2 at scale 250 (see RoomCounts); Dims(24) 6.5 -> 1625. Room 1:
    // RefX = 125 + 400 + 1500 = 2025, RoomX = 2125, RoomY = 425, h = 50.
    auto& in = D().Inp;
    in.RoomCnt[1] = 1;
    in.RoomCnt[2] = 2;
    ASSERT_EQ(figures::DrawSlabPlan(), 0);
    const Lines l = Drawn();
    // Room 1 x dimension: xL = CInt(50 + 2025) = 2075, xR = 3700.
    EXPECT_EQ(Count(l, "L 2075 290"), 0);
    EXPECT_TRUE(Has(l, "L 3700 290 3700 90 0 1"));
    EXPECT_TRUE(Has(l, "Y 2075 140 3700 140 25 50 2"));
    // g before f in room 1: upper-right haunch, then the right face.
    const auto g = std::find(l.begin(), l.end(), "L 3625 475 3575 425 0 1");
    const auto f = std::find(l.begin(), l.end(), "L 3625 475 3625 1625 0 1");
    ASSERT_NE(g, l.end());
    ASSERT_NE(f, l.end());
    EXPECT_LT(g, f);
    // room 0: f before g
    const auto f0 = std::find(l.begin(), l.end(), "L 2025 475 2025 1625 0 1");
    const auto g0 = std::find(l.begin(), l.end(), "L 2025 475 1975 425 0 1");
    ASSERT_NE(f0, l.end());
    EXPECT_LT(f0, g0);
}

// The ridge lies along the longer drawn span of room 0, so the five lines
// never cross: Dims(26) <= Dims(21) < Dims(22) draws the ridge along x.
TEST_F(SlabPlanTest, RidgeFollowsTheDrawnSpans) {
    struct Row {
        double d21, d22, d26;
        bool alongY;
        const char* why;
    };
    const Row rows[] = {
        {5.45, 6.5, 6.5, false, "worked example"},
        {6.0, 6.5, 5.5, false, "rear span shorter: still along x"},
        {6.5, 6.5, 6.5, true, "equal spans: along y"},
        {7.0, 6.5, 6.5, true, "y longer"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        Reset();
        auto& Dm = D().Inp.Dims;
        Dm[21] = Dm[23] = r.d21;
        Dm[22] = Dm[24] = r.d22;
        Dm[26] = r.d26;
        ASSERT_EQ(figures::DrawSlabPlan(), 0);
        const Lines l = Drawn();
        // The third line after room 0's y text value is the ridge.
        // Find room 0's ridge: the line right after the first five-line fan
        // start at the panel's upper-left corner (433, 333).
        auto first = std::find_if(l.begin(), l.end(), [](const std::string& s) {
            return s.rfind("L 433 333 ", 0) == 0 && s.find(" 3 1") == std::string::npos;
        });
        ASSERT_NE(first, l.end());
        ASSERT_LT(first + 2, l.end());
        int x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf((first + 2)->c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2), 4);
        if (r.alongY) {
            EXPECT_EQ(x1, x2);
            EXPECT_LE(y1, y2);
        } else {
            EXPECT_EQ(y1, y2);
            EXPECT_LE(x1, x2);
        }
    }
}

TEST_F(SlabPlanTest, NoWidthAlongTheFaceLineFailsTheFigure) {
    auto& in = D().Inp;
    in.WallThick.Side = 0;
    in.Dims[1] = in.Dims[12] = 0;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(figures::DrawSlabPlan(), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].prompt,
              "図「底版平面図」を描けません。\r底版の幅が図に描ける範囲にありません。\r入力値を確認してください。");
    os_.msgBoxes.clear();
    EXPECT_FALSE(dir_.Exists(figures::kSlabPlanName));
}

}  // namespace
