// The check status: one check, the rows and points of a location, the
// footing faces, the re-check, and the buttons in use.
#include "rebar/check_status.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rule_fixture.h"

namespace {

using core::D;
using ruletest::Fake;
using ruletest::RuleTest;
using rebar::GetCheckStatus;
using rebar::GetPosStatus;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Limit-state results in which every cell passes well below the threshold:
// allowable crack widths 0.02 cm, f'ck 24 (limit 9.6), threshold 0.9.
class StatusTest : public RuleTest {
protected:
    void SetUp() override {
        RuleTest::SetUp();
        core::DesignData& d = D();
        d.Inp.Fck = 24.0;
        d.Inp.Threshold = 0.9;
        d.Opt.FacilitySw = 2;
        for (auto& loc : d.Res.CrackWlim) loc = {0.02, 0.02};
        GiveEveryCellBars();
    }
    static double& Mud(int p, int s, int loc, int slot = 1, int t = 0) {
        return D().Res.MudRatio[p][s][loc][slot][t];
    }
};

// The pull-out of a partition wall fails for a cell with more than 50 cm2
// (stand-ins that make the pull-out differ from cell to cell).
void PullOutByAreaLsd(int loc, double as) { D().Work.MemberForce[loc - 42].Ratio = as > 50 ? 1.5 : 0.1; }
void PullOutByAreaAsd(int loc, double as) { D().Res.AsdChkC[loc - 42] = as > 50 ? 250 : 100; }

}  // namespace

// ---- One check ----------------------------------------------------------------------

TEST(CheckStatus, OneCheckAgainstItsLimitAndTheThreshold) {
    const struct {
        int in;
        double limit, value, ratio;
        int out;
    } cases[] = {
        // Limit state, threshold 0.8.
        {0, 1.0, 0.85, 0.8, 2},
        {0, 1.0, 1.0, 0.8, 2},  // at the limit: passes, near it
        {0, 1.0, 1.01, 0.8, 1},
        {0, 1.0, 0.8, 0.8, 0},
        // A threshold of 1.0 or more never gives green.
        {0, 1.0, 1.0, 1.0, 0},
        {0, 1.0, 0.99, 1.2, 0},
        // Chained: the worst status met so far is kept.
        {1, 1.0, 0.1, 0.8, 1},
        {2, 1.0, 0.1, 0.8, 2},
        {2, 1.0, 1.5, 0.8, 1},
        // Allowable stress, σsa 196, threshold 0.8: a stress equal to its
        // allowable value passes, as the stress check decides.
        {0, 196.0, 150.0, 0.8, 0},
        {0, 196.0, 170.0, 0.8, 2},
        {0, 196.0, 196.0, 0.8, 2},
        {0, 196.0, 196.1, 0.8, 1},
        // No check passes on a limit that is not above 0, or on no number.
        {0, 0.0, 0.0, 0.8, 1},
        {0, -1.0, -2.0, 0.8, 1},
        {0, kNaN, 0.5, 0.8, 1},
        {0, 1.0, kNaN, 0.8, 1},
        {0, 1.0, kInf, 0.8, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetCheckStatus(c.in, c.limit, c.value, c.ratio), c.out)
            << c.in << " " << c.limit << " " << c.value << " " << c.ratio;
    }
}

TEST(CheckStatus, ColoursAsData) {
    EXPECT_EQ(rebar::GetStatusColour(1), rebar::StatusColour::Red);
    EXPECT_EQ(rebar::GetStatusColour(2), rebar::StatusColour::Green);
    EXPECT_EQ(rebar::GetStatusColour(0), rebar::StatusColour::ButtonFace);
    EXPECT_EQ(rebar::GetStatusColour(7), rebar::StatusColour::ButtonFace);
}

TEST(CheckStatus, RowMapOfTheHorizontalWallBars) {
    const struct {
        int row, count, loc, section;
    } cases[] = {
        {1, 3, 1, 4},  {2, 3, 1, 2},  {3, 3, 1, 5},  {1, 4, 9, 4},  {2, 4, 9, 2},
        {3, 4, 30, 3}, {4, 4, 22, 5}, {1, 5, 1, 1},  {5, 5, 1, 5},
        // Vertical bars, partition walls, slab and footing keep their rows.
        {1, 3, 3, 1},  {3, 3, 32, 3}, {1, 3, 43, 1}, {3, 3, 51, 3}, {2, 2, 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rebar::StatusRowMap(c.row, c.count, c.loc), c.section) << c.row << " " << c.count << " " << c.loc;
}

// ---- A location ---------------------------------------------------------------------

TEST_F(StatusTest, AllPassingCellsGiveTheButtonFace) {
    for (int loc : {1, 4, 17, 43, 46, 51, 82}) EXPECT_EQ(GetPosStatus(loc, 0, 0), 0) << loc;
}

// Location 1 (horizontal bars across the face line) shows section row 1
// only with three rooms or more across the face line; with fewer rooms its
// rows stand for the corner rows.
TEST_F(StatusTest, RowsOfAHorizontalLocationFollowTheRoomCount) {
    const struct {
        int rooms, section, status;
    } cases[] = {
        {1, 1, 0}, {2, 1, 0}, {3, 1, 1}, {4, 1, 1},
        {1, 4, 1}, {1, 5, 1}, {1, 3, 0}, {2, 3, 1}, {2, 5, 1}, {3, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rooms << " rooms, section " << c.section);
        D().Res.MudRatio = {};
        D().Inp.RoomCnt[2] = static_cast<std::int16_t>(c.rooms);
        Mud(3, c.section, 1) = 1.2;
        EXPECT_EQ(GetPosStatus(1, 0, 0), c.status);
    }
    // Location 9 (along the face line) follows RoomCnt(1).
    D().Res.MudRatio = {};
    D().Inp.RoomCnt[1] = 1;
    D().Inp.RoomCnt[2] = 3;
    Mud(3, 1, 9) = 1.2;
    EXPECT_EQ(GetPosStatus(9, 0, 0), 0);
    D().Inp.RoomCnt[1] = 3;
    EXPECT_EQ(GetPosStatus(9, 0, 0), 1);
}

TEST_F(StatusTest, PointsAboveTheLastCheckPointAreIgnored) {
    D().Opt.MomDivCnt = 6;
    Mud(8, 2, 3) = 1.5;
    Mud(2, 2, 51) = 0.95;
    Mud(6, 2, 51) = 1.5;  // the slab has points 1 to 5
    EXPECT_EQ(GetPosStatus(3, 0, 0), 0);
    EXPECT_EQ(GetPosStatus(51, 0, 0), 2);
    Mud(7, 2, 3) = 1.5;
    EXPECT_EQ(GetPosStatus(3, 0, 0), 1);
    D().Opt.MomDivCnt = 8;
    Mud(9, 1, 4) = 0.95;
    EXPECT_EQ(GetPosStatus(4, 0, 0), 2);
}

TEST_F(StatusTest, OneFailingCellTurnsTheLocationRed) {
    for (int p = 1; p <= 5; ++p) {
        for (int s = 1; s <= 3; ++s) Mud(p, s, 55) = 0.95;
    }
    EXPECT_EQ(GetPosStatus(55, 0, 0), 2);
    D().Res.CrackW[4][3][55][0] = 0.0201;
    EXPECT_EQ(GetPosStatus(55, 0, 0), 1);
    // The head table is a table of its own.
    EXPECT_EQ(GetPosStatus(55, 1, 0), 0);
}

// A cell without bars fails whatever its results say, in both methods.
TEST_F(StatusTest, ACellWithoutBarsFails) {
    for (int method : {1, 0}) {
        D().Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        SetCell(4, 2, 51, 13, 0, 0.0);
        EXPECT_EQ(GetPosStatus(51, 0, 0), 1) << method;
        SetCell(4, 2, 51, 0, 0, 5.07);
        EXPECT_EQ(GetPosStatus(51, 0, 0), 1) << method;
        SetCell(4, 2, 51, 13, 0, 5.07);
        EXPECT_EQ(GetPosStatus(51, 0, 0), 0) << method;
    }
}

// Each check of a limit-state cell, alone above its limit.
TEST_F(StatusTest, TheChecksOfALimitStateCell) {
    core::DesignData& d = D();
    const struct {
        const char* what;
        std::function<void()> set;
        int quayWall, breakwater;
    } cases[] = {
        {"bending", [&] { Mud(2, 1, 3, 1) = 1.1; }, 1, 1},
        {"seismic bending", [&] { Mud(2, 1, 3, 3) = 1.1; }, 1, 0},
        {"crack width", [&] { d.Res.CrackW[2][1][3][0] = 0.019; }, 2, 2},
        {"chloride", [&] { d.Opt.ChlorideSw = 2; d.Res.ChlorideRes[2][1][3][0].Ratio = 1.01; }, 1, 1},
        {"compressive stress", [&] { d.Opt.H19Flg = 1; d.Res.SigmaCd[2][1][3][0] = 9.7; }, 1, 1},
        // A check that is off: what an earlier run left is not read.
        {"stale chloride", [&] { d.Opt.ChlorideSw = 1; d.Res.ChlorideRes[2][1][3][0].Ratio = 1.5; }, 0, 0},
        {"stale compressive stress", [&] { d.Opt.H19Flg = 0; d.Res.SigmaCd[2][1][3][0] = 9.7; }, 0, 0},
        {"crack limit 0", [&] { d.Res.CrackWlim[3][0] = 0.0; }, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.Res = core::ResultData{};
        for (auto& loc : d.Res.CrackWlim) loc = {0.02, 0.02};
        GiveEveryCellBars();
        c.set();
        d.Opt.FacilitySw = 1;
        EXPECT_EQ(GetPosStatus(3, 0, 0), c.quayWall);
        d.Opt.FacilitySw = 2;
        EXPECT_EQ(GetPosStatus(3, 0, 0), c.breakwater);
    }
}

// The pull-out runs on every cell's area; the vertical bars 44 count it at
// point 1 only when PullRangeSw is 1.
TEST_F(StatusTest, PullOutOfThePartitionWalls) {
    rebar::CellChecks checks = ruletest::FakeCellChecks();
    checks.pullOutLsd = PullOutByAreaLsd;
    checks.pullOutAsd = PullOutByAreaAsd;
    rebar::CellChecksOverride pull{checks};
    D().Work.MemberForce[2].Ratio = 0.42;
    for (int method : {1, 0}) {
        SCOPED_TRACE(method);
        D().Opt.DesignMethodSw = static_cast<std::int16_t>(method);
        for (int loc : {43, 44}) {
            for (int k = 1; k <= 9; ++k) {
                for (int l = 1; l <= 3; ++l) D().Res.BarAs[k][l][loc][0] = 10.0;
            }
            D().Res.BarAs[2][1][loc][0] = 60.0;
        }
        D().Opt.PullRangeSw = 1;
        EXPECT_EQ(GetPosStatus(44, 0, 0), 0);
        EXPECT_EQ(GetPosStatus(43, 0, 0), 1);
        D().Opt.PullRangeSw = 2;
        EXPECT_EQ(GetPosStatus(44, 0, 0), 1);
        // Asking for a status leaves the pull-out record as it was.
        EXPECT_EQ(D().Work.MemberForce[2].Ratio, 0.42);
    }
}

// The footing: display rows by footing kind, each face (point 1 upper bars,
// point 2 lower bars) against the allowable crack width of its own face.
TEST_F(StatusTest, FootingRowsAndFaces) {
    core::DesignData& d = D();
    d.Opt.CoverSw = 1;
    d.Inp.Footing[0].CoverUp = 0.10;   // 100 mm
    d.Inp.Footing[0].CoverLow = 0.05;  // 50 mm
    d.Inp.WlimCoefOut = 0.005;         // Wlim: upper 0.05 cm, lower 0.025 cm
    d.Res.CrackWlim[0][0] = 0.025;     // the face computed last
    for (int s = 0; s <= 2; ++s) {
        d.Res.CrackW[1][s][0][0] = 0.04;  // 0.8 of its own limit
        d.Res.CrackW[2][s][0][0] = 0.02;
    }
    d.Inp.Footing[0].Kind = 1;
    EXPECT_EQ(GetPosStatus(0, 0, 0), 0);
    d.Res.CrackW[2][1][0][0] = 0.024;  // above 0.9 × 0.025
    EXPECT_EQ(GetPosStatus(0, 0, 0), 2);
    d.Res.CrackW[2][1][0][0] = 0.026;
    EXPECT_EQ(GetPosStatus(0, 0, 0), 1);
    d.Res.CrackW[2][1][0][0] = 0.02;

    // A failing cell of row 2, then of row 0.
    Mud(1, 2, 0) = 1.2;
    const int row2[] = {0, 1, 0, 1};  // kinds 0 .. 3
    for (int kind = 0; kind <= 3; ++kind) {
        d.Inp.Footing[0].Kind = static_cast<std::int16_t>(kind);
        EXPECT_EQ(GetPosStatus(0, 0, 0), row2[kind]) << kind;
    }
    Mud(1, 2, 0) = 0.0;
    Mud(2, 0, 0) = 1.2;
    const int row0[] = {1, 0, 0, 0};
    for (int kind = 0; kind <= 3; ++kind) {
        d.Inp.Footing[0].Kind = static_cast<std::int16_t>(kind);
        EXPECT_EQ(GetPosStatus(0, 0, 0), row0[kind]) << kind;
    }
}

TEST_F(StatusTest, FootingShearRatios) {
    core::DesignData& d = D();
    d.Inp.Footing[0].Kind = 2;
    for (int p = 1; p <= 2; ++p) {
        d.Res.CrackWlim[0][0] = 1.0;  // not read for the footing
        d.Res.CrackW[p][1][0][0] = 0.0;
    }
    d.Inp.WlimCoefOut = 0.005;
    auto& shear = d.Work.ReqRebar[2][1];
    const struct {
        int slot;
        double ratio;
        int quayWall, breakwater;
    } cases[] = {
        {1, 0.95, 2, 2}, {1, 1.01, 1, 1},
        {2, 0.62, 0, 0}, {2, 0.65, 2, 2}, {2, 0.71, 1, 1},  // limit 0.7
        {3, 1.01, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " " << c.ratio);
        for (auto& rec : shear) rec.RatioVyd = 0.0;
        shear[c.slot].RatioVyd = c.ratio;
        d.Opt.FacilitySw = 1;
        EXPECT_EQ(GetPosStatus(0, 0, 0), c.quayWall);
        d.Opt.FacilitySw = 2;
        EXPECT_EQ(GetPosStatus(0, 0, 0), c.breakwater);
    }
}

TEST_F(StatusTest, AllowableStressCellsAndFooting) {
    core::DesignData& d = D();
    d.Opt.DesignMethodSw = 0;
    d.Inp.Threshold = 0.8;
    d.Res.AsdChkA[3][2][17][0] = 196.0;  // equal to σsa: passes, near it
    EXPECT_EQ(GetPosStatus(17, 0, 0), 2);
    d.Res.AsdChkB[1][2][17][0] = 9.01;  // above σca 9.0
    EXPECT_EQ(GetPosStatus(17, 0, 0), 1);

    d.Inp.Footing[0].Kind = 3;  // land side: row 2
    auto& need = d.Work.ReqRebar[1][2][1].Aw;
    auto& given = d.Res.FootShearRebar[2].AwAsd;
    const struct {
        double need, given;
        int status;
    } cases[] = {
        {0.00005, 0.0, 0},  // no shear reinforcement needed
        {0.5, 0.0, 1},      {0.5, 0.4, 1}, {0.5, 0.6, 2}, {0.5, 0.7, 0}, {0.5, 0.5, 2},
    };
    for (const auto& c : cases) {
        need = c.need;
        given = c.given;
        EXPECT_EQ(GetPosStatus(0, 0, 0), c.status) << c.need << " " << c.given;
    }
}

// recalc 1 runs the checks of the method on every cell with its bars first.
TEST_F(StatusTest, RecalcRunsTheCellChecksFirst) {
    D().Res.BarDia1[2][3][51][1] = 19;
    D().Res.BarDia2[2][3][51][1] = 13;
    EXPECT_EQ(GetPosStatus(51, 1, 0), 0);
    EXPECT_TRUE(Fake().calls.empty());
    EXPECT_EQ(GetPosStatus(51, 1, 1), 0);
    ASSERT_EQ(Fake().calls.size(), 2u * 5 * 3);
    // Rows, then points; Get_Mud1 before Get_W1.
    EXPECT_EQ(Fake().calls[0], (ruletest::CheckCall{"Get_Mud1", 1, 1, 51, 13, 0, 1}));
    EXPECT_EQ(Fake().calls[1], (ruletest::CheckCall{"Get_W1", 1, 1, 51, 13, 0, 1}));
    EXPECT_EQ(Fake().calls[2 * (5 * 2 + 1)], (ruletest::CheckCall{"Get_Mud1", 2, 3, 51, 19, 13, 1}));

    Fake().calls.clear();
    D().Opt.DesignMethodSw = 0;
    D().Inp.Threshold = 0.9;
    GetPosStatus(51, 1, 1);
    ASSERT_EQ(Fake().calls.size(), 5u * 3);
    EXPECT_EQ(Fake().calls[0].name, "Get_σ1");

    // No re-check for the footing.
    Fake().calls.clear();
    D().Inp.Footing[0].Kind = 1;
    GetPosStatus(0, 0, 1);
    EXPECT_TRUE(Fake().calls.empty());
}

// ---- The buttons in use -------------------------------------------------------------

TEST_F(StatusTest, ButtonsInUseInTheOrderTheScreenColoursThem) {
    auto buttons = [] {
        std::vector<int> b;
        for (const rebar::ButtonStatus& s : rebar::GetAllPosStatus()) b.push_back(s.button);
        return b;
    };
    auto range = [](std::vector<int>& v, int a, int b) {
        for (int i = a; i <= b; ++i) v.push_back(i);
    };
    core::DesignData& d = D();
    d.Inp.RoomCnt[1] = 1;
    d.Inp.RoomCnt[2] = 1;
    d.Inp.Footing[0].Kind = 0;
    std::vector<int> plain;
    range(plain, 1, 4);
    range(plain, 9, 12);
    range(plain, 17, 20);
    range(plain, 51, 54);
    EXPECT_EQ(buttons(), plain);

    d.Inp.RoomCnt[1] = 2;
    d.Inp.RoomCnt[2] = 2;
    d.Inp.Footing[0].Kind = 1;
    std::vector<int> rooms{0};
    range(rooms, 1, 12);
    range(rooms, 17, 20);
    range(rooms, 43, 46);
    range(rooms, 51, 58);
    EXPECT_EQ(buttons(), rooms);

    // A head caisson whose two perpendicular walls take different waves
    // (pattern 5): every wall part, and the head-direction slab rooms.
    d.Opt.HeadCaissonFlg = 1;
    d.Inp.RoomCnt[1] = 3;
    d.Inp.WaveHeight[0][0] = 5.0;
    d.Inp.WaveHeight[0][3] = 4.0;
    std::vector<int> head{0};
    range(head, 1, 32);
    range(head, 43, 46);
    range(head, 51, 58);
    range(head, 91, 102);
    EXPECT_EQ(buttons(), head);

    // The head buttons carry the status of the head table.
    Mud(1, 1, 55, 1, 1) = 1.5;
    for (const rebar::ButtonStatus& s : rebar::GetAllPosStatus())
        EXPECT_EQ(s.status, s.button == 95 ? 1 : 0) << s.button;
}
