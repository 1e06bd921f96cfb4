// Pictures of every dialog as a person sees it, for a look by eye: with
// CAISSON_DIALOG_SHOTS naming a folder, each dialog is shown and grabbed
// into a PNG there. Without it the test is skipped.
#include <QCheckBox>
#include <QPixmap>

#include <filesystem>
#include <functional>

#include "calc/run_calculation.h"
#include "core/project_file.h"
#include "dialog_fixture.h"
#include "rebar/khyo_file.h"
#include "rebar/newtek_file.h"
#include "support/tempdir.h"
#include "ui/dialogs/check_point_dialog.h"
#include "ui/dialogs/chloride_dialog.h"
#include "ui/dialogs/editor_footing_frames.h"
#include "ui/dialogs/fatigue_result_view.h"
#include "ui/dialogs/h19_dialog.h"
#include "ui/dialogs/outer_options_dialog.h"
#include "ui/dialogs/rebar_editor.h"
#include "ui/dialogs/shear_rebar_dialog.h"
#include "ui/dialogs/surcharge_dialog.h"

namespace {

using namespace dialogtest;

class ScreenshotTest : public DialogTest {};

// Form3 of the land side in one design method, with D13 bars and, under
// the allowable-stress method, a required area the bars do not cover.
std::unique_ptr<QDialog> ShearDialog(int method) {
    // The global design data is filled in before Form3 is built, so whatever Form3 reads from
    // core::D() when it is constructed sees these values.
    core::DesignData& d = core::D();
    rebar::SetBarSizes(0);
    d.Opt.DesignMethodSw = static_cast<std::int16_t>(method);
    d.Work.ShearRecNo = 1;
    // Sets record 2 of FootShearRebar; the leading 13 is the D13 bar size.
    d.Res.FootShearRebar[2] = {13, 200, 2, 45, 0, 0};
    // Sets the required area Aw for ReqRebar[1][2][1]; only the allowable-stress picture compares
    // the bars against it.
    d.Work.ReqRebar[1][2][1].Aw = 7.12;
    return std::make_unique<ui::Form3>(nullptr);
}

// Skips unless the environment variable names a folder. create_directories makes any missing
// parents and does nothing if the folder already exists.
TEST_F(ScreenshotTest, EveryDialogIsGrabbedIntoAPicture) {
    const QByteArray folder = qgetenv("CAISSON_DIALOG_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAISSON_DIALOG_SHOTS names no folder";
    std::filesystem::create_directories(folder.toStdString());

    core::DesignData& d = core::D();
    // Sets the room counts (2 and 3) and the footing widths that the dialogs lay out their rows
    // from.
    d.Inp.RoomCnt = {0, 2, 3};
    d.Inp.Footing[0].Width = {1.5, 1.2, 0};
    d.Inp.Footing[1].Width = {1.0, 0, 0};
    d.Opt.HeadCaissonFlg = 1;
    // Fills fatigue judgements for rows 0 to 11 and both columns. Row 2 gets 1 in FatJudgeMain,
    // row 1 gets 2 in FatJudgeSub, and every other entry gets 0, so the picture shows more than
    // one kind of entry.
    for (int r = 0; r <= 11; ++r) {
        for (int t = 0; t <= 1; ++t) {
            d.Res.FatJudgeMain[r][t] = core::VarNum(r == 2 ? 1 : 0);
            d.Res.FatJudgeSub[r][t] = core::VarNum(r == 1 ? 2 : 0);
        }
    }
    // A copy of the fixture's screen with O係防(1) cleared. The settings test uses the same option
    // to give Form2 its breakwater layout, and the fixture's own screen stays unchanged.
    TestScreen breakwater = screen;
    breakwater.option["O係防(1)"] = false;

    struct Shot {
        const char* file;
        std::function<std::unique_ptr<QDialog>()> make;
    };
    // Each entry builds its dialog only when the loop reaches it. The [&] lambda holds breakwater
    // by reference, which is fine because the array never outlives this function.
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
    // Each dialog is shown and events are processed before the grab, so the layout and paint are
    // finished. EXPECT_TRUE lets the other pictures still be saved if one save fails, and reject
    // closes the dialog before the next one opens.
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

// The rebar editor on calculated sample projects: a limit-state side wall
// (seismic rows, all five sections), a limit-state partition wall, an
// allowable-stress bottom-slab room, an allowable-stress side wall and the
// footing under both methods.
namespace {

// A host whose callbacks do nothing, so Form1 can run without a main window.
struct NoHost : ui::RebarEditorHost {
    void EnableModifiedCalc() override {}
    void SetLocationStatus(int, int) override {}
};

// Opens and calculates a sample project in a fresh program folder.
bool Calculate(const char* project, const testsupport::TempDir& dir) {
    // Copies the bar tables into the temporary folder. overwrite_existing keeps the copy from
    // throwing if a file of that name is already there.
    const std::filesystem::path src(CAISSON_SOURCE_DIR);
    for (const char* name : {"NewTek.Dat", "NewTekTCVN.Dat", "Khyo.new"}) {
        std::filesystem::copy_file(src / "tables" / name, dir.path() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // State is reset and reinitialised before each open, so one sample project never sees values
    // left behind by the previous one.
    core::ResetState();
    core::InitData();
    if (core::OpenDataFile(src / "tests/calc/projects" / project) != 0) return false;
    core::DesignData& d = core::D();
    // WorkDir is set after the project is opened (opening it could replace it) and before the
    // tables are read. Any nonzero status makes the function return false.
    d.Path.WorkDir = dir.path();
    if (rebar::ReadKhyoFile() != 0 || rebar::SetBarStandardData(d.Opt.RebarStdSw) != 0) return false;
    rebar::DataScreenValues screen;
    return calc::RunCalculation(1, screen) == 0;
}

// The column mode the rebar-edit tab gives a side-wall location.
int CellCount(int loc) {
    // Locations in the first list take RoomCnt[2] and those in the second take RoomCnt[1], capped
    // at 3; any other location gives 0. For example, loc 9 with RoomCnt[1] = 5 gives 3, and loc 1
    // with RoomCnt[2] = 2 gives 2.
    const core::DesignData& d = core::D();
    for (int l : {1, 2, 5, 6, 25, 26, 29, 30}) {
        if (l == loc) return d.Inp.RoomCnt[2] >= 3 ? 3 : d.Inp.RoomCnt[2];
    }
    for (int l : {9, 10, 13, 14, 17, 18, 21, 22}) {
        if (l == loc) return d.Inp.RoomCnt[1] >= 3 ? 3 : d.Inp.RoomCnt[1];
    }
    return 0;
}

TEST_F(ScreenshotTest, RebarEditorOnCalculatedProjects) {
    const QByteArray folder = qgetenv("CAISSON_DIALOG_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAISSON_DIALOG_SHOTS names no folder";
    std::filesystem::create_directories(folder.toStdString());
    // Fixes the clock, so any date or time the form shows is the same on every run.
    os.SetNow(2024, 3, 15, 14, 5, 9);
    struct Shot {
        const char* file;
        const char* project;
        int loc;
        int cell;  // cell clicked, -1 none
        // When true, the pass clicks lbl_3 row 1, clicks Chk倍 and double-clicks the same row
        // before the grab.
        bool strip;
        int cellCnt;  // -1: the column mode of the rebar-edit tab
    };
    const Shot shots[] = {
        {"Form1_lsd_wall", "quay_wall_lsd.dov", 1, 11, false, -1},
        {"Form1_lsd_wall_five_sections", "quay_wall_lsd.dov", 1, 31, false, 3},
        {"Form1_lsd_partition", "quay_wall_lsd.dov", 44, 0, false, -1},
        {"Form1_asd_slab", "quay_wall.dov", 51, 12, true, -1},
        {"Form1_asd_wall", "quay_wall.dov", 3, 2, false, -1},
        {"Form1_lsd_footing", "quay_wall_lsd.dov", 0, 1, false, 1},
        {"Form1_asd_footing", "quay_wall.dov", 0, 2, false, 1},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        // A fresh folder and a fresh calculation for each picture, so no shot depends on the one
        // before it.
        testsupport::TempDir dir;
        ASSERT_TRUE(Calculate(s.project, dir));
        core::DesignData& d = core::D();
        d.Work.MemberNo = static_cast<std::int16_t>(s.loc);
        d.Work.MemberTblNo = 0;
        // Locations 51 and up and the footing (0) always get 4 divisions; the other locations take
        // MomDivCnt. For example, loc 51 gets 4 and loc 3 gets d.Opt.MomDivCnt.
        d.Work.EditDivCnt = static_cast<std::int16_t>(s.loc >= 51 || s.loc == 0 ? 4 : d.Opt.MomDivCnt);
        d.Work.EditCellCnt = static_cast<std::int16_t>(s.cellCnt >= 0 ? s.cellCnt : CellCount(s.loc));
        d.Inp.Threshold = 0.9;
        NoHost host;
        ui::Form1 form(nullptr, host);
        form.show();
        // Footing cells are clicked through the footing frame. Design method 0 (allowable stress)
        // uses lbl_4 and any other method uses lbl_5.
        if (s.loc == 0) {
            if (d.Opt.DesignMethodSw != 0) form.Footing().lbl_5_Click(s.cell);
            if (d.Opt.DesignMethodSw == 0) form.Footing().lbl_4_Click(s.cell);
        } else if (s.cell >= 0) {
            form.lbl_1_Click(s.cell);
        }
        if (s.strip) {
            form.lbl_3_Click(1);
            Ctl<QCheckBox>(form, "Chk倍")->click();
            form.lbl_3_DblClick(1);
        }
        QApplication::processEvents();
        const QString path = QString::fromUtf8(folder) + "/" + ToQ(s.file) + ".png";
        EXPECT_TRUE(form.grab().save(path));
        form.Command2_Click();
        // Clears the paths so WorkDir no longer names the temporary folder, which goes away when
        // this pass ends.
        d.Path = core::PathData{};
    }
}

}  // namespace
