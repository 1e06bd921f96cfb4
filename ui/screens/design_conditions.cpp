/*
 * Declares the frames and controls of the design-condition pages F1(0) to F1(7) in two tables,
 * builds them, then adds what the tables cannot express. BuildDesignConditionPages builds the
 * frames first and the controls second, because every control row names the frame it sits in. It
 * then fills the extra-room lists, hides the spare tide check boxes, sets tool tips, builds the
 * tide diagram and connects the option handlers. Every later step finds a control only through the
 * screen's ControlRegistry by its "Name(index)" name, so the names in these tables are what the
 * handlers depend on.
 */
#include "ui/screens/design_conditions.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/qt/qt_platform.h"
#include "ui/screens/controls.h"
#include "ui/screens/design_options.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/tide_diagram.h"

namespace screens {

namespace {

using plat::qt::ToQ;

// Frames without a name of their own in the old layout are named after
// what they hold. Each option group sits in a frame of its own, so that its
// buttons exclude each other.
const FrameDef kFrames[] = {
    // name                 parent   caption                                   row col rows cols
    // Page 0: method, facility, standard and bars.
    {"FrameTitle",          "F1(0)", "",                                       0,  0,  1,   2},
    {"FrameMethod",         "F1(0)", "設計法",                                 1,  0},
    {"FrameFacility",       "F1(0)", "施設",                                   1,  1},
    {"FFF(75)",             "F1(0)", "函の検討方法 ※防波堤のみ有効",           2,  0},
    {"FFF(88)",             "F1(0)", "堤頭側の設定",                           2,  1},
    {"FrameBarStd",         "F1(0)", "鉄筋の規格",                             3,  0},
    {"FrameBarSize",        "F1(0)", "使用鉄筋径",                             3,  1},
    {"FramePitch",          "F1(0)", "鉄筋ﾋﾟｯﾁ(cm)",                           4,  0},
    {"FrameMomDiv",         "F1(0)", "モーメント分割数",                       4,  1},
    {"FrameRounding",       "F1(0)", "丸めの方法",                             5,  0},
    {"FrameChloride",       "F1(0)", "塩化物イオンの検討",                     5,  1},
    {"FrameLoadDec",        "F1(0)", "小数点以下桁数－荷重",                   6,  0},
    {"FrameMomDec",         "F1(0)", "小数点以下桁数－モーメント",             6,  1},
    // Page 1: unit weights, fill, names and the extra room load.
    {"FrameUnitWeight",     "F1(1)", "単位体積重量(kN/m3)",                    0,  0,  3,   1},
    {"FrameFillK0",         "F1(1)", "中詰静止土圧係数",                       0,  1},
    {"FrameWallNames",      "F1(1)", "壁の名称等",                             1,  1},
    {"FrameExtraLoad",      "F1(1)", "隔室自重に追加する荷重(kN/m2)",          2,  1},
    // Page 2: tide levels and the tide levels checked.
    {"FFF(18)",             "F1(2)", "潮位、水位、喫水",                       0,  0,  1,   2},
    {"FrameTideChk",        "F1(2)", "検討潮位－順方向",                       1,  0},
    {"FrameTideChkTei",     "F1(2)", "検討潮位－堤頭方向",                     1,  1},
    {"FrameTideChkUlt",     "FrameTideChk", "終局",                            0,  0},
    {"FrameTideChkSvc",     "FrameTideChk", "使用",                            0,  1},
    {"FrameTideChkTeiUlt",  "FrameTideChkTei", "終局",                         0,  0},
    {"FrameTideChkTeiSvc",  "FrameTideChkTei", "使用",                         0,  1},
    {"FrameLwl",            "F1(2)", "L.W.L時の検討（防波堤のみ）※現在未使用",  2,  0,  1,   2},
    // Page 3: side walls. The frames with the longest captions take the
    // whole width, so that the page fits the window as it starts.
    {"FrameWallWidth",      "F1(3)", "完成後側壁の換算作用幅",                 0,  0},
    {"FrameWallConv",       "F1(3)", "完成後側壁設計荷重の換算方法",           0,  1},
    {"FrameWallLoadComp",   "F1(3)", "側壁波圧作用時、各状態からの設計荷重の採用方法", 1, 0, 1, 2},
    {"FrameLidWeight",      "F1(3)", "完成後側壁内部荷重計算時、前面水位＞ふた下標高の場合", 2, 0},
    {"FrameWaveNeg",        "F1(3)", "側壁波圧作用時において合計荷重がマイナス値になった場合", 2, 1},
    {"FrameLandSurch",      "F1(3)", "法線平行方向陸側側壁－完成後(主働土圧非考慮時)の載荷重", 3, 0},
    {"FrameInnerWater",     "F1(3)", "法線平行方向側壁陸側の内部水圧(係船岸のみ)", 3, 1},
    {"FrameCornerWave",     "F1(3)", "法線直角方向側壁の隅角部Ⅲのモーメント",  4,  0},
    {"FrameBackEarth",      "F1(3)", "背面土圧作用時の後壁の設計荷重",         4,  1},
    {"FrameFourEdge",       "F1(3)", "完成後側壁外側からの荷重作用時(波圧、主働土圧)のモーメント計算", 5, 0, 1, 2},
    {"FrameCornerCorr",     "F1(3)", "側壁隅角部の不釣合モーメント補正(Ⅲ軸について)", 6, 0, 1, 2},
    {"FrameCornerCorr2",    "F1(3)", "側壁隅角部の不釣合モーメント補正(法直方向室数が1室の場合)", 7, 0, 1, 2},
    {"FrameLambda",         "F1(3)", "辺長比λとモーメント係数",                8,  0},
    // Page 4: bottom slab, footing and partition walls.
    {"FrameSlabLoadComp",   "F1(4)", "底版各状態からの設計荷重の採用方法",     0,  0,  1,   2},
    {"FrameSlabConv",       "F1(4)", "合成荷重に変化点がある場合の換算ルール－底版、フーチング", 1, 0},
    {"FrameSlabBarOrder",   "F1(4)", "底版鉄筋の配筋順",                       1,  1},
    {"FrameSlabConvex",     "F1(4)", "合成荷重に凸型が発生した場合の処理－底版", 2, 0},
    {"FrameFootConvex",     "F1(4)", "合成荷重に凸型が発生した場合の処理－フーチング", 2, 1},
    {"FrameMatFriction",    "F1(4)", "摩擦増大マット考慮時の静水圧－底版",     3,  0},
    {"FrameRoomCompare",    "F1(4)", "モーメント計算時のLyの採用ルール",       3,  1},
    {"FrameFootShearSec",   "F1(4)", "フーチングのせん断力の検討断面",         4,  0},
    {"FrameFootShear",      "F1(4)", "フーチングのせん断力の検討(限界状態のみ)", 5, 0, 1, 2},
    {"FramePullPos",        "F1(4)", "隔壁－側壁との抜け出しの作用力の検討位置", 6, 0},
    {"FramePullRange",      "F1(4)", "隔壁－底版の抜け出しの作用範囲(鉛直筋)", 6,  1},
    {"FramePullLoad",       "F1(4)", "隔壁－底版の抜け出し計算に使用する荷重", 7,  0},
    {"FramePullWidth",      "F1(4)", "隔壁－底版との抜け出しの作用幅LX",       7,  1},
    // Page 5: haunch places, limit-state details, fatigue and output.
    {"FrameHaunch",         "F1(5)", "有効厚にハンチ/3を考慮する箇所",         0,  0,  1,   2},
    {"FrameHaunchWallH",    "FrameHaunch", "側壁水平方向",                     0,  0},
    {"FrameHaunchWallV",    "FrameHaunch", "側壁鉛直方向",                     0,  1},
    {"FrameHaunchPartH",    "FrameHaunch", "隔壁水平方向",                     0,  2},
    {"FrameHaunchPartV",    "FrameHaunch", "隔壁鉛直方向",                     0,  3},
    {"FrameHaunchSlabMY",   "FrameHaunch", "底版MY方向",                       1,  0},
    {"FrameHaunchSlabMX",   "FrameHaunch", "底版MX方向",                       1,  1},
    {"FrameHaunchFoot",     "FrameHaunch", "フーチング",                       1,  2},
    {"FrameCover",          "F1(5)", "使用限界のかぶりC",                      1,  0},
    {"FrameMark",           "F1(5)", "※マークの表示方法",                     1,  1},
    {"FrameFatAlt",         "F1(5)", "疲労限界－コンクリート応力度(σc)が交番する場合", 2, 0},
    {"FrameFatPhi",         "F1(5)", "疲労限界－径の異なる交互配筋の場合のφの採用ルール", 2, 1},
    {"FrameMomSum",         "F1(5)", "モーメント総括に状態を表示する",         3,  0},
    {"FrameFigText",        "F1(5)", "荷重図－荷重値の文字サイズ",             3,  1},
    {"FrameFigRotate",      "F1(5)", "横表示の図(底版－法直/法平方向の検討、配筋結果)の向き", 4, 0},
    {"FrameSlabAllOut",     "F1(5)", "配筋結果の出力－底版",                   4,  1},
    // Page 6: the frame of each design method.
    {"FrameAllowable",      "F1(6)", "許容応力度(N/mm2)",                      0,  0},
    {"FrameInstallLoad",    "F1(6)", "据付時隔壁の荷重",                       1,  0},
    {"FrameSymRebar",       "F1(6)", "配筋方法※現在未使用",                    2,  0},
    {"FrameCalmCheck",      "F1(6)", "静穏時の検討(底版、フーチング)をする(防波堤のみ)", 3, 0},
    {"FrameMaterials",      "F1(7)", "",                                       0,  0},
    {"FrameYoung",          "F1(7)", "ヤング係数(kN/mm2)",                     1,  0},
    {"FrameShrink",         "F1(7)", "コンクリートの収縮およびクリープ等によるひび割れ幅の増加　", 2, 0},
    {"FrameBarDia",         "F1(7)", "下記計算式中の鉄筋径φの採用値",         3,  0},
};

// The option buttons of a group take the index that is stored as its value.
const ControlDef kControls[] = {
    // name      first last kind                 captions                                  mask frame
    // Page 0.
    {"Txt",      0,   0,   Kind::TextBox,      "業務名称",                               "", "FrameTitle"},
    {"OS",       0,   1,   Kind::OptionButton, "許容応力度法|限界状態設計法",            "", "FrameMethod"},
    {"ChkK2007", -1,  -1,  Kind::CheckBox,     "H19基準を採用",                          "", "FrameMethod"},
    {"cmd2007",  -1,  -1,  Kind::CommandButton, "H19基準詳細",                           "", "FrameMethod"},
    {"O係防",    1,   2,   Kind::OptionButton, "係船岸（護岸）|防波堤",                  "", "FrameFacility"},
    {"O函",      0,   1,   Kind::OptionButton, "通常|堤頭函として検討",                  "", "FFF(75)"},
    {"Chk堤頭側底版省略", -1, -1, Kind::CheckBox, "堤頭方向の底版の検討を省略する",      "", "FFF(75)"},
    {"O堤方",    0,   1,   Kind::OptionButton, "パターンA|パターンB",                    "", "FFF(88)"},
    {"OKikaku",  0,   1,   Kind::OptionButton, "JIS|TCVN",                               "", "FrameBarStd"},
    {"Combo1",   -1,  -1,  Kind::ComboBox,     "上限",                                   "", "FrameBarSize"},
    {"Combo2",   -1,  -1,  Kind::ComboBox,     "下限",                                   "", "FrameBarSize"},
    {"opt_p1",   1,   3,   Kind::OptionButton, "12.5/25/50|15/30/60|10/20/40",           "", "FramePitch"},
    {"oM",       1,   2,   Kind::OptionButton, "６|８",                                  "", "FrameMomDiv"},
    {"O丸め",    1,   2,   Kind::OptionButton, "五捨五入(JISの丸め規則Ａ)|四捨五入(JISの丸め規則Ｂ)", "", "FrameRounding"},
    {"O示方",    1,   2,   Kind::OptionButton, "しない|する",                            "", "FrameChloride"},
    {"cmd2002",  -1,  -1,  Kind::CommandButton, "塩化物イオン詳細",                      "", "FrameChloride"},
    {"OKetaK",   2,   3,   Kind::OptionButton, "小数点以下２桁まで|３桁まで",            "", "FrameLoadDec"},
    {"OKetaM",   2,   3,   Kind::OptionButton, "小数点以下２桁まで|３桁まで",            "", "FrameMomDec"},
    // Page 1.
    {"T単重",    1,   10,  Kind::NumberBox,
     "鉄筋コンクリート|ふた|中詰砂（空中）|中詰砂（水中）|海水|ﾊﾞﾗｽﾄ材１(浮遊時)|"
     "ﾊﾞﾗｽﾄ材１(完成後)|摩擦増大マット|ﾊﾞﾗｽﾄ材２(浮遊時)|ﾊﾞﾗｽﾄ材２(完成後)",        "", "FrameUnitWeight"},
    {"Txt",      1,   1,   Kind::NumberBox,    "",                                       "", "FrameFillK0"},
    {"txtSName", 0,   8,   Kind::NameBox,
     "①|②|③|④|海側・陸側／港外側・港内側||堤頭側・堤幹側||②と③をまとめる場合の名称", "", "FrameWallNames"},
    {"cmdSName", 0,   2,   Kind::CommandButton, "係船岸(従来)で初期化|防波堤で初期化|係船岸で初期化", "", "FrameWallNames", -1, 1},
    // Two places, each a room (0 none, 1..8 rooms A..H) and its load.
    {"LblExtraRoom", -1, -1, Kind::Label,      "隔室",                                   "", "FrameExtraLoad", 0, 1},
    {"LblExtraLoad", -1, -1, Kind::Label,      "作用荷重",                               "", "FrameExtraLoad", 0, 2},
    {"cbo_Extra自重", 0, 1, Kind::ComboBox,    "箇所1|箇所2",                            "", "FrameExtraLoad", 1, 0},
    {"Txt",      100, 101, Kind::NumberBox,    "",                                       "", "FrameExtraLoad", 1, 1},
    // Page 2. The H.W.L row lies over the R.W.L row; the facility shows one.
    {"Lbl",      11,  11,  Kind::Label,        "R.W.L(m) 完成後底版の設計水位",          "", "FFF(18)", 0, 0},
    {"Lbl",      13,  13,  Kind::Label,        "H.W.L(m) 完成後底版の設計水位",          "", "FFF(18)", 0, 0},
    {"TH1",      10,  10,  Kind::NumberBox,    "",                                       "0.000", "FFF(18)", 0, 0},
    {"TH1",      12,  12,  Kind::NumberBox,    "",                                       "0.000", "FFF(18)", 0, 0},
    {"Lbl",      12,  12,  Kind::Label,        "任意潮位(m)",                            "", "FFF(18)", 1, 0},
    {"TH1",      11,  11,  Kind::NumberBox,    "",                                       "0.000", "FFF(18)", 1, 0},
    {"Lbl",      210, 210, Kind::Label,        "名称",                                   "", "FFF(18)", 1, 2},
    {"txtNName", -1,  -1,  Kind::NameBox,      "",                                       "", "FFF(18)", 1, 2},
    {"Lbl",      211, 211, Kind::Label,        "※任意潮位は名称が空白の場合は検討しません", "", "FFF(18)", 2, 0},
    {"TH1",      13,  15,  Kind::NumberBox,
     "L.W.L(m) 完成後側壁の設計水位|完成後の内部水位(m)|喫水(m)",                   "0.000", "FFF(18)", 3, 0},
    {"Chk検討潮位", 1, 4,  Kind::CheckBox,     "H.W.L|L.W.L|任意潮位|予備",              "", "FrameTideChkUlt"},
    {"Chk検討潮位", 5, 8,  Kind::CheckBox,     "H.W.L|L.W.L|任意潮位|予備",              "", "FrameTideChkSvc"},
    {"Chk検討潮位Tei", 1, 4, Kind::CheckBox,   "H.W.L|L.W.L|任意潮位|予備",              "", "FrameTideChkTeiUlt"},
    {"Chk検討潮位Tei", 5, 8, Kind::CheckBox,   "H.W.L|L.W.L|任意潮位|予備",              "", "FrameTideChkTeiSvc"},
    {"OLWL",     1,   2,   Kind::OptionButton, "検討する|検討しない",                    "", "FrameLwl"},
    // Page 3.
    {"O幅",      1,   3,   Kind::OptionButton,
     "①完成後の内部水位から底版の1/2まで|②ケーソン天端から底版の1/2まで|"
     "内側からの荷重は①、外側からの荷重(波圧、主働土圧)は②",                      "", "FrameWallWidth"},
    {"O壁換算",  1,   3,   Kind::OptionButton,
     "①等分布荷重に換算|②台形荷重に換算|内側からの荷重は①、外側からの荷重は②",  "", "FrameWallConv"},
    {"O荷重比較S", 1, 3,   Kind::OptionButton,
     "各状態をスパン両端の荷重の合計で比較し、最大の状態を採用|"
     "各作用点で全状態の最大荷重を採用|"
     "スパンの各側で決定する状態を採用(両側で異なる場合は２状態)",                "", "FrameWallLoadComp"},
    {"O波荷重",  1,   2,   Kind::OptionButton,
     "波圧作用時の荷重を無視する|三角形荷重(波圧の上端で最大、下端で0)",           "", "FrameWaveNeg"},
    {"Oふた",    1,   2,   Kind::OptionButton, "ふた重量を水中重量とする|ふた重量を空中重量とする", "", "FrameLidWeight"},
    {"O内部水圧", 0,  1,   Kind::OptionButton, "L.W.Lとの水位差|R.W.Lとの水位差",        "", "FrameInnerWater"},
    {"O陸側載荷重", 0, 1,  Kind::OptionButton, "入力値(従来)|無視する(施工時と同じ)",    "", "FrameLandSurch"},
    {"O背面土圧Sw", 0, 1,  Kind::OptionButton,
     "背面土圧非考慮時の完成後内部荷重と比較(従来)|完成後内部荷重を無視する",       "", "FrameBackEarth"},
    {"O側M",     1,   2,   Kind::OptionButton,
     "法線平行方向の隅角部Ⅲの波圧(土圧)を考慮する|考慮しない",                     "", "FrameCornerWave"},
    {"O四辺",    1,   5,   Kind::OptionButton,
     "三辺固定版のみ|三辺・四辺固定版(係数表を1/4で補間)|三辺・四辺固定版(係数表を計算)|"
     "四辺固定版のみ(係数表を1/4で補間)|四辺固定版のみ(係数表を計算)",              "", "FrameFourEdge"},
    {"O補正",    1,   2,   Kind::OptionButton,
     "通常の補正|内側筋は大きい値を低減せずに補正、外側筋は補正せず大きい値",       "", "FrameCornerCorr"},
    {"O補正2",   1,   2,   Kind::OptionButton,
     "通常の補正|港外側を補正し、陸側直角方向側壁のスパン(Ⅰ)に置き換えてから陸側を補正", "", "FrameCornerCorr2"},
    {"Oλ",       1,   2,   Kind::OptionButton, "λに最も近い係数表|係数表の間を補間",    "", "FrameLambda"},
    // Page 4.
    {"O荷重比較T", 1, 3,   Kind::OptionButton,
     "各状態をスパン両端の荷重の合計で比較し、最大の状態を採用|"
     "各作用点で全状態の最大荷重を採用|"
     "スパンの各側で決定する状態を採用(両側で異なる場合は２状態)",                "", "FrameSlabLoadComp"},
    {"O底換算",  0,   1,   Kind::OptionButton, "台形荷重に換算(従来)|等分布荷重に換算",  "", "FrameSlabConv"},
    {"O凸T",     1,   4,   Kind::OptionButton,
     "凸部を等分布荷重に換算|凸部を近い作用点に移動|凸部を無視|凸部にも通常の換算を適用", "", "FrameSlabConvex"},
    {"O凸F",     1,   4,   Kind::OptionButton,
     "凸部を等分布荷重に換算|凸部を近い作用点に移動|凸部を無視|凸部にも通常の換算を適用", "", "FrameFootConvex"},
    {"OTH",      1,   2,   Kind::OptionButton, "法線直角方向の鉄筋を外側|法線平行方向の鉄筋を外側", "", "FrameSlabBarOrder"},
    {"OLySel",   0,   1,   Kind::OptionButton, "端室と中室の大きい方(従来)|小さい方",    "", "FrameRoomCompare"},
    {"O摩",      1,   2,   Kind::OptionButton,
     "Sf＝(喫水＋乾舷)×海水の単位体積重量|Sf＝(喫水＋乾舷－マット厚)×海水の単位体積重量", "", "FrameMatFriction"},
    {"OFSSw",    1,   3,   Kind::OptionButton,
     "壁の前面|壁の前面から付け根高さの1/2の位置|同上(コンクリート標準示方書の方法)", "", "FrameFootShearSec"},
    {"Oせん断",  0,   2,   Kind::OptionButton,
     "棒部材 Vcd＝βd・βp・βn・fvcd・bw・d/γb|ディープビーム Vcd＝βd・βp・βa・fdd・bw・d/γb|"
     "ディープビーム Vdd＝(βd・βn＋βw)βp・βa・fdd・bw・d/γb",                    "", "FrameFootShear"},
    {"ONukeL2",  0,   1,   Kind::OptionButton, "底版中心線|底版中心線からL/2上",         "", "FramePullPos"},
    {"ONukeR",   1,   2,   Kind::OptionButton, "底版との付着部分のみ|隔壁全体",          "", "FramePullRange"},
    {"ONukeP",   1,   2,   Kind::OptionButton, "最大下向き荷重|スパン両端の荷重の平均の最大", "", "FramePullLoad"},
    {"ONukeW",   0,   1,   Kind::OptionButton, "最大スパン(基準の方法)|両側のスパンの平均", "", "FramePullWidth"},
    // Page 5: one check box per bit of the haunch places.
    {"ChkH",     0,   2,   Kind::CheckBox,     "Ⅰ－１、Ⅱ－１|Ⅲ－１|Ⅲ－２以降",          "", "FrameHaunchWallH"},
    {"ChkH",     3,   5,   Kind::CheckBox,     "Ⅰ－１、Ⅱ－１|Ⅲ－１|Ⅲ－２以降",          "", "FrameHaunchWallV"},
    {"ChkH",     6,   8,   Kind::CheckBox,     "Ⅰ－１、Ⅱ－１|Ⅲ－１|Ⅲ－２以降",          "", "FrameHaunchPartH"},
    {"ChkH",     9,   11,  Kind::CheckBox,     "Ⅰ－１、Ⅱ－１|Ⅲ－１|Ⅲ－２以降",          "", "FrameHaunchPartV"},
    {"ChkH",     12,  12,  Kind::CheckBox,     "Ⅰ－１、Ⅰ－５　Ⅱ－１、Ⅱ－５",             "", "FrameHaunchSlabMY"},
    {"ChkH",     16,  16,  Kind::CheckBox,     "Ⅲ－１、Ⅲ－５",                          "", "FrameHaunchSlabMY"},
    {"ChkH",     13,  13,  Kind::CheckBox,     "Ⅲ－２～４",                              "", "FrameHaunchSlabMY"},
    {"ChkH",     17,  19,  Kind::CheckBox,     "Ⅰ－１、Ⅰ－５　Ⅱ－１、Ⅱ－５|Ⅲ－１、Ⅲ－５|Ⅲ－２～４", "", "FrameHaunchSlabMX"},
    {"ChkH",     14,  15,  Kind::CheckBox,     "下側(曲げ)|下側(せん断)",                "", "FrameHaunchFoot"},
    {"OC",       1,   2,   Kind::OptionButton, "入力値|最小かぶり(外側7cm、内側5cm)",    "", "FrameCover"},
    {"O※",       0,   2,   Kind::OptionButton,
     "使用限界で決定した箇所に表示(従来)|終局の安全率＜使用のひび割れ比の箇所に表示|表示しない", "", "FrameMark"},
    {"O交",      1,   2,   Kind::OptionButton, "永続作用による応力度σpを0とする|0としない", "", "FrameFatAlt"},
    {"Oφ",       1,   3,   Kind::OptionButton, "小さい方|大きい方|主筋",                 "", "FrameFatPhi"},
    {"OZo",      1,   2,   Kind::OptionButton, "する|しない",                            "", "FrameMomSum"},
    {"OMoji",    1,   2,   Kind::OptionButton, "標準(100%)|大きめ(120%)",                "", "FrameFigText"},
    {"OYoko",    0,   1,   Kind::OptionButton, "従来(タイトル左、文字は下・左)|180度回転(タイトル右、文字は上・右)", "", "FrameFigRotate"},
    {"O底版全出力", 0, 1,  Kind::OptionButton, "間引く(初期値)|すべての格子を出力(ピッチは省略)", "", "FrameSlabAllOut"},
    // Page 6, allowable-stress method.
    {"T許",      0,   2,   Kind::NumberBox,    "鉄筋(σsa)|ｺﾝｸﾘｰﾄ(σca)|せん断(τa)",      "", "FrameAllowable"},
    {"O据付",    1,   2,   Kind::OptionButton, "長期荷重に換算(P＝P/1.5)|短期荷重(Pのまま)", "", "FrameInstallLoad"},
    {"O対称",    1,   2,   Kind::OptionButton, "対称配筋|非対称配筋",                    "", "FrameSymRebar"},
    {"O静",      1,   2,   Kind::OptionButton, "検討する|検討しない",                    "", "FrameCalmCheck"},
    // Page 6, limit-state method.
    {"TG",       0,   1,   Kind::NumberBox,
     "鉄筋の引張降伏強度 f'yk(N/mm2)|ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)",             "0.0", "FrameMaterials"},
    {"TG",       2,   3,   Kind::NumberBox,
     "下(外)筋の許容ひび割れ幅Wlimの係数|上(内)筋の許容ひび割れ幅Wlimの係数",       "0.0000", "FrameMaterials"},
    {"TG",       6,   6,   Kind::NumberBox,    "鉄筋の引張強度 fuk(N/mm2)",              "0.0", "FrameMaterials"},
    {"TG",       4,   5,   Kind::NumberBox,    "Es：鉄筋|Ec：ｺﾝｸﾘｰﾄ",                    "0.0", "FrameYoung"},
    {"Lbl",      334, 334, Kind::Label,        "ヤング係数比 n =Es/Ec",                  "", "FrameYoung", 2, 0},
    {"Lbl",      333, 333, Kind::Label,        "------",                                 "", "FrameYoung", 2, 1},
    // The strains have a rule of their own on leaving (design_options.cpp).
    {"TG",       7,   9,   Kind::NameBox,      "εφ 側壁|εφ 底版・フーチング|εφ 隔壁",    "", "FrameShrink"},
    {"O鉄",      1,   2,   Kind::OptionButton, "公称直径|呼び径",                        "", "FrameBarDia"},
};

}  // namespace

// A refused row does not stop the rest, so one wrong name leaves only that control out while the
// page still appears. A later Get of that name then reports a failure and hands back a spare
// widget that is never shown. A NumberBox row with mask "" (T単重, Txt(1), Txt(100), Txt(101), T許)
// takes its mask from the number-box table, and a row with no entry there is refused. TH1 and TG
// rows carry their own masks, such as "0.000", or "0.0000" for TG(2) and TG(3).
void BuildDesignConditionPages(InputScreens& screens) {
    // Frame rows are built top to bottom, and a parent must already exist. FrameTideChkUlt and
    // FrameTideChkSvc come after FrameTideChk, and the seven haunch frames come after FrameHaunch.
    // A nested frame moved above its parent would be refused for an unknown parent. The last two
    // numbers are spans. FrameTitle takes both columns of row 0 of F1(0). FrameUnitWeight takes
    // three rows of column 0 of F1(1), beside FrameFillK0, FrameWallNames and FrameExtraLoad.
    BuildFrames(screens, kFrames);
    // Each control row expands to the elements Name(first) to Name(last), with its captions split
    // on "|" one per element. T単重 1..10 gives T単重(1) to T単重(10) with ten captions. txtSName 0..8
    // has nine entries, of which the sixth and eighth are empty, so txtSName(5) and txtSName(7)
    // get no caption. Rows that share a base name (Txt, Lbl, TH1, TG, ChkH) must keep their index
    // ranges disjoint, because a second Txt(1) would be refused as a duplicate.
    BuildControls(screens, kControls);
    // Elements land in a frame's rows in table order, not index order. Each ChkH row in
    // FrameHaunchSlabMY has row -1 and goes below what the frame already holds, so it shows
    // ChkH(12), ChkH(16) and ChkH(13) from top to bottom. Rows with an explicit row may share a
    // cell. Lbl(11) with TH1(10) and Lbl(13) with TH1(12) all sit at row 0 of FFF(18), and
    // O係防_Click shows one pair.
    ControlRegistry& reg = screens.Controls();
    // The room lists are filled here because a ComboBox row gives only its caption label. Each of
    // cbo_Extra自重(0) and (1) gets the nine items "0" to "8", so the item index equals the stored
    // room number: 0 for none, 1 to 8 for rooms A to H.
    for (int i = 0; i <= 1; ++i) {
        // The combos run down rows 1 and 2 from column 1 of FrameExtraLoad, under the header
        // LblExtraRoom at row 0, column 1. Their captions 箇所1 and 箇所2 sit in column 0. Their loads
        // Txt(100) and Txt(101) start at row 1 with the box in column 2, under LblExtraLoad.
        auto& room = reg.Get<QComboBox>("cbo_Extra自重", i);
        for (int k = 0; k <= 8; ++k) room.addItem(QString::number(k));
        // Each list starts at item 0, no room.
        room.setCurrentIndex(0);
    }
    // The spare tide levels are kept with the others but never offered.
    for (const char* name : {"Chk検討潮位", "Chk検討潮位Tei"}) {
        // Element 4 is the last of the ultimate-state boxes 1..4 and element 8 the last of the
        // service-state boxes 5..8, both captioned "予備". Hiding them keeps them registered, so Get
        // by name still finds them and their checked state can still be set and read.
        reg.Widget(ElementName(name, 4)).hide();
        reg.Widget(ElementName(name, 8)).hide();
    }
    // OKikaku(0) is JIS and OKikaku(1) is TCVN, following the caption order "JIS|TCVN". The
    // selected index is what OKikaku_Click passes on to SetCombo12 as the bar standard.
    reg.Get<QRadioButton>("OKikaku", 0).setToolTip(ToQ("JIS G 3112(通常はこちら)"));
    reg.Get<QRadioButton>("OKikaku", 1).setToolTip(ToQ("ベトナムでの規格"));
    // TH1(15) is the third element of the TH1 13..15 row, the draft box. Widget reaches it by its
    // full element name and needs no cast to a particular control class.
    reg.Widget("TH1(15)").setToolTip(ToQ("浮遊時を検討しない場合は0を入力してください"));
    BuildTideDiagram(screens);
    // ConnectDesignOptions finds OS, O係防, O函, O示方, OKikaku, cmdSName and TG by name, so it must
    // run after BuildControls. If run earlier, each Get would report a failure and connect to a
    // spare widget instead. It only connects signals and runs no handler here, so the pages keep
    // the state the tables gave them until a button is next checked.
    ConnectDesignOptions(screens);
    // The method page shows the limit-state materials until the design
    // method says otherwise.
    reg.Widget("F1(6)").hide();
}

}  // namespace screens
