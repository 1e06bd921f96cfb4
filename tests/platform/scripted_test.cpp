/*
 * Tests ScriptedPlatform, a platform that installs itself globally while it lives and restores the
 * previous one when destroyed. A test queues answers for message boxes, file dialogs, programs and
 * the desktop; each call takes the next queued answer and is recorded in public lists such as
 * msgBoxes, fileDialogs and processes. Faults of the script, such as an unexpected call, a
 * mismatched prompt, an answer that is not a button of the box, or answers never used, go to the
 * failure callback given to the constructor, which here collects them in g_failures.
 */
#include "platform/scripted.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted.h"

using plat::ScriptedPlatform;

namespace {

// Failures the scripted platform reports, collected so that the tests can
// check that a fault of the test script is caught.
std::vector<std::string> g_failures;
// The failure callback handed to every ScriptedPlatform below; it appends rather than failing, so
// a test can assert on the number and text of the reports.
void Collect(const std::string& m) { g_failures.push_back(m); }

class Scripted : public ::testing::Test {
protected:
    // Cleared before each test so the count reflects only that test's platforms.
    void SetUp() override { g_failures.clear(); }
};

}  // namespace

// ---- Message boxes ------------------------------------------------------------------

TEST_F(Scripted, MessageBoxAnswersFromQueueAndRecords) {
    // Constructing the object installs it, so plat::MsgBox below is answered by os.
    ScriptedPlatform os(&Collect);
    os.QueueMsgBox(plat::ID_NO);
    // The second argument is the prompt the box must show; the first answer has none, so the first
    // box may show any prompt.
    os.QueueMsgBox(plat::ID_OK, "計算終了");
    EXPECT_EQ(plat::MsgBox("データが変更されています、保存しますか？", 51), plat::ID_NO);
    EXPECT_EQ(plat::MsgBox("計算終了", 64, "計算確認"), plat::ID_OK);
    ASSERT_EQ(os.msgBoxes.size(), 2u);
    EXPECT_EQ(os.msgBoxes[0].prompt, "データが変更されています、保存しますか？");
    EXPECT_EQ(os.msgBoxes[0].style, 51);
    EXPECT_EQ(os.msgBoxes[0].title, plat::Plat().appTitle);  // no title: the application's
    EXPECT_EQ(os.msgBoxes[1].title, "計算確認");
    EXPECT_EQ(os.msgBoxes[1].answer, plat::ID_OK);
    EXPECT_TRUE(os.AllAnswersUsed());
    EXPECT_TRUE(g_failures.empty());
}

TEST_F(Scripted, UnexpectedMessageBoxFailsWithHarmlessAnswer) {
    struct Case {
        int style;
        int answer;
    } cases[] = {
        {plat::MB_OK | plat::MB_ICONSTOP, plat::ID_OK},
        {plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION, plat::ID_CANCEL},
        {plat::MB_YESNOCANCEL | plat::MB_ICONEXCLAMATION, plat::ID_CANCEL},
        {plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON2, plat::ID_NO},
    };
    // With nothing queued, each box gets the answer for its style shown in the table (OK, Cancel,
    // or No for the Yes/No box with the second button as default); the box is still recorded and
    // exactly one failure is reported.
    for (const Case& c : cases) {
        g_failures.clear();
        ScriptedPlatform os(&Collect);
        EXPECT_EQ(plat::MsgBox("?", c.style), c.answer) << c.style;
        ASSERT_EQ(g_failures.size(), 1u) << c.style;
        EXPECT_NE(g_failures[0].find("unexpected message box"), std::string::npos);
        EXPECT_EQ(os.msgBoxes.size(), 1u);
    }
}

TEST_F(Scripted, FaultsOfTheScriptAreReported) {
    struct Case {
        const char* name;
        int answer;
        std::string expectedPrompt;
        int style;
        const char* shown;
        const char* failure;
    } cases[] = {
        {"other prompt", plat::ID_OK, "A", plat::MB_OK, "B", "was expected"},
        {"Yes to an OK box", plat::ID_YES, "", plat::MB_OK, "B", "not a button"},
        {"OK to a Yes/No box", plat::ID_OK, "", plat::MB_YESNO, "B", "not a button"},
        {"Cancel to an OK/Cancel box", plat::ID_CANCEL, "", plat::MB_OKCANCEL, "B", nullptr},
    };
    // Each case queues one answer and shows one box: a prompt other than the expected one, or an
    // answer that is not one of the box's buttons, is reported once, yet the queued answer is
    // still returned.
    for (const Case& c : cases) {
        g_failures.clear();
        {
            ScriptedPlatform os(&Collect);
            os.QueueMsgBox(c.answer, c.expectedPrompt);
            EXPECT_EQ(plat::MsgBox(c.shown, c.style), c.answer) << c.name;
        }
        if (c.failure) {
            ASSERT_EQ(g_failures.size(), 1u) << c.name;
            EXPECT_NE(g_failures[0].find(c.failure), std::string::npos) << g_failures[0];
        } else {
            EXPECT_TRUE(g_failures.empty()) << c.name;
        }
    }
}

// Four answers of different kinds are queued and never taken; destruction reports one failure for
// each.
TEST_F(Scripted, AnswersNeverAskedForFailAtTheEnd) {
    {
        ScriptedPlatform os(&Collect);
        os.QueueMsgBox(plat::ID_OK);
        os.QueueOpenCancel();
        os.QueueProcessExit(0);
        os.QueueDesktop(true);
        EXPECT_FALSE(os.AllAnswersUsed());
    }
    EXPECT_EQ(g_failures.size(), 4u);
}

// ---- File dialogs -------------------------------------------------------------------

TEST_F(Scripted, FileDialogsAnswerFromQueue) {
    ScriptedPlatform os(&Collect);
    os.QueueOpen("/data/A1.dov");
    os.QueueSaveCancel();
    plat::FileDialogRequest req;
    req.filter = "ﾃﾞｰﾀ ﾌｧｲﾙ (*.dov)|*.dov";
    req.initialDir = "/data";
    req.fileName = "無題";
    req.fileMustExist = true;
    // Seeded with a marker so the test can tell that a cancelled dialog leaves the out-parameter
    // untouched.
    std::filesystem::path chosen = "unchanged";
    EXPECT_TRUE(plat::Plat().fileDialogs->ShowOpen(req, chosen));
    EXPECT_EQ(chosen, "/data/A1.dov");
    chosen = "unchanged";
    EXPECT_FALSE(plat::Plat().fileDialogs->ShowSave(req, chosen));  // cancel: no error
    EXPECT_EQ(chosen, "unchanged");
    // Each dialog is recorded with whether it was a save, the full request and whether a file was
    // chosen.
    ASSERT_EQ(os.fileDialogs.size(), 2u);
    EXPECT_FALSE(os.fileDialogs[0].save);
    EXPECT_EQ(os.fileDialogs[0].request.filter, req.filter);
    EXPECT_EQ(os.fileDialogs[0].request.fileName, "無題");
    EXPECT_TRUE(os.fileDialogs[1].save);
    EXPECT_FALSE(os.fileDialogs[1].chosen);
    EXPECT_TRUE(g_failures.empty());
}

TEST_F(Scripted, UnexpectedOrWrongKindOfDialogFails) {
    ScriptedPlatform os(&Collect);
    std::filesystem::path chosen;
    // Nothing queued: the open dialog returns false and one failure is reported.
    EXPECT_FALSE(plat::Plat().fileDialogs->ShowOpen({}, chosen));
    EXPECT_EQ(g_failures.size(), 1u);
    os.QueueSave("/x.dov");
    // A queued save answer does not satisfy an open dialog, so the mismatch is a second failure.
    plat::Plat().fileDialogs->ShowOpen({}, chosen);
    EXPECT_EQ(g_failures.size(), 2u);
}

// ---- Settings ------------------------------------------------------------------------

TEST_F(Scripted, SettingsKeepSectionsAndCreationOrder) {
    ScriptedPlatform os(&Collect);
    plat::SettingsService& s = *plat::Plat().settings;
    // The store starts empty, so every read returns its default until a value is saved.
    EXPECT_EQ(s.GetSetting("Settings", "VerCheckFlag", "False"), "False");
    s.SaveSetting("Recent Files", "RecentFile2", "/b.dov");
    s.SaveSetting("Recent Files", "RecentFile1", "/a.dov");
    s.SaveSetting("Settings", "VerCheckFlag", "True");
    s.SaveSetting("Recent Files", "RecentFile2", "/c.dov");  // keeps its place
    EXPECT_EQ(s.GetSetting("Settings", "VerCheckFlag", "False"), "True");
    using KV = std::vector<std::pair<std::string, std::string>>;
    // Overwriting RecentFile2 changed its value but not its place, so keys are listed in the order
    // they were first saved, not sorted.
    EXPECT_EQ(s.GetAllSettings("Recent Files"),
              (KV{{"RecentFile2", "/c.dov"}, {"RecentFile1", "/a.dov"}}));
    // Deleting removes the key from the listing, and later reads of it fall back to the default.
    s.DeleteSetting("Recent Files", "RecentFile2");
    EXPECT_EQ(s.GetAllSettings("Recent Files"), (KV{{"RecentFile1", "/a.dov"}}));
    EXPECT_EQ(s.GetSetting("Recent Files", "RecentFile2", "none"), "none");
    EXPECT_TRUE(s.GetAllSettings("Other").empty());
}

// ---- Programs, desktop, pointer, instance, clock ----------------------------------------

TEST_F(Scripted, ProgramsAnswerFromQueueAndAreRecorded) {
    ScriptedPlatform os(&Collect);
    os.QueueProcessExit(3);
    // This text comes back unchanged as the error of the next run, whatever program that run
    // names.
    os.QueueProcessMissing("AutoVerUp.exe が見つかりません。");
    plat::ProcessService& p = *plat::Plat().processes;
    plat::ProcessResult r = p.RunAndWait("AutoVerUp.exe", {}, "/prog", plat::WaitStyle::PollNoPause);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 3);
    r = p.RunAndWait("ViewQOR2007.exe", {"/PDTOPEN"}, "/prog", plat::WaitStyle::PollWithPause10);
    EXPECT_FALSE(r.started);
    EXPECT_EQ(r.error, "AutoVerUp.exe が見つかりません。");
    ASSERT_EQ(os.processes.size(), 2u);
    // Every run is recorded with program, arguments, working folder and wait style, even the one
    // scripted as missing.
    EXPECT_EQ(os.processes[1].program, "ViewQOR2007.exe");
    EXPECT_EQ(os.processes[1].arguments, std::vector<std::string>{"/PDTOPEN"});
    EXPECT_EQ(os.processes[1].workingDir, "/prog");
    EXPECT_EQ(os.processes[1].style, plat::WaitStyle::PollWithPause10);

    r = p.RunAndWait("不等沈下.EXE", {}, "/prog", plat::WaitStyle::PollNoPause);
    EXPECT_FALSE(r.started);  // nothing queued: a fault of the script
    EXPECT_EQ(g_failures.size(), 1u);
}

TEST_F(Scripted, DesktopPointerInstanceAndClock) {
    ScriptedPlatform os(&Collect);
    // QueueDesktop(false) makes the next OpenDocument fail; the path is recorded either way.
    os.QueueDesktop(false);
    EXPECT_FALSE(plat::Plat().desktop->OpenDocument("ｹｰｿﾝ操作説明.pdf"));
    EXPECT_EQ(os.openedDocuments, std::vector<std::string>{"ｹｰｿﾝ操作説明.pdf"});

    plat::Plat().cursor->SetBusy(true);
    EXPECT_TRUE(os.busy);
    plat::Plat().cursor->SetBusy(false);
    // cursorCalls keeps every SetBusy argument in order, while busy holds only the last one.
    EXPECT_EQ(os.cursorCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(os.busy);

    EXPECT_TRUE(plat::Plat().instance->TryAcquire());
    // From here TryAcquire reports another instance; instanceChecks counts both calls.
    os.SetOtherInstanceRunning(true);
    EXPECT_FALSE(plat::Plat().instance->TryAcquire());
    EXPECT_EQ(os.instanceChecks, 2);

    // The scripted clock starts at midnight on 1 January 2000 until SetNow moves it, so no result
    // depends on the real time.
    const plat::LocalDateTime start = plat::LocalNow();
    EXPECT_EQ(start.year, 2000);
    EXPECT_EQ(start.month, 1);
    EXPECT_EQ(start.day, 1);
    EXPECT_EQ(start.hour, 0);
    os.SetNow(2024, 3, 15, 14, 5, 9);
    const plat::LocalDateTime t = plat::LocalNow();
    EXPECT_EQ(t.year, 2024);
    EXPECT_EQ(t.month, 3);
    EXPECT_EQ(t.day, 15);
    EXPECT_EQ(t.hour, 14);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 9);
    EXPECT_TRUE(g_failures.empty());
}

// ---- Installing -------------------------------------------------------------------------

TEST_F(Scripted, InstallsItselfAndPutsBackThePrevious) {
    // Platforms nest like a stack: each installs itself on construction, keeps the application
    // title, and on destruction puts back exactly what was installed before it.
    plat::MessageService* before = plat::Plat().messages;
    const std::string title = plat::Plat().appTitle;
    {
        ScriptedPlatform outer(&Collect);
        {
            ScriptedPlatform inner(&Collect);
            EXPECT_EQ(plat::Plat().messages, &inner);
            EXPECT_EQ(plat::Plat().appTitle, title);
        }
        EXPECT_EQ(plat::Plat().messages, &outer);
    }
    EXPECT_EQ(plat::Plat().messages, before);
    EXPECT_TRUE(g_failures.empty());
}

TEST(ScriptedForTests, ReportsToTheRunningTest) {
    // Constructed without a failure callback; the queued Yes is taken, so there is no script fault
    // to report.
    testsupport::Scripted os;
    os.QueueMsgBox(plat::ID_YES);
    EXPECT_EQ(plat::MsgBox("保存しますか？", plat::MB_YESNO), plat::ID_YES);
}
