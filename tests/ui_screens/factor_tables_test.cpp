// The factor tab: selecting and changing load factors in their label
// tables, the safety-factor boxes that refuse values not above zero, and
// the reset to the defaults of an edition.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>

#include "core/design_data.h"
#include "core/factors.h"
#include "support/screen_window.h"
#include "ui/screens/controls.h"
#include "ui/screens/factor_tables.h"

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;
using screens::ElementName;

// The factor group is group 4 of the window: the quay-wall labels l_kk on page 0, the l_bk labels
// on page 1 and the safety-factor boxes on page 2.
class FactorTablesTest : public testsupport::ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        ShowPage(4, 0);
    }
    std::string Caption(const std::string& name) { return FromQ(Ctl<QLabel>(name).text()); }
    void SetCaption(const std::string& name, const std::string& text) { Ctl<QLabel>(name).setText(ToQ(text)); }
    void Click(const std::string& label) {
        QLabel& l = Ctl<QLabel>(label);
        // The label's page is shown first, so the label has a size and its centre takes the click.
        ShowPage(4, label.starts_with("l_kk") ? 0 : 1);
        QTest::mouseClick(&l, Qt::LeftButton, Qt::NoModifier, l.rect().center());
        QApplication::processEvents();
    }
    void Press(const std::string& button) {
        Ctl<QPushButton>(button).click();
        QApplication::processEvents();
    }
    // The selected label is drawn red and the others black.
    QColor Fore(const std::string& name) { return Ctl(name).palette().color(QPalette::WindowText); }
};

// A range of -1 to -1 stands for a control addressed by a single name, such as T係係 or b_kk in the
// later tests.
TEST_F(FactorTablesTest, EveryControlOfTheTabIsBuilt) {
    struct Range {
        const char* name;
        int first;
        int last;
    } ranges[] = {
        {"l_kk", 0, 33}, {"l_bk", 0, 42}, {"txt_ks1", 0, 17}, {"cmdKS1", 0, 1}, {"T係係", -1, -1},
        {"T防係", -1, -1}, {"b_kk", -1, -1}, {"b_bk", -1, -1}, {"Lbl", 352, 352}, {"FFF", 42, 43},
        {"FFF", 46, 46}, {"FFF", 48, 48}, {"FFF", 50, 50},
    };
    for (const Range& r : ranges) {
        for (int i = r.first; i <= r.last; ++i)
            EXPECT_TRUE(w->Screens().Controls().Has(ElementName(r.name, i))) << ElementName(r.name, i);
    }
    // Every factor of the table has its control.
    for (const core::FactorDef& f : core::FactorTable())
        EXPECT_TRUE(w->Screens().Controls().Has(ElementName(f.Control, f.ControlIndex))) << f.Name;
    EXPECT_EQ(FromQ(Ctl<QPushButton>("cmdKS1(1)").toolTip()), "γf－係船岸のすべての係数をインストール時の状態に戻します");
    EXPECT_EQ(FromQ(Ctl<QPushButton>("cmdKS1(0)").text()), "安全係数の初期化(H11基準)");
    // Seven quay-wall labels hold "(-)", which means no factor.
    for (int i : {13, 15, 17, 19, 29, 31, 33}) EXPECT_EQ(Caption(ElementName("l_kk", i)), "(-)") << i;
}

TEST_F(FactorTablesTest, CaptionFormsFollowTheKindOfFactor) {
    // There are three caption forms: plain, square brackets and parentheses. The parenthesized
    // form keeps one decimal, so 1.26 reads "(1.3)" and 1 reads "(1.0)".
    EXPECT_EQ(screens::LoadFactorCaption(*core::FindFactor("GammaFBwWaveSlabDeadUlt"), 1.1), "1.1");
    EXPECT_EQ(screens::LoadFactorCaption(*core::FindFactor("GammaFBwWaveSlabDeadUltDir"), 0.9), "[0.9]");
    EXPECT_EQ(screens::LoadFactorCaption(*core::FindFactor("GammaFQwNormSlabDeadSvc"), 1), "(1.0)");
    EXPECT_EQ(screens::LoadFactorCaption(*core::FindFactor("GammaFQwNormSlabDeadSvc"), 1.26), "(1.3)");
    // LoadFactorValue strips the brackets, and "(-)" reads as 0.
    EXPECT_DOUBLE_EQ(screens::LoadFactorValue("[0.9]"), 0.9);
    EXPECT_DOUBLE_EQ(screens::LoadFactorValue("(1.0)"), 1.0);
    EXPECT_DOUBLE_EQ(screens::LoadFactorValue("(-)"), 0.0);
    EXPECT_DOUBLE_EQ(screens::LoadFactorValue("1.2"), 1.2);
}

// The note as the window loads it: seven lines ending in CR, the first
// without blanks, the other six after 28 half-width blanks.
TEST_F(FactorTablesTest, TheEditionNoteReadsAsGiven) {
    // Twenty-eight half-width blanks.
    const std::string b28 = "                            ";
    ASSERT_EQ(b28.size(), 28u);
    const std::string expected =
        "※H11基準とH19基準との変更点　荷重係数(γf)\r" +
        b28 + "    防波堤－底版－揚圧力　　 1.3[0.7]→1.2[0.8]\r" +
        b28 + "    防波堤－側壁－波力　　　 1.3→1.2\r" +
        b28 + "　 部材係数(γb)\r" +
        b28 + "　  曲げ常時[地震時] 　　　　 1.15[1,0]→1.1[1.1]\r" +
        b28 + "　  せん断ｺﾝｸﾘｰﾄ常時[地震時]　1.3[1.15]→1.3[1.3]\r" +
        b28 + "　  せん断補強筋常時[地震時]　1.15[1.0]→1.1[1.1]\r";
    EXPECT_EQ(screens::FactorNoteCaption(), expected);
    // On screen the line ends are line feeds: a label breaks there.
    QString shown = ToQ(expected);
    shown.replace('\r', '\n');
    EXPECT_EQ(Ctl<QLabel>("Lbl(352)").text(), shown);
}

// With no click, both selection numbers are 0, so each change button acts on label 0 of its table.
// Typing 1.25 into a plain label shows "1.3", with one decimal.
TEST_F(FactorTablesTest, ChangeBeforeAnyClickActsOnLabelZero) {
    core::D().Work.SelKkNo = 0;
    core::D().Work.SelBkNo = 0;
    SetText("T係係", "1.25");
    Press("b_kk");
    EXPECT_EQ(Caption("l_kk(0)"), "1.3");
    ShowPage(4, 1);
    SetText("T防係", "0.7");
    Press("b_bk");
    EXPECT_EQ(Caption("l_bk(0)"), "0.7");
}

// A click selects the label, copies its value without brackets into the change box and paints the
// label red. A change keeps the brackets, so 0.75 on "[0.9]" becomes "[0.8]".
TEST_F(FactorTablesTest, AChangeKeepsTheFormOfTheLabel) {
    SetCaption("l_kk(1)", "(1.0)");
    Click("l_kk(1)");
    EXPECT_EQ(core::D().Work.SelKkNo, 1);
    EXPECT_EQ(Text("T係係"), "1.0");
    EXPECT_EQ(Fore("l_kk(1)"), QColor(255, 0, 0));
    EXPECT_EQ(Fore("l_kk(0)"), QColor(0, 0, 0));
    SetText("T係係", "0.8");
    Press("b_kk");
    EXPECT_EQ(Caption("l_kk(1)"), "(0.8)");

    SetCaption("l_bk(11)", "[0.9]");
    Click("l_bk(11)");
    EXPECT_EQ(core::D().Work.SelBkNo, 11);
    EXPECT_EQ(Text("T防係"), "0.9");
    SetText("T防係", "0.75");
    Press("b_bk");
    EXPECT_EQ(Caption("l_bk(11)"), "[0.8]");
    // The quay-wall table knows no brackets.
    SetCaption("l_kk(2)", "1.1");
    Click("l_kk(2)");
    SetText("T係係", "1.2");
    Press("b_kk");
    EXPECT_EQ(Caption("l_kk(2)"), "1.2");
}

TEST_F(FactorTablesTest, AValueNotAboveZeroIsRefused) {
    // Each of these texts reads as zero or less, letters and nothing included. Each is refused
    // with the exclamation box, and both the label and the change box keep "1.0".
    for (const char* typed : {"0", "abc", "-1", ""}) {
        SetCaption("l_kk(3)", "(1.0)");
        Click("l_kk(3)");
        SetText("T係係", typed);
        // The message box is answered OK before the press, with the text the refusal is expected
        // to show.
        os.QueueMsgBox(plat::ID_OK, "０以下の値は無効です！");
        Press("b_kk");
        ASSERT_FALSE(os.msgBoxes.empty());
        EXPECT_EQ(os.msgBoxes.back().title, "入力エラー");
        EXPECT_EQ(os.msgBoxes.back().style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
        EXPECT_EQ(Caption("l_kk(3)"), "(1.0)") << typed;
        EXPECT_EQ(Text("T係係"), "1.0") << typed;
    }
}

// The seismic side-wall factors of quay walls are shown only; the "(-)"
// labels hold no factor.
TEST_F(FactorTablesTest, ShownOnlyLabelsIgnoreClicks) {
    // l_kk(4) is selected first, so any click that took effect would move the selection away from
    // 4.
    Click("l_kk(4)");
    SetText("T係係", "9.9");
    for (int i : {28, 30, 32, 13, 15, 17, 19, 29, 31, 33}) {
        Click(ElementName("l_kk", i));
        EXPECT_EQ(core::D().Work.SelKkNo, 4) << i;
        EXPECT_NE(Fore(ElementName("l_kk", i)), QColor(255, 0, 0)) << i;
    }
    EXPECT_EQ(Text("T係係"), "9.9");
    EXPECT_FALSE(screens::IsSelectableFactorLabel("l_kk", 28));
    EXPECT_TRUE(screens::IsSelectableFactorLabel("l_kk", 27));
    EXPECT_TRUE(screens::IsSelectableFactorLabel("l_bk", 42));
}

// Leaving a safety-factor box with a value not above zero shows the error and brings back the text
// the box had on entry, 1.10. A valid value is kept with two decimals, so 1.234 becomes 1.23.
TEST_F(FactorTablesTest, ASafetyFactorNotAboveZeroBringsBackTheTextOnEntry) {
    ShowPage(4, 2);
    // The neighbour holds a valid value, so moving the focus there raises no message of its own.
    SetText("txt_ks1(8)", "1.00");
    for (const char* typed : {"0", "abc"}) {
        SetText("txt_ks1(7)", "1.10");
        Focus("txt_ks1(7)");
        Type(typed);
        os.QueueMsgBox(plat::ID_OK, "０以下の値は無効です！");
        Focus("txt_ks1(8)");
        QApplication::processEvents();
        EXPECT_EQ(Text("txt_ks1(7)"), "1.10") << typed;
        ASSERT_FALSE(os.msgBoxes.empty());
        EXPECT_EQ(os.msgBoxes.back().title, "入力エラー");
    }
    Focus("txt_ks1(7)");
    Type("1.234");
    Focus("txt_ks1(8)");
    QApplication::processEvents();
    EXPECT_EQ(Text("txt_ks1(7)"), "1.23");
}

TEST_F(FactorTablesTest, CancelledResetChangesNothing) {
    core::D().State.ChangedSw = 0;
    w->Screens().ClearEdited();
    SetCaption("l_bk(19)", "1.5");
    SetText("txt_ks1(0)", "2.00");
    // A copy of the factors, compared whole after the cancel.
    const core::FactorData before = core::D().Fac;
    os.QueueMsgBox(plat::ID_CANCEL, "安全係数をH11基準に基づいて初期化します");
    Press("cmdKS1(0)");
    EXPECT_EQ(os.msgBoxes.back().title, "係数");
    EXPECT_EQ(os.msgBoxes.back().style, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION);
    EXPECT_TRUE(core::D().Fac == before);
    EXPECT_EQ(Caption("l_bk(19)"), "1.5");
    EXPECT_EQ(Text("txt_ks1(0)"), "2.00");
    EXPECT_EQ(core::D().State.ChangedSw, 0);
    EXPECT_FALSE(w->Screens().Edited());
}

TEST_F(FactorTablesTest, ResetWritesTheEditionsDefaults) {
    core::D().State.ChangedSw = 0;
    w->Screens().ClearEdited();
    // A selection made before the reset, to check that it survives.
    Click("l_bk(5)");
    SetCaption("l_kk(13)", "(0.8)");  // a "(-)" changed by hand stays
    os.QueueMsgBox(plat::ID_OK, "安全係数をH11基準に基づいて初期化します");
    Press("cmdKS1(0)");
    // The H11 values of this bracketed pair are 1.3 and [0.7]; the H19 reset changes them to 1.2
    // and [0.8].
    EXPECT_EQ(Caption("l_bk(19)"), "1.3");
    EXPECT_EQ(Caption("l_bk(20)"), "[0.7]");
    EXPECT_EQ(Text("txt_ks1(0)"), "1.15");
    os.QueueMsgBox(plat::ID_OK, "安全係数をH19基準に基づいて初期化します");
    Press("cmdKS1(1)");
    EXPECT_EQ(Caption("l_bk(19)"), "1.2");
    EXPECT_EQ(Caption("l_bk(20)"), "[0.8]");
    EXPECT_EQ(Caption("l_bk(27)"), "1.2");
    const char* boxes[][2] = {{"txt_ks1(0)", "1.10"}, {"txt_ks1(2)", "1.10"}, {"txt_ks1(3)", "1.30"},
                              {"txt_ks1(16)", "1.10"}, {"txt_ks1(17)", "1.10"}, {"txt_ks1(15)", "1.05"}};
    for (const auto& b : boxes) EXPECT_EQ(Text(b[0]), b[1]) << b[0];
    EXPECT_EQ(Caption("l_kk(28)"), "1.0");
    EXPECT_EQ(Caption("l_kk(1)"), "(1.0)");
    EXPECT_EQ(Caption("l_kk(13)"), "(0.8)");
    EXPECT_DOUBLE_EQ(core::D().Fac.GammaBBendUlt, 1.1);
    EXPECT_DOUBLE_EQ(core::D().Inp.ChlorideSet.GammaCl, 1.3);
    // The selection stays.
    EXPECT_EQ(core::D().Work.SelBkNo, 5);
    EXPECT_EQ(Fore("l_bk(5)"), QColor(255, 0, 0));
    // The reset is the engineer's edit, which the screens, showing the new
    // factors, cannot tell from the data; no calculation was involved.
    EXPECT_TRUE(w->Screens().Edited());
    // ChangedSw stays 0 even though the screens count as edited.
    EXPECT_EQ(core::D().State.ChangedSw, 0);
    // A reset that changes no factor does not mark the project.
    w->Screens().ClearEdited();
    // This second H19 reset writes the same values that are already there.
    os.QueueMsgBox(plat::ID_OK);
    Press("cmdKS1(1)");
    EXPECT_FALSE(w->Screens().Edited());
    EXPECT_EQ(core::D().State.ChangedSw, 0);
}

}  // namespace
