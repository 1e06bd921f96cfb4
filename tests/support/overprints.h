// Texts of a figure that cannot be read apart, measured the way the report
// viewer lays them out (its scene of glyph cells), not the way the figure
// writer reckons them.
//
// A text's ink box runs along its base line from the start of its first
// drawn glyph cell to the end of its last one and, across, over the band
// the viewer's font inks: 0.10 to 0.90 of the character size above the
// base line for a text of one-byte characters, 0.03 to 0.97 for one with a
// character of two bytes. Two texts
//   - overprint when their ink boxes share more than 3 % of the smaller
//     (the font's characters begin to touch at about 4 %);
//   - run together when they stand on one line (the same angle, their ink
//     boxes sharing at least half the lower height across) and their facing
//     characters, both of one byte, lie less than a quarter of the smaller
//     size apart along it;
//   - stand against a number's end when they are at different angles and
//     the ink of one reaches into the strip a quarter of the smaller size
//     long before the first or after the last character of the other, where
//     that character is of one byte, across that text's ink band.
// The same text drawn twice at one place does none of these.
//
// Compared with the same figure as drawn (before its texts were kept
// apart), the figure as written must also
//   - differ in text anchors only;
//   - keep one text drawn twice at one place as one, and equal texts of
//     different places apart (else a label is lost);
//   - keep the order of any two texts on an axis where they stood in line
//     (their ink boxes sharing the other axis, as drawn or as written): a
//     text that passed another changed their order. Two texts of one angle
//     whose base lines lie on one line are level across it and have no
//     order there;
//   - keep every text within three of its sizes of its drawn anchor.
//
// The report's figures turn texts by multiples of 90 degrees only, so the
// bounds of a text's glyph cells are its box; a text at any other angle is
// reported as one this measure cannot judge.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/viewer/figure_file.h"
#include "app/viewer/figure_scene.h"
#include "core/textfile.h"

namespace testsupport {

struct DrawnText {
    const viewer::FigureCommand* command = nullptr;
    double lo[2] = {0, 0}, hi[2] = {0, 0};  // ink box: x and y
    double size = 0;
    int angle = 0;
    std::string lowChar, highChar;  // the glyphs at the low and the high end of its base line's axis
    int alongAxis = 0;              // 0: x, 1: y
    double baseLine = 0;            // the anchor on the axis across its base line
};

inline bool TwoBytes(const std::string& ch) { return core::GetStrByteLen(ch) >= 2; }

// The ink box of every text command that draws a character.
inline std::vector<DrawnText> DrawnTexts(const viewer::Figure& f) {
    std::vector<DrawnText> out;
    for (const viewer::FigureCommand& c : f.commands) {
        if (c.letter != 'K' || c.args.size() < 6) continue;
        viewer::Figure one;  // no size line: the scene holds the text alone
        one.commands = {c};
        const viewer::FigureScene scene = viewer::BuildScene(one);
        std::vector<viewer::SceneGlyph> drawn;
        for (const viewer::SceneGlyph& g : scene.glyphs) {
            if (g.ch != " ") drawn.push_back(g);
        }
        if (drawn.empty()) continue;
        bool wide = false;
        for (const viewer::SceneGlyph& g : drawn) wide = wide || TwoBytes(g.ch);
        const double low = wide ? 0.03 : 0.10;
        const double high = wide ? 0.97 : 0.90;
        DrawnText t;
        t.command = &c;
        t.angle = ((c.args[4] % 360) + 360) % 360;
        t.size = drawn.front().height;
        const double rad = t.angle * 3.14159265358979323846 / 180.0;
        const double ux = std::round(std::cos(rad) * 1e9) / 1e9, uy = -std::round(std::sin(rad) * 1e9) / 1e9;
        const double vx = -std::round(std::sin(rad) * 1e9) / 1e9, vy = -std::round(std::cos(rad) * 1e9) / 1e9;
        t.lo[0] = t.lo[1] = 1e300;
        t.hi[0] = t.hi[1] = -1e300;
        for (const viewer::SceneGlyph& g : drawn) {
            for (double along : {0.0, g.cellWidth}) {
                for (double up : {low * g.height, high * g.height}) {
                    const double x = g.origin.x + ux * along + vx * up;
                    const double y = g.origin.y + uy * along + vy * up;
                    t.lo[0] = std::min(t.lo[0], x);
                    t.hi[0] = std::max(t.hi[0], x);
                    t.lo[1] = std::min(t.lo[1], y);
                    t.hi[1] = std::max(t.hi[1], y);
                }
            }
        }
        t.alongAxis = (t.angle == 90 || t.angle == 270) ? 1 : 0;
        t.baseLine = t.alongAxis == 0 ? c.args[1] : c.args[0];
        // A text at 0° or 270° runs towards the high end of its axis.
        const bool forward = t.angle == 0 || t.angle == 270;
        t.lowChar = forward ? drawn.front().ch : drawn.back().ch;
        t.highChar = forward ? drawn.back().ch : drawn.front().ch;
        out.push_back(t);
    }
    return out;
}

inline std::string Describe(const viewer::FigureCommand& c) {
    return "'" + c.text + "' (" + std::to_string(c.args[0]) + ", " + std::to_string(c.args[1]) +
           ", line " + std::to_string(c.lineNo) + ")";
}

inline double Shared(const DrawnText& a, const DrawnText& b, int axis) {
    return std::min(a.hi[axis], b.hi[axis]) - std::max(a.lo[axis], b.lo[axis]);
}

inline bool SameDrawing(const viewer::FigureCommand& a, const viewer::FigureCommand& b) {
    return a.text == b.text && a.args == b.args;
}

inline bool Overprint(const DrawnText& a, const DrawnText& b) {
    const double w = Shared(a, b, 0), h = Shared(a, b, 1);
    if (w <= 0 || h <= 0) return false;
    const double areaA = (a.hi[0] - a.lo[0]) * (a.hi[1] - a.lo[1]);
    const double areaB = (b.hi[0] - b.lo[0]) * (b.hi[1] - b.lo[1]);
    return w * h > 0.03 * std::min(areaA, areaB);
}

// Whether the ink of `other` reaches into the strip a quarter size long
// past an end of `number` whose character there is of one byte, at another
// angle.
inline bool AgainstNumberEnd(const DrawnText& number, const DrawnText& other) {
    if (number.angle == other.angle || number.angle % 90 != 0) return false;
    const int along = number.alongAxis, across = 1 - along;
    const double g = 0.25 * std::min(number.size, other.size);
    const double strips[2][2] = {{number.lo[along] - g, number.lo[along]}, {number.hi[along], number.hi[along] + g}};
    const bool oneByte[2] = {!TwoBytes(number.lowChar), !TwoBytes(number.highChar)};
    for (int end = 0; end < 2; ++end) {
        if (!oneByte[end]) continue;
        const double w = std::min(strips[end][1], other.hi[along]) - std::max(strips[end][0], other.lo[along]);
        const double h = std::min(number.hi[across], other.hi[across]) - std::max(number.lo[across], other.lo[across]);
        // The scene's turned glyphs carry rounding noise (cos 90° is 6e-17):
        // ink that only meets the strip's edge does not reach into it.
        if (w > 1e-6 && h > 1e-6) return true;
    }
    return false;
}

inline bool RunTogether(const DrawnText& a, const DrawnText& b) {
    if (a.angle != b.angle || a.angle % 90 != 0) return false;
    const int along = a.alongAxis, across = 1 - along;
    const double lower = std::min(a.hi[across] - a.lo[across], b.hi[across] - b.lo[across]);
    if (Shared(a, b, across) < 0.5 * lower) return false;
    const bool aFirst = a.lo[along] < b.lo[along] || (a.lo[along] == b.lo[along] && a.hi[along] <= b.hi[along]);
    const DrawnText& first = aFirst ? a : b;
    const DrawnText& second = aFirst ? b : a;
    if (TwoBytes(first.highChar) || TwoBytes(second.lowChar)) return false;
    return second.lo[along] - first.hi[along] < 0.25 * std::min(a.size, b.size) - 1e-6;
}

// Every pair of texts of the figure that overprint or run together,
// described for a failure message; a text turned by another angle than a
// multiple of 90 degrees is listed too.
inline std::vector<std::string> OverprintedPairs(const viewer::Figure& f) {
    std::vector<std::string> found;
    const std::vector<DrawnText> texts = DrawnTexts(f);
    for (const DrawnText& t : texts) {
        if (t.command->args[4] % 90 != 0) found.push_back("turned text " + Describe(*t.command));
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const DrawnText& a = texts[j];
            const DrawnText& b = texts[i];
            if (SameDrawing(*a.command, *b.command)) continue;
            if (Overprint(a, b)) {
                found.push_back(Describe(*a.command) + " / " + Describe(*b.command));
            } else if (RunTogether(a, b)) {
                found.push_back("run together " + Describe(*a.command) + " / " + Describe(*b.command));
            } else if (AgainstNumberEnd(a, b) || AgainstNumberEnd(b, a)) {
                found.push_back("against a number's end " + Describe(*a.command) + " / " + Describe(*b.command));
            }
        }
    }
    return found;
}

// What changed for the worse from the figure as drawn to the figure as
// written, besides the pairs OverprintedPairs finds in the written one:
// commands other than text anchors that differ, a text drawn twice at one
// place that came apart, equal texts of different places that met, two
// texts in line whose order changed, and a text moved more than three of
// its sizes.
inline std::vector<std::string> KeptApartFaults(const viewer::Figure& drawn, const viewer::Figure& written) {
    std::vector<std::string> found;
    if (drawn.commands.size() != written.commands.size()) return {"a different number of commands"};
    for (size_t i = 0; i < drawn.commands.size(); ++i) {
        const viewer::FigureCommand& a = drawn.commands[i];
        const viewer::FigureCommand& b = written.commands[i];
        const bool sameButAnchor = a.letter == 'K' && b.letter == 'K' && a.text == b.text &&
                                   a.args.size() == b.args.size() &&
                                   std::equal(a.args.begin() + 2, a.args.end(), b.args.begin() + 2);
        if (!(a.letter == b.letter && a.args == b.args && a.text == b.text) && !sameButAnchor)
            found.push_back("changed command at line " + std::to_string(b.lineNo));
    }
    if (!found.empty()) return found;
    const std::vector<DrawnText> before = DrawnTexts(drawn);
    const std::vector<DrawnText> after = DrawnTexts(written);
    if (before.size() != after.size()) return {"a different number of texts"};
    for (size_t i = 0; i < after.size(); ++i) {
        const double moved = std::hypot(after[i].command->args[0] - before[i].command->args[0],
                                        after[i].command->args[1] - before[i].command->args[1]);
        if (moved > 3 * before[i].size)
            found.push_back("moved " + std::to_string(moved / before[i].size) + " sizes " + Describe(*after[i].command));
    }
    for (size_t i = 0; i < after.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const std::string pair = Describe(*after[j].command) + " / " + Describe(*after[i].command);
            if (SameDrawing(*before[j].command, *before[i].command)) {
                if (!SameDrawing(*after[j].command, *after[i].command)) found.push_back("came apart " + pair);
                continue;
            }
            if (SameDrawing(*after[j].command, *after[i].command)) found.push_back("label lost " + pair);
            for (int k = 0; k < 2; ++k) {
                const int o = 1 - k;
                const bool inLine = Shared(before[j], before[i], o) > 0 || Shared(after[j], after[i], o) > 0;
                const bool level = before[i].angle == before[j].angle && k != before[i].alongAxis &&
                                   before[i].baseLine == before[j].baseLine;
                const double was = (before[i].lo[k] + before[i].hi[k]) - (before[j].lo[k] + before[j].hi[k]);
                const double now = (after[i].lo[k] + after[i].hi[k]) - (after[j].lo[k] + after[j].hi[k]);
                if (inLine && !level && std::fabs(was) > 1 && was * now <= 0)
                    found.push_back(std::string(k == 0 ? "order across " : "order down ") + pair);
            }
        }
    }
    return found;
}

}  // namespace testsupport
