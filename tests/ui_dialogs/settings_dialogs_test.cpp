// frm2002, frm2007, Form2 and frm枠外オプション: what a new project shows,
// the screens they read, and the refused chloride settings.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolTip>

#include "core/input_check_rules.h"
#include "dialog_fixture.h"
#include "ui/dialogs/chloride_dialog.h"
#include "ui/dialogs/h19_dialog.h"
#include "ui/dialogs/outer_options_dialog.h"
#include "ui/dialogs/surcharge_dialog.h"

namespace {

using namespace dialogtest;

// The helpers give false or an empty string when no control has that name, so a missing control
// fails one comparison instead of crashing the test.
class SettingsTest : public DialogTest {
protected:
    static bool Checked(const QWidget& w, const std::string& name) {
        QAbstractButton* b = Ctl<QAbstractButton>(w, name);
        return b && b->isChecked();
    }
    static std::string LabelText(const QWidget& w, const std::string& name) {
        QLabel* l = Ctl<QLabel>(w, name);
        return l ? FromQ(l->text()) : "";
    }
};

// Each dialog lives in its own block and is destroyed before the next one is built.
TEST_F(SettingsTest, ANewProjectOpensEachDialogWithItsDefaults) {
    {
        ui::frm2002 w(nullptr);
        EXPECT_EQ(FromQ(w.windowTitle()), "2002年制定詳細設定");
        const struct { const char* box; const char* text; } boxes[] = {
            {"txt_W(0)", "1.00"},  {"txt_W(1)", "1"},      {"txt_I(1)", "1.30"},
            {"txt_I(0)", "1.20"},  {"txtC0(0)", "13.000"}, {"txtC0(1)", "0.000"},
            {"txtC0(2)", "13.000"}, {"txtC0(3)", "0.000"}, {"txtC0(4)", "13.000"},
            {"txtC0(5)", "0.000"}, {"txt_I(3)", "50.0"},   {"txt_I(4)", "0.10"},
            {"txt_I(5)", "200.0"}, {"txtK2", "0.90"},
        };
        for (const auto& b : boxes) EXPECT_EQ(Text(w, b.box), b.text) << b.box;
        EXPECT_TRUE(Checked(w, "OK2(0)"));
        EXPECT_FALSE(Checked(w, "OK2(1)"));
    }
    {
        ui::frm2007 w(nullptr);
        EXPECT_EQ(FromQ(w.windowTitle()), "H19基準詳細");
        for (const char* on : {"OK2(0)", "OHD(1)", "OHD_H(0)", "OMHosei(1)"}) EXPECT_TRUE(Checked(w, on)) << on;
        for (const char* off : {"OK2(1)", "OHD(0)", "OHD_H(1)", "OMHosei(0)", "OMHosei(2)"})
            EXPECT_FALSE(Checked(w, off)) << off;
        EXPECT_EQ(Text(w, "txtK2"), "0.90");
        EXPECT_EQ(LabelText(w, "Lbl(5)"),
                  "※以下の値も適宜設定してください\n　安全係数→(入力－安全係数)\n"
                  "　f'ck(24/30)、ヤング係数Ec(25/28)→(設計条件－限界タブ)\n");
        EXPECT_EQ(FromQ(Ctl<QRadioButton>(w, "OMHosei(2)")->text()),
                  "施工時[浮遊時]、永続状態[静穏時]、波浪に関する変動状態[波の谷作用時]について補正する");
        EXPECT_EQ(LabelText(w, "Lbl(3)"), "※ただし、状態が片側にしかない場合は補正しない");
    }
    {
        ui::frm枠外オプション w(nullptr);
        EXPECT_EQ(FromQ(w.windowTitle()), "枠外オプション");
        for (const char* row : {"側壁外側", "側壁内側", "底板下側", "底板上側"}) {
            EXPECT_EQ(Text(w, std::string("TxtPlusY") + row + "(0)"), "1.0") << row;
            EXPECT_EQ(Text(w, std::string("TxtPlusY") + row + "(1)"), "2.0") << row;
        }
        EXPECT_FALSE(Checked(w, "Chk有効かぶり入力値Sw"));
        EXPECT_TRUE(Checked(w, "O自動(1)"));
        EXPECT_FALSE(Checked(w, "O自動(2)"));
    }
    {
        ui::Form2 w(nullptr, screen);
        EXPECT_EQ(FromQ(w.windowTitle()), "上載荷重詳細");
        // A new project shows every surcharge box (the four TxtSJ and eight TxtFJ) as 0.000.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(w, "TxtSJ(" + std::to_string(i) + ")"), "0.000");
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Text(w, "TxtFJ(" + std::to_string(i) + ")"), "0.000");
    }
}

TEST_F(SettingsTest, Form2ShowsTheRoomsOfTheScreensListAndStoresHiddenBoxesAsLoaded) {
    core::InputData& in = core::D().Inp;
    for (int i = 0; i <= 7; ++i) {
        in.SurchRoom[i] = 10 + i + 0.0004;   // more decimals than the mask: kept
        in.SurchRoomQuake[i] = -(20 + i);    // negative surcharges are kept
    }
    // The stored room count is 1. The three rows shown below therefore come from cbo_T2 on the
    // screen, not from the data.
    ASSERT_EQ(in.RoomCnt[2], 1);
    screen.text["cbo_T2"] = "3";  // changed on the screen, not yet stored
    ui::Form2 w(nullptr, screen);
    w.show();
    for (int i = 0; i <= 7; ++i) {
        SCOPED_TRACE(i);
        // Only the first three rooms are shown, because cbo_T2 reads 3. Label Lbl(i+4), box
        // TxtTJ(i) and box TxtTJ(i+8) all follow that count.
        const bool shown = i < 3;
        EXPECT_EQ(Ctl<QLabel>(w, "Lbl(" + std::to_string(i + 4) + ")")->isVisible(), shown);
        EXPECT_EQ(Ctl<QLineEdit>(w, "TxtTJ(" + std::to_string(i) + ")")->isVisible(), shown);
        EXPECT_EQ(Ctl<QLineEdit>(w, "TxtTJ(" + std::to_string(i + 8) + ")")->isVisible(), shown);
    }
    EXPECT_EQ(LabelText(w, "Lbl(6)"), "C室");
    // Room C is index 2, so the box holds 10 + 2 + 0.0004 in full, not cut to the mask.
    EXPECT_EQ(Text(w, "TxtTJ(2)"), "12.0004");
    Click(w, "cmd_ok");
    // After OK, all eight pairs come back exactly as loaded: the hidden rooms 3 to 7, the extra
    // decimals and the negative values.
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(in.SurchRoom[i], 10 + i + 0.0004) << i;
        EXPECT_EQ(in.SurchRoomQuake[i], -(20 + i)) << i;
    }
}

TEST_F(SettingsTest, Form2ForABreakwaterOpensOnlyTheSeismicSideWallBoxes) {
    screen.option["O係防(1)"] = false;
    core::D().Inp.SurchRoom[0] = 5;
    ui::Form2 w(nullptr, screen);
    w.show();
    for (int i = 0; i < 4; ++i) {
        // Only TxtSJ(2) and TxtSJ(3) are open; TxtSJ(0) and TxtSJ(1) are disabled.
        EXPECT_EQ(Ctl<QLineEdit>(w, "TxtSJ(" + std::to_string(i) + ")")->isEnabled(), i >= 2) << i;
    }
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(Ctl<QLineEdit>(w, "TxtTJ(" + std::to_string(i) + ")")->isEnabled());
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Ctl<QLineEdit>(w, "TxtFJ(" + std::to_string(i) + ")")->isEnabled());
    EXPECT_FALSE(Ctl<QGroupBox>(w, "FFF(1)")->isEnabled());
    EXPECT_FALSE(Ctl<QGroupBox>(w, "FFF(2)")->isEnabled());
    Click(w, "cmd_ok");
    // SurchRoom[0] feeds a disabled box, and OK leaves its value of 5 in place.
    EXPECT_EQ(core::D().Inp.SurchRoom[0], 5);
}

TEST_F(SettingsTest, Frm2002RefusesAChlorideSettingBelowTheInputCheckBound) {
    struct Row {
        const char* box;
        const char* typed;
        const char* rule;
    };
    const Row rows[] = {
        {"txt_I(0)", "0", "鋼材腐食発生限界濃度Climが不正です！"},
        {"txt_I(0)", "0.004", "鋼材腐食発生限界濃度Climが不正です！"},  // shows 0.00
        {"txt_I(3)", "-5", "設計耐用年数Tが不正です！"},
        {"txt_I(4)", "abc", "コンクリートの塩化物イオンに対する拡散係数の特性値Dkが不正です！"},
        {"txt_I(5)", "0.0", "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数D0が不正です！"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box + std::string(" ") + r.typed);
        // ChangedSw is cleared before the snapshot, so the equality check below also catches any
        // change to that flag.
        core::D().State.ChangedSw = 0;
        // A snapshot of the whole design data, compared after the refused OK.
        const auto before = std::make_unique<core::DesignData>(core::D());
        ui::frm2002 w(nullptr);
        Activate(w);
        // A valid change typed first; the refusal must keep it out of the data as well as the bad
        // value.
        Type(w, "txtC0(1)", "2", "txtC0(2)");  // a change that must not be stored either
        Type(w, r.box, r.typed, "txtC0(0)");
        // The queued answer is matched to the expected message text, the error heading joined to
        // the rule by \r.
        os.QueueMsgBox(plat::ID_OK, "入力データエラー\r" + std::string(r.rule));
        Click(w, "cmdOK");
        // Exactly one message box appears, with the style and title checked below. The dialog then
        // stays open with the focus on the box that was refused.
        ASSERT_EQ(os.msgBoxes.size(), 1u);
        EXPECT_EQ(os.msgBoxes[0].style, 48);
        EXPECT_EQ(os.msgBoxes[0].title, "入力項目チェック");
        os.msgBoxes.clear();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(Ctl<QLineEdit>(w, r.box)->hasFocus());
        EXPECT_TRUE(*before == core::D());
    }
}

TEST_F(SettingsTest, Frm2002StoresEveryFieldInItsPlace) {
    ui::frm2002 w(nullptr);
    Activate(w);
    const struct { const char* box; const char* typed; } typed[] = {
        {"txt_I(1)", "1.1"},  {"txt_I(0)", "1.5"}, {"txtC0(0)", "9"},   {"txtC0(1)", "1"},
        {"txtC0(2)", "4.5"},  {"txtC0(3)", "2"},   {"txtC0(4)", "3"},   {"txtC0(5)", "1.5"},
        {"txt_I(3)", "100"},  {"txt_I(4)", "0.2"}, {"txt_I(5)", "150"},
    };
    // The first box typed is not txt_I(0), which holds the focus when the
    // dialog opens: only a box the focus comes to selects its text.
    for (const auto& t : typed) Type(w, t.box, t.typed, "txtK2");
    Click(w, "cmdOK");
    const core::ChlorideSetRec& c = core::D().Inp.ChlorideSet;
    // K1 and LayerCnt come out as 1.0 because they take no input; the next test covers this.
    EXPECT_EQ(c.K1, 1.0);
    EXPECT_EQ(c.LayerCnt, 1.0);
    EXPECT_EQ(c.Clim, 1.5);
    EXPECT_EQ(c.GammaCl, 1.1);
    // Arr<double, 5> is compared with six values, one for each box from txtC0(0) to txtC0(5).
    EXPECT_EQ(c.C0, (core::Arr<double, 5>{9, 1, 4.5, 2, 3, 1.5}));
    EXPECT_EQ(c.DesignLife, 100);
    EXPECT_EQ(c.Dk, 0.2);
    EXPECT_EQ(c.D0, 150);
    // The dialog reports the change through StoredAChange and leaves State.ChangedSw at 0.
    EXPECT_TRUE(w.StoredAChange());
    EXPECT_EQ(core::D().State.ChangedSw, 0);
}

// k1 and n are shown as the program uses them, 1.00 and 1, whatever the data
// in memory hold, and take no input: a project file is always read back
// with these two, so a typed value would hold only until the project is
// opened again. OK stores them, so that the data in memory are what a save
// and an open give; a project that held others counts as changed.
TEST_F(SettingsTest, Frm2002ShowsK1AndNAsTheProgramUsesThemAndTakesNoInput) {
    const struct {
        double k1, n;
    } held[] = {{1.0, 1.0}, {1.2, 2.0}, {0.5, 1.4}};
    for (const auto& h : held) {
        SCOPED_TRACE(testing::Message() << h.k1 << " " << h.n);
        core::ChlorideSetRec& c = core::D().Inp.ChlorideSet;
        c.K1 = h.k1;
        c.LayerCnt = h.n;
        ui::frm2002 w(nullptr);
        Activate(w);
        const struct { const char* box; const char* shown; } boxes[] = {{"txt_W(0)", "1.00"}, {"txt_W(1)", "1"}};
        for (const auto& b : boxes) {
            QLineEdit* e = Ctl<QLineEdit>(w, b.box);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(Text(w, b.box), b.shown);
            // The box is disabled, but focus and typing are still tried; the text must stay as
            // shown.
            EXPECT_FALSE(e->isEnabled()) << b.box;
            e->setFocus(Qt::TabFocusReason);
            e->selectAll();
            QTest::keyClicks(e, "2.5");
            Ctl<QWidget>(w, "txtK2")->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            EXPECT_EQ(Text(w, b.box), b.shown);
        }
        Click(w, "cmdOK");
        EXPECT_EQ(c.K1, 1.0);
        EXPECT_EQ(c.LayerCnt, 1.0);
        // For example, {1.2, 2.0} makes OK store a change, and {1.0, 1.0} does not.
        EXPECT_EQ(w.StoredAChange(), h.k1 != 1.0 || h.n != 1.0);
    }
}

TEST_F(SettingsTest, FrmOptionsStoresTheRuleTheCheckBoxAndEveryAddition) {
    ui::frm枠外オプション w(nullptr);
    Activate(w);
    Ctl<QCheckBox>(w, "Chk有効かぶり入力値Sw")->setChecked(true);
    Ctl<QRadioButton>(w, "O自動(2)")->setChecked(true);
    // Type fills one box, then moves the focus to the box named last.
    Type(w, "TxtPlusY側壁内側(1)", "2.5", "TxtPlusY底板上側(0)");
    Type(w, "TxtPlusY底板上側(0)", "0.5", "TxtPlusY側壁外側(0)");
    Click(w, "cmd_ok");
    const core::DesignData& d = core::D();
    EXPECT_EQ(d.Opt.UseEffCoverFlg, 1);
    EXPECT_EQ(d.Opt.AutoRebarRuleSw, 2);
    // Index 0 keeps its default of 1.0 and index 1 takes the typed 2.5. TxtPlusY底板上側 keeps 2.0 at
    // index 1, and the untouched wall-outside row keeps both defaults.
    EXPECT_EQ(d.Inp.EffCoverWallIn, (core::Arr<double, 1>{1.0, 2.5}));
    EXPECT_EQ(d.Inp.EffCoverSlabUp, (core::Arr<double, 1>{0.5, 2.0}));
    EXPECT_EQ(d.Inp.EffCoverWallOut, (core::Arr<double, 1>{1.0, 2.0}));
}

// A text that is not wholly a number is read as the number it begins with,
// with a note that says so, quoting what was typed.
TEST_F(SettingsTest, FrmOptionsNotesATextReadAsAnotherNumber) {
    ui::frm枠外オプション w(nullptr);
    Activate(w);
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
        const char* note;
    } rows[] = {
        {"TxtPlusY側壁外側(0)", "1,5", "1.0", "「1,5」を1.0として読み取りました。"},
        {"TxtPlusY側壁内側(0)", "abc", "0.0", "「abc」を0.0として読み取りました。"},
        {"TxtPlusY底板下側(0)", "2 5", "2.0", "「2 5」を2.0として読み取りました。"},
        {"TxtPlusY底板上側(0)", "１．５", "1.5", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        // Hides any tooltip left from the row before, so an empty note is really checked as empty.
        QToolTip::hideText();
        Type(w, r.box, r.typed, "TxtPlusY側壁外側(1)");
        QApplication::processEvents();
        EXPECT_EQ(Text(w, r.box), r.shown);
        // The full-width 1.5 is read as 1.5 with no note. The other three rows are read as the
        // number they begin with, or 0.0 when there is none.
        EXPECT_EQ(FromQ(QToolTip::text()), r.note);
    }
    Click(w, "cmd_ok");
    const core::DesignData& d = core::D();
    EXPECT_EQ(d.Inp.EffCoverWallOut[0], 1.0);
    EXPECT_EQ(d.Inp.EffCoverWallIn[0], 0.0);
    EXPECT_EQ(d.Inp.EffCoverSlabLow[0], 2.0);
    EXPECT_EQ(d.Inp.EffCoverSlabUp[0], 1.5);
}

TEST_F(SettingsTest, Frm2007StoresItsChoices) {
    ui::frm2007 w(nullptr);
    // No Activate here, because the radio buttons are set directly and nothing is typed.
    Ctl<QRadioButton>(w, "OHD(0)")->setChecked(true);
    Ctl<QRadioButton>(w, "OHD_H(1)")->setChecked(true);
    Ctl<QRadioButton>(w, "OMHosei(2)")->setChecked(true);
    Click(w, "cmdOK");
    const core::OptionData& o = core::D().Opt;
    EXPECT_EQ(o.WaveHeightSw, 0);
    EXPECT_EQ(o.WaveHeightFatSw, 1);
    EXPECT_EQ(o.UnbalMomCorrSw, 2);
    // With the OK2 choice left at its default, K2InputFlg is stored as 0.
    EXPECT_EQ(o.K2InputFlg, 0);
}

}  // namespace
