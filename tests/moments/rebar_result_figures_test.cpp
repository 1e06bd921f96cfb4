// The rebar results of the member-design section: the figures of the side
// walls, bottom-slab rooms and partition walls, the footing tables and the
// order in which both member designs write them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments/footing_bar_result.h"
#include "moments/rebar_result_figures.h"
#include "moments_fixture.h"
#include "rebar/layout.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"

namespace {

// Lines that hold `text`.
long CountContaining(const std::vector<std::string>& lines, const std::string& text) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    });
}

class RebarResultTest : public testsupport::MomentsTest {
protected:
    void SetUp() override {
        MomentsTest::SetUp();
        FillBars();
        rebar::MakeBarPosNames();
    }

    // The fixture of bar arrays from which the golden figures were worked
    // out by hand: sizes, a second size on every third cell and spacings
    // that follow from the cell's indices, and four cells without bars.
    static void FillBars() {
        static const int kSizes[7] = {13, 16, 19, 22, 25, 29, 32};
        core::ResultData& r = core::D().Res;
        for (int p = 0; p <= 9; ++p)
            for (int s = 0; s <= 5; ++s)
                for (int loc = 0; loc <= 82; ++loc)
                    for (int t = 0; t <= 1; ++t) {
                        const int k = p + 2 * s + 3 * loc + 5 * t;
                        const int d2 = k % 3 == 0 ? kSizes[(k / 7) % 7] : 0;
                        r.BarDia1[p][s][loc][t] = static_cast<std::int16_t>(kSizes[k % 7]);
                        r.BarDia2[p][s][loc][t] = static_cast<std::int16_t>(d2);
                        r.BarPitch[p][s][loc][t] = d2 ? 12.5 : (k % 2 ? 25.0 : 30.0);
                    }
        for (const auto& c : {std::array<int, 4>{4, 2, 17, 0}, {2, 2, 43, 0}, {3, 1, 46, 0},
                              {2, 3, 56, 0}}) {
            r.BarDia1[c[0]][c[1]][c[2]][c[3]] = 0;
            r.BarDia2[c[0]][c[1]][c[2]][c[3]] = 0;
            r.BarPitch[c[0]][c[1]][c[2]][c[3]] = 0;
        }
    }

    std::vector<std::string> Figure(const std::string& name) const {
        return testsupport::ReadCp932Lines(dir_, name);
    }
    static void ExpectGolden(const std::vector<std::string>& lines, const std::string& name) {
        const auto golden = testsupport::GoldenLines("moments", name);
        ASSERT_EQ(lines.size(), golden.size()) << name;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], golden[i]) << name << " line " << i + 1;
        }
    }
    // The report lines that name a figure or a heading, in order.
    std::vector<std::string> Outline() const {
        std::vector<std::string> out;
        for (const std::string& l : Body()) {
            if (l.rfind("$M1", 0) == 0 || l.find(".pzk") != std::string::npos) out.push_back(l);
        }
        return out;
    }
};

// ---- Figures against the golden files -----------------------------------------

TEST_F(RebarResultTest, WallOfTwoRoomsSixDivisionsWithStateLines) {
    auto& d = core::D();
    d.Opt.MomDivCnt = 6;
    d.Opt.MomSumStateSw = 1;
    d.Inp.RoomCnt[1] = 2;
    d.Inp.RoomCnt[2] = 1;
    ASSERT_EQ(moments::DrawWallBarResult(2), 0);
    const auto lines = Figure("K総側2.pzk");
    EXPECT_EQ(lines.size(), 254u);
    ExpectGolden(lines, "K総側2.pzk");
}

TEST_F(RebarResultTest, WallOfOneRoomEightDivisionsWithoutStateLines) {
    auto& d = core::D();
    d.Opt.MomDivCnt = 8;
    d.Opt.MomSumStateSw = 2;
    d.Inp.RoomCnt[1] = 2;
    d.Inp.RoomCnt[2] = 1;
    ASSERT_EQ(moments::DrawWallBarResult(0), 0);
    ExpectGolden(Figure("K総側0.pzk"), "K総側0.pzk");
}

TEST_F(RebarResultTest, SlabRoomsOfBothDirections) {
    auto& d = core::D();
    d.Inp.RoomCnt[1] = 3;
    d.Inp.RoomCnt[2] = 2;
    ASSERT_EQ(moments::DrawSlabBarResult(2, 0), 0);
    ASSERT_EQ(moments::DrawSlabBarResult(3, 1), 0);
    ExpectGolden(Figure("KB総鉄.pzk"), "KB総鉄.pzk");
    ExpectGolden(Figure("K3総鉄.pzk"), "K3総鉄.pzk");
}

TEST_F(RebarResultTest, PartitionWallsOfSixAndEightDivisions) {
    auto& d = core::D();
    d.Opt.MomDivCnt = 6;
    ASSERT_EQ(moments::DrawPartitionBarResult(4), 0);
    d.Opt.MomDivCnt = 8;
    ASSERT_EQ(moments::DrawPartitionBarResult(5), 0);
    ExpectGolden(Figure("K総鉄隔直.pzk"), "K総鉄隔直.pzk");
    ExpectGolden(Figure("K総鉄隔平.pzk"), "K総鉄隔平.pzk");
}

// A wall of three rooms also shows section 1 on column Ⅰ: two more texts
// on each of the rows above point 1 than a wall of two rooms.
TEST_F(RebarResultTest, ThreeRoomsAddTheInnerBarsOfColumnOne) {
    auto& d = core::D();
    d.Opt.MomDivCnt = 6;
    d.Opt.MomSumStateSw = 2;
    const auto texts = [&](int rooms) {
        d.Inp.RoomCnt[1] = static_cast<std::int16_t>(rooms);
        EXPECT_EQ(moments::DrawWallBarResult(1), 0);
        return CountContaining(Figure("K総側1.pzk"), " 70 70 ");
    };
    EXPECT_EQ(texts(1), 6 * 12 + 12);
    EXPECT_EQ(texts(2), 6 * 14 + 12);
    EXPECT_EQ(texts(3), 6 * 16 + 12);
    // Column Ⅰ (x = 1255) of the top row: bracketed 'Ⅰ, then sections 1, then 'Ⅰ.
    const auto lines = Figure("K総側1.pzk");
    const auto at = std::find(lines.begin(), lines.end(), "K 1255 830 70 70 0 3");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(at[1], "(D13,32@125)");  // cell (7, 4, 9): k = 42 -> 13 and 32
    EXPECT_EQ(at[2], "K 1255 900 70 70 0 3");
    EXPECT_EQ(at[3], " D16,29@125");   // cell (7, 1, 9): k = 36 -> 16 and 29
}

// ---- Report lines ---------------------------------------------------------------

TEST_F(RebarResultTest, ReportLinesOfTheFamily) {
    auto& d = core::D();
    d.Inp.RoomCnt[1] = 2;
    d.Inp.RoomCnt[2] = 2;
    ASSERT_EQ(moments::DrawWallBarResult(1), 0);
    ASSERT_EQ(moments::DrawSlabBarResult(1, 0), 0);
    ASSERT_EQ(moments::DrawSlabBarResult(2, 1), 0);
    ASSERT_EQ(moments::DrawPartitionBarResult(5), 0);
    const std::vector<std::string> expected = {
        "$0  5行.pfm          K総側1.pzk",
        "01   配筋結果－法線平行方向側壁港外側",  // wall 1's first location, up to "－"
        "02      上(左)側：内側の鉄筋",
        "03      下(右)側：外側の鉄筋",
        "04      (　)付き：隅角部の鉄筋",
        "$0  5行.pfm          KA総鉄.pzk",
        "01   配筋結果－底版A室",
        "02      上(左)側：上側の鉄筋",
        "03      下(右)側：下側の鉄筋",
        "$0  5行.pfm          K2総鉄.pzk",
        "01   配筋結果－底版2室",
        "02      上(左)側：上側の鉄筋",
        "03      下(右)側：下側の鉄筋",
        "$1  2行.pfm          K総鉄隔平.pzk",
        "01   配筋結果－法線平行方向隔壁",
    };
    ASSERT_EQ(core::D().Tbl.RebarLocName[9], "法線平行方向側壁港外側－水平方向内側鉄筋");
    EXPECT_EQ(Body(), expected);
    EXPECT_EQ(Figure("K総鉄隔平.pzk")[0], "K総鉄隔平.pzk  配筋結果");
}

TEST_F(RebarResultTest, WallNameWithoutDashIsSideWall) {
    core::D().Tbl.RebarLocName[17] = "前壁";
    ASSERT_EQ(moments::DrawWallBarResult(2), 0);
    EXPECT_EQ(Body()[1], "01   配筋結果－側壁");
}

// ---- Footing tables -------------------------------------------------------------

struct FootBars {
    int d1, d2;
    double pitch;
};

class FootingTableTest : public RebarResultTest {
protected:
    static void Bars(int layer, int side, FootBars b) {
        core::ResultData& r = core::D().Res;
        r.BarDia1[layer][side][0][0] = static_cast<std::int16_t>(b.d1);
        r.BarDia2[layer][side][0][0] = static_cast<std::int16_t>(b.d2);
        r.BarPitch[layer][side][0][0] = b.pitch;
    }
};

TEST_F(FootingTableTest, BothSides) {
    auto& d = core::D();
    d.Inp.Footing[0].Kind = 1;
    Bars(1, 1, {22, 0, 25});     // one bar of 22 mm at 25 cm
    Bars(2, 1, {25, 22, 12.5});  // 25 + 22 mm at 12.5 cm
    Bars(1, 2, {16, 0, 30});
    Bars(2, 2, {0, 0, 0});
    d.Res.FootShearRebar[1].Dia = 16;
    d.Res.FootShearRebar[1].Spacing = 200;
    d.Res.FootShearRebar[2].Dia = 0;
    ASSERT_EQ(moments::WriteFootingBarResult(), 0);
    const std::vector<std::string> expected = {
        "$1  2行.pfm",
        "01  上側筋、下側筋",
        "$H  配筋結果FH.pfm",
        "$0  配筋結果FH.pfm",
        "$0  配筋結果F.pfm",
        "00  港外側上側",
        "05    D22  ",
        "06  25.0",
        "$0  配筋結果F.pfm",
        "00        下側",  // six blanks: "港外側" is six bytes
        "05  D25,D22",
        "06  12.5",
        "$0  配筋結果F.pfm",
        "00  港内側上側",
        "05    D16  ",
        "06  30.0",
        "$0  配筋結果F.pfm",
        "00        下側",
        "05    D0  ",
        "06   0.0",
        "$H",
        "$0  2行.pfm",
        "01  せん断補強筋",
        "$H  配筋結果F2H.pfm",
        "$0  配筋結果F2H.pfm",
        "$0  配筋結果F2.pfm",
        "00  港外側",
        "07  D16",
        "08    200",
        "$0  配筋結果F2.pfm",
        "00  港内側",
        "07  ---",
        "08  -----",
        "$H",
    };
    EXPECT_EQ(Body(), expected);
}

TEST_F(FootingTableTest, OneSideKindsAndSideNames) {
    struct Case {
        int kind;
        const char* side;  // the side whose rows are written
    } cases[] = {{2, "海側"}, {3, "陸側"}};
    for (const Case& c : cases) {
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K4.pdt", "部材の設計"), 0);
        auto& d = core::D();
        d.Pres.SeaLandName[0] = "海側";
        d.Pres.SeaLandName[1] = "陸側";
        d.Inp.Footing[0].Kind = static_cast<std::int16_t>(c.kind);
        ASSERT_EQ(moments::WriteFootingBarResult(), 0);
        const auto body = Body();
        const auto count = [&](const std::string& line) {
            return std::count(body.begin(), body.end(), line);
        };
        EXPECT_EQ(count("$0  配筋結果F.pfm"), 2) << c.kind;
        EXPECT_EQ(count("$0  配筋結果F2.pfm"), 1) << c.kind;
        EXPECT_EQ(count(std::string("00  ") + c.side + "上側"), 1) << c.kind;
        EXPECT_EQ(count("00      下側"), 1) << c.kind;  // four bytes
        EXPECT_EQ(count(std::string("00  ") + c.side), 1) << c.kind;
    }
}

// ---- The whole rebar-result part ---------------------------------------------------

class RebarResultsOrderTest : public RebarResultTest {
protected:
    void Caisson(int along, int across, int footingKind) {
        auto& d = core::D();
        d.Inp.RoomCnt[1] = static_cast<std::int16_t>(along);
        d.Inp.RoomCnt[2] = static_cast<std::int16_t>(across);
        d.Inp.Footing[0].Kind = static_cast<std::int16_t>(footingKind);
    }
    // A head caisson whose head side carries a higher wave than its trunk
    // side (layout pattern above 1) or the same wave (pattern 0 or 1).
    void Head(bool differentSides) {
        auto& d = core::D();
        d.Opt.HeadCaissonFlg = 1;
        d.Inp.WaveHeight[0][0] = 5.0;
        d.Inp.WaveHeight[0][3] = differentSides ? 3.0 : 5.0;
    }
};

TEST_F(RebarResultsOrderTest, StandardCaissonWithFooting) {
    Caisson(2, 3, 1);
    ASSERT_EQ(moments::WriteRebarResults(), 0);
    const std::vector<std::string> expected = {
        "$M1 配筋結果－側壁",
        "$0  5行.pfm          K総側0.pzk",
        "$0  5行.pfm          K総側1.pzk",
        "$0  5行.pfm          K総側2.pzk",
        "$0  5行.pfm          K総側3.pzk",
        "$M1 配筋結果－底版",
        "$0  5行.pfm          KA総鉄.pzk",
        "$0  5行.pfm          KB総鉄.pzk",
        "$0  5行.pfm          KC総鉄.pzk",
        "$M1 配筋結果－隔壁",
        "$1  2行.pfm          K総鉄隔直.pzk",
        "$1  2行.pfm          K総鉄隔平.pzk",
        "$M1 配筋結果－フーチング",
    };
    EXPECT_EQ(Outline(), expected);
    EXPECT_EQ(Body().back(), "$H");  // the footing tables close the part
    EXPECT_TRUE(dir_.Exists("K総鉄隔平.pzk"));
}

TEST_F(RebarResultsOrderTest, RoomCountsDecideThePartitionFigures) {
    struct Case {
        int along, across;
        bool heading, kind4, kind5;
    } cases[] = {
        {1, 1, false, false, false},  // one room each way: no partition heading
        {1, 3, true, false, true},    // rooms across the face line only: kind 5
        {3, 1, true, true, false},
    };
    for (const Case& c : cases) {
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K4.pdt", "部材の設計"), 0);
        Caisson(c.along, c.across, 0);
        ASSERT_EQ(moments::WriteRebarResults(), 0);
        const auto outline = Outline();
        const auto has = [&](const std::string& s) {
            return std::find(outline.begin(), outline.end(), s) != outline.end();
        };
        EXPECT_EQ(has("$M1 配筋結果－隔壁"), c.heading) << c.along << c.across;
        EXPECT_EQ(has("$1  2行.pfm          K総鉄隔直.pzk"), c.kind4) << c.along << c.across;
        EXPECT_EQ(has("$1  2行.pfm          K総鉄隔平.pzk"), c.kind5) << c.along << c.across;
        EXPECT_FALSE(has("$M1 配筋結果－フーチング"));  // no footing
        EXPECT_EQ(CountContaining(outline, "総鉄.pzk"), c.across);
    }
}

TEST_F(RebarResultsOrderTest, HeadCaissonOfDifferentSides) {
    Caisson(2, 1, 0);
    Head(true);
    ASSERT_GT(rebar::GetLayoutPattern(0), 1);
    ASSERT_EQ(moments::WriteRebarResults(), 0);
    const std::vector<std::string> expected = {
        "$M1 配筋結果－側壁",
        "$0  5行.pfm          K総側0.pzk",
        "$0  5行.pfm          K総側1.pzk",
        "$0  5行.pfm          K総側2.pzk",
        "$0  5行.pfm          K総側3.pzk",
        "$0  5行.pfm          K総側4.pzk",
        "$0  5行.pfm          K総側5.pzk",
        "$0  5行.pfm          K総側6.pzk",
        "$0  5行.pfm          K総側7.pzk",
        "$M1 配筋結果－底版",
        "$0  5行.pfm          KA総鉄.pzk",
        "$0  5行.pfm          K1総鉄.pzk",
        "$0  5行.pfm          K2総鉄.pzk",
        "$M1 配筋結果－隔壁",
        "$1  2行.pfm          K総鉄隔直.pzk",
    };
    EXPECT_EQ(Outline(), expected);
}

// A head caisson loaded alike on both sides (layout pattern 0 or 1) designs
// only the wall groups of walls 0 .. 3; walls 4 .. 7 would show bars this
// calculation never chose, so they are drawn only from pattern 2 on.
TEST_F(RebarResultsOrderTest, HeadCaissonDrawsWallsFourToSevenOnlyWhenDesigned) {
    struct Case {
        int along, across;
        bool differentSides;
        int pattern;
        int walls;
    } cases[] = {
        {1, 1, false, 0, 4},
        {1, 2, false, 1, 4},
        {1, 1, true, 2, 8},
    };
    for (const Case& c : cases) {
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K4.pdt", "部材の設計"), 0);
        for (int w = 0; w <= 7; ++w) {
            std::filesystem::remove(dir_ / ("K総側" + std::to_string(w) + ".pzk"));
        }
        Caisson(c.along, c.across, 0);
        Head(c.differentSides);
        ASSERT_EQ(rebar::GetLayoutPattern(0), c.pattern);
        ASSERT_EQ(moments::WriteRebarResults(), 0);
        EXPECT_EQ(CountContaining(Outline(), "K総側"), c.walls) << c.pattern;
        EXPECT_EQ(dir_.Exists("K総側7.pzk"), c.walls == 8) << c.pattern;
        EXPECT_TRUE(dir_.Exists("K1総鉄.pzk"));  // the head-direction slab is drawn all the same
    }
}

TEST_F(RebarResultsOrderTest, OmittedHeadSlabHasNoHeadDirectionFigures) {
    Caisson(2, 1, 0);
    Head(true);
    core::D().Opt.OmitHeadSlabFlg = 1;
    ASSERT_EQ(moments::WriteRebarResults(), 0);
    const auto outline = Outline();
    EXPECT_NE(std::find(outline.begin(), outline.end(), "$0  5行.pfm          KA総鉄.pzk"),
              outline.end());
    EXPECT_EQ(std::find(outline.begin(), outline.end(), "$0  5行.pfm          K1総鉄.pzk"),
              outline.end());
}

// A figure that cannot be written stops the part: the section that names it
// and the figure are gone.
TEST_F(RebarResultsOrderTest, AFigureThatCannotBeWrittenStops) {
    Caisson(1, 1, 1);
    core::D().Path.WorkDir = dir_.path() / "missing";
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(moments::WriteRebarResults(), -1);
    EXPECT_FALSE(core::CurrentReport().IsOpen());
    EXPECT_TRUE(dir_.Names().empty());
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("K総側0.pzk"), std::string::npos);
}

}  // namespace
