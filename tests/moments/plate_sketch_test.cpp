#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/defaults.h"
#include "core/textfile.h"
#include "figures/figure_file.h"
#include "moments/plate_sketch.h"
#include "moments_fixture.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using moments::PlateSketchLoad;

class PlateSketchTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::D().Path.WorkDir = dir_.path();
        core::D().Pres.LoadDecCnt = 2;
        core::D().Pres.FigCnt = 0;
    }
    void TearDown() override { core::D().Path.WorkDir.clear(); }

    // Draws one sketch and returns its lines (name and size lines included).
    // The title names the plate in messages only: the name line stays.
    std::vector<std::string> Sketch(const PlateSketchLoad& ld) {
        figures::FigureFile fig;
        const std::string title = "底版Ａ室（法線直角方向断面）のモーメント計算（浮遊時）";
        EXPECT_EQ(moments::OpenPlateSketch(fig, title), 0);
        EXPECT_EQ(moments::DrawPlateSketch(fig, ld), 0);
        return fig.Lines();
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(prefix, 0) == 0;
    }));
}

// Four-edge plate in quarters, LX 4, LY 5, a uniform 20 kN/m2: every line
// worked out by hand from the drawing rules (k = 15, au = 300, X = 2500 for
// the uniform part and 3200 for the grid).
TEST_F(PlateSketchTest, WorkedExampleByteForByte) {
    PlateSketchLoad ld;
    ld.plateType = 2;
    ld.LX = 4;
    ld.LY = 5;
    ld.P1 = 20;
    ld.P2 = 20;
    ld.split = 1;
    ld.uni = 20;
    ld.n = 4;
    Sketch(ld);
    const char* const lines[] = {
        "  モーメント計算",
        "46 9",
        "L 2500 100 2500 500 0 1",
        "L 2800 100 2800 500 0 1",
        "Y 2500 100 2800 100 25 10 1",
        "Y 2500 500 2800 500 25 10 1",
        "K 2600 560  50   50  0 3",
        "   20.00",
        "K 3800 425  50   50  90 3",
        "LX=  4.000",
        "Y 3725 100 3725 500 25 10 2",
        "K 3375 50  50   50  0 3",
        "LY=  5.000",
        "Y 3300 75 3700 75 25 10 2",
        "K 3250 650   95   95 0 3", "Ⅲ",
        "K 3350 650   95   95 0 3", "Ⅱ",
        "K 3450 650   95   95 0 3", "Ⅰ",
        "K 3550 650   95   95 0 3", "Ⅱ",
        "K 3650 650   95   95 0 3", "Ⅲ",
        "K 3200 150   95   95 0 3", "5",
        "K 3200 250   95   95 0 3", "4",
        "K 3200 350   95   95 0 3", "3",
        "K 3200 450   95   95 0 3", "2",
        "K 3200 550   95   95 0 3", "1",
        "Q 3300 100 3400 200 0 1", "Q 3400 100 3500 200 0 1",
        "Q 3500 100 3600 200 0 1", "Q 3600 100 3700 200 0 1",
        "Q 3300 200 3400 300 0 1", "Q 3400 200 3500 300 0 1",
        "Q 3500 200 3600 300 0 1", "Q 3600 200 3700 300 0 1",
        "Q 3300 300 3400 400 0 1", "Q 3400 300 3500 400 0 1",
        "Q 3500 300 3600 400 0 1", "Q 3600 300 3700 400 0 1",
        "Q 3300 400 3400 500 0 1", "Q 3400 400 3500 500 0 1",
        "Q 3500 400 3600 500 0 1", "Q 3600 400 3700 500 0 1",
    };
    std::string expected;
    for (const char* l : lines) expected += core::Utf8ToCp932(l) + "\r\n";
    EXPECT_EQ(dir_.Read("KM0.pzk"), expected);
    EXPECT_EQ(core::D().Pres.FigCnt, 1);
}

TEST_F(PlateSketchTest, SketchesAreNumberedByTheFigureCounter) {
    EXPECT_EQ(moments::PlateSketchName(), "KM0.pzk");
    PlateSketchLoad ld;
    ld.uni = ld.P1 = ld.P2 = 5;
    ld.LX = ld.LY = 3;
    ld.n = 6;
    Sketch(ld);
    EXPECT_EQ(moments::PlateSketchName(), "KM1.pzk");
    Sketch(ld);
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"KM0.pzk", "KM1.pzk"}));
    EXPECT_EQ(core::D().Pres.FigCnt, 2);
}

// Each row names lines the sketch must hold, worked out by hand.
TEST_F(PlateSketchTest, LoadDiagramCases) {
    struct Row {
        const char* what;
        PlateSketchLoad ld;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Row rows[] = {
        // k = 3: a2 = 6 is too short for a head and becomes a line; yB = 700.
        {"steep trapezoid, three-edge plate in sixths",
         {1, 3, 4, 100, 2, 3, 100, -98, 6},
         {"L 2300 100 2300 700 0 1", "Y 2000 100 2300 100 25 10 1",
          "L 2294 700 2300 700 0 1", "L 2000 100 2294 700 0 1", "K 2025 100  50   50  0 3",
          "P1=  100.00", "K 2025 760  50   50  0 3", "P2=    2.00", "K 2350 450   95   95 0 3",
          "＝"},
         {"Y 2294 700 2300 700 25 10 1"}},
        // A load below zero: base line at X, both arrows pointing left; k = 30.
        {"trapezoid with a negative edge",
         {1, 3, 4, 10, -5, 3, 10, -15, 6},
         {"L 2000 100 2000 700 0 1", "Y 2300 100 2000 100 25 10 1",
          "Y 2150 700 2000 700 25 10 1", "L 2300 100 2150 700 0 1", "K 2000 100  50   50  0 3",
          "P1=   10.00", "K 2000 760  50   50  0 3", "P2=   -5.00"},
         {}},
        // k = 7.5: a2 = 7.5 is a line, its end 2292.5 written half to even.
        {"half-unit length rounded to even",
         {1, 3, 4, 40, 1, 3, 40, -39, 6},
         {"L 2292 700 2300 700 0 1"},
         {}},
        // Uniform 10 (au 300 at k 30) then "＋"; the triangle -15 is drawn
        // from X = 2500 + 300 + 200 = 3000, at = 450, zero at the top edge.
        {"both parts of a three-edge plate",
         {1, 3, 4, 10, -5, 3, 10, -15, 6},
         {"L 2500 100 2500 700 0 1", "L 2800 100 2800 700 0 1", "Y 2500 100 2800 100 25 10 1",
          "Y 2500 700 2800 700 25 10 1", "K 2600 760  50   50  0 3", "   10.00",
          "K 2850 450   95   95 0 3", "＋", "L 3000 100 3000 700 0 1",
          "Y 3450 700 3000 700 25 10 1", "L 3000 100 3450 700 0 1", "K 3000 760  50   50  0 3",
          "  -15.00"},
         {}},
        // Triangular part only: nothing left of X = 2700.
        {"triangle only, three-edge plate",
         {1, 3, 4, 0, 20, 2, 0, 20, 6},
         {"L 3000 100 3000 700 0 1", "Y 2700 700 3000 700 25 10 1", "L 3000 100 2700 700 0 1",
          "K 2800 760  50   50  0 3", "   20.00"},
         {"＝", "＋"}},
        // Four-edge plate: the triangle's full value lies on the top edge;
        // k = 10, au = 100, so the triangle starts at X = 2800 (at = 200).
        {"triangle of a four-edge plate",
         {2, 4, 5, 30, 10, 3, 10, 20, 4},
         {"L 3000 100 3000 500 0 1", "Y 2800 100 3000 100 25 10 1", "L 2800 100 3000 500 0 1",
          "K 2800 100  50   50  0 3",
          "   20.00", "K 2350 350   95   95 0 3", "＝"},
         {}},
        {"negative triangle of a four-edge plate",
         {4, 4, 5, 0, -20, 3, -20, 20, 6},
         {"L 2000 100 2000 700 0 1"},
         {}},
        {"negative uniform load",
         {1, 3, 4, -20, -20, 1, -20, 0, 6},
         {"Y 2800 100 2500 100 25 10 1", "Y 2800 700 2500 700 25 10 1", "K 2500 760  50   50  0 3",
          "  -20.00"},
         {"＝", "＋"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const auto lines = Sketch(r.ld);
        for (const auto& l : r.present) EXPECT_TRUE(Has(lines, l)) << l;
        for (const auto& l : r.absent) EXPECT_FALSE(Has(lines, l)) << l;
    }
}

TEST_F(PlateSketchTest, TriangleOnlyDrawsNothingLeftOfItsOrigin) {
    const auto lines = Sketch({1, 3, 4, 0, 20, 2, 0, 20, 6});
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.size() < 2 || l[1] != ' ' || std::string("LQYK").find(l[0]) == std::string::npos) {
            continue;
        }
        EXPECT_GE(std::stoi(l.substr(2)), 2700) << l;
    }
}

TEST_F(PlateSketchTest, EightDivisionGrid) {
    const auto lines = Sketch({4, 5, 4, 10, 10, 1, 10, 0, 8});
    EXPECT_EQ(CountPrefix(lines, "Q "), 32);
    // Point numbers 9 at the top down to 1 at the bottom, at x = X of the grid.
    EXPECT_TRUE(Has(lines, "K 3200 150   95   95 0 3"));
    EXPECT_TRUE(Has(lines, "K 3200 950   95   95 0 3"));
    EXPECT_TRUE(Has(lines, "9"));
    EXPECT_TRUE(Has(lines, "K 3800 625  50   50  90 3"));
    EXPECT_TRUE(Has(lines, "LX=  5.000"));
    EXPECT_TRUE(Has(lines, "Y 3725 100 3725 900 25 10 2"));
    EXPECT_TRUE(Has(lines, "K 3250 1050   95   95 0 3"));
}

// A load so large that its scale rounds to zero cannot be drawn: the
// figure fails rather than collapse every length to nothing, and the
// message names the plate, not the name line every sketch shares.
TEST_F(PlateSketchTest, ZeroScaleFailsTheSketch) {
    figures::FigureFile fig;
    const std::string title = moments::PlateTitle("法線平行方向側壁港内側", "内部荷重");
    ASSERT_EQ(moments::OpenPlateSketch(fig, title), 0);
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(moments::DrawPlateSketch(fig, {1, 3, 4, 70000, 70000, 1, 70000, 0, 6}), -1);
    EXPECT_TRUE(dir_.Names().empty());
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].prompt,
              testsupport::UndrawablePlateMessage("法線平行方向側壁港内側のモーメント計算（内部荷重）"));
}

// The title of a plate sketch: where the plate lies and its load case, from
// texts that may carry the report's padding (ASCII and ideographic blanks
// at either end, none inside).
TEST_F(PlateSketchTest, TitleNamesThePlateAndItsLoad) {
    const struct {
        const char* place;
        const char* load;
        const char* title;
    } rows[] = {
        {"法線直角方向側壁", "浮遊時", "法線直角方向側壁のモーメント計算（浮遊時）"},
        {"底版Ａ室（法線直角方向断面）", "    　  上向き荷重－その１(上側)",
         "底版Ａ室（法線直角方向断面）のモーメント計算（上向き荷重－その１(上側)）"},
        {"  法線平行方向側壁港外側　", "波圧 ", "法線平行方向側壁港外側のモーメント計算（波圧）"},
        {"法線直角方向隔壁", "据付時の水位差による等分布荷重",
         "法線直角方向隔壁のモーメント計算（据付時の水位差による等分布荷重）"},
    };
    for (const auto& r : rows) EXPECT_EQ(moments::PlateTitle(r.place, r.load), r.title) << r.place;
}

}  // namespace
