// The pressure-profile rows: the case options store the rows into the case
// on show and load the chosen one, the row texts are normalised on leaving,
// and a switch that changed stored data marks the project changed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <string>

#include "core/design_data.h"
#include "support/screen_window.h"
#include "ui/screens/design_options.h"
#include "ui/screens/pressure_profiles.h"

namespace {

using screens::ElementName;

class ProfileRowsTest : public testsupport::ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        // A breakwater head caisson under the limit-state method with a named
        // arbitrary tide level offers every wave case but the spare ones.
        Ctl<QRadioButton>("OS(1)").setChecked(true);
        Ctl<QRadioButton>("O係防(2)").setChecked(true);
        Ctl<QRadioButton>("O函(1)").setChecked(true);
        SetText("txtNName", "任意");
        core::DesignData& d = core::D();
        for (int n = 1; n <= 8; ++n) {
            for (int dir = 0; dir <= 1; ++dir) Empty(d.Inp.WaveP[n][dir]);
        }
        for (int n = 1; n <= 4; ++n) Empty(d.Inp.EarthP[n]);
        d.State.ChangedSw = 0;
        w->mnuInput_Click(3);
        w->Group(3)->setCurrentIndex(2);
        QApplication::processEvents();
    }
    static void Empty(core::PressProfRec& r) {
        for (int i = 1; i <= 10; ++i) {
            r.Pos[i] = -999;
            r.Value[i] = 0;
        }
    }
    // A click on a case option with the mouse, as a person does.
    void Click(const std::string& option) {
        QWidget& o = Ctl(option);
        QTest::mouseClick(&o, Qt::LeftButton, Qt::NoModifier, QPoint(o.width() / 2, o.height() / 2));
        QApplication::processEvents();
    }
    void Row(const char* pos, const char* value, int i, const std::string& p, const std::string& v) {
        SetText(ElementName(pos, i), p);
        SetText(ElementName(value, i), v);
    }
    std::string Row(const char* pos, const char* value, int i) {
        return Text(ElementName(pos, i)) + "|" + Text(ElementName(value, i));
    }
};

TEST_F(ProfileRowsTest, WaveSwitchStoresIntoTheCaseOnShowAndLoadsTheChosenOne) {
    core::DesignData& d = core::D();
    d.Inp.WaveP[3][1].Pos[1] = 5;
    d.Inp.WaveP[3][1].Value[1] = 40.25;
    Click("O_th(3)");
    ASSERT_EQ(d.Work.WaveCaseNo, 3);
    Row("TH2", "TP2", 1, "2.5", "30");
    Click("O_th(11)");
    EXPECT_EQ(d.Work.WaveCaseNo, 11);
    EXPECT_EQ(d.Inp.WaveP[3][0].Pos[1], 2.5);
    EXPECT_EQ(d.Inp.WaveP[3][0].Value[1], 30);
    EXPECT_EQ(Row("TH2", "TP2", 1), "5.000|40.250");
    EXPECT_EQ(Row("TH2", "TP2", 2), "|");

    // Option 8 (a spare case, reachable only by code) to option 9.
    d.Work.WaveCaseNo = 8;
    Row("TH2", "TP2", 1, "7.000", "1.000");
    screens::O_th_Click(w->Screens(), 9);
    EXPECT_EQ(d.Inp.WaveP[8][0].Pos[1], 7);
    EXPECT_EQ(d.Work.WaveCaseNo, 9);
    EXPECT_EQ(Row("TH2", "TP2", 1), "|");  // WaveP(1, 1) is empty
}

TEST_F(ProfileRowsTest, EarthSwitchFromFirstToFourthCase) {
    core::DesignData& d = core::D();
    d.Inp.EarthP[4].Pos[2] = -3;
    d.Inp.EarthP[4].Value[2] = 12.5;
    w->mnuInput_Click(1);
    Ctl<QRadioButton>("O係防(1)").setChecked(true);
    w->mnuInput_Click(3);
    w->Group(3)->setCurrentIndex(3);
    QApplication::processEvents();
    ASSERT_EQ(d.Work.EarthCaseNo, 1);
    // The earth rows keep the numbers as typed.
    Row("TDI", "TDP", 1, "1.23456", "7.5");
    screens::O_tD_Click(w->Screens(), 3);
    EXPECT_EQ(d.Inp.EarthP[1].Pos[1], 1.23456);
    EXPECT_EQ(d.Inp.EarthP[1].Value[1], 7.5);
    EXPECT_EQ(d.Work.EarthCaseNo, 4);
    EXPECT_EQ(Row("TDI", "TDP", 2), "-3.000|12.500");
    EXPECT_EQ(Row("TDI", "TDP", 1), "|");
}

TEST_F(ProfileRowsTest, WaveRowsAreRoundedAndSurviveSwitchesBackAndForth) {
    core::DesignData& d = core::D();
    Row("TH2", "TP2", 1, "1.235", "2.0004");
    for (int k = 0; k < 4; ++k) {
        Click("O_th(2)");
        Click("O_th(1)");
    }
    EXPECT_EQ(Row("TH2", "TP2", 1), "1.235|2.000");
    EXPECT_EQ(d.Inp.WaveP[1][0].Pos[1], 1.235);
    EXPECT_EQ(d.Inp.WaveP[1][0].Value[1], 2.0);
}

TEST_F(ProfileRowsTest, PositionTextRule) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"", ""},          {" ", ""},          {"\u3000", ""},        {"-999", ""},
        {"-990", "-990.000"}, {"-990.001", ""}, {"  ", "0.000"},      {"abc", "0.000"},
        {"1.2345", "1.235"}, {"12abc", "12.000"}, {"\u3000\u3000", "0.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(screens::PointPositionText(c.typed), c.shown) << "[" << c.typed << "]";
    EXPECT_EQ(screens::PointValueText(""), "");
    EXPECT_EQ(screens::PointValueText(" "), "0.000");
    EXPECT_EQ(screens::PointValueText("-3"), "-3.000");
}

// The option takes the focus from the row being edited, so the row's leave
// rule runs before the switch reads it.
TEST_F(ProfileRowsTest, ClearingEntriesTypedBeforeAClickClearTheirRows) {
    core::DesignData& d = core::D();
    d.Inp.WaveP[1][0].Pos[1] = 4;
    d.Inp.WaveP[1][0].Value[1] = 9;
    d.Inp.WaveP[1][0].Pos[2] = 3;
    d.Inp.WaveP[1][0].Value[2] = 8;
    screens::ShowWaveRows(w->Screens(), d.Inp.WaveP[1][0]);
    Focus("TH2(1)");
    Type("-999");
    Focus("TH2(2)");
    Type(" ");
    Click("O_th(2)");
    EXPECT_EQ(Text("TH2(2)"), "");
    for (int i : {1, 2}) {
        EXPECT_EQ(d.Inp.WaveP[1][0].Pos[i], -999) << i;
        EXPECT_EQ(d.Inp.WaveP[1][0].Value[i], 0) << i;
    }
    Click("O_th(1)");
    EXPECT_EQ(Row("TH2", "TP2", 1), "|");
    EXPECT_EQ(Row("TH2", "TP2", 2), "|");
}

TEST_F(ProfileRowsTest, IntensityWithoutPositionIsDroppedAndEmptyIntensityIsZero) {
    core::DesignData& d = core::D();
    Row("TH2", "TP2", 1, "", "5.000");
    Row("TH2", "TP2", 2, "2.000", "");
    // A click on the option already selected stores and reloads.
    Click("O_th(1)");
    EXPECT_EQ(d.Work.WaveCaseNo, 1);
    EXPECT_EQ(d.Inp.WaveP[1][0].Value[1], 0);
    EXPECT_EQ(Row("TH2", "TP2", 1), "|");
    EXPECT_EQ(Row("TH2", "TP2", 2), "2.000|0.000");
}

// The rows are written by code here, which is no edit of its own: what
// marks the screens edited is the switch that stores a changed case. The
// edit is the engineer's, not a calculation's: ChangedSw stays 0.
TEST_F(ProfileRowsTest, SwitchMarksAnEditOnlyWhenAStoredValueChanged) {
    core::DesignData& d = core::D();
    screens::InputScreens& s = w->Screens();
    s.ClearEdited();
    Click("O_th(2)");
    Click("O_th(1)");
    EXPECT_FALSE(s.Edited());
    Row("TH2", "TP2", 3, "1.000", "2.000");
    Click("O_th(5)");
    EXPECT_TRUE(s.Edited());
    s.ClearEdited();
    Click("O_th(1)");  // case 5 unchanged
    EXPECT_FALSE(s.Edited());
    SetText("TP2(3)", "2.500");
    screens::O_th_Click(s, 1);
    EXPECT_TRUE(s.Edited());
    EXPECT_EQ(d.Inp.WaveP[1][0].Value[3], 2.5);
    EXPECT_EQ(d.State.ChangedSw, 0);
}

TEST_F(ProfileRowsTest, HiddenOptionsKeepTheCaseOnShow) {
    core::DesignData& d = core::D();
    Click("O_th(13)");
    ASSERT_EQ(d.Work.WaveCaseNo, 13);
    Row("TH2", "TP2", 1, "6.000", "1.000");
    // The caisson becomes a standard one: the head options are hidden, the
    // rows go on showing case (5, 1), which is stored back into its own slot.
    w->mnuInput_Click(1);
    Ctl<QRadioButton>("O函(0)").setChecked(true);
    w->mnuInput_Click(3);
    w->Group(3)->setCurrentIndex(2);
    EXPECT_TRUE(Ctl("O_th(13)").isHidden());
    EXPECT_TRUE(Ctl<QRadioButton>("O_th(13)").isChecked());
    EXPECT_EQ(Row("TH2", "TP2", 1), "6.000|1.000");
    Click("O_th(1)");
    EXPECT_EQ(d.Inp.WaveP[5][1].Pos[1], 6);
}

}  // namespace
