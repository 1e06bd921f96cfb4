// A fixture for the allowable-stress design tests: defaults of a new project,
// the shipped JIS bar-combination table, the 20 cm pitch class (class 3)
// with the sizes D13 to D25 and the pairing rule on, six moment divisions,
// half-up rounding, σsa 180, σca 8, τa 0.39 N/mm2, cleared results, the
// program folder in a fresh temporary folder and an open report section.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "rebar/newtek_file.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace testsupport {

class AsdTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::DesignData& d = core::D();
        d.Opt.RebarStdSw = 0;
        d.Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
        ASSERT_EQ(rebar::SetBarStandardData(0), 0);
        d.Path.WorkDir = dir_.path();
        d.Inp.BarSizeMax = 6;  // D25
        d.Inp.BarSizeMin = 2;  // D13
        d.Opt.AutoRebarRuleSw = 1;
        d.Opt.RoundingSw = 2;
        d.Opt.RebarPitchSw = 3;
        d.Pres.RebarPitch = 20;
        d.Opt.MomDivCnt = 6;
        d.Opt.PullRangeSw = 2;
        d.Pres.MomDecCnt = 2;
        d.Inp.DesignCond.AllowStress[1] = 180;
        d.Inp.DesignCond.AllowStress[2] = 8;
        d.Inp.DesignCond.AllowStress[3] = 0.39;
        d.Inp.RoomCnt[1] = 2;
        d.Inp.RoomCnt[2] = 2;
        d.Inp.Footing[0].Kind = 1;
        ClearResults();
        os_.SetNow(2024, 3, 15, 14, 5, 9);
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K4.pdt", "部材の設計"), 0);
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        core::D().Path.WorkDir.clear();
    }

    static void ClearResults() {
        core::DesignData& d = core::D();
        core::ResultData& r = d.Res;
        r.EffDepth = {};
        r.BarStateFlg = {};
        r.BarDia1 = {};
        r.BarDia2 = {};
        r.BarPitch = {};
        r.BarAs = {};
        r.ReqAs = {};
        r.LeverArmJ = {};
        r.AsdChkA = {};
        r.AsdChkB = {};
        r.AsdChkC = {};
        r.ChkResultC = {};
        r.FootShearRebar = {};
        d.Work.MomSummary = {};
        d.Work.ReqRebar = {};
        d.Work.MemberForce = {};
    }

    // Every check point of a location gets the moment m (kN･m, case slot 1)
    // and the effective depth d (cm), in direction table t.
    static void SetLocation(int loc, double m, double depth, int t = 0) {
        core::DesignData& d = core::D();
        for (int p = 0; p <= 9; ++p) {
            for (int s = 0; s <= 5; ++s) {
                d.Work.MomSummary[p][s][loc][1][t] = m;
                d.Res.EffDepth[p][s][loc][t] = depth;
            }
        }
    }

    // The report body written so far (title and stamp lines left out).
    static std::vector<std::string> Body() {
        const auto& all = core::CurrentReport().Lines();
        return std::vector<std::string>(all.begin() + 2, all.end());
    }

    Scripted os_;
    TempDir dir_;
};

}  // namespace testsupport
