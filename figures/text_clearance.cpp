#include "figures/text_clearance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/format.h"
#include "core/textfile.h"
#include "figures/figure_file.h"

namespace figures {

namespace {

// Two boxes overprint when they share more than this part of the smaller.
constexpr double kOverprintShare = 0.10;
// A moved text keeps this part of its size between itself and the text it
// clears, so the two read as two lines and not as one smudge.
constexpr double kGapShare = 0.10;
// A moved text never goes further than this many of its sizes: a place
// further away would no longer read as the label of what it stood at.
constexpr double kMostSizesAway = 6;

struct TextShape {
    double height = 0;     // the first size: from the base line up
    double fullWidth = 0;  // the second size: a full-width character
    double angle = 0;      // degrees, counter-clockwise on the page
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
    return s;
}

// cos 90° is 6e-17, not 0: left so, it would tip a distance worked out
// along a turned text over a whole unit when rounded up.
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

// Where the box lies along the direction d: the least and the greatest
// projection of its corners.
std::pair<double, double> Span(const std::vector<PagePoint>& box, PagePoint d) {
    double lo = box[0].x * d.x + box[0].y * d.y;
    double hi = lo;
    for (const PagePoint& p : box) {
        const double v = p.x * d.x + p.y * d.y;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

Rect Bounds(const std::vector<PagePoint>& box) {
    Rect r{box[0].x, box[0].y, box[0].x, box[0].y};
    for (const PagePoint& p : box) {
        r.left = std::min(r.left, p.x);
        r.right = std::max(r.right, p.x);
        r.top = std::min(r.top, p.y);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

bool SamePlace(const FigureText& a, const FigureText& b) {
    return a.x == b.x && a.y == b.y && a.text == b.text && a.attributes == b.attributes;
}

// A text with its box worked out once: a figure holds a few hundred texts,
// and every pair of them is looked at.
struct Placed {
    FigureText text;
    std::vector<PagePoint> box;
    Rect bounds;
    double area = 0;
};

Placed Place(const FigureText& t) {
    Placed p{t, TextBox(t), {}, 0};
    if (!p.box.empty()) {
        p.bounds = Bounds(p.box);
        p.area = PolygonArea(p.box);
    }
    return p;
}

bool BoundsMeet(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The area two texts share; none for one text drawn twice at one place.
double Shared(const Placed& a, const Placed& b) {
    if (a.box.empty() || b.box.empty() || !BoundsMeet(a.bounds, b.bounds)) return 0;
    if (SamePlace(a.text, b.text)) return 0;
    return SharedArea(a.box, b.box);
}

bool PlacedOverprint(const Placed& a, const Placed& b) {
    return Shared(a, b) > kOverprintShare * std::min(a.area, b.area);
}

// Whether `other` stands in the way of `moved`: they share more than a
// touch (a whisker of area left by the rounding of a turned text aside).
bool InTheWay(const Placed& moved, const Placed& other) {
    return Shared(moved, other) > 1e-6 * std::min(moved.area, other.area);
}

FigureText MovedBy(const FigureText& t, PagePoint dir, double distance) {
    FigureText m = t;
    m.x = static_cast<int>(t.x + FigRound(dir.x * distance));
    m.y = static_cast<int>(t.y + FigRound(dir.y * distance));
    return m;
}

// The least distance along `dir` that takes text `index` clear of every
// other text and leaves it inside `allowed`; none when there is no such
// place within reach.
std::optional<double> ClearDistance(const std::vector<Placed>& placed, size_t index, PagePoint dir,
                                    const Rect& allowed) {
    const FigureText& t = placed[index].text;
    const TextShape shape = ShapeOf(t.attributes);
    const double gap = std::ceil(kGapShare * shape.height);
    const double reach = kMostSizesAway * shape.height;
    double distance = 0;
    while (distance <= reach) {
        const Placed moved = Place(MovedBy(t, dir, distance));
        if (!Within(moved.bounds, allowed)) return std::nullopt;
        const double from = Span(moved.box, dir).first;
        double further = 0;
        for (size_t j = 0; j < placed.size(); ++j) {
            if (j == index || !InTheWay(moved, placed[j])) continue;
            // Just past the far side of the text in the way, and the gap.
            const double beyond = Span(placed[j].box, dir).second - from + gap;
            further = std::max(further, std::max(beyond, 1.0));
        }
        if (further == 0) return distance;
        distance += std::ceil(further);
    }
    return std::nullopt;
}

bool OverprintsAnEarlier(const std::vector<Placed>& placed, size_t index) {
    for (size_t j = 0; j < index; ++j) {
        if (PlacedOverprint(placed[j], placed[index])) return true;
    }
    return false;
}

}  // namespace

std::vector<PagePoint> TextBox(const FigureText& t) {
    const TextShape s = ShapeOf(t.attributes);
    double advance = 0;
    double first = -1;
    double last = -1;
    std::string rest = t.text;
    while (!rest.empty()) {
        const std::string ch = core::FirstChar(rest);
        rest.erase(0, ch.size());
        const double cell = core::GetStrByteLen(ch) >= 2 ? s.fullWidth : s.fullWidth / 2;
        if (ch != " ") {
            if (first < 0) first = advance;
            last = advance + cell;
        }
        advance += cell;
    }
    if (first < 0) return {};
    const PagePoint u = Along(s);
    const PagePoint v = Up(s);
    auto at = [&](double along, double up) {
        return PagePoint{t.x + u.x * along + v.x * up, t.y + u.y * along + v.y * up};
    };
    return {at(first, 0), at(last, 0), at(last, s.height), at(first, s.height)};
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
    return PlacedOverprint(Place(a), Place(b));
}

std::vector<size_t> ClearOverprints(std::vector<FigureText>& texts, double pageRight,
                                    double pageBottom) {
    std::vector<Placed> placed;
    placed.reserve(texts.size());
    for (const FigureText& t : texts) placed.push_back(Place(t));
    std::vector<size_t> moved;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!OverprintsAnEarlier(placed, i)) continue;
        const Rect& own = placed[i].bounds;
        const Rect allowed{std::min(0.0, own.left), std::min(0.0, own.top),
                           std::max(pageRight, own.right), std::max(pageBottom, own.bottom)};
        const PagePoint up = Up(ShapeOf(texts[i].attributes));
        const PagePoint down{-up.x, -up.y};
        const std::optional<double> upward = ClearDistance(placed, i, up, allowed);
        const std::optional<double> downward = ClearDistance(placed, i, down, allowed);
        if (!upward && !downward) continue;
        const bool goUp = upward && (!downward || *upward <= *downward);
        texts[i] = goUp ? MovedBy(texts[i], up, *upward) : MovedBy(texts[i], down, *downward);
        placed[i] = Place(texts[i]);
        moved.push_back(i);
    }
    return moved;
}

}  // namespace figures
