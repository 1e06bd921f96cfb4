// The quay-wall permanent and seismic load pages and the fatigue load page
// of the bottom slab. The permanent page is compared with a golden page and
// its figure captions, written out by hand from the field list and the
// stacking rule before the page was coded (golden/README.txt); the other
// expected base lines are worked out beside each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "loads/slab_load_blocks.h"
#include "loads/slab_load_pages.h"
#include "support/golden_lines.h"
#include "support/slab_page_fixture.h"

namespace {

using core::D;
using Lines = std::vector<std::string>;
using testsupport::BaseLines;
using testsupport::SlabRec;

// Prefix of the report line that refers to a figure file; tests compare the page's last line with
// this prefix plus the file name.
const std::string kRef = std::string("$0  ") + std::string(17, ' ');

// A record with a break point in segment seg.
core::SlabLoadRec Broken(core::SlabLoadRec r, int seg, double x) {
    // Sets the break segment and its XBreak on a copy; OrdBreak stays as SlabRec left it.
    r.BreakSegNo = static_cast<std::int16_t>(seg);
    r.Seg[seg].XBreak = x;
    return r;
}

// The quay fixture matches the golden permanent page and figure, so changing any value set here
// also means changing those golden files.
class QuayPagesTest : public testsupport::SlabPageTest {
protected:
    void SetUp() override {
        SlabPageTest::SetUp();
        QuayFixture();
    }

    // The fixture of golden/quay_permanent_page_h19.txt.
    static void QuayFixture() {
        auto &in = D().Inp;
        auto &w = D().Work;
        auto &fac = D().Fac;
        D().Opt.FacilitySw = 1;
        D().Opt.DesignMethodSw = 1;
        // H19 with limit-state design (DesignMethodSw 1) is the base; the edge-case table switches
        // each of these back one case at a time.
        D().Opt.H19Flg = 1;
        D().Pres.NormalCaseName = "永続状態";
        D().Pres.SeaLandName = {"海側", "陸側"};
        in.Level[10] = 1.5;
        w.LoadWork[21] = 116.15;
        in.SurchRoom[0] = 10;
        in.SurchRoom[1] = 12;
        for (int i = 1; i <= 4; ++i) in.Surcharge[i][4][0] = 4 + i;
        in.SlabReaction[1][0] = {80, 40, 6.0, 1};
        w.SlabFigScale = 2;
        fac.GammaFQwNormSlabDeadUlt = 1.1;
        fac.GammaFQwNormSlabReactUlt = 1.0;
        fac.GammaFQwNormSlabHydroUlt = 1.0;
        fac.GammaFQwNormSlabSurchUlt = 1.2;
        fac.GammaFQwNormSlabDeadSvc = 1.0;
        fac.GammaFQwNormSlabReactSvc = 1.0;
        fac.GammaFQwNormSlabHydroSvc = 1.0;
        fac.GammaFQwNormSlabSurchSvc = 1.0;
        w.SlabLdReactCalm = SlabRec(80, 70, 50, 40, 40);
        w.SlabLdHydro = SlabRec(116.15, 116.15, 116.15, 116.15, 116.15);
        w.SlabLdSurcharge = SlabRec(-5, -10, -12, -12, -8);
        // Break points in the ultimate and serviceability records are what bring the two
        // conversion notes and the extra panels onto the page; the "no break" case clears them.
        w.SlabLdDesignCalm = Broken(SlabRec(60, 20, -15, 10, 30), 1, 3.0);
        w.SlabLdReactDelta = SlabRec(60, 25, 25, 10, 30);
        w.SlabLdReactWave = Broken(SlabRec(50, 15, -10, 8, 25), 2, 8.0);
        w.SlabLdUplift = SlabRec(50, 20, 20, 8, 25);
    }

    // The conversion lines the conversion routine writes for a copy of rec.
    static Lines Conversion(const core::SlabLoadRec &rec) {
        // Works on a copy so the fixture record stays as set. The lines written are cut out of the
        // report, and the report is then abandoned and reopened on the design load section, so the
        // page written later starts clean. For that reason, conversions must be captured before
        // the page is written.
        core::SlabLoadRec copy = rec;
        const size_t before = core::CurrentReport().Lines().size();
        loads::WriteSlabLoadVar(copy, copy.BreakSegNo, 1, 0);
        const Lines &all = core::CurrentReport().Lines();
        Lines conv(all.begin() + before, all.end());
        core::CurrentReport().Abandon();
        EXPECT_EQ(core::CurrentReport().Open(core::kDesignLoadSection), 0);
        return conv;
    }

    // The caption commands of a figure ("K 3600 ..." and the text after it).
    static Lines Captions(const Lines &fig) {
        // Keeps each caption command together with the text line after it; i + 1 < size makes sure
        // that following line exists.
        Lines out;
        for (size_t i = 0; i + 1 < fig.size(); ++i) {
            if (fig[i].rfind("K 3600 ", 0) == 0 && fig[i].find(" 70 70 0 3") != std::string::npos) {
                out.push_back(fig[i]);
                out.push_back(fig[i + 1]);
            }
        }
        return out;
    }
    // Caption k (0 .. 3) of every panel.
    static Lines CaptionColumn(const Lines &fig, int k) {
        const Lines c = Captions(fig);
        Lines out;
        for (size_t i = 2 * k + 1; i < c.size(); i += 8) out.push_back(c[i]);
        return out;
    }
};

TEST_F(QuayPagesTest, PermanentPageAgainstGolden) {
    // Both conversions are taken first, because Conversion abandons the report.
    const Lines ult = Conversion(D().Work.SlabLdDesignCalm);
    const Lines svc = Conversion(D().Work.SlabLdReactWave);
    ASSERT_FALSE(ult.empty());
    ASSERT_FALSE(svc.empty());
    ASSERT_EQ(loads::WritePermanentLoadComb(0), 0);
    Lines expected;
    // The placeholder lines of the golden page are replaced by the captured conversion lines, so
    // the golden file does not fix the conversion routine's own output.
    for (const std::string &s : testsupport::GoldenLines("loads", "quay_permanent_page_h19.txt")) {
        if (s == "<conversion ultimate>") {
            expected.insert(expected.end(), ult.begin(), ult.end());
        } else if (s == "<conversion serviceability>") {
            expected.insert(expected.end(), svc.begin(), svc.end());
        } else {
            expected.push_back(s);
        }
    }
    EXPECT_EQ(Body(), expected);

    // Only the first four figure lines and the captions are compared; the "<sketch>" and "<panel>"
    // markers of the golden figure stand for drawing lines that are left out.
    const Lines fig = Figure("KK底KJo0.pzk");
    ASSERT_GE(fig.size(), 4u);
    Lines got(fig.begin(), fig.begin() + 4);
    const Lines caps = Captions(fig);
    got.insert(got.end(), caps.begin(), caps.end());
    Lines want;
    for (const std::string &s :
         testsupport::GoldenLines("loads", "quay_permanent_figure_h19.txt")) {
        if (s != "<sketch>" && s != "<panel>") want.push_back(s);
    }
    EXPECT_EQ(got, want);
}

TEST_F(QuayPagesTest, PermanentPageEdgeCases) {
    struct C {
        const char *what;
        void (*set)();
        const char *heading;    // field 00 of the head
        const char *title;      // the figure title
        bool ultNote, svcNote;  // conversion notes
        int panels;
        const char *designCaption1;  // first caption of the ultimate design panel
        const char *designCaption2;
        const char *designFormula;  // third caption of the ultimate design panel
    };
    const C cases[] = {
        {"H19", [] {}, "00    永続状態", "永続状態", true, true, 8, "永続状態", " 終局時", ""},
        {"H11",
         [] {
             D().Opt.H19Flg = 0;
             D().Pres.NormalCaseName = "常時";
         },
         "00    常  時", "荷重図", true, true, 8, "設計荷重", " 終局時", ""},
        {"no break",
         [] {
             D().Work.SlabLdDesignCalm.BreakSegNo = -10000;
             D().Work.SlabLdReactWave.BreakSegNo = -10000;
         },
         "00    永続状態", "永続状態", false, false, 6, "永続状態", " 終局時", " 1.1D+1.0D\\D0"},
        {"allowable stress",
         [] {
             D().Opt.DesignMethodSw = 0;
             D().Pres.NormalCaseName = "常時";
         },
         "00    常  時", "荷重図", true, false, 6, "", "設計荷重", ""},
    };
    // TearDown and SetUp rebuild the quay fixture before each case, so tweaks from one case do not
    // carry into the next.
    for (const C &c : cases) {
        TearDown();
        SetUp();
        c.set();
        ASSERT_EQ(loads::WritePermanentLoadComb(0), 0) << c.what;
        const Lines b = Body();
        EXPECT_EQ(b[1], c.heading) << c.what;
        // The H19 heading decides whether the combination title carries the "(設計荷重)" suffix.
        const bool h19 = std::string(c.heading).find("永続") != std::string::npos;
        EXPECT_EQ(b[2], h19 ? "01    荷重の組み合わせ" : "01    荷重の組み合わせ(設計荷重)");
        // Read after c.set(), so the allowable-stress case looks for the 常時 note instead of 終局時.
        const std::string ultText = D().Opt.DesignMethodSw == 1 ? "終局時" : "常時";
        EXPECT_EQ(Has(b, "00      " + ultText +
                             "の不規則な形状を等分布荷重および三角形分布荷重に換算する"),
                  c.ultNote)
            << c.what;
        EXPECT_EQ(Has(b,
                      "00      "
                      "使用時の不規則な形状を等分布荷重および三角形分布荷重に換算する"),
                  c.svcNote)
            << c.what;
        const Lines fig = Figure("KK底KJo0.pzk");
        EXPECT_EQ(fig[3], c.title) << c.what;
        EXPECT_EQ(BaseLines(fig).size(), static_cast<size_t>(c.panels)) << c.what;
        // The ultimate design panel: the sixth, or the fifth without composite.
        const size_t design = c.ultNote ? 5 : 4;
        ASSERT_GT(CaptionColumn(fig, 0).size(), design) << c.what;
        EXPECT_EQ(CaptionColumn(fig, 0)[design], c.designCaption1) << c.what;
        EXPECT_EQ(CaptionColumn(fig, 1)[design], c.designCaption2) << c.what;
        EXPECT_EQ(CaptionColumn(fig, 2)[design], c.designFormula) << c.what;
        // Under allowable stress, panel 4 is the composite and no panel has a factor formula.
        if (D().Opt.DesignMethodSw == 0) {
            EXPECT_EQ(CaptionColumn(fig, 1)[4], "合成荷重");
            for (const std::string &f : CaptionColumn(fig, 2)) {
                EXPECT_EQ(f.find("D+"), std::string::npos) << "no formula under allowable stress";
            }
        }
    }
}

TEST_F(QuayPagesTest, PermanentPageFootingsAndNumbers) {
    struct C {
        const char *what;
        int kind;
        double seaWidth, landWidth;
        int selfBlocks, surchBlocks;
    };
    const C cases[] = {{"both sides", 1, 1.0, 1.0, 2, 2},
                       {"sea side only", 2, 1.0, 0.0001, 1, 1},
                       {"no footing", 0, 1.0, 1.0, 0, 0}};
    // Footing kind 1 gives two self-weight and two surcharge blocks. Kind 2 with a land-side width
    // of 0.0001 gives one of each, and kind 0 gives none and drops the footing surcharge line and
    // its block.
    for (const C &c : cases) {
        TearDown();
        SetUp();
        auto &ft = D().Inp.Footing[0];
        ft.Kind = static_cast<std::int16_t>(c.kind);
        ft.Width[0] = c.seaWidth;
        ft.Width[1] = c.landWidth;
        ASSERT_EQ(loads::WritePermanentLoadComb(0), 0);
        const Lines b = Body();
        EXPECT_EQ(std::count(b.begin(), b.end(), "$0  完底2.pfm"), c.selfBlocks) << c.what;
        EXPECT_EQ(std::count(b.begin(), b.end(), "$0  完底6.pfm"), c.surchBlocks) << c.what;
        EXPECT_EQ(Has(b, "00      上載荷重－フーチング"), c.kind != 0) << c.what;
        EXPECT_EQ(Has(b, "$0  3行.pfm"), c.kind != 0) << c.what;
    }

    // A negative LoadWork(20) prints as its magnitude; the room live load has
    // three decimals whatever LoadDecCnt; FigTextSize 60 widens the gap to
    // 240: W at 2351 + 24 + 232.3 + 240 = 2847.3 -> 2847.
    TearDown();
    SetUp();
    D().Work.LoadWork[20] = -62.34;
    D().Inp.DesignCond.RoomSurch[1] = 5.25;
    D().Pres.LoadDecCnt = 3;
    D().Pres.FigTextSize = 60;
    ASSERT_EQ(loads::WritePermanentLoadComb(0), 0);
    EXPECT_TRUE(Has(Body(), "10    62.340"));
    EXPECT_TRUE(Has(Body(), "09     5.250"));
    EXPECT_EQ(BaseLines(Figure("KK底KJo0.pzk"))[3], 2847);
    // Defaults for comparison: two decimals for 62.34, 5.000 for the room live load, and a 200
    // gap, so the base line is 2351 + 24 + 232.3 + 200 = 2807.3, which becomes 2807.
    TearDown();
    SetUp();
    D().Work.LoadWork[20] = -62.34;
    ASSERT_EQ(loads::WritePermanentLoadComb(0), 0);
    EXPECT_TRUE(Has(Body(), "10     62.34"));
    EXPECT_TRUE(Has(Body(), "09     5.000"));
    EXPECT_EQ(BaseLines(Figure("KK底KJo0.pzk"))[3], 2807);
}

TEST_F(QuayPagesTest, SeismicPageAllowableStress) {
    // Allowable stress without level 2: the page opens with the three head lines, adds the
    // long-term note block and ends with the figure reference.
    D().Opt.DesignMethodSw = 0;
    D().State.QuakeL2Flg = 0;
    D().Work.SlabLdSurchargeQuake = SlabRec(-5, -10, -12, -12, -8);
    ASSERT_EQ(loads::WriteSeismicLoadComb(0, 0), 0);
    const Lines b = Body();
    EXPECT_EQ(Lines(b.begin(), b.begin() + 3),
              (Lines{"$1  4行.pfm", "01    地震時", "02    荷重の組み合わせ(設計荷重)"}));
    EXPECT_TRUE(Has(b, "10  地震時 R'"));
    EXPECT_TRUE(Has(b,
                    "00      "
                    "地震時の不規則な形状を等分布荷重および三角形分布荷重に換算する"));
    const auto note = std::find(b.begin(), b.end(), "$0  2行.pfm");
    ASSERT_NE(note, b.end());
    EXPECT_EQ(*(note + 1), "00      設計荷重");
    EXPECT_EQ(*(note + 2),
              "01        "
              "荷重は短期荷重と考え長期荷重(P=P/1.5)に換算したものを設計荷重とする");
    EXPECT_EQ(b.back(), kRef + "KK底KJi00.pzk");
    const Lines fig = Figure("KK底KJi00.pzk");
    EXPECT_EQ(fig[3], "荷重図");
    const Lines third = CaptionColumn(fig, 2);
    ASSERT_EQ(third.size(), 6u);
    // The design panel is captioned as converted to long-term load instead of showing a factor
    // formula.
    EXPECT_EQ(third[4], "") << "no formula on the composite panel";
    EXPECT_EQ(third[5], "(長期荷重に換算)");
    // D 1000 + 91.34 + 200 -> 1291; R' + 800 = 2091; F + 52 * 2 + 400 = 2595;
    // W' + 24 + 232.3 + 200 -> 3051; + 0 + 200, + 300 = 3551; composite
    // + max(200, 120) = 3751, + 180 + 200 = 4131; design + 200 = 4331.
    EXPECT_EQ(BaseLines(fig), (std::vector<int>{1291, 2091, 2595, 3051, 3751, 4331}));

    // The earth-pressure section's level difference is added as it stands:
    // 1.5 * 2 = 3 more units below W'.
    TearDown();
    SetUp();
    D().Opt.DesignMethodSw = 0;
    D().Work.SlabLdSurchargeQuake = SlabRec(-5, -10, -12, -12, -8);
    D().Work.LoadWork[23] = 1.5;
    ASSERT_EQ(loads::WriteSeismicLoadComb(0, 0), 0);
    EXPECT_EQ(BaseLines(Figure("KK底KJi00.pzk")),
              (std::vector<int>{1291, 2091, 2595, 3051, 3754, 4334}));
}

TEST_F(QuayPagesTest, SeismicPageLimitState) {
    // Without a level-2 earthquake: one page, no long-term note.
    D().State.QuakeL2Flg = 0;
    // With all seismic factors at 1.0, the design panel formula is " 1.0D+1.0R'".
    D().Fac.GammaFQwEqSlabDeadUlt = 1.0;
    D().Fac.GammaFQwEqSlabReactUlt = 1.0;
    D().Fac.GammaFQwEqSlabHydroUlt = 1.0;
    D().Fac.GammaFQwEqSlabSurchUlt = 1.0;
    ASSERT_EQ(loads::WriteSeismicLoadComb(0, 0), 0);
    Lines b = Body();
    EXPECT_EQ(b[1], "01    地震時");
    EXPECT_FALSE(Has(b, "$0  2行.pfm"));
    EXPECT_EQ(CaptionColumn(Figure("KK底KJi00.pzk"), 2)[4], " 1.0D+1.0R'");

    // With level 2: two pages and two figures, the reaction rows 2 and 3.
    TearDown();
    SetUp();
    // Levels 0 and 1 write one page each into the same body. The level picks both the reaction row
    // printed (111 or 222) and the figure name suffix (00 or 01).
    D().State.QuakeL2Flg = 1;
    D().Inp.SlabReaction[2][0] = {111, 11, 5.0, 2};
    D().Inp.SlabReaction[3][0] = {222, 22, 7.0, 2};
    D().Work.SlabLdCompositeQuake = Broken(SlabRec(30, 20, 10, 10, 10), 1, 3.0);
    ASSERT_EQ(loads::WriteSeismicLoadComb(0, 0), 0);
    ASSERT_EQ(loads::WriteSeismicLoadComb(0, 1), 0);
    b = Body();
    EXPECT_TRUE(Has(b, "01    レベル１地震時"));
    EXPECT_TRUE(Has(b, "01    レベル２地震時"));
    EXPECT_EQ(std::count(b.begin(), b.end(), "10  地震時 R'"), 2);
    EXPECT_TRUE(Has(b, "02   111.00"));
    EXPECT_TRUE(Has(b, "02   222.00"));
    EXPECT_TRUE(Has(b,
                    "00      "
                    "レベル２地震時の不規則な形状を等分布荷重および三角形分布"
                    "荷重に換算する"));
    EXPECT_TRUE(Has(b, kRef + "KK底KJi00.pzk"));
    EXPECT_TRUE(Has(b, kRef + "KK底KJi01.pzk"));
    EXPECT_EQ(CaptionColumn(Figure("KK底KJi00.pzk"), 0)[1], " レベル１地震時");
    EXPECT_EQ(CaptionColumn(Figure("KK底KJi01.pzk"), 0)[1], " レベル２地震時");
}

TEST_F(QuayPagesTest, BadArgumentsWriteNothing) {
    struct C {
        const char *what;
        int (*call)();
    };
    const C cases[] = {
        {"direction", [] { return loads::WritePermanentLoadComb(2); }},
        {"level", [] { return loads::WriteSeismicLoadComb(0, 2); }},
        {"level -1", [] { return loads::WriteSeismicLoadComb(0, -1); }},
        {"nine rooms",
         [] {
             D().Inp.RoomCnt[2] = 9;
             return loads::WritePermanentLoadComb(0);
         }},
        {"fatigue rank 16", [] { return loads::WriteFatigueLoadComb(16, 0); }},
        {"fatigue rank -16", [] { return loads::WriteFatigueLoadComb(-16, 0); }},
        {"fatigue direction", [] { return loads::WriteFatigueLoadComb(1, -1); }},
    };
    // Each failing call gets one queued OK reply, so there are seven boxes in all. It must return
    // -1 and write no body lines. The directory check then shows that no figure file was created
    // by any case.
    for (const C &c : cases) {
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(c.call(), -1) << c.what;
        EXPECT_TRUE(Body().empty()) << c.what;
    }
    EXPECT_EQ(os_.msgBoxes.size(), 7u);
    for (const std::string &name : dir_.Names()) {
        EXPECT_EQ(name.find(".pzk"), std::string::npos) << name;
    }
}

TEST_F(QuayPagesTest, ZeroLoadScaleFailsTheFigure) {
    // A zero load scale fails the whole page: -1, no figure file, and the report is left closed.
    D().Work.SlabFigScale = 0;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(loads::WritePermanentLoadComb(0), -1);
    EXPECT_FALSE(FigureExists("KK底KJo0.pzk"));
    EXPECT_FALSE(core::CurrentReport().IsOpen());
}

// ---- Fatigue page
// ------------------------------------------------------------

class FatiguePageTest : public testsupport::SlabPageTest {
protected:
    // Calm values, crest values (index 1) and trough values (index 1) sit in one input record.
    // Rank 0 reads the calm values, 1 the crest values and -1 the trough values. The trough uses
    // side 1, the others side 2.
    void SetUp() override {
        SlabPageTest::SetUp();
        auto &fi = D().Inp.FatInput[0];
        fi.TideLevel = 1.2;
        fi.Surch = 6;
        fi.FootSurch = {0, 1, 2, 3, 4};
        fi.React1 = 70;
        fi.React2 = 50;
        fi.ReactWidth = 8;
        fi.ReactSide = 2;
        fi.CrestUplift[1] = 20;
        fi.CrestReact1[1] = 120;
        fi.CrestReact2[1] = 40;
        fi.CrestWidth[1] = 7;
        fi.CrestSide[1] = 2;
        fi.TroughUplift[1] = 10;
        fi.TroughReact1[1] = 90;
        fi.TroughReact2[1] = 30;
        fi.TroughWidth[1] = 6;
        fi.TroughSide[1] = 1;
    }
    // Returns the n lines after the first match. It returns empty when the line is absent or fewer
    // than n lines follow it, so a missing block fails the comparison instead of reading past the
    // end.
    static Lines After(const Lines &b, const std::string &line, int n) {
        const auto it = std::find(b.begin(), b.end(), line);
        if (b.end() - it <= n) return {};
        return Lines(it + 1, it + 1 + n);
    }
};

// The calm page has no uplift block (完底7). Its figure is named KHTei00.
TEST_F(FatiguePageTest, CalmState) {
    const double scale = D().Work.SlabFigScale;
    ASSERT_EQ(loads::WriteFatigueLoadComb(0, 0), 0);
    const Lines b = Body();
    EXPECT_EQ(b[0], "$0  完底1.pfm");
    EXPECT_EQ(After(b, "07   24.00", 2), (Lines{"09     6.000", "10     45.67"}));
    EXPECT_EQ(After(b, "00  港外側先端", 11),
              (Lines{"01  港外側付根", "04    0.500", "05    0.800", "06   24.00", "07   10.10",
                     "08     1.000", "09     2.000", "12      8.00", "13     13.20",
                     "$0  完底2.pfm", "00  港内側付根"}));
    EXPECT_EQ(After(b, "$0  完底3.pfm", 3), (Lines{"00  M.W.L時", "01  M.W.L", "02    1.200"}));
    EXPECT_EQ(After(b, "$0  完底4.pfm", 6), (Lines{"00  港外側", "01  港内側", "10  静穏時",
                                                   "02    70.00", "03    50.00", "04    8.000"}));
    EXPECT_FALSE(Has(b, "$0  完底7.pfm"));
    EXPECT_EQ(b.back(), kRef + "KHTei00.pzk");
    // S = 500 / 120: D 1000 + 190.29 + 200 -> 1390; F + 500 = 1890;
    // R + 505 + 500 = 2895; W' + 625 + 400 = 3920; W + 416.67 + 400 -> 4737.
    const Lines fig = Figure("KHTei00.pzk");
    EXPECT_EQ(BaseLines(fig), (std::vector<int>{1390, 1890, 2895, 3920, 4737}));
    // The figure works out its own scale, so the shared SlabFigScale must be the same after the
    // call.
    EXPECT_EQ(D().Work.SlabFigScale, scale) << "the figure keeps its scale to itself";
}

TEST_F(FatiguePageTest, WaveStates) {
    ASSERT_EQ(loads::WriteFatigueLoadComb(-1, 0), 0);
    Lines b = Body();
    // With the trough on side 1, the two reactions print in swapped order (30 before 90); the
    // crest on side 2 prints 120 then 40 as input.
    EXPECT_EQ(After(b, "10  波の谷", 3), (Lines{"02    30.00", "03    90.00", "04    6.000"}));
    EXPECT_EQ(After(b, "$0  完底7.pfm", 1), (Lines{"00     10.00"}));
    EXPECT_TRUE(Has(b, "09     6.000"));
    // Rank -1 names the figure KHTei-10 and adds an uplift panel, making six panels against the
    // calm page's five.
    EXPECT_EQ(b.back(), kRef + "KHTei-10.pzk");
    EXPECT_EQ(BaseLines(Figure("KHTei-10.pzk")).size(), 6u);

    TearDown();
    SetUp();
    // FacilitySw 1 switches the side captions to the 海側 forms and brings the composite conversion
    // note.
    D().Opt.FacilitySw = 1;
    ASSERT_EQ(loads::WriteFatigueLoadComb(1, 0), 0);
    b = Body();
    EXPECT_EQ(After(b, "10  波の山", 3), (Lines{"02   120.00", "03    40.00", "04    7.000"}));
    EXPECT_EQ(After(b, "$0  完底7.pfm", 1), (Lines{"00     20.00"}));
    EXPECT_TRUE(Has(b, "00  海側先端"));
    EXPECT_TRUE(Has(b, "00  海側"));
    EXPECT_TRUE(Has(b,
                    "00      "
                    "合成荷重の不規則な形状を等分布荷重および三角形分布荷重に換算する"));
}

TEST_F(FatiguePageTest, SmallCrestReactionKeepsTheFigureOnThePage) {
    // a(1) = 0.001 would draw at 500000 units per kN/m2; the loads of 50
    // kN/m2 are held to 1500 units: S = 30.
    auto &w = D().Work;
    D().Inp.FatInput[0].CrestReact1[1] = 0.001;
    // Every drawn record is set to magnitude 50 so that each panel reaches the 1500-unit cap; the
    // small crest reaction would otherwise make the scale far too large.
    for (core::SlabLoadRec *r :
         {&w.SlabLdDead, &w.SlabLdUplift, &w.SlabLdComposite, &w.SlabLdDesign}) {
        *r = SlabRec(-50, -50, -50, -50, -50);
    }
    w.SlabLdHydro = SlabRec(50, 50, 50, 50, 50);
    w.SlabLdReactWave = SlabRec(50, 50, 50, 50, 50);
    w.LoadWork[21] = 50;
    const double scale = w.SlabFigScale;
    ASSERT_EQ(loads::WriteFatigueLoadComb(1, 0), 0);
    EXPECT_EQ(w.SlabFigScale, scale);
    // D 1000 + 1500 + 200 = 2700; F 3200; R + 1500 + 500 = 5200; U + 1500 +
    // 400 = 7100; W' + 0 + 500 = 7600, + 1500 = 9100; W + 0 + 1500 + 400.
    EXPECT_EQ(BaseLines(Figure("KHTei10.pzk")),
              (std::vector<int>{2700, 3200, 5200, 7100, 9100, 11000}));
}

}  // namespace
