// Bar diameter φ of the crack-width and fatigue formulas, and the
// crack-width coefficient of a rebar location.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/design_data.h"
#include "rebar/bar_dia.h"
#include "support/scripted.h"

namespace {

// Every test starts from reset and re-initialised design data with RebarStdSw 0 and two distinct
// crack-width coefficients, outer 0.0035 and inner 0.004, so a GetPointFactor result shows which
// of the two a location took.
class BarDiaTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::D().Opt.RebarStdSw = 0;
        core::D().Inp.WlimCoefOut = 0.0035;
        core::D().Inp.WlimCoefIn = 0.004;
    }
    // Message boxes a test expects are queued on os before the call that shows them.
    testsupport::Scripted os;
};

TEST_F(BarDiaTest, DiameterByStandardAndRule) {
    // Nominal diameters of JIS G 3112 under BarDiaSw = 1; the designation
    // itself otherwise, and always under the TCVN series.
    struct Case {
        int standard, barDiaSw, name;
        double phi;
    } cases[] = {
        {0, 1, 22, 22.2}, {0, 2, 22, 22.0}, {0, 0, 22, 22.0}, {0, 1, 6, 6.35},
        {0, 1, 13, 12.7}, {0, 1, 41, 41.3}, {0, 1, 19, 19.1}, {1, 1, 20, 20.0},
        {1, 2, 51, 51.0},
    };
    for (const Case& c : cases) {
        core::D().Opt.RebarStdSw = static_cast<std::int16_t>(c.standard);
        core::D().Opt.BarDiaSw = static_cast<std::int16_t>(c.barDiaSw);
        // The stream output names standard, rule and designation, so a failing row of the table
        // can be told apart.
        EXPECT_DOUBLE_EQ(rebar::Get_Φ(c.name), c.phi) << c.standard << "/" << c.barDiaSw << "/" << c.name;
    }
}

TEST_F(BarDiaTest, UnknownJisDesignationShowsMessageAndGivesZero) {
    for (int rule : {1, 2}) {
        core::D().Opt.BarDiaSw = static_cast<std::int16_t>(rule);
        // Queued inside the loop, so each of the two calls, under rule 1 and rule 2, has its own
        // expected box ending in the designation 51.
        os.QueueMsgBox(plat::ID_OK, "対応するΦが見つかりませんでした。Get_Φ()51");
        EXPECT_EQ(rebar::Get_Φ(51), 0.0);
    }
}

TEST_F(BarDiaTest, FatigueBarByRule) {
    core::D().Opt.BarDiaSw = 1;
    struct Case {
        int dia1, dia2, mode;
        double phi;
    } cases[] = {
        {22, 0, 1, 22.2},   // single size: the main bar whatever the rule
        {22, 0, 2, 22.2},
        {22, 19, 1, 19.1},  // the smaller
        {19, 22, 1, 19.1},
        {22, 19, 2, 22.2},  // the larger
        {19, 22, 2, 22.2},
        {19, 22, 3, 19.1},  // the main bar
    };
    // BarDiaSw is 1 here, so 22 gives 22.2 and 19 gives 19.1; a dia2 of 0 stands for a single
    // size.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(rebar::GetFatigueBarDia(c.dia1, c.dia2, c.mode), c.phi)
            << c.dia1 << "/" << c.dia2 << "/" << c.mode;
}

TEST_F(BarDiaTest, FatigueRuleOutOfRangeGivesZeroWithMessage) {
    // For mode 4 the expected text ends in 0 rather than a bar designation, and the result is 0.0.
    os.QueueMsgBox(plat::ID_OK, "対応するΦが見つかりませんでした。Get_Φ()0");
    EXPECT_EQ(rebar::GetFatigueBarDia(22, 19, 4), 0.0);
}

TEST_F(BarDiaTest, PointFactorOuterAndLowerBarsTakeTheOuterCoefficient) {
    const double out = 0.0035, in = 0.004;
    struct Case {
        int location;
        double coef;
    } cases[] = {
        {0, out},  {1, in},  {2, out},  {31, in}, {32, out}, {43, in}, {44, in},
        {45, in},  {46, in}, {51, in},  {52, out}, {81, in}, {82, out},
    };
    // An exact comparison is used because the expected values are the very ones SetUp stored; for
    // example, 52 gives the outer 0.0035 and 51 the inner 0.004.
    for (const Case& c : cases) EXPECT_EQ(rebar::GetPointFactor(c.location), c.coef) << c.location;
}

}  // namespace
