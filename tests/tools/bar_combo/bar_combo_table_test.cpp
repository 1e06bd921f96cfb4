// The bar-combination tables: areas against hand calculation, completeness,
// order, and the committed files against what the generator writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "core/bar_series.h"
#include "support/tempdir.h"
#include "tools/bar_combo/bar_combo_table.h"

namespace fs = std::filesystem;
using bar_combo::ComboLine;

namespace {

const ComboLine* Find(const std::vector<ComboLine>& lines, int dia1, int dia2) {
    for (const ComboLine& l : lines)
        if (l.dia1 == dia1 && l.dia2 == dia2) return &l;
    return nullptr;
}

int PositionOf(const std::vector<ComboLine>& lines, int dia1, int dia2) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].dia1 == dia1 && lines[i].dia2 == dia2) return static_cast<int>(i);
    return -1;
}

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Areas per metre worked out by hand from the nominal bar areas
// (JIS G 3112; TCVN pi d^2 / 4): single bar A x 100 / s, pair (A1 + A2) x 100 / s.
TEST(BarComboTable, AreasAgreeWithHandCalculation) {
    struct Case {
        int standardSw, spacing, dia1, dia2;
        double area;  // mm2/m as written (0.01)
    } cases[] = {
        {0, 25, 13, 0, 506.80},    // 126.7 x 4
        {0, 20, 16, 19, 2425.50},  // (198.6 + 286.5) x 5
        {0, 30, 10, 13, 660.10},   // (71.33 + 126.7) x 10 / 3
        {0, 30, 6, 0, 105.57},     // 31.67 x 10 / 3 = 105.566..
        {0, 25, 41, 41, 10720.00}, // (1340 + 1340) x 4
        {0, 20, 29, 0, 3212.00},   // 642.4 x 5
        {0, 25, 38, 41, 9920.00},  // (1140 + 1340) x 4
        {1, 25, 20, 0, 1256.64},   // 400 pi
        {1, 25, 12, 16, 1256.64},  // (144 + 256) pi / 4 x 4
        {1, 30, 32, 0, 2680.83},   // 256 pi x 10 / 3
        {1, 20, 10, 28, 3471.46},  // (100 + 784) pi / 4 x 5
        {1, 20, 18, 0, 1272.35},   // 81 pi x 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "standard " << c.standardSw << " @" << c.spacing
                                        << " " << c.dia1 << "+" << c.dia2);
        std::vector<ComboLine> lines = bar_combo::MakeClassLines(c.standardSw, c.spacing);
        const ComboLine* l = Find(lines, c.dia1, c.dia2);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->spacing, c.spacing);
        EXPECT_DOUBLE_EQ(l->Area(), c.area);
    }
}

// Published nominal areas of the TCVN sizes (mm2, to 0.1).
TEST(BarComboTable, TcvnNominalAreas) {
    const std::pair<int, double> published[] = {
        {10, 78.5}, {12, 113.1}, {14, 153.9}, {16, 201.1}, {18, 254.5},
        {20, 314.2}, {22, 380.1}, {25, 490.9}, {28, 615.8}, {32, 804.2},
    };
    for (int i = 0; i < core::kTcvnBarCnt; ++i) {
        EXPECT_EQ(core::kTcvnBars[i].dia, published[i].first);
        EXPECT_NEAR(core::kTcvnBars[i].area, published[i].second, 0.05) << published[i].first;
    }
}

// Every single size and every pair (smaller first, equal pairs included)
// once per class, ascending by area, so the loader's exchange sort finds
// nothing to exchange.
TEST(BarComboTable, EveryClassHoldsEachCombinationOnceInAscendingOrder) {
    for (int standardSw : {0, 1}) {
        const core::BarSeries series = core::GetBarSeries(standardSw);
        for (int spacing : bar_combo::kSpacings) {
            SCOPED_TRACE(testing::Message() << "standard " << standardSw << " @" << spacing);
            std::vector<ComboLine> lines = bar_combo::MakeClassLines(standardSw, spacing);
            std::set<std::pair<int, int>> expected;
            for (int i = 0; i < series.count; ++i) {
                expected.insert({series.bars[i].dia, 0});
                for (int j = i; j < series.count; ++j)
                    expected.insert({series.bars[i].dia, series.bars[j].dia});
            }
            std::set<std::pair<int, int>> got;
            for (size_t i = 0; i < lines.size(); ++i) {
                EXPECT_TRUE(got.insert({lines[i].dia1, lines[i].dia2}).second)
                    << "twice: " << lines[i].dia1 << "+" << lines[i].dia2;
                EXPECT_EQ(lines[i].spacing, spacing);
                if (i > 0) {
                    EXPECT_LE(lines[i - 1].areaHundredths, lines[i].areaHundredths);
                }
            }
            EXPECT_EQ(got, expected);
            EXPECT_LE(lines.size(), 200u);  // the loader's capacity per class
        }
    }
}

// Equal areas are written in a deliberate order: a single bar before a
// pair, and among pairs the one whose sizes lie closer together.
TEST(BarComboTable, EqualAreasInPreferredOrder) {
    struct Case {
        int first1, first2, then1, then2;
    } cases[] = {
        {20, 0, 12, 16},   // 20^2 = 12^2 + 16^2
        {20, 22, 10, 28},  // 20^2 + 22^2 = 10^2 + 28^2
    };
    for (int spacing : bar_combo::kSpacings) {
        std::vector<ComboLine> lines = bar_combo::MakeClassLines(1, spacing);
        for (const Case& c : cases) {
            int a = PositionOf(lines, c.first1, c.first2);
            int b = PositionOf(lines, c.then1, c.then2);
            ASSERT_GE(a, 0);
            ASSERT_GE(b, 0);
            EXPECT_EQ(lines[a].areaHundredths, lines[b].areaHundredths);
            EXPECT_EQ(b, a + 1) << "@" << spacing << " " << c.first1 << "+" << c.first2;
        }
    }
}

// The files in tables/ are exactly what the generator writes today.
TEST(BarComboTable, CommittedTablesMatchTheGenerator) {
    testsupport::TempDir dir;
    for (int standardSw : {0, 1}) {
        std::string error;
        ASSERT_TRUE(bar_combo::WriteComboFile(dir.path(), standardSw, error)) << error;
        const std::string name = bar_combo::ComboFileName(standardSw);
        EXPECT_EQ(dir.Read(name), ReadBytes(fs::path(CAISSON_SOURCE_DIR) / "tables" / name))
            << name << " is out of date: rebuild the target bar_combo_tables";
    }
}

// The written form: one record per line, closed by the end record.
TEST(BarComboTable, FileLayout) {
    testsupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(bar_combo::WriteComboFile(dir.path(), 0, error)) << error;
    const std::string text = dir.Read("NewTek.Dat");
    EXPECT_EQ(text.rfind("25,6,0,126.68\r\n", 0), 0u);  // 31.67 x 4, the smallest at 25 cm
    EXPECT_NE(text.find("\r\n25,13,0,506.8\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n20,16,19,2425.5\r\n"), std::string::npos);
    const std::string end = "999,0,0,0\r\n";
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

// Writing into a folder that does not exist fails and leaves nothing.
TEST(BarComboTable, UnwritableFolderFails) {
    testsupport::TempDir dir;
    const fs::path missing = dir.path() / "missing";
    std::string error;
    EXPECT_FALSE(bar_combo::WriteComboFile(missing, 1, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(missing / "NewTekTCVN.Dat"));
}
