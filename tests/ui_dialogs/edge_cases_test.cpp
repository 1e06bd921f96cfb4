// The edge cases the dialogs share, one table each: a value is stored as
// its box shows it; OK with nothing typed keeps every stored value; and the
// change a dialog reports.
#include <QComboBox>
#include <QRadioButton>

#include <filesystem>
#include <functional>

#include "core/project_file.h"
#include "dialog_fixture.h"
#include "support/sample_projects.h"
#include "ui/dialogs/check_point_dialog.h"
#include "ui/dialogs/chloride_dialog.h"
#include "ui/dialogs/h19_dialog.h"
#include "ui/dialogs/outer_options_dialog.h"
#include "ui/dialogs/shear_rebar_dialog.h"
#include "ui/dialogs/surcharge_dialog.h"

namespace {

using namespace dialogtest;

using MakeDialog = std::function<std::unique_ptr<ui::DetailDialog>(const TestScreen&)>;

const MakeDialog kFrm2002 = [](const TestScreen&) { return std::make_unique<ui::frm2002>(nullptr); };
const MakeDialog kFrm2007 = [](const TestScreen&) { return std::make_unique<ui::frm2007>(nullptr); };
const MakeDialog kOptions = [](const TestScreen&) {
    return std::make_unique<ui::frm枠外オプション>(nullptr);
};
const MakeDialog kForm2 = [](const TestScreen& s) { return std::make_unique<ui::Form2>(nullptr, s); };
const MakeDialog kCheckPoints = [](const TestScreen& s) {
    return std::make_unique<ui::frm検討点>(nullptr, s);
};
const MakeDialog kForm3 = [](const TestScreen&) { return std::make_unique<ui::Form3>(nullptr); };

class EdgeCaseTest : public DialogTest {};

TEST_F(EdgeCaseTest, AValueIsStoredAsTheMaskShowsIt) {
    struct Row {
        const char* what;
        MakeDialog make;
        std::function<void()> stored;  // the value before the dialog opens
        const char* box;
        const char* typed;             // nullptr: the loaded value is kept
        const char* next;
        const char* shown;
        const char* ok;
        std::function<double()> value;
        double expected;
    };
    core::DesignData& d = core::D();
    const Row rows[] = {
        {"n 1.4 from a project file", kFrm2002, [&] { d.Inp.ChlorideSet.LayerCnt = 1.4; }, "txt_W(1)",
         nullptr, "txt_W(0)", "1", "cmdOK", [&] { return d.Inp.ChlorideSet.LayerCnt; }, 1},
        {"abc in a C0 box", kFrm2002, [] {}, "txtC0(2)", "abc", "txtC0(3)", "0.000", "cmdOK",
         [&] { return d.Inp.ChlorideSet.C0[2]; }, 0},
        {"K2 1.234 in frm2007", kFrm2007, [] {}, "txtK2", "1.234", "OK2(1)", "1.23", "cmdOK",
         [&] { return d.Inp.K2Value; }, 1.23},
        {"cover addition 1.27", kOptions, [] {}, "TxtPlusY底板下側(0)", "1.27", "TxtPlusY底板下側(1)", "1.3",
         "cmd_ok", [&] { return d.Inp.EffCoverSlabLow[0]; }, 1.3},
        {"surcharge 12.34567 from a project file", kForm2, [&] { d.Inp.SurchWallQuake[1] = 12.34567; },
         "TxtSJ(3)", nullptr, "TxtSJ(0)", "12.34567", "cmd_ok", [&] { return d.Inp.SurchWallQuake[1]; },
         12.34567},
        {"negative surcharge typed", kForm2, [] {}, "TxtFJ(5)", "-3.5", "TxtFJ(6)", "-3.500", "cmd_ok",
         [&] { return d.Inp.Surcharge[2][5][0]; }, -3.5},
        {"t 49.96", kFrm2002, [] {}, "txt_I(3)", "49.96", "txt_I(4)", "50.0", "cmdOK",
         [&] { return d.Inp.ChlorideSet.DesignLife; }, 50},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        core::ResetState();
        core::InitData();
        r.stored();
        auto w = r.make(screen);
        Activate(*w);
        if (r.typed) Type(*w, r.box, r.typed, r.next);
        EXPECT_EQ(Text(*w, r.box), r.shown);
        Click(*w, r.ok);
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(r.value(), r.expected);
    }
}

// A box the engineer did not edit keeps its stored value on OK, and shows it
// with the decimals it has when they are more than its mask's (up to the 15
// significant digits of a general number text, so no binary rest), at least
// the mask's. Leaving such a box without typing changes nothing either. OK
// then stores no change, so the opener marks nothing edited.
TEST_F(EdgeCaseTest, OkWithNothingTypedKeepsEveryStoredValue) {
    struct Row {
        const char* what;
        MakeDialog make;
        std::function<void()> stored;  // the value before the dialog opens
        const char* box;
        const char* shown;
        const char* ok;
    };
    core::DesignData& d = core::D();
    const auto shear = [&](int method, core::FootShearRebarRec r) {
        UseBarSeries(0);
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        d.Res.FootShearRebar[1] = r;
    };
    const Row rows[] = {
        {"Dk of quay_wall_lsd.dov", kFrm2002,
         [] { ASSERT_EQ(core::OpenDataFile(testsupport::kSampleProjectDir / "quay_wall_lsd.dov"), 0); },
         "txt_I(4)", "0.065", "cmdOK"},
        {"Dk 0.5", kFrm2002, [&] { d.Inp.ChlorideSet.Dk = 0.5; }, "txt_I(4)", "0.50", "cmdOK"},
        {"γcl 1.325", kFrm2002, [&] { d.Inp.ChlorideSet.GammaCl = 1.325; }, "txt_I(1)", "1.325", "cmdOK"},
        {"t 49.96", kFrm2002, [&] { d.Inp.ChlorideSet.DesignLife = 49.96; }, "txt_I(3)", "49.96", "cmdOK"},
        {"C0 13.0625", kFrm2002, [&] { d.Inp.ChlorideSet.C0[4] = 13.0625; }, "txtC0(4)", "13.0625", "cmdOK"},
        {"K2 0.925 in frm2002", kFrm2002, [&] { d.Inp.K2Value = 0.925; }, "txtK2", "0.925", "cmdOK"},
        {"K2 0.925 in frm2007", kFrm2007, [&] { d.Inp.K2Value = 0.925; }, "txtK2", "0.925", "cmdOK"},
        {"surcharge 12.34567", kForm2, [&] { d.Inp.SurchWallQuake[1] = 12.34567; }, "TxtSJ(3)", "12.34567",
         "cmd_ok"},
        {"surcharge of a hidden room", kForm2, [&] { d.Inp.SurchRoom[5] = 7.0625; }, "TxtTJ(5)", "7.0625",
         "cmd_ok"},
        {"cover addition 1.25", kOptions, [&] { d.Inp.EffCoverSlabLow[0] = 1.25; }, "TxtPlusY底板下側(0)",
         "1.25", "cmd_ok"},
        {"binary rest of 0.1 + 0.2", kOptions, [&] { d.Inp.EffCoverWallIn[1] = 0.1 + 0.2; },
         "TxtPlusY側壁内側(1)", "0.3", "cmd_ok"},
        {"shear spacing 200.5, limit state", kForm3, [&] { shear(1, {13, 200.5, 2, 45, 0, 0}); }, "Tせ(0)",
         "200.5", "cmd_ok"},
        {"shear angle 22.5", kForm3, [&] { shear(1, {13, 200, 2, 22.5, 0, 0}); }, "Tせ(1)", "22.5", "cmd_ok"},
        {"shear count 2.125", kForm3, [&] { shear(1, {13, 200, 2.125, 45, 0, 0}); }, "Tせ(2)", "2.125",
         "cmd_ok"},
        // 1000 / 200.5 × 126.7 = 631.9 mm2: As 632, 6.32 cm2 as the check writes it.
        {"shear spacing 200.5, allowable stress", kForm3, [&] { shear(0, {13, 200.5, 2, 45, 6.32, 0}); },
         "Tせ(0)", "200.5", "cmd_ok"},
    };
    for (const Row& r : rows) {
        for (const bool passThrough : {false, true}) {
            SCOPED_TRACE(std::string(r.what) + (passThrough ? ", focus passed through" : ""));
            core::ResetState();
            core::InitData();
            r.stored();
            const auto before = std::make_unique<core::DesignData>(core::D());
            auto w = r.make(screen);
            Activate(*w);
            EXPECT_EQ(Text(*w, r.box), r.shown);
            if (passThrough) {
                Ctl<QWidget>(*w, r.box)->setFocus(Qt::TabFocusReason);
                Ctl<QWidget>(*w, r.ok)->setFocus(Qt::TabFocusReason);
                EXPECT_EQ(Text(*w, r.box), r.shown);
            }
            Click(*w, r.ok);
            EXPECT_EQ(w->result(), QDialog::Accepted);
            EXPECT_FALSE(w->StoredAChange());
            EXPECT_TRUE(*before == core::D());
        }
    }
}

// What the engineer types over a value with more decimals than the mask is
// stored as the mask shows it, as any typed value is.
TEST_F(EdgeCaseTest, ATypedValueOverALongerStoredOneIsStoredAsTheMaskShowsIt) {
    ASSERT_EQ(core::OpenDataFile(testsupport::kSampleProjectDir / "quay_wall_lsd.dov"), 0);
    ASSERT_EQ(core::D().Inp.ChlorideSet.Dk, 0.065);
    ui::frm2002 w(nullptr);
    Activate(w);
    Type(w, "txt_I(4)", "0.085", "txt_I(5)");
    EXPECT_EQ(Text(w, "txt_I(4)"), "0.09");
    Click(w, "cmdOK");
    EXPECT_EQ(core::D().Inp.ChlorideSet.Dk, 0.09);
    EXPECT_TRUE(w.StoredAChange());
}

TEST_F(EdgeCaseTest, TheK2ChoiceOfFrm2002ShowsInFrm2007) {
    {
        ui::frm2002 w(nullptr);
        Ctl<QRadioButton>(w, "OK2(1)")->setChecked(true);
        Ctl<QLineEdit>(w, "txtK2")->setText("1.15");
        Click(w, "cmdOK");
    }
    EXPECT_EQ(core::D().Opt.K2InputFlg, 1);
    EXPECT_EQ(core::D().Inp.K2Value, 1.15);
    ui::frm2007 w(nullptr);
    EXPECT_TRUE(Ctl<QRadioButton>(w, "OK2(1)")->isChecked());
    EXPECT_EQ(Text(w, "txtK2"), "1.15");
}

// An edit of each dialog that changes a stored value.
struct ChangeCase {
    const char* what;
    MakeDialog make;
    std::function<void(QWidget&)> edit;
    const char* ok;
    const char* cancel;
};

void TypeInto(QWidget& w, const char* box, const char* text) {
    auto* e = w.findChild<QLineEdit*>(ToQ(box));
    ASSERT_NE(e, nullptr) << box;
    e->setText(ToQ(text));
}

const ChangeCase kChangeCases[] = {
    {"frm2002", kFrm2002, [](QWidget& w) { TypeInto(w, "txt_I(5)", "150"); }, "cmdOK", "cmdCancel"},
    {"frm2007", kFrm2007,
     [](QWidget& w) { w.findChild<QRadioButton*>("OMHosei(0)")->setChecked(true); }, "cmdOK",
     "cmdCancel"},
    {"Form2", kForm2, [](QWidget& w) { TypeInto(w, "TxtTJ(0)", "4"); }, "cmd_ok", "Command2"},
    {"frm枠外オプション", kOptions, [](QWidget& w) { TypeInto(w, "TxtPlusY側壁外側(1)", "3"); }, "cmd_ok",
     "Command2"},
    {"frm検討点", kCheckPoints,
     [](QWidget& w) { w.findChild<QComboBox*>("cmbJ(5)")->setCurrentIndex(1); }, "cmdOK", "cmdCancel"},
};

// The dialog reports the change to its opener, which marks the screens
// edited; ChangedSw, which the save reads as "calculated without saving",
// is never touched.
TEST_F(EdgeCaseTest, OnlyAnOkThatChangesAValueReportsAChange) {
    enum class Close { Ok, Cancel, Esc, CloseBox };
    struct Step {
        bool edit;
        Close close;
        bool change;
        bool dataKept;
    };
    const Step steps[] = {
        {false, Close::Ok, false, true},     {true, Close::Ok, true, false},
        {true, Close::Cancel, false, true},  {true, Close::Esc, false, true},
        {true, Close::CloseBox, false, true},
    };
    for (const ChangeCase& c : kChangeCases) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(c.what) + " step " + std::to_string(&s - steps));
            core::ResetState();
            core::InitData();
            const auto before = std::make_unique<core::DesignData>(core::D());
            auto w = c.make(screen);
            w->show();
            if (s.edit) c.edit(*w);
            switch (s.close) {
                case Close::Ok: Click(*w, c.ok); break;
                case Close::Cancel: Click(*w, c.cancel); break;
                case Close::Esc: QTest::keyClick(w.get(), Qt::Key_Escape); break;
                case Close::CloseBox: w->close(); break;
            }
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(w->StoredAChange(), s.change);
            EXPECT_EQ(core::D().State.ChangedSw, 0);
            EXPECT_EQ(*before == core::D(), s.dataKept);
        }
    }
}

// Every sample project as it was opened: OK of each dialog with number
// boxes, nothing typed, stores no change. (frm検討点 has lists, no boxes; a
// stored point that no entry of its list shows, such as the 0 of the quay
// walls, which check no fatigue, is stored as the entry shown.)
TEST_F(EdgeCaseTest, OkWithNothingTypedLeavesEverySampleProjectAsOpened) {
    const struct {
        const char* what;
        MakeDialog make;
        const char* ok;
    } dialogs[] = {
        {"frm2002", kFrm2002, "cmdOK"},
        {"frm2007", kFrm2007, "cmdOK"},
        {"Form2", kForm2, "cmd_ok"},
        {"frm枠外オプション", kOptions, "cmd_ok"},
    };
    for (const std::filesystem::path& project : testsupport::SampleProjects()) {
        for (const auto& c : dialogs) {
            SCOPED_TRACE(project.filename().string() + " " + c.what);
            ASSERT_EQ(core::OpenDataFile(project), 0);
            const auto before = std::make_unique<core::DesignData>(core::D());
            auto w = c.make(screen);
            w->show();
            Click(*w, c.ok);
            EXPECT_EQ(w->result(), QDialog::Accepted);
            EXPECT_FALSE(w->StoredAChange());
            EXPECT_TRUE(*before == core::D());
        }
    }
}

}  // namespace
