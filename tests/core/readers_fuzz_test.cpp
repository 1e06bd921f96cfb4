// Damaged files fed to every reader of the project data: the project and
// companion files, the load file (both modes), the two moment files, the
// gravity-type import (both modes) and its ".kfu". Each case starts from
// another project already open. For every case: no crash (the sanitizers
// watch), the reader finishes quickly, a refused file leaves the shared
// data exactly as they were, and an accepted project saves, reopens and
// saves again byte for byte.
//
// The cases are drawn from fixed seeds; CAISSON_FUZZ_SCALE=10 in the
// environment runs ten times as many.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/gravity_files.h"
#include "core/gravity_import.h"
#include "core/load_file.h"
#include "core/moment_files.h"
#include "core/project_file.h"
#include "core/textfile.h"
#include "support/cp932_lines.h"
#include "support/damaged_files.h"
#include "support/tempdir.h"

using core::D;
using testsupport::FuzzCases;
using testsupport::FuzzRng;

namespace {

// A project unlike the defaults: a breakwater head caisson with a title,
// rooms, levels, loads and a bar arrangement, calculated and edited.
void SetVariedProject() {
    core::InputData& in = D().Inp;
    in.Title = "防波堤 第2工区";
    D().Opt.FacilitySw = 2;
    D().Opt.HeadCaissonFlg = 1;
    D().Opt.DesignMethodSw = 1;
    in.RoomCnt[1] = 4;
    in.RoomCnt[2] = 3;
    in.Level[1] = 3.5;
    in.Level[2] = 2.5;
    in.Level[3] = -14.25;
    in.Dims[1] = 4.2;
    in.Dims[2] = 4.8;
    in.DesignCond.TideName = "任意";
    for (int r = 1; r <= 20; ++r) in.SlabReaction[r][1] = {1.5 + r, 100.0 + r, 50.0 + r, 1};
    for (int r = 1; r <= 15; ++r) in.FatInput[1].HD[r] = 0.5 * r;
    core::ResultData& res = D().Res;
    for (int m = 0; m <= 82; m += 5) {
        for (int t = 0; t <= 1; ++t) {
            res.BarAs[3][2][m][t] = 12.5 + m;
            res.BarDia1[3][2][m][t] = 22;
            res.BarDia2[3][2][m][t] = 19;
            res.BarStateFlg[3][2][m][t] = 1;
        }
    }
    res.FootShearRebar[1].Dia = 13;
    res.FootShearRebar[1].Spacing = 0.3;
    D().State.CalcFlg = 1;
    D().State.EditFlg = 1;
}

class ReadersFuzzTest : public ::testing::Test {
protected:
    void SetUp() override { D().Path.WorkDir = dir_.path(); }
    void TearDown() override {
        core::ResetState();
        core::InitData();
        D().Path.WorkDir.clear();
    }

    // Makes the project "prev.dov" the open one, as the engineer had it
    // before trying the damaged file.
    void OpenPreviousProject() {
        testsupport::QuietScripted os;
        core::ResetState();
        core::InitData();
        D().Path.DataPath = dir_ / "prev.dov";
        D().Path.DataBase = dir_ / "prev";
        if (!std::filesystem::exists(dir_ / "prev.dov")) {
            D().Inp.Title = "前の業務";
            D().Inp.RoomCnt[1] = 2;
            D().Res.BarDia1[1][1][5][0] = 25;
            ASSERT_EQ(core::WriteDataFile({}), 0);
        }
        ASSERT_EQ(core::OpenDataFile(dir_ / "prev.dov"), 0);
        D().Path.WorkDir = dir_.path();
    }

    // The project files ".dov" and ".dor" of each seed, as the program
    // writes them.
    struct ProjectSeed {
        std::string dov, dor;
    };
    std::vector<ProjectSeed> ProjectSeeds() {
        std::vector<ProjectSeed> seeds;
        for (const auto& set : std::vector<std::function<void()>>{[] {}, SetVariedProject}) {
            testsupport::QuietScripted os;
            core::ResetState();
            core::InitData();
            set();
            D().Path.DataPath = dir_ / "seed.dov";
            D().Path.DataBase = dir_ / "seed";
            EXPECT_EQ(core::WriteDataFile({}), 0);
            seeds.push_back({dir_.Read("seed.dov"), dir_.Read("seed.dor")});
        }
        return seeds;
    }

    // An accepted project saves, reopens and saves again to the same bytes.
    void ExpectStableAfterSave() {
        D().Path.DataPath = dir_ / "a.dov";
        D().Path.DataBase = dir_ / "a";
        ASSERT_EQ(core::WriteDataFile({}), 0);
        ASSERT_EQ(core::OpenDataFile(dir_ / "a.dov"), 0);
        D().Path.DataPath = dir_ / "b.dov";
        D().Path.DataBase = dir_ / "b";
        ASSERT_EQ(core::WriteDataFile({}), 0);
        EXPECT_TRUE(dir_.Read("a.dov") == dir_.Read("b.dov"));
        EXPECT_TRUE(dir_.Read("a.dor") == dir_.Read("b.dor"));
    }

    // Runs `cases` damaged versions of `good`, written to `name`, through
    // `read`; `refused` tells from its result whether the file was refused
    // (and must then have changed nothing), `accepted` checks the rest.
    // `prepare` sets what the reader expects of the open project;
    // `writesWork`: the reader stores into the work data, which are then
    // compared after every refusal (see CompareWorkAt). The
    // previous project is opened again (and the snapshot taken again) only
    // after a case that was accepted: a refusal has changed nothing.
    void Run(const std::string& what, std::uint64_t seed, const std::string& good, const std::string& name,
             int cases, const std::function<int()>& read, const std::function<bool(int)>& refused,
             const std::function<void(int)>& accepted = nullptr, const std::function<void()>& prepare = nullptr,
             bool writesWork = false) {
        FuzzRng rng(seed);
        int refusals = 0;
        bool fresh = false;
        for (int c = 0; c < cases; ++c) {
            const std::string bad = testsupport::DamageFile(good, rng);
            if (!fresh) {
                OpenPreviousProject();
                if (prepare) prepare();
                testsupport::Snapshot() = D();
                fresh = true;
            }
            dir_.Write(name, bad);
            int result = 0;
            double seconds = 0;
            {
                testsupport::QuietScripted os;
                os.QueueMsgBox(plat::ID_OK);  // the moment files ask first
                const testsupport::CaseClock clock;
                result = read();
                seconds = clock.Seconds();
            }
            const std::string trace = what + ", case " + std::to_string(c) + " of seed " + std::to_string(seed);
            EXPECT_LT(seconds, testsupport::kCaseSecondsLimit) << trace;
            if (refused(result)) {
                const bool withWork = writesWork || testsupport::CompareWorkAt(refusals);
                ++refusals;
                EXPECT_EQ(testsupport::DifferingGroup(testsupport::Snapshot(), D(), withWork), "") << trace;
            } else {
                fresh = false;
                if (accepted) {
                    testsupport::QuietScripted os;
                    SCOPED_TRACE(trace);
                    accepted(result);
                }
            }
            if (HasFailure()) {
                dir_.Write("failed-case", bad);
                FAIL() << trace << " (the file is kept as failed-case while the test runs)";
            }
        }
        // The damage must reach the readers' checks, not only harmless places.
        EXPECT_GT(refusals, 0) << what;
    }

    testsupport::TempDir dir_;
};

TEST_F(ReadersFuzzTest, ProjectFile) {
    const std::vector<ProjectSeed> seeds = ProjectSeeds();
    for (size_t i = 0; i < seeds.size(); ++i) {
        dir_.Write("bad.dor", seeds[i].dor);
        Run("project file", 100 + i, seeds[i].dov, "bad.dov", FuzzCases(70),
            [&] { return core::OpenDataFile(dir_ / "bad.dov"); }, [](int r) { return r != 0; },
            [&](int) { ExpectStableAfterSave(); });
    }
}

TEST_F(ReadersFuzzTest, CompanionFile) {
    const std::vector<ProjectSeed> seeds = ProjectSeeds();
    for (size_t i = 0; i < seeds.size(); ++i) {
        dir_.Write("bad.dov", seeds[i].dov);
        Run("companion file", 200 + i, seeds[i].dor, "bad.dor", FuzzCases(60),
            [&] { return core::OpenDataFile(dir_ / "bad.dov"); }, [](int r) { return r != 0; },
            [&](int) { ExpectStableAfterSave(); });
    }
}

// The load file of a calculation: a breakwater of two by three rooms with a
// footing on both sides, every load distinct.
std::string LoadFileSeed(const testsupport::TempDir& dir) {
    // Work data left by earlier tests of the process would change the seed
    // file and so where the damage falls.
    static const auto freshWork = std::make_unique<core::WorkData>();
    D().Work = *freshWork;
    core::InputData& in = D().Inp;
    in.RoomCnt = {0, 3, 2};
    in.Footing[0].Width[0] = 1.5;
    in.Footing[0].Width[1] = 1.2;
    core::WorkData& w = D().Work;
    double v = 0.5;
    for (int s = 1; s <= 3; ++s) {
        w.WallLoadSum[s].Floating = {v += 1.25, v += 1.25, ""};
        for (int i = 0; i <= 3; ++i) w.WallLoadSum[s].Inner[i] = {v += 1.25, v += 1.25, ""};
    }
    for (int i = 0; i <= 50; ++i) w.DesignLoadTbl[i] = v += 0.5;
    for (int c = 0; c <= 36; ++c) {
        w.SlabLoadPerp[c].Seg[0].Ord[0] = v += 0.25;
        w.SlabLoadPara[c].Seg[0].Ord[1] = -(v += 0.25);
    }
    for (int i = 1; i <= 4; ++i) w.MemberForce[i].T = v += 2;
    EXPECT_EQ(core::WriteLoadFile("seed.csv"), 0);
    return dir.Read("seed.csv");
}

void SetLoadFileLayout() {
    D().Inp.RoomCnt = {0, 3, 2};
    D().Inp.Footing[0].Width[0] = 1.5;
    D().Inp.Footing[0].Width[1] = 1.2;
}

TEST_F(ReadersFuzzTest, LoadFileBothModes) {
    OpenPreviousProject();
    SetLoadFileLayout();
    const std::string good = LoadFileSeed(dir_);
    for (int mode : {0, 1}) {
        // Read over the project just opened, with the layout the file was
        // written for.
        Run("load file, mode " + std::to_string(mode), 300 + mode, good, "bad.csv", FuzzCases(mode == 0 ? 80 : 30),
            [&] { return core::ReadLoadFile(dir_ / "bad.csv", mode); }, [](int r) { return r != 0; }, nullptr,
            SetLoadFileLayout, true);
    }
}

// Both moment files, written for a quay wall of the limit-state method (two
// blocks) and for the allowable-stress method (one block).
TEST_F(ReadersFuzzTest, MomentFiles) {
    for (const bool wall : {true, false}) {
        for (const int method : {0, 1}) {
            auto layout = [method] {
                D().Opt.FacilitySw = 1;
                D().Opt.MomDivCnt = 6;
                D().Inp.RoomCnt = {0, 1, 2};
                D().Opt.DesignMethodSw = static_cast<std::int16_t>(method);
            };
            OpenPreviousProject();
            layout();
            for (int m = 0; m <= 82; ++m) D().Work.MomSummary[1][1][m][1][0] = m + 0.5;
            ASSERT_EQ(wall ? core::WriteWallMomentFile("seed.csv", method)
                           : core::WriteSlabMomentFile("seed.csv", method),
                      0);
            const std::string good = dir_.Read("seed.csv");
            Run(std::string(wall ? "wall" : "slab") + " moment file, method " + std::to_string(method),
                400 + 2 * wall + method, good, "bad.csv", FuzzCases(30),
                [&] {
                    return wall ? core::ReadWallMomentFile(dir_ / "bad.csv")
                                : core::ReadSlabMomentFile(dir_ / "bad.csv");
                },
                [](int r) { return r < 0; }, nullptr, layout, true);
        }
    }
}

std::string Cp932File(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return core::Utf8ToCp932(text);
}

// An accepted import leaves a project that can be saved (a value that is not
// finite would make the save fail).
void ExpectImportSaves(const testsupport::TempDir& dir) {
    D().Path.DataPath = dir / "imported.dov";
    D().Path.DataBase = dir / "imported";
    EXPECT_EQ(core::WriteDataFile({}), 0);
}

TEST_F(ReadersFuzzTest, GravityImportBothModes) {
    using namespace testsupport::gravity;
    dir_.Write("bad.kfu", Cp932File({"9,13.0,0.012,24.0"}));
    const std::vector<std::string> seeds = {Cp932File(QuayWall()), Cp932File(Breakwater())};
    for (size_t i = 0; i < seeds.size(); ++i) {
        for (int mode : {0, 1}) {
            Run("gravity import, seed " + std::to_string(i) + ", mode " + std::to_string(mode),
                500 + 2 * i + mode, seeds[i], "bad.ksn", FuzzCases(40),
                [&] { return core::ImportGravityData(dir_ / "bad.ksn", mode); }, [](int r) { return r != 0; },
                [&](int) { ExpectImportSaves(dir_); });
        }
    }
}

// A damaged ".kfu" never refuses the import (it ends its reading quietly);
// whatever it gives, the project still saves.
TEST_F(ReadersFuzzTest, GravityImportCompanion) {
    using namespace testsupport::gravity;
    dir_.Write("bad.ksn", Cp932File(QuayWall()));
    FuzzRng rng(600);
    OpenPreviousProject();
    for (int c = 0; c < FuzzCases(80); ++c) {
        dir_.Write("bad.kfu", testsupport::DamageFile(Cp932File({"9,13.0,0.012,24.0"}), rng));
        testsupport::QuietScripted os;
        const testsupport::CaseClock clock;
        ASSERT_EQ(core::ImportGravityData(dir_ / "bad.ksn", 0), 0) << "case " << c;
        EXPECT_LT(clock.Seconds(), testsupport::kCaseSecondsLimit);
        ExpectImportSaves(dir_);
        if (HasFailure()) FAIL() << "case " << c;
    }
}

}  // namespace
