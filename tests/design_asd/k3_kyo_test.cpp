// The member-force section "K3.pdt" of the allowable-stress method: its
// outline (headings, its own templates and the calls of the moment drivers
// in order) against outlines worked out by hand for the layouts that change
// it, with recorders in place of the drivers; and the grids a symmetric
// caisson copies.
#include "design_asd/k3_kyo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using design_asd::K3Calls;
using design_asd::K3CallTable;

// Writes one recorded call as a comment line of the open section.
void Note(const std::string& call) { core::CurrentReport().Comment(call); }

std::string GridName(const core::MomentGridRec& g) {
    const auto& all = core::D().Work.MomWallHead;
    for (int w = 0; w <= 3; ++w) {
        for (int e = 0; e <= 1; ++e) {
            for (int s = 0; s <= 7; ++s) {
                if (&all[w][e][s] == &g) {
                    return "MomWallHead(" + std::to_string(w) + "," + std::to_string(e) + "," +
                           std::to_string(s) + ")";
                }
            }
        }
    }
    return "?";
}

std::string LoadName(const core::SlabLoadRec& r) {
    const auto& perp = core::D().Work.SlabLoadPerp;
    for (size_t k = 0; k < perp.size(); ++k) {
        if (&perp[k] == &r) return "SlabLoadPerp(" + std::to_string(k) + ")";
    }
    return "?";
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The failing driver of a test, by its name ("" none).
std::string g_failAt;
int Result(const std::string& name) { return g_failAt == name ? -1 : 0; }

const K3Calls kRecorders{
    [](int st) {
        Note("CalcWallMoment(" + std::to_string(st) + ")");
        return Result("CalcWallMoment");
    },
    [] { Note("WriteMomentCorrNote()"); },
    [](core::MomentGridRec& a, core::MomentGridRec& b, const std::string& nameA,
       const std::string& nameB, const std::string& title, int corner) {
        Note("CorrectCornerMoment(" + GridName(a) + ", " + GridName(b) + ", " + Quoted(nameA) +
             ", " + Quoted(nameB) + ", " + Quoted(title) + ", " + std::to_string(corner) + ")");
    },
    [](const core::MomentGridRec& from, core::MomentGridRec& to) {
        Note("CopyEdgeMoment(" + GridName(from) + ", " + GridName(to) + ")");
    },
    [](int c) {
        Note("WriteWallMomentSum(" + std::to_string(c) + ")");
        return Result("WriteWallMomentSum");
    },
    [](int st, int dir, int& flag) {
        Note("CalcSlabMoment(" + std::to_string(st) + ", " + std::to_string(dir) + ", " +
             std::to_string(flag) + ")");
        return Result("CalcSlabMoment");
    },
    [](int c, int dir) {
        Note("WriteSlabMomentSum(" + std::to_string(c) + ", " + std::to_string(dir) + ")");
        return Result("WriteSlabMomentSum");
    },
    [](const core::SlabLoadRec& d1, const core::SlabLoadRec& d2, const core::SlabLoadRec& u1,
       const core::SlabLoadRec& u2, int st) {
        Note("CalcFootingMoment(" + LoadName(d1) + ", " + LoadName(d2) + ", " + LoadName(u1) +
             ", " + LoadName(u2) + ", " + std::to_string(st) + ")");
    },
    [](int st) {
        Note("CalcPartitionMoment(" + std::to_string(st) + ")");
        return Result("CalcPartitionMoment");
    },
};

// A head caisson whose head side sees a higher wave than its trunk side:
// the two halves differ (GetLayoutPattern(1) = 5 for 2 x 2 rooms).
void SetSplitHeadCaisson() {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 2;
    d.Opt.HeadCaissonFlg = 1;
    d.Inp.WaveHeight[0][0] = 6.5;
    d.Inp.WaveHeight[0][3] = 4.2;
}

class K3KyoTest : public testing::Test {
protected:
    // A 2 x 2 quay wall with footings on both sides, floating stage examined.
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::DesignData& d = core::D();
        d.Path.WorkDir = dir_.path();
        d.Opt.DesignMethodSw = 0;
        d.Opt.FacilitySw = 1;
        d.Opt.HeadCaissonFlg = 0;
        d.Inp.RoomCnt[1] = 2;
        d.Inp.RoomCnt[2] = 2;
        d.Inp.Footing[0].Kind = 1;
        d.Inp.Level[15] = 8.5;  // a draught
        K3CallTable() = kRecorders;
        g_failAt.clear();
        os_.SetNow(2024, 3, 15, 14, 5, 9);
    }
    void TearDown() override {
        K3CallTable() = saved_;
        g_failAt.clear();
        core::CurrentReport().Abandon();
        core::D().Path.WorkDir.clear();
    }

    // The section as written, the stamp line masked.
    std::vector<std::string> Written() {
        std::vector<std::string> lines = testsupport::ReadCp932Lines(dir_, "K3.pdt");
        if (lines.size() > 1) lines[1] = "<stamp>";
        return lines;
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
    const K3Calls saved_ = K3CallTable();
};

struct OutlineCase {
    const char* golden;
    void (*set)();
};

const OutlineCase kOutlines[] = {
    {"k3_quay_2x2.txt", [] {}},
    {"k3_no_floating.txt", [] { core::D().Inp.Level[15] = 0; }},
    {"k3_one_room.txt",
     [] {
         core::D().Inp.RoomCnt[1] = 1;
         core::D().Inp.RoomCnt[2] = 1;
     }},
    {"k3_head_split.txt", SetSplitHeadCaisson},
    {"k3_head_split_omit.txt",
     [] {
         SetSplitHeadCaisson();
         core::D().Opt.OmitHeadSlabFlg = 1;
     }},
};

}  // namespace

TEST_F(K3KyoTest, OutlinesAsWorkedOutByHand) {
    for (const OutlineCase& c : kOutlines) {
        SCOPED_TRACE(c.golden);
        SetUp();
        c.set();
        ASSERT_EQ(design_asd::WriteK3Kyo(), 0);
        EXPECT_EQ(Written(), testsupport::GoldenLines("design_asd", c.golden));
    }
}

TEST_F(K3KyoTest, NoFootingWritesNoFootingPage) {
    core::D().Inp.Footing[0].Kind = 0;
    ASSERT_EQ(design_asd::WriteK3Kyo(), 0);
    const std::vector<std::string> lines = Written();
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("フーチング"), std::string::npos) << l;
        EXPECT_EQ(l.find("CalcFootingMoment"), std::string::npos) << l;
    }
}

// A symmetric caisson: after the corrections, the far side wall and the far
// ends of the front and rear walls hold the corrected near grids.
TEST_F(K3KyoTest, SymmetricLayoutCopiesTheCorrectedGrids) {
    K3CallTable().correctCornerMoment = [](core::MomentGridRec& a, core::MomentGridRec& b,
                                           const std::string&, const std::string&,
                                           const std::string& title, int corner) {
        // Marks what the correction would write: distinct per grid.
        a.Cell[1][5].MY = corner * 10 + (title == "  浮遊時" ? 1 : 2);
        b.Cell[1][5].MY = corner * 100 + (title == "  浮遊時" ? 1 : 2);
        b.Cell[2][4].LabelMY = "corrected";
    };
    ASSERT_EQ(design_asd::WriteK3Kyo(), 0);
    const auto& g = core::D().Work.MomWallHead;
    for (int s = 0; s <= 1; ++s) {
        for (int e = 0; e <= 1; ++e) EXPECT_EQ(g[3][e][s], g[0][e][s]) << e << s;
        EXPECT_EQ(g[1][1][s], g[1][0][s]) << s;
        EXPECT_EQ(g[2][1][s], g[2][0][s]) << s;
        EXPECT_EQ(g[1][1][s].Cell[1][5].MY, 101 + s);
        EXPECT_EQ(g[2][1][s].Cell[1][5].MY, 201 + s);
        EXPECT_EQ(g[3][1][s].Cell[1][5].MY, 21 + s);
    }
}

// The grids of an earlier run are cleared before the drivers fill them.
TEST_F(K3KyoTest, ResetsTheGridsAndFactorsFirst) {
    core::WorkData& w = core::D().Work;
    w.MomWallHead[3][1][5].Cell[1][1].MX = 7;
    w.MomSlab[32][4][1].Cell[1][1].MX = 7;
    w.MomPartition[2].Cell[1][1].MX = 7;
    w.MomSideCaseA[12].Cell[1][1].MX = 7;
    w.DistFactor1[1] = 0.4;
    w.DistFactor2[0] = 0.6;
    K3CallTable().correctCornerMoment = [](core::MomentGridRec&, core::MomentGridRec&,
                                           const std::string&, const std::string&,
                                           const std::string&, int) {};
    ASSERT_EQ(design_asd::WriteK3Kyo(), 0);
    EXPECT_EQ(w.MomWallHead[3][1][5], core::MomentGridRec{});
    EXPECT_EQ(w.MomSlab[32][4][1], core::MomentGridRec{});
    EXPECT_EQ(w.MomPartition[2], core::MomentGridRec{});
    EXPECT_EQ(w.MomSideCaseA[12], core::MomentGridRec{});
    EXPECT_EQ(w.DistFactor1[1], 0);
    EXPECT_EQ(w.DistFactor2[0], 0);
}

// A driver that fails stops the section: nothing of K3.pdt is left, and
// the drivers after it are not called.
TEST_F(K3KyoTest, AFailingDriverDropsTheSection) {
    for (const char* name : {"CalcWallMoment", "WriteWallMomentSum", "CalcSlabMoment",
                             "WriteSlabMomentSum", "CalcPartitionMoment"}) {
        SCOPED_TRACE(name);
        SetUp();
        g_failAt = name;
        EXPECT_EQ(design_asd::WriteK3Kyo(), -1);
        EXPECT_FALSE(dir_.Exists("K3.pdt"));
        EXPECT_FALSE(core::CurrentReport().IsOpen());
    }
}
