// A breakwater head caisson for the fatigue section: two rooms across in
// the standard direction, footings on both sides (1.5 m), the head slab
// omitted, the calculation set-up run and the bars of every fatigue cell
// seeded afterwards (D22 at 20 cm, 19.35 cm2, d 42 cm in a 50 cm member;
// the footing d 88 cm in a 100 cm root), an open "K5.pdt".
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/chk_sheet_project.h"
#include "core/defaults.h"
#include "core/derived_values.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "moments/moments_fixture.h"
#include "rebar/calc_setup.h"
#include "rebar/eff_depth.h"
#include "rebar/layout.h"
#include "rebar/newtek_file.h"
#include "rebar/screen_values.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace fatiguetest {

class FatigueSectionTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        chktest::SetBreakwaterHeadProject();
        core::DesignData& d = core::D();
        d.Inp.RoomCnt = {0, 2, 2};
        core::FootingRec& ft = d.Inp.Footing[0];
        ft.Kind = 1;
        for (int i = 0; i <= 1; ++i) {
            ft.Width[i] = 1.5;
            ft.TipHeight[i] = 0.7;
            ft.RootHeight[i] = 1.0;
            ft.Haunch[i] = 0;
        }
        d.Fac.GammaCFat = 1.3;
        d.Fac.GammaSFat = 1.05;
        d.Fac.GammaBFat = 1.0;
        d.Fac.GammaIFat = 1.0;
        d.Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
        ASSERT_EQ(rebar::SetBarStandardData(d.Opt.RebarStdSw), 0);
        testsupport::LoadPlateTables();
        d.Path.WorkDir = dir_.path();
        core::SetDerivedValues();
        rebar::MakeBarPosNames();
        ASSERT_EQ(rebar::CalcEffDepth(), 0);
        ASSERT_EQ(rebar::InitCalc(rebar::DataScreenValues{}), 0);
        ASSERT_EQ(rebar::CalcLoadFigScales(), 0);  // as the design-load section left them
        d.Pres.NormalCaseName = "常時";
        d.Pres.QuakeCaseName = "地震時";
        SeedBars();
        SetWaves(1.0);
        os_.SetNow(2026, 12, 12, 21, 0, 0);
        Reopen();
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        core::D().Path.WorkDir.clear();
    }

    void Reopen() {
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
    }

    static void SeedCell(int pt, int row, int loc, int table, double d, double t) {
        auto& r = core::D().Res;
        r.BarDia1[pt][row][loc][table] = 22;
        r.BarDia2[pt][row][loc][table] = 0;
        r.BarAs[pt][row][loc][table] = 19.35;
        r.EffDepth[pt][row][loc][table] = d;
        r.EffDepthFat[pt][row][loc][table] = t;
    }
    // Every cell of the side walls (locations 1 .. 12), the slab rooms of
    // both tables (51 .. 82) and the footing (location 0).
    static void SeedBars() {
        for (int table = 0; table <= 1; ++table) {
            for (int p = 0; p <= 9; ++p) {
                for (int s = 0; s <= 5; ++s) {
                    for (int loc = 1; loc <= 12; ++loc) SeedCell(p, s, loc, table, 42, 50);
                    for (int loc = 51; loc <= 82; ++loc) SeedCell(p, s, loc, table, 42, 50);
                }
            }
        }
        for (int p = 1; p <= 4; ++p)
            for (int f = 1; f <= 2; ++f) SeedCell(p, f, 0, 0, 88, 100);
    }

    // The fatigue waves of the standard direction: rank 1 as the project
    // has it (5 m, 70.5 kN/m2 at the tide level, 0 at +6.0) carried down to
    // the caisson foot (50 kN/m2 at -15.0), every load scaled by `scale`;
    // ranks 2 .. 15 without cycles.
    static void SetWaves(double scale) {
        core::FatInputRec& f = core::D().Inp.FatInput[0];
        for (int r = 2; r <= 15; ++r) f.Cycles[r] = 0;
        for (int p = 3; p <= 10; ++p) f.WavePos[1][p] = -999;
        f.WavePos[1][3] = -15.0;
        f.WaveForce[1][3] = 50 * scale;
        f.WaveForce[1][2] = 70.5 * scale;
        f.CrestUplift[1] = 30 * scale;
        f.CrestReact1[1] = 150 + 50 * scale;
        f.CrestReact2[1] = 150;
    }
    // Rank r as a copy of rank 1 with the loads above the calm state scaled.
    static void CopyRank(int r, double cycles, double scale) {
        core::FatInputRec& f = core::D().Inp.FatInput[0];
        f.Cycles[r] = cycles;
        f.HD[r] = f.HD[1] * scale;
        for (int p = 1; p <= 10; ++p) {
            f.WavePos[r][p] = f.WavePos[1][p];
            f.WaveForce[r][p] = f.WaveForce[1][p] * scale;
        }
        f.CrestUplift[r] = f.CrestUplift[1] * scale;
        f.CrestReact1[r] = f.React1 + (f.CrestReact1[1] - f.React1) * scale;
        f.CrestReact2[r] = f.React2 + (f.CrestReact2[1] - f.React2) * scale;
        f.CrestWidth[r] = f.CrestWidth[1];
        f.CrestSide[r] = f.CrestSide[1];
        f.TroughUplift[r] = f.TroughUplift[1] * scale;
        f.TroughReact1[r] = f.React1 + (f.TroughReact1[1] - f.React1) * scale;
        f.TroughReact2[r] = f.React2 + (f.TroughReact2[1] - f.React2) * scale;
        f.TroughWidth[r] = f.TroughWidth[1];
        f.TroughSide[r] = f.TroughSide[1];
    }

    static std::vector<std::string> Body() {
        const auto& all = core::CurrentReport().Lines();
        return std::vector<std::string>(all.begin() + 2, all.end());
    }
    static int Count(const std::vector<std::string>& lines, const std::string& line) {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return Count(lines, line) > 0;
    }
    static bool BodyIsClean() {
        for (const std::string& line : Body()) {
            if (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos)
                return false;
        }
        return core::CurrentReport().Refused().empty();
    }
    static int Main(int m, int dir) {
        const core::Variant& v = core::D().Res.FatJudgeMain[m][dir];
        return v.IsEmpty ? -9 : static_cast<int>(v.Num);
    }
    static int Sub(int m, int dir) {
        const core::Variant& v = core::D().Res.FatJudgeSub[m][dir];
        return v.IsEmpty ? -9 : static_cast<int>(v.Num);
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

}  // namespace fatiguetest
