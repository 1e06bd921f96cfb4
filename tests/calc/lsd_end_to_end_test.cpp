// A whole calculation by the limit-state method, from the project file to
// the member-design section and its two check files: the quay wall of
// quay_wall_lsd.dov (H19 edition, 2 x 2 rooms, footings on both sides,
// chloride check, a level-2 seismic bottom reaction), whose checked values
// are worked out by hand in lsd_quay_wall_by_hand.py beside this test, and
// the same quay wall under the H11 edition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "end_to_end_fixture.h"

namespace {

using calctest::Contains;
using calctest::WithoutStamp;

class LsdEndToEnd : public calctest::EndToEnd {
protected:
    int Run(int index) { return EndToEnd::Run(index, false); }  // nothing may be missing

    // Every file of the folder with its stamp line masked.
    std::vector<std::pair<std::string, std::vector<std::string>>> AllFiles() {
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        for (const std::string& name : dir_.Names()) files.emplace_back(name, WithoutStamp(Lines(name)));
        return files;
    }
};

const char* const kProjects[] = {"quay_wall_lsd.dov", "quay_wall_lsd_h11.dov"};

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
    Open("quay_wall_lsd.dov");
    ASSERT_EQ(Run(1), 0);
    const auto first = AllFiles();
    ASSERT_EQ(Run(1), 0);
    const auto second = AllFiles();
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].first, first[i].first);
        const auto& a = first[i].second;
        const auto& b = second[i].second;
        size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        EXPECT_TRUE(a == b) << first[i].first << " differs at line " << at + 1 << ": "
                            << (at < a.size() ? a[at] : "") << " / " << (at < b.size() ? b[at] : "");
    }
}

// A modified run right after an automatic one, with nothing edited, keeps
// the member design and both check files.
TEST_F(LsdEndToEnd, TheModifiedArrangementKeepsTheDesign) {
    Open("quay_wall_lsd.dov");
    ASSERT_EQ(Run(1), 0);
    ASSERT_EQ(Run(1), 0);
    std::vector<std::vector<std::string>> before;
    const char* const names[] = {"K4.pdt", "ChkG4.csv", "Chk_SyousaGenN.csv"};
    for (const char* name : names) before.push_back(WithoutStamp(Lines(name)));
    ASSERT_EQ(Run(2), 0);
    EXPECT_TRUE(os_.msgBoxes.empty());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(WithoutStamp(Lines(names[i])) == before[i]) << names[i];
    }
    ExpectSoundOutputs();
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

}  // namespace
