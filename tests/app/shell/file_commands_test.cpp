// New, Open, Save, Save As, recent files and the close question, driven
// headless over real project files.
#include <gtest/gtest.h>

#include "app/file_commands.h"
#include "app/startup.h"
#include "core/design_data.h"
#include "shell_fixture.h"

namespace {

using namespace shelltest;

const std::string kReadError = "読み込み中にエラー発生";

class FileCommandsTest : public ShellTest {
protected:
    FileCommandsTest() {
        EXPECT_EQ(app::LoadMainWindow(view, st, prog.path()), 0);
        view.calls.clear();
    }

    // Saves the current data as `name` in the work folder through Save As.
    std::string SaveAs(const std::string& name) {
        const fs::path p = work / name;
        os.QueueSave(p);
        EXPECT_TRUE(app::addsave_data_Click(view, st));
        return Text(p);
    }

    core::DesignData& d = core::D();
    const std::string title = plat::Plat().appTitle;
};

TEST_F(FileCommandsTest, SaveOnUntitledAsksForAName) {
    d.Inp.Dims[5] = 0.35;
    os.QueueSaveCancel();
    EXPECT_FALSE(app::save_data_Click(view, st));
    EXPECT_EQ(st.fileName, "無題");
    EXPECT_TRUE(work.Names().empty());

    const std::string path = SaveAs("kai1.dov");
    ASSERT_EQ(os.fileDialogs.size(), 2u);
    EXPECT_TRUE(os.fileDialogs[1].save);
    EXPECT_EQ(os.fileDialogs[1].request.filter, "ﾃﾞｰﾀ ﾌｧｲﾙ (*.dov)|*.dov");
    EXPECT_TRUE(os.fileDialogs[1].request.overwritePrompt);
    EXPECT_EQ(os.fileDialogs[1].request.initialDir, prog.path() / "data");
    EXPECT_EQ(os.fileDialogs[1].request.fileName, "無題");
    EXPECT_EQ(st.fileName, path);
    EXPECT_EQ(view.caption, title + " - kai1");
    EXPECT_TRUE(work.Exists("kai1.dov"));
    EXPECT_TRUE(work.Exists("kai1.dor"));
    EXPECT_EQ(view.menu.caption[1], path);
    EXPECT_TRUE(view.menu.visible[1]);

    // Save now writes without a dialog.
    d.State.ChangedSw = 1;
    EXPECT_TRUE(app::save_data_Click(view, st));
    EXPECT_EQ(os.fileDialogs.size(), 2u);
    EXPECT_EQ(d.State.ChangedSw, 0);
}

TEST_F(FileCommandsTest, SaveAsAddsAMissingExtension) {
    os.QueueSave(work / "plain");
    EXPECT_TRUE(app::addsave_data_Click(view, st));
    EXPECT_TRUE(work.Exists("plain.dov"));
    EXPECT_TRUE(work.Exists("plain.dor"));
    EXPECT_EQ(Text(d.Path.DataBase), Text(work / "plain"));
    EXPECT_EQ(view.caption, title + " - plain");
}

TEST_F(FileCommandsTest, FailedSaveAsKeepsTheOldName) {
    const std::string first = SaveAs("first.dov");
    d.State.EditFlg = 1;
    os.QueueSave(work / "no-such-folder" / "second.dov");
    os.QueueMsgBox(plat::ID_OK, Text(prog.path()) + "書き込み中にエラー発生");
    EXPECT_FALSE(app::addsave_data_Click(view, st));
    EXPECT_EQ(st.fileName, first);
    EXPECT_EQ(Text(d.Path.DataPath), first);
    EXPECT_EQ(view.caption, title + " - first");
    EXPECT_EQ(d.State.EditFlg, 1);  // still unsaved
    EXPECT_EQ(view.menu.caption[1], first);
}

// The state flags after each command.
struct FlagCase {
    const char* command;
    int changed, edit, calc, result;
};

TEST_F(FileCommandsTest, FlagsAfterEachCommand) {
    // A calculated project with edited bars on disk.
    d.State.CalcFlg = 1;
    d.State.EditFlg = 1;
    d.State.ResultFlg = 1;
    const std::string path = SaveAs("calc.dov");
    EXPECT_EQ(d.State.EditFlg, 0);
    EXPECT_EQ(d.State.CalcFlg, 1);  // Save leaves the result as it is
    EXPECT_EQ(d.State.ResultFlg, 1);

    const FlagCase cases[] = {
        {"new", 0, 0, 0, 0},
        {"open", 0, 1, 1, 0},
        {"recent", 0, 1, 1, 0},
        {"save", 0, 0, 1, 0},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.command);
        d.State.ChangedSw = 1;
        d.State.EditFlg = 1;
        const std::string cmd = c.command;
        if (cmd != "save") os.QueueMsgBox(plat::ID_NO, app::kSaveQuestion);
        if (cmd == "new") {
            app::new_data_Click(view, st);
        } else if (cmd == "open") {
            os.QueueOpen(path);
            app::open_data_Click(view, st);
        } else if (cmd == "recent") {
            app::mnuRecentFile_Click(view, st, 1);
        } else {
            EXPECT_TRUE(app::save_data_Click(view, st));
        }
        EXPECT_EQ(d.State.ChangedSw, c.changed);
        EXPECT_EQ(d.State.EditFlg, c.edit);
        EXPECT_EQ(d.State.CalcFlg, c.calc);
        EXPECT_EQ(d.State.ResultFlg, c.result);
    }
}

TEST_F(FileCommandsTest, NewClearsTheProject) {
    const std::string path = SaveAs("old.dov");
    prog.Write("K3.PDT", "x");
    prog.Write("K3.PZK", "x");
    d.Inp.Dims[5] = 9.9;
    view.calls.clear();

    app::new_data_Click(view, st);

    EXPECT_EQ(st.fileName, "無題");
    EXPECT_EQ(view.caption, title + " -無題");
    EXPECT_TRUE(d.Path.DataPath.empty());
    EXPECT_TRUE(d.Path.DataBase.empty());
    EXPECT_NE(d.Inp.Dims[5], 9.9);
    EXPECT_FALSE(view.modifiedCalc);
    EXPECT_FALSE(view.rebarEdit);
    EXPECT_FALSE(prog.Exists("K3.PDT"));
    EXPECT_FALSE(prog.Exists("K3.PZK"));
    const std::vector<std::string> expected = {"SetCaption", "SSTab_Set", "SetValue",
                                               "ShowFirstInputGroup", "SetResultCommands"};
    EXPECT_EQ(view.calls, expected);
    // Save after New asks for a name instead of overwriting the old file.
    os.QueueSaveCancel();
    EXPECT_FALSE(app::save_data_Click(view, st));
    EXPECT_EQ(os.fileDialogs.back().request.initialDir, prog.path() / "data");
}

TEST_F(FileCommandsTest, OpenTakesTheProjectAndItsState) {
    d.Inp.Dims[5] = 0.45;
    d.State.CalcFlg = 1;
    const std::string path = SaveAs("A1.dov");
    app::new_data_Click(view, st);
    prog.Write("C1.pdt", "x");
    view.calls.clear();

    os.QueueOpen(path);
    app::open_data_Click(view, st);

    ASSERT_EQ(os.fileDialogs.size(), 2u);
    const plat::FileDialogRequest& req = os.fileDialogs[1].request;
    EXPECT_FALSE(os.fileDialogs[1].save);
    EXPECT_TRUE(req.fileMustExist);
    EXPECT_EQ(req.fileName, "無題");
    EXPECT_EQ(st.fileName, path);
    EXPECT_EQ(view.caption, title + " -A1");
    EXPECT_DOUBLE_EQ(d.Inp.Dims[5], 0.45);
    EXPECT_EQ(Text(d.Path.DataPath), path);
    EXPECT_EQ(Text(d.Path.DataBase), Text(work / "A1"));
    // A calculated project offers the modified calculation, not rebar editing.
    EXPECT_TRUE(view.modifiedCalc);
    EXPECT_FALSE(view.rebarEdit);
    EXPECT_FALSE(prog.Exists("C1.pdt"));
    EXPECT_EQ(view.menu.caption[1], path);

    // The next dialog starts in the project's folder with its name.
    os.QueueOpenCancel();
    app::open_data_Click(view, st);
    EXPECT_EQ(os.fileDialogs.back().request.initialDir, work.path());
    EXPECT_EQ(os.fileDialogs.back().request.fileName, path);
    EXPECT_EQ(st.fileName, path);
}

TEST_F(FileCommandsTest, OpenChecksTheExtensionIgnoringCase) {
    const std::string path = SaveAs("UP.dov");
    fs::rename(work / "UP.dov", work / "UP.DOV");
    app::new_data_Click(view, st);

    os.QueueOpen(work / "UP.DOV");
    app::open_data_Click(view, st);
    EXPECT_EQ(view.caption, title + " -UP");

    // A name that is not a project file ends the command without a word.
    work.Write("notes.txt", "x");
    os.QueueOpen(work / "notes.txt");
    app::open_data_Click(view, st);
    EXPECT_EQ(view.caption, title + " -UP");
    EXPECT_TRUE(os.msgBoxes.empty());
}

// A project that cannot be opened leaves the previous one as it was.
struct BadFileCase {
    const char* what;
    const char* bytes;  // nullptr: the file is missing
    std::string message;
};

TEST_F(FileCommandsTest, UnreadableProjectKeepsThePreviousOne) {
    const std::string path = SaveAs("good.dov");
    d.Inp.Dims[5] = 0.77;  // unsaved work on the screens' data
    d.State.ChangedSw = 0;

    const BadFileCase cases[] = {
        {"damaged", "40\r\nnot a number,\"x\"\r\n", "読み込み中にエラー発生"},
        {"cut short", "40\r\n", "読み込み中にエラー発生"},
        {"missing", nullptr, "読み込み中にエラー発生"},
        {"newer version", "41\r\n",
         "現在のシステムより新しいバージョンのシステムで作成されたデータは読み込めません。\r"
         "データの読み込みを中止します。"},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path bad = work / (std::string("bad-") + c.what + ".dov");
        if (c.bytes) work.Write(bad.filename().string(), c.bytes);
        std::string expected = c.message == kReadError ? Text(bad) + kReadError : c.message;
        // The title line holds a second item: the line is named.
        if (std::string(c.what) == "damaged") expected += "\r2行目: 行の項目が多すぎます。";
        os.QueueOpen(bad);
        os.QueueMsgBox(plat::ID_OK, expected);
        app::open_data_Click(view, st);

        EXPECT_EQ(st.fileName, path);
        EXPECT_EQ(view.caption, title + " - good");
        EXPECT_EQ(Text(d.Path.DataPath), path);
        EXPECT_DOUBLE_EQ(d.Inp.Dims[5], 0.77);
        EXPECT_EQ(view.menu.caption[1], path);
        EXPECT_FALSE(view.menu.visible[2]);
    }
}

TEST_F(FileCommandsTest, RecentFileOpensWithoutReorderingTheList) {
    const std::string a = SaveAs("A.dov");
    const std::string b = SaveAs("B.dov");
    const std::string c = SaveAs("C.dov");
    ASSERT_EQ(view.menu.caption[3], a);
    view.calls.clear();

    app::mnuRecentFile_Click(view, st, 3);

    EXPECT_EQ(st.fileName, a);
    EXPECT_EQ(view.caption, title + " -A");
    EXPECT_EQ(view.menu.caption[1], c);
    EXPECT_EQ(view.menu.caption[3], a);
    EXPECT_EQ(os.settings.GetSetting("Recent Files", "RecentFile1", ""), c);
    // No dialog and no reset of the tab pages.
    EXPECT_EQ(os.fileDialogs.size(), 3u);
    for (const std::string& call : view.calls) EXPECT_NE(call, "SSTab_Set");

    // An entry whose file is gone: the message, and the list as it was.
    fs::remove(work / "B.dov");
    os.QueueMsgBox(plat::ID_OK, b + kReadError);
    app::mnuRecentFile_Click(view, st, 2);
    EXPECT_EQ(st.fileName, a);
    EXPECT_EQ(os.settings.GetSetting("Recent Files", "RecentFile2", ""), b);
}

// Every answer to the save question, for every kind of unsaved work.
struct CloseCase {
    const char* what;
    bool titled;       // the project already has a file
    int answer;        // 0: no question expected
    int dialog;        // untitled + Yes: 1 name chosen, 0 cancelled
    bool writeFails;
    bool closes;
};

TEST_F(FileCommandsTest, CloseQuestion) {
    const CloseCase cases[] = {
        {"no question when nothing changed", true, 0, 0, false, true},
        {"No closes without saving", true, plat::ID_NO, 0, false, true},
        {"Cancel keeps the window", true, plat::ID_CANCEL, 0, false, false},
        {"Yes saves and closes", true, plat::ID_YES, 0, false, true},
        {"Yes with a failed write stays open", true, plat::ID_YES, 0, true, false},
        {"Yes on untitled saves as and closes", false, plat::ID_YES, 1, false, true},
        {"Yes on untitled, dialog cancelled, stays open", false, plat::ID_YES, 0, false, false},
    };
    // What makes the data count as changed.
    const char* const sources[] = {"screens", "ChangedSw", "EditFlg"};
    int n = 0;
    for (const CloseCase& c : cases) {
        for (const char* source : sources) {
            SCOPED_TRACE(std::string(c.what) + " / " + source);
            app::new_data_Click(view, st);
            const fs::path file = work / ("close" + std::to_string(n++) + ".dov");
            if (c.titled) {
                os.QueueSave(file);
                ASSERT_TRUE(app::addsave_data_Click(view, st));
            }
            if (c.answer != 0) {
                const std::string s = source;
                view.differ = s == "screens";
                d.State.ChangedSw = s == "ChangedSw";
                d.State.EditFlg = s == "EditFlg";
                os.QueueMsgBox(c.answer, app::kSaveQuestion);
            }
            if (c.writeFails) {
                fs::remove(file);
                fs::create_directory(file);  // a folder where the file should go
                os.QueueMsgBox(plat::ID_OK);
            }
            if (!c.titled && c.answer == plat::ID_YES) {
                if (c.dialog) os.QueueSave(file);
                else os.QueueSaveCancel();
            }
            const size_t boxes = os.msgBoxes.size();
            EXPECT_EQ(app::Form_QueryUnload(view, st), c.closes);
            if (c.answer != 0) {
                ASSERT_GT(os.msgBoxes.size(), boxes);
                EXPECT_EQ(os.msgBoxes[boxes].style, 51);
                EXPECT_EQ(os.msgBoxes[boxes].title, title);
            } else {
                EXPECT_EQ(os.msgBoxes.size(), boxes);
            }
            const bool saved = c.answer == plat::ID_YES && c.closes;
            if (saved) {
                EXPECT_TRUE(fs::is_regular_file(file));
                EXPECT_EQ(d.State.ChangedSw, 0);
                EXPECT_EQ(d.State.EditFlg, 0);
            }
            if (c.answer == plat::ID_CANCEL || !c.closes) {
                // Nothing was lost: the work still counts as unsaved.
                EXPECT_EQ(d.State.ChangedSw + d.State.EditFlg + int(view.differ), 1);
            }
            view.differ = false;
            d.State.ChangedSw = 0;
            d.State.EditFlg = 0;
        }
    }
}

// New and Open guard unsaved work with the same question.
TEST_F(FileCommandsTest, NewAndOpenAskBeforeDroppingWork) {
    const std::string path = SaveAs("keep.dov");
    const struct {
        const char* command;
        int answer;
        bool goesOn;
    } cases[] = {
        {"new", plat::ID_CANCEL, false},
        {"open", plat::ID_CANCEL, false},
        {"recent", plat::ID_CANCEL, false},
        {"new", plat::ID_YES, true},
        {"open", plat::ID_YES, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.answer));
        d.Inp.Dims[5] = 0.61;
        d.State.EditFlg = 1;
        os.QueueMsgBox(c.answer, app::kSaveQuestion);
        const std::string cmd = c.command;
        if (cmd == "new") {
            app::new_data_Click(view, st);
        } else if (cmd == "open") {
            if (c.goesOn) os.QueueOpen(path);
            app::open_data_Click(view, st);
        } else {
            app::mnuRecentFile_Click(view, st, 1);
        }
        if (cmd == "new" && c.goesOn) {
            EXPECT_EQ(d.State.EditFlg, 0);
        } else if (!c.goesOn) {
            EXPECT_EQ(st.fileName, path);
            EXPECT_DOUBLE_EQ(d.Inp.Dims[5], 0.61);
            EXPECT_EQ(d.State.EditFlg, 1);
        }
        if (cmd == "open" && c.goesOn) {
            // Yes saved the work first, so it comes back with the file.
            EXPECT_DOUBLE_EQ(d.Inp.Dims[5], 0.61);
        }
        if (st.fileName != path) {  // New left the project untitled
            os.QueueOpen(path);
            app::open_data_Click(view, st);
        }
    }
}

TEST_F(FileCommandsTest, SaveAfterCalculationWarnsAndSavesAsNotCalculated) {
    const std::string path = SaveAs("calc.dov");
    const std::string warning =
        "計算後にデータが変更されています。\r計算結果は無効となり計算未実行として保存されます";
    // Screens changed after a calculation that ran without saving.
    d.State.CalcFlg = 1;
    d.State.ChangedSw = 1;
    view.differ = true;

    os.QueueMsgBox(plat::ID_CANCEL, warning);
    EXPECT_FALSE(app::save_data_Click(view, st));
    EXPECT_EQ(d.State.ChangedSw, 1);
    EXPECT_EQ(d.State.CalcFlg, 1);
    EXPECT_EQ(os.msgBoxes.back().style, 49);

    os.QueueMsgBox(plat::ID_OK, warning);
    EXPECT_TRUE(app::save_data_Click(view, st));
    EXPECT_EQ(d.State.ChangedSw, 0);
    EXPECT_EQ(d.State.CalcFlg, 0);
    EXPECT_FALSE(view.modifiedCalc);

    view.differ = false;
    os.QueueOpen(path);
    app::open_data_Click(view, st);
    EXPECT_EQ(d.State.CalcFlg, 0);
}

struct TitleCase {
    const char* path;
    const char* title;
    const char* folder;
};

TEST(ProjectTitle, NameWithoutFolderAndExtension) {
    const TitleCase cases[] = {
        {"C:\\w\\A1.dov", "A1", "C:\\w\\"},
        {"B.2.dov", "B.2", ""},
        {"/home/e/kai/A1.dov", "A1", "/home/e/kai/"},
        {"C:\\w.x\\plain", "plain", "C:\\w.x\\"},
        {"RecentFile1", "RecentFile1", ""},
    };
    for (const TitleCase& c : cases) {
        EXPECT_EQ(app::ProjectTitle(c.path), c.title) << c.path;
        EXPECT_EQ(app::FolderPart(c.path), c.folder) << c.path;
    }
}

}  // namespace
