// Start-up before and after the main window exists, and the start-up option
// at shutdown.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "core/design_data.h"
#include "shell_fixture.h"

namespace {

using namespace shelltest;

using StartupTest = ShellTest;

// A second instance ends the start with one stop-icon box titled "ロードエラー". No updater is started,
// and VerCheckFlg stays false although the store holds "True", so the store is read only after the
// instance check.
TEST_F(StartupTest, SecondInstanceIsRefusedBeforeAnythingElse) {
    os.SetOtherInstanceRunning(true);
    os.settings.SaveSetting("Settings", "VerCheckFlag", "True");
    os.QueueMsgBox(plat::ID_OK, app::kAlreadyRunning);

    EXPECT_FALSE(app::StartProgram(prog.path()));

    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_EQ(os.msgBoxes[0].title, "ロードエラー");
    EXPECT_EQ(os.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONSTOP);
    EXPECT_TRUE(os.processes.empty());  // no updater
    EXPECT_FALSE(core::D().State.VerCheckFlg);  // the store was not read
}

// The start-up option and the updater's answer decide whether the program
// goes on.
struct UpdaterCase {
    const char* stored;  // nullptr: no value in the store
    int exitCode;        // -1: the updater cannot be started
    bool updaterRuns;
    bool goesOn;
};

// The updater runs only when the stored value is "True" or "true"; a missing value, "False" or
// "garbage" skips it. Of the exit codes tried, only 3 stops the program; 0, 1, 260 and an updater
// that cannot be started all let it go on.
TEST_F(StartupTest, StartUpOptionAndUpdater) {
    const UpdaterCase cases[] = {
        {nullptr, 0, false, true},
        {"False", 0, false, true},
        {"True", 0, true, true},
        {"True", 3, true, false},
        {"True", 1, true, true},
        {"True", 259 + 1, true, true},
        {"True", -1, true, true},
        {"true", 3, true, false},
        {"garbage", 3, false, true},
    };
    for (const UpdaterCase& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " exit " +
                     std::to_string(c.exitCode));
        // Each case records on its own Scripted `local`, and the checks below read `local`, not
        // the fixture's `os`.
        testsupport::Scripted local;
        if (c.stored) local.settings.SaveSetting("Settings", "VerCheckFlag", c.stored);
        if (c.updaterRuns) {
            if (c.exitCode < 0) local.QueueProcessMissing();
            else local.QueueProcessExit(c.exitCode);
        }
        EXPECT_EQ(app::StartProgram(prog.path()), c.goesOn);
        ASSERT_EQ(local.processes.size(), c.updaterRuns ? 1u : 0u);
        // The updater is AutoVerUp.exe, started without arguments from the program folder and
        // waited for with PollNoPause.
        if (c.updaterRuns) {
            EXPECT_EQ(local.processes[0].program, fs::path("AutoVerUp.exe"));
            EXPECT_TRUE(local.processes[0].arguments.empty());
            EXPECT_EQ(local.processes[0].workingDir, prog.path());
            EXPECT_EQ(local.processes[0].style, plat::WaitStyle::PollNoPause);
        }
        // No case shows a message box, not even when the updater cannot be started.
        EXPECT_TRUE(local.msgBoxes.empty());
    }
}

// LoadMainWindow drives the view in a fixed order: the check mark is set before the splash, the
// splash closes before the recent menu and the tabs are set, and the data is shown before the
// first group and the result commands.
TEST_F(StartupTest, LoadSequenceInOrder) {
    prog.Write("K1.PDT", "x");
    prog.Write("c2.pdt", "x");
    prog.Write("K1.pzk", "x");
    prog.Write("keep.csv", "x");
    // The project folder is taken from RecentFile1: work/kai/A1.dov gives work/kai/, with a
    // trailing slash.
    const std::string recent = Text(work / "kai" / "A1.dov");
    os.settings.SaveSetting("Recent Files", "RecentFile1", recent);
    os.settings.SaveSetting("Recent Files", "RecentFile2", Text(work / "B.dov"));
    core::D().State.VerCheckFlg = true;
    // EditFlg is set to 1 here so that the check below proves LoadMainWindow resets it to 0.
    core::D().State.EditFlg = 1;  // whatever the process held is reset

    ASSERT_EQ(app::LoadMainWindow(view, st, prog.path()), 0);

    const std::vector<std::string> expected = {
        "SetVersionCheckMark", "ShowSplash", "CloseSplash", "ShowRecentFileMenu", "SSTab_Set",
        "SetCaption", "SetValue", "ShowFirstInputGroup", "SetResultCommands"};
    EXPECT_EQ(view.calls, expected);
    EXPECT_TRUE(view.versionMark);

    const core::DesignData& d = core::D();
    // Both WorkDir and the process's current folder become the program folder. The version text
    // comes from the SYSVER.DAT copied there with the tables.
    EXPECT_EQ(d.Path.WorkDir, prog.path());
    EXPECT_EQ(fs::current_path(), prog.path());
    EXPECT_EQ(d.Pres.SysVerText, "1.00");
    EXPECT_EQ(Text(d.Path.DataBase), Text(work / "kai") + "/");
    EXPECT_EQ(view.caption, plat::Plat().appTitle + " -無題");
    EXPECT_EQ(st.fileName, "無題");
    // Both result commands start disabled.
    EXPECT_FALSE(view.modifiedCalc);
    EXPECT_FALSE(view.rebarEdit);
    EXPECT_EQ(d.State.EditFlg, 0);
    EXPECT_EQ(d.State.DataVer, 40);  // defaults loaded
    EXPECT_EQ(d.Work.WaveCaseNo, 1);
    EXPECT_EQ(d.Work.EarthCaseNo, 1);

    // The recent list reached the menu, newest first.
    EXPECT_TRUE(view.menu.visible[0]);
    EXPECT_EQ(view.menu.caption[1], recent);
    EXPECT_EQ(view.menu.caption[2], Text(work / "B.dov"));
    EXPECT_FALSE(view.menu.visible[3]);

    // JIS bars and their combination tables are in place.
    EXPECT_EQ(d.Tbl.BarDiaCnt, 12);
    // The JIS list holds 12 diameters, from 6 to 41. BarArea is looked up by diameter (compare
    // BarArea[32] in the TCVN test).
    EXPECT_EQ(d.Tbl.BarDia[0], 6);
    EXPECT_EQ(d.Tbl.BarDia[11], 41);
    EXPECT_DOUBLE_EQ(d.Tbl.BarArea[13], 126.7);

    // Old report and figure files are gone, whatever their letter case.
    EXPECT_EQ(prog.Exists("K1.PDT") || prog.Exists("c2.pdt") || prog.Exists("K1.pzk"), false);
    EXPECT_TRUE(prog.Exists("keep.csv"));
    EXPECT_TRUE(os.msgBoxes.empty());
}

TEST_F(StartupTest, EmptyRecentListLeavesNoProjectFolder) {
    core::D().Path.DataBase = "/somewhere/";
    ASSERT_EQ(app::LoadMainWindow(view, st, prog.path()), 0);
    // No recent list clears a project folder held from before, and every menu item stays hidden.
    EXPECT_TRUE(core::D().Path.DataBase.empty());
    for (bool v : view.menu.visible) EXPECT_FALSE(v);
}

TEST_F(StartupTest, MissingVersionFileShowsNoVersion) {
    fs::remove(prog.path() / "SYSVER.DAT");
    core::D().Pres.SysVerText = "old";
    ASSERT_EQ(app::LoadMainWindow(view, st, prog.path()), 0);
    // A missing SYSVER.DAT replaces the old text with an empty one rather than keeping it.
    EXPECT_EQ(core::D().Pres.SysVerText, "");
}

TEST_F(StartupTest, VersionTextIsTheFirstItem) {
    prog.Write("SYSVER.DAT", "\"1.2.3\",\"extra\"\r\nsecond line\r\n");
    // ReadSysVer reads from the current folder, so the folder is changed first. It returns the
    // first quoted field of the first line without its quotes.
    fs::current_path(prog.path());
    EXPECT_EQ(app::ReadSysVer(), "1.2.3");
}

// A table the program cannot do without ends the start: its loader says
// which, and nothing after the tables runs (no defaults shown, no old
// report files removed).
struct FatalTableCase {
    const char* file;
    const char* bytes;  // nullptr: the file is missing
    std::string message;
    std::string title;
};

TEST_F(StartupTest, MissingOrDamagedTableEndsTheProgram) {
    const std::string khyoMessage =
        "Khyo.newファイルの読み込み失敗\rインストールが正常に行われていない可能性があります\r"
        "プログラムを終了します";
    const FatalTableCase cases[] = {
        {"Khyo.new", nullptr, khyoMessage, "エラー"},
        {"Khyo.new", "1,1,1,0.1,0.2\r\n", khyoMessage, "エラー"},  // cut short
        // Read whole but without a table the lookup needs: the first missing one is named.
        {"Khyo.new", "",
         "Khyo.newファイルの読み込み失敗\r係数表がありません: 三辺固定一辺自由版(六等分)(種別1)  辺長比 0.30  "
         "等分布荷重\rインストールが正常に行われていない可能性があります\rプログラムを終了します",
         "エラー"},
        {"NewTek.Dat", nullptr, "", ""},
    };
    for (const FatalTableCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.bytes ? " damaged" : " missing"));
        // Each case works on a copy of the program folder with one table missing or damaged.
        // K1.PDT is written so that its survival shows the cleanup of old report files never ran.
        testsupport::TempDir dir;
        for (const auto& e : fs::directory_iterator(prog.path()))
            fs::copy_file(e.path(), dir.path() / e.path().filename());
        if (c.bytes) dir.Write(c.file, c.bytes);
        else fs::remove(dir.path() / c.file);
        dir.Write("K1.PDT", "x");
        // Calls and boxes are counted per case, since view and os are shared across the loop.
        view.calls.clear();
        const size_t boxes = os.msgBoxes.size();
        os.QueueMsgBox(plat::ID_OK, c.message);

        EXPECT_EQ(app::LoadMainWindow(view, st, dir.path()), -1);

        ASSERT_EQ(os.msgBoxes.size(), boxes + 1);
        // For NewTek.Dat no text or title is given, so only the number of boxes is checked.
        if (!c.title.empty()) {
            EXPECT_EQ(os.msgBoxes.back().title, c.title);
            EXPECT_EQ(os.msgBoxes.back().style, plat::MB_OK | plat::MB_ICONSTOP);
        }
        // SetValue never runs, so no defaults reach the screens.
        for (const std::string& call : view.calls) EXPECT_NE(call, "SetValue");
        EXPECT_TRUE(dir.Exists("K1.PDT"));
    }
}

// Under SetBarStandardData(1) the list holds 10 diameters ending at 32. Limits of 11 and 10 lie
// beyond it and are both brought down to the last index, 9.
TEST_F(StartupTest, TcvnStandardKeepsBarLimitsInItsList) {
    core::D().Inp.BarSizeMax = 11;
    core::D().Inp.BarSizeMin = 10;
    // WorkDir points at the copied tables before the call.
    core::D().Path.WorkDir = prog.path();
    ASSERT_EQ(app::SetBarStandardData(1), 0);
    const core::DesignData& d = core::D();
    EXPECT_EQ(d.Tbl.BarDiaCnt, 10);
    EXPECT_EQ(d.Tbl.BarDia[9], 32);
    EXPECT_EQ(d.Inp.BarSizeMax, 9);
    EXPECT_EQ(d.Inp.BarSizeMin, 9);
    // Area of a 32 mm round bar: pi * 32^2 / 4.
    EXPECT_NEAR(d.Tbl.BarArea[32], 804.2477, 1e-4);
}

// UnloadMainWindow writes VerCheckFlag as "True" or "False". Flipping VerCheckFlg before
// StartProgram proves the value is read back from the store. With "True" the updater runs, so exit
// code 0 is queued to let the start go on.
TEST_F(StartupTest, ShutdownStoresTheStartUpOption) {
    const bool values[] = {true, false};
    for (bool v : values) {
        core::D().State.VerCheckFlg = v;
        core::D().Path.WorkDir = prog.path();
        app::UnloadMainWindow();
        EXPECT_EQ(os.settings.GetSetting("Settings", "VerCheckFlag", ""), v ? "True" : "False");
        // The next start reads it back.
        core::D().State.VerCheckFlg = !v;
        if (v) os.QueueProcessExit(0);
        EXPECT_TRUE(app::StartProgram(prog.path()));
        EXPECT_EQ(core::D().State.VerCheckFlg, v);
    }
    // After the loop the process is left in the program folder.
    EXPECT_EQ(fs::current_path(), prog.path());
}

}  // namespace
