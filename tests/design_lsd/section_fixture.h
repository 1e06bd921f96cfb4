// A clean design data set for the limit-state cell checks: H19 defaults
// (Fyk 345, Fck 30, Es 200, Ec 28; γs 1.0, γc 1.3, γb bend 1.1/1.1,
// γi 1.1/1.0, shear γb 1.3 concrete, 1.1 bars; serviceability factors 1.0),
// the shipped JIS bar-combination table with the 20 cm class (RebarPitchSw
// 3, RebarPitch 20 cm), the JIS bar areas by diameter, rounding half up,
// ε'csd 150e-6 for every member kind. Every result and work array that the
// checks read or write starts at 0.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/defaults.h"
#include "core/design_data.h"
#include "design_lsd/section_checks.h"
#include "rebar/newtek_file.h"
#include "support/scripted.h"

namespace lsdtest {

template <typename A>
void Zero(A& a) {
    a = A{};
}

class SectionTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::DesignData& d = core::D();
        rebar::SetBarSizes(0);
        d.Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
        ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
        d.Opt.RebarStdSw = 0;
        d.Opt.RebarPitchSw = 3;
        d.Pres.RebarPitch = 20.0;
        d.Opt.RoundingSw = 2;
        d.Opt.DesignMethodSw = 1;
        d.Inp.ShrinkStrain = {0.0, 150e-6, 150e-6, 150e-6};

        core::ResultData& r = d.Res;
        Zero(r.BarStateFlg);
        Zero(r.BarDia1);
        Zero(r.BarDia2);
        Zero(r.BarPitch);
        Zero(r.BarAs);
        Zero(r.ReqAs);
        Zero(r.Mud);
        Zero(r.MudRatio);
        Zero(r.LeverArmJ);
        Zero(r.SigmaCd);
        Zero(r.CrackW);
        Zero(r.SigmaSe);
        Zero(r.CrackCover);
        Zero(r.CrackWlim);
        Zero(r.EffDepth);
        Zero(r.ChkResultC);
        Zero(r.ChlorideRes);
        Zero(r.FootShearRebar);
        Zero(d.Work.MemberForce);
        Zero(d.Work.ReqRebar);
        Zero(d.Work.MomSummary);
    }

    // Moment (kN·m) of a cell in case 1 .. 4.
    static void SetMoment(int point, int section, int location, int kase, double value, int table = 0) {
        core::D().Work.MomSummary[point][section][location][kase][table] = value;
    }
    static void SetDepth(int point, int section, int location, double cm, int table = 0) {
        core::D().Res.EffDepth[point][section][location][table] = cm;
    }

    testsupport::Scripted os;
};

inline bool IsFiniteOrInf(double v) { return !std::isnan(v) && v > -HUGE_VAL; }

}  // namespace lsdtest
