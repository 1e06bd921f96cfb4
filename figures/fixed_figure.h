// A figure that holds no value of the calculation (a section sketch beside
// a report table), drawn from a table of commands. The member-design
// sections write theirs with every run, so that each figure a section
// names stands beside it even after the old figures of the program folder
// were cleared.
#pragma once

#include <span>
#include <string>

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

}  // namespace figures
