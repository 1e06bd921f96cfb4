// Small drawing operations of the whole-page bottom-slab summary figure:
// the key-plan room label, the placing of a text against a point, the
// turning of a point onto the page and the thinning of the grid values.
// None keeps state or touches shared data.
#pragma once

#include <string>

namespace figures {

// A page coordinate worked out as a real number: the nearest whole number,
// an exact half to the even neighbour ([v]).
int RoundCoord(double v);

// Letter of the room row rowNo counted from 0: "A" .. "H" for 0 .. 7, ""
// for any other row.
std::string RoomLetter(int rowNo);

// Label of a key-plan room: the row letter ("A" for row 0 .. "H" for row 7,
// "" for row 8), "-" and the room number: colCount - colNo with pattern 0
// (columns numbered from the right-hand end), colNo + 1 otherwise.
// MakeRoomLabel(0, 0, 3, 0) is "A-3", (0, 0, 3, 1) "A-1", (2, 2, 3, 0) "C-1".
// A row outside 0 .. 8 gives the number alone after "-".
std::string MakeRoomLabel(int rowNo, int colNo, int colCount, int patternSw);

// Moves the anchor (x, y) of `text` (height `size`) so that the text takes
// its place against the point. The viewer anchors a text at the start of
// its base line; a horizontal text runs to the right above the anchor, a
// vertical one (vertical != 0) upwards, left of it. Each code-page-932 byte
// is taken as half the height wide. mode 0: centred on the point (both
// coordinates); mode 1: ending at the point; any other mode: centred along
// the text only. Results are rounded half to even (size 50, a 5-byte text
// at x = 1000 centres at 938).
void AlignTextPos(int& x, int& y, int size, const std::string& text, int vertical, int mode);

// Turns (x, y) about (cx, cy) by `angle` degrees (page frame, y downwards:
// -90 a quarter turn counter-clockwise as seen on the page) and moves the
// centre to (ox, oy); rounded half to even.
void RotatePoint(int& x, int& y, int cx, int cy, int ox, int oy, double angle);

// Whether a grid point keeps its value text when the figure is thinned out:
// xLine, yLine the 1-based numbers of the grid lines through the point
// (remainder 1 of a division by 4 marks a room boundary). Layers 1, 2: every
// second row line (yLine odd) off the room boundaries across; layers 3, 4
// the same with the two directions exchanged. 1 show, 0 do not.
int IsGridPointShown(int xLine, int yLine, int layerNo);

}  // namespace figures
