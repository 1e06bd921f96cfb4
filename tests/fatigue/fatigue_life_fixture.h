// A fixture for the fatigue moment, life and page tests: defaults of a new project with the
// materials and presentation the tests work with by hand, the program
// folder in a fresh temporary folder and an open fatigue section.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace testsupport {

class FatigueTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        auto& d = core::D();
        d.Path.WorkDir = dir_.path();
        d.Pres.FigCnt = 0;
        // Es 200 / Ec 28 -> n 7.1; 30 / 1.3 -> f'cd 23.1; 490 / 1.05 -> fud 467.
        d.Inp.Es = 200;
        d.Inp.Ec = 28;
        d.Inp.Fck = 30;
        d.Inp.Fuk = 490;
        d.Fac.GammaCFat = 1.3;
        d.Fac.GammaSFat = 1.05;
        d.Opt.RoundingSw = 2;
        d.Opt.BarDiaSw = 0;  // φ is the designation: D22 -> 22
        d.Opt.RebarStdSw = 0;
        d.Opt.FatPhiSw = 1;
        d.Opt.FatAltSw = 1;
        d.Pres.LoadDecCnt = 2;
        d.Pres.MomDecCnt = 2;
        d.Pres.LoadRoundUnit = 0.01;
        d.Pres.MomRoundUnit = 0.01;
        os_.SetNow(2024, 3, 15, 14, 5, 9);
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        core::D().Path.WorkDir.clear();
    }

    // The report body written so far (title and stamp lines left out).
    std::vector<std::string> Body() const {
        const auto& all = core::CurrentReport().Lines();
        return std::vector<std::string>(all.begin() + 2, all.end());
    }

    // No line of the body holds "nan" or "inf" in any case.
    void ExpectFiniteBody() const {
        for (const std::string& line : Body()) {
            std::string low = line;
            std::transform(low.begin(), low.end(), low.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            EXPECT_EQ(low.find("nan"), std::string::npos) << line;
            EXPECT_EQ(low.find("inf"), std::string::npos) << line;
        }
        EXPECT_TRUE(core::CurrentReport().Refused().empty());
    }

    // One designed check cell: bars, area (cm2), effective depth and
    // thickness (cm), for points 1..9 and sections 1..5 of a location.
    static void DesignLocation(int loc, int table, int dia, double As, double depth, double thick) {
        auto& r = core::D().Res;
        for (int p = 1; p <= 9; ++p) {
            for (int s = 1; s <= 5; ++s) {
                r.BarDia1[p][s][loc][table] = static_cast<std::int16_t>(dia);
                r.BarDia2[p][s][loc][table] = 0;
                r.BarAs[p][s][loc][table] = As;
                r.EffDepth[p][s][loc][table] = depth;
                r.EffDepthFat[p][s][loc][table] = thick;
            }
        }
    }

    Scripted os_;
    TempDir dir_;
};

}  // namespace testsupport
