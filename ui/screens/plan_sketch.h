// The plan sketch Pic3 of the caisson-dimension pages: the caisson seen
// from above as a grid of rooms, nc columns (rooms perpendicular to the
// face line) by nr rows (rooms parallel to it), every room the same square
// with a haunch at each corner, whatever the dimensions typed.
//
// The frame places the grid in the picture box: cell size s, the upper left
// corner (X0, Y0) of the outline, and the cell corners X(c), Y(r).
// Neighbouring cells overlap by 0.05 s, the drawn thickness of a wall. The
// painting uses whole twips (halves to even, as the old 16-bit drawing
// did); the marks of the boxes use the same formulas unrounded, so they may
// lie a few twips (less than a pixel) off the painted lines.
//
// While a dimension box has the focus its marks (yellow dimension arrows)
// are drawn over the picture; they are kept apart from the picture, so a
// repaint keeps them and leaving the box takes exactly them away.
#pragma once

#include <vector>

#include "ui/screens/sketch_canvas.h"

namespace screens {

// The designed size of Pic3 in twips.
inline constexpr double kPic3Width = 8675;
inline constexpr double kPic3Height = 5915;

struct SketchFrame {
    int nc = 1;
    int nr = 1;
    double s = 0;
    double X0 = 0;
    double Y0 = 0;
    bool painting = false;  // whole twips

    // The left edge of column c and the upper edge of row r; c = nc and
    // r = nr give the far edges of the outline.
    double X(int c) const;
    double Y(int r) const;
};

// The frame of a paint and the frame of the marks for nc x nr rooms in a
// picture box of width x height twips.
SketchFrame PaintingFrame(int nc, int nr, double width = kPic3Width, double height = kPic3Height);
SketchFrame MarkingFrame(int nc, int nr, double width = kPic3Width, double height = kPic3Height);

// What a paint draws, in white: the outline as a box, then for every row
// (outer) and column (inner) the room's inner outline with its haunches as
// eight solid segments and its four dotted haunch lines.
std::vector<SketchLine> PlanSketchLines(int nc, int nr);

// The marks of the boxes, in yellow, in drawing order.
// Span boxes T6..T9 (box = 6..9): one seven-segment dimension per room they
// give the span of, left of the outline (T6, T8) or above it (T7, T9).
std::vector<SketchLine> SpanMarks(int box, const SketchFrame& f);
// T10: four haunch dimensions in every room, 24 segments a room.
std::vector<SketchLine> HaunchMarks(const SketchFrame& f);
// T11(index): one mark per wall piece of the front (0), rear (1) or side
// walls (2, upper and lower edge).
std::vector<SketchLine> WallMarks(int index, const SketchFrame& f);
// T12: one mark per piece of every partition wall; none for a single room.
std::vector<SketchLine> PartitionMarks(const SketchFrame& f);

class PlanSketch : public SketchCanvas {
    Q_OBJECT
public:
    explicit PlanSketch(QWidget* parent = nullptr);

    // The picture of a paint, replacing the one before.
    void SetPicture(std::vector<SketchLine> lines);
    const std::vector<SketchLine>& Picture() const { return picture_; }

    void ShowMarks(std::vector<SketchLine> marks);
    void RemoveMarks();
    const std::vector<SketchLine>& Marks() const { return marks_; }

protected:
    std::vector<SketchLine> Drawing() const override;

private:
    std::vector<SketchLine> picture_;
    std::vector<SketchLine> marks_;
};

}  // namespace screens
