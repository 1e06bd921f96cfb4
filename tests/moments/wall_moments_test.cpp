/*
 * Exercises the side-wall moment driver moments::CalcWallMoment one design state at a time. The
 * fixture gives states 1 to 3 a floating load, internal loads that differ by one per wall so that
 * a grid copied from another wall shows, and an earth pressure on wall 2; Breakwater switches to
 * the breakwater facility and adds two-part wave pressure on walls 0 and 1. Each test runs the
 * driver, then reads back the "$M" block headings of the report, the block titles of Chk_Mo_So.csv
 * and the grids of WallGrids(state), comparing grids with the plate engine rerun on the same wall
 * span and ordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments/plate_moment.h"
#include "moments/plate_span.h"
#include "moments/wall_moments.h"
#include "drivers_fixture.h"
#include "moments_fixture.h"
#include "support/cp932_lines.h"

namespace {

using core::MomentGridRec;

class WallMomentsTest : public testsupport::DriversTest {
protected:
    void SetUp() override {
        DriversTest::SetUp();
        auto& d = core::D();
        for (int state = 1; state <= 3; ++state) {
            // Wall w gets 20 + w at the top and 80 + w at the foot, so wall 3 gets 23 and 83 and a
            // grid taken from wall 0's load can be told apart.
            auto& s = d.Work.WallLoadSum[state];
            s.Floating.Lower = 60;
            for (int w = 0; w <= 3; ++w) s.Inner[w] = {20.0 + w, 80.0 + w, ""};
            s.Earth[2] = {5, 40, ""};
        }
        // These texts name the two wave parts in captions and messages, as in "その１(H.W.L 波の山)".
        d.Work.DesignLoadAux[1] = "H.W.L 波の山";
        d.Work.DesignLoadAux[2] = "H.W.L 波の谷";
    }

    // With differentHalves the heights at WaveHeight[0][0] and [0][3] differ (6.0 and 5.0), which
    // for a head caisson splits the perpendicular walls' internal load into head-side and
    // trunk-side blocks; the wave loads go to walls 0 and 1 of every state.
    void Breakwater(bool head, bool differentHalves) {
        auto& d = core::D();
        d.Opt.FacilitySw = 2;
        d.Opt.HeadCaissonFlg = head ? 1 : 0;
        d.Inp.WaveHeight[0][0] = 6.0;
        d.Inp.WaveHeight[0][3] = differentHalves ? 5.0 : 6.0;
        for (int state = 1; state <= 3; ++state) {
            auto& s = d.Work.WallLoadSum[state];
            for (int w = 0; w <= 1; ++w) {
                s.Wave1[w] = {50, 90, ""};
                s.Wave2[w] = {-30, 10, ""};
            }
        }
    }

    // Block headings are the report lines beginning with "$M"; in StepsByFacilityAndState the
    // digit after it follows the design method, 2 for method 0 and 3 for method 1.
    std::vector<std::string> Headings() const {
        std::vector<std::string> out;
        for (const auto& l : Body()) {
            if (l.rfind("$M", 0) == 0) out.push_back(l);
        }
        return out;
    }
    // Titles of the blocks of the side-wall check file.
    std::vector<std::string> CheckTitles() const {
        std::vector<std::string> out;
        if (!dir_.Exists("Chk_Mo_So.csv")) return out;
        for (const auto& l : testsupport::ReadCp932Lines(dir_, "Chk_Mo_So.csv")) {
            // A title is a quoted line with no quote-comma pair in it, which leaves out the data
            // rows; when the file is absent the list stays empty.
            if (l.size() > 1 && l[0] == '"' && l.find("\",") == std::string::npos) out.push_back(l);
        }
        return out;
    }
    // The grid the plate engine gives for a side-wall plate (no report).
    static MomentGridRec Plate(int type, int wall, double P1, double P2, const std::string& label) {
        double LX = 0;
        double LY = 0;
        moments::GetWallSpan(LX, LY, wall);
        // The engine is called with the type negated and an empty second caption, and the result
        // is copied out of MomWork[0] before the next call overwrites it.
        EXPECT_EQ(moments::CalcPlateMoment(-type, LX, LY, P1, P2, label, ""), 0);
        return core::D().Work.MomWork[0];
    }
    static const MomentGridRec& Grid(int state, int wall, int end, int caseNo) {
        // Grids are indexed by wall 0 to 3, end 0 or 1 and load case; these tests read case 0 for
        // the floating state, 1 for internal load, 2 for wave pressure and 4 for earth pressure.
        return moments::WallGrids(state)[wall][end][caseNo];
    }
    int Count(const std::string& line) const {
        const auto b = Body();
        return static_cast<int>(std::count(b.begin(), b.end(), line));
    }
};

// Which blocks a design state writes, in their order.
TEST_F(WallMomentsTest, StepsByFacilityAndState) {
    struct Row {
        const char* what;
        int facility;  // 1 quay wall, 2 breakwater
        bool head, halves;
        // method sets DesignMethodSw and draught sets Level[15]; check titles start with the
        // state's prefix, 許or終- for state 1, 使- for 2 and 地- for 3.
        int method, state;
        double draught;
        std::vector<std::string> headings;
        std::vector<std::string> checks;
    };
    // Floating blocks come only outside the seismic state and with a draught; earth pressure
    // appears only for the quay wall and wave pressure only for the breakwater outside the seismic
    // state.
    const Row rows[] = {
        {"quay wall, allowable stress", 1, false, false, 0, 1, 6.0,
         {"$M2 法線直角方向側壁 浮遊時", "$M2 法線直角方向側壁 内部荷重", "$M2 法線平行方向側壁 浮遊時",
          "$M2 法線平行方向側壁港外側 内部荷重", "$M2 法線平行方向側壁港内側 内部荷重",
          "$M2 法線平行方向側壁港内側 主働土圧"},
         {"\"許or終-側-浮\"", "\"許or終-側(堤頭)内\"", "\"許or終-前後浮\"", "\"許or終-前内\"",
          "\"許or終-後内\"", "\"許or終-後土\""}},
        {"quay wall, seismic: no floating state", 1, false, false, 1, 3, 6.0,
         {"$M3 法線直角方向側壁 内部荷重", "$M3 法線平行方向側壁港外側 内部荷重",
          "$M3 法線平行方向側壁港内側 内部荷重", "$M3 法線平行方向側壁港内側 主働土圧"},
         {"\"地-側(堤頭)内\"", "\"地-前内\"", "\"地-後内\"", "\"地-後土\""}},
        {"no draught: no floating state", 1, false, false, 1, 2, 0.0,
         {"$M3 法線直角方向側壁 内部荷重", "$M3 法線平行方向側壁港外側 内部荷重",
          "$M3 法線平行方向側壁港内側 内部荷重", "$M3 法線平行方向側壁港内側 主働土圧"},
         {"\"使-側(堤頭)内\"", "\"使-前内\"", "\"使-後内\"", "\"使-後土\""}},
        {"breakwater head caisson with different halves", 2, true, true, 1, 1, 6.0,
         {"$M3 法線直角方向側壁 浮遊時", "$M3 法線直角方向側壁堤頭側 内部荷重",
          "$M3 法線直角方向側壁堤幹側 内部荷重", "$M3 法線直角方向側壁堤頭側 波圧",
          "$M3 法線平行方向側壁 浮遊時", "$M3 法線平行方向側壁港外側 内部荷重",
          "$M3 法線平行方向側壁港内側 内部荷重", "$M3 法線平行方向側壁港外側 波圧"},
         {"\"許or終-側-浮\"", "\"許or終-側(堤頭)内\"", "\"許or終-側堤幹内\"",
          "\"許or終-側堤頭波\"", "\"許or終-前後浮\"", "\"許or終-前内\"", "\"許or終-後内\"",
          "\"許or終-前波\""}},
        {"breakwater, not a head caisson", 2, false, false, 1, 2, 6.0,
         {"$M3 法線直角方向側壁 浮遊時", "$M3 法線直角方向側壁 内部荷重", "$M3 法線平行方向側壁 浮遊時",
          "$M3 法線平行方向側壁港外側 内部荷重", "$M3 法線平行方向側壁港内側 内部荷重",
          "$M3 法線平行方向側壁港外側 波圧"},
         {"\"使-側-浮\"", "\"使-側(堤頭)内\"", "\"使-前後浮\"", "\"使-前内\"", "\"使-後内\"",
          "\"使-前波\""}},
        {"breakwater, seismic: internal loads only", 2, true, false, 1, 3, 6.0,
         {"$M3 法線直角方向側壁 内部荷重", "$M3 法線平行方向側壁港外側 内部荷重",
          "$M3 法線平行方向側壁港内側 内部荷重"},
         {"\"地-側(堤頭)内\"", "\"地-前内\"", "\"地-後内\""}},
    };
    // SetUp is not rerun between rows, so settings carry into the next row; the quay-wall rows run
    // first and each breakwater row calls Breakwater itself.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The report is reopened and the check file deleted so that Headings and CheckTitles see
        // only this row's output.
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "部材力"), 0);
        std::filesystem::remove(dir_.path() / "Chk_Mo_So.csv");
        auto& d = core::D();
        if (r.facility == 2) Breakwater(r.head, r.halves);
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(r.method);
        d.Inp.Level[15] = r.draught;
        ASSERT_EQ(moments::CalcWallMoment(r.state), 0);
        EXPECT_EQ(Headings(), r.headings);
        EXPECT_EQ(CheckTitles(), r.checks);
    }
}

// A load too large to draw stops the calculation at its plate's sketch, and
// the message names the plate by its block's heading: the wall as the
// report names it (member and direction) and the load, with the part of a
// wave pressure.
TEST_F(WallMomentsTest, UndrawablePlateNamesItsWallAndLoad) {
    struct Row {
        const char* what;
        int facility;
        void (*enter)(core::WallLoadSumRec&);
        const char* title;
    };
    // A lower ordinate of 1e300 on one load makes its plate undrawable; the driver shows one
    // message, answered OK from the queue, and returns -1.
    const Row rows[] = {
        {"floating state", 1, [](core::WallLoadSumRec& s) { s.Floating.Lower = 1e300; },
         "法線直角方向側壁のモーメント計算（浮遊時）"},
        {"internal load of the land-side wall", 1, [](core::WallLoadSumRec& s) { s.Inner[2].Lower = 1e300; },
         "法線平行方向側壁港内側のモーメント計算（内部荷重）"},
        {"earth pressure", 1, [](core::WallLoadSumRec& s) { s.Earth[2].Lower = 1e300; },
         "法線平行方向側壁港内側のモーメント計算（主働土圧）"},
        {"second part of the wave pressure", 2, [](core::WallLoadSumRec& s) { s.Wave2[1].Lower = 1e300; },
         "法線平行方向側壁港外側のモーメント計算（波圧 その２(H.W.L 波の谷)）"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // SetUp restores the loads so that only this row's load is oversized; the draught of 6.0
        // lets the floating block run.
        SetUp();
        auto& d = core::D();
        if (r.facility == 2) Breakwater(false, false);
        d.Inp.Level[15] = 6.0;
        r.enter(d.Work.WallLoadSum[1]);
        // Clearing the recorded boxes first means the size check counts this call's messages only.
        os_.msgBoxes.clear();
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(moments::CalcWallMoment(1), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_EQ(os_.msgBoxes[0].prompt, testsupport::UndrawablePlateMessage(r.title));
    }
}

// Every grid lands at both ends of the walls it stands for.
TEST_F(WallMomentsTest, GridsStoredPerWallEndAndCase) {
    // Head caisson with different halves, so each wall of a pair gets its own internal-load plate.
    Breakwater(true, true);
    core::D().Opt.DesignMethodSw = 1;
    ASSERT_EQ(moments::CalcWallMoment(1), 0);
    // The floating load is 0 at the top and 60 at the foot; walls 0 and 3 share one expected plate
    // and walls 1 and 2 another, because each pair has the same span.
    const MomentGridRec floating0 = Plate(1, 0, 0, 60, "浮:浮遊時");
    const MomentGridRec floating1 = Plate(1, 1, 0, 60, "浮:浮遊時");
    // Internal loads enter the plates with their sign reversed: wall 0's 20 and 80 become -20 and
    // -80.
    const MomentGridRec inner0 = Plate(1, 0, -20, -80, "内:完成後－内から");
    const MomentGridRec inner3 = Plate(1, 3, -23, -83, "内:完成後－内から");
    const MomentGridRec inner1 = Plate(1, 1, -21, -81, "内:完成後－内から");
    const MomentGridRec inner2 = Plate(1, 2, -22, -82, "内:完成後－内から");
    for (int end = 0; end <= 1; ++end) {
        SCOPED_TRACE(end);
        EXPECT_TRUE(testsupport::SameMoments(Grid(1, 0, end, 0), floating0));
        EXPECT_TRUE(testsupport::SameMoments(Grid(1, 3, end, 0), floating0));
        EXPECT_TRUE(testsupport::SameMoments(Grid(1, 1, end, 0), floating1));
        EXPECT_TRUE(testsupport::SameMoments(Grid(1, 2, end, 0), floating1));
        EXPECT_TRUE(testsupport::SameMoments(Grid(1, 0, end, 1), inner0));
        EXPECT_TRUE(testsupport::SameMoments(Grid(1, 3, end, 1), inner3));
        EXPECT_TRUE(testsupport::SameMoments(Grid(1, 1, end, 1), inner1));
        EXPECT_TRUE(testsupport::SameMoments(Grid(1, 2, end, 1), inner2));
        // the grids the corner correction adjusts keep empty rows 'Ⅰ, 'Ⅲ
        EXPECT_EQ(Grid(1, 0, end, 1).Cell[3][4].MY, 0);
        EXPECT_EQ(Grid(1, 0, end, 1).Cell[3][5].MY, 0);
        // wave grids of walls 0 and 1 only; earth pressure is not for breakwaters
        EXPECT_FALSE(testsupport::EmptyGrid(Grid(1, 0, end, 2)));
        EXPECT_FALSE(testsupport::EmptyGrid(Grid(1, 1, end, 2)));
        EXPECT_TRUE(testsupport::EmptyGrid(Grid(1, 2, end, 2)));
        EXPECT_TRUE(testsupport::EmptyGrid(Grid(1, 3, end, 2)));
        EXPECT_TRUE(testsupport::EmptyGrid(Grid(1, 2, end, 4)));
        // outside loads carry their rows into 'Ⅰ and 'Ⅲ
        const MomentGridRec& wave = Grid(1, 1, end, 2);
        // Row 4 holds 'Ⅰ and repeats row 1; row 5 holds 'Ⅲ and repeats row 3, for every point 1 to
        // 7.
        for (int p = 1; p <= 7; ++p) {
            EXPECT_EQ(wave.Cell[p][4].MY, wave.Cell[p][1].MY);
            EXPECT_EQ(wave.Cell[p][5].MY, wave.Cell[p][3].MY);
        }
    }
}

TEST_F(WallMomentsTest, SymmetricLayoutLeavesWallThreeToTheCopy) {
    // With the fixture's quay wall and no different halves, wall 3's internal grid must equal wall
    // 0's even though wall 3 was given 23 and 83.
    ASSERT_EQ(moments::CalcWallMoment(1), 0);
    // without different halves wall 3 takes wall 0's internal load
    EXPECT_TRUE(testsupport::SameMoments(Grid(1, 3, 0, 1), Grid(1, 0, 0, 1)));
    EXPECT_EQ(Grid(1, 0, 0, 1).Cell[7][1].LabelMY, "内:完成後－内から");
    // quay wall: the earth pressure on wall 2, three-edge plate only
    const MomentGridRec earth = Plate(1, 2, 5, 40, "外:完成後－外から");
    EXPECT_TRUE(testsupport::SameMoments(Grid(1, 2, 0, 4), earth));
    EXPECT_TRUE(testsupport::SameMoments(Grid(1, 2, 1, 4), earth));
    // Row 5 of the earth grid repeats row 3 at point 2.
    EXPECT_EQ(Grid(1, 2, 0, 4).Cell[2][5].MY, earth.Cell[2][3].MY);
    EXPECT_TRUE(testsupport::EmptyGrid(Grid(1, 2, 0, 5)));  // one plate: no residual grid
}

TEST_F(WallMomentsTest, SeismicInternalLoadIsDynamicWaterWithRowsCopied) {
    // In state 3 wall 1's internal-load grid carries the dynamic water-pressure label and copies
    // rows 1 and 3 into rows 4 and 5.
    ASSERT_EQ(moments::CalcWallMoment(3), 0);
    const MomentGridRec& g = Grid(3, 1, 0, 1);
    EXPECT_EQ(g.Cell[4][1].LabelMY, "動:動水圧－内から");
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(g.Cell[p][4].MY, g.Cell[p][1].MY);
        EXPECT_EQ(g.Cell[p][5].MY, g.Cell[p][3].MY);
    }
    EXPECT_TRUE(testsupport::EmptyGrid(Grid(3, 0, 0, 0)));  // no floating state
    EXPECT_TRUE(testsupport::EmptyGrid(moments::WallGrids(1)[1][0][1]));  // other states untouched
}

TEST_F(WallMomentsTest, LoadThresholds) {
    auto& s = core::D().Work.WallLoadSum[1];
    s.Inner[1] = {1e-7, -1e-7, ""};     // exactly 1e-7: not computed
    s.Inner[2] = {0, 2e-7, ""};         // above: computed (a plate below 0.001 is empty)
    // With the earth pressure zeroed, wall 2's earth load falls below the threshold and gets no
    // heading.
    s.Earth[2] = {0, 0, ""};
    ASSERT_EQ(moments::CalcWallMoment(1), 0);
    const auto h = Headings();
    EXPECT_EQ(std::count(h.begin(), h.end(), "$M2 法線平行方向側壁港外側 内部荷重"), 0);
    EXPECT_EQ(std::count(h.begin(), h.end(), "$M2 法線平行方向側壁港内側 内部荷重"), 1);
    EXPECT_EQ(std::count(h.begin(), h.end(), "$M2 法線平行方向側壁港内側 主働土圧"), 0);
    // the earth check block is written with empty grids all the same
    const auto checks = CheckTitles();
    EXPECT_EQ(checks.back(), "\"許or終-後土\"");
}

// The first template of a call starts "$0  ", every later one "$1  ".
TEST_F(WallMomentsTest, OneLineTemplateFlag) {
    // Without a draught no floating block is written, so the perpendicular walls' internal load is
    // the call's first block and takes the "$0" template.
    core::D().Inp.Level[15] = 0;
    ASSERT_EQ(moments::CalcWallMoment(1), 0);
    const auto body = Body();
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body[0], "$M2 法線直角方向側壁 内部荷重");
    EXPECT_EQ(body[1], "$0  1行.pfm");
    const auto second = std::find(body.begin(), body.end(), "$M2 法線平行方向側壁港外側 内部荷重");
    ASSERT_NE(second, body.end());
    EXPECT_EQ(*(second + 1), "$1  1行.pfm");
}

// The text block before the plates of the earth pressure by FourEdgeSw.
TEST_F(WallMomentsTest, EarthPressurePlateBlocks) {
    using Lines = std::vector<std::string>;
    struct Row {
        int sw;
        std::vector<Lines> blocks;  // the lines before each plate
        bool adopted;               // the two plates are compared
    };
    // FourEdgeSw chooses the earth-pressure plate: 1 is three-edge only, 2 and 3 compute both
    // types and adopt the larger moment (2 adds the proportional-table note), and 4 and 5 are
    // four-edge only (4 with the table note).
    const std::string three = "      三辺固定一辺自由版として計算する";
    const std::string both1 = "      三辺固定一辺自由版及び四辺固定版の両方で計算し､各格子点の";
    const std::string both2 = "      曲げモーメントのうち､大きい方を採用する｡";
    const std::string spread = "      四辺固定版の数表は､四等分のものを比例配分して使用する｡";
    const Lines fourEdge = {"$1  1行.pfm", "$0  1行.pfm", "00        (ロ) 四辺固定"};
    const Row rows[] = {
        {1, {{"$1  2行.pfm", "01  " + three, "$0  1行.pfm", "00  "}}, false},
        {2,
         {{"$1  5行.pfm", "01  " + both1, "02  " + both2, "03  " + spread, "$0  1行.pfm",
           "00        (イ) 三辺固定"},
          fourEdge},
         true},
        {3,
         {{"$1  4行.pfm", "01  " + both1, "02  " + both2, "$0  1行.pfm", "00        (イ) 三辺固定"},
          fourEdge},
         true},
        {4,
         {{"$1  4行.pfm", "01        四辺固定版として計算する。",
           "02        係数表は四等分のものを比例配分して使用する｡", "$0  1行.pfm", "00  "}},
         false},
        {5, {{"$1  3行.pfm", "01        四辺固定版として計算する。", "$0  1行.pfm", "00  "}}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sw);
        core::CurrentReport().Abandon();
        // Only the report is reopened; the earth block is the quay wall's last, so the slice from
        // its heading to the end of the body holds just that block.
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "部材力"), 0);
        core::D().Opt.FourEdgeSw = static_cast<std::int16_t>(r.sw);
        ASSERT_EQ(moments::CalcWallMoment(1), 0);
        const auto body = Body();
        auto it = std::find(body.begin(), body.end(), "$M2 法線平行方向側壁港内側 主働土圧");
        ASSERT_NE(it, body.end());
        const Lines earth(it, body.end());
        EXPECT_EQ(testsupport::PlatePreambles(earth), r.blocks);
        const bool adopted =
            std::find(earth.begin(), earth.end(), "00  三辺固定一辺自由版と四辺固定版を比較した採用値") !=
            earth.end();
        EXPECT_EQ(adopted, r.adopted);
    }
}

// Wave parts: a part is small when both ends are 0.0001 or less.
TEST_F(WallMomentsTest, WaveParts) {
    struct Row {
        const char* what;
        core::LoadPairRec part1, part2;
        // When smallLine is set, the small-wave note takes part 1's place in the block.
        bool smallLine;          // "波高が小さいため考慮しない"
        const char* part1Label;  // the "01  " line before part 1's plate, nullptr = none
        bool part2Block;
    };
    const Row rows[] = {
        {"both parts", {50, 90, ""}, {-30, 10, ""}, false, "01       その１(H.W.L 波の山)", true},
        {"part 2 small", {50, 90, ""}, {0.0001, -0.0001, ""}, false, "01  ", false},
        {"part 1 small", {0.0001, 0, ""}, {-30, 10, ""}, true, nullptr, true},
        {"both small", {0, 0, ""}, {0, 0.0001, ""}, true, nullptr, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "部材力"), 0);
        // Grids are cleared because SetUp is not rerun; each row then overwrites only wall 1's two
        // wave parts of state 1.
        testsupport::ClearMomentResults();
        Breakwater(false, false);
        core::D().Work.WallLoadSum[1].Wave1[1] = r.part1;
        core::D().Work.WallLoadSum[1].Wave2[1] = r.part2;
        ASSERT_EQ(moments::CalcWallMoment(1), 0);
        const auto body = Body();
        auto it = std::find(body.begin(), body.end(), "$M2 法線平行方向側壁港外側 波圧");
        ASSERT_NE(it, body.end());
        const std::vector<std::string> rest(it + 1, body.end());
        const bool small = std::find(rest.begin(), rest.end(), "01          波高が小さいため考慮しない") != rest.end();
        EXPECT_EQ(small, r.smallLine);
        if (r.smallLine) {
            // The small-wave note is a two-line template at the start of the block.
            EXPECT_EQ(rest[0], "$1  2行.pfm");
        }
        if (r.part1Label) {
            EXPECT_EQ(rest[1], r.part1Label);
        }
        const bool part2 = std::find(rest.begin(), rest.end(), "01       その２(H.W.L 波の谷)") != rest.end();
        EXPECT_EQ(part2, r.part2Block);

        const MomentGridRec& adopted = Grid(1, 1, 0, 2);
        // The adopted wave grid is filled whenever either part was computed; with both parts small
        // it and the case-3 grid stay empty.
        if (!r.smallLine || r.part2Block) {
            EXPECT_FALSE(testsupport::EmptyGrid(adopted));
        } else {
            EXPECT_TRUE(testsupport::EmptyGrid(adopted));
            EXPECT_TRUE(testsupport::EmptyGrid(Grid(1, 1, 0, 3)));
        }
        if (r.smallLine && r.part2Block) {
            // part 2 against empty part-1 grids keeps its own moments
            const MomentGridRec own = Plate(1, 1, -30, 10, "外:完成後－外から");
            // (a point of no moment compares zeros and keeps no label)
            EXPECT_TRUE(testsupport::SameMoments(adopted, own, false));
            EXPECT_EQ(adopted.Cell[2][3].LabelMY, "外:完成後－外から");
            EXPECT_TRUE(testsupport::EmptyGrid(Grid(1, 1, 0, 3)));
        }
    }
}

}  // namespace
