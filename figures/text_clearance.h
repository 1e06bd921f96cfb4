// Keeping the texts of one figure apart. The figures place each text at a
// fixed offset from what it labels, so two levels 0.05 m apart, two short
// dimension segments or a value at the end of a load diagram next to its
// caption would print one text over the other and neither could be read.
//
// A text's box is the area the viewer draws it in: along its base line from
// its first to its last drawn character (a blank is not drawn; a character
// of two bytes in code page 932 is the second size wide, one of one byte
// half of that), and from the base line up by the first size, turned by the
// angle about the anchor, the start of the base line. Two texts overprint
// when their boxes share more than a tenth of the smaller box; texts that
// only touch do not, nor does one text drawn twice at the same place.
//
// ClearOverprints moves a text that overprints an earlier one just clear of
// everything it would land on, across its own base line (up or down for a
// level, sideways for a turned value), the nearer way first, as long as it
// stays on the page. Every other text keeps its place to the unit.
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

// The box of a text: its four corners in the order start of the base line,
// end of the base line, end of the top line, start of the top line. Empty
// for a text with nothing drawn.
std::vector<PagePoint> TextBox(const FigureText& t);

// Area shared by two boxes of TextBox (0 when they only touch).
double SharedArea(const std::vector<PagePoint>& a, const std::vector<PagePoint>& b);

// Whether the two texts overprint by the rule above.
bool Overprints(const FigureText& a, const FigureText& b);

// Moves, in the order of the figure, every text that overprints an earlier
// one as described above; the page is 0 .. pageRight across and 0 ..
// pageBottom down (a text that already stood partly off the page may stay
// as far off as it was). A text that finds no clear place on either side
// within the page keeps its place. The indexes of the moved texts.
std::vector<size_t> ClearOverprints(std::vector<FigureText>& texts, double pageRight,
                                    double pageBottom);

}  // namespace figures
