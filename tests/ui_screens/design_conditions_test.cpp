// The design-condition pages: every control of the screen transfer is on
// them, and the options of method, facility, caisson kind, chloride check
// and bar standard reshape the screens as an engineer expects.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/input_check.h"
#include "core/design_data.h"
#include "core/project_file.h"
#include "support/sample_projects.h"
#include "support/screen_window.h"
#include "ui/screens/controls.h"
#include "ui/screens/colours.h"
#include "ui/screens/design_options.h"

namespace {

using plat::qt::FromQ;
using screens::ElementName;

// The tests act on the live screens through named controls and check enabled state, visibility,
// list contents and the shared design data.
class DesignConditionsTest : public testsupport::ScreenWindowTest {
protected:
    // Checking a radio button runs the same handlers that a click would.
    void Select(const std::string& group, int index) {
        Ctl<QRadioButton>(ElementName(group, index)).setChecked(true);
    }
    // Enabled by the handlers, whatever page frame is on show.
    bool Enabled(const std::string& name) { return !Ctl(name).testAttribute(Qt::WA_ForceDisabled); }
    bool Shown(const std::string& name) { return !Ctl(name).isHidden(); }
    // The menu entry and its toolbar button must agree, and the menu's state is returned.
    bool ItemEnabled(int index) {
        const bool menu = w->findChild<QAction*>(QString("mnuInput(%1)").arg(index))->isEnabled();
        EXPECT_EQ(w->ToolbarButton(1, index)->isEnabled(), menu) << index;
        return menu;
    }
    std::vector<std::string> Items(const std::string& name) {
        std::vector<std::string> items;
        auto& combo = Ctl<QComboBox>(name);
        for (int i = 0; i < combo.count(); ++i) items.push_back(FromQ(combo.itemText(i)));
        return items;
    }
    std::string Shown333() { return FromQ(Ctl<QLabel>("Lbl(333)").text()); }
};

// Every control that the screen transfer reads or writes on ST1.
TEST_F(DesignConditionsTest, EveryControlOfTheTransferIsOnThePages) {
    // Bounds are inclusive; −1 to −1 makes a single pass for a control named without an index.
    struct Range {
        const char* name;
        int first;
        int last;
    } ranges[] = {
        {"Txt", 0, 1}, {"Txt", 100, 101}, {"TH1", 10, 15}, {"txtNName", -1, -1}, {"T単重", 1, 10},
        {"txtSName", 0, 8}, {"TG", 0, 9}, {"T許", 0, 2}, {"OS", 0, 1}, {"O係防", 1, 2}, {"O函", 0, 1},
        {"O堤方", 0, 1}, {"OKikaku", 0, 1}, {"O幅", 1, 3}, {"O壁換算", 1, 3}, {"O凸T", 1, 4},
        {"O凸F", 1, 4}, {"O底換算", 0, 1}, {"O背面土圧Sw", 0, 1}, {"OTH", 1, 2}, {"O摩", 1, 2},
        {"ONukeR", 1, 2}, {"ONukeL2", 0, 1}, {"ONukeP", 1, 2}, {"ONukeW", 0, 1}, {"O側M", 1, 2},
        {"Oλ", 1, 2}, {"O四辺", 1, 5}, {"OFSSw", 1, 3}, {"O荷重比較S", 1, 3}, {"O荷重比較T", 1, 3},
        {"O丸め", 1, 2}, {"OKetaK", 2, 3}, {"OKetaM", 2, 3}, {"O補正", 1, 2}, {"O補正2", 1, 2},
        {"OLWL", 1, 2}, {"O※", 0, 2}, {"OC", 1, 2}, {"O交", 1, 2}, {"Oφ", 1, 3}, {"O波荷重", 1, 2},
        {"Oふた", 1, 2}, {"OZo", 1, 2}, {"OMoji", 1, 2}, {"OYoko", 0, 1}, {"O内部水圧", 0, 1},
        {"O陸側載荷重", 0, 1}, {"OLySel", 0, 1}, {"O底版全出力", 0, 1}, {"Oせん断", 0, 2}, {"oM", 1, 2},
        {"opt_p1", 1, 3}, {"O据付", 1, 2}, {"O対称", 1, 2}, {"O静", 1, 2}, {"O鉄", 1, 2},
        {"O示方", 1, 2}, {"ChkK2007", -1, -1}, {"Chk堤頭側底版省略", -1, -1}, {"ChkH", 0, 19},
        {"Chk検討潮位", 1, 8}, {"Chk検討潮位Tei", 1, 8}, {"Combo1", -1, -1}, {"Combo2", -1, -1},
        {"cbo_Extra自重", 0, 1}, {"cmdSName", 0, 2}, {"cmd2002", -1, -1}, {"cmd2007", -1, -1},
        {"Lbl", 333, 333}, {"FFF", 75, 75}, {"FFF", 88, 88},
    };
    for (const Range& r : ranges) {
        for (int i = r.first; i <= r.last; ++i)
            EXPECT_TRUE(w->Screens().Controls().Has(ElementName(r.name, i))) << ElementName(r.name, i);
    }
    // The options button "枠外オプション" stands below the tabs, not on a page.
    EXPECT_FALSE(w->Screens().Controls().Has("cmp枠外オプション"));
    // The spare tide levels are built but never offered.
    for (const char* name : {"Chk検討潮位", "Chk検討潮位Tei"}) {
        // Levels 4 and 8 of both tide groups stay hidden while level 7 shows.
        EXPECT_FALSE(Shown(ElementName(name, 4)));
        EXPECT_FALSE(Shown(ElementName(name, 8)));
        EXPECT_TRUE(Shown(ElementName(name, 7)));
    }
    EXPECT_EQ(Items("cbo_Extra自重(1)"),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(FromQ(Ctl<QRadioButton>("OKikaku(1)").toolTip()), "ベトナムでの規格");
}

// Items 5 (safety factors) and 6 (fatigue limit) with their buttons, in
// whichever order the two groups were chosen.
TEST_F(DesignConditionsTest, MethodAndFacilityEnableTheirInputItems) {
    // Item 5 is enabled only in method 1, and item 6 only in method 1 with facility 2.
    struct Case {
        int method;
        int facility;
        bool item5;
        bool item6;
    } cases[] = {{1, 2, true, true}, {1, 1, true, false}, {0, 2, false, false}, {0, 1, false, false}};
    for (const Case& c : cases) {
        for (bool facilityFirst : {false, true}) {
            // Each case runs twice, once with the facility chosen before the method as well as
            // after it, so the result must not depend on that order.
            if (facilityFirst) Select("O係防", c.facility);
            Select("OS", c.method);
            Select("O係防", c.facility);
            EXPECT_EQ(ItemEnabled(5), c.item5) << c.method << c.facility << facilityFirst;
            EXPECT_EQ(ItemEnabled(6), c.item6) << c.method << c.facility << facilityFirst;
        }
    }
}

// Returning to method 1 re-checks the box the engineer cleared, and tab 6 swaps its caption and
// its frame between F1(6) and F1(7).
TEST_F(DesignConditionsTest, MethodSwitchesTheH19CheckAndThePageSix) {
    Select("OS", 1);
    Ctl<QCheckBox>("ChkK2007").setChecked(false);  // the engineer unchecks it
    Select("OS", 0);
    EXPECT_FALSE(Ctl<QCheckBox>("ChkK2007").isChecked());
    EXPECT_FALSE(Enabled("ChkK2007"));
    EXPECT_EQ(FromQ(w->Group(1)->tabText(6)), "許容");
    EXPECT_TRUE(Shown("F1(6)"));
    EXPECT_FALSE(Shown("F1(7)"));
    ShowPage(1, 6);
    EXPECT_TRUE(Enabled("F1(6)"));

    Select("OS", 1);
    EXPECT_TRUE(Ctl<QCheckBox>("ChkK2007").isChecked());
    EXPECT_TRUE(Enabled("ChkK2007"));
    EXPECT_EQ(FromQ(w->Group(1)->tabText(6)), "限界");
    EXPECT_FALSE(Shown("F1(6)"));
    EXPECT_TRUE(Shown("F1(7)"));
    EXPECT_TRUE(Enabled("F1(7)"));
}

// Facility 1 forces caisson kind 0 and disables the caisson and head controls; facility 2 enables
// the kind again, but FFF(88) stays off until kind 1 is chosen.
TEST_F(DesignConditionsTest, QuayWallAfterAHeadCaissonTakesTheStandardCaisson) {
    Select("O係防", 2);
    Select("O函", 1);
    EXPECT_TRUE(Enabled("FFF(88)"));
    EXPECT_TRUE(Enabled("Chk堤頭側底版省略"));
    Select("O係防", 1);
    EXPECT_TRUE(Ctl<QRadioButton>("O函(0)").isChecked());
    for (const char* name : {"FFF(75)", "O函(0)", "O函(1)", "FFF(88)", "O堤方(0)", "O堤方(1)",
                             "Chk堤頭側底版省略"})
        EXPECT_FALSE(Enabled(name)) << name;
    // Breakwater again: the kind may be chosen, head settings wait for it.
    Select("O係防", 2);
    EXPECT_TRUE(Enabled("O函(1)"));
    EXPECT_FALSE(Enabled("FFF(88)"));
}

// Facility 2 shows the rows for levels 11 and 12 with their labels, and facility 1 swaps them back
// to the row for level 10.
TEST_F(DesignConditionsTest, FacilityShowsItsTideRows) {
    Select("O係防", 2);
    for (const char* name : {"TH1(11)", "TH1(12)", "txtNName", "Lbl(12)", "Lbl(13)", "Lbl(210)", "Lbl(211)"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("TH1(10)"));
    EXPECT_FALSE(Shown("Lbl(11)"));
    Select("O係防", 1);
    EXPECT_TRUE(Shown("TH1(10)"));
    EXPECT_TRUE(Shown("Lbl(11)"));
    for (const char* name : {"TH1(11)", "TH1(12)", "txtNName", "Lbl(12)", "Lbl(13)", "Lbl(210)"})
        EXPECT_FALSE(Shown(name)) << name;
}

// The stored limits are list positions; the TCVN list ends at position 9,
// and a stored limit above it becomes 9, in the data too, so that a switch
// back to JIS keeps position 9 (35 mm: positions, not sizes).
TEST_F(DesignConditionsTest, BarStandardRefillsTheListsAndLowersTheStoredLimitsToTheTcvnList) {
    // In TCVN the positions run from 0 to 9, so a stored maximum of 11 becomes 9 while a minimum
    // of 2 stays 2, which is 14 mm there and 13 mm in JIS.
    Select("OKikaku", 0);
    EXPECT_EQ(Items("Combo1"), (std::vector<std::string>{"6", "10", "13", "16", "19", "22", "25", "29",
                                                          "32", "35", "38", "41"}));
    core::D().Inp.BarSizeMax = 11;
    core::D().Inp.BarSizeMin = 2;
    Select("OKikaku", 1);
    EXPECT_EQ(Items("Combo2"),
              (std::vector<std::string>{"10", "12", "14", "16", "18", "20", "22", "25", "28", "32"}));
    EXPECT_EQ(Ctl<QComboBox>("Combo1").currentIndex(), 9);
    EXPECT_EQ(FromQ(Ctl<QComboBox>("Combo1").currentText()), "32");
    EXPECT_EQ(Ctl<QComboBox>("Combo2").currentIndex(), 2);  // 14 mm: positions, not sizes
    EXPECT_EQ(core::D().Inp.BarSizeMax, 9);
    EXPECT_EQ(core::D().Inp.BarSizeMin, 2);
    EXPECT_EQ(core::D().Tbl.BarDiaCnt, 10);
    Select("OKikaku", 0);
    EXPECT_EQ(Ctl<QComboBox>("Combo1").currentIndex(), 9);
    EXPECT_EQ(FromQ(Ctl<QComboBox>("Combo1").currentText()), "35");
    EXPECT_EQ(core::D().Inp.BarSizeMax, 9);
    // A limit chosen in a list but not stored is not kept by a switch.
    Ctl<QComboBox>("Combo2").setCurrentIndex(5);
    Select("OKikaku", 1);
    // Position 5 was chosen on screen but never stored, so the switch restores the stored position
    // 2.
    EXPECT_EQ(Ctl<QComboBox>("Combo2").currentIndex(), 2);
}

// A TCVN project whose limits lie above the TCVN list (a sample made TCVN
// and edited by hand) opens with both limits at the last TCVN size, 32 mm,
// in the lists and in the data, and passes the input check, the bar-size
// rule included; the same when TCVN is the standard on the screens already.
TEST_F(DesignConditionsTest, ATcvnProjectWithLimitsAboveTheListOpensAtTheLastSize) {
    // The data written to the file is restored in memory from `before`, so the TCVN limits reach
    // the screens only by opening the file.
    const auto before = std::make_unique<core::DesignData>(core::D());
    ASSERT_EQ(core::OpenDataFile(testsupport::kSampleProjectDir / "quay_wall.dov"), 0);
    const std::filesystem::path file = prog.path() / "tcvn.dov";
    core::D().Opt.RebarStdSw = 1;
    core::D().Inp.BarSizeMax = 11;
    core::D().Inp.BarSizeMin = 10;
    core::D().Path.DataPath = file;
    core::D().Path.DataBase = core::ProjectBase(file);
    ASSERT_EQ(core::WriteDataFile({}), 0);
    core::D() = *before;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Round 2 opens the file with TCVN already on the screens, which is the second case the
        // comment above names.
        os.QueueOpen(file);
        app::open_data_Click(*w, w->State());
        ASSERT_EQ(w->State().fileName, file.string());
        EXPECT_TRUE(Ctl<QRadioButton>("OKikaku(1)").isChecked());
        for (const char* list : {"Combo1", "Combo2"}) {
            EXPECT_EQ(Ctl<QComboBox>(list).currentIndex(), 9) << list;
            EXPECT_EQ(FromQ(Ctl<QComboBox>(list).currentText()), "32") << list;
        }
        EXPECT_EQ(core::D().Inp.BarSizeMax, 9);
        EXPECT_EQ(core::D().Inp.BarSizeMin, 9);
        std::string text;
        EXPECT_EQ(app::FirstFailingRule(w->Screens(), &text), 0) << text;
    }
}

// Positions 2 to 6 of the JIS list give 13 to 25 mm; with the last argument 1 なし is added, and a
// reversed range leaves only なし, or nothing at all with 0.
TEST_F(DesignConditionsTest, PartialBarListsForTheRebarEditScreen) {
    Select("OKikaku", 0);
    QComboBox box;
    screens::SetComboSubDash(2, 6, box, 1);
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i) items.push_back(FromQ(box.itemText(i)));
    EXPECT_EQ(items, (std::vector<std::string>{"13", "16", "19", "22", "25", "なし"}));
    screens::SetComboSubDash(6, 2, box, 1);
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(FromQ(box.itemText(0)), "なし");
    screens::SetComboSubDash(6, 2, box, 0);
    EXPECT_EQ(box.count(), 0);
}

// Reset puts the first list at the last JIS position, 11, and the second at position 0.
TEST_F(DesignConditionsTest, ResetPutsTheBarListsAtTheirEnds) {
    Select("OKikaku", 0);
    w->SSTab_Set();
    EXPECT_EQ(Ctl<QComboBox>("Combo1").currentIndex(), 11);
    EXPECT_EQ(Ctl<QComboBox>("Combo2").currentIndex(), 0);
}

TEST_F(DesignConditionsTest, ChlorideDetailOnlyWhileChecking) {
    // Choice 2 enables the chloride detail button, and choice 1 disables it.
    Select("O示方", 2);
    EXPECT_TRUE(Enabled("cmd2002"));
    Select("O示方", 1);
    EXPECT_FALSE(Enabled("cmd2002"));
}

TEST_F(DesignConditionsTest, NameButtonsFillTheNineBoxes) {
    struct Case {
        int button;
        std::vector<std::string> names;
    } cases[] = {
        {0, {"法線直角方向側壁", "法線平行方向側壁海側", "法線平行方向側壁陸側", "法線直角方向側壁",
             "海側", "陸側", "堤頭側", "堤幹側", "法線平行方向側壁"}},
        {1, {"法線直角方向側壁", "法線平行方向側壁港外側", "法線平行方向側壁港内側", "法線直角方向側壁",
             "港外側", "港内側", "堤頭側", "堤幹側", "法線平行方向側壁"}},
        {2, {"側壁", "前壁", "後壁", "側壁", "海側", "陸側", "堤頭側", "堤幹側", "前後壁"}},
    };
    ShowPage(1, 1);
    // The buttons fill only the boxes on the screen, so the stored wall name must not change.
    const std::string stored = core::D().Pres.WallName[1];
    for (const Case& c : cases) {
        Ctl<QPushButton>(ElementName("cmdSName", c.button)).click();
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(Text(ElementName("txtSName", i)), c.names[i]) << c.button << i;
    }
    EXPECT_EQ(core::D().Pres.WallName[1], stored);  // the screen only
}

// The label shows Es / Ec to one decimal: 200 / 25 = 8.0 and 200 / 28 = 7.14, shown as 7.1. An Ec
// of 0 or blank shows dashes instead.
TEST_F(DesignConditionsTest, ModulusRatioFollowsBothBoxes) {
    struct Case {
        const char* es;
        const char* ec;
        const char* shown;
    } cases[] = {{"200", "25", "8.0"}, {"200", "28", "7.1"}, {"200", "0", "------"}, {"200", "", "------"}};
    for (const Case& c : cases) {
        SetText("TG(4)", c.es);
        SetText("TG(5)", c.ec);
        EXPECT_EQ(Shown333(), c.shown) << c.es << "/" << c.ec;
    }
}

// Moving focus to TG(6) runs each box's leave handler. TG(7) shows eight decimals, TG(3) and TG(2)
// four, and TG(0), TG(8) and TG(9) one, with a blank box read as 0.
TEST_F(DesignConditionsTest, MaterialBoxesLeaveWithTheirMasks) {
    Select("OS", 1);
    ShowPage(1, 6);
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"TG(7)", "0.00015", "0.00015000"}, {"TG(8)", "0", "0.0"},      {"TG(9)", "", "0.0"},
        {"TG(3)", "0.004", "0.0040"},       {"TG(2)", "0.0035", "0.0035"}, {"TG(0)", "345", "345.0"},
    };
    for (const Case& c : cases) {
        Focus(c.box);
        Type(c.typed);
        Focus("TG(6)");
        EXPECT_EQ(Text(c.box), c.shown) << c.box << " " << c.typed;
    }
    // A strain shown with eight decimals survives a visit unchanged.
    SetText("TG(7)", "0.00012345");
    Focus("TG(7)");
    Focus("TG(6)");
    EXPECT_EQ(Text("TG(7)"), "0.00012345");
}

}  // namespace

namespace {

// Checks that each level mark in the tide diagram is drawn in a single colour.
class TideDiagramTest : public DesignConditionsTest {
protected:
    // The colour of the label and of the seven lines of a mark; "" when
    // they differ.
    std::string MarkColour(int mark) {
        // The label's text colour is compared with the background colour of each line, so one line
        // that differs makes the whole mark report "".
        const QColor label =
            Ctl<QLabel>("Label" + std::to_string(mark)).palette().color(QPalette::WindowText);
        for (int k = 0; k < 7; ++k) {
            const QColor line =
                Ctl(ElementName("Line" + std::to_string(mark), k)).palette().color(QPalette::Window);
            if (line != label) return "";
        }
        if (label == screens::QBColor(15)) return "white";
        if (label == screens::QBColor(14)) return "yellow";
        return "other";
    }
};

// All five marks start white. Focusing a level box names the top level and turns its mark yellow:
// TH1(12) lights mark 200, TH1(13) mark 202 and TH1(15) mark 203.
TEST_F(TideDiagramTest, LevelBoxHighlightsItsLevel) {
    for (int mark = 200; mark <= 204; ++mark) EXPECT_EQ(MarkColour(mark), "white") << mark;
    Select("O係防", 2);
    ShowPage(1, 2);
    Ctl<QLabel>("Label200").setText("R.W.L");
    Focus("TH1(12)");
    EXPECT_EQ(FromQ(Ctl<QLabel>("Label200").text()), "H.W.L");
    EXPECT_EQ(MarkColour(200), "yellow");
    EXPECT_EQ(MarkColour(202), "white");
    Type("1.5");
    Focus("TH1(13)");
    EXPECT_EQ(MarkColour(200), "white");
    EXPECT_EQ(MarkColour(202), "yellow");
    // Leaving a box masks it to three decimals, so 1.5 shows as 1.500 and non-numeric text as
    // 0.000.
    EXPECT_EQ(Text("TH1(12)"), "1.500");
    Type("abc");
    Focus("TH1(15)");
    EXPECT_EQ(Text("TH1(13)"), "0.000");
    EXPECT_EQ(MarkColour(203), "yellow");
    // The caption stays as the focus left it.
    EXPECT_EQ(FromQ(Ctl<QLabel>("Label200").text()), "H.W.L");
}

// Facility 2 names the top level H.W.L and facility 1 names it R.W.L.
TEST_F(TideDiagramTest, FacilityNamesTheTopLevel) {
    Select("O係防", 2);
    EXPECT_EQ(FromQ(Ctl<QLabel>("Label200").text()), "H.W.L");
    Select("O係防", 1);
    EXPECT_EQ(FromQ(Ctl<QLabel>("Label200").text()), "R.W.L");
}

}  // namespace
