#include "ui/screens/design_conditions.h"

#include "ui/screens/controls.h"
#include "ui/screens/input_framework.h"

namespace screens {

namespace {

// Frames without a name of their own in the old layout are named after
// what they hold.
const FrameDef kFrames[] = {
    // name                parent   caption                  row col rows cols
    {"FrameUnitWeight",    "F1(1)", "単位体積重量(kN/m3)",   0,  0,  2,   1},
    {"FrameFillK0",        "F1(1)", "中詰静止土圧係数",       0,  1},
    {"FrameWallNames",     "F1(1)", "壁の名称等",             1,  1},
    {"FrameAllowable",     "F1(6)", "許容応力度(N/mm2)",      0,  0},
};

const ControlDef kControls[] = {
    // name      first last kind            captions                                  mask frame
    {"Txt",      0,    0,   Kind::TextBox,   "業務名称",                               "", "F1(0)"},
    {"T単重",    1,    10,  Kind::NumberBox,
     "鉄筋コンクリート|ふた|中詰砂（空中）|中詰砂（水中）|海水|ﾊﾞﾗｽﾄ材１(浮遊時)|"
     "ﾊﾞﾗｽﾄ材１(完成後)|摩擦増大マット|ﾊﾞﾗｽﾄ材２(浮遊時)|ﾊﾞﾗｽﾄ材２(完成後)",        "", "FrameUnitWeight"},
    {"Txt",      1,    1,   Kind::NumberBox, "",                                       "", "FrameFillK0"},
    {"txtSName", 0,    8,   Kind::NameBox,
     "①|②|③|④|海側・陸側／港外側・港内側||堤頭側・堤幹側||②と③をまとめる場合の名称", "", "FrameWallNames"},
    {"T許",      0,    2,   Kind::NumberBox, "鉄筋(σsa)|ｺﾝｸﾘｰﾄ(σca)|せん断(τa)",      "", "FrameAllowable"},
};

}  // namespace

void BuildDesignConditionPages(InputScreens& screens) {
    BuildFrames(screens, kFrames);
    BuildControls(screens, kControls);
    // The method page shows the limit-state materials until the design
    // method says otherwise.
    screens.Controls().Widget("F1(6)").hide();
}

}  // namespace screens
