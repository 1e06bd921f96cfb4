/*
 * Checks that core::SetDerivedValues rebuilds the computed fields from the option switches and
 * inputs held in the shared design data that D() returns. Each test writes a few inputs into D(),
 * calls SetDerivedValues, and reads the results: the bar pitch, the footing sides, the rounding
 * units and number masks, and the level-2 seismic flag. D() persists between tests, so each test
 * puts back any input that could change a later one.
 */
#include "core/derived_values.h"

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/design_data.h"

using core::D;

// The pitch switch picks 25 for 1, 30 for 2, and 20 for 3 and 0. Only with switch 2 does a bar
// table version of 27.5 replace the pitch, while a version of 0.1 leaves it at 30.
TEST(SetDerivedValues, BarPitchOfThePitchClass) {
    const struct {
        int pitchSw;
        double tableVer;
        double pitch;
    } cases[] = {
        {1, 0, 25.0}, {2, 0, 30.0}, {2, 0.1, 30.0}, {2, 27.5, 27.5}, {3, 27.5, 20.0}, {0, 0, 20.0},
    };
    for (const auto& c : cases) {
        D().Opt.RebarPitchSw = static_cast<std::int16_t>(c.pitchSw);
        D().Tbl.BarTableVer = c.tableVer;
        core::SetDerivedValues();
        EXPECT_EQ(D().Pres.RebarPitch, c.pitch) << c.pitchSw << " " << c.tableVer;
    }
    // Puts the version back to 0 after the loop, whatever the order of the cases, so the shared
    // data does not carry 27.5 into later tests.
    D().Tbl.BarTableVer = 0;
}

// Index 2 of each array holds the entered value and indexes 0 and 1 are the sea and land sides.
// Kind 0 uses neither side, 1 uses both, 2 uses the sea side only and 3 the land side only; each
// side in use gets the index-2 value and each unused side becomes 0.
TEST(SetDerivedValues, FootingSidesFollowTheKind) {
    const struct {
        int kind;
        double sea, land;
    } cases[] = {{0, 0, 0}, {1, 1.5, 1.5}, {2, 1.5, 0}, {3, 0, 1.5}};
    for (const auto& c : cases) {
        core::FootingRec& f = D().Inp.Footing[0];
        // Clears the record so no value from the previous kind is left in it.
        f = core::FootingRec{};
        f.Kind = static_cast<std::int16_t>(c.kind);
        // The 9s in both sides show whether SetDerivedValues overwrote each side.
        f.Width = {9, 9, 1.5};
        f.TipHeight = {9, 9, 0.8};
        f.RootHeight = {9, 9, 1.1};
        f.Haunch = {9, 9, 0.2};
        core::SetDerivedValues();
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(f.Width[0], c.sea);
        EXPECT_EQ(f.Width[1], c.land);
        EXPECT_EQ(f.TipHeight[0], c.sea > 0 ? 0.8 : 0);
        EXPECT_EQ(f.RootHeight[1], c.land > 0 ? 1.1 : 0);
        EXPECT_EQ(f.Haunch[0], c.sea > 0 ? 0.2 : 0);
        // The entered value at index 2 itself stays unchanged.
        EXPECT_EQ(f.Width[2], 1.5);
    }
}

// Three load decimals give a round unit of 0.001 and the mask "0.000", and two moment decimals
// give 0.01 and "0.00". With these switches and a slab reaction width, facility 1 sets the level-2
// flag and facility 2 clears it.
TEST(SetDerivedValues, DecimalsAndTheLevel2SeismicFlag) {
    core::ResetState();
    core::InitData();
    D().Pres.LoadDecCnt = 3;
    D().Pres.MomDecCnt = 2;
    D().Opt.DesignMethodSw = 1;
    D().Opt.FacilitySw = 1;
    D().Inp.SlabReaction[3][0].Width = 2.0;
    core::SetDerivedValues();
    EXPECT_EQ(D().Pres.LoadRoundUnit, 0.001);
    EXPECT_EQ(D().Pres.LoadFmt, "0.000");
    EXPECT_EQ(D().Pres.MomRoundUnit, 0.01);
    EXPECT_EQ(D().Pres.MomFmt, "0.00");
    EXPECT_EQ(D().State.QuakeL2Flg, 1);
    D().Opt.FacilitySw = 2;
    core::SetDerivedValues();
    EXPECT_EQ(D().State.QuakeL2Flg, 0);
    // Clears the width so later tests do not see a slab reaction.
    D().Inp.SlabReaction[3][0].Width = 0;
}
