// The whole-page summary figure of the bottom slab and its drawing
// operations. Expected coordinates are worked out by hand from the layout
// rules in the comments; the golden member-check page was written out by
// hand before the figure existed.
#include "figures/slab/slab_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "figures/slab/summary_ops.h"
#include "rebar/bar_text.h"
#include "support/cp932_lines.h"
#include "support/golden_bytes.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::D;

// ---- The drawing operations ----------------------------------------------

TEST(SummaryOps, MakeRoomLabel) {
    EXPECT_EQ(figures::MakeRoomLabel(0, 0, 3, 0), "A-3");  // pattern A: from the right
    EXPECT_EQ(figures::MakeRoomLabel(0, 0, 3, 1), "A-1");  // otherwise from the left
    EXPECT_EQ(figures::MakeRoomLabel(2, 2, 3, 0), "C-1");
    EXPECT_EQ(figures::MakeRoomLabel(7, 7, 8, 1), "H-8");
    EXPECT_EQ(figures::MakeRoomLabel(8, 0, 1, 0), "-1");   // row 8 has no letter
}

TEST(SummaryOps, AlignTextPos) {
    struct Row {
        const char* what;
        const char* text;
        int vertical, mode, x, y;
    };
    // Size 50: half a text height (25) per byte.
    const Row rows[] = {
        {"centred, horizontal: 1000 - 25 * 4, 500 + 25", "法平方向", 0, 0, 900, 525},
        {"centred, vertical: 1000 + 25, 500 + 25 * 4", "法平方向", 1, 0, 1025, 600},
        {"centred 5 bytes: [1000 - 62.5] = 938 (half to even)", "ABCDE", 0, 0, 938, 525},
        {"ending at the point, horizontal: y kept", "ABCDE", 0, 1, 875, 500},
        {"ending at the point, vertical: x kept", "ABCDE", 1, 1, 1000, 625},
        {"centred along the text only, horizontal", "ABCDE", 0, 2, 938, 500},
        {"centred along the text only, vertical: [562.5] = 562", "ABCDE", 1, 2, 1000, 562},
        {"empty text, centred: only the half height", "", 0, 0, 1000, 525},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        int x = 1000, y = 500;
        figures::AlignTextPos(x, y, 50, r.text, r.vertical, r.mode);
        EXPECT_EQ(x, r.x);
        EXPECT_EQ(y, r.y);
    }
}

TEST(SummaryOps, RotatePoint) {
    struct Row {
        int x, y, ox, oy;
        double angle;
        int ex, ey;
    };
    const Row rows[] = {
        {1000, 400, 0, 6500, -90, 400, 5500},   // (y + ox, oy - x)
        {1000, 400, 4250, 0, 90, 3850, 1000},   // (ox - y, x + oy)
        {1000, 0, 0, 6500, -90, 0, 5500},       // on the +x axis
        {0, 0, 0, 6500, -90, 0, 6500},          // the centre lands on the offset
        {0, 0, 4250, 0, 90, 4250, 0},
        {1460, 2259, 0, 0, 0, 1460, 2259},      // upright: unchanged
        {-300, 250, 10, 20, 0, -290, 270},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " by " << r.angle);
        int x = r.x, y = r.y;
        figures::RotatePoint(x, y, 0, 0, r.ox, r.oy, r.angle);
        EXPECT_EQ(x, r.ex);
        EXPECT_EQ(y, r.ey);
    }
}

TEST(SummaryOps, IsGridPointShown) {
    EXPECT_EQ(figures::IsGridPointShown(4, 5, 1), 1);
    EXPECT_EQ(figures::IsGridPointShown(5, 5, 1), 0);  // room boundary
    EXPECT_EQ(figures::IsGridPointShown(4, 4, 1), 0);  // even row line
    EXPECT_EQ(figures::IsGridPointShown(5, 4, 3), 1);
    EXPECT_EQ(figures::IsGridPointShown(5, 5, 3), 0);
    EXPECT_EQ(figures::IsGridPointShown(2, 1, 2), 1);
    EXPECT_EQ(figures::IsGridPointShown(1, 3, 4), 1);
}

// ---- Layout -----------------------------------------------------------------

TEST(SlabSummaryLayout, PageAndScale) {
    struct Row {
        const char* what;
        int figKind, r1, r2, layer, rotateSw;
        int colCnt, rowCnt, fitCol, fitRow, cellLen, cellWid, stepX, stepY, txtSize;
        int isTurned, angle, offX, offY, gridRight, gridBottom, gridTop;
    };
    const Row rows[] = {
        // 3 columns > 2 rows: [5500 / 3] = 1833, [(3600 - 1000) / 2] = 1300;
        // 1300 * 0.8 = 1040; [260 / 6] = 43, [325 / 6] = 54.
        {"3 x 2 rebar result, layer 1", 5, 3, 2, 1, 0,
         3, 2, 1833, 1300, 1300, 1040, 260, 325, 43, 1, -90, 0, 6500, 3620, 3100, 500},
        {"3 x 2 rebar result, layer 3", 5, 3, 2, 3, 0,
         3, 2, 1833, 1300, 1300, 1040, 260, 325, 54, 1, -90, 0, 6500, 3620, 3100, 500},
        {"3 x 2 turned the other way", 5, 3, 2, 1, 1,
         3, 2, 1833, 1300, 1300, 1040, 260, 325, 43, 1, 90, 4250, 0, 3620, 3100, 500},
        // One room: [(3600 - 800) / 1] = 2800, 5500, capped at 1600.
        {"1 x 1, layer 1", 5, 1, 1, 1, 0,
         1, 1, 2800, 5500, 1600, 1280, 320, 400, 53, 0, 0, 0, 0, 1780, 2100, 500},
        {"1 x 1, layer 4: [400 / 6] = 67", 5, 1, 1, 4, 0,
         1, 1, 2800, 5500, 1600, 1280, 320, 400, 67, 0, 0, 0, 0, 1780, 2100, 500},
        // One column of 4: the margin still counts 4 rooms, [(3600 - 1400) / 1].
        {"moment summary across, 4 x 3", 1, 4, 3, 1, 0,
         1, 3, 2200, 1833, 1600, 1280, 320, 400, 53, 0, 0, 0, 0, 1780, 5300, 500},
        // [687.5] = 688 (half to even), [550.4] = 550, [137.5] = 138, [172] ...
        {"moment summary along, 8 rooms", 2, 8, 2, 1, 0,
         8, 1, 688, 2600, 688, 550, 138, 172, 23, 1, -90, 0, 6500, 4900, 1188, 500},
        // One row of 1400 is lower than the key plan's 8 rooms (1600).
        {"moment summary along, 2 x 8", 2, 2, 8, 1, 0,
         2, 1, 2750, 1400, 1400, 1120, 280, 350, 47, 1, -90, 0, 6500, 2740, 1780, 380},
        // [(3600 - 2000) / 7] = 229, [183.2] = 183, [45.75] = 46, [7.67] = 8.
        {"8 x 7: tiny texts", 5, 8, 7, 1, 0,
         8, 7, 688, 229, 229, 183, 46, 57, 8, 1, -90, 0, 6500, 1964, 2103, 500},
        {"equal counts stay upright", 7, 3, 3, 1, 0,
         3, 3, 800, 1833, 800, 640, 160, 200, 27, 0, 0, 0, 0, 2420, 2900, 500},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const figures::SlabSummaryLayout l =
            figures::MakeSlabSummaryLayout(r.figKind, r.r1, r.r2, r.layer, r.rotateSw);
        EXPECT_EQ(l.colCnt, r.colCnt);
        EXPECT_EQ(l.rowCnt, r.rowCnt);
        EXPECT_EQ(l.fitCol, r.fitCol);
        EXPECT_EQ(l.fitRow, r.fitRow);
        EXPECT_EQ(l.cellLen, r.cellLen);
        EXPECT_EQ(l.cellWid, r.cellWid);
        EXPECT_EQ(l.stepX, r.stepX);
        EXPECT_EQ(l.stepY, r.stepY);
        EXPECT_EQ(l.txtSize, r.txtSize);
        EXPECT_EQ(l.isTurned, r.isTurned);
        EXPECT_EQ(l.figAngle, r.angle);
        EXPECT_EQ(l.figOffX, r.offX);
        EXPECT_EQ(l.figOffY, r.offY);
        EXPECT_EQ(l.gridRight, r.gridRight);
        EXPECT_EQ(l.gridBottom, r.gridBottom);
        EXPECT_EQ(l.gridTop, r.gridTop);
    }
}

// ---- The figure file ------------------------------------------------------------

// One command of a figure file with the text line of a text command.
struct Cmd {
    std::string line;
    std::string text;
    char kind() const { return line.empty() ? ' ' : line[0]; }
    // The numbers after the letter.
    std::vector<int> nums() const {
        std::vector<int> v;
        const char* s = line.c_str() + 1;
        int n = 0, used = 0;
        while (std::sscanf(s, "%d%n", &n, &used) == 1) {
            v.push_back(n);
            s += used;
        }
        return v;
    }
};

std::vector<Cmd> Commands(const std::vector<std::string>& lines) {
    std::vector<Cmd> cmds;
    for (size_t i = 2; i < lines.size(); ++i) {
        Cmd c{lines[i], ""};
        if (c.kind() == 'K' && i + 1 < lines.size()) c.text = lines[++i];
        cmds.push_back(c);
    }
    return cmds;
}

int CountIf(const std::vector<Cmd>& cmds, bool (*pred)(const Cmd&)) {
    return static_cast<int>(std::count_if(cmds.begin(), cmds.end(), pred));
}

class SlabSummaryTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::DesignData& d = D();
        d.Path.WorkDir = dir_.path();
        os_.SetNow(2026, 12, 12, 9, 0, 0);
        d.Pres.SeaLandName[0] = "港外側";
        d.Pres.SeaLandName[1] = "港内側";
        d.Pres.HeadTrunkName[0] = "堤頭側";
        d.Pres.HeadTrunkName[1] = "堤幹側";
        d.Pres.MomDecCnt = 2;
        d.Pres.SlabFigCnt = 0;
        d.Opt.HeadCaissonFlg = 0;
        d.Opt.HeadSidePatSw = 0;
        d.Opt.FigRotateSw = 0;
        d.Opt.SlabAllOutSw = 0;
        d.Opt.RoomCompareSw = 0;
        // Centre-line spans: along the face line end 5.2, centre 4.9; across
        // it front end 4.6, centre 4.3, rear end 4.8.
        d.Inp.Dims[21] = 5.2;
        d.Inp.Dims[23] = 4.9;
        d.Inp.Dims[22] = 4.6;
        d.Inp.Dims[24] = 4.3;
        d.Inp.Dims[26] = 4.8;
        ASSERT_EQ(core::CurrentReport().Open(core::kDesignLoadSection), 0);
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        D().Path.WorkDir.clear();
    }

    static core::SlabPlanCellRec& Cell(int i, int j, int caseNo, int group) {
        return D().Work.SlabPlanCell[i][j][caseNo][group];
    }
    // The room counts of the shared data follow the figure's arguments, as
    // every caller passes them.
    std::vector<std::string> Draw(int figKind, int r1, int r2, int dirNo, int layerNo,
                                  int caseNo = 1, const std::string& caption = "図") {
        D().Inp.RoomCnt[1] = static_cast<std::int16_t>(r1);
        D().Inp.RoomCnt[2] = static_cast<std::int16_t>(r2);
        const int no = D().Pres.SlabFigCnt;
        EXPECT_EQ(figures::DrawSlabSummary(figKind, r1, r2, caption, dirNo, 2, layerNo, caseNo), 0);
        return testsupport::ReadCp932Lines(dir_, "K底All" + std::to_string(no) + ".pzk");
    }
    std::vector<Cmd> DrawCmds(int figKind, int r1, int r2, int dirNo, int layerNo,
                              int caseNo = 1) {
        return Commands(Draw(figKind, r1, r2, dirNo, layerNo, caseNo));
    }
    std::vector<std::string> SectionBody() {
        EXPECT_EQ(core::CurrentReport().Close(), 0);
        std::vector<std::string> l = testsupport::ReadCp932Lines(dir_, "K2.pdt");
        return std::vector<std::string>(l.begin() + std::min<size_t>(2, l.size()), l.end());
    }
    static bool HasText(const std::vector<Cmd>& cmds, const std::string& text) {
        return std::any_of(cmds.begin(), cmds.end(), [&](const Cmd& c) {
            return c.kind() == 'K' && c.text == text;
        });
    }
    static const Cmd* FindText(const std::vector<Cmd>& cmds, const std::string& text) {
        for (const Cmd& c : cmds)
            if (c.kind() == 'K' && c.text == text) return &c;
        return nullptr;
    }

    testsupport::Scripted os_;
    testsupport::TempDir dir_;
};

std::string Ref(const std::string& name) { return "$0  " + std::string(17, ' ') + name; }

// One room each way, moment summary, layer 1: upright, txtSize [320 / 6] =
// 53, gridRight 1780, gridBottom 2100. Point (1, 0) is shown and reads
// cell (2, 1): "12.34 " (6 bytes) ends at the point, y = [26.5 * 6 + 2100].
TEST_F(SlabSummaryTest, WorkedMomentTexts) {
    Cell(2, 1, 1, 0).M[1] = 12.34;
    Cell(2, 1, 1, 0).CaseLabel[1] = "浮:浮遊時";
    const std::vector<std::string> lines = Draw(1, 1, 1, 0, 1);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "K底All0.pzk  総括底版ALL");
    EXPECT_EQ(lines[1], "46 65");
    const std::vector<std::string> expected = {"K 1460 2259  53  53 90 3", "12.34 ",
                                               "K 1460 2100  53  53 90 3", " 浮"};
    EXPECT_NE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()),
              lines.end());
    EXPECT_EQ(D().Pres.SlabFigCnt, 1);
    // The next figure takes the next number; each one is named in the section.
    Draw(1, 1, 1, 0, 2);
    EXPECT_EQ(D().Pres.SlabFigCnt, 2);
    EXPECT_EQ(SectionBody(), (std::vector<std::string>{Ref("K底All0.pzk"), Ref("K底All1.pzk")}));
}

TEST_F(SlabSummaryTest, GoldenMemberCheckPage) {
    D().Opt.HeadCaissonFlg = 1;
    core::SlabPlanCellRec& c1 = Cell(2, 1, 1, 0);
    c1.M[1] = 12.34;
    c1.CaseLabel[1] = "浮:浮遊時";
    c1.ReqArea[1] = 5.67;
    c1.EffDep[1] = 45.5;
    c1.BarText[1] = "D19,16";
    c1.PitchText[1] = "250";
    c1.ProvArea[1] = 11.46;
    core::SlabPlanCellRec& c2 = Cell(3, 3, 1, 0);
    c2.M[1] = -3.456;
    c2.CaseLabel[1] = "完";  // no ':': the whole label is the code
    c2.ReqArea[1] = 0.125;
    c2.EffDep[1] = 40;
    c2.BarText[1] = "D16   ";
    c2.PitchText[1] = "125";
    c2.ProvArea[1] = 15.888;
    Cell(4, 9, 1, 0).M[1] = 7.125;  // "7.13": the mask rounds half away from zero
    Cell(4, 9, 1, 0).CaseLabel[1] = "地震:地震時";
    // Not on the page: a point left out by the thinning, another layer,
    // another case slot, another group.
    Cell(1, 1, 1, 0).M[1] = 99;
    Cell(2, 1, 1, 0).M[2] = 98;
    Cell(2, 1, 2, 0).M[1] = 97;
    Cell(2, 1, 1, 1).M[1] = 96;
    D().Inp.RoomCnt[1] = 1;
    D().Inp.RoomCnt[2] = 2;
    ASSERT_EQ(figures::DrawSlabSummary(3, 1, 2, "底版－法直方向の検討(終局)－法直方向上側", 0, 2,
                                       1, 1),
              0);
    testsupport::ExpectGoldenBytes(dir_, "K底All0.pzk", "figures", "slab_summary_check_1x2.pzk");
}

TEST_F(SlabSummaryTest, LineCounts) {
    struct Row {
        int figKind, r1, r2, dirNo, layer;
    };
    const Row rows[] = {{5, 3, 2, 0, 1}, {5, 1, 1, 0, 3}, {1, 4, 3, 0, 1}, {2, 8, 2, 1, 4},
                        {7, 2, 2, 2, 1}, {3, 3, 4, 0, 2}, {6, 8, 8, 1, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.figKind << ", " << r.r1 << " x " << r.r2);
        const std::vector<Cmd> cmds = DrawCmds(r.figKind, r.r1, r.r2, r.dirNo, r.layer);
        const int c = (r.figKind == 1 || r.figKind == 3) ? 1 : r.r1;
        const int rr = (r.figKind == 2 || r.figKind == 4) ? 1 : r.r2;
        // The grid comes first, every line one quarter of a room long.
        const auto firstText = std::find_if(cmds.begin(), cmds.end(),
                                            [](const Cmd& x) { return x.kind() == 'K'; });
        EXPECT_EQ(std::count_if(cmds.begin(), firstText, [](const Cmd& x) { return x.kind() == 'L'; }),
                  32 * c * rr + 4 * (c + rr));
        // The key plan follows the caption, up to the first direction arrow.
        const auto caption = std::find_if(cmds.begin(), cmds.end(),
                                          [](const Cmd& x) { return x.text == "図"; });
        ASSERT_NE(caption, cmds.end());
        const auto arrow = std::find_if(caption, cmds.end(),
                                        [](const Cmd& x) { return x.kind() == 'Y'; });
        EXPECT_EQ(std::count_if(caption, arrow, [](const Cmd& x) { return x.kind() == 'L'; }),
                  r.r1 + r.r2 + 2 * r.r1 * r.r2);
        // Without a legend the figure ends with the second direction name.
        if (r.figKind == 3 || r.figKind == 4) {
            EXPECT_EQ(cmds.back().kind(), 'L');
            EXPECT_TRUE(HasText(cmds, " ピッチ(mm)"));
        } else {
            EXPECT_EQ(cmds.back().text, "法直方向");
            EXPECT_FALSE(HasText(cmds, "・凡例     "));
        }
    }
}

// The rebar result of a caisson with one room along the face line and two
// across it, D19 at 200 mm (14.325 cm2) in every slab cell, as the member
// design leaves the plan through MakeBarText. Every grid point the figure
// shows carries "   D19" and "@200", room B as much as room A; with every
// grid point shown (SlabAllOutSw 1, no spacing) all 5 x 9 points carry the
// bar text.
TEST_F(SlabSummaryTest, RebarResultOfTwoRoomsAcrossShowsTheBarsOfBothRooms) {
    core::ResultData& res = D().Res;
    for (int t = 0; t <= 1; ++t)
        for (int loc = 51; loc <= 82; ++loc)
            for (int p = 1; p <= 5; ++p)
                for (int s = 1; s <= 3; ++s) {
                    res.BarAs[p][s][loc][t] = 14.325;
                    res.BarDia1[p][s][loc][t] = 19;
                    res.BarDia2[p][s][loc][t] = 0;
                    res.BarPitch[p][s][loc][t] = 20;
                }
    for (auto& x : D().Work.SlabPlanCell)
        for (auto& y : x)
            for (auto& c : y)
                for (core::SlabPlanCellRec& cell : c) cell = core::SlabPlanCellRec{};
    D().Inp.RoomCnt[1] = 1;
    D().Inp.RoomCnt[2] = 2;
    rebar::MakeBarText(1);
    for (int allOut : {0, 1}) {
        D().Opt.SlabAllOutSw = static_cast<std::int16_t>(allOut);
        for (int layer = 1; layer <= 4; ++layer) {
            SCOPED_TRACE(testing::Message() << "SlabAllOutSw " << allOut << ", layer " << layer);
            const std::vector<Cmd> cmds = DrawCmds(5, 1, 2, 0, layer);
            int bars = 0, pitches = 0, others = 0;
            for (const Cmd& c : cmds) {
                if (c.kind() != 'K') continue;
                if (c.text == "   D19 ") ++bars;
                else if (c.text == " @200") ++pitches;
                else if (c.text == " " || c.text.rfind(" @", 0) == 0) ++others;
            }
            EXPECT_EQ(others, 0);
            if (allOut == 1) {
                EXPECT_EQ(bars, 45);
                EXPECT_EQ(pitches, 0);
            } else {
                EXPECT_GT(bars, 0);
                EXPECT_EQ(pitches, bars);
            }
        }
    }
}

// Upright 1 x 1: keyRight = 1780 + 700 + 200 = 2680, keyBottom = 2100.
TEST_F(SlabSummaryTest, DirectionArrows) {
    const std::vector<Cmd> cmds = DrawCmds(5, 1, 1, 0, 1);
    std::vector<std::string> arrows;
    for (const Cmd& c : cmds)
        if (c.kind() == 'Y' && c.line.back() == '1') arrows.push_back(c.line);
    EXPECT_EQ(arrows, (std::vector<std::string>{"Y 2880 2260 2580 2260 25 25 1",
                                                "Y 2880 2260 2880 2020 25 25 1"}));
}

TEST_F(SlabSummaryTest, CombinedFigureHasEmptyLineLabels) {
    // 2 x 2, upright: 9 labels along the bottom, 9 along the left, all "".
    const std::vector<Cmd> cmds = DrawCmds(7, 2, 2, 2, 1);
    EXPECT_EQ(CountIf(cmds, [](const Cmd& c) {
                  return c.kind() == 'K' && c.line.find("  50  50") != std::string::npos &&
                         c.text.empty();
              }),
              18);
    EXPECT_TRUE(HasText(cmds, "L = 5.20"));
    EXPECT_TRUE(HasText(cmds, "L = 4.60"));
    EXPECT_TRUE(HasText(cmds, "L = 4.80"));
    EXPECT_FALSE(HasText(cmds, "Lx = 5.20"));
    EXPECT_FALSE(HasText(cmds, "Ly = 4.60"));
}

TEST_F(SlabSummaryTest, SpansAndNamesOfOneStrip) {
    // One column for three rooms along the face line: the governing span.
    std::vector<Cmd> cmds = DrawCmds(1, 3, 2, 0, 1);
    EXPECT_TRUE(HasText(cmds, "Lx = 5.20"));
    EXPECT_TRUE(HasText(cmds, "1～3室"));
    D().Opt.RoomCompareSw = 1;
    cmds = DrawCmds(3, 3, 2, 0, 1);
    EXPECT_TRUE(HasText(cmds, "Lx = 4.90"));
    D().Opt.RoomCompareSw = 0;
    cmds = DrawCmds(3, 1, 2, 0, 1);
    EXPECT_TRUE(HasText(cmds, "1室"));
    // One row for three rooms across: the largest of 4.6, 4.3, 4.8.
    cmds = DrawCmds(2, 2, 3, 1, 1);
    EXPECT_TRUE(HasText(cmds, "Ly = 4.80"));
    EXPECT_TRUE(HasText(cmds, "A～C室"));
    EXPECT_FALSE(HasText(cmds, "Ly = 4.60"));
    // A single row of the whole slab shows the first row's span.
    cmds = DrawCmds(5, 2, 1, 0, 1);
    EXPECT_TRUE(HasText(cmds, "Ly = 4.60"));
    EXPECT_FALSE(HasText(cmds, "Ly = 4.80"));
    EXPECT_TRUE(HasText(cmds, "A室"));
    EXPECT_EQ(CountIf(cmds, [](const Cmd& c) { return c.text == "Lx = 5.20"; }), 2);
    // Three rows: end, centre, end.
    cmds = DrawCmds(5, 1, 3, 0, 1);
    EXPECT_TRUE(HasText(cmds, "Ly = 4.60"));
    EXPECT_TRUE(HasText(cmds, "Ly = 4.30"));
    EXPECT_TRUE(HasText(cmds, "Ly = 4.80"));
}

// The column chain and the key plan number the rooms the same way round.
TEST_F(SlabSummaryTest, RoomNumberingAgrees) {
    for (int pattern : {0, 1}) {
        SCOPED_TRACE(pattern);
        D().Opt.HeadSidePatSw = static_cast<std::int16_t>(pattern);
        const std::vector<Cmd> cmds = DrawCmds(5, 3, 3, 0, 1);  // upright
        // Rightmost chain name and rightmost key label of the bottom row.
        std::string chainRight, keyRight;
        int chainX = -1, keyX = -1;
        for (const Cmd& c : cmds) {
            if (c.kind() != 'K') continue;
            const int x = c.nums()[0];
            const bool horizontal = c.nums()[4] == 0;  // the row chain stands vertical
            if (horizontal && c.text.size() > 3 && c.text.substr(c.text.size() - 3) == "室" &&
                x > chainX) {
                chainX = x;
                chainRight = c.text.substr(0, c.text.size() - 3);
            }
            if (c.text.rfind("A-", 0) == 0 && x > keyX) {
                keyX = x;
                keyRight = c.text.substr(2);
            }
        }
        EXPECT_EQ(chainRight, pattern == 0 ? "1" : "3");
        EXPECT_EQ(keyRight, chainRight);
        EXPECT_TRUE(HasText(cmds, "A-2"));
        EXPECT_TRUE(HasText(cmds, "C-3"));
    }
}

TEST_F(SlabSummaryTest, LineLabelsAlongTheFaceLineWithPatternB) {
    D().Opt.HeadSidePatSw = 1;
    const std::vector<Cmd> cmds = DrawCmds(6, 2, 2, 1, 3);  // 2 x 2, upright
    std::vector<std::string> bottom;
    for (const Cmd& c : cmds)
        if (c.kind() == 'K' && c.line.find("  50  50 0 3") != std::string::npos &&
            bottom.size() < 9)
            bottom.push_back(c.text);
    EXPECT_EQ(bottom, (std::vector<std::string>{"5", "4", "3", "2", "5/1", "4", "3", "2", "1"}));
    // numberName counts down from the column count: 2, 1 from the right.
    const Cmd* two = FindText(cmds, "2室");
    const Cmd* one = FindText(cmds, "1室");
    ASSERT_TRUE(two && one);
    EXPECT_GT(two->nums()[0], one->nums()[0]);
}

TEST_F(SlabSummaryTest, HeadAndTrunkNamesOnlyForAHeadCaisson) {
    std::vector<Cmd> cmds = DrawCmds(5, 2, 2, 0, 1);
    EXPECT_FALSE(HasText(cmds, "堤頭側"));
    EXPECT_FALSE(HasText(cmds, "堤幹側"));
    EXPECT_EQ(CountIf(cmds, [](const Cmd& c) { return c.text == "港外側"; }), 2);
    D().Opt.HeadCaissonFlg = 1;
    cmds = DrawCmds(5, 2, 2, 0, 1);
    EXPECT_EQ(CountIf(cmds, [](const Cmd& c) { return c.text == "堤頭側"; }), 2);
    EXPECT_EQ(CountIf(cmds, [](const Cmd& c) { return c.text == "堤幹側"; }), 2);
}

// 1 x 1, layer 1: txtSize 53; thinned, 3 x 3 points carry two texts each.
TEST_F(SlabSummaryTest, AllPointsOnlyForRebarResults) {
    auto valueTexts = [](const std::vector<Cmd>& cmds) {
        return CountIf(cmds, [](const Cmd& c) {
            return c.kind() == 'K' && c.line.find("  53  53") != std::string::npos;
        });
    };
    Cell(1, 1, 1, 2).BarText[1] = "D22   ";
    Cell(1, 1, 1, 2).PitchText[1] = "250";
    EXPECT_EQ(valueTexts(DrawCmds(5, 1, 1, 0, 1)), 18);
    D().Opt.SlabAllOutSw = 1;
    std::vector<Cmd> cmds = DrawCmds(5, 1, 1, 0, 1);
    EXPECT_EQ(valueTexts(cmds), 50);  // all 5 x 5 points
    EXPECT_TRUE(HasText(cmds, "D22    "));
    EXPECT_FALSE(HasText(cmds, " @250"));  // the pitch is left out
    EXPECT_EQ(valueTexts(DrawCmds(1, 1, 1, 0, 1)), 18);
    EXPECT_EQ(valueTexts(DrawCmds(3, 1, 1, 0, 1)), 9 * 7 + 8);  // and the legend
}

TEST_F(SlabSummaryTest, RequiredAreaOnlyForTheUltimateCases) {
    for (int caseNo : {1, 2, 3, 4}) {
        SCOPED_TRACE(caseNo);
        Cell(3, 2, caseNo, 1).ReqArea[3] = 8.5;  // point (2, 1), shown for layer 3
        const std::vector<Cmd> cmds = DrawCmds(4, 1, 1, 1, 3, caseNo);
        const bool ultimate = caseNo == 1 || caseNo == 3;
        EXPECT_EQ(HasText(cmds, "8.5 "), ultimate);
        EXPECT_EQ(HasText(cmds, "- "), !ultimate);
    }
}

TEST_F(SlabSummaryTest, MomentsWithThreeDecimals) {
    D().Pres.MomDecCnt = 3;
    Cell(2, 1, 0, 0).M[1] = -12.3456;
    const std::vector<Cmd> cmds = DrawCmds(1, 1, 1, 0, 1, 0);
    EXPECT_TRUE(HasText(cmds, "-12.346 "));
    EXPECT_TRUE(HasText(cmds, "0.000 "));
}

// The same turned page either way round: point reflections of each other
// about (2125, 3250), the text angles 180 degrees apart.
TEST_F(SlabSummaryTest, TurnedEitherWay) {
    Cell(3, 2, 1, 1).M[3] = 4.5;
    Cell(3, 2, 1, 1).BarText[3] = "D16   ";
    const std::vector<Cmd> a = DrawCmds(4, 3, 2, 1, 3);
    D().Opt.FigRotateSw = 1;
    const std::vector<Cmd> b = DrawCmds(4, 3, 2, 1, 3);
    ASSERT_EQ(a.size(), b.size());
    int texts = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].line + " / " + b[i].line);
        ASSERT_EQ(a[i].kind(), b[i].kind());
        const std::vector<int> p = a[i].nums(), q = b[i].nums();
        ASSERT_EQ(p.size(), q.size());
        const int points = a[i].kind() == 'K' ? 1 : 2;
        for (int k = 0; k < points; ++k) {
            EXPECT_EQ(p[2 * k] + q[2 * k], 4250);
            EXPECT_EQ(p[2 * k + 1] + q[2 * k + 1], 6500);
        }
        if (a[i].kind() == 'K') {
            ++texts;
            EXPECT_EQ(p[2], q[2]);
            EXPECT_EQ(p[4] - q[4], 180);
            EXPECT_TRUE(p[4] == 90 || p[4] == 180);
            EXPECT_EQ(a[i].text, b[i].text);
        } else {
            EXPECT_EQ(std::vector<int>(p.begin() + 4, p.end()), std::vector<int>(q.begin() + 4, q.end()));
        }
    }
    EXPECT_GT(texts, 100);
    // 3 x 2 grid corner (gridRight 3620, gridBottom 3100 for the page of a
    // 3 x 2 rebar result) comes out at (3100, 2880) on the usual turn.
    D().Opt.FigRotateSw = 0;
    const std::vector<Cmd> c = DrawCmds(5, 3, 2, 0, 1);
    EXPECT_EQ(c[0].line, "L 3100 2880 3100 3140 0 3");
}

TEST_F(SlabSummaryTest, ArgumentsOutOfRange) {
    struct Row {
        int figKind, r1, r2, dirNo, layerNo, caseNo;
    };
    const Row rows[] = {{0, 2, 2, 0, 1, 1}, {8, 2, 2, 0, 1, 1}, {5, 0, 2, 0, 1, 1},
                        {5, 9, 2, 0, 1, 1}, {5, 2, 0, 0, 1, 1}, {5, 2, 9, 0, 1, 1},
                        {5, 2, 2, -1, 1, 1}, {5, 2, 2, 3, 1, 1}, {5, 2, 2, 0, 0, 1},
                        {5, 2, 2, 0, 5, 1}, {5, 2, 2, 0, 1, -1}, {5, 2, 2, 0, 1, 5}};
    for (const Row& r : rows) {
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(figures::DrawSlabSummary(r.figKind, r.r1, r.r2, "図", r.dirNo, 2, r.layerNo,
                                           r.caseNo),
                  -1);
    }
    EXPECT_EQ(os_.msgBoxes.size(), std::size(rows));
    EXPECT_EQ(D().Pres.SlabFigCnt, 0);
    EXPECT_TRUE(SectionBody().empty());
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"K2.pdt"});
}

TEST_F(SlabSummaryTest, FigureThatCannotBeWritten) {
    std::filesystem::create_directory(dir_ / "K底All0.pzk");
    dir_.Write("K底All0.pzk/keep", "x");
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(figures::DrawSlabSummary(5, 1, 1, "図", 0, 2, 1, 1), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("K底All0.pzk"), std::string::npos);
    EXPECT_FALSE(core::CurrentReport().IsOpen());
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"K底All0.pzk"});
}

// The 16-bit counter cannot move on: the figure is not left behind, and
// the section that already names it is dropped.
TEST_F(SlabSummaryTest, CounterAtItsLimit) {
    D().Pres.SlabFigCnt = 32767;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(figures::DrawSlabSummary(5, 1, 1, "図", 0, 2, 1, 1), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_EQ(D().Pres.SlabFigCnt, 32767);
    EXPECT_FALSE(core::CurrentReport().IsOpen());
    EXPECT_TRUE(dir_.Names().empty());
}

}  // namespace
