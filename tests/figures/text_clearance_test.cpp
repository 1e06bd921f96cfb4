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
#include <cstdio>
#include <cstdlib>
#include <random>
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

Bounds BoxBounds(const std::vector<PagePoint>& box) {
    Bounds b{{1e9, 1e9}, {-1e9, -1e9}};
    for (const PagePoint& p : box) {
        b.lo[0] = std::min(b.lo[0], p.x);
        b.hi[0] = std::max(b.hi[0], p.x);
        b.lo[1] = std::min(b.lo[1], p.y);
        b.hi[1] = std::max(b.hi[1], p.y);
    }
    return b;
}

Bounds InkBounds(const FigureText& t) { return BoxBounds(figures::InkBox(t)); }

bool SameDrawing(const FigureText& a, const FigureText& b) {
    return a.x == b.x && a.y == b.y && a.text == b.text && a.attributes == b.attributes;
}

// The angle in the attributes "  50   50  0 3".
double AngleOf(const FigureText& t) {
    double size1 = 0, size2 = 0, angle = 0;
    std::sscanf(t.attributes.c_str(), "%lf %lf %lf", &size1, &size2, &angle);
    return angle;
}

// Two texts of one angle (a multiple of 90 degrees) whose base lines lie
// on one page line are level across it: they have no order there.
bool Level(const FigureText& a, const FigureText& b, int axis) {
    const double angle = AngleOf(a);
    if (angle != AngleOf(b) || std::fmod(angle, 90) != 0) return false;
    const bool upright = std::fmod(std::fabs(angle), 180) == 90;  // base line along y
    const int across = upright ? 0 : 1;
    return axis == across && (axis == 0 ? a.x == b.x : a.y == b.y);
}

// What every spread must keep, collisions aside: a text drawn twice at one
// place stays one, equal texts of different places do not meet, and two
// texts that stood in line on an axis (their ink sharing the other axis,
// before or after) keep their order on it, so none passed another; texts
// level on the axis have no order there.
void ExpectOrderAndCopiesKept(const std::vector<FigureText>& before, const std::vector<FigureText>& after) {
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            SCOPED_TRACE(after[j].text + " / " + after[i].text);
            if (SameDrawing(before[i], before[j])) {
                EXPECT_TRUE(SameDrawing(after[i], after[j]));
                continue;
            }
            EXPECT_FALSE(SameDrawing(after[i], after[j])) << "label lost";
            const Bounds b0 = InkBounds(before[j]), b1 = InkBounds(before[i]);
            const Bounds a0 = InkBounds(after[j]), a1 = InkBounds(after[i]);
            for (int k = 0; k < 2; ++k) {
                const int o = 1 - k;
                const bool inLine = std::min(b0.hi[o], b1.hi[o]) > std::max(b0.lo[o], b1.lo[o]) ||
                                    std::min(a0.hi[o], a1.hi[o]) > std::max(a0.lo[o], a1.lo[o]);
                const double was = (b1.lo[k] + b1.hi[k]) - (b0.lo[k] + b0.hi[k]);
                const double now = (a1.lo[k] + a1.hi[k]) - (a0.lo[k] + a0.hi[k]);
                if (inLine && std::fabs(was) > 1 && !Level(before[i], before[j], k)) {
                    EXPECT_GT(was * now, 0) << "axis " << k;
                }
            }
        }
    }
}

// What every spread must keep, whatever the case: no two texts overprint or
// run together, and order and copies as above.
void ExpectSoundSpread(const std::vector<FigureText>& before, const std::vector<FigureText>& after) {
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            SCOPED_TRACE(after[j].text + " / " + after[i].text);
            if (SameDrawing(before[i], before[j])) continue;
            EXPECT_FALSE(figures::Overprints(after[j], after[i]));
            EXPECT_FALSE(figures::RunTogether(after[j], after[i]));
        }
    }
    ExpectOrderAndCopiesKept(before, after);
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

// Two texts overprint when their ink boxes share more than 3 % of the
// smaller one.
TEST(Overprints, MoreThanThreePerCentOfTheSmallerInkBox) {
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
        // 600.5 .. 647.5 and 643.5 .. 690.5 share 4 of 47 (8.5 %): the
        // characters touch, though the cells' empty bands hid most of it.
        {"levels sharing 4 of 47", T(2300, 649, kFlat, "＋1.000"), T(2300, 692, kFlat, "＋0.500"), true},
        // 600.5 .. 647.5 and 647.5 .. 694.5: the cells share 3, the inks nothing.
        {"empty bands only", T(2300, 649, kFlat, "＋1.000"), T(2300, 696, kFlat, "＋0.500"), false},
        // 55 .. 95 and 16 .. 56 share 1 of 40 (2.5 %); one unit lower 2 (5 %),
        // two lower 4 (10 %, once the limit).
        {"2.5 %", T(0, 100, kFlat, "12.34"), T(0, 61, kFlat, "56.78"), false},
        {"5 %", T(0, 100, kFlat, "12.34"), T(0, 62, kFlat, "56.78"), true},
        {"a tenth", T(0, 100, kFlat, "12.34"), T(0, 64, kFlat, "56.78"), true},
        // Values stacked 36 apart at size 50: 687 .. 727 and 723 .. 763, 4 of 40.
        {"values 36 apart", T(1815, 732, kFlat, "63.52"), T(1815, 768, kFlat, "65.52"), true},
        // Size 60. The turned "-21.000": x 2013 .. 2061, y 3212 .. 3422;
        // "0.850": x 2045 .. 2195, y 3378 .. 3426. 16 x 44 = 704 of
        // 150 x 48 = 7200: 9.8 %.
        {"a turned value on a dimension text", T(2067, 3422, " 60 60 90 3", "-21.000"),
         T(2045, 3432, " 60 60 0 3", "0.850"), true},
        // "A～B室" at 180° runs left from 1412: x 1262 .. 1412, y 3141.5 ..
        // 3188.5. " 谷LWL下" at 90°, size 67: cells 33.5 .. 268 up from
        // 3440, so y 3172 .. 3406.5, x 1235.01 .. 1297.99. 35.99 x 16.5 =
        // 593.8 of 150 x 47 = 7050: 8.4 %.
        {"a caption upside down on a turned label", T(1412, 3140, " 50 50 180 3", "A～B室"),
         T(1300, 3440, " 67 67 90 3", " 谷LWL下"), true},
        // On one base line, "0.300" to 125 and the next from 110: 15 x 40 of 125 x 40.
        {"side by side", T(0, 100, kFlat, "0.300"), T(110, 100, kFlat, "0.300"), true},
        {"one text twice at one place", T(10, 100, kFlat, "0.300"), T(10, 100, kFlat, "0.300"), false},
        {"two texts at one place", T(10, 100, kFlat, "0.300"), T(10, 100, kFlat, "0.250"), true},
        // The smaller box sets the share: "1" (25 x 40) inside a caption.
        {"small inside large", T(0, 100, kFlat, "1.0D+1.0ΔR"), T(100, 100, kFlat, "1"), true},
        // A turned value standing inside a turned caption: x 989 .. 1029
        // both, y 3881 .. 4006 inside 3873 .. 4348.
        {"value in a caption", T(1034, 4006, kTurned, "58.21"), T(1034, 4348, kTurned, "0.9D\\D0-1.1|R|+0.8U"), true},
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
    // Their inks (1.5 .. 48.5 up): inside the flat one (0 <= x <= 100,
    // -48.5 <= y <= -1.5) the turned one leaves x + y <= -1.5√2, the
    // triangle with legs 48.5 - 2.12 = 46.38: 1075.5 of 100 x 47 = 4700,
    // 23 %.
    EXPECT_TRUE(figures::Overprints(flat, turned));
    EXPECT_TRUE(figures::Overprints(turned, flat));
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
        // At another angle, against the end of a number. "1.25": x 0 ..
        // 100, y 55 .. 95; the strip after its "5" runs to 112.5. The
        // turned "2.50" at 150 inks x 105 .. 145, into the strip; at 158,
        // 113 .. 153, past it.
        {"turned, against a number's end", T(0, 100, kFlat, "1.25"), T(150, 100, kTurned, "2.50"), true},
        {"turned, a quarter size past the end", T(0, 100, kFlat, "1.25"), T(158, 100, kTurned, "2.50"), false},
        // The turned "-21.000" (size 60, x 2013 .. 2061) ends inside the
        // strip before "0.850", x 2030 .. 2045: "|0.850".
        {"a turned value against a dimension text", T(2067, 3422, " 60 60 90 3", "-21.000"),
         T(2045, 3432, " 60 60 0 3", "0.850"), true},
        // "＋0.500" (x 100 .. 275) begins with a full-width character: the
        // turned "2.50" at 98 (x 53 .. 93) stands in the strip before it,
        // but the "＋" keeps margins of its own.
        {"turned, against a full-width character", T(100, 100, kFlat, "＋0.500"), T(98, 100, kTurned, "2.50"), false},
        // "Ａ" at 45° from (105, 60): its corner (105 - 1.06, 60 - 1.06) and
        // the ink beside it lie in the strip after "1.25" (x 100 .. 112.5,
        // y 55 .. 95), none of it on "1.25" itself.
        {"at 45 degrees, against a number's end", T(0, 100, kFlat, "1.25"), T(105, 60, " 50 50 45 3", "Ａ"), true},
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
        // Levels +1.0 and +0.5 47 apart: the inks 600.5 .. 647.5 and
        // 647.5 .. 694.5 meet without sharing, the values' 604 .. 644 and
        // 651 .. 691 do not meet. Nothing moves.
        {"cells sharing only their empty bands",
         {T(2300, 649, kFlat, "＋1.000"), T(2300, 696, kFlat, "＋0.500"), T(2525, 649, kFlat, "6.20"),
          T(2525, 696, kFlat, "38.10")},
         {{2300, 649}, {2300, 696}, {2525, 649}, {2525, 696}}},
        // 43 apart the level inks share 4 of 47 (8.5 %): 4 and a gap of 5
        // further apart, -5 / +4 (a tie of squares goes upwards). The
        // values (604 .. 644, 647 .. 687) stay.
        {"levels whose characters touch",
         {T(2300, 649, kFlat, "＋1.000"), T(2300, 692, kFlat, "＋0.500"), T(2525, 649, kFlat, "6.20"),
          T(2525, 692, kFlat, "38.10")},
         {{2300, 644}, {2300, 696}, {2525, 649}, {2525, 692}}},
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

// "1.000" ends at 225, "3.0" starts 15 on; the turned "4.0" inks x 45 ..
// 85, short of the strips before "1.000" and "2.000" (87.5 .. 100).
TEST(KeepTextsApart, TextsApartStayWhereTheyAre) {
    std::vector<FigureText> texts = {T(100, 100, kFlat, "1.000"), T(100, 150, kFlat, "2.000"),
                                     T(100, 150, kFlat, "2.000"), T(240, 100, kFlat, "3.0"),
                                     T(90, 160, kTurned, "4.0")};
    const std::vector<FigureText> before = texts;
    EXPECT_TRUE(figures::KeepTextsApart(texts, {}, 4600, 2100).empty());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].x, before[i].x);
        EXPECT_EQ(texts[i].y, before[i].y);
    }
}

// What every spread must keep, for figures whose collisions cannot all be
// parted: no pair collides that did not as drawn, none passed another, no
// label is lost, and every text stays on the page (or no further off) and
// within three of its sizes of its drawn place.
void ExpectNoNewFaults(const std::vector<FigureText>& before, const std::vector<FigureText>& after,
                       double pageRight, double pageBottom) {
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(after[i].text);
        const double size = std::atof(before[i].attributes.c_str());
        EXPECT_LE(std::hypot(after[i].x - before[i].x, after[i].y - before[i].y), 3 * size);
        const Bounds was = BoxBounds(figures::TextBox(before[i])), now = BoxBounds(figures::TextBox(after[i]));
        const double page[2] = {pageRight, pageBottom};
        for (int k = 0; k < 2 && !figures::TextBox(after[i]).empty(); ++k) {
            EXPECT_GE(now.lo[k], std::min(was.lo[k], 0.0)) << "axis " << k;
            EXPECT_LE(now.hi[k], std::max(was.hi[k], page[k])) << "axis " << k;
        }
    }
    for (size_t i = 0; i < after.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            SCOPED_TRACE(after[j].text + " / " + after[i].text);
            const bool was = figures::Overprints(before[j], before[i]) || figures::RunTogether(before[j], before[i]);
            const bool now = figures::Overprints(after[j], after[i]) || figures::RunTogether(after[j], after[i]);
            EXPECT_FALSE(now && !was);
        }
    }
    ExpectOrderAndCopiesKept(before, after);
}

// The step's own promises, each on a whole figure (its page, its texts,
// its lines). Places are worked out by hand as the least sum of squared
// moves the rules allow; a row without places only keeps what every
// spread keeps.
TEST(KeepTextsApart, KeepsItsOwnPromises) {
    constexpr const char* k50 = "  50   50  0 3";
    struct Row {
        const char* what;
        double pageBottom;
        std::vector<FigureText> drawn;
        std::vector<FigureLine> lines;
        std::vector<Place> kept;  // empty: no collision left, nothing worse than as drawn
    };
    const Row rows[] = {
        // "-15.17" (x 925 .. 1075, ink y 195 .. 235) and "-69.82" (190 ..
        // 230) are a jump: stacked, 40 further apart across, -20 / +20
        // ("-69.82" above, its ink the higher). "94.43" (x 1058 .. 1183) runs
        // into both on their line: along, 17 and 12.5 apart, 30. Along, the
        // jump pair only keeps its order (level, "-15.17" first): moves
        // a <= b, c >= b + 30 of least a² + b² + c²: a = b = -10, c = +20.
        // Sum of squares 1400.
        {"a pair is held apart only on the axis it was parted on",
         4600,
         {T(925, 240, k50, "-15.17"), T(925, 235, k50, "-69.82"), T(1058, 240, k50, "94.43")},
         {},
         {{915, 260}, {915, 215}, {1078, 240}}},
        // Two rows of values and a third text under them on a page 200
        // down: whatever places the groups find, none lands on a text it
        // did not collide with as drawn, or passes one.
        {"nothing is left worse than as drawn",
         200,
         {T(1994, 120, k50, "77"), T(1944, 120, k50, "26"), T(1940, 100, k50, "-96.81"),
          T(1990, 100, k50, "95.65"), T(1947, 145, k50, "69")},
         {},
         {}},
        // Three values of one base line, 60 apart: "-367.4" (x 2082 ..
        // 2232) and "3362.7" (2142 .. 2292) share 90 of 150 along, and
        // "3362.7" and "8.02" (2202 .. 2302) 90 of 100: they stack, 45
        // apart, -45 / 0 / +45 in the order drawn. "-367.4" and "8.02"
        // share 30 end to end and part along, -22 / +21, in the first
        // round; stacked 90 apart they no longer meet, and go back.
        {"a move whose collision is gone goes back",
         2300,
         {T(2082, 833, k50, "-367.4"), T(2142, 833, k50, "3362.7"), T(2202, 833, k50, "8.02")},
         {},
         {{2082, 788}, {2142, 833}, {2202, 878}}},
        // "52.21" (x 505 .. 630) and "-30.55" (533 .. 683) share 97 of 125
        // along: they stack, "52.21" (drawn first, one base line) above,
        // 45 apart. "-62.19" (x 653 .. 803, ink 1505 .. 1545) shares 30 x
        // 10 of "-30.55" (5 %): 15 further down. Its arrow's shaft runs at
        // x 728 from 1560: "-62.19" may go down 15, no more (more puts the
        // shaft 0.5 into its ink, 5000), so "-30.55" stays and "52.21" goes
        // up 45: 2025 + 225.
        {"a value stays off the shaft of its arrow",
         2000,
         {T(505, 1520, k50, "52.21"), T(533, 1520, k50, "-30.55"), T(653, 1550, k50, "-62.19")},
         {{728, 1560, 728, 1610}, {728, 1610, 718, 1580}, {728, 1610, 738, 1580}, {718, 1580, 738, 1580}},
         {{505, 1475}, {533, 1520}, {653, 1565}}},
        // A jump of two sizes: "8.60" (size 50, ink 605 .. 645) drawn
        // first goes up, though "10.10" (size 60, ink 596 .. 644) stood
        // the higher: 645 - 596 + 5 = 54 further apart, -27 / +27.
        {"at a jump the text drawn first goes up, whatever the sizes",
         6500,
         {T(1290, 650, k50, "8.60"), T(1290, 650, "  60   60  0 3", "10.10")},
         {},
         {{1290, 623}, {1290, 677}}},
        // Drawn the other way round: 644 - 605 + 5 = 44, -22 / +22.
        {"and drawn the other way round, the other goes up",
         6500,
         {T(1290, 650, "  60   60  0 3", "10.10"), T(1290, 650, k50, "8.60")},
         {},
         {{1290, 628}, {1290, 672}}},
        // Three texts of one base line whose ink centres lie 0.4 apart
        // (sizes 50, 50.8, 51.6): level, they stack in the order drawn.
        // Inks 55 .. 95, 54.28 .. 94.92, 53.56 .. 94.84; gaps 5 and 5.08:
        // 45.72 (46) and 46.44 (47) apart. a = b - 46, c = b + 47: b = 0
        // (4325) against b = -1 (4326).
        {"texts level on an axis stand in the order drawn",
         6500,
         {T(1000, 100, k50, "1.11"), T(1000, 100, "  50.8   50.8  0 3", "2.22"),
          T(1000, 100, "  51.6   51.6  0 3", "3.33")},
         {},
         {{1000, 54}, {1000, 100}, {1000, 147}}},
        // Sizes and angles the step cannot place leave the text as drawn,
        // and the text beside it is not kept from it.
        {"sizes and angles it cannot place",
         6500,
         {T(1000, 1000, "  1e9   50  0 3", "1.25"), T(1000, 1000, k50, "2.50"),
          T(2000, 1000, "  3e8   3e8  0 3", "1.25"), T(2000, 1000, k50, "2.50"),
          T(3000, 1000, "  1e300   50  0 3", "1.25"), T(3000, 1000, k50, "2.50"),
          T(1000, 3000, "  50   50  1e300 3", "1.25"), T(1000, 3000, k50, "2.50"),
          T(2000, 3000, "  0   0  0 3", "1.25"), T(2000, 3000, k50, "2.50"),
          T(3000, 3000, "  50   -1e9  0 3", "1.25"), T(3000, 3000, k50, "2.50")},
         {},
         {{1000, 1000}, {1000, 1000}, {2000, 1000}, {2000, 1000}, {3000, 1000}, {3000, 1000},
          {1000, 3000}, {1000, 3000}, {2000, 3000}, {2000, 3000}, {3000, 3000}, {3000, 3000}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<FigureText> texts = r.drawn;
        figures::KeepTextsApart(texts, r.lines, 4600, r.pageBottom);
        if (!r.kept.empty()) {
            ASSERT_EQ(texts.size(), r.kept.size());
            for (size_t i = 0; i < texts.size(); ++i) {
                EXPECT_EQ(texts[i].x, r.kept[i].x) << i << " " << texts[i].text;
                EXPECT_EQ(texts[i].y, r.kept[i].y) << i << " " << texts[i].text;
            }
        }
        ExpectNoNewFaults(r.drawn, texts, 4600, r.pageBottom);
        if (std::string(r.what).find("cannot place") == std::string::npos) ExpectSoundSpread(r.drawn, texts);
    }
}

// A row of texts on one line that cannot stand apart along it within
// three sizes stands in staggered rows across it, each text at its own
// station: every second one a row (ink height and a tenth of the size)
// further out, on the side that weighs less.
TEST(KeepTextsApart, ACrowdedRowStandsInStaggeredRows) {
    constexpr const char* k50 = "  50   50  0 3";
    // The section marks under the plan of a caisson of 8 rooms: 33 marks
    // "Ⅲ Ⅱ Ⅰ Ⅱ ..." 35 apart, each 50 wide (full width, ink 2951.5 ..
    // 2998.5). Along, each next one must go 15 further (nothing between
    // full-width characters): 32 x 15 = 480, the ends 240 = 4.8 sizes
    // out. Two rows part them (70 apart, 50 wide). A row is 47 + 5 = 52.
    // Up, each moved mark would pass the plan's bottom line at 2950 (5000
    // more); down it weighs 52² alone. Moving the 16 odd ones weighs less
    // than the 17 even ones.
    std::vector<FigureText> marks;
    std::vector<Place> markPlaces;
    const char* mark[4] = {"Ⅲ", "Ⅱ", "Ⅰ", "Ⅱ"};
    for (int i = 0; i <= 32; ++i) {
        marks.push_back(T(500 + 35 * i, 3000, k50, mark[i % 4]));
        markPlaces.push_back({500 + 35 * i, i % 2 == 0 ? 3000 : 3052});
    }
    {
        SCOPED_TRACE("section marks");
        std::vector<FigureText> texts = marks;
        figures::KeepTextsApart(texts, {{400, 2950, 1800, 2950}}, 4600, 6500);
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].x, markPlaces[i].x) << i;
            EXPECT_EQ(texts[i].y, markPlaces[i].y) << i;
        }
        ExpectSoundSpread(marks, texts);
        ExpectNoNewFaults(marks, texts, 4600, 6500);
    }
    // The span labels "Lx = 4.55" of eight rooms 190 apart, each 225 long
    // (blanks inside count), the room names "1室" ... above them. Along,
    // each next label must go 35 + 12.5 = 48 (47.5) further: 7 x 48 =
    // 336, the ends 168 out, more than 150. In two rows they stand 380
    // apart; a row is 40 + 5 = 45. Up 45 a label would land on its room
    // name (ink 3910 .. 3950 against 3901.5 .. 3948.5): down. Four move
    // either way; the first label stays.
    std::vector<FigureText> labels;
    std::vector<Place> labelPlaces;
    for (int i = 0; i < 8; ++i) {
        labels.push_back(T(600 + 190 * i, 4000, k50, "Lx = 4.55"));
        labelPlaces.push_back({600 + 190 * i, i % 2 == 0 ? 4000 : 4045});
    }
    for (int i = 0; i < 8; ++i) {
        labels.push_back(T(600 + 190 * i, 3950, k50, (std::to_string(i + 1) + "室").c_str()));
        labelPlaces.push_back({600 + 190 * i, 3950});
    }
    {
        SCOPED_TRACE("span labels");
        std::vector<FigureText> texts = labels;
        figures::KeepTextsApart(texts, {}, 4600, 6500);
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].x, labelPlaces[i].x) << i << " " << texts[i].text;
            EXPECT_EQ(texts[i].y, labelPlaces[i].y) << i << " " << texts[i].text;
        }
        ExpectSoundSpread(labels, texts);
        ExpectNoNewFaults(labels, texts, 4600, 6500);
    }
    // Twenty marks need 19 x 15 = 285, the ends 142.5 out: within reach,
    // they stay in one row, spread along it: -143 (a tie goes left) .. +142.
    {
        SCOPED_TRACE("a row that fits");
        std::vector<FigureText> texts(marks.begin(), marks.begin() + 20);
        const std::vector<FigureText> drawn = texts;
        figures::KeepTextsApart(texts, {{400, 2950, 1800, 2950}}, 4600, 6500);
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].y, 3000) << i;
        EXPECT_EQ(texts.front().x, 500 - 143);
        EXPECT_EQ(texts.back().x, 500 + 35 * 19 + 142);
        ExpectSoundSpread(drawn, texts);
    }
}

// Generated figures of the kinds the drawings make (load rows with their
// arrows, level columns with their level lines and values, dimension rows,
// equal labels, texts drawn twice, jumps of two sizes, turned texts,
// texts at the page's edges), crowded at random: whatever the step finds
// or gives up, it leaves nothing worse than as drawn.
TEST(KeepTextsApart, GeneratedFiguresAreNeverLeftWorseThanDrawn) {
    std::mt19937 random(20261213);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto number = [&]() {
        const int digits = pick(0, 3);
        std::string v = std::to_string(pick(-99999, 99999));
        if (digits > 0 && v.size() > static_cast<size_t>(digits + 1)) v.insert(v.size() - digits, ".");
        return v;
    };
    auto attributes = [&](int size, int angle) {
        return "  " + std::to_string(size) + "   " + std::to_string(size) + "  " + std::to_string(angle) + " 3";
    };
    for (int figure = 0; figure < 60; ++figure) {
        SCOPED_TRACE("figure " + std::to_string(figure));
        const double bottom = pick(0, 3) == 0 ? 100.0 * pick(2, 10) : 100.0 * pick(20, 65);
        std::vector<FigureText> texts;
        std::vector<FigureLine> lines;
        for (int part = pick(1, 4); part > 0; --part) {
            const int size = pick(0, 3) == 0 ? pick(30, 80) : 50;
            const std::string flat = attributes(size, 0);
            const int x = pick(0, 4400), y = pick(0, static_cast<int>(bottom));
            const int count = pick(2, 10);
            const int step = pick(10, 90);
            switch (pick(0, 6)) {
                case 0:  // a load row: values at their arrows above its base line
                    for (int i = 0; i < count; ++i) {
                        texts.push_back({x + i * step, y, flat, number()});
                        lines.push_back({double(x + i * step), double(y + 10), double(x + i * step), double(y + 60)});
                    }
                    lines.push_back({double(x), double(y + 10), double(x + count * step), double(y + 10)});
                    break;
                case 1:  // a level column: levels on their lines, values beside
                    for (int i = 0; i < count; ++i) {
                        const int at = y + i * (step / 2 + 5);
                        texts.push_back({x, at, flat, "＋" + number()});
                        lines.push_back({double(x - 100), double(at), double(x + 200), double(at)});
                        texts.push_back({x + pick(150, 260), at, flat, number()});
                    }
                    break;
                case 2:  // a dimension row under its dimension line
                    for (int i = 0; i < count; ++i) texts.push_back({x + i * (step + 40), y, flat, number()});
                    lines.push_back({double(x), double(y - 50), double(x + count * (step + 40)), double(y - 50)});
                    break;
                case 3: {  // equal labels of near stations, some drawn twice
                    const std::string label = number();
                    for (int i = 0; i < count; ++i) {
                        texts.push_back({x + pick(0, 80), y + pick(0, 80), flat, label});
                        if (pick(0, 2) == 0) texts.push_back(texts.back());
                    }
                    break;
                }
                case 4:  // jumps: two values at one station, of one size or two
                    for (int i = 0; i < count / 2 + 1; ++i) {
                        const int sx = x + pick(0, 300), sy = y + pick(0, 300);
                        texts.push_back({sx, sy, flat, number()});
                        texts.push_back({sx, sy, attributes(pick(0, 2) ? size : pick(30, 80), 0), number()});
                    }
                    break;
                case 5:  // turned texts of every quarter
                    for (int i = 0; i < count; ++i)
                        texts.push_back({x + pick(0, 250), y + pick(0, 250), attributes(size, 90 * pick(0, 3)), number()});
                    break;
                default:  // at the page's edges
                    for (int i = 0; i < count; ++i)
                        texts.push_back({pick(0, 1) ? pick(0, 60) : 4600 - pick(0, 200),
                                         pick(0, 1) ? pick(0, 60) : static_cast<int>(bottom) - pick(0, 10), flat,
                                         number()});
                    break;
            }
        }
        std::vector<FigureText> after = texts;
        figures::KeepTextsApart(after, lines, 4600, bottom);
        ExpectNoNewFaults(texts, after, 4600, bottom);
        if (HasFailure()) return;  // one figure's faults tell enough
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
