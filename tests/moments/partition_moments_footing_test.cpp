/*
 * Checks moments::CalcFootingMoment, the footing cantilever calculation, against loads worked out
 * by hand. It reads the results back from MomSummary and the shear Vd in ReqRebar, and reads the
 * lines it writes from the report body. Each test shapes the footing through Footing and builds
 * loads through Rec, which puts one tip and root pair on both footing segments. The calculation
 * takes the upper part 1, the upper part 2, the lower part 1, a fourth record and a state index.
 * Loops that run it repeatedly either reopen the report or compare only their own stored values,
 * because report lines build up across calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments/footing_moments.h"
#include "moments_fixture.h"

namespace {

using core::SlabLoadRec;

// Every test starts with three rooms in RoomCnt[2] and a kind 1 footing 2 wide on both sides with
// root height 1. Both footings are therefore reported unless a test sets a width to zero.
class FootingTest : public testsupport::MomentsTest {
protected:
    void SetUp() override {
        MomentsTest::SetUp();
        auto& d = core::D();
        d.Inp.RoomCnt[2] = 3;
        Footing(2.0, 2.0, 1.0);
    }
    // Width[0] is the sea side and Width[1] the land side. A width of 0 leaves that footing out of
    // the report, as the sea-only and land-only cases show.
    void Footing(double seaWidth, double landWidth, double rootHeight) {
        auto& f = core::D().Inp.Footing[0];
        f.Kind = 1;
        f.Width[0] = seaWidth;
        f.Width[1] = landWidth;
        f.RootHeight[0] = rootHeight;
        f.RootHeight[1] = rootHeight;
    }
    // A record with tip and root loads on both footings (downward negative).
    static SlabLoadRec Rec(double tip, double root) {
        SlabLoadRec r{};
        r.Seg[0].Ord[0] = tip;
        r.Seg[0].Ord[1] = root;
        // Segment 4 holds the pair in reverse order, so the second footing sees the same tip and
        // root loads as segment 0.
        r.Seg[4].Ord[1] = tip;
        r.Seg[4].Ord[0] = root;
        return r;
    }
    // This is the adopted moment of a face and side in a state, taken from the first location and
    // component of MomSummary. The state defaults to 1.
    double M(int face, int side, int state = 1) const {
        return core::D().Work.MomSummary[face][side][0][state][0];
    }
    // This is the shear Vd of the required-rebar record for the same face, side and state.
    double S(int face, int side, int state = 1) const {
        return core::D().Work.ReqRebar[face][side][state].Vd;
    }
    // Counts exact matches in the body. A block written once per footing gives 2 when both widths
    // are nonzero.
    int Count(const std::string& line) const {
        const auto b = Body();
        return static_cast<int>(std::count(b.begin(), b.end(), line));
    }
};

// M = L·(2·Pt + Pr)·L/6 at the wall face; S = (Pt' + Ps')·x/2 with x = L
// (section at the face) or L - H/2, Ps the load at the section.
TEST_F(FootingTest, CantileverMomentAndShear) {
    struct Row {
        const char* what;
        int sw;
        double L, H, Pt, Pr;
        double effDepthCm;
        double M, S;
    };
    // Row 1 gives M = 2·(2·10 + 30)·2/6 = 33.33 after rounding. Rows 3 and 4 use an effective
    // depth of 50 cm, so d = 0.5 m. In row 4, L = 1.5 = 3d, so the tip load is not reduced.
    const Row rows[] = {
        // x = 2, S = (10 + 30)·2/2
        {"section at the wall face", 1, 2.0, 1.0, 10, 30, 0, 33.33, 40},
        // x = 1.5, Ps = 10 + 20·1.5/2 = 25, S = 35·1.5/2
        {"section at half the root height", 2, 2.0, 1.0, 10, 30, 0, 33.33, 26.25},
        // d = 0.5: Pt' = 12/(3/(2/0.5)) = 16, Ps = 12 + 6·0.75 = 16.5,
        // Ps' = 16.5/(3/(0.5/0.5)) = 5.5, S = 21.5·1.5/2 = 16.125
        {"loads reduced by the concrete standard", 3, 2.0, 1.0, 12, 18, 50, 28, 16.13},
        // L = 3d: the tip load stays; x = 1, Ps = 12 + 6/1.5 = 16, Ps' = 16/3
        // = 5.33, S = 17.33/2; M = 1.5·42·1.5/6
        {"tip three depths from the section", 3, 1.5, 1.0, 12, 18, 50, 15.75, 8.67},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        core::D().Opt.FootShearSecSw = static_cast<std::int16_t>(r.sw);
        Footing(r.L, r.L, r.H);
        // The depth goes on faces 3 and 4, sides 1 and 2. Only switch 3 reads it here; the other
        // rows leave it 0.
        for (int face = 3; face <= 4; ++face) {
            for (int side = 1; side <= 2; ++side) core::D().Res.EffDepth[face][side][0][0] = r.effDepthCm;
        }
        // Upper loads point down (negative) and lower loads point up with the same size, so both
        // sides give the same magnitudes.
        const SlabLoadRec down = Rec(-r.Pt, -r.Pr);
        const SlabLoadRec up = Rec(r.Pt, r.Pr);
        const SlabLoadRec none{};
        moments::CalcFootingMoment(down, none, up, none, 1);
        EXPECT_DOUBLE_EQ(M(1, 1), r.M);
        EXPECT_DOUBLE_EQ(S(1, 1), r.S);
        EXPECT_DOUBLE_EQ(M(2, 2), r.M);
        EXPECT_DOUBLE_EQ(S(2, 2), r.S);
    }
}

// In state 2, the adopted moment 40 comes from part 1 and the adopted shear 45 from part 2. Each
// maximum is kept on its own.
TEST_F(FootingTest, TwoPartsKeepTheLargerMomentAndShearApart) {
    core::D().Opt.FootShearSecSw = 1;
    // part 1: M = 2·60·2/6 = 40, S = 30; part 2: M = 2·45·2/6 = 30, S = 45
    moments::CalcFootingMoment(Rec(-30, 0), Rec(0, -45), SlabLoadRec{}, SlabLoadRec{}, 2);
    EXPECT_DOUBLE_EQ(M(1, 1, 2), 40);
    EXPECT_DOUBLE_EQ(S(1, 1, 2), 45);
    // Each count is 2 because the sea and land footings, both 2 wide from SetUp, write the same
    // blocks.
    EXPECT_EQ(Count("00     上側(その１)"), 2);
    EXPECT_EQ(Count("01     上側(その２)"), 2);
    EXPECT_EQ(Count("00     40.00"), 2);  // the adopted pair after part 2
    EXPECT_EQ(Count("01     45.00"), 2);
    EXPECT_EQ(Count("01     下側"), 2);   // no part 2 below
}

// A second upper record whose tip plus root stays at or below 0.0001 is not a part. The upper head
// then carries no part suffix.
TEST_F(FootingTest, SecondPartOfNoWeightIsNotAPart) {
    core::D().Opt.FootShearSecSw = 1;
    // 0.00005 + 0.00005 does not exceed 0.0001
    moments::CalcFootingMoment(Rec(-10, -10), Rec(-0.00005, -0.00005), SlabLoadRec{},
                               SlabLoadRec{}, 1);
    EXPECT_EQ(Count("00     上側"), 2);
    EXPECT_EQ(Count("01     上側(その２)"), 0);
}

// With land width 0, only the sea-side footing is written. Each face lists L (44), tip load (01),
// root load (03) and M (05), then section x (45), tip and section loads (07, 09) and S (11). With
// switch 1, x = L and the section load is the root load.
TEST_F(FootingTest, ReportLinesOfTheSeaSide) {
    core::D().Opt.FootShearSecSw = 1;
    Footing(2.0, 0, 1.0);
    moments::CalcFootingMoment(Rec(-10, -30), SlabLoadRec{}, Rec(10, 30), SlabLoadRec{}, 1);
    const std::vector<std::string> expected = {
        "$0  Mﾌ1.pfm",
        "$0  2行.pfm", "01    港外側フーチング",
        "$0  1行.pfm", "00     上側",
        "$0  1行.pfm", "00       モーメント、せん断力", "$0  Mﾌ2.pfm",
        "44     2.00", "01     10.00", "03     30.00", "05     33.33",
        "45     2.00", "07     10.00", "09     30.00", "11     40.00",
        "$0  2行.pfm", "01     下側",
        "$0  1行.pfm", "00       モーメント、せん断力", "$0  Mﾌ2.pfm",
        "44     2.00", "01     10.00", "03     30.00", "05     33.33",
        "45     2.00", "07     10.00", "09     30.00", "11     40.00",
    };
    EXPECT_EQ(Body(), expected);
}

TEST_F(FootingTest, OpeningAndSideHeads) {
    struct Row {
        const char* what;
        int method, facility, sw, state;
        double sea, land;
        std::vector<std::string> head;  // lines before the first face head
    };
    // Sea width 0 names the land side. Switch 2 adds Mﾌ5, and facility 2 with switch 3 adds Mﾌ3
    // and turns the side head into $1. Method 1 swaps Mﾌ1 for a $1 head naming the state (3 and 4
    // shown).
    const Row rows[] = {
        {"land side only", 0, 1, 1, 1, 0, 2.0, {"$0  Mﾌ1.pfm", "$0  2行.pfm", "01    港内側フーチング"}},
        {"shear section moved, serviceability", 0, 1, 2, 2, 2.0, 2.0,
         {"$0  Mﾌ1.pfm", "$0  Mﾌ5.pfm", "$0  2行.pfm", "01    港外側フーチング"}},
        {"reduced loads", 0, 2, 3, 1, 2.0, 2.0,
         {"$0  Mﾌ1.pfm", "$0  Mﾌ5.pfm", "$0  Mﾌ3.pfm", "$1  2行.pfm", "01    港外側フーチング"}},
        {"limit-state quay wall, seismic", 1, 1, 2, 3, 2.0, 2.0,
         {"$1  2行.pfm", "01    L1地震動", "$0  2行.pfm", "01    港外側フーチング"}},
        {"limit-state quay wall, compressive stress", 1, 1, 1, 4, 2.0, 2.0,
         {"$1  2行.pfm", "01    使用時－圧縮応力", "$0  2行.pfm", "01    港外側フーチング"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The report is reopened for each row so that its head starts the body.
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K3.pdt", "部材力"), 0);
        auto& d = core::D();
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(r.method);
        d.Opt.FacilitySw = static_cast<std::int16_t>(r.facility);
        d.Opt.FootShearSecSw = static_cast<std::int16_t>(r.sw);
        // Face 3 side 1 gets a 50 cm depth, which the reduced-load row needs.
        d.Res.EffDepth[3][1][0][0] = 50;
        Footing(r.sea, r.land, 1.0);
        moments::CalcFootingMoment(Rec(-10, -30), SlabLoadRec{}, Rec(10, 30), SlabLoadRec{},
                                   r.state);
        const auto body = Body();
        ASSERT_GE(body.size(), r.head.size());
        EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + r.head.size()), r.head);
    }
}

}  // namespace
