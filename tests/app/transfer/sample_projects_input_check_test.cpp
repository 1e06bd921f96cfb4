// Every sample project in tests/calc/projects can be calculated from the
// window: opened with 開く, shown on the screens, it passes the input check
// that 自動配筋 applies first. The headless runner applies no input check,
// so a sample the window refuses would otherwise go unnoticed. The folder
// is listed, so a new sample is covered as soon as it is committed.
#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>
#include <string>
#include <vector>

#include "app/input_check.h"
#include "core/design_data.h"
#include "support/sample_projects.h"
#include "transfer_fixture.h"

namespace {

namespace fs = std::filesystem;

class SampleProjectsInputCheck : public testsupport::TransferTest {};

TEST_F(SampleProjectsInputCheck, EverySamplePassesTheCheckOfTheWindow) {
    const std::vector<fs::path> samples = testsupport::SampleProjects();
    ASSERT_FALSE(samples.empty());
    for (const fs::path& path : samples) {
        SCOPED_TRACE(path.filename().string());
        // Open, as the engineer does it: the file dialog gives the path;
        // the project is read and shown on the screens.
        os.QueueOpen(path);
        w->findChild<QAction*>("open_data")->trigger();
        ASSERT_EQ(core::D().Path.DataPath, path);
        // Shown as stored: opening it is no edit (the next Open would ask
        // to save it otherwise).
        EXPECT_FALSE(w->ScreensDiffer());

        // The check of 自動配筋 on the screens as Open left them.
        std::string text;
        EXPECT_EQ(app::FirstFailingRule(S(), &text), 0) << text;
        os.msgBoxes.clear();
        EXPECT_EQ(app::ChkValue(S()), 0);
        EXPECT_TRUE(os.msgBoxes.empty());

        // The calculation then stores the screens; what it stores passes
        // the check again when shown (as after Save).
        w->GetValue();
        w->SetValue();
        EXPECT_EQ(app::FirstFailingRule(S(), &text), 0) << text;
    }
}

}  // namespace
