// The design-load section up to the completed-stage heading: the floating
// and installation stages, the tables they fill, and the error paths.
#include "design_asd/k2_kyo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "support/cp932_lines.h"
#include "support/golden_bytes.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::D;

// The caisson worked by hand (loads rounded half up to 0.001):
//   top 2.5, bottom -15.737 (height 18.237), draught 17.6
//   slab 0.85 (24.5 kN/m3), ballast 1 0.45 (18.3), ballast 2 0.35 (20.15),
//   friction mat 0.12 (23.0), sea water 10.1, mat not in the water (switch 2)
//   f  = 18.237 - 17.6 = 0.637 (below 1: not limited)
//   W  = R((0.637 + 17.6 - 0.425 - 0.12) x 10.1) = R(178.6892) = 178.689
//   Sf = R((0.637 + 17.6 - 0.12) x 10.1)         = R(182.9817) = 182.982
//   G  = -R(24.5 x 0.85 + 18.3 x 0.45 + 20.15 x 0.35 + 23.0 x 0.12)
//      = -R(20.825 + 8.235 + 7.0525 + 2.76)     = -R(38.8725) = -38.873
//   DesignLoadTbl(3) = R(-38.873 + 182.982)      = 144.109
//   DesignLoadTbl(5) = R(10.1 / 1.5) = R(6.7333) = 6.733 (long-term load)
void SetHandWorkedCaisson() {
    core::ResetState();
    core::InitData();
    core::DesignData& d = D();
    d.Opt.DesignMethodSw = 0;
    d.Opt.FacilitySw = 1;
    d.Opt.RoundingSw = 2;
    d.Pres.LoadDecCnt = 3;
    d.Pres.LoadRoundUnit = 0.001;
    d.Pres.LoadFmt = "0.000";
    d.Opt.MatFrictionSw = 2;
    d.Opt.InstallLoadSw = 1;
    d.Inp.Level[2] = 2.5;
    d.Inp.Level[3] = -15.737;
    d.Inp.Level[15] = 17.6;
    d.Inp.Dims[13] = 0.85;
    d.Inp.Dims[20] = 0.45;
    d.Inp.Dims[38] = 0.35;
    d.Inp.Dims[36] = 0.12;
    auto& uw = d.Inp.DesignCond.UnitWt;
    uw[1] = 24.5;
    uw[5] = 10.1;
    uw[6] = 18.3;
    uw[8] = 23.0;
    uw[9] = 20.15;
    // The completed stage needs a scale for its side-wall figures: one
    // metre of internal water above the L.W.L gives it.
    d.Inp.Level[13] = 0.0;
    d.Inp.Level[14] = 1.0;
}

// Two load decimals, as most projects have them.
void SetTwoDecimals() {
    D().Pres.LoadDecCnt = 2;
    D().Pres.LoadRoundUnit = 0.01;
    D().Pres.LoadFmt = "0.00";
}

class K2KyoTest : public testing::Test {
protected:
    void SetUp() override {
        os_.SetNow(2026, 12, 12, 9, 0, 0);
        SetHandWorkedCaisson();
        D().Path.WorkDir = dir_.path();
    }
    void TearDown() override { D().Path.WorkDir.clear(); }

    std::vector<std::string> Written() {
        D().Path.WorkDir = dir_.path();
        EXPECT_EQ(design_asd::WriteK2KyoConstruction(), 0);
        return testsupport::ReadCp932Lines(dir_, "K2.pdt");
    }
    static std::string Field(const std::vector<std::string>& lines, const std::string& id) {
        for (const std::string& l : lines)
            if (l.rfind(id, 0) == 0) return l.substr(id.size());
        return "(none)";
    }
    // The section up to the completed-stage heading lines, which end the
    // stages these tests look at.
    static std::vector<std::string> UpToCompleted(const std::vector<std::string>& lines) {
        const auto at = std::find(lines.begin(), lines.end(), "$M2 側壁－内部荷重");
        if (at == lines.end() || at + 1 == lines.end()) return lines;
        return std::vector<std::string>(lines.begin(), at + 2);
    }
    // The same cut of the file as written, in "K2head.pdt".
    void CutAtCompleted() {
        const std::string bytes = dir_.Read("K2.pdt");
        const std::string mark = core::Utf8ToCp932("$M2 側壁－内部荷重\r\n$0  0行.pfm\r\n");
        const size_t at = bytes.find(mark);
        dir_.Write("K2head.pdt", at == std::string::npos ? bytes : bytes.substr(0, at + mark.size()));
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
    // These tests look at the stages before the completed one.
};

const std::string kFloatingRef = "$0  " + std::string(17, ' ') + "K浮遊時図.pzk";
const std::string kInstallRef = "$0  " + std::string(17, ' ') + "K据付時図.pzk";

TEST_F(K2KyoTest, FloatingStageWorkedByHand) {
    ASSERT_EQ(design_asd::WriteK2KyoConstruction(), 0);
    CutAtCompleted();
    testsupport::ExpectGoldenBytes(dir_, "K2head.pdt", "design_asd", "k2_floating_by_hand.pdt");
    const core::WorkData& w = D().Work;
    EXPECT_DOUBLE_EQ(w.LoadWork[0], 178.689);
    EXPECT_DOUBLE_EQ(w.LoadWork[1], 182.982);
    EXPECT_DOUBLE_EQ(w.LoadWork[2], -38.873);
    EXPECT_DOUBLE_EQ(w.DesignLoadTbl[1], 178.689);
    EXPECT_DOUBLE_EQ(w.DesignLoadTbl[3], 144.109);
    EXPECT_DOUBLE_EQ(w.DesignLoadTbl[5], 6.733);
    EXPECT_EQ(w.WallLoadSum[1].Floating.Upper, 0.0);
    EXPECT_DOUBLE_EQ(w.WallLoadSum[1].Floating.Lower, 178.689);
    EXPECT_EQ(w.WallLoadSum[1].Floating.Caption, "浮遊時");
    // Both figures are written, with the section's values in their texts.
    const std::vector<std::string> floating = testsupport::ReadCp932Lines(dir_, "K浮遊時図.pzk");
    ASSERT_EQ(floating.size(), 27u);
    EXPECT_EQ(floating[22], "178.689");
    EXPECT_EQ(floating[24], "144.109");
    const std::vector<std::string> install = testsupport::ReadCp932Lines(dir_, "K据付時図.pzk");
    ASSERT_EQ(install.size(), 50u);
    EXPECT_EQ(install[47], "6.733");
}

// The freeboard is at most 1 m.
TEST_F(K2KyoTest, Freeboard) {
    struct Case {
        double draught;
        const char* text;
    } cases[] = {{18.5, "1.000"}, {19.4, "0.600"}, {19.0, "1.000"}};
    for (const Case& c : cases) {
        D().Inp.Level[2] = 2.0;
        D().Inp.Level[3] = -18.0;  // a caisson 20.0 m high
        D().Inp.Level[15] = c.draught;
        EXPECT_EQ(Field(Written(), "20  "), c.text) << c.draught;
    }
}

// A draught above the caisson height: the negative freeboard is used as it
// is, so the water head is the full height, f + draught = 18.237.
TEST_F(K2KyoTest, DraughtAboveTheCaissonHeight) {
    D().Inp.Level[15] = 18.5;
    const std::vector<std::string> lines = Written();
    EXPECT_EQ(Field(lines, "20  "), "-0.263");
    EXPECT_DOUBLE_EQ(D().Work.DesignLoadTbl[1], 178.689);
    EXPECT_EQ(Field(lines, "10  "), " 178.689");
}

// With the mat counted in the water the buoyancy head includes it:
// Sf = R(18.237 x 10.1) = R(184.1937) = 184.194, 0.12 x 10.1 more than with
// switch 2; the side-wall load subtracts the mat either way.
TEST_F(K2KyoTest, FrictionMatSwitch) {
    struct Case {
        int sw;
        const char* tmpl;
        double sf;
    } cases[] = {{1, "$0  浮K1.pfm", 184.194}, {2, "$0  浮K2.pfm", 182.982}};
    for (const Case& c : cases) {
        D().Opt.MatFrictionSw = static_cast<std::int16_t>(c.sw);
        const std::vector<std::string> lines = Written();
        EXPECT_TRUE(Has(lines, c.tmpl)) << c.sw;
        EXPECT_DOUBLE_EQ(D().Work.LoadWork[1], c.sf) << c.sw;
        EXPECT_DOUBLE_EQ(D().Work.DesignLoadTbl[1], 178.689) << c.sw;
    }
}

// γw 10.1 with two decimals: 10.1 / 1.5 = 6.7333 gives 6.73 as a long-term
// load; the short-term load is 10.10.
TEST_F(K2KyoTest, InstallationLoad) {
    SetTwoDecimals();
    struct Case {
        int sw;
        double load;
        const char* heading;
        const char* tmpl;
        const char* field02;
    } cases[] = {
        {1, 6.73, "$M1 据付時", "$0  据付a.pfm", "    6.73"},
        {2, 10.10, "$M1 据付時(短期荷重)", "$0  据付b.pfm", "   10.10"},
    };
    for (const Case& c : cases) {
        for (double draught : {17.6, 0.0}) {  // after the floating stage, and without it
            SCOPED_TRACE(std::to_string(c.sw) + " / " + std::to_string(draught));
            D().Opt.InstallLoadSw = static_cast<std::int16_t>(c.sw);
            D().Inp.Level[15] = draught;
            const std::vector<std::string> lines = Written();
            EXPECT_DOUBLE_EQ(D().Work.DesignLoadTbl[5], c.load);
            EXPECT_TRUE(Has(lines, c.heading));
            auto at = std::find(lines.begin(), lines.end(), c.tmpl);
            ASSERT_NE(at, lines.end());
            ASSERT_GE(lines.end() - at, 5);
            EXPECT_EQ(at[1], std::string("02  ") + c.field02);
            EXPECT_EQ(at[2], "00   10.10");
            EXPECT_EQ(at[3], "01    10.10");
            EXPECT_EQ(at[4], kInstallRef);
        }
    }
}

TEST_F(K2KyoTest, NoFloatingStage) {
    for (double draught : {0.0, 0.0001}) {
        D().Inp.Level[15] = draught;
        std::filesystem::remove(dir_ / "K浮遊時図.pzk");
        const std::vector<std::string> lines = UpToCompleted(Written());
        const std::vector<std::string> expected = {
            "設計荷重",        lines.size() > 1 ? lines[1] : "",
            "$M0 設計荷重",    "$1  1行.pfm",
            "$M1 据付時",      "$0  据付a.pfm",
            "02     6.733",    "00   10.10",
            "01   10.100",     kInstallRef,
            "$M1 完成後",      "$1  1行.pfm",
            "00  ",            "$M2 側壁－内部荷重",
            "$0  0行.pfm",
        };
        EXPECT_EQ(lines, expected) << draught;
        const core::WorkData& w = D().Work;
        EXPECT_EQ(w.DesignLoadTbl[1], 0.0);
        EXPECT_EQ(w.DesignLoadTbl[3], 0.0);
        EXPECT_EQ(w.WallLoadSum[1].Floating.Lower, 0.0);
        EXPECT_EQ(w.WallLoadSum[1].Floating.Caption, "");
        EXPECT_FALSE(dir_.Exists("K浮遊時図.pzk"));
    }
}

// Nothing of a previous calculation survives the start of the section.
TEST_F(K2KyoTest, PreviousTablesAndCaptionsAreCleared) {
    core::WorkData& w = D().Work;
    w.DesignLoadTbl.fill(9.0);
    for (std::string& s : w.DesignLoadAux) s = "前回";
    for (core::WallLoadSumRec& r : w.WallLoadSum) {
        r.Floating = {1, 2, "前回"};
        r.Inner[2] = {3, 4, "前回"};
        r.Wave1[1] = {5, 6, "前回"};
    }
    for (std::string& s : w.SlabCaseCaption) s = "山HWL:波の山H.W.L時";
    D().Inp.Level[15] = 0.0;
    Written();
    // Up to the completed-stage heading nothing but the installation load
    // (table 5) is set anew; every earlier value is gone.
    for (int i = 0; i <= 50; ++i) EXPECT_DOUBLE_EQ(w.DesignLoadTbl[i], i == 5 ? 6.733 : 0.0) << i;
    for (const std::string& s : w.DesignLoadAux) EXPECT_EQ(s, "");
    for (int k = 0; k <= 3; ++k) {
        const core::WallLoadSumRec& r = w.WallLoadSum[k];
        EXPECT_EQ(r.Floating.Caption, "");
        EXPECT_EQ(r.Inner[2].Caption, "");
        EXPECT_EQ(r.Wave1[1].Caption, "");
    }
    for (int c = 0; c <= 20; ++c) EXPECT_EQ(w.SlabCaseCaption[c], "") << c;
}

// No side-wall load at all: the load figures have no scale.
TEST_F(K2KyoTest, NoFigureScaleWritesNoSection) {
    core::InputData& in = D().Inp;
    in.FillK0 = 0.0;
    in.Level[14] = in.Level[13];
    for (auto& p : in.EarthP)
        for (int i = 1; i <= 10; ++i) p.Pos[i] = -999.0;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_asd::WriteK2KyoConstruction(), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_TRUE(dir_.Names().empty());
}

// A folder of the figure's name stands where the floating-stage figure must
// go (the tests run as a user for whom no folder is read-only).
TEST_F(K2KyoTest, FigureThatCannotBeWritten) {
    std::filesystem::create_directory(dir_ / "K浮遊時図.pzk");
    dir_.Write("K浮遊時図.pzk/keep", "x");
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_asd::WriteK2KyoConstruction(), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("K浮遊時図.pzk"), std::string::npos);
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"K浮遊時図.pzk"});
}

TEST_F(K2KyoTest, FolderThatCannotTakeTheSection) {
    D().Path.WorkDir = dir_.path() / "missing";
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_asd::WriteK2KyoConstruction(), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("K2.pdt"), std::string::npos);
}

}  // namespace
