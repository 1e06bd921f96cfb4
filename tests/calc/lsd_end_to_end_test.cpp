// A whole calculation by the limit-state method, from the project file to
// the member-design section and its two check files: the quay wall of
// quay_wall_lsd.dov (H19 edition, 2 x 2 rooms, footings on both sides,
// chloride check, a level-2 seismic bottom reaction), whose checked values
// are worked out by hand in lsd_quay_wall_by_hand.py beside this test, and
// the same quay wall under the H11 edition; and the breakwater head caisson
// of breakwater_head_lsd.dov (H19 edition, 1 x 2 rooms, the sea-side
// footing, every tide case, the chloride check, three fatigue ranks), worked
// out by hand in lsd_breakwater_by_hand.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "end_to_end_fixture.h"

namespace {

using calctest::Contains;
using calctest::WithoutStamp;

using LsdEndToEnd = calctest::EndToEnd;

const char* const kProjects[] = {"quay_wall_lsd.dov", "quay_wall_lsd_h11.dov"};
const char* const kRepeated[] = {"quay_wall_lsd.dov", "breakwater_head_lsd.dov"};

TEST_F(LsdEndToEnd, QuayWallsRunToTheEndWithSoundFiles) {
    for (const char* project : kProjects) {
        SCOPED_TRACE(project);
        Open(project);
        ASSERT_EQ(Run(1), 0);
        EXPECT_TRUE(os_.msgBoxes.empty());
        for (const char* name : {"ChkSheet.pdt", "K1.pdt", "K2.pdt", "K3.pdt", "K4.pdt", "ChkG4.csv",
                                 "Chk_SyousaGenN.csv", "Chk_Mo_So.csv", "Chk_Mo_Te.csv",
                                 "Pattern.csv", "MoSoku.csv", "MoTei.csv"}) {
            EXPECT_TRUE(dir_.Exists(name)) << name;
        }
        EXPECT_FALSE(dir_.Exists("K5.pdt"));  // a quay wall has no fatigue section
        EXPECT_EQ(core::D().State.ResultFlg, 1);
        ExpectSoundOutputs();
    }
}

// Two automatic runs of the same project in one session write the same
// files. The side-wall loads read the pull-out width (PullPosSw 1) before
// the pull-out stage of the run works it out, so a width left from the
// run before once changed the second run's Pdw and everything after it.
TEST_F(LsdEndToEnd, TwoAutomaticRunsWriteTheSameFiles) {
    for (const char* project : kRepeated) {
        SCOPED_TRACE(project);
        Open(project);
        ASSERT_EQ(Run(1), 0);
        const auto first = AllFiles();
        ASSERT_EQ(Run(1), 0);
        calctest::ExpectSameFiles(first, AllFiles());
    }
}

// A modified run right after an automatic one, with nothing edited, keeps
// the member design and both check files.
TEST_F(LsdEndToEnd, TheModifiedArrangementKeepsTheDesign) {
    for (const char* project : kRepeated) {
        SCOPED_TRACE(project);
        Open(project);
        ASSERT_EQ(Run(1), 0);
        ASSERT_EQ(Run(1), 0);
        std::vector<std::vector<std::string>> before;
        const char* const names[] = {"K4.pdt", "K5.pdt", "ChkG4.csv", "Chk_SyousaGenN.csv"};
        // K5 only for the breakwater: a missing file reads as no lines.
        auto read = [this](const char* name) {
            return dir_.Exists(name) ? WithoutStamp(Lines(name)) : std::vector<std::string>{};
        };
        for (const char* name : names) before.push_back(read(name));
        ASSERT_EQ(Run(2), 0);
        EXPECT_TRUE(os_.msgBoxes.empty());
        for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(read(names[i]) == before[i]) << names[i];
        ExpectSoundOutputs();
    }
}

// The values of lsd_quay_wall_by_hand.py, as K4 and the check files print
// them.
TEST_F(LsdEndToEnd, QuayWallAgreesWithTheHandCalculation) {
    Open("quay_wall_lsd.dov");
    ASSERT_EQ(Run(1), 0);

    const auto k4 = Lines("K4.pdt");
    // Materials: fyd = 345 / 1.00, f'cd = 24 / 1.30.
    EXPECT_TRUE(Contains(k4, {"00  345.0", "01  1.00", "02  345.0", "03  24.0", "04  1.30",
                              "05  18.5"}));
    // Side wall 0, horizontal outer bars (location 2), corrected row Ⅰ'
    // point 7, permanent state: Md, d, required area, bars, pitch, area,
    // Mud, γi･Md/Mud.
    EXPECT_TRUE(Contains(k4, {"$N2 法線直角方向側壁海側－水平方向外側鉄筋－永続状態", "$0  1行.pfm",
                              "00    法線直角方向側壁海側－水平方向外側鉄筋", "$H  G配筋終H.pfm",
                              "$0  G配筋終H.pfm", "$0  G配筋終.pfm", "00  Ⅰ'7", "02     43.01",
                              "03   32.0", "04   4.79", "05  D16,D16", "06  10.0", "07  19.86",
                              "08   185.744", "09  0.25"}));
    // Bottom slab room A, perpendicular lower bars (location 52), Ⅰ point
    // 5: Ms, d, bars, pitch, area, σse, crack width, then the limit text
    // of the table (0.0035 × cover 9.0 cm).
    EXPECT_TRUE(Contains(k4, {"00  Ⅰ 5", "02     56.29", "03   56.6", "05  D10,D13", "06  10.0",
                              "07   9.90", "08   105.585", "09  0.0221"}));
    EXPECT_TRUE(Contains(k4, {"10    0.0035×9.0"}));
    EXPECT_TRUE(Contains(k4, {"10       =0.0315"}));

    const auto chk = Lines("ChkG4.csv");
    EXPECT_TRUE(Contains(chk, {R"("Ⅰ'-7","   43.01"," 185.744","0.25")"}));
    EXPECT_TRUE(Contains(chk, {R"("Ⅰ-5","  128.57"," 172.369","0.82")"}));

    const auto gen = Lines("Chk_SyousaGenN.csv");
    EXPECT_TRUE(Contains(gen, {"法線直角方向側壁海側－水平方向外側鉄筋", "Ⅰ'7", "Md(kN･m)         43.01",
                               "Mud(kN･m)      185.744", "γi･Md/Mud    0.25※"}));
    EXPECT_TRUE(Contains(gen, {"底版Ａ室－法線直角方向下側鉄筋", "Ⅰ 5", "Ms(kN･m)         56.29",
                               "W ひび割れ幅(cm)            0.0221"}));
}

// Bars no larger than D13 cannot carry the wall moments: No to the first
// overflow question stops the calculation after K3, before any file of the
// member design is opened.
TEST_F(LsdEndToEnd, NoToTheOverflowQuestionLeavesNoMemberDesign) {
    Open("quay_wall_lsd.dov");
    ASSERT_EQ(Run(1), 0);  // a finished run first: its files must go
    core::D().Inp.BarSizeMax = 2;  // D13
    os_.QueueMsgBox(plat::ID_NO);
    EXPECT_EQ(Run(1), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].title, "警告！");
    EXPECT_NE(os_.msgBoxes[0].prompt.find("鉄筋量オーバー"), std::string::npos);
    for (const char* name : {"K1.pdt", "K2.pdt", "K3.pdt"}) EXPECT_TRUE(dir_.Exists(name)) << name;
    for (const char* name : {"K4.pdt", "K5.pdt", "ChkG4.csv", "Chk_SyousaGenN.csv"})
        EXPECT_FALSE(dir_.Exists(name)) << name;
    EXPECT_EQ(core::D().State.ResultFlg, 0);
    EXPECT_EQ(core::D().State.CalcFlg, 0);
}

// The breakwater head caisson runs through every section, K5 included, and
// leaves the fatigue judgements for the result view.
TEST_F(LsdEndToEnd, BreakwaterRunsToTheEndWithSoundFiles) {
    Open("breakwater_head_lsd.dov");
    ASSERT_EQ(Run(1), 0);
    EXPECT_TRUE(os_.msgBoxes.empty());
    for (const char* name : {"ChkSheet.pdt", "K1.pdt", "K2.pdt", "K3.pdt", "K4.pdt", "K5.pdt", "ChkG4.csv",
                             "Chk_SyousaGenN.csv", "Chk_Mo_So.csv", "Chk_Mo_Te.csv", "Pattern.csv"}) {
        EXPECT_TRUE(dir_.Exists(name)) << name;
    }
    EXPECT_EQ(core::D().State.ResultFlg, 1);
    ExpectSoundOutputs();
    // Both directions of the head caisson are screened. In the standard
    // direction the sea-side wall lives fewer than 2x10^6 cycles at the
    // largest wave (rank 1), so it is checked rank by rank; the head
    // direction ends with the conclusion line.
    const auto k5 = Lines("K5.pdt");
    EXPECT_TRUE(Contains(k5, {"$M0 疲労限界状態の検討－標準方向"}));
    EXPECT_TRUE(Contains(k5, {"$M1 各波高ランクの検討"}));
    EXPECT_TRUE(Contains(k5, {"$M0 疲労限界状態の検討－堤頭方向"}));
    EXPECT_EQ(std::count(k5.begin(), k5.end(),
                         "01  すべての部材で2×10$U6$Zを上回り、疲労限界状態に対する検討は不要である。"),
              1);
    // The sea-side wall (member 11) of the standard direction: out at the
    // screening, OK over the ranks; the head direction has nothing out.
    const core::ResultData& r = core::D().Res;
    EXPECT_EQ(r.FatJudgeMain[11][0], core::VarNum(1));
    EXPECT_EQ(r.FatJudgeSub[11][0], core::VarNum(0));
    EXPECT_EQ(r.FatJudgeMain[11][1], core::VarNum(0));
}

// The breakwater head caisson of breakwater_head.dov (H19 edition, TCVN
// bars, the fatigue input of the input-items list) under its own method:
// every section, K5 included, without a message and with sound files.
TEST_F(LsdEndToEnd, TcvnBreakwaterRunsToTheEndWithSoundFiles) {
    Open("breakwater_head.dov");
    ASSERT_EQ(core::D().Opt.DesignMethodSw, 1);
    ASSERT_EQ(Run(1), 0);
    EXPECT_TRUE(os_.msgBoxes.empty());
    for (const char* name : {"K1.pdt", "K4.pdt", "K5.pdt", "ChkG4.csv", "Chk_Mo_Te.csv", "Pattern.csv"})
        EXPECT_TRUE(dir_.Exists(name)) << name;
    ExpectSoundOutputs();
}

// The values of lsd_breakwater_by_hand.py, as K1, K2, K4 and the check
// files print them.
TEST_F(LsdEndToEnd, BreakwaterAgreesWithTheHandCalculation) {
    Open("breakwater_head_lsd.dov");
    ASSERT_EQ(Run(1), 0);

    // K1: every field, in the order of the section.
    const auto k1 = Lines("K1.pdt");
    EXPECT_TRUE(Contains(k1, {"$M0 設計条件", "$1  Gk1b.pfm", "00  ＋  2.500", "01  ＋  2.000",
                              "02  － 15.000", "72  ＋  1.600", "04  ±  0.000", "73  H.H.W.L",
                              "74  ＋  2.400", "75  (m)", "182 法線直角方向側壁堤頭側",
                              "180 法線平行方向側壁港外側", "181 法線平行方向側壁港内側", "171    6.500",
                              "173    5.800", "175    0.000", "172    3.100", "174    2.900",
                              "176    0.000", "177    4.200", "178    2.000", "183 法線直角方向側壁堤幹側",
                              "184  (m)", "185  (m)", "06     24.00", "07     22.60", "08     20.00",
                              "09     10.00", "10     10.10", "11     18.00", "12     20.00",
                              "13     22.60", "70     22.60", "71     22.60", "51     345.0",
                              "80     490.0", "52     200.0", "53      30.0", "54      28.0",
                              "15     7.0", "16     5.0", "17     7.0", "30     5.0", "31    10.0",
                              "32    10.0", "18   22 ", "19   14 ", "20    20.0", "21    10.0",
                              "22   0.50"}));
    EXPECT_EQ(k1.size(), 52u);

    // K2: the floating stage (freeboard cut to 1.0 m) and the installation
    // stage after it.
    const auto k2 = Lines("K2.pdt");
    EXPECT_TRUE(Contains(k2, {"$M1 浮遊時", "$0  浮G1.pfm", "10    107.06", "15  1.1", "11    117.77",
                              "16  0.5", "12     53.53", "00  10.000", "20  1.000", "02   10.10",
                              "13    111.10", "01   0.700", "03  -0.700", "04   24.00", "06   0.000",
                              "07   18.00", "60  -0.300", "61   22.60", "14    -24.71", "50   0.050",
                              "05  -0.050", "40   22.60", "30  1.1", "31  0.9", "32  0.5", "33  0.5",
                              "34     99.97", "35     43.20"}));
    EXPECT_TRUE(Contains(k2, {"$0  据付G.pfm", "11  (2)", "00   10.10", "01     10.10", "02  1.1",
                              "03  0.5", "04     11.11", "05      5.05"}));

    // Side walls: the internal loads of wall 1 in the wave trough
    // (DesignLoadTbl 14..17), the governing wave-crest loads of wall 1 and,
    // the last wave pages written, of wall 0 in the head direction
    // (DesignLoadTbl 22..25): H.H.W.L governs both ultimate states, H.H.W.L
    // and H.W.L the serviceability ones, whose lower ordinates turn
    // negative and are set to 0. Captions are left empty under the sum rule.
    const core::WorkData& w = core::D().Work;
    const std::pair<int, double> tbl[] = {{14, 51.47}, {15, 63.28}, {16, 38.52}, {17, 46.00},
                                          {22, 66.20}, {23, 18.48}, {24, 27.93}, {25, 0.00}};
    for (const auto& [i, value] : tbl) EXPECT_NEAR(w.DesignLoadTbl[i], value, 1e-9) << "DesignLoadTbl " << i;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.DesignLoadAux[i], "") << i;
    EXPECT_TRUE(Contains(k2, {"00     法線平行方向側壁港外側", "$0  完側荷2007.pfm", "10  内側",
                              "00  上 =    51.47(KN/m$U$Z)", "01  下 =    63.28(KN/m$U$Z)", "20  外側",
                              "04  上 =    96.30(KN/m$U$Z)", "05  下 =    36.58(KN/m$U$Z)"}));
    EXPECT_TRUE(Contains(k2, {"00     法線平行方向側壁港外側", "$0  完側荷2007.pfm", "10  内側",
                              "00  上 =    38.52(KN/m$U$Z)", "01  下 =    46.00(KN/m$U$Z)", "20  外側",
                              "04  上 =    38.56(KN/m$U$Z)", "05  下 =     0.00(KN/m$U$Z)"}));

    // Bottom slab: the governing upward ultimate load on the sea-side
    // footing (the H.W.L trough) and the governing downward one at the
    // land-side end (the L.W.L trough, 0.9 times the permanent load).
    const core::SlabLoadSegRec& up = w.SlabLoadPerp[21].Seg[0];
    EXPECT_NEAR(up.Ord[0], 194.20, 1e-9);
    EXPECT_NEAR(up.Ord[1], 188.66, 1e-9);
    EXPECT_EQ(up.CaseLabel, "谷HWL上:波の谷H.W.L時");
    const core::SlabLoadSegRec& down = w.SlabLoadPerp[23].Seg[3];
    EXPECT_NEAR(down.Ord[0], -82.24, 1e-9);
    EXPECT_NEAR(down.Ord[1], -82.24, 1e-9);
    EXPECT_EQ(down.CaseLabel, "谷LWL下:波の谷L.W.L時");

    // K3: the corner correction of the sea-side corner at point 7 in the
    // wave trough; the far edge of wall 1 keeps -42.840 (the correction
    // would shrink it), which is the design moment of cell A below.
    const auto k3 = Lines("K3.pdt");
    EXPECT_TRUE(Contains(k3, {"08    8.348", "15  7  ", "16  7' ", "02   -47.014", "03    94.028",
                              "04    85.680", "05   -42.840", "11   -48.462", "06    -1.448", "07    -2.897",
                              "12    91.131", "13    91.131", "09     5.451", "10     2.726", "14   -40.114"}));
    EXPECT_TRUE(Contains(k3, {"00  7' ", "01   -48.462", "02    91.131", "04    91.131", "03   -42.840"}));

    const auto k4 = Lines("K4.pdt");
    // Materials: fyd = 345 / 1.00, f'cd = 30 / 1.30.
    EXPECT_TRUE(Contains(k4, {"00  345.0", "01  1.00", "02  345.0", "03  30.0", "04  1.30", "05  23.1"}));
    // A: the sea-side parallel wall, horizontal outer bars, corrected row
    // Ⅰ' point 7 (the corner correction leaves the far edge at -42.840).
    // Ultimate, crack width, chloride ion, compressive stress.
    EXPECT_TRUE(Contains(k4, {"00     7", "02    42.840", "03   47.0", "04   3.22", "05  D14,D14",
                              "06  10.0", "07  15.39", "08   220.345", "09  0.21", "10  ※"}));
    EXPECT_TRUE(Contains(k4, {"00     7", "02    31.794", "03   47.0", "05  D14,D14", "06  10.0",
                              "07  15.39", "08    46.986", "09  0.0144", "10       =0.0245"}));
    EXPECT_TRUE(Contains(k4, {"00     7", "02  0.001155", "03  0.144800", "05    70.0", "06   50",
                              "07    9.00", "08  0.770246", "09    1.20", "10       0.64"}));
    EXPECT_TRUE(Contains(k4, {"00     7", "02    25.060", "03   47.0", "05  D14,D14", "06  10.0",
                              "07  15.39", "08  0.935", "09    1.25", "10    1.25", "11  ≦",
                              "12   12.00"}));
    // B: bottom slab room A, perpendicular lower bars, Ⅰ point 5: raised
    // from D14 at 20 cm until the chloride ion passes (0.95).
    EXPECT_TRUE(Contains(k4, {"00  Ⅰ 5", "02   131.399", "03   70.3", "04   6.61", "05  D14,D14",
                              "06  10.0", "07  15.39", "08   332.800", "09  0.43", "10  ※"}));
    EXPECT_TRUE(Contains(k4, {"00  Ⅰ 5", "02    81.060", "03   70.3", "05  D14,D14", "06  10.0",
                              "07  15.39", "08    79.185", "09  0.0204"}));
    EXPECT_TRUE(Contains(k4, {"00  Ⅰ 5", "02  0.001638", "03  0.292129", "05    70.0", "06   50",
                              "07    4.50", "08  1.142377", "09    1.20", "10       0.95"}));
    EXPECT_TRUE(Contains(k4, {"00  Ⅰ 5", "02    29.789", "03   70.3", "05  D14,D14", "06  10.0",
                              "07  15.39", "08  0.946", "09    0.79", "10    0.79", "11  ≦",
                              "12   12.00"}));
    // C: the sea-side footing, lower bars: bending, crack width (raised
    // until W <= Wlim: 0.3497 mm against 0.35 mm), chloride ion,
    // compressive stress, shear of the deep beam.
    EXPECT_TRUE(Contains(k4, {"00        下", "02   216.398", "03   97.3", "04   7.86", "05  D14,D14",
                              "06  10.0", "07  15.39", "08   463.135", "09  0.51", "10  ※"}));
    EXPECT_TRUE(Contains(k4, {"00        下", "02   154.459", "03   97.3", "05  D14,D14", "06  10.0",
                              "07  15.39", "08   108.159", "09  0.0350", "10  0.0035x10=0.0350"}));
    EXPECT_TRUE(Contains(k4, {"00        下", "02  0.002072", "03  0.479400", "05   100.0", "06   50",
                              "07    4.50", "08  0.869665", "09    1.20", "10       0.72"}));
    EXPECT_TRUE(Contains(k4, {"00        下", "02    97.928", "03   97.3", "05  D14,D14", "06  10.0",
                              "07  15.39", "08  0.954", "09    1.56", "10    1.56", "11  ≦",
                              "12   12.00"}));
    // Without shear reinforcement Vyd = Vcd: ultimate, then serviceability.
    EXPECT_TRUE(Contains(k4, {"$0  GSenB.pfm /F", "00        下", "09  1.10", "10  1.30", "01   192.355",
                              "02   79.0", "03  1.06070", "04  0.57989", "05  1.65131", "06   0.913",
                              "07   563.652", "08   0.38"}));
    EXPECT_TRUE(Contains(k4, {"$0  GSenB.pfm /F", "00        下", "09   -- ", "10  1.00", "01   137.295",
                              "02   79.0", "03  1.06070", "04  0.57989", "05  1.65127", "06   1.041",
                              "07   835.020", "08   0.16"}));

    const auto chk = Lines("ChkG4.csv");
    EXPECT_TRUE(Contains(chk, {R"("Ⅰ-7","  42.840"," 220.345","0.21")"}));
    EXPECT_TRUE(Contains(chk, {R"("Ⅰ-7","  31.794","0.0144","  25.060","  1.25")"}));
    EXPECT_TRUE(Contains(chk, {R"("Ⅰ-5"," 131.399"," 332.800","0.43")"}));
    EXPECT_TRUE(Contains(chk, {R"("Ⅰ-5","  81.060","0.0204","  29.789","  0.79")"}));

    const auto gen = Lines("Chk_SyousaGenN.csv");
    EXPECT_TRUE(Contains(gen, {"   7", "Md(kN･m)        42.840", "Mud(kN･m)      220.345", "γi･Md/Mud    0.21※"}));
    EXPECT_TRUE(Contains(gen, {"   7", "Ms(kN･m)        31.794", "W ひび割れ幅(cm)            0.0144"}));
    EXPECT_TRUE(Contains(gen, {"   7", "γi・Cd/Clim       0.64"}));
    EXPECT_TRUE(Contains(gen, {"底版Ａ室－法線直角方向下側鉄筋", "Ⅰ 5", "Md(kN･m)       131.399",
                               "Mud(kN･m)      332.800", "γi･Md/Mud    0.43※"}));
    EXPECT_TRUE(Contains(gen, {"底版Ａ室－法線直角方向下側鉄筋", "Ⅰ 5", "Ms(kN･m)        81.060",
                               "W ひび割れ幅(cm)            0.0204"}));
    EXPECT_TRUE(Contains(gen, {"底版Ａ室－法線直角方向下側鉄筋", "Ⅰ 5", "γi・Cd/Clim       0.95"}));
}

// The chloride check with a corrosion limit of 0 cannot be calculated: the
// member design stops before its section with the input message, and no
// file of the member design is left.
TEST_F(LsdEndToEnd, ChlorideLimitZeroStopsBeforeTheMemberDesign) {
    Open("breakwater_head_lsd.dov");
    ASSERT_EQ(Run(1), 0);  // a finished run first: its files must go
    core::D().Inp.ChlorideSet.Clim = 0.0;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(Run(1), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].prompt, "鋼材腐食発生限界濃度Climが0以下のため計算できません。");
    for (const char* name : {"K1.pdt", "K2.pdt", "K3.pdt"}) EXPECT_TRUE(dir_.Exists(name)) << name;
    for (const char* name : {"K4.pdt", "K5.pdt", "ChkG4.csv", "Chk_SyousaGenN.csv"})
        EXPECT_FALSE(dir_.Exists(name)) << name;
    EXPECT_EQ(core::D().State.ResultFlg, 0);
}

}  // namespace
