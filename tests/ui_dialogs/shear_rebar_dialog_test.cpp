// Form3 "せん断補強筋": the area it shows in both design methods, what OK
// stores, what it refuses, and what Cancel leaves.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPalette>

#include "dialog_fixture.h"
#include "ui/dialogs/shear_rebar_dialog.h"

namespace {

using namespace dialogtest;

// Each test starts on bar series 0, and the helpers reach the dialog's controls by object name, so
// a renamed control fails the lookup rather than the assertion.
class Form3Test : public DialogTest {
protected:
    Form3Test() { UseBarSeries(0); }

    // Returns a reference into the shared design data, so a write before the dialog is built sets
    // what it loads, and a read after OK shows what it stored.
    static core::FootShearRebarRec& Record(int k) { return core::D().Res.FootShearRebar[k]; }
    static std::string Lse(const QWidget& w) { return FromQ(Ctl<QLabel>(w, "Lせ")->text()); }
    static QComboBox* Combo(const QWidget& w) { return Ctl<QComboBox>(w, "Combo1"); }
    // Picks the list entry with text `entry` as a click would.
    static void Pick(const QWidget& w, const std::string& entry) {
        QComboBox* c = Combo(w);
        const int i = c->findText(ToQ(entry));
        ASSERT_GE(i, 0) << entry;
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // setText does not move focus, so the box keeps the typed text without its display mask; the
    // handlers that react to a changed text still run, which is why the area label follows at
    // once.
    static void SetBox(const QWidget& w, int i, const std::string& text) {
        Ctl<QLineEdit>(w, "Tせ(" + std::to_string(i) + ")")->setText(ToQ(text));
    }
    // Only pure red in the Text role counts; any other colour reads as not red.
    static bool Red(const QWidget& w, const std::string& name) {
        return Ctl<QWidget>(w, name)->palette().color(QPalette::Text) == QColor(255, 0, 0);
    }
    // Switch value 1 is the limit-state method and 0 the allowable-stress method, and the labels
    // and the third box change with it.
    static void LimitState() { core::D().Opt.DesignMethodSw = 1; }
    static void AllowableStress() { core::D().Opt.DesignMethodSw = 0; }
};

// Series 0 gives twelve sizes followed by なし, so index 12 is the last entry and なし never appears
// among the sizes.
TEST_F(Form3Test, ListsTheActiveSeriesWithNoneLast) {
    ui::Form3 w(nullptr);
    EXPECT_EQ(FromQ(w.windowTitle()), "せん断補強筋");
    QComboBox* c = Combo(w);
    ASSERT_EQ(c->count(), 13);
    EXPECT_EQ(FromQ(c->itemText(0)), "6");
    EXPECT_EQ(FromQ(c->itemText(2)), "13");
    EXPECT_EQ(FromQ(c->itemText(11)), "41");
    EXPECT_EQ(FromQ(c->itemText(12)), "なし");
    EXPECT_EQ(FromQ(Ctl<QPushButton>(w, "cmd_ok")->text()), "ＯＫ");
    EXPECT_EQ(FromQ(Ctl<QPushButton>(w, "Command2")->text()), "キャンセル");
}

// The area is count × nominal area: 1.5 × 126.7 = 190.05 and 3 × 126.7 = 380.1; blank or
// non-numeric counts read as 0, and 0.0009 × 126.7 = 0.114 still shows 0.
TEST_F(Form3Test, LimitStateShowsTheAreaOfTheBarsOfOneSpacing) {
    LimitState();
    Record(1).Dia = 13;
    ui::Form3 w(nullptr);
    EXPECT_EQ(FromQ(Ctl<QLabel>(w, "Lbl(146)")->text()), "補強筋の本数");
    EXPECT_EQ(FromQ(Ctl<QLabel>(w, "Lbl(1)")->text()), "Aw(mm2)");
    EXPECT_EQ(FromQ(Combo(w)->currentText()), "13");
    EXPECT_EQ(Text(w, "Tせ(0)"), "200");
    EXPECT_EQ(Text(w, "Tせ(1)"), "45");
    EXPECT_EQ(Text(w, "Tせ(2)"), "2");
    // 2 × 126.7 (D13, JIS nominal area) = 253.4 mm2.
    EXPECT_EQ(Lse(w), "253.4");
    // Each case types a count into the third box and reads the area label.
    const struct { const char* count; const char* aw; } cases[] = {
        {"0", "0"}, {"", "0"}, {"0.0009", "0"}, {"1.5", "190.05"}, {"abc", "0"}, {"3", "380.1"},
    };
    for (const auto& c : cases) {
        SetBox(w, 2, c.count);
        EXPECT_EQ(Lse(w), c.aw) << c.count;
    }
    SetBox(w, 2, "2");
    // Choosing なし zeroes the area but leaves the count box as typed, and OK then stores diameter 0
    // together with count 2.
    Pick(w, "なし");
    EXPECT_EQ(Lse(w), "0");
    Click(w, "cmd_ok");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(Record(1).Dia, 0);
    EXPECT_EQ(Record(1).BarCnt, 2.0);
}

// ShearRecNo 1 makes the dialog edit Record(2); AwAsd belongs to the other method and must survive
// OK untouched.
TEST_F(Form3Test, LimitStateOkStoresEveryBoxAndLeavesTheAllowableStressArea) {
    LimitState();
    core::D().Work.ShearRecNo = 1;
    Record(2).AwAsd = 7.5;
    ui::Form3 w(nullptr);
    EXPECT_EQ(FromQ(Combo(w)->currentText()), "なし");  // a new project has no shear bars
    Pick(w, "16");
    SetBox(w, 0, "150");
    SetBox(w, 1, "60");
    SetBox(w, 2, "1.5");  // a count with decimals stays allowed
    Click(w, "cmd_ok");
    EXPECT_EQ(Record(2).Dia, 16);
    EXPECT_EQ(Record(2).Spacing, 150.0);
    EXPECT_EQ(Record(2).Angle, 60.0);
    EXPECT_EQ(Record(2).BarCnt, 1.5);
    EXPECT_EQ(Record(2).AwAsd, 7.5);
    // Record(1) still holds a new project's values, so OK writes only the record chosen by
    // ShearRecNo.
    EXPECT_EQ(Record(1), core::FootShearRebarRec({0, 200, 2, 45, 0, 0}));
}

// Both rounding rules are run against the same record, and each round opens a fresh dialog on it.
TEST_F(Form3Test, AllowableStressComputesTheProvidedAreaAndStoresItInCm2) {
    AllowableStress();
    for (int rule : {1, 2}) {
        SCOPED_TRACE(rule);
        core::D().Opt.RoundingSw = static_cast<std::int16_t>(rule);
        Record(1) = {13, 200, 2, 45, 0, 0};
        ui::Form3 w(nullptr);
        EXPECT_EQ(FromQ(Ctl<QLabel>(w, "Lbl(146)")->text()), "鉄筋量As(mm2)");
        EXPECT_EQ(FromQ(Ctl<QLabel>(w, "Lbl(1)")->text()), "必要鉄筋量Ab(mm2)");
        // 1000 / 200 × 126.7 = 633.5: 634 under both rules (633 is odd).
        EXPECT_EQ(Text(w, "Tせ(2)"), "634");
        Click(w, "cmd_ok");
        EXPECT_EQ(Record(1).AwAsd, 6.34);
        // The third box shows the area in this method, so the stored count keeps its earlier 2.
        EXPECT_EQ(Record(1).BarCnt, 2.0);
    }
}

// Every edit recomputes the area box, so typed text there never lasts; spacing 0 and なし both give
// 0 rather than a division.
TEST_F(Form3Test, AllowableStressRewritesTheAreaBoxWhateverIsTyped) {
    AllowableStress();
    Record(1) = {13, 200, 2, 45, 0, 0};
    ui::Form3 w(nullptr);
    SetBox(w, 2, "99");
    EXPECT_EQ(Text(w, "Tせ(2)"), "634");
    SetBox(w, 0, "250");  // 1000 / 250 × 126.7 = 506.8
    EXPECT_EQ(Text(w, "Tせ(2)"), "507");
    SetBox(w, 0, "0");
    EXPECT_EQ(Text(w, "Tせ(2)"), "0");
    SetBox(w, 0, "200");
    Pick(w, "なし");
    EXPECT_EQ(Text(w, "Tせ(2)"), "0");
}

TEST_F(Form3Test, AllowableStressShowsTheLargerRequiredAreaOfTheSideAndMarksAShortfall) {
    AllowableStress();
    core::D().Work.ShearRecNo = 1;
    Record(2) = {13, 200, 2, 45, 0, 0};
    auto& req = core::D().Work.ReqRebar;
    struct Case {
        double upper, lower;  // Ab of the two faces (cm2)
        const char* lse;
        bool red;             // against As = 634
    };
    const Case cases[] = {
        {0.0, 0.0, "0", false},      // no shear reinforcement needed: never red
        {3.2, 6.33, "633", false},
        {6.34, 1.0, "634", false},   // equal: covered, as the editor's cell status decides
        {2.0, 6.35, "635", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lse);
        // Faces 1 and 2 at middle index 2 are read for Record(2); the entry at middle index 1
        // carries a large value that must not show.
        req[1][2][1].Aw = c.upper;
        req[2][2][1].Aw = c.lower;
        req[1][1][1].Aw = 50.0;  // the other side's records play no part
        ui::Form3 w(nullptr);
        EXPECT_EQ(Lse(w), c.lse);
        EXPECT_EQ(Text(w, "Tせ(2)"), "634");
        EXPECT_EQ(Red(w, "Tせ(2)"), c.red);
    }
    // With nothing required no spacing makes it red.
    req[1][2][1].Aw = 0.0;
    req[2][2][1].Aw = 0.0;
    ui::Form3 w(nullptr);
    // Spacing 0 makes As 0, yet with nothing required the box is still not red.
    SetBox(w, 0, "0");
    EXPECT_FALSE(Red(w, "Tせ(2)"));
    Pick(w, "なし");
    EXPECT_FALSE(Red(w, "Tせ(2)"));
}

// Activate gives the dialog focus so that Type can move it away, which runs the leave handler and
// applies each box's mask: angle to whole degrees, count to two decimals, spacing to whole mm.
TEST_F(Form3Test, LeavingABoxShowsItWithItsMask) {
    LimitState();
    Record(1).Dia = 13;
    ui::Form3 w(nullptr);
    Activate(w);
    Type(w, "Tせ(1)", "45.6", "Tせ(2)");
    EXPECT_EQ(Text(w, "Tせ(1)"), "46");
    Type(w, "Tせ(2)", "2", "Tせ(0)");
    EXPECT_EQ(Text(w, "Tせ(2)"), "2.00");
    EXPECT_EQ(Lse(w), "253.4");
    Type(w, "Tせ(0)", "150.4", "Tせ(1)");
    EXPECT_EQ(Text(w, "Tせ(0)"), "150");
    Click(w, "cmd_ok");
    // OK stores the masked values (46 and 150), not the typed 45.6 and 150.4.
    EXPECT_EQ(Record(1).Angle, 46.0);
    EXPECT_EQ(Record(1).Spacing, 150.0);
}

// Each of the three exits is tried in both methods after every field is changed; the trace number
// is method × 10 + way, so 12 means limit state closed by the close box.
TEST_F(Form3Test, CancelEscAndTheCloseBoxLeaveTheRecord) {
    for (int method : {0, 1}) {
        core::D().Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        const core::FootShearRebarRec before{13, 200, 2, 45, 6.34, 253.4};
        Record(1) = before;
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(method * 10 + way);
            ui::Form3 w(nullptr);
            Pick(w, "22");
            SetBox(w, 0, "100");
            SetBox(w, 1, "90");
            SetBox(w, 2, "4");
            if (way == 0) Click(w, "Command2");
            if (way == 1) QTest::keyClick(&w, Qt::Key_Escape);
            if (way == 2) w.close();
            EXPECT_EQ(w.result(), QDialog::Rejected);
            EXPECT_EQ(Record(1), before);
        }
    }
}

// A refused case queues the answer ID_OK for the error message, leaves the result at 0 with the
// record unchanged, and moves focus to the box at fault.
TEST_F(Form3Test, OkRefusesANegativeCountAndNoSpacingWithADiameter) {
    struct Case {
        int method;
        const char* dia;
        const char* spacing;
        const char* count;
        const char* rule;  // empty: accepted
        const char* focus;
    };
    const Case cases[] = {
        {1, "13", "200", "-1", "補強筋の本数は0以上の値を入力してください。", "Tせ(2)"},
        {1, "13", "0", "2", "せん断補強筋の間隔Sは0より大きい値を入力してください。", "Tせ(0)"},
        {1, "13", "-150", "2", "せん断補強筋の間隔Sは0より大きい値を入力してください。", "Tせ(0)"},
        {0, "13", "0", "", "せん断補強筋の間隔Sは0より大きい値を入力してください。", "Tせ(0)"},
        {1, "なし", "0", "2", "", ""},  // no bars: the spacing plays no part
        {0, "なし", "0", "", "", ""},
        {1, "13", "200", "0", "", ""},  // a count of 0 is allowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dia) + " " + c.spacing + " " + c.count);
        core::D().Opt.DesignMethodSw = static_cast<std::int16_t>(c.method);
        const core::FootShearRebarRec before{0, 200, 2, 45, 0, 0};
        Record(1) = before;
        ui::Form3 w(nullptr);
        Activate(w);
        Pick(w, c.dia);
        SetBox(w, 0, c.spacing);
        // In allowable stress the third box shows the computed area, so only limit state types a
        // count.
        if (c.method == 1) SetBox(w, 2, c.count);
        if (*c.rule) os.QueueMsgBox(plat::ID_OK, "入力データエラー\r" + std::string(c.rule));
        Click(w, "cmd_ok");
        if (*c.rule) {
            EXPECT_EQ(w.result(), 0);
            EXPECT_EQ(Record(1), before);
            EXPECT_EQ(FromQ(QApplication::focusWidget()->objectName()), c.focus);
        } else {
            EXPECT_EQ(w.result(), QDialog::Accepted);
        }
        // Rejecting closes each dialog before the next case builds its own.
        w.reject();
    }
}

// D13 is absent from TCVN, so the dialog shows 14 and says so; the area then comes from π × d² / 4
// rather than a JIS table value.
TEST_F(Form3Test, AStoredDiameterOutsideTheActiveSeriesIsNamedBeforeOkStoresTheOneShown) {
    LimitState();
    UseBarSeries(1);  // TCVN: 10, 12, 14, ...
    Record(1).Dia = 13;
    {
        ui::Form3 w(nullptr);
        EXPECT_EQ(FromQ(Combo(w)->currentText()), "14");
        QLabel* note = Ctl<QLabel>(w, "LblDiaNote");
        EXPECT_FALSE(note->isHidden());
        EXPECT_EQ(FromQ(note->text()),
                  "D13は現在の鉄筋規格にないため、D14を表示しています。ＯＫでD14を記録します。");
        // 2 × π × 14² / 4 = 307.876...
        EXPECT_EQ(Lse(w).substr(0, 7), "307.876");
        Click(w, "cmd_ok");
        EXPECT_EQ(Record(1).Dia, 14);
    }
    {
        ui::Form3 w(nullptr);  // now in the series: no note
        EXPECT_TRUE(Ctl<QLabel>(w, "LblDiaNote")->isHidden());
    }
    // 41 lies above the largest TCVN size, so the list falls back to its last entry, 32, and the
    // note shows again.
    Record(1).Dia = 41;  // above the largest TCVN size: the largest one
    ui::Form3 w(nullptr);
    EXPECT_EQ(FromQ(Combo(w)->currentText()), "32");
    EXPECT_FALSE(Ctl<QLabel>(w, "LblDiaNote")->isHidden());
}

// ResetState and InitData start a new project, so the earlier diameters must not carry over to
// either record.
TEST_F(Form3Test, ANewProjectOpensOnNoneAfterOneWithShearBars) {
    Record(1).Dia = 13;
    Record(2).Dia = 16;
    core::ResetState();
    core::InitData();
    UseBarSeries(0);
    LimitState();
    for (int rec : {0, 1}) {
        core::D().Work.ShearRecNo = static_cast<std::int16_t>(rec);
        ui::Form3 w(nullptr);
        EXPECT_EQ(FromQ(Combo(w)->currentText()), "なし");
        EXPECT_EQ(Lse(w), "0");
    }
}

}  // namespace
