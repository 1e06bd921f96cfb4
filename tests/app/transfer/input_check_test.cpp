// The input check: each rule failing alone with its two-line message, the
// order of the rules, the edges of the comparisons.
//
// The dimension controls come from the dimension tab; where it is not built
// yet they are given plain stand-ins, since the rules only read their texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/input_check.h"
#include "transfer_fixture.h"
#include "platform/platform.h"

namespace {

// A valid caisson: top 10 m, bottom 0 m, rooms 3 × 3 of 4 m, walls 0.5 m,
// slab 1 m, covers 7 cm, a footing on both sides of root height 1 m.
const struct {
    const char* name;
    const char* text;
} kValid[] = {
    {"T4", "10.000"},   {"T5", "0.000"},    {"T6", "4.000"},    {"T7", "4.000"},    {"T8", "4.000"},
    {"T9", "4.000"},    {"T10", "0.200"},   {"T11(0)", "0.500"}, {"T11(1)", "0.500"}, {"T11(2)", "0.500"},
    {"T12", "0.400"},   {"T13", "1.000"},   {"T15", "0.500"},   {"T16", "1.000"},   {"T70", "0.000"},
    {"T71", "0.000"},   {"T72", "0.000"},   {"Tか(0)", "7.0"},  {"Tか(1)", "7.0"},  {"Tか(2)", "7.0"},
    {"Tか(3)", "7.0"},  {"Tか(4)", "7.0"},  {"Tか(5)", "7.0"},  {"TG(0)", "345.0"}, {"TG(1)", "24.0"},
    {"TG(2)", "0.0050"}, {"TG(3)", "0.0050"}, {"TG(4)", "200.0"}, {"TG(5)", "25.0"}, {"TG(6)", "490.0"},
    {"T許(0)", "180.0"}, {"T許(1)", "9.0"},  {"T許(2)", "0.39"},
};

// Each case starts from a caisson that passes every rule; one edit then makes a single rule fail,
// so the number returned shows where each rule sits in the order.
class InputCheckTest : public testsupport::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        for (const auto& v : kValid) StandInBox(v.name);
        StandInList("cbo_T1", {"1", "2", "3", "4", "5", "6", "7", "8"}, 2);
        StandInList("cbo_T2", {"1", "2", "3", "4", "5", "6", "7", "8"}, 2);
        // Index 1 is "両側", the footing on both sides that kValid describes, so the footing covers
        // and size are checked.
        StandInList("Cbo_F", {"なし", "両側", "港外側(海側)のみ", "港内側(陸側)のみ"}, 1);
        for (const auto& v : kValid) SetText(v.name, v.text);
        Ctl<QComboBox>("cbo_T1").setCurrentIndex(2);
        Ctl<QComboBox>("cbo_T2").setCurrentIndex(2);
        Ctl<QComboBox>("Cbo_F").setCurrentIndex(1);
        // OS(0) is not the limit-state method, so the allowable-stress rules 35 to 37 are checked.
        Select("OS(0)");
        Ctl<QComboBox>("Combo1").setCurrentIndex(6);
        Ctl<QComboBox>("Combo2").setCurrentIndex(2);
        // Every chloride setting is nonzero, so rules 23 to 26 pass; each of those cases sets one
        // field to 0.
        core::ChlorideSetRec& c = core::D().Inp.ChlorideSet;
        c.Clim = 1.2;
        c.DesignLife = 100;
        c.Dk = 0.5;
        c.D0 = 200;
    }
    // Returns the number of the first rule that fails, or 0 when the input passes.
    int Rule() { return app::FirstFailingRule(S()); }
};

// The expected rule number, its message text, and the edit that makes only that rule fail.
struct Case {
    int rule;
    const char* text;
    std::function<void(InputCheckTest&)> edit;
};

// Each rule failing alone.
TEST_F(InputCheckTest, EachRuleFailsAloneWithItsMessage) {
    auto box = [](const char* name, const char* text) {
        return [=](InputCheckTest& t) { t.Put(name, text); };
    };
    // Takes a member pointer, so one helper zeroes whichever chloride field a case names.
    auto chloride = [](double core::ChlorideSetRec::*f) {
        return [=](InputCheckTest&) { core::D().Inp.ChlorideSet.*f = 0; };
    };
    // Rule 34, the fatigue count rule, is missing here because these defaults do not reach it.
    const Case cases[] = {
        {1, "ケーソン天端≦下端です。天端＞下端にしてください！", box("T5", "10.005")},
        {2, "端室の寸法を入力してください！", box("T7", "0.009")},
        {3, "法線平行方向中央室の寸法を入力してください！", box("T8", "")},
        {4, "法線直角方向中央室の寸法を入力してください！", box("T9", "0")},
        {5, "ハンチ厚を入力してください！", box("T10", "-0.1")},
        {6, "ハンチ厚が大きすぎます！", box("T10", "4.000")},
        {7, "前壁厚を入力してください！", box("T11(0)", "0")},
        {8, "後壁厚を入力してください！", box("T11(1)", "-1")},
        {9, "側壁厚を入力してください！", box("T11(2)", "abc")},
        {10, "隔壁厚を入力してください！", box("T12", "0")},
        {11, "底版厚を入力してください！", box("T13", "10.001")},
        {12, "かぶり側壁外側が不正です！", box("Tか(0)", "-0.1")},
        {13, "かぶり側壁内側が不正です！", box("Tか(1)", "50.1")},
        {14, "かぶり底版下側が不正です！", box("Tか(2)", "100.1")},
        {15, "かぶり底版上側が不正です！", box("Tか(3)", "-1")},
        {16, "がぶりフーチング下側が不正です！", box("Tか(4)", "100.1")},
        {17, "がぶりフーチング上側が不正です！", box("Tか(5)", "-0.1")},
        {18, "中詰砂厚が不正です！", box("T71", "-0.001")},
        {19, "ふた厚が不正です！", box("T72", "-1")},
        {20, "バラスト厚が不正です！", box("T70", "-1")},
        {21, "フーチング寸法が不正です！", box("T15", "-0.5")},
        {22, "鉄筋下限が鉄筋上限を超えています！",
         [](InputCheckTest& t) { t.Position("Combo1", 1); }},
        {23, "鋼材腐食発生限界濃度Climが不正です！", chloride(&core::ChlorideSetRec::Clim)},
        {24, "設計耐用年数Tが不正です！", chloride(&core::ChlorideSetRec::DesignLife)},
        {25, "コンクリートの塩化物イオンに対する拡散係数の特性値Dkが不正です！", chloride(&core::ChlorideSetRec::Dk)},
        {26, "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数D0が不正です！",
         chloride(&core::ChlorideSetRec::D0)},
        {27, "鉄筋の引張降伏強度f'ykが不正です！", box("TG(0)", "0.00001")},
        {28, "鉄筋の引張強度 fukが不正です！", box("TG(6)", "0")},
        {29, "ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ckが不正です！", box("TG(1)", "")},
        {30, "下(外)筋の許容ひび割れ幅Wlimの係数が不正です！", box("TG(2)", "-0.005")},
        {31, "上(内)筋の許容ひび割れ幅Wlimの係数が不正です！", box("TG(3)", "0")},
        {32, "鉄筋のヤング係数Esが不正です！", box("TG(4)", "0")},
        {33, "コンクリートのヤング係数Ecが不正です！", box("TG(5)", "0")},
        {35, "鉄筋の許容応力度σsaが不正です！", box("T許(0)", "0")},
        {36, "ｺﾝｸﾘｰﾄの許容応力度σcaが不正です！", box("T許(1)", "0.00001")},
        {37, "許容せん断応力度τaが不正です！", box("T許(2)", "")},
    };
    // The unedited fixture must pass, or every case below would report an earlier rule.
    ASSERT_EQ(Rule(), 0);
    for (const Case& c : cases) {
        // SetUp runs again, so edits from the previous case do not carry over.
        SetUp();
        c.edit(*this);
        // Old boxes are cleared so that index 0 is this case's message, and the OK answer is
        // queued so the box closes.
        os.msgBoxes.clear();
        os.QueueMsgBox(plat::ID_OK);
        // ChkValue returns 1 on a failure and shows one exclamation box, with the header and the
        // rule text joined by a carriage return.
        EXPECT_EQ(app::ChkValue(S()), 1) << c.rule;
        ASSERT_EQ(os.msgBoxes.size(), 1u) << c.rule;
        EXPECT_EQ(os.msgBoxes[0].prompt, std::string("入力データエラー\r") + c.text);
        EXPECT_EQ(os.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
        EXPECT_EQ(os.msgBoxes[0].title, "入力項目チェック");
        // The rule number must match the rule whose message ChkValue showed.
        EXPECT_EQ(Rule(), c.rule) << c.text;
    }
}

TEST_F(InputCheckTest, OnlyTheFirstFailingRuleShows) {
    // Rules are tried in order: the room size (rule 2) comes before the rebar bounds (rule 22), so
    // only rule 2 is reported.
    SetText("T7", "0");                                   // rule 2
    Ctl<QComboBox>("Combo1").setCurrentIndex(1);          // rule 22
    EXPECT_EQ(Rule(), 2);
}

TEST_F(InputCheckTest, EdgesOfTheComparisons) {
    const struct {
        const char* name;
        const char* text;
        int rule;  // 0: passes
    } cases[] = {
        // 10.01 - 10.0 is 0.009999999999999787 in double precision.
        {"T4", "10.01", 1}, {"T4", "10.02", 0}, {"T10", "0", 0},
        // Side-wall cover equal to the thinnest wall passes.
        {"Tか(0)", "50", 0}, {"Tか(0)", "50.1", 12},
    };
    // With T5 at 10.0, T4 = 10.01 leaves a double difference just under 0.01 and fails rule 1,
    // while 10.02 passes.
    for (const auto& c : cases) {
        SetUp();
        if (std::string(c.name) == "T4") {
            // A slab thin enough for a caisson 2 cm high, with no covers.
            SetText("T5", "10.0");
            SetText("T13", "0.001");
            SetText("Tか(2)", "0");
            SetText("Tか(3)", "0");
        }
        // Walls of 0.5 m are 50 cm, so a side-wall cover of 50 passes and 50.1 fails rule 12.
        SetText(c.name, c.text);
        EXPECT_EQ(Rule(), c.rule) << c.name << " " << c.text;
    }
}

TEST_F(InputCheckTest, TwoRoomsNeedNoCentreSpanButAPartition) {
    // Index 1 is the list item "2"; a centre span of 0 then passes rule 3, but a partition of 0
    // still fails rule 10.
    Ctl<QComboBox>("cbo_T1").setCurrentIndex(1);
    SetText("T8", "0");
    EXPECT_EQ(Rule(), 0);
    SetText("T12", "0");
    EXPECT_EQ(Rule(), 10);
}

TEST_F(InputCheckTest, WithoutFootingItsCoversAndSizesPass) {
    // Index 0 is "なし", so negative footing covers and a negative footing size no longer fail rules
    // 16, 17 or 21.
    Ctl<QComboBox>("Cbo_F").setCurrentIndex(0);
    SetText("Tか(4)", "-5");
    SetText("Tか(5)", "-5");
    SetText("T15", "-1");
    SetText("T16", "0");
    EXPECT_EQ(Rule(), 0);
}

TEST_F(InputCheckTest, AllowableStressesAreNotCheckedUnderTheLimitStateMethod) {
    // Under OS(0) this fails rule 35; OS(1) with O係防(1) passes.
    SetText("T許(0)", "0");
    Select("OS(1)");
    Select("O係防(1)");
    EXPECT_EQ(Rule(), 0);
}

// A new project stops at rule 1: the defaults set the caisson top and
// bottom to 0.
TEST_F(InputCheckTest, ANewProjectFailsRuleOne) {
    NEED_CONTROLS("Txt(2)", "T揚(1)", "l_bk(0)", "HiT(0)");
    // State and data go back to their defaults, and SetValue shows them on the screens the rules
    // read; the top and bottom are both 0.
    core::ResetState();
    core::InitData();
    app::SetValue(S());
    EXPECT_EQ(Rule(), 1);
}

}  // namespace
