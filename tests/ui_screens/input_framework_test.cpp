// The tab groups of the main window: which group and page show, which
// page frames are enabled, the pressed toolbar button, and the registry
// that finds every control by its name.
#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>

#include <string>
#include <vector>

#include "support/screen_window.h"
#include "ui/screens/controls.h"

namespace {

using screens::ElementName;

// Adds helpers that read the window's state by control name; w, Ctl and ShowPage come from the
// ScreenWindowTest base.
class InputFrameworkTest : public testsupport::ScreenWindowTest {
protected:
    bool Enabled(const std::string& name) { return Ctl(name).isEnabled(); }
    // The names of F1(0)..F1(7) that are enabled.
    std::vector<int> EnabledF1() {
        std::vector<int> on;
        // Scans indices 0 through 7 in order, so the result is sorted. For example, page 3 of
        // group 1 yields {3}.
        for (int i = 0; i <= 7; ++i) {
            if (Enabled(ElementName("F1", i))) on.push_back(i);
        }
        return on;
    }
    // Returns the number (1 to 6) of the visible group, or 0 if none is visible. If two are
    // visible it records a non-fatal failure and goes on, returning the higher number.
    int VisibleGroup() {
        int shown = 0;
        for (int n = 1; n <= 6; ++n) {
            if (w->Group(n)->isVisible()) {
                EXPECT_EQ(shown, 0) << "two groups on show";
                shown = n;
            }
        }
        return shown;
    }
};

TEST_F(InputFrameworkTest, ResetShowsTheFirstDesignConditionPage) {
    // Leaves group 1's first page and button 1 before SSTab_Set and the click on button 1, so the
    // checks below show what those two calls restore.
    ShowPage(1, 3);
    w->Toolbar1_ButtonClick(2);
    w->SSTab_Set();
    w->Toolbar1_ButtonClick(1);
    EXPECT_EQ(VisibleGroup(), 1);
    EXPECT_EQ(w->Group(1)->currentIndex(), 0);
    EXPECT_EQ(EnabledF1(), std::vector<int>{0});
    EXPECT_EQ(w->CurInputBtn(), 1);
    EXPECT_TRUE(w->ToolbarButton(1, 1)->isChecked());
    // Covers the first and last F1 frame and one frame each of F2 and F3; each must be drawn with
    // no border.
    for (const char* frame : {"F1(0)", "F1(7)", "F2(1)", "F3(6)"})
        EXPECT_EQ(Ctl<QFrame>(frame).frameShape(), QFrame::NoFrame) << frame;
}

TEST_F(InputFrameworkTest, DesignConditionPageEnablesItsFrameOnly) {
    // Setting the page index alone is enough to move the enabled frame: page 3 enables F1(3) and
    // nothing else.
    w->Group(1)->setCurrentIndex(3);
    EXPECT_EQ(EnabledF1(), std::vector<int>{3});
    w->Group(1)->setCurrentIndex(5);
    EXPECT_EQ(EnabledF1(), std::vector<int>{5});
    // Page 6 holds one frame per design method; without the method options
    // on the pages the limit-state frame is the one enabled.
    w->Group(1)->setCurrentIndex(6);
    // Page 6 is the exception: its enabled frame is F1(7), not F1(6).
    EXPECT_EQ(EnabledF1(), std::vector<int>{7});
    w->Screens().Hooks().AllowableStressSelected = [] { return true; };
    // ST1_Click(6) re-reads the hook, which now reports the allowable-stress method, so the
    // enabled frame moves from F1(7) to F1(6).
    w->Screens().ST1_Click(6);
    EXPECT_EQ(EnabledF1(), std::vector<int>{6});
}

TEST_F(InputFrameworkTest, DimensionItemShowsItsFirstPage) {
    w->mnuInput_Click(2);
    // Leaves group 2 on its second page, so the return below must bring it back to page 0 with
    // F2(0) enabled.
    w->Group(2)->setCurrentIndex(1);
    EXPECT_FALSE(Enabled("F2(0)"));
    EXPECT_TRUE(Enabled("F2(1)"));
    w->mnuInput_Click(1);
    // Goes through the menu's QAction rather than calling mnuInput_Click directly.
    w->findChild<QAction*>("mnuInput(2)")->trigger();
    EXPECT_EQ(VisibleGroup(), 2);
    EXPECT_EQ(w->Group(2)->currentIndex(), 0);
    EXPECT_TRUE(Enabled("F2(0)"));
    EXPECT_FALSE(Enabled("F2(1)"));
}

TEST_F(InputFrameworkTest, InputItemsShowTheirGroups) {
    struct Case {
        int index;
        int group;
        bool statusBar;
    } cases[] = {{3, 3, true}, {5, 4, true}, {6, 6, false}, {1, 1, true}, {2, 2, true}};
    for (const Case& c : cases) {
        w->mnuInput_Click(c.index);
        EXPECT_EQ(VisibleGroup(), c.group) << c.index;
        EXPECT_EQ(w->statusBar()->isVisible(), c.statusBar) << c.index;
    }
    // The fatigue group starts on its first page and takes the status
    // bar's place as well.
    w->Group(6)->setCurrentIndex(2);
    // Choosing item 6 again resets group 6 from page 2 to page 0.
    w->mnuInput_Click(6);
    EXPECT_EQ(w->Group(6)->currentIndex(), 0);
}

TEST_F(InputFrameworkTest, ItemFourOnlyShowsTheStatusBar) {
    w->mnuInput_Click(6);
    ASSERT_FALSE(w->statusBar()->isVisible());
    // Item 4 shows the status bar but leaves group 6 on show.
    w->mnuInput_Click(4);
    EXPECT_TRUE(w->statusBar()->isVisible());
    EXPECT_EQ(VisibleGroup(), 6);
    // The rebar-edit command leaves the status bar as it is.
    w->mnuInput_Click(6);
    // The rebar-edit command shows group 5, while the status bar stays hidden as item 6 left it.
    w->mnuHEdit_Click();
    EXPECT_EQ(VisibleGroup(), 5);
    EXPECT_FALSE(w->statusBar()->isVisible());
}

TEST_F(InputFrameworkTest, MenuCommandLeavesThePressedButton) {
    w->Toolbar1_ButtonClick(5);
    ASSERT_EQ(VisibleGroup(), 4);
    // A menu command changes the group but not the pressed button: CurInputBtn stays 5 and button
    // 2 is not checked.
    w->findChild<QAction*>("mnuInput(2)")->trigger();
    EXPECT_EQ(VisibleGroup(), 2);
    EXPECT_EQ(w->CurInputBtn(), 5);
    EXPECT_TRUE(w->ToolbarButton(1, 5)->isChecked());
    EXPECT_FALSE(w->ToolbarButton(1, 2)->isChecked());
    // Clicking the pressed button again keeps it pressed.
    w->Toolbar1_ButtonClick(5);
    EXPECT_TRUE(w->ToolbarButton(1, 5)->isChecked());
    EXPECT_EQ(VisibleGroup(), 4);
}

TEST_F(InputFrameworkTest, GroupsShareOneRectangle) {
    QRect first;
    for (int button : {1, 2, 3, 4, 5}) {
        // Result commands are switched on before button 4 is clicked.
        if (button == 4) w->SetResultCommands(true, true);
        w->Toolbar1_ButtonClick(button);
        // Lets pending layout work run so that geometry() reflects the group just shown.
        QApplication::processEvents();
        const QRect r = w->Group(VisibleGroup())->geometry();
        if (button == 1) first = r;
        EXPECT_EQ(r, first) << button;
    }
    EXPECT_EQ(first.left(), 0);
    // The fatigue group: same top, taller by the status bar's place.
    w->Toolbar1_ButtonClick(6);
    QApplication::processEvents();
    const QRect r6 = w->Group(6)->geometry();
    EXPECT_EQ(r6.topLeft(), first.topLeft());
    EXPECT_GT(r6.height(), first.height());
}

TEST_F(InputFrameworkTest, PageNotOfferedCanBeOfferedAgain) {
    screens::InputScreens& s = w->Screens();
    // Withdraws only page 0 of group 3; page 1 stays offered, and offering page 0 again restores
    // it.
    s.OfferPage(3, 0, false);
    EXPECT_FALSE(s.IsPageOffered(3, 0));
    EXPECT_TRUE(s.IsPageOffered(3, 1));
    s.OfferPage(3, 0, true);
    EXPECT_TRUE(s.IsPageOffered(3, 0));
}

TEST_F(InputFrameworkTest, PageCaptions) {
    const std::vector<std::vector<const char*>> captions = {
        {"設計条件(1)", "設計条件(2)", "設計条件(3)", "設計条件(4)", "設計条件(5)", "設計条件(6)",
         "限界"},
        {"堤体寸法（1）", "堤体寸法（2）"},
        {"揚圧力", "底版反力", "波圧", "土圧", "載荷重", "動水圧"},
        {"係数１", "係数２", "係数３"},
        {"配筋編集(1)", "配筋編集(2)"},
        {"最大波高", "最大波高除く各波高", "最大波高－堤頭側", "最大波高以外－堤頭側"},
    };
    for (int n = 1; n <= 6; ++n) {
        // Asserting the count first keeps captions[n - 1][p] in range in the loop below.
        ASSERT_EQ(w->Group(n)->count(), static_cast<int>(captions[n - 1].size()));
        EXPECT_EQ(w->Group(n)->objectName(), QString("ST%1").arg(n));
        for (int p = 0; p < w->Group(n)->count(); ++p)
            EXPECT_EQ(w->Group(n)->tabText(p), plat::qt::ToQ(captions[n - 1][p])) << n << " " << p;
    }
}

// ---- The registry -------------------------------------------------------------

TEST_F(InputFrameworkTest, EveryDeclaredControlIsFoundByItsName) {
    std::vector<std::string> expected = {"ST1", "ST2", "ST3", "ST4", "ST5", "ST6", "Txt(0)", "Txt(1)",
                                         "FFF(24)", "FFF(25)", "FFF(82)", "FFF(83)"};
    // Index ranges are inclusive; T単重 starts at 1, the other arrays at 0.
    for (int i = 0; i <= 7; ++i) expected.push_back(ElementName("F1", i));
    for (int i = 0; i <= 1; ++i) expected.push_back(ElementName("F2", i));
    for (int i = 0; i <= 6; ++i) expected.push_back(ElementName("F3", i));
    for (int i = 0; i <= 8; ++i) expected.push_back(ElementName("txtSName", i));
    for (int i = 1; i <= 10; ++i) expected.push_back(ElementName("T単重", i));
    for (int i = 0; i <= 2; ++i) expected.push_back(ElementName("T許", i));
    screens::ControlRegistry& reg = w->Screens().Controls();
    // First direction: every expected name is registered.
    for (const std::string& name : expected) EXPECT_TRUE(reg.Has(name)) << name;
    // Second direction: every registered widget carries its own name as its object name and
    // belongs to the main window.
    for (const std::string& name : reg.Names()) {
        QWidget& c = reg.Widget(name);
        EXPECT_EQ(plat::qt::FromQ(c.objectName()), name);
        EXPECT_EQ(c.window(), w.get()) << name;
    }
    // The name-and-index overload and the full name "T単重(4)" resolve to the same widget.
    EXPECT_EQ(&reg.Get<QLineEdit>("T単重", 4), &reg.Get<QLineEdit>("T単重(4)"));
}

TEST_F(InputFrameworkTest, UnknownNameAndDuplicateFail) {
    std::vector<std::string> failures;
    screens::ControlRegistry::SetFailureHandler(
        [&failures](const std::string& m) { failures.push_back(m); });
    screens::ControlRegistry& reg = w->Screens().Controls();

    // An unknown name still returns a widget, a hidden spare, so the caller can write to it; the
    // fault is only reported.
    QLineEdit& spare = reg.Get<QLineEdit>("T単重(11)");
    spare.setText("1");  // a spare the caller may use without harm
    EXPECT_FALSE(spare.isVisible());
    // Asking for a registered control as the wrong widget type is reported as a separate failure.
    reg.Get<QLineEdit>("ST1");  // a control of another kind
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "unknown control: T単重(11)");
    EXPECT_EQ(failures[1], "control of another kind: ST1");

    failures.clear();
    // Each row carries a different fault. In the first row index 10 already exists, so only index
    // 11 is new.
    const screens::ControlDef again[] = {
        {"T単重", 10, 11, screens::Kind::NumberBox, "", "0.00", "FrameUnitWeight"},
        {"Tか", 0, 0, screens::Kind::NumberBox, "", "", "NoSuchFrame"},
        {"T新", 0, 0, screens::Kind::NumberBox, "", "", "F1(2)"},
    };
    // BuildControls returns -1 if any row failed, yet it still builds the rows that have no fault.
    EXPECT_EQ(screens::BuildControls(w->Screens(), again), -1);
    EXPECT_EQ(failures, (std::vector<std::string>{"control declared twice: T単重(10)",
                                                  "control Tか in unknown frame NoSuchFrame",
                                                  "number box without a mask: T新(0)"}));
    // The rows that could be built are there; the refused ones are not.
    EXPECT_TRUE(reg.Has("T単重(11)"));
    EXPECT_FALSE(reg.Has("T新(0)"));
    const screens::FrameDef frames[] = {{"F1(0)", "F1(1)"}, {"FrameX", "NoSuchFrame"}};
    EXPECT_EQ(screens::BuildFrames(w->Screens(), frames), -1);
    // BuildFrames adds two messages to the three left by BuildControls.
    EXPECT_EQ(failures.size(), 5u);
    screens::ControlRegistry::SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
}

}  // namespace
