// k1 and n of 2002年制定詳細設定 and a project opened again. A project file
// is always read back with k1 = 1.0 and n = 1; the dialog shows these and
// takes no input for them, so that a calculation before a save and one
// after opening the project again write the same files. The limit-state
// quay wall checks the chloride ion and the crack width with both.
//
// The project is calculated twice once for the suite: after the engineer
// has tried to type k1 = 1.20 and n = 2 and pressed OK, and after a save
// and an open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

#include "calc/end_to_end_fixture.h"
#include "core/project_file.h"
#include "platform/qt/qt_platform.h"
#include "support/tempdir.h"
#include "ui/dialogs/chloride_dialog.h"

namespace {

class ChlorideReopenTest : public ::testing::Test {
protected:
    struct Runs {
        calctest::ProjectRun run;
        testsupport::TempDir folder;  // the engineer's project folder
        std::string shownK1, shownN;
        int before = -2, written = -2, after = -2;
        calctest::Files beforeFiles, afterFiles;
    };

    // `text` typed over the whole text of the box, as far as it takes it.
    static std::string TryToType(QWidget& dialog, const char* box, const char* text) {
        auto* e = dialog.findChild<QLineEdit*>(box);
        if (!e) return "no box";
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, text);
        return plat::qt::FromQ(e->text());
    }

    static void SetUpTestSuite() {
        runs_ = std::make_unique<Runs>();
        Runs& r = *runs_;
        r.run.Open("quay_wall_lsd.dov");
        {
            ui::frm2002 w(nullptr);
            w.show();
            QApplication::setActiveWindow(&w);
            r.shownK1 = TryToType(w, "txt_W(0)", "1.20");
            r.shownN = TryToType(w, "txt_W(1)", "2");
            w.cmdOK_Click();
        }
        r.before = r.run.Run(1);
        r.beforeFiles = r.run.AllFiles();

        core::PathData& p = core::D().Path;
        p.DataPath = r.folder / "quay_wall_lsd.dov";
        p.DataBase = core::ProjectBase(p.DataPath);
        r.written = core::WriteDataFile(std::filesystem::path());
        r.run.OpenFile(r.folder / "quay_wall_lsd.dov");
        r.after = r.run.Run(1);
        r.afterFiles = r.run.AllFiles();
    }
    static void TearDownTestSuite() {
        runs_.reset();
        core::D().Path = core::PathData{};
    }

    static inline std::unique_ptr<Runs> runs_;
};

TEST_F(ChlorideReopenTest, TheBoxesShowWhatTheProgramUsesAndTakeNothingTyped) {
    EXPECT_EQ(runs_->shownK1, "1.00");
    EXPECT_EQ(runs_->shownN, "1");
}

TEST_F(ChlorideReopenTest, ACalculationBeforeASaveAndOneAfterOpeningAgainWriteTheSameFiles) {
    ASSERT_EQ(runs_->before, 0);
    ASSERT_EQ(runs_->written, 0);
    ASSERT_EQ(runs_->after, 0);
    EXPECT_EQ(core::D().Opt.ChlorideSw, 2);
    EXPECT_TRUE(runs_->run.os_.msgBoxes.empty());
    ASSERT_FALSE(runs_->beforeFiles.empty());
    calctest::ExpectSameFiles(runs_->beforeFiles, runs_->afterFiles);
}

}  // namespace
