// Loaders of the entered wave- and earth-pressure diagrams.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/design_data.h"
#include "loads/pressure_diagram.h"

namespace {

// Fixture whose SetUp clears the tide name and empties every wave diagram (cases 0 to 8, both
// directions) and every earth diagram (0 to 4), so each test sees only the points it sets.
class PressureDiagramTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::InputData& in = core::D().Inp;
        in.DesignCond.TideName = "";
        for (int c = 0; c <= 8; ++c)
            for (int t = 0; t <= 1; ++t) Empty(in.WaveP[c][t]);
        for (int c = 0; c <= 4; ++c) Empty(in.EarthP[c]);
    }
    // Marks points 1 to 10 unused with position -999.0; the copy test expects these -999.0
    // positions to reach WallLoadLevel unchanged.
    static void Empty(core::PressProfRec& p) {
        for (int i = 1; i <= 10; ++i) {
            p.Pos[i] = -999.0;
            p.Value[i] = 0.0;
        }
    }
    // Two points in use, then empty points: intensities a and b.
    static void TwoPoints(core::PressProfRec& p, double a, double b) {
        // Positions 3.5 and -12.0 are what the copy checks read back at WallLoadLevel[1] and [2].
        p.Pos[1] = 3.5;
        p.Value[1] = a;
        p.Pos[2] = -12.0;
        p.Value[2] = b;
    }
    // Puts 5.0 in LoadWork 70 to 73 so a test can see which slots a call resets to 0.
    static void MarkSlots() {
        for (int i = 70; i <= 73; ++i) core::D().Work.LoadWork[i] = 5.0;
    }
    static double Slot(int i) { return core::D().Work.LoadWork[i]; }
};

// A result of 1 keeps the marks; -1 clears slots 70 and 71 but leaves 72. The sum check is
// inclusive: 0.00001 + 0 returns 1, while 0.000004 + 0.000004 returns -1.
TEST_F(PressureDiagramTest, WaveCases) {
    struct Case {
        const char* what;
        int caseNo, kind, dir;
        const char* tide;
        double a, b;
        int expected;
    } cases[] = {
        {"crest at H.W.L", 1, loads::kWaveLsd, 0, "", 40.0, 10.0, 1},
        {"allowable stress, L.W.L", 2, loads::kWaveAsd, 0, "", 40.0, 10.0, 1},
        {"head direction", 5, loads::kWaveLsd, 1, "", 40.0, 10.0, 1},
        {"arbitrary tide without a name", 3, loads::kWaveLsd, 0, "", 40.0, 10.0, -1},
        {"arbitrary tide without a name, serviceability", 7, loads::kWaveLsd, 0, "", 40.0, 10.0, -1},
        {"arbitrary tide with a name", 7, loads::kWaveLsd, 0, "任意潮位", 40.0, 10.0, 1},
        {"reserve", 4, loads::kWaveAsd, 0, "任意潮位", 40.0, 10.0, -1},
        {"reserve, serviceability", 8, loads::kWaveLsd, 0, "", 40.0, 10.0, -1},
        {"sum below 0.00001", 1, loads::kWaveLsd, 0, "", 0.000004, 0.000004, -1},
        {"sum exactly 0.00001", 1, loads::kWaveLsd, 0, "", 0.00001, 0.0, 1},
        {"negative intensities", 1, loads::kWaveLsd, 0, "", -40.0, 10.0, -1},
        {"case out of range", 9, loads::kWaveLsd, 0, "", 40.0, 10.0, -1},
        {"direction out of range", 1, loads::kWaveLsd, 2, "", 40.0, 10.0, -1},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so SetUp runs again to empty the diagrams and the tide name
        // left by the previous case.
        SetUp();
        core::InputData& in = core::D().Inp;
        in.DesignCond.TideName = c.tide;
        // Points are set only for indexes inside WaveP; the out-of-range cases call the loader
        // with empty diagrams.
        if (c.caseNo <= 8 && c.dir <= 1) TwoPoints(in.WaveP[c.caseNo][c.dir], c.a, c.b);
        MarkSlots();
        EXPECT_EQ(loads::GetWaveLoad(c.caseNo, c.kind, c.dir), c.expected) << c.what;
        const double cleared = c.expected == 1 ? 5.0 : 0.0;
        EXPECT_EQ(Slot(70), cleared) << c.what;
        EXPECT_EQ(Slot(71), cleared) << c.what;
        EXPECT_EQ(Slot(72), 5.0) << c.what;
    }
}

TEST_F(PressureDiagramTest, WaveDiagramIsCopiedWithItsEmptyPoints) {
    core::DesignData& d = core::D();
    TwoPoints(d.Inp.WaveP[3][1], 25.0, 8.0);
    d.Work.WallLoadLevel[5] = 77.0;
    // The arbitrary tide is not named: no load, but the diagram is copied.
    EXPECT_EQ(loads::GetWaveLoad(3, loads::kWaveAsd, 1), -1);
    EXPECT_EQ(d.Work.WallLoadLevel[1], 3.5);
    EXPECT_EQ(d.Work.WallLoadOrd[1], 25.0);
    EXPECT_EQ(d.Work.WallLoadLevel[2], -12.0);
    EXPECT_EQ(d.Work.WallLoadOrd[2], 8.0);
    EXPECT_EQ(d.Work.WallLoadLevel[5], -999.0);
    EXPECT_EQ(d.Work.WallLoadLevel[10], -999.0);
}

// Fatigue ranks read FatInput[1].WavePos and WaveForce rather than WaveP; rank 15 loads, rank 16
// returns -1.
TEST_F(PressureDiagramTest, FatigueRanks) {
    core::DesignData& d = core::D();
    core::FatInputRec& f = d.Inp.FatInput[1];
    for (int i = 1; i <= 10; ++i) f.WavePos[15][i] = -999.0;
    f.WavePos[15][1] = 2.0;
    f.WaveForce[15][1] = 31.5;
    f.WavePos[15][2] = -8.0;
    f.WaveForce[15][2] = 12.0;
    EXPECT_EQ(loads::GetWaveLoad(15, loads::kWaveFatigue, 1), 1);
    EXPECT_EQ(d.Work.WallLoadLevel[2], -8.0);
    EXPECT_EQ(d.Work.WallLoadOrd[1], 31.5);
    EXPECT_EQ(d.Work.WallLoadLevel[3], -999.0);

    // A rank without load; the reserve and arbitrary-tide rules do not apply.
    MarkSlots();
    EXPECT_EQ(loads::GetWaveLoad(4, loads::kWaveFatigue, 1), -1);
    EXPECT_EQ(Slot(70), 0.0);
    EXPECT_EQ(Slot(71), 0.0);
    f.WaveForce[4][1] = 1.0;
    // Kind -3 finds rank 4 once its first force is non-zero.
    EXPECT_EQ(loads::GetWaveLoad(4, -3, 1), 1);
    EXPECT_EQ(loads::GetWaveLoad(16, loads::kWaveFatigue, 1), -1);
}

// Element = surchNo + 2·(stateNo − 1): (1,1) is 1, (2,1) is 2, (1,2) is 3, (2,2) is 4. Unlike the
// wave loader, a failed earth load clears all four slots 70 to 73, and a success leaves 73 at 5.0.
TEST_F(PressureDiagramTest, EarthCases) {
    struct Case {
        int surchNo, stateNo, element;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {1, 2, 3}, {2, 2, 4}};
    for (const Case& c : cases) {
        SetUp();
        core::DesignData& d = core::D();
        TwoPoints(d.Inp.EarthP[c.element], 15.0 + c.element, 30.0);
        MarkSlots();
        EXPECT_EQ(loads::GetEarthLoad(c.surchNo, c.stateNo), 1) << c.element;
        EXPECT_EQ(d.Work.WallLoadOrd[1], 15.0 + c.element);
        EXPECT_EQ(d.Work.WallLoadLevel[2], -12.0);
        EXPECT_EQ(Slot(73), 5.0);
        // Every other case carries no load and clears the slots 70 .. 73.
        for (const Case& other : cases) {
            if (other.element == c.element) continue;
            MarkSlots();
            EXPECT_EQ(loads::GetEarthLoad(other.surchNo, other.stateNo), -1) << other.element;
            for (int i = 70; i <= 73; ++i) EXPECT_EQ(Slot(i), 0.0) << i;
        }
    }
}

TEST_F(PressureDiagramTest, EarthArgumentsOutOfRangeTestTheDiagramAsItIs) {
    core::DesignData& d = core::D();
    TwoPoints(d.Inp.EarthP[2], 20.0, 5.0);
    ASSERT_EQ(loads::GetEarthLoad(2, 1), 1);
    // Surcharge 3 copies nothing, so the result reflects the element 2 diagram still loaded by the
    // previous call.
    EXPECT_EQ(loads::GetEarthLoad(3, 1), 1);  // nothing copied, the loaded diagram stays
    EXPECT_EQ(d.Work.WallLoadOrd[1], 20.0);
    // This call copies the empty element 1 diagram, so the out-of-range state 0 that follows tests
    // an empty diagram and returns -1.
    ASSERT_EQ(loads::GetEarthLoad(1, 1), -1);
    EXPECT_EQ(loads::GetEarthLoad(1, 0), -1);
}

}  // namespace
