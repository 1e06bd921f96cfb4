// The sketches the member-design section names beside its material and
// serviceability items.
#include <gtest/gtest.h>

#include "core/design_data.h"
#include "design_lsd/k4_figures.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

// Each test points the shared design data's work folder at its own temporary folder, so every
// sketch lands there, and clears the path afterwards so no later test writes into a folder that
// has been removed.
class K4FiguresTest : public testing::Test {
protected:
    void SetUp() override { core::D().Path.WorkDir = dir_.path(); }
    void TearDown() override { core::D().Path.WorkDir.clear(); }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

TEST_F(K4FiguresTest, EachSketchIsWrittenUnderItsName) {
    const struct {
        const char* name;
        const char* nameLine;
        const char* last;
    } cases[] = {
        {design_lsd::kUltSectionFigure, "LG_230A.PZK  終局時の断面",
         "b：幅 1m　d：有効高さ　x：中立軸の深さ　f'cd=f'ck/γc　fyd=fyk/γs"},
        {design_lsd::kCrackFigure2002, "CW_DKG17.PZK  ひび割れ幅",
         "w：ひび割れ幅　c：かぶり　cs：鉄筋の中心間隔　φ：鉄筋径"},
        {design_lsd::kCrackFigure, "LG_230C.PZK  ひび割れ幅",
         "w：ひび割れ幅　c：かぶり　cs：鉄筋の中心間隔　φ：鉄筋径"},
        {design_lsd::kChlorideFigure, "RCF_HGK32.PZK  塩化物イオンの浸透",
         "Cd=γcl･C0･{1-erf(0.1c/(2√(Dd･t)))}　γi･Cd/Clim≦1.0"},
        {design_lsd::kChlorideDiffusionFigure, "RCF_HGK53.PZK  設計拡散係数",
         "w：ひび割れ幅　wa：許容ひび割れ幅"},
    };
    // Every known sketch must return 0 and leave a file of at least four lines: its name line
    // first, "46 16" second and its caption line last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(design_lsd::WriteK4Figure(c.name), 0);
        const auto lines = testsupport::ReadCp932Lines(dir_, c.name);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], c.nameLine);
        EXPECT_EQ(lines[1], "46 16");
        EXPECT_EQ(lines.back(), c.last);
    }
    // The crack-width sketch without the factors of the 2002 rule.
    const auto plain = testsupport::ReadCp932Lines(dir_, design_lsd::kCrackFigure);
    // Third line from the end holds the plain crack-width formula; the loop has already asserted
    // at least four lines, so the index is in range.
    EXPECT_EQ(plain[plain.size() - 3], "w={4c+0.7(cs-φ)}･(σse/Es+ε'csd)");
}

TEST_F(K4FiguresTest, AnUnknownNameWritesNothing) {
    // A name outside the known set returns -1 and creates no file at all.
    EXPECT_EQ(design_lsd::WriteK4Figure("LG_999.PZK"), -1);
    EXPECT_TRUE(dir_.Names().empty());
}

}  // namespace
