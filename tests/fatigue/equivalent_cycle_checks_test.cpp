// Equivalent-cycle checks of concrete, bars and footing shear: the stored
// sums, strengths and ratios, the verdicts, the checks without fatigue
// strength, the ranks that take no part, and the pages.
#include <cmath>
#include <limits>

#include "core/rounding.h"
#include "fatigue/cycle_count_text.h"
#include "fatigue/equivalent_cycle_checks.h"
#include "fatigue_fixture.h"
#include "support/golden_lines.h"

namespace {

using fatigue::ChkFatBar;
using fatigue::ChkFatConc;
using fatigue::ChkFatShear;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Ranks 1 .. 4 of the standard direction: n = 10, 200, 5000, 30000 (in 1000
// cycles), HD = 8.5, 6.2, 4.1, 2.0 m.
void SetStandardRanks() {
    core::FatInputRec& in = core::D().Inp.FatInput[0];
    const double n[5] = {0, 10, 200, 5000, 30000};
    const double hd[5] = {0, 8.5, 6.2, 4.1, 2.0};
    for (int k = 1; k <= 4; ++k) {
        in.Cycles[k] = n[k];
        in.HD[k] = hd[k];
    }
}

void SetBlock(core::FatRankBlockRec& b, int cnt, int rows, const double (&range)[5],
              const double (&life)[5], double perm) {
    b.Cnt = static_cast<std::int16_t>(cnt);
    b.Rows = static_cast<std::int16_t>(rows);
    for (int k = 1; k <= 4; ++k) {
        b.Range[k] = range[k];
        b.Life[k] = life[k];
    }
    b.Perm = perm;
}

core::FatRankBlockRec& Conc(int row) { return core::D().Res.FatRank[row].Conc; }
core::FatRankBlockRec& Bar(int row) { return core::D().Res.FatRank[row].Bar; }
core::FatRankBlockRec& Shear(int row) { return core::D().Res.FatRank[row].Shear; }

class EqCycleTest : public fatiguetest::FatigueTest {
protected:
    void SetUp() override {
        FatigueTest::SetUp();
        core::D().Fac.GammaIFat = 1.1;
        SetStandardRanks();
    }
    // The page's verdict lines (the last two).
    static std::vector<std::string> Verdict() {
        const std::vector<std::string> b = Body();
        return {b[b.size() - 2], b[b.size() - 1]};
    }
    static int CountLines(const std::string& text) {
        int n = 0;
        for (const std::string& line : Body()) n += line == text ? 1 : 0;
        return n;
    }
};

const std::vector<std::string> kOk = {"03  ≦ 1.0", "77  OK"};
const std::vector<std::string> kOut = {"03  ＞ 1.0", "77  OUT"};

// ---- Pages with three ranks and a dashed row ---------------------------

// Concrete, room A of the standard direction (Dir 1, Part 1), Perm -2.5,
// ranges 10.5, 5.1, 3.0 and the dashed rank 4.
//   f'cd = 30/1.3 -> 23.1, X = (1 - 2.5/23.1)·0.85·23.1 = 0.85·20.6 = 17.51
//   rank 2: 200000·10^((5.1 - 10.5)·10/17.51) = 200000·10^-3.08395 = 164.846
//   rank 3: 5000000·10^((3.0 - 10.5)·10/17.51) = 260.437
//   Neq = 10000 + 164.846 + 260.437 = 10425.283
//   strength = 17.51·(1 - log 10425.283 / 10) = 17.51·(1 - 0.401815) = 10.474328
//   ratio = 1.1·10.5/10.474328 = 1.10270 > 1.0: OUT
TEST_F(EqCycleTest, ConcretePage) {
    const double range[5] = {0, 10.5, 5.1, 3.0, 1.2};
    const double life[5] = {0, 123456, 987654, 1999999.6, 35000000};
    SetBlock(Conc(1), 3, 4, range, life, -2.5);
    Conc(1).Dir = 1;
    Conc(1).Part = 1;
    ASSERT_EQ(ChkFatConc(1, 1, 0), 0);
    EXPECT_EQ(Body(), testsupport::GoldenLines("fatigue", "eq_cycles_conc.txt"));
    const core::FatRankBlockRec& b = Conc(1);
    EXPECT_DOUBLE_EQ(b.EqCycles[1], 10000.0);
    EXPECT_NEAR(b.EqCycles[2], 164.84583, 1e-4);
    EXPECT_NEAR(b.EqCycles[3], 260.43737, 1e-4);
    EXPECT_EQ(b.EqCycles[4], 0.0);
    EXPECT_NEAR(b.EqSum, 10425.28320, 1e-4);
    EXPECT_NEAR(b.Strength, 10.474328, 1e-6);
    EXPECT_NEAR(b.Ratio, 1.102696, 1e-6);
}

// Bars of the side wall, standard direction (Dir 2, Part 2), D22:
// α = 0.81 - 0.066 = 0.744, Perm 35.2, ranges 80, 55.5, 40 and a dashed
// rank 4 without stress range (life -1).
//   fud = 490/1.05 = 466.67 -> 467
//   rank 2: 200000·(55.5/80)^(1/0.12) = 9499.957
//   rank 3: 5000000·(1/2)^(1/0.12) = 5000000·0.0031004 = 15501.963
//   Neq = 35001.920; strength = 190·10^0.744/35001.920^0.12·(1 - 35.2/467)/1.05
//       = 1054.99/3.5115·0.924625/1.05 = 264.386
//   ratio = 1.1·80/264.386 = 0.33285: OK
TEST_F(EqCycleTest, BarPage) {
    const double range[5] = {0, 80.0, 55.5, 40.0, 0.0};
    const double life[5] = {0, 234567, 1456789, 1987654, -1};
    SetBlock(Bar(11), 3, 4, range, life, 35.2);
    Bar(11).Dir = 2;
    Bar(11).Part = 2;
    Bar(11).Alpha = 0.81 - 0.003 * 22;
    ASSERT_EQ(ChkFatBar(11, 1, 0), 0);
    EXPECT_EQ(Body(), testsupport::GoldenLines("fatigue", "eq_cycles_bar.txt"));
    const core::FatRankBlockRec& b = Bar(11);
    EXPECT_NEAR(b.EqCycles[3] / 5000000.0, std::pow(0.5, 1.0 / 0.12), 1e-15);
    EXPECT_NEAR(b.EqCycles[3] / 5000000.0, 0.0031, 0.00001);
    EXPECT_NEAR(b.EqSum, 35001.92019, 1e-4);
    EXPECT_NEAR(b.Strength, 264.38635, 1e-4);
    EXPECT_NEAR(b.Ratio, 0.332846, 1e-6);
}

// Shear of the outer footing: Cap 412.346, Perm 60, ranges 150.5, 95.25, 40.
//   rank 2: 200000·10^((95.25 - 150.5)·11/412.346) = 6716.552
//   rank 3: 5000000·10^((40 - 150.5)·11/412.346) = 5639.010
//   Neq = 22355.562; strength = (412.346 - 60)·(1 - log 22355.562 / 11)
//       = 352.346·(1 - 0.395398) = 213.029
//   ratio = 1.1·150.5/213.029 = 0.77712: OK. The dashed rank's life of
//   9,999,600 is written with the mantissa 10.000.
TEST_F(EqCycleTest, ShearPage) {
    const double range[5] = {0, 150.5, 95.25, 40.0, 10.0};
    const double life[5] = {0, 45678, 456789, 1234567, 9999600};
    SetBlock(Shear(0), 3, 4, range, life, 60.0);
    Shear(0).Cap = 412.346;
    Shear(0).Dir = 1;
    ASSERT_EQ(ChkFatShear(0, 1), 0);
    EXPECT_EQ(Body(), testsupport::GoldenLines("fatigue", "eq_cycles_shear.txt"));
    const core::FatRankBlockRec& b = Shear(0);
    EXPECT_NEAR(b.EqSum, 22355.56213, 1e-4);
    EXPECT_NEAR(b.Strength, 213.028853, 1e-6);
    EXPECT_NEAR(b.Ratio, 0.777125, 1e-6);
}

// The shear check takes its counts from the standard direction whatever the
// row's direction; the head direction's counts are not read.
TEST_F(EqCycleTest, ShearReadsTheStandardDirection) {
    core::D().Inp.FatInput[1].Cycles[1] = 999;
    const double range[5] = {0, 150.5, 0, 0, 0};
    const double life[5] = {0, 45678, 0, 0, 0};
    SetBlock(Shear(3), 1, 0, range, life, 60.0);
    Shear(3).Cap = 412.346;
    ASSERT_EQ(ChkFatShear(3, 1), 0);
    EXPECT_DOUBLE_EQ(Shear(3).EqSum, 10000.0);
    EXPECT_EQ(Body()[2], "00  港内側フーチング");
}

// ---- Rank bookkeeping ---------------------------------------------------

// Only rank 1 counted, rank 2 shown for information: EqCycles(1) = EqSum =
// n(1)·1000, and two rows of which the second is dashed.
TEST_F(EqCycleTest, OneCountedRankAndTheDashedRow) {
    const double range[5] = {0, 80.0, 55.5, 0, 0};
    const double life[5] = {0, 234567, 3456789, 0, 0};
    SetBlock(Bar(1), 1, 2, range, life, 35.2);
    Bar(1).Alpha = 0.744;
    ASSERT_EQ(ChkFatBar(1, 1, 0), 0);
    EXPECT_DOUBLE_EQ(Bar(1).EqCycles[1], 10000.0);
    EXPECT_DOUBLE_EQ(Bar(1).EqSum, 10000.0);
    EXPECT_EQ(Bar(1).EqCycles[2], 0.0);
    EXPECT_EQ(CountLines("$0  Hirou20.pfm"), 2);
    EXPECT_EQ(CountLines("03       --------"), 1);
    EXPECT_EQ(CountLines("04   ----------- "), 1);
}

// Rows 0: every counted rank is a row, none dashed.
TEST_F(EqCycleTest, EveryRankCountedHasNoDashedRow) {
    const double range[5] = {0, 80.0, 55.5, 40.0, 0};
    const double life[5] = {0, 234567, 1456789, 1987654, 0};
    SetBlock(Bar(1), 3, 0, range, life, 35.2);
    Bar(1).Alpha = 0.744;
    ASSERT_EQ(ChkFatBar(1, 1, 0), 0);
    EXPECT_EQ(CountLines("$0  Hirou20.pfm"), 3);
    EXPECT_EQ(CountLines("03       --------"), 0);
}

// A deleted rank 2 (count 0) between ranks 1 and 3 is neither summed nor
// printed; the table holds ranks 1, 3 and the dashed rank 4.
TEST_F(EqCycleTest, ARankWithoutCyclesTakesNoPart) {
    core::D().Inp.FatInput[0].Cycles[2] = 0;
    const double range[5] = {0, 80.0, 55.5, 40.0, 0.0};
    const double life[5] = {0, 234567, 1456789, 1987654, -1};
    SetBlock(Bar(1), 3, 4, range, life, 35.2);
    Bar(1).Alpha = 0.744;
    ASSERT_EQ(ChkFatBar(1, 1, 0), 0);
    EXPECT_EQ(Bar(1).EqCycles[2], 0.0);
    EXPECT_DOUBLE_EQ(Bar(1).EqSum, 10000.0 + Bar(1).EqCycles[3]);
    EXPECT_EQ(CountLines("$0  Hirou20.pfm"), 3);
    EXPECT_EQ(CountLines("00    6.200"), 0);
    EXPECT_EQ(CountLines("00    4.100"), 1);
    EXPECT_EQ(CountLines("00    2.000"), 1);
}

// ---- Verdicts -------------------------------------------------------------

// One rank of 1 cycle (n = 0.001): log 1 = 0 and the concrete strength is
// X = 0.85·f'cd; with γi 1, a range equal to X gives the ratio 1.0 exactly.
TEST_F(EqCycleTest, RatioOfOneIsOkAndJustAboveIsOut) {
    core::DesignData& d = core::D();
    d.Inp.FatInput[0].Cycles[1] = 0.001;
    d.Fac.GammaIFat = 1.0;
    const double x = 0.85 * core::RoundValue(30.0 / 1.3, 0.1);
    const double range[5] = {0, x, 0, 0, 0};
    const double life[5] = {0, 1000, 0, 0, 0};
    SetBlock(Conc(1), 1, 0, range, life, 0.0);
    ASSERT_EQ(ChkFatConc(1, 1, 0), 0);
    EXPECT_EQ(Conc(1).Ratio, 1.0);
    EXPECT_EQ(Verdict(), kOk);
    Reopen();
    d.Fac.GammaIFat = 1.0001;
    ASSERT_EQ(ChkFatConc(1, 1, 0), 0);
    EXPECT_GT(Conc(1).Ratio, 1.0);
    EXPECT_EQ(Verdict(), kOut);
}

// Checks without fatigue strength fail with an infinite ratio and print no
// number that is not finite. Before the conversion: |Perm| >= f'cd (Perm 20,
// f'cd 18.5, the unguarded ratio would be negative and pass), |Perm| >= fud,
// Perm >= Cap, Cap 0. After it: all counts 0 (Neq 0), Neq above 10^10
// (concrete) or 10^11 (shear).
TEST_F(EqCycleTest, ChecksWithoutFatigueStrengthFail) {
    struct Case {
        const char* what;
        int kind;  // 0 concrete, 1 bars, 2 shear
        double perm, cap, fck, n1;
        bool strengthPrinted;
    };
    const Case cases[] = {
        {"Perm above f'cd", 0, 20.0, 0, 24.05, 10, false},
        {"Perm at f'cd", 0, -18.5, 0, 24.05, 10, false},
        {"Perm at fud", 1, -467.0, 0, 30, 10, false},
        {"Perm above Cap", 2, 420.0, 412.346, 30, 10, false},
        {"Cap zero", 2, 0.0, 0.0, 30, 10, false},
        {"all counts 0, concrete", 0, 1.0, 0, 30, 0, false},
        {"all counts 0, bars", 1, 1.0, 0, 30, 0, false},
        {"all counts 0, shear", 2, 1.0, 412.346, 30, 0, false},
        {"above 10^10 cycles, concrete", 0, 1.0, 0, 30, 1e8, true},
        {"above 10^11 cycles, shear", 2, 1.0, 412.346, 30, 1e9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reopen();
        core::DesignData& d = core::D();
        d.Inp.Fck = c.fck;
        d.Inp.FatInput[0].Cycles = {};
        d.Inp.FatInput[0].Cycles[1] = c.n1;
        d.Inp.FatInput[0].HD[1] = 8.5;
        const double range[5] = {0, 5.0, 0, 0, 0};
        const double life[5] = {0, 1000, 0, 0, 0};
        core::FatRankRec& row = d.Res.FatRank[0];
        core::FatRankBlockRec& b = c.kind == 0 ? row.Conc : c.kind == 1 ? row.Bar : row.Shear;
        SetBlock(b, 1, 0, range, life, c.perm);
        b.Cap = c.cap;
        b.Alpha = 0.744;
        const int rc = c.kind == 0 ? ChkFatConc(0, 1, 0) : c.kind == 1 ? ChkFatBar(0, 1, 0) : ChkFatShear(0, 1);
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(b.Ratio, kInf);
        EXPECT_FALSE(std::isnan(b.Strength));
        EXPECT_FALSE(std::isnan(b.EqSum));
        EXPECT_EQ(Verdict(), kOut);
        EXPECT_TRUE(BodyIsClean());
        const std::vector<std::string> body = Body();
        const size_t n = body.size();
        EXPECT_EQ(body[n - 7], "02    ---");  // the ratio
        if (c.strengthPrinted) {
            EXPECT_LE(b.Strength, 0.0);
            EXPECT_NE(body[n - 8], "01       ---");
        } else {
            EXPECT_EQ(body[n - 8], "01       ---");
            EXPECT_EQ(body[n - 4], "12       ---");
        }
    }
}

// The driver reads a failing ratio as OUT: a member factor of 0 leaves no
// design strength.
TEST_F(EqCycleTest, MemberFactorOfZeroFails) {
    core::D().Fac.GammaBFat = 0.0;
    const double range[5] = {0, 80.0, 0, 0, 0};
    const double life[5] = {0, 234567, 0, 0, 0};
    SetBlock(Bar(1), 1, 0, range, life, 35.2);
    Bar(1).Alpha = 0.744;
    ASSERT_EQ(ChkFatBar(1, 1, 0), 0);
    EXPECT_EQ(Bar(1).Ratio, kInf);
    EXPECT_EQ(Verdict(), kOut);
}

TEST_F(EqCycleTest, WithoutPrintFlagNothingIsWrittenButAllIsStored) {
    const double range[5] = {0, 80.0, 0, 0, 0};
    const double life[5] = {0, 234567, 0, 0, 0};
    SetBlock(Bar(1), 1, 0, range, life, 35.2);
    Bar(1).Alpha = 0.744;
    ASSERT_EQ(ChkFatBar(1, 0, 0), 0);
    EXPECT_TRUE(Body().empty());
    EXPECT_DOUBLE_EQ(Bar(1).EqSum, 10000.0);
    EXPECT_GT(Bar(1).Strength, 0.0);
    EXPECT_GT(Bar(1).Ratio, 0.0);
}

TEST_F(EqCycleTest, RowAndDirectionOutOfRangeStop) {
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(ChkFatConc(12, 1, 0), -1);
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(ChkFatBar(-1, 1, 0), -1);
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(ChkFatBar(1, 1, 2), -1);
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(ChkFatShear(12, 1), -1);
    EXPECT_TRUE(Body().empty());
}

// ---- Texts ----------------------------------------------------------------

TEST(CountTextTest, ExponentNotation) {
    core::ResetState();
    core::D().Opt.RoundingSw = 2;
    struct Row {
        double v;
        const char* text;
    };
    const Row rows[] = {
        {9999600.0, "10.000×10$U6$Z"},
        {2000000.0, " 2.000×10$U6$Z"},
        {356000.0, " 3.560×10$U5$Z"},
        {1999999.6, " 2.000×10$U6$Z"},
        {1.0, " 1.000×10$U0$Z"},
        {2e-200, " 2.000×10$U-200$Z"},
        {0.0, "  ----×10$U--$Z "},
        {-1.0, "  ----×10$U--$Z "},
        {std::numeric_limits<double>::infinity(), "  ----×10$U--$Z "},
        {std::numeric_limits<double>::quiet_NaN(), "  ----×10$U--$Z "},
    };
    for (const Row& r : rows) EXPECT_EQ(fatigue::CountText(r.v), r.text) << r.v;
    EXPECT_EQ(fatigue::LifeMark(2000000.0), "≦");
    EXPECT_EQ(fatigue::LifeMark(2000000.5), "＞");
    EXPECT_EQ(fatigue::LifeMark(-1.0), "");
}

TEST(MemberNameTest, NamesOfTheRows) {
    core::ResetState();
    core::InitData();
    core::DesignData& d = core::D();
    d.Inp.RoomCnt[1] = 3;  // head direction
    d.Inp.RoomCnt[2] = 2;  // standard direction
    struct Row {
        int row, dirNo, dir, part;
        const char* name;
    };
    const Row rows[] = {
        {1, 0, 1, 1, "底版Ａ室法線直角方向スパン部"},
        {2, 0, 2, 2, "底版Ｂ室法線平行方向支点部"},
        {2, 1, 1, 2, "底版２室法線平行方向支点部"},
        {3, 1, 2, 1, "底版３室法線直角方向スパン部"},
        {11, 0, 1, 1, "法線平行方向側壁港外側鉛直方向スパン部"},
        {11, 1, 2, 2, "法線直角方向側壁堤頭側平行方向支点部"},
        {0, 0, 1, 1, "港外側フーチング"},
        {3, 0, 1, 1, "港内側フーチング"},
        {4, 1, 1, 1, "港内側フーチング"},
        {5, 0, 1, 1, ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(fatigue::FatMemberName(r.row, r.dirNo, r.dir, r.part), r.name) << r.row << " " << r.dirNo;
    }
}

}  // namespace
