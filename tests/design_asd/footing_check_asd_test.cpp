// The footing tables of "K4.pdt" against blocks worked out by hand from the
// table layouts (tests/design_asd/golden/footing_kind*.txt).
#include <gtest/gtest.h>

#include "asd_fixture.h"
#include "core/design_data.h"
#include "design_asd/footing_check_asd.h"
#include "support/golden_lines.h"

namespace {

struct Shear {
    double s, tau, vs, vc, aw;
};
struct ShearBars {
    int dia;
    double spacing, angle, awAsd;
};

// Bending cells of side s, layer k: d = 80 + k, M = 100 s + k + 0.5, ReqAs 20.5 + k,
// upper D22 at 20.0 cm (19.36 cm2), lower D22,D19 at 10.0 cm (33.04 cm2), j 0.88123,
// σs 150.2, σc 4.32; shear section d = 70 + k, j' 0.9.
void FillSide(int s, const Shear& upper, const Shear& lower, const ShearBars& bars) {
    core::DesignData& d = core::D();
    core::ResultData& r = d.Res;
    for (int k = 1; k <= 2; ++k) {
        r.EffDepth[k][s][0][0] = 80 + k;
        d.Work.MomSummary[k][s][0][1][0] = 100 * s + k + 0.5;
        r.ReqAs[k][s][0][1][0] = 20.5 + k;
        r.BarDia1[k][s][0][0] = 22;
        r.BarDia2[k][s][0][0] = k == 1 ? 0 : 19;
        r.BarPitch[k][s][0][0] = k == 1 ? 20.0 : 10.0;
        r.BarAs[k][s][0][0] = k == 1 ? 19.36 : 33.04;
        r.LeverArmJ[k][s][0][0] = 0.88123;
        r.AsdChkA[k][s][0][0] = 150.2;
        r.AsdChkB[k][s][0][0] = 4.32;
        r.EffDepth[k + 2][s][0][0] = 70 + k;
        r.LeverArmJ[k + 2][s][0][0] = 0.9;
        const Shear& v = k == 1 ? upper : lower;
        core::FootShearChkRec& rec = d.Work.ReqRebar[k][s][1];
        rec.Vd = v.s;
        rec.Tau = v.tau;
        rec.Vs = v.vs;
        rec.Vc = v.vc;
        rec.Aw = v.aw;
    }
    core::FootShearRebarRec& fb = r.FootShearRebar[s];
    fb.Dia = static_cast<std::int16_t>(bars.dia);
    fb.Spacing = bars.spacing;
    fb.Angle = bars.angle;
    fb.AwAsd = bars.awAsd;
}

// Both sides filled, for the kinds that print one of them: the sea side without shear
// bars, its lower layer leaving 40 kN to bars; the land side with D16 at 300 mm and 90°,
// its upper layer needing 8.00 cm2 of the 6.62 provided.
void FillSeaAndLandSides() {
    FillSide(1, {301, 0.41, 0, 200, 0}, {302, 0.95, 40, 210, 2.5}, {0, 0, 0, 0});
    FillSide(2, {201, 0.9, 10, 190.5, 8}, {202, 0.3, 0, 191, 0}, {16, 300, 90, 6.62});
}

class FootingCheckTest : public testsupport::AsdTest {};

// Side 1 with D13 at 250 mm and 45°, both layers within the provided area; side 2
// without shear bars and without shear left for them: no third table.
TEST_F(FootingCheckTest, BothSides) {
    core::D().Inp.Footing[0].Kind = 1;
    FillSide(1, {301, 0.41, 0, 200.123, 0}, {302, 0.62, 50.5, 210, 3.21}, {13, 250, 45, 5.07});
    FillSide(2, {201, 0.21, 0, 180, 0}, {202, 0.22, 0, 181, 0}, {0, 0, 0, 0});
    design_asd::WriteFootingCheckKyo();
    EXPECT_EQ(Body(), testsupport::GoldenLines("design_asd", "footing_kind1.txt"));
}

// Sea side only, no shear bars, the lower layer leaves 40 kN to bars: the table is
// printed with "なし" and that row is NG.
TEST_F(FootingCheckTest, SeaSideWithoutShearBarsButShearLeft) {
    core::D().Inp.Footing[0].Kind = 2;
    FillSeaAndLandSides();
    design_asd::WriteFootingCheckKyo();
    EXPECT_EQ(Body(), testsupport::GoldenLines("design_asd", "footing_kind2.txt"));
}

// Land side only, D16 at 300 mm and 90°: the upper layer needs 8.00 cm2 of the 6.62
// provided (NG).
TEST_F(FootingCheckTest, LandSideWithAnNgRow) {
    core::D().Inp.Footing[0].Kind = 3;
    FillSeaAndLandSides();
    design_asd::WriteFootingCheckKyo();
    EXPECT_EQ(Body(), testsupport::GoldenLines("design_asd", "footing_kind3.txt"));
}

}  // namespace
