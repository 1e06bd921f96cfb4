// Keeping the texts of one figure apart, each by what it labels.
//
// The drawing routines place every text at a fixed offset from what it
// labels: a level on its level line, a value at its arrow, a dimension text
// on its dimension line, a caption at the end of its diagram. Where two
// such things lie close, their texts meet: two levels 0.05 m apart, two
// short dimension segments, a jump of a load row (two values at one
// station), a value at the end of a diagram next to its caption. In these
// figures a text's place is part of what it says, so texts that meet are
// spread apart as little as will do, and in their order.
//
// Ink. A text's ink box runs along its base line from its first to its last
// drawn character cell (a blank is not drawn; a character of two bytes in
// code page 932 is the second size wide, one of one byte half of that) and,
// across, over the band the viewer's font inks: 0.10 to 0.90 of the first
// size above the base line for a text of one-byte characters only, 0.03 to
// 0.97 for a text with a two-byte character. The empty bands above and
// below do not count: texts whose characters never touch are left alone.
//
// Two texts collide when
//   - they overprint: their ink boxes share more than 3 % of the smaller
//     one (the font's characters begin to touch at about 4 %), or
//   - they run together: they stand on one line (the same angle, their ink
//     boxes sharing at least half the lower height across the base line)
//     and the characters that face each other are both of one byte
//     (digits, letters, signs), less than a quarter of the smaller size
//     apart along the line ("4.86" "-24.38" would read "4.86-24.38"). A
//     full-width character keeps margins of its own. A text at another
//     angle runs together with a text whose first (or last) character is of
//     one byte when its ink reaches into the strip a quarter of the smaller
//     size long before that first (or after that last) character, across
//     the other's ink band: the turned "-21.000" ending at the start of
//     "0.850" reads "|0.850".
// One text drawn twice at one place (the same text with the same
// attributes at the same anchor) is one text: it never collides with itself
// and its copies move as one. Equal texts of different places are
// different texts, so two of them never end at one place.
//
// How texts are spread. Each colliding pair is parted along one page axis:
// the one on which parting the two alone weighs less (see below), except
// that two texts end to end on one line (sharing less than half the shorter
// one along it) are parted along it, unless that moves them more than two
// and a half times as far as parting them across, or the lines it puts
// them on weigh more than one line more than those parting them across
// would (lines a move leaves count against it); then they part across,
// beside each other, clear of the lines. Three or more texts in a row, each
// end to end with the next, always part along it: across it they would
// make a staircase (texts that overlap more than that stack). Two levels
// at one place therefore stack; a value after its caption moves
// along the caption's line, and a row of labels longer than their rooms
// spreads along its row. Parted texts keep the order of their first places
// on that axis; of two whose first places are level on it (texts of one
// angle whose base lines lie on one page line and that overlap along it,
// or overlap texts that do: a jump, or two texts of one base line parted
// across it), the one the figure drew first takes the upper side, or the
// left, whatever their sizes; level texts have no order to lose. Along a
// line they stand a quarter of the smaller size apart (nothing between
// full-width characters), and so does a text past the end of a text at
// another angle whose character there is of one byte; otherwise a tenth of
// the smaller size lies between their ink boxes. A pair is held apart only
// on the axis it was parted on; on the other it only keeps its order where
// the two stand in line.
//
// The texts parted on one axis form groups; each group is spread as one,
// about where it stood: its texts keep their order and gaps, and the sum of
// the squares of their moves, in page units, is the least the group allows,
// found by a walk along the group in order (each text's best place given
// the places of those before it), in whole units; of places that weigh the
// same, the higher (or the further left) is taken. The walk is exact when
// only neighbours in that order stand in line; two further apart that
// stand in line (a long label across two columns of short ones) are kept
// apart by floors on the spacing of the links between them. A text that collides with nothing
// keeps its place, unless a neighbour's spread needs its room: a text that
// a moved one would land on or pass over joins the group and the group is
// spread again, so no text ever passes another on its line (a pair parted
// on one axis that passes on the other joins a group on that axis too).
//
// Reach. A text moves at most three of its first sizes from where its
// figure drew it (the length of its move, both axes together): further, it
// no longer stands by what it labels. A group that finds no places within
// that reach
//   - stands in staggered rows, when texts of it form a crowded row (of one
//     angle, on one base line along the group's axis, each parted along it
//     from another of them): the row stands in two or more rows across it,
//     as crowded dimension texts are drafted, every second text (or third,
//     ...) one row further out, a row being the ink height and a tenth of
//     the size, each text at its own station along the row. The fewest
//     rows that part the texts of each row along it; of the sides and the
//     texts that stay in the first row, the one that lands on the fewest
//     other texts, and of those the one that weighs least (lines as for
//     any move; on a tie, up or to the left, and the first text of the row
//     stays). The staggered texts then stay where they are; the group's
//     other texts are let go, to be parted from them afresh;
//   - else parts its pairs on the other axis instead, once (each pair was
//     put on its axis as the cheaper for the two alone, not for the group);
//   - else is given up: its texts go back to their drawn places (texts set
//     in place already stay where they are), move no more on either axis,
//     and its pairs are not tried again; others are spread around them.
//
// Bookkeeping. Collisions are looked for and the groups spread again in
// rounds until no new pair is found, for at most 40 rounds (a figure needs
// two or three). Then a text whose collision existed only in an earlier
// round (its neighbour has since gone elsewhere) goes back, on both axes
// or on one, where it stands clear: colliding with none, passing none, and
// at least its gap from every other on some axis (or, from a text that has
// not moved, as it stood drawn). Last, whatever stopped the rounds, the
// figure keeps no fault it did not have as drawn: where a
// pair collides that did not as drawn, a text passed another, or two equal
// texts of different places stand at one place, the texts joined to that
// pair by parted, staggered or given-up pairs go back to their drawn
// places, until none is left (all texts as drawn have none). So a figure
// may keep a collision it was drawn with, never one the step made.
//
// Lines. The figure's lines, arrows (with their heads) and box edges weigh
// on the choice of places, each as much as a move of about one and a half
// sizes (its square, twice the size squared); a line through a text's ink
// weighs in full when it runs a fifth of the size or more inside the ink
// box, in proportion to how deep it runs when it only grazes its edge (the
// tip of an arrow head), and not at all when it runs no more than half a
// unit inside:
//   - a line through a text's ink where none ran before, or through it
//     because of a text it cleared: a line that runs along just under the
//     base line of another text is that text's own line (a level line, an
//     arrow under a value), and where it runs through a text along that
//     text's base line it strikes the text out, as drawn or not; such a
//     text goes off it to the side of its own base line, as far as the
//     spread allows, since on the other side it would stand in the place
//     of the text whose line it is;
//   - a line the text passes over (the next load row's base line, the next
//     band's dimension line, a wall): a text stays in its band and on its
//     side of a wall wherever the spread allows. Passing under its own line
//     (a level hung below its level line) weighs a quarter of that. A
//     line a text runs onto weighs what passing it weighs, and more.
// Lines a text crossed as drawn, other than another text's own line striking
// it out, are taken as drawn.
//
// Limits. A text stays on the page (0 .. pageRight across, 0 .. pageBottom
// down), or no further off it than it already was. Texts turned by an
// angle that is not a multiple of 90 degrees overprint by their turned ink
// boxes, are parted by the bounds of those boxes, and run together only
// with the end of a text turned by a multiple. A text whose sizes are not
// numbers above 0 and at most 1000 units (a fifth of the page), or whose
// angle is not a number from -360 to 360 degrees, is left as drawn and has
// no ink here: others are not kept from it, and InkBox and TextBox give it
// none. Only the anchors
// of moved texts change; a figure without a collision is written as drawn.
#pragma once

#include <string>
#include <vector>

namespace figures {

// One text command of a figure: its anchor in page units, the attributes
// written after the anchor ("  50   50  0 3": the two sizes, the angle in
// degrees and the code) and the text.
struct FigureText {
    int x = 0;
    int y = 0;
    std::string attributes;
    std::string text;
};

struct PagePoint {
    double x = 0;
    double y = 0;
};

// A straight stroke of the figure: a line, a side of a box, an arrow's
// shaft or a side of its head.
struct FigureLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The cell box of a text, from the base line up by the first size, and its
// ink box as above: the four corners in the order start of the base line,
// end of the base line, end of the top line, start of the top line. Empty
// for a text with nothing drawn.
std::vector<PagePoint> TextBox(const FigureText& t);
std::vector<PagePoint> InkBox(const FigureText& t);

// Area shared by two boxes (0 when they only touch).
double SharedArea(const std::vector<PagePoint>& a, const std::vector<PagePoint>& b);

// Whether the two texts overprint, or run together (on one line, or at
// another angle against a number's end), by the rules above.
bool Overprints(const FigureText& a, const FigureText& b);
bool RunTogether(const FigureText& a, const FigureText& b);

// Spreads the colliding texts of one figure as described above, given its
// lines and its page. The indexes of the texts whose anchor changed, in
// order.
std::vector<size_t> KeepTextsApart(std::vector<FigureText>& texts,
                                   const std::vector<FigureLine>& lines, double pageRight,
                                   double pageBottom);

}  // namespace figures
