// The calculation command over a recording view, and on the real main
// window, with recording stages in place of the design methods.
#include "app/calc_commands.h"

#include <gtest/gtest.h>

#include <QAction>

#include "app/main_window.h"
#include "calc/calc_fixture.h"
#include "platform/qt/qt_platform.h"
#include "rebar/cell_checks.h"
#include "support/qt_app.h"

namespace {

using calctest::Rec;
using core::D;
namespace fs = std::filesystem;

// Records, in order in `calls`, the view calls that the command makes. The public flags decide
// what ChkValue, ScreensDiffer, ScreensEdited and Save answer. A case can therefore script the
// input check, the screen comparison and the save outcome without real screens.
class RecordingView : public app::CalcView {
public:
    bool inputOk = true;
    bool differ = false;
    bool edited = false;
    bool saveWrites = true;
    std::vector<std::string> calls;
    int modifiedCalc = -1;  // last SetResultCommands, -1 = never
    int rebarEdit = -1;

    bool ChkValue() override {
        calls.push_back("ChkValue");
        return inputOk;
    }
    bool ScreensDiffer() override { return differ; }
    bool ScreensEdited() override { return edited; }
    void GetValue() override { calls.push_back("GetValue"); }
    bool Save() override {
        calls.push_back("Save");
        return saveWrites;
    }
    const rebar::ScreenValues& Screen() override { return screen; }
    // The two bools are stored as 0 or 1, so the fields hold -1 only when the command never called
    // this.
    void SetResultCommands(bool m, bool r) override {
        modifiedCalc = m;
        rebarEdit = r;
    }
    void ShowFatigueResults() override { calls.push_back("Form4"); }

    rebar::DataScreenValues screen;
};

// The quay-wall sample with recording stages.
class CalcCommandTest : public calctest::CalcTest {
protected:
    RecordingView view;
};

}  // namespace

// BatchSw starts at 1 and must end at -1 after the failed input check. K1.pdt still holding "old"
// shows that no report stage ran, and the empty box and cursor lists show the stop came before any
// question or busy pointer.
TEST_F(CalcCommandTest, AFailedInputCheckShowsNothingElse) {
    view.inputOk = false;
    D().State.BatchSw = 1;
    dir.Write("K1.pdt", "old");
    app::mnuKeiChou_Click(view, 1);
    EXPECT_EQ(view.calls, std::vector<std::string>{"ChkValue"});
    EXPECT_TRUE(os.msgBoxes.empty());
    EXPECT_TRUE(os.cursorCalls.empty());
    EXPECT_EQ(dir.Read("K1.pdt"), "old");
    EXPECT_EQ(D().State.BatchSw, -1);
}

// The confirmation of unchanged data; No stops before the pointer changes.
TEST_F(CalcCommandTest, UnchangedDataAreConfirmed) {
    // Only 自動配筋 after an earlier calculation (CalcFlg 1) adds the warning that edited bars are
    // cleared, and only that prompt has a different style. 修正配筋 asks the same question whatever
    // CalcFlg is.
    const struct {
        int index, calcFlg;
        const char* text;
        int style;
    } cases[] = {
        {1, 1,
         "自動配筋による配筋計算を開始します。\r計算を行うと配筋編集結果はクリアされます!\r計算を実行しますか？",
         36},
        {1, 0, "自動配筋による配筋計算を開始します。\r", 68},
        {2, 1, "修正配筋による配筋計算を開始します。\r", 68},
        {2, 0, "修正配筋による配筋計算を開始します。\r", 68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.calcFlg);
        D().State.CalcFlg = static_cast<std::int16_t>(c.calcFlg);
        // Answering No must end the command at its first box: exactly one box, no cursor change
        // and no recorded stage.
        os.QueueMsgBox(plat::ID_NO);
        app::mnuKeiChou_Click(view, c.index);
        ASSERT_EQ(os.msgBoxes.size(), 1u);
        EXPECT_EQ(os.msgBoxes[0].prompt, c.text);
        EXPECT_EQ(os.msgBoxes[0].style, c.style);
        EXPECT_EQ(os.msgBoxes[0].title, app::kCalcConfirmTitle);
        EXPECT_TRUE(os.cursorCalls.empty());
        EXPECT_TRUE(Rec().calls.empty());
        // Cleared so that the next case finds its own box at index 0.
        os.msgBoxes.clear();
    }
}

TEST_F(CalcCommandTest, ChangedDataOfferASaveFirst) {
    // The save offer is built as head, an optional clearing sentence, then this three-answer tail.
    const std::string tail = "<はい>    保存して計算実行\r<いいえ>  保存せず計算実行\r<ｷｬﾝｾﾙ> 計算中止";
    const std::string head = "データが変更されています。データを保存することを推奨します。\r";
    const struct {
        const char* what;
        int index;
        bool differ;
        bool edited;  // changed where comparing cannot tell (a deleted grid column)
        int changedSw, calcFlg;
        int answer;
        bool saveWrites;
        bool saved, calculated;
        int changedAfter;
    } cases[] = {
        {"screens differ, Yes", 1, true, false, 0, 0, plat::ID_YES, true, true, true, 0},
        {"screens edited, No", 1, false, true, 0, 0, plat::ID_NO, true, false, true, 1},
        {"ChangedSw, Yes", 1, false, false, 1, 1, plat::ID_YES, true, true, true, 1},
        // Untitled with Yes and the Save As dialog cancelled: calculates,
        // and the data stay marked as changed.
        {"Yes, save cancelled", 1, true, false, 0, 1, plat::ID_YES, false, true, true, 1},
        {"No", 1, true, false, 0, 0, plat::ID_NO, true, false, true, 1},
        {"Cancel", 1, true, false, 0, 1, plat::ID_CANCEL, true, false, false, 0},
        // 修正配筋 keeps the edited bars: its question does not say they
        // will be cleared.
        {"修正配筋 after a calculation, No", 2, false, false, 1, 1, plat::ID_NO, true, false, true, 1},
    };
    // Each case reruns the fixture's SetUp and replaces the view, so flags, recorded calls and
    // shared state do not carry over between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        view = RecordingView{};
        view.differ = c.differ;
        view.edited = c.edited;
        view.saveWrites = c.saveWrites;
        D().State.ChangedSw = static_cast<std::int16_t>(c.changedSw);
        D().State.CalcFlg = static_cast<std::int16_t>(c.calcFlg);
        os.QueueMsgBox(c.answer);
        if (c.calculated) os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
        app::mnuKeiChou_Click(view, c.index);
        ASSERT_GE(os.msgBoxes.size(), 1u);
        // For example, "修正配筋 after a calculation" has CalcFlg 1 but index 2, so clears is false
        // and its prompt is just head + tail.
        const bool clears = c.calcFlg == 1 && c.index == 1;
        const std::string expected = head + (clears ? "なお計算を行うと配筋編集結果はクリアされます！\r" : "") + tail;
        EXPECT_EQ(os.msgBoxes[0].prompt, expected);
        EXPECT_EQ(os.msgBoxes[0].style, 35);
        EXPECT_EQ(os.msgBoxes[0].title, app::kSaveConfirmTitle);
        const bool saveCalled = std::find(view.calls.begin(), view.calls.end(), "Save") != view.calls.end();
        // Save runs only for Yes. In "Yes, save cancelled", saveWrites false still lets the
        // calculation run, but ChangedSw stays 1.
        EXPECT_EQ(saveCalled, c.answer == plat::ID_YES);
        const bool stored = std::find(view.calls.begin(), view.calls.end(), "GetValue") != view.calls.end();
        // GetValue, which stores the screens, runs exactly when the calculation goes ahead, so
        // Cancel stops before it.
        EXPECT_EQ(stored, c.calculated);
        // Saving with Yes leaves 0. Calculating unsaved screens with No leaves 1 even when
        // ChangedSw started at 0. Cancel leaves the starting value.
        EXPECT_EQ(D().State.ChangedSw, c.changedAfter);
        os.msgBoxes.clear();
    }
}

TEST_F(CalcCommandTest, OutcomeOfTheCommand) {
    const struct {
        const char* what;
        int method, facility, batch;
        const char* failAt;
        bool done;         // "計算終了"
        bool form4;
        int commands;      // result commands enabled (1) or disabled (0)
        int batchAfter;
    } cases[] = {
        {"allowable stress", 0, 1, 0, "", true, false, 1, 0},
        {"limit-state breakwater", 1, 2, 0, "", true, true, 1, 0},
        {"limit-state quay wall", 1, 1, 0, "", true, false, 1, 0},
        {"first pass of the rules", 1, 2, 1, "", false, false, 1, 1},
        {"second pass of the rules", 0, 1, 2, "", true, false, 1, 2},
        {"member design fails", 0, 1, 0, "DesignMemberKyo(1)", false, false, 0, 0},
        {"member design fails in a pass", 0, 1, 1, "DesignMemberKyo(1)", false, false, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        view = RecordingView{};
        D().Opt.DesignMethodSw = static_cast<std::int16_t>(c.method);
        D().Opt.FacilitySw = static_cast<std::int16_t>(c.facility);
        D().State.BatchSw = static_cast<std::int16_t>(c.batch);
        Rec().failAt = c.failAt;
        // A second pass of the rules (BatchSw 2) asks no confirmation, so no answer is queued for
        // it. Every other case answers Yes.
        if (c.batch != 2) os.QueueMsgBox(plat::ID_YES);
        if (c.done) os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
        app::mnuKeiChou_Click(view, 1);
        // Every case, the failing ones included, sets the busy pointer once and then restores it,
        // in that order.
        EXPECT_EQ(os.cursorCalls, (std::vector<bool>{true, false}));
        EXPECT_FALSE(os.busy);
        if (c.done) {
            ASSERT_FALSE(os.msgBoxes.empty());
            EXPECT_EQ(os.msgBoxes.back().style, 64);
            EXPECT_EQ(os.msgBoxes.back().title, plat::Plat().appTitle);
        }
        // Form4 is shown only for the limit-state breakwater (method 1, facility 2) outside a
        // pass. "first pass of the rules" has the same settings with BatchSw 1 and shows neither
        // Form4 nor 計算終了.
        EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "Form4"), c.form4 ? 1 : 0);
        EXPECT_EQ(view.modifiedCalc, c.commands);
        EXPECT_EQ(view.rebarEdit, c.commands);
        // On failure the commands, ResultFlg and CalcFlg all drop to 0. A failure inside a pass
        // also sets BatchSw to -1, while a failure outside one leaves it at 0.
        EXPECT_EQ(D().State.ResultFlg, c.commands);
        EXPECT_EQ(D().State.CalcFlg, c.commands);
        EXPECT_EQ(D().State.BatchSw, c.batchAfter);
        os.msgBoxes.clear();
        os.cursorCalls.clear();
    }
}

// Bars edited since the last save stay in the shared arrays after 修正配筋,
// which clears EditFlg: the project stays marked as changed, also when the
// member design failed. 自動配筋 replaces the edited bars (its question said
// so), and bars that were not edited mark nothing.
TEST_F(CalcCommandTest, AModifiedCalculationOnEditedBarsLeavesTheProjectChanged) {
    const struct {
        const char* what;
        int index, editFlg;
        const char* failAt;
        int changedAfter;
    } cases[] = {
        {"修正配筋 on edited bars", 2, 1, "", 1},
        {"修正配筋 on edited bars, member design fails", 2, 1, "DesignMemberKyo(2)", 1},
        {"修正配筋 on calculated bars", 2, 0, "", 0},
        {"自動配筋 after an edit", 1, 1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        view = RecordingView{};
        D().State.CalcFlg = 1;
        // Every case expects EditFlg 0 afterwards. ChangedSw must be 1 only for 修正配筋 on edited
        // bars, whether or not its member design fails.
        D().State.EditFlg = static_cast<std::int16_t>(c.editFlg);
        Rec().failAt = c.failAt;
        os.QueueMsgBox(plat::ID_YES);
        // A failing member design shows no 計算終了, so that answer is queued only when failAt is
        // empty.
        if (std::string(c.failAt).empty()) os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
        app::mnuKeiChou_Click(view, c.index);
        EXPECT_EQ(D().State.EditFlg, 0);
        EXPECT_EQ(D().State.ChangedSw, c.changedAfter);
        os.msgBoxes.clear();
    }
}

// A stop after the screens were stored (a member too thin) turns the
// result commands off; the pointer is normal again.
TEST_F(CalcCommandTest, AStopAfterTheScreensWereStoredTurnsTheResultCommandsOff) {
    D().State.ResultFlg = D().State.CalcFlg = 1;
    // A front wall this thin leaves too little effective thickness, so 修正配筋 stops after the
    // screens are stored. ResultFlg and CalcFlg start at 1, so the test sees them turned off.
    D().Inp.WallThick.Front = 0.05;
    os.QueueMsgBox(plat::ID_YES);
    os.QueueMsgBox(plat::ID_OK);  // the location and "有効厚が足りません！"
    app::mnuKeiChou_Click(view, 2);
    EXPECT_NE(os.msgBoxes.back().prompt.find("有効厚が足りません！"), std::string::npos);
    EXPECT_EQ(view.modifiedCalc, 0);
    EXPECT_EQ(view.rebarEdit, 0);
    EXPECT_EQ(D().State.ResultFlg, 0);
    EXPECT_FALSE(os.busy);
}

// ---- The real main window ------------------------------------------------------------

namespace {

class WindowCalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One default DesignData is built once and copied into the shared data before each test,
        // so every test starts from defaults instead of the previous test's project.
        static const auto fresh = std::make_unique<core::DesignData>();
        core::D() = *fresh;
        calctest::Rec() = calctest::Recorder{};
        calctest::CopyTables(prog.path());
        ASSERT_EQ(w.Form_Load(prog.path()), 0);
        chktest::SetQuayWallProject();
        // The screens show the project, as after Open: the input check and
        // the calculation read them.
        w.SetValue();
        w.show();
    }
    // Rec() is reset in both SetUp and TearDown, so recorded calls, failAt and hooks do not leak
    // into other tests.
    void TearDown() override { calctest::Rec() = calctest::Recorder{}; }
    bool Enabled(const char* name) { return w.findChild<QAction*>(plat::qt::ToQ(name))->isEnabled(); }

    testsupport::TempDir prog;
    testsupport::Scripted os;
    app::frmMain w;
    // Puts the recording stages in place of both design methods for the fixture's lifetime.
    calc::StagesOverride stages{calctest::kRecordingAsd, calctest::kRecordingLsd};
};

}  // namespace

TEST_F(WindowCalcTest, AutomaticFromTheMenuThenModifiedFromTheToolbar) {
    // Before any calculation 修正配筋 is disabled. A finished 自動配筋 enables it, the bar editing menu
    // and both toolbar buttons.
    EXPECT_FALSE(Enabled("mnuKeiChou(2)"));
    os.QueueMsgBox(plat::ID_YES, "自動配筋による配筋計算を開始します。\r");
    os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
    w.findChild<QAction*>("mnuKeiChou(1)")->trigger();
    EXPECT_EQ(os.cursorCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(calctest::Rec().calls.back(), "DesignMemberKyo(1)");
    EXPECT_TRUE(Enabled("mnuKeiChou(2)"));
    EXPECT_TRUE(Enabled("mnuHEdit"));
    EXPECT_TRUE(w.ToolbarButton(2, 7)->isEnabled());
    EXPECT_TRUE(w.ToolbarButton(1, 4)->isEnabled());
    EXPECT_TRUE(fs::exists(prog.path() / "ChkSheet.pdt"));

    os.QueueMsgBox(plat::ID_YES, "修正配筋による配筋計算を開始します。\r");
    os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
    w.Toolbar2_ButtonClick(7);
    EXPECT_EQ(calctest::Rec().calls.back(), "DesignMemberKyo(2)");
}

// ---- The rules command ---------------------------------------------------------------

namespace {

// Cell checks that pass whatever the bars (the recording stages choose no
// bars), counted.
int g_cellChecks = 0;
// Returns 1 so that every cell check passes, and counts each call so that a test can show the
// rules ran between the passes.
int PassingCheck(int, int, int, int, int, int) {
    ++g_cellChecks;
    return 1;
}

class RulesCommandTest : public CalcCommandTest {
protected:
    void SetUp() override {
        CalcCommandTest::SetUp();
        g_cellChecks = 0;
    }
    rebar::CellChecksOverride checks{{PassingCheck, PassingCheck, PassingCheck, nullptr, nullptr}};
};

// Counts the boxes whose prompt equals the text exactly.
size_t Count(const std::vector<plat::MsgBoxCall>& boxes, const std::string& prompt) {
    return static_cast<size_t>(std::count_if(boxes.begin(), boxes.end(),
                                              [&](const plat::MsgBoxCall& b) { return b.prompt == prompt; }));
}

}  // namespace

// Questions in the first pass only (the confirmation, and the offer to
// read the project's moment file back), one "計算終了" at the end; the
// second pass neither writes nor reads the moment files.
TEST_F(RulesCommandTest, AutomaticPassRulesThenModifiedPass) {
    // pMoSoku.csv beside the project makes the first pass offer to read the edited moment file
    // back. The hook deletes MoSoku.csv and MoTei.csv during the first member design, so finding
    // either one at the second member design would mean the second pass wrote it.
    D().Path.DataPath = dir / "p.dov";
    D().Path.DataBase = dir / "p";
    dir.Write("pMoSoku.csv", "an edited moment file");
    bool momentFilesInSecondPass = true;
    Rec().inside = [&](const std::string& name) {
        if (name == "DesignMemberKyo(1)") {
            fs::remove(dir / "MoSoku.csv");
            fs::remove(dir / "MoTei.csv");
        }
        if (name == "DesignMemberKyo(2)")
            momentFilesInSecondPass = dir.Exists("MoSoku.csv") || dir.Exists("MoTei.csv");
    };
    os.QueueMsgBox(plat::ID_YES, "自動配筋による配筋計算を開始します。\r");
    os.QueueMsgBox(plat::ID_CANCEL);  // read the edited moment file back? (first pass)
    os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
    app::mnuKeiChou2_Click(view);
    // Three boxes in all: the confirmation, the read-back offer and one 計算終了. The second pass adds
    // none.
    EXPECT_EQ(os.msgBoxes.size(), 3u);
    EXPECT_EQ(Count(os.msgBoxes, app::kCalcDone), 1u);
    // Each pass runs the three report stages and then its member design: argument 1 in the
    // automatic pass, 2 in the modified pass.
    EXPECT_EQ(Rec().calls, (std::vector<std::string>{"WriteK1Kyo", "WriteK2Kyo", "WriteK3Kyo",
                                                     "DesignMemberKyo(1)", "WriteK1Kyo", "WriteK2Kyo",
                                                     "WriteK3Kyo", "DesignMemberKyo(2)"}));
    EXPECT_FALSE(momentFilesInSecondPass);
    EXPECT_GT(g_cellChecks, 0);  // the rules ran between the passes
    EXPECT_FALSE(os.busy);
    EXPECT_EQ(D().State.BatchSw, 0);
    EXPECT_EQ(view.modifiedCalc, 1);
    EXPECT_EQ(D().State.ResultFlg, 1);
}

// Two runs in one test. No at the confirmation records nothing. Then a failing first member design
// stops before the rules and before the second pass.
TEST_F(RulesCommandTest, AFirstPassThatStopsAppliesNoRuleAndRunsNoSecondPass) {
    os.QueueMsgBox(plat::ID_NO);  // the confirmation
    app::mnuKeiChou2_Click(view);
    EXPECT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_TRUE(Rec().calls.empty());
    EXPECT_EQ(g_cellChecks, 0);
    EXPECT_EQ(D().State.BatchSw, 0);

    Rec().failAt = "DesignMemberKyo(1)";
    os.QueueMsgBox(plat::ID_YES);
    app::mnuKeiChou2_Click(view);
    EXPECT_EQ(Rec().calls.back(), "DesignMemberKyo(1)");
    EXPECT_EQ(g_cellChecks, 0);
    EXPECT_EQ(Count(os.msgBoxes, app::kCalcDone), 0u);
    // The rules command ends with BatchSw 0 even after a failure, unlike a failing pass of
    // mnuKeiChou_Click, which leaves -1.
    EXPECT_EQ(D().State.BatchSw, 0);
    EXPECT_EQ(view.modifiedCalc, 0);
}

TEST_F(WindowCalcTest, TheRulesCommandFromTheMenuAndTheToolbar) {
    // WindowCalcTest has no checks override of its own. The 8 recorded calls are the two passes of
    // four stages each.
    rebar::CellChecksOverride checks{{PassingCheck, PassingCheck, PassingCheck, nullptr, nullptr}};
    os.QueueMsgBox(plat::ID_YES);
    os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
    w.findChild<QAction*>("mnuKeiChou2")->trigger();
    EXPECT_EQ(calctest::Rec().calls.size(), 8u);
    EXPECT_EQ(calctest::Rec().calls.back(), "DesignMemberKyo(2)");
    EXPECT_TRUE(Enabled("mnuKeiChou(2)"));

    calctest::Rec().calls.clear();
    os.QueueMsgBox(plat::ID_YES);
    os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
    // Toolbar 2 button 5 runs the same rules command as the menu, and BatchSw is back to 0
    // afterwards.
    w.Toolbar2_ButtonClick(5);
    EXPECT_EQ(calctest::Rec().calls.size(), 8u);
    EXPECT_EQ(D().State.BatchSw, 0);
}
