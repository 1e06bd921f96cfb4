// A whole calculation by the allowable-stress method, from the project file
// to the finished report: the quay wall of quay_wall_2x2.dov, whose numbers
// are checked by hand in asd_quay_wall_2x2_by_hand.txt beside this test,
// the breakwater head caisson of breakwater_head.dov under the same
// method, and the breakwater head caisson of breakwater_head_asd.dov (2 x 2
// rooms, both slab directions, every tide case and the calm state), whose
// numbers are worked out by hand in asd_breakwater_by_hand.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/viewer/figure_file.h"
#include "design_asd/asd_section_check.h"
#include "end_to_end_fixture.h"

namespace {

using calctest::Contains;
using calctest::Files;
using calctest::WithoutStamp;

// The lines from the first line equal to `head` on (empty when there is
// none), up to the next heading ("$M…" or "$N3 …") after it.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& head) {
    auto from = std::find(lines.begin(), lines.end(), head);
    if (from == lines.end()) return {};
    auto to = std::find_if(from + 1, lines.end(), [](const std::string& l) {
        return l.rfind("$M", 0) == 0 || l.rfind("$N3 ", 0) == 0;
    });
    return {from, to};
}

// The lines after each of `anchors` found in turn (empty when one is
// missing), up to the next line equal to `end`.
std::vector<std::string> After(const std::vector<std::string>& lines, const std::vector<std::string>& anchors,
                               const std::string& end = "") {
    auto at = lines.begin();
    for (const std::string& a : anchors) {
        at = std::find(at, lines.end(), a);
        if (at == lines.end()) return {};
        ++at;
    }
    return {at, end.empty() ? lines.end() : std::find(at, lines.end(), end)};
}

// The texts of a figure that are not empty, in file order.
std::vector<std::string> FigureTexts(const std::vector<std::string>& lines, const std::string& name) {
    std::vector<std::string> texts;
    for (const viewer::FigureCommand& c : viewer::ParseFigure(lines, name).commands) {
        if (c.letter == 'K' && !c.text.empty()) texts.push_back(c.text);
    }
    return texts;
}

using AsdEndToEnd = calctest::EndToEnd;

TEST_F(AsdEndToEnd, QuayWallRunsToTheEndWithSoundFiles) {
    Open("quay_wall_2x2.dov");
    ASSERT_EQ(Run(1), 0);
    for (const char* name : {"K1.pdt", "K2.pdt", "K3.pdt", "K4.pdt", "ChkK4.csv",
                             "Chk_SyousaKyoN.csv", "Chk_Mo_So.csv", "Chk_Mo_Te.csv",
                             "K浮遊時図.pzk", "K据付時図.pzk", "K総側0.pzk", "KA総鉄.pzk",
                             "K総鉄隔直.pzk", "K総鉄隔平.pzk", "K底All0.pzk", "LB_230.pzk"}) {
        EXPECT_TRUE(dir_.Exists(name)) << name;
    }
    EXPECT_FALSE(dir_.Exists("K5.pdt"));
    EXPECT_EQ(Lines("ChkK4.csv").size(), 490u);
    ExpectSoundOutputs();
}

// The values of asd_quay_wall_2x2_by_hand.txt, as the report prints them.
TEST_F(AsdEndToEnd, QuayWallAgreesWithTheHandCalculation) {
    Open("quay_wall_2x2.dov");
    ASSERT_EQ(Run(1), 0);

    const auto k1 = Lines("K1.pdt");
    for (const char* line : {"12     196.0", "13       9.0", "14      0.90", "20    20.0",
                             "21    10.0"}) {
        EXPECT_TRUE(Contains(k1, {line})) << line;
    }
    const auto k2 = Lines("K2.pdt");
    for (const char* line : {"10   131.754", "20  1.000", "13   134.784", "14   -23.400",
                             "34   111.384", "02    10.100"}) {
        EXPECT_TRUE(Contains(k2, {line})) << line;
    }

    const auto k4 = Lines("K4.pdt");
    // Corner side wall, horizontal outer bars, Ⅲ' point 2 (item 3).
    EXPECT_TRUE(Contains(k4, {"00     2", "04    157.93", "02   38.6", "03  23.86",
                              "05  D16,D19", "06   10.0", "07   24.26", "08   0.883",
                              "09   190.9", "10    6.86"}));
    // Room A, perpendicular lower bars, Ⅰ point 5 (item 4).
    EXPECT_TRUE(Contains(k4, {"00  Ⅰ 5", "04    112.58", "02   56.6", "03  11.60",
                              "05  D13,D13", "06   10.0", "07   12.67", "08   0.924",
                              "09   169.9", "10    3.34"}));
    // Footing, sea side, upper bars (item 5).
    EXPECT_TRUE(Contains(k4, {"00  上側", "02   97.0", "04      9.46", "03   0.57", "06  D10",
                              "07   20.0", "08    3.57", "09   0.967", "10    28.3",
                              "11    0.21"}));
    // Footing shear, sea side (item 6).
    EXPECT_TRUE(Contains(k4, {"00  上側", "01   83.2", "02      2.76", "03   0.964",
                              "04   0.00"}));
    EXPECT_TRUE(Contains(k4, {"00  下側", "01   85.2", "02     28.69", "03   0.954",
                              "04   0.04"}));
    const core::WorkData& w = core::D().Work;
    const core::FootShearChkRec& up = w.ReqRebar[1][1][1];
    const core::FootShearChkRec& low = w.ReqRebar[2][1][1];
    EXPECT_DOUBLE_EQ(up.Vd, 2.76);
    EXPECT_DOUBLE_EQ(up.Tau, 0.0);
    EXPECT_NEAR(up.Vc, 361.007712, 1e-9);
    EXPECT_DOUBLE_EQ(up.Vs, 0.0);
    EXPECT_DOUBLE_EQ(up.Aw, 0.0);
    EXPECT_DOUBLE_EQ(low.Vd, 28.69);
    EXPECT_DOUBLE_EQ(low.Tau, 0.04);
    EXPECT_NEAR(low.Vc, 365.72526, 1e-9);
    EXPECT_DOUBLE_EQ(low.Vs, 0.0);
    EXPECT_DOUBLE_EQ(low.Aw, 0.0);

    const auto chk = Lines("ChkK4.csv");
    EXPECT_TRUE(Contains(chk, {R"("側壁水平外側","Ⅲ'-2","  157.93"," 190.900","6.86")"}));
    EXPECT_TRUE(Contains(chk, {R"("底版A室法直下側","Ⅰ-5","  112.58"," 169.900","3.34")"}));
}

// The modified arrangement re-checks the bars it is given: unchanged bars
// give the same report; bars edited at one cell change that row alone.
TEST_F(AsdEndToEnd, ModifiedArrangementChangesOnlyTheEditedRow) {
    Open("quay_wall_2x2.dov");
    ASSERT_EQ(Run(1), 0);
    const auto first = WithoutStamp(Lines("K4.pdt"));
    const auto firstChk = Lines("ChkK4.csv");

    ASSERT_EQ(Run(2), 0);
    EXPECT_EQ(WithoutStamp(Lines("K4.pdt")), first);
    EXPECT_EQ(Lines("ChkK4.csv"), firstChk);

    // Location 2 (wall 0 sea side, horizontal outer bars), Ⅲ' (section 5)
    // point 2: D16,D19 becomes D19,D22.
    ASSERT_EQ(design_asd::Get_σ1(2, 5, 2, 19, 22, 0), 1);
    ASSERT_EQ(Run(2), 0);
    const auto edited = WithoutStamp(Lines("K4.pdt"));
    ASSERT_EQ(edited.size(), first.size());
    std::vector<size_t> changed;
    for (size_t i = 0; i < first.size(); ++i) {
        if (edited[i] != first[i]) changed.push_back(i);
    }
    ASSERT_FALSE(changed.empty());
    // One row: the bar, pitch, area, j, σs and σc lines under one "04 157.93".
    EXPECT_LE(changed.back() - changed.front(), 6u);
    const size_t rowStart = changed.front() - 4;
    EXPECT_EQ(first[rowStart], "00     2");
    EXPECT_EQ(first[rowStart + 1], "04    157.93");
    EXPECT_EQ(edited[rowStart + 4], "05  D19,D22");
    for (size_t i : changed) {
        EXPECT_GE(i, rowStart + 4);
        EXPECT_LE(i, rowStart + 9);
    }
}

// Bars no larger than D13 cannot carry the wall moments: the over-capacity
// question "警告！" comes, and No stops the calculation without K4.
TEST_F(AsdEndToEnd, NoToTheOverCapacityQuestionLeavesNoMemberDesign) {
    Open("quay_wall_2x2.dov");
    core::D().Inp.BarSizeMax = 2;  // D13
    os_.QueueMsgBox(plat::ID_NO);
    EXPECT_EQ(Run(1), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].title, "警告！");
    EXPECT_NE(os_.msgBoxes[0].prompt.find("で鉄筋量オーバー"), std::string::npos);
    EXPECT_TRUE(dir_.Exists("K3.pdt"));
    EXPECT_FALSE(dir_.Exists("K4.pdt"));
    EXPECT_FALSE(dir_.Exists("ChkK4.csv"));
    EXPECT_FALSE(dir_.Exists("Chk_SyousaKyoN.csv"));
    EXPECT_EQ(core::D().State.ResultFlg, 0);
}

// The breakwater head caisson of the samples under the allowable-stress
// method runs to the end without a message and without a value that is not
// a number.
TEST_F(AsdEndToEnd, BreakwaterHeadCaissonRunsToTheEnd) {
    Open("breakwater_head.dov");
    core::D().Opt.DesignMethodSw = 0;
    ASSERT_EQ(Run(1), 0);
    EXPECT_TRUE(os_.msgBoxes.empty());
    EXPECT_TRUE(dir_.Exists("K4.pdt"));
    EXPECT_TRUE(dir_.Exists("ChkK4.csv"));
    ExpectSoundOutputs();
}

// ---- breakwater_head_asd.dov ----
// The project is calculated twice (自動配筋 twice in one session) once for
// all tests of the suite; the tests read the files and the shared data the
// runs left.
class AsdBreakwaterEndToEnd : public testing::Test {
protected:
    struct Runs {
        calctest::ProjectRun run;
        int first = -2;
        int second = -2;
        Files firstFiles;
        Files secondFiles;
    };

    static void SetUpTestSuite() {
        runs_ = std::make_unique<Runs>();
        Runs& r = *runs_;
        r.run.Open("breakwater_head_asd.dov");
        r.first = r.run.Run(1);
        r.firstFiles = r.run.AllFiles();
        r.second = r.run.Run(1);
        r.secondFiles = r.run.AllFiles();
    }
    static void TearDownTestSuite() {
        runs_.reset();
        core::D().Path = core::PathData{};
    }

    static calctest::ProjectRun& Project() { return runs_->run; }
    static std::vector<std::string> Lines(const std::string& name) { return Project().Lines(name); }

    static inline std::unique_ptr<Runs> runs_;
};

TEST_F(AsdBreakwaterEndToEnd, RunsToTheEndTwiceWithoutAMessage) {
    EXPECT_EQ(runs_->first, 0);
    EXPECT_EQ(runs_->second, 0);
    EXPECT_TRUE(Project().os_.msgBoxes.empty());
    EXPECT_EQ(core::D().State.ResultFlg, 1);
    for (const char* name : {"ChkSheet.pdt", "K1.pdt", "K2.pdt", "K3.pdt", "K4.pdt", "ChkK4.csv",
                             "Chk_SyousaKyoN.csv", "Chk_Mo_So.csv", "Chk_Mo_Te.csv", "Pattern.csv",
                             "K浮遊時図.pzk", "K据付時図.pzk"}) {
        EXPECT_TRUE(Project().dir_.Exists(name)) << name;
    }
    EXPECT_FALSE(Project().dir_.Exists("K5.pdt"));  // fatigue belongs to the limit-state method
}

TEST_F(AsdBreakwaterEndToEnd, TwoAutomaticRunsWriteTheSameFiles) {
    ASSERT_FALSE(runs_->firstFiles.empty());
    calctest::ExpectSameFiles(runs_->firstFiles, runs_->secondFiles);
}

TEST_F(AsdBreakwaterEndToEnd, EveryFileIsSoundAndEveryFigureOpensInTheViewer) {
    Project().ExpectSoundOutputs();
}

// The breakwater loads of the design-load section: the wave pressure on
// the sea-side wall across the face line and on the head-side wall along
// it for each tide level; then the bottom slab across and along the face
// line, each with a load page and figure per calm, crest and trough case.
TEST_F(AsdBreakwaterEndToEnd, DesignLoadsShowTheBreakwaterCasesInBothDirections) {
    const auto k2 = Lines("K2.pdt");
    EXPECT_EQ(std::count(k2.begin(), k2.end(), "$M2 側壁－波圧"), 1);
    for (const char* tide : {"H.W.L時", "L.W.L時", "H.H.W.L時"}) {
        for (const std::string wall : {"法線平行方向側壁港外側", "法線直角方向側壁堤頭側"}) {
            EXPECT_TRUE(Contains(k2, {"$N3 " + wall + " " + tide, "$0  2行.pfm", "01   " + wall + " " + tide}))
                << wall << tide;
        }
    }
    const auto across = std::find(k2.begin(), k2.end(), "$M2 底版・フーチング－法線直角方向断面");
    const auto along = std::find(k2.begin(), k2.end(), "$M2 底版・フーチング－法線平行方向断面");
    const auto pullOut = std::find(k2.begin(), k2.end(), "$M2 隔壁の抜け出し");
    ASSERT_TRUE(across < along && along < pullOut);
    const std::vector<std::string> section[2] = {{across, along}, {along, pullOut}};
    // The calm pages (the permanent-load page of the limit-state routine)
    // put the caption in field 00 of a three-line head, the wave pages in
    // field 01 of a four-line head.
    const struct {
        int caseNo;
        const char* caption;
        bool calm;
    } pages[] = {{17, "静穏時 H.W.L", true}, {18, "静穏時 L.W.L", true}, {19, "静穏時 H.H.W.L", true},
                 {1, "波の山 H.W.L", false}, {2, "波の山 L.W.L", false}, {3, "波の山 H.H.W.L", false},
                 {5, "波の谷 H.W.L", false}, {6, "波の谷 L.W.L", false}, {7, "波の谷 H.H.W.L", false}};
    for (int dir = 0; dir <= 1; ++dir) {
        SCOPED_TRACE(dir == 0 ? "across the face line" : "along the face line");
        const std::vector<std::string>& lines = section[dir];
        for (const auto& p : pages) {
            const std::vector<std::string> head =
                p.calm ? std::vector<std::string>{"$1  3行.pfm", std::string("00    ") + p.caption,
                                                  "01    荷重の組み合わせ(設計荷重)"}
                       : std::vector<std::string>{"$1  4行.pfm", std::string("01    ") + p.caption,
                                                  "02    荷重の組み合わせ(設計荷重)"};
            EXPECT_TRUE(Contains(lines, head)) << p.caption;
            const std::string fig =
                (p.calm ? "KD0" : "KB底W") + std::to_string(p.caseNo) + std::to_string(dir) + ".pzk";
            EXPECT_TRUE(Contains(lines, {"$0                   " + fig})) << fig;
        }
    }
}

// The values of asd_breakwater_by_hand.py, as the report prints them and as
// the shared design data hold them after the suite's runs.
TEST_F(AsdBreakwaterEndToEnd, AgreesWithTheHandCalculation) {
    // K1: the breakwater template, H.W.L as the slab's water level, the
    // named arbitrary tide, and the walls of a head caisson with their
    // design wave heights.
    const auto k1 = Lines("K1.pdt");
    EXPECT_TRUE(Contains(k1, {"$1  k1b.pfm", "00  ＋  2.500", "01  ＋  2.000", "02  － 15.000", "72  ＋  1.600",
                              "73  H.H.W.L", "74  ＋  2.400", "75  (m)", "04  ±  0.000",
                              "182 法線直角方向側壁堤頭側", "180 法線平行方向側壁港外側",
                              "181 法線平行方向側壁港内側", "171    6.500", "173    5.800", "175    0.000",
                              "183 法線直角方向側壁堤幹側", "177    4.200", "184 (m)"}));
    EXPECT_TRUE(Contains(k1, {"18   29 ", "19   13 ", "20    20.0", "21    10.0", "22   0.50"}));

    // K2, floating stage at a draught of 10 m (freeboard cut to 1.0 m) and
    // the partition load of the installation as a long-term load.
    const auto k2 = Lines("K2.pdt");
    EXPECT_TRUE(Contains(k2, {"$M1 浮遊時", "$0  浮K1.pfm", "10    107.06", "00  10.000", "20  1.000", "02   10.10",
                              "13    111.10", "01   0.700", "03  -0.700", "04   24.00", "06   0.000",
                              "07   18.00", "60  -0.300", "61   22.60", "14    -24.71", "50   0.050",
                              "05  -0.050", "40   22.60", "34     86.39", "$0                   K浮遊時図.pzk",
                              "$M1 据付時", "$1  1行.pfm", "$0  据付a.pfm", "02      6.73"}));
    const auto floating = Lines("K浮遊時図.pzk");
    EXPECT_TRUE(Contains(floating, {"K 1638 2088 75 75 0 3", "107.06", "K 1500 2362 75 75 90 3", "86.39",
                                    "K 500 2362 75 75 90 3", "86.39"}));

    // Side walls. The internal load of the head-side wall: front level
    // L.W.L, trough H/2 = 3.25 m lower; the design load at the slab's
    // mid-plane is the fill pressure B3 plus the trough pressure S'.
    EXPECT_TRUE(Contains(Block(k2, "$N3 法線直角方向側壁堤頭側"),
                         {"$0  S2.pfm", "70  S'", "40     40.91", "50     40.91", "13     4.050", "14    11.400",
                          "41    549.22", "08   10.10", "20     0.800", "30   6.500", "80   2 ", "90   3.250"}));
    EXPECT_TRUE(Contains(Block(k2, "$N3 法線直角方向側壁堤頭側"),
                         {"$0  側設台K1.pfm", "15    930.66", "16     52.41", "17   15.450", "00     27.15",
                          "01  1.0", "02     40.91", "03  1.0", "20     68.06"}));
    // The wave crest at H.W.L on the sea-side wall: the fill block, the
    // pressure cut to the internal water level and the slab's mid-plane,
    // the net total and its trapezoid.
    EXPECT_TRUE(Contains(Block(k2, "$N3 法線平行方向側壁港外側 H.W.L時"),
                         {"$0  D2.pfm", "90    0.000", "91    5.000", "00   0.50", "01  0.000", "02    0.00",
                          "60  0.500", "61   22.60", "03      8.15", "04   4.100", "05   10.00", "06     28.65",
                          "11   11.350", "50    400.62", "$0  1行.pfm", "00         波力", "$0  H_Da3.pfm",
                          "00   H1", "01     84.28", "02     60.78", "03    15.450", "04   1120.59",
                          "$0  完波設台K.pfm", "00   - ", "03      8.15", "04     84.28", "01  1.0", "02  1.0",
                          "17   15.450", "23    11.350", "24   1120.59", "25    719.97", "26     76.13",
                          "30     17.07"}));
    // Every tide on both walls: total H, net total, top and bottom.
    const struct {
        const char* block;
        std::vector<std::string> values;
    } waves[] = {
        {"$N3 法線平行方向側壁港外側 L.W.L時", {"24   1074.59", "25    681.70", "26     62.35", "30     25.90"}},
        {"$N3 法線平行方向側壁港外側 H.H.W.L時", {"24   1144.30", "25    759.13", "26     78.46", "30     19.81"}},
        {"$N3 法線直角方向側壁堤頭側 H.W.L時", {"24    808.04", "25    418.87", "26     51.13", "30      3.09"}},
        {"$N3 法線直角方向側壁堤頭側 L.W.L時", {"24    762.27", "25    380.83", "26     41.35", "30      7.95"}},
        {"$N3 法線直角方向側壁堤頭側 H.H.W.L時", {"24    825.42", "25    451.70", "26     53.38", "30      5.09"}},
    };
    for (const auto& wv : waves) EXPECT_TRUE(Contains(Block(k2, wv.block), wv.values)) << wv.block;
    // The summary: the inner loads of the four walls and, on the walls the
    // waves reach, the state with the largest sum (H.H.W.L on both), no
    // caption and no second state under that rule.
    EXPECT_TRUE(Contains(k2, {"$M2 側壁－設計荷重のまとめ", "$1  1行.pfm", "$0  完側荷M1.pfm",
                              "10  法線直角方向側壁堤頭側", "00     52.41", "01     68.06", "20  ()", "02     53.38",
                              "03      5.09", "30  ()", "04      0.00", "05      0.00", "$0  完側荷M1.pfm",
                              "10  法線直角方向側壁堤幹側", "00     46.02", "01     56.44", "02      0.00",
                              "03      0.00", "$0  完側荷M1.pfm", "10  法線平行方向側壁港外側", "00     51.13",
                              "01     65.52", "20  ()", "02     78.46", "03     19.81", "30  ()", "04      0.00",
                              "05      0.00", "$0  完側荷M1.pfm", "10  法線平行方向側壁港内側", "00     30.37",
                              "01     36.23", "02      0.00", "03      0.00",
                              "$M2 底版・フーチング－法線直角方向断面"}));
    const core::WorkData& w = core::D().Work;
    const std::pair<int, double> tbl[] = {{1, 107.06}, {3, 86.39}, {5, 6.73},  {10, 52.41}, {11, 68.06},
                                          {14, 51.13}, {15, 65.52}, {18, 30.37}, {19, 36.23}, {22, 53.38},
                                          {23, 5.09},  {40, 0.0},   {41, 0.0}};
    for (const auto& [i, value] : tbl) EXPECT_NEAR(w.DesignLoadTbl[i], value, 1e-9) << "DesignLoadTbl " << i;
    EXPECT_EQ(w.DesignLoadAux[1], "");
    EXPECT_EQ(w.DesignLoadAux[2], "");
    EXPECT_NEAR(w.WallLoadSum[1].Wave1[1].Upper, 78.46, 1e-9);
    EXPECT_NEAR(w.WallLoadSum[1].Wave1[1].Lower, 19.81, 1e-9);
    EXPECT_NEAR(w.WallLoadSum[1].Wave1[0].Upper, 53.38, 1e-9);
    EXPECT_NEAR(w.WallLoadSum[1].Wave1[0].Lower, 5.09, 1e-9);

    // Bottom slab across the face line, wave crest at H.W.L: the page with
    // the reaction ending inside room A (at 4.0 m), the uplift falling from
    // 30.5 to 0, and the conversion of room A into a trapezoid.
    EXPECT_TRUE(Contains(k2, {"$1  4行.pfm", "01    波の山 H.W.L", "02    荷重の組み合わせ(設計荷重)", "$0  完底4.pfm",
                              "10  R", "00  港外側", "01  港内側", "02    60.00", "03   290.00", "04    7.000",
                              "$0  完底7.pfm", "00     30.50", "$0  完底3.pfm", "00  H.W.L時", "01  H.W.L",
                              "02    1.600", "03  -15.000", "04   10.10", "05    167.66", "$0  完底1.pfm",
                              "00    0.500", "01   22.60", "03   15.500", "04   20.00", "11    0.000",
                              "12   20.00", "20    0.300", "21   22.60", "06    0.700", "07   24.00",
                              "09     5.000", "10    349.88", "$0  3行.pfm", "01      自重－フーチング",
                              "02        自重＋積載荷重", "$0  完底2.pfm", "00  港外側先端", "01  港外側付根",
                              "04    0.700", "05    1.000", "06   24.00", "07   10.10", "08     1.000",
                              "09     2.000", "12     10.73", "13     15.90", "$0  1行.pfm",
                              "00      合成荷重の不規則な形状を等分布荷重および三角形分布荷重に換算する",
                              "$0  完底変1.pfm", "00  -156.640", "01   - ", "02   102.810", "03     2.225",
                              "04   -288.64", "05  -102.810", "06   - ", "07    34.370", "08     2.275",
                              "09   -156.04", "10   -444.68", "11   -156.64", "12  ( -444.68)", "13     4.500",
                              "14  ( -156.64)", "15    -41.00", "$0                   KB底W10.pzk"}));
    // The wave trough at H.W.L (reaction over the whole base, no uplift)
    // and the calm sea at H.W.L (the permanent-load page).
    EXPECT_TRUE(Contains(k2, {"01    波の谷 H.W.L", "02    荷重の組み合わせ(設計荷重)", "$0  完底4.pfm", "10  R",
                              "00  港外側", "01  港内側", "02   200.00", "03   150.00", "04   11.000",
                              "$0  完底7.pfm", "00      0.00", "$0  完底3.pfm", "00  H.W.L時"}));
    EXPECT_TRUE(Contains(k2, {"00    静穏時 H.W.L", "01    荷重の組み合わせ(設計荷重)", "$0  完底1.pfm",
                              "00    0.500", "01   22.60", "03   15.500", "04   20.00", "11    0.000",
                              "12   20.00", "20    0.300", "21   22.60", "06    0.700", "07   24.00",
                              "09     5.000", "10    349.88", "$0  3行.pfm", "01      自重－フーチング",
                              "02        自重＋積載荷重", "$0  完底2.pfm", "00  港外側先端", "01  港外側付根",
                              "04    0.700", "05    1.000", "06   24.00", "07   10.10", "08     1.000",
                              "09     2.000", "12     10.73", "13     15.90", "$0  完底3.pfm", "00  H.W.L時",
                              "01  H.W.L", "02    1.600", "03  -15.000", "04   10.10", "05    167.66",
                              "$0  完底4.pfm", "10  静穏時 R", "00  港外側", "01  港内側", "02   180.00",
                              "03   170.00", "04   11.000", "$0                   KD0170.pzk"}));
    // Along the face line, wave crest at L.W.L: room 1 converted likewise.
    EXPECT_TRUE(Contains(After(k2, {"$M2 底版・フーチング－法線平行方向断面", "01    波の山 L.W.L"}),
                         {"$0  完底変1.pfm", "00  -179.830", "01   - ", "02   118.910", "03     2.025",
                          "04   -302.47", "05  -118.910", "06   - ", "07    61.940", "08     2.225",
                          "09   -201.20", "10   -503.67", "11   -179.83", "12  ( -503.67)", "13     4.250",
                          "14  ( -179.83)", "15    -57.19", "$0                   KB底W21.pzk"}));
    // The design loads as the figures print them (the last panel) ...
    const struct {
        const char* figure;
        const char* caption;
        std::vector<std::string> values;
    } panels[] = {
        {"KB底W10.pzk", "   Ｗ", {"19.77", "10.44", "-156.64", "-41.00", "-34.37", "100.26", "107.78"}},
        {"KB底W50.pzk", "   Ｗ", {"189.27", "177.28", "9.71", "-10.74", "-31.08", "-32.22"}},
        {"KD0170.pzk", "Ｄ\\D0=Ｄ+Ｆ+Ｒ", {"169.27", "162.74", "-3.83", "-7.92", "-11.99", "-12.22"}},
    };
    for (const auto& p : panels) {
        EXPECT_EQ(After(FigureTexts(Lines(p.figure), p.figure), {p.caption}), p.values) << p.figure;
    }
    // ... and as the load tables hold them, segment by segment (footing or
    // wall half, room 1, room 2, wall half), with the governing loads by
    // the sum of both ends.
    const struct {
        bool along;
        int slot;
        int seg;
        double ord0, ord1;
        const char* label;
    } loads[] = {
        {false, 1, 0, 19.77, 10.44, nullptr},        {false, 1, 1, -156.64, -41.00, nullptr},
        {false, 1, 2, -34.37, 100.26, nullptr},      {false, 1, 3, 100.26, 107.78, nullptr},
        {false, 5, 0, 189.27, 177.28, nullptr},      {false, 5, 1, 9.71, -10.74, nullptr},
        {false, 5, 3, -31.08, -32.22, nullptr},      {false, 17, 0, 169.27, 162.74, nullptr},
        {false, 17, 1, -3.83, -7.92, nullptr},       {false, 17, 3, -11.99, -12.22, nullptr},
        {true, 1, 1, -160.77, -39.66, nullptr},      {true, 2, 1, -179.83, -57.19, nullptr},
        {false, 21, 0, 189.27, 177.28, "谷HWL上:波の谷H.W.L時"},
        {false, 23, 1, -176.41, -58.86, "山LWL下:波の山L.W.L時"},
        {true, 23, 1, -179.83, -57.19, "山LWL下:波の山L.W.L時"},
    };
    for (const auto& l : loads) {
        const core::SlabLoadSegRec& s = (l.along ? w.SlabLoadPara : w.SlabLoadPerp)[l.slot].Seg[l.seg];
        SCOPED_TRACE(std::string(l.along ? "along" : "across") + " case " + std::to_string(l.slot) + " segment " +
                     std::to_string(l.seg));
        EXPECT_NEAR(s.Ord[0], l.ord0, 1e-9);
        EXPECT_NEAR(s.Ord[1], l.ord1, 1e-9);
        if (l.label) {
            EXPECT_EQ(s.CaseLabel, l.label);
        }
    }

    // K3: the plate moments of room 1 along the face line under that
    // governing downward load, row Ⅰ point 1: uniform part 166.632 plus
    // triangular part -39.652.
    const auto room1 =
        After(Lines("K3.pdt"), {"$M2 法線平行方向断面", "03      　下向き荷重(波の山L.W.L時)"}, "01      ２室");
    EXPECT_TRUE(Contains(room1, {"00  四辺固定版(四等分)", "01    -57.19", "02   -179.83", "03   4.250", "04   4.500",
                                 "05   0.94"}));
    EXPECT_TRUE(Contains(room1, {"01   -179.83", "40   4.250", "50   LX", "05  -3248.18"}));
    EXPECT_TRUE(Contains(room1, {"01    122.64", "40   4.250", "50   LX", "05   2215.19"}));
    EXPECT_TRUE(Contains(room1, {"01  1", "02   -0.0513", "03   166.632"}));
    EXPECT_TRUE(Contains(room1, {"01  1", "02   -0.0179", "03   -39.652"}));
    EXPECT_TRUE(Contains(room1, {"20  1", "01   126.980", "02    25.481"}));
    // K4: the upper bars of that room along the face line, Ⅰ points 5 and 1.
    const auto bars = After(Lines("K4.pdt"), {"00    底版１室－法線平行方向上側鉄筋"}, "$H");
    EXPECT_TRUE(Contains(bars, {"00  Ⅰ 5", "04    92.645", "02   62.0", "03   8.71", "05  D16", "06   20.0",
                                "07    9.93", "08   0.935", "09   161.0", "10    2.63"}));
    EXPECT_TRUE(Contains(bars, {"00     1", "04   126.980", "02   62.0", "03  11.94", "05  D13,D13", "06   10.0",
                                "07   12.67", "08   0.927", "09   174.4", "10    3.26"}));
}

}  // namespace
