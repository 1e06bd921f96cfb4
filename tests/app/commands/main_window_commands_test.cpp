// The print, settlement, import and Help items of the real main window on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>

#include <string>
#include <vector>

#include "app/commands_print_help.h"
#include "app/file_commands.h"
#include "app/main_window.h"
#include "app/shell/shell_fixture.h"
#include "core/chk_sheet_project.h"
#include "platform/qt/qt_platform.h"
#include "support/qt_app.h"

namespace {

using namespace shelltest;
using plat::qt::ToQ;

// Notes whether the main window was usable while a program ran.
class WindowScripted : public testsupport::Scripted {
public:
    // Set by the fixture's constructor; RunAndWait dereferences it without a check, so it must
    // point at the window before any program runs.
    QWidget* window = nullptr;
    // One entry per program run, in run order, so an expected {false} proves exactly one run
    // happened and the window was disabled during it.
    std::vector<bool> enabledWhileRunning;

    plat::ProcessResult RunAndWait(const std::filesystem::path& program,
                                   const std::vector<std::string>& arguments,
                                   const std::filesystem::path& workingDir,
                                   plat::WaitStyle style) override {
        // Sampled before delegating, so it records the window's state while the program is
        // running.
        enabledWhileRunning.push_back(window->isEnabled());
        return testsupport::Scripted::RunAndWait(program, arguments, workingDir, style);
    }
};

class MainWindowCommandsTest : public ::testing::Test {
protected:
    MainWindowCommandsTest() {
        // Built once for the whole test binary; copying it into core::D() resets the shared design
        // data that earlier tests changed, for example flags or SetQuayWallProject's values.
        static const auto fresh = std::make_unique<core::DesignData>();
        core::D() = *fresh;
        // Form_Load in SetUp reads from prog.path(), so every table file from the source tree is
        // copied there before it runs.
        for (const auto& e : fs::directory_iterator(fs::path(CAISSON_SOURCE_DIR) / "tables"))
            fs::copy_file(e.path(), prog.path() / e.path().filename());
        os.window = &w;
    }
    void SetUp() override {
        // A nonzero return from Form_Load stops the test before any command is triggered.
        ASSERT_EQ(w.Form_Load(prog.path()), 0);
        w.show();
    }
    void Trigger(const char* item) {
        // The action is found by its object name; an unknown name fails the assertion with that
        // name printed.
        QAction* a = w.findChild<QAction*>(ToQ(item));
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
    }

    // Members are built in declaration order and destroyed in reverse, so the folder and the
    // scripted platform exist before the window and outlive it.
    testsupport::TempDir prog;
    WindowScripted os;
    app::frmMain w;
};

TEST_F(MainWindowCommandsTest, PrintFromTheMenuAndTheToolbar) {
    // While ResultFlg is 0, printing shows only this message and starts no program.
    os.QueueMsgBox(plat::ID_OK, "未計算の為、印刷する帳票はありません。");
    Trigger("pdt_print");
    EXPECT_TRUE(os.processes.empty());

    core::D().State.ResultFlg = 1;
    os.QueueProcessExit(0);
    // With ResultFlg at 1, toolbar index 9 starts one viewer run, disables the window during it
    // and enables it again afterwards.
    w.Toolbar2_ButtonClick(9);
    ASSERT_EQ(os.processes.size(), 1u);
    EXPECT_EQ(os.processes[0].program, fs::path(app::kViewerProgram));
    EXPECT_EQ(os.enabledWhileRunning, std::vector<bool>{false});
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(MainWindowCommandsTest, ToolbarSeparatorsDoNothing) {
    // Indices 4, 8 and 10 neither start a program nor show a message.
    for (int index : {4, 8, 10}) w.Toolbar2_ButtonClick(index);
    EXPECT_TRUE(os.processes.empty());
    EXPECT_TRUE(os.msgBoxes.empty());
}

TEST_F(MainWindowCommandsTest, UpdaterRunsWithTheWindowUsableAndMayCloseIt) {
    // Exit code 3 with changed data: the close question, whose Cancel keeps
    // the program running; then with nothing changed the window closes.
    core::D().State.ChangedSw = 1;
    os.QueueProcessExit(app::kUpdaterCloseCode);
    os.QueueMsgBox(plat::ID_CANCEL, app::kSaveQuestion);
    Trigger("Help(6)");
    EXPECT_TRUE(w.isVisible());
    // Unlike printing, the window stays enabled while the updater runs.
    EXPECT_EQ(os.enabledWhileRunning, std::vector<bool>{true});

    core::D().State.ChangedSw = 0;
    os.QueueProcessExit(app::kUpdaterCloseCode);
    Trigger("Help(6)");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowCommandsTest, ManualItemOpensTheDocument) {
    prog.Write(app::kManualFile, "%PDF-1.4");
    os.QueueDesktop(true);
    Trigger("Help(0)");
    ASSERT_EQ(os.openedDocuments.size(), 1u);
    EXPECT_NE(os.openedDocuments[0].find(app::kManualFile), std::string::npos);
}

TEST_F(MainWindowCommandsTest, ImportItemsAskFirst) {
    // Each item asks a question first; Cancel ends it before any file dialog opens.
    for (const char* item : {"Kaju_import", "data_import(0)", "data_import(1)"}) {
        SCOPED_TRACE(item);
        os.QueueMsgBox(plat::ID_CANCEL);
        Trigger(item);
    }
    EXPECT_EQ(os.msgBoxes.size(), 3u);
    EXPECT_TRUE(os.fileDialogs.empty());
}

TEST_F(MainWindowCommandsTest, SettlementItemWritesTheExchangeFiles) {
    testsupport::TempDir work;
    core::D().Path.DataPath = work / "c.dov";
    core::D().Path.DataBase = work / "c";
    // A new project stops at the input check (its caisson top and bottom
    // are both 0); a valid caisson on the screens passes it.
    chktest::SetQuayWallProject();
    // Puts the valid caisson on the screens, where the settlement command's input check reads it.
    w.SetValue();
    os.QueueProcessExit(0);
    Trigger("mnu不等");
    // The exchange file is named from DataBase plus the extension, so it lands in the work folder.
    EXPECT_TRUE(work.Exists("c.FTR"));
    ASSERT_EQ(os.processes.size(), 1u);
    EXPECT_EQ(os.enabledWhileRunning, std::vector<bool>{false});
}

}  // namespace

// The fixture's fresh data fails the caisson top and bottom check, so the queued message is shown
// and no file is written or program run.
TEST_F(MainWindowCommandsTest, SettlementItemStopsOnAFailedInputRule) {
    testsupport::TempDir work;
    core::D().Path.DataPath = work / "c.dov";
    core::D().Path.DataBase = work / "c";
    os.QueueMsgBox(plat::ID_OK, "入力データエラー\rケーソン天端≦下端です。天端＞下端にしてください！");
    Trigger("mnu不等");
    EXPECT_FALSE(work.Exists("c.FTR"));
    EXPECT_TRUE(os.processes.empty());
}
