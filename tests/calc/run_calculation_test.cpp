/*
 * Drives RunCalculation through the fixture's Run(index) and checks what it does to the shared
 * design data, the project folder and the message boxes. The recorder Rec() lists each stage by
 * name and calls its inside hook as a stage runs, so tests can change data or inspect files part
 * way through. Its failAt field makes the named stage fail. Queued answers in os stand for the
 * user's replies to message boxes, and each test checks which boxes were shown. The tests cover
 * stage order per method, the imported load file, flags after success or failure, which results
 * are cleared, old output removal, fatigue check points, edited moment files and stage timing.
 */
#include "calc/run_calculation.h"

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/derived_values.h"
#include "core/load_file.h"

using calctest::CalcTest;
using calctest::Rec;
using core::D;

namespace {

bool Exists(const testsupport::TempDir& dir, const std::string& name) { return dir.Exists(name); }

}  // namespace

// ---- Order of the stages ------------------------------------------------------------

TEST_F(CalcTest, StagesRunInTheReportOrderOfEachMethod) {
    struct Case {
        int method;
        int index;
        std::vector<std::string> calls;
    };
    // Method 0 runs the Kyo stages and method 1 the G stages. The index is passed on to the member
    // design stage, e.g. index 2 gives DesignMemberG(2).
    const Case cases[] = {
        {0, 1, {"WriteK1Kyo", "WriteK2Kyo", "WriteK3Kyo", "DesignMemberKyo(1)"}},
        {0, 2, {"WriteK1Kyo", "WriteK2Kyo", "WriteK3Kyo", "DesignMemberKyo(2)"}},
        {1, 1, {"WriteK1G", "WriteK2G", "WriteK3G", "DesignMemberG(1)"}},
        {1, 2, {"WriteK1G", "WriteK2G", "WriteK3G", "DesignMemberG(2)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " index " << c.index);
        // Resets the recorder, so each case sees only its own calls and hook.
        Rec() = calctest::Recorder{};
        D().Opt.DesignMethodSw = static_cast<std::int16_t>(c.method);
        // The files of the driver's own rows, as each stage finds them.
        std::vector<std::string> seen;
        // Takes a snapshot of the listed files each time a stage starts, to show which files
        // already exist at that point.
        Rec().inside = [&](const std::string& name) {
            std::string s = name + ":";
            for (const char* f : {"ChkSheet.pdt", "Pattern.csv", "MoSoku.csv", "MoTei.csv",
                                  "Chk_Mo_So.csv"}) {
                if (Exists(dir, f)) s += std::string(" ") + f;
            }
            seen.push_back(s);
        };
        // These three are removed first, so when they appear in a snapshot this run has written
        // them.
        std::filesystem::remove(dir / "Pattern.csv");
        std::filesystem::remove(dir / "MoSoku.csv");
        std::filesystem::remove(dir / "MoTei.csv");
        ASSERT_EQ(Run(c.index), 0);
        EXPECT_EQ(Rec().calls, c.calls);
        ASSERT_EQ(seen.size(), 4u);
        // ChkSheet before row 1; Pattern.csv (row 3) before row 5; the
        // moment files (row 6) and the check file (row 7) before row 8.
        EXPECT_EQ(seen[0], c.calls[0] + ": ChkSheet.pdt");
        EXPECT_EQ(seen[1], c.calls[1] + ": ChkSheet.pdt");
        EXPECT_EQ(seen[2], c.calls[2] + ": ChkSheet.pdt Pattern.csv");
        EXPECT_EQ(seen[3], c.calls[3] + ": ChkSheet.pdt Pattern.csv MoSoku.csv MoTei.csv Chk_Mo_So.csv");
    }
}

TEST_F(CalcTest, TheSecondPassOfTheRulesCommandSkipsTheMomentFiles) {
    // BatchSw 2 marks the second pass of the rules command. The moment files are skipped, but the
    // check file is still written, and BatchSw is left as it was.
    D().State.BatchSw = 2;
    bool momentFiles = true;
    Rec().inside = [&](const std::string& name) {
        if (name == "DesignMemberKyo(2)") momentFiles = Exists(dir, "MoSoku.csv") || Exists(dir, "MoTei.csv");
    };
    ASSERT_EQ(Run(2), 0);
    EXPECT_FALSE(momentFiles);
    EXPECT_TRUE(Exists(dir, "Chk_Mo_So.csv"));
    EXPECT_EQ(D().State.BatchSw, 2);
}

// The imported load file replaces the computed loads after "Pattern.csv"
// has been written with the computed ones.
TEST_F(CalcTest, AnImportedLoadFileIsReadAfterPatternCsv) {
    // The engineer's file: floating-stage slab load 22.5 (DesignLoadTbl 3).
    core::SetDerivedValues();  // the footing sides, as the calculation sees them
    D().Work.DesignLoadTbl[3] = 22.5;
    // Saves a load file whose DesignLoadTbl[3] is 22.5, and sets it as the project's imported load
    // file.
    ASSERT_EQ(core::WriteLoadFile(dir / "imported.csv"), 0);
    D().Path.LoadFilePath = dir / "imported.csv";

    double atK3 = 0;
    Rec().inside = [&](const std::string& name) {
        // The hook puts the computed value 11.25 in place during WriteK2Kyo. By WriteK3Kyo the
        // value must be 22.5, which shows the import is read between the two stages.
        if (name == "WriteK2Kyo") D().Work.DesignLoadTbl[3] = 11.25;  // computed
        if (name == "WriteK3Kyo") atK3 = D().Work.DesignLoadTbl[3];
    };
    ASSERT_EQ(Run(1), 0);
    EXPECT_EQ(atK3, 22.5);
    // "Pattern.csv" holds the computed load.
    D().Work.DesignLoadTbl[3] = 0;
    // Reading Pattern.csv back gives 11.25, so it was written before the import replaced the
    // computed load.
    ASSERT_EQ(core::ReadLoadFile(dir / "Pattern.csv", 0), 0);
    EXPECT_EQ(D().Work.DesignLoadTbl[3], 11.25);
}

TEST_F(CalcTest, AnImportedLoadFileThatIsGoneStopsBeforeTheMemberForces) {
    D().Path.LoadFilePath = dir / "gone.csv";
    // One OK answer for the box that names the missing file. The run stops with -1 before
    // WriteK3Kyo.
    os.QueueMsgBox(plat::ID_OK);  // the reader names the file
    EXPECT_EQ(Run(1), -1);
    EXPECT_EQ(Rec().calls, (std::vector<std::string>{"WriteK1Kyo", "WriteK2Kyo"}));
    // at(0) throws if no box was shown, so this also checks that one was shown.
    EXPECT_NE(os.msgBoxes.at(0).prompt.find("gone.csv"), std::string::npos);
}

// ---- Outcome ------------------------------------------------------------------------

TEST_F(CalcTest, OutcomeSetsTheFlags) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int boxes;         // messages the stop shows
        int result;
        int editFlg;       // EditFlg after (it was 1)
        bool chkSheet;     // the input-items list was written
    };
    const Case cases[] = {
        {"success", [] {}, 0, 0, 0, true},
        {"member design fails", [] { Rec().failAt = "DesignMemberKyo(1)"; }, 0, -1, 0, true},
        {"design loads fail", [] { Rec().failAt = "WriteK2Kyo"; }, 0, -1, 0, true},
        // A side wall thinner than its covers: the location is named.
        {"depth shortfall", [] { D().Inp.WallThick.Front = 0.05; }, 1, -1, 1, false},
        // Found when the sections are laid out, after the old report is gone.
        {"room count 9", [] { D().Inp.RoomCnt[1] = 9; }, 1, -1, 0, false},
    };
    // Every case runs with BatchSw 0 and with BatchSw 1. SetUp restores the fixture first, so one
    // case's arrangement does not carry over to the next.
    for (int batch : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", BatchSw " << batch);
            SetUp();
            std::filesystem::remove(dir / "ChkSheet.pdt");
            D().State.ResultFlg = 1;
            D().State.CalcFlg = 1;
            D().State.EditFlg = 1;
            D().State.BatchSw = static_cast<std::int16_t>(batch);
            c.arrange();
            for (int i = 0; i < c.boxes; ++i) os.QueueMsgBox(plat::ID_OK);
            const int result = Run(1);
            EXPECT_EQ(result, c.result);
            // ResultFlg and CalcFlg become 1 only on success and 0 on any failure.
            const int flag = c.result == 0 ? 1 : 0;
            EXPECT_EQ(D().State.ResultFlg, flag);
            EXPECT_EQ(D().State.CalcFlg, flag);
            EXPECT_EQ(D().State.EditFlg, c.editFlg);
            // BatchSw keeps its value on success or when it was 0. A failure with BatchSw 1 leaves
            // -1, e.g. depth shortfall with batch 1 gives -1.
            EXPECT_EQ(D().State.BatchSw, c.result == 0 || batch == 0 ? batch : -1);
            // The input-items list is written only when the run gets past the depth and room
            // checks; these two cases stop before it.
            EXPECT_EQ(Exists(dir, "ChkSheet.pdt"), c.chkSheet);
            EXPECT_EQ(os.msgBoxes.size(), static_cast<size_t>(c.boxes));
            os.msgBoxes.clear();
        }
    }
}

TEST_F(CalcTest, AProjectWithAnotherBarStandardCalculatesWithItsOwnTables) {
    ASSERT_EQ(D().Opt.RebarStdSw, 0);
    // A count of 0 stands for tables loaded for another standard. The run reloads them for
    // RebarStdSw 1, which gives 10 diameters.
    D().Tbl.BarDiaCnt = 0;  // as loaded for another standard
    D().Opt.RebarStdSw = 1;
    D().Inp.BarSizeMin = 3;
    ASSERT_EQ(Run(1), 0);
    EXPECT_EQ(D().Tbl.BarDiaCnt, 10);
    EXPECT_EQ(D().Work.GroupSel[11].MainDia, 16);  // TCVN list position 3
    EXPECT_EQ(D().Work.GroupSel[0].SubDia, 0);
}

// ---- What a calculation clears ------------------------------------------------------

TEST_F(CalcTest, AnAutomaticRunClearsTheArrangementOfPoints1To9Sections1To5Locations1To82) {
    struct Cell {
        int p, s, loc, t;
        bool clearedByAutomatic;
    };
    // The first three cells lie inside points 1-9, sections 1-5 and locations 1-82. Each of the
    // others has index 0 in one of those dimensions, which lies outside the cleared range, so it
    // must be kept.
    const Cell cells[] = {
        {1, 1, 1, 0, true},  {9, 5, 82, 1, true}, {5, 3, 43, 1, true},
        {0, 1, 1, 0, false}, {1, 0, 1, 0, false}, {1, 1, 0, 0, false}, {9, 5, 0, 1, false},
    };
    // Index 1 is the automatic run and clears the arrangement; index 2 keeps it.
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        core::ResultData& r = D().Res;
        for (const Cell& c : cells) {
            r.BarStateFlg[c.p][c.s][c.loc][c.t] = 2;
            r.BarDia1[c.p][c.s][c.loc][c.t] = 22;
            r.BarDia2[c.p][c.s][c.loc][c.t] = 19;
            r.BarAs[c.p][c.s][c.loc][c.t] = 33.2;
        }
        // Summaries, captions, edit flags and check results are set at range corners here. Both
        // indexes must clear them.
        D().Work.MomSummary[9][5][82][4][1] = 5;
        D().Work.MomSummaryLabel[1][1][1][1][0] = "波の山";
        D().Work.MomSlab[32][4][1].Cell[9][5].MX = 3;
        D().Work.SlabPlanCell[33][33][4][4].CaseLabel[4] = "A";
        D().Work.SlabCaseCaption[20] = "H.W.L";
        D().Work.GroupEditFlg[11] = 1;
        r.ReqAs[9][5][82][3][1] = 4;
        r.CrackW[1][1][1][0] = 0.02;
        r.ChlorideRes[1][1][1][0].Ratio = 0.5;
        r.AsdChkC[4] = 1;
        r.FatJudgeMain[11][1] = core::VarNum(1);
        D().Work.ReqRebar[2][2][4].Aw = 3;

        ASSERT_EQ(Run(index), 0);
        for (const Cell& c : cells) {
            // A cell is cleared only by the automatic run and only inside the range, e.g.
            // {0,1,1,0} keeps 22 with index 1.
            const bool cleared = index == 1 && c.clearedByAutomatic;
            SCOPED_TRACE(testing::Message() << c.p << "," << c.s << "," << c.loc << "," << c.t);
            EXPECT_EQ(r.BarStateFlg[c.p][c.s][c.loc][c.t], cleared ? 0 : 2);
            EXPECT_EQ(r.BarDia1[c.p][c.s][c.loc][c.t], cleared ? 0 : 22);
            EXPECT_EQ(r.BarDia2[c.p][c.s][c.loc][c.t], cleared ? 0 : 19);
            EXPECT_EQ(r.BarAs[c.p][c.s][c.loc][c.t], cleared ? 0.0 : 33.2);
        }
        EXPECT_EQ(D().Work.MomSummary[9][5][82][4][1], 0);
        EXPECT_EQ(D().Work.MomSummaryLabel[1][1][1][1][0], "");
        EXPECT_EQ(D().Work.MomSlab[32][4][1].Cell[9][5].MX, 0);
        EXPECT_EQ(D().Work.SlabPlanCell[33][33][4][4].CaseLabel[4], "");
        EXPECT_EQ(D().Work.SlabCaseCaption[20], "");
        EXPECT_EQ(D().Work.GroupEditFlg[11], 0);
        EXPECT_EQ(r.ReqAs[9][5][82][3][1], 0);
        EXPECT_EQ(r.CrackW[1][1][1][0], 0);
        EXPECT_EQ(r.ChlorideRes[1][1][1][0].Ratio, 0);
        EXPECT_EQ(r.AsdChkC[4], 0);
        EXPECT_TRUE(r.FatJudgeMain[11][1].IsEmpty);
        EXPECT_EQ(D().Work.ReqRebar[2][2][4].Aw, 0);
    }
}

TEST_F(CalcTest, TheOutputsOfTheRunBeforeAreRemovedAndOtherFilesKept) {
    // Old outputs with mixed-case names and extensions, all expected gone, next to LB_230.pzk,
    // which must survive.
    for (const char* name : {"k1.pdt", "C0.PDT", "Kx.pzk", "ChkK4.csv", "chk_mo_so.CSV", "LB_230.pzk"})
        dir.Write(name, "old");
    // Pattern.csv is still present when WriteK1Kyo starts; it is not among the removed outputs.
    dir.Write("Pattern.csv", "old");
    std::vector<std::string> atK1;
    Rec().inside = [&](const std::string& name) {
        // The folder listing at the first stage, taken after old outputs are removed and before
        // new ones are written.
        if (name == "WriteK1Kyo") atK1 = dir.Names();
    };
    ASSERT_EQ(Run(1), 0);
    for (const char* gone : {"k1.pdt", "C0.PDT", "Kx.pzk", "ChkK4.csv", "chk_mo_so.CSV"})
        EXPECT_EQ(std::find(atK1.begin(), atK1.end(), gone), atK1.end()) << gone;
    for (const char* kept : {"LB_230.pzk", "Pattern.csv"})
        EXPECT_NE(std::find(atK1.begin(), atK1.end(), kept), atK1.end()) << kept;
}

TEST_F(CalcTest, SixDivisionsLimitTheFatigueCheckPointsOfALimitStateBreakwater) {
    struct Case {
        int method, facility, divisions;
        int expected;
    };
    // Only method 1 with facility 2 and 6 divisions changes the preset 9 to 7; each other
    // combination leaves 9.
    const Case cases[] = {
        {1, 2, 6, 7}, {1, 1, 6, 9}, {1, 2, 8, 9}, {0, 2, 6, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.facility << " " << c.divisions);
        D().Opt.DesignMethodSw = static_cast<std::int16_t>(c.method);
        D().Opt.FacilitySw = static_cast<std::int16_t>(c.facility);
        D().Opt.MomDivCnt = static_cast<std::int16_t>(c.divisions);
        core::ResultData& r = D().Res;
        // Presets 9 at both slab positions, so a value the run sets can be told apart from one it
        // leaves alone.
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                for (int k = 1; k <= 2; ++k) r.ChkPtPoint[a][b][k] = 9;
        ASSERT_EQ(Run(1), 0);
        for (int a = 1; a <= 2; ++a) {
            for (int b = 1; b <= 2; ++b) {
                EXPECT_EQ(r.ChkPtPoint[a][b][1], c.expected);
                EXPECT_EQ(r.ChkPtPoint[a][b][2], 9);  // the bottom slab's points stay
            }
        }
    }
}

// ---- Moment files read back -----------------------------------------------------------

TEST_F(CalcTest, EditedMomentFilesAreLookedForBesideTheProject) {
    std::filesystem::create_directory(dir / "w");
    // Edited moment files named by the project base "A1" plus the file kind.
    dir.Write("w/A1MoSoku.csv", "x");
    dir.Write("w/A1MoTei.csv", "x");
    // Untitled (the base of the last project still set): no question.
    D().Path.DataBase = dir / "w" / "A1";
    // With only DataBase set and no DataPath, the project is untitled, so no box is shown.
    ASSERT_EQ(Run(1), 0);
    EXPECT_TRUE(os.msgBoxes.empty());

    // "…/A1.dov": each reader asks before it reads; Cancel reads nothing.
    D().Path.DataPath = dir / "w" / "A1.dov";
    // Each of the two readers asks before reading. Cancel makes it read nothing, and the run still
    // succeeds.
    os.QueueMsgBox(plat::ID_CANCEL);
    os.QueueMsgBox(plat::ID_CANCEL);
    ASSERT_EQ(Run(1), 0);
    EXPECT_EQ(os.msgBoxes.size(), 2u);

    // Without the files beside the project nothing is asked.
    os.msgBoxes.clear();
    std::filesystem::remove(dir / "w" / "A1MoSoku.csv");
    std::filesystem::remove(dir / "w" / "A1MoTei.csv");
    ASSERT_EQ(Run(1), 0);
    EXPECT_TRUE(os.msgBoxes.empty());
}

TEST_F(CalcTest, StageTimesAreToldWhenAsked) {
    std::vector<std::string> names;
    calc::RunOptions opt;
    // Receives each timed stage's name with a non-negative time. The timed names include
    // WriteLoadFile, MomentFiles and WriteMomentCsvAll besides the recorder's stages, and
    // DesignMemberKyo appears without its index.
    opt.stageTime = [&](const std::string& name, double seconds) {
        names.push_back(name);
        EXPECT_GE(seconds, 0.0);
    };
    // Calls RunCalculation directly rather than through Run, so that the options carrying the
    // timing callback can be passed.
    ASSERT_EQ(calc::RunCalculation(1, screen, opt), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"WriteK1Kyo", "WriteK2Kyo", "WriteLoadFile", "WriteK3Kyo",
                                               "MomentFiles", "WriteMomentCsvAll", "DesignMemberKyo"}));
}
