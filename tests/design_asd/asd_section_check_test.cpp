// The allowable-stress check of one cell (Get_σ1) and the pull-out stress.
// Expected values are worked out by hand from the section formulas (n = 15,
// b = 1000 mm, half-up rounding), areas from the shipped combination table.
#include <gtest/gtest.h>

#include <cmath>

#include "asd_fixture.h"
#include "core/design_data.h"
#include "design_asd/asd_section_check.h"

namespace {

using design_asd::Get_σ1;

class SectionCheckTest : public testsupport::AsdTest {};

struct SectionCase {
    const char* what;
    int pitchSw;      // class
    double pitch;     // RebarPitch (cm)
    int dia1, dia2;
    int stateFlg;     // BarStateFlg of the cell
    double barAs;     // cm2
    double barPitch;  // cm
    double p, j, sigmaS, sigmaC;
};

// d = 34 cm, M = 80 kN･m/m.
//  D19 @ 20 cm: area 1432.5 -> As 1433 mm2; p = 1433 / 340000 = 0.0042147 -> 0.00421;
//    np = 0.06315, k = sqrt(0.06315^2 + 0.1263) - 0.06315 = 0.36095 - 0.06315 -> 0.29780;
//    j = 1 - 0.2978 / 3 -> 0.90073; σs = 80e6 / (1433 * 0.90073 * 340) = 182.29 -> 182.3;
//    σc = 160e6 / (340^2 * 0.2978 * 0.90073 * 1000) = 5.160 -> 5.16.
//  D16 + D19 @ 20 cm: 2425.5 -> 2426; p 0.00714, k 0.36795, j 0.87735, σs 110.5, σc 4.29;
//    pitch 20 / 2 = 10.0.
//  D22 @ 25 cm with the double-pitch bit: 1548.4 / 2 = 774.2 -> 774; p 0.00228, k 0.22956,
//    j 0.92348, σs = 80e6 / (774 * 0.92348 * 340) = 329.2, σc 6.53; pitch 50.0.
//  D16 + D19 @ 25 cm with flag 3 (bit 2 set): 1940.4 / 2 = 970.2 -> 970; j 0.91575,
//    σs 264.9, σc 5.98; pitch 25 / 2 * 2 = 25.0.
const SectionCase kCases[] = {
    {"D19 single", 3, 20, 19, 0, 0, 14.33, 20.0, 0.00421, 0.90073, 182.3, 5.16},
    {"D16 and D19", 3, 20, 16, 19, 0, 24.26, 10.0, 0.00714, 0.87735, 110.5, 4.29},
    {"double pitch D22", 1, 25, 22, 0, 2, 7.74, 50.0, 0.00228, 0.92348, 329.2, 6.53},
    {"double pitch pair", 1, 25, 16, 19, 3, 9.70, 25.0, 0.00285, 0.91575, 264.9, 5.98},
};

TEST_F(SectionCheckTest, StoresTheArrangementAndItsStresses) {
    for (const SectionCase& c : kCases) {
        SCOPED_TRACE(c.what);
        core::DesignData& d = core::D();
        d.Opt.RebarPitchSw = static_cast<std::int16_t>(c.pitchSw);
        d.Pres.RebarPitch = c.pitch;
        d.Inp.DesignCond.AllowStress[1] = 400;
        d.Inp.DesignCond.AllowStress[2] = 10;
        SetLocation(3, 80, 34);
        d.Res.BarStateFlg[2][1][3][0] = static_cast<std::int16_t>(c.stateFlg);
        EXPECT_EQ(Get_σ1(2, 1, 3, c.dia1, c.dia2, 0), 1);
        EXPECT_EQ(d.Res.BarDia1[2][1][3][0], c.dia1);
        EXPECT_EQ(d.Res.BarDia2[2][1][3][0], c.dia2);
        EXPECT_DOUBLE_EQ(d.Res.BarAs[2][1][3][0], c.barAs);
        EXPECT_DOUBLE_EQ(d.Res.BarPitch[2][1][3][0], c.barPitch);
        EXPECT_DOUBLE_EQ(d.Res.ChkResultC[2][1][3][0], c.p);
        EXPECT_DOUBLE_EQ(d.Res.LeverArmJ[2][1][3][0], c.j);
        EXPECT_DOUBLE_EQ(d.Res.AsdChkA[2][1][3][0], c.sigmaS);
        EXPECT_DOUBLE_EQ(d.Res.AsdChkB[2][1][3][0], c.sigmaC);
        EXPECT_DOUBLE_EQ(d.Res.ReqAs[2][1][3][1][0], 0.0);  // the location design's own
    }
}

TEST_F(SectionCheckTest, AStressEqualToItsAllowablePasses) {
    core::DesignData& d = core::D();
    SetLocation(3, 80, 34);
    struct {
        double sigmaSa, sigmaCa;
        int result;
    } cases[] = {
        {182.3, 8, 1},      // σs = σsa
        {182.2, 8, -1},     // σs = σsa + 0.1
        {400, 5.16, 1},     // σc = σca
        {400, 5.15, -1},    // σc = σca + 0.01
    };
    for (const auto& c : cases) {
        d.Inp.DesignCond.AllowStress[1] = c.sigmaSa;
        d.Inp.DesignCond.AllowStress[2] = c.sigmaCa;
        EXPECT_EQ(Get_σ1(1, 1, 3, 19, 0, 0), c.result) << c.sigmaSa << " " << c.sigmaCa;
    }
}

// Partition walls, T = 150 kN, M = 0, D19 @ 20: σst = 150000 / 1433 = 104.6755 -> 104.676,
// above σsa = 100 while σs and σc are 0.
TEST_F(SectionCheckTest, PullOutCountsByLocationPointAndRange) {
    core::DesignData& d = core::D();
    d.Inp.DesignCond.AllowStress[1] = 100;
    struct {
        int loc, point, rangeSw, result;
    } cases[] = {
        {43, 2, 1, -1}, {43, 2, 2, -1}, {44, 1, 1, -1}, {44, 2, 1, 1},
        {44, 2, 2, -1}, {45, 3, 1, -1}, {45, 3, 2, -1}, {46, 2, 1, 1},
    };
    for (const auto& c : cases) {
        SetLocation(c.loc, 0, 34);
        d.Work.MemberForce[c.loc - 42].T = 150;
        d.Res.AsdChkC[c.loc - 42] = 0;
        d.Opt.PullRangeSw = static_cast<std::int16_t>(c.rangeSw);
        EXPECT_EQ(Get_σ1(c.point, 1, c.loc, 19, 0, 0), c.result)
            << c.loc << " point " << c.point << " range " << c.rangeSw;
        EXPECT_DOUBLE_EQ(d.Res.AsdChkC[c.loc - 42], 104.676);
    }
}

// Footing, side 1, upper bars D19 @ 20 (1433 mm2), shear section d' = 60 cm:
//   p' = 1433 / 600000 -> 0.00239, k' = sqrt(0.03585^2 + 0.0717) - 0.03585 -> 0.23431,
//   j' = 1 - 0.23431 / 3 -> 0.92190.
//   S = 500 kN: τ = 500000 / (0.9219 * 1000 * 600) = 0.9039 -> 0.90 ≥ τa = 0.39;
//   Vc = 0.5 * 0.39 * 1000 * 0.9219 * 600 = 107862.3 N; Vs = 500000 - 107862.3 = 392137.7 N;
//   D16 @ 250 mm at 45°: D = 180 * 0.9219 * 600 * (sin 45° + cos 45°) = 140805.8;
//   Aw = 250 * 392137.7 / 140805.8 = 696.24 -> 696 mm2 -> 6.96 cm2;
//   provided 198.6 * 0.01 * 1000 / 250 = 7.944 -> 7.94 cm2/m.
//   S = 150 kN: τ = 0.271 -> 0.27 < τa: Vs = Aw = 0 although S exceeds Vc.
TEST_F(SectionCheckTest, FootingShear) {
    core::DesignData& d = core::D();
    SetLocation(0, 50, 60);
    d.Res.FootShearRebar[1].Dia = 16;
    d.Res.FootShearRebar[1].Spacing = 250;
    d.Res.FootShearRebar[1].Angle = 45;
    struct {
        double s, tau, vs, aw;
    } cases[] = {{500, 0.90, 392.1377, 6.96}, {150, 0.27, 0.0, 0.0}};
    for (const auto& c : cases) {
        d.Work.ReqRebar[1][1][1].Vd = c.s;
        Get_σ1(1, 1, 0, 19, 0, 0);
        const core::FootShearChkRec& rec = d.Work.ReqRebar[1][1][1];
        EXPECT_DOUBLE_EQ(rec.Tau, c.tau);
        EXPECT_NEAR(rec.Vs, c.vs, 1e-9);
        EXPECT_NEAR(rec.Vc, 107.8623, 1e-9);
        EXPECT_NEAR(rec.Aw, c.aw, 1e-9);
        EXPECT_DOUBLE_EQ(d.Res.FootShearRebar[1].AwAsd, 7.94);
        EXPECT_DOUBLE_EQ(d.Res.LeverArmJ[3][1][0][0], 0.9219);
    }
}

// Cells that cannot be checked answer 0 ("not checked") after a message and
// keep what they held.
TEST_F(SectionCheckTest, UncheckableCellsAnswerZeroAndStoreNothing) {
    core::DesignData& d = core::D();
    struct {
        const char* what;
        int dia1, dia2;
        double depth, sigmaSa;
        const char* message;
    } cases[] = {
        {"pair not in the class", 19, 20, 34, 180, "鉄筋量を求められませんでした。Get_σ1()"},
        {"no sizes", 0, 0, 34, 180, "鉄筋量を求められませんでした。Get_σ1()"},
        {"zero depth", 19, 0, 0, 180, nullptr},
        {"zero σsa", 19, 0, 34, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetLocation(3, 80, c.depth);
        d.Inp.DesignCond.AllowStress[1] = c.sigmaSa;
        d.Res.BarDia1[1][1][3][0] = 22;
        d.Res.BarAs[1][1][3][0] = 19.36;
        d.Res.AsdChkA[1][1][3][0] = 111.1;
        d.Res.AsdChkB[1][1][3][0] = 0;
        os_.QueueMsgBox(plat::ID_OK, c.message ? c.message : "");
        EXPECT_EQ(Get_σ1(1, 1, 3, c.dia1, c.dia2, 0), 0);
        EXPECT_EQ(d.Res.BarDia1[1][1][3][0], 22);
        EXPECT_DOUBLE_EQ(d.Res.BarAs[1][1][3][0], 19.36);
        EXPECT_DOUBLE_EQ(d.Res.AsdChkA[1][1][3][0], 111.1);
        EXPECT_DOUBLE_EQ(d.Res.AsdChkB[1][1][3][0], 0.0);
    }
    EXPECT_EQ(os_.msgBoxes[2].prompt.find("「") != std::string::npos, true);
}

TEST_F(SectionCheckTest, PullOutStressOfAnArea) {
    core::DesignData& d = core::D();
    d.Work.MemberForce[2].T = 150;
    EXPECT_EQ(design_asd::CalcPullOutStressKyo(44, 14.33), 0);
    EXPECT_DOUBLE_EQ(d.Res.AsdChkC[2], 104.676);  // 150000 / 1433
    for (double as : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(design_asd::CalcPullOutStressKyo(44, as), -1);
    EXPECT_DOUBLE_EQ(d.Res.AsdChkC[2], 104.676);
}

}  // namespace
