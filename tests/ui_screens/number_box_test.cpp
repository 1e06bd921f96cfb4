// The number-box rule: the Val conversion and the masks, and the focus
// handling through real focus moves on the offscreen main window.
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <string>
#include <vector>

#include "core/textfile.h"
#include "support/qt_app.h"
#include "support/screen_window.h"
#include "ui/screens/focus_rules.h"
#include "ui/screens/number_boxes.h"

namespace {

using screens::MaskOf;
using screens::NumberBoxText;

TEST(NumberBoxText, ReadsAndWritesTheTypedText) {
    struct Case {
        const char* typed;
        const char* mask;
        const char* shown;
    } cases[] = {
        {"", "0.000", "0.000"},         {"abc", "0.000", "0.000"},
        {"12abc", "0.000", "12.000"},   {"1 2.5", "0.000", "12.500"},
        {"1,5", "0.000", "1.000"},      {"2e2", "0.000", "200.000"},
        {"1e999", "0.000", "0.000"},    {"-3", "0.00", "-3.00"},
        {"1.23456", "0.000", "1.235"},  {"-1.23456", "0.000", "-1.235"},
        {"\t1\n2 ", "0.0", "12.0"},     {"1.2.3", "0.00", "1.20"},
        {"１２", "0.000", "12.000"},    {"&H10", "0.000", "0.000"},
        {"５．５", "0.000", "5.500"},   {"－３．２", "0.00", "-3.20"},
        {"-0.0004", "0.000", "0.000"},  {"123456789", "0.0", "123456789.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberBoxText(c.typed, c.mask), c.shown) << c.typed;
}

TEST(NumberBoxText, MasksOfTheGenericBoxes) {
    // 7.25 is 7.25 exactly in binary: the mask rounds the half away from zero.
    EXPECT_EQ(NumberBoxText("7.25", MaskOf("Tか", 3)), "7.3");
    EXPECT_EQ(NumberBoxText("0.9", MaskOf("T許", 2)), "0.90");
    EXPECT_EQ(NumberBoxText("196", MaskOf("T許", 0)), "196.0");
    struct Case {
        const char* name;
        int index;
        const char* mask;
    } cases[] = {
        {"Txt", 0, ""},         {"Txt", 1, "0.00"},     {"Txt", 2, "0.000"},
        {"Txt", 100, "0.000"},  {"Txt", 101, "0.000"},  {"Txt", 3, ""},
        {"txtDo", 1, "0.000"},  {"txtSName", 4, ""},    {"Tか", 0, "0.0"},
        {"Tか", 5, "0.0"},      {"Tか", 6, ""},         {"T許", 1, "0.0"},
        {"T単重", 1, "0.00"},   {"T単重", 10, "0.00"},  {"T単重", 0, ""},
        {"T積載", 1, "0.000"},  {"T積載", 11, "0.000"}, {"T積載", 21, "0.000"},
        {"T積載", 2, ""},       {"T積載", 30, ""},      {"T積載", 42, "0.000"},
        {"T波高", 31, "0.000"}, {"T反外", 29, "0.000"}, {"T反幅", 24, "0.000"},
        {"B反内", 20, "0.000"}, {"B反内", 21, ""},      {"T揚2", 16, "0.000"},
        {"B揚", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MaskOf(c.name, c.index), c.mask) << c.name << c.index;
}

// The note of a box: what it was typed as, and what the box shows for it.
std::string BoxNote(const std::string& typed, const std::string& mask) {
    return core::ReadAsNote(typed, core::NumberRule::Screen, NumberBoxText(typed, mask));
}

TEST(NumberBoxText, NoteOnlyForTextsThatAreNotWhollyANumber) {
    EXPECT_EQ(BoxNote("12abc", "0.000"), "「12abc」を12.000として読み取りました。");
    EXPECT_EQ(BoxNote("1,5", "0.00"), "「1,5」を1.00として読み取りました。");
    EXPECT_EQ(BoxNote("1e999", "0.000"), "「1e999」を0.000として読み取りました。");
    for (const char* clean : {"12", " 1 2.5 ", "-3", "2e2", "", "  ", ".5"})
        EXPECT_EQ(BoxNote(clean, "0.000"), "") << clean;
}

class NumberBoxFocusTest : public testsupport::ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        ShowPage(1, 1);  // 設計条件(2): Txt(1), T単重, txtSName
    }
    std::string StatusText() { return plat::qt::FromQ(w->statusBar()->currentMessage()); }
};

TEST_F(NumberBoxFocusTest, EnteringSelectsAllAndLeavingReformats) {
    SetText("T単重(1)", "24.5");
    Focus("T単重(1)");  // a mouse click, which places the cursor after the focus came
    EXPECT_EQ(Selected("T単重(1)"), "24.5");
    Type("-3");  // typing replaces the old value
    EXPECT_EQ(Text("T単重(1)"), "-3");
    Focus("T単重(2)");
    EXPECT_EQ(Text("T単重(1)"), "-3.00");

    SetText("Txt(1)", "0.5");
    Focus("Txt(1)");
    EXPECT_EQ(Selected("Txt(1)"), "0.5");
    Type("0.355");
    Focus("T単重(1)");
    EXPECT_EQ(Text("Txt(1)"), "0.36");
    EXPECT_EQ(StatusText(), "");
}

TEST_F(NumberBoxFocusTest, TitleAndNameBoxesKeepTheirText) {
    SetText("txtSName(4)", "海側");
    Focus("txtSName(4)");
    EXPECT_EQ(Selected("txtSName(4)"), "海側");
    Type("12abc");
    Focus("T単重(1)");
    EXPECT_EQ(Text("txtSName(4)"), "12abc");

    ShowPage(1, 0);  // 設計条件(1): the project title
    SetText("Txt(0)", "xyz");
    Focus("Txt(0)");
    EXPECT_EQ(Selected("Txt(0)"), "");  // no select-all on the title
    Ctl<QLineEdit>("Txt(0)").selectAll();
    Type("abc");
    Focus("ST1");
    EXPECT_EQ(Text("Txt(0)"), "abc");
    EXPECT_EQ(StatusText(), "");
}

TEST_F(NumberBoxFocusTest, TextNotWhollyANumberLeavesANote) {
    Focus("T単重(3)");
    Type("12abc");
    Focus("T単重(4)");
    EXPECT_EQ(Text("T単重(3)"), "12.00");
    EXPECT_EQ(StatusText(), "「12abc」を12.00として読み取りました。");
    EXPECT_EQ(QApplication::focusWidget(), &Ctl("T単重(4)"));  // no box took the focus

    Type("12");
    Focus("T単重(5)");
    EXPECT_EQ(Text("T単重(4)"), "12.00");
    EXPECT_EQ(StatusText(), "");  // the note went with the clean number
}

// What a Japanese input method types reads as the number it shows, with no
// note, and reaches the shared data as that number.
TEST_F(NumberBoxFocusTest, FullWidthDigitsTypedThroughAnInputMethod) {
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
        double stored;
    } cases[] = {
        {"T単重(3)", "５．５", "5.50", 5.5},
        {"T単重(4)", "－３．２", "-3.20", -3.2},
        {"T単重(5)", "１２", "12.00", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Focus(c.box);
        // The input method commits the converted text to the box.
        QInputMethodEvent commit;
        commit.setCommitString(plat::qt::ToQ(c.typed));
        QApplication::sendEvent(QApplication::focusWidget(), &commit);
        EXPECT_EQ(Text(c.box), c.typed);
        Focus("T単重(1)");
        EXPECT_EQ(Text(c.box), c.shown);
        EXPECT_EQ(StatusText(), "");
    }
    w->GetValue();
    for (const auto& c : cases) {
        const int i = c.box[std::string(c.box).find('(') + 1] - '0';
        EXPECT_DOUBLE_EQ(core::D().Inp.DesignCond.UnitWt[i], c.stored) << c.box;
    }
}

TEST_F(NumberBoxFocusTest, MenuToolbarAndOtherWindowNeitherLeaveNorEnter) {
    Focus("T単重(1)");
    Type("12abc");

    // A menu opened and closed again.
    auto* menu = w->findChild<QMenu*>("mnuInputMenu");
    ASSERT_NE(menu, nullptr);
    menu->popup(w->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    EXPECT_EQ(Text("T単重(1)"), "12abc");
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(Text("T単重(1)"), "12abc");

    // A menu command and a toolbar button that show the same group.
    w->findChild<QAction*>("mnuInput(1)")->trigger();
    auto* toolbar = w->findChild<QToolBar*>("Toolbar1");
    QWidget* button1 = toolbar->widgetForAction(w->ToolbarButton(1, 1));
    QTest::mouseClick(button1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Text("T単重(1)"), "12abc");

    // Another window activated and left again.
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(Text("T単重(1)"), "12abc");
    other.close();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(Text("T単重(1)"), "12abc");

    // Only a move to another control of the window leaves the box.
    Focus("T単重(2)");
    EXPECT_EQ(Text("T単重(1)"), "12.00");
}

TEST_F(NumberBoxFocusTest, BoxFromALeaveHandlerAfterTheFocusChange) {
    std::vector<std::string> order;
    screens::FocusRules& focus = w->Screens().Focus();
    focus.OnLostFocus(&Ctl("T単重(6)"), [&order] {
        order.push_back("leave");
        screens::FocusRules::AfterFocusChange([&order] { order.push_back("message box"); });
    });
    focus.OnGotFocus(&Ctl("T単重(7)"), [&order] { order.push_back("enter"); });
    Focus("T単重(6)");
    Focus("T単重(7)");
    QApplication::processEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"leave", "enter", "message box"}));
}

}  // namespace
