// The sample projects in tests/calc/projects, written through the
// project-file writer from the projects of the input-items list tests:
//   quay_wall.dov          quay wall, allowable-stress method, 3 × 2 rooms,
//                          six moment divisions
//   breakwater_head.dov    breakwater head caisson, limit-state method, H19
//                          edition, TCVN bars, with fatigue input
//   quay_wall_2x2.dov      the quay wall with 2 x 2 rooms and the 20 cm
//                          pitch class (class 3), checked by hand in
//                          asd_end_to_end_test.cpp
//   quay_wall_lsd.dov      the same quay wall by the limit-state method,
//                          H19 edition, footings on both sides, chloride
//                          check on, a level-2 seismic bottom reaction;
//                          calculated in lsd_end_to_end_test.cpp
//   quay_wall_lsd_h11.dov  the same under the H11 edition
//   breakwater_head_lsd.dov the breakwater head caisson with 1 x 2 rooms,
//                          the sea-side footing only, every tide case,
//                          the chloride check and three fatigue ranks;
//                          calculated in lsd_end_to_end_test.cpp
//   breakwater_head_asd.dov the breakwater head caisson by the
//                          allowable-stress method, 2 x 2 rooms, both slab
//                          directions, every tide case and the calm state;
//                          calculated in asd_end_to_end_test.cpp
// The runner and the end-to-end tests calculate them. When the project
// layout changes, rewrite them with
//   CAISSON_WRITE_SAMPLE_PROJECTS=1 build/debug/tests/test_calc --gtest_filter='SampleProjects*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>

#include "core/chk_sheet_project.h"
#include "core/defaults.h"
#include "core/design_data.h"
#include "core/project_file.h"
#include "support/long_numbers.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

void SetQuayWall2x2Project() {
    chktest::SetQuayWallProject();
    core::D().Inp.RoomCnt = {0, 2, 2};
    core::D().Opt.RebarPitchSw = 3;
}

// The breakwater head caisson of the input-list tests, with the check point
// its list shows without a section numeral moved onto section Ⅰ: a fatigue
// check point needs a section of the moment grid to be calculated. The
// partition-wall strain of the list tests (1e-9) becomes one the screens
// can show, so that the opened sample does not count as edited.
//
// The input-list project leaves the chloride settings at 0, which the
// window's input check refuses even with the chloride check off: the
// sample keeps the settings of a new project (the defaults loaded before
// it is set: Clim 1.2 kg/m3, 50 years, Dk 0.1 and D0 200 cm2/year).
void SetBreakwaterHeadSample() {
    const core::ChlorideSetRec fresh = core::D().Inp.ChlorideSet;
    chktest::SetBreakwaterHeadProject();
    core::D().Res.ChkPtSection[2][1][2] = 1;
    core::D().Inp.ShrinkStrain[3] = 0.00015;
    core::D().Inp.ChlorideSet = fresh;
}

// The quay wall of quay_wall_2x2.dov by the limit-state method. Both
// footings (kind 1), the chloride check (ChlorideSw 2), DynKh 0.15 and the
// inner water (InnerWaterSw 1) come from the quay wall itself.
void SetQuayWallLsdProject() {
    SetQuayWall2x2Project();
    core::DesignData& d = core::D();
    d.Opt.DesignMethodSw = 1;
    d.Opt.H19Flg = 1;
    d.Inp.SlabReaction[3][0] = {260, 40, 4.5, 1};  // level-2 seismic reaction
    // Chloride settings a quay wall can meet with its covers: 50 years, a
    // dense concrete, the sea face of the walls in the splash zone and the
    // slab and footing under water. The settings of the input-items list
    // (100 years, Dk 0.15) fail at every outer cell whatever the bars.
    core::ChlorideSetRec& cl = d.Inp.ChlorideSet;
    cl.C0 = {9, 0, 4.5, 0, 4.5, 0};
    cl.DesignLife = 50;
    cl.Dk = 0.065;
}

// The breakwater head caisson of breakwater_head.dov cut down to one room
// along the face line and two across it, with the chloride settings of the
// limit-state quay wall and a third fatigue rank: rank 2 gets a crest
// width, so ranks 1, 2 and 3 each have their page. The footing stays on
// the sea side only (kind 2) and every tide case keeps its default check;
// a draught adds the floating stage.
void SetBreakwaterHeadLsdProject() {
    SetBreakwaterHeadSample();
    core::DesignData& d = core::D();
    d.Inp.RoomCnt = {0, 1, 2};
    d.Inp.Level[15] = 10.0;  // a draught: the floating stage
    d.Opt.ChlorideSw = 2;
    core::ChlorideSetRec& cl = d.Inp.ChlorideSet;
    cl.C0 = {9, 0, 4.5, 0, 4.5, 0};
    cl.DesignLife = 50;
    cl.Dk = 0.065;
    // Every tide case checked in both directions, each with its wave
    // pressure on the walls (ultimate 1-3, serviceability 5-7: H.W.L, L.W.L,
    // the arbitrary level) and, across the face line, with its bottom
    // reaction: crest 1-3 / 9-11, trough 5-7 / 13-15 (ultimate /
    // serviceability), calm 17-19; the crests with uplift. The input-list
    // project gives only the H.W.L cases, so the other selected cases would
    // add nothing.
    for (int c : {1, 2, 3, 5, 6, 7}) d.Inp.TideChkFlg[c] = {1, 1};
    const double tide[4] = {0, 1.6, 0.0, 2.4};
    const double wave[2][8][2] = {
        {{0, 0}, {85.5, 60.25}, {80.0, 58.0}, {88.0, 62.0}, {0, 0}, {45.0, 32.0}, {42.0, 30.0}, {47.0, 33.0}},
        {{0, 0}, {60.0, 45.0}, {56.0, 42.0}, {62.0, 46.0}, {0, 0}, {35.0, 25.0}, {33.0, 24.0}, {36.0, 26.0}}};
    for (int dir = 0; dir <= 1; ++dir) {
        for (int c : {1, 2, 3, 5, 6, 7}) {
            core::PressProfRec& w = d.Inp.WaveP[c][dir];
            for (int p = 1; p <= 10; ++p) {
                w.Pos[p] = -999.0;
                w.Value[p] = 0;
            }
            const double t = tide[c <= 4 ? c : c - 4];
            w.Pos[1] = t + (c <= 4 ? 6.4 : 3.4);  // the crest of the pressure
            w.Pos[2] = t;
            w.Value[2] = wave[dir][c][0];
            w.Pos[3] = -15.0;
            w.Value[3] = wave[dir][c][1];
        }
    }
    const core::SlabReactionRec reactions[20] = {
        {0, 0, 0, 1},
        {250, 120, 8.0, 1}, {240, 110, 8.5, 1}, {255, 125, 7.8, 1}, {0, 0, 0, 1},
        {180, 180, 9.5, 2}, {175, 170, 9.8, 2}, {185, 178, 9.4, 2}, {0, 0, 0, 1},
        {200, 110, 9.0, 1}, {195, 105, 9.2, 1}, {205, 112, 8.9, 1}, {0, 0, 0, 1},
        {150, 145, 10, 2}, {148, 140, 10, 2}, {152, 147, 10, 2}, {0, 0, 0, 1},
        {100, 90, 10, 2}, {98, 92, 10, 2}, {102, 91, 10, 2}};
    for (int c = 1; c <= 19; ++c) d.Inp.SlabReaction[c][0] = reactions[c];
    const double uplift[16] = {0, 30.5, 25, 28, 0, 0, 0, 0, 0, 20.25, 17, 19, 0, 0, 0, 0};
    for (int c = 1; c <= 15; ++c) d.Inp.Uplift[c][0] = uplift[c];
    // The wave pressures of the fatigue ranks from their crest down to the
    // caisson bottom; the points not used hold no point (-999), as a new
    // project has them.
    for (core::FatInputRec& f : d.Inp.FatInput) {
        for (int r = 1; r <= 15; ++r) {
            for (int p = 1; p <= 10; ++p) {
                f.WavePos[r][p] = -999.0;
                f.WaveForce[r][p] = 0.0;
            }
        }
    }
    core::FatInputRec& f0 = d.Inp.FatInput[0];
    const double profile[4][3] = {{0, 0, 0}, {6.0, 115.0, 80.0}, {5.0, 55.0, 40.0}, {4.0, 35.0, 25.0}};
    for (int r = 1; r <= 3; ++r) {
        f0.WavePos[r][1] = profile[r][0];
        f0.WaveForce[r][1] = 0;
        f0.WavePos[r][2] = 1.2;
        f0.WaveForce[r][2] = profile[r][1];
        f0.WavePos[r][3] = -15.0;
        f0.WaveForce[r][3] = profile[r][2];
    }
    f0.Cycles[2] = 25.0;
    f0.CrestWidth[2] = 10.5;
    f0.CrestReact1[2] = 170;
    f0.CrestReact2[2] = 120;
    f0.CrestSide[2] = 1;
    f0.TroughReact1[2] = 150;
    f0.TroughReact2[2] = 130;
    f0.TroughWidth[2] = 12;
    f0.TroughSide[2] = 1;
    f0.CrestUplift[2] = 20;
    core::FatInputRec& f1 = d.Inp.FatInput[1];
    f1.WavePos[1][1] = 4.5;
    f1.WaveForce[1][1] = 0;
    f1.WavePos[1][2] = 0.9;
    f1.WaveForce[1][2] = 33.3;
    f1.WavePos[1][3] = -15.0;
    f1.WaveForce[1][3] = 20.0;
}

// The breakwater head caisson of breakwater_head.dov by the allowable-stress
// method (H11, JIS bars D13 to D29), with 2 x 2 rooms and the bottom slab
// checked in both directions (the head direction is not omitted). The
// rooms are filled with sand up to the ballast under the lid; a draught of
// 10 m adds the floating stage. Every tide level is examined in both
// directions, the calm state as well: each crest case has its wave
// pressure on the walls (sea-side wall across the face line, head-side
// wall along it), and every crest, trough and calm case its bottom
// reaction, the crests with uplift. The fatigue input stays as it was: the
// allowable-stress method does not read it.
void SetBreakwaterHeadAsdProject() {
    SetBreakwaterHeadSample();
    core::DesignData& d = core::D();
    core::OptionData& o = d.Opt;
    core::InputData& in = d.Inp;
    in.Title = "防波堤堤頭函（許容応力度法）";
    o.DesignMethodSw = 0;
    o.H19Flg = 0;
    o.OmitHeadSlabFlg = 0;
    o.CalmCheckSw = 1;
    o.RebarStdSw = 0;
    d.Tbl.BarDia = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    in.BarSizeMax = 7;  // D29
    in.BarSizeMin = 2;  // D13
    in.RoomCnt = {0, 2, 2};
    in.Level[15] = 10.0;  // a draught: the floating stage
    // Inside height 17.0 - 0.7 = 16.3 m: 0.5 m lid, 0.3 m ballast, 15.5 m sand.
    in.Dims[18] = 15.5;

    for (int t = 1; t <= 8; ++t) in.TideChkFlg[t] = {1, 1};
    in.TideChkFlg[4] = in.TideChkFlg[8] = {0, 0};  // the spare slots
    // Crest wave pressures (cases 1-3: H.W.L, L.W.L, the arbitrary level)
    // from the crest of the pressure down through the tide level to the
    // caisson bottom; the trough and spare cases hold no point.
    for (auto& row : in.WaveP)
        for (core::PressProfRec& p : row) chktest::SetProfileEmpty(p);
    const double tide[4] = {0, 1.6, 0.0, 2.4};
    const double wave[2][4][2] = {{{0, 0}, {85.5, 60.25}, {80.0, 58.0}, {88.0, 62.0}},
                                  {{0, 0}, {60.0, 45.0}, {56.0, 42.0}, {62.0, 46.0}}};
    for (int dir = 0; dir <= 1; ++dir) {
        for (int c = 1; c <= 3; ++c) {
            core::PressProfRec& w = in.WaveP[c][dir];
            w.Pos[1] = tide[c] + 6.4;
            w.Pos[2] = tide[c];
            w.Value[2] = wave[dir][c][0];
            w.Pos[3] = -15.0;
            w.Value[3] = wave[dir][c][1];
        }
    }
    // Bottom reactions {larger, smaller, width, side} per case: under the
    // crests (1-3) the caisson is pushed away from the sea (and from the
    // head) and bears on part of its base, ending inside the first room;
    // under the troughs (5-7) and in calm sea (17-19) it bears on the whole
    // base, 11.0 m across the face line with the sea-side footing, 8.95 m
    // along it. The spare rows and the limit-state rows stay empty.
    const core::SlabReactionRec none{0, 0, 0, 1};
    for (auto& row : in.SlabReaction) row = {none, none};
    const std::pair<int, core::SlabReactionRec> reactions[2][9] = {
        {{1, {290, 60, 7.0, 1}}, {2, {280, 55, 7.2, 1}}, {3, {295, 65, 6.8, 1}},
         {5, {200, 150, 11.0, 2}}, {6, {195, 148, 11.0, 2}}, {7, {205, 152, 11.0, 2}},
         {17, {180, 170, 11.0, 2}}, {18, {178, 168, 11.0, 2}}, {19, {182, 172, 11.0, 2}}},
        {{1, {260, 70, 6.5, 1}}, {2, {250, 65, 6.7, 1}}, {3, {265, 75, 6.3, 1}},
         {5, {190, 160, 8.95, 2}}, {6, {185, 158, 8.95, 2}}, {7, {195, 162, 8.95, 2}},
         {17, {175, 170, 8.95, 2}}, {18, {173, 168, 8.95, 2}}, {19, {177, 172, 8.95, 2}}}};
    for (int dir = 0; dir <= 1; ++dir)
        for (const auto& [c, r] : reactions[dir]) in.SlabReaction[c][dir] = r;
    // Uplift under the crests only, entered at the outer edge: with no
    // inner-edge value it falls linearly to nothing at the inner edge.
    in.Uplift = {};
    in.UpliftInner = {};
    const double uplift[2][4] = {{0, 30.5, 25.0, 28.0}, {0, 22.0, 18.0, 20.5}};
    for (int dir = 0; dir <= 1; ++dir)
        for (int c = 1; c <= 3; ++c) in.Uplift[c][dir] = uplift[dir][c];
}

void SetQuayWallLsdH11Project() {
    SetQuayWallLsdProject();
    core::D().Opt.H19Flg = 0;
}

struct Sample {
    const char* name;
    std::function<void()> set;
};

const Sample kSamples[] = {
    {"quay_wall", chktest::SetQuayWallProject},
    {"breakwater_head", SetBreakwaterHeadSample},
    {"quay_wall_2x2", SetQuayWall2x2Project},
    {"quay_wall_lsd", SetQuayWallLsdProject},
    {"quay_wall_lsd_h11", SetQuayWallLsdH11Project},
    {"breakwater_head_lsd", SetBreakwaterHeadLsdProject},
    {"breakwater_head_asd", SetBreakwaterHeadAsdProject},
};

fs::path SourceFolder() { return fs::path(CAISSON_SOURCE_DIR) / "tests" / "calc" / "projects"; }

}  // namespace

TEST(SampleProjects, AreWhatTheProjectFileWriterWritesForThem) {
    testsupport::Scripted os;
    testsupport::TempDir dir;
    const bool rewrite = std::getenv("CAISSON_WRITE_SAMPLE_PROJECTS") != nullptr;
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.name);
        core::ResetState();
        core::InitData();
        s.set();
        core::D().Path.DataPath = dir / (std::string(s.name) + ".dov");
        core::D().Path.DataBase = dir / s.name;
        ASSERT_EQ(core::WriteDataFile({}), 0);
        for (const char* ext : {".dov", ".dor"}) {
            const std::string file = std::string(s.name) + ext;
            if (rewrite) {
                fs::create_directories(SourceFolder());
                fs::copy_file(dir / file, SourceFolder() / file, fs::copy_options::overwrite_existing);
            }
            std::ifstream in(SourceFolder() / file, std::ios::binary);
            const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(dir.Read(file), committed) << file;
            // Values such as the 0.1 steps of the input-list projects are
            // saved as typed, without binary noise.
            EXPECT_EQ(testsupport::LongNumbers(committed), std::vector<std::string>{}) << file;
        }
    }
    core::D().Path = core::PathData{};
}
