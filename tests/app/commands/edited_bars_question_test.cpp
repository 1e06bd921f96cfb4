// Bars edited in the rebar editor, then 修正配筋: the project now holds an
// arrangement that no file holds. 新規, 開く, a recent file and
// システムの終了 ask to save it; Yes writes the edited bars to the companion
// file, No lets the command go on without them, キャンセル keeps everything.
//
// The walk an engineer makes runs once for the whole suite on the real main
// window: the 2 x 2 quay wall of the samples opened, 自動配筋, saved, one
// cell edited in the editor, ＯＫ, 修正配筋. Each case starts from the state
// that walk left.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

#include "app/calc_commands.h"
#include "app/file_commands.h"
#include "app/main_window.h"
#include "calc/calc_fixture.h"
#include "core/design_data.h"
#include "core/project_file.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "support/qt_app.h"
#include "support/scripted.h"
#include "support/tempdir.h"
#include "ui/dialogs/rebar_editor.h"
#include "ui/screens/controls.h"

namespace {

namespace fs = std::filesystem;
using core::D;

// The edited check cell: section 1, point 1 of the side-wall location 3 of
// the standard direction.
constexpr int kLoc = 3;
constexpr int kPoint = 1;
constexpr int kSection = 1;

int CellDia(const core::DesignData& d) { return d.Res.BarDia1[kPoint][kSection][kLoc][0]; }

// The bar diameter the editor offers that differs from `current`.
int OtherOfferedDia(ui::Form1& f, int current) {
    const auto& dia = D().Tbl.BarDia;
    for (int i = 0; i < 12; ++i) {
        auto* b = f.findChild<QPushButton*>(QString("opt_1(%1)").arg(i));
        if (b && !b->isHidden() && dia[i] != current) return i;
    }
    return -1;
}

class EditedBarsQuestion : public ::testing::Test {
protected:
    struct Walk {
        testsupport::TempDir prog;     // the program folder
        testsupport::TempDir work;     // the engineer's project folder
        std::unique_ptr<core::DesignData> afterEdit;  // after 修正配筋
        std::string dov, dor;          // the project files as saved before the edit
        int autoDia = 0, editedDia = 0;
        int changedAfterCalc = -1, editAfterCalc = -1;
        std::string project;           // the project path as the commands hold it
    };
    static inline Walk* walk = nullptr;

    static void SetUpTestSuite() {
        walk = new Walk;
        Walk& k = *walk;
        testsupport::Scripted os;
        static const auto fresh = std::make_unique<core::DesignData>();
        D() = *fresh;
        calctest::CopyTables(k.prog.path());
        for (const char* ext : {".dov", ".dor"}) {
            fs::copy_file(fs::path(CAISSON_SOURCE_DIR) / "tests/calc/projects" / (std::string("quay_wall_2x2") + ext),
                          k.work / (std::string("wall") + ext));
        }
        k.project = core::PathToUtf8(k.work / "wall.dov");

        app::frmMain w;
        ASSERT_EQ(w.Form_Load(k.prog.path()), 0);
        w.show();
        os.QueueOpen(k.work / "wall.dov");
        w.findChild<QAction*>("open_data")->trigger();
        ASSERT_EQ(w.State().fileName, k.project);
        os.QueueMsgBox(plat::ID_YES, "自動配筋による配筋計算を開始します。\r");
        os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
        w.Toolbar2_ButtonClick(6);
        ASSERT_EQ(D().State.ResultFlg, 1);
        w.Toolbar2_ButtonClick(3);  // 上書き保存
        k.dov = k.work.Read("wall.dov");
        k.dor = k.work.Read("wall.dor");
        k.autoDia = CellDia(D());
        ASSERT_GT(k.autoDia, 0);

        // The editor of the location, one cell given another bar, ＯＫ.
        w.mnuHEdit_Click();
        bool edited = false;
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<ui::Form1*>(QApplication::activeModalWidget());
            if (!f) return;
            const int i = OtherOfferedDia(*f, k.autoDia);
            if (i < 0) return f->Command2_Click();
            f->findChild<QPushButton*>(QString("opt_1(%1)").arg(i))->click();
            f->lbl_1_DblClick(10 * (kSection - 1) + (kPoint - 1));
            f->findChild<QPushButton*>("cmd_ok")->click();
            edited = true;
        });
        w.Screens().Controls().Get<QPushButton>("cmd_TS", kLoc).click();
        ASSERT_TRUE(edited);
        k.editedDia = CellDia(D());
        ASSERT_NE(k.editedDia, k.autoDia);
        ASSERT_EQ(D().State.EditFlg, 1);

        os.QueueMsgBox(plat::ID_YES, "修正配筋による配筋計算を開始します。\r");
        os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
        w.Toolbar2_ButtonClick(7);
        k.changedAfterCalc = D().State.ChangedSw;
        k.editAfterCalc = D().State.EditFlg;
        k.afterEdit = std::make_unique<core::DesignData>(D());
        w.hide();
        D().State.ChangedSw = 0;  // the walk's window closes without asking
    }
    static void TearDownTestSuite() {
        delete walk;
        walk = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(walk->afterEdit, nullptr) << "the walk did not get through";
        Restore();
    }
    // The project files as saved before the edit, and a window showing the
    // project as 修正配筋 left it.
    void Restore() {
        walk->work.Write("wall.dov", walk->dov);
        walk->work.Write("wall.dor", walk->dor);
        w = std::make_unique<app::frmMain>();
        ASSERT_EQ(w->Form_Load(walk->prog.path()), 0);
        D() = *walk->afterEdit;
        w->SetValue();
        w->SetResultCommands(true, true);
        w->State().fileName = walk->project;
        app::UpdateFileMenu(w->State().recent, walk->project);
        w->ShowRecentFileMenu(w->State().recent);
        w->show();
    }
    // The edited cell as the files on disk hold it.
    int SavedDia() {
        auto keep = std::make_unique<core::DesignData>(D());
        EXPECT_EQ(core::OpenDataFile(walk->work / "wall.dov"), 0);
        const int dia = CellDia(D());
        D() = *keep;
        return dia;
    }
    void TearDown() override {
        if (w && w->isVisible()) {
            D().State.ChangedSw = 0;
            D().State.EditFlg = 0;
            w->close();
        }
        w.reset();
    }

    testsupport::Scripted os;
    std::unique_ptr<app::frmMain> w;
};

}  // namespace

// The walk itself: 修正配筋 kept the edited bar, and marked the project
// as changed although it cleared EditFlg.
TEST_F(EditedBarsQuestion, TheModifiedCalculationKeepsTheEditAndMarksTheProjectChanged) {
    EXPECT_EQ(CellDia(*walk->afterEdit), walk->editedDia);
    EXPECT_EQ(walk->editAfterCalc, 0);
    EXPECT_EQ(walk->changedAfterCalc, 1);
    EXPECT_FALSE(w->ScreensDiffer());
    EXPECT_EQ(SavedDia(), walk->autoDia);  // nothing saved yet
}

TEST_F(EditedBarsQuestion, EveryCommandThatLeavesTheProjectAsks) {
    enum class Cmd { New, Open, Recent, Close };
    const struct {
        const char* what;
        Cmd cmd;
    } commands[] = {
        {"新規", Cmd::New}, {"開く", Cmd::Open}, {"recent file", Cmd::Recent}, {"システムの終了", Cmd::Close},
    };
    const struct {
        const char* what;
        int answer;
    } answers[] = {{"Yes", plat::ID_YES}, {"No", plat::ID_NO}, {"Cancel", plat::ID_CANCEL}};

    for (const auto& c : commands) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(c.what) + ", " + a.what);
            Restore();
            const bool goesOn = a.answer != plat::ID_CANCEL;
            os.QueueMsgBox(a.answer, app::kSaveQuestion);
            // Open reads the project again from its file.
            if (c.cmd == Cmd::Open && goesOn) os.QueueOpen(walk->work / "wall.dov");
            bool closed = false;
            switch (c.cmd) {
                case Cmd::New: w->findChild<QAction*>("new_data")->trigger(); break;
                case Cmd::Open: w->findChild<QAction*>("open_data")->trigger(); break;
                case Cmd::Recent: w->findChild<QAction*>("mnuRecentFile(1)")->trigger(); break;
                case Cmd::Close: closed = w->close(); break;
            }
            ASSERT_EQ(os.msgBoxes.size(), 1u);
            EXPECT_EQ(os.msgBoxes[0].prompt, app::kSaveQuestion);
            os.msgBoxes.clear();

            if (a.answer == plat::ID_YES) {
                // Reopened from the companion file: the edited bar.
                EXPECT_EQ(SavedDia(), walk->editedDia);
            } else {
                EXPECT_EQ(walk->work.Read("wall.dov"), walk->dov);
                EXPECT_EQ(walk->work.Read("wall.dor"), walk->dor);
            }
            if (!goesOn) {
                // Nothing changed: the window, the edited bar and the mark.
                EXPECT_TRUE(w->isVisible());
                EXPECT_TRUE(os.fileDialogs.empty());
                EXPECT_EQ(CellDia(D()), walk->editedDia);
                EXPECT_EQ(D().State.ChangedSw, 1);
                EXPECT_EQ(w->State().fileName, walk->project);
                continue;
            }
            switch (c.cmd) {
                case Cmd::New:
                    EXPECT_EQ(w->State().fileName, app::kUntitled);
                    EXPECT_EQ(CellDia(D()), 0);
                    break;
                case Cmd::Open:
                case Cmd::Recent:
                    // The project as its files hold it now.
                    EXPECT_EQ(CellDia(D()), a.answer == plat::ID_YES ? walk->editedDia : walk->autoDia);
                    EXPECT_EQ(D().State.ChangedSw, 0);
                    break;
                case Cmd::Close:
                    EXPECT_TRUE(closed);
                    EXPECT_FALSE(w->isVisible());
                    break;
            }
            os.fileDialogs.clear();
        }
    }
}
