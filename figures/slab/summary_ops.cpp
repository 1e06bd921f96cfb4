/*
 * Geometry helpers for the slab summary figures: rounding to figure coordinates, room labels,
 * anchoring a text by its byte length, and turning points onto a rotated page. The summary drawing
 * code calls them for each point and text it places.
 */
#include "figures/slab/summary_ops.h"

#include <cmath>

#include "core/format.h"
#include "figures/figure_file.h"

namespace figures {

namespace {
constexpr double kPi = 3.14159265358979;
}  // namespace

int RoundCoord(double v) { return static_cast<int>(core::FigRound(v)); }

std::string RoomLetter(int rowNo) {
    static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    return (rowNo >= 0 && rowNo <= 7) ? kLetters[rowNo] : "";
}

std::string MakeRoomLabel(int rowNo, int colNo, int colCount, int patternSw) {
    // patternSw 0 numbers columns from the right: colCount 3 and colNo 0 give 3.
    const int n = patternSw != 0 ? colNo + 1 : colCount - colNo;
    return RoomLetter(rowNo) + "-" + std::to_string(n);
}

void AlignTextPos(int& x, int& y, int size, const std::string& text, int vertical, int mode) {
    const double w = core::GetByteLen(text);
    // Each byte is counted as half the text height wide: size 50 and four bytes in mode 1
    // horizontal move x left by 100.
    const double h = size / 2.0;
    const bool horizontal = vertical == 0;
    if (mode == 0) {
        if (horizontal) {
            x = RoundCoord(x - h * (w / 2));
            y = RoundCoord(h + y);
        } else {
            x = RoundCoord(h + x);
            y = RoundCoord(h * (w / 2) + y);
        }
    } else if (mode == 1) {
        if (horizontal) {
            x = RoundCoord(x - h * w);
        } else {
            y = RoundCoord(h * w + y);
        }
    } else {
        if (horizontal) {
            x = RoundCoord(x - h * (w / 2));
        } else {
            y = RoundCoord(h * (w / 2) + y);
        }
    }
}

// Turns about (cx, cy), then places the result at (ox, oy): (100, 0) turned 90 degrees with zero
// offsets becomes (0, 100).
void RotatePoint(int& x, int& y, int cx, int cy, int ox, int oy, double angle) {
    const double dx = x - cx;
    const double dy = y - cy;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double phi = std::atan2(dy, dx) + angle * kPi / 180;
    x = RoundCoord(r * std::cos(phi) + ox);
    y = RoundCoord(r * std::sin(phi) + oy);
}

int IsGridPointShown(int xLine, int yLine, int layerNo) {
    // The lines across the room boundaries (remainder 1) carry no values.
    auto offBoundary = [](int line) {
        const int m = line % 4;
        return m == 0 || m == 2 || m == 3;
    };
    // Lines count from 1; layers 3 and 4 exchange which line must be odd and which must lie off a
    // boundary.
    if (layerNo > 2) return (xLine % 2 != 0 && offBoundary(yLine)) ? 1 : 0;
    return (yLine % 2 != 0 && offBoundary(xLine)) ? 1 : 0;
}

}  // namespace figures
