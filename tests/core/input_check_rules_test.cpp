/*
 * Tests the chloride-setting checks. FirstChlorideFault returns the first field of a
 * ChlorideSetRec that misses its bound, and gives that field's message text. ShowInputDataError
 * shows such a text in a message box. Each table row starts from Valid() and changes only the
 * fields under test, so any fault comes from that change alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/input_check_rules.h"
#include "support/scripted.h"

namespace {

using core::ChlorideField;

// All four checked values lie well above the bound, so Valid() alone gives ChlorideField::None and
// an empty text.
core::ChlorideSetRec Valid() {
    core::ChlorideSetRec c;
    c.Clim = 1.2;
    c.DesignLife = 50;
    c.Dk = 0.1;
    c.D0 = 200;
    return c;
}

TEST(ChlorideRules, TheFirstSettingBelowTheBoundFailsInTheOrderOfTheRules) {
    struct Row {
        const char* what;
        void (*change)(core::ChlorideSetRec&);
        ChlorideField field;
        const char* text;
    };
    // The rows pin the bound down: 0.00001 passes and 0.0000099 fails. NaN fails as well. The last
    // row sets both T and D0 to 0, and only T is reported, which shows the rules run in a fixed
    // order and stop at the first fault.
    const Row rows[] = {
        {"all valid", [](core::ChlorideSetRec&) {}, ChlorideField::None, ""},
        {"at the bound", [](core::ChlorideSetRec& c) { c.Clim = c.DesignLife = c.Dk = c.D0 = 0.00001; },
         ChlorideField::None, ""},
        {"Clim 0", [](core::ChlorideSetRec& c) { c.Clim = 0; }, ChlorideField::Clim,
         "鋼材腐食発生限界濃度Climが不正です！"},
        {"t below the bound", [](core::ChlorideSetRec& c) { c.DesignLife = 0.0000099; },
         ChlorideField::DesignLife, "設計耐用年数Tが不正です！"},
        {"Dk NaN", [](core::ChlorideSetRec& c) { c.Dk = std::nan(""); }, ChlorideField::Dk,
         "コンクリートの塩化物イオンに対する拡散係数の特性値Dkが不正です！"},
        {"D0 negative", [](core::ChlorideSetRec& c) { c.D0 = -200; }, ChlorideField::D0,
         "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数D0が不正です！"},
        {"t and D0: t first", [](core::ChlorideSetRec& c) { c.DesignLife = 0; c.D0 = 0; },
         ChlorideField::DesignLife, "設計耐用年数Tが不正です！"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        core::ChlorideSetRec c = Valid();
        r.change(c);
        std::string text;
        EXPECT_EQ(core::FirstChlorideFault(c, &text), r.field);
        EXPECT_EQ(text, r.text);
    }
}

TEST(ChlorideRules, TheMessageHasTwoLinesTheExclamationIconAndTheCheckTitle) {
    testsupport::Scripted os;
    os.QueueMsgBox(plat::ID_OK);
    core::ShowInputDataError("設計耐用年数Tが不正です！");
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    // The prompt puts the fixed heading and the given message on two lines, joined by a CR.
    EXPECT_EQ(os.msgBoxes[0].prompt, "入力データエラー\r設計耐用年数Tが不正です！");
    // 48 is MB_OK (0) combined with the exclamation icon (0x30) in the Windows message-box flags.
    EXPECT_EQ(os.msgBoxes[0].style, 48);
    EXPECT_EQ(os.msgBoxes[0].title, "入力項目チェック");
}

}  // namespace
