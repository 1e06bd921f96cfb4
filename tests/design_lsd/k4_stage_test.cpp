// The member-design stage of the limit-state method end to end on a small
// caisson: the files it leaves, the fatigue section frame, and what is left
// after a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/report_file.h"
#include "design_lsd/k4_g.h"
#include "design_lsd/k4_tables.h"
#include "rebar/layout.h"
#include "section_fixture.h"
#include "support/cp932_lines.h"
#include "support/tempdir.h"

namespace {

// Record the direction of each stub call and set the stub's return value; both are file-scope, so
// SetUp resets them for each test.
std::vector<int> gFatigueCalls;
int gFatigueResult = 0;

// Once installed with SetFatigueBodyWriter, each call adds a comment line to the current report,
// which the head-caisson test finds in K5.pdt as "#fatigue body <direction>".
int StubFatigueBody(int direction) {
    gFatigueCalls.push_back(direction);
    core::CurrentReport().Comment("fatigue body " + std::to_string(direction));
    return gFatigueResult;
}

class StageTest : public lsdtest::SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        core::DesignData& d = core::D();
        d.Path.WorkDir = dir_.path();
        d.Opt.H19Flg = 0;
        d.Opt.ChlorideSw = 1;
        d.Opt.BarDiaSw = 0;
        d.Opt.MomDivCnt = 6;
        d.Opt.CoverSw = 0;
        d.Opt.FacilitySw = 1;
        d.Inp.RoomCnt[1] = 2;
        d.Inp.RoomCnt[2] = 1;
        d.Inp.Footing[0].Kind = 1;
        d.Res.NoBarLocFlg = {};
        rebar::MakeBarPosNames();
        // Every cell: depth 40 cm, cover 7 cm, a small moment in every case
        // (the seismic one on the walls only). Each takes D13 and passes.
        for (int loc = 0; loc <= 82; ++loc) {
            // Both directions of locations 0 to 82 get moment 5.0 in cases 1, 2 and 4. Only
            // locations 1 to 32 get 6.0 in case 3, so every other location has a zero case-3
            // moment, which gives the slab's dashed seismic rows.
            for (int t = 0; t <= 1; ++t) {
                d.Res.CrackCover[loc][t] = 7.0;
                for (int p = 1; p <= 9; ++p) {
                    for (int s = 1; s <= 5; ++s) {
                        SetDepth(p, s, loc, 40.0, t);
                        for (int c : {1, 2, 4}) SetMoment(p, s, loc, c, 5.0, t);
                        if (loc >= 1 && loc <= 32) SetMoment(p, s, loc, 3, 6.0, t);
                    }
                }
            }
        }
        // Reset here because a test that fails part-way would otherwise leave recorded calls or a
        // -1 result for the next test.
        gFatigueCalls.clear();
        gFatigueResult = 0;
        os.SetNow(2024, 3, 15, 14, 5, 9);
    }
    // Unhook the fatigue writer so a stub installed by one test cannot reach a later one, then
    // drop the report without writing it.
    void TearDown() override {
        design_lsd::SetFatigueBodyWriter(nullptr);
        core::CurrentReport().Abandon();
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    std::vector<std::string> File(const std::string& name) const {
        return testsupport::ReadCp932Lines(dir_, name);
    }
    // Matches a substring of any line, not a whole line, so prefixes such as "$M1 隔壁" are enough.
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // No file of the folder holds a number text that is not a number.
    void ExpectNoNonFiniteText() const {
        // Reads every file as raw bytes, so the four spellings are caught in any encoding of the
        // surrounding text.
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const char* bad : {"inf", "nan", "Inf", "NaN"}) {
                EXPECT_EQ(bytes.find(bad), std::string::npos) << entry.path() << ": " << bad;
            }
        }
    }

    testsupport::TempDir dir_;
};

TEST_F(StageTest, AQuayWallWritesK4AndBothCheckFilesButNoFatigueSection) {
    ASSERT_EQ(design_lsd::DesignMemberG(1), 0);
    EXPECT_TRUE(os.msgBoxes.empty());
    EXPECT_FALSE(Exists("K5.pdt"));
    const auto k4 = File("K4.pdt");
    ASSERT_GE(k4.size(), 3u);
    EXPECT_EQ(k4[0], "部材の設計");
    EXPECT_EQ(k4[2], "$M0 部材の設計");
    EXPECT_TRUE(Has(k4, "$M1 隔壁"));
    EXPECT_TRUE(Has(k4, "$M1 フーチング"));
    EXPECT_TRUE(Has(k4, "$M1 配筋結果－側壁"));
    EXPECT_TRUE(Has(k4, "$N1 配筋結果－底版"));
    // Room B of the slab was not designed: the check table leaves it out.
    const auto g4 = File("ChkG4.csv");
    EXPECT_TRUE(Has(g4, "底版A法平下側"));
    EXPECT_FALSE(Has(g4, "底版B法平下側"));
    // The slab carries no seismic moment: its seismic blocks are dashes.
    const auto it = std::find(g4.begin(), g4.end(), "地震時－底版A法平下側");
    ASSERT_NE(it, g4.end());
    EXPECT_EQ(*(it + 2), "\"Ⅲ-2\",\"    0.00\",\"    ----\",\"----\"");
    EXPECT_TRUE(Exists(design_lsd::kLsdCheckCsvFile));
    ExpectNoNonFiniteText();
}

// The stub must be called for direction 0 and then 1. K5.pdt must hold the title, one unchecked
// line, and then a "$M0" heading followed by that body's comment for each direction, six lines in
// all.
TEST_F(StageTest, ABreakwaterHeadCaissonWritesTheFatigueFrameAroundBothBodies) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 2;
    d.Opt.HeadCaissonFlg = 1;
    d.Opt.OmitHeadSlabFlg = 1;
    design_lsd::SetFatigueBodyWriter(&StubFatigueBody);
    ASSERT_EQ(design_lsd::DesignMemberG(1), 0);
    EXPECT_EQ(gFatigueCalls, (std::vector<int>{0, 1}));
    const auto k5 = File("K5.pdt");
    ASSERT_EQ(k5.size(), 6u);
    EXPECT_EQ(k5[0], "疲労限界状態の検討");
    EXPECT_EQ(k5[2], "$M0 疲労限界状態の検討－標準方向");
    EXPECT_EQ(k5[3], "#fatigue body 0");
    EXPECT_EQ(k5[4], "$M0 疲労限界状態の検討－堤頭方向");
    EXPECT_EQ(k5[5], "#fatigue body 1");
    // The standard slab heading stays although the head slab is omitted.
    EXPECT_TRUE(Has(File("K4.pdt"), "$M1 底版－標準方向"));
    EXPECT_FALSE(Has(File("K4.pdt"), "$M1 底版－堤頭方向"));
}

// TearDown has already set the writer to null, so the breakwater runs without a fatigue body.
TEST_F(StageTest, WithoutTheFatigueBodyNoFatigueSectionIsWritten) {
    core::D().Opt.FacilitySw = 2;
    ASSERT_EQ(design_lsd::DesignMemberG(1), 0);
    EXPECT_FALSE(Exists("K5.pdt"));
    EXPECT_TRUE(Exists("K4.pdt"));
}

TEST_F(StageTest, ABreakwaterSlabHasNoSeismicTableAndNoSeismicSummaries) {
    core::D().Opt.FacilitySw = 2;
    ASSERT_EQ(design_lsd::DesignMemberG(1), 0);
    const auto k4 = File("K4.pdt");
    const auto slab = std::find(k4.begin(), k4.end(), "$M1 底版");
    ASSERT_NE(slab, k4.end());
    // The first table of room A, then "$R  20" and the crack-width table.
    const auto close = std::find(slab, k4.end(), "$H");
    ASSERT_NE(close, k4.end());
    const std::vector<std::string> next(close + 1, close + 5);
    EXPECT_EQ(next, (std::vector<std::string>{"$R  20", "$0  1行.pfm", "$0  1行.pfm", "00   使用時(ひび割れ)"}));
    EXPECT_FALSE(Has(k4, "終局地震"));
    EXPECT_TRUE(Has(k4, "$N1 底版－法直方向の検討(使用ひび割れ)"));
    EXPECT_FALSE(Has(k4, "使用圧縮応力"));
}

// A -1 from the fatigue body fails the whole stage, and neither K4.pdt nor K5.pdt nor ChkG4.csv is
// left behind.
TEST_F(StageTest, AFailingFatigueBodyLeavesNoOutputOfTheStage) {
    core::D().Opt.FacilitySw = 2;
    design_lsd::SetFatigueBodyWriter(&StubFatigueBody);
    gFatigueResult = -1;
    EXPECT_EQ(design_lsd::DesignMemberG(1), -1);
    EXPECT_FALSE(Exists("K4.pdt"));
    EXPECT_FALSE(Exists("K5.pdt"));
    EXPECT_FALSE(Exists("ChkG4.csv"));
}

// Here the old ChkG4.csv is gone after the failure, while the stopped-search test below expects it
// to stay.
TEST_F(StageTest, AFolderThatRefusesWritingGivesAMessageAndNoFiles) {
    // "K4.pdt" cannot be put in place: a folder of that name is in the way.
    std::filesystem::create_directory(dir_ / "K4.pdt");
    { std::ofstream(dir_ / "ChkG4.csv") << "old\r\n"; }
    os.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_lsd::DesignMemberG(1), -1);
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_NE(os.msgBoxes[0].prompt.find("K4.pdt"), std::string::npos) << os.msgBoxes[0].prompt;
    EXPECT_FALSE(std::filesystem::is_regular_file(dir_ / "K4.pdt"));
    EXPECT_FALSE(Exists("K5.pdt"));
    EXPECT_FALSE(Exists("ChkG4.csv"));
}

TEST_F(StageTest, AStoppedSearchWritesNothing) {
    // A zero Fyk stops the search; the queued OK answers its message box, and the old ChkG4.csv
    // must stay untouched.
    core::D().Inp.Fyk = 0;
    { std::ofstream(dir_ / "ChkG4.csv") << "old\r\n"; }
    os.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_lsd::DesignMemberG(1), -1);
    EXPECT_FALSE(Exists("K4.pdt"));
    EXPECT_FALSE(Exists(design_lsd::kLsdCheckCsvFile));
    EXPECT_EQ(File("ChkG4.csv"), std::vector<std::string>{"old"});
}

TEST_F(StageTest, AModifiedArrangementWithACellWithoutBarsShowsDashesAndTheNote) {
    // The first run fills the bar results; the cleared cell (7, Ⅲ) of location 10 is then checked
    // by mode 2 without a new search, which sets NoBarLocFlg[10][0] and prints the note and
    // dashes.
    ASSERT_EQ(design_lsd::DesignMemberG(1), 0);
    core::ResultData& r = core::D().Res;
    r.BarDia1[7][3][10][0] = 0;
    r.BarDia2[7][3][10][0] = 0;
    r.BarAs[7][3][10][0] = 0;
    ASSERT_EQ(design_lsd::DesignMemberG(2), 0);
    EXPECT_TRUE(os.msgBoxes.empty());
    EXPECT_EQ(r.NoBarLocFlg[10][0], 1);
    const auto k4 = File("K4.pdt");
    EXPECT_TRUE(Has(k4, "00  注）配筋のない照査点は照査していません（NG）"));
    EXPECT_TRUE(Has(k4, "09  ----"));
    EXPECT_TRUE(Has(File("ChkG4.csv"), "\"----\""));
    ExpectNoNonFiniteText();
}

}  // namespace
