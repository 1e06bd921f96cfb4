// The member design of the allowable-stress method: the outline of
// "K4.pdt" (its own lines, the effective depths, the calls in order and the
// rebar-result figures) against outlines worked out by hand for the layouts
// that change it, with recorders in place of the location design, the
// blocks and the summary figures; the stops; and the clearing of the
// results of an earlier calculation.
//
// Effective-depth table by hand (the values set in SetUp):
//   h = RoundValue(0.2 m x 100 / 3, 0.1, down) = 6.66.. -> 6.6 cm
//   33 = h + 38.5 = 45.1   35 = h + 37.3 = 43.9   43 = h + 33.5 = 40.1
//   45 = h + 32.2 = 38.8   20 = h + 43.6 = 50.2   21 = h + 42.3 = 48.9
//   15 = h + 22.8 = 29.4
//   covers 0.05 m and 0.07 m -> " 5.0", " 7.0" (width 4); thicknesses
//   0.45, 0.40, 0.50, 0.60 m -> " 45.0", " 40.0", " 50.0", " 60.0" (width 5).
#include "design_asd/k4_kyo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/derived_values.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "design_asd/asd_check_files.h"
#include "design_asd/asd_location_design.h"
#include "rebar/layout.h"
#include "rebar/newtek_file.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using design_asd::K4Calls;
using design_asd::K4CallTable;

// Calls made while no section is open (the design phase, the check table).
std::vector<std::string> g_outside;
// The location whose design stops (-1 none), the writer that fails ("" none).
int g_stopAt = -1;
std::string g_failAt;

void Note(const std::string& call) {
    if (core::CurrentReport().IsOpen()) {
        core::CurrentReport().Comment(call);
    } else {
        g_outside.push_back(call);
    }
}
std::string Args(std::initializer_list<int> v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ", ") + std::to_string(x);
    return s;
}
int Result(const std::string& name) { return g_failAt == name ? -1 : 0; }

const K4Calls kRecorders{
    [](std::int16_t mode, std::int16_t loc, std::int16_t dir) -> std::int16_t {
        Note("DesignRebarLocKyo(" + Args({mode, loc, dir}) + ")");
        return loc == g_stopAt ? -1 : 0;
    },
    [](std::int16_t loc, std::int16_t dir) { Note("WriteRebarTableKyo(" + Args({loc, dir}) + ")"); },
    [](std::int16_t loc, std::int16_t dir) {
        Note("WriteCheckCsvKyo(" + Args({loc, dir}) + ")");
        return Result("WriteCheckCsvKyo");
    },
    [] { Note("WriteFootingCheckKyo()"); },
    [](int c) { Note("MakeBarText(" + Args({c}) + ")"); },
    [](int kind, int r1, int r2, const std::string& caption, int dir, int layout, int layer,
       int c) {
        Note("DrawSlabSummary(" + Args({kind, r1, r2}) + ", \"" + caption + "\", " +
             Args({dir, layout, layer, c}) + ")");
        return Result("DrawSlabSummary");
    },
    [] {
        Note("WriteCheckTableKyo()");
        return Result("WriteCheckTableKyo");
    },
};

// A head caisson whose head side sees a higher wave than its trunk side:
// the wall halves are designed apart (GetLayoutPattern(0) = 5 for 2 x 2).
void SetSplitHeadCaisson() {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 2;
    d.Opt.HeadCaissonFlg = 1;
    d.Inp.WaveHeight[0][0] = 6.5;
    d.Inp.WaveHeight[0][3] = 4.2;
}

class K4KyoTest : public testing::Test {
protected:
    // A 2 x 2 quay wall with footings on both sides, the bars of the JIS
    // table in the 20 cm class, the effective depths of the table above.
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::DesignData& d = core::D();
        d.Opt.RebarStdSw = 0;
        d.Path.WorkDir = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
        ASSERT_EQ(rebar::SetBarStandardData(0), 0);
        d.Path.WorkDir = dir_.path();
        d.Opt.DesignMethodSw = 0;
        d.Opt.FacilitySw = 1;
        d.Opt.HeadCaissonFlg = 0;
        d.Opt.RebarPitchSw = 3;
        d.Pres.RebarPitch = 20;
        d.Opt.MomDivCnt = 6;
        d.Opt.SlabBarOrderSw = 1;
        d.Inp.RoomCnt[1] = 2;
        d.Inp.RoomCnt[2] = 2;
        d.Inp.Footing[0].Kind = 1;
        d.Inp.Dims[5] = 0.2;
        d.Inp.Dims[13] = 0.6;
        d.Inp.Dims[14] = 0.07;
        d.Inp.Dims[15] = 0.05;
        d.Inp.Dims[16] = 0.07;
        d.Inp.Dims[17] = 0.05;
        d.Inp.WallThick.Front = 0.45;
        d.Inp.WallThick.Rear = 0.40;
        d.Inp.WallThick.Side = 0.50;
        struct Depth {
            int p, s, l;
            double cm;
        };
        const Depth depths[] = {
            {2, 1, 10, 38.5}, {2, 1, 12, 37.3}, {1, 1, 9, 39.5},  {1, 1, 11, 38.2},
            {2, 1, 18, 33.5}, {2, 1, 20, 32.2}, {1, 1, 17, 34.4}, {1, 1, 19, 33.1},
            {2, 1, 2, 43.6},  {2, 1, 4, 42.3},  {1, 1, 1, 44.4},  {1, 1, 3, 43.2},
            {3, 1, 52, 51.7}, {3, 3, 52, 51.6}, {3, 1, 54, 50.5}, {3, 3, 54, 50.4},
            {3, 1, 51, 53.9}, {3, 3, 53, 52.7}, {2, 1, 43, 22.8},
        };
        for (const Depth& e : depths) d.Res.EffDepth[e.p][e.s][e.l][0] = e.cm;
        K4CallTable() = kRecorders;
        g_outside.clear();
        g_stopAt = -1;
        g_failAt.clear();
        os_.SetNow(2024, 3, 15, 14, 5, 9);
    }
    void TearDown() override {
        K4CallTable() = saved_;
        g_outside.clear();
        core::CurrentReport().Abandon();
        core::D().Path.WorkDir.clear();
    }

    // The calls outside the section, then the section with its stamp
    // masked; of the rebar results (written by the real writers) only the
    // headings and the names of the figures.
    std::vector<std::string> Outline() {
        std::vector<std::string> out = {"[outside the section]"};
        out.insert(out.end(), g_outside.begin(), g_outside.end());
        out.push_back("[K4.pdt]");
        std::vector<std::string> lines = testsupport::ReadCp932Lines(dir_, "K4.pdt");
        if (lines.size() > 1) lines[1] = "<stamp>";
        bool results = false;
        for (const std::string& l : lines) {
            if (l == "$M1 配筋結果－側壁") results = true;
            if (l == "#MakeBarText(1)") results = false;
            if (!results) {
                out.push_back(l);
            } else if (l.rfind("$M", 0) == 0) {
                out.push_back(l);
            } else if (l.find(".pzk") != std::string::npos) {
                out.push_back("figure " + l.substr(l.find_last_of(' ') + 1));
            }
        }
        return out;
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
    const K4Calls saved_ = K4CallTable();
};

struct OutlineCase {
    const char* golden;
    void (*set)();
};

const OutlineCase kOutlines[] = {
    {"k4_quay_2x2.txt", [] {}},
    {"k4_one_room.txt",
     [] {
         core::D().Inp.RoomCnt[1] = 1;
         core::D().Inp.RoomCnt[2] = 1;
     }},
    {"k4_rooms_1x3.txt",
     [] {
         core::D().Inp.RoomCnt[1] = 1;
         core::D().Inp.RoomCnt[2] = 3;
     }},
    {"k4_no_footing.txt", [] { core::D().Inp.Footing[0].Kind = 0; }},
    {"k4_head_split.txt", SetSplitHeadCaisson},
    {"k4_head_split_omit.txt",
     [] {
         SetSplitHeadCaisson();
         core::D().Opt.OmitHeadSlabFlg = 1;
     }},
    // Both sides alike: the trunk-side wall halves are neither designed
    // nor drawn.
    {"k4_head_symmetric.txt",
     [] {
         core::D().Opt.FacilitySw = 2;
         core::D().Opt.HeadCaissonFlg = 1;
     }},
    {"k4_no_haunch.txt", [] { core::D().Opt.HaunchBits = 0; }},
};

}  // namespace

TEST_F(K4KyoTest, OutlinesAsWorkedOutByHand) {
    for (const OutlineCase& c : kOutlines) {
        SCOPED_TRACE(c.golden);
        SetUp();
        c.set();
        ASSERT_EQ(design_asd::DesignMemberKyo(1), 0);
        EXPECT_EQ(Outline(), testsupport::GoldenLines("design_asd", c.golden));
        EXPECT_TRUE(dir_.Exists("LB_230.pzk"));
    }
}

TEST_F(K4KyoTest, TheSymmetricHeadCaseIsSymmetric) {
    core::D().Opt.HeadCaissonFlg = 1;
    EXPECT_LE(rebar::GetLayoutPattern(0), 1);
}

TEST(HaunchAllowance, AThirdOfTheHaunchRoundedDownToAMillimetre) {
    core::ResetState();
    core::InitData();
    struct Case {
        double haunch, h;
    };
    for (const Case c : {Case{0.2, 6.6}, Case{0.3, 10.0}, Case{0.25, 8.3}, Case{0.0, 0.0}}) {
        core::D().Inp.Dims[5] = c.haunch;
        EXPECT_NEAR(design_asd::HaunchAllowance(), c.h, 1e-9) << c.haunch;
    }
}

// Mode 2 reaches the location design only; the report is the same.
TEST_F(K4KyoTest, ModeReachesOnlyTheLocationDesign) {
    ASSERT_EQ(design_asd::DesignMemberKyo(2), 0);
    std::vector<std::string> two = Outline();
    SetUp();
    ASSERT_EQ(design_asd::DesignMemberKyo(1), 0);
    std::vector<std::string> one = Outline();
    for (std::string& l : two) {
        const std::string from = "DesignRebarLocKyo(2, ";
        if (l.rfind(from, 0) == 0) l = "DesignRebarLocKyo(1, " + l.substr(from.size());
    }
    EXPECT_EQ(two, one);
}

// A location design that stops (the engineer declined the largest bars)
// stops the member design at once: no later location, no section, no
// check table.
TEST_F(K4KyoTest, AStoppedLocationDesignWritesNothing) {
    for (int stopAt : {1, 43, 51, 0}) {
        SCOPED_TRACE(stopAt);
        SetUp();
        g_stopAt = stopAt;
        EXPECT_EQ(design_asd::DesignMemberKyo(1), -1);
        EXPECT_EQ(g_outside.back(), "DesignRebarLocKyo(1, " + std::to_string(stopAt) + ", 0)");
        EXPECT_FALSE(dir_.Exists("K4.pdt"));
        EXPECT_FALSE(core::CurrentReport().IsOpen());
    }
}

// A writer or figure that fails drops the section.
TEST_F(K4KyoTest, AFailingWriterDropsTheSection) {
    for (const char* name : {"WriteCheckCsvKyo", "DrawSlabSummary"}) {
        SCOPED_TRACE(name);
        SetUp();
        g_failAt = name;
        EXPECT_EQ(design_asd::DesignMemberKyo(1), -1);
        EXPECT_FALSE(dir_.Exists("K4.pdt"));
        EXPECT_FALSE(core::CurrentReport().IsOpen());
        EXPECT_EQ(g_outside.back().rfind("DesignRebarLocKyo", 0), 0u);
    }
    SetUp();
    g_failAt = "WriteCheckTableKyo";
    EXPECT_EQ(design_asd::DesignMemberKyo(1), -1);
}

// A pitch of 0 would print every spacing as 0: refused before any design.
TEST_F(K4KyoTest, APitchThatIsNotPositiveIsRefused) {
    for (double pitch : {0.0, -20.0}) {
        SetUp();
        core::D().Pres.RebarPitch = pitch;
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(design_asd::DesignMemberKyo(1), -1);
        ASSERT_FALSE(os_.msgBoxes.empty());
        EXPECT_EQ(os_.msgBoxes.back().prompt, core::kPitchMessage);
        EXPECT_TRUE(g_outside.empty());
        EXPECT_FALSE(dir_.Exists("K4.pdt"));
    }
}

// The results of an earlier calculation are cleared before the first
// location, so a location this calculation does not design shows zeros.
// The bars and the shear forces S of the member forces stay.
TEST_F(K4KyoTest, ClearsTheResultsOfAnEarlierCalculation) {
    core::DesignData& d = core::D();
    core::ResultData& r = d.Res;
    r.AsdChkA[1][1][62][0] = 150;  // room C: not in a 2 x 2 caisson
    r.AsdChkB[1][1][62][0] = 5;
    r.AsdChkC[3] = 99;
    r.LeverArmJ[3][1][0][0] = 0.9;
    r.ChkResultC[1][1][62][0] = 0.004;
    r.ReqAs[1][1][62][1][0] = 12;
    r.ReqAs[1][1][62][3][0] = 13;  // another case slot: kept
    r.BarDia1[1][1][62][0] = 19;
    r.BarAs[1][1][62][0] = 14.3;
    r.FootShearRebar[1].AwAsd = 3;
    r.FootShearRebar[1].Dia = 13;
    core::FootShearChkRec& s = d.Work.ReqRebar[1][1][1];
    s = {};
    s.Vd = 250;
    s.Tau = 0.5;
    s.Vs = 20;
    s.Vc = 100;
    s.Aw = 4;

    ASSERT_EQ(design_asd::DesignMemberKyo(1), 0);
    EXPECT_EQ(r.AsdChkA[1][1][62][0], 0);
    EXPECT_EQ(r.AsdChkB[1][1][62][0], 0);
    EXPECT_EQ(r.AsdChkC[3], 0);
    EXPECT_EQ(r.LeverArmJ[3][1][0][0], 0);
    EXPECT_EQ(r.ChkResultC[1][1][62][0], 0);
    EXPECT_EQ(r.ReqAs[1][1][62][1][0], 0);
    EXPECT_EQ(r.ReqAs[1][1][62][3][0], 13);
    EXPECT_EQ(r.BarDia1[1][1][62][0], 19);
    EXPECT_EQ(r.BarAs[1][1][62][0], 14.3);
    EXPECT_EQ(r.FootShearRebar[1].AwAsd, 0);
    EXPECT_EQ(r.FootShearRebar[1].Dia, 13);
    EXPECT_EQ(s.Vd, 250);
    EXPECT_EQ(s.Tau, 0);
    EXPECT_EQ(s.Vs, 0);
    EXPECT_EQ(s.Vc, 0);
    EXPECT_EQ(s.Aw, 0);
}

// "No" to the over-capacity question of the last location, the footing:
// every other location was designed, and the calculation leaves no K4.pdt,
// no ChkK4.csv and no rows in Chk_SyousaKyoN.csv.
TEST_F(K4KyoTest, NoOnTheFootingQuestionLeavesNoReport) {
    K4CallTable() = saved_;  // the real routines
    core::DesignData& d = core::D();
    d.Inp.DesignCond.AllowStress = {0, 180, 8, 0.39};
    d.Inp.BarSizeMax = 6;
    d.Inp.BarSizeMin = 2;
    rebar::MakeBarPosNames();
    for (int p = 0; p <= 9; ++p) {
        for (int s = 0; s <= 5; ++s) {
            for (int l = 0; l <= 82; ++l) {
                d.Res.EffDepth[p][s][l][0] = 40;
                d.Res.EffDepth[p][s][l][1] = 40;
            }
        }
    }
    d.Work.MomSummary[1][1][0][1][0] = 5000;  // far beyond the largest bars
    os_.QueueMsgBox(plat::ID_NO);
    EXPECT_EQ(design_asd::DesignMemberKyo(1), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("許容フーチング上下鉄筋"), std::string::npos)
        << os_.msgBoxes[0].prompt;
    EXPECT_FALSE(dir_.Exists("K4.pdt"));
    EXPECT_FALSE(dir_.Exists(design_asd::kAsdCheckTableFile));
    EXPECT_FALSE(dir_.Exists(design_asd::kAsdCheckCsvFile));
    // The locations before the footing hold their designed bars.
    EXPECT_GT(d.Res.BarDia1[1][1][1][0], 0);
    EXPECT_GT(d.Res.BarDia1[3][1][58][0], 0);
}

// The cracked-section figure beside the stress tables: its name and size
// lines, the section box first, the legend last.
TEST_F(K4KyoTest, TheSectionFigureStandsBesideTheSection) {
    ASSERT_EQ(design_asd::DesignMemberKyo(1), 0);
    const auto lines = testsupport::ReadCp932Lines(dir_, "LB_230.pzk");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "LB_230.pzk  応力度計算の断面");
    EXPECT_EQ(lines[1], "46 16");
    EXPECT_EQ(lines[2], "Q 300 300 1300 1500 0 2");
    EXPECT_EQ(lines.back(), "b：幅 1m　d：有効高さ　x=kd：中立軸の深さ　jd：腕の長さ");
}
