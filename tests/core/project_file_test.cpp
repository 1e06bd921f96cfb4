// The project file of the current layout: where every value goes, saving and
// opening again, texts, damaged files, failed saves, the newer-version
// refusal and the exchange files carried along by Save As.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/bar_series.h"
#include "core/companion_file.h"
#include "core/defaults.h"
#include "core/design_data.h"
#include "core/factors.h"
#include "core/project_file.h"
#include "core/textfile.h"
#include "project_file_support.h"
#include "support/long_numbers.h"
#include "support/scripted.h"
#include "support/tempdir.h"

using namespace core;
using testsupport::ReadCp932Lines;
using testsupport::NewProjectIn;

namespace {

// The text that follows the file's path in the box a failed read raises; the reason comes after a
// "\r".
const char* const kReadError = "読み込み中にエラー発生";
// Likewise for a failed write, which names the file or folder it could not write.
const char* const kWriteError = "書き込み中にエラー発生";

// The program's own number formatter, so expected lines match the writer's texts.
std::string Num(double v) { return FormatPlainNumber(v); }

// The first line where two files differ ("" when they are the same), so a
// failure shows one line rather than two whole files.
std::string FirstDifference(const testsupport::TempDir& dir, const std::string& a,
                            const std::string& b) {
    const std::vector<std::string> la = ReadCp932Lines(dir, a), lb = ReadCp932Lines(dir, b);
    for (size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const std::string x = i < la.size() ? la[i] : "(none)";
        const std::string y = i < lb.size() ? lb[i] : "(none)";
        if (x != y) return "line " + std::to_string(i + 1) + ": " + x + " | " + y;
    }
    return "";
}

// Reaches the factor through the member pointer recorded in the factor table, so a test can read
// or set a factor by its name; an unknown name records a failure and hands back a shared dummy so
// the caller can carry on.
double& Factor(const char* name) {
    const FactorDef* f = FindFactor(name);
    if (!f) {
        ADD_FAILURE() << "no factor " << name;
        static double dummy = 0;
        return dummy;
    }
    return D().Fac.*(f->Member);
}

// A project in which every stored value differs from its default and from
// its neighbours, every code within its kept range.
void SetEveryValue() {
    DesignData& d = D();
    InputData& in = d.Inp;
    OptionData& o = d.Opt;
    PresentationData& pr = d.Pres;

    in.Title = "港湾,第1工区";
    for (int i = 0; i <= 4; ++i) pr.WallName[i] = "W" + std::to_string(i);
    pr.SeaLandName = {"S0", "S1"};
    pr.HeadTrunkName = {"H0", "H1"};

    o.DesignMethodSw = 0, o.FacilitySw = 2, o.WallWidthSw = 3, o.WallConvSw = 3;
    o.HaunchBits = 995391, o.SlabBarOrderSw = 2, o.RebarPitchSw = 2, o.PullRangeSw = 2;
    o.FourEdgeSw = 5, o.FootShearSecSw = 3;
    o.LwlCheckSw = 2, o.SlabConvexSw = 4, o.SlabLoadCompSw = 3, pr.LoadDecCnt = 3;
    pr.MomDecCnt = 2, o.PullLoadSw = 1, o.OldWaveColSw = 4, o.CornerCorrSw = 2;
    o.WaveNegLoadSw = 2, o.RoundingSw = 1;
    o.InstallLoadSw = 2, o.SymRebarSw = 1, o.FootConvexSw = 3, o.MomSumStateSw = 2;
    o.FigTextSizeSw = 2, o.LidWeightSw = 2, o.CornerCorrOneRoomSw = 2, o.LambdaSw = 2;
    o.CalmCheckSw = 1, o.MatFrictionSw = 2;
    o.CoverSw = 2, o.FatLoadSw = 1, o.FatAltSw = 2, o.FatPhiSw = 3, o.BarDiaSw = 2;
    o.ChlorideSw = 2, o.AutoRebarRuleSw = 2, o.UpliftRangeSw = 1, o.PullWidthSw = 1;
    o.CornerWaveSw = 2;
    o.PullPosSw = 1, o.InnerWaterSw = 1, o.LandSurchSw = 1, o.WallLoadCompSw = 2;
    o.RebarStdSw = 1, in.Threshold = 0.85, o.HeadCaissonFlg = 1, o.HeadSidePatSw = 1;
    o.H19Flg = 0, o.WaveHeightSw = 0;
    o.FootShearSw = 2, o.RoomCompareSw = 1, o.SlabConvSw = 1, o.K2InputFlg = 1;
    in.K2Value = 0.75, o.UnbalMomCorrSw = 2, o.FigRotateSw = 1, o.SlabAllOutSw = 1;
    o.WaveHeightFatSw = 1, o.OmitHeadSlabFlg = 1;
    o.MarkSw = 1, o.BackEarthSw = 1;
    for (int i = 1; i <= 8; ++i) {
        in.TideChkFlg[i][0] = static_cast<std::int16_t>(i % 2);
        in.TideChkFlg[i][1] = static_cast<std::int16_t>((i + 1) % 2);
    }

    // Binary fractions, which print exactly.
    in.Level[1] = 12.5, in.Level[2] = 10.25, in.Level[3] = -8.125;
    in.Dims[1] = 4.5, in.Dims[2] = 5.25, in.Dims[3] = 4, in.Dims[4] = 5;
    const double dims[] = {0.312, 0.813, 0.07, 0.05, 0.075, 0.055, 1.5, 0.5, 0.8};
    in.Dims[5] = 0.3;
    in.Dims[11] = 9.99;  // no longer stored
    for (int i = 12; i <= 20; ++i) in.Dims[i] = dims[i - 12];
    in.Dims[36] = 0.05, in.Dims[38] = 0.3;
    in.WallThick = {0.5, 0.45, 0.4};
    in.RoomCnt[1] = 3, in.RoomCnt[2] = 2;
    const double tides[] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
    for (int i = 10; i <= 15; ++i) in.Level[i] = tides[i - 10];
    in.DesignCond.TideName = "H.H.W.L";
    FootingRec& f = in.Footing[0];
    f.Kind = 1, f.Width[2] = 1.5, f.TipHeight[2] = 0.6, f.RootHeight[2] = 0.9;
    f.CoverLow = 0.12, f.CoverUp = 0.1, f.Haunch[2] = 0.2;
    f.Width[0] = 7;  // derived, not stored
    for (int j = 1; j <= 5; ++j) {
        for (int k = 1; k <= 4; ++k) {
            in.Surcharge[k][j][0] = 10 * j + k;
            in.Surcharge[k][j][1] = 99;  // not stored
        }
    }
    in.FillK0 = 0.55;
    const double wts[] = {24.5, 22.5, 19.5, 9.5, 10.3, 17.5, 19.25, 21.5, 20.5, 21.75};
    for (int i = 1; i <= 10; ++i) in.DesignCond.UnitWt[i] = wts[i - 1];
    in.SurchWall = {5, 6};
    in.SurchWallQuake = {2.5, 3};
    for (int i = 0; i <= 7; ++i) {
        in.SurchRoom[i] = i + 1;
        in.SurchRoomQuake[i] = (i + 1) / 2.0;
    }
    in.DesignCond.RoomSurch = {0, 10, 11, 12};
    in.ExtraRoomNo = {3, 5};
    in.ExtraLoad = {4.5, 6.5};
    o.MomDivCnt = 6;
    in.BarSizeMax = 7, in.BarSizeMin = 3;
    for (int a = 0; a <= 1; ++a) {
        for (int b = 0; b <= 3; ++b) {
            in.WaveHeight[a][b] = a * 10 + b + 0.5;
            for (int c = 0; c <= 2; ++c) in.WaveHeightWall[a][b][c] = 100 * a + 10 * b + c;
        }
    }
    for (int dir = 0; dir <= 1; ++dir) {
        for (int g = 1; g <= 8; ++g) {
            for (int k = 1; k <= 10; ++k) {
                in.WaveP[g][dir].Value[k] = 100 * g + k + 1000 * dir;
                in.WaveP[g][dir].Pos[k] = -(100 * g + k + 1000 * dir);
            }
        }
    }
    for (int c = 1; c <= 4; ++c) {
        for (int k = 1; k <= 10; ++k) {
            in.EarthP[c].Value[k] = 50 * c + k;
            in.EarthP[c].Pos[k] = -(50 * c + k);
        }
    }
    for (int r = 1; r <= 20; ++r) {
        in.SlabReaction[r][0] = {10.0 * r, 1.0 * r, r + 0.5, static_cast<std::int16_t>(1 + r % 2)};
        in.SlabReaction[r][1] = {20.0 * r, 2.0 * r, r + 0.25, static_cast<std::int16_t>(2 - r % 2)};
    }
    for (int r = 1; r <= 16; ++r) {
        in.Uplift[r][0] = 3 * r, in.Uplift[r][1] = 4 * r;
        in.UpliftInner[r][0] = 5 * r, in.UpliftInner[r][1] = 6 * r;
    }
    in.UpliftTrapFlg = 1;
    in.DynGroundLevel = -12.5, in.DynKh = 0.15;
    in.DynWallSw = {1, 0, 1, 0};
    // Element 0 of this and of the shrinkage strains is not stored.
    in.DesignCond.AllowStress = {0, 180, 8, 0.8};
    in.Fyk = 390, in.Fuk = 560, in.Fck = 24, in.WlimCoefOut = 0.005, in.WlimCoefIn = 0.0045;
    in.ShrinkStrain = {0, 0.00015, 0.0002, 0.00025};
    in.Es = 200, in.Ec = 25;

    int n = 0;
    // Each factor in the table's order gets 1 + 0.01n, so no two share a value and a factor
    // written in the wrong place shows.
    for (const FactorDef& fd : FactorTable()) d.Fac.*(fd.Member) = 1 + 0.01 * ++n;

    for (int dir = 0; dir <= 1; ++dir) {
        FatInputRec& fi = in.FatInput[dir];
        fi.TideLevel = 1.25 + dir, fi.React1 = 100 - 20 * dir, fi.React2 = 50 - 10 * dir;
        fi.ReactWidth = 10 + 2 * dir, fi.ReactSide = static_cast<std::int16_t>(2 - dir);
        for (int r = 1; r <= 15; ++r) {
            for (int k = 1; k <= 10; ++k) {
                fi.WavePos[r][k] = r + k / 4.0 + dir;
                fi.WaveForce[r][k] = 3 * k + r + dir;
            }
            fi.CrestUplift[r] = 2 * r, fi.CrestReact1[r] = 10 * r, fi.CrestReact2[r] = 5 * r;
            fi.CrestWidth[r] = r + dir, fi.CrestSide[r] = 1;
            fi.Cycles[r] = 100 * r, fi.HD[r] = 10 - r * 0.5;
            fi.TroughUplift[r] = 3 * r, fi.TroughReact1[r] = 11 * r, fi.TroughReact2[r] = 4 * r;
            fi.TroughWidth[r] = r + 0.5, fi.TroughSide[r] = 2;
        }
    }
    in.FatInput[0].Surch = 7;
    in.FatInput[0].FootSurch = {0, 1, 2, 3, 4};
    in.FatInput[1].Surch = 7;  // the head direction takes the standard one's
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            for (int k = 1; k <= 2; ++k) {
                d.Res.ChkPtSection[i][j][k] = static_cast<std::int16_t>(2 * k + i - 2);
                d.Res.ChkPtPoint[i][j][k] = static_cast<std::int16_t>(4 * (k - 1) + 2 * (i - 1) + j);
            }
        }
    }
    in.ChlorideSet.K1 = 1, in.ChlorideSet.LayerCnt = 1, in.ChlorideSet.GammaCl = 1.2;
    in.ChlorideSet.Clim = 1.5, in.ChlorideSet.DesignLife = 100, in.ChlorideSet.Dk = 0.2;
    in.ChlorideSet.D0 = 150;
    in.ChlorideSet.C0 = {9, 1, 8, 2, 7, 3};
    o.UseEffCoverFlg = 1;
    in.EffCoverWallOut = {1.5, 2.5};
    in.EffCoverWallIn = {1.25, 2.25};
    in.EffCoverSlabLow = {1.75, 2.75};
    in.EffCoverSlabUp = {0.5, 3};
}

// The expected text of a factor line.
std::string FactorLine(std::initializer_list<const char*> names) {
    // Each name goes through Factor, so a misspelt name fails the test.
    std::string line;
    for (const char* name : names) {
        if (!line.empty()) line += ",";
        line += Num(Factor(name));
    }
    return line;
}

// Each test starts on a new project p.dov in a temporary folder of its own, and TearDown resets
// the shared design data so no value passes to the next test.
class ProjectFileTest : public testing::Test {
protected:
    void SetUp() override { NewProjectIn(dir_, "p.dov"); }
    void TearDown() override { ResetState(), InitData(); }

    // Saves, checks that no box came, and returns the lines of the file.
    std::vector<std::string> Save(const std::string& name = "p.dov") {
        // The base, the path less its extension, names the companion file: saving a.dov also
        // writes a.dor.
        D().Path.DataPath = dir_ / name;
        D().Path.DataBase = ProjectBase(D().Path.DataPath);
        // An empty old base is a plain save, which carries no exchange files.
        EXPECT_EQ(WriteDataFile({}), 0);
        EXPECT_TRUE(os_.msgBoxes.empty());
        return ReadCp932Lines(dir_, name);
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

TEST_F(ProjectFileTest, EveryValueGoesToItsLineAndPlace) {
    SetEveryValue();
    const std::vector<std::string> lines = Save();
    // Version 40 writes exactly 369 lines.
    ASSERT_EQ(lines.size(), 369u);

    std::vector<std::pair<int, std::string>> expected = {
        {1, "40"},
        {2, "\"港湾,第1工区\""},
        {3, "\"W0\",\"W1\",\"W2\",\"W3\",\"S0\",\"S1\",\"H0\",\"H1\",\"W4\""},
        {4, "0,2,3,3,995391,2,2,2,5,3"},
        {5, "2,4,3,3,2,1,4,2,2,1"},
        {6, "2,1,3,2,2,2,2,2,1,2"},
        {7, "2,1,2,3,2,2,2,1,1,2"},
        {8, "1,1,1,2,1,0.85,1,1,0,0"},
        {9, "2,1,1,1,0.75,2,1,1,1,1"},
        {10, "1,1,,,,,,,,"},
        {11, "1,0,1,0,1,0,1,0,0,1,0,1,0,1,0,1"},
        {12, "12.5,10.25,-8.125"},
        {13, "4.5,5.25,4,5"},
        {14, "0.3,0.312,0.813,0.07,0.05,0.075,0.055,1.5,0.5,0.8,0.05,0.3"},
        {15, "0.5,0.45,0.4"},
        {16, "3,2"},
        {17, "1.1,1.2,1.3,1.4,1.5,1.6,\"H.H.W.L\""},
        {18, "1,1.5,0.6,0.9,0.12,0.1,0.2"},
        {19, "11,12,13,14"},
        {21, "31,32,33,34"},
        {23, "51,52,53,54"},
        {24, "0.55"},
        {25, "24.5,22.5,19.5,9.5,10.3,17.5,19.25,21.5,20.5,21.75"},
        {26, "5,6"},
        {27, "2.5,3"},
        {28, "1,0.5"},
        {35, "8,4"},
        {36, "10,11,12"},
        {37, "3,4.5"},
        {38, "5,6.5"},
        {39, "6"},
        {40, "7,3"},
        {41, "0.5,1.5,2.5,3.5,10.5,11.5,12.5,13.5"},
        {42, "0,1,2,10,11,12,20,21,22,30,31,32,100,101,102,110,111,112,120,121,122,130,131,132"},
        {43, "101,102,103,104,105,106,107,108,109,110"},
        {44, "-101,-102,-103,-104,-105,-106,-107,-108,-109,-110"},
        {57, "801,802,803,804,805,806,807,808,809,810"},
        {59, "1101,1102,1103,1104,1105,1106,1107,1108,1109,1110"},
        {74, "-1801,-1802,-1803,-1804,-1805,-1806,-1807,-1808,-1809,-1810"},
        {75, "51,52,53,54,55,56,57,58,59,60"},
        {82, "-201,-202,-203,-204,-205,-206,-207,-208,-209,-210"},
        {83, "1.5,10,1,2"},
        {102, "20.5,200,20,1"},
        {103, "1.25,20,2,1"},
        {122, "20.25,400,40,2"},
        {123, "3,,"},
        {138, "48,,"},
        {139, "4,,"},
        {154, "64,,"},
        {155, "1"},
        {156, "5,,"},
        {172, "6,,"},
        {187, "96,,"},
        {188, "-12.5,0.15,1,0,1,0"},
        {189, "180,8,0.8"},
        {190, "390,560,24,0.005,0.0045,0.00015,0.0002,0.00025,200,25"},
        {191, FactorLine({"GammaFQwNormSlabDeadUlt", "GammaFQwNormSlabDeadSvc"})},
        {196, FactorLine({"GammaFQwNormSlabSurchUlt", "GammaFQwNormSlabSurchSvc"})},
        {197, FactorLine({"GammaFQwEqSlabDeadUlt"})},
        {200, FactorLine({"GammaFQwEqSlabReactUlt"})},
        {201, FactorLine({"GammaFQwEqWallWaterUlt"})},
        {203, FactorLine({"GammaFQwEqWallDynWaterUlt"})},
        {204, FactorLine({"GammaFQwFloatSlabDeadUlt", "GammaFQwFloatSlabDeadSvc"})},
        {205, FactorLine({"GammaFQwInstPartHydroDiffUlt", "GammaFQwInstPartHydroDiffSvc"})},
        {207, FactorLine({"GammaFQwFloatWallHydroUlt", "GammaFQwFloatWallHydroSvc"})},
        {208, FactorLine({"GammaFBwNormSlabDeadUlt", "GammaFBwNormSlabDeadSvc"})},
        {210, FactorLine({"GammaFBwNormWallEarthUlt", "GammaFBwNormWallEarthSvc"})},
        {212, FactorLine({"GammaFBwNormWallWaterUlt", "GammaFBwNormWallWaterSvc"})},
        {213, FactorLine({"GammaFBwWaveSlabDeadUlt", "GammaFBwWaveSlabDeadSvc",
                          "GammaFBwWaveSlabDeadUltDir"})},
        {218, FactorLine({"GammaFBwWaveWallInWaterUlt", "GammaFBwWaveWallInWaterSvc"})},
        {220, FactorLine({"GammaFBwWaveSlabReactVarUlt", "GammaFBwWaveSlabReactVarSvc",
                          "GammaFBwWaveSlabReactVarUltDir"})},
        {222, FactorLine({"GammaFBwWaveWallOutWaveUlt", "GammaFBwWaveWallOutWaveSvc"})},
        {226, FactorLine({"GammaFBwInstPartHydroDiffUlt", "GammaFBwInstPartHydroDiffSvc"})},
        {227, FactorLine({"GammaCUlt", "GammaCSvc", "GammaCFat", "GammaSUlt", "GammaSSvc",
                          "GammaSFat"})},
        {228, FactorLine({"GammaBBendUlt", "GammaBBendUltEq", "GammaBShearConcUlt",
                          "GammaBShearConcUltEq", "GammaBShearBarUlt", "GammaBShearBarUltEq",
                          "GammaBSvc", "GammaBFat"})},
        {229, FactorLine({"GammaIUltEq", "GammaIUlt", "GammaISvc", "GammaIFat"}) + ",,,,"},
        {230, "1.25,100,50,10,2"},
        {231, "7,1,2,3,4"},
        {232, "1.25,4,1.5,7,1.75,10,2,13,2.25,16,2.5,19,2.75,22,3,25,3.25,28,3.5,31"},
        {233, "2,10,5,1,1"},
        {234, "100,9.5"},
        {235, "3,11,4,1.5,2"},
        {291, "45,165,60,15.5,2"},
        {292, "1,1"},
        {293, "1,2"},
        {294, "2,3"},
        {295, "2,4"},
        {296, "3,5"},
        {299, "4,8"},
        {300, "1,1,1.2,1.5,100,0.2,150"},
        {301, "9,1,8,2,7,3"},
        {302, "2.25,80,40,12,1"},
        {303, "2.25,5,2.5,8,2.75,11,3,14,3.25,17,3.5,20,3.75,23,4,26,4.25,29,4.5,32"},
        {305, "100,9.5"},
        {363, "1"},
        {364, "1.5,2.5"},
        {365, "1.25,2.25"},
        {366, "1.75,2.75"},
        {367, "0.5,3"},
        {368, ","},
        {369, "2007"},
    };
    // Table entries count lines from 1; the vector counts from 0.
    for (const auto& [line, text] : expected) {
        EXPECT_EQ(lines[line - 1], text) << "line " << line;
    }
    // Every load factor line holds one load: 36 lines from 191 to 226.
    for (int line = 191; line <= 226; ++line) {
        const size_t commas = std::count(lines[line - 1].begin(), lines[line - 1].end(), ',');
        EXPECT_LE(commas, 2u) << "line " << line;
    }
}

// Varied projects: save, open, save again gives the same bytes, and the
// opened data hold what was saved.
struct VariedProject {
    const char* name;
    std::function<void()> set;
};

// Fills every third member 0, 3 ... 82 of both tables; the area seed + m + s / 10 + p / 100 +
// 1000t shows where it sits, so seed 1 with m = 3, s = 1, p = 1, t = 1 gives 1004.11.
void SetBarArrangement(int seed) {
    ResultData& r = D().Res;
    for (int t = 0; t <= 1; ++t) {
        for (int m = 0; m <= 82; m += 3) {
            for (int s = 1; s <= 5; ++s) {
                for (int p = 1; p <= 9; ++p) {
                    r.BarAs[p][s][m][t] = seed + m + s * 0.1 + p * 0.01 + t * 1000;
                    r.BarDia1[p][s][m][t] = static_cast<std::int16_t>(13 + 3 * (p % 4));
                    // Odd positions get no second bar.
                    r.BarDia2[p][s][m][t] = static_cast<std::int16_t>(p % 2 ? 0 : 10 + s);
                    r.BarStateFlg[p][s][m][t] = static_cast<std::int16_t>((p + s + m) % 4);
                }
            }
        }
    }
    r.FootShearRebar[1] = {13, 150, 3, 60, 0, 0};
    r.FootShearRebar[2] = {16, 250, 2, 45, 0, 0};
    // Marks the project calculated and edited, so the results are part of what is saved.
    D().State.CalcFlg = 1;
    D().State.EditFlg = 1;
}

const VariedProject kVaried[] = {
    {"defaults of a new project", [] {}},
    {"quay wall, allowable stress, one room",
     [] {
         D().Opt.DesignMethodSw = 0, D().Opt.H19Flg = 0, D().Opt.FacilitySw = 1;
         // With the method switches changed, the safety factors are set again to match them.
         InitSafetyFactor(0);
         D().Inp.Title = "岸壁 -5.5m";
         D().Inp.Dims[1] = 3.85, D().Inp.Dims[2] = 4.1;
         D().Inp.SlabReaction[1][0] = {152.3, 98.7, 12.4, 2};
         // A width of 1e-7 checks that tiny values survive the round trip.
         D().Inp.SlabReaction[3][0] = {210, 0, 1e-7, 1};
         // Sixteen significant digits, none of which the round trip may lose.
         D().Inp.EarthP[2].Pos[1] = 1.5, D().Inp.EarthP[2].Value[1] = 33.33333333333333;
         SetBarArrangement(1);
     }},
    {"breakwater head caisson, limit state H19, eight by three rooms, TCVN, fatigue",
     [] {
         D().Opt.FacilitySw = 2, D().Opt.HeadCaissonFlg = 1, D().Opt.OmitHeadSlabFlg = 1;
         D().Opt.RebarStdSw = 1, D().Inp.BarSizeMax = 9, D().Inp.BarSizeMin = 0;
         D().Inp.RoomCnt[1] = 8, D().Inp.RoomCnt[2] = 3;
         D().Inp.DesignCond.TideName = "H.H.W.L";
         for (int dir = 0; dir <= 1; ++dir) {
             FatInputRec& f = D().Inp.FatInput[dir];
             f.TideLevel = 1.8, f.React1 = 120.5, f.React2 = 33.25, f.ReactWidth = 14;
             f.ReactSide = 1;
             for (int r = 1; r <= 6; ++r) {
                 f.HD[r] = 9.6 - 1.2 * r, f.Cycles[r] = 0.5 * r;
                 for (int k = 1; k <= 4; ++k) {
                     f.WavePos[r][k] = 3.0 - k * 1.7;
                     f.WaveForce[r][k] = 85.123 / k;
                 }
                 f.CrestWidth[r] = 14, f.CrestSide[r] = 2, f.TroughSide[r] = 1;
             }
         }
         D().Inp.FatInput[1].Surch = D().Inp.FatInput[0].Surch = 10;
         // A small negative value with nine significant digits.
         D().Inp.WaveP[1][1].Value[1] = -0.000123456789;
         D().Res.ChkPtPoint[1][1][1] = 7;
         SetBarArrangement(2);
     }},
    {"breakwater standard caisson, limit state H11, six divisions, one by one",
     [] {
         D().Opt.FacilitySw = 2, D().Opt.H19Flg = 0, D().Opt.MomDivCnt = 6;
         InitSafetyFactor(0);
         InitCheckPointRange();
         D().Pres.LoadDecCnt = 3, D().Pres.MomDecCnt = 3;
         D().Opt.HaunchBits = 0x3F;
         D().Inp.Footing[0] = {3, {0, 0, 2.25}, {0, 0, 0.5}, {0, 0, 0.5}, {0, 0, 0.3}, 0.09, 0.11};
         // 1e12 checks very large values.
         D().Inp.Level[15] = 1e12;
         // One third as a double needs seventeen digits to reopen as the same double.
         D().Inp.Fck = 1.0 / 3.0;
         SetBarArrangement(3);
     }},
    {"every value set", SetEveryValue},
};

TEST_F(ProjectFileTest, SaveOpenSaveGivesTheSameBytes) {
    for (const VariedProject& p : kVaried) {
        SCOPED_TRACE(p.name);
        // Every row starts from a fresh reset in the same folder; each overwrites the files of the
        // row before.
        NewProjectIn(dir_, "a.dov");
        // The old wave-column selector is on no screen and never reset: a
        // project that was ever opened holds a kept code, a brand-new one 0.
        D().Opt.OldWaveColSw = 2;
        p.set();
        // Taken before the save and compared after opening; the rows that call SetBarArrangement
        // fill member 3.
        const std::string title = D().Inp.Title;
        const std::int16_t rooms = D().Inp.RoomCnt[1];
        const double barAs = D().Res.BarAs[1][1][3][1];
        Save("a.dov");

        // Reset as New does, so what matches below can only have come from the file.
        ResetState(), InitData();
        ASSERT_EQ(OpenDataFile(dir_ / "a.dov"), 0);
        EXPECT_TRUE(os_.msgBoxes.empty());
        EXPECT_EQ(D().Inp.Title, title);
        EXPECT_EQ(D().Inp.RoomCnt[1], rooms);
        EXPECT_EQ(D().Res.BarAs[1][1][3][1], barAs);
        // Opening sets the base from the path it opened.
        EXPECT_EQ(D().Path.DataBase, dir_ / "a");

        // Opening and saving again must reproduce both files byte for byte.
        Save("b.dov");
        EXPECT_EQ(FirstDifference(dir_, "a.dov", "b.dov"), "");
        EXPECT_EQ(FirstDifference(dir_, "a.dor", "b.dor"), "");
        // No number with binary noise, though these projects hold values
        // such as 33.33333333333333, 1 / 3 and sums of tenths.
        for (const char* file : {"a.dov", "a.dor"}) {
            EXPECT_EQ(testsupport::LongNumbers(dir_.Read(file)), std::vector<std::string>{}) << file;
        }
    }
}

// Values typed on the screens and left a step off by arithmetic (a level
// typed 4.6 and held as 46 × 0.1) are saved as typed, open as the typed
// value, and save again to the same bytes. A file of an older version
// that holds the 17-digit texts still opens to those very values.
TEST_F(ProjectFileTest, TypedValuesAreSavedAsTyped) {
    auto& lv = D().Inp.Level;
    lv[1] = 46 * 0.1;       // 4.6000000000000005
    lv[2] = -137 * 0.1;     // -13.700000000000001
    lv[3] = 3099 * 0.01;    // 30.990000000000002
    // Confirms the arithmetic really left the value a step off 4.6.
    ASSERT_NE(lv[1], 4.6);
    std::vector<std::string> lines = Save("a.dov");
    EXPECT_EQ(lines[11], "4.6,-13.7,30.99");

    ResetState(), InitData();
    ASSERT_EQ(OpenDataFile(dir_ / "a.dov"), 0);
    EXPECT_EQ(lv[1], 4.6);
    EXPECT_EQ(lv[2], -13.7);
    EXPECT_EQ(lv[3], 30.99);
    Save("b.dov");
    EXPECT_EQ(dir_.Read("b.dov"), dir_.Read("a.dov"));

    lines[11] = "4.6000000000000005,-13.700000000000001,30.990000000000002";
    testsupport::WriteCp932Lines(dir_, "a.dov", lines);
    ASSERT_EQ(OpenDataFile(dir_ / "a.dov"), 0);
    // The long texts must read back to the exact doubles, not to the short typed values.
    EXPECT_EQ(lv[1], 46 * 0.1);
    EXPECT_EQ(lv[2], -137 * 0.1);
    EXPECT_EQ(lv[3], 3099 * 0.01);
    // The next save writes the short texts again.
    EXPECT_EQ(Save("c.dov")[11], "4.6,-13.7,30.99");
}

TEST_F(ProjectFileTest, TextsWithCommasAndQuotesSurvive) {
    struct Row {
        const char* text;
        const char* stored;  // between the quotes of the file
    };
    // A straight double quote is stored as a full-width one so it cannot close the quoted item,
    // and opening turns it back, as the checks after opening show.
    const Row rows[] = {
        {"a,b", "a,b"},
        {"工区\"A\"", "工区＂A＂"},
        {"\"", "＂"},
        {"\"\",\"", "＂＂,＂"},
        {"", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        NewProjectIn(dir_, "p.dov");
        D().Inp.Title = r.text;
        D().Pres.WallName[2] = r.text;
        D().Inp.DesignCond.TideName = r.text;
        const std::vector<std::string> lines = Save();
        ASSERT_EQ(lines.size(), 369u);
        EXPECT_EQ(lines[1], std::string("\"") + r.stored + "\"");
        EXPECT_EQ(lines[3], "1,1,1,2,995391,1,3,1,2,1");  // the items after are in place

        ASSERT_EQ(OpenDataFile(dir_ / "p.dov"), 0);
        EXPECT_EQ(D().Inp.Title, r.text);
        EXPECT_EQ(D().Pres.WallName[2], r.text);
        EXPECT_EQ(D().Inp.DesignCond.TideName, r.text);
        EXPECT_EQ(D().Opt.RebarPitchSw, 3);
    }
}

// Bytes that code page 932 cannot decode (0x80, 0xFD, 0xFF, a lead byte
// before the closing quote) would turn into "?" at the next save. The
// project opens, and the engineer is told which item of which line.
TEST_F(ProjectFileTest, UndecodableTextOpensWithANotice) {
    struct Row {
        const char* what;
        int line;             // 1-based
        const char* item;
        std::string bytes;    // the whole quoted item as it stands in the file
    };
    const Row rows[] = {
        {"0x80 in the title", 2, "タイトル", "\"\x80" + Utf8ToCp932("業務") + "\""},
        {"0xFD and 0xFF in the title", 2, "タイトル", "\"\xFD\xFF\""},
        {"lead byte before the closing quote", 2, "タイトル", "\"A\x82\""},
        {"a wall name", 3, "側壁の名称", "\"\xFF\""},
        {"the arbitrary tide's name", 17, "任意潮位の名称", "\"\x80\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NewProjectIn(dir_, "p.dov");
        // Unique placeholders, so find locates exactly the item to overwrite.
        D().Inp.Title = "TITLE";
        D().Pres.WallName[0] = "WALL0";
        D().Inp.DesignCond.TideName = "TIDE";
        Save();
        std::string bytes = dir_.Read("p.dov");
        const std::string placeholder = r.line == 2 ? "\"TITLE\"" : r.line == 3 ? "\"WALL0\"" : "\"TIDE\"";
        // Raw bytes go straight into the file, past the code-page conversion.
        bytes.replace(bytes.find(placeholder), placeholder.size(), r.bytes);
        dir_.Write("p.dov", bytes);

        // Only the answer is queued; the prompt is checked below.
        os_.QueueMsgBox(plat::ID_OK);
        ASSERT_EQ(OpenDataFile(dir_ / "p.dov"), 0);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_EQ(os_.msgBoxes[0].prompt, PathToUtf8(dir_ / "p.dov") + "\n" + std::to_string(r.line) + "行目: " +
                                              r.item + "の文字の一部を読めません。保存すると「?」になります。");
        EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONINFORMATION);
        os_.msgBoxes.clear();
        EXPECT_EQ(D().Path.DataPath, dir_ / "p.dov");
        EXPECT_EQ(D().Opt.RebarPitchSw, 3);  // everything after the text is read
        // A project without such bytes says nothing.
        Save();
        ASSERT_EQ(OpenDataFile(dir_ / "p.dov"), 0);
        EXPECT_TRUE(os_.msgBoxes.empty());
    }
}

TEST_F(ProjectFileTest, ValuesTheReaderReplacesComeBackReplaced) {
    struct Row {
        const char* what;
        std::function<void()> set;
        std::function<bool()> check;
    };
    // Each row sets a value, saves and opens, and its check holds only for the value the reader
    // puts in its place: a threshold of 0.005 opens as 1.0 while 0.01 stays, FourEdgeSw 0 opens as
    // 1 while 9 stays, and direction 1's fatigue surcharge opens as direction 0's.
    const Row rows[] = {
        {"threshold below 1 %", [] { D().Inp.Threshold = 0.005; },
         [] { return D().Inp.Threshold == 1.0; }},
        {"threshold of 1 % kept", [] { D().Inp.Threshold = 0.01; },
         [] { return D().Inp.Threshold == 0.01; }},
        {"four load decimals", [] { D().Pres.LoadDecCnt = 4; },
         [] { return D().Pres.LoadDecCnt == 3; }},
        {"k1 of the chloride check", [] { D().Inp.ChlorideSet.K1 = 2.0; },
         [] { return D().Inp.ChlorideSet.K1 == 1.0; }},
        {"layer count of the chloride check", [] { D().Inp.ChlorideSet.LayerCnt = 3.0; },
         [] { return D().Inp.ChlorideSet.LayerCnt == 1.0; }},
        {"mark switch 5", [] { D().Opt.MarkSw = 5; }, [] { return D().Opt.MarkSw == 0; }},
        {"back earth switch 2", [] { D().Opt.BackEarthSw = 2; },
         [] { return D().Opt.BackEarthSw == 0; }},
        {"four-edge switch 0", [] { D().Opt.FourEdgeSw = 0; },
         [] { return D().Opt.FourEdgeSw == 1; }},
        {"four-edge switch 9 kept", [] { D().Opt.FourEdgeSw = 9; },
         [] { return D().Opt.FourEdgeSw == 9; }},
        {"old wave column 0", [] { D().Opt.OldWaveColSw = 0; },
         [] { return D().Opt.OldWaveColSw == 2; }},
        {"footing shear section 0", [] { D().Opt.FootShearSecSw = 0; },
         [] { return D().Opt.FootShearSecSw == 3; }},
        {"head-direction fatigue surcharges",
         [] {
             D().Inp.FatInput[0].Surch = 8;
             D().Inp.FatInput[1].Surch = 3;
             D().Inp.FatInput[1].FootSurch[2] = 5;
         },
         [] { return D().Inp.FatInput[1].Surch == 8 && D().Inp.FatInput[1].FootSurch[2] == 0; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NewProjectIn(dir_, "p.dov");
        r.set();
        Save();
        ASSERT_EQ(OpenDataFile(dir_ / "p.dov"), 0);
        EXPECT_TRUE(r.check());
    }
}

// Splits a record into its items, keeping the quotes of texts.
std::vector<std::string> SplitItems(const std::string& line) {
    // A quote toggles the quoted state and stays in the item, so commas inside texts do not split:
    // "a,b",3 gives "a,b" and 3, and an empty line gives one empty item.
    std::vector<std::string> items(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

// The writer's line breaks are part of the format: a line that ends before
// its last item or holds items after it means that the items from there on
// would land one place off. Such a file is refused with its line, and the
// project open before stays open.
struct LayoutCase {
    const char* what;
    // Edits the lines of both files before they are written out.
    std::function<void(std::vector<std::string>& dov, std::vector<std::string>& dor)> apply;
    const char* detail;  // the second line of the message
};

const LayoutCase kLayoutCases[] = {
    // The check points (lines 292-299) hold two Integers per line.
    {"an empty line inserted after line 295",
     [](auto& dov, auto&) { dov.insert(dov.begin() + 295, ""); }, "296行目: 行の項目が足りません。"},
    {"line 296 deleted: line 299 then holds the chloride line's seven items",
     [](auto& dov, auto&) { dov.erase(dov.begin() + 295); }, "299行目: 行の項目が多すぎます。"},
    {"one item per line", [](auto& dov, auto&) {
         std::vector<std::string> moved;
         for (const std::string& l : dov) {
             for (const std::string& item : SplitItems(l)) moved.push_back(item);
         }
         dov = moved;
     },
     "3行目: 行の項目が足りません。"},
    {"seven items per line", [](auto& dov, auto&) {
         std::vector<std::string> items, moved;
         for (const std::string& l : dov) {
             for (const std::string& item : SplitItems(l)) items.push_back(item);
         }
         for (size_t i = 0; i < items.size(); ++i) {
             if (i % 7 == 0) moved.push_back(items[i]);
             else moved.back() += "," + items[i];
         }
         dov = moved;
     },
     "1行目: 行の項目が多すぎます。"},
    {"two lines joined", [](auto& dov, auto&) {
         dov[40] += "," + dov[41];
         dov.erase(dov.begin() + 41);
     },
     "41行目: 行の項目が多すぎます。"},
    {"items after the end mark", [](auto& dov, auto&) { dov.push_back("1,2,\"more\""); },
     "370行目: データの終わりに余分な項目があります。"},
    {"items in place of the end mark", [](auto& dov, auto&) { dov.back() = "1,2,\"more\""; },
     "369行目: データの終わりに余分な項目があります。"},
    {"an item after a run of empty lines", [](auto& dov, auto&) {
         dov.insert(dov.end(), 50, "");
         dov.push_back("0");
     },
     "420行目: データの終わりに余分な項目があります。"},
    // The companion file: 100,000 empty lines after its first line would
    // otherwise read every bar arrangement as 0.
    {"companion file with 100,000 empty lines after line 1",
     [](auto&, auto& dor) { dor.insert(dor.begin() + 1, 100000, ""); },
     "「bad.dor」の3行目: 行の項目が足りません。"},
    {"companion file with two lines joined", [](auto&, auto& dor) {
         dor[2] += "," + dor[3];
         dor.erase(dor.begin() + 3);
     },
     "「bad.dor」の3行目: 行の項目が多すぎます。"},
    {"companion file with items at its end", [](auto&, auto& dor) { dor.push_back("0"); },
     "「bad.dor」の3659行目: データの終わりに余分な項目があります。"},
};

TEST_F(ProjectFileTest, FileThatLeftItsLayoutIsRefusedWithItsLine) {
    SetEveryValue();
    SetBarArrangement(5);
    // One good pair of files, copied fresh by every case.
    const std::vector<std::string> goodDov = Save("good.dov");
    const std::vector<std::string> goodDor = ReadCp932Lines(dir_, "good.dor");
    // The project open before each case; a refused file must leave it as it is.
    NewProjectIn(dir_, "prev.dov");
    D().Inp.Title = "前の業務";
    Save("prev.dov");
    ASSERT_EQ(OpenDataFile(dir_ / "prev.dov"), 0);
    const std::string prevDov = dir_.Read("prev.dov");
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> dov = goodDov, dor = goodDor;
        c.apply(dov, dor);
        testsupport::WriteCp932Lines(dir_, "bad.dov", dov);
        testsupport::WriteCp932Lines(dir_, "bad.dor", dor);
        os_.QueueMsgBox(plat::ID_OK, PathToUtf8(dir_ / "bad.dov") + kReadError + "\r" + c.detail);
        // -1 means the file was refused.
        EXPECT_EQ(OpenDataFile(dir_ / "bad.dov"), -1);
        os_.msgBoxes.clear();
        EXPECT_EQ(D().Path.DataPath, dir_ / "prev.dov");
        EXPECT_EQ(D().Inp.Title, "前の業務");
        // The save after a refusal still goes to prev.dov and writes the bytes it held.
        EXPECT_EQ(WriteDataFile({}), 0);
        EXPECT_TRUE(dir_.Read("prev.dov") == prevDov);
    }
}

// What the layout allows after its last item: nothing, the end mark, and
// line ends; a missing end mark is no fault.
TEST_F(ProjectFileTest, EndMarkAndEmptyLinesAfterItAreAccepted) {
    SetEveryValue();
    const std::vector<std::string> good = Save("a.dov");
    struct Row {
        const char* what;
        std::function<void(std::vector<std::string>&)> apply;
    };
    const Row rows[] = {
        {"as written", [](auto&) {}},
        {"without the end mark", [](auto& l) { l.pop_back(); }},
        {"empty lines after the end mark", [](auto& l) { l.insert(l.end(), 1000, ""); }},
        {"blanks around the end mark", [](auto& l) { l.back() = " 2007 "; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<std::string> lines = good;
        r.apply(lines);
        testsupport::WriteCp932Lines(dir_, "m.dov", lines);
        // The companion file is found by base name, so m.dov needs an m.dor beside it.
        dir_.Write("m.dor", dir_.Read("a.dor"));
        ASSERT_EQ(OpenDataFile(dir_ / "m.dov"), 0);
        Save("b.dov");
        EXPECT_EQ(FirstDifference(dir_, "a.dov", "b.dov"), "");
    }
}

TEST_F(ProjectFileTest, NumbersInOtherNotationsAreRead) {
    Save();
    std::vector<std::string> lines = ReadCp932Lines(dir_, "p.dov");
    // Leading points and an exponent in capitals.
    lines[11] = ".5,-.25,1E-05";             // Level 1..3
    lines[38] = " 6 ";                       // MomDivCnt with blanks
    // Halfway values round to the even integer: 2.5 and 1.5 both read as 2.
    lines[15] = "2.5,1.5";                   // Integers round half to even
    testsupport::WriteCp932Lines(dir_, "p.dov", lines);
    ASSERT_EQ(OpenDataFile(dir_ / "p.dov"), 0);
    EXPECT_EQ(D().Inp.Level[1], 0.5);
    EXPECT_EQ(D().Inp.Level[2], -0.25);
    EXPECT_EQ(D().Inp.Level[3], 1e-5);
    EXPECT_EQ(D().Opt.MomDivCnt, 6);
    EXPECT_EQ(D().Inp.RoomCnt[1], 2);
    EXPECT_EQ(D().Inp.RoomCnt[2], 2);
}

// ---------------------------------------------------------------------------
// Damaged files: the Part's message, and the previous project stays open.
// ---------------------------------------------------------------------------

struct Damage {
    const char* what;
    std::function<void(std::vector<std::string>& dov, std::vector<std::string>& dor)> apply;
    // The second line of the message: where and why, worked out from the
    // layout of the two files.
    const char* reason;
    // When true, the companion file is deleted and not written again.
    bool removeCompanion = false;
};

void SetItem(std::vector<std::string>& lines, int line, int item, const std::string& value) {
    // Line and item are both counted from 1; splitting keeps the quotes, so texts rejoin
    // unchanged.
    std::vector<std::string> items = SplitItems(lines[line - 1]);
    items[item - 1] = value;
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) joined += (i ? "," : "") + items[i];
    lines[line - 1] = joined;
}

const Damage kDamages[] = {
    {"cut short in the factor lines", [](auto& dov, auto&) { dov.resize(200); },
     "201行目: ファイルが途中で終わっています。"},
    {"cut short in the middle of a line", [](auto& dov, auto&) {
         dov.resize(300);
         dov.back() = "3,";
     }, "301行目: ファイルが途中で終わっています。"},
    {"cut short after the version", [](auto& dov, auto&) { dov.resize(1); },
     "2行目: ファイルが途中で終わっています。"},
    {"empty file", [](auto& dov, auto&) { dov.clear(); }, "ファイルが空です。"},
    {"text where a number belongs", [](auto& dov, auto&) { SetItem(dov, 39, 1, "abc"); },
     "39行目: 1番目の項目が数値ではありません。"},
    {"quoted text where a number belongs", [](auto& dov, auto&) { SetItem(dov, 12, 2, "\"x\""); },
     "12行目: 2番目の項目が数値ではありません。"},
    {"number followed by text", [](auto& dov, auto&) { SetItem(dov, 13, 1, "4.5m"); },
     "13行目: 1番目の項目が数値ではありません。"},
    {"version that is text", [](auto& dov, auto&) { dov[0] = "\"ver\""; },
     "1行目: ケーソン部材設計のデータファイルではありません。"},
    {"negative version", [](auto& dov, auto&) { dov[0] = "-3"; },
     "1行目: ケーソン部材設計のデータファイルではありません。"},
    {"integer beyond 16 bits", [](auto& dov, auto&) { SetItem(dov, 16, 1, "40000"); },
     "16行目: 1番目の項目の値が範囲外です。"},
    {"long beyond 32 bits", [](auto& dov, auto&) { SetItem(dov, 4, 5, "3000000000"); },
     "4行目: 5番目の項目の値が範囲外です。"},
    {"design method 2", [](auto& dov, auto&) { SetItem(dov, 4, 1, "2"); },
     "4行目: 「DesignMethodSw」の値が範囲外です。"},
    {"facility 3", [](auto& dov, auto&) { SetItem(dov, 4, 2, "3"); },
     "4行目: 「FacilitySw」の値が範囲外です。"},
    {"pitch class 0", [](auto& dov, auto&) { SetItem(dov, 4, 7, "0"); },
     "4行目: 「RebarPitchSw」の値が範囲外です。"},
    {"room count 9", [](auto& dov, auto&) { SetItem(dov, 16, 2, "9"); },
     "16行目: 「RoomCnt(2)」の値が範囲外です。"},
    {"room count 0", [](auto& dov, auto&) { SetItem(dov, 16, 1, "0"); },
     "16行目: 「RoomCnt(1)」の値が範囲外です。"},
    {"footing kind 4", [](auto& dov, auto&) { SetItem(dov, 18, 1, "4"); },
     "18行目: 「Footing(0).Kind」の値が範囲外です。"},
    {"moment divisions 10", [](auto& dov, auto&) { SetItem(dov, 39, 1, "10"); },
     "39行目: 「MomDivCnt」の値が範囲外です。"},
    {"bar size 12", [](auto& dov, auto&) { SetItem(dov, 40, 1, "12"); },
     "40行目: 「BarSizeMax」の値が範囲外です。"},
    {"bar size -1", [](auto& dov, auto&) { SetItem(dov, 40, 2, "-1"); },
     "40行目: 「BarSizeMin」の値が範囲外です。"},
    // Lines 83 to 102 hold the reactions of rows 1 to 20.
    {"reaction side 0", [](auto& dov, auto&) { SetItem(dov, 90, 4, "0"); },
     "90行目: 「SlabReaction(8, 0).Side」の値が範囲外です。"},
    {"extra-load room 9", [](auto& dov, auto&) { SetItem(dov, 37, 1, "9"); },
     "37行目: 「ExtraRoomNo(0)」の値が範囲外です。"},
    {"check point 10", [](auto& dov, auto&) { SetItem(dov, 292, 2, "10"); },
     "292行目: 「ChkPtPoint(1, 1, 1)」の値が範囲外です。"},
    // Line 233 is the crest line of rank 1.
    {"fatigue side 3", [](auto& dov, auto&) { SetItem(dov, 233, 5, "3"); },
     "233行目: 「FatInput(0).CrestSide(1)」の値が範囲外です。"},
    {"companion file missing", [](auto&, auto&) {}, "「bad.dor」: ファイルが見つかりません。", true},
    {"companion file cut short", [](auto&, auto& dor) { dor.resize(2000); },
     "「bad.dor」の2001行目: ファイルが途中で終わっています。"},
    // Line 4 of the companion file holds the main bars of location 0,
    // section 1; line 5 the second bars; line 1830 the first shear bar.
    {"companion diameter -1", [](auto&, auto& dor) { SetItem(dor, 4, 1, "-1"); },
     "「bad.dor」の4行目: 鉄筋径の値が範囲外です。"},
    {"companion diameter 60", [](auto&, auto& dor) { SetItem(dor, 5, 9, "60"); },
     "「bad.dor」の5行目: 鉄筋径の値が範囲外です。"},
    {"companion text for a number", [](auto&, auto& dor) { SetItem(dor, 3, 3, "x"); },
     "「bad.dor」の3行目: 3番目の項目が数値ではありません。"},
    {"companion shear bar diameter 99", [](auto&, auto& dor) { SetItem(dor, 1830, 1, "99"); },
     "「bad.dor」の1830行目: 鉄筋径の値が範囲外です。"},
};

TEST_F(ProjectFileTest, DamagedFileShowsTheMessageAndChangesNothing) {
    // The damaged files start from a good one.
    SetEveryValue();
    SetBarArrangement(5);
    Save("good.dov");
    const std::vector<std::string> goodDov = ReadCp932Lines(dir_, "good.dov");
    const std::vector<std::string> goodDor = ReadCp932Lines(dir_, "good.dor");

    for (const Damage& dmg : kDamages) {
        SCOPED_TRACE(dmg.what);
        // The project open before.
        NewProjectIn(dir_, "prev.dov");
        D().Inp.Title = "前の業務";
        D().Res.BarDia1[1][1][0][0] = 22;  // the footing keeps its bars over a reset
        Save("prev.dov");
        const std::string prevDov = dir_.Read("prev.dov");
        const std::string prevDor = dir_.Read("prev.dor");

        std::vector<std::string> dov = goodDov, dor = goodDor;
        dmg.apply(dov, dor);
        testsupport::WriteCp932Lines(dir_, "bad.dov", dov);
        // Any bad.dor of the case before goes first, so the missing-companion case truly has none;
        // the error code keeps a missing file from throwing.
        std::error_code ec;
        std::filesystem::remove(dir_ / "bad.dor", ec);
        if (!dmg.removeCompanion) testsupport::WriteCp932Lines(dir_, "bad.dor", dor);

        os_.msgBoxes.clear();
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(OpenDataFile(dir_ / "bad.dov"), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_EQ(os_.msgBoxes[0].prompt,
                  PathToUtf8(dir_ / "bad.dov") + kReadError + "\r" + dmg.reason);
        // An exclamation icon, unlike the information icon of the undecodable-text notice.
        EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONEXCLAMATION);
        os_.msgBoxes.clear();

        // Everything as before, the path included: saving again gives the
        // same files.
        EXPECT_EQ(D().Path.DataPath, dir_ / "prev.dov");
        EXPECT_EQ(D().Inp.Title, "前の業務");
        // The save goes to prev.dov, which shows the path was kept, and the bytes show that no
        // value changed.
        EXPECT_EQ(WriteDataFile({}), 0);
        EXPECT_TRUE(dir_.Read("prev.dov") == prevDov);
        EXPECT_TRUE(dir_.Read("prev.dor") == prevDor);
    }
}

TEST_F(ProjectFileTest, ReadErrorLeavesTheCallersDefaults) {
    Save("defaults.dov");
    const std::string defaults = dir_.Read("defaults.dov");
    dir_.Write("bad.dov", "40\r\n\"t\"\r\n");
    D().Path.DataPath = dir_ / "bad.dov";
    D().Path.DataBase = dir_ / "bad";
    os_.QueueMsgBox(plat::ID_OK, PathToUtf8(dir_ / "bad.dov") + kReadError +
                                     "\r3行目: ファイルが途中で終わっています。");
    // Filled on failure with the file and the line counted from 1.
    ReadFailure failure;
    // ReadDataFile reads the current project path itself.
    EXPECT_EQ(ReadDataFile(&failure), -1);
    EXPECT_EQ(failure.file, dir_ / "bad.dov");
    EXPECT_EQ(failure.line, 3);
    EXPECT_EQ(D().Inp.Title, "");
    EXPECT_EQ(D().Path.DataPath, dir_ / "bad.dov");
    D().Path.DataPath = dir_ / "again.dov";
    D().Path.DataBase = dir_ / "again";
    EXPECT_EQ(WriteDataFile({}), 0);
    // Written out, they match a fresh project's file.
    EXPECT_TRUE(dir_.Read("again.dov") == defaults);
}

TEST_F(ProjectFileTest, NewerVersionIsRefusedAndTheDefaultsStay) {
    // A good project of a newer version, with no companion file: reading it
    // would be an error.
    SetEveryValue();
    std::vector<std::string> lines = Save("new.dov");
    // One version above the current 40.
    lines[0] = "41";
    testsupport::WriteCp932Lines(dir_, "new.dov", lines);
    std::filesystem::remove(dir_ / "new.dor");
    // What the reset and the defaults make of the project open before (some
    // values deliberately carry over).
    ResetState(), InitData();
    Save("defaults.dov");
    const std::string defaults = dir_.Read("defaults.dov");

    os_.QueueMsgBox(plat::ID_OK);
    // 1 refuses a newer version, unlike -1 for a damaged file.
    EXPECT_EQ(OpenDataFile(dir_ / "new.dov"), 1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(os_.msgBoxes[0].prompt,
              "現在のシステムより新しいバージョンのシステムで作成されたデータは読み込めません。\r"
              "データの読み込みを中止します。");
    // This box carries a title of its own.
    EXPECT_EQ(os_.msgBoxes[0].title, "読み込みエラー");
    EXPECT_EQ(os_.msgBoxes[0].style, plat::MB_OK | plat::MB_ICONINFORMATION);
    os_.msgBoxes.clear();
    EXPECT_EQ(D().Inp.Title, "");
    // Untitled: a save cannot put these defaults over the newer file.
    EXPECT_TRUE(D().Path.DataPath.empty());
    // The base is the folder with an empty name.
    EXPECT_EQ(D().Path.DataBase, dir_.path() / "");
    const std::string newer = dir_.Read("new.dov");
    // With no project path the save fails, naming the folder.
    os_.QueueMsgBox(plat::ID_OK, PathToUtf8(dir_.path()) + kWriteError);
    EXPECT_EQ(WriteDataFile({}), -1);
    // The newer file is untouched.
    EXPECT_TRUE(dir_.Read("new.dov") == newer);

    D().Path.DataPath = dir_ / "again.dov";
    D().Path.DataBase = dir_ / "again";
    EXPECT_EQ(WriteDataFile({}), 0);
    // Saved under a name, the project matches the defaults written before.
    EXPECT_TRUE(dir_.Read("again.dov") == defaults);
}

// ---------------------------------------------------------------------------
// Failed saves leave the old files as they were and no file behind.
// ---------------------------------------------------------------------------

TEST_F(ProjectFileTest, FailedSaveLeavesTheOldFiles) {
    struct Row {
        const char* what;
        std::function<void()> spoil;
        const char* named;  // the file the message names
    };
    const Row rows[] = {
        {"a value that is not a number",
         [] { D().Inp.Level[2] = std::numeric_limits<double>::quiet_NaN(); }, "p.dov"},
        {"an infinite bar area", [] { D().Res.BarAs[5][5][82][1] = INFINITY; }, "p.dor"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NewProjectIn(dir_, "p.dov");
        D().Inp.Title = "保存済み";
        Save();
        const std::string dov = dir_.Read("p.dov");
        const std::string dor = dir_.Read("p.dor");

        // A changed title, so any file rewritten would differ.
        D().Inp.Title = "変更後";
        r.spoil();
        os_.QueueMsgBox(plat::ID_OK, PathToUtf8(dir_ / r.named) + kWriteError);
        EXPECT_EQ(WriteDataFile({}), -1);
        EXPECT_TRUE(dir_.Read("p.dov") == dov);
        EXPECT_TRUE(dir_.Read("p.dor") == dor);
        // Only the two old files remain; nothing the save began is left.
        EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"p.dor", "p.dov"}));
        os_.msgBoxes.clear();
    }
}

// Everything in a folder: each name with the size and a hash of its bytes,
// or "<folder>" for a folder, short enough to show where two differ.
std::map<std::string, std::string> FolderContents(const testsupport::TempDir& dir) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : dir.Names()) {
        // Folders are marked, not read.
        if (std::filesystem::is_directory(dir / name)) {
            contents[name] = "<folder>";
            continue;
        }
        const std::string bytes = dir.Read(name);
        // Size and hash keep each entry short; differing bytes almost surely give a differing
        // hash.
        contents[name] = std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>{}(bytes));
    }
    return contents;
}

// Files larger than `bytes` cannot be written while it lives: the disk
// takes no more, and the write fails (the signal that would otherwise end
// the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The old limits are kept for the destructor.
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        // Only the soft limit is lowered; a write beyond it fails.
        setrlimit(RLIMIT_FSIZE, &limited);
        // Exceeding the limit raises SIGXFSZ, which by default ends the process; ignored, the
        // write just fails, and the old handler is kept to put back.
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Puts back both the limit and the handler.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    // A copy would restore the limits a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*handler_)(int) = SIG_DFL;
};

// A new project "p.dov" in `dir`, saved once already (titled "保存済み")
// when `saved`.
void StartProject(const testsupport::TempDir& dir, bool saved) {
    NewProjectIn(dir, "p.dov");
    // An unsaved project leaves the folder empty.
    if (!saved) return;
    D().Inp.Title = "保存済み";
    // ASSERT in a void helper ends only the helper, not the test.
    ASSERT_EQ(WriteDataFile({}), 0);
}

// A save writes the project file, its companion file and the exchange files
// Save As carries as one change: when any of them cannot be written or put
// in place, the folder is exactly as before, byte for byte, and no file is
// left behind.
TEST_F(ProjectFileTest, ASaveReplacesAllItsFilesOrNone) {
    namespace fs = std::filesystem;
    using Folder = testsupport::TempDir;
    // A non-empty folder where a file should be: renaming a file over it or removing it fails,
    // which is how the rows make a file impossible to replace.
    auto folderAt = [](const Folder& dir, const std::string& name) {
        fs::remove(dir / name);
        fs::create_directory(dir / name);
        dir.Write(name + "/inside", "x");
    };
    struct Row {
        const char* what;
        bool oldPair;         // p.dov and p.dor were saved before
        const char* oldBase;  // Save As from this base ("" = Save)
        // Makes the file fail; what it returns lives until the save is over.
        std::function<std::shared_ptr<void>(const Folder&)> spoil;
        const char* named;    // the file the message names
        std::vector<std::string> saved;  // the folder once the save succeeds
    };
    const Row rows[] = {
        {"the companion file cannot be written", true, "",
         [](const Folder& dir) -> std::shared_ptr<void> {
             // Room for the project file, none for the far longer companion.
             const size_t limit = dir.Read("p.dov").size() + 4096;
             // Confirms the limit lies between the project file's size and the companion file's.
             EXPECT_LT(limit, dir.Read("p.dor").size());
             // Held by the returned pointer, the limit lasts until the save is over.
             return std::make_shared<FileSizeLimit>(limit);
         },
         "p.dor", {"p.dor", "p.dov"}},
        {"the companion file cannot be replaced", true, "",
         [&](const Folder& dir) -> std::shared_ptr<void> {
             folderAt(dir, "p.dor");
             return nullptr;
         },
         "p.dor", {"p.dor", "p.dov"}},
        {"the project file cannot be replaced", true, "",
         [&](const Folder& dir) -> std::shared_ptr<void> {
             folderAt(dir, "p.dov");
             return nullptr;
         },
         "p.dov", {"p.dor", "p.dov"}},
        {"a new project whose companion file cannot be replaced", false, "",
         [&](const Folder& dir) -> std::shared_ptr<void> {
             folderAt(dir, "p.dor");
             return nullptr;
         },
         "p.dor", {"p.dor", "p.dov"}},
        {"an exchange file Save As carries cannot be replaced", true, "a",
         [&](const Folder& dir) -> std::shared_ptr<void> {
             // Save As from base a with both exchange files present, and p.FTR blocked.
             dir.Write("a.FTW", "w");
             dir.Write("a.FTR", "r");
             folderAt(dir, "p.FTR");
             return nullptr;
         },
         "p.FTR", {"a.FTR", "a.FTW", "p.FTR", "p.FTW", "p.dor", "p.dov"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row gets a folder of its own.
        Folder dir;
        StartProject(dir, r.oldPair);
        // Both files of this save differ from the old ones.
        D().Inp.Title = "変更後";
        // Both lines change the companion file too, so it also has to be replaced.
        D().State.CalcFlg = 1;
        D().Res.BarDia1[1][1][1][0] = 19;
        {
            // The scope ends before the retry, lifting any size limit.
            const std::shared_ptr<void> spoiled = r.spoil(dir);
            // The snapshot is taken after spoiling, so only the save's own effect counts.
            const auto before = FolderContents(dir);
            os_.QueueMsgBox(plat::ID_OK, PathToUtf8(dir / r.named) + kWriteError);
            // An empty path is a plain save; otherwise the base Save As comes from.
            EXPECT_EQ(WriteDataFile(*r.oldBase ? dir / r.oldBase : fs::path()), -1);
            EXPECT_EQ(FolderContents(dir), before);
        }
        os_.msgBoxes.clear();
        // Freed, the same save replaces the files and leaves nothing else.
        for (const std::string& name : dir.Names())
            if (fs::is_directory(dir / name)) fs::remove_all(dir / name);
        EXPECT_EQ(WriteDataFile(*r.oldBase ? dir / r.oldBase : fs::path()), 0);
        // The exact names the successful save leaves behind.
        EXPECT_EQ(dir.Names(), r.saved);
        EXPECT_EQ(ReadCp932Lines(dir, "p.dov")[1], "\"変更後\"");
    }
}

// FileSteps in force for one scope: the file system's own come back at its
// end.
class StepsInForce {
public:
    // SetFileSteps returns the steps in force before, which are kept and put back on destruction.
    explicit StepsInForce(const FileSteps& steps) : before_(SetFileSteps(steps)) {}
    ~StepsInForce() { SetFileSteps(before_); }
    StepsInForce(const StepsInForce&) = delete;
    StepsInForce& operator=(const StepsInForce&) = delete;

private:
    FileSteps before_;
};

// The name of the one file beside `name` that a save keeps an old copy
// under ("p.dov.~tmp1"); "" when there is none or more than one.
std::string KeptCopyOf(const testsupport::TempDir& dir, const std::string& name) {
    std::vector<std::string> kept;
    for (const std::string& n : dir.Names())
        if (n.rfind(name + ".~tmp", 0) == 0) kept.push_back(n);
    return kept.size() == 1 ? kept[0] : "";
}

// When a save fails and a file it has already replaced cannot get its old
// file back either, that file holds the new one and its old one is left
// beside it as the only copy: the message says so, file by file, below the
// file that could not be written. Every other file is as it was.
TEST_F(ProjectFileTest, ASaveWhoseUndoFailsSaysWhereTheOldFilesAre) {
    namespace fs = std::filesystem;
    using Folder = testsupport::TempDir;
    struct Row {
        const char* what;
        bool oldPair;                      // p.dov and p.dor were saved before
        const char* oldBase;               // Save As from this base ("" = Save)
        const char* blocked;               // a folder stands here: its file cannot be replaced
        std::vector<std::string> stuck;    // files whose old state cannot be put back
    };
    const Row rows[] = {
        {"the old project file cannot be put back", true, "", "p.dor", {"p.dov"}},
        {"the old companion file cannot be put back", true, "a", "p.FTR", {"p.dor"}},
        {"neither old file can be put back", true, "a", "p.FTR", {"p.dov", "p.dor"}},
        {"a new project's file cannot be removed again", false, "", "p.dor", {"p.dov"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Folder dir;
        StartProject(dir, r.oldPair);
        // Save As rows need exchange files under the old base.
        if (*r.oldBase) {
            dir.Write("a.FTW", "w");
            dir.Write("a.FTR", "r");
        }
        // Blocks the file named by the row with a non-empty folder.
        fs::remove(dir / r.blocked);
        fs::create_directory(dir / r.blocked);
        dir.Write(std::string(r.blocked) + "/inside", "x");
        // The bytes of every file before the save, for comparison.
        std::map<std::string, std::string> old;
        for (const std::string& name : dir.Names())
            if (!fs::is_directory(dir / name)) old[name] = dir.Read(name);
        // What the folder will hold: what it holds, and the stuck new files
        // of a new project; the kept copies are taken out as they are found.
        std::vector<std::string> left = dir.Names();
        // A new project's stuck files did not exist before but remain after.
        if (!r.oldPair) left.insert(left.end(), r.stuck.begin(), r.stuck.end());
        std::sort(left.begin(), left.end());
        D().Inp.Title = "変更後";
        D().Res.BarDia1[1][1][1][0] = 19;

        // A stuck file takes its new file, and then refuses the step that
        // would undo it: a second rename over it, or its removal.
        std::map<fs::path, int> renamedOver;
        auto isStuck = [&](const fs::path& p) {
            for (const std::string& name : r.stuck)
                if (p == dir / name) return true;
            return false;
        };
        FileSteps steps;
        steps.rename = [&](const fs::path& from, const fs::path& to) {
            if (isStuck(to) && ++renamedOver[to] > 1) return false;
            std::error_code ec;
            fs::rename(from, to, ec);
            return !ec;
        };
        // A stuck file that did not exist before cannot be removed again either.
        steps.remove = [&](const fs::path& p) {
            if (isStuck(p)) return false;
            std::error_code ec;
            fs::remove(p, ec);
            return !ec;
        };
        os_.QueueMsgBox(plat::ID_OK);
        {
            // The custom steps hold only during the save.
            const StepsInForce failing(steps);
            EXPECT_EQ(WriteDataFile(*r.oldBase ? dir / r.oldBase : fs::path()), -1);
        }

        // The message starts with the blocked file and adds one sentence for each stuck file.
        std::string expected = PathToUtf8(dir / r.blocked) + kWriteError;
        std::vector<std::string> names = dir.Names();
        for (const std::string& name : r.stuck) {
            // A new project's stuck file had no old bytes.
            const std::string oldBytes = old.count(name) ? old.at(name) : "";
            const std::vector<std::string> lines = ReadCp932Lines(dir, name);
            ASSERT_GE(lines.size(), 2u);
            if (name == "p.dov") {
                EXPECT_EQ(lines[1], "\"変更後\"");  // the new file
            }
            // The stuck file holds the new contents.
            EXPECT_NE(dir.Read(name), oldBytes);
            // A new project's file has no old copy to keep; the message says it could not be
            // deleted.
            if (!r.oldPair) {
                EXPECT_EQ(KeptCopyOf(dir, name), "");
                expected += "\r" + PathToUtf8(dir / name) +
                            "は削除できず、今回保存した内容のまま残っています（保存前にはなかったファイルです）。";
                continue;
            }
            // The old file is kept whole under the name the message gives.
            const std::string kept = KeptCopyOf(dir, name);
            ASSERT_NE(kept, "") << name;
            EXPECT_TRUE(dir.Read(kept) == oldBytes) << kept;
            // Taken out so the remaining names can be compared with left.
            names.erase(std::find(names.begin(), names.end(), kept));
            expected += "\r" + PathToUtf8(dir / name) + "は元に戻せず、今回保存した内容になっています。" +
                        "元の内容は" + PathToUtf8(dir / kept) + "に残っています。";
        }
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_EQ(os_.msgBoxes[0].prompt, expected);
        // Every other file is as it was, and nothing else is left behind.
        for (const auto& [name, bytes] : old) {
            // Stuck files hold the new contents; only the others are compared.
            if (!isStuck(dir / name)) {
                EXPECT_TRUE(dir.Read(name) == bytes) << name;
            }
        }
        EXPECT_EQ(names, left);
        os_.msgBoxes.clear();
    }
}

TEST_F(ProjectFileTest, SaveIntoAMissingFolderFails) {
    // The folder none does not exist.
    D().Path.DataPath = dir_ / "none" / "p.dov";
    D().Path.DataBase = dir_ / "none" / "p";
    os_.QueueMsgBox(plat::ID_OK, PathToUtf8(dir_ / "none" / "p.dov") + kWriteError);
    EXPECT_EQ(WriteDataFile({}), -1);
    // Nothing, not even the folder, is created.
    EXPECT_TRUE(dir_.Names().empty());
}

// ---------------------------------------------------------------------------
// The settlement exchange files follow Save As.
// ---------------------------------------------------------------------------

TEST_F(ProjectFileTest, SaveAsCarriesTheExchangeFiles) {
    struct Row {
        const char* what;
        std::vector<std::pair<std::string, std::string>> before;  // file, content
        const char* oldBase;  // "" = Save
        const char* newName;
        // "" means the file must be absent.
        std::vector<std::pair<std::string, std::string>> after;  // "" = missing
    };
    const Row rows[] = {
        {"both copied", {{"a.FTW", "w"}, {"a.FTR", "r"}}, "a", "b.dov",
         {{"b.FTW", "w"}, {"b.FTR", "r"}, {"a.FTW", "w"}}},
        {"older copies replaced", {{"a.FTW", "w"}, {"b.FTW", "old"}}, "a", "b.dov",
         {{"b.FTW", "w"}, {"b.FTR", ""}}},
        {"only what exists", {{"a.FTR", "r"}}, "a", "b.dov", {{"b.FTR", "r"}, {"b.FTW", ""}}},
        {"found ignoring case", {{"a.ftw", "w"}}, "a", "b.dov", {{"b.FTW", "w"}}},
        {"same name copies nothing", {{"a.FTW", "w"}}, "a", "a.dov", {{"a.FTW", "w"}}},
        {"plain save copies nothing", {{".FTW", "w"}, {"a.FTW", "w"}}, "", "b.dov",
         {{"b.FTW", ""}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        testsupport::TempDir dir;
        NewProjectIn(dir, r.newName);
        for (const auto& [file, content] : r.before) dir.Write(file, content);
        // An empty path is a plain save; otherwise the base the exchange files are copied from.
        const std::filesystem::path oldBase = *r.oldBase ? dir / r.oldBase : std::filesystem::path();
        EXPECT_EQ(WriteDataFile(oldBase), 0);
        for (const auto& [file, content] : r.after) {
            // A file must exist exactly when its expected content is non-empty.
            EXPECT_EQ(dir.Exists(file), !std::string(content).empty()) << file;
            EXPECT_EQ(dir.Read(file), content) << file;
        }
    }
}

// The extension is removed whatever its case, and non-ASCII names are kept.
TEST(ProjectBase, PathLessItsExtension) {
    EXPECT_EQ(ProjectBase("/w/p1.dov"), std::filesystem::path("/w/p1"));
    EXPECT_EQ(ProjectBase("/w/設計.DOV"), std::filesystem::path("/w/設計"));
}

// The position of the smallest listed diameter not below dia: 6 mm sits at position 0, so 7 mm
// gives 1; in these rows diameters above the largest give 11 for standard 0 and 9 for standard 1.
TEST(GetDiaIndex, SmallestListedSizeNotBelow) {
    struct Row {
        std::int16_t dia, standard, position;
    };
    const Row rows[] = {
        {0, 0, 0},   {6, 0, 0},   {7, 0, 1},  {13, 0, 2}, {25, 0, 6},  {30, 0, 8},
        {38, 0, 10}, {39, 0, 11}, {41, 0, 11}, {50, 0, 11}, {0, 1, 0},  {10, 1, 0},
        {11, 1, 1},  {25, 1, 7},  {28, 1, 8}, {30, 1, 9},  {32, 1, 9}, {50, 1, 9},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(GetDiaIndex(r.dia, r.standard), r.position) << r.dia << " mm, standard " << r.standard;
    }
}

}  // namespace
