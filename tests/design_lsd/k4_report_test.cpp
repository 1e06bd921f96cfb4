// The member-design section "K4.pdt" of the limit-state method and its check
// files, against tables worked out by hand from seeded result arrays
// (tests/design_lsd/golden), and the edge cases of the section frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/check_file.h"
#include "core/report_file.h"
#include "design_lsd/k4_g.h"
#include "design_lsd/k4_tables.h"
#include "rebar/layout.h"
#include "rebar/location_table.h"
#include "section_fixture.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"
#include "support/tempdir.h"

namespace {

using testsupport::GoldenLines;

// The seed of the goldens. Every cell (p, s) of a location, cases c = 1 .. 4:
// M = 100c + 10s + p + 0.25, d = 30 + s, ReqAs 12.34, D19 @ 20.0 with 14.33
// cm2, Mud = 200.5 + s, MudRatio 0.5 + p/100 (case 1) and 0.6 + p/100 (case 3),
// σse = 100.5 + p, W 0.0123, j 0.875, SigmaCd = 5 + s/10, chloride w/l
// 0.001234, Dd 0.654321, cover 70.0, Cd 0.123456, ratio 0.05 + s/100; cell
// (P - 1, first) D22,D19 @ 10.0 with 33.68 cm2; BarStateFlg bit 1 on (2, first).
void Seed(int loc, int t, int first, int P) {
    core::DesignData& d = core::D();
    core::ResultData& r = d.Res;
    for (int p = 1; p <= 9; ++p) {
        for (int s = 1; s <= 5; ++s) {
            for (int c = 1; c <= 4; ++c) d.Work.MomSummary[p][s][loc][c][t] = 100 * c + 10 * s + p + 0.25;
            r.EffDepth[p][s][loc][t] = 30 + s;
            r.ReqAs[p][s][loc][1][t] = 12.34;
            r.ReqAs[p][s][loc][3][t] = 12.34;
            const bool pair = p == P - 1 && s == first;
            r.BarDia1[p][s][loc][t] = pair ? 22 : 19;
            r.BarDia2[p][s][loc][t] = pair ? 19 : 0;
            r.BarPitch[p][s][loc][t] = pair ? 10.0 : 20.0;
            r.BarAs[p][s][loc][t] = pair ? 33.68 : 14.33;
            r.BarStateFlg[p][s][loc][t] = (p == 2 && s == first) ? 1 : 0;
            r.Mud[p][s][loc][1][t] = 200.5 + s;
            r.Mud[p][s][loc][3][t] = 200.5 + s;
            r.MudRatio[p][s][loc][1][t] = 0.5 + p / 100.0;
            r.MudRatio[p][s][loc][3][t] = 0.6 + p / 100.0;
            r.SigmaSe[p][s][loc][t] = 100.5 + p;
            r.CrackW[p][s][loc][t] = 0.0123;
            r.LeverArmJ[p][s][loc][t] = 0.875;
            r.SigmaCd[p][s][loc][t] = 5 + s / 10.0;
            core::ChlorideResRec& cl = r.ChlorideRes[p][s][loc][t];
            cl.CrackRatio = 0.001234;
            cl.Dd = 0.654321;
            cl.Cover = 70.0;
            cl.Cd = 0.123456;
            cl.Ratio = 0.05 + s / 100.0;
        }
    }
}

// Equal line lists; on a difference, the first differing line and the counts.
void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    const size_t n = std::min(actual.size(), expected.size());
    for (size_t i = 0; i < n; ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "line " << i + 1 << ": \"" << actual[i] << "\" expected \"" << expected[i] << "\"";
            return;
        }
    }
    EXPECT_EQ(actual.size(), expected.size());
}

class K4Test : public lsdtest::SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        core::DesignData& d = core::D();
        d.Path.WorkDir = dir_.path();
        d.Opt.MomDivCnt = 6;
        d.Opt.MarkSw = 0;
        d.Opt.CoverSw = 0;
        d.Opt.ChlorideSw = 1;
        d.Opt.H19Flg = 0;
        d.Opt.FacilitySw = 1;
        d.Pres.MomDecCnt = 2;
        d.Pres.LoadDecCnt = 2;
        d.Pres.NormalCaseName = "永続状態";
        d.Pres.SeaLandName = {"港外側", "港内側"};
        d.Inp.RoomCnt[1] = 1;
        d.Inp.RoomCnt[2] = 1;
        d.Inp.Fyk = 345;
        d.Inp.Fck = 30;
        d.Inp.Es = 200;
        d.Inp.Ec = 28;
        d.Inp.WlimCoefOut = 0.0035;
        d.Inp.WlimCoefIn = 0.004;
        d.Fac.GammaSUlt = 1.0;
        d.Fac.GammaIUlt = 1.1;
        d.Fac.GammaBBendUlt = 1.1;
        d.Fac.GammaISvc = 1.0;
        d.Res.NoBarLocFlg = {};
        d.Tbl.RebarLocName[1] = "側壁Ａ－水平内側";
        d.Tbl.RebarLocName[52] = "底版Ａ室法直下側";
        d.Tbl.RebarLocNameHead[52] = "堤頭方向Ａ室法直下側";
        os.SetNow(2024, 3, 15, 14, 5, 9);
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K4.pdt", "部材の設計"), 0);
    }
    void TearDown() override { core::CurrentReport().Abandon(); }

    static std::vector<std::string> Body() {
        const auto& all = core::CurrentReport().Lines();
        return std::vector<std::string>(all.begin() + 2, all.end());
    }
    std::vector<std::string> File(const std::string& name) const {
        return testsupport::ReadCp932Lines(dir_, name);
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    testsupport::TempDir dir_;
};

// ---- Tables of one location -------------------------------------------------

TEST_F(K4Test, UltimateTableOfACornerWallOfAQuayWall) {
    // One room across the face line: sections Ⅰ', Ⅱ, Ⅲ', notes after the table.
    Seed(1, 0, 4, 7);
    design_lsd::WriteUltTableG(1, 0, 0, 1);
    ExpectLines(Body(), GoldenLines("design_lsd", "ult_wall1_quay.txt"));
}

TEST_F(K4Test, CrackTableOfAHeadDirectionSlabLocation) {
    core::DesignData& d = core::D();
    d.Opt.H19Flg = 1;
    d.Opt.K2InputFlg = 1;
    d.Inp.K2Value = 1.5;
    d.Res.CrackCover[52][1] = 7.0;
    d.Res.CrackWlim[52][1] = 0.0245;
    Seed(52, 1, 1, 5);
    design_lsd::WriteCrackTableG(52, 1, 0);
    ExpectLines(Body(), GoldenLines("design_lsd", "crack_slab52_head.txt"));
}

TEST_F(K4Test, PullOutTableUsesTheCellWithTheLeastSteelWhereThePullOutCounts) {
    core::DesignData& d = core::D();
    d.Inp.RoomCnt[1] = 2;
    d.Opt.PullRangeSw = 1;
    Seed(43, 0, 1, 7);
    Seed(44, 0, 1, 7);
    d.Res.BarDia1[3][2][43][0] = 16;
    d.Res.BarAs[3][2][43][0] = 9.93;
    d.Res.BarDia1[1][1][44][0] = 19;
    d.Res.BarDia2[1][1][44][0] = 16;
    d.Res.BarAs[1][1][44][0] = 12.00;
    d.Res.BarAs[5][2][44][0] = 5.00;  // outside the pull-out range
    d.Work.MemberForce[1] = {35.5, 10.456, 0, 0, 0, 0, 1};
    d.Work.MemberForce[2] = {100.0, 20.0, 0, 0, 0, 0, 1};
    // By hand (fyd = 345 / 1.0, γi = γb = 1.1 of the normal state):
    // horizontal bars, least steel D16 9.93 cm2 at (3, Ⅱ): Tud = 993 × 345 / 1.1
    // = 311441 N -> 311.441 kN, ratio 35500 × 1.1 / 311441 = 0.1254 -> 0.125;
    // vertical bars, only point 1 counts, D19,D16 12.00 cm2 at (1, Ⅰ) with half
    // the 20 cm pitch: Tud = 1200 × 345 / 1.1 = 376364 N, ratio 100000 × 1.1 /
    // 376364 = 0.2923 -> 0.292. The larger pair D22,D19 at point 6 and the
    // 5.00 cm2 at point 5 of the vertical bars do not govern.
    design_lsd::WritePullOutTableG();
    ExpectLines(Body(), GoldenLines("design_lsd", "pullout_rooms2x1.txt"));
    // Stored back: the record of the governing cell.
    EXPECT_DOUBLE_EQ(d.Work.MemberForce[1].Ratio, 0.125);
    EXPECT_DOUBLE_EQ(d.Work.MemberForce[1].Tud, 311.441);
    EXPECT_DOUBLE_EQ(d.Work.MemberForce[1].AsReq, 10.46);
    EXPECT_DOUBLE_EQ(d.Work.MemberForce[2].Ratio, 0.292);
    EXPECT_DOUBLE_EQ(d.Work.MemberForce[1].T, 35.5);
}

TEST_F(K4Test, PullOutWithoutSteelPrintsDashes) {
    core::DesignData& d = core::D();
    d.Inp.RoomCnt[2] = 3;  // direction 2 only
    d.Work.MemberForce[3] = {35.5, 10.0, 0, 0, 0, 0, 1};
    d.Work.MemberForce[4] = {35.5, 10.0, 0, 0, 0, 0, 1};
    design_lsd::WritePullOutTableG();
    const auto body = Body();
    EXPECT_TRUE(Has(body, "00   法線平行方向隔壁"));
    EXPECT_FALSE(Has(body, "00   法線直角方向隔壁"));
    EXPECT_TRUE(Has(body, "08      ----"));
    EXPECT_TRUE(Has(body, "09  ----"));
    EXPECT_TRUE(std::isinf(d.Work.MemberForce[3].Ratio));
}

// ---- Footing pages ----------------------------------------------------------

void SeedFooting() {
    core::DesignData& d = core::D();
    Seed(0, 0, 1, 2);
    d.Res.BarDia1[2][2][0][0] = 25;
    d.Res.BarDia2[2][2][0][0] = 0;
    d.Res.BarAs[2][2][0][0] = 25.34;
    for (int p = 1; p <= 2; ++p) {
        for (int s = 1; s <= 2; ++s) {
            for (int c = 1; c <= 3; ++c) {
                core::FootShearChkRec& R = d.Work.ReqRebar[p][s][c];
                R.Vd = 100 * c + 10 * s + p + 0.5;
                R.GammaI = c == 1 ? 1.1 : 1.0;
                R.GammaBc = 1.3;
                R.GammaBs = 1.1;
                R.BetaD = 0.98765;
                R.BetaP = 1.23456;
                R.BetaN = 1.0;
                R.BetaA = 2.34567;
                R.Fvcd = 0.456;
                R.Fdd = 1.234;
                R.Vcd = 300.25;
                R.RatioVcd = 0.45;
                R.Fwyd = 345;
                R.Z = 550.5;
                R.Vsd = 120.75;
                R.Vyd = 421.0;
                R.RatioVyd = 0.33;
                R.BetaW = 1.11111;
            }
        }
    }
    d.Res.FootShearRebar[1] = {13, 200, 2, 45, 0, 253.4};
}

TEST_F(K4Test, FootingPagesOfAQuayWallWithShearBarsOnBothSides) {
    core::DesignData& d = core::D();
    d.Opt.H19Flg = 1;
    d.Opt.ChlorideSw = 2;
    d.Inp.ChlorideSet.C0[4] = 13.0;
    d.Inp.ChlorideSet.DesignLife = 50;
    d.Inp.ChlorideSet.Clim = 1.2;
    d.Inp.Footing[0].Kind = 1;
    d.Opt.FootShearSw = 1;
    SeedFooting();
    d.Res.FootShearRebar[2] = {16, 250, 2, 90, 0, 397.2};
    design_lsd::WriteFootingCheckG();
    ExpectLines(Body(), GoldenLines("design_lsd", "footing_a.txt"));
    EXPECT_DOUBLE_EQ(d.Res.CrackWlim[0][0], 0.0035 * 70 * 0.1);
}

TEST_F(K4Test, FootingPagesOfABreakwaterWithDeepBeamShear) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 2;
    d.Inp.Footing[0].Kind = 2;
    d.Opt.FootShearSw = 2;
    SeedFooting();
    design_lsd::WriteFootingCheckG();
    ExpectLines(Body(), GoldenLines("design_lsd", "footing_b.txt"));
}

TEST_F(K4Test, FootingItemNumbersAndCrackLimitOfAHalfCentimetreCover) {
    core::DesignData& d = core::D();
    d.Opt.H19Flg = 1;  // chloride off: the shear item is the fourth
    d.Inp.Footing[0].Kind = 2;
    d.Opt.CoverSw = 1;
    d.Inp.Footing[0].CoverUp = 0.075;
    d.Inp.Footing[0].CoverLow = 0.07;
    SeedFooting();
    design_lsd::WriteFootingCheckG();
    const auto body = Body();
    EXPECT_TRUE(Has(body, "02   iv)せん断に対する検討"));
    // 0.0035 × 7.5 = 0.02625 -> 0.0263 on the upper row, whole cm on the lower.
    EXPECT_TRUE(Has(body, "10  0.0035x7.5=0.0263"));
    EXPECT_TRUE(Has(body, "10  0.0035x7=0.0245"));
    EXPECT_TRUE(Has(body, "05    D19  "));
}

// ---- Edge cases of the tables -------------------------------------------------

TEST_F(K4Test, CompressiveTableWithoutStructureFactorPrintsTheStoredStress) {
    core::DesignData& d = core::D();
    d.Opt.H19Flg = 1;
    d.Fac.GammaISvc = 0;
    Seed(3, 0, 1, 7);
    d.Res.SigmaCd[7][1][3][0] = 12.0;  // equal to 0.4 f'ck
    EXPECT_EQ(design_lsd::WriteCompTableG(3, 0, 1), 1);
    const auto body = Body();
    EXPECT_TRUE(Has(body, "50  0.00"));
    EXPECT_TRUE(Has(body, "60    7.1"));
    const auto it = std::find(body.begin(), body.end(), "00  Ⅰ 7");
    ASSERT_NE(it, body.end());
    EXPECT_EQ(*(it + 7), "09   12.00");
    EXPECT_EQ(*(it + 8), "10   12.00");
    EXPECT_EQ(*(it + 9), "11  ≦");
}

TEST_F(K4Test, TablesWithoutTheirCheckWriteNothing) {
    core::DesignData& d = core::D();
    Seed(45, 0, 1, 7);
    // An absent partition, the chloride check off, the H11 edition.
    design_lsd::WriteUltTableG(45, 0, 0, 1);
    design_lsd::WriteCrackTableG(45, 0, 1);
    EXPECT_FALSE(design_lsd::WriteChlorideTableG(3, 0, 1));
    EXPECT_EQ(design_lsd::WriteCompTableG(3, 0, 1), 0);
    // No moment in the situation: no table at all.
    d.Work.MomSummary = {};
    design_lsd::WriteUltTableG(3, 1, 0, 1);
    EXPECT_TRUE(Body().empty());
    // A chloride face below 0.0001: none either.
    d.Opt.ChlorideSw = 2;
    d.Inp.ChlorideSet.C0[1] = 0.0;
    EXPECT_FALSE(design_lsd::WriteChlorideTableG(3, 0, 1));
    EXPECT_TRUE(Body().empty());
}

TEST_F(K4Test, CellsWithoutBarsShowDashesAndTheNote) {
    core::DesignData& d = core::D();
    Seed(3, 0, 1, 7);
    d.Res.BarDia1[4][2][3][0] = 0;
    d.Res.BarAs[4][2][3][0] = 0;
    d.Res.Mud[4][2][3][1][0] = 0;
    d.Res.MudRatio[4][2][3][1][0] = design_lsd::kInfiniteRatio;
    d.Res.CrackW[4][2][3][0] = design_lsd::kInfiniteRatio;
    d.Res.NoBarLocFlg[3][0] = 1;
    design_lsd::WriteUltTableG(3, 0, 0, 1);
    design_lsd::WriteCrackTableG(3, 0, 1);
    const auto body = Body();
    EXPECT_TRUE(Has(body, "09  ----"));
    EXPECT_TRUE(Has(body, "09    ----"));
    EXPECT_EQ(std::count(body.begin(), body.end(), "00  注）配筋のない照査点は照査していません（NG）"), 2);
    for (const std::string& line : body) {
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    }
    EXPECT_EQ(core::CurrentReport().Close(), 0);
}

// ---- Check files --------------------------------------------------------------

TEST_F(K4Test, ChkG4OfABreakwater) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 2;
    for (int loc : {9, 10, 11, 12, 51, 52, 53, 54}) Seed(loc, 0, 1, loc < 51 ? 7 : 5);
    // H11 edition: no compressive-stress check ran, so the seeded γi·σ'c is
    // not shown; its column holds dashes in every serviceability block.
    ASSERT_EQ(design_lsd::WriteChkG4(), 0);
    ExpectLines(File("ChkG4.csv"), GoldenLines("design_lsd", "chkg4_breakwater.txt"));
}

TEST_F(K4Test, ChkG4OfAQuayWallWithOneRoomAcross) {
    core::DesignData& d = core::D();
    d.Opt.H19Flg = 1;
    for (int loc : {1, 2, 3, 4, 9, 10, 11, 12, 51, 52, 53, 54}) Seed(loc, 0, 1, loc < 51 ? 7 : 5);
    // No seismic moment on the slab: its seismic blocks were not checked.
    for (int loc = 51; loc <= 54; ++loc) {
        for (int p = 1; p <= 9; ++p) {
            for (int s = 1; s <= 5; ++s) d.Work.MomSummary[p][s][loc][3][0] = 0;
        }
    }
    ASSERT_EQ(design_lsd::WriteChkG4(), 0);
    const auto lines = File("ChkG4.csv");
    // 36 blocks: the 48 of a quay wall less the 8 ultimate and 4
    // serviceability blocks of room B, which was not designed.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "底版B法平下側"), 0);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty() && l[0] == ','; }),
              36);
    // Horizontal bars over rows 5 and 4, points 7 to 2.
    EXPECT_EQ(lines[2], "\"Ⅲ'-7\",\"  157.25\",\" 205.500\",\"0.57\"");
    EXPECT_TRUE(Has(lines, "\"Ⅰ'-2\",\"  142.25\",\" 204.500\",\"0.52\""));
    EXPECT_FALSE(Has(lines, "\"Ⅰ'-1\",\"  141.25\",\" 204.500\",\"0.51\""));
    EXPECT_TRUE(Has(lines, "\"Ⅱ-5\",\"    0.00\",\"    ----\",\"----\""));
    // H19: the compressive stress is printed.
    EXPECT_TRUE(Has(lines, "\"Ⅲ-7\",\"  237.25\",\"0.0123\",\"  437.25\",\"  5.30\""));
}

TEST_F(K4Test, ChkG4ThatCannotBeWrittenLeavesNoFile) {
    core::DesignData& d = core::D();
    d.Path.WorkDir = dir_.path() / "missing";
    os.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(design_lsd::WriteChkG4(), -1);
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_NE(os.msgBoxes[0].prompt.find("ChkG4.csv"), std::string::npos);
}

TEST_F(K4Test, SyousaBlocksOfABreakwaterSlab) {
    core::DesignData& d = core::D();
    d.Opt.FacilitySw = 2;
    d.Opt.ChlorideSw = 2;
    d.Inp.ChlorideSet.C0[2] = 13.0;
    Seed(52, 0, 1, 5);
    for (int p = 1; p <= 9; ++p) {
        for (int s = 1; s <= 5; ++s) d.Work.MomSummary[p][s][52][3][0] = 0;
    }
    ASSERT_EQ(design_lsd::WriteUltCsvG(52, 0, 0), 0);
    ASSERT_EQ(design_lsd::WriteUltCsvG(52, 1, 0), 0);
    ASSERT_EQ(design_lsd::WriteCrackCsvG(52, 0), 0);
    ASSERT_EQ(design_lsd::WriteChlorideCsvG(52, 0), 0);
    ExpectLines(File(design_lsd::kLsdCheckCsvFile), GoldenLines("design_lsd", "syousa_slab52_breakwater.txt"));
}

TEST_F(K4Test, SyousaChlorideBlockFollowsTheFaceAndTheSwitch) {
    core::DesignData& d = core::D();
    d.Inp.ChlorideSet.C0[0] = 13.0;
    d.Inp.ChlorideSet.C0[1] = 0.0;
    Seed(1, 0, 4, 7);
    Seed(2, 0, 4, 7);
    d.Opt.ChlorideSw = 3;  // anything but 2 is off
    ASSERT_EQ(design_lsd::WriteChlorideCsvG(2, 0), 0);
    EXPECT_TRUE(File(design_lsd::kLsdCheckCsvFile).empty());
    d.Opt.ChlorideSw = 2;
    ASSERT_EQ(design_lsd::WriteChlorideCsvG(1, 0), 0);
    EXPECT_TRUE(File(design_lsd::kLsdCheckCsvFile).empty());
    ASSERT_EQ(design_lsd::WriteChlorideCsvG(2, 0), 0);
    const auto lines = File(design_lsd::kLsdCheckCsvFile);
    ASSERT_EQ(lines.size(), 2u + 2u * 21u);
    EXPECT_EQ(lines[2], "Ⅰ'7");
    // The crack-width value starts in column 29 (16 bytes of caption).
    ASSERT_EQ(design_lsd::WriteCrackCsvG(2, 0), 0);
    EXPECT_TRUE(Has(File(design_lsd::kLsdCheckCsvFile), "W ひび割れ幅(cm)            0.0123"));
}

// ---- The section frame ----------------------------------------------------------

TEST_F(K4Test, FrameWithoutHaunchBitsStillAddsTheHaunchThird) {
    core::DesignData& d = core::D();
    core::CurrentReport().Abandon();
    ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K4.pdt", "部材の設計"), 0);
    d.Opt.HaunchBits = 0;
    d.Inp.Dims[5] = 0.3;  // h/3 = 10.0 cm
    d.Res.EffDepth[2][1][10][0] = 45.5;
    d.Opt.ChlorideSw = 2;
    d.Opt.H19Flg = 1;
    d.Inp.ChlorideSet.C0 = {};
    d.Inp.ChlorideSet.C0[3] = 0.0001;  // not above 0.0001: no chloride item
    // Only the frame is looked at; the figures of the rebar results are
    // written into the temporary folder as well.
    ASSERT_EQ(design_lsd::WriteK4BodyG(), 0);
    const auto body = Body();
    ASSERT_GE(body.size(), 5u);
    EXPECT_EQ(body[0], "$M0 部材の設計");
    EXPECT_TRUE(Has(body, "$0  有効厚b.pfm"));
    EXPECT_TRUE(Has(body, "32   45.5"));
    EXPECT_TRUE(Has(body, "33   55.5"));
    EXPECT_FALSE(Has(body, "$0  RCF_HGK52.PFM"));
    const auto sc = std::find(body.begin(), body.end(), "$0  LG_SCEX.PFM");
    ASSERT_NE(sc, body.end());
    EXPECT_EQ(*(sc + 1), "00  ⅱ)");
    EXPECT_FALSE(Has(body, "14    0.0"));  // one room each way: no partition depth
}

}  // namespace
