// A count typed into the fatigue grid "最大波高除く各波高" and then 開く:
// the save question comes, as for any other change.
//
// The breakwater sample holds wave-height ranks in grid columns 3 and 4;
// column 2 is empty. A count typed into the empty column is a column the
// store deletes (its crest width is 0, see the grid's note), so comparing
// the screens with the data cannot see it: only the record of the
// engineer's edit makes 開く ask. Every answer is checked:
//
//   typed                          answer     then
//   n = 120 in the empty column    ｷｬﾝｾﾙ      nothing happens: same project, the 120 still shown, files as they were
//   n = 120 in the empty column    いいえ     the other project opens; the files as they were
//   n = 120 in column 3            はい       saved, the other project opens; reopened, rank 3 has n = 120
//   n = 120 and width 8 in column 2 はい      saved; reopened, rank 2 has n = 120 and width 8
//   n = 120 in the empty column    はい       saved; reopened, the column is still empty: a rank without width is deleted
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "change_fixture.h"

namespace {

using core::D;

constexpr int kRowWidth = 23;   // crest reaction width (反力幅)
constexpr int kRowCycles = 24;  // n (単位：1000回)

struct Cell {
    int row;
    int col;
    const char* typed;
};

struct Case {
    const char* what;
    std::vector<Cell> typed;
    int answer;
    // After はい: the rank reopened and its n and crest width.
    int rank;
    double cycles;
    double width;
};

class FatigueGridQuestionTest : public testsupport::ChangeTest {
protected:
    std::string Bytes(const std::string& name) { return work.Read(name); }
    screens::FlexGrid& Grid() { return screens::FatGrid(S(), 0); }
    void ShowGrid() {
        ASSERT_TRUE(ChooseGroup(6));
        ASSERT_TRUE(ClickTab(6, 1));
    }
};

TEST_F(FatigueGridQuestionTest, OpenAsksAndEveryAnswerDoesWhatItSays) {
    const Case cases[] = {
        {"n in the empty column, Cancel", {{kRowCycles, 2, "120"}}, plat::ID_CANCEL, 0, 0, 0},
        {"n in the empty column, No", {{kRowCycles, 2, "120"}}, plat::ID_NO, 0, 0, 0},
        {"n in column 3, Yes", {{kRowCycles, 3, "120"}}, plat::ID_YES, 3, 120, 10},
        {"n and width in column 2, Yes", {{kRowCycles, 2, "120"}, {kRowWidth, 2, "8"}}, plat::ID_YES, 2, 120, 8},
        {"n in the empty column, Yes", {{kRowCycles, 2, "120"}}, plat::ID_YES, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSample("breakwater_head");
        OpenSample("quay_wall");  // the project 開く goes to; the first one is opened again
        OpenSample("breakwater_head");
        const std::string dov = Bytes("breakwater_head.dov");
        const std::string dor = Bytes("breakwater_head.dor");
        ASSERT_DOUBLE_EQ(D().Inp.FatInput[0].CrestWidth[2], 0);
        ASSERT_DOUBLE_EQ(D().Inp.FatInput[0].CrestWidth[3], 10);

        ShowGrid();
        for (const Cell& cell : c.typed) TypeIntoCell(Grid(), cell.row, cell.col, cell.typed);
        ASSERT_EQ(Grid().TextMatrix(c.typed[0].row, c.typed[0].col), "120.000");

        os.msgBoxes.clear();
        os.QueueMsgBox(c.answer, app::kSaveQuestion);
        if (c.answer != plat::ID_CANCEL) os.QueueOpen(work / "quay_wall.dov");
        w->findChild<QAction*>("open_data")->trigger();
        ASSERT_EQ(os.msgBoxes.size(), 1u) << "no save question";

        if (c.answer == plat::ID_CANCEL) {
            EXPECT_EQ(w->State().fileName, core::PathToUtf8(work / "breakwater_head.dov"));
            EXPECT_EQ(Grid().TextMatrix(kRowCycles, 2), "120.000");
            EXPECT_TRUE(Changed());
        } else {
            EXPECT_EQ(w->State().fileName, core::PathToUtf8(work / "quay_wall.dov"));
            EXPECT_FALSE(Changed());
        }
        if (c.answer != plat::ID_YES) {
            EXPECT_EQ(Bytes("breakwater_head.dov"), dov);
            EXPECT_EQ(Bytes("breakwater_head.dor"), dor);
            // Back to an unchanged window for the next case.
            w->SetValue();
            D().State.ChangedSw = 0;
            continue;
        }
        // Opened again: what was saved.
        os.QueueOpen(work / "breakwater_head.dov");
        w->findChild<QAction*>("open_data")->trigger();
        ASSERT_EQ(w->State().fileName, core::PathToUtf8(work / "breakwater_head.dov"));
        const core::FatInputRec& f = D().Inp.FatInput[0];
        EXPECT_DOUBLE_EQ(f.Cycles[c.rank], c.cycles);
        EXPECT_DOUBLE_EQ(f.CrestWidth[c.rank], c.width);
        ShowGrid();
        EXPECT_EQ(Grid().TextMatrix(kRowCycles, c.rank), c.cycles > 0 ? "120.000" : "");
    }
}

// The other commands that leave the project ask as well; キャンセル keeps
// the project and the typed count. A save clears the mark.
TEST_F(FatigueGridQuestionTest, NewARecentFileAndExitAskToo) {
    const char* const commands[] = {"new_data", "mnuRecentFile(1)", "dov_end"};
    OpenSample("quay_wall");
    OpenSample("breakwater_head");
    ShowGrid();
    TypeIntoCell(Grid(), kRowCycles, 2, "120");
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        os.msgBoxes.clear();
        os.QueueMsgBox(plat::ID_CANCEL, app::kSaveQuestion);
        w->findChild<QAction*>(command)->trigger();
        EXPECT_EQ(os.msgBoxes.size(), 1u) << "no save question";
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->State().fileName, core::PathToUtf8(work / "breakwater_head.dov"));
        EXPECT_EQ(Grid().TextMatrix(kRowCycles, 2), "120.000");
    }
    // 上書き保存 clears the mark: closing then asks nothing.
    os.msgBoxes.clear();
    w->Toolbar2_ButtonClick(3);
    EXPECT_FALSE(Changed());
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(os.msgBoxes.empty());
}

}  // namespace
