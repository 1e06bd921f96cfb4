// The external-force pages: which pages the input menu offers, which frames,
// rows and options each page shows for a facility, method, caisson kind,
// calm-sea option and tide name, and the captions that follow them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <string>
#include <vector>

#include "support/screen_window.h"
#include "ui/screens/design_options.h"
#include "ui/screens/dimensions.h"
#include "ui/screens/external_forces.h"

namespace {

using plat::qt::FromQ;
using screens::ElementName;

// The options Show sets before it chooses the group. A brace list fills them in the order
// limitState, h19, breakwater, head, calm, tide, so {true, true, false} is a limit-state H19 quay
// wall with the arbitrary tide name "任意". Any field left out keeps its default.
struct Mode {
    bool limitState = false;
    bool h19 = false;
    bool breakwater = true;
    bool head = false;
    bool calm = false;
    std::string tide = "任意";
};

// Each test drives the screens of the ScreenWindowTest window and reads back visibility, enabled
// state and captions by control name.
class ExternalForcesTest : public testsupport::ScreenWindowTest {
protected:
    void Select(const std::string& name) { Ctl<QRadioButton>(name).setChecked(true); }

    // The options on the design-condition pages, then the input menu item
    // "外力(&G)".
    void Show(const Mode& m) {
        // OS(1) picks the limit-state method and OS(0) allowable stress.
        Select(m.limitState ? "OS(1)" : "OS(0)");
        Ctl<QCheckBox>("ChkK2007").setChecked(m.h19);
        Select(m.breakwater ? "O係防(2)" : "O係防(1)");
        // The caisson kind is chosen only for a breakwater. For a quay wall, O函 keeps whatever the
        // previous Show left.
        if (m.breakwater) Select(m.head ? "O函(1)" : "O函(0)");
        Select(m.calm ? "O静(1)" : "O静(2)");
        // Index 1 writes the breakwater wall names and index 0 the quay-wall ones; the wall
        // captions of the pages carry these names.
        screens::cmdSName_Click(w->Screens(), m.breakwater ? 1 : 0);  // 港外側, 港内側, 堤頭側, 堤幹側
        // The tide name may be empty, and an empty name hides the arbitrary-tide rows.
        SetText("txtNName", m.tide);
        // The group is chosen last, so its pages, frames and captions follow the options just set,
        // and each call of Show lays them out again.
        w->mnuInput_Click(3);
    }
    // processEvents lets the page-change handlers run before the checks read the page.
    void ShowPage(int p) {
        w->Group(3)->setCurrentIndex(p);
        QApplication::processEvents();
    }
    // Asks the screens rather than the tab widget. Pages come out in ascending order, e.g. {0, 1,
    // 2, 4} for an allowable-stress breakwater.
    std::vector<int> Offered() {
        std::vector<int> pages;
        for (int p = 0; p <= 5; ++p) {
            if (w->Screens().IsPageOffered(3, p)) pages.push_back(p);
        }
        return pages;
    }
    // isHidden reads the control's own hidden flag, so a control on a page not on show still
    // counts as shown unless the screens hid it.
    bool Shown(const std::string& name) { return !Ctl(name).isHidden(); }
    // Qt sets WA_ForceDisabled only for an explicit setEnabled(false) on the control itself, so a
    // control whose page or parent alone is disabled still counts as enabled.
    bool Enabled(const std::string& name) { return !Ctl(name).testAttribute(Qt::WA_ForceDisabled); }
    std::string Caption(const std::string& name) {
        QWidget& c = Ctl(name);
        // Group boxes carry their caption as a title, labels as text, and buttons (check and radio
        // boxes included) as button text. Any other kind of control fails the test and gives an
        // empty caption.
        if (auto* box = qobject_cast<QGroupBox*>(&c)) return FromQ(box->title());
        if (auto* label = qobject_cast<QLabel*>(&c)) return FromQ(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(&c)) return FromQ(button->text());
        ADD_FAILURE() << name << " has no caption";
        return "";
    }
    // The frames of a list that are shown, with their captions.
    std::vector<std::string> ShownFrames(const std::vector<std::string>& frames) {
        // Each entry joins name and caption, as in "FG(1) 揚圧力(kN/m2)", so one comparison checks
        // both which frames show and what they read.
        std::vector<std::string> shown;
        for (const std::string& f : frames) {
            if (Shown(f)) shown.push_back(f + " " + Caption(f));
        }
        return shown;
    }
    // F3(0) to F3(6) are the page frames; the result lists those the screens left enabled.
    std::vector<int> EnabledF3() {
        std::vector<int> on;
        for (int i = 0; i <= 6; ++i) {
            if (Enabled(ElementName("F3", i))) on.push_back(i);
        }
        return on;
    }
};

// The uplift frames of page 0 and the bottom-reaction frames of page 1, standard direction first,
// then the head direction.
const std::vector<std::string> kUpliftFrames = {"FG(1)", "FG(2)", "FG(13)", "FG(14)"};
const std::vector<std::string> kReactionFrames = {"FG(4)", "FG(5)", "FG(6)", "FG(10)", "FG(11)", "FG(12)"};

// Under limit state, H19 moves a quay wall from page 3 to page 5 and gives a breakwater page 5 as
// well. The field shown is the page current after the menu click, which is the first offered page
// in every case.
TEST_F(ExternalForcesTest, PagesOfferedByFacilityMethodAndEdition) {
    struct Case {
        const char* what;
        Mode mode;
        std::vector<int> offered;
        int shown;
    } cases[] = {
        {"quay wall, allowable stress", {false, false, false}, {1, 2, 3, 4}, 1},
        {"quay wall, limit state, H11", {true, false, false}, {1, 2, 3, 4}, 1},
        {"quay wall, limit state, H19", {true, true, false}, {1, 2, 4, 5}, 1},
        {"breakwater, H19 off", {true, false, true}, {0, 1, 2, 4}, 0},
        {"breakwater, H19 on", {true, true, true}, {0, 1, 2, 4, 5}, 0},
        {"breakwater, allowable stress", {false, false, true}, {0, 1, 2, 4}, 0},
    };
    // The cases run one after another on the same window, so each one also checks that a Show
    // undoes what the one before it set.
    for (const Case& c : cases) {
        Show(c.mode);
        EXPECT_EQ(Offered(), c.offered) << c.what;
        EXPECT_EQ(w->Group(3)->currentIndex(), c.shown) << c.what;
        EXPECT_TRUE(w->Group(3)->isVisible()) << c.what;
    }
}

TEST_F(ExternalForcesTest, BreakwaterAfterQuayWallOffersItsPagesAgain) {
    Show({true, true, true});
    // The tab text is spoiled on purpose: coming back to the breakwater must write "揚圧力" again.
    w->Group(3)->setTabText(0, "x");
    Show({true, true, false});
    EXPECT_FALSE(w->Screens().IsPageOffered(3, 0));
    EXPECT_FALSE(Shown("F3(1)"));  // the quay-wall form F3(4) is uncovered
    EXPECT_FALSE(Shown("FG(8)"));
    Show({true, true, true});
    EXPECT_EQ(Offered(), (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(FromQ(w->Group(3)->tabText(0)), "揚圧力");
    EXPECT_TRUE(Shown("F3(1)"));
    EXPECT_TRUE(Shown("FG(8)"));
}

// Showing a page enables only its own page frame. For a breakwater, pages 0 to 2 use F3 of the
// same number, page 4 uses F3(5) and page 5 uses F3(6). A quay wall uses F3(4) on page 1 and F3(3)
// on page 3.
TEST_F(ExternalForcesTest, OnlyThePageFramesOfThePageOnShowAreEnabled) {
    Show({true, true, true});
    // Indexed by page number; entry 3 is never read, because page 3 is not offered here.
    const std::vector<std::vector<int>> breakwater = {{0}, {1}, {2}, {3}, {5}, {6}};
    for (int p : {0, 1, 2, 4, 5}) {
        ShowPage(p);
        EXPECT_EQ(EnabledF3(), breakwater[p]) << p;
    }
    Show({false, false, false});
    EXPECT_EQ(EnabledF3(), std::vector<int>{4});  // page 1 of a quay wall
    ShowPage(3);
    EXPECT_EQ(EnabledF3(), std::vector<int>{3});
}

// An allowable-stress standard breakwater shows one uplift frame and one reaction frame, whose
// captions carry no ultimate or service word. The calm-sea check adds FG(6).
TEST_F(ExternalForcesTest, StandardBreakwaterUnderAllowableStress) {
    Show({false, false, true, false, false});
    ShowPage(0);
    EXPECT_EQ(ShownFrames(kUpliftFrames), std::vector<std::string>{"FG(1) 揚圧力(kN/m2)"});
    ShowPage(1);
    EXPECT_EQ(ShownFrames(kReactionFrames), std::vector<std::string>{"FG(4) 底版反力(kN/m2)"});
    Show({false, false, true, false, true});  // with the calm-sea check
    ShowPage(1);
    EXPECT_EQ(ShownFrames(kReactionFrames),
              (std::vector<std::string>{"FG(4) 底版反力(kN/m2)", "FG(6) 静穏時の底版反力(kN/m2)"}));
}

// Under limit state a head caisson shows ultimate and service frames for both directions, with
// each caption ending in its direction. All six reaction frames show whether or not calm sea is
// checked.
TEST_F(ExternalForcesTest, HeadCaissonUnderLimitStateShowsEveryFrameWhateverTheCalmSeaOption) {
    for (bool calm : {false, true}) {
        Show({true, true, true, true, calm});
        ShowPage(0);
        EXPECT_EQ(ShownFrames(kUpliftFrames),
                  (std::vector<std::string>{"FG(1) 終局時の揚圧力(kN/m2)－標準方向",
                                            "FG(2) 使用時の揚圧力(kN/m2)－標準方向",
                                            "FG(13) 終局時の揚圧力(kN/m2)－堤頭方向",
                                            "FG(14) 使用時の揚圧力(kN/m2)－堤頭方向"}))
            << calm;
        ShowPage(1);
        EXPECT_EQ(ShownFrames(kReactionFrames),
                  (std::vector<std::string>{"FG(4) 終局時の底版反力(kN/m2)－標準方向",
                                            "FG(5) 使用時の底版反力(kN/m2)－標準方向",
                                            "FG(6) 静穏時の底版反力(kN/m2)－標準方向",
                                            "FG(10) 終局時の底版反力(kN/m2)－堤頭方向",
                                            "FG(11) 使用時の底版反力(kN/m2)－堤頭方向",
                                            "FG(12) 静穏時の底版反力(kN/m2)－堤頭方向"}))
            << calm;
    }
    // Allowable stress, head caisson: one frame per direction, calm sea on request.
    Show({false, false, true, true, true});
    // Under allowable stress the calm-sea frames FG(6) and FG(12) join the one reaction frame of
    // each direction.
    ShowPage(1);
    EXPECT_EQ(ShownFrames(kReactionFrames),
              (std::vector<std::string>{"FG(4) 底版反力(kN/m2)－標準方向", "FG(6) 静穏時の底版反力(kN/m2)－標準方向",
                                        "FG(10) 底版反力(kN/m2)－堤頭方向",
                                        "FG(12) 静穏時の底版反力(kN/m2)－堤頭方向"}));
}

TEST_F(ExternalForcesTest, SpareRowsAndTheHmaxFrameAreNeverShown) {
    // The spare rows: every fourth uplift row, every fourth reaction row up to 20, every fourth
    // wave option, and the frame FG(20).
    std::vector<std::string> spare = {"FG(20)"};
    for (const char* a : {"T揚", "B揚", "T揚2", "B揚2"}) {
        for (int i : {4, 8, 12, 16}) spare.push_back(ElementName(a, i));
    }
    for (const char* a : {"T反外", "T反内", "T反幅", "B反外", "B反内", "B反幅"}) {
        for (int i : {4, 8, 12, 16, 20}) spare.push_back(ElementName(a, i));
    }
    for (int i : {4, 8, 12, 16}) spare.push_back(ElementName("O_th", i));
    for (const std::string& name : w->Screens().Controls().Names()) {
        // rfind from position 0 is a prefix test.
        if (name.rfind("Lbl予備", 0) == 0) spare.push_back(name);
    }
    // The fixed names count 1 + 16 + 30 + 4 = 51, so this assertion needs at least ten controls
    // whose names begin with Lbl予備.
    ASSERT_GT(spare.size(), 60u);
    // An allowable-stress standard breakwater and a limit-state H19 head caisson, both with the
    // calm-sea check.
    for (const Mode& m : {Mode{false, false, true, false, true}, Mode{true, true, true, true, true}}) {
        Show(m);
        for (int p : {0, 1, 2}) {
            ShowPage(p);
            for (const std::string& name : spare) EXPECT_FALSE(Shown(name)) << name << " page " << p;
        }
    }
}

// With no tide name, every caption that would carry the name is empty. The third row of each group
// of four (3, 7, 11 and 15, plus 19 for reactions) is hidden, while row 1 stays.
TEST_F(ExternalForcesTest, EmptyTideNameHidesTheArbitraryRowsAndOptions) {
    Show({true, true, true, true, false, ""});
    ShowPage(0);
    for (int i : {2, 3, 7, 8}) EXPECT_EQ(Caption(ElementName("lblNName", i)), "") << i;
    for (const char* a : {"T揚", "B揚", "T揚2", "B揚2"}) {
        for (int i : {3, 7, 11, 15}) EXPECT_FALSE(Shown(ElementName(a, i))) << a << i;
        EXPECT_TRUE(Shown(ElementName(a, 1)));
    }
    ShowPage(1);
    for (int i : {4, 5, 6, 10, 11, 12}) EXPECT_EQ(Caption(ElementName("lblNName", i)), "") << i;
    for (const char* a : {"T反外", "T反内", "T反幅", "B反外", "B反内", "B反幅"}) {
        for (int i : {3, 7, 11, 15, 19}) EXPECT_FALSE(Shown(ElementName(a, i))) << a << i;
    }
    for (int l : {50, 214, 220, 219, 230, 229, 243, 244}) EXPECT_FALSE(Shown(ElementName("Lbl", l))) << l;
    ShowPage(2);
    for (int i : {3, 7, 11, 15}) EXPECT_FALSE(Shown(ElementName("O_th", i))) << i;
    ShowPage(4);
    for (const char* name : {"lblNName(0)", "lblNName(1)", "T積載(21)", "T積載(39)", "T積載(42)"})
        EXPECT_FALSE(Shown(name)) << name;

    // A name typed, and the group chosen again.
    w->mnuInput_Click(1);
    SetText("txtNName", "異常潮位");
    w->mnuInput_Click(3);
    ShowPage(0);
    for (int i : {2, 3, 7, 8}) EXPECT_EQ(Caption(ElementName("lblNName", i)), "異常潮位") << i;
    EXPECT_TRUE(Shown("T揚(3)"));
    EXPECT_TRUE(Shown("B揚2(15)"));
    ShowPage(1);
    EXPECT_EQ(Caption("lblNName(11)"), "異常潮位");
    for (const char* name : {"T反外(3)", "B反幅(7)", "T反内(11)", "B反外(15)", "T反幅(19)", "Lbl(244)"})
        EXPECT_TRUE(Shown(name)) << name;
    ShowPage(2);
    // Each wave option joins the state word with the tide name, 終局 + 異常潮位.
    EXPECT_EQ(Caption("O_th(3)"), "終局異常潮位");
    EXPECT_EQ(Caption("O_th(15)"), "使用異常潮位");
    EXPECT_TRUE(Shown("O_th(15)"));
    ShowPage(4);
    EXPECT_EQ(Caption("lblNName(1)"), "異常潮位");
    EXPECT_TRUE(Shown("T積載(40)"));
}

// Allowable stress shows three wave options and no direction headings. A limit-state head caisson
// shows twelve, six for each direction, plus the trunk-side wall row L波高(3).
TEST_F(ExternalForcesTest, WaveOptionsAndWallRowsByMethodAndCaisson) {
    Show({false, false, true, false, false, "任意"});
    ShowPage(2);
    std::vector<std::string> shown;
    for (int i = 1; i <= 16; ++i) {
        if (Shown(ElementName("O_th", i))) shown.push_back(Caption(ElementName("O_th", i)));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"H.W.L", "L.W.L", "任意"}));
    EXPECT_EQ(Caption("LblHKD(0)"), "");
    EXPECT_EQ(Caption("L波高(0)"), "法線直角方向");
    EXPECT_EQ(Caption("L波高(1)"), "法線平行方向港外側");
    EXPECT_FALSE(Shown("L波高(3)"));
    for (const char* name : {"Lbl(342)", "Lbl(343)", "T波高(4)", "T波高(6)"}) EXPECT_FALSE(Shown(name)) << name;

    Show({true, true, true, true, false, "任意"});
    ShowPage(2);
    shown.clear();
    for (int i = 1; i <= 16; ++i) {
        if (Shown(ElementName("O_th", i))) shown.push_back(Caption(ElementName("O_th", i)));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"終局H.W.L", "終局L.W.L", "終局任意", "使用H.W.L", "使用L.W.L",
                                               "使用任意", "終局H.W.L", "終局L.W.L", "終局任意", "使用H.W.L",
                                               "使用L.W.L", "使用任意"}));
    EXPECT_EQ(Caption("LblHKD(0)"), "標準方向");
    EXPECT_EQ(Caption("LblHKD(1)"), "堤頭方向");
    EXPECT_EQ(Caption("L波高(0)"), "法線直角方向堤頭側");
    EXPECT_EQ(Caption("L波高(3)"), "法線直角方向堤幹側");
    EXPECT_EQ(Caption("Lbl(342)"), "終局");
    EXPECT_EQ(Caption("Lbl(343)"), "使用");
    for (const char* name : {"L波高(3)", "T波高(3)", "T波高(7)", "Lbl(343)"}) EXPECT_TRUE(Shown(name)) << name;
}

// For a breakwater, the wall names set by cmdSName_Click head the columns on pages 0 and 1. On
// page 5, only a head caisson names the head and trunk sides in the side-wall boxes, and only it
// shows ChkDoSw(3).
TEST_F(ExternalForcesTest, WallNamesHeadTheColumnsAndTheWallBoxes) {
    Show({true, true, true, true, false});
    ShowPage(0);
    for (int l : {357, 359, 373, 375}) EXPECT_EQ(Caption(ElementName("Lbl", l)), "港外側") << l;
    for (int l : {358, 372, 374, 376}) EXPECT_EQ(Caption(ElementName("Lbl", l)), "港内側") << l;
    ShowPage(1);
    for (int l : {91, 96, 99}) EXPECT_EQ(Caption(ElementName("Lbl", l)), "港外側") << l;
    for (int l : {92, 73, 100}) EXPECT_EQ(Caption(ElementName("Lbl", l)), "港内側") << l;
    ShowPage(5);
    EXPECT_EQ(Caption("ChkDoSw(0)"), "法線直角方向堤頭側側壁");
    EXPECT_EQ(Caption("ChkDoSw(1)"), "法線平行方向港外側側壁");
    EXPECT_EQ(Caption("ChkDoSw(2)"), "法線平行方向港内側側壁");
    EXPECT_EQ(Caption("ChkDoSw(3)"), "法線直角方向堤幹側側壁");
    EXPECT_TRUE(Shown("ChkDoSw(3)"));
    Show({true, true, true, false, false});
    ShowPage(5);
    EXPECT_EQ(Caption("ChkDoSw(0)"), "法線直角方向側壁");
    EXPECT_FALSE(Shown("ChkDoSw(3)"));
}

// A quay wall under allowable stress has one seismic row and tip captions for the land and sea
// sides. Limit state H19 adds the L2 seismic row, and a breakwater renames the tips and shows
// surcharge rows that a quay wall hides.
TEST_F(ExternalForcesTest, QuayWallSeismicRowsAndSurchargeRows) {
    Show({false, false, false});
    EXPECT_EQ(Caption("Lbl(103)"), "地震時");
    EXPECT_EQ(Caption("Lbl(337)"), "");
    for (const char* name : {"T反外(23)", "T反内(23)", "T反幅(23)"}) EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(Caption("Lbl(121)"), "陸側先端");
    EXPECT_EQ(Caption("Lbl(124)"), "海側先端");
    for (const char* name : {"Lbl(174)", "Lbl(190)", "T積載(11)", "T積載(35)", "T積載(38)", "lblNName(0)", "T積載(21)"})
        EXPECT_FALSE(Shown(name)) << name;
    for (const char* name : {"T積載(1)", "T積載(31)", "T積載(34)"}) EXPECT_TRUE(Shown(name)) << name;

    Show({true, true, false});
    EXPECT_EQ(Caption("Lbl(103)"), "L1地震時");
    EXPECT_EQ(Caption("Lbl(337)"), "L2地震時");
    for (const char* name : {"T反外(23)", "T反内(23)", "T反幅(23)"}) EXPECT_TRUE(Shown(name)) << name;

    Show({true, true, true});
    EXPECT_EQ(Caption("Lbl(121)"), "港内先端");
    EXPECT_EQ(Caption("Lbl(123)"), "港外付根");
    for (const char* name : {"Lbl(174)", "Lbl(175)", "Lbl(188)", "Lbl(190)", "T積載(11)", "T積載(37)"})
        EXPECT_TRUE(Shown(name)) << name;
}

// Checking ChkYoDai enables all sixteen rows of the second uplift column, hidden spare rows
// included. Unchecking disables them all without clearing their texts.
TEST_F(ExternalForcesTest, TrapezoidalUpliftOpensTheSecondColumnHiddenRowsIncluded) {
    Show({true, true, true, true});
    ShowPage(0);
    // Values are typed first so the test can show that they survive the disabling.
    SetText("T揚2(1)", "12.000");
    SetText("B揚2(16)", "3.000");
    auto& trapezoid = Ctl<QCheckBox>("ChkYoDai");
    trapezoid.setChecked(true);
    for (const char* a : {"T揚2", "B揚2"}) {
        for (int i = 1; i <= 16; ++i) EXPECT_TRUE(Enabled(ElementName(a, i))) << a << i;
    }
    trapezoid.setChecked(false);
    for (const char* a : {"T揚2", "B揚2"}) {
        for (int i = 1; i <= 16; ++i) EXPECT_FALSE(Enabled(ElementName(a, i))) << a << i;
    }
    EXPECT_TRUE(Enabled("T揚(1)"));
    EXPECT_EQ(Text("T揚2(1)"), "12.000");
    EXPECT_EQ(Text("B揚2(16)"), "3.000");
    // Showing the page applies the same rule.
    Ctl("T揚2(5)").setEnabled(true);
    ShowPage(1);
    ShowPage(0);
    EXPECT_FALSE(Enabled("T揚2(5)"));
}

TEST_F(ExternalForcesTest, WidthAndBottomLevelCaptions) {
    // Numbers are written with three decimals, so 12.5 reads 12.500 and 20 reads 20.000. An empty
    // bottom level reads as 0.000.
    EXPECT_EQ(screens::SlabWidthCaption(true, 12.5, 20), "底版全体幅 [法直方向12.500m]、[法平方向20.000m]");
    EXPECT_EQ(screens::SlabWidthCaption(false, 12.5, 20), "底版全体幅 12.500m");
    EXPECT_EQ(screens::BottomLevelCaption("-12.3"), "ｹｰｿﾝ下端標高 -12.300(m)");
    EXPECT_EQ(screens::BottomLevelCaption(""), "ｹｰｿﾝ下端標高 0.000(m)");

    // The bottom elevation as typed into the dimension page's box T5.
    SetText("T5", "-12.3");
    Show({true, true, true});
    ShowPage(5);
    EXPECT_EQ(Caption("Lbl(340)"), "ｹｰｿﾝ下端標高 -12.300(m)");
    // The widths of the dimension boxes, for both facilities.
    for (const char* box : {"T6", "T7", "T8", "T9", "T12"}) SetText(box, "4.5");
    Show({true, true, true, true});
    ShowPage(1);
    // The caption is compared with the function's own output, so this guard only makes sure the
    // width is not zero. TeiSi2 index 1 fills the normal-direction width and index 0 the parallel
    // one.
    ASSERT_GT(screens::TeiSi2(w->Screens(), 1), 0);
    EXPECT_EQ(Caption("Lbl底版全体幅"), screens::SlabWidthCaption(true, screens::TeiSi2(w->Screens(), 1),
                                                                    screens::TeiSi2(w->Screens(), 0)));
    EXPECT_TRUE(Shown("FFF(70)"));
    Show({false, false, false});
    // A quay wall's caption shows only the index-1 width.
    EXPECT_EQ(Caption("Lbl底版全体幅"), screens::SlabWidthCaption(false, screens::TeiSi2(w->Screens(), 1), 0));
}

TEST_F(ExternalForcesTest, DetailButtonOpensTheSurchargeDetails) {
    Show({false, false, false});
    ShowPage(4);
    QString opened;
    // The timer is queued before the click because the modal window's own event loop blocks
    // click(). The timer fires inside that loop, records which window opened and closes it, so
    // click() returns.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->objectName();
            dialog->close();
        }
    });
    Ctl<QPushButton>("CmdJyousai").click();
    EXPECT_EQ(opened, "Form2");
}

}  // namespace
