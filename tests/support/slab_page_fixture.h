// The bottom-slab section and working load records shared by the tests of
// the bottom-slab load pages and figures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace testsupport {

using core::D;
using Lines = std::vector<std::string>;

// One segment's ordinates.
inline void SetSeg(core::SlabLoadRec &r, int i, double x0, double x1, double o0, double o1) {
    r.Seg[i].XFrom = x0;
    r.Seg[i].XTo = x1;
    r.Seg[i].Ord = {o0, o1};
}

// Four segments over the two-room section of the fixture: footing 0 .. 1.25,
// rooms to 5.7 and 10.15, footing to 11.4.
inline core::SlabLoadRec SlabRec(double a, double b, double c, double d, double e) {
    core::SlabLoadRec r{};
    r.BreakSegNo = r.DesigSegNo = -10000;
    SetSeg(r, 0, 0, 1.25, a, b);
    SetSeg(r, 1, 1.25, 5.7, b, c);
    SetSeg(r, 2, 5.7, 10.15, c, d);
    SetSeg(r, 3, 10.15, 11.4, d, e);
    r.MaxOrd = std::max({0.0, a, b, c, d, e});
    r.MinOrd = std::min({0.0, a, b, c, d, e});
    return r;
}

// The breakwater of golden/slab_wave_page_case1.txt (tests/loads): two
// rooms, footings on both sides, the working records of wave case 1.
inline void SlabPageFixture() {
    auto &in = D().Inp;
    auto &w = D().Work;
    D().Opt.FacilitySw = 2;
    D().Opt.DesignMethodSw = 0;
    D().Pres.LoadDecCnt = 2;
    D().Pres.LoadFmt = "0.00";
    D().Pres.FigTextSize = 50;
    D().Pres.SeaLandName = {"港外側", "港内側"};
    D().Pres.HeadTrunkName = {"堤頭側", "堤幹側"};
    in.RoomCnt[1] = 2;
    in.RoomCnt[2] = 2;
    in.DesignCond.TideName = "任意";
    in.Dims[19] = 0.3;
    in.Dims[18] = 1.5;
    in.Dims[20] = 0;
    in.Dims[38] = 0;
    in.Dims[13] = 0.6;
    in.Dims[1] = in.Dims[2] = 4.0;
    in.Dims[3] = in.Dims[4] = 4.0;
    in.Dims[5] = 0.3;
    in.Dims[12] = 0.4;
    in.WallThick = {0.5, 0.5, 0.5};
    in.DesignCond.UnitWt[1] = 24;
    in.DesignCond.UnitWt[2] = 22.6;
    in.DesignCond.UnitWt[3] = 18;
    in.DesignCond.UnitWt[5] = 10.1;
    in.DesignCond.UnitWt[7] = 20;
    in.DesignCond.UnitWt[10] = 21;
    in.DesignCond.RoomSurch[1] = 5;
    auto &ft = in.Footing[0];
    ft.Kind = 1;
    ft.Width = {1.0, 1.0, 1.0};
    ft.TipHeight = {0.5, 0.5, 0.5};
    ft.RootHeight = {0.8, 0.8, 0.8};
    ft.Haunch = {0.2, 0.2, 0.2};
    for (int i = 1; i <= 4; ++i) in.Surcharge[i][1][0] = i;
    in.Level[12] = 2;
    in.Level[3] = -10;
    in.SlabReaction[1][0] = {150, 50, 8.0, 2};
    in.Uplift[1][0] = 30.5;
    w.LoadWork[20] = -45.67;
    w.LoadWork[21] = 121.2;
    w.LoadWork[30] = -7;
    w.LoadWork[31] = -11.2;
    w.LoadWork[32] = -11.2;
    w.LoadWork[33] = -7;
    w.SlabCoordPerp[1] = 1.25;
    w.SlabCoordPerp[2] = 5.7;
    w.SlabCoordPerp[3] = 10.15;
    w.SlabSectionLen[0] = 11.4;
    w.SlabCoordPara[1] = 0.25;
    w.SlabCoordPara[2] = 4.7;
    w.SlabCoordPara[3] = 9.15;
    w.SlabSectionLen[1] = 9.4;
    w.SlabFigScale = 400.0 / 150;
    // Reaction under waves 150 at the sea-side edge to 50 at 8.0 m.
    w.SlabLdReactWave = SlabRec(150, 134.38, 78.75, 0, 0);
    w.SlabLdReactWave.BreakSegNo = 2;
    w.SlabLdReactWave.Seg[2].XBreak = 8.0;
    w.SlabLdReactWave.Seg[2].OrdBreak = 50;
    w.SlabLdUplift = SlabRec(30.5, 27.16, 15.25, 3.34, 0);
    w.SlabLdHydro = SlabRec(121.2, 121.2, 121.2, 121.2, 121.2);
    w.SlabLdDead = SlabRec(-8, -45.67, -45.67, -45.67, -11);
    w.SlabLdDead.Seg[0].Ord = {-8, -13.2};
    w.SlabLdDead.Seg[3].Ord = {-14.2, -11};
    // The composite load has a break in room A.
    w.SlabLdComposite = SlabRec(100, 100, 20, 20, 20);
    w.SlabLdComposite.BreakSegNo = 1;
    w.SlabLdComposite.Seg[1].XBreak = 3.0;
    w.SlabLdComposite.Seg[1].OrdBreak = 40;
    w.SlabLdDesign = SlabRec(100, 55, 20, 20, 20);
    w.SlabLdDesign.Seg[1].Ord = {55, 55};
    w.SlabLdDesign.Seg[1].Txt1 = {"W'換算", "W'換算", ""};
    w.SlabLdReactCalm = SlabRec(60, 60, 60, 60, 60);
    w.SlabLdPermanent = SlabRec(52, 14.5, 14.5, 14.5, 49);
    w.SlabLdReactVar = SlabRec(90, 74.38, 18.75, -60, -60);
    w.SlabLdReactVar.BreakSegNo = 2;
    w.SlabLdReactVar.Seg[2].XBreak = 8.0;
    w.SlabLdReactVar.Seg[2].OrdBreak = -10;
    w.SlabLdReactDelta = SlabRec(90, 74.38, 5, 5, -60);
    w.SlabLdReactDelta.DesigSegNo = 2;
    w.SlabLdReactDelta.Seg[2].OrdAlt = {-40, -40};
}

// The base lines of the panels, read from their second caption lines
// ("K 3600 y 70 70 0 3" in groups of four).
inline std::vector<int> BaseLines(const Lines &fig) {
    std::vector<int> ys;
    int inGroup = 0;
    for (const std::string &s : fig) {
        if (s.rfind("K 3600 ", 0) == 0 && s.find(" 70 70 0 3") != std::string::npos) {
            if (inGroup++ % 4 == 1) ys.push_back(std::stoi(s.substr(7)));
        }
    }
    return ys;
}

// The fixture above with the design-load section open and the program
// folder in a temporary directory.
class SlabPageTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        D().Path.WorkDir = dir_.path();
        os_.SetNow(2026, 12, 12, 9, 0, 0);
        SlabPageFixture();
        ASSERT_EQ(core::CurrentReport().Open(core::kDesignLoadSection), 0);
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        D().Path.WorkDir.clear();
    }

    // The body of the current section (title and stamp left out).
    static Lines Body() {
        const Lines &l = core::CurrentReport().Lines();
        return Lines(l.begin() + std::min<size_t>(2, l.size()), l.end());
    }
    Lines Figure(const std::string &name) const { return ReadCp932Lines(dir_, name); }
    bool FigureExists(const std::string &name) const {
        return std::filesystem::exists(dir_ / name);
    }
    static bool Has(const Lines &l, const std::string &s) {
        return std::find(l.begin(), l.end(), s) != l.end();
    }
    static bool HasPrefix(const Lines &l, const std::string &p) {
        return std::any_of(l.begin(), l.end(),
                           [&](const std::string &s) { return s.rfind(p, 0) == 0; });
    }

    TempDir dir_;
    Scripted os_;
};

}  // namespace testsupport
