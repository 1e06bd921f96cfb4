// The hand-worked side wall of the side-wall load tests.
//
//   caisson bottom -10.0, slab 0.8 thick      -> slab mid-plane Zb = -9.6
//   caisson top 3.0, internal water Li = 2.0  -> acting width 11.6 from Li
//   L.W.L 0.0, H.W.L 1.5, R.W.L 0.5
//   lid 0.5 thick (22.6 kN/m3), submerged fill 10.0 kN/m3, sea water 10.1
//   K0 0.6, room spans 4.0 (along) and 4.5 (across the face line)
//   live load on the top 10.0 (quay wall) / 10.0 at the L.W.L (breakwater)
//   surcharge of the wall check 5.0 (normal and seismic, both wall groups)
// Loads rounded half up to 0.01 and printed with 2 decimals.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace walltest {

inline void SetHandWorkedWall(int facilitySw, int designMethodSw) {
    core::ResetState();
    core::InitData();
    auto& d = core::D();
    d.Opt.FacilitySw = static_cast<std::int16_t>(facilitySw);
    d.Opt.DesignMethodSw = static_cast<std::int16_t>(designMethodSw);
    d.Opt.H19Flg = 1;
    d.Opt.RoundingSw = 2;
    d.Pres.LoadDecCnt = 2;
    d.Pres.LoadRoundUnit = 0.01;
    d.Opt.WallWidthSw = 1;
    d.Opt.WallConvSw = 2;
    d.Opt.LidWeightSw = 1;
    d.Opt.LandSurchSw = 0;
    d.Opt.PullPosSw = 0;
    d.Opt.WaveHeightSw = 1;
    d.Opt.WaveNegLoadSw = 1;
    auto& in = d.Inp;
    in.Level[2] = 3.0;
    in.Level[3] = -10.0;
    in.Level[10] = 0.5;
    in.Level[11] = -0.5;
    in.Level[12] = 1.5;
    in.Level[13] = 0.0;
    in.Level[14] = 2.0;
    in.Dims[1] = 4.0;
    in.Dims[2] = 4.5;
    in.Dims[13] = 0.8;
    in.Dims[19] = 0.5;
    in.DesignCond.UnitWt[2] = 22.6;
    in.DesignCond.UnitWt[4] = 10.0;
    in.DesignCond.UnitWt[5] = 10.1;
    in.FillK0 = 0.6;
    in.DesignCond.RoomSurch = {0, 10.0, 10.0, 10.0};
    in.SurchWall = {5.0, 5.0};
    in.SurchWallQuake = {5.0, 5.0};
    for (auto& row : in.WaveHeight) row = {0, 0, 0, 0};
    // Every load factor the side-wall writers read, set here so the hand
    // values do not depend on the defaults of an edition.
    auto& f = d.Fac;
    f.GammaFBwWaveWallInEarthUlt = 1.1;
    f.GammaFBwWaveWallInWaterUlt = 1.1;
    f.GammaFBwWaveWallInEarthSvc = 1.0;
    f.GammaFBwWaveWallInWaterSvc = 1.0;
    f.GammaFBwWaveWallInWaterVarUlt = 1.2;
    f.GammaFBwWaveWallInWaterVarSvc = 1.0;
    f.GammaFBwWaveWallOutWaveUlt = 1.2;
    f.GammaFBwWaveWallOutWaveSvc = 1.0;
    f.GammaFBwWaveWallOutEarthUlt = 0.9;
    f.GammaFBwWaveWallOutEarthSvc = 1.0;
    f.GammaFQwEqWallEarthUlt = 1.0;
    f.GammaFQwEqWallWaterUlt = 1.0;
    f.GammaFQwEqWallDynWaterUlt = 1.0;
}

// A pressure profile from (level, value) pairs; the other points empty.
inline core::PressProfRec Profile(std::initializer_list<std::array<double, 2>> points) {
    core::PressProfRec p;
    for (int i = 1; i <= 10; ++i) p.Pos[i] = -999.0;
    int i = 1;
    for (const auto& pt : points) {
        p.Pos[i] = pt[0];
        p.Value[i] = pt[1];
        ++i;
    }
    return p;
}

// The report section the writers print to, open in a fresh folder with the
// clock fixed; Body() is what was printed after the title and stamp lines.
class ReportFixture : public testing::Test {
protected:
    void SetUp() override {
        os_.SetNow(2024, 3, 15, 14, 5, 9);
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K2.pdt", "設計荷重"), 0);
    }
    void TearDown() override { core::CurrentReport().Abandon(); }

    std::vector<std::string> Body() const {
        const auto& lines = core::CurrentReport().Lines();
        return std::vector<std::string>(lines.begin() + 2, lines.end());
    }
    // The lines from the first one equal to `from`, count of them.
    std::vector<std::string> BodyFrom(const std::string& from, size_t count) const {
        const auto body = Body();
        for (size_t i = 0; i < body.size(); ++i) {
            if (body[i] == from) {
                const size_t end = std::min(body.size(), i + count);
                return std::vector<std::string>(body.begin() + i, body.begin() + end);
            }
        }
        return {};
    }
    bool Printed(const std::string& line) const {
        for (const auto& l : Body()) {
            if (l == line) return true;
        }
        return false;
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

}  // namespace walltest
