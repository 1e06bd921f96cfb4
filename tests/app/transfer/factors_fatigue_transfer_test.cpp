// The factor and fatigue tabs in the screen transfer: factor captions both
// ways, the limit-state options, and the fatigue tab, which mode 1 compares
// with what the show writes and never stores.
#include <gtest/gtest.h>

#include <memory>

#include "app/input_check.h"
#include "ui/screens/fatigue_grid.h"
#include "ui/screens/fatigue_screens.h"
#include "transfer_fixture.h"

namespace {

using core::D;

class LimitStateTransferTest : public testsupport::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        D().Opt.DesignMethodSw = 1;
        D().Opt.FacilitySw = 2;
        D().Opt.HeadCaissonFlg = 1;
        core::FatInputRec& f = D().Inp.FatInput[0];
        f.Cycles[1] = 12.5;
        f.HD[1] = 6.2;
        f.CrestReact1[1] = 30;
        f.CrestReact2[1] = 20;
        f.CrestWidth[1] = 4;
        f.CrestSide[1] = 1;
        f.WavePos[1][1] = 3.0;
        f.WaveForce[1][1] = 40;
        // Rank 3 in the grid; rank 2 left deleted.
        f.Cycles[3] = 150;
        f.HD[3] = 3.1;
        f.CrestWidth[3] = 5;
        f.CrestReact1[3] = 15;
        f.CrestReact2[3] = 10;
        f.CrestSide[3] = 2;
        f.TroughSide[3] = 2;
        f.WavePos[3][1] = 2.0;
        f.WaveForce[3][1] = 25;
        D().Inp.FatInput[1].Cycles[1] = 3;
        app::SetValue(S());
    }

public:
    core::FatInputRec& Fat(int dir) { return D().Inp.FatInput[dir]; }
    screens::FlexGrid& Grid(int dir) { return screens::FatGrid(S(), dir); }
};

TEST_F(LimitStateTransferTest, AFreshlyShownProjectDoesNotDiffer) {
    for (int s = 1; s <= app::kGetValueSteps; ++s) EXPECT_EQ(Get(s, 1), 0) << "step " << s;
}

TEST_F(LimitStateTransferTest, FactorCaptionsByTheirKind) {
    D().Fac.GammaFBwNormSlabDeadUlt = 0.9;
    D().Fac.GammaFBwNormSlabDeadSvc = 0.9;
    D().Fac.GammaFBwWaveSlabDeadUltDir = 0.9;
    Set(16);
    EXPECT_EQ(Caption("l_bk(0)"), "0.9");
    EXPECT_EQ(Caption("l_bk(1)"), "(0.9)");
    EXPECT_EQ(Caption("l_bk(11)"), "[0.9]");
    // The quay-wall seismic side-wall factors are shown, never stored.
    D().Fac.GammaFQwEqWallWaterUlt = 1.2;
    Set(16);
    EXPECT_EQ(Caption("l_kk(28)"), "1.2");
    D().Fac.GammaFQwEqWallWaterUlt = 1.0;
    EXPECT_EQ(Get(15, 1), 0);
    Get(15, 0);
    EXPECT_DOUBLE_EQ(D().Fac.GammaFQwEqWallWaterUlt, 1.0);
}

TEST_F(LimitStateTransferTest, AFactorWithMoreDecimalsCountsAsChanged) {
    D().Fac.GammaFBwWaveSlabUpliftUlt = 1.25;  // as a file may hold it
    Set(16);
    EXPECT_EQ(Get(15, 1), 1);
}

TEST_F(LimitStateTransferTest, SafetyFactorBoxesAndOptions) {
    Put("txt_ks1(15)", "1.10");
    EXPECT_EQ(Get(15, 1), 1);
    Get(15, 0);
    EXPECT_DOUBLE_EQ(D().Fac.GammaSFat, 1.1);
    Select("OHirou(2)");
    Get(15, 0);
    EXPECT_EQ(D().Opt.FatLoadSw, 2);
    D().Opt.FatLoadSw = 3;  // a code without a button always differs
    EXPECT_EQ(Get(15, 1), 1);
}

// Edits on the fatigue tab count, and mode 1 stores none of them.
TEST_F(LimitStateTransferTest, EveryFatigueEditCountsAndIsNotStoredByACompare) {
    const struct {
        const char* what;
        std::function<void(LimitStateTransferTest&)> edit;
    } edits[] = {
        {"cycle count", [](auto& t) { t.Put("HiT(0)", "13"); }},
        {"head count", [](auto& t) { t.Put("HiT(32)", "4"); }},
        {"point removed", [](auto& t) { t.Put("HiT(1)", ""); }},
        {"reaction pair swapped",
         [](auto& t) {
             t.Put("T反外(25)", "30.000");
             t.Put("T反内(25)", "20.000");
         }},
        {"grid cell", [](auto& t) { t.Grid(0).SetTextMatrix(24, 3, "151.000"); }},
        {"rank added", [](auto& t) { t.Grid(1).SetTextMatrix(23, 2, "1.000"); }},
    };
    for (const auto& e : edits) {
        SetUp();
        ASSERT_EQ(Get(15, 1), 0) << e.what;
        const auto before = std::make_unique<core::InputData>(D().Inp);
        e.edit(*this);
        EXPECT_EQ(Get(15, 1), 1) << e.what;
        EXPECT_TRUE(D().Inp.FatInput == before->FatInput) << e.what;
    }
}

TEST_F(LimitStateTransferTest, TheFatigueTabIsStoredOnlyUnderTheLimitStateMethod) {
    Put("HiT(0)", "20");
    Select("OS(0)");
    Get(15, 0);
    EXPECT_DOUBLE_EQ(Fat(0).Cycles[1], 12.5);
    Select("OS(1)");
    Get(15, 0);
    EXPECT_DOUBLE_EQ(Fat(0).Cycles[1], 20);
}

// The fatigue check divides by the counted cycles: the maximum wave needs a
// count above 0 (for a head caisson in both directions), and no used rank
// of the grids may count negatively.
TEST_F(LimitStateTransferTest, FatigueCountRule) {
    const char* const text = "疲労限界の出現回数nが不正です！";
    std::string shown;
    EXPECT_EQ(app::FirstFailingRule(S(), &shown), 1);  // the defaults fail rule 1 first
    const struct {
        const char* what;
        std::function<void(LimitStateTransferTest&)> edit;
        int rule;
    } cases[] = {
        {"valid", [](auto&) {}, 0},
        {"no maximum-wave count", [](auto& t) { t.Put("HiT(0)", ""); }, 34},
        {"no head count", [](auto& t) { t.Put("HiT(32)", "0"); }, 34},
        {"no head count, standard caisson",
         [](auto& t) {
             t.Put("HiT(32)", "0");
             t.Select("O函(0)");
         },
         0},
        {"negative count of a used rank", [](auto& t) { t.Grid(0).SetTextMatrix(24, 3, "-1.000"); }, 34},
        {"negative count of a deleted rank", [](auto& t) { t.Grid(0).SetTextMatrix(24, 2, "-1.000"); }, 0},
        {"negative head count",
         [](auto& t) {
             t.Grid(1).SetTextMatrix(23, 5, "2.000");
             t.Grid(1).SetTextMatrix(24, 5, "-2.000");
         },
         34},
        {"quay wall", [](auto& t) {
             t.Put("HiT(0)", "");
             t.Select("O係防(1)");
         }, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        // A valid caisson, so that the rules before reach no verdict.
        const struct {
            const char* box;
            const char* text;
        } valid[] = {{"T4", "10"}, {"T6", "4"}, {"T7", "4"}, {"T8", "4"}, {"T9", "4"}, {"T11(0)", "0.5"},
                     {"T11(1)", "0.5"}, {"T11(2)", "0.5"}, {"T12", "0.4"}, {"T13", "1"}, {"T16", "1"}};
        for (const auto& v : valid) Put(v.box, v.text);
        c.edit(*this);
        EXPECT_EQ(app::FirstFailingRule(S(), &shown), c.rule) << c.what << ": " << shown;
        if (c.rule == 34) {
            EXPECT_EQ(shown, text);
        }
    }
}

}  // namespace
