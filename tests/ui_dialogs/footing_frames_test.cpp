// The footing frames of the rebar editor: what they show when the editor
// opens, clicks and double clicks on their cells, and the buttons that open
// the shear-reinforcement dialog, on the real checks of both methods.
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
#include "ui/dialogs/shear_rebar_dialog.h"

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;

// The editor's part that the footing frames use: its two frames, the value
// labels of its limit-state panel, LblPw and the legend L2.
class EditorStandIn : public QDialog {
public:
    EditorStandIn() {
        setObjectName("Form1");
        resize(680, 540);
        QFont small = font();  // the editor's font
        small.setPixelSize(11);
        setFont(small);
        fug = new QFrame(this);
        fug->setObjectName("fra_fug");
        fug->setGeometry(14, 136, 487, 187);
        fu = new QFrame(this);
        fu->setObjectName("fra_fu");
        fu->setGeometry(14, 136, 529, 199);
        for (int i = 0; i < 6; ++i) Value(ui::ArrayName("lbl_a1", i));
        for (int i = 0; i < 6; ++i) Value(ui::ArrayName("lbl_a2", i));
        for (int i = 0; i < 12; ++i) Value(ui::ArrayName("lbl_a3", i));
        Value("LblPw");
        Value("L2")->hide();
        ui::FootingFrames::EditorState state;
        state.kin1 = [this] { return kin1; };
        state.kin2 = [this] { return kin2; };
        state.jflg = [this] { return jflg; };
        frames = std::make_unique<ui::FootingFrames>(this, fug, fu, state);
    }
    void Load() {
        const bool lsd = core::D().Opt.DesignMethodSw != 0;
        fug->setVisible(lsd);
        fu->setVisible(!lsd);
        frames->Load(org1, org2);
    }

    QFrame* fug;
    QFrame* fu;
    std::string kin1 = "D22", kin2;
    int jflg = 0;
    std::array<int, 5> org1{}, org2{};
    std::unique_ptr<ui::FootingFrames> frames;

private:
    QLabel* Value(const QString& name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->hide();
        return l;
    }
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
        EditorStandIn w;
        w.Load();
        const char* cell = method == 1 ? "lbl_5" : "lbl_4";
        const int sea = method == 1 ? 0 : 2;
        EXPECT_FALSE(Ctl(w, std::string(cell) + "(0)")->isEnabled());
        EXPECT_FALSE(Ctl(w, std::string(cell) + "(1)")->isEnabled());
        EXPECT_TRUE(Ctl(w, std::string(cell) + "(2)")->isEnabled());
        EXPECT_FALSE(Ctl(w, "Cmd補(" + std::to_string(sea) + ")")->isEnabled());
        EXPECT_TRUE(Ctl(w, "Cmd補(" + std::to_string(sea + 1) + ")")->isEnabled());
        EXPECT_EQ(w.frames->lb5_no(), 2);
        EXPECT_EQ(Text(w, std::string(cell) + "(0)"), "");
        EXPECT_EQ(Text(w, std::string(cell) + "(2)"), "D19");
        EXPECT_EQ(w.org1[2], 19);
        EXPECT_EQ(w.org1[0], 0);
        EXPECT_EQ(Text(w, method == 1 ? "lbl_ft(23)" : "lbl_ft(64)"), "陸側");
    }
}

TEST_F(FootingFramesTest, TheSeismicShearBoxShowsOnlyWithASeismicMoment) {
    core::D().Inp.Footing[0].Kind = 1;
    core::D().Opt.DesignMethodSw = 1;
    for (int jflg : {0, 1}) {
        EditorStandIn w;
        w.jflg = jflg;
        w.show();
        w.Load();
        for (const char* name : {"lbl_ft(27)", "lbl_ft(28)", "lbl_ft(35)", "lbl_a5(4)", "lbl_a5(7)"})
            EXPECT_EQ(Ctl(w, name)->isVisible(), jflg == 1) << name;
        EXPECT_TRUE(Ctl(w, "lbl_ft(26)")->isVisible());
        EXPECT_TRUE(Ctl(w, "lbl_a5(11)")->isVisible());
        // Written whatever JFlg is.
        w.frames->lbl_5_Click(0);
        EXPECT_NE(Text(w, "lbl_a5(5)"), "");
    }
}

TEST_F(FootingFramesTest, AClickMovesTheSelectionAndADoubleClickAssigns) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 1;
    for (int method : {1, 0}) {
        SCOPED_TRACE(method);
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        const std::string cell = method == 1 ? "lbl_5" : "lbl_4";
        EditorStandIn w;
        w.Load();
        auto click = [&](int i) { method == 1 ? w.frames->lbl_5_Click(i) : w.frames->lbl_4_Click(i); };
        click(0);
        click(2);
        EXPECT_EQ(w.frames->lb5_no(), 2);
        EXPECT_EQ(Back(w, cell + "(2)"), QColor(192, 255, 192));
        EXPECT_NE(Back(w, cell + "(0)"), QColor(192, 255, 192));
        // Double pitch, D22 with D19.
        w.kin2 = "-D19";
        d.Work.DblPitchSw = 2;
        method == 1 ? w.frames->lbl_5_DblClick(2) : w.frames->lbl_4_DblClick(2);
        EXPECT_EQ(Text(w, cell + "(2)"), "D22-D19");
        EXPECT_TRUE(Ctl(w, cell + "(2)")->font().bold());
        EXPECT_TRUE(Ctl(w, cell + "(2)")->font().italic());
        EXPECT_EQ(d.Res.BarDia1[1][2][0][0], 22);
        EXPECT_EQ(d.Res.BarStateFlg[1][2][0][0], 2);
        EXPECT_EQ(w.frames->lb5_no(), 2);
        d.Work.DblPitchSw = 1;
        w.kin2.clear();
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
    EditorStandIn w;
    w.Load();
    for (int p = 1; p <= 2; ++p) d.Work.ReqRebar[p][2][1].Vsd = -1.0;  // not checked yet
    AnswerForm3([](ui::Form3& f) {
        auto* c = f.findChild<QComboBox*>("Combo1");
        c->setCurrentIndex(c->findText("16"));
    }, true);
    static_cast<QPushButton*>(Ctl(w, "Cmd補(1)"))->click();
    EXPECT_EQ(d.Work.ShearRecNo, 1);
    EXPECT_EQ(d.Res.FootShearRebar[2].Dia, 16);
    EXPECT_DOUBLE_EQ(d.Res.FootShearRebar[2].AwLsd, 397.2);
    for (int p = 1; p <= 2; ++p) EXPECT_GT(d.Work.ReqRebar[p][2][1].Vsd, 0.0) << p;
    const core::FootShearChkRec& r = d.Work.ReqRebar[1][2][1];
    EXPECT_EQ(Text(w, "lbl_a5(1)"), ui::Plain(r.Vyd) + " = " + ui::Plain(r.Vcd) + " + " + ui::Plain(r.Vsd));
    EXPECT_TRUE(os.msgBoxes.empty());
}

// Allowable stress, land side only, D19 at 20 cm: the angle 45° → 90° in
// the dialog raises the required area of both land cells from 4.15 to
// 5.87 cm2 (worked by hand in the footing cell tests).
TEST_F(FootingFramesTest, TheAngleSetInTheDialogChangesTheRequiredAreaShown) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 3;
    d.Opt.DesignMethodSw = 0;
    EditorStandIn w;
    w.Load();
    AnswerForm3([](ui::Form3& f) { SetBox(f, "Tせ(1)", "45"); }, true);
    static_cast<QPushButton*>(Ctl(w, "Cmd補(3)"))->click();
    EXPECT_EQ(Text(w, "lbl_a4(10)"), "4.15");
    EXPECT_EQ(Text(w, "lbl_a4(11)"), "6.34");
    AnswerForm3([](ui::Form3& f) { SetBox(f, "Tせ(1)", "90"); }, true);
    static_cast<QPushButton*>(Ctl(w, "Cmd補(3)"))->click();
    EXPECT_EQ(Text(w, "lbl_a4(10)"), "5.87");
    for (int p = 1; p <= 2; ++p) EXPECT_DOUBLE_EQ(d.Work.ReqRebar[p][2][1].Aw, 5.87) << p;
    // Cancel leaves the record and checks nothing again.
    AnswerForm3([](ui::Form3& f) { SetBox(f, "Tせ(1)", "45"); }, false);
    static_cast<QPushButton*>(Ctl(w, "Cmd補(3)"))->click();
    EXPECT_EQ(d.Res.FootShearRebar[2].Angle, 90.0);
    EXPECT_EQ(Text(w, "lbl_a4(10)"), "5.87");
    EXPECT_TRUE(os.msgBoxes.empty());
}

}  // namespace

namespace {

// Pictures of both frames after a click, for a look by eye (see
// screenshot_test.cpp).
TEST_F(FootingFramesTest, BothFramesAreGrabbedIntoPictures) {
    const QByteArray folder = qgetenv("CAISSON_DIALOG_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAISSON_DIALOG_SHOTS names no folder";
    core::D().Inp.Footing[0].Kind = 1;
    for (int method : {1, 0}) {
        core::D().Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        EditorStandIn w;
        w.jflg = 1;
        w.show();
        w.Load();
        if (method == 0) {
            for (int p = 1; p <= 2; ++p) {
                for (int s = 1; s <= 2; ++s) design_asd::Get_σ1(p, s, 0, 19, 0, 0);
            }
        }
        method == 1 ? w.frames->lbl_5_Click(1) : w.frames->lbl_4_Click(1);
        QApplication::processEvents();
        QFrame* f = method == 1 ? w.fug : w.fu;
        const QString path = QString::fromUtf8(folder) + (method == 1 ? "/fra_fug.png" : "/fra_fu.png");
        EXPECT_TRUE(f->grab().save(path));
    }
}

}  // namespace
