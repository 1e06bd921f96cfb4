// Default load and safety factors of the two editions of the standard.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/design_data.h"
#include "core/factors.h"

using namespace core;

namespace {

// One row of the hand-typed defaults. The name is looked up with FindFactor, h11 is the value for
// edition 0 and h19 is the value for every other edition.
struct ExpectedFactor {
    const char* name;
    double h11;
    double h19;
};

// The published defaults, typed here from the standard's factor tables (not
// from core/factors.cpp), so that a slip in either shows.
const ExpectedFactor kExpected[] = {
    // breakwaters
    {"GammaFBwNormSlabDeadUlt", 0.9, 0.9},       {"GammaFBwNormSlabDeadSvc", 1.0, 1.0},
    {"GammaFBwNormSlabHydroUlt", 1.1, 1.1},      {"GammaFBwNormSlabHydroSvc", 1.0, 1.0},
    {"GammaFBwNormWallEarthUlt", 1.1, 1.1},      {"GammaFBwNormWallEarthSvc", 1.0, 1.0},
    {"GammaFBwNormSlabReactUlt", 1.1, 1.1},      {"GammaFBwNormSlabReactSvc", 1.0, 1.0},
    {"GammaFBwNormWallWaterUlt", 1.1, 1.1},      {"GammaFBwNormWallWaterSvc", 1.0, 1.0},
    {"GammaFBwWaveSlabDeadUlt", 1.1, 1.1},       {"GammaFBwWaveSlabDeadSvc", 1.0, 1.0},
    {"GammaFBwWaveSlabDeadUltDir", 0.9, 0.9},    {"GammaFBwWaveSlabHydroUlt", 1.1, 1.1},
    {"GammaFBwWaveSlabHydroSvc", 1.0, 1.0},      {"GammaFBwWaveSlabHydroUltDir", 0.9, 0.9},
    {"GammaFBwWaveWallOutEarthUlt", 0.9, 0.9},   {"GammaFBwWaveWallOutEarthSvc", 1.0, 1.0},
    {"GammaFBwWaveWallInEarthUlt", 1.1, 1.1},    {"GammaFBwWaveWallInEarthSvc", 1.0, 1.0},
    {"GammaFBwWaveSlabReactUlt", 1.1, 1.1},      {"GammaFBwWaveSlabReactSvc", 1.0, 1.0},
    {"GammaFBwWaveSlabReactUltDir", 0.9, 0.9},   {"GammaFBwWaveWallInWaterUlt", 1.1, 1.1},
    {"GammaFBwWaveWallInWaterSvc", 1.0, 1.0},    {"GammaFBwWaveSlabUpliftUlt", 1.3, 1.2},
    {"GammaFBwWaveSlabUpliftSvc", 1.0, 1.0},     {"GammaFBwWaveSlabUpliftUltDir", 0.7, 0.8},
    {"GammaFBwWaveSlabReactVarUlt", 1.2, 1.2},   {"GammaFBwWaveSlabReactVarSvc", 1.0, 1.0},
    {"GammaFBwWaveSlabReactVarUltDir", 0.8, 0.8}, {"GammaFBwWaveWallInWaterVarUlt", 1.2, 1.2},
    {"GammaFBwWaveWallInWaterVarSvc", 1.0, 1.0}, {"GammaFBwWaveWallOutWaveUlt", 1.3, 1.2},
    {"GammaFBwWaveWallOutWaveSvc", 1.0, 1.0},    {"GammaFBwFloatSlabDeadUlt", 0.9, 0.9},
    {"GammaFBwFloatSlabDeadSvc", 0.5, 0.5},      {"GammaFBwFloatSlabHydroUlt", 1.1, 1.1},
    {"GammaFBwFloatSlabHydroSvc", 0.5, 0.5},     {"GammaFBwFloatWallHydroUlt", 1.1, 1.1},
    {"GammaFBwFloatWallHydroSvc", 0.5, 0.5},     {"GammaFBwInstPartHydroDiffUlt", 1.1, 1.1},
    {"GammaFBwInstPartHydroDiffSvc", 0.5, 0.5},
    // quay walls
    {"GammaFQwNormSlabDeadUlt", 0.9, 0.9},       {"GammaFQwNormSlabDeadSvc", 1.0, 1.0},
    {"GammaFQwNormSlabHydroUlt", 1.1, 1.1},      {"GammaFQwNormSlabHydroSvc", 1.0, 1.0},
    {"GammaFQwNormWallWaterUlt", 1.1, 1.1},      {"GammaFQwNormWallWaterSvc", 1.0, 1.0},
    {"GammaFQwNormWallEarthUlt", 1.1, 1.1},      {"GammaFQwNormWallEarthSvc", 1.0, 1.0},
    {"GammaFQwNormSlabReactUlt", 1.1, 1.1},      {"GammaFQwNormSlabReactSvc", 1.0, 1.0},
    {"GammaFQwNormSlabSurchUlt", 0.8, 0.8},      {"GammaFQwNormSlabSurchSvc", 0.5, 0.5},
    {"GammaFQwEqSlabDeadUlt", 1.0, 1.0},         {"GammaFQwEqSlabHydroUlt", 1.0, 1.0},
    {"GammaFQwEqSlabSurchUlt", 1.0, 1.0},        {"GammaFQwEqSlabReactUlt", 1.0, 1.0},
    {"GammaFQwEqWallWaterUlt", 1.0, 1.0},        {"GammaFQwEqWallEarthUlt", 1.0, 1.0},
    {"GammaFQwEqWallDynWaterUlt", 1.0, 1.0},     {"GammaFQwFloatSlabDeadUlt", 0.9, 0.9},
    {"GammaFQwFloatSlabDeadSvc", 0.5, 0.5},      {"GammaFQwInstPartHydroDiffUlt", 1.1, 1.1},
    {"GammaFQwInstPartHydroDiffSvc", 0.5, 0.5},  {"GammaFQwFloatSlabHydroUlt", 1.1, 1.1},
    {"GammaFQwFloatSlabHydroSvc", 0.5, 0.5},     {"GammaFQwFloatWallHydroUlt", 1.1, 1.1},
    {"GammaFQwFloatWallHydroSvc", 0.5, 0.5},
    // member, structure and material factors
    {"GammaBBendUlt", 1.15, 1.1},                {"GammaBBendUltEq", 1.0, 1.1},
    {"GammaBShearConcUlt", 1.3, 1.3},            {"GammaBShearConcUltEq", 1.15, 1.3},
    {"GammaBShearBarUlt", 1.15, 1.1},            {"GammaBShearBarUltEq", 1.0, 1.1},
    {"GammaBSvc", 1.0, 1.0},                     {"GammaBFat", 1.0, 1.0},
    {"GammaIUltEq", 1.0, 1.0},                   {"GammaIUlt", 1.1, 1.1},
    {"GammaISvc", 1.0, 1.0},                     {"GammaIFat", 1.0, 1.0},
    {"GammaCUlt", 1.3, 1.3},                     {"GammaCSvc", 1.0, 1.0},
    {"GammaCFat", 1.3, 1.3},                     {"GammaSUlt", 1.0, 1.0},
    {"GammaSSvc", 1.0, 1.0},                     {"GammaSFat", 1.05, 1.05},
};

// Every factor set to a value no default has.
void ScribbleFactors() {
    // Writes -7 through each entry's pointer-to-member, so any factor that InitSafetyFactor fails
    // to set keeps -7 and fails its comparison.
    for (const FactorDef& f : FactorTable()) D().Fac.*(f.Member) = -7.0;
    // GammaCl lives in the chloride input rather than in FactorData, so it gets its own write.
    D().Inp.ChlorideSet.GammaCl = -7.0;
}

}  // namespace

TEST(FactorTable, ListsEveryFactorOfTheSetOnce) {
    // 43 breakwater, 27 quay-wall and 18 safety factors.
    static_assert(sizeof(FactorData) == 88 * sizeof(double));
    // ASSERT stops here, so the loops below never run on tables of unequal length.
    ASSERT_EQ(FactorTable().size(), 88u);
    ASSERT_EQ(std::size(kExpected), 88u);

    std::set<std::string> names;
    std::set<const double*> members;
    for (const FactorDef& f : FactorTable()) {
        names.insert(f.Name);
        members.insert(&(D().Fac.*(f.Member)));
        // FindFactor must return this very entry, which a duplicate name earlier in the table
        // would break.
        EXPECT_EQ(FindFactor(f.Name), &f);
    }
    EXPECT_EQ(names.size(), 88u);
    // 88 distinct addresses in a struct of exactly 88 doubles means the table reaches every member
    // once.
    EXPECT_EQ(members.size(), 88u);  // with 88 doubles in the set: all covered
    EXPECT_EQ(FindFactor("GammaXUnknown"), nullptr);
}

TEST(FactorTable, ScreenCellsAreDistinct) {
    std::set<std::pair<std::string, int>> cells;
    // Two factors that share a control and index would fill one screen cell and shrink the set
    // below 88.
    for (const FactorDef& f : FactorTable()) cells.insert({f.Control, f.ControlIndex});
    EXPECT_EQ(cells.size(), 88u);
}

// Edition 0 installs H11; every other code installs H19.
TEST(InitSafetyFactor, InstallsThePublishedDefaultsOfEachEdition) {
    const struct {
        std::int16_t edition;
        bool h19;
    } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        // Scribbling again before each edition stops values left by the previous case from
        // passing.
        ScribbleFactors();
        InitSafetyFactor(c.edition);
        for (const ExpectedFactor& e : kExpected) {
            const FactorDef* f = FindFactor(e.name);
            ASSERT_NE(f, nullptr) << e.name;
            // Exact: each default is the double nearest its decimal.
            EXPECT_EQ(D().Fac.*(f->Member), c.h19 ? e.h19 : e.h11) << e.name;
        }
        // Both editions install 1.3 for GammaCl.
        EXPECT_EQ(D().Inp.ChlorideSet.GammaCl, 1.3);
    }
}

// Compares the table's own H11 and H19 columns, so a factor that starts or stops differing fails
// the test. For example, GammaFBwWaveSlabUpliftUlt is 1.3 under H11 and 1.2 under H19.
TEST(InitSafetyFactor, EightFactorsDifferBetweenTheEditions) {
    std::set<std::string> differing;
    for (const FactorDef& f : FactorTable()) {
        if (f.H11 != f.H19) differing.insert(f.Name);
    }
    const std::set<std::string> expected = {
        "GammaFBwWaveSlabUpliftUlt", "GammaFBwWaveSlabUpliftUltDir", "GammaFBwWaveWallOutWaveUlt",
        "GammaBBendUlt",             "GammaBBendUltEq",              "GammaBShearConcUltEq",
        "GammaBShearBarUlt",         "GammaBShearBarUltEq"};
    EXPECT_EQ(differing, expected);
}

TEST(InitSafetyFactor, LeavesEditionFlagAndProjectStateAlone) {
    // The flag says H19 while edition 0 is installed: the argument alone picks the values, and the
    // flag is not rewritten.
    D().Opt.H19Flg = 1;
    // Installing defaults must not mark the project as changed.
    D().State.ChangedSw = 0;
    D().Inp.ChlorideSet.Clim = 2.5;
    InitSafetyFactor(0);
    EXPECT_EQ(D().Opt.H19Flg, 1);
    EXPECT_EQ(D().State.ChangedSw, 0);
    EXPECT_EQ(D().Inp.ChlorideSet.Clim, 2.5);
    // Twice the same edition gives the same values.
    FactorData first = D().Fac;
    InitSafetyFactor(0);
    // memcmp compares bytes, so the second call must reproduce every bit of the first.
    EXPECT_EQ(std::memcmp(&first, &D().Fac, sizeof(FactorData)), 0);
}
