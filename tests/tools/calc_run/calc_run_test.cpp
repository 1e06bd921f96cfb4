#include "tools/calc_run/calc_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/cp932_lines.h"
#include "support/golden_lines.h"
#include "support/long_numbers.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

const std::string kSource = CAISSON_SOURCE_DIR;
const std::string kQuayWall = kSource + "/tests/calc/projects/quay_wall.dov";
const std::string kTables = kSource + "/tables";

struct Outcome {
    int exit;
    std::string out;
    std::string err;
};

Outcome CalcRun(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = calcrun::CalcRunMain(args, out, err);
    return {code, out.str(), err.str()};
}

std::string Folder(const testsupport::TempDir& dir) { return dir.path().string(); }

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

// The quay wall runs to the end: every section, the load file, the moment
// and check files, and the input-items list as the project file holds it.
// No file it writes holds a number with binary noise (16 or more
// significant digits).
TEST(CalcRun, QuayWallRunsToTheEnd) {
    testsupport::Scripted os;
    testsupport::TempDir out;
    const Outcome r = CalcRun({kQuayWall, Folder(out), "--tables", kTables});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, "計算終了\n");
    EXPECT_EQ(r.err, "");
    for (const char* name : {"ChkSheet.pdt", "K1.pdt", "K2.pdt", "K3.pdt", "K4.pdt", "Pattern.csv",
                             "MoSoku.csv", "MoTei.csv", "Chk_Mo_So.csv", "Chk_Mo_Te.csv", "ChkK4.csv",
                             "Chk_SyousaKyoN.csv"})
        EXPECT_TRUE(out.Exists(name)) << name;
    for (const std::string& name : out.Names()) {
        const std::vector<std::string> noisy = testsupport::LongNumbers(out.Read(name));
        EXPECT_TRUE(noisy.empty()) << name << " holds " << noisy.size() << " numbers such as "
                                   << (noisy.empty() ? "" : noisy.front());
    }

    // The list of the project as its file holds it: the golden list of the
    // same project in memory, with the three values that the project file
    // stores differently (the reader normalises the option codes BarDiaSw 3
    // to 1 and FatAltSw 0 to 2, and the number of tension-bar layers is not
    // kept but read as 1), each of which shows in the list.
    std::vector<std::string> expected = testsupport::GoldenLines("core", "chk_sheet_quay_wall.pdt");
    const auto at = [&](const std::string& line) {
        return std::find(expected.begin(), expected.end(), line);
    };
    ASSERT_NE(at("30  2:表示しない"), expected.end());
    expected.insert(at("30  2:表示しない") + 1, "93  1:公称直径を採用");
    ASSERT_NE(at("88  2:最小かぶり"), expected.end());
    expected.insert(at("88  2:最小かぶり") + 1, "89  2:交番する場合０にしない");
    ASSERT_NE(at("02  2"), expected.end());
    *at("02  2") = "02  1";

    std::vector<std::string> written = testsupport::ReadCp932Lines(out, "ChkSheet.pdt");
    ASSERT_GE(written.size(), 2u);
    EXPECT_EQ(expected[1], "#STAMP#");
    written[1] = "#STAMP#";
    EXPECT_EQ(written, expected);
}

TEST(CalcRun, BadArgumentsAndFilesExitWith2) {
    testsupport::Scripted os;
    testsupport::TempDir out;
    out.Write("broken.dov", "not a project\r\n");
    const std::string folder = Folder(out);
    const struct {
        const char* what;
        std::vector<std::string> args;
        int dialogs;  // message boxes of the readers (lines "[title] ...")
    } cases[] = {
        {"nothing", {}, 0},
        {"no folder", {kQuayWall}, 0},
        {"three names", {kQuayWall, folder, "x"}, 0},
        {"unknown option", {kQuayWall, folder, "--fast"}, 0},
        {"an option no longer known", {kQuayWall, folder, "--allow-missing"}, 0},
        {"--tables without a folder", {kQuayWall, folder, "--tables"}, 0},
        {"both passes asked for", {kQuayWall, folder, "--rules", "--modified"}, 0},
        {"no such project", {folder + "/none.dov", folder, "--tables", kTables}, 0},
        {"damaged project", {folder + "/broken.dov", folder, "--tables", kTables}, 1},
        {"no tables", {kQuayWall, folder, "--tables", folder}, 1},
    };
    for (const auto& c : cases) {
        const Outcome r = CalcRun(c.args);
        EXPECT_EQ(r.exit, 2) << c.what << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << c.what;
        EXPECT_EQ(Count("\n" + r.err, "\n["), static_cast<size_t>(c.dialogs)) << c.what << "\n" << r.err;
    }
}

// The rules command: an automatic pass, the rules, a modified pass, and one
// "計算終了" at the end.
TEST(CalcRun, RulesRunBothPasses) {
    testsupport::Scripted os;
    testsupport::TempDir out;
    const Outcome r = CalcRun({kQuayWall, Folder(out), "--rules", "--tables", kTables});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, "計算終了\n");
    EXPECT_TRUE(out.Exists("ChkSheet.pdt"));
    EXPECT_TRUE(out.Exists("Pattern.csv"));
}
