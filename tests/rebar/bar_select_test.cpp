// Bar selection: first fitting combination within the size limits and the
// pairing rule, pair lookup, diameter positions, maximum reinforcement
// ratio and the over-capacity question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "rebar/bar_select.h"
#include "core/bar_series.h"
#include "rebar/newtek_file.h"
#include "support/scripted.h"

namespace {

struct Combo {
    int dia1, dia2;
    double area;
};

class BarSelectTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        UseStandard(0);
        core::DesignData& d = core::D();
        d.Inp.BarSizeMax = 6;  // D25
        d.Inp.BarSizeMin = 2;  // D13
        d.Opt.AutoRebarRuleSw = 1;
        d.Opt.RoundingSw = 2;
    }

    // The diameter series of a bar standard, as the main window sets it.
    static void UseStandard(int standardSw) {
        core::DesignData& d = core::D();
        const core::BarSeries series = core::GetBarSeries(standardSw);
        for (int i = 0; i < series.count; ++i)
            d.Tbl.BarDia[i] = static_cast<std::int16_t>(series.bars[i].dia);
        d.Tbl.BarDiaCnt = static_cast<std::int16_t>(series.count);
        d.Opt.RebarStdSw = static_cast<std::int16_t>(standardSw);
    }

    static void ExpectCombo(const Combo& got, const Combo& expected) {
        EXPECT_EQ(got.dia1, expected.dia1);
        EXPECT_EQ(got.dia2, expected.dia2);
        EXPECT_DOUBLE_EQ(got.area, expected.area);
    }

    // Puts `combos` into class `cls` as they stand (already in area order).
    static void SetClass(int cls, const std::vector<Combo>& combos) {
        core::TableData& t = core::D().Tbl;
        int e = 0;
        for (const Combo& c : combos) {
            ++e;
            t.RebarCombo[e][cls].Dia1 = static_cast<std::int16_t>(c.dia1);
            t.RebarCombo[e][cls].Dia2 = static_cast<std::int16_t>(c.dia2);
            t.RebarCombo[e][cls].Area = c.area;
        }
        t.RebarComboCnt[cls] = static_cast<std::int16_t>(e);
    }

    static void LoadShippedJisTable() {
        core::D().Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
        ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
    }

    static Combo Chosen(int index, int cls) {
        if (index < 1) return {0, 0, 0};
        const core::RebarComboRec& r = core::D().Tbl.RebarCombo[index][cls];
        return {r.Dia1, r.Dia2, r.Area};
    }

    testsupport::Scripted os;
};

TEST_F(BarSelectTest, EmptyClassGivesNothing) {
    SetClass(1, {});
    EXPECT_EQ(rebar::SelectBarComb(100.0, 1), 0);
    EXPECT_EQ(rebar::GetBarArea(13, 0, 1), 0.0);
    EXPECT_EQ(rebar::SelectOverflowComb(1), 0);
}

// Both areas are rounded to whole mm2 by the project rule (here half up)
// before they are compared.
TEST_F(BarSelectTest, AreasComparedRoundedToWholeSquareMillimetres) {
    SetClass(1, {{25, 0, 506.7}, {25, 25, 1013.4}});
    struct Case {
        double req;
        int index;
    } cases[] = {
        {506.6, 1},   // 507 <= 507
        {507.4, 1},   // 507 <= 507
        {507.5, 2},   // 508 > 507
        {1013.4, 2},
        {1013.5, 0},  // 1014 > 1013: nothing carries it
    };
    for (const Case& c : cases) EXPECT_EQ(rebar::SelectBarComb(c.req, 1), c.index) << c.req;
    // An area of exactly half a unit rounds up like the requirement.
    SetClass(1, {{25, 0, 506.5}});
    EXPECT_EQ(rebar::SelectBarComb(507.0, 1), 1);
    EXPECT_EQ(rebar::SelectBarComb(507.5, 1), 0);
}

// Limits D13 .. D25 and the pairing rule (second size at most two sizes
// from the first), each entry alone in its class.
TEST_F(BarSelectTest, SizeLimitsAndPairingRule) {
    struct Case {
        Combo combo;
        int ruleSw;
        bool chosen;
    } cases[] = {
        {{10, 13, 500}, 1, false},  // 10 below the lower limit
        {{22, 29, 500}, 1, false},  // 29 above the upper limit
        {{29, 0, 500}, 1, false},
        {{16, 0, 500}, 1, true},
        {{13, 0, 500}, 1, true},    // the limits themselves are allowed
        {{25, 25, 500}, 1, true},
        {{13, 22, 500}, 1, false},  // positions 2 and 5: three apart
        {{13, 19, 500}, 1, true},   // two apart
        {{13, 22, 500}, 2, true},   // rule off
        {{13, 25, 500}, 2, true},
        {{10, 0, 500}, 2, false},   // limits hold with the rule off too
    };
    for (const Case& c : cases) {
        core::D().Opt.AutoRebarRuleSw = static_cast<std::int16_t>(c.ruleSw);
        SetClass(2, {c.combo});
        EXPECT_EQ(rebar::SelectBarComb(400.0, 2), c.chosen ? 1 : 0)
            << c.combo.dia1 << "+" << c.combo.dia2 << " rule " << c.ruleSw;
    }
}

// With the shipped JIS table: the smallest permitted combination that
// carries the area, worked out by hand from the nominal bar areas.
TEST_F(BarSelectTest, ChoosesFromShippedTable) {
    LoadShippedJisTable();
    struct Case {
        double req;
        int cls, ruleSw;
        Combo expected;
    } cases[] = {
        // @200: D16 993 < 1000; D13+D13 (126.7 x 2) x 5 = 1267 is the next.
        {1000.0, 3, 1, {13, 13, 1267.0}},
        // @250: D25 alone 506.7 x 4 = 2026.8 (2027) carries 2000.
        {2000.0, 1, 1, {25, 0, 2026.8}},
        // 2027.5 rounds to 2028 > 2027: D13+D22 2055.2 is three sizes apart,
        // so D19+D19 2292 with the rule, D13+D22 without it.
        {2027.5, 1, 1, {19, 19, 2292.0}},
        {2027.5, 1, 2, {13, 22, 2055.2}},
        // @250 D25+D25 = 4053.6, which rounds to 4054.
        {4054.0, 1, 1, {25, 25, 4053.6}},
        {4054.5, 1, 1, {0, 0, 0}},
        // @300: D25+D25 = 1013.4 x 10 / 3 = 3378.
        {3000.0, 2, 1, {25, 25, 3378.0}},
    };
    for (const Case& c : cases) {
        core::D().Opt.AutoRebarRuleSw = static_cast<std::int16_t>(c.ruleSw);
        const Combo got = Chosen(rebar::SelectBarComb(c.req, c.cls), c.cls);
        SCOPED_TRACE(testing::Message() << c.req << " class " << c.cls << " rule " << c.ruleSw);
        ExpectCombo(got, c.expected);
    }
}

// In the shipped TCVN table D20 and D12 + D16 carry the same area
// (20^2 = 12^2 + 16^2), as do D20 + D22 and D10 + D28; the single bar and
// the closer pair come first, so they are the ones chosen.
TEST_F(BarSelectTest, EqualAreasInShippedTcvnTable) {
    UseStandard(1);
    core::DesignData& d = core::D();
    d.Inp.BarSizeMin = 0;  // D10
    d.Inp.BarSizeMax = 9;  // D32
    d.Opt.AutoRebarRuleSw = 2;
    d.Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
    ASSERT_EQ(rebar::ReadNewTekFile(1), 0);
    struct Case {
        double req;
        int cls;
        Combo expected;
    } cases[] = {
        {1256.0, 1, {20, 0, 1256.64}},   // 400 pi at 25 cm
        {1570.0, 3, {20, 0, 1570.8}},    // 500 pi at 20 cm
        {2777.0, 1, {20, 22, 2777.17}},  // 884 pi at 25 cm
        {2314.0, 2, {20, 22, 2314.31}},  // 884 pi x 10 / 12 at 30 cm
    };
    for (const Case& c : cases) {
        const Combo got = Chosen(rebar::SelectBarComb(c.req, c.cls), c.cls);
        SCOPED_TRACE(testing::Message() << c.req << " class " << c.cls);
        ExpectCombo(got, c.expected);
    }
}

TEST_F(BarSelectTest, GetBarAreaMatchesPairInEitherOrder) {
    SetClass(3, {{13, 0, 633.5}, {13, 16, 1626.5}, {16, 0, 993.0}, {13, 16, 9999.0}});
    struct Case {
        int dia1, dia2, cls;
        double area;
    } cases[] = {
        {13, 16, 3, 1626.5},  // the first entry of the pair
        {16, 13, 3, 1626.5},
        {13, 0, 3, 633.5},
        {0, 13, 3, 633.5},
        {16, 16, 3, 0.0},
        {19, 0, 3, 0.0},
        {13, 0, 1, 0.0},      // another class
    };
    for (const Case& c : cases)
        EXPECT_EQ(rebar::GetBarArea(c.dia1, c.dia2, c.cls), c.area) << c.dia1 << "," << c.dia2;
}

TEST_F(BarSelectTest, GetDiaIndex) {
    struct Case {
        int dia, standardSw, pos;
    } cases[] = {
        {0, 0, 0},  {6, 0, 0},   {7, 0, 1},   {13, 0, 2},  {30, 0, 8},
        {38, 0, 10}, {39, 0, 11}, {41, 0, 11}, {50, 0, 11},
        {0, 1, 0},  {10, 1, 0},  {11, 1, 1},  {25, 1, 7},  {28, 1, 8},
        {30, 1, 9}, {32, 1, 9},  {40, 1, 9},  {14, 5, 2},  // any non-zero standard is TCVN
    };
    for (const Case& c : cases)
        EXPECT_EQ(rebar::GetDiaIndex(c.dia, c.standardSw), c.pos) << c.dia << " std " << c.standardSw;
}

// pmax = 0.75 k1 e'cu / (e'cu + fyd / Es) f'cd / fyd, worked by hand.
TEST_F(BarSelectTest, GetMaxBarRatio) {
    struct Case {
        double fck;
        int chlorideSw;
        double expected;
    } cases[] = {
        // f'cd = 30 / 1.3 = 23.1, fyd = 345, k1 = 0.68, e'cu = 0.0035,
        // eyd = 0.001725: 0.75 x 0.68 x 0.0035 / 0.005225 x 23.1 / 345 = 0.02287
        {30.0, 2, 0.02287},
        // formula branch at 80: k1 = 0.88 - 0.32 = 0.56, e'cu = 75 / 30000 = 0.0025,
        // f'cd = 61.5: 0.75 x 0.56 x 0.0025 / 0.004225 x 61.5 / 345 = 0.04430
        {80.0, 2, 0.04430},
        // at 50: k1 = 0.68, e'cu = 0.0035, f'cd = 38.5 -> 0.03812
        {50.0, 2, 0.03812},
        // table branch at 60: k1 = 0.62, e'cu = 0.0035, f'cd = 46.2 -> 0.04171
        {60.0, 1, 0.04171},
        // at 60.5: e'cu = 0.0025, f'cd = 46.5 -> 0.03709
        {60.5, 1, 0.03709},
        // at 55: k1 = 0.62, e'cu = 0.0035, f'cd = 42.3 -> 0.03819
        {55.0, 1, 0.03819},
    };
    core::DesignData& d = core::D();
    d.Inp.Fyk = 345.0;
    d.Inp.Es = 200.0;
    d.Fac.GammaCUlt = 1.3;
    d.Fac.GammaSUlt = 1.0;
    for (const Case& c : cases) {
        d.Inp.Fck = c.fck;
        d.Opt.ChlorideSw = static_cast<std::int16_t>(c.chlorideSw);
        EXPECT_NEAR(rebar::GetMaxBarRatio(), c.expected, 1e-9) << c.fck;
    }
    d.Fac.GammaSUlt = 0.0;  // not entered: no ratio, no division by zero
    EXPECT_EQ(rebar::GetMaxBarRatio(), 0.0);
}

TEST_F(BarSelectTest, AskBarOverflowShowsTheQuestion) {
    const std::string prompt =
        "使用時側壁－水平方向内側鉄筋で鉄筋量オーバー\r最大鉄筋径を配筋し計算を続行しますか？\r";
    os.QueueMsgBox(plat::ID_YES, prompt);
    os.QueueMsgBox(plat::ID_NO, prompt);
    EXPECT_EQ(rebar::AskBarOverflow("使用時側壁－水平方向内側鉄筋"), plat::ID_YES);
    EXPECT_EQ(rebar::AskBarOverflow("使用時側壁－水平方向内側鉄筋"), plat::ID_NO);
    ASSERT_EQ(os.msgBoxes.size(), 2u);
    EXPECT_EQ(os.msgBoxes[0].style, 52);
    EXPECT_EQ(os.msgBoxes[0].title, "警告！");
}

// The Yes answer installs two bars of the largest permitted size; a class
// without that pair gets its largest permitted combination, never the
// smallest one.
TEST_F(BarSelectTest, OverflowCombination) {
    LoadShippedJisTable();
    ExpectCombo(Chosen(rebar::SelectOverflowComb(1), 1), {25, 25, 4053.6});

    SetClass(1, {{13, 0, 506.8}, {16, 0, 794.4}, {22, 0, 1548.4}, {25, 0, 2026.8},
                 {13, 25, 2537.6}, {29, 0, 2569.6}});
    // 29 is too large and 13 + 25 too far apart: D25 alone.
    ExpectCombo(Chosen(rebar::SelectOverflowComb(1), 1), {25, 0, 2026.8});

    SetClass(1, {{6, 0, 126.7}, {29, 0, 2569.6}});
    EXPECT_EQ(rebar::SelectOverflowComb(1), 0);
}

}  // namespace
