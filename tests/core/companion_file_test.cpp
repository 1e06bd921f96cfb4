// The companion file: its layout, saving and opening the bar arrangement,
// and the companion files of older versions with their renumbered
// locations.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/companion_file.h"
#include "core/defaults.h"
#include "core/design_data.h"
#include "core/project_file.h"
#include "project_file_old.h"
#include "project_file_support.h"
#include "support/scripted.h"
#include "support/tempdir.h"

using namespace core;
using testsupport::ReadCp932Lines;

namespace {

class CompanionFileTest : public testing::Test {
protected:
    void SetUp() override { testsupport::NewProjectIn(dir_, "p.dov"); }
    void TearDown() override { ResetState(), InitData(); }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

// A value per check cell that tells the cell (1000 t + m + s / 10 + p / 100,
// as the nearest double to that decimal: the files keep 15 significant
// digits, so a value comes back bit for bit when its decimal has no more).
double AsOf(int p, int s, int m, int t) { return (100000 * t + 100 * m + 10 * s + p) / 100.0; }

// The line of provided areas of section s, location m, table t.
std::string AsLine(int s, int m, int t) {
    std::string line;
    for (int p = 1; p <= 9; ++p) line += (p > 1 ? "," : "") + FormatPlainNumber(AsOf(p, s, m, t));
    return line;
}

void SetEveryCell() {
    ResultData& r = D().Res;
    for (int p = 0; p <= 9; ++p) {
        for (int s = 0; s <= 5; ++s) {
            for (int m = 0; m <= 82; ++m) {
                for (int t = 0; t <= 1; ++t) {
                    r.BarAs[p][s][m][t] = AsOf(p, s, m, t);
                    r.BarDia1[p][s][m][t] = static_cast<std::int16_t>(10 + p);
                    r.BarDia2[p][s][m][t] = static_cast<std::int16_t>(20 + s + 10 * t);
                    r.BarStateFlg[p][s][m][t] = static_cast<std::int16_t>(m + 100 * t);
                }
            }
        }
    }
    r.FootShearRebar[1] = {13, 150, 3, 60, 7.5, 8.5};
    r.FootShearRebar[2] = {16, 250, 2, 45, 9.5, 10.5};
}

TEST_F(CompanionFileTest, WrittenLayout) {
    SetEveryCell();
    D().State.CalcFlg = 1;
    D().State.EditFlg = 0;
    ASSERT_EQ(WriteDataFile({}), 0);
    const std::vector<std::string> lines = ReadCp932Lines(dir_, "p.dor");
    ASSERT_EQ(lines.size(), 3658u);
    const std::pair<int, std::string> expected[] = {
        {1, "1,0"},
        {2, "\"部材情報\",0,0"},
        {3, AsLine(1, 0, 0)},
        {4, "11,12,13,14,15,16,17,18,19"},
        {5, "21,21,21,21,21,21,21,21,21"},
        {18, "\"部材情報\",0,1"},
        {2 + 16 * 82, "\"部材情報\",0,82"},
        {1329, "25,25,25,25,25,25,25,25,25"},
        {1330, "\"状態部分開始\""},
        {1331, "\"部材状態\",0"},
        {1332, "0,0,0,0,0,0,0,0,0"},
        {1337, "\"部材状態\",1"},
        {1828, "82,82,82,82,82,82,82,82,82"},
        {1829, "\"フーチングのせん断補強筋に関して\""},
        {1830, "13,150,3,60"},
        {1831, "16,250,2,45"},
        {1832, "\"部材情報\",0,0"},
        {1833, AsLine(1, 0, 1)},
        {1832 + 16 * 82 + 13, AsLine(5, 82, 1)},
        {1835, "31,31,31,31,31,31,31,31,31"},
        {1832 + 16 * 82, "\"部材情報\",0,82"},
        {3160, "\"状態部分開始\""},
        {3161, "\"部材状態\",0"},
        {3162, "100,100,100,100,100,100,100,100,100"},
        {3658, "182,182,182,182,182,182,182,182,182"},
    };
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
}

TEST_F(CompanionFileTest, OpenRestoresWhatWasStoredAndOnlyThat) {
    SetEveryCell();
    D().State.CalcFlg = 1;
    D().State.EditFlg = 1;
    ASSERT_EQ(WriteDataFile({}), 0);

    // Other values in every cell the file does not hold.
    ResultData& r = D().Res;
    for (int m = 0; m <= 82; ++m) {
        for (int t = 0; t <= 1; ++t) {
            for (int s = 0; s <= 5; ++s) r.BarAs[0][s][m][t] = -1;
            for (int p = 0; p <= 9; ++p) r.BarDia1[p][0][m][t] = -1;
        }
    }
    r.FootShearRebar[1].AwAsd = 99;
    ASSERT_EQ(OpenDataFile(dir_ / "p.dov"), 0);

    EXPECT_EQ(D().State.CalcFlg, 1);
    EXPECT_EQ(D().State.EditFlg, 1);
    for (int t = 0; t <= 1; ++t) {
        for (int m = 0; m <= 82; ++m) {
            for (int s = 1; s <= 5; ++s) {
                for (int p = 1; p <= 9; ++p) {
                    ASSERT_EQ(r.BarAs[p][s][m][t], AsOf(p, s, m, t)) << p << s << m << t;
                    ASSERT_EQ(r.BarDia1[p][s][m][t], 10 + p);
                    ASSERT_EQ(r.BarDia2[p][s][m][t], 20 + s + 10 * t);
                    ASSERT_EQ(r.BarStateFlg[p][s][m][t], m + 100 * t);
                }
            }
            EXPECT_EQ(r.BarAs[0][3][m][t], -1);
            EXPECT_EQ(r.BarDia1[4][0][m][t], -1);
        }
    }
    EXPECT_EQ(r.FootShearRebar[1].Dia, 13);
    EXPECT_EQ(r.FootShearRebar[1].Angle, 60);
    EXPECT_EQ(r.FootShearRebar[2].Spacing, 250);
    EXPECT_EQ(r.FootShearRebar[2].BarCnt, 2);
    EXPECT_EQ(r.FootShearRebar[1].AwAsd, 99);
}

TEST_F(CompanionFileTest, FoundIgnoringCase) {
    SetEveryCell();
    ASSERT_EQ(WriteDataFile({}), 0);
    std::filesystem::rename(dir_ / "p.dor", dir_ / "p.DOR");
    ResetState(), InitData();
    ASSERT_EQ(OpenDataFile(dir_ / "p.dov"), 0);
    EXPECT_EQ(D().Res.BarAs[9][5][82][1], AsOf(9, 5, 82, 1));
    // Saving again replaces that file rather than adding a second one.
    ASSERT_EQ(WriteDataFile({}), 0);
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"p.DOR", "p.dov"}));
}

// Where the values of a file location end up: the file location whose
// values a location holds after reading, or -1 when it keeps its reset value.
int FileLocation(int m, int v) {
    const int n = v < 10 ? 40 : v <= 22 ? 52 : 82;
    if (v <= 20) {
        if (m >= 5 && m <= 8) return m + 12;
        if (m >= 9 && m <= 12) return m - 4;
        if (m >= 17 && m <= 20) return m - 8;
        if (m >= 43 && m <= 46) return m - 30;
        if (m >= 51 && m <= n + 30) return m - 30;
    }
    return m <= n ? m : -1;
}

TEST_F(CompanionFileTest, OldVersionsFillTheirLocations) {
    // 2: no state block, no shear bars; 8 and 9: 41 locations, two old
    // blocks; 15: 53 locations, two old blocks; 20: renumbered; 22: 53
    // locations, one table; 23: both tables.
    for (int v : {2, 8, 9, 15, 20, 22, 23}) {
        SCOPED_TRACE("version " + std::to_string(v));
        testsupport::WriteCp932Lines(dir_, "old.dov", testsupport::OldProject{.v = v}.Lines());
        testsupport::WriteCp932Lines(dir_, "old.dor", testsupport::OldCompanion(v));
        ASSERT_EQ(OpenDataFile(dir_ / "old.dov"), 0);
        const ResultData& r = D().Res;
        EXPECT_EQ(D().State.CalcFlg, 1);
        for (int m = 0; m <= 82; ++m) {
            const int from = FileLocation(m, v);
            const double as = from < 0 ? 0 : AsOf(9, 5, from, 0);
            const int state = from < 0 || v < 3 ? 0 : from;
            EXPECT_EQ(r.BarAs[9][5][m][0], as) << "location " << m;
            EXPECT_EQ(r.BarDia2[1][4][m][0], from < 0 ? 0 : 14) << "location " << m;
            EXPECT_EQ(r.BarStateFlg[2][3][m][0], state) << "location " << m;
            if (m > 0) {
                EXPECT_EQ(r.BarAs[1][1][m][1], v >= 23 ? AsOf(1, 1, m, 1) : 0) << "location " << m;
                EXPECT_EQ(r.BarStateFlg[1][1][m][1], v >= 23 ? m : 0) << "location " << m;
            }
        }
        const FootShearRebarRec& fs = r.FootShearRebar[2];
        EXPECT_EQ(fs.Spacing, v >= 9 ? 175 : 200);
        EXPECT_EQ(fs.BarCnt, v >= 9 ? 4 : 2);
        EXPECT_EQ(fs.Angle, v >= 9 ? 30 : 45);
    }
}

TEST_F(CompanionFileTest, RenumberedEightRoomsOfVersion20) {
    // The documented case: old 21..52 arrive at 51..82 unchanged, 51 and 52
    // included; 5..8, 9..12, 17..20 hold the old 17..20, 5..8, 9..12;
    // 43..46 the old 13..16.
    testsupport::WriteCp932Lines(dir_, "old.dov", testsupport::OldProject{.v = 20}.Lines());
    testsupport::WriteCp932Lines(dir_, "old.dor", testsupport::OldCompanion(20));
    ASSERT_EQ(OpenDataFile(dir_ / "old.dov"), 0);
    const auto& st = D().Res.BarStateFlg;
    const std::pair<int, int> moved[] = {{51, 21}, {52, 22}, {81, 51}, {82, 52}, {5, 17},
                                         {8, 20},  {9, 5},   {12, 8},  {17, 9},  {20, 12},
                                         {43, 13}, {46, 16}, {13, 13}, {21, 21}, {50, 50}};
    for (const auto& [to, from] : moved) EXPECT_EQ(st[5][5][to][0], from) << "location " << to;
}

}  // namespace
