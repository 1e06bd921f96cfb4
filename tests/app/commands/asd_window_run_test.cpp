// 自動配筋 from the real main window on the 2 x 2 quay wall of the samples,
// with the real report stages of the allowable-stress method: the whole
// report lands in the program folder, then 修正配筋 runs on it.
#include <gtest/gtest.h>

#include <QAction>

#include "app/calc_commands.h"
#include "app/main_window.h"
#include "calc/calc_fixture.h"
#include "core/design_data.h"
#include "support/qt_app.h"

namespace {

namespace fs = std::filesystem;

class AsdWindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        static const auto fresh = std::make_unique<core::DesignData>();
        core::D() = *fresh;
        calctest::CopyTables(prog.path());
        ASSERT_EQ(w.Form_Load(prog.path()), 0);
        chktest::SetQuayWallProject();
        core::D().Inp.RoomCnt = {0, 2, 2};
        core::D().Opt.RebarPitchSw = 3;
        // The screens show the project, as after Open: the input check and
        // the calculation read them.
        w.SetValue();
        w.show();
    }

    testsupport::TempDir prog;
    testsupport::Scripted os;
    app::frmMain w;
};

}  // namespace

TEST_F(AsdWindowRun, AutomaticThenModifiedWriteTheWholeReport) {
    os.QueueMsgBox(plat::ID_YES, "自動配筋による配筋計算を開始します。\r");
    os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
    w.findChild<QAction*>("mnuKeiChou(1)")->trigger();
    for (const char* name : {"K1.pdt", "K2.pdt", "K3.pdt", "K4.pdt", "ChkK4.csv",
                             "Chk_SyousaKyoN.csv", "Chk_Mo_So.csv", "Chk_Mo_Te.csv"}) {
        EXPECT_TRUE(prog.Exists(name)) << name;
    }
    EXPECT_EQ(core::D().State.ResultFlg, 1);
    EXPECT_TRUE(w.findChild<QAction*>("mnuKeiChou(2)")->isEnabled());

    os.QueueMsgBox(plat::ID_YES, "修正配筋による配筋計算を開始します。\r");
    os.QueueMsgBox(plat::ID_OK, app::kCalcDone);
    w.Toolbar2_ButtonClick(7);
    EXPECT_TRUE(prog.Exists("K4.pdt"));
    EXPECT_EQ(core::D().State.ResultFlg, 1);
}
