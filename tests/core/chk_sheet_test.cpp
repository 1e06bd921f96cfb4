/*
 * Writes the input-items list (ChkSheet.pdt) from the global design data D() into a temporary work
 * folder and checks what comes out. Whole files are compared with golden files for the two
 * projects of chk_sheet_project.h, while single lines are looked up for the defaults, for the
 * conditions of lines and blocks, and for option texts neither project reaches. Every test first
 * fills D() through a project setter or the reset functions, then calls Written(). The fixture
 * fixes the clock so the stamp line is the same on every run.
 */
#include "core/chk_sheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "chk_sheet_project.h"
#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

using core::D;
using testsupport::TempDir;

namespace {

// The golden files hold the stamp line as this mark.
const char* const kStampMark = "#STAMP#";

// Golden files of these tests live under the "core" folder of the shared golden-file helper.
std::vector<std::string> GoldenLines(const std::string& name) {
    return testsupport::GoldenLines("core", name);
}

class ChkSheetTest : public ::testing::Test {
protected:
    // WriteChkSheet writes into D().Path.WorkDir, so pointing it at the fresh TempDir keeps each
    // test's list apart. The clock is fixed before any write because TitleAndStampLineComeFirst
    // compares the stamp line exactly.
    void SetUp() override {
        D().Path.WorkDir = dir.path();
        os.SetNow(2000, 1, 1, 0, 0, 0);
    }
    // D() outlives the fixture, so its path to this test's folder is cleared; the next test sets
    // its own in SetUp.
    void TearDown() override { D().Path.WorkDir.clear(); }

    // EXPECT rather than ASSERT: a failed write still reads whatever file is there, so the line
    // comparisons that follow report what went wrong instead of stopping at the return code.
    std::vector<std::string> Written() {
        EXPECT_EQ(core::WriteChkSheet(), 0);
        return testsupport::ReadCp932Lines(dir, "ChkSheet.pdt");
    }

    // Compares line by line and names the first lines that differ.
    void ExpectGolden(const std::string& golden) {
        const std::vector<std::string> expected = GoldenLines(golden);
        const std::vector<std::string> actual = Written();
        const size_t n = std::max(expected.size(), actual.size());
        int shown = 0;
        // At most 200 differing lines are reported, which bounds the output when one early shift
        // makes every later line differ.
        for (size_t i = 0; i < n && shown < 200; ++i) {
            const std::string e = i < expected.size() ? expected[i] : "(no line)";
            const std::string a = i < actual.size() ? actual[i] : "(no line)";
            // A golden line equal to the stamp mark is skipped whatever was written in its place,
            // since the stamp is checked separately.
            if (e == kStampMark) continue;
            if (e != a) {
                ADD_FAILURE() << golden << " line " << i + 1 << "\n  expected: [" << e << "]\n  written:  [" << a
                              << "]";
                ++shown;
            }
        }
        // The size check still fails when the loop matched every line it read. For example,
        // written files one line shorter than a golden file whose last line is the stamp mark pass
        // the loop and are caught only here.
        EXPECT_EQ(actual.size(), expected.size());
    }

    // Whole-line match, used for lines whose value text is part of what is checked.
    bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Line-beginning match: an item number such as "93  " is absent only if no line starts with
    // it, whatever value follows.
    bool HasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }

    // Declared after the methods but constructed before SetUp runs, so both are ready when SetUp
    // sets the path and the clock.
    TempDir dir;
    // Fixes the clock and queues answers to message boxes raised by the code under test.
    testsupport::Scripted os;
};

}  // namespace

// ---- Whole files against golden files worked out from the list's layout ----------

TEST_F(ChkSheetTest, QuayWallProject) {
    // Whole-file check of the allowable-stress quay wall; its setter also fills inputs the list
    // must leave out.
    chktest::SetQuayWallProject();
    ExpectGolden("chk_sheet_quay_wall.pdt");
}

TEST_F(ChkSheetTest, BreakwaterHeadCaissonLimitStateProject) {
    // Whole-file check of the limit-state head caisson, the project carrying the check points and
    // fatigue ranks.
    chktest::SetBreakwaterHeadProject();
    ExpectGolden("chk_sheet_breakwater_head.pdt");
}

TEST_F(ChkSheetTest, TitleAndStampLineComeFirst) {
    chktest::SetQuayWallProject();
    const std::vector<std::string> lines = Written();
    // Guards the three indexed reads below.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "入力項目一覧");
    EXPECT_EQ(lines[1], "   0   1   1   0   0   0          ChkSheet.pdt");
    EXPECT_EQ(lines[2], "$N0 入力項目一覧");
}

// A new project: the defaults of every input and option, as the list shows them.
TEST_F(ChkSheetTest, NewProjectListsTheDefaults) {
    // ResetState then InitData gives the state of a new project.
    core::ResetState();
    core::InitData();
    D().Inp.DesignCond.TideName.clear();  // not reset: it carries over
    // The bar table is filled by hand so the bar-size lines have diameters to print ("19  25", "20
    // 13").
    D().Tbl.BarDia = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    const std::vector<std::string> lines = Written();
    for (const char* line :
         {"00  1:限界状態設計法", "50  1:H19基準を採用", "35  0:K2=15/(f'c+20)+0.7を使用",
          "60  1:Hmax／３を考慮", "60  0:H1/3／２を考慮", "30  1:ディープビームとして検討",
          "40  1:浮遊時、静穏時を補正", "01  1:係船岸", "09     24.00", "82     22.60", "16      0.60",
          "17  8", "18  3:20", "19  25", "20  13", "88  Jis", "02  2:四捨五入", "03  2:2桁", "04  2:2桁",
          "70  法線直角方向側壁", "78  堤幹側", "48  2:台形分布荷重", "52  2:三辺＋四辺(比例配分)",
          "20  ×", "21  ×", "62  ○", "76     196.0", "78      0.90", "82      30.0", "83    0.0035",
          "30  0:使用限界で決定した箇所に表示(従来)", "93  1:公称直径を採用", "87  2:疲労限界の入力値を使用",
          "89  1:交番する場合０にする", "00  1", "12     7.000", "16    10.000", "22     0.200", "26     0.200",
          "$1  Chk4.pfm", "06  ○"}) {
        EXPECT_TRUE(Has(lines, line)) << "missing [" << line << "]";
    }
    // Neither the chloride block nor this head-direction block appears for the defaults.
    EXPECT_FALSE(Has(lines, "$0  Chk2-1.pfm"));
    EXPECT_FALSE(Has(lines, "$1  Chk6.pfm"));
}

// ---- Conditions of single lines and blocks ------------------------------------------

TEST_F(ChkSheetTest, LinesFollowTheirConditions) {
    // One row per condition: the project to start from, the change to it, then lines that must or
    // must not appear.
    struct Case {
        const char* what;
        std::function<void()> project;
        std::function<void()> change;
        std::vector<std::string> present;   // whole lines
        std::vector<std::string> absent;    // line beginnings
        // Defaulted to empty so only the rows that need a whole-line absence check list any. The
        // prefix check would be too broad for "80  ", which forbids only the line with nothing
        // after the number.
        std::vector<std::string> absentLines = {};  // whole lines
    } cases[] = {
        {"an empty tide name writes none of the tide lines", chktest::SetBreakwaterHeadProject,
         [] { D().Inp.DesignCond.TideName.clear(); },
         {"05     1.600"},
         {"110 ", "111 ", "170 ", "100 ", "101 ", "102 ", "103 ", "106 "},
         {"80  "}},
        {"options outside their values write no line", chktest::SetBreakwaterHeadProject,
         [] {
             // Each option is set just past the values its line has texts for; unlike the options
             // of the next row, these lines have no fallback text and are dropped.
             D().Opt.BarDiaSw = 0;
             D().Opt.FatLoadSw = 3;
             D().Opt.FatAltSw = -1;
             D().Opt.FatPhiSw = 4;
         },
         {"30  0:使用限界で決定した箇所に表示(従来)", "88  1:入力値"},
         {"93  ", "87  ", "89  ", "91  4"}},
        {"a value outside a listed range takes the 'otherwise' text", chktest::SetQuayWallProject,
         [] {
             // Each value is printed as given, followed by the fallback text of its line: 7, 0 and
             // -2 appear as "30  7:", "18  0:" and "48  -2:".
             D().Opt.MarkSw = 7;
             D().Opt.FacilitySw = 1;
             D().Opt.RebarPitchSw = 0;
             D().Opt.WallConvSw = -2;
         },
         {"30  7:表示しない", "18  0:20", "48  -2:内－等分布、波圧－台形"},
         {}},
        {"footing kind 4: no kind line, dimensions still written", chktest::SetQuayWallProject,
         [] { D().Inp.Footing[0].Kind = 4; },
         {"05     1.200", "06     0.800", "07     1.100", "51     0.000"},
         {"50  4", "50  1"}},
        {"no chloride block unless the check is on", chktest::SetQuayWallProject,
         [] { D().Opt.ChlorideSw = 1; },
         {},
         {"$0  Chk2-1.pfm"}},
        {"a head caisson flag on a quay wall", chktest::SetQuayWallProject,
         [] { D().Opt.HeadCaissonFlg = 1; },
         {"90  1:堤頭函として検討"},
         {"$1  Chk10-1.pfm", "$1  Chk6.pfm", "$1  Chk11.pfm"}},
        {"a breakwater under the allowable-stress method has no fatigue block",
         chktest::SetBreakwaterHeadProject,
         [] { D().Opt.DesignMethodSw = 0; },
         {"$1  Chk10-1.pfm"},
         {"$1  Chk6.pfm", "$1  Chk11.pfm", "$R  21"}},
        {"a standard breakwater caisson has no head-direction parts", chktest::SetBreakwaterHeadProject,
         [] { D().Opt.HeadCaissonFlg = 0; },
         {"$1  Chk6.pfm"},
         {"$1  Chk10-1.pfm", "$1  Chk10-2.pfm", "$1  Chk11.pfm", "90  堤頭側"}},
        {"K2 in its general number text", chktest::SetBreakwaterHeadProject,
         [] {
             // The entered value is printed in general number form: 1.0 gives "1", not "1.000".
             D().Opt.K2InputFlg = 1;
             D().Inp.K2Value = 1.0;
         },
         {"35  1:1を使用"},
         {}},
        {"both wave-height lines read H1/3 under the H11 edition", chktest::SetBreakwaterHeadProject,
         [] {
             // With H19Flg 0 the line that read "60  1:Hmax／３を考慮" in the defaults reads H1/3
             // instead.
             D().Opt.H19Flg = 0;
             D().Opt.WaveHeightFatSw = 1;
         },
         {"60  1:H1/3／２を考慮"},
         {"60  1:Hmax", "60  0:"}},
        {"a bar-size position outside the list gives the placeholder", chktest::SetQuayWallProject,
         [] {
             // The table of this project has 12 entries, and both 12 and -1 fall outside it, so
             // each line gets the "------" placeholder instead of a diameter.
             D().Inp.BarSizeMax = 12;
             D().Inp.BarSizeMin = -1;
         },
         {"19   ------ ", "20   ------ "},
         {}},
        {"a section number outside the numerals is marked, not read out of range",
         chktest::SetBreakwaterHeadProject,
         [] { D().Res.ChkPtSection[1][1][1] = 7; },
         {"07  ?-9"},
         {}},
        {"room surcharges only for the rooms that exist", chktest::SetQuayWallProject,
         [] { D().Inp.RoomCnt[2] = 3; },
         {"36    22.000", "44    12.000", "37   ------ "},
         {}},
        {"a wave-pressure position of -990 writes nothing, -989.9 writes the pair",
         chktest::SetBreakwaterHeadProject,
         [] {
             // WaveP[7][0] is a profile neither project sets, so its other points hold -999 from
             // ClearSheetInputs. Point 9 prints as items 136 and 137 with the value 0 left there,
             // and point 10 at -990 prints neither 138 nor 139.
             D().Inp.WaveP[7][0].Pos[10] = -990;
             D().Inp.WaveP[7][0].Pos[9] = -989.9;
         },
         {"136 -989.900", "137    0.000"},
         {"138 ", "139 "}},
    };
    // Each row rebuilds its project, whose setter clears the inputs first, so a change made by one
    // row never reaches the next.
    for (const Case& c : cases) {
        c.project();
        c.change();
        const std::vector<std::string> lines = Written();
        for (const std::string& p : c.present) EXPECT_TRUE(Has(lines, p)) << c.what << ": missing [" << p << "]";
        for (const std::string& a : c.absent)
            EXPECT_FALSE(HasPrefix(lines, a)) << c.what << ": unexpected line starting [" << a << "]";
        for (const std::string& a : c.absentLines) EXPECT_FALSE(Has(lines, a)) << c.what << ": unexpected [" << a << "]";
    }
}

// Option texts that neither golden project nor the defaults print: each
// value is set on the breakwater project and its whole line looked up.
TEST_F(ChkSheetTest, OptionTextsTheProjectsDoNotReach) {
    // A pointer to an int16_t member of OptionData, so one loop can set a different option per
    // row.
    struct Case {
        std::int16_t core::OptionData::*option;
        std::int16_t value;
        const char* line;
    } cases[] = {
        {&core::OptionData::FootShearSw, 0, "30  0:棒部材として検討"},
        {&core::OptionData::RebarPitchSw, 2, "18  2:30"},
        {&core::OptionData::WallWidthSw, 3, "49  3:波圧－天端～、その他－内部水位～"},
        {&core::OptionData::FourEdgeSw, 1, "52  1:三辺のみ"},
        {&core::OptionData::FourEdgeSw, 3, "52  3:三辺＋四辺(計算値)"},
        {&core::OptionData::FourEdgeSw, 4, "52  4:四辺のみ(比例配分)"},
        {&core::OptionData::FootShearSecSw, 1, "57  1:ﾌｰﾁﾝｸﾞ幅"},
        {&core::OptionData::FootConvexSw, 3, "58  3:凸を無視"},
        {&core::OptionData::MarkSw, 1, "30  1:終局安全率＜使用ひび割れ幅比の箇所"},
        {&core::OptionData::FatPhiSw, 2, "91  2:大きい方の径を採用"},
    };
    for (const Case& c : cases) {
        chktest::SetBreakwaterHeadProject();
        // Only this one option differs from the freshly built breakwater project.
        D().Opt.*c.option = c.value;
        EXPECT_TRUE(Has(Written(), c.line)) << "missing [" << c.line << "]";
    }
}

TEST_F(ChkSheetTest, TheListIsReplacedNotAppended) {
    chktest::SetQuayWallProject();
    // The stale file is written first; a list appended to it would start with "old contents", so
    // the title on the first line shows the file was rewritten from its start.
    dir.Write("ChkSheet.pdt", "old contents\r\n");
    const std::vector<std::string> lines = Written();
    EXPECT_EQ(lines[0], "入力項目一覧");
}

TEST_F(ChkSheetTest, AFolderThatCannotBeWrittenIsReported) {
    chktest::SetQuayWallProject();
    // A folder that does not exist under the temporary directory, so the file cannot be opened for
    // writing.
    D().Path.WorkDir = dir.path() / "missing";
    // An OK answer is queued for the message box the failed write reports.
    os.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(core::WriteChkSheet(), -1);
    // The failed write must not create the folder either.
    EXPECT_FALSE(dir.Exists("missing"));
}
