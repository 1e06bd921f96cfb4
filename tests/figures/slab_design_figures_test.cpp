// The design-load figures of the bottom slab: which panels each figure
// draws, with which captions, and where. Base lines are worked out by hand
// beside each case.
#include "figures/slab/slab_design_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/slab_page_fixture.h"

namespace {

using core::D;
using Lines = std::vector<std::string>;
using testsupport::BaseLines;
using testsupport::SlabRec;

const std::string kRef = std::string("$0  ") + std::string(17, ' ');

class SlabDesignFiguresTest : public testsupport::SlabPageTest {
protected:
    void SetUp() override {
        SlabPageTest::SetUp();
        // No tide checked and every case a zero load unless a test says so.
        for (int i = 0; i <= 8; ++i) D().Inp.TideChkFlg[i] = {0, 0};
        for (int c = 0; c <= 36; ++c) {
            D().Work.SlabLoadPerp[c] = SlabRec(0, 0, 0, 0, 0);
            D().Work.SlabLoadPara[c] = SlabRec(0, 0, 0, 0, 0);
        }
    }
    static core::SlabLoadRec& Perp(int c) { return D().Work.SlabLoadPerp[c]; }
    static void Flags(std::initializer_list<int> on) {
        for (int i : on) D().Inp.TideChkFlg[i][0] = 1;
    }

    // Captions 2 and 3 of every panel, joined by "/", and caption 4 after a
    // second "/" when it is not empty.
    static Lines Panels(const Lines& fig) {
        Lines caps;
        for (size_t i = 0; i + 1 < fig.size(); ++i) {
            if (fig[i].rfind("K 3600 ", 0) == 0 && fig[i].find(" 70 70 0 3") != std::string::npos) {
                caps.push_back(fig[i + 1]);
            }
        }
        Lines out;
        for (size_t i = 0; i + 3 < caps.size(); i += 4) {
            std::string s = caps[i] + "|" + caps[i + 1] + "/" + caps[i + 2];
            if (!caps[i + 3].empty()) s += "/" + caps[i + 3];
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(SlabDesignFiguresTest, AllowableStressStateFigure) {
    // A breakwater with an arbitrary tide level: the parts go to their own
    // figure. The calm sea is checked at H.W.L and the arbitrary level only.
    D().Opt.CalmCheckSw = 1;
    Flags({1, 3});
    ASSERT_EQ(figures::DrawSlabDesignLoad(1, 0), 0);
    EXPECT_EQ(Body().back(), kRef + "KB底Bo終0.pzk");
    const Lines fig = Figure("KB底Bo終0.pzk");
    EXPECT_EQ(Lines(fig.begin(), fig.begin() + 4),
              (Lines{"KB底Bo終0.pzk  β版", "46 65", "K 100 200 100 100 0 3", "設計荷重"}));
    EXPECT_FALSE(Has(fig, "K 100 300 100 100 0 3")) << "a single title";
    EXPECT_EQ(Panels(fig), (Lines{"|静穏時/H.W.L", "|静穏時/任意", "|波の山/H.W.L", "|波の山/任意",
                                  "|波の谷/H.W.L", "|波の谷/任意"}));

    // Calm sea not examined: no calm panels; no arbitrary level: none of
    // its panels whatever the flags, and the parts close the figure.
    TearDown();
    SetUp();
    D().Opt.CalmCheckSw = 0;
    D().Inp.DesignCond.TideName.clear();
    Flags({1, 2, 3});
    ASSERT_EQ(figures::DrawSlabDesignLoad(1, 0), 0);
    EXPECT_EQ(Panels(Figure("KB底Bo終0.pzk")),
              (Lines{"|波の山/H.W.L", "|波の山/L.W.L", "|波の谷/H.W.L", "|波の谷/L.W.L",
                     "| 下向き/設計荷重", "| 上向き/設計荷重"}));
}

TEST_F(SlabDesignFiguresTest, LimitStateServiceabilityFigure) {
    D().Opt.DesignMethodSw = 1;
    D().Opt.H19Flg = 1;
    D().Opt.CalmCheckSw = 1;  // never drawn under the limit-state method
    D().Work.DesignLoadTbl[3] = 12.5;
    Flags({1, 6});  // the ultimate H.W.L flag does not count here
    Perp(16) = SlabRec(30, 30, 30, 30, 30);
    ASSERT_EQ(figures::DrawSlabDesignLoad(2, 0), 0);
    const Lines fig = Figure("KB底Bo使0.pzk");
    EXPECT_EQ(
        Lines(fig.begin() + 2, fig.begin() + 6),
        (Lines{"K 100 200 100 100 0 3", "設計荷重", "K 100 300 100 100 0 3", "使用時(設計荷重)"}));
    EXPECT_EQ(Panels(fig), (Lines{"|浮遊時/", "|波の山/L.W.L", "|波の谷/L.W.L"}));
    // S = 8/3, g = 150: floating at 1300, below it 80 + 150 -> 1530, then
    // + 150 = 1680; the trough 1680 + 150 + 150 = 1980.
    EXPECT_EQ(BaseLines(fig), (std::vector<int>{1300, 1680, 1980}));
}

TEST_F(SlabDesignFiguresTest, GapFollowsTheTextSize) {
    // One checked tide, zero loads, parts in the figure: g, g, g, g, g, g,
    // then 500 before the upward part.
    D().Opt.FacilitySw = 1;
    Flags({1});
    struct C {
        int textSize;
        std::vector<int> ys;
    };
    const C cases[] = {{50, {1300, 1600, 1900, 2400}}, {60, {1360, 1720, 2080, 2580}}};
    for (const C& c : cases) {
        D().Pres.FigTextSize = static_cast<std::int16_t>(c.textSize);
        ASSERT_EQ(figures::DrawSlabDesignLoad(1, 0), 0);
        EXPECT_EQ(BaseLines(Figure("KB底Bo終0.pzk")), c.ys) << c.textSize;
    }
    // An upper band above the gap replaces it: 1150 + 100 * 8/3 -> 1417.
    D().Pres.FigTextSize = 50;
    Perp(1) = SlabRec(-100, 0, 0, 0, 0);
    ASSERT_EQ(figures::DrawSlabDesignLoad(1, 0), 0);
    EXPECT_EQ(BaseLines(Figure("KB底Bo終0.pzk"))[0], 1417);
}

TEST_F(SlabDesignFiguresTest, PartsHereOrInThePartFigureNeverBoth) {
    D().Opt.SlabLoadCompSw = 3;
    D().Opt.FacilitySw = 1;
    ASSERT_EQ(figures::DrawSlabDesignLoad(1, 0), 0);
    const Lines fig = Figure("KB底Bo終0.pzk");
    // Nothing drawable: title, sketch and reference line remain.
    EXPECT_TRUE(Panels(fig).empty());
    EXPECT_TRUE(Has(fig, "L 500 1000 3500 1000 0 1"));
    EXPECT_EQ(fig[3], "設計荷重");
    EXPECT_EQ(Body().back(), kRef + "KB底Bo終0.pzk");
}

TEST_F(SlabDesignFiguresTest, PartFigurePieces) {
    // Empty second pieces: the first pieces alone, without " その１".
    ASSERT_EQ(figures::DrawSlabLoadPart(1, 0), 0);
    Lines fig = Figure("KK底10.pzk");
    EXPECT_EQ(fig[3], "設計荷重");
    EXPECT_EQ(Panels(fig), (Lines{"| 下向き/設計荷重", "| 上向き/設計荷重"}));
    EXPECT_EQ(BaseLines(fig), (std::vector<int>{1700, 2400}));

    // Group 3 (cases 29 .. 32) with both second pieces: 1700, 2400, 3100,
    // then 3100 + 15 * 8/3 + 700 = 3840.
    Perp(32) = SlabRec(-10, 0, 0, 0, 0);
    Perp(29) = SlabRec(15, 0, 0, 0, 0);
    Perp(30) = SlabRec(40, 0, 0, 0, 0);
    ASSERT_EQ(figures::DrawSlabLoadPart(3, 0), 0);
    fig = Figure("KK底30.pzk");
    EXPECT_EQ(Panels(fig), (Lines{"| 下向き/設計荷重/ その１", "| 下向き/設計荷重/ その２",
                                  "| 上向き/設計荷重/ その１", "| 上向き/設計荷重/ その２"}));
    EXPECT_EQ(BaseLines(fig), (std::vector<int>{1700, 2400, 3100, 3840}));
}

TEST_F(SlabDesignFiguresTest, FloatingAndPermanentFigure) {
    D().Opt.DesignMethodSw = 1;
    D().Opt.H19Flg = 1;
    D().Work.DesignLoadTbl[3] = 12.5;
    D().Work.SlabLdReactDelta = SlabRec(20, 20, 20, 20, 20);
    D().Work.SlabLdUplift = SlabRec(10, 10, 10, 10, 10);
    Perp(23) = SlabRec(-10, -10, 0, 0, 0);  // ultimate downward, one piece
    Perp(25) = SlabRec(5, 5, 0, 0, 0);      // crack width upward, two pieces
    Perp(26) = SlabRec(0, 0, 0, 3, 3);
    ASSERT_EQ(figures::DrawFloatPermLoad(0), 0);
    const Lines fig = Figure("KK底EZ0.pzk");
    EXPECT_EQ(
        Lines(fig.begin() + 2, fig.begin() + 6),
        (Lines{"K 100 200 100 100 0 3", "設計荷重", "K 100 300 100 100 0 3", "浮遊時、永続状態"}));
    EXPECT_EQ(Panels(fig), (Lines{"|終局時/浮遊時", "|終局時/永続状態", "設計荷重|終局時/下向き",
                                  "|使用時/浮遊時", "|設計荷重/使用時(圧縮応力)",
                                  "設計荷重|使用時(ひび割れ)/上向き/ その１",
                                  "設計荷重|使用時(ひび割れ)/上向き/ その２"}));
    // 1000 + 400 = 1400; + 0, + 400 = 1800; + 53.33 -> 1853, + 26.67 + 400
    // -> 2280; + 0 + 400 = 2680; 3080; + 26.67 -> 3107, + 400 = 3507;
    // + 13.33 -> 3520, + 400 = 3920.
    EXPECT_EQ(BaseLines(fig), (std::vector<int>{1400, 1800, 2280, 2680, 3080, 3507, 3920}));
}

TEST_F(SlabDesignFiguresTest, CalmServiceabilityFigure) {
    D().Inp.DesignCond.TideName.clear();
    Perp(35) = SlabRec(-4, 0, 0, 0, 0);
    ASSERT_EQ(figures::DrawServiceLoad(0), 0);
    const Lines fig = Figure("K3底0.pzk");
    EXPECT_EQ(fig[5], "使用時(圧縮応力)");
    EXPECT_EQ(Panels(fig), (Lines{"|静穏時/H.W.L", "|静穏時/L.W.L", "| 下向き/設計荷重"}));
}

TEST_F(SlabDesignFiguresTest, HeadDirectionReadsItsOwnLoads) {
    D().Opt.FacilitySw = 1;
    D().Inp.TideChkFlg[1][1] = 1;
    D().Work.SlabLoadPara[1] = SlabRec(-100, 0, 0, 0, 0);
    ASSERT_EQ(figures::DrawSlabDesignLoad(1, 1), 0);
    // The head section is 9.4 m: the captions stand at 500 + 3000 + 100.
    EXPECT_EQ(BaseLines(Figure("KB底Bo終1.pzk"))[0], 1417);
}

TEST_F(SlabDesignFiguresTest, BadArgumentsWriteNothing) {
    struct C {
        const char* what;
        int (*call)();
    };
    const C cases[] = {
        {"state 0", [] { return figures::DrawSlabDesignLoad(0, 0); }},
        {"state 3", [] { return figures::DrawSlabDesignLoad(3, 0); }},
        {"part 0", [] { return figures::DrawSlabLoadPart(0, 0); }},
        {"part 4", [] { return figures::DrawSlabLoadPart(4, 0); }},
        {"direction", [] { return figures::DrawSlabDesignLoad(1, 2); }},
        {"float direction", [] { return figures::DrawFloatPermLoad(-1); }},
        {"service direction", [] { return figures::DrawServiceLoad(2); }},
    };
    for (const C& c : cases) {
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(c.call(), -1) << c.what;
        EXPECT_TRUE(Body().empty()) << c.what;
    }
    // One list of the folder: each call of Names() makes a new one, so its
    // begin and end must come from the same list.
    const std::vector<std::string> names = dir_.Names();
    EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& n) {
        return n.find(".pzk") != std::string::npos;
    }));
}

TEST_F(SlabDesignFiguresTest, ZeroScaleOrSectionFailsTheFigure) {
    D().Work.SlabFigScale = 0;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(figures::DrawSlabLoadPart(1, 0), -1);
    EXPECT_FALSE(FigureExists("KK底10.pzk"));
    EXPECT_FALSE(core::CurrentReport().IsOpen());
}

}  // namespace
