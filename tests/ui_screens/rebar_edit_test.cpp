// The rebar-edit screen on the loaded main window, over bar arrays and check
// results written directly (no calculation): which locations it offers, how
// it colours them, what it hands to the rebar editor, and the group apply
// and revert.
#include "ui/screens/rebar_edit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "rebar/rule_fixture.h"
#include "support/screen_window.h"
#include "ui/screens/controls.h"

namespace {

using core::D;
using plat::qt::FromQ;
using plat::qt::ToQ;
using screens::ElementName;

// The colour a location's button takes when its check fails (kRed) or lies near its limit
// (kGreen); a plain pass keeps the palette's face colour, which Face() reads.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

// What the stand-in editor found when it was opened.
struct HandOver {
    // Copied from D().Work and D().Inp at the moment the OpenRebarEditor hook runs, so each entry
    // shows exactly what the screen had set up for the editor; threshold is the fraction, 0.75 for
    // a typed 75.
    int memberNo, memberTblNo, editCellCnt, editDivCnt;
    double threshold;
};

// Each test starts on the loaded window with every bar cell filled, the limit-state option chosen
// and the editor hook replaced, then calls Open() to run the screen's set-up over that data.
class RebarEditTest : public testsupport::ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        // Clears the calls the fake rule checks recorded, so Fake().calls holds only what the
        // current test caused.
        ruletest::Fake() = ruletest::FakeChecks{};
        Ctl<QRadioButton>("OS(1)").setChecked(true);  // limit state: the threshold is offered
        auto& hooks = w->Screens().Hooks();
        // The screen asks this hook whether inputs changed since the calculation; a test sets
        // differ to true to get the disabled mode.
        hooks.ScreensDiffer = [this] { return differ; };
        // Instead of a real editor the hook records the hand-over and then runs editorStandIn, if
        // a test set one, to change results the way an editor would.
        hooks.OpenRebarEditor = [this] {
            const core::WorkData& wk = D().Work;
            opened.push_back({wk.MemberNo, wk.MemberTblNo, wk.EditCellCnt, wk.EditDivCnt, D().Inp.Threshold});
            if (editorStandIn) editorStandIn();
        };
        core::DesignData& d = D();
        d.Opt.DesignMethodSw = 1;
        d.Opt.FacilitySw = 2;
        d.Opt.MomDivCnt = 6;
        d.Opt.HeadCaissonFlg = 0;
        d.Opt.OmitHeadSlabFlg = 0;
        // Two rooms on one side and three on the other: room rows 24 to 26 are shown, and
        // partition buttons 43 to 46 are all enabled because both counts are at least 2.
        d.Inp.RoomCnt[1] = 2;
        d.Inp.RoomCnt[2] = 3;
        // A footing kind other than 0 keeps cmd_TS(0) enabled; kind 0 disables it.
        d.Inp.Footing[0].Kind = 1;
        d.Inp.Fck = 24.0;
        for (auto& loc : d.Res.CrackWlim) loc = {0.02, 0.02};
        // Every cell D13 with a D10 between, the serviceability bit and
        // double pitch set.
        for (int p = 0; p <= 9; ++p)
            for (int s = 0; s <= 5; ++s)
                for (int loc = 0; loc <= 82; ++loc)
                    for (int t = 0; t <= 1; ++t) {
                        d.Res.BarDia1[p][s][loc][t] = 13;
                        d.Res.BarDia2[p][s][loc][t] = 10;
                        d.Res.BarAs[p][s][loc][t] = 8.0;
                        // Flag 3 has both bits set; an apply with double pitch off leaves 1, and
                        // one with it on leaves 3.
                        d.Res.BarStateFlg[p][s][loc][t] = 3;
                    }
        // The bar-size lists of the design conditions: D13 to D25.
        Ctl<QComboBox>("Combo2").setCurrentIndex(2);
        // Combo2 gives the lower limit and Combo1 the upper; swapping the two indices leaves the
        // main-bar lists empty.
        Ctl<QComboBox>("Combo1").setCurrentIndex(6);
        // Typed as a percentage: 80 becomes a threshold of 0.8.
        SetText("txtしきい値", "80");
    }

    // Runs the menu command and lets queued events settle before controls are read; tests call it
    // again after changing D() to rerun the set-up over the new data.
    void Open() {
        w->mnuHEdit_Click();
        QApplication::processEvents();
    }
    // For 0 to 82 the index is the location handed to the editor; 91 to 122 hand over index less
    // 40 on table 1, e.g. 91 gives 51 and 122 gives 82.
    QPushButton& Button(int i) { return Ctl<QPushButton>(ElementName("cmd_TS", i)); }
    bool Shown(const std::string& name) { return !Ctl(name).isHidden(); }
    bool Enabled(const std::string& name) { return Ctl(name).isEnabled(); }
    QColor Colour(int i) { return Button(i).palette().color(QPalette::Button); }
    static QColor Face() { return QApplication::palette().color(QPalette::Button); }
    std::string Caption(int i) { return FromQ(Ctl<QLabel>(ElementName("Lbl_sk", i)).text()); }
    // A missing item fails the test; the ASSERT returns only from this helper, so the caller goes
    // on with the list unchanged.
    void Choose(const std::string& list, const std::string& item) {
        auto& combo = Ctl<QComboBox>(list);
        const int at = combo.findText(ToQ(item));
        ASSERT_GE(at, 0) << item;
        combo.setCurrentIndex(at);
    }

    // Whether every used cell (points 1-9, sections 1-5) of a location
    // holds these bars and flags.
    static bool Holds(int loc, int t, int d1, int d2, int flag) {
        const core::ResultData& r = D().Res;
        // Point 0 and section 0 are skipped: SetUp fills them too, but they are not bars and an
        // apply must leave them as they are.
        for (int p = 1; p <= 9; ++p)
            for (int s = 1; s <= 5; ++s)
                if (r.BarDia1[p][s][loc][t] != d1 || r.BarDia2[p][s][loc][t] != d2 ||
                    r.BarStateFlg[p][s][loc][t] != flag)
                    return false;
        return true;
    }

    bool differ = false;
    // One entry per editor opening; tests clear it before each click and expect exactly one.
    std::vector<HandOver> opened;
    std::function<void()> editorStandIn;
    // Held as a member so the recording fake stands in for the cell checks while each test runs;
    // the apply tests read its calls.
    rebar::CellChecksOverride checks{ruletest::FakeCellChecks()};
};

// ---- Set-up ---------------------------------------------------------------------

TEST_F(RebarEditTest, AStandardCaissonShowsWallColumnsOneTwoThreeAndFive) {
    Open();
    EXPECT_FALSE(w->Group(1)->isVisible());
    EXPECT_TRUE(w->Group(5)->isVisible());
    EXPECT_EQ(w->Group(5)->currentIndex(), 0);
    // Each wall column k owns buttons 4k−3 to 4k: columns 1, 2, 3 and 5 give 1–12 and 17–20, while
    // 4, 6, 7 and 8 stay hidden.
    for (int i = 1; i <= 32; ++i) {
        const bool shown = i <= 12 || (i >= 17 && i <= 20);
        EXPECT_EQ(Shown(ElementName("cmd_TS", i)), shown) << i;
    }
    const std::vector<std::string> labels = {
        "側壁", "", "(港外側)", "側壁", "", "(港内側)", "前壁", "", "", "", "", "",
        "後壁", "", "",         "",     "", "",         "",     "", "", "", "", ""};
    // Three captions per column, eight columns: index 3k to 3k+2 belongs to column k+1.
    for (int i = 0; i <= 23; ++i) EXPECT_EQ(Caption(i), labels[i]) << i;
    EXPECT_FALSE(Shown("FFF(79)"));
}

TEST_F(RebarEditTest, AHeadCaissonDesignedApartShowsAllEightColumns) {
    D().Opt.HeadCaissonFlg = 1;
    // Unequal wave heights on the two sides make the head caisson designed apart; left equal, it
    // is designed alike.
    D().Inp.WaveHeight[0][0] = 5.0;  // the head side is loaded differently
    D().Inp.WaveHeight[0][3] = 6.0;
    Open();
    for (int i = 1; i <= 32; ++i) EXPECT_TRUE(Shown(ElementName("cmd_TS", i))) << i;
    const std::vector<std::string> labels = {
        "側壁", "堤頭側", "(港外側)", "側壁", "堤頭側", "(港内側)", "前壁", "", "(堤頭側)",
        "前壁", "",       "(堤幹側)", "後壁", "",       "(堤頭側)", "後壁", "", "(堤幹側)",
        "側壁", "堤幹側", "(港外側)", "側壁", "堤幹側", "(港内側)"};
    for (int i = 0; i <= 23; ++i) EXPECT_EQ(Caption(i), labels[i]) << i;
    EXPECT_TRUE(Shown("FFF(79)"));
    // Two rooms along the face line: rooms １ and ２ of the head direction.
    for (int r = 0; r < 8; ++r) {
        // RoomCnt[1] = 2, so only room rows 32 and 33 and their buttons 91–98 are shown.
        EXPECT_EQ(Shown(ElementName("Lbl_sk", 32 + r)), r < 2) << r;
        for (int i = 91 + 4 * r; i <= 94 + 4 * r; ++i) EXPECT_EQ(Shown(ElementName("cmd_TS", i)), r < 2) << i;
    }
}

// A head caisson whose two sides are alike has no trunk-side locations.
TEST_F(RebarEditTest, AHeadCaissonDesignedAlikeHidesTheTrunkColumns) {
    D().Opt.HeadCaissonFlg = 1;
    Open();
    // One or two buttons from each trunk column (4, 6, 7, 8) are enough to see the columns hidden.
    for (int i : {13, 16, 21, 24, 25, 32}) EXPECT_FALSE(Shown(ElementName("cmd_TS", i))) << i;
    for (int i : {1, 5, 9, 17}) EXPECT_TRUE(Shown(ElementName("cmd_TS", i))) << i;
    EXPECT_EQ(Caption(1), "堤頭側");
    EXPECT_EQ(Caption(11), "");
}

TEST_F(RebarEditTest, RoomsAndPartitionsFollowTheRoomCounts) {
    Open();
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(Shown(ElementName("Lbl_sk", 24 + r)), r < 3) << r;
        for (int i = 51 + 4 * r; i <= 54 + 4 * r; ++i) EXPECT_EQ(Shown(ElementName("cmd_TS", i)), r < 3) << i;
    }
    EXPECT_EQ(Caption(26), "C室");
    // Partitions 43 and 44 need RoomCnt[1] of at least 2, and 45 and 46 need RoomCnt[2] of at
    // least 2, as the two reopenings below show.
    for (int i = 43; i <= 46; ++i) EXPECT_TRUE(Enabled(ElementName("cmd_TS", i))) << i;

    D().Inp.RoomCnt[1] = 1;
    Open();
    EXPECT_FALSE(Enabled("cmd_TS(43)"));
    EXPECT_FALSE(Enabled("cmd_TS(44)"));
    EXPECT_TRUE(Enabled("cmd_TS(45)"));

    D().Inp.RoomCnt[1] = 2;
    D().Inp.RoomCnt[2] = 1;
    Open();
    EXPECT_TRUE(Enabled("cmd_TS(43)"));
    EXPECT_FALSE(Enabled("cmd_TS(45)"));
    EXPECT_FALSE(Enabled("cmd_TS(46)"));
}

TEST_F(RebarEditTest, NoFootingDisablesItsButtonAndAnOmittedHeadSlabHidesItsFrame) {
    Open();
    EXPECT_TRUE(Enabled("cmd_TS(0)"));
    D().Inp.Footing[0].Kind = 0;
    D().Opt.HeadCaissonFlg = 1;
    D().Opt.OmitHeadSlabFlg = 1;
    Open();
    // The omitted head slab hides FFF(79) even though the caisson is a head caisson.
    EXPECT_FALSE(Enabled("cmd_TS(0)"));
    EXPECT_FALSE(Shown("FFF(79)"));
}

// Limit state, threshold 80 %: a ratio above 1.0 fails, one above 0.8 lies
// near its limit, 0.8 itself passes plainly.
TEST_F(RebarEditTest, ButtonsTakeTheColourOfTheirStatus) {
    auto& mud = D().Res.MudRatio;
    // With threshold 0.8: 0.85 is above it but not above 1.0, so green; 1.0 is not above 1.0, so
    // still green; 1.01 is red; 0.8 is not above 0.8, so face. Location 53's ratio sits under
    // other leading indices and still colours its button.
    mud[1][1][3][1][0] = 0.85;
    mud[1][1][4][1][0] = 1.0;
    mud[1][1][11][1][0] = 1.01;
    mud[1][1][12][1][0] = 0.8;
    mud[2][2][53][1][0] = 1.2;
    Open();
    EXPECT_EQ(Colour(3), kGreen);
    EXPECT_EQ(Colour(4), kGreen);
    EXPECT_EQ(Colour(11), kRed);
    EXPECT_EQ(Colour(12), Face());
    EXPECT_EQ(Colour(53), kRed);
    EXPECT_EQ(Colour(1), Face());

    // A higher threshold takes the first back to the face colour.
    SetText("txtしきい値", "90");
    // The button recolours without reopening: at 0.9, 0.85 is no longer near its limit, while 1.0
    // still is.
    Ctl<QPushButton>("cmdSikiiTi").click();
    EXPECT_EQ(Colour(3), Face());
    EXPECT_EQ(Colour(4), kGreen);
}

TEST_F(RebarEditTest, TheThresholdBoxGivesOnePercentToOneHundred) {
    Open();
    const struct {
        const char* text;
        double threshold;
    } cases[] = {{"90", 0.9}, {"0.5", 0.01}, {"100", 1.0}, {"150", 1.0}, {"", 0.01}};
    for (const auto& c : cases) {
        SetText("txtしきい値", c.text);
        Ctl<QPushButton>("cmdSikiiTi").click();
        EXPECT_DOUBLE_EQ(D().Inp.Threshold, c.threshold) << c.text;
        EXPECT_EQ(Text("txtしきい値"), c.text);  // the box keeps what was typed
    }
}

// ---- Editor hand-over --------------------------------------------------------------

TEST_F(RebarEditTest, EachButtonHandsItsLocationToTheEditor) {
    D().Inp.RoomCnt[1] = 1;
    D().Inp.RoomCnt[2] = 2;
    D().Opt.HeadCaissonFlg = 1;
    Open();
    // Never applied with cmdSikiiTi, yet the typed 75 reaches the editor as 0.75.
    SetText("txtしきい値", "75");
    const struct {
        int index;
        HandOver expected;
    } cases[] = {
        {91, {51, 1, 0, 4, 0.75}},   {122, {82, 1, 0, 4, 0.75}},
        {25, {25, 0, 2, 6, 0.75}},   // spans from RoomCnt(2)
        {9, {9, 0, 1, 6, 0.75}},     // spans from RoomCnt(1)
        {51, {51, 0, 0, 4, 0.75}},   {82, {82, 0, 0, 4, 0.75}},
        {0, {0, 0, 1, 4, 0.75}},     {3, {3, 0, 0, 6, 0.75}},
        {46, {46, 0, 0, 6, 0.75}},
    };
    for (const auto& c : cases) {
        opened.clear();
        Button(c.index).click();
        ASSERT_EQ(opened.size(), 1u) << c.index;
        const HandOver& h = opened[0];
        EXPECT_EQ(h.memberNo, c.expected.memberNo) << c.index;
        EXPECT_EQ(h.memberTblNo, c.expected.memberTblNo) << c.index;
        EXPECT_EQ(h.editCellCnt, c.expected.editCellCnt) << c.index;
        EXPECT_EQ(h.editDivCnt, c.expected.editDivCnt) << c.index;
        EXPECT_DOUBLE_EQ(h.threshold, c.expected.threshold) << c.index;
    }
    // Three rooms and more show three spans: end, centre, end.
    D().Inp.RoomCnt[2] = 5;
    opened.clear();
    Button(1).click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].editCellCnt, 3);
}

// ---- Apply and revert ---------------------------------------------------------------

TEST_F(RebarEditTest, ApplyingASlabGroupChangesItsLayerInEveryRoom) {
    Open();
    Choose("Cmb主(4)", "19");
    Choose("Cmb副(4)", "なし");
    Ctl<QCheckBox>("chkBai(4)").setChecked(false);
    // Cleared first so the assertion below shows that the apply itself sets the edit flag.
    D().State.EditFlg = 0;
    Ctl<QPushButton>("Cmd反映(4)").click();
    // Group 4 is the first button of each shown room on table 0: 51 + 4r for rooms r = 0, 1, 2.
    for (int loc : {51, 55, 59}) EXPECT_TRUE(Holds(loc, 0, 19, 0, 1)) << loc;  // double pitch off, bit 1 kept
    // Other buttons of the same rooms, and rooms beyond the three shown (63, 67), keep their bars.
    for (int loc : {52, 53, 54, 56, 63, 67}) EXPECT_TRUE(Holds(loc, 0, 13, 10, 3)) << loc;
    EXPECT_TRUE(Holds(51, 1, 13, 10, 3));  // the head table is another group's
    EXPECT_EQ(D().Res.BarDia1[0][1][51][0], 13);  // point 0 and section 0 are not bars
    EXPECT_EQ(D().Res.BarDia1[1][0][51][0], 13);
    // The main bar and the second bar (0 for なし) are stored for the group, and only this group's
    // revert becomes available.
    EXPECT_EQ(D().Work.GroupSel[4], (core::GroupSelRec{0, 19, 0}));
    EXPECT_EQ(D().Work.GroupEditFlg[4], 1);
    EXPECT_EQ(D().State.EditFlg, 1);
    EXPECT_TRUE(Enabled("Cmd戻す(4)"));
    EXPECT_FALSE(Enabled("Cmd戻す(5)"));
    // Each location was re-checked with its new bars.
    EXPECT_FALSE(ruletest::Fake().calls.empty());
    for (const ruletest::CheckCall& c : ruletest::Fake().calls) {
        // Only the three changed locations are re-checked, each with its new main bar.
        EXPECT_TRUE(c.loc == 51 || c.loc == 55 || c.loc == 59) << c;
        EXPECT_EQ(c.d1, 19) << c;
    }

    // Double pitch on sets bit 2.
    Ctl<QCheckBox>("chkBai(5)").setChecked(true);
    Choose("Cmb主(5)", "16");
    Choose("Cmb副(5)", "13");
    Ctl<QPushButton>("Cmd反映(5)").click();
    // Group 5 is the second button of each room; with double pitch on, the flag stays 3.
    for (int loc : {52, 56, 60}) EXPECT_TRUE(Holds(loc, 0, 16, 13, 3)) << loc;
}

TEST_F(RebarEditTest, AWallGroupOfAStandardCaissonChangesItsShownColumnsOnly) {
    Open();
    Choose("Cmb主(0)", "22");
    Ctl<QPushButton>("Cmd反映(0)").click();
    // Only the first button of each shown column changes; hidden columns 4, 6, 7 and 8 and the
    // column's other buttons do not.
    for (int loc : {1, 5, 9, 17}) EXPECT_TRUE(Holds(loc, 0, 22, 0, 1)) << loc;
    for (int loc : {13, 21, 25, 29, 2}) EXPECT_TRUE(Holds(loc, 0, 13, 10, 3)) << loc;
}

// The editor, opened between apply and revert, overwrites the shared flag
// backup; the revert still gives back the arrangement from before the apply.
TEST_F(RebarEditTest, RevertGivesBackTheBarsAndFlagsFromBeforeTheApply) {
    Open();
    Choose("Cmb主(4)", "25");
    Choose("Cmb副(4)", "なし");
    Ctl<QPushButton>("Cmd反映(4)").click();
    ASSERT_TRUE(Holds(55, 0, 25, 0, 1));
    // Makes the backup hold the flags after the apply and changes one cell, so a revert that read
    // BarStateFlgBak would give back flag 1, not 3.
    editorStandIn = [] {
        core::ResultData& r = D().Res;
        r.BarStateFlgBak = r.BarStateFlg;
        r.BarStateFlg[1][1][55][0] = 0;
    };
    Button(55).click();
    D().State.EditFlg = 0;
    Ctl<QPushButton>("Cmd戻す(4)").click();
    for (int loc : {51, 55, 59}) EXPECT_TRUE(Holds(loc, 0, 13, 10, 3)) << loc;
    EXPECT_EQ(D().State.EditFlg, 1);
    // The group keeps its selection and its revert.
    EXPECT_EQ(D().Work.GroupSel[4], (core::GroupSelRec{0, 25, 0}));
    EXPECT_TRUE(Enabled("Cmd戻す(4)"));
}

TEST_F(RebarEditTest, AnAppliedGroupKeepsItsSelectionAndRevertOverLaterSetUps) {
    D().Opt.HeadCaissonFlg = 1;
    Open();
    Choose("Cmb主(8)", "16");
    Choose("Cmb副(8)", "13");
    Ctl<QCheckBox>("chkBai(8)").setChecked(true);
    Ctl<QPushButton>("Cmd反映(8)").click();
    // Group 8 acts on the head table (t = 1), only in the two rooms RoomCnt[1] gives; room 3 at 59
    // keeps its bars.
    for (int loc : {51, 55}) EXPECT_TRUE(Holds(loc, 1, 16, 13, 3)) << loc;  // head table, two rooms
    EXPECT_TRUE(Holds(59, 1, 13, 10, 3));
    // Reopening rebuilds the lists from GroupSel and GroupEditFlg, so the choices and the revert
    // survive.
    Open();
    EXPECT_TRUE(Enabled("Cmd戻す(8)"));
    EXPECT_FALSE(Enabled("Cmd戻す(9)"));
    EXPECT_EQ(FromQ(Ctl<QComboBox>("Cmb主(8)").currentText()), "16");
    EXPECT_EQ(FromQ(Ctl<QComboBox>("Cmb副(8)").currentText()), "13");
    EXPECT_TRUE(Ctl<QCheckBox>("chkBai(8)").isChecked());
    // A group never applied shows the lower limit and "なし".
    EXPECT_EQ(FromQ(Ctl<QComboBox>("Cmb主(9)").currentText()), "13");
    EXPECT_EQ(FromQ(Ctl<QComboBox>("Cmb副(9)").currentText()), "なし");
}

// ---- Disabled mode and empty lists ---------------------------------------------------

TEST_F(RebarEditTest, ChangedInputsOpenTheScreenWithNothingThatActs) {
    D().Res.MudRatio[1][1][3][1][0] = 1.5;
    differ = true;
    // The queued answer for the warning the screen must show; the style checked below is 48.
    os.QueueMsgBox(plat::ID_OK, "計算後にデータが変更されています。\r修正無効モードになります。");
    Open();
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_EQ(os.msgBoxes[0].style, 48);
    for (int i = 0; i <= 122; ++i) {
        const std::string name = ElementName("cmd_TS", i);
        // Indices with no button, such as 33 to 42, are skipped.
        if (!w->Screens().Controls().Has(name)) continue;
        EXPECT_FALSE(Enabled(name)) << i;
        EXPECT_EQ(Colour(i), Face()) << i;
    }
    for (int g = 0; g < 12; ++g) {
        EXPECT_FALSE(Enabled(ElementName("Cmd反映", g))) << g;
        EXPECT_FALSE(Enabled(ElementName("Cmd戻す", g))) << g;
    }
    EXPECT_FALSE(Enabled("cmdSikiiTi"));
    // Choosing a bar does not bring the apply back.
    Choose("Cmb主(0)", "16");
    EXPECT_FALSE(Enabled("Cmd反映(0)"));

    differ = false;
    Open();
    // Still one: with unchanged inputs no warning comes, and the failing location turns red again.
    EXPECT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_TRUE(Enabled("cmd_TS(3)"));
    EXPECT_EQ(Colour(3), kRed);
    EXPECT_TRUE(Enabled("Cmd反映(0)"));
    EXPECT_TRUE(Enabled("cmdSikiiTi"));
}

TEST_F(RebarEditTest, ALowerLimitAboveTheUpperOpensWithoutAnApply) {
    // A lower limit above the upper leaves no main bar to offer.
    Ctl<QComboBox>("Combo2").setCurrentIndex(6);
    Ctl<QComboBox>("Combo1").setCurrentIndex(2);
    Open();
    EXPECT_TRUE(w->Group(5)->isVisible());
    auto& main = Ctl<QComboBox>("Cmb主(4)");
    EXPECT_EQ(main.count(), 0);
    EXPECT_EQ(main.currentIndex(), -1);
    EXPECT_EQ(FromQ(Ctl<QComboBox>("Cmb副(4)").currentText()), "なし");
    EXPECT_FALSE(Enabled("Cmd反映(4)"));
    // Even when the handler is called directly, no bars change and the group stays unapplied.
    screens::Cmd反映_Click(w->Screens(), 4);  // even by code it changes nothing
    EXPECT_TRUE(Holds(51, 0, 13, 10, 3));
    EXPECT_EQ(D().Work.GroupEditFlg[4], 0);
}

// A stored second bar outside the limits leaves its list without a choice.
TEST_F(RebarEditTest, ASecondBarOutsideTheListWaitsForAChoice) {
    // The second bar 32 lies outside D13–D25, so its list has no current item and apply waits
    // until one is chosen.
    D().Work.GroupSel[6] = {0, 16, 32};
    Open();
    EXPECT_EQ(FromQ(Ctl<QComboBox>("Cmb主(6)").currentText()), "16");
    EXPECT_EQ(Ctl<QComboBox>("Cmb副(6)").currentIndex(), -1);
    EXPECT_FALSE(Enabled("Cmd反映(6)"));
    Choose("Cmb副(6)", "13");
    EXPECT_TRUE(Enabled("Cmd反映(6)"));
}

// ---- The design options that reach this screen ---------------------------------------

TEST_F(RebarEditTest, TheDesignOptionsReshapeTheScreen) {
    // The option buttons reshape the screen at once, without Open(): only the limit-state option
    // shows the threshold controls.
    Ctl<QRadioButton>("OS(0)").setChecked(true);
    for (const char* name : {"Lbl(271)", "txtしきい値", "cmdSikiiTi", "Lbl(36)"}) EXPECT_FALSE(Shown(name)) << name;
    Ctl<QRadioButton>("OS(1)").setChecked(true);
    for (const char* name : {"Lbl(271)", "txtしきい値", "cmdSikiiTi", "Lbl(36)"}) EXPECT_TRUE(Shown(name)) << name;

    Ctl<QRadioButton>("O係防(2)").setChecked(true);
    EXPECT_EQ(FromQ(Ctl<QLabel>("Lbl(10)").text()), "※港外側の室をＡ室とする");
    Ctl<QRadioButton>("O函(1)").setChecked(true);
    EXPECT_EQ(FromQ(Ctl<QGroupBox>("FFF(78)").title()), "底版－標準方向");
    EXPECT_TRUE(Shown("FFF(79)"));
    // A quay wall resets the room note and frame title and hides the head slab frame even after
    // the head-caisson option was chosen.
    Ctl<QRadioButton>("O係防(1)").setChecked(true);  // a quay wall is never a head caisson
    EXPECT_EQ(FromQ(Ctl<QLabel>("Lbl(10)").text()), "※海側の室をＡ室とする");
    EXPECT_EQ(FromQ(Ctl<QGroupBox>("FFF(78)").title()), "底版");
    EXPECT_FALSE(Shown("FFF(79)"));
}

TEST_F(RebarEditTest, NoButtonsOutsideTheLocations) {
    for (int i = 0; i <= 130; ++i) {
        // Walls and footing 0–32, partitions 43–46, slab 51–82, head slab 91–122; the gaps 33–42,
        // 47–50, 83–90 and 123–130 have no button.
        const bool exists = i <= 32 || (i >= 43 && i <= 46) || (i >= 51 && i <= 82) || (i >= 91 && i <= 122);
        EXPECT_EQ(w->Screens().Controls().Has(ElementName("cmd_TS", i)), exists) << i;
    }
    for (int i = 0; i <= 39; ++i) EXPECT_TRUE(w->Screens().Controls().Has(ElementName("Lbl_sk", i))) << i;
    EXPECT_EQ(FromQ(Button(1).text()), "内側鉄筋");
    EXPECT_EQ(FromQ(Button(4).text()), "外側鉄筋");
    EXPECT_EQ(FromQ(Button(52).text()), "下側鉄筋");
    EXPECT_EQ(FromQ(Button(43).text()), "水平鉄筋");
    EXPECT_EQ(FromQ(Button(0).text()), "上下鉄筋");
    EXPECT_EQ(FromQ(Ctl<QPushButton>("Cmd反映(11)").text()), "反映");
    EXPECT_EQ(FromQ(Ctl<QPushButton>("Cmd戻す(11)").text()), "戻す");
}

}  // namespace
