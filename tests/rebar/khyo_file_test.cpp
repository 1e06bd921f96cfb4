// Loading the plate coefficient tables: record layout, damaged files, and
// the committed file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "platform/platform.h"
#include "rebar/khyo_file.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

const std::string kFatalText = std::string("Khyo.newファイルの読み込み失敗") + "\r" +
                               "インストールが正常に行われていない可能性があります" + "\r" +
                               "プログラムを終了します";

// One line: kind, ratio, load kind and nine coefficients base + 0.01·k.
std::string Line(int kind, const std::string& ratio, int loadKind, double base) {
    std::string s = std::to_string(kind) + "," + ratio + "," + std::to_string(loadKind);
    for (int k = 0; k < 9; ++k) s += "," + std::to_string(base + 0.01 * k);
    return s;
}

// A table of six lines whose coefficients tell table t, line l and point k
// apart: t + l/10 + k/100.
std::vector<std::string> Table(int t, int kind, const std::string& ratio, int loadKind) {
    std::vector<std::string> lines;
    for (int l = 1; l <= 6; ++l) lines.push_back(Line(kind, ratio, loadKind, t + 0.1 * l));
    return lines;
}

// Every table the moment lookup can ask for: each kind, load kind and side
// ratio, 194 in all, their coefficients 0.
std::vector<std::string> EveryTable() {
    std::vector<std::string> lines;
    for (int kind = 1; kind <= 5; ++kind) {
        for (int load = 1; load <= 2; ++load) {
            for (int r = 0; r < rebar::RatioCountOfKind(kind); ++r) {
                for (const std::string& l : Table(0, kind, std::to_string(rebar::kPlateRatios[r]), load)) {
                    lines.push_back(l);
                }
            }
        }
    }
    return lines;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class KhyoFileTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::D().Path.WorkDir = dir.path();
    }

    void WriteFile(const std::vector<std::string>& lines, const std::string& name = "Khyo.new") {
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        dir.Write(name, text);
    }

    // Expects the fatal message and leaves the tables as they were.
    void ExpectRefused() {
        core::D().Tbl.PlateCoef[1].Kind = 77;  // marks the previous contents
        os.QueueMsgBox(plat::ID_OK, kFatalText);
        EXPECT_EQ(rebar::ReadKhyoFile(), -1);
        ASSERT_EQ(os.msgBoxes.size(), 1u);
        EXPECT_EQ(os.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONSTOP);
        EXPECT_EQ(os.msgBoxes[0].title, "エラー");
        EXPECT_EQ(core::D().Tbl.PlateCoef[1].Kind, 77);
    }

    testsupport::TempDir dir;
    testsupport::Scripted os;
};

// Line r of a table fills Coef(9·(r − 1) + 1 .. 9·r); element 0 stays 0.
TEST_F(KhyoFileTest, LinesFillTheRowsOfATable) {
    std::vector<std::string> lines = Table(1, 3, "0.30", 1);
    for (const std::string& l : Table(2, 5, "1.25", 2)) lines.push_back(l);
    WriteFile(Joined(lines, EveryTable()));
    ASSERT_EQ(rebar::ReadKhyoFile(), 0);
    const auto& pc = core::D().Tbl.PlateCoef;
    EXPECT_EQ(pc[1].Kind, 3);
    EXPECT_DOUBLE_EQ(pc[1].Ratio, 0.3);
    EXPECT_EQ(pc[1].LoadKind, 1);
    EXPECT_EQ(pc[2].Kind, 5);
    EXPECT_DOUBLE_EQ(pc[2].Ratio, 1.25);
    EXPECT_EQ(pc[2].LoadKind, 2);
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(pc[t].Coef[0], 0.0);
        for (int r = 1; r <= 6; ++r) {
            for (int k = 1; k <= 9; ++k) {
                EXPECT_NEAR(pc[t].Coef[9 * (r - 1) + k], t + 0.1 * r + 0.01 * (k - 1), 1e-12);
            }
        }
    }
    EXPECT_EQ(pc[3].Kind, 1);  // the full set follows
    EXPECT_EQ(pc[2 + 194 + 1].Kind, 0);
    EXPECT_TRUE(os.msgBoxes.empty());
}

// Every line repeats the head; the sixth line's head is the one kept.
TEST_F(KhyoFileTest, SixthLineGivesTheHead) {
    std::vector<std::string> lines = Table(1, 1, "0.30", 1);
    lines[5] = Line(2, "0.40", 2, 1.6);
    WriteFile(Joined(lines, EveryTable()));
    ASSERT_EQ(rebar::ReadKhyoFile(), 0);
    EXPECT_EQ(core::D().Tbl.PlateCoef[1].Kind, 2);
    EXPECT_DOUBLE_EQ(core::D().Tbl.PlateCoef[1].Ratio, 0.4);
    EXPECT_EQ(core::D().Tbl.PlateCoef[1].LoadKind, 2);
}

// Values are a stream: line ends and commas both separate them, so a table
// written with other line breaks reads the same.
TEST_F(KhyoFileTest, LineEndsSeparateLikeCommas) {
    std::vector<std::string> lines;
    for (std::string l : Table(1, 4, "2.00", 1)) {
        l[l.find(',', l.find(',', 2) + 1)] = '\n';  // break after the load kind
        lines.push_back(l);
    }
    WriteFile(Joined(lines, EveryTable()), "KHYO.NEW");  // found whatever the case of its name
    ASSERT_EQ(rebar::ReadKhyoFile(), 0);
    EXPECT_EQ(core::D().Tbl.PlateCoef[1].Kind, 4);
    EXPECT_NEAR(core::D().Tbl.PlateCoef[1].Coef[54], 1.68, 1e-12);
}

// The array holds tables 1 to 200; all of them load, one more is refused.
TEST_F(KhyoFileTest, HoldsTwoHundredTables) {
    std::vector<std::string> lines = EveryTable();
    for (int t = 195; t <= 200; ++t) {
        for (const std::string& l : Table(t, 1 + t % 5, "1.00", 1)) lines.push_back(l);
    }
    WriteFile(lines);
    ASSERT_EQ(rebar::ReadKhyoFile(), 0);
    EXPECT_NEAR(core::D().Tbl.PlateCoef[200].Coef[1], 200.1, 1e-9);

    for (const std::string& l : Table(201, 1, "1.00", 1)) lines.push_back(l);
    WriteFile(lines);
    ExpectRefused();
}

TEST_F(KhyoFileTest, DamagedFilesAreRefused) {
    // The damaged table follows a complete set, so that only the damage can
    // be the cause of the refusal.
    const std::vector<std::string> good = Table(1, 3, "1.00", 1);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    std::vector<Case> cases;
    cases.push_back({"a table of three lines", {good[0], good[1], good[2]}});
    std::vector<std::string> shortLine = good;
    shortLine[5] = "3,1.00,1,0.1,0.2,0.3";
    cases.push_back({"the last line cut short", shortLine});
    std::vector<std::string> text = good;
    text[2] = "3,1.00,1,0.1,abc,0.3,0.4,0.5,0.6,0.7,0.8,0.9";
    cases.push_back({"a value that is not a number", text});
    std::vector<std::string> kind = good;
    kind[5] = Line(99999, "1.00", 1, 0.6);
    cases.push_back({"a kind beyond 16 bits", kind});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(Joined(EveryTable(), c.lines));
        os.msgBoxes.clear();
        ExpectRefused();
    }
}

TEST_F(KhyoFileTest, MissingFileIsRefused) { ExpectRefused(); }

// A file that loads but lacks a table the lookup may ask for stops the
// start-up, naming the first one missing (in the order kind, load kind,
// ratio), instead of failing in the middle of a calculation.
TEST_F(KhyoFileTest, MissingTableIsNamed) {
    const std::vector<std::string> every = EveryTable();
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* named;
    };
    const size_t t = 6;  // lines per table
    // Kind 1 uniform: tables 1..21; kind 3 uniform starts after kinds 1, 2
    // (84 tables); its 13th ratio is 3.00.
    auto without = [&](size_t table) {
        std::vector<std::string> lines(every.begin(), every.begin() + table * t);
        lines.insert(lines.end(), every.begin() + (table + 1) * t, every.end());
        return lines;
    };
    const Case cases[] = {
        {"empty file", {}, "三辺固定一辺自由版(六等分)(種別1)  辺長比 0.30  等分布荷重"},
        {"first table left out", without(0), "三辺固定一辺自由版(六等分)(種別1)  辺長比 0.30  等分布荷重"},
        {"last quartered uniform table left out", without(84 + 12),
         "四辺固定版(四等分)(種別3)  辺長比 3.00  等分布荷重"},
        {"cut at a table boundary", std::vector<std::string>(every.begin(), every.end() - t),
         "四辺固定版(八等分)(種別5)  辺長比 5.00  三角形分布荷重"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(c.lines);
        os.msgBoxes.clear();
        core::D().Tbl.PlateCoef[1].Kind = 77;
        os.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(rebar::ReadKhyoFile(), -1);
        ASSERT_EQ(os.msgBoxes.size(), 1u);
        EXPECT_EQ(os.msgBoxes[0].prompt, std::string("Khyo.newファイルの読み込み失敗\r係数表がありません: ") +
                                             c.named + "\rインストールが正常に行われていない可能性があります" +
                                             "\rプログラムを終了します");
        EXPECT_EQ(os.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONSTOP);
        EXPECT_EQ(core::D().Tbl.PlateCoef[1].Kind, 77);
    }
    WriteFile(every);
    os.msgBoxes.clear();
    EXPECT_EQ(rebar::ReadKhyoFile(), 0);
    EXPECT_TRUE(os.msgBoxes.empty());
}

// The committed tables: 194 of them, every kind, ratio and load kind the
// lookup asks for.
TEST_F(KhyoFileTest, CommittedFileLoads) {
    core::D().Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
    ASSERT_EQ(rebar::ReadKhyoFile(), 0);
    const auto& pc = core::D().Tbl.PlateCoef;
    int count = 0;
    while (count < 200 && pc[count + 1].Kind != 0) ++count;
    EXPECT_EQ(count, 194);
    EXPECT_EQ(pc[1].Kind, 1);
    EXPECT_DOUBLE_EQ(pc[1].Ratio, 0.3);
    EXPECT_EQ(pc[194].Kind, 5);
    EXPECT_DOUBLE_EQ(pc[194].Ratio, 5.0);
    EXPECT_EQ(pc[194].LoadKind, 2);
}

}  // namespace
