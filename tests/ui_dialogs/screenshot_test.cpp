// Pictures of every dialog as a person sees it, for a look by eye: with
// CAISSON_DIALOG_SHOTS naming a folder, each dialog is shown and grabbed
// into a PNG there. Without it the test is skipped.
#include <QPixmap>

#include <filesystem>
#include <functional>

#include "core/bar_series.h"
#include "dialog_fixture.h"
#include "ui/dialogs/check_point_dialog.h"
#include "ui/dialogs/chloride_dialog.h"
#include "ui/dialogs/fatigue_result_view.h"
#include "ui/dialogs/h19_dialog.h"
#include "ui/dialogs/outer_options_dialog.h"
#include "ui/dialogs/shear_rebar_dialog.h"
#include "ui/dialogs/surcharge_dialog.h"

namespace {

using namespace dialogtest;

class ScreenshotTest : public DialogTest {};

// Form3 of the land side in one design method, with D13 bars and, under
// the allowable-stress method, a required area the bars do not cover.
std::unique_ptr<QDialog> ShearDialog(int method) {
    core::DesignData& d = core::D();
    const core::BarSeries s = core::GetBarSeries(0);
    for (int i = 0; i < s.count; ++i) {
        d.Tbl.BarDia[i] = static_cast<std::int16_t>(s.bars[i].dia);
        d.Tbl.BarArea[s.bars[i].dia] = s.bars[i].area;
    }
    d.Tbl.BarDiaCnt = static_cast<std::int16_t>(s.count);
    d.Opt.DesignMethodSw = static_cast<std::int16_t>(method);
    d.Work.ShearRecNo = 1;
    d.Res.FootShearRebar[2] = {13, 200, 2, 45, 0, 0};
    d.Work.ReqRebar[1][2][1].Aw = 7.12;
    return std::make_unique<ui::Form3>(nullptr);
}

TEST_F(ScreenshotTest, EveryDialogIsGrabbedIntoAPicture) {
    const QByteArray folder = qgetenv("CAISSON_DIALOG_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAISSON_DIALOG_SHOTS names no folder";
    std::filesystem::create_directories(folder.toStdString());

    core::DesignData& d = core::D();
    d.Inp.RoomCnt = {0, 2, 3};
    d.Inp.Footing[0].Width = {1.5, 1.2, 0};
    d.Inp.Footing[1].Width = {1.0, 0, 0};
    d.Opt.HeadCaissonFlg = 1;
    for (int r = 0; r <= 11; ++r) {
        for (int t = 0; t <= 1; ++t) {
            d.Res.FatJudgeMain[r][t] = core::VarNum(r == 2 ? 1 : 0);
            d.Res.FatJudgeSub[r][t] = core::VarNum(r == 1 ? 2 : 0);
        }
    }
    TestScreen breakwater = screen;
    breakwater.option["O係防(1)"] = false;

    struct Shot {
        const char* file;
        std::function<std::unique_ptr<QDialog>()> make;
    };
    const Shot shots[] = {
        {"Form4", [] { return std::make_unique<ui::Form4>(nullptr); }},
        {"frm検討点", [this] { return std::make_unique<ui::frm検討点>(nullptr, screen); }},
        {"frm2002", [] { return std::make_unique<ui::frm2002>(nullptr); }},
        {"frm2007", [] { return std::make_unique<ui::frm2007>(nullptr); }},
        {"Form2", [this] { return std::make_unique<ui::Form2>(nullptr, screen); }},
        {"Form2_breakwater", [&] { return std::make_unique<ui::Form2>(nullptr, breakwater); }},
        {"frm枠外オプション", [] { return std::make_unique<ui::frm枠外オプション>(nullptr); }},
        {"Form3_limit_state", [] { return ShearDialog(1); }},
        {"Form3_allowable_stress", [] { return ShearDialog(0); }},
    };
    for (const Shot& s : shots) {
        auto w = s.make();
        w->show();
        QApplication::processEvents();
        const QString path = QString::fromUtf8(folder) + "/" + ToQ(s.file) + ".png";
        EXPECT_TRUE(w->grab().save(path)) << s.file;
        w->reject();
    }
}

}  // namespace
