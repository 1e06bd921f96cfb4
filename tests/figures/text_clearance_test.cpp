// Texts of a figure kept apart. Boxes and moves are worked out by hand:
// size 50 texts, a half-width character 25 wide, a full-width one 50; a
// moved text keeps 5 units (a tenth of its size) from the text it clears.
#include "figures/text_clearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/figure_file.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using figures::FigureText;
using figures::PagePoint;

constexpr const char* kFlat = " 50 50 0 3";
constexpr const char* kTurned = " 50 50 90 3";

FigureText T(int x, int y, const char* attributes, const char* text) {
    return FigureText{x, y, attributes, text};
}

// Corners in the order start of the base line, end of it, end of the top
// line, start of the top line.
TEST(TextBox, FromTheFirstToTheLastDrawnCharacterAndUpByTheFirstSize) {
    struct Row {
        const char* what;
        FigureText text;
        std::vector<PagePoint> corners;
    };
    const Row rows[] = {
        // "＋" 50 and five half-width characters 125.
        {"level", T(1389, 406, kFlat, "＋0.800"), {{1389, 406}, {1564, 406}, {1564, 356}, {1389, 356}}},
        // Two leading blanks move the start by 50; the trailing one is not drawn.
        {"blanks at the ends", T(100, 500, kFlat, "  1.5 "), {{150, 500}, {225, 500}, {225, 450}, {150, 450}}},
        // A blank inside is part of the box.
        {"blank inside", T(0, 100, kFlat, "A B"), {{0, 100}, {75, 100}, {75, 50}, {0, 50}}},
        // Turned by 90 degrees: the text runs up the page and stands left of its anchor.
        {"turned", T(2582, 4107, kTurned, "9.18"), {{2582, 4107}, {2582, 4007}, {2532, 4007}, {2532, 4107}}},
        // The second size sets the width, the first the height.
        {"two sizes", T(0, 200, " 60 40 0 3", "ＡB"), {{0, 200}, {60, 200}, {60, 140}, {0, 140}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<PagePoint> box = figures::TextBox(r.text);
        ASSERT_EQ(box.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(box[i].x, r.corners[i].x, 1e-9) << i;
            EXPECT_NEAR(box[i].y, r.corners[i].y, 1e-9) << i;
        }
    }
    EXPECT_TRUE(figures::TextBox(T(0, 0, kFlat, "   ")).empty());
    EXPECT_TRUE(figures::TextBox(T(0, 0, kFlat, "")).empty());
}

// Two texts overprint when they share more than a tenth of the smaller box.
TEST(Overprints, MoreThanATenthOfTheSmallerBox) {
    struct Row {
        const char* what;
        FigureText a, b;
        bool overprint;
    };
    const Row rows[] = {
        // 175 x 41 of 175 x 50 shared: 82 %.
        {"levels 9 apart", T(1389, 406, kFlat, "＋0.800"), T(1389, 397, kFlat, "＋0.900"), true},
        {"touching", T(0, 100, kFlat, "12.34"), T(0, 50, kFlat, "56.78"), false},
        // 5 of 50 high shared: exactly a tenth, not more.
        {"a tenth", T(0, 100, kFlat, "12.34"), T(0, 55, kFlat, "56.78"), false},
        {"a tenth and more", T(0, 100, kFlat, "12.34"), T(0, 56, kFlat, "56.78"), true},
        // Side by side on one base line: "0.300" ends at 125, the next starts at 110.
        {"running together", T(0, 100, kFlat, "0.300"), T(110, 100, kFlat, "0.300"), true},
        {"one text twice at one place", T(10, 100, kFlat, "0.300"), T(10, 100, kFlat, "0.300"), false},
        {"two texts at one place", T(10, 100, kFlat, "0.300"), T(10, 100, kFlat, "0.250"), true},
        // The smaller box sets the share: "1" (25 x 50) inside a long caption.
        {"small inside large", T(0, 100, kFlat, "1.0D+1.0ΔR"), T(100, 100, kFlat, "1"), true},
        // A turned value standing inside a turned caption (x 984 .. 1034).
        {"value in a caption", T(1034, 4006, kTurned, "58.21"), T(1034, 4348, kTurned, "0.9D\\D0-1.1|R|+0.8U"), true},
        {"turned beside flat", T(1000, 1000, kTurned, "12.5"), T(1000, 1000, kFlat, "12.5"), false},
        {"blank texts", T(0, 100, kFlat, "  "), T(0, 100, kFlat, "1.0"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(figures::Overprints(r.a, r.b), r.overprint);
        EXPECT_EQ(figures::Overprints(r.b, r.a), r.overprint);
    }
}

// Boxes turned by any angle. A box 100 long and 50 high on the base line
// (0,0) - (100,0), and the same box turned by 45 degrees about (0,0): the
// turned one holds the points with 0 <= -(x + y)/√2 <= 50 and
// 0 <= (x - y)/√2 <= 100. Inside the first (0 <= x <= 100, -50 <= y <= 0)
// that leaves y <= -x, so the shared part is the triangle (0,0), (50,-50),
// (0,-50): 50 × 50 / 2 = 1250.
TEST(Overprints, SharedAreaOfTurnedBoxes) {
    const FigureText flat = T(0, 0, " 50 100 0 3", "Ａ");
    const FigureText turned = T(0, 0, " 50 100 45 3", "Ａ");
    EXPECT_NEAR(figures::SharedArea(figures::TextBox(flat), figures::TextBox(turned)), 1250.0, 1e-6);
    EXPECT_NEAR(figures::SharedArea(figures::TextBox(turned), figures::TextBox(flat)), 1250.0, 1e-6);
    // 1250 of 5000 is a quarter of either box.
    EXPECT_TRUE(figures::Overprints(flat, turned));
}

// The later of two texts moves just clear of the earlier one, across its
// own base line, the nearer way first; on a tie upwards (for a turned text,
// to the left). The earlier one keeps its place.
TEST(ClearOverprints, TheLaterTextMovesJustClearTheNearerWay) {
    struct Row {
        const char* what;
        FigureText earlier, later;
        int x, y;  // where the later one stands after
    };
    const Row rows[] = {
        // "＋0.900" (347 .. 397) runs 41 into "＋0.800" (356 .. 406): up it
        // clears at 356 - 5 = 351 (46 away), down at 406 + 5 + 50 = 461 (64).
        {"level above", T(1389, 406, kFlat, "＋0.800"), T(1389, 397, kFlat, "＋0.900"), 1389, 351},
        // "－3.250" (713 .. 763) runs 37 into "－3.100" (700 .. 750): down it
        // clears at 750 + 5 + 50 = 805 (42), up at 700 - 5 = 695 (68).
        {"level below", T(1771, 750, kFlat, "－3.100"), T(1771, 763, kFlat, "－3.250"), 1771, 805},
        // "8.94" (x 2556 .. 2606) in "9.18" (2532 .. 2582): to the right it
        // clears at 2582 + 5 + 50 = 2637 (31), to the left at 2532 - 5 = 2527 (79).
        {"turned values", T(2582, 4107, kTurned, "9.18"), T(2606, 4107, kTurned, "8.94"), 2637, 4107},
        // A caption over a value (both 984 .. 1034): a tie, taken upwards
        // (to the left), 1034 - 50 - 5 = 979.
        {"caption over a value", T(1034, 4006, kTurned, "58.21"),
         T(1034, 4348, kTurned, "0.9D\\D0-1.1|R|+0.8U"), 979, 4348},
        // Two segments of 0.1 m at 400 units a metre: texts centred 40
        // apart, each 125 long. A tie: up, 700 - 50 - 5 = 645.
        {"dimension texts", T(938, 700, kFlat, "0.100"), T(978, 700, kFlat, "0.100"), 978, 645},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<FigureText> texts = {r.earlier, r.later};
        EXPECT_EQ(figures::ClearOverprints(texts, 4600, 6500), (std::vector<size_t>{1}));
        EXPECT_EQ(texts[0].x, r.earlier.x);
        EXPECT_EQ(texts[0].y, r.earlier.y);
        EXPECT_EQ(texts[1].x, r.x);
        EXPECT_EQ(texts[1].y, r.y);
    }
}

TEST(ClearOverprints, AMovedTextClearsEveryTextOnItsWay) {
    // "＋1.200" (321 .. 371) runs 15 into "＋0.800" (356 .. 406). Up, the
    // place at 356 - 5 = 351 still runs into "＋0.900" (347 .. 397), so it
    // goes on to 347 - 5 = 342 (29 away); down it would go to 461 (90).
    // Then "＋0.900" runs 41 into "＋0.800": up it would have to pass the
    // moved "＋1.200" (292 .. 342) to 287 (110 away), down it clears at
    // 406 + 5 + 50 = 461 (64).
    std::vector<FigureText> texts = {T(1389, 406, kFlat, "＋0.800"), T(1389, 371, kFlat, "＋1.200"),
                                     T(1389, 397, kFlat, "＋0.900")};
    EXPECT_EQ(figures::ClearOverprints(texts, 4600, 2100), (std::vector<size_t>{1, 2}));
    EXPECT_EQ(texts[0].y, 406);
    EXPECT_EQ(texts[1].y, 342);
    EXPECT_EQ(texts[2].y, 461);
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(figures::Overprints(texts[j], texts[i])) << j << " " << i;
}

TEST(ClearOverprints, ThePageEdgeTurnsTheMoveTheOtherWay) {
    // At the top of the page the upward place (y 20 - 5 - 50 = -35 .. ) is
    // off the page: the text goes down, 70 + 5 + 50 = 125.
    std::vector<FigureText> texts = {T(100, 70, kFlat, "1.000"), T(100, 60, kFlat, "2.000")};
    figures::ClearOverprints(texts, 4600, 2100);
    EXPECT_EQ(texts[1].y, 125);
    // Between two edges with no room on either side it stays.
    texts = {T(100, 50, kFlat, "1.000"), T(100, 60, kFlat, "2.000")};
    EXPECT_TRUE(figures::ClearOverprints(texts, 4600, 100).empty());
    EXPECT_EQ(texts[1].y, 60);
}

TEST(ClearOverprints, TextsApartStayWhereTheyAre) {
    std::vector<FigureText> texts = {T(100, 100, kFlat, "1.000"), T(100, 150, kFlat, "2.000"),
                                     T(100, 150, kFlat, "2.000"), T(225, 100, kFlat, "3.0"),
                                     T(100, 160, kTurned, "4.0")};
    const std::vector<FigureText> before = texts;
    EXPECT_TRUE(figures::ClearOverprints(texts, 4600, 2100).empty());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].x, before[i].x);
        EXPECT_EQ(texts[i].y, before[i].y);
    }
}

// The figure writer moves only the text command that would overprint; every
// other line is written as drawn.
TEST(ClearOverprints, TheFigureWriterRewritesOnlyTheMovedTextCommand) {
    testsupport::Scripted os;
    testsupport::TempDir dir;
    figures::FigureFile fig;
    ASSERT_EQ(fig.Create(dir.path(), "K側Uti0.pzk", "K側Uti0.pzk", 21), 0);
    fig.Line(1389, 406, 1500, 406);
    fig.Text(1389, 406, kFlat, "＋0.800");
    fig.Line(1389, 397, 1500, 397);
    fig.Text(1389, 397, kFlat, "＋0.900");
    fig.Text(1389, 1000, kFlat, "＋0.900");
    ASSERT_EQ(fig.Close(), 0);
    EXPECT_EQ(testsupport::ReadCp932Lines(dir, "K側Uti0.pzk"),
              (std::vector<std::string>{"K側Uti0.pzk", "46 21", "L 1389 406 1500 406 0 1",
                                        "K 1389 406 50 50 0 3", "＋0.800", "L 1389 397 1500 397 0 1",
                                        "K 1389 351 50 50 0 3", "＋0.900", "K 1389 1000 50 50 0 3",
                                        "＋0.900"}));
}

}  // namespace
