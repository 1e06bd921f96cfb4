// Edits that comparing the screens with the data cannot see once they are
// stored: a detail dialog's OK, the pressure rows of a case the engineer
// has left, the safety factors of an edition, the threshold. Each is the
// engineer's edit: 新規, 開く, a recent file and システムの終了 ask to save
// it, and a save after it, with a change on the screens as well, speaks of
// no calculation that never ran. The save's warning stays where the
// calculation was started without saving.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <string>

#include "app/calc_commands.h"
#include "calc/calc_fixture.h"
#include "change_fixture.h"
#include "core/project_file.h"

namespace {

using core::D;
using testsupport::Undo;

const std::string kAfterCalcWarning =
    "計算後にデータが変更されています。\r計算結果は無効となり計算未実行として保存されます";

class EditThenSaveTest : public testsupport::ChangeTest {
protected:
    // The page that holds `control` shown, as the engineer would choose it.
    void ShowPageOf(const std::string& control) {
        QWidget* c = &Ctl(control);
        for (int n = 1; n <= 6; ++n) {
            for (int p = 0; p < w->Group(n)->count(); ++p) {
                if (w->Screens().Page(n, p)->isAncestorOf(c)) return ShowPage(n, p);
            }
        }
    }
    void TypeOn(const std::string& box, const std::string& typed) {
        ShowPageOf(box);
        TypeOver(&Ctl<QLineEdit>(box), typed);
    }
    QPushButton* Button(const std::string& name) {
        auto* b = w->findChild<QPushButton*>(plat::qt::ToQ(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // The dialog opened by `opener`, `box` typed over with `typed`, OK.
    void ChangeInDialog(const std::string& opener, const std::string& box, const std::string& typed,
                        const std::string& ok) {
        if (Has(opener)) ShowPageOf(opener);
        const bool opened = InModalDialog(Button(opener), [&](QWidget& dialog) {
            auto* e = dialog.findChild<QLineEdit*>(plat::qt::ToQ(box));
            ASSERT_NE(e, nullptr) << box;
            TypeOver(e, typed);
            QTest::mouseClick(dialog.findChild<QPushButton*>(plat::qt::ToQ(ok)), Qt::LeftButton);
        });
        EXPECT_TRUE(opened) << opener;
    }
    void Trigger(const char* action) { w->findChild<QAction*>(action)->trigger(); }

    // The project file as saved, read back into the shared data.
    void ReadSaved(const std::string& sample) {
        ASSERT_EQ(core::OpenDataFile(work / (sample + ".dov")), 0);
    }
};

// ---- A save after an edit comparing cannot see --------------------------------

struct HiddenEdit {
    const char* what;
    const char* sample;
    std::function<void()> edit;
    std::function<bool()> saved;  // the edit, read back from the saved file
};

// The save commands: 上書き保存 itself, or はい in the question of 新規,
// 開く and システムの終了.
enum class Saving { Save, New, Open, Exit };

TEST_F(EditThenSaveTest, AnEditComparingCannotSeeThenAScreenChangeSavesWithoutTheWarning) {
    const HiddenEdit outerOptions = {
        "枠外オプション 側壁外側 1.5", "quay_wall",
        [this] { ChangeInDialog("cmp枠外オプション", "TxtPlusY側壁外側(0)", "1.5", "cmd_ok"); },
        [] { return D().Inp.EffCoverWallOut[0] == 1.5; }};
    const struct {
        HiddenEdit edit;
        Saving saving;
    } rows[] = {
        {outerOptions, Saving::Save},
        {outerOptions, Saving::New},
        {outerOptions, Saving::Open},
        {{"the earth-pressure rows of a case left", "quay_wall_lsd",
          [this] {
              TypeOn("TDI(1)", "-1.5");
              TypeOn("TDP(1)", "12");
              Select(D().Work.EarthCaseNo == 1 ? "O_tD(1)" : "O_tD(0)");
          },
          [] {
              for (int k = 1; k <= 4; ++k)
                  if (D().Inp.EarthP[k].Pos[1] == -1.5 && D().Inp.EarthP[k].Value[1] == 12) return true;
              return false;
          }},
         Saving::Save},
        {{"the safety factors of the H11 edition", "quay_wall_lsd",
          [this] {
              ShowPageOf("cmdKS1(0)");
              os.QueueMsgBox(plat::ID_OK, "安全係数をH11基準に基づいて初期化します");
              QTest::mouseClick(&Ctl<QPushButton>("cmdKS1(0)"), Qt::LeftButton);
          },
          [] { return D().Fac.GammaBBendUlt == 1.15; }},
         Saving::Save},
        {{"the threshold", "quay_wall_lsd",
          [this] {
              ShowPage(5, 0);
              TypeOver(&Ctl<QLineEdit>("txtしきい値"), "80");
          },
          [] { return D().Inp.Threshold == 0.8; }},
         Saving::Save},
        // Last: the window is closed.
        {outerOptions, Saving::Exit},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.edit.what) + " / " + std::to_string(static_cast<int>(r.saving)));
        OpenSample(r.edit.sample);
        ASSERT_EQ(D().State.CalcFlg, 0);
        r.edit.edit();
        TypeOn("T単重(5)", "10.25");  // 海水 on 設計条件(2)
        ASSERT_TRUE(Changed());
        os.msgBoxes.clear();
        // A box other than the save question fails the test on the
        // scripted platform.
        switch (r.saving) {
            case Saving::Save: Trigger("save_data"); break;
            case Saving::New:
                os.QueueMsgBox(plat::ID_YES, app::kSaveQuestion);
                Trigger("new_data");
                break;
            case Saving::Open:
                os.QueueMsgBox(plat::ID_YES, app::kSaveQuestion);
                os.QueueOpenCancel();
                Trigger("open_data");
                break;
            case Saving::Exit:
                os.QueueMsgBox(plat::ID_YES, app::kSaveQuestion);
                EXPECT_TRUE(w->close());
                break;
        }
        for (const plat::MsgBoxCall& box : os.msgBoxes) EXPECT_NE(box.prompt, kAfterCalcWarning);
        EXPECT_EQ(os.msgBoxes.size(), r.saving == Saving::Save ? 0u : 1u);
        EXPECT_EQ(D().State.ChangedSw, 0);
        if (r.saving != Saving::New) {
            EXPECT_FALSE(Changed());
        }
        ReadSaved(r.edit.sample);
        EXPECT_TRUE(r.edit.saved());
        EXPECT_DOUBLE_EQ(D().Inp.DesignCond.UnitWt[5], 10.25);
        if (r.saving == Saving::Exit) {
            EXPECT_TRUE(w->isHidden());
        }
        // The next row opens its sample without a question.
        w->SetValue();
        EXPECT_TRUE(Settle());
    }
}

// The calculation's save question answered No: the calculation runs on
// data that no file holds, and a save after a further change warns that
// the project is saved as not calculated.
TEST_F(EditThenSaveTest, TheWarningComesAfterNoInTheCalculationsSaveQuestion) {
    calc::StagesOverride stages{calctest::kRecordingAsd, calctest::kRecordingLsd};
    OpenSample("quay_wall");
    ChangeInDialog("cmp枠外オプション", "TxtPlusY側壁外側(0)", "1.5", "cmd_ok");
    os.QueueMsgBox(plat::ID_NO);  // <いいえ>  保存せず計算実行
    os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
    Trigger("mnuKeiChou(1)");
    ASSERT_EQ(os.msgBoxes.size(), 2u);
    EXPECT_EQ(os.msgBoxes[0].title, app::kSaveConfirmTitle);
    EXPECT_EQ(D().State.ChangedSw, 1);
    EXPECT_EQ(D().State.CalcFlg, 1);

    TypeOn("T単重(5)", "10.25");
    os.QueueMsgBox(plat::ID_OK, kAfterCalcWarning);
    Trigger("save_data");
    EXPECT_EQ(D().State.ChangedSw, 0);
    EXPECT_EQ(D().State.CalcFlg, 0);
    ReadSaved("quay_wall");
    EXPECT_EQ(D().Inp.EffCoverWallOut[0], 1.5);
    EXPECT_EQ(D().State.CalcFlg, 0);
}

// ---- A save that failed -----------------------------------------------------------

// The project file cannot be replaced while the save runs (a folder stands
// in its place); the engineer frees it and goes on. The failed save changed
// no flag: a further change saved after it brings no warning about a
// calculation run without saving, and a calculated project stays
// calculated. Until a save succeeds, every command that leaves the project
// asks.
TEST_F(EditThenSaveTest, AFailedSaveChangesNoFlagAndTheProjectStaysUnsaved) {
    namespace fs = std::filesystem;
    calc::StagesOverride stages{calctest::kRecordingAsd, calctest::kRecordingLsd};
    const struct {
        const char* what;
        bool calculated;  // calculated and saved before the failed save
    } projects[] = {{"never calculated", false}, {"calculated and saved", true}};
    const struct {
        const char* what;
        const char* command;  // "" = save again after a further change
    } afterwards[] = {
        {"上書き保存", ""},
        {"開く", "open_data"},
        {"新規", "new_data"},
        {"a recent file", "mnuRecentFile(1)"},
        {"システムの終了", "close"},
    };
    const fs::path dov = work / "quay_wall.dov";
    for (const auto& p : projects) {
        for (const auto& a : afterwards) {
            SCOPED_TRACE(std::string(p.what) + " / " + a.what);
            OpenSample("quay_wall");
            ASSERT_FALSE(Changed());
            if (p.calculated) {
                os.QueueMsgBox(plat::ID_YES);  // 自動配筋による配筋計算を開始します。
                os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
                Trigger("mnuKeiChou(1)");
                Trigger("save_data");
                ASSERT_EQ(D().State.CalcFlg, 1);
                ASSERT_FALSE(Changed());
            }
            const int calcFlg = D().State.CalcFlg;

            TypeOn("T単重(5)", "10.25");  // 海水
            fs::rename(dov, work / "kept");
            fs::create_directory(dov);
            os.msgBoxes.clear();
            os.QueueMsgBox(plat::ID_OK, core::PathToUtf8(dov) + "書き込み中にエラー発生");
            Trigger("save_data");
            EXPECT_EQ(os.msgBoxes.size(), 1u);
            EXPECT_EQ(D().State.ChangedSw, 0);
            EXPECT_EQ(D().State.EditFlg, 0);
            EXPECT_EQ(D().State.CalcFlg, calcFlg);
            EXPECT_TRUE(Changed());
            fs::remove(dov);
            fs::rename(work / "kept", dov);

            os.msgBoxes.clear();
            const std::string command = a.command;
            if (command.empty()) {
                // A box other than none fails the test on the scripted
                // platform.
                TypeOn("T単重(1)", "24.5");  // 鉄筋コンクリート
                Trigger("save_data");
                EXPECT_TRUE(os.msgBoxes.empty());
                EXPECT_EQ(D().State.CalcFlg, calcFlg);
                EXPECT_FALSE(Changed());
                // Opened again: both changes, and 修正配筋 offered when the
                // project was calculated.
                os.QueueOpen(dov);
                Trigger("open_data");
                EXPECT_DOUBLE_EQ(D().Inp.DesignCond.UnitWt[5], 10.25);
                EXPECT_DOUBLE_EQ(D().Inp.DesignCond.UnitWt[1], 24.5);
                EXPECT_EQ(D().State.CalcFlg, calcFlg);
                EXPECT_EQ(w->findChild<QAction*>("mnuKeiChou(2)")->isEnabled(), p.calculated);
            } else {
                os.QueueMsgBox(plat::ID_CANCEL, app::kSaveQuestion);
                if (command == "close") {
                    EXPECT_FALSE(w->close());
                } else {
                    Trigger(command.c_str());
                }
                EXPECT_EQ(os.msgBoxes.size(), 1u);
            }
            // The next row opens its sample without a question.
            w->SetValue();
            EXPECT_TRUE(Settle());
        }
    }
}

// ---- Every dialog's change asks before it could be lost ------------------------

TEST_F(EditThenSaveTest, EveryDialogsChangeMakesEveryCommandThatLeavesTheProjectAsk) {
    const struct {
        const char* opener;
        const char* ok;
    } dialogs[] = {
        {"cmd2002", "cmdOK"}, {"cmd2007", "cmdOK"},  {"cmd検討点", "cmdOK"},
        {"CmdJyousai", "cmd_ok"}, {"cmp枠外オプション", "cmd_ok"},
    };
    const char* const commands[] = {"new_data", "open_data", "mnuRecentFile(1)", "close"};
    OpenSample("breakwater_head_lsd");
    for (const auto& dlg : dialogs) {
        SCOPED_TRACE(dlg.opener);
        if (Has(dlg.opener)) ShowPageOf(dlg.opener);
        const bool opened = InModalDialog(Button(dlg.opener), [&](QWidget& dialog) {
            // The first box that takes typing, else the first list.
            bool changed = false;
            for (QLineEdit* e : dialog.findChildren<QLineEdit*>()) {
                if (changed || !e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
                TypeOver(e);
                changed = true;
            }
            for (QComboBox* c : dialog.findChildren<QComboBox*>()) {
                if (changed || !c->isVisible() || c->count() < 2) continue;
                ChooseOther(c);
                changed = true;
            }
            EXPECT_TRUE(changed);
            QTest::mouseClick(dialog.findChild<QPushButton*>(dlg.ok), Qt::LeftButton);
        });
        ASSERT_TRUE(opened);
        for (const char* command : commands) {
            SCOPED_TRACE(command);
            os.msgBoxes.clear();
            os.QueueMsgBox(plat::ID_CANCEL, app::kSaveQuestion);
            if (std::string(command) == "close") {
                EXPECT_FALSE(w->close());
            } else {
                Trigger(command);
            }
            EXPECT_EQ(os.msgBoxes.size(), 1u);
        }
        EXPECT_TRUE(Settle());
    }
}

}  // namespace
