// The section frame and the load diagram of the bottom-slab load figures.
// The two worked examples are the published line lists; the other expected
// lines are worked out by hand beside each case.
#include "figures/slab/slab_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "figures/figure_file.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::D;
using Lines = std::vector<std::string>;

class SlabPanelTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        D().Pres.FigTextSize = 50;
        D().Pres.LoadFmt = "0.00";
        D().Pres.SeaLandName = {"港外側", "港内側"};
        D().Pres.HeadTrunkName = {"堤頭側", "堤幹側"};
        ASSERT_EQ(fig_.Create(dir_.path(), "KTest.pzk", "KTest.pzk", 65), 0);
    }

    // The drawing lines, without the name and size lines.
    Lines Drawn() const { return Lines(fig_.Lines().begin() + 2, fig_.Lines().end()); }
    static bool Has(const Lines& l, const std::string& s) {
        return std::find(l.begin(), l.end(), s) != l.end();
    }
    static int CountPrefix(const Lines& l, const std::string& p) {
        return static_cast<int>(std::count_if(
            l.begin(), l.end(), [&](const std::string& s) { return s.rfind(p, 0) == 0; }));
    }
    static int CountSuffix(const Lines& l, const std::string& p) {
        return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const std::string& s) {
            return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
        }));
    }

    testsupport::TempDir dir_;
    testsupport::Scripted os_;
    figures::FigureFile fig_;
};

// ---- Frame ---------------------------------------------------------------

TEST_F(SlabPanelTest, FrameWorkedExampleAlongTheFaceLine) {
    auto& in = D().Inp;
    in.RoomCnt[1] = 1;
    in.Dims[1] = 4.0;
    in.Dims[5] = 0.2;
    in.Dims[13] = 0.6;
    in.WallThick.Side = 0.5;
    D().Work.SlabCoordPara[1] = 0.25;
    D().Work.SlabCoordPara[2] = 4.75;
    D().Work.SlabSectionLen[1] = 5.0;
    figures::DrawSlabPanelFrame(fig_, 500, 1000, 1.0, 600, 1);
    const Lines expected = {
        "L 500 500 500 1000 0 1",   "L 500 1000 500 1000 0 1",  "L 500 1000 500 1000 0 1",
        "L 500 1000 500 1000 0 1",  "L 500 1000 3500 1000 0 1", "L 3500 1000 3500 1000 0 1",
        "L 3500 1000 3500 1000 0 1", "L 3500 1000 3500 1000 0 1", "L 3500 1000 3500 500 0 1",
        "L 800 500 800 520 0 1",    "L 920 640 800 520 0 1",    "L 920 640 3080 640 0 1",
        "L 3200 520 3080 640 0 1",  "L 3200 520 3200 500 0 1",  "K 100 875 100 100 0 3",
        "堤頭側",                   "K 3600 875 100 100 0 3",   "堤幹側",
        "L 500 350 500 490 0 1",    "L 500 355 650 355 0 1",    "K 588 355 50 50 0 3",
        "0.250",                    "L 3500 350 3500 490 0 1",  "L 3500 355 3350 355 0 1",
        "K 3288 355 50 50 0 3",     "0.250",                    "L 650 350 650 950 0 1",
        "Y 650 355 3350 355 25 25 2", "K 1938 355 50 50 0 3",   "4.500",
        "K 1975 678 50 50 0 3",     "1室",                      "L 3350 350 3350 950 0 1",
    };
    EXPECT_EQ(Drawn(), expected);
}

// Across the face line without footing, S = 100: walls 0.5, end span 4.0,
// centre span 3.0, partitions 0.4, haunch 0.2, slab 0.6. Room r's left face
// at (0.5 + u) * 100 + 500 with u = 0, E + P = 4.4, C + 4.4 + P = 7.8, ...;
// the haunch ends 20 units further in, the slab top at 1000 - 60 = 940 and
// the haunch begins at 920.
struct RoomCase {
    int rooms;
    int dirNo;
    std::vector<std::string> present;
    const char* lastName;
};

TEST_F(SlabPanelTest, FrameRoomCounts) {
    const RoomCase cases[] = {
        // One room: five room lines, two centre lines, one span.
        {1, 0, {"L 550 500 550 920 0 1", "L 950 920 950 500 0 1"}, "A室"},
        // Two end rooms: u = 0 and 4.4, both 4.0 wide (right face at 990 + 400).
        {2, 0, {"L 990 500 990 920 0 1", "L 1390 920 1390 500 0 1"}, "B室"},
        // Three rooms: E, C, E; room 2 from 990 to 1290, room 3 from 1330.
        {3, 0, {"L 1290 920 1290 500 0 1", "L 1330 500 1330 920 0 1"}, "C室"},
        {8, 0, {}, "H室"},
        {8, 1, {}, "8室"},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.rooms);
        SetUp();
        auto& in = D().Inp;
        in.RoomCnt[1] = in.RoomCnt[2] = static_cast<std::int16_t>(c.rooms);
        in.Dims[1] = in.Dims[2] = 4.0;
        in.Dims[3] = in.Dims[4] = 3.0;
        in.Dims[5] = 0.2;
        in.Dims[12] = 0.4;
        in.Dims[13] = 0.6;
        in.WallThick = {0.5, 0.5, 0.5};
        for (int i = 1; i <= c.rooms + 1; ++i) {
            D().Work.SlabCoordPerp[i] = D().Work.SlabCoordPara[i] = i;  // centre lines 1 m apart
        }
        D().Work.SlabSectionLen[0] = D().Work.SlabSectionLen[1] = c.rooms + 2;
        figures::DrawSlabPanelFrame(fig_, 500, 1000, 1.0, 100, c.dirNo);
        const Lines l = Drawn();
        // 9 outline, 5 per room, 2 captions, 2 walls, n + 1 centre lines and
        // per room a span arrow with its text and the room name.
        EXPECT_EQ(l.size(), 22u + 11u * c.rooms);
        EXPECT_EQ(CountSuffix(l, " 25 25 2"), c.rooms);
        for (const std::string& s : c.present) EXPECT_TRUE(Has(l, s)) << s;
        EXPECT_EQ(l.back(), "L " + std::to_string(500 + 100 * (c.rooms + 1)) + " 350 " +
                                std::to_string(500 + 100 * (c.rooms + 1)) + " 950 0 1");
        EXPECT_EQ(l[l.size() - 2], c.lastName);
        EXPECT_FALSE(fig_.Failed());
    }
}

// Footings 1.0 wide, tip 0.5, root 0.8, haunch 0.2, S = 100, one room of
// 4.0 between walls 0.5: section 7.0 long (X0 + LS = 1200).
TEST_F(SlabPanelTest, FrameFootingKinds) {
    struct KindCase {
        int kind;
        int dirNo;
        int dimArrows;
        std::vector<std::string> present, absent;
    };
    const KindCase cases[] = {
        {0, 0, 1, {}, {"Y 500 355 600 355 25 25 2", "Y 1200 355 1100 355 25 25 2"}},
        {1, 0, 3,
         {"Y 500 355 600 355 25 25 2", "Y 1200 355 1100 355 25 25 2",
          // left haunch from (580, 920) up to the wall face (600, 900);
          // the end of the left footing from the underside to its tip
          "L 580 920 600 900 0 1", "L 500 1000 500 950 0 1", "L 500 350 500 940 0 1"},
         {}},
        {2, 0, 2, {"Y 500 355 600 355 25 25 2"}, {"Y 1200 355 1100 355 25 25 2"}},
        {3, 0, 2, {"Y 1200 355 1100 355 25 25 2"}, {"Y 500 355 600 355 25 25 2"}},
        // Along the face line the footing is never drawn.
        {1, 1, 1, {"L 500 500 500 1000 0 1"}, {"Y 500 355 600 355 25 25 2"}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " dir " + std::to_string(c.dirNo));
        SetUp();
        auto& in = D().Inp;
        in.RoomCnt[1] = in.RoomCnt[2] = 1;
        in.Dims[1] = in.Dims[2] = 4.0;
        in.Dims[5] = 0.2;
        in.Dims[13] = 0.6;
        in.WallThick = {0.5, 0.5, 0.5};
        in.Footing[0].Kind = static_cast<std::int16_t>(c.kind);
        for (int k = 0; k < 2; ++k) {
            const bool on = c.kind == 1 || c.kind == 2 + k;
            in.Footing[0].Width[k] = on ? 1.0 : 0;
            in.Footing[0].TipHeight[k] = on ? 0.5 : 0;
            in.Footing[0].RootHeight[k] = on ? 0.8 : 0;
            in.Footing[0].Haunch[k] = on ? 0.2 : 0;
        }
        D().Work.SlabCoordPerp[1] = 1.25;
        D().Work.SlabCoordPerp[2] = 5.75;
        D().Work.SlabSectionLen[0] = 7.0;
        D().Work.SlabCoordPara[1] = 0.25;
        D().Work.SlabCoordPara[2] = 4.75;
        D().Work.SlabSectionLen[1] = 5.0;
        figures::DrawSlabPanelFrame(fig_, 500, 1000, 1.0, 100, c.dirNo);
        const Lines l = Drawn();
        EXPECT_EQ(CountSuffix(l, " 25 25 2"), c.dimArrows);
        EXPECT_EQ(CountPrefix(l, "L "), 9 + 5 + 2 * 2 + 2 + (c.dimArrows - 1));
        for (const std::string& s : c.present) EXPECT_TRUE(Has(l, s)) << s;
        for (const std::string& s : c.absent) EXPECT_FALSE(Has(l, s)) << s;
    }
}

// A one-room quay wall 4.05 m wide across the face line (front wall 0.5,
// room 3.1, rear wall 0.45) on footings 1.2 wide, 0.8 at the tip, without
// footing haunch: section 6.45 long, S = 3000 / 6.45 = 465.116. Lengths, by
// hand:
//   outer wall faces  x = 500 + [1.2 S] = 1058 and 3500 - 558 = 2942,
//   inner wall faces  x = [(0.5 + 1.2) S + 500] = 1291 and 2733,
//   haunch ends       xB = [H S + 1291], xC = [(3.1 - 2 H) S + xB]
//                     (H 0.2: 1384 and 2640; H 1.0: 1756 and 2268).
// Heights are drawn at V = S unless the slab would hide the room names
// (base line 678, 50 high: T S > 1000 - 628 = 372) or the room floor or the
// footings would come within 10 of the wall stubs ((T + H) S > 490 or
// root S > 490). Then V is the largest scale that keeps the slab top 10
// below the names (T V <= 1000 - 678 - 10 = 312) and the floor and the
// footings 10 below the stubs ((T + H) V <= 490, root V <= 490). Levels:
//   room floor   yA = [1000 - (T + H) V],  slab top [yA + H V],
//   footing tips 1000 - [0.8 V],           roots    1000 - [root V].
// The walls keep their top at 500, the extension lines of the outer faces
// their place (350 to 490).
TEST_F(SlabPanelTest, FrameDrawsTheHeightsOfASquatSectionToASmallerScale) {
    struct Case {
        const char* what;
        double slab, haunch, root;
        int floorY, slabTopY, tipY, rootY, xB, xC;
    };
    const Case cases[] = {
        {"ordinary, V = S: floor [627.907], slab top [721.02]", 0.6, 0.2, 0.8, 628, 721, 628, 628,
         1384, 2640},
        {"slab top [1000 - 0.75 S] = 651 across the names, as in the worked example: V = S, "
         "floor [1000 - 0.95 S] = [558.14], slab top [558 + 93.023]",
         0.75, 0.2, 0.8, 558, 651, 628, 628, 1384, 2640},
        {"slab top [1000 - 0.85 S] = 605 over the names: V = 312 / 0.85 = 367.059, floor "
         "[1000 - 385.412], slab top [615 + 73.412], tips and roots 1000 - [293.647]",
         0.85, 0.2, 0.8, 615, 688, 706, 706, 1384, 2640},
        {"footing roots 1000 - [1.1 S] = 488 above the stubs: V = 490 / 1.1 = 445.455, floor "
         "[1000 - 356.364], slab top [644 + 89.091], tips 1000 - [356.364], roots 1000 - 490",
         0.6, 0.2, 1.1, 644, 733, 644, 510, 1384, 2640},
        {"haunches of 1.0 up to [1000 - 1.6 S] = 256: V = 490 / 1.6 = 306.25, floor 510, slab "
         "top [510 + 306.25], tips and roots 1000 - 245",
         0.6, 1.0, 0.8, 510, 816, 755, 755, 1756, 2268},
        {"squat, slab 1.4: V = 312 / 1.4 = 222.857, floor [1000 - 356.571], slab top "
         "[643 + 44.571], tips 1000 - [178.286], roots 1000 - [245.143]",
         1.4, 0.2, 1.1, 643, 688, 822, 755, 1384, 2640},
        {"slab as thick as a caisson 15.5 high: V = 312 / 15.5 = 20.129, floor "
         "[1000 - 316.026], slab top [684 + 4.026], tips 1000 - [16.103], roots 1000 - [22.142]",
         15.5, 0.2, 1.1, 684, 688, 984, 978, 1384, 2640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        auto& in = D().Inp;
        in.RoomCnt[1] = in.RoomCnt[2] = 1;
        in.Dims[2] = 3.1;
        in.Dims[5] = c.haunch;
        in.Dims[13] = c.slab;
        in.WallThick = {0.5, 0.45, 0.4};
        in.Footing[0].Kind = 1;
        in.Footing[0].Width = {1.2, 1.2, 1.2};
        in.Footing[0].TipHeight = {0.8, 0.8, 0.8};
        in.Footing[0].RootHeight = {c.root, c.root, c.root};
        in.Footing[0].Haunch = {0, 0, 0};
        D().Work.SlabCoordPerp[1] = 1.45;
        D().Work.SlabCoordPerp[2] = 5.025;
        D().Work.SlabSectionLen[0] = 6.45;
        figures::DrawSlabPanelFrame(fig_, 500, 1000, 1.0, 465.116, 0);
        const Lines l = Drawn();
        ASSERT_GE(l.size(), 14u);
        const std::string fl = std::to_string(c.floorY), top = std::to_string(c.slabTopY);
        const std::string tip = std::to_string(c.tipY), root = std::to_string(c.rootY);
        const std::string xB = std::to_string(c.xB), xC = std::to_string(c.xC);
        const Lines outline = {
            "L 1058 500 1058 " + root + " 0 1",
            "L 1058 " + root + " 1058 " + root + " 0 1",
            "L 1058 " + root + " 500 " + tip + " 0 1",
            "L 500 1000 500 " + tip + " 0 1",
            "L 500 1000 3500 1000 0 1",
            "L 3500 " + tip + " 3500 1000 0 1",
            "L 3500 " + tip + " 2942 " + root + " 0 1",
            "L 2942 " + root + " 2942 " + root + " 0 1",
            "L 2942 " + root + " 2942 500 0 1",
            "L 1291 500 1291 " + fl + " 0 1",
            "L " + xB + " " + top + " 1291 " + fl + " 0 1",
            "L " + xB + " " + top + " " + xC + " " + top + " 0 1",
            "L 2733 " + fl + " " + xC + " " + top + " 0 1",
            "L 2733 " + fl + " 2733 500 0 1",
        };
        EXPECT_EQ(Lines(l.begin(), l.begin() + 14), outline);
        EXPECT_TRUE(Has(l, "L 500 350 500 " + std::to_string(c.tipY - 10) + " 0 1"));
        EXPECT_TRUE(Has(l, "L 1058 350 1058 490 0 1"));
        EXPECT_TRUE(Has(l, "L 2942 350 2942 490 0 1"));
        EXPECT_TRUE(Has(l, "Y 500 355 1058 355 25 25 2"));
        EXPECT_FALSE(fig_.Failed());
    }
}

TEST_F(SlabPanelTest, FrameRefusesRoomCountsARecordCannotHold) {
    D().Inp.RoomCnt[2] = 9;
    figures::DrawSlabPanelFrame(fig_, 500, 1000, 1.0, 100, 0);
    EXPECT_TRUE(fig_.Failed());
    EXPECT_TRUE(Drawn().empty());
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(fig_.Close(), -1);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "KTest.pzk"));
}

// ---- Load diagram --------------------------------------------------------

class SlabLoadDiagramTest : public SlabPanelTest {
protected:
    // n rooms across the face line, each 4 m, footings of 1 m on the sides
    // asked for; segment i runs over [XFrom, XTo] of that layout.
    core::SlabLoadRec Layout(int n, bool footL, bool footR) {
        D().Inp.RoomCnt[2] = static_cast<std::int16_t>(n);
        D().Inp.Footing[0].Width[0] = footL ? 1.0 : 0;
        D().Inp.Footing[0].Width[1] = footR ? 1.0 : 0;
        D().Work.SlabSectionLen[0] = 2 + 4.0 * n;
        core::SlabLoadRec r{};
        r.BreakSegNo = r.DesigSegNo = -10000;
        for (int i = 0; i <= n + 1; ++i) {
            r.Seg[i].XFrom = i == 0 ? 0 : 1 + 4.0 * (i - 1);
            r.Seg[i].XTo = i == n + 1 ? 2 + 4.0 * n : 1 + 4.0 * i;
        }
        return r;
    }
    Lines Draw(const core::SlabLoadRec& r, const std::string& mark = "+", double loadScale = 10) {
        figures::DrawSlabPanelLoad(fig_, mark, 500, 1400, 1.0, 500, loadScale, r, "", "", "",
                                   "", 0);
        return Drawn();
    }
};

TEST_F(SlabLoadDiagramTest, WorkedExample) {
    core::SlabLoadRec r = Layout(1, true, true);
    r.BreakSegNo = 0;
    r.Seg[0].Ord = {10, 25};
    r.Seg[0].XBreak = 0.6;
    r.Seg[0].OrdBreak = 15;
    r.Seg[1].Ord = {25, 25};
    r.Seg[2].Ord = {25, 10};
    const Lines expected = {
        "K 3600 1330 70 70 0 3", "", "K 3600 1400 70 70 0 3", "", "K 3600 1470 70 70 0 3", "",
        "K 3600 1540 70 70 0 3", "", "L 500 1400 3500 1400 0 1",
        "Y 500 1500 500 1400 25 25 1", "K 500 1390 50 50 90 3", "10.00",
        "Y 800 1550 800 1400 25 25 1", "K 800 1390 50 50 90 3", "15.00",
        "L 500 1500 800 1550 0 1", "L 800 1550 1000 1650 0 1", "L 500 1400 500 1175 0 1",
        "L 800 1400 800 1175 0 1", "L 1000 1400 1000 1175 0 1", "Y 500 1175 800 1175 25 25 2",
        "K 588 1175 50 50 0 3", "0.600", "Y 800 1175 1000 1175 25 25 2",
        "K 838 1175 50 50 0 3", "0.400", "Y 1000 1650 1000 1400 25 25 1",
        "K 1050 1390 50 50 90 3", "25.00", "L 1000 1650 3000 1650 0 1",
        "Y 3000 1650 3000 1400 25 25 1", "K 3050 1390 50 50 90 3", "25.00",
        "L 3000 1650 3500 1500 0 1", "Y 3500 1500 3500 1400 25 25 1",
        "K 3550 1390 50 50 90 3", "10.00",
    };
    EXPECT_EQ(Draw(r, ""), expected);
}

TEST_F(SlabLoadDiagramTest, AllZeroRecordDrawsOnlyCaptionsBaseAndSegmentLines) {
    core::SlabLoadRec r = Layout(2, true, true);
    const Lines l = Draw(r);
    // 8 caption lines, the base line and one line per segment 0 .. 3.
    ASSERT_EQ(l.size(), 8u + 1u + 4u);
    EXPECT_EQ(CountPrefix(l, "L "), 5);
    EXPECT_EQ(l.back(), "L 5000 1400 5500 1400 0 1");
}

TEST_F(SlabLoadDiagramTest, BlankBreakAndAlternativeNumbersDrawNeither) {
    core::SlabLoadRec r = Layout(1, false, false);
    r.Seg[1].Ord = {20, 20};
    r.Seg[1].XBreak = 3;
    r.Seg[1].OrdBreak = 40;
    r.Seg[1].OrdAlt = {-5, -5};
    const Lines l = Draw(r);
    EXPECT_EQ(CountSuffix(l, " 25 25 2"), 0);   // no dimension chain
    EXPECT_FALSE(Has(l, "40.00"));
    EXPECT_FALSE(Has(l, "-5.00"));
}

// Load scale 1: an ordinate 31 units long is a line, 32 an arrow.
TEST_F(SlabLoadDiagramTest, ShortOrdinatesAreLines) {
    struct C {
        double v;
        std::string mark;
    };
    const C cases[] = {{31, "L 1000 1431 1000 1400 0 1"}, {32, "Y 1000 1432 1000 1400 25 25 1"}};
    for (const C& c : cases) {
        SetUp();
        core::SlabLoadRec r = Layout(1, true, true);
        r.Seg[1].Ord = {c.v, c.v};
        EXPECT_TRUE(Has(Draw(r, "+", 1), c.mark)) << c.v;
    }
}

// -2.500 is six characters whatever LoadFmt: 6 * 50 / 2 + 10 = 160 below.
TEST_F(SlabLoadDiagramTest, NegativeValueIsPlacedByItsThreeDecimalLength) {
    for (const char* fmt : {"0.00", "0.000"}) {
        SetUp();
        D().Pres.LoadFmt = fmt;
        core::SlabLoadRec r = Layout(1, false, false);
        r.Seg[0].Ord = {-2.5, -2.5};
        const Lines l = Draw(r);
        EXPECT_TRUE(Has(l, "K 500 1560 50 50 90 3")) << fmt;
    }
}

// Break in room 1 (1 .. 5) at 3.0 with OrdBreak 40 (chain above the line at
// 1400 - 225 = 1175): ProjVal 5e-6 is no projection, 2e-5 ends the chain at
// XBreak + P (X(3.00002) = 2000).
TEST_F(SlabLoadDiagramTest, ProjectionLimit) {
    struct C {
        double proj;
        std::string thirdExtension, secondPart;
    };
    const C cases[] = {
        {5e-6, "L 3000 1400 3000 1175 0 1", "Y 2000 1175 3000 1175 25 25 2"},
        {2e-5, "L 2000 1400 2000 1175 0 1", "Y 2000 1175 2000 1175 25 25 2"},
    };
    for (const C& c : cases) {
        SetUp();
        core::SlabLoadRec r = Layout(1, false, false);
        r.BreakSegNo = 1;
        r.Seg[1].Ord = {20, 20};
        r.Seg[1].XBreak = 3;
        r.Seg[1].OrdBreak = 40;
        r.Seg[1].ProjVal = c.proj;
        const Lines l = Draw(r);
        const auto ext = std::find(l.begin(), l.end(), "L 1000 1400 1000 1175 0 1");
        ASSERT_NE(ext, l.end()) << c.proj;
        EXPECT_EQ(*(ext + 2), c.thirdExtension) << c.proj;
        EXPECT_TRUE(Has(l, c.secondPart)) << c.proj;
    }
}

// Three rooms, alternative ordinates in room 2 (segment 2, 5 .. 9). Segment
// 3 starts at X(9) = 5000, its value would stand at XS = 5050.
TEST_F(SlabLoadDiagramTest, ValueAfterTheAlternativeSegment) {
    struct C {
        double end2, alt2, start3;
        bool written;
    };
    const C cases[] = {
        {20, -5, 20, false},  // positive, equal to Ord(1) of segment 2
        {20, -5, 30, true},   // positive, differs
        {20, -5, -5, false},  // negative, equal to OrdAlt(1) of segment 2
        {20, -5, -8, true},   // negative, differs
    };
    for (const C& c : cases) {
        SetUp();
        core::SlabLoadRec r = Layout(3, false, false);
        r.DesigSegNo = 2;
        r.Seg[2].Ord = {c.end2, c.end2};
        r.Seg[2].OrdAlt = {c.alt2, c.alt2};
        r.Seg[3].Ord = {c.start3, c.start3};
        const Lines l = Draw(r);
        const std::string y = c.start3 > 0 ? "1390" : "1560";  // -x.000: 6 * 25 + 10 below
        EXPECT_EQ(Has(l, "K 5050 " + y + " 50 50 90 3"), c.written) << c.start3;
        // The ordinate mark is drawn in every case.
        EXPECT_TRUE(Has(l, "Y 5000 " + std::to_string(1400 + static_cast<int>(c.start3 * 10)) +
                               " 5000 1400 25 25 1"))
            << c.start3;
    }
}

// "+", "-" and "" draw alike; "+S" adds the breakdown texts, those at the
// ends of inner segments 10 units lower than the others (MaxOrd 20: 1400 -
// 250 - 200 = 950).
TEST_F(SlabLoadDiagramTest, BreakdownTextsOnlyWithS) {
    core::SlabLoadRec r = Layout(1, false, false);
    r.MaxOrd = 20;
    r.Seg[0].Ord = {10, 10};
    r.Seg[1].Ord = {20, 20};
    r.Seg[2].Ord = {20, 10};
    r.Seg[0].Txt1 = {"a0", "a1", ""};
    r.Seg[1].Txt1 = {"b0", "b1", ""};
    r.Seg[2].Txt1 = {"c0", "c1", ""};
    const Lines plus = Draw(r, "+");
    for (const char* m : {"-", "", "+Q"}) {
        SetUp();
        EXPECT_EQ(Draw(r, m), plus) << m;
    }
    SetUp();
    const Lines s = Draw(r, "+S");
    EXPECT_EQ(s.size(), plus.size() + 2 * 5);
    const auto at = [&](const std::string& t) {
        const auto it = std::find(s.begin(), s.end(), t);
        return it == s.end() ? std::string() : *(it - 1);
    };
    EXPECT_EQ(at("a0"), "K 500 950 50 50 90 3");
    EXPECT_EQ(at("a1"), "K 1000 960 50 50 90 3");   // end of segment 0, g lower
    EXPECT_EQ(at("b0"), "K 1050 950 50 50 90 3");
    EXPECT_EQ(at("c0"), "K 3000 950 50 50 90 3");   // continues room 1, no footing: at X
    EXPECT_EQ(at("c1"), "K 3550 950 50 50 90 3");   // right end at XS
    EXPECT_EQ(at("b1"), "");                        // skipped: segment 2 starts with it
}

TEST_F(SlabLoadDiagramTest, CoordinateOutside16BitsFailsTheFigure) {
    core::SlabLoadRec r = Layout(1, false, false);
    r.Seg[1].Ord = {4000, 4000};  // 1400 + 40000
    Draw(r);
    EXPECT_TRUE(fig_.Failed());
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(fig_.Close(), -1);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "KTest.pzk"));
}

}  // namespace
