// Texts of a figure printed over each other, measured the way the report
// viewer lays them out (its scene of glyph cells), not the way the figure
// writer reckons them: a text's box runs from the start of its first drawn
// character cell to the end of its last one and up by the character
// height. Two texts overprint when their boxes share more than a tenth of
// the smaller box; the same text drawn twice at the same place does not.
//
// The report's figures turn texts by multiples of 90 degrees only, so the
// bounds of a text's glyph cells are its box; a text at any other angle is
// reported as one this measure cannot judge.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/viewer/figure_file.h"
#include "app/viewer/figure_scene.h"

namespace testsupport {

struct DrawnText {
    const viewer::FigureCommand* command = nullptr;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The box of every text command that draws a character.
inline std::vector<DrawnText> DrawnTexts(const viewer::Figure& f) {
    std::vector<DrawnText> out;
    for (const viewer::FigureCommand& c : f.commands) {
        if (c.letter != 'K') continue;
        viewer::Figure one;  // no size line: the scene's area is the text alone
        one.commands = {c};
        const viewer::FigureScene scene = viewer::BuildScene(one);
        if (scene.glyphs.empty()) continue;
        out.push_back({&c, scene.left, scene.top, scene.right, scene.bottom});
    }
    return out;
}

inline std::string Describe(const viewer::FigureCommand& c) {
    return "'" + c.text + "' (" + std::to_string(c.args[0]) + ", " + std::to_string(c.args[1]) +
           ", line " + std::to_string(c.lineNo) + ")";
}

// Every pair of texts of the figure that overprint, described for a failure
// message; a text turned by another angle than a multiple of 90 degrees is
// listed too.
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
            if (a.command->text == b.command->text && a.command->args == b.command->args) continue;
            const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
            const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            if (w <= 0 || h <= 0) continue;
            const double smaller = std::min((a.right - a.left) * (a.bottom - a.top),
                                            (b.right - b.left) * (b.bottom - b.top));
            if (w * h > 0.1 * smaller) {
                found.push_back(Describe(*a.command) + " / " + Describe(*b.command));
            }
        }
    }
    return found;
}

}  // namespace testsupport
