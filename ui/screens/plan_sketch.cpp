#include "ui/screens/plan_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace screens {

namespace {

constexpr int kWhite = 15;
constexpr int kYellow = 14;
constexpr int kSolid = 0;
constexpr int kDotted = 2;

// A segment in units of s relative to a cell corner.
struct UnitSeg {
    double x1, y1, x2, y2;
};

// The room's inner outline with its four haunches, one chain of eight
// segments, and the four dotted haunch lines.
const UnitSeg kRoomOutline[] = {
    {0.1, 0.05, 0.05, 0.1},  {0.05, 0.1, 0.05, 0.9}, {0.05, 0.9, 0.1, 0.95},
    {0.1, 0.95, 0.9, 0.95},  {0.9, 0.95, 0.95, 0.9}, {0.95, 0.9, 0.95, 0.1},
    {0.95, 0.1, 0.9, 0.05},  {0.9, 0.05, 0.1, 0.05},
};
const UnitSeg kHaunchLines[] = {
    {0.1, 0.05, 0.1, 0.95},
    {0.05, 0.9, 0.95, 0.9},
    {0.9, 0.95, 0.9, 0.05},
    {0.95, 0.1, 0.05, 0.1},
};

// The span of a room in row r, relative to (X0, Y(r)), left of the outline:
// two extension lines, the dimension line 0.05 s out, an arrow head at each
// end. Exchanged x and y give the span of a column, above the outline.
const UnitSeg kSpanMark[] = {
    {-0.1, 0.05, 0, 0.05},          {-0.0667, 0.1, -0.05, 0.05}, {-0.0333, 0.1, -0.05, 0.05},
    {-0.05, 0.05, -0.05, 0.95},     {-0.0667, 0.9, -0.05, 0.95}, {-0.0333, 0.9, -0.05, 0.95},
    {-0.1, 0.95, 0, 0.95},
};

// The haunch band inside a room: left, right, upper and lower dimension,
// each two arrows of three strokes pointing at the band from outside.
const UnitSeg kHaunchMark[] = {
    // left, x from 0.05 to 0.1 at y = 0.25
    {0.0167, 0.233, 0.05, 0.25}, {0.0167, 0.267, 0.05, 0.25}, {-0.0167, 0.25, 0.05, 0.25},
    {0.133, 0.233, 0.1, 0.25},   {0.133, 0.267, 0.1, 0.25},   {0.167, 0.25, 0.1, 0.25},
    // right, x from 0.9 to 0.95 at y = 0.75
    {0.867, 0.733, 0.9, 0.75},   {0.867, 0.767, 0.9, 0.75},   {0.833, 0.75, 0.9, 0.75},
    {0.983, 0.733, 0.95, 0.75},  {0.983, 0.767, 0.95, 0.75},  {1.017, 0.75, 0.95, 0.75},
    // upper, y from 0.05 to 0.1 at x = 0.75
    {0.733, 0.0167, 0.75, 0.05}, {0.767, 0.0167, 0.75, 0.05}, {0.75, -0.0167, 0.75, 0.05},
    {0.733, 0.133, 0.75, 0.1},   {0.767, 0.133, 0.75, 0.1},   {0.75, 0.167, 0.75, 0.1},
    // lower, y from 0.9 to 0.95 at x = 0.25
    {0.233, 0.867, 0.25, 0.9},   {0.267, 0.867, 0.25, 0.9},   {0.25, 0.833, 0.25, 0.9},
    {0.233, 0.983, 0.25, 0.95},  {0.267, 0.983, 0.25, 0.95},  {0.25, 1.017, 0.25, 0.95},
};

// The wall at a column boundary beside a row, relative to (X(c), Y(r)), at
// the middle of the room's side; exchanged x and y give the wall at a row
// boundary beside a column.
const UnitSeg kWallMark[] = {
    {-0.0333, 0.483, 0, 0.5},   {-0.0333, 0.517, 0, 0.5},   {-0.0667, 0.5, 0, 0.5},
    {0.0833, 0.483, 0.05, 0.5}, {0.0833, 0.517, 0.05, 0.5}, {0.117, 0.5, 0.05, 0.5},
};

// The partition between column c and c + 1 beside a row, relative to
// (X(c), Y(r)); exchanged x and y give the partition between two rows. The
// far shaft starts at 1.0666, as the sketch has always drawn it.
const UnitSeg kPartitionMark[] = {
    {0.917, 0.483, 0.95, 0.5},  {0.917, 0.517, 0.95, 0.5},  {0.883, 0.5, 0.95, 0.5},
    {1.0333, 0.483, 1, 0.5},    {1.0333, 0.517, 1, 0.5},    {1.0666, 0.5, 1, 0.5},
};

// Whole twips, an exact half to the even neighbour.
int WholeTwips(double v) { return static_cast<int>(std::nearbyint(v)); }

// The room counts of the lists are 1 to 8; anything else is taken as the
// nearest of them, so the frame never divides by zero.
int Count(int n) { return std::clamp(n, 1, 8); }

void Add(std::vector<SketchLine>& out, std::span<const UnitSeg> segs, double ox, double oy, double s,
         bool exchanged, int colour, int style) {
    for (const UnitSeg& u : segs) {
        SketchLine l;
        const double x1 = exchanged ? u.y1 : u.x1;
        const double y1 = exchanged ? u.x1 : u.y1;
        const double x2 = exchanged ? u.y2 : u.x2;
        const double y2 = exchanged ? u.x2 : u.y2;
        l.x1 = static_cast<float>(ox + x1 * s);
        l.y1 = static_cast<float>(oy + y1 * s);
        l.x2 = static_cast<float>(ox + x2 * s);
        l.y2 = static_cast<float>(oy + y2 * s);
        l.colour = colour;
        l.style = style;
        out.push_back(l);
    }
}

void AddMark(std::vector<SketchLine>& out, std::span<const UnitSeg> segs, double ox, double oy,
             double s, bool exchanged) {
    Add(out, segs, ox, oy, s, exchanged, kYellow, kSolid);
}

// The largest cell the picture box allows across (a) and down (b): a
// single room takes 0.8 of the box, more rooms share 0.9 of it.
void CellLimits(const SketchFrame& f, double width, double height, double& a, double& b) {
    a = 0.9 * width / f.nc;
    b = 0.9 * height / f.nr;
    if (f.nc == 1 && f.nr == 1) {
        a = 0.8 * width;
        b = 0.8 * height;
    }
}

double OutlineWidth(const SketchFrame& f) { return f.nc * f.s - (f.nc - 1) * f.s * 0.05; }
double OutlineHeight(const SketchFrame& f) { return f.nr * f.s - (f.nr - 1) * f.s * 0.05; }

}  // namespace

double SketchFrame::X(int c) const {
    if (!painting) return X0 + c * s - c * 0.05 * s;
    const auto corner = static_cast<std::int16_t>(c * static_cast<int>(s) + static_cast<int>(X0));
    return WholeTwips(corner - 0.05 * s * c);
}

double SketchFrame::Y(int r) const {
    if (!painting) return Y0 + r * s - r * 0.05 * s;
    const auto corner = static_cast<std::int16_t>(r * static_cast<int>(s) + static_cast<int>(Y0));
    return WholeTwips(corner - 0.05 * s * r);
}

SketchFrame MarkingFrame(int nc, int nr, double width, double height) {
    SketchFrame f;
    f.nc = Count(nc);
    f.nr = Count(nr);
    double a = 0;
    double b = 0;
    CellLimits(f, width, height, a, b);
    f.s = a < b ? a : b;
    f.X0 = (width - OutlineWidth(f)) / 2;
    f.Y0 = (height - OutlineHeight(f)) / 2;
    return f;
}

SketchFrame PaintingFrame(int nc, int nr, double width, double height) {
    SketchFrame f;
    f.nc = Count(nc);
    f.nr = Count(nr);
    double a = 0;
    double b = 0;
    CellLimits(f, width, height, a, b);
    const int ai = WholeTwips(a);
    const int bi = WholeTwips(b);
    f.s = ai < bi ? ai : bi;
    f.X0 = WholeTwips((width - OutlineWidth(f)) / 2);
    f.Y0 = WholeTwips((height - OutlineHeight(f)) / 2);
    f.painting = true;
    return f;
}

std::vector<SketchLine> PlanSketchLines(int nc, int nr) {
    const SketchFrame f = PaintingFrame(nc, nr);
    std::vector<SketchLine> out;
    SketchLine outline;
    outline.x1 = static_cast<float>(f.X0);
    outline.y1 = static_cast<float>(f.Y0);
    outline.x2 = static_cast<float>(f.X0 + OutlineWidth(f));
    outline.y2 = static_cast<float>(f.Y0 + OutlineHeight(f));
    outline.colour = kWhite;
    outline.box = true;
    out.push_back(outline);
    for (int r = 0; r < f.nr; ++r) {
        for (int c = 0; c < f.nc; ++c) {
            Add(out, kRoomOutline, f.X(c), f.Y(r), f.s, false, kWhite, kSolid);
            Add(out, kHaunchLines, f.X(c), f.Y(r), f.s, false, kWhite, kDotted);
        }
    }
    return out;
}

std::vector<SketchLine> SpanMarks(int box, const SketchFrame& f) {
    std::vector<SketchLine> out;
    switch (box) {
        case 6:  // the end rows
            for (int r = 0; r < f.nr; ++r) {
                if (r == 0 || r == f.nr - 1) AddMark(out, kSpanMark, f.X0, f.Y(r), f.s, false);
            }
            break;
        case 7:  // the end columns
            for (int c = 0; c < f.nc; ++c) {
                if (c == 0 || c == f.nc - 1) AddMark(out, kSpanMark, f.X(c), f.Y0, f.s, true);
            }
            break;
        case 8:  // the centre rows
            for (int r = 1; r <= f.nr - 2; ++r) AddMark(out, kSpanMark, f.X0, f.Y(r), f.s, false);
            break;
        case 9:  // the centre columns
            for (int c = 1; c <= f.nc - 2; ++c) AddMark(out, kSpanMark, f.X(c), f.Y0, f.s, true);
            break;
        default:
            break;
    }
    return out;
}

std::vector<SketchLine> HaunchMarks(const SketchFrame& f) {
    std::vector<SketchLine> out;
    for (int c = 0; c < f.nc; ++c) {
        for (int r = 0; r < f.nr; ++r) AddMark(out, kHaunchMark, f.X(c), f.Y(r), f.s, false);
    }
    return out;
}

std::vector<SketchLine> WallMarks(int index, const SketchFrame& f) {
    std::vector<SketchLine> out;
    if (index == 0 || index == 1) {
        const int c = index == 0 ? 0 : f.nc;
        for (int r = 0; r < f.nr; ++r) AddMark(out, kWallMark, f.X(c), f.Y(r), f.s, false);
    } else if (index == 2) {
        for (int c = 0; c < f.nc; ++c) {
            AddMark(out, kWallMark, f.X(c), f.Y(0), f.s, true);
            AddMark(out, kWallMark, f.X(c), f.Y(f.nr), f.s, true);
        }
    }
    return out;
}

std::vector<SketchLine> PartitionMarks(const SketchFrame& f) {
    std::vector<SketchLine> out;
    for (int c = 0; c <= f.nc - 2; ++c) {
        for (int r = 0; r < f.nr; ++r) AddMark(out, kPartitionMark, f.X(c), f.Y(r), f.s, false);
    }
    for (int c = 0; c < f.nc; ++c) {
        for (int r = 0; r <= f.nr - 2; ++r) AddMark(out, kPartitionMark, f.X(c), f.Y(r), f.s, true);
    }
    return out;
}

PlanSketch::PlanSketch(QWidget* parent) : SketchCanvas(kPic3Width, kPic3Height, parent) {}

void PlanSketch::SetPicture(std::vector<SketchLine> lines) {
    picture_ = std::move(lines);
    update();
}

void PlanSketch::ShowMarks(std::vector<SketchLine> marks) {
    marks_ = std::move(marks);
    update();
}

void PlanSketch::RemoveMarks() {
    marks_.clear();
    update();
}

std::vector<SketchLine> PlanSketch::Drawing() const {
    std::vector<SketchLine> all = picture_;
    all.insert(all.end(), marks_.begin(), marks_.end());
    return all;
}

}  // namespace screens
