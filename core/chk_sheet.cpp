/*
 * Writes the input-item list report "ChkSheet.pdt" from the shared design data. Most blocks are
 * described as vectors of ChkLine, each line holding getter lambdas, and one loop, WriteTable,
 * evaluates every line against the data and sends one field to the report. The load and fatigue
 * blocks compute their field numbers from indices, so they are written directly by functions.
 * WriteChkSheet opens the report, writes the blocks in a fixed order, picks some blocks by the
 * facility, method and option switches, and closes it. Template lines switch the report's form
 * before the fields that belong to it, so the order of a table is the order of the output.
 */
#include "core/chk_sheet.h"

#include <functional>
#include <string>
#include <vector>

#include "core/captions.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"

namespace core {

namespace {

using Dd = const DesignData&;

// ---- The kinds of lines, described by tables ----------------------------

// How an option's value is turned into its text: the first case that fits
// gives the text, or no line at all.
constexpr int kNonZero = -30001;   // any value but 0
// FindCase checks cases in list order, so a kOtherwise case must come last: placed earlier, it
// would hide every case after it.
constexpr int kOtherwise = -30002; // every value, also outside the documented range

// When written is false, a matched case suppresses the line instead of writing it. NoLine builds
// such a case for values outside the listed ones.
struct OptCase {
    int test;
    std::string text;
    bool written = true;
};

OptCase NoLine(int test) { return {test, "", false}; }

enum class Kind {
    Template,  // "$0  " / "$1  " and a template name
    Option,    // value as a whole number, then the case's text
    Number,    // FormatNum(width, decimals, value)
    Whole,     // value as a whole number, nothing else
    Text,      // a name or a fixed text
    Mark,      // "○" or "×"
    Mask,      // value written with a number mask, not padded
};

// Each kind reads only its own members. Option and Whole read option, Number and Mask read number,
// Text reads text, Mark reads mark, and Template reads id and tmpl. Width and decimals default to
// 8 and 3 for a Number line.
struct ChkLine {
    Kind kind = Kind::Text;
    int id = 0;  // field number; for a template line 0 or 1
    std::string tmpl;
    std::function<int(Dd)> option;
    std::vector<OptCase> cases;
    std::function<double(Dd)> number;
    int width = 8;
    int decimals = 3;
    std::string mask;
    std::function<std::string(Dd)> text;
    std::function<bool(Dd)> mark;
    std::function<bool(Dd)> when;  // empty: always written
};

ChkLine Tmpl(int kind, const std::string& name) {
    ChkLine l;
    l.kind = Kind::Template;
    l.id = kind;
    l.tmpl = name;
    return l;
}

// Each builder fills just the members its kind reads and leaves the rest at their defaults.
ChkLine Opt(int id, std::function<int(Dd)> get, std::vector<OptCase> cases) {
    ChkLine l;
    l.kind = Kind::Option;
    l.id = id;
    l.option = std::move(get);
    l.cases = std::move(cases);
    return l;
}

ChkLine Num(int id, int width, int decimals, std::function<double(Dd)> get) {
    ChkLine l;
    l.kind = Kind::Number;
    l.id = id;
    l.width = width;
    l.decimals = decimals;
    l.number = std::move(get);
    return l;
}

// Whole reuses the option getter but has no cases, so every value is written bare.
ChkLine Whole(int id, std::function<int(Dd)> get) {
    ChkLine l;
    l.kind = Kind::Whole;
    l.id = id;
    l.option = std::move(get);
    return l;
}

ChkLine Txt(int id, std::function<std::string(Dd)> get) {
    ChkLine l;
    l.kind = Kind::Text;
    l.id = id;
    l.text = std::move(get);
    return l;
}

ChkLine Mark(int id, std::function<bool(Dd)> set) {
    ChkLine l;
    l.kind = Kind::Mark;
    l.id = id;
    l.mark = std::move(set);
    return l;
}

// Mask reuses the number getter, and its text comes from Format with the mask, with no width
// padding.
ChkLine Mask(int id, const std::string& mask, std::function<double(Dd)> get) {
    ChkLine l;
    l.kind = Kind::Mask;
    l.id = id;
    l.mask = mask;
    l.number = std::move(get);
    return l;
}

// Takes the line by value and returns it with the condition set, so any builder call can be
// wrapped inline.
ChkLine When(ChkLine l, std::function<bool(Dd)> cond) {
    l.when = std::move(cond);
    return l;
}

// Returns the first case in list order whose test fits: kOtherwise fits any value, kNonZero fits
// any value but 0, and any other test needs equality. With cases {1, 2, kOtherwise}, the value 5
// gets the third case. With an empty list or no fitting case it returns nullptr, and WriteTable
// then writes no line.
const OptCase* FindCase(const std::vector<OptCase>& cases, int value) {
    for (const OptCase& c : cases) {
        if (c.test == kOtherwise || (c.test == kNonZero && value != 0) || c.test == value)
            return &c;
    }
    return nullptr;
}

// The one loop that writes a table of lines.
void WriteTable(ReportFile& rep, const std::vector<ChkLine>& table, Dd d) {
    // Each getter is called here against d, so the values are those at write time. Only texts
    // fixed while a table was built, such as the K2 text, depend on the data seen then.
    for (const ChkLine& l : table) {
        // A line whose condition fails writes nothing for its field.
        if (l.when && !l.when(d)) continue;
        switch (l.kind) {
            case Kind::Template: rep.Template(l.id, l.tmpl); break;
            case Kind::Option: {
                const int v = l.option(d);
                const OptCase* c = FindCase(l.cases, v);
                // The value comes first and then the case text, so RebarPitchSw 1 with its case
                // ":25" gives "1:25".
                if (c && c->written) rep.Field(l.id, std::to_string(v) + c->text);
                break;
            }
            case Kind::Number: rep.FieldNum(l.id, l.width, l.decimals, l.number(d)); break;
            case Kind::Whole: rep.Field(l.id, std::to_string(l.option(d))); break;
            case Kind::Text: rep.Field(l.id, l.text(d)); break;
            case Kind::Mark: rep.Field(l.id, l.mark(d) ? "○" : "×"); break;
            case Kind::Mask: rep.Field(l.id, Format(l.number(d), l.mask)); break;
        }
    }
}

// ---- Small pieces shared by several blocks ------------------------------

const std::string kPlaceholder = " ------ ";

// FacilitySw 1 counts as a quay and 2 as a breakwater. Any other value makes both tests false, so
// blocks that depend on either are left out.
bool IsQuay(Dd d) { return d.Opt.FacilitySw == 1; }
bool IsBreakwater(Dd d) { return d.Opt.FacilitySw == 2; }
bool HasTideName(Dd d) { return !d.Inp.DesignCond.TideName.empty(); }
bool BreakwaterTide(Dd d) { return IsBreakwater(d) && HasTideName(d); }

// A diameter from the bar list by position; a position outside the list
// (a damaged project) gives the placeholder instead of a wrong size.
std::string BarDiaText(Dd d, int pos) {
    if (pos < 0 || pos >= static_cast<int>(d.Tbl.BarDia.size())) return kPlaceholder;
    return std::to_string(d.Tbl.BarDia[pos]);
}

// Three-digit counted ids below 100 keep their leading zeros ("000 ").
void CountedField3(ReportFile& rep, int id, const std::string& value) {
    // The id goes in as three digits and a space through rep.Line rather than Field, so id 5
    // becomes "005 " followed by the value.
    rep.Line(Format(id, "000") + " " + value);
}

// The three texts of the load-comparison rule of side walls and slab.
const std::vector<OptCase> kLoadCompCases = {
    {1, ":スパン両端で比較→最大１"},
    {2, ":作用位置ごとに比較→最大１"},
    {kOtherwise, ":スパン片側ごとに比較→最大２"}};

// The four texts of the convex-load rule of slab and footing.
const std::vector<OptCase> kConvexCases = {
    {1, ":凸の等分布"},
    {2, ":凸を近い方に振って台形"},
    {3, ":凸を無視"},
    {kOtherwise, ":凸も通常の換算方法"}};

// Fixed when the table is built. With H19Flg set, nonzero switch values get the first text and 0
// gets the second; with H19Flg clear, every value gets the second text.
std::vector<OptCase> WaveHeightCases(Dd d) {
    if (d.Opt.H19Flg != 0) return {{kNonZero, ":Hmax／３を考慮"}, {kOtherwise, ":H1/3／２を考慮"}};
    return {{kOtherwise, ":H1/3／２を考慮"}};
}

// ---- Block 1: opening and design conditions -----------------------------

std::vector<ChkLine> DesignConditionLines(Dd d) {
    // Takes d because the K2 text and the wave-height case lists are fixed from the data while the
    // table is built; the getters still read the data again when it is written.
    std::vector<ChkLine> t = {
        Txt(99, [](Dd d) { return d.Inp.Title; }),
        Opt(0, [](Dd d) { return d.Opt.DesignMethodSw; },
            {{kNonZero, ":限界状態設計法"}, {kOtherwise, ":許容応力度法"}}),
        Opt(50, [](Dd d) { return d.Opt.H19Flg; },
            {{kNonZero, ":H19基準を採用"}, {kOtherwise, ":H11基準を採用"}}),
    };
    // Field 35 names the entered K2 in its general number text.
    const std::string k2Text = ":" + GeneralNumber(d.Inp.K2Value) + "を使用";
    t.push_back(Opt(35, [](Dd d) { return d.Opt.K2InputFlg; },
                    {{kNonZero, k2Text}, {kOtherwise, ":K2=15/(f'c+20)+0.7を使用"}}));
    // Both wave-height lines carry field 60.
    t.push_back(Opt(60, [](Dd d) { return d.Opt.WaveHeightSw; }, WaveHeightCases(d)));
    t.push_back(Opt(60, [](Dd d) { return d.Opt.WaveHeightFatSw; }, WaveHeightCases(d)));
    // Field 5 takes Level[10] for a quay and Level[12] otherwise. Fields 110 and 111, the tide
    // name and Level[11] in brackets, are written only for a facility other than a quay that has a
    // tide name.
    const std::vector<ChkLine> rest = {
        Opt(30, [](Dd d) { return d.Opt.FootShearSw; },
            {{0, ":棒部材として検討"}, {1, ":ディープビームとして検討"},
             {kOtherwise, ":ディープビーム(示方書2007)として検討"}}),
        Opt(40, [](Dd d) { return d.Opt.UnbalMomCorrSw; },
            {{0, ":補正をしない"}, {1, ":浮遊時、静穏時を補正"},
             {kOtherwise, ":浮遊時、静穏時、波の谷を補正"}}),
        Opt(1, [](Dd d) { return d.Opt.FacilitySw; }, {{1, ":係船岸"}, {kOtherwise, ":防波堤"}}),
        Opt(90, [](Dd d) { return d.Opt.HeadCaissonFlg; },
            {{kNonZero, ":堤頭函として検討"}, {kOtherwise, ":標準函として検討"}}),
        Opt(66, [](Dd d) { return d.Opt.OmitHeadSlabFlg; },
            {{kNonZero, ":省略する"}, {kOtherwise, ":省略しない"}}),
        Opt(91, [](Dd d) { return d.Opt.HeadSidePatSw; },
            {{kNonZero, ":パターンＢ"}, {kOtherwise, ":パターンＡ"}}),
        Num(5, 8, 3, [](Dd d) { return IsQuay(d) ? d.Inp.Level[10] : d.Inp.Level[12]; }),
        When(Txt(110, [](Dd d) { return d.Inp.DesignCond.TideName; }),
             [](Dd d) { return !IsQuay(d) && HasTideName(d); }),
        When(Txt(111, [](Dd d) { return "[" + FormatNum(8, 3, d.Inp.Level[11]) + "]"; }),
             [](Dd d) { return !IsQuay(d) && HasTideName(d); }),
        Num(6, 8, 3, [](Dd d) { return d.Inp.Level[13]; }),
        Num(7, 8, 3, [](Dd d) { return d.Inp.Level[14]; }),
        Num(8, 8, 3, [](Dd d) { return d.Inp.Level[15]; }),
    };
    t.insert(t.end(), rest.begin(), rest.end());
    // Unit weights: (field, element of UnitWt).
    static const int kUnitWt[10][2] = {{9, 1},  {10, 2}, {11, 3}, {12, 4}, {13, 5},
                                       {80, 8}, {14, 6}, {15, 7}, {81, 9}, {82, 10}};
    // Each pair's element index is captured by value, so {80, 8} writes UnitWt[8] into field 80
    // with two decimals; the fields do not follow element order.
    for (const auto& u : kUnitWt) {
        const int e = u[1];
        t.push_back(Num(u[0], 8, 2, [e](Dd d) { return d.Inp.DesignCond.UnitWt[e]; }));
    }
    // The bar size limits are positions into BarDia and are shown as diameters through BarDiaText.
    // RebarPitchSw 1 and 2 give 25 and 30, and any other value gives 20.
    const std::vector<ChkLine> more = {
        Num(16, 8, 2, [](Dd d) { return d.Inp.FillK0; }),
        Whole(17, [](Dd d) { return d.Opt.MomDivCnt; }),
        Opt(18, [](Dd d) { return d.Opt.RebarPitchSw; }, {{1, ":25"}, {2, ":30"}, {kOtherwise, ":20"}}),
        Txt(19, [](Dd d) { return BarDiaText(d, d.Inp.BarSizeMax); }),
        Txt(20, [](Dd d) { return BarDiaText(d, d.Inp.BarSizeMin); }),
        Txt(88, [](Dd d) { return std::string(d.Opt.RebarStdSw != 0 ? "ベトナム" : "Jis"); }),
        Opt(2, [](Dd d) { return d.Opt.RoundingSw; }, {{1, ":五捨五入"}, {kOtherwise, ":四捨五入"}}),
        Opt(3, [](Dd d) { return d.Pres.LoadDecCnt; }, {{2, ":2桁"}, {kOtherwise, ":3桁"}}),
        Opt(4, [](Dd d) { return d.Pres.MomDecCnt; }, {{2, ":2桁"}, {kOtherwise, ":3桁"}}),
    };
    t.insert(t.end(), more.begin(), more.end());
    // The names fill fields 70 .. 74, 75 .. 76 and 77 .. 78, one field for each array element.
    for (int i = 0; i <= 4; ++i) t.push_back(Txt(70 + i, [i](Dd d) { return d.Pres.WallName[i]; }));
    for (int i = 0; i <= 1; ++i) t.push_back(Txt(75 + i, [i](Dd d) { return d.Pres.SeaLandName[i]; }));
    for (int i = 0; i <= 1; ++i) t.push_back(Txt(77 + i, [i](Dd d) { return d.Pres.HeadTrunkName[i]; }));
    // Options share case lists: kLoadCompCases serves fields 59 and 54, and kConvexCases serves
    // fields 55 and 58.
    const std::vector<ChkLine> options = {
        Opt(48, [](Dd d) { return d.Opt.WallConvSw; },
            {{1, ":等分布荷重"}, {2, ":台形分布荷重"}, {kOtherwise, ":内－等分布、波圧－台形"}}),
        Opt(49, [](Dd d) { return d.Opt.WallWidthSw; },
            {{1, ":内部水位～底版中心"}, {2, ":天端～底版中心"},
             {kOtherwise, ":波圧－天端～、その他－内部水位～"}}),
        Opt(51, [](Dd d) { return d.Opt.WaveNegLoadSw; }, {{1, ":無視"}, {kOtherwise, ":三角形分布荷重"}}),
        Opt(59, [](Dd d) { return d.Opt.WallLoadCompSw; }, kLoadCompCases),
        Opt(62, [](Dd d) { return d.Opt.LidWeightSw; },
            {{1, ":水中重量で計算"}, {kOtherwise, ":空中重量で計算"}}),
        Opt(92, [](Dd d) { return d.Opt.LambdaSw; },
            {{1, ":λに最も近い係数表を採用"}, {kOtherwise, ":λの近似値(係数表から比例配分)を採用"}}),
        Opt(52, [](Dd d) { return d.Opt.FourEdgeSw; },
            {{1, ":三辺のみ"}, {2, ":三辺＋四辺(比例配分)"}, {3, ":三辺＋四辺(計算値)"},
             {4, ":四辺のみ(比例配分)"}, {kOtherwise, ":四辺のみ(計算値)"}}),
        Opt(53, [](Dd d) { return d.Opt.CornerCorrSw; },
            {{1, ":通常の補正を行う"}, {kOtherwise, ":内側筋－補正する、外側筋－補正しない"}}),
        Opt(61, [](Dd d) { return d.Opt.CornerCorrOneRoomSw; },
            {{1, ":通常の補正を行う"}, {kOtherwise, ":法直方向室数が1の場合の処理を行う"}}),
        Opt(54, [](Dd d) { return d.Opt.SlabLoadCompSw; }, kLoadCompCases),
        Opt(55, [](Dd d) { return d.Opt.SlabConvexSw; }, kConvexCases),
        Opt(56, [](Dd d) { return d.Opt.SlabBarOrderSw; },
            {{1, ":法線直角方向鉄筋が外側"}, {kOtherwise, ":法線平行方向鉄筋が外側"}}),
        Opt(69, [](Dd d) { return d.Opt.SlabConvSw; },
            {{kNonZero, ":ziの内規の方法"}, {kOtherwise, ":通常(事例集)"}}),
        Opt(63, [](Dd d) { return d.Opt.MatFrictionSw; },
            {{1, ":静水圧Sf=(喫水高+余裕高)×海水単重"},
             {kOtherwise, ":静水圧Sf=(喫水高+余裕高-摩擦増大マット厚)×海水単重"}}),
        Opt(64, [](Dd d) { return d.Opt.RoomCompareSw; },
            {{kNonZero, ":小さい方を採用"}, {kOtherwise, ":大きい方を採用(従来)"}}),
        Opt(57, [](Dd d) { return d.Opt.FootShearSecSw; },
            {{1, ":ﾌｰﾁﾝｸﾞ幅"}, {2, ":ﾌｰﾁﾝｸﾞ幅－付根高/2"},
             {kOtherwise, ":ﾌｰﾁﾝｸﾞ幅－付根高/2(ｺﾝｸﾘｰﾄ標準示方書)"}}),
        Opt(58, [](Dd d) { return d.Opt.FootConvexSw; }, kConvexCases),
    };
    t.insert(t.end(), options.begin(), options.end());
    return t;
}

// ---- Block 2: detail options and materials ------------------------------

// Bits of HaunchBits in the order they are listed, with their fields.
const int kHaunchMarks[20][2] = {{0, 62},  {1, 63},  {2, 64},  {3, 65},  {4, 66},
                                 {5, 67},  {6, 68},  {7, 69},  {8, 70},  {9, 71},
                                 {10, 72}, {11, 73}, {12, 74}, {16, 50}, {13, 75},
                                 {17, 51}, {18, 52}, {19, 53}, {14, 20}, {15, 21}};

// Takes no data, since none of its texts are fixed at build time; every value is read when
// WriteTable runs.
std::vector<ChkLine> DetailOptionLines() {
    std::vector<ChkLine> t = {
        Tmpl(1, "Chk2.pfm"),
        Opt(0, [](Dd d) { return d.Opt.PullLoadSw; }, {{1, ":最大荷重"}, {kOtherwise, ":平均荷重"}}),
        Opt(1, [](Dd d) { return d.Opt.PullRangeSw; }, {{1, ":付着部のみ"}, {kOtherwise, ":鉛直筋全体"}}),
        Opt(2, [](Dd d) { return d.Opt.PullPosSw; },
            {{kNonZero, ":底版１／２からＬ／２上"}, {kOtherwise, ":底版１／２"}}),
        Opt(3, [](Dd d) { return d.Opt.PullWidthSw; },
            {{kNonZero, ":両側のスパンの平均値"}, {kOtherwise, ":最大のスパン(基準の方法)"}}),
        Opt(4, [](Dd d) { return d.Opt.CornerWaveSw; },
            {{1, ":波圧(土圧)を考慮する"}, {kOtherwise, ":波圧(土圧)を考慮しない"}}),
        Opt(5, [](Dd d) { return d.Opt.InnerWaterSw; },
            {{kNonZero, ":R.W.Lとの水位差"}, {kOtherwise, ":L.W.Lとの水位差"}}),
        Opt(61, [](Dd d) { return d.Opt.MomSumStateSw; }, {{1, ":表示する"}, {kOtherwise, ":表示しない"}}),
    };
    // Bit b of HaunchBits becomes a mark in its paired field. For example, {16, 50} writes ○ into
    // field 50 when bit 16 is set and × otherwise. Bits 16 .. 19 sit among 13 .. 15, in the order
    // the pairs are listed.
    for (const auto& m : kHaunchMarks) {
        const int bit = m[0];
        // The shift binds tighter than &, so the test is (HaunchBits >> bit) & 1.
        t.push_back(Mark(m[1], [bit](Dd d) { return (d.Opt.HaunchBits >> bit & 1) != 0; }));
    }
    const std::vector<ChkLine> materials = {
        Opt(90, [](Dd d) { return d.Opt.FigTextSizeSw; },
            {{1, ":標準(100%)"}, {kOtherwise, ":やや大きめ(120%)"}}),
        Num(76, 8, 1, [](Dd d) { return d.Inp.DesignCond.AllowStress[1]; }),
        Num(77, 8, 1, [](Dd d) { return d.Inp.DesignCond.AllowStress[2]; }),
        Num(78, 8, 2, [](Dd d) { return d.Inp.DesignCond.AllowStress[3]; }),
        Opt(79, [](Dd d) { return d.Opt.InstallLoadSw; },
            {{1, ":長期荷重に換算"}, {kOtherwise, ":換算しない"}}),
        Num(80, 8, 1, [](Dd d) { return d.Inp.Fyk; }),
        Num(81, 8, 1, [](Dd d) { return d.Inp.Fuk; }),
        Num(82, 8, 1, [](Dd d) { return d.Inp.Fck; }),
        Num(83, 8, 4, [](Dd d) { return d.Inp.WlimCoefOut; }),
        Num(84, 8, 4, [](Dd d) { return d.Inp.WlimCoefIn; }),
    };
    t.insert(t.end(), materials.begin(), materials.end());
    // Shrinkage strains: seven decimals, but a zero (or any value below
    // 1e-9) as "0.0".
    for (int i = 1; i <= 3; ++i) {
        // A strain of 0.00015 gives a ten-wide text with seven decimals, while 0 or any negative
        // value takes the one-decimal form.
        t.push_back(Txt(93 + i, [i](Dd d) {
            const double v = d.Inp.ShrinkStrain[i];
            return v >= 1e-9 ? FormatNum(10, 7, v) : FormatNum(10, 1, v);
        }));
    }
    // Through NoLine, options 93, 87 and 89 write nothing for values outside 1 .. 2, and option 91
    // writes nothing for values outside 1 .. 3.
    const std::vector<ChkLine> tail = {
        Num(85, 8, 1, [](Dd d) { return d.Inp.Es; }),
        Num(86, 8, 1, [](Dd d) { return d.Inp.Ec; }),
        Opt(30, [](Dd d) { return d.Opt.MarkSw; },
            {{0, ":使用限界で決定した箇所に表示(従来)"}, {1, ":終局安全率＜使用ひび割れ幅比の箇所"},
             {kOtherwise, ":表示しない"}}),
        Opt(93, [](Dd d) { return d.Opt.BarDiaSw; },
            {{1, ":公称直径を採用"}, {2, ":呼び径を採用"}, NoLine(kOtherwise)}),
        Opt(87, [](Dd d) { return d.Opt.FatLoadSw; },
            {{1, ":使用時の設計荷重を使用"}, {2, ":疲労限界の入力値を使用"}, NoLine(kOtherwise)}),
        Opt(88, [](Dd d) { return d.Opt.CoverSw; }, {{1, ":入力値"}, {kOtherwise, ":最小かぶり"}}),
        Opt(89, [](Dd d) { return d.Opt.FatAltSw; },
            {{1, ":交番する場合０にする"}, {2, ":交番する場合０にしない"}, NoLine(kOtherwise)}),
        Opt(91, [](Dd d) { return d.Opt.FatPhiSw; },
            {{1, ":小さい方の径を採用"}, {2, ":大きい方の径を採用"}, {3, ":主筋の径を採用"},
             NoLine(kOtherwise)}),
    };
    t.insert(t.end(), tail.begin(), tail.end());
    return t;
}

// ---- Block 3: chloride settings -----------------------------------------

std::vector<ChkLine> ChlorideLines() {
    // Used only when ChlorideSw is 2, so option field 0 always matches its single kOtherwise case
    // and writes "2" followed by its text.
    std::vector<ChkLine> t = {
        Tmpl(0, "Chk2-1.pfm"),
        Opt(0, [](Dd d) { return d.Opt.ChlorideSw; }, {{kOtherwise, ":する"}}),
        Mask(1, "0.00", [](Dd d) { return d.Inp.ChlorideSet.K1; }),
        Mask(2, "0", [](Dd d) { return d.Inp.ChlorideSet.LayerCnt; }),
        Mask(3, "0.00", [](Dd d) { return d.Inp.ChlorideSet.Clim; }),
        Mask(4, "0.00", [](Dd d) { return d.Inp.ChlorideSet.GammaCl; }),
        Mask(6, "0.0", [](Dd d) { return d.Inp.ChlorideSet.DesignLife; }),
        Mask(7, "0.00", [](Dd d) { return d.Inp.ChlorideSet.Dk; }),
        Mask(8, "0.0", [](Dd d) { return d.Inp.ChlorideSet.D0; }),
    };
    // C0[0 .. 5] go to fields 10 .. 15 with two decimals.
    for (int i = 0; i <= 5; ++i)
        t.push_back(Mask(10 + i, "0.00", [i](Dd d) { return d.Inp.ChlorideSet.C0[i]; }));
    return t;
}

// ---- Block 4: caisson dimensions ----------------------------------------

std::vector<ChkLine> DimensionLines() {
    // Uses Footing[0] only, and element 2 of its widths and heights. The fields do not follow
    // value order: Dims[19], [18] and [20] go to fields 10, 9 and 8.
    std::vector<ChkLine> t = {
        Tmpl(1, "Chk3.pfm"),
        Whole(0, [](Dd d) { return d.Inp.RoomCnt[1]; }),
        Whole(1, [](Dd d) { return d.Inp.RoomCnt[2]; }),
        Num(2, 8, 3, [](Dd d) { return d.Inp.Level[1]; }),
        Num(3, 8, 3, [](Dd d) { return d.Inp.Level[2]; }),
        Num(4, 8, 3, [](Dd d) { return d.Inp.Level[3]; }),
        // The footing kind is a text line whose text starts with the value.
        Opt(50, [](Dd d) { return d.Inp.Footing[0].Kind; },
            {{0, ":なし"}, {1, ":両側"}, {2, ":港外側(海側)のみ"}, {3, ":港内側(陸側)のみ"},
             NoLine(kOtherwise)}),
        Num(5, 8, 3, [](Dd d) { return d.Inp.Footing[0].Width[2]; }),
        Num(6, 8, 3, [](Dd d) { return d.Inp.Footing[0].TipHeight[2]; }),
        Num(7, 8, 3, [](Dd d) { return d.Inp.Footing[0].RootHeight[2]; }),
        Num(51, 8, 3, [](Dd d) { return d.Inp.Footing[0].Haunch[2]; }),
        Num(10, 8, 3, [](Dd d) { return d.Inp.Dims[19]; }),
        Num(9, 8, 3, [](Dd d) { return d.Inp.Dims[18]; }),
        Num(8, 8, 3, [](Dd d) { return d.Inp.Dims[20]; }),
        Num(31, 8, 3, [](Dd d) { return d.Inp.Dims[38]; }),
        Num(11, 8, 3, [](Dd d) { return d.Inp.Dims[13]; }),
        Num(30, 8, 3, [](Dd d) { return d.Inp.Dims[36]; }),
    };
    // Covers are stored in m and listed in cm.
    for (int i = 14; i <= 17; ++i)
        t.push_back(Num(12 + (i - 14), 8, 3, [i](Dd d) { return d.Inp.Dims[i] * 100; }));
    // The two footing covers follow the four wall covers: fields 12 .. 15 hold Dims[14 .. 17], and
    // 16 and 17 hold the lower and upper footing cover, each multiplied by 100, so 0.07 prints as
    // 7.000.
    t.push_back(Num(16, 8, 3, [](Dd d) { return d.Inp.Footing[0].CoverLow * 100; }));
    t.push_back(Num(17, 8, 3, [](Dd d) { return d.Inp.Footing[0].CoverUp * 100; }));
    // Dims[1 .. 5] fill fields 18 .. 22, then the three wall thicknesses fill 23 .. 25 and
    // Dims[12] fills field 26.
    for (int i = 1; i <= 5; ++i) t.push_back(Num(17 + i, 8, 3, [i](Dd d) { return d.Inp.Dims[i]; }));
    t.push_back(Num(23, 8, 3, [](Dd d) { return d.Inp.WallThick.Front; }));
    t.push_back(Num(24, 8, 3, [](Dd d) { return d.Inp.WallThick.Rear; }));
    t.push_back(Num(25, 8, 3, [](Dd d) { return d.Inp.WallThick.Side; }));
    t.push_back(Num(26, 8, 3, [](Dd d) { return d.Inp.Dims[12]; }));
    return t;
}

// ---- Blocks 5 and 8: loads of one direction -----------------------------

const int kUpliftRows[12] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15};

// dirNo picks the direction column of Uplift and SlabReaction: WriteStandardLoads passes 0 and
// WriteHeadLoads passes 1.
void WriteUpliftAndReactions(ReportFile& rep, Dd d, int dirNo) {
    // Uplift rows are written to fields of the same number, so rows 4, 8 and 12, which kUpliftRows
    // lacks, write nothing.
    for (int i : kUpliftRows) rep.FieldNum(i, 8, 3, d.Inp.Uplift[i][dirNo]);
    // The outer-edge value always lands on the first field of a row.
    for (int i = 1; i <= 19; ++i) {
        // Indices 4, 8, 12 and 16 are skipped, leaving 15 reactions among 1 .. 19.
        if (i % 4 == 0) continue;
        const SlabReactionRec& r = d.Inp.SlabReaction[i][dirNo];
        const bool largerInside = r.Side == 1;
        // Each reaction takes three consecutive fields from 3i+17, so i=1 gives 20, 21, 22 and
        // i=19 gives 74, 75, 76. With Side 1 the pair is swapped so that Value2 is written first.
        rep.FieldNum(3 * i + 17, 8, 3, largerInside ? r.Value2 : r.Value1);
        rep.FieldNum(3 * i + 18, 8, 3, largerInside ? r.Value1 : r.Value2);
        rep.FieldNum(3 * i + 19, 8, 3, r.Width);
    }
}

// A pressure profile's points as pairs of counted three-digit fields;
// points at -990 or below do not exist.
void WriteProfile(ReportFile& rep, const PressProfRec& prof, int firstId) {
    // Point k uses id firstId+2(k-1) and the next id, so ten points span twenty ids; with firstId
    // 40, point 3 writes ids 44 and 45. A skipped point leaves its ids unwritten instead of
    // shifting later points, and the negated test also skips a NaN position.
    for (int k = 1; k <= 10; ++k) {
        if (!(prof.Pos[k] > -990)) continue;
        const int id = firstId + 2 * (k - 1);
        CountedField3(rep, id, FormatNum(8, 3, prof.Pos[k]));
        CountedField3(rep, id + 1, FormatNum(8, 3, prof.Value[k]));
    }
}

void WriteWaveProfiles(ReportFile& rep, Dd d, int dirNo) {
    // Cases 1 .. 7 except 4 each get twenty ids from 20(c-1), so case 7 starts at 120 and ids 60
    // .. 79 stay unused.
    for (int c = 1; c <= 7; ++c) {
        if (c == 4) continue;
        WriteProfile(rep, d.Inp.WaveP[c][dirNo], 20 * (c - 1));
    }
}

// A quay starts with two templates and any other facility with Chk5-1.pfm. A FacilitySw that is
// neither 1 nor 2 takes the non-quay template but none of the breakwater or quay extras.
void WriteStandardLoads(ReportFile& rep, Dd d) {
    if (IsQuay(d)) {
        rep.Template(0, "1行.pfm");
        rep.Template(1, "Chk4.pfm");
    } else {
        rep.Template(1, "Chk5-1.pfm");
    }
    if (HasTideName(d)) rep.Field(80, d.Inp.DesignCond.TideName);
    // A one-line table, so this option goes through the same case matching as the others.
    WriteTable(rep, {Opt(77, [](Dd d) { return d.Opt.UpliftRangeSw; },
                         {{kNonZero, ":底版全体(フーチング含む)"}, {kOtherwise, ":隔室全体(フーチング除く)"}})},
               d);
    WriteUpliftAndReactions(rep, d, 0);
    if (IsBreakwater(d)) {
        // Only a breakwater switches to Chk5-2.pfm before the wave heights; otherwise they are
        // written under the form already in place.
        rep.Template(1, "Chk5-2.pfm");
        if (HasTideName(d)) rep.Field(170, d.Inp.DesignCond.TideName);
    }
    // Wave heights (limit state i, wall j) in the order of their fields.
    for (int i = 0; i <= 1; ++i) {
        // Field 171+i+2j interleaves the two limit states: wall 0 takes 171 and 172, and wall 3
        // takes 177 and 178.
        for (int j = 0; j <= 3; ++j) rep.FieldNum(171 + i + 2 * j, 8, 3, d.Inp.WaveHeight[i][j]);
    }
    if (IsBreakwater(d)) WriteWaveProfiles(rep, d, 0);
    if (IsQuay(d)) {
        rep.Template(0, "Chk8.pfm");
        // Earth-pressure cases 1 .. 4 start at ids 40, 60, 80 and 100.
        for (int c = 1; c <= 4; ++c) WriteProfile(rep, d.Inp.EarthP[c], 40 + 20 * (c - 1));
    }
}

// The head-side counterpart of the standard loads for direction 1, with its own forms.
// WriteChkSheet calls it only for a breakwater whose HeadCaissonFlg is 1.
void WriteHeadLoads(ReportFile& rep, Dd d) {
    rep.Template(1, "Chk10-1.pfm");
    if (HasTideName(d)) rep.Field(80, d.Inp.DesignCond.TideName);
    WriteUpliftAndReactions(rep, d, 1);
    rep.Template(1, "Chk10-2.pfm");
    if (HasTideName(d)) rep.Field(170, d.Inp.DesignCond.TideName);
    WriteWaveProfiles(rep, d, 1);
}

// ---- Block 6: surcharges --------------------------------------------------

std::vector<ChkLine> SurchargeLines() {
    // Returns a getter for element 0 of a point and state, which keeps the table rows short. State
    // 1 is written for every facility, and states 2 and 3 for breakwaters only.
    auto surch = [](int point, int state) {
        return [point, state](Dd d) { return d.Inp.Surcharge[point][state][0]; };
    };
    std::vector<ChkLine> t = {
        Tmpl(1, "Chk9.pfm"),
        Num(21, 8, 3, [](Dd d) { return d.Inp.DesignCond.RoomSurch[1]; }),
        When(Txt(75, [](Dd) { return std::string("H.W.L"); }), IsBreakwater),
        When(Txt(76, [](Dd) { return std::string("L.W.L"); }), IsBreakwater),
        When(Num(70, 8, 3, [](Dd d) { return d.Inp.DesignCond.RoomSurch[2]; }), IsBreakwater),
        When(Txt(100, [](Dd d) { return d.Inp.DesignCond.TideName; }), BreakwaterTide),
        When(Num(101, 8, 3, [](Dd d) { return d.Inp.DesignCond.RoomSurch[3]; }), BreakwaterTide),
        Num(29, 8, 3, surch(1, 1)),
        Num(28, 8, 3, surch(2, 1)),
        Num(27, 8, 3, surch(3, 1)),
        Num(26, 8, 3, surch(4, 1)),
        When(Txt(77, [](Dd) { return std::string("H.W.L"); }), IsBreakwater),
        When(Txt(78, [](Dd) { return std::string("L.W.L"); }), IsBreakwater),
    };
    // Field 75-i counts down, from point 1 in field 74 to point 4 in field 71, as fields 29 .. 26
    // do for state 1.
    for (int i = 1; i <= 4; ++i) t.push_back(When(Num(75 - i, 8, 3, surch(i, 2)), IsBreakwater));
    t.push_back(When(Txt(102, [](Dd d) { return d.Inp.DesignCond.TideName; }), BreakwaterTide));
    for (int i = 1; i <= 4; ++i) t.push_back(When(Num(102 + i, 8, 3, surch(i, 3)), BreakwaterTide));
    // Side-wall surcharges are entered for quay walls only.
    for (int w = 0; w <= 1; ++w) {
        // A facility other than a quay gets the placeholder in these fields rather than a number.
        t.push_back(Txt(30 + w, [w](Dd d) {
            return IsQuay(d) ? FormatNum(8, 3, d.Inp.SurchWall[w]) : kPlaceholder;
        }));
    }
    t.push_back(Num(32, 8, 3, [](Dd d) { return d.Inp.SurchWallQuake[0]; }));
    t.push_back(Num(33, 8, 3, [](Dd d) { return d.Inp.SurchWallQuake[1]; }));
    // Room surcharges, rooms A..H, quay walls only and only for the rooms
    // that exist.
    for (int r = 0; r <= 7; ++r) {
        // A room at or beyond RoomCnt[2] shows the placeholder. With RoomCnt[2] at 3, rooms 0 .. 2
        // show values in fields 34 .. 36 and 42 .. 44, and the rest show the placeholder.
        auto inUse = [r](Dd d) { return IsQuay(d) && r < d.Inp.RoomCnt[2]; };
        t.push_back(Txt(34 + r, [r, inUse](Dd d) {
            return inUse(d) ? FormatNum(8, 3, d.Inp.SurchRoom[r]) : kPlaceholder;
        }));
        t.push_back(Txt(42 + r, [r, inUse](Dd d) {
            return inUse(d) ? FormatNum(8, 3, d.Inp.SurchRoomQuake[r]) : kPlaceholder;
        }));
    }
    // Footing surcharges of the footing check: normal state 50..53,
    // seismic state 54..57.
    for (int state = 4; state <= 5; ++state) {
        for (int i = 1; i <= 4; ++i) {
            // State 4 fills fields 50 .. 53 and state 5 fills 54 .. 57, one field for each point i
            // in order.
            t.push_back(Txt(50 + 4 * (state - 4) + (i - 1), [i, state](Dd d) {
                return IsQuay(d) ? FormatNum(8, 3, d.Inp.Surcharge[i][state][0]) : kPlaceholder;
            }));
        }
    }
    return t;
}

// ---- Block 7: dynamic water pressure --------------------------------------

std::vector<ChkLine> DynamicWaterLines() {
    std::vector<ChkLine> t = {
        Tmpl(0, "1行.pfm"),
        Tmpl(0, "Chk12.pfm"),
        Num(1, 8, 3, [](Dd d) { return d.Inp.DynGroundLevel; }),
        Num(2, 8, 3, [](Dd d) { return d.Inp.DynKh; }),
    };
    // A mark is ○ only when DynWallSw equals 1, so a value of 2 also prints ×.
    for (int j = 0; j <= 3; ++j) t.push_back(Mark(3 + j, [j](Dd d) { return d.Inp.DynWallSw[j] == 1; }));
    return t;
}

// ---- Block 9: fatigue inputs ----------------------------------------------

// A check point lies on a row of the plate as computed, Ⅰ to Ⅲ; "?" marks
// any other number (a damaged project).
std::string CheckPointRow(int section) {
    // Section 0 passes the range test, but SectionNumeral gives it an empty caption, so only the
    // dash and the point number appear.
    return section >= 0 && section <= 3 ? SectionNumeral(section) : "?";
}

void WriteCheckPoints(ReportFile& rep, Dd d) {
    // Field 4a+2b+c with each index 1 .. 2 covers ids 7 .. 14 once each, from 7 for (1,1,1) to 14
    // for (2,2,2), while the arrays are indexed [b][c][a].
    for (int a = 1; a <= 2; ++a) {
        for (int b = 1; b <= 2; ++b) {
            for (int c = 1; c <= 2; ++c) {
                rep.Field(4 * a + 2 * b + c, CheckPointRow(d.Res.ChkPtSection[b][c][a]) + "-" +
                                                 std::to_string(d.Res.ChkPtPoint[b][c][a]));
            }
        }
    }
}

// The pair of a reaction: the value at the outer edge first.
double OuterValue(int side, double larger, double smaller) { return side == 1 ? smaller : larger; }
// With side 1 the second value is written outside and the first inside; any other side keeps the
// first value outside, as in WriteUpliftAndReactions.
double InnerValue(int side, double larger, double smaller) { return side == 1 ? larger : smaller; }

void WriteFatigueDirection(ReportFile& rep, const FatInputRec& f, const char* outerName,
                           const char* innerName) {
    // These first fields go to whichever template the caller switched in last, before any per-wave
    // Chk7 forms.
    rep.FieldNum(0, 8, 3, f.TideLevel);
    rep.FieldNum(1, 8, 3, OuterValue(f.ReactSide, f.React1, f.React2));
    rep.FieldNum(2, 8, 3, InnerValue(f.ReactSide, f.React1, f.React2));
    rep.FieldNum(3, 8, 3, f.ReactWidth);
    rep.FieldNum(30, 8, 3, f.Surch);
    for (int i = 1; i <= 4; ++i) rep.FieldNum(30 + i, 8, 3, f.FootSurch[i]);

    for (int r = 1; r <= 15; ++r) {
        // Only a wave with a positive crest width gets a form; a zero or NaN width skips the wave.
        if (!(f.CrestWidth[r] > 0)) continue;
        // Each wave opens a new Chk7 form after region mark 21 and fills fields 0 .. 12 and 40 ..
        // 59 again, so the same ids repeat for every wave. The cycle count takes 13 columns.
        rep.RegionMark(21);
        rep.Template(0, "Chk7.pfm");
        rep.Field(90, outerName);
        rep.Field(91, innerName);
        rep.FieldNum(1, 8, 3, f.HD[r]);
        rep.FieldNum(0, 13, 3, f.Cycles[r]);
        rep.FieldNum(2, 8, 3, OuterValue(f.CrestSide[r], f.CrestReact1[r], f.CrestReact2[r]));
        rep.FieldNum(3, 8, 3, InnerValue(f.CrestSide[r], f.CrestReact1[r], f.CrestReact2[r]));
        rep.FieldNum(4, 8, 3, f.CrestWidth[r]);
        rep.FieldNum(5, 8, 3, OuterValue(f.TroughSide[r], f.TroughReact1[r], f.TroughReact2[r]));
        rep.FieldNum(6, 8, 3, InnerValue(f.TroughSide[r], f.TroughReact1[r], f.TroughReact2[r]));
        rep.FieldNum(7, 8, 3, f.TroughWidth[r]);
        rep.FieldNum(11, 8, 3, f.CrestUplift[r]);
        rep.FieldNum(12, 8, 3, f.TroughUplift[r]);
        // Wave point k writes ids 38+2k and 39+2k, so k=1 gives 40 and 41, and k=10 gives 58 and
        // 59.
        for (int k = 1; k <= 10; ++k) {
            if (!(f.WavePos[r][k] > -990)) continue;
            rep.FieldNum(38 + 2 * k, 8, 3, f.WavePos[r][k]);
            rep.FieldNum(39 + 2 * k, 8, 3, f.WaveForce[r][k]);
        }
    }
}

// Always writes the harbour-side direction. The head-side direction is added only when
// HeadCaissonFlg is exactly 1, and it repeats the same check points under Chk11.pfm.
void WriteFatigue(ReportFile& rep, Dd d) {
    rep.Template(1, "Chk6.pfm");
    rep.Field(90, "港外側");
    rep.Field(91, "港内側");
    WriteCheckPoints(rep, d);
    WriteFatigueDirection(rep, d.Inp.FatInput[0], "港外側", "港内側");
    if (d.Opt.HeadCaissonFlg == 1) {
        rep.Template(1, "Chk11.pfm");
        WriteCheckPoints(rep, d);
        WriteFatigueDirection(rep, d.Inp.FatInput[1], "堤頭側", "堤幹側");
    }
}

}  // namespace

// Returns -1 when the report cannot be opened, and otherwise the result of Close.
int WriteChkSheet() {
    const DesignData& d = D();
    ReportFile& rep = CurrentReport();
    if (rep.Open(d.Path.WorkDir, "ChkSheet.pdt", "入力項目一覧") != 0) return -1;

    rep.HeadingN(0, "入力項目一覧");
    rep.Template(1, "Chk1.pfm");
    WriteTable(rep, DesignConditionLines(d), d);
    WriteTable(rep, DetailOptionLines(), d);
    // Chloride settings appear only when ChlorideSw is 2; any other value leaves the block out.
    if (d.Opt.ChlorideSw == 2) WriteTable(rep, ChlorideLines(), d);
    WriteTable(rep, DimensionLines(), d);
    WriteStandardLoads(rep, d);
    WriteTable(rep, SurchargeLines(), d);
    WriteTable(rep, DynamicWaterLines(), d);
    // Head-caisson loads need both a breakwater and a HeadCaissonFlg of exactly 1.
    if (IsBreakwater(d) && d.Opt.HeadCaissonFlg == 1) WriteHeadLoads(rep, d);
    // Fatigue inputs are written for any nonzero method switch and any facility but a quay, so
    // FacilitySw 0 or 3 also gets them.
    if (d.Opt.DesignMethodSw != 0 && d.Opt.FacilitySw != 1) WriteFatigue(rep, d);
    return rep.Close();
}

}  // namespace core
