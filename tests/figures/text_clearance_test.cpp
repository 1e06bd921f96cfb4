// Texts of a figure kept apart, each by what it labels. Ink boxes, shares
// and places are worked out by hand beside each case. Size 50 unless a case
// says otherwise: a one-byte character 25 wide, a full-width one 50; ink
// 5 .. 45 above the base line for a text of one-byte characters, 1.5 ..
// 48.5 for one with a full-width character; a text turned by 90° runs up
// the page with its ink 5 .. 45 (or 1.5 .. 48.5) left of its anchor.
#include "figures/text_clearance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "figures/figure_file.h"
#include "support/cp932_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using figures::FigureLine;
using figures::FigureText;
using figures::PagePoint;

constexpr const char* kFlat = " 50 50 0 3";
constexpr const char* kTurned = " 50 50 90 3";
constexpr const char* kFlat60 = " 60 60 0 3";

FigureText T(int x, int y, const char* attributes, const char* text) {
    return FigureText{x, y, attributes, text};
}

struct Bounds {
    double lo[2], hi[2];
};

Bounds InkBounds(const FigureText& t) {
    Bounds b{{1e9, 1e9}, {-1e9, -1e9}};
    for (const PagePoint& p : figures::InkBox(t)) {
        b.lo[0] = std::min(b.lo[0], p.x);
        b.hi[0] = std::max(b.hi[0], p.x);
        b.lo[1] = std::min(b.lo[1], p.y);
        b.hi[1] = std::max(b.hi[1], p.y);
    }
    return b;
}

bool SameDrawing(const FigureText& a, const FigureText& b) {
    return a.x == b.x && a.y == b.y && a.text == b.text && a.attributes == b.attributes;
}

// What every spread must keep, whatever the case: no two texts overprint or
// run together; a text drawn twice at one place stays one; and two texts
// that stood in line on an axis (their ink sharing the other axis, before
// or after) keep their order on it, so none passed another.
void ExpectSoundSpread(const std::vector<FigureText>& before, const std::vector<FigureText>& after) {
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            SCOPED_TRACE(after[j].text + " / " + after[i].text);
            if (SameDrawing(before[i], before[j])) {
                EXPECT_TRUE(SameDrawing(after[i], after[j]));
                continue;
            }
            EXPECT_FALSE(figures::Overprints(after[j], after[i]));
            EXPECT_FALSE(figures::RunTogether(after[j], after[i]));
            const Bounds b0 = InkBounds(before[j]), b1 = InkBounds(before[i]);
            const Bounds a0 = InkBounds(after[j]), a1 = InkBounds(after[i]);
            for (int k = 0; k < 2; ++k) {
                const int o = 1 - k;
                const bool inLine = std::min(b0.hi[o], b1.hi[o]) > std::max(b0.lo[o], b1.lo[o]) ||
                                    std::min(a0.hi[o], a1.hi[o]) > std::max(a0.lo[o], a1.lo[o]);
                const double was = (b1.lo[k] + b1.hi[k]) - (b0.lo[k] + b0.hi[k]);
                const double now = (a1.lo[k] + a1.hi[k]) - (a0.lo[k] + a0.hi[k]);
                if (inLine && std::fabs(was) > 1) {
                    EXPECT_GT(was * now, 0) << "axis " << k;
                }
            }
        }
    }
}

// Corners in the order start of the base line, end of it, end of the top
// line, start of the top line.
void ExpectCorners(const std::vector<PagePoint>& box, const std::vector<PagePoint>& corners) {
    ASSERT_EQ(box.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(box[i].x, corners[i].x, 1e-9) << i;
        EXPECT_NEAR(box[i].y, corners[i].y, 1e-9) << i;
    }
}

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
        ExpectCorners(figures::TextBox(r.text), r.corners);
    }
    EXPECT_TRUE(figures::TextBox(T(0, 0, kFlat, "   ")).empty());
    EXPECT_TRUE(figures::TextBox(T(0, 0, kFlat, "")).empty());
}

// The ink box keeps the cells' length and takes the band the font inks.
TEST(InkBox, TheBandTheFontInks) {
    struct Row {
        const char* what;
        FigureText text;
        std::vector<PagePoint> corners;
    };
    const Row rows[] = {
        // One-byte characters: 0.10 .. 0.90 of 50 above the base line.
        {"digits", T(0, 100, kFlat, "12.34"), {{0, 95}, {125, 95}, {125, 55}, {0, 55}}},
        // A full-width character: 0.03 .. 0.97.
        {"a level", T(1389, 406, kFlat, "＋0.800"), {{1389, 404.5}, {1564, 404.5}, {1564, 357.5}, {1389, 357.5}}},
        // Turned: the band lies left of the anchor, 5 .. 45.
        {"turned", T(2582, 4107, kTurned, "9.18"), {{2577, 4107}, {2577, 4007}, {2537, 4007}, {2537, 4107}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ExpectCorners(figures::InkBox(r.text), r.corners);
    }
}

// Two texts overprint when their ink boxes share more than a tenth of the
// smaller one.
TEST(Overprints, MoreThanATenthOfTheSmallerInkBox) {
    struct Row {
        const char* what;
        FigureText a, b;
        bool overprint;
    };
    const Row rows[] = {
        // 357.5 .. 404.5 and 348.5 .. 395.5: 38 of 47 high shared.
        {"levels 9 apart", T(1389, 406, kFlat, "＋0.800"), T(1389, 397, kFlat, "＋0.900"), true},
        // Their cells touch; the inks 55 .. 95 and 5 .. 45 are 10 apart.
        {"cells touching", T(0, 100, kFlat, "12.34"), T(0, 50, kFlat, "56.78"), false},
        // 600.5 .. 647.5 and 643.5 .. 690.5 share 4 of 47: the cells shared
        // 7, most of it empty bands.
        {"empty bands only", T(2300, 649, kFlat, "＋1.000"), T(2300, 692, kFlat, "＋0.500"), false},
        // 55 .. 95 and 19 .. 59 share 4 of 40: a tenth, not more; one unit lower, 5.
        {"a tenth", T(0, 100, kFlat, "12.34"), T(0, 64, kFlat, "56.78"), false},
        {"more than a tenth", T(0, 100, kFlat, "12.34"), T(0, 65, kFlat, "56.78"), true},
        // On one base line, "0.300" to 125 and the next from 110: 15 x 40 of 125 x 40.
        {"side by side", T(0, 100, kFlat, "0.300"), T(110, 100, kFlat, "0.300"), true},
        {"one text twice at one place", T(10, 100, kFlat, "0.300"), T(10, 100, kFlat, "0.300"), false},
        {"two texts at one place", T(10, 100, kFlat, "0.300"), T(10, 100, kFlat, "0.250"), true},
        // The smaller box sets the share: "1" (25 x 40) inside a caption.
        {"small inside large", T(0, 100, kFlat, "1.0D+1.0ΔR"), T(100, 100, kFlat, "1"), true},
        // The turned one's ink ends at x 995, the flat one's starts at 1000.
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
}

// Two texts on one line whose facing one-byte characters stand less than a
// quarter of the smaller size apart read as one number.
TEST(RunTogether, FacingOneByteCharactersLessThanAQuarterApart) {
    struct Row {
        const char* what;
        FigureText a, b;
        bool together;
    };
    const Row rows[] = {
        // Turned: "-24.38" runs up from 1785 to 1635, "4.86" from 1890 to
        // 1790: 5 apart, "-" facing "6". They read "4.86-24.38".
        {"two values", T(500, 1785, kTurned, "-24.38"), T(500, 1890, kTurned, "4.86"), true},
        // 13 apart, and 12 (a quarter is 12.5).
        {"13 apart", T(500, 1785, kTurned, "-24.38"), T(500, 1898, kTurned, "4.86"), false},
        {"12 apart", T(500, 1785, kTurned, "-24.38"), T(500, 1897, kTurned, "4.86"), true},
        // Size 60: "－10.100" ends at 1889 + 60 + 180 = 2129, "70.373"
        // starts at 2119; the level's ink 1509.8 .. 1566.2 and the value's
        // 1514 .. 1562 share 48 of 48 high. "－10.10070.373".
        {"a level and its value", T(1889, 1568, kFlat60, "－10.100"), T(2119, 1568, kFlat60, "70.373"), true},
        // A caption to 5688 and its value from 5698 up: "…+1.2U130.37".
        {"a caption and its value", T(2211, 6163, kTurned, "1.1D\\D0+1.2ΔR+1.2U"),
         T(2211, 5698, kTurned, "130.37"), true},
        // A full-width character facing keeps its own margins.
        {"a full-width character facing", T(0, 100, kFlat, "1.25"), T(105, 100, kFlat, "＋0.500"), false},
        // Inks 55 .. 95 and 85 .. 125 share 10 of 40: not one line.
        {"not on one line", T(0, 100, kFlat, "1.25"), T(105, 130, kFlat, "2.50"), false},
        {"different angles", T(0, 100, kFlat, "1.25"), T(150, 100, kTurned, "2.50"), false},
        {"one text twice at one place", T(0, 100, kFlat, "1.25"), T(0, 100, kFlat, "1.25"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(figures::RunTogether(r.a, r.b), r.together);
        EXPECT_EQ(figures::RunTogether(r.b, r.a), r.together);
    }
}

struct Place {
    int x, y;
};

// The texts `drawn` kept apart among `lines` on a page 4600 by 6500 stand
// at `kept`, and soundly spread.
void ExpectKeptAt(const std::vector<FigureText>& drawn, const std::vector<FigureLine>& lines,
                  const std::vector<Place>& kept) {
    std::vector<FigureText> texts = drawn;
    figures::KeepTextsApart(texts, lines, 4600, 6500);
    ASSERT_EQ(texts.size(), kept.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].x, kept[i].x) << i << " " << texts[i].text;
        EXPECT_EQ(texts[i].y, kept[i].y) << i << " " << texts[i].text;
    }
    ExpectSoundSpread(drawn, texts);
}

// Groups spread about where they stood, in order, as little as will do;
// no lines near. Each place is worked out as the least sum of squared
// moves that keeps the order and the gaps (a tenth of the size across, a
// quarter along a line between one-byte characters).
TEST(KeepTextsApart, EachGroupSpreadsInOrderAboutWhereItStood) {
    struct Row {
        const char* what;
        std::vector<FigureText> drawn;
        std::vector<Place> kept;
    };
    const Row rows[] = {
        // Inks 351.5 .. 398.5, 371.5 .. 418.5, 391.5 .. 438.5: each next one
        // 27 into the one above, so 32 further apart each (27 and a gap of
        // 5). Least squares: -32, 0, +32; the middle level stays.
        {"a level between two others",
         {T(1000, 400, kFlat, "＋1.000"), T(1000, 420, kFlat, "＋0.950"), T(1000, 440, kFlat, "＋0.900")},
         {{1000, 368}, {1000, 420}, {1000, 472}}},
        // Inks x 3355 .. 3395, 3375 .. 3415, 3395 .. 3435: each 20 into the
        // next, so 25 further apart each, left to right as drawn: -25, 0, +25.
        {"three turned end values side by side",
         {T(3400, 3277, kTurned, "1463.030"), T(3420, 3277, kTurned, "1734.524"),
          T(3440, 3277, kTurned, "1766.335")},
         {{3375, 3277}, {3420, 3277}, {3465, 3277}}},
        // Two values at one elevation (two rows of a profile meet): the one
        // drawn first above, 45 apart (40 of ink and 5), split -23 / +22 (a
        // tie of squares goes upwards).
        {"a jump in a vertical load row", {T(1290, 650, kFlat, "8.60"), T(1290, 650, kFlat, "10.10")},
         {{1290, 627}, {1290, 672}}},
        // The same in a horizontal row of turned values: the first drawn to the left.
        {"a jump in a horizontal load row", {T(2582, 4107, kTurned, "9.18"), T(2582, 4107, kTurned, "8.94")},
         {{2559, 4107}, {2604, 4107}}},
        // 451.5 .. 498.5 and 461.5 .. 508.5: 37 into each other, 42 further
        // apart, -21 / +21. Two labels, one per station.
        {"two equal labels of different stations",
         {T(1000, 500, kFlat, "＋0.800"), T(1000, 510, kFlat, "＋0.800")},
         {{1000, 479}, {1000, 531}}},
        // The copies move as one: 455 .. 495 and 475 .. 515, 25 further
        // apart, -13 / +12.
        {"one text drawn twice at one place",
         {T(1000, 500, kFlat, "5.00"), T(1000, 500, kFlat, "5.00"), T(1000, 520, kFlat, "6.00")},
         {{1000, 487}, {1000, 487}, {1000, 532}}},
        // "1.25" (455 .. 495) and "1.50" (465 .. 505) part by 35; "1.75"
        // (405 .. 445) stood 10 above, so the upper one would land on it:
        // it joins, with moves c <= a + 5 and b >= a + 35 of least
        // a² + b² + c²: a = -13, b = +22, c = -8.
        {"a third text in the way",
         {T(1000, 500, kFlat, "1.25"), T(1000, 510, kFlat, "1.50"), T(1000, 450, kFlat, "1.75")},
         {{1000, 487}, {1000, 532}, {1000, 442}}},
        // Levels +1.0 and +0.5 43 apart: the inks share 4 of 47, and those of
        // their values not at all. Nothing moves.
        {"cells sharing only their empty bands",
         {T(2300, 649, kFlat, "＋1.000"), T(2300, 692, kFlat, "＋0.500"), T(2525, 649, kFlat, "6.20"),
          T(2525, 692, kFlat, "38.10")},
         {{2300, 649}, {2300, 692}, {2525, 649}, {2525, 692}}},
        // Size 60: 10 into each other along the line and 15 between: 25, -13 / +12.
        {"a level and its value end to end",
         {T(1889, 1568, kFlat60, "－10.100"), T(2119, 1568, kFlat60, "70.373")},
         {{1876, 1568}, {2131, 1568}}},
        // 10 into each other along the caption's line and 12.5 between:
        // 23, the value up 12, the caption down 11.
        {"a caption and its value end to end",
         {T(2211, 6163, kTurned, "1.1D\\D0+1.2ΔR+1.2U"), T(2211, 5698, kTurned, "130.37")},
         {{2211, 6174}, {2211, 5686}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ExpectKeptAt(r.drawn, {}, r.kept);
    }
}

// The figure's lines decide between places: a text stays off lines it did
// not touch and off another text's own line, and keeps its side of them.
// A line weighs 2 sizes² (5000 at size 50, 7200 at 60), passing under the
// text's own line a quarter of that.
TEST(KeepTextsApart, LinesDecideWhereTheTextsGo) {
    struct Row {
        const char* what;
        std::vector<FigureText> drawn;
        std::vector<FigureLine> lines;
        std::vector<Place> kept;
    };
    const Row rows[] = {
        // Size 60. "＋1.250" (ink 410.8 .. 467.2) is struck by the level
        // line of "＋1.500" at 445 and must be 38.4 (39) below it. Above that
        // line it would stand in the other's place; on it, or on its own
        // line at 469, a line weighs 7200. Hung just under its own line
        // (ink from 468.8, 58 down) it weighs 58² + 1800 = 5164, the least;
        // "＋1.500" stays.
        {"a level struck by its neighbour's line hangs under its own",
         {T(1455, 469, kFlat60, "＋1.250"), T(1455, 445, kFlat60, "＋1.500")},
         {{1234, 469, 1337, 837}, {1665, 469, 1665, 1771}, {1655, 469, 1455, 469}, {1655, 445, 1455, 445}},
         {{1455, 527}, {1455, 445}}},
        // Turned values at the arrows x 2582 and 2606 of a horizontal row:
        // "8.94" (ink 2561 .. 2601) is struck by the line at 2582, which
        // runs under "9.18". Right of it the line at 2606 is its own: past
        // it (45 to the right, 2045 + 1250) it stands clear and 9.18 stays.
        {"a value beside its own arrow",
         {T(2582, 4107, kTurned, "9.18"), T(2606, 4107, kTurned, "8.94")},
         {{500, 4117, 3500, 4117}, {2582, 4117, 2582, 3892}, {2606, 4117, 2606, 3892}},
         {{2582, 4107}, {2651, 4107}}},
        // Dimension texts under a dimension line (y 1890) 67 apart, each 125
        // long: end to end on their line, they part along it by 71 (58 and
        // 12.5), -36 / +35; across they would leave the line. The arrow
        // heads they touch they touched as drawn.
        {"dimension texts keep to their line",
         {T(3365, 1940, kFlat, "0.205"), T(3432, 1940, kFlat, "0.020")},
         {{3368, 1890, 3488, 1890}, {3368, 1890, 3393, 1877.5}, {3368, 1890, 3393, 1902.5},
          {3488, 1890, 3463, 1877.5}, {3488, 1890, 3463, 1902.5}, {500, 2068, 3500, 2068}},
         {{3329, 1940}, {3467, 1940}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ExpectKeptAt(r.drawn, r.lines, r.kept);
    }
}

TEST(KeepTextsApart, TextsStayOnThePage) {
    // Two values at one elevation near the top of the page: the one drawn
    // first can go up only 20 before its cells (from 20) leave the page, so
    // the two part -20 / +25 instead of -23 / +22.
    std::vector<FigureText> texts = {T(100, 70, kFlat, "1.000"), T(100, 70, kFlat, "2.000")};
    figures::KeepTextsApart(texts, {}, 4600, 2100);
    EXPECT_EQ(texts[0].y, 50);
    EXPECT_EQ(texts[1].y, 95);
    // On a page 100 by 70 two texts as wide as the page, 30 into each
    // other, find no places (across, the lower one can go down only 10 of
    // 35; along, neither can move): they keep their places.
    texts = {T(0, 50, kFlat, "1.00"), T(0, 60, kFlat, "2.00")};
    EXPECT_TRUE(figures::KeepTextsApart(texts, {}, 100, 70).empty());
    EXPECT_EQ(texts[0].y, 50);
    EXPECT_EQ(texts[1].y, 60);
}

TEST(KeepTextsApart, TextsApartStayWhereTheyAre) {
    std::vector<FigureText> texts = {T(100, 100, kFlat, "1.000"), T(100, 150, kFlat, "2.000"),
                                     T(100, 150, kFlat, "2.000"), T(240, 100, kFlat, "3.0"),
                                     T(100, 160, kTurned, "4.0")};
    const std::vector<FigureText> before = texts;
    EXPECT_TRUE(figures::KeepTextsApart(texts, {}, 4600, 2100).empty());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].x, before[i].x);
        EXPECT_EQ(texts[i].y, before[i].y);
    }
}

// The figure writer moves only the text commands of texts that collide;
// every other line is written as drawn. "＋0.800" is struck by the level
// line of "＋0.900" (397) and hangs under its own (406): ink from 357.5 +
// 48 = 405.5, just clear, 48² + 1250 = 3554.
TEST(KeepTextsApart, TheFigureWriterRewritesOnlyTheMovedTextCommands) {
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
                                        "K 1389 454 50 50 0 3", "＋0.800", "L 1389 397 1500 397 0 1",
                                        "K 1389 397 50 50 0 3", "＋0.900", "K 1389 1000 50 50 0 3",
                                        "＋0.900"}));
}

}  // namespace
