// The design-condition pages in the screen transfer: what the show writes,
// what the store reads and rounds, and when the compare finds a difference.
#include <gtest/gtest.h>

#include <memory>

#include "core/derived_values.h"
#include "core/threshold.h"
#include "transfer_fixture.h"

namespace {

using core::D;

// GetValue steps that read only the design-condition pages (and the
// threshold box and OYo): 1, 2, 5, 6, 14, 15 under the allowable-stress
// method (its page), 17.
const int kStoreSteps[] = {1, 2, 5, 6, 14, 15, 17};
// SetValue steps writing them: 1, 4, 5, 13, 14, 15, 19.
const int kShowSteps[] = {1, 4, 5, 13, 14, 15, 19};

class DesignConditionsTransferTest : public testsupport::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        // The limit-state page also reads the factor tab and the fatigue
        // tab; these pages are tested under the allowable-stress method.
        D().Opt.DesignMethodSw = 0;
        ShowAll();
    }
    void ShowAll() {
        for (int s : kShowSteps) Set(s);
    }
    int Compare() {
        int r = 0;
        for (int s : kStoreSteps) r |= Get(s, 1);
        return r;
    }
    void Store() {
        for (int s : kStoreSteps) Get(s, 0);
    }
};

TEST_F(DesignConditionsTransferTest, AFreshlyShownProjectDoesNotDiffer) {
    for (int s : kStoreSteps) EXPECT_EQ(Get(s, 1), 0) << "step " << s;
    const auto inputs = std::make_unique<core::InputData>(D().Inp);
    const auto options = std::make_unique<core::OptionData>(D().Opt);
    // The H19 box shows unchecked under the allowable-stress method, and
    // the store writes what it shows.
    options->H19Flg = 0;
    Store();
    EXPECT_TRUE(D().Inp == *inputs);
    EXPECT_TRUE(D().Opt == *options);
    EXPECT_EQ(D().State.ChangedSw, 0);
}

// Mode 0 returns 0 whatever it stored; mode 1 finds an edit and leaves the
// variable; a store then takes it, rounded.
TEST_F(DesignConditionsTransferTest, ALevelWithMoreDecimalsIsStoredRounded) {
    SetText("TH1(13)", "1.2346");
    EXPECT_EQ(Get(5, 1), 1);
    EXPECT_NE(D().Inp.Level[13], 1.235);
    EXPECT_EQ(Get(5, 0), 0);
    EXPECT_DOUBLE_EQ(D().Inp.Level[13], 1.235);
    // Until the screens are shown again the text still differs.
    EXPECT_EQ(Get(5, 1), 1);
    Set(4);
    EXPECT_EQ(Text("TH1(13)"), "1.235");
    EXPECT_EQ(Get(5, 1), 0);
}

TEST_F(DesignConditionsTransferTest, EachKindOfItemCountsAsADifference) {
    const struct {
        const char* what;
        std::function<void(DesignConditionsTransferTest&)> edit;
    } edits[] = {
        {"title", [](auto& t) { t.Put("Txt(0)", "別の業務"); }},
        {"option group", [](auto& t) { t.Select(D().Opt.FourEdgeSw == 1 ? "O四辺(2)" : "O四辺(1)"); }},
        {"check box", [](auto& t) { t.SetChecked("ChkH(7)", true); }},
        {"unit weight", [](auto& t) { t.Put("T単重(10)", "9.99"); }},
        {"tide name", [](auto& t) { t.Put("txtNName", "ＨＷＬ"); }},
        {"wall name", [](auto& t) { t.Put("txtSName(8)", "前後壁２"); }},
        {"bar size", [](auto& t) { t.Position("Combo1", 3); }},
        {"moment division", [](auto& t) { t.Select("oM(1)"); }},
        {"tide level checked", [](auto& t) { t.SetChecked("Chk検討潮位Tei(6)", !t.Checked("Chk検討潮位Tei(6)")); }},
        {"allowable stress", [](auto& t) { t.Put("T許(2)", "0.45"); }},
        {"extra room", [](auto& t) { t.Position("cbo_Extra自重(1)", 4); }},
    };
    for (const auto& e : edits) {
        SetUp();
        ASSERT_EQ(Compare(), 0) << e.what;
        e.edit(*this);
        EXPECT_EQ(Compare(), 1) << e.what;
    }
}

// Items that mode 1 compares only: a differing tide level checked is
// reported and left; mode 0 stores it.
TEST_F(DesignConditionsTransferTest, TideLevelsCheckedAreComparedOnly) {
    const std::int16_t before = D().Inp.TideChkFlg[2][0];
    SetChecked("Chk検討潮位(2)", before == 0);
    EXPECT_EQ(Get(2, 1), 1);
    EXPECT_EQ(D().Inp.TideChkFlg[2][0], before);
    Get(2, 0);
    EXPECT_EQ(D().Inp.TideChkFlg[2][0], before == 0 ? 1 : 0);
}

TEST_F(DesignConditionsTransferTest, AnOptionGroupWithoutSelectionKeepsItsVariable) {
    D().Opt.FourEdgeSw = 7;  // no button of that code: the show selects none
    Set(1);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Checked(screens::ElementName("O四辺", i))) << i;
    EXPECT_EQ(Get(2, 1), 0);
    Get(2, 0);
    EXPECT_EQ(D().Opt.FourEdgeSw, 7);
}

TEST_F(DesignConditionsTransferTest, FacilityAndMomentDivisionCodes) {
    // A facility code that is neither 1 nor 2 never differs; a moment
    // division count that is neither 6 nor 8 always does.
    D().Opt.FacilitySw = 3;
    EXPECT_EQ(Get(2, 1), 0);
    EXPECT_EQ(D().Opt.FacilitySw, 3);
    D().Opt.MomDivCnt = 7;
    EXPECT_EQ(Get(6, 1), 1);
}

TEST_F(DesignConditionsTransferTest, MomentDivisionShowsAsItsButton) {
    D().Opt.MomDivCnt = 6;
    Set(5);
    EXPECT_TRUE(Checked("oM(1)"));
    D().Opt.MomDivCnt = 8;
    Set(5);
    EXPECT_TRUE(Checked("oM(2)"));
}

TEST_F(DesignConditionsTransferTest, LoadDecimalsTakeEffectAtOnce) {
    Select("OKetaK(2)");
    Get(2, 0);
    EXPECT_EQ(D().Pres.LoadDecCnt, 2);
    EXPECT_DOUBLE_EQ(D().Pres.LoadRoundUnit, 0.01);
    EXPECT_EQ(D().Pres.LoadFmt, "0.00");
    // The extra load, stored later in the same call, rounds to 0.01.
    SetText("Txt(100)", "12.345");
    Get(17, 0);
    EXPECT_DOUBLE_EQ(D().Inp.ExtraLoad[0], 12.35);
}

TEST_F(DesignConditionsTransferTest, ExtraLoadToleranceIsATenThousandth) {
    D().Inp.ExtraLoad[1] = 5.0;
    SetText("Txt(101)", "5.00005");
    EXPECT_EQ(Get(17, 1), 0);
    SetText("Txt(101)", "5.0002");
    EXPECT_EQ(Get(17, 1), 1);
}

TEST_F(DesignConditionsTransferTest, PitchOfThePitchClass) {
    Select("opt_p1(2)");
    D().Tbl.BarTableVer = 0.1;
    Get(6, 0);
    EXPECT_DOUBLE_EQ(D().Pres.RebarPitch, 30.0);
    D().Tbl.BarTableVer = 22.5;
    Get(6, 0);
    EXPECT_DOUBLE_EQ(D().Pres.RebarPitch, 22.5);
}

TEST_F(DesignConditionsTransferTest, H19BoxUncheckedUnderTheAllowableStressMethod) {
    D().Opt.DesignMethodSw = 0;
    D().Opt.H19Flg = 1;
    Set(1);
    EXPECT_FALSE(Checked("ChkK2007"));
    Get(2, 0);
    EXPECT_EQ(D().Opt.H19Flg, 0);
}

TEST_F(DesignConditionsTransferTest, HaunchBitsShowAsBoxes) {
    D().Opt.HaunchBits = 995391;  // the default
    Set(1);
    for (int i = 0; i <= 19; ++i) {
        const bool on = (i <= 5) || i == 12 || i == 13 || i >= 16;
        EXPECT_EQ(Checked(screens::ElementName("ChkH", i)), on) << i;
    }
    Get(2, 0);
    EXPECT_EQ(D().Opt.HaunchBits, 995391);
}

TEST_F(DesignConditionsTransferTest, ThresholdShowsWithItsDecimalsAndMarksAChange) {
    const struct {
        double stored;
        const char* shown;
    } shows[] = {{1.0, "100"}, {0.125, "12.5"}, {0.375, "37.5"}};
    for (const auto& s : shows) {
        D().Inp.Threshold = s.stored;
        Set(1);
        EXPECT_EQ(Text("txtしきい値"), s.shown);
    }
    const struct {
        const char* typed;
        double stored;
    } stores[] = {{"50", 0.5}, {"0.5", 0.01}, {"150", 1.0}};
    // The text is set by code here: the edit mark comes from the store.
    for (const auto& s : stores) {
        D().Inp.Threshold = 0.9;
        D().State.ChangedSw = 0;
        S().ClearEdited();
        SetText("txtしきい値", s.typed);
        EXPECT_EQ(Get(1, 1), 0) << s.typed;  // never a screen difference
        EXPECT_DOUBLE_EQ(D().Inp.Threshold, s.stored) << s.typed;
        EXPECT_TRUE(S().Edited()) << s.typed;
        EXPECT_EQ(D().State.ChangedSw, 0) << s.typed;
    }
    // Storing it again is no edit.
    S().ClearEdited();
    EXPECT_EQ(Get(1, 1), 0);
    EXPECT_FALSE(S().Edited());
}

TEST_F(DesignConditionsTransferTest, StrainsAndMaterialsAsShown) {
    D().Inp.ShrinkStrain[1] = 0;
    D().Inp.ShrinkStrain[2] = 0.00015;
    D().Inp.Es = 200;
    D().Inp.Ec = 28;
    Set(15);
    EXPECT_EQ(Text("TG(7)"), "0.0");
    EXPECT_EQ(Text("TG(8)"), "0.00015000");
    EXPECT_EQ(Caption("Lbl(333)"), "7.1");
}

TEST_F(DesignConditionsTransferTest, BothMethodPagesAreShownButOnlyTheSelectedOneIsStored) {
    D().Opt.DesignMethodSw = 1;
    D().Inp.DesignCond.AllowStress[1] = 160;
    D().Inp.Fyk = 390;
    Set(1);
    Set(14);
    Set(15);
    EXPECT_EQ(Text("T許(0)"), "160.0");
    EXPECT_EQ(Text("TG(0)"), "390.0");
    Select("OS(0)");
    SetText("TG(0)", "1.0");
    SetText("T許(0)", "170.0");
    Get(15, 0);
    EXPECT_DOUBLE_EQ(D().Inp.DesignCond.AllowStress[1], 170.0);
    EXPECT_DOUBLE_EQ(D().Inp.Fyk, 390.0);
}

TEST_F(DesignConditionsTransferTest, BarStandardFillsTheListsBeforeThePositions) {
    D().Opt.RebarStdSw = 1;  // TCVN: ten sizes
    D().Inp.BarSizeMax = 9;
    D().Inp.BarSizeMin = 3;
    Set(1);
    Set(5);
    EXPECT_EQ(Ctl<QComboBox>("Combo1").count(), 10);
    EXPECT_EQ(ListIndex("Combo1"), 9);
    EXPECT_EQ(ListIndex("Combo2"), 3);
    EXPECT_EQ(Get(6, 1), 0);
}

}  // namespace
