// The footing cells of the rebar editor without their window: captions,
// colours and detail texts, and the re-checks behind a click, a double
// click and the shear-reinforcement dialog, on the real checks of both
// design methods.
#include <map>

#include "core/format.h"

#include "design_lsd/section_fixture.h"
#include "rebar/check_status.h"
#include "ui/dialogs/editor_footing.h"

namespace {

namespace ft = ui::footing;
using ft::Ink;

class FootingCellsTest : public lsdtest::SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        core::DesignData& d = core::D();
        d.Inp.Footing[0].Kind = 1;
        d.Opt.FootShearSw = 0;
        d.Inp.DesignCond.AllowStress = {0, 180, 8, 0.39};
        // Both sides, both faces: d = 75 cm at the bending and at the shear
        // section; Md 300, Ms 200, Md(seismic) 350 kN·m; Vd 400, 250, 380 kN.
        for (int s = 1; s <= 2; ++s) {
            for (int p = 1; p <= 2; ++p) {
                SetDepth(p, s, 0, 75.0);
                SetDepth(p + 2, s, 0, 75.0);
                const double md[5] = {0, 300, 200, 350, 200};
                const double vd[4] = {0, 400, 250, 380};
                for (int k = 1; k <= 4; ++k) SetMoment(p, s, 0, k, md[k]);
                for (int k = 1; k <= 3; ++k) d.Work.ReqRebar[p][s][k].Vd = vd[k];
            }
            // Two D13 per set at 250 mm, 45 degrees.
            d.Res.FootShearRebar[s] = {13, 250, 2, 45, 0, 0};
        }
    }

    // The labels of a fill by name.
    static std::map<std::string, ft::LabelFill> ByName(const ft::CellDetails& c) {
        std::map<std::string, ft::LabelFill> m;
        for (const ft::LabelFill& l : c.labels) m[l.name] = l;
        return m;
    }
    static void Bars(int p, int s, int d1, int d2) {
        core::D().Res.BarDia1[p][s][0][0] = static_cast<std::int16_t>(d1);
        core::D().Res.BarDia2[p][s][0][0] = static_cast<std::int16_t>(d2);
    }
    static core::FootShearChkRec& Shear(int p, int s, int k) { return core::D().Work.ReqRebar[p][s][k]; }
};

TEST_F(FootingCellsTest, CellNumberingAndTheSidesOfEachFootingKind) {
    const int point[4] = {1, 2, 1, 2}, section[4] = {1, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ft::CellPoint(i), point[i]);
        EXPECT_EQ(ft::CellSection(i), section[i]);
    }
    const struct { int kind; bool sea, land; int first; } kinds[] = {
        {1, true, true, 0}, {2, true, false, 0}, {3, false, true, 2}, {0, false, false, 0},
    };
    for (const auto& k : kinds) {
        core::D().Inp.Footing[0].Kind = static_cast<std::int16_t>(k.kind);
        EXPECT_EQ(ft::SidePresent(1), k.sea) << k.kind;
        EXPECT_EQ(ft::SidePresent(2), k.land) << k.kind;
        EXPECT_EQ(ft::FirstCell(), k.first) << k.kind;
    }
}

// Covers 0.10 m (upper) and 0.06 m (lower): Wlim = 0.0035 × 100 / 10 =
// 0.035 cm and 0.0035 × 60 / 10 = 0.021 cm; a crack width of 0.030 cm passes
// on the upper face and fails on the lower one, whichever face the shared
// CrackWlim(0, 0) was last computed for.
TEST_F(FootingCellsTest, AtLoadEachLimitStateCellIsJudgedAgainstItsOwnFace) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].CoverUp = 0.10;
    d.Inp.Footing[0].CoverLow = 0.06;
    d.Inp.Threshold = 0.9;
    for (double stale : {0.0, 0.021, 0.035, 1.0}) {
        SCOPED_TRACE(stale);
        for (int i = 0; i < 4; ++i) {
            d.Res.CrackW[ft::CellPoint(i)][ft::CellSection(i)][0][0] = 0.030;
            Bars(ft::CellPoint(i), ft::CellSection(i), 22, 0);
        }
        d.Res.CrackWlim[0][0] = stale;
        for (int i = 0; i < 4; ++i) {
            const ft::CellView v = ft::LoadCell(i, true, false);
            EXPECT_TRUE(v.coloured);
            EXPECT_EQ(v.status, ft::CellPoint(i) == 1 ? rebar::kStatusPass : rebar::kStatusFail) << i;
        }
    }
}

TEST_F(FootingCellsTest, LoadTimeCaptionsFontsMarksAndOpeningBars) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 2;
    Bars(1, 1, 22, 19);
    Bars(2, 1, 16, 0);
    Bars(1, 2, 25, 0);  // land side: no such side, nothing shown
    d.Res.BarStateFlg[1][1][0][0] = 3;
    d.Res.BarStateFlg[2][1][0][0] = 2;
    for (int mark : {0, 2}) {
        d.Opt.MarkSw = static_cast<std::int16_t>(mark);
        const ft::CellView v0 = ft::LoadCell(0, true, false);
        EXPECT_EQ(v0.caption, mark == 0 ? "D22-D19*" : "D22-D19");
        EXPECT_EQ(v0.marked, mark == 0);
        EXPECT_TRUE(v0.doublePitch);
        EXPECT_EQ(v0.org1, 22);
        EXPECT_EQ(v0.org2, 19);
        const ft::CellView v1 = ft::LoadCell(1, true, false);
        EXPECT_EQ(v1.caption, "D16");
        EXPECT_TRUE(v1.doublePitch);
        EXPECT_FALSE(v1.marked);
        EXPECT_EQ(v1.org2, 0);
    }
    const ft::CellView land = ft::LoadCell(2, true, false);
    EXPECT_EQ(land.caption, "");
    EXPECT_EQ(land.org1, 0);
    EXPECT_FALSE(land.coloured);

    // A cell without a main bar: no "D0", and under the allowable-stress
    // method no colour either.
    Bars(2, 1, 0, 0);
    d.Opt.MarkSw = 0;
    EXPECT_EQ(ft::LoadCell(1, true, false).caption, "");
    EXPECT_EQ(ft::LoadCell(1, false, false).caption, "");
    EXPECT_FALSE(ft::LoadCell(1, false, false).coloured);
    EXPECT_TRUE(ft::LoadCell(0, false, false).coloured);
    EXPECT_EQ(ft::LoadCell(0, false, false).caption, "D22-D19");  // no marks under this method
}

// Part of the limit-state details shown from stored values: a cell without
// a main bar is not checked again, so what is stored shows.
TEST_F(FootingCellsTest, LimitStateShearBoxesAndTheirColours) {
    core::DesignData& d = core::D();
    Bars(1, 1, 0, 0);
    d.Inp.Threshold = 0.9;
    auto set = [&](int k, double vd, double vcd, double vsd, double rcd, double ryd) {
        core::FootShearChkRec& r = Shear(1, 1, k);
        r.Vd = vd;
        r.Vcd = vcd;
        r.Vsd = vsd;
        r.Vyd = vcd + vsd;
        r.RatioVcd = rcd;
        r.RatioVyd = ryd;
    };
    set(1, 140.0, 120.1, 32.2, 1.2821, 0.95);
    set(3, 99.5, 80.0, 20.5, 1.0, 0.5);
    set(2, 90.0, 120.1, 32.2, 0.75, 0.700);
    const ft::CellDetails c = ft::ClickCell(0, true, false);
    auto l = ByName(c);
    EXPECT_EQ(l["lbl_a5(0)"].text, "140");
    EXPECT_EQ(l["lbl_a5(1)"].text, "152.3 = 120.1 + 32.2");
    EXPECT_EQ(l["lbl_a5(2)"].text, "1.282");
    EXPECT_EQ(l["lbl_a5(2)"].ink, Ink::Red);
    EXPECT_EQ(l["lbl_a5(3)"].text, "0.950");
    EXPECT_EQ(l["lbl_a5(3)"].ink, Ink::Green);  // above 0.9 × 1.0
    // The seismic box is written though JFlg = 0 hides it.
    EXPECT_EQ(l["lbl_a5(5)"].text, "100.5 = 80 + 20.5");
    EXPECT_EQ(l["lbl_a5(6)"].ink, Ink::Green);
    EXPECT_EQ(l["lbl_a5(7)"].ink, Ink::Black);
    EXPECT_EQ(l["lbl_a5(10)"].ink, Ink::Red);    // 0.75 above 0.7
    EXPECT_EQ(l["lbl_a5(11)"].text, "0.700");
    EXPECT_EQ(l["lbl_a5(11)"].ink, Ink::Green);  // 0.700 is not above 0.7; above 0.9 × 0.7
    EXPECT_EQ(c.status, rebar::kStatusNear);
    EXPECT_TRUE(os.msgBoxes.empty());

    d.Inp.Threshold = 1.0;
    EXPECT_EQ(ByName(ft::ClickCell(0, true, false))["lbl_a5(11)"].ink, Ink::Black);
    Shear(1, 1, 1).RatioVyd = 0.95;
    EXPECT_EQ(ft::ClickCell(0, true, false).status, rebar::kStatusPass);
    Shear(1, 1, 2).RatioVyd = 0.701;
    const ft::CellDetails red = ft::ClickCell(0, true, false);
    EXPECT_EQ(ByName(red)["lbl_a5(11)"].ink, Ink::Red);
    EXPECT_EQ(red.status, rebar::kStatusFail);
    // A ratio the check could not give shows a dash, never "inf".
    Shear(1, 1, 2).RatioVyd = design_lsd::kInfiniteRatio;
    EXPECT_EQ(ByName(ft::ClickCell(0, true, false))["lbl_a5(11)"].text, "----");
}

TEST_F(FootingCellsTest, TheSeismicChecksCountOnlyWithASeismicMoment) {
    core::DesignData& d = core::D();
    Bars(2, 2, 0, 0);
    d.Res.MudRatio[2][2][0][1][0] = 0.5;
    d.Res.MudRatio[2][2][0][3][0] = 1.5;
    d.Res.CrackW[2][2][0][0] = 0.0012;
    {
        const ft::CellDetails c = ft::ClickCell(3, true, false);
        auto l = ByName(c);
        EXPECT_EQ(c.status, rebar::kStatusPass);
        // Row 2 is the crack-width row; row 3 is not written.
        EXPECT_EQ(l["lbl_a2(0)"].text, "200");   // Ms
        EXPECT_EQ(l["lbl_a2(4)"].text, "0.0012");
        EXPECT_EQ(l["lbl_a2(5)"].text, "0.035");  // 0.0035 × 100 mm / 10
        EXPECT_EQ(l.count("lbl_a3(0)"), 0u);
    }
    // The seismic shear ratio alone, then the seismic bending ratio alone.
    Shear(2, 2, 3).RatioVyd = 1.2;
    d.Res.MudRatio[2][2][0][3][0] = 0.5;
    EXPECT_EQ(ft::ClickCell(3, true, false).status, rebar::kStatusPass);
    EXPECT_EQ(ft::ClickCell(3, true, true).status, rebar::kStatusFail);
    Shear(2, 2, 3).RatioVyd = 0.5;
    d.Res.MudRatio[2][2][0][3][0] = 1.5;
    EXPECT_EQ(ft::ClickCell(3, true, false).status, rebar::kStatusPass);
    EXPECT_EQ(ft::ClickCell(3, true, true).status, rebar::kStatusFail);
    d.Res.MudRatio[2][2][0][1][0] = 1.046;
    const ft::CellDetails c = ft::ClickCell(3, true, true);
    auto l = ByName(c);
    EXPECT_EQ(c.status, rebar::kStatusFail);
    EXPECT_EQ(l["lbl_a1(0)"].text, "300");
    EXPECT_EQ(l["lbl_a1(5)"].text, "1.046");  // plain, not rounded to two decimals
    EXPECT_EQ(l["lbl_a1(5)"].ink, Ink::Red);
    EXPECT_EQ(l["lbl_a2(0)"].text, "350");   // the seismic bending row
    EXPECT_EQ(l["lbl_a2(5)"].text, "1.5");
    EXPECT_EQ(l["lbl_a2(5)"].ink, Ink::Red);
    EXPECT_EQ(l["lbl_a3(0)"].text, "200");   // the crack-width row
    EXPECT_EQ(l["lbl_a3(4)"].text, "0.0012");
}

TEST_F(FootingCellsTest, WithoutCoverOptionBothFacesTakeSevenCentimetres) {
    core::DesignData& d = core::D();
    d.Opt.CoverSw = 2;
    d.Inp.Footing[0].CoverUp = 0.10;
    d.Inp.Footing[0].CoverLow = 0.06;
    for (int i : {0, 1}) {
        Bars(ft::CellPoint(i), 1, 0, 0);
        auto l = ByName(ft::ClickCell(i, true, false));
        EXPECT_EQ(l["lbl_a2(5)"].text, "0.0245") << i;
        EXPECT_DOUBLE_EQ(d.Res.CrackWlim[0][0], 0.0245);
    }
}

TEST_F(FootingCellsTest, ChlorideAndCompressiveStressBoxes) {
    core::DesignData& d = core::D();
    Bars(1, 1, 0, 0);
    d.Inp.Threshold = 0.9;
    d.Res.ChlorideRes[1][1][0][0] = {0.95, 1.14};
    d.Res.SigmaCd[1][1][0][0] = 12.5;
    d.Inp.ChlorideSet.Clim = 1.2;
    auto l = ByName(ft::ClickCell(0, true, false));
    EXPECT_EQ(l["lbl_a3(6)"].text, "1.14");
    EXPECT_EQ(l["lbl_a3(7)"].text, "1.2");
    EXPECT_EQ(l["lbl_a3(8)"].text, "0.95");
    EXPECT_EQ(l["lbl_a3(8)"].ink, Ink::Green);
    EXPECT_EQ(l["lbl_a3(11)"].text, "200");
    EXPECT_EQ(l["lbl_a3(9)"].text, "12.50");
    EXPECT_EQ(l["lbl_a3(9)"].ink, Ink::Red);  // above 0.4 × 30 = 12
    EXPECT_EQ(l["lbl_a3(10)"].text, "12.00");
    // The chloride ratio counts only when it is checked; the compressive
    // stress only under the H19 edition.
    d.Opt.ChlorideSw = 1;
    d.Opt.H19Flg = 0;
    EXPECT_EQ(ft::ClickCell(0, true, false).status, rebar::kStatusPass);
    d.Opt.ChlorideSw = 2;
    EXPECT_EQ(ft::ClickCell(0, true, false).status, rebar::kStatusNear);
    d.Opt.H19Flg = 1;
    EXPECT_EQ(ft::ClickCell(0, true, false).status, rebar::kStatusFail);
}

// f'ck 30, γc 1.3, f'yk 345, γs 1.0, Es 200 kN/mm2, ChlorideSw 2:
// f'cd = 23.1, fyd = 345, k1 = min(0.88 − 0.004·30, 0.68) = 0.68,
// εcu = (155 − 30)/30000 = 0.00417 → 0.0035, εyd = 345/200000 = 0.001725,
// pb = 0.68 · 0.0035/(0.0035 + 0.001725) · 23.1/345 = 0.030499,
// 0.75 pb = 0.022874 → 0.02287.
TEST_F(FootingCellsTest, ReinforcementRatioBands) {
    core::D().Opt.ChlorideSw = 2;
    EXPECT_EQ(ft::MaxBarRatioText(), "0.02287");
    const struct { double pw; Ink ink; } cases[] = {
        {0.0014, Ink::Red},  {0.0015, Ink::Orange},      {0.00199, Ink::Orange},
        {0.0020, Ink::WindowText}, {0.02287, Ink::WindowText}, {0.02288, Ink::Red},
        {0.025, Ink::Red},   {0.0, Ink::Red},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ft::PwInk(c.pw), c.ink) << c.pw;
        core::D().Res.ChkResultC[1][1][0][0] = c.pw;
        for (bool limitState : {true, false}) {
            auto l = ByName(ft::ClickCell(0, limitState, false));
            EXPECT_EQ(l["LblPw"].ink, c.ink) << c.pw;
            EXPECT_EQ(l["LblPw"].text, core::GeneralNumber(c.pw));
        }
    }
}

// A click on a cell with bars checks its shear again. Hand values of the
// bar-member method, case 1 (see the footing shear tests of the limit-state
// design): d = 75 cm, D22 + D19 of the 20 cm class, 2·D13 at 250 mm, 45°:
// Vcd = 270.588, Vsd = 293.217 kN.
TEST_F(FootingCellsTest, AClickChecksTheShearWithTheSidesReinforcement) {
    core::DesignData& d = core::D();
    Bars(1, 1, 22, 19);
    Shear(1, 1, 1).Vcd = 1.0;  // stale
    auto l = ByName(ft::ClickCell(0, true, false));
    EXPECT_EQ(l["lbl_a5(1)"].text, "563.805 = 270.588 + 293.217");
    EXPECT_DOUBLE_EQ(d.Res.FootShearRebar[1].AwLsd, 253.4);
    // Without shear bars Vsd is 0 and both ratios of each box are equal.
    d.Res.FootShearRebar[1].Dia = 0;
    l = ByName(ft::ClickCell(0, true, false));
    EXPECT_EQ(l["lbl_a5(1)"].text, "270.588 = 270.588 + 0");
    for (int box : {0, 4, 8}) {
        EXPECT_EQ(l["lbl_a5(" + std::to_string(box + 2) + ")"].text,
                  l["lbl_a5(" + std::to_string(box + 3) + ")"].text);
    }
    EXPECT_DOUBLE_EQ(d.Res.FootShearRebar[1].AwLsd, 0.0);
    EXPECT_TRUE(os.msgBoxes.empty());
}

TEST_F(FootingCellsTest, DoubleClickAssignsTheBarsWithTheDoublePitchFirst) {
    core::DesignData& d = core::D();
    Bars(1, 1, 16, 0);
    std::int16_t& flag = d.Res.BarStateFlg[1][1][0][0];
    flag = 3;
    const ft::Assignment off = ft::AssignBars(0, "D22", "-D19", 1, true, false);
    EXPECT_FALSE(off.refused);
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(off.doublePitch);
    EXPECT_EQ(d.Res.BarDia1[1][1][0][0], 22);
    EXPECT_EQ(d.Res.BarDia2[1][1][0][0], 19);
    // The shear boxes show the new bars (hand values above).
    EXPECT_EQ(ByName(off.details)["lbl_a5(1)"].text, "563.805 = 270.588 + 293.217");

    // D22 alone with double pitch: half the area of D22 at 20 cm,
    // 5 × 387.1 = 1935.5 mm2, halved 967.75 → 968 mm2 → 9.68 cm2, at 40 cm.
    const ft::Assignment on = ft::AssignBars(0, "D22", "", 2, true, false);
    EXPECT_EQ(flag, 3);
    EXPECT_TRUE(on.doublePitch);
    EXPECT_EQ(on.caption, "D22*");  // MarkSw 0 and the serviceability bit
    EXPECT_EQ(d.Res.BarDia2[1][1][0][0], 0);
    EXPECT_DOUBLE_EQ(d.Res.BarAs[1][1][0][0], 9.68);
    EXPECT_DOUBLE_EQ(d.Res.BarPitch[1][1][0][0], 40.0);
    EXPECT_TRUE(os.msgBoxes.empty());
}

TEST_F(FootingCellsTest, MarksOfADoubleClick) {
    core::DesignData& d = core::D();
    Bars(2, 1, 16, 0);
    d.Res.BarStateFlg[2][1][0][0] = 1;
    d.Opt.MarkSw = 0;
    for (int twice = 0; twice < 2; ++twice) {
        const ft::Assignment a = ft::AssignBars(1, "D22", "-D19", 1, true, false);
        EXPECT_EQ(a.caption, "D22-D19*");
        EXPECT_TRUE(a.marked);
    }
    d.Opt.MarkSw = 2;
    EXPECT_EQ(ft::AssignBars(1, "D22", "-D19", 1, true, false).caption, "D22-D19");
    // MarkSw 1: a tiny ultimate moment and no shear force against a crack
    // width well above 0: the serviceability ratio W/Wlim exceeds every
    // ultimate ratio.
    d.Opt.MarkSw = 1;
    for (int k = 1; k <= 3; ++k) {
        SetMoment(2, 1, 0, k, k == 2 ? 400.0 : 1.0);
        Shear(2, 1, k).Vd = 0.0;
    }
    const ft::Assignment a = ft::AssignBars(1, "D22", "-D19", 1, true, false);
    ASSERT_GT(d.Res.CrackW[2][1][0][0], 0.001);
    EXPECT_EQ(a.caption, "D22-D19*");
    EXPECT_TRUE(a.marked);
    EXPECT_TRUE(os.msgBoxes.empty());
}

TEST_F(FootingCellsTest, APairMissingFromTheTableIsRefusedBeforeAnythingChanges) {
    core::DesignData& d = core::D();
    Bars(1, 1, 16, 0);
    d.Res.BarStateFlg[1][1][0][0] = 1;
    d.Tbl.RebarComboCnt[3] = 0;  // the class holds no pair at all
    const core::ResultData res = d.Res;
    const auto shear = d.Work.ReqRebar;
    for (bool limitState : {true, false}) {
        os.QueueMsgBox(plat::ID_OK, "D22-D19は鉄筋の組合せ表にありません。");
        const ft::Assignment a = ft::AssignBars(0, "D22", "-D19", 2, limitState, false);
        EXPECT_TRUE(a.refused);
        EXPECT_TRUE(d.Res == res);
        EXPECT_EQ(os.msgBoxes.back().style, plat::MB_OK);
        EXPECT_TRUE(d.Work.ReqRebar == shear);
    }
    EXPECT_EQ(os.msgBoxes.size(), 2u);
}

// Allowable-stress details of the sea-side upper cell from stored values.
TEST_F(FootingCellsTest, AllowableStressDetails) {
    core::DesignData& d = core::D();
    d.Opt.DesignMethodSw = 0;
    d.Inp.Threshold = 0.9;
    Bars(1, 1, 22, 0);
    core::ResultData& r = d.Res;
    r.AsdChkA[1][1][0][0] = 150.0;
    r.AsdChkB[1][1][0][0] = 5.0;
    r.BarPitch[1][1][0][0] = 20.0;
    r.BarAs[1][1][0][0] = 19.36;
    r.LeverArmJ[1][1][0][0] = 0.89;
    r.ReqAs[1][1][0][1][0] = 15.2;
    Shear(1, 1, 1).Tau = 0.45;  // above τa 0.39
    struct Case {
        double ab, given;
        Ink ink;
        int status;
    };
    const Case cases[] = {
        {0.0001, 0.0, Ink::Black, rebar::kStatusPass},  // no shear reinforcement needed
        {5.0, 6.34, Ink::Black, rebar::kStatusPass},
        {6.0, 6.34, Ink::Green, rebar::kStatusNear},
        {6.34, 6.34, Ink::Green, rebar::kStatusNear},   // equal: covered
        {6.35, 6.34, Ink::Red, rebar::kStatusFail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ab);
        Shear(1, 1, 1).Aw = c.ab;
        r.FootShearRebar[1].AwAsd = c.given;
        const ft::CellDetails det = ft::ClickCell(0, false, false);
        auto l = ByName(det);
        EXPECT_EQ(l["lbl_a4(0)"].text, "300");
        EXPECT_EQ(l["lbl_a4(1)"].text, "75");
        EXPECT_EQ(l["lbl_a4(2)"].text, "400");
        EXPECT_EQ(l["lbl_a4(3)"].text, "15.2");
        EXPECT_EQ(l["lbl_a4(4)"].text, "20");
        EXPECT_EQ(l["lbl_a4(5)"].text, "19.36");
        EXPECT_EQ(l["lbl_a4(6)"].text, "0.89");
        EXPECT_EQ(l["lbl_a4(7)"].ink, Ink::Black);
        // τ above τa colours its own label only.
        EXPECT_EQ(l["lbl_a4(9)"].text, "0.45");
        EXPECT_EQ(l["lbl_a4(9)"].ink, Ink::Red);
        EXPECT_EQ(l["lbl_a4(10)"].text, core::GeneralNumber(c.ab));
        EXPECT_EQ(l["lbl_a4(11)"].text, core::GeneralNumber(c.given));
        EXPECT_EQ(l["lbl_a4(11)"].ink, c.ink);
        EXPECT_EQ(det.status, c.status);
    }
    r.AsdChkA[1][1][0][0] = 180.1;
    EXPECT_EQ(ft::ClickCell(0, false, false).status, rebar::kStatusFail);
    EXPECT_TRUE(os.msgBoxes.empty());
}

// The land side only: its two cells are checked again with the shear
// reinforcement just set, the sea side is left alone, and no message comes
// (there is no sea-side cell to check).
TEST_F(FootingCellsTest, AfterTheShearDialogEveryCellOfTheEditedSideIsCheckedAgain) {
    core::DesignData& d = core::D();
    d.Inp.Footing[0].Kind = 3;
    Bars(1, 2, 22, 19);
    Bars(2, 2, 22, 19);
    Shear(1, 1, 1).Vcd = 7.0;
    d.Res.FootShearRebar[2].Dia = 16;  // as Form3's OK leaves it
    const auto checked = ft::RecheckSide(2, true, false);
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_EQ(checked[0].cell, 2);
    EXPECT_EQ(checked[1].cell, 3);
    // 2 × 198.6 (D16) = 397.2 mm2
    EXPECT_DOUBLE_EQ(d.Res.FootShearRebar[2].AwLsd, 397.2);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_DOUBLE_EQ(Shear(p, 2, 1).Vcd, 270.588) << p;
        EXPECT_GT(Shear(p, 2, 1).Vsd, 293.217) << p;
        EXPECT_EQ(checked[p - 1].status, rebar::FootingCellStatusLsd(p, 2, false));
    }
    EXPECT_EQ(Shear(1, 1, 1).Vcd, 7.0);
    EXPECT_TRUE(ft::RecheckSide(1, true, false).empty());  // not a side of this footing
    EXPECT_TRUE(os.msgBoxes.empty());
}

// Allowable stress, land side, upper and lower bars D19 of the 20 cm class
// (5 × 286.5 = 1432.5 → As = 1433 mm2), shear section d' = 600 mm, S = 400 kN,
// τa 0.39, σsa 180, 2 × D13 (each 126.7 mm2) at s = 200 mm:
//   p' = 1433/600000 = 0.00239; k' = √((15p')² + 30p') − 15p' = 0.23431;
//   j' = 1 − k'/3 = 0.92190
//   τ = 400000/(0.9219·1000·600) = 0.72 (≥ τa); Vc = 0.5·0.39·1000·0.9219·600
//   = 107862.3 N; Vs = 400000 − 107862.3 = 292137.7 N
//   α = 45°: D = 180·0.9219·600·(sin 45° + cos 45°) = 140806.46;
//            Aw = 200·292137.7/140806.46 = 414.95 → 415 mm2 → Ab = 4.15 cm2
//   α = 90°: D = 99565.2; Aw = 586.83 → 587 mm2 → Ab = 5.87 cm2
//   (the factor (sin 45° + cos 45°)/(sin 90° + cos 90°) = 1.414 with the roundings)
//   AwAsd = 126.7·0.01·1000/200 = 6.335 → 6.34 cm2 per metre.
TEST_F(FootingCellsTest, AllowableStressAngleOfTheShearBarsChangesTheRequiredArea) {
    core::DesignData& d = core::D();
    d.Opt.DesignMethodSw = 0;
    d.Inp.Footing[0].Kind = 3;
    for (int p = 1; p <= 2; ++p) {
        Bars(p, 2, 19, 0);
        SetDepth(p, 2, 0, 70.0);
        SetDepth(p + 2, 2, 0, 60.0);
        SetMoment(p, 2, 0, 1, 100.0);
    }
    d.Res.FootShearRebar[2] = {13, 200, 2, 45, 0, 0};
    for (const auto& c : ft::RecheckSide(2, false, false)) EXPECT_GE(c.cell, 2);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_DOUBLE_EQ(Shear(p, 2, 1).Tau, 0.72);
        EXPECT_DOUBLE_EQ(Shear(p, 2, 1).Aw, 4.15) << p;
    }
    EXPECT_DOUBLE_EQ(d.Res.FootShearRebar[2].AwAsd, 6.34);
    d.Res.FootShearRebar[2].Angle = 90;  // Form3's OK
    const auto checked = ft::RecheckSide(2, false, false);
    ASSERT_EQ(checked.size(), 2u);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_DOUBLE_EQ(Shear(p, 2, 1).Aw, 5.87) << p;
        EXPECT_EQ(checked[p - 1].status, rebar::FootingCellStatusAsd(p, 2));
    }
    EXPECT_TRUE(os.msgBoxes.empty());
}

}  // namespace
