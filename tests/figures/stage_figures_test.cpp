// The floating-stage and installation-stage figures against their line
// tables. The golden files were worked out from those tables by hand.
#include "figures/stage_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "support/cp932_lines.h"
#include "support/golden_bytes.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::D;

// Each test starts from reset and reinitialised data, a temporary work folder, a fixed clock and
// an open report section, so figure bytes and section lines can be compared exactly.
class StageFigureTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        D().Path.WorkDir = dir_.path();
        os_.SetNow(2026, 12, 12, 9, 0, 0);
        // The draw calls add their reference line to this open section, which SectionBody later
        // closes and reads back from K2.pdt.
        ASSERT_EQ(core::CurrentReport().Open(core::kDesignLoadSection), 0);
    }
    void TearDown() override {
        // Abandon rather than Close, because most tests never close the section; the work folder
        // is cleared because dir_ goes away with the fixture.
        core::CurrentReport().Abandon();
        D().Path.WorkDir.clear();
    }

    // For example, with "0.00", sideWall 3.0 and slabSvc 8.5, the limit-state figure shows "Sf =
    // 3.00" and "8.50".
    static void SetLoads(const char* fmt, double sideWall, double slabUlt, double slabSvc) {
        D().Pres.LoadFmt = fmt;
        D().Work.LoadWork[0] = sideWall;
        D().Work.DesignLoadTbl[3] = slabUlt;
        D().Work.DesignLoadTbl[4] = slabSvc;
    }
    // The switch is narrowed to the field's 16-bit type, and the water unit weight goes in slot 5
    // of the unit weights.
    static void SetPartition(const char* fmt, int installSw, double gammaW, double ult, double svc) {
        D().Pres.LoadFmt = fmt;
        D().Opt.InstallLoadSw = static_cast<std::int16_t>(installSw);
        D().Inp.DesignCond.UnitWt[5] = gammaW;
        D().Work.DesignLoadTbl[5] = ult;
        D().Work.DesignLoadTbl[6] = svc;
    }

    std::vector<std::string> Figure(const char* name) { return testsupport::ReadCp932Lines(dir_, name); }
    // The body lines of the section after closing it (title and stamp left out).
    std::vector<std::string> SectionBody() {
        EXPECT_EQ(core::CurrentReport().Close(), 0);
        std::vector<std::string> l = testsupport::ReadCp932Lines(dir_, "K2.pdt");
        // The first two lines are skipped; min keeps the start from passing end when the file has
        // fewer than two lines.
        return std::vector<std::string>(l.begin() + std::min<size_t>(2, l.size()), l.end());
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        // Only whole lines match, so a record that is merely a prefix of a longer line does not
        // count.
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Scripted supplies the fixed clock and the queued message-box replies.
    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

// A reference line is "$0", two spaces, 17 more spaces and then the figure's file name.
const std::string kFloatingRef = "$0  " + std::string(17, ' ') + "K浮遊時図.pzk";
const std::string kInstallRef = "$0  " + std::string(17, ' ') + "K据付時図.pzk";

TEST_F(StageFigureTest, FloatingAllowableStress) {
    // slabSvc is 99.0 here, but SecondCallReplacesTheFigure uses 0 and matches the same golden
    // file, so the allowable-stress figure does not show that value.
    SetLoads("0.00", 12.34, -5.6, 99.0);
    ASSERT_EQ(figures::DrawFloatingFig(0), 0);
    testsupport::ExpectGoldenBytes(dir_, "K浮遊時図.pzk", "figures", "floating_allowable_stress.pzk");
    EXPECT_EQ(SectionBody(), std::vector<std::string>{kFloatingRef});
}

TEST_F(StageFigureTest, FloatingLimitState) {
    SetLoads("0.000", 12.34, -5.6, -4.2);
    ASSERT_EQ(figures::DrawFloatingFig(1), 0);
    testsupport::ExpectGoldenBytes(dir_, "K浮遊時図.pzk", "figures", "floating_limit_state.pzk");
}

TEST_F(StageFigureTest, InstallAllowableStressLongTerm) {
    SetPartition("0.00", 1, 10.1, 6.73, 99.0);
    ASSERT_EQ(figures::DrawInstallFig(0), 0);
    testsupport::ExpectGoldenBytes(dir_, "K据付時図.pzk", "figures", "install_allowable_stress_long_term.pzk");
    EXPECT_EQ(SectionBody(), std::vector<std::string>{kInstallRef});
}

TEST_F(StageFigureTest, InstallLimitState) {
    SetPartition("0.000", 1, 10.1, 12.12, 10.1);
    ASSERT_EQ(figures::DrawInstallFig(1), 0);
    testsupport::ExpectGoldenBytes(dir_, "K据付時図.pzk", "figures", "install_limit_state.pzk");
}

// The right edge of the design-load box and the end of the base line.
TEST_F(StageFigureTest, InstallBoxAndBaseLine) {
    struct Case {
        int method, installSw;
        const char* boxLine;
        const char* baseLine;
        size_t lines;
    } cases[] = {
        {0, 1, "Q 2000 500 2135 2000 0 1", "L 500 2000 2200 2000 0 1", 50},  // long-term load
        {0, 2, "Q 2000 500 2200 2000 0 1", "L 500 2000 2200 2000 0 1", 50},  // short-term load
        {1, 1, "Q 2000 500 2200 2000 0 1", "L 500 2000 2800 2000 0 1", 60},
        {2, 1, "Q 2000 500 2200 2000 0 1", "L 500 2000 2800 2000 0 1", 60},  // any code but 0
    };
    // Only method 0 with the long-term switch ends the box at 2135; every other case ends it at
    // 2200. The base line runs to 2200 for method 0 and to 2800 otherwise, with 50 and 60 lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.installSw));
        SetPartition("0.00", c.installSw, 10.1, 6.73, 5.0);
        ASSERT_EQ(figures::DrawInstallFig(c.method), 0);
        const std::vector<std::string> fig = Figure("K据付時図.pzk");
        EXPECT_EQ(fig.size(), c.lines);
        EXPECT_TRUE(Has(fig, c.boxLine));
        EXPECT_TRUE(Has(fig, c.baseLine));
        // Characters 11 to 14 of "Q 2000 500 2135 2000 0 1" are "2135", the box's right x, where
        // the Y record must begin.
        const std::string right = std::string(c.boxLine).substr(11, 4);
        EXPECT_TRUE(Has(fig, "Y " + right + " 1750 2000 1750 25 50 1"));
    }
}

TEST_F(StageFigureTest, HeadDifferenceIsAlwaysOneMetre) {
    // Under both masks the head difference prints as "1.000", while the unit weight 10.1 prints as
    // "10.10" or "10.100".
    for (const char* fmt : {"0.00", "0.000"}) {
        SetPartition(fmt, 2, 10.1, 10.1, 0);
        ASSERT_EQ(figures::DrawInstallFig(0), 0);
        const std::vector<std::string> fig = Figure("K据付時図.pzk");
        ASSERT_GE(fig.size(), 20u);
        EXPECT_EQ(fig[18], "K 550 812 75 75 90 3");
        EXPECT_EQ(fig[19], "1.000") << fmt;
        // The unit weight follows the load mask.
        EXPECT_TRUE(Has(fig, std::string(fmt) == "0.00" ? "10.10" : "10.100"));
    }
}

TEST_F(StageFigureTest, LimitStateSlabTextWithTwoDecimals) {
    SetLoads("0.00", 3.0, 12.34, 8.5);
    ASSERT_EQ(figures::DrawFloatingFig(1), 0);
    const std::vector<std::string> fig = Figure("K浮遊時図.pzk");
    ASSERT_EQ(fig.size(), 25u);
    EXPECT_EQ(fig[22], "Sf = 3.00");
    EXPECT_EQ(fig[24], "終局時 12.34 使用時 8.50");
}

// A second call replaces the figure whole and adds one more reference line.
TEST_F(StageFigureTest, SecondCallReplacesTheFigure) {
    SetLoads("0.000", 1.0, 2.0, 3.0);
    // The first, limit-state figure has 25 lines; the second, allowable-stress draw must still
    // match the golden file byte for byte, so nothing of the first remains.
    ASSERT_EQ(figures::DrawFloatingFig(1), 0);
    ASSERT_EQ(Figure("K浮遊時図.pzk").size(), 25u);
    SetLoads("0.00", 12.34, -5.6, 0);
    ASSERT_EQ(figures::DrawFloatingFig(0), 0);
    testsupport::ExpectGoldenBytes(dir_, "K浮遊時図.pzk", "figures", "floating_allowable_stress.pzk");
    EXPECT_EQ(SectionBody(), (std::vector<std::string>{kFloatingRef, kFloatingRef}));
}

// A folder of the figure's name stands where the figure must go: the figure
// cannot be put in place (the tests run as a user for whom no folder is
// read-only).
TEST_F(StageFigureTest, FigureThatCannotBeWritten) {
    // A non-empty folder with the figure's name cannot be replaced.
    std::filesystem::create_directory(dir_ / "K据付時図.pzk");
    dir_.Write("K据付時図.pzk/keep", "x");
    // One OK reply is queued for the single error box expected.
    os_.QueueMsgBox(plat::ID_OK);
    SetPartition("0.00", 1, 10.1, 6.73, 0);
    EXPECT_EQ(figures::DrawInstallFig(0), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("K据付時図.pzk"), std::string::npos);
    // After the failure the report section is no longer open, and only the blocking folder is left
    // in the work folder, with no temporary or partial file.
    EXPECT_FALSE(core::CurrentReport().IsOpen());
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"K据付時図.pzk"});
}

}  // namespace
