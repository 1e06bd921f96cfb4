// frm検討点: the lists, the stored points and their defaults.
#include <QComboBox>

#include "dialog_fixture.h"
#include "ui/dialogs/check_point_dialog.h"

namespace {

using namespace dialogtest;

// Row i of the dialog as (direction, place, member).
const int kRow[8][3] = {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1},
                        {1, 1, 2}, {1, 2, 2}, {2, 1, 2}, {2, 2, 2}};

class CheckPointTest : public DialogTest {
protected:
    // Joins the selected texts of the row's cmbK and cmbJ with the full-width dash the expected
    // tables use, and gives an empty string when either box is missing.
    static std::string Shown(const QWidget& w, int i) {
        QComboBox* k = Ctl<QComboBox>(w, "cmbK(" + std::to_string(i) + ")");
        QComboBox* j = Ctl<QComboBox>(w, "cmbJ(" + std::to_string(i) + ")");
        return k && j ? FromQ(k->currentText() + "－" + j->currentText()) : "";
    }
    // Reads the stored section and point at the indices kRow gives for row i, so row 3 reads
    // [2][2][1]. Sections 0 to 3 map to "0", "Ⅰ", "Ⅱ" and "Ⅲ"; any other value shows as "?" rather
    // than indexing past the table.
    static std::string Stored(int i) {
        const core::ResultData& r = core::D().Res;
        const int* x = kRow[i];
        static const char* const kSection[] = {"0", "Ⅰ", "Ⅱ", "Ⅲ"};
        const int s = r.ChkPtSection[x[0]][x[1]][x[2]];
        return std::string(s >= 0 && s <= 3 ? kSection[s] : "?") + "－" +
               std::to_string(r.ChkPtPoint[x[0]][x[1]][x[2]]);
    }
    // Returns every entry of the combo box in order, or an empty list when the box is missing.
    static QStringList Items(const QWidget& w, const std::string& name) {
        QStringList items;
        if (QComboBox* c = Ctl<QComboBox>(w, name)) {
            for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        }
        return items;
    }
    void SixDivisions() {
        screen.option["oM(1)"] = true;
        screen.option["oM(2)"] = false;
    }
};

// Expected row texts for a new project with eight divisions; cmdSyoki also restores these.
const char* const kNewProject8[8] = {"Ⅰ－9", "Ⅰ－1", "Ⅰ－9", "Ⅲ－9", "Ⅰ－3", "Ⅰ－5", "Ⅰ－3", "Ⅲ－3"};
// Same as the eight-division table except rows 0, 2 and 3, where point 9 becomes 7 because those
// lists end at 7.
const char* const kDefaults6[8] = {"Ⅰ－7", "Ⅰ－1", "Ⅰ－7", "Ⅲ－7", "Ⅰ－3", "Ⅰ－5", "Ⅰ－3", "Ⅲ－3"};

TEST_F(CheckPointTest, ANewProjectWithEightDivisionsShowsItsDefaultPoints) {
    ASSERT_EQ(core::D().Opt.MomDivCnt, 8);
    ui::frm検討点 w(nullptr, screen);
    EXPECT_EQ(FromQ(w.windowTitle()), "検討点の詳細");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Shown(w, i), kNewProject8[i]) << i;
    EXPECT_EQ(Items(w, "cmbK(5)"), QStringList({"Ⅰ", "Ⅱ", "Ⅲ"}));
    EXPECT_EQ(Items(w, "cmbJ(0)"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(Items(w, "cmbJ(4)"), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_FALSE(Ctl<QComboBox>(w, "cmbJ(0)")->isEditable());
}

TEST_F(CheckPointTest, SixDivisionsOnTheScreenEndTheWallListsAt7AndOkStores7ForA9) {
    SixDivisions();
    ui::frm検討点 w(nullptr, screen);
    for (int i = 0; i < 8; ++i) {
        // Rows 0 to 3 hold member 1 in kRow, and their lists end at 7; rows 4 to 7 hold member 2,
        // and theirs end at 5.
        EXPECT_EQ(Items(w, "cmbJ(" + std::to_string(i) + ")").last(), i <= 3 ? "7" : "5") << i;
        EXPECT_EQ(Shown(w, i), kDefaults6[i]) << i;
    }
    Click(w, "cmdOK");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Stored(i), kDefaults6[i]) << i;
}

TEST_F(CheckPointTest, DefaultsButtonStoresOnlyWithOk) {
    core::ResultData& r = core::D().Res;
    for (int i = 0; i < 8; ++i) {
        // Every row starts at Ⅱ－2, so a store of the defaults can be told apart from no store.
        r.ChkPtSection[kRow[i][0]][kRow[i][1]][kRow[i][2]] = 2;
        r.ChkPtPoint[kRow[i][0]][kRow[i][1]][kRow[i][2]] = 2;
    }
    {
        ui::frm検討点 w(nullptr, screen);
        Click(w, "cmdSyoki");
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Shown(w, i), kNewProject8[i]) << i;
        Click(w, "cmdCancel");
        // Cancel leaves the Ⅱ－2 values set above, even though the boxes showed the defaults.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Stored(i), "Ⅱ－2") << i;
        EXPECT_FALSE(w.StoredAChange());
    }
    ui::frm検討点 w(nullptr, screen);
    Click(w, "cmdSyoki");
    Click(w, "cmdOK");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Stored(i), kNewProject8[i]) << i;
    EXPECT_TRUE(w.StoredAChange());
    // Storing the changed points leaves ChangedSw at 0.
    EXPECT_EQ(core::D().State.ChangedSw, 0);
}

TEST_F(CheckPointTest, AStoredPointWithoutAListEntrySelectsTheNearestAndOkNeverStores0) {
    struct Row {
        int row, section, point;
        const char* shown;
    };
    // An out-of-range section is clamped: 0 or -1 gives Ⅰ, and 4 gives Ⅲ. A point past the list
    // takes its last entry, so 12 gives 9 and 6 on a member-2 row gives 5. Point 0 gives the first
    // entry, 1.
    const Row rows[] = {
        {0, 0, 0, "Ⅰ－1"}, {1, 4, 12, "Ⅲ－9"}, {2, -1, 10, "Ⅰ－9"}, {4, 3, 6, "Ⅲ－5"},
        {5, 2, 0, "Ⅱ－1"}, {7, 0, 9, "Ⅰ－5"},
    };
    core::ResultData& r = core::D().Res;
    for (const Row& x : rows) {
        r.ChkPtSection[kRow[x.row][0]][kRow[x.row][1]][kRow[x.row][2]] = static_cast<std::int16_t>(x.section);
        r.ChkPtPoint[kRow[x.row][0]][kRow[x.row][1]][kRow[x.row][2]] = static_cast<std::int16_t>(x.point);
    }
    ui::frm検討点 w(nullptr, screen);
    for (const Row& x : rows) EXPECT_EQ(Shown(w, x.row), x.shown) << x.row;
    Click(w, "cmdOK");
    for (const Row& x : rows) EXPECT_EQ(Stored(x.row), x.shown) << x.row;
}

TEST_F(CheckPointTest, OkStoresTheChosenEntries) {
    ui::frm検討点 w(nullptr, screen);
    // Index 1 selects Ⅱ, and index 7 of cmbJ(3) is "8". Row 3 maps to [2][2][1], and row 6 maps to
    // [2][1][2].
    Ctl<QComboBox>(w, "cmbK(3)")->setCurrentIndex(1);
    Ctl<QComboBox>(w, "cmbJ(3)")->setCurrentIndex(7);
    Ctl<QComboBox>(w, "cmbJ(6)")->setCurrentIndex(4);
    Click(w, "cmdOK");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(core::D().Res.ChkPtSection[2][2][1], 2);
    EXPECT_EQ(core::D().Res.ChkPtPoint[2][2][1], 8);
    EXPECT_EQ(core::D().Res.ChkPtPoint[2][1][2], 5);
    // A row left untouched stores its default.
    EXPECT_EQ(Stored(0), "Ⅰ－9");
}

}  // namespace
