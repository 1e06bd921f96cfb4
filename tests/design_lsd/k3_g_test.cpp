// The limit-state member-force section "K3.pdt": the order of its blocks and
// headings for the layouts and editions that change it, the corner blocks of
// the side-wall check file, the grids of the trunk side of a symmetric
// caisson, and the failures that leave no section behind.
//
// The skeletons compared here are the headings, the section templates and
// the one-line template right after a limit-state heading or a side-wall
// block heading, worked out from the order of the blocks that the section
// specifies (golden/k3g_*.txt); the pages inside the blocks belong to the
// moment drivers and are tested with them.
#include "design_lsd/k3_g.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "moments/moments_fixture.h"
#include "platform/platform.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::D;

std::vector<std::string> ReadUtf8Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

std::vector<std::string> Golden(const std::string& name) {
    return ReadUtf8Lines(std::filesystem::path(CAISSON_SOURCE_DIR) / "tests/design_lsd/golden" /
                         name);
}

bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

bool BlockHeading(const std::string& l) {
    for (const char* p : {"$M1 ", "$M3 浮遊時－", "$M3 永続状態(静穏時)－", "$M3 波浪に関する変動状態",
                          "$M3 レベル1,2地震動－"}) {
        if (StartsWith(l, p)) return true;
    }
    return false;
}

// Headings, the section templates right after their headings, and the
// one-line template after a limit-state or side-wall block heading.
std::vector<std::string> Skeleton(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // The partition-wall block opens with a template of its own.
        const bool section = StartsWith(lines[i - 1], "$M") && lines[i - 1] != "$M2 隔壁" &&
                             l.size() > 4 &&
                             (l.substr(4) == "k3-ALL.pfm" || l.substr(4) == "K3-S.pfm" ||
                              l.substr(4) == "K3-T.pfm" || l.substr(4) == "K3-F.pfm");
        const bool oneLine = (l == "$0  1行.pfm" || l == "$1  1行.pfm") && BlockHeading(lines[i - 1]);
        if (StartsWith(l, "$M") || section || oneLine) out.push_back(l);
    }
    return out;
}

bool Contains(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

int Count(const std::vector<std::string>& lines, const std::string& l) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), l));
}

// A breakwater standard caisson under the H19 edition: 3 rooms along and 2
// across the face line, six divisions, three-edge plates, a draught of 6 m,
// a footing, no design wave heights and no seismic state. Every wall
// carries a floating load, a calm-state load and, the walls along the face
// line, an outer wave load of one part.
class K3GTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        testsupport::LoadPlateTables();
        core::DesignData& d = D();
        d.Path.WorkDir = dir_.path();
        os_.SetNow(2024, 3, 15, 14, 5, 9);
        d.Opt.DesignMethodSw = 1;
        d.Opt.H19Flg = 1;
        d.Opt.FacilitySw = 2;
        d.Opt.HeadCaissonFlg = 0;
        d.Opt.MomDivCnt = 6;
        d.Opt.FourEdgeSw = 1;
        d.Opt.CornerWaveSw = 1;
        d.Opt.UnbalMomCorrSw = 1;
        d.Inp.RoomCnt[1] = 3;
        d.Inp.RoomCnt[2] = 2;
        d.Inp.Level[4] = 6.75;
        d.Inp.Level[15] = 6.0;
        for (int k : {22, 24, 26}) d.Inp.Dims[k] = 4.5;
        for (int k : {21, 23}) d.Inp.Dims[k] = 3.0;
        d.Inp.WallThick = {0.4, 0.4, 0.4};
        d.Inp.Footing[0].Kind = 1;
        d.Inp.Footing[0].Width = {1.5, 1.5};
        d.Inp.Footing[0].RootHeight = {0.6, 0.6};
        d.Inp.DynKh = 0;
        for (int s = 1; s <= 2; ++s) {
            core::WallLoadSumRec& sum = d.Work.WallLoadSum[s];
            sum.Floating = {0.0, 20.0 + s, "浮遊時"};
            for (int w = 0; w <= 3; ++w) sum.InnerAlt[w] = {30.0, 50.0, "静穏時"};
            for (int w : {1, 2}) sum.Wave1[w] = {40.0, 60.0, "H.W.L時"};
        }
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        D().Path.WorkDir.clear();
    }

    std::vector<std::string> K3() const { return testsupport::ReadCp932Lines(dir_, "K3.pdt"); }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

TEST_F(K3GTest, BreakwaterWithoutWaveHeightsFollowsTheOrderOfTheSection) {
    ASSERT_EQ(design_lsd::WriteK3G(), 0);
    const std::vector<std::string> k3 = K3();
    ASSERT_GE(k3.size(), 2u);
    EXPECT_EQ(k3[0], "各部材に作用する部材力計算");
    EXPECT_EQ(k3[1].substr(k3[1].size() - 6), "K3.pdt");
    EXPECT_EQ(Skeleton(k3), Golden("k3g_breakwater_h19_skeleton.txt"));
    // No trough block without design wave heights.
    for (const std::string& l : k3) EXPECT_EQ(l.find("波の谷)－"), std::string::npos) << l;
}

TEST_F(K3GTest, NoCornerCorrectionUnderH19WhenSwitchedOff) {
    D().Opt.UnbalMomCorrSw = 0;
    ASSERT_EQ(design_lsd::WriteK3G(), 0);
    std::vector<std::string> expected = Golden("k3g_breakwater_h19_skeleton.txt");
    std::erase_if(expected, [](const std::string& l) {
        return l == "$M2 側壁隅角部における不つり合い曲げモーメントの修正" ||
               l.find("と法線平行方向側壁港") != std::string::npos;
    });
    EXPECT_EQ(Skeleton(K3()), expected);
}

TEST_F(K3GTest, H11CorrectsTheCornersUnderTheInternalLoadWhateverTheSwitch) {
    core::DesignData& d = D();
    d.Opt.H19Flg = 0;
    d.Opt.UnbalMomCorrSw = 0;
    for (int s = 1; s <= 2; ++s) {
        for (int w = 0; w <= 3; ++w) d.Work.WallLoadSum[s].Inner[w] = {30.0, 50.0, "完成後内から"};
    }
    ASSERT_EQ(design_lsd::WriteK3G(), 0);
    const std::vector<std::string> k3 = K3();
    EXPECT_EQ(Count(k3, "$M2 側壁隅角部における不つり合い曲げモーメントの修正"), 2);
    EXPECT_EQ(Count(k3, "01  　内部荷重"), 4);  // two pairs in each limit state
    EXPECT_EQ(Count(k3, "01  　浮遊時"), 4);
    EXPECT_FALSE(Contains(k3, "$M2 側壁総括－永続状態(静穏時)"));
    EXPECT_FALSE(Contains(k3, "$M2 底版－圧縮応力"));
    EXPECT_EQ(Count(k3, "$M2 側壁総括"), 2);
}

TEST_F(K3GTest, OneRoomEachWayHasNoPartitionBlock) {
    D().Inp.RoomCnt[1] = 1;
    D().Inp.RoomCnt[2] = 1;
    ASSERT_EQ(design_lsd::WriteK3G(), 0);
    const std::vector<std::string> k3 = K3();
    EXPECT_FALSE(Contains(k3, "$M2 隔壁"));
    EXPECT_TRUE(Contains(k3, "$M2 フーチング"));
}

TEST_F(K3GTest, QuayWallHasTheSeismicSlabBlockAndTheSecondFootingCall) {
    core::DesignData& d = D();
    d.Opt.FacilitySw = 1;
    ASSERT_EQ(design_lsd::WriteK3G(), 0);
    const std::vector<std::string> sk = Skeleton(K3());
    const std::vector<std::string> slab = {
        "$M2 底版",           "$1  K3-T.pfm",        "$M3 永続状態", "$M3 底版総括－永続状態",
        "$M3 底版－地震時", "$M3 底版総括－地震時", "$M2 フーチング", "$1  K3-F.pfm",
        "$M2 隔壁",           "$M1 使用限界状態"};
    const auto at = std::search(sk.begin(), sk.end(), slab.begin(), slab.end());
    EXPECT_NE(at, sk.end());
    // The footing of a quay wall names its state: the seismic call follows
    // the normal one in the ultimate part.
    const std::vector<std::string> k3 = K3();
    EXPECT_EQ(Count(k3, "01    " + d.Pres.QuakeCaseName), 1);
    EXPECT_EQ(Count(k3, "01    " + d.Pres.NormalCaseName), 1);
}

TEST_F(K3GTest, HeadCaissonWithoutTheParallelSectionOmitsItsSlabBlocks) {
    core::DesignData& d = D();
    d.Opt.HeadCaissonFlg = 1;
    d.Opt.OmitHeadSlabFlg = 1;
    ASSERT_EQ(design_lsd::WriteK3G(), 0);
    std::vector<std::string> k3 = K3();
    EXPECT_EQ(Count(k3, "$M3 法線直角方向断面"), 2);
    EXPECT_EQ(Count(k3, "$M3 法線直角方向断面－圧縮応力"), 1);
    for (const std::string& l : k3) EXPECT_EQ(l.find("法線平行方向断面"), std::string::npos) << l;

    d.Opt.OmitHeadSlabFlg = 0;
    ASSERT_EQ(design_lsd::WriteK3G(), 0);
    k3 = K3();
    const std::vector<std::string> sk = Skeleton(k3);
    const std::vector<std::string> svc = {
        "$M2 底版", "$1  K3-T.pfm", "$M3 法線直角方向断面", "$M3 底版(法線直角方向断面)総括",
        "$M3 法線直角方向断面－圧縮応力", "$M3 底版(法線直角方向断面－圧縮応力)総括",
        "$M3 法線平行方向断面", "$M3 底版(法線平行方向断面)総括",
        "$M3 法線平行方向断面－圧縮応力", "$M3 底版(法線平行方向断面－圧縮応力)総括"};
    EXPECT_NE(std::search(sk.begin(), sk.end(), svc.begin(), svc.end()), sk.end());
    const std::vector<std::string> ult = {"$M2 底版", "$1  K3-T.pfm", "$M3 法線直角方向断面",
                                          "$M3 底版(法線直角方向断面)総括", "$M3 法線平行方向断面",
                                          "$M3 底版(法線平行方向断面)総括"};
    EXPECT_NE(std::search(sk.begin(), sk.end(), ult.begin(), ult.end()), sk.end());
}

TEST_F(K3GTest, SymmetricLayoutTakesOverTheTrunkSideGrids) {
    ASSERT_EQ(design_lsd::WriteK3G(), 0);
    const core::WorkData& w = D().Work;
    for (const auto* set : {&w.MomWallHead, &w.MomWallTrunk}) {
        const auto& G = *set;
        for (int s : {0, 6}) {
            EXPECT_EQ(G[3][0][s], G[0][0][s]) << s;
            EXPECT_EQ(G[1][1][s], G[1][0][s]) << s;
            EXPECT_EQ(G[3][1][s], G[0][1][s]) << s;
            EXPECT_EQ(G[2][1][s], G[2][0][s]) << s;
        }
    }
    // The floating grid of wall 0 was corrected at its corner.
    bool corrected = false;
    for (int p = 1; p <= 7; ++p) {
        const core::MomentCellRec& c = w.MomWallHead[0][0][0].Cell[p][5];
        corrected = corrected || c.MY != w.MomWallHead[0][0][0].Cell[p][3].MY;
    }
    EXPECT_TRUE(corrected);
    // Only pairs 1 and 2 are printed.
    const std::vector<std::string> k3 = K3();
    for (const std::string& l : k3) EXPECT_EQ(l.find("堤幹側と"), std::string::npos) << l;

}

// A head caisson whose head side has higher waves than its trunk side, one
// room each way (layout 2), with wave heights on every wall: all four
// corner pairs, the trough state corrected (UnbalMomCorrSw 2).
TEST_F(K3GTest, CornerBlocksOfTheCheckFileInTheOrderOfThePairs) {
    core::DesignData& d = D();
    d.Opt.HeadCaissonFlg = 1;
    d.Opt.UnbalMomCorrSw = 2;
    d.Inp.RoomCnt[1] = 1;
    d.Inp.RoomCnt[2] = 1;
    for (int i = 0; i <= 1; ++i) {
        for (int w = 0; w <= 3; ++w) d.Inp.WaveHeight[i][w] = w == 3 ? 3.0 : 5.0;
    }
    for (int s = 1; s <= 2; ++s) {
        for (int w = 0; w <= 3; ++w) d.Work.WallLoadSum[s].Inner[w] = {10.0 + w, 40.0, "波の谷"};
        d.Work.WallLoadSum[s].Wave1[0] = {40.0, 60.0, "H.W.L時"};
    }
    ASSERT_EQ(design_lsd::WriteK3G(), 0);
    std::vector<std::string> titles;
    for (const std::string& l : testsupport::ReadCp932Lines(dir_, "Chk_Mo_So.csv")) {
        if (StartsWith(l, "\"不釣合-")) titles.push_back(l.substr(1, l.find('"', 1) - 1));
    }
    EXPECT_EQ(titles, Golden("k3g_corner_csv_titles.txt"));
    const std::vector<std::string> k3 = K3();
    EXPECT_TRUE(Contains(k3, "$M3 法線直角方向側壁堤幹側と法線平行方向側壁港内側"));
    EXPECT_TRUE(Contains(k3, "$M3 法線直角方向側壁堤頭側と法線平行方向側壁港外側"));
    // Unequal trough loads on walls 0 and 3: a block for each.
    EXPECT_TRUE(Contains(k3, "$M3 波浪に関する変動状態(波の谷)－" + std::string("法線直角方向側壁堤頭側")));
}

TEST_F(K3GTest, MissingCoefficientTableStopsWithoutASection) {
    for (auto& t : D().Tbl.PlateCoef) t = core::PlateCoefRec{};
    os_.QueueMsgBox(plat::ID_OK);  // the plate calculation names the table it missed
    EXPECT_EQ(design_lsd::WriteK3G(), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].prompt.rfind("Khyo.newに係数表がありません", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "K3.pdt"));
    EXPECT_FALSE(core::CurrentReport().IsOpen());
}

TEST_F(K3GTest, CheckFileThatCannotBeWrittenStopsWithoutASection) {
    // A folder in the place of the side-wall check file.
    std::filesystem::create_directory(dir_.path() / "Chk_Mo_So.csv");
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_lsd::WriteK3G(), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "K3.pdt"));
}

}  // namespace
