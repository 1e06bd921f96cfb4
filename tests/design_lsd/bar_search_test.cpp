// The ultimate and serviceability rebar searches of one location.
//
// Hand values use the fixture's materials: fyd = 345/1.0 = 345.0,
// f'cd = 30/1.3 = 23.1, C = 1700·23.1 = 39270 N/mm; γb = 1.1, γi = 1.1
// (normal) and 1.0 (seismic); n = 200/28 = 7.1; ε'csd = 150e-6; bar sizes
// D13 .. D25 with the pairing rule; the 20 cm class of tables/NewTek.Dat,
// whose permitted combinations in ascending area begin
//   D13 634, D16 993, D13+D13 1267, D19 1433, D13+D16 1627, D22 1936,
//   D16+D16 1986, D13+D19 2066, ... D25+D25 5067 (mm2/m, rounded 1).
// φ is the designation (BarDiaSw 0); F = 1 (H11 rules, no chloride check).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/captions.h"
#include "design_lsd/member_search.h"
#include "rebar/bar_select.h"
#include "rebar/layout.h"
#include "rebar/location_table.h"
#include "section_fixture.h"

namespace {

using design_lsd::DesignBarSvcG;
using design_lsd::DesignBarUltG;
using design_lsd::kInfiniteRatio;

class SearchTest : public lsdtest::SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        core::DesignData& d = core::D();
        d.Opt.H19Flg = 0;
        d.Opt.ChlorideSw = 1;
        d.Opt.BarDiaSw = 0;
        d.Opt.MomDivCnt = 6;
        rebar::MakeBarPosNames();
    }

    // Every cell of a location: depth (cm) and the moments of cases 1
    // (ultimate), 2 (crack width), 3 (seismic), kN·m; the crack cover 7 cm.
    static void SeedLocation(int location, double depthCm, double m1, double m2 = 0.0,
                             double m3 = 0.0, int table = 0) {
        const design_lsd::CellRange cells = design_lsd::GetCheckCells(location);
        for (int p = cells.pointLo; p <= cells.pointHi; ++p) {
            for (int s = 1; s <= 5; ++s) {
                if (!cells.hasSection[s]) continue;
                SetDepth(p, s, location, depthCm, table);
                SetMoment(p, s, location, 1, m1, table);
                SetMoment(p, s, location, 2, m2, table);
                SetMoment(p, s, location, 3, m3, table);
            }
        }
        core::D().Res.CrackCover[location][table] = 7.0;
    }

    // Replaces the 20 cm class by the given records (sizes, area mm2).
    static void SetClass3(std::initializer_list<core::RebarComboRec> recs) {
        core::TableData& t = core::D().Tbl;
        int i = 0;
        for (const core::RebarComboRec& rec : recs) t.RebarCombo[++i][3] = rec;
        t.RebarComboCnt[3] = static_cast<std::int16_t>(i);
    }

    static core::ResultData& Res() { return core::D().Res; }
    static const std::string& Name(int location) { return core::D().Tbl.RebarLocName[location]; }
};

core::RebarComboRec Comb(int dia1, int dia2, double area) {
    core::RebarComboRec r;
    r.Dia1 = static_cast<std::int16_t>(dia1);
    r.Dia2 = static_cast<std::int16_t>(dia2);
    r.Area = area;
    return r;
}

// ---------------------------------------------------------------------------
// Automatic arrangement, ultimate search
// ---------------------------------------------------------------------------

TEST_F(SearchTest, ModeOneChoosesTheFirstCombinationCoveringTheLargestRequirement) {
    SeedLocation(51, 40.0, 0.0);
    SeedLocation(55, 40.0, 0.0);
    // (1,1) of 51: d 500, Md 200, MdEq 250.
    //   normal  D = 500² - 4·1.1·1.1·2e8/39270 = 225350.1, AsReq = (500 - 474.71)·39270/690 = 1439
    //   seismic D = 500² - 4·1.1·1.0·2.5e8/39270 = 221988.8, AsReqEq = 1642 -> D22 (1936)
    SetDepth(1, 1, 51, 50.0);
    SetMoment(1, 1, 51, 1, 200.0);
    SetMoment(1, 1, 51, 3, 250.0);
    // (1,2) of 51: d 400, Md 100: AsReq = 894 -> D16 (993).
    SetMoment(1, 2, 51, 1, 100.0);
    // (1,1) of 55, no seismic moment anywhere: 1439 -> D13+D16 (1627), pitch 10.
    SetDepth(1, 1, 55, 50.0);
    SetMoment(1, 1, 55, 1, 200.0);
    Res().ReqAs[1][1][55][3][0] = 9.99;
    Res().Mud[1][1][55][3][0] = 9.99;
    Res().MudRatio[1][1][55][3][0] = 9.99;

    ASSERT_EQ(DesignBarUltG(1, 51, 0), 0);
    ASSERT_EQ(DesignBarUltG(1, 55, 0), 0);

    const core::ResultData& r = Res();
    const struct {
        int p, s, loc, dia1, dia2;
        double as, pitch, req1;
    } rows[] = {
        {1, 1, 51, 22, 0, 19.36, 20.0, 14.39},
        {1, 2, 51, 16, 0, 9.93, 20.0, 8.94},
        {1, 3, 51, 13, 0, 6.34, 20.0, 0.0},  // Md = 0: the first permitted combination
        {1, 1, 55, 13, 16, 16.27, 10.0, 14.39},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.p << "," << row.s << "," << row.loc);
        EXPECT_EQ(r.BarDia1[row.p][row.s][row.loc][0], row.dia1);
        EXPECT_EQ(r.BarDia2[row.p][row.s][row.loc][0], row.dia2);
        EXPECT_DOUBLE_EQ(r.BarAs[row.p][row.s][row.loc][0], row.as);
        EXPECT_DOUBLE_EQ(r.BarPitch[row.p][row.s][row.loc][0], row.pitch);
        EXPECT_DOUBLE_EQ(r.ReqAs[row.p][row.s][row.loc][1][0], row.req1);
    }
    // D22 at d 500: p = 0.00387, MudN = (1 - 0.00387·345/23.1/1.7)·1936·345·500/1.1
    // = 293.278 kN·m; 1.1·200/293.278 = 0.75; seismic 1.0·250/293.278 = 0.85.
    EXPECT_DOUBLE_EQ(r.ReqAs[1][1][51][3][0], 16.42);
    EXPECT_DOUBLE_EQ(r.Mud[1][1][51][1][0], 293.278);
    EXPECT_DOUBLE_EQ(r.MudRatio[1][1][51][1][0], 0.75);
    EXPECT_DOUBLE_EQ(r.MudRatio[1][1][51][3][0], 0.85);
    // A location without seismic moments leaves slot 3 alone.
    EXPECT_EQ(r.ReqAs[1][1][55][3][0], 9.99);
    EXPECT_EQ(r.Mud[1][1][55][3][0], 9.99);
    EXPECT_EQ(r.MudRatio[1][1][55][3][0], 9.99);
}

TEST_F(SearchTest, PartitionPullOutActsAtPointOneOnlyWithPullRangeOne) {
    core::D().Opt.PullRangeSw = 1;
    core::PullOutRec& rec = core::D().Work.MemberForce[2];  // location 44
    rec.T = 500.0;
    rec.State = 0;
    // d 300, Md 10: AsReq = 117 -> D13. Pull-out: 500000·1.1·1.1/345 = 1754 -> D22 (1936);
    // TudN = 1936·345/1.1 = 607200 N, Ratio = 500000·1.1/607200 = 0.906.
    SeedLocation(44, 30.0, 10.0);
    ASSERT_EQ(DesignBarUltG(1, 44, 0), 0);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(Res().BarDia1[1][s][44][0], 22) << s;
        EXPECT_DOUBLE_EQ(Res().ReqAs[1][s][44][1][0], 1.17) << "the bending requirement only";
        for (int p = 2; p <= 7; ++p) EXPECT_EQ(Res().BarDia1[p][s][44][0], 13) << p << "," << s;
    }
    EXPECT_DOUBLE_EQ(rec.AsReq, 17.54);
    EXPECT_DOUBLE_EQ(rec.Ratio, 0.906);
    EXPECT_DOUBLE_EQ(rec.Tud, 607.2);
    EXPECT_DOUBLE_EQ(rec.GammaI, 1.1);
    EXPECT_DOUBLE_EQ(rec.GammaB, 1.1);
}

TEST_F(SearchTest, FootingWithAnOldDoublePitchFlagGetsThePlainPitch) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 1;
    d.Opt.CoverSw = 0;
    SeedLocation(0, 60.0, 50.0);  // AsReq 294 -> D13 (634)
    Res().BarStateFlg[1][1][0][0] = 2;
    Res().BarStateFlg[2][2][0][0] = 3;
    ASSERT_EQ(DesignBarUltG(1, 0, 0), 0);
    for (int p : {1, 2}) {
        for (int s : {1, 2}) {
            EXPECT_EQ(Res().BarStateFlg[p][s][0][0], 0);
            EXPECT_DOUBLE_EQ(Res().BarPitch[p][s][0][0], 20.0);
            EXPECT_DOUBLE_EQ(Res().BarAs[p][s][0][0], 6.34);
        }
    }
}

// ---------------------------------------------------------------------------
// Automatic arrangement, serviceability raise
// ---------------------------------------------------------------------------

// Cell (1,1) of the lower slab bars 52: d 400, Md 100 -> D16; Ms 80 kN·m;
// c = 70 mm, Wlim = 0.0035·70 = 0.245 mm. W = (4c + 0.7(cs - φ))(σse/200000 + ε'csd):
//   D16      993 cs 200: σse 213.575, W 0.4979  raise
//   D13+D13 1267 cs 100: σse 168.578, W 0.3385  raise
//   D19     1433 cs 200: σse 149.616, W 0.3653  raise
//   D13+D16 1627 cs 100: σse 132.332, W 0.2767  raise
//   D22     1936 cs 200: σse 111.885, W 0.2870  raise
//   D16+D16 1986 cs 100: σse 109.174, W 0.2358  passes -> CrackW 0.0236 cm
// Re-check: D16+D16 at d 400: Mud 238.274, ratio 1.1·100/238.274 = 0.46.
// The other cells (Ms 0): D16, W = 408.8·150e-6 = 0.0613 -> 0.0061 cm, no raise.
TEST_F(SearchTest, ServiceabilityRaisesUntilTheCrackWidthPasses) {
    SeedLocation(52, 40.0, 100.0);
    SetMoment(1, 1, 52, 2, 80.0);
    ASSERT_EQ(DesignBarUltG(1, 52, 0), 0);
    ASSERT_EQ(Res().BarDia1[1][1][52][0], 16);
    Res().Mud[1][1][52][1][0] = 777.0;
    Res().Mud[1][2][52][1][0] = 777.0;
    Res().BarStateFlg[1][2][52][0] = 3;  // an old flag: mode 1 replaces the whole value

    ASSERT_EQ(DesignBarSvcG(1, 52, 0), 0);
    const core::ResultData& r = Res();
    EXPECT_EQ(r.BarDia1[1][1][52][0], 16);
    EXPECT_EQ(r.BarDia2[1][1][52][0], 16);
    EXPECT_DOUBLE_EQ(r.BarAs[1][1][52][0], 19.86);
    EXPECT_DOUBLE_EQ(r.BarPitch[1][1][52][0], 10.0);
    EXPECT_DOUBLE_EQ(r.SigmaSe[1][1][52][0], 109.174);
    EXPECT_DOUBLE_EQ(r.CrackW[1][1][52][0], 0.0236);
    EXPECT_DOUBLE_EQ(r.CrackWlim[52][0], 0.0245);
    EXPECT_EQ(r.BarStateFlg[1][1][52][0], 1);
    EXPECT_DOUBLE_EQ(r.Mud[1][1][52][1][0], 238.274);
    EXPECT_DOUBLE_EQ(r.MudRatio[1][1][52][1][0], 0.46);

    EXPECT_EQ(r.BarDia1[1][2][52][0], 16);
    EXPECT_DOUBLE_EQ(r.CrackW[1][2][52][0], 0.0061);
    EXPECT_EQ(r.BarStateFlg[1][2][52][0], 0);
    EXPECT_EQ(r.Mud[1][2][52][1][0], 777.0) << "a cell that passes is not re-checked";
}

// Two combinations of equal area: D13 1000 and D16 1000. From D13
// (Md 100: AsReq 894) with Ms 40: W(D13) = 0.2795 > 0.245; the next area of
// at least 1001 is D19 1500, W = 0.2066 -> CrackW 0.0207. D16 is never tried.
TEST_F(SearchTest, ACombinationOfEqualAreaIsSkipped) {
    SetClass3({Comb(13, 0, 1000.0), Comb(16, 0, 1000.0), Comb(19, 0, 1500.0), Comb(22, 0, 2000.0)});
    SeedLocation(52, 40.0, 100.0);
    SetMoment(1, 1, 52, 2, 40.0);
    ASSERT_EQ(DesignBarUltG(1, 52, 0), 0);
    ASSERT_EQ(Res().BarDia1[1][1][52][0], 13);
    ASSERT_EQ(DesignBarSvcG(1, 52, 0), 0);
    EXPECT_EQ(Res().BarDia1[1][1][52][0], 19);
    EXPECT_DOUBLE_EQ(Res().BarAs[1][1][52][0], 15.0);
    EXPECT_DOUBLE_EQ(Res().CrackW[1][1][52][0], 0.0207);
    EXPECT_EQ(Res().BarStateFlg[1][1][52][0], 1);
}

// The chloride ion and the compressive stress each raise a cell whose crack
// width passes (Ms 0). A check that can never pass raises up to the largest
// bars, where the over-capacity question (answered Yes) ends the raise.
TEST_F(SearchTest, ChlorideAndCompressiveStressForceARaise) {
    struct Case {
        const char* name;
        int chlorideSw, h19;
        double clim, m4;
        bool raised;
    };
    const Case cases[] = {
        {"chloride ratio far above 1", 2, 0, 0.001, 0.0, true},
        {"chloride ratio small", 2, 0, 1000.0, 0.0, false},
        {"σ'c far above 0.4 f'ck", 1, 1, 1.2, 5000.0, true},
        {"σ'c zero", 1, 1, 1.2, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::DesignData& d = core::D();
        d.Opt.ChlorideSw = static_cast<std::int16_t>(c.chlorideSw);
        d.Opt.H19Flg = static_cast<std::int16_t>(c.h19);
        core::ChlorideSetRec& cl = d.Inp.ChlorideSet;
        cl.K1 = 1.0;
        cl.LayerCnt = 1.0;
        cl.Clim = c.clim;
        cl.DesignLife = 100.0;
        cl.Dk = 0.5;
        cl.D0 = 200.0;
        cl.GammaCl = 1.3;
        cl.C0 = {9.0, 9.0, 9.0, 9.0, 9.0, 9.0};
        SeedLocation(52, 40.0, 0.0);
        const design_lsd::CellRange cells = design_lsd::GetCheckCells(52);
        for (int p = cells.pointLo; p <= cells.pointHi; ++p) {
            for (int s = 1; s <= 3; ++s) SetMoment(p, s, 52, 4, 0.0);
        }
        SetMoment(1, 1, 52, 4, c.m4);
        ASSERT_EQ(DesignBarUltG(1, 52, 0), 0);
        ASSERT_EQ(Res().BarDia1[1][2][52][0], 13);
        if (c.raised) os.QueueMsgBox(plat::ID_YES);
        if (c.raised && c.chlorideSw == 2) {
            // Every cell fails the chloride check: each asks once.
            for (int i = 1; i < 15; ++i) os.QueueMsgBox(plat::ID_YES);
        }
        ASSERT_EQ(DesignBarSvcG(1, 52, 0), 0);
        EXPECT_EQ(Res().BarStateFlg[1][1][52][0], c.raised ? 1 : 0);
        if (c.raised) {
            EXPECT_EQ(Res().BarDia1[1][1][52][0], 25);
            EXPECT_EQ(Res().BarDia2[1][1][52][0], 25);
            ASSERT_FALSE(os.msgBoxes.empty());
            EXPECT_EQ(os.msgBoxes[0].prompt.rfind(Name(52) + "使用時", 0), 0u);
        } else {
            EXPECT_EQ(Res().BarDia1[1][1][52][0], 13);
        }
        os.msgBoxes.clear();
    }
}

// ---------------------------------------------------------------------------
// The over-capacity question
// ---------------------------------------------------------------------------

// d 1000, Md 1500: D = 1000² - 4·1.21·1.5e9/39270 = 815126, AsReq = 5529,
// above D25+D25 (5067), the largest permitted combination.
TEST_F(SearchTest, OverflowNoStopsAndKeepsTheCellsDoneBefore) {
    SeedLocation(52, 40.0, 100.0);
    SetDepth(1, 2, 52, 100.0);
    SetMoment(1, 2, 52, 1, 1500.0);
    Res().BarAs[1][2][52][0] = 1.11;
    Res().BarAs[1][3][52][0] = 2.22;
    os.QueueMsgBox(plat::ID_NO);
    EXPECT_EQ(DesignBarUltG(1, 52, 0), -1);
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_EQ(os.msgBoxes[0].prompt.rfind(Name(52) + "終局時曲げで鉄筋量オーバー", 0), 0u);
    EXPECT_DOUBLE_EQ(Res().BarAs[1][1][52][0], 9.93);
    EXPECT_DOUBLE_EQ(Res().BarAs[1][2][52][0], 1.11);
    EXPECT_DOUBLE_EQ(Res().BarAs[1][3][52][0], 2.22);
}

TEST_F(SearchTest, OverflowYesTakesTheLargestPermittedWhenTheClassLacksTheMaximumPair) {
    // Largest size D16 (position 3); the class has no D16+D16.
    core::D().Inp.BarSizeMax = 3;
    SetClass3({Comb(13, 0, 600.0), Comb(16, 0, 1000.0), Comb(13, 16, 1600.0)});
    SeedLocation(52, 40.0, 0.0);
    SetDepth(1, 2, 52, 100.0);
    SetMoment(1, 2, 52, 1, 1500.0);
    os.QueueMsgBox(plat::ID_YES);
    EXPECT_EQ(DesignBarUltG(1, 52, 0), 0);
    EXPECT_EQ(Res().BarDia1[1][2][52][0], 13);
    EXPECT_EQ(Res().BarDia2[1][2][52][0], 16);
    EXPECT_DOUBLE_EQ(Res().BarAs[1][2][52][0], 16.0);
    EXPECT_GT(Res().MudRatio[1][2][52][1][0], 1.0) << "kept although it does not suffice";
}

TEST_F(SearchTest, OverflowYesWithAnEmptyClassStopsWithAMessage) {
    // Only D29 permitted, and the class holds no D29.
    core::D().Inp.BarSizeMin = 7;
    core::D().Inp.BarSizeMax = 7;
    SetClass3({Comb(13, 0, 600.0), Comb(16, 0, 1000.0)});
    SeedLocation(52, 40.0, 0.0);
    os.QueueMsgBox(plat::ID_YES);
    os.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(DesignBarUltG(1, 52, 0), -1);
    ASSERT_EQ(os.msgBoxes.size(), 2u);
    EXPECT_EQ(os.msgBoxes[1].prompt, Name(52) + "に使用できる鉄筋の組合せがありません。");
}

// One cell of the location has a moment whose quadratic has no real root:
// d 100, Md 1000: D = 100² - 4·1.1·1.1·1e9/39270 = 10000 - 123249 < 0, and
// in the seismic state with γi 1.0: 10000 - 4·1.1·1.0·1e9/39270 < 0. The
// stop names the cell on the line below the message as the member-design
// tables caption it: the location's display name (the head-direction name
// under table 1), the section's caption (Ⅲ' for the corner-corrected
// section 5) and the point; the footing by its side and face. The cells
// before it are designed, the cell itself is not.
TEST_F(SearchTest, AQuadraticWithoutARealRootStopsNamingTheCell) {
    core::D().Inp.Footing[0].Kind = 1;
    struct Case {
        int location, direction, point, section, kase;
        const char* place;
    };
    const Case cases[] = {
        {52, 0, 1, 2, 1, "底版Ａ室－法線直角方向下側鉄筋、断面Ⅱ、点1"},
        {52, 1, 3, 1, 1, "底版１室－法線平行方向下側鉄筋、断面Ⅰ、点3"},
        {2, 0, 4, 5, 3, "法線直角方向側壁港外側－水平方向外側鉄筋、断面Ⅲ'、点4"},
        {44, 0, 2, 3, 1, "法線直角方向隔壁－鉛直方向鉄筋、断面Ⅲ、点2"},
        {0, 0, 2, 1, 1, "フーチング上下鉄筋、港外側下"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        core::D().Work.MomSummary = {};
        Res().BarDia1 = {};
        SeedLocation(c.location, 40.0, 0.0, 0.0, c.kase == 3 ? 1.0 : 0.0, c.direction);
        SetDepth(c.point, c.section, c.location, 10.0, c.direction);
        SetMoment(c.point, c.section, c.location, c.kase, 1000.0, c.direction);
        os.msgBoxes.clear();
        os.QueueMsgBox(plat::ID_CANCEL, std::string("鉄筋量オーバー計算を終了します(ルート内が負)!") + "\r" + c.place);
        EXPECT_EQ(DesignBarUltG(1, c.location, c.direction), -1);
        ASSERT_EQ(os.msgBoxes.size(), 1u);
        EXPECT_EQ(os.msgBoxes[0].style, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION);
        EXPECT_EQ(Res().BarDia1[c.point][c.section][c.location][c.direction], 0);
        EXPECT_GT(Res().BarDia1[1][1][c.location][c.direction], 0) << "the first cell was designed";
    }
}

// The section caption of the stop at a cell of `location` at `point`: the
// text between "、断面" and "、点" on the line below the message; "" when
// the message is another one.
std::string StopCaption(const std::string& prompt, int location, int point) {
    const std::string head = std::string("鉄筋量オーバー計算を終了します(ルート内が負)!\r") +
                             core::D().Tbl.RebarLocName[location] + "、断面";
    const std::string tail = "、点" + std::to_string(point);
    if (prompt.rfind(head, 0) != 0 || prompt.size() < head.size() + tail.size()) return "";
    if (prompt.compare(prompt.size() - tail.size(), tail.size(), tail) != 0) return "";
    return prompt.substr(head.size(), prompt.size() - head.size() - tail.size());
}

// The horizontal bars of a corner side wall with one room along it are
// printed on Ⅰ', Ⅱ, Ⅲ' only, with two rooms on Ⅰ', Ⅱ, Ⅲ, Ⅲ'; yet the search
// visits all five sections, the rows Ⅰ and Ⅲ of the plate as computed
// among them. Row Ⅰ is the line through the middle of the span, whose
// corner-corrected value the tables print as Ⅰ'; with one room along the
// wall its edge row Ⅲ lies at the corner, printed corrected as Ⅲ'. A stop
// at a row the tables leave out must name the row that shows its place, so
// that the engineer finds it in the wall's tables: every corner location,
// rooms along its wall from RoomCnt(2) for the walls across the face line
// (1, 2, 5, 6, 25, 26, 29, 30) and RoomCnt(1) for those along it, the other
// count three so that a wall read in the wrong direction shows. Three
// rooms print all five sections, each under its own caption.
TEST_F(SearchTest, AStopAtACornerWallNamesASectionItsTablesPrint) {
    struct Row {
        int rooms, section;
        const char* caption;
    };
    const Row rows[] = {
        {1, 1, "Ⅰ'"}, {1, 2, "Ⅱ"}, {1, 3, "Ⅲ'"}, {1, 4, "Ⅰ'"}, {1, 5, "Ⅲ'"},
        {2, 1, "Ⅰ'"}, {2, 2, "Ⅱ"}, {2, 3, "Ⅲ"},  {2, 4, "Ⅰ'"}, {2, 5, "Ⅲ'"},
        {3, 1, "Ⅰ"},  {3, 2, "Ⅱ"}, {3, 3, "Ⅲ"},  {3, 4, "Ⅰ'"}, {3, 5, "Ⅲ'"},
    };
    const int corners[] = {1, 2, 5, 6, 9, 10, 13, 14, 17, 18, 21, 22, 25, 26, 29, 30};
    const int point = 3;
    for (const int location : corners) {
        const bool acrossFaceLine = location <= 8 || location >= 25;
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << "location " << location << ", " << r.rooms
                                            << " rooms along, section " << r.section);
            core::D().Inp.RoomCnt[acrossFaceLine ? 2 : 1] = static_cast<std::int16_t>(r.rooms);
            core::D().Inp.RoomCnt[acrossFaceLine ? 1 : 2] = 3;
            rebar::MakeBarPosNames();
            core::D().Work.MomSummary = {};
            Res().BarDia1 = {};
            // d 100, Md 1000: no real root (the stop test above).
            SeedLocation(location, 40.0, 0.0);
            SetDepth(point, r.section, location, 10.0);
            SetMoment(point, r.section, location, 1, 1000.0);
            os.msgBoxes.clear();
            os.QueueMsgBox(plat::ID_OK);
            EXPECT_EQ(DesignBarUltG(1, location, 0), -1);
            ASSERT_EQ(os.msgBoxes.size(), 1u);
            const std::string named = StopCaption(os.msgBoxes[0].prompt, location, point);
            EXPECT_EQ(named, r.caption) << os.msgBoxes[0].prompt;
            // The wall's tables print a section under that caption.
            std::vector<std::string> printed;
            for (const int s : rebar::TableSections(location)) printed.push_back(core::SectionNumeral(s));
            EXPECT_NE(std::find(printed.begin(), printed.end(), named), printed.end()) << named;
        }
    }
}

TEST_F(SearchTest, OverflowOfThePullOutAsksWithItsOwnName) {
    core::PullOutRec& rec = core::D().Work.MemberForce[1];  // location 43
    rec.T = 5000.0;  // AsPull = 5e6·1.21/345 = 17536, beyond every combination
    SeedLocation(43, 30.0, 0.0);
    os.QueueMsgBox(plat::ID_NO);
    EXPECT_EQ(DesignBarUltG(1, 43, 0), -1);
    ASSERT_EQ(os.msgBoxes.size(), 1u);
    EXPECT_EQ(os.msgBoxes[0].prompt.rfind(Name(43) + "終局時抜け出し計算", 0), 0u);
    EXPECT_EQ(Res().BarDia1[1][1][43][0], 0) << "no cell was touched";
}

// ---------------------------------------------------------------------------
// Modified arrangement
// ---------------------------------------------------------------------------

TEST_F(SearchTest, ModeTwoStoresAFailingRatioAndSucceeds) {
    // D22 (19.36 cm2) at d 500 under Md 272: 1.1·272/293.278 = 1.02.
    SeedLocation(51, 50.0, 272.0);
    const design_lsd::CellRange cells = design_lsd::GetCheckCells(51);
    for (int p = cells.pointLo; p <= cells.pointHi; ++p) {
        for (int s = 1; s <= 3; ++s) {
            Res().BarDia1[p][s][51][0] = 22;
            Res().BarAs[p][s][51][0] = 19.36;
        }
    }
    EXPECT_EQ(DesignBarUltG(2, 51, 0), 0);
    EXPECT_EQ(DesignBarSvcG(2, 51, 0), 0);
    EXPECT_DOUBLE_EQ(Res().MudRatio[1][1][51][1][0], 1.02);
    EXPECT_EQ(Res().BarDia1[1][1][51][0], 22);
    EXPECT_EQ(design_lsd::Get_Mud1(1, 1, 51, 22, 0, 0), design_lsd::kCellFail);
}

TEST_F(SearchTest, ModeTwoCellWithoutBarsFailsWithoutAMessage) {
    SeedLocation(51, 40.0, 100.0, 50.0, 80.0);
    const design_lsd::CellRange cells = design_lsd::GetCheckCells(51);
    for (int p = cells.pointLo; p <= cells.pointHi; ++p) {
        for (int s = 1; s <= 3; ++s) {
            Res().BarDia1[p][s][51][0] = 16;
            Res().BarAs[p][s][51][0] = 9.93;
        }
    }
    Res().BarAs[1][1][51][0] = 0.0;
    Res().BarDia1[1][1][51][0] = 0;
    EXPECT_EQ(DesignBarUltG(2, 51, 0), 0);
    EXPECT_EQ(DesignBarSvcG(2, 51, 0), 0);
    EXPECT_TRUE(os.msgBoxes.empty());
    EXPECT_EQ(Res().MudRatio[1][1][51][1][0], kInfiniteRatio);
    EXPECT_EQ(Res().MudRatio[1][1][51][3][0], kInfiniteRatio);
    EXPECT_EQ(Res().CrackW[1][1][51][0], kInfiniteRatio);
    EXPECT_EQ(Res().NoBarLocFlg[51][0], 1);
    EXPECT_LT(Res().MudRatio[1][2][51][1][0], 1.0) << "the other cells are checked";
}

// T 5000: the pull-out would need 17536 mm2, more than any combination; in
// mode 2 nothing is asked. With PullRangeSw 1 the smallest area among the
// point-1 cells is D16 (993): TudN = 993·345/1.1 = 311441 N,
// Ratio = 5e6·1.1/311441 = 17.66, AsReq = 175.36. The D13 cells at point 2
// do not count.
TEST_F(SearchTest, ModeTwoPartitionAsksNothingAndTakesTheWeakestActingCell) {
    core::D().Opt.PullRangeSw = 1;
    core::PullOutRec& rec = core::D().Work.MemberForce[2];  // location 44
    rec.T = 5000.0;
    SeedLocation(44, 30.0, 0.0);
    const design_lsd::CellRange cells = design_lsd::GetCheckCells(44);
    for (int p = cells.pointLo; p <= cells.pointHi; ++p) {
        for (int s = 1; s <= 3; ++s) {
            Res().BarDia1[p][s][44][0] = p == 1 ? 22 : 13;
            Res().BarAs[p][s][44][0] = p == 1 ? 19.36 : 6.34;
        }
    }
    Res().BarDia1[1][2][44][0] = 16;
    Res().BarAs[1][2][44][0] = 9.93;
    EXPECT_EQ(DesignBarUltG(2, 44, 0), 0);
    EXPECT_TRUE(os.msgBoxes.empty());
    EXPECT_DOUBLE_EQ(rec.Ratio, 17.66);
    EXPECT_DOUBLE_EQ(rec.Tud, 311.441);
    EXPECT_DOUBLE_EQ(rec.AsReq, 175.36);
    EXPECT_EQ(Res().BarDia1[1][1][44][0], 22) << "bars are kept";
}

}  // namespace
