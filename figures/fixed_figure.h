// A figure that holds no value of the calculation (a section sketch beside
// a report table), drawn from a table of commands. The member-design
// sections write theirs with every run, so that each figure a section
// names stands beside it even after the old figures of the program folder
// were cleared.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace figures {

// One drawing command: 'Q' box, 'L' line, 'Y' arrow, 'K' text (kText95);
// the operands in the order of the figure file.
struct FigureCmd {
    char kind;
    int v[7];
    const char* text;
};

// Writes the figure `name` into the program folder with the name line
// `name` & "  " & `caption`. 0, or -1 after the figure writer's failure
// handling.
int WriteFixedFigure(const std::string& name, const std::string& caption,
                     std::span<const FigureCmd> drawing);

// The section sketches of the bending checks of both design methods begin
// with the same outline: the one-metre strip b x h at x 300 .. 1300 (page
// units, y downwards) with three bars at d = 1050 below its top, the
// neutral axis at 420, the leader lines, the dimensions b, d and x and the
// label As. The allowable-stress sketch adds two leader lines to its
// stress diagram and calls the depth of the neutral axis x=kd.
enum class SectionSketch { AllowableStress, LimitState };
// The outline commands of the method's sketch, in drawing order; the
// method's own stress diagram follows them.
std::vector<FigureCmd> SectionOutline(SectionSketch method);

}  // namespace figures
