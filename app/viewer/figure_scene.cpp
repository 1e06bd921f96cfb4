#include "app/viewer/figure_scene.h"

#include <algorithm>
#include <cmath>

#include "core/textfile.h"

namespace viewer {

namespace {

constexpr double kPi = 3.14159265358979;
// One unit of a figure is about 0.046 mm on an A4 page (the 46 hundreds
// across fill the printable width), so a pen-1 line is about 0.14 mm.
constexpr double kPenUnit = 3.0;
// Size line and page: hundreds of page units.
constexpr double kSizeStep = 100.0;

// Dash patterns by line style, in page units.
std::vector<double> DashesOfStyle(int style) {
    switch (style) {
        case 1: return {40, 20};                  // dashed
        case 2: return {8, 16};                   // dotted
        case 3: return {50, 15, 8, 15};           // dash-dot
        case 4: return {50, 15, 8, 15, 8, 15};    // dash-dot-dot
        default: return {};                       // 0 and unknown: solid
    }
}

ScenePoint Pt(double x, double y) { return ScenePoint{x, y}; }

void AddLine(FigureScene& scene, const FigureCommand& c) {
    SceneStroke s;
    s.points = {Pt(c.args[0], c.args[1]), Pt(c.args[2], c.args[3])};
    s.dashes = DashesOfStyle(c.args[4]);
    s.width = PenWidth(c.args[5]);
    scene.strokes.push_back(s);
}

void AddBox(FigureScene& scene, const FigureCommand& c) {
    double x1 = c.args[0], y1 = c.args[1], x2 = c.args[2], y2 = c.args[3];
    SceneStroke s;
    s.points = {Pt(x1, y1), Pt(x2, y1), Pt(x2, y2), Pt(x1, y2)};
    s.closed = true;
    s.dashes = DashesOfStyle(c.args[4]);
    s.width = PenWidth(c.args[5]);
    scene.strokes.push_back(s);
}

// A filled head with its tip at `tip`, pointing along (dx, dy) (unit).
SceneFill ArrowHead(ScenePoint tip, double dx, double dy, double length, double halfWidth) {
    ScenePoint base = Pt(tip.x - dx * length, tip.y - dy * length);
    SceneFill f;
    f.points = {tip, Pt(base.x - dy * halfWidth, base.y + dx * halfWidth),
                Pt(base.x + dy * halfWidth, base.y - dx * halfWidth)};
    return f;
}

// Kind 1 is a load arrow (one head at the end point); kind 2 a dimension
// arrow, drawn with a head at both ends as dimension lines are read.
void AddArrow(FigureScene& scene, const FigureCommand& c) {
    ScenePoint from = Pt(c.args[0], c.args[1]);
    ScenePoint to = Pt(c.args[2], c.args[3]);
    double length = std::abs(c.args[4]);
    double halfWidth = std::abs(c.args[5]) / 2.0;
    int kind = c.args[6];

    SceneStroke shaft;
    shaft.points = {from, to};
    shaft.width = PenWidth(1);
    scene.strokes.push_back(shaft);

    double len = std::hypot(to.x - from.x, to.y - from.y);
    if (len <= 0) return;
    double dx = (to.x - from.x) / len, dy = (to.y - from.y) / len;
    bool bothEnds = (kind == 2);
    // A head never runs past the other end of a short arrow.
    double headLen = std::min(length, bothEnds ? len / 2 : len);
    scene.fills.push_back(ArrowHead(to, dx, dy, headLen, halfWidth));
    if (bothEnds) scene.fills.push_back(ArrowHead(from, -dx, -dy, headLen, halfWidth));
}

// Splits a UTF-8 text into its characters.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> chars;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                 : (lead >> 3) == 0x1E ? 4 : 1;
        n = std::min(n, text.size() - i);
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

void AddText(FigureScene& scene, const FigureCommand& c) {
    double height = std::abs(c.args[2]);
    double fullWidth = std::abs(c.args[3]);
    double angle = c.args[4];
    double rad = angle * kPi / 180.0;
    double ux = std::cos(rad), uy = -std::sin(rad);  // along the base line
    double advance = 0;
    for (const std::string& ch : Characters(c.text)) {
        double cell = core::GetStrByteLen(ch) >= 2 ? fullWidth : fullWidth / 2.0;
        if (ch != " ") {
            SceneGlyph g;
            g.ch = ch;
            g.origin = Pt(c.args[0] + ux * advance, c.args[1] + uy * advance);
            g.cellWidth = cell;
            g.height = height;
            g.angle = angle;
            scene.glyphs.push_back(g);
        }
        advance += cell;
    }
}

struct Bounds {
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    void Add(ScenePoint p, double grow = 0) {
        if (!any) {
            left = right = p.x;
            top = bottom = p.y;
            any = true;
        }
        left = std::min(left, p.x - grow);
        right = std::max(right, p.x + grow);
        top = std::min(top, p.y - grow);
        bottom = std::max(bottom, p.y + grow);
    }
};

void AddGlyphCorners(Bounds& b, const SceneGlyph& g) {
    double rad = g.angle * kPi / 180.0;
    double ux = std::cos(rad), uy = -std::sin(rad);   // along the text
    double vx = -std::sin(rad), vy = -std::cos(rad);  // up the text
    ScenePoint p = g.origin;
    b.Add(p);
    b.Add(Pt(p.x + ux * g.cellWidth, p.y + uy * g.cellWidth));
    b.Add(Pt(p.x + vx * g.height, p.y + vy * g.height));
    b.Add(Pt(p.x + ux * g.cellWidth + vx * g.height, p.y + uy * g.cellWidth + vy * g.height));
}

}  // namespace

double PenWidth(int pen) { return kPenUnit * std::max(pen, 1); }

FigureScene BuildScene(const Figure& fig) {
    FigureScene scene;
    for (const FigureCommand& c : fig.commands) {
        switch (c.letter) {
            case 'L': AddLine(scene, c); break;
            case 'Q': AddBox(scene, c); break;
            case 'K': AddText(scene, c); break;
            case 'Y': AddArrow(scene, c); break;
            default: break;
        }
    }

    Bounds b;
    if (fig.hasSize) {
        b.Add(Pt(0, 0));
        b.Add(Pt(fig.sizeAcross * kSizeStep, fig.sizeDown * kSizeStep));
    }
    for (const SceneStroke& s : scene.strokes)
        for (const ScenePoint& p : s.points) b.Add(p, s.width / 2);
    for (const SceneFill& f : scene.fills)
        for (const ScenePoint& p : f.points) b.Add(p);
    for (const SceneGlyph& g : scene.glyphs) AddGlyphCorners(b, g);
    if (!b.any) b.Add(Pt(0, 0));
    scene.left = b.left;
    scene.top = b.top;
    scene.right = std::max(b.right, b.left + 1);
    scene.bottom = std::max(b.bottom, b.top + 1);
    return scene;
}

}  // namespace viewer
