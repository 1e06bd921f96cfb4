#include "figures/text_clearance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <utility>

#include "core/format.h"
#include "core/rounding.h"
#include "core/textfile.h"

namespace figures {

namespace {

// The band the font inks, as parts of the first size above the base line.
constexpr double kInkLowOneByte = 0.10;
constexpr double kInkHighOneByte = 0.90;
constexpr double kInkLowTwoByte = 0.03;
constexpr double kInkHighTwoByte = 0.97;
// Two ink boxes overprint when they share more than this part of the smaller:
// the font's characters begin to touch at about 4 %.
constexpr double kOverprintShare = 0.03;
// Two texts stand on one line when their ink boxes share at least this part
// of the lower height across the base line.
constexpr double kOneLineShare = 0.5;
// Along a line, facing one-byte characters stand this part of the smaller
// size apart; elsewhere this part of the smaller size lies between ink boxes.
constexpr double kAlongGap = 0.25;
constexpr double kAcrossGap = 0.10;
// Texts on one line are parted along it unless that needs more than this
// many times the move across.
constexpr double kAlongPreference = 2.5;
// The weight of a line through a text or passed over, in sizes squared, and
// the part of it for passing under the text's own line.
constexpr double kLineWeight = 2.0;
constexpr double kOwnLineShare = 0.25;
// A line runs along a text's base line, as its own, when it lies at most
// this part of the size below the base line and under the ink band.
constexpr double kOwnLineBelow = 0.30;
// A line must run this far inside an ink box to pass through it, and this
// part of the size deep to weigh in full: the tip of an arrow head at the
// foot of a text weighs less than a line through its middle.
constexpr double kTouch = 0.5;
constexpr double kDeepShare = 0.20;
// Rounds of looking for collisions and spreading again; a figure needs two
// or three.
constexpr int kMostRounds = 40;
// A text moves at most this many of its sizes from where it was drawn:
// further, it no longer stands by what it labels.
constexpr double kMostMove = 3.0;
// The largest size the step places, in page units (the page is 4600
// across): a larger text, or one whose size is not a number or whose angle
// is not one within a turn, is left as drawn.
constexpr double kLargestSize = 1000.0;

constexpr double kInfinite = std::numeric_limits<double>::infinity();

struct TextShape {
    double height = 0;     // the first size: from the base line up
    double fullWidth = 0;  // the second size: a full-width character
    double angle = 0;      // degrees, counter-clockwise on the page
    bool placeable = false;
};

// The sizes and the angle of the attributes "  50   50  0 3".
TextShape ShapeOf(const std::string& attributes) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < attributes.size()) {
        const size_t start = attributes.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t end = std::min(attributes.find(' ', start), attributes.size());
        words.push_back(attributes.substr(start, end - start));
        at = end;
    }
    TextShape s;
    if (words.size() >= 3) {
        s.height = std::fabs(core::DialogVal(words[0]));
        s.fullWidth = std::fabs(core::DialogVal(words[1]));
        s.angle = core::DialogVal(words[2]);
    }
    auto inRange = [](double size) { return std::isfinite(size) && size > 0 && size <= kLargestSize; };
    // Beyond a turn either way the angle is not one a figure draws.
    s.placeable = inRange(s.height) && inRange(s.fullWidth) && std::fabs(s.angle) <= 360;
    return s;
}

// The drawn characters of a text along its base line, from the anchor.
struct DrawnCells {
    double first = -1;  // start of the first drawn cell; -1: nothing drawn
    double last = -1;   // end of the last drawn cell
    bool twoByte = false;
    std::string firstChar, lastChar;
};

DrawnCells CellsOf(const std::string& text, const TextShape& s) {
    DrawnCells c;
    double advance = 0;
    std::string rest = text;
    while (!rest.empty()) {
        const std::string ch = core::FirstChar(rest);
        rest.erase(0, ch.size());
        const bool wide = core::GetStrByteLen(ch) >= 2;
        const double cell = wide ? s.fullWidth : s.fullWidth / 2;
        if (ch != " ") {
            if (c.first < 0) {
                c.first = advance;
                c.firstChar = ch;
            }
            c.last = advance + cell;
            c.lastChar = ch;
            if (wide) c.twoByte = true;
        }
        advance += cell;
    }
    return c;
}

bool OneByte(const std::string& ch) { return core::GetStrByteLen(ch) < 2; }

// cos 90° is 6e-17, not 0: left so, a text turned by 90° would not be
// judged as standing upright.
double Exact(double v) {
    const double whole = std::round(v);
    return std::fabs(v - whole) < 1e-12 ? whole : v;
}

PagePoint Along(const TextShape& s) {
    const double rad = s.angle * std::numbers::pi / 180.0;
    return {Exact(std::cos(rad)), Exact(-std::sin(rad))};
}

// Up the text: from the base line towards the top of the characters.
PagePoint Up(const TextShape& s) {
    const double rad = s.angle * std::numbers::pi / 180.0;
    return {Exact(-std::sin(rad)), Exact(-std::cos(rad))};
}

// The box along [a0, a1] and up [c0, c1] from the anchor.
std::vector<PagePoint> LocalBox(const FigureText& t, const TextShape& s, double a0, double a1,
                                double c0, double c1) {
    const PagePoint u = Along(s);
    const PagePoint v = Up(s);
    auto at = [&](double along, double up) {
        return PagePoint{t.x + u.x * along + v.x * up, t.y + u.y * along + v.y * up};
    };
    return {at(a0, c0), at(a1, c0), at(a1, c1), at(a0, c1)};
}

std::pair<double, double> InkBand(const DrawnCells& c, const TextShape& s) {
    return c.twoByte ? std::make_pair(kInkLowTwoByte * s.height, kInkHighTwoByte * s.height)
                     : std::make_pair(kInkLowOneByte * s.height, kInkHighOneByte * s.height);
}

double Cross(PagePoint o, PagePoint a, PagePoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double PolygonArea(const std::vector<PagePoint>& p) {
    double twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const PagePoint& a = p[i];
        const PagePoint& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// The part of the convex polygon `subject` on the inner side of the edge
// a -> b of a counter-clockwise polygon.
std::vector<PagePoint> ClipByEdge(const std::vector<PagePoint>& subject, PagePoint a, PagePoint b) {
    std::vector<PagePoint> out;
    for (size_t i = 0; i < subject.size(); ++i) {
        const PagePoint& p = subject[i];
        const PagePoint& q = subject[(i + 1) % subject.size()];
        const double cp = Cross(a, b, p);
        const double cq = Cross(a, b, q);
        if (cp >= 0) out.push_back(p);
        if ((cp >= 0) != (cq >= 0)) {
            const double t = cp / (cp - cq);
            out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// The texts of a figure as the spreading sees them. Page axis 0 is x, 1 is
// y; a text's bounds on each axis move with it.

struct Span {
    double lo = 0, hi = 0;
};

struct Label {
    std::vector<size_t> copies;  // the text's indexes: one text drawn once or more at one place
    FigureText drawn;
    TextShape shape;
    DrawnCells cells;
    int quarter = -1;     // the angle in quarter turns (0 .. 3), -1 for any other angle
    int alongAxis = 0;    // the page axis of the base line (for quarter >= 0)
    std::vector<PagePoint> ink;  // as drawn
    Span inkSpan[2];             // bounds of the ink box as drawn
    Span cellSpan[2];            // bounds of the cell box as drawn
    double inkArea = 0;
    int move[2] = {0, 0};        // the move from the drawn place, page units
    bool fixed[2] = {false, false};  // the move on the axis is settled
    // Where it stands in the order of first places on each axis: the centre
    // of its ink as drawn, or, for texts of one base line, the centre of
    // the first drawn one's ink, so that of two at one place the one drawn
    // first comes first whatever their sizes.
    double key[2] = {0, 0};
    std::vector<size_t> ownLines;  // the lines that run along just under its base line
};

Span Shifted(const Span& s, double by) { return {s.lo + by, s.hi + by}; }

Span Bounds(const std::vector<PagePoint>& box, int axis) {
    Span s{kInfinite, -kInfinite};
    for (const PagePoint& p : box) {
        const double v = axis == 0 ? p.x : p.y;
        s.lo = std::min(s.lo, v);
        s.hi = std::max(s.hi, v);
    }
    return s;
}

Span InkNow(const Label& l, int axis) { return Shifted(l.inkSpan[axis], l.move[axis]); }

double Overlap(const Span& a, const Span& b) { return std::min(a.hi, b.hi) - std::max(a.lo, b.lo); }

double Center(const Span& s) { return (s.lo + s.hi) / 2; }

int QuarterOf(double angle) {
    if (!(std::fabs(angle) <= 360)) return -1;  // no angle a figure draws
    const double turns = angle / 90.0;
    const double whole = std::round(turns);
    if (std::fabs(turns - whole) > 1e-9) return -1;
    return static_cast<int>(((static_cast<long long>(whole) % 4) + 4) % 4);
}

// The character at the low and at the high end of a text on the page axis
// of its base line: a text at 0° or 270° runs towards the high end.
const std::string& LowEndChar(const Label& l) {
    return (l.quarter == 0 || l.quarter == 3) ? l.cells.firstChar : l.cells.lastChar;
}
const std::string& HighEndChar(const Label& l) {
    return (l.quarter == 0 || l.quarter == 3) ? l.cells.lastChar : l.cells.firstChar;
}

bool SameLine(const Label& a, const Label& b) {
    if (a.quarter < 0 || a.quarter != b.quarter) return false;
    const int across = 1 - a.alongAxis;
    const Span sa = InkNow(a, across);
    const Span sb = InkNow(b, across);
    const double lower = std::min(sa.hi - sa.lo, sb.hi - sb.lo);
    return Overlap(sa, sb) >= kOneLineShare * lower;
}

// Two texts on one line that stand end to end rather than over each other:
// their cells share less than half the shorter text along the line.
bool EndToEnd(const Label& a, const Label& b) {
    if (!SameLine(a, b)) return false;
    const int k = a.alongAxis;
    const Span sa = InkNow(a, k);
    const Span sb = InkNow(b, k);
    const double shorter = std::min(sa.hi - sa.lo, sb.hi - sb.lo);
    return Overlap(sa, sb) < 0.5 * shorter;
}

double SmallerSize(const Label& a, const Label& b) { return std::min(a.shape.height, b.shape.height); }

// The gap two texts keep when parted on `axis`, `first` on the low side:
// along their line, a quarter size between facing one-byte characters;
// past the end of a text whose base line runs on `axis` (the other at
// another angle), a quarter size when its end character is of one byte;
// else a tenth.
double GapOf(const Label& first, const Label& second, int axis) {
    if (first.quarter >= 0 && first.quarter == second.quarter && axis == first.alongAxis) {
        const bool oneByte = OneByte(HighEndChar(first)) && OneByte(LowEndChar(second));
        return oneByte ? kAlongGap * SmallerSize(first, second) : 0;
    }
    const bool firstEnd = first.quarter >= 0 && first.alongAxis == axis && OneByte(HighEndChar(first));
    const bool secondEnd = second.quarter >= 0 && second.alongAxis == axis && OneByte(LowEndChar(second));
    if (first.quarter != second.quarter && (firstEnd || secondEnd))
        return kAlongGap * SmallerSize(first, second);
    return kAcrossGap * SmallerSize(first, second);
}

// The ink box of a label where it stands now.
std::vector<PagePoint> InkPlaced(const Label& l) {
    std::vector<PagePoint> box = l.ink;
    for (PagePoint& p : box) {
        p.x += l.move[0];
        p.y += l.move[1];
    }
    return box;
}

bool PlacedOverprint(const Label& a, const Label& b) {
    if (a.ink.empty() || b.ink.empty()) return false;
    const double w = Overlap(InkNow(a, 0), InkNow(b, 0));
    const double h = Overlap(InkNow(a, 1), InkNow(b, 1));
    if (w <= 0 || h <= 0) return false;
    double shared = w * h;
    if (a.quarter < 0 || b.quarter < 0) shared = SharedArea(InkPlaced(a), InkPlaced(b));
    return shared > kOverprintShare * std::min(a.inkArea, b.inkArea);
}

// Whether the ink of `other`, at another angle than `number`, reaches into
// the strip a quarter size long before the first or after the last
// character of `number` where that character is of one byte: there it
// reads as part of the number ("|0.850").
bool AgainstNumberEnd(const Label& number, const Label& other) {
    if (number.quarter < 0 || number.quarter == other.quarter) return false;
    const int k = number.alongAxis;
    const Span along = InkNow(number, k);
    const Span across = InkNow(number, 1 - k);
    const double g = kAlongGap * SmallerSize(number, other);
    const Span strips[2] = {{along.lo - g, along.lo}, {along.hi, along.hi + g}};
    const bool oneByte[2] = {OneByte(LowEndChar(number)), OneByte(HighEndChar(number))};
    for (int end = 0; end < 2; ++end) {
        if (!oneByte[end]) continue;
        Span box[2];
        box[k] = strips[end];
        box[1 - k] = across;
        if (other.quarter >= 0) {
            if (Overlap(box[0], InkNow(other, 0)) > 0 && Overlap(box[1], InkNow(other, 1)) > 0) return true;
            continue;
        }
        const std::vector<PagePoint> strip = {
            {box[0].lo, box[1].lo}, {box[0].hi, box[1].lo}, {box[0].hi, box[1].hi}, {box[0].lo, box[1].hi}};
        if (SharedArea(strip, InkPlaced(other)) > 0) return true;
    }
    return false;
}

bool PlacedRunTogether(const Label& a, const Label& b) {
    if (a.ink.empty() || b.ink.empty()) return false;
    if (AgainstNumberEnd(a, b) || AgainstNumberEnd(b, a)) return true;
    if (!SameLine(a, b)) return false;
    const int k = a.alongAxis;
    const Span sa = InkNow(a, k);
    const Span sb = InkNow(b, k);
    const bool aFirst = sa.lo < sb.lo || (sa.lo == sb.lo && sa.hi <= sb.hi);
    const Label& low = aFirst ? a : b;
    const Label& high = aFirst ? b : a;
    if (!OneByte(HighEndChar(low)) || !OneByte(LowEndChar(high))) return false;
    const double gap = InkNow(high, k).lo - InkNow(low, k).hi;
    return gap < kAlongGap * SmallerSize(a, b);
}

bool Collide(const Label& a, const Label& b) { return PlacedOverprint(a, b) || PlacedRunTogether(a, b); }

Label MakeLabel(const FigureText& t, size_t index) {
    Label l;
    l.copies = {index};
    l.drawn = t;
    l.shape = ShapeOf(t.attributes);
    l.cells = CellsOf(t.text, l.shape);
    l.quarter = QuarterOf(l.shape.angle);
    l.alongAxis = (l.quarter == 1 || l.quarter == 3) ? 1 : 0;
    if (!l.shape.placeable || l.cells.first < 0) return l;
    const auto band = InkBand(l.cells, l.shape);
    l.ink = LocalBox(t, l.shape, l.cells.first, l.cells.last, band.first, band.second);
    const std::vector<PagePoint> cellBox =
        LocalBox(t, l.shape, l.cells.first, l.cells.last, 0, l.shape.height);
    for (int k = 0; k < 2; ++k) {
        l.inkSpan[k] = Bounds(l.ink, k);
        l.cellSpan[k] = Bounds(cellBox, k);
    }
    l.inkArea = PolygonArea(l.ink);
    for (int k = 0; k < 2; ++k) l.key[k] = Center(l.inkSpan[k]);
    return l;
}

// Whether a line runs in the direction of a text's base line.
bool RunsAlong(const Label& l, const FigureLine& line) {
    const PagePoint u = Along(l.shape);
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    const double length = std::hypot(dx, dy);
    return length > 0 && std::fabs(u.x * dy - u.y * dx) <= 0.02 * length;
}

// A line runs along a text's base line when both its ends lie just under
// the base line (below the ink band, at most kOwnLineBelow of the size
// under it) and it runs beside the text's cells.
bool RunsUnder(const Label& l, const FigureLine& line) {
    if (l.ink.empty()) return false;
    const PagePoint u = Along(l.shape);
    const PagePoint v = Up(l.shape);
    auto local = [&](double x, double y) {
        const double dx = x - l.drawn.x;
        const double dy = y - l.drawn.y;
        return std::make_pair(dx * u.x + dy * u.y, dx * v.x + dy * v.y);
    };
    const auto p = local(line.x1, line.y1);
    const auto q = local(line.x2, line.y2);
    const double below = -kOwnLineBelow * l.shape.height;
    const double inkLow = InkBand(l.cells, l.shape).first;
    for (double c : {p.second, q.second}) {
        if (c < below || c >= inkLow) return false;
    }
    const double a0 = std::min(p.first, q.first);
    const double a1 = std::max(p.first, q.first);
    return std::min(a1, l.cells.last) - std::max(a0, l.cells.first) > 0;
}

// Narrows [t0, t1], a stretch of `line` (0 at its start, 1 at its end), to
// the part that lies strictly inside `band` on page axis `axis`; false when
// nothing is left.
bool ClipToBand(const FigureLine& line, int axis, const Span& band, double& t0, double& t1) {
    const double p = axis == 0 ? line.x1 : line.y1;
    const double d = axis == 0 ? line.x2 - line.x1 : line.y2 - line.y1;
    if (band.lo >= band.hi) return false;
    if (d == 0) return p > band.lo && p < band.hi && t0 < t1;
    double ta = (band.lo - p) / d;
    double tb = (band.hi - p) / d;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    return t0 < t1;
}

// The part of `line` inside the band `band` of page axis `other` (less
// kTouch at each side), as its bounds on the other axis; false when it does
// not enter the band.
bool PartInBand(const FigureLine& line, int other, const Span& band, Span& part) {
    double t0 = 0;
    double t1 = 1;
    if (!ClipToBand(line, other, {band.lo + kTouch, band.hi - kTouch}, t0, t1)) return false;
    const double k1 = other == 0 ? line.y1 : line.x1;
    const double k2 = other == 0 ? line.y2 : line.x2;
    const double e1 = k1 + (k2 - k1) * t0;
    const double e2 = k1 + (k2 - k1) * t1;
    part = {std::min(e1, e2), std::max(e1, e2)};
    return true;
}

// How deep a line runs into the ink box of label `l` moved by `move` on
// `axis` (as drawn on the other axis as it stands now), as a part of full
// depth: 0 outside, 1 at kDeepShare of the size or more from every edge.
double Depth(const Label& l, const FigureLine& line, int axis, double move) {
    Span box[2] = {InkNow(l, 0), InkNow(l, 1)};
    box[axis] = Shifted(l.inkSpan[axis], move);
    double t0 = 0;
    double t1 = 1;
    if (!ClipToBand(line, 0, box[0], t0, t1) || !ClipToBand(line, 1, box[1], t0, t1)) return 0;
    const double p[2] = {line.x1, line.y1};
    const double d[2] = {line.x2 - line.x1, line.y2 - line.y1};
    double deepest = 0;
    for (int i = 0; i <= 4; ++i) {
        const double t = t0 + (t1 - t0) * i / 4.0;
        double depth = kInfinite;
        for (int k = 0; k < 2; ++k) {
            const double v = p[k] + d[k] * t;
            depth = std::min({depth, v - box[k].lo, box[k].hi - v});
        }
        deepest = std::max(deepest, depth);
    }
    return std::min(1.0, deepest / (kDeepShare * l.shape.height));
}

// ---------------------------------------------------------------------------
// Spreading one group of texts on one axis.

using PairKey = std::pair<size_t, size_t>;

PairKey Key(size_t a, size_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

// Whether label a comes before label b on `axis`: by its key, and of two
// level on it the one the figure drew first. A strict order: sorting by it
// never meets a cycle.
bool Before(const Label& a, const Label& b, int axis) {
    if (a.key[axis] != b.key[axis]) return a.key[axis] < b.key[axis];
    return a.copies.front() < b.copies.front();
}

// Whether two texts are level on `axis`: of one angle (a multiple of 90
// degrees), their base lines across `axis` on one page line.
bool Level(const Label& a, const Label& b, int axis) {
    if (a.quarter < 0 || a.quarter != b.quarter || a.alongAxis == axis) return false;
    return axis == 0 ? a.drawn.x == b.drawn.x : a.drawn.y == b.drawn.y;
}

// Texts level across their base lines that overlap along them (two values
// of a jump, a level and one beside it) all take the key of the one drawn
// first, so that the one drawn first comes first whatever their sizes.
// Texts of one base line far apart keep their own.
void SetLevelKeys(std::vector<Label>& labels) {
    for (int k = 0; k < 2; ++k) {
        std::map<std::pair<int, int>, std::vector<size_t>> lines;  // (quarter, base line) -> texts
        for (size_t i = 0; i < labels.size(); ++i) {
            const Label& l = labels[i];
            if (l.ink.empty() || l.quarter < 0 || l.alongAxis == k) continue;
            lines[{l.quarter, k == 0 ? l.drawn.x : l.drawn.y}].push_back(i);
        }
        const int along = 1 - k;
        for (auto& [line, texts] : lines) {
            // Along the base line, texts that overlap one another run on
            // without a break; each such run takes the key of its first
            // drawn text.
            std::sort(texts.begin(), texts.end(), [&](size_t a, size_t b) {
                return labels[a].inkSpan[along].lo < labels[b].inkSpan[along].lo;
            });
            for (size_t start = 0; start < texts.size();) {
                size_t end = start + 1;
                double reach = labels[texts[start]].inkSpan[along].hi;
                while (end < texts.size() && labels[texts[end]].inkSpan[along].lo < reach) {
                    reach = std::max(reach, labels[texts[end]].inkSpan[along].hi);
                    ++end;
                }
                const size_t firstDrawn = *std::min_element(texts.begin() + start, texts.begin() + end);
                const double key = labels[firstDrawn].key[k];
                for (size_t i = start; i < end; ++i) labels[texts[i]].key[k] = key;
                start = end;
            }
        }
    }
}

// The least relative move (second minus first) on `axis` that parts the two
// with their gap, first on the low side.
double PartingMove(const Label& first, const Label& second, int axis) {
    return first.inkSpan[axis].hi - second.inkSpan[axis].lo + GapOf(first, second, axis);
}

// For each of `count` texts, the text that stands for all texts joined to
// it through `pairs`.
std::vector<size_t> JoinedThrough(size_t count, const std::vector<PairKey>& pairs) {
    std::vector<size_t> root(count);
    for (size_t i = 0; i < count; ++i) root[i] = i;
    auto find = [&](size_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    for (const PairKey& key : pairs) root[find(key.first)] = find(key.second);
    for (size_t i = 0; i < count; ++i) root[i] = find(i);
    return root;
}

struct Spreader {
    std::vector<Label>& labels;
    const std::vector<FigureLine>& lines;
    double page[2];
    std::vector<int> owners;  // per line: how many texts it runs under
    std::map<PairKey, int> parted;  // the axis each pair is parted on
    std::set<PairKey> givenUp;      // pairs of groups that found no places
    std::set<PairKey> settled;      // pairs of a row set out in staggered rows
    std::set<PairKey> turned;       // pairs moved to the other axis when their group failed
    // Pairs parted on one axis that passed each other on the other: they
    // are spread together on that axis too, in their order.
    std::set<std::pair<PairKey, int>> joined;
    std::set<PairKey> drawnCollisions;  // pairs that collide as drawn

    // Whether two labels overlap on the axis other than `axis`, where they
    // stand now or as drawn: then a move on `axis` can take one onto or
    // past the other.
    bool InLine(const Label& a, const Label& b, int axis) const {
        const int other = 1 - axis;
        return Overlap(InkNow(a, other), InkNow(b, other)) > 0 ||
               Overlap(a.inkSpan[other], b.inkSpan[other]) > 0;
    }

    // Whether one of the two has passed the other on some axis: their order
    // by the centres of their ink changed while they stand in line. Two
    // level on the axis have no order to lose.
    bool Passed(const Label& a, const Label& b, int& axis) const {
        for (int k = 0; k < 2; ++k) {
            if (a.move[k] == 0 && b.move[k] == 0) continue;
            if (Level(a, b, k)) continue;
            const double drawn = Center(a.inkSpan[k]) - Center(b.inkSpan[k]);
            if (std::fabs(drawn) <= 0.5) continue;
            const double now = Center(InkNow(a, k)) - Center(InkNow(b, k));
            if ((drawn < 0) == (now < 0) && now != 0) continue;
            if (!InLine(a, b, k)) continue;
            axis = k;
            return true;
        }
        return false;
    }

    // Whether one of two texts end to end on one line runs into a third on
    // that line, end to end: then they stand in a row.
    bool InRow(size_t a, size_t b) const {
        for (size_t c = 0; c < labels.size(); ++c) {
            if (c == a || c == b || labels[c].ink.empty()) continue;
            for (size_t t : {a, b}) {
                if (EndToEnd(labels[c], labels[t]) && Collide(labels[c], labels[t])) return true;
            }
        }
        return false;
    }

    // The axis a colliding pair is parted on: the one on which parting the
    // two alone weighs less. Two end to end on one line are parted along it
    // unless that moves them more than kAlongPreference times as far as
    // parting them across, or the lines it adds weigh more than one line
    // more than those parting them across adds (lines they leave count
    // against), unless they stand in a row (across it a row would become a
    // staircase).
    int ChooseAxis(size_t a, size_t b) {
        double weight[2];
        double moved[2];  // the squares of the moves
        double lines[2];  // the weight of lines the moves add
        for (int k = 0; k < 2; ++k) {
            std::vector<size_t> pair{a, b};
            if (!Before(labels[a], labels[b], k)) std::swap(pair[0], pair[1]);
            parted[Key(a, b)] = k;
            std::vector<int> moves;
            weight[k] = Arrange(pair, k, std::vector<double>(2, -kInfinite), moves);
            parted.erase(Key(a, b));
            moved[k] = 0;
            lines[k] = 0;
            for (size_t i = 0; i < moves.size(); ++i) {
                moved[k] += static_cast<double>(moves[i]) * moves[i];
                lines[k] += LinesAt(labels[pair[i]], k, moves[i]) - LinesAt(labels[pair[i]], k, 0);
            }
        }
        if (EndToEnd(labels[a], labels[b]) && std::isfinite(weight[labels[a].alongAxis])) {
            const int along = labels[a].alongAxis;
            const int across = 1 - along;
            const double factor = kAlongPreference * kAlongPreference;
            const double size = std::max(labels[a].shape.height, labels[b].shape.height);
            const double oneLine = kLineWeight * size * size;
            const bool fewLines = lines[along] <= lines[across] + oneLine;
            if ((fewLines || InRow(a, b)) && moved[along] <= factor * moved[across]) return along;
        }
        if (weight[0] < weight[1]) return 0;
        if (weight[1] < weight[0]) return 1;
        const Label& later = a > b ? labels[a] : labels[b];
        return later.quarter >= 0 ? 1 - later.alongAxis : 1;
    }

    // The weight of the lines (and the page) for label `l` moved by `move`
    // on `axis`.
    double LinesAt(const Label& l, int axis, int move) const {
        const int reach = std::abs(move);
        const double m = move;
        return Costs(l, axis, reach, false)[move + reach] - (m * m + 1e-6 * m);
    }

    // The moves of label `l` on `axis` it may make: on the page (or no
    // further off it than as drawn), within its reach of its drawn place
    // given its move on the other axis, and only its own move when that is
    // settled.
    bool Allowed(const Label& l, int axis, double m) const {
        const Span cells = l.cellSpan[axis];
        const double least = std::min(0.0, cells.lo) - cells.lo;
        const double most = std::max(page[axis], cells.hi) - cells.hi;
        if (m < least - 1e-9 || m > most + 1e-9) return false;
        const double reach = kMostMove * l.shape.height;
        const double other = l.move[1 - axis];
        if (m * m + other * other > reach * reach + 1e-9) return false;
        return !l.fixed[axis] || m == l.move[axis];
    }

    // The weight of each move of label `l` on `axis` from its drawn place,
    // over [-reach, reach]: the square of the move, the lines, and (unless
    // `limited` is false) infinite where it may not go.
    std::vector<double> Costs(const Label& l, int axis, int reach, bool limited = true) const {
        const int n = 2 * reach + 1;
        std::vector<double> cost(n);
        for (int i = 0; i < n; ++i) {
            const double m = i - reach;
            // A tiny pull upwards (or to the left) settles a tie the same
            // way every time.
            cost[i] = m * m + 1e-6 * m;
            if (limited && !Allowed(l, axis, m)) cost[i] = kInfinite;
        }
        const double weight = kLineWeight * l.shape.height * l.shape.height;
        std::vector<double> extra(n + 1, 0.0);
        auto add = [&](double from, double to, double w) {  // moves from .. to, whole units
            const int i0 = std::max(0, static_cast<int>(std::ceil(from - 1e-9)) + reach);
            const int i1 = std::min(n - 1, static_cast<int>(std::floor(to + 1e-9)) + reach);
            if (i0 > i1) return;
            extra[i0] += w;
            extra[i1 + 1] -= w;
        };
        const int other = 1 - axis;
        const Span band = InkNow(l, other);
        const Span ink = l.inkSpan[axis];
        for (size_t j = 0; j < lines.size(); ++j) {
            Span part;
            if (!PartInBand(lines[j], other, band, part)) continue;
            // Moves that put the line through the ink: (lo, hi), open.
            const double lo = part.lo - (ink.hi - kTouch);
            const double hi = part.hi - (ink.lo + kTouch);
            if (lo >= hi) continue;
            const bool own = std::find(l.ownLines.begin(), l.ownLines.end(), j) != l.ownLines.end();
            // Another text's own line through this one along its base line
            // strikes it out, even as drawn.
            const bool strikes = owners[j] > (own ? 1 : 0) && RunsAlong(l, lines[j]);
            const bool acrossAsDrawn = lo < 0 && hi > 0;
            if (acrossAsDrawn && !strikes) continue;  // taken as drawn
            const double first = std::floor(lo) + 1;
            const double last = std::ceil(hi) - 1;
            const int from = static_cast<int>(std::max(first, -1.0 * reach));
            const int to = static_cast<int>(std::min(last, 1.0 * reach));
            if (acrossAsDrawn) {
                // A line that strikes a text weighs wherever it runs through
                // it, and the text belongs on the side of its own base line:
                // past the line, or mostly past it, it would stand in the
                // place of the text whose line it is.
                const double anchor = axis == 0 ? l.drawn.x : l.drawn.y;
                const double at = axis == 0 ? lines[j].x1 : lines[j].y1;
                const double middle = Center(ink);
                for (int m = from; m <= to; ++m) {
                    const bool wrongSide = anchor > at ? middle + m < at : middle + m > at;
                    cost[m + reach] += weight * Depth(l, lines[j], axis, m) + (wrongSide ? weight : 0);
                }
                if (anchor > at) add(-reach, first - 1, weight);
                if (anchor < at) add(last + 1, reach, weight);
                continue;
            }
            // A line the text runs onto weighs at least as much as one it
            // passes: it is half passed already.
            const double passing = own ? kOwnLineShare * weight : weight;
            for (int m = from; m <= to; ++m)
                cost[m + reach] += passing + weight * Depth(l, lines[j], axis, m);
            if (lo >= 0) add(last + 1, reach, passing);
            if (hi <= 0) add(-reach, first - 1, passing);
        }
        double running = 0;
        for (int i = 0; i < n; ++i) {
            running += extra[i];
            cost[i] += running;
        }
        return cost;
    }

    // The least move of `second` less that of `first` (first before it on
    // `axis`) that keeps them as they must stand: parted by their gap when
    // they collided or one passed the other, no closer than they were drawn
    // (nor than their gap) when they only stand in line; none (minus
    // infinity) when they cannot meet.
    double PairNeed(size_t first, size_t second, int axis) const {
        const PairKey key = Key(first, second);
        if (settled.count(key)) return -kInfinite;  // fixed where their rows put them
        const auto at = parted.find(key);
        const bool isParted = at != parted.end() && at->second == axis;
        if (!isParted && !InLine(labels[first], labels[second], axis)) return -kInfinite;
        double move = PartingMove(labels[first], labels[second], axis);
        if (!isParted) move = std::min(move, 0.0);
        return std::ceil(move - 1e-9);
    }

    // The moves of the members (in their order on `axis`) of least weight
    // that keep every two neighbours as PairNeed asks, and each neighbour
    // at least `floors[i]` further than the one before (minus infinity:
    // no floor); that weight, infinite when no places exist.
    double Arrange(const std::vector<size_t>& members, int axis, const std::vector<double>& floors,
                   std::vector<int>& moves) const {
        // No text moves further than its reach; sizes are limited, so this
        // is a few hundred units.
        double largest = 0;
        for (size_t m : members) largest = std::max(largest, labels[m].shape.height);
        const int reach = static_cast<int>(std::ceil(kMostMove * largest));
        const int n = 2 * reach + 1;
        std::vector<double> need(members.size(), -kInfinite);
        for (size_t i = 1; i < members.size(); ++i)
            need[i] = std::max(PairNeed(members[i - 1], members[i], axis), floors[i]);
        std::vector<std::vector<double>> best(members.size());
        std::vector<std::vector<int>> from(members.size());
        best[0] = Costs(labels[members[0]], axis, reach);
        for (size_t i = 1; i < members.size(); ++i) {
            // Prefix least of the previous member's best, and where.
            const std::vector<double>& prev = best[i - 1];
            std::vector<double> least(n);
            std::vector<int> at(n);
            for (int j = 0; j < n; ++j) {
                if (j == 0 || prev[j] < least[j - 1]) {
                    least[j] = prev[j];
                    at[j] = j;
                } else {
                    least[j] = least[j - 1];
                    at[j] = at[j - 1];
                }
            }
            std::vector<double> cost = Costs(labels[members[i]], axis, reach);
            from[i].assign(n, -1);
            for (int j = 0; j < n; ++j) {
                int limit = n - 1;
                if (need[i] != -kInfinite) {
                    const double l = j - need[i];
                    if (l < 0) {
                        cost[j] = kInfinite;
                        continue;
                    }
                    limit = static_cast<int>(std::min<double>(l, n - 1));
                }
                cost[j] += least[limit];
                from[i][j] = at[limit];
            }
            best[i] = std::move(cost);
        }
        const std::vector<double>& last = best.back();
        int j = static_cast<int>(std::min_element(last.begin(), last.end()) - last.begin());
        const double weight = last[j];
        if (!std::isfinite(weight)) return kInfinite;
        moves.assign(members.size(), 0);
        for (size_t i = members.size(); i-- > 0;) {
            moves[i] = j - reach;
            if (i > 0) j = from[i][j];
        }
        return weight;
    }

    // Spreads a group along its order on `axis`. The walk along the group
    // keeps neighbours apart; two members further apart in the order that
    // stand in line are kept apart by floors on the links between them:
    // each such pair the walk leaves too close gets, on every link between
    // them but its last, at least the spacing the walk gave it, and on its
    // last link what the floors before it leave of the pair's need, and the
    // group is spread again. Floors only grow (each pair too close raises
    // one), so a pair kept once stays kept, and the walk ends.
    void SpreadGroup(std::vector<size_t> members, int axis) {
        std::sort(members.begin(), members.end(),
                  [&](size_t a, size_t b) { return Before(labels[a], labels[b], axis); });
        std::vector<double> floors(members.size(), -kInfinite);
        std::vector<int> moves;
        while (std::isfinite(Arrange(members, axis, floors, moves))) {
            bool tightened = false;
            auto raise = [&](size_t link, double floor) {
                if (floor <= floors[link]) return;
                floors[link] = floor;
                tightened = true;
            };
            for (size_t a = 0; a < members.size(); ++a) {
                for (size_t b = a + 2; b < members.size(); ++b) {
                    const double need = PairNeed(members[a], members[b], axis);
                    if (need - (moves[b] - moves[a]) <= 0) continue;
                    double before = 0;  // what the floors of the links before the last hold
                    for (size_t l = a + 1; l < b; ++l) {
                        raise(l, moves[l] - moves[l - 1]);
                        before += floors[l];
                    }
                    raise(b, need - before);
                }
            }
            if (!tightened) {
                for (size_t i = 0; i < members.size(); ++i) labels[members[i]].move[axis] = moves[i];
                return;
            }
        }
        if (!Stagger(members, axis) && !TryTheOtherAxis(members, axis)) GiveUp(members);
    }

    // A group that finds no places on `axis` parts its pairs on the other
    // axis instead, once: each pair was put on this axis as the cheaper
    // for the two alone, not for their group. False when all its pairs
    // have been tried on both.
    bool TryTheOtherAxis(const std::vector<size_t>& members, int axis) {
        std::vector<PairKey> pairs;
        for (size_t i = 0; i < members.size(); ++i) {
            for (size_t j = i + 1; j < members.size(); ++j) {
                const PairKey key = Key(members[i], members[j]);
                const auto at = parted.find(key);
                if (at != parted.end() && at->second == axis && !turned.count(key)) pairs.push_back(key);
            }
        }
        for (const PairKey& key : pairs) {
            parted[key] = 1 - axis;
            joined.erase({key, 1 - axis});
            turned.insert(key);
        }
        return !pairs.empty();
    }

    // Takes the pair out of the spreading into `into` (none: it may be
    // found again).
    void Release(PairKey key, std::set<PairKey>* into) {
        parted.erase(key);
        joined.erase({key, 0});
        joined.erase({key, 1});
        if (into) into->insert(key);
    }

    // A group that finds no places moves nothing: its texts go back to
    // their drawn places and stay there (those set in place already stay
    // where they are), and its pairs are not tried again.
    void GiveUp(const std::vector<size_t>& members) {
        for (size_t i = 0; i < members.size(); ++i) {
            Label& l = labels[members[i]];
            if (!l.fixed[0] && !l.fixed[1]) l.move[0] = l.move[1] = 0;
            l.fixed[0] = l.fixed[1] = true;
            for (size_t j = i + 1; j < members.size(); ++j) Release(Key(members[i], members[j]), &givenUp);
        }
    }

    // The texts of a failed group on `axis` (in their order) that form a
    // crowded row on it: of one angle, their base line along `axis` and on
    // one page line, each parted on `axis` from another of them, none set
    // in place yet; the most numerous such line.
    std::vector<size_t> RowOf(const std::vector<size_t>& members, int axis) const {
        std::map<std::pair<int, int>, std::vector<size_t>> lines;  // (quarter, base line) -> texts
        auto lineOf = [&](const Label& l) { return std::make_pair(l.quarter, axis == 0 ? l.drawn.y : l.drawn.x); };
        for (size_t m : members) {
            const Label& l = labels[m];
            if (l.quarter < 0 || l.alongAxis != axis || l.fixed[0] || l.fixed[1]) continue;
            const bool crowded = std::any_of(members.begin(), members.end(), [&](size_t o) {
                const auto at = parted.find(Key(m, o));
                return o != m && at != parted.end() && at->second == axis && lineOf(labels[o]) == lineOf(l);
            });
            if (crowded) lines[lineOf(l)].push_back(m);
        }
        std::vector<size_t> row;
        for (const auto& [line, texts] : lines)
            if (texts.size() > row.size()) row = texts;
        return row;
    }

    // A row of texts on one line that cannot stand apart along it within
    // their reach stands in staggered rows across it instead, as dimension
    // texts are drafted where they crowd: every second text (or third, ...)
    // one row further out, each at its own station along the row. The
    // fewest rows whose texts stand apart along each row; of the sides and
    // the texts that stay in the first row, the one that lands on the
    // fewest other texts, and of those the one of least weight. The row's
    // texts are then set in place; the other texts of the group are let go,
    // to be parted from them afresh. False when no rows fit within the
    // reach.
    bool Stagger(const std::vector<size_t>& members, int axis) {
        const std::vector<size_t> row = RowOf(members, axis);
        if (row.size() < 2) return false;
        const int across = 1 - axis;
        double height = 0;
        double size = 0;
        double reach = kInfinite;
        for (size_t m : row) {
            const Label& l = labels[m];
            height = std::max(height, l.inkSpan[across].hi - l.inkSpan[across].lo);
            size = std::max(size, l.shape.height);
            reach = std::min(reach, kMostMove * l.shape.height);
        }
        const int pitch = static_cast<int>(std::ceil(height + kAcrossGap * size));
        const int n = static_cast<int>(row.size());
        for (int rows = 2; rows <= n && (rows - 1) * pitch <= reach; ++rows) {
            bool apart = true;
            for (int i = 0; apart && i < n; ++i)
                for (int j = i + rows; apart && j < n; j += rows)
                    apart = PartingMove(labels[row[i]], labels[row[j]], axis) <= 0;
            if (!apart) continue;
            std::pair<int, double> best{0, kInfinite};  // texts landed on, weight
            std::vector<std::pair<int, int>> bestMoves;
            for (int side : {1, -1}) {
                for (int phase = 0; phase < rows; ++phase) {
                    std::vector<std::pair<int, int>> moves(n);
                    std::pair<int, double> weight{0, 0.0};
                    for (int i = 0; i < n && std::isfinite(weight.second); ++i) {
                        const int out = side * ((i + phase) % rows) * pitch;
                        Label l = labels[row[i]];
                        l.move[axis] = 0;
                        const int r = std::abs(out);
                        weight.second += Costs(l, across, r)[out + r];
                        moves[i] = axis == 0 ? std::make_pair(0, out) : std::make_pair(out, 0);
                        if (out == 0 || !std::isfinite(weight.second)) continue;
                        l.move[across] = out;
                        for (size_t j = 0; j < labels.size(); ++j) {
                            if (labels[j].ink.empty() || std::count(row.begin(), row.end(), j)) continue;
                            if (Near(l, labels[j]) && Collide(l, labels[j])) ++weight.first;
                        }
                    }
                    if (std::isfinite(weight.second) && weight < best) {
                        best = weight;
                        bestMoves = moves;
                    }
                }
            }
            if (!std::isfinite(best.second)) continue;
            for (int i = 0; i < n; ++i) {
                Label& l = labels[row[i]];
                l.move[0] = bestMoves[i].first;
                l.move[1] = bestMoves[i].second;
                l.fixed[0] = l.fixed[1] = true;
                for (size_t m : members) {
                    if (m == row[i]) continue;
                    const bool inRow = std::count(row.begin(), row.end(), m) > 0;
                    Release(Key(row[i], m), inRow ? &settled : nullptr);
                }
            }
            return true;
        }
        return false;
    }

    // The pairs spread together on `axis`: those parted on it, and those
    // parted on the other that passed each other on it.
    std::vector<PairKey> PairsOn(int axis) const {
        std::vector<PairKey> pairs;
        for (const auto& [key, p] : parted)
            if (p == axis) pairs.push_back(key);
        for (const auto& [key, p] : joined)
            if (p == axis) pairs.push_back(key);
        return pairs;
    }

    // The groups of texts spread on `axis`: texts joined by its pairs.
    std::vector<std::vector<size_t>> Groups(int axis) const {
        const std::vector<PairKey> pairs = PairsOn(axis);
        const std::vector<size_t> root = JoinedThrough(labels.size(), pairs);
        std::map<size_t, std::vector<size_t>> groups;
        for (const PairKey& key : pairs) {
            groups[root[key.first]].push_back(key.first);
            groups[root[key.first]].push_back(key.second);
        }
        std::vector<std::vector<size_t>> out;
        for (auto& [r, g] : groups) {
            std::sort(g.begin(), g.end());
            g.erase(std::unique(g.begin(), g.end()), g.end());
            out.push_back(g);
        }
        return out;
    }

    bool Near(const Label& a, const Label& b) const {
        // Boxes more than a size apart on either axis neither collide nor
        // pass each other.
        const double reachBy = std::max(a.shape.height, b.shape.height);
        for (int k = 0; k < 2; ++k) {
            if (Overlap(InkNow(a, k), InkNow(b, k)) < -reachBy &&
                Overlap(a.inkSpan[k], b.inkSpan[k]) < -reachBy)
                return false;
        }
        return true;
    }

    // Pairs that collide or passed each other and are not parted yet.
    bool FindNewPairs() {
        bool found = false;
        for (size_t i = 0; i < labels.size(); ++i) {
            if (labels[i].ink.empty()) continue;
            for (size_t j = i + 1; j < labels.size(); ++j) {
                if (labels[j].ink.empty()) continue;
                const PairKey key{i, j};
                if (givenUp.count(key) || settled.count(key)) continue;
                if (!Near(labels[i], labels[j])) continue;
                int axis = 0;
                const auto at = parted.find(key);
                if (at != parted.end()) {
                    // Held apart on one axis, they may still pass each
                    // other on the other.
                    if (Passed(labels[i], labels[j], axis) && axis != at->second &&
                        joined.insert({key, axis}).second)
                        found = true;
                } else if (Collide(labels[i], labels[j])) {
                    const int chosen = ChooseAxis(i, j);
                    parted[key] = chosen;
                    found = true;
                } else if (Passed(labels[i], labels[j], axis)) {
                    parted[key] = axis;
                    found = true;
                }
            }
        }
        return found;
    }

    // Whether label `i`, where it stands now, keeps clear of every other:
    // it collides with none and passed none, and stands from each at least
    // their gap apart on some axis, unless both stand as drawn.
    bool Clear(size_t i) const {
        const Label& a = labels[i];
        for (size_t j = 0; j < labels.size(); ++j) {
            const Label& b = labels[j];
            if (j == i || b.ink.empty() || !Near(a, b)) continue;
            int axis = 0;
            if (Collide(a, b) || Passed(a, b, axis)) return false;
            if (a.move[0] == 0 && a.move[1] == 0 && b.move[0] == 0 && b.move[1] == 0) continue;
            bool apart = false;
            for (int k = 0; k < 2 && !apart; ++k) {
                const bool aFirst = Before(a, b, k);
                const Label& first = aFirst ? a : b;
                const Label& second = aFirst ? b : a;
                apart = second.move[k] - first.move[k] >= PartingMove(first, second, k) - 1e-9;
            }
            if (!apart) return false;
        }
        return true;
    }

    // A text whose collision existed only in an earlier round (its
    // neighbour has since gone elsewhere) goes back, on both axes or on
    // one, where it stands clear there.
    void TakeBackLeftoverMoves() {
        bool changed = true;
        while (changed) {
            changed = false;
            for (size_t i = 0; i < labels.size(); ++i) {
                Label& l = labels[i];
                if (l.ink.empty() || l.fixed[0] || l.fixed[1]) continue;
                const std::pair<int, int> was{l.move[0], l.move[1]};
                if (was == std::make_pair(0, 0)) continue;
                // Back on both axes, else on one.
                std::vector<std::pair<int, int>> tries{{0, 0}};
                if (was.first != 0 && was.second != 0) tries.insert(tries.end(), {{0, was.second}, {was.first, 0}});
                for (const auto& [x, y] : tries) {
                    l.move[0] = x;
                    l.move[1] = y;
                    if (Clear(i)) {
                        changed = true;
                        break;
                    }
                    l.move[0] = was.first;
                    l.move[1] = was.second;
                }
            }
        }
    }

    // The pairs that are worse than as drawn: they collide and did not, a
    // text passed another, or two equal texts of different places met.
    std::vector<PairKey> Faults() const {
        std::vector<PairKey> found;
        for (size_t i = 0; i < labels.size(); ++i) {
            const Label& a = labels[i];
            if (a.ink.empty()) continue;
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const Label& b = labels[j];
                if (b.ink.empty() || !Near(a, b)) continue;
                int axis = 0;
                const bool met = a.drawn.text == b.drawn.text && a.drawn.attributes == b.drawn.attributes &&
                                 a.drawn.x + a.move[0] == b.drawn.x + b.move[0] &&
                                 a.drawn.y + a.move[1] == b.drawn.y + b.move[1];
                if (met || Passed(a, b, axis) || (Collide(a, b) && !drawnCollisions.count({i, j})))
                    found.push_back({i, j});
            }
        }
        return found;
    }

    // Whatever stopped the spreading (all pairs parted, the round limit, a
    // group given up while its texts had moved on the other axis), the
    // figure keeps no fault it did not have as drawn: the texts joined to
    // a faulty pair (by pairs parted, staggered or given up) go back to
    // their drawn places until none is left. All texts as drawn have none.
    void TakeBackFaults() {
        for (std::vector<PairKey> faults = Faults(); !faults.empty(); faults = Faults()) {
            std::vector<PairKey> pairs(settled.begin(), settled.end());
            pairs.insert(pairs.end(), givenUp.begin(), givenUp.end());
            for (const auto& [key, axis] : parted) pairs.push_back(key);
            for (const auto& [key, axis] : joined) pairs.push_back(key);
            const std::vector<size_t> root = JoinedThrough(labels.size(), pairs);
            std::set<size_t> back;
            for (const PairKey& f : faults) {
                back.insert(root[f.first]);
                back.insert(root[f.second]);
            }
            for (size_t i = 0; i < labels.size(); ++i) {
                if (!back.count(root[i])) continue;
                labels[i].move[0] = labels[i].move[1] = 0;
            }
        }
    }

    void Run() {
        for (size_t i = 0; i < labels.size(); ++i) {
            if (labels[i].ink.empty()) continue;
            for (size_t j = i + 1; j < labels.size(); ++j) {
                if (!labels[j].ink.empty() && Near(labels[i], labels[j]) && Collide(labels[i], labels[j]))
                    drawnCollisions.insert({i, j});
            }
        }
        for (int round = 0; round < kMostRounds && FindNewPairs(); ++round) {
            for (int axis : {1, 0}) {
                for (const std::vector<size_t>& g : Groups(axis)) SpreadGroup(g, axis);
            }
        }
        TakeBackLeftoverMoves();
        TakeBackFaults();
    }
};

bool SameDrawing(const FigureText& a, const FigureText& b) {
    return a.x == b.x && a.y == b.y && a.text == b.text && a.attributes == b.attributes;
}

}  // namespace

std::vector<PagePoint> TextBox(const FigureText& t) {
    const TextShape s = ShapeOf(t.attributes);
    const DrawnCells c = CellsOf(t.text, s);
    if (!s.placeable || c.first < 0) return {};
    return LocalBox(t, s, c.first, c.last, 0, s.height);
}

std::vector<PagePoint> InkBox(const FigureText& t) {
    const TextShape s = ShapeOf(t.attributes);
    const DrawnCells c = CellsOf(t.text, s);
    if (!s.placeable || c.first < 0) return {};
    const auto band = InkBand(c, s);
    return LocalBox(t, s, c.first, c.last, band.first, band.second);
}

double SharedArea(const std::vector<PagePoint>& a, const std::vector<PagePoint>& b) {
    if (a.empty() || b.empty()) return 0;
    // The clipping edges must run counter-clockwise (in the usual sense of
    // the cross product), whichever way the box was turned.
    std::vector<PagePoint> clip = b;
    double twice = 0;
    for (size_t i = 0; i < clip.size(); ++i)
        twice += Cross({0, 0}, clip[i], clip[(i + 1) % clip.size()]);
    if (twice < 0) std::reverse(clip.begin(), clip.end());
    std::vector<PagePoint> shared = a;
    for (size_t i = 0; i < clip.size() && !shared.empty(); ++i)
        shared = ClipByEdge(shared, clip[i], clip[(i + 1) % clip.size()]);
    return shared.size() < 3 ? 0 : PolygonArea(shared);
}

bool Overprints(const FigureText& a, const FigureText& b) {
    if (SameDrawing(a, b)) return false;
    return PlacedOverprint(MakeLabel(a, 0), MakeLabel(b, 1));
}

bool RunTogether(const FigureText& a, const FigureText& b) {
    if (SameDrawing(a, b)) return false;
    return PlacedRunTogether(MakeLabel(a, 0), MakeLabel(b, 1));
}

std::vector<size_t> KeepTextsApart(std::vector<FigureText>& texts,
                                   const std::vector<FigureLine>& lines, double pageRight,
                                   double pageBottom) {
    std::vector<Label> labels;
    for (size_t i = 0; i < texts.size(); ++i) {
        bool copy = false;
        for (Label& l : labels) {
            if (SameDrawing(l.drawn, texts[i])) {
                l.copies.push_back(i);
                copy = true;
                break;
            }
        }
        if (!copy) labels.push_back(MakeLabel(texts[i], i));
    }
    SetLevelKeys(labels);
    Spreader s{labels, lines, {pageRight, pageBottom}, std::vector<int>(lines.size(), 0), {}, {}, {}, {}};
    for (Label& l : labels) {
        for (size_t j = 0; j < lines.size(); ++j) {
            if (!RunsUnder(l, lines[j])) continue;
            l.ownLines.push_back(j);
            ++s.owners[j];
        }
    }
    s.Run();
    std::vector<size_t> moved;
    for (const Label& l : labels) {
        if (l.move[0] == 0 && l.move[1] == 0) continue;
        for (size_t i : l.copies) {
            texts[i].x += l.move[0];
            texts[i].y += l.move[1];
            moved.push_back(i);
        }
    }
    std::sort(moved.begin(), moved.end());
    return moved;
}

}  // namespace figures
