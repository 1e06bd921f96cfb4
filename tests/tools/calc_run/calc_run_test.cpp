#include "tools/calc_run/calc_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/missing_parts.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"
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

// With the parts not built yet skipped, the quay wall gives the
// input-items list, the load file and the moment and check files.
TEST(CalcRun, QuayWallWithTheMissingPartsSkipped) {
    testsupport::Scripted os;
    testsupport::TempDir out;
    const Outcome r = CalcRun({kQuayWall, Folder(out), "--allow-missing", "--tables", kTables});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, "計算終了\n");
    // The parts skipped are named (the shared data hold the project run).
    for (const std::string& name : calc::MissingPartsNeeded(false))
        EXPECT_NE(r.err.find(name), std::string::npos) << name << "\n" << r.err;
    EXPECT_EQ(r.err.find("DrawSlabSummary"), std::string::npos) << r.err;  // built
    for (const char* name : {"ChkSheet.pdt", "Pattern.csv", "MoSoku.csv", "MoTei.csv", "Chk_Mo_So.csv",
                             "Chk_Mo_Te.csv"})
        EXPECT_TRUE(out.Exists(name)) << name;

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

// Without the switch nothing is removed or written: one message names the
// parts that are not built yet.
TEST(CalcRun, MissingPartsStopTheRunBeforeItTouchesTheFolder) {
    testsupport::Scripted os;
    testsupport::TempDir out;
    out.Write("K1.pdt", "an earlier report");
    out.Write("Pattern.csv", "an earlier load file");
    const std::vector<std::string> before = out.Names();
    const Outcome r = CalcRun({kQuayWall, Folder(out), "--tables", kTables});
    // The shared data hold the opened project: the parts it needs.
    const std::vector<std::string> missing = calc::MissingPartsNeeded(false);
    if (missing.empty()) GTEST_SKIP() << "every part of the calculation is built";
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(Count(r.err, calc::kMissingPartsMessage), 1u) << r.err;
    for (const std::string& name : missing)
        EXPECT_NE(r.err.find("\n" + name + "\n"), std::string::npos) << name << "\n" << r.err;
    EXPECT_EQ(out.Names(), before);
    EXPECT_EQ(out.Read("K1.pdt"), "an earlier report");
    EXPECT_EQ(r.out, "");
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
    const Outcome r = CalcRun({kQuayWall, Folder(out), "--rules", "--allow-missing", "--tables", kTables});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, "計算終了\n");
    EXPECT_TRUE(out.Exists("ChkSheet.pdt"));
    EXPECT_TRUE(out.Exists("Pattern.csv"));
}
