// A fixture for the fatigue tests: defaults of a new project (Fck 30,
// Fuk 490; γc 1.3, γs 1.05, γb 1.0, γi 1.0 for fatigue), the shipped JIS
// bar-combination table with the 20 cm class (RebarPitchSw 3), designations
// as diameters (BarDiaSw 0), half-up rounding, two rooms each way, moments
// with two decimals, cleared fatigue results and an open "K5.pdt" in a fresh
// temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "rebar/newtek_file.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace fatiguetest {

class FatigueTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::DesignData& d = core::D();
        d.Opt.RebarStdSw = 0;
        d.Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
        ASSERT_EQ(rebar::SetBarStandardData(0), 0);
        d.Path.WorkDir = dir_.path();
        d.Opt.RoundingSw = 2;
        d.Opt.RebarPitchSw = 3;
        d.Pres.RebarPitch = 20;
        d.Opt.BarDiaSw = 0;
        d.Opt.FootShearSw = 0;
        d.Pres.MomDecCnt = 2;
        d.Inp.RoomCnt[1] = 2;
        d.Inp.RoomCnt[2] = 2;
        d.Inp.Fck = 30;
        d.Inp.Fuk = 490;
        d.Fac.GammaCFat = 1.3;
        d.Fac.GammaSFat = 1.05;
        d.Fac.GammaBFat = 1.0;
        d.Fac.GammaIFat = 1.0;
        core::ResultData& r = d.Res;
        r.EffDepth = {};
        r.BarStateFlg = {};
        r.FatShearUpper = {};
        r.FatShearLower = {};
        for (auto& row : r.FatShearRes) row.fill(core::FatShearResRec{});
        r.FatRank.fill(core::FatRankRec{});
        d.Inp.FatInput.fill(core::FatInputRec{});
        os_.SetNow(2024, 3, 15, 14, 5, 9);
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        core::D().Path.WorkDir.clear();
    }

    // The report body written so far (title and stamp lines left out).
    static std::vector<std::string> Body() {
        const auto& all = core::CurrentReport().Lines();
        return std::vector<std::string>(all.begin() + 2, all.end());
    }
    // Starts the section anew, so that Body() holds only what follows.
    void Reopen() {
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
    }
    // True when no line of the body shows a value that is not a number and
    // the section refused nothing.
    static bool BodyIsClean() {
        for (const std::string& line : Body()) {
            if (core::HasNonFiniteText(line) || line.find("nan") != std::string::npos ||
                line.find("inf") != std::string::npos)
                return false;
        }
        return core::CurrentReport().Refused().empty();
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

}  // namespace fatiguetest
