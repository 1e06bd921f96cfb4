// Damaged table files fed to the table loaders: "Khyo.new", both
// bar-combination tables and "NewTekOpt.txt", starting from the committed
// tables (written by the table generators). For every case: no crash (the
// sanitizers watch), the loader finishes quickly, a refused file leaves the
// shared data as the loader promises (the coefficient tables untouched; the
// bar tables empty, nothing else changed), and an accepted file gives
// tables the lookups can use.
//
// CAISSON_FUZZ_SCALE=10 in the environment runs ten times as many cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/defaults.h"
#include "core/design_data.h"
#include "rebar/khyo_file.h"
#include "rebar/newtek_file.h"
#include "support/damaged_files.h"
#include "support/tempdir.h"

using core::D;
using testsupport::FuzzCases;
using testsupport::FuzzRng;

namespace {

namespace fs = std::filesystem;

class TablesFuzzTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        D().Path.WorkDir = dir.path();
    }
    void TearDown() override {
        core::ResetState();
        core::InitData();
        D().Path.WorkDir.clear();
    }

    static std::string Committed(const std::string& name) {
        std::ifstream in(fs::path(CAISSON_SOURCE_DIR) / "tables" / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    testsupport::TempDir dir;
};

// Every table the moment lookup may ask for is there.
bool EveryTablePresent() {
    for (int kind = 1; kind <= rebar::kPlateKindCount; ++kind) {
        for (int load = 1; load <= rebar::kLoadKindCount; ++load) {
            for (int r = 0; r < rebar::RatioCountOfKind(kind); ++r) {
                if (rebar::FindPlateTable(D().Tbl.PlateCoef, kind, rebar::kPlateRatios[r], load) == 0) return false;
            }
        }
    }
    return true;
}

TEST_F(TablesFuzzTest, PlateCoefficientFile) {
    const std::string good = Committed("Khyo.new");
    ASSERT_FALSE(good.empty());
    D().Tbl.PlateCoef[1].Kind = 77;  // what an earlier load left
    testsupport::Snapshot() = D();
    FuzzRng rng(700);
    int refusals = 0;
    for (int c = 0; c < FuzzCases(70); ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        dir.Write("Khyo.new", testsupport::DamageFile(good, rng));
        testsupport::QuietScripted os;
        const testsupport::CaseClock clock;
        const int result = rebar::ReadKhyoFile();
        EXPECT_LT(clock.Seconds(), testsupport::kCaseSecondsLimit);
        if (result < 0) {
            EXPECT_EQ(testsupport::DifferingGroup(testsupport::Snapshot(), D(), testsupport::CompareWorkAt(refusals)),
                      "");
            ++refusals;
        } else {
            EXPECT_TRUE(EveryTablePresent());
            D().Tbl.PlateCoef = testsupport::Snapshot().Tbl.PlateCoef;
        }
        if (HasFailure()) FAIL();
    }
    EXPECT_GT(refusals, 0);
}

// The classes of an accepted table: counts within the table, each sorted by
// area.
void ExpectUsableBarTables() {
    const core::TableData& t = D().Tbl;
    for (int cls = 1; cls <= 3; ++cls) {
        ASSERT_GE(t.RebarComboCnt[cls], 0);
        ASSERT_LE(t.RebarComboCnt[cls], 200);
        for (int e = 2; e <= t.RebarComboCnt[cls]; ++e) {
            EXPECT_LE(t.RebarCombo[e - 1][cls].Area, t.RebarCombo[e][cls].Area) << "class " << cls;
        }
    }
}

// One bar table damaged at a time.
void RunBarTableCases(const testsupport::TempDir& dir, const std::string& name, const std::string& good,
                      int standardSw, std::uint64_t seed, int cases) {
    D().Tbl.RebarComboCnt = {0, 5, 6, 7};  // what an earlier load left
    D().Tbl.BarTableVer = 15;
    testsupport::Snapshot() = D();
    FuzzRng rng(seed);
    int refusals = 0;
    for (int c = 0; c < cases; ++c) {
        SCOPED_TRACE(name + ", case " + std::to_string(c));
        dir.Write(name, testsupport::DamageFile(good, rng));
        testsupport::QuietScripted os;
        const testsupport::CaseClock clock;
        const int result = rebar::ReadNewTekFile(standardSw);
        EXPECT_LT(clock.Seconds(), testsupport::kCaseSecondsLimit);
        if (result < 0) {
            // Refused: the classes are empty (no calculation may run) and
            // nothing else changed.
            ++refusals;
            EXPECT_EQ(D().Tbl.RebarComboCnt, (core::Arr<std::int16_t, 3>{0, 0, 0, 0}));
            EXPECT_EQ(D().Tbl.BarTableVer, 0);
            D().Tbl.RebarComboCnt = testsupport::Snapshot().Tbl.RebarComboCnt;
            D().Tbl.BarTableVer = testsupport::Snapshot().Tbl.BarTableVer;
            EXPECT_EQ(testsupport::DifferingGroup(testsupport::Snapshot(), D(), testsupport::CompareWorkAt(refusals - 1)),
                      "");
        } else {
            ExpectUsableBarTables();
        }
        D().Tbl = testsupport::Snapshot().Tbl;
        if (testing::Test::HasFailure()) FAIL();
    }
    EXPECT_GT(refusals, 0) << name;
}

TEST_F(TablesFuzzTest, BarTablesOfBothStandards) {
    RunBarTableCases(dir, "NewTek.Dat", Committed("NewTek.Dat"), 0, 710, FuzzCases(60));
    RunBarTableCases(dir, "NewTekTCVN.Dat", Committed("NewTekTCVN.Dat"), 1, 711, FuzzCases(60));
}

// A damaged "NewTekOpt.txt" chooses a table or none; whatever it holds, a
// table is loaded (the spacing-named one or the 30 cm one) and usable, and
// the spacing recorded is that of the table loaded.
TEST_F(TablesFuzzTest, TableOptionFile) {
    const std::string table = Committed("NewTek.Dat");
    dir.Write("NewTek.Dat", table);
    dir.Write("NewTek15.Dat", table);
    FuzzRng rng(720);
    for (int c = 0; c < FuzzCases(100); ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        dir.Write("NewTekOpt.txt", testsupport::DamageFile("15\r\n", rng));
        testsupport::QuietScripted os;
        const testsupport::CaseClock clock;
        ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
        EXPECT_LT(clock.Seconds(), testsupport::kCaseSecondsLimit);
        EXPECT_TRUE(D().Tbl.BarTableVer == 0 || D().Tbl.BarTableVer == 15) << D().Tbl.BarTableVer;
        ExpectUsableBarTables();
        if (HasFailure()) FAIL();
    }
}

}  // namespace
