// New, Open, Save, Save As, recent files and the close question, driven
// headless over real project files.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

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
    os.QueueMsgBox(plat::ID_OK, Text(work / "no-such-folder" / "second.dov") + "書き込み中にエラー発生");
    EXPECT_FALSE(app::addsave_data_Click(view, st));
    EXPECT_EQ(st.fileName, first);
    EXPECT_EQ(Text(d.Path.DataPath), first);
    EXPECT_EQ(view.caption, title + " - first");
    EXPECT_EQ(d.State.EditFlg, 1);  // still unsaved
    EXPECT_EQ(d.State.ChangedSw, 0);
    EXPECT_TRUE(app::ProjectChanged(view));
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

// A project that cannot be opened leaves the previous one as it was, and
// the message says which file and why on its second line.
struct BadFileCase {
    const char* what;
    // Makes the bad project "bad.dov" (and its companion) in `work` from the
    // good one's bytes; false when the case cannot be made here.
    std::function<bool(testsupport::TempDir& work, const std::string& dov, const std::string& dor)> make;
    std::string message;  // whole prompt; "" for the read error below
    std::string reason;   // second line of the read error
};

// The good project's text with line `line` (from 1) replaced.
std::string WithLine(const std::string& bytes, int line, const std::string& text) {
    std::string out;
    size_t pos = 0;
    for (int n = 1; pos < bytes.size(); ++n) {
        const size_t end = bytes.find("\r\n", pos);
        out += n == line ? text : bytes.substr(pos, end - pos);
        out += "\r\n";
        pos = end + 2;
    }
    return out;
}

TEST_F(FileCommandsTest, UnreadableProjectKeepsThePreviousOne) {
    const std::string path = SaveAs("good.dov");
    const std::string goodDov = work.Read("good.dov");
    const std::string goodDor = work.Read("good.dor");
    d.Inp.Dims[5] = 0.77;  // unsaved work on the screens' data
    d.State.ChangedSw = 0;

    auto both = [](testsupport::TempDir& w, const std::string& dov, const std::string& dor) {
        w.Write("bad.dov", dov);
        w.Write("bad.dor", dor);
        return true;
    };
    const BadFileCase cases[] = {
        {"missing", [](auto&, auto&, auto&) { return true; }, "", "ファイルが見つかりません。"},
        {"no permission", [&](testsupport::TempDir& w, const std::string& dov, const std::string& dor) {
             both(w, dov, dor);
             fs::permissions(w / "bad.dov", fs::perms::none);
             // The administrator reads every file: no such case for root.
             return !std::ifstream(w / "bad.dov");
         }, "", "ファイルを読む権限がありません。"},
        {"empty", [](testsupport::TempDir& w, auto&, auto&) {
             w.Write("bad.dov", "");
             return true;
         }, "", "ファイルが空です。"},
        {"not a project file", [](testsupport::TempDir& w, auto&, auto&) {
             w.Write("bad.dov", "メモ\r\n");
             return true;
         }, "", "1行目: ケーソン部材設計のデータファイルではありません。"},
        {"cut short", [](testsupport::TempDir& w, auto&, auto&) {
             w.Write("bad.dov", "40\r\n");
             return true;
         }, "", "2行目: ファイルが途中で終わっています。"},
        // Line 16 holds the two room counts.
        {"damaged item", [&](testsupport::TempDir& w, const std::string& dov, const std::string& dor) {
             return both(w, WithLine(dov, 16, "1,9"), dor);
         }, "", "16行目: 「RoomCnt(2)」の値が範囲外です。"},
        {"text for a number", [&](testsupport::TempDir& w, const std::string& dov, const std::string& dor) {
             return both(w, WithLine(dov, 16, "1,x"), dor);
         }, "", "16行目: 2番目の項目が数値ではありません。"},
        {"line with an item too many", [&](testsupport::TempDir& w, const std::string& dov, const std::string& dor) {
             return both(w, WithLine(dov, 16, "1,2,3"), dor);
         }, "", "16行目: 行の項目が多すぎます。"},
        {"companion missing", [](testsupport::TempDir& w, const std::string& dov, auto&) {
             w.Write("bad.dov", dov);
             return true;
         }, "", "「bad.dor」: ファイルが見つかりません。"},
        // Line 4 of the companion file: the main bars of location 0, section 1.
        {"companion damaged", [&](testsupport::TempDir& w, const std::string& dov, const std::string& dor) {
             return both(w, dov, WithLine(dor, 4, "x"));
         }, "", "「bad.dor」の4行目: 1番目の項目が数値ではありません。"},
        {"newer version", [](testsupport::TempDir& w, auto&, auto&) {
             w.Write("bad.dov", "41\r\n");
             return true;
         },
         "現在のシステムより新しいバージョンのシステムで作成されたデータは読み込めません。\r"
         "データの読み込みを中止します。", ""},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path bad = work / "bad.dov";
        std::error_code ec;
        fs::remove(work / "bad.dov", ec);
        fs::remove(work / "bad.dor", ec);
        if (!c.make(work, goodDov, goodDor)) continue;
        const std::string expected =
            c.message.empty() ? Text(bad) + kReadError + "\r" + c.reason : c.message;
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

// A save that cannot write names the file that failed, not the program
// folder.
TEST_F(FileCommandsTest, WriteErrorNamesTheProjectFile) {
    const std::string path = SaveAs("kept.dov");
    const std::string before = work.Read("kept.dov");
    d.State.ChangedSw = 1;
    // A folder where no file can be created: read-only, and for the
    // administrator, who writes anyway, the kernel's own folder.
    fs::permissions(work.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool rootWrites = std::ofstream(work / "probe").good();
    std::error_code ec;
    fs::remove(work / "probe", ec);
    if (rootWrites) {
        d.Path.DataPath = "/proc/kept.dov";
        d.Path.DataBase = "/proc/kept";
    }
    const std::string named = Text(d.Path.DataPath);
    os.QueueMsgBox(plat::ID_OK, named + "書き込み中にエラー発生");
    EXPECT_FALSE(app::save_data_Click(view, st));
    EXPECT_EQ(d.State.ChangedSw, 1);  // still unsaved
    fs::permissions(work.path(), fs::perms::owner_all);
    EXPECT_EQ(work.Read("kept.dov"), before);
    EXPECT_EQ(path, st.fileName);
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
    os.QueueMsgBox(plat::ID_OK, b + kReadError + "\rファイルが見つかりません。");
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
    // "edited": a change that comparing the screens cannot see (a count in
    // a fatigue-grid column the store deletes).
    const char* const sources[] = {"screens", "edited", "ChangedSw", "EditFlg"};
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
                view.edited = s == "edited";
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
            if (c.writeFails) {
                // The save stored the screens before its write failed: the
                // work is in no file, and the screens are marked edited, so
                // the project still counts as changed. The flags keep what
                // they said: a calculation without saving, bars edited.
                EXPECT_TRUE(view.edited);
                EXPECT_TRUE(app::ProjectChanged(view));
                EXPECT_EQ(d.State.ChangedSw, std::string(source) == "ChangedSw" ? 1 : 0);
                EXPECT_EQ(d.State.EditFlg, std::string(source) == "EditFlg" ? 1 : 0);
            } else if (c.answer == plat::ID_CANCEL || !c.closes) {
                // Nothing was lost: the work still counts as unsaved.
                EXPECT_EQ(d.State.ChangedSw + d.State.EditFlg + int(view.differ) + int(view.edited), 1);
            }
            view.differ = false;
            view.edited = false;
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

namespace {

// A brand-new project saved, opened and saved again gives the same bytes:
// nothing the reader normalises differs from what a new project holds.
TEST_F(FileCommandsTest, NewProjectSavedOpenedAndSavedIsByteIdentical) {
    app::new_data_Click(view, st);
    const std::string path = SaveAs("fresh.dov");
    const std::string dov = work.Read("fresh.dov");
    const std::string dor = work.Read("fresh.dor");

    os.QueueOpen(path);
    app::open_data_Click(view, st);
    ASSERT_EQ(st.fileName, path);
    EXPECT_TRUE(app::save_data_Click(view, st));
    EXPECT_TRUE(work.Read("fresh.dov") == dov);
    EXPECT_TRUE(work.Read("fresh.dor") == dor);
}

}  // namespace
