// The edge cases the dialogs share, one table each: a value shown through
// the display mask is stored as shown; and the change a dialog reports.
#include <QComboBox>
#include <QRadioButton>

#include <functional>

#include "dialog_fixture.h"
#include "ui/dialogs/check_point_dialog.h"
#include "ui/dialogs/chloride_dialog.h"
#include "ui/dialogs/h19_dialog.h"
#include "ui/dialogs/outer_options_dialog.h"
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
         "TxtSJ(3)", nullptr, "TxtSJ(0)", "12.346", "cmd_ok", [&] { return d.Inp.SurchWallQuake[1]; },
         12.346},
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

}  // namespace
