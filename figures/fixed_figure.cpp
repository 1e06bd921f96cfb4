/*
 * Writes figures drawn from fixed command tables, and builds the outline that the bending section
 * sketches share. WriteFixedFigure replays the commands in order through one FigureFile, which
 * puts the file in place on Close. SectionOutline filters the outline table by the design method's
 * bit, and the caller appends its own stress diagram.
 */
#include "figures/fixed_figure.h"

#include "figures/figure_file.h"

namespace figures {

int WriteFixedFigure(const std::string& name, const std::string& caption,
                     std::span<const FigureCmd> drawing) {
    FigureFile fig;
    // Every fixed figure uses size 16. A failed Create has already run the failure handling.
    if (fig.Create(name, name + "  " + caption, 16) != 0) return -1;
    for (const FigureCmd& c : drawing) {
        const int* v = c.v;
        switch (c.kind) {
            case 'Q': fig.Box(v[0], v[1], v[2], v[3], v[4], v[5]); break;
            case 'L': fig.Line(v[0], v[1], v[2], v[3], v[4], v[5]); break;
            case 'Y': fig.Arrow(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
            // Any kind other than Q, L or Y, 'K' included, is drawn as text in kText95 at (v[0],
            // v[1]).
            default: fig.Text(v[0], v[1], kText95, c.text); break;
        }
    }
    return fig.Close();
}

namespace {

// Which sketch draws a row of the outline.
enum Sketches { kAsd = 1, kLsd = 2, kBoth = kAsd | kLsd };

struct OutlineRow {
    int sketches;
    FigureCmd cmd;
};

const OutlineRow kSectionOutline[] = {
    {kBoth, {'Q', {300, 300, 1300, 1500, 0, 2}, nullptr}},
    {kBoth, {'Q', {420, 1310, 500, 1390, 0, 2}, nullptr}},
    {kBoth, {'Q', {760, 1310, 840, 1390, 0, 2}, nullptr}},
    {kBoth, {'Q', {1100, 1310, 1180, 1390, 0, 2}, nullptr}},
    {kBoth, {'L', {200, 720, 1400, 720, 3, 1}, nullptr}},      // neutral axis
    {kBoth, {'L', {1300, 300, 2000, 300, 2, 1}, nullptr}},     // top face
    {kAsd, {'L', {1400, 720, 2000, 720, 2, 1}, nullptr}},      // neutral axis to the diagram
    {kBoth, {'L', {1180, 1350, 2000, 1350, 2, 1}, nullptr}},   // bar axis
    {kAsd, {'L', {2900, 1350, 3000, 1350, 2, 1}, nullptr}},    // bar axis to the lever arm
    {kBoth, {'Y', {300, 200, 1300, 200, 40, 30, 2}, nullptr}},
    {kBoth, {'K', {780, 170}, "b"}},
    {kBoth, {'Y', {150, 300, 150, 1350, 40, 30, 2}, nullptr}},
    {kBoth, {'K', {40, 860}, "d"}},
    {kBoth, {'Y', {1500, 300, 1500, 720, 40, 30, 2}, nullptr}},
    {kAsd, {'K', {1530, 540}, "x=kd"}},
    {kLsd, {'K', {1530, 540}, "x"}},
    {kBoth, {'K', {1200, 1380}, "As"}},
};

}  // namespace

std::vector<FigureCmd> SectionOutline(SectionSketch method) {
    // A row is kept when its mask shares the method's bit. kBoth (3) suits either method, so the
    // allowable-stress sketch gets 16 commands and the limit-state sketch 14.
    const int sketch = method == SectionSketch::AllowableStress ? kAsd : kLsd;
    std::vector<FigureCmd> drawing;
    for (const OutlineRow& r : kSectionOutline) {
        if (r.sketches & sketch) drawing.push_back(r.cmd);
    }
    return drawing;
}

}  // namespace figures
