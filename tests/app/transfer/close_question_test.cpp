// The main window as an engineer meets it: a breakwater project opened,
// every tab showing its values; the save question on closing comes after
// an edit, also one made on the wave-pressure rows before a case switch,
// and never when nothing was changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>

#include <filesystem>

#include "app/file_commands.h"
#include "core/format.h"
#include "core/project_file.h"
#include "core/threshold.h"
#include "support/tempdir.h"
#include "transfer_fixture.h"

namespace {

using core::D;

class CloseQuestionTest : public testsupport::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        // The sample holds a shrinkage strain of 1e-9, more decimals than
        // the box shows, which counts as changed after Open; the engineer's
        // project is the sample once saved through the screens.
        const auto source = std::filesystem::path(CAISSON_SOURCE_DIR) / "tests/calc/projects/breakwater_head.dov";
        ASSERT_EQ(core::OpenDataFile(source), 0);
        w->SetValue();
        const auto saved = dir.path() / "breakwater.dov";
        D().Path.DataPath = saved;
        D().Path.DataBase = core::ProjectBase(saved);
        w->GetValue();
        ASSERT_EQ(core::WriteDataFile(std::filesystem::path()), 0);
        ASSERT_EQ(core::OpenDataFile(saved), 0);
        w->SetValue();
        D().State.ChangedSw = 0;
        D().State.EditFlg = 0;
    }
    // Closing the window asks the save question, answered with Cancel:
    // the window stays.
    void ExpectQuestionOnClose() {
        os.msgBoxes.clear();
        os.QueueMsgBox(plat::ID_CANCEL, app::kSaveQuestion);
        EXPECT_FALSE(w->close());
        EXPECT_EQ(os.msgBoxes.size(), 1u);
    }
    testsupport::TempDir dir;
};

TEST_F(CloseQuestionTest, EveryTabShowsTheProject) {
    const core::InputData& in = D().Inp;
    EXPECT_EQ(Text("T4"), core::Format(in.Level[2], "0.000"));
    EXPECT_EQ(Text("T揚(1)"), core::Format(in.Uplift[1][0], "0.000"));
    EXPECT_EQ(Text("HiT(0)"), core::Format(in.FatInput[0].Cycles[1], "0.000"));
    EXPECT_EQ(Text("txt_ks1(0)"), core::Format(D().Fac.GammaBBendUlt, "0.00"));
    EXPECT_EQ(Text("txtしきい値"), core::ThresholdText(in.Threshold));
    EXPECT_TRUE(Checked(D().Opt.FacilitySw == 2 ? "O係防(2)" : "O係防(1)"));
    for (int s = 1; s <= app::kGetValueSteps; ++s) EXPECT_EQ(Get(s, 1), 0) << "step " << s;
    EXPECT_FALSE(w->ScreensDiffer());
}

// An unexpected box fails the test on the scripted platform.
TEST_F(CloseQuestionTest, NothingChangedNoQuestion) {
    os.msgBoxes.clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(os.msgBoxes.empty());
}

TEST_F(CloseQuestionTest, OneBoxChangedAsks) {
    Put("T単重(1)", "24.60");
    ExpectQuestionOnClose();
}

TEST_F(CloseQuestionTest, AWaveRowEditedThenTheCaseSwitchedAsks) {
    const int shown = D().Work.WaveCaseNo;
    Put("TP2(1)", "99.000");
    if (Text("TH2(1)").empty()) Put("TH2(1)", "1.000");
    Select(screens::ElementName("O_th", shown == 1 ? 2 : 1));
    QApplication::processEvents();
    // The rows were set by code: the switch that stored them marks the
    // edit, which is the engineer's, not a calculation's.
    EXPECT_TRUE(S().Edited());
    EXPECT_EQ(D().State.ChangedSw, 0);
    ExpectQuestionOnClose();
}

}  // namespace
