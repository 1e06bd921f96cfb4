/*
 * Tests the print, settlement, load-file import, gravity-type import and help commands against a
 * fake main window and a scripted platform. Both fakes write into one shared log, so a test can
 * check the order of window calls and program starts as well as which ones happened. Each test
 * primes the platform with queued answers (message boxes, file dialogs, process exits, desktop
 * openings) before it calls a command. It then checks what the platform recorded and how the
 * global design data changed. The fixture resets that global data and points the project paths
 * into a fresh temporary folder before every test.
 */
#include "app/commands_print_help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/load_file.h"
#include "core/textfile.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

using core::D;
using testsupport::TempDir;
using testsupport::WriteCp932Lines;
using Log = std::vector<std::string>;

namespace {

// The main window as the commands see it; every call is logged.
class FakeView : public app::CommandView {
public:
    // Holds a reference to the log, so the log must outlive the view; the fixture declares log_
    // before view_ for this reason.
    explicit FakeView(Log& log) : log_(log) {}
    bool differ = false;
    bool edited = false;  // the screens' edit mark
    bool inputOk = true;
    bool enabled = true;

    bool ScreensDiffer() override { return differ; }
    // Clearing differ here means a later ScreensDiffer call sees the typed values as already
    // stored.
    void GetValue() override {
        log_.push_back("GetValue");
        differ = false;
    }
    void MarkScreensEdited() override {
        log_.push_back("MarkScreensEdited");
        edited = true;
    }
    void SetValue() override { log_.push_back("SetValue"); }
    // Returning false makes the settlement stop before it shows a box or writes any file (the
    // "input check fails" case).
    bool ChkValue() override {
        log_.push_back("ChkValue");
        return inputOk;
    }
    // The two flags are logged as digits, so (false, false) becomes "ResultCommands 00", the entry
    // the gravity import expects.
    void SetResultCommands(bool modifiedCalc, bool rebarEdit) override {
        log_.push_back(std::string("ResultCommands ") + (modifiedCalc ? "1" : "0") +
                       (rebarEdit ? "1" : "0"));
    }
    // Besides logging, this keeps the last state so failure tests can assert that the window ended
    // up enabled.
    void SetMainWindowEnabled(bool e) override {
        enabled = e;
        log_.push_back(e ? "enable" : "disable");
    }
    void CloseMainWindow() override { log_.push_back("close"); }

private:
    Log& log_;
};

// The scripted platform, with every program start written into the same
// log as the window's calls, so the order shows what ran while the window
// was disabled.
class LoggingScripted : public testsupport::Scripted {
public:
    explicit LoggingScripted(Log& log) : log_(log) {}
    // Logs the start, then defers to the base class, which records the process and returns the
    // queued result.
    plat::ProcessResult RunAndWait(const std::filesystem::path& program,
                                   const std::vector<std::string>& arguments,
                                   const std::filesystem::path& workingDir,
                                   plat::WaitStyle style) override {
        // Programs are started by bare file name, so the log reads e.g. "run ViewQOR2007.exe".
        log_.push_back("run " + core::PathToUtf8(program));
        return testsupport::Scripted::RunAndWait(program, arguments, workingDir, style);
    }

private:
    Log& log_;
};

class CommandsTest : public ::testing::Test {
protected:
    // Tests that loop over cases call SetUp again to undo path and flag changes made by the
    // previous case.
    void SetUp() override {
        core::ResetState();
        core::InitData();
        D().Path.WorkDir = dir_.path();
        // The settlement test expects its exchange file as p.FTR in this folder, next to the
        // DataBase "p".
        D().Path.DataPath = dir_ / "p.dov";
        D().Path.DataBase = dir_ / "p";
    }

    TempDir dir_;
    // Members are built in declaration order, so log_ exists before os_ and view_ take references
    // to it.
    Log log_;
    LoggingScripted os_{log_};
    FakeView view_{log_};
};

// ---- Print ---------------------------------------------------------------

TEST_F(CommandsTest, PrintWithoutResultsStartsNothing) {
    // ResultFlg 0 means there are no results: only the notice appears, and the empty log shows the
    // window was never disabled.
    D().State.ResultFlg = 0;
    os_.QueueMsgBox(plat::ID_OK, "未計算の為、印刷する帳票はありません。");
    app::pdt_print_Click(view_);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].style, 64);
    EXPECT_EQ(os_.msgBoxes[0].title, "帳票印刷");
    EXPECT_TRUE(os_.processes.empty());
    EXPECT_TRUE(log_.empty());
}

TEST_F(CommandsTest, PrintStartsTheViewerWithTheWindowDisabled) {
    // Changed screens or edited bars give the notice first; the report of
    // the last calculation is printed all the same. Any exit code of the
    // viewer ends the wait and enables the window again.
    struct Case { const char* what; bool differ; int editFlg; bool notice; int exitCode; };
    const Case cases[] = {
        {"unchanged", false, 0, false, 0},
        {"screens changed", true, 0, true, 0},
        {"bars edited", false, 1, true, 0},
        {"viewer ends with 2", false, 0, false, 2},
        {"viewer crashed", false, 0, false, -1},
    };
    // The fixture is shared by every case, so the log and the recorded processes and boxes are
    // cleared each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        os_.processes.clear();
        os_.msgBoxes.clear();
        D().State.ResultFlg = 1;
        // EditFlg is a 16-bit field, hence the cast.
        D().State.EditFlg = static_cast<std::int16_t>(c.editFlg);
        view_.differ = c.differ;
        // The notice is queued only when differ or EditFlg should trigger it; an unexpected or
        // missing box would show in the count check.
        if (c.notice) {
            os_.QueueMsgBox(plat::ID_OK,
                            "前回の計算よりデータが更新されています。\r前回の計算結果の印刷を行います。");
        }
        os_.QueueProcessExit(c.exitCode);
        app::pdt_print_Click(view_);
        EXPECT_EQ(os_.msgBoxes.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(os_.msgBoxes[0].style, 64);
            EXPECT_EQ(os_.msgBoxes[0].title, "帳票印刷");
        }
        ASSERT_EQ(os_.processes.size(), 1u);
        EXPECT_EQ(os_.processes[0].program, std::filesystem::path("ViewQOR2007.exe"));
        EXPECT_EQ(os_.processes[0].arguments, std::vector<std::string>{"/PDTOPEN"});
        EXPECT_EQ(os_.processes[0].workingDir, dir_.path());
        EXPECT_EQ(os_.processes[0].style, plat::WaitStyle::PollWithPause10);
        // disable, run, enable in this order shows the viewer ran while the window was disabled,
        // whatever exit code was queued.
        EXPECT_EQ(log_, (Log{"disable", "run ViewQOR2007.exe", "enable"}));
    }
}

TEST_F(CommandsTest, MissingViewerIsReportedAndTheWindowEnabledAgain) {
    D().State.ResultFlg = 1;
    // The platform reports the viewer as missing; the one box that follows must name the program
    // and leave the window enabled.
    os_.QueueProcessMissing("プログラムが見つかりません。");
    os_.QueueMsgBox(plat::ID_OK);
    app::pdt_print_Click(view_);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("ViewQOR2007.exe"), std::string::npos);
    EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
    EXPECT_TRUE(view_.enabled);
}

// ---- Settlement ------------------------------------------------------------

TEST_F(CommandsTest, SettlementWritesTheExchangeFilesThenWaitsForTheProgram) {
    os_.QueueProcessExit(0);
    app::mnu不等_Click(view_);
    EXPECT_TRUE(dir_.Exists("DataPath.Dat"));
    EXPECT_TRUE(dir_.Exists("p.FTR"));
    ASSERT_EQ(os_.processes.size(), 1u);
    EXPECT_EQ(os_.processes[0].program, std::filesystem::path(u8"不等沈下.EXE"));
    EXPECT_TRUE(os_.processes[0].arguments.empty());
    EXPECT_EQ(os_.processes[0].style, plat::WaitStyle::PollNoPause);
    // With unchanged screens no GetValue is logged; the input check runs before the window is
    // disabled.
    EXPECT_EQ(log_, (Log{"ChkValue", "disable", "run 不等沈下.EXE", "enable"}));
    EXPECT_EQ(D().State.ChangedSw, 0);
    EXPECT_FALSE(view_.edited);
}

// The stored values stay the engineer's unsaved edit; ChangedSw, which the
// save reads as "calculated without saving", is not touched.
TEST_F(CommandsTest, SettlementStoresTypedValuesFirstAndKeepsThemMarkedAsEdited) {
    view_.differ = true;
    os_.QueueProcessExit(0);
    app::mnu不等_Click(view_);
    // Changed screens add GetValue and MarkScreensEdited before the disable, so the program works
    // from the typed values.
    EXPECT_EQ(log_, (Log{"ChkValue", "GetValue", "MarkScreensEdited", "disable", "run 不等沈下.EXE", "enable"}));
    EXPECT_TRUE(view_.edited);
    EXPECT_EQ(D().State.ChangedSw, 0);
}

TEST_F(CommandsTest, SettlementStopsBeforeAnyFile) {
    struct Case { const char* what; bool inputOk; bool untitled; bool badFolder; int boxes; };
    const Case cases[] = {
        {"input check fails", false, false, false, 0},
        {"untitled project", true, true, false, 1},
        {"exchange file cannot be written", true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Re-running SetUp restores DataPath and DataBase, which the untitled and bad-folder cases
        // change.
        SetUp();
        log_.clear();
        os_.msgBoxes.clear();
        view_.inputOk = c.inputOk;
        if (c.untitled) D().Path.DataPath.clear();
        if (c.badFolder) D().Path.DataBase = dir_ / "none" / "p";
        // One OK is queued for each expected box; the failed input check expects none.
        for (int i = 0; i < c.boxes; ++i) os_.QueueMsgBox(plat::ID_OK);
        app::mnu不等_Click(view_);
        EXPECT_EQ(os_.msgBoxes.size(), static_cast<size_t>(c.boxes));
        EXPECT_TRUE(os_.processes.empty());
        // An empty temporary folder shows that neither DataPath.Dat nor p.FTR was written.
        EXPECT_TRUE(dir_.Names().empty());
        EXPECT_TRUE(view_.enabled);
    }
}

// A project folder whose name code page 932 cannot hold: the settlement
// program could not find its exchange file by the written path, so the
// export is refused, naming the path, before anything is written.
TEST_F(CommandsTest, SettlementRefusesAPathCodePage932CannotHold) {
    TempDir work;
    // The é and the Hangul syllable put the folder name outside code page 932.
    const std::filesystem::path folder = work / "café 한";
    std::filesystem::create_directory(folder);
    D().Path.DataPath = folder / "p.dov";
    D().Path.DataBase = folder / "p";
    os_.QueueMsgBox(plat::ID_OK);
    app::mnu不等_Click(view_);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    // rfind at position 0 checks that the prompt starts with the exchange path followed by "\r".
    EXPECT_EQ(os_.msgBoxes[0].prompt.rfind(core::PathToUtf8(folder / "p.FTR") + "\r", 0), 0u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("シフトJIS"), std::string::npos);
    EXPECT_TRUE(os_.processes.empty());
    EXPECT_TRUE(dir_.Names().empty());  // no "DataPath.Dat"
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(view_.enabled);
}

TEST_F(CommandsTest, MissingSettlementProgramIsReported) {
    os_.QueueProcessMissing();
    os_.QueueMsgBox(plat::ID_OK);
    app::mnu不等_Click(view_);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("不等沈下.EXE"), std::string::npos);
    EXPECT_EQ(os_.msgBoxes[0].title, "不等沈下");
    EXPECT_TRUE(view_.enabled);
}

// ---- Load-file import -----------------------------------------------------

const char* const kLoadQuestion =
    "荷重ファイルを読み込みます\r"
    "この操作を行うと現在の設計荷重は上書されます(荷重図には反映されません)。よろしいですか？\r";

TEST_F(CommandsTest, LoadFileImportRemembersAnAcceptedFile) {
    // WriteLoadFile returns 0 on success; the file it writes is the one then picked in the dialog.
    ASSERT_EQ(core::WriteLoadFile(dir_ / "loads.csv"), 0);
    os_.QueueMsgBox(plat::ID_OK, kLoadQuestion);
    os_.QueueOpen(dir_ / "loads.csv");
    app::Kaju_import_Click(view_);
    EXPECT_EQ(D().Path.LoadFilePath, dir_ / "loads.csv");
    ASSERT_EQ(os_.fileDialogs.size(), 1u);
    const plat::FileDialogRequest& req = os_.fileDialogs[0].request;
    EXPECT_EQ(req.filter, "荷重ﾌｧｲﾙ (*.csv)|*.csv");
    EXPECT_TRUE(req.fileMustExist);
    EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION);
}

TEST_F(CommandsTest, RefusedLoadFileClearsTheEarlierImport) {
    ASSERT_EQ(core::WriteLoadFile(dir_ / "old.csv"), 0);
    std::vector<std::string> lines = testsupport::ReadCp932Lines(dir_, "old.csv");
    // The 8 characters "Ver",10 are replaced with "Ver",8, which turns the file into one the
    // import refuses as coming from an earlier system.
    const size_t at = lines[0].find("\"Ver\",10");
    ASSERT_NE(at, std::string::npos);
    lines[0].replace(at, 8, "\"Ver\",8");
    WriteCp932Lines(dir_, "old.csv", lines);

    // An earlier path is set so the test can see the refusal clear it.
    D().Path.LoadFilePath = dir_ / "earlier.csv";
    os_.QueueMsgBox(plat::ID_OK, kLoadQuestion);
    os_.QueueOpen(dir_ / "old.csv");
    os_.QueueMsgBox(plat::ID_OK,
                    "以前のシステムで作成した荷重ファイルは読み込めません！再計算をしてください！");
    app::Kaju_import_Click(view_);
    EXPECT_TRUE(D().Path.LoadFilePath.empty());
}

// Two separate exits are covered: cancelling the question opens no dialog, and cancelling the
// dialog keeps the earlier path.
TEST_F(CommandsTest, CancelledLoadFileImportChangesNothing) {
    D().Path.LoadFilePath = dir_ / "earlier.csv";
    os_.QueueMsgBox(plat::ID_CANCEL, kLoadQuestion);
    app::Kaju_import_Click(view_);
    EXPECT_TRUE(os_.fileDialogs.empty());

    os_.QueueMsgBox(plat::ID_OK, kLoadQuestion);
    os_.QueueOpenCancel();
    app::Kaju_import_Click(view_);
    EXPECT_EQ(D().Path.LoadFilePath, dir_ / "earlier.csv");
}

// ---- Gravity-type import ----------------------------------------------------

const std::vector<std::string> kQuayWallKsn = {
    "#1,0", "\"岸壁\"", "\"-\"", "9,-0.1,0.8", "2,9,9", "9,0.5,0.3", "9,9,9",
    "3.5,18.0,-15.0,0.8,0.4", "1.5,1.0,0.6", "3,4.5,4.0,4.5", "2,3.9,3.8", "1",
    "\"中詰砂\"", "15.2,18.0,9,10.0", "12.5", "1.0,22.5", "120,80,6.0,1", "70,95,5.5,4",
};

TEST_F(CommandsTest, GravityImportStoresTheScreensThenShowsTheImportedData) {
    struct Case { int index; const char* question; };
    const Case cases[] = {
        {0, "重力式からデータを読み込みます\r"
            "この操作を行うと現在のデータは上書されます、よろしいですか？\r"},
        {1, "重力式から堤頭方向の外力データを読み込みます\r"
            "この操作を行うと現在の堤頭方向の外力データは上書されます、よろしいですか？\r"},
    };
    WriteCp932Lines(dir_, "g.ksn", kQuayWallKsn);
    // Index 0 reads the whole data and index 1 only the external forces of the head direction, as
    // the two questions say; each reads the same file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SetUp();
        log_.clear();
        os_.fileDialogs.clear();
        core::StateData& s = D().State;
        // All three flags are set so the test can see the import clear them, and ChangedSw is
        // cleared so it can see the import set it.
        s.ResultFlg = s.CalcFlg = s.EditFlg = 1;
        s.ChangedSw = 0;
        os_.QueueMsgBox(plat::ID_OK, c.question);
        os_.QueueOpen(dir_ / "g.ksn");
        app::data_import_Click(view_, c.index);
        // GetValue comes first; the import itself logs no MarkScreensEdited, then resets the
        // result commands and shows the imported data with SetValue.
        EXPECT_EQ(log_, (Log{"GetValue", "ResultCommands 00", "SetValue"}));
        EXPECT_EQ(s.ChangedSw, 1);
        EXPECT_EQ(s.ResultFlg, 0);
        EXPECT_EQ(s.CalcFlg, 0);
        EXPECT_EQ(s.EditFlg, 0);
        // 120 is the first value of the file line "120,80,6.0,1"; the column follows the chosen
        // index.
        EXPECT_DOUBLE_EQ(D().Inp.SlabReaction[1][c.index].Value1, 120);
        ASSERT_EQ(os_.fileDialogs.size(), 1u);
        EXPECT_EQ(os_.fileDialogs[0].request.filter, "ｲﾝﾎﾟｰﾄﾃﾞｰﾀﾌｧｲﾙ (*.ksn)|*.ksn");
        EXPECT_TRUE(os_.fileDialogs[0].request.fileMustExist);
    }
}

// Neither cancelled import logs anything, so the screens are stored only once both the question
// and the dialog are accepted.
TEST_F(CommandsTest, CancelledGravityImportChangesNothing) {
    os_.QueueMsgBox(plat::ID_CANCEL);
    app::data_import_Click(view_, 0);
    os_.QueueMsgBox(plat::ID_OK);
    os_.QueueOpenCancel();
    app::data_import_Click(view_, 1);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(D().State.ChangedSw, 0);
}

TEST_F(CommandsTest, RefusedGravityFileKeepsTheResultsAndTheUnsavedScreens) {
    std::vector<std::string> bad = kQuayWallKsn;
    bad[9] = "12,1,1,1,1,1,1,1,1,1,1,1,1";  // more rooms than a caisson has
    WriteCp932Lines(dir_, "bad.ksn", bad);
    D().State.ResultFlg = 1;
    view_.differ = true;
    os_.QueueMsgBox(plat::ID_OK);
    os_.QueueOpen(dir_ / "bad.ksn");
    os_.QueueMsgBox(plat::ID_OK);  // the refusal
    app::data_import_Click(view_, 0);
    // No ResultCommands or SetValue: the refused file leaves the results and the display alone,
    // but the screens stay stored.
    EXPECT_EQ(log_, (Log{"GetValue", "MarkScreensEdited"}));
    EXPECT_EQ(D().State.ResultFlg, 1);
    // The stored screens still count as unsaved: the engineer's edit, not
    // an import.
    EXPECT_TRUE(view_.edited);
    EXPECT_EQ(D().State.ChangedSw, 0);
}

// ---- Help -------------------------------------------------------------------

TEST_F(CommandsTest, ManualsAreOpenedFromTheProgramFolder) {
    // present: the manual is in the program folder; opened: an application
    // opened it.
    struct Case { int index; const char* file; bool present; bool opened; const char* message; };
    const Case cases[] = {
        {0, "ｹｰｿﾝ操作説明.pdf", true, true, nullptr},
        {1, "ｹｰｿﾝ商品概説.pdf", true, true, nullptr},
        {0, "ｹｰｿﾝ操作説明.pdf", true, false, "pdfファイルに関連づけられたアプリケーションが見つかりません"},
        {0, "ｹｰｿﾝ操作説明.pdf", false, false, "「ｹｰｿﾝ操作説明.pdf」がありません。"},
        {1, "ｹｰｿﾝ商品概説.pdf", false, false, "「ｹｰｿﾝ商品概説.pdf」がありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.present ? " present" : " missing"));
        std::error_code ec;
        // The error_code overload keeps a missing file from throwing; each case then creates the
        // manual only when it should be present.
        std::filesystem::remove(dir_ / c.file, ec);
        if (c.present) dir_.Write(c.file, "%PDF-1.4");
        os_.openedDocuments.clear();
        os_.msgBoxes.clear();
        // A desktop answer is queued only for a present manual, because a missing one never
        // reaches the desktop.
        if (c.present) os_.QueueDesktop(c.opened);
        if (c.message) os_.QueueMsgBox(plat::ID_OK, c.message);
        app::Help_Click(view_, c.index);
        // A missing manual is not handed to the desktop at all.
        ASSERT_EQ(os_.openedDocuments.size(), c.present ? 1u : 0u);
        if (c.present) {
            EXPECT_EQ(os_.openedDocuments[0], core::PathToUtf8(dir_ / c.file));
        }
        if (c.message) {
            ASSERT_EQ(os_.msgBoxes.size(), 1u);
            EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
        }
    }
}

TEST_F(CommandsTest, SeparatorsAndTheWindowsOwnItemsDoNothingHere) {
    // Of the help items, 0 and 1 open manuals, 5 the update history and 6 the updater; the indexes
    // listed here must touch nothing.
    for (int index : {2, 3, 4, 7, 8}) app::Help_Click(view_, index);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(os_.openedDocuments.empty());
    EXPECT_TRUE(os_.processes.empty());
}

// The update information file with `line7` as its seventh line.
void WriteInfo(const TempDir& dir, const std::string& line7) {
    // Six filler lines, so `line7` is the seventh line, the one the history command reads.
    WriteCp932Lines(dir, "AutoVerUp.inf", {"1", "2", "3", "4", "5", "6", line7});
}

TEST_F(CommandsTest, UpdateHistoryOpensOnlyAnAddressOrADocumentOfTheProgramFolder) {
    dir_.Write("history.html", "<html></html>");
    std::filesystem::create_directory(dir_ / "doc");
    dir_.Write("doc/rireki.pdf", "%PDF");
    TempDir outside;
    outside.Write("x.html", "");
    struct Case { std::string line; std::string opened; };
    // Web addresses are trimmed of spaces, and relative names, backslashes and quoted paths
    // resolve inside dir_. Anything that leaves the folder, is missing, uses another scheme or is
    // empty is refused with a message.
    const std::vector<Case> cases = {
        {"https://example.com/caisson/history.html", "https://example.com/caisson/history.html"},
        {"  HTTP://example.com/h.htm  ", "HTTP://example.com/h.htm"},
        {"history.html", core::PathToUtf8(dir_ / "history.html")},
        {"doc\\rireki.pdf", core::PathToUtf8(dir_ / "doc" / "rireki.pdf")},
        {"\"" + core::PathToUtf8(dir_ / "history.html") + "\"", core::PathToUtf8(dir_ / "history.html")},
        {"../" + core::PathToUtf8(outside.path().filename()) + "/x.html", ""},
        {core::PathToUtf8(outside / "x.html"), ""},
        {"doc/../../x.html", ""},
        {"missing.html", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"ftp://example.com/h.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteInfo(dir_, c.line);
        os_.openedDocuments.clear();
        os_.msgBoxes.clear();
        if (c.opened.empty()) {
            os_.QueueMsgBox(plat::ID_OK);
        } else {
            // The desktop is made to fail here to show that a failed opening still gives no
            // message.
            os_.QueueDesktop(false);  // a desktop failure shows nothing
        }
        app::Help_Click(view_, 5);
        if (c.opened.empty()) {
            EXPECT_TRUE(os_.openedDocuments.empty());
            ASSERT_EQ(os_.msgBoxes.size(), 1u);
            EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
        } else {
            ASSERT_EQ(os_.openedDocuments.size(), 1u);
            EXPECT_EQ(os_.openedDocuments[0], c.opened);
            EXPECT_TRUE(os_.msgBoxes.empty());
        }
    }
}

TEST_F(CommandsTest, ShortOrMissingUpdateInformationIsReported) {
    // First call: no AutoVerUp.inf at all. Second: a file with only six lines. Each gives one box,
    // and the second names the file.
    os_.QueueMsgBox(plat::ID_OK);
    app::Help_Click(view_, 5);
    WriteCp932Lines(dir_, "AutoVerUp.inf", {"1", "2", "3", "4", "5", "6"});
    os_.QueueMsgBox(plat::ID_OK);
    app::Help_Click(view_, 5);
    EXPECT_EQ(os_.msgBoxes.size(), 2u);
    EXPECT_NE(os_.msgBoxes[1].prompt.find("AutoVerUp.inf"), std::string::npos);
    EXPECT_TRUE(os_.openedDocuments.empty());
}

TEST_F(CommandsTest, UpdaterExitCodeThreeClosesTheMainWindow) {
    struct Case { int exitCode; bool closes; };
    // Only exit code 3 closes the window; 0, 1 and a crash (-1) leave it open.
    const Case cases[] = {{0, false}, {3, true}, {1, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitCode);
        log_.clear();
        os_.processes.clear();
        os_.QueueProcessExit(c.exitCode);
        app::Help_Click(view_, 6);
        ASSERT_EQ(os_.processes.size(), 1u);
        EXPECT_EQ(os_.processes[0].program, std::filesystem::path("AutoVerUp.exe"));
        EXPECT_EQ(os_.processes[0].arguments, std::vector<std::string>{"/update"});
        EXPECT_EQ(os_.processes[0].style, plat::WaitStyle::PollNoPause);
        // The main window stays usable while the updater runs.
        Log expected = {"run AutoVerUp.exe"};
        if (c.closes) expected.push_back("close");
        EXPECT_EQ(log_, expected);
    }
}

TEST_F(CommandsTest, MissingUpdaterIsReported) {
    os_.QueueProcessMissing();
    os_.QueueMsgBox(plat::ID_OK);
    app::Help_Click(view_, 6);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("AutoVerUp.exe"), std::string::npos);
    // The missing updater gives its box, with no close and no disable or enable around the start.
    EXPECT_EQ(log_, (Log{"run AutoVerUp.exe"}));
}

}  // namespace
