// A figure turned into plain drawing primitives in page units.
//
// Both painters (the screen / printer / PNG one and the SVG writer) draw
// from this scene, so line widths, dash lengths, arrow heads and the place
// of every character are decided once, here.
//
// Text: the anchor (x, y) of a "K" command is the start of the text's base
// line. A text at angle 0 runs to the right and stands above its anchor; a
// positive angle turns it counter-clockwise as seen on the page (90: the
// text runs upwards and stands to the left of its anchor). Character cells
// are fixed: a character of one byte in code page 932 is half the size
// wide, a character of two bytes the full size, so texts line up the way
// the figure writers computed them.
#pragma once

#include <string>
#include <vector>

#include "app/viewer/figure_file.h"

namespace viewer {

struct ScenePoint {
    double x = 0;
    double y = 0;
};

// A stroked line or rectangle outline.
struct SceneStroke {
    std::vector<ScenePoint> points;  // polyline; a rectangle is closed
    bool closed = false;
    double width = 0;                // page units
    std::vector<double> dashes;      // on, off, on ... in page units; empty = solid
};

// A filled polygon (arrow heads).
struct SceneFill {
    std::vector<ScenePoint> points;
};

// One character in its cell.
struct SceneGlyph {
    std::string ch;        // one character, UTF-8
    ScenePoint origin;     // start of the cell's base line
    double cellWidth = 0;  // advance along the base line
    double height = 0;     // character size (em)
    double angle = 0;      // degrees, counter-clockwise on the page
};

struct FigureScene {
    std::vector<SceneStroke> strokes;
    std::vector<SceneFill> fills;
    std::vector<SceneGlyph> glyphs;
    // The area to show, in page units: the size line's area joined with
    // everything drawn, so nothing is cut off.
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Share of the character size that lies below the glyph's base line inside
// its cell (a Gothic face's descent); the glyph box stands on the anchor.
constexpr double kGlyphDescent = 0.12;

// Width of a line drawn with pen number `pen`.
double PenWidth(int pen);

FigureScene BuildScene(const Figure& fig);

}  // namespace viewer
