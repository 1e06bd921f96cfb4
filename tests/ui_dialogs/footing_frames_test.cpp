// The footing frames of the rebar editor: what they show when the editor
// opens, clicks and double clicks on their cells, and the buttons that open
// the shear-reinforcement dialog, on the real checks of both methods.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "design_asd/asd_section_check.h"
#include "design_lsd/section_fixture.h"
#include "platform/qt/qt_platform.h"
#include "ui/dialogs/dialog_kit.h"
#include "ui/dialogs/editor_footing_frames.h"
#include "ui/dialogs/editor_texts.h"
#include "ui/dialogs/rebar_editor.h"
#include "ui/dialogs/shear_rebar_dialog.h"

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;

struct NoHost : ui::RebarEditorHost {
    void EnableModifiedCalc() override {}
    void SetLocationStatus(int, int) override {}
};

class FootingFramesTest : public lsdtest::SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        core::DesignData& d = core::D();
        d.Opt.FootShearSw = 0;
        d.Inp.DesignCond.AllowStress = {0, 180, 8, 0.39};
        d.Pres.SeaLandName = {"海側", "陸側"};
        for (int s = 1; s <= 2; ++s) {
            for (int p = 1; p <= 2; ++p) {
                SetDepth(p, s, 0, 70.0);
                SetDepth(p + 2, s, 0, 60.0);
                for (int k = 1; k <= 4; ++k) SetMoment(p, s, 0, k, 100.0);
                for (int k = 1; k <= 3; ++k) d.Work.ReqRebar[p][s][k].Vd = 400.0;
                d.Res.BarDia1[p][s][0][0] = 19;
            }
            d.Res.FootShearRebar[s] = {13, 200, 2, 45, 0, 0};
        }
    }
    // The editor opened on the footing, as its location button opens it.
    std::unique_ptr<ui::Form1> Open() {
        core::WorkData& w = core::D().Work;
        w.MemberNo = 0;
        w.MemberTblNo = 0;
        w.EditDivCnt = 4;
        w.EditCellCnt = 1;
        return std::make_unique<ui::Form1>(nullptr, host);
    }
    // Presses the main-bar button `main` and the second-bar button `second`
    // ("" none) of the editor.
    static void Choose(QWidget& w, const char* main, const char* second) {
        for (int i = 0; i < 12; ++i) {
            auto* b = w.findChild<QPushButton*>(ui::ArrayName("opt_1", i));
            if (!b->isHidden() && FromQ(b->text()) == main) b->click();
            auto* c = w.findChild<QPushButton*>(ui::ArrayName("chk_1", i));
            if (FromQ(c->text()) == second && !c->isChecked()) c->click();
        }
    }
    static std::string Text(const QWidget& w, const std::string& name) {
        QLabel* l = w.findChild<QLabel*>(ToQ(name));
        EXPECT_NE(l, nullptr) << name;
        return l ? FromQ(l->text()) : "";
    }
    static QWidget* Ctl(const QWidget& w, const std::string& name) {
        QWidget* c = w.findChild<QWidget*>(ToQ(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QColor Ink(const QWidget& w, const std::string& name) {
        return Ctl(w, name)->palette().color(QPalette::WindowText);
    }
    static QColor Back(const QWidget& w, const std::string& name) {
        return Ctl(w, name)->palette().color(QPalette::Window);
    }
    NoHost host;
    // Answers the next Form3 with `edit`, then OK (or Cancel).
    static void AnswerForm3(std::function<void(ui::Form3&)> edit, bool ok) {
        QTimer::singleShot(0, [edit, ok] {
            auto* f = dynamic_cast<ui::Form3*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            edit(*f);
            QPushButton* b = f->findChild<QPushButton*>(ok ? "cmd_ok" : "Command2");
            ASSERT_NE(b, nullptr);
            b->click();
        });
    }
    static void SetBox(QWidget& w, const char* name, const char* text) {
        w.findChild<QLineEdit*>(ToQ(name))->setText(ToQ(text));
    }
};

TEST_F(FootingFramesTest, ALandSideFootingOpensOnItsFirstCellWithTheSeaSideDisabled) {
    core::D().Inp.Footing[0].Kind = 3;
    for (int method : {1, 0}) {
        SCOPED_TRACE(method);
        core::D().Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        auto w = Open();
        w->show();
        const std::string cell = method == 1 ? "lbl_5" : "lbl_4";
        const int sea = method == 1 ? 0 : 2;
        EXPECT_TRUE(Ctl(*w, method == 1 ? "fra_fug" : "fra_fu")->isVisible());
        EXPECT_FALSE(Ctl(*w, method == 1 ? "fra_fu" : "fra_fug")->isVisible());
        EXPECT_FALSE(Ctl(*w, "FFF(0)")->isVisible());
        EXPECT_FALSE(Ctl(*w, "L1")->isVisible());
        EXPECT_FALSE(Ctl(*w, cell + "(0)")->isEnabled());
        EXPECT_FALSE(Ctl(*w, cell + "(1)")->isEnabled());
        EXPECT_TRUE(Ctl(*w, cell + "(2)")->isEnabled());
        EXPECT_FALSE(Ctl(*w, "Cmd補(" + std::to_string(sea) + ")")->isEnabled());
        EXPECT_TRUE(Ctl(*w, "Cmd補(" + std::to_string(sea + 1) + ")")->isEnabled());
        EXPECT_EQ(w->Footing().lb5_no(), 2);
        EXPECT_EQ(Text(*w, cell + "(0)"), "");
        EXPECT_EQ(Text(*w, cell + "(2)"), "D19");
        EXPECT_EQ(Text(*w, method == 1 ? "lbl_ft(23)" : "lbl_ft(64)"), "陸側");
        // The maximum reinforcement ratio beside Pw (Fck 30, the H19
        // defaults: 0.02287, see the footing cell tests).
        EXPECT_TRUE(Ctl(*w, "LblPb75")->isVisible());
        EXPECT_EQ(Text(*w, "LblPb75"), "0.02287");
        if (method == 0) {
            EXPECT_EQ(Text(*w, "lbl_a(14)"), "180");
            EXPECT_EQ(Text(*w, "lbl_a(13)"), "8");
            EXPECT_EQ(Text(*w, "lbl_a(15)"), "0.39");
        }
        w->Command2_Click();
    }
}

TEST_F(FootingFramesTest, TheSeismicShearBoxAndRowsFollowTheSeismicMoment) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 1;
    d.Opt.DesignMethodSw = 1;
    for (int jflg : {0, 1}) {
        SCOPED_TRACE(jflg);
        for (int s = 1; s <= 2; ++s) {
            for (int p = 1; p <= 2; ++p) SetMoment(p, s, 0, 3, jflg == 1 ? 100.0 : 0.0);
        }
        auto w = Open();
        w->show();
        EXPECT_EQ(w->JFlg(), jflg);
        for (const char* name : {"lbl_ft(27)", "lbl_ft(28)", "lbl_ft(35)", "lbl_a5(4)", "lbl_a5(7)"})
            EXPECT_EQ(Ctl(*w, name)->isVisible(), jflg == 1) << name;
        EXPECT_TRUE(Ctl(*w, "lbl_ft(26)")->isVisible());
        EXPECT_TRUE(Ctl(*w, "lbl_a5(11)")->isVisible());
        EXPECT_EQ(Text(*w, "lbl_kt1(0)"), jflg == 1 ? "終局-曲げ地震時" : "使用－ひび割れ");
        // The seismic box is written whatever JFlg is.
        w->Footing().lbl_5_Click(0);
        EXPECT_NE(Text(*w, "lbl_a5(5)"), "");
        w->Command2_Click();
    }
}

TEST_F(FootingFramesTest, AClickMovesTheSelectionAndADoubleClickAssignsTheChosenBars) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 1;
    for (int method : {1, 0}) {
        SCOPED_TRACE(method);
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        const std::string cell = method == 1 ? "lbl_5" : "lbl_4";
        d.Res.BarStateFlg[1][2][0][0] = 0;
        auto w = Open();
        ui::FootingFrames& f = w->Footing();
        auto click = [&](int i) { method == 1 ? f.lbl_5_Click(i) : f.lbl_4_Click(i); };
        click(0);
        click(2);
        EXPECT_EQ(f.lb5_no(), 2);
        EXPECT_EQ(Back(*w, cell + "(2)"), QColor(192, 255, 192));
        EXPECT_NE(Back(*w, cell + "(0)"), QColor(192, 255, 192));
        Choose(*w, "22", "19");
        static_cast<QAbstractButton*>(Ctl(*w, "Chk倍"))->click();
        method == 1 ? f.lbl_5_DblClick(2) : f.lbl_4_DblClick(2);
        EXPECT_EQ(Text(*w, cell + "(2)"), "D22-D19");
        EXPECT_TRUE(Ctl(*w, cell + "(2)")->font().bold());
        EXPECT_TRUE(Ctl(*w, cell + "(2)")->font().italic());
        EXPECT_EQ(d.Res.BarDia1[1][2][0][0], 22);
        EXPECT_EQ(d.Res.BarStateFlg[1][2][0][0], 2);
        EXPECT_EQ(f.lb5_no(), 2);
        EXPECT_EQ(Text(*w, "LblPw"), ui::Plain(d.Res.ChkResultC[1][2][0][0]));
        // Cancel puts the opening bars back.
        w->Command2_Click();
        EXPECT_EQ(d.Res.BarDia1[1][2][0][0], 19);
        EXPECT_EQ(d.Res.BarStateFlg[1][2][0][0], 0);
    }
    EXPECT_TRUE(os.msgBoxes.empty());
}

// Land side only, limit-state method: the dialog opened from the land-side
// button gets D16 bars; both land cells are checked again (2 × 198.6 =
// 397.2 mm2 of shear bars), the selected cell shows it, and no message
// comes for the missing sea side.
TEST_F(FootingFramesTest, TheLandSideButtonOfALandSideFootingChecksBothLandCells) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 3;
    d.Opt.DesignMethodSw = 1;
    d.Res.FootShearRebar[2].Dia = 0;
    auto w = Open();
    for (int p = 1; p <= 2; ++p) d.Work.ReqRebar[p][2][1].Vsd = -1.0;  // not checked yet
    AnswerForm3([](ui::Form3& f) {
        auto* c = f.findChild<QComboBox*>("Combo1");
        c->setCurrentIndex(c->findText("16"));
    }, true);
    static_cast<QPushButton*>(Ctl(*w, "Cmd補(1)"))->click();
    EXPECT_EQ(d.Work.ShearRecNo, 1);
    EXPECT_EQ(d.Res.FootShearRebar[2].Dia, 16);
    EXPECT_DOUBLE_EQ(d.Res.FootShearRebar[2].AwLsd, 397.2);
    for (int p = 1; p <= 2; ++p) EXPECT_GT(d.Work.ReqRebar[p][2][1].Vsd, 0.0) << p;
    const core::FootShearChkRec& r = d.Work.ReqRebar[1][2][1];
    EXPECT_EQ(Text(*w, "lbl_a5(1)"), ui::Plain(r.Vyd) + " = " + ui::Plain(r.Vcd) + " + " + ui::Plain(r.Vsd));
    EXPECT_EQ(Back(*w, "lbl_5(2)"), QColor(192, 255, 192));
    EXPECT_TRUE(os.msgBoxes.empty());
    w->Command2_Click();
}

// Allowable stress, land side only, D19 at 20 cm: the angle 45° → 90° in
// the dialog raises the required area of both land cells from 4.15 to
// 5.87 cm2 (worked by hand in the footing cell tests).
TEST_F(FootingFramesTest, TheAngleSetInTheDialogChangesTheRequiredAreaShown) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 3;
    d.Opt.DesignMethodSw = 0;
    auto w = Open();
    AnswerForm3([](ui::Form3& f) { SetBox(f, "Tせ(1)", "45"); }, true);
    static_cast<QPushButton*>(Ctl(*w, "Cmd補(3)"))->click();
    EXPECT_EQ(Text(*w, "lbl_a4(10)"), "4.15");
    EXPECT_EQ(Text(*w, "lbl_a4(11)"), "6.34");
    AnswerForm3([](ui::Form3& f) { SetBox(f, "Tせ(1)", "90"); }, true);
    static_cast<QPushButton*>(Ctl(*w, "Cmd補(3)"))->click();
    EXPECT_EQ(Text(*w, "lbl_a4(10)"), "5.87");
    for (int p = 1; p <= 2; ++p) EXPECT_DOUBLE_EQ(d.Work.ReqRebar[p][2][1].Aw, 5.87) << p;
    // Cancel of the dialog leaves the record and checks nothing again.
    AnswerForm3([](ui::Form3& f) { SetBox(f, "Tせ(1)", "45"); }, false);
    static_cast<QPushButton*>(Ctl(*w, "Cmd補(3)"))->click();
    EXPECT_EQ(d.Res.FootShearRebar[2].Angle, 90.0);
    EXPECT_EQ(Text(*w, "lbl_a4(10)"), "5.87");
    EXPECT_TRUE(os.msgBoxes.empty());
    w->Command2_Click();
}

// OK in the dialog, then Cancel of the editor: both shear records and the
// shear results are as the editor opened them.
TEST_F(FootingFramesTest, CancelOfTheEditorUndoesTheShearDialog) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 1;
    for (int method : {1, 0}) {
        SCOPED_TRACE(method);
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        const auto records = d.Res.FootShearRebar;
        const auto shear = d.Work.ReqRebar;
        auto w = Open();
        for (int side : {0, 1}) {
            AnswerForm3([](ui::Form3& f) {
                auto* c = f.findChild<QComboBox*>("Combo1");
                c->setCurrentIndex(c->findText("22"));
                SetBox(f, "Tせ(0)", "150");
            }, true);
            static_cast<QPushButton*>(Ctl(*w, "Cmd補(" + std::to_string(side + 2 * (1 - method)) + ")"))
                ->click();
        }
        EXPECT_EQ(d.Res.FootShearRebar[1].Dia, 22);
        EXPECT_EQ(d.Res.FootShearRebar[2].Spacing, 150.0);
        w->Command2_Click();
        EXPECT_TRUE(d.Res.FootShearRebar == records);
        EXPECT_TRUE(d.Work.ReqRebar == shear);
    }
    EXPECT_TRUE(os.msgBoxes.empty());
}

}  // namespace

namespace {

// Pictures of the editor on the footing after a click, for a look by eye
// (see screenshot_test.cpp).
TEST_F(FootingFramesTest, BothFramesAreGrabbedIntoPictures) {
    const QByteArray folder = qgetenv("CAISSON_DIALOG_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAISSON_DIALOG_SHOTS names no folder";
    core::D().Inp.Footing[0].Kind = 1;
    for (int method : {1, 0}) {
        core::D().Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        auto w = Open();
        w->show();
        if (method == 0) {
            for (int p = 1; p <= 2; ++p) {
                for (int s = 1; s <= 2; ++s) design_asd::Get_σ1(p, s, 0, 19, 0, 0);
            }
        }
        method == 1 ? w->Footing().lbl_5_Click(1) : w->Footing().lbl_4_Click(1);
        QApplication::processEvents();
        const QString path = QString::fromUtf8(folder) + (method == 1 ? "/Form1_fra_fug.png" : "/Form1_fra_fu.png");
        EXPECT_TRUE(w->grab().save(path));
        w->Command2_Click();
    }
}

}  // namespace
